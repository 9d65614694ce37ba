// Qt Quick Test cases of the live cookie and TLS certificate panels (the tst_*.qml
// files beside this one), loaded from the program's resources. The "feed" helper
// drives the real recorders: a cookie recorder over two scripted cookie sources
// and a TLS recorder fed with observations of certificates made by openssl;
// sqlite3 reads their files, the cookie review model and the acquisition
// timeline the file the recorder sealed; the browser's and the library's compiled catalogues give the texts of
// other languages.

#include "browser/review/AcquisitionTimelineModel.h"
#include "browser/review/CookieReviewModel.h"
#include "browser/review/TlsCertificateReviewModel.h"
#include "browser/timelines/CookieTimelineRecorder.h"
#include "browser/timelines/TimelineFilterModel.h"
#include "browser/timelines/TlsCertificateTimelineRecorder.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/library/Catalogues.h"
#include "core/records/InterfaceTranslators.h"
#include "shared/interfacetext/DisplayValues.h"
#include "tests/browser/qml/ControllerStandIn.h"
#include "tests/browser/timelines/TestCertificates.h"
#include "tests/browser/timelines/TimelineTestSupport.h"
#include "tests/support/ClipboardHelper.h"
#include "tests/support/DrawnText.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtQuickTest/quicktest.h>

#include <memory>

using namespace TimelineTest;

namespace {

// The engine's cause numbers the cases use.
constexpr int Inserted = 0;
constexpr int Explicit = 1;
constexpr int Overwrite = 3;

} // namespace

class TimelineFeed : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* cookies READ cookies NOTIFY cookiesChanged)
    Q_PROPERTY(QObject* certificates READ certificates NOTIFY certificatesChanged)
    Q_PROPERTY(QString clipboardText READ clipboardText)

