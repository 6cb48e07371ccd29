#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace brisvale {

/// An Ogg Vorbis sound in memory. SDL_mixer could decode it too, but would hold up the mixer and everyone who talks to
/// it for as long as that takes.
class OggFile final {
public:
    static constexpr int SAMPLE_RATE = 44'100;
    static constexpr int CHANNELS = 2;

    /// Reads the headers. This and `decode` throw an `Error` that names `source`.
    OggFile(std::string bytes, std::string source);
    ~OggFile();
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    /// The whole sound as 16-bit samples of the rate and channels above. Any thread may call it, once.
    std::vector<std::uint8_t> decode();

private:
    static std::size_t read(void* target, std::size_t size, std::size_t count, void* file);

    std::string _bytes;
    std::string _source;
    std::size_t _position = 0;
    std::unique_ptr<OggVorbis_File> _vorbis;
};

} // namespace brisvale
