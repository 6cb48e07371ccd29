#pragma once

#include <string>
#include <string_view>

namespace brisvale {

/// C libraries want raw bytes unsigned, and we keep them in strings.
inline const unsigned char* unsignedBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* writableBytes(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace brisvale
