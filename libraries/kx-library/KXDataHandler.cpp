/*
 * Keeps the process-wide table of data handlers and sends each write, read and removal of a datum
 * through it. A DataHandler enters itself into the table in its constructor and leaves it in its
 * destructor; set0, get0 and remove0 walk the table and call the callback a handler has for the
 * operation. A write or removal goes to the whole table, while a read ends at the first handler
 * that answers. Callbacks may start further dispatches or create, move and destroy handlers, so a
 * depth count decides whether a table change is made at once or queued until the outermost walk is
 * over.
 */
#include "libraries/kx-library/KXDataHandler.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "libraries/kx-library/KXAssert.h"

namespace kx {
namespace {

constexpr const char* kSource = "KXDataHandler";

/// The process-wide table of handlers by priority. Changes asked for while a dispatch walks the
/// table are recorded and applied in their order when the outermost dispatch ends; the handlers
/// they take out are skipped at once, since a destroyed handler must never be called.
class Registry {
public:
    static Registry& instance() {
        // Never destroyed: handlers that live to the end of the run unregister after every static.
        static auto* registry = new Registry();
        return *registry;
    }

    void insertHandler(DataHandler* handler, int priority) {
        // Inserting during a walk could rehash the set being iterated and invalidate the walk's
        // iterators, so the change is queued instead.
        if (dispatchDepth_ > 0) {
            KX_ASSERTION_LINE(kSource, "insertHandler");
            pending_.push_back({Change::Insert, handler, priority});
            return;
        }
        ++registrationsInProgress_;
        auto& handlers = handlersByPriority_[priority];
        if (handlers.contains(handler)) {
            KX_ASSERTION_LINE(kSource, "insertHandler");
        }
        handlers.insert(handler);
        --registrationsInProgress_;
    }

    void eraseHandler(DataHandler* handler, int priority) {
        if (dispatchDepth_ > 0) {
            KX_ASSERTION_LINE(kSource, "eraseHandler");
            pending_.push_back({Change::Erase, handler, priority});
            // The queued erase leaves the pointer in the table for now; this entry makes the
            // running walks pass over it.
            retired_.insert(handler);
            return;
        }
        ++registrationsInProgress_;
        eraseNow(handler, priority);
        --registrationsInProgress_;
    }

    /// Calls `visit` for every live handler in ascending priority until it returns true.
    template <typename Visit>
    bool walk(const char* function, Visit visit) {
        if (registrationsInProgress_ > 0) {
            KX_ASSERTION_LINE(kSource, function);
        }
        DispatchScope scope(*this);
        // The map gives ascending priorities; handlers that share a priority come in no defined
        // order.
        for (auto& [priority, handlers] : handlersByPriority_) {
            for (DataHandler* handler : handlers) {
                if (!retired_.contains(handler) && visit(*handler)) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    enum class Change { Insert, Erase };
    struct PendingChange {
        Change change;
        DataHandler* handler;
        int priority;
    };

    class DispatchScope {
    public:
        explicit DispatchScope(Registry& registry) : registry_(registry) { ++registry_.dispatchDepth_; }
        ~DispatchScope() {
            // A nested dispatch goes from depth 2 to 1 and changes nothing; only the step from 1
            // to 0 applies the queue, when no walk holds iterators any more.
            if (--registry_.dispatchDepth_ == 0) {
                registry_.applyPendingChanges();
            }
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        Registry& registry_;
    };

    void eraseNow(DataHandler* handler, int priority) {
        auto found = handlersByPriority_.find(priority);
        if (found != handlersByPriority_.end()) {
            found->second.erase(handler);
        }
    }

    void applyPendingChanges() {
        ++registrationsInProgress_;
        std::vector<PendingChange> changes = std::exchange(pending_, {});
        retired_.clear();
        // Order matters: a handler destroyed and another created at the same address queue Erase,
        // then Insert, and the new one must end up registered.
        for (const PendingChange& change : changes) {
            if (change.change == Change::Insert) {
                handlersByPriority_[change.priority].insert(change.handler);
            } else {
                eraseNow(change.handler, change.priority);
            }
        }
        --registrationsInProgress_;
    }

    std::map<int, std::unordered_set<DataHandler*>> handlersByPriority_;
    std::vector<PendingChange> pending_;
    std::unordered_set<DataHandler*> retired_;
    int dispatchDepth_ = 0;
    // Above zero while the table is being changed; walk reports a dispatch that begins in that
    // time.
    int registrationsInProgress_ = 0;
};

} // namespace

DataHandler::DataHandler(int priority) : priority_(priority) {
    Registry::instance().insertHandler(this, priority_);
}

DataHandler::~DataHandler() {
    Registry::instance().eraseHandler(this, priority_);
}

DataHandler& DataHandler::setCallback(SetCallback callback) {
    setCallback_ = std::move(callback);
    return *this;
}

DataHandler& DataHandler::setCallback(GetCallback callback) {
    getCallback_ = std::move(callback);
    return *this;
}

DataHandler& DataHandler::setCallback(RemoveCallback callback) {
    removeCallback_ = std::move(callback);
    return *this;
}

void DataHandler::setPriority(int priority) {
    // The table is keyed by priority, so the handler must be taken out under its old number before
    // priority_ changes.
    Registry::instance().eraseHandler(this, priority_);
    priority_ = priority;
    Registry::instance().insertHandler(this, priority_);
}

namespace detail {

void set0(unsigned dataId, const std::string& key, const std::string& value) {
    Registry::instance().walk("set0", [&](DataHandler& handler) {
        // A copy, so that a callback that destroys its own handler does not destroy itself.
        if (const DataHandler::SetCallback callback = handler.getSetCallback()) {
            callback(dataId, key, value);
        }
        return false;
    });
}

bool get0(unsigned dataId, const std::string& key, std::string& out) {
    return Registry::instance().walk("get0", [&](DataHandler& handler) {
        const DataHandler::GetCallback callback = handler.getGetCallback();
        // Returning the callback's answer makes walk stop at the first true; an unset callback
        // counts as no answer.
        return callback && callback(dataId, key, out);
    });
}

void remove0(unsigned dataId, const std::string& key) {
    Registry::instance().walk("remove0", [&](DataHandler& handler) {
        if (const DataHandler::RemoveCallback callback = handler.getRemoveCallback()) {
            callback(dataId, key);
        }
        return false;
    });
}

} // namespace detail

} // namespace kx
