/*
 * Turns a test's commands into engine input and steps the engine so that it reacts. A target is
 * first resolved to a shown node, then touched at the centre of its visible part. Game time passes
 * through frame(), which lets the hooks and picture loads go ahead of the engine's own step. What
 * goes wrong on the way is reported as a test failure and the command returns early or carries on,
 * so callers check for null or empty results. The state keeps the last point of a finger between
 * press, move and release.
 */
#include "support/driver.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/time/clock.h"
#include "engine/ui/widgets.h"
#include "support/problem_watch.h"
#include "support/scene_query.h"
#include "support/script.h"

namespace harness {

using namespace engine;

namespace {

constexpr Size kDesignSize{1136, 640};
constexpr uint64_t kSeed = 1;
// Real time, unlike the seconds given to run() and runUntil(), which count game time.
constexpr auto kPatience = std::chrono::seconds(10);
constexpr auto kPollInterval = std::chrono::microseconds(200);
constexpr int kSlideFrames = 8;
constexpr float kRestSeconds = 0.3f;

// Paths are relative to the test program, which keeps them out of the compiler's command line and its cache.
std::string makeTemporaryFolder() {
    // mkdtemp replaces the six X's in place, which is why it gets the string's own buffer. The
    // unique name keeps test programs that run side by side apart.
    std::string path = std::filesystem::temp_directory_path() / "tilerealm-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
    return path + "/";
}

std::string startBareEngine(const std::string& packaged, const std::string& writable) {
    resources::setFolders(packaged, writable);
    resources::addSearchPathInFront(writable);
    audio::silence();
    // A failure returns before the stage is touched; the empty text at the end means success.
    if (std::string failure = application::start({.headless = true}); !failure.empty()) return failure;
    stage::setDesignSize(kDesignSize);
    stage::runScene(make<Scene>());
    return {};
}

void scrollIntoSight(Node& node) {
    // Goes from the innermost view outwards, so that a list inside another list is brought into
    // sight as well. Views that take no touches stay as they are.
    for (Node* outer = node.parent(); outer; outer = outer->parent()) {
        auto* view = dynamic_cast<ScrollView*>(outer);
        if (view && view->isTouchable()) view->reveal(node);
    }
}

bool wantsTouches(const Node& node) {
    // A disabled widget further up counts too: an enabled button in a disabled panel does not want
    // touches.
    for (const Node* step = &node; step; step = step->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(step);
        if (widget && !widget->isEnabled()) return false;
    }
    return node.isTouchable() && dynamic_cast<const Widget*>(&node);
}

// A small touch area that a layout lays over its own captions and pictures, as opposed to a pop-up or its
// veil.
bool isTouchAreaOver(const Node& area, const Node& target) {
    const Size size = area.screenBounds().size;
    // The limit is 1136 * 640 / 8 = 90880 square points: an area of 300 by 300 is small, a strip
    // of 1136 by 100 is not.
    const bool isSmall = size.width * size.height < kDesignSize.width * kDesignSize.height / 8;
    return isSmall && dynamic_cast<const Widget*>(area.parent()) && query::isInside(target, *area.parent());
}

// The node that keeps a finger's touch from `target`, if any. A caption is rightly served by what lies under
// it.
const Node* thiefOf(const Node& target, bool wanted, int finger) {
    const Node* swallower = input::swallowerOf(finger);
    // No theft if nobody swallowed the touch, if the target has left the scene in answer to it, or
    // if the target or something inside it took the touch.
    if (!swallower || !target.isInScene() || input::hasClaimed(finger, target) ||
        query::isInside(*swallower, target)) {
        return nullptr;
    }
    // A target that wants touches must get them itself. Another one loses its touch just to
    // something drawn above it: a button beneath its own caption is no thief, a pop-up over the
    // caption is.
    const bool covers = query::isDrawnAbove(*swallower, target) && !isTouchAreaOver(*swallower, target);
    return wanted || covers ? swallower : nullptr;
}

}  // namespace

std::string buildFolder() {
    // The program lies in bin/, so the first parent is bin/ and the second the folder around it.
    // Appending an empty part adds the closing slash.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "";
}

struct Driver::State {
    ProblemWatch problems;
    Program program;
    std::string folder = makeTemporaryFolder();
    // A list keeps its iterators valid when it grows, so a hook may add another hook while frame()
    // walks through them.
    std::list<std::function<void(float)>> hooks;
    std::map<int, Vec2> fingers;
};

Driver::Driver() : Driver({startBareEngine, application::shutDown}) {}

Driver::Driver(Program program) : state_(std::make_unique<State>()) {
    state_->program = std::move(program);
    // Time zone, clock and random seed are fixed before the program starts, because whatever it
    // reads while starting must be the same in each run.
    setenv("TZ", "UTC", 1);
    tzset();
    clock::freeze(kStartMilliseconds);
    random::seed(kSeed);
    const std::string failure = state_->program.start(buildFolder() + "resources", state_->folder);
    if (failure.empty()) return;
    // The destructor does not run for an object whose constructor throws, so the folder is removed
    // here.
    std::filesystem::remove_all(state_->folder);
    throw std::runtime_error("cannot start: " + failure);
}

Driver::~Driver() {
    // The program ends first, while its folder still exists. The error code keeps a failed removal
    // from throwing out of the destructor, which would end the whole test program.
    state_->program.shutDown();
    std::error_code ignored;
    std::filesystem::remove_all(state_->folder, ignored);
}

const std::string& Driver::writableFolder() const {
    return state_->folder;
}

void Driver::writeFile(std::string_view relativePath, std::string_view content) const {
    EXPECT_TRUE(base::writeFileAtomically(state_->folder + std::string(relativePath), content))
        << relativePath;
}

Scene& Driver::scene() const {
    return *stage::scene();
}

// --- Time

void Driver::frame(float dt) {
    recording::addTime(dt);
    // Hooks come first, so that what a peer does here can reach the engine in this same frame.
    // Loads asked for in the frame before are then awaited, which makes the arrival of pictures
    // independent of thread timing.
    for (const auto& hook : state_->hooks) hook(dt);
    textures::waitForLoads();
    application::step(dt);
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) frame(kFrame);
}

