#pragma once

#include "core/firebird/FirebirdEmbedded.h"
#include "tests/core/firebird/FirebirdTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

// Workspace databases for tests: the seed the build makes, and isql-fb reads of
// a workspace file once the test's objects have closed it.
namespace WorkspaceTestSupport {

inline bool useBuiltSeed()
{
    qputenv(FirebirdEmbedded::SeedVariable, QFile::encodeName(TestSupport::binDir() + "/DATABASE.FDB"));
    return QFile::exists(FirebirdEmbedded::seedDatabase());
}

// The rows of a select, one trimmed line each, columns as isql-fb lays them out.
inline QStringList isqlRows(const QString& database, const QString& select)
{
    const QString output =
        FirebirdTestSupport::runIsql(QStringLiteral("SET HEADING OFF;\n") + select + QStringLiteral(";\n"), database);
    QStringList rows;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QString row = line.simplified();
        if (!row.isEmpty())
            rows.append(row);
    }
    return rows;
}

inline void isqlRun(const QString& database, const QString& script)
{
    FirebirdTestSupport::runIsql(script + QStringLiteral("\nCOMMIT;\n"), database);
}

// A temporary folder of a test that hands out a new workspace path (without
// extension) or a new number on each call.
class WorkspaceFolder
{
public:
    bool isValid() const { return dir.isValid(); }
    QString filePath(const QString& name) const { return dir.filePath(name); }
    int next() { return ++counter; }
    QString newWorkspace() { return filePath(QStringLiteral("ws%1").arg(next())); }

private:
    QTemporaryDir dir;
    int counter = 0;
};

// Runs the call on a thread of its own and waits for it.
inline void onWorker(const std::function<void()>& call)
{
    QThread* worker = QThread::create(call);
    worker->start();
    worker->wait();
    delete worker;
}

} // namespace WorkspaceTestSupport
