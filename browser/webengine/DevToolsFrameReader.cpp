/*
 * Checks the answer to a web socket upgrade and then turns the incoming bytes into messages, pings
 * and a close. The reader keeps all progress in its members, so next() can stop at any byte when
 * the input runs dry and the following call goes on from there. Each frame passes through
 * readHeader(), startFrame(), which validates it before any payload is read, and readPayload().
 * Control payloads have a buffer of their own, because such frames may arrive between the
 * fragments of a message. A fault lasts until reset().
 */
#include "browser/webengine/DevToolsFrameReader.h"

#include <QCryptographicHash>
#include <QList>

#include <sys/mman.h>
#include <unistd.h>

namespace {

enum Opcode : quint8 {
    OpContinuation = 0x0,
    OpText = 0x1,
    OpBinary = 0x2,
    OpClose = 0x8,
    OpPing = 0x9,
    OpPong = 0xA,
};

} // namespace

void adviseHugePages(QByteArray& buffer)
{
    constexpr qsizetype kMinimumBytes = 8 * 1024 * 1024;
    if (buffer.capacity() < kMinimumBytes)
        return;
    const quintptr pageSize = quintptr(sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start, so the range shrinks to the whole pages inside the
    // buffer: with 4 KiB pages, data at 0x1010 and a capacity of 0x800000 give 0x2000 to 0x801000.
    // The result is ignored, since the call is only a hint.
    const quintptr begin = (quintptr(buffer.data()) + pageSize - 1) & ~(pageSize - 1);
    const quintptr end = (quintptr(buffer.data()) + quintptr(buffer.capacity())) & ~(pageSize - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

QByteArray devToolsAcceptKey(const QByteArray& key)
{
    // The key goes in as the text that was sent, not base64-decoded first. The 20 raw bytes of the
    // SHA-1 become 28 characters.
    return QCryptographicHash::hash(key + QByteArrayLiteral("258EAFA5-E914-47DA-95CA-C5AB0DC85B11"),
                                    QCryptographicHash::Sha1)
        .toBase64();
}

QString devToolsHandshakeFault(const QByteArray& head, const QByteArray& key)
{
    const QList<QByteArray> lines = head.split('\n');
    const QByteArray statusLine = lines.value(0).trimmed();
    const QList<QByteArray> status = statusLine.split(' ');
    if (status.size() < 2 || status[0] != "HTTP/1.1" || status[1] != "101")
        return QStringLiteral("handshake refused: ") + QString::fromLatin1(statusLine.left(200));
    int upgrades = 0;
    int connections = 0;
    int accepts = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        // Catches a line without a colon (-1) as well as one with an empty name (0).
        if (colon <= 0)
            return QStringLiteral("handshake answer has a malformed header line");
        const QByteArray name = line.first(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // A repeated header must agree with itself: every copy is checked.
        if (name == "upgrade") {
            if (value.toLower() != "websocket")
                return QStringLiteral("handshake answer upgrades to another protocol");
            ++upgrades;
        } else if (name == "connection") {
            bool upgrade = false;
            // Connection is a comma-separated list, so "keep-alive, Upgrade" passes too.
            for (const QByteArray& token : value.split(','))
                upgrade = upgrade || token.trimmed().toLower() == "upgrade";
            if (!upgrade)
                return QStringLiteral("handshake answer does not upgrade the connection");
            ++connections;
        } else if (name == "sec-websocket-accept") {
            if (value != devToolsAcceptKey(key))
                return QStringLiteral("handshake answer has a wrong accept key");
            ++accepts;
        }
    }
    if (upgrades == 0)
        return QStringLiteral("handshake answer lacks the Upgrade header");
    if (connections == 0)
        return QStringLiteral("handshake answer lacks the Connection header");
    if (accepts == 0)
        return QStringLiteral("handshake answer lacks the accept key");
    return {};
}

DevToolsFrameReader::Input::~Input() = default;

void DevToolsFrameReader::reset()
{
    m_stage = Stage::Reading;
    m_fault.clear();
    m_headerBytes = 0;
    m_inFrame = false;
    m_frameRemaining = 0;
    m_control.clear();
    m_inMessage = false;
    m_message.clear();
    m_payload.clear();
}

DevToolsFrameReader::Event DevToolsFrameReader::fault(const QString& reason)
{
    // reset() clears the stage and the text, so both are set after it.
    reset();
    m_stage = Stage::Failed;
    m_fault = reason;
    return Event::Fault;
}

DevToolsFrameReader::Event DevToolsFrameReader::next(Input& input)
{
    if (m_stage == Stage::Failed)
        return Event::Fault;
    if (m_stage == Stage::Closed) {
        // Whatever follows a Close frame is dropped unread.
        char discard[4096];
        while (input.read(discard, sizeof discard) > 0) {
        }
        return Event::NeedMore;
    }
    for (;;) {
        bool failed = false;
        if (!m_inFrame) {
            if (!readHeader(input, &failed))
                return failed ? fault(QStringLiteral("read error")) : Event::NeedMore;
            if (!startFrame())
                return Event::Fault;
        }
        if (!readPayload(input, &failed))
            return failed ? fault(QStringLiteral("read error")) : Event::NeedMore;
        m_inFrame = false;
        switch (m_frameOpcode) {
        case OpPing:
            // m_message is left alone, so a ping between two fragments does not disturb the
            // message. The payload has to be taken before next() completes another event, which
            // overwrites it.
            m_payload = std::exchange(m_control, {});
            return Event::Ping;
        case OpClose:
            m_payload = std::exchange(m_control, {});
            m_stage = Stage::Closed;
            m_inMessage = false;
            m_message.clear();
            return Event::Close;
        case OpPong:
            m_control.clear();
            continue;
        default:
            break;
        }
        if (m_frameFinal) {
            m_inMessage = false;
            m_payload = std::exchange(m_message, {});
            return Event::Message;
        }
    }
}

bool DevToolsFrameReader::readHeader(Input& input, bool* failed)
{
    for (;;) {
        int needed = 2;
        // The second byte decides the full length: 126 announces two more bytes, 127 eight more.
        // Until it is there, only two bytes are asked for, so no payload byte ends up in the
        // header.
        if (m_headerBytes >= 2) {
            const quint8 length = quint8(m_header[1]) & 0x7F;
            needed = length == 126 ? 4 : length == 127 ? 10 : 2;
        }
        if (m_headerBytes == needed)
            return true;
        const qint64 got = input.read(m_header + m_headerBytes, needed - m_headerBytes);
        if (got < 0)
            *failed = true;
        if (got <= 0)
            return false;
        m_headerBytes += int(got);
    }
}

bool DevToolsFrameReader::startFrame()
{
    const quint8 first = quint8(m_header[0]);
    const quint8 second = quint8(m_header[1]);
    qint64 length = second & 0x7F;
    if (length == 126) {
        length = qint64(quint8(m_header[2])) << 8 | quint8(m_header[3]);
    } else if (length == 127) {
        quint64 wide = 0;
        for (int i = 2; i < 10; ++i)
            wide = wide << 8 | quint8(m_header[i]);
        // Compared while unsigned: a value with the top bit set would turn negative as qint64 and
        // pass a signed test.
        if (wide > quint64(m_maximumMessageSize)) {
            fault(QStringLiteral("frame too large"));
            return false;
        }
        length = qint64(wide);
    }
    m_headerBytes = 0;
    m_frameFinal = first & 0x80;
    m_frameOpcode = first & 0x0F;
    // Data frames are held to m_inMessage both ways: a continuation needs an open message, and a
    // new text or binary frame must not start inside one.
    const bool control = m_frameOpcode & 0x8;
    // Reserved bits, a masked server frame, an unknown or fragmented control
    // frame and a continuation without a message are faults.
    if ((first & 0x70) || (second & 0x80) || (control && (!m_frameFinal || length > 125)) ||
        (!control && m_frameOpcode > OpBinary) || (control && m_frameOpcode > OpPong) ||
        (!control && (m_frameOpcode == OpContinuation) != m_inMessage)) {
        fault(QStringLiteral("malformed frame"));
        return false;
    }
    // m_message holds the earlier fragments, so the limit applies to the whole message and not to
    // each frame.
    if (!control && m_message.size() + length > m_maximumMessageSize) {
        fault(QStringLiteral("message too large"));
        return false;
    }
    m_inFrame = true;
    m_frameRemaining = length;
    m_control.clear();
    if (!control)
        m_inMessage = true;
    return true;
}

bool DevToolsFrameReader::readPayload(Input& input, bool* failed)
{
    QByteArray& target = (m_frameOpcode & 0x8) ? m_control : m_message;
    while (m_frameRemaining > 0) {
        const qint64 available = input.bytesAvailable();
        if (available <= 0)
            return false;
        const qint64 take = qMin(m_frameRemaining, available);
        const qint64 before = target.size();
        if (before + take > target.capacity()) {
            // At least doubles, so that a body read in many pieces moves
            // rarely, and never past the end of the frame.
            const qint64 doubled = qMin<qint64>(2 * qint64(target.capacity()), before + m_frameRemaining);
            // A buffer of capacity 0 doubles to 0, so the first piece asks for just its own size.
            // With 1000 bytes full, 100 at hand and 5000 still to come, min(2000, 6000) reserves
            // 2000.
            target.reserve(qsizetype(qMax(before + take, doubled)));
            adviseHugePages(target);
        }
        target.resize(qsizetype(before + take));
        const qint64 got = input.read(target.data() + before, take);
        // Cuts off what a short or failed read did not fill, so the buffer ends with bytes that
        // really came.
        target.resize(qsizetype(before + qMax<qint64>(got, 0)));
        if (got < 0)
            *failed = true;
        if (got <= 0)
            return false;
        m_frameRemaining -= got;
    }
    return true;
}
