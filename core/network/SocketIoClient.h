#pragma once

#include "core/network/SocketIoMessage.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// A Socket.IO client over a TLS WebSocket (Engine.IO 4, WebSocket transport
// only) on a network thread of its own. Ours: socket.io-client-cpp is not in
// Debian. The server's chain and host name are checked against the system's
// authorities, plus, for a loopback host only, those of an extra PEM file.
// Events emitted before the default namespace is joined wait (up to
// MaximumPendingEvents) and go out once it is; a lost connection is opened
// again after a delay that grows from 5 to 25 s.
namespace sio {

class client;

// The default namespace of a client.
class VELMO_LIB_EXPORT socket
{
public:
    using event_listener =
        std::function<void(const std::string& name, const message::ptr& data, bool needAck, message::list& ackResp)>;

    // The listener runs on the network thread.
    void on(const std::string& eventName, event_listener listener);
    void emit_event(const std::string& name, const message::list& args);

private:
    friend class client;
    explicit socket(client& owner) : m_owner(owner) {}
    client& m_owner;
};

class VELMO_LIB_EXPORT client
{
public:
    static constexpr std::size_t MaximumPendingEvents = 10000;

    client();
    // Closes the connection and ends the network thread.
    ~client();
    client(const client&) = delete;
    client& operator=(const client&) = delete;

    // Before connect: the extra authorities of loopback hosts.
    void set_loopback_ca_file(const std::string& path);

    sio::socket& socket() { return m_socket; }

    // An "https" or "wss" address (another scheme is refused with a warning);
    // the path "/socket.io/" unless the address names one. The query's values
    // are sent URL-encoded after "EIO=4&transport=websocket".
    void connect(const std::string& address, const std::map<std::string, std::string>& query);

    // Whether the default namespace is joined now.
    bool opened() const;

private:
    friend class sio::socket;
    class impl;
    std::unique_ptr<impl> m_impl;
    sio::socket m_socket;
};

} // namespace sio
