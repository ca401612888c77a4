#pragma once

#include <string>

#include "platform/stage/Color3B.h"
#include "platform/stage/Rect.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class Label;
class Scale9Sprite;
class SpriteFrame;
}  // namespace stage

namespace stage::ui {

// A push button: a normal, a pressed and a disabled picture (files or sheet frames, plain or
// nine-slice) and a title. Pressing zooms it by the zoom scale when the pressed action is on.
// Derived buttons may make their own renderers in initRenderer and hook the press states.
class Button : public Widget {
 public:
  static Button* create();
  static Button* create(const std::string& normal, const std::string& pressed = "",
                        const std::string& disabled = "", TextureResType type = TextureResType::Local);
  ~Button() override;
  std::string getDescription() const override;
  bool init() override;
  virtual bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    TextureResType type);

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    TextureResType type = TextureResType::Local);
  void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
  void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
  void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);
  void loadTextureNormal(SpriteFrame* frame);
  void loadTexturePressed(SpriteFrame* frame);
  void loadTextureDisabled(SpriteFrame* frame);
  bool isNormalTextureLoaded() const { return normalTextureLoaded_; }
  bool isPressedTextureLoaded() const { return pressedTextureLoaded_; }
  bool isDisabledTextureLoaded() const { return disabledTextureLoaded_; }

  virtual void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setCapInsets(const Rect& insets);
  const Rect& getCapInsets() const { return capInsets_; }
  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
  bool isPressedActionEnabled() const { return pressedActionEnabled_; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }

  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleFontName(const std::string& font);
  std::string getTitleFontName() const;
  void setTitleFontSize(float size);
  float getTitleFontSize() const;
  void setTitleColor(const Color3B& color);
  Color3B getTitleColor() const;
  void setTitleAlignment(int horizontal, int vertical);
  Label* getTitleRenderer() const { return titleRenderer_; }

  Scale9Sprite* getRendererNormal() const { return normalRenderer_; }
  Scale9Sprite* getRendererClicked() const { return pressedRenderer_; }
  Scale9Sprite* getRendererDisabled() const { return disabledRenderer_; }
  Size getVirtualRendererSize() const override;
  Size getNormalTextureSize() const { return normalTextureSize_; }

  void visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;

 protected:
  Button();
  void initRenderer() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  void onSizeChanged() override;
  // Fits the renderers whose picture or size changed; the derived button's hook of every frame.
  virtual void adaptRenderers();
  Widget* createCloneInstance() override;
  void copySpecialProperties(Widget* model) override;
  void showOnly(Scale9Sprite* renderer);
  void fitRenderer(Scale9Sprite* renderer, const Size& textureSize);
  void updateTitleLocation();

  Scale9Sprite* normalRenderer_ = nullptr;
  Scale9Sprite* pressedRenderer_ = nullptr;
  Scale9Sprite* disabledRenderer_ = nullptr;
  Label* titleRenderer_ = nullptr;
  bool normalTextureLoaded_ = false;
  bool pressedTextureLoaded_ = false;
  bool disabledTextureLoaded_ = false;
  bool normalTextureAdaptDirty_ = true;
  bool pressedTextureAdaptDirty_ = true;
  bool disabledTextureAdaptDirty_ = true;
  Size normalTextureSize_;
  Size pressedTextureSize_;
  Size disabledTextureSize_;
  bool scale9Enabled_ = false;
  Rect capInsets_;
  bool pressedActionEnabled_ = false;
  float zoomScale_ = 0.1f;
  // What the files or frames were, for clones.
  std::string normalName_, pressedName_, disabledName_;
  TextureResType normalType_ = TextureResType::Local, pressedType_ = TextureResType::Local,
                 disabledType_ = TextureResType::Local;

 private:
  void loadTexture(Scale9Sprite* renderer, SpriteFrame* frame, Size& textureSize, bool& loaded, bool& dirty);
};

}  // namespace stage::ui
