// Named parts of sprite sheets, read from sprite lists (docs/resources.md).
#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "engine/geometry.h"

namespace engine {

struct SpriteFrame {
    // The whole picture; null for a null texture.
    static Ref<const SpriteFrame> of(const Ref<Texture>& texture);

    // From the centre of the untrimmed picture to the centre of what was kept, y up.
    Vec2 offset() const;

    Ref<Texture> texture;
    Rect rect;         // in the sheet's pixels, from its top-left corner
    Size size;         // before trimming
    Vec2 trim;         // cut from the left and from the top
    std::string name;  // in its sprite list; empty for a whole picture
};

namespace frames {

// Adds the list's frames, on the sheet that it names or on `sheet`. False, and reported, when unreadable.
bool addList(std::string_view listPath, const Ref<Texture>& sheet = nullptr);
void removeList(std::string_view listPath);
// Null when no list has that frame.
Ref<const SpriteFrame> find(std::string_view name);

}  // namespace frames
}  // namespace engine
