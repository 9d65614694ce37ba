// The domain settings document: what the validator accepts, when a seed or cloud
// candidate replaces the local file, the one log line of every call, the lock
// held by another process and the user's opt-out from cloud updates.

#include "manager/settings/DomainSettingsUpdate.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <unistd.h>

using namespace DomainSettingsUpdate;

namespace {

// Shared by the whole run: the message handler appends to it and init() empties it, so a test sees
// only the lines logged since its own start.
QStringList domainTestLog;

// Keeps info messages only, the type in which the update line is expected; messages of other types
// are dropped here.
void domainTestHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtInfoMsg)
        domainTestLog.append(message);
}

// A valid document; version null leaves the member out, cloud null too.
QByteArray domainDocument(const QVariant& version = QVariant(), const QVariant& cloud = QVariant())
{
    // The smallest document the tests treat as valid: one domain entry with one member, and a
    // script under the single key "generic.expander", whose dot is part of the name.
    QJsonObject object = QJsonDocument::fromJson(R"({"domains":[{"example.org":{"expand":true}}],
        "generic.expander":{"script":"void 0"}})")
                             .object();
    if (version.isValid())
        object.insert("version", QJsonValue::fromVariant(version));
    // Tests for presence, not truth: false is a valid QVariant and must be written, since it's the
    // opt-out.
    if (cloud.isValid())
        object.insert("update.from.cloud", QJsonValue::fromVariant(cloud));
    // QJsonObject keeps its keys sorted, so equal arguments give equal bytes and a test can
    // compare a file with a fresh call.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The marker keeps a file that can't be opened apart from an empty one, so before and after can be
// compared even when no file existed.
QByteArray domainFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed check returns from this helper only; the failure is recorded, but the calling test goes
// on.
void domainWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Runs the update functions on real files in a temporary folder. A typical test writes a local
// document, offers a candidate, then compares the returned outcome with the bytes on disk and the
// captured log. The executable also serves as a second process that holds the lock, which is why
// main() is written out.
class TestDomainSettingsUpdate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by init() before each test row and located in m_dir, so it goes away with the folder.
    QString m_path;

