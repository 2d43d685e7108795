#include "engine/scene/destroyable.h"

#include "engine/scene/freeing.h"
#include "engine/scene/game_time.h"
#include "engine/scene/teardown.h"
#include "engine/system/application.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace engine {
namespace {

struct Sentence {
    Ref<Destroyable> target;
    double time;
};

struct Disposal {
    std::vector<Sentence> sentences;
    std::deque<Destroyable*> unpinned;
    std::vector<std::function<void()>> whenAllFreed;
    int64_t heldInFrame = -1;
};

// A share of a teardown's objects or more: the allocator merges what they leave in the frame that frees them, where the
// next frame that asks it for a large block would.
constexpr size_t kMergedFrom = 200;

Disposal& TheDisposal() {
    static auto& disposal = *new Disposal;
    return disposal;
}

} // namespace

void Destroyable::DestroyDue() {
    std::vector<Sentence>& sentences = TheDisposal().sentences;
    // By index: one destruction can order more.
    for (size_t i = 0; i < sentences.size(); ++i) {
        if (sentences[i].time <= Time::PreciseNow())
            DestroyNow(std::exchange(sentences[i].target, nullptr));
    }
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.target; });
}

// A scene's teardown leaves thousands to free, which go a share a frame, the oldest first, so that leaving a garden
// does not stop a frame for them. Each was torn down and answers as destroyed, so that nothing sees it half freed.
void Destroyable::FreeUnpinned() {
    if (TheDisposal().heldInFrame == Time::Frame())
        return;
    // In turn: those that these free go behind those that were waiting already, and no frame copies those left.
    std::deque<Destroyable*>& unpinned = TheDisposal().unpinned;
    size_t freed = 0;
    for (; !unpinned.empty() && freed < kFreedPerFrame; ++freed) {
        Destroyable* const due = unpinned.front();
        unpinned.pop_front();
        delete due;
    }
    if (freed >= kMergedFrom)
        Application::MergeFreedSmallBlocks();
    if (unpinned.empty() && !Teardown::AnyUnderway() && !TheDisposal().whenAllFreed.empty()) {
        // By value: one of them can ask for more.
        for (const std::function<void()>& then : std::exchange(TheDisposal().whenAllFreed, {}))
            then();
    }
}

void WhenAllFreed(std::function<void()> then) {
    TheDisposal().whenAllFreed.push_back(std::move(then));
}

void HoldFreeingThisFrame() {
    TheDisposal().heldInFrame = Time::Frame();
}

// Freeing waits for the end of the frame, so that `this` stays good in a method that destroys its own object.
void Destroyable::Adopt(Destroyable* object) {
    object->m_self.reset(object, [](Destroyable* unpinned) { TheDisposal().unpinned.push_back(unpinned); });
}

void Destroyable::Expire() {
    TrackingLine()->alive = false;
    m_self.reset();
}

void Destroy(const Ref<Destroyable>& target, float delay) {
    if (target)
        TheDisposal().sentences.push_back({target, Time::PreciseNow() + std::max(0.0f, delay)});
}

void DestroyNow(const Ref<Destroyable>& target) {
    Destroyable* object = target.Get();
    if (object && !object->m_tearingDown)
        object->TearDown();
}

} // namespace engine
