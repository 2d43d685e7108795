#pragma once

#include "engine/prelude.h"

// The bubble that explains a row of the settings.
class SettingPopupTip : public Component {
public:
    void Describe(Fields& fields) override;

    // The arrow points up when the bubble hangs below its row.
    void SetArrow(bool showUp) const;
    void Hide() { Object()->SetActive(false); }

private:
    Ref<SceneObject> arrowUp;
    Ref<SceneObject> arrowDown;
};
