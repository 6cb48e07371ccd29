#pragma once

#include <memory>
#include <vector>

namespace brisvale {

/// Idle objects of one class, handed out last in, first out. It never runs dry: when it is empty it makes another.
template <typename Object>
class ObjPool {
public:
    explicit ObjPool(int count) {
        for (int i = 0; i < count; ++i) {
            _idle.push_back(std::make_shared<Object>());
        }
    }

    std::shared_ptr<Object> getObj() {
        if (_idle.empty()) {
            return std::make_shared<Object>();
        }
        std::shared_ptr<Object> object = std::move(_idle.back());
        _idle.pop_back();
        return object;
    }

    void returnObj(std::shared_ptr<Object> object) { _idle.push_back(std::move(object)); }
    std::size_t idleCount() const { return _idle.size(); }
    /// Makes room, so that returning that many objects allocates nothing.
    void reserveFor(std::size_t count) { _idle.reserve(_idle.size() + count); }

private:
    std::vector<std::shared_ptr<Object>> _idle;
};

} // namespace brisvale
