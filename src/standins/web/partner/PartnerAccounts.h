#pragma once

#include "platform/storage/Database.h"

#include <mutex>
#include <optional>

namespace brisvale::standins {

/// An account as it is registered.
struct PartnerAccount {
    std::string login;
    std::string password;
    std::string nickname;
    /// The social user who logs in as this account; may be empty.
    std::string facebookId;
};

/// The partner's accounts. A game proves a password by a digest of it, the passphrase, which is as good as the password
/// to whoever has it; so neither is kept, only a salted, slow hash of the passphrase. Safe to call from any thread.
class PartnerAccounts final {
public:
    PartnerAccounts(const std::string& databasePath, std::string passphraseSuffix);

    /// Throws a `Refusal` that says what is unfit or already taken.
    void add(const PartnerAccount& account);

    std::optional<std::string> nicknameByPassphrase(const std::string& login, const std::string& passphrase);
    std::optional<std::string> nicknameByFacebookId(const std::string& facebookId);

private:
    std::vector<Database::Row> select(std::string_view sql, const std::string& key);

    std::string _passphraseSuffix;
    std::mutex _mutex;
    std::unique_ptr<Database> _database;
};

/// Compares in a time that does not tell how much of a secret was right.
bool sameSecret(std::string_view a, std::string_view b);

} // namespace brisvale::standins
