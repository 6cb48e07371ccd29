/*
 * Shows the sound manager's state on a toggle and carries each click back to sound, music and
 * storage. Once its parent screen is ready, it also moves into that screen's corner.
 */
#include "screens/buttons/BtnSound.h"

#include "kit/buttons/BtnSoundScene.h"
#include "kit/sound/SoundManager.h"
#include "platform/storage/Storage.h"
#include "screens/BasicScreen.h"

namespace brisvale {

BtnSound::BtnSound(std::string_view symbol) : BtnOnOff(symbol) {
    setOnState(SoundManager::inst().soundOn());
}

void BtnSound::onAddedToStage() {
    BtnOnOff::onAddedToStage();
    // Read again here, since the setting may have changed between construction and entering the
    // stage.
    setOnState(SoundManager::inst().soundOn());
    auto* screen = dynamic_cast<BasicScreen*>(parent());
    if (screen == nullptr) {
        return;
    }
    // READY may have been raised before this button arrived, so it both listens and checks
    // ready().
    _screenReady = screen->on(BasicScreen::READY, [this, screen] { moveToCorner(*screen); });
    if (screen->ready()) {
        moveToCorner(*screen);
    }
}

void BtnSound::moveToCorner(const BasicScreen& screen) {
    setPosition(screen.visibleRect().right() - width(), screen.visibleRect().y);
}

void BtnSound::eventMouseUp(PointerEvent& event) {
    event.stopPropagation();
    BtnOnOff::eventMouseUp(event);
}

void BtnSound::onClick() {
    // onState() is read after the base handler, so all three calls below take the state that
    // handler leaves.
    BtnOnOff::onClick();
    SoundManager::inst().setSoundOn(onState());
    SoundManager::inst().setMusicOn(onState());
    Platform::inst().storage.store(BtnSoundScene::STORE).save(BtnSoundScene::STORE_KEY, onState());
}

} // namespace brisvale
