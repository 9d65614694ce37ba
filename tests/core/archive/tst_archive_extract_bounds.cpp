// Extraction bounds: the declared size must fit the free space less the margin
// setting before anything is written, and a failed extraction leaves nothing of
// its own behind.

#include "core/archive/Bit7zWrapper.h"
#include "core/services/ServiceSettings.h"
#include "tests/core/archive/ArchiveTestUtil.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/statvfs.h>

using namespace ArchiveTest;

namespace {

struct Entry
{
    QString name;
    QByteArray data;
    qint64 declaredSize = -1; // written into both headers instead of the real size
    bool wrongCrc = false;
};

// Writes a ZIP of deflated entries with Python's zipfile, then puts the declared
// sizes and wrong checksums asked for into the local and central headers.
bool makeZip(const QString& path, const QList<Entry>& entries)
{
    QJsonArray list;
    for (const Entry& entry : entries)
        list.append(QJsonObject{{"name", entry.name},
                                {"data", QString::fromLatin1(entry.data.toBase64())},
                                {"size", double(entry.declaredSize)},
                                {"badcrc", entry.wrongCrc}});
    const QString script = QStringLiteral(R"(
import base64, json, struct, sys, zipfile
entries = json.loads(sys.stdin.read())
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    for e in entries:
        z.writestr(e['name'], base64.b64decode(e['data']))
with zipfile.ZipFile(sys.argv[1]) as z:
    infos = z.infolist()
data = bytearray(open(sys.argv[1], 'rb').read())
central = data.rfind(b'PK\x05\x06')
position = struct.unpack_from('<I', data, central + 16)[0]
for e, info in zip(entries, infos):
    if e['size'] >= 0:
        struct.pack_into('<I', data, info.header_offset + 22, int(e['size']))
        struct.pack_into('<I', data, position + 24, int(e['size']))
    if e['badcrc']:
        crc = (info.CRC ^ 0xffffffff) & 0xffffffff
        struct.pack_into('<I', data, info.header_offset + 14, crc)
        struct.pack_into('<I', data, position + 16, crc)
    name, extra, comment = struct.unpack_from('<HHH', data, position + 28)
    position += 46 + name + extra + comment
open(sys.argv[1], 'wb').write(data)
)");
    return run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path}, QJsonDocument(list).toJson())
               .exitCode == 0;
}

quint64 freeBytes(const QString& path)
{
    struct statvfs space
    {
    };
    return ::statvfs(QFile::encodeName(path).constData(), &space) == 0
               ? quint64(space.f_bavail) * quint64(space.f_frsize)
               : 0;
}

// Three entries of 3.3 GiB each, as declared, in about 1 kB: each alone is over the bound.
QList<Entry> tenGigabytesDeclared()
{
    QList<Entry> entries;
    for (int i = 0; i < 3; ++i)
        entries.append({QStringLiteral("bomb/part-%1.bin").arg(i), QByteArray(100, 'x'), 3579139414LL});
    return entries;
}

enum class Operation { Directory, Files, File };

bool extract(Bit7zWrapper& wrapper, Operation operation, const QString& archive, const QString& destination,
             const Bit7zWrapper::ProgressCallback& progress = {})
{
    switch (operation) {
    case Operation::Directory:
        return wrapper.extractDirectory(archive, destination, QString(), progress);
    case Operation::Files:
        return wrapper.extractFiles(archive, {0, 1, 2}, destination, QString(), progress);
    case Operation::File:
        return wrapper.extractFile(archive, QStringLiteral("bomb/part-1.bin"), destination, QString(), progress);
    }
    return false;
}

} // namespace

