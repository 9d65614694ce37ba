#pragma once

#include "velmo_lib_export.h"

#include <QObject>
#include <QString>

#include <nlohmann/json.hpp>

#include <vector>

class RequestResponse;
class RRLive;

// The block rules of "request.config.json" and "response.config.json" in the
// service domain's folder of the user data folder: JsonLogic conditions over a
// fixed data object of a request or a response. The first true condition
// blocks the exchange through the live request list, with the reason
// "request" or "response". A side whose file mentions its body
// ("request.body", "response.body") is evaluated at the body stage of an
// exchange, otherwise at the header stage, so each exchange once.
//
// A condition must give a boolean: any other result ends the evaluation with
// the evaluator's exception (nlohmann::json::type_error), which reaches the
// caller and leaves the exchange unmarked. No lock: one thread at a time.
class VELMO_LIB_EXPORT Rules : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    static constexpr char RequestFileName[] = "request.config.json";
    static constexpr char ResponseFileName[] = "response.config.json";

    // The live list must outlive the object. Reads both files; disabled.
    Rules(RRLive* live, QObject* parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    bool needToProcessBlockRequest(bool bodyReady) const;
    bool needToProcessBlockResponse(bool bodyReady) const;
    // True when this call blocked the exchange (a live object).
    bool blockRequest(RequestResponse* exchange, bool bodyReady);
    bool blockResponse(RequestResponse* exchange, bool bodyReady);

    // The data objects the conditions read.
    static nlohmann::json requestData(const RequestResponse* exchange);
    static nlohmann::json responseData(const RequestResponse* exchange);

public slots:
    void load();

signals:
    void enabledChanged();

private:
    static void readRules(const QString& path, const QString& marker, bool* needsBody,
                          std::vector<nlohmann::json>* rules);
    bool firstTrueRule(const std::vector<nlohmann::json>& rules, const nlohmann::json& data) const;
    bool blockOnFirstTrueRule(RequestResponse* exchange, const std::vector<nlohmann::json>& rules,
                              const nlohmann::json& data, const QString& reason);

    RRLive* const m_live;
    std::vector<nlohmann::json> m_requestRules;
    std::vector<nlohmann::json> m_responseRules;
    bool m_requestRulesNeedBody = false;
    bool m_responseRulesNeedBody = false;
    bool m_enabled = false;
};
