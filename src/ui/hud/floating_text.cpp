#include "ui/hud/floating_text.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/values/values.h"
#include "fx/tween/game_tween.h"
#include "garden/board/camera_manager.h"
#include "garden/objects/drawn_object.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/ui_action.h"
#include "ui/hud/app_resource_constant.h"
#include "ui/hud/floating_text_manager.h"
#include "ui/hud/keep_clear_of_hud.h"

#include <cmath>

REGISTER_COMPONENT(FloatingTextManager);

namespace {

using engine::Ease;
using Motion = FloatingText::Motion;

constexpr float kGrowSeconds = 0.5f;
constexpr Motion kSpeechMotion{0.25f, 0.1f, 2};
constexpr Motion kCheerMotion{1.5f, 0.2f, 22, 1.2f};
constexpr auto kEventCurrencyTemplate = "FloatingTextPro_EngagementEventCurrency";
// Room kept between a warning and the screen's edge, in pixels.
constexpr float kEdgeRoom = 8;

// From 1 for an amount of 1 to 1 + `increase` for the most, whose logarithm is given.
float GrowthFor(int amount, double log3Most, float increase) {
    return 1 + increase * static_cast<float>(FloatingText::Log3(std::max(amount, 1)) / log3Most);
}

float PointsGrowth(int points) {
    return GrowthFor(points, FloatingText::k_log3MaxPoints, FloatingText::k_maxScaleIncreasePointsText);
}

Motion PowerMotion(int power) {
    return {1, 0.1f, 0,
            GrowthFor(power, FloatingText::k_log3MaxDragonPower, FloatingText::k_maxScaleIncreaseDragonPower)};
}

void CreateGain(int amount, const Ref<SceneObject>& textTemplate, Vector3 position, Motion motion) {
    FloatingText::Create("+" + std::to_string(amount), TextTypeID::Text, textTemplate, position, motion);
}

Ref<Localization_TextObjectToggler> TogglerOrDestroy(const Ref<SceneObject>& obj) {
    const auto toggler = obj->GetComponentInChildren<Localization_TextObjectToggler>();
    if (!toggler)
        Destroy(obj);
    return toggler;
}

bool WriteText(const Ref<SceneObject>& obj, const std::string& textOrLocKey, TextTypeID textType) {
    if (textType == TextTypeID::LocKey) {
        const auto toggler = TogglerOrDestroy(obj);
        if (toggler)
            toggler->SetText_ByLocKey(textOrLocKey);
        return static_cast<bool>(toggler);
    }
    if (const auto label = obj->GetComponent<engine::Text>()) {
        label->SetText(textOrLocKey);
        return true;
    }
    return static_cast<bool>(FloatingText::InitTextToggler(obj, textOrLocKey));
}

// A label is fitted to its words when the frame's layout runs; measuring it before then needs that done at once.
void FitNow(const Ref<SceneObject>& shown) {
    if (const auto label = shown ? shown->GetComponent<engine::Text>() : nullptr)
        label->Arrange();
}

// The least move in the world that brings what spans `low` to `high` in it onto the screen's safe part and clear of
// the HUD's controls and the bubbles that words keep clear of; none where it is there already.
Vector3 ShiftInSight(const engine::Camera& camera, Vector3 low, Vector3 high) {
    const Vector2 a(camera.WorldToScreenPoint(low)), b(camera.WorldToScreenPoint(high));
    const Rect safe = engine::Screen::SafeArea();
    const Rect area = Rect::FromMinMax(safe.Min() + kEdgeRoom, safe.Max() - kEdgeRoom);
    const Vector2 shift =
        hud::ShiftIntoClear(Rect::FromMinMax(glm::min(a, b), glm::max(a, b)), area, hud::RectsWordsKeepClearOf());
    const Vector2 perUnit =
        Vector2(camera.WorldToScreenPoint(low + Vector3(1, 1, 0))) - Vector2(camera.WorldToScreenPoint(low));
    if (shift == Vector2(0) || perUnit.x == 0 || perUnit.y == 0)
        return Vector3(0);
    return Vector3(shift / perUnit, 0);
}

// Where a text centred at `centre` can be read whole over all its rise and sway: on the screen's safe part and clear of
// the HUD's controls. It stays put where it already is, and is otherwise moved the least way that is.
Vector3 InSight(const Ref<SceneObject>& shown, Vector3 centre, const Motion& motion) {
    const Ref<engine::Camera> camera = CameraManager::Camera();
    if (!camera || !shown)
        return centre;
    FitNow(shown);
    const auto rect = shown->GetComponent<engine::RectTransform>();
    const Vector3 half = rect ? Vector3(rect->WorldRect().Size() / 2.0f, 0) : Globals::GetTotalBounds(shown).Extents();
    const Vector3 reach(half.x + motion.randomXMovement, half.y, 0);
    return centre + ShiftInSight(*camera, centre - reach, centre + reach + Vector3(0, motion.riseYDistance, 0));
}

// The warnings that show, each with half its size once grown, in the world; their words stand about their positions.
struct ShownWarning {
    Ref<SceneObject> shown;
    Vector2 half;
};

std::vector<ShownWarning>& ShownWarnings() {
    static std::vector<ShownWarning> warnings;
    return warnings;
}

// Two elves side by side with no room for their harvests each say so over themselves, closer together than the words
// are wide: a warning that comes after others stands above any whose words its own would cover, with room for the
// rise of those below.
Vector3 AboveOtherWarnings(Vector3 centre, Vector2 half, const Motion& motion) {
    constexpr float kGap = 0.04f;
    constexpr int kMostLifts = 8;
    std::vector<ShownWarning>& shown = ShownWarnings();
    std::erase_if(shown, [](const ShownWarning& other) { return !other.shown || !other.shown->IsActiveInHierarchy(); });
    const auto rectAt = [](Vector3 at, Vector2 halfSize) {
        return Rect::FromMinMax(Vector2(at) - halfSize, Vector2(at) + halfSize);
    };
    for (int lift = 0; lift < kMostLifts; ++lift) {
        const Rect rect = rectAt(centre, half);
        const auto covered = std::ranges::find_if(shown, [&](const ShownWarning& other) {
            return rectAt(other.shown->Position(), other.half).Overlaps(rect);
        });
        if (covered == shown.end())
            break;
        centre.y += rectAt(covered->shown->Position(), covered->half).YMax() + motion.riseYDistance + kGap - rect.y;
    }
    return centre;
}

} // namespace

