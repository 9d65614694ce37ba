// The API responses of the social platforms that finished in body capture,
// kept for the social post capture and offered, checked against the store,
// through live and frozen readers.

#include "browser/network/InterceptorCaptureState.h"
#include "browser/network/SocialPlatforms.h"
#include "browser/network/WebUrlRequestInterceptor.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/records/Sha256.h"
#include "core/services/ServiceSettings.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStringDecoder>

// Completed response bodies are filtered by host, path and size into a bounded list of references,
// which holds no body bytes; a reader later turns these into JSON objects for a given page. It
// ranks the references, reads each body back from the store within an object and a byte limit, and
// leaves out those whose size or SHA-256 does not match. A live reader looks at the list and
// database anew on each call, a frozen one at copies made when it was created. Both are shared
// with the capture side under the capture state's mutex.
Q_LOGGING_CATEGORY(lcSocialResponses, "quorvex.browser.network.social")

using CaptureState = WebUrlRequestInterceptor::CaptureState;

namespace {

constexpr int SocialReaderMaximumObjects = 16;
// Twice MaximumSocialResponseBytes, so two bodies of the largest size use up a whole call.
constexpr qint64 SocialReaderByteBudget = 4194304;

bool socialHttpScheme(const QUrl& url)
{
    return url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
}

// The page or response is on the third platform in its plain form: no user,
// the default port.
bool onThirdPlatformPlainly(const QUrl& url)
{
    if (!url.isValid() || !url.userInfo().isEmpty() || !socialHttpScheme(url))
        return false;
    // port() is -1 when the URL names none. 80 and 443 are accepted with either scheme.
    const int port = url.port();
    if (port != -1 && port != 80 && port != 443)
        return false;
    return socialPlatformOwnsHost(SocialPlatform::Third, url.host(QUrl::FullyDecoded).toLower());
}

} // namespace

// Lower case matters because hosts are lower-cased before the comparison. None gives an empty
// text, which socialPlatformOwnsHost treats as owning no host.
QString socialPlatformDomain(SocialPlatform platform)
{
    switch (platform) {
    case SocialPlatform::First:
        return ServiceSettings::value(ServiceSettings::SocialFacebookDomain).toLower();
    case SocialPlatform::Second:
        return ServiceSettings::value(ServiceSettings::SocialInstagramDomain).toLower();
    case SocialPlatform::Third:
        return ServiceSettings::value(ServiceSettings::SocialTiktokDomain).toLower();
    case SocialPlatform::None:
        break;
    }
    return {};
}

bool socialPlatformOwnsHost(SocialPlatform platform, const QString& host)
{
    const QString domain = socialPlatformDomain(platform);
    return !domain.isEmpty() && (host == domain || host.endsWith(QLatin1Char('.') + domain));
}

SocialPlatform socialPlatformHost(const QUrl& url)
{
    if (!socialHttpScheme(url))
        return SocialPlatform::None;
    const QString host = url.host(QUrl::FullyDecoded).toLower();
    for (SocialPlatform platform : {SocialPlatform::First, SocialPlatform::Second, SocialPlatform::Third}) {
        if (socialPlatformOwnsHost(platform, host))
            return platform;
    }
    return SocialPlatform::None;
}

bool WebUrlRequestInterceptor::profileRouteDefinitionResponse(const QUrl& url)
{
    if (!url.isValid() || !url.userInfo().isEmpty() || !socialHttpScheme(url) ||
        !socialPlatformOwnsHost(SocialPlatform::First, url.host(QUrl::FullyDecoded).toLower()))
        return false;
    // The match is exact apart from one closing slash, so "/ajax/route-definition/x" fails; the
    // query plays no part.
    const QString path = url.path(QUrl::FullyDecoded);
    return path == QLatin1String("/ajax/route-definition") || path == QLatin1String("/ajax/route-definition/");
}

void CaptureState::keepSocialResponse(const ActiveBody& body, FinishStatus status, const Store::BodyInfo& info)
{
    // Transfer and stored copy must both be complete, because the reader rejects any other state.
    // Sizes from 1 to 2097152 pass; the reader asks the store for that same maximum, so a kept
    // body fits its preview.
    if (status != WebEngineBodyCaptureSink::Completed || info.state != Store::State::Complete ||
        body.key.direction != Store::Direction::Response || info.capturedSize < 1 ||
        info.capturedSize > MaximumSocialResponseBytes || socialPlatformHost(body.url) == SocialPlatform::None)
        return;
    // The "/api/" and "/graphql/" paths count on all three platforms, the route definition on the
    // first alone, as its helper also checks the host.
    const QString path = body.url.path(QUrl::FullyDecoded);
    if (!path.startsWith(QLatin1String("/api/")) &&
        !WebUrlRequestInterceptor::profileRouteDefinitionResponse(body.url) &&
        path != QLatin1String("/graphql/query") && !path.startsWith(QLatin1String("/graphql/")))
        return;
    // The list runs from oldest to newest. At 96 entries the oldest goes before the new one is
    // added, so index 0 is the one to drop.
    if (socialResponses.size() >= MaximumSocialResponses)
        socialResponses.removeFirst();
    // The time is that of keeping the reference, not of the response. Duplicates are not looked
    // for: a URL fetched twice has two entries.
    socialResponses.append({body.key, body.url, info.capturedSize, info.sha256, QDateTime::currentMSecsSinceEpoch()});
}

