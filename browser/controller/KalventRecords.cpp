// The controller's chain-of-custody records of user actions, navigations and
// page loads, the evidence comment and the review file helpers.

#include "browser/controller/Kalvent.h"

#include "browser/controller/ReviewFileUtils.h"
#include "browser/custody/TabOpenings.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/records/Event.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "forensics/capture/EngineTaskProbe.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

// Turns what users and pages do into rows of the session's record and keeps the evidence comment
// and path helpers of the review. Rows go through recordEvent; those tied to a view pass through
// afterTabOpening first, so the row of a tab's opening can precede them while they keep the time
// at which they happened. Navigations and loads are dropped when their address is empty or the
// capture layer's marker. The review helpers work on paths under the acquisition folder and answer
// with a file address or a yes or no.
QQuickWebEngineView* recordsWebViewOf(const QVariant& value)
{
    return qobject_cast<QQuickWebEngineView*>(value.value<QObject*>());
}

QString yesNo(bool value)
{
    return QLatin1String(value ? StoredWord::Yes : StoredWord::No);
}

// The acquisition folder as the review tree compares it: forward slashes, no
// trailing slash, lower case, no doubled slash.
QString reviewTreeRoot(const QString& folder)
{
    // On Windows, for example, "C:\Case\\A\" becomes "c:/case/a".
    QString root = QDir::fromNativeSeparators(folder).toLower();
    // One pass is not enough for longer runs: "////" becomes "//" and then "/". The size check
    // below keeps a bare "/" from being chopped to nothing.
    while (root.contains(QLatin1String("//")))
        root.replace(QLatin1String("//"), QLatin1String("/"));
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root;
}

} // namespace

// Stands in for a page address when a session works on a device or a mail account. The mobile case
// is asked first, and an ordinary web session gets an empty text.
QString Kalvent::userActionUrlWithoutView() const
{
    if (m_config->isMobile())
        return m_config->mobileDevice();
    // The mail account's address: its user at the server.
    if (m_config->isMail())
        return m_config->mailAccountAddress();
    return QString();
}

// Writes one row for both sides of the window. A side without a web view leaves its fields empty,
// except that the first address then keeps the device or mail account. Line feeds become spaces,
// so a multi-line control name stays on one line.
void Kalvent::userAction(const QString& controlName, const QVariant& web, const QVariant& web2)
{
    QString description = controlName;
    description.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString url = userActionUrlWithoutView();
    QString title;
    QString agent;
    if (QQuickWebEngineView* main = recordsWebViewOf(web)) {
        url = main->url().toString();
        title = main->title();
        agent = m_config->lastDefaultAgent();
    }
    QString url2;
    QString title2;
    QString agent2;
    if (QQuickWebEngineView* split = recordsWebViewOf(web2)) {
        url2 = split->url().toString();
        title2 = split->title();
        agent2 = userAgentForWebView(split, m_config->lastSplitAgent());
    }
    recordEvent(new Event(Enums::EventType::User, description, url, url2, agent, agent2, title, title2,
                          Enums::EvidenceType::Unknown),
                false);
}

// A non-empty failure note decides the case: the result count is then ignored and no answer row is
// written. An answer with zero results is still a success and is recorded as such.
void Kalvent::webArchiveAnswered(const QString& provider, const QString& originalUrl, int resultCount,
                                 const QString& failureNote)
{
    // The outcome follows the search's own row; a failure, which the panel
    // tells, reaches the errors file and so the report's warnings.
    if (!failureNote.isEmpty()) {
        const QString note =
            QString::fromLatin1(CustodyText::ArchiveSearchFailed).arg(provider, originalUrl, failureNote);
        if (m_captureProblems)
            m_captureProblems->failureShownInPlace(note, originalUrl);
        return;
    }
    recordEvent(
        new Event(Enums::EventType::System,
                  QString::fromLatin1(CustodyText::ArchiveSearchAnswered).arg(provider, originalUrl).arg(resultCount),
                  originalUrl, QString(), QString(), QString(), QString(), QString(), Enums::EvidenceType::Unknown),
        false);
}

