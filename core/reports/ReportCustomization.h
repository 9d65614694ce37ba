#pragma once

#include "velmo_lib_export.h"

#include <QJsonObject>
#include <QString>

// The report categories that carry a custom header.
enum class ReportCategory : int {
    Acquisition = 0,
    Evidence = 1,
};

// One custom report header: an image (Base64 image data), a title and a subtitle,
// switched on or off. Its JSON form is an object with exactly the members
// "enabled", "logo", "title" and "subtitle".
struct VELMO_LIB_EXPORT ReportCustomization
{
    bool enabled = false;
    QString logo;
    QString title;
    QString subtitle;

    // All four members, always.
    QJsonObject toJson() const;
    // Each field from its member; a member of another JSON type gives the default
    // (false, empty text). Unknown members are ignored.
    static ReportCustomization fromJson(const QJsonObject& object);

    friend bool operator==(const ReportCustomization&, const ReportCustomization&) = default;
};
