#include "bake/Cache.h"

#include <glib.h>

#include <chrono>
#include <memory>

namespace brisvale::bake {
namespace {

constexpr const char* EXTENSION = ".baked";
constexpr std::chrono::weeks LIFETIME(1);

} // namespace

std::string digest(std::string_view bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return text.get();
}

std::string Cache::fetch(std::string_view inputs, const std::function<std::string()>& make) {
    const fs::path file = _folder / (digest(_version + digest(inputs)) + EXTENSION);
    // Marking the entry as used also tells whether it is there.
    std::error_code missing;
    fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
    if (!missing) {
        // An entry ends in its own digest: one that a power cut left incomplete is made again.
        const std::string entry = readFile(file);
        std::string result = entry.substr(0, entry.rfind('\n'));
        if (entry.ends_with(digest(result))) {
            return result;
        }
    }
    ++_misses;
    std::string result = make();
    writeFile(file, result + '\n' + digest(result));
    return result;
}

void Cache::prune() const {
    const fs::file_time_type oldest = fs::file_time_type::clock::now() - LIFETIME;
    // Another bake may be pruning too, so files may be gone at any moment.
    std::error_code gone;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder, gone)) {
        if (entry.path().extension() == EXTENSION && entry.last_write_time(gone) < oldest) {
            fs::remove(entry, gone);
        }
    }
}

} // namespace brisvale::bake
