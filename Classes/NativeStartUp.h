#pragma once

#include <jni.h>

namespace dravlon {
class GameApplication;
}

// The native start-up entry the engine calls once, with the host side's environment: it makes
// the one application object (kept for the whole process) and hands the host's virtual machine
// to the plug-in layer and to the support library. A null environment (a host without a Java
// side) makes the application object only. Later calls give the same object.
extern "C" dravlon::GameApplication* dravlon_native_start_up(JNIEnv* env);
