#pragma once

#include "engine/canvas/text.h"
#include "engine/prelude.h"

// A button of the shop, with a badge that counts what waits there.
class Component_NGUI_ShopButton : public Component {
public:
    void Describe(Fields& fields) override;
    // Hides the badge for 0.
    void SetPipStatus(int count);

private:
    void OnCreated() override;

    Ref<SceneObject> Button_Pip;
    Ref<engine::Text> Button_PipCount;
};
