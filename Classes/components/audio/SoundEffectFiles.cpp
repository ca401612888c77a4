/*
 * Finds an effect's file name by using the effect's number as a position in a fixed table.
 */
#include "Classes/components/audio/SoundEffectFiles.h"

#include <array>

namespace dravlon {

namespace {

// Order is the key: moving an entry gives effects the wrong sound. Position 6 is the one without a
// file. The size is written out, and with fewer than 23 names the rest would be null pointers,
// which must not be turned into a std::string.
constexpr std::array<const char*, 23> kEffectFiles = {
    "button_click.mp3",    "chia_bai.mp3",      "win.mp3",           "thua.mp3",
    "bo_qua.mp3",          "toi_luot.mp3",      "",                  "chet_may_ne_con.mp3",
    "chiu_thua_di.mp3",    "doi_heo_ne.mp3",    "heo_ne.mp3",        "tu_quy_ne.mp3",
    "ho_bao_ha_may.mp3",   "may_ha_buoi.mp3",   "lau_ba_co_luon.mp3", "le_di.mp3",
    "ngon_do_di.mp3",      "downcards.mp3",     "downcardshard.mp3", "downcardssoft.mp3",
    "dung_lai.mp3",        "rut_bai_0.mp3",     "rut_bai_1.mp3",
};

} // namespace

std::string soundEffectFile(SoundEffect effect) {
    const int index = static_cast<int>(effect);
    if (index < 0 || index >= static_cast<int>(kEffectFiles.size())) {
        return "";
    }
    return kEffectFiles[static_cast<std::size_t>(index)];
}

} // namespace dravlon
