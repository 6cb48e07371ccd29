#pragma once

#include "platform/core/Error.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace brisvale {

/// A failure of SQLite, with the file that it concerns.
class DatabaseError final : public Error {
public:
    DatabaseError(std::string_view path, std::string_view reason, bool damaged)
        : Error("{}: {}", path, reason), _damaged(damaged) {}

    /// The file is no database, or a broken one.
    bool damaged() const { return _damaged; }

private:
    bool _damaged;
};

/// An SQLite file with a write-ahead log, so that a process killed at any moment leaves each transaction done or not
/// done. Data reaches SQL only as bound parameters. Failures throw `DatabaseError`. One thread at a time.
class Database final {
public:
    /// Columns as numbers, texts, bytes or nothing.
    using Row = std::vector<Value>;
    static constexpr const char* IN_MEMORY = ":memory:";

    /// Opens or creates the file, readable only by its user, and runs `schema` on it. A file that cannot be written
    /// fails too, and so does a link, or anything but a file of this user, in the place of the file or its logs.
    Database(std::string path, const char* schema);

    /// Opens the file come what may: a damaged one is set aside and begun anew, and where it cannot be written, what it
    /// holds is read into memory, where the changes stay. Each is logged in one line. An empty path means memory.
    static std::unique_ptr<Database> openOrRecover(const std::string& path, const char* schema);

    /// Runs one statement with its "?" bound in order. It is prepared only the first time.
    std::vector<Row> run(std::string_view sql, std::initializer_list<Value> parameters = {});
    /// All of `work` or, when it throws, none of it.
    void transaction(const std::function<void()>& work);
    std::int64_t lastInsertId() const;

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    struct ReadOnly {};

    /// Opens the file only to read it, without a write-ahead log where none can be made beside it.
    Database(std::string path, ReadOnly);
    /// A copy in memory of what the file holds, or none where it cannot be read or is damaged.
    static std::unique_ptr<Database> readIntoMemory(const std::string& path, const char* schema);

    void open(const std::string& name, int flags);
    void checkWhole();
    sqlite3_stmt* prepared(std::string_view sql);
    void check(int status) const;

    std::string _path;
    std::unique_ptr<sqlite3, Close> _connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> _statements;
};

/// Renames a damaged file to the first free "<path>.damaged-<n>", for whoever wants to rescue it. An earlier copy is
/// never replaced, also by another process that sets the same file aside at once. Returns whether the file went.
bool setAside(const std::string& path);

} // namespace brisvale
