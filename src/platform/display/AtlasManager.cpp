/*
 * Reads atlas descriptions and keeps their textures in a map sorted by name. Both loading paths go
 * through addAtlas, which registers the names, while loadPages or the page itself deals with the
 * GPU side. Queued paths do nothing until loadQueue takes them.
 */
#include "platform/display/AtlasManager.h"

#include "platform/core/Files.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Display.h"
#include "platform/display/atlas/AtlasDescription.h"
#include "platform/display/atlas/PageLoading.h"
#include "platform/display/atlas/TexturePage.h"

namespace brisvale {

AtlasManager::AtlasManager(Display& display, double scale) : _display(display), _scale(scale) {}

AtlasManager::~AtlasManager() = default;

void AtlasManager::enqueue(std::string imagePath, std::string descriptionPath) {
    _queue.push_back({std::move(imagePath), std::move(descriptionPath)});
}

void AtlasManager::loadQueue(std::function<void(double)> progress) {
    // The queue is emptied during this call, not in the later tick, so an atlas enqueued
    // afterwards waits for the next loadQueue.
    _loading +=
        _display.scheduler().after(0, [this, queue = std::exchange(_queue, {}), progress = std::move(progress)] {
            std::vector<std::shared_ptr<TexturePage>> pages;
            pages.reserve(queue.size());
            for (const Entry& entry : queue) {
                pages.push_back(addAtlas(entry.imagePath, entry.descriptionPath));
            }
            _loading += loadPages(_display, std::move(pages), progress);
        });
}

void AtlasManager::loadNow(std::string_view imagePath, std::string_view descriptionPath) {
    const std::shared_ptr<TexturePage> page = addAtlas(imagePath, descriptionPath);
    if (_display.graphics().preloads()) {
        page->texture(_display.graphics());
    }
}

std::shared_ptr<TexturePage> AtlasManager::addAtlas(std::string_view imagePath, std::string_view descriptionPath) {
    const Files& files = _display.files();
    auto page = TexturePage::fromFile(files, imagePath);
    for (const TexturePtr& texture : readAtlasDescription(files.read(descriptionPath), descriptionPath, page, _scale)) {
        // A name that is already present is replaced, so the atlas read last wins.
        _textures.insert_or_assign(texture->name, texture);
    }
    return page;
}

TexturePtr AtlasManager::texture(std::string_view name) const {
    const auto entry = _textures.find(name);
    return entry != _textures.end() ? entry->second : nullptr;
}

TextureVector AtlasManager::textures(std::string_view prefix) const {
    TextureVector found;
    // Sorted names with a common prefix lie side by side. Among "aa", "ab1", "abc" and "b", the
    // prefix "ab" starts at "ab1" and stops at "b". An empty prefix finds everything.
    for (auto entry = _textures.lower_bound(prefix); entry != _textures.end() && entry->first.starts_with(prefix);
         ++entry) {
        found.push_back(entry->second);
    }
    return found;
}

} // namespace brisvale
