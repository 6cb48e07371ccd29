#include "platform/storage/Database.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

#include <sqlite3.h>

#include <cmath>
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
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(_path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _connection.reset(connection);
    check(status);
    // A damaged file must be found as it was, not with its log folded into it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    check(useWriteAheadLog(connection));
    // With a write-ahead log this keeps the file whole and spares each frame that saves a wait for the disk.
    run("PRAGMA synchronous = NORMAL");
    if (run("PRAGMA quick_check(1)").at(0).at(0).asText() != "ok") {
        throw DatabaseError(_path, "the file is damaged", true);
    }
    check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

std::unique_ptr<Database> Database::openOrRecover(const std::string& path, const char* schema) {
    if (!path.empty()) {
        try {
            return openOrBeginAnew(path, schema);
        } catch (const DatabaseError& error) {
            log::warning("{}; going on without saving", error.what());
        }
    }
    return std::make_unique<Database>(IN_MEMORY, schema);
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

void setAside(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        return;
    }
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    fs::rename(path, aside, error);
    if (error) {
        log::warning("{} cannot be set aside: {}", path, error.message());
    } else {
        log::warning("{} was set aside as {}", path, aside);
    }
}

} // namespace brisvale
