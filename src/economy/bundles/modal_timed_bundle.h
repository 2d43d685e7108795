#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "services/module/bundle_service.h"
#include "ui/framework/ui_panel_base.h"

class Component_Overlay_DrawnObjectIcon;
class PremiumCurrencyPackDefinition;

// The offer of one bundle: its objects, the time left and a price in gems or at the store. The baby elves' pack has a
// layout of its own. The panel keeps the bundle that it showed last, from which a paid delivery awards the contents.
class Modal_TimedBundle : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    Task<> Show(Shared<BundleData> bundleData);
    void Hide() { HideSelf(); }
    void OnPurchase();
    Task<> PurchaseAndCreditTimedBundle(int cost);
    // Drops what the bundle shown last holds in a chest at home, or keeps it for the way home elsewhere.
    // With `gems` taken for it.
    Task<> AwardBundleContents(int gems = 0);
    // What a bundle paid at the store holds, awarded so without the panel: as the next start after a kill delivers it,
    // or once the offer's days are over and the panel has shown another.
    static Task<> AwardPaidBundle(std::string bundleId);

    Shared<PremiumCurrencyPackDefinition> GetCurrencyDefinition() const;
    bool IsBabyDragonPack() const;
    // The base price at the first premium state, and a hundred gems more for each further one.
    int GetPremiumCostForTimedBundle() const;

    const std::string& BundleId() const { return bundleId; }

private:
    void Update() override;

    Ref<engine::Button> btn_Buy, btn_BuyByMoney;
    Ref<SceneObject> GenericOfferContainer, CustomOfferContainer;
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> drawnObjectIcons;
    std::vector<Ref<engine::Text>> names;
    std::vector<Ref<SceneObject>> bundleItemsGO;
    Ref<engine::Text> timerLabel, t_LdftTime, timerLabelCustom;
    Ref<SceneObject> m_drawnCurrencyIcon;
    Ref<engine::Text> t_BuyCost, buttonLabelCustom, Discount;

    std::vector<std::pair<std::string, int>> itemsAndQuantity; // in the order of first mention
    std::string bundleId;
    BundleConfig bundleConfig;
    bool isGenericOffer = true;
    float timer = 1;
};
