#pragma once

#include <QQuickWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

// The request guard of the review's document views: a shown file may load
// itself (and the PDF viewer's parts), data: and blob: content and the engine's
// own pages, nothing else. No request reaches the network or another file,
// whatever the page, the mail or the settings of its view allow.
class ReviewRequestGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // The one guard that every review profile shares; it lives as long as the
    // application.
    static ReviewRequestGuard* instance();

    // Whether a request for that address may go on: a top-level navigation
    // (which the view itself limits to the shown file) or a request of a page
    // whose top-level address is the first party.
    static bool allowed(const QUrl& request, const QUrl& firstParty, bool topLevelNavigation);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

// An off-the-record profile behind the request guard, for the review's views of
// acquisition files (QML type ReviewWebProfile).
class ReviewWebProfile : public QQuickWebEngineProfile
{
    Q_OBJECT
public:
    explicit ReviewWebProfile(QObject* parent = nullptr);

    // Registers the QML type in the module "QuorvexReview" 1.0, once.
    static void registerQmlType();
};
