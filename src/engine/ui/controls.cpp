/*
 * Touchable and display widgets that draw their pictures stretched to the widget's own size and
 * choose shade or picture from whether they are pressed and bright. Check boxes and sliders change
 * their value in react() and then report it through notify(). Setting a value from code changes
 * only the state and calls no callback. Drawing reads that state afresh, so setters need not ask
 * for a redraw.
 */
#include "engine/ui/controls.h"

#include "engine/text/font.h"
#include "engine/ui/callback.h"

namespace engine {
namespace {

constexpr Color kPressedShade{175, 175, 175};
constexpr int kFull = 100;

// Steps back from the centre by half the size: a 40 by 20 rectangle around (100, 100) starts at
// (80, 90).
Rect centredAt(Vec2 center, Size size) {
    return {center - size.center(), size};
}

}  // namespace

// --- Button

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setTouchable(true);
    setImages(normal, pressed, disabled);
}

Ref<Node> Button::cloneSelf() const {
    return std::make_shared<Button>(*this);
}

void Button::setImages(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setNormalImage(normal);
    setPressedImage(pressed);
    setDisabledImage(disabled);
}

void Button::setNormalImage(std::string_view path) {
    normal_.load(path);
    // Only the normal picture decides the size; the pressed and disabled ones are drawn into the
    // same area.
    fitTo(normal_.size());
}

void Button::setPressedImage(std::string_view path) {
    pressedFace_.load(path);
}

void Button::setDisabledImage(std::string_view path) {
    disabled_.load(path);
}

const std::string& Button::imagePath() const {
    return normal_.path();
}

void Button::setNineSlice(std::optional<Insets> border) {
    // Goes through pointers, so that the border reaches the button's own faces and not copies of
    // them.
    for (Face* face : {&normal_, &pressedFace_, &disabled_}) face->setNineSlice(border);
}

void Button::setFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
}

const std::string& Button::text() const {
    return title_;
}

void Button::setText(std::string_view text) {
    title_ = text;
    // Setting the same font size again measures the new title.
    setFontSize(fontSize_);
}

void Button::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    // Kept so that draw() can centre the title without measuring it each time.
    titleWidth_ = title_.empty() ? 0 : font::lineWidth(title_, fontSize_);
}

void Button::setTextColor(Color color) {
    textColor_ = color;
}

const Face& Button::face() const {
    // Not being bright outranks being pressed: the pressed picture is never chosen here, even when
    // no disabled one exists.
    if (!isBright()) return disabled_ ? disabled_ : normal_;
    return isPressed() && pressedFace_ ? pressedFace_ : normal_;
}

Color Button::titleColor() const {
    // One that looks pressed while it is not bright is a selected tab, which must stay readable.
    const bool dimmed = !isBright() && !(disabled_ && disabled_.path() == pressedFace_.path());
    // Such a tab is recognised by its disabled and pressed faces sharing one path. Without a
    // disabled picture the title goes grey along with the button.
    return dimmed ? kGray : textColor_;
}

void Button::draw(Canvas& canvas) {
    Paint paint{.flipX = flipX_, .flipY = flipY_};
    if (!isBright()) {
        // A disabled picture already shows the state, so grey is used only when the normal one
        // stands in for it. Likewise the shade below is used only without a pressed picture.
        paint.grey = !disabled_;
    } else if (isPressed()) {
        paint.color = pressedFace_ ? kWhite : kPressedShade;
    }
    face().draw(canvas, {{}, size()}, paint);

    if (title_.empty()) return;
    const Rect title = centredAt(size().center(), {titleWidth_, font::lineHeight(fontSize_)});
    font::drawLine(canvas, title_, fontSize_, title.origin, {.color = titleColor()});
}

// --- CheckBox

CheckBox::CheckBox(std::string_view box, std::string_view mark) : box_(box), mark_(mark) {
    setTouchable(true);
    // Without a box picture the mark gives the size.
    fitTo(box_ ? box_.size() : mark_.size());
}

Ref<Node> CheckBox::cloneSelf() const {
    // The copy takes the checked state and the callback along, so both boxes report to the same
    // function.
    return std::make_shared<CheckBox>(*this);
}

bool CheckBox::isChecked() const {
    return checked_;
}

void CheckBox::setChecked(bool checked) {
    checked_ = checked;
}

void CheckBox::onChange(std::function<void(bool)> callback) {
    changeCallback_ = std::move(callback);
}

