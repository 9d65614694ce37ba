// The session start of the controller: the review of an acquisition, or an
// acquisition of one of the four kinds (web, mobile, mail, screen).

#include "browser/controller/Kalvent.h"

#include "browser/consent/CookieConsentController.h"
#include "browser/custody/ChainOfCustody.h"
#include "browser/custody/EventModel.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/information/AcquisitionInformationModel.h"
#include "browser/information/WebArchiveModel.h"
#include "browser/logging/BrowserLogCategories.h"
#include "browser/mail/MailController.h"
#include "browser/mobile/MobileController.h"
#include "browser/network/BrowserUserAgentPolicy.h"
#include "browser/network/WebUrlRequestInterceptor.h"
#include "browser/review/AcquisitionTimelineModel.h"
#include "browser/review/CookieReviewModel.h"
#include "browser/review/EvidenceReviewModel.h"
#include "browser/review/RRExchangeLoader.h"
#include "browser/review/RRTableModel.h"
#include "browser/review/SummaryTextPreviewModel.h"
#include "browser/review/TlsCertificateReviewModel.h"
#include "browser/reviewmedia/ReviewSoundServer.h"
#include "browser/social/SocialInfoModel.h"
#include "browser/startup/Configuration.h"
#include "browser/startup/WebAcquisitionWindow.h"
#include "browser/timelines/CookieTimelineRecorder.h"
#include "browser/timelines/TlsCertificateTimelineRecorder.h"
#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineProfileExtension.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/library/Version.h"
#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/Event.h"
#include "core/records/FileInfo.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/util/DisplayText.h"
#include "shared/reviewwindow/ReviewWindowProtocol.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QMediaDevices>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>

#include <stdexcept>

