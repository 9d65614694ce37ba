// The raw response view and export of the HAR review: the body of one entry
// read again from the file whose list was loaded, previewed as bounded text on
// a worker or saved as the bytes the HAR holds.

#include "browser/network/HarReviewModel.h"
#include "browser/network/HarReviewText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <new>

namespace {

// The most bytes a text preview decodes. The consumer keeps one byte more, which is how a longer
// body is recognised.
constexpr qint64 HarPreviewBytes = 262144;

// Expects an encoding that is already trimmed, as parseRawResponse() passes it.
bool harIsBase64(const QString& encoding)
{
    return encoding.compare(QLatin1String("base64"), Qt::CaseInsensitive) == 0;
}

// A blank type does not count as binary, so such a body is shown as text when it is not base64.
bool harIsBinaryType(const QString& mimeType)
{
    return !isTextualMimeType(mimeType) && !mimeType.trimmed().isEmpty();
}

// Keeps what a preview needs of a body: a prefix of the decoded or plain
// bytes, or of the base64 text of a binary body.
class PreviewBodyConsumer : public StreamBodyConsumer
{
public:
    // Only one of the two keep limits is above 0: a textual type keeps up to 262145 decoded bytes,
    // any other type keeps base64 characters. The null device means that nothing is written out.
    PreviewBodyConsumer(const QString& encoding, const QString& mimeType)
        : m_encoding(encoding), m_mimeType(mimeType),
          m_base64(nullptr, isTextualMimeType(mimeType) ? HarPreviewBytes + 1 : 0,
                   isTextualMimeType(mimeType) ? 0 : HarReviewLimits::RawTextCharacters)
    {}

    bool consume(QByteArrayView bytes, QString* error) override
    {
        if (harIsBase64(m_encoding))
            return m_base64.consume(bytes, error);
        // Nothing is kept, because parseRawResponse() answers these cases with a message alone.
        // Returning true lets the read go on to its end, where false would report a failure.
        if (!m_encoding.isEmpty() || harIsBinaryType(m_mimeType))
            return true;
        // With 262000 bytes held, the room is 145: of a piece of 1000 bytes 145 are appended and
        // the cut is noted. Once the room is 0, later pieces add nothing.
        const qsizetype room = HarPreviewBytes + 1 - m_plain.size();
        if (bytes.size() > room)
            m_plainTruncated = true;
        m_plain.append(bytes.first(qMin(room, bytes.size())));
        return true;
    }
    // Only base64 is checked at its end here; the ending of plain text is judged in
    // harTextPreview(), which knows whether it was cut.
    bool finish(QString* error) override { return !harIsBase64(m_encoding) || m_base64.finish(error); }

    const StreamingBase64& base64() const { return m_base64; }
    QByteArray plain() const { return m_plain; }
    bool plainTruncated() const { return m_plainTruncated; }

private:
    QString m_encoding;
    QString m_mimeType;
    StreamingBase64 m_base64;
    QByteArray m_plain;
    bool m_plainTruncated = false;
};

// The text preview of kept bytes in a charset (UTF-8 when none); false with
// the error when the bytes are no text of it.
bool harTextPreview(QByteArray bytes, bool truncated, const QString& charset, HarReviewModel::RawResponseResult* result)
{
    // 262145 kept bytes are cut to 262144 and marked as truncated; a body of exactly 262144 bytes
    // stays whole.
    if (bytes.size() > HarPreviewBytes) {
        bytes.truncate(HarPreviewBytes);
        truncated = true;
    }
    QStringDecoder decoder =
        charset.isEmpty() ? QStringDecoder(QStringDecoder::Utf8) : QStringDecoder(charset.toUtf8().constData());
    if (!decoder.isValid()) {
        result->error =
            QCoreApplication::translate("HarReview", "The selected HAR response uses an unsupported text charset: %1.")
                .arg(charset);
        return false;
    }
    const QString text = decoder.decode(bytes);
    // An unfinished character at the end is an error only for a whole body. A cut can fall inside
    // one, such as between the two bytes of "é", and must not make valid text look broken.
    const bool invalid = decoder.hasError() || (!truncated && !utf8EndedWhole(decoder));
    if (invalid) {
        result->error =
            charset.isEmpty()
                ? QCoreApplication::translate("HarReview", "The selected HAR response body is not valid UTF-8 text.")
                : QCoreApplication::translate("HarReview", "The selected HAR response body is not valid %1 text.")
                      .arg(charset);
        return false;
    }
    result->text = boundedRawPlainText(text, &truncated);
    // Only ever raised: the flag may already be set because the capture itself was cut, and a
    // preview that fits must not clear it.
    if (truncated)
        result->truncated = true;
    return true;
}

} // namespace

