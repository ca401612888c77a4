/*
 * Binds two designer type names to GenericLoader instances, pairing each widget class with the
 * loader class that handles its properties.
 */
#include "libraries/kx-library/KXSharedLoaders.h"

#include "libraries/kx-library/KXButtonEx.h"
#include "libraries/kx-library/KXGenericLoader.h"
#include "libraries/kx-library/KXUiButtonLoader.h"
#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/designer/NodeLoaderLibrary.h"
#include "platform/stage/ui/ScrollView.h"

namespace kx {

// Explicit instantiation emits the members of both loader classes in this translation unit,
// including ones the register functions do not call themselves.
template class GenericLoader<detail::ButtonEx, UiButtonLoader>;
template class GenericLoader<stage::ui::ScrollView, UiWidgetLoader>;

void registerButtonExLoader(designer::NodeLoaderLibrary& library) {
    library.registerNodeLoader(ButtonExTypeName, GenericLoader<detail::ButtonEx, UiButtonLoader>::loader());
}

void registerScrollViewLoader(designer::NodeLoaderLibrary& library) {
    library.registerNodeLoader(ScrollViewTypeName, GenericLoader<stage::ui::ScrollView, UiWidgetLoader>::loader());
}

} // namespace kx
