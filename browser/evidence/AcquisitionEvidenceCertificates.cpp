// The system's certificate authorities at the start of an acquisition.

#include "browser/evidence/AcquisitionEvidence.h"

#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>

// Writes through QSaveFile, so the path keeps its former content, or stays absent, until the
// commit succeeds.
bool AcquisitionEvidence::saveCertificates(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical().noquote() << "AcquisitionEvidence cannot write the certificate authorities:" << path
                              << file.errorString();
        return false;
    }
    for (const QSslCertificate& certificate : QSslConfiguration::systemCaCertificates()) {
        // The two lines starting with # lie outside the PEM block, where PEM readers skip them, so
        // the file still loads as a certificate bundle.
        file.write("# " + certificate.subjectDisplayName().toUtf8() + '\n');
        file.write("# SHA-256 " + certificate.digest(QCryptographicHash::Sha256).toHex() + '\n');
        file.write(certificate.toPem());
    }
    // Single writes need no check: QSaveFile remembers a failed write and then refuses to commit.
    if (!file.commit()) {
        qCritical().noquote() << "AcquisitionEvidence cannot write the certificate authorities:" << path
                              << file.errorString();
        return false;
    }
    return true;
}
