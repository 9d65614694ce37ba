// The social scraper over a page source from the web. The first byte picks
// the platform whose address the page is shown under, the rest is the page.
// Whatever the page holds, the dump's CSV files read back as numbered records
// with the columns of their list, and the posts database holds every post.

#include "fuzz/FuzzTarget.h"

#include "forensics/scraper/Scrapper.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <array>

namespace {

// The records of a CSV text (quoted fields with doubled quotes); false when
// the text is not well formed.
bool fuzzCsvRecords(const QString& text, QList<QStringList>* records)
{
    QStringList record;
    QString field;
    // inQuotes ends at the closing quote, while quoted lasts until the next separator. The pair
    // tells "a", which is accepted, from "a"b, which is refused at the b.
    bool quoted = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                // A doubled quote stands for one: in "a""b" the first of the pair is kept, the
                // extra step skips the second, and the field reads a"b. A single quote, or one at
                // the end of the text, closes the field.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote may open a field only at its very start: ab"c" is refused because the field
            // already holds ab.
            if (quoted || !field.isEmpty())
                return false;
            quoted = inQuotes = true;
        } else if (c == QLatin1Char(',') || c == QLatin1Char('\n')) {
            record << field;
            field.clear();
            quoted = false;
            if (c == QLatin1Char('\n')) {
                // Records are handed over as they are completed, so the list may be partly filled
                // when the answer is false. A line break inside quotes never gets here; it stays
                // in its field.
                records->append(record);
                record.clear();
            }
        } else {
            // After a closing quote only a comma or a line break may follow. A carriage return has
            // no special meaning, so it is refused here too, and kept as text in an unquoted
            // field.
            if (quoted)
                return false;
            field += c;
        }
    }
    // The last record must end in a line break: a,b without one leaves b in the field and a in the
    // record, and is refused. An empty text passes with no records, which the caller's check for
    // two records then catches.
    return !inQuotes && field.isEmpty() && record.isEmpty();
}

// One list file of the dump, found by adding the suffix to the dump's prefix, with the inclusive
// bounds for the number of columns in its rows.
struct FuzzList
{
    const char* suffix;
    int minimumColumns;
    int maximumColumns;
};

} // namespace

QUORVEX_FUZZ_TARGET(fuzzScrapper)
{
    Fuzz::ensureApplication();
    Fuzz::quietLog();
    // The byte that picks the address must exist. An input of that byte alone goes on, with an
    // empty page.
    if (size < 1)
        return 0;
    static const std::array<const char*, 5> addresses{
        "https://www.facebook.com/some.name/friends", "https://www.instagram.com/some_user/followers/",
        "https://web.telegram.org/a/#-100", "https://www.tiktok.com/@user", "https://www.facebook.com/groups/1/"};
    // The order and number of the addresses are part of the input format: a first byte of 7 gives
    // 7 % 5 = 2, the Telegram address. Changing the list makes saved inputs mean other pages.
    const QString url = QString::fromLatin1(addresses[data[0] % addresses.size()]);
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    // A new folder for each run, removed with the object. A list file left by an earlier input
    // would fail the check that a file exists exactly when this dump names it.
    QTemporaryDir folder(Fuzz::scratchTemplate(QStringLiteral("scrapper")));
    FUZZ_CHECK(folder.isValid(), "no scratch folder");
    const QString prefix = folder.filePath(QStringLiteral("E-1"));
    Scrapper scrapper;
    int fetches = 0;
    // Answers with fixed bytes in place of a download and counts the calls for the check after the
    // scrape.
    scrapper.setThumbnailFetcher([&fetches](const QUrl& source) {
        const QString scheme = source.scheme();
        FUZZ_CHECK(scheme == QLatin1String("http") || scheme == QLatin1String("https"), "a thumbnail off the web");
        ++fetches;
        return QByteArray("thumbnail");
    });
    scrapper.initScrap(prefix, nullptr);
    scrapper.scrap(html, url);
    // Taken before the dump, which empties the list; the database is compared with this number
    // further down.
    const qsizetype posts = scrapper.posts().size();
    FUZZ_CHECK(fetches <= posts, "a thumbnail fetched twice");
    const QStringList written = scrapper.dump(QString(), QString(), prefix);
    FUZZ_CHECK(scrapper.posts().isEmpty(), "posts kept after a dump that succeeded");
    for (const QString& path : written)
        FUZZ_CHECK(QFileInfo(path).isFile(), "a written file that is not there");

    static const std::array<FuzzList, 5> lists{{{".fcb_friends.csv", 7, 7},
                                                {".fcb_likes.csv", 7, 7},
                                                {".fcb_groups.csv", 5, 7},
                                                {".instagram_followers.csv", 4, 4},
                                                {".telegram_subscibers.csv", 4, 4}}};
    for (const FuzzList& list : lists) {
        QFile file(prefix + QLatin1String(list.suffix));
        // fileName() gives back the whole path the QFile was made with, so it can be compared with
        // the paths the dump returned.
        FUZZ_CHECK(file.exists() == written.contains(file.fileName()), "a list file named wrongly");
        if (!file.exists())
            continue;
        FUZZ_CHECK(file.open(QIODevice::ReadOnly), "a CSV file not readable");
        QList<QStringList> records;
        FUZZ_CHECK(fuzzCsvRecords(QString::fromUtf8(file.readAll()), &records), "a CSV file not well formed");
        // Record 0 is the header, so a list without rows must have no file at all.
        FUZZ_CHECK(records.size() >= 2, "a CSV file without rows");
        // Starting after the header makes the index the expected number as well: the first row
        // must begin with "1", the second with "2".
        for (qsizetype i = 1; i < records.size(); ++i) {
            const QStringList& record = records.at(i);
            FUZZ_CHECK(record.size() >= list.minimumColumns && record.size() <= list.maximumColumns,
                       "a CSV row with a wrong column count");
            FUZZ_CHECK(record.first() == QString::number(i), "a CSV row out of order");
        }
    }

    // No posts: no database, and none named.
    FUZZ_CHECK(written.contains(prefix + QStringLiteral(".sqlite")) == (posts > 0), "posts database named wrongly");
    if (posts == 0) {
        FUZZ_CHECK(!QFileInfo::exists(prefix + QStringLiteral(".sqlite")), "a posts database without posts");
        return 0;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz-scrapper"));
        db.setDatabaseName(prefix + QStringLiteral(".sqlite"));
        FUZZ_CHECK(db.open(), "the posts database not readable");
        QSqlQuery query(db);
        FUZZ_CHECK(query.exec(QStringLiteral("SELECT count(*) FROM post")) && query.next(), "no post table");
        FUZZ_CHECK(query.value(0).toLongLong() == posts, "posts lost in the database");
        query.finish();
        db.close();
    }
    // Qt wants no object to use a connection when it is removed, so the block above ends the life
    // of the query and the database first. Removing it also frees the name for the next run.
    QSqlDatabase::removeDatabase(QStringLiteral("fuzz-scrapper"));
    return 0;
}
