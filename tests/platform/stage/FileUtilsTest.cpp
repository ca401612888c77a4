/*
 * Checks file lookup, the writable folder and whole-file replacement against real files in a
 * temporary folder. Each test gets its own root, which the fixture sets as the resource root,
 * fills through a small helper and removes afterwards. Failure cases are brought about with
 * operating system means, a file-size limit and a file lock, and are judged by the result, the
 * files left behind and the log.
 */
#include "platform/stage/FileUtils.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/stage/testkit/StageTestKit.h"

namespace stage {
namespace {

class FileUtilsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs apart. Anything left under the same name is
    // removed first, since some tests count the folder's entries.
    root_ = std::filesystem::temp_directory_path() /
            ("stage-files-" + std::to_string(::getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    files()->setDefaultResourceRootPath(root_.string());
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  static FileUtils* files() { return FileUtils::getInstance(); }
  void put(const std::string& relative, const std::string& text) {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // test reads it.
    std::ofstream(path) << text;
  }

  StageTestKit kit_;
  std::filesystem::path root_;
};

TEST_F(FileUtilsTest, SearchPathsComeFirstAndResolutionFoldersWithinThem) {
  put("gen/pic.png", "gen");
  put("main/hd/pic.png", "main-hd");
  put("main/pic.png", "main");
  put("main/only.txt", "only");
  files()->setSearchPaths({"main", "gen"});
  EXPECT_EQ(files()->getStringFromFile("pic.png"), "main");
  files()->setSearchResolutionsOrder({"hd"});
  EXPECT_EQ(files()->getStringFromFile("pic.png"), "main-hd");
  // The search path outranks the resolution folder: gen has no hd folder, yet gen/pic.png wins
  // over main/hd/pic.png because gen is listed first.
  files()->setSearchPaths({"gen", "main"});
  EXPECT_EQ(files()->getStringFromFile("pic.png"), "gen");
  EXPECT_EQ(files()->fullPathForFilename("only.txt"), (root_ / "main/only.txt").string());
  EXPECT_EQ(files()->fullPathForFilename("missing.txt"), "");
  EXPECT_FALSE(files()->isFileExist("missing.txt"));
  EXPECT_EQ(files()->getStringFromFile("missing.txt"), "");
  EXPECT_TRUE(kit_.logContains("missing.txt"));
}

TEST_F(FileUtilsTest, WritablePathEndsInASlashAndExists) {
  // Given without a trailing slash and not created beforehand, so both have to come from the file
  // utilities.
  files()->setWritablePath((root_ / "save").string());
  const std::string path = files()->getWritablePath();
  EXPECT_EQ(path.back(), '/');
  EXPECT_TRUE(files()->isDirectoryExist(path));
}

TEST_F(FileUtilsTest, WriteReplacesTheFileWhole) {
  const std::string path = (root_ / "data.json").string();
  ASSERT_TRUE(files()->writeStringToFile("first version, long", path));
  ASSERT_TRUE(files()->writeStringToFile("second", path));
  EXPECT_EQ(files()->getStringFromFile(path), "second");
  // One entry means that no temporary file stayed next to the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), std::filesystem::directory_iterator()), 1);
}

TEST_F(FileUtilsTest, FailedWriteLeavesTheOldFileIntactAndNoTemporaryBehind) {
  const std::string path = (root_ / "data.json").string();
  ASSERT_TRUE(files()->writeStringToFile("old", path));
  // A file-size limit makes the write of the new content fail half way.
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  // Exceeding the limit raises this signal, which ends the process by default. Ignored, it lets
  // the write return an error instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = previous;
  // Just the soft limit is lowered, so it can be raised again without privileges. The 4096 bytes
  // written below cannot fit in 64.
  limited.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const bool written = files()->writeStringToFile(std::string(4096, 'x'), path);
  ::setrlimit(RLIMIT_FSIZE, &previous);
  // Limit and handler apply to the whole process, so both are restored before any expectation can
  // print or return.
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(files()->getStringFromFile(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_), std::filesystem::directory_iterator()), 1);
  EXPECT_TRUE(kit_.logContains("cannot write"));
}

TEST_F(FileUtilsTest, AWriteRemovesWhatKilledWritesOfItsFileLeftAndNothingElse) {
  put("data.json.writing-a1B2c3", "left by a write killed half way");
  put("data.json.writing-live01", "a write under way");
  put("data.json.backup", "the player's own");
  put("other.json.writing-d4E5f6", "left by another file's write");
  const int underWay = ::open((root_ / "data.json.writing-live01").c_str(), O_RDONLY);
  // The lock belongs to this open file, so a separate open of the same file finds it taken, even
  // within one process. That marks the file as in use, while the unlocked a1B2c3 leftover is
  // removed.
  ASSERT_EQ(::flock(underWay, LOCK_EX), 0);

  ASSERT_TRUE(files()->writeStringToFile("new", (root_ / "data.json").string()));
  ::close(underWay);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(root_)) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"data.json", "data.json.writing-live01", "data.json.backup",
                                          "other.json.writing-d4E5f6"}));
}

TEST_F(FileUtilsTest, WriteIntoAMissingFolderFails) {
  EXPECT_FALSE(files()->writeStringToFile("x", (root_ / "no/such/folder/file").string()));
}

}  // namespace
}  // namespace stage
