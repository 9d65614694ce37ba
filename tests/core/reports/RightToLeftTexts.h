#pragma once

// The Arabic catalogue's report texts, text read back from a PDF without the
// direction controls of pdftotext and of the text layer, and the invisible text
// the layer writes into a content stream.

#include "core/reports/ReportTextRuns.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

namespace ReportTest {

// The Arabic catalogue's translations of the report's texts, every plural form.
inline QStringList arabicReportTexts()
{
    QFile file(qEnvironmentVariable("QUORVEX_SOURCE_DIR") + QStringLiteral("/translations/lib_ar.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList contexts{QStringLiteral("Report"), QStringLiteral("EvidenceType"),
                               QStringLiteral("AcquisitionMeta")};
    QXmlStreamReader xml(&file);
    QString context;
    QStringList texts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (contexts.contains(context) && (xml.name() == u"translation" || xml.name() == u"numerusform")) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty())
                texts.append(text);
        }
    }
    return texts;
}

// The text without the bidirectional controls and marks that pdftotext and the
// text layer set (embeddings, isolates, U+200E and U+200F), its runs of white
// space as single spaces.
inline QString simplifiedText(const QString& text)
{
    QString plain = text;
    plain.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
    return plain.simplified();
}

// The invisible letters a layered content shows ("3 Tr" up to the render mode
// set back or the end of the text object), in order.
inline QString invisibleLetters(const QByteArray& content, const ReportTextRuns::Font& font)
{
    QHash<uint, QChar> letters;
    for (auto it = font.invisible.cbegin(); it != font.invisible.cend(); ++it)
        letters.insert(it.value(), QChar(it.key()));
    static const QRegularExpression shown(QStringLiteral("<([0-9a-fA-F]{4})> Tj"));
    QString text;
    qsizetype at = 0;
    while ((at = content.indexOf("3 Tr", at)) >= 0) {
        const qsizetype back = content.indexOf(" Tr\n", at + 4);
        const qsizetype ended = content.indexOf("ET", at);
        const qsizetype end = back < 0 ? ended : ended < 0 ? back : std::min(back, ended);
        for (auto it = shown.globalMatch(QString::fromLatin1(content.mid(at, end - at))); it.hasNext();)
            text += letters.value(it.next().captured(1).toUInt(nullptr, 16));
        at = end;
    }
    return text;
}

// An A4 page of a PDF in memory, without margins, its painter drawing right to
// left; the PDF's bytes are complete once the painter has ended.
struct RightToLeftPdf
{
    QByteArray bytes;
    QBuffer buffer{&bytes};
    QPdfWriter writer{&buffer};
    QPainter painter;

    RightToLeftPdf()
    {
        buffer.open(QIODevice::WriteOnly);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        painter.begin(&writer);
        painter.setLayoutDirection(Qt::RightToLeft);
    }
};

} // namespace ReportTest
