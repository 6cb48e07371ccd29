#include "platform/sdl/OggFile.h"

#include "platform/core/Error.h"
#include "platform/sdl/Sdl.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>

namespace brisvale {

OggFile::OggFile(std::string bytes, std::string source)
    : _bytes(std::move(bytes)), _source(std::move(source)), _vorbis(std::make_unique<OggVorbis_File>()) {
    if (ov_open_callbacks(this, _vorbis.get(), nullptr, 0, {.read_func = read}) != 0) {
        throw Error("{}: not an Ogg Vorbis sound", _source);
    }
}

OggFile::~OggFile() {
    ov_clear(_vorbis.get());
}

std::size_t OggFile::read(void* target, std::size_t size, std::size_t count, void* file) {
    OggFile& self = *static_cast<OggFile*>(file);
    const std::size_t copied = self._bytes.copy(static_cast<char*>(target), size * count, self._position);
    self._position += copied;
    return copied / size;
}

std::vector<std::uint8_t> OggFile::decode() {
    const vorbis_info& format = *ov_info(_vorbis.get(), -1);
    const SdlPtr<SDL_AudioStream, SDL_FreeAudioStream> converter(
        SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(format.channels), static_cast<int>(format.rate),
                           AUDIO_S16SYS, CHANNELS, SAMPLE_RATE));
    if (!converter) {
        throw Error("{}: {}", _source, SDL_GetError());
    }
    std::array<char, 8192> block{};
    while (const long length = ov_read(_vorbis.get(), block.data(), block.size(), 0, 2, 1, nullptr)) {
        if (length < 0 || SDL_AudioStreamPut(converter.get(), block.data(), static_cast<int>(length)) != 0) {
            throw Error("{}: the sound is damaged", _source);
        }
    }
    SDL_AudioStreamFlush(converter.get());
    const int length = SDL_AudioStreamAvailable(converter.get());
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(length));
    SDL_AudioStreamGet(converter.get(), samples.data(), length);
    return samples;
}

} // namespace brisvale
