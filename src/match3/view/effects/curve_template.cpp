/*
 * Plays curves on a target's position, scale and rotation. SetIsExecute(true) records where the
 * target stands and poses it at once; each Update then advances the clock, poses again and reports
 * progress. Reaching the end, losing the target or a call to SetIsExecute(false) leads to Stop,
 * which runs one of two callbacks and may return the object to the pool. Target, info and
 * callbacks must therefore be set before starting.
 */
#include "match3/view/effects/curve_template.h"

#include "match3/view/pools/object_pool.h"

namespace match3 {

REGISTER_COMPONENT(CurveTemplate);
REGISTER_COMPONENT(AnimationTest);

void CurveTemplateInfo::Describe(Fields& fields) {
    fields.Add("scale", scale);
    fields.Add("moveTo", moveTo);
    fields.Add("path", path);
    fields.Add("pathRate", pathRate);
    fields.Add("delay", delay);
    fields.Add("duration", duration);
    fields.Add("distanceX", distanceX);
    fields.Add("distanceY", distanceY);
    fields.Add("distanceZ", distanceZ);
    fields.Add("scaleX", scaleX);
    fields.Add("scaleY", scaleY);
    fields.Add("rotationZ", rotationZ);
    fields.Add("loop", loop);
    fields.Add("autoDestroy", autoDestroy);
}

// The exchange yields the old value, whose `pathRate` is written back over the copied one: with 2
// here and 5 in `other`, 2 stays.
void CurveTemplateInfo::SetInfo(const CurveTemplateInfo& other) {
    pathRate = std::exchange(*this, other).pathRate;
}

std::string CurveTemplateInfo::ToString() const {
    return fmt::format(
        "[CurveTemplateInfo] scale = {} moveTo = {} path = {} delay = {} duration = {} distanceX = {}"
        " distanceY = {} distanceZ = {} scaleX = {} scaleY = {} rotationZ = {} loop = {} autoDestroy = {}",
        scale, moveTo, path, delay, duration, distanceX, distanceY, distanceZ, scaleX, scaleY, rotationZ, loop,
        autoDestroy);
}

void CurveTemplate::Describe(Fields& fields) {
    fields.Add("target", target);
    fields.Add("info", info);
    fields.Add("animX", animX);
    fields.Add("animY", animY);
    fields.Add("animZ", animZ);
    fields.Add("path", path);
    fields.Add("dir", dir);
    fields.Add("animScaleX", animScaleX);
    fields.Add("animScaleY", animScaleY);
    fields.Add("animRotationZ", animRotationZ);
}

// The flag changes before Start or Stop runs, so a nested call sees the new state and a repeated
// stop does not run the callbacks twice.
void CurveTemplate::SetIsExecute(bool execute) {
    if (std::exchange(m_isExecute, execute) == execute)
        return;
    if (execute)
        Start();
    else
        Stop();
}

// Leaves the curves alone, so a pooled template keeps its shape and loses only what its last user
// set.
void CurveTemplate::Reset() {
    info.Reset();
    target = nullptr;
    endCallBack = interruptCallBack = nullptr;
    progressCallBacks.clear();
}

// `path` and `dir` are not counted. A tween with only these needs a positive `info.duration`, or
// it jumps to its end at once.
float CurveTemplate::CurveMaxDuration() const {
    return std::max({0.0f, animX.Duration(), animY.Duration(), animZ.Duration(), animScaleX.Duration(),
                     animScaleY.Duration(), animRotationZ.Duration()});
}

float CurveTemplate::Progress() const {
    if (!m_isExecute)
        return 0;
    return Duration() > 0 ? TimeCount(false) / Duration() : 1;
}

float CurveTemplate::TimeCount(bool accoutDelay) const {
    return accoutDelay ? m_timeCount : std::max(m_timeCount - info.delay, 0.0f);
}

void CurveTemplate::Start() {
    // Below 0, so that a progress callback at 0 counts as passed on the first report.
    m_lastProgress = -1;
    m_timeCount = m_lastTime = 0;
    if (target) {
        m_originalPos = target->LocalPosition();
        m_originalScale = target->LocalScale();
    }
    // The distance turned by a right angle within the chosen plane: (3, 4) in XY becomes (-4, 3),
    // so a `path` value of 1 shifts sideways by the full distance times `pathRate`.
    if (info.path == 0)
        m_pathDir = {-info.distanceY, info.distanceX, 0};
    else if (info.path == 1)
        m_pathDir = {-info.distanceZ, 0, info.distanceX};
    else if (info.path == 2)
        m_pathDir = {0, -info.distanceZ, info.distanceY};
    // Ignores the delay, so the target takes its opening pose now and holds it until the delay is
    // over.
    Animation(0);
}

void CurveTemplate::Stop() {
    const bool isInterrupted = m_timeCount - info.delay < Duration() || !Object() || info.loop;
    // Calls a copy, so the callback may replace or clear the members. `autoDestroy` is read
    // afterwards, so the callback can still change it.
    if (const std::function<void()> callback = isInterrupted ? interruptCallBack : endCallBack)
        callback();
    if (info.autoDestroy) {
        Reset();
        ObjectPool::PoolDestroy(Object());
    }
}

void CurveTemplate::Update() {
    if (!m_isExecute)
        return;
    // The speed applies to the delay too: a delay of 1 at scale 2 lasts half a second.
    m_timeCount += Time::Delta() * info.scale;
    Animation(m_timeCount - info.delay);
}

void CurveTemplate::Animation(float time) {
    if (!target)
        return SetIsExecute(false);
    if (time < 0)
        return;

    const float share = Duration() > 0 ? time / Duration() : 1;
    // A tween that moves only along a path has its curves over 0..1.
    const float span = CurveMaxDuration() > 0 ? CurveMaxDuration() : 1;
    // Stretches the curves over the duration: with curves 0.5 long and a duration of 2, time 1 is
    // share 0.5 and reads them at 0.25. The clamp makes a late last frame end exactly on the
    // curves' end.
    Pose((info.loop ? engine::Repeat(share, 1) : std::min(share, 1.0f)) * span);
    ReportProgress();
    // Comes after the report, so a progress callback at 1 runs before the end callback.
    if (share >= 1 && !info.loop)
        SetIsExecute(false);
}

void CurveTemplate::Pose(float t) {
    // What a curve gives: its value, or in a relative tween its change since the last frame.
    const auto read = [&](const engine::Curve& curve) {
        // In a relative tween, a curve going from 0.2 to 0.5 between frames adds 0.3 of the
        // distance, which leaves room for other movement.
        return curve.Evaluate(t) - (info.moveTo ? 0 : curve.Evaluate(m_lastTime));
    };
    const Vector3 distance(info.distanceX, info.distanceY, info.distanceZ);

    Vector3 position = target->LocalPosition();
    const Vector3 from = info.moveTo ? m_originalPos : position;
    if (info.path >= 0) {
        position = from + m_pathDir * read(path) * info.pathRate + distance * read(dir);
    } else {
        const engine::Curve* const axes[] = {&animX, &animY, &animZ};
        for (int axis = 0; axis < 3; ++axis) {
            if (!axes[axis]->IsEmpty())
                position[axis] = from[axis] + read(*axes[axis]) * distance[axis];
        }
    }
    target->SetLocalPosition(position);

    Vector3 scale = target->LocalScale();
    const auto resize = [&](int axis, const engine::Curve& curve, float factor) {
        // With `moveTo` the curve multiplies the scale from the start: 1.2 on an original 2 with
        // factor 1 gives 2.4. Otherwise its change is added, regardless of the original.
        if (!curve.IsEmpty())
            scale[axis] =
                info.moveTo ? read(curve) * factor * m_originalScale[axis] : scale[axis] + read(curve) * factor;
    };
    resize(0, animScaleX, info.scaleX);
    resize(1, animScaleY, info.scaleY);
    target->SetLocalScale(scale);

    // The angle is set outright in both modes, unlike position and scale.
    if (!animRotationZ.IsEmpty()) {
        const float angle = animRotationZ.Evaluate(t) * static_cast<float>(info.rotationZ);
        target->SetLocalEulerAngles({Vector2(target->LocalEulerAngles()), angle});
    }
    // Must follow the reads above, which take their change from the old value.
    m_lastTime = t;
}

void CurveTemplate::ReportProgress() {
    const float progress = info.loop ? engine::Repeat(Progress(), 1) : Progress();
    const float last = std::exchange(m_lastProgress, progress);
    const bool hasWrapped = progress < last;
    // Walks a copy, since a callback may stop the tween, and Reset then clears the list.
    for (const auto& [callBack, value] : std::vector(progressCallBacks)) {
        // After a wrap from 0.9 to 0.1, callbacks at 0.95 and 0.05 run and one at 0.5 does not.
        const bool isPassed =
            hasWrapped ? (value > last && value <= 1) || value <= progress : value > last && value <= progress;
        if (isPassed && callBack)
            callBack();
    }
}

void AnimationTest::Describe(Fields& fields) {
    fields.Add("aniCurve", aniCurve);
    fields.Add("distance", distance);
}

// Writes the whole local position, so x and z become 0 wherever the object stood.
void AnimationTest::Update() {
    Object()->SetLocalPosition({0, aniCurve.Evaluate(Time::Now()) * static_cast<float>(distance), 0});
}

} // namespace match3
