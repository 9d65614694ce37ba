#pragma once

#include "core/reports/ReportTextRuns.h"
#include "velmo_lib_export.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The text of glyphs that do not name their letters. Qt's PDF writer names each
// glyph by the one character the font maps to it: a Devanagari conjunct or a
// half form names none, and a vowel sign drawn before its consonant reads before
// it, so "अधिग्रहण" reads back as "अ ध हण". The report's writer notes each such
// cluster of a left-to-right text as it draws it (ReportPdfWriter); here its
// glyphs are enclosed in a marked-content span whose /ActualText is the
// cluster's text, which readers of the text layer take in place of the glyphs'.
namespace ReportTextClusters {

// Glyphs of one drawn text item, in the order they are drawn, that read as
// the text: first and count index the item's codes.
struct Cluster
{
    qsizetype first = 0;
    qsizetype count = 0;
    QString text;
};

// One text item drawn with one font: its page (from 0), the object of its font,
// the codes of its glyphs as drawn and its clusters whose glyphs do not name
// their text.
struct Item
{
    int page = 0;
    int font = 0;
    QList<uint> codes;
    QList<Cluster> clusters;
};

// The content stream of a page with the clusters of its items in spans: items
// are the page's, in the order they were drawn, each found as a text object
// that shows its codes one glyph at a time with its font (fonts: resource name
// to object, "/F7" to 7). A reader places a span's text over its glyphs from
// the first one's start to the last one's end: the last glyph of a cluster
// that ends before the cluster does (a vowel sign drawn over its consonant)
// is given the spacing that takes its end there (widths: the advances of the
// codes by font object), so that the next letter does not read as another
// word. A font drawn twice over (a bold that the writer makes up) keeps its
// second pass out of the text. An item not found is left as drawn; nullopt
// for a content this does not read.
VELMO_LIB_EXPORT std::optional<QByteArray> spanned(const QByteArray& content, const QList<Item>& items,
                                                   const QHash<QByteArray, int>& fonts,
                                                   const QHash<int, ReportTextRuns::Font>& widths = {});

} // namespace ReportTextClusters
