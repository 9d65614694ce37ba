#include "core/network/SocketIoPackets.h"

#include <nlohmann/json.hpp>

namespace sio {

namespace {
const std::string emptyText;
const std::vector<message::ptr> emptyVector;
const std::map<std::string, message::ptr> emptyMap;
} // namespace

const std::string& message::get_string() const
{
    return emptyText;
}

const std::vector<message::ptr>& message::get_vector() const
{
    return emptyVector;
}

const std::map<std::string, message::ptr>& message::get_map() const
{
    return emptyMap;
}

} // namespace sio

namespace sio::protocol {

namespace {

using Json = nlohmann::json;

// Brackets outside strings, counted before the text is parsed.
bool withinDepth(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > MaximumDepth)
                return false;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return true;
}

std::optional<Json> parseJson(std::string_view text)
{
    if (!withinDepth(text))
        return std::nullopt;
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

message::ptr fromJson(const Json& value)
{
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
            return other_message::create(value.dump());
        return int_message::create(value.get<std::int64_t>());
    }
    if (value.is_string())
        return string_message::create(value.get<std::string>());
    if (value.is_array()) {
        auto array = array_message::create();
        for (const Json& element : value)
            array->push(fromJson(element));
        return array;
    }
    if (value.is_object()) {
        auto object = object_message::create();
        for (auto it = value.begin(); it != value.end(); ++it)
            object->insert(it.key(), fromJson(it.value()));
        return object;
    }
    return other_message::create(value.dump());
}

Json toJson(const message::ptr& value)
{
    if (!value)
        return nullptr;
    switch (value->get_flag()) {
    case message::flag::integer:
        return value->get_int();
    case message::flag::string:
        return value->get_string();
    case message::flag::array: {
        Json array = Json::array();
        for (const message::ptr& element : value->get_vector())
            array.push_back(toJson(element));
        return array;
    }
    case message::flag::object: {
        Json object = Json::object();
        for (const auto& [name, member] : value->get_map())
            object[name] = toJson(member);
        return object;
    }
    case message::flag::other:
        return parseJson(value->get_string()).value_or(Json());
    }
    return nullptr;
}

std::string dump(const Json& value)
{
    // Invalid UTF-8 in a text is replaced rather than thrown on.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string writeArray(const std::string* name, const message::list& args)
{
    Json array = Json::array();
    if (name)
        array.push_back(*name);
    for (const message::ptr& value : args)
        array.push_back(toJson(value));
    return dump(array);
}

} // namespace

std::optional<EnginePacket> readEnginePacket(std::string_view frame)
{
    if (frame.empty() || frame.front() < '0' || frame.front() > '6')
        return std::nullopt;
    EnginePacket packet;
    packet.type = EngineType(frame.front() - '0');
    packet.data = std::string(frame.substr(1));
    return packet;
}

std::optional<OpenInfo> readOpen(std::string_view data)
{
    const std::optional<Json> value = parseJson(data);
    if (!value || !value->is_object())
        return std::nullopt;
    OpenInfo info;
    const auto sid = value->find("sid");
    if (sid == value->end() || !sid->is_string())
        return std::nullopt;
    info.sid = sid->get<std::string>();
    const auto number = [&](const char* key, std::int64_t fallback) {
        const auto it = value->find(key);
        if (it == value->end() || !it->is_number_integer())
            return fallback;
        const std::int64_t ms = it->get<std::int64_t>();
        // A day at most: the timers take milliseconds as a signed count.
        return ms > 0 && ms <= 86400000 ? ms : fallback;
    };
    info.pingIntervalMs = number("pingInterval", info.pingIntervalMs);
    info.pingTimeoutMs = number("pingTimeout", info.pingTimeoutMs);
    return info;
}

std::optional<SocketPacket> readSocketPacket(std::string_view data)
{
    if (data.empty() || data.front() < '0' || data.front() > '6')
        return std::nullopt;
    SocketPacket packet;
    packet.type = SocketType(data.front() - '0');
    std::size_t at = 1;
    if (packet.type == SocketType::BinaryEvent || packet.type == SocketType::BinaryAck) {
        // The attachment count, then "-"; binary attachments are not read.
        while (at < data.size() && data[at] >= '0' && data[at] <= '9')
            ++at;
        if (at == 1 || at >= data.size() || data[at] != '-')
            return std::nullopt;
        return packet;
    }
    if (at < data.size() && data[at] == '/') {
        const std::size_t comma = data.find(',', at);
        packet.nsp =
            std::string(data.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
        at = comma == std::string_view::npos ? data.size() : comma + 1;
    }
    std::size_t digits = 0;
    std::int64_t id = 0;
    while (at < data.size() && data[at] >= '0' && data[at] <= '9') {
        if (++digits > 18)
            return std::nullopt;
        id = id * 10 + (data[at] - '0');
        ++at;
    }
    if (digits > 0)
        packet.ackId = id;
    const std::string_view payload = data.substr(at);
    if (packet.type == SocketType::Event || packet.type == SocketType::Ack) {
        const std::optional<Json> value = parseJson(payload);
        if (!value || !value->is_array())
            return std::nullopt;
        std::size_t first = 0;
        if (packet.type == SocketType::Event) {
            if (value->empty() || !(*value)[0].is_string())
                return std::nullopt;
            packet.event = (*value)[0].get<std::string>();
            first = 1;
        }
        for (std::size_t i = first; i < value->size(); ++i)
            packet.args.push_back(fromJson((*value)[i]));
    } else if (!payload.empty() && !parseJson(payload)) {
        return std::nullopt;
    }
    return packet;
}

std::string writeConnect()
{
    return "40";
}

std::string writePong()
{
    return "3";
}

std::string writeEvent(const std::string& name, const message::list& args)
{
    return "42" + writeArray(&name, args);
}

std::string writeAck(std::int64_t id, const message::list& args)
{
    return "43" + std::to_string(id) + writeArray(nullptr, args);
}

std::string toJsonText(const message::ptr& value)
{
    return dump(toJson(value));
}

message::ptr fromJsonText(std::string_view text)
{
    const std::optional<Json> value = parseJson(text);
    return value ? fromJson(*value) : nullptr;
}

} // namespace sio::protocol
