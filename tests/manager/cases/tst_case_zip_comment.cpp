// The closed-case package comment: its eleven lines with escaped values, and its
// writing into fresh archives made by zip (also ZIP64), with refusals that leave
// the file untouched and a roll-back that restores it byte for byte.

#include "manager/cases/CaseZipComment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QtEndian>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file yields a marker instead of an empty array, so a comparison can tell a
    // lost file from one that was emptied.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncating lets a path be reused from row to row without a tail of longer, earlier content.
    // A short write counts as failure, because the byte count must match.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Runs a program to its end, waiting up to 60 seconds, and returns what it wrote to standard
// output; standard error is not part of the result. The exit code goes through the pointer, which
// must not be null, and a crash is reported as -1.
QByteArray runTool(const QString& program, const QStringList& arguments, const QString& folder, int* code)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.waitForFinished(60000);
    *code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// An EOCD record with the given fields and no comment.
QByteArray eocd(quint16 disk, quint16 directoryDisk, quint16 entriesOnDisk, quint16 entriesTotal, quint32 size,
                quint32 offset)
{
    // 22 bytes is the fixed part of the record. The zero fill matters for the last two bytes, the
    // comment length at offset 20, which no line below sets: it stays 0 and so declares no
    // comment.
    QByteArray bytes(22, '\0');
    // Written little-endian, as ZIP requires, the signature comes out as the bytes 'P', 'K', 5, 6.
    qToLittleEndian<quint32>(0x06054B50, bytes.data());
    qToLittleEndian<quint16>(disk, bytes.data() + 4);
    qToLittleEndian<quint16>(directoryDisk, bytes.data() + 6);
    qToLittleEndian<quint16>(entriesOnDisk, bytes.data() + 8);
    qToLittleEndian<quint16>(entriesTotal, bytes.data() + 10);
    qToLittleEndian<quint32>(size, bytes.data() + 12);
    qToLittleEndian<quint32>(offset, bytes.data() + 16);
    return bytes;
}

// A lone EOCD record that counts no entries is a valid, empty ZIP archive and the smallest
// possible one.
QByteArray emptyZip()
{
    return eocd(0, 0, 0, 0, 0, 0);
}

} // namespace

