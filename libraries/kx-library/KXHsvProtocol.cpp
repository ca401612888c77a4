/*
 * Turns four colour settings into one matrix on demand. The setters only store a value and raise
 * flags; updateMatrix rebuilds the flagged parts and multiplies them, so getHsvMatrix lags behind
 * until it is called. The flags start raised, so the first update builds everything.
 */
#include "libraries/kx-library/KXHsvProtocol.h"

#include "libraries/kx-library/KXHsvMatrices.h"

namespace kx {

bool HsvProtocol::change(float& stored, float value, bool& dirty) {
    if (stored == value) {
        return false;
    }
    stored = value;
    dirty = true;
    return true;
}

void HsvProtocol::setHue(float degrees) {
    // Because of |=, setting an unchanged value does not cancel a rebuild still pending.
    matrixDirty_ |= change(hue_, degrees, hueDirty_);
}

void HsvProtocol::setSaturation(float saturation) {
    matrixDirty_ |= change(saturation_, saturation, saturationDirty_);
}

void HsvProtocol::setBrightness(float brightness) {
    matrixDirty_ |= change(brightness_, brightness, brightnessDirty_);
}

void HsvProtocol::setContrast(float contrast) {
    matrixDirty_ |= change(contrast_, contrast, contrastDirty_);
}

bool HsvProtocol::updateMatrix() {
    if (hueDirty_) {
        hueMatrix_ = createHueMatrix(hue_);
        hueDirty_ = false;
    }
    if (saturationDirty_) {
        saturationMatrix_ = createSaturationMatrix(saturation_);
        saturationDirty_ = false;
    }
    if (brightnessDirty_) {
        brightnessMatrix_ = createBrightnessMatrix(brightness_);
        brightnessDirty_ = false;
    }
    if (contrastDirty_) {
        contrastMatrix_ = createContrastMatrix(contrast_);
        contrastDirty_ = false;
    }
    if (!matrixDirty_) {
        return false;
    }
    matrixDirty_ = false;
    // The rightmost factor acts first, so contrast also scales the brightness offset: contrast 2
    // turns an offset of 0.1 into 0.2.
    matrix_ = contrastMatrix_ * brightnessMatrix_ * saturationMatrix_ * hueMatrix_ * stage::Mat4::identity();
    return true;
}

} // namespace kx
