#include "garden/extras/elf_store_house_manager.h"

#include "core/containers/registry.h"
#include "core/globals/globals.h"
#include "data/definitions/category_id.h"
#include "data/definitions/match_object_definition.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/values/json.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/extras/save_load.h"
#include "garden/objects/drawn_object.h"
#include "progress/tutorial/dialogue_system.h"
#include "services/analytics/econ_types.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"

const StoredInt ElfStoreHouseManager::SaveID_UnlockCellNum{"ElfStoreHouse_UnlockCellNum", BackedUp{126}};
const StoredText ElfStoreHouseManager::SaveID_Eggs{"ElfStoreHouse_Eggs", BackedUp{128}};
const StoredFlag ElfStoreHouseManager::SaveID_HaveTiped{"ElfStoreHouse_HaveTiped", BackedUp{127}};
const StoredFlag ElfStoreHouseManager::SaveKey_TipElfHouse{"Save_Tip_ElfHouse", BackedUp{1}};

using engine::Json;

namespace {

constexpr auto kStorehouse = "Elf_house";
// In gems, from the first slot that is not free.
constexpr std::array UnlockGems{10,  20,  30,  40,  50,  60,  80,  100, 120, 140, 180, 230, 250, 280,
                                330, 390, 420, 450, 510, 570, 640, 670, 710, 780, 860, 900, 950, 1000};
static_assert(UnlockGems.size() == ElfStoreHouseManager::MaxCellNum - ElfStoreHouseManager::kFreeSlots);

// Those that the features grant.
int PassSlots() {
    int slots = 0;
    for (const StoreHouseSlotsRow& row : Registry<StoreHouseSlotsRow>::All())
        slots += row.slots();
    return slots;
}

bool HasRoomNearScreenCenter(const Shared<MatchObjectDefinition>& kind) {
    const Ref<Board> board = Board::Instance();
    if (!board || !kind)
        return false;
    const Vector3 center = Globals::GetScreenCenterInWorldSpace();
    const auto around = board->GetMetaCell_CenteredOn(center.x, center.y, kind->WidthInTiles, kind->HeightInTiles);
    return around && board->GetEmptyMetaCellNear(around, true, -1, kind->WidthInTiles, kind->HeightInTiles,
                                                 CellProximitySearchTypeID::PreferCloser,
                                                 CellAdjacencySearchTypeID::AllowAll, false, true);
}

bool IsLooseEgg(const DrawnObject& obj) {
    return obj.HasCategory(CategoryID::Eggs) && !obj.m_autoTapTimer && !obj.Dead() && !obj.IsFogArea &&
           obj.IsInASelectableState();
}

void AttachEffect(const char* name, const Ref<DrawnObject>& obj) {
    const float depth = obj->GetProperZDepth() + DrawnObject::kParticleZPush;
    if (const Ref<SceneObject> effect = Globals::CreateFromPrefabAt(name, obj->X(), obj->Y(), depth))
        effect->SetParent(obj->Object());
}

void Tell(const char* term) {
    Toast::Instance().ShowTip(term, InfoTextColorID::Green, TextTypeID::LocKey);
}

void ShowNoRoomPopup() {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        Wording::Term("Dialogs/Settings_OpenTipsButton"), Wording::Term("Obj/ElfHouse/tip8"), UIBtnType::Green,
        Wording::Term("Dialogs/Redemption_Code/Claim"), UIAction(), UIAction(), UIShowLayer::Top));
}

void GlideCameraTo(Vector2 target) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    const bool wasLocked = std::exchange(camera->isLocked, true);
    camera->ClearFollowTarget();
    CameraManager::SetZoom(4.63f);
    const Vector2 start = CameraManager::Position2D();
    engine::Tweens::Value(camera, 0, 1, 0.8f, [=](float t) { camera->PlaceAt(glm::mix(start, target, t)); })
        .SetEase(engine::Ease::InOutCubic)
        .OnComplete([=] { camera->isLocked = wasLocked; });
}

} // namespace

