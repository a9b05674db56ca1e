// ParticleSystem: making, loading of the description, the simulation and the drawing.
#include "platform/scene/ParticleSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/assets/AssetLocator.h"
#include "platform/assets/PropertyList.h"
#include "platform/assets/Texture.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/Create.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/RefPtr.h"
#include "platform/render/ParticleDescription.h"
#include "platform/render/Renderer.h"

namespace platform {

// One live particle. The delta fields are rates per second fixed at birth, and advance() adds them
// up step by step. Only the fields of the description's own mode are filled by launch().
struct Particle {
    Vec2 position;      // from the emitter, node space
    Vec2 origin;        // where it was born (radius mode circles around it)
    Vec2 birthPlace;    // emitter place at birth: world (free) or parent space (relative)
    Vec2 drawPosition;  // node space, as drawn
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // gravity mode
    Vec2 direction;
    float radialAccel = 0, tangentialAccel = 0;
    // radius mode
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

// What a system needs to run besides its own members. The vertex and index buffers stay here
// between frames, so draw() can reuse their memory.
struct ParticleState {
    ParticleDescription description;
    RefPtr<Texture> texture;
    std::vector<Particle> particles;
    float emitCounter = 0;
    // Not zero, because the shifts in spread() would keep a zero at zero for good.
    std::uint32_t random = 0x9E3779B9u;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    // Uniform in [-1, 1]; each system has its own sequence so that particles never disturb the
    // program's random generator.
    float spread() {
        random ^= random << 13;
        random ^= random >> 17;
        random ^= random << 5;
        // The 32-bit value divided by half its range gives 0 to 2, and the subtraction centres
        // that: 0 becomes -1 and 4294967295 becomes 1.
        return static_cast<float>(random) / 2147483647.5f - 1.0f;
    }
};

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
constexpr const char* kDotTextureKey = "<particle dot>";

// Each system gets its own sequence, numbered from the program's seed: the same seed gives the same
// particles, whatever ran before it was set (tests start several stages in one process).
std::uint32_t nextSystemSeed() {
    static std::uint32_t counter = 0;
    static std::uint64_t generation = 0;
    // A new seeding starts the count again, so the first system made after it gets number 1 each
    // time.
    if (generation != Random::seedGeneration()) {
        generation = Random::seedGeneration();
        counter = 0;
    }
    // Multiplying by an odd number modulo 2^32 maps different counts to different values, so
    // systems numbered under one seed get different sequences until the counter wraps.
    return (0x9E3779B9u ^ Random::currentSeed()) ^ (++counter * 2654435761u);
}

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Each channel varies by itself and is then clamped: 0.9 with a variance of 0.3 and a spread of 1
// would be 1.2 and becomes 1. The braces fix the evaluation order, so the random numbers are drawn
// for r, g, b and a in turn.
Color4F spreadColor(Color4F base, Color4F variance, ParticleState& state) {
    return {clamp01(base.r + variance.r * state.spread()), clamp01(base.g + variance.g * state.spread()),
            clamp01(base.b + variance.b * state.spread()), clamp01(base.a + variance.a * state.spread())};
}

// A soft white dot for descriptions whose picture is missing.
Texture* dotTexture() {
    // Drawn once and then shared through the cache by the systems that need it.
    if (Texture* cached = TextureCache::shared().textureForKey(kDotTextureKey)) return cached;
    constexpr int kSide = 32;
    std::vector<std::uint8_t> pixels(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measured at the pixel's centre and scaled to the range -1 to 1: x = 0 gives 0.5 / 32
            // * 2 - 1 = -0.96875.
            float dx = (x + 0.5f) / kSide * 2 - 1;
            float dy = (y + 0.5f) / kSide * 2 - 1;
            // Fades evenly from the middle to nothing at distance 1. The corners lie farther out
            // and would go negative without the clamp.
            float alpha = clamp01(1 - std::sqrt(dx * dx + dy * dy));
            std::uint8_t* p = &pixels[(y * kSide + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(alpha * 255);
        }
    }
    Texture* texture = Texture::createFromPixels(kSide, kSide, pixels.data(), kDotTextureKey);
    if (texture) TextureCache::shared().addTexture(texture, kDotTextureKey);
    return texture;
}

// Keeps the slash, so a name can be appended directly: "fx/smoke.plist" gives "fx/", and a bare
// file name gives an empty string.
std::string folderOf(const std::string& file) {
    auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

Texture* decodeEmbedded(const std::vector<std::uint8_t>& png, const std::string& key) {
    if (png.empty()) return nullptr;
    if (Texture* cached = TextureCache::shared().textureForKey(key)) return cached;
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // The 1 makes SDL_image close the stream, also when decoding fails.
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) return nullptr;
    Texture* texture = Texture::createFromSurface(surface, key);
    if (texture) TextureCache::shared().addTexture(texture, key);
    return texture;
}

// The description's picture: a file next to the description or among the assets, else the
// embedded data, else a plain dot (with one warning).
Texture* pictureFor(const ParticleDescription& description, const std::string& plistFile) {
    const std::string& name = description.textureFileName;
    auto& locator = AssetLocator::shared();
    // The picture beside the description is tried before the bare name. One that exists but does
    // not load falls through to the next source.
    for (const std::string& candidate : {folderOf(plistFile) + name, name}) {
        if (!name.empty() && locator.fileExists(candidate)) {
            if (Texture* texture = TextureCache::shared().addImage(candidate)) return texture;
        }
    }
    // Without a picture name the description's own path identifies the embedded picture in the
    // cache.
    std::string key = "<embedded " + (name.empty() ? plistFile : name) + ">";
    if (Texture* texture = decodeEmbedded(description.embeddedImage, key)) return texture;
    Log::warnOnce("particle-picture:" + plistFile, "particles: " + plistFile + ": no picture \"" + name +
                                                       "\" and no usable embedded picture; drawn as dots");
    return dotTexture();
}

} // namespace

// [SECTION] Loading

namespace {

// Made on first use, so a system created from a particle count alone gets its state, with a
// default description, at its first reset or step. The seed number is taken at that moment too.
ParticleState& stateOf(std::shared_ptr<ParticleState>& state) {
    if (!state) {
        state = std::make_shared<ParticleState>();
        state->random = nextSystemSeed();
    }
    return *state;
}

} // namespace

// A description that is missing or malformed gives an empty system (one warning names the file).
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    if (system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    system->release();
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned totalParticles) {
    auto* system = new ParticleSystem();
    if (system->initWithTotalParticles(totalParticles)) {
        system->autorelease();
        return system;
    }
    system->release();
    return nullptr;
}

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithTotalParticles(unsigned totalParticles) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    totalParticles_ = totalParticles;
    active_ = true;
    elapsed_ = 0;
    // The emitter steps every frame while it runs (timers of a node wait until it enters a scene).
    scheduleUpdate();
    return true;
}

// Ends only the births. Particles already alive are still moved by simulate() until their time
// runs out.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
}