namespace {

// Turns the configured action into the word for the chain of custody. Any number other than 1 or 2
// reads as disabled.
QString sessionStartConsentText(int action)
{
    switch (action) {
    case 1:
        return QLatin1String(CustodyText::AcceptAll);
    case 2:
        return QLatin1String(CustodyText::RejectAll);
    default:
        return QLatin1String(StoredWord::Disabled);
    }
}

// What the review says first of an acquisition that its last integrity check
// found altered, with the files that the check named; empty for any other.
QString sessionStartSealNotice(const std::optional<QStringList>& alteredFiles)
{
    // Three cases are kept apart: no value means no notice, an empty list means altered but
    // without named files, and a filled list is shown.
    if (!alteredFiles)
        return QString();
    const QString differs = QCoreApplication::translate(
        "Kalvent", "This acquisition differs from what its sealing recorded: the last check of it found it altered.");
    if (alteredFiles->isEmpty())
        return differs + QLatin1Char(' ') +
               QCoreApplication::translate("Kalvent", "The details of that check name the files that differ.");
    // Thirteen files give ten paths and a last line that counts 3 more; exactly ten give no such
    // line.
    constexpr qsizetype shown = 10;
    QStringList lines{differs + QLatin1Char(' ') + QCoreApplication::translate("Kalvent", "The files that differ:")};
    // Each path one value in its own order, also inside a right-to-left sentence.
    for (const QString& file : alteredFiles->mid(0, shown))
        lines.append(DisplayText::leftToRight(file));
    if (alteredFiles->size() > shown)
        lines.append(
            QCoreApplication::translate("Kalvent", "More files that differ: %1").arg(alteredFiles->size() - shown));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Entry point of the session. The engine must exist already, since its root context is taken here
// and used by all later steps.
void Kalvent::newSession(const bool& logging)
{
    m_debug = logging;
    m_rootContext = m_engine->rootContext();
    m_rootContext->setContextProperty(QStringLiteral("QXV_VIEWER"), false);
    startBrowser();
}

// Publishes the objects that both branches share before either loads its QML, so that the names
// exist when the first bindings are evaluated. The session alone decides between review and
// acquisition.
void Kalvent::startBrowser()
{
    m_eventModel = new EventModel(this);
    m_rootContext->setContextProperty(QStringLiteral("kalvent"), QVariant::fromValue(this));
    m_rootContext->setContextProperty(QStringLiteral("config"), QVariant::fromValue(m_config.get()));
    m_rootContext->setContextProperty(QStringLiteral("session"), QVariant::fromValue(m_session.data()));
    if (m_session->isAcquisitionReview())
        startReview();
    else
        startAcquisition();
}

// Opens one stored acquisition: reads it from the database, builds the models over its files,
// publishes them and loads the view after that. The captured exchanges are requested early and
// arrive while the rest is being set up or shown.
void Kalvent::startReview()
{
    // The review's players play without sound where no output device is
    // available, as on a machine without a sound server: a fact of the
    // machine, told once at every start, with the server that was asked.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        qCInfo(browserStartupLog).noquote()
            << "Review: no sound output device is available: the sound server asked,"
            << ReviewSoundServer::described() + QLatin1Char(',')
            << "gave none (it did not answer, or has no output); recordings play without sound";
    }
    // What reviews and case managers that ended without tidying left in the
    // temporary folder goes, off this thread; a running one's stays.
    QThreadPool::globalInstance()->start([storage = m_storage] {
        // The task holds its own share of the storage, so the object outlives this controller if
        // the clean-up takes longer.
        for (const QString& path : storage->RemoveEndedRuns())
            qWarning().noquote() << "A temporary copy of an ended run could not be removed:" << path;
    });
    m_reviewCase = new Case(this);
    startReviewExchanges();
    // The acquisition keeps the folder layout alive as long as it needs it.
    const std::shared_ptr<Storage> kept = m_storage;
    // A bridge between two kinds of shared pointer. The deleter does nothing to the raw pointer
    // but carries a share of the original, so the storage is destroyed once, by the original
    // owner, and not before the last user on either side has let go.
    const QSharedPointer<Storage> storage(m_storage.get(), [kept](Storage*) {});
    AcquisitionMetaOperations::GetAcquisitions(m_database.data(), m_reviewCase, storage, false);
    const QList<QObject*> acquisitions = m_reviewCase->acquisitions();
    // The review shows exactly one acquisition; none or several end the program with code 1 before
    // any view is loaded. The exit is posted through a timer because QCoreApplication::exit has no
    // effect while the event loop is not running yet.
    if (acquisitions.size() != 1) {
        qCritical() << "no acquisition not found" << m_reviewCase;
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(1); });
        return;
    }
    m_reviewAcquisitionPath = m_storage->AcquisitionDirecotry();
    // The four text previews share one root folder and one network summary file. An entry that is
    // null or of another type is skipped by the cast.
    for (QObject* model :
         {m_summaryTextPreviewModel, m_downloadTextPreviewModel, m_mailTextPreviewModel, m_mailSourcePreviewModel})
        if (auto* preview = qobject_cast<SummaryTextPreviewModel*>(model))
            preview->setAcquisitionRoot(m_reviewAcquisitionPath,
                                        m_storage->ArtifactsNetworkTSharkPCAPNGFile() + FileInfo::SummarySuffix);
    // Null if the object is of another type. The evidence list and both moments below then stay
    // empty, and the review still opens.
    m_reviewAcquisition = qobject_cast<Acquisition*>(acquisitions.first());
    const QList<QObject*> evidences = m_reviewAcquisition ? m_reviewAcquisition->allEvidences() : QList<QObject*>();
    auto* evidenceReview = new EvidenceReviewModel(this);
    // Comments and error pages are read here in one go and passed as maps keyed by evidence id.
    evidenceReview->setAcquisition(m_reviewAcquisitionPath, evidences, reviewEvidenceComments(evidences),
                                   reviewEvidenceErrorPages(evidences));
    m_evidenceReviewModel = evidenceReview;
    auto* timeline = new AcquisitionTimelineModel(this);
    timeline->open(m_storage->AcquisitionDbFile(), m_storage->AcquisitionCookiesDbFile(),
                   m_storage->AcquisitionCertificatesDbFile());
    m_acquisitionTimelineModel = timeline;
    m_rootContext->setContextProperty(QStringLiteral("acquisitionTimelineModel"), timeline);
    // These two read the same database files that startWebAcquisition gives to the timeline
    // recorders.
    m_cookieReviewModel = new CookieReviewModel(m_storage->AcquisitionCookiesDbFile(), this);
    m_tlsCertificateReviewModel = new TlsCertificateReviewModel(m_storage->AcquisitionCertificatesDbFile(), this);
    // Each moment in its own direction inside the sentence.
    const QString start =
        m_reviewAcquisition ? DisplayText::leftToRight(m_reviewAcquisition->startedAtString()) : QString();
    const QString end =
        m_reviewAcquisition ? DisplayText::leftToRight(m_reviewAcquisition->endedAtString()) : QString();
    // Both moments go into one arg call, which replaces them in a single pass; a percent sign
    // inside the first cannot be taken for a placeholder.
    m_rootContext->setContextProperty(QStringLiteral("timestamp"), tr("Start: %1 End: %2").arg(start, end));
    m_rootContext->setContextProperty(QStringLiteral("logHtml"), m_storage->ActivityHtmlFile());
    m_fileModel.setRootPath(m_storage->AcquisitionDirecotry());
    m_rootContext->setContextProperty(QStringLiteral("allFiles"), &m_fileModel);
    if (m_config->isVideoEnabled())
        listRecordedVideos();
    // For the case folder /cases/12 and the id 7 the path is /cases/12/7, directly followed by the
    // report suffix and pdf; the format adds no separator between these last parts.
    setReport(
        QStringLiteral("%1/%2%3%4")
            .arg(m_storage->CaseDirecotry(), m_session->acquisitionId(), Storage::reportSuffix, QStringLiteral("pdf")));
    // The count can be 0, when the check found a change but named no file. The notice below
    // handles that case with its own sentence.
    if (const std::optional<QStringList> altered = m_config->reviewAlteredFiles())
        qInfo().noquote() << "Review of an acquisition that its last integrity check found altered;" << altered->size()
                          << "files named";
    // Set in every review, with an empty text when nothing was altered, so the view can rely on
    // the name.
    m_rootContext->setContextProperty(QStringLiteral("reviewSealNotice"),
                                      sessionStartSealNotice(m_config->reviewAlteredFiles()));
    // Loaded after the properties are set, so that the view's first bindings already find the
    // models.
    m_engine->load(QUrl(QStringLiteral("qrc:/EvidenceReview.qml")));
    ReviewWindowProtocol::connectClient(true, this, [this] { endSession(0); });
}