// Runs on a pool thread, so it uses its arguments alone and no member of the model. The outcome is
// a result with an error, a placeholder or a preview; a download can be offered along with a
// preview or with a decoding error.
HarReviewModel::RawResponseResult HarReviewModel::parseRawResponse(const QString& path, int sourceIndex,
                                                                   const QByteArray& digest, const QString& url,
                                                                   const QString& mimeType,
                                                                   const RawBodyDescriptor& descriptor,
                                                                   const HarCancelFlag& cancel)
{
    RawResponseResult result;
    // The two flags start equal but part later: cutting the preview sets only truncated, while
    // captureTruncated keeps telling whether the recorded body is incomplete.
    result.truncated = result.captureTruncated = descriptor.captureTruncated;
    result.omittedBytes = descriptor.omittedBytes;
    result.truncationReason = descriptor.truncationReason;
    const QString changed = QCoreApplication::translate(
        "HarReview", "The HAR file changed after its request list was loaded. Close and reopen the "
                     "acquisition before viewing response data.");
    if (digest.isEmpty()) {
        result.error = changed;
        return result;
    }
    const QString encoding = descriptor.contentEncoding.trimmed();
    PreviewBodyConsumer consumer(encoding, mimeType);
    HarStreamTarget target;
    const HarStreamResult read =
        HarStreamReader::readTargetBody(path, sourceIndex, &consumer, digest, changed, cancel, &target);
    // The result has neither text nor error. loadRawResponse() and clearRawResponse() raise the
    // generation whenever they set the flag, so applyRawResponse() drops it.
    if (read.cancelled)
        return result;
    if (!read.error.isEmpty()) {
        result.error = read.error;
        return result;
    }
    if (!target.entrySeen) {
        result.error = QCoreApplication::translate("HarReview", "The selected HAR request is no longer available.");
        return result;
    }
    const QString notAvailable =
        QCoreApplication::translate("HarReview", "[Response body is not available in this HAR entry.]");
    // A body that the list already knew to be absent gives a placeholder text. One that the list
    // promised but this read did not meet is an error, as in the checks that follow.
    if (!descriptor.hasContent) {
        result.text = notAvailable;
        return result;
    }
    if (!target.contentSeen) {
        result.error = QCoreApplication::translate(
            "HarReview", "The selected HAR request does not contain a response content object.");
        return result;
    }
    if (!descriptor.hasContentText) {
        result.text =
            descriptor.captureState.isEmpty()
                ? notAvailable
                : QCoreApplication::translate("HarReview", "[Response body is not available; capture state: %1.]")
                      .arg(descriptor.captureState);
        return result;
    }
    if (!target.textSeen) {
        result.error =
            QCoreApplication::translate("HarReview", "The selected HAR response body is no longer available.");
        return result;
    }
    // Called before the text is decoded, so a body that is not valid text can still be saved.
    // Unsupported encodings and plain bodies of a binary type return without it, in line with what
    // exportRawResponseFile() refuses.
    const auto offerDownload = [&] {
        result.downloadAvailable = true;
        result.sourceIndex = sourceIndex;
        result.suggestedFileName = safeResponseFileName(url, mimeType, descriptor.captureTruncated);
    };
    if (harIsBase64(encoding)) {
        offerDownload();
        if (isTextualMimeType(mimeType)) {
            // Base64 holds the bytes as they were sent, so the charset of the MIME type applies to
            // them.
            harTextPreview(consumer.base64().keptBytes(), consumer.base64().bytesTruncated(),
                           charsetFromMimeType(mimeType), &result);
            return result;
        }
        result.binary = true;
        bool truncated = consumer.base64().charactersTruncated();
        const QString type = mimeType.trimmed();
        const QString header = boundedRawPlainText(
            type.isEmpty() ? QCoreApplication::translate("HarReview", "[Binary response body; base64 preview]\n")
                           : QCoreApplication::translate("HarReview", "[Binary response body (%1); base64 preview]\n")
                                 .arg(mimeType),
            &truncated);
        QString characters = QString::fromLatin1(consumer.base64().keptCharacters());
        // The header counts towards the limit too, so the base64 characters get only what it
        // leaves, and never a negative room.
        const qsizetype room = qMax<qsizetype>(0, HarReviewLimits::RawTextCharacters - header.size());
        if (characters.size() > room) {
            characters.truncate(room);
            truncated = true;
        }
        QString text = header + boundedRawPlainText(characters, &truncated);
        // The two parts were bounded one by one; this holds the joined text to the same limit.
        if (text.size() > HarReviewLimits::RawTextCharacters) {
            text.truncate(HarReviewLimits::RawTextCharacters);
            truncated = true;
        }
        result.text = text;
        if (truncated)
            result.truncated = true;
        return result;
    }
    if (!encoding.isEmpty()) {
        result.error =
            QCoreApplication::translate("HarReview", "The selected HAR response uses unsupported content encoding: %1.")
                .arg(encoding);
        return result;
    }
    if (harIsBinaryType(mimeType)) {
        result.binary = true;
        bool truncated = false;
        // The MIME type comes from the HAR file and can be of any length, so even this short
        // message is bounded.
        result.text = boundedRawPlainText(
            QCoreApplication::translate("HarReview", "[Binary response body (%1); no safe text preview is available.]")
                .arg(mimeType),
            &truncated);
        if (truncated)
            result.truncated = true;
        return result;
    }
    offerDownload();
    // No charset is passed, whatever the MIME type says: plain HAR text arrives as UTF-8. A body
    // marked ISO-8859-1 is decoded as UTF-8 here, and only the export encodes it into that
    // charset.
    harTextPreview(consumer.plain(), consumer.plainTruncated(), QString(), &result);
    return result;
}