// Returns each index into urls exactly once, newest first within its group. On a page of the third
// platform, with 0 a recommendation list, 1 some other API and 2 and 3 details, the result is 3,
// 2, 0, 1; on other pages it is plain reverse order.
QList<int> WebUrlRequestInterceptor::socialMetadataResponseOrder(const QList<QUrl>& urls, const QUrl& pageUrl)
{
    const bool thirdPage = onThirdPlatformPlainly(pageUrl);
    QList<int> details;
    QList<int> recommendations;
    QList<int> others;
    for (int i = int(urls.size()) - 1; i >= 0; --i) {
        const QUrl& url = urls.at(i);
        // Responses of other hosts are ranked last, not removed; the reader filters them by
        // platform.
        if (!thirdPage || !onThirdPlatformPlainly(url)) {
            others.append(i);
            continue;
        }
        // One closing slash is ignored, so "/api/user/detail/" ranks with "/api/user/detail".
        QString path = url.path(QUrl::FullyEncoded);
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        if (path == QLatin1String("/api/item/detail") || path == QLatin1String("/api/post/item_list") ||
            path == QLatin1String("/api/user/detail"))
            details.append(i);
        else if (path == QLatin1String("/api/recommend/item_list"))
            recommendations.append(i);
        else
            others.append(i);
    }
    return details + recommendations + others;
}

// The returned reader shares ownership of the state and can outlive the interceptor. After detach
// a live reader finds no database and returns an empty array, while a frozen one still holds the
// database it copied.
WebUrlRequestInterceptor::SocialResponseReader
WebUrlRequestInterceptor::socialMetadataReader(const std::shared_ptr<CaptureState>& state, bool frozen)
{
    QList<CaptureState::SocialResponseReference> copied;
    QSharedPointer<AcquisitionDatabase> copiedDatabase;
    if (frozen && state) {
        // List and database are copied under one lock, so the keys belong to the store they will
        // be read from.
        QMutexLocker lock(&state->mutex);
        copied = state->socialResponses;
        copiedDatabase = state->database;
    }
    return [state, frozen, copied, copiedDatabase](const QUrl& pageUrl) -> QJsonArray {
        const SocialPlatform platform = socialPlatformHost(pageUrl);
        if (platform == SocialPlatform::None || !state)
            return {};
        QList<CaptureState::SocialResponseReference> responses = copied;
        QSharedPointer<AcquisitionDatabase> database = copiedDatabase;
        if (!frozen) {
            // The mutex covers the copying alone; reading and hashing the bodies below does not
            // hold up capture.
            QMutexLocker lock(&state->mutex);
            responses = state->socialResponses;
            database = state->database;
        }
        if (!database)
            return {};
        QList<QUrl> urls;
        for (const CaptureState::SocialResponseReference& response : std::as_const(responses))
            urls.append(response.url);
        QJsonArray array;
        qint64 budget = SocialReaderByteBudget;
        for (int index : socialMetadataResponseOrder(urls, pageUrl)) {
            // Counts objects produced, not candidates tried: a body that fails a check does not
            // use one of the 16 places.
            if (array.size() >= SocialReaderMaximumObjects)
                break;
            const CaptureState::SocialResponseReference& response = responses.at(index);
            // A body too large for the rest is skipped without ending the search. After two of
            // 2000000 bytes, 194304 remain: one of 300000 is passed over and a later one of 100000
            // still fits.
            if (socialPlatformHost(response.url) != platform || response.capturedSize > budget)
                continue;
            // Charged before the read and not given back on failure, so the budget limits what is
            // read, not just what is returned.
            budget -= response.capturedSize;
            const RequestResponseBodyStore::PreviewResult preview =
                database->previewRequestResponseBody(response.key, CaptureState::MaximumSocialResponseBytes);
            // The hash is computed afresh from the bytes read. A reference without a recorded hash
            // counts as not intact.
            const bool intact = preview.result.ok() && !preview.truncated &&
                                preview.body.state == RequestResponseBodyStore::State::Complete &&
                                preview.data.size() == response.capturedSize && !response.sha256.isEmpty() &&
                                Sha256::hex(preview.data) == response.sha256;
            if (!intact) {
                qCWarning(lcSocialResponses)
                    << "Social metadata: captured response is unavailable or failed integrity validation";
                continue;
            }
            // Stateless makes a sequence cut off at the end an error instead of waiting for more
            // input. Decoding happens on conversion to QString, so hasError has a meaning only
            // after that line.
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString text = decoder.decode(preview.data);
            if (decoder.hasError())
                continue;
            // Capture 12, redirect 0, attempt 1 gives the id "response-12-0-1". The source URL
            // loses query, fragment and user info, and sha256 covers the stored bytes.
            array.append(QJsonObject{
                {QStringLiteral("id"), QStringLiteral("response-%1-%2-%3")
                                           .arg(response.key.captureId)
                                           .arg(response.key.redirectIndex)
                                           .arg(response.key.attempt)},
                {QStringLiteral("type"), QStringLiteral("application/json")},
                {QStringLiteral("sourceKind"), QStringLiteral("captured_response")},
                {QStringLiteral("sourceUrl"),
                 response.url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString()},
                {QStringLiteral("capturedAtUtc"), QDateTime::fromMSecsSinceEpoch(response.capturedAtMs, Qt::UTC)
                                                          .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
                                                      QLatin1Char('Z')},
                {QStringLiteral("sha256"), QString::fromLatin1(response.sha256)},
                {QStringLiteral("text"), text}});
        }
        return array;
    };
}

WebUrlRequestInterceptor::SocialResponseReader WebUrlRequestInterceptor::socialMetadataResponseReader() const
{
    return socialMetadataReader(m_captureState, false);
}

WebUrlRequestInterceptor::SocialResponseReader WebUrlRequestInterceptor::frozenSocialMetadataResponseReader() const
{
    // The list is copied now, at creation; responses captured afterwards do not appear.
    return socialMetadataReader(m_captureState, true);
}

QJsonArray WebUrlRequestInterceptor::socialMetadataResponses(const QUrl& pageUrl) const
{
    return socialMetadataResponseReader()(pageUrl);
}
