#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

#include "Classes/components/Preferences.h"
#include "platform/stage/FileUtils.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"

namespace dravlon {

// The built resources with the save file of a fresh install in a folder of its own behind the
// fixture's memory store, so that every datum the scenes read has its default.
class SavedDataFixture : public BuiltResourcesFixture {
protected:
    SavedDataFixture() {
        folder = std::filesystem::temp_directory_path() / ("dravlon-home-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        stage::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
        Preferences::getInstance()->initialize();
    }
    ~SavedDataFixture() override {
        kx::dialog::DialogManager::destroyInstance();
        Preferences::destroyInstance();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

} // namespace dravlon
