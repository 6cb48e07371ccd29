#include "standins/web/partner/PartnerAccounts.h"

#include "platform/core/Bytes.h"
#include "platform/core/Digests.h"
#include "platform/core/Strings.h"
#include "standins/web/http/Request.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace brisvale::standins {
namespace {

constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS accounts(
        login TEXT PRIMARY KEY, nickname TEXT NOT NULL UNIQUE, facebook_id TEXT UNIQUE,
        salt BLOB NOT NULL, hash BLOB NOT NULL);
)";

constexpr int HASH_ROUNDS = 100'000;
constexpr int HASH_BYTES = 32;
constexpr std::size_t SALT_BYTES = 16;

std::string slowHash(const std::string& passphrase, const std::string& salt) {
    std::string hash(HASH_BYTES, '\0');
    if (PKCS5_PBKDF2_HMAC(passphrase.data(), static_cast<int>(passphrase.size()), unsignedBytes(salt),
                          static_cast<int>(salt.size()), HASH_ROUNDS, EVP_sha256(), HASH_BYTES,
                          writableBytes(hash)) != 1) {
        throw Error("cannot hash a passphrase");
    }
    return hash;
}

void requireName(std::string_view what, std::string_view text) {
    if (!isPlainText(text) || trim(text) != text) {
        throw Refusal(Refusal::BAD_REQUEST,
                      fmt::format("The {} must be plain text with no blank at either end.", what));
    }
}

void requireFit(const PartnerAccount& account) {
    requireName("login", account.login);
    requireName("nickname", account.nickname);
    if (!account.facebookId.empty()) {
        requireName("social id", account.facebookId);
    }
    if (!isPlainText(account.password)) {
        throw Refusal(Refusal::BAD_REQUEST, "The password must be plain text, and not empty.");
    }
}

} // namespace

PartnerAccounts::PartnerAccounts(const std::string& databasePath, std::string passphraseSuffix)
    : _passphraseSuffix(std::move(passphraseSuffix)), _database(Database::openOrRecover(databasePath, SCHEMA)) {}

void PartnerAccounts::add(const PartnerAccount& account) {
    requireFit(account);
    const std::string salt = secureRandomBytes(SALT_BYTES);
    const std::string hash =
        slowHash(digestHex(Digest::Md5, account.login + "-" + account.password + _passphraseSuffix), salt);
    const Value facebookId = account.facebookId.empty() ? Value() : Value(account.facebookId);

    const std::scoped_lock lock(_mutex);
    const auto added =
        _database->run("INSERT OR IGNORE INTO accounts VALUES(?, ?, ?, ?, ?) RETURNING login",
                       {account.login, account.nickname, facebookId, Value::Bytes{salt}, Value::Bytes{hash}});
    if (added.empty()) {
        throw Refusal(Refusal::CONFLICT, facebookId.isNull() ? "That login or nickname is taken."
                                                             : "That login, nickname or social id is taken.");
    }
}

std::optional<std::string> PartnerAccounts::nicknameByPassphrase(const std::string& login,
                                                                 const std::string& passphrase) {
    const auto rows = select("SELECT nickname, salt, hash FROM accounts WHERE login = ?", login);
    if (rows.empty() || !sameSecret(slowHash(passphrase, rows[0][1].asBytes()), rows[0][2].asBytes())) {
        return std::nullopt;
    }
    return rows[0][0].asText();
}

std::optional<std::string> PartnerAccounts::nicknameByFacebookId(const std::string& facebookId) {
    const auto rows = select("SELECT nickname FROM accounts WHERE facebook_id = ?", facebookId);
    return rows.empty() ? std::nullopt : std::optional(rows[0][0].asText());
}

std::vector<Database::Row> PartnerAccounts::select(std::string_view sql, const std::string& key) {
    const std::scoped_lock lock(_mutex);
    return _database->run(sql, {key});
}

bool sameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace brisvale::standins
