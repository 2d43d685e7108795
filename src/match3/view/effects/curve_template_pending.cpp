/*
 * Gives CurveTemplateInfo, CurveTemplate and AnimationTest bodies that do no work of their own:
 * each calls engine::Pending with the same text. Where a result is due, an empty value follows the
 * call, so if Pending returns, ToString gives an empty string and the three float queries give 0.
 * The arguments are unnamed and no member is read or written, so nothing carries over from one
 * call to the next.
 */
#include "match3/view/effects/curve_template.h"

#include "engine/core/pending.h"

namespace match3 {

void CurveTemplateInfo::Describe(Fields&) {
    engine::Pending("match3: views");
}

void CurveTemplateInfo::SetInfo(const CurveTemplateInfo&) {
    engine::Pending("match3: views");
}

std::string CurveTemplateInfo::ToString() const {
    engine::Pending("match3: views");
    return {};
}

void CurveTemplate::Describe(Fields&) {
    engine::Pending("match3: views");
}

void CurveTemplate::SetIsExecute(bool) {
    engine::Pending("match3: views");
}

void CurveTemplate::Reset() {
    engine::Pending("match3: views");
}

float CurveTemplate::CurveMaxDuration() const {
    engine::Pending("match3: views");
    return {};
}

float CurveTemplate::Progress() const {
    engine::Pending("match3: views");
    return {};
}

float CurveTemplate::TimeCount(bool) const {
    engine::Pending("match3: views");
    return {};
}

void CurveTemplate::Update() {
    engine::Pending("match3: views");
}

void CurveTemplate::Start() {
    engine::Pending("match3: views");
}

void CurveTemplate::Stop() {
    engine::Pending("match3: views");
}

void CurveTemplate::Animation(float) {
    engine::Pending("match3: views");
}

void CurveTemplate::Pose(float) {
    engine::Pending("match3: views");
}

void CurveTemplate::ReportProgress() {
    engine::Pending("match3: views");
}

void AnimationTest::Describe(Fields&) {
    engine::Pending("match3: views");
}

void AnimationTest::Update() {
    engine::Pending("match3: views");
}

} // namespace match3
