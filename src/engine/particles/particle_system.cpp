/*
 * Carries particles from birth to drawing. Starting a system just sets flags and a clock; the late
 * update then runs a due prewarm, moves what is alive, emits what the clock and the travelled way
 * have earned, and may end the object once everything has died down. Changes to the particles
 * raise a counter, and drawing compares it, along with copies of the settings it used, to tell
 * whether the last drawing still holds. Positions are kept in the emitter's space or, with
 * `worldSpace`, in the world, and spawning, falling, drawing and bounds must agree on which.
 */
#include "engine/particles/particle_system.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"
#include "engine/values/random.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kSwayRadiansPerSecond = 3;

// Not the shared generator: how much sparkles must not change how the game plays.
float Chance() {
    // One sequence with a fixed seed serves all systems, so what one system draws shifts the
    // numbers that the next one gets.
    static Random random(1);
    return static_cast<float>(random.NextDouble());
}

float Pick(Spread spread) {
    return LerpUnclamped(spread.low, spread.high, Chance());
}

Vector2 Heading(float degrees) {
    return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

float AngleOf(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * kRadiansToDegrees;
}

} // namespace

REGISTER_COMPONENT(ParticleSystem);

// "0.5..2" gives low 0.5 and high 2. Without dots the whole text is read twice, so "2" gives 2 and
// 2.
Spread Spread::FromField(std::string_view text) {
    const std::size_t dots = text.find("..");
    Spread spread;
    ParseField(text.substr(0, dots), spread.low);
    ParseField(dots == std::string_view::npos ? text : text.substr(dots + 2), spread.high);
    return spread;
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("duration", duration);
    fields.Add("startDelay", startDelay);
    fields.Add("looping", looping);
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("prewarm", prewarm);
    fields.Add("emissionEnabled", emissionEnabled);
    fields.Add("rate", rate);
    fields.Add("ratePerDistance", ratePerDistance);
    fields.Add("burst", burst);
    fields.Add("maxParticles", maxParticles);
    fields.Add("whenDone", whenDone);
    fields.Add("unscaledTime", unscaledTime);
    fields.Add("shape", shape);
    fields.Add("shapeSize", shapeSize);
    fields.Add("direction", direction);
    fields.Add("outward", outward);
    fields.Add("worldSpace", worldSpace);
    fields.Add("unit", unit);
    fields.Add("pictures", pictures);
    fields.Add("lifetime", lifetime);
    fields.Add("speed", speed);
    fields.Add("startSize", startSize);
    fields.Add("startRotation", startRotation);
    fields.Add("spin", spin);
    fields.Add("startColor", startColor);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("sway", sway);
    fields.Add("faceMotion", faceMotion);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("colorOverLife", colorOverLife);
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    if (playOnEnable) {
        // Systems below get their own OnEnabled and decide by their own `playOnEnable`, so this
        // one does not start them.
        Play(false);
    }
}

void ParticleSystem::OnDisabled() {
    // Forgetting that it has played keeps `whenDone` from ending the object when it is enabled
    // again without playing.
    m_emitting = m_hasPlayed = false;
    m_particles.clear();
    ++m_particleChanges;
    Renderer::OnDisabled();
}

// The callers handle themselves first and pass false on to each system found, so the tree is
// walked once and not again from every child.
std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) const {
    return withChildren ? GetComponentsInChildren<ParticleSystem>() : std::vector<Ref<ParticleSystem>>{};
}

void ParticleSystem::Play(bool withChildren) {
    // A stopped system whose particles still live starts a new round beside them, as Restart
    // clears none.
    if (!m_emitting) {
        Restart();
    }
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        system->Play(false);
    }
}

// Nothing is emitted before the late update, so whoever makes an effect can still place and colour it.
void ParticleSystem::Restart() {
    m_emitting = m_hasPlayed = m_burstDue = true;
    m_prewarmDue = prewarm;
    // A delay of 0.5 starts the clock at -0.5, and RunEmission emits nothing until it reaches 0.
    m_time = -startDelay;
    m_owed = 0;
    // Otherwise the way moved since the last play would count as travel and be strewn with
    // particles.
    m_lastPosition.reset();
}

// `m_hasPlayed` stays set, so `whenDone` still takes effect when the last particle has died.
void ParticleSystem::Stop(bool withChildren) {
    m_emitting = false;
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        system->Stop(false);
    }
}

void ParticleSystem::Clear(bool withChildren) {
    m_particles.clear();
    ++m_particleChanges;
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        system->Clear(false);
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    return m_emitting || !m_particles.empty() ||
           std::ranges::any_of(Family(withChildren), [](const auto& system) { return system->IsAlive(false); });
}

// Works while the system is stopped too. It does not set `m_hasPlayed`, so particles made this way
// alone never trigger `whenDone`.
void ParticleSystem::Emit(int count) {
    for (count = std::min(count, maxParticles); count > 0; --count) {
        Spawn({0, 0});
    }
}

