#include "core/reports/ServiceRequestDeadline.h"

#include <QDebug>
#include <QNetworkReply>
#include <QTimer>

void ServiceRequestDeadline::arm(QNetworkReply* reply, int milliseconds, const QString& label)
{
    if (!reply || reply->isFinished())
        return;
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, milliseconds, label] {
        if (reply->isFinished())
            return;
        const QString text = QStringLiteral("%1 request timed out after %2 ms").arg(label).arg(milliseconds);
        reply->setProperty(ErrorProperty, text);
        qWarning().noquote() << text;
        reply->abort();
    });
    timer->start(milliseconds);
}
