// The integrity verifier over sealed cases made by independent tools: progress,
// log lines, results, the result table and the stored integrity state; and over a
// case that the project's own sealing and closure packed.

#include "tests/core/integrity/IntegrityFixture.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/library/Catalogues.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/RecordTextTable.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/AcquisitionArchive.h"
#include "core/sealing/AcquisitionHashList.h"
#include "core/util/DisplayText.h"
#include "manager/cases/CaseClosure.h"
#include "manager/integrity/IntegrityFindings.h"
#include "manager/integrity/IntegrityResultModel.h"
#include "manager/integrity/IntegrityVerifier.h"
#include "manager/integrity/SealedCopies.h"
#include "manager/integrity/UntrustedStampText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>

using IntegrityCheck::Status;

namespace {

// Runs the verifier over real packages on disk and checks what a user would get from it: signals,
// log, result table and the stored state. One sealed case, made once in initTestCase below m_root,
// is shared by the tests that need an intact one; tests that alter or hold a package make their
// own. A run is asynchronous: a test starts it with a request, waits for the finished signal and
// then reads the results and the state file. The table and the texts are also checked without a
// run, from records built by hand. State keys and digests are computed here a second time, so that
// the verifier is not compared with itself.
QVariantMap rowOf(const QAbstractItemModel* model, int row)
{
    QVariantMap values;
    const QHash<int, QByteArray> roles = model->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        values.insert(QString::fromLatin1(it.value()), model->data(model->index(row, 0), it.key()));
    return values;
}

// One state for each row in row order, so a comparison with a list also checks the number of rows
// and their order.
QStringList statesOf(const QAbstractItemModel* model)
{
    QStringList states;
    for (int row = 0; row < model->rowCount(); ++row)
        states.append(rowOf(model, row).value(QStringLiteral("resultState")).toString());
    return states;
}

// A missing file and one that does not parse both give an empty object, so the caller's comparison
// fails and not this helper.
QJsonObject readState(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// The key of a state entry worked out by the shell, independently of the verifier's own code: the
// SHA-256 of the folder, a newline and the id, with no newline at the end. For /cases/C-1 and A-1
// it hashes "/cases/C-1", a newline, "A-1". The folder is hashed as it is given, so callers pass
// it clean, without a slash at its end. Folder and id go in as arguments, not as part of the
// script, so blanks and quotes in them change nothing.
QString shellKey(const QString& folder, const QString& id)
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("printf '%s\\n%s' \"$1\" \"$2\" | sha256sum | cut -d' ' -f1"),
                   QStringLiteral("sh"), folder, id});
    process.waitForFinished();
    return QString::fromLatin1(process.readAllStandardOutput().trimmed());
}

// Makes the parent folders first; if that fails, the open fails after it and reports the error for
// both. A file that exists is replaced, and a short write counts as a failure.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Describes a file as a request records a package, with its size and three digests. The file is
// read into memory whole, which suits the small archives made here. One that cannot be read gives
// size 0 and the digests of no bytes, so the mistake shows up later as a mismatch.
IntegrityCheck::Package packageOf(const QString& id, const QString& path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const auto hex = [&bytes](QCryptographicHash::Algorithm algorithm) {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
    };
    return {id,
            bytes.size(),
            {{IntegrityCheck::Md5Key, hex(QCryptographicHash::Md5)},
             {IntegrityCheck::Sha2Key, hex(QCryptographicHash::Sha256)},
             {IntegrityCheck::Sha3Key, hex(QCryptographicHash::Sha3_256)}}};
}

} // namespace

// Qt Test runs the slots in the order of their declaration, with initTestCase first. A slot whose
// name ends in _data fills the table for the slot of the same name, which then runs once for each
// row.
class TestIntegrityVerifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultModelRows();
    void resultTexts();
    void wholeCaseRunRecordsVerifiedPackages();
    void oneAcquisitionRunLogsItsFiles();
    void alteredPackageIsRecordedAndCancelledRunStops_data();
    void alteredPackageIsRecordedAndCancelledRunStops();
    void savingMergesAndLockedStateKeepsSessionResult();
    void importedCaseStartsFromItsOwnVerdicts();
    void caseContentFollowsItsAcquisitions();
    void recordedCopiesAreReadOnlyWhenSound_data();
    void recordedCopiesAreReadOnlyWhenSound();
    void destructionWaitsForTheRun();
    void ownClosedCaseWithUnusualNamesVerifies();
    void archiveFailureReadsInTheWindowLanguage_data();
    void archiveFailureReadsInTheWindowLanguage();
    void alteredCopyNote_data();
    void alteredCopyNote();
    void custodyFindingsNameTheirRow_data();
    void custodyFindingsNameTheirRow();

private:
    // The request over the shared case. For the whole case it holds three acquisitions, the case
    // package and the case's hash list. Otherwise mid(1, 1) takes the second acquisition alone,
    // without the two checks of the case, which is why the tests of a single run expect A-2.
    IntegrityCheck::Request request(bool wholeCase) const
    {
        IntegrityCheck::Request request;
        request.caseId = QStringLiteral("C-1");
        request.caseDirectory = m_sealed.caseDirectory;
        request.workRoot = m_root.filePath(QStringLiteral("temp"));
        request.wholeCase = wholeCase;
        request.verifyCasePackage = wholeCase;
        request.verifyCaseHashList = wholeCase;
        request.casePackage = m_sealed.casePackage;
        request.acquisitions = wholeCase ? m_sealed.acquisitions : m_sealed.acquisitions.mid(1, 1);
        return request;
    }

    // Holds the shared sealed case and, below "temp", the work folder of the runs over it. Several
    // tests check that nothing is left in that work folder, so nothing else should be put there.
    QTemporaryDir m_root;
    IntegrityFixture::SealedCase m_sealed;
};

void TestIntegrityVerifier::initTestCase()
{
    // A failure here ends the whole test program before its first test, as no test of the shared
    // case could mean anything without it.
    QVERIFY(IntegrityFixture::makeSealedCase(m_root.path(), QStringLiteral("C-1"), {"A-1", "A-2", "A-3"}, &m_sealed));
}

void TestIntegrityVerifier::resultModelRows()
{
    IntegrityResultModel model;
    // Neither check of the case is asked for, so the table has the three acquisitions and no row
    // for the case.
    IntegrityCheck::Request request;
    request.caseId = QStringLiteral("C");
    request.acquisitions = {
        {QStringLiteral("A"), -1, {}}, {QStringLiteral("B"), -1, {}}, {QStringLiteral("D"), -1, {}}};
    model.reset(request);
    QCOMPARE(model.rowCount(), 3);
    // Row numbers count from 1 while model rows count from 0, so row 2 shows 3.
    QCOMPARE(rowOf(&model, 2).value(QStringLiteral("rowNumber")).toInt(), 3);
    QCOMPARE(rowOf(&model, 0).value(QStringLiteral("kind")).toString(), QStringLiteral("acquisition"));
    QCOMPARE(statesOf(&model), (QStringList{"pending", "pending", "pending"}));
    // Qt::UserRole itself and Qt::UserRole + 7 are no roles of this model, and row 3 is one past
    // the last of three. Each must give an invalid QVariant. A row has no children, as Qt expects
    // of a list model.
    QVERIFY(!model.data(model.index(0, 0), Qt::UserRole).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::UserRole + 7).isValid());
    QVERIFY(!model.data(model.index(3, 0), Qt::UserRole + 1).isValid());
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);

    // Asking for the case's hash list puts a row for the case first. It stands as "checking" right
    // after the reset, while the acquisitions wait as "pending".
    request.verifyCaseHashList = true;
    model.reset(request);
    QCOMPARE(statesOf(&model), (QStringList{"checking", "pending", "pending", "pending"}));
    // An id that is in no row changes nothing, and neither does marking the case again, which is
    // already being checked. A view must hear of no change in either case, hence the empty spy.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.checking(QStringLiteral("unknown"));
    model.checking(QStringLiteral("C"));
    QCOMPARE(changed.size(), 0);
    // A gets its result, B is left in the middle of its check and D is not reached, so that finish
    // meets every kind of row below.
    model.checking(QStringLiteral("A"));
    model.update({{"id", "A"}, {"state", "verified"}, {"checkedFiles", 7}, {"details", ""}});
    model.checking(QStringLiteral("B"));
    // No row has the id X, so its result is added at the end as row 4. It counts as a row of the
    // case: its kind is "case" and its number 0.
    model.update({{"id", "X"}, {"state", "incomplete"}, {"checkedFiles", 0}, {"details", "d"}});
    // The case's row in front takes no number, so A stands at model row 1 and still has the number
    // 1.
    QCOMPARE(rowOf(&model, 1).value(QStringLiteral("rowNumber")).toInt(), 1);
    QCOMPARE(rowOf(&model, 1).value(QStringLiteral("checkedFiles")).toInt(), 7);
    QCOMPARE(rowOf(&model, 4).value(QStringLiteral("kind")).toString(), QStringLiteral("case"));
    QCOMPARE(rowOf(&model, 4).value(QStringLiteral("rowNumber")).toInt(), 0);
    // A second table over the same request, for a run that ends by being cancelled. Moving on to A
    // does not settle the case's row, which is still being checked when finish comes.
    IntegrityResultModel cancelled;
    cancelled.reset(request);
    cancelled.checking(QStringLiteral("A"));
    cancelled.finish(true);
    model.finish(false);
    // What finish does to rows without a result: one being checked becomes "incomplete", or
    // "cancelled" if the run was cancelled, and one still waiting becomes "not-checked". Rows that
    // have a result, here A and X, keep it.
    QCOMPARE(statesOf(&model), (QStringList{"incomplete", "verified", "incomplete", "not-checked", "incomplete"}));
    QCOMPARE(statesOf(&cancelled), (QStringList{"cancelled", "cancelled", "not-checked", "not-checked"}));
}

