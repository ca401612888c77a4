#pragma once

#include "platform/stage/gl/Sprite.h"

namespace stage {

// A sprite that keeps its corners when resized. With the slice rendering type the picture is
// cut by the cap insets (the part that stretches is the centre) into nine parts; with the
// simple type it stretches whole. The content size is the preferred size.
class Scale9Sprite : public Sprite {
 public:
  enum class RenderingType { Simple = 0, Slice = 1 };

  static Scale9Sprite* create();
  static Scale9Sprite* create(const std::string& file);
  static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::zero());
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::zero());

  bool init() override;
  using Sprite::initWithFile;
  using Sprite::initWithSpriteFrame;
  using Sprite::initWithSpriteFrameName;
  virtual bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
  virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
  virtual bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets);
  std::string getDescription() const override;

  // Takes the picture of the sprite (its texture with the given frame geometry) and the insets.
  virtual bool updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset,
                                const Size& originalSize, const Rect& capInsets);
  void setSpriteFrame(SpriteFrame* frame) override;
  void setSpriteFrame(const std::string& name) override;
  void setContentSize(const Size& size) override;
  void setPreferredSize(const Size& size) { setContentSize(size); }
  Size getPreferredSize() const { return getContentSize(); }
  Size getOriginalSize() const { return untrimmedSize_; }

  // The centre part in points of the original picture; an empty rectangle means the middle third.
  void setCapInsets(const Rect& insets);
  const Rect& getCapInsets() const { return capInsets_; }
  void setInsetLeft(float inset);
  void setInsetTop(float inset);
  void setInsetRight(float inset);
  void setInsetBottom(float inset);
  float getInsetLeft() const { return insetLeft_; }
  float getInsetTop() const { return insetTop_; }
  float getInsetRight() const { return insetRight_; }
  float getInsetBottom() const { return insetBottom_; }

  void setRenderingType(RenderingType type) { renderingType_ = type; }
  RenderingType getRenderingType() const { return renderingType_; }
  void setScale9Enabled(bool enabled) { renderingType_ = enabled ? RenderingType::Slice : RenderingType::Simple; }
  bool isScale9Enabled() const { return renderingType_ == RenderingType::Slice; }

  void draw(Renderer& renderer, const Mat4& transform, std::uint32_t flags) override;

 protected:
  Scale9Sprite() = default;

 private:
  void keepPreferredSize(const Size& preferred);
  void insetsFromCapInsets();
  void capInsetsFromInsets();
  void drawSimple(Renderer& renderer) const;
  void drawSliced(Renderer& renderer) const;
  // The texture rectangle of a part of the (unrotated) picture given in picture points.
  Rect partOfPicture(const Rect& part) const;

  RenderingType renderingType_ = RenderingType::Slice;
  Rect capInsets_;
  float insetLeft_ = 0, insetTop_ = 0, insetRight_ = 0, insetBottom_ = 0;
};

}  // namespace stage
