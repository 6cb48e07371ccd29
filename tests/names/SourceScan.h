#pragma once

#include "names/Request.h"

#include <map>
#include <string_view>

namespace brisvale::test {

/// Finds the string literals of C++ sources that name an asset. A literal does so by its spelling ("Snd_Jump"), by the
/// service that it is handed to (`requireTexture`), or by the name of the parameter or field that takes it (`texture`,
/// `looks`, `textId`). So a new function needs no entry here, as long as it calls its parameter what the others do.
class SourceScan final {
public:
    void read(std::string_view source, const std::string& file);
    Requests requests() const;

private:
    /// A function's name and an argument's position.
    using Slot = std::pair<std::string, int>;

    struct Literal {
        std::string text;
        std::string file;
        /// The call that it stands in, with what qualifies it: `menu::text`.
        std::string call;
        Slot slot;
        /// What it is assigned to, if anything.
        std::string target;
    };

    std::vector<Literal> _literals;
    std::map<Slot, Kind> _parameters;
};

} // namespace brisvale::test
