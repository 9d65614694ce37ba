#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>

// Downloads one URL into memory and, when a local path is set, into that file.
// Emits done() exactly once when the reply has finished, with or without a body;
// read error afterwards (0 when the download succeeded).
class VELMO_LIB_EXPORT QtDownload : public QObject
{
    Q_OBJECT

public:
    QtDownload();
    ~QtDownload() override;

    int error = QNetworkReply::NoError;
    QByteArray data;

    void setTarget(const QString& target) { m_target = target; }
    void setLocal(const QString& local) { m_local = local; }
    // Scheme and host put in front of a target without host.
    void setDomain(const QString& domain) { m_domain = domain; }
    QString target() const { return m_target; }

    void abort();

signals:
    void done();
    void progress(QString key, qlonglong recieved, qlonglong total);

public slots:
    void download();
    void errorOccurred(QNetworkReply::NetworkError code);
    void downloadFinished(QNetworkReply* reply);
    void downloadProgress(qint64 received, qint64 total);
    void finished() {}

private:
    QNetworkAccessManager m_manager;
    QNetworkReply* m_reply = nullptr;
    QString m_target;
    QString m_local;
    QString m_domain;
};
