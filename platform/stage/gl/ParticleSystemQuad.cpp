/*
 * Emits, moves and draws particles, with all quads of a system in one triangle batch.
 * initWithFile() reads base values and variances from a property list, and addParticle() picks
 * from these a start state and rates of change per second. update() emits, ages and removes
 * particles, and advance() applies the rates to the survivors. draw() rebuilds the vertex and
 * index buffers from what is left. The two emitter modes use different particle fields, so
 * addParticle() and advance() must branch on mode_ alike.
 */
#include "platform/stage/gl/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>

#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/Value.h"
#include "platform/stage/gl/Texture2D.h"
#include "platform/stage/gl/TextureCache.h"

namespace stage {
namespace {

constexpr float Radians = 3.14159265358979f / 180.0f;
// Corners are numbered lower left, lower right, upper left, upper right; both triangles run
// counterclockwise and share the edge between 1 and 2.
constexpr std::uint16_t QuadIndices[6] = {0, 1, 2, 2, 1, 3};

// The particle list's entries by name, with a default for each one that is missing.
class ParticleList {
 public:
  explicit ParticleList(ValueMap entries) : entries_(std::move(entries)) {}
  bool empty() const { return entries_.empty(); }
  bool has(const std::string& key) const { return entries_.count(key) != 0; }
  float number(const std::string& key, float fallback = 0) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? fallback : found->second.asFloat();
  }
  std::string text(const std::string& key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? "" : found->second.asString();
  }
  Color4F color(const std::string& prefix, const Color4F& fallback) const {
    return Color4F(number(prefix + "Red", fallback.r), number(prefix + "Green", fallback.g),
                   number(prefix + "Blue", fallback.b), number(prefix + "Alpha", fallback.a));
  }

 private:
  ValueMap entries_;
};

// Clamps because variances can carry a channel outside 0..1: 1.2 would become 306, which wraps to
// 50 in a byte. 0.5 gives 127.5 and rounds to 128.
std::uint8_t toByte(float value) { return std::uint8_t(std::clamp(std::lround(value * 255.0f), 0L, 255L)); }

ParticleSystemQuad* made(ParticleSystemQuad* system, bool initialised) {
  if (!initialised) {
    system->release();
    return nullptr;
  }
  system->autorelease();
  return system;
}

}  // namespace

ParticleSystemQuad::ParticleSystemQuad() { setAnchorPoint({0.5f, 0.5f}); }

ParticleSystemQuad::~ParticleSystemQuad() {
  if (texture_ != nullptr) texture_->release();
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plist) {
  auto* system = new ParticleSystemQuad();
  return made(system, system->initWithFile(plist));
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int count) {
  auto* system = new ParticleSystemQuad();
  return made(system, system->initWithTotalParticles(count));
}

std::string ParticleSystemQuad::getDescription() const { return "ParticleSystemQuad"; }

bool ParticleSystemQuad::initWithTotalParticles(int count) {
  if (count <= 0 || !Node::init()) return false;
  totalParticles_ = count;
  // update() checks isFull() before each addParticle(), so this room is enough and the vector need
  // not grow while running.
  particles_.reserve(std::size_t(count));
  emissionRate_ = float(count) / std::max(life_, 0.001f);
  textureRect_ = Rect(0, 0, 1, 1);
  scheduleUpdate();
  return true;
}

