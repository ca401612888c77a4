/*
 * Builds a skeleton-animation node from designer properties that arrive one at a time. The string
 * handler collects file names, animation and skin in fields; "animationScale" then fetches the
 * shared data through SpineFactory, and "loop" starts the animation. The file names must therefore
 * come before the scale, and the animation name before "loop". Other properties go to
 * NodeV3Loader.
 */
#include "libraries/kx-library/KXSkeletonAnimationLoader.h"

#include "libraries/kx-library/KXSpineFactory.h"
#include "platform/designer/DesignerReader.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace kx {

using skeleton::SkeletonAnimation;

SkeletonAnimationLoader* SkeletonAnimationLoader::loader() {
    auto* loader = new SkeletonAnimationLoader();
    loader->autorelease();
    return loader;
}

stage::Node* SkeletonAnimationLoader::createNode(stage::Node*, designer::DesignerReader*) {
    // Clears the fields before the new node receives properties, so a loader that makes several
    // nodes does not carry a file, animation or skin over from the previous one.
    beginNode();
    return SkeletonAnimation::create();
}

void SkeletonAnimationLoader::beginNode() {
    NodeV3Loader::beginNode();
    dataFile_.clear();
    atlasFile_.clear();
    animation_.clear();
    skin_.clear();
}

void SkeletonAnimationLoader::onHandlePropTypeFloat(stage::Node* node, stage::Node* parent, const std::string& name,
                                                    float value, designer::DesignerReader* reader) {
    if (name == "timeScale") {
        static_cast<SkeletonAnimation*>(node)->setTimeScale(value);
        return;
    }
    NodeV3Loader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void SkeletonAnimationLoader::onHandlePropTypeFloatScale(stage::Node* node, stage::Node* parent,
                                                         const std::string& name, float value,
                                                         designer::DesignerReader* reader) {
    if (name != "animationScale") {
        NodeV3Loader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
        return;
    }
    auto* animation = static_cast<SkeletonAnimation*>(node);
    // The scale is part of the cache key: the same data file at 1.0 and at 0.5 gives two separate
    // data sets, while nodes with equal file and scale share one.
    const skeleton::SkeletonData* data = SpineFactory::getInstance().getSkeletonData(dataFile_, atlasFile_, value);
    if (data == nullptr || !animation->initWithData(data)) {
        reader->reportError("no skeleton data '" + dataFile_ + "' with atlas '" + atlasFile_ + "'");
        return;
    }
    // Applies a skin that arrived before the data did. One that comes later is set directly by the
    // string handler, because hasData is true by then.
    if (!skin_.empty()) {
        animation->setSkin(skin_);
    }
}

void SkeletonAnimationLoader::onHandlePropTypeCheck(stage::Node* node, stage::Node* parent, const std::string& name,
                                                    bool value, designer::DesignerReader* reader) {
    if (name != "loop") {
        NodeV3Loader::onHandlePropTypeCheck(node, parent, name, value, reader);
        return;
    }
    // An empty name or "None" means no animation was chosen, so the node starts nothing. Otherwise
    // the animation goes on track 0, and the checkbox value decides whether it repeats.
    if (!animation_.empty() && animation_ != NoAnimation) {
        static_cast<SkeletonAnimation*>(node)->setAnimation(0, animation_, value);
    }
}

void SkeletonAnimationLoader::onHandlePropTypeString(stage::Node* node, stage::Node* parent, const std::string& name,
                                                     const std::string& value, designer::DesignerReader* reader) {
    auto* animation = static_cast<SkeletonAnimation*>(node);
    if (name == "dataFile") {
        dataFile_ = value;
    } else if (name == "atlasFile") {
        atlasFile_ = value;
    } else if (name == AnimationProperty) {
        animation_ = value;
    } else if (name == SkinProperty) {
        // The name is stored even when it can be applied at once, so both arrival orders leave the
        // same state.
        skin_ = value;
        if (animation->hasData()) {
            animation->setSkin(value);
        }
    } else {
        NodeV3Loader::onHandlePropTypeString(node, parent, name, value, reader);
    }
}

} // namespace kx
