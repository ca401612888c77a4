// Any bytes as the save file: starting up over it and reading every datum through its type must
// neither crash nor throw.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Classes/components/DataId.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "platform/stage/FileUtils.h"

namespace {

using namespace dravlon;

// The writable folder of the run, in memory where possible; removed at exit.
struct FuzzFolder {
    FuzzFolder() {
        const std::filesystem::path shm = "/dev/shm";
        path = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
               ("dravlon-save-fuzz-" + std::to_string(::getpid()));
        stage::FileUtils::getInstance()->setWritablePath(path.string());
    }
    ~FuzzFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::filesystem::path path;
};

const std::filesystem::path& fuzzFolder() {
    static const FuzzFolder folder;
    return folder.path;
}

template <typename... Infos>
void readAll() {
    (kx::get<Infos>(), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = fuzzFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / Preferences::FileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    Preferences::destroyInstance();
    Preferences& preferences = *Preferences::getInstance();
    preferences.initialize();
    using namespace data;
    readAll<Background, CardFrontStyle, CardBackStyle, ShowRemainingCards, SoundEffectsEnabled, SavedScoreGame, Wins,
            Losses, ChoppedTwos, InstantWins, MusicEnabled, Avatar, DevMode, LaunchCount, Difficulty, LastVersionCode,
            BettingLevel, CasinoGameInProgress, SavedCasinoGame, LaunchesSinceUpdate, AppRateReferenceTime,
            GameServicesAutoSignIn, AdFree, LaunchesSinceLaunchAd, DemoGame, LuckyStar, GoalChoice, VipStars,
            DailyRewardFirstClaim, DailyRewardClaims, DailyRewardLastClaim, kx::DataInfo<DataId::Language, int>,
            kx::DataInfo<DataId::AppRateChoice, int>>();
    for (unsigned seat = 0; seat < 4; ++seat) {
        kx::get<Money>(seat);
    }
    for (const engine::thirteen::PointMode mode : {engine::thirteen::PointMode::Score, engine::thirteen::PointMode::Casino}) {
        if (const GameData* record = preferences.getLastSavedGame(mode)) {
            record->toString();
        }
    }
    Preferences::destroyInstance();
    return 0;
}
