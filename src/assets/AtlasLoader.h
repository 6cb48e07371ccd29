#pragma once

#include "platform/core/Handle.h"
#include "platform/display/AtlasManager.h"

#include <memory>
#include <string>
#include <vector>

namespace brisvale {

class Platform;
struct DeviceFacts;

/// One of the few old models that can afford only the small atlases, and only one at a time.
bool isLowMemoryDevice(const DeviceFacts& device);

/// Loads the atlases of a list into one manager for each texture scale.
class AtlasLoader final {
public:
    using Managers = std::vector<std::unique_ptr<AtlasManager>>;

    /// Milliseconds that a device short of memory gets between two atlases.
    static constexpr int LOAD_DELAY = 8000;

    AtlasLoader(Platform& platform, Display& display) : _platform(platform), _display(display) {}

    void load(const std::string& listPath);
    bool loaded() const { return _loaded; }
    /// From 0 to 1.
    double ratio() const { return _ratio; }

    /// In the order in which their scales first came.
    const Managers& managers() const { return _managers; }
    AtlasManager& managerByScale(double scale);

private:
    struct Atlas {
        std::string image;
        std::string description;
        double scale = 1;
    };

    void readList(const std::string& text, const std::string& path);
    AtlasManager& enqueue(const Atlas& atlas);
    void startStep();
    void onProgress(double progress);

    Platform& _platform;
    Display& _display;
    Managers _managers;
    std::vector<Atlas> _atlases;
    /// A step loads one manager's whole queue, or with `_oneAtATime` a single atlas.
    bool _oneAtATime = false;
    std::size_t _steps = 0;
    std::size_t _stepsDone = 0;
    double _ratio = 0;
    bool _loaded = false;
    Handle _waiting;
};

} // namespace brisvale
