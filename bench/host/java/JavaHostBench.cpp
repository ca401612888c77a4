#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "host/java/JavaHost.h"
#include "libraries/kx-library/core/KXJniUtils.h"
#include "libraries/kx-library/core/KXMessageBridge.h"
#include "libraries/kx-library/core/KXUtils.h"

namespace {

std::string dataDirectory() {
  static const std::string directory = [] {
    std::string pattern = "/tmp/dravlon-bench-XXXXXX";
    return std::string(mkdtemp(pattern.data()) == nullptr ? "/tmp" : pattern.c_str());
  }();
  return directory;
}

// What the app's start pays: the machine with the host jar, the natives bound,
// the host's handlers and UI thread, and (with firstMessage) one bridge reply.
// The machine starts once per process, so each iteration is a fresh child.
void startHostInChild(benchmark::State& state, bool firstMessage) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      auto machine = host::startJavaHost({dataDirectory(), {}, {}});
      bool ok = machine != nullptr;
      if (ok && firstMessage) {
        kx::core::JniUtils::setVm(machine->vm());
        ok = !kx::core::getVersionName().empty();
      }
      _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the host did not start");
      break;
    }
  }
}

void JavaHostStart(benchmark::State& state) { startHostInChild(state, false); }
void JavaHostStartAndFirstReply(benchmark::State& state) { startHostInChild(state, true); }

// One native-to-host message and its reply, in a machine started once.
void BridgeCallRoundTrip(benchmark::State& state) {
  static auto machine = host::startJavaHost({dataDirectory(), {}, {}});
  if (machine == nullptr) {
    state.SkipWithError("the host did not start");
    return;
  }
  kx::core::JniUtils::setVm(machine->vm());
  auto& bridge = kx::core::MessageBridge::getInstance();
  for (auto _ : state) {
    benchmark::DoNotOptimize(bridge.call("Utils_getVersionCode"));
  }
}

}  // namespace

// The forking benchmarks come first: once this process has its own machine it
// must not fork another.
BENCHMARK(JavaHostStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(JavaHostStartAndFirstReply)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BridgeCallRoundTrip)->Unit(benchmark::kMicrosecond);
