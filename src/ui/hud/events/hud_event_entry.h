#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "engine/values/date_time.h"

class ItemBreathTween;

// The HUD's button for an event or for one of its packs: the event's own icon, a countdown and perhaps a bar.
class HudEventEntry : public Component {
public:
    void Describe(Fields& fields) override;

    // Loads the template of that name in place of the icon that it has, unless it has this one.
    Task<> ShowIcon(std::string name);
    void ShowTimeUntil(engine::DateTimeOffset end) const;
    // Runs the bar to that share.
    void FillTo(float share);
    // It glows and breathes while there is something to collect.
    void SetReady(bool ready) const;

private:
    Ref<SceneObject> m_iconRoot;
    Ref<engine::Text> m_countDown;
    Ref<SceneObject> m_glow;
    Ref<ItemBreathTween> m_breath;
    Ref<engine::Image> m_fill;
    float m_iconSize = 0; // 0 leaves an icon at its own

    std::string m_iconName;
    Ref<SceneObject> m_icon;
};
