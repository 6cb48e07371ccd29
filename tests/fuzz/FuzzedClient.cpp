/*
 * Sets up the framework for one input and logs a fixed user in.
 */
#include "fuzz/FuzzedClient.h"

#include "fuzz/FedSocket.h"

namespace brisvale::test {

FuzzedClient::FuzzedClient(multiplayer::ConnectorSwitches switches)
    : connector(platform.platform, host, &logic, {}, {"music"}, switches) {
    // The fed bytes outlive a client, so what an earlier input left unread is dropped.
    feedSocket({});
}

void FuzzedClient::connect() {
    connector.connect(Value::Record{{"id", USER_ID}, {"name", USER_ID}, {"socialOrigin", "fb"}});
    platform.settle();
}

} // namespace brisvale::test
