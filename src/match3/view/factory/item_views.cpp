// The views of pieces and of the layers over and under them.

#include "core/extensions/custom_extension.h"
#include "engine/canvas/text.h"
#include "engine/rig/rig.h"
#include "match3/level/level_editor_manager.h"
#include "match3/model/config/game_config.h"
#include "match3/model/grid/cell_model.h"
#include "match3/model/items/fixtures.h"
#include "match3/view/addition.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/curtain_view.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/board/grid_mask.h"
#include "match3/view/elements/element_fairy.h"
#include "match3/view/factory/visuals.h"
#include "match3/view/obstacle.h"

namespace match3 {
namespace {

using enum ElementType;

// Which template a visual is copied from, as a path without AssetUtility::kRoot, and the scale it
// gets along both axes.
struct Look {
    std::string path;
    float scale;
};

Look Piece(std::string_view name, float scale) {
    return {fmt::format("Level/Elements/{}", name), scale};
}

// Several kinds are skins of one template.
Look SharedPiece(float scale) {
    return {GameConfig::GetSpineElementResName(), scale};
}

// Finds the look in three steps: two special bombs, then the table, then a template named after
// the kind at scale 1. AddItemTemplates calls it too, so the paths gathered for a board and those
// used by CreateElement stay the same.
Look LookOf(const ElementModel& piece) {
    // Built at the first call and kept, so the name behind SharedPiece is read once for these
    // entries; a later change of it would not show here.
    static const std::map<ElementType, Look> kLooks = {
        {Jelly, Piece("SpineBrick", 0.9f)},
        {Bomb, Piece("SpineNewBomb", 0.9f)},
        {CupCake, SharedPiece(0.8f)},
        {ColorCopier, SharedPiece(0.8f)},
        {HoneyJar, SharedPiece(0.9f)},
        {Climber, SharedPiece(0.9f)},
        {Alternater, SharedPiece(0.9f)},
        {Mushroom, SharedPiece(0.9f)},
        {Gift, SharedPiece(0.9f)},
        {Fish, SharedPiece(0.9f)},
        {WaterPot, SharedPiece(0.4f)},
        {Waffle, Piece("SpineWaffle", 0.8f)},
        {Treasure, Piece("SpineWaffle", 1.83f)},
        {MusicNote, Piece("SpineChandelier", 0.9f)},
        {JamJar, Piece("JamJar", 0.61f)},
        {PopcornBucket, Piece("PopcornBucket", 0.85f)},
        {BubbleNozzle, Piece("SpineBubbleNozzle", 0.61f)},
        {CottonCandy, Piece("SpineCottonCandy", 0.61f)},
        {Lock, Piece("SpineLock", 0.61f)},
        {PowerSupply, Piece("PowerSupply", 0.61f)},
        {Lampe, Piece("Lampe", 0.61f)},
        {Book, Piece("Book", 0.61f)},
        {AntiqueBox, Piece("SpineAntique", 0.87f)},
        {CottonCandyCreator, Piece("CottonCandyCreator", 0.61f)},
        {AddStep, Piece("SpineAddStep", 0.8f)},
        {Stone, Piece("SpineStone", 0.85f)},
        {EndlessWell, Piece("EndlessWell", 0.9f)},
        {MiceBox, Piece("SpineMiceBox", 0.8f)},
        {Clock, Piece("SpineAlarmClock", 0.45f)},
        {Umbrella, Piece("SpineUmbrella", 0.61f)},
        {FireWork, Piece("SpineCandle", 0.8f)},
        {FlyMob, Piece("SpineFlyMob", 0.61f)},
        {Fairy, Piece("SpineFairy", 0.61f)},
        {Lollipop, Piece("SpineLollipop", 0.61f)},
        {FairyDestination, Piece("SpineFairyDestination", 0.61f)},
    };
    // These two come before the table, which goes by the kind alone and would give them the look
    // of a common bomb.
    if (piece.IsVertAndBomb())
        return Piece("SpineVertAndBomb", 0.77f);
    if (piece.IsBomb(BombType::BigBomb2x2))
        return Piece("BigBomb2x2", 0.61f);
    return kLooks.contains(piece.Type) ? kLooks.at(piece.Type) : Piece(EnumName(piece.Type), 1);
}

// The scales of the kinds whose template brings its own view component, and which therefore have no holder.
const std::map<ElementType, float> kSelfViewing = {
    {Button, 0.85f},       {Table, 0.8f},        {Lamp, 0.61f},           {CuckooClock, 0.8f},
    {Door, 0.8f},          {Key, 0.8f},          {Statue, 0.8f},          {Telephone, 0.8f},
    {Lawnmower, 0.61f},    {MarkedJelly, 0.9f},  {RedCarpetRolls, 0.61f}, {TrainTicket, 0.61f},
    {TrainCarriage, 0.7f}, {TrainStation, 0.7f},
};

Look LookOf(ObstacleType type) {
    if (type == ObstacleType::Bubble)
        return SharedPiece(0.9f);
    return {"Level/Obstacles/" + (type == ObstacleType::Chain ? "SpineChain" : EnumName(type)), 0.61f};
}

Vector2 PlaceOf(const ItemModel& item) {
    return Vector2(item.Col, item.Row);
}

Ref<SceneObject> MakeVisualOf(const ItemModel& item, const Look& look) {
    return MakeVisual(look.path, "Spine" + item.Name(), look.scale);
}

// Joins a view to its visual and model. The visual is handed over first, so pooledObj is set by
// the time SetModel runs. The view must not be null, so a template that brings its own has to
// carry the component asked for.
template <class View>
Ref<View> Dress(const Ref<View>& view, Shared<ItemModel> model, bool mask, const Ref<SceneObject>& visual) {
    view->pooledObj = visual;
    view->SetModel(std::move(model));
    view->SetIsGridMasked(mask);
    return view;
}

// Only a big bomb has a burning fuse, whose sparks are the visual's second child.
void ShowFuse(const Ref<SceneObject>& visual, bool isBigBomb) {
    // MakeVisual does not touch the children, so each one is switched either way. A big bomb with
    // three children ends up with off, on, off; another bomb has them all off.
    for (int i = 0; i < visual->ChildCount(); ++i)
        visual->Child(i)->SetActive(isBigBomb && i == 1);
}

void SetUpBook(const Ref<SceneObject>& visual, const ElementModel& book) {
    // The template must have the cover as child 0 and the number as child 1. A book with the
    // colour None keeps the skin that its cover has.
    const auto cover = visual->Child(0)->GetComponentInChildren<engine::Rig>();
    if (cover && book.TargetColor != ElementColor::None)
        cover->SetSkin(fmt::format("brick{}_0", ToInt(book.TargetColor)));
    if (const auto number = visual->Child(1)->GetComponentInChildren<engine::Text>())
        number->SetText(std::to_string(book.TargetNum));
    // The picture takes up 3 by 3 cells at 0.61. A book of 3 columns and 2 rows is scaled by 0.61
    // and about 0.41, which replaces the scale from MakeVisual, and moved by (1, 0.5) to the
    // middle of its cells.
    visual->SetLocalScale({Vector2(book.ColSpan, book.RowSpan) * 0.61f / 3.0f, 1});
    visual->SetLocalPosition({Vector2(book.ColSpan - 1, book.RowSpan - 1) / 2.0f, 0});
}

} // namespace

void AssetUtility::AddItemTemplates(const CellModel& cell, std::set<std::string>& templates) {
    const auto add = [&](std::string_view path) { templates.insert(fmt::format("{}{}", kRoot, path)); };
    if (cell.HasAddition())
        add(cell.Addition()->ResPath());
    // This has to split the kinds as CreateElement does: the self-viewing ones name their template
    // through the model, the rest go through LookOf.
    if (const Shared<ElementModel>& piece = cell.Element)
        add(kSelfViewing.contains(piece->Type) ? piece->GetResPath() : LookOf(*piece).path);
    if (cell.HasObstacle())
        add(LookOf(cell.Obstacle->Type).path);
}

Ref<Element> AssetUtility::CreateElement(const Shared<ElementModel>& model, bool mask) {
    if (kSelfViewing.contains(model->Type)) {
        const Ref<SceneObject> visual = MakeVisualOf(*model, {model->GetResPath(), kSelfViewing.at(model->Type)});
        // With no holder, the visual itself goes to the cell. A table is shifted by -0.15 along
        // both axes, since the number is taken from the whole vector.
        visual->SetLocalPosition({PlaceOf(*model) - (model->IsTable() ? 0.15f : 0), 0});
        return Dress(visual->GetComponent<Element>(), model, mask, visual);
    }

    const Ref<SceneObject> visual = MakeVisualOf(*model, LookOf(*model));
    // The picture moves inside the holder, which stays at the model's own cell; Wrap keeps this
    // local offset.
    if (model->Type == Treasure)
        visual->SetLocalPosition({1, 1, 0});
    const Ref<SceneObject> holder = Wrap(model->Name(), visual, PlaceOf(*model));
    const Ref<Element> view =
        model->Type == Fairy ? holder->AddComponent<ElementFairy>() : holder->AddComponent<Element>();
    Dress(view, model, mask, visual);

    if (model->IsBook())
        SetUpBook(visual, *model);
    // Its foam shows it.
    if (model->IsCottonCandy() && !LevelEditorManager::IsInLevelEditorMode)
        holder->SetActive(false);
    // The two bombs left out have templates of their own in LookOf, so the order of children that
    // ShowFuse relies on is not assumed for them.
    if (model->IsBomb() && !model->IsVertAndBomb() && !model->IsBomb(BombType::BigBomb2x2))
        ShowFuse(visual, model->IsBigBomb());
    return view;
}

Ref<Obstacle> AssetUtility::CreateObstacle(const Shared<ObstacleModel>& model, bool mask) {
    const Ref<SceneObject> visual = MakeVisualOf(*model, LookOf(model->Type));
    return Dress(Wrap(model->Name(), visual, PlaceOf(*model))->AddComponent<Obstacle>(), model, mask, visual);
}

Ref<Addition> AssetUtility::CreateAddition(const Shared<AdditionModel>& model, bool mask) {
    const Ref<SceneObject> visual = MakeVisualOf(*model, {model->ResPath(), 1});
    const Ref<SceneObject> holder = Wrap(model->Name(), visual, PlaceOf(*model));
    // The component depends on the type of the layer, so a factory makes it in place of
    // AddComponent.
    return Dress(Addition::Factory::Create(holder, model->Type), model, mask, visual);
}

Ref<OutBubbleNozzle> AssetUtility::CreateOutBubbleNozzle(const Shared<OutBubbleNozzleModel>& model, bool mask) {
    const Ref<SceneObject> visual = MakeVisual("Level/OutElements/SpineOutBubbleNozzle", "SpineOutBubbleNozzle", 0.61f);
    return Dress(Wrap(model->Name(), visual, PlaceOf(*model))->AddComponent<OutBubbleNozzle>(), model, mask, visual);
}

Ref<CurtainView> AssetUtility::CreateCurtain(const Shared<CurtainModel>& model) {
    const Ref<SceneObject> object = MakeVisual("Level/Elements/SpineCurtain", "Curtain");
    object->SetLocalPosition({PlaceOf(*model), 0});
    // The template brings its own CurtainView, so there is no holder and the object itself stands
    // at the cell.
    const Ref<CurtainView> view = object->GetComponent<CurtainView>();
    view->SetModel(model);
    return view;
}

Ref<SceneObject> AssetUtility::CreateBubble(bool mask) {
    // Has the look of a Bubble obstacle but no model or view, so the skin and animation are set
    // here directly, and the bubble is left at the origin.
    const Look look = LookOf(ObstacleType::Bubble);
    const Ref<SceneObject> bubble = MakeVisual(look.path, "SpineBubble", look.scale);
    CustomExtension::InitSpineAnim(bubble, "Bubble", "still", false);
    GridMask::SetMasked(bubble, mask);
    return bubble;
}

} // namespace match3
