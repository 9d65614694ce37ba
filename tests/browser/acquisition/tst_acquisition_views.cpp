// Qt Quick Test cases of the web acquisition views (the tst_*.qml files beside
// this one), loaded from the program's resources with real web views: the
// controller is a stand-in that records every call the views make, the
// configuration and session are stand-ins too, and the chain of custody is the
// program's own model, filled by the "custody" helper, which also writes the
// review's chain-of-custody page with the program's own logger.

#include "browser/app/BrowserQmlTypes.h"
#include "browser/custody/EventModel.h"
#include "browser/timelines/TimelineFilterModel.h"
#include "core/library/Catalogues.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "forensics/capture/DiscoveryScripts.h"
#include "shared/useractivity/Logger.h"
#include "tests/browser/acquisition/StandInBases.h"
#include "tests/support/IconButtonTips.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtQuickTest/quicktest.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

// The Arabic column titles of the chain-of-custody model, as the program's
// catalogue gives them, for the right-to-left cases of the table.
class ArabicColumnTitles : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "EventModel") != 0)
            return {};
        static const QHash<QByteArray, QString> titles{{"TimeStamp", QStringLiteral("الطابع الزمني")},
                                                       {"FileHash", QStringLiteral("تجزئة الملف")},
                                                       {"Type", QStringLiteral("النوع")},
                                                       {"Description", QStringLiteral("الوصف")},
                                                       {"FileName", QStringLiteral("اسم الملف")},
                                                       {"URL", QStringLiteral("URL")}};
        return titles.value(QByteArray(source));
    }
    bool isEmpty() const override { return false; }
};

// The chain-of-custody model of the table's cases, the fixture site of the
// tab cases and the HTTPS fixture site, whose certificate no view trusts.
class CustodyHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ model NOTIFY modelChanged)
    Q_PROPERTY(QString site READ site CONSTANT)
    Q_PROPERTY(QString untrustedSite READ untrustedSite CONSTANT)

public:
    CustodyHelper()
    {
        m_site.start(QStringLiteral("acquisition/acquisition-site.py"), {m_folder.filePath(QStringLiteral("log"))});
        QString error;
        m_untrustedStarted = m_untrusted.start(&error);
        if (!m_untrustedStarted)
            qWarning().noquote() << "The HTTPS fixture site did not start:" << error;
    }

    QObject* model() const { return m_model.get(); }
    // "http://127.0.0.1:<port>" of the fixture site, empty when it did not start.
    QString site() const
    {
        return m_site.port() ? QStringLiteral("http://127.0.0.1:%1").arg(m_site.port()) : QString();
    }

    // "https://127.0.0.1:<port>" of the HTTPS fixture site, empty when it did not start.
    QString untrustedSite() const { return m_untrustedStarted ? m_untrusted.url(QString()).toString() : QString(); }

    // A fresh, empty model.
    Q_INVOKABLE void reset()
    {
        m_model = std::make_unique<EventModel>();
        emit modelChanged();
    }

    // Column titles in Arabic (true) or in English; a fresh model reads them.
    Q_INVOKABLE void arabicTitles(bool arabic)
    {
        if (arabic)
            QCoreApplication::installTranslator(&m_arabic);
        else
            QCoreApplication::removeTranslator(&m_arabic);
    }

    // The program's interface direction, as a right-to-left language sets it.
    Q_INVOKABLE void rightToLeft(bool mirrored)
    {
        QGuiApplication::setLayoutDirection(mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    }

    // An entry, newest first; with a hash, of an evidence file of that SHA-256,
    // at the path below the acquisition folder (else "evidence.png").
    Q_INVOKABLE void add(const QString& description, const QString& url, const QString& sha256,
                         const QString& relativePath = QString())
    {
        if (!m_model)
            reset();
        EvidenceFile* file = nullptr;
        if (!sha256.isEmpty()) {
            file = new EvidenceFile(
                m_folder.filePath(relativePath.isEmpty() ? QStringLiteral("evidence.png") : relativePath),
                m_folder.path(), Enums::EvidenceType::Screenshot, QStringLiteral("E-1"));
            file->fileInfo()->hashInfo()->setSha2_256(sha256);
        }
        m_model->CreateNew(Enums::EventType::User, description, url, {}, {}, {}, {}, {}, file,
                           file ? Enums::EvidenceType::Screenshot : Enums::EvidenceType::Unknown);
    }

    // The review's chain-of-custody page (User-Activity.html) as the logger
    // writes it, of events given as [type, description] pairs, or with the
    // path of a file in the acquisition folder third; its address.
    Q_INVOKABLE QUrl custodyPage(const QVariantList& events)
    {
        const QString path = m_folder.filePath(QStringLiteral("User-Activity-%1.html").arg(++m_pages));
        {
            LoggerHtml page(path);
            for (const QVariant& entry : events) {
                const QStringList pair = entry.toStringList();
                const Enums::EventType type =
                    pair.value(0) == QLatin1String("User") ? Enums::EventType::User : Enums::EventType::Exception;
                if (pair.size() < 3) {
                    page.Log(Event(type, pair.value(1), Enums::EvidenceType::Unknown));
                    continue;
                }
                EvidenceFile file(m_folder.filePath(pair.value(2)), m_folder.path(), Enums::EvidenceType::Screenshot,
                                  QStringLiteral("E-1"));
                page.Log(Event(type, pair.value(1), &file, Enums::EvidenceType::Screenshot));
            }
        }
        return QUrl::fromLocalFile(path);
    }

    // The bytes of a local file, as text.
    Q_INVOKABLE QString fileText(const QUrl& url) const
    {
        QFile file(url.toLocalFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

signals:
    void modelChanged();

private:
    QTemporaryDir m_folder;
    int m_pages = 0;
    LoopbackSite m_site;
    WebEngineTest::FixtureSite m_untrusted;
    bool m_untrustedStarted = false;
    ArabicColumnTitles m_arabic;
    std::unique_ptr<EventModel> m_model = std::make_unique<EventModel>();
};

// The capture engine's scan scripts, for the stand-in's "forensics".
class EngineScripts : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QString source(const QString& name) const
    {
        if (name == QLatin1String("divs"))
            return DiscoveryScripts::scan();
        if (name == QLatin1String("filter"))
            return DiscoveryScripts::filter();
        return DiscoveryScripts::modalContext();
    }
};

// The program's messages, for the cases that look for a log line.
class LogLines : public QObject
{
    Q_OBJECT

public:
    LogLines() { s_lines = this; }
    // Installed once the test library has its own handler in place (the first
    // clear() of a running case), which gets every message after this one.
    void install()
    {
        if (!m_installed)
            s_previous = qInstallMessageHandler(&LogLines::handle);
        m_installed = true;
    }
    ~LogLines() override
    {
        qInstallMessageHandler(s_previous);
        s_lines = nullptr;
    }

    // How many messages read exactly so.
    Q_INVOKABLE int count(const QString& text) const { return int(m_messages.count(text)); }
    Q_INVOKABLE void clear()
    {
        install();
        m_messages.clear();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (s_lines)
            s_lines->m_messages.append(message);
        if (s_previous)
            s_previous(type, context, message);
    }

    static inline LogLines* s_lines = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QStringList m_messages;
    bool m_installed = false;
};

// The browser's compiled catalogues, for the texts of the views in each
// language: a view made after use() shows that language's texts.
class BrowserCatalogue : public QObject
{
    Q_OBJECT

public:
    ~BrowserCatalogue() override { QCoreApplication::removeTranslator(&m_catalogue); }

    // The language of every catalogue the build made.
    Q_INVOKABLE QStringList languages() const
    {
        const QString prefix = QLatin1String(Catalogues::Browser);
        QStringList found;
        for (const QString& name :
             QDir(QStringLiteral(BROWSER_CATALOGUE_DIR)).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files))
            found.append(name.mid(prefix.size()).chopped(3));
        return found;
    }

    // The language's catalogue installed in place of the one before; false
    // when it cannot be read. An empty language leaves the English texts.
    Q_INVOKABLE bool use(const QString& language)
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        if (language.isEmpty())
            return true;
        return m_catalogue.load(QLatin1String(Catalogues::Browser) + language, QStringLiteral(BROWSER_CATALOGUE_DIR)) &&
               QCoreApplication::installTranslator(&m_catalogue);
    }

