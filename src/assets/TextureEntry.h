#pragma once

#include <pugixml.hpp>

namespace brisvale {

class GameConfig;

/// How an entry of the texture list comes by its frames, which its `scale` attribute says.
enum class FrameSource { None, Symbol, AnimationLibrary, Atlas };

FrameSource frameSourceOf(pugi::xml_node entry);

/// Records what one `Texture` entry says: its metrics, its kind and its info record. A missing attribute gives 0 or an
/// empty text, and an unknown type nothing.
void recordMetrics(pugi::xml_node entry, GameConfig& config);

} // namespace brisvale
