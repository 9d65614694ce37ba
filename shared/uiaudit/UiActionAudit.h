#pragma once

#include <QJsonObject>
#include <QObject>

#include <functional>

class QEvent;

// Writes one "ui_action" audit record for every mouse press, double click,
// command key (Escape, Tab, Return, Enter) and window close in the Qt Quick
// windows of the process. Installed as an event filter on the application
// object; it never consumes an event.
class UiActionAudit : public QObject
{
    Q_OBJECT

public:
    // Returns the context of the moment (program, selected ids); the event's own
    // fields are merged into it.
    using ContextProvider = std::function<QJsonObject()>;

    // How deep the search for the control under the pointer descends.
    static constexpr int MaximumItemDepth = 32;

    explicit UiActionAudit(ContextProvider provider, QObject* parent = nullptr);
    ~UiActionAudit() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ContextProvider m_provider;
    // The last command key released and the time of its release.
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};
