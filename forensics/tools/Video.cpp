#include "forensics/tools/Video.h"

#include <QDebug>

Video::Video(QObject* parent) : QObject(parent) {}

void Video::ytdDownload(CookieExporter* exporter, const QString& url, const QString& outputFolder)
{
    Q_UNUSED(exporter);
    qWarning() << "Video download not available in this build; no video taken for" << url << "into" << outputFolder;
}

void Video::ytdFinish() {}
