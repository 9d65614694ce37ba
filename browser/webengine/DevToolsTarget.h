#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QUrl>
#include <QWebSocket>

#include <functional>

// One DevTools page target of the engine, attached over a web socket on
// 127.0.0.1. Lives on the layer's capture thread.
class DevToolsTarget : public QObject
{
    Q_OBJECT
public:
    using Reply = std::function<void(const QJsonObject& result, const QString& error)>;

    DevToolsTarget(const QString& targetId, const QUrl& socketUrl, QObject* parent = nullptr);
    ~DevToolsTarget() override;

    QString targetId() const { return m_targetId; }
    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void open();
    // Sends a command; the reply comes once (an error text when the engine
    // refused the command or the socket closed first).
    void send(const QString& method, const QJsonObject& params = {}, Reply reply = {});

signals:
    void opened();
    void closed();
    void event(const QString& method, const QJsonObject& params);

private:
    void onMessage(const QString& message);
    void failPending(const QString& error);

    QString m_targetId;
    QUrl m_socketUrl;
    QWebSocket m_socket;
    qint64 m_nextCommandId = 1;
    QHash<qint64, Reply> m_pending;
};
