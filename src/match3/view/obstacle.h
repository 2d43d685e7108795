/*
 * Declares the view of one obstacle, which puts clip names together from a fixed stem and a
 * direction ending. Its behaviour by type hangs on the private type test, which reads the model
 * afresh at each call.
 */
#pragma once

#include "match3/model/items/obstacle_model.h"
#include "match3/view/item_view.h"

namespace match3 {

// The view of a cover over a piece. Chains are drawn by the `ChainController` instead.
class Obstacle : public ItemView {
public:
    // Views the base's model as an obstacle's, so SetModel must have been given an ObstacleModel
    // before this is used.
    Shared<ObstacleModel> obstacle() const { return model().As<ObstacleModel>(); }

    void UpdateHolder(const Ref<Grid>& grid) override;
    void UpdateAnimSkin(std::string_view animName = {}, bool loop = false, float startTime = 0) override;
    void UpdateView() override;
    void OnHPChange() override;
    // Delays only the base reaction to the hit points; the break effect is not repeated.
    void OnHPChangeAfterSeconds(float seconds);
    bool ShowCollectAnim(int index) override;

    void ShowStillAnim();
    void ShowDisappearAnim();
    void OnClick();
    virtual void ShowJump();

    // A bubble moves with its piece.
    void ShowHintAnim(Vector2 direction);
    void ShowBubbleMove(Vector2 direction, float startTime = 0);
    void ShowBorderBlockAnim(Vector2 direction) { ShowAnim("move3" + GetDirectionalName(direction)); }
    void ShowMoveAnim(bool active, Vector2 direction, float startTime = 0);
    void ShowFallingAnim(Vector2 direction) { ShowAnim("falling" + GetDirectionalName(direction)); }
    void ShowDroppedAnim(Vector2 direction) { ShowAnim("dropped" + GetDirectionalName(direction)); }

private:
    bool Is(ObstacleType type) const { return obstacle()->Type == type; }
};

} // namespace match3
