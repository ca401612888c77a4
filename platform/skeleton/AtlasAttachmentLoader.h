#pragma once

#include <string>

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

// Makes region attachments from the regions of one atlas, which must outlive
// every skeleton data read through the loader.
class AtlasAttachmentLoader {
 public:
  explicit AtlasAttachmentLoader(const Atlas& atlas) : atlas_(atlas) {}

  // False with `error` set when the atlas has no region of that path.
  bool newRegionAttachment(const std::string& name, const std::string& path, RegionAttachment& out,
                           std::string& error) const;

  const Atlas& getAtlas() const { return atlas_; }

 private:
  const Atlas& atlas_;
};

}  // namespace skeleton
