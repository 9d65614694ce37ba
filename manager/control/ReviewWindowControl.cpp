#include "manager/control/ReviewWindowControl.h"

#include <QDebug>

ReviewWindowControl::ReviewWindowControl(QProcess* process, int closeTimeoutMs, QObject* parent)
    : QObject(parent), m_process(process), m_closeTimeoutMs(closeTimeoutMs)
{}

void ReviewWindowControl::requestClose()
{
    qWarning() << "No review window is open; close request ignored";
}
