#pragma once

// The captured traffic of a large reviewed acquisition: stored exchanges in
// its traffic store and an application HAR of the same requests.

#include "core/db/AcquisitionDatabase.h"
#include "tests/core/firebird/FirebirdTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

// Kept from moc, whose reader trips over the raw strings below.
#ifndef Q_MOC_RUN
namespace ReviewTraffic {

inline QString hostOf(int index)
{
    return QStringLiteral("host-%1.bench.test").arg(index % 100);
}

// The traffic store made as a capture makes it, then `count` stored exchanges,
// 10 ms apart from the first stamp, in one block run by isql-fb: a host of a hundred, every seventh a POST, sizes
// spread over 0 to 99,999 bytes.
inline bool storeExchanges(const QString& databaseFile, const QString& acquisitionId, int count, qint64 firstStampMs)
{
    {
        const QSharedPointer<AcquisitionDatabase> store =
            AcquisitionDatabase::create(databaseFile, acquisitionId, 2, false);
        if (!store->isReady())
            return false;
        store->Close();
    }
    const QFileInfo database(databaseFile);
    const QString traffic = database.dir().filePath(database.completeBaseName() + QStringLiteral(".FDB"));
    int exitCode = -1;
    const QString output = FirebirdTestSupport::runIsql(
        FirebirdTestSupport::exchangeLoopScript(
            count,
            QStringLiteral(
                "    INSERT INTO \"RequestResponse\" (ID, \"TimeStamp_UTC\", \"Request_Id\", \"Request_Raw_Headers\",\n"
                "      \"Request_Resource_Type_id\", \"Request_Navigation_Type_id\", \"Request_Request_Method\",\n"
                "      \"Request_Url\", \"Request_First_Party_Url\", \"Request_Initiator\", \"Response_Raw_Headers\",\n"
                "      \"Response_Mime_Type\", \"Response_Remote_Endpoint\", \"Request_Data_Length\",\n"
                "      \"Response_Data_Length\", \"Request_Time\", \"Response_Time\")\n"
                "    VALUES (NEXT VALUE FOR RequestResponse_seq, %1 + :i * 10, :i + 1,\n"
                "      :method || ' /item/' || :i || ' HTTP/1.1', 0, 1, :method,\n"
                "      'https://host-' || MOD(:i, 100) || '.bench.test/item/' || :i, 'https://bench.test/', '',\n"
                "      'HTTP/1.1 200 OK', 'text/plain', '127.0.0.1:443', 0, MOD(:i * 7919, 100000), %1 + :i * 10,\n"
                "      %1 + :i * 10 + 5);\n")
                .arg(firstStampMs)),
        traffic, &exitCode);
    if (exitCode != 0 || !output.trimmed().isEmpty()) {
        std::fprintf(stderr, "isql-fb: %s\n", qPrintable(output));
        return false;
    }
    return true;
}

// A HAR of the same requests, written in pieces: statuses 200, 404 and 0
// (failed), a short text body each.
inline bool writeHar(const QString& path, int count, qint64 firstStampMs)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray out = R"({"log":{"version":"1.2","creator":{"name":"bench","version":"1"},"entries":[)";
    for (int i = 0; i < count; ++i) {
        const int status = i % 50 == 0 ? 0 : i % 20 == 0 ? 404 : 200;
        const QString method = i % 7 == 0 ? QStringLiteral("POST") : QStringLiteral("GET");
        const QString body = QStringLiteral("body of item %1").arg(i);
        out += QString::fromLatin1(
                   R"(%1{"startedDateTime":"%2","time":%3,"request":{"method":"%4","url":"https://%5/item/%6",)"
                   R"("httpVersion":"HTTP/1.1","headers":[{"name":"Accept","value":"*/*"}]},"response":)"
                   R"({"status":%7,"statusText":"%8","httpVersion":"HTTP/1.1","headers":[{"name":)"
                   R"("Content-Type","value":"text/plain"}],"content":{"size":%9,"mimeType":"text/plain",)"
                   R"("text":"%10"},"bodySize":%9},"timings":{"send":1,"wait":%11,"receive":2}})")
                   .arg(i == 0 ? QString() : QStringLiteral(","),
                        QDateTime::fromMSecsSinceEpoch(firstStampMs + i * 10, Qt::UTC).toString(Qt::ISODateWithMs),
                        QString::number(3 + i % 97), method, hostOf(i), QString::number(i), QString::number(status),
                        status == 200   ? QStringLiteral("OK")
                        : status == 404 ? QStringLiteral("Not Found")
                                        : QString(),
                        QString::number(body.size()))
                   .arg(body, QString::number(i % 97))
                   .toUtf8();
        if (out.size() > (1 << 20)) {
            if (file.write(out) != out.size())
                return false;
            out.clear();
        }
    }
    out += "]}}";
    return file.write(out) == out.size() && file.flush();
}

} // namespace ReviewTraffic
#endif
