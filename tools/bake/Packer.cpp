#include "bake/Packer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace brisvale::bake {
namespace {

constexpr int WIDTHS_TRIED = 16;
/// The game cannot draw while its driver clears the memory of a new page, so a page has about the area of this square.
constexpr int USUAL_SIDE = 2048;

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

/// The free room on a page, kept as all its largest rectangles, which overlap. Boxes go as high up as they can.
class FreeRoom final {
public:
    FreeRoom(int width, int height) : _free{{0, 0, width, height}} {}

    std::optional<PixelRect> take(PixelSize size) {
        std::optional<PixelRect> best;
        for (const PixelRect& room : _free) {
            const bool fits = room.width >= size.width && room.height >= size.height;
            if (fits && (!best || std::pair(room.y, room.x) < std::pair(best->y, best->x))) {
                best = {room.x, room.y, size.width, size.height};
            }
        }
        if (best) {
            occupy(*best);
        }
        return best;
    }

private:
    void occupy(const PixelRect& box) {
        std::vector<PixelRect> pieces;
        for (const PixelRect& room : _free) {
            if (overlap(room, box)) {
                pieces.push_back({room.x, room.y, box.x - room.x, room.height});
                pieces.push_back({room.x, room.y, room.width, box.y - room.y});
                pieces.push_back({box.right(), room.y, room.right() - box.right(), room.height});
                pieces.push_back({room.x, box.bottom(), room.width, room.bottom() - box.bottom()});
            }
        }
        std::erase_if(_free, [&](const PixelRect& room) { return overlap(room, box); });
        std::erase_if(pieces, [](const PixelRect& piece) { return piece.width <= 0 || piece.height <= 0; });
        // Larger pieces first, as only they can hold the others.
        std::ranges::stable_sort(pieces, std::greater(),
                                 [](const PixelRect& piece) { return piece.width * piece.height; });
        for (const PixelRect& piece : pieces) {
            if (std::ranges::none_of(_free, [&](const PixelRect& room) { return contains(room, piece); })) {
                _free.push_back(piece);
            }
        }
    }

    std::vector<PixelRect> _free;
};

/// Places, in the given order, those boxes that fit.
Packing fill(const std::vector<PixelSize>& sizes, const std::vector<size_t>& order, int width, int height) {
    Packing packing;
    FreeRoom room(width, height);
    for (const size_t index : order) {
        if (const std::optional<PixelRect> place = room.take(sizes[index])) {
            packing.places[index] = *place;
            packing.width = std::max(packing.width, place->right());
            packing.height = std::max(packing.height, place->bottom());
        }
    }
    return packing;
}

/// The usual square, or where a box needs it a longer shape of the same area. The first box always fits.
PixelSize pageFor(const std::vector<PixelSize>& sizes, const std::vector<size_t>& byHeight, int maxSide) {
    int width = USUAL_SIDE;
    for (const size_t index : byHeight) {
        width = std::max(width, sizes[index].width);
    }
    const int height = std::max(USUAL_SIDE * USUAL_SIDE / width, sizes[byHeight.front()].height);
    return {std::min(width, maxSide), std::min(height, maxSide)};
}

/// As many of the boxes as fit the usual page, or all of them if another shape of its area holds them.
Packing nextPage(const std::vector<PixelSize>& sizes, const std::vector<size_t>& byHeight, int maxSide) {
    const PixelSize room = pageFor(sizes, byHeight, maxSide);
    Packing usual = fill(sizes, byHeight, room.width, room.height);
    for (int step = 1; step <= WIDTHS_TRIED && usual.places.size() < byHeight.size(); ++step) {
        const int width = room.width + (maxSide - room.width) * step / WIDTHS_TRIED;
        Packing other = fill(sizes, byHeight, width, room.width * room.height / width);
        if (other.places.size() == byHeight.size()) {
            return other;
        }
    }
    return usual;
}

/// The smallest page found for the same boxes, by trying other widths and the widest boxes first.
Packing tightened(Packing best, const std::vector<PixelSize>& sizes, std::vector<size_t> byHeight, int maxSide) {
    std::erase_if(byHeight, [&](size_t index) { return !best.places.contains(index); });
    std::vector<size_t> byWidth = byHeight;
    std::ranges::stable_sort(byWidth, std::greater(), [&](size_t index) { return sizes[index].width; });
    const int narrowest = std::max(sizes[byWidth.front()].width, best.width * best.height / maxSide / 2);
    for (int step = 0; step <= WIDTHS_TRIED; ++step) {
        for (const std::vector<size_t>* order : {&byHeight, &byWidth}) {
            Packing other = fill(sizes, *order, maxSide - (maxSide - narrowest) * step / WIDTHS_TRIED, maxSide);
            if (other.places.size() == best.places.size() && other.width * other.height < best.width * best.height) {
                best = std::move(other);
            }
        }
    }
    return best;
}

} // namespace

std::vector<Packing> pack(const std::vector<PixelSize>& sizes, int maxSide) {
    std::vector<size_t> waiting(sizes.size());
    std::iota(waiting.begin(), waiting.end(), 0);
    std::ranges::stable_sort(waiting, std::greater(),
                             [&](size_t index) { return std::pair(sizes[index].height, sizes[index].width); });
    std::vector<Packing> pages;
    while (!waiting.empty()) {
        const Packing page = nextPage(sizes, waiting, maxSide);
        if (page.places.empty()) {
            throw std::invalid_argument("a box is larger than a page");
        }
        pages.push_back(tightened(page, sizes, waiting, maxSide));
        std::erase_if(waiting, [&](size_t index) { return page.places.contains(index); });
    }
    return pages;
}

} // namespace brisvale::bake