// The tests work on two levels: appendToFreshArchive is given real files in the shared temporary
// folder, while the functions in detail are given strings or a QBuffer, where a failing flush can
// be staged. A slot ending in _data supplies the rows for the slot of the same name, which runs
// once per row. The file names in m_dir are shared by all tests, so a new test needs names of its
// own.
class TestCaseZipComment : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A ZIP of two small files written by zip (-fz: with ZIP64 records).
    QString zipWithTool(const QString& name, bool zip64)
    {
        const QString folder = m_dir.filePath(name + QStringLiteral("-src"));
        QDir().mkpath(folder);
        writeBytes(folder + QStringLiteral("/a.txt"), "alpha\n");
        writeBytes(folder + QStringLiteral("/b.txt"), QByteArray(4096, 'b'));
        const QString archive = m_dir.filePath(name + QStringLiteral(".zip"));
        // zip updates an archive that already exists instead of replacing it, so a leftover of the
        // same name would mix old content into the new one.
        QFile::remove(archive);
        QStringList arguments{QStringLiteral("-q"), QStringLiteral("-X")};
        // Forces ZIP64 records although two tiny files would not need them, which spares the tests
        // an archive of several gigabytes.
        if (zip64)
            arguments << QStringLiteral("-fz");
        // The entries are named relative to the working folder, so zip has to run inside the
        // source folder for them to be stored without a path.
        arguments << archive << QStringLiteral("a.txt") << QStringLiteral("b.txt");
        int code = -1;
        runTool(QStringLiteral("zip"), arguments, folder, &code);
        // An empty string tells the caller that zip failed; callers check for it before they read
        // the archive.
        return code == 0 ? archive : QString();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void formatWritesElevenLines()
    {
        CaseZipComment::Metadata metadata;
        metadata.applicationVersion = QStringLiteral("D6.4.6110.4");
        metadata.caseId = QStringLiteral("C-20261201-080000000UTC");
        // The time is given at one hour ahead of UTC to prove the conversion: 11:11:12.345 must
        // come out as 10:11:12.345Z. The closure date is left unset and must read Unknown.
        metadata.creationDate = QDateTime(QDate(2025, 3, 4), QTime(11, 11, 12, 345), QTimeZone(3600));
        metadata.payloadName = QStringLiteral("C-20261201-080000000UTC-archive.zip");
        // Larger than 4294967295, so a size squeezed through 32 bits would show up as a different
        // number.
        metadata.payloadSize = 5000000000;
        metadata.payloadSha256 = QString(64, QLatin1Char('a'));
        metadata.acquisitionsCount = 3;
        // A negative count stands for one that is not known and is written as Unknown, not as -1.
        metadata.evidenceCount = -1;
        const QByteArray text = CaseZipComment::format(metadata);
        // Comparing the whole text also fixes the order of the lines, the hash appearing twice and
        // the line feed after the last line.
        QCOMPARE(text, QByteArray("Quorvex Version: D6.4.6110.4\n"
                                  "Case id: C-20261201-080000000UTC\n"
                                  "Case creation date: 2025-03-04T10:11:12.345Z\n"
                                  "Case closure date: Unknown\n"
                                  "Payload name: C-20261201-080000000UTC-archive.zip\n"
                                  "Payload size: 5000000000\n"
                                  "Hash algorithm: SHA-256\n"
                                  "Hash value: " +
                                  QByteArray(64, 'a') + "\nPayload sha256: " + QByteArray(64, 'a') +
                                  "\nAcquisitions count: 3\n"
                                  "Evidence count: Unknown\n"));

        // Values with line breaks keep the comment at eleven lines.
        metadata.caseId = QStringLiteral("C-1\nline\r\ttab");
        metadata.payloadName = QStringLiteral("a\\b\u2028");
        const QList<QByteArray> lines = CaseZipComment::format(metadata).split('\n');
        // Eleven lines that each end in a line feed split into twelve parts, the last one empty. A
        // raw break left in a value would raise that number.
        QCOMPARE(lines.size(), 12);
        QVERIFY(lines.last().isEmpty());
        QCOMPARE(lines.at(1), QByteArray("Case id: C-1\\nline\\r\\ttab"));
        QCOMPARE(lines.at(4), QByteArray("Payload name: a\\\\b\\u2028"));
    }

    void escaping_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("Case 1 ü") << QStringLiteral("Case 1 ü");
        // In plain characters a\b becomes a\\b. Doubling the backslash keeps a typed \n distinct
        // from an escaped line break.
        QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("a\\\\b");
        QTest::newRow("breaks and tab") << QStringLiteral("a\nb\rc\td") << QStringLiteral("a\\nb\\rc\\td");
        QTest::newRow("bell") << QStringLiteral("a\u0007") << QStringLiteral("a\\u0007");
        QTest::newRow("zero-width space") << QStringLiteral("C-\u200b1") << QStringLiteral("C-\\u200b1");
        QTest::newRow("separators") << QStringLiteral("\u2028\u2029") << QStringLiteral("\\u2028\\u2029");
        QTest::newRow("delete") << QStringLiteral("\u007f") << QStringLiteral("\\u007f");
        // Half of a surrogate pair is no complete character; it has to pass through unchanged.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QString(QChar(0xD800));
    }

    void escaping()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(CaseZipComment::detail::escaped(input), expected);
    }

    void commentIsWrittenAndReadByTheTools_data()
    {
        QTest::addColumn<bool>("zip64");
        QTest::addColumn<int>("length");
        QTest::newRow("plain, short") << false << 40;
        // 65535 is the largest value that the 16-bit comment length can hold; the refusal test
        // below takes 65536.
        QTest::newRow("plain, limit") << false << 65535;
        QTest::newRow("zip64") << true << 300;
    }

    void commentIsWrittenAndReadByTheTools()
    {
        QFETCH(bool, zip64);
        QFETCH(int, length);
        const QString archive = zipWithTool(QStringLiteral("written-%1-%2").arg(zip64).arg(length), zip64);
        QVERIFY(!archive.isEmpty());
        const QByteArray before = readBytes(archive);
        QByteArray comment(length, 'c');
        // The text is exactly 12 bytes long and replaces 12 bytes, so the comment keeps the length
        // that the row asks for.
        comment.replace(0, 12, "Case id: C-1");
        comment[length - 1] = '\n';
        QString error;
        QVERIFY2(CaseZipComment::appendToFreshArchive(archive, comment, &error), qPrintable(error));
        QVERIFY(error.isEmpty());
        const QByteArray after = readBytes(archive);
        QCOMPARE(after.size(), before.size() + length);
        // Appending may change just the last two bytes of the old archive, its comment length;
        // everything before them must be identical. With 300 bytes of comment those two become
        // 0x2C 0x01 and the file grows by 300.
        QCOMPARE(after.left(before.size() - 2), before.left(before.size() - 2));
        QCOMPARE(qFromLittleEndian<quint16>(after.constData() + before.size() - 2), quint16(length));

        int code = -1;
        const QByteArray shown = runTool(QStringLiteral("unzip"), {QStringLiteral("-z"), archive}, m_dir.path(), &code);
        QCOMPARE(code, 0);
        // 40 bytes are the whole comment of the shortest row, its final line feed included, and a
        // recognizable start of the longer ones.
        QVERIFY(shown.contains(comment.left(40)));
        // Has unzip extract the entries in memory and check their checksums, which shows that the
        // archive is still usable and not just its comment readable.
        runTool(QStringLiteral("unzip"), {QStringLiteral("-tq"), archive}, m_dir.path(), &code);
        QCOMPARE(code, 0);
        if (zip64) {
            const QByteArray details = runTool(QStringLiteral("zipdetails"), {archive}, m_dir.path(), &code);
            QCOMPARE(code, 0);
            QVERIFY(details.contains("ZIP64 END CENTRAL DIR"));
            QVERIFY(details.contains("Comment"));
        }
    }

    void refusalsLeaveTheFileUntouched_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("commentLength");
        QTest::addColumn<QString>("expected");
        const QString footer = QStringLiteral("Candidate ZIP has an invalid or multi-disk footer.");
        const QString ending = QStringLiteral("Candidate ZIP must end with an uncommented EOCD record.");
        // A well-formed archive of 23 bytes with a one-byte comment. Its EOCD starts at offset 1,
        // so the last 22 bytes do not begin with the signature.
        QByteArray commented = emptyZip();
        qToLittleEndian<quint16>(1, commented.data() + 20);
        commented += 'x';
        QTest::newRow("comment too long")
            << emptyZip() << 65536 << QStringLiteral("ZIP comment exceeds the 65,535-byte limit.");
        // One byte less than the smallest possible EOCD record.
        QTest::newRow("too small") << QByteArray(21, 'P') << 4 << QStringLiteral("Invalid candidate ZIP size.");
        QTest::newRow("already commented") << commented << 4 << ending;
        QTest::newRow("no EOCD") << QByteArray(64, 'z') << 4 << ending;
        QTest::newRow("multi-disk") << eocd(1, 0, 0, 0, 0, 0) << 4 << footer;
        // Fields filled with ones refer the reader to ZIP64 records, but this file is nothing
        // except the EOCD, so there is no room for a locator before it.
        QTest::newRow("saturated, no locator") << eocd(0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF) << 4 << footer;
        // The EOCD starts at offset 10, yet the directory claims to run from 0 to 46 and would
        // overlap it.
        QTest::newRow("directory past the EOCD") << QByteArray(10, '\0') + eocd(0, 0, 1, 1, 46, 0) << 4 << footer;
        QTest::newRow("entry counts differ") << eocd(0, 0, 1, 2, 0, 0) << 4 << footer;
    }

    void refusalsLeaveTheFileUntouched()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, commentLength);
        QFETCH(QString, expected);
        const QString path = m_dir.filePath(QStringLiteral("refused.zip"));
        QVERIFY(writeBytes(path, content));
        QString error;
        // Starts as false so that the check below proves the call itself reported the file as
        // preserved.
        bool preserved = false;
        QVERIFY(!CaseZipComment::appendToFreshArchive(path, QByteArray(commentLength, 'c'), &error, &preserved));
        QCOMPARE(error, expected);
        QVERIFY(preserved);
        QCOMPARE(readBytes(path), content);
    }

    void pathsThatAreNoRegularFile()
    {
        const QString target = m_dir.filePath(QStringLiteral("target.zip"));
        QVERIFY(writeBytes(target, emptyZip()));
        const QString link = m_dir.filePath(QStringLiteral("link.zip"));
        QVERIFY(QFile::link(target, link));
        const QString folder = m_dir.filePath(QStringLiteral("folder.zip"));
        QVERIFY(QDir().mkpath(folder));
        // The link leads to a valid archive and is refused all the same; the comparison after the
        // loop shows that the target was not written through it.
        for (const QString& path : {link, folder, m_dir.filePath(QStringLiteral("missing.zip"))}) {
            QString error;
            bool preserved = false;
            QVERIFY(!CaseZipComment::appendToFreshArchive(path, "c", &error, &preserved));
            QCOMPARE(error, QStringLiteral("Could not open the fresh ZIP candidate for its comment: ") + path);
            QVERIFY(preserved);
        }
        QCOMPARE(readBytes(target), emptyZip());
    }

    void minimalArchiveAndEmptyComment()
    {
        const QString path = m_dir.filePath(QStringLiteral("minimal.zip"));
        QVERIFY(writeBytes(path, emptyZip()));
        // An empty comment is a success that leaves the file as it was, so the next call still
        // finds an uncommented archive. Both calls also show that the error arguments can be left
        // out.
        QVERIFY(CaseZipComment::appendToFreshArchive(path, QByteArray()));
        QCOMPARE(readBytes(path), emptyZip());
        QVERIFY(CaseZipComment::appendToFreshArchive(path, "abc"));
        QByteArray expected = emptyZip();
        qToLittleEndian<quint16>(3, expected.data() + 20);
        QCOMPARE(readBytes(path), expected + "abc");
    }

    // The device refuses the flush: the archive is put back byte for byte; when the
    // shrink fails too the candidate must not be published.
    void failedFlushRollsBack_data()
    {
        QTest::addColumn<bool>("truncateWorks");
        QTest::addColumn<bool>("preservedExpected");
        QTest::addColumn<QString>("expected");
        QTest::newRow("restored") << true << true
                                  << QStringLiteral(
                                         "Could not add ZIP comment; the original archive was restored and verified.");
        QTest::newRow("not restored") << false << false
                                      << QStringLiteral("Could not add ZIP comment or verify rollback; do not publish "
                                                        "this candidate.");
    }

    void failedFlushRollsBack()
    {
        QFETCH(bool, truncateWorks);
        QFETCH(bool, preservedExpected);
        QFETCH(QString, expected);
        const QString archive = zipWithTool(QStringLiteral("flush"), false);
        QVERIFY(!archive.isEmpty());
        const QByteArray original = readBytes(archive);
        QBuffer buffer;
        buffer.setData(original);
        QVERIFY(buffer.open(QIODevice::ReadWrite));
        // Stands in for shrinking a file: it cuts the buffer's own bytes, or reports failure and
        // leaves them alone.
        const auto truncate = [&buffer, truncateWorks](qint64 size) {
            if (!truncateWorks)
                return false;
            buffer.buffer().resize(size);
            return true;
        };
        // Only the flush after the comment fails.
        int flushes = 0;
        // The first call returns false and later ones true, so a flush during the roll-back
        // succeeds. In the second row it is therefore the refused truncation that spoils the
        // restoring.
        const auto flush = [&flushes] { return ++flushes > 1; };
        QString error;
        // Preset to the opposite of the expected value, so a call that never sets it fails the
        // test.
        bool preserved = !preservedExpected;
        QVERIFY(!CaseZipComment::detail::appendToFreshDevice(buffer, QByteArray(100, 'c'), truncate, flush, &error,
                                                             &preserved));
        QCOMPARE(error, expected);
        QCOMPARE(preserved, preservedExpected);
        if (preservedExpected)
            QCOMPARE(buffer.data(), original);
    }

    void deviceMustBeWritableAndSeekable()
    {
        QBuffer buffer;
        buffer.setData(emptyZip());
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QString error;
        QVERIFY(!CaseZipComment::detail::appendToFreshDevice(
            buffer, "c", [](qint64) { return true; }, [] { return true; }, &error, nullptr));
        QCOMPARE(error, QStringLiteral("ZIP comment requires a writable, seekable candidate archive."));
        // An open device cannot be opened again in another mode, so it is closed first. Now the
        // buffer is writable and the missing truncate function alone causes the refusal.
        buffer.close();
        QVERIFY(buffer.open(QIODevice::ReadWrite));
        QVERIFY(!CaseZipComment::detail::appendToFreshDevice(
            buffer, "c", {}, [] { return true; }, &error, nullptr));
        QCOMPARE(error, QStringLiteral("ZIP comment requires a writable, seekable candidate archive."));
        QCOMPARE(buffer.data(), emptyZip());
    }

    // A ZIP64 footer is accepted only with a consistent locator and record.
    void zip64FooterConsistency()
    {
        const QString archive = zipWithTool(QStringLiteral("z64"), true);
        QVERIFY(!archive.isEmpty());
        const QByteArray bytes = readBytes(archive);
        // zip wrote no comment, so the EOCD is the last 22 bytes. The 20-byte ZIP64 locator ends
        // where it begins, which the signature check confirms before offsets are derived from it.
        const qint64 eocdOffset = bytes.size() - 22;
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + eocdOffset - 20), quint32(0x07064B50));
        {
            QBuffer device;
            device.setData(bytes);
            QVERIFY(device.open(QIODevice::ReadOnly));
            QVERIFY(CaseZipComment::detail::singleDiskFooter(device, bytes.mid(eocdOffset), eocdOffset));
        }
        // The locator names a second disk, or the record's entry count disagrees.
        QByteArray twoDisks = bytes;
        // The last four bytes of the locator hold the total number of disks.
        qToLittleEndian<quint32>(2, twoDisks.data() + eocdOffset - 4);
        // Bytes 8 to 15 of the locator give the position of the ZIP64 record in the file;
        // eocdOffset - 20 + 8 is eocdOffset - 12.
        const quint64 record = qFromLittleEndian<quint64>(bytes.constData() + eocdOffset - 12);
        QByteArray wrongCount = bytes;
        // Offset 32 of the record is the total entry count. It becomes 7 while the count for this
        // disk, at offset 24, stays at 2.
        qToLittleEndian<quint64>(7, wrongCount.data() + record + 32);
        // Either copy differs from the accepted archive in a single field, so the refusal can be
        // put down to that field.
        for (const QByteArray& broken : {twoDisks, wrongCount}) {
            QBuffer device;
            device.setData(broken);
            QVERIFY(device.open(QIODevice::ReadOnly));
            QVERIFY(!CaseZipComment::detail::singleDiskFooter(device, broken.mid(eocdOffset), eocdOffset));
        }
    }
};

QTEST_GUILESS_MAIN(TestCaseZipComment)
#include "tst_case_zip_comment.moc"
