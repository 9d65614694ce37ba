#pragma once

#include "velmo_lib_export.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The fixed capability matrix of the rule engine, by name: which scopes are
// implemented, which actions exist (in their fixed display order), which
// actions a scope allows, and how the properties that a rule's conditions read
// narrow that. Scope and action names are trimmed and then compared exactly;
// property names are trimmed and lower-cased. Every list of actions comes in
// the fixed action order.
class VELMO_LIB_EXPORT RuleCapabilities
{
public:
    RuleCapabilities() = delete;

    static QStringList implementedScopeNames();
    static bool scopeImplemented(const QString& scope);
    static QStringList actionNames();
    // The distinct property names that "var" operations of the conditions read,
    // sorted case-insensitively.
    static QStringList conditionProperties(const QJsonObject& conditions);
    static QStringList actionNamesForScope(const QString& scope);
    static bool actionAllowedForScope(const QString& scope, const QString& action);
    // The actions of the scope that every listed property allows; the scope's
    // own list for no properties.
    static QStringList actionNamesForProperties(const QString& scope, const QStringList& properties);
    static bool actionAllowedForProperties(const QString& scope, const QString& action, const QStringList& properties);
    static bool actionAllowedForConditions(const QString& scope, const QString& action, const QJsonObject& conditions);
};
