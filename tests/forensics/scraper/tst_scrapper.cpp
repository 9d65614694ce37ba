// The social scraper over fixture pages of the platforms (the ".test" names
// of the services file): the lists it collects and their CSV files read back
// with Python's csv module, the posts database read with sqlite3, thumbnails
// from a loopback server compared by digest, and the dumps that cannot be
// written keeping what they hold.

#include "core/services/ServiceSettings.h"
#include "forensics/scraper/Scrapper.h"
#include "tests/support/CsvRows.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/SqliteProgram.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

namespace {

// Upper limit in milliseconds for fetching a thumbnail. main() writes it as a string into the
// services file the scraper reads, and postsDatabase() measures against it, so both follow when
// the value changes.
constexpr int ThumbnailBoundMs = 1500;

// Builds a friends page with `count` entries linked to friend.0, friend.1 and so on. Entry i takes
// names[i], or "Friend i" once the names run out: friendsPage(3, {"A"}) gives "A", "Friend 1",
// "Friend 2". Since the links depend on the index alone, two pages from this helper share their
// first entries, which the tests use to produce duplicates.
QString friendsPage(int count, const QStringList& names = {})
{
    QString html = QStringLiteral("<html><body><div role=\"list\">");
    for (int i = 0; i < count; ++i) {
        const QString name = i < names.size() ? names.at(i) : QStringLiteral("Friend %1").arg(i);
        // The name goes into the markup unescaped, so quotes, commas and line breaks reach the
        // scraper as they stand.
        html += QStringLiteral("<div><a href=\"https://www.facebook.test/friend.%1/\"><span>%2</span></a></div>"
                               "<div class=\"x\"></div>")
                    .arg(i)
                    .arg(name);
    }
    return html + QStringLiteral("</div></body></html>");
}

// The picture expected for a name: the 8-byte PNG signature followed by 64 copies of the name's
// 32-byte SHA-256 digest, 8 + 64 * 32 = 2056 bytes. The content differs from name to name but the
// size does not. It has to equal, byte for byte, what the loopback site serves under /thumb/ plus
// that name.
QByteArray thumbnailOf(const QString& name)
{
    // The signature holds no zero byte, so building the array from a C string takes all eight
    // bytes.
    QByteArray bytes("\x89PNG\r\n\x1a\n");
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
    for (int i = 0; i < 64; ++i)
        bytes += digest;
    return bytes;
}

} // namespace

// Each test drives a Scrapper of its own through the same path: scrap(page, address) collects
// lists and posts in memory, with the platform chosen by the address, and dump(target, id, prefix)
// writes them to files named after the prefix and lets go of what was written. The results are
// then read back by separate readers for CSV and SQLite. The tests share only the loopback site,
// the temporary folder and the evidence counter.
class TestScrapper : public QObject
{
    Q_OBJECT

    LoopbackSite m_site;
    // Removed with all evidence files when the test object is destroyed.
    QTemporaryDir m_folder;
    int m_evidence = 0;

    // Each call counts up and so names a new evidence: E-1, then E-2. A test keeps the result in a
    // variable, because a second call would point at other files. The folder is not created here.
    QString prefix() { return m_folder.filePath(QStringLiteral("evidence/E-%1").arg(++m_evidence)); }

    // Address of a path on the loopback site. The port is known only once initTestCase() has
    // started the site, so this cannot be used for anything set up earlier.
    QString thumbUrl(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_site.port()).arg(path);
    }

