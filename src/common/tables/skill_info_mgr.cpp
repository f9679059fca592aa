/*
 * Turns each element of the skill table into a record with up to five levels and files it under
 * its job number. Lookups go by job first and then run through that job's skills. The map is
 * filled once in the constructor, so the spans and pointers handed out stay valid as long as the
 * manager lives.
 */
#include "common/tables/skill_info_mgr.h"

#include "base/lifetime.h"
#include "common/tables/xml_table.h"
#include "common/util/lookup.h"

namespace {

SkillInfoMgr::Level readLevel(const engine::XmlElement& element) {
    const std::string_view text = element.attribute("desc");
    // Looks for a backslash followed by an n, two characters in the file. Only the first pair
    // becomes a real line break.
    const size_t firstBreak = text.find("\\n");
    std::string desc(text.substr(0, firstBreak));
    if (firstBreak != std::string_view::npos) desc.append(1, '\n').append(text.substr(firstBreak + 2));
    return {.need = intAttribute(element, "need"), .desc = std::move(desc)};
}

SkillInfoMgr::SkillInfo readSkill(const engine::XmlElement& element) {
    SkillInfoMgr::SkillInfo skill{
        .id = intAttribute(element, "id"),
        .name = std::string(element.attribute("name")),
        .type = intAttribute(element, "type"),
        .jobs = intAttribute(element, "jobs"),
        .assistType = intAttribute(element, "assistType"),
        .defaultSkill = intAttribute(element, "defaultSkill") != 0,
        .isStream = intAttribute(element, "isStream"),
        .mp = intAttribute(element, "mp"),
        .maxLevel = intAttribute(element, "max"),
    };
    // Children past the fifth are ignored; levels without a child keep need 0 and an empty text.
    for (size_t i = 0; i < skill.levels.size() && i < element.children.size(); ++i) {
        skill.levels[i] = readLevel(element.children[i]);
    }
    return skill;
}

}  // namespace

SkillInfoMgr* SkillInfoMgr::Inst() {
    return base::singleton<SkillInfoMgr>();
}

SkillInfoMgr::SkillInfoMgr() {
    for (const engine::XmlElement& element : readXmlTable("skills_info.xml")) {
        SkillInfo skill = readSkill(element);
        byJob_[skill.jobs].push_back(std::move(skill));
    }
}

std::span<const SkillInfoMgr::SkillInfo> SkillInfoMgr::GetOneJobInfo(int job) const {
    if (const auto* skills = findOrNull(byJob_, job)) return *skills;
    return {};
}

// Null when the job or the id is unknown, since an unknown job gives an empty span.
const SkillInfoMgr::SkillInfo* SkillInfoMgr::GetSkillInfo(int job, int skillId) const {
    for (const SkillInfo& skill : GetOneJobInfo(job)) {
        if (skill.id == skillId) return &skill;
    }
    return nullptr;
}
