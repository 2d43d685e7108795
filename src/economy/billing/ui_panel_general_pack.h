#pragma once

#include "engine/prelude.h"
#include "settings/text/wording.h"
#include "ui/framework/ui_panel_data_base.h"
#include "ui/rewards/reward_pack_item.h"

class DrawnObject;
class PremiumCurrencyPackDefinition;

// Who offers a general pack. The name goes into the pack's save id, by which its delivery finds its way back.
enum class GeneralPackType {
    GeneralPack_fogChest = 0,
    GeneralPack_shopPack_1 = 1,
    GeneralPack_shopPack_2 = 2,
    GeneralPack_findTreasure = 3,
    GeneralPack_elvesBook = 5,
    GeneralPack_wonderOfferGift = 6,
    GeneralPack_NormalPack = 7,
};

// A one-time pack shows a label saying so; a countdown pack closes when its time is up.
enum class GeneralPackEndType { OneTime, CountDown };

// The offer of a pack in the shared panel.
class UIPanelData_GeneralPack : public UIPanelDataBase {
public:
    // One-time.
    UIPanelData_GeneralPack(GeneralPackType packType, Wording title, Wording tip,
                            Shared<PremiumCurrencyPackDefinition> pack, Wording offer)
        : UIPanelDataBase("UIPanel_GeneralPack"),
          type(packType),
          titleText(std::move(title)),
          tipText(std::move(tip)),
          packDefinition(std::move(pack)),
          packEndType(GeneralPackEndType::OneTime),
          offerText(std::move(offer)) {}
    // With a countdown.
    UIPanelData_GeneralPack(GeneralPackType packType, Wording title, Wording tip,
                            Shared<PremiumCurrencyPackDefinition> pack, engine::TimeSpan timeLeft,
                            Ref<DrawnObject> tapped, Wording offer)
        : UIPanelDataBase("UIPanel_GeneralPack"),
          type(packType),
          titleText(std::move(title)),
          tipText(std::move(tip)),
          packDefinition(std::move(pack)),
          packEndType(GeneralPackEndType::CountDown),
          leftTime(timeLeft),
          clickObj(std::move(tapped)),
          offerText(std::move(offer)) {}

    GeneralPackType type;
    Wording titleText;
    Wording tipText;
    Shared<PremiumCurrencyPackDefinition> packDefinition;
    GeneralPackEndType packEndType;
    engine::TimeSpan leftTime;
    Ref<DrawnObject> clickObj;
    // Empty hides the offer label.
    Wording offerText;
    // One info text for each slot.
    std::vector<std::string> levelInfoText;

    // The one-time pack that was offered last, and when: the HUD keeps a way back to it for a while.
    static inline Shared<UIPanelData_GeneralPack> LastOneTimePack;
    static inline engine::DateTimeOffset LastShowTime;
};

// How a pack that the battle pass offers is paid for, as a remote setting gives it.
struct PackRemoteConfigPriceInfo {
    bool isPay = true;
    int payID = 68;
    int gems = 900;
};
