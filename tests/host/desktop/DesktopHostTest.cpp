/*
 * Runs the desktop host with a small application of four coloured layers in place of the game, and
 * checks its option parsing, exit codes and messages, saved picture and input script. DesktopHooks
 * carry the application into runDesktop, and a TapRecord owned by the test carries the taps back
 * out. The runs are headless and keep their files in temporary folders named with the process id.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "host/desktop/DesktopHost.h"
#include "host/desktop/InputScript.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/Scene.h"
#include "platform/stage/Touch.h"
#include "platform/stage/View.h"
#include "platform/stage/gl/Image.h"
#include "platform/stage/gl/LayerColor.h"

namespace host {
namespace {

struct TapRecord {
  int taps = 0;
  stage::Vec2 lastTap;
};

// A small app of four coloured quarters that counts the taps it gets and where the last was.
class QuartersApplication : public stage::Application {
 public:
  explicit QuartersApplication(TapRecord& record) : record_(record) {}
  // Without a record from the test, taps go to the object's own member, so record_ refers to
  // something in either case.
  QuartersApplication() : record_(ignored_) {}

  bool launch() override {
    stage::Director* director = stage::Director::getInstance();
    // A view that is already set is kept; one is created only when there is none.
    if (director->getView() == nullptr) director->setView(stage::View::create("quarters"));
    director->getView()->setDesignResolutionSize(480, 320, stage::ResolutionPolicy::FixedHeight);
    setAnimationInterval(1.0f / 60.0f);
    auto* scene = stage::Scene::create();
    const stage::Color4B colours[] = {{200, 40, 40, 255}, {40, 200, 40, 255}, {40, 40, 200, 255}, {220, 220, 40, 255}};
    for (int i = 0; i < 4; ++i) {
      auto* quarter = stage::LayerColor::create(colours[i], 240, 160);
      // i % 2 gives the column and i / 2 the row: quarter 3 lands at (240, 160), and the four
      // together fill the 480 by 320 design area.
      quarter->setPosition(float(i % 2) * 240, float(i / 2) * 160);
      scene->addChild(quarter);
    }
    auto* listener = stage::EventListenerTouchOneByOne::create();
    // Returning true claims the touch; otherwise the ended callback would not be called for it and
    // no tap would be counted.
    listener->onTouchBegan = [](stage::Touch*, stage::Event*) { return true; };
    listener->onTouchEnded = [this](stage::Touch* touch, stage::Event*) {
      ++record_.taps;
      record_.lastTap = touch->getLocation();
    };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    director->runWithScene(scene);
    return true;
  }
  void enterBackground() override {}
  void enterForeground() override {}

 private:
  TapRecord ignored_;
  TapRecord& record_;
};

// Puts a program name in front as argv[0], so that callers list only the options.
bool parse(std::vector<const char*> arguments, DesktopOptions& options) {
  arguments.insert(arguments.begin(), "dravlon_desktop");
  return parseDesktopOptions(int(arguments.size()), const_cast<char**>(arguments.data()), options);
}

TEST(DesktopHostTest, ReadsItsOptionsAndRefusesWrongOnes) {
  DesktopOptions options;
  ASSERT_TRUE(parse({"--headless", "--frames", "120", "--screenshot", "out.png", "--data-dir", "/tmp/d", "--input",
                     "session.txt", "--verify-url", "http://127.0.0.1:8080"},
                    options));
  EXPECT_EQ(options.input, "session.txt");
  EXPECT_EQ(options.verifyUrl, "http://127.0.0.1:8080");
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 120);
  EXPECT_EQ(options.screenshot, "out.png");
  EXPECT_EQ(options.dataDirectory, "/tmp/d");
  // Options that lack their value, frame counts that are no number or negative, and an unknown
  // option.
  for (std::vector<const char*> wrong :
       {std::vector<const char*>{"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--window"}, {"--data-dir"},
        {"--input"}}) {
    DesktopOptions ignored;
    EXPECT_FALSE(parse(wrong, ignored)) << wrong[0];
  }
}

// Runs the program's body as a user who may not write where root may: as root, in a child process
// that has become `nobody`; otherwise as this user.
int runAsUnprivileged(const DesktopOptions& options) {
  // Root would pass the permission checks the folders are set up for. The group is changed before
  // the user, since a process that has given up root may no longer change it. Exit code 3 keeps a
  // failed switch apart from the 1 the test expects.
  if (::geteuid() == 0) {
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) std::_Exit(3);
  }
  DesktopHooks hooks;
  hooks.createApplication = [] { return std::make_unique<QuartersApplication>(); };
  // Ends the child with the run's own result, without returning into the test or running exit
  // handlers.
  std::_Exit(runDesktop(options, hooks));
}

TEST(DesktopHostTest, AFolderItCannotUseEndsTheProgramWithAClearMessage) {
  const auto folder = std::filesystem::temp_directory_path() / ("dravlon-folders-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "closed");
  std::filesystem::create_directories(folder / "unwritable");
  std::filesystem::create_directories(folder / "data");
  ::chmod(folder.c_str(), 0755);
  ::chmod((folder / "data").c_str(), 0777);
  ::chmod((folder / "closed").c_str(), 0700);      // nobody else may look inside
  ::chmod((folder / "unwritable").c_str(), 0555);  // nobody may write in it
  const struct {
    const char* what;
    std::string data, resources, message;
  } cases[] = {
      {"a data folder nobody may write in", (folder / "unwritable").string(), "", "cannot use the data folder"},
      {"a data folder below one it cannot search", (folder / "closed/data").string(), "", "cannot use the data folder"},
      {"no resources folder", (folder / "data").string(), (folder / "no-resources").string(),
       "cannot use the resources folder"},
  };
  for (const auto& c : cases) {
    DesktopOptions options;
    options.headless = true;
    // Should a folder be accepted after all, the run still ends after two frames and the case
    // fails on its exit code.
    options.frames = 2;
    options.dataDirectory = c.data;
    options.resources = c.resources;
    // The call runs in a child process, so neither the change of user nor the exit touches the
    // test program. The message is matched against what the child writes to stderr.
    EXPECT_EXIT(runAsUnprivileged(options), ::testing::ExitedWithCode(1), c.message) << c.what;
  }
  std::filesystem::remove_all(folder);
}

TEST(DesktopHostTest, HeadlessRunSavesItsLastFrame) {
  // The folder is not created here: the run has to make the path before it can save its picture.
  const auto folder = std::filesystem::temp_directory_path() / ("dravlon-desktop-" + std::to_string(::getpid()));
  DesktopOptions options;
  options.headless = true;
  options.frames = 120;
  options.screenshot = (folder / "last.png").string();
  options.dataDirectory = (folder / "data").string();
  DesktopHooks hooks;
  hooks.createApplication = [] { return std::make_unique<QuartersApplication>(); };
  ASSERT_EQ(runDesktop(options, hooks), 0);

  stage::Image picture;
  ASSERT_TRUE(picture.initWithImageFile(options.screenshot));
  // Twice the design size of 480 by 320 in each direction.
  EXPECT_EQ(picture.getWidth(), 960);
  EXPECT_EQ(picture.getHeight(), 640);
  // Samples a grid of 60 by 40 points. The middle lines, x 480 and y 320, fall on it, so a blended
  // seam there or a bare background would add a fifth colour.
  std::set<uint32_t> colours;
  for (int y = 0; y < 640; y += 16)
    for (int x = 0; x < 960; x += 16) colours.insert(picture.pixelAt(x, y));
  EXPECT_EQ(colours.size(), 4u) << "the four quarters";
  std::filesystem::remove_all(folder);
}

TEST(DesktopHostTest, AnInputScriptTapsAtDesignPointsTakesScreenshotsAndQuits) {
  const auto folder = std::filesystem::temp_directory_path() / ("dravlon-script-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string shot = (folder / "shot.png").string();
  {
    std::ofstream script(folder / "session.txt");
    // The last wait must not be served, as quit is to end the run before it.
    script << "# two taps, a picture, then the end\nwait 0.5\ntap 100 50\nwait 0.1\ntap 400 300\nscreenshot "
           << shot << "\nwait 0.05\nquit\nwait 100\n";
  }
  DesktopOptions options;
  options.headless = true;
  options.input = (folder / "session.txt").string();
  options.dataDirectory = (folder / "data").string();
  // Declared outside the application, which only refers to it, so the counts can be read after the
  // run.
  TapRecord record;
  bool hookRan = false;
  DesktopHooks hooks;
  hooks.createApplication = [&record] { return std::make_unique<QuartersApplication>(record); };
  hooks.beforeDirectorEnds = [&hookRan] { hookRan = true; };
  ASSERT_EQ(runDesktop(options, hooks), 0);
  EXPECT_TRUE(hookRan);
  EXPECT_EQ(record.taps, 2);
  // Design points come back unchanged: the script's second tap, 400 300, is read as (400, 300).
  EXPECT_FLOAT_EQ(record.lastTap.x, 400);
  EXPECT_FLOAT_EQ(record.lastTap.y, 300);
  stage::Image picture;
  EXPECT_TRUE(picture.initWithImageFile(shot));
  std::filesystem::remove_all(folder);
}

TEST(InputScriptTest, ReadsEachCommandAndNamesTheWrongLine) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(InputScript::parse("wait 1.5\n\n# note\ntap 10 20 # there\nkey back\nscreenshot a.png\nquit\n", "s",
                                 script, error))
      << error;
  ASSERT_EQ(script.commands().size(), 5u);
  EXPECT_DOUBLE_EQ(script.commands()[0].seconds, 1.5);
  EXPECT_FLOAT_EQ(script.commands()[1].point.y, 20);
  EXPECT_EQ(script.commands()[3].text, "a.png");
  for (const char* wrong : {"wait", "wait -1", "wait x", "tap 1", "tap 1 2 3", "key home", "jump", "screenshot",
                            "quit now"}) {
    InputScript other;
    EXPECT_FALSE(InputScript::parse(std::string("wait 1\n") + wrong + "\n", "s", other, error)) << wrong;
    EXPECT_EQ(error.rfind("s:2:", 0), 0u) << error;
  }
}

}  // namespace
}  // namespace host
