/*
 * Turns a component's flags into lifecycle callbacks, and keeps the factories that build
 * components by name or by type. `SetEnabled` and `TearDown` change a flag, then let `Refresh`
 * compare it with what was last announced, so a callback goes out only for a difference. `Invoke`
 * logs what a callback throws and lets its caller carry on.
 */
#include "engine/scene/component.h"

#include "engine/log.h"
#include "engine/scene/update_loop.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct TypeRegistry {
    std::map<std::string, ComponentTypes::Factory, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentTypes::Factory> byType;
};

// Built on first use and never deleted, so that registrations from static initialisers in other
// source files find it whatever order they run in.
TypeRegistry& Types() {
    static auto& types = *new TypeRegistry;
    return types;
}

} // namespace

void Component::SetEnabled(bool enabled) {
    const bool changed = std::exchange(m_enabled, enabled) != enabled;
    if (!m_object)
        return;
    if (changed)
        m_object->NoteChange();
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_tearingDown || !m_object->IsActiveInHierarchy()) {
        Log::Debug("{} is inactive and starts no routine", m_object->Path());
        return {};
    }
    std::erase_if(m_routines, [](const auto& run) { return !run->IsRunning(); });
    const auto run = std::make_shared<detail::RoutineRun>(std::move(routine));
    // Listed before it starts, so that a `StopAllRoutines` from within its first step reaches it.
    // `run` keeps it alive if that empties the list.
    m_routines.push_back(run);
    run->Start();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    if (m_routines.empty())
        return;
    for (const auto& run : std::exchange(m_routines, {}))
        run->Stop();
}

void Component::SleepWhileTweening(const AnyRef& target) {
    if (const Lifeline* line = target.Line())
        UpdateLoop::SleepWhileTweening(*this, *line);
}

void Component::FixedUpdate() {
    UpdateLoop::Excuse(*this, kFixedPass);
}
void Component::Update() {
    UpdateLoop::Excuse(*this, kUpdatePass);
}
void Component::LateUpdate() {
    UpdateLoop::Excuse(*this, kLatePass);
}

void Component::Refresh() {
    const auto isAwake = [this] { return !m_tearingDown && m_object->IsActiveInHierarchy(); };
    if (!m_created && isAwake()) {
        // Set before the call, so that a `Refresh` from within `OnCreated` does not announce it
        // twice.
        m_created = true;
        Invoke(&Component::OnCreated, "OnCreated");
    }
    if (!isAwake())
        StopAllRoutines();

    // Asked afresh, since `OnCreated` may have disabled the component or begun its teardown.
    const bool live = m_enabled && isAwake();
    if (std::exchange(m_live, live) == live)
        return;
    if (live) {
        UpdateLoop::Enter(*this);
        Invoke(&Component::OnEnabled, "OnEnabled");
    } else {
        UpdateLoop::Leave(*this);
        Invoke(&Component::OnDisabled, "OnDisabled");
    }
}

void Component::TearDown() {
    // Makes `Refresh` treat the component as asleep: routines stop, and a live one leaves the
    // update loop and gets `OnDisabled`, before `OnDestroyed`.
    m_tearingDown = true;
    Refresh();
    if (std::exchange(m_created, false))
        Invoke(&Component::OnDestroyed, "OnDestroyed");
    std::erase(m_object->m_components, this);
    m_object->Restructured();
    Expire();
}

void Component::Invoke(void (Component::*callback)(), std::string_view name) {
    try {
        (this->*callback)();
    } catch (...) {
        LogFailure(name);
    }
}

void Component::LogFailure(std::string_view callback) const {
    LogException(std::current_exception(),
                 fmt::format("{}::{} of {}", ReadableName(typeid(*this)), callback, m_object->Path()));
}

ComponentTypes::Factory ComponentTypes::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found != Types().byName.end() ? found->second : nullptr;
}

ComponentTypes::Factory ComponentTypes::Find(const std::type_info& type) {
    const auto found = Types().byType.find(type);
    return found != Types().byType.end() ? found->second : nullptr;
}

void ComponentTypes::Remember(const std::type_info& type, Factory factory) {
    Types().byType.try_emplace(type, factory);
}

// Lists `game::Door` as `Door`; without a colon, npos + 1 is 0 and the name stays whole. When a
// name is taken, the first factory keeps it, but the type is still remembered.
void ComponentTypes::Add(std::string_view name, const std::type_info& type, Factory factory) {
    // A template's element names cannot hold a namespace.
    name.remove_prefix(name.rfind(':') + 1);
    if (!Types().byName.emplace(name, factory).second)
        Log::Error("two components are registered as {}", name);
    Remember(type, factory);
}

} // namespace engine
