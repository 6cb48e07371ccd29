#pragma once

#include "kit/text/Localization.h"

namespace brisvale {

/// The texts of the portal's GUI. Each table that loads replaces the one before. Texts are kept as they stand in the
/// file and, once any table has announced Base64, decoded as they are used.
class LocalizedTextUI final : public Localization, public Current<LocalizedTextUI> {
public:
    explicit LocalizedTextUI(Platform& platform) : Localization(platform) {}

    bool encoded() const { return _encoded; }
    void report(const std::string& message) override;

private:
    void load(pugi::xml_node root, Table& table) override;
    std::string forCode(const std::string& stored) const override;
    std::string forClip(const std::string& stored) const override;

    bool _encoded = false;
};

} // namespace brisvale
