#include "multiplayer/portal/Lighttpd.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/core.h>

#include <filesystem>

namespace brisvale::test {
namespace {

constexpr const char* CONFIGURATION = R"(
server.modules = ("mod_auth", "mod_authn_file")
server.document-root = "{0}/www"
server.errorlog = "{0}/errors.log"
server.bind = "127.0.0.1"
server.port = {1}
server.systemd-socket-activation = "enable"
auth.backend = "plain"
auth.backend.plain.userfile = "{0}/users"
auth.require = ("/" => ("method" => "digest", "algorithm" => "MD5", "realm" => "127.0.0.1", "require" => "valid-user"))
)";

/// The server is handed a socket that is listening already, so that there is no port to race for and no start to wait
/// for. It ends by itself after two idle minutes, should the test be killed.
constexpr const char* START = R"(PATH="$PATH:/usr/sbin" LISTEN_FDS=1 LISTEN_PID=$$ exec lighttpd -D -i 120 -f "$0")";

} // namespace

Lighttpd::Lighttpd(const std::string& userName, const std::string& password, const std::string& content) {
    asio::io_context io;
    asio::ip::tcp::acceptor listener(io, {asio::ip::address_v4::loopback(), 0});
    listener.native_non_blocking(true);
    _port = listener.local_endpoint().port();

    std::filesystem::create_directories(_folder / "www/2.1");
    _folder.write("www/2.1/42", content);
    _folder.write("users", userName + ":" + password + "\n");
    const std::string configuration = fmt::format(fmt::runtime(CONFIGURATION), _folder.path(), _port);
    _process.emplace(ChildProcess::Launch{.command = {"sh", "-c", START, _folder.write("lighttpd.conf", configuration)},
                                          .handedOver = listener.native_handle()});
}

} // namespace brisvale::test
