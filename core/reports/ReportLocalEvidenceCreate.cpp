// The evidence report drawn on this machine: report data, sections, one visual
// line per paragraph, trimmed pages with header and footer, two committed files.

#include "core/records/FileInfo.h"
#include "core/records/RecordTextTable.h"
#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "core/reports/Report.h"
#include "core/reports/ReportDownloads.h"
#include "core/reports/ReportLocalEvidence.h"
#include "core/reports/ReportLocalEvidenceSnapshot.h"
#include "core/reports/ReportPainting.h"
#include "core/reports/ReportPdfWriter.h"
#include "core/reports/ReportSocialMetadata.h"
#include "core/reports/ReportTextLayer.h"
#include "core/reports/ReportTimes.h"
#include "core/util/CheckedSaveFile.h"
#include "core/util/DisplayText.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDebug>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Largest width and height, in pixels, of a preview picture handed in by the caller.
constexpr int LocalPreviewLimit = 1600;

// One place where a paragraph is to be cut, noted while the layout is read and applied once the
// whole document has been walked, because an edit would invalidate that layout.
struct LocalLineBreak
{
    // Counted from the start of the document, not of the paragraph.
    int position = 0;
    QTextBlockFormat blockFormat;
    QTextCharFormat charFormat;
    // The isolates open where the line ends, outermost first: closed before
    // the break and opened again after it, so that the next line keeps the
    // direction of its value.
    QString reopened;
};

// The isolates open before position end of the text, each as the isolate of the
// direction it took: a first-strong isolate by the first strong letter inside it.
QString localOpenIsolates(const QString& text, int end)
{
    // Both lists work as one stack: open holds the opening characters, starts their positions in
    // the text. After two openings and one closing, one entry is left in each.
    QString open;
    QList<int> starts;
    for (int i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        if (DisplayText::opensIsolate(c)) {
            open += c;
            starts.append(i);
        } else if (c == DisplayText::PopDirectionalIsolate && !open.isEmpty()) {
            // A closing character with nothing open does not get here and is ignored.
            open.chop(1);
            starts.removeLast();
        }
    }
    // The direction is looked up from where the isolate started. A first-strong isolate merely
    // repeated on the next line would take its direction from that line's first letter, so a
    // Hebrew value whose second line starts with a Latin word would turn around there.
    for (int k = 0; k < open.size(); ++k)
        open[k] = DisplayText::resolvedIsolate(text, starts.at(k));
    return open;
}

// Splits every paragraph that lays out on more than one line into one paragraph
// per line, pass after pass, until each paragraph is one line.
bool localSeparateLines(QTextDocument& document)
{
    // Upper limit for all cuts together, which makes the loop below end. A paragraph of n
    // characters has length n + 1 and can be cut at most n - 1 times: five characters give 6 - 2 =
    // 4 cuts. An empty paragraph has length 1 and counts as 0.
    qint64 budget = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        budget += std::max(0, block.length() - 2);
    // One pass lays out, collects the breaks and applies them. Another follows because a new
    // paragraph is laid out afresh and may wrap again; a pass that finds no break ends the work.
    for (;;) {
        document.pageCount(); // lays the whole document out
        QList<LocalLineBreak> breaks;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            if (!layout)
                continue;
            QTextBlockFormat format = block.blockFormat();
            // The lines were set without paragraph margins between them; keeping the margins on
            // each piece would push them apart.
            format.setTopMargin(0);
            format.setBottomMargin(0);
            int previous = 0;
            for (int i = 1; i < layout->lineCount(); ++i) {
                const int start = layout->lineAt(i).textStart();
                // A cut has to lie past the one before it and ahead of the paragraph's end, or it
                // would split off an empty paragraph and the next pass could find the same break
                // again.
                if (!(previous < start && start < block.length() - 1)) {
                    qWarning() << "Local evidence report has an unsplittable text layout";
                    return false;
                }
                // charFormat gives the format of the character before the cursor, here the last
                // one of the line that ends, so the next line carries on in the same font and
                // colour.
                QTextCursor at(&document);
                at.setPosition(block.position() + start);
                breaks.append(
                    {block.position() + start, format, at.charFormat(), localOpenIsolates(block.text(), start)});
                previous = start;
            }
        }
        if (breaks.isEmpty())
            return true;
        // Tested before anything is cut, so the budget cannot go below zero.
        if (budget < breaks.size()) {
            qWarning() << "Local evidence report line separation made no progress";
            return false;
        }
        budget -= breaks.size();
        // Back to front, because an insertion moves the text behind it: the positions of earlier
        // breaks stay valid.
        for (auto it = breaks.crbegin(); it != breaks.crend(); ++it) {
            QTextCursor cursor(&document);
            cursor.setPosition(it->position);
            cursor.setBlockFormat(it->blockFormat);
            // With two isolates open, two closing characters end the upper line and the two
            // opening ones start the lower line. Each paragraph is then balanced by itself, as an
            // isolate does not reach past its paragraph.
            if (!it->reopened.isEmpty())
                cursor.insertText(QString(it->reopened.size(), DisplayText::PopDirectionalIsolate), it->charFormat);
            cursor.insertBlock(it->blockFormat, it->charFormat);
            if (!it->reopened.isEmpty())
                cursor.insertText(it->reopened, it->charFormat);
        }
    }
}

