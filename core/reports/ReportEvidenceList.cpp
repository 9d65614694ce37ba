// The acquisition report's numbered list of evidence, with the video evidence
// blocks of web acquisitions.

#include "core/db/AcquisitionDatabase.h"
#include "core/records/Acquisition.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/MailEvidenceFields.h"
#include "core/records/RecordTextTable.h"
#include "core/records/RecordTexts.h"
#include "core/records/Storage.h"
#include "core/reports/Report.h"
#include "core/reports/ReportDownloads.h"
#include "core/reports/ReportPainting.h"
#include "core/reports/ReportVideoBlock.h"
#include "core/util/DisplayText.h"

#include <QHash>
#include <QPainter>

namespace {

const QString EvidenceListScreenshotType = QStringLiteral("Screenshot");
const QString EvidenceListRegionshotType = QStringLiteral("Regionshot");
const QString EvidenceListVideoType = QStringLiteral("Video");
const QString EvidenceListDownloadType = QStringLiteral("FileDownloadAsPartOfEvidence");

bool evidenceListSame(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString evidenceListArchiveHash(const Evidence* evidence)
{
    const FileInfo* archive = evidence->archive();
    return archive && archive->hashInfo() ? archive->hashInfo()->sha2_256() : QString();
}

QString evidenceListFileNamePart(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

// The row of each evidence that a web crawl captured, by the evidence's id.
QHash<QString, QString> evidenceListCrawlPages(const Acquisition* acquisition)
{
    QHash<QString, QString> pages;
    if (!acquisition->Database || !acquisition->Database->isReady())
        return pages;
    const StoredTextTable::Pattern taken = StoredTextTable::pattern(CustodyText::CrawlPageTaken);
    for (const QString& row : acquisition->Database->GetCustodyDescriptions(taken.pieces.first())) {
        // The evidence's id, the row's last value, holds no blank.
        QList<QString> values;
        if (StoredTextTable::match(taken, row, &values) && values.size() == 3 && !values.at(2).isEmpty() &&
            !values.at(2).contains(QLatin1Char(' ')))
            pages.insert(values.at(2), row);
    }
    return pages;
}

// The archived snapshots that the investigator opened or compared, in the
// chain of custody's words of each ("Provider: ... | Replay URL: ..."), by
// their replay address: a capture of that address is one of the snapshot.
QHash<QString, QString> evidenceListSnapshots(const Acquisition* acquisition)
{
    QHash<QString, QString> snapshots;
    if (!acquisition->Database || !acquisition->Database->isReady())
        return snapshots;
    const StoredTextTable::Pattern snapshot = StoredTextTable::pattern(CustodyText::Snapshot);
    for (const char* action : {CustodyText::OpenedSnapshot, CustodyText::ComparedSnapshot}) {
        const QString prefix = QString::fromLatin1(action).section(QStringLiteral("%1"), 0, 0);
        for (const QString& row : acquisition->Database->GetCustodyDescriptions(prefix)) {
            const QString described = row.mid(prefix.size());
            QList<QString> values;
            if (StoredTextTable::match(snapshot, described, &values) && values.size() == 4)
                snapshots.insert(values.at(3), described);
        }
    }
    return snapshots;
}

// The first screenshot or region shot of the acquisition with the evidence id.
Evidence* evidenceListPreviewSource(Acquisition* acquisition, const QString& evidenceId)
{
    for (QObject* object : acquisition->evidences()) {
        auto* evidence = qobject_cast<Evidence*>(object);
        if (evidence && evidenceListSame(evidence->uid(), evidenceId) &&
            (evidenceListSame(evidence->type(), EvidenceListScreenshotType) ||
             evidenceListSame(evidence->type(), EvidenceListRegionshotType)))
            return evidence;
    }
    return nullptr;
}

} // namespace

QString Report::evidenceComment(const QString& evidenceId) const
{
    Acquisition* acquisition = m_pass.acquisition;
    if (!acquisition->Database || !acquisition->Database->isReady())
        return QString();
    return acquisition->Database->GetEvidenceComment(evidenceId).trimmed();
}

void Report::writeMailLines(const Evidence* evidence)
{
    // The stored texts name their fields in English: the labels are written in
    // the report's language, each value as stored; a text in no form as it is.
    const MailEvidenceFields::Fields fields =
        MailEvidenceFields::read(evidence->url(), evidence->ua(), evidence->pageTitle());
    const auto line = [this](bool inForm, const QString& label, const QString& value, const QString& stored) {
        writeFullWidthLine(inForm ? label + QLatin1Char(' ') + valueText(value) : valueText(stored));
    };
    line(fields.hasSubject, tr("Email Subject:"), fields.subject, evidence->pageTitle());
    if (fields.hasServerLine)
        writeFullWidthLine(tr("Email Server ID:") + QLatin1Char(' ') + valueText(fields.serverId) + QLatin1Char(' ') +
                           tr("Email Timestamp:") + QLatin1Char(' ') + valueText(fields.dateText));
    else
        writeFullWidthLine(valueText(evidence->url()));
    line(fields.hasSender, tr("Sender:"), fields.sender, evidence->ua());
}

void Report::writeListHeader()
{
    AddPageRepetitive(tr("LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:"), tr("N."), tr("Evidence Type"),
                      tr("Evidence Package Filename"), tr("Integrity Hash (SHA2_256)"));
}

void Report::writeEvidenceList()
{
    Acquisition* acquisition = m_pass.acquisition;
    printPassHead(true);
    writeListHeader();
    const QList<QObject*> entries = acquisition->evidencesArchive();
    if (entries.isEmpty()) {
        writeFullWidthLine(tr("No evidence was collected during this acquisition."));
        return;
    }
    const int type = acquisition->type();
    const double width = pageWidth() - 2 * m_margin;
    const double first = int(numberColumnWidth(width / 15));
    const double second = (width - first) / 5;
    const double rest = (width - first - second) * 0.5;
    int counter = 0;
    int number = 0;
    const QHash<QString, QString> crawlPages =
        type == 0 ? evidenceListCrawlPages(acquisition) : QHash<QString, QString>();
    const QHash<QString, QString> snapshots =
        type == 0 ? evidenceListSnapshots(acquisition) : QHash<QString, QString>();
    // A stored row in the report's language; one that the language leaves as
    // stored, in its own direction.
    const auto storedLine = [this](const QString& stored) {
        const QString shown = RecordTexts::shown(stored);
        writeFullWidthLine(shown == stored ? valueText(stored) : shown);
    };
    for (QObject* object : entries) {
        ++number;
        auto* evidence = qobject_cast<Evidence*>(object);
        if (!evidence)
            continue;
        // The hash whole on its line: a search or a copy of the text finds it.
        const auto entryRow = [&]() {
            m_painter->setPen(Qt::black);
            writeRow({valueText(QString::number(number)), valueText(DisplayText::evidenceType(evidence->parentType())),
                      valueText(evidence->archive() ? evidence->archive()->fileName() : QString()),
                      valueText(evidenceListArchiveHash(evidence))},
                     {first, second, rest, rest}, false, Qt::TextWrapAnywhere, false, -1, 3);
        };
        const auto commentLine = [&]() {
            // A capture of an archived snapshot names the archive, the address
            // and the time of the capture, as the row of its opening does.
            for (const QString& address : {evidence->url(), evidence->url2()}) {
                if (const QString described = snapshots.value(address); !address.isEmpty() && !described.isEmpty())
                    writeFullWidthLine(RecordTexts::shown(described));
            }
            // A page that a web crawl captured says so, in its row's words.
            if (const QString crawled = crawlPages.value(evidence->uid()); !crawled.isEmpty())
                storedLine(crawled);
            // A picture of the engine's error page says so, in its row's words.
            if (acquisition->Database && acquisition->Database->isReady()) {
                for (const QString& errorPage : acquisition->Database->GetEvidenceErrorPages(evidence->uid()))
                    storedLine(errorPage);
            }
            const QString comment = evidenceComment(evidence->uid());
            if (!comment.isEmpty())
                writeFullWidthLine(tr("Comment:") + QLatin1Char(' ') + valueText(comment));
        };

        if (type == 1 || type == 2) {
            if (++counter == 10) {
                printPassHead(true);
                writeListHeader();
                counter = 0;
            }
            entryRow();
            if (type == 1) {
                writeFullWidthLine(tr("Device ID:") + QLatin1Char(' ') + valueText(evidence->url()));
            } else {
                writeMailLines(evidence);
            }
            commentLine();
            continue;
        }

        if (++counter == 3) {
            printPassHead(true);
            writeListHeader();
            counter = 1;
        }
        m_painter->setPen(Qt::black);
        if (type == 0 && evidenceListSame(evidence->parentType(), EvidenceListVideoType)) {
            writeVideoEntry(evidence, number, int(entries.size()), counter);
            continue;
        }
        entryRow();
        if (type == 0) {
            const auto line = [this](const QString& label, const QString& value) {
                writeFullWidthLine(label + QLatin1Char(' ') + valueText(value));
            };
            if (evidence->url2().isEmpty()) {
                line(tr("Title:"), evidence->pageTitle());
                line(tr("URL:"), evidence->url());
                line(tr("UA:"), evidence->ua());
            } else {
                //: The main view of the split window, which a mirrored (right-to-left) window shows on the
                //: right: a right-to-left language names it the right side, as the investigator saw it.
                line(tr("Title Left:"), evidence->pageTitle());
                //: The main view of the split window, which a mirrored (right-to-left) window shows on the
                //: right: a right-to-left language names it the right side, as the investigator saw it.
                line(tr("URL Left:"), evidence->url());
                //: The main view of the split window, which a mirrored (right-to-left) window shows on the
                //: right: a right-to-left language names it the right side, as the investigator saw it.
                line(tr("UA Left:"), evidence->ua());
                //: The split view, which a mirrored (right-to-left) window shows on the left: a
                //: right-to-left language names it the left side, as the investigator saw it.
                line(tr("Title Right:"), evidence->pageTitle2());
                //: The split view, which a mirrored (right-to-left) window shows on the left: a
                //: right-to-left language names it the left side, as the investigator saw it.
                line(tr("URL Right:"), evidence->url2());
                //: The split view, which a mirrored (right-to-left) window shows on the left: a
                //: right-to-left language names it the left side, as the investigator saw it.
                line(tr("UA Right:"), evidence->ua2());
            }
            commentLine();
        }
        writePreview(evidence->uid());
        if (type == 0)
            writeDownloadTable(evidence->uid(), number);
    }
}

void Report::writePreview(const QString& evidenceId)
{
    Evidence* source = evidenceListPreviewSource(m_pass.acquisition, evidenceId);
    if (!source)
        return;
    const QImage image = source->image();
    if (image.isNull()) {
        writeSentence(tr("Evidence preview is unavailable."));
        return;
    }
    const double margin = m_margin;
    const double width = pageWidth() - 2 * margin;
    const double printable = pageHeight() - 2 * margin;
    const double y0 = m_y - fontHeight() + m_lineGap;
    double height = std::min(printable * 0.25, pageHeight() - margin - y0 - margin / 20);
    double pictureHeight = std::max(height - margin / 10, 1.0);
    double pictureWidth = image.width() * pictureHeight / image.height();
    if (pictureWidth > width - margin / 10) {
        pictureWidth = width - margin / 10;
        pictureHeight = image.height() * pictureWidth / image.width();
        height = margin / 10 + pictureHeight;
    }
    const QPen pen = m_painter->pen();
    m_painter->setPen(Qt::black);
    m_painter->drawRect(QRectF(margin, y0, width, height));
    m_painter->setPen(pen);
    m_painter->drawImage(QRectF(margin + width / 2 - pictureWidth / 2, y0 + margin / 20, pictureWidth, pictureHeight),
                         image);
    m_y += height;
}

void Report::writeDownloadTable(const QString& evidenceId, int number)
{
    QList<Evidence*> downloads;
    for (QObject* object : m_pass.acquisition->allEvidences()) {
        auto* evidence = qobject_cast<Evidence*>(object);
        if (evidence && evidenceListSame(evidence->type(), EvidenceListDownloadType) &&
            evidenceListSame(evidence->uid(), evidenceId))
            downloads.append(evidence);
    }
    if (downloads.isEmpty())
        return;
    const double width = pageWidth() - 2 * m_margin;
    const double first = int(numberColumnWidth(width / 10));
    const double rest = (width - first) * 0.5;
    m_painter->setPen(Qt::black);
    ChageSize(12);
    WriteLine(tr("N."), tr("Download File Name"), tr("Integrity Hash (SHA2_256)"), first, rest, rest, false,
              Qt::TextWrapAnywhere, true, -1);
    int k = 0;
    for (Evidence* download : std::as_const(downloads)) {
        ++k;
        if (m_y > pageHeight() - 2 * m_margin) {
            printPassHead(true);
            AddPageRepetitive(tr("LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:"), tr("N."),
                              tr("Download File Name"), tr("Integrity Hash (SHA2_256)"));
        }
        WriteLine(valueText(QStringLiteral("%1-%2").arg(number).arg(k)),
                  valueText(evidenceListFileNamePart(download->fileName())), valueText(download->sha2_256()), first,
                  rest, rest, false, Qt::TextWrapAnywhere, false, 8);
        ChageSize(12);
        writeFullWidthLine(tr("URL:") + QLatin1Char(' ') + valueText(download->url()));
    }
}

void Report::writeVideoEntry(QObject* object, int number, int count, int& counter)
{
    auto* evidence = qobject_cast<Evidence*>(object);
    Acquisition* acquisition = m_pass.acquisition;
    ChageSize(12);
    VideoReportBlock block;
    block.font = reportFontWithoutLigatures(m_painter->font());

    const QString hash = evidenceListArchiveHash(evidence);
    const double pageShare = pageWidth() - 2 * m_margin;
    const double first = numberColumnWidth(pageShare / 15) / pageShare;
    block.rows.append(
        {{valueText(QString::number(number)), valueText(DisplayText::evidenceType(evidence->parentType())),
          valueText(evidence->archive() ? evidence->archive()->fileName() : QString()), valueText(hash)},
         {first, (1 - first) / 5, (1 - first) * 2 / 5, (1 - first) * 2 / 5},
         3});
    const auto labelled = [this, &block](const QString& label, const QString& value) {
        block.addLine(label + QLatin1Char(' ') + valueText(value));
    };
    if (!evidence->url2().isEmpty()) {
        labelled(tr("Title Left:"), evidence->pageTitle());
        labelled(tr("URL Left:"), evidence->url());
        labelled(tr("UA Left:"), evidence->ua());
        labelled(tr("Title Right:"), evidence->pageTitle2());
        labelled(tr("URL Right:"), evidence->url2());
        labelled(tr("UA Right:"), evidence->ua2());
    } else {
        labelled(tr("Title:"), evidence->pageTitle());
        labelled(tr("URL:"), evidence->url());
        labelled(tr("UA:"), evidence->ua());
    }
    const QString comment = evidenceComment(evidence->uid());
    if (!comment.isEmpty())
        labelled(tr("Comment:"), comment);

    const QString folder = m_storage ? m_storage->AcquisitionDirecotry() : QString();
    const QList<ReportDownload> downloads = reportDownloads(acquisition, evidence->uid(), EvidenceListDownloadType);
    if (downloads.isEmpty())
        block.addLine(tr("Video file information is unavailable."));
    const QString unavailable = tr("Unavailable");
    for (const ReportDownload& download : downloads) {
        const QString name =
            evidenceListFileNamePart(download.fileName.isEmpty() ? download.filePath : download.fileName);
        const bool video = isReportVideoFile(name);
        labelled(video ? tr("Video file name:") : tr("Downloaded file name:"), name.isEmpty() ? unavailable : name);
        if (video) {
            const QString title =
                reportVideoValue(folder, evidence->uid(), download.filePath, name, VideoSummaryField::Title);
            labelled(tr("Video title:"), title.isEmpty() ? unavailable : title);
            const QString url =
                reportVideoValue(folder, evidence->uid(), download.filePath, name, VideoSummaryField::VideoUrl);
            if (!url.isEmpty())
                labelled(tr("Video URL:"), url);
        }
        labelled(video ? tr("Video file hash (SHA2_256):") : tr("Downloaded file hash (SHA2_256):"),
                 download.sha256.isEmpty() ? unavailable : download.sha256);
    }
    if (Evidence* source = evidenceListPreviewSource(acquisition, evidence->uid())) {
        block.image = source->image();
        if (block.image.isNull())
            block.addLine(tr("Evidence preview is unavailable."));
    }

    // Placing the entry on the list's pages.
    QPaintDevice* device = m_painter->device();
    const double margin = m_margin;
    const double width = pageWidth() - 2 * margin;
    const double listBottom = pageHeight() - margin - margin / 20;
    const double imageLimit = (pageHeight() - 2 * margin) / 4;
    const double imageNeed = block.image.isNull() ? 0 : imageLimit / 2;
    const double rowsHeight = block.rowsHeight(width, device);
    const auto placeTop = [this]() { return m_y - int(fontHeight()) + m_lineGap; };
    const auto newListPage = [this, &counter]() {
        printPassHead(true);
        writeListHeader();
        counter = 1;
    };

    if (counter == 2 && imageNeed + rowsHeight > listBottom - placeTop())
        newListPage();
    double top = placeTop();
    double space = listBottom - top;
    bool onePiece = false;
    if (counter == 1 && number != count && imageNeed + rowsHeight <= space / 2) {
        space /= 2;
        onePiece = true;
    }
    if (onePiece || imageNeed + rowsHeight <= space) {
        double imageHeight = block.image.isNull() ? 0 : std::min(imageLimit, space - rowsHeight);
        if (imageHeight <= 0)
            imageHeight = 0;
        block.draw(*m_painter, QRectF(margin, top, width, space), imageHeight);
        m_y += imageHeight + rowsHeight;
        if (space > (listBottom - m_bodyTop) / 2)
            counter = 2;
        return;
    }

    // Continued over pages.
    VideoReportBlock titleBlock;
    titleBlock.font = block.font;
    titleBlock.addLine(tr("Evidence %1 (continued)").arg(number));
    const double titleHeight = titleBlock.rowsHeight(width, device);
    block.splitOversizedLines(width, space - titleHeight - 50, device);
    if (!block.rows.isEmpty() || !block.image.isNull()) {
        bool imagePlaced = block.image.isNull();
        qsizetype next = 0;
        for (bool firstPage = true;; firstPage = false) {
            VideoReportBlock page;
            page.font = block.font;
            if (!firstPage) {
                newListPage();
                page.rows.append(titleBlock.rows.first());
            }
            top = placeTop();
            space = listBottom - top;
            double used = page.rowsHeight(width, device);
            const qsizetype placedBefore = next;
            while (next < block.rows.size()) {
                const double height = block.rowHeight(block.rows.at(next), width, device);
                // A row taller than a fresh page still goes alone, so that the entry ends.
                if (used + height > space && !(next == placedBefore && !firstPage))
                    break;
                page.rows.append(block.rows.at(next++));
                used += height;
            }
            double imageHeight = 0;
            if (next == block.rows.size() && !imagePlaced &&
                (space - used >= imageNeed || (!firstPage && next == placedBefore))) {
                page.image = block.image;
                imageHeight = std::max(0.0, std::min(space - used, imageLimit));
                imagePlaced = true;
            }
            page.draw(*m_painter, QRectF(margin, top, width, space), imageHeight);
            m_y += imageHeight + used;
            if (next == block.rows.size() && imagePlaced)
                break;
        }
    }
    counter = 2;
}
