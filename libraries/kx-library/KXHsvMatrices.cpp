/*
 * Builds colour matrices for a caller to multiply together and apply to a colour. Hue is composed
 * from turns and shears, while the others write their entries directly. Hue and saturation share
 * the same luminance weights, so both measure a colour's lightness alike.
 */
#include "libraries/kx-library/KXHsvMatrices.h"

namespace kx {

namespace {

// The three weights add up to 1, so the saturation matrix leaves white and the greys as they are.
constexpr float RedWeight = 0.3086f;
constexpr float GreenWeight = 0.6094f;
constexpr float BlueWeight = 0.0820f;
// Turns that bring the grey axis (1, 1, 1) onto z.
constexpr float GreyAxisX = 0.7853982f;
constexpr float GreyAxisY = 0.6154797f;
constexpr float RadiansPerDegree = 0.017453292f;

} // namespace

stage::Mat4 createHueMatrix(float degrees) {
    stage::Mat4 matrix = stage::Mat4::rotationX(GreyAxisX) * stage::Mat4::identity();
    matrix = stage::Mat4::rotationY(-GreyAxisY) * matrix;
    // The matrix holds only turns here, so lz is the sum of the weights over the square root of 3,
    // about 0.577, and the divisions below never meet zero.
    const auto [lx, ly, lz] = transformRGB(matrix, RedWeight, GreenWeight, BlueWeight);
    // Shear so that the luminance vector becomes vertical: the turn then keeps it.
    matrix = createShearZMatrix(lx / lz, ly / lz) * matrix;
    matrix = stage::Mat4::rotationZ(degrees * RadiansPerDegree) * matrix;
    // From here the shear and the two turns are undone in reverse order, so 0 degrees gives the
    // identity up to rounding.
    matrix = createShearZMatrix(-lx / lz, -ly / lz) * matrix;
    matrix = stage::Mat4::rotationY(GreyAxisY) * matrix;
    return stage::Mat4::rotationX(-GreyAxisX) * matrix;
}

stage::Mat4 createSaturationMatrix(float saturation) {
    const float a = (1 - saturation) * RedWeight;
    const float b = (1 - saturation) * GreenWeight;
    const float c = (1 - saturation) * BlueWeight;
    stage::Mat4 matrix;
    // Filled column by column: red's row is a + saturation, b, c. At saturation 0 pure red (1, 0,
    // 0) becomes 0.3086 in all three channels.
    matrix.m = {a + saturation, a, a, 0, b, b + saturation, b, 0, c, c, c + saturation, 0, 0, 0, 0, 1};
    return matrix;
}

stage::Mat4 createBrightnessMatrix(float brightness) {
    return createBrightnessMatrix(brightness, brightness, brightness);
}

stage::Mat4 createBrightnessMatrix(float red, float green, float blue) {
    return stage::Mat4::translation(red, green, blue);
}

stage::Mat4 createContrastMatrix(float contrast) {
    return createContrastMatrix(contrast, contrast, contrast);
}

stage::Mat4 createContrastMatrix(float red, float green, float blue) {
    // This offset holds one half in place: for contrast 2 it is -0.5, so 0.5 stays 0.5 and 0.75
    // becomes 1.
    stage::Mat4 matrix = createBrightnessMatrix((1 - red) / 2, (1 - green) / 2, (1 - blue) / 2);
    matrix.at(0, 0) = red;
    matrix.at(1, 1) = green;
    matrix.at(2, 2) = blue;
    return matrix;
}

stage::Mat4 createShearZMatrix(float x, float y) {
    stage::Mat4 matrix;
    matrix.at(2, 0) = x;
    matrix.at(2, 1) = y;
    return matrix;
}

std::array<float, 3> transformRGB(const stage::Mat4& matrix, float red, float green, float blue) {
    std::array<float, 3> result{};
    for (int row = 0; row < 3; ++row) {
        result[row] = matrix.at(row, 0) * red + matrix.at(row, 1) * green + matrix.at(row, 2) * blue + matrix.at(row, 3);
    }
    return result;
}

} // namespace kx
