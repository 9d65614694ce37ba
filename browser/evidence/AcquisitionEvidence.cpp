#include "browser/evidence/AcquisitionEvidence.h"

#include "browser/custody/ChainOfCustody.h"
#include "browser/custody/EventModel.h"
#include "browser/evidence/EvidenceController.h"
#include "core/records/CheckedFile.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace {

// The files of an evidence folder, below it at any depth.
bool evidenceFolderHoldsFiles(const QString& folder)
{
    const QDir directory(folder);
    if (!directory.exists())
        return false;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return it.hasNext();
}

} // namespace

AcquisitionEvidence::AcquisitionEvidence(EvidenceController* controller) : m_controller(controller) {}

bool AcquisitionEvidence::addToChainOfCustody(Event* event, bool addToHistory) const
{
    EventModel* model = m_controller ? m_controller->evidenceEventModel() : nullptr;
    ChainOfCustody* writer = m_controller ? m_controller->evidenceChainOfCustody() : nullptr;
    if (!event)
        return false;
    if (!writer) {
        if (model)
            model->discardEvent(event);
        else
            delete event;
        return false;
    }
    return writer->Add(event, addToHistory);
}

QSharedPointer<const EvidenceBaseline> AcquisitionEvidence::baseline(const QString& evidenceId) const
{
    return m_baselines.value(evidenceId);
}

void AcquisitionEvidence::retainBaseline(const QSharedPointer<const EvidenceBaseline>& baseline)
{
    if (baseline && baseline->imageCaptured)
        m_baselines.insert(baseline->evidenceId, baseline);
}

void AcquisitionEvidence::retireBaseline(const QString& evidenceId)
{
    m_baselines.remove(evidenceId);
}

bool AcquisitionEvidence::AddScreenshot(QImage& image, const QString& urlLeft, const QString& urlRight,
                                        const QString& userAgentLeft, const QString& userAgentRight,
                                        const QString& titleLeft, const QString& titleRight,
                                        const Enums::EvidenceType& type, const int& index, const bool& last)
{
    Storage* storage = m_controller ? m_controller->evidenceStorage() : nullptr;
    SessionInfo* session = m_controller ? m_controller->evidenceSession() : nullptr;
    EventModel* model = m_controller ? m_controller->evidenceEventModel() : nullptr;
    if (image.isNull() || !storage || !session || !model || session->evidenceId().isEmpty())
        return false;
    const Enums::SideTypes side = m_controller->evidenceCaptureSide();
    const QString path =
        storage->EvidencePath(index, type, QString(), side, true, Enums::AppTypes::Quorvex) + QStringLiteral(".png");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        qCritical().noquote() << "The evidence image could not be encoded:" << path;
        return false;
    }
    QString error;
    if (!CheckedFileWriter::writeFile(path, bytes, &error)) {
        qCritical().noquote() << "The evidence image could not be written:" << path << error;
        return false;
    }
    auto* file = new EvidenceFile(path, storage->AcquisitionDirecotry() + QLatin1Char('/'), type, session->evidenceId(),
                                  m_controller->evidenceControllerObject());
    const QString description = type == Enums::EvidenceType::Pageshot ? QStringLiteral("PageShot taken (PNG)")
                                                                      : QStringLiteral("ScreenShot taken (PNG)");
    Event* event = model->CreateNew(new Event(Enums::EventType::System, description, urlLeft, urlRight, userAgentLeft,
                                              userAgentRight, titleLeft, titleRight, file, type));
    if (!addToChainOfCustody(event, false))
        return false;
    if (last)
        return FinalizeEvidence(urlLeft, urlRight, userAgentLeft, userAgentRight, titleLeft, titleRight,
                                session->evidenceType());
    return true;
}

bool AcquisitionEvidence::FinalizeEvidence(const QString& urlLeft, const QString& urlRight,
                                           const QString& userAgentLeft, const QString& userAgentRight,
                                           const QString& titleLeft, const QString& titleRight,
                                           const Enums::EvidenceType& type)
{
    Q_UNUSED(urlLeft)
    Q_UNUSED(urlRight)
    Q_UNUSED(userAgentLeft)
    Q_UNUSED(userAgentRight)
    Q_UNUSED(titleLeft)
    Q_UNUSED(titleRight)
    Q_UNUSED(type)
    Storage* storage = m_controller ? m_controller->evidenceStorage() : nullptr;
    SessionInfo* session = m_controller ? m_controller->evidenceSession() : nullptr;
    if (!storage || !session || session->evidenceId().isEmpty())
        return false;
    const QString folder = storage->EvidenceDirectory();
    // The check runs on a worker; the interface thread keeps processing events.
    QFutureWatcher<bool> watcher;
    QEventLoop wait;
    QObject::connect(&watcher, &QFutureWatcher<bool>::finished, &wait, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([folder] { return evidenceFolderHoldsFiles(folder); }));
    if (!watcher.isFinished())
        wait.exec();
    else
        QCoreApplication::processEvents();
    const bool complete = watcher.result();
    if (!complete)
        qCritical().noquote() << "Evidence finalisation failed: no evidence file in" << folder;
    return complete;
}
