#pragma once

#include "platform/core/Current.h"
#include "platform/core/EventDispatcher.h"

namespace brisvale {

/// What `WebServiceManager::eventHub()` answers. It is an object of its own because the launch screen listens long
/// before the manager is made.
class LoginEventHub final : public EventDispatcher, public Current<LoginEventHub> {};

} // namespace brisvale
