#include "platform/plugin/AnalyticsGoogleSettings.h"

#include "platform/plugin/PluginProtocol.h"
#include "platform/stage/Log.h"
#include "platform/stage/http/HttpClient.h"
#include "platform/stage/http/HttpRequest.h"
#include "platform/stage/http/HttpResponse.h"

namespace stage::plugin {

AnalyticsGoogleSettings::HttpPost AnalyticsGoogleSettings::engineHttpPost() {
    return [](const std::string& url, const std::string& body) {
        HttpRequest* request = HttpRequest::create();
        request->setRequestType(HttpRequest::Type::Post);
        request->setUrl(url);
        request->setTag("analytics_hit");
        request->setHeaders({"Content-Type: application/x-www-form-urlencoded"});
        request->setRequestData(body.data(), body.size());
        request->setResponseCallback([](HttpClient*, HttpResponse* response) {
            if (!response->isSucceed()) {
                Log::write(Log::Error, PluginProtocol::LogTag,
                           "an analytics hit was not taken: " + std::to_string(response->getResponseCode()) + " " +
                               response->getErrorBuffer());
            }
        });
        HttpClient::getInstance()->send(request);
    };
}

} // namespace stage::plugin
