#include "platform/core/SettingsFiles.h"

#include "platform/core/Files.h"
#include "platform/core/Xml.h"

namespace brisvale {

Settings readSettings(const std::string& userFile) {
    Settings settings;
    for (const std::string& path : {Files::shippedFolder() + "/settings.xml", userFile}) {
        if (!path.empty()) {
            settings.merge(XmlDocument::parse(readFile(path), path));
        }
    }
    return settings;
}

} // namespace brisvale
