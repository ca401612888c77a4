#pragma once

namespace dravlon {

// The numbering of every stored datum of the save file. Wrapped in a struct so that the names
// stay out of the namespace while the values remain plain unsigned template arguments of
// `kx::DataInfo` (such as `kx::DataInfo<DataId::Money, long long, unsigned>`).
struct DataId {
    enum Value : unsigned {
        Background = 0,
        CardFrontStyle = 1,
        CardBackStyle = 2,
        ShowRemainingCards = 3,
        SoundEffectsEnabled = 4,
        SavedScoreGame = 5,
        Wins = 6,
        Losses = 7,
        ChoppedTwos = 8,
        InstantWins = 9,
        MusicEnabled = 10,
        Avatar = 11,
        DevMode = 12,
        Retired13 = 13,
        Language = 14,
        LaunchCount = 15,
        Difficulty = 16,
        LastVersionCode = 17,
        BettingLevel = 18,
        Money = 19,
        CasinoGameInProgress = 20,
        SavedCasinoGame = 21,
        LaunchesSinceUpdate = 22,
        AppRateReferenceTime = 23,
        AppRateChoice = 24,
        Retired25 = 25,
        Spare26 = 26,
        GameServicesAutoSignIn = 27,
        AdFree = 28,
        // Spare in earlier builds (never written by them): the order ids of the credited chip packs.
        CreditedOrders = 29,
        LaunchesSinceLaunchAd = 30,
        DemoGame = 31,
        LuckyStar = 32,
        GoalChoice = 33,
        VipStars = 34,
        SpareTime35 = 35,
        Retired36 = 36,
        SpareTime37 = 37,
        DailyRewardFirstClaim = 38,
        DailyRewardClaims = 39,
        DailyRewardLastClaim = 40,
    };

    static constexpr unsigned Last = DailyRewardLastClaim;
};

} // namespace dravlon
