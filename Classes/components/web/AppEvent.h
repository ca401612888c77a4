#pragma once

#include <map>
#include <string>

namespace dravlon {

// One event or promotion of the web service, with the pictures it shows.
class AppEvent {
public:
    int id = 0;
    std::string link;
    // Picture url to whether its file is on disk.
    std::map<std::string, bool> pictures;
    std::string title;
    std::string content;
    float bonusAdd = 0;
    float bonusMultiplier = 1.0f;
    int eventType = 0;
    std::string bundleId;

    // Marks the pictures found on disk; true when every picture is there.
    bool iSReadyForShow();
    // The picture path of the index-th url (urls in ascending order); empty beyond the last.
    std::string getImgPath(std::size_t index) const;

    // Where the picture of a url lives: the writable directory, the url's MD5 and ".png" when
    // the url mentions ".png", else ".jpg".
    static std::string picturePath(const std::string& url);
};

} // namespace dravlon
