#pragma once

// The Arabic catalogue's report texts, and text read back from a PDF without
// the direction controls of pdftotext and of the text layer.

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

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

} // namespace ReportTest
