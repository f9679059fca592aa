// Buttons, check boxes, bars and sliders. Each is as large as its picture until it is given a size.
#pragma once

#include "engine/ui/face.h"
#include "engine/ui/widget.h"

namespace engine {

// Without a pressed picture it darkens while pressed; without a disabled one it is grey while not bright.
class Button : public Widget {
public:
    explicit Button(std::string_view normal = {}, std::string_view pressed = {},
                    std::string_view disabled = {});

    void setImages(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    // Each leaves the other two as they are.
    void setNormalImage(std::string_view path);
    void setPressedImage(std::string_view path);
    void setDisabledImage(std::string_view path);
    const std::string& imagePath() const;
    void setNineSlice(std::optional<Insets> border = {});
    void setFlip(bool x, bool y = false);

    // The title, centred on the button.
    const std::string& text() const;
    void setText(std::string_view text);
    void setFontSize(float fontSize);
    void setTextColor(Color color);
    // What it shows as it is now: its picture, and the colour of its title.
    const Face& face() const;
    Color titleColor() const;

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;
    bool drawsContent() const override { return true; }

private:
    Face normal_;
    Face pressedFace_;
    Face disabled_;
    std::string title_;
    float titleWidth_ = 0;
    float fontSize_ = 20;
    Color textColor_;
    bool flipX_ = false;
    bool flipY_ = false;
};

class CheckBox : public Widget {
public:
    explicit CheckBox(std::string_view box = {}, std::string_view mark = {});

    bool isChecked() const;
    void setChecked(bool checked);
    const Face& box() const { return box_; }
    const Face& mark() const { return mark_; }
    // Called after a tap has turned the box, and before the touch callback.
    void onChange(std::function<void(bool checked)> callback);

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;
    bool drawsContent() const override { return true; }
    void react(const Touch& touch, TouchEvent event) override;

private:
    Face box_;
    Face mark_;
    std::function<void(bool)> changeCallback_;
    bool checked_ = false;
};

// Shows the left part of its picture, or the right part.
class Bar : public Widget {
public:
    explicit Bar(std::string_view imagePath = {}, float percent = 100);

    void setImage(std::string_view imagePath);
    const Face& face() const { return face_; }
    void setNineSlice(std::optional<Insets> border = {});
    void setFromRight(bool fromRight);
    float percent() const;
    // Kept within 0 to 100; what is not a number counts as 0.
    void setPercent(float percent);

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;
    bool drawsContent() const override { return true; }

private:
    Face face_;
    float percent_ = 100;
    bool fromRight_ = false;
};

class Slider : public Widget {
public:
    explicit Slider(std::string_view track = {}, std::string_view bar = {}, std::string_view knob = {});

    void setNineSlice(std::optional<Insets> border = {});
    int percent() const;
    void setPercent(int percent);
    void onChange(std::function<void(int percent)> callback);

    // Includes the knob where it stands out from the track.
    bool hitTest(Vec2 screen) const override;
    bool keepsDrag(Vec2 /*travel*/) const override { return true; }

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;
    bool drawsContent() const override { return true; }
    void react(const Touch& touch, TouchEvent event) override;

private:
    Face track_;
    Face bar_;
    Face knob_;
    std::function<void(int)> changeCallback_;
    int percent_ = 0;
};

}  // namespace engine
