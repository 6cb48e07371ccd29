#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace brisvale {

/// Reads an Ogg Vorbis sound in memory, as 16-bit samples of the rate and channels below. SDL_mixer could decode it
/// too, but would hold up the mixer and everyone who talks to it for as long as that takes. Any thread may use it, one
/// at a time.
class OggFile final {
public:
    static constexpr int SAMPLE_RATE = 44'100;
    static constexpr int CHANNELS = 2;

    /// Decodes all of a sound and drops the samples, to find a damaged one before it is played.
    static void check(std::shared_ptr<const std::string> bytes, const std::string& source);

    /// Reads the headers. This and all else throw an `Error` that names `source`.
    OggFile(std::shared_ptr<const std::string> bytes, std::string source);
    ~OggFile();
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    double seconds() const;
    /// Goes to that time, or to the end if that comes first.
    void seek(double ms);
    /// Fills `samples`, unless the sound ends first, and tells how many bytes that were.
    std::size_t read(std::span<std::uint8_t> samples);
    /// All that is left.
    std::vector<std::uint8_t> readAll();

private:
    struct Decoder;

    std::shared_ptr<const std::string> _bytes;
    std::string _source;
    std::unique_ptr<Decoder> _decoder;
};

} // namespace brisvale
