#include "standins/web/http/Request.h"

#include "platform/core/Strings.h"
#include "platform/net/Url.h"

#include <algorithm>
#include <charconv>

namespace brisvale::standins {
namespace {

constexpr std::size_t LONGEST_TEXT = 200;

std::pair<std::string_view, std::string_view> cutAt(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? std::string_view() : text.substr(at + 1)};
}

std::string formDecode(std::string_view text) {
    return urlDecode(replaceAll(text, "+", " "));
}

} // namespace

Request::Request(std::string method, std::string_view target, Headers headers, std::string_view form)
    : _method(std::move(method)), _headers(std::move(headers)) {
    const auto [path, query] = cutAt(target, '?');
    _path = path;
    for (const std::string& step : split(cutAt(path, '/').second, "/")) {
        _steps.push_back(urlDecode(step));
    }
    readFields(query);
    readFields(form);
}

void Request::requireMethod(std::string_view method) const {
    if (_method != method) {
        throw Refusal(Refusal::WRONG_METHOD, fmt::format("this address takes only {}", method));
    }
}

std::string Request::header(std::string_view name) const {
    const auto header = _headers.find(name);
    return header == _headers.end() ? "" : header->second;
}

std::string Request::raw(std::string_view field) const {
    const auto entry = _fields.find(field);
    return entry == _fields.end() ? "" : entry->second;
}

std::string Request::text(std::string_view field) const {
    std::string value = raw(field);
    if (!isPlainText(value)) {
        throw Refusal(Refusal::BAD_REQUEST, fmt::format("{} must be 1 to {} plain characters", field, LONGEST_TEXT));
    }
    return value;
}

std::int32_t Request::number(std::string_view field, std::int32_t least) const {
    const std::string digits = raw(field);
    const char* end = digits.data() + digits.size();
    std::int32_t value = 0;
    if (const auto [stop, error] = std::from_chars(digits.data(), end, value);
        error != std::errc() || stop != end || value < least) {
        throw Refusal(Refusal::BAD_REQUEST, fmt::format("{} must be a whole number of {} or more", field, least));
    }
    return value;
}

void Request::readFields(std::string_view encoded) {
    for (const std::string& field : split(encoded, "&")) {
        const auto [name, value] = cutAt(field, '=');
        _fields[formDecode(name)] = formDecode(value);
    }
}

bool isPlainText(std::string_view text) {
    const std::u32string characters = decodeUtf8(text);
    const auto unfitForXml = [](char32_t c) { return c < U' ' || c == 0x7F || c == 0xFFFE || c == 0xFFFF; };
    return !characters.empty() && characters.size() <= LONGEST_TEXT && encodeUtf8(characters) == text &&
           std::ranges::none_of(characters, unfitForXml);
}

} // namespace brisvale::standins
