#pragma once

#include <string>

#include "platform/stage/Color4B.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class Label;
class Scale9Sprite;
}  // namespace stage

namespace stage::ui {

class EditBox;

// Told what happens while the player edits a box's text.
class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox*) {}
  virtual void editBoxEditingDidEnd(EditBox*) {}
  virtual void editBoxTextChanged(EditBox*, const std::string&) {}
  virtual void editBoxReturn(EditBox* box) = 0;
};

// A one-line text field over a nine-slice background. A tap opens the keyboard (on the desktop:
// the box takes the keys typed until return); the return key ends the editing and tells the
// delegate.
class EditBox : public Widget {
 public:
  enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
  enum class InputFlag { Password, Sensitive, InitialCapsWord, InitialCapsSentence, InitialCapsAllCharacters,
                         LowercaseAllCharacters };
  enum class KeyboardReturnType { Default, Done, Send, Search, Go, Next };

  static EditBox* create(const Size& size, Scale9Sprite* background);
  ~EditBox() override;
  std::string getDescription() const override;

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setFontName(const std::string& font);
  void setFontSize(float size);
  void setFontColor(const Color4B& color);
  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return placeHolder_; }
  void setInputMode(InputMode mode) { inputMode_ = mode; }
  InputMode getInputMode() const { return inputMode_; }
  void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
  InputFlag getInputFlag() const { return inputFlag_; }
  void setReturnType(KeyboardReturnType type) { returnType_ = type; }
  KeyboardReturnType getReturnType() const { return returnType_; }
  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
  EditBoxDelegate* getDelegate() const { return delegate_; }
  Scale9Sprite* getBackground() const { return background_; }

  // The touch-event listener that opens the keyboard when a touch ends on the box.
  void touchDownAction(Ref* sender, TouchEventType type);
  void openKeyboard();
  void closeKeyboard();
  bool isEditing() const { return focused_ == this; }
  // The keyboard's side: typed text, a deleted character, the return key.
  void insertText(const std::string& typed);
  void deleteBackward();
  void pressReturn();
  // The box that takes the keyboard now, or null.
  static EditBox* getFocused() { return focused_; }

 protected:
  EditBox() = default;
  bool initWithSizeAndBackground(const Size& size, Scale9Sprite* background);
  void onSizeChanged() override;
  void onExit() override;

 private:
  void showText();

  static EditBox* focused_;
  Scale9Sprite* background_ = nullptr;
  Label* label_ = nullptr;
  std::string text_;
  std::string placeHolder_;
  Color4B fontColor_{255, 255, 255, 255};
  InputMode inputMode_ = InputMode::SingleLine;
  InputFlag inputFlag_ = InputFlag::InitialCapsSentence;
  KeyboardReturnType returnType_ = KeyboardReturnType::Default;
  EditBoxDelegate* delegate_ = nullptr;
};

}  // namespace stage::ui
