/*
 * Stores one of seven kinds of value in a variant and converts between them on request. The type
 * is the variant's index, so the enum and the list of alternatives must keep the same order. Each
 * reader switches on that type and gives a false, zero or empty result where no conversion exists.
 * Vectors and maps sit behind owning pointers, so copying, comparing and describing them recurse
 * into the contents.
 */
#include "platform/stage/Value.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace stage {
namespace {

const ValueVector& emptyVector() {
  // Static, because the const accessor returns a reference that must outlive the call.
  static const ValueVector empty;
  return empty;
}

const ValueMap& emptyMap() {
  static const ValueMap empty;
  return empty;
}

std::string formatDouble(double value) {
  std::ostringstream text;
  // 17 significant digits are enough to read back the same double; 0.1 therefore prints as
  // 0.10000000000000001.
  text.precision(17);
  text << value;
  return text.str();
}

}  // namespace

Value::Value(ValueVector value) : data_(std::make_unique<ValueVector>(std::move(value))) {}

Value::Value(ValueMap value) : data_(std::make_unique<ValueMap>(std::move(value))) {}

Value::Value(const Value& other) { *this = other; }

// Out of line: GCC 12 warns of an uninitialised text when a moved variant is inlined at -O2.
Value::Value(Value&& other) noexcept = default;

Value& Value::operator=(Value&& other) noexcept = default;

// A unique_ptr can't be copied, so containers are cloned into a new allocation and the two values
// share nothing afterwards. The copy constructor relies on this too, starting from a null value.
Value& Value::operator=(const Value& other) {
  if (this == &other) return *this;
  switch (other.getType()) {
    case Type::Vector:
      data_ = std::make_unique<ValueVector>(*std::get<std::unique_ptr<ValueVector>>(other.data_));
      break;
    case Type::Map:
      data_ = std::make_unique<ValueMap>(*std::get<std::unique_ptr<ValueMap>>(other.data_));
      break;
    case Type::Null:
      data_ = std::monostate{};
      break;
    case Type::Boolean:
      data_ = std::get<bool>(other.data_);
      break;
    case Type::Integer:
      data_ = std::get<int>(other.data_);
      break;
    case Type::Double:
      data_ = std::get<double>(other.data_);
      break;
    case Type::String:
      data_ = std::get<std::string>(other.data_);
      break;
  }
  return *this;
}

Value::~Value() = default;

bool Value::asBool() const {
  switch (getType()) {
    case Type::Boolean:
      return std::get<bool>(data_);
    case Type::Integer:
      return std::get<int>(data_) != 0;
    case Type::Double:
      return std::get<double>(data_) != 0.0;
    case Type::String: {
      const std::string& text = std::get<std::string>(data_);
      // Just these three texts are false; "0.0" and "no" are true.
      return !(text.empty() || text == "0" || text == "false");
    }
    default:
      return false;
  }
}

int Value::asInt() const {
  switch (getType()) {
    case Type::Boolean:
      return std::get<bool>(data_) ? 1 : 0;
    case Type::Integer:
      return std::get<int>(data_);
    case Type::Double: {
      const double value = std::get<double>(data_);
      // The range check comes first because casting a double that doesn't fit in an int is
      // undefined. 2.9 gives 2 and -2.9 gives -2; NaN, infinities and magnitudes from 2147483648
      // up give 0.
      return std::isfinite(value) && std::fabs(value) < 2147483648.0 ? static_cast<int>(value) : 0;
    }
    case Type::String:
      // Parsing stops at the first character that doesn't fit: "12px" gives 12 and "px" gives 0.
      return static_cast<int>(std::strtol(std::get<std::string>(data_).c_str(), nullptr, 10));
    default:
      return 0;
  }
}

double Value::asDouble() const {
  switch (getType()) {
    case Type::Boolean:
      return std::get<bool>(data_) ? 1.0 : 0.0;
    case Type::Integer:
      return std::get<int>(data_);
    case Type::Double:
      return std::get<double>(data_);
    case Type::String:
      return std::strtod(std::get<std::string>(data_).c_str(), nullptr);
    default:
      return 0.0;
  }
}

std::string Value::asString() const {
  switch (getType()) {
    case Type::Boolean:
      return std::get<bool>(data_) ? "true" : "false";
    case Type::Integer:
      return std::to_string(std::get<int>(data_));
    case Type::Double:
      return formatDouble(std::get<double>(data_));
    case Type::String:
      return std::get<std::string>(data_);
    default:
      return "";
  }
}

const ValueVector& Value::asValueVector() const {
  return getType() == Type::Vector ? *std::get<std::unique_ptr<ValueVector>>(data_) : emptyVector();
}

const ValueMap& Value::asValueMap() const {
  return getType() == Type::Map ? *std::get<std::unique_ptr<ValueMap>>(data_) : emptyMap();
}

ValueVector& Value::asValueVector() {
  // Whatever the value held before is dropped here: a call on the integer 5 leaves an empty
  // vector.
  if (getType() != Type::Vector) data_ = std::make_unique<ValueVector>();
  return *std::get<std::unique_ptr<ValueVector>>(data_);
}

ValueMap& Value::asValueMap() {
  if (getType() != Type::Map) data_ = std::make_unique<ValueMap>();
  return *std::get<std::unique_ptr<ValueMap>>(data_);
}

bool Value::operator==(const Value& other) const {
  // No conversion takes place: integer 1 and double 1.0 are unequal.
  if (getType() != other.getType()) return false;
  switch (getType()) {
    case Type::Vector:
      // Compares the elements; the variant's own comparison would compare the pointers, which
      // differ even for equal copies.
      return asValueVector() == other.asValueVector();
    case Type::Map:
      return asValueMap() == other.asValueMap();
    default:
      return data_ == other.data_;
  }
}

std::string Value::getDescription() const {
  switch (getType()) {
    case Type::Null:
      return "null";
    case Type::String: {
      std::string text = "\"";
      text += asString();
      text += '"';
      return text;
    }
    case Type::Vector: {
      std::ostringstream text;
      const char* separator = "";
      text << '[';
      for (const Value& item : asValueVector()) {
        text << separator << item.getDescription();
        separator = ",";
      }
      text << ']';
      return text.str();
    }
    case Type::Map: {
      std::ostringstream text;
      const char* separator = "";
      text << '{';
      // A std::map iterates in key order, so the text doesn't depend on insertion order, as in
      // {"a":1,"b":true}.
      for (const auto& [key, item] : asValueMap()) {
        text << separator << '"' << key << "\":" << item.getDescription();
        separator = ",";
      }
      text << '}';
      return text.str();
    }
    default:
      return asString();
  }
}

}  // namespace stage
