/*
 * Turns one entry of the texture list into settings in the shared GameConfig. frameSourceOf()
 * sorts the entry by its scale, and recordMetrics() goes on only if a frame source was found. An
 * EntryReader then picks a member function by the entry's type. These functions write loose keys
 * made of the entry's name and a suffix, info records filed under the name, or both, and some
 * raise counters. Many lengths are multiplied by SCALEFACTOR as they are read, so that factor must
 * be set before the first entry.
 */
#include "assets/TextureEntry.h"

#include "assets/GameConfig.h"
#include "platform/core/Numbers.h"
#include "platform/core/Xml.h"

namespace brisvale {
namespace {

constexpr int COIN_WIDTH = 114;
/// The generator lays its pits by this width, whatever the list says of the picture behind them.
constexpr int HOLE_PIECE_WIDTH = 1074;

/// Reads one entry into the configuration, with a function for each type.
class EntryReader final {
public:
    EntryReader(pugi::xml_node entry, GameConfig& config) : _entry(entry), _config(config), _name(text("name")) {}

    void read() {
        // Built on the first call and shared by all readers. The keys view string literals, so
        // they stay valid for the life of the program.
        static const std::map<std::string_view, void (EntryReader::*)()> readers{
            {"Hole", &EntryReader::hole},
            {"Ad", &EntryReader::ad},
            {"Background", &EntryReader::background},
            {"Trampolin", &EntryReader::trampolin},
            {"Canon", &EntryReader::canon},
            {"Glider", &EntryReader::glider},
            {"Block", &EntryReader::block},
            {"Stumble", &EntryReader::stumble},
            {"Platform", &EntryReader::platform},
            {"Enemy", &EntryReader::enemy},
            {"EnemyFlying", &EntryReader::flyingEnemy},
            {"Destroy", &EntryReader::destruction},
            {"Floor", &EntryReader::floor},
            {"Coin", &EntryReader::coin},
            {"Boost", &EntryReader::boost},
            {"PlayerAnimation", &EntryReader::playerAnimation},
        };
        // The match is exact and heeds case. The temporary text lives until find() has returned,
        // which is long enough, as the iterator refers to the table and not to the text.
        if (const auto reader = readers.find(text("type")); reader != readers.end()) {
            (this->*reader->second)();
        }
    }

private:
    std::string text(const char* attribute) const { return _entry.attribute(attribute).value(); }
    int number(const char* attribute) const { return intAttribute(_entry, attribute); }
    // Converts to a whole number only after scaling. setScaledKey() passes its product on without
    // that conversion, so 5 at a factor of 0.5 reaches the configuration as 2.5 there.
    int scaled(const char* attribute) const { return toInt(number(attribute) * _config.SCALEFACTOR); }
    // Only the number 1 means yes, so a missing attribute, read as 0, means no.
    bool animated() const { return number("animated") == 1; }

    void setKind(ElementKind kind) { _config.TYPEDICTIONARY.set(_name, kind); }
    void setKey(const char* suffix, const char* attribute) { _config.set(_name + suffix, number(attribute)); }
    void setScaledKey(const char* suffix, const char* attribute) {
        _config.set(_name + suffix, number(attribute) * _config.SCALEFACTOR);
    }

    // Leaves out the right side. A type that needs it, such as canon, sets "_HIT_RIGHT" itself.
    void setHitInsets() {
        setScaledKey("_HIT_LEFT", "hitLeft");
        setScaledKey("_HIT_TOP", "hitTop");
        setScaledKey("_HIT_BOTTOM", "hitBottom");
    }

    // The values are matched to the fields of EnemyInfo by position, so a change of order there
    // must be repeated here. The speed factor is no length and stays unscaled.
    EnemyInfo enemyInfo() const {
        return {text("destruction"), text("snd"),         scaled("destYOff"),   scaled("hitLeft"),
                scaled("hitTop"),    scaled("hitBottom"), number("speedFactor")};
    }

    void hole() {
        setScaledKey("_YOFFSET", "yOff");
        setScaledKey("_HIT_LEFT", "hitLeft");
        setScaledKey("_HIT_TOP", "hitTop");
        setScaledKey("_HIT_RIGHT", "hitRight");
    }

    void ad() {
        _config.ADS.set(_name, {text("content"), scaled("containerX"), scaled("containerY"), scaled("containerWidth"),
                                scaled("containerHeight"), number("frontContainer")});
    }

    void background() {
        // Level and layer are joined as text, so an entry for level 1 and layer 2 raises
        // "BGCOUNT_1_2". The two offsets below are stored unscaled.
        _config.increment(fmt::format("BGCOUNT_{}_{}", text("level"), text("layer")));
        setKey("_YOFFSET", "y");
        setKey("_XOFFSET", "x");
    }

    void trampolin() {
        setKind(ElementKind::TRAMPOLIN);
        setHitInsets();
        setScaledKey("_YOFFSET", "yOff");
        setScaledKey("_WIDTH", "width");
    }

