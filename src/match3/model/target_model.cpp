/*
 * Counts progress towards one goal of the level and posts notices under LevelTargets. NumElim
 * rises when items are counted, NumFlyArrived only when CountArrival is handed a notice, so a goal
 * can be complete while items are still in flight. A notice carries the change of the number left,
 * so collecting is negative.
 */
#include "match3/model/target_model.h"

#include "core/wq/model_binder.h"
#include "match3/model/model_prop_key.h"

namespace match3 {
namespace {

bool CountsInAnyColor(ElementType type) {
    using enum ElementType;
    static const std::vector kTypes = {MusicNote, Climber, Alternater, Mushroom, Clock, MarkedJelly, Lollipop};
    return engine::Contains(kTypes, type);
}

} // namespace

TargetModel::TargetModel(const TargetConfig& conf)
    : Type(conf.type), SubType(conf.subType), NumReq(conf.num), m_conf(conf) {}

bool TargetModel::EqualItem(ItemType type, int subType, ElementColor color) const {
    if (type != Type || subType != SubType) {
        return false;
    }
    return color == Color() || Type == ItemType::Collection ||
           (Type == ItemType::Element && CountsInAnyColor(static_cast<ElementType>(SubType)));
}

void TargetModel::AddNumElim(int count) {
    NumElim += count;
    // For other goals the count changes here without a notice.
    if (UpdateTargetsInstantly()) {
        ModelBinder::OnPropChanged(ModelPropKey::LevelTargets, TargetModelChangeInfo{Share(this), -count});
    }
}

void TargetModel::ShowWithoutFlight() {
    if (!UpdateTargetsInstantly()) {
        ModelBinder::OnPropChanged(ModelPropKey::LevelTargets, TargetModelChangeInfo{Share(this), -1, true});
    }
}

void TargetModel::AddNumReq(int count) {
    // The test reads the configured number, which stays 0, so the goal remains dynamic after
    // NumReq has grown.
    if (IsDynamic()) {
        NumReq += count;
        ModelBinder::OnPropChanged(
            ModelPropKey::LevelTargets,
            TargetModelChangeInfo{.targetModel = Share(this), .changeValue = count, .isRequirementChange = true});
    }
}

bool TargetModel::CountArrival(const TargetModelChangeInfo& change) {
    if (!change.isRequirementChange) {
        // A notice of -1 raises the arrivals by 1.
        NumFlyArrived -= change.changeValue;
    }
    return IsComplete() && NumFlyArrived >= NumReq;
}

std::string TargetModel::GetRemain() const {
    return fmt::format("type:{} Color:{} Rest:{} Res:{}", EnumName(Type), EnumName(Color()), GetRemainNum(),
                       Resource());
}

} // namespace match3
