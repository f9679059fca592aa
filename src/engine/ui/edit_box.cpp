/*
 * Edits one line of UTF-8 text at a caret counted in bytes. Once beginEditing() has taken the
 * input focus, text, compositions and keys arrive through the input callbacks. Changes to the text
 * or caret pass through moveCaret() to refresh(), which rebuilds the drawn string and its
 * measurements; draw() only paints from those. The caret must therefore stay on a character
 * boundary within the text. Editing ends through stopEditing(), which reports nothing itself, so
 * that callers decide whether an event follows.
 */
#include "engine/ui/edit_box.h"

#include "base/text.h"
#include "engine/text/font.h"
#include "engine/ui/callback.h"

namespace engine {
namespace {

constexpr float kPadding = 8;
constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1;
constexpr std::string_view kMask = "\u2022";

// One function shared by all boxes, unlike the edit callback, which each box holds for itself.
std::function<void(const std::optional<std::string>&)>& fullTeller() {
    static std::function<void(const std::optional<std::string>&)> tell;
    return tell;
}

size_t characterBefore(std::string_view text, size_t position) {
    // Steps back by the bytes of the last character before the position: in "aé", 3 bytes long,
    // position 3 gives 1. At the start it stays at 0.
    return position == 0 ? 0 : position - base::utf8Characters(text.substr(0, position)).back().size();
}

size_t characterAfter(std::string_view text, size_t position) {
    std::string_view rest = text.substr(position);
    // Taking a code point shortens `rest` from the front, so what is left tells the new position.
    // At the end of the text nothing is taken and the position stays.
    if (!rest.empty()) base::takeCodePoint(rest);
    return text.size() - rest.size();
}

}  // namespace

EditBox::EditBox(Size size, std::string_view background) {
    setTouchable(true);
    setBackground(background);
    if (size != Size()) Widget::setSize(size);
}

Ref<Node> EditBox::cloneSelf() const {
    auto copy = std::make_shared<EditBox>(*this);
    // The copy also took over the editing state, though the focus belongs to the original, so it
    // is put back to rest.
    copy->stopEditing();
    return copy;
}

void EditBox::setBackground(std::string_view imagePath, std::optional<Insets> slice) {
    background_.load(imagePath);
    background_.setNineSlice(slice);
    fitTo(background_.size());
}

const std::string& EditBox::text() const {
    return text_;
}

void EditBox::setText(std::string_view text) {
    text_ = text;
    // The limits are not applied to text set from code, and no Changed is emitted; only the notice
    // of being full is armed again.
    toldFull_ = false;
    composition_.clear();
    moveCaret(text_.size());
}

void EditBox::setPlaceholder(std::string_view text) {
    placeholder_ = text;
}

void EditBox::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
}

void EditBox::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    // The stored widths were measured at the old size.
    refresh();
}

void EditBox::setTextColor(Color color) {
    textColor_ = color;
}

void EditBox::setMaxLength(int characters) {
    maxLength_ = characters;
}

void EditBox::setMaxBytes(size_t bytes) {
    maxBytes_ = bytes;
}

void EditBox::onFull(std::function<void(const std::optional<std::string>&)> tell) {
    fullTeller() = std::move(tell);
}

void EditBox::setFullHint(std::string hint) {
    fullHint_ = std::move(hint);
}

void EditBox::setMode(Mode mode) {
    mode_ = mode;
    refresh();
}

void EditBox::onEdit(std::function<void(Event)> callback) {
    editCallback_ = std::move(callback);
}

void EditBox::emit(Event event) {
    notify(editCallback_, event);
}

// --- Focus

void EditBox::beginEditing() {
    if (editing_) return;
    input::focus(*this, *this);
    editing_ = true;
    toldFull_ = false;
    // Updates run only while editing, for the blinking and for noticing that the box was hidden or
    // disabled.
    setUpdateEnabled(true);
    moveCaret(text_.size());
    emit(Event::Began);
}