void ParticleSystem::update(float dt) {
    if (active_) {
        elapsed_ += dt;
        // A negative duration never ends the emitter by itself.
        if (duration_ >= 0 && elapsed_ >= duration_) active_ = false;
    }
    // Runs after the clock, so the step in which the duration ends emits nothing more.
    particleCount_ = simulate(dt);
    // Removal waits for the last particle, not just for the emitter to stop.
    if (!active_ && particleCount_ == 0 && autoRemoveOnFinish_) {
        autoRemoveOnFinish_ = false;
        // May free this system, so nothing may touch a member after it.
        removeFromParent();
    }
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    file_ = plistFile;
    PlistValue plist = PropertyList::parseFile(plistFile); // warns itself when unreadable
    std::string error;
    auto description = plist.isNone() ? std::nullopt : ParticleDescription::fromPlist(plist, error);
    if (!plist.isNone() && !description)
        Log::warnOnce("particles:" + plistFile + ":" + error, "particles: " + plistFile + ": " + error);
    // Without a description the limit is 0, so nothing can be emitted.
    if (!initWithTotalParticles(description ? description->maxParticles : 0)) return false;
    file_ = plistFile;
    ParticleState& state = stateOf(state_);
    if (!description) {
        // An empty system counts as finished: with autoRemoveOnFinish_ set, its first update()
        // takes it out of the tree.
        active_ = false;
        return true;
    }
    const ParticleDescription& d = *description;
    // simulate() reads these values from the members, so a later change to one of them affects the
    // system as it runs. The mode and the other variances are read from state.description.
    duration_ = d.duration;
    emissionRate_ = d.emissionRate;
    life_ = d.life;
    lifeVar_ = d.lifeVar;
    startColor_ = d.startColor;
    startColorVar_ = d.startColorVar;
    endColor_ = d.endColor;
    endColorVar_ = d.endColorVar;
    startSize_ = d.startSize;
    endSize_ = d.endSize;
    speed_ = d.speed;
    angle_ = d.angle;
    gravity_ = d.gravity;
    posVar_ = d.posVar;
    sourcePosition_ = d.sourcePosition;
    state.description = d;
    // Only the kept copy drops the encoded bytes, to save memory; pictureFor() still reads them
    // from d.
    state.description.embeddedImage.clear();
    state.particles.reserve(totalParticles_);
    state.texture = pictureFor(d, plistFile);
    return true;
}

