// The adders: a captured image or mail becomes an evidence file with its
// summary, both recorded in the chain of custody, before the evidence is sealed.

#include "browser/evidence/AcquisitionEvidence.h"

#include "browser/custody/EventModel.h"
#include "browser/evidence/EvidenceBaseline.h"
#include "browser/evidence/EvidenceController.h"
#include "browser/evidence/EvidenceTiming.h"
#include "browser/evidence/MailMessage.h"
#include "browser/startup/Configuration.h"
#include "core/records/CheckedFile.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/MailEvidenceFields.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/util/CheckedSaveFile.h"
#include "core/util/StoredReasons.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>

namespace {

// The image as PNG, written whole under its final name or not at all.
bool writeCapturedPng(const QImage& image, const QString& path, QString* error)
{
    // Encoded in memory first, so that a picture that cannot be encoded leaves nothing at the
    // path; only complete bytes are handed to the file writer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        *error = QStringLiteral("the image cannot be encoded as PNG");
        return false;
    }
    return CheckedFileWriter::writeFile(path, bytes, error);
}

// One A4 landscape page without margins, the PNG stretched over all of it,
// published whole or not at all.
bool writeScreenshotPdf(const QString& pngPath, const QString& pdfPath, QString* error)
{
    const QImage image(pngPath);
    CheckedSaveFile file(pdfPath, CheckedSaveFile::Content::Evidence);
    if (!file.open()) {
        *error = QString::fromLatin1(StoredReason::CannotCreate).arg(pdfPath, file.errorString());
        return false;
    }
    // The writer draws into the save file's device. Locals are destroyed in reverse order, so on
    // an early return the painter goes before the writer, and the writer before the file it writes
    // to; keep this order of declaration.
    QPdfWriter writer(&file.device());
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    QPainter painter;
    if (!painter.begin(&writer)) {
        *error = QStringLiteral("the PDF %1 cannot be drawn").arg(pdfPath);
        return false;
    }
    // The target is the whole page, whatever the picture's shape: its proportions are not kept. A
    // picture of 1000 x 3000 pixels is widened and flattened to the 297 x 210 proportions of the
    // landscape page.
    painter.drawImage(QRect(0, 0, writer.width(), writer.height()), image, image.rect());
    // Ending the painter makes the PDF writer complete the document, so it has to come before the
    // commit; otherwise an unfinished PDF would be published.
    if (!painter.end()) {
        *error = QStringLiteral("the PDF %1 cannot be finished").arg(pdfPath);
        return false;
    }
    if (!file.commit()) {
        *error = QString::fromLatin1(StoredReason::CannotSave).arg(pdfPath, file.errorString());
        return false;
    }
    return true;
}

// Why a file written whole is not evidence: its chain-of-custody row was not stored.
QString unrecordedText(const QString& path)
{
    return QString::fromLatin1(CustodyText::NotRecorded).arg(path);
}

// Only a page shot has a text of its own. Every other type gets the screenshot text, region shots
// and the pictures of mails and devices included.
QString captureDescription(Enums::EvidenceType type)
{
    return QLatin1String(type == Enums::EvidenceType::Pageshot ? CustodyText::PageshotTaken
                                                               : CustodyText::ScreenshotTaken);
}

// The engine's error page that a picture of the side shows (of both views
// for no side), where it shows one: its address and the engine's reason.
struct ShownErrorPage
{
    // Both fields stay empty when no error page is shown; callers test the reason, not the
    // address.
    QString address;
    QString reason;
};

// Looks through the sides in order and stops at the first error page. With no side given and both
// views failing, only the left one is returned; with the right side given, a failing left view is
// not looked at.
ShownErrorPage shownErrorPage(const EvidenceBaseline* baseline, Enums::SideTypes side)
{
    if (!baseline)
        return {};
    const QString left = QStringLiteral("left");
    const QString right = QStringLiteral("right");
    const QStringList sides = side == Enums::SideTypes::Right  ? QStringList{right}
                              : side == Enums::SideTypes::Left ? QStringList{left}
                                                               : QStringList{left, right};
    for (const QString& shown : sides) {
        if (const QString reason = baseline->errorPage(shown); !reason.isEmpty())
            return {baseline->url(shown), reason};
    }
    return {};
}

