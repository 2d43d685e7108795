#include "progress/tutorial/ui_tutor_manager.h"

#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"
#include "progress/tutorial/ui_tutor_data.h"
#include "progress/tutorial/ui_tutor_layer.h"
#include "ui/framework/pictures_ahead.h"

namespace QelmCore {
namespace {

// Whether a tutorial has started, stored under its name.
const StoredFamily<bool> kStarted{""};
// The cloud backup carries the flags of the four that the garden opens with.
const StoredFlag kBackedUp[] = {
    StoredFlag{UI_TutorManager::Key_tutor_first_enter, BackedUp{19}},
    StoredFlag{UI_TutorManager::Key_tutor_tap_egg_nests, BackedUp{20}},
    StoredFlag{UI_TutorManager::Key_tutor_tap_coin, BackedUp{21}},
    StoredFlag{UI_TutorManager::Key_tutor_enter_level, BackedUp{22}},
};

// Seconds after a tutorial's end before one that an object's return to life missed meanwhile may start.
constexpr float kMissedTutorialDelay = 1.0f;

// The elf power at home from which a tutorial counts as started, for players who came so far without it.
int PowerThreshold(std::string_view name) {
    static const std::pair<std::string_view, int> kThresholds[] = {
        {UI_TutorManager::Key_tutor_first_enter, 2},
        {UI_TutorManager::Key_tutor_tap_coin, 3},
        {UI_TutorManager::Key_tutor_tap_egg_nests, 5},
        {UI_TutorManager::Key_tutor_enter_level, 11},
    };
    for (const auto& [key, threshold] : kThresholds) {
        if (key == name)
            return threshold;
    }
    return -1;
}

} // namespace

void UI_TutorManager::OnCreated() {
    engine::World::SceneLoaded().Subscribe(this, [this](const std::string&) { OnActiveSceneChanged(); });
    LoadLayer();
}

void UI_TutorManager::OnDestroyed() {
    engine::World::SceneLoaded().UnsubscribeAll(Ref<const engine::Tracked>(this));
    Singleton::OnDestroyed();
}

Task<> UI_TutorManager::LoadLayer() {
    try {
        const engine::AssetHandle request = engine::Assets::LoadAsync<SceneObject>(LayerAddress);
        co_await request.Completion();
        const Ref<SceneObject> blueprint = request.Result<SceneObject>();
        if (!blueprint || !blueprint->GetComponent<UI_TutorLayer>())
            co_return;
        const Ref<SceneObject> layer = Instantiate(blueprint);
        layer->SetActive(false);
        layer->SetParent(Object(), true);
        UI_TutorLayer_ = layer->GetComponent<UI_TutorLayer>();
    } catch (const std::exception& error) {
        Log::Warning("The tutorial layer could not be made: {}", error.what());
    }
}

void UI_TutorManager::OnActiveSceneChanged() {
    if (IsTutoring())
        ForceEndTutor();
}

void UI_TutorManager::OnSceneChange() {
    OnActiveSceneChanged();
}

// --- Running ---

Task<> UI_TutorManager::RunTutorWithName(std::string name, std::function<void()> endCallBack) {
    // A second request while the data loads is refused as if a tutorial ran: only one may.
    if (isTutorClose || IsTutoring() || m_loadingData)
        co_return;
    const Ref<UI_TutorManager> self(this);
    if (!UI_TutorData_) {
        m_loadingData = true;
        try {
            UI_TutorData_ = co_await UI_TutorData::GetData();
        } catch (const std::exception& error) {
            Log::Error("The tutorials could not be read: {}", error.what());
        }
        m_loadingData = false;
        if (!UI_TutorData_ || isTutorClose || IsTutoring())
            co_return;
    }
    const Shared<UI_TutorAtomData> tutorial = UI_TutorData_->GetTutorAtomData(name);
    if (!tutorial)
        co_return;
    if (tutorial->GetDataCount() == 0) {
        Log::Warning("当前教学内容为空,新教学未能正常进行!");
        co_return;
    }
    for (int i = 0; i < tutorial->GetDataCount(); ++i) {
        if (const auto step = tutorial->GetDataByIndex(i))
            step->ReadPicturesAhead();
    }
    if (UI_TutorLayer_) {
        m_layerPicturesKept = std::make_shared<int>();
        pictures_ahead::ReadAllKeptWhile(*UI_TutorLayer_->Object(), m_layerPicturesKept);
    }
    CurrentRunningTutorData_ = tutorial;
    CurrentRunningDataIndex_ = -1;
    mTutorEndAction_ = std::move(endCallBack);
    RunningChanged.Raise();
    GoNextTutor(1);
}

void UI_TutorManager::GoNextTutor(int addIndex) {
    if (!CurrentRunningTutorData_)
        return;
    const Shared<UI_TutorAtomData> tutorial = CurrentRunningTutorData_;
    if (CurrentRunningDataIndex_ >= 0) {
        if (const auto step = tutorial->GetDataByIndex(CurrentRunningDataIndex_))
            step->OnEndTutor(UI_TutorLayer_);
        // The step's end may have ended the tutorial, or another may have started.
        if (CurrentRunningTutorData_ != tutorial)
            return;
    }
    CurrentRunningDataIndex_ += addIndex;
    if (const auto next = tutorial->GetDataByIndex(CurrentRunningDataIndex_))
        next->OnBeginTutor(UI_TutorLayer_);
    else
        EndCurrentTutor();
}

void UI_TutorManager::EndCurrentTutor() {
    if (!CurrentRunningTutorData_)
        return;
    PlatformSdk::Instance().LogCompletedTutorialEvent(CurrentRunningTutorData_->Name, true);
    curTargetPrefab.clear();
    curTargetPrefab2.clear();
    lockCameraMoveScale = false;
    CurrentRunningTutorData_ = nullptr;
    CurrentRunningDataIndex_ = -1;
    m_layerPicturesKept = nullptr;
    if (auto callback = std::exchange(mTutorEndAction_, {}))
        callback();
    RunningChanged.Raise();
    // A coin or the treant's nest that came back to life meanwhile starts its own tutorial now, a moment later, so
    // that the wallet and the rest of the HUD that those tutorials open are not kept from the player.
    TimerSystem::AddTimer(kMissedTutorialDelay, [] { DrawnObject::StartMissedRevivalTutorial(); });
}

// An abort is no completion: it is reported as a failure, and the layer goes with what the step left on it.
void UI_TutorManager::ForceEndTutor() {
    if (!UI_TutorLayer_)
        return;
    if (const Shared<UI_TutorAtomData> tutorial = CurrentRunningTutorData_) {
        if (const auto step = tutorial->GetDataByIndex(CurrentRunningDataIndex_))
            step->OnEndTutor(UI_TutorLayer_);
        if (CurrentRunningTutorData_ == tutorial) {
            PlatformSdk::Instance().LogCompletedTutorialEvent(tutorial->Name, false);
            curTargetPrefab.clear();
            curTargetPrefab2.clear();
            curFogGroupID = FogGroupID::NONE;
            lockCameraMoveScale = false;
            CurrentRunningTutorData_ = nullptr;
            CurrentRunningDataIndex_ = -1;
            m_layerPicturesKept = nullptr;
            if (auto callback = std::exchange(mTutorEndAction_, {}))
                callback();
            RunningChanged.Raise();
        }
    }
    CleanLayer();
}

void UI_TutorManager::CleanLayer() {
    const Ref<SceneObject> root = UI_TutorLayer_->Object();
    const Ref<SceneObject> kept = UI_TutorLayer_->UI_RayIgnore_ ? UI_TutorLayer_->UI_RayIgnore_->Object() : nullptr;
    const std::vector<Ref<SceneObject>> children = root->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child != kept)
            Destroy(*child);
    }
    UI_TutorLayer_->HideDialog();
    root->SetActive(false);
}

