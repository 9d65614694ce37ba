#pragma once

#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// What the Qt Quick views of both programs ask of the shown values: numbers in
// the interface language and values in their own direction, as
// core/util/DisplayText gives them to C++. The QML singleton "DisplayValues" of
// module "Quorvex.Display" 1.0.
class DisplayValues : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE static QString decimal(double value, int decimals);
    // A size in binary units, the one system of every shown size, in its own
    // direction inside a sentence: a file's ("1.50 KiB", "512 bytes") and one
    // for a narrow cell with the given decimals ("1.5 KiB", "512 B").
    Q_INVOKABLE static QString binarySize(double bytes);
    Q_INVOKABLE static QString shortBinarySize(double bytes, int decimals);
    // A moment the records store (ISO 8601, "2026-12-31T14:29:54.816Z") in
    // the form the windows show moments, in UTC as the labels that name it UTC
    // say ("2026-12-31 14:29:54.816 UTC"); a text that is no such moment as it
    // is. The stored records and files keep their own form.
    Q_INVOKABLE static QString utcMoment(const QString& stored);
    // A moment of the timeline's UTC axis (milliseconds since the epoch) in
    // that form: with its date or the time of day alone, to the millisecond
    // or to the second; empty for one that is no moment.
    Q_INVOKABLE static QString utcMomentAt(double milliseconds, bool withDate, bool withMilliseconds);
    // A stored moment in the form of every shown moment in the display time
    // zone ("2026-12-31 15:29:54.816 Europe/Berlin"), and its shorter forms for
    // a narrow place, longest first; a text that is no such moment as it is,
    // with no shorter forms.
    Q_INVOKABLE static QString moment(const QString& stored);
    // A file's time (a file list's modification time) to the second, in the
    // display time zone, in its own direction inside a sentence.
    Q_INVOKABLE static QString fileTime(const QDateTime& time);
    // The size of a local file in bytes (-1 for none): the lists of Qt Quick's
    // file dialogs hand theirs over as a 32-bit number, wrong beyond 2 GiB.
    Q_INVOKABLE static double fileSize(const QUrl& file);
    Q_INVOKABLE static QStringList shorterMoments(const QString& stored);
    // The whole text where it fits on one line `width` wide in `font`, else the
    // first of its shorter forms that fits, else the shortest (which the view
    // cuts); the whole where there are none.
    Q_INVOKABLE static QString fittingForm(const QString& whole, const QStringList& shorter, const QFont& font,
                                           qreal width);
    // A stored evidence type in the interface language.
    Q_INVOKABLE static QString evidenceType(const QString& storedType);
    // A text that the records store in English (a chain-of-custody event, a
    // failure's reason, a record's word) and its event type, in the interface
    // language (core/records/RecordTexts).
    Q_INVOKABLE static QString recordText(const QString& stored);
    Q_INVOKABLE static QString custodyEventType(const QString& stored);
    // An acquisition's stored name, a batch's prefix in the interface language
    // (RecordTexts::acquisitionName).
    Q_INVOKABLE static QString acquisitionName(const QString& stored);
    Q_INVOKABLE static QString leftToRight(const QString& value);
    Q_INVOKABLE static QString firstStrong(const QString& value);
    Q_INVOKABLE static QString rightToLeftLines(const QString& text);
    // A shown text whose isolated values without white space (addresses,
    // paths) a wrapped line never parts.
    Q_INVOKABLE static QString unbrokenValues(const QString& text);
    // A value of one piece (a path, a hash, an address) as one left-to-right
    // run that a wrapped line never parts, spaces included.
    Q_INVOKABLE static QString unbrokenValue(const QString& value);
    // A shown text cut at its end to one line `width` wide in `font`, the
    // ellipsis after the start of a value it cuts (FittedText::elidedAtEnd).
    Q_INVOKABLE static QString elidedAtEnd(const QString& text, const QFont& font, qreal width);
    // A shown text on one line `width` wide in `font`, its last value (a
    // digest) cut in the middle (FittedText::elidedValueInMiddle).
    Q_INVOKABLE static QString elidedValueInMiddle(const QString& text, const QFont& font, qreal width);
    // Puts a shown text on the clipboard without the isolates the views added,
    // the no-break spaces that kept a value on one line as spaces.
    Q_INVOKABLE static void copyShown(const QString& text);
    // Puts a text on the clipboard as it is (a record as stored).
    Q_INVOKABLE static void copyText(const QString& text);

    // Registers this singleton, PointerOverItem, FittedValues and SelectionCopy.
    static void registerQmlType();
};