class TestArchiveExtractBounds : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // The margin leaves 2 GiB of the free space for extraction (settings are read
    // once, so this runs before any wrapper exists).
    void initTestCase()
    {
        const quint64 free = freeBytes(m_dir.path());
        if (free < (3ULL << 30))
            QSKIP("needs 3 GiB of free space to set a 2 GiB bound");
        const QString settings = m_dir.filePath("services.json");
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{ServiceSettings::ExtractionFreeSpaceMarginBytes,
                                              QString::number(free - (2ULL << 30))}})
                       .toJson());
        file.close();
        qputenv(ServiceSettings::EnvironmentVariable, QFile::encodeName(settings));
    }

    void declaredSizeOverTheBoundIsRefusedBeforeWriting_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("destinationExists");
        QTest::newRow("whole archive, new destination") << Operation::Directory << false;
        QTest::newRow("whole archive, existing destination") << Operation::Directory << true;
        QTest::newRow("selected entries") << Operation::Files << false;
        QTest::newRow("one entry") << Operation::File << true;
    }

    void declaredSizeOverTheBoundIsRefusedBeforeWriting()
    {
        QFETCH(Operation, operation);
        QFETCH(bool, destinationExists);
        QTemporaryDir dir(m_dir.filePath("XXXXXX"));
        const QString archive = dir.filePath("bomb.zip");
        QVERIFY(makeZip(archive, tenGigabytesDeclared()));
        QVERIFY(QFileInfo(archive).size() < 1500);
        const QString destination = dir.filePath("out/nested");
        if (destinationExists)
            QVERIFY(writeFile(destination + "/kept.txt", "kept"));
        const QStringList before = treeOf(dir.path());

        Bit7zWrapper wrapper;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("refused.*not enough disk space"));
        QVERIFY(!extract(wrapper, operation, archive, destination));
        QCOMPARE(wrapper.lastError().kind, ArchiveReadError::TooLarge);
        QCOMPARE(treeOf(dir.path()), before);
    }

    // Whatever stops an extraction half-way, what it wrote is removed again and
    // what was there before stays; damage and excess are told as such, naming
    // the entry that shows them.
    void failureRemovesItsPartialOutput_data()
    {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<bool>("cancelAtTheEnd");
        QTest::addColumn<ArchiveReadError::Kind>("kind");
        const QByteArray big = randomBytes(300000, 5);
        QTest::newRow("a later entry fails its checksum")
            << QList<Entry>{{"a/first.bin", big}, {"a/b/second.bin", big, -1, true}} << false
            << ArchiveReadError::Damaged;
        QTest::newRow("an entry holds more than it declares")
            << QList<Entry>{{"a/first.bin", big}, {"a/b/second.bin", big, 1000}} << false << ArchiveReadError::TooLarge;
        QTest::newRow("an entry holds less than it declares")
            << QList<Entry>{{"a/first.bin", big}, {"a/b/second.bin", big, 3 * big.size()}} << false
            << ArchiveReadError::Damaged;
        QTest::newRow("cancelled after the last byte")
            << QList<Entry>{{"a/first.bin", big}, {"a/b/second.bin", big}} << true << ArchiveReadError::Cancelled;
    }

    void failureRemovesItsPartialOutput()
    {
        QFETCH(QList<Entry>, entries);
        QFETCH(bool, cancelAtTheEnd);
        QFETCH(ArchiveReadError::Kind, kind);
        QTemporaryDir dir(m_dir.filePath("XXXXXX"));
        const QString archive = dir.filePath("partial.zip");
        QVERIFY(makeZip(archive, entries));
        Bit7zWrapper wrapper;
        const auto progress = [&](quint64 percent) { return !cancelAtTheEnd || percent < 100; };

        // Into a new destination: nothing of it remains.
        const QString fresh = dir.filePath("fresh/out");
        QVERIFY(!wrapper.extractDirectory(archive, fresh, QString(), progress));
        QCOMPARE(wrapper.lastError().kind, kind);
        if (kind != ArchiveReadError::Cancelled)
            QVERIFY2(wrapper.lastError().message.endsWith(QLatin1String(": a/b/second.bin")),
                     qPrintable(wrapper.lastError().message));
        QVERIFY(!QFileInfo::exists(dir.filePath("fresh")));

        // Into a folder with content: that content stays, nothing is added.
        const QString existing = dir.filePath("existing");
        QVERIFY(writeFile(existing + "/a/kept.txt", "kept"));
        const QStringList before = treeOf(existing);
        QVERIFY(!wrapper.extractDirectory(archive, existing, QString(), progress));
        QCOMPARE(treeOf(existing), before);
        QCOMPARE(readFile(existing + "/a/kept.txt"), QByteArray("kept"));
    }
};

QTEST_GUILESS_MAIN(TestArchiveExtractBounds)
#include "tst_archive_extract_bounds.moc"
