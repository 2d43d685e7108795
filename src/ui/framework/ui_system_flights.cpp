// Rewards that fly to their counter as a stream of icons.

#include "data/definitions/match_object_definition.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/board/camera_manager.h"
#include "garden/objects/drawn_object.h"
#include "platform/assets/asset_fetch_system.h"
#include "settings/device/vibrate_system.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"

using engine::Camera, engine::Ease, engine::Tween, engine::Tweens;

namespace {

// Caps each reward by itself, so two rewards of 20 pieces make 16 icons, not 8.
constexpr int kMostIconsOfAReward = 8;
constexpr float kIconSize = 100;
constexpr float kScatterRadius = 100;
constexpr float kScatterSeconds = 0.6f;
// The bend lies 70% of the way across but only 30% of the way up: a flight from (0, 0) to (100,
// 200) bends at (70, 60).
constexpr Vector2 kBow{0.7f, 0.3f};
constexpr float kShakeSeconds = 0.07f;
constexpr float kShakeStrength = 0.15f;
constexpr float kShakeVibrations = 5;
constexpr float kSettleSeconds = 0.3f;

// How an object stood before the first of the flights that are using it. The last of them puts it back.
struct Borrowed {
    int flights = 0;
    Vector3 scale{1};
    Ref<SceneObject> parent;
    int siblingIndex = 0;
};
using BorrowedObjects = std::map<Ref<SceneObject>, Borrowed>;

// There are two maps because one object may be shaken and lifted at once, and each use ends by its
// own count. Shaken objects get their scale back, lifted ones their parent and index. The maps are
// never destroyed, so no destructor runs over their references at exit.
BorrowedObjects& shakenTargets = *new BorrowedObjects;
BorrowedObjects& liftedObjects = *new BorrowedObjects;

// True for the first flight to take the object.
bool Borrow(BorrowedObjects& objects, const Ref<SceneObject>& object) {
    // try_emplace drops this snapshot when an entry exists, so a second flight that finds the
    // object in mid-shake at 1.1 cannot replace the recorded 1.
    const Borrowed before{0, object->LocalScale(), object->Parent(), object->SiblingIndex()};
    return ++objects.try_emplace(object, before).first->second.flights == 1;
}

// How to put the object back, for the last flight to let go of it while it lives.
std::optional<Borrowed> GiveBack(BorrowedObjects& objects, const Ref<SceneObject>& object) {
    const auto entry = objects.find(object);
    if (entry == objects.end() || --entry->second.flights > 0)
        return {};
    // The record leaves the map before the object is tested, so a destroyed object leaves no entry
    // behind.
    const Borrowed before = objects.extract(entry).mapped();
    return object ? std::optional(before) : std::nullopt;
}

void Lower(const Ref<SceneObject>& object, const Borrowed& before) {
    if (!before.parent)
        return Destroy(object); // it would have gone with its panel
    // The parent comes first, because the index counts among that parent's children.
    object->SetParent(before.parent);
    object->SetSiblingIndex(before.siblingIndex);
}

// The more icons there are, the closer they follow one another.
float LaunchInterval(int icons) {
    // Five icons or fewer leave 0.12 s apart, ten 0.075 s, and fifteen or more 0.03 s.
    return 0.12f - 0.009f * static_cast<float>(std::clamp(icons, 5, 15) - 5);
}

Vector2 RandomInUnitCircle() {
    // The root spreads the points evenly over the area: the quarter of the draws below 0.25 lands
    // within radius 0.5, which encloses a quarter of the circle.
    const float radius = std::sqrt(engine::Random::Value());
    return engine::Rotated({radius, 0}, engine::Random::Range(0.0f, 360.0f));
}

Task<Ref<SceneObject>> CreateIcon(std::string reward, Ref<SceneObject> layer, Vector2 start) {
    const Ref<SceneObject> icon = SceneObject::Create("Effect", layer);
    engine::RectTransform::Of(icon)->SetSize(Vector2(kIconSize));
    icon->SetLocalPosition({start, 0});
    icon->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;

    const std::string asset = UIGlobal::GetGiftRewardShowPrefabName(reward);
    if (MatchObjectDefinition::ContainsKey(asset))
        co_await DrawnObject::CreateIcon_ForUIAsync(asset, icon->AddComponent<Component_Overlay_DrawnObjectIcon>(),
                                                    false);
    else
        co_await AssetFetchSystem::Instance().InstantiateAsync(asset, icon);
    // Hidden until Launch shows it, as the first icons would otherwise lie at the start while the
    // rest load.
    icon->SetActive(false);
    co_return icon;
}

// The icon waits `offset` seconds for its turn, after scattering if it does.
Tween Launch(const Ref<SceneObject>& icon, Vector2 start, Vector2 target, float offset, bool preFly,
             const UIAction& onArrival) {
    const Vector2 from = preFly ? start + RandomInUnitCircle() * kScatterRadius : start;
    const Vector2 bend = from + kBow * (target - from);
    // All icons scatter at once and then leave in turn: with an offset of 0.24 s, one departs at
    // 0.84 s.
    const float departure = preFly ? offset + kScatterSeconds : offset;
    // A distance of 1000 takes 0.32 s; the added 0.02 s keeps the duration above zero when start
    // and target coincide.
    const float seconds = engine::Distance(from, target) * 0.0003f + 0.02f;
    const auto follow = [=](float t) { icon->SetLocalPosition({UIGlobal::Bezier(from, bend, target, t), 0}); };

    icon->SetActive(true);
    const Tween flight = Tweens::Sequence(icon);
    if (preFly)
        flight.Append(Tweens::LocalMove(icon, {from, 0}, kScatterSeconds)).SetEase(Ease::OutQuad);
    return flight.Insert(departure, Tweens::Value(icon, 0, 1, seconds, follow).SetEase(Ease::InQuart))
        .InsertCallback(departure + seconds, onArrival);
}

Task<> PlayFlyTweenAsyncT(UISystem::FlyList flyIcons, Vector3 startWorldPos, Vector3 targetWorldPos,
                          UIAction oneFinishCB, bool preFly) {
    const Ref<SceneObject> layer = UISystem::Instance().ugui_mostTopTran();
    // Both ends are converted once, so a target that moves later is not followed.
    const Vector2 start = layer->InverseTransformPoint(startWorldPos);
    const Vector2 target = layer->InverseTransformPoint(targetWorldPos);

    std::vector<Ref<SceneObject>> icons;
    for (const auto& [reward, count] : flyIcons) {
        for (int i = 0; i < std::min(count, kMostIconsOfAReward); ++i)
            icons.push_back(co_await CreateIcon(reward, layer, start));
    }
    std::erase(icons, nullptr);
    // Their pictures are read before the first sets off, for a frame or a few, so that the frame that launches them
    // need not read them itself.
    pictures_ahead::Rows pictures;
    for (const Ref<SceneObject>& icon : icons)
        pictures.Under(*icon);
    pictures.Read();
    co_await WaitFrame();
    if (!icons.empty() && icons.front())
        co_await pictures_ahead::WaitUntilRead(icons.front(), std::move(pictures));

    const float interval = LaunchInterval(engine::CountOf(icons));
    // Shared by all the flights of this call, so only the first arrival gives the haptic tick.
    const auto anyArrived = MakeShared<bool>(false);
    // Swept again because frames may have passed since the last sweep, and Launch uses each icon
    // unchecked.
    std::erase(icons, nullptr);
    for (float offset = 0; const Ref<SceneObject>& icon : icons) {
        Launch(icon, start, target, offset, preFly, oneFinishCB).OnComplete([icon, anyArrived] {
            if (!std::exchange(*anyArrived, true))
                VibrateSystem::Haptic(HapticType::Selection);
            icon->SetActive(false);
            Destroy(icon);
        });
        offset += interval;
    }
    // Each arrival destroys its icon, so the list runs empty once the last is in, or once the
    // icons are destroyed some other way.
    for (; !icons.empty(); std::erase(icons, nullptr))
        co_await WaitFrame();
    co_await WaitFrame();
}

// What one flight does at each arrival. The next arrival completes a shake that is still going, so each counts once.
UIAction ShakeAtArrival(const Ref<SceneObject>& target, UIAction oneFinishCB) {
    // The callback is copied into every flight; the shared Tween lets each copy find the shake
    // that another one began.
    return [target, oneFinishCB = std::move(oneFinishCB), shake = MakeShared<Tween>()] {
        shake->Kill(true);
        *shake = Tweens::Shake(target, engine::Placement::Scale, {kShakeStrength, kShakeStrength, 0}, kShakeSeconds,
                               kShakeVibrations / kShakeSeconds);
        shake->OnComplete([oneFinishCB] {
            VibrateSystem::PlaySoft();
            try {
                RunIfSet(oneFinishCB);
            } catch (const std::exception& error) {
                Log::Warning("a counter failed to take an arrival: {}", error.what());
            }
        });
    };
}

} // namespace

