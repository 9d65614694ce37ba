/*
 * Answers QML's calls about shown values with static methods that keep no state. DisplayText,
 * TimeStamp, RecordTexts and FittedText do the formatting; the code here converts QML's numbers
 * and handles input that cannot be used. A stored moment is parsed first and returned as stored if
 * that fails, and fittingForm picks among a text and its shorter forms by measuring them.
 * registerQmlType must run before a QML file that imports the module is loaded.
 */
#include "shared/interfacetext/DisplayValues.h"

#include "shared/interfacetext/FittedText.h"
#include "shared/interfacetext/PointerOverItem.h"
#include "shared/interfacetext/SelectionCopy.h"

#include "core/records/RecordTextTable.h"
#include "core/records/TimeStamp.h"
#include "core/util/DisplayText.h"

#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTimeZone>

#include <cmath>

QString DisplayValues::decimal(double value, int decimals)
{
    return DisplayText::decimal(value, decimals);
}

QString DisplayValues::binarySize(double bytes)
{
    // The cast cuts off a fraction of a byte, where shortBinarySize rounds it: 1535.6 counts as
    // 1535 bytes here and as 1536 there.
    return DisplayText::firstStrong(DisplayText::binarySize(qint64(bytes), 2));
}

QString DisplayValues::shortBinarySize(double bytes, int decimals)
{
    return DisplayText::firstStrong(DisplayText::shortBinarySize(qRound64(bytes), decimals));
}

QString DisplayValues::utcMoment(const QString& stored)
{
    const QDateTime time = TimeStamp::FromStored(stored);
    return time.isValid() ? TimeStamp::ForWindow(time, TimeStamp::MomentForm::Whole, TimeStamp::MomentZone::UTC)
                          : stored;
}

QString DisplayValues::utcMomentAt(double milliseconds, bool withDate, bool withMilliseconds)
{
    // NaN and infinity must be stopped before the cast below, as converting them to an integer is
    // undefined in C++.
    if (!std::isfinite(milliseconds))
        return {};
    using Form = TimeStamp::MomentForm;
    // Without a date but with milliseconds the form is TimeWithMilliseconds, so 1500 becomes the
    // time of day 1.5 seconds after midnight.
    const Form form = withDate ? (withMilliseconds ? Form::Whole : Form::Seconds)
                               : (withMilliseconds ? Form::TimeWithMilliseconds : Form::Time);
    return TimeStamp::ForWindow(QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), QTimeZone::utc()), form,
                                TimeStamp::MomentZone::UTC);
}

QString DisplayValues::moment(const QString& stored)
{
    const QDateTime time = TimeStamp::FromStored(stored);
    return time.isValid() ? TimeStamp::ForWindow(time, TimeStamp::MomentForm::Whole) : stored;
}

QString DisplayValues::fileTime(const QDateTime& time)
{
    return DisplayText::leftToRight(TimeStamp::ForWindow(time, TimeStamp::MomentForm::Seconds));
}

double DisplayValues::fileSize(const QUrl& file)
{
    const QFileInfo info(file.toLocalFile());
    // A folder, a missing file or a URL that is not local gives -1, so an empty file's 0 stays
    // distinct. A double holds whole numbers exactly up to 2^53.
    return file.isLocalFile() && info.isFile() ? double(info.size()) : -1;
}

QStringList DisplayValues::shorterMoments(const QString& stored)
{
    return TimeStamp::ShorterForWindow(TimeStamp::FromStored(stored));
}

QString DisplayValues::fittingForm(const QString& whole, const QStringList& shorter, const QFont& font, qreal width)
{
    const QFontMetricsF metrics(font);
    // The empty list is answered here, so constLast below has an element to return.
    if (shorter.isEmpty() || metrics.horizontalAdvance(whole) <= width)
        return whole;
    // Relies on the longest-first order: with forms 150 and 90 wide, a width of 160 gives the
    // first, 100 the second, and 80 also the second, though it is too wide.
    for (const QString& form : shorter) {
        if (metrics.horizontalAdvance(form) <= width)
            return form;
    }
    return shorter.constLast();
}

QString DisplayValues::evidenceType(const QString& storedType)
{
    return DisplayText::evidenceType(storedType);
}

QString DisplayValues::leftToRight(const QString& value)
{
    return DisplayText::leftToRight(value);
}

QString DisplayValues::firstStrong(const QString& value)
{
    return DisplayText::firstStrong(value);
}

QString DisplayValues::rightToLeftLines(const QString& text)
{
    return DisplayText::rightToLeftLines(text);
}

QString DisplayValues::unbrokenValues(const QString& text)
{
    return DisplayText::unbrokenValues(text);
}

QString DisplayValues::unbrokenValue(const QString& value)
{
    return DisplayText::leftToRight(DisplayText::unbroken(value));
}

QString DisplayValues::elidedAtEnd(const QString& text, const QFont& font, qreal width)
{
    return FittedText::elidedAtEnd(text, font, width);
}

QString DisplayValues::elidedValueInMiddle(const QString& text, const QFont& font, qreal width)
{
    return FittedText::elidedValueInMiddle(text, font, width);
}

QString DisplayValues::recordText(const QString& stored)
{
    return RecordTexts::shown(stored);
}

QString DisplayValues::custodyEventType(const QString& stored)
{
    return RecordTexts::eventType(stored);
}

QString DisplayValues::acquisitionName(const QString& stored)
{
    return RecordTexts::acquisitionName(stored);
}

void DisplayValues::copyShown(const QString& text)
{
    // The no-break spaces have to go because a pasted path that held them would not match the real
    // one with plain spaces.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(DisplayText::withoutIsolates(text).replace(QChar(0x00A0), QLatin1Char(' ')),
                           QClipboard::Clipboard);
}

void DisplayValues::copyText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

void DisplayValues::registerQmlType()
{
    // The factory makes one object for each engine, which then owns and deletes it, so it gets no
    // parent.
    qmlRegisterSingletonType<DisplayValues>("Quorvex.Display", 1, 0, "DisplayValues",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new DisplayValues; });
    qmlRegisterType<PointerOverItem>("Quorvex.Display", 1, 0, "PointerOverItem");
    qmlRegisterType<FittedValues>("Quorvex.Display", 1, 0, "FittedValues");
    qmlRegisterType<SelectionCopy>("Quorvex.Display", 1, 0, "SelectionCopy");
}