// The file as an evidence file of the current evidence, shown by an event of
// the model and persisted; null when the event was refused or not stored. Its
// chain-of-custody row names `custodyAddress` where one is given.
QPointer<EvidenceFile> recordCapture(AcquisitionEvidence* evidence, EvidenceController* controller, const QString& path,
                                     Enums::EvidenceType fileType, Enums::EventType eventType,
                                     const QString& description, const QStringList& texts, QString* domain,
                                     const QString& custodyAddress = QString())
{
    // Checked before the file and the event are created, so that a missing model leaves no objects
    // behind.
    EventModel* model = controller->evidenceEventModel();
    if (!model) {
        qCritical() << "AcquisitionEvidence has no event model to record" << path;
        return nullptr;
    }
    SessionInfo* session = controller->evidenceSession();
    // The evidence id is read from the session at this moment, so the session must still be at the
    // evidence that the file was captured for.
    auto* file =
        new EvidenceFile(path, controller->evidenceStorage()->AcquisitionDirecotry(), fileType, session->evidenceId());
    // A guarded pointer, because the file is handed to the event: should the file object be
    // deleted while the event is created or stored, this turns null. Callers therefore test the
    // result before they use the file.
    QPointer<EvidenceFile> recorded(file);
    // The list must hold six entries in the order address, user agent, title, each as left then
    // right. QStringList::at does not accept an index beyond the end, so a shorter list must not
    // be passed, and unused places are filled with empty strings.
    auto* event = new Event(eventType, description, texts.at(0), texts.at(1), texts.at(2), texts.at(3), texts.at(4),
                            texts.at(5), file, session->evidenceType());
    // Set before the event reaches the model and the chain of custody, so that the row is stored
    // with this address.
    if (!custodyAddress.isEmpty())
        event->setCustodyAddress(custodyAddress);
    // Copied out before the event is handed to the model, because after CreateNew only the pointer
    // it returns is used.
    if (domain)
        *domain = event->domain;
    Event* shown = model->CreateNew(event);
    if (!shown || !evidence->addToChainOfCustody(shown, false))
        return nullptr;
    return recorded;
}

} // namespace

// Holds what differs between the picture of a mail and that of a device, so that addCapturedImage
// can serve both. The labels name the file in error texts; the source takes the place of the page
// address in rows and summary.
struct AcquisitionEvidence::CapturedFile
{
    QString fileLabel;
    QString summaryLabel;
    QString source; // the mail account user or the device name
};

// Records a summary that saveSummaryJson has already written. The file is checked first, so that
// no chain-of-custody row names a summary that is missing or empty. On failure the reason is left
// in m_lastError, and the callers return false without setting one of their own.
bool AcquisitionEvidence::recordSummary(const QString& summaryPath, const QString& label, const QStringList& texts,
                                        const QString& custodyAddress)
{
    if (!isNonEmptyArtifact(summaryPath, label)) {
        m_lastError = QStringLiteral("the %1 %2 is missing or empty").arg(label, summaryPath);
        return false;
    }
    if (recordCapture(this, m_controller, summaryPath, Enums::EvidenceType::Summary, Enums::EventType::System,
                      QLatin1String(CustodyText::SummarySaved), texts, nullptr, custodyAddress)
            .isNull()) {
        m_lastError = unrecordedText(summaryPath);
        return false;
    }
    return true;
}

