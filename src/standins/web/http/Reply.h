#pragma once

#include <string>

namespace brisvale::standins {

/// What a stand-in answers to an HTTP request.
struct Reply {
    static constexpr const char* TEXT = "text/plain; charset=utf-8";
    static constexpr const char* HTML = "text/html; charset=utf-8";
    static constexpr const char* XML = "application/xml; charset=utf-8";

    int status = 200;
    std::string contentType = XML;
    std::string body;
};

} // namespace brisvale::standins