    void canon() {
        setKind(ElementKind::CANON);
        setHitInsets();
        setScaledKey("_HIT_RIGHT", "hitRight");
        setScaledKey("_YOFFSET", "yOff");
        setScaledKey("_WIDTH", "width");
    }

    void glider() {
        setKind(ElementKind::GLIDER);
        setHitInsets();
        setScaledKey("_YOFFSET", "yOff");
        setScaledKey("_XOFFSET", "xOff");
        // This key lacks the entry's name, so all gliders share one width, and each glider entry
        // sets it again.
        _config.set("GLIDER_WIDTH", number("width") * _config.SCALEFACTOR);
    }

    void block() {
        setKind(ElementKind::BLOCK);
        ++_config.BLOCK_COUNT;
        // The yOff value goes unscaled both into the record and into the "_YOFFSET" key below,
        // while destYOff is scaled.
        _config.BLOCKS.set(_name, {text("destruction"), scaled("destYOff"), number("yOff"), animated()});
        setKey("_YOFFSET", "yOff");
        setHitInsets();
    }

    void stumble() {
        setKind(ElementKind::STOLPER);
        ++_config.STUMBLE_COUNT;
        _config.STUMBLES.set(_name, {text("destruction"), scaled("destYOff"), animated()});
        setKey("_YOFFSET", "yOff");
        setHitInsets();
    }

    void platform() {
        setKind(ElementKind::PLATFORM);
        // Counts platforms separately for each size: an entry of size 3 raises "PLATFORM3_COUNT".
        _config.increment(fmt::format("PLATFORM{}_COUNT", number("size")));
        // Read with numberAttribute() and not through scaled(), so that the conversion to a whole
        // number comes only after the multiplication.
        _config.PLATTFORMS.set(_name, {toInt(numberAttribute(_entry, "width") * _config.SCALEFACTOR)});
    }

    void enemy() {
        setKind(ElementKind::ENEMY);
        ++_config.ENEMY_COUNT;
        _config.ENEMYS.set(_name, enemyInfo());
    }

    void flyingEnemy() {
        setKind(ElementKind::FLYING_ENEMY);
        ++_config.ENEMY_FLYING_COUNT;
        _config.ENEMYSFLYING.set(_name, enemyInfo());
    }

    // Positional, with the vertical offset first, whereas playerAnimation() gives the horizontal
    // one first.
    void destruction() { _config.DESTRUCTIONS.set(_name, {scaled("yOff"), scaled("xOff")}); }

    void floor() {
        setKind(ElementKind::FLOOR);
        _config.FLOORS.set(_name, {scaled("width"), number("xOffset"), number("yOffset")});
    }

    void coin() {
        setKind(ElementKind::COIN);
        // Filed under the name with a suffix, unlike the other records, which use the bare name.
        _config.COINS.set(_name + "_WIDTH", COIN_WIDTH * _config.SCALEFACTOR);
    }

    void boost() {
        setKind(ElementKind::BOOST);
        // One animated boost is enough to turn this on, and a later entry that is not animated
        // leaves it on.
        _config.BOOST_ANIMATED = _config.BOOST_ANIMATED || animated();
    }

    void playerAnimation() {
        _config.PLAYER_ANIMATION.set(_name, {scaled("xOff"), scaled("yOff")});
        // The player's hitbox comes from this one animation; the others give only their offsets.
        if (_name == "Player1_Walk") {
            _config.PLAYER_HITBOX_X = scaled("xHit");
            _config.PLAYER_HITBOX_Y = scaled("yHit");
            _config.PLAYER_HITBOX_WIDTH = scaled("widthHit");
            _config.PLAYER_HITBOX_HEIGHT = scaled("heightHit");
        }
    }

    // Must stay declared before _name, whose initialiser calls text() and so reads _entry. Members
    // are initialised in the order of declaration.
    pugi::xml_node _entry;
    GameConfig& _config;
    std::string _name;
};

} // namespace

FrameSource frameSourceOf(pugi::xml_node entry) {
    // Here the attribute selects a source by exact value. A missing one reads as 0 and gives None,
    // as does 1.5.
    const double scale = numberAttribute(entry, "scale");
    if (scale == 1) {
        return FrameSource::Symbol;
    }
    if (scale == 2) {
        return FrameSource::AnimationLibrary;
    }
    return scale == 3 ? FrameSource::Atlas : FrameSource::None;
}

void recordMetrics(pugi::xml_node entry, GameConfig& config) {
    if (frameSourceOf(entry) != FrameSource::None) {
        // Written for each accepted entry, whatever its type, and before the reader runs. A
        // SCALEFACTOR of 0.5 gives a width of 537.
        config.FLOORS.set("Lvl1_Floor1_3_hole", {toInt(HOLE_PIECE_WIDTH * config.SCALEFACTOR)});
        EntryReader(entry, config).read();
    }
}

} // namespace brisvale
