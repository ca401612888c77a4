/*
 * Pictures the launch scene and the home scene: each closure builds its node, adds it to the
 * fixture's scene and returns it. The home test stores a money value first, and passes a null node
 * on without adding it.
 */
#include "Classes/interfaces/home-scene/HomeScene.h"

#include "Classes/components/StoredData.h"
#include "Classes/interfaces/home-scene/LaunchScene.h"
#include "libraries/kx-library/KXDataFormat.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

TEST_F(Gallery, LaunchScene) {
    shoot("launch", "picture", [this] {
        LaunchScene* launch = LaunchScene::create();
        scene()->addChild(launch);
        return launch;
    }, 0.5f);
}

TEST_F(Gallery, HomeScene) {
    store.values[{DataId::Money, kx::DataFormat<unsigned>::createKey(0)}] = "1250000";
    shoot("home", "first-entry", [this] {
        // Has to come before openNode, as the picture is to show a first entry.
        HomeScene::forgetFirstEntry();
        HomeScene* home = HomeScene::openNode();
        if (home != nullptr) {
            scene()->addChild(home);
        }
        return home;
    });
}

} // namespace
} // namespace dravlon
