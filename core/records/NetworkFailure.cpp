#include "core/records/NetworkFailure.h"

#include "core/records/RecordTexts.h"

#include <QMetaEnum>

QString storedNetworkFailure(QNetworkReply::NetworkError error)
{
    const auto words = [](const char* text) { return QString::fromLatin1(text); };
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return words(NetworkFailureText::Refused);
    case QNetworkReply::RemoteHostClosedError:
        return words(NetworkFailureText::Closed);
    case QNetworkReply::HostNotFoundError:
        return words(NetworkFailureText::HostNotFound);
    case QNetworkReply::TimeoutError:
        return words(NetworkFailureText::TimedOut);
    case QNetworkReply::OperationCanceledError:
        return words(NetworkFailureText::Cancelled);
    case QNetworkReply::SslHandshakeFailedError:
        return words(NetworkFailureText::Handshake);
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return words(NetworkFailureText::NoNetwork);
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return words(NetworkFailureText::Proxy);
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return words(NetworkFailureText::Redirects);
    default:
        return words(NetworkFailureText::Other)
            .arg(QLatin1String(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)));
    }
}