// Drops the previous body and error before anything is checked, so a failed request never leaves
// another entry's data on view. At most one worker runs at a time; a request made meanwhile waits.
void HarReviewModel::loadRawResponse(int row)
{
    if (m_rawBusy && m_rawCancel)
        m_rawCancel->store(true);
    // Makes the result of a running worker stale even if it finishes before it notices the cancel
    // flag.
    ++m_rawGeneration;
    setRawResponseLoading(false);
    setRawResponseError({});
    resetRawResponseData();
    if (!m_loaded || m_sourcePath.isEmpty()) {
        setRawResponseError(QCoreApplication::translate(
            "HarReview", "HAR response data is not available until the HAR file is loaded."));
        return;
    }
    const Entry* entry = entryAt(row);
    if (!entry || entry->sourceIndex < 0) {
        setRawResponseError(
            QCoreApplication::translate("HarReview", "The selected HAR request is no longer available."));
        return;
    }
    setRawResponseLoading(true);
    // Copies everything the worker needs, so that it does not depend on the entry list staying as
    // it is.
    RawRequest request;
    request.present = true;
    request.path = m_sourcePath;
    request.digest = m_loadedDigest;
    request.url = entry->url;
    request.mimeType = entry->mimeType;
    request.descriptor = entry->bodyDescriptor;
    request.sourceIndex = entry->sourceIndex;
    request.loadGeneration = m_loadGeneration;
    request.rawGeneration = m_rawGeneration;
    // There is one waiting place, and the newest request takes it: with row 3 being read, choosing
    // 4 and then 5 means that 4 is never read.
    if (m_rawBusy)
        m_pendingRaw = request;
    else
        startRawResponseLoad(request);
}

void HarReviewModel::startRawResponseLoad(const RawRequest& request)
{
    m_rawBusy = true;
    // A new flag for each run, since the old one may already be set and would cancel this run at
    // once.
    m_rawCancel = std::make_shared<std::atomic_bool>(false);
    auto* watcher = new QFutureWatcher<RawResponseResult>(this);
    const quint64 loadGeneration = request.loadGeneration;
    const quint64 rawGeneration = request.rawGeneration;
    // Connected before the future is set, so that the end of a very quick run is not missed.
    connect(watcher, &QFutureWatcher<RawResponseResult>::finished, this,
            [this, watcher, loadGeneration, rawGeneration] {
                RawResponseResult result;
                try {
                    // An exception thrown on the worker is thrown again here; it has to become an
                    // error text, as it must not escape into the event loop.
                    result = watcher->result();
                } catch (const std::bad_alloc&) {
                    result.error = QCoreApplication::translate(
                        "HarReview", "Not enough memory to review the selected HAR response body.");
                } catch (...) {
                    result.error =
                        QCoreApplication::translate("HarReview", "HAR response-body parsing failed unexpectedly.");
                }
                watcher->deleteLater();
                // The busy flag is still set while the result is applied, so a load started by a
                // slot of its signals waits its turn. It has to be cleared before the next call,
                // which does nothing while a load is running.
                applyRawResponse(result, loadGeneration, rawGeneration);
                m_rawBusy = false;
                startPendingRawResponseLoad();
            });
    const HarCancelFlag cancel = m_rawCancel;
    // The lambda holds copies and no pointer to the model, so the worker may outlast it.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [request, cancel] {
        return HarReviewModel::parseRawResponse(request.path, request.sourceIndex, request.digest, request.url,
                                                request.mimeType, request.descriptor, cancel);
    }));
}

