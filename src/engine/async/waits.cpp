/*
 * Adds up the time that the game's thread spends waiting, in two tallies: one by place, which
 * lasts until `Forget`, and one over all places, which `TakeSince` hands out and starts again. A
 * `Timed` feeds both through `Keep` as it is destroyed, while `CountLate` touches just the count
 * of its place. No lock guards them.
 */
#include "engine/async/waits.h"

#include "engine/log.h"
#include "engine/system/clocks.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

namespace engine {
namespace {

// Made as the program starts, on its first thread.
const std::thread::id gameThread = std::this_thread::get_id();
bool lateResultsWaited = true;

struct Kept {
    std::map<std::string_view, Waits::Place> places;
    Waits::Since since;
};

// The game's thread's alone.
Kept& TheKept() {
    static Kept kept;
    return kept;
}

Waits::Place& PlaceOf(const char* what) {
    // The first use makes the entry. Keys compare by their text, so two literals that read the
    // same share a place.
    Waits::Place& place = TheKept().places[what];
    place.what = what;
    return place;
}

void Keep(const char* what, double ms) {
    Kept& kept = TheKept();
    Waits::Place& place = PlaceOf(what);
    ++place.count;
    place.longestMs = std::max(place.longestMs, ms);
    place.totalMs += ms;
    kept.since.totalMs += ms;
    // Of equal waits the first keeps the title: 3, 5 and 5 ms total 13, with the second named.
    if (ms > kept.since.longestMs) {
        kept.since.longestMs = ms;
        kept.since.longest = what;
    }
#ifndef NDEBUG
    if (ms >= Waits::kLoggedFromMs)
        Log::Debug("[waits] The game's thread waited {:.1f} ms for {}", ms, what);
#endif
}

} // namespace

Waits::Timed::Timed(const char* what) : m_what(what), m_began(IsGameThread() ? WallMilliseconds() : -1) {}

Waits::Timed::~Timed() {
    if (m_began >= 0)
        Keep(m_what, WallMilliseconds() - m_began);
}

void Waits::SetLateResultsWaited(bool waited) {
    lateResultsWaited = waited;
}

bool Waits::AreLateResultsWaited() {
    return lateResultsWaited;
}

void Waits::CountLate(const char* what) {
    ++PlaceOf(what).late;
}

bool Waits::IsGameThread() {
    return std::this_thread::get_id() == gameThread;
}

std::vector<Waits::Place> Waits::Places() {
    std::vector<Place> places;
    for (const auto& [what, place] : TheKept().places)
        places.push_back(place);
    std::ranges::sort(places, std::greater{}, &Place::longestMs);
    return places;
}

void Waits::Forget() {
    TheKept() = {};
}

Waits::Since Waits::TakeSince() {
    // Leaves the tallies by place as they are.
    return std::exchange(TheKept().since, {});
}

} // namespace engine
