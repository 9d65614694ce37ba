#pragma once

#include "core/records/Enums.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

class QQuickWebEngineView;

// What the views showed when a capture began: one page per recorded view, the
// evidence it belongs to and the capture generation that owns it.
struct EvidenceBaseline
{
    struct Page
    {
        QString side; // "left" or "right"
        QUrl url;
        QString title;
        QString userAgent;
        QPointer<QQuickWebEngineView> view; // null once the view is gone, and for a placeholder
    };

    QString evidenceId;
    QString sourceLabel; // device or account of a mobile, mail or screen acquisition
    quint64 generation = 0;
    QList<Page> pages;
    Enums::SideTypes sideType = Enums::SideTypes::NoSide;
    Enums::EvidenceType evidenceType = Enums::EvidenceType::Screenshot;
    bool imagePersisted = false;
    bool consentWaitRequested = false;
    bool consentWaitFinished = false;
    QList<QPair<QJsonObject, QJsonObject>> socialEvaluations;

    // The value of the first page of that side; the "left" URL falls back to the
    // source label when no page has that side.
    QString url(const QString& side) const;
    QString title(const QString& side) const;
    QString userAgent(const QString& side) const;
};
