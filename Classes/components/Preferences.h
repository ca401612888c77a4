#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Classes/components/GameData.h"
#include "engine/thirteen/PointMode.h"
#include "libraries/kx-library/KXDataHandler.h"

namespace dravlon {

// The save file behind the keyed data layer: the handler of priority 0 that answers every read
// of stored data from one JSON document and writes the whole document back at every store. It
// also holds the saved game of each point mode. Engine thread only.
class Preferences {
public:
    static constexpr const char* FileName = "tarvik-game-data.json";
    // What the user's chips read as when they are absent or do not match their integrity suffix.
    static constexpr long long DefaultMoney = 50000;

    static Preferences* getInstance();
    // Ends the process-wide object and its handler; the next getInstance starts afresh, reading
    // the save file again (tests, to stand for a new run).
    static void destroyInstance();

    // Registers the handler and loads the saved games; a second call does nothing.
    void initialize();

    void onSaving(unsigned dataId, const std::string& key, const std::string& value);
    bool onLoading(unsigned dataId, const std::string& key, std::string& value);

    // The whole document, read from the save file on first use.
    nlohmann::json& getGameData();
    // Merges the members of a small object into the document and writes the file (once, at the
    // end, inside storeTogether).
    void flush(const nlohmann::json& object);
    // Writes the document over the save file; true when it reached the disk.
    bool setGameData(const nlohmann::json& document);
    // Runs the stores made by `stores` as one step: the file is written once, after the last of
    // them, so that it holds all of them or none. True when that write reached the disk (or
    // nothing was stored). When `stores` throws, the document is put back and nothing is written.
    bool storeTogether(const std::function<void()>& stores);

    static std::string integritySuffix(const std::string& valueText);

    void saveGame(engine::thirteen::PointMode mode, const GameData& record);
    bool hasSavedGame(engine::thirteen::PointMode mode) const;
    // The held record of the mode, or null; valid until the next saveGame or clearSavedGame of it.
    const GameData* getLastSavedGame(engine::thirteen::PointMode mode) const;
    // Forgets the held record in memory only; the stored text stays.
    void clearSavedGame(engine::thirteen::PointMode mode);
    void loadLastSavedGame();

private:
    Preferences() = default;

    const std::string& getFilePath();
    void readSaveFile();
    void keepAside(const std::string& reason);
    std::string readMoney(const nlohmann::json* stored) const;
    void loadSavedGame(engine::thirteen::PointMode mode, const std::string& text);

    bool initialized_ = false;
    bool devMode_ = false;
    std::map<engine::thirteen::PointMode, std::unique_ptr<GameData>> savedGames_;
    std::unique_ptr<kx::DataHandler> handler_;
    nlohmann::json _dataJson;
    // A save file that exists but cannot be read is left as it is for the whole run: stores
    // change only what the run holds in memory.
    bool saveFileUnreadable_ = false;
    std::string filePath_;
    bool storingTogether_ = false;
    bool storedTogether_ = false;
};

} // namespace dravlon
