#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisvale {

/// The key in that file, which is made, readable only by its user, if it is not there, and set aside for a new one if
/// it is not the size of a key. None, with a line in the log, where the file can neither be read nor made: what was
/// sealed under it must then be left as it is. A link, or a file of another user, cannot be read. None too where the
/// path is empty.
std::optional<std::string> installationKey(const std::string& path);

/// AES-256-GCM, as nonce, cipher text and tag. The name is authenticated too, so one item cannot pass for another.
std::string seal(std::string_view key, std::string_view name, std::string_view bytes);
std::optional<std::string> unseal(std::string_view key, std::string_view name, std::string_view sealed);

} // namespace brisvale
