/*
 * Lists the assets that the program's code asks for by name, so that AssetCheck can report those
 * that were not built. The names stand in tables, come from CardFrameNames and the emotion list,
 * or are put together from a prefix and a number; requiredByCode runs through them all and add
 * gives them a common origin. A name that the code starts to use has to be entered here, or its
 * absence goes unnoticed by the check.
 */
#include "assets/tools/RequiredAssets.h"

#include "Classes/effects/Emotions.h"
#include "assets/tools/CardFrameNames.h"

#include <string>

namespace assets {
namespace {

// The background music and 22 further files, as many as SoundEffect has values besides Silent. The
// position in the table has no meaning for the check, which goes by file name.
const char* const kSoundFiles[] = {
    "button_click.mp3", "chia_bai.mp3",      "win.mp3",           "thua.mp3",       "bo_qua.mp3",
    "toi_luot.mp3",     "chet_may_ne_con.mp3", "chiu_thua_di.mp3", "doi_heo_ne.mp3", "heo_ne.mp3",
    "tu_quy_ne.mp3",    "ho_bao_ha_may.mp3", "may_ha_buoi.mp3",   "lau_ba_co_luon.mp3", "le_di.mp3",
    "ngon_do_di.mp3",   "downcards.mp3",     "downcardshard.mp3", "downcardssoft.mp3", "dung_lai.mp3",
    "rut_bai_0.mp3",    "rut_bai_1.mp3",     "background.mp3",
};

// A name without an extension also matches a file with ".ttf" added, so "Arial" is met by
// Arial.ttf.
const char* const kFonts[] = {"Arial", "MyriadPro-BoldCond.ttf"};

// Text keys spelled out in the code of the table, the menus and the dialogs.
const char* const kTextKeys[] = {
    "player_name_me",
    "info_dialog_ok", "info_dialog_yes", "info_dialog_no", "info_dialog_no_ads", "info_dialog_ads_cancelled",
    "info_dialog_ask_for_resume", "info_dialog_abort_game", "received_money_with_amount",
    "lucky_star_hint", "lucky_star_success", "tutorial_complete",
    "ranking_board_goal", "ending_score_layer_receive_star", "ending_score_layer_take_star",
    "vip_level_up_layer_result_up", "vip_level_up_layer_result_down",
    "iap_succeeded_content", "iap_failed_content", "shop_dialog_bought",
    "option_on", "option_off", "money_dialog_chips",
    "statistics_dialog_wins", "statistics_dialog_losses", "statistics_dialog_chopped_twos",
    "statistics_dialog_instant_wins",
    "tutorial_general_rule_description",
    "tutorial_card_combination_four_sequential", "tutorial_card_combination_four_sequential_2",
    "tutorial_card_combination_three_sequential", "tutorial_card_combination_three_sequential_2",
    "tutorial_card_combination_foak", "tutorial_card_combination_foak_2",
    "tutorial_card_combination_straight", "tutorial_card_combination_straight_2",
    "tutorial_card_combination_triple", "tutorial_card_combination_triple_2",
    "tutorial_card_combination_pair", "tutorial_card_combination_pair_2",
    "tutorial_bomb_rules_foak", "tutorial_bomb_rules_three_sequential", "tutorial_bomb_rules_four_sequential",
};

// The finishing badges of the seats, by place.
const char* const kFinishingBadgeFrames[] = {"Nhat.png", "Nhi.png", "Ba.png", "Bet.png", "Toitrang.png"};

// The game scene's combination banners and the texts of its lucky-star offer.
const char* const kGameSceneFrames[] = {"Tuquy.png", "Badoithong.png", "Bondoithong.png"};
// These seven keys also stand in kTextKeys and so enter the list twice. Keeping the scene's own
// set whole lets either table change without regard to the other.
const char* const kGameSceneKeys[] = {"lucky_star_hint", "lucky_star_success", "info_dialog_yes", "info_dialog_no",
                                      "info_dialog_no_ads", "info_dialog_ads_cancelled", "info_dialog_ok"};

// Only the first key of each pair is given; requiredByCode adds the one ending in "_2", so these
// eight entries stand for sixteen texts.
const char* const kInstantWinKeys[] = {
    "tutorial_instant_win_dragon_head",        "tutorial_instant_win_same_color",
    "tutorial_instant_win_six_sequential_pair", "tutorial_instant_win_six_pairs",
    "tutorial_instant_win_five_sequential_pair", "tutorial_instant_win_quad_two",
    "tutorial_instant_win_quad_three",          "tutorial_instant_win_three_sequential_with_three",
};

// The kind must be one that AssetCheck::problems knows, otherwise it reports an unknown kind. The
// origin appears in its message as "asked for by the code", and the empty sheet accepts a frame
// from any sheet.
void add(std::vector<Requirement>& list, const char* kind, const std::string& name) {
    list.push_back({kind, name, "the code", ""});
}

}  // namespace

std::vector<Requirement> requiredByCode() {
    std::vector<Requirement> list;
    // Covers both face styles with 52 cards each, 104 frames, through the same functions that name
    // the generated pictures.
    for (const std::string& name : cardFaceFrameNames()) add(list, "frame", name);
    for (const std::string& name : cardBackFrameNames()) add(list, "frame", name);
    add(list, "frame", kCardHighlightFrame);
    // The ids are taken to run from 0 without a gap: the loop ends at the first id for which
    // getEmotion returns null, so an emotion beyond a gap would not be listed.
    for (dravlon::EmotionID id = 0; const dravlon::Emotion* emotion = dravlon::emotions::getEmotion(id); ++id) {
        add(list, "frame", emotion->getTextureName());
    }
    for (const char* frame : kFinishingBadgeFrames) add(list, "frame", frame);
    for (const char* frame : kGameSceneFrames) add(list, "frame", frame);
    for (const char* key : kGameSceneKeys) add(list, "text", key);
    for (const char* file : kSoundFiles) add(list, "sound", file);
    for (const char* font : kFonts) add(list, "font", font);
    for (const char* key : kTextKeys) add(list, "text", key);
    for (const char* key : kInstantWinKeys) {
        add(list, "text", key);
        // Both keys are required, for example "tutorial_instant_win_quad_two" and
        // "tutorial_instant_win_quad_two_2".
        add(list, "text", std::string(key) + "_2");
    }
    // The name keys count from 0 to 5, while the avatar frames below count from 1 to 6, so the two
    // loops cannot share one range.
    for (int n = 0; n < 6; ++n) add(list, "text", "player_name_" + std::to_string(n));
    // The pictures of the six built-in player profiles.
    for (int n = 1; n <= 6; ++n) add(list, "frame", "avatar-" + std::to_string(n) + ".png");
    // These phrases and the difficulties after them count from 1, with both ends included:
    // "tutorial_phrase_1" to "tutorial_phrase_8" and "difficulty_1" to "difficulty_5".
    for (int n = 1; n <= 8; ++n) add(list, "text", "tutorial_phrase_" + std::to_string(n));
    for (int n = 1; n <= 5; ++n) add(list, "text", "difficulty_" + std::to_string(n));
    // The cross-promotion panel's light sweep and its four tiles.
    add(list, "frame", "light.png");
    // The same four tiles are listed twice because the spelling differs: frames use hyphens, as in
    // "promotion-mau-binh.png", and the text keys below use underscores, as in
    // "cross_promotion_mau_binh".
    for (const char* app : {"phom", "mau-binh", "co-tuong", "xi-to"}) {
        add(list, "frame", std::string("promotion-") + app + ".png");
    }
    for (const char* app : {"phom", "mau_binh", "co_tuong", "xi_to"}) {
        add(list, "text", std::string("cross_promotion_") + app);
    }
    // The seats' pictures that the code names: the user's Play and Pass buttons in both
    // languages, the arrow at the button to press, the computer seats' card-count plates.
    for (const char* frame : {"btn-play-vi.png", "btn-play-en.png", "btn-pass-vi.png", "btn-pass-en.png",
                              "indicator-arrow.png", "number-bg-classic.png", "number-bg-royal.png"}) {
        // The button frames carry the language in their names, so both variants are required
        // whichever language is in use.
        add(list, "frame", frame);
    }
    // The settings' on/off switches and the flags of the language button.
    for (const char* part : {"mask", "on", "off", "button"}) add(list, "frame", std::string("switch-") + part + ".png");
    // The suffixes are the same language codes that AssetCheck uses for its dictionaries, so a
    // further language needs a flag here as well.
    for (const char* flag : {"vi", "en"}) add(list, "frame", std::string("flag-") + flag + ".png");
    // The table backgrounds of the settings' four choices.
    for (int n = 0; n < 4; ++n) add(list, "picture", "background-" + std::to_string(n) + ".jpg");
    // The list keeps repeats and the order of the steps above, and AssetCheck reports in that
    // order. A repeated name that is missing therefore shows up once for each entry.
    return list;
}

}  // namespace assets
