/*
 * Stores the three texts as shared references to the String objects passed in, without copying
 * their characters.
 */
#include "platform/purchase/VirtualItem.h"

namespace stage::purchase {

VirtualItem::VirtualItem(String* name, String* description, String* itemId)
    : name_(name), description_(description), itemId_(itemId) {}

VirtualItem::~VirtualItem() = default;

}  // namespace stage::purchase
