#pragma once

#include "browser/social/SocialPostCapture.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>

class QQuickWebEngineView;

// The social-post metadata of the page in the current tab, read on demand with
// the acquisition's frozen rules and the captured responses, without making
// evidence. One inspection at a time; a result is applied only while the page
// it describes is still the one shown.
class SocialInfoModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)

public:
    struct Result
    {
        QVariantList rows;
        QString error;
    };

    static constexpr int CaptureTimeoutMs = 2500;

    explicit SocialInfoModel(QObject* parent = nullptr);
    ~SocialInfoModel() override;

    // The acquisition's rules, the reader of its captured responses and whether
    // the acquisition offers social information at all.
    void initialize(const SocialPostCapture::FrozenRules& rules, SocialPostCapture::ResponseReader reader,
                    bool offered);

    // Starts reading the view's page; false when busy, not offered, called from
    // another thread or the view shows no web page.
    Q_INVOKABLE bool inspect(QObject* view);
    Q_INVOKABLE void cancel();

    bool available() const { return m_available; }
    bool busy() const { return m_busy; }
    QString error() const { return m_error; }
    QVariantList rows() const { return m_rows; }

    // The worker: waits for the page snapshot and evaluates it.
    static Result evaluate(const SocialPostCapture::FrozenRules& rules,
                           const QSharedPointer<SocialPostCapture::Ticket>& ticket,
                           const SocialPostCapture::ResponseReader& reader);

signals:
    void stateChanged();
    void invalidated();

private:
    void clearCapture();
    void startWork(const QSharedPointer<SocialPostCapture::Ticket>& ticket);

    SocialPostCapture::FrozenRules m_frozenRules;
    SocialPostCapture::ResponseReader m_responseReader;
    bool m_available = false;
    bool m_busy = false;
    quint64 m_generation = 0;
    QString m_error;
    QVariantList m_rows;
    QPointer<QQuickWebEngineView> m_view;
    QUrl m_pageUrl;
    QObject* m_captureContext = nullptr;
    QSharedPointer<SocialPostCapture::Ticket> m_ticket;
};
