/*
 * Matches a signal by name and argument types together, because `find` casts the untyped pointer
 * back by those types.
 */
#include "platform/core/EventDispatcher.h"

namespace brisvale {

void* EventDispatcher::findSignal(std::string_view name, const std::type_info& arguments) const {
    for (const Channel& channel : _channels) {
        if (channel.name == name && *channel.arguments == arguments) {
            return channel.signal.get();
        }
    }
    return nullptr;
}

} // namespace brisvale
