// A file saved whole or not at all, against writes that the file system takes
// only in part (a file size limit standing in for a full disk).

#include "core/util/CheckedSaveFile.h"
#include "tests/support/ClosedFolder.h"
#include "tests/support/FileSizeLimit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cerrno>
#include <optional>

namespace {

enum class Writer { Write, Stream };

QByteArray checkedSaveBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

QByteArray checkedSaveContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(CheckedSaveFile::Content)

class TestCheckedSaveFile : public QObject
{
    Q_OBJECT

private slots:
    // Each row saves over an earlier file. What fits is published whole; a
    // write cut short (in the buffered tail, which Qt's commit alone would
    // publish, in a large direct write, or under a text stream) publishes
    // nothing, keeps the earlier file and gives the system's reason; an
    // evidence file whose read-back differs is not left at its name.
    void savesWholeOrNotAtAll_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("limit"); // 0: none
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<CheckedSaveFile::Content>("content");
        QTest::addColumn<QByteArray>("digest"); // given to the commit
        QTest::addColumn<bool>("written");      // every write() took its bytes
        QTest::addColumn<int>("errorNumber");   // 0: published
        QTest::addColumn<bool>("keepsEarlier"); // the earlier file stays on a failure

        using C = CheckedSaveFile::Content;
        const QByteArray none;
        QTest::newRow("fits") << 3000 << qint64(0) << Writer::Write << C::Plain << none << true << 0 << false;
        QTest::newRow("evidence fits, read back")
            << 3000 << qint64(0) << Writer::Write << C::Evidence << none << true << 0 << false;
        QTest::newRow("evidence fits, its digest given")
            << 3000 << qint64(0) << Writer::Stream << C::Evidence
            << QCryptographicHash::hash(checkedSaveBytes(3000), QCryptographicHash::Sha256).toHex() << true << 0
            << false;
        QTest::newRow("buffered tail cut")
            << 3000 << qint64(1500) << Writer::Write << C::Plain << none << true << EFBIG << true;
        QTest::newRow("buffered tail of evidence cut")
            << 3000 << qint64(1500) << Writer::Write << C::Evidence << none << true << EFBIG << true;
        QTest::newRow("stream's tail cut")
            << 3000 << qint64(1500) << Writer::Stream << C::Plain << none << true << EFBIG << true;
        QTest::newRow("large direct write cut")
            << (1 << 20) << qint64(256 * 1024) << Writer::Write << C::Plain << none << false << EFBIG << true;
        QTest::newRow("evidence read back differs from its digest")
            << 3000 << qint64(0) << Writer::Write << C::Evidence << QByteArray(64, '0') << true << EIO << false;
    }

    void savesWholeOrNotAtAll()
    {
        QFETCH(int, size);
        QFETCH(qint64, limit);
        QFETCH(Writer, writer);
        QFETCH(CheckedSaveFile::Content, content);
        QFETCH(QByteArray, digest);
        QFETCH(bool, written);
        QFETCH(int, errorNumber);
        QFETCH(bool, keepsEarlier);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("file.bin"));
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        }
        const QByteArray bytes = checkedSaveBytes(size);

        CheckedSaveFile file(path, content);
        QVERIFY(file.open());
        bool wrote = false;
        bool committed = false;
        {
            std::optional<TestSupport::FileSizeLimit> limited;
            if (limit > 0) {
                limited.emplace(limit);
                QVERIFY(limited->isSet());
            }
            if (writer == Writer::Write) {
                wrote = file.write(bytes);
            } else {
                QTextStream stream(&file.device());
                stream << QString::fromLatin1(bytes);
                stream.flush();
                wrote = true;
            }
            committed = wrote && file.commit(digest);
        }
        QCOMPARE(wrote, written);
        QCOMPARE(committed, errorNumber == 0);
        QCOMPARE(file.errorNumber(), errorNumber);
        QCOMPARE(checkedSaveContent(path), errorNumber == 0 ? bytes
                                           : keepsEarlier   ? QByteArray("earlier")
                                                            : QByteArray("<absent>"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), errorNumber == 0 || keepsEarlier ? 1 : 0);
        if (errorNumber == EFBIG) {
            QCOMPARE(file.errorString(), QStringLiteral("File too large"));
            QCOMPARE(file.withReason(QStringLiteral("Not saved.")),
                     QStringLiteral("Not saved.\nReason: File too large"));
        }
        if (errorNumber != 0)
            QVERIFY(!file.errorString().isEmpty());
    }

    // A folder that takes no file refuses the file at its opening, with the
    // system's reason, and the one-call write passes that reason on.
    void folderThatTakesNoFileIsRefused()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const ClosedFolder closed(folder.filePath(QStringLiteral("closed")));
        if (!closed.unavailable().isEmpty())
            QSKIP(qPrintable(closed.unavailable()));
        const QString path = closed.path() + QStringLiteral("/file.bin");
        CheckedSaveFile file(path);
        QVERIFY(!file.open());
        QCOMPARE(file.errorNumber(), closed.errorNumber());
        QVERIFY(!file.write("bytes"));
        QVERIFY(!file.commit());
        QString error;
        QVERIFY(!CheckedSaveFile::writeFile(path, "bytes", CheckedSaveFile::Content::Evidence, &error));
        QCOMPARE(error, file.errorString());
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestCheckedSaveFile)
#include "tst_checked_save_file.moc"
