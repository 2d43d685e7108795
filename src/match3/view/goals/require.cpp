/*
 * Fills one goal slot with its picture, number and marks for the place where it is shown, and
 * keeps them up to date. InitView clears the slot, lets one method per place set the number and
 * marks, and then shows either a rig or a picture loaded by name. The setters store a value and
 * redraw from the stored state. Rigs and pictures arrive later, so each is checked against what
 * the slot wants by then.
 */
#include "match3/view/goals/require.h"

#include "engine/canvas/ui.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "fx/actions/actions.h"
#include "match3/level/util/sorting_layer_helper.h"
#include "match3/model/target_model.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effect_controller.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/hud/hud_parts.h"

namespace match3 {

using hud::Show;

namespace {

// A goal whose icon is a rig.
struct MovingIcon {
    // Together with subType this is the key that FindMovingIcon compares. The sub-type is a number
    // from the enum that the item type selects, so the same number can mean something else under
    // another item type.
    ItemType item;
    int subType;
    // Picks the rig to create, and later the arrival clip and the aim of flying items.
    TargetType kind;
    // Empty means that ShowMovingIcon sets no skin and the rig keeps the one it was made with.
    std::string_view skin = "default";
    float scale = 1;
    Vector3 position{0};
};

constexpr ItemType kPiece = ItemType::Element;

// Goals without a row here show a plain picture. The kind has to be written out because it does
// not follow from the sub-type: ToyUnicorn, for one, uses Envelope. A closing {} gives an empty
// skin, where leaving it out would give "default".
const MovingIcon kMovingIcons[] = {
    {kPiece, ToInt(ElementType::CupCake), TargetType::CupCake, "Cake", 0.9f},
    {kPiece, ToInt(ElementType::Waffle), TargetType::Waffle},
    {kPiece, ToInt(ElementType::EndlessWell), TargetType::EndlessWall},
    {kPiece, ToInt(ElementType::Button), TargetType::Button},
    {kPiece, ToInt(ElementType::Alternater), TargetType::Alternater, "safe_layer2"},
    {kPiece, ToInt(ElementType::MusicNote), TargetType::MusicNote},
    {kPiece, ToInt(ElementType::Clock), TargetType::Clock},
    {kPiece, ToInt(ElementType::Umbrella), TargetType::Umbrella, "umbrella_4", 0.32f, {-24, -23, 1}},
    {kPiece, ToInt(ElementType::Table), TargetType::Table, "default", 0.5f},
    {kPiece, ToInt(ElementType::Statue), TargetType::Statue},
    {kPiece, ToInt(ElementType::Lamp), TargetType::Lamp, "default", 1.2f},
    {kPiece, ToInt(ElementType::Telephone), TargetType::Telephone},
    {kPiece, ToInt(ElementType::CuckooClock), TargetType::CuckooClock},
    {kPiece, ToInt(ElementType::Door), TargetType::Door, "default", 0.6f},
    {kPiece, ToInt(ElementType::MarkedJelly), TargetType::MarkedJelly},
    {kPiece, ToInt(ElementType::TrainCarriage), TargetType::TrainCarriage},
    {kPiece, ToInt(ElementType::FireWork), TargetType::Firework},
    {kPiece, ToInt(ElementType::Lawnmower), TargetType::Lawnmower, "1", 0.8f},
    {ItemType::Collection, ToInt(CollectionType::Antique), TargetType::Antique, {}},
    {ItemType::Collection, ToInt(CollectionType::ToyUnicorn), TargetType::Envelope, {}},
    {ItemType::Collection, ToInt(CollectionType::Mice), TargetType::Mice, {}},
    {ItemType::Addition, ToInt(AdditionType::RedCarpet), TargetType::RedCarpetRolls, {}},
};

// Keyed by the kind that InitWithLevelTopBar sets. A kind without an entry is aimed at with no
// offset.
const std::map<TargetType, Vector2> kCollectFlyTargetOffsets = {
    {TargetType::CupCake, {0.2f, 0}},        {TargetType::Waffle, {0.1f, -0.1f}},
    {TargetType::Alternater, {0.2f, -0.1f}}, {TargetType::Button, {0, -0.1f}},
    {TargetType::Umbrella, {0.15f, -0.11f}}, {TargetType::Bear, {-0.02f, -0.22f}},
    {TargetType::Table, {0.2f, 0.05f}},      {TargetType::CuckooClock, {0.2f, 0.04f}},
    {TargetType::Clock, {0.06f, -0.06f}},
};

// The result points into the static table, so it stays valid across waits. Null means that the
// goal has no rig.
const MovingIcon* FindMovingIcon(const TargetModel& goal) {
    const auto found = std::ranges::find_if(
        kMovingIcons, [&](const MovingIcon& icon) { return icon.item == goal.Type && icon.subType == goal.SubType; });
    return found != std::end(kMovingIcons) ? found : nullptr;
}

} // namespace

REGISTER_COMPONENT(Require);

// itemSkeletal and targetModel are left out because they are set at run time.
void Require::Describe(Fields& fields) {
    fields.Add("complete", complete);
    fields.Add("uncomplete", uncomplete);
    fields.Add("numLabel", numLabel);
    fields.Add("numBg", numBg);
    fields.Add("itemRender", itemRender);
    fields.Add("itemRenderBg", itemRenderBg);
    fields.Add("isPreview", isPreview);
}

// Each change of picture adds a handle, and all are held until here: while a new picture loads,
// itemRender still shows one from an earlier load.
void Require::OnDestroyed() {
    for (const engine::AssetHandle& handle : std::exchange(m_handles, {}))
        handle.Release();
}

// The goal is taken by value so that the model lives through the wait for a rig.
Task<> Require::InitView(RequireType type, Shared<TargetModel> goal) {
    Clear();
    // Set before any wait, since the checks after it compare against this to learn whether the
    // slot has been given another goal meanwhile.
    targetModel = goal;
    switch (type) {
    case RequireType::LevelRequirePreview: InitWithLevelRequirePreview(*goal); break;
    case RequireType::LevelTopBar: co_await InitWithLevelTopBar(goal); break;
    case RequireType::LevelFailed: InitWithLevelFailed(*goal); break;
    case RequireType::LevelAddFive: InitWithAddFive(*goal); break;
    case RequireType::LevelStartPreview: break;
    }
    // If the slot went to another goal during the wait, the later call owns its parts, and going
    // on would put the old picture over the new one.
    if (IsDestroyed() || targetModel != goal)
        co_return;
    // Also reached when a rig was wanted but none came. If InitWithLevelFailed has already asked
    // for the same picture, UpdateItemView returns at once.
    if (!itemSkeletal) {
        CompletedIconDir = goal->Resource();
        UpdateItemView();
    }
    // Must follow ShowMovingIcon, because SetView records the current scale as the one at rest: a
    // lamp's rig rests at 1.2, not 1.
    m_targetCollectEffect.SetView(itemSkeletal ? itemSkeletal : itemRender->Object(), m_targetType);
    // A goal is set up some frames before it shows, as the level's bar slides in, and its tick when it is met: their
    // pictures are read meanwhile, where the frame that first showed them read them itself.
    pictures_ahead::ReadAll(*Object());
}

// A slot may have shown the goal of an earlier level.
void Require::Clear() {
    // Stops a running bounce and restores the scale while the effect still knows its view. The
    // fresh effect on the next line then lets SetView accept the same object with a new type, as
    // it ignores a view that it already holds.
    m_targetCollectEffect.ResetView();
    m_targetCollectEffect = {};
    m_targetType = TargetType::None;
    // Set directly, since SetCompleted would redraw the picture from the earlier goal's names.
    m_completed = false;
    UncompletedIconDir.clear();
    // The pointer has to be emptied too: InitView takes a set itemSkeletal to mean that no picture
    // is needed.
    engine::DestroyNow(std::exchange(itemSkeletal, nullptr));
    itemRender->Object()->SetActive(true);
}

void Require::InitWithLevelRequirePreview(const TargetModel& goal) {
    SetShowCompleted(false);
    SetShowNum(true);
    SetNum(goal.NumReq);
}

Task<> Require::InitWithLevelTopBar(Shared<TargetModel> goal) {
    const bool isLollipop = goal->IsFor(ElementType::Lollipop);
    SetShowCompleted(false);
    SetShowNum(!isLollipop);
    // What is left, not the total: 20 required and 5 done shows 15.
    SetNum(goal->NumReq - goal->NumElim);
    // Written in both cases, or a slot that once showed a lollipop would stay turned.
    if (itemRenderBg)
        itemRenderBg->SetLocalEulerAngles({0, isLollipop ? 180 : 0, 0});

    if (const MovingIcon* icon = FindMovingIcon(*goal)) {
        m_targetType = icon->kind;
        const Ref<SceneObject> figure = co_await AssetUtility::CreateTargetSpine(icon->kind);
        // A rig that arrives for a goal no longer shown has no other owner, so it is destroyed
        // here.
        if (IsDestroyed() || targetModel != goal)
            Destroy(figure);
        else if (figure)
            ShowMovingIcon(figure, icon->skin, icon->scale, icon->position);
    }
    if (goal->Type == ItemType::Addition)
        m_targetType = TargetType::Tile;
}

void Require::ShowMovingIcon(const Ref<SceneObject>& figure, std::string_view skin, float scale, Vector3 position) {
    Destroy(std::exchange(itemSkeletal, figure));
    figure->SetParent(Object(), false);
    figure->SetLayerRecursively(Object()->Layer());
    figure->SetLocalScale({scale, scale, 1});
    figure->SetLocalPosition(position);
    // GetCollectFlyTargetOffset is measured from the icon's first child, so the rig has to be that
    // child.
    figure->SetAsFirstSibling();
    // Hidden rather than destroyed, since Clear brings it back for the next goal.
    itemRender->Object()->SetActive(false);
    if (const auto rig = figure->GetComponentInChildren<engine::Rig>(true); rig && !skin.empty()) {
        rig->SetSkin(skin);
        rig->SetToSetupPose();
    }
}

void Require::InitWithLevelFailed(const TargetModel& goal) {
    const bool isLollipop = goal.IsFor(ElementType::Lollipop);
    // Has to be set before SetCompleted, which picks the picture. An unmet lollipop shows its "_f"
    // picture in place of the marks that other goals get.
    if (isLollipop)
        UncompletedIconDir = goal.Resource() + "_f";
    SetShowCompleted(!isLollipop);
    SetCompleted(goal.IsComplete());
    SetShowNum(false);
    SetNum(goal.NumReq - goal.NumElim);
}

void Require::InitWithAddFive(const TargetModel& goal) {
    SetShowCompleted(true);
    SetCompleted(goal.IsComplete());
    // Written past m_num, so a later UpdateNumView with m_showNum set replaces it. A goal met with
    // 10 of 10 reads "10/10" in two colours.
    numLabel->SetText(goal.IsComplete() ? engine::Format("<color={0}>{1}</color><color=#8b4506ff>/{2}</color>",
                                                         "#178100FF", goal.NumElim, goal.NumReq)
                                        : engine::Format("<color={0}>{1}</color>", "#da1e1eff", goal.GetRemainNum()));
}

void Require::SetNum(int num) {
    // More can be collected than is required: 20 - 23 gives -3, which is kept as 0.
    m_num = std::max(num, 0);
    UpdateNumView();
}

void Require::SetShowNum(bool show) {
    m_showNum = show;
    UpdateNumView();
}

void Require::SetCompleted(bool completed) {
    m_completed = completed;
    UpdateCompleteView();
    UpdateItemView();
}

void Require::SetShowCompleted(bool show) {
    m_showCompleted = show;
    UpdateCompleteView();
}

void Require::UpdateNumView() {
    if (numLabel) {
        if (m_showNum)
            numLabel->SetText(std::to_string(m_num));
        numLabel->Object()->SetActive(m_showNum);
    }
    Show(numBg, m_showNum);
}

void Require::UpdateCompleteView() {
    const bool isTicked = m_showCompleted && m_completed;
    Show(complete, isTicked);
    // UpdateNumView switches the same label and the last call wins. Without a tick this turns the
    // label on even if m_showNum is false, so callers that hide the number do so after setting the
    // marks.
    if (complete && numLabel)
        numLabel->Object()->SetActive(!isTicked);
    Show(uncomplete, m_showCompleted && !m_completed);
}

void Require::UpdateItemView() {
    // The picture for an unmet goal is used only if the goal is unmet and such a name is set.
    const std::string wanted = m_completed || UncompletedIconDir.empty() ? CompletedIconDir : UncompletedIconDir;
    // Records the latest wish even before it has loaded; asking for the same name again starts no
    // second load.
    if (std::exchange(m_currIconDir, wanted) == wanted)
        return;
    const std::string address = "Eliminate/requires/" + wanted;
    // Its picture is read as its template is, since the icon takes it once the template is in, which may be in the
    // frame that shows it.
    pictures_ahead::ReadNamedBy(address);
    m_handles.push_back(engine::Assets::LoadAsync<SceneObject>(address));
    m_handles.back().OnCompleted(Guard(this, [this, wanted](const engine::AssetHandle& load) {
        // Loads can finish in another order than they began, so only the name asked for last may
        // set the picture.
        if (const Ref<SceneObject> icon = load.Result<SceneObject>(); icon && wanted == m_currIconDir)
            itemRender->picture = icon->GetComponent<engine::Sprite>()->Picture();
    }));
}

// Goes by the children's names. The positions are absolute and y is kept, so calling it twice
// gives the same layout; "mubiao" stays where it is.
void Require::ReverseUI() {
    for (const Ref<SceneObject>& child : Object()->Children()) {
        const std::string& name = child->Name();
        const auto rect = child->GetComponent<engine::RectTransform>();
        if (name == "bg")
            child->SetLocalScale({-1, 1, 1});
        else if (rect && name != "mubiao")
            rect->SetAnchoredPosition({name == "Image"   ? -43
                                       : name == "geshu" ? -48
                                                         : -110,
                                       rect->AnchoredPosition().y});
    }
}

Vector3 Require::GetCollectFlyTargetOffset() const {
    const auto offset = kCollectFlyTargetOffsets.find(m_targetType);
    return offset != kCollectFlyTargetOffsets.end() ? Vector3(offset->second, 0) : Vector3(0);
}

void Require::ShowParticleEffect(std::string_view name, float destroyDelay) {
    const Ref<EffectController> effects = EffectController::Current();
    const Ref<SceneObject> effect = effects ? AssetUtility::InstantiatePrefab(name) : nullptr;
    if (!effect)
        return;
    // The effect belongs to the shared holder, not to this slot, and takes only x and y from the
    // picture, whose place is used even while a rig hides it.
    effect->SetParent(effects->uiEffectsHolder, false);
    effect->SetPosition({Vector2(itemRender->Object()->Position()), 0});
    effect->SetLayerRecursively(engine::Layers::kUI);
    effects->uiEffectsHolder->GetComponent<SortingLayerHelper>()->Refresh();
    AssetUtility::PoolDestroy(effect, destroyDelay);
}

void Require::ShowCompleteAnim(const Shared<TargetModel>& goal) {
    // SetCompleted comes first because it may turn the number's label on again, which
    // SetShowNum(false) then undoes. A lollipop gets its other picture but no tick.
    SetCompleted(true);
    SetShowNum(false);
    if (!goal->IsFor(ElementType::Lollipop))
        SetShowCompleted(true);
    if (!complete)
        return;
    // The tick starts at double size, shrinks to 0.8, swells to 1.2 and settles at 1.
    complete->SetLocalScale({2, 2, 1});
    CustomActionExtension::RunActions(complete, KKScaleTo(0.2f, 0.8f, 0.8f, 1), KKScaleTo(0.2f, 1.2f, 1.2f, 1),
                                      KKScaleTo(0.1f, 1));
}

} // namespace match3
