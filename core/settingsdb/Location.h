#pragma once

#include "velmo_lib_export.h"

#include <QList>
#include <QPair>
#include <QString>

class QObject;
class Resource;

// Turns a location answer (the JSON text a proxy keeps as its location data)
// into the "timezone_offset" and "Accept-Language" headers of a resource, or
// takes those headers off again. Values of the answer that are not what they
// claim to be (a language or country code, a zone name, a number) are ignored,
// so no answer can put arbitrary text into a request header.
class VELMO_LIB_EXPORT Location
{
public:
    void Initialize(const QString& answer);
    void InitializeEmpty();
    // The database is not used: the headers reach it when the resource is saved.
    void populateHeaders(const QString& answer, Resource* resource, QObject* database);
    // Deletes the rows of the removed headers through the DravoDatabase.
    void removeHeaders(Resource* resource, QObject* database);

    QString acceptLanguage;
    QString timeZoneName;
    QString latitude;
    QString longitude;
    QList<QPair<QString, QString>> headerPairs;
};
