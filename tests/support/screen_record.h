// What a part of the scene shows, as text with one line a shown thing, and its comparison with an approved
// copy in the tree, so that a change of what a window shows reads as a diff.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fwd.h"

namespace harness {

// How a record names pictures and tells nodes of the game's own kinds.
struct RecordStyle {
    // A picture's name from its path among the resources.
    std::function<std::string(std::string_view path)> picture;
    // For a node of a kind that the engine does not know, its kind, a space and what it shows, in place of
    // what its engine kind would say; nothing for the others. Such a node is placed by its anchor alone
    // ("@x,y"), as its size may change from frame to frame.
    std::function<std::optional<std::string>(const engine::Node& node)> content;
};

// What the nodes below each root show, each root and its shown descendants indented by depth. A line holds
// the kind, the name, what is shown (a text with its colour, outline and size, a picture by its name, a
// list's rows, a page view's page, a bar's percentage, a check box's mark...), the place
// "@left,bottom widthxheight" in whole screen points, and how it differs from plain: whether it takes
// touches, is not bright, is grey, turned, tinted or see-through. What is hidden or clipped wholly away
// is left out, and so is what is fully transparent and takes no touches, and a node that shows nothing and
// has no name. A node that runs actions, and all below it, is "moving" with its own size in place of a place,
// wherever it is at the moment.
std::string screenRecord(const std::vector<engine::Node*>& roots, const RecordStyle& style = {});

// The lines of `approved` that are gone, marked "-", and those of `actual` that are new, marked "+", with
// two lines around each change; each run of them is headed by the line's number in `approved` and the lines
// that hold it. Empty when both are the same.
std::string recordDiff(std::string_view approved, std::string_view actual);

// The folder of approved records, in the source tree beside the tests. Ends in "/".
std::string recordFolder();
// Whether TILEREALM_APPROVE_RECORDS=1 asks for the records to be written rather than compared.
bool approvesRecords();
// Fails the test, printing the diff, when the approved record `name` differs from `record` or is missing.
// With approvesRecords() it writes `record` in its place instead.
void expectRecord(std::string_view name, std::string_view record);

}  // namespace harness
