#pragma once

#include <gtest/gtest.h>

#include "platform/stage/testkit/StageTestKit.h"

namespace dravlon::testing {

// One engine for the whole suite: the purchase manager is a process-wide singleton whose listener
// is registered once, with the director it first met.
class OneEngineFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { stage_ = new stage::StageTestKit(); }
    static void TearDownTestSuite() {
        delete stage_;
        stage_ = nullptr;
    }

    static inline stage::StageTestKit* stage_ = nullptr;
};

} // namespace dravlon::testing
