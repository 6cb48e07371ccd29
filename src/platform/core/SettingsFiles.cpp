/*
 * Builds the settings from the shipped file and then an optional file of the user's, which must
 * pass `checkOwn` before it is merged over them. `isWebAddress` checks only the form of an address
 * and makes no request; `checkOwn` applies it to the ranking address.
 */
#include "platform/core/SettingsFiles.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/core/Xml.h"

#include <algorithm>
#include <charconv>

namespace brisvale {
namespace {

constexpr std::string_view ROOT = "settings";
constexpr std::string_view RANKING_URL = "ranking.url";
constexpr int MAX_PORT = 65535;
constexpr unsigned char DELETE = 0x7F;

/// A misspelt name would otherwise be kept and never read, and the setting it was meant for would stay as shipped.
void checkOwn(const XmlDocument& document, const Settings& shipped, const std::string& path) {
    // `merge` leaves the root out of the names, so it would not notice a wrong one.
    if (document.root().name() != ROOT) {
        throw Error("{}: the root element is <{}>, not <{}>", path,
                    shortened(document.root().name(), Settings::NAME_IN_ERROR), ROOT);
    }
    // Merged apart first, so that `names` lists what this file alone gives, and `shipped` stays
    // unchanged.
    Settings own;
    own.merge(document, path);
    for (const std::string& name : own.names()) {
        if (!shipped.has(name)) {
            throw Error("{}: {} is no setting of the game", path, shortened(name, Settings::NAME_IN_ERROR));
        }
    }
    if (own.has(RANKING_URL)) {
        const std::string& url = own.text(RANKING_URL);
        if (url != "local" && !url.empty() && !isWebAddress(url)) {
            throw Error("{}: {} must be local, empty, or {}", path, RANKING_URL, WEB_ADDRESS);
        }
    }
}

/// Whether the text after the scheme begins with a host, and a port if it names one.
bool hasHost(std::string_view rest) {
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        // A user name and password before the last @ are no part of the host.
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    // Brackets hold an address with colons of its own: [::1]:8080 gives the host ::1 and the port
    // 8080, where a split at the first colon would give the host "[".
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            return false;
        }
        host = authority.substr(1, close - 1);
        port = authority.substr(close + 1);
        if (!port.empty() && !port.starts_with(':')) {
            return false;
        }
        // Drops the colon. On an empty port, a start of 1 would lie past the end and throw.
        port = port.substr(std::min<std::size_t>(1, port.size()));
    } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    unsigned number = 0;
    const auto [end, error] = std::from_chars(port.begin(), port.end(), number);
    // An empty port passes, as in "host:", while "80a" stops early and 70000 is over the limit, so
    // both fail.
    const bool goodPort = port.empty() || (error == std::errc() && end == port.end() && number <= MAX_PORT);
    return !host.empty() && goodPort;
}

} // namespace

Settings readSettings(const std::string& userFile) {
    const std::string shippedFile = Files::shippedFolder() + "/settings.xml";
    Settings settings;
    settings.merge(XmlDocument::parse(readFile(shippedFile), shippedFile));
    if (!userFile.empty()) {
        const XmlDocument own = XmlDocument::parse(readFile(userFile), userFile);
        checkOwn(own, settings, userFile);
        settings.merge(own);
    }
    return settings;
}

// Bytes are compared as unsigned, because those above 0x7F could be negative as plain `char` and
// would then count as control characters.
bool isWebAddress(std::string_view address) {
    // A request to an address with a space or a control character, or without a host, could only fail.
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == DELETE; })) {
        return false;
    }
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (address.starts_with(scheme)) {
            return hasHost(address.substr(scheme.size()));
        }
    }
    return false;
}

} // namespace brisvale
