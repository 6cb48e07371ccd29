#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisvale {

enum class Digest { Md5, Sha1, Sha256 };

/// Digests and their HMACs come as lower-case hexadecimal.
std::string digestHex(Digest digest, std::string_view data);
std::string hmacHex(Digest digest, std::string_view key, std::string_view data);
std::string toHex(std::string_view bytes);

std::string base64Encode(std::string_view bytes);
/// White space is skipped. None when the text is not Base64.
std::optional<std::string> base64Decode(std::string_view text);

/// Bytes fit for keys and salts.
std::string secureRandomBytes(std::size_t count);

} // namespace brisvale
