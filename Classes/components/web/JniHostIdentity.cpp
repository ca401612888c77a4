/*
 * Asks the Android host for each identity value anew, with nothing cached. The four questions to
 * the activity differ only in the method name and share callActivity, where an absent method or a
 * null reply ends as the empty text.
 */
#include "Classes/components/web/JniHostIdentity.h"

#include "libraries/kx-library/core/KXHostCall.h"
#include "libraries/kx-library/core/KXJniUtils.h"
#include "libraries/kx-library/core/KXUtils.h"
#include "platform/stage/Application.h"

namespace dravlon {

namespace {

// Written with slashes, as JNI expects. Class and method names are looked up as text, so a rename
// on the Java side shows up only at run time.
constexpr const char* kActivityClass = "com/zolt/dravlon/AppActivity";

// A missing virtual machine, class or method gives the empty text (and a log line).
std::string callActivity(const char* method) {
    return kx::core::callHost(
        method,
        [method]() -> std::string {
            // The signature means no arguments and a String result; a Java method of another shape
            // is not found.
            const auto info = kx::core::JniUtils::getStaticMethodInfo(kActivityClass, method, "()Ljava/lang/String;");
            if (info == nullptr) {
                return "";
            }
            auto reply = static_cast<jstring>(info->environment->CallStaticObjectMethod(info->classId, info->methodId));
            // Comes before the reply is used, because most JNI calls are not allowed while a Java
            // exception is pending.
            kx::core::JniUtils::checkException();
            if (reply == nullptr) {
                return "";
            }
            std::string text = kx::core::JniUtils::toString(info->environment, reply);
            // Released only after the text has been taken out. On a native thread that stays
            // attached, local references would otherwise pile up.
            info->environment->DeleteLocalRef(reply);
            return text;
        },
        std::string());
}

} // namespace

std::string JniHostIdentity::getBundleId() {
    return callActivity("getBundleId");
}

std::string JniHostIdentity::getBuildCode() {
    return callActivity("getBuildCode");
}

std::string JniHostIdentity::getUDID() {
    return callActivity("getUDID");
}

std::string JniHostIdentity::getDeviceName() {
    return callActivity("getDeviceName");
}

std::string JniHostIdentity::getVersionName() {
    return kx::core::callHost("getVersionName", [] { return kx::core::getVersionName(); }, std::string());
}

std::string JniHostIdentity::getLanguageCode() {
    const stage::Application* application = stage::Application::getInstance();
    return application == nullptr ? "" : application->getCurrentLanguageCode();
}

} // namespace dravlon