// A missing key or a value that is not a string gives empty text, so a figure such as the file
// size shows up when it is stored as a string.
QString localText(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace

// Passes no context, so details and preview are taken from the storage for the current session.
bool Report::CreateLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath, const Enums::EvidenceType& type,
                                       const QString& text, FileInfo* package, const bool& saveInCloud,
                                       const QJsonArray& socialRecords, const std::optional<QString>& commentOverride,
                                       const ReportCustomization& customization,
                                       const std::optional<QString>& investigatorOverride)
{
    // The text plays no part in the report; it is accepted and left aside.
    Q_UNUSED(text)
    return CreateLocalEvidenceReportInternal(pdfPath, jsonPath, type, package, saveInCloud, socialRecords,
                                             commentOverride, customization, investigatorOverride, nullptr);
}

// Without an override the investigator of the snapshot stays; an override with blank text would
// remove it.
bool Report::CreateLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath, const Enums::EvidenceType& type,
                                       const QString& text, FileInfo* package, const bool& saveInCloud,
                                       const QJsonArray& socialRecords, const std::optional<QString>& commentOverride,
                                       const ReportCustomization& customization)
{
    return CreateLocalEvidenceReport(pdfPath, jsonPath, type, text, package, saveInCloud, socialRecords,
                                     commentOverride, customization, std::nullopt);
}

// Uses a default-constructed customization for the page header.
bool Report::CreateLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath, const Enums::EvidenceType& type,
                                       const QString& text, FileInfo* package, const bool& saveInCloud,
                                       const QJsonArray& socialRecords, const std::optional<QString>& commentOverride)
{
    return CreateLocalEvidenceReport(pdfPath, jsonPath, type, text, package, saveInCloud, socialRecords,
                                     commentOverride, ReportCustomization());
}

// Without an override the snapshot's comment stays, while an empty override would remove it.
bool Report::CreateLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath, const Enums::EvidenceType& type,
                                       const QString& text, FileInfo* package, const bool& saveInCloud,
                                       const QJsonArray& socialRecords)
{
    return CreateLocalEvidenceReport(pdfPath, jsonPath, type, text, package, saveInCloud, socialRecords, std::nullopt);
}

// An empty array leaves out the social metadata, both from the JSON and from the pages.
bool Report::CreateLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath, const Enums::EvidenceType& type,
                                       const QString& text, FileInfo* package, const bool& saveInCloud)
{
    return CreateLocalEvidenceReport(pdfPath, jsonPath, type, text, package, saveInCloud, QJsonArray());
}

// The context takes the place of the stored snapshot. It is passed by address and read during this
// call, so it need not outlive it.
bool Report::CreateLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath, const Enums::EvidenceType& type,
                                       const QString& text, FileInfo* package, const bool& saveInCloud,
                                       const QJsonArray& socialRecords, const std::optional<QString>& commentOverride,
                                       const ReportCustomization& customization,
                                       const std::optional<QString>& investigatorOverride,
                                       const EvidenceReportContext& context)
{
    Q_UNUSED(text)
    return CreateLocalEvidenceReportInternal(pdfPath, jsonPath, type, package, saveInCloud, socialRecords,
                                             commentOverride, customization, investigatorOverride, &context);
}

