// The case manager's reading of the browser's READY line on the start-up
// channel. An accepted line is within the size bound, starts with "READY ",
// holds one line feed as its last byte, and gives back what its JSON says.

#include "fuzz/FuzzTarget.h"

#include "shared/startupchannel/AcquisitionStartupProtocol.h"

QUORVEX_FUZZ_TARGET(fuzzReadyLine)
{
    const QByteArray line(reinterpret_cast<const char*>(data), qsizetype(size));
    QString country;
    QString ip;
    if (!AcquisitionStartupProtocol::parseReadyMessage(line, &country, &ip))
        return 0;
    FUZZ_CHECK(line.size() <= AcquisitionStartupProtocol::MaximumReadyLineBytes, "an over-long line accepted");
    FUZZ_CHECK(line.startsWith("READY "), "a line without the READY prefix accepted");
    FUZZ_CHECK(line.indexOf('\n') == line.size() - 1, "a line with a second or no line feed accepted");
    const QJsonObject object = QJsonDocument::fromJson(line.mid(6, line.size() - 7)).object();
    FUZZ_CHECK(object.value(QStringLiteral("ciso2")).toString() == country &&
                   object.value(QStringLiteral("ip")).toString() == ip,
               "the location handed back differs from the line's");
    return 0;
}
