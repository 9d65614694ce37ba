#pragma once

#include "velmo_lib_export.h"

#include "core/network/SocketIoMessage.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class QJsonObject;

namespace sio {
class client;
}

namespace AccessLog {

// The remote sink of the access log: each web-traffic or DNS record becomes
// one "event-logs" event to a Socket.IO log server over a checked TLS
// connection (loopback hosts may also be trusted through the
// "loopbackCaFile" setting). The connection is made and kept on the client's
// own thread; the sink never waits for it and reports nothing.
class VELMO_LIB_EXPORT LoggerSIO : public QObject
{
    Q_OBJECT

public:
    LoggerSIO(const QString& userId, const QString& serverAddress, QObject* parent = nullptr);
    ~LoggerSIO() override;

    void log(const QJsonObject& record);
    void logDns(const QJsonObject& record);

    // Bound to "user-policy-rule"; only notes its receipt.
    void onUserPolicyRules(const std::string& name, const sio::message::ptr& data, bool needAck,
                           sio::message::list& ackResp);

    // The event messages, as sent.
    static sio::message::ptr webTrafficMessage(const QJsonObject& record);
    static sio::message::ptr dnsMessage(const QJsonObject& record);

private:
    std::unique_ptr<sio::client> m_client;
};

} // namespace AccessLog
