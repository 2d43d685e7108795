#pragma once

#include "engine/prelude.h"
#include "match3/model/items/item_model.h"

namespace engine {
class ClipPlay;
class Renderer;
class Rig;
} // namespace engine

namespace match3 {

class Grid;

struct ITEM_Z {
    // Of a collection that a conveyor has set down.
    static constexpr float mice_z = -0.1f;
};

// The base of the scene view of one board item. The model is the only truth: whoever changes it calls the view
// afterwards. A clip that the item's rig lacks is passed over.
class ItemView : public Component {
public:
    const Shared<ItemModel>& model() const { return m_model; }
    // Sets the view up for the model and shows it.
    virtual void SetModel(Shared<ItemModel> model);
    virtual int row() const { return m_model->Row; }
    virtual int col() const { return m_model->Col; }

    // What goes back to the pool when the view goes; it may be the view's own object.
    Ref<SceneObject> pooledObj;
    // The first child, which carries the picture, and how it stood at the start.
    Ref<SceneObject> childNode;
    Vector3 childNodeInitLocalPos{0};
    Vector3 childNOdeInitLocalScale{1};
    // Which corners of its cell a smooth layer draws.
    bool leftUpActive = true;
    bool leftDownActive = true;
    bool rightUpActive = true;
    bool rightDownActive = true;

    // Following the model

    virtual void InitView();
    virtual void UpdateView() { UpdateAnimSkin(); }
    virtual void PostInitView() {}
    // Puts on the skin for the model's state, and starts the clip when one is given.
    virtual void UpdateAnimSkin(std::string_view animName = {}, bool loop = false, float startTime = 0);
    // Shows the model's new hit points, or destroys the view when none are left.
    virtual void OnHPChange();
    // Flies the item to the goal of that index; false when nothing could be shown.
    virtual bool ShowCollectAnim(int index) { return index >= 0; }

    // On the board

    // Moves under its layer's holder.
    virtual void UpdateHolder(const Ref<Grid>& /*grid*/) {}
    virtual void AdjustZOrder(const Ref<Grid>& grid);
    // Back to the model's cell, at the same depth.
    virtual void ResetPosition();
    bool isGridMasked() const { return m_isGridMasked; }
    // A masked view shows only over the board's cells.
    void SetIsGridMasked(bool masked);
    void DestroySelf();
    virtual void OnRecycled();

    // The rig

    // Empty for an item without one.
    const Ref<engine::Rig>& anim();
    const Ref<engine::Renderer>& spriteRenderer();
    const std::string& AnimPrefix() const { return m_animPrefix; }
    // These are empty without a rig.
    std::string animSkin();
    std::string GetAnimSkin();
    std::string CurrentAnimName();

    void SetAnimSkin(std::string_view skinName, std::string_view animName = {}, bool loop = false, float startTime = 0);
    void ShowAnim(std::string_view animName, bool loop = false, float startTime = 0, bool setUpPose = true,
                  float timeScale = 1);
    // Follows the clip that is playing.
    void AddAnim(std::string_view animName, bool loop, float delay = 0);
    // The ending of a clip's name for a step, such as "_u". Without `hasHorizontalInfo` diagonals count as vertical.
    static std::string GetDirectionalName(Vector2 direction, bool hasHorizontalInfo = false);

protected:
    virtual void OnAnimCompleteDelegate(const Shared<engine::ClipPlay>& /*entry*/) {}
    // For a view with several rigs: makes this one its own, without listening for the ends of its clips.
    void SetAnim(const Ref<engine::Rig>& rig) { m_anim = rig; }
    // Lifts the picture by `height`, growing by `growth`, and sets it down again. False while a hop is under way.
    bool Hop(float height, float growth);

    std::string m_animPrefix;
    float m_zOffset = 0;
    bool m_isJumping = false;

private:
    friend class Grid;

    Shared<ItemModel> m_model;
    Ref<engine::Rig> m_anim;
    Ref<engine::Renderer> m_spriteRenderer;
    std::string m_firstSkin;
    bool m_isGridMasked = false;
    bool m_isRemoved = false; // The board view has destroyed it.
};

} // namespace match3
