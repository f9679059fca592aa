// Reads what an NPC says, line by line. docs/missions.md describes the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class NpcSolver {
public:
    // One element of a line.
    struct uiTag {
        enum Kind { kImage, kText, kLink, kButton, kItem };
        bool operator==(const uiTag&) const = default;

        Kind kind = kText;
        int value1 = 0;
        int value2 = 0;
        int value3 = 0;
        std::string text;
        int color = 0;
        std::string command;  // of an image, its name
    };
    using Line = std::vector<uiTag>;

    static NpcSolver* Inst();

    // The number of lines. -1 for a text that is too long or has no "$", which leaves the name and the item
    // string as they were.
    int SetMissionString(std::string_view text);
    // Empty when no line is left, and for a line without elements: either ends the reading. A "Nid" line
    // reports its quest id.
    Line GetNextLineTags();

    // The second "|" piece as plain text: an element for each of its first eight parts between backslashes.
    static Line SolveNpcTalkContent(std::string_view line);
    // Turns every backslash into a line feed.
    static std::string CheckRPos(std::string text);

    const std::string& GetName() const { return name_; }
    const std::string& GetItemStr() const { return items_; }

private:
    std::vector<std::string> lines_;
    size_t cursor_ = 0;
    std::string name_;
    std::string items_;
};
