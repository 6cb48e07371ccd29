#pragma once

#include "bake/Files.h"
#include "bake/Joint.h"

#include <functional>

namespace brisvale::bake {

/// A picture, a clip or a movie: a drawing, and how it is posed on each frame.
struct Subject {
    enum class Kind { Picture, Clip, Movie };

    Kind kind = Kind::Picture;
    std::string name;
    /// The sheet or library that lists it.
    fs::path source;
    fs::path svg;
    /// The name of its atlas, or the file of its library.
    std::string home;
    std::optional<Rect> view;
    /// The texture's corner and size, where they are not the view's.
    std::optional<Rect> bounds;
    int frames = 1;
    /// For how many frames each pose is held.
    int step = 1;
    bool loops = false;
    std::map<std::string, Joint> joints;

    std::string frameName(int frame) const;
};

/// One frame of a subject, counted from 1.
struct Frame {
    const Subject* subject = nullptr;
    int number = 1;
};

/// Pixels per stage unit in the two atlas sets.
struct AtlasScales {
    double standard = 0;
    double low = 0;
};

struct LibrarySettings {
    double frameRate = 0;
    /// The library's units per stage unit.
    double unit = 0;
    /// Pixels per stage unit.
    double scale = 0;
};

/// All that the sheets and libraries of an art folder list. It opens no drawing.
class Catalog final {
public:
    using Warn = std::function<void(const std::string&)>;

    /// Without `warn` the first fault is thrown. With it, faults are reported and what is sound is kept.
    explicit Catalog(const fs::path& art, Warn warn = {});

    const fs::path& folder() const { return _folder; }
    const std::map<std::string, Subject>& subjects() const { return _subjects; }
    const std::map<std::string, AtlasScales>& atlases() const { return _atlases; }
    const std::map<std::string, LibrarySettings>& libraries() const { return _libraries; }

    /// The picture or frame that is baked under a name.
    std::optional<Frame> findFrame(const std::string& name) const;

private:
    void attempt(const fs::path& file, const std::function<void()>& step) const;
    void readSheet(const fs::path& file);
    void readLibrary(const fs::path& file);
    void readSubjects(const fs::path& file, pugi::xml_node root, const std::string& home);
    void checkClipNames() const;

    fs::path _folder;
    Warn _warn;
    std::map<std::string, Subject> _subjects;
    std::map<std::string, AtlasScales> _atlases;
    std::map<std::string, LibrarySettings> _libraries;
};

} // namespace brisvale::bake