private:
    QTranslator m_catalogue;
};

class AcquisitionViewsSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("scripts"), &m_scripts);
        context->setContextProperty(QStringLiteral("logLines"), &m_logLines);
        context->setContextProperty(QStringLiteral("iconButtonTips"), &m_iconButtonTips);
        context->setContextProperty(QStringLiteral("kalvent"), standIn(engine, "RecordingController.qml"));
        context->setContextProperty(QStringLiteral("config"), standIn(engine, "ConfigurationStandIn.qml"));
        context->setContextProperty(QStringLiteral("session"), createSessionStandIn(engine));
        if (!m_custody)
            m_custody = std::make_unique<CustodyHelper>();
        m_custody->reset();
        context->setContextProperty(QStringLiteral("custody"), m_custody.get());
        context->setContextProperty(QStringLiteral("eventModel"), QVariant::fromValue<QObject*>(nullptr));
        context->setContextProperty(QStringLiteral("catalogue"), &m_catalogue);
    }

private:
    QObject* standIn(QQmlEngine* engine, const char* file)
    {
        QQmlComponent component(engine,
                                QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/") + QLatin1String(file)));
        QObject* object = component.create();
        if (!object)
            qFatal("%s: %s", file, qPrintable(component.errorString()));
        object->setParent(engine);
        return object;
    }

    std::unique_ptr<CustodyHelper> m_custody;
    EngineScripts m_scripts;
    LogLines m_logLines;
    IconButtonTips::IconButtonTipsProbe m_iconButtonTips;
    BrowserCatalogue m_catalogue;
};

int main(int argc, char** argv)
{
    QtWebEngineQuick::initialize();
    registerStandInBases();
    TimelineFilterModel::registerQmlType();
    BrowserQmlTypes::registerTypes();
    QTEST_SET_MAIN_SOURCE_PATH
    AcquisitionViewsSetup setup;
    return quick_test_main_with_setup(argc, argv, "acquisition_views", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_acquisition_views.moc"
