/*
 * Runs a toggle that switches sound and music together and remembers the choice. At construction
 * the state flows from the store to the SoundManager and then to the toggle; a click sends it the
 * other way.
 */
#include "kit/buttons/BtnSoundScene.h"

#include "kit/sound/SoundManager.h"
#include "kit/text/LocalizedTextGame.h"
#include "platform/storage/Storage.h"

namespace brisvale {
namespace {

Store& savedChoice() {
    return Platform::inst().storage.store(BtnSoundScene::STORE);
}

void switchSoundAndMusic(bool on) {
    SoundManager::inst().setSoundOn(on);
    SoundManager::inst().setMusicOn(on);
}

} // namespace

BtnSoundScene::BtnSoundScene(TextureVector textures, std::shared_ptr<TextField> label)
    : ToggleButton(std::move(textures), std::move(label)) {
    // With nothing saved, the manager's current settings stand.
    if (!savedChoice().empty()) {
        switchSoundAndMusic(savedChoice().get(STORE_KEY).asBool());
    }
    setOn(SoundManager::inst().soundOn());
}

void BtnSoundScene::setState() {
    ToggleButton::setState();
    if (textField()) {
        textField()->setText(LocalizedTextGame::inst().getText(isOn() ? "TEXT_SOUND_ON" : "TEXT_SOUND_OFF"));
    }
}

void BtnSoundScene::click() {
    ToggleButton::click();
    // Follows the base class's click(), so that the manager and the store both receive the state
    // it leaves.
    switchSoundAndMusic(isOn());
    savedChoice().save(STORE_KEY, isOn());
}

} // namespace brisvale
