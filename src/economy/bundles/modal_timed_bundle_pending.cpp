/*
 * Finishes at once, after passing Pending a text naming the feature.
 */
#include "economy/bundles/modal_timed_bundle.h"

Task<> Modal_TimedBundle::AwardBundleContents() {
    Pending("economy: timed bundle");
    co_return;
}
