/*
 * Rewrites the text layer of a PDF held in memory so that its glyphs read back as ordinary letters
 * in reading order. The helpers up to plainCMap work on single lines of a ToUnicode map, turning
 * presentation forms into plain letters. rewrite drives the rest in a fixed order: it reads the
 * maps, gives fonts with right-to-left letters extra codes for invisible text, then passes the
 * content streams through ReportTextClusters, ReportTextLines and ReportTextRuns. The fonts must
 * be done first, since the content passes draw with the codes and measure with the widths found
 * there. Edits gather in one ReportPdfFile, and pdf is handed to its finish only at the end.
 */
#include "core/reports/ReportTextLayer.h"

#include "core/reports/ReportPdfFile.h"
#include "core/reports/ReportTextLines.h"
#include "core/reports/ReportTextRuns.h"
#include "core/util/DisplayText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// The second range stops at U+FEFE, so U+FEFF, the byte order mark, does not count as a form and
// is kept.
bool textLayerPresentationForm(char16_t c)
{
    return (c >= 0xFB00 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFE);
}

// "<src> <dst>"
QByteArray textLayerCharLine(const QByteArray& line)
{
    const QList<ReportTextLayer::HexToken> tokens = ReportTextLayer::hexTokens(line);
    // Only a line with exactly one source and one destination is rewritten; one that holds several
    // pairs stays as it is.
    if (tokens.size() != 2)
        return line;
    const QString mapped = ReportTextLayer::hexText(tokens.at(1).hex);
    const QString plain = ReportTextLayer::plainLetters(mapped);
    if (plain == mapped)
        return line;
    // Everything before the destination is kept byte for byte, so the source code keeps its
    // digits: "<0003> <FB01>" becomes "<0003> <00660069>".
    return line.left(tokens.at(1).start) + ReportTextLayer::textHex(plain);
}

// "<lo> <hi> [<dst> ...]" or "<lo> <hi> <first dst>"; a range whose letters
// change is written as an array.
QByteArray textLayerRangeLine(const QByteArray& line)
{
    const QList<ReportTextLayer::HexToken> tokens = ReportTextLayer::hexTokens(line);
    if (tokens.size() < 3)
        return line;
    QStringList mapped;
    if (line.contains('[')) {
        // In the array form the first two strings are the ends of the range, so the destinations
        // start at the third.
        for (qsizetype i = 2; i < tokens.size(); ++i)
            mapped.append(ReportTextLayer::hexText(tokens.at(i).hex));
    } else {
        bool ok = false;
        const uint lo = tokens.at(0).hex.toUInt(&ok, 16);
        const uint hi = ok ? tokens.at(1).hex.toUInt(&ok, 16) : 0;
        QString first = ReportTextLayer::hexText(tokens.at(2).hex);
        // The bound on hi - lo limits the list built below to 65536 texts, and an empty first text
        // has no last character to count up from.
        if (!ok || hi < lo || hi - lo > 0xFFFF || first.isEmpty())
            return line;
        for (uint code = lo; code <= hi; ++code) {
            mapped.append(first);
            // Only the last UTF-16 unit counts up from code to code, as a bfrange defines it.
            // "<0003> <0005> <FB01>" stands for U+FB01, U+FB02 and U+FB03, whose letters are "fi",
            // "fl" and "ffi". These no longer follow one another, which is why the changed range
            // needs an array.
            first.back() = QChar(char16_t(first.back().unicode() + 1));
        }
    }
    bool changed = false;
    QByteArray array = "[";
    for (const QString& text : std::as_const(mapped)) {
        const QString plain = ReportTextLayer::plainLetters(text);
        changed = changed || plain != text;
        array += ReportTextLayer::textHex(plain) + ' ';
    }
    // A range without presentation forms keeps its short form and its bytes, so a map that needs
    // no change compares equal later.
    if (!changed)
        return line;
    return '<' + tokens.at(0).hex + "> <" + tokens.at(1).hex + "> " + array + ']';
}

