/*
 * Creates an edit box of the area's size, centred in it, and ties it to the label through
 * overlayEditBox.
 */
#include "login/screens/overlaid_edit_box.h"

#include "engine/ui/edit_box.h"
#include "engine/ui/text.h"

using engine::EditBox;

namespace login {
namespace {

constexpr float kFontSize = 30;

}  // namespace

EditBox& addEditBox(engine::Widget& area, engine::Text& label, std::string_view background, int maxCharacters,
                    EditedValue value) {
    EditBox& box = *area.add<EditBox>(area.size(), background);
    box.place(area.size().center(), engine::kCenter);
    box.setFontSize(kFontSize);
    box.setMaxLength(maxCharacters);
    overlayEditBox(box, label, std::move(value));
    // The area holds the box, and the caller gets a reference for further settings such as
    // password mode.
    return box;
}

}  // namespace login
