/*
 * Writes what nodes show as indented text, one line for each node worth telling, and compares that
 * text with an approved file. screenRecord() has a Recorder walk each root, passing tint, motion
 * and depth downwards and gathering the lines from below. expectRecord() compares the result and
 * on a difference fails with the output of recordDiff(), or rewrites the file when approval is
 * switched on. The diff reads holders back out of the indent and the first words of a line, so the
 * line format and holdersOf() must change together.
 */
#include "support/screen_record.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/ui/widgets.h"
#include "support/driver.h"
#include "support/scene_query.h"

namespace harness {

using namespace engine;

namespace {

constexpr int kOpaque = 255;
// How many unchanged lines are shown on either side of a change.
constexpr int kDiffContext = 2;

// The colour and opacity that a node is drawn in, as its ancestors pass them on.
struct Tint {
    // Multiplies channel by channel, with 255 as one and fractions cut off: 128 times 128 gives
    // 64, and white at full opacity changes nothing.
    Tint times(Color other, int otherOpacity) const {
        const auto scaled = [](int first, int second) { return first * second / kOpaque; };
        return {
            {static_cast<uint8_t>(scaled(color.r, other.r)), static_cast<uint8_t>(scaled(color.g, other.g)),
             static_cast<uint8_t>(scaled(color.b, other.b))},
            scaled(opacity, otherOpacity)};
    }
    Tint own(const Node& node) const { return times(node.color(), node.opacity()); }
    // Colour and opacity cascade separately. Where a node does not cascade one, its children get
    // what the node itself inherited, not white or full opacity.
    Tint passedOn(const Node& node) const {
        const Tint mine = own(node);
        return {node.cascadesColor() ? mine.color : color, node.cascadesOpacity() ? mine.opacity : opacity};
    }

    Color color = kWhite;
    int opacity = kOpaque;
};

// The tint that reaches a node from above, without its own, which visit() adds. The ancestors are
// applied from the root down, as each decides what to pass on from what it received.
Tint inheritedTint(const Node& node) {
    std::vector<const Node*> ancestors;
    for (const Node* step = node.parent(); step; step = step->parent()) ancestors.push_back(step);
    Tint tint;
    for (auto step = ancestors.rbegin(); step != ancestors.rend(); ++step) tint = tint.passedOn(**step);
    return tint;
}

std::string hex(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

// Keeps a text on one line, since the record is compared line by line: a line break becomes a
// backslash and "n", and other control characters become hex escapes. The cast to unsigned char
// keeps the bytes of UTF-8 letters out of that branch where char is signed.
std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\') {
            out += '\\';
            out += character;
        } else if (character == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(character) < ' ') {
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(character));
        } else {
            out += character;
        }
    }
    return out + '"';
}

// A disabled widget takes touches away from itself and from all that lies below it.
bool takesTouches(const Node& node) {
    for (const Node* step = &node; step; step = step->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(step);
        if (widget && !widget->isEnabled()) return false;
    }
    return node.isTouchable();
}

// Builds the lines of one node at a time; a node that shows nothing of its own gets a line only when it is
// named and something below it has one.
class Recorder {
public:
    explicit Recorder(const RecordStyle& style) : style_(style) {}

    // An invisible root gives no text at all, while a visible one always gets a line, even if it
    // shows nothing.
    std::string record(Node& root) const {
        return root.isVisible() ? visit(root, {.inherited = inheritedTint(root), .isRoot = true}) : "";
    }

private:
    struct Line {
        // The first word of the line; format() also goes by it to tell whether the colour is
        // already listed.
        std::string kind;
        std::vector<std::string> shown;
        // Whether the node shows something of its own. Without that, only being the root, taking
        // touches or heading other lines gives it a line.
        bool isContent = false;
        // What the style describes may change its size with every frame, and is placed by its anchor alone.
        bool isPlacedByAnchor = false;
    };

    // A frame of a sprite list by its name, a whole picture by its path among the resources.
    std::string pictureName(const Ref<const SpriteFrame>& frame) const {
        if (!frame) return {};
        if (!frame->name.empty()) return frame->name;
        if (!frame->texture) return {};
        const std::string& file = frame->texture->file();
        // A texture without a file was not loaded from the resources, so there is no path to tell.
        if (file.empty()) return "(drawn)";
        const std::string path = resources::relativePath(file);
        // The style may replace the path, which reaches it relative to the resource folders.
        return style_.picture ? style_.picture(path) : path;
    }

