#pragma once

#include "platform/common/delegate.h"
#include "platform/common/singleton.h"

namespace Qelm {
namespace Common {

// A component that is always there, for routines that must outlive scenes and panels.
class SystemMonoEvent : public Component {
public:
    // Empty once the game is shutting down.
    static Ref<SystemMonoEvent> Instance();

protected:
    void OnDestroyed() override { _isApplicationQuit = true; }

private:
    static inline Ref<SystemMonoEvent> _instance;
    static inline bool _isApplicationQuit = false;
};

} // namespace Common

// Gives plain classes a component's frame and pause callbacks: `AddUpdateListener({this, &Clock::Tick})`.
class SceneAttachment : public Singleton<SceneAttachment> {
public:
    static void AddUpdateListener(Delegate<> callback);
    static void RemoveUpdateListener(const Delegate<>& callback);
    static void AddPauseListener(Delegate<bool> callback);
    static void RemovePauseListener(const Delegate<bool>& callback);

    static RoutineHandle AttachRoutine(Routine routine) { return GetInstance()->StartRoutine(std::move(routine)); }
    static void KillRoutine(const RoutineHandle& handle) { handle.Stop(); }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    std::vector<Delegate<bool>> _pauseListeners;
    std::vector<Delegate<>> _updateListeners;
};

// Frees what nothing uses when the system runs short of memory.
class LowMemoryRelease : public Component {
protected:
    void OnCreated() override { Object()->KeepAcrossScenes(); }
    void OnLowMemory() override;
};

} // namespace Qelm

using Qelm::SceneAttachment;
using Qelm::Common::SystemMonoEvent;
