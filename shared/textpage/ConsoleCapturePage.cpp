#include "shared/textpage/ConsoleCapturePage.h"

#include "core/traffic/HtmlTextPage.h"

#include <QUrl>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <memory>
#include <utility>

namespace {

class HiddenTextView final : public HtmlTextPage
{
public:
    explicit HiddenTextView(const ConsoleHandler& console) : m_view(std::make_unique<QWebEngineView>())
    {
        auto* page = new ConsoleCapturePage(console, m_view.get());
        m_view->setPage(page);
        // Scripts run in an empty document, once it is there.
        QObject::connect(page, &QWebEnginePage::loadFinished, m_view.get(), [this] {
            m_loaded = true;
            const QList<std::pair<QString, ResultHandler>> waiting = std::exchange(m_waiting, {});
            for (const auto& [script, done] : waiting)
                run(script, done);
        });
        page->load(QUrl(QStringLiteral("about:blank")));
    }

    void runScript(const QString& script, const ResultHandler& done) override
    {
        if (m_loaded)
            run(script, done);
        else
            m_waiting.append({script, done});
    }

private:
    void run(const QString& script, const ResultHandler& done)
    {
        m_view->page()->runJavaScript(script, QWebEngineScript::MainWorld, [done](const QVariant& value) {
            if (done)
                done(value);
        });
    }

    std::unique_ptr<QWebEngineView> m_view;
    bool m_loaded = false;
    QList<std::pair<QString, ResultHandler>> m_waiting;
};

} // namespace

ConsoleCapturePage::ConsoleCapturePage(const Callback& callback, QObject* parent)
    : QWebEnginePage(parent), m_callback(callback)
{}

void ConsoleCapturePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                                  const QString&)
{
    if (m_callback)
        m_callback(message);
}

void installHiddenTextPages()
{
    HtmlTextPage::installMaker([](const HtmlTextPage::ConsoleHandler& console) -> std::unique_ptr<HtmlTextPage> {
        return std::make_unique<HiddenTextView>(console);
    });
}