void ParticleSystem::LateUpdate() {
    // The steps cover the longest lifetime: a high of 2 gives 20 steps of 0.1. A start delay uses
    // up part of them, so with a delay of 1 about half of those steps emit.
    if (std::exchange(m_prewarmDue, false)) {
        for (int step = static_cast<int>(lifetime.high / kPrewarmStep); step > 0; --step) {
            Simulate(kPrewarmStep);
        }
    }
    Simulate(unscaledTime ? Time::RealDelta() : Time::Delta());
    // A system that was never played is left alone, and living systems below hold back the end of
    // this one.
    if (whenDone == WhenDone::Stay || !m_hasPlayed || IsAlive()) {
        return;
    }
    if (whenDone == WhenDone::Destroy) {
        Destroy(Object());
    } else {
        Object()->SetActive(false);
    }
}

void ParticleSystem::Simulate(float seconds) {
    // The old particles move before new ones are emitted, so a new one is drawn at age 0 where it
    // started.
    if (!m_particles.empty()) {
        MoveParticles(seconds);
    }
    if (m_emitting) {
        RunEmission(seconds);
    }
}

void ParticleSystem::RunEmission(float seconds) {
    // Time before 0 belongs to the delay. From -0.05, a step of 0.1 ends at 0.05 and earns 0.05
    // seconds of particles, not 0.1.
    const float before = std::max(m_time, 0.0f);
    m_time += seconds;
    if (m_time < 0) {
        return;
    }
    // The flag is used up even while emission is disabled, so a burst missed then is not made up
    // later.
    if (std::exchange(m_burstDue, false) && emissionEnabled) {
        Emit(burst);
    }

    Vector2 moved{0};
    // A single round earns nothing past its end. With duration 1, a step from 0.95 to 1.05 counts
    // 0.05 seconds, but 0.1 when looping, where the rest belongs to the next round.
    m_owed += rate * ((looping ? m_time : std::min(m_time, duration)) - before);
    if (worldSpace || ratePerDistance > 0) {
        const Affine toWorld = EmitterToWorld();
        // The first call after a restart has no last position and so counts no movement.
        moved = toWorld.Origin() - m_lastPosition.value_or(toWorld.Origin());
        m_lastPosition = toWorld.Origin();
        // Dividing by the scale turns world distance into the emitter's own lengths; the floor
        // keeps a scale of 0 from dividing by zero.
        m_owed += ratePerDistance * Length(moved) / std::max(toWorld.LargestScale(), 1e-5f);
    }
    // Capped before the cast, so that a huge debt cannot overflow the int. What lies above the cap
    // is dropped and not carried over: with a cap of 300, a debt of 500.25 emits 300 and keeps
    // 0.25.
    const int count = static_cast<int>(std::fmin(m_owed, static_cast<float>(maxParticles)));
    m_owed -= std::floor(m_owed);
    // With 4 particles and a move of (8, 0) the shifts are 0, -2, -4 and -6 in x, back from where
    // the emitter is now.
    for (int i = 0; i < count && emissionEnabled; ++i) {
        // Strewn along the way that it came, so that a fast emitter leaves a line and not clumps.
        Spawn(moved * (-static_cast<float>(i) / static_cast<float>(count)));
    }

    if (m_time >= duration) {
        // The overshoot is kept, so 1.05 in a round of 1 goes on at 0.05. A duration of 0 would
        // have nothing to wrap by.
        m_time = duration > 0 ? Repeat(m_time, duration) : 0;
        // A looping system makes its next burst in the following step; any other stops here.
        m_emitting = m_burstDue = looping;
    }
}

Vector2 ParticleSystem::PointInShape() const {
    switch (shape) {
    // The square root spreads the points evenly over the area. A plain radius would put half of
    // them in the inner half, which is just a quarter of the disc.
    case Shape::Disc: return Heading(Chance() * 360) * std::sqrt(Chance()) * shapeSize / 2.0f;
    case Shape::Ring: return Heading(Chance() * 360) * shapeSize / 2.0f;
    case Shape::Box: return (Vector2{Chance(), Chance()} - 0.5f) * shapeSize;
    case Shape::Point: break;
    }
    return {0, 0};
}

void ParticleSystem::Spawn(Vector2 worldShift) {
    // At the limit the new particle is dropped and the old ones live on.
    if (ParticleCount() >= maxParticles) {
        return;
    }
    // World particles are converted once, at birth, which is why later moves of the object leave
    // them behind.
    const Affine toSpace = worldSpace ? EmitterToWorld() : Affine{};
    const Vector2 start = PointInShape();
    // A start in the very centre has no outward direction, so it falls back on `direction`; with
    // Shape::Point that is every particle.
    const Vector2 heading = outward && start != Vector2(0) ? Normalized(start) : Heading(Pick(direction));
    ++m_particleChanges;
    // The lifetime is kept above 0 because Draw divides by it. `scale` is 1 in the emitter's space
    // and the emitter's scale in the world, so sizes, fall and sway come out alike in both.
    m_particles.push_back({
        .position = toSpace.Point(start) + (worldSpace ? worldShift : Vector2(0)),
        .velocity = toSpace.Direction(heading * Pick(speed)),
        .age = 0,
        .lifetime = std::max(Pick(lifetime), 1e-3f),
        .scale = toSpace.LargestScale(),
        .size = Pick(startSize),
        .rotation = Pick(startRotation),
        .spin = Pick(spin),
        .swayPhase = Chance() * 2 * kPi,
        .color = startColor.Evaluate(Chance()),
        .picture = static_cast<std::size_t>(Chance() * static_cast<float>(pictures.size())),
    });
}

