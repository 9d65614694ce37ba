/*
 * Lays out one evidence report as a QTextDocument and paints its pages. The row builders append to
 * the shared rows list, which the caller clears between sections and hands to appendSectionTable.
 * That method writes at the shared cursor and leaves it below the new table, so sections stand in
 * the order of the calls. insertHeader belongs before the first section, because the frame it
 * stores is where paintLocalEvidencePage draws the header on page 0. The free functions prepare
 * paths, JSON entries and query values for the code that gathers the report's data.
 */
#include "core/reports/ReportLocalEvidence.h"

#include "core/records/MailEvidenceFields.h"

#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "core/reports/Report.h"
#include "core/reports/ReportPainting.h"
#include "core/util/DisplayText.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QPainter>
#include <QSqlQuery>
#include <QTextTable>
#include <QUrl>

namespace {

const QColor LocalEvidenceBorderColor(96, 96, 96);

// Draws the top edge and, when left is not 0, the left edge. The right and bottom edges come from
// the next cell or the table's own border, so neighbours don't draw a shared edge twice.
QTextTableCellFormat localEvidenceCellFormat(double left)
{
    QTextTableCellFormat format;
    format.setTopBorder(0.5);
    format.setLeftBorder(left);
    format.setRightBorder(0);
    format.setBottomBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(LocalEvidenceBorderColor);
    return format;
}

} // namespace

const QString LocalEvidenceDocument::PreviewResourceName = QStringLiteral("local-evidence-report-preview");

// Backslashes count as separators on each platform: "C:\temp\a.zip" gives "a.zip". Without a
// separator lastIndexOf returns -1, so mid starts at 0 and keeps the whole text; a trailing
// separator gives an empty name.
QString localEvidenceFileName(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char(':')))
        return QString();
    return name;
}

QString localEvidenceReference(QString reference, const QString& evidenceId)
{
    reference.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Refuses network paths, drive letters and URL schemes, while a single leading slash is still
    // accepted and dropped below.
    if (reference.startsWith(QLatin1String("//")) || reference.contains(QLatin1Char(':')))
        return QString();
    if (reference.startsWith(QLatin1Char('/')))
        reference.remove(0, 1);
    const QStringList parts = reference.split(QLatin1Char('/'));
    // At least three parts are needed, since "Evidences/AB1" names the folder itself. With the id
    // "AB1", "/Evidences/ab1/shot.png" passes and returns "Evidences/ab1/shot.png", in its own
    // spelling.
    if (parts.size() <= 2 || parts.at(0) != QLatin1String("Evidences") ||
        parts.at(1).compare(evidenceId, Qt::CaseInsensitive) != 0)
        return QString();
    // split keeps empty parts, so a doubled or trailing slash is refused here along with the dot
    // parts that could lead out of the evidence's folder.
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QString();
    }
    return reference;
}

QString canonicalReportPath(const QString& path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // canonicalFilePath is empty for a file that does not exist. Resolving the folder instead
    // still makes two spellings of a future file equal, for example one through a symbolic link.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (!folder.isEmpty())
        return QDir(folder).filePath(file.fileName());
    return QDir::cleanPath(file.absoluteFilePath());
}

void insertNonEmpty(QJsonObject& object, const QString& key, const QString& value)
{
    if (!value.isEmpty())
        object.insert(key, value);
}

// Uses up three positional placeholders in this order, so the query's text must list them the same
// way. Without a session three empty strings are bound, which keeps later values in their places.
void bindSnapshotScope(QSqlQuery& query, const SessionInfo* session)
{
    query.addBindValue(session ? session->evidenceId() : QString());
    query.addBindValue(session ? session->acquisitionId() : QString());
    query.addBindValue(session ? session->caseId() : QString());
}

// The cursor can be built on document because document is declared before it and so is constructed
// first.
LocalEvidenceDocument::LocalEvidenceDocument() : cursor(&document)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    font.setWeight(QFont::Normal);
    baseFormat.setFont(font);
    baseFormat.setForeground(QColor(QRgb(ReportHeaderRgb)));
    cursor.setCharFormat(baseFormat);
}

void LocalEvidenceDocument::insertHeader()
{
    headerFrame = Report::insertLocalEvidenceHeader(document, cursor);
}

