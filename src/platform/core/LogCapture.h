#pragma once

#include "platform/core/Log.h"

#include <string>

namespace brisvale::log {

/// Collects every line, debug lines included, in place of standard error for as long as it lives. One at a time.
class Capture final {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::string text() const;
    /// Only the lines that report an error.
    std::string errors() const;

private:
    friend void write(Level level, std::string_view line);

    std::string _text;
    std::string _errors;
};

} // namespace brisvale::log
