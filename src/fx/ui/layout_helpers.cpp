/*
 * Small components that fit panels to the device and route input. The notch adapter compares the
 * safe area with its last reading each frame and shifts its rects when it changes. The nested
 * scroll component shares one drag between two scroll views by switching one on and the other off
 * as the direction changes. The others switch an object on, set a button's text or are merely
 * registered here.
 */
#include "fx/ui/layout_helpers.h"

#include "engine/canvas/ui.h"
#include "engine/render/screen.h"

using engine::PointerEvent, engine::Screen, engine::ScrollView;

REGISTER_COMPONENT(UI_NotchAdapter);
REGISTER_COMPONENT(UI_NestedScrollRect);
REGISTER_COMPONENT(ObjectEnableActivateObject);
REGISTER_COMPONENT(Component_SurvivesBetweenScenes);
REGISTER_COMPONENT(Component_TouchOk);

void UI_NotchAdapter::UI_NA_Data::Describe(Fields& fields) {
    fields.Add("targetRect", targetRect);
    fields.Add("adapterType", adapterType);
    fields.Add("anchorType", anchorType);
}

Vector2 UI_NotchAdapter::GetNotchVector() {
    // x is the inset on the left and y the one on the right. A screen 2400 wide whose safe area
    // runs from 100 to 2400 gives (100, 0).
    return {Screen::SafeArea().x, Screen::Size().x - Screen::SafeArea().XMax()};
}

// A window has no orientation: that the device was turned shows in the notch changing sides.
void UI_NotchAdapter::LateUpdate() {
    if (GetNotchVector() == m_notch)
        return;
    m_notch = GetNotchVector();
    // The screen counts as flipped when the right inset is the larger; equal insets count as not
    // flipped.
    DoAdapterLogic(m_notch.y > m_notch.x);
}

void UI_NotchAdapter::DoAdapterLogic(bool flipScreen) {
    for (size_t i = 0; i < mAdaptDatas_.size(); ++i) {
        const auto& [rect, adapter, anchor] = mAdaptDatas_[i];
        // The resting offsets are recorded once, on the first pass, and later shifts start from
        // them, so they do not add up. An unset rect still gets an entry, which keeps the two
        // lists in step by index.
        if (i == m_origins.size())
            m_origins.push_back(rect ? Offsets{rect->OffsetMin(), rect->OffsetMax()} : Offsets{});
        if (!rect)
            continue;
        const bool movesWhole = adapter == AdapterType::PosX;
        // A rect at one side moves only while the notch is on that side. LeftAndRight follows the
        // notch to either side, but not for a rect that moves whole.
        const bool hugsNotch = anchor == (flipScreen ? AnchorType::Right : AnchorType::Left) ||
                               (anchor == AnchorType::LeftAndRight && !movesWhole);
        const Vector2 shift{hugsNotch ? (flipScreen ? -m_notch.y : m_notch.x) : 0, 0};
        // Moving whole shifts both offsets, while otherwise only the edge at the notch moves in.
        // With 100 on the left, a PosX rect slides right by 100 and a stretched one loses 100 of
        // its width. Flipped, the right edge takes the -100 instead.
        rect->SetOffsets(m_origins[i].min + (movesWhole || !flipScreen ? shift : Vector2(0)),
                         m_origins[i].max + (movesWhole || flipScreen ? shift : Vector2(0)));
    }
}

void UI_NestedScrollRect::Describe(Fields& fields) {
    fields.Add("anotherScrollRect", anotherScrollRect);
    fields.Add("thisIsUpAndDown", thisIsUpAndDown);
}

void UI_NestedScrollRect::OnCreated() {
    thisScrollRect = GetComponent<ScrollView>();
    // The search starts at the parent, so it cannot find the scroll view on this very object.
    if (!anotherScrollRect)
        anotherScrollRect = Object()->Parent()->GetComponentInParent<ScrollView>();
}

void UI_NestedScrollRect::OnBeginDrag(PointerEvent& event) {
    // The direction is not judged until OnDrag, so the other view hears of the start in either
    // case.
    anotherScrollRect->OnBeginDrag(event);
}

void UI_NestedScrollRect::OnDrag(PointerEvent& event) {
    if (anotherScrollRect->IsEnabled())
        anotherScrollRect->OnDrag(event);
    const bool isSideways = std::abs(event.delta.x) > std::abs(event.delta.y);
    // With `thisIsUpAndDown` set, a delta of (3, 8) keeps the drag here and (8, 3) gives it to the
    // other view. Equal parts count as up and down. The choice is made anew for each event and
    // governs forwarding from the next one.
    const bool isMine = isSideways != thisIsUpAndDown;
    thisScrollRect->SetEnabled(isMine);
    anotherScrollRect->SetEnabled(!isMine);
}

void UI_NestedScrollRect::OnEndDrag(PointerEvent& event) {
    anotherScrollRect->OnEndDrag(event);
    // Both views are switched back on, or the one that lost this drag would stay off for the next.
    anotherScrollRect->SetEnabled(true);
    thisScrollRect->SetEnabled(true);
}

void ObjectEnableActivateObject::OnEnabled() {
    if (needActivateObj)
        needActivateObj->SetActive(true);
}

void Component_TouchOk::Describe(Fields& fields) {
    fields.Add("buttonText", buttonText);
    fields.Handler("Event_TouchOK", this, &Component_TouchOk::Event_TouchOK);
}

void Component_TouchOk::SetButtonText(const std::string& text) {
    buttonText->SetText(text);
}
