#include "engine/tween/timeline.h"

#include "engine/scene/game_time.h"
#include "engine/scene/update_loop.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

// So that a tween of a whole number of frames is not one longer through rounding.
constexpr float kSlackSeconds = 1e-5f;

// The timelines lie apart in memory, and each leads to its target's lifeline: asking for both some steps ahead lets
// the cache misses of a crowd of tweens overlap, rather than come one after another.
constexpr size_t kFetchAhead = 4;
constexpr size_t kCacheLine = 64;

// The running timelines but those parked, in the order they were made, which is the order they move in.
std::vector<std::shared_ptr<Timeline>>& Timelines() {
    static auto& timelines = *new std::vector<std::shared_ptr<Timeline>>;
    return timelines;
}

// Those that hold still until their target is seen, in no order, each beside what tells whether its target is seen or
// gone: a crowded garden keeps thousands out of view, and reading each whole timeline in every frame to find it still
// out of view cost more than all the tweens that move.
struct ParkedTimeline {
    const SceneObject* sighted;
    const Lifeline* line;
    std::shared_ptr<Timeline> timeline;
};

std::vector<ParkedTimeline>& Parked() {
    static auto& parked = *new std::vector<ParkedTimeline>;
    return parked;
}

// Those taken out of `Parked()` that have not yet gone back among the others.
std::vector<std::shared_ptr<Timeline>>& Woken() {
    static auto& woken = *new std::vector<std::shared_ptr<Timeline>>;
    return woken;
}

// The running timelines by the id of their target, so that asking after one object's tweens is cheap in a crowd.
std::unordered_map<std::uint64_t, std::vector<Timeline*>>& ByTarget() {
    static auto& byTarget = *new std::unordered_map<std::uint64_t, std::vector<Timeline*>>;
    return byTarget;
}

std::uint64_t nextSerial = 0;

} // namespace

Tween Timeline::Start(const AnyRef& target, float duration, Binder binder, std::span<const std::byte> touches) {
    [[maybe_unused]] static const bool hooked = (World::On(Phase::Animate).Subscribe(&AdvanceAll), true);
    const auto timeline = Timelines().emplace_back(std::make_shared<Timeline>());
    timeline->m_serial = ++nextSerial;
    timeline->m_target = target;
    timeline->List();
    timeline->duration = std::max(0.0f, duration);
    timeline->m_binder = std::move(binder);
    timeline->m_touches = touches;
    return Tween(timeline);
}

std::vector<std::shared_ptr<Timeline>> Timeline::Running() {
    std::vector<std::shared_ptr<Timeline>> all = Timelines();
    all.insert(all.end(), Woken().begin(), Woken().end());
    for (const ParkedTimeline& parked : Parked())
        all.push_back(parked.timeline);
    std::ranges::sort(all, {}, [](const auto& timeline) { return timeline->m_serial; });
    return all;
}

std::span<Timeline* const> Timeline::RunningOn(std::uint64_t targetId) {
    const auto found = ByTarget().find(targetId);
    return found == ByTarget().end() ? std::span<Timeline* const>() : found->second;
}

bool Timeline::AnyActiveOn(const AnyRef& target) {
    return target && target.Line()->tweens > 0;
}

void Timeline::SetTarget(const AnyRef& target) {
    Unpark();
    if (m_target.Id() == target.Id()) {
        m_target = target;
        return;
    }
    const bool listed = m_listed;
    Unlist();
    m_target = target;
    if (listed)
        List();
    if (m_sighted)
        SetOnlyWhileSeen();
}

void Timeline::SetOnlyWhileSeen() {
    m_sighted = m_target ? dynamic_cast<const SceneObject*>(m_target.Memory()) : nullptr;
}

void Timeline::List() {
    m_listed = true;
    if (!m_target.WasSet())
        return;
    std::vector<Timeline*>& same = ByTarget()[m_target.Id()];
    same.insert(std::ranges::upper_bound(same, m_serial, {}, &Timeline::m_serial), this);
    Recount();
}

void Timeline::Unlist() {
    if (!std::exchange(m_listed, false) || !m_target.WasSet())
        return;
    Recount();
    const auto found = ByTarget().find(m_target.Id());
    if (found == ByTarget().end())
        return;
    std::erase(found->second, this);
    if (found->second.empty())
        ByTarget().erase(found);
}

// A listed timeline that is neither killed nor inside a sequence is one of its target's running tweens.
void Timeline::Recount() {
    const bool counts = m_listed && !m_killed && !m_nested && m_target.WasSet();
    if (counts == std::exchange(m_counted, counts))
        return;
    Lifeline& line = *m_target.Line();
    line.tweens = counts ? line.tweens + 1 : line.tweens - 1;
    if (line.tweens == 0)
        UpdateLoop::TweensEnded(line);
}

float Timeline::TotalDuration() const {
    return loops == Tween::kForever ? std::numeric_limits<float>::infinity() : duration * loops;
}

