/*
 * Builds the scene objects for the grid's collections and keeps their views in m_collections under
 * keys made from row and column. A move re-keys the view; if another view still holds the target
 * key, the newcomer waits under that key plus kParked. RefreshMovedCollections later gives the
 * parked views their plain keys, so it has to follow once the views that held those keys have
 * moved on. Until then, lookup and mouse removal try the parked key first.
 */
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

// Marks a view that has been moved to a cell whose own has not left yet.
constexpr std::string_view kParked = "_temp";

// Row comes first: row 3, column 5 gives "3_5".
std::string KeyOf(GridPosition pos) {
    return fmt::format("{}_{}", pos.row, pos.col);
}

void NameByKey(const Collection& view, const std::string& key) {
    view.Object()->SetName(view.Model->GetResource() + "." + key);
}

struct CollectionLook {
    std::string name;
    Vector2 scale;
};

// A unicorn is not stretched, but has a picture for each shape.
CollectionLook UnicornLookOf(const CollectionModel& toy) {
    // Example: a 2 by 4 unicorn has shorter = 2 and ratio = 2, so it takes the "1x2" picture at
    // scale 2 * 0.5 = 1.
    const auto shorter = static_cast<float>(std::min(toy.RowSpan, toy.ColSpan));
    const float ratio = static_cast<float>(std::max(toy.RowSpan, toy.ColSpan)) / shorter;
    const struct {
        float ratio;
        const char* suffix;
        float scale;
    } shapes[] = {
        {1, "1x1", shorter * 0.2f}, {2, "1x2", shorter * 0.5f}, {1.5f, "2x3", shorter * 0.25f}, {4 / 3.0f, "3x4", 1}};
    for (const auto& shape : shapes) {
        // Ratios such as 4/3 are not exact in floating point, hence a tolerance instead of
        // equality.
        if (std::abs(ratio - shape.ratio) < 0.01f) {
            return {toy.GetResource() + shape.suffix, Vector2(shape.scale)};
        }
    }
    // Any other proportion, such as 2 by 5, falls back to the plain resource at its natural size.
    return {toy.GetResource(), Vector2(1)};
}

CollectionLook LookOf(const CollectionModel& model) {
    const bool liesOnItsSide = SameDirection(model.Dir, kStepLeft) || SameDirection(model.Dir, kStepRight);
    // The object is turned by 90 or 270 degrees when it lies on its side, so its own width and
    // height are the spans swapped. Two rows by four columns facing left give a block of (2, 4),
    // which the default case scales to (2, 2).
    const Vector2 block = liesOnItsSide ? Vector2(model.RowSpan, model.ColSpan) : Vector2(model.ColSpan, model.RowSpan);
    switch (model.Type) {
    case CollectionType::ToyUnicorn: return UnicornLookOf(model);
    case CollectionType::ToyDuck: return {model.GetResource(), block / 3.0f};
    case CollectionType::Mice: return {model.GetResource(), Vector2(0.8f)};
    case CollectionType::Antique: return {model.GetResource(), Vector2(0.87f)};
    default: return {model.GetResource(), block / Vector2(1, 2)};
    }
}

} // namespace

void Grid::InitCollections() {
    for (const Shared<CollectionModel>& model : Model->collections) {
        if (!model->GetResource().empty()) {
            CreateCollection(model);
        }
    }
}

// Mice and antiques are drawn by their boxes, and show themselves only when they are collected.
void Grid::CreateCollection(const Shared<CollectionModel>& model) {
    const bool isMouse = model->Type == CollectionType::Mice;
    const bool isAntique = model->Type == CollectionType::Antique;
    const CollectionLook look = LookOf(*model);
    const std::string key = KeyOf(model->Pos());
    const Vector2 way = model->Dir;
    const float angle = SameDirection(way, kStepLeft)    ? 90
                        : SameDirection(way, kStepRight) ? 270
                        : SameDirection(way, kStepDown)  ? 180
                                                         : 0;

    const Ref<SceneObject> object =
        AssetUtility::CreateCollection((isAntique ? "Elements/" : "Collections/") + look.name);
    object->SetName(look.name + "." + key);
    object->SetParent(GetHolder(GridHolderType::Conveyors), false);
    object->SetLocalScale({look.scale, 1});
    // Row and column name the block's lowest cell, while the object is placed by its centre:
    // column 4, row 1 with 2 columns and 3 rows gives (4.5, 2).
    object->SetLocalPosition(
        {Vector2(model->Col, model->Row) + Vector2(model->ColSpan - 1, model->RowSpan - 1) / 2.0f, isMouse ? 0.2f : 0});
    object->SetLocalEulerAngles({0, 0, angle});
    object->SetActive(!isMouse && !isAntique);

    const Ref<Collection> view = object->GetOrAddComponent<Collection>();
    view->Model = model;
    m_collections.Set(key, view);
}

// While a belt moves several, another's view may be parked at the model's place.
Ref<Collection> Grid::GetCollection(const Shared<CollectionModel>& model) const {
    if (!model) {
        return nullptr;
    }
    const std::string key = KeyOf(model->Pos());
    const Ref<Collection> parked = m_collections.Get(key + std::string(kParked));
    return parked && parked->Model == model ? parked : m_collections.Get(key);
}

// Expects a key as built by KeyOf, not the scene object's name, which has the resource in front.
void Grid::RemoveCollection(const std::string& name) {
    m_collections.Remove(name);
}

void Grid::TryRemoveMouseCollection(const Shared<CollectionModel>& model) {
    const std::string key = KeyOf(model->Pos());
    // Only one view goes: the plain key is tried just when no parked view was there to remove.
    if (!m_collections.Remove(key + std::string(kParked))) {
        m_collections.Remove(key);
    }
}

// The model moves whether or not it is shown.
void Grid::MoveCollection(const Shared<CollectionModel>& model, GridPosition origin, GridPosition target) {
    // From here on model->Pos() is the target, so the view has to be found by origin. Only the
    // plain key is looked up, so a view parked by an earlier move must be refreshed before it can
    // move again.
    model->MoveTo(target);
    const Ref<Collection> view = m_collections.Get(KeyOf(origin));
    if (!view) {
        return;
    }
    // Freed before the target is tested, or a move onto the same cell would find its own key taken
    // and park itself.
    m_collections.Remove(KeyOf(origin));
    // Example: with views at 0_0 and 0_1 both moving one column on, the first is parked as
    // "0_1_temp", then the second leaves "0_1" for "0_2".
    const std::string key = KeyOf(target) + std::string(m_collections.Contains(KeyOf(target)) ? kParked : "");
    m_collections.Set(key, view);
    NameByKey(*view, key);
}

void Grid::RefreshMovedCollections() {
    for (const auto& [key, view] : engine::OrderedMap(m_collections)) {
        if (key.ends_with(kParked)) {
            const std::string plain = key.substr(0, key.size() - kParked.size());
            m_collections.Remove(key);
            m_collections.Set(plain, view);
            NameByKey(*view, plain);
        }
    }
}

} // namespace match3
