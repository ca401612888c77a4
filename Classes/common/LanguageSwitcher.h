#pragma once

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "Classes/common/Language.h"

namespace dravlon {

class MultilingualDelegate;

// Every text the user reads: both dictionaries, looked up by key and language, with "%"
// arguments filled in. A change of language is stored and redraws every live text at once.
class LanguageSwitcher {
public:
    // The key that means no text.
    static const std::string NullKey;

    static LanguageSwitcher* getInstance();

    // Loads the English dictionary, then the Vietnamese one.
    void initialize();
    void loadDictionary(Language language, const std::string& code);

    // The stored language; a stored value that is not a language reads as Vietnamese.
    Language getCurrentLanguage();
    void changeLanguage(Language language);

    std::string getText(Language language, const std::string& key);
    std::string getText(Language language, const std::string& key, const std::vector<std::string>& arguments);

    void addDelegate(MultilingualDelegate* delegate);
    void removeDelegate(MultilingualDelegate* delegate);

private:
    LanguageSwitcher() = default;

    void reportUnknownStoredLanguage(const std::string& reason);

    std::map<std::string, std::map<Language, std::string>> dictionary_;
    std::unordered_set<MultilingualDelegate*> delegates_;
    bool reportedUnknownLanguage_ = false;
};

} // namespace dravlon
