#pragma once

// Certificates made with openssl at test time: a root, two intermediates that
// share subject and key (so that one leaf chains to either), a leaf without
// common name whose alternative names are of the DNS, e-mail and IP kinds, and
// a certificate named only by two organisational units. RSA and EC keys.

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TestCertificates
{
public:
    bool make()
    {
        const QString d = m_dir.path();
        auto write = [&d](const char* name, const QByteArray& text) {
            QFile file(d + QLatin1Char('/') + QLatin1String(name));
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        };
        const bool ok =
            write("ca.ext", "basicConstraints=critical,CA:TRUE\nkeyUsage=critical,keyCertSign,cRLSign\n"
                            "subjectKeyIdentifier=hash\nauthorityKeyIdentifier=keyid\n") &&
            write("leaf.ext", "subjectAltName=DNS:localhost,email:tls@example.test,IP:127.0.0.1\n"
                              "basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
                              "extendedKeyUsage=serverAuth\n") &&
            run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "30", "-subj", "/CN=Quorvex Test Root",
                 "-keyout", d + "/root.key", "-out", d + "/root.pem"}) &&
            run({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out",
                 d + "/intermediate.key"}) &&
            run({"req", "-new", "-key", d + "/intermediate.key", "-subj", "/CN=Quorvex Test Intermediate", "-out",
                 d + "/intermediate.csr"}) &&
            run({"x509", "-req", "-in", d + "/intermediate.csr", "-CA", d + "/root.pem", "-CAkey", d + "/root.key",
                 "-set_serial", "4097", "-days", "30", "-extfile", d + "/ca.ext", "-out", d + "/intermediate-a.pem"}) &&
            run({"x509", "-req", "-in", d + "/intermediate.csr", "-CA", d + "/root.pem", "-CAkey", d + "/root.key",
                 "-set_serial", "4098", "-days", "30", "-extfile", d + "/ca.ext", "-out", d + "/intermediate-b.pem"}) &&
            run({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/O=Quorvex Fixture/OU=Timeline", "-keyout",
                 d + "/leaf.key", "-out", d + "/leaf.csr"}) &&
            run({"x509", "-req", "-in", d + "/leaf.csr", "-CA", d + "/intermediate-a.pem", "-CAkey",
                 d + "/intermediate.key", "-set_serial", "8193", "-days", "30", "-extfile", d + "/leaf.ext", "-out",
                 d + "/leaf.pem"}) &&
            run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-384", "-nodes", "-days", "30",
                 "-subj", "/OU=First Unit/OU=Second Unit", "-keyout", d + "/units.key", "-out", d + "/units.pem"});
        return ok && concatenate("chain-a.pem", {"leaf.pem", "intermediate-a.pem"}) &&
               concatenate("chain-b.pem", {"leaf.pem", "intermediate-b.pem"});
    }

    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

    QSslCertificate certificate(const QString& name) const
    {
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(path(name));
        return certificates.isEmpty() ? QSslCertificate() : certificates.first();
    }

    // What `openssl x509` prints of a certificate, lower-case without colons:
    // "sha256" and "sha1" fingerprints, "serial".
    QString openssl(const QString& name, const QString& what) const
    {
        QByteArray output;
        const QStringList arguments =
            what == QLatin1String("serial")
                ? QStringList{"x509", "-in", path(name), "-noout", "-serial"}
                : QStringList{"x509", "-in", path(name), "-noout", "-fingerprint", QLatin1Char('-') + what};
        if (!run(arguments, &output))
            return {};
        const QString text = QString::fromLatin1(output).trimmed();
        return text.mid(text.indexOf(QLatin1Char('=')) + 1).remove(QLatin1Char(':')).toLower();
    }

    // The DER form as `openssl x509 -outform DER` writes it.
    QByteArray der(const QString& name) const
    {
        QByteArray output;
        run({"x509", "-in", path(name), "-outform", "DER"}, &output);
        return output;
    }

    static bool run(const QStringList& arguments, QByteArray* output = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral("/usr/bin/openssl"), arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            qWarning() << "openssl failed:" << arguments << process.readAllStandardError();
            return false;
        }
        if (output)
            *output = process.readAllStandardOutput();
        return true;
    }

private:
    bool concatenate(const char* target, const QStringList& parts) const
    {
        QFile out(path(QLatin1String(target)));
        if (!out.open(QIODevice::WriteOnly))
            return false;
        for (const QString& part : parts) {
            QFile in(path(part));
            if (!in.open(QIODevice::ReadOnly))
                return false;
            out.write(in.readAll());
        }
        return true;
    }

    QTemporaryDir m_dir;
};
