#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Configuration;
class QScreen;
class QWindow;
class Storage;

// The controller's handle on the recorder program of a session. In this form the
// recorder program is not started: the recording reports its failure on the
// next event-loop turn, snapshots fail at once and the duration is 0.
class GstRecorder : public QObject
{
    Q_OBJECT

public:
    GstRecorder(Storage* storage, Configuration* config, const QString& windowId, const int& originX,
                const int& originY, QScreen* screen, QWindow* window, QObject* parent = nullptr);
    explicit GstRecorder(QObject* parent = nullptr) : QObject(parent) {}

    void pause() {}
    void unpause() {}
    void requestSnapshot(const std::function<void(QString)>& done) { done(QString()); }
    void requestStop() { m_stopRequested = true; }
    // The recording duration reported by the recorder program.
    quint32 stop()
    {
        m_stopRequested = true;
        return 0;
    }

signals:
    void frameCome();
    void recordingFailed(const QString& reason);

private:
    bool m_stopRequested = false;
};
