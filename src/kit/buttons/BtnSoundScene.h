#pragma once

#include "kit/buttons/ToggleButton.h"

namespace brisvale {

/// The settings panel's switch for sound and music together. It remembers the choice in a store of its own, and applies
/// that whenever it is built.
class BtnSoundScene final : public ToggleButton {
public:
    static constexpr std::string_view STORE = "Sound";
    static constexpr std::string_view STORE_KEY = "sound";

    explicit BtnSoundScene(TextureVector textures, std::shared_ptr<TextField> label = nullptr);

private:
    void setState() override;
    void click() override;
};

} // namespace brisvale
