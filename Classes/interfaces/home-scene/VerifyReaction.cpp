/*
 * Decides once per process what to do with the web service's reply. reactOnce is the gate: it
 * waits for a finished config and marks the reply as handled, then react picks at most one
 * response by status and starts the picture downloads. The version helpers turn dotted texts into
 * number lists so that they compare part by part.
 */
#include "Classes/interfaces/home-scene/VerifyReaction.h"

#include <cctype>
#include <vector>

#include "Classes/agents/PlatformAgent.h"
#include "Classes/common/NotifyDialog.h"
#include "Classes/components/web/Config.h"
#include "Classes/components/web/WebService.h"

namespace dravlon {

namespace {

bool handled = false;

// The dotted parts of a version; false when a part is not a whole number.
bool readVersion(const std::string& text, std::vector<unsigned long long>& parts) {
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Eighteen digits always fit an unsigned long long, so stoull below cannot overflow and
        // throw. The empty check rejects "", "1..2" and "1.".
        if (part.empty() || part.size() > 18) {
            return false;
        }
        for (const char c : part) {
            if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
                return false;
            }
        }
        parts.push_back(std::stoull(part));
        if (dot == std::string::npos) {
            return true;
        }
        start = dot + 1;
    }
}

void downloadMissingPictures(std::map<int, AppEvent>& events, bool isEvent) {
    for (auto& [id, event] : events) {
        // An event that is ready is skipped whole; for the others only the pictures not marked
        // ready are requested.
        if (event.iSReadyForShow()) {
            continue;
        }
        for (const auto& [url, ready] : event.pictures) {
            if (!ready) {
                WebService::gI()->downloadImg(url, id, AppEvent::picturePath(url), isEvent);
            }
        }
    }
}

} // namespace

bool VerifyReaction::isNewerVersion(const std::string& serverVersion, const std::string& appVersion) {
    std::vector<unsigned long long> server;
    std::vector<unsigned long long> app;
    if (!readVersion(serverVersion, server) || !readVersion(appVersion, app)) {
        return false;
    }
    const std::size_t length = std::max(server.size(), app.size());
    // Padding with zeros makes "1.2" and "1.2.0" equal. Without it the longer list would compare
    // as greater, and the same version would look like an update.
    server.resize(length, 0);
    app.resize(length, 0);
    return server > app;
}

void VerifyReaction::reactOnce() {
    Config* config = Config::getInstance();
    // A config that is not done leaves the flag untouched, so a later call can still react.
    if (handled || !config->isConfigDone()) {
        return;
    }
    // Set before react runs, so a call that comes in during the reaction returns at the check
    // above.
    handled = true;
    react();
}

void VerifyReaction::forget() {
    handled = false;
}

void VerifyReaction::react() {
    Config* config = Config::getInstance();
    AppVersion version = config->getAppVersion();
    const int status = config->getApiStatusCode();
    // The notice and quit codes come before the version check. The update prompt needs another
    // non-zero status and a newer server version, so status 0 shows nothing even when the versions
    // differ.
    if (status == NoticeStatus) {
        if (NotifyDialog* dialog = NotifyDialog::openNode()) {
            dialog->setUrl(config->getApiUrl());
            dialog->setDescrition(config->getApiMessage());
            dialog->show(kx::dialog::Dialog::TopLevel);
        }
    } else if (status == QuitStatus) {
        PlatformAgent::getInstance().exitApplication();
    } else if (status != 0 && isNewerVersion(version.versionCode, config->getVersionCode())) {
        if (NotifyDialog* dialog = NotifyDialog::openNode()) {
            dialog->setUrl(version.updateUrl);
            dialog->setMustUpdate(version.mustUpdate);
            dialog->show(kx::dialog::Dialog::TopLevel);
        }
    }
    // Outside the branches, so the downloads are not tied to a prompt: status 0 reaches them too.
    downloadMissingPictures(version.events, true);
    downloadMissingPictures(version.promotions, false);
}

} // namespace dravlon
