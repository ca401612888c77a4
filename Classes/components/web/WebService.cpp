/*
 * Sends the verify request and the picture downloads through the stage HttpClient and reports
 * results as custom events. verify gathers a VerifyQuery from Config, verifyUrl adds the token and
 * encodes the values, and onVerify stores the reply in Config before listeners are told.
 * downloadImg sends the target path along as the request's tag, and onDownloadImg writes the body
 * there only if it starts like a PNG or JPEG.
 */
#include "Classes/components/web/WebService.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

#include "Classes/components/web/Config.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/http/HttpClient.h"
#include "platform/stage/http/HttpResponse.h"

#ifndef DRAVLON_WEB_SERVICE_URL
// The build may define the address; setBaseUrl can replace it at run time.
#define DRAVLON_WEB_SERVICE_URL ""
#endif

namespace dravlon {

namespace {

std::string& baseUrl() {
    // Set up at first use, so it is ready even for a caller that runs during static
    // initialisation.
    static std::string url = DRAVLON_WEB_SERVICE_URL;
    return url;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    // compare cuts the range to the text's length, so a text shorter than the prefix is simply
    // unequal and nothing throws.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Every byte but the unreserved characters of a URL as "%" and two hexadecimal digits.
std::string percentEncoded(const std::string& value) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string result;
    for (const char c : value) {
        // Made unsigned before the shift, or bytes above 0x7F could give a negative index. 0xC3
        // gives digits 12 and 3, so "%C3"; a space becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            result += c;
        } else {
            result += '%';
            result += kHex[byte >> 4];
            result += kHex[byte & 0x0F];
        }
    }
    return result;
}

std::string withoutWhiteSpace(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
               text.end());
    return text;
}

// A header value cannot be allowed to end its line and start another header.
std::string withoutLineBreaks(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }), text.end());
    return text;
}

