// A one-line text field, usable even while it is transparent.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/face.h"
#include "engine/ui/widget.h"

namespace engine {

class EditBox : public Widget, private TextInputTarget {
public:
    enum class Mode { Text, Numeric, Password };
    // Enter gives Ended and then Returned; a touch elsewhere gives Ended before that touch acts. Full comes
    // when what is typed does not fit the most characters, once until the text has room again.
    enum class Event { Began, Changed, Ended, Returned, Full };

    // The background is nine-sliced.
    explicit EditBox(Size size = {}, std::string_view background = {});

    void setBackground(std::string_view imagePath, std::optional<Insets> slice = {});
    const std::string& text() const;
    void setText(std::string_view text);
    void setPlaceholder(std::string_view text);
    const std::string& placeholder() const { return placeholder_; }
    // The text as it is drawn: masked, and with what an input method is composing.
    const std::string& shownText() const { return shown_; }
    const Face& background() const { return background_; }
    void setPlaceholderColor(Color color);
    Color placeholderColor() const { return placeholderColor_; }
    void setFontSize(float fontSize);
    void setTextColor(Color color);
    Color textColor() const { return textColor_; }
    // In characters, for what is typed; 0 is no limit.
    void setMaxLength(int characters);
    // In bytes of UTF-8, for what is typed, beside the characters; 0 is no limit.
    void setMaxBytes(size_t bytes);
    // Whenever a box becomes full, the game is told, with the hint that the box's owner gave, or none. An
    // empty hint tells the player nothing, for a box whose owner tells it.
    static void onFull(std::function<void(const std::optional<std::string>& hint)> tell);
    void setFullHint(std::string hint);
    void setMode(Mode mode);
    void onEdit(std::function<void(Event)> callback);

    void beginEditing();
    bool isEditing() const;
    // Where the next character goes, in bytes of the text.
    size_t caret() const { return caret_; }
    // What an input method is putting together at the caret and has not yet typed.
    const std::string& composition() const { return composition_; }

    void update(float dt) override;

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;
    void react(const Touch& touch, TouchEvent event) override;

private:
    void onTextInput(std::string_view utf8) override;
    void onComposition(std::string_view utf8) override;
    void onKey(Key key) override;
    void onFocusLost() override;

    // Returns whether the box was being edited.
    bool stopEditing();
    bool accepts(std::string_view character) const;
    void erase(size_t from, size_t to);
    void moveCaret(size_t to);
    size_t caretAt(float x) const;
    std::string displayed(std::string_view text) const;
    void refresh();
    void emit(Event event);

    Face background_;
    std::function<void(Event)> editCallback_;
    std::string text_;
    std::string composition_;
    std::string placeholder_;
    std::string shown_;  // the text as drawn: masked, and with the composition at the caret
    size_t caret_ = 0;   // in bytes of the text
    float compositionX_ = 0;
    float caretX_ = 0;
    float scroll_ = 0;
    float blinkTime_ = 0;
    float fontSize_ = 20;
    int maxLength_ = 0;
    size_t maxBytes_ = 0;
    std::optional<std::string> fullHint_;
    bool toldFull_ = false;
    Color textColor_;
    Color placeholderColor_ = kGray;
    Mode mode_ = Mode::Text;
    bool editing_ = false;
};

}  // namespace engine
