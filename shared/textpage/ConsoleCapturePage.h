#pragma once

#include <QWebEnginePage>

#include <functional>

// A web page that hands every console message to its callback and does
// nothing else with it.
class ConsoleCapturePage : public QWebEnginePage
{
    Q_OBJECT

public:
    using Callback = std::function<void(const QString& message)>;

    ConsoleCapturePage(const Callback& callback, QObject* parent);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceId) override;

private:
    Callback m_callback;
};

// Makes the hidden text pages of the workspaces' traffic tables: a web view
// that is never shown, whose page is a ConsoleCapturePage. Called by the code
// that opens workspaces, once the QApplication and the web engine are set up.
void installHiddenTextPages();