    // Where a node stands in the tree, and what its ancestors pass on to it.
    struct Place {
        int depth = 0;
        Tint inherited;
        // An ancestor or the node itself runs actions, which may move, turn or fade it from moment to moment.
        bool isMoving = false;
        bool isRoot = false;
        // Set only for direct children of a list view; it makes a nameless child head its lines,
        // too.
        std::optional<int> row;  // in a list
    };

    std::string visit(Node& node, const Place& place) const {
        // Must come before the boxes are read and the children copied, as both may change with it.
        if (auto* view = dynamic_cast<SlidingView*>(&node)) view->layOut();
        const bool isMoving = place.isMoving || node.hasActions();
        const Tint own = place.inherited.own(node);
        // Strict clipping, unlike in shownNodes(): a row scrolled out of its list is not in sight
        // and gets no line unless it moves.
        const bool isInSight = query::visibleBox(node).has_value();
        const Line line = describe(node, own);
        // What moves is listed wherever it is at the moment and however faded, and a control that takes
        // touches even where it is transparent, as the box of a field whose label shows its text.
        const bool isSeen = isMoving || (isInSight && (own.opacity > 0 || takesTouches(node)));
        const bool hasLine = place.isRoot || (isSeen && (line.isContent || isTouchArea(node)));
        // Such a node gets a line only if something below it has one, which is known after the
        // children are visited.
        const bool heads = !node.name().empty() || place.row;

        std::string below;
        const auto* list = dynamic_cast<const ListView*>(&node);
        // Only a node that may get a line of its own adds a level. A text in a nameless plain
        // widget in a panel is therefore indented as if it lay directly in the panel.
        const Place inner{.depth = hasLine || heads ? place.depth + 1 : place.depth,
                          .inherited = place.inherited.passedOn(node),
                          .isMoving = isMoving};
        // A copy, as laying out a list may change what it holds.
        const std::vector<Ref<Node>> children = node.children();
        for (size_t i = 0; i < children.size(); ++i) {
            if (!children[i]->isVisible()) continue;
            Place child = inner;
            // The position among all children, so an invisible one leaves a gap in the numbers
            // instead of moving up the rows behind it.
            if (list) child.row = static_cast<int>(i);
            below += visit(*children[i], child);
        }
        // A named holder or a row heads the lines below it; any other leaves them in its place.
        if (hasLine || (heads && !below.empty())) return format(node, place, isMoving, line, own) + below;
        return below;
    }

    static bool isTouchArea(const Node& node) {
        return node.isTouchable() || dynamic_cast<const Button*>(&node);
    }

