#pragma once

#include "engine/math/curve.h"
#include "engine/prelude.h"

namespace match3 {

// A call at some point of an animation's progress, in 0..1.
struct FloatCallBack {
    std::function<void()> callBack;
    float floatValue = 0;
};

// How a `CurveTemplate` plays its curves.
struct CurveTemplateInfo {
    float scale = 1;    // The speed.
    bool moveTo = true; // Sets the target from where it began; otherwise adds to whatever else moves it.
    int path = -1;      // -1 moves along the axes; 0, 1 and 2 along a path in the plane XY, XZ or YZ.
    float pathRate = 1;
    float delay = 0;
    float duration = -1; // The curves' own length unless positive.
    // What a curve's value of 1 stands for
    float distanceX = 0;
    float distanceY = 0;
    float distanceZ = 0;
    float scaleX = 1;
    float scaleY = 1;
    int rotationZ = 0;
    bool loop = false;
    bool autoDestroy = true; // The tween's object goes when it stops.

    void Describe(Fields& fields);
    void Reset() { *this = {}; }
    // Takes all but `pathRate`.
    void SetInfo(const CurveTemplateInfo& other);
    std::string ToString() const;
};

// A tween that is drawn as curves. Make one with `AssetUtility::CreateCurveTemplate`, give it a target, adjust `info`
// and start it. An empty curve leaves its property alone.
class CurveTemplate : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> target;
    CurveTemplateInfo info;
    engine::Curve animX;
    engine::Curve animY;
    engine::Curve animZ;
    engine::Curve path; // Sideways from the straight line.
    engine::Curve dir;  // Along it.
    engine::Curve animScaleX;
    engine::Curve animScaleY;
    engine::Curve animRotationZ;

    std::function<void()> endCallBack;
    std::function<void()> interruptCallBack; // In its place when the tween is stopped early, or loops.
    std::vector<FloatCallBack> progressCallBacks;

    bool IsExecute() const { return m_isExecute; }
    void SetIsExecute(bool execute);
    void Reset();

    float CurveMaxDuration() const;
    float Duration() const { return info.duration > 0 ? info.duration : CurveMaxDuration(); }
    float Length() const { return Duration() + info.delay; }
    float Progress() const;
    float TimeCount(bool accoutDelay) const;
    Vector3 GetOriginalScale() const { return m_originalScale; }

private:
    void Update() override;

    void Start();
    void Stop();
    void Animation(float time);
    void Pose(float t);
    void ReportProgress();

    bool m_isExecute = false;
    float m_timeCount = 0;
    float m_lastTime = 0; // Of the curves, in the frame before.
    float m_lastProgress = -1;
    Vector3 m_originalPos{0};
    Vector3 m_originalScale{1};
    Vector3 m_pathDir{0};
};

// Moves its object up and down by a curve over the game's time, for trying curves out.
class AnimationTest : public Component {
public:
    void Describe(Fields& fields) override;

    engine::Curve aniCurve;
    int distance = 500;

private:
    void Update() override;
};

} // namespace match3
