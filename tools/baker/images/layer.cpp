/*
 * Writes the layer as text, with "=" for arguments, ":" for effects and parentheses around
 * children, so that these cannot pass for one another.
 */
#include "baker/images/layer.h"

namespace baker {

std::string Layer::recipe() const {
    std::string text = source + " " + std::to_string(box.width) + "x" + std::to_string(box.height);
    for (const auto& [name, value] : arguments) text += "\n" + name + "=" + value;
    for (const auto& [name, value] : effects) text += "\n" + name + ":" + value;
    for (const Layer& child : children) text += "(" + child.recipe() + ")";
    return text;
}

}  // namespace baker
