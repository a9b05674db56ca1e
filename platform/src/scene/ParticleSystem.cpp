#include "platform/scene/ParticleSystem.h"

#include "platform/base/Create.h"

namespace platform {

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

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
}

void ParticleSystem::update(float dt) {
    if (active_) {
        elapsed_ += dt;
        if (duration_ >= 0 && elapsed_ >= duration_) active_ = false;
    }
    particleCount_ = simulate(dt);
    if (!active_ && particleCount_ == 0 && autoRemoveOnFinish_) {
        autoRemoveOnFinish_ = false;
        removeFromParent();
    }
}

// initWithFile, resetSystem, simulate and draw are defined with the renderer, in
// platform/src/render/scene/ParticleSystem.cpp.

} // namespace platform