void TestIntegrityVerifier::resultTexts()
{
    // One record with findings of every sort that the details treat differently. Its state is that
    // of the worst finding, so the two altered ones outweigh the many incomplete ones, whatever
    // their order.
    IntegrityCheck::Record record;
    record.name = QStringLiteral("A-1");
    record.add(Status::Incomplete, QStringLiteral("cancelled"), QString());
    record.add(Status::Altered, QStringLiteral("unsafe-archive"), QStringLiteral("p.zip"));
    IntegrityCheck::addDigestMismatch(record, QStringLiteral("hash-mismatch"), QStringLiteral("f"),
                                      IntegrityCheck::Md5Key, QStringLiteral("a"), QStringLiteral("b"));
    record.add(Status::Incomplete, QStringLiteral("archive-error"), QString());
    // A code that the texts do not know reads like "archive-error", which is why that sentence
    // stands twice in the expected lines.
    record.add(Status::Incomplete, QStringLiteral("something-new"), QString());
    // The five findings above and 245 more make 250. The details show 200 of them and count the
    // remaining 50 in the closing line, so a badly damaged case cannot flood the dialog.
    for (int i = 5; i < 250; ++i)
        record.add(Status::Incomplete, QStringLiteral("read-error"), QStringLiteral("x"));
    const QVariantMap result = IntegrityVerifier::recordResult(record);
    QCOMPARE(result.value(QStringLiteral("state")).toString(), QStringLiteral("altered"));
    const QStringList lines = result.value(QStringLiteral("details")).toString().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 203); // two digests on lines of their own, 200 issues and the closing line
    // The lines keep the order in which the findings were added and are not sorted by severity.
    // The marks U+2066 and U+2069 around each name and digest are part of the text, so they are
    // compared here too.
    QCOMPARE(
        lines.mid(0, 7),
        (QStringList{"Verification cancelled", "Unsafe or duplicate archive entry: \u2066p.zip\u2069",
                     "Hash mismatch (recorded / actual): \u2066f\u2069", "MD5 recorded: \u2066a\u2069",
                     "MD5 actual: \u2066b\u2069", "Archive could not be extracted", "Archive could not be extracted"}));
    QCOMPARE(lines.last(), QStringLiteral("Additional issues: 50"));

    // The log's names and paths are each one left-to-right run, copied without their marks.
    const auto logged = [](const QString& recordName, const QString& item, Status status, const QString& code,
                           const QString& detail, const QStringList& values = {}) {
        // Removes the isolate marks and turns no-break spaces into plain ones, so the expected log
        // lines can be written as they are read. Tests of the marks themselves compare the raw
        // line instead.
        return DisplayText::withoutIsolates(IntegrityVerifier::fileLine(recordName, item, status, code, detail, values))
            .replace(QChar(0x00A0), QLatin1Char(' '));
    };
    // A line break or tab in a file name is shown as its escape, so one file cannot fill two lines
    // of the log. The label comes from the code here: "checking-hash" reads as "Checking..."
    // although the status passed is Incomplete.
    QCOMPARE(logged(QStringLiteral("A-1"), QStringLiteral("a\nb\tc"), Status::Incomplete,
                    QStringLiteral("checking-hash"), QString()),
             QStringLiteral("[Checking...] A-1 / a\\nb\\tc | SHA2_256 / SHA3_256 / MD5"));
    QCOMPARE(logged(QStringLiteral("A-1"), QStringLiteral("f"), Status::Altered, QStringLiteral("hash-mismatch"),
                    QStringLiteral("MD5: a / b")),
             QStringLiteral("[Altered] A-1 / f | Hash mismatch (recorded / actual): MD5: a / b"));
    // With no item the line names the record alone, without a separator after it.
    QCOMPARE(logged(QStringLiteral("A-1"), QString(), Status::Verified, QStringLiteral("archive-entry"), QString()),
             QStringLiteral("[Verified] A-1 | ZIP / Size"));
    // The algorithms one unbroken run in their order, which a right-to-left
    // line wrapped as "SHA2_256 / / |" and "SHA3_256 / MD5".
    QVERIFY(IntegrityVerifier::fileLine(QStringLiteral("A-1"), QStringLiteral("f"), Status::Verified,
                                        QStringLiteral("hashes"), QString())
                .endsWith(QStringLiteral(" | ") + QChar(0x2066) +
                          DisplayText::unbroken(QStringLiteral("SHA2_256 / SHA3_256 / MD5")) + QChar(0x2069)));
    // A row of the chain of custody by its number and its stored description
    // in the window's language, also after a mismatch's digests.
    {
        // Lives to the end of this block and no longer, because the expectations after it are in
        // English again.
        const InterfaceTranslators arabic(QStringLiteral("ar"), {QLatin1String(Catalogues::Library)});
        QVERIFY(arabic.missing().isEmpty());
        const QString description = QStringLiteral("Evidence archive saved");
        // Makes sure that the description has a translation at all; otherwise the comparison below
        // would also hold for a line that was left in English.
        QVERIFY(RecordTexts::shown(description) != description);
        // The detail carries the stored English description, while the values carry the same parts
        // one by one: algorithm, both digests, row number and description. The line must show the
        // digests and the number unchanged and the description translated. The state and the
        // finding are taken from the catalogue too, so a new wording in Arabic does not break the
        // test.
        QCOMPARE(logged(QStringLiteral("A-1"), QStringLiteral("Evidences/E-1-archive.zip"), Status::Altered,
                        QStringLiteral("custody-hash-mismatch"), QStringLiteral("SHA2_256: a / b, #58 ") + description,
                        {QStringLiteral("SHA2_256"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("58"),
                         description}),
                 QStringLiteral("[%1] A-1 / Evidences/E-1-archive.zip | %2: SHA2_256: a / b, #58 %3")
                     .arg(QCoreApplication::translate("IntegrityDialog", "Altered"),
                          IntegrityFindings::issueText(QStringLiteral("custody-hash-mismatch")),
                          DisplayText::withoutIsolates(RecordTexts::shown(description))));
    }
    // A long path of the wrapped log breaks after its separators only, never
    // inside a name ("...UTC-summary-json-" | "timestamp.json").
    const QString receipt = QStringLiteral("Evidences/E-20270101-023402554UTC-summary-json-timestamp.json");
    const QString line = IntegrityVerifier::fileLine(QStringLiteral("A-20270101-023310250UTC"), receipt,
                                                     Status::Verified, QStringLiteral("copy"), QString());
    QVERIFY2(line.contains(QChar(0x2066) + DisplayText::unbrokenBetweenSeparators(receipt) + QChar(0x2069)),
             qPrintable(line));

    // A stamp of an authority that this machine does not trust: its own state,
    // worse than verified, better than incomplete, and what to do about it. The
    // stamp is named by what it stamps, not by the check's own copy, which is
    // gone once the check ends; the signer by its subject and fingerprint, and
    // the CA certificate to add by its own. Names, paths, fingerprints and times
    // are each one left-to-right run, joined so that no wrapped line parts them.
    const auto whole = [](const QString& value) {
        // The form in which a name, path or fingerprint must appear: one left-to-right isolate
        // whose content does not wrap.
        return QChar(0x2066) + DisplayText::unbroken(value) + QChar(0x2069);
    };
    // The stamp's time reads in the form of every shown moment, left to right.
    const QString moment =
        QChar(0x2066) + DisplayText::unbroken(QStringLiteral("2026-01-02 03:04:05.000 UTC")) + QChar(0x2069);
    IntegrityCheck::Record stamped;
    const QString acquisition = QStringLiteral("A-20260102-030405000UTC");
    const QString fingerprint = QStringLiteral("0A:1B:2C:3D");
    stamped.name = acquisition;
    // The six values are the signer, its fingerprint, the time of the stamp, the file of trusted
    // certificates, the CA and the CA's fingerprint. The item is a path in the work folder of the
    // check; the details must reduce it to the acquisition and the name of its stamp,
    // A-20260102-030405000UTC-summary.json.tsr.
    stamped.add(Status::Untrusted, QStringLiteral("timestamp-untrusted"),
                QStringLiteral("/tmp/Temp/integrity-DAdDve/0f1e/%1-summary.json").arg(acquisition),
                QStringLiteral("CN=TSA (SHA-256 0A:1B:2C:3D), 2026-01-02T03:04:05Z"),
                {QStringLiteral("CN=TSA"), fingerprint, QStringLiteral("2026-01-02T03:04:05Z"),
                 QStringLiteral("/ts/cacert.pem"), QStringLiteral("CN=Root CA"), QStringLiteral("4E:5F:60")});
    QCOMPARE(IntegrityVerifier::recordResult(stamped).value(QStringLiteral("state")), QVariant("untrusted"));
    // The names of the signer and the CA stand in U+2068, which takes its direction from the text
    // inside, as such a name may be in any script. Paths, fingerprints and times stand in U+2066,
    // which is left to right whatever they hold.
    QCOMPARE(IntegrityVerifier::recordResult(stamped).value(QStringLiteral("details")).toString(),
             QStringLiteral("RFC 3161 time stamp of an authority that this machine does not trust: the archive of "
                            "acquisition %1 (%2)\nSigned by \u2068CN=TSA\u2069 (SHA2_256 fingerprint %3) at %4. To "
                            "trust that authority, add its CA certificate \u2068%5\u2069 (SHA2_256 "
                            "fingerprint %6) to %7.")
                 .arg(whole(acquisition), whole(acquisition + QStringLiteral("-summary.json.tsr")), whole(fingerprint),
                      moment, DisplayText::unbroken(QStringLiteral("CN=Root CA")), whole(QStringLiteral("4E:5F:60")),
                      whole(QStringLiteral("/ts/cacert.pem"))));
    // A time that reads as no moment stands as openssl printed it.
    QCOMPARE(UntrustedStampText::time(QStringLiteral("Dec 30 02:40:59 2026")),
             whole(QStringLiteral("Dec 30 02:40:59 2026")));
    // A stamp without a time shows a question mark, so the sentence around it has no gap.
    QCOMPARE(UntrustedStampText::time(QString()), whole(QStringLiteral("?")));
    // A stamp that does not carry its CA certificate: that CA by the name its
    // issuer has, and why no fingerprint can be given.
    QCOMPARE(UntrustedStampText::advice(QStringLiteral("/ts/cacert.pem"), QStringLiteral("CN=Root CA"), QString()),
             QStringLiteral("To trust that authority, add the certificate of its CA \u2068%1\u2069 to %2. The "
                            "time stamp does not carry that certificate, so its fingerprint cannot be shown here: "
                            "take it from the authority.")
                 .arg(DisplayText::unbroken(QStringLiteral("CN=Root CA")), whole(QStringLiteral("/ts/cacert.pem"))));
    // With neither a name nor a fingerprint of the CA, the advice shrinks to the file that the
    // certificate belongs in.
    QCOMPARE(UntrustedStampText::advice(QStringLiteral("/ts/cacert.pem"), QString(), QString()),
             QStringLiteral("To trust that authority, add its CA certificate to %1.")
                 .arg(whole(QStringLiteral("/ts/cacert.pem"))));
    // Each kind of stamp of a case by what it stamps; a name of no package as it is.
    QCOMPARE(
        UntrustedStampText::stamped(QStringLiteral("C-20260102-030405000UTC-summary.json.tsr")),
        QStringLiteral("the case summary (%1)").arg(whole(QStringLiteral("C-20260102-030405000UTC-summary.json.tsr"))));
    // The first letter chooses the sentence, and the id is what comes before "-summary.json". A
    // name that ends there gets ".tsr" added, as the stamp lies beside the summary.
    QCOMPARE(UntrustedStampText::stamped(QStringLiteral("E-20260102-030405000UTC-summary.json")),
             QStringLiteral("the package of evidence %1 (%2)")
                 .arg(whole(QStringLiteral("E-20260102-030405000UTC")),
                      whole(QStringLiteral("E-20260102-030405000UTC-summary.json.tsr"))));
    // A name that already ends in ".tsq" keeps that ending and gets no ".tsr" after it.
    QCOMPARE(
        UntrustedStampText::stamped(QStringLiteral("C-20260102-030405000UTC-summary.json.tsq")),
        QStringLiteral("the case summary (%1)").arg(whole(QStringLiteral("C-20260102-030405000UTC-summary.json.tsq"))));
    QCOMPARE(UntrustedStampText::stamped(QStringLiteral("notes.tsr")), whole(QStringLiteral("notes.tsr")));
    // A copy in the case folder that differs from what is sealed, with both digests.
    IntegrityCheck::Record copied;
    copied.name = acquisition;
    // The same helper as for "hash-mismatch" above, but the code decides how the two digests are
    // labelled: "of the sealed file" and "of the copy at the check" instead of "recorded" and
    // "actual".
    IntegrityCheck::addDigestMismatch(copied, QStringLiteral("copy-mismatch"),
                                      QStringLiteral("/cases/C-1/A-1/Evidences/E-1-summary.json"),
                                      IntegrityCheck::Sha2Key, QStringLiteral("aa"), QStringLiteral("bb"));
    QCOMPARE(IntegrityVerifier::recordResult(copied).value(QStringLiteral("details")).toString(),
             QStringLiteral(
                 "Copy in the case folder differs from the sealed file (sealed / actual): "
                 "\u2066/cases/C-1/A-1/Evidences/E-1-summary.json\u2069\n"
                 "SHA2_256 of the sealed file: \u2066aa\u2069\nSHA2_256 of the copy at the check: \u2066bb\u2069"));
    // Copies are compared by SHA2_256 alone, so the line names one algorithm where a hashed file
    // names three.
    QCOMPARE(
        logged(acquisition, QStringLiteral("E-1-summary.json"), Status::Verified, QStringLiteral("copy"), QString()),
        QStringLiteral("[Verified] %1 / E-1-summary.json | SHA2_256").arg(acquisition));
    QCOMPARE(logged(QStringLiteral("A-2"), QStringLiteral("A-2-summary.json"), Status::Untrusted,
                    QStringLiteral("timestamp-untrusted"), QStringLiteral("CN=TSA, T")),
             QStringLiteral("[Untrusted authority] A-2 / A-2-summary.json | RFC 3161 time stamp of an authority that "
                            "this machine does not trust: CN=TSA, T"));
    // A package sealed without a time stamp: its own state, never better than
    // one of an untrusted authority, named by what its stamp would stamp.
    IntegrityCheck::Record unstamped;
    unstamped.name = acquisition;
    // The milder finding is added first, so the record has to move on from Untrusted to Unstamped.
    // Its line comes first in the details, and section('\n', 1) skips it to reach the one about
    // the missing stamp.
    unstamped.add(Status::Untrusted, QStringLiteral("timestamp-untrusted"), QStringLiteral("E-1-summary.json"));
    unstamped.add(Status::Unstamped, QStringLiteral("no-timestamp"),
                  QStringLiteral("/tmp/Temp/integrity-DAdDve/0f1e/%1-summary.json").arg(acquisition));
    QCOMPARE(unstamped.mark, Status::Unstamped);
    QCOMPARE(IntegrityVerifier::recordResult(unstamped).value(QStringLiteral("state")), QVariant("unstamped"));
    QCOMPARE(IntegrityVerifier::recordResult(unstamped).value(QStringLiteral("details")).toString().section('\n', 1),
             QStringLiteral("Sealed without an RFC 3161 time stamp: the archive of acquisition %1 (%2)")
                 .arg(whole(acquisition), whole(acquisition + QStringLiteral("-summary.json.tsr"))));
    QCOMPARE(logged(QStringLiteral("A-2"), QStringLiteral("A-2-summary.json"), Status::Unstamped,
                    QStringLiteral("no-timestamp"), QString()),
             QStringLiteral("[No time stamp] A-2 / A-2-summary.json | Sealed without an RFC 3161 time stamp"));
    // Its failed blockchain stamp too, which the sealing named.
    const QString refused =
        QStringLiteral("Blockchain timestamp API is unavailable: the server refused the connection");
    IntegrityCheck::Record neither;
    neither.name = acquisition;
    // The reason for the failed blockchain stamp travels as the detail of the finding and becomes
    // a line of its own. The record above has no such detail and gets no such line.
    neither.add(Status::Unstamped, QStringLiteral("no-timestamp"),
                QStringLiteral("/tmp/Temp/integrity-DAdDve/0f1e/%1-summary.json").arg(acquisition), refused);
    QCOMPARE(DisplayText::withoutIsolates(
                 IntegrityVerifier::recordResult(neither).value(QStringLiteral("details")).toString().section('\n', 1)),
             QStringLiteral("Its blockchain time stamp failed too: ") + refused);
    // An unread file is worse than an untrusted stamp, so the status rises to Incomplete. Another
    // untrusted stamp added afterwards must not bring it down again: a status can get worse but
    // not better.
    stamped.add(Status::Incomplete, QStringLiteral("read-error"), QStringLiteral("x"));
    QCOMPARE(stamped.status, Status::Incomplete);
    stamped.add(Status::Untrusted, QStringLiteral("timestamp-untrusted"), QStringLiteral("A-2-summary.json"));
    QCOMPARE(stamped.status, Status::Incomplete);

    // The folder is cleaned before it is hashed, so a slash at the end or a "/./" inside gives the
    // same key. Without that, a result stored under one spelling of the path would not be found
    // under another.
    const QString key = IntegrityVerifier::key(QStringLiteral("/cases/C-1/"), QStringLiteral("A-1"));
    QCOMPARE(IntegrityVerifier::key(QStringLiteral("/cases/./C-1"), QStringLiteral("A-1")), key);
    QCOMPARE(key, shellKey(QStringLiteral("/cases/C-1"), QStringLiteral("A-1")));
    QVERIFY(IntegrityVerifier::key(QStringLiteral("/cases/C-1"), QStringLiteral("A-2")) != key);
}

