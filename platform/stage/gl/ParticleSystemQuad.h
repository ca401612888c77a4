#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/stage/Color4F.h"
#include "platform/stage/Node.h"
#include "platform/stage/Renderer.h"

namespace stage {

class Texture2D;

// A particle system drawn as one textured quad per particle, read from a particle property
// list (gravity or radius emitter, life, speed, sizes, spins and colours with their
// variances, blending, an optional texture file). Particles live in the node's space. A
// system with a duration stops emitting after it; one set to remove itself on finish leaves
// its parent once the last particle is gone.
class ParticleSystemQuad : public Node {
 public:
  enum class Mode { Gravity = 0, Radius = 1 };
  static constexpr float DurationInfinity = -1.0f;

  // Null (and a log line) when the file is missing or not a particle list.
  static ParticleSystemQuad* create(const std::string& plist);
  static ParticleSystemQuad* createWithTotalParticles(int count);
  ~ParticleSystemQuad() override;

  std::string getDescription() const override;

  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_; }
  // The particles show this rectangle (points, top-left origin) of the texture.
  void setTextureWithRect(Texture2D* texture, const Rect& rect);

  void resetSystem();
  void stopSystem();
  bool isActive() const { return active_; }
  bool isFull() const { return int(particles_.size()) >= totalParticles_; }
  int getParticleCount() const { return int(particles_.size()); }
  int getTotalParticles() const { return totalParticles_; }
  void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }
  void setDuration(float seconds) { duration_ = seconds; }
  float getDuration() const { return duration_; }
  void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
  float getEmissionRate() const { return emissionRate_; }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  void setSourcePosition(const Vec2& position) { sourcePosition_ = position; }

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const Mat4& transform, std::uint32_t flags) override;

 protected:
  ParticleSystemQuad();
  bool initWithFile(const std::string& path);
  bool initWithTotalParticles(int count);

 private:
  struct Particle {
    Vec2 position;
    Vec2 direction;
    float radialAcceleration, tangentialAcceleration;
    float angle, degreesPerSecond, radius, deltaRadius;
    Color4F color, deltaColor;
    float size, deltaSize;
    float rotation, deltaRotation;
    float timeToLive;
  };

  float vary(float value, float variance);
  void addParticle();
  void advance(Particle& particle, float dt) const;

  std::vector<Particle> particles_;
  int totalParticles_ = 0;
  Mode mode_ = Mode::Gravity;
  float duration_ = DurationInfinity;
  float elapsed_ = 0;
  float emissionRate_ = 0;
  float emitCounter_ = 0;
  bool active_ = true;
  bool autoRemove_ = false;
  Vec2 sourcePosition_, positionVariance_;
  float life_ = 1, lifeVariance_ = 0;
  float angle_ = 90, angleVariance_ = 0;
  float speed_ = 0, speedVariance_ = 0;
  Vec2 gravity_;
  float radialAcceleration_ = 0, radialAccelerationVariance_ = 0;
  float tangentialAcceleration_ = 0, tangentialAccelerationVariance_ = 0;
  float startRadius_ = 0, startRadiusVariance_ = 0, endRadius_ = 0, endRadiusVariance_ = 0;
  float rotatePerSecond_ = 0, rotatePerSecondVariance_ = 0;
  float startSize_ = 10, startSizeVariance_ = 0, endSize_ = -1, endSizeVariance_ = 0;
  float startSpin_ = 0, startSpinVariance_ = 0, endSpin_ = 0, endSpinVariance_ = 0;
  Color4F startColor_{1, 1, 1, 1}, startColorVariance_{0, 0, 0, 0};
  Color4F endColor_{1, 1, 1, 0}, endColorVariance_{0, 0, 0, 0};
  BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
  Texture2D* texture_ = nullptr;
  Rect textureRect_;  // in texture coordinates 0..1, top-left origin
  std::mt19937 random_{5489u};
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
};

}  // namespace stage
