/*
 * Builds a new image from a captured one, with a white band of CaptionHeight rows on top that
 * holds two lines of text. The pixel format and ratio are settled before the painter starts; the
 * white fill then comes first, because the picture and the text are drawn over it.
 */
#include "forensics/capture/Image.h"

#include "core/records/SessionInfo.h"

#include <QFont>
#include <QPainter>
#include <QTextOption>

QImage Image::addImageMeta(QImage& image, const bool& isLast, const int& number, SessionInfo* session,
                           const QString& caption)
{
    if (image.isNull())
        return QImage();
    // Painters cannot draw on indexed formats; every grab has a direct one.
    const bool indexed = image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
                         image.format() == QImage::Format_MonoLSB;
    QImage result(image.width(), image.height() + CaptionHeight, indexed ? QImage::Format_RGB32 : image.format());
    // Rows, not logical units: a grab of a scaled window carries its ratio.
    result.setDevicePixelRatio(1.0);
    QPainter painter(&result);
    QFont font(QStringLiteral("courier"));
    font.setItalic(false);
    painter.setFont(font);
    painter.fillRect(result.rect(), Qt::white);
    // Source and target have the same size in pixels, so nothing is scaled: an 800 x 600 grab
    // gives an 800 x 630 result, with row 0 of the grab at row 30.
    painter.drawImage(QRect(0, CaptionHeight, image.width(), image.height()), image,
                      QRect(0, 0, image.width(), image.height()));
    painter.setPen(Qt::black);
    const QString evidenceId = session ? session->evidenceId() : QString();
    const QString line = isLast ? QStringLiteral("%1 Page %2 - Last Image").arg(evidenceId).arg(number + 1)
                                : QStringLiteral("%1 Page %2").arg(evidenceId).arg(number + 1);
    painter.drawText(QRectF(0, 0, image.width(), 15), line, QTextOption());
    painter.drawText(QRectF(0, 15, image.width(), 15), caption, QTextOption());
    painter.end();
    return result;
}
