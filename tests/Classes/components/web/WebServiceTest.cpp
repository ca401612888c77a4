#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Classes/components/web/Config.h"
#include "Classes/components/web/WebService.h"
#include "libraries/kx-library/KXMd5.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventCustom.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/http/HttpClient.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/support/LoopbackServer.h"

namespace dravlon {
namespace {

using testsupport::LoopbackServer;

// A device whose names hold the characters a query must not be broken by.
class TestDevice : public HostIdentity {
public:
    std::string getBundleId() override { return "com.zolt.dravlon"; }
    std::string getBuildCode() override { return "42"; }
    std::string getUDID() override { return "id&x=1#f"; }
    std::string getDeviceName() override { return "Pixel 7\r\nX-Evil: 1"; }
    std::string getVersionName() override { return "1.2 bêta"; }
    std::string getLanguageCode() override { return "vi"; }
};

std::string decoded(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            result += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

struct ReceivedRequest {
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;  // decoded, in order
    std::vector<std::string> headers;
};

ReceivedRequest readRequest(const std::string& head) {
    ReceivedRequest request;
    const std::size_t lineEnd = head.find("\r\n");
    const std::string line = head.substr(0, lineEnd);
    const std::string target = line.substr(4, line.rfind(' ') - 4);
    const std::size_t question = target.find('?');
    request.path = target.substr(0, question + 1);
    std::string query = target.substr(question + 1);
    for (std::size_t start = 0; start <= query.size();) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string field = query.substr(start, end - start);
        const std::size_t equals = field.find('=');
        request.query.emplace_back(field.substr(0, equals), decoded(field.substr(equals + 1)));
        start = end + 1;
    }
    for (std::size_t start = lineEnd + 2; start < head.size();) {
        const std::size_t end = head.find("\r\n", start);
        if (end == start || end == std::string::npos) break;
        request.headers.push_back(head.substr(start, end - start));
        start = end + 2;
    }
    return request;
}

// The token as the web service recomputes it from the values it received.
std::string expectedToken(const std::map<std::string, std::string>& values) {
    const long long tick = std::stoll(values.at("tick"));
    const auto group = [&](int modulus, std::vector<std::pair<std::string, int>> measures) {
        std::string text;
        for (const auto& [value, addend] : measures) {
            text += std::to_string(tick % modulus + static_cast<long long>(value.size()) + addend);
        }
        return text;
    };
    return group(97, {{values.at("partner"), 11},
                      {values.at("bundleid"), 23},
                      {values.at("store"), 5},
                      {values.at("vcode"), 17},
                      {values.at("bversion"), 29}}) +
           group(89, {{values.at("bcode"), 3}, {values.at("did"), 19}, {values.at("dname"), 7}, {values.at("lang"), 13}}) +
           group(83, {{values.at("tick"), 31}, {values.at("partner"), 2}, {values.at("did"), 37}});
}

class WebServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dravlon-web-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        stage::FileUtils::getInstance()->setWritablePath(folder_ + "/");
        Config::getInstance()->setHostIdentity(std::make_unique<TestDevice>());
        listen(WebService::ConfigDoneEvent);
        listen(WebService::EventImageDoneEvent);
        listen(WebService::PromoteImageDoneEvent);
    }
    void TearDown() override {
        stage::HttpClient::destroyInstance();
        WebService::setBaseUrl("");
        std::filesystem::remove_all(folder_);
    }