// Works in a fixed order: write the PNG, record it, write its summary, record that, then make and
// record the PDF of a plain screenshot, and seal if asked. The first failure ends the method with
// its reason in m_lastError; files and rows made by earlier steps are not taken back here, and the
// evidence is not sealed.
bool AcquisitionEvidence::AddScreenshot(QImage& image, const QString& url, const QString& urlRight,
                                        const QString& userAgent, const QString& userAgentRight, const QString& title,
                                        const QString& titleRight, const Enums::EvidenceType& evidenceType,
                                        const int& partIndex, const bool& finalize, const EvidenceBaseline* shown)
{
    m_lastError.clear();
    if (!m_controller)
        return false;
    Storage* storage = m_controller->evidenceStorage();
    SessionInfo* session = m_controller->evidenceSession();
    const Enums::SideTypes side = m_controller->evidenceCaptureSide();
    // A page shot's image or a region shot of one side names that side's page,
    // in its rows and its summary; a screenshot (the picture that a split page
    // shot begins with) shows both.
    QStringList texts{url, urlRight, userAgent, userAgentRight, title, titleRight};
    if (evidenceType != Enums::EvidenceType::Screenshot)
        texts = EvidenceSides::ownTexts(texts, side);
    // The picture, its PDF and its summary share this base and differ only in what is appended,
    // which keeps the files of one capture together by name.
    const QString base = storage->EvidencePath(partIndex, evidenceType, QString(), side, false,
                                               Enums::AppTypes(SystemVars::GetInstance()->appType));
    const QString png = base + QStringLiteral(".png");
    const QString pdf = base + QStringLiteral(".pdf");
    // QFileInfo::exists follows links and answers false for a link whose target is gone, so the
    // link itself is tested as well. A screenshot with part index 0 whose PNG exists is refused
    // here, while part index 1, or a page shot with part index 0, goes on to the writer.
    if (partIndex == 0 &&
        (evidenceType == Enums::EvidenceType::Screenshot || evidenceType == Enums::EvidenceType::Regionshot) &&
        (QFileInfo::exists(png) || QFileInfo(png).isSymLink())) {
        qCritical() << "Evidence baseline image already exists; refusing replacement";
        m_lastError = QStringLiteral("%1 already exists").arg(png);
        return false;
    }
    QString error;
    // A failure's reason goes to the caller, which tells it as the capture's error.
    if (!writeCapturedPng(image, png, &error)) {
        m_lastError = error;
        return false;
    }
    // A picture of the engine's error page, which the investigator may mean
    // to show, says so in its row and its summary.
    const QSharedPointer<const EvidenceBaseline> kept = shown ? nullptr : baseline(session->evidenceId());
    // The shared pointer above holds the kept baseline for the rest of the method, so the raw
    // pointer passed here stays valid. A baseline given by the caller must outlive this call.
    const ShownErrorPage errorPage = shownErrorPage(shown ? shown : kept.data(), side);
    const QString description =
        errorPage.reason.isEmpty()
            ? captureDescription(evidenceType)
            : QString::fromLatin1(CustodyText::ErrorPageTaken)
                  .arg(captureDescription(evidenceType), errorPage.address, endedSentence(errorPage.reason));
    // Filled by recordCapture with the event's domain and needed for the summary, which is one
    // reason why the picture is recorded before its summary is written.
    QString domain;
    const QPointer<EvidenceFile> file =
        recordCapture(this, m_controller, png, evidenceType, Enums::EventType::System, description, texts, &domain);
    if (!file) {
        m_lastError = unrecordedText(png);
        return false;
    }
    const QString summary = base + FileInfo::SummarySuffix;
    const bool mobile = m_controller->evidenceConfiguration()->isMobile();
    // The recorded evidence file writes the summary, so this step cannot come before
    // recordCapture. An empty result counts as failure, with the cause in error. The last argument
    // is empty unless the picture shows an error page.
    if (file->fileInfo()
            ->saveSummaryJson(base, QString(), session, true, texts.at(0), domain, QString(), QString(), mobile, &error,
                              errorPage.reason)
            .isEmpty()) {
        m_lastError = error;
        return false;
    }
    if (!recordSummary(summary, QStringLiteral("screenshot summary"), texts))
        return false;
    // The PDF is drawn from the saved PNG and not from the image in memory, so the PNG must have
    // been written by now. Region shots and page shots skip this step.
    if (evidenceType == Enums::EvidenceType::Screenshot) {
        if (!writeScreenshotPdf(png, pdf, &error)) {
            m_lastError = error;
            return false;
        }
        // The picture's page is a file of the evidence like the picture.
        if (recordCapture(this, m_controller, pdf, Enums::EvidenceType::Summary, Enums::EventType::System,
                          QString::fromLatin1(CustodyText::FileSaved).arg(QFileInfo(pdf).fileName()), texts, nullptr)
                .isNull()) {
            m_lastError = unrecordedText(pdf);
            return false;
        }
    }
    if (!finalize)
        return true;
    // The session's evidence type is sealed, not the type of this picture: the two can differ, as
    // when a page shot begins with a screenshot. The addresses and titles are passed for both
    // sides, but FinalizeEvidence prefers those of the baseline when it has one.
    return FinalizeEvidence(url, urlRight, userAgent, userAgentRight, title, titleRight, session->evidenceType());
}

