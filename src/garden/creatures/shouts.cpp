/*
 * Loads the creatures' lines from a data table into `ShoutSets`, grouped by category, and floats
 * one picked at random above an object. LoadShouts has to run first: until then GetShout finds no
 * category and the shout is dropped without a word.
 */
#include "garden/creatures/shouts.h"

#include "core/globals/globals.h"
#include "data/definitions/prefab_db.h"
#include "data/definitions/table_row.h"
#include "garden/objects/drawn_object.h"
#include "settings/text/script_localization.h"
#include "ui/hud/floating_text.h"

void Shouts::LoadShouts() {
    for (const TableRow& row : TableRow::TakeAll(k_DataResourceFileName))
        AddShout(row);
}

void Shouts::AddShout(const TableRow& row) {
    // A category's list is made at its first row, so a stored list is never empty when GetShout
    // picks from it.
    ShoutSets.GetOrAdd(row.StrictEnum<ShoutCategoryID>("Category")).push_back(row["Loc Key"].String());
}

std::string Shouts::GetShout(ShoutCategoryID category) {
    const auto* terms = ShoutSets.Find(category);
    return terms ? ScriptLocalization::Get(Globals::RandomElement(*terms)) : "";
}

void Shouts::Shout(ShoutCategoryID category, const std::string& prefabID, const Ref<DrawnObject>& aboveObject) {
    if (std::string text = GetShout(category); !text.empty())
        Shout(std::move(text), prefabID, aboveObject);
}

Task<> Shouts::Shout(std::string shoutText, std::string prefabID, Ref<DrawnObject> aboveObject) {
    const Ref<SceneObject> style = co_await PrefabDB::GetPrefabAsync(prefabID);
    // The object may have gone while the style was loading, so it is tested only after the wait.
    if (!style || !aboveObject)
        co_return;
    const Vector3 top = aboveObject->DrawnObjectPosition() + Vector3(0, aboveObject->Height(), 0);
    FloatingText::CreateOverheadSpeech(shoutText, style, top, aboveObject->LocalPositionAnimTarget());
}
