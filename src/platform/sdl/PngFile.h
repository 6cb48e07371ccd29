#pragma once

#include "platform/display/Graphics.h"

struct png_info_def;
struct png_struct_def;

namespace brisvale {

/// A PNG in memory. SDL_image could decode it too, but only whole, and a page takes up to 64 MB.
class PngFile final : public PictureReader {
public:
    /// Reads the header. This and `readRows` throw an `Error` that names `source`.
    PngFile(std::string bytes, std::string_view source);

    int width() const override;
    int height() const override;
    void readRows(int rows, Bitmap& band) override;

private:
    struct Decoder {
        Decoder() = default;
        ~Decoder();
        Decoder(const Decoder&) = delete;
        Decoder& operator=(const Decoder&) = delete;

        png_struct_def* png = nullptr;
        png_info_def* info = nullptr;
    };

    static void read(png_struct_def* png, unsigned char* target, std::size_t length);
    static void fail(png_struct_def* png, const char* reason);
    /// libpng leaves `calls` by a jump when it fails, so they must make nothing that has a destructor.
    void guarded(const auto& calls);

    std::string _bytes;
    std::string _source;
    std::string _failure;
    std::size_t _position = 0;
    int _rowsRead = 0;
    Decoder _decoder;
};

} // namespace brisvale
