/*
 * Swaps a label for an edit box while its value is typed, fetching the value when editing begins
 * and storing it when editing ends.
 */
#include "common/widgets/overlaid_edit_box.h"

#include "engine/ui/edit_box.h"

using engine::EditBox;

void overlayEditBox(EditBox& box, engine::Node& label, EditedValue value) {
    constexpr int kSeeThrough = 0, kOpaque = 255;
    box.setText("");
    box.setOpacity(kSeeThrough);
    // The handler keeps references to both nodes, so they must outlive it.
    box.onEdit([&box, &label, value = std::move(value)](EditBox::Event event) {
        if (event == EditBox::Event::Began) {
            box.setText(value.get());
            box.setOpacity(kOpaque);
            label.setVisible(false);
        } else if (event == EditBox::Event::Ended) {
            value.set(box.text());
            box.setText("");
            box.setOpacity(kSeeThrough);
            label.setVisible(true);
        }
    });
}
