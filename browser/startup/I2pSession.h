#pragma once

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

class QNetworkReply;
class QTcpSocket;

// One owned I2P router for the life of an acquisition: a private configuration,
// the router process, its control interface polled until tunnels and address
// book are ready, and a local relay that the web engine uses as its proxy and
// that stops forwarding as soon as the router fails.
class I2pSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)

public:
    static constexpr const char* RouterVersion = "2.61.0";
    static constexpr int ManagedRuntime = 2;
    static constexpr int PollIntervalMs = 2000;
    static constexpr qint64 ReadyLimitMs = 300000;
    static constexpr qint64 RelayBufferBytes = 262144;
    static constexpr int MaximumFailureRecords = 256;
    static constexpr qsizetype RouterErrorBytes = 8192;

    I2pSession(QObject* parent, const QString& outproxy);
    ~I2pSession() override;

    void start();
    QNetworkProxy proxy() const;
    void cancel();
    QJsonObject metadata() const;
    // The end of what the router wrote to its standard error in this attempt
    // (the cause of a failed start); empty when it wrote nothing.
    QString routerErrors() const;

    // The folder of the router program: "i2pd" in the program folder.
    static QString routerFolder();
    // The text of "i2pd.conf".
    static QString configurationText(quint16 routerHttpPort, const QString& outproxy, quint16 controlPort,
                                     const QString& controlPassword);
    // Writes a file through a temporary one, readable by the owner only.
    static bool writePrivateFile(const QString& path, const QByteArray& bytes);

    // What the router's control interface says about it: another version than
    // the bundled one, no address book readiness, tunnels not built yet,
    // address book not ready yet, or ready for browsing.
    enum class RouterState { OtherVersion, NoAddressBookState, Connecting, AddressBookPending, Ready };
    static RouterState readRouterInfo(const QJsonObject& result);
    // The "result" of a control reply; false when the reply is an error.
    static bool readControlReply(const QByteArray& reply, QJsonObject* result);

    // The status: usable for browsing, the last run failed, a start in progress,
    // and the sentence that tells it.
    bool ready() const { return m_ready; }
    bool failed() const { return m_failed; }
    bool busy() const { return m_busy; }
    QString statusText() const { return m_statusText; }

signals:
    void changed();

private:
    void poll();
    void handleControlReply(QNetworkReply* reply, bool authenticate);
    void handleRouterInfo(const QJsonObject& result);
    void acceptConnections();
    void closeConnections();
    void stopRouter();
    void fail(const QString& reason);
    void recordFailure(const QString& reason);
    void collectRouterErrors();
    void failWithRouterErrors(const QString& reason);
    void setStatus(const QString& text, bool isReady, bool isFailed, bool isBusy);
    void showProgress(const QString& text);
    bool routerProgramUsable() const;

    QTcpServer relayServer;
    QProcess router;
    QNetworkAccessManager controlClient;
    QPointer<QNetworkReply> pendingReply;
    QTimer pollTimer;
    QElapsedTimer startClock;
    std::unique_ptr<QTemporaryDir> sessionDir;
    QString outproxy;
    QString controlPassword;
    QString controlToken;
    QString m_statusText;
    QString startedAt;
    QString readyAt;
    QJsonArray failures;
    QByteArray routerErrorOutput;
    quint16 routerHttpPort = 0;
    quint16 controlPort = 0;
    int controlFailures = 0;
    bool m_ready = false;
    bool m_failed = false;
    bool stopping = false;
    bool m_busy = false;
};