void Driver::run(float seconds) {
    // Absorbs floating-point error that would otherwise cost an extra frame: 0.3 seconds may come
    // out slightly above 18 frames and still gives 18, while 0.31 seconds, 18.6 frames, gives 19.
    // Zero seconds give no frame.
    constexpr float kRounding = 0.01f;
    step(static_cast<int>(std::ceil(seconds / kFrame - kRounding)));
}

void Driver::stall(float seconds) {
    frame(seconds);
}

bool Driver::runUntil(const std::function<bool()>& condition, float seconds) {
    for (auto frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        // Tested before the step, so a condition that already holds costs no frame. The default of
        // 10 seconds allows 600 frames.
        if (condition()) return true;
        std::this_thread::yield();
        step();
    }
    return waitFor(condition);
}

bool Driver::waitFor(const std::function<bool()>& condition) {
    // The steady clock is used because the engine's clock is frozen.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "The awaited condition never held. Shown:\n" << dump();
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
        // A frame of no length lets the engine and the hooks take in finished work without moving
        // game timers on.
        frame(0);
    }
    return true;
}

void Driver::onFrame(std::function<void(float)> hook) {
    state_->hooks.push_back(std::move(hook));
}

// --- Finding

std::vector<Node*> Driver::findAll(const Target& target) const {
    if (!target.node) return query::byPath(target.path);
    Node* node = *target.node;
    // A target made from a null pointer still counts as a node, so it matches nothing instead of
    // being looked up by its empty path.
    if (!node) return {};
    const auto shown = query::shownNodes();
    return std::ranges::count(shown, node) > 0 ? std::vector{node} : std::vector<Node*>();
}

Node* Driver::choose(const std::vector<Node*>& candidates, std::string_view what) const {
    if (!candidates.empty()) return candidates.front();
    ADD_FAILURE() << what << " is not shown. Shown:\n" << dump();
    return nullptr;
}