void TestIntegrityVerifier::wholeCaseRunRecordsVerifiedPackages()
{
    QTemporaryDir data;
    // The folder "app" does not exist yet; saving the state has to make it.
    const QString statePath = data.filePath(QStringLiteral("app/integrity-status.json"));
    IntegrityVerifier verifier(statePath);
    QStringList signalOrder;
    connect(&verifier, &IntegrityVerifier::logReset, this, [&] { signalOrder << "logReset"; });
    connect(&verifier, &IntegrityVerifier::busyChanged, this, [&] { signalOrder << "busyChanged"; });
    connect(&verifier, &IntegrityVerifier::finished, this, [&] { signalOrder << "finished"; });
    // Drains come every 100 ms and carry only the latest values, so a fast run
    // may show fewer steps; every value shown is the share of finished
    // acquisitions (the steps in between are pinned down by the cancelled runs).
    QList<int> progress;
    bool shareOfFinished = true;
    connect(&verifier, &IntegrityVerifier::progressChanged, this, [&] {
        // The division is one of whole numbers, so three acquisitions give the steps 0, 33, 66 and
        // 100. The flag gathers the answer over every signal and is checked once the run has
        // ended.
        shareOfFinished = shareOfFinished && verifier.progress() == verifier.completedAcquisitions() * 100 / 3;
        // Repeated values are left out, so the list holds the steps alone, and its being sorted
        // shows that the bar did not move back.
        if (progress.isEmpty() || progress.last() != verifier.progress())
            progress.append(verifier.progress());
    });
    QSignalSpy appended(&verifier, &IntegrityVerifier::logAppended);
    QSignalSpy finished(&verifier, &IntegrityVerifier::finished);
    // The verifier is busy as soon as start returns, not first when its thread gets going. A
    // second start is refused while a run is on and must leave that run alone: the count is still
    // 3, although the refused request had one acquisition.
    QVERIFY(verifier.start(request(true)));
    QVERIFY(verifier.busy());
    QVERIFY(!verifier.start(request(false)));
    QCOMPARE(verifier.acquisitionCount(), 3);
    // The wait runs the event loop through which the signals arrive and returns as soon as the run
    // ends; four minutes is the limit, not the usual time. It counts a signal that comes while it
    // waits, so nothing that runs the event loop may stand between start and this line.
    QVERIFY(finished.wait(240000));
    // The log is emptied before the run shows as busy, and the verifier is idle again before it
    // reports the end. A listener to finished can therefore read the results, or start the next
    // run, at once.
    QCOMPARE(signalOrder, (QStringList{"logReset", "busyChanged", "busyChanged", "finished"}));
    QCOMPARE(verifier.outcome(), QStringLiteral("verified"));
    QCOMPARE(progress.first(), 0);
    QCOMPARE(progress.last(), 100);
    QVERIFY(shareOfFinished);
    QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
    // A run over the whole case reports through the table and keeps no log of single files; the
    // run over one acquisition below does.
    QCOMPARE(appended.size(), 0);
    QVERIFY(verifier.logText().isEmpty());
    // One result for the case and one for each of its three acquisitions.
    QCOMPARE(verifier.results().size(), 4);
    QCOMPARE(statesOf(verifier.tableResults()), (QStringList{"verified", "verified", "verified", "verified"}));
    const QJsonObject state = readState(statePath);
    QCOMPARE(state.size(), 4);
    for (const char* id : {"C-1", "A-1", "A-2", "A-3"}) {
        // Looked up by the shell's key and not by the verifier's, so a change in how keys are
        // built, which would orphan the stored results, fails here.
        const QJsonObject entry = state.value(shellKey(m_sealed.caseDirectory, id)).toObject();
        // Compared as a JSON value, because toBool() would also turn a missing entry into false.
        QCOMPARE(entry.value(QStringLiteral("altered")), QJsonValue(false));
        QVERIFY(entry.value(QStringLiteral("checkedAt")).toString().endsWith(QLatin1Char('Z')));
        QVERIFY(!verifier.altered(m_sealed.caseDirectory, id));
    }
    // The run has removed everything that it unpacked.
    QCOMPARE(IntegrityFixture::treeOf(m_root.filePath(QStringLiteral("temp"))), QStringList());
}

