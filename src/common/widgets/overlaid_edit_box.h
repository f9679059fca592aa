// A text field made of a label with an edit box over it: the box shows the text only while it is being typed,
// and the label at rest. A desktop has no keyboard overlay that would echo what goes into a box that is
// otherwise not seen.
#pragma once

#include <functional>
#include <string>

#include "engine/fwd.h"

struct EditedValue {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
};

// From now on the box is see-through and empty at rest; while it is edited it holds the value and the label
// is hidden. It takes the box's edit events.
void overlayEditBox(engine::EditBox& box, engine::Node& label, EditedValue value);
