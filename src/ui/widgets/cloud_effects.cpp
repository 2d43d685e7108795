/*
 * Moves and fades decorative clouds. The spawner creates its clouds once, at the start, and gives
 * each a drift component carrying the spawner's own settings; from then on the clouds move by
 * themselves. The other components work on objects that are already there. Swaying is a sine of
 * the clock added to a remembered starting value, so it does not build up from frame to frame.
 */
#include "ui/widgets/cloud_effects.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

using engine::Clamp, engine::InverseLerp, engine::Length, engine::Lerp, engine::Random, engine::Sprite;

REGISTER_COMPONENT(CloudDrift2D);
REGISTER_COMPONENT(CloudFogSpawner2D);
REGISTER_COMPONENT(CloudFade2D);
REGISTER_COMPONENT(CloudFloat);
REGISTER_COMPONENT(CloudFogFade2D);

void CloudDrift2D::Describe(Fields& fields) {
    fields.Add("target", target);
    fields.Add("innerRadius", innerRadius);
    fields.Add("outerRadius", outerRadius);
    fields.Add("angularSpeed", angularSpeed);
    fields.Add("swayAmount", swayAmount);
    fields.Add("swaySpeed", swaySpeed);
}

void CloudDrift2D::OnStarted() {
    if (!target)
        target = Object()->Parent();
    if (!target)
        return;
    const Vector2 offset = Object()->Position() - target->Position();
    // A cloud that starts outside the ring is brought to its nearest edge: with radii 7 and 15,
    // one that is 3 away circles at 7.
    radius = Clamp(Length(offset), innerRadius, outerRadius);
    angle = std::atan2(offset.y, offset.x);
}

void CloudDrift2D::Update() {
    if (!target)
        return;
    // At 1 degree a second, a full circle takes six minutes.
    angle += angularSpeed * engine::kDegreesToRadians * Time::Delta();
    // Clamped again after the sway, so a cloud on the outer edge can only sway inward.
    const float reach = Clamp(radius + swayAmount * std::sin(Time::Now() * swaySpeed), innerRadius, outerRadius);
    Object()->SetPosition(target->Position() + reach * Vector3(std::cos(angle), std::sin(angle), 0));
}

void CloudFogSpawner2D::Describe(Fields& fields) {
    fields.Add("target", target);
    fields.Add("cloudSprites", cloudSprites);
    fields.Add("innerRadius", innerRadius);
    fields.Add("middleRectSize", middleRectSize);
    fields.Add("middleCloudCount", middleCloudCount);
    fields.Add("scaleRange", scaleRange);
    fields.Add("minAlpha", minAlpha);
    fields.Add("maxAlpha", maxAlpha);
    fields.Add("angularSpeed", angularSpeed);
    fields.Add("swayAmount", swayAmount);
    fields.Add("swaySpeed", swaySpeed);
}

void CloudFogSpawner2D::OnStarted() {
    if (!target || cloudSprites.empty())
        return;
    for (int i = 0; i < middleCloudCount; ++i)
        MakeCloud(PickOffset());
}

// Draws points over the whole rectangle until one lies outside the inner radius. After 100
// rejections the next draw is taken wherever it falls, so a radius that covers the rectangle
// cannot loop forever.
Vector2 CloudFogSpawner2D::PickOffset() const {
    constexpr int kRedraws = 100;
    for (int rejected = 0;; ++rejected) {
        const Vector2 offset = middleRectSize * Vector2{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
        if (Length(offset) >= innerRadius || rejected == kRedraws)
            return offset;
    }
}

void CloudFogSpawner2D::MakeCloud(Vector2 offset) const {
    // Half the longer side, so 20 by 15 gives 10. A cloud placed in a corner, up to 12.5 away, is
    // pulled in to 10 by its drift.
    const float outerRadius = std::max(middleRectSize.x, middleRectSize.y) / 2;
    // Runs from the inner radius to the outer one. At 8.5, between 7 and 10, it is 0.5, which
    // gives a scale of 1.75 and an alpha of 0.45 with the default ranges.
    const float outward = InverseLerp(innerRadius, outerRadius, Length(offset));

    const Ref<SceneObject> cloud = SceneObject::Create("Cloud", Object());
    const Ref<Sprite> sprite = cloud->AddComponent<Sprite>();
    sprite->SetPicture(cloudSprites.at(Random::Range(0, engine::CountOf(cloudSprites))));
    sprite->SetSortingOrder(5);
    sprite->SetColor(sprite->GetColor().WithAlpha(Lerp(minAlpha, maxAlpha, outward)));
    cloud->SetPosition({Vector2(target->Position()) + offset, 0});
    cloud->SetLocalScale(Vector3(Lerp(scaleRange.x, scaleRange.y, outward)));
    cloud->SetEulerAngles({0, 0, Random::Range(0, 360)});

    // The drift works out its radius and angle in OnStarted, so the cloud's position and these
    // fields have to be set before that runs.
    const Ref<CloudDrift2D> drift = cloud->AddComponent<CloudDrift2D>();
    drift->target = target;
    drift->innerRadius = innerRadius;
    drift->outerRadius = outerRadius;
    drift->angularSpeed = angularSpeed;
    drift->swayAmount = swayAmount;
    drift->swaySpeed = swaySpeed;
}

void CloudFade2D::Describe(Fields& fields) {
    fields.Add("fadeStart", fadeStart);
    fields.Add("fadeEnd", fadeEnd);
}

// Remembers the sprite's own alpha, so that the fade scales it instead of replacing it.
void CloudFade2D::OnStarted() {
    m_sprite = GetComponent<Sprite>();
    if (m_sprite)
        baseAlpha = m_sprite->GetColor().a;
}

void CloudFade2D::Update() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!m_sprite || !camera)
        return;
    const Vector2 offset = Object()->Position() - camera->Object()->Position();
    // The bounds are given far one last, so this is 0 at fadeEnd and 1 at fadeStart. With 2 and 8,
    // a distance of 5 gives 0.5, and squaring that leaves a quarter of the base alpha.
    const float away = InverseLerp(fadeEnd, fadeStart, Length(offset));
    m_sprite->SetColor(m_sprite->GetColor().WithAlpha(away * away * baseAlpha));
}

