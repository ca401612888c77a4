#pragma once

#include <cstdint>
#include <vector>

#include "platform/stage/Ref.h"
#include "platform/stage/Size.h"

namespace stage {

class Image;

// A picture the renderer can draw. Its pixels stay in memory and are uploaded to GL when
// the texture is first bound in a context, and again in a context made later, so the
// scene graph can hold textures without any GL context.
class Texture2D : public Ref {
 public:
  static Texture2D* create();
  ~Texture2D() override;

  bool initWithImage(const Image* image);
  bool initWithData(const unsigned char* rgba, int pixelsWide, int pixelsHigh);

  int getPixelsWide() const { return pixelsWide_; }
  int getPixelsHigh() const { return pixelsHigh_; }
  // The size in points: pixels divided by the content scale at the time of creation.
  const Size& getContentSize() const { return contentSize_; }
  Size getContentSizeInPixels() const { return Size(float(pixelsWide_), float(pixelsHigh_)); }
  const std::vector<unsigned char>& getPixels() const { return pixels_; }

  void setAntiAliasTexParameters();
  void setAliasTexParameters();
  bool isAntiAlias() const { return antiAlias_; }

  // Uploads when needed and binds to the given texture unit; false without a context.
  bool bind(unsigned unit = 0) const;
  unsigned getName() const { return name_; }
  // Takes over a GL texture made elsewhere (a render target); it is never re-uploaded.
  void adoptName(unsigned name, int pixelsWide, int pixelsHigh);

 private:
  Texture2D() = default;
  void deleteName();
  void applyFilter() const;

  int pixelsWide_ = 0;
  int pixelsHigh_ = 0;
  Size contentSize_;
  std::vector<unsigned char> pixels_;
  mutable unsigned name_ = 0;
  mutable unsigned context_ = 0;
  bool antiAlias_ = true;
  bool adopted_ = false;
};

}  // namespace stage