Node* Driver::require(const Target& target) const {
    if (!target.node) return choose(findAll(target), '"' + target.path + '"');
    return choose(findAll(target), *target.node ? query::describe(**target.node) : "A null node");
}

std::optional<Node*> Driver::scope(const Target& within) const {
    // This is a filled optional that holds null. Callers must therefore test the optional, not the
    // pointer, to tell "everywhere" from "not found".
    if (!within.node && within.path.empty()) return nullptr;
    if (Node* node = require(within)) return node;
    return std::nullopt;
}

bool Driver::shows(const Target& target) const {
    return !findAll(target).empty();
}

bool Driver::showsText(std::string_view part, const Target& within) const {
    const auto root = scope(within);
    return root &&
           !query::byText([&](std::string_view text) { return base::contains(text, part); }, *root).empty();
}

std::vector<std::string> Driver::texts(const Target& within) const {
    std::vector<std::string> found;
    const auto root = scope(within);
    if (!root) return found;
    for (const Node* node : query::byText([](std::string_view text) { return !text.empty(); }, *root)) {
        // A child of a rich text is left out, unless it is the very node that was asked about.
        const bool isPiece = node != *root && dynamic_cast<const RichText*>(node->parent());
        if (!isPiece) found.push_back(*query::ownText(*node));
    }
    return found;
}

std::string Driver::textOf(const Target& target) const {
    Node* node = require(target);
    if (!node) return {};
    if (auto text = query::ownText(*node)) return *text;
    return fmt::format("{}", fmt::join(texts(node), " "));
}

std::string Driver::dump() const {
    return query::dumpTree();
}

// --- Touch

void Driver::pressAt(Vec2 point, int finger) {
    state_->fingers[finger] = point;
    input::touchDown(finger, point);
    step();
}

void Driver::moveTo(Vec2 point, int finger) {
    state_->fingers[finger] = point;
    input::touchMove(finger, point);
    step();
}

void Driver::release(int finger) {
    const Vec2 point = state_->fingers[finger];
    // Recorded where the finger lifts, with the fractions cut off, so a drag is noted as one tap
    // at its end.
    recording::add({Step::kTap, {static_cast<int>(point.x), static_cast<int>(point.y)}});
    input::touchUp(finger, point);
    step();
}

std::optional<Vec2> Driver::press(const Target& target, int finger) {
    Node* found = require(target);
    if (!found) return {};
    // The reference keeps the node alive while scrolling and the touch run game code that may
    // remove it.
    const Ref<Node> node = found->ref();
    scrollIntoSight(*node);
    const auto box = query::visibleBox(*node);
    if (!box) {
        ADD_FAILURE() << query::describe(*node) << " cannot be scrolled into sight";
        return {};
    }

    // Asked before the touch, whose handlers may disable the target.
    const bool wanted = wantsTouches(*node);
    state_->fingers[finger] = box->center();
    input::touchDown(finger, box->center());
    if (const Node* thief = thiefOf(*node, wanted, finger)) {
        ADD_FAILURE() << "A touch on " << query::describe(*node) << " is taken by "
                      << query::describe(*thief);
        // Drops the touch before a release could make the thief act on it. This lifts the other
        // fingers as well.
        input::cancelAllTouches();
        return {};
    }
    step();
    return box->center();
}

void Driver::tap(const Target& target) {
    hold(target, 0);
}

void Driver::tap(const Target& target, const Target& within) {
    const auto root = scope(within);
    if (!root) return;
    // A node needs no search, so `within` merely has to be shown.
    if (target.node) return tap(target);
    if (Node* node = choose(query::byPath(target.path, *root), '"' + target.path + '"')) tap(node);
}

void Driver::tapText(std::string_view text, const Target& within) {
    const auto root = scope(within);
    if (!root) return;
    auto nodes = query::byText([&](std::string_view shown) { return base::contains(shown, text); }, *root);
    // The partition is stable, so equal matches keep their order: for "Buy", the nodes "Buy all",
    // "Buy" become "Buy", "Buy all", and the second one is tapped.
    std::ranges::stable_partition(nodes, [&](const Node* node) { return query::ownText(*node) == text; });
    if (Node* node = choose(nodes, fmt::format("The text \"{}\"", text))) tap(node);
}

