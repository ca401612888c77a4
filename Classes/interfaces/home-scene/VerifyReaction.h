#pragma once

#include <string>

namespace dravlon {

// What the app does with the web service's verify reply: the server's notice, quitting, or the
// update prompt, then the downloads of the event and promotion pictures not yet on disk. It runs
// once per launch, from whichever scene sees the reply first: the launch scene or the home scene
// (also when the reply came while neither was listening, as during a fade or at the table).
class VerifyReaction {
public:
    static constexpr int NoticeStatus = -1;
    static constexpr int QuitStatus = -2;

    // Reacts to a reply that has arrived, unless that was done already.
    static void reactOnce();
    // Forgets that the reply was handled (tests start a new launch).
    static void forget();

    // Whether a server version is newer than the app's: both read as dotted numbers, a missing
    // part counting as 0 ("1.10" is newer than "1.9"). An empty or unreadable server version is
    // never newer.
    static bool isNewerVersion(const std::string& serverVersion, const std::string& appVersion);

    VerifyReaction() = delete;

private:
    static void react();
};

} // namespace dravlon
