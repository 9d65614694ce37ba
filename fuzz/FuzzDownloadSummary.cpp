// The streaming reader of download summaries, as display names use it on a
// summary found in an acquisition folder: the object at the key path
// "File information", and the nested path that the report generator reads.

#include "fuzz/FuzzTarget.h"

#include "core/records/DownloadedFileNaming.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace {

// Hands out the bytes a few at a time, as a slow device would.
class FuzzTrickleDevice : public QIODevice
{
public:
    explicit FuzzTrickleDevice(const QByteArray& bytes) : m_bytes(bytes) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min<qint64>({maxSize, 7, m_bytes.size() - m_position});
        std::memcpy(data, m_bytes.constData() + m_position, size_t(count));
        m_position += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

QJsonObject readDownloadSummaryPath(QIODevice* device, const QStringList& keyPath)
{
    DownloadedFileNaming::Detail::FileInformationReader reader;
    reader.device = device;
    return reader.read(keyPath);
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzDownloadSummary)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QStringList& keyPath : {QStringList{QStringLiteral("File information")},
                                       QStringList{QStringLiteral("YT-DLP Information"), QStringLiteral("Metadata")}}) {
        QBuffer whole;
        whole.setData(bytes);
        if (!whole.open(QIODevice::ReadOnly))
            std::abort();
        FuzzTrickleDevice trickle(bytes);
        // How the device hands out the bytes never changes what is found.
        FUZZ_CHECK(readDownloadSummaryPath(&whole, keyPath) == readDownloadSummaryPath(&trickle, keyPath),
                   "same object whatever the read sizes");
    }
    return 0;
}
