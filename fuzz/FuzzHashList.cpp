// Hash lists: the reader of a list read back, and the escaping of the file
// names that come into a list from outside. The first byte chooses: even, the
// rest is a file name, which the list must keep on one line and in one field
// and give back unchanged when read; odd, the rest is the lines of a list
// behind its header, for the reader.

#include "fuzz/FuzzTarget.h"

#include "core/sealing/AcquisitionHashList.h"

#include <QList>

QUORVEX_FUZZ_TARGET(fuzzHashList)
{
    if (size < 1)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QList<AcquisitionHashList::Line> lines;
    if (data[0] % 2 == 1) {
        (void)AcquisitionHashList::parse(rest, &lines);
        (void)AcquisitionHashList::parse(AcquisitionHashList::Header.toUtf8() + '\n' + rest, &lines);
        return 0;
    }
    const QString name = QStringLiteral("/") + QString::fromUtf8(rest);
    const QString listed = AcquisitionHashList::listedName(QStringLiteral("/folder") + name, QStringLiteral("/folder"));
    for (const QChar c : listed)
        FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7f && c != QChar::LineSeparator &&
                       c != QChar::ParagraphSeparator,
                   "a control character or line separator in a listed name");
    const QByteArray list =
        (AcquisitionHashList::Header + QLatin1Char('\n') + listed + QStringLiteral("\t\t\t0\t\t\t\t\n")).toUtf8();
    FUZZ_CHECK(AcquisitionHashList::parse(list, &lines) && lines.size() == 1, "a listed name breaks its list");
    FUZZ_CHECK(lines.first().name == name, "a listed name reads back as another name");
    return 0;
}
