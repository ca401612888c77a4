/*
 * Backs the typed reads and stores with one JSON document, held in memory and loaded from the save
 * file on first use. A store passes through onSaving, flush and setGameData, which writes the
 * whole document; a read goes to onLoading, which checks the stored text against the datum's kind
 * and falls back to a default. The user's chips carry a suffix hashed from their text, and a
 * mismatch reads as the default amount. storeTogether delays the write until a group of stores is
 * done. Saved games load through the same path, so initialize registers the handler first.
 */
#include "Classes/components/Preferences.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>

#include "Classes/components/PreferencesSettings.h"
#include "Classes/components/StoredData.h"
#include "engine/core/Random.h"
#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXDataTraits.h"
#include "libraries/kx-library/KXSha1.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"

namespace dravlon {

namespace {

using Json = nlohmann::json;

constexpr const char* SourcePath = "Classes/components/Preferences";
constexpr const char* LogTag = "dravlon";
// The key of the user's own chips: with data id 19 the member is "19___0". Other money keys take
// the ordinary path, without a suffix.
constexpr const char* UserMoneyKey = "___0";

// The value type of a stored datum, as far as a read must check that its text loads.
enum class Kind { Unsigned, Bool, Text, LongLong, Int, Untyped, Refused };

struct Datum {
    Kind kind;
    // What a read gives when nothing is stored; null stands for the current time.
    const char* defaultText;
};

constexpr const char* Now = nullptr;

// Rows are found by position, so a row's place is its data id, and its kind must agree with the
// value type in StoredData.h. A row left out at the end would still compile: it would be
// zero-filled, which means an Unsigned whose default is the current time.
constexpr std::array<Datum, DataId::Last + 1> Data = {{
    {Kind::Unsigned, "2"},  // 0 background
    {Kind::Unsigned, "0"},  // 1 card front style
    {Kind::Unsigned, "0"},  // 2 card back style
    {Kind::Bool, "1"},      // 3 show remaining cards
    {Kind::Bool, "1"},      // 4 sound effects
    {Kind::Text, ""},       // 5 saved score game
    {Kind::Unsigned, "0"},  // 6 wins
    {Kind::Unsigned, "0"},  // 7 losses
    {Kind::Unsigned, "0"},  // 8 chopped Twos
    {Kind::Unsigned, "0"},  // 9 instant wins
    {Kind::Bool, "1"},      // 10 music
    {Kind::Unsigned, "0"},  // 11 avatar
    {Kind::Bool, "0"},      // 12 dev mode (answered from memory)
    {Kind::Refused, ""},    // 13
    {Kind::Int, "0"},       // 14 language
    {Kind::Unsigned, "0"},  // 15 launch count
    {Kind::Unsigned, "3"},  // 16 difficulty
    {Kind::Text, ""},       // 17 last version code
    {Kind::Unsigned, "0"},  // 18 betting level
    // The user's chips have their own rule; the other seats read 0, "deal new opponents".
    {Kind::LongLong, "0"},  // 19 money
    {Kind::Bool, "0"},      // 20 casino game in progress
    {Kind::Text, ""},       // 21 saved casino game
    {Kind::Unsigned, "0"},  // 22 launches since update
    {Kind::LongLong, Now},  // 23 app-rate reference time
    {Kind::Int, "0"},       // 24 app-rate choice
    {Kind::Refused, ""},    // 25
    {Kind::Untyped, "0"},   // 26
    {Kind::Bool, "0"},      // 27 game services auto sign-in
    {Kind::Bool, "0"},      // 28 ad free
    {Kind::Text, ""},       // 29 credited chip orders
    {Kind::Unsigned, "0"},  // 30 launches since launch ad
    {Kind::Bool, "0"},      // 31 demo game
    {Kind::Bool, "0"},      // 32 lucky star
    {Kind::Int, "0"},       // 33 goal choice
    {Kind::Int, "0"},       // 34 VIP stars
    {Kind::Untyped, Now},   // 35
    {Kind::Refused, ""},    // 36
    {Kind::Untyped, Now},   // 37
    {Kind::Bool, "1"},      // 38 daily reward first claim
    {Kind::Int, "0"},       // 39 daily reward claims
    {Kind::LongLong, Now},  // 40 daily reward last claim
}};

bool isRefused(unsigned dataId) { return dataId > DataId::Last || Data[dataId].kind == Kind::Refused; }

std::string nowText() { return std::to_string(static_cast<long long>(std::time(nullptr))); }

std::string defaultText(unsigned dataId) {
    const char* text = Data[dataId].defaultText;
    return text == Now ? nowText() : text;
}

template <typename T>
bool loads(const std::string& text) {
    try {
        kx::DataTraits<T>::load(text);
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

bool isValueOf(Kind kind, const std::string& text) {
    switch (kind) {
    case Kind::Unsigned: return loads<unsigned>(text);
    case Kind::Bool: return loads<bool>(text);
    case Kind::LongLong: return loads<long long>(text);
    case Kind::Int: return loads<int>(text);
    case Kind::Text:
    case Kind::Untyped:
    case Kind::Refused: return true;
    }
    return false;
}

// The whole text as a decimal long long, nothing before or after it.
std::optional<long long> exactLongLong(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value, 10);
    // from_chars takes no leading space or plus sign and reports overflow as an error. "12a" stops
    // at the a, so last differs from end and nothing is returned; "-5" is accepted.
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

void logError(const std::string& text) { stage::Log::write(stage::Log::Error, LogTag, text); }

// The whole file; false, with errno set, when it cannot be opened or a read fails.
bool readWhole(const std::string& path, std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    char buffer[16384];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, read);
    }
    const bool failed = std::ferror(file) != 0;
    // fclose may change errno, so the value left by the reads is put back for the caller's
    // message.
    const int readError = errno;
    std::fclose(file);
    errno = readError;
    return !failed;
}

std::string memberName(unsigned dataId, const std::string& key) { return std::to_string(dataId) + key; }

// The project's own shuffle, so that the suffix is the same with every standard library.
std::string shuffled(std::string salt, std::mt19937& generator) {
    engine::core::shuffle(salt.begin(), salt.end(), generator);
    return salt;
}

std::unique_ptr<Preferences>& instanceSlot() {
    static std::unique_ptr<Preferences> instance;
    return instance;
}

} // namespace

Preferences* Preferences::getInstance() {
    auto& instance = instanceSlot();
    if (!instance) {
        instance.reset(new Preferences());
    }
    return instance.get();
}

void Preferences::destroyInstance() { instanceSlot().reset(); }

void Preferences::initialize() {
    if (initialized_) {
        return;
    }
    auto handler = std::make_unique<kx::DataHandler>(0);
    handler->setCallback(kx::DataHandler::SetCallback(
        [this](unsigned dataId, const std::string& key, const std::string& value) { onSaving(dataId, key, value); }));
    handler->setCallback(kx::DataHandler::GetCallback(
        [this](unsigned dataId, const std::string& key, std::string& value) { return onLoading(dataId, key, value); }));
    // loadLastSavedGame reads through kx::get, which the callbacks set above answer, so the
    // handler has to be in place before it. The callbacks hold this; the object owns the handler,
    // so they end with it.
    handler_ = std::move(handler);
    loadLastSavedGame();
    initialized_ = true;
}

bool Preferences::onLoading(unsigned dataId, const std::string& key, std::string& value) {
    // Kept in memory only: answered before the document is fetched, so it does not cause the save
    // file to be read, and a new object starts with it off.
    if (dataId == DataId::DevMode) {
        value = devMode_ ? "1" : "0";
        return true;
    }
    const Json& document = getGameData();
    const auto found = document.find(memberName(dataId, key));
    const Json* stored = found == document.end() ? nullptr : &*found;
    if (isRefused(dataId)) {
        KX_ASSERTION_LINE(SourcePath, "onLoading");
        return false;
    }
    // The user's chips are stored as value_suffix, so readMoney has to split and check them; the
    // general path would treat the whole text as the number.
    if (dataId == DataId::Money && key == UserMoneyKey) {
        value = readMoney(stored);
        return true;
    }
    if (stored && stored->is_string() && isValueOf(Data[dataId].kind, stored->get_ref<const std::string&>())) {
        value = stored->get<std::string>();
        return true;
    }
    if (stored) {
        // Damaged by hand or by another program: the default, so that no read can throw.
        KX_ASSERTION_LINE(SourcePath, "onLoading");
    }
    value = defaultText(dataId);
    return true;
}

// For example, "750_" followed by integritySuffix("750") reads as "750". The same suffix after
// "900_", or a bare "900", gives "50000".
std::string Preferences::readMoney(const Json* stored) const {
    const std::string fallback = std::to_string(DefaultMoney);
    if (!stored) {
        return fallback;
    }
    if (!stored->is_string()) {
        KX_ASSERTION_LINE(SourcePath, "onLoading");
        return fallback;
    }
    const std::string& text = stored->get_ref<const std::string&>();
    const auto separator = text.find('_');
    if (separator == std::string::npos) {
        return fallback;
    }
    const std::string valueText = text.substr(0, separator);
    const std::optional<long long> value = exactLongLong(valueText);
    if (!value || integritySuffix(valueText) != text.substr(separator + 1)) {
        return fallback;
    }
    return std::to_string(*value);
}

void Preferences::onSaving(unsigned dataId, const std::string& key, const std::string& value) {
    if (isRefused(dataId)) {
        KX_ASSERTION_LINE(SourcePath, "onSaving");
        return;
    }
    if (dataId == DataId::DevMode) {
        devMode_ = value == "1";
        return;
    }
    const bool userMoney = dataId == DataId::Money && key == UserMoneyKey;
    Json object = Json::object();
    object[memberName(dataId, key)] = userMoney ? value + "_" + integritySuffix(value) : value;
    flush(object);
}

Json& Preferences::getGameData() {
    if (_dataJson.is_null()) {
        readSaveFile();
    }
    // Still null when the file is missing, unreadable, unusable or holds a JSON null. Making it an
    // empty object here also means that this object does not try the file again.
    if (_dataJson.is_null()) {
        _dataJson = Json::object();
    }
    return _dataJson;
}

void Preferences::readSaveFile() {
    const std::string& path = getFilePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    std::string text;
    if (!readWhole(path, text)) {
        // Permissions or the disk, not the content: the file may well be whole.
        logError("save file " + path + " cannot be read (" + std::strerror(errno) +
                 "); running on defaults, and this run leaves the file as it is");
        saveFileUnreadable_ = true;
        return;
    }
    // An empty text would not parse and would be set aside as damaged; it counts as an empty
    // document instead.
    if (text.empty()) {
        text = "{}";
    }
    // With exceptions off, bad text gives a discarded value, not a throw. A literal null is
    // neither damaged nor an object, and is left for getGameData to replace.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        keepAside("does not parse");
    } else if (!document.is_null() && !document.is_object()) {
        KX_ASSERTION_LINE(SourcePath, "getGameData");
        keepAside("is not an object");
    } else {
        _dataJson = std::move(document);
    }
}

