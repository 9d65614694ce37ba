#pragma once

#include "core/network/SocketIoMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text frames of Engine.IO 4 and Socket.IO 5 over a WebSocket: the engine
// packet type in the first byte, the Socket.IO packet type in the second,
// an optional namespace and acknowledgement id, then JSON.
namespace sio::protocol {

enum class EngineType { Open, Close, Ping, Pong, Message, Upgrade, Noop };

struct EnginePacket
{
    EngineType type = EngineType::Noop;
    std::string data;
};

struct OpenInfo
{
    std::string sid;
    std::int64_t pingIntervalMs = 25000;
    std::int64_t pingTimeoutMs = 20000;
};

enum class SocketType { Connect, Disconnect, Event, Ack, ConnectError, BinaryEvent, BinaryAck };

struct SocketPacket
{
    SocketType type = SocketType::Connect;
    std::string nsp = "/";
    std::optional<std::int64_t> ackId;
    // Event: its name and arguments; Ack: its arguments.
    std::string event;
    message::list args;
};

// JSON nested deeper than this is refused (the readers recurse).
constexpr int MaximumDepth = 64;

VELMO_LIB_EXPORT std::optional<EnginePacket> readEnginePacket(std::string_view frame);
VELMO_LIB_EXPORT std::optional<OpenInfo> readOpen(std::string_view data);
// The data of an engine message packet.
VELMO_LIB_EXPORT std::optional<SocketPacket> readSocketPacket(std::string_view data);

// Whole frames, engine type included.
VELMO_LIB_EXPORT std::string writeConnect();
VELMO_LIB_EXPORT std::string writePong();
VELMO_LIB_EXPORT std::string writeEvent(const std::string& name, const message::list& args);
VELMO_LIB_EXPORT std::string writeAck(std::int64_t id, const message::list& args);

// A message as its JSON text, and JSON text as a message (null when it is no
// JSON or nested too deeply).
VELMO_LIB_EXPORT std::string toJsonText(const message::ptr& value);
VELMO_LIB_EXPORT message::ptr fromJsonText(std::string_view text);

} // namespace sio::protocol