// The result is false in every case, so that a caller can set the reason and leave in one return
// statement; a null error is allowed.
bool textLayerFail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

// Each start is the index of the "<" itself, so that line.left(start) gives all that stands before
// the string. A "<" without its ">" ends the search, and the strings found until then are
// returned.
QList<ReportTextLayer::HexToken> ReportTextLayer::hexTokens(const QByteArray& line)
{
    QList<HexToken> tokens;
    qsizetype i = 0;
    while ((i = line.indexOf('<', i)) >= 0) {
        const qsizetype end = line.indexOf('>', i);
        if (end < 0)
            break;
        tokens.append({i, line.mid(i + 1, end - i - 1)});
        i = end + 1;
    }
    return tokens;
}

// Each two bytes make one UTF-16 unit, high byte first, so a surrogate pair comes out as its two
// units. A single byte left over at the end is dropped.
QString ReportTextLayer::hexText(const QByteArray& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t((uchar(bytes.at(i)) << 8) | uchar(bytes.at(i + 1)))));
    return text;
}

// Four digits are written for each UTF-16 unit, padded with zeros: "A" gives <0041>, and an empty
// text gives <>.
QByteArray ReportTextLayer::textHex(const QString& text)
{
    QByteArray hex;
    for (const QChar c : text)
        hex.append(QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper());
    return '<' + hex + '>';
}

// Counts the isolates that are open along the value. A closing control without an opening one
// takes the count to -1 and ends the loop, so that such a value fails the test for balance below
// and is wrapped.
QString ReportTextLayer::isolatedValue(const QString& value)
{
    const auto rightToLeft = [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; };
    int open = 0;
    bool isolates = false;
    for (const QChar c : value) {
        if (c.direction() == QChar::DirLRI || c.direction() == QChar::DirRLI || c.direction() == QChar::DirFSI) {
            ++open;
            isolates = true;
        } else if (c.direction() == QChar::DirPDI && --open < 0) {
            break;
        }
    }
    // The test of isolates comes first and also keeps front() and back() from an empty value. The
    // first character must itself be a right-to-left letter: a value that starts with an isolate
    // control is wrapped even when its controls balance.
    if (isolates && open == 0 && rightToLeft(value.front()) &&
        (rightToLeft(value.back()) || value.back().direction() == QChar::DirPDI))
        return value;
    return DisplayText::firstStrong(value);
}

// The compatibility normalization is applied to the presentation forms alone. Over the whole text
// it would also change characters that are meant as they are, such as a superscript two into a
// plain 2.
QString ReportTextLayer::plainLetters(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        if (textLayerPresentationForm(c.unicode()))
            plain += QString(c).normalized(QString::NormalizationForm_KC);
        else
            plain += c;
    }
    return plain;
}

// Goes through the map line by line and keeps which section it is in; lines outside the bfchar and
// bfrange sections, the codespace ranges among them, are not touched.
QByteArray ReportTextLayer::plainCMap(const QByteArray& cmap)
{
    QList<QByteArray> lines = cmap.split('\n');
    enum class Section { None, Chars, Ranges } section = Section::None;
    for (QByteArray& line : lines) {
        const QByteArray word = line.trimmed();
        // A section opens with its number of entries before the word, as in "12 beginbfchar", so
        // the end of the line is compared; the closing words stand alone.
        if (word.endsWith("beginbfchar"))
            section = Section::Chars;
        else if (word.endsWith("beginbfrange"))
            section = Section::Ranges;
        else if (word == "endbfchar" || word == "endbfrange")
            section = Section::None;
        else if (section == Section::Chars)
            line = textLayerCharLine(line);
        else if (section == Section::Ranges)
            line = textLayerRangeLine(line);
    }
    return lines.join('\n');
}