void Kalvent::recordAutoscrollOptions(const QVariant& webLeft, const QVariant& webRight, bool elementScroll,
                                      bool scrollOnly, bool pageshot, bool source, bool expand, bool download,
                                      int scrollDir)
{
    QString direction;
    // 0 stands for smart, 1 for down and -1 for up; another value is written into the row as a
    // number, so the record shows what was really passed.
    switch (scrollDir) {
    case 0:
        direction = QLatin1String(CustodyText::ScrollSmart);
        break;
    case 1:
        direction = QLatin1String(CustodyText::ScrollDown);
        break;
    case -1:
        direction = QLatin1String(CustodyText::ScrollUp);
        break;
    default:
        direction = QString::fromLatin1(CustodyText::ScrollUnknown).arg(scrollDir);
        break;
    }
    const QString text =
        QString::fromLatin1(CustodyText::AutoscrollOptions)
            .arg(QLatin1String(elementScroll ? CustodyText::ScrollElement : CustodyText::ScrollPage), yesNo(scrollOnly),
                 yesNo(pageshot), yesNo(source), yesNo(expand), yesNo(download), direction, yesNo(m_autoclose));
    userAction(text, webLeft, webRight);
}

bool Kalvent::isRecordedAddress(const QString& url)
{
    // An empty address is the engine's own before a window's first page; the
    // marker is the capture layer's.
    return !url.isEmpty() && WebEngineLayer::withoutMarker(url) == url;
}

// Delays a row until the opening of its tab is on record. The maker runs at that later time and so
// has to own copies of what it uses, not references to the caller's values. Without tab records or
// a view object the row is written at once.
void Kalvent::afterTabOpening(const QVariant& view, std::function<Event*()> made, bool history)
{
    const QDateTime at = QDateTime::currentDateTimeUtc();
    const auto row = [this, made = std::move(made), history, at] {
        Event* event = made();
        // The row keeps the moment of the event: something that happened at 10:00:00 but was
        // written at 10:00:02 still shows 10:00:00.
        event->setTime(at);
        recordEvent(event, history);
    };
    QObject* object = view.value<QObject*>();
    if (m_tabOpenings && object)
        m_tabOpenings->whenOpened(object, row);
    else
        row();
}

void Kalvent::navigationChanged(const QString& url, bool isSplit, const QString& pt, bool user, const QVariant& view)
{
    if (!isRecordedAddress(url))
        return;
    // Read now and not inside the maker, because the side's agent may change before the waiting
    // row is written.
    const QString agent = sideUserAgent(isSplit);
    afterTabOpening(
        view,
        [url, pt, user, agent] {
            return new Event(user ? Enums::EventType::User : Enums::EventType::Browser,
                             QLatin1String(user ? CustodyText::UserNavigated : CustodyText::BrowserNavigation), url,
                             QString(), agent, QString(), pt, QString(), Enums::EvidenceType::Unknown);
        },
        true);
}

// Follows the same path as navigationChanged, so both rows of a page wait for the same tab opening
// and carry their own times.
void Kalvent::loadSucceeded(const QString& url, bool isSplit, const QString& pt, const QVariant& view)
{
    if (!isRecordedAddress(url))
        return;
    const QString agent = sideUserAgent(isSplit);
    afterTabOpening(
        view,
        [url, pt, agent] {
            return new Event(Enums::EventType::Browser, QLatin1String(CustodyText::PageLoadSucceeded), url, QString(),
                             agent, QString(), pt, QString(), Enums::EvidenceType::Unknown);
        },
        true);
}

// Takes the source only after the load signal has returned and the probe reports that it runs
// outside an engine task. By then the view may be destroyed or another capture may have started,
// so both are checked at the last moment.
void Kalvent::takeLoadedPageSource(const QVariant& view)
{
    QPointer<QObject> target(view.value<QObject*>());
    QTimer::singleShot(0, this, [this, target] {
        EngineTaskProbe::whenOutside(this, [this, target] {
            if (target && !isBusy())
                m_forensics->takeSource(QVariant::fromValue(target.data()), QVariant::fromValue(0), false, false);
        });
    });
}

void Kalvent::exitNodeAcquired(bool success)
{
    qDebug() << "exitNodeAcquired";
    // Without a route there is neither country nor address to write, so a success alone is not
    // enough for a row.
    if (!success || !m_route)
        return;
    recordEvent(new Event(Enums::EventType::System,
                          QString::fromLatin1(CustodyText::ExitCountry).arg(m_route->country(), m_route->publicIP()),
                          Enums::EvidenceType::Unknown),
                false);
}

