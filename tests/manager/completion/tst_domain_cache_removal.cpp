// Removal of an acquisition's domain cache before it is archived, and the
// recognition of cache paths inside a case folder.

#include "shared/domaincache/AcquisitionDomainCache.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates the file with its parent folders and one byte of content. A failed QVERIFY returns from
// this helper only: the calling test is marked as failed but runs on.
void touch(const QString& path)
{
    // QFile creates no missing folders, so the parents must exist before the open.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

// Runs against real files and links in a fresh temporary folder for each row. Each data function
// fills the columns that the test of the same name fetches, so column names and types must agree
// in both.
class TestDomainCacheRemoval : public QObject
{
    Q_OBJECT

private slots:
    // In "error", %1 stands for the acquisition folder, whose path is known only once removal()
    // runs; an empty text means that no message may be set. "left" is the whole content
    // afterwards, in the order of TestSupport::listing, and holds keep.txt in each row because
    // removal() always creates it.
    void removal_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("left");
        // Layout words: "cache" a clean cache, "other" a further entry in temp,
        // "hidden" a hidden entry in temp, "deep-link" a link deep in the cache,
        // "domain-link" domain itself a link, "temp-file" temp a plain file,
        // "domain-file" domain a plain file.
        QTest::newRow("no temp") << "" << true << "" << QStringList{"keep.txt"};
        // Nothing to remove counts as success, and a temp folder with other content stays.
        QTest::newRow("temp without domain")
            << "other" << true << "" << QStringList{"keep.txt", "temp", "temp/other.txt"};
        // Once domain is gone temp has no entries left, so it is expected to go too.
        QTest::newRow("clean cache, temp then empty") << "cache" << true << "" << QStringList{"keep.txt"};
        QTest::newRow("clean cache beside another entry")
            << "cache other" << true << "" << QStringList{"keep.txt", "temp", "temp/other.txt"};
        // A hidden entry counts as content: a check for emptiness that skipped hidden names would
        // take temp for empty here.
        QTest::newRow("clean cache beside a hidden entry")
            << "cache hidden" << true << "" << QStringList{"keep.txt", "temp", "temp/.hidden"};
        // The refusal must come before the first deletion: whois.txt, an ordinary file that could
        // have been removed, is still listed beside the link.
        QTest::newRow("link deep in the cache")
            << "cache deep-link" << false << "Refusing to remove linked cache entry: %1/temp/domain/site.test/sub/link"
            << QStringList{"keep.txt",
                           "temp",
                           "temp/domain",
                           "temp/domain/site.test",
                           "temp/domain/site.test/sub",
                           "temp/domain/site.test/sub/link",
                           "temp/domain/site.test/whois.txt"};
        // The link itself stays, and target.txt behind it does not show up in the listing of the
        // acquisition.
        QTest::newRow("domain a link") << "domain-link" << false << "Unsafe acquisition domain cache: %1/temp/domain"
                                       << QStringList{"keep.txt", "temp", "temp/domain"};
        QTest::newRow("domain a file") << "domain-file" << false << "Unsafe acquisition domain cache: %1/temp/domain"
                                       << QStringList{"keep.txt", "temp", "temp/domain"};
        QTest::newRow("temp a file") << "temp-file" << false << "Unsafe acquisition temporary directory: %1/temp"
                                     << QStringList{"keep.txt", "temp"};
    }

    void removal()
    {
        QFETCH(QString, layout);
        QFETCH(bool, removed);
        QFETCH(QString, error);
        QFETCH(QStringList, left);
        QTemporaryDir base;
        const QString acquisition = base.filePath(QStringLiteral("A-1"));
        const QString outside = base.filePath(QStringLiteral("outside"));
        touch(acquisition + QStringLiteral("/keep.txt"));
        touch(outside + QStringLiteral("/target.txt"));
        // An empty layout gives an empty list rather than one empty word. The checks below compare
        // whole words, so "cache other" creates whois.txt and other.txt and nothing else.
        const QStringList words = layout.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.contains(QLatin1String("cache")))
            touch(acquisition + QStringLiteral("/temp/domain/site.test/whois.txt"));
        if (words.contains(QLatin1String("other")))
            touch(acquisition + QStringLiteral("/temp/other.txt"));
        if (words.contains(QLatin1String("hidden")))
            touch(acquisition + QStringLiteral("/temp/.hidden"));
        if (words.contains(QLatin1String("deep-link"))) {
            // QFile::link creates no parent folders, so the link's folder has to be made first.
            QDir().mkpath(acquisition + QStringLiteral("/temp/domain/site.test/sub"));
            QVERIFY(QFile::link(outside, acquisition + QStringLiteral("/temp/domain/site.test/sub/link")));
        }
        if (words.contains(QLatin1String("domain-link"))) {
            // Only temp is made here, since the link itself must take the name domain.
            QDir().mkpath(acquisition + QStringLiteral("/temp"));
            QVERIFY(QFile::link(outside, acquisition + QStringLiteral("/temp/domain")));
        }
        if (words.contains(QLatin1String("domain-file")))
            touch(acquisition + QStringLiteral("/temp/domain"));
        if (words.contains(QLatin1String("temp-file")))
            touch(acquisition + QStringLiteral("/temp"));

        QString message;
        QCOMPARE(AcquisitionDomainCache::remove(acquisition, &message), removed);
        // The empty case is kept apart because arg() on a text without %1 prints a warning. A null
        // and an empty QString compare equal.
        QCOMPARE(message, error.isEmpty() ? QString() : error.arg(acquisition));
        // Compares the complete content, so a file removed too many fails the row just as one left
        // behind does.
        QCOMPARE(TestSupport::listing(acquisition), left);
        // Nothing outside the acquisition folder is touched.
        QCOMPARE(TestSupport::listing(outside), QStringList{"target.txt"});
    }

    void unusableAcquisitionFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("blank") << "   ";
        QTest::newRow("missing") << "missing";
        QTest::newRow("a link") << "link";
    }

    // Each row must be refused with the same opening of the message, with and without a place to
    // put it. The "link" row points to a real folder with a cache in it, which would be lost if
    // the link were followed.
    void unusableAcquisitionFolder()
    {
        QFETCH(QString, folder);
        QTemporaryDir base;
        touch(base.filePath(QStringLiteral("real/temp/domain/a/b")));
        QVERIFY(QFile::link(base.filePath(QStringLiteral("real")), base.filePath(QStringLiteral("link"))));
        // The blank text is passed on as it stands; joined to the base folder it would become a
        // path below it and no longer be blank.
        const QString argument = folder.trimmed().isEmpty() ? folder : base.filePath(folder);
        QString message;
        QVERIFY(!AcquisitionDomainCache::remove(argument, &message));
        QVERIFY2(message.startsWith(QLatin1String("Unsafe or invalid directory: ")), qPrintable(message));
        QVERIFY(QFileInfo::exists(base.filePath(QStringLiteral("real/temp/domain/a/b"))));
        QVERIFY(!AcquisitionDomainCache::remove(argument, nullptr));
    }

    void cacheRootIsBelowTemp()
    {
        QCOMPARE(AcquisitionDomainCache::cacheRoot(QStringLiteral("/data/C-1/A-1")),
                 QStringLiteral("/data/C-1/A-1/temp/domain"));
    }

    // Paths are relative to the case folder, and the prefix is what the name of their first folder
    // must start with.
    void caseArchivePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("inCache");
        QTest::newRow("the cache") << "A-1/temp/domain"
                                   << "A-" << true;
        QTest::newRow("below the cache") << "A-1/temp/domain/site.test/whois.txt"
                                         << "A-" << true;
        // Cleaning turns this into A-1/temp/domain, which matches.
        QTest::newRow("cleaned first") << "A-1/./temp//domain"
                                       << "A-" << true;
        // The folder's name must go on after the prefix; "A-" alone names no acquisition.
        QTest::newRow("prefix alone") << "A-/temp/domain"
                                      << "A-" << false;
        QTest::newRow("other folder") << "E-1/temp/domain"
                                      << "A-" << false;
        QTest::newRow("absolute") << "/A-1/temp/domain"
                                  << "A-" << false;
        QTest::newRow("climbs out") << "../A-1/temp/domain"
                                    << "A-" << false;
        // The first ".." cancels A-1 and the second remains, which gives ../A-2/temp/domain. A
        // check for ".." at the start of the uncleaned path would miss it.
        QTest::newRow("climbs out after cleaning") << "A-1/../../A-2/temp/domain"
                                                   << "A-" << false;
        QTest::newRow("letter case of temp") << "A-1/Temp/domain"
                                             << "A-" << false;
        QTest::newRow("letter case of domain") << "A-1/temp/Domain"
                                               << "A-" << false;
        QTest::newRow("temp only") << "A-1/temp"
                                   << "A-" << false;
        QTest::newRow("empty path") << ""
                                    << "A-" << false;
        // Every text starts with an empty one, so a plain comparison of the start would accept any
        // folder here.
        QTest::newRow("empty prefix") << "A-1/temp/domain"
                                      << "" << false;
        QTest::newRow("prefix with a separator") << "A-1/temp/domain"
                                                 << "A/" << false;
    }

    // Works on the text of the paths alone: none of these folders is created.
    void caseArchivePaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, prefix);
        QFETCH(bool, inCache);
        QCOMPARE(AcquisitionDomainCache::isCaseArchiveDomainCachePath(path, prefix), inCache);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDomainCacheRemoval)
#include "tst_domain_cache_removal.moc"
