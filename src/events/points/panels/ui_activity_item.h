#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"

#include <functional>
#include <optional>

class Component_Overlay_DrawnObjectIcon;
class ItemBreathTween;
class ItemScaleTween;

// One tier of an event's reward track: its free reward above its gold-pass reward, each with a lock until it can be
// had, a glow and a pulse while it waits to be taken, and a check once it was.
class UI_Activity_Item : public Component {
public:
    using Claim = std::function<void()>;

    void Describe(Fields& fields) override;

    // Completes once both pictures are made. `eventChain` gives the event's background to rewards of that chain, and
    // so does `showSpecialBgList` to the rewards it names.
    Task<> SetItemInfo(std::string upPrefabName, int upCount, std::string downPrefabName, int downCount, bool isFinish,
                       bool isBuyPass, bool isUpCollected, bool isDownCollected, Claim upCB, Claim downCB,
                       std::string eventChain = {}, std::optional<std::vector<std::string>> showSpecialBgList = {});

    void ClickUpItemBtn();
    void ClickDownItemBtn();

private:
    struct Backgrounds {
        Ref<SceneObject> normal, gems, eventElf;
    };
    static void ShowBackground(const Backgrounds& backgrounds, const std::string& prefabName,
                               const std::string& eventChain,
                               const std::optional<std::vector<std::string>>& showSpecialBgList);
    static std::string CountText(int count);

    Ref<Component_Overlay_DrawnObjectIcon> upIconContaienr;
    Ref<engine::Text> uPCountLabel;
    Ref<SceneObject> upLockIcon, upCheckIconGO;
    Ref<ItemBreathTween> upItemBreathTween;
    Ref<SceneObject> upItemEffect;
    Backgrounds up;
    Ref<Component_Overlay_DrawnObjectIcon> downIconContainer;
    Ref<engine::Text> downCountLabel;
    Ref<SceneObject> downLockIcon, downCheckIcon;
    Ref<ItemBreathTween> downItemBreathTween;
    Ref<SceneObject> downItemEffect;
    Ref<ItemScaleTween> downItemScaleTween;
    Backgrounds down;
    Claim upCB, downCB;
};