void HarReviewModel::applyRawResponse(const RawResponseResult& result, quint64 loadGeneration, quint64 rawGeneration)
{
    // Both counters must still have the values copied into the request. A request made at raw
    // generation 5 is dropped without a signal once clearRawResponse() has made it 6.
    if (loadGeneration != m_loadGeneration || rawGeneration != m_rawGeneration)
        return;
    setRawResponseLoading(false);
    const auto publishDownload = [&] {
        m_raw.downloadAvailable = result.downloadAvailable;
        m_raw.captureTruncated = result.captureTruncated;
        m_raw.omittedBytes = result.omittedBytes;
        m_raw.truncationReason = result.truncationReason;
        m_raw.sourceIndex = result.sourceIndex;
        m_raw.suggestedFileName = result.suggestedFileName;
    };
    if (!result.error.isEmpty()) {
        resetRawResponseData();
        // The body could not be shown but can be saved, so the download data is published again
        // after the reset, while loaded stays false.
        if (result.downloadAvailable) {
            publishDownload();
            emit rawResponseChanged();
        }
        setRawResponseError(result.error);
        return;
    }
    setRawResponseError({});
    publishDownload();
    m_raw.text = result.text;
    m_raw.truncated = result.truncated;
    m_raw.binary = result.binary;
    m_raw.loaded = true;
    // Emitted after the last member is set, so that listeners see one complete state.
    emit rawResponseChanged();
}

void HarReviewModel::startPendingRawResponseLoad()
{
    if (!m_pendingRaw.present || m_rawBusy)
        return;
    // A copy, because the next line empties the waiting place.
    const RawRequest request = m_pendingRaw;
    clearPendingRawResponseLoad();
    // A waiting request can have become stale too, for instance when a later loadRawResponse()
    // stopped at a row that no longer exists.
    if (request.loadGeneration == m_loadGeneration && request.rawGeneration == m_rawGeneration)
        startRawResponseLoad(request);
}

void HarReviewModel::clearPendingRawResponseLoad()
{
    m_pendingRaw = RawRequest();
}

// Does not wait for a running worker: its result will be stale, and the busy flag stays set until
// its finished handler has run.
void HarReviewModel::clearRawResponse()
{
    if (m_rawCancel)
        m_rawCancel->store(true);
    ++m_rawGeneration;
    clearPendingRawResponseLoad();
    setRawResponseLoading(false);
    setRawResponseError({});
    resetRawResponseData();
}

void HarReviewModel::resetRawResponseData()
{
    const RawState& raw = m_raw;
    // True if any member differs from the empty state, so that clearing twice signals once. Index
    // 0 is a real entry, hence the test for 0 or more.
    const bool set = raw.loaded || !raw.text.isEmpty() || raw.truncated || raw.binary || raw.downloadAvailable ||
                     raw.captureTruncated || raw.omittedBytes != 0 || !raw.truncationReason.isEmpty() ||
                     !raw.suggestedFileName.isEmpty() || raw.sourceIndex >= 0;
    if (!set)
        return;
    m_raw = RawState();
    emit rawResponseChanged();
}

void HarReviewModel::setRawResponseLoading(bool loading)
{
    // Signals real changes only. A new load during a running one turns the flag off and on again,
    // so listeners get two signals.
    if (m_rawLoading == loading)
        return;
    m_rawLoading = loading;
    emit rawResponseLoadingChanged();
}

void HarReviewModel::setRawResponseError(const QString& error)
{
    if (m_rawError == error)
        return;
    m_rawError = error;
    emit rawResponseErrorChanged();
}