bool EditBox::isEditing() const {
    return editing_;
}

bool EditBox::stopEditing() {
    // The flag is cleared before the focus is given up, so that if this leads back to
    // onFocusLost(), the second pass stops here and Ended is not emitted twice.
    if (!std::exchange(editing_, false)) return false;
    if (input::hasFocus(*this)) input::clearFocus();
    setUpdateEnabled(false);
    composition_.clear();
    // Takes the composition out of the drawn text and, as editing has ended, scrolls back to the
    // start.
    refresh();
    return true;
}

void EditBox::onFocusLost() {
    // A window that is closing is not told: it may be half taken down.
    if (stopEditing() && isInScene()) emit(Event::Ended);
}

void EditBox::update(float dt) {
    blinkTime_ = std::fmod(blinkTime_ + dt, kBlinkPeriod);
    if (!isShown() || !isEnabledWithAncestors()) onFocusLost();
}

void EditBox::react(const Touch& touch, TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    // The first tap only starts editing, with the caret at the end; later ones place it. During a
    // composition the caret stays where the composing goes on.
    if (!editing_) return beginEditing();
    if (composition_.empty()) moveCaret(caretAt(toLocal(touch.position).x));
}

// --- Editing

bool EditBox::accepts(std::string_view character) const {
    // The first byte is enough: a character of several bytes is never a control character below
    // space nor an ASCII digit. Line breaks and tabs are refused in every mode. The character must
    // not be empty.
    const auto first = static_cast<unsigned char>(character.front());
    if (mode_ == Mode::Numeric) return first >= '0' && first <= '9';
    constexpr unsigned char kDelete = 0x7f;
    return character.size() > 1 || (first >= ' ' && first < kDelete);
}

void EditBox::onTextInput(std::string_view utf8) {
    std::string typed;
    bool overflowed = false;
    auto length = static_cast<int>(base::utf8Characters(text_).size());
    for (const std::string_view character : base::utf8Characters(utf8)) {
        // Refused characters are skipped before the limits are tested, so they cannot make the box
        // count as full.
        if (!accepts(character)) continue;
        // What fits is kept: with a limit of 5 and "abc" in the box, typing "xyz" adds "xy" and
        // overflows at "z". It stops there even if a later, shorter character would fit the bytes,
        // so that the typed text has no gaps.
        if ((maxLength_ > 0 && length >= maxLength_) ||
            (maxBytes_ > 0 && text_.size() + typed.size() + character.size() > maxBytes_)) {
            overflowed = true;
            break;
        }
        typed += character;
        ++length;
    }
    composition_.clear();
    text_.insert(caret_, typed);
    moveCaret(caret_ + typed.size());
    if (!typed.empty()) emit(Event::Changed);
    // One word is enough however long the typing goes on.
    if (overflowed && !std::exchange(toldFull_, true)) {
        emit(Event::Full);
        // Whether the box is in the scene is asked after its own callback has run, as that may
        // have removed it.
        if (fullTeller() && isInScene()) fullTeller()(fullHint_);
    }
}

void EditBox::onComposition(std::string_view utf8) {
    composition_ = utf8;
    // The caret stays put in the text, because the composition is no part of it; the call rebuilds
    // what is drawn.
    moveCaret(caret_);
}

void EditBox::onKey(Key key) {
    // While it composes, the keys belong to the input method.
    if (!composition_.empty()) return;
    switch (key) {
        case Key::Backspace:
            return erase(characterBefore(text_, caret_), caret_);
        case Key::Delete:
            return erase(caret_, characterAfter(text_, caret_));
        case Key::Left:
            return moveCaret(characterBefore(text_, caret_));
        case Key::Right:
            return moveCaret(characterAfter(text_, caret_));
        case Key::Home:
            return moveCaret(0);
        case Key::End:
            return moveCaret(text_.size());
        case Key::Escape:
            return onFocusLost();
        case Key::Enter:
            // Editing ends first, so a callback that gets Returned finds the box no longer being
            // edited.
            onFocusLost();
            return emit(Event::Returned);
    }
}