    void listen(const std::string& name) {
        stage::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            name, [this, name](stage::EventCustom* event) {
                const int* id = static_cast<const int*>(event->getUserData());
                events_.emplace_back(name, id == nullptr ? -1 : *id);
            });
    }

    // Steps frames until the server saw `requests` requests and their replies had time to
    // reach the engine thread.
    void stepUntilAnswered(const LoopbackServer& server, std::size_t requests = 1) {
        for (int frame = 0; frame < 2000 && server.requests().size() < requests; ++frame) {
            kit_.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The reply is queued for the engine thread once libcurl has read it.
        for (int frame = 0; frame < 40; ++frame) {
            kit_.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void verifyAgainst(const std::string& body, int status = 200) {
        LoopbackServer server(LoopbackServer::reply(status, body, "application/json"));
        WebService::setBaseUrl(server.base());
        WebService::gI()->verify();
        stepUntilAnswered(server);
    }

    int countEvents(const std::string& name) const {
        int count = 0;
        for (const auto& event : events_) count += event.first == name ? 1 : 0;
        return count;
    }

    stage::StageTestKit kit_;
    std::string folder_;
    std::vector<std::pair<std::string, int>> events_;
};

TEST_F(WebServiceTest, VerifyRequestCarriesEncodedValuesTokenAndTwoHeaders) {
    LoopbackServer server(LoopbackServer::reply(200, R"({"Code":0})", "application/json"));
    WebService::setBaseUrl(server.base());
    WebService::gI()->verify();
    stepUntilAnswered(server);

    ASSERT_EQ(server.requests().size(), 1u);
    const ReceivedRequest request = readRequest(server.requests()[0]);
    EXPECT_EQ(request.path, "/qrev/verify?");
    std::vector<std::string> keys;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : request.query) {
        keys.push_back(key);
        values[key] = value;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"partner", "bundleid", "store", "vcode", "cer", "bversion", "bcode",
                                              "did", "dname", "lang", "tick"}));
    EXPECT_EQ(values["partner"], "vorga");
    EXPECT_EQ(values["bundleid"], "com.zolt.dravlon");
    EXPECT_EQ(values["store"], "android");
    EXPECT_EQ(values["vcode"], "1.0");
    EXPECT_EQ(values["bversion"], "1.2 bêta");
    EXPECT_EQ(values["bcode"], "42");
    EXPECT_EQ(values["did"], "id&x=1#f");
    EXPECT_EQ(values["dname"], "");
    EXPECT_EQ(values["lang"], "vi");
    EXPECT_EQ(values["cer"], expectedToken(values));

    std::vector<std::string> ours;
    for (const std::string& header : request.headers) {
        if (header.rfind("INFO", 0) == 0 || header.rfind("Content-Type", 0) == 0 || header.rfind("X-Evil", 0) == 0) {
            ours.push_back(header);
        }
    }
    EXPECT_EQ(ours, (std::vector<std::string>{"INFO: Pixel 7X-Evil: 1|id&x=1#f",
                                              "Content-Type: application/json; charset=utf-8"}));
    EXPECT_EQ(countEvents(WebService::ConfigDoneEvent), 1);
    EXPECT_TRUE(Config::getInstance()->isConfigDone());
}

TEST_F(WebServiceTest, WhiteSpaceOfTheAddressIsRemovedFromTheUrl) {
    VerifyQuery query;
    query.partner = "p";
    query.tick = 5;
    const std::string url = WebService::verifyUrl(" https://host .example\t", query);
    EXPECT_EQ(url.rfind("https://host.example/qrev/verify?partner=p&", 0), 0u) << url;
}