// Writes one table: title row, optional note row, one row per pair, optional picture row. Pairs
// with an empty value are written too; leaving them out is up to the row builders.
void LocalEvidenceDocument::appendSectionTable(const QString& title, const Rows& tableRows, const QString& note,
                                               const QImage& image)
{
    // The table is created at its full size. A section with a note, seven pairs and no picture has
    // 1 + 1 + 7 + 0 = 9 rows.
    const int rowCount = 1 + (note.isEmpty() ? 0 : 1) + int(tableRows.size()) + (image.isNull() ? 0 : 1);
    // Right to left, the label column is the second one, on the right.
    const bool mirrored = direction == Qt::RightToLeft;
    const int labelColumn = mirrored ? 1 : 0;
    const int valueColumn = 1 - labelColumn;
    const QTextLength labelWidth(QTextLength::PercentageLength, 25);
    const QTextLength valueWidth(QTextLength::PercentageLength, 75);
    QTextTableFormat format;
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(mirrored ? QList<QTextLength>{valueWidth, labelWidth}
                                              : QList<QTextLength>{labelWidth, valueWidth});
    format.setBorder(0.75);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(LocalEvidenceBorderColor);
    format.setBorderCollapse(false);
    format.setCellSpacing(0);
    format.setCellPadding(3);
    // The title row is repeated at the top of each page the table runs onto.
    format.setHeaderRowCount(1);
    format.setBottomMargin(12);
    QTextTable* table = cursor.insertTable(rowCount, 2, format);

    const QTextTableCellFormat labelCell = localEvidenceCellFormat(0);
    const QTextTableCellFormat valueCell = localEvidenceCellFormat(0.5);
    for (int row = 1; row < rowCount; ++row) {
        table->cellAt(row, 0).setFormat(labelCell);
        table->cellAt(row, 1).setFormat(valueCell);
    }
    // Right to left, every paragraph of the table runs from the right.
    QTextBlockFormat paragraph;
    if (mirrored) {
        paragraph.setLayoutDirection(Qt::RightToLeft);
        // Without AlignAbsolute Qt swaps left and right in a right-to-left paragraph.
        paragraph.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    }
    // Sets the paragraph's format before text goes in: a line feed in the text starts a new
    // paragraph, which takes over that format.
    const auto cellCursor = [table, &paragraph](int row, int column) {
        QTextCursor at = table->cellAt(row, column).firstCursorPosition();
        at.setBlockFormat(paragraph);
        return at;
    };

    table->mergeCells(0, 0, 1, 2);
    QTextTableCellFormat titleCell;
    titleCell.setBorder(0);
    titleCell.setBackground(QColor(QRgb(ReportHeaderRgb)));
    table->cellAt(0, 0).setFormat(titleCell);
    QTextCharFormat titleText = baseFormat;
    titleText.setForeground(QColor(255, 192, 0));
    titleText.setFontWeight(QFont::Bold);
    cellCursor(0, 0).insertText(title, titleText);

    int row = 1;
    if (!note.isEmpty()) {
        table->mergeCells(row, 0, 1, 2);
        table->cellAt(row, 0).setFormat(labelCell);
        QTextCharFormat noteText = baseFormat;
        noteText.setForeground(Qt::black);
        cellCursor(row, 0).insertText(note, noteText);
        ++row;
    }
    QTextCharFormat labelText = baseFormat;
    labelText.setFontWeight(QFont::Bold);
    // The label stands against its value.
    QTextBlockFormat towardsValue = paragraph;
    towardsValue.setAlignment(mirrored ? Qt::AlignLeft | Qt::AlignAbsolute : Qt::AlignRight);
    for (const auto& [label, value] : tableRows) {
        QTextCursor labelCursor = cellCursor(row, labelColumn);
        labelCursor.setBlockFormat(towardsValue);
        labelCursor.insertText(label + QLatin1Char(':'), labelText);
        // A value keeps its own direction inside a right-to-left line.
        const QString shown = mirrored ? DisplayText::firstStrong(value) : value;
        cellCursor(row, valueColumn).insertText(shown, baseFormat);
        ++row;
    }
    if (!image.isNull()) {
        table->mergeCells(row, 0, 1, 2);
        table->cellAt(row, 0).setFormat(labelCell);
        // The picture is found by this one name, so a second preview in the same document would
        // replace the first.
        document.addResource(QTextDocument::ImageResource, QUrl(PreviewResourceName), image);
        const QSizeF page = document.pageSize();
        const double margin = document.documentMargin();
        // Shrinks but does not enlarge, to the text width and 45% of the page height, each less
        // 10. On a 700 by 1000 page with margin 4, a 1600 by 900 image gets min(1, 682/1600,
        // 440/900) = 0.426, about 682 by 384.
        const double k = std::min({1.0, std::max(page.width() - 2 * margin - 10, 1.0) / image.width(),
                                   (0.45 * page.height() - 10) / image.height()});
        QTextImageFormat picture;
        picture.setName(PreviewResourceName);
        picture.setWidth(image.width() * k);
        picture.setHeight(image.height() * k);
        QTextBlockFormat centred = paragraph;
        centred.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        centred.setNonBreakableLines(true);
        QTextCursor imageCursor = table->cellAt(row, 0).firstCursorPosition();
        imageCursor.setBlockFormat(centred);
        imageCursor.insertImage(picture);
    }

    // insertTable left the cursor in the first cell; without this step the next section would be
    // nested inside this table.
    cursor.setPosition(table->lastPosition() + 1);
    cursor.insertBlock(QTextBlockFormat(), baseFormat);
    cursor.setCharFormat(baseFormat);
}

