/*
 * Picks single lines out of openssl's printed output and turns them into short text fit for
 * display. Names go from lineValue() straight to shown(), which replaces awkward characters and
 * limits the length. stampTime() first tries to read a strict UTC time and falls back to shown()
 * for whatever does not parse, so an odd line is still displayed.
 */
#include "core/sealing/TimestampText.h"

#include <QDateTime>
#include <QList>
#include <QRegularExpression>

namespace {

// The value of the first line that starts with the key.
QByteArray lineValue(const QByteArray& output, const QByteArray& key)
{
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith(key)) {
            QByteArray value = line.mid(key.size());
            // Output with CR LF line ends leaves the CR behind after the split at LF.
            if (value.endsWith('\r'))
                value.chop(1);
            return value;
        }
    }
    return {};
}

// These categories hold the characters that could break a line or reverse the direction of the
// text around them.
bool shownSafely(char32_t code)
{
    const QChar::Category category = QChar::category(code);
    return category != QChar::Other_Control && category != QChar::Other_Format && category != QChar::Separator_Line &&
           category != QChar::Separator_Paragraph;
}

// Control and direction-format characters as U+FFFD, cut with "…" where more
// than limit UTF-16 units would follow.
QString shown(const QString& value, qsizetype limit)
{
    QString text;
    // Going by code points keeps a surrogate pair whole: with a limit of 512 and 511 units held, a
    // character above U+FFFF would make 513, so the cut comes before it. The "…" is added on top,
    // so a cut text can be one unit longer than the limit.
    for (const char32_t code : value.toUcs4()) {
        if (text.size() + (code > 0xFFFF ? 2 : 1) > limit) {
            text += QChar(0x2026);
            break;
        }
        if (shownSafely(code))
            text += QString::fromUcs4(&code, 1);
        else
            text += QChar(QChar::ReplacementCharacter);
    }
    return text;
}

} // namespace

namespace TimestampText {

QString subject(const QByteArray& output)
{
    return shown(QString::fromUtf8(lineValue(output, QByteArrayLiteral("subject="))).trimmed(), SubjectLimit);
}

QString issuer(const QByteArray& output)
{
    return shown(QString::fromUtf8(lineValue(output, QByteArrayLiteral("issuer="))).trimmed(), SubjectLimit);
}

QString stampTime(const QByteArray& output)
{
    // ASN1_GENERALIZEDTIME_print: month, day padded with a blank, time with an
    // optional fraction, year and "GMT" for a UTC time.
    static const QRegularExpression form(
        QStringLiteral("^([A-Z][a-z]{2}) {1,2}(\\d{1,2}) (\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d{1,9}))? (\\d{4}) GMT$"));
    static const QStringList months{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                    QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                    QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                    QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    const QString value = QString::fromUtf8(lineValue(output, QByteArrayLiteral("Time stamp: ")).trimmed());
    const QRegularExpressionMatch match = form.match(value);
    if (!match.hasMatch())
        return shown(value, TimeLimit);
    const int month = int(months.indexOf(match.captured(1))) + 1;
    const QString fraction = match.captured(6);
    // The fraction is cut to milliseconds, not rounded: "4" becomes 400 and "423981" becomes 423.
    const int milliseconds = fraction.isEmpty() ? 0 : fraction.left(3).leftJustified(3, QLatin1Char('0')).toInt();
    const QDate date(match.captured(7).toInt(), month, match.captured(2).toInt());
    const QTime time(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(5).toInt(), milliseconds);
    // The pattern also admits impossible values, such as "Feb 30", hour 25 or a month "Abc", for
    // which indexOf() gives -1 and month is 0.
    if (month < 1 || !date.isValid() || !time.isValid())
        return shown(value, TimeLimit);
    const QDateTime moment(date, time, Qt::UTC);
    // Milliseconds appear only where openssl printed a fraction.
    return moment.toString(fraction.isEmpty() ? Qt::ISODate : Qt::ISODateWithMs);
}

} // namespace TimestampText
