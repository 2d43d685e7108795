#pragma once

#include "engine/canvas/ui.h"
#include "match3/model/types.h"
#include "ui/framework/ui_panel_base.h"

class UIPanelData_Match3ItemShop;

// Sells match-3 boosters for gems: one booster that is out of stock, or, when a level has run out of moves, five more
// moves with boosters that grow with each purchase in the level, played onto the board at once. Beside that offer,
// once a level, two moves for an advert. Giving up the out-of-moves offer ends the level.
class UIPanel_Match3_ItemShop : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_Match3_ItemShop";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    void Refresh();
    void RefreshItems();

private:
    using Objects = std::vector<Ref<SceneObject>>;

    bool InFailShop() const;
    void OnBuy();
    void OnClose();
    void OnAdvert();
    Task<> GiveRewards();
    Task<> GiveFailShopRewards();
    void GiveExtraMoves(int moves);
    Task<> ShowExtraMoves();
    // A copy of a card, on the top layer where it stands, that grows as it leaves the panel.
    Ref<SceneObject> LiftCard(size_t slot) const;
    // Plays on with the new count, flown from the card.
    static void ShowMovesFrom(const Ref<SceneObject>& card);
    const Objects* PicturesOf(match3::PropsType kind) const;

    Ref<engine::Text> titleText;
    Ref<engine::Text> infoText;
    Ref<engine::Text> btnText;
    Ref<engine::Button> btn;
    Ref<engine::Button> closebtn;
    Objects itemsGOs;
    std::vector<Ref<engine::Text>> itemNumTexts;
    Objects bombImages;
    Objects horiAndVertImages;
    Objects ColorBombImages;
    Objects add5MovesImages;
    Objects SpoonImages;
    Objects brushImages;
    Objects gloveImages;
    Objects bellImages;
    Vector3 oneCardsLocalPos{0};
    Vector3 oneCardsEular{0};
    std::vector<Vector3> twoCardsLocalPos;
    std::vector<Vector3> twoCardsEular;
    std::vector<Vector3> threeCardsLocalPos;
    std::vector<Vector3> threeCardsEular;
    Ref<engine::Button> adAddMovesBtn;
    Ref<engine::Text> adAddMovesText;
    Ref<SceneObject> ui_GrapeHarvest_FailTip;

    Shared<UIPanelData_Match3ItemShop> panelData;
    bool m_giving = false; // a purchase or an advert's moves are being carried out
};
