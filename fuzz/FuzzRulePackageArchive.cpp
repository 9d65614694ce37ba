// The rule packages' in-memory ZIP reader: the central directory walk over the
// raw bytes, then the listing, checks and extraction. An accepted archive holds
// only permitted, distinct names within the entry and total bounds; a refused
// one always says why.

#include "fuzz/FuzzTarget.h"

#include "shared/rulepackages/RulePackageSupport.h"

#include <QSet>

QUORVEX_FUZZ_TARGET(fuzzRulePackageArchive)
{
    constexpr qint64 entryLimit = 4096;
    constexpr quint64 totalLimit = 16384;
    RulePackageSupport::ZipPolicy policy;
    policy.maxArchiveBytes = 1048576;
    policy.maxTotalBytes = totalLimit;
    policy.maxEntries = 8;
    policy.allowed = [](const QString& name) {
        return !name.isEmpty() && name.size() <= 64 && !name.endsWith(QLatin1Char('/'));
    };
    policy.maxEntryBytes = [](const QString& name) {
        return name == QLatin1String("manifest.json") ? 512 : entryLimit;
    };
    policy.label = QStringLiteral("social-metadata");
    policy.directoryError = QStringLiteral("Unsafe or unsupported social-metadata ZIP directory");

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const auto entries = RulePackageSupport::readArchive(bytes, QString(), policy, &error);
    if (!entries) {
        FUZZ_CHECK(!error.isEmpty(), "a refused archive without a reason");
        FUZZ_CHECK(!error.contains(QLatin1String("ookie-consent")), "a message not relabelled for its kind");
        return 0;
    }
    FUZZ_CHECK(!entries->isEmpty() && quint32(entries->size()) <= policy.maxEntries, "an archive of unbounded entries");
    quint64 total = 0;
    QSet<QString> folded;
    for (auto entry = entries->constBegin(); entry != entries->constEnd(); ++entry) {
        FUZZ_CHECK(policy.allowed(entry.key()), "an entry of a name the policy refuses");
        FUZZ_CHECK(entry.value().size() <= policy.maxEntryBytes(entry.key()), "an entry beyond its size limit");
        FUZZ_CHECK(!folded.contains(entry.key().toCaseFolded()), "two entries of one name but for letter case");
        folded.insert(entry.key().toCaseFolded());
        total += quint64(entry.value().size());
    }
    FUZZ_CHECK(total <= totalLimit, "entries beyond the total limit");
    return 0;
}
