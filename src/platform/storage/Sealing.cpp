#include "platform/storage/Sealing.h"

#include "platform/core/Bytes.h"
#include "platform/core/Digests.h"
#include "platform/core/Log.h"
#include "platform/storage/DataHome.h"
#include "platform/storage/Database.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

namespace brisvale {
namespace {

constexpr int KEY_SIZE = 32;
constexpr int NONCE_SIZE = 12;
constexpr int TAG_SIZE = 16;
/// Of the name under which the key file is written, the letters or digits that make it unique.
constexpr std::size_t TEMPORARY_LETTERS = 6;

enum class Direction { Decrypt, Encrypt };

/// Runs the cipher over `input`. Encrypting writes the tag, decrypting checks it.
std::optional<std::string> runCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view name, std::string_view input, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypt = direction == Direction::Encrypt;
    std::string output(input.size(), '\0');
    int written = 0;
    const auto feed = [&](unsigned char* target, std::string_view bytes) {
        return bytes.empty() ||
               EVP_CipherUpdate(cipher, target, &written, unsignedBytes(bytes), static_cast<int>(bytes.size())) == 1;
    };
    const bool done = EVP_CipherInit(cipher, EVP_aes_256_gcm(), unsignedBytes(key), unsignedBytes(nonce),
                                     static_cast<int>(direction)) == 1 &&
                      feed(nullptr, name) && feed(writableBytes(output), input) &&
                      (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()) == 1) &&
                      EVP_CipherFinal_ex(cipher, writableBytes(output), &written) == 1 &&
                      (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag.data()) == 1);
    return done ? std::optional(output) : std::nullopt;
}

/// Holds off other games that look for the key in the same folder while it lives, so that none sets aside the key that
/// another has just made, nor removes a key file that another is writing.
class FolderLock final {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : _folder(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // A game holds it for a moment. One that is stopped meanwhile must not stop this one, which then goes on as a
        // lone game would.
        constexpr int PATIENCE_MS = 2000;
        constexpr int PAUSE_MS = 10;
        for (int waited = 0; _folder >= 0 && flock(_folder, LOCK_EX | LOCK_NB) != 0 && waited < PATIENCE_MS;
             waited += PAUSE_MS) {
            std::this_thread::sleep_for(std::chrono::milliseconds(PAUSE_MS));
        }
    }
    ~FolderLock() {
        if (_folder >= 0) {
            close(_folder);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _folder;
};

/// What is at the key's path: a key, nothing, a file of another size, or what keeps it from being read.
struct Found {
    enum class Kind { Key, Nothing, WrongSize, Unreadable };
    Kind kind;
    std::string key;
    std::string reason;
    /// Of a file of the wrong size.
    off_t size = -1;
};

/// Only a file of this user's own is a key: another user who put one there, or a link to one, would know it.
Found readKey(const std::string& path) {
    // Not blocking, in case something other than a file is there.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return {.kind = errno == ENOENT ? Found::Kind::Nothing : Found::Kind::Unreadable,
                .reason = errno == ELOOP ? "it is a link" : std::strerror(errno)};
    }
    struct stat status {};
    Found found{.kind = Found::Kind::Key, .key = std::string(KEY_SIZE, '\0')};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        found = {.kind = Found::Kind::Unreadable, .reason = "it is not a file"};
    } else if (status.st_uid != geteuid()) {
        found = {.kind = Found::Kind::Unreadable, .reason = "it belongs to another user"};
    } else if (status.st_size != KEY_SIZE) {
        found = {.kind = Found::Kind::WrongSize, .size = status.st_size};
    } else if (const ssize_t size = read(file, found.key.data(), KEY_SIZE); size != KEY_SIZE) {
        found = {.kind = Found::Kind::Unreadable, .reason = size < 0 ? std::strerror(errno) : "it was cut short"};
    }
    close(file);
    return found;
}

/// Whether the name is `prefix` and then the letters that make a temporary name unique.
bool isTemporaryName(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + TEMPORARY_LETTERS && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; });
}