bool ParticleSystemQuad::initWithFile(const std::string& plist) {
  const std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
  const ParticleList list(path.empty() ? ValueMap() : FileUtils::getInstance()->getValueMapFromFile(path));
  if (list.empty()) {
    Log::printf(Log::Error, "ParticleSystemQuad: no particle file %s", plist.c_str());
    return false;
  }
  // A missing maxParticles counts as 0 and makes the call below fail. That call has to precede the
  // settings, as it derives an emission rate from the default life, which is replaced further
  // down.
  const int count = int(list.number("maxParticles", 0));
  if (!initWithTotalParticles(count)) {
    Log::printf(Log::Error, "ParticleSystemQuad: %s holds no particles", plist.c_str());
    return false;
  }
  mode_ = list.number("emitterType", 0) == 1 ? Mode::Radius : Mode::Gravity;
  duration_ = list.number("duration", DurationInfinity);
  life_ = list.number("particleLifespan", 1);
  lifeVariance_ = list.number("particleLifespanVariance", 0);
  angle_ = list.number("angle", 90);
  angleVariance_ = list.number("angleVariance", 0);
  speed_ = list.number("speed", 0);
  speedVariance_ = list.number("speedVariance", 0);
  gravity_ = Vec2(list.number("gravityx", 0), list.number("gravityy", 0));
  radialAcceleration_ = list.number("radialAcceleration", 0);
  radialAccelerationVariance_ = list.number("radialAccelVariance", 0);
  tangentialAcceleration_ = list.number("tangentialAcceleration", 0);
  tangentialAccelerationVariance_ = list.number("tangentialAccelVariance", 0);
  startRadius_ = list.number("maxRadius", 0);
  startRadiusVariance_ = list.number("maxRadiusVariance", 0);
  endRadius_ = list.number("minRadius", 0);
  endRadiusVariance_ = list.number("minRadiusVariance", 0);
  rotatePerSecond_ = list.number("rotatePerSecond", 0);
  rotatePerSecondVariance_ = list.number("rotatePerSecondVariance", 0);
  startSize_ = list.number("startParticleSize", 10);
  startSizeVariance_ = list.number("startParticleSizeVariance", 0);
  endSize_ = list.number("finishParticleSize", -1);
  endSizeVariance_ = list.number("finishParticleSizeVariance", 0);
  startSpin_ = list.number("rotationStart", 0);
  startSpinVariance_ = list.number("rotationStartVariance", 0);
  endSpin_ = list.number("rotationEnd", 0);
  endSpinVariance_ = list.number("rotationEndVariance", 0);
  startColor_ = list.color("startColor", startColor_);
  startColorVariance_ = list.color("startColorVariance", startColorVariance_);
  endColor_ = list.color("finishColor", endColor_);
  endColorVariance_ = list.color("finishColorVariance", endColorVariance_);
  sourcePosition_ = Vec2(list.number("sourcePositionx", 0), list.number("sourcePositiony", 0));
  positionVariance_ = Vec2(list.number("sourcePositionVariancex", 0), list.number("sourcePositionVariancey", 0));
  blend_ = BlendFunc{std::uint32_t(list.number("blendFuncSource", 0x0302)),
                     std::uint32_t(list.number("blendFuncDestination", 0x0303))};
  // Without a rate in the list, births are set to balance deaths: 100 particles living 2 seconds
  // give 50 per second. This has to wait until life_ holds the list's value.
  emissionRate_ = list.has("emissionRate") ? list.number("emissionRate")
                                                       : float(totalParticles_) / std::max(life_, 0.001f);
  const std::string textureFile = list.text("textureFileName");
  if (!textureFile.empty()) {
    // The texture is looked for beside the list first: fx/fire.plist gives the folder fx/. A path
    // without a slash gives an empty folder, as npos + 1 wraps to 0.
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    std::string picture = FileUtils::getInstance()->fullPathForFilename(folder + textureFile);
    if (picture.empty()) picture = textureFile;
    setTexture(TextureCache::getInstance()->addImage(picture));
  }
  return true;
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
  // Retains before releasing, since both may be the same texture and its last reference must not
  // go in between.
  if (texture != nullptr) texture->retain();
  if (texture_ != nullptr) texture_->release();
  texture_ = texture;
  textureRect_ = Rect(0, 0, 1, 1);
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect) {
  // Has to come first, because it resets the rectangle to the whole texture; that also remains the
  // result for a null texture or one without size. A 32 by 16 rectangle at (16, 8) of a 64 by 32
  // texture becomes origin (0.25, 0.25) and size (0.5, 0.5).
  setTexture(texture);
  if (texture == nullptr) return;
  const Size size = texture->getContentSize();
  if (size.width <= 0 || size.height <= 0) return;
  textureRect_ = Rect(rect.origin.x / size.width, rect.origin.y / size.height, rect.size.width / size.width,
                      rect.size.height / size.height);
}

