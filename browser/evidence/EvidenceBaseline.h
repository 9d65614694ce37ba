#pragma once

#include "browser/social/SocialPostCapture.h"
#include "core/records/Enums.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

// What was on screen when a capture started: the evidence it belongs to, the
// page of each acquisition view ("left" the main view, "right" the split view)
// and the social metadata of those pages. Copied by value while it is
// prepared, then shared as an immutable value.
struct EvidenceBaseline
{
    struct Page
    {
        QString side;
        QUrl url;
        QString title;
        QString userAgent;
        // Never keeps the view alive; null once it is destroyed.
        QPointer<QQuickWebEngineView> view;
        // Why the view showed the engine's error page for `url` (the engine's
        // reason); empty when it showed the page.
        QString errorPage = QString();
    };

    QString evidenceId;
    // The URL of "left" when no page has that side (device or mail account).
    QString leftFallback;
    quint64 sequence = 0;
    QList<Page> pages;
    qint32 captureSide = qint32(Enums::SideTypes::NoSide);
    Enums::EvidenceType evidenceType = Enums::EvidenceType::Screenshot;
    bool imageCaptured = false;
    bool followNavigation = false;
    // A view still loading at its address is waited for (up to
    // EvidenceBaselinePreparation::LoadEndWaitMs) instead of refused: a link
    // to an attachment offers its file while its view winds down the load
    // that became the download.
    bool awaitLoadEnd = false;
    bool consentWaited = false;
    SocialPostCapture::FrozenRules socialRules;
    QList<SocialPostCapture::Evaluation> socialEvaluations;

    // The values of the first page of the side (compared exactly).
    QString url(const QString& side) const;
    QString title(const QString& side) const;
    QString userAgent(const QString& side) const;
    QString errorPage(const QString& side) const;

private:
    const Page* page(const QString& side) const;
};

namespace EvidenceSides {

// The six detail texts of a record (URL, URL right, user agent, user agent
// right, title, title right) as a file of one side of the split view carries
// them: the page of that side alone, in the places of the first page. A record
// of no side (a picture of both views, the evidence's archive) keeps all six.
QStringList ownTexts(const QStringList& texts, Enums::SideTypes side);

} // namespace EvidenceSides
