/*
 * Gives each bake test a throwaway folder and reads back what the bake made of it. draw() and
 * list() write the input into art(), bake() turns it into data(), and frame() loads a page with
 * one frame's attributes, from which colourAt() looks up single pixels.
 */
#include "bake/ArtFolder.h"

#include <cmath>
#include <random>

namespace brisvale::bake {

Image loadPng(const fs::path& file) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    Image image(cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get()));
    const Canvas canvas = image.canvas();
    cairo_set_source_surface(canvas.get(), png.get(), 0, 0);
    cairo_paint(canvas.get());
    return image;
}

PixelRect BakedFrame::place() const {
    // A missing attribute makes at() throw, so a frame that was not found cannot pass for one at
    // 0, 0.
    const auto whole = [this](const char* attribute) { return std::stoi(attributes.at(attribute)); };
    return {whole("x"), whole("y"), whole("w"), whole("h")};
}

uint32_t BakedFrame::colourAt(double x, double y) const {
    const PixelRect rect = place();
    // Rounding down keeps points just left of the frame outside: -0.5 becomes column -1, where a
    // bare cast would give 0.
    const int column = static_cast<int>(std::floor((x - number("left")) * scale));
    const int row = static_cast<int>(std::floor((y - number("top")) * scale));
    const bool inside = column >= 0 && row >= 0 && column < rect.width && row < rect.height;
    return inside ? page.at(rect.x + column, rect.y + row) : CLEAR;
}

// The random number keeps tests that run at the same time apart. Only art() is created here;
// data() is left to whoever writes to it.
ArtFolder::ArtFolder()
    : _root(fs::temp_directory_path() / ("brisvale-bake-" + std::to_string(std::random_device()()))) {
    fs::create_directories(art());
}

ArtFolder::~ArtFolder() {
    fs::remove_all(_root);
}

void ArtFolder::draw(const std::string& file, const std::string& content) const {
    writeFile(art() / file, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>" + content + "</svg>");
}

void ArtFolder::list(const std::string& content) const {
    writeFile(art() / "run.sheet.xml", "<sheet atlas='run' scale='1' lowScale='0.25'>" + content + "</sheet>");
}

int ArtFolder::bake() const {
    // Each call opens the same cache folder with a new Cache, so a second bake finds the first
    // one's results.
    Cache results(cache(), "test");
    bake::bake({art(), data(), fs::path(BAKED_DATA_DIR) / "fonts"}, results);
    return results.misses();
}

BakedFrame ArtFolder::frame(const std::string& name, const std::string& page) const {
    const pugi::xml_document description = loadXml(data() / (page + ".xml"), "atlas");
    const pugi::xml_node atlas = description.document_element();
    BakedFrame frame{.page = loadPng(data() / (page + ".png")), .scale = atlas.attribute("scale").as_double()};
    // An unknown name gives a null node without attributes, which the check below reports.
    for (const pugi::xml_attribute attribute : atlas.find_child_by_attribute("name", name.c_str()).attributes()) {
        frame.attributes[attribute.name()] = attribute.value();
    }
    EXPECT_FALSE(frame.attributes.empty()) << page << " has no frame " << name;
    return frame;
}

} // namespace brisvale::bake
