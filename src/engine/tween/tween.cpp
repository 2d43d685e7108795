/*
 * Passes each operation on the handle to the timeline behind it, if that is still there and
 * active. Changes go through one helper that holds the timeline while it is changed and gives back
 * an equal handle, so a chain on an ended tween runs through without effect. Queries test for
 * activity first and otherwise answer with false, zero or a default-made task. The calls that
 * build a sequence work together through its `duration` and `lastAppendedAt`, so their order
 * matters.
 */
#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"

namespace engine {

// The locked pointer keeps the timeline alive until `change` returns, even if a callback run by it
// drops the other owners.
template <class Change>
Tween Tween::With(Change change) const {
    const Tween self = *this; // a callback may overwrite this handle
    if (const auto timeline = m_timeline.lock(); timeline && timeline->IsActive())
        change(*timeline);
    return self;
}

// Drops a curve given earlier, whereas the overload for a curve leaves `ease` and `overshoot` as
// they were.
Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](Timeline& t) {
        t.ease = ease;
        t.overshoot = overshoot;
        t.curve = {};
    });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](Timeline& t) { t.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](Timeline& t) { t.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return With([&](Timeline& t) {
        // Any negative count means forever and zero counts as one: -5 gives `kForever`, 0 gives 1,
        // 3 stays 3.
        t.loops = count < 0 ? kForever : std::max(1, count);
        t.loopMode = mode;
    });
}

Tween Tween::SetRelative() const {
    return With([](Timeline& t) { t.options.relative = true; });
}

// The flag must be set before `Bind`, as a binder takes the options as its argument and picks its
// two ends from them.
Tween Tween::From() const {
    return With([](Timeline& t) {
        t.options.reversed = true;
        t.Bind();
    });
}

Tween Tween::UseRealTime(bool real) const {
    return With([&](Timeline& t) { t.realTime = real; });
}

Tween Tween::KeepWhenComplete() const {
    return With([](Timeline& t) { t.keepWhenComplete = true; });
}

Tween Tween::SetTarget(const AnyRef& target) const {
    return With([&](Timeline& t) { t.SetTarget(target); });
}

Tween Tween::OnlyWhileSeen() const {
    return With([](Timeline& t) { t.SetOnlyWhileSeen(); });
}

Tween Tween::SetName(std::string name) const {
    return With([&](Timeline& t) { t.name = std::move(name); });
}

Tween Tween::SetKind(std::string kind) const {
    return With([&](Timeline& t) { t.kind = std::move(kind); });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](Timeline& t) { t.GiveCallbacks().onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](Timeline& t) { t.GiveCallbacks().onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Callback callback) const {
    return With([&](Timeline& t) { t.GiveCallbacks().onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](Timeline& t) { t.GiveCallbacks().onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
    return With([&](Timeline& t) { t.GiveCallbacks().onKill = std::move(callback); });
}

// With a duration of 2, the tween goes in at 2, and so does each `Join` that follows until the
// next append.
Tween Tween::Append(const Tween& tween) const {
    return With([](Timeline& t) { t.lastAppendedAt = t.duration; }).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](Timeline& t) { Insert(t.lastAppendedAt, tween); });
}

Tween Tween::Insert(float time, const Tween& tween) const {
    return With([&](Timeline& t) {
        if (auto child = tween.m_timeline.lock())
            t.Add({.time = time, .child = std::move(child)});
    });
}

Tween Tween::AppendInterval(float seconds) const {
    // `exchange` returns the old duration: from 2, an interval of 0.5 leaves `lastAppendedAt` at 2
    // and `duration` at 2.5. A `Join` then starts along with the interval, an `Append` after it.
    return With([&](Timeline& t) { t.lastAppendedAt = std::exchange(t.duration, t.duration + seconds); });
}

Tween Tween::PrependInterval(float seconds) const {
    // Shifting each item by the same amount keeps them sorted by time, and `lastAppendedAt` moves
    // too, so that a later `Join` still meets its tween.
    return With([&](Timeline& t) {
        for (Timeline::Item& item : t.items)
            item.time += seconds;
        t.lastAppendedAt += seconds;
        t.duration += seconds;
    });
}

Tween Tween::AppendCallback(Callback callback) const {
    return With([&](Timeline& t) { InsertCallback(t.duration, std::move(callback)); });
}

Tween Tween::InsertCallback(float time, Callback callback) const {
    return With([&](Timeline& t) { t.Add({.time = time, .callback = std::move(callback)}); });
}

Tween Tween::Play() const {
    return With([](Timeline& t) { t.paused = t.backwards = false; });
}

Tween Tween::Pause() const {
    return With([](Timeline& t) { t.paused = true; });
}

void Tween::PlayBackwards() const {
    // `Play` clears `backwards` as well as `paused`, so it has to come first.
    Play().With([](Timeline& t) { t.backwards = true; });
}

void Tween::Restart() const {
    With(std::mem_fn(&Timeline::Rewind)).Play();
}

void Tween::Rewind() const {
    With(std::mem_fn(&Timeline::Rewind)).Pause();
}

void Tween::Complete() const {
    With(std::mem_fn(&Timeline::Complete));
}

void Tween::Kill(bool complete) const {
    With([&](Timeline& t) {
        // Completing comes first because a killed timeline is no longer active. The kill is still
        // needed after it for an endless tween or one that is kept when complete.
        if (complete)
            t.Complete();
        t.Kill();
    });
}

bool Tween::IsActive() const {
    const auto timeline = m_timeline.lock();
    return timeline && timeline->IsActive();
}

bool Tween::IsPlaying() const {
    // Only the pause counts, so a tween still waiting out its delay is playing too.
    return IsActive() && !m_timeline.lock()->paused;
}

float Tween::Duration() const {
    return IsActive() ? m_timeline.lock()->TotalDuration() : 0;
}

float Tween::Elapsed() const {
    return IsActive() ? m_timeline.lock()->Elapsed() : 0;
}

Task<> Tween::Ended() const {
    return IsActive() ? m_timeline.lock()->Ended() : Task<>();
}

} // namespace engine
