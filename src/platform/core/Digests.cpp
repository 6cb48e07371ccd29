/*
 * Wraps OpenSSL for digests, HMACs, Base64 and random bytes, with strings as byte buffers. Digests
 * and HMACs are written into a buffer of the largest possible size, cut to the size that OpenSSL
 * reports and turned into text by `toHex`. A failure in OpenSSL's digest, HMAC or random functions
 * throws, while text that is not Base64 gives an empty optional.
 */
#include "platform/core/Digests.h"

#include "platform/core/Bytes.h"
#include "platform/core/Error.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>

namespace brisvale {
namespace {

const EVP_MD* algorithm(Digest digest) {
    switch (digest) {
    case Digest::Md5:
        return EVP_md5();
    case Digest::Sha1:
        return EVP_sha1();
    case Digest::Sha256:
        break;
    }
    return EVP_sha256();
}

} // namespace

std::string digestHex(Digest digest, std::string_view data) {
    std::string result(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), writableBytes(result), &size, algorithm(digest), nullptr) != 1) {
        throw Error("OpenSSL cannot make a digest");
    }
    return toHex(result.substr(0, size));
}

std::string hmacHex(Digest digest, std::string_view key, std::string_view data) {
    std::string result(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    // An empty view may hold a null pointer; the literal gives OpenSSL a real address for a key of
    // length 0.
    if (HMAC(algorithm(digest), key.empty() ? "" : key.data(), static_cast<int>(key.size()), unsignedBytes(data),
             data.size(), writableBytes(result), &size) == nullptr) {
        throw Error("OpenSSL cannot make an HMAC");
    }
    return toHex(result.substr(0, size));
}

std::string toHex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        // Without the cast, a byte above 127 could be formatted as a negative number.
        text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return text;
}

std::string base64Encode(std::string_view bytes) {
    // Each group of 3 bytes, even a started one, takes 4 characters, and `EVP_EncodeBlock` adds a
    // null. For 4 bytes that is 6 / 3 * 4 + 1 = 9; the resize then drops the null and leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(writableBytes(text), unsignedBytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t end = std::min(packed.find('='), packed.size());
    const std::size_t padding = packed.size() - end;
    if (padding > 2 || packed.find_first_not_of('=', end) != std::string::npos) {
        return std::nullopt;
    }
    std::string bytes(packed.size(), '\0');
    const int size = EVP_DecodeBlock(writableBytes(bytes), unsignedBytes(packed), static_cast<int>(packed.size()));
    // `EVP_DecodeBlock` counts padding as decoded zeros: "TQ==" gives 3, and less its padding of 2
    // leaves the one byte "M". Its error value, -1, is below any padding.
    if (size < static_cast<int>(padding)) {
        return std::nullopt;
    }
    bytes.resize(size - padding);
    return bytes;
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(writableBytes(bytes), static_cast<int>(count)) != 1) {
        throw Error("the system gives no random bytes");
    }
    return bytes;
}

} // namespace brisvale
