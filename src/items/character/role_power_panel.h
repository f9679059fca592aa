// The character window's page of the power grade.
#pragma once

#include "common/windows/base_panel.h"
#include "engine/ui/widgets.h"

class actorSequenceFrameAnim;

class RolePowerPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void UpdatePanelView() override;

    // Can be called repeatedly; the flash is created once and reused.
    void PlayUpgradeAnim();

private:
    void addFilling();
    void addFlash();
    // Writes to a Text below panel_, so init must have set that.
    void setText(std::string_view name, std::string_view text);
    void UpdateLevel(int grade);
    void UpdateExperence(uint32_t points, uint32_t needed);
    void UpdatePower(int power, int maximum);
    void SetAttri(int reduction, int recovery, int attack);
    // Call last, since it overrides what the other setters show.
    void SetFullLevel();

    engine::Widget* panel_ = nullptr;
    engine::Widget* upgrade_ = nullptr;
    engine::Widget* upgradeDot_ = nullptr;
    engine::Widget* vessel_ = nullptr;
    // Stays null if the animation cannot be created, so check before use.
    actorSequenceFrameAnim* filling_ = nullptr;  // rises in the vessel with the points
    // Null until the first rise.
    actorSequenceFrameAnim* flash_ = nullptr;
};
