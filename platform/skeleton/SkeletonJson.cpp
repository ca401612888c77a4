/*
 * Turns JSON text into a SkeletonData in one pass over the parsed tree. Bones are read first, then
 * slots, then skins and animations, because later sections refer to earlier ones by name and store
 * their indexes. Small helpers fetch typed values with defaults; a value that breaks the format
 * throws, and readSkeletonData catches that and returns null with the error text set. Lengths are
 * scaled while reading, so the result needs no scale afterwards.
 */
#include "platform/skeleton/SkeletonJson.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace skeleton {
namespace {

using json = nlohmann::json;

// Thrown inside the reader only; readSkeletonData turns it into getError().
struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A missing key gives the fallback, while a present key of another type, JSON null included,
// throws. If `object` is not a JSON object, find() returns end(), so the fallback applies there
// too.
float number(const json& object, const char* key, float fallback) {
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  if (!found->is_number()) throw ReadError(std::string("'") + key + "' is not a number");
  return found->get<float>();
}

// Unlike number(), an explicit null counts as missing here.
std::string text(const json& object, const char* key, const std::string& fallback = {}) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return fallback;
  if (!found->is_string()) throw ReadError(std::string("'") + key + "' is not a text");
  return found->get<std::string>();
}

// Hands out a reference into the parsed tree, or to a shared null value when the key is absent, so
// callers test is_null() to skip an optional section. An explicit null in the file has the wrong
// type and throws.
const json& member(const json& object, const char* key, json::value_t type) {
  static const json empty;
  const auto found = object.find(key);
  if (found == object.end()) return empty;
  if (found->type() != type) throw ReadError(std::string("'") + key + "' has the wrong type");
  return *found;
}

