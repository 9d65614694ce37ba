// Compiled as C++17 outside the unity batches: websocketpp 0.8 does not
// compile as C++20.

#include "core/network/SocketIoClient.h"

#include "core/network/SocketIoPackets.h"

#define ASIO_STANDALONE
#include <asio/ssl/host_name_verification.hpp>
#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>

#include <QDebug>
#include <QString>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace sio {

namespace {

using Endpoint = websocketpp::client<websocketpp::config::asio_tls_client>;
using Timer = Endpoint::timer_ptr;

// The first wait before a lost connection is opened again; joining the namespace brings the delay
// back to it.
constexpr long FirstReconnectDelayMs = 5000;
constexpr long LastReconnectDelayMs = 25000;
// Bounds how long the destructor waits for the server's side of the close handshake.
constexpr long CloseBoundMs = 1000;

// Percent-encodes each byte outside the unreserved URL characters: a space becomes "%20", and the
// UTF-8 bytes C3 A4 become "%C3%A4". The bytes are read as unsigned, since a negative char would
// index before the start of the hex table.
std::string urlEncoded(const std::string& text)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool loopbackHost(const std::string& host)
{
    return host == "localhost" || host == "::1" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

// Holds the connection state and runs it on one network thread. The public calls prepare their
// data on the caller's thread and post the rest to the endpoint, so most members need no lock;
// only the listeners have a mutex, and the joined flag is atomic. A connection goes from open()
// through the server's open packet and the namespace join to the exchange of events. A loss leads
// through lost() to a timer that calls open() again. Code that touches the members marked for the
// network thread must run there.
class client::impl
{
public:
    impl()
    {
        m_endpoint.clear_access_channels(websocketpp::log::alevel::all);
        m_endpoint.clear_error_channels(websocketpp::log::elevel::all);
        m_endpoint.init_asio();
        // Keeps run() from returning while there is no connection or timer to wait for.
        m_endpoint.start_perpetual();
        m_endpoint.set_tls_init_handler([this](websocketpp::connection_hdl) { return tlsContext(); });
        // Started last, in the constructor's body, when all members exist and the TLS handler is
        // set.
        m_thread = std::thread([this] { m_endpoint.run(); });
    }

    // Posts the shutdown and waits for the thread to run out of work. It must not run inside a
    // listener, because the network thread cannot join itself. Events still waiting for the
    // namespace are not sent.
    ~impl()
    {
        m_endpoint.get_io_service().post([this] {
            // Set before anything is closed, so that the close handler's call of lost() does not
            // plan a new connection.
            m_closing = true;
            cancel(m_reconnectTimer);
            cancel(m_pingTimer);
            websocketpp::lib::error_code ec;
            if (Endpoint::connection_ptr connection = current()) {
                connection->close(websocketpp::close::status::normal, "", ec);
                // A close handshake the server does not answer is cut short.
                m_closeTimer = m_endpoint.set_timer(CloseBoundMs, [this](const websocketpp::lib::error_code& e) {
                    // An error means that lost() cancelled the timer because the connection ended
                    // in time; then the thread finishes by itself.
                    if (!e)
                        m_endpoint.stop();
                });
            }
            // Allows run() to return once the connection and the timers are gone; without it the
            // join below would wait forever.
            m_endpoint.stop_perpetual();
        });
        m_thread.join();
    }

    // Written without a lock on the caller's thread. Calling it before connect() orders the write
    // before the network thread's read.
    void setLoopbackCaFile(const std::string& path) { m_loopbackCaFile = path; }

    void connect(const std::string& address, const std::map<std::string, std::string>& query)
    {
        const std::size_t schemeEnd = address.find("://");
        const std::string scheme = schemeEnd == std::string::npos ? std::string() : address.substr(0, schemeEnd);
        if (scheme != "https" && scheme != "wss") {
            qWarning().noquote() << "Socket.IO server address refused (TLS only):" << text(address);
            return;
        }
        std::string rest = address.substr(schemeEnd + 3);
        const std::size_t slash = rest.find('/');
        const std::string authority = rest.substr(0, slash);
        std::string path = slash == std::string::npos ? std::string() : rest.substr(slash);
        // A query or fragment of the address is cut off, since the client builds its own query:
        // "/io?x=1" leaves "/io".
        if (const std::size_t q = path.find_first_of("?#"); q != std::string::npos)
            path.resize(q);
        if (path.empty() || path == "/")
            path = "/socket.io/";
        std::string uri = "wss://" + authority + path + "?EIO=4&transport=websocket";
        for (const auto& [name, value] : query)
            uri += "&" + urlEncoded(name) + "=" + urlEncoded(value);
        // The host without port or brackets, for the certificate check.
        std::string host = authority.substr(authority.find('@') == std::string::npos ? 0 : authority.find('@') + 1);
        // An IPv6 literal has colons of its own, so its end is found by the bracket; otherwise the
        // last colon starts the port.
        if (!host.empty() && host.front() == '[')
            host = host.substr(1, host.find(']') - 1);
        else if (const std::size_t colon = host.rfind(':'); colon != std::string::npos)
            host.resize(colon);
        // The URI and host are set on the network thread before open(), which needs both: the TLS
        // context is built for m_host.
        m_endpoint.get_io_service().post([this, uri, host] {
            m_uri = uri;
            m_host = host;
            open();
        });
    }

    // Keeps one listener for each name; a later one replaces the earlier. The lock is needed
    // because events are looked up on the network thread.
    void on(const std::string& name, socket::event_listener listener)
    {
        std::lock_guard<std::mutex> lock(m_listenersMutex);
        m_listeners[name] = std::move(listener);
    }

    // Returns before the event is sent. The frame is written on the caller's thread, so the posted
    // task does not refer to the caller's arguments.
    void emit_event(const std::string& name, const message::list& args)
    {
        std::string frame = protocol::writeEvent(name, args);
        m_endpoint.get_io_service().post([this, frame = std::move(frame)]() mutable {
            if (m_joined) {
                send(frame);
                return;
            }
            // With 10000 frames waiting, the next one pushes out the oldest, so the newest are
            // kept. The warning comes once until the namespace is joined again.
            if (m_pending.size() >= client::MaximumPendingEvents) {
                m_pending.pop_front();
                if (!m_dropWarned)
                    qWarning() << "Socket.IO events dropped: more than" << client::MaximumPendingEvents
                               << "waiting for the connection";
                m_dropWarned = true;
            }
            m_pending.push_back(std::move(frame));
        });
    }

    bool joined() const { return m_joined; }

private:
    // Builds a fresh context for each connection. With the older protocols switched off, TLS 1.2
    // is the lowest that can be agreed on.
    std::shared_ptr<asio::ssl::context> tlsContext()
    {
        auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
        context->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                             asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                             asio::ssl::context::no_tlsv1_1);
        asio::error_code ec;
        context->set_default_verify_paths(ec);
        // Adds to the system's authorities loaded above and does not replace them. If the file
        // cannot be read, the connection is still tried with the others.
        if (!m_loopbackCaFile.empty() && loopbackHost(m_host)) {
            context->load_verify_file(m_loopbackCaFile, ec);
            if (ec)
                qWarning().noquote() << "Socket.IO: loopback authorities not read from" << text(m_loopbackCaFile)
                                     << text(ec.message());
        }
        context->set_verify_mode(asio::ssl::verify_peer);
        // The chain alone would accept a valid certificate of another host; this callback also
        // compares the name with m_host.
        context->set_verify_callback(asio::ssl::host_name_verification(m_host));
        return context;
    }

    // The connection behind the handle, or null when it no longer exists or none was made.
    Endpoint::connection_ptr current()
    {
        websocketpp::lib::error_code ec;
        Endpoint::connection_ptr connection = m_endpoint.get_con_from_hdl(m_handle, ec);
        return ec ? nullptr : connection;
    }

    // A cancelled timer still calls its handler, with an error code, which is why the handlers act
    // only without one.
    static void cancel(Timer& timer)
    {
        if (timer)
            timer->cancel();
        timer.reset();
    }

    // Starts one attempt and returns; its outcome arrives through the handlers set here. They must
    // be in place before the endpoint is told to connect.
    void open()
    {
        if (m_closing)
            return;
        websocketpp::lib::error_code ec;
        Endpoint::connection_ptr connection = m_endpoint.get_connection(m_uri, ec);
        if (ec) {
            qWarning().noquote() << "Socket.IO connection not made:" << text(ec.message());
            return;
        }
        // Each handler keeps the number of its attempt. Once lost() or another open() has raised
        // the counter, late calls from the old connection are ignored and cannot disturb the new
        // one.
        const std::uint64_t attempt = ++m_attempt;
        connection->set_message_handler([this, attempt](websocketpp::connection_hdl, Endpoint::message_ptr frame) {
            // Only text frames are read; binary ones are passed over.
            if (attempt == m_attempt && frame->get_opcode() == websocketpp::frame::opcode::text)
                received(frame->get_payload());
        });
        connection->set_fail_handler([this, attempt](websocketpp::connection_hdl handle) {
            if (attempt != m_attempt)
                return;
            websocketpp::lib::error_code failure;
            Endpoint::connection_ptr failed = m_endpoint.get_con_from_hdl(handle, failure);
            const std::string reason = failed ? failed->get_ec().message() : failure.message();
            // Retries go on without end, so a failure is logged once until a join succeeds.
            if (!m_failWarned)
                qWarning().noquote() << "Socket.IO connection failed:" << text(reason);
            m_failWarned = true;
            lost();
        });
        connection->set_close_handler([this, attempt](websocketpp::connection_hdl) {
            if (attempt == m_attempt)
                lost();
        });
        m_handle = connection->get_handle();
        m_endpoint.connect(connection);
    }

    // The common end of a connection, whether it failed, was closed or was dropped here. It makes
    // the old handlers stale, stops the ping watch and, unless the client is closing, plans the
    // next attempt.
    void lost()
    {
        m_joined = false;
        ++m_attempt;
        cancel(m_pingTimer);
        if (m_closing) {
            // This timer would otherwise keep the network thread alive for the rest of its second.
            cancel(m_closeTimer);
            return;
        }
        // Leaves at most one planned attempt.
        cancel(m_reconnectTimer);
        m_reconnectTimer = m_endpoint.set_timer(m_reconnectDelayMs, [this](const websocketpp::lib::error_code& ec) {
            if (!ec)
                open();
        });
        // Doubled after use, so successive failures wait 5000, 10000, 20000 and then 25000 ms, the
        // cap that replaces 40000.
        m_reconnectDelayMs = std::min(m_reconnectDelayMs * 2, LastReconnectDelayMs);
    }

    // Does not wait for the close handshake: lost() runs at once, and the later close event
    // carries an old attempt number, so the loss is handled only once.
    void dropConnection()
    {
        websocketpp::lib::error_code ec;
        if (Endpoint::connection_ptr connection = current())
            connection->close(websocketpp::close::status::going_away, "", ec);
        lost();
    }

    // Restarts the watch for the server's next ping. With an interval of 25000 and a timeout of
    // 20000 ms, 45 seconds without a ping drop the connection.
    void armPingTimeout()
    {
        cancel(m_pingTimer);
        const std::uint64_t attempt = m_attempt;
        m_pingTimer = m_endpoint.set_timer(long(m_pingIntervalMs + m_pingTimeoutMs),
                                           [this, attempt](const websocketpp::lib::error_code& ec) {
                                               // The number is compared as well, because an expiry
                                               // already queued when the timer was cancelled can
                                               // arrive without an error.
                                               if (!ec && attempt == m_attempt) {
                                                   qWarning() << "Socket.IO: no ping from the server in time";
                                                   dropConnection();
                                               }
                                           });
    }

    // A frame that cannot be sent is logged and not queued again.
    void send(const std::string& frame)
    {
        websocketpp::lib::error_code ec;
        m_endpoint.send(m_handle, frame, websocketpp::frame::opcode::text, ec);
        if (ec)
            qWarning().noquote() << "Socket.IO frame not sent:" << text(ec.message());
    }

    // Handles the outer Engine.IO layer: the open packet, pings and close. Message packets go on
    // to receivedSocketPacket(); unreadable ones are dropped.
    void received(const std::string& frame)
    {
        const std::optional<protocol::EnginePacket> packet = protocol::readEnginePacket(frame);
        if (!packet)
            return;
        switch (packet->type) {
        case protocol::EngineType::Open: {
            const std::optional<protocol::OpenInfo> info = protocol::readOpen(packet->data);
            if (!info) {
                qWarning() << "Socket.IO: the server's open packet is not readable";
                dropConnection();
                return;
            }
            // The server's times must be stored before the watch is armed with them. The connect
            // packet then asks for the default namespace, which counts as joined only when the
            // server confirms it.
            m_pingIntervalMs = info->pingIntervalMs;
            m_pingTimeoutMs = info->pingTimeoutMs;
            armPingTimeout();
            send(protocol::writeConnect());
            return;
        }
        case protocol::EngineType::Ping:
            armPingTimeout();
            send(protocol::writePong());
            return;
        case protocol::EngineType::Close:
            dropConnection();
            return;
        case protocol::EngineType::Message:
            receivedSocketPacket(packet->data);
            return;
        default:
            return;
        }
    }

    // Handles the Socket.IO layer inside a message packet. Packets of namespaces other than the
    // default one are ignored.
    void receivedSocketPacket(const std::string& data)
    {
        const std::optional<protocol::SocketPacket> packet = protocol::readSocketPacket(data);
        if (!packet || packet->nsp != "/")
            return;
        switch (packet->type) {
        case protocol::SocketType::Connect:
            // A confirmed join, not the bare connection, resets the warnings and the delay, so a
            // server that accepts connections but refuses the namespace is still retried ever more
            // slowly.
            m_joined = true;
            m_failWarned = false;
            m_dropWarned = false;
            m_reconnectDelayMs = FirstReconnectDelayMs;
            // Events emitted meanwhile are posted to this same thread, so the waiting ones go out
            // before them, oldest first.
            while (!m_pending.empty() && m_joined) {
                send(m_pending.front());
                m_pending.pop_front();
            }
            return;
        case protocol::SocketType::ConnectError:
            // The first character is the packet's type digit; the rest is the server's reason.
            qWarning().noquote() << "Socket.IO: the server refused the namespace:" << text(data.substr(1));
            dropConnection();
            return;
        case protocol::SocketType::Disconnect:
            dropConnection();
            return;
        case protocol::SocketType::Event: {
            socket::event_listener listener;
            {
                // The listener is copied under the lock and called after its release, so it may
                // itself call on() without a deadlock.
                std::lock_guard<std::mutex> lock(m_listenersMutex);
                const auto it = m_listeners.find(packet->event);
                if (it != m_listeners.end())
                    listener = it->second;
            }
            message::list ackResp;
            if (listener) {
                // Only the first argument reaches the listener; an event without arguments gives
                // it a null pointer.
                const message::ptr first = packet->args.empty() ? message::ptr() : packet->args.front();
                listener(packet->event, first, packet->ackId.has_value(), ackResp);
            }
            // An acknowledgement that the server asked for is sent even without a listener, then
            // with an empty list.
            if (packet->ackId)
                send(protocol::writeAck(*packet->ackId, ackResp));
            return;
        }
        default:
            return;
        }
    }

    Endpoint m_endpoint;
    std::thread m_thread;
    std::string m_loopbackCaFile;
    // The rest belongs to the network thread, except the listeners.
    std::string m_uri;
    std::string m_host;
    websocketpp::connection_hdl m_handle;
    std::uint64_t m_attempt = 0;
    // Atomic because opened() reads it from other threads while the network thread writes it.
    std::atomic<bool> m_joined{false};
    bool m_closing = false;
    bool m_failWarned = false;
    bool m_dropWarned = false;
    long m_reconnectDelayMs = FirstReconnectDelayMs;
    // These two values stand only until the server's open packet replaces them.
    std::int64_t m_pingIntervalMs = 25000;
    std::int64_t m_pingTimeoutMs = 20000;
    Timer m_reconnectTimer;
    Timer m_pingTimer;
    Timer m_closeTimer;
    std::deque<std::string> m_pending;
    std::mutex m_listenersMutex;
    std::map<std::string, socket::event_listener> m_listeners;
};

void socket::on(const std::string& eventName, event_listener listener)
{
    m_owner.m_impl->on(eventName, std::move(listener));
}

void socket::emit_event(const std::string& name, const message::list& args)
{
    m_owner.m_impl->emit_event(name, args);
}

// The implementation is declared before the socket and so exists first; the socket keeps a
// reference to this client and reaches the implementation through it.
client::client() : m_impl(std::make_unique<impl>()), m_socket(*this) {}

// Defined here because unique_ptr needs the complete impl type to delete it, and the header only
// declares that type.
client::~client() = default;

void client::set_loopback_ca_file(const std::string& path)
{
    m_impl->setLoopbackCaFile(path);
}

void client::connect(const std::string& address, const std::map<std::string, std::string>& query)
{
    m_impl->connect(address, query);
}

bool client::opened() const
{
    return m_impl->joined();
}

} // namespace sio
