#include "manager/control/ExpanderTestRun.h"

#include "core/records/FileSystemUtil.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QObject>
#include <QStringList>

ExpanderTestRun::ExpanderTestRun(const QString& configFolder) : m_configFolder(configFolder) {}

QString ExpanderTestRun::script() const
{
    const QString path =
        QStringLiteral("%1%2%3").arg(m_configFolder, QStringLiteral("/"), FileSystemUtil::QXVDomainFileName);
    const QJsonObject root = QJsonDocument::fromJson(FileSystemUtil::readFile(path)).object();
    return root.value(QStringLiteral("generic.expander")).toObject().value(QStringLiteral("script")).toString();
}

QString ExpanderTestRun::jsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // ["..."]: the element alone; a single quote escaped too, so that the string
    // stays one also where a script puts it between single quotes.
    return QString::fromUtf8(array.mid(1, array.size() - 2)).replace(QLatin1Char('\''), QLatin1String("\\u0027"));
}

QString ExpanderTestRun::patternExpression(const QString& patterns)
{
    const QString source =
        QStringLiteral("(") + patterns.split(QLatin1Char('\n')).join(QLatin1Char('|')) + QStringLiteral(")");
    return QStringLiteral("new RegExp(") + jsonString(source) + QStringLiteral(", \"gi\")");
}

QString ExpanderTestRun::fill(const QString& script, const QString& patterns, const QString& tag)
{
    const QString values[] = {QStringLiteral("false"), QStringLiteral("/()/gi"), QStringLiteral("/()/gi"),
                              patternExpression(patterns), jsonString(tag)};
    // One pass: a value that contains "%2" is not filled again.
    QString filled;
    filled.reserve(script.size());
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        // '%5' or "%5": the JSON string takes the place of the quoted text.
        if ((c == QLatin1Char('\'') || c == QLatin1Char('"')) && i + 3 < script.size() &&
            script.at(i + 1) == QLatin1Char('%') && script.at(i + 2) == QLatin1Char('5') && script.at(i + 3) == c) {
            filled += values[4];
            i += 3;
            continue;
        }
        if (c == QLatin1Char('%') && i + 1 < script.size()) {
            const int number = script.at(i + 1).digitValue();
            const bool twoDigits = i + 2 < script.size() && script.at(i + 2).isDigit();
            if (number >= 1 && number <= 5 && !twoDigits) {
                filled += values[number - 1];
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

bool ExpanderTestRun::run(QObject* view, const QString& patterns, const QString& tag)
{
    const QMetaObject* type = view ? view->metaObject() : nullptr;
    if (!type || (type->indexOfMethod("runJavaScript(QString,quint32)") < 0 &&
                  type->indexOfMethod("runJavaScript(QString,uint)") < 0)) {
        qWarning() << "Expander test run needs a web view";
        return false;
    }
    const QString filled = fill(script(), patterns, tag);
    const quint32 world = m_world;
    const bool ran = QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, filled), Q_ARG(quint32, world)) &&
                     QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, QStringLiteral("expand()")),
                                               Q_ARG(quint32, world));
    ++m_world;
    return ran;
}
