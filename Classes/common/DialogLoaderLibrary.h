#pragma once

#include <string>

#include "libraries/kx-library/KXGenericLoader.h"
#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/designer/NodeLoaderLibrary.h"
#include "platform/stage/RefPtr.h"

namespace dravlon {

// The node loaders with which a dialog, panel or item reads its designer file: the engine's
// default loaders, then the support library's and the app's under the type names that the file
// uses. The file is read from its folder and class name ("common/InfoDialog"), and its root is
// taken only when it is of the class.
//
//     return DialogLoaderLibrary().addButtonEx().addMultilingualLabel()
//         .addClass<InfoDialog>("InfoDialog").read<InfoDialog>("common/InfoDialog");
class DialogLoaderLibrary {
public:
    DialogLoaderLibrary();

    // The support library's loaders under the engine's type names.
    DialogLoaderLibrary& addLayout();
    DialogLoaderLibrary& addButton();
    DialogLoaderLibrary& addWidget();
    DialogLoaderLibrary& addText();
    DialogLoaderLibrary& addSkeletonAnimation();
    // "ButtonEx", the extended button of every screen, and "UIScrollView", the engine's scroll view.
    DialogLoaderLibrary& addButtonEx();
    DialogLoaderLibrary& addScrollView();
    DialogLoaderLibrary& addMultilingualLabel();
    DialogLoaderLibrary& addMultilingualButton();
    // "BackgroundSprite", the table background, cropped to cover the window.
    DialogLoaderLibrary& addBackgroundSprite();
    DialogLoaderLibrary& add(const std::string& typeName, designer::NodeLoader* loader);

    // A class of the app built on the engine's UI widget, created through its `create`.
    template <typename T>
    DialogLoaderLibrary& addClass(const std::string& typeName) {
        return add(typeName, kx::GenericLoader<T, kx::UiWidgetLoader>::loader());
    }

    // The file's root, autoreleased, or null when the file has no root of the class.
    template <typename T>
    T* read(const std::string& fileName) {
        return dynamic_cast<T*>(readRoot(fileName));
    }

    designer::NodeLoaderLibrary* getLibrary() const { return library_.get(); }

private:
    stage::Node* readRoot(const std::string& fileName);

    stage::RefPtr<designer::NodeLoaderLibrary> library_;
};

} // namespace dravlon
