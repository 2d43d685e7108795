#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

class Localization_TextObjectToggler;

// The way from the game to the interface of the place that is being played.
class InLevel_UIEventHandler : public Qelm::Singleton<InLevel_UIEventHandler> {
public:
    void ShowVictoryAnimation(const std::string& victoryTextLocKey);

    Ref<SceneObject> DropTargetInfo;
    Ref<Localization_TextObjectToggler> DropTargetText;
};
