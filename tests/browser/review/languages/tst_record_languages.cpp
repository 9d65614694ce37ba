// Qt Quick Test cases of the review's record texts (tst_*.qml beside this one)
// under the browser's and the library's catalogues of a language, compiled from
// the source tree's catalogues by lrelease at test time.

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtQuickTest/quicktest.h>

#include <memory>
#include <vector>

class RecordCatalogue : public QObject
{
    Q_OBJECT

public:
    // Installs the browser's and the library's catalogues of the language, or
    // none for "en"; false with a warning when one could not be compiled or
    // loaded.
    Q_INVOKABLE bool use(const QString& language)
    {
        for (const std::unique_ptr<QTranslator>& translator : m_translators)
            QCoreApplication::removeTranslator(translator.get());
        m_translators.clear();
        if (language == QLatin1String("en"))
            return true;
        for (const QString& prefix : {QStringLiteral("quorvex_browser_"), QStringLiteral("lib_")}) {
            const QString ts = QStringLiteral(CATALOGUE_DIR "/%1%2.ts").arg(prefix, language);
            const QString qm = m_dir.filePath(QStringLiteral("%1%2.qm").arg(prefix, language));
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
            m_translators.push_back(std::move(translator));
        }
        return true;
    }

private:
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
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
