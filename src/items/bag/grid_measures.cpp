/*
 * Derives the spacing of the item grids from the size of the slot picture.
 */
#include "items/bag/grid_measures.h"

#include "common/kit/ui_paths.h"
#include "engine/ui/image.h"

using namespace engine;

std::string slotImage() {
    return uiImage("public_ui/p_grid_bg");
}

Size slotSize() {
    return make<Image>(slotImage())->size();
}

GridSpacing gridSpacing(float pageHeight, Vec2 margin, Vec2 gap) {
    const Size slot = slotSize();
    // Heights count upward: page 400, margin 0.02 and slot 80 give 400 - 12.8 - 40 = 347.2.
    return {{margin.x * kGridUnit + slot.width / 2, pageHeight - margin.y * kGridUnit - slot.height / 2},
            {slot.width + gap.x * kGridUnit, slot.height + gap.y * kGridUnit}};
}
