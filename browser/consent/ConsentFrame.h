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
// while its view lives, shows the view's URL and has no children.
class ConsentFrame
{
public:
    ConsentFrame() = default;
    static ConsentFrame mainFrame(QQuickWebEngineView* view);

    bool isValid() const;
    QUrl url() const;
    QList<ConsentFrame> children() const;
    // Runs the script in the world; the callback comes at most once, on the
    // interface thread, and never once `context` is gone. When the view belongs
    // to no QML engine the callback comes on a later turn with an invalid value;
    // when the frame is gone, nothing runs.
    void runJavaScript(quint32 worldId, const QString& script, QObject* context,
                       std::function<void(const QVariant& result)> callback = {}) const;

    // The same frame: the same view.
    bool operator==(const ConsentFrame& other) const;
    bool operator!=(const ConsentFrame& other) const { return !(*this == other); }

private:
    QPointer<QQuickWebEngineView> m_view;
};
