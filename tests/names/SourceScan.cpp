/*
 * Finds asset names in C++ source by splitting it into tokens and noting where each string literal
 * stands: in which call and argument, and after which assignment. Reading also learns which
 * parameters of which functions take asset names. Only when requests are taken are the two brought
 * together, so all sources should be read first. No real parsing is done; the rules rest on names
 * and on the tokens nearby.
 */
#include "names/SourceScan.h"

#include "platform/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>

namespace brisvale::test {
namespace {

using enum Kind;
using Rule = std::pair<std::string_view, Kind>;

/// How names begin. These also find the names in tables and constants.
constexpr Rule SPELLINGS[] = {
    {"Snd_", Sound},      {"TEXT_", Text},         {"TXT_", Text},      {"Lvl", PictureStem},
    {"D_", Picture},      {"Player1_", Picture},   {"hand_", Picture},  {"Free_Ad_", PictureStem},
    {"Player_", Picture}, {"Animation_", Picture}, {"Symbol", Picture},
};

/// How the calls of the services end.
constexpr Rule SERVICES[] = {
    {"getTexture", Picture},
    {"getTextureVector", Picture},
    {"requireTexture", Picture},
    {"requireTextureVector", Picture},
    {"menu::frames", Picture},
    {"getMovie", Movie},
    {"part", LayoutPart},
    {"playSound", Sound},
    {"startMusic", Sound},
    {"startLoopSound", Sound},
    {"setClickSound", Sound},
    {"menu::text", Text},
    {"LocalizedTextGame::inst().getText", Text},
    {"gameTexts.getText", Text},
    {"uiTexts.getText", PortalText},
};

/// What parameters and fields are called.
constexpr Rule RECEIVERS[] = {
    {"texture", Picture}, {"textures", Picture}, {"textureName", Picture}, {"looks", Picture},
    {"sound", Sound},     {"textId", Text},      {"symbol", Layout},
};

template <typename Matches>
std::optional<Kind> kindBy(std::span<const Rule> rules, Matches matches) {
    // The first rule that matches decides, so the order within a table counts where two rules
    // could fit.
    const auto rule = std::ranges::find_if(rules, matches, &Rule::first);
    return rule != rules.end() ? std::optional(rule->second) : std::nullopt;
}

std::optional<Kind> kindOfReceiver(std::string_view name) {
    return kindBy(RECEIVERS, [name](std::string_view receiver) { return name == receiver; });
}

bool isWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

bool isName(std::string_view token) {
    return !token.empty() && isWordCharacter(token[0]);
}

/// The length of the comment, literal, word or single character with which the text begins.
std::size_t tokenLength(std::string_view text) {
    const auto through = [text](std::string_view end) { return std::min(text.find(end, 2), text.size()) + end.size(); };
    if (text.starts_with("//")) {
        return through("\n");
    }
    if (text.starts_with("/*")) {
        return through("*/");
    }
    if (text.starts_with("R\"")) {
        // The closing mark is built from the delimiter: a literal that opens with R"cpp( ends at
        // )cpp". Quotes and comment signs inside it are thus passed over.
        return through(")" + std::string(text.substr(2, text.find('(') - 2)) + "\"");
    }
    std::size_t length = 1;
    if (text[0] == '"' || text[0] == '\'') {
        while (length < text.size() && text[length] != text[0]) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal.
            length += text[length] == '\\' ? 2 : 1;
        }
        return length + 1;
    }
    // In a number an apostrophe separates digits. Without this, the one in 1'000 would open a
    // character literal and swallow the code after it.
    const bool number = std::isdigit(static_cast<unsigned char>(text[0])) != 0;
    while (isName(text) && length < text.size() &&
           (isWordCharacter(text[length]) || (number && text[length] == '\''))) {
        ++length;
    }
    return length;
}

/// Without comments and white space.
std::vector<std::string_view> tokensOf(std::string_view source) {
    // The tokens are views into the source and hold only as long as that text does.
    std::vector<std::string_view> tokens;
    while (!source.empty()) {
        const std::string_view token = source.substr(0, tokenLength(source));
        // Uses the token's own size, as the computed length can be greater than what is left.
        source.remove_prefix(token.size());
        if (!token.starts_with("//") && !token.starts_with("/*") && token != " " && token != "\n") {
            tokens.push_back(token);
        }
    }
    return tokens;
}

// Joins without spaces, so single character tokens form operators and qualified names again: two
// "=" give "==", and "menu", ":", ":", "frames" give "menu::frames". With fewer tokens than asked
// for, it takes what there is.
std::string joinLast(std::span<const std::string_view> tokens, std::size_t count) {
    std::string text;
    for (const std::string_view token : tokens.last(std::min(count, tokens.size()))) {
        text += token;
    }
    return text;
}

std::span<const std::string_view> withoutTemplateArgument(std::span<const std::string_view> tokens) {
    // Turns the tokens of make<Badge> into make, so the callee's name comes last. Only an argument
    // of one token is recognized; a qualified one such as a::B leaves the tokens as they are.
    const bool has = tokens.size() > 3 && tokens.back() == ">" && tokens[tokens.size() - 3] == "<";
    return has ? tokens.first(tokens.size() - 3) : tokens;
}

/// A literal that is neither empty, nor a sentence, nor only compared with something.
bool mayBeAssetName(std::string_view token, std::span<const std::string_view> before) {
    const std::string sign = joinLast(before, 2);
    // Two characters are just the quotes. A raw literal begins with R and is therefore not taken
    // for a name.
    return token.starts_with('"') && token.size() > 2 && !contains(token, " ") && sign != "==" && sign != "!=";
}

bool endsWithTextType(std::span<const std::string_view> tokens) {
    // The two tokens before a parameter's name tell its type: "std::string_view texture" gives
    // ":string_view" and "const std::string& texture" gives "string&".
    const std::string type = joinLast(tokens, 2);
    return type == ":string_view" || type == ":string" || type == "string&";
}

} // namespace