TEST_F(WebServiceTest, RepliesFillTheConfiguration) {
    Config* config = Config::getInstance();
    verifyAgainst(R"({"Code":-1,"Message":"Bảo trì","Url":"https://x.example/n",
                      "Info":{"VersionCode":"1.1","MustUpdate":false,"UpdateUrl":"market://u",
                              "Events":[{"ID":3,"Link":"l","Title":"t","Content":"c","BonusAdd":500,"BonusMulti":2.5,
                                         "EventType":1,"BundleId":"com.other","ImgUrls":["http://p/a.png?v=1","http://p/b"]},
                                        {"ID":4},{"ID":3,"Title":"later"}],
                              "Promotes":[{"ID":9,"Title":"promo"}]}})");
    EXPECT_EQ(config->getApiStatusCode(), -1);
    EXPECT_EQ(config->getApiMessage(), "Bảo trì");
    EXPECT_EQ(config->getApiUrl(), "https://x.example/n");
    AppVersion version = config->getAppVersion();
    EXPECT_EQ(version.versionCode, "1.1");
    EXPECT_FALSE(version.mustUpdate);
    EXPECT_EQ(version.updateUrl, "market://u");
    ASSERT_EQ(version.events.size(), 2u);
    EXPECT_EQ(version.events[3].title, "later");
    EXPECT_EQ(version.events[4].bundleId, "");
    EXPECT_FLOAT_EQ(version.events[4].bonusMultiplier, 1.0f);
    EXPECT_EQ(version.promotions.at(9).title, "promo");

    verifyAgainst(R"({"Code":-2,"Info":{"VersionCode":"2.0","MustUpdate":true,"UpdateUrl":"u",
                      "Events":[{"ID":1,"BonusAdd":1.5,"BonusMulti":3,"EventType":2,"ImgUrls":["http://p/x.jpg"]}]}})");
    EXPECT_EQ(config->getApiStatusCode(), -2);
    EXPECT_EQ(config->getApiMessage(), "");
    version = config->getAppVersion();
    EXPECT_EQ(version.versionCode, "2.0");
    EXPECT_TRUE(version.mustUpdate);
    ASSERT_EQ(version.events.size(), 1u);
    EXPECT_FLOAT_EQ(version.events[1].bonusAdd, 1.5f);
    EXPECT_FLOAT_EQ(version.events[1].bonusMultiplier, 3.0f);
    EXPECT_EQ(version.events[1].eventType, 2);
    EXPECT_TRUE(version.promotions.empty());

    // Code 0 keeps the earlier version information; no "Code" changes nothing.
    verifyAgainst(R"({"Code":0})");
    EXPECT_EQ(config->getApiStatusCode(), 0);
    EXPECT_EQ(config->getAppVersion().versionCode, "2.0");
    verifyAgainst(R"({"Message":"ignored","Info":{"VersionCode":"9"}})");
    EXPECT_EQ(config->getApiMessage(), "");
    EXPECT_EQ(config->getAppVersion().versionCode, "2.0");
    EXPECT_EQ(countEvents(WebService::ConfigDoneEvent), 4);
}

TEST_F(WebServiceTest, FailedRepliesChangeNothingAndSendNoEvent) {
    verifyAgainst(R"({"Code":7})");
    verifyAgainst(R"({"Code":-1,"Message":"error page"})", 500);
    verifyAgainst("", 200);
    EXPECT_EQ(Config::getInstance()->getApiStatusCode(), 7);
    EXPECT_EQ(countEvents(WebService::ConfigDoneEvent), 1);
}

TEST_F(WebServiceTest, AReplyLongerThanTheCapFailsAndChangesNothing) {
    verifyAgainst(R"({"Code":5})");
    const std::string padding(WebService::MaxReplyBytes, ' ');
    verifyAgainst(R"({"Code":1,"Message":"too long")" + padding + "}");
    EXPECT_EQ(Config::getInstance()->getApiStatusCode(), 5);
    EXPECT_EQ(countEvents(WebService::ConfigDoneEvent), 1);
}

TEST_F(WebServiceTest, DeeplyNestedReplyIsRefused) {
    verifyAgainst(R"({"Code":5})");
    const int levels = 1000000;
    Config::getInstance()->onUpdate("{\"Code\":1,\"Info\":" + std::string(levels, '[') + std::string(levels, ']') + "}");
    EXPECT_EQ(Config::getInstance()->getApiStatusCode(), 5);
}

