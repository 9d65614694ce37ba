// Cookie changes by header and by script, with their causes and SameSite
// attributes, and the complete cookie list of a profile.

#include "browser/webengine/WebEngineCookieStore.h"
#include "browser/webengine/WebEngineLayer.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QGuiApplication>
#include <QSet>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

using namespace WebEngineTest;

namespace {

// One cookieChanged signal flattened to plain values, so a test can inspect it long after the
// signal. The connect lambda fills it by position, so the field order here must match that
// initializer: two swapped ints or two swapped bools would still compile and mislabel the data.
struct Change
{
    QByteArray name;
    QByteArray value;
    int cause = -1;
    int sourceType = 0;
    bool httpOnly = false;
    bool secure = false;
    int sameSite = WebEngineCookie::SameSiteUnknown;
    QDateTime creation;
};

// Turns the attribute into a word so that a failed comparison is readable. SameSiteUnknown and any
// value not listed both end up as "unknown".
QString sameSiteName(int sameSite)
{
    switch (sameSite) {
    case WebEngineCookie::SameSiteUnspecified:
        return QStringLiteral("unspecified");
    case WebEngineCookie::SameSiteNone:
        return QStringLiteral("none");
    case WebEngineCookie::SameSiteLax:
        return QStringLiteral("lax");
    case WebEngineCookie::SameSiteStrict:
        return QStringLiteral("strict");
    default:
        return QStringLiteral("unknown");
    }
}

} // namespace

// The tests share one profile, one page and one growing log of changes, and pick their part of the
// log by cookie name. Qt Test runs the slots in declaration order, and that order matters:
// allCookiesArePageCookiesPlusHttpOnly expects an exact cookie list, which the ss_ cookies of the
// later SameSite test would break.
class TestWebEngineCookies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void changesCarryTheirCause_data();
    void changesCarryTheirCause();
    void allCookiesArePageCookiesPlusHttpOnly();
    void changesCarryTheServersSameSite_data();
    void changesCarryTheServersSameSite();

private:
    QList<Change> changesOf(const QByteArray& name) const;

    FixtureSite m_site;
    QWebEngineProfile* m_profile = nullptr;
    QWebEnginePage* m_page = nullptr;
    WebEngineCookieStore* m_store = nullptr;
    // Changes in order of arrival for the whole run; nothing clears it between tests or rows.
    QList<Change> m_changes;
};

void TestWebEngineCookies::initTestCase()
{
    QString error;
    QVERIFY2(m_site.start(&error), qPrintable(error));
    m_profile = new QWebEngineProfile(QStringLiteral("cookies-main"), this);
    // Keeps cookies in memory only. A cookie left from an earlier run would be reported as
    // overwritten before its insertion and upset the expected sequences.
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    cacheInMemory(m_profile);
    m_store = new WebEngineCookieStore(m_profile->cookieStore(), m_profile->storageName(), this);
    // Connected before the first load, because the expected sequences begin with the insertions
    // which that load causes.
    connect(m_store, &WebEngineCookieStore::cookieChanged, this, [this](const WebEngineCookie& cookie, int cause) {
        m_changes.append({cookie.name(), cookie.value(), cause, cookie.sourceType(), cookie.isHttpOnly(),
                          cookie.isSecure(), cookie.sameSite(), cookie.creationDate()});
    });
    m_page = new QWebEnginePage(m_profile, this);
    acceptFixtureCertificates(m_page);
    QVERIFY(attachAndWait(m_page, m_profile->storageName()));
    QVERIFY(loadAndWait(m_page, m_site.url(QStringLiteral("/page.html"))));
    QTRY_VERIFY_WITH_TIMEOUT(fixturePageDone(m_page), 60000);
    // The page can be done before its last cookie signals arrive, so wait for the log too. A
    // cookie set and then removed gives 2 changes; js_cookie, set twice, gives 3: insertion,
    // removal of the old value, insertion of the new one.
    QTRY_VERIFY_WITH_TIMEOUT(changesOf("js_gone").size() == 2 && changesOf("hdr_remove").size() == 2 &&
                                 changesOf("js_cookie").size() == 3,
                             10000);
}

void TestWebEngineCookies::cleanupTestCase()
{
    // A page must go before its profile. Both are children of this object and the profile was
    // created first, so leaving it to QObject would destroy them in the wrong order. If setup
    // failed early the pointer is null and delete does nothing.
    delete m_page;
    m_site.stop();
}

