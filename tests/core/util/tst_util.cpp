// General utilities: object lists, texts, addresses, sizes, JSON/XML and SQL.

#include "core/objects/ObjectBase.h"
#include "core/objects/Proxy.h"
#include "core/objects/Resource.h"
#include "core/objects/WorkspaceBase.h"
#include "core/util/SqlQueryWrapper.h"
#include "core/util/Util.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>

namespace {

// The object has no parent, so whoever calls this has to free it, directly or through
// Util::freeVariantList(). A null id keeps the one the constructor set, while an empty but
// non-null id would be passed to setId().
ObjectBase* named(const QString& name, const QString& id = QString())
{
    auto* object = new ObjectBase();
    object->setName(name);
    if (!id.isNull())
        object->setId(id);
    return object;
}

// Each pointer is stored as ObjectBase*, whatever its real class. The list does not own the
// objects, so addresses of stack objects may go in as long as the list is not handed to a function
// that frees its entries.
QVariantList listOf(const QList<ObjectBase*>& objects)
{
    QVariantList list;
    for (ObjectBase* object : objects)
        list.append(QVariant::fromValue(object));
    return list;
}

// Each entry must hold an object: value() gives null for anything else, and the name is read
// without a check.
QStringList namesOf(const QVariantList& list)
{
    QStringList names;
    for (const QVariant& entry : list)
        names.append(entry.value<ObjectBase*>()->name());
    return names;
}

} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name. The tests share no members; each builds its own objects, so they can run alone or in
// any order.
class TestUtil : public QObject
{
    Q_OBJECT

private slots:
    // Looks objects up by id and name in a mixed list, then joins and frees lists. The lookups by
    // id and by name heed case, whereas the duplicate checks ignore it but do not trim: "HOME"
    // clashes with "Home", "home " does not.
    void searches()
    {
        QVariantList list = listOf({named("Home", "a"), named("Work", "b")});
        auto* proxy = new Proxy(QStringLiteral("127.0.0.1"), QStringLiteral("8080"));
        proxy->setId(QStringLiteral("p"));
        proxy->setName(QStringLiteral("Route"));
        // The variant holds a Proxy*, not an ObjectBase*. QVariant converts between pointers to
        // QObject classes through their meta-objects, so value<ObjectBase*>() still finds it.
        list.append(QVariant::fromValue(proxy)); // a subclass pointer counts as an object
        list.append(QVariant(42));               // entries without objects are skipped

        QCOMPARE(Util::findIndexById(QStringLiteral("b"), list), 1);
        QCOMPARE(Util::findIndexById(QStringLiteral("p"), list), 2);
        QCOMPARE(Util::findIndexById(QStringLiteral("x"), {}), -1);
        QCOMPARE(Util::findObjectById(QStringLiteral("A"), list), nullptr);
        QCOMPARE(Util::findObjectById(QStringLiteral("p"), list), proxy);
        QCOMPARE(Util::findObjectByName(QStringLiteral("work"), list), nullptr);
        QCOMPARE(Util::findObjectByName(QStringLiteral("Work"), list)->id(), QStringLiteral("b"));
        QCOMPARE(Util::hasDuplicate(list, QStringLiteral("HOME"))->id(), QStringLiteral("a"));
        QCOMPARE(Util::hasDuplicate(list, QStringLiteral("home ")), nullptr);
        QCOMPARE(Util::hasDuplicate(list, QStringLiteral("route")), proxy);
        QVERIFY(Util::hasVariantListDuplicateNames(listOf({named("x"), named("WORK")}), list));
        QVERIFY(!Util::hasVariantListDuplicateNames(listOf({named("x")}), list));

        QVariantList other = listOf({named("z")});
        Util::joinVariantLists(other, list);
        // One entry plus the four of the list, the number 42 included: joining copies entries
        // without looking at what they hold.
        QCOMPARE(other.size(), 5);

        // The guards turn null when their objects are destroyed, which makes the freeing visible
        // after the list itself is empty. The check is retried while events are processed, so
        // deletion may be immediate or deferred.
        QList<QPointer<ObjectBase>> guards;
        for (const QVariant& entry : list)
            if (auto* object = entry.value<ObjectBase*>())
                guards.append(object);
        Util::freeVariantList(list);
        QVERIFY(list.isEmpty());
        QTRY_VERIFY(std::all_of(guards.cbegin(), guards.cend(), [](const auto& guard) { return guard.isNull(); }));
        // The joined list still carries the pointers just freed through the other list. Only its
        // own first object is alive, so only that one may be touched and deleted.
        delete other.first().value<ObjectBase*>();
    }