void TestIntegrityVerifier::oneAcquisitionRunLogsItsFiles()
{
    QTemporaryDir data;
    IntegrityVerifier verifier(data.filePath(QStringLiteral("integrity-status.json")));
    QString appendedText;
    // A piece of the log comes without a line break at its end, so the pieces are joined with one.
    // The result must equal logText(), or a view fed by the signal would differ from one that
    // reads the whole text.
    connect(&verifier, &IntegrityVerifier::logAppended, this, [&](const QString& text) {
        if (!appendedText.isEmpty())
            appendedText += QLatin1Char('\n');
        appendedText += text;
    });
    QSignalSpy finished(&verifier, &IntegrityVerifier::finished);
    QVERIFY(verifier.start(request(false)));
    QVERIFY(finished.wait(240000));
    QCOMPARE(verifier.outcome(), QStringLiteral("verified"));
    QCOMPARE(verifier.logText(), appendedText);
    const QStringList lines = DisplayText::withoutIsolates(verifier.logText())
                                  .replace(QChar(0x00A0), QLatin1Char(' '))
                                  .split(QLatin1Char('\n'));
    // Each file once, with its verdict.
    QCOMPARE(lines.count(QStringLiteral("[Verified] A-2 / page.html | SHA2_256 / SHA3_256 / MD5")), 1);
    // The filter looks for the label anywhere in a line: what is being checked belongs in
    // checkingLine() and must not be left in the log.
    QCOMPARE(lines.filter(QStringLiteral("[Checking...]")), QStringList());
    QCOMPARE(verifier.checkingLine(), QString());
    QCOMPARE(verifier.progress(), 100);
    QCOMPARE(statesOf(verifier.tableResults()), QStringList{"verified"});

    // What is being checked is shown while it is, apart from the log: a package
    // that is a sparse file of 64 GiB keeps the run in it until it is cancelled.
    QTemporaryDir held;
    QFile sparse(held.filePath(QStringLiteral("A-9") + IntegrityCheck::archiveSuffix));
    // The cast comes before the shift because 64 << 30 does not fit an int. The file takes almost
    // no room on the disk, yet all of its 68,719,476,736 bytes have to be read to hash it.
    QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(64) << 30));
    sparse.close();
    IntegrityCheck::Request holding;
    holding.caseId = QStringLiteral("C-9");
    holding.caseDirectory = held.path();
    holding.workRoot = held.filePath(QStringLiteral("temp"));
    // The recorded size is the true size of the file, so a comparison of sizes finds no difference
    // that could end the check before the hashing.
    holding.acquisitions = {{QStringLiteral("A-9"), qint64(64) << 30, {}}};
    QString shownWhileHeld;
    connect(&verifier, &IntegrityVerifier::progressChanged, this, [&] {
        // Takes the first line shown during the run and cancels right then. As the string is no
        // longer empty afterwards, later signals neither replace it nor cancel again.
        if (verifier.busy() && shownWhileHeld.isEmpty() && !verifier.checkingLine().isEmpty()) {
            shownWhileHeld =
                DisplayText::withoutIsolates(verifier.checkingLine()).replace(QChar(0x00A0), QLatin1Char(' '));
            verifier.cancel();
        }
    });
    // The connection made for the first run is still there and adds to this string, so the text of
    // that run has to go first.
    appendedText.clear();
    QVERIFY(verifier.start(holding));
    QVERIFY(finished.wait(240000));
    QCOMPARE(shownWhileHeld, QStringLiteral("[Checking...] A-9 / A-9-archive.zip | SHA2_256 / SHA3_256 / MD5"));
    QVERIFY2(!appendedText.contains(QStringLiteral("[Checking...]")), qPrintable(appendedText));
    QCOMPARE(verifier.checkingLine(), QString());
}

