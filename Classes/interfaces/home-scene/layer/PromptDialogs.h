#pragma once

namespace dravlon {

// Wires the daily reward and the rating prompt into their managers, which sit below the menus
// and so open them through an opener: each opener loads its dialog and shows it at the top
// level. The start-up installs them once, before the first scene opens.
class PromptDialogs {
public:
    static void installOpeners();

    PromptDialogs() = delete;
};

} // namespace dravlon
