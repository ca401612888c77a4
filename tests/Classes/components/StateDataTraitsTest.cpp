#include "Classes/components/StateDataTraits.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/thirteen/StateBuilder.h"

namespace dravlon {
namespace {

using Traits = kx::DataTraits<engine::thirteen::State>;

TEST(StateDataTraitsTest, AStateReadsBackFromItsText) {
    const engine::thirteen::State state = engine::thirteen::StateBuilder(engine::thirteen::PointMode::Casino).build(21);
    const std::string text = Traits::store(state);
    EXPECT_EQ(text.front(), '{');
    EXPECT_EQ(text.find(' '), std::string::npos) << "compact";
    EXPECT_EQ(Traits::load(text).save(), state.save());
}

TEST(StateDataTraitsTest, TextsThatMakeNoStateAreRefusedAsInvalidJson) {
    for (const std::string text : {"", "not json", "[]", R"({"turn":1})", R"({"nonsense":"1"})"}) {
        try {
            Traits::load(text);
            ADD_FAILURE() << text;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "invalid_json") << text;
        }
    }
}

} // namespace
} // namespace dravlon
