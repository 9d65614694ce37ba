// Replays through the fuzz targets, built with the ordinary compiler, every
// input that once made a target fail (tests/fixtures/fuzz/<target>/) and the
// seeds the targets start from (fuzz/seeds/<target>/). A target aborts on a
// finding, so a fault that comes back fails this test.

#include "fuzz/FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

namespace {

using Target = int (*)(const uint8_t*, size_t);

// The table that ties a target's name to its function. The name is also the folder name under both
// input roots, so a renamed entry finds its inputs only if its folders are renamed too. The map is
// built on the first call and then shared by replay_data and replay through the returned
// reference.
const QMap<QString, Target>& targets()
{
    // Names have to be unique: the map keeps one function per name, so a repeated name would drop
    // a target without any message.
    static const QMap<QString, Target> all{
        {QStringLiteral("fuzz-devtools-frames"), fuzzDevToolsFrames},
        {QStringLiteral("fuzz-devtools-body-reply"), fuzzDevToolsBodyReply},
        {QStringLiteral("fuzz-devtools-routing"), fuzzDevToolsRouting},
        {QStringLiteral("fuzz-startup-reply"), fuzzStartupReply},
        {QStringLiteral("fuzz-recorder-channel"), fuzzRecorderChannel},
        {QStringLiteral("fuzz-zip-archive"), fuzzZipArchive},
        {QStringLiteral("fuzz-seven-zip-listing"), fuzzSevenZipListing},
        {QStringLiteral("fuzz-summary"), fuzzSummary},
        {QStringLiteral("fuzz-hash-list"), fuzzHashList},
        {QStringLiteral("fuzz-evidence-read"), fuzzEvidenceRead},
        {QStringLiteral("fuzz-tls-certificate"), fuzzTlsCertificate},
        {QStringLiteral("fuzz-download-summary"), fuzzDownloadSummary},
        {QStringLiteral("fuzz-domain-settings"), fuzzDomainSettings},
        {QStringLiteral("fuzz-rule-package-index"), fuzzRulePackageIndex},
        {QStringLiteral("fuzz-rule-package-archive"), fuzzRulePackageArchive},
        {QStringLiteral("fuzz-rule-package-json"), fuzzRulePackageJson},
        {QStringLiteral("fuzz-har-headers"), fuzzHarHeaders},
        {QStringLiteral("fuzz-update-answer"), fuzzUpdateAnswer},
        {QStringLiteral("fuzz-ready-line"), fuzzReadyLine},
        {QStringLiteral("fuzz-tshark-start-lines"), fuzzTsharkStartLines},
        {QStringLiteral("fuzz-secret-handover"), fuzzSecretHandover},
        {QStringLiteral("fuzz-workspace-dump"), fuzzWorkspaceDump},
        {QStringLiteral("fuzz-engine-settings"), fuzzEngineSettings},
        {QStringLiteral("fuzz-tool-checksum"), fuzzToolChecksum},
        {QStringLiteral("fuzz-executable-header"), fuzzExecutableHeader},
        {QStringLiteral("fuzz-har-reader"), fuzzHarReader},
        {QStringLiteral("fuzz-integrity-manifest"), fuzzIntegrityManifest},
        {QStringLiteral("fuzz-web-archive-cdx"), fuzzWebArchiveCdx},
        {QStringLiteral("fuzz-web-archive-text-search"), fuzzWebArchiveTextSearch},
        {QStringLiteral("fuzz-text-security"), fuzzTextSecurity},
        {QStringLiteral("fuzz-rules-file"), fuzzRulesFile},
        {QStringLiteral("fuzz-json-logic"), fuzzJsonLogic},
        {QStringLiteral("fuzz-fts-ini"), fuzzFtsIni},
        {QStringLiteral("fuzz-device-msg"), fuzzDeviceMsg},
        {QStringLiteral("fuzz-stream-records"), fuzzStreamRecords},
        {QStringLiteral("fuzz-device-info-header"), fuzzDeviceInfoHeader},
        {QStringLiteral("fuzz-key-map"), fuzzKeyMap},
        {QStringLiteral("fuzz-body-matcher"), fuzzBodyMatcher},
        {QStringLiteral("fuzz-body-transformer"), fuzzBodyTransformer},
        {QStringLiteral("fuzz-block-rules"), fuzzBlockRules},
        {QStringLiteral("fuzz-social-rules"), fuzzSocialRules},
        {QStringLiteral("fuzz-social-snapshot"), fuzzSocialSnapshot},
        {QStringLiteral("fuzz-mail-replies"), fuzzMailReplies},
        {QStringLiteral("fuzz-mail-wire"), fuzzMailWire},
        {QStringLiteral("fuzz-mail-download"), fuzzMailDownload},
        {QStringLiteral("fuzz-ip-lookup"), fuzzIpLookup},
        {QStringLiteral("fuzz-blockchain-receipt"), fuzzBlockchainReceipt},
        {QStringLiteral("fuzz-download-file-name"), fuzzDownloadFileName},
        {QStringLiteral("fuzz-video-progress"), fuzzVideoProgress},
        {QStringLiteral("fuzz-yt-dlp-release"), fuzzYtDlpRelease},
        {QStringLiteral("fuzz-devtools-targets"), fuzzDevToolsTargets},
        {QStringLiteral("fuzz-har-raw-response"), fuzzHarRawResponse},
        {QStringLiteral("fuzz-i2p-control"), fuzzI2pControl},
        {QStringLiteral("fuzz-integrity-run"), fuzzIntegrityRun},
        {QStringLiteral("fuzz-page-answers"), fuzzPageAnswers},
        {QStringLiteral("fuzz-crawl-links"), fuzzCrawlLinks},
        {QStringLiteral("fuzz-case-file-records"), fuzzCaseFileRecords},
        {QStringLiteral("fuzz-case-import-databases"), fuzzCaseImportDatabases},
        {QStringLiteral("fuzz-case-import"), fuzzCaseImport},
        {QStringLiteral("fuzz-acquisition-records"), fuzzAcquisitionRecords},
        {QStringLiteral("fuzz-yt-dlp-output"), fuzzYtDlpOutput},
        {QStringLiteral("fuzz-yt-dlp-names"), fuzzYtDlpNames},
        {QStringLiteral("fuzz-yt-dlp-side-files"), fuzzYtDlpSideFiles},
        {QStringLiteral("fuzz-sound-tool-output"), fuzzSoundToolOutput},
        {QStringLiteral("fuzz-timeline-review"), fuzzTimelineReview},
        {QStringLiteral("fuzz-social-ticket"), fuzzSocialTicket},
        {QStringLiteral("fuzz-scrapper"), fuzzScrapper},
        {QStringLiteral("fuzz-review-timeline"), fuzzReviewTimeline},
        {QStringLiteral("fuzz-traffic-tables"), fuzzTrafficTables},
        {QStringLiteral("fuzz-socketio-frames"), fuzzSocketIoFrames},
        {QStringLiteral("fuzz-exiftool-output"), fuzzExifToolOutput},
        {QStringLiteral("fuzz-special-pages"), fuzzSpecialPages},
        {QStringLiteral("fuzz-fts-settings-section"), fuzzFtsSettingsSection},
        {QStringLiteral("fuzz-base64-words"), fuzzBase64Words},
        {QStringLiteral("fuzz-summary-tab-columns"), fuzzSummaryTabColumns},
        {QStringLiteral("fuzz-closure-journal"), fuzzClosureJournal},
    };
    return all;
}

} // namespace

