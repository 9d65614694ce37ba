#pragma once

#include <QObject>

class QProcess;

// The case manager's end of the review close channel: asks a review window to
// close and ends the browser when it does not. This form never holds a review:
// it stays inactive and refuses close requests.
class ReviewWindowControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool closing READ closing NOTIFY changed)

public:
    ReviewWindowControl(QProcess* process, int closeTimeoutMs, QObject* parent = nullptr);

    bool active() const { return false; }
    bool closing() const { return false; }
    int closeTimeoutMs() const { return m_closeTimeoutMs; }

    Q_INVOKABLE void requestClose();

signals:
    void changed();

private:
    QProcess* m_process = nullptr;
    int m_closeTimeoutMs = 0;
};
