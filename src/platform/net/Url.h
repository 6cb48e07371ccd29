#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisvale {

/// Escapes all but letters, digits and "-._~", so that a text can stand as one value of a query or one step of a path.
std::string urlEncode(std::string_view text);
/// Undoes the escapes; a malformed one stays as it is, and so does "+".
std::string urlDecode(std::string_view text);
/// "a=1&b=2", in the order given, with names and values escaped.
std::string queryString(const std::vector<std::pair<std::string, std::string>>& fields);
/// The absolute address that a link on the page `base` leads to; none when either is malformed.
std::optional<std::string> resolveUrl(const std::string& base, const std::string& link);

} // namespace brisvale
