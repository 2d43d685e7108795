#pragma once

#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace engine {

// A number that each particle draws for itself. Templates write "1" or "0.5..2".
struct Spread {
    float low = 0;
    float high = 0;

    Spread(float value = 0) : low(value), high(value) {}
    Spread(float lowest, float highest) : low(lowest), high(highest) {}
    static Spread FromField(std::string_view text);

    Spread& operator*=(float factor) { return *this = {low * factor, high * factor}; }
};

// Emits and draws short-lived pictures. Lengths are world units at the object's scale, and angles are degrees.
class ParticleSystem : public Renderer {
public:
    enum class Shape { Point, Disc, Ring, Box };
    enum class WhenDone { Stay, Deactivate, Destroy };

    void Describe(Fields& fields) override;

    // When it emits
    float duration = 1;
    float startDelay = 0;
    bool looping = false;
    bool playOnEnable = true;
    bool prewarm = false; // starts as though it had been running
    bool emissionEnabled = true;
    float rate = 0;            // particles a second
    float ratePerDistance = 0; // particles for each unit that the object moves
    int burst = 0;             // particles at the start of each round
    int maxParticles = 300;
    WhenDone whenDone = WhenDone::Stay; // what becomes of its object once it and those below it have died down
    bool unscaledTime = false;

    // Where they start and head
    Shape shape = Shape::Point;
    Vector2 shapeSize{1};     // width and height
    Spread direction{0, 360}; // 90 is up
    bool outward = false;     // away from the centre instead
    bool worldSpace = false;  // they stay behind when the object moves
    float unit = 1;           // local units for a length of 1; 100 in a canvas

    // How each one lives
    std::vector<Shared<Picture>> pictures; // one is picked
    Spread lifetime = 1;
    Spread speed = 1;
    Spread startSize = 0.3f; // the width
    Spread startRotation;
    Spread spin;             // degrees a second
    Gradient startColor;     // a place along it is picked
    float gravity = 0;       // downwards in the world, in units a second squared
    float drag = 0;          // the rate at which speed dies away
    float sway = 0;          // how far it drifts from side to side
    bool faceMotion = false; // its picture's x axis points the way that it goes
    Curve sizeOverLife;
    Gradient colorOverLife;

    // These include the systems on active objects below, unless told otherwise. Playing one that is already emitting
    // changes nothing; stopping lets the particles live out their time.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Whether it is emitting or has particles left.
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return IsAlive(false); }
    bool IsEmitting() const { return m_emitting; }

    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Moves it on by hand.
    void Simulate(float seconds);

    void Draw(DrawList& list) override;
    // Changes where its particles, its placement unless they are in the world, its unit, pictures, curves over their
    // lives, colour or material, also in place, are not as they were drawn.
    std::uint64_t DrawnVersion() const override;
    Rect LocalRect() const override;
    bool MayShowIn(const Rect& world) const override;
    const Rect* CullingRect(KnownBounds& /*known*/) const override { return nullptr; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // In the system's own space, or in the world when `worldSpace` is set.
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age;
        float lifetime;
        float scale; // of the system's lengths in that space
        float size;
        float rotation;
        float spin;
        float swayPhase;
        Color color;
        std::size_t picture;
    };

    void LateUpdate() override;

    std::vector<Ref<ParticleSystem>> Family(bool withChildren) const;
    void Restart();
    void RunEmission(float seconds);
    void Spawn(Vector2 worldShift);
    Vector2 PointInShape() const;
    void MoveParticles(float seconds);
    Affine EmitterToWorld() const { return ToWorld() * Affine::Scale(unit, unit); }
    Affine ParticlesToWorld() const { return worldSpace ? Affine{} : EmitterToWorld(); }
    Rect ParticleRect() const;

    // What its last drawing was made from, which drawn again draws the same.
    struct DrawnFrom {
        std::uint64_t particles = 0;
        std::uint32_t placement = 0; // 0 for particles in the world
        float unit = 0;
        bool worldSpace = false;
        bool faceMotion = false;
        Color color;
        const Material* material = nullptr;

        bool operator==(const DrawnFrom&) const = default;
    };
    DrawnFrom DrawingNow() const;
    bool DrawsAsDrawn() const;

    std::vector<Particle> m_particles;
    std::uint64_t m_particleChanges = 0; // counts the changes of the particles
    DrawnFrom m_drawnFrom;
    std::vector<Shared<Picture>> m_drawnPictures;
    Curve m_drawnSizes;
    Gradient m_drawnColors;
    std::optional<Material> m_drawnMaterial; // its fields, which change in place
    std::uint64_t m_drawnVersion = 0;
    bool m_emitting = false;
    bool m_hasPlayed = false;
    bool m_burstDue = false;
    bool m_prewarmDue = false;
    float m_time = 0; // within the round; negative during the start delay
    float m_owed = 0; // the part of a particle that the rates have added up
    std::optional<Vector2> m_lastPosition;
};

} // namespace engine