// A missing key or a value that is not a string reads as empty and adds no row.
void LocalEvidenceDocument::appendDataRow(const QString& label, const QJsonObject& object, const QString& key)
{
    const QString value = object.value(key).toString();
    if (!value.isEmpty())
        rows.append({label, value});
}

void LocalEvidenceDocument::appendReportDataRow(const QString& label, const QString& key)
{
    appendDataRow(label, reportData, key);
}

void LocalEvidenceDocument::appendBrowserSideRows(const QJsonObject& side, const PageLabels& labels)
{
    appendDataRow(labels.title, side, QStringLiteral("title"));
    appendDataRow(labels.address, side, QStringLiteral("url"));
    appendDataRow(labels.userAgent, side, QStringLiteral("userAgent"));
}

// For a mail the keys url, userAgent and title hold the server line, the sender and the subject. A
// recognised field gets its row even when its value is empty; an unrecognised text is kept whole
// unless it is empty.
void LocalEvidenceDocument::appendMailRows(const QJsonObject& mail)
{
    const QString server = mail.value(QStringLiteral("url")).toString();
    const QString sender = mail.value(QStringLiteral("userAgent")).toString();
    const QString subject = mail.value(QStringLiteral("title")).toString();
    const MailEvidenceFields::Fields fields = MailEvidenceFields::read(server, sender, subject);
    // A text in its form gives its fields' rows, named in the report's
    // language; any other text one row of its own.
    const auto append = [this](bool inForm, const QString& label, const QString& value, const QString& stored) {
        if (inForm)
            rows.append({label, value});
        else if (!stored.isEmpty())
            rows.append({label, stored});
    };
    if (fields.hasServerLine) {
        rows.append({Report::tr("Email Server ID"), fields.serverId});
        rows.append({Report::tr("Email Timestamp"), fields.dateText});
    } else {
        append(false, Report::tr("Email"), QString(), server);
    }
    append(fields.hasSender, Report::tr("Sender"), fields.sender, sender);
    append(fields.hasSubject, Report::tr("Email Subject"), fields.subject, subject);
}

// Expects the painter's origin at the top left of the page's text area. The painter's state is
// restored, so the caller can go on to draw the footer in page coordinates.
void LocalEvidenceDocument::paintLocalEvidencePage(QPainter& painter, int pageIndex)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const QSizeF page = document.pageSize();
    if (pageIndex == 0 && headerFrame) {
        QRectF area = layout->frameBoundingRect(headerFrame);
        // 70 points in the device's units, about 93 pixels at 96 dpi.
        area.setHeight(painter.device()->logicalDpiY() * 70.0 / 72.0);
        painter.save();
        painter.setLayoutDirection(direction);
        paintReportHeader(painter, area, customization, appLogo, SystemVars::GetInstance()->appTitle,
                          Report::tr("Evidence Report"), QStringLiteral("v.2.0"));
        painter.restore();
    }
    painter.save();
    painter.setClipRect(QRectF(0, 0, page.width(), page.height()));
    // The layout is one tall strip in which page n starts at n times the page height. The
    // painter's clip was set before this shift and is in page coordinates; the context's clip is
    // in those of the strip.
    painter.translate(0, -pageIndex * page.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, pageIndex * page.height(), page.width(), page.height());
    // With -1 no text cursor is drawn.
    context.cursorPosition = -1;
    layout->draw(&painter, context);
    painter.restore();
}