private slots:
    // When the site does not start, Qt Test runs none of the test functions, so no case fails
    // merely for want of a server.
    void initTestCase() { QVERIFY(m_site.start(QStringLiteral("social/thumbnail-site.py"))); }

    // The "function" column selects which of the two id functions a row checks. The key matters to
    // "url" rows only; "href" rows leave it empty.
    void ids_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("id");
        QTest::newRow("profile link") << "href"
                                      << "https://www.facebook.test/some.name/"
                                      << ""
                                      << "some.name";
        QTest::newRow("relative link") << "href"
                                       << "groups/123"
                                       << ""
                                       << "123";
        QTest::newRow("no slash") << "href"
                                  << "name"
                                  << ""
                                  << "name";
        // A link with no name in it gives an empty id, whereas "a/b/" below gives its last named
        // part, "b".
        QTest::newRow("one slash") << "href"
                                   << "/"
                                   << ""
                                   << "";
        QTest::newRow("a/b/") << "href"
                              << "a/b/"
                              << ""
                              << "b";
        // With the key present, the id is what follows it up to the next slash: "groups/" is
        // followed by "123456/members", which gives "123456".
        QTest::newRow("group members") << "url"
                                       << "https://www.facebook.test/groups/123456/members"
                                       << "groups/"
                                       << "123456";
        // The key does not occur in this address, so the id comes from the first part of the path
        // instead.
        QTest::newRow("friends of a name") << "url"
                                           << "https://www.facebook.test/some.name/friends"
                                           << "groups/"
                                           << "some.name";
        // Also without the key, but here the profile's id parameter is taken, ending before the
        // "&", and not "profile.php".
        QTest::newRow("numeric profile") << "url"
                                         << "https://www.facebook.test/profile.php?id=1000&sk=friends"
                                         << "groups/"
                                         << "1000";
        QTest::newRow("post with a query") << "url"
                                           << "https://www.facebook.test/page/posts/77?ref=x"
                                           << "posts/"
                                           << "77";
        // A question mark cuts the id only when something stands before it. "77?ref=x" above gives
        // "77", while here the mark comes directly after the key and the text is kept whole.
        QTest::newRow("question mark first") << "url"
                                             << "https://www.facebook.test/page/posts/?x"
                                             << "posts/"
                                             << "?x";
    }

    void ids()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, id);
        QCOMPARE(function == QLatin1String("href") ? Scrapper::idFromHref(input) : Scrapper::idFromUrl(input, key), id);
    }

    // The "end" column is the offset just past the closing tag, counted from the start of the
    // content. In the first row that is 5 + 5 + 1 + 6 + 6 = 23, so "tail" stays outside.
    void balancedElements_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("end");
        QTest::newRow("nested") << "<div><div>x</div></div>tail"
                                << "div" << 23;
        // At the very start the name is matched as a prefix, so "<divider>" is accepted for "div"
        // and the first "</div>" ends it: 9 + 1 + 6 = 16. Inside an element longer names do not
        // count, as the row "longer names inside" shows.
        QTest::newRow("longer tag name") << "<divider>x</div>"
                                         << "div" << 16;
        // An end of 0 stands for "left as it was", since balancedElements() starts from 0.
        QTest::newRow("other tag") << "<span>x</span>"
                                   << "div" << 0;
        // The outer element never closes. The content has 17 characters and the end is 16, the
        // index of its last one; this case also logs the "key not found" message.
        QTest::newRow("not closed") << "<div><div>x</div>"
                                    << "div" << 16;
        // The name counts only as a tag: not inside an address, a text, an
        // attribute's value, a comment or a script, nor as the start of a
        // longer name inside the element.
        QTest::newRow("address with /a") << "<a href=\"/p/1/\"><img src=\"https://cdn.test/agent/a/1.jpg\"></a>tail"
                                         << "a" << 62;
        QTest::newRow("address with /div") << "<div><img src=\"https://cdn.test/div/x.png\"></div>"
                                           << "div" << 49;
        QTest::newRow("text with /a and </abbr>") << "<a>x</abbr> y /a</a>"
                                                  << "a" << 20;
        // Neither the closing tag, the ">" nor the opening tag in the title counts. The opening
        // tag runs to the ">" after the href, at 38 characters, then come "t" and "</a>": 38 + 1 +
        // 4 = 43.
        QTest::newRow("tag in a quoted value") << "<a title=\"</a> and > <a\" href=\"/p/2/\">t</a>"
                                               << "a" << 43;
        QTest::newRow("comment") << "<div><!-- </div> --></div>"
                                 << "div" << 26;
        // The "</div><div>" in the string would leave the nesting depth unchanged in the end, but
        // the first half alone would already close the outer element at 28 instead of 50.
        QTest::newRow("script") << "<div><script>var s = \"</div><div>\";</script></div>"
                                << "div" << 50;
        QTest::newRow("longer names inside") << "<a><abbr>x</abbr><article></article></a>"
                                             << "a" << 40;
        // The blank before ">" belongs to the closing tag: 17 characters up to it plus the 11 of
        // "</article >" make 28.
        QTest::newRow("closing tag with a blank") << "<article><p>x</p></article >tail"
                                                  << "article" << 28;
    }

    // The balanced element at the start of the content; a content that starts
    // with another tag leaves the end as it was.
    void balancedElements()
    {
        QFETCH(QString, content);
        QFETCH(QString, tag);
        QFETCH(int, end);
        // Must be 0 before the call, because the row with another tag expects the starting value
        // back.
        int found = 0;
        // An expected message is announced before the call that logs it. Qt Test also fails the
        // case if the message does not come, so this checks the logging as well.
        if (end == 0)
            QTest::ignoreMessage(QtCriticalMsg, "scrapper html fixtag content is not starting with key");
        // This recognises the "not closed" row by its exact content; a change to that row's text
        // has to be made here too.
        if (content == QLatin1String("<div><div>x</div>"))
            QTest::ignoreMessage(QtCriticalMsg, "scrapper html fixtag key not found");
        Scrapper::fixTag(content, tag, found);
        QCOMPARE(found, end);
    }

    // Hosts of a platform are its domain and its subdomains, in any case;
    // look-alike hosts are not parsed.
    void platformHosts_data()
    {
        // The facebook and instagram names come from the services file that main() writes. That
        // file has no entry for Telegram, whose host is recognised all the same. An empty platform
        // means that the host belongs to none.
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("platform");
        QTest::newRow("domain") << "facebook.test"
                                << "facebook";
        QTest::newRow("mobile subdomain") << "m.facebook.test"
                                          << "facebook";
        QTest::newRow("upper case") << "WWW.Instagram.TEST"
                                    << "instagram";
        QTest::newRow("web client") << "web.telegram.org"
                                    << "telegram";
        // Contains the whole domain but does not end with it.
        QTest::newRow("domain and more") << "www.facebook.test.example.net"
                                         << "";
        // Ends with the domain's letters, but a subdomain needs a dot before them.
        QTest::newRow("suffix without a dot") << "notfacebook.test"
                                              << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void platformHosts()
    {
        QFETCH(QString, host);
        QFETCH(QString, platform);
        QCOMPARE(Scrapper::platformOfHost(host), platform);
    }

    // Friends with a duplicate and the owner file of the evidence: the header,
    // numbered rows with the owner columns, names with quotes, commas and line
    // breaks kept whole; a look-alike host and an unchanged page add nothing.
    void friendsList()
    {
        const QString evidence = prefix();
        QVERIFY(QDir().mkpath(QFileInfo(evidence).absolutePath()));
        // The owner file has to be in place before initScrap(), and its folder before the file.
        // Its userID, userVanity and name are expected in the columns user_id, user_vanity and
        // user_name of each row.
        QFile owner(Scrapper::profileInfoFile(evidence));
        QVERIFY(owner.open(QIODevice::WriteOnly));
        owner.write(QJsonDocument(QJsonObject{{"groupID", ""},
                                              {"name", "Owner, \"O\""},
                                              {"url", "https://www.facebook.test/owner/friends"},
                                              {"userID", "100"},
                                              {"userVanity", "owner.page"}})
                        .toJson());
        // Closing writes the buffered JSON to disk, where the scraper can read it.
        owner.close();

        Scrapper scrapper;
        scrapper.initScrap(evidence, nullptr);
        const QStringList names{QStringLiteral("Anne \"A\" Alpha"), QStringLiteral("Bob, Jr."),
                                QStringLiteral("Line\nbreak")};
        // The repeated friend.0 carries the name "Friend 0" this time. The rows below expect "Anne
        // "A" Alpha", so the first entry seen for a link wins and a later one does not overwrite
        // it.
        QString page = friendsPage(3, names);
        page += friendsPage(1); // friend.0 again
        scrapper.scrap(page, QStringLiteral("https://www.facebook.test/owner/friends"));
        scrapper.scrap(page, QStringLiteral("https://www.facebook.test/owner/friends"));
        // Nine friends, of which friend.3 to friend.8 would be new: if the host were accepted, the
        // file would have 10 rows instead of 4.
        scrapper.scrap(friendsPage(9), QStringLiteral("https://www.facebook.test.example.net/owner/friends"));
        // Only what it wrote, to be recorded.
        QCOMPARE(scrapper.dump(QString(), QString(), evidence),
                 QStringList{evidence + QStringLiteral(".fcb_friends.csv")});

        const QList<QStringList> rows = TestSupport::csvRows(evidence + QStringLiteral(".fcb_friends.csv"));
        // The header and three friends, after five entries on the page and a second pass over it.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], (QStringList{"counter", "href", "user_id", "user_vanity", "user_name",
                                       "targetfriend_id_or_vanity", "targetfriend_name"}));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows[i + 1],
                     (QStringList{QString::number(i + 1), QStringLiteral("https://www.facebook.test/friend.%1/").arg(i),
                                  "100", "owner.page", "Owner, \"O\"", QStringLiteral("friend.%1").arg(i), names[i]}));
        }
        // A list that collected nothing gets no file, not even one with a header.
        QVERIFY(!QFileInfo::exists(evidence + QStringLiteral(".fcb_likes.csv")));
        QVERIFY(!QFileInfo::exists(evidence + QStringLiteral(".instagram_followers.csv")));
        // No posts: no posts database that stands for none.
        QVERIFY(!QFileInfo::exists(evidence + QStringLiteral(".sqlite")));
    }

    // 255 slices are mapped in the calling thread, 256 on a pool: the same rows
    // in the same order, without owner file the owner columns are empty.
    void slicedLists()
    {
        // Index 0 holds the run with 255 friends and index 1 the run with 256, hence the n - 255
        // below.
        QList<QStringList> lists[2];
        for (int n : {255, 256}) {
            const QString evidence = prefix();
            // A new scraper and a new prefix for each size keep the runs apart; with shared ones
            // the second file would continue the first. initScrap() is left out, so no owner is
            // known.
            Scrapper scrapper;
            scrapper.scrap(friendsPage(n), QStringLiteral("https://facebook.test/x/friends"));
            scrapper.dump(QString(), QString(), evidence);
            lists[n - 255] = TestSupport::csvRows(evidence + QStringLiteral(".fcb_friends.csv"));
            QCOMPARE(lists[n - 255].size(), n + 1);
        }
        // Row 0 is the header, so the first 256 rows of the longer file are the header and friends
        // 0 to 254, which is the whole of the shorter file. A pool that returned its slices out of
        // order would show here.
        QCOMPARE(lists[1].mid(0, 256), lists[0]);
        QCOMPARE(lists[1].last(),
                 (QStringList{"256", "https://www.facebook.test/friend.255/", "", "", "", "friend.255", "Friend 255"}));
    }

    // Group members, Instagram followers and Telegram subscribers.
    void otherLists()
    {
        const QString evidence = prefix();
        // One scraper gathers all three platforms, and a single dump writes a file for each.
        Scrapper scrapper;
        // Left without its closing ">", which each use below supplies before the member's link.
        const QString marker = QStringLiteral("<div data-visualcompletion=\"ignore-dynamic\" role=\"listitem\"");
        // Three items for two members. Texts after the name are joined with commas into "other";
        // the text after the second item's script is not taken, so that row has nothing there. The
        // third item repeats member 7 and is dropped, its name "Again" included.
        scrapper.scrap(QStringLiteral("<html>") + marker +
                           "><a href=\"/groups/55/user/7/\"><span>Member, One</span></a><span>Admin</span>"
                           "<span>Joined \"2020\"</span></div>" +
                           marker +
                           "><a href=\"/groups/55/user/8/\"><span>Member Two</span></a>"
                           "<script>{\"require\":[]}</script><span>late</span></div>" +
                           marker + "><a href=\"/groups/55/user/7/\"><span>Again</span></a></div></html>",
                       QStringLiteral("https://www.facebook.test/groups/55/members"));
        // Only the first link becomes a follower: its address and its first text agree, and the
        // second text is the name. The "#" link names no user, and "/other/" does not match the
        // text "mismatch".
        scrapper.scrap(QStringLiteral("<a class=\"x\" href=\"/some_user/\"><div><span>some_user</span>"
                                      "<span>Some \"Name\"</span></span></div></a>"
                                      "<a class=\"x\" href=\"#\"><span>hidden</span></a>"
                                      "<a class=\"x\" href=\"/other/\"><span>mismatch</span></a>"),
                       QStringLiteral("https://www.instagram.test/some_user/followers/"));
        // Peer 9 stands in the chat list outside the right column and peer 124 has no element with
        // the fullName class, so peer 123 alone is a subscriber. The page gives it no link; the
        // expected href is built from the peer id.
        scrapper.scrap(QStringLiteral("<ul class=\"chatlist\"><li data-peer-id=\"9\">Chat</li></ul>"
                                      "<div id=\"RightColumn\"><div data-peer-id=\"123\" class=\"row\">"
                                      "<span class=\"fullName x\">Peer, \"One\"</span></div>"
                                      "<div data-peer-id=\"124\"><span>no name class</span></div>"),
                       QStringLiteral("https://web.telegram.org/a/#-100"));
        scrapper.dump(QString(), QString(), evidence);

        // Group id and name are empty because no owner file was read. Row 2 has six cells, one
        // fewer than the header, as its "other" is empty.
        QCOMPARE(TestSupport::csvRows(evidence + QStringLiteral(".fcb_groups.csv")),
                 (QList<QStringList>{
                     {"counter", "href", "group_id", "group_name", "groupmember_id", "groupmember_name", "other"},
                     {"1", "/groups/55/user/7/", "", "", "7", "Member, One", "Admin,Joined \"2020\""},
                     {"2", "/groups/55/user/8/", "", "", "8", "Member Two"}}));
        QCOMPARE(TestSupport::csvRows(evidence + QStringLiteral(".instagram_followers.csv")),
                 (QList<QStringList>{{"counter", "href", "id", "name"},
                                     {"1", "/some_user/", "some_user", "Some \"Name\""}}));
        QCOMPARE(TestSupport::csvRows(evidence + QStringLiteral(".telegram_subscibers.csv")),
                 (QList<QStringList>{{"counter", "href", "id", "name"},
                                     {"1", "https://web.telegram.org/a/#123", "123", "Peer, \"One\""}}));
    }

    // Instagram and TikTok posts with their thumbnails, Facebook posts by id
    // or digest, in the evidence's posts database; a file: thumbnail, a
    // missing one and a server that never answers leave it empty, within the
    // bound.
    void postsDatabase()
    {
        // Eight posts come from three platforms: ABC, DEF, GHI and JKL from Instagram, 777 from
        // TikTok, and 4242, 999 and one without an id from Facebook.
        const QString evidence = prefix();
        Scrapper scrapper;
        // The three addresses are filled in by one arg() call, and %2, the address that never
        // answers, is used twice. ABC appears again at the end with that address, and the picture
        // from its first appearance has to survive.
        const QString instagram = QStringLiteral("<main><a href=\"/p/ABC/\"><img src=\"%1\"></a>"
                                                 "<a href=\"/p/DEF/\"><img src=\"file:///etc/hostname\"></a>"
                                                 "<a href=\"/p/GHI/\"><img src=\"%2\"></a>"
                                                 "<a href=\"/p/JKL/\"><img src=\"%3\"></a>"
                                                 "<a href=\"/p/ABC/\"><img src=\"%2\"></a></main>")
                                      .arg(thumbUrl("/thumb/p1"), thumbUrl("/silent"), thumbUrl("/missing"));
        QElapsedTimer clock;
        clock.start();
        scrapper.scrap(instagram, QStringLiteral("https://www.instagram.test/some_user/"));
        // Fetching happens inside scrap(), so the silent server holds up the call itself. The
        // limit is 1500 + 3000 = 4500 ms, the 3000 being slack for the other requests and a slow
        // machine.
        QVERIFY2(clock.elapsed() < ThumbnailBoundMs + 3000, qPrintable(QString::number(clock.elapsed())));
        // The second item has no video link and gives no post.
        scrapper.scrap(QStringLiteral("<div class=\"recommend-list-item-container\"><a href=\"/@user/video/777\">"
                                      "<div id=\"xgwrapper-0-777\"></div></a><img src=\"%1\"></div>"
                                      "<div class=\"recommend-list-item-container\"><span>no video</span></div>")
                           .arg(thumbUrl("/thumb/t7")),
                       QStringLiteral("https://www.tiktok.test/foryou"));
        // The id comes from "posts/4242" in the first link and from multi_permalinks=999 in the
        // second, whose stored address has post_id in its place. The third link has neither; it is
        // still kept, with an empty uid in the database.
        scrapper.scrap(
            QStringLiteral(
                "<div role=\"feed\"><div><div class=\"x1\"><div>"
                "<a href=\"https://www.facebook.test/somepage/posts/4242\" role=\"link\" tabindex=\"0\">x</a>"
                "</div></div><div class=\"x1\"><div>"
                "<a href=\"https://www.facebook.test/groups/1/?multi_permalinks=999&x\" role=\"link\" "
                "tabindex=\"0\">y</a></div></div><div class=\"x1\"><div>"
                "<a href=\"https://www.facebook.test/somepage/about\" role=\"link\" tabindex=0>z</a>"
                "</div></div></div>"),
            QStringLiteral("https://www.facebook.test/"));
        QCOMPARE(scrapper.posts().size(), 8);
        scrapper.dump(QString(), QString(), evidence);
        // Once stored, the posts are gone from memory, so a later dump does not write them twice.
        QVERIFY(scrapper.posts().isEmpty());

        const QString database = evidence + QStringLiteral(".sqlite");
        // Compared as text, so the quoting, the spacing and the order of the columns count too.
        QCOMPARE(SqliteProgram::run(database, QStringLiteral(".schema post")),
                 QStringLiteral("CREATE TABLE `post` (`id` INTEGER PRIMARY KEY, `uid` text, `url` text, `html` BLOB, "
                                "`thumb` BLOB);"));
        // The uid is text, so the rows sort by character: 4242 before 777, and digits before
        // letters. A length of 0 means that an empty value was stored; for NULL the program would
        // print nothing. The one size, 2056, fits both pictures, since thumbnailOf() gives the
        // same length for each name.
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT uid, url, length(thumb) FROM post WHERE uid <> '' "
                                                             "ORDER BY uid;")),
                 QStringLiteral("4242|https://www.facebook.test/somepage/posts/4242|0\n"
                                "777|https://www.tiktok.test/@user/video/777/video/777|%1\n"
                                "999|https://www.facebook.test/groups/1/?post_id=999&x|0\n"
                                "ABC|https://www.instagram.test/p/ABC|%1\n"
                                "DEF|https://www.instagram.test/p/DEF|0\n"
                                "GHI|https://www.instagram.test/p/GHI|0\n"
                                "JKL|https://www.instagram.test/p/JKL|0")
                     .arg(thumbnailOf("p1").size()));
        // SQLite's hex() prints capital letters and toHex() small ones, hence toUpper().
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT hex(thumb) FROM post WHERE uid = 'ABC';")),
                 QString::fromLatin1(thumbnailOf("p1").toHex().toUpper()));
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT hex(thumb) FROM post WHERE uid = '777';")),
                 QString::fromLatin1(thumbnailOf("t7").toHex().toUpper()));
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT url FROM post WHERE uid = '';")),
                 QStringLiteral("https://www.facebook.test/somepage/about"));
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    }

    // A dump given a target database records the evidence and its posts there
    // too; the file passes the foreign key and integrity checks.
    void targetDatabase()
    {
        const QString evidence = prefix();
        const QString target = m_folder.filePath(QStringLiteral("target.sqlite"));
        Scrapper scrapper;
        // Links without a picture are posts as well.
        scrapper.scrap(QStringLiteral("<a href=\"/p/ABC/\"></a><a href=\"/p/DEF/\"></a>"),
                       QStringLiteral("https://www.instagram.test/"));
        scrapper.dump(target, QStringLiteral("E-77"), evidence);
        // The recorded path is the folder of the prefix with ".zip" added: for
        // <folder>/evidence/E-7 it is <folder>/evidence.zip, without the E-7.
        QCOMPARE(SqliteProgram::run(target, QStringLiteral("SELECT id, path FROM evidence;")),
                 QStringLiteral("E-77|%1.zip").arg(QFileInfo(evidence).absolutePath()));
        QCOMPARE(
            SqliteProgram::run(target, QStringLiteral("SELECT evidence, uid, url FROM post ORDER BY uid;")),
            QStringLiteral("E-77|ABC|https://www.instagram.test/p/ABC\nE-77|DEF|https://www.instagram.test/p/DEF"));
        // foreign_key_check prints a line for each row whose reference leads nowhere, so an empty
        // answer is the good one. integrity_check, in contrast, answers "ok".
        QCOMPARE(SqliteProgram::run(target, QStringLiteral("PRAGMA foreign_key_check;")), QString());
        QCOMPARE(SqliteProgram::run(target, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
        // Writing to the target does not replace the evidence's own database.
        QCOMPARE(SqliteProgram::run(evidence + QStringLiteral(".sqlite"), QStringLiteral("SELECT count(*) FROM post;")),
                 QStringLiteral("2"));
    }

    // A thumbnail is asked for with the agent that the session's view sends
    // to its host.
    void thumbnailCarriesTheSessionsAgent()
    {
        Scrapper scrapper;
        QList<QUrl> asked;
        // Set before scrap(), which fetches the thumbnails while it runs. The callback gets the
        // address about to be asked for, so an agent can be chosen by host.
        scrapper.setRequestAgent([&asked](const QUrl& url) {
            asked << url;
            return QStringLiteral("Quorvex session agent");
        });
        scrapper.scrap(
            QStringLiteral("<main><a href=\"/p/AGT/\"><img src=\"%1\"></a></main>").arg(thumbUrl("/echo-ua")),
            QStringLiteral("https://www.instagram.test/some_user/"));
        QCOMPARE(asked, QList<QUrl>{QUrl(thumbUrl("/echo-ua"))});
        // The site answers this path with the agent it received. The stored "thumbnail" is
        // therefore the header as it arrived, not just what the callback returned.
        QCOMPARE(scrapper.posts().value("AGT").thumb, QByteArray("Quorvex session agent"));
    }

    // A TikTok or Instagram post seen twice is fetched once; a fetcher gets
    // only web addresses.
    void thumbnailsFetchedOnce()
    {
        Scrapper scrapper;
        QStringList asked;
        // The fetcher takes the place of the network, and what it returns is stored as the
        // thumbnail. The list of addresses shows how often it was called.
        scrapper.setThumbnailFetcher([&](const QUrl& url) {
            asked << url.toString();
            return QByteArray("picture");
        });
        const QString item =
            QStringLiteral("<div class=\"recommend-list-item-container\"><a href=\"/@u/video/1\">"
                           "<div id=\"xgwrapper-0-1\"></div></a><img src=\"https://cdn.test/1\"></div>");
        // Both copies stand in the same page, so the second has to be recognised before its
        // picture is fetched.
        scrapper.scrap(item + item, QStringLiteral("https://www.tiktok.test/foryou"));
        scrapper.scrap(QStringLiteral("<a href=\"/p/Q/\"><img src=\"javascript:x\"></a>"),
                       QStringLiteral("https://www.instagram.test/"));
        // One entry covers both rules: the repeated TikTok item was not fetched again, and the
        // "javascript:" address did not reach the fetcher.
        QCOMPARE(asked, QStringList{"https://cdn.test/1"});
        QCOMPARE(scrapper.posts().value("1").thumb, QByteArray("picture"));
        QVERIFY(scrapper.posts().value("Q").thumb.isEmpty());
    }

    // A post's element and its thumbnail's address are taken whole, in each
    // layout, whatever names of tags the address holds after a slash.
    void thumbnailAddressTakenWhole_data()
    {
        // In each page %1 marks the place of the thumbnail's address; "url" is the address of the
        // page itself, which selects the platform.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("id");
        QTest::newRow("Instagram link") << "<main><a href=\"/p/A1/\"><img src=\"%1\"></a></main>"
                                        << "https://www.instagram.test/"
                                        << "A1";
        QTest::newRow("Instagram article")
            << "<article class=\"x\"><div><a href=\"/p/A2/\">p</a><img src=\"%1\"></div></article>"
            << "https://www.instagram.test/"
            << "A2";
        QTest::newRow("TikTok item") << "<div class=\"recommend-list-item-container\"><a href=\"/@u/video/7\">"
                                        "<div id=\"xgwrapper-0-7\"></div></a><img src=\"%1\"></div>"
                                     << "https://www.tiktok.test/foryou"
                                     << "7";
    }

    void thumbnailAddressTakenWhole()
    {
        QFETCH(QString, page);
        QFETCH(QString, url);
        QFETCH(QString, id);
        // The path holds "/a", "/article" and "/div", the starts of the tag names that enclose a
        // post in the three layouts, and a query that must not be cut off.
        const QString address = QStringLiteral("https://cdn.test/agent/article/div/a.jpg?size=1");
        Scrapper scrapper;
        QStringList asked;
        scrapper.setThumbnailFetcher([&asked](const QUrl& source) {
            asked << source.toString();
            return QByteArray("picture");
        });
        scrapper.scrap(page.arg(address), url);
        QCOMPARE(asked, QStringList{address});
        // The closing quote is part of the comparison, so a post's element that was cut off inside
        // the address or right after it would not pass.
        QVERIFY2(scrapper.posts().value(id).html.contains(address + QLatin1Char('"')),
                 qPrintable(scrapper.posts().value(id).html));
    }

    // What cannot be written stays for a later dump: an empty prefix keeps
    // everything; a list whose file is blocked and posts whose database is
    // blocked are kept and written by the next dump.
    void failedDumpsKeepTheirData()
    {
        Scrapper scrapper;
        scrapper.scrap(friendsPage(2), QStringLiteral("https://www.facebook.test/x/friends"));
        scrapper.scrap(QStringLiteral("<a href=\"/p/ABC/\"></a>"), QStringLiteral("https://www.instagram.test/"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Scrapper::dump cannot prepare evidence")));
        // Without a prefix there is nowhere to write. The post can be counted straight away; that
        // the two friends were kept as well shows only in the three rows read further down.
        scrapper.dump(QString(), QString(), QString());
        QCOMPARE(scrapper.posts().size(), 1);

        const QString evidence = prefix();
        // A folder with the name of the file to be written blocks it. The list and the database
        // are blocked separately, since each has to keep its own data.
        QVERIFY(QDir().mkpath(evidence + QStringLiteral(".fcb_friends.csv")));
        QVERIFY(QDir().mkpath(evidence + QStringLiteral(".sqlite")));
        // Both warnings are required, so a failure of the list must not keep the dump from trying
        // the posts.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not write")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not store 1 posts")));
        scrapper.dump(QString(), QString(), evidence);
        QCOMPARE(scrapper.posts().size(), 1);

        QVERIFY(QDir(evidence + QStringLiteral(".fcb_friends.csv")).removeRecursively());
        QVERIFY(QDir(evidence + QStringLiteral(".sqlite")).removeRecursively());
        // Nothing is scraped between the failed dump and this one, so what gets written now was
        // held in memory.
        scrapper.dump(QString(), QString(), evidence);
        QVERIFY(scrapper.posts().isEmpty());
        QCOMPARE(TestSupport::csvRows(evidence + QStringLiteral(".fcb_friends.csv")).size(), 3);
        QCOMPARE(SqliteProgram::run(evidence + QStringLiteral(".sqlite"), QStringLiteral("SELECT uid FROM post;")),
                 QStringLiteral("ABC"));

        // A second dump under the prefix (the other side of a split capture)
        // adds its posts to the same table and its list's rows to the same
        // file, numbered on; a new prefix starts its files anew.
        scrapper.scrap(QStringLiteral("<a href=\"/p/XYZ/\"></a>"), QStringLiteral("https://www.instagram.test/"));
        // The links friend.0 to friend.2 are used again with other names. Two of them are already
        // in the file but are added once more: duplicates are dropped among what the scraper
        // holds, not against what an earlier dump wrote.
        scrapper.scrap(
            friendsPage(3, {QStringLiteral("Right 0"), QStringLiteral("Right 1"), QStringLiteral("Right 2")}),
            QStringLiteral("https://www.facebook.test/y/friends"));
        scrapper.dump(QString(), QString(), evidence);
        QCOMPARE(SqliteProgram::run(evidence + QStringLiteral(".sqlite"),
                                    QStringLiteral("SELECT group_concat(uid) FROM post;")),
                 QStringLiteral("ABC,XYZ"));
        const QList<QStringList> both = TestSupport::csvRows(evidence + QStringLiteral(".fcb_friends.csv"));
        // The header, two rows from the earlier dump and three from this one.
        QCOMPARE(both.size(), 6);
        // The counter has to run from 1 to 5 across both dumps, not start again at 1 with the
        // second.
        for (qsizetype row = 1; row < both.size(); ++row)
            QCOMPARE(both.at(row).value(0), QString::number(row));
        // An early and a late row show that the second dump appended and did not overwrite: row 2
        // is the second friend of the first dump, row 5 the last of the second.
        QVERIFY(both.at(2).join(QLatin1Char('|')).contains(QLatin1String("Friend 1")));
        QVERIFY(both.at(5).join(QLatin1Char('|')).contains(QLatin1String("Right 2")));

        const QString next = prefix();
        scrapper.scrap(friendsPage(1), QStringLiteral("https://www.facebook.test/z/friends"));
        scrapper.dump(QString(), QString(), next);
        // The header and one friend; none of the five rows under the earlier prefix come along.
        QCOMPARE(TestSupport::csvRows(next + QStringLiteral(".fcb_friends.csv")).size(), 2);
    }
};

// Prepares the settings before the application and the first Scrapper exist, so that the
// platforms' domains are the ".test" names used in the pages. The result is that of Qt Test, where
// 0 means that no case failed; 1 is also returned when the temporary file cannot be created.
int main(int argc, char* argv[])
{
    // Lives until main() returns. The file is deleted with this object, so it has to outlast the
    // test run that reads it.
    QTemporaryFile services;
    if (!services.open())
        return 1;
    // The timeout goes in as a string, like the domains beside it.
    services.write(QJsonDocument(QJsonObject{{QLatin1String(ServiceSettings::SocialFacebookDomain), "facebook.test"},
                                             {QLatin1String(ServiceSettings::SocialInstagramDomain), "instagram.test"},
                                             {QLatin1String(ServiceSettings::SocialTiktokDomain), "tiktok.test"},
                                             {QLatin1String(ServiceSettings::SocialThumbnailTimeoutMs),
                                              QString::number(ThumbnailBoundMs)}})
                       .toJson());
    // The file stays open, so its buffer has to be written out before anything reads it by name.
    services.flush();
    qputenv(ServiceSettings::EnvironmentVariable, QFile::encodeName(services.fileName()));
    QCoreApplication app(argc, argv);
    TestScrapper test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scrapper.moc"
