#pragma once

#include "browser/timelines/TlsCertificateStatusText.h"

#include <QString>
#include <QVariant>

// The value of one shared role of a TLS certificate observation row, for the
// models that list them; `Model` names the roles, `Row` holds the summary.
// Roles the models answer in their own way (the evidence record) give nothing.
template <typename Model, typename Row> QVariant tlsCertificateRowData(const Row& row, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("%1 %2:%3").arg(row.eventType, row.host).arg(row.port);
    case Model::SequenceRole:
        return row.sequence;
    case Model::EventTypeRole:
        return row.eventType;
    case Model::ProfileIdRole:
        return row.profileId;
    case Model::ObservedAtUtcRole:
        return row.observedAtUtc;
    case Model::UrlRole:
        return row.url;
    case Model::HostRole:
        return row.host;
    case Model::PortRole:
        return row.port;
    case Model::TlsProtocolRole:
        return row.tlsProtocol;
    case Model::LeafSubjectRole:
        return row.leafSubject;
    case Model::LeafIssuerRole:
        return row.leafIssuer;
    case Model::LeafSha256Role:
        return row.leafSha256;
    case Model::ValidFromUtcRole:
        return row.validFromUtc;
    case Model::ValidToUtcRole:
        return row.validToUtc;
    case Model::ChainLengthRole:
        return row.chainLength;
    case Model::CertificateStatusRole:
        return row.certificateStatus;
    case Model::CertificateHasErrorRole:
        return row.certificateHasError;
    case Model::TerminalStatusRole:
        return row.terminalStatus;
    case Model::StatusTextRole:
        return TlsCertificateDescription::statusText(row.terminalStatus, row.certificateStatus);
    default:
        return {};
    }
}
