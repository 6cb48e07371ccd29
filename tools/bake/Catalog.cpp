#include "bake/Catalog.h"

#include "bake/Error.h"
#include "bake/Xml.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace brisvale::bake {
namespace {

constexpr int MAX_FRAMES = 9999;
constexpr size_t FRAME_DIGITS = 4;

std::string required(pugi::xml_node element, const char* attribute) {
    std::string value = element.attribute(attribute).value();
    if (value.empty()) {
        throw std::invalid_argument(fmt::format("a <{}> has no {}", element.name(), attribute));
    }
    return value;
}

double positive(pugi::xml_node element, const char* attribute) {
    const double value = parseNumber(required(element, attribute));
    if (value <= 0) {
        throw std::invalid_argument(fmt::format("{} must be above 0", attribute));
    }
    return value;
}

int frameCount(pugi::xml_node element, const char* attribute) {
    const double frames = positive(element, attribute);
    if (frames > MAX_FRAMES || frames != std::floor(frames)) {
        throw std::invalid_argument(fmt::format("{} must be a whole number up to {}", attribute, MAX_FRAMES));
    }
    return static_cast<int>(frames);
}

void readJoints(pugi::xml_node owner, Subject& subject) {
    for (const pugi::xml_node joint : owner.children()) {
        if (joint.name() != std::string_view("joint")) {
            throw std::invalid_argument(fmt::format("a <{}> holds only joints", owner.name()));
        }
        const std::string id = required(joint, "id");
        try {
            subject.joints[id].read(joint, subject.loops ? subject.frames : 0);
        } catch (const std::invalid_argument& fault) {
            throw std::invalid_argument(fmt::format("joint \"{}\": {}", id, fault.what()));
        }
    }
}

void readPosing(pugi::xml_node element, Subject& subject) {
    if (subject.kind != Subject::Kind::Picture) {
        subject.frames = frameCount(element, "frames");
        subject.loops = element.attribute("loop").as_bool(subject.kind == Subject::Kind::Movie);
    }
    if (const pugi::xml_attribute view = element.attribute("view")) {
        subject.view = Rect::parse(view.value());
    }
    if (const pugi::xml_attribute bounds = element.attribute("bounds")) {
        subject.bounds = Rect::parse(bounds.value());
    }
    if (element.attribute("step")) {
        subject.step = frameCount(element, "step");
    }
    for (const std::string& name : split(element.attribute("pose").value())) {
        const pugi::xml_node pose = element.parent().find_child_by_attribute("pose", "name", name.c_str());
        if (!pose) {
            throw std::invalid_argument(fmt::format("there is no pose \"{}\"", name));
        }
        readJoints(pose, subject);
    }
    readJoints(element, subject);
}

Subject::Kind kindOf(pugi::xml_node element) {
    const std::string_view name = element.name();
    const std::string_view parent = element.parent().name();
    if (parent == "sheet" && (name == "picture" || name == "clip")) {
        return name == "clip" ? Subject::Kind::Clip : Subject::Kind::Picture;
    }
    if (parent == "library" && name == "movie") {
        return Subject::Kind::Movie;
    }
    throw std::invalid_argument(fmt::format("<{}> does not belong in a <{}>", name, parent));
}

Subject readSubject(const fs::path& file, pugi::xml_node element, const std::string& home) {
    Subject subject{.kind = kindOf(element), .source = file, .home = home};
    subject.name = required(element, subject.kind == Subject::Kind::Movie ? "id" : "name");
    try {
        subject.svg = (file.parent_path() / required(element, "svg")).lexically_normal();
        readPosing(element, subject);
    } catch (const std::invalid_argument& fault) {
        throw Error(file, "{}: {}", subject.name, fault.what());
    }
    return subject;
}

} // namespace

std::string Subject::frameName(int frame) const {
    return kind == Kind::Picture ? name : fmt::format("{}{:0{}}", name, frame, FRAME_DIGITS);
}

