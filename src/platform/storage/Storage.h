#pragma once

#include "platform/core/Value.h"
#include "platform/storage/DataHome.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace brisvale {

class Database;
class Storage;

/// A named set of keys and values that outlives the process. Changes are saved, all together, by `flush`.
class Store final {
public:
    Store(Storage& storage, std::string name, Value::Record content);

    bool empty() const { return _content.asRecord().empty(); }
    bool has(std::string_view key) const { return _content.has(key); }
    /// Nothing when the key is not there.
    const Value& get(std::string_view key) const { return _content[key]; }
    const Value::Record& content() const { return _content.asRecord(); }

    void set(std::string_view key, Value value) { _content.set(key, std::move(value)); }
    void erase(std::string_view key);
    void clear() { _content = Value::Record{}; }
    void flush();

    /// `set` and `flush` in one.
    void save(std::string_view key, Value value);

private:
    Storage& _storage;
    std::string _name;
    Value _content;
};

/// Everything that the game keeps between starts: named stores and encrypted items, in one database in the data home.
/// Names are data, never paths. Nothing here throws: what cannot be saved is logged, once a start, and lasts until the
/// process ends. A store or item that cannot be read counts as empty, and what the game makes of it lasts until the
/// process ends too, so that what the file holds of it is never written over.
class Storage final {
public:
    /// With an empty folder, everything stays in memory.
    explicit Storage(const std::string& dataHome = {});
    ~Storage();

    const DataHome& home() const { return _home; }

    /// The same object for the same name, as long as the storage lives.
    Store& store(std::string_view name);

    /// Items are sealed with AES-GCM under a random key of this installation, in a file that only its user can read.
    /// One that is missing, or fails its check, reads as none. While that key cannot be read, items read as none and
    /// last only until the process ends, and those that were sealed stay as they are.
    std::optional<std::string> encryptedItem(std::string_view name);
    void setEncryptedItem(std::string_view name, std::string_view bytes);
    void removeEncryptedItem(std::string_view name);

private:
    friend class Store;

    /// What the file holds under a kind and name: nothing where there is none, or where it could not be read, which
    /// `failed` tells.
    struct Entry {
        std::optional<std::string> bytes;
        bool failed = false;
    };

    /// An entry that cannot be read is not written from then on: what the game holds of it then is not what it holds.
    Entry read(std::string_view kind, std::string_view name);
    void write(std::string_view kind, std::string_view name, std::optional<std::string> bytes);
    void keepDamaged(std::string_view name, const std::string& bytes);

    DataHome _home;
    std::unique_ptr<Database> _database;
    std::optional<std::string> _key;
    bool _saveFailed = false;
    std::map<std::string, Store, std::less<>> _stores;
    std::map<std::string, std::optional<std::string>, std::less<>> _items;
    /// By kind and name.
    std::set<std::pair<std::string, std::string>> _unread;
};

/// "$XDG_DATA_HOME/brisvale", or "~/.local/share/brisvale" where that is not set.
std::string defaultDataHome();

} // namespace brisvale
