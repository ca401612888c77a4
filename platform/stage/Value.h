#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace stage {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// The engine's generic value: nothing, a bool, an int, a double, a text, a vector of values or a
// map from text to value. Scalars convert to one another (texts parse as numbers; numbers print
// as texts); a container asked for as another type gives an empty one.
class Value {
 public:
  enum class Type { Null, Boolean, Integer, Double, String, Vector, Map };

  Value() = default;
  Value(bool value) : data_(value) {}                        // NOLINT: values convert implicitly
  Value(int value) : data_(value) {}                         // NOLINT
  Value(double value) : data_(value) {}                      // NOLINT
  Value(float value) : data_(static_cast<double>(value)) {}  // NOLINT
  Value(const char* value) : data_(std::string(value ? value : "")) {}  // NOLINT
  Value(std::string value) : data_(std::move(value)) {}                 // NOLINT
  Value(ValueVector value);                                             // NOLINT
  Value(ValueMap value);                                                // NOLINT
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  Type getType() const { return static_cast<Type>(data_.index()); }
  bool isNull() const { return getType() == Type::Null; }

  bool asBool() const;
  int asInt() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  double asDouble() const;
  std::string asString() const;
  const ValueVector& asValueVector() const;
  const ValueMap& asValueMap() const;
  // Mutable access; a value of another type becomes an empty container first.
  ValueVector& asValueVector();
  ValueMap& asValueMap();

  bool operator==(const Value& other) const;
  // A readable, JSON-like text of the value (for logs and tests).
  std::string getDescription() const;

 private:
  using Data = std::variant<std::monostate, bool, int, double, std::string, std::unique_ptr<ValueVector>,
                            std::unique_ptr<ValueMap>>;
  Data data_;
};

}  // namespace stage
