// The acquisition report's page of the warnings and failures that the session
// noted, every line of its errors file.

#include "core/records/RecordTextTable.h"
#include "core/records/Storage.h"
#include "core/reports/Report.h"
#include "core/reports/ReportWrapping.h"

#include <QDebug>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// A part of a warning as drawn: its text broken into lines, in its font.
struct ReportWarningPart
{
    QString shown;
    QFont font;
    double height = 0;
};

// A value wider than the line (a path, an address) stands whole on a line of
// its own, in a smaller font where one fits it (down to half the size): a
// right-to-left line that broke it would set its pieces apart at the ends of
// several lines.
QList<ReportWarningPart> reportWarningParts(const QFont& font, QPaintDevice* device, double width, const QString& text)
{
    QList<ReportWarningPart> parts;
    const QRectF room(0, 0, std::max(width, 1.0), 1e9);
    for (const ReportTextPart& part : reportWideValues(QFontMetricsF(font, device), width, text)) {
        const QFont shownFont = part.value ? reportOneLineFont(font, device, width, part.text) : font;
        const QFontMetricsF metrics(shownFont, device);
        const QString shown = reportBreakText(metrics, width, part.text);
        parts.append({shown, shownFont, metrics.boundingRect(room, Qt::TextWrapAnywhere, shown).height()});
    }
    return parts;
}

} // namespace

double Report::warningTextWidth() const
{
    return int(pageWidth() - 2 * m_margin) - 2.0 * m_cellPadding;
}

double Report::warningLineHeight(const QString& text)
{
    ChageSize(12);
    double height = 0;
    for (const ReportWarningPart& part :
         reportWarningParts(m_painter->font(), m_painter->device(), warningTextWidth(), text))
        height += part.height;
    return height;
}

void Report::writeWarningLine(const QString& text)
{
    ChageSize(12);
    m_painter->setPen(Qt::black);
    const double width = warningTextWidth();
    const QList<ReportWarningPart> parts = reportWarningParts(m_painter->font(), m_painter->device(), width, text);
    if (parts.size() <= 1) {
        writeFullWidthLine(text);
        return;
    }
    // One row, as writeFullWidthLine draws it, of the parts one under another.
    const double y = int(m_y - fontHeight() + m_lineGap);
    double height = 0;
    for (const ReportWarningPart& part : parts)
        height += part.height;
    const double rowHeight = height + m_lineGap;
    double top = y + m_lineGap / 2.0;
    for (const ReportWarningPart& part : parts) {
        m_painter->setFont(part.font);
        m_painter->drawText(placed(QRectF(m_margin + m_cellPadding, top, width, part.height)), Qt::TextWordWrap,
                            part.shown);
        top += part.height;
    }
    m_painter->setFont(m_font);
    m_painter->drawRect(placed(QRectF(m_margin, y, int(pageWidth() - 2 * m_margin), rowHeight)));
    m_y += rowHeight;
}

void Report::writeSessionProblems()
{
    if (!m_storage)
        return;
    // What the session noted, every line as its errors file holds it: the
    // completion and the review prompt name the same, each with its reason.
    QStringList lines;
    QFile file(m_storage->AcquisitionErrorsFile());
    if (file.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                lines.append(line);
        }
    } else if (file.exists()) {
        qWarning().noquote() << "Report: the acquisition's errors file cannot be read" << file.fileName()
                             << file.errorString();
    }
    if (lines.isEmpty())
        return;
    const QString heading = tr("ACQUISITION WARNINGS");
    printPassHead(true);
    writeHeading(heading);
    writeSentence(tr("These warnings and failures were noted during the acquisition, each with its reason:"));
    for (const QString& line : std::as_const(lines)) {
        // A stored text of the program's own in the report's language, its
        // values (a path, an address) in their isolates in every language, so
        // that a line takes each whole; any other in its own direction.
        const QString shown = RecordTexts::shownWithValues(line);
        const QString text = shown == line ? valueText(line) : shown;
        if (m_y + warningLineHeight(text) + 2 * m_lineGap > pageHeight() - 2 * m_margin) {
            printPassHead(true);
            writeHeading(heading);
        }
        writeWarningLine(text);
    }
}
