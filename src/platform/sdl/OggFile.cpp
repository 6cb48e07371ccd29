/*
 * Decodes Ogg Vorbis with vorbisfile and converts it with an SDL audio stream to one fixed rate
 * and channel count. read() feeds decoded blocks to the converter until it holds enough, then
 * takes the samples out. What is left over stays in the converter for the next read(), so seek()
 * has to clear it.
 */
#include "platform/sdl/OggFile.h"

#include "platform/core/Error.h"
#include "platform/sdl/Sdl.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>

namespace brisvale {

namespace {

constexpr std::size_t BLOCK_BYTES = 4096;

// There is no close function, so ov_clear leaves the stream open and Decoder's `stream` closes it.
constexpr ov_callbacks FROM_STREAM{
    .read_func = [](void* target, std::size_t size, std::size_t count,
                    void* stream) { return SDL_RWread(static_cast<SDL_RWops*>(stream), target, size, count); },
    .seek_func = [](void* stream, ogg_int64_t offset,
                    int whence) { return SDL_RWseek(static_cast<SDL_RWops*>(stream), offset, whence) < 0 ? -1 : 0; },
    .tell_func = [](void* stream) -> long { return SDL_RWtell(static_cast<SDL_RWops*>(stream)); }};

} // namespace

struct OggFile::Decoder {
    // Runs before the members are destroyed, while the stream that `vorbis` reads from is still
    // open.
    ~Decoder() { ov_clear(&vorbis); }

    SdlPtr<SDL_RWops, SDL_RWclose> stream;
    OggVorbis_File vorbis{};
    SdlPtr<SDL_AudioStream, SDL_FreeAudioStream> converter;
    bool atEnd = false;
};

void OggFile::check(std::shared_ptr<const std::string> bytes, const std::string& source) {
    OggFile file(std::move(bytes), source);
    std::array<std::uint8_t, BLOCK_BYTES> block{};
    // A damaged block makes read() throw, so getting to the end means that all of it could be
    // decoded.
    while (file.read(block) > 0) {
    }
}

OggFile::OggFile(std::shared_ptr<const std::string> bytes, std::string source)
    : _bytes(std::move(bytes)), _source(std::move(source)), _decoder(std::make_unique<Decoder>()) {
    _decoder->stream.reset(streamOver(*_bytes));
    if (!_decoder->stream ||
        ov_open_callbacks(_decoder->stream.get(), &_decoder->vorbis, nullptr, 0, FROM_STREAM) != 0) {
        throw Error("{}: not an Ogg Vorbis sound", _source);
    }
    const vorbis_info& format = *ov_info(&_decoder->vorbis, -1);
    // The input format must match what read() asks of ov_read: signed 16-bit samples, low byte
    // first.
    _decoder->converter.reset(SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(format.channels),
                                                 static_cast<int>(format.rate), AUDIO_S16SYS, CHANNELS, SAMPLE_RATE));
    if (!_decoder->converter) {
        throw Error("{}: {}", _source, SDL_GetError());
    }
}

OggFile::~OggFile() = default;

double OggFile::seconds() const {
    return ov_time_total(&_decoder->vorbis, -1);
}

void OggFile::seek(double ms) {
    SDL_AudioStreamClear(_decoder->converter.get());
    const double time = ms > 0 ? ms / 1000 : 0;
    // A time at or past the end skips the library's seek, and read() then returns 0. A later seek
    // to an earlier time makes the sound readable again.
    _decoder->atEnd = time >= seconds();
    if (!_decoder->atEnd && ov_time_seek(&_decoder->vorbis, time) != 0) {
        throw Error("{}: the sound is damaged", _source);
    }
}

std::size_t OggFile::read(std::span<std::uint8_t> samples) {
    SDL_AudioStream* converter = _decoder->converter.get();
    const int wanted = static_cast<int>(samples.size());
    std::array<char, BLOCK_BYTES> block{};
    // Decoded and converted sizes differ: 1,000 bytes of mono at 22,050 Hz become about 4,000,
    // with twice the rate and twice the channels.
    while (!_decoder->atEnd && SDL_AudioStreamAvailable(converter) < wanted) {
        const long length = ov_read(&_decoder->vorbis, block.data(), block.size(), 0, 2, 1, nullptr);
        _decoder->atEnd = length == 0;
        if (_decoder->atEnd) {
            // The converter holds back some samples while it waits for more input; without the
            // flush, the end of the sound would be lost.
            SDL_AudioStreamFlush(converter);
        } else if (length < 0 || SDL_AudioStreamPut(converter, block.data(), static_cast<int>(length)) != 0) {
            throw Error("{}: the sound is damaged", _source);
        }
    }
    return static_cast<std::size_t>(std::max(SDL_AudioStreamGet(converter, samples.data(), wanted), 0));
}

std::vector<std::uint8_t> OggFile::readAll() {
    std::vector<std::uint8_t> samples;
    std::array<std::uint8_t, BLOCK_BYTES> block{};
    while (const std::size_t length = read(block)) {
        samples.insert(samples.end(), block.data(), block.data() + length);
    }
    samples.shrink_to_fit();
    return samples;
}

} // namespace brisvale
