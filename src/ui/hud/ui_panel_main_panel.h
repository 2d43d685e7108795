#pragma once

#include "engine/prelude.h"

namespace engine {
class Text;
}

class Component_ObjectInfoBar;

// The garden's heads-up display.
class UIPanel_MainPanel : public Component {
public:
    Ref<Component_ObjectInfoBar> ObjectInfoBar;

    Ref<SceneObject> btn_Restore;
    Ref<SceneObject> btn_Setting;
    Ref<SceneObject> Match3BtnGO;
    Ref<SceneObject> Obj_DragonBookButton;
    Ref<SceneObject> DragonBook_Pip;
    Ref<engine::Text> t_DragonBook_PipCount;
};
