#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTextOption>
#include <QVariantList>

// What the piecewise plain text preview (PlainTextPreview.qml) asks of C++:
// the tab stops of one piece of tab-separated text, whether a file's fields are
// comma-separated, and the clipboard for a selection that spans pieces. The QML singleton "PlainTextPieces" of module
// "Quorvex.Browser.Text" 1.0.
class PlainTextPieces : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The stops of a piece whose first character lies `startOffset` characters
    // into the field of column `startColumn` of its line: each column starts
    // after the widest field of the one before it (`columns`, in characters)
    // and the gap, measured from the line's start, so that a piece that goes
    // on with a long line keeps the line's columns. Stops the piece starts
    // after are left out.
    static QList<QTextOption::Tab> tabStops(const QList<int>& columns, qreal characterWidth, qreal gap,
                                            int startColumn = 0, int startOffset = 0);

    // Sets the stops on a text item's document (a QQuickTextDocument): its
    // first block as the piece starts, every later block from its line's
    // start, a right-to-left line's from its right edge. The text keeps its
    // tabs; nothing is done when the stops are already set.
    Q_INVOKABLE static void alignTabColumns(QObject* document, const QVariantList& columns, qreal characterWidth,
                                            qreal gap, int startColumn, int startOffset);

    // Lays out each block of a text item's document in the direction of its
    // first strong letter (a block without one as the block before it), or,
    // `own` false, in the document's direction again. The text is unchanged.
    Q_INVOKABLE static void setLineDirections(QObject* document, bool own);

    Q_INVOKABLE static void copyText(const QString& text);

    // Whether a file's name makes it comma-separated values, whose fields the
    // preview isolates.
    Q_INVOKABLE static bool commaSeparated(const QString& fileName);

    static void registerQmlType();
};