// The captured exchanges come from a worker with its own connection, newest
// first, in batches that the list shows as they arrive.
void Kalvent::startReviewExchanges()
{
    // Two layers: the table model works over m_requestResponses, and the view model around it is
    // what the list gets and what receives the batches. It is handed over before the database
    // check, so without a database the view has a model that is not marked as loading.
    m_rrTable = new RRTableModel(&m_requestResponses, m_database.data(), this);
    auto* model = new TableViewModel(m_rrTable, this);
    model->setBackgroundFilter(true);
    setRRModel(model);
    if (!m_database)
        return;
    m_rrLoader = new RRExchangeLoader(this);
    // Both signals are connected before the loader starts, so neither the first batch nor an early
    // end is lost.
    connect(m_rrLoader, &RRExchangeLoader::batchReady, model, &TableViewModel::addRows);
    // The loading state ends on success and on failure. After a failure the rows that already
    // arrived stay, which is why the message speaks of an incomplete reading.
    connect(m_rrLoader, &RRExchangeLoader::finished, this, [this, model](bool ok) {
        model->setLoading(false);
        if (!ok) {
            qCritical() << "Captured exchanges could not be read" << m_rrLoader->errorString();
            showMessage(tr("The captured exchanges could not be read completely: %1").arg(m_rrLoader->errorString()));
        }
    });
    // Set before the start, so that it cannot overwrite the false set by finished.
    model->setLoading(true);
    m_rrLoader->start(m_storage->AcquisitionDbFile());
}

// The comment of every evidence id of the review (the first record of an id is
// asked); an id whose comment cannot be read is left out.
QHash<QString, QString> Kalvent::reviewEvidenceComments(const QList<QObject*>& evidences) const
{
    QHash<QString, QString> comments;
    QSet<QString> seen;
    for (const QObject* evidence : evidences) {
        if (!evidence)
            continue;
        // The records come as plain QObjects, so the id is read as a property. Records without an
        // id are passed over, as no comment could be assigned to them.
        const QString uid = evidence->property("uid").toString();
        if (uid.isEmpty() || seen.contains(uid))
            continue;
        // Marked before the read, so that an id whose comment fails is neither asked nor reported
        // again for its later records.
        seen.insert(uid);
        QString comment;
        QString error;
        // A comment that was read but is empty is stored as well. A missing key therefore means
        // unreadable, not uncommented.
        if (m_database && m_database->TryGetEvidenceComment(uid, &comment, &error)) {
            comments.insert(uid, comment);
            continue;
        }
        // The database's own reason is kept when there is one; this text stands in when there is
        // no database or the read failed without a reason.
        if (!m_database || error.isEmpty())
            error = QStringLiteral("Acquisition database is not available");
        qWarning() << "Evidence review comment could not be read"
                   << "evidence" << uid << "database" << m_storage->AcquisitionDbFile() << "reason" << error;
    }
    return comments;
}

