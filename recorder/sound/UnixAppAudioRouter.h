#pragma once

#include <QSet>
#include <QString>

// Routes the sound of one process tree (the browser and what it started) to a
// private Pulse null sink whose monitor the recorder records, and loops that
// sink back to the default output so that the investigator still hears it.
// Streams are chosen by the process tree under the root pid, or by the product
// word in their name, binary or command line. Destruction unloads the loop-back
// and then the private sink. Used by one thread at a time; every call blocks
// while the sound-server tools run.
class UnixAppAudioRouter
{
public:
    explicit UnixAppAudioRouter(const QString& rootPid);
    ~UnixAppAudioRouter();
    UnixAppAudioRouter(const UnixAppAudioRouter&) = delete;
    UnixAppAudioRouter& operator=(const UnixAppAudioRouter&) = delete;

    // Loads the private sink (and the loop-back) and routes once; false when the
    // private sink could not be made or the root pid is not a decimal number.
    bool initialize();
    // Moves the matching streams that were not moved before.
    void routeNow();

    const QString& sinkName() const { return m_sinkName; }
    const QString& monitorSource() const { return m_monitorSource; }

    // Milliseconds since the epoch of the last routing the audio capture asked
    // for; kept by the capture.
    qint64 lastRouteMs = 0;

private:
    QString m_rootPid;
    QString m_sinkName;
    QString m_monitorSource;
    QString m_defaultSink;
    QString m_nullSinkModule;
    QString m_loopbackModule;
    QSet<QString> m_movedSinkInputs;
    bool m_noMatchLogged = false;
};

// The Linux process file system, process ids as decimal texts; any other text
// reads nothing.
QSet<QString> linuxProcessTreePids(const QString& rootPid);
QString linuxProcessTextFile(const QString& pid, const QString& fileName);
QString linuxProcessParentPid(const QString& pid);
bool linuxProcessHasAncestor(const QString& pid, const QString& ancestorPid);
