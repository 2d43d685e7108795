#pragma once

#include "engine/prelude.h"

namespace match3 {

// Knows the screen that has a notch. The adapters below act only while `isIphoneX` is set.
class IphoneXAdapterManager : public Component {
public:
    static constexpr Rect LANDSCAPE_SAFE_AREA{132, 63, 2172, 1062}; // In screen pixels.

    inline static bool isIphoneX = false;
    inline static int SCREEN_WIDTH = 2436;
    inline static int SCREEN_HEIGHT = 1125;

private:
    void OnCreated() override;
};

// Remembers the anchors that its rectangle was laid out with.
class IphoneXAdapter : public Component {
public:
    Vector2 anchorMin{0};
    Vector2 anchorMax{0};

    static Rect GetSafeArea() { return IphoneXAdapterManager::LANDSCAPE_SAFE_AREA; }

private:
    void OnCreated() override;
};

// Moves its rectangle clear of the notch, once.
class IphoneXAdapterAnchorPosition : public Component {
public:
    void Describe(Fields& fields) override;

    float offsetX = 0;
    float offsetY = 0;

private:
    void OnCreated() override;
};

// Anchors its rectangle to the safe area.
class IphoneXAdapterBounds : public Component {
public:
    static Rect GetSafeArea() { return IphoneXAdapterManager::LANDSCAPE_SAFE_AREA; }
    void ApplySafeArea(const Rect& area);

private:
    void Update() override;

    Rect m_lastSafeArea;
};

} // namespace match3
