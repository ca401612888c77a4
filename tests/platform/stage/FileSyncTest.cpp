/*
 * Defines its own fsync for the test program, which notes the path behind each descriptor while a
 * list is installed and then forwards to the system's. The test installs a list around one write
 * and checks what was synced and in which order.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/stage/FileUtils.h"

namespace {

// What the program synced, by path, while a test listens.
std::vector<std::string>* syncedPaths = nullptr;

// The kernel's link for the descriptor gives its path. readlink adds no terminating zero, so the
// length bounds the string; a failure gives an empty one.
std::string pathOf(int descriptor) {
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  char target[PATH_MAX];
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
  return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

// Every fsync of this test program passes here on its way to the system's.
extern "C" int fsync(int descriptor) {
  using Fsync = int (*)(int);
  // Looks past this definition; calling fsync by name here would recurse.
  static const auto next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
  if (syncedPaths != nullptr) syncedPaths->push_back(pathOf(descriptor));
  return next(descriptor);
}

namespace stage {
namespace {

TEST(FileSyncTest, AWriteSyncsTheFileAndThenTheFolderThatNamesIt) {
  // Made canonical because the descriptor links hold resolved paths, which are compared as text.
  const std::filesystem::path folder =
      std::filesystem::canonical(std::filesystem::temp_directory_path()) / ("stage-sync-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "data.json").string();
  std::vector<std::string> synced;
  syncedPaths = &synced;
  const bool written = FileUtils::getInstance()->writeStringToFile("{}", path);
  // Cleared before the assertions, so no pointer to the local list outlives it.
  syncedPaths = nullptr;
  std::filesystem::remove_all(folder);

  EXPECT_TRUE(written);
  ASSERT_EQ(synced.size(), 2u);
  EXPECT_EQ(std::filesystem::path(synced[0]).parent_path(), folder) << "the temporary file, before its rename";
  EXPECT_EQ(synced[1], folder.string());
}

}  // namespace
}  // namespace stage
