#pragma once

#include "engine/math/curve.h"
#include "match3/view/element.h"

namespace engine {
class ParticleSystem;
}

namespace match3 {

// A lawnmower, which fills up with the jellies of its colour and shows how many it still needs.
class ElementLawnmower : public Element {
public:
    static constexpr float FLY_TIME_MIN = 0.7f;
    static constexpr float FLY_TIME_MAX = 1.5f;
    static constexpr float DELAY_TIME_ADDPROGRESS = 0.5f;
    static constexpr float PROGRESS_GROWING_TIME = 0.6f;
    static constexpr float DELAY_TIME_BEFORE_RUN = 0.3f;
    static constexpr float AVERAGE_TIME_ONE_CELL = 0.2f;
    static constexpr float MIN_RUN_TIME = 0.6f;
    static constexpr float MAX_RUN_TIME = 1.6f;
    static constexpr float VACUUM_LEAD_CELLCOUND = 1.6f; // How far ahead of it cells are cleared.
    static constexpr int PRE_LOCK_CELL_MOVE_COUNT = 3;

    struct ParticleConfig {
        Ref<engine::ParticleSystem> par;
        bool setColorBaseElementColor = false;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    int targetCount = 0;
    int currentCount = 0;
    bool ReadToRun = false; // It is full, and has finished showing so.
    engine::Curve moveSpeedCurve;
    Vector2 jellyFlyOffset{0};

    void InitView() override;
    void UpdateAnimSkin(std::string_view animName = {}, bool loop = false, float startTime = 0) override;
    void OnHPChange() override { AddTarget(); }
    void ShowClickAnim() override { ShowAnim("click"); }

    // A jelly has arrived. The last one makes the model invincible, which marks it as ready.
    void AddTarget();
    // Fills it at once.
    void FullProgressValue();
    // For the copy that flies to the goal.
    void FullProgress();
    void RefreshNum(int num);

    void ShowCollectJellyEffect();
    void ShowRunAnim();
    void ShowRunEffect();
    void Over() { DestroySelf(); }

    static Color GetParticleColor(ElementColor color);

private:
    void LateUpdate() override;

    void Face(Direction direction);
    void TintParticles();
    Routine CountUp();

    Ref<engine::Rig> m_upAnim;
    Ref<engine::Rig> m_downAnim;
    Ref<engine::Rig> m_leftAnim;
    Ref<engine::Rig> m_rightAnim;
    Ref<engine::Rig> m_oneNumAnim;
    Ref<engine::Rig> m_twoNumLAnim;
    Ref<engine::Rig> m_twoNumRAnim;
    Ref<SceneObject> m_collectParticleTrans;
    Ref<SceneObject> m_runParticleTrans;
    std::vector<ParticleConfig> m_collectParticles;
    std::vector<ParticleConfig> m_runParticles;
    float m_progressGrowPassTime = 0;
};

} // namespace match3