void Kalvent::cookieConsentClicked(const QString& url, const QString& rule, const QString& action,
                                   const QString& selector, const QString& userAgent)
{
    const QString description = QString::fromLatin1(CustodyText::CookieConsentClick).arg(action, rule, selector);
    recordEvent(new Event(Enums::EventType::Browser, description, url, QString(), userAgent, QString(), QString(),
                          QString(), Enums::EvidenceType::Unknown),
                true);
}

// --- Evidence comment ---

void Kalvent::setEvidenceComment(const QString& value)
{
    QString comment = value;
    // Each character is replaced on its own, so a Windows line end becomes two spaces. Cutting to
    // 200 comes after that, and the comparison uses the final text: writing back the stored value
    // sends no further signal.
    comment.replace(QLatin1Char('\r'), QLatin1Char(' '));
    comment.replace(QLatin1Char('\n'), QLatin1Char(' '));
    comment.truncate(200);
    if (comment == m_evidenceComment)
        return;
    m_evidenceComment = comment;
    emit evidenceCommentChanged();
}

// Stores the comment with the current evidence and then clears it in every case, so it does not
// carry over to the next evidence. A comment of blanks alone counts as none.
void Kalvent::addEvidenceMetaIfNeeded()
{
    const QString comment = m_evidenceComment.trimmed();
    const QString evidenceId = m_session->evidenceId();
    if (!comment.isEmpty() && !evidenceId.isEmpty()) {
        const QSharedPointer<AcquisitionDatabase> database = acquisitionDatabase();
        if (!database || !AcquisitionMetaOperations::AddEvidenceMeta(database.data(), evidenceId, comment))
            qCritical().noquote() << "The evidence comment could not be stored for" << evidenceId;
    }
    setEvidenceComment(QString());
}

// --- Review file helpers ---

bool Kalvent::isTreeNodeVisible(const QString& path) const
{
    return path.startsWith(reviewTreeRoot(m_storage->AcquisitionDirecotry()), Qt::CaseInsensitive);
}

// The reverse test of isTreeNodeVisible: it is true for folders on the way down to the acquisition
// folder. With the root "/data/case", the path "/Data" is expanded and "/other" is not.
bool Kalvent::needExpandTree(const QString& path) const
{
    return reviewTreeRoot(m_storage->AcquisitionDirecotry()).startsWith(path.toLower(), Qt::CaseInsensitive);
}

// The encoded file address of a stored mail path under the acquisition folder
// (its ".html" rendering when asked, which a mail without an HTML body has not),
// or "" for an empty path, one that steps out of the folder or a rendering that
// is not there.
QString Kalvent::mailForWebEngine(const QString& path, bool html) const
{
    QString file = path;
    // Backslashes are turned first, since both the removal of leading slashes and the search for
    // ".." rely on "/" as the separator. "\mail\1.eml" becomes "mail/1.eml".
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (file.startsWith(QLatin1Char('/')))
        file.remove(0, 1);
    // Whole path parts are compared, so "a/../b" is turned away while a name such as "a..b"
    // passes.
    if (file.isEmpty() || file.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return QString();
    if (html)
        file.replace(QLatin1String(".eml"), QLatin1String(".html"));
    const QString local = m_storage->AcquisitionDirecotry() + QLatin1Char('/') + file;
    // No rendering, or an empty one (a plain mail of an earlier session): none.
    if (html && (!QFileInfo(local).isFile() || QFileInfo(local).size() == 0))
        return QString();
    // Full encoding keeps characters with a meaning in addresses part of the name: a "#" in a file
    // name becomes "%23" and does not start a fragment.
    return QUrl::fromLocalFile(local).toString(QUrl::FullyEncoded);
}

// An empty local path is passed on as an empty text, because building an address from it would
// hide from the caller that there is no file.
QString Kalvent::reviewFileUrl(const QString& file) const
{
    const QString local = ReviewFileUtils::localFilePath(file);
    return local.isEmpty() ? QString() : QUrl::fromLocalFile(local).toString(QUrl::FullyEncoded);
}

void Kalvent::openFile(const QString& path)
{
    // Other files are silently left alone, as openUrl hands the path to whatever program the
    // desktop has set for it. The ending is compared with case, so it must be written ".pdf".
    if (!path.endsWith(QLatin1String(".pdf")))
        return;
    const QUrl url = QUrl::fromUserInput(path);
    QDesktopServices::openUrl(url);
}

bool Kalvent::fileExist(const QString& file) const
{
    // Answers true for a folder as well, since exists() does not ask what kind of entry it found.
    return !file.isEmpty() && QFileInfo::exists(file);
}