void UI_TutorManager::ForceEndRunning() {
    if (const Ref<UI_TutorManager> runner = Instance())
        runner->ForceEndTutor();
}

void UI_TutorManager::AdvanceRunning() {
    if (const Ref<UI_TutorManager> runner = Instance())
        runner->GoNextTutor(1);
}

void UI_TutorManager::CloseTutor() {
    isTutorClose = true;
    if (IsTutoring())
        ForceEndTutor();
}

void UI_TutorManager::ClearData() {
    if (UI_TutorData_)
        UI_TutorData_->ClearData();
    UI_TutorData_ = nullptr;
}

// --- What runs ---

bool UI_TutorManager::IsInTutorName(std::string_view name) const {
    return CurrentRunningTutorData_ && CurrentRunningTutorData_->Name == name;
}

Shared<UI_TutorAtomBaseData> UI_TutorManager::CurrentStep() const {
    return CurrentRunningTutorData_ ? CurrentRunningTutorData_->GetDataByIndex(CurrentRunningDataIndex_) : nullptr;
}

// --- Started flags ---

bool UI_TutorManager::HasStartTutor(const std::string& name) const {
    if (name.empty())
        return false;
    if (const auto cached = _tutorStateDic.find(name); cached != _tutorStateDic.end())
        return cached->second;
    bool started = kStarted(name).Get();
    const int threshold = PowerThreshold(name);
    if (!started && threshold >= 0 && Game::InAHomeArea() && DrawnObject::GetCampDragonPower() >= threshold) {
        kStarted(name).Set(true);
        started = true;
    }
    _tutorStateDic[name] = started;
    return started;
}

void UI_TutorManager::SaveStartTutor(const std::string& name) {
    if (name.empty())
        return;
    const bool wasSet = kStarted(name).Get();
    _tutorStateDic[name] = true;
    kStarted(name).Set(true);
    if (!wasSet)
        StartedFlagSaved.Raise(name);
}

} // namespace QelmCore
