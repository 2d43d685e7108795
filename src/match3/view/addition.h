#pragma once

#include "match3/model/items/addition_model.h"
#include "match3/view/item_view.h"

namespace match3 {

// The view of a layer under a piece.
class Addition : public ItemView {
public:
    struct Factory {
        // Adds the view component for that type; none for AdditionType::None.
        static Ref<Addition> Create(const Ref<SceneObject>& viewObject, AdditionType type);
    };

    Shared<AdditionModel> addition() const { return model().As<AdditionModel>(); }

    void UpdateHolder(const Ref<Grid>& grid) override;
    void UpdateAnimSkin(std::string_view animName = {}, bool loop = false, float startTime = 0) override;
    void UpdateView() override;
    void OnHPChange() override;
    bool ShowCollectAnim(int index) override;
    void ShowStillAnim() { ShowAnim("still"); }
};

} // namespace match3
