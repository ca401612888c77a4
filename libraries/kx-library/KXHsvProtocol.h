#pragma once

#include "platform/stage/Mat4.h"

namespace kx {

/// Hue, saturation, brightness and contrast as one colour matrix, rebuilt only where a value
/// changed: combined = contrast x brightness x saturation x hue.
class HsvProtocol {
public:
    HsvProtocol() = default;
    virtual ~HsvProtocol() = default;

    void setHue(float degrees);
    void setSaturation(float saturation);
    void setBrightness(float brightness);
    void setContrast(float contrast);
    float getHue() const { return hue_; }
    float getSaturation() const { return saturation_; }
    float getBrightness() const { return brightness_; }
    float getContrast() const { return contrast_; }
    /// The combined matrix as last updated.
    const stage::Mat4& getHsvMatrix() const { return matrix_; }
    /// Rebuilds what changed; true when the combined matrix was rebuilt.
    virtual bool updateMatrix();

private:
    static bool change(float& stored, float value, bool& dirty);

    float hue_ = 0;
    float saturation_ = 1;
    float brightness_ = 0;
    float contrast_ = 1;
    stage::Mat4 hueMatrix_;
    stage::Mat4 saturationMatrix_;
    stage::Mat4 brightnessMatrix_;
    stage::Mat4 contrastMatrix_;
    stage::Mat4 matrix_;
    bool hueDirty_ = true;
    bool saturationDirty_ = true;
    bool brightnessDirty_ = true;
    bool contrastDirty_ = true;
    bool matrixDirty_ = true;
};

} // namespace kx
