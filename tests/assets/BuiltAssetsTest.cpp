// Reads what this build tree's asset pipeline made.
#include "assets/tools/CardFrameNames.h"
#include "assets/tools/PngImage.h"
#include "assets/tools/SheetPlist.h"
#include "assets/tools/SoundRecipe.h"
#include "assets/tools/StringsPlist.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace assets {
namespace {

// The root of the built resource tree, compiled in as a macro by the build. Every path below hangs
// off it except the sound recipes, the asset checker and the list of names required by code, which
// come from macros of their own.
const fs::path kResources = DRAVLON_RESOURCES_DIR;

// Works from the opened device's format, not the file's, because Mix_LoadWAV converts samples to
// the device format when it loads them. Signed 16-bit stereo gives 16 / 8 * 2 = 4 bytes per frame,
// so at 44100 Hz a chunk of 176400 bytes lasts 1 second. The mixer must be open, or the three
// queried values stay 0 and the divisions mean nothing.
double secondsOf(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<double>(chunk.alen) / bytesPerFrame / frequency;
}

TEST(BuiltSounds, EveryFileDecodesAndLastsWhatItsRecipeSays) {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int files = 0;
    // The recipes drive the loop, so a recipe without a built MP3 fails here, while an MP3 without
    // a recipe goes unnoticed.
    for (const fs::directory_entry& entry : fs::directory_iterator(DRAVLON_SOUND_RECIPES)) {
        std::string name = entry.path().stem().string();
        SoundRecipe recipe = SoundRecipe::read(entry.path().string());
        fs::path file = kResources / "Resources-main/sound" / (name + ".mp3");
        // Despite its name, Mix_LoadWAV also decodes MP3 and yields the whole sound as raw
        // samples, which is what makes its length measurable.
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        ASSERT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
        // The MP3 frames round the end up and the encoder adds a short delay.
        EXPECT_NEAR(secondsOf(*chunk), recipe.length, 0.08) << name;
        if (name != "background") {
            EXPECT_LT(recipe.length, 1.5) << name << " is an effect and stays short";
        }
        Mix_FreeChunk(chunk);
        ++files;
    }
    // An exact count, so an empty recipe folder cannot pass. Adding or removing a recipe means
    // changing this number.
    EXPECT_EQ(files, 23) << "22 effects and the music";
    Mix_CloseAudio();
    SDL_Quit();
}

TEST(BuiltSheets, HoldEveryCardFrameInsideItsTexture) {
    std::map<std::string, PlacedFrame> frames;
    // Sheets are numbered without gaps and the walk ends at the first number missing, so a sheet
    // after a gap would not be seen and its cards would be reported as absent.
    for (int n = 0;; ++n) {
        fs::path plist = kResources / "Resources-gen/auto" / ("pack-" + std::to_string(n) + ".plist");
        if (!fs::exists(plist)) break;
        SheetDescription sheet = readSheetPlist(plist.string());
        PngImage texture = PngImage::read((plist.parent_path() / sheet.textureFileName).string());
        EXPECT_EQ(texture.width(), sheet.width);
        EXPECT_EQ(texture.height(), sheet.height);
        for (const PlacedFrame& f : sheet.frames) {
            // A rotated frame lies on its side in the texture while width and height keep their
            // upright meaning. An upright 120 x 168 frame that is turned covers 168 pixels across
            // and 120 down.
            EXPECT_LE(f.x + (f.rotated ? f.height : f.width), texture.width()) << f.name;
            EXPECT_LE(f.y + (f.rotated ? f.width : f.height), texture.height()) << f.name;
            frames[f.name] = f;
        }
    }
    std::vector<std::string> cards = cardFaceFrameNames();
    for (const std::string& back : cardBackFrameNames()) cards.push_back(back);
    cards.push_back(kCardHighlightFrame);
    // 104 faces, 9 backs and 1 highlight.
    ASSERT_EQ(cards.size(), 114u);
    for (const std::string& name : cards) {
        // Checked before the lookups below, because operator[] on the map would insert an empty
        // frame for an unknown name. The source size is compared rather than the packed size,
        // since trimming transparent borders may shrink the latter.
        ASSERT_TRUE(frames.contains(name)) << name;
        EXPECT_EQ(frames[name].sourceWidth, 120) << name << ": 60 points at content scale 2";
        EXPECT_EQ(frames[name].sourceHeight, 168) << name;
    }
}

// The code points of a UTF-8 text.
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 0x1f for two bytes, 0x0f for three,
        // 0x07 for four. Each following byte adds six more bits. For U+01B0, stored as c6 b0, the
        // lead gives 0x06, and (0x06 << 6) | 0x30 is 0x1b0. The text must be well-formed UTF-8.
        char32_t point = length == 1 ? lead : lead & (0x3f >> (length - 1));
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

TEST(BuiltFonts, EveryFontHasEveryCharacterOfBothDictionaries) {
    std::set<char32_t> characters;
    for (const char* language : {"vi", "en"}) {
        fs::path path = kResources / "Resources-main/configs" / (std::string(language) + ".lproj") / "strings.plist";
        for (const auto& [key, text] : readStringsPlist(path.string())) {
            for (char32_t c : codePoints(text)) characters.insert(c);
        }
    }
    // Proves that the dictionaries were read and that two-byte and three-byte characters were
    // decoded. With an empty set, every font below would pass.
    ASSERT_TRUE(characters.contains(U'ư') && characters.contains(U'♠'));
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    int fonts = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kResources / "Resources-gen/fonts")) {
        if (entry.path().extension() != ".ttf") continue;
        FT_Face face;
        ASSERT_EQ(FT_New_Face(library, entry.path().c_str(), 0, &face), 0) << entry.path();
        std::string missing;
        for (char32_t c : characters) {
            // FreeType returns glyph index 0 for a character the font does not map. The newline is
            // left out because it breaks a line and needs no glyph. Missing characters are
            // gathered so that one failure names them all.
            if (c != U'\n' && FT_Get_Char_Index(face, c) == 0) missing += " U+" + std::to_string(c);
        }
        EXPECT_EQ(missing, "") << entry.path().filename() << " lacks these characters";
        FT_Done_Face(face);
        ++fonts;
    }
    FT_Done_FreeType(library);
    // Keeps a folder without fonts from passing, as the loop would then check nothing.
    EXPECT_GE(fonts, 2);
}

