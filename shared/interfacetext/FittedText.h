#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>

// Shown texts cut to the room they have, the values of one piece in them (each
// in a left-to-right isolate: a path, an address, a time) kept whole and in
// their order in a sentence of either direction.
namespace FittedText {

// The text on one line at most `width` wide in the font, cut at its end. The
// ellipsis stands outside the isolate of a value it cuts, so that it follows
// the line's direction: at the end of a right-to-left line (its left), after
// the value's start, not between the value and the words before it.
QString elidedAtEnd(const QString& text, const QFont& font, qreal width);

// The text on one line at most `width` wide in the font, its last value (a
// digest, a path in a left-to-right isolate at the text's end) cut in the
// middle to the room that the words before it leave; cut at its end as
// elidedAtEnd where those words leave no room for a value of a few letters.
QString elidedValueInMiddle(const QString& text, const QFont& font, qreal width);

// A piece of a shown text: a value or the text between values.
struct Piece
{
    QString shown;
    // The value without its marks; the text itself for the text between values.
    QString whole;
    bool value = false;
    bool cut = false;
};

// The text in pieces, each value unbroken: a wrapped line breaks before or
// after it. A value is what a left-to-right isolate holds, or a first-strong
// one that holds no white space (a stored text's path or address); words of
// the other direction than their paragraph in a first-strong isolate (the
// system's message in an Arabic sentence) are one where a line holds them,
// else they break as words. A value
// wider than `width` (the line), less what stands against it (a quote, a
// bracket, a full stop), is cut in the middle: a path or an address in the
// middle of its folders, keeping its last part (the file's own name); with
// Digests::Whole a digest is never cut (wider than its line, it wraps), for a
// box whose reader compares it character by character. A value over several
// lines, and every value of a text not yet given a width, stays as it is.
enum class Digests { Cut, Whole };
QList<Piece> fitValues(const QString& text, const QFont& font, qreal width, Digests digests = Digests::Cut);

QString shown(const QList<Piece>& pieces);

// What a copy of the shown characters from `from` to `to` holds: the text
// without the marks of its values, the values (and the names kept unbroken
// between them) with their spaces, a cut value whole wherever it is touched.
QString copied(const QList<Piece>& pieces, qsizetype from, qsizetype to);

// The whole value of the cut value at the shown position, or the empty text.
QString cutValueAt(const QList<Piece>& pieces, qsizetype position);

} // namespace FittedText

// A shown text (`source`) as a wrapped view shows it on lines `width` wide in
// `font`: its values in left-to-right isolates whole on their line or cut in
// the middle; the view shows `text`, the whole value of a cut one in a tool tip
// (cutValueAt) and copies through copy(). The QML type "FittedValues" of module
// "Quorvex.Display" 1.0.
class FittedValues : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // Whether a digest stays whole (FittedText::Digests::Whole).
    Q_PROPERTY(bool digestsWhole READ digestsWhole WRITE setDigestsWhole NOTIFY digestsWholeChanged)

public:
    using QObject::QObject;

    QString source() const { return m_source; }
    void setSource(const QString& source);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    qreal width() const { return m_width; }
    void setWidth(qreal width);
    QString text() const { return m_text; }
    bool digestsWhole() const { return m_digests == FittedText::Digests::Whole; }
    void setDigestsWhole(bool whole);

    Q_INVOKABLE QString cutValueAt(int position) const;
    // The copy of the shown characters from `from` to `to`, and that copy put
    // on the clipboard.
    Q_INVOKABLE QString copied(int from, int to) const;
    Q_INVOKABLE void copy(int from, int to) const;

signals:
    void sourceChanged();
    void fontChanged();
    void widthChanged();
    void textChanged();
    void digestsWholeChanged();

private:
    void refit();

    QString m_source;
    QFont m_font;
    qreal m_width = 0;
    FittedText::Digests m_digests = FittedText::Digests::Cut;
    QList<FittedText::Piece> m_pieces;
    QString m_text;
};
