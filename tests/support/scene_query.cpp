/*
 * Walks the node trees of the overlay and the scene and answers what is shown, where, and in front
 * of what. The searches by path and by text filter the list from shownNodes(), which comes from
 * the same walk that dumpTree() prints. Clipping is worked out in one place, with or without
 * allowance for scrolling, so a search may return a node for which visibleBox() has nothing.
 */
#include "support/scene_query.h"

#include <cxxabi.h>

#include "base/text.h"
#include "engine/ui/widgets.h"

namespace harness::query {

using namespace engine;

namespace {

// Not symmetric: `a` is the box being clipped, and its size decides whether bare contact counts. A
// box from 0 to 10 against one from 10 to 20 is gone, while a box of width 0 at 5 is kept.
std::optional<Rect> overlap(const Rect& a, const Rect& b) {
    const Vec2 low(std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom()));
    const Vec2 high(std::min(a.right(), b.right()), std::min(a.top(), b.top()));
    // Boxes that only touch do not overlap, but a box without extent may lie inside another.
    const auto isGone = [](float left, float extent) { return left < 0 || (left < 0.01f && extent > 0.01f); };
    if (isGone(high.x - low.x, a.size.width) || isGone(high.y - low.y, a.size.height)) return {};
    return Rect(low, {high.x - low.x, high.y - low.y});
}

// With `mayScroll`, whatever a scroll view holds can be brought anywhere inside that view.
std::optional<Rect> clippedBox(const Node& node, bool mayScroll) {
    std::optional<Rect> box = node.screenBounds();
    for (const Node* outer = node.parent(); outer && box; outer = outer->parent()) {
        if (mayScroll && dynamic_cast<const ScrollView*>(outer)) {
            // Replaced rather than cut, so that a row scrolled out of the view still has a box.
            // The ancestors further out then clip the view's box.
            box = outer->screenBounds();
        } else if (outer->clipsChildren()) {
            box = overlap(*box, outer->screenBounds());
        }
    }
    return box ? overlap(*box, stage::visibleRect()) : box;
}

// Windows, which are no widgets, from the top down; then the widgets in their order.
std::vector<Node*> inSearchOrder(const Node& parent) {
    std::vector<Node*> nodes;
    for (const auto& child : parent.children()) nodes.push_back(child.get());
    if (dynamic_cast<const SlidingView*>(&parent)) return nodes;
    const auto widgets =
        std::ranges::stable_partition(nodes, [](Node* node) { return !dynamic_cast<Widget*>(node); });
    // The partition put the windows in front, and reversing them brings the last added to the top.
    // With equal z, children W1, a, W2, b come out as W2, W1, a, b; the stable sort by z keeps
    // that order among equals.
    std::reverse(nodes.begin(), widgets.begin());
    std::ranges::stable_sort(nodes, std::greater(), &Node::z);
    return nodes;
}

template <class Visit>
void walk(Node& node, int depth, const Visit& visit) {
    if (!node.isVisible()) return;
    if (auto* view = dynamic_cast<SlidingView*>(&node)) view->layOut();
    // A node without a box is not visited, but its children are still walked, as they may lie
    // outside it. An invisible node ends its whole branch.
    if (clippedBox(node, true)) visit(node, depth);
    for (Node* child : inSearchOrder(node)) walk(*child, depth + 1, visit);
}

template <class Visit>
void walkStage(const Visit& visit) {
    // The overlay is drawn above the scene, so it comes first.
    if (stage::overlay()) walk(*stage::overlay(), 0, visit);
    if (stage::scene()) walk(*stage::scene(), 0, visit);
}

std::vector<const Node*> pathFromRoot(const Node& node) {
    std::vector<const Node*> path;
    for (const Node* step = &node; step; step = step->parent()) path.insert(path.begin(), step);
    return path;
}

std::string className(const Node& node) {
    // The demangled name is allocated with malloc and must be released with free. It is null on
    // failure, which gives "Node".
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    return base::replaceAll(name ? name.get() : "Node", "engine::", "");
}

}  // namespace