private slots:
    void initTestCase() { qInstallMessageHandler(domainTestHandler); }

    void init()
    {
        // The row "cloud newer" of apply gives "apply-cloud_newer.json"; a slot without rows has
        // an empty tag and ends in "-.json".
        m_path = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + "-" +
                                QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".json");
        QFile::remove(m_path);
        domainTestLog.clear();
    }

    void validate_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("version");

        QTest::newRow("no version") << domainDocument() << "valid"
                                    << "0.0.0.0";
        QTest::newRow("zero") << domainDocument("0.0.0.0") << "valid"
                              << "0.0.0.0";
        QTest::newRow("high") << domainDocument("65535.0.0.1") << "valid"
                              << "65535.0.0.1";
        // In order: too few parts, too many, a leading zero, an empty part, a part above 65535, a
        // letter, a leading space, a sign, and a part of six digits. The text itself is the row
        // name.
        for (const char* bad : {"1.2.3", "1.2.3.4.5", "1.02.3.4", "1..3.4", "1.2.3.65536", "1.2.3.a", " 1.2.3.4",
                                "+1.2.3.4", "123456.0.0.0"})
            QTest::newRow(bad) << domainDocument(bad) << "invalid-version"
                               << "";
        QTest::newRow("number version") << domainDocument(1) << "invalid-version"
                                        << "";
        // The text "false" is not the boolean false, and the wrong type makes the whole document
        // invalid.
        QTest::newRow("cloud as text") << domainDocument("1.0.0.0", "false") << "invalid-schema"
                                       << "";
        QTest::newRow("empty body") << QByteArray() << "invalid-body"
                                    << "";
        // One byte more than 8 MiB (8 x 1024 x 1024 = 8388608). Blanks alone aren't JSON either,
        // so the reason also shows that the size is checked before parsing.
        QTest::newRow("oversized body") << QByteArray(8388609, ' ') << "invalid-body"
                                        << "";
        QTest::newRow("not json") << QByteArray("{\"domains\":") << "invalid-json"
                                  << "";
        // Well-formed JSON, but the top level has to be an object.
        QTest::newRow("array") << QByteArray("[]") << "invalid-json"
                               << "";
        // A plain literal streamed into a row is stored as QString, which wouldn't match the
        // QByteArray column.
        const auto schema = [](const char* json) { return QByteArray(json); };
        QTest::newRow("domains empty") << schema(R"({"domains":[],"generic.expander":{"script":""}})")
                                       << "invalid-schema"
                                       << "";
        // An entry of the domains array holds exactly one domain; two names in one object are
        // refused.
        QTest::newRow("two members") << schema(
                                            R"({"domains":[{"a.org":{},"b.org":{}}],"generic.expander":{"script":""}})")
                                     << "invalid-schema"
                                     << "";
        QTest::newRow("blank name") << schema(R"({"domains":[{"  ":{}}],"generic.expander":{"script":""}})")
                                    << "invalid-schema"
                                    << "";
        QTest::newRow("string settings") << schema(R"({"domains":[{"a.org":"x"}],"generic.expander":{"script":""}})")
                                         << "invalid-schema"
                                         << "";
        QTest::newRow("no script") << schema(R"({"domains":[{"a.org":{}}],"generic.expander":{}})") << "invalid-schema"
                                   << "";
        QTest::newRow("number script") << schema(R"({"domains":[{"a.org":{}}],"generic.expander":{"script":1}})")
                                       << "invalid-schema"
                                       << "";
        // The key is looked up literally and not as a path through nested objects.
        QTest::newRow("nested path is no member")
            << schema(R"({"domains":[{"a.org":{}}],"generic":{"expander":{"script":""}}})") << "invalid-schema"
            << "";
    }

    void validate()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        QFETCH(QString, version);
        // Qualified because the slot of the same name hides the namespace function inside this
        // class; apply needs the same.
        const Document document = DomainSettingsUpdate::validate(body);
        QCOMPARE(document.reason, reason);
        QCOMPARE(document.valid, reason == "valid");
        // An invalid document has no version to compare, so those rows leave the text empty.
        if (document.valid)
            QCOMPARE(document.version.toString(), version);
    }

    // Every outcome of apply with the file it leaves and its log line.
    void apply_data()
    {
        QTest::addColumn<QByteArray>("local"); // empty: no file
        QTest::addColumn<QByteArray>("candidate");
        // The enum travels through the table as int and is cast back in apply().
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("downloaded");
        QTest::addColumn<QString>("line");

        const int seed = int(Source::Seed);
        const int cloud = int(Source::Cloud);
        QTest::newRow("cloud newer") << domainDocument("2.0.15.3") << domainDocument("2.0.16.0") << cloud << true
                                     << "source=cloud local=2.0.15.3 candidate=2.0.16.0 reason=applied";
        QTest::newRow("cloud same") << domainDocument("2.0.15.3") << domainDocument("2.0.15.3") << cloud << true
                                    << "source=cloud local=2.0.15.3 candidate=2.0.15.3 reason=same-or-older";
        // Parts are compared from the left: 14 is below 15, so the 9 against 3 in the last part no
        // longer counts.
        QTest::newRow("cloud older") << domainDocument("2.0.15.3") << domainDocument("2.0.14.9") << cloud << true
                                     << "source=cloud local=2.0.15.3 candidate=2.0.14.9 reason=same-or-older";
        QTest::newRow("no local, zero") << QByteArray() << domainDocument() << cloud << true
                                        << "source=cloud local=invalid candidate=0.0.0.0 reason=applied";
        QTest::newRow("invalid local, seed") << QByteArray("{broken") << domainDocument() << seed << true
                                             << "source=seed local=invalid candidate=0.0.0.0 reason=applied";
        QTest::newRow("both without version") << domainDocument() << domainDocument() << seed << true
                                              << "source=seed local=0.0.0.0 candidate=0.0.0.0 reason=same-or-older";
        QTest::newRow("seed 0.0.0.1") << domainDocument() << domainDocument("0.0.0.1") << seed << true
                                      << "source=seed local=0.0.0.0 candidate=0.0.0.1 reason=applied";
        // The opt-out stands in the local file and outweighs a higher version.
        QTest::newRow("cloud disabled") << domainDocument("1.0.0.0", false) << domainDocument("9.0.0.0") << cloud
                                        << true << "source=cloud local=1.0.0.0 candidate=9.0.0.0 reason=cloud-disabled";
        // After a failed download the body isn't used: the log calls the candidate invalid
        // although the bytes form a valid document.
        QTest::newRow("download failed") << domainDocument("1.0.0.0") << domainDocument("9.0.0.0") << cloud << false
                                         << "source=cloud local=1.0.0.0 candidate=invalid reason=network-error";
        QTest::newRow("seed download flag ignored")
            << domainDocument("1.0.0.0") << domainDocument("2.0.0.0") << seed << false
            << "source=seed local=1.0.0.0 candidate=2.0.0.0 reason=applied";
        QTest::newRow("invalid candidate") << domainDocument("1.0.0.0") << domainDocument("1.2") << cloud << true
                                           << "source=cloud local=1.0.0.0 candidate=invalid reason=invalid-version";
        QTest::newRow("empty candidate") << domainDocument("1.0.0.0") << QByteArray() << seed << true
                                         << "source=seed local=1.0.0.0 candidate=invalid reason=invalid-body";
    }

    void apply()
    {
        QFETCH(QByteArray, local);
        QFETCH(QByteArray, candidate);
        QFETCH(int, source);
        QFETCH(bool, downloaded);
        QFETCH(QString, line);
        if (!local.isEmpty())
            domainWrite(m_path, local);
        const QByteArray before = domainFileBytes(m_path);

        const Outcome outcome = DomainSettingsUpdate::apply(m_path, candidate, Source(source), downloaded);
        // The log line is the single source of the expectations: "reason=applied" gives both the
        // flag and, through section(), the reason "applied".
        const bool applied = line.endsWith("reason=applied");
        QCOMPARE(outcome.applied, applied);
        QCOMPARE(outcome.reason, line.section("reason=", 1));
        // Comparing the whole list also proves that the call logged exactly one info line.
        QCOMPARE(domainTestLog, QStringList{"Domain settings update " + line});
        // Written as received, or not at all; the lock file is gone.
        QCOMPARE(domainFileBytes(m_path), applied ? candidate : before);
        QVERIFY(!QFile::exists(m_path + ".lock"));
    }

    // A newer seed never switches off the user's opt-out.
    void seedKeepsOptOut()
    {
        domainWrite(m_path, domainDocument("1.0.0.0", false));
        QVERIFY(!cloudAllowed(m_path));
        // The seed asks for cloud updates to be on, so a plain copy of it would undo the local
        // choice.
        const Outcome outcome = promoteSeedFrom(domainDocument("2.0.0.0", true));
        QVERIFY(outcome.applied);
        // Parsed instead of compared as bytes, because the file now mixes the seed's version with
        // the local opt-out.
        const QJsonObject written = QJsonDocument::fromJson(domainFileBytes(m_path)).object();
        QCOMPARE(written.value("update.from.cloud"), QJsonValue(false));
        QCOMPARE(written.value("version"), QJsonValue("2.0.0.0"));
        QVERIFY(!cloudAllowed(m_path));
        QCOMPARE(DomainSettingsUpdate::apply(m_path, domainDocument("3.0.0.0"), Source::Cloud, true).reason,
                 "cloud-disabled");
    }

    void cloudAllowedByFile_data()
    {
        QTest::addColumn<QByteArray>("local");
        QTest::addColumn<bool>("allowed");
        // A missing or invalid file holds no readable opt-out, so the cloud may supply a
        // replacement.
        QTest::newRow("missing") << QByteArray() << true;
        QTest::newRow("invalid") << QByteArray("nonsense") << true;
        QTest::newRow("absent member") << domainDocument("1.0.0.0") << true;
        QTest::newRow("true") << domainDocument("1.0.0.0", true) << true;
        QTest::newRow("false") << domainDocument("1.0.0.0", false) << false;
    }

    void cloudAllowedByFile()
    {
        QFETCH(QByteArray, local);
        QFETCH(bool, allowed);
        if (!local.isEmpty())
            domainWrite(m_path, local);
        QCOMPARE(cloudAllowed(m_path), allowed);
    }

    // The lock must be held by a real second process. This one starts its own executable in the
    // helper role, checks that both sources are refused, then lets the helper go and repeats the
    // update.
    void lockHeldByAnotherProcess()
    {
        const QByteArray before = domainDocument("1.0.0.0");
        domainWrite(m_path, before);
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {"--hold-lock", m_path + ".lock"});
        // Waits for the helper's message, since apply() could otherwise run before the lock is
        // taken. If the helper fails to lock, it exits without output and this check fails.
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

        const Outcome outcome = DomainSettingsUpdate::apply(m_path, domainDocument("2.0.0.0"), Source::Cloud, true);
        QCOMPARE(outcome.reason, "lock-unavailable");
        QVERIFY(!outcome.applied);
        QCOMPARE(domainFileBytes(m_path), before);
        // Not taken away by age: an hour old, the holder still has it.
        QFile lockFile(m_path + ".lock");
        QVERIFY(lockFile.open(QIODevice::ReadOnly));
        // QLockFile by default treats a lock older than 30 seconds as stale, so an hour is enough
        // to expose an update that relies on that default.
        QVERIFY(
            lockFile.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        lockFile.close();
        QCOMPARE(DomainSettingsUpdate::apply(m_path, domainDocument("2.0.0.0"), Source::Seed, true).reason,
                 "lock-unavailable");
        // The refused calls must leave the holder's lock file in place.
        QVERIFY(QFile::exists(m_path + ".lock"));

        // End of input ends the helper's read loop; it then returns and its QLockFile releases the
        // lock.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));
        QCOMPARE(holder.exitCode(), 0);
        QCOMPARE(DomainSettingsUpdate::apply(m_path, domainDocument("2.0.0.0"), Source::Cloud, true).reason, "applied");
    }

    void pathsAndSeeds()
    {
        // The local path has to be absolute. The candidate is still validated, so the log line
        // below shows its version next to an invalid local one.
        Outcome outcome = DomainSettingsUpdate::apply("relative.json", domainDocument("1.0.0.0"), Source::Cloud, true);
        QCOMPARE(outcome.reason, "invalid-local-path");
        QCOMPARE(outcome.localVersion, "invalid");
        QCOMPARE(domainTestLog.last(),
                 "Domain settings update source=cloud local=invalid candidate=1.0.0.0 reason=invalid-local-path");
        QVERIFY(!QFile::exists("relative.json"));
        QCOMPARE(read("relative.json").reason, "invalid-local-path");

        domainWrite(m_path, domainDocument("1.0.0.0"));
        // A relative seed folder is refused too, but the local file is still read and its version
        // logged.
        outcome = promoteSeed(m_path, "seed");
        QCOMPARE(outcome.reason, "invalid-seed-path");
        QCOMPARE(domainTestLog.last(),
                 "Domain settings update source=seed local=1.0.0.0 candidate=invalid reason=invalid-seed-path");
        // An absolute folder passes the path check, so the missing seed file gets a reason of its
        // own.
        outcome = promoteSeed(m_path, m_dir.filePath("no-seed-here"));
        QCOMPARE(outcome.reason, "seed-read-failed");

        // A local file larger than any document fails validation when read.
        domainWrite(m_path, QByteArray(9 * 1024 * 1024, ' '));
        QCOMPARE(read(m_path).reason, "invalid-body");
        // An absent file has its own reason, distinct from one with invalid content.
        QCOMPARE(read(m_dir.filePath("absent.json")).reason, "missing");
    }

    void unreadableLocalFile()
    {
        // Permission bits don't stop root from reading, so the failure can't be produced.
        if (geteuid() == 0)
            QSKIP("root reads every file");
        domainWrite(m_path, domainDocument("1.0.0.0"));
        QFile(m_path).setPermissions(QFileDevice::WriteOwner);
        const Document local = read(m_path);
        QCOMPARE(local.reason, "read-failed");
        QVERIFY(local.readFailed);
        // An unreadable file may contain an opt-out nobody can see, so cloud updates are off,
        // whereas a missing or invalid file allows them.
        QVERIFY(!cloudAllowed(m_path));
        QCOMPARE(DomainSettingsUpdate::apply(m_path, domainDocument("2.0.0.0"), Source::Seed, true).reason,
                 "read-failed");
        // Read permission has to come back before the bytes can be compared; the comparison proves
        // that the refused seed changed nothing.
        QFile(m_path).setPermissions(QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        QCOMPARE(domainFileBytes(m_path), domainDocument("1.0.0.0"));
    }

private:
    // Puts the bytes in a folder of their own under the file name promoteSeed() reads, then
    // promotes from that folder to m_path.
    Outcome promoteSeedFrom(const QByteArray& seed)
    {
        const QString folder = m_dir.filePath("seed-" + QString::fromLatin1(QTest::currentTestFunction()));
        QDir().mkpath(folder);
        QFile file(folder + "/domains_settings.json");
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(seed);
        // Writes out buffered bytes before promoteSeed() opens the file by its path.
        file.close();
        return promoteSeed(m_path, folder);
    }
};

// The helper role is checked before Qt Test sees the arguments, as it would reject an option it
// doesn't know.
int main(int argc, char** argv)
{
    // Helper role: hold the lock file until standard input closes.
    if (argc == 3 && qstrcmp(argv[1], "--hold-lock") == 0) {
        QCoreApplication app(argc, argv);
        QLockFile lock(QString::fromLocal8Bit(argv[2]));
        // Zero turns off expiry by age, so the helper never takes over an existing lock just
        // because it's old.
        lock.setStaleLockTime(0);
        // Doesn't wait: if the lock is taken, the helper ends with code 2 and prints nothing.
        if (!lock.tryLock(0))
            return 2;
        std::fputs("locked\n", stdout);
        // Standard output is a pipe here and therefore buffered; without the flush the parent
        // would wait in vain for the line.
        std::fflush(stdout);
        char byte = 0;
        // The bytes themselves are ignored. The read returns 0 once the parent closes the channel
        // or ends, so the helper doesn't outlive it.
        while (std::fread(&byte, 1, 1, stdin) == 1) {
        }
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestDomainSettingsUpdate test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_domain_settings_update.moc"
