#include "plugins/HitBuilders.h"

namespace quillfen::plugin::analytics {

using Builders = HitBuilders;

Builders::ScreenViewBuilder::ScreenViewBuilder() {
    setHitType("screenview");
}

Builders::EventBuilder::EventBuilder() {
    setHitType("event");
}

Builders::EventBuilder::EventBuilder(const std::string& category, const std::string& action) : EventBuilder() {
    setCategory(category);
    setAction(action);
}

Builders::EventBuilder& Builders::EventBuilder::setCategory(const std::string& category) {
    return set("&ec", category);
}

Builders::EventBuilder& Builders::EventBuilder::setAction(const std::string& action) {
    return set("&ea", action);
}

Builders::EventBuilder& Builders::EventBuilder::setLabel(const std::string& label) {
    return set("&el", label);
}

Builders::EventBuilder& Builders::EventBuilder::setValue(int value) {
    return set("&ev", std::to_string(value));
}

Builders::TimingBuilder::TimingBuilder() {
    setHitType("timing");
}

Builders::TimingBuilder::TimingBuilder(const std::string& category, const std::string& variable, int value)
    : TimingBuilder() {
    setCategory(category);
    setVariable(variable);
    setValue(value);
}

Builders::TimingBuilder& Builders::TimingBuilder::setCategory(const std::string& category) {
    return set("&utc", category);
}

Builders::TimingBuilder& Builders::TimingBuilder::setVariable(const std::string& variable) {
    return set("&utv", variable);
}

Builders::TimingBuilder& Builders::TimingBuilder::setValue(int value) {
    return set("&utt", std::to_string(value));
}

Builders::TimingBuilder& Builders::TimingBuilder::setLabel(const std::string& label) {
    return set("&utl", label);
}

Builders::SocialBuilder::SocialBuilder() {
    setHitType("social");
}

Builders::SocialBuilder& Builders::SocialBuilder::setNetwork(const std::string& network) {
    return set("&sn", network);
}

Builders::SocialBuilder& Builders::SocialBuilder::setAction(const std::string& action) {
    return set("&sa", action);
}

Builders::SocialBuilder& Builders::SocialBuilder::setTarget(const std::string& target) {
    return set("&st", target);
}

Builders::ExceptionBuilder::ExceptionBuilder() {
    setHitType("exception");
}

Builders::ExceptionBuilder& Builders::ExceptionBuilder::setDescription(const std::string& description) {
    return set("&exd", description);
}

Builders::ExceptionBuilder& Builders::ExceptionBuilder::setFatal(bool fatal) {
    return set("&exf", fatal ? "1" : "0");
}

} // namespace quillfen::plugin::analytics