void CheckBox::react(const Touch&, TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    // Turned before the callback, which therefore finds isChecked() already at the new value.
    checked_ = !checked_;
    notify(changeCallback_, checked_);
}

void CheckBox::draw(Canvas& canvas) {
    const Paint paint{.color = isPressed() ? kPressedShade : kWhite, .grey = !isBright()};
    box_.draw(canvas, {{}, size()}, paint);
    if (!checked_) return;
    // The mark keeps its proportion to the box.
    Size mark = size();
    if (box_) {
        // With a box picture 40 wide and a mark picture 30 wide, a widget stretched to 80 gets a
        // mark 60 wide. Width and height scale separately. Without a box picture there is nothing
        // to divide by, and the mark fills the widget.
        mark = {mark_.size().width * width() / box_.size().width,
                mark_.size().height * height() / box_.size().height};
    }
    mark_.draw(canvas, centredAt(size().center(), mark), paint);
}

// --- Bar

Bar::Bar(std::string_view imagePath, float percent) {
    setImage(imagePath);
    setPercent(percent);
}

Ref<Node> Bar::cloneSelf() const {
    return std::make_shared<Bar>(*this);
}

void Bar::setImage(std::string_view imagePath) {
    face_.load(imagePath);
    fitTo(face_.size());
}

void Bar::setNineSlice(std::optional<Insets> border) {
    face_.setNineSlice(border);
}

void Bar::setFromRight(bool fromRight) {
    fromRight_ = fromRight;
}

float Bar::percent() const {
    return percent_;
}

void Bar::setPercent(float percent) {
    // Tested first because every comparison with NaN is false, so the clamp would let it through.
    percent_ = std::isnan(percent) ? 0 : std::clamp<float>(percent, 0, kFull);
}

void Bar::draw(Canvas& canvas) {
    const float part = percent_ / kFull;
    // The span is given as shares of the width: 30 percent covers 0 to 0.3 from the left, or 0.7
    // to 1 from the right.
    face_.drawSpan(canvas, {{}, size()}, fromRight_ ? 1 - part : 0, fromRight_ ? 1 : part, {});
}

// --- Slider

Slider::Slider(std::string_view track, std::string_view bar, std::string_view knob)
    : track_(track), bar_(bar), knob_(knob) {
    setTouchable(true);
    fitTo(track_ ? track_.size() : bar_.size());
}

Ref<Node> Slider::cloneSelf() const {
    return std::make_shared<Slider>(*this);
}

void Slider::setNineSlice(std::optional<Insets> border) {
    track_.setNineSlice(border);
    // The knob is left out, since it is drawn at its picture's own size and never stretched.
    bar_.setNineSlice(border);
}

int Slider::percent() const {
    return percent_;
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, kFull);
}

void Slider::onChange(std::function<void(int)> callback) {
    changeCallback_ = std::move(callback);
}

bool Slider::hitTest(Vec2 screen) const {
    // The knob's centre travels from one end of the track to the other, so half of it can stand
    // out at each side. A track 200 wide with a knob 40 wide is touchable from -20 to 220.
    const Size reach(width() + knob_.size().width, std::max(height(), knob_.size().height));
    return centredAt(size().center(), reach).contains(toLocal(screen));
}

void Slider::react(const Touch& touch, TouchEvent event) {
    // The width is a divisor below, so a slider without one ignores touches.
    if ((event != TouchEvent::Began && event != TouchEvent::Moved) || width() <= 0) return;
    const int before = percent_;
    // A drag past either end holds at 0 or 100. A touch at 67 of 300 gives 22.3, rounded to 22.
    const float part = std::clamp(toLocal(touch.position).x / width(), 0.0f, 1.0f);
    setPercent(static_cast<int>(std::lround(part * kFull)));
    // Small movements within the same whole percent are not reported.
    if (percent_ != before) notify(changeCallback_, percent_);
}

void Slider::draw(Canvas& canvas) {
    const Rect area({}, size());
    const float part = static_cast<float>(percent_) / kFull;
    Paint paint{.grey = !isBright()};
    track_.draw(canvas, area, paint);
    bar_.drawSpan(canvas, area, 0, part, paint);
    // Set after the track and bar are drawn, so that only the knob darkens.
    if (isPressed()) paint.color = kPressedShade;
    knob_.draw(canvas, centredAt(area.at(part, 0.5f), knob_.size()), paint);
}

}  // namespace engine
