// The tree of nodes: lifetime, hooks, lookup, cloning and places.
#include <gmock/gmock.h>

#include "engine/action/actions.h"
#include "engine/events.h"
#include "engine/scene/shapes.h"
#include "engine/scene/stage.h"
#include "support/driver.h"

namespace {

using namespace engine;
using testing::ElementsAre;

// Logs "+name" on entering the scene and "-name" on leaving it, then runs the optional callback,
// so whatever the callback changes is logged after the node itself. The log is held by reference
// and has to outlive the node.
struct Hooked : Node {
    Hooked(std::string_view name, std::vector<std::string>& calls) : log(calls) { setName(name); }
    void onEnter() override {
        log.push_back("+" + name());
        if (entered) entered();
    }
    void onExit() override {
        log.push_back("-" + name());
        if (exited) exited();
    }

    std::vector<std::string>& log;
    std::function<void()> entered;
    std::function<void()> exited;
};

Node* addNamed(Node& parent, std::string_view name) {
    Node* child = parent.add<Node>();
    child->setName(name);
    return child;
}

struct SceneGraph : testing::Test {
    std::vector<std::string> log;
    harness::Driver game;
};

TEST_F(SceneGraph, RemovedNodesAndReplacedScenesLiveUntilTheFrameEnds) {
    const base::Weak<Node> scene = &game.scene();
    const base::Weak<Node> window = game.scene().add<Node>();
    // A strong reference lets the child outlive the window, to show that its parent pointer is
    // cleared and not left dangling.
    const Ref<Node> survivor = window->add<Node>()->ref();
    window->removeFromParent();
    stage::runScene(make<Scene>());
    // Both are off the stage already, yet the weak pointers still resolve, because the release
    // waits for the step below.
    EXPECT_TRUE(window && scene);
    EXPECT_EQ(survivor->parent(), window.get());

    game.step();
    EXPECT_FALSE(window || scene);
    EXPECT_EQ(survivor->parent(), nullptr);
}

TEST_F(SceneGraph, RemovingStopsTimersAndActionsBelowButDetachingKeepsThem) {
    Node* window = game.scene().add<Node>();
    Node* row = window->add<Node>();
    row->schedule("tick", 1, [](float) {});
    row->run(act::delay(1));
    window->detach();
    EXPECT_TRUE(row->isScheduled("tick") && row->hasActions());

    game.scene().addChild(window->ref());
    window->removeFromParent();
    EXPECT_FALSE(row->isScheduled("tick") || row->hasActions());
}

TEST_F(SceneGraph, HooksFireOncePerChangeEvenWhenTheyChangeTheTree) {
    const auto parent = make<Hooked>("parent", log);
    auto* first = parent->add<Hooked>("first", log);
    auto* skipped = parent->add<Hooked>("skipped", log);
    // Changes the list of children while the scene is walking it. "skipped" goes before its turn
    // and so logs neither entering nor leaving; "late" joins during the walk and still enters
    // once.
    first->entered = [&] {
        skipped->removeFromParent();
        parent->add<Hooked>("late", log);
    };
    first->exited = [&] { first->removeFromParent(); };

    game.scene().addChild(parent);
    EXPECT_THAT(log, ElementsAre("+parent", "+first", "+late"));
    log.clear();
    parent->detach();
    // Children leave before their parent, the reverse of entering.
    EXPECT_THAT(log, ElementsAre("-first", "-late", "-parent"));
    EXPECT_EQ(parent->children().size(), 1u);
}

TEST_F(SceneGraph, LookupFindsTheShallowestMatchAndReportsAMissingWidget) {
    Node& root = game.scene();
    // This match is a level deeper but comes first in the tree, so a depth-first search would
    // return it instead of the shallow one.
    addNamed(*addNamed(*addNamed(root, "a"), "b"), "wanted");
    Node* shallow = addNamed(*addNamed(root, "c"), "wanted");
    EXPECT_EQ(root.find("wanted"), shallow);
    EXPECT_EQ(root.findChild("wanted"), nullptr);
    EXPECT_EQ(root.find<ColorRect>("wanted"), nullptr);

    game.expectProblem(base::Problem::MissingWidget, "absent");
    // A failed get reports the problem and returns a hidden blank of the requested type instead of
    // null; asking again gives the same blank.
    ColorRect* blank = root.get<ColorRect>("absent");
    EXPECT_FALSE(blank->isShown());
    EXPECT_EQ(root.get<ColorRect>("absent"), blank);
}

TEST_F(SceneGraph, ACloneIsDeepAndLeavesTimeBehind) {
    Node* row = addNamed(game.scene(), "row");
    auto* mark = row->addChild(make<ColorRect>(Size(4, 4), kRed), -1, 7);
    mark->schedule("tick", 1, [](float) {});
    mark->run(act::delay(1));

    const auto copy = row->clone<Node>();
    auto* copiedMark = copy->childByTag<ColorRect>(7);
    ASSERT_TRUE(copiedMark && copiedMark != mark);
    EXPECT_EQ(copiedMark->color(), kRed);
    EXPECT_EQ(copiedMark->z(), -1);
    EXPECT_FALSE(copy->parent() || copiedMark->isScheduled("tick") || copiedMark->hasActions());
}

TEST_F(SceneGraph, PlacesFollowAnchorScaleAndClockwiseRotation) {
    Node* node = game.scene().add<Node>();
    node->setSize({20, 10});
    node->place({100, 100}, kLeft);
    node->setScale(2, -1);
    node->setRotation(90);
    // Seen from the left anchor (0, 5), the corner (20, 10) is 20 right and 5 up. Scaling by (2,
    // -1) gives (40, -5), the clockwise quarter turn gives (-5, -40), and adding (100, 100) gives
    // (95, 60).
    EXPECT_LT((node->toScreen({20, 10}) - Vec2(95, 60)).length(), 1e-3);
    EXPECT_LT((node->toLocal({95, 60}) - Vec2(20, 10)).length(), 1e-3);
    EXPECT_TRUE(node->hitTest({100, 80}));
    EXPECT_FALSE(node->hitTest({120, 100}));
    // A zero scale cannot be inverted, so the hit test has to answer no even at the anchor itself.
    node->setScale(0);
    EXPECT_FALSE(node->hitTest({100, 100}));
}

TEST_F(SceneGraph, ListenersRunInOrderAndDieWithTheirOwner) {
    const auto note = [&](std::string text) {
        return [this, text](const std::any&) { log.push_back(text); };
    };
    base::Watchable first, second, late;
    auto doomed = std::make_unique<base::Watchable>();
    events::listen(second, "ping", note("replaced"));
    events::listen(first, "ping", [&](const std::any& value) {
        // The callback takes itself off the list and then goes on using its captures, so it must
        // be kept alive until it returns. Stopping also spares it the second send, which carries
        // no string to cast.
        events::stopListening(first, "ping");
        events::listen(late, "ping", note("late"));
        doomed.reset();
        log.push_back(std::any_cast<std::string>(value));
    });
    events::listen(*doomed, "ping", note("doomed"));
    // Listening again with the same owner and event replaces the earlier callback and moves to the
    // back; otherwise "second" would be heard before "first".
    events::listen(second, "ping", note("second"));
    events::send("ping", std::string("first"));
    events::send("ping");
    EXPECT_THAT(log, ElementsAre("first", "second", "second", "late"));
}

}  // namespace
