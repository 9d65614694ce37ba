#include "browser/review/ReviewWebProfile.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QUrl>
#include <QtQml/qqml.h>

namespace {

Q_LOGGING_CATEGORY(reviewGuard, "quorvex.review.guard")

// The engine's own pages and the parts of its PDF viewer.
bool engineScheme(const QString& scheme)
{
    return scheme == QLatin1String("about") || scheme == QLatin1String("chrome") ||
           scheme == QLatin1String("chrome-extension") || scheme == QLatin1String("chrome-untrusted") ||
           scheme == QLatin1String("devtools");
}

QUrl withoutFragment(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

} // namespace

ReviewRequestGuard* ReviewRequestGuard::instance()
{
    static ReviewRequestGuard* guard = new ReviewRequestGuard(QCoreApplication::instance());
    return guard;
}

bool ReviewRequestGuard::allowed(const QUrl& request, const QUrl& firstParty, bool topLevelNavigation)
{
    if (!request.isValid())
        return false;
    const QString scheme = request.scheme().toLower();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("blob") || engineScheme(scheme))
        return true;
    // A file only as the shown document itself: its own load and the PDF
    // viewer's read of it. A file page cannot reach a neighbour, not even in a
    // frame.
    if (scheme == QLatin1String("file"))
        return request.isLocalFile() && request.host().isEmpty() &&
               (topLevelNavigation || withoutFragment(request) == withoutFragment(firstParty));
    return false;
}

void ReviewRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (allowed(info.requestUrl(), info.firstPartyUrl(),
                info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame))
        return;
    qCInfo(reviewGuard) << "Review request blocked" << info.requestUrl().scheme() << info.resourceType();
    info.block(true);
}

ReviewWebProfile::ReviewWebProfile(QObject* parent) : QQuickWebEngineProfile(parent)
{
    setOffTheRecord(true);
    setUrlRequestInterceptor(ReviewRequestGuard::instance());
}

void ReviewWebProfile::registerQmlType()
{
    static const int type = qmlRegisterType<ReviewWebProfile>("QuorvexReview", 1, 0, "ReviewWebProfile");
    Q_UNUSED(type)
}
