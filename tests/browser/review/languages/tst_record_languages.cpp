// Qt Quick Test cases of the review's record texts (tst_*.qml beside this one)
// under the browser catalogue of a language, compiled from the source tree's
// catalogue by lrelease at test time.

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtQuickTest/quicktest.h>

#include <memory>

class RecordCatalogue : public QObject
{
    Q_OBJECT

public:
    // Installs the browser catalogue of the language, or none for "en"; false
    // with a warning when it could not be compiled or loaded.
    Q_INVOKABLE bool use(const QString& language)
    {
        if (m_translator) {
            QCoreApplication::removeTranslator(m_translator.get());
            m_translator.reset();
        }
        if (language == QLatin1String("en"))
            return true;
        const QString ts = QStringLiteral(CATALOGUE_DIR "/quorvex_browser_%1.ts").arg(language);
        const QString qm = m_dir.filePath(QStringLiteral("quorvex_browser_%1.qm").arg(language));
        if (!QFile::exists(qm)) {
            QProcess lrelease;
            lrelease.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                           {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
            if (!lrelease.waitForFinished(60000) || lrelease.exitCode() != 0) {
                qWarning().noquote() << "lrelease failed:" << lrelease.readAllStandardError();
                return false;
            }
        }
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(qm) || !QCoreApplication::installTranslator(translator.get())) {
            qWarning().noquote() << "the catalogue could not be loaded:" << qm;
            return false;
        }
        m_translator = std::move(translator);
        return true;
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QTranslator> m_translator;
};

class RecordLanguagesSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("catalogue"), &m_catalogue);
    }

private:
    RecordCatalogue m_catalogue;
};

QUICK_TEST_MAIN_WITH_SETUP(record_languages, RecordLanguagesSetup)
#include "tst_record_languages.moc"
