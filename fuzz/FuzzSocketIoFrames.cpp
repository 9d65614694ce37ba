// The Socket.IO client's reading of the server's text frames (Engine.IO and
// Socket.IO packets with their JSON). An event or acknowledgement that is
// read, written again and read once more gives the same name and arguments.

#include "fuzz/FuzzTarget.h"

#include "core/network/SocketIoPackets.h"

namespace {

// Takes the input as one Engine.IO frame and follows its type: an open packet has its ping times
// checked, a message goes on to the Socket.IO reader, and other types end the run. Events and
// numbered acknowledgements are written and reread, and their arguments are compared as JSON text,
// one value after another.
std::string argumentsText(const sio::message::list& args)
{
    std::string text;
    for (const sio::message::ptr& value : args)
        text += sio::protocol::toJsonText(value) + '\n';
    return text;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzSocketIoFrames)
{
    using namespace sio::protocol;
    // The view copies nothing and relies on the size, so zero bytes in the input do not end the
    // frame.
    const std::string_view frame(reinterpret_cast<const char*>(data), size);
    const std::optional<EnginePacket> packet = readEnginePacket(frame);
    if (!packet)
        return 0;
    if (packet->type == EngineType::Open) {
        if (const std::optional<OpenInfo> info = readOpen(packet->data)) {
            FUZZ_CHECK(info->pingIntervalMs > 0 && info->pingTimeoutMs > 0, "a ping time that is not positive");
            // The bound is 24 * 60 * 60 * 1000 milliseconds, and exactly that value is still
            // allowed.
            FUZZ_CHECK(info->pingIntervalMs <= 86400000 && info->pingTimeoutMs <= 86400000, "a ping time over a day");
        }
        return 0;
    }
    if (packet->type != EngineType::Message)
        return 0;
    const std::optional<SocketPacket> socketPacket = readSocketPacket(packet->data);
    if (!socketPacket)
        return 0;
    if (socketPacket->type == SocketType::Event) {
        const std::string again = writeEvent(socketPacket->event, socketPacket->args);
        // The written text begins with the Engine.IO type, which readEnginePacket took off the
        // input but readSocketPacket does not expect: of 42["a"] it gets 2["a"].
        const std::optional<SocketPacket> reread = readSocketPacket(std::string_view(again).substr(1));
        FUZZ_CHECK(reread && reread->type == SocketType::Event, "a written event is not read back");
        FUZZ_CHECK(reread->event == socketPacket->event, "the event name changed on the way back");
        FUZZ_CHECK(argumentsText(reread->args) == argumentsText(socketPacket->args), "the arguments changed");
    } else if (socketPacket->type == SocketType::Ack && socketPacket->ackId) {
        const std::string again = writeAck(*socketPacket->ackId, socketPacket->args);
        const std::optional<SocketPacket> reread = readSocketPacket(std::string_view(again).substr(1));
        FUZZ_CHECK(reread && reread->ackId == socketPacket->ackId, "a written acknowledgement is not read back");
        FUZZ_CHECK(argumentsText(reread->args) == argumentsText(socketPacket->args), "the arguments changed");
    }
    return 0;
}
