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
    box.onEdit([&box, &label, value = std::move(value)](EditBox::Event event) {
        if (event == EditBox::Event::Began) {
            box.setText(value.get());
            label.setVisible(false);
        } else if (event == EditBox::Event::Ended) {
            value.set(box.text());
            box.setText("");
            label.setVisible(true);
        }
    });
    return box;
}

}  // namespace login