// Takes the first record of each id, as the comments do, but is silent: without a database the map
// is empty and nothing is logged. Ids without error pages get no key, so a lookup for them yields
// an empty list.
QHash<QString, QStringList> Kalvent::reviewEvidenceErrorPages(const QList<QObject*>& evidences) const
{
    QHash<QString, QStringList> errorPages;
    if (!m_database)
        return errorPages;
    QSet<QString> seen;
    for (const QObject* evidence : evidences) {
        const QString uid = evidence ? evidence->property("uid").toString() : QString();
        if (uid.isEmpty() || seen.contains(uid))
            continue;
        seen.insert(uid);
        if (const QStringList rows = m_database->GetEvidenceErrorPages(uid); !rows.isEmpty())
            errorPages.insert(uid, rows);
    }
    return errorPages;
}

// Sets up what all four kinds share, records the opening entries and then loads the view of the
// one kind that is configured. The header rows are not written here but by writeSessionHeader,
// which startRecording calls.
void Kalvent::startAcquisition()
{
    // Activated before anything else is created, so that the setup is covered too.
    m_systemGuard.activate(
        tr("An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out."));
    m_evidence = QSharedPointer<AcquisitionEvidence>::create(this);
    // Web is not asked for directly but is what remains when no other kind is set, matching the
    // last branch below.
    const bool web = !m_config->isMobile() && !m_config->isScreenCapture() && !m_config->isMail();
    SocialPostCapture::ResponseReader reader = [](const QUrl&) { return QJsonArray(); };
    if (m_interceptor)
        reader = m_interceptor->socialMetadataResponseReader();
    if (auto* social = qobject_cast<SocialInfoModel*>(m_socialInfoModel))
        social->initialize(m_evidence->frozenSocialRules(), reader, web);
    m_acquisitionInformationModel =
        new AcquisitionInformationModel(m_session->acquisitionId(), m_storage->AcquisitionDirecotry(),
                                        m_storage->EvidenceRootDirectory(), m_storage->AcquisitionDbFile(), this);
    // The name exists from here on but holds null while the opening entries are recorded and the
    // view loads. The real model follows at the end of this method, and setting it makes bindings
    // to the name evaluate again.
    m_rootContext->setContextProperty(QStringLiteral("eventModel"), QVariant::fromValue<QObject*>(nullptr));
    recordEvent(new Event(Enums::EventType::System,
                          QString::fromLatin1(CustodyText::Welcome)
                              .arg(m_session->userName() + QLatin1Char(' ') + m_session->userSurname()),
                          Enums::EvidenceType::Unknown),
                false);
    recordEvent(new Event(Enums::EventType::System,
                          QString::fromLatin1(CustodyText::Version).arg(QLatin1String(QuorvexVersion::Number)),
                          Enums::EvidenceType::Unknown),
                false);
    // A missing route is passed as not enabled.
    exitNodeAcquired(m_route && m_route->enabled());
    if (m_config->isMobile()) {
        // The controller is given a video path only when video is on, otherwise an empty text.
        m_mobileController =
            new MobileController(m_engine.get(), m_config->mobileDevice(),
                                 m_config->isVideoEnabled() ? m_storage->VideoDevicePath() : QString(), this);
        // Connected before the view is loaded, so that a session refused during loading also gets
        // its entry.
        connect(m_mobileController, &MobileController::deviceSessionRefused, this,
                [this](const QString& serial, const QString& reason) {
                    recordEvent(new Event(Enums::EventType::System,
                                          QString::fromLatin1(CustodyText::MirroringEnded).arg(serial, reason),
                                          Enums::EvidenceType::Unknown),
                                false);
                });
        m_engine->load(QUrl(QStringLiteral("qrc:/ContainerMobile.qml")));
    } else if (m_config->isScreenCapture()) {
        m_engine->load(QUrl(QStringLiteral("qrc:/ContainerScreen.qml")));
    } else if (m_config->isMail()) {
        // Created before its view and without logging in: writeSessionHeader calls login later,
        // once it has been given the window.
        m_mailController = new MailController(m_engine.get(), m_config.get(), m_session.data(), this, m_storage.get(),
                                              m_evidence.data(), this);
        connect(m_mailController, &MailController::workEnded, this, &Kalvent::mailWorkEnded);
        m_engine->load(QUrl(QStringLiteral("qrc:/ContainerMail.qml")));
    } else {
        startWebAcquisition();
    }
    // Not reached if the web start throws; eventModel then stays null.
    m_rootContext->setContextProperty(QStringLiteral("eventModel"), m_eventModel);
}