    // Finds the kind of a node and what it shows. The first cast that fits wins, so a class
    // derived from another one in this chain has to be asked for before its base.
    Line describe(Node& node, Tint own) const {
        Line line;
        const auto content = [&](std::string kind, std::vector<std::string> shown) {
            line.kind = std::move(kind);
            // Parts that do not apply are passed as empty strings and dropped here. If none
            // remains, the node has no content.
            std::erase(shown, std::string());
            line.isContent = !shown.empty();
            line.shown = std::move(shown);
        };
        const auto picture = [this](const Face& face) { return pictureName(face.frame()); };

        // The style goes before the built-in kinds. Its answer is split at the first space: "gauge
        // 40%" gives the kind "gauge" and the part "40%". It counts as content even without a
        // second part.
        if (const auto custom = style_.content ? style_.content(node) : std::nullopt) {
            const size_t space = custom->find(' ');
            content(custom->substr(0, space), {space == std::string::npos ? "" : custom->substr(space + 1)});
            line.isContent = true;
            line.isPlacedByAnchor = true;
        } else if (auto* list = dynamic_cast<ListView*>(&node)) {
            // The count is listed even when it is 0, so an empty list in sight still has a line.
            content("list", {fmt::format("rows {}", list->itemCount())});
        } else if (auto* pages = dynamic_cast<PageView*>(&node)) {
            // Pages count from 0 in the view and from 1 in the record.
            content("pages", {fmt::format("page {}/{}", pages->currentPage() + 1, pages->pageCount())});
        } else if (dynamic_cast<ScrollView*>(&node)) {
            content("scroll", {});
        } else if (auto* edit = dynamic_cast<EditBox*>(&node)) {
            const bool empty = edit->shownText().empty();
            // The colour of whichever text is on show, multiplied by the node's tint. kOpaque
            // leaves the opacity as it is.
            const Tint ink = own.times(empty ? edit->placeholderColor() : edit->textColor(), kOpaque);
            content(
                "edit",
                {picture(edit->background()),
                 empty && !edit->placeholder().empty() ? "placeholder " + inQuotes(edit->placeholder()) : "",
                 !empty ? inQuotes(edit->shownText()) : "",
                 empty && edit->placeholder().empty() ? "" : hex(ink.color)});
        } else if (auto* text = dynamic_cast<Text*>(&node)) {
            // Size and outline alone show nothing, so an empty text has no content.
            if (!text->text().empty()) {
                content("text", {inQuotes(text->text()), hex(own.color),
                                 text->outlineWidth() > 0 ? fmt::format("outline {} {}", text->outlineWidth(),
                                                                        hex(text->outlineColor()))
                                                          : "",
                                 fmt::format("size {}", text->fontSize())});
            } else {
                content("text", {});
            }
        } else if (auto* digits = dynamic_cast<Digits*>(&node)) {
            content("digits",
                    {digits->text().empty() ? "" : inQuotes(digits->text()), picture(digits->atlas())});
        } else if (dynamic_cast<RichText*>(&node)) {
            content("rich", {});
        } else if (auto* button = dynamic_cast<Button*>(&node)) {
            const Tint title = own.times(button->titleColor(), kOpaque);
            content("button",
                    {picture(button->face()), button->text().empty() ? "" : inQuotes(button->text()),
                     button->text().empty() ? "" : hex(title.color)});
        } else if (auto* box = dynamic_cast<CheckBox*>(&node)) {
            content("check", {picture(box->box()),
                              box->isChecked() ? "checked " + picture(box->mark()) : "unchecked"});
        } else if (auto* bar = dynamic_cast<Bar*>(&node)) {
            content("bar", {picture(bar->face()), fmt::format("{}%", std::lround(bar->percent()))});
        } else if (auto* slider = dynamic_cast<Slider*>(&node)) {
            content("slider", {fmt::format("{}%", slider->percent())});
        } else if (auto* image = dynamic_cast<Image*>(&node)) {
            content("image", {picture(image->face())});
        } else if (auto* panel = dynamic_cast<Panel*>(&node)) {
            // The fill fades with the node: a fill opacity of 128 in a node at 128 gives 64. One
            // that comes to 0 is left out.
            const Tint fill = own.times(panel->fill(), panel->fillOpacity());
            content("panel", {picture(panel->background()),
                              panel->fillOpacity() > 0 && fill.opacity > 0
                                  ? fmt::format("fill {} opacity {}", hex(fill.color), fill.opacity)
                                  : ""});
        } else if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
            content("sprite", {pictureName(sprite->frame())});
        } else if (auto* sweep = dynamic_cast<Sweep*>(&node)) {
            content("sweep",
                    {pictureName(sweep->frame()), fmt::format("{}%", std::lround(sweep->percent()))});
        } else if (dynamic_cast<ColorRect*>(&node)) {
            content("rect", {hex(own.color)});
        } else if (auto* lines = dynamic_cast<Lines*>(&node)) {
            content("lines", {lines->lineCount() > 0 ? fmt::format("{}", lines->lineCount()) : ""});
        } else {
            // Plain holders have no content, so they mostly serve to head the lines below them.
            content(dynamic_cast<Widget*>(&node) ? "widget" : "node", {});
        }
        return line;
    }

    // Puts a line together in a fixed order: indent, row, kind, name, parts, place, then the marks
    // for touches and looks. What actions change from moment to moment is left out for a moving
    // node, so that the record does not depend on when it was taken.
    static std::string format(const Node& node, const Place& place, bool isMoving, const Line& line,
                              Tint own) {
        // Two spaces a level: at depth 2, row 3 of a list, a panel named "item" starts as four
        // spaces and "row 3 panel item".
        std::string out = fmt::format("{:{}}{}{}", "", place.depth * 2,
                                      place.row ? fmt::format("row {} ", *place.row) : "", line.kind);
        if (!node.name().empty()) out += ' ' + node.name();
        for (const std::string& part : line.shown) out += ' ' + part;
        if (isMoving) {
            // Its own size, which actions that move, turn, scale or fade it leave as it is.
            out += fmt::format(" moving {}x{}", std::lround(node.width()), std::lround(node.height()));
        } else if (line.isPlacedByAnchor) {
            // The anchor is a fraction of the size: 0.5, 0.5 in a node of 100 by 40 is the point
            // 50, 20, which is then taken to the screen.
            const Vec2 anchor =
                node.toScreen({node.width() * node.anchor().x, node.height() * node.anchor().y});
            out += fmt::format(" @{},{}", std::lround(anchor.x), std::lround(anchor.y));
        } else {
            const Rect box = node.screenBounds();
            out += fmt::format(" @{},{} {}x{}", std::lround(box.left()), std::lround(box.bottom()),
                               std::lround(box.size.width), std::lround(box.size.height));
        }
        const auto* widget = dynamic_cast<const Widget*>(&node);
        if (takesTouches(node)) {
            out += " taps";
        } else if (isTouchArea(node)) {
            // Tells a control that is switched off from one that was never meant to be touched,
            // which gets neither mark.
            out += " no taps";
        }
        if (widget && !widget->isBright()) out += " dim";
        if (node.isGrey()) out += " grey";
        // Full turns look like none and are not listed.
        if (!isMoving && std::lround(node.rotation()) % 360 != 0)
            out += fmt::format(" turned {}", std::lround(node.rotation()));
        // These two kinds have listed their final colour among their parts; the others mention a
        // tint only if it is not white.
        const bool colourShown = line.kind == "text" || line.kind == "rect";
        if (!colourShown && own.color != kWhite) out += " tint " + hex(own.color);
        if (!isMoving && own.opacity < kOpaque) out += fmt::format(" opacity {}", own.opacity);
        return out + '\n';
    }

    // Only a reference, so the style has to outlive the recorder.
    const RecordStyle& style_;
};

