#include "platform/gameservices/GameServicesPlugin.h"

#include <nlohmann/json.hpp>

#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"

namespace stage::gameservices {
namespace {

struct PluginState {
    bool initialized = false;
    bool signedIn = false;
    std::string boardsFile = GameServicesPlugin::DefaultBoardsFile;
    std::map<std::string, int> boards;
};

PluginState& state() {
    static PluginState pluginState;
    return pluginState;
}

void logLine(const std::string& text) { Log::write(Log::Info, GameServicesPlugin::LogTag, text); }

std::string boardsPath() { return FileUtils::getInstance()->getWritablePath() + state().boardsFile; }

std::string shownName(const std::string& name) { return "\"" + name + "\""; }

// A damaged file leaves the boards empty; the next submitted score writes a new one.
std::map<std::string, int> readBoards() {
    std::map<std::string, int> boards;
    FileUtils* files = FileUtils::getInstance();
    const std::string path = boardsPath();
    if (!files->isFileExist(path)) {
        return boards;
    }
    const nlohmann::json document = nlohmann::json::parse(files->getStringFromFile(path), nullptr, false);
    if (!document.is_object()) {
        logLine("leaderboard file " + path + " is damaged; the boards start empty");
        return boards;
    }
    for (const auto& [name, score] : document.items()) {
        if (score.is_number_integer()) {
            boards[name] = score.get<int>();
        }
    }
    return boards;
}

void writeBoards() {
    const nlohmann::json document(state().boards);
    if (!FileUtils::getInstance()->writeStringToFile(document.dump(), boardsPath())) {
        logLine("leaderboard file " + boardsPath() + " could not be written");
    }
}

void showBoard(const std::string& name) {
    const auto found = state().boards.find(name);
    if (found == state().boards.end()) {
        logLine("leaderboard " + shownName(name) + ": no score");
    } else {
        logLine("leaderboard " + shownName(name) + ": " + std::to_string(found->second));
    }
}

} // namespace

void GameServicesPlugin::init() {
    if (state().initialized) {
        return;
    }
    state().boards = readBoards();
    state().initialized = true;
}

void GameServicesPlugin::signin() {
    init();
    state().signedIn = true;
    logLine("signed in");
}

void GameServicesPlugin::signout() { state().signedIn = false; }

bool GameServicesPlugin::isSignedIn() { return state().signedIn; }

void GameServicesPlugin::showAllLeaderboards() {
    if (!isSignedIn()) {
        logLine("not signed in: no leaderboards to show");
        return;
    }
    logLine("leaderboards: " + std::to_string(state().boards.size()));
    for (const auto& [name, score] : state().boards) {
        showBoard(name);
    }
}

void GameServicesPlugin::showLeaderboard(const std::string& name) {
    if (!isSignedIn()) {
        logLine("not signed in: leaderboard " + shownName(name) + " not shown");
        return;
    }
    showBoard(name);
}

void GameServicesPlugin::submitScore(const std::string& name, int score) {
    if (!isSignedIn()) {
        logLine("not signed in: score " + std::to_string(score) + " for " + shownName(name) + " dropped");
        return;
    }
    const auto found = state().boards.find(name);
    if (found != state().boards.end() && found->second >= score) {
        return;
    }
    state().boards[name] = score;
    writeBoards();
}

std::map<std::string, int> GameServicesPlugin::getBoards() { return state().boards; }

void GameServicesPlugin::setBoardsFile(const std::string& fileName) { state().boardsFile = fileName; }

void GameServicesPlugin::reset() {
    const std::string boardsFile = state().boardsFile;
    state() = PluginState{};
    state().boardsFile = boardsFile;
}

} // namespace stage::gameservices
