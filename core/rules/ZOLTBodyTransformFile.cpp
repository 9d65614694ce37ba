// Transforms of a body file: one stage per spec, each one sequential read of
// its source and one write of its target, in 262,144-byte reads; exact
// case-sensitive specs work on bytes, the others on decoded UTF-8 text.

#include "core/rules/ZOLTBodyTransformer.h"
#include "core/rules/ZOLTStreamingTextTransform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace {

bool writeAllBytes(QFile* file, QByteArrayView bytes, QString* error)
{
    if (bytes.isEmpty())
        return true;
    if (!file) {
        *error = QStringLiteral("Output file is unavailable");
        return false;
    }
    if (file->write(bytes.data(), bytes.size()) != bytes.size()) {
        *error = file->errorString();
        return false;
    }
    return true;
}

bool openStageFiles(QFile* source, QFile* target, QString* error)
{
    if (!source->open(QIODevice::ReadOnly)) {
        *error = source->errorString();
        return false;
    }
    if (!target->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = target->errorString();
        return false;
    }
    return true;
}

bool flushStage(QFile* target, QString* error)
{
    if (target->flush())
        return true;
    *error = target->errorString();
    return false;
}

// Reads the next piece; false (and *error) when the read failed.
bool readPiece(QFile* source, QByteArray* piece, QString* error)
{
    *piece = source->read(ZOLTBodyTransformer::ReadBytes);
    if (piece->isEmpty() && source->error() != QFileDevice::NoError) {
        *error = source->errorString();
        return false;
    }
    return true;
}

// Whether the bytes end inside a UTF-8 sequence (a lead byte that lacks some
// of its continuation bytes): the decoder keeps such a tail waiting for more.
bool endsInsideSequence(QByteArrayView tail)
{
    qsizetype continuation = 0;
    for (qsizetype i = tail.size() - 1; i >= 0 && continuation < 4; --i) {
        const uchar byte = uchar(tail.at(i));
        if ((byte & 0xc0) == 0x80) {
            ++continuation;
            continue;
        }
        const qsizetype length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
        return length > continuation + 1;
    }
    return false;
}

// The byte pass of one exact, case-sensitive spec.
bool transformBytes(const QString& sourcePath, const QString& targetPath, const ZOLTBodyTransformSpec& spec,
                    qint64* replacements, QString* error)
{
    QFile source(sourcePath);
    QFile target(targetPath);
    if (!openStageFiles(&source, &target, error))
        return false;
    const QByteArray needle = spec.pattern.toUtf8();
    const QByteArray replacement = spec.replacement.toUtf8();
    const qsizetype keep = std::max<qsizetype>(needle.size() - 1, 0);
    QByteArray buffer;
    for (;;) {
        QByteArray piece;
        if (!readPiece(&source, &piece, error))
            return false;
        const bool final = piece.isEmpty();
        buffer.append(piece);
        const qsizetype limit = final ? buffer.size() : std::max<qsizetype>(buffer.size() - keep, 0);
        qsizetype pos = 0;
        while (pos < limit) {
            const qsizetype found = buffer.indexOf(needle, pos);
            if (found < 0 || found >= limit)
                break;
            if (!writeAllBytes(&target, QByteArrayView(buffer).sliced(pos, found - pos), error) ||
                !writeAllBytes(&target, replacement, error))
                return false;
            ++*replacements;
            pos = found + needle.size();
        }
        if (pos < limit && !writeAllBytes(&target, QByteArrayView(buffer).sliced(pos, limit - pos), error))
            return false;
        buffer.remove(0, std::max(pos, limit));
        if (final)
            break;
    }
    return flushStage(&target, error);
}

