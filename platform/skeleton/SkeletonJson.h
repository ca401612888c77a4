#pragma once

#include <memory>
#include <string>

#include "platform/skeleton/AtlasAttachmentLoader.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

// Reads skeleton data from our JSON format, with every length multiplied by
// the scale:
//
//   { "skeleton": {"width": 120, "height": 200},
//     "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 0, "y": 40, "rotation": 90}],
//     "slots": [{"name": "hand", "bone": "arm", "color": "ffffffff", "attachment": "hand"}],
//     "skins": [{"name": "default", "attachments": {"hand": {"hand": {"width": 64, "height": 96}}}}],
//     "animations": {"click": {
//        "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": -12}],
//                          "rotate": [{"time": 0, "angle": 0}], "scale": [{"time": 0, "x": 1, "y": 1}]}},
//        "slots": {"hand": {"color": [{"time": 0, "color": "ffffffff", "curve": "stepped"}],
//                           "attachment": [{"time": 0, "name": "hand"}]}}}} }
class SkeletonJson {
 public:
  explicit SkeletonJson(const AtlasAttachmentLoader& loader) : loader_(loader) {}

  void setScale(float scale) { scale_ = scale; }
  float getScale() const { return scale_; }

  // Null with getError() set when the text is not skeleton data.
  std::unique_ptr<SkeletonData> readSkeletonData(const std::string& json);
  std::unique_ptr<SkeletonData> readSkeletonDataFile(const std::string& path);
  const std::string& getError() const { return error_; }

 private:
  const AtlasAttachmentLoader& loader_;
  float scale_ = 1;
  std::string error_;
};

}  // namespace skeleton
