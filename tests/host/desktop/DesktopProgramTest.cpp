#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/stage/gl/Image.h"
#include "tests/support/LoopbackServer.h"

// The desktop program itself, headless, driven by input scripts as a person would replay a
// session: it starts, shows the launch picture, reaches the home scene, opens a table and plays.
namespace host {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
}

fs::path shots() { return fs::path(DRAVLON_SCREENSHOT_DIR); }

class DesktopProgramTest : public ::testing::Test {
 protected:
    DesktopProgramTest() {
        data = fs::temp_directory_path() / ("dravlon-program-" + std::to_string(::getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        fs::create_directories(shots());
    }
    ~DesktopProgramTest() override { fs::remove_all(data); }

    // Runs the program on the script; its exit code.
    int run(const std::string& script, const std::string& verifyUrl = "") {
        const fs::path file = data / "session.txt";
        std::ofstream(file) << script;
        std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \"") + DRAVLON_DESKTOP +
                              "\" --headless --resources \"" + DRAVLON_RESOURCES_DIR + "\" --data-dir \"" +
                              data.string() + "\" --input \"" + file.string() + "\"";
        if (!verifyUrl.empty()) command += " --verify-url " + verifyUrl;
        command += " > \"" + (data / "output.txt").string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // How often a screen was reported as shown.
    std::size_t shown(const std::string& screen) const {
        return count(readFile(data / "analytics-hits.log"), "{\"&cd\":\"" + screen + "\",\"&t\":\"screenview\"");
    }

    static bool isPicture(const fs::path& path) {
        stage::Image picture;
        return picture.initWithImageFile(path.string()) && picture.getWidth() == 960 && picture.getHeight() == 640;
    }

    fs::path data;
};

// The first entry's daily reward is closed at its close button; then the casino play opens the
// stakes, the first room and its first table.
std::string session(const std::string& language) {
    const std::string prefix = shots().string() + "/" + language + "-";
    return "wait 1\nscreenshot " + prefix + "launch.png\nwait 2.5\nscreenshot " + prefix +
           "home-daily-reward.png\nwait 0.1\ntap 373 244\nwait 0.5\nscreenshot " + prefix +
           "home.png\nwait 0.1\ntap 240 160\nwait 1.5\nscreenshot " + prefix +
           "stakes.png\ntap 150 175\nwait 1\ntap 120 120\nwait 3\nscreenshot " + prefix + "table.png\nwait 0.1\nquit\n";
}

// From the home scene to a dealt table: the first room's first table deals by itself, 6.2 s of
// dealing after its 0.5 s fade.
std::string toDealtTable(const std::string& language) {
    const std::string prefix = shots().string() + "/" + language + "-";
    return "wait 3.5\ntap 373 244\nwait 0.5\ntap 240 160\nwait 1.5\ntap 150 175\nwait 1\ntap 120 120\nwait 7.5\n"
           "screenshot " + prefix + "table-dealt.png\nwait 1.5\n";
}

// One try of seat 0 at its turn, whatever the cards: the arrange button twice clears the
// selection, a tap on a card (the first tap of a turn picks a legal move holding it), the play
// button, then the pass button. Off its turn the taps change nothing that lasts.
std::string seatZeroTries(int tries) {
    std::string script;
    for (int i = 0; i < tries; ++i) {
        // The first tries tap the lowest card of the full hand: the first lead of a match must hold
        // the three of spades, which sorts first.
        script += std::string("tap 436 44\ntap 436 44\ntap ") + (i < 10 ? "90" : "240") +
                  " 46\nwait 0.1\ntap 298 126\nwait 0.1\ntap 182 126\nwait 0.6\n";
    }
    return script;
}

std::string savedEntry(const std::string& saved, const std::string& key) {
    const std::string opening = "\"" + key + "\":\"";
    const std::size_t at = saved.find(opening);
    if (at == std::string::npos) return "";
    std::size_t end = at + opening.size();
    while (end < saved.size() && !(saved[end] == '"' && saved[end - 1] != '\\')) ++end;
    return saved.substr(at + opening.size(), end - at - opening.size());
}

// A whole deal in Vietnamese: seat 0 plays and passes by script until the deal ends (the computer
// seats play by themselves), the back key returns home and the program ends cleanly with the
// finished deal of the match in the save file. Then in English: the dealt table, and the back key
// in the middle of the deal leaves the match in progress.
TEST_F(DesktopProgramTest, PlaysADealAtTheTableReturnsHomeWithTheBackKeyAndKeepsTheMatch) {
#if DRAVLON_SANITIZED
    // A whole deal drawn by the software renderer takes minutes under the sanitizers; the table's
    // code runs under them in its own tests, and the program's start and exit in the sessions below.
    GTEST_SKIP() << "a whole deal is played in the plain builds";
#endif
    const std::string vi = shots().string() + "/vi-";
    ASSERT_EQ(run(toDealtTable("vi") + seatZeroTries(200) + "screenshot " + vi + "table-deal-over.png\nkey back\nwait 1.5\n" +
                  "screenshot " + vi + "home-after-table.png\nwait 0.1\nquit\n"),
              0)
        << readFile(data / "output.txt");
    for (const char* shot : {"vi-table-dealt.png", "vi-table-deal-over.png", "vi-home-after-table.png"}) {
        EXPECT_TRUE(isPicture(shots() / shot)) << shot;
    }
    const std::string hits = readFile(data / "analytics-hits.log");
    EXPECT_EQ(count(hits, "\"&ec\":\"game_start\""), 1u);
    EXPECT_EQ(count(hits, "\"&ec\":\"game_end\""), 1u) << "the deal ends";
    EXPECT_EQ(shown("Game scene"), 1u);
    EXPECT_EQ(shown("Home scene"), 2u) << "the back key returns home";
    std::string saved = readFile(data / "tarvik-game-data.json");
    EXPECT_NE(savedEntry(saved, "21").find("game_mode"), std::string::npos) << "the casino match is saved: " << saved;
    EXPECT_EQ(savedEntry(saved, "20"), "0") << "its deal is over";

    std::ofstream(data / "tarvik-game-data.json") << "{\"14\":\"1\"}";
    fs::remove(data / "analytics-hits.log");
    ASSERT_EQ(run(toDealtTable("en") + "key back\nwait 1.5\nquit\n"), 0) << readFile(data / "output.txt");
    EXPECT_TRUE(isPicture(shots() / "en-table-dealt.png"));
    EXPECT_EQ(shown("Home scene"), 2u);
    saved = readFile(data / "tarvik-game-data.json");
    EXPECT_NE(savedEntry(saved, "21").find("game_mode"), std::string::npos) << saved;
    EXPECT_EQ(savedEntry(saved, "20"), "1") << "the match goes on: " << saved;
}

TEST_F(DesktopProgramTest, StartsShowsTheLaunchPictureReachesHomeAndOpensATableInBothLanguages) {
    ASSERT_EQ(run(session("vi")), 0) << readFile(data / "output.txt");
    for (const char* shot : {"vi-launch.png", "vi-home-daily-reward.png", "vi-home.png", "vi-stakes.png", "vi-table.png"}) {
        EXPECT_TRUE(isPicture(shots() / shot)) << shot;
    }
    EXPECT_EQ(shown("Home scene"), 1u);
    EXPECT_EQ(shown("Daily reward dialog"), 1u);
    const std::string saved = readFile(data / "tarvik-game-data.json");
    EXPECT_NE(saved.find("\"15\":\"1\""), std::string::npos) << "the first launch is counted: " << saved;

    // The second run, in English.
    std::ofstream(data / "tarvik-game-data.json") << "{\"14\":\"1\"}";
    ASSERT_EQ(run(session("en")), 0) << readFile(data / "output.txt");
    for (const char* shot : {"en-launch.png", "en-home.png", "en-stakes.png", "en-table.png"}) {
        EXPECT_TRUE(isPicture(shots() / shot)) << shot;
    }
}

TEST_F(DesktopProgramTest, ANoticeFromTheServerShowsOnceOverTheHomeSceneAndARefusedNetworkChangesNothing) {
    testsupport::LoopbackServer server(testsupport::LoopbackServer::reply(
        200, R"({"Code":-1,"Message":"Bảo trì lúc 2 giờ","Url":"https://notice.example","Info":{"VersionCode":"1.0"}})",
        "application/json"));
    const std::string script = "wait 3.5\nscreenshot " + (shots() / "vi-notice.png").string() + "\nwait 1\nquit\n";
    ASSERT_EQ(run(script, server.base()), 0) << readFile(data / "output.txt");
    ASSERT_FALSE(server.requests().empty());
    EXPECT_NE(testsupport::LoopbackServer::requestLine(server.requests().front()).find("/qrev/verify?"),
              std::string::npos);
    EXPECT_EQ(shown("Notify dialog"), 1u);
    EXPECT_TRUE(isPicture(shots() / "vi-notice.png"));

    // Nothing listens on the discard port: the game reaches home the same.
    fs::remove(data / "analytics-hits.log");
    ASSERT_EQ(run("wait 3.5\nquit\n", "http://127.0.0.1:9"), 0) << readFile(data / "output.txt");
    EXPECT_EQ(shown("Home scene"), 1u);
    EXPECT_EQ(shown("Notify dialog"), 0u);
}

}  // namespace
}  // namespace host