    // Checks which objects count as clashing. A resource clashes with another of the same name,
    // case ignored, only if both are groups or both are not, so the page and the group named
    // "News" can stand side by side.
    void duplicateObjects()
    {
        WorkspaceBase workspace;
        auto* page = new Resource(&workspace);
        page->setName(QStringLiteral("News"));
        auto* group = new Resource(&workspace);
        group->setName(QStringLiteral("News"));
        group->setIsGroup(true);
        const QVariantList resources = listOf({page, group});

        Resource candidate;
        candidate.setName(QStringLiteral("NEWS"));
        // The cast to ObjectBase* stores the candidate under the same pointer type as the list
        // entries. With the group flag off the page is found; once it is set, the same name finds
        // the group instead.
        QCOMPARE(Util::hasDuplicateObject(resources, QVariant::fromValue<ObjectBase*>(&candidate)), page);
        candidate.setIsGroup(true);
        QCOMPARE(Util::hasDuplicateObject(resources, QVariant::fromValue<ObjectBase*>(&candidate)), group);
        // The resource itself is no clash.
        QCOMPARE(Util::hasDuplicateObject(resources, QVariant::fromValue<ObjectBase*>(group)), nullptr);
        // Resources are only checked against resources.
        ObjectBase plain;
        plain.setName(QStringLiteral("news"));
        QCOMPARE(Util::hasDuplicateObject(resources, QVariant::fromValue(&plain)), nullptr);

        // Built with a null id, this object has the matching name and comes first in the list, yet
        // the second one is returned: an entry without an id is passed over.
        ObjectBase withoutId(QStringLiteral("news"), QString(), QDateTime(), QString());
        ObjectBase withId;
        withId.setName(QStringLiteral("News"));
        const QVariantList objects = listOf({&withoutId, &withId});
        QCOMPARE(Util::hasDuplicateObject(objects, QVariant::fromValue(&plain)), &withId);

        // findResourceById() searches the resources of the given workspaces, so both must be added
        // before the lookup. A null id finds nothing, just as an unknown one does.
        workspace.addResource(page);
        workspace.addResource(group);
        const QVariantList workspaces = listOf({&workspace});
        QCOMPARE(Util::findResourceById(group->id(), workspaces), group);
        QCOMPARE(Util::findResourceById(QString(), workspaces), nullptr);
        QCOMPARE(Util::findResourceById(QStringLiteral("none"), workspaces), nullptr);
    }

