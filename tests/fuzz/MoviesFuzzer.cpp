// Zipped animation libraries. Hardly any change to an archive gets past its checksums, so only an input that begins
// like one is taken as it is. Any other is the library's description, a form feed and its atlas, and is zipped here.
#include "fuzz/Fuzzer.h"
#include "platform/core/Error.h"
#include "platform/display/atlas/MovieArchive.h"

#include <zlib.h>

#include <algorithm>

namespace brisvale::test {
namespace {

std::string littleEndian(std::size_t number, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(number >> (8 * i));
    }
    return bytes;
}

/// Uncompressed and by hand, as the zip library would take most of the fuzzer's time.
std::string zipped(const std::map<std::string, std::string_view>& files) {
    const auto zeros = [](std::size_t count) { return std::string(count, '\0'); };
    std::string entries;
    std::string directory;
    for (const auto& [name, content] : files) {
        const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size());
        const std::string size = littleEndian(content.size(), 4);
        const std::string facts =
            zeros(10) + littleEndian(checksum, 4) + size + size + littleEndian(name.size(), 2) + zeros(2);
        directory += "PK\1\2" + zeros(2) + facts + zeros(10) + littleEndian(entries.size(), 4) + name;
        entries += "PK\3\4" + facts + name + std::string(content);
    }
    const std::string count = littleEndian(files.size(), 2);
    return entries + directory + "PK\5\6" + zeros(4) + count + count + littleEndian(directory.size(), 4) +
           littleEndian(entries.size(), 4) + zeros(2);
}

std::string archiveOf(std::string_view input) {
    if (input.starts_with("PK")) {
        return std::string(input);
    }
    const std::string_view description = input.substr(0, input.find('\f'));
    const std::string_view atlas = input.substr(std::min(description.size() + 1, input.size()));
    return zipped({{"version", "2"},
                   {"library.json", description},
                   {"page0.xml", atlas},
                   {"page0.png", "decoded only when it is drawn"}});
}

void requirePlayable(const MovieData& movie) {
    require(movie.frames >= 1 && movie.frameRate > 0, "a movie has a length");
    for (const MovieData::Layer& layer : movie.layers) {
        require(layer.texture && !layer.keyframes.empty(), "a layer has a texture and a keyframe");
        require(std::ranges::is_sorted(layer.keyframes, {}, &MovieData::Keyframe::frame), "keyframes are in order");
    }
}

} // namespace

void fuzz(std::string_view input) {
    try {
        for (const auto& [id, movie] : MovieArchive::read(archiveOf(input), "fuzzed.zip").movies) {
            requirePlayable(*movie);
        }
    } catch (const Error& error) {
        require(std::string_view(error.what()).starts_with("fuzzed.zip: "), "an error names the archive");
    }
}

} // namespace brisvale::test
