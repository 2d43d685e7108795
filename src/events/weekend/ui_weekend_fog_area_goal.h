#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "engine/values/ordered_map.h"
#include "garden/board/fog_group_id.h"

#include <memory>

class Component_FogArea;
class Component_Overlay_DrawnObjectIcon;

// What one item of a fog area's goal stands at: given and needed, in the goal's order.
struct FogItemProgress {
    int given = 0;
    int needed = 0;
};
using FogAreaProgress = engine::OrderedMap<std::string, FogItemProgress>;

// The sign over a fog area of the weekend's map for one item of its goal: how many were given of how many, whether some
// stand on the board to be given now, and a tap that pulls them off the board into it.
class UI_WeekendFogAreaGoal : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Ref<Component_FogArea>& fogArea, const std::string& drawnObjectName);
    void RefreshProgress();
    // Once it has read its progress, for its own item.
    void RefreshOnDrawnObjectChanged(const std::string& drawnObjectName);

    FogGroupID Group() const { return _fogGroupID; }
    const std::string& Item() const { return _drawnObjectName; }
    const Ref<Component_FogArea>& FogArea() const { return m_fogArea; }
    const Ref<Component_Overlay_DrawnObjectIcon>& Icon() const { return drawnObjectIcon; }

private:
    Task<> Tapped();

    Ref<SceneObject> bg1; // needed, and none on the board
    Ref<SceneObject> bg2; // needed, and some on the board
    Ref<SceneObject> bg3; // complete
    Ref<engine::Button> rewardRoot;
    Ref<engine::Text> t_Progress, t_GiveNow;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<SceneObject> gO_tip; // while the item can be given now

    FogGroupID _fogGroupID = FogGroupID::NONE;
    std::string _drawnObjectName;
    std::optional<FogAreaProgress> _progressDict;
    Ref<Component_FogArea> m_fogArea;
    std::shared_ptr<const void> m_picturesKept; // while it stands
};
