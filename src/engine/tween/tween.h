#pragma once

#include "engine/async/task.h"
#include "engine/math/curve.h"
#include "engine/math/ease.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Timeline;

enum class LoopMode { Restart, PingPong, Incremental };

// A handle to one running animation; `Tweens` makes them. It is set up by chained calls straight after it is made,
// reads its start values when it first moves, and ends silently with its target. Its callbacks run only while the
// target lives, so they may capture it. Every operation is harmless on a tween that has ended.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<Timeline>& timeline) : m_timeline(timeline) {}

    // OutQuad unless set; punches, shakes and sequences are Linear.
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    // The end value is an offset from the start.
    Tween SetRelative() const;
    // Jumps to the given value now and runs back to the present one.
    Tween From() const;
    Tween UseRealTime(bool real = true) const;
    // Keeps it after it completes, for `Restart` and `PlayBackwards`.
    Tween KeepWhenComplete() const;
    Tween SetTarget(const AnyRef& target) const;
    Tween SetName(std::string name) const;
    // A word for what it animates, by whose beginning it can be found and stopped.
    Tween SetKind(std::string kind) const;
    // For idle motion that nobody need see: while its target, a scene object, is out of every camera's view, it holds
    // still, and it goes on from there once the object is drawn again.
    Tween OnlyWhileSeen() const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnLoop(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    // When it goes for whatever reason, unless that is the end of its target.
    Tween OnKill(Callback callback) const;

    // Building a sequence, which takes the added tween over. `Join` starts with the one appended last.
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween PrependInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float time, Callback callback) const;

    Tween Play() const;
    Tween Pause() const;
    void PlayBackwards() const;
    void Restart() const;
    // Back to the start values, paused.
    void Rewind() const;
    // Jumps to the end and runs the callbacks on the way. An endless tween has no end and goes on.
    void Complete() const;
    void Kill(bool complete = false) const;

    // Made and not yet killed or ended.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    // With its loops, without its delay.
    float Duration() const;
    float Elapsed() const;

    // Done once it completes or is killed.
    Task<> Ended() const;
    Task<> operator co_await() const { return Ended(); }

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> m_timeline;
};

} // namespace engine
