/*
 * Builds an acquisition in a temporary folder, has its report written as a PDF and reads that PDF
 * back with outside programs. The constructor of Acquired prepares session, storage and
 * acquisition; a test then adds its entries, calls openDatabase() if it needs rows there, and ends
 * with report() or evidenceReport(). The page and text helpers all start their programs through
 * tool(), and none keeps a result, so pageTexts() costs one process for the count and one for each
 * page. The PDF goes with the fixture's folder and must be read while the fixture lives.
 */
#pragma once

// Outside tools that check the reports (poppler-utils, qpdf, 7zz, sqlite3) and a
// fixture acquisition whose report is drawn from a real acquisition database.

#include "core/db/AcquisitionDatabase.h"
#include "core/records/Acquisition.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/reports/Report.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace ReportTest {

// Runs a tool; its standard output, or an empty text with *ok false when it failed.
inline QString tool(const QString& program, const QStringList& arguments, bool* ok = nullptr,
                    const QString& workingDirectory = QString())
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    // The wait ends after 120000 ms, two minutes. A program that cannot start, one that runs too
    // long, one that crashes and one that answers with another exit code than 0 all count as
    // failed.
    const bool done =
        process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok)
        *ok = done;
    if (!done)
        qWarning().noquote() << program << arguments << process.readAllStandardError();
    // What the tool printed is returned in either case; *ok is what tells success from failure.
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pageCount(const QString& pdf)
{
    const QString info = tool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    // No Pages line was found, as when pdfinfo could not read the file. The loop in pageTexts()
    // then does not run and its list is empty.
    return -1;
}

// The value of one pdfinfo line ("Title", "Page size"); empty when it has none.
inline QString pdfInfo(const QString& pdf, const QString& key)
{
    const QString info = tool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        // The colon is part of the match, so a key fits a whole label and not the start of a
        // longer one.
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return QString();
}

inline QString pageText(const QString& pdf, int page)
{
    // -layout keeps a label and its value side by side on one line, which the row patterns of the
    // tests rely on. The same number for -f and -l limits the output to one page, and the last
    // hyphen sends it to standard output.
    return tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                              QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

inline QStringList pageTexts(const QString& pdf)
{
    QStringList pages;
    for (int page = 1, count = pageCount(pdf); page <= count; ++page)
        pages << pageText(pdf, page);
    return pages;
}

inline QString allText(const QString& pdf)
{
    return pageTexts(pdf).join(QLatin1Char('\f'));
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    // Without the parent folders the open would fail, as for files under Evidences/<id>/ that no
    // one has made yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QString hashOf(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// One acquisition folder with its session, storage and database.
inline QString evidenceId(int n)
{
    // Two digits with a leading zero keep the ids of one length and in number order for n from 1
    // to 99.
    return QStringLiteral("E-20240501-0931%1000UTC").arg(n, 2, 10, QLatin1Char('0'));
}

struct Acquired
{
    // Members are destroyed in reverse order, so the folder is removed only after the acquisition,
    // with its database, and the session are gone.
    QTemporaryDir dir;
    SessionInfo session{QStringLiteral("1.0"), QStringLiteral("2024-05-01")};
    Storage* storage = nullptr;
    Acquisition acquisition;
    QString folder;

    explicit Acquired(int type, const QString& id = QStringLiteral("A-20240501-093000125UTC"))
    {
        session.setCaseId(QStringLiteral("C-20240501-090000125UTC"));
        session.setAcquisitionId(id);
        storage = new Storage(&session, dir.path(), true, &session);
        // The session must carry its ids by now, since the storage works out the folder from them.
        // The path is kept and path() builds on it.
        folder = storage->AcquisitionDirecotry();
        QDir().mkpath(folder);
        acquisition.setUid(id);
        acquisition.setName(QStringLiteral("Fixture acquisition"));
        acquisition.setType(type);
        auto* archive = new FileInfo(&acquisition);
        archive->setFileName(id + QStringLiteral(".zip"));
        archive->setSize(123456);
        // summaryMomentsNameTheirZoneOnce() looks for this 09:45 UTC as the third moment of the
        // summary.
        archive->setBirthTimeUTC(QDateTime(QDate(2024, 5, 1), QTime(9, 45), Qt::UTC));
        archive->hashInfo()->setSha2_256(hashOf(QStringLiteral("archive")));
        acquisition.setArchive(archive);
    }

    QString path(const QString& relative) const { return folder + QLatin1Char('/') + relative; }
    QString databasePath() const { return path(acquisition.uid() + QStringLiteral("-DB.sqlite")); }

    // Opens (and creates) the acquisition database the way the system does.
    bool openDatabase()
    {
        acquisition.openDb(databasePath(), false);
        return acquisition.Database && acquisition.Database->isReady();
    }

    // An entry of the evidence list, with its package.
    Evidence* addEntry(const QString& uid, const QString& parentType, const QString& url)
    {
        auto* evidence = new Evidence(&acquisition);
        evidence->setUid(uid);
        evidence->setParentType(parentType);
        evidence->setURL(url);
        evidence->setPageTitle(QStringLiteral("Title of ") + url);
        evidence->setUA(QStringLiteral("FixtureAgent/1.0"));
        auto* archive = new FileInfo(evidence);
        archive->setFileName(uid + QStringLiteral("-archive.zip"));
        // The digest is made from the uid, so a test can work out the expected hash from the id
        // alone.
        archive->hashInfo()->setSha2_256(hashOf(uid));
        evidence->setArchive(archive);
        acquisition.addEvidenceArchive(evidence);
        return evidence;
    }

    Evidence* addScreenshot(const QString& uid, const QImage& image)
    {
        // The uid should be that of an entry made with addEntry(): webAcquisition() pairs the two
        // that way to get a preview.
        auto* evidence = new Evidence(&acquisition);
        evidence->setUid(uid);
        evidence->setType(QStringLiteral("Screenshot"));
        evidence->setImage(image);
        acquisition.evidences().append(evidence);
        return evidence;
    }

    QString reportPath() const { return dir.filePath(QStringLiteral("report.pdf")); }

    bool report(const QString& path = QString())
    {
        Report report(storage, &session);
        return report.CreateAcquisitionReport(path.isEmpty() ? reportPath() : path, &acquisition, QString(), QString(),
                                              QString());
    }

    QString evidenceReportPath() const { return dir.filePath(QStringLiteral("evidence.pdf")); }

    // The evidence report of the first evidence, a screenshot of its package
    // with the title and the investigator's comment given.
    bool evidenceReport(const QString& title, const QString& comment)
    {
        session.setEvidenceId(evidenceId(1));
        const QString archive = dir.filePath(QStringLiteral("E-archive.zip"));
        if (!writeFile(archive, "the evidence package"))
            return false;
        // The record is built from a file on disk, which is why the package is written first.
        FileInfo package(QFileInfo(archive), nullptr);
        const EvidenceReportContext context{evidenceId(1), title, QStringLiteral("https://site.test/path/"),
                                            QStringLiteral("FixtureAgent/1.0"), QImage()};
        Report report(storage, &session);
        return report.CreateLocalEvidenceReport(evidenceReportPath(), dir.filePath(QStringLiteral("evidence.json")),
                                                Enums::EvidenceType::Screenshot, {}, &package, false, {}, comment,
                                                ReportCustomization(), std::nullopt, context);
    }
};

} // namespace ReportTest
