// Loads the benchmark page (200 images and a 100 MB body) per round in two
// pages of one process: one whose bodies the layer hands to a sink that hashes
// them, as bench-capture does, and one whose bodies go into a real body store,
// timed until the store has reported every body of the page on disk. Prints
// the ratio of the stored load to the hashed one (best of three rounds each);
// the last line is "ratio: N.NN".

#include "bench/capture-store/CaptureBenchSupport.h"
#include "browser/webengine/WebEngineBodyStoreSink.h"
#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineUrlRequestInterceptor.h"
#include "core/firebird/FirebirdEmbedded.h"
#include "core/traffic/Sha256.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <cstdio>

using namespace CaptureBench;
using Store = RequestResponseBodyStore;

namespace {

constexpr int Rounds = 3;
constexpr int PageBodies = 202; // the page, 200 images, the 100 MB body
const QString BigPath = QStringLiteral("/bench-big.bin");

bool isPagePath(const QString& path)
{
    return path == QLatin1String("/bench.html") || path == BigPath ||
           (path.startsWith(QLatin1String("/res/")) && path.endsWith(QLatin1String(".png")));
}

// Notes which capture ids belong to the page's own requests (the engine's
// favicon request does not stand in for one of them).
class PageInterceptor : public WebEngineUrlRequestInterceptor
{
public:
    void interceptRequest(WebEngineUrlRequestInfo& info) override
    {
        QMutexLocker lock(&mutex);
        if (isPagePath(info.requestUrl().path()))
            paths.insert(info.captureId(), info.requestUrl().path());
    }
    QString pathOf(quint64 captureId) const
    {
        QMutexLocker lock(&mutex);
        return paths.value(captureId);
    }

    mutable QMutex mutex;
    QHash<quint64, QString> paths;
};

// Hashes each response body chunk by chunk, as the layer hands it over by default.
class HashingInterceptor : public PageInterceptor
{
public:
    WebEngineBodyCaptureSinkPointer createBodyCaptureSink(quint64 captureId, qint64, const QUrl&,
                                                          const QByteArray&) override
    {
        return std::make_shared<Sink>(this, captureId);
    }

    QHash<quint64, QByteArray> finished; // capture id -> SHA-256 of a complete response body

private:
    class Sink : public WebEngineBodyCaptureSink
    {
    public:
        Sink(HashingInterceptor* owner, quint64 captureId) : m_owner(owner), m_captureId(captureId) {}
        bool captureStarted(const Event& event) override
        {
            if (event.direction)
                m_hash = std::make_unique<Sha256>();
            return true;
        }
        bool captureChunk(const Event& event, const QByteArray& bytes) override
        {
            if (event.direction && m_hash)
                m_hash->addData(bytes);
            return true;
        }
        void captureFinished(const Event& event, FinishStatus, qint64, quint64, bool complete, const QString&) override
        {
            if (!event.direction || !m_hash || !complete)
                return;
            QMutexLocker lock(&m_owner->mutex);
            m_owner->finished.insert(m_captureId, m_hash->hexResult());
        }

    private:
        HashingInterceptor* m_owner;
        quint64 m_captureId;
        std::unique_ptr<Sha256> m_hash;
    };
};

// Hands each body to the body store.
class StoreInterceptor : public PageInterceptor
{
public:
    explicit StoreInterceptor(std::weak_ptr<Store> store) : m_store(std::move(store)) {}
    WebEngineBodyCaptureSinkPointer createBodyCaptureSink(quint64 captureId, qint64 requestId, const QUrl&,
                                                          const QByteArray&) override
    {
        return std::make_shared<WebEngineBodyStoreSink>(m_store, captureId, requestId);
    }

private:
    std::weak_ptr<Store> m_store;
};

int finishedPageBodies(const PageInterceptor& interceptor, const QList<quint64>& captureIds)
{
    int count = 0;
    for (quint64 captureId : captureIds)
        count += !interceptor.pathOf(captureId).isEmpty();
    return count;
}

} // namespace

