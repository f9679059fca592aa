#include "world/skills/skill_icons.h"

#include "base/format.h"
#include "common/kit/widget_kit.h"

namespace {

std::string iconOfKind(std::string_view prefix, int skillId) {
    return imageOr(uiImage(base::format("public_ui/skills/%s%05d", prefix, skillId)),
                   uiImage(base::format("public_ui/skills/%sundefine", prefix)));
}

}  // namespace

std::string skillIconPath(int skillId) {
    return iconOfKind("", skillId);
}

std::string skillButtonIconPath(int skillId, bool large) {
    return iconOfKind(large ? "b_sc_" : "sc_", skillId);
}
