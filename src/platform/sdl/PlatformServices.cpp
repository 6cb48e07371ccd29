/*
 * Layers the settings: the shipped ones are merged first, so that the optional file of the command
 * line can replace them.
 */
#include "platform/sdl/PlatformServices.h"

#include "platform/core/Xml.h"

namespace brisvale {

Settings readSettings(const Files& files, const PlatformOptions& options) {
    Settings settings;
    settings.merge(files.readXml("settings.xml"));
    if (!options.settingsFile.empty()) {
        settings.merge(XmlDocument::parse(readFile(options.settingsFile), options.settingsFile));
    }
    return settings;
}

} // namespace brisvale
