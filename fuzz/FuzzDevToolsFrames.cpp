// The DevTools client's reading of what the endpoint sends: the handshake
// answer (the bytes up to the first blank line, checked against a fixed key)
// and the frames behind it. The first byte sets how many bytes each read
// gets; the same bytes read whole must give the same events, and no event may
// follow a Close frame.

#include "fuzz/FuzzTarget.h"

#include "browser/webengine/DevToolsFrameReader.h"

#include <QCryptographicHash>
#include <QList>

#include <cstring>

namespace {

class PieceInput : public DevToolsFrameReader::Input
{
public:
    PieceInput(const char* data, qint64 size) : m_data(data), m_size(size) {}
    qint64 bytesAvailable() const override { return m_size - m_offset; }
    qint64 read(char* into, qint64 maximum) override
    {
        const qint64 count = qMin(maximum, m_size - m_offset);
        if (count > 0)
            std::memcpy(into, m_data + m_offset, size_t(count));
        m_offset += count;
        return count;
    }

private:
    const char* m_data;
    qint64 m_size;
    qint64 m_offset = 0;
};

// The events of the bytes read `piece` bytes at a time, each with a digest of
// its payload; a fault ends the list.
QList<QByteArray> eventsOf(const QByteArray& bytes, qsizetype piece)
{
    DevToolsFrameReader reader;
    reader.setMaximumMessageSize(1 << 20);
    QList<QByteArray> events;
    bool closed = false;
    for (qsizetype offset = 0; offset < bytes.size(); offset += piece) {
        PieceInput input(bytes.constData() + offset, qMin(piece, bytes.size() - offset));
        for (;;) {
            const DevToolsFrameReader::Event event = reader.next(input);
            if (event == DevToolsFrameReader::Event::NeedMore) {
                // Bytes left behind would wait for a read that never comes.
                FUZZ_CHECK(input.bytesAvailable() == 0, "the reader left bytes unread");
                break;
            }
            if (event == DevToolsFrameReader::Event::Fault) {
                events.append("fault");
                return events;
            }
            FUZZ_CHECK(!closed, "an event after the Close frame");
            const QByteArray payload = reader.takePayload();
            if (event == DevToolsFrameReader::Event::Message)
                FUZZ_CHECK(payload.size() <= reader.maximumMessageSize(), "a message over the limit");
            else
                FUZZ_CHECK(payload.size() <= 125, "a control payload over 125 bytes");
            closed = event == DevToolsFrameReader::Event::Close;
            events.append(QByteArray::number(int(event)) + ':' +
                          QCryptographicHash::hash(payload, QCryptographicHash::Sha1).toHex());
        }
    }
    return events;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzDevToolsFrames)
{
    if (size < 1)
        return 0;
    const qsizetype piece = data[0] > 0 ? data[0] : 1;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd >= 0) {
        const QString fault =
            devToolsHandshakeFault(bytes.first(headEnd), QByteArrayLiteral("dGhlIHNhbXBsZSBub25jZQ=="));
        if (!fault.isEmpty())
            return 0;
        bytes.remove(0, headEnd + 4);
    }
    const QList<QByteArray> whole = eventsOf(bytes, qMax<qsizetype>(bytes.size(), 1));
    const QList<QByteArray> inPieces = eventsOf(bytes, piece);
    FUZZ_CHECK(whole == inPieces, "the events depend on how the bytes arrive");
    return 0;
}
