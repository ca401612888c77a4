#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "host/desktop/DemoApplication.h"
#include "host/desktop/DesktopHost.h"
#include "platform/stage/gl/Image.h"

namespace host {
namespace {

bool parse(std::vector<const char*> arguments, DesktopOptions& options) {
  arguments.insert(arguments.begin(), "dravlon_desktop");
  return parseDesktopOptions(int(arguments.size()), const_cast<char**>(arguments.data()), options);
}

TEST(DesktopHostTest, ReadsItsOptionsAndRefusesWrongOnes) {
  DesktopOptions options;
  ASSERT_TRUE(parse({"--headless", "--frames", "120", "--screenshot", "out.png", "--data-dir", "/tmp/d"}, options));
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 120);
  EXPECT_EQ(options.screenshot, "out.png");
  EXPECT_EQ(options.dataDirectory, "/tmp/d");
  for (std::vector<const char*> wrong :
       {std::vector<const char*>{"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--window"}, {"--data-dir"}}) {
    DesktopOptions ignored;
    EXPECT_FALSE(parse(wrong, ignored)) << wrong[0];
  }
}

TEST(DesktopHostTest, HeadlessRunOfTheDemonstrationSavesItsLastFrame) {
  const auto folder = std::filesystem::temp_directory_path() / ("dravlon-desktop-" + std::to_string(::getpid()));
  DesktopOptions options;
  options.headless = true;
  options.frames = 120;
  options.screenshot = (folder / "last.png").string();
  options.dataDirectory = (folder / "data").string();
  DesktopHooks hooks;
  hooks.createApplication = [] { return std::make_unique<DemoApplication>(); };
  ASSERT_EQ(runDesktop(options, hooks), 0);

  stage::Image picture;
  ASSERT_TRUE(picture.initWithImageFile(options.screenshot));
  EXPECT_EQ(picture.getWidth(), 960);
  EXPECT_EQ(picture.getHeight(), 640);
  std::set<uint32_t> colours;
  for (int y = 0; y < 640; y += 16)
    for (int x = 0; x < 960; x += 16) colours.insert(picture.pixelAt(x, y));
  EXPECT_GT(colours.size(), 10u) << "a drawn table, not an empty frame";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace host
