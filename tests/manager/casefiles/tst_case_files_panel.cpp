// Qt Quick Test cases of the case file views (tst_case_files_panel.qml) with the
// real case files model on a temporary case, receipts from the stand-in's
// blockchain service, its explorer pages in the embedded web view and the
// clipboard as another program (xclip) reads it.

#include "core/library/SessionVariables.h"
#include "core/records/TimeStamp.h"
#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/manager/casefiles/CaseFileTestSupport.h"
#include "tests/manager/common/ManagerWebEngineTest.h"

#include "manager/casefiles/CaseFilesModel.h"
#include "manager/controls/ControlTypes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqml.h>
#include <QtQuickTest/quicktest.h>

class PanelFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CaseFilesModel* store READ store NOTIFY storeChanged)
    Q_PROPERTY(bool ready READ ready CONSTANT)
    Q_PROPERTY(QString copied READ copied)

public:
    PanelFixture()
    {
        // The blockchain service of the stand-in, with a log of every request.
        QString error;
        const QString settings = m_services.filePath(QStringLiteral("services.json"));
        qputenv("QUORVEX_SERVICES_FILE", QFile::encodeName(settings));
        m_ready =
            SealingTest::writeJson(settings, {{QStringLiteral("blockchainApiKey"), SealingTest::BlockchainKey}}) &&
            m_standin.start(m_services.filePath(QStringLiteral("standin")), &error, 30000,
                            {QStringLiteral("--request-log"), m_requestLog});
        SystemVars::GetInstance()->appType = 2;
        SystemVars::GetInstance()->timestampService = m_standin.url(QStringLiteral("timestamp/")).toString();
        if (!m_ready)
            qWarning() << "stand-in did not start" << error;
        reset();
    }

    CaseFilesModel* store() { return m_store.get(); }
    bool ready() const { return m_ready; }

    // A fresh, writable, empty case.
    Q_INVOKABLE void reset()
    {
        m_store.reset();
        m_case = std::make_unique<CaseFileTest::TemporaryCase>();
        m_case->context.requestBlockchainTimestamp = CaseFileTest::requestReceipt;
        m_store = std::make_unique<CaseFilesModel>();
        m_store->setContext(m_case->context, true);
        emit storeChanged();
    }

    Q_INVOKABLE QUrl source(const QString& name, const QString& content)
    {
        return QUrl::fromLocalFile(m_case->source(name, content.toUtf8()));
    }

    Q_INVOKABLE QStringList entries() const { return CaseFileTest::entries(m_case->files()); }

    // Adds a file directly through the store, time-stamped by the stand-in.
    Q_INVOKABLE bool addDirect(const QString& name, const QString& content)
    {
        const bool added = CaseFileStore::addFile(m_case->context, source(name, content), QString(), false, {}).success;
        m_store->refresh();
        return added;
    }

    // Drags the URLs, as text/uri-list, onto the middle of the target and drops
    // them when asked (else leaves again); answers whether the window accepted.
    Q_INVOKABLE bool dragUrls(QQuickItem* target, const QStringList& urls, bool drop)
    {
        QQuickWindow* window = target ? target->window() : nullptr;
        if (!window)
            return false;
        QMimeData data;
        QList<QUrl> list;
        for (const QString& url : urls)
            list.append(QUrl(url));
        data.setUrls(list);
        const QPoint point = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        if (!drop) {
            m_dragAccepted = move.isAccepted();
            return m_dragAccepted;
        }
        QDropEvent dropped(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &dropped);
        return dropped.isAccepted();
    }

    Q_INVOKABLE void leaveDrag(QQuickItem* target)
    {
        if (target && target->window()) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(target->window(), &leave);
        }
    }

    Q_INVOKABLE QString standinUrl(const QString& path) const { return m_standin.url(path).toString(); }

    Q_INVOKABLE void setDisplayTimeZone(const QString& id) const { TimeStamp::SetDisplayTimeZone(id); }

    // As the controller copies: into the desktop's clipboard.
    Q_INVOKABLE void copyToClipboard(const QString& data)
    {
        m_copied = data;
        QGuiApplication::clipboard()->setText(data, QClipboard::Clipboard);
    }
    QString copied() const { return m_copied; }

    // What another program reads from the clipboard; this process answers it, so
    // events are processed while xclip runs.
    Q_INVOKABLE QString clipboardFromXclip() const
    {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
        if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 20000)) {
            xclip.kill();
            xclip.waitForFinished();
            return QStringLiteral("<xclip did not finish>");
        }
        return QString::fromUtf8(xclip.readAllStandardOutput());
    }

    // The stand-in's requests for that path ("GET /timestamp/tx/ID").
    Q_INVOKABLE int requestCount(const QString& request) const
    {
        int count = 0;
        for (const QString& line : QString::fromUtf8(CaseFileTest::readBytes(m_requestLog)).split(QLatin1Char('\n')))
            count += line.endsWith(QLatin1Char(' ') + request);
        return count;
    }

signals:
    void storeChanged();

private:
    QTemporaryDir m_services;
    StandinServer m_standin;
    QString m_requestLog = m_services.filePath(QStringLiteral("requests.log"));
    std::unique_ptr<CaseFileTest::TemporaryCase> m_case;
    std::unique_ptr<CaseFilesModel> m_store;
    bool m_ready = false;
    bool m_dragAccepted = false;
    QString m_copied;

    friend class PanelSetup;
};

class PanelSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        ControlTypes::registerTypes();
        m_fixture = std::make_unique<PanelFixture>();
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), m_fixture.get());
        engine->rootContext()->setContextProperty(QStringLiteral("controller"), m_fixture.get());
    }

private:
    std::unique_ptr<PanelFixture> m_fixture;
};

int main(int argc, char** argv)
{
    qputenv(EngineVariables::DisableSandbox, "1");
    ManagerTestHost::prepareWebEngine();
    QTEST_SET_MAIN_SOURCE_PATH
    PanelSetup setup;
    return quick_test_main_with_setup(argc, argv, "case_files_panel", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_case_files_panel.moc"
