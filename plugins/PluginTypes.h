#pragma once

#include <map>
#include <string>

namespace quillfen::plugin {

// One enumeration per plug-in kind; its values index that kind's registry.
enum class AnalyticsPluginType { Flurry = 0, Google = 1 };
enum class AdsPluginType { AdColony = 0, Admob = 1, Chartboost = 2, Facebook = 3, Flurry = 4, Vungle = 5, Unity = 6 };
enum class DataPluginType { GooglePlay = 0 };
enum class SocialPluginType { Facebook = 0, GameCenter = 1, GooglePlay = 2 };
enum class IAPPluginType {};
enum class UserPluginType { Facebook = 0, GameCenter = 1, GooglePlay = 2, GooglePlus = 3 };
enum class BaaSPluginType { Baasbox = 0, Parse = 1 };
enum class SharePluginType { Facebook = 0, GooglePlus = 1 };

// The host-side plug-in name of each value of one kind.
template <typename T>
struct PluginTypes {
    static inline std::map<T, std::string> registeredPlugins;
};

} // namespace quillfen::plugin
