#pragma once

namespace dravlon {

// Signs in to the platform's game services and sends the leaderboard scores: the user's chips
// to "chip", the VIP score to the VIP board.
class GameServices {
public:
    static GameServices& getInstance();

    // Signs in only when the stored auto sign-in is set.
    void initialize();
    void logIn();
    // Each show signs in instead when not connected.
    void showAllLeaderboards();
    void showVipLeaderboard();
    void showMoneyLeaderboard();
    // Truncated towards zero; a value beyond the int range is clamped to it. Only when connected.
    void submitScore(float score);
    // Clamped to 0..2147483647. Only when connected.
    void submitMoney(long long money);

private:
    GameServices() = default;
};

} // namespace dravlon
