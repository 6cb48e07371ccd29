/*
 * Lays sprites out on atlas pages, draws the pages and describes them in XML. makePages groups
 * sprites with equal pixels, packs one box per group and draws the pages in parallel. A group's
 * index is also that of its size, and so the key to its place in a packing. Entries point to the
 * caller's sprites.
 */
#include "bake/Page.h"

#include "bake/Error.h"
#include "bake/Packer.h"
#include "bake/Parallel.h"
#include "bake/Xml.h"

#include <fmt/format.h>

namespace brisvale::bake {
namespace {

/// Each sprite's edge is repeated around it, so that filtering never reaches a neighbour or a gap.
constexpr int BORDER = 1;

/// Sprites with the same pixels.
using Twins = std::vector<const Sprite*>;

std::vector<Twins> findTwins(const std::vector<Sprite>& sprites) {
    std::vector<Twins> groups;
    std::map<std::string_view, size_t> groupOfPixels;
    for (const Sprite& sprite : sprites) {
        if (sprite.kept.width > 0) {
            // A new picture gets the next free number, a known one keeps its own, and the resize
            // adds a group only for a new one. Pictures A, B, A give groups 0, 1, 0.
            const size_t group = groupOfPixels.try_emplace(sprite.pixels, groups.size()).first->second;
            groups.resize(groupOfPixels.size());
            groups[group].push_back(&sprite);
        }
    }
    return groups;
}

// A picture of 100 x 50 takes 102 x 52 with its border. Checking here lets the error name the
// sprite, which pack() does not know.
PixelSize roomFor(const Sprite& sprite, int maxSide) {
    const PixelSize size{sprite.kept.width + 2 * BORDER, sprite.kept.height + 2 * BORDER};
    if (size.width > maxSide || size.height > maxSide) {
        throw Error(sprite.source, "{} needs {} x {} pixels, but a page has {} a side", sprite.name, size.width,
                    size.height, maxSide);
    }
    return size;
}

Page drawPage(const Packing& packing, const std::vector<Twins>& groups, Cache& cache) {
    Page page;
    std::string inputs = fmt::format("page {} {}", packing.width, packing.height);
    for (const auto& [index, room] : packing.places) {
        // All twins are listed at the same place, while the picture is drawn once, from the first
        // of them.
        for (const Sprite* sprite : groups[index]) {
            page.entries[sprite->name] = {sprite,
                                          {room.x + BORDER, room.y + BORDER, sprite->kept.width, sprite->kept.height}};
        }
        // The digest stands for the pixels in the cache's key. Names are left out, as they do not
        // change the picture.
        inputs += fmt::format(" {} {} {}", room.x, room.y, digest(groups[index].front()->pixels));
    }
    page.png = cache.fetch(inputs, [&] {
        Image image(packing.width, packing.height);
        for (const auto& [index, room] : packing.places) {
            image.paste(Image::unpack(groups[index].front()->pixels), room.x + BORDER, room.y + BORDER, BORDER);
        }
        return image.toPng();
    });
    return page;
}

std::string rooflineAttribute(const Sprite& sprite) {
    return sprite.roofline.empty() ? "" : fmt::format(R"( roofline="{}")", fmt::join(sprite.roofline, " "));
}

} // namespace

// The place is in pixels, the rest in units. `kept` is in pixels too, so at scale 2 a `left` of 3
// and a `kept.x` of 10 give 3 + 10 / 2 = 8.
std::string Page::description(double scale) const {
    std::string xml = fmt::format("<atlas scale=\"{:g}\">\n", scale);
    for (const auto& [name, entry] : entries) {
        const auto& [sprite, place] = entry;
        xml += fmt::format(R"(  <frame name="{}" x="{}" y="{}" w="{}" h="{}" left="{:g}" top="{:g}" )"
                           R"(width="{:g}" height="{:g}" opaque="{}"{}/>)"
                           "\n",
                           escaped(name), place.x, place.y, place.width, place.height,
                           sprite->left + sprite->kept.x / scale, sprite->top + sprite->kept.y / scale, sprite->width,
                           sprite->height, sprite->opaque, rooflineAttribute(*sprite));
    }
    return xml + "</atlas>\n";
}

std::vector<Page> makePages(const std::vector<Sprite>& sprites, int maxSide, Cache& cache) {
    const std::vector<Twins> groups = findTwins(sprites);
    std::vector<PixelSize> sizes;
    for (const Twins& twins : groups) {
        sizes.push_back(roomFor(*twins.front(), maxSide));
    }
    std::vector<Packing> packings = pack(sizes, maxSide);
    if (packings.empty() && !sprites.empty()) {
        // Empty frames take no room, but need a page that lists them.
        packings.push_back({.width = 1, .height = 1});
    }

    std::vector<Page> pages(packings.size());
    parallelFor(pages.size(), [&](size_t index) { pages[index] = drawPage(packings[index], groups, cache); });
    // This waits until the pages are drawn, as a job replaces its whole page. There is a first
    // page here: if all sprites are empty, the blank one was added above.
    for (const Sprite& sprite : sprites) {
        if (sprite.kept.width == 0) {
            pages.front().entries[sprite.name] = {&sprite};
        }
    }
    return pages;
}

} // namespace brisvale::bake
