/*
 * Reads sprite sheets into a map of named frames and hands those frames out by name. The public
 * sheet loaders all go through addFrames, which resolves the list's path, skips a sheet already in
 * loadedSheets_, finds the texture, converts each entry from pixels to points and stores it with
 * addSpriteFrame. The map holds one reference to each frame it stores, taken in addSpriteFrame and
 * given back on replacement or removal. A lookup that misses can add a frame itself, so reading by
 * name may change the cache.
 */
#include "platform/stage/gl/SpriteFrameCache.h"

#include <cstdio>

#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/Value.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/Texture2D.h"
#include "platform/stage/gl/TextureCache.h"

namespace stage {
namespace {

// "{x,y}" and "{{x,y},{w,h}}", as sheets write points and rectangles.
Vec2 parsePoint(const std::string& text) {
  Vec2 point;
  // The spaces in the format let sscanf accept any white space between the parts. Text that does
  // not match leaves the remaining coordinates as Vec2's constructor set them.
  std::sscanf(text.c_str(), " { %f , %f }", &point.x, &point.y);
  return point;
}

Rect parseRect(const std::string& text) {
  Rect rect;
  std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &rect.origin.x, &rect.origin.y, &rect.size.width,
              &rect.size.height);
  return rect;
}

// An absent key gives empty text, which the parsers above simply fail to match.
std::string textOf(const ValueMap& map, const std::string& key) {
  auto found = map.find(key);
  return found == map.end() ? "" : found->second.asString();
}

// Keeps the trailing slash so that a file name can be appended directly: "ui/menu.plist" gives
// "ui/", and a bare name gives an empty folder.
std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string withExtension(const std::string& path, const std::string& extension) {
  auto dot = path.find_last_of('.');
  auto slash = path.find_last_of('/');
  // A dot before the last slash belongs to a folder, not to an extension: "ui/v1.2/menu" becomes
  // "ui/v1.2/menu.png", while "ui/menu.plist" becomes "ui/menu.png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + extension;
  return path.substr(0, dot) + extension;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache* cache = new SpriteFrameCache();  // lives for the whole process
  return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addFrames(plist, "", nullptr); }

// A non-empty textureFile takes precedence over the picture named in the sheet's metadata and goes
// to the texture cache as given, without the sheet's folder in front.
bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  return addFrames(plist, textureFile, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
  return addFrames(plist, "", texture);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
  // addFrames records resolved paths, so the name must be resolved the same way before it is
  // compared.
  return loadedSheets_.count(path.empty() ? plist : path) != 0;
}

bool SpriteFrameCache::addFrames(const std::string& plist, const std::string& textureFile, Texture2D* texture) {
  FileUtils* files = FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(plist);
  if (path.empty()) {
    Log::printf(Log::Error, "SpriteFrameCache: no sprite sheet %s", plist.c_str());
    return false;
  }
  // The path alone decides this, so a second call with another texture or picture succeeds without
  // changing the frames.
  if (loadedSheets_.count(path) != 0) return true;
  const ValueMap sheet = files->getValueMapFromFile(path);
  auto frames = sheet.find("frames");
  if (frames == sheet.end() || frames->second.getType() != Value::Type::Map) {
    Log::printf(Log::Error, "SpriteFrameCache: %s is not a sprite sheet", plist.c_str());
    return false;
  }
  // The picture is settled before any frame is added, so a missing one leaves frames_ untouched.
  if (texture == nullptr) {
    std::string picture = textureFile;
    if (picture.empty()) {
      auto metadata = sheet.find("metadata");
      std::string named = metadata != sheet.end() ? textOf(metadata->second.asValueMap(), "textureFileName") : "";
      picture = named.empty() ? withExtension(path, ".png") : folderOf(path) + named;
    }
    texture = TextureCache::getInstance()->addImage(picture);
    if (texture == nullptr) {
      Log::printf(Log::Error, "SpriteFrameCache: the picture of %s is missing", plist.c_str());
      return false;
    }
  }
  // Sheets give pixels; frames keep points.
  const float toPoints =
      texture->getPixelsWide() > 0 ? texture->getContentSize().width / float(texture->getPixelsWide()) : 1.0f;
  for (const auto& [name, value] : frames->second.asValueMap()) {
    const ValueMap& entry = value.asValueMap();
    // The key names are chosen per entry by the presence of "textureRect", so one sheet may mix
    // both styles.
    const bool newStyle = entry.count("textureRect") != 0;
    Rect rect = parseRect(textOf(entry, newStyle ? "textureRect" : "frame"));
    Vec2 offset = parsePoint(textOf(entry, newStyle ? "spriteOffset" : "offset"));
    Vec2 source = parsePoint(textOf(entry, newStyle ? "spriteSourceSize" : "sourceSize"));
    auto rotatedValue = entry.find(newStyle ? "textureRotated" : "rotated");
    bool rotated = rotatedValue != entry.end() && rotatedValue->second.asBool();
    Size original(source.x, source.y);
    // Without a positive source size the frame counts as untrimmed. This compares pixels with
    // pixels, before the scaling below.
    if (original.width <= 0 || original.height <= 0) original = rect.size;
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(rect.origin * toPoints, rect.size * toPoints),
                                                        rotated, offset * toPoints, original * toPoints);
    addSpriteFrame(frame, name);
  }
  // Recorded only after every frame is in, so a load that failed earlier can be tried again.
  loadedSheets_.insert(path);
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (frame == nullptr) return;
  // Retaining first keeps the frame alive when the same frame is stored again under its old name.
  frame->retain();
  auto found = frames_.find(name);
  if (found != frames_.end()) {
    found->second->release();
    found->second = frame;
  } else {
    frames_.emplace(name, frame);
  }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
  auto found = frames_.find(name);
  if (found != frames_.end()) return found->second;
  if (!name.empty() && FileUtils::getInstance()->isFileExist(name)) {
    if (Texture2D* texture = TextureCache::getInstance()->addImage(name)) {
      SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(Vec2::zero(), texture->getContentSize()));
      // Storing the frame makes the next lookup of this name end at the map. The returned pointer
      // is borrowed: a caller that keeps it must retain it.
      addSpriteFrame(frame, name);
      return frame;
    }
  }
  Log::printf(Log::Error, "SpriteFrameCache: no sprite frame named %s", name.c_str());
  return nullptr;
}

// The sheet stays in loadedSheets_, so adding it again does not bring this frame back.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  auto found = frames_.find(name);
  if (found == frames_.end()) return;
  found->second->release();
  frames_.erase(found);
}

void SpriteFrameCache::removeSpriteFrames() {
  for (auto& [name, frame] : frames_) frame->release();
  frames_.clear();
  // Forgetting the sheets as well lets them be read again after a full clear.
  loadedSheets_.clear();
}

}  // namespace stage
