# Adds each of the folders that has a CMakeLists.txt.
function(brisvale_add_subdirectories)
  foreach(folder IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# Makes the library brisvale_<name> of every source in the current folder and below, main.cpp aside.
function(brisvale_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(brisvale_${name} STATIC ${sources})
  set_target_properties(brisvale_${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(brisvale_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(brisvale_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# Makes the GoogleTest program <name>_tests of every source in the current folder and below.
# NEEDS_ART has the art baked first.
function(brisvale_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NEEDS_ART" "" "LINK")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}_tests ${sources})
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${arg_LINK} GTest::gmock GTest::gtest_main)
  add_dependencies(${name}_tests data)
  if(arg_NEEDS_ART)
    add_dependencies(${name}_tests art)
  endif()
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Makes the Google Benchmark program <name>_bench of the given sources.
function(brisvale_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  add_executable(${name}_bench ${arg_SOURCES})
  set_target_properties(${name}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_bench PRIVATE ${arg_LINK} benchmark::benchmark_main)
endfunction()
