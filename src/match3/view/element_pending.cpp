/*
 * Gives the methods of Element bodies that report to engine::Pending under one shared label and do
 * nothing else to the view. The parameters are unnamed because no body reads them. Where a result
 * is due, the body follows the call with an empty value of the return type: an empty string,
 * false, zero or an empty Ref. No body reads or writes a member, so their order does not matter
 * among themselves.
 */
#include "match3/view/element.h"

#include "engine/core/pending.h"

namespace match3 {

// The result is a reference, so it needs an object that outlives the call; a local Ref or a
// temporary would leave it dangling. The static is shared by all elements, stays empty, and is
// separate from m_clockNumber. Callers have to test it before they use it.
const Ref<AlarmClockNumber>& Element::ClockNumber() {
    engine::Pending("match3: views");
    static Ref<AlarmClockNumber> neutral{};
    return neutral;
}

void Element::InitView() {
    engine::Pending("match3: views");
}

void Element::UpdateView() {
    engine::Pending("match3: views");
}

void Element::PostInitView() {
    engine::Pending("match3: views");
}

void Element::UpdateHolder(const Ref<Grid>&) {
    engine::Pending("match3: views");
}

void Element::UpdateAnimSkin(std::string_view, bool, float) {
    engine::Pending("match3: views");
}

void Element::ShowStillAnim() {
    engine::Pending("match3: views");
}

void Element::OnHPChange() {
    engine::Pending("match3: views");
}

void Element::OnTriggerCDChange() {
    engine::Pending("match3: views");
}

void Element::ShowTriggerAnim() {
    engine::Pending("match3: views");
}

void Element::ShowElimAnim() {
    engine::Pending("match3: views");
}

void Element::ShowClockElimAnim(std::string_view) {
    engine::Pending("match3: views");
}

// Yields an empty string, so a caller that plays the result has to cope with a clip name of no
// length.
std::string Element::GetEliminateAnimName() const {
    engine::Pending("match3: views");
    return {};
}

void Element::ShowClickAnim() {
    engine::Pending("match3: views");
}

void Element::ShowIdleAnim() {
    engine::Pending("match3: views");
}

void Element::ShowHintAnim(Vector2) {
    engine::Pending("match3: views");
}

void Element::ShowMoveAnim(bool, Vector2, float) {
    engine::Pending("match3: views");
}

void Element::ShowMoveToLawnmowerAnim(Direction) {
    engine::Pending("match3: views");
}

void Element::ShowInPlatform(int) {
    engine::Pending("match3: views");
}

void Element::ShowFallingAnim(Vector2) {
    engine::Pending("match3: views");
}

void Element::ShowDroppedAnim(Vector2) {
    engine::Pending("match3: views");
}

void Element::ShowBombAnim() {
    engine::Pending("match3: views");
}

void Element::StopAnim() {
    engine::Pending("match3: views");
}

void Element::PlayAffectedAni() {
    engine::Pending("match3: views");
}

void Element::ShowJump(bool, float) {
    engine::Pending("match3: views");
}

void Element::ShakeSlightly(const std::vector<ElementShakeInfo>&) {
    engine::Pending("match3: views");
}

void Element::PrepareForMask() {
    engine::Pending("match3: views");
}

// The empty value is false, which tells the caller that no collect animation has been started.
bool Element::ShowCollectAnim(int) {
    engine::Pending("match3: views");
    return {};
}

void Element::ShowCollectSpineAnim(ElementType, const Ref<engine::Rig>&) const {
    engine::Pending("match3: views");
}

void Element::ShowCollectEffect() {
    engine::Pending("match3: views");
}

void Element::ShowCollectFlyEffect(const Ref<SceneObject>&, int, int) {
    engine::Pending("match3: views");
}

void Element::OnAnimCompleteDelegate(const Shared<engine::ClipPlay>&) {
    engine::Pending("match3: views");
}

void Element::RefreshHpLater(float) {
    engine::Pending("match3: views");
}

void Element::CancelHpRefresh() {
    engine::Pending("match3: views");
}

void Element::StartCollectTrail(ElementType, const Ref<SceneObject>&, int, int) {
    engine::Pending("match3: views");
}

void Element::UpdateEditorSkin(std::string, std::string, bool, float) {
    engine::Pending("match3: views");
}

void Element::ShowMiceBoxStill() {
    engine::Pending("match3: views");
}

// False here means that the piece counts as not lying on an antique.
bool Element::LiesOnAntique() const {
    engine::Pending("match3: views");
    return {};
}

// Zero seconds, which leaves a caller no time to wait before the view follows the new hit points.
float Element::ShowHit() {
    engine::Pending("match3: views");
    return {};
}

void Element::ShowAntiqueBoxHit() {
    engine::Pending("match3: views");
}

void Element::ShowUmbrellaStrike() {
    engine::Pending("match3: views");
}

void Element::Later(float, void (match3::Element::*)(), int) {
    engine::Pending("match3: views");
}

// An empty Ref: there is no object to fly, and the caller must check for that before it positions
// or animates the result.
Ref<SceneObject> Element::TakeFlyingObject(int) {
    engine::Pending("match3: views");
    return {};
}

} // namespace match3
