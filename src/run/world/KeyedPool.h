#pragma once

#include <map>
#include <vector>

namespace brisvale {

/// Idle objects in one list for each key. `Pointer` is the smart pointer that owns one.
///
/// A list always has room for every object that was made for it, so giving one back allocates nothing.
template <typename Key, typename Pointer>
class KeyedPool final {
public:
    /// Which of the idle objects goes out first.
    enum class Order { Newest, Oldest };

    /// An idle object, or else what `make` returns.
    template <typename Make>
    Pointer take(const Key& key, Make make, Order order = Order::Newest) {
        List& list = _lists[key];
        if (list.idle.empty()) {
            list.idle.reserve(++list.made);
            return make();
        }
        const auto place = order == Order::Newest ? list.idle.end() - 1 : list.idle.begin();
        Pointer object = std::move(*place);
        list.idle.erase(place);
        return object;
    }

    void giveBack(const Key& key, Pointer object) { _lists[key].idle.push_back(std::move(object)); }

    template <typename Make>
    void fill(const Key& key, int count, Make make) {
        List& list = _lists[key];
        list.made += count;
        list.idle.reserve(list.made);
        for (int i = 0; i < count; ++i) {
            list.idle.push_back(make());
        }
    }

    /// Oldest first.
    const std::vector<Pointer>& idle(const Key& key) { return _lists[key].idle; }

private:
    struct List {
        std::vector<Pointer> idle;
        std::size_t made = 0;
    };

    std::map<Key, List> _lists;
};

} // namespace brisvale
