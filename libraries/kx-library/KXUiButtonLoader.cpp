/*
 * Creates a button and routes designer properties to its setters, passing names it does not know
 * to UiWidgetLoader. Pictures take three steps that depend on order: an "...Enabled" checkbox sets
 * spriteFrameEnabled_, parsePropTypeSpriteFrame turns the stored strings into a texture name and
 * type, and onHandlePropTypeSpriteFrame loads that picture for the matching button state. The
 * three fields are shared by the normal, pressed and disabled pictures, so each picture's
 * properties have to arrive together.
 */
#include "libraries/kx-library/KXUiButtonLoader.h"

#include "platform/designer/DesignerReader.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/gl/SpriteFrame.h"

namespace kx {

using stage::ui::Button;
using TextureResType = stage::ui::Widget::TextureResType;

UiButtonLoader* UiButtonLoader::loader() {
    auto* loader = new UiButtonLoader();
    loader->autorelease();
    return loader;
}

stage::Node* UiButtonLoader::createNode(stage::Node*, designer::DesignerReader*) {
    // Resets the picture fields before the button gets its properties, so the flag and texture
    // name of an earlier node cannot reach this one.
    beginNode();
    return Button::create();
}

void UiButtonLoader::beginNode() {
    UiWidgetLoader::beginNode();
    spriteFrameEnabled_ = false;
    textureName_.clear();
    textureType_ = TextureResType::Local;
}

stage::SpriteFrame* UiButtonLoader::parsePropTypeSpriteFrame(stage::Node*, stage::Node*,
                                                             designer::DesignerReader* reader,
                                                             const std::string& propertyName) {
    // Both strings are read before any early return, so the reader has moved past the whole
    // property even when the picture is switched off.
    const std::string sheet = reader->readCachedString();
    const std::string file = reader->readCachedString();
    textureName_.clear(); // no picture of an earlier property is loaded for this one
    // Null covers both a disabled picture and an empty file name; the handler then leaves that
    // button state without a loaded texture.
    if (!spriteFrameEnabled_ || file.empty()) {
        return nullptr;
    }
    stage::SpriteFrame* frame = spriteFrameFor(reader, sheet, file, propertyName);
    // textureName_ is set only once a frame was found, so a failed lookup leaves it empty and the
    // handler loads nothing. For example, no sheet, root path "ui/" and file "ok.png" give
    // "ui/ok.png" with type Local, while a named sheet gives "ok.png" with type Plist.
    if (frame != nullptr) {
        // The button loads its picture again by name: the frame's name in a sheet, or the picture's path.
        textureName_ = sheet.empty() ? reader->getRootPath() + file : file;
        textureType_ = sheet.empty() ? TextureResType::Local : TextureResType::Plist;
    }
    return frame;
}

void UiButtonLoader::onHandlePropTypePoint(stage::Node* node, stage::Node* parent, const std::string& name,
                                           const stage::Vec2& value, designer::DesignerReader* reader) {
    if (name == "titleAnchorPoint") {
        // The anchor goes to the title's own renderer, not to the button, so only the text shifts
        // and the widget's anchor stays as it is.
        static_cast<Button*>(node)->getTitleRenderer()->setAnchorPoint(value);
        return;
    }
    UiWidgetLoader::onHandlePropTypePoint(node, parent, name, value, reader);
}

void UiButtonLoader::onHandlePropTypeFloat(stage::Node* node, stage::Node* parent, const std::string& name,
                                           float value, designer::DesignerReader* reader) {
    if (name == "zoomScale") {
        static_cast<Button*>(node)->setZoomScale(value);
        return;
    }
    UiWidgetLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void UiButtonLoader::onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent, const std::string& name,
                                                float value, designer::DesignerReader* reader) {
    if (name == "titleFontSize") {
        // The title size arrives as a scaled float, so it is handled here and not with the plain
        // floats such as "zoomScale".
        static_cast<Button*>(node)->setTitleFontSize(value);
        return;
    }
    UiWidgetLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
}

void UiButtonLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name,
                                           bool value, designer::DesignerReader* reader) {
    auto* button = static_cast<Button*>(node);
    if (name == "pressedActionEnabled") {
        button->setPressedActionEnabled(value);
    } else if (name == "scale9Enabled") {
        button->setScale9Enabled(value);
    } else if (name == "normalSpriteFrameEnabled" || name == "pressedSpriteFrameEnabled" ||
               name == "disabledSpriteFrameEnabled") {
        // One flag serves all three states and holds until the next such checkbox. With the normal
        // flag true and the pressed flag false, the normal picture loads if its frame is read
        // before the pressed flag arrives; the pressed one is then skipped.
        spriteFrameEnabled_ = value;
    } else {
        UiWidgetLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
}

void UiButtonLoader::onHandlePropTypeSpriteFrame(stage::Node* node, stage::Node* parent, const std::string& name,
                                                 stage::SpriteFrame* value, designer::DesignerReader* reader) {
    auto* button = static_cast<Button*>(node);
    // Needs the flag, a frame and a name together. The frame itself is not given to the button; it
    // only shows that the lookup worked, and the button loads by name and type.
    const bool load = spriteFrameEnabled_ && value != nullptr && !textureName_.empty();
    // The name is matched before load is tested, so a picture that is switched off or not found
    // still counts as handled and is not passed to the base loader.
    if (name == "normalSpriteFrame") {
        if (load) button->loadTextureNormal(textureName_, textureType_);
    } else if (name == "pressedSpriteFrame") {
        if (load) button->loadTexturePressed(textureName_, textureType_);
    } else if (name == "disabledSpriteFrame") {
        if (load) button->loadTextureDisabled(textureName_, textureType_);
    } else {
        UiWidgetLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
    }
}

void UiButtonLoader::onHandlePropTypeColor3(stage::Node* node, stage::Node* parent, const std::string& name,
                                            const stage::Color3B& value, designer::DesignerReader* reader) {
    if (name == "titleColor") {
        static_cast<Button*>(node)->setTitleColor(value);
        return;
    }
    UiWidgetLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

void UiButtonLoader::onHandlePropTypeString(stage::Node* node, stage::Node* parent, const std::string& name,
                                            const std::string& value, designer::DesignerReader* reader) {
    if (name == "titleText") {
        static_cast<Button*>(node)->setTitleText(value);
        return;
    }
    UiWidgetLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void UiButtonLoader::onHandlePropTypeFontTTF(stage::Node* node, stage::Node* parent, const std::string& name,
                                             const std::string& value, designer::DesignerReader* reader) {
    if (name == "titleFontName") {
        // The font name comes through the TTF font handler, separate from the string handler that
        // takes "titleText", so the two title properties need their own overrides.
        static_cast<Button*>(node)->setTitleFontName(value);
        return;
    }
    UiWidgetLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
}

} // namespace kx
