/*
 * Writes bytes to a temporary file through QSaveFile and moves it to its path at commit, with a
 * check after each step. The steps run open(), write() or a writer over device(), then commit(),
 * which calls flush() first and, for evidence, readBack() last. A failing step goes through
 * fail(), which records the reason and cancels; m_failed then blocks further writes until open()
 * resets the state.
 */
#include "core/util/CheckedSaveFile.h"

#include "core/util/SystemReason.h"

#include <QFile>

#include <cerrno>
#include <cstring>

CheckedSaveFile::CheckedSaveFile(const QString& path, Content content) : m_file(path), m_content(content)
{
    // With the fallback off, a folder that takes no temporary file makes open() fail instead of
    // letting the target be overwritten in place.
    m_file.setDirectWriteFallback(false);
}

CheckedSaveFile::~CheckedSaveFile()
{
    cancel();
}

bool CheckedSaveFile::fail(int errorNumber, const QString& text)
{
    m_failed = true;
    m_errorNumber = errorNumber;
    m_errorText = text;
    // Read before cancel(), because cancelWriting() replaces the device's error text with its own.
    if (m_errorNumber == 0 && m_errorText.isEmpty())
        m_errorText = m_file.errorString();
    cancel();
    return false;
}

bool CheckedSaveFile::open(QIODevice::OpenMode mode)
{
    // The whole state is reset, so the digest and the byte count cover this round alone.
    m_failed = false;
    m_committed = false;
    m_errorNumber = 0;
    m_errorText.clear();
    m_digest.reset();
    m_digested = 0;
    errno = 0;
    if (!m_file.open(mode)) {
        const int code = errno;
        // A missing folder is named with the reason it could not be made.
        return fail(code, code == ENOENT ? SystemReason::missingFolderCause(m_file.fileName()) : QString());
    }
    return true;
}

bool CheckedSaveFile::write(QByteArrayView bytes)
{
    if (m_failed)
        return false;
    if (!m_file.isOpen())
        return fail(EBADF);
    // Cleared first, so that a number read after the failure is not left over from an earlier
    // call.
    errno = 0;
    // A short count, not only -1: a direct write cut by the file system
    // returns what it took and sets no error on the file.
    if (m_file.write(bytes.data(), bytes.size()) != bytes.size())
        return fail(errno != 0 ? errno : EIO);
    if (m_content == Content::Evidence) {
        m_digest.addData(bytes);
        m_digested += bytes.size();
    }
    return true;
}

bool CheckedSaveFile::flush()
{
    if (m_failed)
        return false;
    if (!m_file.isOpen())
        return fail(EBADF);
    errno = 0;
    // A writer over the device may have met an error that it did not pass on
    // (a text stream flushes the file itself). A short write leaves no reason
    // on the file: the flush of what is left is tried again for it.
    if (m_file.error() != QFileDevice::NoError) {
        // Kept before the second flush, which may change the device's error; it serves when that
        // flush yields no errno.
        const QString text = m_file.errorString();
        m_file.flush();
        return fail(errno, errno != 0 ? QString() : text);
    }
    if (!m_file.flush())
        return fail(errno != 0 ? errno : EIO);
    // After the flush both numbers must agree: a position of 4096 over a size of 1024 means that
    // 3072 bytes never arrived.
    if (m_file.size() != m_file.pos())
        return fail(EIO, QStringLiteral("the file holds %1 of the %2 bytes written to it")
                             .arg(QString::number(m_file.size()), QString::number(m_file.pos())));
    return true;
}

bool CheckedSaveFile::commit(const QByteArray& sha256Hex)
{
    if (!flush())
        return false;
    // Taken before the commit, which closes the device and with it the position.
    const qint64 written = m_file.pos();
    errno = 0;
    if (!m_file.commit())
        return fail(errno != 0 ? errno : EIO, m_file.errorString());
    m_committed = true;
    if (m_content == Content::Evidence) {
        // The running digest counts when write() saw every byte. With 300 bytes through write()
        // and 20 through a stream, 300 differs from 320, the hash stays empty and readBack()
        // compares the size alone.
        const QByteArray expected = !sha256Hex.isEmpty()    ? sha256Hex
                                    : m_digested == written ? m_digest.result().toHex()
                                                            : QByteArray();
        return readBack(written, expected);
    }
    return true;
}

bool CheckedSaveFile::readBack(qint64 size, const QByteArray& sha256Hex)
{
    const QString path = m_file.fileName();
    QFile published(path);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    errno = 0;
    if (!published.open(QIODevice::ReadOnly)) {
        // Saved before remove(), which may set errno itself.
        const int code = errno != 0 ? errno : EIO;
        QFile::remove(path);
        return fail(code, published.errorString());
    }
    const bool read = digest.addData(&published) && published.error() == QFileDevice::NoError;
    const qint64 found = published.size();
    published.close();
    if (read && found == size && (sha256Hex.isEmpty() || digest.result().toHex() == sha256Hex.toLower()))
        return true;
    // The commit has already replaced any earlier file at this path, so the removal leaves none
    // there.
    QFile::remove(path);
    return fail(EIO, QStringLiteral("the published file does not hold what was written to it"));
}

void CheckedSaveFile::cancel()
{
    // A published file is out of reach of cancelling; after a failed read-back, readBack() has
    // removed it itself.
    if (m_committed)
        return;
    m_failed = true;
    if (m_file.isOpen())
        m_file.cancelWriting();
}

QString CheckedSaveFile::errorString() const
{
    if (!m_errorText.isEmpty())
        return m_errorText;
    if (m_errorNumber != 0)
        return QString::fromLocal8Bit(std::strerror(m_errorNumber));
    return QString();
}

QString CheckedSaveFile::withReason(const QString& sentence) const
{
    // The number goes first here, while errorString() prefers the text.
    return m_errorNumber != 0 ? SystemReason::withReason(sentence, m_errorNumber)
                              : SystemReason::withReason(sentence, errorString());
}

bool CheckedSaveFile::writeFile(const QString& path, QByteArrayView bytes, Content content, QString* error)
{
    CheckedSaveFile file(path, content);
    // The chain stops at the first failing step, and *error is left untouched on success.
    const bool written = file.open() && file.write(bytes) && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}
