#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QString>

class QQuickWebEngineView;

// The social scraper of the page shots, in its least form: the preparation
// completes at once and nothing is collected.
class VELMO_FORENSICS_EXPORT Scrapper : public QObject
{
    Q_OBJECT
public:
    explicit Scrapper(QObject* parent = nullptr);

    // Prepares the social scraping of the page in the view for the evidence named
    // by `target` ("<evidence folder>/<evidence id>") and returns once prepared.
    void initScrap(const QString& target, QQuickWebEngineView* view);

signals:
    void metadataUnavailable(const QString& evidenceId, const QString& reason);
};
