#include "engine/scene/update_loop.h"

#include <iterator>
#include <stdexcept>

namespace engine {
namespace {

// A component that leaves makes a null, which the next run of the pass closes.
std::vector<Component*>& ListOf(int pass) {
    static auto& lists = *new std::array<std::vector<Component*>, 3>;
    return lists[pass];
}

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
    }
}

void UpdateLoop::Strike(Component& component, int pass) {
    int& slot = component.m_passSlots[pass];
    if (slot >= 0)
        ListOf(pass)[std::exchange(slot, Component::kNotListed)] = nullptr;
}

void UpdateLoop::Run(Component::Pass pass, void (Component::*callback)(), std::string_view name) {
    std::vector<Component*>& list = ListOf(pass);
    if (std::erase(list, nullptr) > 0) {
        for (size_t slot = 0; slot < list.size(); ++slot)
            list[slot]->m_passSlots[pass] = static_cast<int>(slot);
    }
    for (size_t slot = 0, count = list.size(); slot < count; ++slot) {
        if (list[slot])
            list[slot]->Invoke(callback, name);
    }
}

} // namespace engine