void ParticleSystemQuad::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

// Ends emission only: living particles go on in update() until their time is up.
void ParticleSystemQuad::stopSystem() {
  active_ = false;
  elapsed_ = duration_;
  emitCounter_ = 0;
}

// update() unschedules itself before a finished system leaves its parent, so a system that is
// added again must be scheduled here.
void ParticleSystemQuad::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

// Spreads evenly around the value: 90 with a variance of 10 gives 80 to 100. random_ starts from a
// fixed seed, so an added or moved call changes the numbers that later calls get.
float ParticleSystemQuad::vary(float value, float variance) {
  return value + variance * std::uniform_real_distribution<float>(-1.0f, 1.0f)(random_);
}

void ParticleSystemQuad::addParticle() {
  Particle particle{};
  particle.timeToLive = std::max(0.0f, vary(life_, lifeVariance_));
  particle.position = Vec2(vary(sourcePosition_.x, positionVariance_.x), vary(sourcePosition_.y, positionVariance_.y));
  const Color4F start(vary(startColor_.r, startColorVariance_.r), vary(startColor_.g, startColorVariance_.g),
                      vary(startColor_.b, startColorVariance_.b), vary(startColor_.a, startColorVariance_.a));
  const Color4F end(vary(endColor_.r, endColorVariance_.r), vary(endColor_.g, endColorVariance_.g),
                    vary(endColor_.b, endColorVariance_.b), vary(endColor_.a, endColorVariance_.a));
  // Keeps the divisions below finite when the life is 0; such a particle is removed in the same
  // update() that emitted it.
  const float life = std::max(particle.timeToLive, 0.0001f);
  particle.color = start;
  particle.deltaColor =
      Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life, (end.a - start.a) / life);
  particle.size = std::max(0.0f, vary(startSize_, startSizeVariance_));
  // A negative end size, the default, keeps the particle at the size it was born with. Otherwise
  // 10 growing to 30 over 2 seconds gives a rate of 10 per second.
  const float endSize = endSize_ < 0 ? particle.size : std::max(0.0f, vary(endSize_, endSizeVariance_));
  particle.deltaSize = (endSize - particle.size) / life;
  particle.rotation = vary(startSpin_, startSpinVariance_);
  particle.deltaRotation = (vary(endSpin_, endSpinVariance_) - particle.rotation) / life;
  const float angle = vary(angle_, angleVariance_) * Radians;
  if (mode_ == Mode::Gravity) {
    const float speed = vary(speed_, speedVariance_);
    particle.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
    particle.radialAcceleration = vary(radialAcceleration_, radialAccelerationVariance_);
    particle.tangentialAcceleration = vary(tangentialAcceleration_, tangentialAccelerationVariance_);
  } else {
    particle.radius = vary(startRadius_, startRadiusVariance_);
    particle.deltaRadius = (vary(endRadius_, endRadiusVariance_) - particle.radius) / life;
    particle.angle = angle;
    // Despite its name the field holds radians per second, to match particle.angle.
    particle.degreesPerSecond = vary(rotatePerSecond_, rotatePerSecondVariance_) * Radians;
  }
  particles_.push_back(particle);
}

void ParticleSystemQuad::advance(Particle& particle, float dt) const {
  if (mode_ == Mode::Gravity) {
    Vec2 offset = particle.position - sourcePosition_;
    float length = offset.length();
    // At the source itself no outward direction exists, so both accelerations that depend on it
    // are zero there instead of dividing by zero.
    Vec2 radial = length > 0 ? offset / length : Vec2::zero();
    Vec2 tangential(-radial.y, radial.x);
    Vec2 acceleration = gravity_ + radial * particle.radialAcceleration + tangential * particle.tangentialAcceleration;
    // The velocity changes before the position, so a step already moves with the new velocity.
    particle.direction += acceleration * dt;
    particle.position += particle.direction * dt;
  } else {
    particle.angle += particle.degreesPerSecond * dt;
    particle.radius += particle.deltaRadius * dt;
    // Worked out afresh from angle and radius, so moving the source takes living particles along.
    // In gravity mode it only shifts the point that the radial and tangential accelerations refer
    // to.
    particle.position = sourcePosition_ + Vec2(std::cos(particle.angle), std::sin(particle.angle)) * particle.radius;
  }
  particle.color.r += particle.deltaColor.r * dt;
  particle.color.g += particle.deltaColor.g * dt;
  particle.color.b += particle.deltaColor.b * dt;
  particle.color.a += particle.deltaColor.a * dt;
  particle.size = std::max(0.0f, particle.size + particle.deltaSize * dt);
  particle.rotation += particle.deltaRotation * dt;
}

