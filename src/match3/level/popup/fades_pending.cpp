/*
 * Defines the same fade members as fades.cpp, but each body just calls engine::Pending, so a
 * program can link one of the two files and not both.
 */
#include "match3/level/popup/fades.h"

#include "engine/core/pending.h"

namespace match3 {

void AlphaFade::Describe(Fields&) {
    engine::Pending("match3: level flow");
}

bool AlphaFade::FadeOutAnim(Callback) {
    engine::Pending("match3: level flow");
    // This is false, which tells the caller that the callback was dropped.
    return {};
}

void AlphaFade::ActionAnim(float, Callback) {
    engine::Pending("match3: level flow");
}

void AlphaFade::StopActionAnim() {
    engine::Pending("match3: level flow");
}

void AlphaFade::Update() {
    engine::Pending("match3: level flow");
}

// The callback is not run, so a step that waits for the fade does not follow.
void CanvasGroupFade::FadeInAnim(Callback) {
    engine::Pending("match3: level flow");
}

void CanvasGroupFade::ResetAlpha() const {
    engine::Pending("match3: level flow");
}

void CanvasGroupFade::OnCreated() {
    engine::Pending("match3: level flow");
}

void ImageFade::FadeInAnim(Callback, bool) {
    engine::Pending("match3: level flow");
}

void ImageFade::OnStarted() {
    engine::Pending("match3: level flow");
}

} // namespace match3