void Timeline::Add(Item item) {
    float end = item.time;
    if (item.child) {
        item.child->Unpark();
        // Inside a sequence everything must end.
        if (item.child->loops == Tween::kForever)
            item.child->loops = 1;
        item.child->m_nested = true;
        item.child->Recount();
        end += item.child->delay + item.child->TotalDuration();
    }
    duration = std::max(duration, end);
    const auto place = std::ranges::upper_bound(items, item.time, {}, &Item::time);
    items.insert(place, std::move(item));
}

void Timeline::Bind() {
    if (!m_binder || !IsActive())
        return;
    m_driver = std::exchange(m_binder, nullptr)(options);
    if (options.reversed)
        m_driver(0);
}

void Timeline::Rewind() {
    Unpark();
    if (m_started && m_driver && IsActive())
        m_driver(0);
    RewindItems();
    m_clock = 0;
    m_loop = 0;
    m_started = m_complete = false;
}

void Timeline::Complete() {
    Unpark();
    if (loops != Tween::kForever && !m_complete)
        Advance(delay + TotalDuration());
}

void Timeline::Kill() {
    const bool wasActive = IsActive();
    if (std::exchange(m_killed, true))
        return;
    Unpark();
    Recount();
    if (wasActive && m_callbacks && m_callbacks->onKill)
        RunContained("a tween's callback", m_callbacks->onKill);
    for (const Item& item : items) {
        if (item.child)
            item.child->Kill();
    }
}

Task<> Timeline::Ended() {
    if (m_killed || m_complete)
        return {};
    if (!m_ended)
        m_ended.emplace();
    return m_ended->GetTask();
}

// A parked timeline is one that would do nothing in each frame, as its target is out of sight, until the target is
// seen or goes or the timeline is changed from outside; each of those wakes it. Woken, it moves again in its place
// among the others, in the same pass if it was changed by another's callback whose place comes before its own, so
// that all happens as if it had never been set aside. One thing comes a frame late: a parked timeline whose target a
// callback of this pass destroys ends in the next.
void Timeline::AdvanceAll() {
    auto& timelines = Timelines();
    auto& parked = Parked();
    // Where no target has gone and frames are drawn, only those whose targets a sighting has marked since may wake,
    // and the others are passed over without reading their targets.
    static auto& seen = *new std::vector<SceneObject*>;
    static auto& marked = *new std::unordered_set<const SceneObject*>;
    const bool anyGone = SceneObject::TakeAwaitedSightings(seen);
    const bool readsAll = anyGone || SceneObject::AllCountAsSeen();
    if (readsAll || !seen.empty()) {
        marked.clear();
        marked.insert(seen.begin(), seen.end());
        for (size_t i = 0; i < parked.size();) {
            const bool mayWake = readsAll || marked.contains(parked[i].sighted);
            if (!mayWake || (parked[i].line->alive && !parked[i].sighted->WasSeen()))
                ++i;
            else
                parked[i].timeline->Unpark(); // brings the last one here
        }
    }
    Rejoin(timelines, 0);
    for (size_t i = 0, count = timelines.size(); i < count; ++i) {
        if (i + 2 * kFetchAhead < count)
            timelines[i + 2 * kFetchAhead]->FetchSelf();
        if (i + kFetchAhead < count)
            timelines[i + kFetchAhead]->FetchTarget();
        Timeline& timeline = *timelines[i];
        if (timeline.m_nested)
            continue;
        const float seconds = timeline.realTime ? Time::RealDelta() : Time::Delta();
        if (!timeline.paused && timeline.InSight())
            timeline.Advance(timeline.backwards ? -seconds : seconds);
        if (!timeline.IsActive())
            timeline.Kill();
        if (timeline.m_killed || timeline.m_complete)
            timeline.FinishWaiters();
        if (!Woken().empty()) [[unlikely]] {
            count += Woken().size();
            i = Rejoin(timelines, i);
        }
    }
    std::erase_if(timelines, [](const auto& timeline) {
        if (timeline->m_nested || (timeline->m_killed && !timeline->m_ended)) {
            timeline->Unlist();
            return true;
        }
        if (!timeline->AwaitsSight())
            return false;
        Park(timeline);
        return true;
    });
}

size_t Timeline::Rejoin(std::vector<std::shared_ptr<Timeline>>& timelines, size_t at) {
    auto& woken = Woken();
    if (woken.empty())
        return at;
    const auto bySerial = [](const auto& a, const auto& b) { return a->m_serial < b->m_serial; };
    std::ranges::sort(woken, bySerial);
    if (at < timelines.size())
        at += std::ranges::count_if(woken, [&](const auto& timeline) { return bySerial(timeline, timelines[at]); });
    static auto& merged = *new std::vector<std::shared_ptr<Timeline>>;
    merged.reserve(timelines.size() + woken.size());
    std::merge(std::make_move_iterator(timelines.begin()), std::make_move_iterator(timelines.end()),
               std::make_move_iterator(woken.begin()), std::make_move_iterator(woken.end()), std::back_inserter(merged),
               bySerial);
    timelines.swap(merged);
    merged.clear();
    woken.clear();
    return at;
}

