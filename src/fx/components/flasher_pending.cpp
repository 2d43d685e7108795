/*
 * Defines the two DrawnObject overloads so that they only report themselves as pending.
 */
#include "fx/components/flasher.h"

#include "engine/core/pending.h"

void Flasher::FlashWhite(const Ref<DrawnObject>&) {
    engine::Pending("fx: object components");
}

void Flasher::NudgeHue(const Ref<DrawnObject>&, bool) {
    engine::Pending("fx: object components");
}