void Driver::tapAt(Vec2 point) {
    pressAt(point);
    release();
}

void Driver::hold(const Target& target, float seconds) {
    if (!press(target)) return;
    // A tap comes here with 0 and gets no frame in between, just the one after the press and the
    // one after the release.
    run(seconds);
    release();
}

void Driver::slide(Vec2 from, Vec2 to) {
    // Starts at 1 because the finger already lies at `from`. From x = 100 to 180 it visits 110,
    // 120 and so on, and the eighth step lands on 180.
    for (int i = 1; i <= kSlideFrames; ++i)
        moveTo(from + (to - from) * (static_cast<float>(i) / kSlideFrames));
}

void Driver::drag(const Target& target, Vec2 by) {
    const auto from = press(target);
    if (!from) return;
    slide(*from, *from + by);
    run(kRestSeconds);
    release();
}

void Driver::drag(Vec2 from, Vec2 to) {
    pressAt(from);
    slide(from, to);
    run(kRestSeconds);
    release();
}

void Driver::flick(Vec2 from, Vec2 to) {
    pressAt(from);
    slide(from, to);
    release();
}

void Driver::wheel(Vec2 point, float steps) {
    input::wheel(point, steps);
    step();
}

void Driver::wheel(const Target& target, float steps) {
    if (const Node* node = require(target))
        wheel(query::visibleBox(*node).value_or(node->screenBounds()).center(), steps);
}

// --- Keyboard

void Driver::type(std::string_view text) {
    const auto shown = query::shownNodes();
    if (std::ranges::none_of(shown, [](const Node* node) { return input::hasFocus(*node); })) {
        ADD_FAILURE() << "Nothing is being edited to take \"" << text << '"';
    }
    recording::add({Step::kType, {}, std::string(text)});
    input::typeText(text);
    step();
}

void Driver::fill(const Target& box, std::string_view text) {
    tap(box);
    for (Node* node : query::shownNodes()) {
        const auto* edited = dynamic_cast<const EditBox*>(node);
        if (!edited || !edited->isEditing()) continue;
        input::pressKey(Key::End);
        // Counts characters, not bytes, as one Backspace removes a whole character. The count is
        // taken once, before the text starts to shrink, and End puts the cursor behind the last
        // character.
        for (size_t left = base::utf8Characters(edited->text()).size(); left > 0; --left)
            input::pressKey(Key::Backspace);
        break;
    }
    type(text);
}

void Driver::pressKey(Key key) {
    input::pressKey(key);
    step();
}

// --- The window

void Driver::picture(std::string_view name) {
    const std::filesystem::path path = buildFolder() + "../screens/" + std::string(name) + ".png";
    base::createFolders(path.parent_path());
    EXPECT_TRUE(application::capture().savePng(path)) << "cannot write " << path;
}

Color Driver::colorAt(Vec2 point) {
    const Picture shot = application::capture();
    const Rect shown = stage::visibleRect();
    // The shown part of the design area lies in the middle of the window.
    const Size window(shot.width, shot.height);
    const float scale = std::min(window.width / shown.size.width, window.height / shown.size.height);
    // Points count upwards from the bottom, picture rows downwards from the top. With 1136 by 640
    // points shown from (0, 0) in a window of 2272 by 1280, the scale is 2 and point (100, 50)
    // becomes pixel (200, 100), which is row 1179. Clamping keeps a point on the far edge inside
    // the picture.
    const Vec2 pixel = window.center() + (point - shown.center()) * scale;
    return shot.at(std::clamp(static_cast<int>(pixel.x), 0, shot.width - 1),
                   std::clamp(shot.height - 1 - static_cast<int>(pixel.y), 0, shot.height - 1));
}

void Driver::resize(int width, int height) {
    application::resizeWindow(width, height);
    step();
}

void Driver::expectProblem(base::Problem problem, std::string_view part) {
    state_->problems.tolerate(problem, part, true);
}

void Driver::allowProblem(base::Problem problem, std::string_view part) {
    state_->problems.tolerate(problem, part, false);
}

}  // namespace harness
