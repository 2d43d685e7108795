/*
 * Binds a scene object to the model of one board item and plays clips on the item's rig. SetModel
 * starts a use: it clears the state flags, records the first child's pose, then lets the virtual
 * update and post-init steps run. Rig and renderer are looked up on first need and kept until
 * OnRecycled drops them. Calls that need a rig do nothing or give an empty string when there is
 * none.
 */
#include "match3/view/item_view.h"

#include "engine/rig/rig.h"
#include "fx/actions/actions.h"
#include "match3/model/steps.h"
#include "match3/view/board/grid_mask.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

constexpr float kLandingTimeScale = 1.3f;
constexpr float kHalfHopSeconds = 1.0f / 7;

} // namespace

// The flags are cleared first because anim() looks up no rig while m_isRemoved is set, and the
// steps below may need one.
void ItemView::SetModel(Shared<ItemModel> model) {
    m_model = std::move(model);
    m_isRemoved = m_isJumping = false;
    InitView();
    UpdateView();
    PostInitView();
}

void ItemView::InitView() {
    if (const Ref<Grid> grid = Grid::Current())
        UpdateHolder(grid);
    if (Object()->ChildCount() > 0) {
        childNode = Object()->Child(0);
        childNodeInitLocalPos = childNode->LocalPosition();
        childNOdeInitLocalScale = childNode->LocalScale();
    }
    // A reused view may come with corners switched off, so each use starts with the four on.
    leftUpActive = leftDownActive = rightUpActive = rightDownActive = true;
}

void ItemView::UpdateAnimSkin(std::string_view, bool, float) {
    if (m_model->IsDead())
        Object()->SetActive(false);
}

// The death test comes first, so a dead item is never redrawn.
void ItemView::OnHPChange() {
    if (m_model->IsDead())
        DestroySelf();
    else
        UpdateView();
}

// Keeps x and y and replaces only the depth: the grid's value for the cell plus this view's own
// offset.
void ItemView::AdjustZOrder(const Ref<Grid>& grid) {
    Object()->SetLocalPosition({Vector2(Object()->LocalPosition()), grid->GetZOrder(row(), col()) + m_zOffset});
}

// Columns run along x and rows along y, so row 3, column 5 lands at (5, 3).
void ItemView::ResetPosition() {
    Object()->SetLocalPosition(Vector3(col(), row(), Object()->LocalPosition().z));
}

void ItemView::SetIsGridMasked(bool masked) {
    m_isGridMasked = masked;
    GridMask::SetMasked(Object(), masked);
}

void ItemView::DestroySelf() {
    if (const Ref<Grid> grid = Grid::Current())
        grid->DestroyItem(this, true);
}

// The rig is let go, since it may soon show another item.
void ItemView::OnRecycled() {
    // Unsubscribing must come before the reference is dropped; otherwise the rig would go on
    // reporting finished clips to this view.
    if (m_anim)
        m_anim->Completed.UnsubscribeAll(this);
    m_anim = nullptr;
    m_spriteRenderer = nullptr;
}

const Ref<engine::Rig>& ItemView::anim() {
    // Once the view is removed no new rig is looked up or subscribed to; the caller gets whatever
    // is held, perhaps nothing.
    if (m_anim || m_isRemoved)
        return m_anim;
    m_anim = GetComponentInChildren<engine::Rig>(true);
    if (m_anim) {
        // Taken before SetAnimSkin can change the skin, so GetAnimSkin keeps giving the skin found
        // here while animSkin gives the present one.
        m_firstSkin = m_anim->Skin();
        m_anim->Completed.Subscribe(this, &ItemView::OnAnimCompleteDelegate);
    }
    return m_anim;
}

const Ref<engine::Renderer>& ItemView::spriteRenderer() {
    if (!m_spriteRenderer)
        m_spriteRenderer = GetComponentInChildren<engine::Renderer>(true);
    return m_spriteRenderer;
}

std::string ItemView::animSkin() {
    return anim() ? m_anim->Skin() : "";
}

std::string ItemView::GetAnimSkin() {
    return anim() ? m_firstSkin : "";
}

std::string ItemView::CurrentAnimName() {
    return anim() ? m_anim->ClipName() : "";
}

// An empty skin name cancels the whole call, clip included; an empty clip name changes only the
// skin.
void ItemView::SetAnimSkin(std::string_view skinName, std::string_view animName, bool loop, float startTime) {
    if (skinName.empty() || !anim())
        return;
    m_anim->SetSkin(skinName);
    if (!animName.empty())
        ShowAnim(animName, loop, startTime);
}

void ItemView::ShowAnim(std::string_view animName, bool loop, float startTime, bool setUpPose, float timeScale) {
    const Ref<engine::Rig> rig = anim();
    if (!rig || !rig->HasClip(animName))
        return;
    const Shared<engine::ClipPlay> play = rig->Play(animName, loop);
    if (setUpPose)
        rig->SetToSetupPose();
    // Landing clips run at 1.3 whatever speed the caller passed. The underscore counts:
    // "dropped_d" matches, a bare "dropped" does not.
    play->timeScale = engine::Contains(animName, "dropped_") ? kLandingTimeScale : timeScale;
    if (startTime > 0)
        rig->Advance(startTime);
}

void ItemView::AddAnim(std::string_view animName, bool loop, float delay) {
    if (anim())
        m_anim->Queue(animName, loop, delay);
}

// With step (1, 1) the result is "_ru" when horizontal information is wanted and "_u" when not. A
// direction that matches no entry gives an empty ending.
std::string ItemView::GetDirectionalName(Vector2 direction, bool hasHorizontalInfo) {
    struct Ending {
        Vector2 step;
        const char* full;
        const char* folded;
    };
    static const Ending kEndings[] = {
        {{0, 1}, "_u", "_u"},   {{1, 0}, "_r", "_r"},  {{0, -1}, "_d", "_d"},   {{-1, 0}, "_l", "_l"},
        {{-1, 1}, "_lu", "_u"}, {{1, 1}, "_ru", "_u"}, {{-1, -1}, "_ld", "_d"}, {{1, -1}, "_rd", "_d"},
    };
    for (const Ending& ending : kEndings) {
        if (SameDirection(direction, ending.step))
            return hasHorizontalInfo ? ending.full : ending.folded;
    }
    return {};
}

bool ItemView::Hop(float height, float growth) {
    if (!childNode || m_isJumping)
        return false;
    // Blocks a second hop until the closing callback clears it. SetModel clears it too, so a hop
    // cut short does not block the next use.
    m_isJumping = true;
    // The second half undoes the first: with growth 1.08 the picture then scales by 1 / 1.08, back
    // to its old size. Both halves together last 2/7 of a second.
    CustomActionExtension::RunActions(
        childNode, KKSpawn(KKMoveBy(kHalfHopSeconds, {0, height, 0}), KKScaleBy(kHalfHopSeconds, growth)),
        KKSpawn(KKMoveBy(kHalfHopSeconds, {0, -height, 0}), KKScaleBy(kHalfHopSeconds, 1 / growth)),
        WqCallFunc(this, [this] { m_isJumping = false; }));
    return true;
}

} // namespace match3
