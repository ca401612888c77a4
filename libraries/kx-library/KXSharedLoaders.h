#pragma once

namespace designer {
class NodeLoaderLibrary;
}

namespace kx {

/// The designer type names of the loaders that the library shares with every screen.
inline constexpr const char* ButtonExTypeName = "ButtonEx";
inline constexpr const char* ScrollViewTypeName = "UIScrollView";

/// Registers "ButtonEx" as `GenericLoader<detail::ButtonEx, UiButtonLoader>`.
void registerButtonExLoader(designer::NodeLoaderLibrary& library);
/// Registers "UIScrollView" as `GenericLoader<stage::ui::ScrollView, UiWidgetLoader>`: the file
/// gives the widget's properties; the screen sets direction, bounce and inner size in code.
void registerScrollViewLoader(designer::NodeLoaderLibrary& library);

} // namespace kx
