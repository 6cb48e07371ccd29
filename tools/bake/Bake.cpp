#include "bake/Bake.h"

#include "bake/AtlasSet.h"
#include "bake/Error.h"
#include "bake/Font.h"
#include "bake/Library.h"
#include "bake/Page.h"
#include "bake/Parallel.h"
#include "bake/Raster.h"

namespace brisvale::bake {
namespace {

constexpr std::string_view BOOT_ATLAS = "boot";
constexpr double ICON_SIZE = 256;

struct Atlas {
    std::string name;
    double scale = 0;
    std::vector<Sprite> sprites;
    std::vector<Page> pages;
};

std::vector<Atlas> drawAtlases(const Catalog& catalog, const AtlasSet& set, Studio& studio, Cache& cache) {
    struct Job {
        Frame frame;
        Atlas* atlas;
        size_t slot;
    };
    std::vector<Atlas> atlases;
    for (const auto& [name, scales] : catalog.atlases()) {
        atlases.push_back({name, scales.*set.scale});
    }
    std::vector<Job> jobs;
    for (Atlas& atlas : atlases) {
        for (const auto& [name, subject] : catalog.subjects()) {
            for (int number = 1; subject.home == atlas.name && number <= subject.frames; ++number) {
                jobs.push_back({{&subject, number}, &atlas, atlas.sprites.size()});
                atlas.sprites.emplace_back();
            }
        }
    }
    parallelFor(jobs.size(), [&](size_t index) {
        const auto& [frame, atlas, slot] = jobs[index];
        const Drawing drawing = studio.posed(frame);
        Sprite& sprite = atlas->sprites[slot];
        sprite = makeSprite(frame.subject->frameName(frame.number), drawing, atlas->scale, cache);
        sprite.reframe(drawing.view, frame.subject->bounds.value_or(drawing.view));
    });
    parallelFor(atlases.size(), [&](size_t index) {
        atlases[index].pages = makePages(atlases[index].sprites, set.maxPageSide, cache);
    });
    return atlases;
}

FileSet bakeSet(const Catalog& catalog, const AtlasSet& set, Studio& studio, Cache& cache) {
    FileSet files;
    std::string list = "<data>\n";
    for (const Atlas& atlas : drawAtlases(catalog, set, studio, cache)) {
        const bool boot = atlas.name == BOOT_ATLAS;
        if (boot && atlas.pages.size() > 1) {
            throw Error(catalog.folder(), "the boot atlas does not fit on one page of the {} set", set.name);
        }
        for (size_t index = 0; index < atlas.pages.size(); ++index) {
            const std::string stem =
                boot ? fmt::format("boot/{}", set.name) : fmt::format("atlases/{}/{}{}", set.name, atlas.name, index);
            if (!files.emplace(stem + ".png", atlas.pages[index].png).second) {
                throw Error(catalog.folder(), "two atlases have a page called {}", stem);
            }
            files[stem + ".xml"] = atlas.pages[index].description(atlas.scale);
            if (!boot) {
                list +=
                    fmt::format("  <TextureAtlas urlTexture=\"{0}.png\" urlXml=\"{0}.xml\" scaleFactor=\"{1:g}\"/>\n",
                                stem, atlas.scale);
            }
        }
    }
    files[set.listFile] = list + "</data>\n";
    return files;
}

size_t memoryOf(const FileSet& files) {
    size_t bytes = 0;
    for (const auto& [name, content] : files) {
        bytes += name.ends_with(".png") ? pngMemory(content) : 0;
    }
    return bytes;
}

} // namespace

size_t bake(const BakeFolders& folders, Cache& cache) {
    const Catalog catalog(folders.art);
    Studio studio(catalog);
    FileSet files;
    for (const AtlasSet& set : ATLAS_SETS) {
        files.merge(bakeSet(catalog, set, studio, cache));
    }

    size_t sharedMemory = 0;
    for (const auto& [file, settings] : catalog.libraries()) {
        const FileSet library = bakeLibrary(catalog, file, studio, cache);
        sharedMemory += memoryOf(library);
        files[file] = zipped(library);
    }
    if (const fs::path declaration = folders.art / "font.xml"; fs::exists(declaration)) {
        FileSet font = bakeFont(declaration, folders.fonts, cache);
        sharedMemory += memoryOf(font);
        files.merge(font);
    }
    if (const fs::path svg = folders.art / "icon.svg"; fs::exists(svg)) {
        const Drawing icon = studio.atRest({.svg = svg});
        files["boot/icon.png"] = rasterise(icon, ICON_SIZE / std::max(icon.view.width, icon.view.height)).toPng();
    }

    install(files, folders.data);
    cache.prune();
    return sharedMemory;
}

} // namespace brisvale::bake
