#pragma once

#include "engine/prelude.h"
#include "ui/framework/ui_panel_data_base.h"

class DrawnObject;
class PremiumCurrencyPackDefinition;

enum class GeneralPackType { GeneralPack_fogChest };

// The offer of a pack.
class UIPanelData_GeneralPack : public UIPanelDataBase {
public:
    // With a countdown.
    UIPanelData_GeneralPack(GeneralPackType packType, std::string title, std::string tip,
                            Shared<PremiumCurrencyPackDefinition> pack, engine::TimeSpan timeLeft,
                            Ref<DrawnObject> tapped, std::string offer)
        : UIPanelDataBase("UIPanel_GeneralPack"),
          type(packType),
          titleText(std::move(title)),
          tipText(std::move(tip)),
          packDefinition(std::move(pack)),
          leftTime(timeLeft),
          clickObj(std::move(tapped)),
          offerText(std::move(offer)) {}

    GeneralPackType type;
    std::string titleText;
    std::string tipText;
    Shared<PremiumCurrencyPackDefinition> packDefinition;
    engine::TimeSpan leftTime;
    Ref<DrawnObject> clickObj;
    std::string offerText;

    // The one-time pack that was offered last, and when.
    static inline Shared<UIPanelData_GeneralPack> LastOneTimePack;
    static inline engine::DateTimeOffset LastShowTime;
};
