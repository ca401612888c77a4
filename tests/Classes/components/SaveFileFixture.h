#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Classes/components/Preferences.h"
#include "platform/stage/FileUtils.h"

namespace dravlon::testing {

// A fresh writable folder per test; `restart` stands for a new run of the app over it.
class SaveFileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = baseFolder() /
                  ("dravlon-save-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        stage::FileUtils::getInstance()->setWritablePath(folder_.string());
        Preferences::destroyInstance();
    }

    void TearDown() override {
        Preferences::destroyInstance();
        stage::FileUtils::destroyInstance();
        std::filesystem::remove_all(folder_);
    }

    virtual std::filesystem::path baseFolder() const { return std::filesystem::temp_directory_path(); }

    Preferences& start() {
        Preferences::getInstance()->initialize();
        return *Preferences::getInstance();
    }

    Preferences& restart() {
        Preferences::destroyInstance();
        return start();
    }

    std::string savePath() const { return (folder_ / Preferences::FileName).string(); }
    bool saveFileExists() const { return std::filesystem::exists(savePath()); }

    std::string readSaveFile() const {
        std::ifstream in(savePath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void writeSaveFile(const std::string& text) const {
        std::ofstream(savePath(), std::ios::binary | std::ios::trunc) << text;
    }

    std::filesystem::path folder_;
};

} // namespace dravlon::testing