// --- Words ---

Task<Ref<FloatingText>> FloatingText::CreateInfoText(std::string text, InfoTextColorID infoColor,
                                                     Ref<DrawnObject> showOver, bool parentToObject, bool moveX,
                                                     bool moveY, bool rotate, TextAppearLocationID textAppearLocation) {
    const Ref<SceneObject> obj = co_await CreateInfoTextObject(infoColor);
    if (!obj)
        co_return nullptr;
    if (!showOver) {
        Destroy(obj);
        co_return nullptr;
    }
    const auto toggler = InitTextToggler(obj, text);
    if (!toggler)
        co_return nullptr;
    const Motion motion{moveY ? Globals::Random(0.5f, 1) : 0.2f, moveX ? 0.5f : 0, rotate ? 6.0f : 0};
    FitNow(toggler->GetActiveTextObject());
    // A warning at an object by the screen's edge or under the HUD is moved to where it can be read, and stands clear
    // of the others.
    const Ref<SceneObject> words = toggler->GetActiveTextObject();
    const auto rect = words ? words->GetComponent<engine::RectTransform>() : nullptr;
    const Vector2 half = rect ? rect->WorldRect().Size() / 2.0f : Vector2(0);
    const Vector3 position = InSight(
        words, AboveOtherWarnings(GetPositionForText(toggler, showOver, textAppearLocation), half, motion), motion);
    if (parentToObject)
        obj->SetParent(showOver->LocalPositionAnimTarget());
    const Ref<FloatingText> warning = FinishCreation(obj, text, TextTypeID::Text, position, motion, false);
    if (!warning)
        co_return nullptr;
    // It stays where it can be read while the view moves on, as what an elf says does.
    warning->m_keepInSight = true;
    // News that comes while it shows leaves it to be read, as it does what an elf says.
    Toast::Instance().KeepClearOf(obj, CameraManager::Camera());
    if (rect)
        ShownWarnings().push_back({obj, half});
    co_return warning;
}