/// Whether both name the same file: one more name of the key, which an earlier version left while making it.
bool sameFile(const std::string& path, const std::string& other) {
    struct stat first {};
    struct stat second {};
    return lstat(path.c_str(), &first) == 0 && lstat(other.c_str(), &second) == 0 && S_ISREG(first.st_mode) &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

/// Where a game ended while making the key, the file that it was writing is left. One under the name that this
/// version writes to is never anything else. Earlier versions wrote to a name that a user might give a copy of the
/// key, so such a file goes only where nothing is lost with it: one that is empty, as a game left it before writing,
/// or another name of the key file itself, as a game left it after, and which a copy never is.
void removeHalfMadeKeys(const std::string& path) {
    const std::filesystem::path keyFile(path);
    const std::string name = keyFile.filename().string();
    std::error_code listing;
    for (std::filesystem::directory_iterator entry(keyFile.parent_path(), listing), end; !listing && entry != end;
         entry.increment(listing)) {
        const std::string leftover = entry->path().filename().string();
        const bool ours = isTemporaryName(leftover, name + std::string(DataHome::UNFINISHED));
        if (!ours && !isTemporaryName(leftover, name + ".")) {
            continue;
        }
        const Found found = readKey(entry->path());
        const bool useless = ours ? found.kind != Found::Kind::Unreadable
                                  : (found.kind == Found::Kind::WrongSize && found.size == 0) ||
                                        (found.kind == Found::Kind::Key && sameFile(path, entry->path()));
        std::error_code ignored;
        if (useless) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

/// The key is written under another name and then linked, so the file is never seen half written. Returns why it
/// could not be made.
std::optional<std::string> createKeyFile(const std::string& path) {
    std::string temporary = path + std::string(DataHome::UNFINISHED) + std::string(TEMPORARY_LETTERS, 'X');
    const int file = mkstemp(temporary.data());
    if (file < 0) {
        return std::strerror(errno);
    }
    const std::string key = secureRandomBytes(KEY_SIZE);
    const bool written = write(file, key.data(), KEY_SIZE) == KEY_SIZE && fsync(file) == 0;
    const std::string writeError = std::strerror(errno);
    close(file);
    std::error_code error;
    if (written) {
        std::filesystem::create_hard_link(temporary, path, error);
        if (error == std::errc::file_exists) {
            // Made by an older game that started at the same moment, without looking for the lock.
            error.clear();
        } else if (error) {
            // Not every file system has links.
            std::filesystem::rename(temporary, path, error);
        }
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    if (!written) {
        return writeError;
    }
    return error ? std::optional(error.message()) : std::nullopt;
}

} // namespace

std::optional<std::string> installationKey(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    const FolderLock lock(std::filesystem::path(path).parent_path());
    removeHalfMadeKeys(path);
    Found found = readKey(path);
    if (found.kind == Found::Kind::WrongSize) {
        // Nothing was ever sealed under a key of another size. The file is kept beside, and so is each item that then
        // fails its check.
        found = setAside(path) ? Found{.kind = Found::Kind::Nothing}
                               : Found{.kind = Found::Kind::Unreadable, .reason = "it is no key, and stays"};
    }
    if (found.kind == Found::Kind::Nothing) {
        if (const auto failure = createKeyFile(path)) {
            log::warning("{} cannot be made: {}; encrypted items will not outlast this start", path, *failure);
            return std::nullopt;
        }
        found = readKey(path);
    }
    if (found.kind != Found::Kind::Key) {
        log::warning("{} cannot be read: {}; encrypted items are left as they are, and new ones will not outlast this "
                     "start",
                     path, found.reason);
        return std::nullopt;
    }
    return std::move(found.key);
}

std::string seal(std::string_view key, std::string_view name, std::string_view bytes) {
    const std::string nonce = secureRandomBytes(NONCE_SIZE);
    std::string tag(TAG_SIZE, '\0');
    const auto cipherText = runCipher(Direction::Encrypt, key, nonce, name, bytes, tag);
    if (!cipherText) {
        throw Error("OpenSSL cannot encrypt");
    }
    return nonce + *cipherText + tag;
}

std::optional<std::string> unseal(std::string_view key, std::string_view name, std::string_view sealed) {
    if (sealed.size() < NONCE_SIZE + TAG_SIZE) {
        return std::nullopt;
    }
    std::string tag(sealed.substr(sealed.size() - TAG_SIZE));
    const std::string_view cipherText = sealed.substr(NONCE_SIZE, sealed.size() - NONCE_SIZE - TAG_SIZE);
    return runCipher(Direction::Decrypt, key, sealed.substr(0, NONCE_SIZE), name, cipherText, tag);
}

} // namespace brisvale