namespace {

// The fonts by resource name ("/F7") of a page or form: the objects their names refer to.
QHash<QByteArray, int> textLayerFontNames(const ReportPdfFile& file, const QByteArray& dictionary)
{
    // Both /Resources and the /Font within it may be written in place or as a reference to another
    // object. If either is missing, the empty dictionary carries through and no names are found.
    const auto inlineOrReferred = [&file](const QByteArray& owner, const QByteArray& key) {
        const QByteArray value = ReportPdfFile::value(owner, key);
        if (value.startsWith("<<"))
            return value;
        const int object = ReportPdfFile::reference(owner, key);
        return object >= 0 ? file.dictionary(object) : QByteArray();
    };
    const QByteArray fonts = inlineOrReferred(inlineOrReferred(dictionary, "/Resources"), "/Font");
    static const QRegularExpression entry(QStringLiteral("/([^\\s/<>\\[\\]()]+)\\s+(\\d+)\\s+\\d+\\s+R"));
    QHash<QByteArray, int> names;
    for (auto it = entry.globalMatch(QString::fromLatin1(fonts)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The slash is put back because the font operand of a content stream is looked up with it,
        // "/F7" and not "F7".
        names.insert('/' + match.captured(1).toLatin1(), match.captured(2).toInt());
    }
    return names;
}

// Takes the object numbers of all references in the value in their order and drops the
// generations: "[12 0 R 15 0 R]" gives 12 and 15.
QList<int> textLayerReferences(const QByteArray& value)
{
    static const QRegularExpression reference(QStringLiteral("(\\d+)\\s+\\d+\\s+R"));
    QList<int> objects;
    for (auto it = reference.globalMatch(QString::fromLatin1(value)); it.hasNext();)
        objects.append(it.next().captured(1).toInt());
    return objects;
}

// The font's right-to-left codes, the invisible codes that carry their letters,
// and its map and widths rewritten for them. False when the font is not read.
// With lines, every font's widths are read, and a font with right-to-left
// letters has invisible codes for the extra characters too.
bool textLayerFont(ReportPdfFile& file, int cidFont, QMap<uint, QString>& entries, ReportTextRuns::Font& font,
                   bool lines, const QSet<char16_t>& extra, QString* error)
{
    // font.text keeps the letters of each code as they are now. The entries of right-to-left codes
    // are emptied further down, but ReportTextLines still needs their letters to work out the
    // line.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        font.text.insert(it.key(), it.value());
        if (ReportTextRuns::rightToLeft(it.value()))
            font.letters.insert(it.key(), it.value());
    }
    // Widths are not needed here, so a font whose widths cannot be read does not fail a document
    // without right-to-left letters.
    if (font.letters.isEmpty() && !lines)
        return true;
    const QByteArray dictionary = file.dictionary(cidFont);
    const QByteArray array = ReportPdfFile::value(dictionary, "/W");
    const std::optional<QHash<uint, double>> widths =
        array.isEmpty() ? QHash<uint, double>() : ReportTextRuns::widths(array);
    if (dictionary.isEmpty() || !widths)
        return textLayerFail(error, QStringLiteral("the widths of a font are not read"));
    font.widths = *widths;
    const QByteArray defaultWidth = ReportPdfFile::value(dictionary, "/DW");
    // 1000 is the default width that PDF gives a font without /DW.
    font.defaultWidth = defaultWidth.isEmpty() ? 1000 : defaultWidth.toDouble();
    if (font.letters.isEmpty())
        return true;

    QSet<char16_t> letters = extra;
    for (const QString& text : std::as_const(font.letters)) {
        for (const QChar c : text)
            letters.insert(c.unicode());
    }
    // The order of a QSet is not fixed, so the letters are sorted to give the same codes for the
    // same text each time.
    QList<char16_t> sorted(letters.cbegin(), letters.cend());
    std::sort(sorted.begin(), sorted.end());
    // The new codes start above the highest code in either the map or the widths, since a code may
    // have a width and no text. They must not meet a drawn code, or its glyph would take on
    // another letter.
    uint next = entries.isEmpty() ? 1 : entries.lastKey() + 1;
    for (auto it = font.widths.cbegin(); it != font.widths.cend(); ++it)
        next = std::max(next, it.key() + 1);
    if (next + uint(sorted.size()) > 0xFFFF)
        return textLayerFail(error, QStringLiteral("a font has no free codes for its text"));
    // One run of /W names its first code and then a width for each code that follows. With 811 as
    // the highest code and three letters, the codes are 812 to 814 and the run is " 812 [1000 1000
    // 1000 ]". The width of 1000 is what ReportTextLines counts on when it scales a glyph to its
    // place: at size 12 it is 12 wide, so a place 6 wide gets a scaling of 50.
    QByteArray added = ' ' + QByteArray::number(next) + " [";
    for (const char16_t letter : std::as_const(sorted)) {
        font.invisible.insert(letter, next);
        entries.insert(next++, QString(QChar(letter)));
        added += "1000 ";
    }
    added += ']';
    // The drawn codes name no text from here on, or each word would be read twice, from its glyphs
    // and from the invisible ones.
    for (auto it = font.letters.cbegin(); it != font.letters.cend(); ++it)
        entries.insert(it.key(), QString());
    // The closing bracket of the existing array is cut off and set again after the new run, which
    // so becomes part of the same array.
    const bool written = array.isEmpty() ? file.replaceInDictionary(cidFont, ">>", "/W [" + added + "]\n>>")
                                         : file.replaceInDictionary(cidFont, array, array.chopped(1) + added + ']');
    return written || textLayerFail(error, QStringLiteral("the widths of a font are not written"));
}

} // namespace

