#pragma once

#include <map>
#include <string>

#include "Classes/services/ConfigInterface.h"

namespace dravlon {

// The configuration that knows only its defaults, kept as texts.
class NullConfig : public ConfigInterface {
public:
    void setDefaultBool(const std::string& key, bool value) override;
    void setDefaultLong(const std::string& key, long long value) override;
    void setDefaultDouble(const std::string& key, double value) override;
    void setDefaultString(const std::string& key, const std::string& value) override;
    // A key without a default throws std::out_of_range; a text that is no number std::invalid_argument.
    bool getBool(const std::string& key) override;
    long long getLong(const std::string& key) override;
    double getDouble(const std::string& key) override;
    std::string getString(const std::string& key) override;

private:
    std::map<std::string, std::string> values_;
};

} // namespace dravlon
