#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QString>

class CookieExporter;

// The video download of a page, in its least form: no downloader is installed,
// so a requested download is logged as not taken and nothing is written.
class VELMO_FORENSICS_EXPORT Video : public QObject
{
    Q_OBJECT
public:
    explicit Video(QObject* parent = nullptr);

    int progress() const { return 0; }
    // Starts the download of the URL's video into the folder.
    void ytdDownload(CookieExporter* exporter, const QString& url, const QString& outputFolder);
    // Waits for the started download to end; nothing when none runs.
    void ytdFinish();

signals:
    void progressChanged();
};