Task<Ref<FloatingText>> FloatingText::CreateInfoText(std::string text, InfoTextColorID infoColor,
                                                     Ref<DrawnObject> showOver,
                                                     TextAppearLocationID textAppearLocation) {
    return CreateInfoText(std::move(text), infoColor, showOver, false, false, false, false, textAppearLocation);
}

Ref<FloatingText> FloatingText::CreateOverheadSpeech(const std::string& text, Template textTemplate, Vector3 position,
                                                     const Ref<SceneObject>& attachTo) {
    if (!textTemplate)
        return nullptr;
    // It is attached before it starts to rise, since the rise is in its parent's space.
    const Ref<SceneObject> obj = Instantiate(textTemplate, position, attachTo);
    // Its bottom stands at `position`, unless that would leave it cut by the screen's edge or under the HUD.
    if (const auto renderer = obj->GetComponent<engine::Renderer>();
        renderer && WriteText(obj, text, TextTypeID::Text)) {
        FitNow(obj);
        const Vector3 lift(0, renderer->WorldBounds().Extents().y, 0);
        position = InSight(obj, position + lift, kSpeechMotion) - lift;
    }
    const Ref<FloatingText> speech = FinishCreation(obj, text, TextTypeID::Text, position, kSpeechMotion, true);
    if (!speech)
        return nullptr;
    // It follows the one who speaks, who may walk or be carried by the view towards the edge, but stays in sight.
    speech->m_keepInSight = true;
    // News that comes while it is said shows where it leaves the words to be read.
    Toast::Instance().KeepClearOf(obj, CameraManager::Camera());
    return speech;
}

void FloatingText::CreateChainText(const std::string& textLocKey, int chainCount,
                                   Vector3 mostRecentMatchLeaderPosition) {
    const auto manager = FloatingTextManager::Instance();
    if (!manager || manager->ChainTextPrefabs.empty())
        return;
    const int index = std::clamp(chainCount, 0, engine::CountOf(manager->ChainTextPrefabs) - 1);
    Create(textLocKey, TextTypeID::LocKey, manager->ChainTextPrefabs.at(index), mostRecentMatchLeaderPosition,
           kCheerMotion);
}

void FloatingText::CreateCelebrationText(Vector3 positionOfThingToCelebrate) {
    const auto manager = FloatingTextManager::Instance();
    if (!manager)
        return;
    const std::string key = Globals::RandomElement(
        std::vector<std::string>(K_CELEBRATION_TEXT_KEYS.begin(), K_CELEBRATION_TEXT_KEYS.end()));
    Create(key, TextTypeID::LocKey, Globals::RandomElement(manager->ChainTextPrefabs), positionOfThingToCelebrate,
           kCheerMotion);
}

// --- Amounts ---

void FloatingText::CreateDragonPowerUp(const Ref<DrawnObject>& dragonPowerOwner) {
    if (dragonPowerOwner)
        CreateDragonPowerUp(dragonPowerOwner, dragonPowerOwner->Definition->DragonPower);
}

void FloatingText::CreateDragonPowerUp(const Ref<DrawnObject>& dragonPowerOwner, int overrideAmount) {
    if (!dragonPowerOwner || !dragonPowerOwner->Verify())
        return;
    CreateGain(overrideAmount, PrefabDB::GetPrefab(AppResourceConstant::AssetTemplate_TextDragonPowerUp),
               dragonPowerOwner->RootPosition(), PowerMotion(overrideAmount));
}

Task<> FloatingText::CreateDragonPowerUpAtLocation(Vector3 locationToShow, int deltaToShow) {
    const Ref<SceneObject> prefab =
        co_await PrefabDB::GetPrefabAsync(AppResourceConstant::AssetTemplate_TextDragonPowerUp);
    CreateGain(deltaToShow, prefab, locationToShow, PowerMotion(deltaToShow));
}

