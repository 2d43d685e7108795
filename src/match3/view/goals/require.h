#pragma once

#include "engine/assets/assets.h"
#include "match3/view/goals/target_collect_effect.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace match3 {

class TargetModel;

// Where a goal's icon is shown.
enum class RequireType { LevelRequirePreview, LevelTopBar, LevelFailed, LevelAddFive, LevelStartPreview };

// The icon of one goal, with its number and its marks. The template "match3/require" has all its parts.
class Require : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> complete;
    Ref<SceneObject> uncomplete;
    Ref<engine::Text> numLabel;
    Ref<SceneObject> numBg;
    Ref<engine::Image> itemRender;
    Ref<SceneObject> itemRenderBg;
    Ref<SceneObject> itemSkeletal; // Takes the picture's place on the top bar, for goals that have a moving icon.
    bool isPreview = false;
    Shared<TargetModel> targetModel;

    // The picture's name, and the one that stands in for it until the goal is met.
    std::string CompletedIconDir;
    std::string UncompletedIconDir;

    Task<> InitView(RequireType type, Shared<TargetModel> goal);

    int num() const { return m_num; }
    void SetNum(int num);
    bool ShowNum() const { return m_showNum; }
    void SetShowNum(bool show);
    bool Completed() const { return m_completed; }
    void SetCompleted(bool completed);
    bool ShowCompleted() const { return m_showCompleted; }
    void SetShowCompleted(bool show);

    void UpdateNumView();
    void UpdateCompleteView();
    void UpdateItemView();
    // Mirrors the layout.
    void ReverseUI();

    // From the icon's first child to where flying items aim, in world units.
    Vector3 GetCollectFlyTargetOffset() const;
    void ShowCollectAnimAndPlaySound() { m_targetCollectEffect.ShowAnimCollected(); }
    void ShowParticleEffect(std::string_view name, float destroyDelay);
    void ShowCompleteAnim(const Shared<TargetModel>& goal);

private:
    void OnDestroyed() override;

    void Clear();
    void ShowMovingIcon(const Ref<SceneObject>& figure, std::string_view skin, float scale, Vector3 position);
    void InitWithLevelRequirePreview(const TargetModel& goal);
    Task<> InitWithLevelTopBar(Shared<TargetModel> goal);
    void InitWithLevelFailed(const TargetModel& goal);
    void InitWithAddFive(const TargetModel& goal);

    int m_num = 0;
    bool m_showNum = false;
    bool m_completed = false;
    bool m_showCompleted = false;
    std::string m_currIconDir;
    TargetType m_targetType = TargetType::None;
    TargetCollectEffect m_targetCollectEffect;
    std::vector<engine::AssetHandle> m_handles;
};

} // namespace match3
