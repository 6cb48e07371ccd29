#pragma once

#include "assets/TilePart.h"
#include "platform/core/Handle.h"

#include <deque>
#include <functional>
#include <vector>

namespace brisvale {

class Files;
class GameConfig;

/// Loads and keeps the prepared stretches of world that the two tile-set lists name.
class TileSets final {
public:
    using Parts = std::vector<TilePart>;

    TileSets(const Files& files, GameConfig& config) : _files(files), _config(config) {}

    void load();
    /// Both lists have been read. Their sets may still be on the way.
    bool listsRead() const { return _listsRead == 2; }
    bool complete() const { return listsRead() && _pendingSets == 0; }

    /// Empty for an index that is not loaded.
    Parts at(int index, bool tutorial) const;
    const Parts& start() const { return _start; }

private:
    void readList(const std::string& text);
    void readTutorialList(const std::string& text);
    void loadNextTutorialSet();
    void loadSet(const std::string& url, std::function<void(const Parts&)> loaded);

    const Files& _files;
    GameConfig& _config;
    std::vector<Parts> _normal;
    std::vector<Parts> _tutorial;
    Parts _start;
    std::deque<std::string> _tutorialUrls;
    int _listsRead = 0;
    int _pendingSets = 0;
    Handles _requests;
};

} // namespace brisvale
