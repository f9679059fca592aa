/*
 * Turns text with colour escapes into rows of coloured runs, and those into line layouts.
 * preProccess() splits the text by colour, breakIntoRows() spreads the runs over rows by estimated
 * character widths, and AnalyStr() makes a text node of each run. RemoveColorFlag() uses the first
 * step alone to get the bare text.
 */
#include "common/widgets/multi_line_color_text.h"

#include <array>
#include <iterator>
#include <utility>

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
    // Comes before the groups, which set tab, line feed and carriage return back to 0.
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
    // The table covers bytes 0 to 126. From 0xC0 on, a byte leads a multi-byte UTF-8 character and
    // counts 20; whatever lies between counts 10.
    if (lead < wordLen.size()) return wordLen[lead];
    return lead >= 0xC0 ? 20 : 10;
}

// Cuts the row at (run, byte) and returns the runs from there on.
MultiLineColorText::Row splitOff(MultiLineColorText::Row& row, std::pair<size_t, size_t> at) {
    const auto [runIndex, byte] = at;
    MultiLineColorText::Row tail;
    MultiLineColorText::Run& cut = row[runIndex];
    // Copied before the resize below cuts it off. When the cut lies at the end of a run, nothing
    // is left to copy and no empty run is made.
    if (byte < cut.text.size()) tail.push_back({cut.text.substr(byte), cut.color});
    cut.text.resize(byte);
    std::move(row.begin() + static_cast<std::ptrdiff_t>(runIndex) + 1, row.end(), std::back_inserter(tail));
    // Drops the runs just moved away, and the cut run too if the cut was at its byte 0.
    row.resize(cut.text.empty() ? runIndex : runIndex + 1);
    return tail;
}

}  // namespace

std::vector<MultiLineColorText::Run> MultiLineColorText::preProccess(std::string_view text,
                                                                     Color defaultColor) {
    // The files spell line breaks and escapes as a backslash and a letter. They become single
    // characters first, so that the loop can look at one byte. `rest` views this copy.
    const std::string plain = base::replaceAll(base::replaceAll(text, "\\n", "\n"), "\\a", "\a");
    std::vector<Run> runs;
    Color color = defaultColor;
    for (std::string_view rest = plain; !rest.empty();) {
        if (rest.front() == kColorEscape) {
            // "\a0012Hi" gives colour 12 and leaves "Hi". At the end of the text the code may be
            // shorter than four characters, so its actual size is what gets removed.
            const std::string_view code = rest.substr(1, kColorDigits);
            color = ColorMgr::Inst()->GetColor(base::toInt(code));
            rest.remove_prefix(1 + code.size());
        } else {
            // The front is no escape here, so the run has at least one byte and the loop moves on.
            // Without a further escape it takes all the rest.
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
    // The word being written, from just after the last space of the open row: a full row hands it whole to
    // the next, so that a word is cut only where it fills a row alone (text without spaces breaks anywhere).
    std::pair<size_t, size_t> wordStart;  // run of the row, byte of the run
    bool afterSpace = false;
    int wordWidth = 0;
    for (const Run& run : preProccess(text, defaultColor)) {
        for (const std::string_view character : base::utf8Characters(run.text)) {
            if (character == "\n") {
                // Only closes the row; the next character opens another. So "a\n\nb" gives two
                // rows with no blank one between, and a final break adds none.
                rowIsOpen = false;
                continue;
            }
            const bool isSpace = character == " ";
            const int width = widthOf(character);
            // A row's counted width stays below `lineWidth`, unless a single character alone
            // reaches it.
            if (!rowIsOpen || static_cast<float>(rowWidth + width) >= lineWidth) {
                Row carried;
                int carriedWidth = 0;
                // At width 50, "ab cdef" reaches 49 with "ab cd", and the e would make 60. "cd"
                // (21) moves on, as 21 + 11 fits, and the rows are "ab " and "cdef".
                if (rowIsOpen && !isSpace && afterSpace && wordWidth > 0 &&
                    static_cast<float>(wordWidth + width) < lineWidth) {
                    carried = splitOff(rows.back(), wordStart);
                    carriedWidth = wordWidth;
                }
                // The carried word now starts its row, so if it fills that one too it is cut there
                // and not carried again.
                afterSpace = false;
                wordWidth = 0;
                if (rowIsOpen && isSpace) {  // a full row swallows the space that ends it
                    // The next character then opens a fresh row. Only one space is swallowed; a
                    // second one would start that row.
                    rowIsOpen = false;
                    continue;
                }
                rows.push_back(std::move(carried));
                rowIsOpen = true;
                rowWidth = carriedWidth;
                wordWidth = carriedWidth;
            }
            Row& row = rows.back();
            // The colour is compared with the row's last run, so text of one colour keeps growing
            // a single run, carried ones included.
            if (row.empty() || row.back().color != run.color) row.push_back({{}, run.color});
            row.back().text += character;
            rowWidth += width;
            if (isSpace) {
                // Points just behind the space. If the next character has another colour, this is
                // the end of the run, which splitOff() allows for.
                wordStart = {row.size() - 1, row.back().text.size()};
                afterSpace = true;
                wordWidth = 0;
            } else {
                wordWidth += width;
            }
        }
    }
    return rows;
}

std::vector<Ref<LineLayout>> MultiLineColorText::AnalyStr(std::string_view text, float lineWidth,
                                                          int fontSize, Color defaultColor) {
    std::vector<Ref<LineLayout>> lines;
    // `fontSize` plays no part in the breaking: the widths counted are the same for every size.
    for (const Row& row : breakIntoRows(text, lineWidth, defaultColor)) {
        const auto& line = lines.emplace_back(make<LineLayout>());
        for (const Run& run : row) line->addNode(make<Text>(run.text, fontSize, run.color));
        line->updateLayout();
    }
    return lines;
}

std::string MultiLineColorText::RemoveColorFlag(std::string_view text) {
    std::string plain;
    // The colour passed in is of no account; line breaks stay in the result.
    for (const Run& run : preProccess(text, kWhite)) plain += run.text;
    return plain;
}
