/*
 * Base of the store's items, holding its texts as shared String objects and handing them out as
 * std::string copies.
 */
#pragma once

#include <string>

#include "platform/stage/Ref.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/String.h"

namespace stage::purchase {

// Anything the store knows by an item id: currencies, packs and goods.
class VirtualItem : public Ref {
 public:
  ~VirtualItem() override;

  std::string getName() const { return textOf(name_); }
  std::string getDescription() const { return textOf(description_); }
  std::string getItemId() const { return textOf(itemId_); }

 protected:
  VirtualItem(String* name, String* description, String* itemId);
  // A null text reads as an empty string, so the getters work on an item created without one.
  static std::string textOf(const RefPtr<String>& text) { return text ? text->getString() : std::string(); }

 private:
  RefPtr<String> name_;
  RefPtr<String> description_;
  RefPtr<String> itemId_;
};

}  // namespace stage::purchase
