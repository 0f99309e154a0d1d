#pragma once
// Particle effects as data: each particle has a position, velocity, age and
// colour, simulated on game time with the system's own generator (so that an
// effect never takes draws from the game's random source).
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

struct Particle {
    Vec3 position;       // world units
    Vec3 velocity;
    float age = 0, lifetime = 1, size = 8;
    Color color;
};

class ParticleSystem : public Component {
public:
    std::string spriteName = "Particle";
    float emissionRate = 20;         // particles a second while playing
    float lifetime = 1;
    float startSpeed = 40;
    float spread = 360;              // degrees around `direction`
    float directionDegrees = 90;     // up
    float startSize = 8, endSize = 2;
    Color startColor = Color::White(), endColor{1, 1, 1, 0};
    Vec3  gravity;
    int   maxParticles = 200;
    bool  playOnStart = false;
    int   depth = 0;
    std::uint32_t seed = 1;

    void Play() { playing = true; }
    void Stop() { playing = false; }               // live particles run out
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return playing; }
    bool IsAlive() const { return playing || !particles.empty(); }
    void Emit(int count);
    const std::vector<Particle>& Particles() const { return particles; }

protected:
    void Awake() override { rng.seed(seed); }
    void Start() override { if (playOnStart) Play(); }
    void Update() override;

private:
    std::vector<Particle> particles;
    std::mt19937 rng;
    float carry = 0;
    bool playing = false;
};

}  // namespace engine
