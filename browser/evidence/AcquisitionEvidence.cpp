/*
 * Gives the evidence pipeline its common ground: work handed over to the controller's thread,
 * events stored in the chain of custody, and the baselines of captures kept by evidence id.
 * Storing an event and setting the busy text both go through runOnKalventThread, so a caller on a
 * worker waits until the controller's thread has run them. The baseline map is read and changed
 * directly, without a lock or a dispatch, so its methods must be called on the controller's
 * thread.
 */
#include "browser/evidence/AcquisitionEvidence.h"

#include "browser/custody/ChainOfCustody.h"
#include "browser/custody/EventModel.h"
#include "browser/evidence/EvidenceController.h"
#include "core/records/FileSystemUtil.h"
#include "core/reports/Report.h"
#include "shared/rulepackages/SocialMetadataPackage.h"

#include <QDebug>
#include <QDir>
#include <QThread>

AcquisitionEvidence::AcquisitionEvidence(EvidenceController* controller) : m_controller(controller)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const SocialMetadataPackage::Directories directories{
        QDir(FileSystemUtil::AppDataDir).filePath(QStringLiteral("social-metadata")),
        QDir(programFolder).filePath(QStringLiteral("social-metadata")),
        SocialMetadataPackage::runtimeLibrary(programFolder)};
    m_frozenSocialRules = SocialPostCapture::freezeRules(directories);
    if (m_controller)
        m_report = QSharedPointer<Report>::create(m_controller->evidenceStorage(), m_controller->evidenceSession());
}

AcquisitionEvidence::~AcquisitionEvidence() = default;

bool AcquisitionEvidence::runOnKalventThread(const std::function<void()>& work) const
{
    if (!work || !m_controller)
        return false;
    QObject* controllerObject = m_controller->evidenceControllerObject();
    if (!controllerObject)
        return false;
    // A blocking queued call from the thread that owns the object would deadlock: the thread would
    // wait for an event that only it can process. The work is called directly instead.
    if (QThread::currentThread() == controllerObject->thread()) {
        work();
        return true;
    }
    if (!QMetaObject::invokeMethod(controllerObject, work, Qt::BlockingQueuedConnection)) {
        qCritical() << "AcquisitionEvidence failed to dispatch work to the Kalvent thread";
        return false;
    }
    return true;
}

bool AcquisitionEvidence::addToChainOfCustody(Event* event, bool addToHistory) const
{
    if (!event) {
        qCritical() << "AcquisitionEvidence refused to add a null event";
        return false;
    }
    // The lambda may write to this local by reference because the dispatch returns only after the
    // work has run.
    bool stored = false;
    const bool ran = runOnKalventThread([&] {
        if (ChainOfCustody* writer = m_controller->evidenceChainOfCustody()) {
            bool history = addToHistory;
            stored = writer->Add(event, history);
        } else if (EventModel* model = m_controller->evidenceEventModel()) {
            model->discardEvent(event);
        }
    });
    return ran && stored;
}

void AcquisitionEvidence::setBusyText(const QString& text) const
{
    runOnKalventThread([&] { m_controller->setEvidenceBusyText(text); });
}

QSharedPointer<const EvidenceBaseline> AcquisitionEvidence::baseline(const QString& evidenceId) const
{
    return m_baselines.value(evidenceId);
}

void AcquisitionEvidence::retainBaseline(const QSharedPointer<const EvidenceBaseline>& baseline)
{
    // A baseline without a picture is ignored, so an earlier one of the same id stays in place.
    if (!baseline || !baseline->imageCaptured)
        return;
    m_baselines.insert(baseline->evidenceId, baseline);
}

void AcquisitionEvidence::retireBaseline(const QString& evidenceId)
{
    m_baselines.remove(evidenceId);
}