TEST_F(WebServiceTest, AddressesThatAreNotSafeSendNothing) {
    for (const char* base : {"", "http://api.example.com", "http://127.0.0.1.evil.example",
                             "http://127.0.0.1:80@evil.example", "http://localhost:1@evil.example/",
                             "http://[::1]:@evil.example"}) {
        kit_.clearLog();
        WebService::setBaseUrl(base);
        WebService::gI()->verify();
        EXPECT_TRUE(kit_.logContains("verify is not sent")) << base;
    }
    kit_.step(5);
    EXPECT_TRUE(events_.empty());
}

std::vector<char> pngBytes() {
    std::vector<char> bytes = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    for (int i = 0; i < 100; ++i) bytes.push_back(static_cast<char>(i));
    return bytes;
}

TEST_F(WebServiceTest, PictureDownloadsToItsMd5NameAndAnnouncesItsId) {
    const std::vector<char> png = pngBytes();
    LoopbackServer server(LoopbackServer::reply(200, std::string(png.begin(), png.end()), "image/png"));
    const std::string url = server.base() + "/event.png?v=2";
    const std::string path = AppEvent::picturePath(url);
    EXPECT_EQ(path, folder_ + "/" + kx::generateMd5(url) + ".png");

    WebService::gI()->downloadImg(url, 31, path, true);
    WebService::gI()->downloadImg(url, 32, path, false);
    stepUntilAnswered(server, 2);
    EXPECT_EQ(stage::FileUtils::getInstance()->getDataFromFile(path).size(), png.size());
    EXPECT_EQ(events_, (std::vector<std::pair<std::string, int>>{{WebService::EventImageDoneEvent, 31},
                                                                  {WebService::PromoteImageDoneEvent, 32}}));

    AppEvent event;
    event.pictures = {{url, false}, {server.base() + "/missing", false}};
    EXPECT_FALSE(event.iSReadyForShow());
    EXPECT_TRUE(event.pictures[url]);
    EXPECT_EQ(event.getImgPath(0), path);
    EXPECT_EQ(event.getImgPath(2), "");
}

TEST_F(WebServiceTest, TruncatedOrForeignBodiesLeaveNoFile) {
    const std::vector<char> png = pngBytes();
    const std::string whole = LoopbackServer::reply(200, std::string(png.begin(), png.end()), "image/png");
    const std::string truncated = whole.substr(0, whole.size() - 20);
    const std::string html = LoopbackServer::reply(200, "<html>captive portal</html>", "text/html");
    const std::string notFound = LoopbackServer::reply(404, std::string(png.begin(), png.end()), "image/png");
    const std::string tooLarge = [&] {
        std::string body(png.begin(), png.end());
        body.resize(WebService::MaxPictureBytes + 1, 'x');
        return LoopbackServer::reply(200, body, "image/png");
    }();
    for (const std::string& answer : {truncated, html, notFound, tooLarge}) {
        LoopbackServer server(answer);
        const std::string url = server.base() + "/p.png";
        const std::string path = AppEvent::picturePath(url);
        WebService::gI()->downloadImg(url, 1, path, true);
        stepUntilAnswered(server);
        EXPECT_FALSE(std::filesystem::exists(path)) << answer.substr(0, 40);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 0);
    }
    WebService::gI()->downloadImg("file:///etc/passwd", 1, folder_ + "/x.png", true);
    kit_.step(5);
    EXPECT_TRUE(events_.empty());
}

TEST(AppEventTest, PicturePathExtension) {
    stage::StageTestKit kit;
    const std::string folder = stage::FileUtils::getInstance()->getWritablePath();
    const std::pair<const char*, const char*> cases[] = {
        {"http://cdn.example/a.png?size=2", ".png"},
        {"http://cdn.example/a.jpg", ".jpg"},
        {"http://cdn.example/picture", ".jpg"},
    };
    for (const auto& [url, extension] : cases) {
        EXPECT_EQ(AppEvent::picturePath(url), folder + kx::generateMd5(url) + extension);
    }
}

} // namespace
} // namespace dravlon
