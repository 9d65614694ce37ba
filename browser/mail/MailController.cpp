#include "browser/mail/MailController.h"

#include "browser/startup/Configuration.h"

#include <QDebug>

MailController::MailController(QQmlApplicationEngine* engine, Configuration* config, SessionInfo* session,
                               Kalvent* controller, Storage* storage, AcquisitionEvidence* evidence, QObject* parent)
    : QObject(parent), m_config(config)
{
    Q_UNUSED(engine)
    Q_UNUSED(session)
    Q_UNUSED(controller)
    Q_UNUSED(storage)
    Q_UNUSED(evidence)
}

void MailController::login(const QVariant& window)
{
    Q_UNUSED(window)
    ++m_loginRequests;
    qWarning().noquote() << "Mail login requested for" << (m_config ? m_config->mailType() : QString())
                         << (m_config ? m_config->mailServer() : QString())
                         << "but the mail client is not available in this build";
}
