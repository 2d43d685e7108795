#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"

#include <any>
#include <memory>

namespace engine {
class Rig;
}

namespace match3 {

class CellModel;

// The button of one booster: its picture, and its stock, lock or free try.
class LevelBottomBarItem : public Component {
public:
    void Describe(Fields& fields) override;

    PropsType type = PropsType::None;
    bool isShowFreeTry = false;
    bool isShowFreeTry_Arrow = false;

    bool IsUnlock() const;
    void SetShow(bool show);
    void ShowFreeTutor(bool show);
    void UpdateView() const;
    void OnCliked();

private:
    Ref<SceneObject> m_numBg;
    Ref<engine::Text> m_numText;
    Ref<SceneObject> m_plusIcon;
    Ref<engine::Rig> m_daojuSpine;
    Ref<SceneObject> m_lockIcon;
    Ref<SceneObject> m_freeRoot;
    Ref<SceneObject> m_free_Arrow;
    bool m_show = false;
};

// The bar of the boosters that are used during a level. While one is armed, it takes the touches on the board.
class LevelBottomBar : public Component {
public:
    using Cell = Ref<CellModel>;

    static Ref<LevelBottomBar> Current() { return s_current; }
    static std::string GetPropNoticeText(PropsType type);
    // The booster that the player gets at that level, if any.
    static PropsType PropUnlockedAt(int level);

    void Describe(Fields& fields) override;

    PropsType activeProp = PropsType::None;
    bool isFirstFreeTry = false;
    PropsType firstFreeTry_Prop = PropsType::None;

    void Init();
    Ref<SceneObject> GetItem(PropsType type) const;
    // Refreshes every button.
    void OnPropsChanged(const std::any& value = {});
    void ShowTutorFreeTry(PropsType propsType, bool isShow);

    bool IsInUsePropsState() const { return activeProp != PropsType::None; }
    // Arms the booster, or disarms whichever is armed.
    void Press(const Ref<LevelBottomBarItem>& item);
    void CancelPropState();

    // Offers the bar a touch, with no cell for one beside the board. True when it takes it.
    bool UsingProps(const Cell& cell);
    bool CanUsedByPropsSecondCell(const Cell& cell2) const;
    // The neighbours that can take the glove with `cell`: left, right, up, down.
    std::vector<GridPosition> GlovePartnersOf(const Cell& cell) const;
    void OnPropsUse(const Cell& cell1, const Cell& cell2);

    // Dims all but the booster's button and, unless it is the bell or a tutorial, the board.
    void ShowUIBlackMask(PropsType type, bool isFreeTryTutor) const;
    void HideUIBlackMask() const;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    bool IsFreeTryOf(PropsType type) const { return isFirstFreeTry && firstFreeTry_Prop == type; }
    void Arm(PropsType type);
    void OpenBellPanel();
    void ChooseFirstGloveCell(const Cell& cell);
    void ShowBarMasks(bool show) const;

    inline static Ref<LevelBottomBar> s_current;

    Ref<SceneObject> m_propIntroBox;
    Ref<engine::Text> m_propContent;
    Ref<SceneObject> m_iconSpoon;
    Ref<SceneObject> m_iconBrush;
    Ref<SceneObject> m_iconGlove;
    Ref<SceneObject> m_iconBell;
    Ref<SceneObject> m_blackMask;

    engine::OrderedMap<PropsType, Ref<LevelBottomBarItem>> m_items;
    Ref<SceneObject> m_activeHolo;
    Cell m_chooseCell1;
    std::shared_ptr<const void> m_shadesRead; // while it lasts, the shades' pictures stay read until they first show
};

} // namespace match3