void FloatingText::CreateEventCurrencyAtLocation(Vector3 locationToShow, int deltaToShow) {
    CreateGain(deltaToShow, PrefabDB::GetPrefab(kEventCurrencyTemplate), locationToShow, {1, 0.1f, 0, 1.5f});
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (deltaToShow >= 9)
        audio->Play(AudioManager::SFX_PointsEarned_Long_2);
    else if (deltaToShow >= 1 && deltaToShow <= 6)
        audio->Play(AudioManager::SFX_PointsEarned_Short_2);
    else
        audio->Play(AudioManager::SFX_PointsEarned_Medium);
}

void FloatingText::CreateCurrencyFloatingText(const std::string& text, CurrencyID, Vector3 position,
                                              int itemLevelForScale) {
    const float growth = static_cast<float>(itemLevelForScale - 1) * 0.2f + 1;
    if (const auto manager = FloatingTextManager::Instance())
        Create(text, TextTypeID::Text, manager->PointsAmountPrefabs, position, {0.5f, 0.1f, 6, growth});
}

void FloatingText::CreateBonusPointsText(const std::string& text, int points, Template prefab, Vector3 position, int) {
    Create(text, TextTypeID::Text, prefab, position, {0.5f, 0.1f, 6, PointsGrowth(points)});
}

void FloatingText::CreateObjectMatchedPointsText(int points, Template prefab, const Ref<DrawnObject>& overObject) {
    if (engine::DateTime::Now().Second() < _muteUntil)
        return;
    const float growth = PointsGrowth(points) * k_pointsScale;
    CreateGain(points, prefab, overObject->PositionTopCenter(),
               {Globals::Random(0.5f, growth / 2), growth / 2, 6, growth});
}

void FloatingText::CreateDeathHealedPointsText(int points, Template prefab, Vector3 position) {
    CreateGain(points, prefab, position, {Globals::Random(0.5f, 1), 0.5f, 6});
}

void FloatingText::MuteFor(int seconds) {
    _muteUntil = seconds + engine::DateTime::Now().Second();
}

// --- Shared steps ---

Ref<FloatingText> FloatingText::Create(const std::string& textOrLocKey, TextTypeID textType, Template textTemplate,
                                       Vector3 position, Motion motion) {
    if (!textTemplate)
        return nullptr;
    return FinishCreation(Instantiate(textTemplate, position), textOrLocKey, textType, position, motion, true);
}

Ref<FloatingText> FloatingText::FinishCreation(const Ref<SceneObject>& textObj, const std::string& textOrLocKey,
                                               TextTypeID textType, Vector3 position, Motion motion,
                                               bool putBottomAtSpecifiedPosition) {
    if (!textObj || !WriteText(textObj, textOrLocKey, textType))
        return nullptr;
    if (const auto renderer = textObj->GetComponent<engine::Renderer>(); renderer && putBottomAtSpecifiedPosition)
        position.y += renderer->WorldBounds().Extents().y;
    textObj->SetPosition(position);

    const auto text = textObj->AddComponent<FloatingText>();
    text->Init(motion);
    return text;
}

Task<Ref<SceneObject>> FloatingText::CreateInfoTextObject(InfoTextColorID infoColor) {
    static constexpr std::array kTemplates{AppResourceConstant::AssetTemplate_TextInfoNormal_Blue,
                                           AppResourceConstant::AssetTemplate_TextInfoNormal_Green,
                                           AppResourceConstant::AssetTemplate_TextInfoNormal_Red};
    return PrefabDB::InstantiatePrefabAsync(kTemplates.at(static_cast<size_t>(infoColor)));
}

Ref<Localization_TextObjectToggler> FloatingText::InitTextToggler(const Ref<SceneObject>& obj,
                                                                  const std::string& text) {
    const auto toggler = TogglerOrDestroy(obj);
    if (toggler)
        toggler->SetText(text);
    return toggler;
}

