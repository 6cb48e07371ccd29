#include "bake/Contact.h"

#include "bake/Error.h"
#include "bake/HitBoxes.h"
#include "bake/Movie.h"
#include "bake/Parallel.h"
#include "bake/Raster.h"

#include <algorithm>
#include <cmath>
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
    const int cellWidth = (SHEET_WIDTH - GAP) / columns - GAP;
    return std::min(USUAL_SCALE, cellWidth / view.width);
}

void overlay(Image& image, const Rect& box, double scale) {
    const Canvas canvas = image.canvas();
    cairo_rectangle(canvas.get(), box.x * scale, box.y * scale, box.width * scale, box.height * scale);
    cairo_set_source_rgba(canvas.get(), 1, 0, 1, 0.9);
    cairo_set_line_width(canvas.get(), 1.5);
    cairo_stroke(canvas.get());
}

/// Puts a frame together from its parts, as the game does, so that what the cutting loses is missing here too.
Image assemble(const Movie& movie, const std::vector<Image>& parts, int number, double scale) {
    Image image(static_cast<int>(std::ceil(movie.view.width * scale)),
                static_cast<int>(std::ceil(movie.view.height * scale)));
    const Canvas canvas = image.canvas();
    for (size_t index = 0; index < parts.size(); ++index) {
        const Keyframe& key = movie.layers[index].frames[number - 1];
        const Matrix m = Matrix::scaling(scale, scale) * Matrix::translation(-movie.view.x, -movie.view.y) *
                         key.matrix * Matrix::scaling(1 / scale, 1 / scale);
        if (!m.collapses()) {
            const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
            cairo_set_matrix(canvas.get(), &matrix);
            parts[index].paintOn(canvas.get(), key.alpha);
        }
    }
    return image;
}

/// Draws a subject's frames by their number.
std::function<Image(int)> framePainter(Studio& studio, const Subject& subject, double scale) {
    if (subject.kind != Subject::Kind::Movie) {
        return [&studio, &subject, scale](int number) { return rasterise(studio.posed({&subject, number}), scale); };
    }
    const auto movie = std::make_shared<const Movie>(cutMovie(studio, subject));
    std::vector<Image> parts(movie->layers.size());
    parallelFor(parts.size(), [&](size_t index) { parts[index] = rasterise(movie->layers[index].picture, scale); });
    return [movie, parts = std::move(parts), scale](int number) { return assemble(*movie, parts, number, scale); };
}

std::vector<Cell> drawCells(Studio& studio, const Subject& subject, const ContactOptions& options,
                            const HitBoxes& hitBoxes) {
    const Rect view = studio.atRest(subject).view;
    const double scale = options.scale > 0 ? options.scale : suitableScale(subject, view);
    const std::optional<Rect> hitBox = hitBoxes.find(subject.name, view.width, view.height);
    const std::function<Image(int)> paint = framePainter(studio, subject, scale);

    std::vector<Cell> cells((subject.frames - 1) / options.every + 1);
    parallelFor(cells.size(), [&](size_t index) {
        const int number = 1 + static_cast<int>(index) * options.every;
        cells[index] = {std::to_string(number), paint(number)};
        if (hitBox) {
            overlay(cells[index].image, *hitBox, scale);
        }
    });
    cells.front().label = fmt::format("{} {}x{}", subject.frameName(1), view.width, view.height);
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
