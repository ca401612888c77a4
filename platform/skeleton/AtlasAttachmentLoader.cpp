/*
 * Resolves an attachment's path to a region and its page in the atlas.
 */
#include "platform/skeleton/AtlasAttachmentLoader.h"

namespace skeleton {

bool AtlasAttachmentLoader::newRegionAttachment(const std::string& name, const std::string& path,
                                                RegionAttachment& out, std::string& error) const {
  const AtlasRegion* region = atlas_.findRegion(path);
  if (!region) {
    error = "atlas has no region '" + path + "' for attachment '" + name + "'";
    return false;
  }
  // Written only after the lookup succeeded; both pointers aim into the atlas's own vectors.
  out.name = name;
  out.region = region;
  out.page = &atlas_.getPages()[region->page];
  return true;
}

}  // namespace skeleton