// Runs the command through the shell with its error stream folded into the returned output. The
// status is what pclose reports, a wait status rather than a bare exit code, so callers compare it
// with 0 and nothing else.
std::string run(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    status = pclose(pipe);
    return output;
}

TEST(AssetCheckOfTheBuild, FailsOnADeliberatelyMissingFrame) {
    std::string command = std::string(DRAVLON_CHECK_ASSETS) + " --sheets " + (kResources / "Resources-gen/auto").string() +
                          " --sounds " + (kResources / "Resources-main/sound").string() + " --fonts " +
                          (kResources / "Resources-gen/fonts").string() + " --texts " +
                          (kResources / "Resources-main/configs").string();
    // The app's search paths, where whole pictures are looked for.
    for (const char* path : {"Resources-gen", "Resources-gen/scenes", "Resources-gen/fonts", "Resources-gen/auto",
                             "Resources-gen/spine", "Resources-main", "Resources-main/sound",
                             "Resources-main/particles", "Resources-main/iphonehd"}) {
        command += " --search-path " + (kResources / path).string();
    }
    command += std::string(" ") + DRAVLON_REQUIRED_BY_CODE;
    int status = -1;
    run(command, status);
    // The unchanged command has to pass first; only then can the failure below be put down to the
    // one added requirement.
    EXPECT_EQ(status, 0) << "the build's own check passes";

    fs::path extra = fs::temp_directory_path() / ("missing-frame-" + std::to_string(::getpid()) + ".txt");
    // The temporary stream closes at the end of this statement, so the list is complete on disk
    // before the checker reads it. Backs are numbered 0 to 8, which makes card-back-9.png a name
    // no sheet holds.
    std::ofstream(extra) << "frame card-back-9.png\n";
    std::string output = run(command + " " + extra.string(), status);
    fs::remove(extra);
    EXPECT_NE(status, 0);
    EXPECT_THAT(output, testing::HasSubstr("missing frame card-back-9.png"));
}

}  // namespace
}  // namespace assets
