/*
 * Hands each input from libFuzzer to `fuzz`, with the log captured meanwhile.
 */
#include "fuzz/Fuzzer.h"

#include "platform/core/LogCapture.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const brisvale::log::Capture quiet;
    brisvale::test::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
