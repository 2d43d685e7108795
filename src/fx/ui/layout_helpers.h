#pragma once

// Small components that fit panels to the device and route their input.

#include "engine/canvas/pointer_event.h"
#include "engine/prelude.h"

namespace engine {
class RectTransform;
class ScrollView;
class Text;
} // namespace engine

// Moves parts that hug a side of the screen out of the way of a notch on that side.
class UI_NotchAdapter : public Component {
public:
    enum class AdapterType { PosX, OffsetMinX }; // moves the part, or one of its edges
    enum class AnchorType { None, Left, Right, LeftAndRight };

    struct UI_NA_Data {
        void Describe(Fields& fields);

        Ref<engine::RectTransform> targetRect;
        AdapterType adapterType = AdapterType::PosX;
        AnchorType anchorType = AnchorType::None;
    };

    void Describe(Fields& fields) override { fields.Add("mAdaptDatas_", mAdaptDatas_); }

    // The unsafe pixels at the left and at the right.
    static Vector2 GetNotchVector();
    // The notch is on the right of a flipped screen.
    void DoAdapterLogic(bool flipScreen);

private:
    struct Offsets {
        Vector2 min;
        Vector2 max;
    };

    void LateUpdate() override;

    std::vector<UI_NA_Data> mAdaptDatas_;
    std::vector<Offsets> m_origins; // as the layout had them
    Vector2 m_notch{0};
};

// For a scroll view inside one of the other direction: each drag goes to the one along which it mostly runs.
class UI_NestedScrollRect : public Component, public engine::IDragHandler {
public:
    void Describe(Fields& fields) override;

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

private:
    void OnCreated() override;

    Ref<engine::ScrollView> anotherScrollRect; // the next one above it unless set
    Ref<engine::ScrollView> thisScrollRect;
    bool thisIsUpAndDown = true;
};

// Switches another object on whenever it is switched on itself.
class ObjectEnableActivateObject : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("needActivateObj", needActivateObj); }

private:
    void OnEnabled() override;

    Ref<SceneObject> needActivateObj;
};

class Component_SurvivesBetweenScenes : public Component {
    void OnStarted() override { Object()->KeepAcrossScenes(); }
};

// A button that remembers having been pressed.
class Component_TouchOk : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsTouchOK() const { return m_isTouchOK; }
    void Event_TouchOK() { m_isTouchOK = true; }
    void SetButtonText(const std::string& text);

private:
    Ref<engine::Text> buttonText;
    bool m_isTouchOK = false;
};
