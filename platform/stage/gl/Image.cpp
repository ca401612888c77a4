/*
 * Decodes PNG and JPEG data to RGBA pixels, 4 bytes each and top row first, and encodes such
 * pixels as PNG. Files are read whole and passed to initWithImageData, which picks the decoder by
 * the leading bytes. Both decoders check the size from the header before they allocate for the
 * pixels. Failures come back as false or an empty vector, and both libraries' error jumps are
 * caught within the function that called them.
 */
#include "platform/stage/gl/Image.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>

#include "platform/stage/Log.h"

namespace stage {
namespace {

// The length is tested first so that short data is not read past its end; png_sig_cmp returns 0 on
// a match.
bool hasPngSignature(const unsigned char* data, size_t length) { return length >= 8 && png_sig_cmp(data, 0, 8) == 0; }

bool hasJpegSignature(const unsigned char* data, size_t length) {
  return length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

struct JpegError {
  // Must stay the first member: onJpegError casts libjpeg's pointer to it back to the whole
  // struct.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default ends the process. The jump
// goes back to the setjmp in decodeJpeg instead.
void onJpegError(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(error->jump, 1);
}

// Each side is checked on its own, and a side of exactly MaxSide passes.
bool fitsSizeBound(unsigned width, unsigned height) {
  if (width <= Image::MaxSide && height <= Image::MaxSide) return true;
  Log::printf(Log::Error, "Image: %ux%u is larger than %ux%u, refused", width, height, Image::MaxSide, Image::MaxSide);
  return false;
}

// libpng hands over the encoded file piece by piece; the io pointer is the vector that encodePng
// registered.
void writePngChunk(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

}  // namespace

Image* Image::create() {
  auto* image = new Image();
  image->autorelease();
  return image;
}

bool Image::initWithImageFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::printf(Log::Error, "Image: cannot open %s", path.c_str());
    return false;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!initWithImageData(bytes.data(), bytes.size())) {
    Log::printf(Log::Error, "Image: cannot decode %s", path.c_str());
    return false;
  }
  return true;
}

// The file name plays no part in choosing the format, so a JPEG named .png still decodes. Data
// that matches neither signature gives false.
bool Image::initWithImageData(const unsigned char* data, size_t length) {
  if (data == nullptr) return false;
  try {
    if (hasPngSignature(data, length)) return decodePng(data, length);
    if (hasJpegSignature(data, length)) return decodeJpeg(data, length);
  } catch (const std::bad_alloc&) {
    Log::printf(Log::Error, "Image: out of memory while decoding");
  }
  return false;
}

// The caller's buffer must hold width * height * 4 bytes. They are copied, so it may be freed
// afterwards.
bool Image::initWithRawData(const unsigned char* rgba, int width, int height) {
  if (rgba == nullptr || width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  pixels_.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
  return true;
}

// Packs a pixel as 0xRRGGBBAA. With a width of 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 =
// 92. A point outside the picture gives 0, the same value as transparent black.
uint32_t Image::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const unsigned char* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool Image::decodePng(const unsigned char* data, size_t length) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, length)) return false;
  if (!fitsSizeBound(image.width, image.height)) {
    png_image_free(&image);
    return false;
  }
  // Asks libpng to convert any PNG colour type to RGBA. It must be set before PNG_IMAGE_SIZE,
  // which computes from it: 3 x 2 pixels need 24 bytes.
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  width_ = int(image.width);
  height_ = int(image.height);
  // The pixels are moved in only after a full decode, so a failed PNG leaves the previous picture
  // as it was.
  pixels_ = std::move(pixels);
  return true;
}

bool Image::decodeJpeg(const unsigned char* data, size_t length) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  // Set after jpeg_std_error, which fills in the default handlers and would overwrite it.
  error.manager.error_exit = onJpegError;
  // Nothing with a destructor lives in this frame: a decoding error jumps back here.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    width_ = height_ = 0;
    pixels_.clear();
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
  jpeg_read_header(&info, TRUE);
  if (!fitsSizeBound(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Set after the header is read, because jpeg_read_header chooses its own default. This
  // libjpeg-turbo format adds an opaque alpha byte to each pixel.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  const size_t stride = size_t(info.output_width) * 4;
  // The member is filled directly, so a decoding error part-way leaves the image empty, not with
  // its old picture.
  pixels_.assign(stride * info.output_height, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels_.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  width_ = int(info.output_width);
  height_ = int(info.output_height);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// An empty vector means failure. The input must hold width * height * 4 bytes in tightly packed
// rows, top row first.
std::vector<unsigned char> Image::encodePng(const unsigned char* rgba, int width, int height) {
  std::vector<unsigned char> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return out;
  }
  // A libpng error in the calls below jumps back here; the partly written output is dropped, so no
  // caller sees a cut-off PNG.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    out.clear();
    return out;
  }
  png_set_write_fn(png, &out, writePngChunk, nullptr);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, const_cast<png_bytep>(rgba + size_t(y) * size_t(width) * 4));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

bool Image::saveToFile(const std::string& path) const {
  // An empty image returns before the file is opened, so an existing file at that path is left
  // untouched.
  if (isEmpty()) return false;
  std::vector<unsigned char> png = encodePng(pixels_.data(), width_, height_);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (png.empty() || !file) return false;
  file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  return bool(file);
}

}  // namespace stage
