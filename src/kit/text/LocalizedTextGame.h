#pragma once

#include "kit/text/Localization.h"

namespace brisvale {

/// The game's texts. Each table that loads is merged into the ones before, entry by entry.
class LocalizedTextGame final : public Localization, public Current<LocalizedTextGame> {
public:
    static constexpr std::string_view SHIPPED_TABLE = "data/translations/Brisvale_translations.xml";

    explicit LocalizedTextGame(Platform& platform) : Localization(platform) {}

    /// The lines of `report`, for the multiplayer framework's trace log where there is one.
    Signal<const std::string&> reported;
    void report(const std::string& message) override { reported.emit(message); }

private:
    void load(pugi::xml_node root, Table& table) override;
    const std::vector<std::string>& exportLanguages() const override;
};

} // namespace brisvale
