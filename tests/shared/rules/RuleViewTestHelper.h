#pragma once

// What the rule manager view's tests need beyond QML: backends on files of a
// folder of their own, the files as bytes, jq over them, and a real rule
// engine that loads them.

#include "core/rules/RuleManagerBackend.h"
#include "core/rules/ZOLTRuleEngine.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>

class RuleViewTestHelper : public QObject
{
    Q_OBJECT

public:
    RuleViewTestHelper() = default;

    // A backend whose default rules file is the name in the helper's folder;
    // the helper owns it (QML would collect an object without a parent).
    Q_INVOKABLE QObject* backend(const QString& name)
    {
        return new RuleManagerBackend(path(name), QStringLiteral("ZOLT Rule Manager - test"), this);
    }

    Q_INVOKABLE QString path(const QString& name) const { return m_folder.filePath(name); }

    Q_INVOKABLE bool writeFile(const QString& name, const QString& text) const
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        return TestSupport::writeBytes(path(name), text.toUtf8());
    }

    Q_INVOKABLE QString readFile(const QString& name) const
    {
        return QString::fromUtf8(TestSupport::readBytes(path(name)));
    }

    Q_INVOKABLE bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }

    Q_INVOKABLE void remove(const QString& name) const { QFile::remove(path(name)); }

    // jq's compact output for the filter over the file; "jq failed" when it refuses.
    Q_INVOKABLE QString jq(const QString& filter, const QString& name) const
    {
        int code = 0;
        const QByteArray out =
            TestSupport::runWithInput(QStringLiteral("jq"), {QStringLiteral("-c"), filter, path(name)}, {}, &code);
        return code == 0 ? QString::fromUtf8(out).trimmed() : QStringLiteral("jq failed");
    }

    // The number of rules a real rule engine loads from the file; -1 when it
    // refuses it (its reason in engineRefusal).
    Q_INVOKABLE QString engineRefusal(const QString& name) const
    {
        ZOLTRuleEngine engine(path(name), nullptr);
        return engine.load() ? QString() : engine.lastLoadError();
    }

    Q_INVOKABLE int engineRuleCount(const QString& name) const
    {
        ZOLTRuleEngine engine(path(name), nullptr);
        return engine.load() ? engine.ruleCount() : -1;
    }

    // The screenshots to look at, when QUORVEX_SCREENSHOT_DIR names a folder.
    Q_INVOKABLE QString screenshotPath(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("QUORVEX_SCREENSHOT_DIR");
        return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name + QStringLiteral(".png");
    }

private:
    QTemporaryDir m_folder;
};