// Returns a copy in arrival order, empty for a name not seen yet, so callers can poll its size or
// iterate while new changes are logged.
QList<Change> TestWebEngineCookies::changesOf(const QByteArray& name) const
{
    QList<Change> result;
    for (const Change& change : m_changes) {
        if (change.name == name)
            result.append(change);
    }
    return result;
}

// Replacing a value is expected as two changes: the old value leaves with Overwrite, then the new
// one is Inserted. A plain removal is a single Explicit change that still carries the last value.
// Removals have SourceTypeUnknown whoever caused them.
void TestWebEngineCookies::changesCarryTheirCause_data()
{
    QTest::addColumn<QByteArray>("name");
    // value:cause:source for each change, in order ("-" for a removal's source).
    QTest::addColumn<QStringList>("expected");
    using C = WebEngineCookieStore;
    using W = WebEngineCookie;
    // Must build the same format as the test function. The arg calls are chained, so a value
    // containing a marker such as %2 would be altered by the next call.
    auto row = [](const char* value, int cause, int source) {
        return QStringLiteral("%1:%2:%3").arg(QLatin1String(value)).arg(cause).arg(source);
    };
    QTest::newRow("header, kept") << QByteArray("hdr_keep") << QStringList{row("1", C::Inserted, W::SourceTypeHttp)};
    QTest::newRow("header, changed by header")
        << QByteArray("hdr_change")
        << QStringList{row("old", C::Inserted, W::SourceTypeHttp), row("old", C::Overwrite, W::SourceTypeUnknown),
                       row("new", C::Inserted, W::SourceTypeHttp)};
    QTest::newRow("header, removed by header")
        << QByteArray("hdr_remove")
        << QStringList{row("x", C::Inserted, W::SourceTypeHttp), row("x", C::Explicit, W::SourceTypeUnknown)};
    QTest::newRow("script, changed by script")
        << QByteArray("js_cookie")
        << QStringList{row("first", C::Inserted, W::SourceTypeScript), row("first", C::Overwrite, W::SourceTypeUnknown),
                       row("second", C::Inserted, W::SourceTypeScript)};
    QTest::newRow("script, removed by script")
        << QByteArray("js_gone")
        << QStringList{row("soon", C::Inserted, W::SourceTypeScript), row("soon", C::Explicit, W::SourceTypeUnknown)};
}

void TestWebEngineCookies::changesCarryTheirCause()
{
    QFETCH(QByteArray, name);
    QFETCH(QStringList, expected);
    QStringList seen;
    for (const Change& change : changesOf(name)) {
        seen.append(
            QStringLiteral("%1:%2:%3").arg(QString::fromUtf8(change.value)).arg(change.cause).arg(change.sourceType));
        QVERIFY(change.creation.isValid());
    }
    // Comparing whole lists makes a missing, extra or reordered change fail, while changes to
    // other cookies in between have no effect.
    QCOMPARE(seen, expected);
}

void TestWebEngineCookies::allCookiesArePageCookiesPlusHttpOnly()
{
    QList<WebEngineCookie> cookies;
    bool success = false;
    bool done = false;
    // Guards the three results in case the callback runs on another thread. done is set last under
    // the same lock, so once it reads true the list and the success flag are complete.
    QMutex mutex;
    m_store->getAllCookies([&](const QList<WebEngineCookie>& all, bool ok) {
        QMutexLocker locker(&mutex);
        cookies = all;
        success = ok;
        done = true;
    });
    // The macro evaluates this lambda anew on each poll, so the lock is held only briefly and the
    // callback can get in between polls.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QMutexLocker locker(&mutex);
            return done;
        }(),
        10000);
    QVERIFY(success);

    // Sets of name=value pairs, because the order of the two sources need not agree.
    QSet<QString> all, httpOnly;
    for (const WebEngineCookie& cookie : std::as_const(cookies)) {
        const QString pair = QString::fromUtf8(cookie.name() + '=' + cookie.value());
        all.insert(pair);
        if (cookie.isHttpOnly())
            httpOnly.insert(pair);
        if (cookie.name() == "hdr_keep") {
            QVERIFY(cookie.isSecure());
            QCOMPARE(cookie.sourceScheme(), int(WebEngineCookie::SourceSchemeSecure));
            QCOMPARE(cookie.sourcePort(), m_site.url("/").port());
            // Times the engine does not report are when the layer first saw the cookie.
            QCOMPARE(cookie.creationDate(), changesOf("hdr_keep").first().creation);
        }
    }
    QSet<QString> pageSees;
    // Script cannot see HttpOnly cookies, so this gives the other part of the list. Skipping empty
    // parts keeps an empty string from adding an empty pair.
    const QString documentCookie = evaluate(m_page, QStringLiteral("document.cookie")).toString();
    for (const QString& pair : documentCookie.split(QStringLiteral("; "), Qt::SkipEmptyParts))
        pageSees.insert(pair);
    // Here the page sees hdr_change=new and js_cookie=second, and hdr_keep=1 comes from the
    // HttpOnly set, three in all. The next two checks pin the exact contents, so hdr_remove and
    // js_gone must be absent.
    QCOMPARE(all, pageSees + httpOnly);
    QCOMPARE(httpOnly, QSet<QString>{QStringLiteral("hdr_keep=1")});
    QCOMPARE(all, (QSet<QString>{"hdr_keep=1", "hdr_change=new", "js_cookie=second"}));
}

