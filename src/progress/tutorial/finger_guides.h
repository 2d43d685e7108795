#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"

#include <array>
#include <optional>

namespace engine {
class BoxCollider;
class Material;
class Trail;
} // namespace engine
class DrawnObject;

// Switches the trail that follows a pointing hand.
class TrailEffect : public Component {
public:
    void Describe(Fields& fields) override;

    // Shows or hides the trail when that changes, and always clears its points.
    void SetEffectActive(bool flag);
    void ClearTrail();

private:
    Ref<engine::Trail> m_CollectTrail;
    bool m_PointActive = false;
};

// A hand that drags from one mark to another beside a spotlight polygon; while its collider is on, presses reach the
// board only inside the polygon. Whatever places it calls one of the StartPlay forms.
class Component_FingelGuide : public Component {
public:
    using Corners = std::vector<Vector2>;

    void Describe(Fields& fields) override;

    // The collider blocks the board outside the polygon.
    void StartPlay(int guideStep, int guideSubStep, const Corners& materialVectors, const Ref<DrawnObject>& obj);
    // The collider is off and the hand arrow has the given size.
    void StartPlay(int guideStep, int guideSubStep, const Corners& materialVectors, Vector3 position, float handSize);
    // Two polygons; the hand arrow is also placed.
    void StartPlay(int guideStep, int guideSubStep, const Corners& materialVectors1, const Corners& materialVectors2,
                   Vector3 position, float handSize);

    // Even-odd rule: a point on a lower edge is inside, one on an upper edge outside.
    static bool IsPointInPolygon(float x, float y, const Corners& polygon);
    bool InputJustPressed() const;
    Vector2 GetTouchPosition() const;
    void OnPlayEnd();
    bool TimeEnd() const { return blackHideTimer.Done(); }
    bool ColliderOn() const;
    const Corners& Polygon() const { return polys; }
    // The polygons' corners as the guide's material would take them, as (x, y, 1, 1) under "_v1" and on.
    const std::vector<std::pair<std::string, engine::Vector4>>& MaterialVectors() const { return m_materialVectors; }

    Routine MoveFingel();
    Routine FadeFingelToZero(float seconds);
    Routine DoubleTapFlowers();

protected:
    void OnLoaded() override;
    void Update() override;
    void OnDisabled() override;

private:
    void Start(const Corners& first, const Corners* second, bool colliderOn);
    void FeedMaterial(const Corners& corners, int firstIndex);

    Ref<SceneObject> fingel, point1, point2, doubleTapArrow, handArrow, ArrowText_OneTap;
    Ref<TrailEffect> trailControl;
    Corners polys;
    std::vector<std::pair<std::string, engine::Vector4>> m_materialVectors;
    Ref<engine::BoxCollider> gameColliderMask;
    Timer blackHideTimer{60};
    bool moveFingeFlag = false;
    bool m_cameraLocked = false;
    RoutineHandle m_moving;
    int m_guideStep = 0, m_guideSubStep = 0;
    Ref<DrawnObject> m_guideObject;
};

// A pointer that drags again and again between two world points, or from a board object's anchor cell.
class Component_FingerMove : public Component {
public:
    static constexpr Vector3 kOffset{0.275f, -0.2f, 0};

    void Describe(Fields& fields) override;

    void SetMoveTwoTarget(Vector3 start, Vector3 end);
    void SetStartTarget(const Ref<DrawnObject>& object) { AimStartTarget = object; }
    bool TimesEnd() const { return !AimStartTarget && PlayTimes > 2; }
    int Cycles() const { return PlayTimes; }

protected:
    void Update() override;
    void OnDisabled() override;

private:
    void FindTrail();

    Timer FingerTimer;
    Timer WaiterTimer;
    int PlayTimes = 0;
    Vector3 MoveStartPosition{0}, MoveEndPosition{0};
    bool fingerMoveTwoPoint = false;
    float moveTime = 1;
    Ref<TrailEffect> trailControl;
    Ref<DrawnObject> AimStartTarget;
};
