// RFC 3161 time stamps against the stand-in's authority.

#include "core/sealing/TS.h"
#include "core/sealing/TimestampText.h"
#include "tests/core/archive/ArchiveTestUtil.h"
#include "tests/core/sealing/SealingTestSupport.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using ArchiveTest::writeFile;

namespace {

// Stamps small files through TS against a local authority and checks both what is accepted and
// what is refused, with the openssl command line as second opinion and as maker of certificate
// chains. A test works on a content file and the query and reply named after it by suffix; these
// lie below one temporary folder shared by the class, so file names must not clash. Which
// authority is trusted depends on the runtime directory in the options. flipByte damages a stored
// reply in place and refuses an offset outside the file.
bool flipByte(const QString& path, qsizetype at)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    if (at < 0 || at >= bytes.size())
        return false;
    // Flipping the lowest bit always changes the byte and keeps the length, so the damage is in
    // the content and not in the size.
    bytes[at] = char(bytes.at(at) ^ 0x01);
    // Reading left the position at the end; without the seek the bytes would be appended as a
    // second copy.
    return file.seek(0) && file.write(bytes) == bytes.size();
}

// What openssl prints of the certificate for the options, after the first "=".
QString certificateField(const QString& certificate, const QStringList& options)
{
    QProcess openssl;
    openssl.start("/usr/bin/openssl", QStringList{"x509", "-in", certificate, "-noout"} + options);
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return {};
    // Cuts at the first "=" and keeps the later ones: "subject=CN=TSA,O=Lab" becomes
    // "CN=TSA,O=Lab".
    return QString::fromUtf8(openssl.readAllStandardOutput()).trimmed().section('=', 1);
}

QString subjectOf(const QString& certificate)
{
    // RFC2253 order puts the most specific part, here the CN, in front. The tests rely on that
    // when they cut the name at its first comma. -esc_msb leaves characters beyond ASCII
    // unescaped.
    return certificateField(certificate, {"-subject", "-nameopt", "RFC2253,-esc_msb"});
}

QString fingerprintOf(const QString& certificate)
{
    return certificateField(certificate, {"-fingerprint", "-sha256"});
}