// Qt's cookies carry no SameSite attribute; the layer's changes carry the one
// the server or the script set, and a removal the one its cookie was added
// with.
void TestWebEngineCookies::changesCarryTheServersSameSite_data()
{
    QTest::addColumn<QByteArray>("name");
    // value:cause:attribute for each change, in order.
    QTest::addColumn<QStringList>("expected");
    using C = WebEngineCookieStore;
    QTest::newRow("Lax") << QByteArray("ss_lax") << QStringList{QStringLiteral("1:%1:lax").arg(C::Inserted)};
    QTest::newRow("Strict") << QByteArray("ss_strict") << QStringList{QStringLiteral("1:%1:strict").arg(C::Inserted)};
    QTest::newRow("None") << QByteArray("ss_none") << QStringList{QStringLiteral("1:%1:none").arg(C::Inserted)};
    // A cookie set without the attribute must stay distinct from Lax, even though browsers may
    // treat it as Lax by default.
    QTest::newRow("without the attribute")
        << QByteArray("ss_unset") << QStringList{QStringLiteral("1:%1:unspecified").arg(C::Inserted)};
    QTest::newRow("Strict by script") << QByteArray("ss_script")
                                      << QStringList{QStringLiteral("1:%1:strict").arg(C::Inserted)};
    // The middle entry is the removal of value 1, so it still says lax although a Strict cookie is
    // replacing it.
    QTest::newRow("Lax set again Strict")
        << QByteArray("ss_change")
        << QStringList{QStringLiteral("1:%1:lax").arg(C::Inserted), QStringLiteral("1:%1:lax").arg(C::Overwrite),
                       QStringLiteral("2:%1:strict").arg(C::Inserted)};
}

void TestWebEngineCookies::changesCarryTheServersSameSite()
{
    // This function runs once per data row, but only the first row loads the page. Loading it
    // again would overwrite the ss_ cookies and add changes that the expected lists do not have.
    if (changesOf("ss_change").size() < 3) {
        QVERIFY(loadAndWait(m_page, m_site.url(QStringLiteral("/samesite.html"))));
        QTRY_VERIFY_WITH_TIMEOUT(m_page->title() == QLatin1String("samesite done"), 30000);
        // The title only shows that the page has finished; the signals may still be on their way.
        QTRY_VERIFY_WITH_TIMEOUT(changesOf("ss_change").size() == 3 && changesOf("ss_script").size() == 1 &&
                                     changesOf("ss_unset").size() == 1,
                                 10000);
    }
    QFETCH(QByteArray, name);
    QFETCH(QStringList, expected);
    QStringList seen;
    for (const Change& change : changesOf(name))
        seen.append(QStringLiteral("%1:%2:%3")
                        .arg(QString::fromUtf8(change.value))
                        .arg(change.cause)
                        .arg(sameSiteName(change.sameSite)));
    QCOMPARE(seen, expected);
}

int main(int argc, char* argv[])
{
    prepareEngine();
    QGuiApplication app(argc, argv);
    TestWebEngineCookies test;
    // The result is held back so that the shutdown below runs while the test object and the
    // application still exist. Both are destroyed on return, the test first.
    const int result = QTest::qExec(&test, argc, argv);
    // The layer stops before the interceptors of the test go away.
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_webengine_cookies.moc"
