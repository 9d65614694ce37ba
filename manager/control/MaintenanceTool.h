#pragma once

#include <QByteArray>
#include <QString>

// The installer's maintenance tool ("maintenancetool" in the program folder):
// asks it for an offered update and hands over to its updater.
class MaintenanceTool
{
public:
    static constexpr int CheckTimeoutMs = 30000;

    explicit MaintenanceTool(const QString& programFolder);

    QString program() const;
    // The version of the first "update" element of the check's XML answer; empty
    // when none is offered or the check failed (missing tool, crash, time-out,
    // empty or malformed answer). A tool still running at the bound is killed.
    QString checkUpdate(int timeoutMs = CheckTimeoutMs) const;
    // Starts the updater detached; true when it was started.
    bool startUpdater() const;

    // The version of the first "update" element of a whole XML document; empty
    // when the document is not well-formed or has no such element or attribute.
    static QString offeredVersion(const QByteArray& answer);

private:
    QString m_programFolder;
};
