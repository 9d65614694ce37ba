#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>

class ZExifToolProcess;

// The embedded metadata of one file at a time, as exiftool's JSON text
// ("-json -binary -G0"), through one exiftool kept running between calls.
// exiftool is the absolute path of the "exifToolProgram" setting.
class VELMO_LIB_EXPORT ExifParser : public QObject
{
    Q_OBJECT

public:
    explicit ExifParser(QObject* parent = nullptr);
    // Ends exiftool: asks it to, then kills it after 3,000 ms.
    ~ExifParser() override;

    static QString procPath();
    // A file exists at procPath (its execute permission is not checked).
    static bool isAvailable();

    // Whether exiftool runs and the command was queued; the answer comes
    // with `done`. A path that is not absolute or holds a line break is
    // refused (false, nothing queued).
    bool doExif(const QString& path);

    // exiftool's standard output of the last completed command, or an error text.
    QString result() const { return m_result; }
    bool completed() const { return m_completed; }

signals:
    void done();

public slots:
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onCompleted(int cmdId, int execTime, const QByteArray& stdOut, const QByteArray& stdErr);
    void onErrorOccurred(QProcess::ProcessError error);

private:
    bool m_completed = false;
    QString m_result;
    ZExifToolProcess* m_process;
};
