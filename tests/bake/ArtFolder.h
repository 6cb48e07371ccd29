#pragma once

#include "bake/Bake.h"
#include "bake/Image.h"
#include "bake/Xml.h"

#include <gtest/gtest.h>

namespace brisvale::bake {

inline constexpr uint32_t CLEAR = 0;
inline constexpr uint32_t RED = 0xFFFF0000;
inline constexpr uint32_t BLUE = 0xFF0000FF;

Image loadPng(const fs::path& file);

/// A frame as the game finds it in the data folder.
struct BakedFrame {
    std::map<std::string, std::string> attributes;
    Image page;
    double scale = 1;

    double number(const std::string& attribute) const { return std::stod(attributes.at(attribute)); }
    PixelRect place() const;
    /// The colour at a point of the untrimmed frame, in stage units.
    uint32_t colourAt(double x, double y) const;
};

/// A test with an art folder, a data folder and a cache of its own.
class ArtFolder : public testing::Test {
protected:
    ArtFolder();
    ~ArtFolder() override;

    fs::path art() const { return _root / "art"; }
    fs::path data() const { return _root / "data"; }
    fs::path cache() const { return _root / "cache"; }

    /// Writes a drawing of 100 by 100.
    void draw(const std::string& file, const std::string& content) const;
    /// Writes the sheet of the atlas "run", at the scales 1 and 0.25.
    void list(const std::string& content) const;
    /// Returns how many frames and pages were drawn anew.
    int bake() const;
    BakedFrame frame(const std::string& name, const std::string& page = "atlases/standard/run0") const;

private:
    fs::path _root;
};

} // namespace brisvale::bake
