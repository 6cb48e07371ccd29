#pragma once

namespace brisvale::multiplayer {

class Connector;
class ServerTransaction;

/// Does to the local state what the server would do with the transaction, as far as the client can know that.
void applyLocally(Connector& connector, const ServerTransaction& transaction);

} // namespace brisvale::multiplayer
