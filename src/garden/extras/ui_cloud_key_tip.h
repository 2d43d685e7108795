#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"

class Component_Overlay_DrawnObjectIcon;

// The tip that shows, for three seconds, which key a keyhole waits for.
class UI_CloudKey_Tip : public Component {
public:
    void Describe(Fields& fields) override;

    // On the one tip of the interface, which is made when it is first needed. The key's pictures are read first, for
    // a frame or a few, so that it shows from the tip's first frame; the last asked for is the one shown.
    static Task<> ShowUI(std::string prefab);
    void Show(const std::string& prefab);

private:
    void Update() override;

    static inline Ref<UI_CloudKey_Tip> s_shared;
    static inline int s_askings = 0;

    Ref<engine::Text> lbl_Left;
    Ref<engine::Text> lbl_Right;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObject;
    std::string prefabName;
    float timer = 0;
};

// For a second copy of the tip.
class UI_CloudKey_Tip_u : public UI_CloudKey_Tip {};