// [SECTION] Running

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    ParticleState& state = stateOf(state_);
    state.particles.clear();
    state.emitCounter = 0;
    particleCount_ = 0;
}

namespace {

// Fills the fields that depend on the mode. timeToLive must be set before the call, because the
// radius rate is divided by it.
void launch(Particle& p, const ParticleDescription& d, ParticleState& s, float angleDegrees, float speed) {
    const float angle = angleDegrees * kRadiansPerDegree;
    if (d.mode == ParticleDescription::Mode::Gravity) {
        // Holds a velocity, not a unit vector: an angle of 90 and a speed of 100 without variance
        // give about (0, 100).
        p.direction = Vec2(std::cos(angle), std::sin(angle)) * (speed + d.speedVar * s.spread());
        p.radialAccel = d.radialAccel + d.radialAccelVar * s.spread();
        p.tangentialAccel = d.tangentialAccel + d.tangentialAccelVar * s.spread();
        // atan2 counts counterclockwise and rotation clockwise, hence the minus: a particle flying
        // straight up gets -90.
        if (d.rotationIsDir) p.rotation = -std::atan2(p.direction.y, p.direction.x) / kRadiansPerDegree;
        return;
    }
    const float startRadius = d.startRadius + d.startRadiusVar * s.spread();
    const float endRadius = d.endRadius + d.endRadiusVar * s.spread();
    p.radius = startRadius;
    // An end radius of -1 keeps the radius as it is, and a life of 0 must not become a divisor.
    // Otherwise going from 100 to 20 in 4 seconds gives -20 per second.
    p.deltaRadius = d.endRadius == -1 || p.timeToLive <= 0 ? 0 : (endRadius - startRadius) / p.timeToLive;
    p.angle = angle;
    // Holds radians per second despite its name, since advance() adds it to an angle in radians.
    p.degreesPerSecond = (d.rotatePerSecond + d.rotatePerSecondVar * s.spread()) * kRadiansPerDegree;
}

void advance(Particle& p, const ParticleDescription& d, Vec2 gravity, float dt) {
    if (d.mode == ParticleDescription::Mode::Gravity) {
        Vec2 radial;
        float length = p.position.length();
        // Exactly at the emitter there is no outward direction, and the division by a length of 0
        // is skipped.
        if (length > 0) radial = p.position / length;
        // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
        Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
        // The velocity changes first and the move then uses the new value; swapping the two would
        // alter the paths.
        p.direction += (radial * p.radialAccel + tangential + gravity) * dt;
        p.position += p.direction * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Both signs are flipped, so an angle of 0 puts the particle to the left of its origin,
        // not to the right.
        p.position = p.origin + Vec2(-std::cos(p.angle), -std::sin(p.angle)) * p.radius;
    }
    // Channels may drift slightly past 0 or 1 here; draw() clamps them before turning them into
    // bytes.
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
               p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

} // namespace

// The emitter's clock and its stop after the duration are kept by update(); this emits and moves.
unsigned ParticleSystem::simulate(float dt) {
    // Written as a negated test so that a NaN step is turned away along with a negative one.
    if (!(dt >= 0)) return particleCount_;
    ParticleState& s = stateOf(state_);
    const ParticleDescription& d = s.description;
    if (totalParticles_ > ParticleDescription::kMaxParticles) {
        Log::warning("particles: " + std::to_string(totalParticles_) + " particles asked for; cut to " +
                     std::to_string(ParticleDescription::kMaxParticles));
        totalParticles_ = ParticleDescription::kMaxParticles;
    }
    // Time left over from before a stop is dropped, so it does not count towards later births.
    if (!active_) s.emitCounter = 0;
    if (active_ && emissionRate_ > 0) {
        // A rate of 50 gives an interval of 0.02 seconds. Starting from an empty counter, a step
        // of 0.05 emits two particles and carries about 0.01 over to the next step.
        const float interval = 1.0f / emissionRate_;
        // The counter stands still while the system is full, so no backlog bursts out when places
        // become free.
        if (s.particles.size() < totalParticles_) s.emitCounter += dt;
        while (s.particles.size() < totalParticles_ && s.emitCounter > interval) {
            Particle& p = s.particles.emplace_back();
            p.timeToLive = std::max(0.0f, life_ + lifeVar_ * s.spread());
            p.position = p.origin = sourcePosition_ + Vec2(posVar_.x * s.spread(), posVar_.y * s.spread());
            // Stands in as divisor for a life of 0. Such a particle is removed by the loop below
            // in this same step.
            const float life = p.timeToLive > 0 ? p.timeToLive : 1;
            p.color = spreadColor(startColor_, startColorVar_, s);
            Color4F end = spreadColor(endColor_, endColorVar_, s);
            p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                            (end.a - p.color.a) / life};
            p.size = std::max(0.0f, startSize_ + d.startSizeVar * s.spread());
            // An end size of -1 keeps the size chosen at birth.
            float endSize = endSize_ == -1 ? p.size : std::max(0.0f, endSize_ + d.endSizeVar * s.spread());
            p.deltaSize = (endSize - p.size) / life;
            p.rotation = d.startSpin + d.startSpinVar * s.spread();
            p.deltaRotation = (d.endSpin + d.endSpinVar * s.spread() - p.rotation) / life;
            // Free particles remember the emitter's origin in the world, the others its position
            // in the parent.
            p.birthPlace = positionType_ == PositionType::Free ? convertToWorldSpace({0, 0}) : position();
            launch(p, d, s, angle_ + d.angleVar * s.spread(), speed_);
            s.emitCounter -= interval;
        }
    }
    // The inverse is the same for each particle, so it is fetched once per step.
    const AffineTransform worldToNode = positionType_ == PositionType::Free ? worldToNodeTransform() : AffineTransform();
    for (std::size_t i = 0; i < s.particles.size();) {
        Particle& p = s.particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which avoids shifting the rest. The index stays put
            // so that the moved particle gets its own step; the order of drawing changes as a
            // result.
            p = s.particles.back();
            s.particles.pop_back();
            continue;
        }
        advance(p, d, gravity_, dt);
        switch (positionType_) {
        // Brings the birth place into the node space of this moment, so particles stay behind in
        // the world. Born with the origin at x = 100 and drawn with it at 130, without rotation or
        // scale, a particle is shifted by -30.
        case PositionType::Free: p.drawPosition = p.position + worldToNode.apply(p.birthPlace); break;
        // The same shift within the parent's space: moving the emitter leaves the particles
        // behind, while moving the parent carries them along.
        case PositionType::Relative: p.drawPosition = p.position + (p.birthPlace - position()); break;
        case PositionType::Grouped: p.drawPosition = p.position; break;
        }
        ++i;
    }
    particleCount_ = static_cast<unsigned>(s.particles.size());
    return particleCount_;
}

