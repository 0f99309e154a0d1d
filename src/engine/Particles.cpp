/*
 * Ages, moves and recolours the live particles, drops the expired ones, then emits by rate while
 * playing. Emission comes last in the update, so a particle born there is first moved by the next
 * update.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace engine {

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Vec3 origin = gameObject()->Position();
    for (int i = 0; i < count && int(particles.size()) < maxParticles; ++i) {
        // Three draws per particle in a fixed order: reordering them changes what a seed shows.
        // Direction 90 with spread 360 gives angles from -90 to 270.
        float deg = directionDegrees + (unit(rng) - 0.5f) * spread;
        float rad = deg * 3.14159265f / 180.0f;
        float speed = startSpeed * (0.5f + unit(rng));
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(rad) * speed, std::sin(rad) * speed, 0};
        p.lifetime = lifetime * (0.75f + 0.5f * unit(rng));
        p.size = startSize;
        p.color = startColor;
        particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = Time::DeltaTime();
    for (auto& p : particles) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        float t = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
        p.size = startSize + (endSize - startSize) * t;
        p.color = {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
                   startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
    }
    particles.erase(std::remove_if(particles.begin(), particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());
    if (!playing) return;
    // The fraction carries over: 20 a second at 0.02 s adds 0.4, so the third frame reaches 1.2,
    // emits one and keeps 0.2.
    carry += emissionRate * dt;
    int n = int(carry);
    carry -= float(n);
    Emit(n);
}

}  // namespace engine