void ElfStoreHouseManager::Info() {
    if (!std::exchange(isInfoed, true))
        engine::RunContained("loading the egg storehouse", [this] { LoadData(); });
}

void ElfStoreHouseManager::ReInfo() {
    Clear();
    isInfoed = isUpdated = false;
    Info();
}

void ElfStoreHouseManager::Clear() {
    unlockCellNum = kFreeSlots;
    eggs.Clear();
    HaveTiped = false;
}

void ElfStoreHouseManager::LoadData() {
    unlockCellNum = std::max(SaveID_UnlockCellNum.Get(), kFreeSlots);
    Json::TryParse(SaveID_Eggs.Get()).value_or(Json()).Into(eggs);
    HaveTiped = SaveID_HaveTiped.Get();
    HanleErrorCellKeyLock();
}

// Eggs in slots that a pass has taken back move down, or else wait to be brought home.
void ElfStoreHouseManager::HanleErrorCellKeyLock() {
    const int countBefore = eggs.Count();
    for (const int slot : eggs.Keys()) {
        if (slot <= GetNowUnlockCellNum())
            continue;
        if (const std::optional<int> free = FirstFreeSlot())
            eggs.Set(*free, eggs.At(slot));
        else
            SaveLoad::AddItemToSavedBringHomeRewards(eggs.At(slot));
        eggs.Remove(slot);
    }
    if (eggs.Count() != countBefore)
        SaveData();
}

void ElfStoreHouseManager::SaveData() const {
    SaveID_UnlockCellNum.Set(unlockCellNum);
    SaveID_Eggs.Set(Json(eggs).Dump());
    SaveID_HaveTiped.Set(HaveTiped);
}

bool ElfStoreHouseManager::IsSatisfyCondition() {
    return Game::InAHomeArea() && UIGlobal::GetHomeElvesPower() >= LimitElfPower;
}

int ElfStoreHouseManager::GetNowUnlockCellNum(bool isWithOutBattlePass) const {
    return unlockCellNum + (isWithOutBattlePass ? 0 : PassSlots());
}

int ElfStoreHouseManager::GetMaxNumWithBattlePass() {
    return MaxCellNum + PassSlots();
}

int ElfStoreHouseManager::GetNeedGems(int key) {
    const int slot = key - PassSlots();
    return slot > kFreeSlots && slot <= MaxCellNum ? UnlockGems.at(slot - kFreeSlots - 1) : 0;
}

void ElfStoreHouseManager::UnlockArea(int /*gems*/) {
    if (unlockCellNum >= MaxCellNum)
        return;
    ++unlockCellNum;
    SaveData();
    OnUpdateUnlockCellNumEvent.Raise(unlockCellNum);
}

std::optional<int> ElfStoreHouseManager::FirstFreeSlot() const {
    for (int slot = 1, last = GetNowUnlockCellNum(); slot <= last; ++slot) {
        if (!eggs.Contains(slot))
            return slot;
    }
    return std::nullopt;
}

bool ElfStoreHouseManager::SetEgg(const std::string& name) {
    const std::optional<int> slot = FirstFreeSlot();
    if (name.empty() || IsFull() || !slot)
        return false;
    eggs.Set(*slot, name);
    SaveData();
    return true;
}

void ElfStoreHouseManager::AutoSetEgg(const Action& action) {
    if (!IsOpen())
        return;
    if (IsFull())
        return Tell("Obj/ElfHouse/tip6");

    bool storedAny = false;
    for (const Ref<DrawnObject>& obj : DrawnObject::GetAllDrawnObjects()) {
        if (!obj || !obj->Definition || !IsLooseEgg(*obj) || !SetEgg(obj->Definition->PrefabName))
            continue;
        obj->DestroyDrawnObject_Immediate();
        storedAny = true;
    }
    if (storedAny)
        RunIfSet(action);
    else
        Tell("Obj/ElfHouse/tip5");
}

