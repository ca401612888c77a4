#pragma once

#include <functional>
#include <limits>
#include <string>

namespace kx {

/// A hook through which stored data flows. Handlers run in ascending priority; the save file is
/// the handler of priority 0 and observers of changes use `LowestPriority`. A handler is
/// registered for exactly as long as it exists.
///
/// Registering, removing or re-prioritising a handler while a dispatch runs writes an assertion
/// line and takes effect when the outermost dispatch ends: a handler destroyed or moved during a
/// dispatch is not called again by it, one added during a dispatch is first called by the next.
class DataHandler {
public:
    using SetCallback = std::function<void(unsigned dataId, const std::string& key, const std::string& value)>;
    using GetCallback = std::function<bool(unsigned dataId, const std::string& key, std::string& out)>;
    using RemoveCallback = std::function<void(unsigned dataId, const std::string& key)>;

    static constexpr int LowestPriority = std::numeric_limits<int>::max();

    explicit DataHandler(int priority);
    ~DataHandler();
    DataHandler(const DataHandler&) = delete;
    DataHandler& operator=(const DataHandler&) = delete;

    DataHandler& setCallback(SetCallback callback);
    DataHandler& setCallback(GetCallback callback);
    DataHandler& setCallback(RemoveCallback callback);

    void setPriority(int priority);
    int getPriority() const { return priority_; }

    const SetCallback& getSetCallback() const { return setCallback_; }
    const GetCallback& getGetCallback() const { return getCallback_; }
    const RemoveCallback& getRemoveCallback() const { return removeCallback_; }

private:
    // Declared first so that they are destroyed last, after the destructor has unregistered.
    SetCallback setCallback_;
    GetCallback getCallback_;
    RemoveCallback removeCallback_;
    int priority_;
};

namespace detail {

/// Hands a write to every handler that has a set callback.
void set0(unsigned dataId, const std::string& key, const std::string& value);
/// Asks the handlers that have a get callback until one answers; false when none did.
bool get0(unsigned dataId, const std::string& key, std::string& out);
/// Hands a removal to every handler that has a remove callback.
void remove0(unsigned dataId, const std::string& key);

} // namespace detail

} // namespace kx
