// Breaks text with colour codes into rows of coloured labels.
//
// The byte 0x07 and four digits select a colour of the colour table for what follows. Data files write that
// byte as a backslash and "a", and a line end as a backslash and "n".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/widgets/line_layout.h"

class MultiLineColorText {
public:
    struct Run {
        bool operator==(const Run&) const = default;

        std::string text;
        engine::Color color;
    };
    using Row = std::vector<Run>;

    // New rows for the caller to add to a list or a parent. Empty lines give no row.
    static std::vector<engine::Ref<LineLayout>> AnalyStr(std::string_view text, float lineWidth, int fontSize,
                                                         engine::Color defaultColor);
    static std::string RemoveColorFlag(std::string_view text);

    // The rows before they become labels. Widths come from a fixed table made for a 20-point font. A row ends
    // before the word that would overflow it; a word wider than a row, or text without spaces, breaks
    // anywhere.
    static std::vector<Row> breakIntoRows(std::string_view text, float lineWidth, engine::Color defaultColor);

private:
    static std::vector<Run> preProccess(std::string_view text, engine::Color defaultColor);
};
