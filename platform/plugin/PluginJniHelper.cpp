/*
 * Keeps one process-wide virtual machine pointer in an atomic; it reads null until set.
 */
#include "platform/plugin/PluginJniHelper.h"

#include <atomic>

namespace stage::plugin {
namespace {

std::atomic<JavaVM*> machine{nullptr};

} // namespace

void PluginJniHelper::setJavaVM(JavaVM* vm) {
    machine = vm;
}

JavaVM* PluginJniHelper::getJavaVM() {
    return machine;
}

} // namespace stage::plugin
