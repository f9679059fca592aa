// Dialogs lie whole on the screen, with their titles and every button, in every window that the client
// supports: also where the window is too low for them, and where their window places them off the middle.
#include "engine/scene/stage.h"
#include "engine/ui/widgets.h"
#include "support/scene_query.h"
#include "support/window_tour.h"

namespace {

using harness::WindowCase;
using namespace engine;

bool isControl(const Node& node) {
    return dynamic_cast<const Button*>(&node) || dynamic_cast<const CheckBox*>(&node) ||
           dynamic_cast<const Slider*>(&node) || dynamic_cast<const EditBox*>(&node);
}

// Every shown control, picture and list below `node`, but not what scrolls or turns inside a list or a page
// view: a list lies whole on the screen where its own box does.
void collect(Node& node, std::vector<Node*>& parts) {
    if (!node.isVisible()) return;
    const bool slides = dynamic_cast<SlidingView*>(&node);
    if (slides || isControl(node) || dynamic_cast<Image*>(&node)) parts.push_back(&node);
    if (slides) return;
    for (const auto& child : node.children()) collect(*child, parts);
}

std::string text(const Rect& box) {
    return std::to_string(int(box.left())) + "," + std::to_string(int(box.bottom())) + " " +
           std::to_string(int(box.size.width)) + "x" + std::to_string(int(box.size.height));
}

class FitTour : public WindowTour {
protected:
    // Opens the window in a window of each size, sees that its buttons and pictures lie whole on the screen,
    // and leaves it by its own way out: the harness fails a tap that another widget would take.
    void expectWhole(const WindowCase& window, std::initializer_list<std::pair<int, int>> sizes) {
        reach(window.place);
        for (const auto& [width, height] : sizes) {
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(size);
            game.resize(width, height);
            ASSERT_TRUE(open(window));
            if (width == 1280 && height == 360) game.picture("dialog_" + window.name + "_" + size);
            std::vector<Node*> parts;
            for (Node* root : windowRoots(window)) collect(*root, parts);
            const Rect screen = stage::visibleRect();
            std::vector<std::string> cut;
            for (const Node* part : parts) {
                const Rect box = part->screenBounds();
                // A picture that fills the screen behind the dialog may be cropped with it.
                if (box.size.width >= screen.size.width && box.size.height >= screen.size.height) continue;
                if (!screen.contains(box.origin) || !screen.contains(box.at(1, 1)))
                    cut.push_back(harness::query::describe(*part) + " at " + text(box));
            }
            EXPECT_THAT(cut, testing::IsEmpty()) << "on the screen at " << text(screen);
            leave(window);
        }
    }
};

const WindowCase& row(std::string_view name) {
    static const auto rows = harness::allWindows();
    const auto found = std::ranges::find(rows, name, &WindowCase::name);
    if (found == rows.end())
        throw std::invalid_argument(std::string(name) + " is no row of the window table");
    return *found;
}

// The windows that place their dialogs themselves, in every shape of window that the client supports.
class DialogsFit : public FitTour, public testing::WithParamInterface<std::string> {};

TEST_P(DialogsFit, EveryButtonAndTitleIsOnTheScreen) {
    expectWhole(row(GetParam()),
                {{1280, 360}, {800, 600}, {1280, 540}, {1136, 640}, {2340, 1080}, {1024, 768}});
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

// Every window of the table, in the lowest and the narrowest window.
class EveryWindowFits : public FitTour, public testing::WithParamInterface<const WindowCase*> {};

TEST_P(EveryWindowFits, InTheLowestAndTheNarrowestWindow) {
    expectWhole(*GetParam(), {{1280, 360}, {800, 600}});
}

INSTANTIATE_TEST_SUITE_P(, EveryWindowFits, testing::ValuesIn(harness::windowRows()),
                         harness::WindowRowName());

}  // namespace
