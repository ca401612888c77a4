#pragma once

#include <string>

#include "Classes/components/DataId.h"
#include "libraries/kx-library/KXDataInfo.h"

// The typed descriptors of the stored data whose value types are plain ones; the language and
// the rating choice are described beside their own enumerations.
namespace dravlon::data {

using Background = kx::DataInfo<DataId::Background, unsigned>;
using CardFrontStyle = kx::DataInfo<DataId::CardFrontStyle, unsigned>;
using CardBackStyle = kx::DataInfo<DataId::CardBackStyle, unsigned>;
using ShowRemainingCards = kx::DataInfo<DataId::ShowRemainingCards, bool>;
using SoundEffectsEnabled = kx::DataInfo<DataId::SoundEffectsEnabled, bool>;
using SavedScoreGame = kx::DataInfo<DataId::SavedScoreGame, std::string>;
using Wins = kx::DataInfo<DataId::Wins, unsigned>;
using Losses = kx::DataInfo<DataId::Losses, unsigned>;
using ChoppedTwos = kx::DataInfo<DataId::ChoppedTwos, unsigned>;
using InstantWins = kx::DataInfo<DataId::InstantWins, unsigned>;
using MusicEnabled = kx::DataInfo<DataId::MusicEnabled, bool>;
using Avatar = kx::DataInfo<DataId::Avatar, unsigned>;
using DevMode = kx::DataInfo<DataId::DevMode, bool>;
using LaunchCount = kx::DataInfo<DataId::LaunchCount, unsigned>;
using Difficulty = kx::DataInfo<DataId::Difficulty, unsigned>;
using LastVersionCode = kx::DataInfo<DataId::LastVersionCode, std::string>;
using BettingLevel = kx::DataInfo<DataId::BettingLevel, unsigned>;
// Keyed by the seat index 0..3.
using Money = kx::DataInfo<DataId::Money, long long, unsigned>;
using CasinoGameInProgress = kx::DataInfo<DataId::CasinoGameInProgress, bool>;
using SavedCasinoGame = kx::DataInfo<DataId::SavedCasinoGame, std::string>;
using LaunchesSinceUpdate = kx::DataInfo<DataId::LaunchesSinceUpdate, unsigned>;
using AppRateReferenceTime = kx::DataInfo<DataId::AppRateReferenceTime, long long>;
using GameServicesAutoSignIn = kx::DataInfo<DataId::GameServicesAutoSignIn, bool>;
using AdFree = kx::DataInfo<DataId::AdFree, bool>;
// A JSON array of order ids.
using CreditedOrders = kx::DataInfo<DataId::CreditedOrders, std::string>;
using LaunchesSinceLaunchAd = kx::DataInfo<DataId::LaunchesSinceLaunchAd, unsigned>;
using DemoGame = kx::DataInfo<DataId::DemoGame, bool>;
using LuckyStar = kx::DataInfo<DataId::LuckyStar, bool>;
using GoalChoice = kx::DataInfo<DataId::GoalChoice, int>;
using VipStars = kx::DataInfo<DataId::VipStars, int>;
using DailyRewardFirstClaim = kx::DataInfo<DataId::DailyRewardFirstClaim, bool>;
using DailyRewardClaims = kx::DataInfo<DataId::DailyRewardClaims, int>;
using DailyRewardLastClaim = kx::DataInfo<DataId::DailyRewardLastClaim, long long>;

} // namespace dravlon::data
