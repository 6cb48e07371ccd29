#pragma once

#include "platform/audio/AudioOutput.h"

#include <string>
#include <vector>

namespace brisvale {

class Files;
class Scheduler;

/// Sound without a loudspeaker, for runs on a virtual clock. It checks that each sound exists and tells what is
/// playing; a playback ends only when it is stopped or `finish` is called.
class SilentAudio final : public AudioOutput {
public:
    /// Decodes all of a file's bytes, and throws an `Error` that names `path` where they are damaged.
    using Decoder = std::function<void(std::shared_ptr<const std::string> bytes, const std::string& path)>;

    /// Without a decoder, `check` finds only files that are missing.
    SilentAudio(Scheduler& scheduler, const Files& files, Decoder decoder = {})
        : _scheduler(scheduler), _files(files), _decoder(std::move(decoder)) {}

    std::shared_ptr<Sound> load(std::string_view id) override;
    Handle check(std::string_view id, std::function<void()> checked) override;
    void setAmbient(bool ambient) override { _ambient = ambient; }

    bool ambient() const { return _ambient; }
    /// How often the sound has been started.
    int timesPlayed(std::string_view id) const;
    /// Whether the sound's latest playback goes on, and whether it is endless besides.
    bool playing(std::string_view id) const;
    bool looping(std::string_view id) const;
    /// Lets the sound's latest playback reach its end.
    void finish(std::string_view id);

private:
    class Channel;
    class SilentSound;

    std::shared_ptr<SilentSound> find(std::string_view id) const;

    Scheduler& _scheduler;
    const Files& _files;
    Decoder _decoder;
    std::vector<std::shared_ptr<SilentSound>> _sounds;
    bool _ambient = false;
};

} // namespace brisvale
