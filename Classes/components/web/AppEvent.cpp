/*
 * Derives a local file path from each picture url and uses it to find out which pictures are
 * already on disk.
 */
#include "Classes/components/web/AppEvent.h"

#include <iterator>

#include "libraries/kx-library/KXMd5.h"
#include "platform/stage/FileUtils.h"

namespace dravlon {

std::string AppEvent::picturePath(const std::string& url) {
    // The search is case-sensitive and looks at the whole url, so "a.png?x=1" gets ".png" and
    // "A.PNG" gets ".jpg".
    const char* extension = url.find(".png") != std::string::npos ? ".png" : ".jpg";
    return stage::FileUtils::getInstance()->getWritablePath() + kx::generateMd5(url) + extension;
}

bool AppEvent::iSReadyForShow() {
    bool allReady = true;
    for (auto& [url, ready] : pictures) {
        // Only unmarked pictures cost a disk check, and a mark is not taken back. The loop runs to
        // the end so that each picture found gets its mark; with no pictures the answer is true.
        if (!ready && stage::FileUtils::getInstance()->isFileExist(picturePath(url))) {
            ready = true;
        }
        allReady = allReady && ready;
    }
    return allReady;
}

std::string AppEvent::getImgPath(std::size_t index) const {
    if (index >= pictures.size()) {
        return "";
    }
    return picturePath(std::next(pictures.begin(), static_cast<std::ptrdiff_t>(index))->first);
}

} // namespace dravlon
