// The timed chests fall as the home's stars reach the counts that their rules watch.

#include "economy/bundles/bundle_service.h"
#include "game/facts/play_facts.h"
#include "services/module/qz_services.h"

namespace {

constexpr auto kHomeTotalStar = "hometotalstar";

void OfferChestsForStars(const facts::HomeStarEarned& earned) {
    if (const Shared<BundleService> bundles = QzServices::GetBundleService().As<BundleService>())
        bundles->statValueChangeListener(kHomeTotalStar, earned.homeStars);
}

[[maybe_unused]] const bool kListens = (facts::OnHomeStarEarned.Subscribe(&OfferChestsForStars), true);

} // namespace
