/*
 * Reaches the feature entries on the main panel, by button name or in the order that their
 * registered rows give. Entries() pairs components with their rows and keeps the list until the
 * panel changes; lookups, resets and ticks all read it. WireEntries works apart from that list, on
 * the panel it is handed. With no panel up the list is empty, so calls by name do nothing.
 */
#include "ui/hud/hud_entry.h"

#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

#include <map>
#include <typeindex>

void HudEntry::WireTaps() {
    OnClick(GetComponent<engine::Button>(), Bind(this, &HudEntry::Tap));
    Wire();
}

void HudEntry::OnClick(const Ref<engine::Button>& button, std::function<void()> action) {
    if (button)
        button->Clicked.Subscribe(this, std::move(action));
}

void HudEntry::OnClick(const Ref<SceneObject>& part, std::function<void()> action) {
    OnClick(part ? part->GetComponent<engine::Button>() : nullptr, std::move(action));
}

namespace hud {
namespace {

struct Placed {
    const EntryRow* row;
    Ref<HudEntry> entry;
};

// The entries of the panel that is up, found once for each panel.
const std::vector<Placed>& Entries() {
    static Ref<UIPanel_MainPanel> foundOn;
    static std::vector<Placed> found;
    const auto hud = CommonUISystem::Instance();
    const Ref<UIPanel_MainPanel> panel = hud ? hud->mainPanel : nullptr;
    // The second test drops old entries when there is no panel but foundOn already compares equal
    // to that empty panel.
    if (panel != foundOn || (!panel && !found.empty())) {
        foundOn = panel;
        found.clear();
        if (panel) {
            std::map<std::type_index, const EntryRow*> rows;
            for (const EntryRow& row : Registry<EntryRow>::All())
                rows.emplace(*row.type, &row);
            for (const Ref<HudEntry>& entry : panel->Object()->GetComponentsInChildren<HudEntry>(true)) {
                const HudEntry& component = *entry;
                // Through the reference, typeid gives the entry's own class, not HudEntry, and so
                // matches what AddEntry stored. A component whose class has no row is left out.
                const auto row = rows.find(typeid(component));
                if (row != rows.end())
                    found.push_back({row->second, entry});
            }
        }
    }
    return found;
}

std::vector<Placed> Sorted(int EntryRow::* place) {
    std::vector<Placed> placed;
    for (const Placed& each : Entries()) {
        // Place 0 drops out, as does an entry that has gone since the list was made: places 2, 0,
        // 1 come back as 1, 2. The result is a copy, so Entries() may rebuild while a caller loops
        // over it.
        if (each.row->*place > 0 && each.entry)
            placed.push_back(each);
    }
    std::ranges::stable_sort(placed, {}, [place](const Placed& each) { return each.row->*place; });
    return placed;
}

} // namespace

void WireEntries(SceneObject& panel) {
    for (const Ref<HudEntry>& entry : panel.GetComponentsInChildren<HudEntry>(true))
        entry->WireTaps();
}

Ref<HudEntry> FindEntry(std::string_view button) {
    for (const Placed& each : Entries()) {
        if (each.row->button == button)
            return each.entry;
    }
    return nullptr;
}

void ShowOrHideEntry(std::string_view button, bool mayShow) {
    if (const Ref<HudEntry> entry = FindEntry(button))
        entry->ShowOrHide(mayShow);
}

void RefreshEntry(std::string_view button) {
    if (const Ref<HudEntry> entry = FindEntry(button))
        entry->Refresh();
}

void TapEntry(std::string_view button) {
    if (const Ref<HudEntry> entry = FindEntry(button))
        entry->Tap();
}

void ResetEntries() {
    for (const Placed& each : Sorted(&EntryRow::place)) {
        each.entry->ShowOrHide(true);
        each.entry->Refresh();
    }
}

void EntriesHearLanguageChanged() {
    for (const Placed& each : Entries()) {
        if (each.entry && each.entry->Object()->IsActiveInHierarchy())
            each.entry->OnLanguageChanged();
    }
}

void TickEntries(Tick tick) {
    for (const Placed& each : Sorted(&EntryRow::tickPlace)) {
        // A row with a tick but tickPlace 0 never gets this far, since Sorted has dropped it.
        if (each.row->tick == tick)
            each.entry->EverySecond();
    }
}

} // namespace hud
