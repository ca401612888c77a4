#pragma once

#include <string>

#include "libraries/kx-library/KXNodeV3Loader.h"

namespace kx {

/// Loads an empty skeleton-animation node and gives it the shared data of its files from the
/// skeleton cache once "animationScale" arrives; "loop" then starts the named animation.
class SkeletonAnimationLoader : public NodeV3Loader {
public:
    static constexpr const char* AnimationProperty = "animation|animationList";
    static constexpr const char* SkinProperty = "skin|skinList";
    static constexpr const char* NoAnimation = "None";

    static SkeletonAnimationLoader* loader();
    stage::Node* createNode(stage::Node* parent, designer::DesignerReader* reader) override;
    void onHandlePropTypeFloat(stage::Node* node, stage::Node* parent, const std::string& name, float value,
                               designer::DesignerReader* reader) override;
    void onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent, const std::string& name, float value,
                                    designer::DesignerReader* reader) override;
    void onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name, bool value,
                               designer::DesignerReader* reader) override;
    void onHandlePropTypeString(stage::Node* node, stage::Node* parent, const std::string& name,
                                const std::string& value, designer::DesignerReader* reader) override;

protected:
    SkeletonAnimationLoader() = default;
    void beginNode() override;

private:
    std::string dataFile_;
    std::string atlasFile_;
    std::string animation_;
    // A skin named before the data exists waits for it.
    std::string skin_;
};

} // namespace kx
