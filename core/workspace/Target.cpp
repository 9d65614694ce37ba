/*
 * Gives a target its own SQLite file, opened by init and removed by deInit, and mirrors changes to
 * the indicator list into it. Until init has opened the database, addIndicator and deleteIndicator
 * change only the list in memory, which init then replaces with the stored one.
 */
#include "core/objects/Target.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/workspace/TargetDatabase.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace {

// One plain component: the id must not lead the path out of the folder.
bool isPlainFileName(const QString& id)
{
    return !id.isEmpty() && id != QLatin1String(".") && id != QLatin1String("..") && !id.contains(QLatin1Char('/')) &&
           !id.contains(QLatin1Char('\\')) && !id.contains(QChar(0));
}

} // namespace

void Target::init()
{
    if (!isPlainFileName(id())) {
        qCritical().noquote() << "Target::init refused an id that is not a plain file name:" << id();
        return;
    }
    const QString sep = QStringLiteral("/");
    // For the domain "example" and the id "7" the file becomes example/t/7.sqlite below
    // AppDataDir.
    const QString folder =
        QStringLiteral("%1%2%3%2t").arg(FileSystemUtil::AppDataDir, sep, SystemVars::GetInstance()->domain);
    m_databasePath = folder;
    QDir().mkpath(folder);
    m_databasePath = QStringLiteral("%1%2%3.sqlite").arg(folder, sep, id());
    delete m_database;
    m_database = new TargetDatabase(m_databasePath, this);
    m_indicators = m_database->loadIndicators();
}

void Target::deInit()
{
    // The database closes its connection in its destructor, so the file is no longer held open
    // when it is removed.
    delete m_database;
    m_database = nullptr;
    // Only a path that init formed is removed.
    if (!m_databasePath.isEmpty() && m_databasePath.endsWith(QStringLiteral(".sqlite")))
        QFile::remove(m_databasePath);
}

void Target::addIndicator(const QString& text)
{
    // Lower case makes "ABC" and "abc" one entry.
    const QString value = text.toLower();
    if (m_indicators.contains(value))
        return;
    m_indicators.append(value);
    if (m_database)
        m_database->addIndicator(value);
    emit indicatorsChanged();
}

void Target::deleteIndicator(const QString& text)
{
    m_indicators.removeOne(text);
    if (m_database)
        m_database->removeIndicator(text);
    emit indicatorsChanged();
}