void Timeline::Park(const std::shared_ptr<Timeline>& timeline) {
    timeline->m_parked = true;
    timeline->m_parkSlot = Parked().size();
    Parked().push_back({timeline->m_sighted, timeline->m_target.Line(), timeline});
    timeline->m_sighted->AwaitSight(true);
}

void Timeline::Unpark() {
    if (!std::exchange(m_parked, false))
        return;
    auto& parked = Parked();
    if (parked[m_parkSlot].line->alive)
        parked[m_parkSlot].sighted->AwaitSight(false);
    std::shared_ptr<Timeline> self = std::move(parked[m_parkSlot].timeline);
    if (m_parkSlot + 1 < parked.size()) {
        parked[m_parkSlot] = std::move(parked.back());
        parked[m_parkSlot].timeline->m_parkSlot = m_parkSlot;
    }
    parked.pop_back();
    Woken().push_back(std::move(self));
}

void Timeline::FetchSelf() const {
    const auto* end = reinterpret_cast<const char*>(&m_callbacks + 1);
    for (const auto* line = reinterpret_cast<const char*>(this); line < end; line += kCacheLine)
        __builtin_prefetch(line);
}

void Timeline::FetchTarget() const {
    if (const Lifeline* line = m_target.Line())
        __builtin_prefetch(line);
    const std::byte* end = m_touches.data() + m_touches.size();
    for (const std::byte* line = m_touches.data(); line < end; line += kCacheLine)
        __builtin_prefetch(line);
}

void Timeline::Advance(float seconds) {
    const bool sound = RunContained("a tween", [&] { Seek(m_clock + seconds); });
    if (!sound || (m_complete && !keepWhenComplete))
        Kill();
    if (m_complete || (backwards && m_clock <= 0))
        paused = true;
}

void Timeline::Seek(float clock) {
    if (!IsActive())
        return;
    const bool atEnd = clock + kSlackSeconds >= delay + TotalDuration();
    const bool forward = clock >= m_clock;
    m_clock = atEnd ? delay + TotalDuration() : std::max(0.0f, clock);
    if ((atEnd && m_complete) || (m_clock < delay && !m_started))
        return;
    if (!std::exchange(m_started, true)) {
        Call(&Callbacks::onStart);
        Bind();
    }

    const float elapsed = Elapsed();
    const int loop = atEnd ? loops - 1 : (duration > 0 ? static_cast<int>(elapsed / duration) : 0);
    for (; m_loop < loop && IsActive(); ++m_loop) {
        Show(m_loop, duration);
        if (loopMode != LoopMode::PingPong)
            RewindItems();
        Call(&Callbacks::onLoop);
    }
    m_loop = loop;
    Show(loop, atEnd ? duration : elapsed - loop * duration);
    Call(&Callbacks::onUpdate);

    m_complete = atEnd && forward;
    if (!m_complete)
        return;
    Call(&Callbacks::onLoop);
    Call(&Callbacks::onComplete);
}

void Timeline::Show(int loop, float time) {
    if (!IsActive())
        return;
    const bool returning = loopMode == LoopMode::PingPong && loop % 2 == 1;
    const float progress = duration > 0 ? time / duration : 1;
    const float t = returning ? 1 - progress : progress;
    const float share = curve.IsEmpty() ? Evaluate(ease, t, overshoot) : curve.Evaluate(t * curve.Duration());
    if (m_driver)
        m_driver(loopMode == LoopMode::Incremental ? share + loop : share);
    if (!items.empty())
        ShowItems(share * duration, returning == backwards);
}

// By index, as a callback may add to the sequence.
void Timeline::ShowItems(float time, bool forward) {
    for (size_t step = 0; step < items.size() && IsActive(); ++step) {
        Item& item = items[forward ? step : items.size() - 1 - step];
        const bool reached = time + kSlackSeconds >= item.time;
        const bool wasReached = std::exchange(item.reached, reached);
        if (item.child && (reached || wasReached)) {
            item.child->backwards = !forward;
            item.child->Seek(time - item.time);
        } else if (reached && !wasReached) {
            Call(item.callback);
        }
    }
}

void Timeline::RewindItems() {
    for (size_t i = items.size(); i-- > 0;) {
        if (std::exchange(items[i].reached, false) && items[i].child)
            items[i].child->Rewind();
    }
}

// On a copy, as the callback may replace itself.
void Timeline::Call(const Tween::Callback& callback) const {
    if (callback && IsActive())
        RunContained("a tween's callback", Tween::Callback(callback));
}

void Timeline::Call(Tween::Callback Callbacks::* which) const {
    if (m_callbacks)
        Call((*m_callbacks).*which);
}

void Timeline::FinishWaiters() {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].child)
            items[i].child->FinishWaiters();
    }
    if (const auto ended = std::exchange(m_ended, std::nullopt))
        ended->SetResult();
}

} // namespace engine
