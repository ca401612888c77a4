/*
 * Converts lengths between three units, and rotations and scales between levels of the node tree.
 * The length conversions go through pixels, using the dip scale and the ratio of frame width to
 * engine width, both read again on each call. The tree conversions walk the parent links, adding
 * rotations or multiplying scales; going to the world applies the total, going to the node undoes
 * it.
 */
#include "Classes/helpers/Conversions.h"

#include "Classes/agents/PlatformAgent.h"
#include "libraries/kx-library/KXAssert.h"
#include "platform/stage/Director.h"
#include "platform/stage/Node.h"
#include "platform/stage/View.h"

namespace dravlon {
namespace {

// Frame pixels per engine point, 1 without a view.
float pixelsPerPoint() {
    const stage::Director* director = stage::Director::getInstance();
    const stage::View* view = director->getView();
    const float points = director->getWinSize().width;
    // Without a view or a positive width there is no ratio to form, and a width of zero would be a
    // division by zero. A frame 1920 pixels wide showing 960 points gives 2.
    if (view == nullptr || points <= 0) {
        return 1.0f;
    }
    return view->getFrameSize().width / points;
}

float dipScale() { return PlatformAgent::getInstance().getDipScale(); }

float sumOfRotations(const stage::Node* node, const stage::Node* ancestor, const char* function) {
    float sum = 0;
    // The ancestor is left out, so a node that is its own ancestor gives 0. A null ancestor means
    // the whole chain: the loop then ends past the root without reaching the assertion.
    for (const stage::Node* current = node; current != ancestor; current = current->getParent()) {
        if (current == nullptr) {
            KX_ASSERTION_LINE("Classes/helpers/Conversions", function);
            break;
        }
        sum += current->getRotation();
    }
    return sum;
}

// Same walk as sumOfRotations, but starting from 1, the neutral value of a product.
float productOfScales(const stage::Node* node, const stage::Node* ancestor, const char* function) {
    float product = 1;
    for (const stage::Node* current = node; current != ancestor; current = current->getParent()) {
        if (current == nullptr) {
            KX_ASSERTION_LINE("Classes/helpers/Conversions", function);
            break;
        }
        product *= current->getScale();
    }
    return product;
}

}  // namespace

float convertDpToPixel(float x) { return x * dipScale(); }
float convertPixelToDp(float x) { return x / dipScale(); }
float convertPixelToPoint(float x) { return x / pixelsPerPoint(); }
float convertPointToPixel(float x) { return x * pixelsPerPoint(); }
// With a dip scale of 3 and 2 pixels per point, 10 dp are 30 pixels and so 15 points.
float convertDpToPoint(float x) { return x * dipScale() / pixelsPerPoint(); }
float convertPointToDp(float x) { return x * pixelsPerPoint() / dipScale(); }

float convertToWorldRotation(const stage::Node* node, float x) {
    return x + sumOfRotations(node, nullptr, "convertToWorldRotation");
}

float convertToAncestorRotation(const stage::Node* node, const stage::Node* ancestor, float x) {
    return x + sumOfRotations(node, ancestor, "convertToAncestorRotation");
}

// Inverse of convertToWorldRotation: for a node turned by 30 under a parent turned by 20, a world
// rotation of 90 becomes 40.
float convertToNodeRotation(const stage::Node* node, float x) {
    return x - sumOfRotations(node, nullptr, "convertToNodeRotation");
}

float convertToWorldScale(const stage::Node* node, float x) {
    return x * productOfScales(node, nullptr, "convertToWorldScale");
}

float convertToAncestorScale(const stage::Node* node, const stage::Node* ancestor, float x) {
    return x * productOfScales(node, ancestor, "convertToAncestorScale");
}

float convertToNodeScale(const stage::Node* node, float x) {
    const float scale = productOfScales(node, nullptr, "convertToNodeScale");
    return scale == 0 ? 0.0f : x / scale;
}

}  // namespace dravlon