// The next store replaces a save file that cannot be used; a copy of it stays beside it.
void Preferences::keepAside(const std::string& reason) {
    const std::string& path = getFilePath();
    std::string copy = path + ".corrupt-" + nowText();
    std::error_code error;
    // Two damaged files within one second would share a name, so numbers follow from 2:
    // .corrupt-T, then .corrupt-T-2, then .corrupt-T-3. Without them the rename could replace an
    // earlier copy.
    for (int n = 2; std::filesystem::exists(copy, error); ++n) {
        copy = path + ".corrupt-" + nowText() + "-" + std::to_string(n);
    }
    std::filesystem::rename(path, copy, error);
    if (error) {
        logError("save file " + path + " " + reason + "; cannot keep it aside: " + error.message());
    } else {
        logError("save file " + path + " " + reason + "; kept aside as " + copy + ", starting empty");
    }
}

void Preferences::flush(const Json& object) {
    Json& document = getGameData();
    for (const auto& [name, value] : object.items()) {
        document[name] = value;
    }
    if (storingTogether_) {
        storedTogether_ = true;
        return;
    }
    // A failed write is not reported to the caller. The new values remain in memory and go out
    // with the next store, since each write carries the whole document.
    setGameData(document);
}

bool Preferences::setGameData(const Json& document) {
    if (saveFileUnreadable_) {
        return false;
    }
    // Bytes that are not valid UTF-8 become the replacement character; the library's default
    // handler would throw on them.
    const std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (!stage::FileUtils::getInstance()->writeStringToFile(text, getFilePath())) {
        logError("save file not written; the next store writes it again");
        return false;
    }
    return true;
}