// [SECTION] Drawing

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& toWorld) {
    // A system that has not been loaded, reset or stepped has no state yet.
    if (!state_ || state_->particles.empty() || !renderer.isDrawing()) return;
    ParticleState& s = *state_;
    if (!s.texture) s.texture = dotTexture();
    if (!s.texture) return;
    const float opacity = displayedOpacity() / 255.0f;
    const Color3B tint = displayedColor();
    s.vertices.clear();
    s.indices.clear();
    for (const Particle& p : s.particles) {
        const float half = p.size / 2;
        // Particles that have shrunk to nothing add no vertices.
        if (half <= 0) continue;
        const float turn = -p.rotation * kRadiansPerDegree; // clockwise degrees
        const float c = std::cos(turn) * half;
        const float sn = std::sin(turn) * half;
        // The tint scales the colour channels and the displayed opacity scales alpha: an alpha of
        // 0.5 under an opacity of 128 comes out at about 64.
        const Color4B color{static_cast<std::uint8_t>(clamp01(p.color.r) * tint.r),
                            static_cast<std::uint8_t>(clamp01(p.color.g) * tint.g),
                            static_cast<std::uint8_t>(clamp01(p.color.b) * tint.b),
                            static_cast<std::uint8_t>(clamp01(p.color.a) * opacity * 255)};
        const Vec2 centre = p.drawPosition;
        const int base = static_cast<int>(s.vertices.size());
        // c and sn already include half the size, so without rotation the four corners lie at plus
        // and minus half around the centre.
        s.vertices.push_back({toWorld.apply(centre + Vec2(-c + sn, -sn - c)), color, {0, 1}});
        s.vertices.push_back({toWorld.apply(centre + Vec2(c + sn, sn - c)), color, {1, 1}});
        s.vertices.push_back({toWorld.apply(centre + Vec2(c - sn, sn + c)), color, {1, 0}});
        s.vertices.push_back({toWorld.apply(centre + Vec2(-c - sn, -sn + c)), color, {0, 0}});
        // Two triangles share the diagonal from corner 0 to corner 2. The base moves them to this
        // particle's vertices, so the second one drawn uses 4 to 7.
        for (int k : {0, 1, 2, 0, 2, 3}) s.indices.push_back(base + k);
    }
    // The whole system goes out in one call, which works because its particles share one texture
    // and one blend mode.
    renderer.drawTriangles(s.texture.get(), s.vertices.data(), static_cast<int>(s.vertices.size()),
                           s.indices.data(), static_cast<int>(s.indices.size()),
                           s.description.additive ? BlendMode::Additive : BlendMode::Normal);
}

} // namespace platform