public:
    QObject* cookies() const { return m_cookies.get(); }
    QObject* certificates() const { return m_certificates.get(); }
    QString clipboardText() const { return m_clipboard.clipboardText(); }

    // A fresh cookie recorder of that capacity with both profiles attached and
    // their start-up snapshots answered: `snapshot` lists "name=value@domain"
    // cookies of the main profile.
    Q_INVOKABLE bool newCookieRecorder(int capacity, const QStringList& snapshot = {})
    {
        m_timeline.reset();
        m_cookieReview.reset();
        m_cookies.reset();
        m_main = std::make_unique<ScriptedCookieSource>();
        m_split = std::make_unique<ScriptedCookieSource>();
        m_cookieDir = std::make_unique<QTemporaryDir>();
        m_cookiePath = m_cookieDir->filePath(QStringLiteral("A-1-Cookies.sqlite"));
        m_cookies = std::make_unique<CookieTimelineRecorder>(m_cookiePath, nullptr, capacity);
        emit cookiesChanged();
        if (!m_cookies->attachCookieSource(m_main.get(), QStringLiteral("main"), QStringLiteral("/profiles/main"),
                                           false) ||
            !m_cookies->attachCookieSource(m_split.get(), QStringLiteral("split"), QStringLiteral("/profiles/split"),
                                           false))
            return false;
        QList<WebEngineCookie> cookies;
        for (const QString& entry : snapshot)
            cookies.append(parse(entry));
        m_main->answer(cookies);
        m_split->answer({});
        return true;
    }

    // "add", "update" or "remove" of "name=value@domain" in a profile; an
    // update removes the cookie of `replaced` when one is given, as the engine
    // does, else the new one.
    Q_INVOKABLE void cookie(const QString& profile, const QString& change, const QString& entry,
                            const QString& replaced = {})
    {
        ScriptedCookieSource* source = profile == QLatin1String("split") ? m_split.get() : m_main.get();
        if (!source)
            return;
        const WebEngineCookie changed = parse(entry);
        if (change == QLatin1String("update")) {
            source->change(replaced.isEmpty() ? changed : parse(replaced), Overwrite);
            source->change(changed, Inserted);
        } else {
            source->change(changed, change == QLatin1String("remove") ? Explicit : Inserted);
        }
    }

    // Ends the cookie recording as the session's end does and opens the file it
    // sealed in the review's model; null when either failed.
    Q_INVOKABLE QObject* sealedCookies() { return sealed(m_cookies.get(), m_cookiePath, m_cookieReview); }

    // The review's acquisition timeline over the cookie file that
    // sealedCookies() sealed, beside an acquisition database of no rows; null
    // when it could not be opened.
    Q_INVOKABLE QObject* cookieTimeline()
    {
        const QString database = m_cookieDir ? m_cookieDir->filePath(QStringLiteral("A-1-DB.sqlite")) : QString();
        if (database.isEmpty() || !AcquisitionDatabase::create(database, QStringLiteral("A-1"), 0, false)->isReady())
            return nullptr;
        m_timeline = std::make_unique<AcquisitionTimelineModel>();
        QQmlEngine::setObjectOwnership(m_timeline.get(), QQmlEngine::CppOwnership);
        if (!m_timeline->open(database, m_cookiePath, QString())) {
            qWarning().noquote() << m_timeline->error();
            return nullptr;
        }
        return m_timeline.get();
    }

    // The same for the TLS certificate recording.
    Q_INVOKABLE QObject* sealedCertificates() { return sealed(m_certificates.get(), m_tlsPath, m_certificateReview); }

    // The cookie events in the file, counted by sqlite3 (-1 when it failed).
    Q_INVOKABLE int cookieFileEvents() const
    {
        bool ok = false;
        const QString count =
            SqliteProgram::run(m_cookiePath, QStringLiteral("SELECT COUNT(*) FROM cookie_events;"), &ok);
        return ok ? count.toInt() : -1;
    }

    Q_INVOKABLE bool newCertificateRecorder(int capacity)
    {
        if (!m_certificateFiles && !makeCertificates())
            return false;
        m_certificateReview.reset();
        m_certificates.reset();
        m_tlsDir = std::make_unique<QTemporaryDir>();
        m_tlsPath = m_tlsDir->filePath(QStringLiteral("A-1-Certificates.sqlite"));
        m_certificates = std::make_unique<TlsCertificateTimelineRecorder>(m_tlsPath, nullptr, capacity);
        emit certificatesChanged();
        return m_certificates->status() == QLatin1String("recording");
    }

    // An observation of the URL with the leaf and intermediate "a" or "b", of
    // a load that ended so, with the engine's certificate status and error flag.
    Q_INVOKABLE bool observe(const QString& profile, const QString& url,
                             const QString& intermediate = QStringLiteral("a"),
                             const QString& terminalStatus = QStringLiteral("SUCCEEDED"), uint certificateStatus = 0,
                             bool certificateHasError = false)
    {
        if (!m_certificates)
            return false;
        TlsCertificateObservation o;
        o.profileId = profile;
        o.url = QUrl(url);
        o.terminalStatus = terminalStatus;
        o.certificateStatus = certificateStatus;
        o.certificateHasError = certificateHasError;
        o.observedAt = QDateTime::currentDateTimeUtc();
        o.verifiedChain = {m_certificateFiles->certificate(QStringLiteral("leaf.pem")),
                           m_certificateFiles->certificate(QStringLiteral("intermediate-%1.pem").arg(intermediate))};
        o.receivedChain = o.verifiedChain;
        o.tlsProtocol = QStringLiteral("TLS 1.3");
        return m_certificates->recordObservation(o);
    }

    // What openssl prints of the leaf: "sha256", "subject", "issuer", and
    // "startdate" and "enddate" in ISO 8601 form.
    Q_INVOKABLE QString leaf(const QString& what) const
    {
        if (!m_certificateFiles)
            return {};
        if (what == QLatin1String("sha256"))
            return m_certificateFiles->openssl(QStringLiteral("leaf.pem"), what);
        QByteArray output;
        TestCertificates::run({"x509", "-in", m_certificateFiles->path(QStringLiteral("leaf.pem")), "-noout",
                               QLatin1Char('-') + what, "-nameopt", "RFC2253"},
                              &output);
        const QString text = QString::fromUtf8(output).trimmed();
        const QString value = text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
        if (what.endsWith(QLatin1String("date"))) {
            const QDateTime time =
                QDateTime::fromString(value.simplified(), QStringLiteral("MMM d HH:mm:ss yyyy 'GMT'"));
            return time.isValid() ? QDateTime(time.date(), time.time(), Qt::UTC).toString(Qt::ISODateWithMs) : value;
        }
        return value;
    }

    // The SHA-256 fingerprint that openssl computes of a Base64 DER text.
    Q_INVOKABLE QString derFingerprint(const QString& base64) const
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("leaf.der")));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(QByteArray::fromBase64(base64.toLatin1()));
        file.close();
        QByteArray output;
        TestCertificates::run({"x509", "-inform", "der", "-in", file.fileName(), "-noout", "-fingerprint", "-sha256"},
                              &output);
        const QString text = QString::fromLatin1(output).trimmed();
        return text.mid(text.indexOf(QLatin1Char('=')) + 1).remove(QLatin1Char(':')).toLower();
    }

    // The window as it is drawn, saved under "screenshots" beside the test program.
    Q_INVOKABLE bool saveWindow(QQuickWindow* window, const QString& name) const
    {
        if (!window)
            return false;
        const QImage image = window->grabWindow();
        return !image.isNull() && QDir().mkpath(screenshotFolder()) && image.save(screenshotPath(name));
    }

    // Whether the saved screenshot holds only white, greys and black.
    Q_INVOKABLE bool onlyGreys(const QString& name) const
    {
        const QImage image = QImage(screenshotPath(name)).convertToFormat(QImage::Format_RGB32);
        if (image.isNull())
            return false;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qRed(line[x]) != qGreen(line[x]) || qGreen(line[x]) != qBlue(line[x])) {
                    qWarning() << name << "has a colour at" << x << y << Qt::hex << line[x];
                    return false;
                }
            }
        }
        return true;
    }

    // The browser's catalogue of the language installed, as the program
    // installs it, with the language's direction; an empty language removes it.
    // False when it cannot be read.
    Q_INVOKABLE bool useCatalogue(const QString& language)
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        QCoreApplication::removeTranslator(&m_libraryCatalogue);
        QGuiApplication::setLayoutDirection(language.isEmpty() ? Qt::LeftToRight
                                                               : InterfaceTranslators::layoutDirection(language));
        if (language.isEmpty())
            return true;
        return m_catalogue.load(QLatin1String(Catalogues::Browser) + language, QStringLiteral(BROWSER_CATALOGUE_DIR)) &&
               QCoreApplication::installTranslator(&m_catalogue) &&
               m_libraryCatalogue.load(QLatin1String(Catalogues::Library) + language,
                                       QLatin1String(Catalogues::Folder)) &&
               QCoreApplication::installTranslator(&m_libraryCatalogue);
    }

    // The line's characters from left to right as the screen shows them.
    Q_INVOKABLE QString drawnLeftToRight(const QString& line) const { return DrawnText::leftToRight(line); }

    Q_INVOKABLE void dropRecorders()
    {
        m_timeline.reset();
        m_cookieReview.reset();
        m_cookies.reset();
        m_certificateReview.reset();
        m_certificates.reset();
        emit cookiesChanged();
        emit certificatesChanged();
    }

