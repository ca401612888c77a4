/*
 * Writes and reads JPEG files through libjpeg and turns the library's fatal errors into
 * std::runtime_error. Both functions install onError, which jumps back to a setjmp point in the
 * caller, where the codec state is released and the exception thrown. C++ objects with destructors
 * are created before that point, because a longjmp must not skip their destruction.
 */
#include "assets/tools/JpegFile.h"

#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assets {
namespace {

// The manager must stay the first member: libjpeg knows only a pointer to it, and onError casts
// that pointer back to the whole structure.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg expects error_exit not to return. The text is formatted before the jump, since the
// caller destroys the codec state before it builds the exception.
void onError(j_common_ptr info) {
    auto* error = reinterpret_cast<ErrorJump*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// The owner closes the file on every way out, also when the caller throws after an error jump.
File open(const std::string& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode), &std::fclose);
    if (!file) throw std::runtime_error(path + ": cannot open");
    return file;
}

}  // namespace

void writeJpeg(const PngImage& image, const std::string& path, int quality) {
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(image.width()) * image.height() * 3);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            std::uint32_t p = image.pixel(x, y);
            unsigned alpha = p & 0xff;
            // Multiplying by alpha is the same as drawing over black: a channel of 200 at alpha
            // 128 becomes 200 * 128 / 255 = 100. The shifts pick red, green and blue in the order
            // that JCS_RGB expects.
            for (int shift : {24, 16, 8}) rgb.push_back(static_cast<unsigned char>(((p >> shift) & 0xff) * alpha / 255));
        }
    }
    File file = open(path, "wb");
    jpeg_compress_struct info;
    ErrorJump error;
    // The error manager is set before jpeg_create_compress, which can already report errors.
    // onError replaces the default exit routine, which would end the whole program.
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onError;
    // setjmp returns 0 on the direct call; a value other than 0 means that onError has jumped
    // here.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        throw std::runtime_error(path + ": " + error.message);
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so they follow it, and the quality comes
    // after them because they would reset it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // next_scanline is advanced by the library with each row written, so it serves as both
        // loop counter and row index.
        JSAMPROW row = &rgb[static_cast<std::size_t>(info.next_scanline) * image.width() * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

PngImage readJpeg(const std::string& path) {
    File file = open(path, "rb");
    PngImage image;  // made before the error jump target, so a jump skips no constructor
    std::vector<unsigned char> row;
    jpeg_decompress_struct info;
    ErrorJump error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onError;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        throw std::runtime_error(path + ": " + error.message);
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file.get());
    jpeg_read_header(&info, TRUE);
    // Must stand between the two calls: reading the header sets a default output colour space, and
    // starting the decompression fixes it.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output size is known only after the start, so the picture and the row buffer are made
    // here.
    image = PngImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    row.resize(static_cast<std::size_t>(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, which moves output_scanline on to the next row.
        int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < image.width(); ++x) {
            const unsigned char* p = &row[static_cast<std::size_t>(x) * 3];
            // The file has no alpha, so each pixel is set fully opaque.
            image.setPixel(x, y, (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | 0xff);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

}  // namespace assets