    // Compares incoming names with existing ones, ignoring case, and either renames or drops those
    // that clash.
    void renameAndRemoveDuplicates()
    {
        const QVariantList existing = listOf({named("Home"), named("home (1)"), named("Work")});
        QVariantList incoming = listOf({named("HOME"), named("Other"), named("HOME")});
        QSignalSpy renamed(incoming.first().value<ObjectBase*>(), &ObjectBase::nameChanged);
        Util::renameDuplicateNames(existing, incoming);
        // "HOME" clashes with "Home", and "home (1)" already takes the first number, so the name
        // becomes "HOME (2)". Incoming names are not compared with each other, which is why both
        // entries end up with the same new name.
        QCOMPARE(namesOf(incoming), (QStringList{"HOME (2)", "Other", "HOME (2)"}));
        // The spy watches the first incoming object: the rename emits nameChanged once, with no
        // signals for numbers tried in between.
        QCOMPARE(renamed.count(), 1);

        QVariantList more = listOf({named("work"), named("New"), named("WORK")});
        // The pointer shows that a removed entry is also destroyed, not merely taken off the list.
        // Other code must not keep using objects it passed in here.
        QPointer<ObjectBase> dropped = more.first().value<ObjectBase*>();
        Util::removeDuplicateNames(existing, more);
        QCOMPARE(namesOf(more), QStringList{"New"});
        QTRY_VERIFY(dropped.isNull());

        QVariantList sorted = listOf({named("b"), named("A"), named("c")});
        Util::sortVariantListByName(sorted);
        QCOMPARE(namesOf(sorted), (QStringList{"A", "b", "c"}));

        // The null entry checks that freeing copes with empty slots and still clears the list.
        QList<QObject*> plain{new QObject(), nullptr};
        QPointer<QObject> guard = plain.first();
        Util::freeQObjectList(plain);
        QVERIFY(plain.isEmpty());
        QTRY_VERIFY(guard.isNull());

        for (QVariantList* list : {const_cast<QVariantList*>(&existing), &incoming, &more, &sorted})
            Util::freeVariantList(*list);
    }

    // Entity names are matched without regard to case, and numeric ones such as &#39; stay as they
    // are.
    void fromHtmlEscaped()
    {
        QCOMPARE(Util::fromHtmlEscaped(QStringLiteral("&QUOT;a&quot; &Gt; &lt; &amp; &#39;")),
                 QStringLiteral("\"a\" > < & &#39;"));
        // Each piece of text is decoded once only. If &amp; were replaced before &lt;, the result
        // would be a bare "<" instead of "&lt;".
        QCOMPARE(Util::fromHtmlEscaped(QStringLiteral("&amp;lt;")), QStringLiteral("&lt;"));
    }

    // prepareHTMLForDocument() cuts out style and script blocks with their content, across line
    // breaks and with attributes in the tag. Tags in capitals and a style block without an end tag
    // are left untouched.
    void html()
    {
        const QString page = QStringLiteral("<p>one</p><style>\np { color: red }\n</style><p>two</p>"
                                            "<script type=\"x\">var a = 1;\n</script>");
        QCOMPARE(Util::prepareHTMLForDocument(page), QStringLiteral("<p>one</p><p>two</p>"));
        QCOMPARE(Util::prepareHTMLForDocument(QStringLiteral("<STYLE>x</STYLE><p>a</p>")),
                 QStringLiteral("<STYLE>x</STYLE><p>a</p>"));
        QCOMPARE(Util::prepareHTMLForDocument(QStringLiteral("<style>x<p>a</p>")), QStringLiteral("<style>x<p>a</p>"));
        // Each block ends at its nearest end tag; a match reaching to the last one would swallow
        // the "b" as well.
        QCOMPARE(Util::prepareHTMLForDocument(QStringLiteral("<script>a</script>b<script>a</script>")),
                 QStringLiteral("b"));

        // Paragraphs are joined by one space. An image vanishes and the spaces on both sides of it
        // shrink to one, and style and script text does not show up.
        QCOMPARE(Util::parsePlainText(QStringLiteral("<p>a</p><p>b</p>")), QStringLiteral("a b"));
        QCOMPARE(Util::parsePlainText(QStringLiteral("<p>word <img src=\"x.png\"> other</p>")),
                 QStringLiteral("word other"));
        QCOMPARE(Util::parsePlainText(page), QStringLiteral("one two"));
    }

