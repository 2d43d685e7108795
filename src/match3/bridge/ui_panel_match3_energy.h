#pragma once

#include <optional>

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

// The player's match-3 lives and the time to the next one, with a life for gems or for an advert when none is left,
// and the gold pass, which raises the most lives there can be.
class UIPanel_Match3_Energy : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_Match3_Energy";
    static constexpr int kLifeGems = 50;

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    void Refresh();
    void OpenBattlePassPromo();

private:
    void Update() override;
    void BuyWithGems();
    void WatchAdvert();
    Task<> AddAdvertLife();
    void ShowGoldPass();
    void TapGoldPass();

    Ref<engine::Text> titleText;
    Ref<engine::Text> energyText;
    Ref<engine::Text> lbl_leftdownTime;
    Ref<engine::Button> closeBtn;
    Ref<engine::Button> btn_AddEnergy;
    Ref<engine::Button> match3AdEnergy;
    Ref<SceneObject> battlePassPromoRoot;
    Ref<engine::Text> activeBtnLabel;
    Ref<engine::Text> activeGoldProText;
    Ref<engine::Button> activeGoldPassBtn;

    float timer = 1;                       // seconds since the refill line was last written
    std::optional<bool> goldPassShownPaid; // what the offer's button says of the gold pass
};

// A small notice of lives that the game keeps for a later use; nothing opens it yet.
class UIPanel_Prepare_MoreLevels : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;

private:
    Ref<engine::Text> titleText;
    Ref<engine::Text> energyText;
    Ref<engine::Button> closeBtn;
};
