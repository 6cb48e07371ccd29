#include "platform/storage/Sealing.h"

#include "platform/core/Bytes.h"
#include "platform/core/Digests.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/storage/Database.h"

#include <openssl/evp.h>
#include <unistd.h>

#include <filesystem>

namespace brisvale {
namespace {

constexpr int KEY_SIZE = 32;
constexpr int NONCE_SIZE = 12;
constexpr int TAG_SIZE = 16;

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

/// The key is written under another name and then linked, so the file is never seen half written, and of two games that
/// start together only one makes it.
void createKeyFile(const std::string& path) {
    std::string temporary = path + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    if (file < 0) {
        return;
    }
    const std::string key = secureRandomBytes(KEY_SIZE);
    const bool written = write(file, key.data(), KEY_SIZE) == KEY_SIZE && fsync(file) == 0;
    close(file);
    std::error_code error;
    if (written) {
        std::filesystem::create_hard_link(temporary, path, error);
    }
    if (error && error != std::errc::file_exists) {
        // Not every file system has links.
        std::filesystem::rename(temporary, path, error);
    }
    std::filesystem::remove(temporary, error);
}

} // namespace

std::string installationKey(const std::string& path) {
    if (!path.empty()) {
        std::error_code error;
        if (const auto size = std::filesystem::file_size(path, error); !error && size != KEY_SIZE) {
            setAside(path);
        }
        if (!std::filesystem::exists(path, error)) {
            createKeyFile(path);
        }
        try {
            if (std::string key = readFile(path); key.size() == KEY_SIZE) {
                return key;
            }
        } catch (const Error& failure) {
            log::warning("{}; encrypted items will not outlast this start", failure.what());
        }
    }
    return secureRandomBytes(KEY_SIZE);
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
