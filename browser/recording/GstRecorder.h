#pragma once

#include <QObject>

// The controller's handle on the recorder program of a session. This form only
// holds the pause controls; the recording session with its channel to the
// recorder program is not part of it, so a controller never has one running.
class GstRecorder : public QObject
{
    Q_OBJECT

public:
    explicit GstRecorder(QObject* parent = nullptr) : QObject(parent) {}

    void pause() {}
    void unpause() {}
};
