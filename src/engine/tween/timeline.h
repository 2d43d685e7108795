#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/driver.h"
#include "engine/tween/tween.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// What stands behind a `Tween`: a stretch of time that drives one value, or other timelines and callbacks.
class Timeline : public std::enable_shared_from_this<Timeline> {
public:
    using Driver = engine::Driver;
    struct Options {
        bool relative = false;
        bool reversed = false;
    };
    // Reads the start value, at the moment the timeline first moves.
    using Binder = std::function<Driver(Options)>;

    struct Item {
        float time = 0;
        std::shared_ptr<Timeline> child;
        Tween::Callback callback;
        bool reached = false;
    };

    // Makes one and sets it running. `touches` is the memory that its driver changes, if known.
    static Tween Start(const AnyRef& target, float duration, Binder binder, std::span<const std::byte> touches = {});
    // Every timeline that is not inside a sequence, in the order they were made.
    static std::vector<std::shared_ptr<Timeline>> Running();
    // Those of them that belong to the object with this id, in the order they were made.
    static std::span<Timeline* const> RunningOn(std::uint64_t targetId);
    // Whether any of those is active, without a search.
    static bool AnyActiveOn(const AnyRef& target);

    bool IsActive() const { return !m_killed && !(m_target.WasSet() && !m_target); }
    bool IsNested() const { return m_nested; }
    float TotalDuration() const;
    float Elapsed() const { return std::max(0.0f, m_clock - delay); }

    const AnyRef& Target() const { return m_target; }
    void SetTarget(const AnyRef& target);
    // Holds it still in each frame after one in which its target, a scene object, was not drawn.
    void SetOnlyWhileSeen();

    void Add(Item item);
    void Bind();
    void Rewind();
    void Complete();
    void Kill();
    Task<> Ended();

    // What every step reads comes first, so that a crowd of tweens is walked through few cache lines.
    float duration = 0; // of one loop
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    Options options;
    bool realTime = false;
    bool keepWhenComplete = false;
    bool paused = false;
    bool backwards = false;

private:
    float m_clock = 0; // since the start, delay included
    // The target, while it moves only when seen.
    const SceneObject* m_sighted = nullptr;
    int m_loop = 0;
    bool m_started = false;
    bool m_complete = false;
    bool m_killed = false;
    bool m_nested = false;
    bool m_listed = false;  // in `Running()`
    bool m_counted = false; // among its target's running tweens
    bool m_parked = false;  // set aside while its target is out of sight
    AnyRef m_target;
    std::span<const std::byte> m_touches; // only ever fetched, never read, as it may outlive its object
    Driver m_driver;

public:
    Curve curve;
    std::vector<Item> items; // by time

    // What it calls as it runs. Most timelines, such as the crowd of idle objects' own, are given none, so they are
    // kept apart, made when the first is given.
    struct Callbacks {
        Tween::Callback onUpdate;
        Tween::Callback onStart, onLoop, onComplete, onKill;
    };
    Callbacks& GiveCallbacks() {
        if (!m_callbacks)
            m_callbacks = std::make_unique<Callbacks>();
        return *m_callbacks;
    }

private:
    std::unique_ptr<Callbacks> m_callbacks; // read by every step, so beside what it reads

public:
    std::string name;
    std::string kind;
    float lastAppendedAt = 0;

private:
    static void AdvanceAll();
    bool InSight() const { return !m_sighted || !IsActive() || m_sighted->WasSeen(); }
    // Whether it would do nothing in each frame until its target is seen or goes, or it is changed from outside.
    bool AwaitsSight() const { return m_sighted && !m_nested && !m_complete && IsActive() && !m_sighted->WasSeen(); }
    static void Park(const std::shared_ptr<Timeline>& timeline);
    // Puts the woken back among the others, and gives the place that the one at `at` moves to.
    static size_t Rejoin(std::vector<std::shared_ptr<Timeline>>& timelines, size_t at);
    void Unpark();
    // Asks the memory for what the next step reads, so that it is at hand by then.
    void FetchSelf() const;
    void FetchTarget() const;
    void Advance(float seconds);
    void Seek(float clock);
    void Show(int loop, float time);
    void ShowItems(float time, bool forward);
    void RewindItems();
    void Call(const Tween::Callback& callback) const;
    void FinishWaiters();

    void List();
    void Unlist();
    void Recount();

    // Calls the one of its callbacks that `which` picks, if it was given.
    void Call(Tween::Callback Callbacks::* which) const;

    std::uint64_t m_serial = 0;
    size_t m_parkSlot = 0;
    Binder m_binder;
    std::optional<TaskSource<>> m_ended;
};

} // namespace engine