bool Preferences::storeTogether(const std::function<void()>& stores) {
    // A nested step takes no copy of its own, and its true says nothing about the disk. If it
    // throws and the outer stores catch that, what it had stored remains in the document.
    if (storingTogether_) {
        stores(); // within an outer step, which writes
        return true;
    }
    // A full copy, to undo the stores on a throw. Only the document is put back: devMode_ and
    // savedGames_ keep what the stores did to them.
    Json before = getGameData();
    storingTogether_ = true;
    storedTogether_ = false;
    try {
        stores();
    } catch (...) {
        storingTogether_ = false;
        _dataJson = std::move(before);
        throw;
    }
    storingTogether_ = false;
    // When this write fails the values stay in the document, unlike after a throw.
    return !storedTogether_ || setGameData(getGameData());
}

const std::string& Preferences::getFilePath() {
    if (filePath_.empty()) {
        filePath_ = stage::FileUtils::getInstance()->getWritablePath() + FileName;
    }
    return filePath_;
}

std::string Preferences::integritySuffix(const std::string& valueText) {
    // A fresh generator with a fixed seed gives the same suffix for the same text. Both shuffles
    // draw from it, so they are separate statements in a set order; swapping them, or changing the
    // seed or salts, would make stored chips read as DefaultMoney.
    std::mt19937 generator(PreferencesSettings::integritySeed);
    const std::string first = shuffled(PreferencesSettings::firstSalt, generator);
    const std::string second = shuffled(PreferencesSettings::secondSalt, generator);
    return kx::generateSha1(first + valueText + second);
}

