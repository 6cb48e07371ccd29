/*
 * Answers for the desktop through SDL: its platform and language, the screen saver, the clipboard
 * and links. The language is settled once, at construction. Clipboard and link failures are logged
 * and not thrown, so the caller goes on.
 */
#include "platform/sdl/SdlDevice.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/sdl/Sdl.h"

#include <algorithm>
#include <array>

namespace brisvale {

namespace {

constexpr std::array<std::string_view, 5> OPENABLE{"http://", "https://", "mailto:", "market://", "itms-apps://"};

std::string systemLanguage() {
    // SDL returns one block for the whole list, so a single `SDL_free` releases it. The first
    // entry, the most preferred, is the one used: "en" with "US" gives "en-US", and without a
    // country "en".
    const SdlPtr<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales());
    // "C" and "POSIX" are locales without a language.
    if (!locale || locale->language == nullptr || SDL_islower(*locale->language) == 0) {
        return DeviceFacts().language;
    }
    return locale->country != nullptr ? fmt::format("{}-{}", locale->language, locale->country) : locale->language;
}

} // namespace

SdlDevice::SdlDevice(int screenWidth, int screenHeight, const std::string& language)
    : Device({SDL_GetPlatform(), language.empty() ? systemLanguage() : language, screenWidth, screenHeight}) {}

void SdlDevice::setKeepAwake(bool awake) {
    (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void SdlDevice::setClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log::warning("the clipboard could not be set: {}", SDL_GetError());
    }
}

void SdlDevice::openUrl(const std::string& url) {
    const std::string lowerCase = toLower(url);
    if (std::ranges::none_of(OPENABLE, [&](std::string_view scheme) { return lowerCase.starts_with(scheme); })) {
        log::warning("a link was not opened: it is no web address");
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        log::warning("a link could not be opened: {}", SDL_GetError());
    }
}

} // namespace brisvale
