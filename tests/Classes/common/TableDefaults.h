#pragma once

#include <string>
#include <utility>

#include "Classes/components/DataId.h"
#include "tests/Classes/common/MemoryStore.h"

namespace dravlon::testing {

// What the save file answers for the data a table reads before anything stored them (Vietnamese,
// no tutorial, difficulty 3, the lowest stake, no statistics), except that sounds are off and
// every seat has 100000 chips. A screen that opens the table needs them.
inline MemoryStore::Entries tableDefaults() {
    MemoryStore::Entries entries;
    const std::pair<unsigned, const char*> values[] = {
        {DataId::Language, "0"},       {DataId::DemoGame, "0"},           {DataId::LuckyStar, "0"},
        {DataId::GoalChoice, "1"},     {DataId::Difficulty, "3"},         {DataId::BettingLevel, "0"},
        {DataId::Avatar, "0"},         {DataId::VipStars, "0"},           {DataId::CasinoGameInProgress, "0"},
        {DataId::Wins, "0"},           {DataId::Losses, "0"},             {DataId::InstantWins, "0"},
        {DataId::ChoppedTwos, "0"},    {DataId::AppRateChoice, "0"},      {DataId::LaunchesSinceUpdate, "3"},
        {DataId::AppRateReferenceTime, "0"}, {DataId::ShowRemainingCards, "1"}, {DataId::Background, "0"},
        {DataId::CardFrontStyle, "0"}, {DataId::CardBackStyle, "0"},      {DataId::SoundEffectsEnabled, "0"},
        {DataId::MusicEnabled, "0"},
    };
    for (const auto& [id, value] : values) {
        entries[{id, ""}] = value;
    }
    for (unsigned seat = 0; seat < 4; ++seat) {
        entries[{DataId::Money, "___" + std::to_string(seat)}] = "100000";
    }
    return entries;
}

} // namespace dravlon::testing