void TestIntegrityVerifier::alteredPackageIsRecordedAndCancelledRunStops_data()
{
    // "held" is the index of the acquisition, from 0, in which the run is stopped. The progress is
    // the share of those finished before it: 1 * 100 / 3 = 33 and 2 * 100 / 3 = 66. A-1 is altered
    // in both rows, the held one ends as incomplete, and what comes after it is not checked.
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("progressWhileHeld");
    QTest::addColumn<QStringList>("states");

    QTest::newRow("in the second of three") << 1 << 33 << QStringList{"altered", "incomplete", "not-checked"};
    QTest::newRow("in the third of three") << 2 << 66 << QStringList{"altered", "verified", "incomplete"};
}

void TestIntegrityVerifier::alteredPackageIsRecordedAndCancelledRunStops()
{
    QFETCH(int, held);
    QFETCH(int, progressWhileHeld);
    QFETCH(QStringList, states);

    QTemporaryDir root;
    IntegrityFixture::SealedCase altered;
    // The last argument names the file that is altered, so A-1 has a finding before the run
    // reaches the held acquisition.
    QVERIFY(IntegrityFixture::makeSealedCase(root.path(), QStringLiteral("C-1"), {"A-1", "A-2", "A-3"}, &altered,
                                             QString(), QStringLiteral("A-1/page.html")));
    // The held acquisition's package is a sparse file of 64 GiB: its hashing
    // keeps the run in that acquisition until it is cancelled.
    IntegrityCheck::Package& heldPackage = altered.acquisitions[held];
    QFile sparse(altered.caseDirectory + QLatin1Char('/') + heldPackage.id + IntegrityCheck::archiveSuffix);
    // Truncated first, so nothing of the real package is left and the file consists of zeros.
    QVERIFY(sparse.open(QIODevice::WriteOnly | QIODevice::Truncate));
    heldPackage.size = qint64(64) << 30;
    QVERIFY(sparse.resize(heldPackage.size));
    sparse.close();

    QTemporaryDir data;
    const QString statePath = data.filePath(QStringLiteral("integrity-status.json"));
    IntegrityVerifier verifier(statePath);
    // Neither the case package nor the case's hash list is asked for, so the table has three rows
    // and no row for the case.
    IntegrityCheck::Request whole;
    whole.caseId = QStringLiteral("C-1");
    whole.caseDirectory = altered.caseDirectory;
    whole.workRoot = root.filePath(QStringLiteral("temp"));
    whole.wholeCase = true;
    whole.acquisitions = altered.acquisitions;
    QSignalSpy finished(&verifier, &IntegrityVerifier::finished);
    // Below zero until the held acquisition has been seen, so the progress is taken, and the run
    // cancelled, once.
    int seenWhileHeld = -1;
    connect(&verifier, &IntegrityVerifier::progressChanged, this, [&] {
        // acquisitionIndex() counts from 1 and "held" from 0, hence the + 1.
        if (verifier.busy() && verifier.acquisitionIndex() == held + 1 && seenWhileHeld < 0) {
            seenWhileHeld = verifier.progress();
            verifier.cancel();
        }
    });
    QVERIFY(verifier.start(whole));
    QVERIFY(finished.wait(240000));
    QCOMPARE(seenWhileHeld, progressWhileHeld);
    // What was found before the run was cancelled outweighs the cancelling: one altered package
    // makes the outcome altered.
    QCOMPARE(verifier.outcome(), QStringLiteral("altered"));
    QCOMPARE(statesOf(verifier.tableResults()), states);
    const QVariantMap first = verifier.results().first().toMap();
    QVERIFY(first.value(QStringLiteral("details"))
                .toString()
                .startsWith(QStringLiteral("Hash mismatch (recorded / actual): ")));
    QVERIFY(first.value(QStringLiteral("details")).toString().contains(QStringLiteral("page.html")));
    // Split into lines, so the sentence has to stand as a line of its own and not inside another.
    QVERIFY(verifier.results()
                .last()
                .toMap()
                .value(QStringLiteral("details"))
                .toString()
                .split(QLatin1Char('\n'))
                .contains(QStringLiteral("Verification cancelled")));

    // Altered and verified packages are recorded, the cancelled one is not.
    const QJsonObject state = readState(statePath);
    // An id without an entry gives an undefined value, which differs from an entry that says
    // false: "not recorded" and "found intact" must not be mixed up.
    const auto recorded = [&](const QString& id) {
        return state.value(IntegrityVerifier::key(altered.caseDirectory, id));
    };
    QCOMPARE(recorded(QStringLiteral("A-1")).toObject().value(QStringLiteral("altered")), QJsonValue(true));
    // Held in the third, the run finished A-2 and recorded it as intact. Held in the second, A-2
    // is the acquisition that was cancelled and has no entry.
    QCOMPARE(recorded(QStringLiteral("A-2")).toObject().value(QStringLiteral("altered")),
             held == 2 ? QJsonValue(false) : QJsonValue(QJsonValue::Undefined));
    QVERIFY(recorded(QStringLiteral("A-3")).isUndefined());
    QVERIFY(verifier.altered(altered.caseDirectory, QStringLiteral("A-1")));
    // A verifier made later reads the state back; the case's content is altered
    // by what the check found before it stopped.
    QVERIFY(IntegrityVerifier(statePath).altered(altered.caseDirectory, QStringLiteral("A-1")));
    QVERIFY(IntegrityVerifier(statePath).contentAltered(altered.caseDirectory, {"A-1", "A-2", "A-3"}));
    // A cancelled run clears its work folder just as a finished one does.
    QCOMPARE(IntegrityFixture::treeOf(root.filePath(QStringLiteral("temp"))), QStringList());
}

void TestIntegrityVerifier::savingMergesAndLockedStateKeepsSessionResult()
{
    QTemporaryDir data;
    const QString statePath = data.filePath(QStringLiteral("integrity-status.json"));
    // Made before the state file exists, so its own picture of the state is empty. Saving just
    // that picture would wipe out the entry that is written next.
    IntegrityVerifier verifier(statePath);
    // Written by another process after this one read the state.
    QFile other(statePath);
    QVERIFY(other.open(QIODevice::WriteOnly));
    // The value is a string and not a boolean, so an entry in a form that the verifier does not
    // write itself must survive the merge as well.
    other.write(R"({"other": {"altered": "yes"}})");
    other.close();
    QVERIFY(verifier.saveState({{QStringLiteral("mine"), QJsonObject{{"altered", true}}}}));
    const QJsonObject merged = readState(statePath);
    // QJsonObject sorts its keys, so the order in this list says nothing about which entry came
    // first.
    QCOMPARE(merged.keys(), (QStringList{"mine", "other"}));

    // A locked state: the run's result holds for this session, with the warning.
    QLockFile lock(statePath + QStringLiteral(".lock"));
    // A second QLockFile on the same path keeps the verifier out as another process would,
    // provided that the name matches the one that the verifier locks: the state path with ".lock"
    // added.
    QVERIFY(lock.tryLock(0));
    IntegrityCheck::Request whole = request(false);
    QSignalSpy finished(&verifier, &IntegrityVerifier::finished);
    QVERIFY(verifier.start(whole));
    QVERIFY(finished.wait(240000));
    QCOMPARE(verifier.warning(),
             QStringLiteral("The integrity status could not be saved. The result is available for this session only."));
    // The file is exactly as it was before the run, so a save that cannot get the lock writes
    // nothing, not even a part.
    QCOMPARE(readState(statePath), merged);
    QCOMPARE(verifier.outcome(), QStringLiteral("verified"));
    QVERIFY(!verifier.altered(m_sealed.caseDirectory, QStringLiteral("A-2")));
}

