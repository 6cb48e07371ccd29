/*
 * Keeps named stores and sealed items as rows of one SQLite table, found by kind and name. A store
 * is read once, changed in memory and written back whole by its flush, while an item goes to its
 * row at each change. Both pass through read and write, which catch DatabaseError, so the game
 * goes on with what is in memory. A failed read puts the entry in _unread, and write then skips
 * it.
 */
#include "platform/storage/Storage.h"

#include "platform/core/Log.h"
#include "platform/storage/Database.h"
#include "platform/storage/Sealing.h"

#include <utility>

namespace brisvale {
namespace {

constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS entries (kind TEXT NOT NULL, name TEXT NOT NULL, "
                               "content BLOB NOT NULL, PRIMARY KEY (kind, name)) WITHOUT ROWID";
constexpr std::string_view STORE = "store";
constexpr std::string_view ITEM = "item";
constexpr std::string_view DAMAGED = "damaged";

} // namespace

Store::Store(Storage& storage, std::string name, Value::Record content)
    : _storage(storage), _name(std::move(name)), _content(std::move(content)) {}

void Store::erase(std::string_view key) {
    Value::Record rest = content();
    rest.erase(std::string(key));
    _content = std::move(rest);
}

void Store::flush() {
    // An empty store has no row: its old one is deleted, and the next start finds none and begins
    // empty again.
    _storage.write(STORE, _name, empty() ? std::nullopt : std::optional(_content.serialize()));
}

void Store::save(std::string_view key, Value value) {
    set(key, std::move(value));
    flush();
}

// _home is declared before _database and _key, so it is ready when they ask it for their paths.
Storage::Storage(const std::string& dataHome)
    : _home(dataHome),
      _database(Database::openOrRecover(_home.file("stores.db"), SCHEMA)),
      _key(installationKey(_home.file("items.key"))) {}

// Defined here because the header only declares Database, and unique_ptr needs the whole type to
// delete it.
Storage::~Storage() = default;

Store& Storage::store(std::string_view name) {
    if (const auto open = _stores.find(name); open != _stores.end()) {
        return open->second;
    }
    Value content;
    if (const auto bytes = read(STORE, name).bytes) {
        content = Value::deserialize(*bytes).value_or(Value());
        if (!content.isRecord()) {
            keepDamaged(name, *bytes);
        }
    }
    // A map never moves its elements, so the reference stays valid while other stores are added.
    return _stores.try_emplace(std::string(name), *this, std::string(name), content.asRecord()).first->second;
}

std::optional<std::string> Storage::encryptedItem(std::string_view name) {
    // A name known to have no item is found here too, as an empty optional, and is not looked up
    // again.
    if (const auto known = _items.find(name); known != _items.end()) {
        return known->second;
    }
    std::optional<std::string> bytes;
    if (const auto sealed = _key ? read(ITEM, name).bytes : std::nullopt) {
        bytes = unseal(*_key, name, *sealed);
        if (!bytes) {
            keepDamaged(name, *sealed);
        }
    }
    _items.emplace(name, bytes);
    return bytes;
}

void Storage::setEncryptedItem(std::string_view name, std::string_view bytes) {
    _items.insert_or_assign(std::string(name), std::string(bytes));
    if (_key) {
        write(ITEM, name, seal(*_key, name, bytes));
    }
}

void Storage::removeEncryptedItem(std::string_view name) {
    // The empty optional stays in the map: without it, encryptedItem would read the row again and
    // bring the item back if the delete had failed.
    _items.insert_or_assign(std::string(name), std::nullopt);
    if (_key) {
        write(ITEM, name, std::nullopt);
    }
}

Storage::Entry Storage::read(std::string_view kind, std::string_view name) {
    try {
        const auto rows = _database->run("SELECT content FROM entries WHERE kind = ? AND name = ?", {kind, name});
        return {.bytes = rows.empty() ? std::nullopt : std::optional(rows.front().front().asBytes())};
    } catch (const DatabaseError& error) {
        log::warning(
            "\"{}\" cannot be read: {}; what the file holds of it stays, and its changes last only until the game ends",
            name, error.what());
        _unread.emplace(kind, name);
        return {.failed = true};
    }
}

void Storage::write(std::string_view kind, std::string_view name, std::optional<std::string> bytes) {
    if (_unread.contains({std::string(kind), std::string(name)})) {
        return;
    }
    try {
        if (bytes) {
            _database->run("REPLACE INTO entries VALUES (?, ?, ?)", {kind, name, Value::Bytes{std::move(*bytes)}});
        } else {
            _database->run("DELETE FROM entries WHERE kind = ? AND name = ?", {kind, name});
        }
    } catch (const DatabaseError& error) {
        // A full disk fails every change from now on, and one line says it all.
        if (!std::exchange(_saveFailed, true)) {
            log::warning("\"{}\" cannot be saved: {}; from now on, what cannot be saved lasts only until the game ends",
                         name, error.what());
        }
    }
}

void Storage::keepDamaged(std::string_view name, const std::string& bytes) {
    log::warning("\"{}\" is damaged and counts as empty; a copy is kept", name);
    // Each copy under a kind of its own, the first one under the plain kind, so that none replaces an earlier one.
    for (int number = 1;; ++number) {
        // With other bytes already under "damaged", the copy goes to "damaged-2", then
        // "damaged-3". Meeting the same bytes ends the search, so an entry found damaged at
        // several starts is copied once. Stores and items share these kinds.
        const std::string kind = number == 1 ? std::string(DAMAGED) : fmt::format("{}-{}", DAMAGED, number);
        const auto [kept, failed] = read(kind, name);
        if (failed || kept == bytes) {
            return;
        }
        if (!kept) {
            write(kind, name, bytes);
            return;
        }
    }
}

// An empty XDG_DATA_HOME counts as unset. Without HOME, the path starts at the working directory.
std::string defaultDataHome() {
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared != nullptr && *shared != '\0') {
        return std::string(shared) + "/brisvale";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/brisvale";
}

} // namespace brisvale
