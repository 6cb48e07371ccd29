#pragma once

#include <string>
#include <vector>

namespace brisvale::test {

enum class Kind {
    /// A texture or a clip of the atlas lists, or a vector symbol.
    Picture,
    /// The same, or one of the launch screen's page, which only layouts can reach.
    LayoutPicture,
    /// The beginning of pictures' names, to which the code adds numbers.
    PictureStem,
    /// An entry of the texture list.
    ListEntry,
    Movie,
    Layout,
    /// Something with that name in any of the layouts.
    LayoutPart,
    Sound,
    Text,
    PortalText
};

/// A name that a source or a data file asks for.
struct Request {
    Kind kind = Kind::Picture;
    std::string name;
    std::string file;
};

using Requests = std::vector<Request>;

} // namespace brisvale::test
