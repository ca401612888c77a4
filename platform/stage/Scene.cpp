/*
 * Creates autoreleased scenes sized to the director's window; one whose init fails is deleted
 * directly, before it is ever autoreleased.
 */
#include "platform/stage/Scene.h"

#include "platform/stage/Director.h"

namespace stage {

Scene* Scene::create() {
  auto* scene = new Scene();
  if (scene->init()) {
    scene->autorelease();
    return scene;
  }
  delete scene;
  return nullptr;
}

bool Scene::init() {
  setContentSize(Director::getInstance()->getWinSize());
  return Node::init();
}

std::string Scene::getDescription() const { return "Scene"; }

}  // namespace stage