std::vector<Node*> shownNodes(Node* root) {
    std::vector<Node*> nodes;
    const auto collect = [&](Node& node, int) { nodes.push_back(&node); };
    if (!root) {
        walkStage(collect);
    } else if (root->isShown()) {
        // The walk does not ask whether the ancestors of `root` are visible, so isShown() has to
        // decide that first.
        walk(*root, 0, collect);
    }
    return nodes;
}

std::vector<Node*> byPath(std::string_view path, Node* root) {
    const std::string_view name = path.substr(0, path.find('/'));
    std::vector<Node*> found;
    for (Node* node : shownNodes(root)) {
        // The root itself never matches. For "shop/buy", each shown node named "shop" becomes the
        // root of a search for "buy".
        if (node == root || node->name() != name) continue;
        if (name.size() == path.size()) {
            found.push_back(node);
        } else {
            std::ranges::copy(byPath(path.substr(name.size() + 1), node), std::back_inserter(found));
        }
    }
    return found;
}

std::vector<Node*> byText(const std::function<bool(std::string_view)>& matches, Node* root) {
    std::vector<Node*> nodes = shownNodes(root);
    std::erase_if(nodes, [&](const Node* node) {
        // Only the node's own opacity is asked; one faded by an ancestor is still found.
        const auto text = ownText(*node);
        return !text || node->opacity() == 0 || !matches(*text);
    });
    return nodes;
}

std::optional<std::string> ownText(const Node& node) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) return text->text();
    if (const auto* rich = dynamic_cast<const RichText*>(&node)) return rich->text();
    if (const auto* digits = dynamic_cast<const Digits*>(&node)) return digits->text();
    if (const auto* box = dynamic_cast<const EditBox*>(&node)) return box->text();
    // A button without a title counts as having no text, whereas the kinds above give even an
    // empty one.
    if (const auto* button = dynamic_cast<const Button*>(&node); button && !button->text().empty())
        return button->text();
    return {};
}

std::optional<Rect> visibleBox(const Node& node) {
    return clippedBox(node, false);
}

bool isInside(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.parent() && isInside(*node.parent(), ancestor));
}

bool isDrawnAbove(const Node& node, const Node& other) {
    const auto mine = pathFromRoot(node);
    const auto theirs = pathFromRoot(other);
    // The first difference between the two paths decides. If one path ends there, that node is an
    // ancestor of the other and lies below it; a node is not above itself.
    const auto [a, b] = std::ranges::mismatch(mine, theirs);
    if (a == mine.end()) return false;
    if (b == theirs.end()) return true;
    // Different roots: one node is in the overlay, or neither is.
    if (a == mine.begin()) return *a == stage::overlay();
    if ((*a)->z() != (*b)->z()) return (*a)->z() > (*b)->z();
    const auto& siblings = (*a)->parent()->children();
    // With equal z, the sibling added later is drawn on top.
    return std::ranges::find(siblings, *a, &Ref<Node>::get) >
           std::ranges::find(siblings, *b, &Ref<Node>::get);
}

std::string describe(const Node& node) {
    std::string path;
    for (const Node* step : pathFromRoot(node)) {
        if (!step->name().empty()) path += (path.empty() ? "" : "/") + step->name();
    }
    return fmt::format("{} {} \"{}\"", className(node), node.name().empty() ? "in" : "at", path);
}

std::string dumpTree() {
    std::string dump;
    walkStage([&](const Node& node, int depth) {
        const auto text = ownText(node);
        // Left out of the dump but still counted in the depth, so the indent may jump by more than
        // one.
        if (node.name().empty() && !text && !node.isTouchable()) return;
        const Rect box = node.screenBounds();
        dump +=
            fmt::format("{:{}}{} {}{}{} ({:.0f}, {:.0f}) {:.0f}x{:.0f}\n", "", depth, className(node),
                        node.name(), text ? " \"" + *text + '"' : "", node.isTouchable() ? " touchable" : "",
                        box.left(), box.bottom(), box.size.width, box.size.height);
    });
    return dump;
}

}  // namespace harness::query
