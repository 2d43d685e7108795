#pragma once

#include <optional>

#include "match3/model/items/element_model.h"
#include "match3/view/elements/element_umbrella_view.h"
#include "match3/view/item_view.h"

namespace match3 {

class AlarmClockNumber;

// One step of a slight shake.
struct ElementShakeInfo {
    Vector2 direction{0}; // An offset, in cells.
    float time = 0;
};

// The view of a piece. It dresses its rig for the piece's state, and plays the short clips that the engine's commands
// and the level controller ask for. Pieces with a life of their own have subclasses.
class Element : public ItemView {
public:
    // Action tags: the delayed refresh after a hit, and that of a popcorn bucket.
    static constexpr int OnHpChangeTag = 1024;
    static constexpr int ActionStillLater = 1023;

    static constexpr std::string_view ANIM_NAME_MOVE_INTO_PREFIX = "Cart_suck";
    static constexpr std::string_view ANIM_NAME_MOVE_INTO_LAWNMOWER_UP = "Cart_suck_s";
    static constexpr std::string_view ANIM_NAME_MOVE_INTO_LAWNMOWER_DOWN = "Cart_suck_x";
    static constexpr std::string_view ANIM_NAME_MOVE_INTO_LAWNMOWER_LEFT = "Cart_suck_z";
    static constexpr std::string_view ANIM_NAME_MOVE_INTO_LAWNMOWER_RIGHT = "Cart_suck_y";

    Shared<ElementModel> element() const { return model().As<ElementModel>(); }
    // Empty unless it is a clock.
    const Ref<AlarmClockNumber>& ClockNumber();

    std::optional<ElementUmbrellaView> UmbrellaView;
    bool IsElementShaking = false;

    // Following the model (elements/element_state.cpp)

    void InitView() override;
    void UpdateView() override;
    void PostInitView() override;
    void UpdateHolder(const Ref<Grid>& grid) override;
    void UpdateAnimSkin(std::string_view animName = {}, bool loop = false, float startTime = 0) override;
    virtual void ShowStillAnim();

    // Hits (elements/element_hits.cpp)

    void OnHPChange() override;
    void OnTriggerCDChange();
    // A jam jar or a popcorn bucket fires.
    void ShowTriggerAnim();
    void ShowElimAnim();
    void ShowClockElimAnim(std::string_view name);
    std::string GetEliminateAnimName() const;

    // Gestures (elements/element_gestures.cpp)

    virtual void ShowClickAnim();
    void ShowIdleAnim();
    void ShowHintAnim(Vector2 direction);
    // `active` is for the piece that the player dragged.
    void ShowMoveAnim(bool active, Vector2 direction, float startTime = 0);
    void ShowBorderBlockAnim(Vector2 direction) { ShowAnim("move3" + GetDirectionalName(direction)); }
    void ShowCombineAnim(Vector2 direction) { ShowAnim("move_combination" + GetDirectionalName(direction)); }
    void ShowBubbleMove(Vector2 /*direction*/, float startTime = 0) { ShowAnim("Balloon_fly_up", false, startTime); }
    void ShowMoveToLawnmowerAnim(Direction lawnDirection);
    void ShowInPlatform(int index);

    bool CanShowFallingOrDroppedAnim() const { return !model()->IsElimLocked(); }
    void ShowFallingAnim(Vector2 direction);
    void ShowDroppedAnim(Vector2 direction);

    void ShowExplodeColor() { ShowAnim("explode_color", true); }
    void ShowShakeAnim() { ShowAnim("shake", true); }
    void ShowGroup() { ShowAnim("group"); }
    void ShowSecondrySquare() { ShowAnim("explode_square_2", true); }
    void ShowBombAnim();
    void StopAnim();

    virtual void PlayAffectedAni();
    virtual void ShowJump(bool toLeft, float jumpHeightScale);
    void ShakeSlightly(const std::vector<ElementShakeInfo>& infos);
    // To be called before a moving piece is masked.
    void PrepareForMask();

    // Flying to a goal (elements/element_collect.cpp)

    bool ShowCollectAnim(int index) override;
    bool ShowCollectAnimForAntiqueNoTarget() { return false; }
    static void ShowCollectSpineAnim(ElementType elemType, const Ref<engine::Rig>& flyViewAnim);
    // The sparkle at its cell.
    void ShowCollectEffect();
    // A trail that flies along with `flyView`, whose own flight has begun.
    void ShowCollectFlyEffect(const Ref<SceneObject>& flyView, int index, int curveIndex);

protected:
    void OnAnimCompleteDelegate(const Shared<engine::ClipPlay>& entry) override;

    // Runs the base refresh after `seconds`, unless it is called off.
    void RefreshHpLater(float seconds);
    void CancelHpRefresh();
    // Calls back after `seconds` of the board's time, if the view is still there.
    void Later(float seconds, std::function<void()> step, int tag = -1);

    bool m_needToPlayStillAfterClick = false;
    bool m_needToPlayStillAfterDrop = false;
    bool m_onHpChangeLater = false;

private:
    void UpdateEditorSkin(std::string skin, std::string animName, bool loop, float startTime);
    void ShowMiceBoxStill();
    // Empty outside a level.
    Ref<CellModel> Cell() const;
    bool LiesOnAntique() const;
    // The clips that show how far these two have come.
    std::string PopcornStage() const;
    std::string AntiqueBoxStage() const;
    // Plays the hit, and returns the seconds until the view is to follow the new hit points.
    float ShowHit();
    void ShowAntiqueBoxHit();
    void ShowUmbrellaStrike();
    Ref<SceneObject> TakeFlyingObject(int index);

    Ref<AlarmClockNumber> m_clockNumber;
};

} // namespace match3
