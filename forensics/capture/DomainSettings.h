#pragma once

#include "velmo_forensics_export.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The generic or custom comment expander of one domain, merged from the domain
// settings document and the user's domain file. Read-only once built.
class VELMO_FORENSICS_EXPORT ExpanderSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString regex MEMBER regex CONSTANT)
    Q_PROPERTY(QString script MEMBER script CONSTANT)
    Q_PROPERTY(QString preEndRegex MEMBER preEndRegex CONSTANT)
    Q_PROPERTY(QString preBeginRegex MEMBER preBeginRegex CONSTANT)
    Q_PROPERTY(QString tag MEMBER tag CONSTANT)
    Q_PROPERTY(QString selectors MEMBER selectors CONSTANT)
    Q_PROPERTY(bool doPreload MEMBER doPreload CONSTANT)
    Q_PROPERTY(bool isCustom MEMBER isCustom CONSTANT)
    Q_PROPERTY(bool isGenericOn MEMBER isGenericOn CONSTANT)

public:
    // `entry`: the domain's "expander" object; `user`: the user file's "expander"
    // object of the same domain (empty when none).
    ExpanderSettings(const QJsonObject& entry, const QJsonObject& user, QObject* parent);

    // One pattern made safe inside a "/(...)/gi" literal: unescaped "/" and line
    // terminators are escaped; a pattern without them is returned unchanged.
    static QString escapeForLiteral(const QString& pattern);

    QString script;        // the custom expander script
    QString regex;         // "/(...)/gi" literal of the comment patterns
    QString tag;           // element tag name to scan
    QString selectors;     // compact JSON array of CSS selectors
    QString preEndRegex;   // "/(...)/gi" literal of the "post.regex" patterns
    QString preBeginRegex; // "/(...)/gi" literal of the "pre.regex" patterns
    bool doPreload = false;
    bool isCustom = false;
    bool isGenericOn = false;
    // The user's own comment patterns, in order.
    QStringList userPatterns;
};

// The capture settings of one web site, read from one element of a "domains"
// array. Read-only once built.
class VELMO_FORENSICS_EXPORT DomainSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool jsDisabled MEMBER jsDisabled CONSTANT)
    Q_PROPERTY(bool isWebApp MEMBER isWebApp CONSTANT)
    Q_PROPERTY(QString isPageLoadingScript MEMBER isPageLoadingScript CONSTANT)
    Q_PROPERTY(QString beforePageShotScript MEMBER beforePageShotScript CONSTANT)
    Q_PROPERTY(QString ua MEMBER ua CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)
    Q_PROPERTY(QObject* expander READ expanderObject CONSTANT)

public:
    // `element`: one element of a "domains" array (a host name mapped to its
    // settings); `companion`: the other document, whose entry of the same host
    // gives the user's expander object. Check `keyOf` first: an element that is
    // no object with a key makes no settings.
    DomainSettings(const QJsonObject& element, const QJsonDocument& companion, QObject* parent);

    // The lower-cased first key of an element of a "domains" array; empty when
    // the element is no object or has no key.
    static QString keyOf(const QJsonValue& element);

    // The settings of both documents keyed by lower-cased host, as children of
    // `parent`: the domain settings document wins (its later element of a host
    // over an earlier one) and the user's domain file adds the hosts it alone
    // names.
    static QMap<QString, DomainSettings*> readDocuments(const QJsonDocument& domains, const QJsonDocument& user,
                                                        QObject* parent);

    QObject* expanderObject() const { return expander; }

    QString domain;
    QString downloadScript;
    bool downloadEnabled = false;
    bool jsDisabled = false;
    bool isWebApp = false;
    QString ua;
    QString url;
    QString isPageLoadingScript;
    QString beforePageShotScript;
    ExpanderSettings* expander = nullptr; // child; none when the entry has no "expander"
};
