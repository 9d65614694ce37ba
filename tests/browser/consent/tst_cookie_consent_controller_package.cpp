// What the consent controller takes from a rule package: the detector rules of
// every rules file merged in case-insensitive path order (a later file's rule
// replaces an earlier one, "$schema" left out), the overrides as stored and the
// upstream commit; a rules or overrides file that is no JSON object refuses the
// package.

#include "ConsentFixture.h"

#include "shared/rulepackages/ConsentRulePackage.h"

#include <QTemporaryDir>

#include <QTest>
#include <utility>

// Writes small rule packages to a temporary directory and compares what the loader returns with
// what went in. Each test passes its file contents to load(), which builds a package folder
// through the shared fixture and hands back the loader's result. One test follows a package that
// loads, down to which file each merged rule came from. The other is data-driven and expects no
// snapshot and one exact error text per row.
class TestCookieConsentPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    int m_packages = 0;

    ConsentRulePackage::Result load(const ConsentPackageFiles& files)
    {
        // The counter is raised before use, so packages go to "1", "2" and so on; no data row can
        // pick up files left by an earlier one.
        const QString folder = m_folder.filePath(QString::number(++m_packages));
        if (!makeConsentPackage(folder, files))
            return {};
        return ConsentRulePackage::loadDirectory(folder, QString());
    }

    // A rules file of one-detector rules, each marked with where it came from.
    static QByteArray rulesFile(const QList<std::pair<QString, QString>>& rules, bool schema = false)
    {
        QJsonObject file;
        if (schema)
            file.insert("$schema", "x");
        for (const auto& [name, from] : rules) {
            file.insert(name, QJsonObject{{"from", from},
                                          {"detectors",
                                           QJsonArray{QJsonObject{{"presentMatcher", QJsonObject{{"type", "css"}}}}}}});
        }
        return QJsonDocument(file).toJson();
    }

private slots:
    void snapshotContent()
    {
        const QJsonObject overrides{{"rules", QJsonObject{{"shared", QJsonObject{{"accept", "button.ok"}}}}}};
        // The names differ in case on purpose: ignoring case, a.json comes before B.json, so B's
        // "shared" wins. In plain byte order "B" sorts before "a", and a's rule would win instead.
        const ConsentRulePackage::Result result =
            load({{"LICENSE", "Test licence\n"},
                  {"overrides.json", QJsonDocument(overrides).toJson()},
                  {"rules/B.json", rulesFile({{"shared", "B"}, {"onlyB", "B"}})},
                  {"rules/a.json", rulesFile({{"shared", "a"}, {"onlyA", "a"}}, true)}});
        // A failure here leaves the function, so the lines below dereference only a snapshot that
        // is set.
        QVERIFY2(result.snapshot, qPrintable(result.error));
        // QJsonObject returns its keys sorted, so this exact list also shows that "$schema" from
        // a.json did not become a rule.
        QCOMPARE(result.snapshot->rules.keys(), (QStringList{"onlyA", "onlyB", "shared"}));
        for (const auto& [name, from] : {std::pair{"shared", "B"}, {"onlyA", "a"}, {"onlyB", "B"}})
            QCOMPARE(result.snapshot->rules.value(name).toObject().value("from"), QJsonValue(from));
        QCOMPARE(result.snapshot->overrides, overrides);
        QCOMPARE(result.snapshot->commit, QString(40, QLatin1Char('a')));
    }

    void refusedContent_data()
    {
        QTest::addColumn<QByteArray>("overrides");
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QString>("error");
        QTest::newRow("rules file not JSON") << QByteArray(R"({"rules": {}})") << QByteArray("{\"a\": ")
                                             << "Invalid cookie-consent detector definitions";
        QTest::newRow("rules file an array")
            << QByteArray(R"({"rules": {}})") << QByteArray("[]") << "Invalid cookie-consent detector definitions";
        // This file is a valid JSON object, but without "$schema" no rule remains, and that is
        // refused too.
        QTest::newRow("only a schema") << QByteArray(R"({"rules": {}})") << QByteArray(R"({"$schema": "x"})")
                                       << "Invalid cookie-consent detector definitions";
        // Here the rules are valid and only the overrides are broken, the reverse of the rows
        // above, so the error text tells which part was refused.
        QTest::newRow("overrides not JSON")
            << QByteArray("rules") << QByteArray(R"({"a": {}})") << "Invalid cookie-consent license/overrides";
    }

    void refusedContent()
    {
        QFETCH(QByteArray, overrides);
        QFETCH(QByteArray, rules);
        QFETCH(QString, error);
        const ConsentRulePackage::Result result =
            load({{"LICENSE", "Test licence\n"}, {"overrides.json", overrides}, {"rules/test.json", rules}});
        QVERIFY(!result.snapshot);
        QCOMPARE(result.error, error);
    }
};

QTEST_GUILESS_MAIN(TestCookieConsentPackage)

#include "tst_cookie_consent_controller_package.moc"
