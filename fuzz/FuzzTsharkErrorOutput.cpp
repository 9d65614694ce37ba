// The case manager's reading of tshark's standard error for the cause of its
// end. Whatever the bytes, the message is one line of printable characters
// within its bound, never one of the output's lines that say no cause (the
// start-up warning, the closing statistics, "Capturing on", a log message),
// and each of its words came from the output.

#include "fuzz/FuzzTarget.h"

#include "manager/launch/TsharkErrorOutput.h"

#include <QRegularExpression>

namespace {

bool dropped(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate ||
           category == QChar::Other_NotAssigned;
}

QString withoutDropped(const QString& text)
{
    QString kept;
    for (const char32_t c : text.toUcs4())
        if (!dropped(c) || c == U'\n')
            kept += QString::fromUcs4(&c, 1);
    return kept;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzTsharkErrorOutput)
{
    const QString output = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString message = TsharkErrorOutput::lastError(output);
    FUZZ_CHECK(message.size() <= TsharkErrorOutput::MaximumMessageCharacters + 1, "an over-long message");
    for (const char32_t c : message.toUcs4())
        FUZZ_CHECK(!dropped(c), "a control or format character in the message");
    FUZZ_CHECK(message == message.simplified(), "blanks around or doubled in the message");

    // The log lines are those of tshark's own form, "** (name:pid) time [Domain LEVEL] -- text",
    // up to level "message".
    static const QRegularExpression noCause(
        QStringLiteral("^(Running as user \".*\" and group \".*\"\\. This could be dangerous\\.|\\d+ packets? "
                       "(captured|dropped|received)( from .*)?\\.?|Capturing on .*|"
                       "\\*\\* \\([^)]*\\) \\S+ \\[(.* )?(MESSAGE|INFO|DEBUG|NOISY)\\] -- ?.*)$"));
    const QString printable = withoutDropped(output);
    for (const QString& line : printable.split(QLatin1Char('\n'))) {
        const QString text = line.simplified();
        if (!message.isEmpty() && text == message)
            FUZZ_CHECK(!noCause.match(text).hasMatch(), "a line that says no cause taken for the cause");
    }
    // Its words, but for the cut's last one, came from the output. A cut ends
    // in "…", also one shortened by the blanks before its end.
    QStringList words = message.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty() && message.endsWith(QChar(0x2026)))
        words.removeLast();
    for (const QString& word : std::as_const(words))
        FUZZ_CHECK(printable.contains(word), "a word that is not in the output");
    return 0;
}
