/*
 * Loads each language's strings into one table, keyed by text key and then by language, and
 * answers lookups from it. A language change is written to the stored setting and then passed to
 * the registered delegates. These are held as raw pointers, so each must be removed before it is
 * destroyed. The dictionaries have to be loaded before the first lookup, since a key that is not
 * found gives a placeholder and an assertion line.
 */
#include "Classes/common/LanguageSwitcher.h"

#include <stdexcept>

#include "Classes/common/MultilingualDelegate.h"
#include "libraries/kx-library/KXAssert.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"

namespace dravlon {

namespace {
constexpr const char* kSource = "Classes/common/LanguageSwitcher";
}

const std::string LanguageSwitcher::NullKey = "_______this_is_a_null_key___";

LanguageSwitcher* LanguageSwitcher::getInstance() {
    static LanguageSwitcher switcher;
    return &switcher;
}

void LanguageSwitcher::initialize() {
    loadDictionary(Language::English, "en");
    loadDictionary(Language::Vietnamese, "vi");
}

void LanguageSwitcher::loadDictionary(Language language, const std::string& code) {
    const stage::ValueMap entries =
        stage::FileUtils::getInstance()->getValueMapFromFile("configs/" + code + ".lproj/strings.plist");
    // Entries merge into what is already loaded: a key read again for the same language takes the
    // later text, and the other language's text stays.
    for (const auto& [key, text] : entries) {
        dictionary_[key][language] = text.asString();
    }
}

Language LanguageSwitcher::getCurrentLanguage() {
    std::string stored;
    try {
        const Language language = kx::get<data::Language>();
        // An enum can hold a number that names no language, so a successful read is checked too: a
        // stored 7 is reported as "7" and read as Vietnamese. The setting itself is left as it
        // was.
        if (language == Language::Vietnamese || language == Language::English) {
            return language;
        }
        stored = std::to_string(static_cast<int>(language));
    } catch (const std::exception&) {
        stored = "unreadable";
    }
    reportUnknownStoredLanguage(stored);
    return Language::Vietnamese;
}

void LanguageSwitcher::reportUnknownStoredLanguage(const std::string& stored) {
    // The flag is never reset, so repeated reads of a bad setting log one line.
    if (reportedUnknownLanguage_) {
        return;
    }
    reportedUnknownLanguage_ = true;
    stage::Log::printf(stage::Log::Warn, "stored language %s is not a language; texts are in Vietnamese",
                       stored.c_str());
}

void LanguageSwitcher::changeLanguage(Language language) {
    kx::set<data::Language>(language);
    // A delegate may create or destroy other texts while it redraws.
    const std::vector<MultilingualDelegate*> delegates(delegates_.begin(), delegates_.end());
    // Walking the copy keeps the loop valid while the set changes, and the lookup skips a delegate
    // that an earlier one's redraw removed.
    for (MultilingualDelegate* delegate : delegates) {
        if (delegates_.count(delegate) != 0) {
            delegate->setLanguage(language);
        }
    }
}

std::string LanguageSwitcher::getText(Language language, const std::string& key) {
    if (key == NullKey) {
        return "null";
    }
    const auto entry = dictionary_.find(key);
    if (entry != dictionary_.end()) {
        const auto translation = entry->second.find(language);
        if (translation != entry->second.end()) {
            return translation->second;
        }
    }
    // A key that only the other language has ends here too; there is no fallback between
    // languages.
    KX_ASSERTION_LINE(kSource, "getText");
    return "{null}";
}

std::string LanguageSwitcher::getText(Language language, const std::string& key,
                                      const std::vector<std::string>& arguments) {
    const std::string text = getText(language, key);
    std::string result;
    result.reserve(text.size());
    std::size_t nextArgument = 0;
    // "%/% (50%%)" with "3" and "5" gives "3/5 (50%)". Inserted arguments are not scanned again,
    // surplus ones are ignored, and a "%" with no argument left is dropped with an assertion line.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '%') {
            result += '%';
            ++i;
        } else if (nextArgument < arguments.size()) {
            result += arguments[nextArgument++];
        } else {
            KX_ASSERTION_LINE(kSource, "getText");
        }
    }
    return result;
}

void LanguageSwitcher::addDelegate(MultilingualDelegate* delegate) {
    delegates_.insert(delegate);
}

void LanguageSwitcher::removeDelegate(MultilingualDelegate* delegate) {
    delegates_.erase(delegate);
}

} // namespace dravlon
