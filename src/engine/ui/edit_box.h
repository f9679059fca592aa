// A one-line text field, usable even while it is transparent.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

class EditBox : public Widget {
public:
    enum class Mode { Text, Numeric, Password };
    // Enter gives Ended and then Returned; a touch elsewhere gives Ended before that touch acts.
    enum class Event { Began, Changed, Ended, Returned };

    // The background is nine-sliced.
    explicit EditBox(Size size = {}, std::string_view background = {});

    const std::string& text() const;
    void setText(std::string_view text);
    void setPlaceholder(std::string_view text);
    void setPlaceholderColor(Color color);
    void setFontSize(float fontSize);
    void setTextColor(Color color);
    // In characters, for what is typed; 0 is no limit.
    void setMaxLength(int characters);
    void setMode(Mode mode);
    void onEdit(std::function<void(Event)> callback);

    void beginEditing();
    bool isEditing() const;
};

}  // namespace engine
