// The rows of the tabs' openings: a page's window named by how its first
// document was asked for, its own rows held until then and written after it,
// the fallbacks when that document is never seen (a load of its page ended, its
// capture failed, it closed, the session ends, the wait ran out), and the
// windows named at once (the investigator's link menu, a script's window
// without an address, the investigator's own tab), each opening at the time the
// window was taken over.

#include "browser/custody/TabOpenings.h"

#include <QTest>
#include <QUrl>

#include <memory>

namespace {

const QString Opener = QStringLiteral("http://127.0.0.1:8000/opener");
const QString Child = QStringLiteral("http://127.0.0.1:8000/child");

// A row as "<B|U><m|s> <description> | <url>" (browser or user, main or split side).
QString rowText(const TabOpenings::Row& row)
{
    return QStringLiteral("%1%2 %3 | %4")
        .arg(row.user ? QLatin1Char('U') : QLatin1Char('B'))
        .arg(row.split ? QLatin1Char('s') : QLatin1Char('m'))
        .arg(row.description, row.url);
}

} // namespace

class TestTabOpenings : public QObject
{
    Q_OBJECT

    QStringList m_rows;
    std::unique_ptr<TabOpenings> m_openings;

    void make(int documentWaitMs = TabOpenings::DocumentWaitMs)
    {
        m_rows.clear();
        m_openings = std::make_unique<TabOpenings>([this](const TabOpenings::Row& row) { m_rows.append(rowText(row)); },
                                                   documentWaitMs);
    }
    // A row of the tab itself, held while its opening is not told.
    void tabRow(QObject* view, const QString& text)
    {
        m_openings->whenOpened(view, [this, text] { m_rows.append(text); });
    }

private slots:
    // Fault guarded: the tab's navigation came before its opening, or the
    // opening named a link for a script's window.
    void firstDocumentTellsHowAndComesFirst_data()
    {
        QTest::addColumn<bool>("byScript");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("opening");
        QTest::newRow("link") << false << false
                              << "Bm Tab opened by a link; opener: " + Opener + " | " + Child + "?via=link";
        QTest::newRow("script, split side")
            << true << true << "Bs Tab opened by the page's script; opener: " + Opener + " | " + Child + "?via=link";
    }

    void firstDocumentTellsHowAndComesFirst()
    {
        QFETCH(bool, byScript);
        QFETCH(bool, split);
        QFETCH(QString, opening);
        make();
        QObject view;
        QObject other;
        m_openings->windowAdopted(&view, split, Opener, Child, false);
        QVERIFY(m_openings->isPending(&view));
        tabRow(&view, QStringLiteral("navigation"));
        tabRow(&other, QStringLiteral("other tab"));
        tabRow(&view, QStringLiteral("load"));
        // Another tab's rows are not held.
        QCOMPARE(m_rows, QStringList{QStringLiteral("other tab")});
        // The document that the engine starts is the address named (a
        // redirect's first address, not the one the page asked for).
        m_openings->documentStarted(&view, QUrl(Child + QStringLiteral("?via=link")), byScript);
        QCOMPARE(m_rows, QStringList({QStringLiteral("other tab"), opening, QStringLiteral("navigation"),
                                      QStringLiteral("load")}));
        QVERIFY(!m_openings->isPending(&view));
        // Later documents and the end of its load change nothing.
        m_openings->documentStarted(&view, QUrl(Child), !byScript);
        m_openings->settle(&view);
        tabRow(&view, QStringLiteral("next"));
        QCOMPARE(m_rows.size(), 5);
        QCOMPARE(m_rows.last(), QStringLiteral("next"));
    }

    // Whatever ends the wait names the window with the address asked for.
    void withoutItsDocumentTheWindowIsNamedWithWhatIsKnown_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("settled") << "settle";
        QTest::newRow("its page loaded") << "loadEnded";
        QTest::newRow("session end") << "settleAll";
        QTest::newRow("view gone") << "destroyed";
        QTest::newRow("wait ran out") << "timer";
    }

    void withoutItsDocumentTheWindowIsNamedWithWhatIsKnown()
    {
        QFETCH(QString, end);
        make(end == QLatin1String("timer") ? 50 : TabOpenings::DocumentWaitMs);
        auto view = std::make_unique<QObject>();
        QObject* key = view.get();
        m_openings->windowAdopted(key, false, QString(), Child, false);
        tabRow(key, QStringLiteral("navigation"));
        // The blank page that a new window shows first is not what it opens.
        m_openings->loadEnded(key, QUrl(QStringLiteral("about:blank")));
        QVERIFY(m_rows.isEmpty());
        if (end == QLatin1String("loadEnded"))
            m_openings->loadEnded(key, QUrl(Child));
        else if (end == QLatin1String("settle"))
            m_openings->settle(key);
        else if (end == QLatin1String("settleAll"))
            m_openings->settleAll();
        else if (end == QLatin1String("destroyed"))
            view.reset();
        QTRY_COMPARE_WITH_TIMEOUT(m_rows.size(), 2, 5000);
        QCOMPARE(m_rows, QStringList({"Bm Tab opened by the page, by a link or its script; opener: none | " + Child,
                                      QStringLiteral("navigation")}));
        QVERIFY(!m_openings->isPending(key));
    }

    // Named at once, before any row of the tab.
    void openingsNamedAtOnce_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<bool>("fromLinkMenu");
        QTest::addColumn<QString>("opening");
        QTest::newRow("link menu") << Child << true
                                   << "Um Tab opened by the user from a link's menu; opener: " + Opener + " | " + Child;
        QTest::newRow("script window without an address")
            << QString() << false << "Bm Tab opened by the page's script; opener: " + Opener + " | about:blank";
        QTest::newRow("script window on about:blank")
            << "about:blank" << false << "Bm Tab opened by the page's script; opener: " + Opener + " | about:blank";
    }

    void openingsNamedAtOnce()
    {
        QFETCH(QString, requested);
        QFETCH(bool, fromLinkMenu);
        QFETCH(QString, opening);
        make();
        QObject view;
        m_openings->windowAdopted(&view, false, Opener, requested, fromLinkMenu);
        QVERIFY(!m_openings->isPending(&view));
        tabRow(&view, QStringLiteral("navigation"));
        m_openings->documentStarted(&view, QUrl(Child), false);
        QCOMPARE(m_rows, QStringList({opening, QStringLiteral("navigation")}));
    }

    void userTabIsTheUsers()
    {
        make();
        m_openings->userOpened(true, QStringLiteral("http://example.test/"));
        QCOMPARE(m_rows, QStringList{QStringLiteral("Us Tab opened by the user | http://example.test/")});
        QCOMPARE(TabOpenings::carrierClosedText(Opener),
                 "Tab closed by itself: it only carried a download; opener: " + Opener);
    }

    // Fault guarded: an opening told late took the time it was written, after
    // the rows of the tab that it comes before.
    void openingKeepsTheTimeOfTheTakeOver()
    {
        QDateTime at;
        TabOpenings openings([&at](const TabOpenings::Row& row) { at = row.at; });
        QObject view;
        const QDateTime before = QDateTime::currentDateTimeUtc();
        openings.windowAdopted(&view, false, Opener, Child, false);
        const QDateTime after = QDateTime::currentDateTimeUtc();
        QTest::qSleep(20);
        openings.documentStarted(&view, QUrl(Child), false);
        QVERIFY2(at >= before && at <= after, qPrintable(at.toString(Qt::ISODateWithMs)));
    }
};

QTEST_GUILESS_MAIN(TestTabOpenings)
#include "tst_tab_openings.moc"
