// Looks at the running scene the way a player does: only at what is shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fwd.h"
#include "engine/geometry.h"

namespace harness::query {

// Shown means visible with all its ancestors and not wholly off the screen or clipped away; what a list has
// merely scrolled out of sight counts as shown. The topmost window comes first, and within a window the order
// is that of adding. Looks below `root`, or everywhere.
std::vector<engine::Node*> shownNodes(engine::Node* root = nullptr);
// Names separated by "/", each of which may lie at any depth below the one before.
std::vector<engine::Node*> byPath(std::string_view path, engine::Node* root = nullptr);
std::vector<engine::Node*> byText(const std::function<bool(std::string_view)>& matches,
                                  engine::Node* root = nullptr);

// The text that the node itself carries, if it is of a kind that does.
std::optional<std::string> ownText(const engine::Node& node);
// What the clipping ancestors and the window leave of the node's box on the screen.
std::optional<engine::Rect> visibleBox(const engine::Node& node);
bool isInside(const engine::Node& node, const engine::Node& ancestor);
bool isDrawnAbove(const engine::Node& node, const engine::Node& other);

// The node's class and its named ancestors, for a failure message.
std::string describe(const engine::Node& node);
std::string dumpTree();

}  // namespace harness::query
