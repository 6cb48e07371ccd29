#pragma once

#include "platform/core/Error.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brisvale::standins {

/// Thrown to answer a request with a 4xx status. The message goes to the caller, so it names no secret.
class Refusal final : public Error {
public:
    static constexpr int BAD_REQUEST = 400;
    static constexpr int FORBIDDEN = 403;
    static constexpr int NOT_FOUND = 404;
    static constexpr int WRONG_METHOD = 405;
    static constexpr int CONFLICT = 409;
    static constexpr int TOO_LARGE = 413;

    Refusal(int status, std::string_view reason) : Error("{}", reason), _status(status) {}

    int status() const { return _status; }

private:
    int _status;
};

/// A request to a web stand-in, taken apart. What asks for a field throws a `Refusal` that names a bad one.
class Request final {
public:
    /// Names in lower case.
    using Headers = std::map<std::string, std::string, std::less<>>;

    /// `target` is the path and query as sent, and `form` a posted body in the same encoding as a query.
    Request(std::string method, std::string_view target, Headers headers = {}, std::string_view form = {});

    const std::string& method() const { return _method; }
    void requireMethod(std::string_view method) const;
    /// Still escaped.
    const std::string& path() const { return _path; }
    /// The path's steps, unescaped one by one, so that a step may hold a "/".
    const std::vector<std::string>& steps() const { return _steps; }
    /// Empty when missing.
    std::string header(std::string_view name) const;

    bool has(std::string_view field) const { return _fields.contains(field); }
    /// As it came; empty when missing.
    std::string raw(std::string_view field) const;
    /// A text that `isPlainText`.
    std::string text(std::string_view field) const;
    /// A whole number of 32 bits, `least` or more.
    std::int32_t number(std::string_view field, std::int32_t least) const;

private:
    void readFields(std::string_view encoded);

    std::string _method;
    std::string _path;
    std::vector<std::string> _steps;
    Headers _headers;
    std::map<std::string, std::string, std::less<>> _fields;
};

/// Whether a text is fit to be kept as a name: 1 to 200 characters of valid UTF-8, none of them a control character.
bool isPlainText(std::string_view text);

} // namespace brisvale::standins