// The views point into `text`, which must outlive them. The empty piece behind the final line
// break is dropped, so a record of two lines gives two.
std::vector<std::string_view> linesOf(std::string_view text) {
    const base::Fields pieces = base::split(text, '\n');
    std::vector<std::string_view> lines(pieces.begin(), pieces.end());
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Gives npos for a line without any words, so holdersOf() never takes one for a holder.
size_t indentOf(std::string_view line) {
    return line.find_first_not_of(' ');
}

// The kinds and names of the lines that hold line `at`, outermost first: ", below panel role_layer > list
// rows".
std::string holdersOf(const std::vector<std::pair<char, std::string_view>>& marked, size_t at) {
    std::vector<std::string_view> holders;
    size_t indent = indentOf(marked[at].second);
    // Goes backwards and takes a line whenever it is indented less than the last one taken, until
    // the indent is 0.
    for (size_t k = at; k-- > 0 && indent > 0;) {
        const std::string_view line = marked[k].second;
        // Added lines are passed over, so the holders named are those of the approved record.
        if (marked[k].first == '+' || indentOf(line) >= indent) continue;
        indent = indentOf(line);
        const std::string_view words = line.substr(indent);
        // "row 3 panel item", or "panel item".
        size_t end = 0;
        for (int word = words.starts_with("row ") ? 4 : 2; word > 0 && end != std::string_view::npos; --word)
            end = words.find(' ', end + 1);
        // Cutting at " @" as well keeps the place out when there is no name: "panel @0,0 10x20"
        // gives "panel".
        holders.insert(holders.begin(), words.substr(0, std::min(end, words.find(" @"))));
    }
    if (holders.empty()) return {};
    return fmt::format(", below {}", fmt::join(holders, " > "));
}

}  // namespace

std::string screenRecord(const std::vector<Node*>& roots, const RecordStyle& style) {
    const Recorder recorder(style);
    std::string record;
    for (Node* root : roots) {
        // Null roots are skipped; the records of the others follow each other in the order given.
        if (root) record += recorder.record(*root);
    }
    return record;
}

