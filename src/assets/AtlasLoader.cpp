/*
 * Reads the atlas list and loads its atlases step by step, with each finished step starting the
 * next through `onProgress`. Normally all atlases are queued first and a step is one manager's
 * queue; on a device short of memory a step is a single atlas, queued only when its turn comes.
 */
#include "assets/AtlasLoader.h"

#include "platform/Platform.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Strings.h"
#include "platform/core/Xml.h"
#include "platform/device/Device.h"

namespace brisvale {

bool isLowMemoryDevice(const DeviceFacts& device) {
    const std::string system = toLower(device.operatingSystem);
    return contains(system, "ipad1") || contains(system, "ipod4") || contains(system, "iphone3");
}

void AtlasLoader::load(const std::string& listPath) {
    _waiting = _platform.files.load(listPath, [this, listPath](const std::string& text) { readList(text, listPath); });
}

// Creates a manager for a scale not seen before. The managers are held by pointer, so the returned
// reference survives growth of the vector.
AtlasManager& AtlasLoader::managerByScale(double scale) {
    for (const auto& manager : _managers) {
        if (manager->scale() == scale) {
            return *manager;
        }
    }
    return *_managers.emplace_back(std::make_unique<AtlasManager>(_display, scale));
}

void AtlasLoader::readList(const std::string& text, const std::string& path) {
    const XmlDocument list = XmlDocument::parse(text, path);
    for (const pugi::xml_node entry : list.root().children("TextureAtlas")) {
        const Atlas& atlas =
            _atlases.emplace_back(Atlas{entry.attribute("urlTexture").value(), entry.attribute("urlXml").value(),
                                        numberAttribute(entry, "scaleFactor")});
        // Written as a negation so that NaN is refused along with 0 and negative values.
        if (!(atlas.scale > 0)) {
            throw Error("{}: the atlas \"{}\" needs a scaleFactor above 0", path, atlas.image);
        }
    }
    _oneAtATime = isLowMemoryDevice(_platform.device.facts());
    if (_oneAtATime) {
        log::debug("one at a time mode");
    } else {
        for (const Atlas& atlas : _atlases) {
            enqueue(atlas);
        }
    }
    // Atlases of scales 1, 0.5 and 1 make two steps normally, but three when loaded one at a time.
    _steps = _oneAtATime ? _atlases.size() : _managers.size();
    startStep();
}

AtlasManager& AtlasLoader::enqueue(const Atlas& atlas) {
    AtlasManager& manager = managerByScale(atlas.scale);
    manager.enqueue(atlas.image, atlas.description);
    return manager;
}

void AtlasLoader::startStep() {
    // Also ends the loading at once when there are no steps, so `onProgress` never divides by 0.
    if (_stepsDone == _steps) {
        _ratio = 1;
        _loaded = true;
        return;
    }
    AtlasManager& manager = _oneAtATime ? enqueue(_atlases[_stepsDone]) : *_managers[_stepsDone];
    manager.loadQueue([this](double progress) { onProgress(progress); });
}

void AtlasLoader::onProgress(double progress) {
    // With one of four steps done and the second halfway, this is (1 + 0.5) / 4 = 0.375.
    _ratio = (static_cast<double>(_stepsDone) + progress) / static_cast<double>(_steps);
    if (progress < 1) {
        return;
    }
    ++_stepsDone;
    // The pause falls only between atlases; after the last one `startStep` runs directly and marks
    // the loading as done.
    if (_oneAtATime && _stepsDone < _steps) {
        _waiting = _platform.scheduler.after(LOAD_DELAY, [this] { startStep(); });
    } else {
        startStep();
    }
}

} // namespace brisvale