bool openssl(const QStringList& arguments, const QString& folder)
{
    QProcess process;
    // Certificates, keys and the configuration are named relative to this folder in the arguments.
    process.setWorkingDirectory(folder);
    process.start("/usr/bin/openssl", arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A certificate <name>.pem with its key <name>.key in the folder: self-signed
// when no issuer is named, a CA unless it is the time-stamp signer.
bool makeCertificate(const QString& folder, const QString& name, const QString& subject, const QString& issuer,
                     bool signer)
{
    const QString extensions = folder + "/" + name + ".ext";
    QFile file(extensions);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A time-stamp signer needs timeStamping as its sole extended key usage, marked critical;
    // openssl refuses to sign or verify with another certificate. The CA variant may sign
    // certificates and nothing else of interest here.
    file.write(signer ? "basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,nonRepudiation\n"
                        "extendedKeyUsage=critical,timeStamping\n"
                      : "basicConstraints=critical,CA:TRUE\nkeyUsage=critical,keyCertSign,cRLSign\n");
    // Closed before openssl starts, because buffered text would not be in the file yet.
    file.close();
    // -nodes leaves the key unencrypted, so openssl does not stop to ask for a passphrase.
    const QStringList key{"-newkey", "ec",      "-pkeyopt",   "ec_paramgen_curve:prime256v1",
                          "-nodes",  "-keyout", name + ".key"};
    if (issuer.isEmpty())
        return openssl(QStringList{"req", "-x509"} + key +
                           QStringList{"-out", name + ".pem", "-days", "30", "-subj", subject, "-addext",
                                       "basicConstraints=critical,CA:TRUE", "-addext",
                                       "keyUsage=critical,keyCertSign,cRLSign"},
                       folder);
    // A request is made first and then signed by the issuer, whose .pem and .key must already lie
    // in the folder. Chains are therefore built from the root downwards.
    return openssl(QStringList{"req"} + key + QStringList{"-out", name + ".csr", "-subj", subject}, folder) &&
           openssl({"x509", "-req", "-in", name + ".csr", "-CA", issuer + ".pem", "-CAkey", issuer + ".key",
                    "-CAcreateserial", "-out", name + ".pem", "-days", "30", "-extfile", name + ".ext"},
                   folder);
}

// A reply for the file from the authority of the folder, signed by "tsa" and
// carrying the certificates named (each <name>.pem), or only its signer.
bool stampBy(const QString& folder, const QStringList& carried, const QString& file)
{
    QByteArray chain;
    for (const QString& name : carried) {
        QFile certificate(folder + "/" + name + ".pem");
        if (!certificate.open(QIODevice::ReadOnly))
            return false;
        chain += certificate.readAll();
    }
    // openssl needs an existing serial file to number its replies.
    if (!writeFile(folder + "/carried.pem", chain) || !writeFile(folder + "/serial", "01\n"))
        return false;
    // The certs line is left out when nothing is to be carried, so the reply then holds the
    // signer's certificate alone.
    const QByteArray config = "[ tsa ]\ndefault_tsa = t\n[ t ]\ndir = " + folder.toUtf8() +
                              "\nserial = $dir/serial\nsigner_cert = $dir/tsa.pem\nsigner_key = $dir/tsa.key\n" +
                              (carried.isEmpty() ? QByteArray() : QByteArray("certs = $dir/carried.pem\n")) +
                              "signer_digest = sha256\ndefault_policy = 1.3.6.1.4.1.58213.9\ndigests = sha256\n"
                              "ess_cert_id_alg = sha256\n";
    // -cert asks the authority to include its certificate. Without it the reply would carry none,
    // and neither signer nor chain could be read from it.
    return writeFile(folder + "/tsa.cnf", config) &&
           openssl({"ts", "-query", "-data", file, "-sha256", "-cert", "-no_nonce", "-out", file + ".tsq"}, folder) &&
           openssl({"ts", "-reply", "-config", "tsa.cnf", "-queryfile", file + ".tsq", "-out", file + ".tsr"}, folder);
}

QStringList artifacts(const QString& file)
{
    QStringList present;
    // The fixed order of the suffixes makes the result comparable with a literal list, whatever
    // order the folder has.
    for (const char* suffix : {".tsq", ".tsq_text", ".tsr", ".tsq_validate"})
        if (QFileInfo::exists(file + QLatin1String(suffix)))
            present << QString::fromLatin1(suffix);
    return present;
}

} // namespace

class TestTimestamps : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    StandinServer m_standin;
    // The run-time folder of a machine that trusts another authority only.
    QString m_otherRuntime;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(SealingTest::startServices(m_dir.path(), m_standin, &error), qPrintable(error));
        const QString other = SealingTest::makeOtherAuthority(m_dir.path(), &error);
        QVERIFY2(!other.isEmpty(), qPrintable(error));
        m_otherRuntime = m_dir.filePath("other-ts");
        // The checks' own work folders go here.
        QVERIFY(QDir().mkpath(m_dir.filePath("tmp")));
        // Qt and openssl look up the temporary folder through TMPDIR. Pointing it at an empty
        // folder lets replyOfAnotherAuthority prove later that nothing was left there. m_dir
        // itself already exists and is not affected.
        qputenv("TMPDIR", QFile::encodeName(m_dir.filePath("tmp")));
        QVERIFY(SealingTest::trustAuthority(other, m_otherRuntime));
    }

    void stampVerifiesWithTheStandardTool()
    {
        const QString file = m_dir.filePath("summary.json");
        QVERIFY(writeFile(file, "{\"summary\": true}"));
        QVERIFY(TS::doTS(file, file + ".tsq", file + ".tsr"));
        // Stamping leaves the query, its text form and the reply; the validation text is not among
        // them.
        QCOMPARE(artifacts(file), QStringList({".tsq", ".tsq_text", ".tsr"}));
        // State 1 is a complete pair. pairState below covers 0 for no files and 2 for an
        // incomplete pair.
        QCOMPARE(TS::timestampArtifactPairState(file + ".tsq", file + ".tsr"), 1);
        QVERIFY(TS::validateOptionalTS(file, file + ".tsq", file + ".tsr"));

        QProcess openssl;
        // Verified without TS, so an error shared by its stamping and checking code cannot hide.
        openssl.start("/usr/bin/openssl",
                      {"ts", "-verify", "-data", file, "-in", file + ".tsr", "-CAfile", m_standin.dataDir() + "/ca.pem",
                       "-untrusted", m_standin.dataDir() + "/tsa.pem"});
        QVERIFY(openssl.waitForFinished(30000));
        QVERIFY(openssl.readAllStandardOutput().contains("Verification: OK"));

        // The token no longer belongs to the file once it changed.
        QVERIFY(writeFile(file, "{\"summary\": false}"));
        QVERIFY(!TS::validateTS(file, file + ".tsq", file + ".tsr"));
        // A refused validation must not leave its result file, which could be taken for a passed
        // one.
        QVERIFY(!QFileInfo::exists(file + ".tsq_validate"));
    }

    // A stored reply checked against the file alone, as the integrity check does.
    void replyIsCheckedAgainstTheFileItself()
    {
        const QString file = m_dir.filePath("checked-summary.json");
        QVERIFY(writeFile(file, "{\"summary\": 1}"));
        QVERIFY(TS::doTS(file, file + ".tsq", file + ".tsr"));
        const TimestampRequestOptions options;
        QCOMPARE(TS::verifyReplyForFile(file, file + ".tsr", options).verdict, TimestampVerdict::Verified);
        // No query is needed.
        QVERIFY(QFile::remove(file + ".tsq"));
        QCOMPARE(TS::verifyReplyForFile(file, file + ".tsr", options).verdict, TimestampVerdict::Verified);

        // The new content has the same length as the old, so the difference can be found through
        // the digest alone.
        QVERIFY(writeFile(file, "{\"summary\": 2}"));
        QCOMPARE(TS::verifyReplyForFile(file, file + ".tsr", options).verdict, TimestampVerdict::Failed);
        // The content is put back first, so the next failures come from the reply and not from the
        // file.
        QVERIFY(writeFile(file, "{\"summary\": 1}"));
        QVERIFY(QFile::resize(file + ".tsr", QFileInfo(file + ".tsr").size() / 2));
        QCOMPARE(TS::verifyReplyForFile(file, file + ".tsr", options).verdict, TimestampVerdict::Failed);
        // A missing reply counts as Failed. Unavailable is kept for the case below, where the
        // checking side lacks what it needs.
        QCOMPARE(TS::verifyReplyForFile(file, file + ".missing", options).verdict, TimestampVerdict::Failed);

        // Without the authority's certificates nothing can be said.
        TimestampRequestOptions elsewhere;
        elsewhere.runtimeDirectory = m_dir.filePath("no-certificates");
        QVERIFY(QDir().mkpath(elsewhere.runtimeDirectory));
        QCOMPARE(TS::verifyReplyForFile(file, file + ".tsr", elsewhere).verdict, TimestampVerdict::Unavailable);
    }

    // One reply judged where its authority is trusted and where only another one
    // is: intact, it is the other machine's "untrusted", naming its signer and
    // time; a reply of other data or with a changed byte is a failure on both.
    void replyOfAnotherAuthority_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("trusted");
        QTest::addColumn<int>("elsewhere");
        const int verified = int(TimestampVerdict::Verified);
        const int failed = int(TimestampVerdict::Failed);
        // The one row where the two machines disagree: an intact reply is Verified where its
        // authority is known and Untrusted elsewhere. Damage must show as Failed on both, so that
        // it is never mistaken for a mere question of trust.
        QTest::newRow("as made") << "" << verified << int(TimestampVerdict::Untrusted);
        QTest::newRow("reply of other data") << "other data" << failed << failed;
        QTest::newRow("imprint changed in the token") << "imprint" << failed << failed;
        QTest::newRow("signature damaged") << "signature" << failed << failed;
        QTest::newRow("cut short") << "cut" << failed << failed;
    }

    void replyOfAnotherAuthority()
    {
        QFETCH(QString, change);
        QFETCH(int, trusted);
        QFETCH(int, elsewhere);
        const QString file = m_dir.filePath("carried-summary.json");
        const QByteArray content("{\"carried\": true}");
        QVERIFY(writeFile(file, content));
        // Each row stamps afresh, so the damage done by the row before is gone.
        QVERIFY(TS::doTS(file, file + ".tsq", file + ".tsr"));
        const QString reply = file + ".tsr";
        QFile stored(reply);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray token = stored.readAll();
        stored.close();
        if (change == "other data") {
            const QString other = m_dir.filePath("other-summary.json");
            QVERIFY(writeFile(other, "{\"other\": true}"));
            QVERIFY(TS::doTS(other, other + ".tsq", other + ".tsr"));
            // QFile::copy does not overwrite, so the old reply has to be removed first.
            QVERIFY(QFile::remove(reply) && QFile::copy(other + ".tsr", reply));
        } else if (change == "imprint") {
            // The token holds the SHA-256 of the content as 32 raw bytes. Finding them gives the
            // place to change, and offset 7 lies inside them.
            const qsizetype at = token.indexOf(QCryptographicHash::hash(content, QCryptographicHash::Sha256));
            // indexOf gives -1 when the digest is not there; without this check at + 7 would be 6
            // and an unrelated byte would be changed.
            QVERIFY(at > 0);
            QVERIFY(flipByte(reply, at + 7));
        } else if (change == "signature") {
            // The last bytes of the token are its signature value.
            QVERIFY(flipByte(reply, token.size() - 20));
        } else if (change == "cut") {
            QVERIFY(QFile::resize(reply, token.size() - 40));
        }

        // Both checks read the same damaged file; what differs between them is the runtime
        // directory.
        QCOMPARE(int(TS::verifyReplyForFile(file, reply, TimestampRequestOptions()).verdict), trusted);
        TimestampRequestOptions options;
        options.runtimeDirectory = m_otherRuntime;
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const TimestampCheck check = TS::verifyReplyForFile(file, reply, options);
        QCOMPARE(int(check.verdict), elsewhere);
        // The trust file is named whatever the verdict, so this check stands before the early
        // return.
        QCOMPARE(check.trustFile, QDir(m_otherRuntime).absoluteFilePath("cacert.pem"));
        // What follows concerns a reply that is intact but unknown here; the damaged rows end at
        // this point.
        if (check.verdict != TimestampVerdict::Untrusted)
            return;
        // The signer by its subject and fingerprint, as openssl reads its certificate:
        // each stand-in's authority has a subject of its own, so the authority that
        // this machine trusts does not read like the one that signed.
        const QString signer = m_standin.dataDir() + "/tsa.pem";
        QCOMPARE(check.signer, subjectOf(signer));
        QCOMPARE(check.signerFingerprint, certificateField(signer, {"-fingerprint", "-sha256"}));
        QVERIFY2(check.signer.startsWith("CN=Quorvex Stand-in TSA,OU=Authority "), qPrintable(check.signer));
        QVERIFY(check.signer != subjectOf(m_otherRuntime + "/tsa.crt"));
        // Dropping the first part, the CN, leaves the same rest for the CA and its signer: both
        // carry the OU of their authority.
        QCOMPARE(subjectOf(m_standin.dataDir() + "/ca.pem").section(',', 1), check.signer.section(',', 1));
        // The CA to add is the one that issued the signer, which the token carries.
        QCOMPARE(check.authority, subjectOf(m_standin.dataDir() + "/ca.pem"));
        QCOMPARE(check.authorityFingerprint, fingerprintOf(m_standin.dataDir() + "/ca.pem"));
        // Naming the signer's own certificate as the one to add would be wrong; the two
        // fingerprints must differ.
        QVERIFY(check.authorityFingerprint != check.signerFingerprint);
        const QDateTime stated = QDateTime::fromString(check.stampTime, Qt::ISODateWithMs);
        QVERIFY2(stated.isValid() && stated.timeSpec() == Qt::UTC, qPrintable(check.stampTime));
        // The stamp was made moments ago, so two minutes leave room for a slow run while a time
        // read in the wrong zone would still be hours off.
        QVERIFY2(qAbs(stated.secsTo(before)) < 120, qPrintable(check.stampTime));
        // The check leaves nothing of its own behind.
        QCOMPARE(QDir(m_dir.filePath("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    // The CA certificate that would make this machine trust a signer, found in
    // what the token carries: the self-signed top of the chain that openssl
    // checks link by link from the signer. Where the token stops short of it,
    // or carries a look-alike that did not issue the chain, only the name that
    // the chain gives its issuer is known.
    void authorityOfTheChain_data()
    {
        QTest::addColumn<bool>("intermediate");
        QTest::addColumn<QStringList>("carried");
        QTest::addColumn<bool>("fingerprinted");
        QTest::newRow("root above the signer") << false << QStringList{"root"} << true;
        QTest::newRow("through an intermediate") << true << QStringList{"root", "intermediate"} << true;
        // The root is not in the token, but the intermediate names it as its issuer. So the name
        // is known and the fingerprint is not.
        QTest::newRow("intermediate only") << true << QStringList{"intermediate"} << false;
        QTest::newRow("signer only") << false << QStringList() << false;
        // The forged root has the same subject as the real one but another key. A search by name
        // would accept it; checking the signature does not.
        QTest::newRow("look-alike root") << false << QStringList{"forged"} << false;
    }

    void authorityOfTheChain()
    {
        QFETCH(bool, intermediate);
        QFETCH(QStringList, carried);
        QFETCH(bool, fingerprinted);
        // Each row gets a folder of its own, since all use the same certificate names: "signer
        // only" becomes chain-signer-only.
        const QString folder = m_dir.filePath(QString("chain-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(QDir().mkpath(folder));
        const QString root = "/O=Chain Lab/CN=Chain Lab Root";
        QVERIFY(makeCertificate(folder, "root", root, QString(), false));
        // Same subject as the root, made with a separate key pair.
        QVERIFY(makeCertificate(folder, "forged", root, QString(), false));
        if (intermediate)
            QVERIFY(makeCertificate(folder, "intermediate", "/O=Chain Lab/CN=Chain Lab Issuing CA", "root", false));
        // Comes last because its issuer must exist. With an intermediate the chain has three
        // links, otherwise two.
        QVERIFY(makeCertificate(folder, "tsa", "/O=Chain Lab/CN=Chain Lab TSA", intermediate ? "intermediate" : "root",
                                true));
        const QString file = folder + "/summary.json";
        QVERIFY(writeFile(file, "{\"chain\": true}"));
        QVERIFY(stampBy(folder, carried, file));

        TimestampRequestOptions options;
        // This runtime trusts neither the real root nor the forged one, so every row starts out
        // Untrusted.
        options.runtimeDirectory = m_otherRuntime;
        const TimestampCheck check = TS::verifyReplyForFile(file, file + ".tsr", options);
        QCOMPARE(check.verdict, TimestampVerdict::Untrusted);
        QCOMPARE(check.signerFingerprint, fingerprintOf(folder + "/tsa.pem"));
        // The same name is expected in every row: either from the carried root or from the issuer
        // field of the last certificate in the chain.
        QCOMPARE(check.authority, subjectOf(folder + "/root.pem"));
        QCOMPARE(check.authorityFingerprint, fingerprinted ? fingerprintOf(folder + "/root.pem") : QString());
        // Once that certificate is trusted, the same reply verifies.
        const QString runtime = folder + "/ts";
        QVERIFY(QFile::copy(folder + "/root.pem", folder + "/ca.pem") && SealingTest::trustAuthority(folder, runtime));
        options.runtimeDirectory = runtime;
        // Holds in every row: where an intermediate signed the signer, the token carries it, so
        // trusting the root is enough to close the chain.
        QCOMPARE(TS::verifyReplyForFile(file, file + ".tsr", options).verdict, TimestampVerdict::Verified);
    }

    // What openssl prints of a token is outside input: read with care.
    void opensslTextIsReadCarefully_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("time");
        QTest::newRow("as printed") << QByteArray("subject=CN=TSA,O=Lab\nTime stamp: Dec 30 02:40:59.423 2026 GMT\n")
                                    << "CN=TSA,O=Lab"
                                    << "2026-12-30T02:40:59.423Z";
        QTest::newRow("day padded, no fraction")
            << QByteArray("Status: Granted.\r\nTime stamp: Mar  4 10:11:12 2024 GMT\r\n") << ""
            << "2024-03-04T10:11:12Z";
        // Cut, not rounded: .4567891 gives .456, where rounding would give .457.
        QTest::newRow("fraction beyond milliseconds")
            << QByteArray("Time stamp: Jan 01 00:00:00.4567891 2030 GMT") << ""
            << "2030-01-01T00:00:00.456Z";
        // A time that cannot be read as a date is passed on as printed, not dropped and not moved
        // to a neighbouring day.
        QTest::newRow("no such date") << QByteArray("Time stamp: Feb 30 00:00:00 2030 GMT") << ""
                                      << "Feb 30 00:00:00 2030 GMT";
        // Without GMT the zone is unknown, so the text stays as it is and gets no Z.
        QTest::newRow("not UTC") << QByteArray("Time stamp: Feb 3 00:00:00 2030") << ""
                                 << "Feb 3 00:00:00 2030";
        QTest::newRow("unknown month") << QByteArray("Time stamp: Foo 3 00:00:00 2030 GMT") << ""
                                       << "Foo 3 00:00:00 2030 GMT";
        QTest::newRow("no lines") << QByteArray("Verification: OK\n") << ""
                                  << "";
        // The escape character and the two invisible Unicode characters each become one U+FFFD, so
        // text from a certificate can neither steer a terminal nor reorder or break a line. The
        // printable rest, such as "[2J", stays.
        QTest::newRow("control and direction characters") << QByteArray("subject=CN=\x1b[2J\xe2\x80\xae"
                                                                        "evil\xe2\x80\xa8x\n")
                                                          << QStringLiteral("CN=\uFFFD[2J\uFFFDevil\uFFFDx") << "";
        QTest::newRow("not UTF-8") << QByteArray("subject=CN=\xff\xfe\n") << QStringLiteral("CN=\uFFFD\uFFFD") << "";
        // The mark for the cut comes on top of the limit, so the result is one character longer
        // than SubjectLimit.
        QTest::newRow("long subject") << QByteArray("subject=") + QByteArray(2000, 'a')
                                      << QString(TimestampText::SubjectLimit, QLatin1Char('a')) + QChar(0x2026) << "";
    }

    void opensslTextIsReadCarefully()
    {
        QFETCH(QByteArray, output);
        QFETCH(QString, subject);
        QFETCH(QString, time);
        // Both readers run on every row, so each also has to give an empty string when its line is
        // absent.
        QCOMPARE(TimestampText::subject(output), subject);
        QCOMPARE(TimestampText::stampTime(output), time);
    }

    void failuresLeaveNoArtifacts_data()
    {
        QTest::addColumn<QString>("authority");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QString>("code");
        QTest::newRow("authority down") << "down" << 120000 << "http_error";
        QTest::newRow("not found") << "404" << 120000 << "http_error";
        // The short limit keeps this row quick; the other two fail by themselves long before
        // theirs.
        QTest::newRow("no answer") << "silent" << 300 << "timeout";
    }

    void failuresLeaveNoArtifacts()
    {
        QFETCH(QString, authority);
        QFETCH(int, timeoutMs);
        QFETCH(QString, code);
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        TimestampRequestOptions options;
        options.timeoutMs = timeoutMs;
        if (authority == "down") {
            // The port is read before closing; afterwards the connection is refused at once.
            options.tsaUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/tsa").arg(silent.serverPort()));
            silent.close();
        } else if (authority == "404") {
            options.tsaUrl = m_standin.url("missing");
        } else {
            // The system completes the connection for a listening socket, but nobody reads the
            // request or answers, so the time limit has to end it.
            options.tsaUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/tsa").arg(silent.serverPort()));
        }
        const QString file = m_dir.filePath("failing.txt");
        QVERIFY(writeFile(file, "content"));
        // A reply from an earlier attempt is already there. If a failed stamping left it, it would
        // look like the result of the new one.
        QVERIFY(writeFile(file + ".tsr", "stale reply"));
        const TimestampTiming timing = TS::doTSWithTiming(file, file + ".tsq", file + ".tsr", options);
        QCOMPARE(timing.resultCode, code);
        // Even with the authority down the query exists and the request counts as sent; httpOk is
        // what tells the failure apart.
        QVERIFY(timing.queryCreated && timing.requestSent && !timing.httpOk && timing.cleanupOk);
        QVERIFY(artifacts(file).isEmpty());
        QVERIFY(!TS::doTS(file, file + ".tsq", file + ".tsr", options));
        QVERIFY(artifacts(file).isEmpty());
    }

    void emptyPathsAndMissingFile()
    {
        // An empty path already fails the clearing of old outputs, and the result code names that
        // step. The missing file below has proper paths and gets as far as the query.
        const TimestampTiming timing = TS::doTSWithTiming(m_dir.filePath("x"), QString(), m_dir.filePath("x.tsr"));
        QCOMPARE(timing.resultCode, QStringLiteral("output_cleanup_failed"));
        QVERIFY(!timing.cleanupOk);
        QVERIFY(!TS::validateTS(m_dir.filePath("x"), QString(), m_dir.filePath("x.tsr")));
        QVERIFY(!TS::discardTimestampArtifacts(QString(), m_dir.filePath("x.tsr")));
        QCOMPARE(
            TS::doTSWithTiming(m_dir.filePath("missing"), m_dir.filePath("missing.tsq"), m_dir.filePath("missing.tsr"))
                .resultCode,
            QStringLiteral("query_failed"));
    }

    void pairState()
    {
        const QString q = m_dir.filePath("p.tsq"), r = m_dir.filePath("p.tsr");
        QCOMPARE(TS::timestampArtifactPairState(q, r), 0);
        // No stamp at all is acceptable to the optional check, but half a pair is not, as the lone
        // query below shows.
        QVERIFY(TS::validateOptionalTS(m_dir.filePath("p"), q, r));
        QVERIFY(writeFile(q, "q"));
        QCOMPARE(TS::timestampArtifactPairState(q, r), 2);
        QVERIFY(!TS::validateOptionalTS(m_dir.filePath("p"), q, r));
        // An empty reply counts as missing, so the state stays 2 although both files exist.
        QVERIFY(writeFile(r, QByteArray()));
        QCOMPARE(TS::timestampArtifactPairState(q, r), 2);
        // One path given for both roles is no pair, even though that file exists and has content.
        QCOMPARE(TS::timestampArtifactPairState(q, q), 2);
        // The validation text is named after the query, so discarding the pair has to remove it
        // although it is not passed in.
        QVERIFY(writeFile(q + "_validate", "stale"));
        QVERIFY(TS::discardTimestampArtifacts(q, r));
        QVERIFY(!QFileInfo::exists(q + "_validate") && !QFileInfo::exists(q) && !QFileInfo::exists(r));
    }

    void artifactPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("artifact");
        QTest::newRow("query") << "a/b.json.tsq" << true;
        // Suffixes match in any mix of case, here and in the two rows below.
        QTest::newRow("capital reply") << "a/b.TSR" << true;
        QTest::newRow("text dump") << "b.tsq_TEXT" << true;
        QTest::newRow("validation") << "b.Tsq_Validate" << true;
        // The suffix must end the path; a further extension makes it an ordinary file.
        QTest::newRow("further extension") << "b.tsq.bak" << false;
        QTest::newRow("plain") << "b.json" << false;
    }

    void artifactPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, artifact);
        QCOMPARE(TS::isTimestampArtifactPath(path), artifact);
    }
};

QTEST_GUILESS_MAIN(TestTimestamps)
#include "tst_timestamps.moc"
