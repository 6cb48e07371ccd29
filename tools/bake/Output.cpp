/*
 * Delivers a set of baked files, either into a data folder or as the bytes of a zip archive.
 * install writes what has changed before it clears the baked folders of files outside the set.
 * zipped builds its archive in a memory buffer, which holds the result only after the archive has
 * been closed.
 */
#include "bake/Output.h"

#include <zip.h>

#include <array>
#include <memory>
#include <vector>

namespace brisvale::bake {
namespace {

/// The folders that hold nothing but baked files.
constexpr std::array BAKED_FOLDERS = {"atlases", "animations", "boot"};
/// The first of January 2000, for every file in an archive.
constexpr time_t ARCHIVE_TIME = 946728000;

void check(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("cannot make a zip archive");
    }
}

void addToArchive(zip_t* archive, const std::string& name, const std::string& content) {
    // The content is not copied: it must stay in place until the archive is closed.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once it has been added; after a failure it is still ours to
    // free.
    if (index < 0) {
        zip_source_free(source);
    }
    // PNG data is already compressed, so it is stored as it is.
    check(index >= 0 && zip_file_set_mtime(archive, index, ARCHIVE_TIME, 0) == 0 &&
          zip_set_file_compression(archive, index, name.ends_with(".png") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0);
}

void removeStale(const FileSet& files, const fs::path& data, const fs::path& folder) {
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code absent;
    const std::vector<fs::path> present(fs::recursive_directory_iterator(data / folder, absent), {});
    for (const fs::path& file : present) {
        // The set's paths use forward slashes on every platform, hence the generic form. Folders
        // stay, even when emptied.
        if (!fs::is_directory(file) && !files.contains(file.lexically_relative(data).generic_string())) {
            fs::remove(file);
        }
    }
}

} // namespace

void install(const FileSet& files, const fs::path& data) {
    for (const auto& [path, content] : files) {
        if (!fs::exists(data / path) || readFile(data / path) != content) {
            writeFile(data / path, content);
        }
    }
    for (const char* folder : BAKED_FOLDERS) {
        removeStale(files, data, folder);
    }
}

std::string zipped(const FileSet& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    check(archive != nullptr);
    // The archive would take the buffer with it when it closes.
    zip_source_keep(buffer.get());
    for (const auto& [name, content] : files) {
        addToArchive(archive.get(), name, content);
    }
    // Closing frees the archive only if it succeeds. Ownership is therefore given up afterwards,
    // and a failure still ends in zip_discard.
    check(zip_close(archive.get()) == 0);
    std::ignore = archive.release();

    zip_stat_t status;
    check(zip_source_stat(buffer.get(), &status) == 0 && zip_source_open(buffer.get()) == 0);
    std::string bytes(status.size, '\0');
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    check(read == std::ssize(bytes));
    return bytes;
}

} // namespace brisvale::bake
