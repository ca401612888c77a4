#include "plugins/GoogleProtocolAnalytics.h"

#include <utility>

#include "plugins/HitBuilders.h"

namespace quillfen::plugin::analytics {

namespace {

using stage::plugin::PluginParam;
using stage::plugin::PluginParams;

Product sampleProduct(int index, float price) {
    const std::string number = std::to_string(index);
    return Product().setId("id" + number).setName("name" + number).setCategory("category" + number).setPrice(price);
}

} // namespace

GoogleProtocolAnalytics::GoogleProtocolAnalytics(std::shared_ptr<stage::plugin::ProtocolAnalytics> plugin)
    : plugin_(std::move(plugin)) {}

bool GoogleProtocolAnalytics::isPluginLoaded() const {
    return !plugin_.expired();
}

void GoogleProtocolAnalytics::configureTracker(const std::string& trackerId) {
    call("configureTracker", {PluginParam(trackerId)});
}

void GoogleProtocolAnalytics::createTracker(const std::string& trackerId) {
    call("createTracker", {PluginParam(trackerId)});
}

void GoogleProtocolAnalytics::enableTracker(const std::string& trackerId) {
    call("enableTracker", {PluginParam(trackerId)});
}

void GoogleProtocolAnalytics::setLogLevel(GALogLevel level) {
    call("setLogLevel", {PluginParam(static_cast<int>(level))});
}

void GoogleProtocolAnalytics::dispatchHits() {
    call("dispatchHits");
}

void GoogleProtocolAnalytics::dispatchPeriodically(int seconds) {
    call("dispatchPeriodically", {PluginParam(seconds)});
}

void GoogleProtocolAnalytics::stopPeriodicalDispatch() {
    call("stopPeriodicalDispatch");
}

void GoogleProtocolAnalytics::setDryRun(bool dryRun) {
    call("setDryRun", {PluginParam(dryRun)});
}

void GoogleProtocolAnalytics::enableAdvertisingTracking(bool enabled) {
    call("enableAdvertisingTracking", {PluginParam(enabled)});
}

void GoogleProtocolAnalytics::setParameter(const std::string& name, const std::string& value) {
    call("setParameter", {PluginParam(name), PluginParam(value)});
}

void GoogleProtocolAnalytics::sendHit(const Hit& hit) {
    callWithHit("sendHit", hit);
}

void GoogleProtocolAnalytics::setScreenName(const std::string& screenName) {
    setParameter("&cd", screenName);
}

void GoogleProtocolAnalytics::trackScreen(const std::string& screenName) {
    setScreenName(screenName);
    sendHit(HitBuilders::ScreenViewBuilder().build());
}

void GoogleProtocolAnalytics::trackEvent(const std::string& category, const std::string& action,
                                         const std::string& label, int value) {
    sendHit(HitBuilders::EventBuilder(category, action).setLabel(label).setValue(value).build());
}

void GoogleProtocolAnalytics::trackTiming(const std::string& category, int value, const std::string& variable,
                                          const std::string& label) {
    sendHit(HitBuilders::TimingBuilder(category, variable, value).setLabel(label).build());
}

void GoogleProtocolAnalytics::trackSocial(const std::string& network, const std::string& action,
                                          const std::string& target) {
    sendHit(HitBuilders::SocialBuilder().setNetwork(network).setAction(action).setTarget(target).build());
}

void GoogleProtocolAnalytics::trackException(const std::string& description, bool fatal) {
    sendHit(HitBuilders::ExceptionBuilder().setDescription(description).setFatal(fatal).build());
}

void GoogleProtocolAnalytics::trackEcommerceTransactions(const std::string& id, const std::string& name,
                                                         const std::string& category, float price) {
    const Product product = Product().setId(id).setCategory(category).setName(name).setPrice(price);
    sendHit(HitBuilders::ScreenViewBuilder()
                .addProduct(product)
                .setProductAction(ProductAction(ProductAction::ActionPurchase))
                .build());
}

void GoogleProtocolAnalytics::doTests() {
    testTrackScreenView();
    testTrackEvent();
    testTrackTiming();
    testTrackException();
    testTrackSocial();
    testCustomDimensionAndMetric();
    testEcommerceImpression();
    testEcommerceAction();
}

void GoogleProtocolAnalytics::testTrackScreenView() {
    callWithHit("_testTrackScreenView", HitBuilders::ScreenViewBuilder().build());
}

void GoogleProtocolAnalytics::testTrackEvent() {
    callWithHit("_testTrackEvent", HitBuilders::EventBuilder("category", "action").setLabel("label").setValue(1).build());
}

void GoogleProtocolAnalytics::testTrackTiming() {
    callWithHit("_testTrackTiming", HitBuilders::TimingBuilder("category", "variable", 1).setLabel("label").build());
}

void GoogleProtocolAnalytics::testTrackException() {
    callWithHit("_testTrackException",
                HitBuilders::ExceptionBuilder().setDescription("description").setFatal(true).build());
}

void GoogleProtocolAnalytics::testTrackSocial() {
    callWithHit("_testTrackSocial",
                HitBuilders::SocialBuilder().setNetwork("network").setAction("action").setTarget("target").build());
}

void GoogleProtocolAnalytics::testCustomDimensionAndMetric() {
    callWithHit("_testCustomDimensionAndMetric", HitBuilders::ScreenViewBuilder()
                                                     .setCustomMetric(1, 1.0f)
                                                     .setCustomMetric(2, 2.0f)
                                                     .setCustomMetric(5, 5.5f)
                                                     .setCustomDimension(1, "dimension_1")
                                                     .setCustomDimension(2, "dimension_2")
                                                     .build());
}

void GoogleProtocolAnalytics::testEcommerceImpression() {
    callWithHit("_testEcommerceImpression", HitBuilders::ScreenViewBuilder()
                                                .addImpression(sampleProduct(0, 1.5f), "impressionList0")
                                                .addImpression(sampleProduct(1, 2.5f), "impressionList0")
                                                .addImpression(sampleProduct(2, 3.0f), "impressionList1")
                                                .addImpression(sampleProduct(3, 4.0f), "impressionList1")
                                                .build());
}

void GoogleProtocolAnalytics::testEcommerceAction() {
    const ProductAction purchase = ProductAction(ProductAction::ActionPurchase)
                                       .setProductActionList("actionList")
                                       .setProductListSource("listSource")
                                       .setTransactionId("transactionId")
                                       .setTransactionRevenue(2.0f);
    callWithHit("_testEcommerceAction", HitBuilders::ScreenViewBuilder()
                                            .addProduct(sampleProduct(0, 1.5f))
                                            .addProduct(sampleProduct(1, 2.0f))
                                            .setProductAction(purchase)
                                            .build());
}

void GoogleProtocolAnalytics::call(const std::string& method, const PluginParams& params) {
    if (const auto plugin = plugin_.lock()) {
        plugin->callFuncWithParam(method, params);
    }
}

void GoogleProtocolAnalytics::callWithHit(const std::string& method, const Hit& hit) {
    call(method, {PluginParam(hit)});
}

} // namespace quillfen::plugin::analytics
