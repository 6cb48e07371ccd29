/*
 * Wraps libcurl's escaping and address parsing in functions that return standard strings, and
 * frees each text that libcurl allocates.
 */
#include "platform/net/Url.h"

#include "platform/core/Strings.h"

#include <curl/curl.h>

#include <memory>

namespace brisvale {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

} // namespace

std::string urlEncode(std::string_view text) {
    // To libcurl a length of 0 means "measure up to the NUL", which a string_view need not have.
    if (text.empty()) {
        return {};
    }
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string urlDecode(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    int size = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size), curl_free);
    // The size is needed because an escape may stand for a NUL: "a%00b" decodes to three bytes.
    return plain ? std::string(plain.get(), size) : "";
}

std::string queryString(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::vector<std::string> pairs;
    pairs.reserve(fields.size());
    for (const auto& [name, value] : fields) {
        // Escaping each part first keeps the separators unambiguous: the name "q" with the value
        // "a b&c" gives "q=a%20b%26c".
        pairs.push_back(urlEncode(name) + "=" + urlEncode(value));
    }
    return join(pairs, "&");
}

std::optional<std::string> resolveUrl(const std::string& base, const std::string& link) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // Setting the address a second time on the same handle resolves it against the first: from the
    // path /a/b, the link "c" leads to /a/c. A base without a scheme fails.
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    return CurlText(text, curl_free).get();
}

} // namespace brisvale
