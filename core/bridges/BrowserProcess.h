#pragma once

#include "velmo_lib_export.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class BrowserInstanceBase;
class QLocalServer;
class QLocalSocket;

// Starts a browser instance's program as a child process, offers it a local
// server to connect back to and sends it JSON commands ({"action": ...}).
// The program is found by absolute path: a bare name in the folder of the
// "browserInstanceFolder" setting (the program folder unless set), never
// through the working folder. The server is open to the user alone, and takes
// one connection, whose peer must be the child itself. What the child sends is
// read by a derived class (`proceessData`).
class VELMO_LIB_EXPORT BrowserProcess : public QObject
{
    Q_OBJECT

public:
    enum UpdateAction { UpdateData, UpdateTheme, UpdateBookmarklets, UpdateRegex, StartEdit, EndEdit };
    Q_ENUM(UpdateAction)

    explicit BrowserProcess(BrowserInstanceBase* instance);
    ~BrowserProcess() override;

    void setWindowName(const QString& name) { m_windowName = name; }
    QString windowName() const { return m_windowName; }

    // The environment gets the window name under VELMO_WINDOW_NAME.
    void start(QProcessEnvironment& environment, QString program);
    void StartServer(QString prefix);
    void update(UpdateAction action);
    void destroy();
    // Resident memory of the child in bytes; true without a child.
    bool MemUsage(unsigned long long& bytes);

    QString id() const;
    virtual QString crc() const;

    // The "action" text of each command.
    static QString actionText(UpdateAction action);
    // The program path that `start` runs for a program argument; empty when refused.
    static QString programPath(const QString& program);

public slots:
    void browserFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void browserErrorOccurred(QProcess::ProcessError error);
    void processNewConnection();
    virtual void proceessData() = 0;

signals:
    void readyToInject(int wid);
    void exited();

protected:
    // The child's connection (null until it has connected and after destroy).
    QLocalSocket* socket() const { return m_socket; }

private:
    void send(const QString& action);

    QProcess* m_process = nullptr;
    QString m_windowName;
    QLocalSocket* m_socket = nullptr;
    QLocalServer* m_server = nullptr;
    BrowserInstanceBase* m_instance;
    // The child that may connect (kept after destroy until it has exited).
    QPointer<QProcess> m_child;
    bool m_accepted = false;
};
