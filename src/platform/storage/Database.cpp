#include "platform/storage/Database.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace brisvale {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another process that is writing the same file.
constexpr int BUSY_TIMEOUT_MS = 2000;

int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int bindValue(sqlite3_stmt* statement, int index, const Value& value) {
    if (value.isText()) {
        return bindText(statement, index, value.asText());
    }
    if (value.isBytes()) {
        return sqlite3_bind_blob64(statement, index, value.asBytes().data(), value.asBytes().size(), SQLITE_TRANSIENT);
    }
    if (!value.isNumber() && !value.isBool()) {
        return sqlite3_bind_null(statement, index);
    }
    const double number = value.asNumber();
    return number == std::trunc(number) ? sqlite3_bind_int64(statement, index, toInt64(number))
                                        : sqlite3_bind_double(statement, index, number);
}

Value columnValue(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_NULL) {
        return {};
    }
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        return sqlite3_column_double(statement, index);
    }
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, index));
    std::string bytes(data, data + sqlite3_column_bytes(statement, index));
    return type == SQLITE_TEXT ? Value(std::move(bytes)) : Value(Value::Bytes{std::move(bytes)});
}

/// Changing the journal does not wait for a lock by itself, and two games may start together.
int useWriteAheadLog(sqlite3* connection) {
    constexpr int PAUSE_MS = 10;
    int status = SQLITE_BUSY;
    for (int waited = 0; waited < BUSY_TIMEOUT_MS; waited += PAUSE_MS) {
        status = sqlite3_exec(connection, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        if (status != SQLITE_BUSY) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(PAUSE_MS));
    }
    return status;
}

/// The files that SQLite opens by the name of the database and these ends.
constexpr std::array<std::string_view, 4> COMPANION_ENDS{"", "-wal", "-shm", "-journal"};

/// SQLite would make the file open to every user. The write-ahead log and its index take the mode of the file.
void createPrivately(const std::string& name) {
    const int file = ::open(name.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0) {
        close(file);
    }
}

/// SQLite would wait for ever on a pipe that it opens to read, and write into any file that a link leads to, or that
/// another user put there for it. So each of its files must be a file of this user, or not there yet.
void checkFilesAreOwn(const std::string& name, const std::string& path) {
    for (const std::string_view end : COMPANION_ENDS) {
        struct stat status {};
        if (lstat(fmt::format("{}{}", name, end).c_str(), &status) != 0) {
            continue;
        }
        if (!S_ISREG(status.st_mode)) {
            throw DatabaseError(fmt::format("{}{}", path, end),
                                S_ISLNK(status.st_mode) ? "it is a link" : "it is not a file", false);
        }
        if (status.st_uid != geteuid()) {
            throw DatabaseError(fmt::format("{}{}", path, end), "it belongs to another user", false);
        }
    }
}

/// The path with the links in its folders resolved, so that what is not followed is a link at the file itself.
std::string withFoldersResolved(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) {
        return path;
    }
    const fs::path folder = fs::canonical(absolute.parent_path(), error);
    return (error ? absolute : folder / absolute.filename()).string();
}