void SourceScan::read(std::string_view source, const std::string& file) {
    // Counted in tokens. "LocalizedTextGame::inst().getText" takes exactly eight, so a smaller
    // number would keep that rule from ever matching.
    constexpr std::size_t LONGEST_CALL = 8;
    const std::vector<std::string_view> tokens = tokensOf(source);
    // Where a literal would stand, for each bracket that is open.
    std::vector<Literal> places(1);
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        const std::string_view token = tokens[index];
        const auto before = std::span(tokens).first(index);
        // Growing the vector invalidates this reference, so the branches that open a bracket must
        // not use it afterwards.
        Literal& place = places.back();
        if (token == "(") {
            const auto callee = withoutTemplateArgument(before);
            // The slot is the callee's bare name with the argument's index, counted from 0.
            // Functions that share a name thus share their slots, whatever their class.
            places.push_back({.call = joinLast(callee, LONGEST_CALL), .slot = {joinLast(callee, 1), 0}});
        } else if (token == "{") {
            // A brace starts with a blank place, so literals in an initializer list do not count
            // as arguments of the call around it.
            places.emplace_back();
        } else if ((token == ")" || token == "}") && places.size() > 1) {
            // The outermost place stays even when brackets do not balance, so there is always a
            // last one to refer to.
            places.pop_back();
        } else if (token == "," || token == ";") {
            // Commas inside nested brackets count in their own place, so f(g(1, 2), "a") puts "a"
            // in slot 1 of f.
            ++place.slot.second;
            place.target.clear();
        } else if (token == "=") {
            place.target = joinLast(before, 1);
        } else if (mayBeAssetName(token, before)) {
            // Copies the place and leaves it as it was, so both literals of a conditional
            // expression get the same call, slot and target.
            Literal& literal = _literals.emplace_back(place);
            literal.text = token.substr(1, token.size() - 2);
            literal.file = file;
        } else if (const auto kind = kindOfReceiver(token);
                   kind && isName(place.slot.first) && endsWithTextType(before)) {
            // From a declaration of addBadge(Node& parent, std::string_view texture), slot 1 of
            // addBadge is known to take a Picture. A later declaration for the same slot replaces
            // the kind.
            _parameters[place.slot] = *kind;
        }
    }
}

Requests SourceScan::requests() const {
    Requests found;
    for (const Literal& literal : _literals) {
        const auto parameter = _parameters.find(literal.slot);
        const std::optional<Kind> readings[] = {
            kindBy(SERVICES,
                   [&](std::string_view call) { return literal.slot.second == 0 && literal.call.ends_with(call); }),
            parameter != _parameters.end() ? std::optional(parameter->second) : std::nullopt,
            kindOfReceiver(literal.target),
            kindBy(SPELLINGS, [&](std::string_view start) { return literal.text.starts_with(start); }),
        };
        // The readings stand in order of precedence: service, parameter, assigned field, spelling.
        // The first that gives a kind wins, and a literal with none is dropped.
        for (const std::optional<Kind>& kind : readings) {
            if (kind) {
                // A stem ends where a format placeholder begins: "Lvl3_Tree_{}" becomes
                // "Lvl3_Tree_". Without a brace, or for another kind, npos keeps the whole text.
                const std::size_t length = *kind == PictureStem ? literal.text.find('{') : std::string::npos;
                found.push_back({*kind, literal.text.substr(0, length), literal.file});
                break;
            }
        }
    }
    return found;
}

} // namespace brisvale::test