// Creates the web helpers and publishes them, then gets the window, and loads the content into it
// last. If the window or its content cannot be set up it throws, and since none of the callers
// shown here catches that, the exception leaves newSession.
void Kalvent::startWebAcquisition()
{
    auto* archives = new WebArchiveModel(this);
    connect(archives, &WebArchiveModel::searchAnswered, this, &Kalvent::webArchiveAnswered);
    m_webArchiveModel = archives;
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The rules are given two folders of the same name, one in the application's data folder and
    // one beside the program, and the runtime library is looked up from the program folder.
    m_cookieConsent = new CookieConsentController(
        m_config->cookieConsentAction(), this,
        ConsentRulePackage::Directories{QDir(FileSystemUtil::AppDataDir).filePath(QStringLiteral("cookie-consent")),
                                        QDir(programFolder).filePath(QStringLiteral("cookie-consent")),
                                        ConsentRulePackage::runtimeLibrary(programFolder)},
        CookieConsentController::Disabled);
    connect(
        m_cookieConsent, &CookieConsentController::clicked, this,
        [this](const QUrl& url, const QString& rule, const QString& action, const QString& selector,
               const QString& userAgent) { cookieConsentClicked(url.toString(), rule, action, selector, userAgent); });
    // Written for the disabled setting as well, so every web acquisition that gets this far states
    // how consent was handled.
    recordEvent(new Event(Enums::EventType::System,
                          QString::fromLatin1(CustodyText::CookieConsent)
                              .arg(sessionStartConsentText(m_config->cookieConsentAction())),
                          Enums::EvidenceType::Unknown),
                false);
    // Each timeline recorder exists only when its collection is switched on. The context
    // properties below are set either way, so the names are known to the view in both cases.
    if (m_config->deepCookiesCollectionEnabled())
        m_cookieTimeline = new CookieTimelineRecorder(m_storage->AcquisitionCookiesDbFile(), this, 2000);
    if (m_config->certificatesCollectionEnabled())
        m_tlsCertificateTimeline =
            new TlsCertificateTimelineRecorder(m_storage->AcquisitionCertificatesDbFile(), this, 2000);
    m_rootContext->setContextProperty(QStringLiteral("cookieTimeline"), m_cookieTimeline);
    m_rootContext->setContextProperty(QStringLiteral("tlsCertificateTimeline"), m_tlsCertificateTimeline);
    m_rootContext->setContextProperty(QStringLiteral("webArchiveModel"), m_webArchiveModel);

    // The window has to exist before the content, because the content receives it as a property
    // when it is created.
    auto* window = qobject_cast<QQuickWindow*>(
        WebAcquisitionWindow::getOrCreate(m_engine.get(), m_config->screenIndex(), QString()));
    if (!window)
        throw std::runtime_error("Cannot initialize the web acquisition window");
    // Initial properties apply to root objects created by a later load, so this has to come before
    // it.
    m_engine->setInitialProperties({{QStringLiteral("hostWindow"), QVariant::fromValue(window)}});
    // load returns nothing, so success is checked by its effects: an empty list of root objects
    // means that the QML could not be created, and a window without sessionContent means that it
    // was created but did not attach itself.
    m_engine->load(QUrl(QStringLiteral("qrc:/Container.qml")));
    // The view attaches itself to the window when it is complete.
    if (m_engine->rootObjects().isEmpty() || !window->property("sessionContent").value<QObject*>())
        throw std::runtime_error("Cannot attach web acquisition content to the browser window");
}
