// Saving the response body of a listed entry: the bytes the HAR holds, read
// again from the very file whose list was loaded, written through a save file
// so that a target is only ever replaced by a complete body.

#include "browser/network/HarReviewModel.h"
#include "browser/network/HarReviewText.h"
#include "core/util/CheckedSaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <memory>

namespace {

// The error text is set only on failure and through an unchecked pointer, so a caller must pass a
// real one.
bool harExportWrite(QIODevice* device, const QByteArray& bytes, QString* error)
{
    // An empty piece succeeds without touching the device. A short write counts as a failure just
    // like -1: 4000 of 4096 bytes written returns false.
    if (bytes.isEmpty() || device->write(bytes) == bytes.size())
        return true;
    *error = QCoreApplication::translate("HarReview", "Could not write the complete response body: %1")
                 .arg(device->errorString());
    return false;
}

// A plain text body: its UTF-8 bytes as they are, or re-encoded into the
// charset of its MIME type.
class PlainExportConsumer : public StreamBodyConsumer
{
public:
    // Without a charset no encoder is made and consume() passes the bytes through. A constructor
    // cannot return a failure, so an unknown charset is kept as a text, which the caller reads
    // before any body is streamed.
    PlainExportConsumer(QIODevice* device, const QString& charset) : m_device(device), m_charset(charset)
    {
        if (m_charset.isEmpty())
            return;
        // Stateless makes each encode() call stand alone. That fits here because m_decoder hands
        // on whole characters only, so no surrogate pair is split between two calls.
        m_encoder = QStringEncoder(m_charset.toUtf8().constData(), QStringConverter::Flag::Stateless);
        if (!m_encoder.isValid())
            m_constructionError = QCoreApplication::translate(
                                      "HarReview", "The selected HAR response uses an unsupported text charset: %1.")
                                      .arg(m_charset);
    }

    QString constructionError() const { return m_constructionError; }

    bool consume(QByteArrayView bytes, QString* error) override
    {
        if (!m_constructionError.isEmpty()) {
            *error = m_constructionError;
            return false;
        }
        if (m_charset.isEmpty())
            return harExportWrite(m_device, bytes.toByteArray(), error);
        // The decoder keeps its state between calls, so a character may be cut by a piece's end:
        // for "é" (C3 A9), a piece ending in C3 gives nothing for it yet, and A9 at the start of
        // the next piece completes it.
        const QString characters = m_decoder.decode(bytes);
        if (m_decoder.hasError()) {
            *error = QCoreApplication::translate("HarReview", "The selected HAR response text is not valid UTF-8.");
            return false;
        }
        return encodeAndWrite(characters, error);
    }

    bool finish(QString* error) override
    {
        if (!m_constructionError.isEmpty()) {
            *error = m_constructionError;
            return false;
        }
        if (m_charset.isEmpty())
            return true;
        // consume() cannot tell a sequence cut off at the body's end from one that goes on in the
        // next piece, so the end is checked here.
        if (!utf8EndedWhole(m_decoder)) {
            if (error->isEmpty())
                *error = QCoreApplication::translate("HarReview", "The selected HAR response text is not valid UTF-8.");
            return false;
        }
        return true;
    }

private:
    bool encodeAndWrite(const QString& characters, QString* error)
    {
        const QByteArray bytes = m_encoder.encode(characters);
        // Checked before the write, so no replacement bytes reach the device. A "€" bound for
        // ISO-8859-1, which has no such character, fails the export instead of being saved as
        // something else.
        if (m_encoder.hasError()) {
            *error = QCoreApplication::translate(
                         "HarReview", "The selected HAR response contains text that cannot be represented as %1 bytes.")
                         .arg(m_charset);
            return false;
        }
        return harExportWrite(m_device, bytes, error);
    }

    // Not owned: it belongs to the save file, which must outlive this consumer.
    QIODevice* m_device;
    QString m_charset;
    QString m_constructionError;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QStringEncoder m_encoder;
};

class Base64ExportConsumer : public StreamBodyConsumer
{
public:
    // The keep limits are both 0: nothing is held back for a preview, the decoded bytes just go to
    // the device.
    explicit Base64ExportConsumer(QIODevice* device) : m_base64(device, 0, 0) {}
    bool consume(QByteArrayView bytes, QString* error) override { return m_base64.consume(bytes, error); }
    bool finish(QString* error) override { return m_base64.finish(error); }

private:
    StreamingBase64 m_base64;
};

// The path with links resolved, also for a target that does not exist yet: canonicalFilePath() is
// empty for such a file, so its folder is resolved and the name added. With /link pointing to
// /data, a new /link/a.bin becomes /data/a.bin. If the folder is missing too, the absolute path is
// returned.
QString harCanonicalTarget(const QFileInfo& target, const QString& absolute)
{
    if (target.exists())
        return target.canonicalFilePath();
    const QString folder = target.absoluteDir().canonicalPath();
    return folder.isEmpty() ? absolute : QDir(folder).filePath(target.fileName());
}

} // namespace

