/*
 * Turns pushed events into changes to the running game. The event bus hands each event to
 * HandlePlayerEvent, and SnapData picks the work by the event's name. Currency and billing orders
 * are carried out within that call, while objects go to the DropItems coroutine, which places or
 * saves them unit by unit.
 */
#include "services/cloud/snap_message.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "economy/billing/billing.h"
#include "economy/currencies.h"
#include "game/consts.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/extras/save_load.h"
#include "garden/objects/drawn_object.h"
#include "platform/common/data_extensions.h"
#include "ui/framework/material_cache_manager.h"
#include "ui/hud/floating_text.h"

using engine::Json;

namespace {

using Target = BundleItem::RewardTargetType;

constexpr float kParticleDepthPush = 0.5f;

// A delta of 5 raises the balance and plays the flying effect, -5 changes the balance without it,
// and 0 does neither.
void ChangeCurrency(CurrencyID currency, int delta) {
    if (delta != 0)
        Currencies::UpdateCurrencyAmount_CanBiggerThanCapacity(currency, delta, "Snap_Message");
    if (delta > 0)
        EffectManager::CreateMainFaceFlyingEffect(currency);
}

// `list` is a text that holds an array of {"item", "num", "target"}.
std::vector<BundleItem> ReadItems(const Json& list) {
    // The array arrives as text inside the JSON, so it needs a parse of its own; text that fails
    // it is replaced by an empty Json.
    const Json entries = Json::TryParse(list.AsString()).value_or(Json());
    std::vector<BundleItem> items;
    for (const Json& entry : entries.Items()) {
        const BundleItem item{entry.GetString("item"), BundleItemType::IN_GAME_ITEM,
                              DataExtensions::GetInt(entry, "num"),
                              entry.GetString("target") == "event" ? Target::Level : Target::Garden};
        // Looked up only to prove that the id exists. An unknown id or a count below 1 drops that
        // entry and keeps the others.
        Shared<MatchObjectDefinition> definition;
        if (item.Amount >= 1 && MatchObjectDefinition::TryGetValue(item.BundleItemID, definition))
            items.push_back(item);
    }
    return items;
}

bool IsPlayerAt(Target target) {
    if (target == Target::Level)
        return Game::InAnEventArea();
    // With no game or level loaded the answer is false, which makes DropItems save the object.
    const Ref<Game> game = Game::Instance();
    return game && game->CurrentLevel && game->CurrentLevel->IsHomeLevel();
}

Task<> CreateOne(std::string name, Vector3 searchCenter) {
    const Ref<SceneObject> impact = co_await PrefabDB::GetPrefabAsync(Consts::ParticleRoot_ShopBuyImpact);
    const Ref<DrawnObject> object =
        co_await DrawnObject::CreateInFreeCell(name, impact, true, true, true, searchCenter, kParticleDepthPush, false);
    if (object) {
        co_await FloatingText::CreateInfoText("+" + object->Definition->Name() + "!", InfoTextColorID::Green, object,
                                              false, false, false, false, TextAppearLocationID::Right);
    }
}

} // namespace

void Snap_Message::SnapShotFirestore() {
    if (!std::exchange(isRegister, true))
        EventBus<GrpcEvent>::Register(MakeShared<EventBinding<GrpcEvent>>(HandlePlayerEvent));
}

void Snap_Message::SnapData(Text action, const Json& Data) try {
    // The value sits under the action's own name: "add_gem" with {"add_gem": 50} adds 50.
    const Json& value = Data[action];
    if (action == "add_gem")
        ChangeCurrency(CurrencyID::Premium, value.AsInt());
    else if (action == "add_gold")
        ChangeCurrency(CurrencyID::Emblems, value.AsInt());
    else if (action == "billing" && value.TryInt())
        Billing::Instance().OnPaymentEventSuccess(value.AsInt());
    else if (action == "add_items")
        DropItems(ReadItems(value));
    // "custom_call" names an object hook but no object, and every hook needs one.
} catch (const std::exception& error) {
    // The other listeners of the push still hear of it.
    Log::Warning("The server's order {} was not carried out: {}", action, error.what());
}

// Takes the list by value because SnapData does not wait for the task, and its own temporary is
// gone once the coroutine first suspends.
Task<> Snap_Message::DropItems(std::vector<BundleItem> BundleItems) {
    const Vector3 searchCenter = Globals::GetScreenCenterInWorldSpace();
    for (const BundleItem& item : BundleItems) {
        // The player may leave while the objects appear one by one; the rest is then saved.
        for (int unit = 0; unit < item.Amount; ++unit) {
            // Asked again for each unit: if the player leaves while the first of 3 appears, units
            // 1 and 2 are saved.
            if (IsPlayerAt(item.RewardTarget))
                co_await CreateOne(item.BundleItemID, searchCenter);
            else if (item.RewardTarget == Target::Level)
                SaveLoad::AddItemToSavedRewards_InEvent(item.BundleItemID);
            else
                SaveLoad::AddItemToSavedBringHomeRewards(item.BundleItemID);
        }
    }
}

std::string Snap_Message::LocalDataToJson() {
    // Building the text also marks the message as not synced.
    is_SyncData = false;
    return Json::Object({{"snap", false}, {"time", engine::DateTime::UtcNow().ToString("u")}}).Dump();
}
