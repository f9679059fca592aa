// Opens every window with full lists, and saves build/screens/window_<name>.png to be looked at.
#include "common/windows/ui_node.h"
#include "support/window_tour.h"

namespace {

using harness::WindowCase;

class EveryWindow : public WindowTour, public testing::WithParamInterface<const WindowCase*> {};

TEST_P(EveryWindow, OpensAndCanBeLeftTwice) {
    const WindowCase& window = *GetParam();
    reach(window.place);
    for (const bool isFirst : {true, false}) {
        ASSERT_FALSE(game.shows(window.widget));
        ASSERT_TRUE(open(window));
        if (isFirst) game.picture("window_" + window.name);
        leave(window);
    }
    EXPECT_FALSE(game.shows(window.widget));
    EXPECT_EQ(UINode::Inst()->getCurrentUILayerType(), UILayerType::None);
}

std::vector<const WindowCase*> rows() {
    std::vector<const WindowCase*> all;
    for (const WindowCase& window : harness::allWindows()) all.push_back(&window);
    return all;
}

INSTANTIATE_TEST_SUITE_P(, EveryWindow, testing::ValuesIn(rows()),
                         [](const auto& info) { return info.param->name; });

}  // namespace