std::string recordDiff(std::string_view approved, std::string_view actual) {
    const auto before = linesOf(approved);
    const auto after = linesOf(actual);
    // What both share at the ends needs no table.
    size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    size_t tail = 0;
    // Lines already counted in the head are not counted again: for "x" against "x", "x" the head
    // is 1 and the tail stays 0.
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    // Both records are the same, which gives an empty diff.
    if (head == before.size() && head == after.size()) return {};

    // The longest common run of lines between the ends, from the back.
    const size_t rows = before.size() - head - tail, columns = after.size() - head - tail;
    // common[i][j] is the most lines that the middles can share in order from i and j on. The
    // extra row and column stay 0 for a side that has run out. A B C against A X C needs only a
    // table of 2 by 2.
    std::vector<std::vector<int>> common(rows + 1, std::vector<int>(columns + 1));
    for (size_t i = rows; i-- > 0;) {
        for (size_t j = columns; j-- > 0;) {
            common[i][j] = before[head + i] == after[head + j] ? common[i + 1][j + 1] + 1
                                                               : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    // Each line of the middle, marked.
    std::vector<std::pair<char, std::string_view>> marked;
    for (size_t i = 0; i < head; ++i) marked.emplace_back(' ', before[i]);
    size_t i = 0, j = 0;
    while (i < rows || j < columns) {
        if (i < rows && j < columns && before[head + i] == after[head + j]) {
            marked.emplace_back(' ', before[head + i]);
            ++i, ++j;
        } else if (i < rows && (j == columns || common[i + 1][j] >= common[i][j + 1])) {
            // Ties go to the removal, so a changed line appears as "-" and then "+": B against X
            // gives -B, +X.
            marked.emplace_back('-', before[head + i++]);
        } else {
            marked.emplace_back('+', after[head + j++]);
        }
    }
    for (size_t k = before.size() - tail; k < before.size(); ++k) marked.emplace_back(' ', before[k]);

    // The number of each line in the approved record, or of the one that it follows there.
    std::vector<size_t> approvedLine(marked.size());
    for (size_t k = 0, number = 0; k < marked.size(); ++k) {
        if (marked[k].first != '+') ++number;
        // Added lines do not count: for A, -B, +X, C the numbers are 1, 2, 2, 3. Lines added
        // before the first approved one get 1.
        approvedLine[k] = std::max<size_t>(number, 1);
    }
    // False beyond the end, so the window around a line may reach past the last one.
    const auto isChange = [&](size_t at) { return at < marked.size() && marked[at].first != ' '; };
    std::string diff;
    std::optional<size_t> lastShown;
    for (size_t k = 0; k < marked.size(); ++k) {
        bool shown = false;
        // A line is shown if a change lies at most kDiffContext lines before or behind it. The
        // start is held at 0, as k is unsigned.
        for (size_t at = k >= kDiffContext ? k - kDiffContext : 0; at <= k + kDiffContext; ++at)
            shown |= isChange(at);
        if (!shown) continue;
        if (!lastShown || *lastShown + 1 != k) {
            // A block opens with its leading context, so the change lies at k or behind it. Had it
            // been before k, the line before would have been shown too, and no new block would
            // open.
            size_t change = k;
            while (!isChange(change)) ++change;
            diff += fmt::format("@@ line {}{}\n", approvedLine[change], holdersOf(marked, change));
        }
        diff += fmt::format("{} {}\n", marked[k].first, marked[k].second);
        lastShown = k;
    }
    return diff;
}

std::string recordFolder() {
    return buildFolder() + "window-records/";
}

// Only the exact value "1" approves; unset or anything else leaves the files alone.
bool approvesRecords() {
    const char* approve = std::getenv("TILEREALM_APPROVE_RECORDS");
    return approve && std::string_view(approve) == "1";
}

void expectRecord(std::string_view name, std::string_view record) {
    const std::string file = recordFolder() + std::string(name) + ".txt";
    const std::optional<std::string> approved = base::isFile(file) ? base::readFile(file) : std::nullopt;
    // Without a file the optional is empty and equals no record, so even an empty record needs an
    // approved file.
    if (approved == record) return;
    // Approving replaces the file and passes; only a failed write is reported.
    if (approvesRecords()) {
        EXPECT_TRUE(base::writeFileAtomically(file, record)) << "cannot write " << file;
        return;
    }
    // Without an approved record all lines are listed as added.
    const std::string shown = approved ? recordDiff(*approved, record) : recordDiff({}, record);
    // Not fatal, so a test can go on and compare further records.
    ADD_FAILURE() << "What \"" << name << "\" shows is not its approved record "
                  << (approved ? "" : "(there is none) ") << "tests/app/window_records/" << name
                  << ".txt; \"-\" is approved, \"+\" is shown. After a deliberate change, "
                  << "tools/scripts/approve_records.sh writes it anew.\n"
                  << shown;
}

}  // namespace harness
