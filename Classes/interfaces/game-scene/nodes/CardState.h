#pragma once

namespace dravlon {

// What a card sprite shows.
enum class CardState : unsigned {
    Normal = 0,      // face up, plain face frame
    Highlighted = 1, // face up with the highlight overlay; also the selected look
    Back = 2,        // face down
};

} // namespace dravlon
