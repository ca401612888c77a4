#pragma once

#include <jni.h>

namespace stage::plugin {

// The host side's virtual machine, handed over by the app's native start-up entry, for the
// plug-ins that call into the host.
class PluginJniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    PluginJniHelper() = delete;
};

} // namespace stage::plugin
