/*
 * Checks that KitStorage keeps balances and claimed orders in a file, and starts empty when the
 * secret or the content does not match. Each test writes through one storage and opens another on
 * the same file, as a later run would.
 */
#include "platform/purchase/KitStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/stage/FileUtils.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage::purchase {
namespace {

class KitStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("kit-storage-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    FileUtils::getInstance()->setWritablePath(folder_.string() + "/");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string file() const { return (folder_ / KitStorage::FileName).string(); }

  StageTestKit stage_;
  std::filesystem::path folder_;
};

TEST_F(KitStorageTest, KeepsBalancesAndOrdersBetweenRunsWithoutTheSecretInTheFile) {
  {
    // The inner scope destroys this storage before the file is read, so everything must be on disk
    // by then.
    KitStorage storage;
    storage.open("secret-of-the-tests!");
    storage.setBalance("coin", 250);
    EXPECT_TRUE(storage.claim("order-7"));
  }
  EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(file()).find("secret-of-the-tests!"), std::string::npos);
  KitStorage storage;
  storage.open("secret-of-the-tests!");
  EXPECT_EQ(storage.getBalance("coin"), 250);
  // The claim made by the first storage still counts, so the same order cannot be claimed twice
  // across runs.
  EXPECT_FALSE(storage.claim("order-7"));
}

TEST_F(KitStorageTest, AnotherSecretOrAChangedFileStartsEmpty) {
  {
    KitStorage storage;
    storage.open("secret-of-the-tests!");
    storage.setBalance("coin", 250);
  }
  KitStorage other;
  other.open("another-secret-here!");
  EXPECT_EQ(other.getBalance("coin"), 0);

  std::string text = FileUtils::getInstance()->getStringFromFile(file());
  // The balance stands in the file as plain digits. If "250" were absent, replace would throw, so
  // opening with another secret must have left the file as it was.
  text.replace(text.find("250"), 3, "999");
  ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, file()));
  KitStorage changed;
  changed.open("secret-of-the-tests!");
  // The right secret is not enough: the edited 999 is discarded, not loaded.
  EXPECT_EQ(changed.getBalance("coin"), 0);
  EXPECT_TRUE(stage_.logContains("damaged"));
}

}  // namespace
}  // namespace stage::purchase