Task<> UISystem::PlayFlyTweenAsync(FlyList flyIcons, Vector3 startWorldPos, Ref<SceneObject> targetUI,
                                   UIAction oneFinishCB, UIAction finishCB, bool preFly,
                                   Ref<SceneObject> changeTargetTran) {
    if (flyIcons.empty() || !targetUI)
        co_return RunIfSet(finishCB);
    Borrow(shakenTargets, targetUI);
    if (changeTargetTran && Borrow(liftedObjects, changeTargetTran))
        changeTargetTran->SetParent(ugui_mostTopTran());

    try {
        co_await PlayFlyTweenAsyncT(flyIcons, startWorldPos, targetUI->Position(),
                                    ShakeAtArrival(targetUI, oneFinishCB), preFly);
        // These 0.3 s outlast the 0.07 s of the last shake, so its callback has run before the
        // scale is restored and finishCB is called.
        co_await WaitSeconds(kSettleSeconds, engine::CancellationToken::WhileAlive(targetUI));
    } catch (const std::exception& error) {
        // Callers credit the reward at the end, so the end must come.
        Log::Info("a flight ended early: {}", error.what());
    }

    // Reached after success and after a caught failure alike.
    if (const auto before = GiveBack(liftedObjects, changeTargetTran))
        Lower(changeTargetTran, *before);
    if (const auto before = GiveBack(shakenTargets, targetUI))
        targetUI->SetLocalScale(before->scale);
    RunIfSet(finishCB);
}

Vector3 UISystem::MainCameraToUICamera(Vector3 worldPos) {
    // Goes through the screen, so the result covers the same pixel under the UI camera as worldPos
    // does under the main one.
    return UICamera()->ScreenToWorldPoint(Camera::Main()->WorldToScreenPoint(worldPos));
}

Vector3 UISystem::GetWorldPositionOfGUI(const Ref<SceneObject>& GuiObject) {
    // Without a board camera there is nothing to map onto, and the object's own position is
    // returned.
    const Ref<Camera> board = CameraManager::Instance() ? CameraManager::Camera() : nullptr;
    if (!board)
        return GuiObject->Position();
    return board->ScreenToWorldPoint(Instance().UICamera()->WorldToScreenPoint(GuiObject->Position()));
}
