#pragma once

#include <string>
#include <vector>

#include "Classes/common/Language.h"

namespace dravlon {

// A live text: it remembers its key, arguments and language and writes the resulting text
// into its node whenever one of them changes. It is registered with the language switcher for
// its whole life, so a change of language reaches it at once.
class MultilingualDelegate {
public:
    MultilingualDelegate();
    virtual ~MultilingualDelegate();
    MultilingualDelegate(const MultilingualDelegate&) = delete;
    MultilingualDelegate& operator=(const MultilingualDelegate&) = delete;

    virtual void setText(const std::string& text) = 0;
    virtual std::string getText() const = 0;

    void setKey(const std::string& key);
    void setKey(const std::string& key, const std::vector<std::string>& arguments);
    void setFormat(const std::vector<std::string>& arguments);
    void setLanguage(Language language);
    void updateText();

    Language getLanguage() const { return language_; }
    const std::string& getKey() const { return key_; }

private:
    Language language_;
    std::string key_;
    std::vector<std::string> arguments_;
};

} // namespace dravlon
