/*
 * Checks a movie library by unpacking the baked archive and looking up colours on its layers.
 * SetUp() bakes the library and puts the archive's page into the data folder, where ArtFolder's
 * frame() can load it as "page0". The tests then read layers and keyframes from the parsed movie.
 */
#include "bake/ArtFolder.h"
#include "bake/Geometry.h"

#include <nlohmann/json.hpp>
#include <zip.h>

namespace brisvale::bake {
namespace {

/// Bakes a movie of a turning arm and a blinking lamp, and unpacks its library into the data folder.
class Movies : public ArtFolder {
protected:
    void SetUp() override {
        draw("fan.svg", R"svg(<defs><rect data-part="" id="spare" width="5" height="5"/></defs>
            <g id="fan" transform="translate(50,50) scale(2)" fill="red">
              <g id="arm" data-part="" data-pivot="0 0"><rect y="-2" width="40" height="4"/>
                <rect x="36" y="-2" width="4" height="4" fill="blue"/></g>
              <rect id="lamp" data-part="" width="5" height="5" display="none" opacity="0.5"/></g>)svg");
        writeFile(art() / "fan.library.xml", R"(<library file="animations/Fan.zip" frameRate="30" unit="0.5" scale="1">
            <movie id="Fan" svg="fan.svg" frames="8"><joint id="fan" x="1:0:linear 8:14"/>
              <joint id="arm" rotate="90"/><joint id="lamp" show="1:0 5:1"/></movie></library>)");
        bake();

        // The archive is only read, so it is discarded instead of closed with changes. It is
        // declared before the files opened from it and so outlives them.
        const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
            zip_open((data() / "animations/Fan.zip").c_str(), ZIP_RDONLY, nullptr), zip_discard);
        ASSERT_TRUE(archive);
        for (const char* name : {"version", "library.json", "page0.png", "page0.xml"}) {
            const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive.get(), name, 0),
                                                                          zip_fclose);
            ASSERT_TRUE(file) << name;
            // Up to 65536 bytes of an entry are read, and resize() then cuts the buffer to what
            // arrived.
            std::string content(1 << 16, '\0');
            content.resize(zip_fread(file.get(), content.data(), content.size()));
            writeFile(data() / name, content);
        }
        movie = nlohmann::json::parse(readFile(data() / "library.json"))["movies"][0];
    }

    /// What a layer shows on a keyframe at a point, in the library's units.
    uint32_t colourAt(int layer, int keyframe, double x, double y) const {
        const std::vector<double> m = movie["layers"][layer]["keyframes"][keyframe]["matrix"];
        // The layer's matrix leads from its texture to the stage, so its inverse takes the stage
        // point back into the texture. The translation of the product is that point.
        const Matrix point = Matrix{m[0], m[1], m[2], m[3], m[4], m[5]}.inverse() * Matrix::translation(x, y);
        return frame(movie["layers"][layer]["texture"], "page0").colourAt(point.tx, point.ty);
    }

    nlohmann::json movie;
};

TEST_F(Movies, PartsAreCutOutWholeAndLandWhereTheyArePosed) {
    EXPECT_EQ(readFile(data() / "version"), "2");
    // With a unit of 0.5 the drawing of 100 by 100 measures 50 by 50.
    EXPECT_EQ(movie["bounds"], nlohmann::json({0, 0, 50, 50}));
    ASSERT_EQ(movie["layers"].size(), 2U);
    // The arm moves evenly, so a keyframe at either end is enough.
    ASSERT_EQ(movie["layers"][0]["keyframes"].size(), 2U);

    // In library units the fan's origin is at 25, 25 and the arm is 40 long. Turned by 90 degrees
    // it reaches down to y = 65, with its blue tip from 61 on. The last keyframe lies 14 * 0.5 = 7
    // further right, at x = 32.
    EXPECT_EQ(colourAt(0, 0, 25, 40), RED);
    EXPECT_EQ(colourAt(0, 0, 25, 63), BLUE);
    EXPECT_EQ(colourAt(0, 1, 25, 63), CLEAR);
    EXPECT_EQ(colourAt(0, 1, 32, 63), BLUE);
}

TEST_F(Movies, APartThatIsShownDoesNotFadeIn) {
    std::string keys;
    for (const nlohmann::json& key : movie["layers"][1]["keyframes"]) {
        keys += key["frame"].dump() + ":" + key["alpha"].dump() + (key.value("hold", false) ? ":hold " : " ");
    }
    // Keyframes count from 0, so the lamp that shows from frame 5 gets its key at 4. The held key
    // at 3 keeps the alpha at 0 until then; without it the lamp would fade in between the two.
    EXPECT_EQ(keys, "0:0.0 3:0.0:hold 4:0.5 7:0.5:hold ");
    // The texture is fully red although the lamp is hidden at first and half transparent, because
    // both are left to the key's alpha.
    EXPECT_EQ(colourAt(1, 0, 27, 27), RED);
}

} // namespace
} // namespace brisvale::bake
