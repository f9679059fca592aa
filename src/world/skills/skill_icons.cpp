/*
 * Builds picture paths from a skill's id, falling back to a stand-by picture through one shared
 * helper.
 */
#include "world/skills/skill_icons.h"

#include "base/format.h"
#include "common/kit/widget_kit.h"

namespace {

// The id is padded to five digits: prefix "sc_" with skill 7 gives "sc_00007", and its stand-by is
// "sc_undefine".
std::string iconOfKind(std::string_view prefix, int skillId, std::string_view standByPrefix) {
    return imageOr(uiImage(base::format("public_ui/skills/%s%05d", prefix, skillId)),
                   uiImage(base::format("public_ui/skills/%sundefine", standByPrefix)));
}

}  // namespace

std::string skillIconPath(int skillId) {
    return iconOfKind("", skillId, "");
}

std::string skillButtonIconPath(int skillId, bool large) {
    const char* prefix = large ? "b_sc_" : "sc_";
    return iconOfKind(prefix, skillId, prefix);
}

std::string skillGridIconPath(int skillId) {
    return iconOfKind("sc_", skillId, "");
}