// A case deleted once it was found altered, and an intact package of it imported
// into the same folder: the import's verdicts replace what was recorded of the
// packages of those names, in memory and on disk; what the import could not
// judge starts as intact. The lock of another writer keeps them for the session.
void TestIntegrityVerifier::importedCaseStartsFromItsOwnVerdicts()
{
    QTemporaryDir data;
    const QString statePath = data.filePath(QStringLiteral("integrity-status.json"));
    // This folder is not made on disk: entries are found by a hash of its path, and recording
    // verdicts needs no case there.
    const QString folder = data.filePath(QStringLiteral("user/C-1"));
    const QStringList ids{"C-1", "A-1", "A-2", "A-3", "A-4"};
    QJsonObject before;
    // Every package starts as altered, so each verdict below that is not "altered" has a mark to
    // remove.
    for (const QString& id : ids)
        before.insert(shellKey(folder, id), QJsonObject{{"altered", true}, {"checkedAt", "2026-01-01T00:00:00.000Z"}});
    QVERIFY(writeFile(statePath, QJsonDocument(before).toJson()));
    {
        IntegrityVerifier verifier(statePath);
        for (const QString& id : ids)
            QVERIFY(verifier.altered(folder, id));
        // One package for each status that a check can end with.
        QVERIFY(verifier.recordVerdicts(folder, {{"C-1", Status::Verified},
                                                 {"A-1", Status::Untrusted},
                                                 {"A-2", Status::Altered},
                                                 {"A-3", Status::Incomplete},
                                                 {"A-4", Status::Unstamped}}));
    }
    // Reads the file anew, as the verifier that wrote it is gone with its block. Altered,
    // untrusted and unstamped are separate marks and a verdict sets one of them at most; Verified
    // and Incomplete set none.
    IntegrityVerifier reread(statePath);
    QCOMPARE(reread.altered(folder, "C-1"), false);
    QCOMPARE(reread.untrusted(folder, "C-1"), false);
    QCOMPARE(reread.altered(folder, "A-1"), false);
    QCOMPARE(reread.untrusted(folder, "A-1"), true);
    QCOMPARE(reread.altered(folder, "A-2"), true);
    QCOMPARE(reread.untrusted(folder, "A-2"), false);
    QCOMPARE(reread.altered(folder, "A-3"), false);
    QCOMPARE(reread.untrusted(folder, "A-3"), false);
    QCOMPARE(reread.altered(folder, "A-4"), false);
    QCOMPARE(reread.unstamped(folder, "A-4"), true);
    QCOMPARE(reread.unstamped(folder, "A-1"), false);
    // One altered acquisition is enough to make the content altered. Without A-2 it is not,
    // although the stamp of A-1 is untrusted.
    QVERIFY(reread.contentAltered(folder, {"A-1", "A-2", "A-3"}));
    QVERIFY(!reread.contentAltered(folder, {"A-1", "A-3"}));
    QVERIFY(readState(statePath).value(shellKey(folder, "A-1")).toObject().value("checkedAt").toString().endsWith('Z'));

    QLockFile lock(statePath + QStringLiteral(".lock"));
    QVERIFY(lock.tryLock(0));
    // Without the lock the call returns false, yet the new verdict counts in this verifier. One
    // made afterwards reads the file, for which the lock is no hindrance, and still finds A-2
    // altered.
    QVERIFY(!reread.recordVerdicts(folder, {{"A-2", Status::Verified}}));
    QVERIFY(!reread.altered(folder, "A-2"));
    QVERIFY(IntegrityVerifier(statePath).altered(folder, "A-2"));
}

// The case's content is altered while the last check of one of its acquisitions
// found it so: the check of that acquisition alone that finds it intact clears
// it (the case row said "Content altered" until the next check of the whole
// case), and a case entry of an earlier status that kept a mark of its own,
// which such a check left standing, no longer holds. The entries keep what
// they held.
void TestIntegrityVerifier::caseContentFollowsItsAcquisitions()
{
    QTemporaryDir data;
    const QString statePath = data.filePath(QStringLiteral("integrity-status.json"));
    const QString folder = m_sealed.caseDirectory;
    const QStringList ids{"A-1", "A-2", "A-3"};
    // The state as an earlier run left it: the case's entry has a mark of its own for its content,
    // and A-2 was found altered.
    const QJsonObject earlier{
        {shellKey(folder, "C-1"),
         QJsonObject{{"altered", false}, {"contentAltered", true}, {"checkedAt", "2026-01-01T00:00:00.000Z"}}},
        {shellKey(folder, "A-2"), QJsonObject{{"altered", true}, {"checkedAt", "2026-01-01T00:00:00.000Z"}}}};
    QVERIFY(writeFile(statePath, QJsonDocument(earlier).toJson()));
    IntegrityVerifier verifier(statePath);
    // The answer comes from the acquisitions that are passed in: true because of A-2, and false
    // without it, although the case's entry still says contentAltered.
    QVERIFY(verifier.contentAltered(folder, ids));
    QVERIFY(!verifier.contentAltered(folder, {"A-1", "A-3"}));

    QSignalSpy finished(&verifier, &IntegrityVerifier::finished);
    // Checks A-2 alone, which is intact in the shared case.
    QVERIFY(verifier.start(request(false)));
    QVERIFY(finished.wait(240000));
    QCOMPARE(verifier.outcome(), QStringLiteral("verified"));
    QVERIFY(!verifier.altered(folder, "A-2"));
    QVERIFY(!verifier.contentAltered(folder, ids));
    // A verifier made from the file gives the same answer, so the mark was cleared on disk as well
    // as in memory.
    QVERIFY(!IntegrityVerifier(statePath).contentAltered(folder, ids));
    const QJsonObject caseEntry = readState(statePath).value(shellKey(folder, "C-1")).toObject();
    QCOMPARE(caseEntry.value("altered"), QJsonValue(false));
    // The old time is still there: a run over one acquisition must not make the case look freshly
    // checked.
    QCOMPARE(caseEntry.value("checkedAt"), QJsonValue("2026-01-01T00:00:00.000Z"));
}

// The copies that a check compared are kept by their paths below the case
// folder's parent; a state file edited by hand names no file outside it and no
// digest that is not one.
void TestIntegrityVerifier::recordedCopiesAreReadOnlyWhenSound_data()
{
    // 64 characters is the length of a SHA-256 digest in hex, and both letters are hex digits, so
    // these strings pass as digests.
    const QString sealed(64, QLatin1Char('a'));
    const QString found(64, QLatin1Char('b'));
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonObject>("digests");
    QTest::addColumn<QString>("actual"); // empty: not read
    // An entry without "found" is a copy that matched, so its actual digest is the sealed one.
    QTest::newRow("matched") << "C-1/A-1/Evidences/E-1-summary.json" << QJsonObject{{"sealed", sealed}} << sealed;
    // "found" is there when the copy differed, and it is then the actual digest.
    QTest::newRow("differed") << "C-1/A-1-summary.json" << QJsonObject{{"sealed", sealed}, {"found", found}} << found;
    QTest::newRow("the case's own, beside its folder")
        << "C-1-summary.json" << QJsonObject{{"sealed", sealed}} << sealed;
    // One step above the parent of the case folder, and so outside the tree that the recorded
    // paths may name.
    QTest::newRow("above the folder") << "../C-1-summary.json" << QJsonObject{{"sealed", sealed}} << QString();
    QTest::newRow("absolute") << "/etc/passwd" << QJsonObject{{"sealed", sealed}} << QString();
    QTest::newRow("short digest") << "C-1/x.json" << QJsonObject{{"sealed", sealed.left(63)}} << QString();
    // Digests are accepted in lower case alone, the form in which they are compared as text.
    QTest::newRow("upper-case digest") << "C-1/x.json" << QJsonObject{{"sealed", sealed.toUpper()}} << QString();
    // A "found" that is no digest voids the whole entry. Ignoring it would turn a copy that
    // differed into one that matched.
    QTest::newRow("found no digest") << "C-1/x.json" << QJsonObject{{"sealed", sealed}, {"found", 1}} << QString();
    QTest::newRow("no sealed digest") << "C-1/x.json" << QJsonObject{{"found", found}} << QString();
}

