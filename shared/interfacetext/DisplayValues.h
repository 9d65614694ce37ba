#pragma once

#include <QFont>
#include <QObject>
#include <QString>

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
    // A size in decimal megabytes ("9.96 MB") and one in binary units, each in
    // its own direction inside a sentence.
    Q_INVOKABLE static QString megabytes(double bytes);
    Q_INVOKABLE static QString binarySize(double bytes);
    // A stored evidence type in the interface language.
    Q_INVOKABLE static QString evidenceType(const QString& storedType);
    // A text that the records store in English (a chain-of-custody event, a
    // failure's reason, a record's word) and its event type, in the interface
    // language (core/records/RecordTexts).
    Q_INVOKABLE static QString recordText(const QString& stored);
    Q_INVOKABLE static QString custodyEventType(const QString& stored);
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
    // Puts a shown text on the clipboard without the isolates the views added.
    Q_INVOKABLE static void copyShown(const QString& text);

    // Registers this singleton, PointerOverItem and FittedValues.
    static void registerQmlType();
};
