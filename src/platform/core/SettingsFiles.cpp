#include "platform/core/SettingsFiles.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Xml.h"

namespace brisvale {
namespace {

constexpr std::string_view ROOT = "settings";
constexpr std::string_view RANKING_URL = "ranking.url";

/// A misspelt name would otherwise be kept and never read, and the setting it was meant for would stay as shipped.
void checkOwn(const XmlDocument& document, const Settings& shipped, const std::string& path) {
    if (document.root().name() != ROOT) {
        throw Error("{}: the root element is <{}>, not <{}>", path, document.root().name(), ROOT);
    }
    Settings own;
    own.merge(document);
    for (const std::string& name : own.names()) {
        if (!shipped.has(name)) {
            throw Error("{}: {} is no setting of the game", path, name);
        }
    }
    if (own.has(RANKING_URL)) {
        const std::string& url = own.text(RANKING_URL);
        if (url != "local" && !url.empty() && !isWebAddress(url)) {
            throw Error("{}: {} must be local, empty, or begin with http:// or https://", path, RANKING_URL);
        }
    }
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

bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

} // namespace brisvale
