#pragma once

#include "engine/math/curve.h"
#include "engine/prelude.h"

class Match3ShopConfig;

// A few assets that the whole game shares. It lives beside `Game`.
class GlobalAsset : public Component {
public:
    static Ref<GlobalAsset> Instance() { return s_instance; }
    void Describe(Fields& fields) override;

    int playerProfileCount = 10;
    engine::Curve cardScaleAnimCurve;
    // The scale of a full-screen panel as it opens.
    engine::Curve fullUIScaleAnimCurve;
    // Null until it has loaded, and when there is none.
    Shared<Match3ShopConfig> match3ShopConfig;

protected:
    void OnCreated() override { s_instance = this; }
    void OnStarted() override;

private:
    static inline Ref<GlobalAsset> s_instance;
};
