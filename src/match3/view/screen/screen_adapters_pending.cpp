/*
 * Passes each out-of-line method of the three screen components to engine::Pending under one
 * shared label, touching no field and using no argument. Match3BgFullScreen's camera handler,
 * defined inline in the class, calls RefreshSize and so ends in the same call.
 */
#include "match3/view/screen/screen_adapters.h"

#include "engine/core/pending.h"

namespace match3 {

void BackgroundAdapter::Describe(Fields&) {
    engine::Pending("match3: views");
}

void BackgroundAdapter::Adapt(const Ref<engine::Camera>&) {
    engine::Pending("match3: views");
}

void BackgroundAdapter::OnCreated() {
    engine::Pending("match3: views");
}

void Match3BgFullScreen::Describe(Fields&) {
    engine::Pending("match3: views");
}

void Match3BgFullScreen::RefreshSize() {
    engine::Pending("match3: views");
}

void Match3BgFullScreen::RefreshSizeExtra() {
    engine::Pending("match3: views");
}

void Match3BgFullScreen::OnStarted() {
    engine::Pending("match3: views");
}

void CanvasScalarAdapter::OrientationChanged(bool) {
    engine::Pending("match3: views");
}

void CanvasScalarAdapter::OnCreated() {
    engine::Pending("match3: views");
}

} // namespace match3
