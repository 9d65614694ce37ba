/*
 * Carries the switch, logo and two texts of a report header between JSON and C++, using the same
 * four keys both ways.
 */
#pragma once

#include <QJsonObject>
#include <QString>

// Header customisation of evidence reports.
struct ReportCustomization
{
    bool enabled = false;
    QString logo;
    QString title;
    QString subtitle;

    static ReportCustomization fromJson(const QJsonObject& object)
    {
        ReportCustomization value;
        // A missing or non-boolean value leaves the customisation off; the texts below become
        // empty in the same case.
        value.enabled = object.value(QStringLiteral("enabled")).toBool(false);
        value.logo = object.value(QStringLiteral("logo")).toString();
        value.title = object.value(QStringLiteral("title")).toString();
        value.subtitle = object.value(QStringLiteral("subtitle")).toString();
        return value;
    }

    QJsonObject toJson() const
    {
        // Writes the texts even when disabled, so switching off loses nothing.
        return {{QStringLiteral("enabled"), enabled},
                {QStringLiteral("logo"), logo},
                {QStringLiteral("title"), title},
                {QStringLiteral("subtitle"), subtitle}};
    }
};