// Turns each stored input into a test row of its own, so a wrong return value is reported with the
// file that caused it. The rows carry only the target's name and the file's path; the bytes are
// read when the row runs.
class TestFuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

// Makes one row per file, named after its path below the source folder, such as
// fuzz/seeds/fuzz-fts-ini/ plus the file name. The leading folder keeps a fixture and a seed of
// the same name apart.
void TestFuzzReplay::replay_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");
    // Has to name the top of the source tree, since both input folders are looked up below it and
    // not below the working directory.
    const QString source = qEnvironmentVariable("QUORVEX_SOURCE_DIR");
    // The names come from the map itself, so the lookup in replay finds a function for each row.
    // An entry added to the table is picked up here without further changes.
    for (const QString& target : targets().keys()) {
        // The closing slashes are needed because the target's name is appended directly.
        for (const QString& folder : {QStringLiteral("tests/fixtures/fuzz/"), QStringLiteral("fuzz/seeds/")}) {
            // Takes plain files only, sorted by name so that the rows keep a stable order;
            // subfolders are not entered and hidden files are left out. A folder that does not
            // exist gives an empty list, so a target may have fixtures, seeds, both or neither.
            const QFileInfoList files =
                QDir(source + QLatin1Char('/') + folder + target).entryInfoList(QDir::Files, QDir::Name);
            for (const QFileInfo& file : files)
                QTest::newRow(qPrintable(folder + target + QLatin1Char('/') + file.fileName()))
                    << target << file.absoluteFilePath();
        }
    }
}

// Hands one file to its target in a single call. An abort inside the target ends the whole test
// program, not just this row, so the rows after it do not run.
void TestFuzzReplay::replay()
{
    QFETCH(QString, target);
    QFETCH(QString, path);
    QFile file(path);
    // Opened without text mode, so line ends and zero bytes reach the target exactly as stored. A
    // file that cannot be opened fails the row instead of being replayed as empty input.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The size goes along with the pointer, so the input may contain zero bytes or be empty. The
    // array stays alive until the call returns, and a target must return 0 for the row to pass.
    QCOMPARE(targets().value(target)(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), 0);
}

// The targets are called directly and no window is shown, so an application object without a GUI
// is enough.
QTEST_GUILESS_MAIN(TestFuzzReplay)

#include "tst_fuzz_replay.moc"