/// Names the file in a form that takes options, so that no character of its name reads as one.
std::string uriOf(const std::string& name, std::string_view options) {
    std::string uri = "file://";
    for (const char letter : name) {
        if (std::isalnum(static_cast<unsigned char>(letter)) != 0 ||
            std::string_view("/-._~").find(letter) != std::string_view::npos) {
            uri += letter;
        } else {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return fmt::format("{}?{}", uri, options);
}

/// Renames without ever replacing what is there. Where the file system cannot, a link does the same.
std::error_code moveAside(const std::string& path, const std::string& aside) {
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return {errno, std::generic_category()};
    }
    if (link(path.c_str(), aside.c_str()) != 0) {
        return {errno, std::generic_category()};
    }
    unlink(path.c_str());
    return {};
}

std::unique_ptr<Database> openOrBeginAnew(const std::string& path, const char* schema) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    try {
        return std::make_unique<Database>(path, schema);
    } catch (const DatabaseError& error) {
        if (!error.damaged()) {
            throw;
        }
        log::warning("{}", error.what());
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        setAside(path + suffix);
    }
    return std::make_unique<Database>(path, schema);
}

} // namespace

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(std::string path, const char* schema) : _path(std::move(path)) {
    const std::string name = _path == IN_MEMORY ? _path : withFoldersResolved(_path);
    if (_path != IN_MEMORY) {
        createPrivately(name);
        checkFilesAreOwn(name, _path);
    }
    open(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW);
    sqlite3* connection = _connection.get();
    // SQLite opens a file that it may not write to read only, and then every change would fail on its own.
    if (sqlite3_db_readonly(connection, "main") == 1) {
        throw DatabaseError(_path, "the file cannot be written", false);
    }
    // A damaged file must be found as it was, not with its log folded into it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    check(useWriteAheadLog(connection));
    // With a write-ahead log this keeps the file whole and spares each frame that saves a wait for the disk.
    run("PRAGMA synchronous = NORMAL");
    checkWhole();
    check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

Database::Database(std::string path, ReadOnly) : _path(std::move(path)) {
    const auto read = [this] {
        return sqlite3_exec(_connection.get(), "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    };
    const std::string name = withFoldersResolved(_path);
    checkFilesAreOwn(name, _path);
    open(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW);
    if (read() != SQLITE_OK) {
        // This leaves out a log that was not folded into the file, but where the folder can take no index for the
        // log, or the disk no more bytes, it is the only way to read the file at all.
        open(uriOf(name, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_URI);
        check(read());
    }
}

std::unique_ptr<Database> Database::openOrRecover(const std::string& path, const char* schema) {
    if (!path.empty()) {
        try {
            return openOrBeginAnew(path, schema);
        } catch (const DatabaseError& error) {
            if (auto copy = readIntoMemory(path, schema)) {
                log::warning("{}; going on with what it holds, without saving", error.what());
                return copy;
            }
            log::warning("{}; going on without saving", error.what());
        }
    }
    return std::make_unique<Database>(IN_MEMORY, schema);
}

std::unique_ptr<Database> Database::readIntoMemory(const std::string& path, const char* schema) {
    try {
        Database source(path, ReadOnly{});
        auto copy = std::make_unique<Database>(IN_MEMORY, "");
        sqlite3_backup* backup = sqlite3_backup_init(copy->_connection.get(), "main", source._connection.get(), "main");
        if (backup == nullptr) {
            copy->check(sqlite3_errcode(copy->_connection.get()));
        }
        sqlite3_backup_step(backup, -1);
        copy->check(sqlite3_backup_finish(backup));
        copy->checkWhole();
        copy->check(sqlite3_exec(copy->_connection.get(), schema, nullptr, nullptr, nullptr));
        return copy;
    } catch (const DatabaseError&) {
        return nullptr;
    }
}

std::vector<Database::Row> Database::run(std::string_view sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = prepared(sql);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> reset(statement, sqlite3_reset);
    sqlite3_clear_bindings(statement);
    int index = 0;
    for (const Value& parameter : parameters) {
        check(bindValue(statement, ++index, parameter));
    }
    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(columnValue(statement, column));
        }
    }
    check(status);
    return rows;
}

void Database::transaction(const std::function<void()>& work) {
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(_connection.get());
}

void Database::open(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    check(status);
}

void Database::checkWhole() {
    if (run("PRAGMA quick_check(1)").at(0).at(0).asText() != "ok") {
        throw DatabaseError(_path, "the file is damaged", true);
    }
}

sqlite3_stmt* Database::prepared(std::string_view sql) {
    if (const auto known = _statements.find(sql); known != _statements.end()) {
        return known->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    _statements[std::string(sql)].reset(statement);
    return statement;
}

void Database::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw DatabaseError(_path, sqlite3_errmsg(_connection.get()),
                            status == SQLITE_CORRUPT || status == SQLITE_NOTADB);
    }
}

bool setAside(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        return false;
    }
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", path, number);
        error = moveAside(path, aside);
        if (!error) {
            log::warning("{} was set aside as {}", path, aside);
            return true;
        }
        if (error != std::errc::file_exists) {
            log::warning("{} cannot be set aside: {}", path, error.message());
            return false;
        }
    }
}

} // namespace brisvale
