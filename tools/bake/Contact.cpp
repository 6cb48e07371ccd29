#include "bake/Contact.h"

#include "bake/Error.h"
#include "bake/HitBoxes.h"
#include "bake/Parallel.h"
#include "bake/Raster.h"

#include <algorithm>
#include <span>

namespace brisvale::bake {
namespace {

constexpr int SHEET_WIDTH = 2000;
constexpr int SHEET_HEIGHT = 2000;
constexpr int GAP = 10;
constexpr int LABEL_HEIGHT = 20;
constexpr int LETTER_WIDTH = 8;
constexpr uint32_t SHEET_COLOUR = 0xFF6B7785;
constexpr double USUAL_SCALE = 0.75;

struct Cell {
    std::string label;
    Image image;
    int x = 0;
    int y = 0;

    int width() const { return std::max(image.width(), static_cast<int>(label.size()) * LETTER_WIDTH); }
    int height() const { return LABEL_HEIGHT + image.height(); }
};

double suitableScale(const Subject& subject, const Rect& view) {
    const int columns = subject.frames > 1 ? 3 : 1;
    return std::min(USUAL_SCALE, ((SHEET_WIDTH - GAP) / columns - GAP) / view.width);
}

void overlay(Image& image, const Rect& box, double scale) {
    const Canvas canvas = image.canvas();
    cairo_rectangle(canvas.get(), box.x * scale, box.y * scale, box.width * scale, box.height * scale);
    cairo_set_source_rgba(canvas.get(), 1, 0, 1, 0.9);
    cairo_set_line_width(canvas.get(), 1.5);
    cairo_stroke(canvas.get());
}

std::vector<Cell> drawCells(Studio& studio, const Subject& subject, const ContactOptions& options,
                            const HitBoxes& hitBoxes) {
    std::vector<Cell> cells((subject.frames - 1) / options.every + 1);
    parallelFor(cells.size(), [&](size_t index) {
        const int number = 1 + static_cast<int>(index) * options.every;
        const Drawing drawing = studio.posed({&subject, number});
        const double scale = options.scale > 0 ? options.scale : suitableScale(subject, drawing.view);
        Cell& cell = cells[index];
        cell.image = rasterise(drawing, scale);
        cell.label = number > 1
                         ? std::to_string(number)
                         : fmt::format("{} {}x{}", subject.frameName(1), drawing.view.width, drawing.view.height);
        if (const std::optional<Rect> box = hitBoxes.find(subject.name, drawing.view.width, drawing.view.height)) {
            overlay(cell.image, *box, scale);
        }
    });
    return cells;
}

/// Lays cells out in rows until the sheet is full, and returns those that it holds.
std::span<Cell> layOutSheet(std::span<Cell> cells) {
    int x = GAP;
    int y = GAP;
    int bottom = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0 && x + cells[i].width() + GAP > SHEET_WIDTH) {
            x = GAP;
            y = bottom + GAP;
            if (y + cells[i].height() > SHEET_HEIGHT) {
                return cells.first(i);
            }
        }
        cells[i].x = x;
        cells[i].y = y;
        x += cells[i].width() + GAP;
        bottom = std::max(bottom, y + cells[i].height());
    }
    return cells;
}

Image drawSheet(std::span<const Cell> cells) {
    int width = 0;
    int height = 0;
    for (const Cell& cell : cells) {
        width = std::max(width, cell.x + cell.width() + GAP);
        height = std::max(height, cell.y + cell.height() + GAP);
    }
    Image sheet(width, height, SHEET_COLOUR);
    const Canvas canvas = sheet.canvas();
    cairo_set_font_size(canvas.get(), 13);
    for (const Cell& cell : cells) {
        cairo_identity_matrix(canvas.get());
        cairo_translate(canvas.get(), cell.x, cell.y + LABEL_HEIGHT);
        cairo_set_source_rgb(canvas.get(), 0.55, 0.6, 0.65);
        cairo_rectangle(canvas.get(), 0, 0, cell.image.width(), cell.image.height());
        cairo_fill(canvas.get());
        cell.image.paintOn(canvas.get());
        cairo_set_source_rgb(canvas.get(), 1, 1, 1);
        cairo_move_to(canvas.get(), 0, -5);
        cairo_show_text(canvas.get(), cell.label.c_str());
        cairo_new_path(canvas.get());
    }
    return sheet;
}

void writeSheets(std::span<Cell> cells, const fs::path& stem, std::vector<fs::path>& written) {
    for (int number = 1; !cells.empty(); ++number) {
        const std::span<Cell> sheet = layOutSheet(cells);
        written.emplace_back(stem.string() + (number == 1 ? ".png" : fmt::format("-{}.png", number)));
        writeFile(written.back(), drawSheet(sheet).toPng());
        cells = cells.subspan(sheet.size());
    }
}

} // namespace

std::vector<fs::path> writeContactSheets(const Catalog& catalog, const ContactOptions& options,
                                         const Catalog::Warn& warn) {
    const HitBoxes hitBoxes = options.textureList.empty() ? HitBoxes() : HitBoxes(options.textureList);
    Studio studio(catalog);
    std::vector<fs::path> written;
    std::vector<Cell> stills;
    for (const auto& [name, subject] : catalog.subjects()) {
        const auto begins = [&name = name](const std::string& prefix) { return name.starts_with(prefix); };
        if (!options.prefixes.empty() && std::ranges::none_of(options.prefixes, begins)) {
            continue;
        }
        try {
            std::vector<Cell> cells = drawCells(studio, subject, options, hitBoxes);
            if (subject.kind == Subject::Kind::Picture) {
                stills.push_back(std::move(cells.front()));
            } else {
                writeSheets(cells, options.out / name, written);
            }
        } catch (const Error& error) {
            warn(error.what());
        }
    }
    writeSheets(stills, options.out / "pictures", written);
    return written;
}

} // namespace brisvale::bake