void CloudFloat::Describe(Fields& fields) {
    fields.Add("floatAmplitude", floatAmplitude);
    fields.Add("floatSpeed", floatSpeed);
    fields.Add("scaleAmplitude", scaleAmplitude);
}

void CloudFloat::OnStarted() {
    m_basePosition = Object()->LocalPosition();
    m_baseScale = Object()->LocalScale();
    // Shifts the phase by a random amount, so clouds that start together do not bob together.
    m_seed = Random::Range(0.0f, 100.0f);
}

void CloudFloat::Update() {
    const float phase = Time::Now() * floatSpeed + m_seed;
    // Rewrites the local position in each update, so to move a floating cloud, move its parent.
    Object()->SetLocalPosition(m_basePosition + Vector3(0, floatAmplitude * std::sin(phase), 0));
    // The swelling runs at 0.8 of the bobbing's pace, so the two do not keep time with each other.
    Object()->SetLocalScale(m_baseScale * (1 + scaleAmplitude * std::sin(0.8f * phase)));
}

void CloudFogFade2D::Describe(Fields& fields) {
    fields.Add("innerRadius", innerRadius);
    fields.Add("outerRadius", outerRadius);
    fields.Add("minAlpha", minAlpha);
    fields.Add("maxAlpha", maxAlpha);
    fields.Add("enableBreath", enableBreath);
    fields.Add("swayAmount", swayAmount);
    fields.Add("swaySpeed", swaySpeed);
    fields.Add("vertical", vertical);
    fields.Add("scalePulse", scalePulse);
    fields.Add("scaleRange", scaleRange);
}

// Takes the present positions and scales as the new starting ones each time it is enabled. A child
// without a sprite is kept too, and still sways.
void CloudFogFade2D::OnEnabled() {
    m_puffs.clear();
    for (const Ref<SceneObject>& child : Object()->Children())
        m_puffs.push_back({child, child->GetComponent<Sprite>(), child->Position(), child->LocalScale()});
}

void CloudFogFade2D::Update() {
    // Puffs whose object is gone must be dropped first, as the loops below use the object
    // unchecked.
    std::erase_if(m_puffs, [](const Puff& puff) { return !puff.object; });
    Vector2 center{0};
    // Adds up shares of the mean. With no puffs the loop does not run, so nothing is divided by
    // zero.
    for (const Puff& puff : m_puffs)
        center += Vector2(puff.object->Position()) / static_cast<float>(m_puffs.size());

    const float breath = std::sin(Time::Now() * swaySpeed);
    for (const Puff& puff : m_puffs) {
        const float outward = InverseLerp(innerRadius, outerRadius, Length(Vector2(puff.object->Position()) - center));
        if (puff.sprite)
            puff.sprite->SetColor(puff.sprite->GetColor().WithAlpha(Lerp(minAlpha, maxAlpha, outward)));
        // The puffs all get the same offset, so the centre moves with them and swaying does not
        // change their alphas.
        if (enableBreath && vertical)
            puff.object->SetPosition(puff.startPosition + Vector3(0, swayAmount * breath, 0));
        // Maps the sine from -1..1 to 0..1, so a breath of 0 gives the middle of the range: 1 for
        // 0.98 to 1.02.
        if (enableBreath && scalePulse)
            puff.object->SetLocalScale(puff.startScale * Lerp(scaleRange.x, scaleRange.y, (breath + 1) / 2));
    }
}
