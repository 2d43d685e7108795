#pragma once

#include "engine/prelude.h"
#include "garden/board/fog_group_id.h"
#include "platform/common/singleton.h"
#include "progress/tutorial/tutor_steps.h"

// Plays one tutorial at a time, step by step. There is none before the start-up has made it.
class UI_TutorManager : public Qelm::Singleton<UI_TutorManager> {
public:
    // Reads again which tutorials have been started.
    void ReloadTutor();
    Task<> RunTutorWithName(std::string name, std::function<void()> endCallBack = {});
    void GoNextTutor(int addIndex = 1);
    bool IsTutoring() const;
    bool IsInTutorName(std::string_view name) const;
    // Empty while no step runs.
    Shared<QelmCore::UI_TutorAtomBaseData> CurrentStep() const;
    template <class Step>
    bool IsInTutorType() const {
        return static_cast<bool>(CurrentStep().As<Step>());
    }

    bool HasStartTutor(const std::string& name) const;
    void SaveStartTutor(const std::string& name);

    std::string curTargetPrefab;
    std::string curTargetPrefab2;

    void ForceEndTutor();
    FogGroupID curFogGroupID = FogGroupID::NONE;
    bool lockCameraMoveScale = false;
};
