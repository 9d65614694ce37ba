// What each time-stamp service cost the final package: the package contents
// packed again with and without each service's artifacts, beside the measured
// service work. Only the timing log learns the result.

#include "browser/evidence/EvidenceTiming.h"
#include "browser/evidence/finalization/EvidenceFinalizationWorker.h"
#include "browser/evidence/finalization/EvidencePackage.h"
#include "browser/evidence/finalization/EvidenceTimestampStage.h"
#include "core/archive/Bit7zWrapper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <array>

namespace {

// Keeps the order of the paths; an empty list gives an empty array, so the record's field is
// present in either case.
QJsonArray counterfactualArray(const QStringList& paths)
{
    QJsonArray array;
    for (const QString& path : paths)
        array.append(path);
    return array;
}

} // namespace

// Packs the same contents four times into a temporary directory, logs one record per variant, then
// one per feature with the estimated saving, and at the end the package record itself. package()
// calls this as its last step and leaves the logging of packageRecord to it; the record comes by
// value, so the additions below stay local. Nothing here changes the finished package or the
// result of the sealing.
void EvidenceFinalizationWorker::measureCounterfactual(const EvidenceTimestampStage& stage, const QStringList& contents,
                                                       QJsonObject packageRecord)
{
    // Files count as the service's share only when they are in the packed contents. When the
    // service added nothing the list stays empty, its variant packs the full contents again, and
    // the difference between the two is measuring noise.
    QStringList freeTsa;
    if (stage.freeTsaPackaged()) {
        QStringList candidates{stage.queryPath()};
        if (stage.textPackaged())
            candidates << stage.textPath();
        candidates << stage.replyPath();
        for (const QString& path : candidates)
            if (contents.contains(path))
                freeTsa << path;
    }
    QStringList blockchain;
    if (stage.blockchainPackaged() && contents.contains(stage.blockchainArtifact()))
        blockchain << stage.blockchainArtifact();
    const QStringList both = freeTsa + blockchain;
    // The index ties variants, inputs, excluded and results together: 0 everything, 1 without
    // FreeTSA, 2 without blockchain, 3 without both. The features below refer to these numbers, so
    // a new or moved variant must change in all of the arrays and there.
    const std::array<QString, 4> variants{QStringLiteral("all_features"), QStringLiteral("without_freetsa"),
                                          QStringLiteral("without_blockchain"), QStringLiteral("without_both")};
    const std::array<QStringList, 4> inputs{contents, withoutFiles(contents, freeTsa),
                                            withoutFiles(contents, blockchain),
                                            withoutFiles(withoutFiles(contents, freeTsa), blockchain)};
    const std::array<QStringList, 4> excluded{QStringList(), freeTsa, blockchain, both};
    std::array<PackageCounterfactualResult, 4> results;
    // Named before any packing, so that the records carry their variant also when no temporary
    // directory could be made.
    for (int i = 0; i < 4; ++i)
        results[size_t(i)].variant = variants[size_t(i)];

    // Covers the whole experiment, including the creation and removal of the directory, and so
    // exceeds the sum of the four packing times.
    QElapsedTimer benchmark;
    benchmark.start();
    bool directoryRemoved = false;
    QString directoryPath;
    const QString temp = m_job.temporaryFolder;
    std::unique_ptr<QTemporaryDir> directory;
    // QTemporaryDir does not create missing parent folders, hence mkpath first. An empty folder
    // setting or a failed mkpath leaves the pointer null and leads to the failure branch.
    if (!temp.isEmpty() && QDir().mkpath(temp))
        directory = std::make_unique<QTemporaryDir>(temp + QStringLiteral("/evidence-package-timing-XXXXXX"));
    if (directory && directory->isValid()) {
        // The removal is done by hand below, because its outcome goes into the records; the
        // destructor would remove the directory without telling.
        directory->setAutoRemove(false);
        directoryPath = directory->path();
        Bit7zWrapper wrapper;
        // The evidence id picks the variant that goes first, so the advantage of a file cache
        // warmed by earlier runs does not fall to the same variant for each evidence. A hash of 6
        // gives start 2 and the order 2, 3, 0, 1.
        const uint start = uint(qHash(m_job.evidenceId, 0)) % 4;
        for (int i = 0; i < 4; ++i) {
            const size_t index = size_t((start + uint(i)) % 4);
            results[index] = measurePackageCounterfactual(wrapper, directoryPath, variants[index], inputs[index]);
            // Results are stored by variant, not by run order, so the place in the run is kept
            // apart: with start 2, variant 0 gets sequenceIndex 2.
            results[index].sequenceIndex = i;
        }
        // Status "success" needs both a successful packing and the removal of the directory. When
        // the removal fails, each result keeps the status its measurement gave it.
        if (QDir(directoryPath).removeRecursively()) {
            directoryRemoved = true;
            for (PackageCounterfactualResult& result : results) {
                result.temporaryOutputRemoved = true;
                if (result.compressionSucceeded)
                    result.status = QStringLiteral("success");
            }
        }
    } else {
        for (PackageCounterfactualResult& result : results)
            result.status = QStringLiteral("temporary_directory_failed");
    }
    const qint64 benchmarkNs = benchmark.nsecsElapsed();

    // Logged for each variant even when nothing could be packed, so a failed benchmark leaves four
    // records whose status tells why.
    for (size_t i = 0; i < 4; ++i) {
        const PackageCounterfactualResult& result = results[i];
        QJsonObject record{{QStringLiteral("evidenceId"), m_job.evidenceId},
                           {QStringLiteral("feature"), QStringLiteral("final_package_counterfactual")},
                           {QStringLiteral("phase"), QStringLiteral("terminal")},
                           {QStringLiteral("measurement"), QStringLiteral("controlled_package_no_progress")},
                           {QStringLiteral("variant"), result.variant},
                           {QStringLiteral("attempted"), result.attempted},
                           {QStringLiteral("compressionSucceeded"), result.compressionSucceeded},
                           {QStringLiteral("success"), result.success},
                           {QStringLiteral("status"), result.status},
                           {QStringLiteral("inputFileCount"), result.inputFileCount},
                           {QStringLiteral("inputBytes"), result.inputBytes},
                           {QStringLiteral("outputBytes"), result.outputBytes},
                           {QStringLiteral("trialCount"), 1},
                           {QStringLiteral("sequenceIndex"), result.sequenceIndex},
                           {QStringLiteral("cacheControlled"), false},
                           {QStringLiteral("progressCallbackIncluded"), false},
                           {QStringLiteral("excludedPaths"), counterfactualArray(excluded[i])},
                           {QStringLiteral("temporaryOutputPath"), result.temporaryOutputPath},
                           {QStringLiteral("temporaryOutputRemoved"), result.temporaryOutputRemoved}};
        setEvidenceTimingNs(record, QStringLiteral("elapsed"), result.elapsedNs);
        logEvidenceTiming(record);
    }

    struct Feature
    {
        const char* name;
        // Index into variants and results of the packing that lacks this feature's files.
        size_t variant;
        // The time the service itself took, as opposed to directSavingsNs, the time its absence
        // would have saved. The services run in parallel, so a branch that ends while the other is
        // still working can have much work and little saving.
        qint64 featureWorkNs;
        qint64 directSavingsNs;
        const char* assumption;
        QStringList removedFromPackage;
        QStringList removedFromFilesystem;
    };
    // Without both services the whole stage and the later custody entry fall away, so their sum is
    // taken and not the two critical path savings, which overlap. Negative times count as zero: a
    // stage of 4 s and a custody time of -1 ns give 4 s.
    const qint64 stageWork = std::max<qint64>(0, stage.stageNs()) + std::max<qint64>(0, stage.cocNs());
    const std::array<Feature, 3> features{
        Feature{"freetsa", 1, stage.freeTsaRecord().value(QStringLiteral("elapsedNs")).toInteger(),
                stage.freeTsaRecord().value(QStringLiteral("criticalPathSavingsNs")).toInteger(),
                "the blockchain branch is assumed unchanged; only FreeTSA preflight, critical-path delay, COC, and "
                "artifact bookkeeping are removed",
                freeTsa, stage.freeTsaBook().producedPaths},
        Feature{"blockchain", 2, stage.blockchainRecord().value(QStringLiteral("elapsedNs")).toInteger(),
                stage.blockchainRecord().value(QStringLiteral("criticalPathSavingsNs")).toInteger(),
                "the FreeTSA branch is assumed unchanged; only blockchain preflight, critical-path delay, and artifact "
                "bookkeeping are removed",
                blockchain, stage.blockchainBook().producedPaths},
        Feature{"timestamp_features", 3, stageWork, stageWork,
                "the measured timestamp stage and post-package FreeTSA COC persistence are assumed absent when both "
                "timestamp features are disabled",
                both, stage.freeTsaBook().producedPaths + stage.blockchainBook().producedPaths}};
    const PackageCounterfactualResult& all = results[0];
    for (const Feature& feature : features) {
        const PackageCounterfactualResult& variant = results[feature.variant];
        // A difference needs both packings. When one failed, the record says
        // "package_benchmark_failed" and the saving fields derived from the difference are left
        // out, so that no zero is read as a measured result.
        const bool measured = all.compressionSucceeded && variant.compressionSucceeded;
        // Can be negative when the smaller package happened to take longer; the value is logged as
        // it is, since one trial per variant cannot even out such noise.
        const qint64 packageSavings = measured ? all.elapsedNs - variant.elapsedNs : 0;
        QJsonObject record{
            {QStringLiteral("evidenceId"), m_job.evidenceId},
            {QStringLiteral("feature"), QLatin1String(feature.name)},
            {QStringLiteral("variant"), variants[feature.variant]},
            {QStringLiteral("phase"), QStringLiteral("counterfactual")},
            {QStringLiteral("measurement"), QStringLiteral("parallel_aware_component_sum")},
            {QStringLiteral("measurementScope"),
             QStringLiteral("measured feature-specific preflight, parallel completion offsets, and removable "
                            "post-join work plus one controlled no-progress package pair; not a feature-off "
                            "end-to-end execution")},
            {QStringLiteral("directSavingsAssumption"), QLatin1String(feature.assumption)},
            {QStringLiteral("attempted"), true},
            {QStringLiteral("success"), measured},
            {QStringLiteral("totalSavingsAvailable"), measured},
            {QStringLiteral("packageSavingsAvailable"), measured},
            {QStringLiteral("counterfactualPackageMeasured"), measured},
            {QStringLiteral("status"),
             measured ? QStringLiteral("success") : QStringLiteral("package_benchmark_failed")},
            {QStringLiteral("benchmarkAllPackageNs"), all.elapsedNs},
            {QStringLiteral("counterfactualPackageNs"), variant.elapsedNs},
            {QStringLiteral("featureOffExecutionMeasured"), false},
            {QStringLiteral("parallelExecution"), true},
            {QStringLiteral("parallelOverlapAccounted"), true},
            {QStringLiteral("criticalPathInputsMeasured"), true},
            {QStringLiteral("criticalPathSavingsEstimated"), true},
            {QStringLiteral("trialCount"), 1},
            {QStringLiteral("cacheControlled"), false},
            {QStringLiteral("progressCallbackIncluded"), false},
            {QStringLiteral("removedFromPackage"), counterfactualArray(feature.removedFromPackage)},
            {QStringLiteral("removedFromFilesystem"), counterfactualArray(feature.removedFromFilesystem)}};
        setEvidenceTimingNs(record, QStringLiteral("directSavings"), feature.directSavingsNs);
        setEvidenceTimingNs(record, QStringLiteral("featureWork"), feature.featureWorkNs);
        if (measured) {
            // Packing 900 ms with everything and 700 ms without the feature gives a packageSavings
            // of 200 ms; with directSavings of 300 ms, elapsed and measuredComponentSum are both
            // 500 ms.
            setEvidenceTimingNs(record, QStringLiteral("elapsed"), packageSavings + feature.directSavingsNs);
            setEvidenceTimingNs(record, QStringLiteral("measuredComponentSum"),
                                packageSavings + feature.directSavingsNs);
            setEvidenceTimingNs(record, QStringLiteral("packageSavings"), packageSavings);
        }
        logEvidenceTiming(record);
    }

    // Replaces the false that package() had put in; one failed variant of the four keeps it false.
    packageRecord.insert(QStringLiteral("counterfactualPackageMeasured"),
                         std::all_of(results.begin(), results.end(), [](const auto& r) { return r.success; }));
    setEvidenceTimingNs(packageRecord, QStringLiteral("counterfactualBenchmark"), benchmarkNs);
    packageRecord.insert(QStringLiteral("temporaryDirectoryPath"), directoryPath);
    packageRecord.insert(QStringLiteral("temporaryDirectoryRemoved"), directoryRemoved);
    logEvidenceTiming(packageRecord);
}
