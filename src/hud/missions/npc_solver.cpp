/*
 * Cuts a mission text at its dollar signs into a heading and lines, then hands the lines out one
 * by one as typed elements. SetMissionString keeps the name and item string from the heading and
 * rewinds the cursor; each GetNextLineTags call parses one stored line and moves on. The singleton
 * holds one text at a time, so loading another drops the lines not yet read. The static helpers
 * touch none of that state.
 */
#include "hud/missions/npc_solver.h"

#include <algorithm>

#include "common/util/util.h"
#include "hud/missions/inline_text.h"
#include "hud/missions/mission_mgr.h"

namespace {

using uiTag = NpcSolver::uiTag;

constexpr int kTagColor = 253;
constexpr size_t kMaxElements = 128;
constexpr size_t kMaxElementText = 511;
constexpr size_t kMaxCommand = 127;
constexpr size_t kMaxTalkParts = 8;

NpcSolver::Line readTextLine(const base::Fields& pieces) {
    NpcSolver::Line line;
    for (const auto& span : markup::SolveTxtContent(pieces[1], markup::colorOf(pieces[2]), kTagColor)) {
        if (line.size() == kMaxElements) break;
        line.push_back({.kind = span.link.empty() ? uiTag::kText : uiTag::kLink,
                        .text = span.text,
                        .color = span.color,
                        .command = span.link});
    }
    // Pieces 3 and 4 belong to the whole line, so only its first element carries them.
    if (!line.empty()) {
        line.front().value2 = pieces.number(3);
        line.front().value3 = pieces.number(4);
    }
    return line;
}

// A line is known by a name that it holds anywhere, so the order of the tests matters.
NpcSolver::Line readLine(std::string_view line) {
    const base::Fields pieces = markup::splitMiss(line, "|");
    // A "Txt" line whose wording mentions "Item" is still read as text, because this test comes
    // first.
    if (base::contains(line, "Txt")) return readTextLine(pieces);
    if (base::contains(line, "Img")) {
        return {{uiTag::kImage, pieces.number(1), pieces.number(4), pieces.number(5), "", 0, pieces.text(6)}};
    }
    if (base::contains(line, "Btn")) {
        return {{uiTag::kButton, pieces.number(1), pieces.number(3), pieces.number(4), pieces.text(5),
                 markup::colorOf(pieces[6]), pieces.text(7)}};
    }
    if (base::contains(line, "Item")) {
        return {{uiTag::kItem, pieces.number(2), pieces.number(3), pieces.number(4), pieces.text(1), 0,
                 pieces.text(5)}};
    }
    // Works by side effect alone: the id goes to MissionMgr, whose current mission the task window
    // asks for on confirming. A negative id is ignored.
    if (base::contains(line, "Nid") && pieces.number(1) >= 0) {
        MissionMgr::Inst()->setCurrentMissionID(pieces.number(1));
    }
    return {};
}

}  // namespace

NpcSolver* NpcSolver::Inst() {
    return base::singleton<NpcSolver>();
}

int NpcSolver::SetMissionString(std::string_view text) {
    // Refused before anything is cleared, so the earlier lines and the cursor stay usable.
    if (text.size() > markup::kMaxText) return -1;
    const base::Fields sections = util::splitNetData(text, '$', markup::kMaxSections);
    lines_.clear();
    cursor_ = 0;
    if (sections.empty()) return -1;

    const base::Fields heading = markup::splitMiss(sections[0], "/");
    name_ = heading[0];
    items_ = heading[1];
    // For example, "A/B$C$D" gives the name A, the item string B and two lines, C and D.
    lines_ = std::vector<std::string>(sections.begin() + 1, sections.end());
    return static_cast<int>(lines_.size());
}

NpcSolver::Line NpcSolver::GetNextLineTags() {
    if (cursor_ >= lines_.size()) return {};
    Line line = readLine(lines_[cursor_++]);
    for (uiTag& tag : line) {
        // The limit counts bytes; utf8Prefix picks the cut so that no character is split.
        tag.text.resize(base::utf8Prefix(tag.text, kMaxElementText).size());
        tag.command.resize(base::utf8Prefix(tag.command, kMaxCommand).size());
    }
    return line;
}

NpcSolver::Line NpcSolver::SolveNpcTalkContent(std::string_view line) {
    const std::string_view text = markup::splitMiss(line, "|")[1];
    Line elements;
    for (const std::string_view part : markup::splitMiss(text, "\\", kMaxTalkParts)) {
        elements.push_back(
            {.text = std::string(base::utf8Prefix(part, kMaxElementText)), .color = markup::kPlainColor});
    }
    return elements;
}

std::string NpcSolver::CheckRPos(std::string text) {
    std::ranges::replace(text, '\\', '\n');
    return text;
}
