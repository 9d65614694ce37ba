#pragma once

#include "velmo_lib_export.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

// The object behind the rule manager view. It answers which scopes, directions
// and actions may be chosen (from the rule engine's capability tables, plus the
// one direction each scope admits), turns paths into folder URLs for file
// dialogs and back, and loads, checks and saves rules files. It keeps no rules:
// every operation on rules receives the whole list from the view, as a list of
// maps, and returns plain values or a result map {"ok", "message", extras}.
//
// Its checks are the manager's own and stricter than the engine's in places
// (names compared exactly, every action an object in "actions", option values
// judged by their text); a save writes the indented document through a
// temporary file that replaces the target only when it was written whole.
class VELMO_LIB_EXPORT RuleManagerBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString defaultFilePath READ defaultFilePath CONSTANT)
    Q_PROPERTY(QString applicationTitle READ applicationTitle CONSTANT)

public:
    RuleManagerBackend(const QString& filePath, const QString& applicationTitle, QObject* parent = nullptr);
    // "~/zolt/rules.json" and the manager's own title.
    explicit RuleManagerBackend(QObject* parent = nullptr);

    QString defaultFilePath() const;
    QString applicationTitle() const;

    Q_INVOKABLE QStringList scopeNames() const;
    Q_INVOKABLE QStringList directionNames() const;
    Q_INVOKABLE QStringList actionNames() const;
    Q_INVOKABLE QStringList actionNamesForScope(const QString& scope) const;
    Q_INVOKABLE bool actionAllowedForScope(const QString& scope, const QString& action) const;
    // The actions of the scope that every one of the properties allows; each
    // property trimmed, blanks and repeats dropped.
    Q_INVOKABLE QStringList actionNamesForConditionProperties(const QString& scope,
                                                              const QVariantList& properties) const;
    Q_INVOKABLE QString defaultDirectionForScope(const QString& scope) const;
    Q_INVOKABLE bool directionAllowedForScope(const QString& scope, const QString& direction) const;
    // The folder to open a file dialog in: the path itself when it is a
    // folder, else the folder that holds it; the default file's folder for none.
    Q_INVOKABLE QUrl folderUrlForPath(const QString& path) const;
    Q_INVOKABLE QString pathFromUrl(const QUrl& url) const;

    Q_INVOKABLE QVariantMap validateRules(const QVariantList& rules) const;
    Q_INVOKABLE QVariantMap loadRules(const QString& path) const;
    Q_INVOKABLE QVariantMap saveRules(const QString& path, const QVariantList& rules);
    // The text that a save would write now; runs no check.
    Q_INVOKABLE QString previewJson(const QVariantList& rules) const;
    // A new rule with the next free id of the list.
    Q_INVOKABLE QVariantMap defaultRule(const QVariantList& rules) const;

    // Scope classes, exact names.
    static bool isOutboundScope(const QString& scope);
    static bool isInboundScope(const QString& scope);
    static bool isBothOnlyScope(const QString& scope);
    // The one direction the scope admits; empty for a scope that is not implemented.
    static QString directionOfScope(const QString& scope);

    static QVariantMap result(bool ok, const QString& message, const QVariantMap& extra = {});
    // The first fault of the list as one sentence in *error; true when there is none.
    static bool validateRuleList(const QVariantList& rules, QString* error);
    static QString nextRuleId(const QVariantList& rules);
    // The document a save writes: version, generation time, rules with their
    // cooldowns moved into the actions.
    static QJsonObject documentFromRules(const QVariantList& rules);

signals:
    void rulesSaved(const QString& path);

private:
    const QString m_filePath;
    const QString m_applicationTitle;
};
