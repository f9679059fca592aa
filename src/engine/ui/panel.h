// A rectangle that groups widgets, with an optional background. Anchored at its bottom-left corner.
#pragma once

#include "engine/ui/face.h"
#include "engine/ui/widget.h"

namespace engine {

class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    // Stretched over the panel; an empty path removes it.
    void setBackground(std::string_view imagePath, std::optional<Insets> slice = {});
    void setFill(Color color, int opacity = 255);
    const Face& background() const { return background_; }
    Color fill() const { return fill_; }
    int fillOpacity() const { return fillOpacity_; }

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;
    bool drawsContent() const override { return background_ || fillOpacity_ > 0; }

private:
    Face background_;
    Color fill_;
    int fillOpacity_ = 0;
};

}  // namespace engine
