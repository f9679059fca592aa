// Opens every window with full lists, saves build/screens/window_<name>.png to be looked at, and compares
// what it shows with its approved record in window_records/<name>.txt.
#include "base/files.h"
#include "common/windows/ui_node.h"
#include "support/screen_record.h"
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
        if (isFirst) {
            game.picture("window_" + window.name);
            harness::expectRecord(window.name, record(window));
        }
        leave(window);
    }
    EXPECT_FALSE(game.shows(window.widget));
    EXPECT_EQ(UINode::Inst()->getCurrentUILayerType(), UILayerType::None);
}

INSTANTIATE_TEST_SUITE_P(, EveryWindow, testing::ValuesIn(harness::windowRows()), harness::WindowRowName());

// A record whose window has left the table, or was renamed, is removed when the records are approved.
TEST(WindowRecords, EachBelongsToAWindow) {
    std::set<std::string> names;
    for (const WindowCase& window : harness::allWindows()) names.insert(window.name + ".txt");
    for (const auto& entry : std::filesystem::directory_iterator(harness::recordFolder())) {
        const std::string file = entry.path().filename();
        if (names.contains(file)) continue;
        if (harness::approvesRecords()) {
            std::filesystem::remove(entry.path());
        } else {
            ADD_FAILURE() << "window_records/" << file << " belongs to no window of the window table";
        }
    }
}

}  // namespace
