#pragma once

#include "engine/prelude.h"

namespace match3 {

// Puts every renderer below it on one sorting layer, each a little nearer than the one before. A subtree with a helper
// of its own is left to that.
class SortingLayerHelper : public Component {
public:
    static constexpr int kKeepOrder = -1;

    void Describe(Fields& fields) override;

    std::string SortingLayerName = "Default";
    int SortingOrder = kKeepOrder;

    // To be called after something was added below it.
    void Refresh();
    void ChangeSortingLayer(const Ref<SceneObject>& object, int& index) const;

private:
    void OnStarted() override { Refresh(); }
};

} // namespace match3