void ParticleSystemQuad::update(float dt) {
  if (active_ && emissionRate_ > 0) {
    // Holds the seconds between two births. At 10 per second and a dt of 0.25, two particles are
    // born and about 0.05 seconds carry over to the next frame.
    const float rate = 1.0f / emissionRate_;
    emitCounter_ += dt;
    while (!isFull() && emitCounter_ > rate) {
      addParticle();
      emitCounter_ -= rate;
    }
    // Time spent full would otherwise pile up and come out as a burst of particles once places are
    // free.
    if (isFull()) emitCounter_ = std::min(emitCounter_, rate);
    elapsed_ += dt;
    if (duration_ >= 0 && elapsed_ >= duration_) stopSystem();
  }
  // Particles born above take part as well and age by the whole dt.
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& particle = particles_[i];
    particle.timeToLive -= dt;
    if (particle.timeToLive > 0) {
      advance(particle, dt);
      ++i;
    } else {
      // The last particle fills the gap, which avoids shifting the others but changes the drawing
      // order. i stays where it is, as the particle moved in has not been handled yet.
      particles_[i] = particles_.back();
      particles_.pop_back();
    }
  }
  // Removal is the final step, so no member is used after the parent has let the node go.
  if (!active_ && particles_.empty() && autoRemove_ && getParent() != nullptr) {
    unscheduleUpdate();
    removeFromParentAndCleanup(true);
  }
}

void ParticleSystemQuad::draw(Renderer& renderer, const Mat4&, std::uint32_t) {
  if (particles_.empty()) return;
  vertices_.clear();
  indices_.clear();
  const float u0 = textureRect_.getMinX(), u1 = textureRect_.getMaxX();
  const float v0 = textureRect_.getMinY(), v1 = textureRect_.getMaxY();
  const float opacity = float(getDisplayedOpacity()) / 255.0f;
  for (const Particle& particle : particles_) {
    const float half = particle.size / 2;
    // The node's opacity scales the particle's alpha: 0.5 at an opacity of 128 gives 64.
    const Color4B color(toByte(particle.color.r), toByte(particle.color.g), toByte(particle.color.b),
                        toByte(particle.color.a * opacity));
    // The formula below turns counterclockwise, so the minus makes positive rotations clockwise.
    const float radians = -particle.rotation * Radians;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 corners[4] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}};
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {v1, v1, v0, v0};
    // Indices count from the particle's first vertex: the second quad has base 4 and uses 4, 5, 6,
    // 6, 5, 7.
    const auto base = std::uint16_t(vertices_.size());
    for (int k = 0; k < 4; ++k) {
      const Vec2 p = corners[k];
      vertices_.push_back(Vertex{particle.position.x + p.x * c - p.y * s, particle.position.y + p.x * s + p.y * c, 0,
                                 color, us[k], vs[k]});
    }
    for (std::uint16_t index : QuadIndices) indices_.push_back(std::uint16_t(base + index));
  }
  TrianglesCommand triangles;
  triangles.texture = texture_;
  triangles.blend = blend_;
  // The command points into the member buffers, which the next draw() with living particles clears
  // and refills, reusing their memory.
  triangles.vertices = vertices_.data();
  triangles.vertexCount = vertices_.size();
  triangles.indices = indices_.data();
  triangles.indexCount = indices_.size();
  renderer.drawTriangles(triangles);
}

}  // namespace stage