    // Rows break between ">" and a following "<" and at line ends. Blank lines are dropped, and an
    // empty text gives no rows at all rather than one empty row.
    void splitStringToModel()
    {
        QCOMPARE(Util::splitStringToModel(QStringLiteral("<a></a><b>")), (QStringList{"<a>", "</a>", "<b>"}));
        QCOMPARE(Util::splitStringToModel(QString()), QStringList());
        QCOMPARE(Util::splitStringToModel(QStringLiteral("x\n\ny")), (QStringList{"x", "y"}));
        // Text without any break is cut after 10000 characters, so 25000 characters become 10000,
        // 10000 and 5000.
        const QStringList rows = Util::splitStringToModel(QString(25000, QLatin1Char('q')));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).size(), 10000);
        QCOMPARE(rows.at(1).size(), 10000);
        QCOMPARE(rows.at(2).size(), 5000);
    }

    // Each wide character stands for one byte of the sequence under test, not for a decoded
    // character. The rows cover complete sequences of one to four bytes, cut ones, wrong lead
    // bytes and both sides of the surrogate range, whose first code is ED A0 80, right after ED 9F
    // BF.
    void utf8Check_data()
    {
        QTest::addColumn<std::wstring>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << std::wstring() << true;
        QTest::newRow("ascii") << std::wstring(L"abc") << true;
        QTest::newRow("C3 A9") << std::wstring{wchar_t(0xC3), wchar_t(0xA9)} << true;
        QTest::newRow("surrogate ED A0 80") << std::wstring{wchar_t(0xED), wchar_t(0xA0), wchar_t(0x80)} << false;
        QTest::newRow("ED 9F BF") << std::wstring{wchar_t(0xED), wchar_t(0x9F), wchar_t(0xBF)} << true;
        QTest::newRow("overlong C0 80") << std::wstring{wchar_t(0xC0), wchar_t(0x80)} << true;
        QTest::newRow("lone 80") << std::wstring{wchar_t(0x80)} << false;
        QTest::newRow("cut E2 82") << std::wstring{wchar_t(0xE2), wchar_t(0x82)} << false;
        // Taken as a byte, E9 announces a sequence of three, and nothing follows it.
        QTest::newRow("U+00E9 as one element") << std::wstring(L"\u00e9") << false;
        QTest::newRow("F0 9F 98 80") << std::wstring{wchar_t(0xF0), wchar_t(0x9F), wchar_t(0x98), wchar_t(0x80)}
                                     << true;
        QTest::newRow("F8 lead") << std::wstring{wchar_t(0xF8), wchar_t(0x80)} << false;
        // Only the low eight bits count: 0x1C3 becomes C3 and 0x2A9 becomes A9, the valid pair
        // from the row above.
        QTest::newRow("high bits ignored") << std::wstring{wchar_t(0x1C3), wchar_t(0x2A9)} << true;
    }

    void utf8Check()
    {
        QFETCH(std::wstring, text);
        QFETCH(bool, valid);
        QCOMPARE(Util::utf8_check_is_valid(text), valid);
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("url");
        QTest::newRow("user, capitals, port") << "https://user:pw@WWW.Example.COM:8443/a?b#c"
                                              << "www.example.com"
                                              << "https://user:pw@WWW.Example.COM:8443/a?b#c";
        QTest::newRow("host and path without scheme") << "example.com/path"
                                                      << ""
                                                      << "https://example.com/path";
        QTest::newRow("bare host between spaces") << "  example.org "
                                                  << ""
                                                  << "https://example.org";
        QTest::newRow("mail address") << "someone@example.org"
                                      << ""
                                      << "https://someone@example.org";
        QTest::newRow("scheme with spaces") << "ftp://host/x "
                                            << "host"
                                            << "ftp://host/x";
        // The leading space alone separates the two results: no domain is found, while the address
        // is trimmed and keeps its ftp scheme.
        QTest::newRow("scheme after a space") << " ftp://host/x"
                                              << ""
                                              << "ftp://host/x";
    }

    void addresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, domain);
        QFETCH(QString, url);
        QCOMPARE(Util::getDomain(text), domain);
        QCOMPARE(Util::makeUrl(text), url);
    }

    void memory()
    {
        QFile meminfo(QStringLiteral("/proc/meminfo"));
        QVERIFY(meminfo.open(QIODevice::ReadOnly));
        // simplified() squeezes the padding between label and number to one space, which puts the
        // number at index 1. The file counts in kB, so the division by 1024 gives whole MiB,
        // rounded down: 2047 kB would be 1.
        const QList<QByteArray> first = meminfo.readLine().simplified().split(' '); // MemTotal: N kB
        QCOMPARE(Util::totalRAM(), first.at(1).toULongLong() / 1024);
    }

    // AddXmlJson() sets a key in the JSON object, replacing an old value, and also writes an
    // element if given an XML writer. The second call has no writer, so "other" must be missing
    // from the XML text. Only the XML side is escaped.
    void jsonAndXml()
    {
        QJsonObject json{{"key", "old"}};
        QString xmlText;
        QXmlStreamWriter xml(&xmlText);
        Util::AddXmlJson(QStringLiteral("key"), QStringLiteral("new <value>"), json, &xml);
        Util::AddXmlJson(QStringLiteral("other"), QStringLiteral("x"), json);
        QCOMPARE(json.value("key").toString(), QStringLiteral("new <value>"));
        QCOMPARE(json.value("other").toString(), QStringLiteral("x"));
        QCOMPARE(xmlText, QStringLiteral("<key>new &lt;value&gt;</key>"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("doc.json"));
        Util::saveJson(path, QJsonDocument(json));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Comparing parsed objects leaves the layout of the saved text free to change.
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object(), json);
        Util::saveJson(dir.filePath(QStringLiteral("missing/doc.json")), QJsonDocument(json)); // nothing reported
    }

    void sql()
    {
        // The inner block ends the life of the database handle and its queries before
        // removeDatabase() is called; Qt warns that the connection is still in use if any of them
        // remain.
        QTemporaryDir dir;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("util"));
            db.setDatabaseName(dir.filePath(QStringLiteral("t.sqlite")));
            QVERIFY(db.open());
            QSqlQuery create(db);
            QVERIFY(create.exec(QStringLiteral("CREATE TABLE \"Notes\" (\"ID\" INTEGER PRIMARY KEY, \"Note\" TEXT)")));
            QVERIFY(create.exec(QStringLiteral("INSERT INTO \"Notes\" (\"Note\") VALUES ('a'), ('b')")));
            create.finish();
            // SqlEval() gives the first value as an integer. Text that is no number, a result
            // without rows and a statement that fails all give 0, so a caller cannot tell these
            // from a real 0.
            QCOMPARE(Util::SqlEval(db, QStringLiteral("SELECT COUNT(*) FROM \"Notes\"")), 2);
            QCOMPARE(Util::SqlEval(db, QStringLiteral("SELECT \"Note\" FROM \"Notes\"")), 0);
            QCOMPARE(Util::SqlEval(db, QStringLiteral("SELECT 1 FROM \"Notes\" WHERE 0")), 0);
            QCOMPARE(Util::SqlEval(db, QStringLiteral("SELECT FROM nothing")), 0);
            {
                // Only one of the two rows is read, so the statement is still active when the
                // block ends. SQLite refuses to drop a table while a SELECT on it is open, so the
                // drop below depends on the wrapper's destructor.
                SqlQueryWrapper query(db);
                QVERIFY(query.exec(QStringLiteral("SELECT \"Note\" FROM \"Notes\"")));
                QVERIFY(query.next());
            }
            // The wrapper finished its statement: the table can be dropped at once.
            QSqlQuery drop(db);
            QVERIFY2(drop.exec(QStringLiteral("DROP TABLE \"Notes\"")), qPrintable(drop.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("util"));
    }
};

QTEST_MAIN(TestUtil)
#include "tst_util.moc"
