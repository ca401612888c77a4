/*
 * Keeps the app's identity and the last verify reply in one object for the whole process. onUpdate
 * turns the reply's JSON text into status fields, events and promotions, and the readiness queries
 * later look an id up there and check the disk for its pictures. Host values are asked from a
 * replaceable HostIdentity at each call, while the resource package is worked out by static
 * functions that need no instance.
 */
#include "Classes/components/web/Config.h"

#include <mutex>

#include "Classes/common/JSONUtils.h"
#include "Classes/components/web/JniHostIdentity.h"
#include "platform/stage/Director.h"
#include "platform/stage/Value.h"
#include "platform/stage/View.h"

namespace dravlon {

namespace {

const stage::Value& member(const stage::ValueMap& map, const std::string& name) {
    // A missing name yields this lasting empty value, so the function can return a reference in
    // both cases. A found value belongs to the map and is valid only as long as the map.
    static const stage::Value nothing;
    const auto found = map.find(name);
    return found == map.end() ? nothing : found->second;
}

std::map<int, AppEvent> readEvents(const stage::Value& list) {
    std::map<int, AppEvent> events;
    // A missing or mistyped list gives an empty map, which in onUpdate clears the entries of the
    // reply before.
    if (list.getType() != stage::Value::Type::Vector) {
        return events;
    }
    for (const stage::Value& element : list.asValueVector()) {
        if (element.getType() != stage::Value::Type::Map) {
            continue;
        }
        const stage::ValueMap& fields = element.asValueMap();
        AppEvent event;
        event.id = member(fields, "ID").asInt();
        event.link = member(fields, "Link").asString();
        event.title = member(fields, "Title").asString();
        event.content = member(fields, "Content").asString();
        event.bonusAdd = member(fields, "BonusAdd").asFloat();
        // Tested first, because reading an absent field would overwrite the default multiplier of
        // 1.
        if (fields.count("BonusMulti") != 0) {
            event.bonusMultiplier = member(fields, "BonusMulti").asFloat();
        }
        event.eventType = member(fields, "EventType").asInt();
        event.bundleId = member(fields, "BundleId").asString();
        const stage::Value& urls = member(fields, "ImgUrls");
        if (urls.getType() == stage::Value::Type::Vector) {
            for (const stage::Value& url : urls.asValueVector()) {
                if (url.getType() == stage::Value::Type::String) {
                    // A url given twice becomes one entry, so it is counted and checked once.
                    event.pictures[url.asString()] = false;
                }
            }
        }
        // Called for its marks, not its answer: pictures already on disk count as ready from the
        // start.
        event.iSReadyForShow();
        // When two elements share an ID, the later one replaces the earlier.
        events[event.id] = std::move(event);
    }
    return events;
}

} // namespace

Config* Config::getInstance() {
    static Config* config = nullptr;
    static std::once_flag once;
    // call_once lets one thread build and fill the object while others wait, so nobody gets it
    // half set. It is never deleted and stays usable until the process ends.
    std::call_once(once, [] {
        config = new Config();
        config->partner_ = "vorga";
        config->versionCode_ = "1.0";
    });
    return config;
}

const stage::Size& Config::getDesignResolution() {
    static const stage::Size resolution(480, 320);
    return resolution;
}

int Config::getScreenSize() {
    // With setting 2, getResourcesPackage gives Medium whatever the frame; the frame size counts
    // only for setting 0.
    return 2;
}

ResourcesPackage Config::getResourcesPackage() {
    const stage::View* view = stage::Director::getInstance()->getView();
    // Before there is a view, the design resolution stands in for the frame, a ratio of 1.
    const stage::Size frame = view != nullptr ? view->getFrameSize() : getDesignResolution();
    return chooseResourcesPackage(getScreenSize(), frame, getDesignResolution());
}

Config::Config() : identity_(std::make_unique<JniHostIdentity>()) {}

std::string Config::getBundleId() {
    return identity_->getBundleId();
}

std::string Config::getBuildCode() {
    return identity_->getBuildCode();
}

std::string Config::getUDID() {
    return identity_->getUDID();
}

std::string Config::getDeviceName() {
    return identity_->getDeviceName();
}

std::string Config::getVersionName() {
    return identity_->getVersionName();
}

std::string Config::getLanguageCode() {
    return identity_->getLanguageCode();
}

void Config::setHostIdentity(std::unique_ptr<HostIdentity> identity) {
    // The former identity is destroyed here. The new one must not be null, since the getters use
    // it unchecked.
    identity_ = std::move(identity);
}

void Config::onUpdate(const std::string& text) {
    // Has to stay alive to the end of the function: fields, info and version below all refer into
    // it.
    const stage::Value reply = JSONUtils::gI()->valueFromString(text);
    if (reply.getType() != stage::Value::Type::Map) {
        return;
    }
    const stage::ValueMap& fields = reply.asValueMap();
    if (fields.count("Code") == 0) {
        return;
    }
    statusCode_ = member(fields, "Code").asInt();
    message_ = member(fields, "Message").asString();
    url_ = member(fields, "Url").asString();

    const stage::Value& info = member(fields, "Info");
    // A reply without an "Info" object has by now updated code, message and url, but keeps the
    // version, events and promotions of the reply before.
    if (info.getType() != stage::Value::Type::Map) {
        return;
    }
    const stage::ValueMap& version = info.asValueMap();
    appVersion_.versionCode = member(version, "VersionCode").asString();
    appVersion_.mustUpdate = member(version, "MustUpdate").asBool();
    appVersion_.updateUrl = member(version, "UpdateUrl").asString();
    appVersion_.events = readEvents(member(version, "Events"));
    appVersion_.promotions = readEvents(member(version, "Promotes"));
}

bool Config::isAppEventReady(int id) {
    const auto found = appVersion_.events.find(id);
    // An unknown id is not ready. For a known one the disk is checked again, so a picture saved
    // since the reply counts.
    return found != appVersion_.events.end() && found->second.iSReadyForShow();
}

bool Config::isAppPromoteReady(int id) {
    const auto found = appVersion_.promotions.find(id);
    return found != appVersion_.promotions.end() && found->second.iSReadyForShow();
}

} // namespace dravlon