void Preferences::saveGame(engine::thirteen::PointMode mode, const GameData& record) {
    // From a copy: the record handed in may be the held one that is about to be replaced.
    auto held = std::make_unique<GameData>(record);
    const std::string text = held->toString();
    // The check comes before anything is replaced, so a refused record leaves the held game as
    // well as the stored text alone.
    if (GameData readBack; !readBack.parseThirteen(text)) {
        logError("saved game of point mode " + std::to_string(static_cast<int>(mode)) +
                 " would not read back; the one stored before is kept");
        return;
    }
    // This may destroy the object that record refers to, so record must not be used from here on.
    savedGames_[mode] = std::move(held);
    switch (mode) {
    case engine::thirteen::PointMode::Casino:
        // Each set writes the file unless the caller wraps saveGame in storeTogether. The text
        // goes first, so a document with the new progress flag already holds the game it refers
        // to.
        kx::set<data::SavedCasinoGame>(text);
        kx::set<data::CasinoGameInProgress>(true);
        break;
    case engine::thirteen::PointMode::Score:
        kx::set<data::SavedScoreGame>(text);
        break;
    }
}

bool Preferences::hasSavedGame(engine::thirteen::PointMode mode) const { return savedGames_.count(mode) != 0; }

const GameData* Preferences::getLastSavedGame(engine::thirteen::PointMode mode) const {
    const auto found = savedGames_.find(mode);
    return found == savedGames_.end() ? nullptr : found->second.get();
}

void Preferences::clearSavedGame(engine::thirteen::PointMode mode) { savedGames_.erase(mode); }

void Preferences::loadLastSavedGame() {
    loadSavedGame(engine::thirteen::PointMode::Score, kx::get<data::SavedScoreGame>());
    loadSavedGame(engine::thirteen::PointMode::Casino, kx::get<data::SavedCasinoGame>());
}

void Preferences::loadSavedGame(engine::thirteen::PointMode mode, const std::string& text) {
    GameData record;
    // A refused text does not remove a record already held for the mode. Empty text is the default
    // when no game was saved, so it is passed over without a log entry.
    if (record.parseThirteen(text)) {
        savedGames_[mode] = std::make_unique<GameData>(record);
    } else if (!text.empty()) {
        logError("saved game of point mode " + std::to_string(static_cast<int>(mode)) + " is damaged; not resumed");
    }
}

} // namespace dravlon
