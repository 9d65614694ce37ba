// Qt Quick Test cases of the security views (the tst_*.qml files beside this
// one), which come from the resources at "qrc:/". The cases get a real
// SecurityTools as "facade", whose cancellations they can see, and
// "testHelper" for what QML lacks: the clipboard as xclip reads it, the start-up
// limits, Python's CSV reader and the private name service of the DNS cases.

#include "core/textsecurity/SecurityRecordQuery.h"
#include "core/textsecurity/SecurityTools.h"

#include "tests/support/DnsNamespace.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>

#include <unistd.h>

namespace Records = TestSupport::DnsRecords;

// The facade as the views use it, noting every request they cancel.
class ObservedSecurityTools : public SecurityTools
{
    Q_OBJECT
    Q_PROPERTY(QVariantList cancelledRequests READ cancelledRequests NOTIFY cancelledRequestsChanged)

public:
    QVariantList cancelledRequests() const { return m_cancelled; }

    Q_INVOKABLE void cancelSecurityDnsLookup(int requestId)
    {
        m_cancelled.append(requestId);
        emit cancelledRequestsChanged();
        SecurityTools::cancelSecurityDnsLookup(requestId);
    }

    Q_INVOKABLE void reset()
    {
        setCanCopy(true);
        setCanPaste(true);
        setCyberChefUrl(QString());
        configureLimits({});
        m_cancelled.clear();
        emit cancelledRequestsChanged();
    }

    // The folder that CSV exports are proposed in.
    Q_INVOKABLE void useDownloadFolder(const QString& path) { setDownloadPath(path); }

    // The record look-ups still held by the facade.
    Q_INVOKABLE int pendingDnsLookupCount() const { return int(findChildren<SecurityRecordQuery*>().size()); }

    // Start-up configuration keys and values for the limits.
    Q_INVOKABLE void configureStartupLimits(const QVariantMap& config)
    {
        configureLimits(QJsonObject::fromVariantMap(config));
    }

signals:
    void cancelledRequestsChanged();

private:
    QVariantList m_cancelled;
};

class ViewsTestHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool clipboardRead READ clipboardRead NOTIFY clipboardReadChanged)
    Q_PROPERTY(QString clipboardText READ clipboardText NOTIFY clipboardReadChanged)
    Q_PROPERTY(bool dnsAvailable READ dnsAvailable CONSTANT)
    Q_PROPERTY(QString dnsUnavailableReason READ dnsUnavailableReason CONSTANT)
    // Only a run without root may go without the name service.
    Q_PROPERTY(bool dnsRequired READ dnsRequired CONSTANT)
    Q_PROPERTY(QString dnsHost READ dnsHost CONSTANT)
    Q_PROPERTY(QString dnsHostAddress READ dnsHostAddress CONSTANT)
    Q_PROPERTY(QString dnsSilentHost READ dnsSilentHost CONSTANT)

public:
    ViewsTestHelper(const QString& folder, const QString& dnsUnavailableReason)
        : m_folder(folder), m_dnsUnavailableReason(dnsUnavailableReason)
    {
        connect(&m_xclip, &QProcess::finished, this, [this] {
            m_clipboardText = QString::fromUtf8(m_xclip.readAllStandardOutput());
            m_clipboardRead = true;
            emit clipboardReadChanged();
        });
    }

    bool clipboardRead() const { return m_clipboardRead; }
    QString clipboardText() const { return m_clipboardText; }
    bool dnsAvailable() const { return m_dnsUnavailableReason.isEmpty(); }
    QString dnsUnavailableReason() const { return m_dnsUnavailableReason; }
    bool dnsRequired() const { return ::geteuid() == 0; }
    QString dnsHost() const { return Records::Host; }
    QString dnsHostAddress() const { return Records::HostAddress; }
    QString dnsSilentHost() const { return Records::SilentHost; }

    // Another program reads the clipboard; it asks this process, which answers
    // from its event loop, so the reading runs while the case waits.
    Q_INVOKABLE void readClipboard()
    {
        m_clipboardRead = false;
        m_clipboardText.clear();
        emit clipboardReadChanged();
        m_xclip.start(QStringLiteral("xclip"),
                      {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    }

    Q_INVOKABLE void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

    Q_INVOKABLE QString folder() const { return m_folder; }

    Q_INVOKABLE QUrl fileUrl(const QString& name) const
    {
        return QUrl::fromLocalFile(m_folder + QLatin1Char('/') + name);
    }

    Q_INVOKABLE bool fileExists(const QUrl& url) const { return QFileInfo::exists(url.toLocalFile()); }

    // The rows of a CSV file as Python's csv module reads them (UTF-8 with a
    // byte-order mark); empty when it cannot.
    Q_INVOKABLE QVariantList csvRows(const QUrl& url) const
    {
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import csv, json, sys\n"
                                     "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                     "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                      url.toLocalFile()});
        if (!python.waitForFinished(30000) || python.exitCode() != 0)
            return {};
        return QJsonDocument::fromJson(python.readAllStandardOutput()).array().toVariantList();
    }

    // The screenshots to look at, when QUORVEX_SCREENSHOT_DIR names a folder.
    Q_INVOKABLE QString screenshotPath(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("QUORVEX_SCREENSHOT_DIR");
        return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name + QStringLiteral(".png");
    }

signals:
    void clipboardReadChanged();

private:
    QString m_folder;
    QString m_dnsUnavailableReason;
    QProcess m_xclip;
    bool m_clipboardRead = false;
    QString m_clipboardText;
};

class ViewsSetup : public QObject
{
    Q_OBJECT

public:
    explicit ViewsSetup(const QString& namespaceError) : m_namespaceError(namespaceError) {}

public slots:
    void applicationAvailable()
    {
        QString reason = m_namespaceError;
        if (reason.isEmpty() && !m_fixture.start(&reason))
            reason = QStringLiteral("the name service did not start: ") + reason;
        m_dnsUnavailableReason = reason;
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        m_tools = std::make_unique<ObservedSecurityTools>();
        m_helper = std::make_unique<ViewsTestHelper>(m_folder.path(), m_dnsUnavailableReason);
        engine->rootContext()->setContextProperty(QStringLiteral("facade"), m_tools.get());
        engine->rootContext()->setContextProperty(QStringLiteral("testHelper"), m_helper.get());
    }

    void cleanupTestCase() { m_fixture.stop(); }

private:
    QString m_namespaceError;
    QString m_dnsUnavailableReason;
    TestSupport::DnsFixture m_fixture;
    QTemporaryDir m_folder;
    std::unique_ptr<ObservedSecurityTools> m_tools;
    std::unique_ptr<ViewsTestHelper> m_helper;
};

int main(int argc, char** argv)
{
    // Before any thread exists.
    const QString namespaceError = TestSupport::enterPrivateDnsNamespace();
    QTEST_SET_MAIN_SOURCE_PATH
    ViewsSetup setup(namespaceError);
    return quick_test_main_with_setup(argc, argv, "securityviews", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_securityviews.moc"
