// Rule-package indexes and archives from the content service. The first byte
// chooses the kind (even: cookie consent, odd: social metadata); the rest is an
// index, or, when it holds a zero byte, an index and an archive behind it. An
// accepted index names the archive of its own version with a bounded size, and a
// package is never accepted with an archive other than the one its index names.

#include "fuzz/FuzzTarget.h"

#include "shared/rulepackages/ConsentRulePackage.h"
#include "shared/rulepackages/SocialMetadataPackage.h"

#include <QCryptographicHash>

namespace {

struct ConsentRulePackageFuzzKind
{
    static auto parseIndex(const QByteArray& bytes, QString* error)
    {
        return ConsentRulePackage::parseIndex(bytes, error);
    }
    static auto validate(const QByteArray& index, const QByteArray& archive, const QString& library)
    {
        return ConsentRulePackage::validate(index, archive, library);
    }
};

struct SocialRulePackageFuzzKind
{
    static auto parseIndex(const QByteArray& bytes, QString* error)
    {
        return SocialMetadataPackage::parseIndex(bytes, error);
    }
    static auto validate(const QByteArray& index, const QByteArray& archive, const QString& library)
    {
        return SocialMetadataPackage::validate(index, archive, library);
    }
};

template <typename Package>
void fuzzRulePackageKind(const QByteArray& bytes, const QString& prefix, qint64 maxArchiveBytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    const QByteArray index = zero < 0 ? bytes : bytes.left(zero);
    QString reason;
    const auto parsed = Package::parseIndex(index, &reason);
    if (parsed) {
        FUZZ_CHECK(parsed->filename == prefix + parsed->version + QLatin1String(".zip"), "an index names another file");
        FUZZ_CHECK(parsed->size >= 1 && parsed->size <= maxArchiveBytes, "an index announces an unbounded archive");
        FUZZ_CHECK(parsed->sha256.size() == 64, "an index carries no SHA-256");
    } else {
        FUZZ_CHECK(!reason.isEmpty(), "a refused index without a reason");
    }
    if (zero < 0)
        return;
    const QByteArray archive = bytes.mid(zero + 1);
    const auto result = Package::validate(index, archive, QString());
    if (result.snapshot) {
        FUZZ_CHECK(parsed, "a package accepted with a refused index");
        FUZZ_CHECK(archive.size() == parsed->size, "a package accepted with an archive of another size");
        FUZZ_CHECK(QString::fromLatin1(QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex()) ==
                       parsed->sha256,
                   "a package accepted with an archive of another digest");
    }
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzRulePackageIndex)
{
    if (size < 1)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] % 2 == 0)
        fuzzRulePackageKind<ConsentRulePackageFuzzKind>(rest, QStringLiteral("cookie-consent-"),
                                                        ConsentRulePackage::MaxArchiveBytes);
    else
        fuzzRulePackageKind<SocialRulePackageFuzzKind>(rest, QStringLiteral("social-metadata-"),
                                                       SocialMetadataPackage::MaxArchiveBytes);
    return 0;
}
