// Location headers of a resource from a location answer, and their removal.

#include "tests/support/SqliteProgram.h"

#include "core/objects/Resource.h"
#include "core/objects/WorkspaceBase.h"
#include "core/settingsdb/DravoDatabase.h"
#include "core/settingsdb/Location.h"

#include <QTemporaryDir>
#include <QTest>

using Pairs = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(Pairs)

namespace {

QString headerValue(const Resource& resource, const QString& name)
{
    const auto* header = resource.getHeaderByName(name).value<ObjectBase*>();
    return header ? header->value() : QStringLiteral("<none>");
}

} // namespace

class TestLocationHeaders : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("acceptLanguage");
        QTest::addColumn<QString>("zoneName");
        QTest::addColumn<Pairs>("pairs");
        const QString rome = QStringLiteral(
            R"({"latitude":"41.9","longitude":"12.5","ciso2":"IT","liso2":["it"],"timezones":[{"zoneName":"Europe/Rome","gmtOffset":3600}]})");
        QTest::newRow("Rome") << rome << "it-IT"
                              << "Europe/Rome" << Pairs{{"timezone_offset", "60"}, {"Accept-Language", "it-IT,it"}};
        QTest::newRow("India") << R"({"ciso2":"IN","liso2":["hi"],"timezones":[{"gmtOffset":19800}]})"
                               << "hi-IN"
                               << "" << Pairs{{"timezone_offset", "330"}, {"Accept-Language", "hi-IN,hi"}};
        QTest::newRow("negative") << R"({"ciso2":"CA","liso2":["en"],"timezones":[{"gmtOffset":-12600}]})"
                                  << "en-CA"
                                  << "" << Pairs{{"timezone_offset", "-210"}, {"Accept-Language", "en-CA,en"}};
        QTest::newRow("toward zero") << R"({"timezones":[{"gmtOffset":-30}]})"
                                     << ""
                                     << "" << Pairs{{"timezone_offset", "0"}, {"Accept-Language", ""}};
        QTest::newRow("no languages") << R"({"ciso2":"DE"})"
                                      << "DE"
                                      << "" << Pairs{{"timezone_offset", "unknown"}, {"Accept-Language", "DE"}};
        QTest::newRow("empty") << ""
                               << "en-US,en;q=0.9"
                               << "" << Pairs{{"timezone_offset", "unknown"}, {"Accept-Language", "unknown"}};
        QTest::newRow("not JSON") << "not json"
                                  << ""
                                  << "" << Pairs{{"timezone_offset", "unknown"}, {"Accept-Language", ""}};
        // Values of the answer never carry other text into a header.
        QTest::newRow("hostile values")
            << R"({"ciso2":"IT\r\nX-Injected: 1","liso2":["it; q=2"],"timezones":[{"zoneName":"../../x y","gmtOffset":"3600"}]})"
            << "-"
            << "" << Pairs{{"timezone_offset", "0"}, {"Accept-Language", "-,"}};
        // A line feed after a value that is otherwise in its form.
        QTest::newRow("line feed at the end")
            << R"({"ciso2":"IT\n","liso2":["it\n"],"timezones":[{"zoneName":"Europe/Rome\n","gmtOffset":3600}]})"
            << "-"
            << "" << Pairs{{"timezone_offset", "60"}, {"Accept-Language", "-,"}};
        QTest::newRow("fractional offset") << R"({"timezones":[{"gmtOffset":3600.5}]})"
                                           << ""
                                           << "" << Pairs{{"timezone_offset", "0"}, {"Accept-Language", ""}};
        // Out of range before any conversion (a huge double converted to an integer
        // is undefined; the sanitizer build reports it).
        QTest::newRow("huge offset") << R"({"timezones":[{"gmtOffset":1e300}]})"
                                     << ""
                                     << "" << Pairs{{"timezone_offset", "0"}, {"Accept-Language", ""}};
        QTest::newRow("huge negative offset") << R"({"timezones":[{"gmtOffset":-9.3e18}]})"
                                              << ""
                                              << "" << Pairs{{"timezone_offset", "0"}, {"Accept-Language", ""}};
        QTest::newRow("just past the range") << R"({"timezones":[{"gmtOffset":2147483648}]})"
                                             << ""
                                             << "" << Pairs{{"timezone_offset", "0"}, {"Accept-Language", ""}};
    }

    void answers()
    {
        QFETCH(QString, answer);
        QFETCH(QString, acceptLanguage);
        QFETCH(QString, zoneName);
        QFETCH(Pairs, pairs);
        Location location;
        location.Initialize(answer);
        QCOMPARE(location.acceptLanguage, acceptLanguage);
        QCOMPARE(location.timeZoneName, zoneName);
        QCOMPARE(location.headerPairs, pairs);
    }

    void populateAndRemove()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("db.sqlite"));
        DravoDatabase database(path);
        WorkspaceBase workspace;
        workspace.setId(QStringLiteral("W1"));
        database.updateWorkspace(&workspace);
        Resource resource;
        resource.setId(QStringLiteral("R1"));
        resource.setWorkspace(&workspace);
        auto* existing = new ObjectBase(&resource);
        existing->setName(QStringLiteral("Accept-Language"));
        existing->setValue(QStringLiteral("fr"));
        resource.addHeader(existing);
        auto* otherCase = new ObjectBase(&resource);
        otherCase->setName(QStringLiteral("accept-language"));
        resource.addHeader(otherCase);

        Location().populateHeaders(
            QStringLiteral(
                R"({"ciso2":"IT","liso2":["it"],"timezones":[{"zoneName":"Europe/Rome","gmtOffset":3600}]})"),
            &resource, &database);
        QCOMPARE(resource.headers().size(), 3);
        QCOMPARE(resource.getHeaderByName(QStringLiteral("Accept-Language")).value<ObjectBase*>(), existing);
        QCOMPARE(existing->value(), QStringLiteral("it-IT,it"));
        QCOMPARE(headerValue(resource, QStringLiteral("timezone_offset")), QStringLiteral("60"));
        database.updateResource(&resource);
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT count(*) FROM header;")), QStringLiteral("3"));

        Location().removeHeaders(&resource, &database);
        QCOMPARE(resource.headers().size(), 1);
        QCOMPARE(resource.getHeaderByName(QStringLiteral("accept-language")).value<ObjectBase*>(), otherCase);
        QCOMPARE(SqliteProgram::run(path, QStringLiteral("SELECT name FROM header;")),
                 QStringLiteral("accept-language"));
        // Without these headers nothing changes.
        Location().removeHeaders(&resource, &database);
        QCOMPARE(resource.headers().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLocationHeaders)
#include "tst_location_headers.moc"
