// One-page samples of the report header and footer, for previews of a customisation.

#include "core/records/SystemVars.h"
#include "core/reports/Report.h"
#include "core/reports/ReportPainting.h"
#include "core/reports/ReportPdfWriter.h"
#include "core/util/CheckedSaveFile.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

// Draws the sample into a CheckedSaveFile and reaches commit only once drawing has succeeded. An
// empty path, or a category other than the two listed, is turned down before any file is opened.
bool Report::CreateCustomizationSampleReport(const QString& path, int category,
                                             const ReportCustomization& customization)
{
    if (path.isEmpty() || (category != int(ReportCategory::Acquisition) && category != int(ReportCategory::Evidence)))
        return false;
    CheckedSaveFile file(path);
    if (!file.open())
        return false;
    const QString appTitle = SystemVars::GetInstance()->appTitle;

    if (category == int(ReportCategory::Acquisition)) {
        m_pageNumber = 1;
        m_pageTotal = 1;
        // The writer draws into the file's device, so the file has to be open by now and has to
        // outlive the writer.
        m_writer = QSharedPointer<ReportPdfWriter>::create(&file.device());
        m_writer->setPageSize(QPageSize(QPageSize::A4));
        m_writer->setTitle(tr("Acquisition Report"));
        m_writer->setCreator(appTitle);
        m_painter = QSharedPointer<QPainter>::create(m_writer.data());
        m_y = m_bodyTop;
        // The QPainter constructor begins painting but returns nothing, so isActive tells whether
        // it worked. The painter is dropped before the writer it paints on, here and after a
        // normal end.
        if (!m_painter->isActive()) {
            m_painter.reset();
            m_writer.reset();
            return false;
        }
        const bool on = customization.enabled;
        PrintHeadWithFooter(tr("Acquisition Report"), appTitle, false, on ? customization.logo : QString(),
                            on ? customization.title : QString(), on ? customization.subtitle : QString(),
                            QStringLiteral("Acquisition ID"));
        // The result of end is kept first, because both objects must be gone before the commit,
        // and with them goes the chance to ask.
        const bool ended = m_painter->end();
        m_painter.reset();
        m_writer.reset();
        return ended && file.commit();
    }

    // The writer completes the PDF when it is destroyed, before the commit.
    const auto drawEvidenceSample = [&]() -> bool {
        QPdfWriter writer(&file.device());
        writer.setResolution(96);
        if (!writer.setPageSize(QPageSize(QPageSize::A4)) ||
            !writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter))
            return false;
        writer.setTitle(tr("Evidence Report"));
        writer.setCreator(appTitle);
        // Declared after the writer, the document is destroyed before it, so its layout never
        // holds a paint device that is gone.
        QTextDocument document;
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(10);
        document.setDefaultFont(font);
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAnywhere);
        document.setDefaultTextOption(option);
        document.documentLayout()->setPaintDevice(&writer);
        // Read after resolution, size and margins are set: 210 mm less two margins of 15 mm leaves
        // 180 mm, about 680 units at 96 dpi.
        const QSizeF page(writer.width(), writer.height());
        document.setPageSize(page);
        QTextCursor cursor(&document);
        QTextFrame* header = insertLocalEvidenceHeader(document, cursor);
        document.pageCount(); // lays the header frame out
        QRectF headerArea = document.documentLayout()->frameBoundingRect(header);
        // Heights are given in points and scaled to the device: 70 points at 96 dpi are about 93.3
        // units, and the footer's 18 points are 24.
        headerArea.setHeight(writer.logicalDpiY() * 70.0 / 72.0);
        const ReportCustomization drawn = customization.enabled ? customization : ReportCustomization();

        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        paintReportHeader(painter, headerArea, drawn, m_appLogo, appTitle, tr("Evidence Report"),
                          QStringLiteral("v.2.0"));
        const double margin = document.documentMargin();
        const double footer = writer.logicalDpiY() * 18.0 / 72.0;
        paintEvidenceFooter(painter, QRectF(margin, page.height() - footer, page.width() - 2 * margin, footer),
                            QStringLiteral("Evidence ID (Acquisition ID)"), 1, 1);
        return painter.end();
    };
    if (!drawEvidenceSample())
        return false;
    return file.commit();
}

// Passes the three values as an enabled customisation, so they are used even when empty. The
// success flag is not handed on.
void Report::CreateSampleReport(const QString& path, const QString& logo, const QString& title, const QString& subtitle)
{
    CreateCustomizationSampleReport(path, int(ReportCategory::Acquisition),
                                    ReportCustomization{true, logo, title, subtitle});
}