void ParticleSystem::MoveParticles(float seconds) {
    const std::size_t before = m_particles.size();
    const bool isLocalFall = gravity != 0 && !worldSpace;
    // The world's down is turned into the object's space, so that particles of a turned object
    // still fall down the screen. For an object turned by 90 degrees it is (-1, 0).
    const Vector2 down = isLocalFall ? Normalized(ToWorld().Inverse().Direction({0, -1}) * unit) : Vector2(0, -1);
    const Vector2 fall = down * (gravity * seconds);
    // The exponential makes the loss independent of the frame rate: two steps of 0.1 slow a
    // particle just as one of 0.2 does.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + fall * particle.scale;
        particle.position += particle.velocity * seconds;
        if (sway != 0) {
            // Adding up this cosine swings x by about `sway` to each side, once in some 2.1
            // seconds. It stays out of the velocity, so `faceMotion` does not follow it.
            const float wave = std::cos(particle.swayPhase + particle.age * kSwayRadiansPerSecond);
            particle.position.x += wave * sway * particle.scale * kSwayRadiansPerSecond * seconds;
        }
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // A step of no time, as in a pause, changes nothing, and the last drawing stays valid.
    if (seconds != 0 || m_particles.size() != before) {
        ++m_particleChanges;
    }
}

ParticleSystem::DrawnFrom ParticleSystem::DrawingNow() const {
    const Material* material = (GetMaterial() ? GetMaterial() : Material::Default()).Get();
    // World particles do not follow the object, so its placement must not make their drawing
    // stale.
    return {m_particleChanges, worldSpace ? 0 : PlacementVersion(), unit, worldSpace, faceMotion, GetColor(), material};
}

bool ParticleSystem::DrawsAsDrawn() const {
    // The order matters: before the first drawing there is no material to look at, and the stored
    // pointer is followed only once it has proved equal to the one in use now.
    return m_drawnVersion != 0 && DrawingNow() == m_drawnFrom && pictures == m_drawnPictures &&
           sizeOverLife == m_drawnSizes && colorOverLife == m_drawnColors &&
           m_drawnFrom.material->LooksLike(*m_drawnMaterial);
}

std::uint64_t ParticleSystem::DrawnVersion() const {
    // 0 means that it must be drawn anew; real versions start at 1.
    return DrawsAsDrawn() ? m_drawnVersion : 0;
}

void ParticleSystem::Draw(DrawList& list) {
    if (!DrawsAsDrawn()) {
        m_drawnFrom = DrawingNow();
        m_drawnPictures = pictures;
        m_drawnSizes = sizeOverLife;
        m_drawnColors = colorOverLife;
        m_drawnMaterial = *m_drawnFrom.material;
        ++m_drawnVersion;
    }
    const Affine toWorld = ParticlesToWorld();
    for (const Particle& particle : m_particles) {
        // The index was picked at birth and `pictures` may have shrunk since, so it is wrapped. An
        // empty list or entry draws white.
        const Picture* picked = pictures.empty() ? nullptr : pictures[particle.picture % pictures.size()].Get();
        const Picture& picture = picked ? *picked : *Picture::White();
        const float life = particle.age / particle.lifetime;
        const float width = particle.size * particle.scale * (sizeOverLife.IsEmpty() ? 1 : sizeOverLife.Evaluate(life));
        const float angle =
            particle.rotation + (faceMotion ? AngleOf(particle.velocity) : particle.spin * particle.age);
        // The height follows the picture's shape: 64 by 32 pixels at a width of 0.5 gives 0.5 by
        // 0.25.
        list.AddPicture(picture, toWorld * Affine::Place(particle.position, angle, {1, 1}),
                        picture.RectAt(picture.PixelSize() * (width / picture.PixelSize().x)),
                        {GetColor() * particle.color * colorOverLife.Evaluate(life), GetMaterial().Get()});
    }
}

// With room for particles that are tall or have grown.
Rect ParticleSystem::ParticleRect() const {
    // Starts out empty and not as a rectangle at the origin, which would stretch the union to
    // there.
    std::optional<Rect> around;
    for (const Particle& particle : m_particles) {
        const Rect own = Rect::FromCenter(particle.position, Vector2(3 * particle.size * particle.scale));
        around = around ? around->Union(own) : own;
    }
    return around.value_or(Rect{});
}

Rect ParticleSystem::LocalRect() const {
    // World particles are brought back into the object's space; for the others the two transforms
    // leave just `unit`.
    return m_particles.empty() ? Rect{} : (ToWorld().Inverse() * ParticlesToWorld()).Around(ParticleRect());
}

bool ParticleSystem::MayShowIn(const Rect& world) const {
    return !m_particles.empty() && ParticlesToWorld().Around(ParticleRect()).Overlaps(world);
}

} // namespace engine
