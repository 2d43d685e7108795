#pragma once

#include "engine/prelude.h"
#include "garden/board/fog_group_id.h"
#include "platform/common/singleton.h"
#include "progress/tutorial/tutor_steps.h"

#include <functional>
#include <map>

namespace QelmCore {

class UI_TutorAtomData;
class UI_TutorData;
class UI_TutorLayer;

// Plays the tutorials of the data one at a time, step after step, keeps the flags of which have started, and owns
// the layer on which the steps dim the screen and point. Made by the start-up, and kept across scenes.
class UI_TutorManager : public Qelm::Singleton<UI_TutorManager> {
public:
    // The started flags whose tutorials the game starts; each also counts as set once the elf power at home reaches
    // its threshold.
    static constexpr const char* Key_tutor_first_enter = "tutor_first_enter";
    static constexpr const char* Key_tutor_tap_coin = "tutor_tap_coin";
    static constexpr const char* Key_tutor_tap_egg_nests = "tutor_tap_egg_nests";
    static constexpr const char* Key_tutor_enter_level = "tutor_enter_level";
    // The board objects and book pages that the coin and egg-nest tutorials are about.
    static constexpr const char* EggNestPrefabName = "Guide_Elf_Treant_Nest_Tutorial";
    static constexpr const char* TapCoinPrefabName = "Magic_Coin_1_Root";
    static constexpr const char* TapCoinPrefabName2 = "Magic_Coin_2_Root";
    static constexpr const char* tapEggNestsBookItem = "GardenElf_008_Egg";
    static constexpr const char* tapEggNestsBookChain = "Obj/Chain/GardenElf008";
    static constexpr const char* LayerAddress = "__UI__/TutorLayer.prefab";

    // --- Running ---

    // Starts the tutorial of that name unless one runs or tutorials are off. Callers need not wait.
    Task<> RunTutorWithName(std::string name, std::function<void()> endCallBack = {});
    // Ends the current step and begins the one `addIndex` further on, or ends the tutorial past the last.
    void GoNextTutor(int addIndex = 1);
    // The tutorial ends normally.
    void EndCurrentTutor();
    // Aborts the running tutorial, hiding the layer and what its steps left on it; with none running, only cleans.
    void ForceEndTutor();
    void CloseTutor();
    void OpenTutor() { isTutorClose = false; }
    void ClearData();
    // The same on the runner, when there is one.
    static void ForceEndRunning();
    static void AdvanceRunning();
    // Plays these tutorials in place of those of the data file, until the next ClearData.
    void UseData(Shared<UI_TutorData> data) { UI_TutorData_ = std::move(data); }
    void OnSceneChange();

    // --- What runs ---

    bool IsTutoring() const { return static_cast<bool>(CurrentRunningTutorData_); }
    bool IsInTutorName(std::string_view name) const;
    // Empty while no step runs.
    Shared<UI_TutorAtomBaseData> CurrentStep() const;
    template <class Step>
    bool IsInTutorType() const {
        return static_cast<bool>(CurrentStep().As<Step>());
    }
    int GetCurrentRunningDataIndex() const { return CurrentRunningDataIndex_; }
    Shared<UI_TutorAtomData> GetCurrentRunningTutorData() const { return CurrentRunningTutorData_; }
    // Empty until its template has loaded, a few frames after the runner was made.
    Ref<UI_TutorLayer> Layer() const { return UI_TutorLayer_; }

    // --- Started flags, stored under the bare name ---

    bool HasStartTutor(const std::string& name) const;
    void SaveStartTutor(const std::string& name);
    // Forgets what was read, so that a reloaded store is read again.
    void ReloadTutor() { _tutorStateDic.clear(); }
    // A flag that was not set before has just been saved.
    static inline Event<const std::string&> StartedFlagSaved;
    // A tutorial has begun its first step, or has ended, normally or not.
    static inline Event<> RunningChanged;

    // What the current step waits for, and what it locks.
    std::string curTargetPrefab;
    std::string curTargetPrefab2;
    FogGroupID curFogGroupID = FogGroupID::NONE;
    bool lockCameraMoveScale = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Task<> LoadLayer();
    void CleanLayer();
    void OnActiveSceneChanged();

    Shared<UI_TutorData> UI_TutorData_;
    Ref<UI_TutorLayer> UI_TutorLayer_;
    // Keeps the layer's small pictures read while a tutorial runs, since any of its steps may show the tip over it.
    std::shared_ptr<const void> m_layerPicturesKept;
    int CurrentRunningDataIndex_ = -1;
    Shared<UI_TutorAtomData> CurrentRunningTutorData_;
    std::function<void()> mTutorEndAction_;
    bool isTutorClose = false;
    bool m_loadingData = false;
    mutable std::map<std::string, bool, std::less<>> _tutorStateDic;
};

} // namespace QelmCore

using QelmCore::UI_TutorManager;