// Fonts are handled in two passes, because the set of characters each right-to-left font must
// carry depends on the maps of all the others. An error on the way returns before finish is
// called.
bool ReportTextLayer::rewrite(QByteArray& pdf, QString* error, Qt::LayoutDirection direction,
                              const QStringList& drawnTexts, const QList<ReportTextClusters::Item>& clusters)
{
    ReportPdfFile file;
    if (!file.read(pdf, error))
        return false;

    // The ToUnicode maps, uncompressed as Qt writes them, in ordinary letters;
    // right-to-left codes name no text and invisible codes name each letter.
    struct TextLayerMap
    {
        int object = 0;
        int descendant = 0;
        ReportPdfFile::Stream map;
        // The map as read, kept to tell whether the rewritten one differs.
        QByteArray cmap;
        QByteArray plain;
        // Parsed from plain, so it holds ordinary letters; textLayerFont then adds the invisible
        // codes and empties the right-to-left ones.
        QMap<uint, QString> entries;
    };
    QList<TextLayerMap> maps;
    for (int object = 0; object < file.objectCount(); ++object) {
        const QByteArray dictionary = file.dictionary(object);
        if (ReportPdfFile::value(dictionary, "/Subtype") != "/Type0")
            continue;
        const std::optional<ReportPdfFile::Stream> map =
            file.stream(ReportPdfFile::reference(dictionary, "/ToUnicode"));
        // A font without a map, or with a compressed one, is passed over and does not fail the
        // rewrite.
        if (!map || !ReportPdfFile::value(map->dictionary, "/Filter").isEmpty())
            continue;
        const QByteArray cmap = file.data(*map);
        if (!cmap.startsWith("/CIDInit") || !cmap.contains("begincmap"))
            continue;
        const QByteArray plain = plainCMap(cmap);
        const std::optional<QMap<uint, QString>> entries = ReportTextRuns::cmapEntries(plain);
        const QList<int> descendants = textLayerReferences(ReportPdfFile::value(dictionary, "/DescendantFonts"));
        if (!entries || descendants.size() != 1)
            return textLayerFail(error, QStringLiteral("a font's map or its descendant is not read"));
        maps.append({object, descendants.first(), *map, cmap, plain, *entries});
    }
    // With right-to-left letters, lines carry all their characters in
    // invisible glyphs: every character a font names, mirrored too, and the marks.
    const bool lines = std::any_of(maps.cbegin(), maps.cend(), [](const TextLayerMap& map) {
        return std::any_of(map.entries.cbegin(), map.entries.cend(), ReportTextRuns::rightToLeft);
    });
    // A line may mix fonts, but its invisible text is drawn in a single one that must have a code
    // for each character. The characters of all maps are therefore gathered for every font with
    // right-to-left letters.
    QSet<char16_t> extra;
    if (lines) {
        for (const TextLayerMap& map : std::as_const(maps)) {
            for (const QString& text : map.entries) {
                for (const QChar c : text) {
                    if (!c.isSpace() && !c.isNull()) {
                        extra.insert(c.unicode());
                        // In a right-to-left run a bracket is drawn with the glyph of its mirror
                        // image, so the character in the text may be the other one of the pair:
                        // "(" also brings in ")".
                        extra.insert(c.mirroredChar().unicode());
                    }
                }
            }
        }
        extra.insert(ReportTextOrder::LeftToRightMark);
        extra.insert(ReportTextOrder::RightToLeftMark);
    }
    const ReportTextOrder::DrawnTexts drawnValues(drawnTexts);
    QHash<int, ReportTextRuns::Font> read; // by Type0 font object: those with right-to-left letters, all with lines
    bool anyLetters = false;
    for (TextLayerMap& map : maps) {
        ReportTextRuns::Font font;
        if (!textLayerFont(file, map.descendant, map.entries, font, lines, extra, error))
            return false;
        QByteArray plain = map.plain;
        if (!font.letters.isEmpty()) {
            plain = ReportTextRuns::cmapWithEntries(plain, map.entries);
            anyLetters = true;
        }
        // With lines, a font without right-to-left letters is kept too: ReportTextLines leaves a
        // text object as drawn when it does not know the font or its widths.
        if (lines || !font.letters.isEmpty())
            read.insert(map.object, font);
        if (plain != map.cmap)
            file.replaceData(map.map, plain);
    }

    // The clusters by page, in the order drawn, and the advances of their fonts.
    QHash<int, QList<ReportTextClusters::Item>> pageClusters;
    // Starts with an empty entry for each font that has clusters and is filled from the maps
    // below. Entries still without widths at the end are removed, also those of a font that has
    // only a default width.
    QHash<int, ReportTextRuns::Font> clusterWidths;
    for (const ReportTextClusters::Item& item : clusters) {
        pageClusters[item.page].append(item);
        clusterWidths.insert(item.font, ReportTextRuns::Font());
    }
    for (const TextLayerMap& map : std::as_const(maps)) {
        const auto widths = clusterWidths.find(map.object);
        if (widths == clusterWidths.end())
            continue;
        const QByteArray dictionary = file.dictionary(map.descendant);
        const QByteArray array = ReportPdfFile::value(dictionary, "/W");
        const std::optional<QHash<uint, double>> read =
            array.isEmpty() ? QHash<uint, double>() : ReportTextRuns::widths(array);
        const QByteArray defaultWidth = ReportPdfFile::value(dictionary, "/DW");
        if (dictionary.isEmpty() || !read) {
            // The loop runs over maps, so removing an entry from clusterWidths does not disturb
            // it.
            clusterWidths.erase(widths);
            continue;
        }
        widths->widths = *read;
        widths->defaultWidth = defaultWidth.isEmpty() ? 1000 : defaultWidth.toDouble();
    }
    // A cluster font that is not read keeps its spans without the spacing.
    for (auto it = clusterWidths.begin(); it != clusterWidths.end();)
        it = it->widths.isEmpty() ? clusterWidths.erase(it) : std::next(it);

    // Every page and form that draws with those fonts carries their text, and
    // every page with clusters their text.
    QSet<int> streams;
    // Starts before the first page because it is counted up before use. It moves on for each page
    // object, also one that is skipped further down, or the clusters of later pages would land on
    // the wrong page.
    int page = -1;
    for (int object = 0; object < file.objectCount() && (anyLetters || !pageClusters.isEmpty()); ++object) {
        const QByteArray dictionary = file.dictionary(object);
        const bool form = ReportPdfFile::value(dictionary, "/Subtype") == "/Form";
        if (!form && ReportPdfFile::value(dictionary, "/Type") != "/Page")
            continue;
        // Qt's writer numbers its pages' objects in the order of the pages.
        const QList<ReportTextClusters::Item> spans =
            form ? QList<ReportTextClusters::Item>() : pageClusters.value(++page);
        QHash<QByteArray, const ReportTextRuns::Font*> fonts;    // with right-to-left letters
        QHash<QByteArray, const ReportTextRuns::Font*> allFonts; // every font read
        const QHash<QByteArray, int> names = textLayerFontNames(file, dictionary);
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            const auto font = read.constFind(it.value());
            if (font == read.cend())
                continue;
            // The address points into read, which must not gain or lose fonts from here on, as
            // that could move its entries.
            allFonts.insert(it.key(), &font.value());
            if (!font->letters.isEmpty())
                fonts.insert(it.key(), &font.value());
        }
        if (fonts.isEmpty() && spans.isEmpty())
            continue;
        const QByteArray contents = ReportPdfFile::value(dictionary, "/Contents");
        // A form is its own content stream, while a page names one stream or an array of them.
        const QList<int> streamObjects = form ? QList<int>{object}
                                         : contents.startsWith('[')
                                             ? textLayerReferences(contents)
                                             : QList<int>{ReportPdfFile::reference(dictionary, "/Contents")};
        for (const int content : streamObjects) {
            // A stream that several pages share is rewritten once; a second pass would add its
            // invisible text again.
            if (streams.contains(content))
                continue;
            streams.insert(content);
            const std::optional<ReportPdfFile::Stream> stream = file.stream(content);
            if (!stream)
                return textLayerFail(error, QStringLiteral("a content stream is not read"));
            const QByteArray filter = ReportPdfFile::value(stream->dictionary, "/Filter");
            const bool flate = filter == "/FlateDecode";
            // A filter given as an array is refused too, even if Flate is its only member, and so
            // are decode parameters. Either one ends the whole rewrite.
            if ((!flate && !filter.isEmpty()) || !ReportPdfFile::value(stream->dictionary, "/DecodeParms").isEmpty())
                return textLayerFail(error, QStringLiteral("a content stream has a filter other than Flate"));
            const std::optional<QByteArray> original =
                flate ? ReportPdfFlate::inflate(file.data(*stream)) : std::optional(file.data(*stream));
            // The clusters' text first, then the page's right-to-left lines;
            // what they leave, glyph by glyph.
            const std::optional<QByteArray> drawn =
                original ? ReportTextClusters::spanned(*original, spans, names, clusterWidths) : std::nullopt;
            std::optional<QByteArray> lined = drawn && lines && !form && !fonts.isEmpty()
                                                  ? ReportTextLines::layered(*drawn, allFonts, direction, drawnValues)
                                                  : drawn;
            // ReportTextLines gives nothing for a stream it does not read, which includes one that
            // has marked content, such as the spans just added for clusters. The stream then goes
            // on with its spans to ReportTextRuns.
            if (!lined)
                lined = drawn;
            const std::optional<QByteArray> layered =
                lined && !fonts.isEmpty() ? ReportTextRuns::layered(*lined, fonts) : lined;
            if (!layered)
                return textLayerFail(error, QStringLiteral("a content stream is not read"));
            // original has a value here, since a failed inflate leaves drawn, lined and layered
            // empty and has returned above. An unchanged stream is not compressed anew, so it
            // keeps its bytes.
            if (*layered != *original)
                file.replaceData(*stream, flate ? ReportPdfFlate::deflate(*layered) : *layered);
        }
    }
    // Without an edit finish is not called, pdf stays as it was and the result is still true.
    return !file.edited() || file.finish(pdf, error);
}
