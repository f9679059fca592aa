// A text field made of a label with an edit box over it, which holds the text only while it is being typed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/fwd.h"

namespace login {

struct EditedValue {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
};

// Covers `area`. The label is hidden while the box is open.
engine::EditBox& addEditBox(engine::Widget& area, engine::Text& label, std::string_view background,
                            int maxCharacters, EditedValue value);

}  // namespace login
