/*
 * Turns a curve type into an action that bends the progress of an inner action. The curve is
 * chosen at compile time and supplies three things: apply, DefaultParameter and Reverse. Each
 * alias at the end names one such pairing.
 */
#pragma once

#include "platform/stage/ActionEase.h"
#include "platform/stage/EaseCurves.h"
#include "platform/stage/Log.h"

namespace stage {

// An ease of one curve of EaseCurves.h; `parameter` is its rate, overshoot or period.
template <typename Curve>
class Ease : public ActionEase {
 public:
  static Ease* create(ActionInterval* action, float parameter = Curve::DefaultParameter) {
    if (action == nullptr) {
      Log::assertion("platform/stage/Ease", "create", __LINE__);
      return nullptr;
    }
    auto* ease = new Ease();
    ease->parameter_ = parameter;
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
  }
  float getParameter() const { return parameter_; }

  // The inner action is cloned too, so the copies do not share it.
  Ease* clone() const override { return create(inner_->clone(), parameter_); }
  ActionInterval* reverse() const override {
    ActionInterval* reversed = inner_->reverse();
    // Reversing changes the type: an EaseIn with rate 3 gives an EaseOut with rate 3 around the
    // reversed inner action. A null reverse is passed on without reaching the assertion in create.
    return reversed ? Ease<typename Curve::Reverse>::create(reversed, parameter_) : nullptr;
  }

 protected:
  float ease(float t) const override { return Curve::apply(t, parameter_); }

 private:
  Ease() = default;
  float parameter_ = Curve::DefaultParameter;
};

using EaseIn = Ease<ease::RateIn>;
using EaseOut = Ease<ease::RateOut>;
using EaseInOut = Ease<ease::RateInOut>;
using EaseBackIn = Ease<ease::BackIn>;
using EaseBackOut = Ease<ease::BackOut>;
using EaseElasticIn = Ease<ease::ElasticIn>;
using EaseElasticOut = Ease<ease::ElasticOut>;
using EaseSineIn = Ease<ease::SineIn>;
using EaseSineOut = Ease<ease::SineOut>;
using EaseSineInOut = Ease<ease::SineInOut>;
using EaseExponentialIn = Ease<ease::ExponentialIn>;
using EaseExponentialOut = Ease<ease::ExponentialOut>;
using EaseExponentialInOut = Ease<ease::ExponentialInOut>;

}  // namespace stage