signals:
    void cookiesChanged();
    void certificatesChanged();

private:
    static QString screenshotFolder()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    }
    static QString screenshotPath(const QString& name) { return screenshotFolder() + QLatin1Char('/') + name; }

    static WebEngineCookie parse(const QString& entry)
    {
        const QStringList at = entry.split(QLatin1Char('@'));
        const QString pair = at.first();
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        return TimelineTest::cookie(pair.left(equals).toUtf8(), pair.mid(equals + 1).toUtf8(),
                                    at.size() > 1 ? at.last() : QStringLiteral("example.test"));
    }

    // Finalises the recorder and opens its file in a review model of its own.
    template <typename Recorder, typename Review>
    static QObject* sealed(Recorder* recorder, const QString& path, std::unique_ptr<Review>& review)
    {
        if (!recorder || !recorder->finalize() || !recorder->sqliteFinalizedSuccessfully())
            return nullptr;
        review = std::make_unique<Review>(path, nullptr);
        QQmlEngine::setObjectOwnership(review.get(), QQmlEngine::CppOwnership);
        if (!review->property("available").toBool()) {
            qWarning().noquote() << review->property("errorString").toString();
            return nullptr;
        }
        return review.get();
    }

    bool makeCertificates()
    {
        auto files = std::make_unique<TestCertificates>();
        if (!files->make())
            return false;
        m_certificateFiles = std::move(files);
        return true;
    }

    ClipboardHelper m_clipboard;
    QTranslator m_catalogue;
    QTranslator m_libraryCatalogue;
    std::unique_ptr<ScriptedCookieSource> m_main;
    std::unique_ptr<ScriptedCookieSource> m_split;
    std::unique_ptr<QTemporaryDir> m_cookieDir;
    QString m_cookiePath;
    std::unique_ptr<CookieTimelineRecorder> m_cookies;
    std::unique_ptr<CookieReviewModel> m_cookieReview;
    std::unique_ptr<AcquisitionTimelineModel> m_timeline;
    std::unique_ptr<TestCertificates> m_certificateFiles;
    std::unique_ptr<QTemporaryDir> m_tlsDir;
    QString m_tlsPath;
    std::unique_ptr<TlsCertificateTimelineRecorder> m_certificates;
    std::unique_ptr<TlsCertificateReviewModel> m_certificateReview;
};

class TimelinePanelsSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        TimelineFilterModel::registerQmlType();
        DisplayValues::registerQmlType();
        engine->rootContext()->setContextProperty(QStringLiteral("feed"), &m_feed);
        // The review's scroll bars read the controller's screenshot flag.
        engine->rootContext()->setContextProperty(QStringLiteral("kalvent"), &m_controller);
    }

    void cleanupTestCase() { m_feed.dropRecorders(); }

private:
    TimelineFeed m_feed;
    ControllerStandIn m_controller;
};

QUICK_TEST_MAIN_WITH_SETUP(timeline_panels, TimelinePanelsSetup)
#include "tst_timeline_panels.moc"