Catalog::Catalog(const fs::path& art, Warn warn) : _folder(art), _warn(std::move(warn)) {
    if (!fs::is_directory(art)) {
        throw Error(art, "is not a folder");
    }
    const std::set<fs::path> files(fs::recursive_directory_iterator(art), {});
    for (const fs::path& file : files) {
        if (file.string().ends_with(".sheet.xml")) {
            attempt(file, [&] { readSheet(file); });
        } else if (file.string().ends_with(".library.xml")) {
            attempt(file, [&] { readLibrary(file); });
        }
    }
    attempt(art, [this] { checkClipNames(); });
}

std::optional<Frame> Catalog::findFrame(const std::string& name) const {
    if (const auto found = _subjects.find(name);
        found != _subjects.end() && found->second.kind == Subject::Kind::Picture) {
        return Frame{&found->second};
    }
    const auto found = _subjects.find(name.substr(0, name.size() - FRAME_DIGITS));
    for (int number = 1; found != _subjects.end() && number <= found->second.frames; ++number) {
        if (found->second.frameName(number) == name) {
            return Frame{&found->second, number};
        }
    }
    return std::nullopt;
}

void Catalog::attempt(const fs::path& file, const std::function<void()>& step) const {
    try {
        try {
            step();
        } catch (const std::invalid_argument& fault) {
            throw Error(file, "{}", fault.what());
        }
    } catch (const Error& error) {
        if (!_warn) {
            throw;
        }
        _warn(error.what());
    }
}

void Catalog::readSheet(const fs::path& file) {
    const pugi::xml_document document = loadXml(file, "sheet");
    const pugi::xml_node root = document.document_element();
    const std::string atlas = required(root, "atlas");
    readSubjects(file, root, atlas);

    // The name begins the names of the pages' files, which go on with a number.
    if (!std::ranges::all_of(atlas, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; })) {
        throw Error(file, "the atlas name \"{}\" may hold only letters, digits, _ and -", atlas);
    }
    const AtlasScales scales{positive(root, "scale"), positive(root, "lowScale")};
    const AtlasScales known = _atlases.try_emplace(atlas, scales).first->second;
    if (known.standard != scales.standard || known.low != scales.low) {
        throw Error(file, "another sheet gives the atlas \"{}\" the scales {} and {}", atlas, known.standard,
                    known.low);
    }
}

void Catalog::readLibrary(const fs::path& file) {
    const pugi::xml_document document = loadXml(file, "library");
    const pugi::xml_node root = document.document_element();
    const std::string archive = required(root, "file");
    if (fs::path(archive).parent_path() != "animations" || !archive.ends_with(".zip")) {
        throw Error(file, "\"{}\" is not animations/NAME.zip", archive);
    }
    const LibrarySettings settings{positive(root, "frameRate"), positive(root, "unit"), positive(root, "scale")};
    if (!_libraries.emplace(archive, settings).second) {
        throw Error(file, "another library is also baked into {}", archive);
    }
    readSubjects(file, root, archive);
}

void Catalog::readSubjects(const fs::path& file, pugi::xml_node root, const std::string& home) {
    for (const pugi::xml_node element : root.children()) {
        if (element.name() == std::string_view("pose")) {
            continue;
        }
        attempt(file, [&] {
            const Subject subject = readSubject(file, element, home);
            if (const auto [first, added] = _subjects.emplace(subject.name, subject); !added) {
                throw Error(file, "the name \"{}\" is already taken in {}", subject.name,
                            first->second.source.string());
            }
        });
    }
}

void Catalog::checkClipNames() const {
    for (const auto& [name, clip] : _subjects) {
        if (clip.kind != Subject::Kind::Clip) {
            continue;
        }
        for (auto next = _subjects.upper_bound(name); next != _subjects.end() && next->first.starts_with(name);
             ++next) {
            if (next->second.kind != Subject::Kind::Movie) {
                throw Error(clip.source, "the clip's name \"{}\" begins the name \"{}\" in {}", name, next->first,
                            next->second.source.string());
            }
        }
    }
}

} // namespace brisvale::bake
