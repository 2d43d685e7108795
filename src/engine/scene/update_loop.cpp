#include "engine/scene/update_loop.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

// A component that leaves makes a null, which a run of the pass closes once there are many: closing them writes the
// new place of every component after the first, which in a crowded garden are thousands, scattered over memory.
std::vector<Component*>& ListOf(int pass) {
    static auto& lists = *new std::array<std::vector<Component*>, 3>;
    return lists[pass];
}

// Beside each list, whether the component in that place sleeps, so that a run passes over it without reading it.
std::vector<uint8_t>& AsleepIn(int pass) {
    static auto& lists = *new std::array<std::vector<uint8_t>, 3>;
    return lists[pass];
}

// The components that sleep while an object tweens, by the object's line.
std::unordered_map<const Lifeline*, std::vector<Ref<Component>>>& Sleepers() {
    static auto& sleepers = *new std::unordered_map<const Lifeline*, std::vector<Ref<Component>>>;
    return sleepers;
}

size_t& NullsIn(int pass) {
    static std::array<size_t, 3> nulls{};
    return nulls[pass];
}

// A run passes over a null at the cost of reading a pointer beside the others; closing them waits until they are
// this share of the list.
constexpr size_t kNullsClosedFrom = 8; // one in eight

std::vector<Ref<Component>>& Newcomers() {
    static auto& newcomers = *new std::vector<Ref<Component>>;
    return newcomers;
}

// Null when nothing is held.
std::vector<Ref<Component>>*& HeldBack() {
    static std::vector<Ref<Component>>* held = nullptr;
    return held;
}

} // namespace

void UpdateLoop::Enter(Component& component) {
    if (component.m_started) {
        Enlist(component);
    } else if (HeldBack()) {
        HeldBack()->emplace_back(&component);
    } else {
        Newcomers().emplace_back(&component);
    }
}

UpdateLoop::HeldStarts::HeldStarts() {
    if (HeldBack())
        throw std::logic_error("the starts of components are held already");
    HeldBack() = new std::vector<Ref<Component>>;
}

UpdateLoop::HeldStarts::~HeldStarts() {
    Release(Held());
    delete std::exchange(HeldBack(), nullptr);
}

bool UpdateLoop::HeldStarts::Release(int count) {
    std::vector<Ref<Component>>& held = *HeldBack();
    const auto end = held.begin() + std::min<ptrdiff_t>(std::max(count, 0), std::ssize(held));
    std::move(held.begin(), end, std::back_inserter(Newcomers()));
    held.erase(held.begin(), end);
    return !held.empty();
}

int UpdateLoop::HeldStarts::Held() const {
    return static_cast<int>(HeldBack()->size());
}

void UpdateLoop::Leave(Component& component) {
    for (int pass = 0; pass < Component::kPassCount; ++pass)
        Strike(component, pass);
}

void UpdateLoop::Excuse(Component& component, Component::Pass pass) {
    Strike(component, pass);
    component.m_passSlots[pass] = Component::kNeverListed;
}

void UpdateLoop::StartNewcomers() {
    while (!Newcomers().empty()) {
        for (const Ref<Component>& component : std::exchange(Newcomers(), {})) {
            if (!component || !component->m_live || component->m_started)
                continue;
            component->m_started = true;
            Enlist(*component);
            component->Invoke(&Component::OnStarted, "OnStarted");
        }
    }
}

void UpdateLoop::Enlist(Component& component) {
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        if (component.m_passSlots[pass] != Component::kNotListed)
            continue;
        component.m_passSlots[pass] = static_cast<int>(ListOf(pass).size());
        ListOf(pass).push_back(&component);
        AsleepIn(pass).push_back(0);
    }
}

void UpdateLoop::Strike(Component& component, int pass) {
    int& slot = component.m_passSlots[pass];
    if (slot >= 0) {
        AsleepIn(pass)[slot] = 0;
        ListOf(pass)[std::exchange(slot, Component::kNotListed)] = nullptr;
        ++NullsIn(pass);
    }
}

void UpdateLoop::SleepWhileTweening(Component& component, const Lifeline& line) {
    const int slot = component.m_passSlots[Component::kUpdatePass];
    if (slot < 0 || !line.alive || line.tweens == 0)
        return;
    AsleepIn(Component::kUpdatePass)[slot] = 1;
    Sleepers()[&line].emplace_back(&component);
}

void UpdateLoop::TweensEnded(const Lifeline& line) {
    if (Sleepers().empty())
        return;
    const auto found = Sleepers().find(&line);
    if (found == Sleepers().end())
        return;
    for (const Ref<Component>& sleeper : found->second) {
        if (sleeper && sleeper->m_passSlots[Component::kUpdatePass] >= 0)
            AsleepIn(Component::kUpdatePass)[sleeper->m_passSlots[Component::kUpdatePass]] = 0;
    }
    Sleepers().erase(found);
}

void UpdateLoop::Run(Component::Pass pass, void (Component::*callback)(), std::string_view name) {
    std::vector<Component*>& list = ListOf(pass);
    std::vector<uint8_t>& asleep = AsleepIn(pass);
    if (size_t& nulls = NullsIn(pass); nulls > 0 && nulls * kNullsClosedFrom >= list.size()) {
        auto kept = static_cast<size_t>(std::ranges::find(list, nullptr) - list.begin());
        for (size_t slot = kept; slot < list.size(); ++slot) {
            if (Component* component = list[slot]) {
                list[kept] = component;
                asleep[kept] = asleep[slot];
                component->m_passSlots[pass] = static_cast<int>(kept++);
            }
        }
        list.resize(kept);
        asleep.resize(kept);
        nulls = 0;
    }
    // Those that come meanwhile wait for the next run, and the lists may grow under it.
    for (size_t slot = 0, count = list.size(); slot < count; ++slot) {
        if (list[slot] && !asleep[slot])
            list[slot]->Invoke(callback, name);
    }
}

} // namespace engine
