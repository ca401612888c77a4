/*
 * Collects node loaders by type name and reads a designer file with them. The table starts from
 * the engine's defaults, and the add methods extend it and return the same object, so that calls
 * chain up to `read`. Loaders must be added before the read, because the reader builds the whole
 * node graph from the table as it then stands.
 */
#include "Classes/common/DialogLoaderLibrary.h"

#include "Classes/common/BackgroundSprite.h"
#include "Classes/common/DesignerLoader.h"
#include "Classes/common/MultilingualButton.h"
#include "Classes/common/MultilingualLabel.h"
#include "libraries/kx-library/KXSharedLoaders.h"
#include "libraries/kx-library/KXSkeletonAnimationLoader.h"
#include "libraries/kx-library/KXUiButtonLoader.h"
#include "libraries/kx-library/KXUiLayoutLoader.h"
#include "libraries/kx-library/KXUiTextLoader.h"
#include "platform/designer/DesignerReader.h"

namespace dravlon {

DialogLoaderLibrary::DialogLoaderLibrary() : library_(designer::NodeLoaderLibrary::newDefaultNodeLoaderLibrary()) {}

DialogLoaderLibrary& DialogLoaderLibrary::addLayout() {
    return add("Layout", kx::UiLayoutLoader::loader());
}

DialogLoaderLibrary& DialogLoaderLibrary::addButton() {
    return add("Button", kx::UiButtonLoader::loader());
}

DialogLoaderLibrary& DialogLoaderLibrary::addWidget() {
    return add("Widget", kx::UiWidgetLoader::loader());
}

DialogLoaderLibrary& DialogLoaderLibrary::addText() {
    return add("Text", kx::UiTextLoader::loader());
}

DialogLoaderLibrary& DialogLoaderLibrary::addSkeletonAnimation() {
    return add("SkeletonAnimation", kx::SkeletonAnimationLoader::loader());
}

DialogLoaderLibrary& DialogLoaderLibrary::addButtonEx() {
    // The support library does the registering here, type name included, so `add` is not involved.
    kx::registerButtonExLoader(*library_);
    return *this;
}

DialogLoaderLibrary& DialogLoaderLibrary::addScrollView() {
    kx::registerScrollViewLoader(*library_);
    return *this;
}

DialogLoaderLibrary& DialogLoaderLibrary::addMultilingualLabel() {
    // `DesignerLoader` takes the underlying loader from the class's own `BaseLoader`, whereas
    // `addClass` always builds on the widget loader. A class based on another kind of node has to
    // be added this way.
    return add("MultilingualLabel", DesignerLoader<MultilingualLabel>::loader());
}

DialogLoaderLibrary& DialogLoaderLibrary::addMultilingualButton() {
    return add("MultilingualButton", DesignerLoader<MultilingualButton>::loader());
}

DialogLoaderLibrary& DialogLoaderLibrary::addBackgroundSprite() {
    // The policy is passed on to `BackgroundSprite::create` for each node that the loader makes.
    return add("BackgroundSprite", DesignerLoader<BackgroundSprite>::loader(stage::ResolutionPolicy::NoBorder));
}

DialogLoaderLibrary& DialogLoaderLibrary::add(const std::string& typeName, designer::NodeLoader* loader) {
    library_->registerNodeLoader(typeName, loader);
    return *this;
}

stage::Node* DialogLoaderLibrary::readRoot(const std::string& fileName) {
    designer::DesignerReader* reader = designer::DesignerReader::create(library_.get());
    // The root is returned whatever its class; the cast in `read` turns a wrong class into null
    // and passes a null root through.
    return reader->readNodeGraphFromFile(fileName);
}

} // namespace dravlon
