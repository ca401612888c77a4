/*
 * Translates property kinds to and from their names in designer files, both ways through one
 * table, so a new row serves both lookups.
 */
#include "platform/designer/DesignerTypes.h"

#include <iterator>

namespace designer {
namespace {

struct KindName {
  PropertyKind kind;
  const char* name;
};

constexpr KindName kKindNames[] = {
    {PropertyKind::Check, "check"},       {PropertyKind::Byte, "byte"},
    {PropertyKind::Integer, "integer"},   {PropertyKind::IntegerLabeled, "labeledInteger"},
    {PropertyKind::Float, "float"},       {PropertyKind::FloatScale, "scaledFloat"},
    {PropertyKind::Color3, "color"},      {PropertyKind::Point, "point"},
    {PropertyKind::Size, "size"},         {PropertyKind::String, "string"},
    {PropertyKind::Text, "text"},         {PropertyKind::FontTTF, "font"},
    {PropertyKind::SpriteFrame, "spriteFrame"}, {PropertyKind::Block, "block"},
};

}  // namespace

const char* propertyKindName(PropertyKind kind) {
  for (const auto& entry : kKindNames) {
    if (entry.kind == kind) return entry.name;
  }
  // Reached by a kind that has no row, so a caller must test for null before using the result as
  // text.
  return nullptr;
}

bool propertyKindFromName(const std::string& name, PropertyKind& kind) {
  for (const auto& entry : kKindNames) {
    if (name == entry.name) {
      kind = entry.kind;
      return true;
    }
  }
  // The match is exact, so "Float" fails where "float" succeeds, and a failure leaves `kind`
  // untouched.
  return false;
}

}  // namespace designer
