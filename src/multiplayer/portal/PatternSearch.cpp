#include "multiplayer/portal/PatternSearch.h"

// Not std::regex, which recurses for each character and cannot be stopped.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace brisvale::multiplayer {
namespace {

constexpr std::size_t MAX_STEPS = 2'000'000;
constexpr std::uint32_t MAX_HEAP_KIB = 8 * 1024;

template <typename Type>
using Owned = std::unique_ptr<Type, void (*)(Type*)>;

struct Effort {
    std::size_t steps = 0;
    std::size_t position = 0;
};

/// The library's own limit starts afresh at each place in the text, and takes a run of any length for one step.
int countStep(pcre2_callout_block* block, void* data) {
    Effort& effort = *static_cast<Effort*>(data);
    const auto [from, to] = std::minmax(effort.position, block->current_position);
    effort.steps += 1 + to - from;
    effort.position = block->current_position;
    return effort.steps > MAX_STEPS ? PCRE2_ERROR_CALLOUT : 0;
}

std::vector<PCRE2_UCHAR> codeUnits(std::string_view text) {
    std::vector<PCRE2_UCHAR> units(text.begin(), text.end());
    // Even an empty text needs an address.
    units.push_back(0);
    return units;
}

} // namespace

bool patternOccurs(std::string_view pattern, std::string_view text) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    const Owned<pcre2_code> code(
        pcre2_compile(codeUnits(pattern).data(), pattern.size(), PCRE2_AUTO_CALLOUT, &error, &errorOffset, nullptr),
        pcre2_code_free);
    const Owned<pcre2_match_context> limits(pcre2_match_context_create(nullptr), pcre2_match_context_free);
    const Owned<pcre2_match_data> match(pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
    if (!code || !limits || !match) {
        return false;
    }
    Effort effort;
    pcre2_set_callout(limits.get(), countStep, &effort);
    pcre2_set_heap_limit(limits.get(), MAX_HEAP_KIB);
    return pcre2_match(code.get(), codeUnits(text).data(), text.size(), 0, 0, match.get(), limits.get()) >= 0;
}

} // namespace brisvale::multiplayer
