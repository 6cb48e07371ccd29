#pragma once

#include "platform/core/Value.h"

namespace brisvale {

/// A user as a social network or portal reports them: a keyed record, made by a connector and handed on unchanged.
/// A null value stands for no user.
///
/// - `id`: the user's id at the network, under which they log in
/// - `socialOrigin`: the network or source, as in "fb", "device" or "quorvik"
/// - `name`, `gender`, `email`, `birthday`, `first_name`, `last_name`, `locale`, `link`
/// - optional: `picture` (an address), `currency` (a record with `user_currency`), `user_currency`, `_language`
using SocialUser = Value;

} // namespace brisvale