// The text pass of one spec: regular expressions and case-insensitive text.
bool transformTextFile(const QString& sourcePath, const QString& targetPath, const ZOLTBodyTransformSpec& spec,
                       qint64* replacements, QString* error)
{
    QFile source(sourcePath);
    QFile target(targetPath);
    if (!openStageFiles(&source, &target, error))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    ZOLTStreamingTextTransform transform(spec);
    QString writeError;
    QByteArray tail; // the last bytes read, for a sequence cut off at the end
    // Output that cannot be UTF-8 (half a surrogate pair, also across two
    // pieces) fails the stage: the encoder would put U+FFFD in its place.
    QString carried; // a high surrogate that ended the last piece
    bool unencodable = false;
    const auto sink = [&](QStringView piece) {
        QString joined;
        if (!carried.isEmpty()) {
            joined = carried + piece.toString();
            piece = joined;
            carried.clear();
        }
        if (!piece.isEmpty() && piece.back().isHighSurrogate()) {
            carried = piece.back();
            piece.chop(1);
        }
        if (!piece.isValidUtf16()) {
            unencodable = true;
            return false;
        }
        return writeAllBytes(&target, piece.toUtf8(), &writeError);
    };
    for (;;) {
        QByteArray piece;
        if (!readPiece(&source, &piece, error))
            return false;
        const bool final = piece.isEmpty();
        const QString text = decoder.decode(piece);
        transform.pending.append(text);
        if (!final)
            tail = (tail + piece).right(4);
        if (decoder.hasError() || (final && endsInsideSequence(tail))) {
            *error = QStringLiteral("Body is not valid UTF-8 text");
            return false;
        }
        QString transformError;
        if (!transform.consume(final, sink, &transformError)) {
            *error = !transformError.isEmpty() ? transformError
                     : unencodable             ? QStringLiteral("Could not encode transformed UTF-8 text")
                                               : writeError;
            return false;
        }
        if (final)
            break;
    }
    if (!carried.isEmpty()) {
        *error = QStringLiteral("Could not encode transformed UTF-8 text");
        return false;
    }
    *replacements = transform.replacements;
    return flushStage(&target, error);
}

} // namespace

ZOLTBodyTransformResult ZOLTBodyTransformer::transformFile(const QString& inputPath, const QString& outputPath,
                                                           const QString& contentType,
                                                           const QList<ZOLTBodyTransformSpec>& specs)
{
    ZOLTBodyTransformResult result;
    result.inputBytes = QFileInfo(inputPath).size();
    if (specs.isEmpty()) {
        result.error = QStringLiteral("No body transforms were provided");
        return result;
    }
    QTemporaryDir workspace(QDir::tempPath() + QStringLiteral("/zolt-body-transform-XXXXXX"));
    if (!workspace.isValid()) {
        result.error = QStringLiteral("Could not create transform workspace");
        return result;
    }
    QString source = inputPath;
    for (qsizetype index = 0; index < specs.size(); ++index) {
        const ZOLTBodyTransformSpec& spec = specs.at(index);
        if (spec.pattern.isEmpty()) {
            result.error = QStringLiteral("Transform pattern must not be empty");
            return result;
        }
        const bool bytePass = spec.mode == ZOLTBodyTransformSpec::Exact && spec.caseSensitive;
        if (!bytePass && !isTextContentType(contentType)) {
            result.error = QStringLiteral("%1 transform requires a UTF-8 text content type")
                               .arg(spec.mode == ZOLTBodyTransformSpec::Regex ? QStringLiteral("Regex")
                                                                              : QStringLiteral("Case-insensitive"));
            return result;
        }
        const QString target =
            index + 1 == specs.size() ? outputPath : workspace.filePath(QStringLiteral("stage-%1.body").arg(index));
        qint64 replacements = 0;
        QString error;
        const bool done = bytePass ? transformBytes(source, target, spec, &replacements, &error)
                                   : transformTextFile(source, target, spec, &replacements, &error);
        if (!done) {
            result.error = error;
            return result;
        }
        result.replacements += replacements;
        source = target;
    }
    result.outputBytes = QFileInfo(outputPath).size();
    result.ok = true;
    result.changed = result.replacements > 0;
    return result;
}
