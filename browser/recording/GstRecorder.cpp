#include "browser/recording/GstRecorder.h"

#include <QDebug>
#include <QTimer>

GstRecorder::GstRecorder(Storage* storage, Configuration* config, const QString& windowId, const int& originX,
                         const int& originY, QScreen* screen, QWindow* window, QObject* parent)
    : QObject(parent)
{
    Q_UNUSED(storage)
    Q_UNUSED(config)
    Q_UNUSED(originX)
    Q_UNUSED(originY)
    Q_UNUSED(screen)
    Q_UNUSED(window)
    QTimer::singleShot(0, this, [this, windowId] {
        const QString reason = QStringLiteral("the recorder program is not available for window %1").arg(windowId);
        qWarning().noquote() << "Recorder failed before first frame:" << reason;
        emit recordingFailed(reason);
    });
}
