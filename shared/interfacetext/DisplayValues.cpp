#include "shared/interfacetext/DisplayValues.h"

#include "shared/interfacetext/FittedText.h"
#include "shared/interfacetext/PointerOverItem.h"

#include "core/records/RecordTextTable.h"
#include "core/records/TimeStamp.h"
#include "core/util/DisplayText.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QQmlEngine>

QString DisplayValues::decimal(double value, int decimals)
{
    return DisplayText::decimal(value, decimals);
}

QString DisplayValues::binarySize(double bytes)
{
    return DisplayText::firstStrong(DisplayText::binarySize(qint64(bytes), 2));
}

QString DisplayValues::shortBinarySize(double bytes, int decimals)
{
    return DisplayText::firstStrong(DisplayText::shortBinarySize(qRound64(bytes), decimals));
}

QString DisplayValues::utcMoment(const QString& stored)
{
    const QDateTime time = TimeStamp::FromStored(stored);
    return time.isValid() ? TimeStamp::ForGUIUTC(time, true) : stored;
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

void DisplayValues::copyShown(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(DisplayText::withoutIsolates(text), QClipboard::Clipboard);
}

void DisplayValues::registerQmlType()
{
    qmlRegisterSingletonType<DisplayValues>("Quorvex.Display", 1, 0, "DisplayValues",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new DisplayValues; });
    qmlRegisterType<PointerOverItem>("Quorvex.Display", 1, 0, "PointerOverItem");
    qmlRegisterType<FittedValues>("Quorvex.Display", 1, 0, "FittedValues");
}
