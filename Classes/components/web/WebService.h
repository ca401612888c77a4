#pragma once

#include <string>
#include <vector>

#include "Classes/components/web/VerifyQuery.h"
#include "platform/stage/Node.h"
#include "platform/stage/http/HttpRequest.h"

namespace stage {
class HttpClient;
class HttpResponse;
} // namespace stage

namespace dravlon {

// The client of the app's web service: the verify request sent once per launch and the
// pictures of its events and promotions.
class WebService : public stage::Node {
public:
    static constexpr const char* ConfigDoneEvent = "ws_config_done";
    static constexpr const char* EventImageDoneEvent = "download_event_image_done";
    static constexpr const char* PromoteImageDoneEvent = "download_promote_image_done";
    // A picture larger than this is not kept.
    static constexpr std::size_t MaxPictureBytes = 2 * 1024 * 1024;
    // A longer reply of the web service is a failed request.
    static constexpr std::size_t MaxReplyBytes = 1024 * 1024;

    static WebService* gI();

    // The web service's address, such as "https://api.example.com"; empty sends nothing. Only
    // https is accepted, except for a server on the loopback interface.
    static void setBaseUrl(const std::string& url);
    static const std::string& getBaseUrl();

    void verify();
    void callApi(const std::string& url, stage::HttpRequest::ResponseCallback callback,
                 stage::HttpRequest::Type type);
    // Fetches the picture of an event (or a promotion) to `path`; the file appears only when a
    // whole picture arrived.
    void downloadImg(const std::string& url, int id, const std::string& path, bool isEvent);

    // The three groups of the request token.
    static std::string createCer1(const VerifyQuery& query);
    static std::string createCer2(const VerifyQuery& query);
    static std::string createCer3(const VerifyQuery& query);

    // The verify URL for the query under the base address (values encoded, white space removed).
    static std::string verifyUrl(const std::string& baseUrl, const VerifyQuery& query);
    static std::vector<std::string> requestHeaders();

private:
    WebService() = default;

    static VerifyQuery currentQuery();
    static bool isAcceptedAddress(const std::string& url);
    void onVerify(stage::HttpResponse* response);
    void onDownloadImg(stage::HttpResponse* response, int id, bool isEvent);
};

} // namespace dravlon
