#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QObject;
class QVariant;

// Runs the generic expander script of the domain settings document in the
// settings page's test web view, each run in a fresh JavaScript world.
class ExpanderTestRun
{
    Q_DECLARE_TR_FUNCTIONS(ExpanderTestRun)

public:
    // The folder that holds "domains_settings.json".
    explicit ExpanderTestRun(const QString& configFolder);

    // The world of the next run: 1 at first, one more after every run.
    quint32 nextWorld() const { return m_world; }

    // Runs the filled script, then "expand()", in the view's next world, and
    // hands what the run did (outcome()) to done once the page has answered;
    // a view outside a QML engine runs it without an answer. False, and no
    // world used, when the object is no web view that runs scripts.
    bool run(QObject* view, const QString& patterns, const QString& tag,
             std::function<void(const QString& outcome)> done = {});

    // What a run did, in the interface language, from the page's answer:
    // "expanded", how many elements "expand()" clicked; "error", the error it
    // caught; neither, no answer (the script missing or failing).
    static QString outcome(const QVariant& answer);

    // The script of "generic.expander" in the domain settings document; empty when
    // the document or the entry is missing.
    QString script() const;
    // The script with %1 to %5 filled in one pass: "false", "/()/gi", "/()/gi",
    // the pattern expression and the tag as a JSON string. A tag placeholder
    // between two equal quotes is replaced together with them.
    static QString fill(const QString& script, const QString& patterns, const QString& tag);
    // new RegExp("(" + the lines of the pattern text joined by "|" + ")", "gi"),
    // the source as a JSON string: no line can end it and run as code.
    static QString patternExpression(const QString& patterns);
    // The text as a JSON string literal, quotes included.
    static QString jsonString(const QString& text);

private:
    QString m_configFolder;
    quint32 m_world = 1;
};
