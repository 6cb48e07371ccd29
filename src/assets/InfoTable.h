#pragma once

#include "platform/core/Error.h"

#include <map>
#include <string>
#include <string_view>

namespace brisvale {

/// One sort of record from the texture list, by texture name.
template <typename Record>
class InfoTable final {
public:
    /// `sort` names the records in the error for one that is missing.
    explicit InfoTable(std::string_view sort) : _sort(sort) {}

    void set(std::string name, Record record) { _records.insert_or_assign(std::move(name), std::move(record)); }

    /// Null when there is none.
    const Record* find(std::string_view name) const {
        const auto found = _records.find(name);
        return found == _records.end() ? nullptr : &found->second;
    }

    /// Throws an `Error` that names a missing record.
    const Record& at(std::string_view name) const {
        if (const Record* record = find(name)) {
            return *record;
        }
        throw Error("TextureList.xml has no {} entry \"{}\"", _sort, name);
    }

    const std::map<std::string, Record, std::less<>>& all() const { return _records; }

private:
    std::string_view _sort;
    std::map<std::string, Record, std::less<>> _records;
};

} // namespace brisvale