void TestIntegrityVerifier::recordedCopiesAreReadOnlyWhenSound()
{
    QFETCH(QString, path);
    QFETCH(QJsonObject, digests);
    QFETCH(QString, actual);
    QTemporaryDir data;
    const QString statePath = data.filePath(QStringLiteral("integrity-status.json"));
    const QString folder = data.filePath(QStringLiteral("user/C-1"));
    const QJsonObject entry{{"altered", false}, {"copies", QJsonObject{{path, digests}}}};
    // Writes the state file by hand with one copy under the key of A-1, as someone editing it
    // would.
    QVERIFY(writeFile(statePath, QJsonDocument(QJsonObject{{shellKey(folder, "A-1"), entry}}).toJson()));
    const QList<IntegrityCheck::ComparedCopy> copies = IntegrityVerifier(statePath).comparedCopies(folder, "A-1");
    // An entry that does not hold up is left out without an error, so the list is empty.
    if (actual.isEmpty()) {
        QCOMPARE(copies.size(), 0);
        return;
    }
    QCOMPARE(copies.size(), 1);
    // The stored path is relative to the parent of the case folder, here "user", and comes back as
    // a full path.
    QCOMPARE(copies.first().path, data.filePath(QStringLiteral("user/") + path));
    QCOMPARE(copies.first().sealed, QString(64, QLatin1Char('a')));
    QCOMPARE(copies.first().actual, actual);
}

void TestIntegrityVerifier::destructionWaitsForTheRun()
{
    QTemporaryDir data;
    const QString work = m_root.filePath(QStringLiteral("temp"));
    {
        // The verifier goes out of scope right after the start, with no event loop in between. Its
        // destructor has to cancel the run and wait for its end; otherwise the run would go on
        // with an object that is gone and leave its files behind.
        IntegrityVerifier verifier(data.filePath(QStringLiteral("integrity-status.json")));
        QVERIFY(verifier.start(request(true)));
    }
    // The run was cancelled and ended: its work folder is gone.
    QCOMPARE(IntegrityFixture::treeOf(work), QStringList());
    // A run that ends this way has no verdict, so it must not store one: the state file is not
    // even made.
    QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("integrity-status.json"))));
}

// Linux names that the hash lists escape: a backslash (such as temp\domain at
// an acquisition's root beside the domain cache it is not), a line separator and
// a delete character; and letters outside ASCII. Sealed by the sealing, packed by
// the case closure, the case and its acquisition verify as the controller checks
// them, also in the C locale (the variant tst_integrity_verifier_c_locale).
void TestIntegrityVerifier::ownClosedCaseWithUnusualNamesVerifies()
{
    QTemporaryDir data;
    SessionInfo session{QStringLiteral("1.0"), QStringLiteral("2024-05-01")};
    session.setCaseId(QStringLiteral("C-20240501-090000125UTC"));
    session.setAcquisitionId(QStringLiteral("A-20240501-093000125UTC"));
    Storage storage(&session, data.path(), false);
    const QString folder = storage.AcquisitionDirecotry();
    // The first is a single file with a backslash in its name. The real folder temp/domain is made
    // beside it, so code that took a backslash for a separator would confuse the two.
    const QStringList unusual{QStringLiteral("temp\\domain"), QStringLiteral("line%1break.txt").arg(QChar(0x2028)),
                              QStringLiteral("del%1.txt").arg(QChar(0x7f)),
                              QStringLiteral("Aussage M\u00fcller \u65e5.txt")};
    QVERIFY(writeFile(folder + QStringLiteral("/page.html"), "<html>page</html>"));
    QVERIFY(writeFile(folder + QStringLiteral("/temp/domain/cache"), "cache"));
    for (const QString& name : unusual)
        QVERIFY(writeFile(folder + QLatin1Char('/') + name, name.toUtf8()));
    ArchiveRecoveryReport report;
    report.root = folder;
    ArchiveValidationToken token;
    QVERIFY(AcquisitionHashList::TryCreateHashList(storage.AcquisitionTreeFile(), true, {}, &report));
    // Fills the token with the size and digests of the sealed archive. They become the recorded
    // values in the request below, as the controller would take them from its records.
    QVERIFY(AcquisitionArchive::CreateArchive(&storage, {}, &token, QString(), &report));
    QVERIFY(token.valid);

    const QString caseFolder = storage.CaseDirecotry();
    // An unusual name at the level of the case as well, since the closure writes a hash list of
    // its own.
    QVERIFY(writeFile(caseFolder + QStringLiteral("/notes\\draft.txt"), "draft"));
    const QString temp = data.filePath(QStringLiteral("Temp"));
    QVERIFY(QDir().mkpath(temp));
    const CaseClosurePaths paths = CaseClosurePaths::of(QFileInfo(caseFolder).absolutePath(), temp, session.caseId());
    // The staging folder has to be there before the case is archived into it.
    QVERIFY(CaseClosure::makeStagingFolder(paths));
    QVERIFY(CaseClosure::archiveCase(paths, {}));
    QList<AcquisitionHashList::Line> lines;
    QFile caseList(paths.hashList);
    // Parsing undoes the escapes of the list, so the names are compared as they are on disk: a
    // name written here with two backslashes has one in the file system. Each begins with a slash
    // and is relative to the case folder.
    QVERIFY(caseList.open(QIODevice::ReadOnly) && AcquisitionHashList::parse(caseList.readAll(), &lines));
    QStringList listed;
    for (const AcquisitionHashList::Line& line : std::as_const(lines))
        listed.append(line.name);
    QVERIFY2(listed.contains(QStringLiteral("/notes\\draft.txt")) &&
                 listed.contains(QLatin1Char('/') + session.acquisitionId() + QStringLiteral("/temp\\domain")),
             qPrintable(listed.join(QStringLiteral(", "))));

    // The case package as the closure seals it: the case archive and its summary.
    const IntegrityCheck::Package inner = packageOf(session.caseId(), paths.innerArchive);
    const QString summary = paths.stagingFolder + QLatin1Char('/') + session.caseId() + QStringLiteral("-summary.json");
    // The summary has to agree with the inner archive byte for byte, so it is filled from the same
    // measurement that the request carries.
    const QJsonObject information{{"File Size (in bytes)", inner.size},
                                  {"MD5 HASH", inner.hashes.value(IntegrityCheck::Md5Key)},
                                  {"SHA2_256 HASH", inner.hashes.value(IntegrityCheck::Sha2Key)},
                                  {"SHA3_256 HASH", inner.hashes.value(IntegrityCheck::Sha3Key)}};
    QVERIFY(writeFile(summary, QJsonDocument(QJsonObject{{"File information", information}}).toJson()));
    // Packs the inner archive and its summary into the final package. -mx0 stores them
    // uncompressed, as the archive is already packed, and -bso0 keeps the tool quiet.
    QVERIFY(IntegrityFixture::runTool(QStringLiteral("7zz"),
                                      {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx0"),
                                       QStringLiteral("-bso0"), paths.finalPackage, paths.innerArchive, summary},
                                      QProcessEnvironment::systemEnvironment()));

    IntegrityCheck::Request whole;
    whole.caseId = session.caseId();
    whole.caseDirectory = caseFolder;
    whole.workRoot = temp;
    whole.wholeCase = true;
    whole.verifyCasePackage = true;
    whole.verifyCaseHashList = true;
    // These are the digests of the inner archive and not of the package around it. The request has
    // no path to that package: the verifier finds it from the case folder and the id.
    whole.casePackage = inner;
    whole.acquisitions = {{session.acquisitionId(),
                           token.size,
                           {{IntegrityCheck::Md5Key, token.md5},
                            {IntegrityCheck::Sha2Key, token.sha256},
                            {IntegrityCheck::Sha3Key, token.sha3_256}}}};
    IntegrityVerifier verifier(data.filePath(QStringLiteral("integrity-status.json")));
    QSignalSpy finished(&verifier, &IntegrityVerifier::finished);
    QVERIFY(verifier.start(whole));
    QVERIFY(finished.wait(240000));
    // The details are gathered before the outcome is checked, so a failure prints what the
    // verifier found and not just that it found something.
    QStringList details;
    for (const QVariant& result : verifier.results())
        details.append(result.toMap().value(QStringLiteral("details")).toString());
    QVERIFY2(verifier.outcome() == QLatin1String("verified"), qPrintable(details.join(QLatin1Char('\n'))));
    QCOMPARE(statesOf(verifier.tableResults()), (QStringList{"verified", "verified"}));
}