bool HarReviewModel::exportRawResponse(int row, const QString& path, QString* error) const
{
    QString local;
    // The caller may pass no error pointer; the reference then binds to the local text, so
    // everything below can write to it without a check.
    QString& message = error ? *error : local;
    message.clear();
    const auto fail = [&message](const QString& text) {
        message = text;
        return false;
    };
    // The download flag is set by applyRawResponse(), so a body must have been loaded for review
    // before it can be exported.
    if (!m_loaded || m_sourcePath.isEmpty() || !m_raw.downloadAvailable)
        return fail(
            QCoreApplication::translate("HarReview", "The selected HAR response body is not available for download."));
    const Entry* entry = entryAt(row);
    // The row must still be the entry whose body was loaded: with the body of entry 7 loaded, a
    // row that now holds entry 9 is refused.
    if (!entry || entry->sourceIndex < 0 || entry->sourceIndex != m_raw.sourceIndex)
        return fail(QCoreApplication::translate("HarReview", "The selected HAR request is no longer available."));
    if (path.trimmed().isEmpty() || path.contains(QChar(0)))
        return fail(QCoreApplication::translate("HarReview", "The response download path is empty or invalid."));

    const QFileInfo source(m_sourcePath);
    const QFileInfo target(path);
    const QString sourceAbsolute = QDir::cleanPath(source.absoluteFilePath());
    const QString targetAbsolute = QDir::cleanPath(target.absoluteFilePath());
    // The canonical path is empty when the source no longer exists; the absolute one keeps the
    // comparison below meaningful.
    const QString sourceCanonical = source.canonicalFilePath().isEmpty() ? sourceAbsolute : source.canonicalFilePath();
    const QString targetCanonical = harCanonicalTarget(target, targetAbsolute);
    if (QDir::cleanPath(sourceCanonical) == QDir::cleanPath(targetCanonical))
        return fail(QCoreApplication::translate("HarReview", "The response body cannot replace its source HAR file."));
    return exportRawResponseFile(m_sourcePath, entry->sourceIndex, m_loadedDigest, entry->mimeType,
                                 entry->bodyDescriptor, targetAbsolute, &message);
}

// Refuses what the descriptor already rules out before a target is opened, then streams the body
// into the save file and commits last. Every failure after the opening has to cancel the file
// first. The error pointer must not be null.
bool HarReviewModel::exportRawResponseFile(const QString& sourcePath, int sourceIndex, const QByteArray& digest,
                                           const QString& mimeType, const RawBodyDescriptor& descriptor,
                                           const QString& targetPath, QString* error)
{
    const QString changed = QCoreApplication::translate(
        "HarReview", "The HAR file changed after its request list was loaded. Close and reopen "
                     "the acquisition before exporting response data.");
    const auto fail = [error](const QString& text) {
        *error = text;
        return false;
    };
    // Without a digest there is nothing to compare the file with, so it is treated as changed.
    if (digest.isEmpty())
        return fail(changed);
    if (!descriptor.hasContent || !descriptor.hasContentText)
        return fail(QCoreApplication::translate("HarReview", "The selected HAR response body is not available."));
    const QString encoding = descriptor.contentEncoding.trimmed();
    const bool base64 = encoding.compare(QLatin1String("base64"), Qt::CaseInsensitive) == 0;
    if (!base64 && !encoding.isEmpty())
        return fail(
            QCoreApplication::translate("HarReview", "The selected HAR response uses unsupported content encoding: %1.")
                .arg(encoding));
    // A body of a binary type stored as plain text is refused, while one with no type at all
    // passes and is written as text. So "image/png" without base64 stops here and a blank type
    // does not.
    if (!base64 && !isTextualMimeType(mimeType) && !mimeType.trimmed().isEmpty())
        return fail(QCoreApplication::translate(
            "HarReview", "The selected binary HAR response has no base64 encoding, so its original bytes "
                         "cannot be reconstructed safely."));

    CheckedSaveFile file(targetPath);
    if (!file.open())
        return fail(QCoreApplication::translate("HarReview", "Could not open the response download file: %1")
                        .arg(file.errorString()));
    std::unique_ptr<StreamBodyConsumer> consumer;
    if (base64) {
        consumer = std::make_unique<Base64ExportConsumer>(&file.device());
    } else {
        auto plain = std::make_unique<PlainExportConsumer>(&file.device(), charsetFromMimeType(mimeType));
        if (!plain->constructionError().isEmpty()) {
            file.cancel();
            return fail(plain->constructionError());
        }
        consumer = std::move(plain);
    }
    HarStreamTarget target;
    // The digest of the loaded list goes along with the text to report for a changed file. The
    // empty cancel flag means that an export, unlike a preview, is not cancelled midway.
    const HarStreamResult read =
        HarStreamReader::readTargetBody(sourcePath, sourceIndex, consumer.get(), digest, changed, {}, &target);
    // Part of the body may already have been written when the read fails; cancelling keeps it from
    // becoming the target.
    if (!read.error.isEmpty()) {
        file.cancel();
        return fail(read.error);
    }
    // A read can end without an error and still not have met the body. Without this check an empty
    // file would be committed as a success.
    if (!target.entrySeen || !target.contentSeen || !target.textSeen) {
        file.cancel();
        return fail(QCoreApplication::translate("HarReview", "The selected HAR response body is no longer available."));
    }
    if (!file.commit())
        return fail(QCoreApplication::translate("HarReview", "Could not finish saving the response body: %1")
                        .arg(file.errorString()));
    return true;
}
