#pragma once

#include "services/module/bundle_service.h"
#include "services/module/timer_service.h"

// The built-in bundles, each with the status saved under "bundlestatus/" and its id, and their countdowns, which the
// timer service keeps across restarts.
class BundleService : public Harrowick::Module::Services::AbstractService, public IBundleService {
public:
    void Awake() override;
    void Start() override;
    void Destroy() override {}

    void AddBundle(Shared<BundleData> bundle) override;
    Shared<BundleData> GetBundle(const std::string& id) override;
    BundleStatus GetBundleStatus(const std::string& id) override;
    void RefreshBundleData() override;
    void StartBundleTimer(const std::string& bundleID, bool listen) override;
    void StopBundleTimer(const std::string& bundleID) override;
    void CreateLootContentsFromBundle(const Shared<BundleData>& bundleData, const Ref<DrawnObject>& chest) override;

    // Saves a status, which the service reads again only on a refresh or a restart. Unknown ids are ignored.
    void SetBundleStatus(const std::string& id, BundleStatus status);

    // Enables the bundles whose rule watches that statistic and fires at exactly that value: a chest falls onto the
    // board for those that fall from the sky, and each one's offer starts.
    Task<> statValueChangeListener(std::string statKey, int statValue);
    // The end of a countdown marks its bundle expired.
    void timerListener(const std::string& timerId, double duration, double remaining,
                       Harrowick::Garden::EnumTimerStatus status);

private:
    void AddTimedBundle(const std::string& id, double durationSeconds, int starsToSpawn, std::vector<BundleItem> items,
                        BundlePurchaseType purchaseType, int gemCost);
    void AddManuallyTriggeredBundle(const std::string& id, double durationSeconds, std::vector<BundleItem> items,
                                    BundlePurchaseType purchaseType, int gemCost);
    // Listens to the statistic that the chests' rules watch: the home's stars as they are earned.
    void constructStatListenerData();
    void constructBundleMap();
    void constructBundleStatusMap();
    static BundleStatus readPersistedBundleStatus(const std::string& id);

    engine::OrderedMap<std::string, Shared<BundleData>> bundleMap;
    engine::OrderedMap<std::string, BundleStatus> bundleStatusMap;
};
