#pragma once

#include <functional>
#include <string>

namespace stage::plugin {

// Where the desktop analytics plug-in puts its hits.
struct AnalyticsGoogleSettings {
    using HttpPost = std::function<void(const std::string& url, const std::string& body)>;

    // Every hit is appended here as one line of JSON; empty: no log.
    std::string logFilePath;
    // Every hit is also posted here when set; empty: nothing leaves the machine.
    std::string endpoint;
    std::string clientId = "dravlon-desktop";
    // The platform's HTTP client; needed only with an endpoint.
    HttpPost post;

    // Posts through the engine's HTTP client; a failure is written to the log.
    static HttpPost engineHttpPost();
};

} // namespace stage::plugin
