#pragma once

#include <memory>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {

struct ParticleState;

// An emitter of particles described by a property-list file. The node keeps the emitter's state
// (active, elapsed time, the description's main values); the renderer module supplies loading the
// description, the particle simulation and the drawing.
class ParticleSystem : public Node {
public:
    // Where live particles go when the emitter moves.
    enum class PositionType { Free, Relative, Grouped };

    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(unsigned totalParticles);
    ~ParticleSystem() override;
    bool initWithFile(const std::string& plistFile);
    bool initWithTotalParticles(unsigned totalParticles);

    const char* kindName() const override { return "ParticleSystem"; }

    const std::string& file() const { return file_; }

    // Stops emitting; live particles fade out as they live.
    void stopSystem();
    // Starts emitting again from the beginning (elapsed time 0, live particles cleared).
    void resetSystem();
    bool isActive() const { return active_; }
    unsigned particleCount() const { return particleCount_; }
    bool isFull() const { return particleCount_ >= totalParticles_; }
    // Removes the node from its parent once it stopped and no particle is left.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    // Seconds of emission; -1: forever.
    void setDuration(float seconds) { duration_ = seconds; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    void setTotalParticles(unsigned count) { totalParticles_ = count; }
    unsigned totalParticles() const { return totalParticles_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float emissionRate() const { return emissionRate_; }
    void setLife(float seconds) { life_ = seconds; }
    float life() const { return life_; }
    void setLifeVar(float seconds) { lifeVar_ = seconds; }
    float lifeVar() const { return lifeVar_; }
    void setStartColor(Color4F color) { startColor_ = color; }
    Color4F startColor() const { return startColor_; }
    void setStartColorVar(Color4F color) { startColorVar_ = color; }
    Color4F startColorVar() const { return startColorVar_; }
    void setEndColor(Color4F color) { endColor_ = color; }
    Color4F endColor() const { return endColor_; }
    void setEndColorVar(Color4F color) { endColorVar_ = color; }
    Color4F endColorVar() const { return endColorVar_; }
    void setStartSize(float size) { startSize_ = size; }
    float startSize() const { return startSize_; }
    void setEndSize(float size) { endSize_ = size; }
    float endSize() const { return endSize_; }
    void setSpeed(float speed) { speed_ = speed; }
    float speed() const { return speed_; }
    void setAngle(float degrees) { angle_ = degrees; }
    float angle() const { return angle_; }
    void setGravity(Vec2 gravity) { gravity_ = gravity; }
    Vec2 gravity() const { return gravity_; }
    // Spread of the emission point around the source position.
    void setPosVar(Vec2 variance) { posVar_ = variance; }
    Vec2 posVar() const { return posVar_; }
    void setSourcePosition(Vec2 position) { sourcePosition_ = position; }
    Vec2 sourcePosition() const { return sourcePosition_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType positionType() const { return positionType_; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

    // For factories and subclasses; a node lives on the heap and is freed by release().
    ParticleSystem() = default;

protected:
    // Advances the live particles and emits new ones (the simulation); returns the live count.
    unsigned simulate(float dt);

    std::string file_;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    float elapsed_ = 0;
    float duration_ = -1;
    unsigned particleCount_ = 0;
    unsigned totalParticles_ = 0;
    float emissionRate_ = 0;
    float life_ = 1, lifeVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    float startSize_ = 0, endSize_ = 0;
    float speed_ = 0, angle_ = 90;
    Vec2 gravity_, posVar_, sourcePosition_;
    PositionType positionType_ = PositionType::Free;
    // The rest of the description, the picture and the live particles (renderer module).
    std::shared_ptr<ParticleState> state_;
};

} // namespace platform