Vector3 FloatingText::GetPositionForText(const Ref<Localization_TextObjectToggler>& textObjectToggler,
                                         const Ref<DrawnObject>& relativeToObj, TextAppearLocationID appearLocation) {
    const Ref<SceneObject> shown = textObjectToggler->GetActiveTextObject();
    if (!shown)
        return Vector3(1);
    const Bounds around = Globals::GetTotalBounds(relativeToObj->Root());
    const Vector3 half = Globals::GetTotalBounds(shown).Extents();
    Vector3 position = relativeToObj->RootPosition();
    switch (appearLocation) {
    case TextAppearLocationID::Left: position.x = around.Min().x - half.x; break;
    case TextAppearLocationID::Right: position.x = around.Max().x + half.x; break;
    case TextAppearLocationID::Above: position.y = around.Max().y + half.y; break;
    case TextAppearLocationID::Below: position.y = around.Min().y - half.y; break;
    case TextAppearLocationID::OverlapObject: break;
    }
    return position;
}

// --- One text ---

void FloatingText::Init(Motion motion) {
    m_lifetime.emplace(k_secondsToLive);
    Object()->Rotate({0, 0, Globals::Random(-motion.rotationRandomDegrees, motion.rotationRandomDegrees)});
    Object()->SetLocalScale({0, 0, 1});
    GameTween::ScaleTo(Object(), "Floating Text - Scale Up", kGrowSeconds, motion.growToScale, motion.growToScale,
                       Ease::OutQuad);
    GameTween::MoveBy(Object(), "Floating Text - Rise", k_secondsToLive,
                      Globals::Random(-motion.randomXMovement, motion.randomXMovement), motion.riseYDistance,
                      LoopType::None, Ease::OutQuint);
    m_initialized = true;
}

Ref<FloatingText> FloatingText::FlyToPosition(Vector2 uiCenter, float time) {
    _targetPosition = uiCenter;
    _additionalTravelTime = time;
    if (m_lifetime)
        m_lifetime->AddTime(time);
    return this;
}

Ref<FloatingText> FloatingText::AddCompleteCallback(std::function<void()> callback) {
    _callback = std::move(callback);
    return this;
}

Ref<FloatingText> FloatingText::Reparent(const Ref<SceneObject>& parent) {
    Object()->SetParent(parent);
    Object()->SetLocalPosition(Vector3(0));
    return this;
}

void FloatingText::Update() {
    if (!m_initialized) {
        Destroy(Ref<FloatingText>(this));
        return;
    }
    m_lifetime->Update(Time::Delta());
    const float left = m_lifetime->TimeLeft();
    if (left <= _additionalTravelTime && _targetPosition != Vector2(0) &&
        !std::exchange(m_startedToMoveToPosition, true))
        GameTween::MoveTo(Object(), "", false, _additionalTravelTime, _targetPosition.x, _targetPosition.y);
    if (left <= k_fadeOverSeconds && !std::exchange(m_startedScaleOut, true))
        GameTween::ScaleTo(Object(), "Floating Text - Scale Out", k_fadeOverSeconds, 1, 0, Ease::OutQuad);
    if (Done())
        End();
}

// After its rise for the frame, so that the words are drawn where they are moved to.
void FloatingText::LateUpdate() {
    const Ref<engine::Camera> camera = m_keepInSight ? CameraManager::Camera() : nullptr;
    if (!camera)
        return;
    const auto rect = Object()->GetComponent<engine::RectTransform>();
    if (!rect)
        return;
    const Rect shown = rect->WorldRect();
    const float z = Object()->Position().z;
    if (const Vector3 shift = ShiftInSight(*camera, Vector3(shown.Min(), z), Vector3(shown.Max(), z));
        shift != Vector3(0))
        Object()->SetPosition(Object()->Position() + shift);
}

void FloatingText::End() {
    RunIfSet(_callback);
    engine::Tweens::KillOn(Object());
    if (!_customDestroyFunc) {
        Destroy(Object());
        Object()->SetActive(false);
        return;
    }
    m_lifetime.reset();
    m_startedScaleOut = m_initialized = false;
    RunIfSet(_customDestroyFunc);
}