void EditBox::erase(size_t from, size_t to) {
    // Backspace at the start and Delete at the end arrive here with an empty range and must not
    // report a change.
    if (from == to) return;
    text_.erase(from, to - from);
    toldFull_ = false;
    moveCaret(from);
    emit(Event::Changed);
}

void EditBox::moveCaret(size_t to) {
    caret_ = to;
    // Restarts the blink, so that the caret is visible right after each move or keystroke.
    blinkTime_ = 0;
    refresh();
}

size_t EditBox::caretAt(float x) const {
    // The same left edge from which draw() starts the text, scrolling included.
    float edge = kPadding - scroll_;
    size_t position = 0;
    for (const std::string_view character : base::utf8Characters(text_)) {
        const float advance = font::lineWidth(displayed(character), fontSize_);
        // The middle of a character divides the sides: for one drawn from 8 to 18, a touch at 12
        // puts the caret before it and one at 14 after it. Widths are those of the masked text,
        // while the position counts bytes of the real one.
        if (x < edge + advance / 2) break;
        edge += advance;
        position += character.size();
    }
    return position;
}

// --- Showing

std::string EditBox::displayed(std::string_view text) const {
    if (mode_ != Mode::Password) return std::string(text);
    std::string masked;
    // One mark for each character, not for each byte.
    for (size_t count = base::utf8Characters(text).size(); count > 0; --count) masked += kMask;
    return masked;
}

void EditBox::refresh() {
    const std::string_view text = text_;
    // Built in three pieces, up to the caret, the composition and the rest, so that the width
    // after each of the first two gives where the composition starts and where the caret stands.
    shown_ = displayed(text.substr(0, caret_));
    compositionX_ = font::lineWidth(shown_, fontSize_);
    shown_ += displayed(composition_);
    caretX_ = font::lineWidth(shown_, fontSize_);
    shown_ += displayed(text.substr(caret_));

    // Scrolls as little as keeps the caret in sight, and never further than the text's end.
    const float room = std::max(0.0f, width() - 2 * kPadding);
    const float overhang = std::max(0.0f, font::lineWidth(shown_, fontSize_) - room);
    // With room for 84 and text 150 wide, a caret at 120 scrolls from 0 to 36; moved back to 20,
    // it scrolls to 20. The overhang, here 66, pulls the text back after deletions. A box not
    // being edited shows its start.
    scroll_ = editing_ ? std::min(std::clamp(scroll_, caretX_ - room, caretX_), overhang) : 0;
}

void EditBox::draw(Canvas& canvas) {
    background_.draw(canvas, {{}, size()}, {.grey = !isBright()});

    const float lineHeight = font::lineHeight(fontSize_);
    const Vec2 origin(kPadding - scroll_, (height() - lineHeight) / 2);
    const Paint ink{.color = textColor_};
    // Clips at half the padding, so that the caret still shows beyond the last character: in a box
    // 100 wide the text ends at 92, the caret at 94 and the clip at 96.
    canvas.pushClip({kPadding / 2, std::min(0.0f, origin.y), std::max(0.0f, width() - kPadding),
                     std::max(height(), lineHeight)});
    // The placeholder stays during editing until something is typed or composed.
    if (shown_.empty()) {
        font::drawLine(canvas, placeholder_, fontSize_, origin, {.color = placeholderColor_});
    } else {
        font::drawLine(canvas, shown_, fontSize_, origin, ink);
    }
    if (!composition_.empty())
        canvas.fill({origin.x + compositionX_, origin.y, caretX_ - compositionX_, 1}, ink);
    // Visible for the first half of each blink period.
    if (editing_ && blinkTime_ < kBlinkPeriod / 2) {
        canvas.fill({origin.x + caretX_, origin.y, kCaretWidth, lineHeight}, ink);
    }
    canvas.popClip();
}

}  // namespace engine
