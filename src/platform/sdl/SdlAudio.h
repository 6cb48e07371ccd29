#pragma once

#include "platform/audio/AudioOutput.h"

#include <map>
#include <string>

namespace brisvale {

class Files;
class Scheduler;

/// The loudspeaker, through SDL_mixer. Short sounds are decoded once, in the background; one that is played before then
/// starts as soon as it is ready. Long ones are decoded as they play. A sound that turns out to be damaged while it is
/// decoded falls silent with a warning. Without a device everything runs as usual, unheard.
class SdlAudio final : public AudioOutput {
public:
    SdlAudio(Scheduler& scheduler, const Files& files);
    ~SdlAudio() override;

    std::shared_ptr<Sound> load(std::string_view id) override;
    Handle check(std::string_view id, std::function<void()> checked) override;
    /// A desktop always mixes its programs' sound.
    void setAmbient(bool /*ambient*/) override {}

    /// Starts the sounds that wait, and reports those that have ended. Every poll of the scheduler does this.
    void update();

private:
    class Channel;
    class LoadedSound;
    class Mixer;

    std::shared_ptr<Sound> loadFile(const std::string& path);

    Scheduler& _scheduler;
    const Files& _files;
    std::shared_ptr<Mixer> _mixer;
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> _sounds;
    Handles _work;
};

} // namespace brisvale
