#include "core/settingsdb/Location.h"

#include "core/objects/Resource.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString TimeZoneOffsetHeader = QStringLiteral("timezone_offset");
const QString AcceptLanguageHeader = QStringLiteral("Accept-Language");
const QString Unknown = QStringLiteral("unknown");

// The text when it matches the pattern in full, else empty text. The patterns
// end with \z: "$" would also take a line feed at the end.
QString checked(const QJsonValue& value, const QRegularExpression& pattern)
{
    const QString text = value.isString() ? value.toString() : QString();
    return pattern.match(text).hasMatch() ? text : QString();
}

const QRegularExpression& codePattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z]{2,3}\\z"));
    return pattern;
}

const QRegularExpression& zonePattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z0-9_+\\-/]{1,64}\\z"));
    return pattern;
}

const QRegularExpression& coordinatePattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A-?[0-9]{1,3}(\\.[0-9]{1,12})?\\z"));
    return pattern;
}

// A 32-bit integral number, else 0.
qint32 offsetSeconds(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // Range first: converting a value outside the integer's range is undefined.
    if (!(number >= double(INT32_MIN) && number <= double(INT32_MAX)) || std::trunc(number) != number)
        return 0;
    return qint32(number);
}

} // namespace

void Location::Initialize(const QString& answer)
{
    if (answer.isEmpty()) {
        InitializeEmpty();
        return;
    }
    const QJsonObject object = QJsonDocument::fromJson(answer.toUtf8()).object();
    latitude = checked(object.value(QLatin1String("latitude")), coordinatePattern());
    longitude = checked(object.value(QLatin1String("longitude")), coordinatePattern());

    const QJsonArray zones = object.value(QLatin1String("timezones")).toArray();
    if (!zones.isEmpty()) {
        const QJsonObject zone = zones.first().toObject();
        timeZoneName = checked(zone.value(QLatin1String("zoneName")), zonePattern());
        // Integer division truncates toward zero.
        headerPairs.append(
            {TimeZoneOffsetHeader, QString::number(offsetSeconds(zone.value(QLatin1String("gmtOffset"))) / 60)});
    } else {
        headerPairs.append({TimeZoneOffsetHeader, Unknown});
    }

    const QString country = checked(object.value(QLatin1String("ciso2")), codePattern());
    const QJsonArray languages = object.value(QLatin1String("liso2")).toArray();
    if (!languages.isEmpty()) {
        const QString language = checked(languages.first(), codePattern());
        acceptLanguage = language + QLatin1Char('-') + country;
        headerPairs.append({AcceptLanguageHeader, language + QLatin1Char('-') + country + QLatin1Char(',') + language});
    } else {
        acceptLanguage = country;
        headerPairs.append({AcceptLanguageHeader, country});
    }
}

void Location::InitializeEmpty()
{
    acceptLanguage = QStringLiteral("en-US,en;q=0.9");
    headerPairs.append({TimeZoneOffsetHeader, Unknown});
    headerPairs.append({AcceptLanguageHeader, Unknown});
}

void Location::populateHeaders(const QString& answer, Resource* resource, QObject* database)
{
    Q_UNUSED(database)
    Initialize(answer);
    if (!resource)
        return;
    for (const auto& pair : std::as_const(headerPairs)) {
        auto* header = resource->getHeaderByName(pair.first).value<ObjectBase*>();
        if (!header) {
            header = new ObjectBase(resource);
            header->setName(pair.first);
            resource->addHeader(header);
        }
        header->setValue(pair.second);
    }
}

void Location::removeHeaders(Resource* resource, QObject* database)
{
    InitializeEmpty();
    if (!resource)
        return;
    for (const auto& pair : std::as_const(headerPairs)) {
        const QVariant header = resource->getHeaderByName(pair.first);
        if (header.isValid())
            resource->removeHeader(header, database, false);
    }
}
