#include "common/widgets/multi_line_color_text.h"

#include <array>

#include "base/text.h"
#include "common/tables/color_mgr.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr char kColorEscape = '\a';
constexpr size_t kColorDigits = 4;

// Points counted for each ASCII character.
constexpr auto wordLen = [] {
    std::array<uint8_t, 127> widths{};
    for (int control = 1; control <= 27; ++control) widths[control] = 15;
    constexpr std::pair<uint8_t, std::string_view> kGroups[] = {
        {0, "\t\n\r&"},
        {4, "'ijl"},
        {6, " !,./:;I[\\]ft|"},
        {7, "\"()-`r{}"},
        {8, "*^"},
        {9, "vxz"},
        {10, "Jchknsuy"},
        {11, "#$0123456789?L_abdegopq"},
        {12, "+<=>FTZ~"},
        {13, "ABEHKNPSUVX"},
        {14, "CDRY"},
        {15, "w"},
        {16, "GOQm"},
        {17, "M"},
        {18, "%"},
        {19, "W"},
        {20, "@"},
    };
    for (const auto& [width, characters] : kGroups) {
        for (const char character : characters) widths[static_cast<size_t>(character)] = width;
    }
    return widths;
}();

int widthOf(std::string_view character) {
    const auto lead = static_cast<uint8_t>(character.front());
    if (lead < wordLen.size()) return wordLen[lead];
    return lead >= 0xC0 ? 20 : 10;
}

}  // namespace

std::vector<MultiLineColorText::Run> MultiLineColorText::preProccess(std::string_view text,
                                                                     Color defaultColor) {
    const std::string plain = base::replaceAll(base::replaceAll(text, "\\n", "\n"), "\\a", "\a");
    std::vector<Run> runs;
    Color color = defaultColor;
    for (std::string_view rest = plain; !rest.empty();) {
        if (rest.front() == kColorEscape) {
            const std::string_view code = rest.substr(1, kColorDigits);
            color = ColorMgr::Inst()->GetColor(base::toInt(code));
            rest.remove_prefix(1 + code.size());
        } else {
            runs.push_back({std::string(rest.substr(0, rest.find(kColorEscape))), color});
            rest.remove_prefix(runs.back().text.size());
        }
    }
    return runs;
}

std::vector<MultiLineColorText::Row> MultiLineColorText::breakIntoRows(std::string_view text, float lineWidth,
                                                                       Color defaultColor) {
    std::vector<Row> rows;
    bool rowIsOpen = false;
    int rowWidth = 0;
    for (const Run& run : preProccess(text, defaultColor)) {
        for (const std::string_view character : base::utf8Characters(run.text)) {
            if (character == "\n") {
                rowIsOpen = false;
                continue;
            }
            const int width = widthOf(character);
            if (!rowIsOpen || static_cast<float>(rowWidth + width) >= lineWidth) {
                rows.emplace_back();
                rowIsOpen = true;
                rowWidth = 0;
            }
            Row& row = rows.back();
            if (row.empty() || row.back().color != run.color) row.push_back({{}, run.color});
            row.back().text += character;
            rowWidth += width;
        }
    }
    return rows;
}

std::vector<Ref<LineLayout>> MultiLineColorText::AnalyStr(std::string_view text, float lineWidth,
                                                          int fontSize, Color defaultColor) {
    std::vector<Ref<LineLayout>> lines;
    for (const Row& row : breakIntoRows(text, lineWidth, defaultColor)) {
        const auto& line = lines.emplace_back(make<LineLayout>());
        for (const Run& run : row) line->addNode(make<Text>(run.text, fontSize, run.color));
        line->updateLayout();
    }
    return lines;
}

std::string MultiLineColorText::RemoveColorFlag(std::string_view text) {
    std::string plain;
    for (const Run& run : preProccess(text, kWhite)) plain += run.text;
    return plain;
}
