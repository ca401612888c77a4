/*
 * Generates the GLSL for one pass of a Gaussian blur and registers it with the shared shader
 * manager. Both public functions only pick the axis; createBlurProgram checks the input, builds
 * the name and looks it up, and computes a kernel and writes sources only for a name not yet
 * added. The kernel is measured in texels, and the vertex source turns its offsets into texture
 * coordinates, while the fragment source uses its weights. Both sources must be written from the
 * same kernel, because their varyings have to agree.
 */
#include "libraries/kx-library/KXBlurProgram.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXShaderManager.h"

namespace kx {

namespace {

constexpr const char* Source = "libraries/kx-library/KXBlurProgram";
constexpr float InverseSqrtTwoPi = 0.3989423f;

enum class Axis { Horizontal, Vertical };

// GLSL float literals need their decimal point.
std::string literal(float value) {
    char text[32];
    // Fixed notation keeps the point for whole numbers too: 1 becomes 1.000000000.
    std::snprintf(text, sizeof text, "%.9f", static_cast<double>(value));
    return text;
}

// Everything that shapes the sources has to be in the name, or two different blurs would share one
// program. Horizontal, 512, 4, linear and 2 give kx_horizontal_blur_512_4_1_2.000000.
std::string programName(Axis axis, std::size_t size, std::size_t radius, bool linear, float sigma) {
    char name[128];
    std::snprintf(name, sizeof name, axis == Axis::Horizontal ? "kx_horizontal_blur_%zu_%zu_%d_%.6f"
                                                              : "kx_vertical_blur_%zu_%zu_%d_%.6f",
                  size, radius, linear ? 1 : 0, static_cast<double>(sigma));
    return name;
}

std::string varyings(const detail::BlurKernel& kernel) {
    std::string text = "varying lowp vec4 v_color;\nvarying mediump vec2 v_texCoord;\n";
    // GLSL has no zero-length arrays, so a kernel without taps declares none.
    if (!kernel.taps.empty()) {
        text += "varying mediump vec2 v_blurTexCoords[" + std::to_string(2 * kernel.taps.size()) + "];\n";
    }
    return text;
}

// Each tap's two coordinates are worked out per vertex, so the fragments sample without arithmetic.
std::string vertexSource(Axis axis, std::size_t size, const detail::BlurKernel& kernel) {
    std::string text = "attribute vec4 a_position;\nattribute vec4 a_color;\nattribute vec2 a_texCoord;\n"
                       "uniform mat4 u_PMatrix;\n" +
                       varyings(kernel) +
                       "void main() {\n  gl_Position = u_PMatrix * a_position;\n  v_color = a_color;\n"
                       "  v_texCoord = a_texCoord;\n";
    for (std::size_t i = 0; i < kernel.taps.size(); ++i) {
        // Converts texels to texture coordinates: 1.5 texels on a size of 256 become 0.005859375.
        // Tap i fills entry 2i on the minus side and 2i + 1 on the plus side.
        const std::string offset = literal(kernel.taps[i].offset / static_cast<float>(size));
        const std::string step = axis == Axis::Horizontal ? "vec2(" + offset + ", 0.0)" : "vec2(0.0, " + offset + ")";
        text += "  v_blurTexCoords[" + std::to_string(2 * i) + "] = a_texCoord - " + step + ";\n";
        text += "  v_blurTexCoords[" + std::to_string(2 * i + 1) + "] = a_texCoord + " + step + ";\n";
    }
    return text + "}\n";
}

std::string fragmentSource(const detail::BlurKernel& kernel) {
    std::string text = "#ifdef GL_ES\nprecision mediump float;\n#endif\n" + varyings(kernel) +
                       "uniform sampler2D u_texture;\nvoid main() {\n"
                       "  vec4 sum = texture2D(u_texture, v_texCoord) * " +
                       literal(kernel.centreWeight) + ";\n";
    for (std::size_t i = 0; i < 2 * kernel.taps.size(); ++i) {
        // Halving the index leads both sides back to their tap: entries 4 and 5 use tap 2.
        text += "  sum += texture2D(u_texture, v_blurTexCoords[" + std::to_string(i) + "]) * " +
                literal(kernel.taps[i / 2].weight) + ";\n";
    }
    return text + "  gl_FragColor = sum * v_color;\n}\n";
}

stage::GLProgram* createBlurProgram(Axis axis, std::size_t size, std::size_t radius, bool linear, float sigma) {
    // Written as a negation so that a NaN sigma is refused as well; size and sigma are both
    // divisors later.
    if (size == 0 || !(sigma > 0)) {
        KX_ASSERTION_LINE(Source, "createBlurProgram");
        return nullptr;
    }
    const std::string name = programName(axis, size, radius, linear, sigma);
    ShaderManager* shaders = ShaderManager::getInstance();
    if (!shaders->isAdded(name)) {
        const detail::BlurKernel kernel = detail::computeBlurKernel(radius, linear, sigma);
        shaders->addShader(name, vertexSource(axis, size, kernel), fragmentSource(kernel));
    }
    return shaders->getProgram(name);
}

} // namespace

stage::GLProgram* createHorizontalBlurProgram(std::size_t size, std::size_t radius, bool linear, float sigma) {
    return createBlurProgram(Axis::Horizontal, size, radius, linear, sigma);
}

stage::GLProgram* createVerticalBlurProgram(std::size_t size, std::size_t radius, bool linear, float sigma) {
    return createBlurProgram(Axis::Vertical, size, radius, linear, sigma);
}

namespace detail {

BlurKernel computeBlurKernel(std::size_t radius, bool linear, float sigma) {
    std::vector<float> weights(radius + 1);
    float total = 0;
    for (std::size_t i = 0; i <= radius; ++i) {
        const float x = static_cast<float>(i) / sigma;
        weights[i] = InverseSqrtTwoPi / sigma * std::exp(-0.5f * x * x);
        // Every weight but the centre's counts twice, as it is used on both sides.
        total += i == 0 ? weights[i] : 2 * weights[i];
    }
    // The cut-off tails would darken the picture, so the weights are scaled to sum to 1. Radius 1
    // with sigma 1 gives about 0.452 for the centre and 0.274 for each side.
    for (float& weight : weights) {
        weight /= total;
    }

    BlurKernel kernel;
    kernel.centreWeight = weights[0];
    // An odd radius would leave the last texel without a partner, so it falls back to one sample
    // per texel.
    if (linear && radius % 2 == 0) {
        for (std::size_t i = 1; i + 1 <= radius; i += 2) {
            const float weight = weights[i] + weights[i + 1];
            // The weighted mean position lets linear filtering restore both weights. Weights 0.3
            // and 0.1 at texels 1 and 2 give offset 1.25 and weight 0.4; the filter mixes 0.75 and
            // 0.25 of the texels, which times 0.4 is 0.3 and 0.1 again.
            const float offset = (static_cast<float>(i) * weights[i] + static_cast<float>(i + 1) * weights[i + 1]) / weight;
            kernel.taps.push_back({offset, weight});
        }
        if (kernel.taps.size() != radius / 2) {
            KX_ASSERTION_LINE(Source, "computeBlurKernel");
        }
    } else {
        for (std::size_t i = 1; i <= radius; ++i) {
            kernel.taps.push_back({static_cast<float>(i), weights[i]});
        }
    }
    return kernel;
}

} // namespace detail

} // namespace kx
