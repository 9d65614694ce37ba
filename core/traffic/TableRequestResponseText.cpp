// The visible text of an HTML document, by the hidden page of the workspace's
// traffic table.
#include "core/traffic/HtmlTextPage.h"
#include "core/traffic/TableRequestResponse.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QWaitCondition>

namespace {

// What the waiting caller and the two steps on the main thread share; the
// last holder frees it, also after the caller gave up.
struct ParseState
{
    QMutex lock;
    QWaitCondition wakeUp;
    QString result;
    QString consoleCopy;
    bool done = false;
};

// The waits of 100 ms before the caller gives up (30 s).
constexpr int ParseWaits = 300;

} // namespace

QString TableRequestResponse::documentLiteral(const QByteArray& document)
{
    QString text = QString::fromUtf8(document);
    text.remove(QStringLiteral("\\\""));
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // ["…"] without its brackets.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString TableRequestResponse::parseText(const QByteArray& document)
{
    const QString empty = QStringLiteral("");
    if (stopping.loadAcquire() || !textView)
        return empty;
    const QString literal = documentLiteral(document);
    QMutexLocker parseGuard(&parseLock);
    if (stopping.loadAcquire() || !textView)
        return empty;
    const auto state = std::make_shared<ParseState>();
    const QString script =
        QStringLiteral("var parser = new DOMParser();\nvar strInputString = ") + literal +
        QStringLiteral(";var htmlDoc = parser.parseFromString(JSON.stringify(strInputString), 'text/html');\n"
                       "htmlDoc.body.innerText;");
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return QString();
    const QPointer<TableRequestResponse> table(this);
    const bool queued = QMetaObject::invokeMethod(
        application,
        [table, state, script] {
            if (table && !table->stopping.loadAcquire() && table->textView) {
                table->consoleText.clear();
                table->textView->runScript(script, [table, state](const QVariant& value) {
                    QMutexLocker lock(&state->lock);
                    if (value.isValid())
                        state->result = value.toString();
                    if (table)
                        state->consoleCopy = table->consoleText;
                    state->done = true;
                    state->wakeUp.wakeAll();
                });
                return;
            }
            QMutexLocker lock(&state->lock);
            state->done = true;
            state->wakeUp.wakeAll();
        },
        Qt::QueuedConnection);
    if (!queued)
        return QString();

    bool done = false;
    QString result;
    QString console;
    {
        QMutexLocker lock(&state->lock);
        for (int counter = ParseWaits + 1;;) {
            if (state->done) {
                done = true;
                result = state->result;
                console = state->consoleCopy;
                break;
            }
            if (stopping.loadAcquire() || --counter == 0)
                break;
            state->wakeUp.wait(&state->lock, 100);
        }
    }
    if (!done) {
        if (!stopping.loadAcquire())
            qWarning() << "HTML text parsing timed out";
        return QString();
    }
    return !result.isEmpty() ? result : console;
}