// Gathers the data once, serialises them as JSON, draws the pages from the same values in memory,
// then writes and commits both files. A false return from any step before the commits leaves both
// files uncommitted.
bool Report::CreateLocalEvidenceReportInternal(const QString& pdfPath, const QString& jsonPath,
                                               const Enums::EvidenceType& type, FileInfo* package,
                                               const bool& saveInCloud, const QJsonArray& socialRecords,
                                               const std::optional<QString>& commentOverride,
                                               const ReportCustomization& customization,
                                               const std::optional<QString>& investigatorOverride,
                                               const EvidenceReportContext* context)
{
    // A context has to name the session's own evidence. Otherwise ids and package values of one
    // evidence would be combined with the title, address and picture of another.
    if (context && (!m_session || context->evidenceId.isEmpty() || context->evidenceId != m_session->evidenceId()))
        return false;
    if (!m_session || !package || !package->hashInfo() || pdfPath.isEmpty() || jsonPath.isEmpty())
        return false;
    // Compared in canonical form, so two spellings of one file are noticed even before it exists.
    // With one target for both, the JSON would take the place of the PDF.
    if (canonicalReportPath(pdfPath) == canonicalReportPath(jsonPath))
        return false;

    QJsonObject data = buildEvidenceReportData(type, package, saveInCloud);
    const LocalReportTimeZone zone;
    // The time of the evidence is derived from its id, not from the package file, whose own
    // creation time goes into packageDetail.
    const QDateTime taken = localEvidenceUtcInstant(m_session->evidenceId());
    // These are copies: what is inserted into them reaches the data when they are put back further
    // down.
    QJsonObject summary = data.value(QStringLiteral("evidenceSummary")).toObject();
    QJsonObject packageDetail = data.value(QStringLiteral("packageDetail")).toObject();
    summary.insert(QStringLiteral("timestamp"), localReportUtcTime(taken, true));
    summary.insert(QStringLiteral("timestampDisplay"), zone.display(taken));
    packageDetail.insert(QStringLiteral("creationDate"), localReportUtcTime(package->birthTimeUTC(), false));
    packageDetail.insert(QStringLiteral("creationDateDisplay"), zone.display(package->birthTimeUTC()));
    data.insert(QStringLiteral("displayTimeZone"), zone.label);
    // The same compacted array is stored in the JSON and later turned into tables, so both show
    // the same records.
    const QJsonArray social = compactSocialRecords(socialRecords);
    if (!social.isEmpty())
        data.insert(QStringLiteral("socialPostMetadata"), social);

    QJsonObject details;
    QImage preview;
    QString investigator;
    bool mobile = false;
    if (!context) {
        LocalEvidenceSnapshot snapshot = localEvidenceSnapshot(m_storage, m_session, type);
        details = snapshot.details;
        preview = snapshot.previewImage;
        investigator = snapshot.investigator;
        mobile = snapshot.mobileAcquisition;
    } else {
        // Empty texts leave no key, so a context without values keeps details empty, and the
        // evidenceDetails entry is then left out.
        insertNonEmpty(details, QStringLiteral("title"), context->title);
        insertNonEmpty(details, QStringLiteral("url"), context->url);
        insertNonEmpty(details, QStringLiteral("userAgent"), context->userAgent);
        preview = context->previewImage;
        // The longer side is brought down to the limit and the proportions stay: 3200 by 1000
        // becomes 1600 by 500. Smaller pictures are not enlarged, and a null picture has size 0
        // and passes through.
        if (preview.width() > LocalPreviewLimit || preview.height() > LocalPreviewLimit)
            preview =
                preview.scaled(LocalPreviewLimit, LocalPreviewLimit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Three cases: no override keeps the name found above, a blank one removes it, any other is
    // taken as given, with its outer spaces.
    if (investigatorOverride)
        investigator = investigatorOverride->trimmed().isEmpty() ? QString() : *investigatorOverride;
    // Unlike the investigator, a comment made of spaces counts as text here; an empty one alone
    // removes the entry.
    if (commentOverride) {
        if (commentOverride->isEmpty())
            details.remove(QStringLiteral("comment"));
        else
            details.insert(QStringLiteral("comment"), *commentOverride);
    }
    // Copied after the override, so the summary and the details agree. The comment key is written
    // even when it is empty, the investigator key is not.
    summary.insert(QStringLiteral("comment"), details.value(QStringLiteral("comment")).toString());
    if (!investigator.isEmpty())
        summary.insert(QStringLiteral("investigator"), investigator);
    // Has to come before the serialisation below and before the data are given to the report, or
    // both would miss the times, comment and investigator.
    data.insert(QStringLiteral("evidenceSummary"), summary);
    data.insert(QStringLiteral("packageDetail"), packageDetail);
    if (!details.isEmpty())
        data.insert(QStringLiteral("evidenceDetails"), details);
    const QByteArray json = QJsonDocument(data).toJson(QJsonDocument::Indented);

    // Both targets are opened before any drawing, so one that can't be opened ends the call early.
    CheckedSaveFile pdfFile(pdfPath, CheckedSaveFile::Content::Evidence);
    CheckedSaveFile jsonFile(jsonPath, CheckedSaveFile::Content::Evidence);
    if (!pdfFile.open() || !jsonFile.open())
        return false;

    // Drawn into memory: the text layer is rewritten before the file is written.
    QByteArray pdf;
    // Filled inside the block below and used after it, once the document and the writer are gone.
    QString drawnText;
    QList<ReportTextClusters::Item> clusters;
    {
        // The writer, painter and document live in this block and are destroyed before the PDF
        // bytes are checked and rewritten.
        QBuffer buffer(&pdf);
        if (!buffer.open(QIODevice::WriteOnly))
            return false;
        ReportPdfWriter writer(&buffer);
        // Layout and painting count in pixels of 1/96 inch from here on.
        writer.setResolution(96);
        if (!writer.setPageSize(QPageSize(QPageSize::A4)))
            return false;
        if (!writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter))
            return false;
        writer.setTitle(documentTitle(tr("Evidence Report"), localText(summary, "id")));
        writer.setCreator(SystemVars::GetInstance()->appTitle);

        LocalEvidenceDocument report;
        QTextDocument& document = report.document;
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(10);
        document.setDefaultFont(font);
        QTextOption option = document.defaultTextOption();
        // Words and labels stay whole where they fit; a longer value breaks anywhere.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
        if (direction == Qt::RightToLeft)
            option.setTextDirection(Qt::RightToLeft);
        document.setDefaultTextOption(option);
        // Makes the layout measure fonts at the writer's resolution instead of the screen's, so
        // that lines break where they are drawn.
        document.documentLayout()->setPaintDevice(&writer);
        // 18 points, which is 24 pixels at 96 dpi. A4 less 15 mm on each side is about 680 by 1009
        // pixels, so about 985 are left for the text.
        const double footer = writer.logicalDpiY() * 18.0 / 72.0;
        const QRect paintable = writer.pageLayout().paintRectPixels(writer.resolution());
        const double width = paintable.width();
        const double height = paintable.height() - footer;
        if (width <= 0 || height <= 0)
            return false;
        // Leaves the footer's strip out of the page height, so text cannot run into it.
        document.setPageSize(QSizeF(width, height));
        report.direction = direction;
        // A new cursor does not have the base format, so it is set again before the header and the
        // tables are inserted.
        report.cursor = QTextCursor(&document);
        report.cursor.setCharFormat(report.baseFormat);
        report.insertHeader();
        report.customization = customization;
        report.appLogo = m_appLogo;
        report.addressLabel = mobile ? tr("Device ID") : tr("URL");
        report.reportData = data;

        using Rows = LocalEvidenceDocument::Rows;
        // Both rows are given directly and appear even when an id is empty.
        report.appendSectionTable(tr("PARENTS DETAILS"),
                                  {{tr("Parent Case ID"), localText(data, "parentCaseId")},
                                   {tr("Parent Acquisition ID"), localText(data, "parentAcquisitionId")}},
                                  QString(), QImage());

        // The report data keep their stored words; the page shows them in the interface language.
        const QString owner = localText(summary, "owner");
        Rows summaryRows{
            {tr("Evidence ID"), localText(summary, "id")},
            {tr("Evidence Owner"), owner == QLatin1String(EvidenceOwnerRedacted) ? tr("Redacted") : owner}};
        if (summary.contains(QStringLiteral("investigator")))
            summaryRows.append({tr("Investigator Name"), localText(summary, "investigator")});
        summaryRows.append({tr("Timestamp"), localText(summary, "timestamp")});
        summaryRows.append({tr("Timestamp\n(display time zone)"), localText(summary, "timestampDisplay")});
        summaryRows.append({tr("Display Time Zone"), localText(data, "displayTimeZone")});
        // The key that is present chooses the label. With neither key the second label stands with
        // an empty value.
        if (summary.contains(QStringLiteral("quorvexVersion")))
            summaryRows.append({tr("Quorvex Version"), localText(summary, "quorvexVersion")});
        else
            summaryRows.append({tr("Kalvent Version"), localText(summary, "kalventVersion")});
        summaryRows.append({tr("Type"), DisplayText::evidenceType(localText(summary, "type"))});
        summaryRows.append({tr("Description"), evidenceDescription(type, m_session, true)});
        report.appendSectionTable(tr("EVIDENCE SUMMARY"), summaryRows, QString(), QImage());

        // The builders append to this shared list, so it is emptied before each section that uses
        // them.
        report.rows.clear();
        if (type == Enums::EvidenceType::Mail) {
            report.appendMailRows(details);
        } else {
            // Titles and addresses can stand at the top of the details or under left and right.
            // All three places are tried; a missing side reads as an empty object and adds no
            // rows.
            report.appendBrowserSideRows(details, {tr("Title"), report.addressLabel, tr("User Agent")});
            // The main view of the split window, then the split view.
            report.appendBrowserSideRows(
                details.value(QStringLiteral("left")).toObject(),
                //: The page title of the main view of the split window, which a mirrored (right-to-left)
                //: window shows on the right: a right-to-left language names it the right one, as the
                //: investigator saw it.
                {tr("Title Left Browser"),
                 //: The address of the main view of the split window (see "Title Left Browser"); of a
                 //: device, its identifier.
                 mobile ? tr("Device ID Left Browser") : tr("URL Left Browser"),
                 //: The user agent of the main view of the split window (see "Title Left Browser").
                 tr("User Agent\nLeft Browser")});
            report.appendBrowserSideRows(
                details.value(QStringLiteral("right")).toObject(),
                //: The page title of the split view, which a mirrored (right-to-left) window shows on the
                //: left: a right-to-left language names it the left one, as the investigator saw it.
                {tr("Title Right Browser"),
                 //: The address of the split view (see "Title Right Browser"); of a device, its identifier.
                 mobile ? tr("Device ID Right Browser") : tr("URL Right Browser"),
                 //: The user agent of the split view (see "Title Right Browser").
                 tr("User Agent\nRight Browser")});
        }
        // A picture of the engine's error page says so, in its row's words, its
        // address one piece that a line never parts.
        for (const QJsonValue& errorPage : details.value(QStringLiteral("errorPages")).toArray())
            report.rows.append(
                {tr("Error Page"), DisplayText::unbrokenValues(RecordTexts::shownWithValues(errorPage.toString()))});
        report.appendDataRow(tr("Comment"), details, QStringLiteral("comment"));
        // Without this test a section with nothing to show would still print its title row.
        if (!report.rows.isEmpty())
            report.appendSectionTable(tr("EVIDENCE DETAILS"), report.rows, QString(), QImage());

        if (!preview.isNull())
            report.appendSectionTable(tr("EVIDENCE PREVIEW"), {}, QString(), preview);

        // Downloads that get no table of their own are collected here and share one table after
        // the loop.
        Rows associated;
        int associatedNumber = 0;
        const QJsonArray downloads = details.value(QStringLiteral("downloads")).toArray();
        // File download evidence gives one table per entry. Video evidence gives one per video
        // file, and its other files go to the numbered list, as do the downloads of the remaining
        // types. A video evidence with a clip and a PDF prints the clip's table and then "1. File
        // Name" for the PDF.
        for (const QJsonValue& value : downloads) {
            const QJsonObject download = value.toObject();
            report.rows.clear();
            if (type == Enums::EvidenceType::FileDownload) {
                // An archive name marks a secured download, whose archive name and password are
                // shown in place of the plain file name.
                const bool secure = !localText(download, "secureArchiveName").isEmpty();
                report.appendDataRow(tr("Original File Name"), download, QStringLiteral("originalFileName"));
                if (secure) {
                    report.appendDataRow(tr("Secure Archive Name"), download, QStringLiteral("secureArchiveName"));
                    report.appendDataRow(tr("Archive Password"), download, QStringLiteral("archivePassword"));
                } else {
                    report.appendDataRow(tr("File Name"), download, QStringLiteral("fileName"));
                }
                report.appendDataRow(tr("SHA2_256 Hash"), download, QStringLiteral("sha256"));
                if (!report.rows.isEmpty())
                    report.appendSectionTable(secure ? tr("SECURED FILE DOWNLOAD INFORMATION")
                                                     : tr("FILE DOWNLOAD INFORMATION"),
                                              report.rows, QString(), QImage());
            } else if (type == Enums::EvidenceType::Video && isReportVideoFile(localText(download, "fileName"))) {
                report.appendDataRow(tr("Video Title"), download, QStringLiteral("videoTitle"));
                report.appendDataRow(tr("Original Video URL"), download, QStringLiteral("videoUrl"));
                report.appendDataRow(tr("Video File Name"), download, QStringLiteral("fileName"));
                report.appendDataRow(tr("SHA-256"), download, QStringLiteral("sha256"));
                if (!report.rows.isEmpty())
                    report.appendSectionTable(tr("VIDEO DETAILS"), report.rows, QString(), QImage());
            } else {
                // The number is raised for entries of the shared list alone, and each label of an
                // entry repeats it, as in "2. File Name" and "2. Video URL".
                const QString prefix = QStringLiteral("%1. ").arg(++associatedNumber);
                report.appendDataRow(prefix + tr("File Name"), download, QStringLiteral("fileName"));
                report.appendDataRow(prefix + tr("SHA2_256 Hash"), download, QStringLiteral("sha256"));
                report.appendDataRow(prefix + tr("Video Title"), download, QStringLiteral("videoTitle"));
                report.appendDataRow(prefix + tr("Video URL"), download, QStringLiteral("videoUrl"));
                associated.append(report.rows);
            }
        }
        if (!associated.isEmpty())
            report.appendSectionTable(tr("ASSOCIATED DOWNLOADS"), associated, QString(), QImage());

        // The suffix is added to a date that exists, so a missing one leaves the cell empty
        // instead of showing a lone "UTC".
        const QString created = localText(packageDetail, "creationDate");
        report.appendSectionTable(
            tr("EVIDENCE PACKAGE DETAILS & HASH VALUES"),
            {{tr("File Name"), localText(packageDetail, "filename")},
             {tr("File Size (Bytes)"), localText(packageDetail, "fileSizeBytes")},
             {tr("Creation Date"), created.isEmpty() ? QString() : QStringLiteral("%1 UTC").arg(created)},
             {tr("Creation Date\n(display time zone)"), localText(packageDetail, "creationDateDisplay")},
             {tr("MD5_128 Hash"), localText(packageDetail, "md5Hash")},
             {tr("SHA2_256 Hash"), localText(packageDetail, "SHA2_256Hash")},
             {tr("SHA3_256 Hash"), localText(packageDetail, "SHA3_256Hash")}},
            tr("The entire evidence content has been included into an archive (.zip file), saved and hashed as "
               "below:"),
            QImage());

        // An address on the right side means that a split window was recorded. Without it a record
        // marked "left" gets no side in its title, since there is no other side to tell it from.
        const bool twoSided = !details.value(QStringLiteral("right"))
                                   .toObject()
                                   .value(QStringLiteral("url"))
                                   .toString()
                                   .trimmed()
                                   .isEmpty();
        for (const QJsonValue& value : social) {
            const QJsonObject record = value.toObject();
            // Any target type other than "profile", a missing one included, is titled as a post.
            const bool profile = record.value(QStringLiteral("target")).toObject().value(QStringLiteral("type")) ==
                                 QLatin1String("profile");
            QString title = profile ? tr("SOCIAL PROFILE METADATA") : tr("SOCIAL POST METADATA");
            const QString side = localText(record, "side");
            if (twoSided && side == QLatin1String("left"))
                //: The main view of the split window, which a mirrored (right-to-left) window shows on the
                //: right: a right-to-left language names it the right one, as the investigator saw it.
                title += tr(" - LEFT BROWSER");
            else if (twoSided && side == QLatin1String("right"))
                //: The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left
                //: language names it the left one, as the investigator saw it.
                title += tr(" - RIGHT BROWSER");
            report.appendSectionTable(title, compactSocialRows(record), QString(), QImage());
        }

        // Runs after the last section, since a table added later would keep its wrapped lines, and
        // before the text and the page count are read, since the cuts change both.
        if (!localSeparateLines(document))
            return false;
        // Read after the separation, so each paragraph of this text is one drawn line; the text
        // layer is rewritten with its help.
        drawnText = document.toPlainText();

        int pages = document.pageCount();
        // appendSectionTable leaves an empty paragraph below the last table, which can spill onto
        // a page of its own. Such trailing pages are found by painting them into a picture; the
        // first page is kept in any case.
        if (pages > 1) {
            QImage probe(qRound(width), qRound(height), QImage::Format_ARGB32_Premultiplied);
            if (!probe.isNull()) {
                // Gives the picture the writer's resolution, 96 / 0.0254 = 3780 dots per metre
                // after rounding, so sizes derived from the device's dpi match those of the PDF.
                const int dotsPerMeter = qRound(writer.resolution() / 0.0254);
                probe.setDotsPerMeterX(dotsPerMeter);
                probe.setDotsPerMeterY(dotsPerMeter);
                // Goes backwards from the last page and stops at the first one with content, so an
                // empty page between others stays. If painting fails, the pages not yet checked
                // are kept.
                while (pages > 1) {
                    // A pixel that is still fully transparent after painting was not drawn on; one
                    // with any alpha makes the page count as used.
                    probe.fill(Qt::transparent);
                    QPainter painter;
                    if (!painter.begin(&probe))
                        break;
                    painter.setLayoutDirection(direction);
                    report.paintLocalEvidencePage(painter, pages - 1);
                    if (!painter.end())
                        break;
                    bool blank = true;
                    for (int y = 0; y < probe.height() && blank; ++y) {
                        const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
                        for (int x = 0; x < probe.width(); ++x) {
                            if (qAlpha(line[x]) != 0) {
                                blank = false;
                                break;
                            }
                        }
                    }
                    if (!blank)
                        break;
                    --pages;
                }
            }
        }

        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        painter.setLayoutDirection(direction);
        const double margin = document.documentMargin();
        // Starts where the text area ends, in the strip that was taken off the page height, and
        // keeps the document's side margins.
        const QRectF footerArea(margin, height, width - 2 * margin, footer);
        if (pages < 1) {
            painter.end();
            return false;
        }
        const QString footerText =
            QStringLiteral("%1 (%2)").arg(localText(summary, "id"), localText(data, "parentAcquisitionId"));
        // The footer prints the total number of pages, so the trimming has to be finished before
        // this loop.
        for (int page = 0; page < pages; ++page) {
            report.paintLocalEvidencePage(painter, page);
            paintEvidenceFooter(painter, footerArea, footerText, page + 1, pages);
            // A new page is begun between two pages and not after the last, which would add an
            // empty one.
            if (page + 1 < pages && !writer.newPage()) {
                painter.end();
                return false;
            }
        }
        // Ending the painter completes the PDF in the buffer. The clusters are fetched afterwards,
        // while the writer still exists.
        if (!painter.end())
            return false;
        clusters = writer.clusters();
    }

    if (pdf.isEmpty())
        return false;
    // Joined letters and ligatures are named by their ordinary letters; a PDF the
    // rewrite cannot read stays as drawn. Left to right, each paragraph of the
    // document runs in the direction of its first letter.
    QString layerError;
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    if (!ReportTextLayer::rewrite(pdf, &layerError, rightToLeft ? Qt::RightToLeft : Qt::LayoutDirectionAuto,
                                  {drawnText}, clusters))
        qWarning().noquote() << "Local evidence report: the text layer keeps its presentation forms" << layerError;
    // Both contents are written before either file is committed, so a failed write of the JSON
    // also keeps the PDF from being committed.
    if (!pdfFile.write(pdf) || !jsonFile.write(json))
        return false;
    // The PDF goes first; when its commit fails, the JSON is not committed either.
    if (!pdfFile.commit())
        return false;
    return jsonFile.commit();
}
