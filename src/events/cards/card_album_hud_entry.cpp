// The card album's button on the main panel, with the icon of its season, while the album runs.

#include "events/cards/collect_card_system.h"
#include "game/activity_state.h"
#include "ui/hud/events/hud_event_entry.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"

namespace {

class CardAlbumHudEntry : public HudEntry {
public:
    void ShowOrHide(bool mayShow) override {
        const CollectCardSystem& album = CollectCardSystem::Instance();
        const bool shown = mayShow && album.collectActivityState == ActivityModuleState::Success;
        hud::Show(Object(), shown);
        if (shown && !album.curSeason.empty())
            GetComponent<HudEventEntry>()->ShowIcon("Icon_CollectCard_" + album.curSeason);
    }

    void Tap() override { hud::OpenPopup("UIPanel_CardGroup_" + CollectCardSystem::Instance().curSeason); }
};

} // namespace

REGISTER_HUD_ENTRY(CardAlbumHudEntry, {.button = "collectionRoot"});
