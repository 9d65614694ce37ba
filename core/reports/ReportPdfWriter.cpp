#include "core/reports/ReportPdfWriter.h"

#include <QIODevice>
#include <QPageLayout>

#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qfontsubset_p.h>
#include <QtGui/private/qpagedpaintdevice_p.h>
#include <QtGui/private/qpdf_p.h>
#include <QtGui/private/qtextengine_p.h>

// Qt's PDF engine, noting each left-to-right text item whose glyphs do not
// each name one letter of it as the font maps them. Qt draws an item as one
// text object with its own font, a glyph at a time, its codes those of the
// font's subset; what Qt reads of that text item is kept here in the order it
// was drawn.
class ReportPdfEngine : public QPdfEngine
{
public:
    QPdfEnginePrivate* pdf() { return static_cast<QPdfEnginePrivate*>(d_ptr.data()); }
    const QPdfEnginePrivate* pdf() const { return static_cast<const QPdfEnginePrivate*>(d_ptr.data()); }

    bool begin(QPaintDevice* device) override
    {
        m_page = 0;
        m_items.clear();
        return QPdfEngine::begin(device);
    }

    void drawTextItem(const QPointF& p, const QTextItem& textItem) override
    {
        const QPdfEnginePrivate* d = pdf();
        // What Qt's engine draws as text, not as a path or not at all.
        const bool asText =
            d->hasPen && !(d->clipEnabled && d->allClipped) && d->stroker.matrix.type() < QTransform::TxProject;
        QPdfEngine::drawTextItem(p, textItem);
        if (asText)
            note(static_cast<const QTextItemInt&>(textItem));
    }

    void pageAdded() { ++m_page; }
    const QList<ReportTextClusters::Item>& items() const { return m_items; }

private:
    void note(const QTextItemInt& item);

    int m_page = 0;
    QList<ReportTextClusters::Item> m_items;
};

void ReportPdfEngine::note(const QTextItemInt& item)
{
    const QGlyphLayout& glyphs = item.glyphs;
    if ((item.flags & QTextItem::RightToLeft) || !item.fontEngine || !item.logClusters || item.num_chars <= 0 ||
        glyphs.numGlyphs <= 0)
        return;
    const QFontSubset* subset = pdf()->fonts.value(item.fontEngine->faceId(), nullptr);
    if (!subset)
        return;

    // The glyphs as drawn (those printed, in order) and their codes.
    QList<qsizetype> drawnIndex(glyphs.numGlyphs, -1);
    ReportTextClusters::Item noted;
    noted.page = m_page;
    noted.font = int(subset->object_id);
    for (int g = 0; g < glyphs.numGlyphs; ++g) {
        if (glyphs.attributes[g].dontPrint)
            continue;
        const qsizetype code = subset->glyph_indices.indexOf(glyphs.glyphs[g]);
        if (code < 0)
            return;
        drawnIndex[g] = noted.codes.size();
        noted.codes.append(uint(code));
    }
    if (noted.codes.isEmpty())
        return;

    // Each cluster: the characters that share their first glyph, and the
    // glyphs up to the next cluster's first. The clusters count glyphs from
    // those of the whole line or script item that the item is part of, its
    // first character's cluster at its first glyph.
    const QString text(item.chars, item.num_chars);
    const int base = item.logClusters[0];
    for (int c = 0; c < item.num_chars;) {
        const int first = item.logClusters[c] - base;
        int end = c + 1;
        while (end < item.num_chars && item.logClusters[end] - base == first)
            ++end;
        const int last = end < item.num_chars ? item.logClusters[end] - base : glyphs.numGlyphs;
        if (first < 0 || last > glyphs.numGlyphs || last < first)
            return; // not in the order drawn
        // Controls (an isolate, a joiner) are drawn as blank glyphs that the
        // text layer's readers take as they are; they carry no text of their own.
        QString letters = text.mid(c, end - c);
        letters.removeIf([](QChar letter) { return letter.category() == QChar::Other_Format; });
        qsizetype drawnFirst = -1;
        qsizetype drawnCount = 0;
        glyph_t drawnGlyph = 0;
        for (int g = first; g < last; ++g) {
            if (drawnIndex.at(g) < 0)
                continue;
            if (drawnFirst < 0) {
                drawnFirst = drawnIndex.at(g);
                drawnGlyph = glyphs.glyphs[g];
            }
            ++drawnCount;
        }
        c = end;
        if (drawnCount == 0 || letters.isEmpty())
            continue;
        const QList<uint> codePoints = letters.toUcs4();
        const bool named =
            drawnCount == 1 && codePoints.size() == 1 && item.fontEngine->glyphIndex(codePoints.first()) == drawnGlyph;
        if (!named)
            noted.clusters.append({drawnFirst, drawnCount, letters});
    }
    if (!noted.clusters.isEmpty())
        m_items.append(noted);
}

namespace {

// The page layout of the writer, kept by the engine as QPdfWriter keeps it.
class ReportPdfLayout : public QPagedPaintDevicePrivate
{
public:
    explicit ReportPdfLayout(ReportPdfEngine* engine) : m_engine(engine) {}

    bool setPageLayout(const QPageLayout& layout) override
    {
        m_engine->setPageLayout(layout);
        return m_engine->pageLayout().isEquivalentTo(layout);
    }
    bool setPageSize(const QPageSize& size) override
    {
        m_engine->setPageSize(size);
        return m_engine->pageLayout().pageSize().isEquivalentTo(size);
    }
    bool setPageOrientation(QPageLayout::Orientation orientation) override
    {
        m_engine->setPageOrientation(orientation);
        return m_engine->pageLayout().orientation() == orientation;
    }
    bool setPageMargins(const QMarginsF& margins, QPageLayout::Unit units) override
    {
        QPageLayout layout = m_engine->pageLayout();
        layout.setUnits(units);
        if (!layout.setMargins(margins))
            return false;
        m_engine->setPageLayout(layout);
        return true;
    }
    QPageLayout pageLayout() const override { return m_engine->pageLayout(); }

private:
    ReportPdfEngine* m_engine;
};

} // namespace

ReportPdfWriter::ReportPdfWriter(QIODevice* device) : ReportPdfWriter(device, new ReportPdfEngine) {}

ReportPdfWriter::ReportPdfWriter(QIODevice* device, ReportPdfEngine* engine)
    : QPagedPaintDevice(new ReportPdfLayout(engine)), m_engine(engine)
{
    m_engine->pdf()->outDevice = device;
}

ReportPdfWriter::~ReportPdfWriter() = default;

void ReportPdfWriter::setTitle(const QString& title)
{
    m_engine->pdf()->title = title;
}

void ReportPdfWriter::setCreator(const QString& creator)
{
    m_engine->pdf()->creator = creator;
}

void ReportPdfWriter::setResolution(int dotsPerInch)
{
    if (dotsPerInch > 0)
        m_engine->setResolution(dotsPerInch);
}

int ReportPdfWriter::resolution() const
{
    return m_engine->resolution();
}

bool ReportPdfWriter::newPage()
{
    if (!m_engine->newPage())
        return false;
    m_engine->pageAdded();
    return true;
}

QList<ReportTextClusters::Item> ReportPdfWriter::clusters() const
{
    return m_engine->items();
}

QPaintEngine* ReportPdfWriter::paintEngine() const
{
    return m_engine.get();
}

int ReportPdfWriter::metric(PaintDeviceMetric metric) const
{
    return m_engine->metric(metric);
}
