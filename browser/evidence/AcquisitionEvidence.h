#pragma once

#include "browser/evidence/EvidenceBaseline.h"
#include "browser/social/SocialPostCapture.h"
#include "core/records/Enums.h"

#include <QCoreApplication>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class EvidenceController;
class Event;
class MailMessage;
class QImage;
class Report;

// Turns the captures of one acquisition into evidence: records each captured
// file with its summary in the chain of custody, keeps the baselines of the
// captures and seals each evidence. Created once by the acquisition controller
// and used on its thread; work of the pipeline on a worker reaches the
// controller only through runOnKalventThread.
class AcquisitionEvidence
{
    Q_DECLARE_TR_FUNCTIONS(AcquisitionEvidence)

public:
    explicit AcquisitionEvidence(EvidenceController* controller);
    ~AcquisitionEvidence();
    AcquisitionEvidence(const AcquisitionEvidence&) = delete;
    AcquisitionEvidence& operator=(const AcquisitionEvidence&) = delete;

    // Seals the session's current evidence. The evidence of a downloaded file
    // names the file's address (Evidence::downloadAddress), and its site's
    // WHOIS, robots file and sitemap are taken; the page that offered it keeps
    // its own records (the snapshot, its archive and source).
    bool FinalizeEvidence(const QString& url, const QString& urlRight, const QString& userAgent,
                          const QString& userAgentRight, const QString& title, const QString& titleRight,
                          Enums::EvidenceType evidenceType, const QString& downloadUrl = QString());

    // A captured image as evidence: its PNG (and, for a plain screenshot, an A4
    // PDF of it), its summary and their chain-of-custody events; sealed when
    // finalize is set. Part 0 of a screenshot or region shot is never replaced.
    // The image's pages are those of `shown`, the baseline of its capture (the
    // evidence's kept baseline when null): one that shows the engine's error
    // page names it in the image's row and summary.
    bool AddScreenshot(QImage& image, const QString& url, const QString& urlRight, const QString& userAgent,
                       const QString& userAgentRight, const QString& title, const QString& titleRight,
                       const Enums::EvidenceType& evidenceType, const int& partIndex, const bool& finalize,
                       const EvidenceBaseline* shown = nullptr);
    // An image of a rendered mail or of the mirrored device, saved by the caller.
    bool AddScreenshotMail(const QString& basePath, const QString& imagePath, const Enums::EvidenceType& evidenceType,
                           const int& partIndex, const bool& finalize);
    bool AddScreenshotMobile(const QString& basePath, const QString& imagePath, const Enums::EvidenceType& evidenceType,
                             const int& partIndex, const bool& finalize);
    // A downloaded mail message and its HTML body (none when the path is empty),
    // saved by the caller; always sealed.
    bool AddMail(const QString& messagePath, const QString& htmlPath, const QString& basePath,
                 const MailMessage* message);

    // The integrity list of the current evidence (its folder, "<id>-hashlist.txt"):
    // every recorded file with its stored and present digests. Any thread.
    // The evidence folder's integrity list; why it could not be written, in
    // the system's words, to *error.
    bool CreateHashList(QString* error = nullptr);
    // The page shots below the evidences folder as A4 PDFs in the current
    // evidence's "PDF" folder, each recorded with its summary. Any thread.
    bool splitPageshots(const QString& url, const QString& urlRight, const QString& userAgent,
                        const QString& userAgentRight, const QString& title, const QString& titleRight);
    // Writes the subject and e-mail lines of every certificate of the system's
    // certificate-authority bundle to the file.

    // The controller that created the object.
    EvidenceController* controller() const { return m_controller; }
    // Whether an evidence is being sealed (FinalizeEvidence has not returned);
    // the controller is told when the last seal has ended. Controller's thread.
    bool sealing() const { return m_sealsRunning > 0; }

    // The baselines registered before captures, by evidence id; controller's thread only.
    QSharedPointer<const EvidenceBaseline> baseline(const QString& evidenceId) const;
    // Registers a baseline whose image was captured, replacing one of the same id.
    void retainBaseline(const QSharedPointer<const EvidenceBaseline>& baseline);
    void retireBaseline(const QString& evidenceId);

    // Runs the work on the controller's thread and returns once it ran; false
    // when there is no work or controller or it could not be dispatched.
    bool runOnKalventThread(const std::function<void()>& work) const;
    // Persists an event created through the event model; false (and the event
    // leaves the model) when it was not stored.
    bool addToChainOfCustody(Event* event, bool addToHistory) const;
    // The progress text of the acquisition window.
    void setBusyText(const QString& text) const;

    // The social-metadata rules frozen for the acquisition.
    const SocialPostCapture::FrozenRules& frozenSocialRules() const { return m_frozenSocialRules; }

    // Why the last adder or sealing that returned false failed, in the system's
    // words ("cannot create /.../E-...-Screenshot-A4.png: Permission denied");
    // empty after one that succeeded or failed without a cause of its own (a
    // capture no longer current).
    const QString& lastError() const { return m_lastError; }

private:
    struct CapturedFile;
    bool addCapturedImage(const CapturedFile& captured, const QString& basePath, const QString& imagePath,
                          const Enums::EvidenceType& evidenceType, const bool& finalize);
    // The summary's row names `custodyAddress` where one is given.
    bool recordSummary(const QString& summaryPath, const QString& label, const QStringList& texts,
                       const QString& custodyAddress = QString());

    EvidenceController* const m_controller;
    QSharedPointer<Report> m_report;
    SocialPostCapture::FrozenRules m_frozenSocialRules;
    QMap<QString, QSharedPointer<const EvidenceBaseline>> m_baselines;
    QString m_lastError;
    int m_sealsRunning = 0;
};
