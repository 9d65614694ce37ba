// The custom report header and its JSON form: members of another type read as
// their defaults, unknown members are dropped, all four are always written.

#include "core/reports/ReportCustomization.h"

#include <QJsonDocument>
#include <QTest>

class TestReportCustomization : public QObject
{
    Q_OBJECT

private slots:
    void fromJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");

        QTest::newRow("empty") << QByteArray("{}") << false << ""
                               << ""
                               << "";
        QTest::newRow("all") << QByteArray(R"({"enabled":true,"logo":"aGk=","title":"T","subtitle":"S"})") << true
                             << "aGk="
                             << "T"
                             << "S";
        // A number or a text is not converted to a bool: 1 reads as false here, although the title
        // in the same object is still taken.
        QTest::newRow("number enabled") << QByteArray(R"({"enabled":1,"title":"T"})") << false << ""
                                        << "T"
                                        << "";
        QTest::newRow("text enabled") << QByteArray(R"({"enabled":"true"})") << false << ""
                                      << ""
                                      << "";
        // Each member is judged by itself: the number and the array fall back to empty text while
        // the valid enabled stays true.
        QTest::newRow("number logo") << QByteArray(R"({"enabled":true,"logo":5,"subtitle":["x"]})") << true << ""
                                     << ""
                                     << "";
        QTest::newRow("extra members") << QByteArray(R"({"title":"T","colour":"red","enabled":false})") << false << ""
                                       << "T"
                                       << "";
    }

    void fromJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, enabled);
        QFETCH(QString, logo);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        // QJsonDocument gives an empty object for malformed JSON, so a typing error in a row would
        // look like the "empty" case instead of being reported.
        const ReportCustomization value = ReportCustomization::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(value.enabled, enabled);
        QCOMPARE(value.logo, logo);
        QCOMPARE(value.title, title);
        QCOMPARE(value.subtitle, subtitle);

        // Written back: exactly the four members, whatever was read.
        const QJsonObject written = value.toJson();
        // QJsonObject returns its keys sorted, so the expected list is alphabetical and a member
        // added to the type must be put in its sorted place.
        QCOMPARE(written.keys(), QStringList({"enabled", "logo", "subtitle", "title"}));
        QVERIFY(written.value("enabled").isBool());
        // The round trip starts from the value already read, so wrongly typed and unknown members
        // are gone by then and the comparison holds for those rows too.
        QCOMPARE(ReportCustomization::fromJson(written), value);
    }

    void defaultRecordJson()
    {
        // Objects compare by content, not by member order. The empty texts must be present as
        // strings, since a missing or null member would make the objects differ.
        QCOMPARE(ReportCustomization().toJson(),
                 QJsonDocument::fromJson(R"({"enabled":false,"logo":"","title":"","subtitle":""})").object());
    }
};

QTEST_GUILESS_MAIN(TestReportCustomization)
#include "tst_report_customization.moc"
