#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

class UIPanel_MainPanel;

// Decides what the main panel shows.
class CommonUISystem : public Qelm::Singleton<CommonUISystem> {
public:
    void RefreshSceneItemLockIcon();

    Ref<UIPanel_MainPanel> mainPanel;
};
