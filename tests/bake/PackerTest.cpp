/*
 * Checks the packer from outside: every box is placed once, none overlap, and pages stay within
 * their limits and are well filled.
 */
#include "bake/Packer.h"

#include <gtest/gtest.h>

#include <random>

namespace brisvale::bake {
namespace {

TEST(Packer, PlacesEveryBoxOnceWithoutOverlapAndWastesLittle) {
    constexpr int MAX_SIDE = 512;
    // The fixed seed and the plain remainder give the same boxes on every platform, which the
    // standard's distributions do not promise.
    std::mt19937 random(1);
    // The first box is as wide as a page may be, the limit that still has to fit.
    std::vector<PixelSize> sizes = {{MAX_SIDE, 9}};
    while (sizes.size() < 300) {
        sizes.push_back({static_cast<int>(random() % 90) + 1, static_cast<int>(random() % 90) + 1});
    }

    std::vector<int> timesPlaced(sizes.size());
    double used = 0;
    double spent = 0;
    for (const Packing& page : pack(sizes, MAX_SIDE)) {
        ASSERT_LE(std::max(page.width, page.height), MAX_SIDE);
        spent += page.width * page.height;
        Image cover(page.width, page.height);
        for (const auto& [index, place] : page.places) {
            ++timesPlaced[index];
            ASSERT_TRUE(place.right() <= page.width && place.bottom() <= page.height);
            for (int pixel = 0; pixel < sizes[index].width * sizes[index].height; ++pixel, ++used) {
                // Each pixel counts how often it is covered, and the old count must be 0, so an
                // overlap fails at the second box.
                ASSERT_EQ(cover.at(place.x + pixel % place.width, place.y + pixel / place.width)++, 0U);
            }
        }
    }
    EXPECT_EQ(timesPlaced, std::vector(sizes.size(), 1));
    EXPECT_GT(used / spent, 0.9);
}

TEST(Packer, KeepsPagesSmallEnoughToLoadWithinAFrame) {
    std::vector<PixelSize> sizes(200, {300, 200});
    // This box is wider than 2048, so the limit below has to be on a page's area and not on its
    // side.
    sizes.push_back({4000, 300});
    sizes.push_back({300, 1000});
    size_t placed = 0;
    for (const Packing& page : pack(sizes, 4096)) {
        EXPECT_LE(page.width * page.height, 2048 * 2048);
        placed += page.places.size();
    }
    EXPECT_EQ(placed, sizes.size());
}

} // namespace
} // namespace brisvale::bake