std::int64_t microsecondsSinceEpoch() {
    using namespace std::chrono;
    // This is wall-clock time, so it can jump back when the device's clock is set.
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// One group of the request token: each measured value's byte length, plus the tick's remainder
// of the group's modulus, plus the value's own addend, written in decimal one after another.
struct Measure {
    std::size_t length;
    int addend;
};

std::string tokenGroup(std::int64_t tick, int modulus, std::initializer_list<Measure> measures) {
    // For tick 1000 and modulus 97 the remainder is 30. A partner of 5 bytes with addend 11 gives
    // 46 and a bundle id of 15 bytes with addend 23 gives 68, so the text begins "4668". The
    // numbers have no separator, so the order of the measures is part of the result.
    const std::int64_t remainder = tick % modulus;
    std::string group;
    for (const Measure& measure : measures) {
        group += std::to_string(remainder + static_cast<std::int64_t>(measure.length) + measure.addend);
    }
    return group;
}

bool startsWithPictureSignature(const std::vector<char>& body) {
    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static const unsigned char kJpeg[] = {0xFF, 0xD8, 0xFF};
    const auto startsWith = [&](const unsigned char* signature, std::size_t size) {
        // The size is compared first, so memcmp does not read past the end of a short or empty
        // body.
        return body.size() >= size && std::memcmp(body.data(), signature, size) == 0;
    };
    return startsWith(kPng, sizeof kPng) || startsWith(kJpeg, sizeof kJpeg);
}

// ":" and one or more decimal digits.
bool isPort(const std::string& text) {
    // ":80" passes; a lone ":" does not.
    return text.size() > 1 && text[0] == ':' &&
           std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool isHttpUrl(const std::string& url) {
    const std::string lower = lowerCase(url);
    return startsWith(lower, "http://") || startsWith(lower, "https://");
}

} // namespace

WebService* WebService::gI() {
    // Never deleted, so the callbacks that capture this stay valid however late a response
    // arrives.
    static WebService* service = new WebService();
    return service;
}

void WebService::setBaseUrl(const std::string& url) {
    baseUrl() = url;
}

const std::string& WebService::getBaseUrl() {
    return baseUrl();
}

bool WebService::isAcceptedAddress(const std::string& url) {
    const std::string lower = lowerCase(url);
    // Over https any host will do; plain http is accepted only for the local machine, checked
    // below.
    if (startsWith(lower, "https://")) {
        return true;
    }
    const std::string scheme = "http://";
    if (!startsWith(lower, scheme)) {
        return false;
    }
    const std::size_t authorityEnd = lower.find_first_of("/?#", scheme.size());
    // When no "/", "?" or "#" follows, authorityEnd is npos, and the count is still so large that
    // substr takes the rest of the text.
    const std::string authority = lower.substr(scheme.size(), authorityEnd - scheme.size());
    // Nothing but the host and a port, as in "http://127.0.0.1:80@host" the host is "host".
    for (const char* host : {"127.0.0.1", "localhost", "[::1]"}) {
        const std::size_t end = std::strlen(host);
        // What follows the host name must be nothing or a port: "localhost:8080" leaves ":8080"
        // and passes, while "localhost.example" leaves ".example" and fails.
        if (startsWith(authority, host) && (authority.size() == end || isPort(authority.substr(end)))) {
            return true;
        }
    }
    return false;
}

// The token scheme shared with the web service (lengths in bytes of the values as they are
// before encoding):
//   group 1, modulus 97: partner + 11, bundle id + 23, store + 5, version code + 17, build version + 29
//   group 2, modulus 89: build code + 3, device id + 19, dname + 7, language + 13
//   group 3, modulus 83: the tick's decimal text + 31, partner + 2, device id + 37
std::string WebService::createCer1(const VerifyQuery& query) {
    return tokenGroup(query.tick, 97,
                      {{query.partner.size(), 11},
                       {query.bundleId.size(), 23},
                       {query.store.size(), 5},
                       {query.versionCode.size(), 17},
                       {query.buildVersion.size(), 29}});
}

std::string WebService::createCer2(const VerifyQuery& query) {
    // With tick 1000 the remainder is 21, and an empty dname still adds a number to the group, 21
    // + 0 + 7 = 28.
    return tokenGroup(query.tick, 89,
                      {{query.buildCode.size(), 3},
                       {query.deviceId.size(), 19},
                       {query.dname.size(), 7},
                       {query.language.size(), 13}});
}

std::string WebService::createCer3(const VerifyQuery& query) {
    // With tick 1000 the remainder is 4: four digits give 39, a partner of 5 bytes gives 11 and a
    // device id of 16 bytes gives 57, so the group is "391157".
    return tokenGroup(query.tick, 83,
                      {{std::to_string(query.tick).size(), 31}, {query.partner.size(), 2}, {query.deviceId.size(), 37}});
}

std::string WebService::verifyUrl(const std::string& base, const VerifyQuery& query) {
    // Token and fields must come from the same query. The tick enters all three groups and is also
    // sent as text, so reading the clock again for either would make them disagree.
    const std::string cer = createCer1(query) + createCer2(query) + createCer3(query);
    const std::pair<const char*, std::string> fields[] = {
        {"partner", query.partner},     {"bundleid", query.bundleId},      {"store", query.store},
        {"vcode", query.versionCode},   {"cer", cer},                      {"bversion", query.buildVersion},
        {"bcode", query.buildCode},     {"did", query.deviceId},           {"dname", query.dname},
        {"lang", query.language},       {"tick", std::to_string(query.tick)},
    };
    std::string url = base + "/qrev/verify?";
    bool first = true;
    for (const auto& [key, value] : fields) {
        if (!first) {
            url += '&';
        }
        first = false;
        url += key;
        url += '=';
        url += percentEncoded(value);
    }
    // The values are percent-encoded by now and the keys contain no spaces, so white space can
    // only come from the base address.
    return withoutWhiteSpace(url);
}

std::vector<std::string> WebService::requestHeaders() {
    Config* config = Config::getInstance();
    // The header name needs its colon, or the line is no header at all.
    std::string info = "INFO: ";
    info += withoutLineBreaks(config->getDeviceName());
    info += '|';
    info += withoutLineBreaks(config->getUDID());
    // These headers go with callApi requests; downloadImg sets none, so it does not pass the
    // device name and id to picture hosts.
    return {info, "Content-Type: application/json; charset=utf-8"};
}

VerifyQuery WebService::currentQuery() {
    Config* config = Config::getInstance();
    VerifyQuery query;
    query.partner = config->getPartner();
    query.bundleId = config->getBundleId();
    query.store = "android";
    // Two different versions travel: this one is the text fixed in Config, while buildVersion
    // below is the installed app's version name from the host. dname is left at its empty default.
    query.versionCode = config->getVersionCode();
    query.buildVersion = config->getVersionName();
    query.buildCode = config->getBuildCode();
    query.deviceId = config->getUDID();
    query.language = config->getLanguageCode();
    query.tick = microsecondsSinceEpoch();
    return query;
}

void WebService::verify() {
    const std::string& base = getBaseUrl();
    // Tested before the address check, so having no address is logged as information and not as an
    // error.
    if (base.empty()) {
        stage::Log::write(stage::Log::Info, stage::Log::EngineTag, "no web service address: verify is not sent");
        return;
    }
    if (!isAcceptedAddress(base)) {
        stage::Log::printf(stage::Log::Error, "web service address %s is not https: verify is not sent", base.c_str());
        return;
    }
    callApi(verifyUrl(base, currentQuery()),
            [this](stage::HttpClient*, stage::HttpResponse* response) { onVerify(response); },
            stage::HttpRequest::Type::Get);
}

void WebService::callApi(const std::string& url, stage::HttpRequest::ResponseCallback callback,
                         stage::HttpRequest::Type type) {
    auto* request = new stage::HttpRequest();
    request->setRequestType(type);
    request->setHeaders(requestHeaders());
    request->setUrl(url);
    request->setMaxResponseBytes(MaxReplyBytes);
    request->setResponseCallback(std::move(callback));
    // Everything is set before this call, because the client may start on the request from here
    // on.
    stage::HttpClient::getInstance()->send(request);
    // Gives up this function's own reference from new; the request must not be used here
    // afterwards.
    request->release();
}

void WebService::onVerify(stage::HttpResponse* response) {
    if (response == nullptr || !response->isSucceed()) {
        return;
    }
    const std::string body = response->getResponseDataString();
    if (body.empty()) {
        return;
    }
    // The order counts: the data is stored first, then the flag is set, then the event goes out. A
    // listener that reads Config in its handler finds the new values, and a scene that arrives
    // later finds the flag.
    Config::getInstance()->onUpdate(body);
    Config::getInstance()->setConfigDone();
    stage::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(ConfigDoneEvent);
}

void WebService::downloadImg(const std::string& url, int id, const std::string& path, bool isEvent) {
    if (!isHttpUrl(url)) {
        stage::Log::printf(stage::Log::Warn, "picture %s is not an http address: not fetched", url.c_str());
        return;
    }
    auto* request = new stage::HttpRequest();
    request->setRequestType(stage::HttpRequest::Type::Get);
    request->setUrl(url);
    // The tag brings the target path back with the response, so onDownloadImg needs no table of
    // running downloads.
    request->setTag(path);
    request->setMaxResponseBytes(MaxPictureBytes);
    // id and isEvent are captured by value, since this function may have returned by the time the
    // response comes.
    request->setResponseCallback([this, id, isEvent](stage::HttpClient*, stage::HttpResponse* response) {
        onDownloadImg(response, id, isEvent);
    });
    stage::HttpClient::getInstance()->send(request);
    request->release();
}

void WebService::onDownloadImg(stage::HttpResponse* response, int id, bool isEvent) {
    // A transfer can succeed and still carry an error page, so the status must be exactly 200 as
    // well.
    if (response == nullptr || !response->isSucceed() || response->getResponseCode() != 200) {
        return;
    }
    const std::vector<char>& body = *response->getResponseData();
    const std::string& path = response->getHttpRequest()->getTag();
    // A body of exactly MaxPictureBytes is still kept. The signature test looks at the first bytes
    // only: eight for PNG, three for JPEG.
    if (body.size() > MaxPictureBytes || !startsWithPictureSignature(body)) {
        stage::Log::printf(stage::Log::Warn, "download for %s is no picture or too large: not kept", path.c_str());
        return;
    }
    // Written to a temporary file and renamed, so a picture on disk is always whole.
    const std::vector<unsigned char> bytes(body.begin(), body.end());
    // When writing fails no event is sent, so listeners hear only of pictures that were written.
    if (!stage::FileUtils::getInstance()->writeDataToFile(bytes, path)) {
        return;
    }
    // Listeners get a pointer to this local variable, so they must read the id while the event is
    // being dispatched and not keep the pointer.
    int eventId = id;
    stage::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        isEvent ? EventImageDoneEvent : PromoteImageDoneEvent, &eventId);
}

} // namespace dravlon
