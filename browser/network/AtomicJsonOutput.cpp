#include "browser/network/AtomicJsonOutput.h"

#include "core/records/CheckedFile.h"

#include <QJsonDocument>

#include <limits>

namespace {

constexpr qsizetype HarOutputBlockBytes = 1 << 20;

} // namespace

AtomicJsonOutput::AtomicJsonOutput(CheckedFileWriter* file) : m_file(file)
{
    m_buffer.reserve(HarOutputBlockBytes + 128 * 1024);
}

bool AtomicJsonOutput::write(const QByteArray& bytes)
{
    if (!m_error.isEmpty())
        return false;
    if (bytes.isEmpty())
        return true;
    if (m_bytesWritten > std::numeric_limits<qint64>::max() - bytes.size()) {
        m_error = QStringLiteral("HAR output size exceeded the supported 64-bit range.");
        return false;
    }
    m_hash.addData(bytes);
    m_bytesWritten += bytes.size();
    m_buffer.append(bytes);
    return m_buffer.size() < HarOutputBlockBytes || flush();
}

bool AtomicJsonOutput::flush()
{
    if (!m_error.isEmpty())
        return false;
    if (m_buffer.isEmpty())
        return true;
    if (!m_file->write(m_buffer)) {
        m_error = m_file->errorString();
        return false;
    }
    m_buffer.resize(0);
    return true;
}

QByteArray jsonObjectMembers(const QJsonObject& object)
{
    if (object.isEmpty())
        return {};
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}
