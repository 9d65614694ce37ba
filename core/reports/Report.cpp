/*
 * Paints report pages directly with a QPainter: a header with logo and titles, a footer with the
 * page number, and table rows that are measured, boxed and stacked downwards. The free functions
 * work on whatever painter they are given, while Report carries the state that its pages share,
 * above all m_y, m_font and m_fillColor. PrintHeadWithFooter puts m_y below the header, and
 * WriteLine and writeRow then move it down by the height of their row. Rows do not look for the
 * end of the page, so the caller has to start the next one in time. Report lays its rows out from
 * left to right and mirrors each rectangle through placed() for a right-to-left document.
 */
#include "core/reports/Report.h"

#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "core/reports/ReportPainting.h"
#include "core/reports/ReportTextLayer.h"
#include "core/reports/ReportWrapping.h"
#include "core/util/DisplayText.h"

#include "core/reports/ReportPdfWriter.h"
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <cmath>

namespace {

const QString ReportFontFamily = QStringLiteral("Calibri");
const QString ReportHeaderFontFamily = QStringLiteral("Arial");

QColor reportHeaderColor()
{
    return QColor(QRgb(ReportHeaderRgb));
}

// Bounding height of text laid out with the flags at a width, with the painter's font on its device.
double reportTextHeight(const QPainter& painter, double width, int flags, const QString& text)
{
    // Measured on the painter's own device, since font metrics depend on its resolution. The width
    // is kept at 1 or more, and the height of 1e9 leaves the text free to grow downwards.
    const QFontMetricsF metrics(painter.font(), painter.device());
    return metrics.boundingRect(QRectF(0, 0, std::max(width, 1.0), 1e9), flags, text).height();
}

// Text drawn wrapping anywhere breaks at spaces, slashes and semicolons first.
QString reportWrappedText(int flags, const QFont& font, QPaintDevice* device, double width, const QString& text)
{
    // Other texts go through unchanged and are left to QPainter's wrapping. The result fits only
    // the font and width given here, so it has to be measured and drawn with the same two.
    if (!(flags & Qt::TextWrapAnywhere) || text.isEmpty())
        return text;
    return reportBreakText(QFontMetricsF(font, device), width, text);
}

// A header text document: no margin, wrapped at words and inside long words;
// the alignment is taken as it is, whatever the direction of its lines.
void reportHeaderDocument(QTextDocument& document, double width, Qt::Alignment alignment, Qt::LayoutDirection direction,
                          const QList<QPair<QString, QFont>>& blocks)
{
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setTextWidth(width);
    QTextCursor cursor(&document);
    QTextBlockFormat blockFormat;
    // Without AlignAbsolute Qt would swap left and right for a right-to-left block.
    blockFormat.setAlignment(alignment | Qt::AlignAbsolute);
    blockFormat.setLayoutDirection(direction);
    blockFormat.setTopMargin(0);
    blockFormat.setBottomMargin(0);
    bool first = true;
    for (const auto& [text, font] : blocks) {
        QTextCharFormat format;
        format.setFont(font);
        format.setForeground(reportHeaderColor());
        // A new document already holds one empty block. The first text takes it over; inserting a
        // block here would leave a blank line on top.
        if (first)
            cursor.setBlockFormat(blockFormat);
        else
            cursor.insertBlock(blockFormat);
        cursor.insertText(text, format);
        first = false;
    }
}

// The size is in pixels, but paintReportHeader scales its painter so that one unit is 1/72 inch,
// which makes 14 here 14 points on the page.
QFont reportHeaderFont(int pixelSize, int weight)
{
    QFont font(ReportHeaderFontFamily);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Draws text left-aligned on one line in the area; squeezed horizontally when wider than free.
void reportSqueezedText(QPainter& painter, const QRectF& area, double free, const QString& text, int flags)
{
    const double width = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
    // Only ever shrinks: text 200 wide with 100 free gives k = 0.5, and text that fits keeps k =
    // 1. The free width has to be above 0, because it is divided by k below.
    double k = width > 1 ? free / width : free;
    k = std::min(1.0, k);
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(k, 1);
    // free / k is the free width again once the scale is applied, so an alignment in the flags
    // holds on the page.
    painter.drawText(QRectF(0, 0, free / k, area.height()), flags, text);
    painter.restore();
}

} // namespace

// Works on a copy, so the caller's font stays as it is. Text drawn with the result has to be
// measured with it too: 64 letters come out about one pixel narrower.
QFont reportFontWithoutLigatures(QFont font)
{
    // Any letter spacing turns the discretionary ligatures off while the text is
    // still shaped: skipping shaping would draw Arabic unjoined and out of order.
    // A 64th of a pixel is the least step a font keeps. It is taken off, not
    // added: glyphs of right-to-left text set a hair apart read back as words
    // of one letter each.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1.0 / 64);
    return font;
}

// Splits the header, in units of 1/72 inch, into a left part of 33 % for logo and title and a
// middle part of 34 % for the report's name. At width 540 the left part is 178.2 and 40 % of it,
// 71.28, exceeds 54, so the logo gets 54 and the text 112.2 from x = 60. At width 300 the logo
// gets 39.6 and the text 47.4 from x = 45.6.
ReportHeaderGeometry reportHeaderGeometry(double width, double height)
{
    ReportHeaderGeometry geometry;
    geometry.left = 0.33 * width;
    const double logoBox = 0.4 * geometry.left;
    if (logoBox > 54) {
        geometry.logoWidth = 54;
        geometry.textX = 60;
        geometry.textWidth = geometry.left - 54 - 12;
    } else {
        geometry.logoWidth = logoBox;
        geometry.textX = logoBox + 6;
        // Keeps the column at least 1 wide on very narrow areas, as the title is laid out at this
        // width.
        geometry.textWidth = std::max(geometry.left - logoBox - 12, 1.0);
    }
    geometry.logoHeight = std::min(54.0, height);
    geometry.middleWidth = 0.34 * width;
    return geometry;
}

QImage reportHeaderLogo(const ReportCustomization& customization, const QImage& defaultLogo)
{
    QImage logo;
    // The customised logo is plain Base64 without a data URL head. Data that decodes to no image
    // leaves the logo null, and the default takes its place.
    if (customization.enabled && !customization.logo.isEmpty())
        logo = QImage::fromData(QByteArray::fromBase64(customization.logo.toLatin1()));
    if (logo.isNull())
        logo = defaultLogo;
    // Limits the longer side to 150 pixels and keeps the shape: 300 by 100 becomes 150 by 50.
    // Smaller logos are not enlarged here.
    if (!logo.isNull() && (logo.width() > 150 || logo.height() > 150))
        logo = logo.scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return logo;
}

// Empty while wwwPage is unset; paintReportHeader then leaves out the line of the address.
QString reportSiteText()
{
    QString site = SystemVars::GetInstance()->wwwPage;
    site.remove(QStringLiteral("https://"));
    if (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}

// Lays out title and report name as text documents, then draws logo, title column and middle
// column in a painter scaled to 1/72 inch. Title and subtitle fall back to their defaults
// separately, so a customisation may set just one of them. The painter's transformation, font and
// pen are restored at the end.
void paintReportHeader(QPainter& painter, const QRectF& area, const ReportCustomization& customization,
                       const QImage& defaultLogo, const QString& defaultTitle, const QString& reportTitle,
                       const QString& versionLabel)
{
    // Converts device pixels to 1/72 inch: on a device of 144 dpi s is 2, and an area 1080 pixels
    // wide counts as 540.
    const double s = painter.device()->logicalDpiX() / 72.0;
    const double width = area.width() / s;
    const double height = area.height() / s;
    const QImage logo = reportHeaderLogo(customization, defaultLogo);
    const bool customTitle = customization.enabled && !customization.title.isEmpty();
    const bool customSubtitle = customization.enabled && !customization.subtitle.isEmpty();
    const QString headerTitle = customTitle ? customization.title : defaultTitle;
    const QString headerSubtitle = customSubtitle ? customization.subtitle : reportSiteText();
    const ReportHeaderGeometry geometry = reportHeaderGeometry(width, height);
    // A right-to-left page draws the logo and the title column on the right.
    const bool mirrored = painter.layoutDirection() == Qt::RightToLeft;
    // Mirrors a piece within the header: at width 300 a column at 45.6 that is 47.4 wide moves to
    // 207.
    const auto placedX = [mirrored, width](double x, double w) { return mirrored ? width - x - w : x; };

    // The site address stays on one line of its own, squeezed when it is wider
    // than the column: broken at its slashes it would read as two addresses. A
    // subtitle of the customisation wraps as text does.
    const QFont subtitleFont = reportHeaderFont(10, 400);
    QList<QPair<QString, QFont>> titleBlocks{{headerTitle, reportHeaderFont(14, 700)}};
    if (customSubtitle)
        titleBlocks.append({headerSubtitle, subtitleFont});
    QTextDocument titleDocument;
    reportHeaderDocument(titleDocument, geometry.textWidth, mirrored ? Qt::AlignRight : Qt::AlignLeft,
                         painter.layoutDirection(), titleBlocks);
    // Above 0 only when the site address gets its own line. The height is needed before drawing,
    // so that title and address are shrunk together to fit the header.
    const double siteHeight =
        customSubtitle || headerSubtitle.isEmpty() ? 0.0 : QFontMetricsF(subtitleFont, painter.device()).height();
    QTextDocument reportDocument;
    reportHeaderDocument(reportDocument, geometry.middleWidth, Qt::AlignHCenter, painter.layoutDirection(),
                         {{reportTitle, reportHeaderFont(18, 700)}, {versionLabel, reportHeaderFont(12, 700)}});

    painter.save();
    painter.translate(area.topLeft());
    painter.scale(s, s);
    if (!logo.isNull()) {
        // Fits the logo into its box in its own proportions, enlarging a small one: 150 by 50 in a
        // box of 54 by 54 becomes 54 by 18.
        const QSizeF size = QSizeF(logo.size()).scaled(geometry.logoWidth, geometry.logoHeight, Qt::KeepAspectRatio);
        painter.drawImage(QRectF(QPointF(placedX(0, size.width()), 0), size), logo);
    }
    // Draws the document scaled to fit the room and the height, and leaves the
    // painter in its scale; `below` is the height of a line drawn under it. A
    // document not centred keeps to the room's leading side.
    const auto drawDocument = [&painter, height, mirrored](QTextDocument& document, double x, double room, bool centred,
                                                           double below) {
        const QSizeF size = document.size();
        // The smallest of three factors wins: never enlarge, fit the room, fit the height together
        // with the line below. The inner maxima prevent a division by 0 for an empty document.
        const double k =
            std::min({1.0, room / std::max(size.width(), 1.0), height / std::max(size.height() + below, 1.0)});
        const double free = room - size.width() * k;
        painter.translate(centred ? x + free / 2 : (mirrored ? x + free : x), 0);
        painter.scale(k, k);
        document.drawContents(&painter);
        return k;
    };
    // drawDocument leaves its translation and scale in place, and the address below relies on
    // them. This save and its restore keep them away from the middle column.
    painter.save();
    const double k =
        drawDocument(titleDocument, placedX(geometry.textX, geometry.textWidth), geometry.textWidth, false, siteHeight);
    if (siteHeight > 0) {
        painter.setFont(subtitleFont);
        painter.setPen(reportHeaderColor());
        // The painter is still scaled by k, so the column is wider in its units: 112 at k = 0.5 is
        // 224. The address thus gets the full column and shrinks along with the title.
        const double room = geometry.textWidth / k;
        // On a right-to-left page the address keeps its own order, flush with the title's right edge.
        const double right = titleDocument.size().width();
        const QString site = mirrored ? DisplayText::firstStrong(headerSubtitle) : headerSubtitle;
        const int alignment = mirrored ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft;
        reportSqueezedText(painter,
                           QRectF(mirrored ? right - room : 0, titleDocument.size().height(), room, siteHeight), room,
                           site, alignment | Qt::AlignTop | Qt::TextSingleLine);
    }
    painter.restore();
    painter.save();
    drawDocument(reportDocument, placedX(geometry.left, geometry.middleWidth), geometry.middleWidth, true, 0);
    painter.restore();
    painter.restore();
}

// The page number is drawn whole, and the footer text is squeezed into what remains beside it.
// AlignAbsolute is set throughout because the sides are already chosen here; Qt would otherwise
// swap them once more on a right-to-left painter.
void paintEvidenceFooter(QPainter& painter, const QRectF& area, const QString& footerText, int page, int pageTotal)
{
    painter.save();
    QFont font(ReportHeaderFontFamily);
    font.setPointSizeF(8);
    painter.setFont(font);
    painter.setPen(reportHeaderColor());
    // A right-to-left page has the page number on the left, the footer text on the right.
    const bool mirrored = painter.layoutDirection() == Qt::RightToLeft;
    const QString pageText = Report::tr("Page %1 of %2").arg(page).arg(pageTotal);
    painter.drawText(
        area, (mirrored ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine,
        pageText);
    if (!footerText.isEmpty()) {
        const double pageTextWidth = QFontMetricsF(font, painter.device()).horizontalAdvance(pageText);
        // The 2 and the 16 keep the two texts apart: an area of 500 with a page text of 60 leaves
        // 422. The lower bound of 1 keeps the scale in reportSqueezedText above 0.
        const double free = std::max(area.width() - (pageTextWidth + 2) - 16, 1.0);
        if (mirrored)
            reportSqueezedText(painter, QRectF(area.right() - free, area.top(), free, area.height()), free,
                               DisplayText::firstStrong(footerText),
                               Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine);
        else
            reportSqueezedText(painter, area, free, footerText,
                               Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine);
    }
    painter.restore();
}

Report::Report(Storage* storage, SessionInfo* session)
    : m_fillColor(m_darkFillColor), m_font(ReportFontFamily), m_boldFont(ReportFontFamily), m_storage(storage),
      m_session(session)
{
    m_boldFont.setWeight(QFont::Bold);
    // Read once, here: appLogo has to be filled before a Report is constructed. If it does not
    // decode, m_appLogo stays null and a header without a custom logo has no image.
    m_appLogo = QImage::fromData(QByteArray::fromBase64(SystemVars::GetInstance()->appLogo.data.toUtf8()));
}

Report::~Report()
{
    // The resets fix the order, writer first and painter second, whatever the order in which the
    // members are declared.
    m_writer.reset();
    m_painter.reset();
}

QString Report::documentTitle(const QString& title, const QString& id)
{
    return id.isEmpty() ? title : QStringLiteral("%1 %2").arg(title, id);
}

// In pixels of the painter's device, as are all positions of the rows. m_painter has to exist
// before anything is measured or drawn.
int Report::pageWidth() const
{
    return m_painter->device()->width();
}

int Report::pageHeight() const
{
    return m_painter->device()->height();
}

double Report::fontHeight() const
{
    // Follows the font now set on the painter, so the result changes with each ChageSize or
    // setFont.
    return QFontMetricsF(m_painter->font(), m_painter->device()).height();
}

bool Report::rightToLeft() const
{
    return m_direction == Qt::RightToLeft;
}

QRectF Report::placed(const QRectF& rect) const
{
    if (!rightToLeft())
        return rect;
    // Mirrors across the whole page: with a page width of 1000, x = 100 and width 300 become x =
    // 600. Apply it once per rectangle, as a second time leads back to the start.
    return QRectF(pageWidth() - rect.x() - rect.width(), rect.y(), rect.width(), rect.height());
}

double Report::numberColumnWidth(double share) const
{
    // The column's bold title stays whole: a translation may be wider than the share.
    const QFontMetricsF metrics(reportFontWithoutLigatures(m_boldFont), m_painter->device());
    // Title rounded up, padding on both sides and half a padding to spare: a title of 41.2 with
    // padding 10 needs 42 + 20 + 5 = 67, which replaces a share of 60.
    const double title = std::ceil(metrics.horizontalAdvance(tr("N."))) + 2 * m_cellPadding + m_cellPadding / 2.0;
    return std::max(share, title);
}

QString Report::valueText(const QString& value)
{
    // Isolated: a value keeps its own direction inside a right-to-left line.
    // Noted in either direction: the text layer keeps its marks out of values.
    m_drawnValues.append(value);
    if (!rightToLeft())
        return value;
    return ReportTextLayer::isolatedValue(value);
}

void Report::ChageSize(const int& size)
{
    ChageSize(size, m_font);
}

// Resizes m_font but sets the font that was passed. ChageSize(size) passes m_font itself by
// reference, so there the painter gets the new size; any other font keeps its own. Size 8 means 88
// pixels. m_boldFont is not resized here.
void Report::ChageSize(const int& size, const QFont& font)
{
    m_font.setPixelSize(11 * size);
    m_painter->setFont(font);
}

void Report::PrintHead(const QString& reportTitle, const QString& defaultHeaderTitle, const bool& newPage,
                       const QString& logo, const QString& title, const QString& subtitle)
{
    // Without a session the footer text is empty, and only the page number is drawn.
    PrintHeadWithFooter(reportTitle, defaultHeaderTitle, newPage, logo, title, subtitle,
                        m_session ? m_session->acquisitionId() : QString());
}

void Report::PrintHeadWithFooter(const QString& reportTitle, const QString& defaultHeaderTitle, bool newPage,
                                 const QString& logo, const QString& title, const QString& subtitle,
                                 const QString& footerText)
{
    // Without a new page the number stays as it is. m_pageTotal is printed as it stands, so it has
    // to be known before the first page is painted.
    if (newPage) {
        m_writer->newPage();
        ++m_pageNumber;
    }
    // Always enabled: an empty logo, title or subtitle falls back to its default in
    // paintReportHeader.
    const ReportCustomization customization{true, logo, title, subtitle};
    const QRectF headerArea(m_margin, m_margin, pageWidth() - 2 * m_margin,
                            m_painter->device()->logicalDpiY() * 70.0 / 72.0);
    paintReportHeader(*m_painter, headerArea, customization, m_appLogo, defaultHeaderTitle, reportTitle,
                      QStringLiteral("v.2.2"));
    // The body starts at a fixed place, however much the header's texts had to shrink.
    m_y = m_bodyTop + m_paragraphGap;

    // Size 8 and the black pen remain set after the return, since the save comes after them. Only
    // the font without ligatures is undone by the restore.
    ChageSize(8);
    m_painter->setPen(Qt::black);
    m_painter->save();
    m_painter->setFont(reportFontWithoutLigatures(m_painter->font()));
    const QFontMetricsF metrics(m_painter->font(), m_painter->device());
    // From the margin to the page's right edge; right to left the page number
    // stands at the left margin and the footer text ends at the right one.
    const double footerWidth = rightToLeft() ? pageWidth() - 2 * m_margin : pageWidth() - m_margin;
    const QRectF box(m_margin, pageHeight() - m_margin / 2.0, footerWidth, metrics.height());
    const QString pageText = tr("Page %1 of %2").arg(m_pageNumber).arg(m_pageTotal);
    // This alignment and the one of the footer text lack AlignAbsolute, so Qt swaps left and right
    // when the painter's layout direction is right to left.
    m_painter->drawText(box, Qt::AlignRight, pageText);
    if (!footerText.isEmpty()) {
        const double free = std::max(box.width() - metrics.horizontalAdvance(pageText) - m_margin, 1.0);
        const QRectF area = rightToLeft() ? QRectF(box.right() - free, box.top(), free, box.height()) : box;
        reportSqueezedText(*m_painter, area, free, valueText(footerText), Qt::AlignLeft | Qt::TextSingleLine);
    }
    m_painter->restore();
}

// Writes a label and, with twoColumns, a value beside it, and moves m_y down by the row. ratio is
// the full width divided by the label's: 900 at ratio 3 gives 300 for the label and 600 for the
// value. Without twoColumns the label has the full width and the value is not drawn.
void Report::WriteLine(const QString& label, const bool& boxed, const bool& twoColumns, const QString& value,
                       const double& ratio, const int& flags, const bool& bold)
{
    const double fh = fontHeight();
    double w = pageWidth() - 2 * m_margin;
    if (twoColumns)
        w = int(w / ratio);
    // m_y marks about where the first line of text ends, so the row's top lies one font height
    // above it, less the line gap.
    const int y = int(m_y - fh + m_lineGap);
    const double labelWidth = w - 2 * m_cellPadding;
    const double valueWidth = ratio > 1 ? w * (ratio - 1) - 2 * m_cellPadding : w - 2 * m_cellPadding;
    const QString shownLabel =
        reportWrappedText(flags, bold ? m_boldFont : m_painter->font(), m_painter->device(), labelWidth, label);
    const QString shownValue = reportWrappedText(flags, bold ? m_boldFont : m_painter->font(), m_painter->device(),
                                                 valueWidth, valueText(value));
    double textHeight = 0;
    if (label.size() > value.size())
        textHeight = reportTextHeight(*m_painter, labelWidth, flags, shownLabel);
    else
        textHeight = reportTextHeight(*m_painter, valueWidth, flags, shownValue);
    const double rowHeight = textHeight + m_lineGap;
    const QPen callerPen = m_painter->pen();

    if (boxed) {
        // In a bold row of two columns the fill covers both, 300 * 3 = 900 in the example above;
        // otherwise it covers the label's part alone. It is painted before the texts, which it
        // would hide.
        const QRectF box = placed(QRectF(m_margin, y, bold ? w * ratio : w, rowHeight));
        m_painter->fillRect(box, m_fillColor);
        m_painter->setPen(Qt::black);
        m_painter->drawRect(box);
        m_painter->setPen(callerPen);
    }
    if (bold)
        m_painter->setFont(m_boldFont);
    // Half the line gap goes above the text and half below, as the row is one gap higher than its
    // text. A label beside a value is aligned towards it.
    m_painter->drawText(placed(QRectF(m_margin + m_cellPadding, y + m_lineGap / 2.0, labelWidth, rowHeight)),
                        Qt::TextWordWrap | (twoColumns && ratio > 1 ? Qt::AlignRight : 0), shownLabel);
    m_painter->setFont(m_font);

    if (twoColumns) {
        // Borders and a plain value are black. Only a bold value takes the caller's pen, as the
        // label does.
        m_painter->setPen(Qt::black);
        m_painter->drawRect(placed(QRectF(m_margin, y, w, rowHeight)));
        if (ratio > 1)
            m_painter->drawRect(placed(QRectF(m_margin + w, y, w * (ratio - 1), rowHeight)));
        if (!value.isEmpty()) {
            if (bold) {
                m_painter->setPen(callerPen);
                m_painter->setFont(m_boldFont);
            }
            m_painter->drawText(
                placed(QRectF(m_margin + w + m_cellPadding, y + m_lineGap / 2.0, valueWidth, rowHeight)), flags,
                shownValue);
            if (bold)
                m_painter->setFont(m_font);
        }
        m_painter->setPen(callerPen);
    }
    m_y += rowHeight;
}

namespace {

// Picks the text with more characters than each of the others: lengths 4, 20 and 7 give index 1.
// Without a single longest text it answers the last index.
int reportMeasuredColumn(const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        bool longest = true;
        for (int j = 0; j < texts.size(); ++j)
            longest = longest && (i == j || texts.at(i).size() > texts.at(j).size());
        if (longest)
            return i;
    }
    return int(texts.size()) - 1;
}

} // namespace

void Report::WriteLine(const QString& first, const QString& second, const QString& third, const double& width1,
                       const double& width2, const double& width3, const bool& fill, const int& flags, const bool& bold,
                       const int& size)
{
    writeRow({first, second, third}, {width1, width2, width3}, fill, flags, bold, size);
}

void Report::WriteLine(const QString& first, const QString& second, const QString& third, const QString& fourth,
                       const double& width1, const double& width2, const double& width3, const double& width4,
                       const bool& fill, const int& flags, const bool& bold)
{
    writeRow({first, second, third, fourth}, {width1, width2, width3, width4}, fill, flags, bold, -1);
}

// Draws one table row of as many cells as there are texts; widths needs an entry for each. A size
// of 0 or more sets the font size and draws in the plain font, even in a bold row. oneLine is the
// index of a cell that gets a font of its own from reportOneLineFont, or negative for none.
void Report::writeRow(const QStringList& texts, const QList<double>& widths, bool fill, int flags, bool bold, int size,
                      int oneLine)
{
    const double fh = fontHeight();
    const double y = m_y - fh + m_lineGap;
    // Has to come before the measuring below, which uses the painter's font. y is already taken
    // from the font height before the change.
    if (size >= 0)
        ChageSize(size);
    // The font the cells are drawn in: a size given resets the bold font to the plain one.
    const QFont cellFont = bold && size < 0 ? m_boldFont : m_painter->font();
    // Cuts the width to whole pixels as the borders do, so text and cell agree.
    const auto textWidth = [&](int i) { return int(widths.at(i)) - 2 * m_cellPadding; };
    const QFont oneLineFont =
        oneLine >= 0 ? reportOneLineFont(cellFont, m_painter->device(), textWidth(oneLine), texts.at(oneLine))
                     : cellFont;
    QStringList shown;
    for (int i = 0; i < texts.size(); ++i)
        shown.append(reportWrappedText(flags, i == oneLine ? oneLineFont : cellFont, m_painter->device(), textWidth(i),
                                       texts.at(i)));
    double textHeight = 0;
    if (oneLine < 0) {
        const int measured = reportMeasuredColumn(texts);
        textHeight = reportTextHeight(*m_painter, textWidth(measured), flags, shown.at(measured));
    } else {
        // With a font of its own in one cell, the number of characters no longer tells which cell
        // is highest, so each is measured in its font and the highest sets the row.
        for (int i = 0; i < texts.size(); ++i) {
            const QFontMetricsF metrics(i == oneLine ? oneLineFont : cellFont, m_painter->device());
            textHeight = std::max(
                textHeight,
                metrics.boundingRect(QRectF(0, 0, std::max(textWidth(i), 1), 1e9), flags, shown.at(i)).height());
        }
    }
    const double rowHeight = textHeight + m_lineGap;

    const QPen callerPen = m_painter->pen();
    m_painter->setPen(Qt::black);
    double x = m_margin;
    for (double width : widths) {
        m_painter->drawRect(placed(QRectF(int(x), y, int(width), rowHeight)));
        // Advances by the cut width, so neighbouring cells share an edge without a gap. Fill and
        // texts step in the same way and have to stay in line with this.
        x += int(width);
    }
    m_painter->setPen(callerPen);
    // Comes before the texts, which an opaque colour would cover.
    if (fill) {
        x = m_margin;
        for (double width : widths) {
            m_painter->fillRect(placed(QRectF(int(x), y, int(width), rowHeight)), m_fillColor);
            x += int(width);
        }
    }
    double shift = 0;
    if (bold)
        m_painter->setFont(m_boldFont);
    if (size >= 0) {
        // Height of the bold font before ChageSize goes back to the plain one. Half the difference
        // centres the smaller text: 40 against 30 shifts it down by 5. In a row that is not bold
        // both heights are equal and the shift is 0.
        const double h1 = fontHeight();
        ChageSize(size);
        shift = (h1 - fontHeight()) / 2;
    }
    x = m_margin;
    for (int i = 0; i < texts.size(); ++i) {
        const QFont font = m_painter->font();
        if (i == oneLine)
            m_painter->setFont(oneLineFont);
        m_painter->drawText(
            placed(QRectF(int(x) + m_cellPadding, y + m_lineGap / 2.0 + shift, textWidth(i), rowHeight)), flags,
            shown.at(i));
        // Puts the row's font back, so only the oneLine cell is drawn in its special one.
        m_painter->setFont(font);
        x += int(widths.at(i));
    }
    m_y += rowHeight;
    if (bold)
        m_painter->setFont(m_font);
}

// Writes the title bar and the column headings at the top of a table. It leaves m_fillColor dark,
// the pen black and the font at size 12, so rows that need something else set it afterwards.
void Report::AddPageRepetitive(const QString& title, const QString& heading1, const QString& heading2,
                               const QString& heading3)
{
    const int width = pageWidth() - 2 * m_margin;
    m_painter->setPen(m_headingColor);
    ChageSize(14);
    m_fillColor = m_darkFillColor;
    WriteLine(title, true, false, QString(), _tableHeadWidth, Qt::TextWrapAnywhere, false);
    m_painter->setPen(Qt::black);
    ChageSize(12);
    // Body rows line up with the headings only if they use the same share. At width 900 and a
    // first column of 90 the other two get 405 each.
    const int first = int(numberColumnWidth(width / 10.0));
    // Size -1 keeps the bold font; a real size would draw the headings in the plain one.
    WriteLine(heading1, heading2, heading3, first, (width - first) / 2, (width - first) / 2, false,
              Qt::TextWrapAnywhere, true, -1);
}

void Report::AddPageRepetitive(const QString& title, const QString& heading1, const QString& heading2,
                               const QString& heading3, const QString& heading4)
{
    const int width = pageWidth() - 2 * m_margin;
    m_painter->setPen(m_headingColor);
    ChageSize(14);
    m_fillColor = m_darkFillColor;
    WriteLine(title, true, false, QString(), _tableHeadWidth, Qt::TextWrapAnywhere, false);
    m_painter->setPen(Qt::black);
    ChageSize(12);
    const int first = int(numberColumnWidth(width / 15.0));
    // The second column takes a fifth of the rest and the last two share what remains: 900 with a
    // first column of 60 leaves 840, split into 168, 336 and 336.
    const int rest = width - first;
    WriteLine(heading1, heading2, heading3, heading4, first, rest / 5, (rest - rest / 5) / 2, (rest - rest / 5) / 2,
              false, Qt::TextWrapAnywhere, true);
}

// Reserves an empty frame across the page, as high as the header area of PrintHeadWithFooter, and
// returns it. The cursor ends in a new block after the frame, set to the header font and colour
// for the text that follows.
QTextFrame* Report::insertLocalEvidenceHeader(QTextDocument& document, QTextCursor& cursor)
{
    // A layout without a paint device counts as 72 dpi, where the frame is 70 high; at 96 dpi it
    // is about 93.
    QPaintDevice* device = document.documentLayout() ? document.documentLayout()->paintDevice() : nullptr;
    const double dpi = device ? device->logicalDpiY() : 72.0;
    QTextFrameFormat format;
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setHeight(QTextLength(QTextLength::FixedLength, dpi * 70.0 / 72.0));
    format.setBorder(0);
    format.setMargin(0);
    // Has to follow setMargin, which sets all four sides and would reset this one to 0.
    format.setBottomMargin(18);
    QTextFrame* frame = cursor.insertFrame(format);
    // insertFrame leaves the cursor inside the frame; one past its last position is the first
    // place outside.
    cursor.setPosition(frame->lastPosition() + 1);
    QTextCharFormat text;
    QFont font(ReportHeaderFontFamily);
    font.setPointSizeF(10);
    font.setWeight(QFont::Normal);
    text.setFont(font);
    text.setForeground(reportHeaderColor());
    cursor.insertBlock(QTextBlockFormat(), text);
    cursor.setCharFormat(text);
    return frame;
}
