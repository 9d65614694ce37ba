/*
 * Sorts Qt's network errors into a few kinds and gives the words stored for each.
 * storedNetworkFailure() uses the kind as an index into its words, so the order of
 * NetworkFailureKind and the order of those words must change together.
 */
#include "core/records/NetworkFailure.h"

#include "core/records/RecordTexts.h"

#include <QMetaEnum>

#include <iterator>

NetworkFailureKind networkFailureKind(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return NetworkFailureKind::Refused;
    case QNetworkReply::RemoteHostClosedError:
        return NetworkFailureKind::Closed;
    case QNetworkReply::HostNotFoundError:
        return NetworkFailureKind::HostNotFound;
    case QNetworkReply::TimeoutError:
        return NetworkFailureKind::TimedOut;
    case QNetworkReply::OperationCanceledError:
        return NetworkFailureKind::Cancelled;
    case QNetworkReply::SslHandshakeFailedError:
        return NetworkFailureKind::Handshake;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return NetworkFailureKind::NoNetwork;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return NetworkFailureKind::Proxy;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return NetworkFailureKind::Redirects;
    // Also takes NoError and the errors Qt derives from HTTP statuses, as no case names them.
    default:
        return NetworkFailureKind::Other;
    }
}

QString storedNetworkFailure(QNetworkReply::NetworkError error)
{
    const NetworkFailureKind kind = networkFailureKind(error);
    // Must come before the lookup, since the index of Other is one past the last word. The error's
    // enumerator name, such as ProtocolUnknownError, fills the text.
    if (kind == NetworkFailureKind::Other)
        return QString::fromLatin1(NetworkFailureText::Other)
            .arg(QLatin1String(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)));
    // By NetworkFailureKind, Other told above.
    static constexpr const char* words[] = {
        NetworkFailureText::Refused,   NetworkFailureText::Closed,    NetworkFailureText::HostNotFound,
        NetworkFailureText::TimedOut,  NetworkFailureText::Cancelled, NetworkFailureText::Handshake,
        NetworkFailureText::NoNetwork, NetworkFailureText::Proxy,     NetworkFailureText::Redirects};
    // Stops the build when a kind is added before Other without its word; two words in the wrong
    // order would still pass.
    static_assert(std::size(words) == size_t(NetworkFailureKind::Other));
    // Refused is 0 and takes the first word, TimedOut is 3 and takes the fourth.
    return QString::fromLatin1(words[size_t(kind)]);
}