// The counterpart of AddScreenshot for a picture that the caller has already saved: it is checked
// instead of written, and no baseline, domain or PDF is involved. The summary is written under
// basePath, so basePath must be the one that belongs to imagePath.
bool AcquisitionEvidence::addCapturedImage(const CapturedFile& captured, const QString& basePath,
                                           const QString& imagePath, const Enums::EvidenceType& evidenceType,
                                           const bool& finalize)
{
    m_lastError.clear();
    if (!m_controller)
        return false;
    if (!isNonEmptyArtifact(imagePath, captured.fileLabel)) {
        m_lastError = QStringLiteral("the %1 %2 is missing or empty").arg(captured.fileLabel, imagePath);
        return false;
    }
    SessionInfo* session = m_controller->evidenceSession();
    // Only the first place, otherwise the left address, is filled. A device named "Phone" gives
    // "Phone" followed by five empty strings.
    const QStringList texts{captured.source, QString(), QString(), QString(), QString(), QString()};
    const QPointer<EvidenceFile> file =
        recordCapture(this, m_controller, imagePath, evidenceType, Enums::EventType::System,
                      captureDescription(evidenceType), texts, nullptr);
    if (!file) {
        m_lastError = unrecordedText(imagePath);
        return false;
    }
    const QString summary = basePath + FileInfo::SummarySuffix;
    QString error;
    // The value true before the error is the mobile flag, which AddScreenshot takes from the
    // configuration; here it is set for the picture of a mail too.
    if (file->fileInfo()
            ->saveSummaryJson(basePath, QString(), session, true, captured.source, QString(), QString(), QString(),
                              true, &error)
            .isEmpty()) {
        m_lastError = error;
        return false;
    }
    if (!recordSummary(summary, captured.summaryLabel, texts))
        return false;
    if (!finalize)
        return true;
    // The source stands in for the address here as well, and the other texts stay empty. They
    // reach the job only when the evidence has no baseline.
    return FinalizeEvidence(captured.source, QString(), QString(), QString(), QString(), QString(),
                            session->evidenceType());
}

// The part index is not used, because the caller has already chosen both paths. The controller is
// tested here although addCapturedImage tests it again: the mail user is read from its
// configuration first.
bool AcquisitionEvidence::AddScreenshotMail(const QString& basePath, const QString& imagePath,
                                            const Enums::EvidenceType& evidenceType, const int&, const bool& finalize)
{
    if (!m_controller)
        return false;
    const CapturedFile captured{QStringLiteral("mail screenshot"), QStringLiteral("mail screenshot summary"),
                                m_controller->evidenceConfiguration()->mailUser()};
    return addCapturedImage(captured, basePath, imagePath, evidenceType, finalize);
}

