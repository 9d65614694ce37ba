/*
 * Finds the top of a signer's certificate chain by asking openssl, link by link, which carried
 * certificate issued the one below. The PEM text is first split into one file per distinct
 * certificate, since each candidate is tried alone as the trust anchor. check.authority holds the
 * best name known so far at every step, so each early return leaves a usable result, and a
 * fingerprint is set only on reaching a certificate that names itself as issuer.
 */
#include "core/sealing/TimestampAuthority.h"

#include "core/records/CheckedFile.h"
#include "core/records/FileSystemUtil.h"
#include "core/sealing/TimestampOpenssl.h"
#include "core/sealing/TimestampText.h"

#include <QDir>
#include <QList>

#include <algorithm>

namespace TimestampAuthority {

namespace {

using TimestampOpenssl::RunEnd;

// A token carries its signer and the few certificates above it.
constexpr qsizetype MostCertificates = 16;
const QByteArray PemBegin = QByteArrayLiteral("-----BEGIN CERTIFICATE-----");
const QByteArray PemEnd = QByteArrayLiteral("-----END CERTIFICATE-----");

// The DER bytes serve to spot duplicates and to compute the fingerprint, the path is for openssl.
// A taken certificate is already a link of the chain and is not tried again, so the walk cannot
// circle.
struct Certificate
{
    QString path;
    QByteArray der;
    bool taken = false;
};

// The certificates of a PEM text, each as its own PEM text.
QList<QByteArray> pemBlocks(const QByteArray& text)
{
    QList<QByteArray> blocks;
    // Text between the blocks is dropped, and a block without an end marker ends the scan.
    for (qsizetype from = text.indexOf(PemBegin); from >= 0 && blocks.size() < MostCertificates;
         from = text.indexOf(PemBegin, from + PemBegin.size())) {
        const qsizetype end = text.indexOf(PemEnd, from);
        if (end < 0)
            break;
        blocks.append(text.mid(from, end + PemEnd.size() - from) + '\n');
    }
    return blocks;
}

QByteArray derOf(const QByteArray& pem)
{
    const qsizetype from = pem.indexOf(PemBegin);
    const qsizetype end = pem.indexOf(PemEnd);
    if (from < 0 || end < from)
        return {};
    // simplified() turns line breaks into blanks, which fromBase64() skips.
    return QByteArray::fromBase64(pem.mid(from + PemBegin.size(), end - from - PemBegin.size()).simplified());
}

} // namespace

void find(const QString& chain, const QString& signer, const QString& issuer, const QString& work,
          const QString& runtime, const TimestampRequestOptions& options, TimestampCheck& check)
{
    check.authority = issuer;
    check.authorityFingerprint.clear();
    const QByteArray signerDer = derOf(FileSystemUtil::readFile(signer));
    QList<Certificate> carried;
    for (const QByteArray& block : pemBlocks(FileSystemUtil::readFile(chain))) {
        const QByteArray der = derOf(block);
        const bool known = std::any_of(carried.cbegin(), carried.cend(),
                                       [&der](const Certificate& certificate) { return certificate.der == der; });
        if (der.isEmpty() || der == signerDer || known)
            continue;
        // Numbered by certificates kept, not blocks read: signer, A, A, B gives carried-0.pem for
        // A and carried-1.pem for B.
        const QString path = QDir(work).filePath(QStringLiteral("carried-%1.pem").arg(carried.size()));
        if (!CheckedFileWriter::writeFile(path, block))
            return;
        carried.append({path, der});
    }
    QString below = signer;
    // Each round takes one certificate, so the number carried bounds the rounds.
    for (qsizetype link = 0; link < carried.size(); ++link) {
        Certificate* above = nullptr;
        for (Certificate& candidate : carried) {
            if (candidate.taken)
                continue;
            // -partial_chain lets an intermediate certificate count as the anchor without its own
            // issuer, and -no_check_time keeps an expired one from breaking the link. A failed run
            // means trying the next candidate; a run that did not take place ends the search.
            const RunEnd end = TimestampOpenssl::run({QStringLiteral("verify"), QStringLiteral("-no_check_time"),
                                                      QStringLiteral("-partial_chain"), QStringLiteral("-CAfile"),
                                                      candidate.path, below},
                                                     runtime, options);
            if (end == RunEnd::NotRun)
                return;
            if (end == RunEnd::Succeeded) {
                above = &candidate;
                break;
            }
        }
        if (!above)
            return;
        QByteArray names;
        // Both names are printed with the same name options, so they can be compared as text
        // below.
        if (TimestampOpenssl::run({QStringLiteral("x509"), QStringLiteral("-in"), above->path, QStringLiteral("-noout"),
                                   QStringLiteral("-subject"), QStringLiteral("-issuer"), QStringLiteral("-nameopt"),
                                   QStringLiteral("RFC2253,-esc_msb")},
                                  runtime, options, &names) != RunEnd::Succeeded)
            return;
        above->taken = true;
        below = above->path;
        const QString subject = TimestampText::subject(names);
        // With a chain of signer, A and root R, this holds R's name after A. The next round
        // reaches R, whose subject equals its issuer, and adds the fingerprint.
        check.authority = TimestampText::issuer(names);
        // Without the check for empty, two missing lines would pass as equal names.
        if (!subject.isEmpty() && subject == check.authority) {
            check.authorityFingerprint = TimestampOpenssl::fingerprint(above->der);
            return;
        }
    }
}

} // namespace TimestampAuthority
