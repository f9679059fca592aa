// The text fields of the login screens: a label with an edit box over it, which holds the text only while it
// is being typed.
#pragma once

#include <string_view>

#include "common/widgets/overlaid_edit_box.h"
#include "engine/fwd.h"

namespace login {

// Covers `area`.
engine::EditBox& addEditBox(engine::Widget& area, engine::Text& label, std::string_view background,
                            int maxCharacters, EditedValue value);

}  // namespace login