// Follows the same path as AddScreenshotMail, with the device name as source; the part index is
// unused here too.
bool AcquisitionEvidence::AddScreenshotMobile(const QString& basePath, const QString& imagePath,
                                              const Enums::EvidenceType& evidenceType, const int&, const bool& finalize)
{
    if (!m_controller)
        return false;
    const CapturedFile captured{QStringLiteral("mobile screenshot"), QStringLiteral("mobile screenshot summary"),
                                m_controller->evidenceConfiguration()->mobileDevice()};
    return addCapturedImage(captured, basePath, imagePath, evidenceType, finalize);
}

// Records the message, then its HTML body if there is one, then the summary, and seals at the end.
// Any step that fails returns before the sealing, so a mail is never sealed here without its
// recorded summary.
bool AcquisitionEvidence::AddMail(const QString& messagePath, const QString& htmlPath, const QString& basePath,
                                  const MailMessage* message)
{
    if (!m_controller || !message) {
        qCritical() << "AcquisitionEvidence refused a mail without its listed message" << messagePath;
        return false;
    }
    if (!isNonEmptyArtifact(messagePath, QStringLiteral("mail evidence")))
        return false;
    SessionInfo* session = m_controller->evidenceSession();
    // The evidence rows name the mail, its chain-of-custody rows the account.
    const QStringList texts{QString::fromLatin1(MailEvidenceFields::ServerLine).arg(message->uid, message->dateText),
                            QString(),
                            QString::fromLatin1(MailEvidenceFields::SenderLine).arg(message->senderShown),
                            QString(),
                            QString::fromLatin1(MailEvidenceFields::SubjectLine).arg(message->subject),
                            QString()};
    const Configuration* configuration = m_controller->evidenceConfiguration();
    // Empty when the configuration is not for mail; recordCapture then leaves the event's custody
    // address unset.
    const QString account = configuration->isMail() ? configuration->mailAccountAddress() : QString();
    // The download is recorded as a user event, whereas the files derived from it, the HTML body
    // and the summary, are system events.
    const QPointer<EvidenceFile> file =
        recordCapture(this, m_controller, messagePath, Enums::EvidenceType::Mail, Enums::EventType::User,
                      QLatin1String(CustodyText::MailDownloaded), texts, nullptr, account);
    if (!file)
        return false;
    // An empty path means that the mail has no HTML body and is no failure. A path that is given
    // must lead to a file with content and must also be recorded; the file is tested first, so a
    // missing body gets no row.
    if (!htmlPath.isEmpty() &&
        (!isNonEmptyArtifact(htmlPath, QStringLiteral("mail HTML body")) ||
         recordCapture(this, m_controller, htmlPath, Enums::EvidenceType::Summary, Enums::EventType::System,
                       QString::fromLatin1(CustodyText::FileSaved).arg(QFileInfo(htmlPath).fileName()), texts, nullptr,
                       account)
             .isNull()))
        return false;
    const QString label = QStringLiteral("mail evidence summary");
    const QString summary = basePath + FileInfo::SummarySuffix;
    // Written through the message's evidence file, so one summary stands for the mail; the HTML
    // body is recorded but gets no summary of its own.
    if (file->fileInfo()
            ->saveSummaryJson(basePath, QString(), session, true, QString(), QString(), QString(), QString(), true)
            .isEmpty()) {
        qCritical().noquote() << QStringLiteral("AcquisitionEvidence failed to create %1: %2").arg(label, summary);
        return false;
    }
    if (!recordSummary(summary, label, texts, account))
        return false;
    // The server line, sender line and subject line take the places of address, user agent and
    // title. The right-hand places stay empty, since a mail has no second view.
    return FinalizeEvidence(texts.at(0), QString(), texts.at(2), QString(), texts.at(4), QString(),
                            session->evidenceType());
}
