#pragma once

#include "core/globals/bundle_item.h"
#include "engine/prelude.h"
#include "services/module/service.h"

#include <optional>

class DrawnObject;

// The numbers are those that the records and the purchase payloads carry.
enum class BundleType { STARTER_BUNDLE = 0, ENABLE_BY_RULE = 1 };
enum class BundlePurchaseType { FREE = 0, GEM = 1, IAP = 2 };
enum class BundleEnableRuleType { CAMP_STARS = 0, MANUALLY_TRIGGERED = 1 };
enum class BundleEnableAction { STATIC_ON_MAP = 0, FALL_FROM_SKY = 1 };
enum class BundleStatus { DEACTIVE = 0, ACTIVE = 1, PURCHASED = 2, EXPIRED = 3 };

// How a bundle is bought and how long its offer lasts.
struct BundleConfig {
    BundleConfig() = default;
    BundleConfig(BundlePurchaseType purchaseType, int gemCost, std::string premiumPackId, std::string inGameItemId,
                 double expireSeconds, std::string expiredBundleId)
        : PurchaseType(purchaseType),
          GemCost(gemCost),
          PremiumPackID(std::move(premiumPackId)),
          InGameItemID(std::move(inGameItemId)),
          ExpireSeconds(expireSeconds),
          ExpiredBundleId(std::move(expiredBundleId)) {}

    BundlePurchaseType PurchaseType = BundlePurchaseType::FREE;
    int GemCost = 0;
    std::string PremiumPackID; // the save id of its entry in the pack catalogue
    std::string InGameItemID;  // the board object that carries it
    double ExpireSeconds = -1; // -1: no countdown
    std::string ExpiredBundleId;
};

// When a bundle becomes available.
struct BundleEnableConfig {
    BundleEnableAction EnableAction = BundleEnableAction::STATIC_ON_MAP;
    BundleEnableRuleType EnableRuleType = BundleEnableRuleType::MANUALLY_TRIGGERED;
    std::string StatKey; // the player statistic that the rule watches
    int StatValue = 0;   // the value at which it fires
};

// One bundle: a fixed set of board objects and currencies offered once.
struct BundleData {
    std::string ID;
    std::string NameLocKey;
    std::optional<std::string> DescriptionLocKey;
    BundleType Type = BundleType::STARTER_BUNDLE;
    BundleConfig Config;
    std::optional<BundleEnableConfig> EnableConfig;
    std::vector<BundleItem> BundleItems;

    void AddBundleItem(BundleItem item) { BundleItems.push_back(std::move(item)); }
};

// The bundle offers, their states and their timers.
class IBundleService : public IService {
public:
    // Registers or replaces a bundle, and reads its saved status again.
    virtual void AddBundle(Shared<BundleData> bundle) = 0;
    // By its id in any case; null for an unknown id.
    virtual Shared<BundleData> GetBundle(const std::string& id) = 0;
    // EXPIRED for an unknown id.
    virtual BundleStatus GetBundleStatus(const std::string& id) = 0;
    // Builds the bundles and reads their statuses again.
    virtual void RefreshBundleData() = 0;
    // Starts the offer's countdown, once: a running one is left as it is. With `listen`, its end marks it expired.
    virtual void StartBundleTimer(const std::string& bundleID, bool listen) = 0;
    virtual void StopBundleTimer(const std::string& bundleID) = 0;
    // The bundle's objects, without its currencies, become the chest's own loot.
    virtual void CreateLootContentsFromBundle(const Shared<BundleData>& /*bundleData*/,
                                              const Ref<DrawnObject>& /*chest*/) {}
};
