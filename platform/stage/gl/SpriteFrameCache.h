#pragma once

#include <map>
#include <set>
#include <string>

namespace stage {

class SpriteFrame;
class Texture2D;

// The engine's sprite-frame cache: frames by name, filled from sprite-sheet property lists
// and from whole picture files.
//
// A sheet is an XML property list with a "frames" dictionary (frame name to frame) and a
// "metadata" dictionary whose "textureFileName" names the sheet's picture beside the list
// (by default the list's name with ".png"). A frame gives, in pixels of the sheet, "frame"
// "{{x,y},{w,h}}" (top-left origin, the untrimmed-by-rotation size), "offset" "{x,y}",
// "sourceSize" "{w,h}" and "rotated" (true when stored a quarter turn clockwise); the
// names "textureRect", "spriteOffset", "spriteSourceSize" and "textureRotated" are read too.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();

  // Adds every frame of the sheet; false (and a log line) when the list or its picture is
  // missing. A sheet already added is not read again.
  bool addSpriteFramesWithFile(const std::string& plist);
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // The frame of that name; a name the cache lacks is tried as a picture file (the frame
  // then covers the whole picture); null and a log line when neither exists.
  SpriteFrame* getSpriteFrameByName(const std::string& name);
  bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFrames();
  std::size_t getSpriteFrameCount() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;
  bool addFrames(const std::string& plistPath, const std::string& textureFile, Texture2D* texture);

  std::map<std::string, SpriteFrame*> frames_;
  std::set<std::string> loadedSheets_;
};

}  // namespace stage
