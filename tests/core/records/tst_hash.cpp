// Digests of bytes and files, the CRC text of user folders, and the HashInfo record.

#include "core/records/Hash.h"
#include "core/records/HashInfo.h"
#include "tests/core/records/DigestTools.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Each slot whose name ends in _data fills a table, and Qt Test runs the slot of the same name
// once per row.
class TestHash : public QObject
{
    Q_OBJECT

private slots:
    // An empty expected text marks a row without a fixed digest: for it, crc() asks just that
    // trimming changes the result. The empty input expects "0", so it does not fall into that
    // case.
    void crc_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("a") << "a"
                           << "e8b7be43";
        QTest::newRow("abc") << "abc"
                             << "352441c2";
        // Leading zeros are dropped, never padded.
        QTest::newRow("short text") << "x31"
                                    << "1685f0";
        // UTF-8 bytes as stored: letter case names a different folder.
        QTest::newRow("non-ASCII capitals") << "Müller@Example.de"
                                            << "ace68340";
        QTest::newRow("non-ASCII lower case") << "müller@example.de"
                                              << "befd38a0";
        // " a" trims to "a", whose digest e8b7be43 is fixed above, so this row fails if crc()
        // drops the space itself.
        QTest::newRow("not trimmed") << " a" << QString();
    }

    void crc()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        if (expected.isEmpty())
            QVERIFY(Hash::crc(text) != Hash::crc(text.trimmed()));
        else
            QCOMPARE(Hash::crc(text), expected);
    }

    void checksum_data()
    {
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<QString>("expected");
        QTest::newRow("md5") << int(QCryptographicHash::Md5) << "900150983cd24fb0d6963f7d28e17f72";
        QTest::newRow("sha256") << int(QCryptographicHash::Sha256)
                                << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
        // SHA3-256 and Keccak-256 pad their input differently, so "abc" gives unrelated digests
        // here and in the next row. Having both catches one being used for the other.
        QTest::newRow("sha3-256") << int(QCryptographicHash::Sha3_256)
                                  << "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532";
        // No libcrypto digest for Keccak: Qt's own code answers.
        QTest::newRow("keccak-256") << int(QCryptographicHash::Keccak_256)
                                    << "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45";
    }

    void checksum()
    {
        QFETCH(int, algorithm);
        QFETCH(QString, expected);
        QCOMPARE(Hash::Checksum("abc", QCryptographicHash::Algorithm(algorithm)), expected);
    }

    // A missing file has no digest; an empty readable file has the digest of no bytes.
    void fileChecksum()
    {
        QTemporaryDir dir;
        // QString compares null and empty as equal, so either passes as "no digest".
        QCOMPARE(Hash::FileChecksum(dir.filePath("missing"), QCryptographicHash::Md5), QString());
        const QString empty = dir.filePath("empty");
        QVERIFY(DigestTools::writeRandomFile(empty, 0));
        QCOMPARE(Hash::FileChecksum(empty, QCryptographicHash::Md5), "d41d8cd98f00b204e9800998ecf8427e");
        const QString data = dir.filePath("data");
        QVERIFY(DigestTools::writeRandomFile(data, 3 * 1024 * 1024 + 5));
        QCOMPARE(Hash::FileChecksum(data, QCryptographicHash::Sha3_256), DigestTools::sha3sum(data));
    }

    // Block edges of the reader and the size at which hashing turns parallel.
    void loadFile_data()
    {
        QTest::addColumn<qint64>("size");
        const qint64 block = 1024 * 1024;
        // The cast matters: a plain 0 is an int, and Qt Test rejects a value whose type is not
        // that of its column.
        QTest::newRow("0 B") << qint64(0);
        QTest::newRow("1 B") << qint64(1);
        QTest::newRow("one block") << block;
        QTest::newRow("one block and a byte") << block + 1;
        // This is 8388607 bytes, one short of 8 MiB. The next row has 22032441 bytes: 21 full
        // blocks and a last one of 12345.
        QTest::newRow("just below the parallel size") << 8 * block - 1;
        QTest::newRow("parallel, ring wraps") << 21 * block + 12345;
    }

    void loadFile()
    {
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("file.bin");
        QVERIFY(DigestTools::writeRandomFile(path, size));
        HashInfo info;
        info.load(QFileInfo(path));
        QCOMPARE(info.md5(), DigestTools::md5sum(path));
        QCOMPARE(info.sha2_256(), DigestTools::sha256sum(path));
        QCOMPARE(info.sha3_256(), DigestTools::sha3sum(path));
    }

    void loadUnreadableKeepsRecord()
    {
        // Both failed loads run on the same record. The md5 set beforehand shows that nothing is
        // cleared, the empty sha2_256 that nothing is filled in.
        QTemporaryDir dir;
        HashInfo info;
        info.setMd5("kept");
        info.load(QFileInfo(dir.filePath("missing")));
        info.load(QFileInfo(dir.path())); // a folder
        QCOMPARE(info.md5(), "kept");
        QCOMPARE(info.sha2_256(), QString());
    }

    void loadBytes()
    {
        HashInfo info;
        // No bytes are still valid input: the record gets the digests of the empty message, unlike
        // after a load from a missing file.
        info.load(QByteArray());
        QCOMPARE(info.md5(), "d41d8cd98f00b204e9800998ecf8427e");
        QCOMPARE(info.sha2_256(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QCOMPARE(info.sha3_256(), "a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a");
    }

    void truncated_data()
    {
        QTest::addColumn<QString>("digest");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("8 characters") << "12345678"
                                      << "12345678";
        // The first length that is shortened: four characters from each end around three dots, so
        // just the "5" is lost.
        QTest::newRow("9 characters") << "123456789"
                                      << "1234...6789";
    }

    void truncated()
    {
        QFETCH(QString, digest);
        QFETCH(QString, expected);
        HashInfo info;
        info.setSha2_256(digest);
        QCOMPARE(info.sha2_256Truncated(), expected);
        // The setter must have no effect, because the truncated form stays derived from sha2_256.
        info.setSha2_256Truncated("ignored");
        QCOMPARE(info.sha2_256Truncated(), expected);
    }

    void signalsOnlyOnChange()
    {
        HashInfo info;
        // One list for both signals records their order relative to each other, which two separate
        // spies would not. The repeated setter call must add nothing, so the list ends with two
        // entries.
        QStringList order;
        connect(&info, &HashInfo::sha2_256TruncatedChanged, this, [&] { order << "truncated"; });
        connect(&info, &HashInfo::sha2_256Changed, this, [&] { order << "sha2"; });
        QSignalSpy md5Spy(&info, &HashInfo::md5Changed);
        info.setSha2_256("abc");
        info.setSha2_256("abc");
        info.setMd5("x");
        info.setMd5("x");
        QCOMPARE(order, QStringList({"truncated", "sha2"}));
        QCOMPARE(md5Spy.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestHash)
#include "tst_hash.moc"
