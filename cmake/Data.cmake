# Fills the build's data folder with the repository's data and the fonts. tools/bake adds the art.
set(BRISVALE_DATA_DIR ${CMAKE_BINARY_DIR}/data)

set(copies)
macro(brisvale_ship source destination)
  add_custom_command(
    OUTPUT ${BRISVALE_DATA_DIR}/${destination}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${BRISVALE_DATA_DIR}/${destination}
    DEPENDS ${source}
    COMMENT "Copying ${destination}")
  list(APPEND copies ${BRISVALE_DATA_DIR}/${destination})
endmacro()

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*)
foreach(file IN LISTS data_files)
  brisvale_ship(${PROJECT_SOURCE_DIR}/data/${file} ${file})
endforeach()

foreach(font Carlito-Regular Carlito-Bold Carlito-Italic Carlito-BoldItalic Roboto-BlackItalic)
  find_file(FONT_${font} ${font}.ttf REQUIRED
    PATHS /usr/share/fonts/truetype
    PATH_SUFFIXES crosextra roboto/unhinted/RobotoTTF)
  brisvale_ship(${FONT_${font}} fonts/${font}.ttf)
endforeach()

add_custom_target(data ALL DEPENDS ${copies})