// The details' note of a copy that differs names it by its whole path, and
// its digests in the word that the details use for them.
// The archive library's reasons, in English for the log, read in the window's
// language in the details and the log of the check, with their values.
void TestIntegrityVerifier::archiveFailureReadsInTheWindowLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("shown"); // in English; of another language, only its values
    // The library's sentence is taken apart and its two checksums go into the program's own: the
    // first is the one read, the second the one recorded.
    QTest::newRow("bad CRC") << "en"
                             << "ZIP bad CRC: 0x3983fb1b should be 0x6a3e5a3f"
                             << "An entry's data do not match the CRC-32 that the archive records: 0x3983fb1b read, "
                                "0x6a3e5a3f recorded";
    // Here the expected text is a list of values split at the bar. The German wording is left
    // open, so a better translation does not break the test.
    QTest::newRow("bad CRC in German") << "de"
                                       << "ZIP bad CRC: 0x3983fb1b should be 0x6a3e5a3f"
                                       << "0x3983fb1b|0x6a3e5a3f";
    QTest::newRow("wrong size") << "en"
                                << "ZIP uncompressed data is wrong size (read 10, expected 20)"
                                << "An entry holds 10 bytes where the archive records 20";
    QTest::newRow("cut short") << "en"
                               << "Truncated ZIP file data"
                               << "The archive ends before the data it records";
    // A reason that is not known is quoted whole after an introduction and not dropped, so the
    // cause can still be looked up.
    QTest::newRow("any other") << "en"
                               << "Unexpected thing (Input/output error)"
                               << "The archive library reports: Unexpected thing (Input/output error)";
}

void TestIntegrityVerifier::archiveFailureReadsInTheWindowLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, reason);
    QFETCH(QString, shown);
    QTranslator catalogue;
    // Loaded for English too, so a missing catalogue fails in every row; it is installed for the
    // other languages alone.
    QVERIFY(catalogue.load(QLatin1String(Catalogues::CaseManager) + language, QStringLiteral(MANAGER_CATALOGUE_DIR)));
    QVERIFY(language == QLatin1String("en") || QCoreApplication::installTranslator(&catalogue));
    // Also runs when a failed check leaves the function early, so the language of one row does not
    // leak into the next row or test. Being declared after the catalogue, it is destroyed before
    // it.
    const auto removed = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
    IntegrityCheck::Record record;
    record.name = QStringLiteral("C-1");
    record.add(Status::Altered, QStringLiteral("archive-error"), QStringLiteral("C-1.zip"), reason);
    const QStringList details = DisplayText::withoutIsolates(
                                    IntegrityVerifier::recordResult(record).value(QStringLiteral("details")).toString())
                                    .split(QLatin1Char('\n'));
    // The finding with the name of the archive, then the reason on a line of its own.
    QCOMPARE(details.size(), 2);
    const QString line = DisplayText::withoutIsolates(IntegrityVerifier::fileLine(
        QStringLiteral("C-1"), QStringLiteral("C-1.zip"), Status::Altered, QStringLiteral("archive-error"), reason));
    // English is compared word for word and is done here. For any other language the values must
    // be there, and the library's "should be" must be gone from both the details and the log.
    if (language == QLatin1String("en")) {
        QCOMPARE(details.last(), shown);
        QVERIFY2(line.endsWith(QStringLiteral(": ") + shown), qPrintable(line));
        return;
    }
    QVERIFY2(!details.last().contains(QStringLiteral("should be")), qPrintable(details.last()));
    for (const QString& value : shown.split(QLatin1Char('|'))) {
        QVERIFY2(details.last().contains(value), qPrintable(details.last()));
        QVERIFY2(line.contains(value) && !line.contains(QStringLiteral("should be")), qPrintable(line));
    }
}

void TestIntegrityVerifier::alteredCopyNote_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Arabic") << QStringLiteral("ar");
}

void TestIntegrityVerifier::alteredCopyNote()
{
    QFETCH(QString, language);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QLatin1String(Catalogues::CaseManager) + language, QStringLiteral(MANAGER_CATALOGUE_DIR)));
    QVERIFY(language == QLatin1String("en") || QCoreApplication::installTranslator(&catalogue));
    const auto removed = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
    const QString path = QStringLiteral("/home/user/data/C-1/A-1/Evidences/E-1-summary.json");
    // The first two digests agree and the third differs, which makes this a copy that was changed.
    const SealedCopies::Copy copy{path, QString(64, QLatin1Char('a')), QString(64, QLatin1Char('a')),
                                  QString(64, QLatin1Char('b'))};
    const QStringList lines = DisplayText::withoutIsolates(SealedCopies::note({copy}, {})).split(QLatin1Char('\n'));
    // One line with the path and one for each of two digests.
    QCOMPARE(lines.size(), 3);
    // The blank before the path makes sure that it is shown from its first slash on, and not as
    // the end of something longer.
    QVERIFY2(lines.at(0).contains(QLatin1Char(' ') + path), qPrintable(lines.at(0)));
    // The Arabic details name a file's digest by the first word of their label
    // "SHA2_256 File Hash:"; a certificate's fingerprint has a word of its own.
    const QString word =
        QCoreApplication::translate("AcquisitionDetail", "SHA2_256 File Hash:").section(QLatin1Char(' '), 0, 0);
    for (const QString& line : lines.mid(1)) {
        QVERIFY2(line.contains(QLatin1String("SHA2_256")), qPrintable(line));
        if (language == QLatin1String("ar"))
            QVERIFY2(line.startsWith(word + QLatin1Char(' ')), qPrintable(word + QLatin1Char('|') + line));
    }
}

void TestIntegrityVerifier::custodyFindingsNameTheirRow_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QStringList>("details");
    // The digest that the row records in the "differs" variant is that of the five letters
    // "other", and it must appear as the recorded one.
    const QString other = QString::fromLatin1(QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex());
    const QString picture = QStringLiteral("Evidences/E-1/E-1-Screenshot.png");
    // A file that the custody names but the package lacks leaves the check incomplete. A file that
    // contradicts its row makes the package altered. The details name the finding first and its
    // row on the next line.
    QTest::newRow("a named file not packed") << "missing"
                                             << "incomplete"
                                             << QStringList{"File named by the chain of custody is not in the package: "
                                                            "Evidences/E-2/E-2-Screenshot-A4.png",
                                                            "Chain of custody row 2: ScreenShot taken (PNG)"};
    QTest::newRow("a packed file that differs from its row")
        << "differs"
        << "altered"
        << QStringList{"File differs from its chain-of-custody record (recorded / actual): " + picture,
                       "Chain of custody row 2: ScreenShot taken (PNG)", "SHA2_256 recorded: " + other};
    QTest::newRow("an evidence file that no row names")
        << "unnamed"
        << "incomplete"
        << QStringList{"Evidence file named by no row of the chain of custody: Evidences/E-1/E-1-Mail.html"};
    // By its path in the package and its row: it was named by the check's
    // own copy, "…/Temp/operation-…/integrity-…/E-1-Screenshot.png".
    QTest::newRow("a file of a hash list missing from its archive")
        << "dropped"
        << "altered"
        << QStringList{"Missing or invalid file: " + picture, "Chain of custody row 2: ScreenShot taken (PNG)"};
}

void TestIntegrityVerifier::custodyFindingsNameTheirRow()
{
    QFETCH(QString, variant);
    QFETCH(QString, outcome);
    QFETCH(QStringList, details);
    QTemporaryDir root;
    IntegrityCheck::Request request;
    request.caseId = QStringLiteral("C-9");
    request.caseDirectory = root.filePath(QStringLiteral("C-9"));
    request.workRoot = root.filePath(QStringLiteral("temp"));
    IntegrityCheck::Package package;
    // The variant picks what is wrong with the package that the fixture builds. The fixture also
    // fills in the size and digests, so the finding comes from the content and not from the
    // package as a whole.
    QVERIFY(IntegrityFixture::makeCustodyPackage(request.caseDirectory, QStringLiteral("A-9"), {variant}, &package));
    request.acquisitions = {package};
    IntegrityVerifier verifier(root.filePath(QStringLiteral("integrity-status.json")));
    QSignalSpy finished(&verifier, &IntegrityVerifier::finished);
    QVERIFY(verifier.start(request));
    QVERIFY(finished.wait(120000));
    // Never verified; the row's id and its description as the window's language shows it.
    QCOMPARE(verifier.outcome(), outcome);
    const QStringList shown =
        DisplayText::withoutIsolates(verifier.results().first().toMap().value(QStringLiteral("details")).toString())
            .split(QLatin1Char('\n'));
    // Compares as many lines as the row lists, so whatever follows them is left open, such as the
    // actual digest after the recorded one.
    QCOMPARE(shown.mid(0, details.size()), details);
    // The check's log names the row too, its description in the window's
    // language (here English), the path in the package.
    if (variant == QLatin1String("unnamed"))
        return;
    const QString log = DisplayText::withoutIsolates(verifier.logText());
    QVERIFY2(log.contains(QStringLiteral("#2 ScreenShot taken (PNG)")), qPrintable(log));
    // The work folder is gone once the check ends, so a path in it would lead a reader of the log
    // nowhere.
    QVERIFY2(!log.contains(request.workRoot), qPrintable(log));
}

// Runs on a QCoreApplication, which gives the waits their event loop and needs no display.
QTEST_GUILESS_MAIN(TestIntegrityVerifier)
#include "tst_integrity_verifier.moc"