// Eight hex digits in the order r, g, b, a, each pair mapped to 0..1: "ff8000ff" gives 1, 128/255
// = 0.502, 0 and 1. The digit check comes first because stoul would otherwise accept signs and
// spaces or throw its own error.
Color parseColor(const std::string& hex) {
  if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    throw ReadError("bad colour '" + hex + "'");
  }
  auto channel = [&](int i) { return static_cast<float>(std::stoul(hex.substr(i * 2, 2), nullptr, 16)) / 255.0f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

// Fills the caller's SkeletonData in place and keeps references to it and the loader, so both must
// outlive the reader. After a throw the data is left partly filled, and readSkeletonData drops it.
class Reader {
 public:
  Reader(const AtlasAttachmentLoader& loader, float scale, SkeletonData& data)
      : loader_(loader), scale_(scale), data_(data) {}

  void read(const json& root) {
    if (!root.is_object()) throw ReadError("skeleton data is not an object");
    const json& header = member(root, "skeleton", json::value_t::object);
    if (!header.is_null()) {
      data_.width = number(header, "width", 0) * scale_;
      data_.height = number(header, "height", 0) * scale_;
    }
    readBones(member(root, "bones", json::value_t::array));
    readSlots(member(root, "slots", json::value_t::array));
    readSkins(member(root, "skins", json::value_t::array));
    const json& animations = member(root, "animations", json::value_t::object);
    if (!animations.is_null()) {
      for (const auto& [name, body] : animations.items()) readAnimation(name, body);
    }
  }

 private:
  void readBones(const json& bones) {
    if (bones.is_null() || bones.empty()) throw ReadError("skeleton has no bones");
    for (const json& bone : bones) {
      BoneData data;
      data.name = text(bone, "name");
      if (data.name.empty()) throw ReadError("bone without a name");
      const std::string parent = text(bone, "parent");
      if (!parent.empty()) {
        // Searches only the bones read so far, so a parent has to stand before its children in the
        // file; every stored parent index is therefore smaller than the bone's own, and a root
        // keeps -1.
        data.parent = data_.findBone(parent);
        if (data.parent < 0) throw ReadError("bone '" + data.name + "': unknown parent '" + parent + "'");
      }
      data.x = number(bone, "x", 0) * scale_;
      data.y = number(bone, "y", 0) * scale_;
      data.rotation = number(bone, "rotation", 0);
      data.scaleX = number(bone, "scaleX", 1);
      data.scaleY = number(bone, "scaleY", 1);
      data.length = number(bone, "length", 0) * scale_;
      data_.bones.push_back(data);
    }
  }

  void readSlots(const json& slots) {
    if (slots.is_null()) return;
    for (const json& slot : slots) {
      SlotData data;
      data.name = text(slot, "name");
      const std::string bone = text(slot, "bone");
      data.bone = data_.findBone(bone);
      if (data.name.empty() || data.bone < 0) throw ReadError("slot '" + data.name + "': unknown bone '" + bone + "'");
      data.color = parseColor(text(slot, "color", "ffffffff"));
      data.attachment = text(slot, "attachment");
      data_.slots.push_back(data);
    }
  }

  void readSkins(const json& skins) {
    if (skins.is_null()) return;
    for (const json& skin : skins) {
      Skin data;
      data.name = text(skin, "name");
      const json& attachments = member(skin, "attachments", json::value_t::object);
      if (!attachments.is_null()) {
        for (const auto& [slotName, byName] : attachments.items()) readSkinSlot(data, slotName, byName);
      }
      data_.skins.push_back(std::move(data));
    }
  }

  void readSkinSlot(Skin& skin, const std::string& slotName, const json& byName) {
    const int slot = data_.findSlot(slotName);
    if (slot < 0) throw ReadError("skin '" + skin.name + "': unknown slot '" + slotName + "'");
    if (!byName.is_object()) throw ReadError("skin '" + skin.name + "': slot '" + slotName + "' is not an object");
    for (const auto& [name, body] : byName.items()) {
      RegionAttachment attachment;
      std::string error;
      // The loader gets `path`, or the attachment's own name when the file gives no path.
      if (!loader_.newRegionAttachment(name, text(body, "path", name), attachment, error)) throw ReadError(error);
      attachment.x = number(body, "x", 0) * scale_;
      attachment.y = number(body, "y", 0) * scale_;
      attachment.rotation = number(body, "rotation", 0);
      attachment.scaleX = number(body, "scaleX", 1);
      attachment.scaleY = number(body, "scaleY", 1);
      // An omitted size falls back to the region's original size, which is scaled too: 64 at scale
      // 0.5 gives 32. The loader must therefore have set `region` whenever it returns true.
      attachment.width = number(body, "width", static_cast<float>(attachment.region->originalWidth)) * scale_;
      attachment.height = number(body, "height", static_cast<float>(attachment.region->originalHeight)) * scale_;
      skin.attachments[slot][name] = attachment;
    }
  }

  void readAnimation(const std::string& name, const json& body) {
    if (!body.is_object()) throw ReadError("animation '" + name + "' is not an object");
    Animation animation;
    animation.name = name;
    const json& bones = member(body, "bones", json::value_t::object);
    if (!bones.is_null()) {
      for (const auto& [boneName, timelines] : bones.items()) readBoneTimelines(animation, boneName, timelines);
    }
    const json& slots = member(body, "slots", json::value_t::object);
    if (!slots.is_null()) {
      for (const auto& [slotName, timelines] : slots.items()) readSlotTimelines(animation, slotName, timelines);
    }
    // Each stored timeline has at least one frame, in time order, so back() is valid and holds its
    // latest time. Timelines ending at 0.4 and 0 give a duration of 0.4.
    for (const auto& timeline : animation.timelines) {
      animation.duration = std::max(animation.duration, timeline.frames.back().time);
    }
    data_.animations.push_back(std::move(animation));
  }

  void readBoneTimelines(Animation& animation, const std::string& boneName, const json& timelines) {
    const int bone = data_.findBone(boneName);
    if (bone < 0) throw ReadError("animation '" + animation.name + "': unknown bone '" + boneName + "'");
    using Target = Keyframes::Target;
    readTimeline(animation, timelines, "translate", Target::BoneTranslate, bone, [&](const json& f, Keyframes::Frame& out) {
      out.values[0] = number(f, "x", 0) * scale_;
      out.values[1] = number(f, "y", 0) * scale_;
    });
    readTimeline(animation, timelines, "rotate", Target::BoneRotate, bone,
                 [&](const json& f, Keyframes::Frame& out) { out.values[0] = number(f, "angle", 0); });
    // Missing scale values default to 1, the neutral factor, and are not multiplied by the file
    // scale; missing offsets and angles default to 0.
    readTimeline(animation, timelines, "scale", Target::BoneScale, bone, [&](const json& f, Keyframes::Frame& out) {
      out.values[0] = number(f, "x", 1);
      out.values[1] = number(f, "y", 1);
    });
  }

  void readSlotTimelines(Animation& animation, const std::string& slotName, const json& timelines) {
    const int slot = data_.findSlot(slotName);
    if (slot < 0) throw ReadError("animation '" + animation.name + "': unknown slot '" + slotName + "'");
    using Target = Keyframes::Target;
    readTimeline(animation, timelines, "color", Target::SlotColor, slot, [&](const json& f, Keyframes::Frame& out) {
      const Color c = parseColor(text(f, "color", "ffffffff"));
      out.values[0] = c.r, out.values[1] = c.g, out.values[2] = c.b, out.values[3] = c.a;
    });
    // A frame without a name stores an empty attachment.
    readTimeline(animation, timelines, "attachment", Target::SlotAttachment, slot,
                 [&](const json& f, Keyframes::Frame& out) { out.attachment = text(f, "name"); });
  }

  // Shared by the five kinds of timeline: checks and stores time and curve, then leaves the values
  // to `readValues`. An absent or empty list adds nothing, which readAnimation relies on when it
  // takes the last frame.
  template <typename ReadValues>
  void readTimeline(Animation& animation, const json& timelines, const char* key, Keyframes::Target target, int index,
                    ReadValues readValues) {
    if (!timelines.is_object()) throw ReadError("animation '" + animation.name + "': timelines are not an object");
    const json& frames = member(timelines, key, json::value_t::array);
    if (frames.is_null() || frames.empty()) return;
    Keyframes keyframes;
    keyframes.target = target;
    keyframes.index = index;
    for (const json& frame : frames) {
      if (!frame.is_object()) throw ReadError("animation '" + animation.name + "': a frame is not an object");
      Keyframes::Frame out;
      out.time = number(frame, "time", 0);
      // Equal times pass; times 0, 0.4, 0.2 throw at the third frame.
      if (!keyframes.frames.empty() && out.time < keyframes.frames.back().time) {
        throw ReadError("animation '" + animation.name + "': frames out of time order");
      }
      // Any curve text other than "stepped" means linear.
      out.stepped = text(frame, "curve", "linear") == "stepped";
      readValues(frame, out);
      keyframes.frames.push_back(std::move(out));
    }
    animation.timelines.push_back(std::move(keyframes));
  }

  const AtlasAttachmentLoader& loader_;
  float scale_;
  SkeletonData& data_;
};

}  // namespace

std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonData(const std::string& jsonText) {
  error_.clear();
  // With exceptions turned off, bad syntax yields a discarded value instead of a throw.
  const json root = json::parse(jsonText, nullptr, false);
  if (root.is_discarded()) {
    error_ = "skeleton data is not JSON";
    return nullptr;
  }
  auto data = std::make_unique<SkeletonData>();
  try {
    Reader(loader_, scale_, *data).read(root);
  } catch (const std::exception& failure) {  // ReadError and nlohmann's type errors alike
    error_ = failure.what();
    return nullptr;
  }
  return data;
}

std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonDataFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error_ = "cannot open skeleton data " + path;
    return nullptr;
  }
  std::ostringstream content;
  content << in.rdbuf();
  auto data = readSkeletonData(content.str());
  // Puts the path before the reader's message, since that one does not say which file failed.
  if (!data) error_ = path + ": " + error_;
  return data;
}

}  // namespace skeleton
