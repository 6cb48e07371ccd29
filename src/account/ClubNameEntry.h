#pragma once

#include <cstdint>
#include <string>

namespace brisvale {

/// One club of the club list.
class ClubNameEntry {
public:
    ClubNameEntry(std::int32_t id, std::string rawName) : _id(id), _rawName(std::move(rawName)) {}

    std::int32_t id() const { return _id; }
    /// As in "Fans of Harbour Rovers", in the language of the moment.
    std::string name() const;
    const std::string& rawName() const { return _rawName; }

private:
    std::int32_t _id;
    std::string _rawName;
};

} // namespace brisvale
