#pragma once

#include "bake/Sprite.h"

namespace brisvale::bake {

/// One picture of an atlas, and where its sprites lie on it.
struct Page {
    struct Entry {
        const Sprite* sprite = nullptr;
        PixelRect place;
    };

    std::string png;
    /// By the sprite's name.
    std::map<std::string, Entry> entries;

    /// The page's XML file, for sprites drawn at so many pixels per unit.
    std::string description(double scale) const;
};

/// Packs sprites, which must outlive the pages. Equal sprites share their pixels.
std::vector<Page> makePages(const std::vector<Sprite>& sprites, int maxSide, Cache& cache);

} // namespace brisvale::bake
