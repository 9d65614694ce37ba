#pragma once

#include "core/reports/ReportCustomization.h"
#include "velmo_lib_export.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// The colour of page headers and text-document footers (#203864).
inline constexpr unsigned ReportHeaderRgb = 0x203864;

// Where the page header places its parts, in points: the logo, the title column
// and the middle column of the report title.
struct ReportHeaderGeometry
{
    double left = 0;
    double logoWidth = 0;
    double logoHeight = 0;
    double textX = 0;
    double textWidth = 0;
    double middleWidth = 0;
};

VELMO_LIB_EXPORT ReportHeaderGeometry reportHeaderGeometry(double width, double height);
// The logo the header draws: the customisation's when enabled and decodable, else
// the default; at most 150 x 150 pixels, aspect ratio kept.
VELMO_LIB_EXPORT QImage reportHeaderLogo(const ReportCustomization& customization, const QImage& defaultLogo);
// The brand's site address without "https://" and one trailing "/".
VELMO_LIB_EXPORT QString reportSiteText();

// Draws the page header into the area (device units of the painter).
VELMO_LIB_EXPORT void paintReportHeader(QPainter& painter, const QRectF& area, const ReportCustomization& customization,
                                        const QImage& defaultLogo, const QString& defaultTitle,
                                        const QString& reportTitle, const QString& versionLabel);
// Draws the footer of a text-document page: "Page i of n" on the right, the
// footer text on the left, squeezed horizontally when it does not fit.
VELMO_LIB_EXPORT void paintEvidenceFooter(QPainter& painter, const QRectF& area, const QString& footerText, int page,
                                          int pageTotal);

// Qt 6.4 has no switches for the OpenType features "liga" and "clig": a font with
// letter spacing leaves them out, so that hashes and file names are drawn character
// by character, while right-to-left scripts are still shaped and ordered.
VELMO_LIB_EXPORT QFont reportFontWithoutLigatures(QFont font);
