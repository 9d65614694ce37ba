#include "browser/social/SocialInfoModel.h"

#include "core/reports/Report.h"

#include <QFutureWatcher>
#include <QJsonObject>
#include <QThread>
#include <QVariantMap>
#include <QWebEngineLoadingInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

SocialInfoModel::SocialInfoModel(QObject* parent) : QObject(parent) {}

SocialInfoModel::~SocialInfoModel()
{
    clearCapture();
}

void SocialInfoModel::initialize(const SocialPostCapture::FrozenRules& rules, SocialPostCapture::ResponseReader reader,
                                 bool offered)
{
    cancel();
    m_frozenRules = rules;
    m_responseReader = std::move(reader);
    m_available = offered;
    emit stateChanged();
}

bool SocialInfoModel::inspect(QObject* target)
{
    if (m_busy || !m_available || QThread::currentThread() != thread())
        return false;
    cancel();
    auto* view = qobject_cast<QQuickWebEngineView*>(target);
    const QString scheme = view ? view->url().scheme() : QString();
    if (!view || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        m_error = tr("The active page is not available.");
        emit stateChanged();
        return false;
    }
    m_view = view;
    m_pageUrl = view->url();
    m_captureContext = new QObject(this);
    const auto invalidate = [this] {
        cancel();
        emit invalidated();
    };
    connect(view, &QQuickWebEngineView::urlChanged, m_captureContext, invalidate);
    connect(view, &QQuickWebEngineView::loadingChanged, m_captureContext,
            [invalidate](const QWebEngineLoadingInfo& info) {
                if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                    invalidate();
            });
    connect(view, &QObject::destroyed, m_captureContext, invalidate);
    connect(view, &QQuickWebEngineView::renderProcessTerminated, m_captureContext, invalidate);
    const QSharedPointer<SocialPostCapture::Ticket> ticket =
        SocialPostCapture::start(view, m_pageUrl, m_captureContext, CaptureTimeoutMs);
    m_ticket = ticket;
    startWork(ticket);
    return true;
}

void SocialInfoModel::startWork(const QSharedPointer<SocialPostCapture::Ticket>& ticket)
{
    const SocialPostCapture::FrozenRules rules = m_frozenRules;
    const SocialPostCapture::ResponseReader reader = m_responseReader;
    const quint64 generation = m_generation;
    m_ticket = ticket;
    m_busy = true;
    emit stateChanged();
    auto* watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher, generation] {
        Result result;
        try {
            result = watcher->result();
        } catch (...) {
            result = Result{{}, tr("Social information could not be read.")};
        }
        watcher->deleteLater();
        m_busy = false;
        if (generation == m_generation) {
            if (m_view && m_view->url() == m_pageUrl && !m_view->isLoading()) {
                m_rows = result.rows;
                m_error = result.error;
                m_ticket.reset();
            } else {
                cancel();
                emit invalidated();
            }
        }
        emit stateChanged();
    });
    watcher->setFuture(QtConcurrent::run(&SocialInfoModel::evaluate, rules, ticket, reader));
}

SocialInfoModel::Result SocialInfoModel::evaluate(const SocialPostCapture::FrozenRules& rules,
                                                  const QSharedPointer<SocialPostCapture::Ticket>& ticket,
                                                  const SocialPostCapture::ResponseReader& reader)
{
    const SocialPostCapture::Evaluation evaluation =
        SocialPostCapture::evaluate(rules, SocialPostCapture::Page{QStringLiteral("left"), ticket}, reader, QString());
    const QString status = evaluation.record.value(QStringLiteral("status")).toString();
    const auto recordRows = [&evaluation] {
        QVariantList rows;
        for (const auto& [label, value] : Report::socialMetadataRows(evaluation.record))
            rows.append(QVariantMap{{QStringLiteral("field"), label}, {QStringLiteral("value"), value}});
        return rows;
    };
    Result result;
    if (status == QLatin1String("rules_unavailable") || rules.status != QLatin1String("valid")) {
        result.error = tr("Social metadata rules are not available for this acquisition.");
    } else if (status == QLatin1String("unsupported")) {
        result.error = tr("Social information is not available for this page.");
    } else if (status == QLatin1String("capture_timeout")) {
        result.error = tr("Social information capture timed out.");
    } else if (status == QLatin1String("document_changed") || status == QLatin1String("capture_cancelled")) {
        result.error = tr("The page changed while social information was being read.");
    } else if (status == QLatin1String("matched") || status == QLatin1String("partial") ||
               status == QLatin1String("conflict")) {
        result.rows = recordRows();
    } else if (status == QLatin1String("not_found")) {
        result.rows = recordRows();
        const bool profile =
            evaluation.record.value(QStringLiteral("target")).toObject().value(QStringLiteral("type")) ==
            QLatin1String("profile");
        result.error =
            profile ? tr("Social information could not be read.") : tr("No matching social post metadata was found.");
    } else {
        result.error = tr("Social information could not be read.");
    }
    return result;
}

void SocialInfoModel::cancel()
{
    ++m_generation;
    clearCapture();
    m_rows.clear();
    m_error.clear();
    emit stateChanged();
}

void SocialInfoModel::clearCapture()
{
    if (m_ticket)
        m_ticket->complete(QStringLiteral("capture_cancelled"), QJsonObject());
    m_ticket.reset();
    delete m_captureContext;
    m_captureContext = nullptr;
    m_view.clear();
    m_pageUrl.clear();
}
