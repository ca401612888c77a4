/*
 * Declares a widget that shows one label and forwards text settings to it. The label is a
 * protected child, so it is drawn with the widget but is not listed among its children.
 */
#pragma once

#include <string>

#include "platform/stage/Color4B.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class Label;
}

namespace stage::ui {

// A text widget over a label: font, size, colour, shadow, outline, alignment and text area.
// Its size follows the text unless content adaption is switched off.
class Text : public Widget {
 public:
  static Text* create();
  // Applies font and size before the string; returns null if the plain create fails.
  static Text* create(const std::string& text, const std::string& font, float size);
  std::string getDescription() const override;

  void setString(const std::string& text);
  const std::string& getString() const;
  void setFontName(const std::string& font);
  const std::string& getFontName() const;
  void setFontSize(float size);
  float getFontSize() const;
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const;
  // Both alignments take 0 to 2, cast to the label's enums; other values change nothing.
  void setTextHorizontalAlignment(int alignment);
  void setTextVerticalAlignment(int alignment);
  void setTextAreaSize(const Size& size);
  Size getTextAreaSize() const;
  void enableShadow(const Color4B& color, const Size& offset, int blurRadius);
  void enableOutline(const Color4B& color, int size);
  void disableEffect();
  void setTouchScaleChangeEnabled(bool enabled) { touchScaleChangeEnabled_ = enabled; }
  bool isTouchScaleChangeEnabled() const { return touchScaleChangeEnabled_; }
  // Ownership stays with the widget. Changes made directly on the label bypass textChanged, so the
  // widget's size and the label's position are not refreshed.
  Label* getLabel() const { return label_; }
  Size getVirtualRendererSize() const override;

 protected:
  Text();
  void initRenderer() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onSizeChanged() override;
  Widget* createCloneInstance() override;
  void copySpecialProperties(Widget* model) override;

 private:
  // Must follow each label change that can alter the measured size.
  void textChanged();

  // Null until initRenderer runs; the reference is held through the protected children list.
  Label* label_ = nullptr;
  bool touchScaleChangeEnabled_ = false;
};

}  // namespace stage::ui
