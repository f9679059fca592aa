/*
 * Parses a mission text into records held in a multimap keyed by mission type. Stars part the text
 * into sections, dollar signs part a section into fields, and bars part a field into pieces. A
 * Type field starts a record, and the fields after it fill that record until the next Type field.
 * Each accepted text replaces all the earlier records.
 */
#include "hud/missions/mission_solver.h"

#include "base/lifetime.h"
#include "base/log.h"

namespace {

constexpr size_t kMaxRewards = 5;

// Appends, so a second field of the same kind extends the first one's content. Piece 1 is the text
// and piece 2 its colour.
void appendContent(std::vector<missionSolver::Content>& content, const base::Fields& pieces) {
    const auto spans = markup::SolveTxtContent(pieces[1], markup::colorOf(pieces[2]), markup::kPlainColor);
    content.insert(content.end(), spans.begin(), spans.end());
}

void readRewards(std::string_view field, missionSolver::MissInfo& mission) {
    // The split at the first bar drops the field's name: "Item|Sword:1|Gold:200" leaves
    // "Sword:1|Gold:200", which gives a Sword with count 1 and Gold with count 200.
    for (const std::string_view entry : base::tokens(base::split(field, '|', 2)[1], "|", kMaxRewards)) {
        const base::Fields parts = base::tokens(entry, ":");
        mission.rewards.push_back({.name = parts.text(0), .count = parts.number(1)});
    }
}

// A field is known by a name that it holds anywhere, so the order of the tests matters.
void readField(std::string_view field, missionSolver::MissInfo& mission) {
    const base::Fields pieces = markup::splitMiss(field, "|");
    if (base::contains(field, "Title")) {
        appendContent(mission.title, pieces);
    } else if (base::contains(field, "Desc")) {
        appendContent(mission.description, pieces);
    } else if (base::contains(field, "Target")) {
        base::logDebug(field);
        appendContent(mission.target, pieces);
    } else if (base::contains(field, "Item")) {
        readRewards(field, mission);
    } else if (base::contains(field, "Btn")) {
        mission.button = pieces.number(1);
    } else {
        base::logWarning("unknown mission type! ");
    }
}

std::string_view firstText(const std::vector<missionSolver::Content>& content) {
    return content.empty() ? std::string_view() : content.front().text;
}

}  // namespace

std::string_view missionSolver::MissInfo::titleText() const {
    return firstText(title);
}

std::string_view missionSolver::MissInfo::descriptionText() const {
    return firstText(description);
}

missionSolver* missionSolver::Inst() {
    return base::singleton<missionSolver>();
}

void missionSolver::SetMissionString(std::string_view text) {
    if (text.size() > markup::kMaxText) return;
    ClearMissInfo();
    const base::Fields sections = base::tokens(text, "*", markup::kMaxSections);
    // Outlives the section loop, so a section without a Type field goes on filling the mission
    // before it and moves that mission's section number. Fields ahead of the first Type are
    // ignored.
    MissInfo* current = nullptr;
    for (size_t index = 1; index < sections.size(); ++index) {
        for (const std::string_view field : base::tokens(sections[index], "$", markup::kMaxSections)) {
            if (base::contains(field, "Type")) {
                current = &addMission(field);
            } else if (current) {
                readField(field, *current);
            }
        }
        if (current) current->section = static_cast<int>(index);
    }
}

// "Type|2|7|1" makes a record of type 2 with quick id 7 and quick count 1. The returned reference
// stays good while more missions are added, since a multimap does not move its elements.
missionSolver::MissInfo& missionSolver::addMission(std::string_view typeField) {
    const base::Fields pieces = markup::splitMiss(typeField, "|");
    const int type = pieces.number(1);
    const MissInfo mission{.type = type, .quickId = pieces.number(2), .quickCount = pieces.number(3)};
    return missions_.emplace(type, mission)->second;
}

// Returns copies, which a later SetMissionString does not touch. An unused type gives an empty
// vector.
std::vector<missionSolver::MissInfo> missionSolver::GetMissInfoByType(int type) const {
    std::vector<MissInfo> found;
    for (auto [entry, end] = missions_.equal_range(type); entry != end; ++entry)
        found.push_back(entry->second);
    return found;
}
