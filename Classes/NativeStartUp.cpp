#include "Classes/NativeStartUp.h"

#include "Classes/GameApplication.h"
#include "libraries/kx-library/core/KXJniUtils.h"
#include "platform/plugin/PluginJniHelper.h"

namespace {

// Never deleted: the engine holds on to it until the process ends.
dravlon::GameApplication* application = nullptr;

} // namespace

extern "C" dravlon::GameApplication* dravlon_native_start_up(JNIEnv* env) {
    if (application == nullptr) {
        application = new dravlon::GameApplication();
    }
    if (env != nullptr) {
        JavaVM* vm = nullptr;
        if (env->GetJavaVM(&vm) == JNI_OK) {
            stage::plugin::PluginJniHelper::setJavaVM(vm);
            kx::core::JniUtils::setVm(vm);
        }
    }
    return application;
}
