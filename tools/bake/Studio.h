#pragma once

#include "bake/Catalog.h"

#include <mutex>

namespace brisvale::bake {

/// A self-contained SVG whose size is that of its view.
struct Drawing {
    pugi::xml_document document;
    Rect view;
    /// The file to blame if it cannot be drawn.
    fs::path file;

    pugi::xml_node root() const { return document.document_element(); }
    void setView(const Rect& rect);
    Drawing copy() const;
};

/// Turns subjects into self-contained drawings: it fills in what they include, and poses their joints. Files are read
/// when first needed, and once. Several threads may use it at a time.
class Studio final {
public:
    /// Which of a subject's joints moves which element.
    using Rig = std::map<pugi::xml_node, const Joint*>;

    explicit Studio(const Catalog& catalog) : _catalog(catalog) {}

    /// The subject as it is drawn, with no joint moved.
    Drawing atRest(const Subject& subject);
    Drawing posed(Frame frame);
    /// Finds a subject's joints in its drawing. An unknown joint is an error.
    static Rig rig(const Subject& subject, const Drawing& drawing);

private:
    const pugi::xml_document& original(const fs::path& file);
    const pugi::xml_document& expanded(const fs::path& file);
    void expand(pugi::xml_node root, const fs::path& file, int depth, int& grafts);
    void include(pugi::xml_node group, const fs::path& host, int depth, int& grafts);
    void placeFrame(pugi::xml_node group, const fs::path& host, int& grafts);

    const Catalog& _catalog;
    std::recursive_mutex _mutex;
    std::map<fs::path, pugi::xml_document> _originals;
    std::map<fs::path, pugi::xml_document> _expanded;
    std::vector<fs::path> _expanding;
};

} // namespace brisvale::bake
