#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the Android Debug Bridge, one command at a time, and keeps what it
// printed. The program is the file named by QUORVEX_MIRROR_ADB_PATH, else the
// fallback path given to AdbProcess::setAdbPath, else "adb" in the program
// folder (relative paths are never used); the choice is made at the first start
// and kept for the process.
class AdbProcessImpl : public QProcess
{
    Q_OBJECT

public:
    enum ADB_EXEC_RESULT {
        ADB_RESULT_STARTED = 0,
        ADB_RESULT_START_ERROR = 1,
        ADB_RESULT_EXEC_SUCCESS = 2,
        ADB_RESULT_EXEC_ERROR = 3,
        ADB_RESULT_MISSING_PROGRAM = 4,
    };
    Q_ENUM(ADB_EXEC_RESULT)

    explicit AdbProcessImpl(QObject* parent = nullptr);
    ~AdbProcessImpl() override;

    void execute(const QString& serial, const QStringList& arguments);
    bool isRuning() const { return state() != QProcess::NotRunning; }
    QString getStdOut() const { return m_standardOutput; }
    QString getErrorOut() const { return m_errorOutput; }
    QStringList getDevicesSerialFromStdOut() const;
    QString getDeviceIPFromStdOut() const;
    QString getDeviceIPByIpFromStdOut() const;

    static QString getAdbPath();
    // Forgets the resolved path (tests only).
    static void resetAdbPath();

signals:
    void adbProcessImplResult(AdbProcessImpl::ADB_EXEC_RESULT processResult);

private:
    QString m_standardOutput;
    QString m_rawStandardOutput;
    QString m_errorOutput;
};

namespace mirror {

// The front that every caller uses; forwards to its own AdbProcessImpl.
class AdbProcess : public QObject
{
    Q_OBJECT

public:
    using ADB_EXEC_RESULT = AdbProcessImpl::ADB_EXEC_RESULT;

    explicit AdbProcess(QObject* parent = nullptr);
    ~AdbProcess() override;

    void execute(const QString& serial, const QStringList& arguments);
    void forward(const QString& serial, quint16 localPort, const QString& deviceSocketName);
    void forwardRemove(const QString& serial, quint16 localPort);
    void reverse(const QString& serial, const QString& deviceSocketName, quint16 localPort);
    void reverseRemove(const QString& serial, const QString& deviceSocketName);
    void push(const QString& serial, const QString& local, const QString& devicePath);
    void install(const QString& serial, const QString& package);
    void removePath(const QString& serial, const QString& devicePath);
    void setShowTouchesEnabled(const QString& serial, bool enabled);
    bool isRuning() const;
    void kill();
    // The arguments of the last start, including the serial selection.
    QStringList arguments() const;
    QString getStdOut() const;
    QString getErrorOut() const;
    QStringList getDevicesSerialFromStdOut() const;
    QString getDeviceIPFromStdOut() const;
    QString getDeviceIPByIpFromStdOut() const;

    static void setAdbPath(const QString& path);

signals:
    void adbProcessResult(AdbProcessImpl::ADB_EXEC_RESULT processResult);

private:
    AdbProcessImpl* m_impl = nullptr;
};

} // namespace mirror
