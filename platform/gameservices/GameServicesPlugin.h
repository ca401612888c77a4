#pragma once

#include <map>
#include <string>

namespace stage::gameservices {

// The game-services plug-in: sign-in and leaderboards by name. The desktop form signs in at
// once, keeps each board's best score in a JSON file in the writable directory and shows the
// boards as log lines. Engine thread only.
class GameServicesPlugin {
public:
    static constexpr const char* LogTag = "stage_gameservices";
    static constexpr const char* DefaultBoardsFile = "leaderboards.json";

    // Reads the boards; the first call of a run, later ones do nothing.
    static void init();
    static void signin();
    static void signout();
    static bool isSignedIn();
    static void showAllLeaderboards();
    static void showLeaderboard(const std::string& name);
    // Keeps the score when it beats the board's best; ignored unless signed in.
    static void submitScore(const std::string& name, int score);

    // The best score of each board, as stored.
    static std::map<std::string, int> getBoards();
    // The file's name in the writable directory (tests use their own).
    static void setBoardsFile(const std::string& fileName);
    // Forgets the run: signed out, not initialised, boards read again by the next init.
    static void reset();
};

} // namespace stage::gameservices