int main(int argc, char* argv[])
{
    prepareEngine();
    QGuiApplication app(argc, argv);
    const QString sourceTree = qEnvironmentVariableIsEmpty("QUORVEX_SOURCE_DIR")
                                   ? QStringLiteral(QUORVEX_SOURCE_TREE)
                                   : qEnvironmentVariable("QUORVEX_SOURCE_DIR");
    FixtureSite site;
    QString error;
    if (!site.start(sourceTree, &error)) {
        std::fprintf(stderr, "fixture site: %s\n", qPrintable(error));
        return 1;
    }
    // The store's file beside the build, on the disk acquisitions would use.
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-capture-store-XXXXXX"));
    const QString database = dir.filePath(QStringLiteral("traffic.FDB"));
    const QString seed = qEnvironmentVariableIsEmpty(FirebirdEmbedded::SeedVariable)
                             ? QStringLiteral(QUORVEX_BENCH_SEED)
                             : FirebirdEmbedded::seedDatabase();
    if (!dir.isValid() || !QFile::copy(seed, database)) {
        std::fprintf(stderr, "no seed database at %s\n", qPrintable(seed));
        return 1;
    }
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    auto store = std::make_shared<Store>(database, FirebirdEmbedded::user(), FirebirdEmbedded::password());
    if (!store->isReady()) {
        std::fprintf(stderr, "store not ready: %s\n", qPrintable(store->lastError()));
        return 1;
    }
    // Response bodies the store reported on disk, and any it did not store.
    QList<quint64> storedIds;
    QHash<quint64, Store::Result> storedResults;
    int storeFailures = 0;
    QObject::connect(store.get(), &Store::wholeBodyStored, &app,
                     [&](const Store::BodyKey& key, const Store::Result& result) {
                         if (key.direction != Store::Direction::Response)
                             return;
                         const quint64 captureId = key.captureId.toULongLong();
                         if (!result.ok() || !result.committed) {
                             ++storeFailures;
                             std::fprintf(stderr, "body %s not stored: %s\n", qPrintable(key.captureId),
                                          qPrintable(result.errorText));
                         }
                         storedIds.append(captureId);
                         storedResults.insert(captureId, result);
                     });

    HashingInterceptor hashing;
    StoreInterceptor storing(store);
    WebEngineLayer* layer = WebEngineLayer::instance();
    QWebEngineProfile hashingProfile;
    QWebEngineProfile storeProfile;
    hashingProfile.setHttpCacheType(QWebEngineProfile::NoCache);
    storeProfile.setHttpCacheType(QWebEngineProfile::NoCache);
    layer->setUrlRequestInterceptor(QStringLiteral("bench-hashing"), &hashing);
    layer->setUrlRequestInterceptor(QStringLiteral("bench-store"), &storing);
    int exitCode = 0;
    {
        QWebEnginePage hashingPage(&hashingProfile);
        QWebEnginePage storePage(&storeProfile);
        acceptFixtureCertificates(&hashingPage);
        acceptFixtureCertificates(&storePage);
        if (!attach(&hashingPage, QStringLiteral("bench-hashing")) ||
            !attach(&storePage, QStringLiteral("bench-store"))) {
            std::fprintf(stderr, "the pages could not be attached\n");
            return 1;
        }
        const QUrl url = site.url(QStringLiteral("/bench.html"));
        const QByteArray served = sha256sum(site.contentFile(QStringLiteral("bench-big.bin")));
        qint64 bestHashed = -1;
        qint64 bestStored = -1;
        for (int round = 1; round <= Rounds && exitCode == 0; ++round) {
            QElapsedTimer timer;
            timer.start();
            const auto hashedBefore = [&] {
                QMutexLocker lock(&hashing.mutex);
                return hashing.finished.keys();
            }();
            const bool hashedLoaded = load(&hashingPage, url, 180000) &&
                                      waitFor([&] { return pageDone(&hashingPage); }, 180000) &&
                                      waitFor(
                                          [&] {
                                              QMutexLocker lock(&hashing.mutex);
                                              QList<quint64> ids = hashing.finished.keys();
                                              for (quint64 id : hashedBefore)
                                                  ids.removeOne(id);
                                              lock.unlock();
                                              return finishedPageBodies(hashing, ids) >= PageBodies;
                                          },
                                          180000);
            const qint64 hashedMs = timer.elapsed();

            const qsizetype storedBefore = storedIds.size();
            timer.restart();
            const bool storeLoaded =
                load(&storePage, url, 180000) && waitFor([&] { return pageDone(&storePage); }, 180000) &&
                waitFor([&] { return finishedPageBodies(storing, storedIds.mid(storedBefore)) >= PageBodies; }, 180000);
            const qint64 storedMs = timer.elapsed();
            if (!hashedLoaded || !storeLoaded || storeFailures > 0) {
                std::fprintf(stderr, "round %d did not finish\n", round);
                exitCode = 1;
                break;
            }
            // The round's 100 MB body, as hashed and as stored, is what was served.
            bool bigChecked = false;
            for (quint64 id : storedIds.mid(storedBefore)) {
                if (storing.pathOf(id) != BigPath)
                    continue;
                Store::BodyKey key;
                key.captureId = QString::number(id);
                const Store::BodyInfoResult info = store->bodyInfo(key);
                bigChecked =
                    info.result.ok() && info.body.state == Store::State::Complete && info.body.sha256 == served;
            }
            bool hashedChecked = false;
            const QHash<quint64, QByteArray> hashed = [&] {
                QMutexLocker lock(&hashing.mutex);
                return hashing.finished;
            }();
            for (auto it = hashed.cbegin(); it != hashed.cend(); ++it)
                hashedChecked |=
                    !hashedBefore.contains(it.key()) && hashing.pathOf(it.key()) == BigPath && it.value() == served;
            if (!bigChecked || !hashedChecked) {
                std::fprintf(stderr, "round %d: a 100 MB body differs from what was served\n", round);
                exitCode = 1;
                break;
            }
            std::printf("round %d: hashing sink %lld ms, body store %lld ms\n", round, static_cast<long long>(hashedMs),
                        static_cast<long long>(storedMs));
            std::fflush(stdout);
            bestHashed = bestHashed < 0 ? hashedMs : qMin(bestHashed, hashedMs);
            bestStored = bestStored < 0 ? storedMs : qMin(bestStored, storedMs);
        }
        if (exitCode == 0) {
            std::printf("page with 200 images and a 100 MB body: hashing sink %lld ms, body store %lld ms (target "
                        "1.3)\n",
                        static_cast<long long>(bestHashed), static_cast<long long>(bestStored));
            std::printf("ratio: %.2f\n", double(bestStored) / double(qMax<qint64>(bestHashed, 1)));
        }
    }
    layer->setUrlRequestInterceptor(QStringLiteral("bench-hashing"), nullptr);
    layer->setUrlRequestInterceptor(QStringLiteral("bench-store"), nullptr);
    WebEngineLayer::shutdown();
    store.reset();
    return exitCode;
}
