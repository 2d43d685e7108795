#pragma once

#include "garden/objects/drawn_object.h"

// A piece of scenery that only reacts to touches: it bounces, and runs its handler or else chatters.
class DrawnTouchObject : public DrawnObject {
public:
    void Describe(Fields& fields) override;

    void MainInitialization() override { m_initialized = true; }
    void Select() override {}
    void Deselect() override;
    void Tapped() override;
    void DoubleTapped() override;

    // The handler's name; empty for none. It is looked up when the object starts.
    std::string TouchEventFuncName;

private:
    void OnStarted() override;
    void Update() override {}
    void LateUpdate() override {}

    void Bounce() const;
    static bool TryOfferAdvert();

    static inline int _sessionTapRewardedAdCount = 0;

    void (*Event_CustomTapFunction)(DrawnTouchObject&) = nullptr;
};
