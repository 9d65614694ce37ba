// The cookie-consent package folders: the index rules, the choice between the
// cache and the seed with its remarks, and the installation into the cache that
// never downgrades, never replaces a same-version package of another digest and
// gives way to another holder of the cache's lock.

#include "shared/rulepackages/ConsentRulePackage.h"
#include "tests/manager/settings/RulePackageFixture.h"

#include <QLockFile>
#include <QTemporaryDir>

using namespace RulePackageFixture;

// These tests call the package functions directly, without updater, server or network. All folders
// lie below one temporary folder that goes away with the test object.
class TestRulePackages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Gives a path of its own to each test, row and role, for example "loadBest-seed_only-cache".
    // Nothing is created, so a path that is never written to serves as a missing package.
    QString folder(const QString& role) const
    {
        return m_dir.filePath(
            QString("%1-%2-%3").arg(QTest::currentTestFunction(), QTest::currentDataTag(), role).replace(' ', '_'));
    }

private slots:
    // Each row changes a single member of the index's archive object and leaves the rest valid, so
    // a refusal can only come from that member. An empty member name means no change.
    void parseIndex_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("as made") << "" << QJsonValue() << true;
        QTest::newRow("other file name") << "filename" << QJsonValue("cookie-consent-9.0.0.0.zip") << false;
        // The length is right and only the case is wrong; parseIndex() never sees the archive, so
        // this is a matter of form and not of a digest that differs.
        QTest::newRow("upper-case digest") << "sha256" << QJsonValue(QString(64, 'A')) << false;
        QTest::newRow("short digest") << "sha256" << QJsonValue(QString(63, 'a')) << false;
        QTest::newRow("size zero") << "size" << QJsonValue(0) << false;
        QTest::newRow("size over bound") << "size" << QJsonValue(16777217) << false;
        // The bound of 16777216 bytes, 16 MiB, is itself allowed and one byte more is not. The
        // real archive has another size, which does not matter while only the index is read.
        QTest::newRow("size at bound") << "size" << QJsonValue(16777216) << true;
        QTest::newRow("fractional size") << "size" << QJsonValue(10.5) << false;
        QTest::newRow("size as text") << "size" << QJsonValue("10") << false;
    }

    void parseIndex()
    {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(bool, accepted);
        const QString packages = folder("package");
        makeConsentPackage(packages, "1.2.3.4");
        QJsonObject index = QJsonDocument::fromJson(packageBytes(packages + "/latest.json")).object();
        if (!member.isEmpty()) {
            // value() returns a copy, so the changed archive object has to be inserted into the
            // index again to take effect.
            QJsonObject archive = index.value("archive").toObject();
            archive.insert(member, value);
            index.insert("archive", archive);
        }
        QString reason;
        const auto parsed = ConsentRulePackage::parseIndex(QJsonDocument(index).toJson(), &reason);
        // A mismatch ends the test here, so the version below is read only from an index that was
        // really accepted.
        QCOMPARE(bool(parsed), accepted);
        if (!accepted)
            QCOMPARE(reason, "Invalid or unsupported cookie-consent index");
        else
            QCOMPARE(parsed->version, "1.2.3.4");
    }

    void loadBest_data()
    {
        QTest::addColumn<QString>("cacheVersion"); // empty: no package
        QTest::addColumn<QString>("seedVersion");
        QTest::addColumn<bool>("sameContent");
        QTest::addColumn<QString>("chosen"); // "cache", "seed" or ""
        QTest::addColumn<QString>("message");

        QTest::newRow("cache newer") << "2.0.0.0"
                                     << "1.0.0.0" << true << "cache"
                                     << "";
        // Only the last of the four parts differs, and that is enough to prefer the seed.
        QTest::newRow("seed newer") << "1.0.0.0"
                                    << "1.0.0.1" << true << "seed"
                                    << "";
        // At equal versions the cache wins, and with equal digests there is nothing to remark.
        QTest::newRow("equal") << "1.0.0.0"
                               << "1.0.0.0" << true << "cache"
                               << "";
        QTest::newRow("equal, other digest") << "1.0.0.0"
                                             << "1.0.0.0" << false << "cache"
                                             << "Same-version cache/seed hash conflict; valid immutable cache retained";
        // A usable package was found and there is still a remark, because a cache folder was named
        // but held no package. The opposite case in the next row, a missing seed, passes in
        // silence.
        QTest::newRow("seed only") << ""
                                   << "1.0.0.0" << true << "seed"
                                   << "Cache unavailable/invalid; external seed selected";
        QTest::newRow("cache only") << "1.0.0.0"
                                    << "" << true << "cache"
                                    << "";
        QTest::newRow("none") << ""
                              << "" << true << ""
                              << "No valid external cookie-consent package; restore the consent seed or update online";
    }

    void loadBest()
    {
        QFETCH(QString, cacheVersion);
        QFETCH(QString, seedVersion);
        QFETCH(bool, sameContent);
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        const QString cache = folder("cache");
        const QString seed = folder("seed");
        if (!cacheVersion.isEmpty())
            makeConsentPackage(cache, cacheVersion);
        // Other rules change the archive and with it the digest, which is how a row gets two
        // packages of one version that differ.
        if (!seedVersion.isEmpty())
            makeConsentPackage(seed, seedVersion, sameContent ? "{\"rules\": []}" : "{\"rules\": [\"seed\"]}");

        const ConsentRulePackage::Result result = ConsentRulePackage::loadBest({cache, seed, QString()});
        // The error text also carries remarks on a successful choice, so it does not tell success
        // from failure. Only the snapshot does.
        QCOMPARE(result.error, message);
        if (chosen.isEmpty()) {
            QVERIFY(!result.snapshot);
            return;
        }
        QVERIFY(result.snapshot);
        QCOMPARE(result.snapshot->directory, chosen == "cache" ? cache : seed);
        QCOMPARE(result.snapshot->version, chosen == "cache" ? cacheVersion : seedVersion);
    }

    // With an empty cache path no cache is expected, so the seed is taken without the remark that
    // a named but missing cache brings.
    void seedWithoutCacheFolderHasNoRemark()
    {
        const QString seed = folder("seed");
        makeConsentPackage(seed, "1.0.0.0");
        const ConsentRulePackage::Result result = ConsentRulePackage::loadBest({QString(), seed, QString()});
        QVERIFY(result.snapshot);
        QCOMPARE(result.error, QString());
    }

    // The cache's index stays as it was whenever installation is refused.
    void installRefusals_data()
    {
        QTest::addColumn<QString>("cachedVersion");
        QTest::addColumn<QString>("offeredVersion");
        QTest::addColumn<bool>("sameContent");
        QTest::addColumn<bool>("lockHeld");
        QTest::addColumn<QString>("reason"); // empty: installed

        QTest::newRow("newer offered") << "1.0.0.0"
                                       << "1.1.0.0" << true << false << "";
        // Being older is the only ground here; the offered package is valid in itself.
        QTest::newRow("older offered") << "2.0.0.0"
                                       << "1.0.0.0" << true << false
                                       << "A newer consent package is already available; no downgrade";
        QTest::newRow("same version, other digest")
            << "1.0.0.0"
            << "1.0.0.0" << false << false << "Same-version consent hash conflict; no replacement";
        // The offered version is newer and would be installed, so only the held lock can be the
        // reason for the refusal.
        QTest::newRow("lock held") << "1.0.0.0"
                                   << "1.1.0.0" << true << true << "Consent cache is busy; retry on next startup";
    }

    void installRefusals()
    {
        QFETCH(QString, cachedVersion);
        QFETCH(QString, offeredVersion);
        QFETCH(bool, sameContent);
        QFETCH(bool, lockHeld);
        QFETCH(QString, reason);
        const QString cache = folder("cache");
        const QString offered = folder("offered");
        makeConsentPackage(cache, cachedVersion);
        makeConsentPackage(offered, offeredVersion, sameContent ? "{\"rules\": []}" : "{\"rules\": [\"other\"]}");
        // Kept before the attempt, so that a refused installation can be compared with it byte for
        // byte.
        const QByteArray cachedIndex = packageBytes(cache + "/latest.json");
        // install() takes a validated snapshot and not a folder, so the offered package goes
        // through the same check of index against archive as a downloaded one.
        const ConsentRulePackage::Result candidate = ConsentRulePackage::validate(
            packageBytes(offered + "/latest.json"),
            packageBytes(offered + "/cookie-consent-" + offeredVersion + ".zip"), QString());
        QVERIFY2(candidate.snapshot, qPrintable(candidate.error));

        // The lock file has to lie in the cache folder under the very name install() locks, or the
        // two would not exclude each other. The folder exists by now because the cached package
        // was written first. The lock is let go when this object is destroyed.
        QLockFile other(cache + "/.update.lock");
        if (lockHeld)
            QVERIFY(other.tryLock(0));
        QString error;
        const bool installed = ConsentRulePackage::install(candidate.snapshot, {cache, QString(), QString()}, &error);
        // On success the error has to stay empty, so the one expected text also decides whether
        // installation should have happened.
        QCOMPARE(error, reason);
        QCOMPARE(installed, reason.isEmpty());
        if (installed) {
            QCOMPARE(indexVersion(cache), offeredVersion);
            QCOMPARE(packageBytes(cache + "/cookie-consent-" + offeredVersion + ".zip"),
                     packageBytes(offered + "/cookie-consent-" + offeredVersion + ".zip"));
        } else {
            QCOMPARE(packageBytes(cache + "/latest.json"), cachedIndex);
        }
    }

    void validateChecksArchiveAgainstIndex()
    {
        const QString packages = folder("package");
        makeConsentPackage(packages, "1.0.0.0");
        const QByteArray index = packageBytes(packages + "/latest.json");
        QByteArray archive = packageBytes(packages + "/cookie-consent-1.0.0.0.zip");
        // The untouched pair has to pass first; otherwise the refusals below could have another
        // cause than the change made to the archive.
        QVERIFY(ConsentRulePackage::validate(index, archive, QString()).snapshot);
        // Flipping one bit in the middle keeps the size, so this case rests on the digest alone.
        // The appended byte further down changes the size as well, and both end in the same
        // message.
        archive[archive.size() / 2] = char(archive.at(archive.size() / 2) ^ 0x01);
        const ConsentRulePackage::Result changed = ConsentRulePackage::validate(index, archive, QString());
        QVERIFY(!changed.snapshot);
        QCOMPARE(changed.error, "Cookie-consent archive size/hash mismatch");
        QCOMPARE(ConsentRulePackage::validate(index, archive + "x", QString()).error,
                 "Cookie-consent archive size/hash mismatch");
    }
};

// QLockFile, the folders and the package checks need no display, so an application without a GUI
// is enough.
QTEST_GUILESS_MAIN(TestRulePackages)
#include "tst_rule_packages.moc"
