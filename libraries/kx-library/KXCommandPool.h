#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "libraries/kx-library/KXCommandPoolBase.h"
#include "libraries/kx-library/KXDataTraits.h"

namespace kx {

/// Commands whose patterns are words with "%" placeholders: `addCommand({"ADD", "MONEY", "%"}, f)`
/// on a `CommandPool<int>` runs f(500) for the words ADD MONEY 500. The placeholder words are
/// parsed with the data layer's conversions; a word that does not parse, or a missing one, makes
/// the pattern not match.
template <typename... Arguments>
class CommandPool : public detail::CommandPoolBase {
public:
    static constexpr const char* Placeholder = "%";
    using Function = std::function<void(const Arguments&...)>;

    void addCommand(std::vector<std::string> pattern, Function function) {
        entries_.push_back({std::move(pattern), std::move(function)});
    }

    bool process(const std::vector<std::string>& words) override {
        for (const Entry& entry : entries_) {
            if (run(entry, words)) {
                return true;
            }
        }
        return false;
    }

private:
    struct Entry {
        std::vector<std::string> pattern;
        Function function;
    };

    static bool run(const Entry& entry, const std::vector<std::string>& words) {
        if (words.size() != entry.pattern.size()) {
            return false;
        }
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (entry.pattern[i] == Placeholder) {
                texts.push_back(words[i]);
            } else if (entry.pattern[i] != words[i]) {
                return false;
            }
        }
        return call(entry.function, texts, std::index_sequence_for<Arguments...>());
    }

    template <std::size_t... Index>
    static bool call(const Function& function, const std::vector<std::string>& texts, std::index_sequence<Index...>) {
        if (texts.size() < sizeof...(Arguments)) {
            return false;
        }
        std::tuple<Arguments...> arguments;
        try {
            ((std::get<Index>(arguments) = DataTraits<Arguments>::load(texts[Index])), ...);
        } catch (const std::invalid_argument&) {
            return false;
        } catch (const std::out_of_range&) {
            return false;
        }
        function(std::get<Index>(arguments)...);
        return true;
    }

    std::vector<Entry> entries_;
};

} // namespace kx
