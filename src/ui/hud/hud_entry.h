#pragma once

#include "core/containers/registry.h"
#include "engine/canvas/ui.h"
#include "engine/prelude.h"

#include <functional>

#include <string_view>
#include <typeinfo>

// A feature's entry on the main panel: its own component, which the feature writes in its own folder and puts on its
// button in the panel's template. It says when the button shows, what its icon, badge and bar show, what its
// countdown says and what a tap opens. The HUD keeps the rows and the layout, and calls each entry at the place that
// it registered.
class HudEntry : public engine::Component {
public:
    // Wires the taps of its button, and of any other that it keeps, as the panel is made.
    void WireTaps();

    // Whether it shows, with its icon and badge. With `mayShow` false it hides, whatever its feature says.
    virtual void ShowOrHide(bool mayShow) = 0;
    // Its bars and badges, after its feature's state has changed.
    virtual void Refresh() {}
    // Its countdowns, once a second.
    virtual void EverySecond() {}
    // What a tap of its own button does.
    virtual void Tap() {}
    // The language changed while the panel is up. Its countdowns are written again within a second where they run;
    // one that also shows where they stand still writes its words again here.
    virtual void OnLanguageChanged() {}

protected:
    // Wires the other buttons that it keeps.
    virtual void Wire() {}
    void OnClick(const Ref<engine::Button>& button, std::function<void()> action);
    void OnClick(const Ref<SceneObject>& part, std::function<void()> action);
    template <std::derived_from<Component> Part>
    void OnClick(const Ref<Part>& part, std::function<void()> action) {
        OnClick(part ? part->Object() : nullptr, std::move(action));
    }
};

namespace hud {

// The steps of the HUD's one-second tick that an entry's countdown runs in.
enum class Tick {
    None,
    WithIcons,  // with the panel's own icons and countdowns
    WithEvents, // with the live events'
};

struct EntryRow {
    // The name of the entry's button, by which the HUD's operations reach it.
    std::string_view button;
    // Its place among the entries that the HUD lays out whenever it is reset for a place; 0 for none.
    int place = 0;
    Tick tick = Tick::None;
    // Its place in its step of the tick.
    int tickPlace = 0;
    const std::type_info* type = nullptr;

    std::string_view Order() const { return button; }
};

template <class Entry>
bool AddEntry(EntryRow row) {
    row.type = &typeid(Entry);
    return Registry<EntryRow>::Add(row);
}

// Wires every entry of a panel that is being made.
void WireEntries(SceneObject& panel);
// The main panel's entry of that button, if the panel is up and has it.
Ref<HudEntry> FindEntry(std::string_view button);
void ShowOrHideEntry(std::string_view button, bool mayShow = true);
void RefreshEntry(std::string_view button);
void TapEntry(std::string_view button);
// Lays out every entry that has a place, in their places: each shows or hides, then refreshes.
void ResetEntries();
void TickEntries(Tick tick);
void EntriesHearLanguageChanged();

} // namespace hud

// In the entry's source file, in place of REGISTER_COMPONENT: `REGISTER_HUD_ENTRY(HarvestEntry, {.button = ...});`
#define REGISTER_HUD_ENTRY(Type, ...)                                                                                  \
    REGISTER_COMPONENT(Type);                                                                                          \
    [[maybe_unused]] static const bool ENGINE_JOIN(kHudEntry, __COUNTER__) = ::hud::AddEntry<Type>(__VA_ARGS__)
