// Dialogs lie whole on the screen, with their titles and every button, in every window that the client
// supports: also where the window is too low for them, and where their window places them off the middle.
#include "engine/scene/stage.h"
#include "engine/ui/widgets.h"
#include "support/scene_query.h"
#include "support/window_tour.h"

namespace {

using harness::WindowCase;
using namespace engine;

class DialogsFit : public WindowTour, public testing::WithParamInterface<std::string> {};

// The box of every shown button and picture below `node` that is not scrolled inside a list.
void collect(Node& node, std::vector<Node*>& parts) {
    if (!node.isVisible()) return;
    if (dynamic_cast<Button*>(&node) || dynamic_cast<Image*>(&node)) parts.push_back(&node);
    if (dynamic_cast<ScrollView*>(&node)) return;
    for (const auto& child : node.children()) collect(*child, parts);
}

TEST_P(DialogsFit, EveryButtonAndTitleIsOnTheScreen) {
    const auto rows = harness::allWindows();
    const auto row = std::ranges::find(rows, GetParam(), &WindowCase::name);
    ASSERT_NE(row, rows.end());
    reach(row->place);
    for (const auto& [width, height] :
         {std::pair{1280, 360}, {800, 600}, {1280, 540}, {1136, 640}, {2340, 1080}, {1024, 768}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        game.resize(width, height);
        ASSERT_TRUE(open(*row));
        if (width == 1280 && height == 360) game.picture("dialog_" + row->name + "_" + size);
        std::vector<Node*> parts;
        for (Node* root : windowRoots(*row)) collect(*root, parts);
        const Rect screen = stage::visibleRect();
        for (const Node* part : parts) {
            const Rect box = part->screenBounds();
            // A picture that fills the screen behind the dialog may be cropped with it.
            if (box.size.width >= screen.size.width && box.size.height >= screen.size.height) continue;
            EXPECT_TRUE(screen.contains(box.origin) && screen.contains(box.at(1, 1)))
                << harness::query::describe(*part);
        }
        // Its own way out is in reach: the harness fails a tap that another widget would take.
        leave(*row);
    }
}

// A dialog that the fit moved and shrank on a low window goes back to its own place and size when the window
// grows again while it is open.
TEST_P(DialogsFit, ComeBackToTheirPlaceWhenTheWindowGrowsAgain) {
    const auto rows = harness::allWindows();
    const auto row = std::ranges::find(rows, GetParam(), &WindowCase::name);
    ASSERT_NE(row, rows.end());
    reach(row->place);
    const auto boxes = [this, &row] {
        std::vector<Node*> parts;
        for (Node* root : windowRoots(*row)) collect(*root, parts);
        std::vector<Rect> shown;
        for (const Node* part : parts) shown.push_back(part->screenBounds());
        return shown;
    };
    ASSERT_TRUE(open(*row));
    const std::vector<Rect> before = boxes();
    game.resize(1280, 360);
    game.run(0.1f);
    game.resize(1136, 640);
    game.run(0.1f);
    EXPECT_EQ(boxes(), before);
}

INSTANTIATE_TEST_SUITE_P(, DialogsFit,
                         testing::Values("start_screen", "npc_task", "npc_dialogue", "demon_realm_result",
                                         "activity_ranking", "level_guide", "equipment_viewer"),
                         [](const auto& info) { return info.param; });

}  // namespace
