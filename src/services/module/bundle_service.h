#pragma once

#include "core/globals/bundle_item.h"
#include "engine/prelude.h"
#include "services/module/service.h"

class DrawnObject;

// One bundle offer.
struct BundleData {
    std::string ID;
    std::vector<BundleItem> BundleItems;
};

// The bundle offers, their states and their timers.
class IBundleService : public IService {
public:
    // Null for an unknown id.
    virtual Shared<BundleData> GetBundle(const std::string& id) = 0;
    virtual void StartBundleTimer(const std::string& bundleID, bool listen) = 0;
    virtual void StopBundleTimer(const std::string& bundleID) = 0;
    virtual void CreateLootContentsFromBundle(const Shared<BundleData>& bundleData, const Ref<DrawnObject>& chest) = 0;
};
