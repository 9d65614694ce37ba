#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QQuickWebEngineView;

// One frame of a page as the consent handling sees it: its validity, its URL,
// its child frames and scripts run in one of its script worlds. Qt 6.4 offers
// no frame interface, so a page is its main frame alone: the frame is valid
// while its view lives, shows the view's URL and has no children; since the
// view's URL changes before the new document is committed, each script result
// comes with the address of the document that produced it.
class ConsentFrame
{
public:
    ConsentFrame() = default;
    static ConsentFrame mainFrame(QQuickWebEngineView* view);

    bool isValid() const;
    QUrl url() const;
    QList<ConsentFrame> children() const;
    // The result of a script and the address of the document it ran in: the
    // frame may have committed a new document since the script was sent.
    using Callback = std::function<void(const QVariant& result, const QUrl& documentUrl)>;
    // Runs the script (an expression) in the world; the callback comes at most
    // once, on the interface thread, and never once `context` is gone. The
    // address is empty when the script failed; when the view belongs to no QML
    // engine the callback comes on a later turn with an invalid result and an
    // empty address; when the frame is gone, nothing runs.
    void runJavaScript(quint32 worldId, const QString& script, QObject* context, Callback callback = {}) const;

    // The same frame: the same view.
    bool operator==(const ConsentFrame& other) const;
    bool operator!=(const ConsentFrame& other) const { return !(*this == other); }

private:
    QPointer<QQuickWebEngineView> m_view;
};