void ElfStoreHouseManager::BackEgg(int pos, const Action& action) {
    if (!eggs.Contains(pos))
        return;
    if (!HasRoomNearScreenCenter(MatchObjectDefinition::GetDefinition(eggs.At(pos))))
        return ShowNoRoomPopup();

    const Vector2 door = eggHouseTran ? eggHouseTran->Position() : Globals::GetScreenCenterInWorldSpace();
    const Ref<DrawnObject> egg = DrawnObject::CreateAtPointAndSwoopToFreeCell(eggs.At(pos), door);
    if (!egg)
        return;
    AttachEffect("ParticleRoot_ShopBuyImpact", egg);
    eggs.Remove(pos);
    SaveData();
    RunIfSet(action);
}

void ElfStoreHouseManager::SwitchEggPos(int pos1, int pos2) {
    if (!eggs.Contains(pos1))
        std::swap(pos1, pos2);
    if (!eggs.Contains(pos1))
        return;
    if (eggs.Contains(pos2)) {
        std::swap(eggs.At(pos1), eggs.At(pos2));
    } else {
        eggs.Set(pos2, eggs.At(pos1));
        eggs.Remove(pos1);
    }
    SaveData();
}

void ElfStoreHouseManager::TryReturnEgg() {
    if (!IsOpen() || eggs.Count() <= GetNowUnlockCellNum())
        return;
    std::vector<GiftReward> rewards;
    while (eggs.Count() > GetNowUnlockCellNum()) {
        const int slot = eggs.Keys().back();
        rewards.push_back({eggs.At(slot), 1});
        eggs.Remove(slot);
    }
    UIGlobal::GiveReward_WithTip("", rewards, EnumEconEarnType::REWARDED);
    SaveData();
}

void ElfStoreHouseManager::AddBackingEggs(int pos) {
    if (!engine::Contains(backingEggList, pos))
        backingEggList.push_back(pos);
}

void ElfStoreHouseManager::MoveToScene() {
    for (const Ref<DrawnObject>& obj : std::exchange(needFlyObjs, {})) {
        if (!obj)
            continue;
        obj->Object()->SetLocalScale(Vector3(1));
        for (const auto& particles : obj->GetComponentsInChildren<engine::ParticleSystem>(true))
            particles->Object()->SetActive(true);
        AttachEffect("ParticleSystem_048", obj);
    }
}

void ElfStoreHouseManager::TryOpenTip() {
    if (!HaveTiped && IsOpen() && !std::exchange(isUpdated, true))
        Introduce();
}

Task<> ElfStoreHouseManager::Introduce() {
    if (!FindStorehouse())
        pictures_ahead::ReadNamedBy(kStorehouse);
    co_await WaitSeconds(1);
    if (!Game::InAHomeArea() || FindStorehouse() ||
        !HasRoomNearScreenCenter(MatchObjectDefinition::GetDefinition(kStorehouse)))
        co_return;
    // The player left during the introduction, and is still owed the storehouse.
    if (SaveKey_TipElfHouse.Get())
        co_return co_await PlaceStorehouse();

    SaveKey_TipElfHouse.Set(true);
    UISystem::Instance().AddToWaitShowList(MakeShared<UIPanelData_Dialogue>(
        "UIPanel_Dialogue", "eggstore_enter", [] { Instance().PlaceStorehouse(); }, UIShowLayer::Popup));
}

Task<> ElfStoreHouseManager::PlaceStorehouse() {
    if (!Game::InAHomeArea() || FindStorehouse())
        co_return;
    // It shows in the frame that makes it, once its pictures are read.
    pictures_ahead::ReadNamedBy(kStorehouse);
    co_await pictures_ahead::WaitUntilReadNamedBy(kStorehouse);
    if (!Game::InAHomeArea() || FindStorehouse())
        co_return;
    const Ref<DrawnObject> house = co_await DrawnObject::CreateInFreeCell(kStorehouse);
    if (!house)
        co_return;
    HaveTiped = true;
    GlideCameraTo(house->Position2D());
    SaveData();
}

bool ElfStoreHouseManager::FindStorehouse() {
    const DrawnObjects* houses = DrawnObject::GetDefObject(kStorehouse);
    if (!houses || houses->empty() || !houses->front())
        return false;
    eggHouseTran = houses->front()->Object();
    return true;
}
