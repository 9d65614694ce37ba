/*
 * Reads an expander script from the domain settings, fills in its placeholders and runs it in a
 * web view that is known only through Qt's meta-object system. run() drives the rest: script() and
 * fill() make the text, a first call defines the script's functions in the page, and a second call
 * in the same JavaScript world starts expand(). The page answers later, through a small helper
 * object that passes the result to outcome() for a readable sentence. The world number then moves
 * on, so that a run does not meet the functions an earlier one left in the page.
 */
#include "manager/control/ExpanderTestRun.h"

#include "core/records/FileSystemUtil.h"

#include <QDebug>
#include <QJSEngine>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QVariant>

namespace {

// "expand()", its answer made plain: the web view hands an undefined result
// over as an empty list, as it does the list of a run that clicked nothing.
// Patterns that make no expression are named as the rule's error: the script
// that holds them stopped where it made it.
QString answeredExpand(const QString& patterns)
{
    // The pattern expression is evaluated alone first, so a syntax error in it comes back as text.
    // The typeof test avoids a ReferenceError when the script did not define expand(). An array of
    // 3 elements gives {expanded: 3}, a string becomes the error, and anything else gives {},
    // which outcome() reports as no answer.
    return QStringLiteral("(function () { try { %1; } catch (e) { return {error: String(e)}; }"
                          " if (typeof expand !== 'function') return {}; var clicked = expand();"
                          " return Array.isArray(clicked) ? {expanded: clicked.length}"
                          " : typeof clicked === 'string' ? {error: clicked} : {}; })()")
        .arg(ExpanderTestRun::patternExpression(patterns));
}

} // namespace

// Takes the answer of the page to "expand()" once, then goes.
class ExpanderRunAnswer : public QObject
{
    Q_OBJECT

public:
    // The web view is the parent, so a page that never answers leaves the object only as long as
    // the view lives.
    ExpanderRunAnswer(std::function<void(const QString&)> done, QObject* parent)
        : QObject(parent), m_done(std::move(done))
    {}

    Q_INVOKABLE void answered(const QJSValue& result)
    {
        if (m_done)
            m_done(ExpanderTestRun::outcome(result.toVariant()));
        // Emptied at once, so a second call reports nothing and what the callback captured is
        // released. The object itself goes only by deleteLater(), because the caller is still
        // inside one of its methods.
        m_done = {};
        deleteLater();
    }

private:
    std::function<void(const QString&)> m_done;
};

ExpanderTestRun::ExpanderTestRun(const QString& configFolder) : m_configFolder(configFolder) {}

QString ExpanderTestRun::script() const
{
    // The arg() overload with several strings fills them in one pass, so a folder name that
    // contains "%2" stays as it is.
    const QString path =
        QStringLiteral("%1%2%3").arg(m_configFolder, QStringLiteral("/"), FileSystemUtil::QXVDomainFileName);
    // "generic.expander" is one key with a dot in it, not a path of two. Text that is no JSON
    // object, a missing key and a value of another type all end as an empty string.
    const QJsonObject root = QJsonDocument::fromJson(FileSystemUtil::readFile(path)).object();
    return root.value(QStringLiteral("generic.expander")).toObject().value(QStringLiteral("script")).toString();
}

QString ExpanderTestRun::jsonString(const QString& text)
{
    // The text goes through an array because a JSON document has an array or an object at its top.
    // Compact output has no spaces, so a"b is written as ["a\"b"], and cutting one byte from each
    // end leaves "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // ["..."]: the element alone; a single quote escaped too, so that the string
    // stays one also where a script puts it between single quotes.
    return QString::fromUtf8(array.mid(1, array.size() - 2)).replace(QLatin1Char('\''), QLatin1String("\\u0027"));
}

QString ExpanderTestRun::patternExpression(const QString& patterns)
{
    // The lines "more" and "show" give (more|show). An empty line adds an empty alternative, which
    // matches any text, and an empty pattern text gives (), which does the same.
    const QString source =
        QStringLiteral("(") + patterns.split(QLatin1Char('\n')).join(QLatin1Char('|')) + QStringLiteral(")");
    return QStringLiteral("new RegExp(") + jsonString(source) + QStringLiteral(", \"gi\")");
}

QString ExpanderTestRun::fill(const QString& script, const QString& patterns, const QString& tag)
{
    // values[n - 1] belongs to %n; the first three are constants and only the last two depend on
    // the arguments.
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
            // A second digit means that this is not one of the placeholders: "%10" and "%50" stay
            // as they stand, instead of becoming a value followed by "0".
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

QString ExpanderTestRun::outcome(const QVariant& answer)
{
    // A list or an undefined value converts to an empty map, so it falls through to the last
    // message.
    const QVariantMap map = answer.toMap();
    if (map.contains(QStringLiteral("expanded")))
        return tr("The rule expanded %n element(s) of the page.", nullptr,
                  map.value(QStringLiteral("expanded")).toInt());
    if (map.contains(QStringLiteral("error")))
        return tr("The rule stopped with an error: %1").arg(map.value(QStringLiteral("error")).toString());
    return tr("The rule gave no answer: the expander script of the domain settings is missing or failed.");
}

bool ExpanderTestRun::run(QObject* view, const QString& patterns, const QString& tag,
                          std::function<void(const QString& outcome)> done)
{
    // The method is looked up by its signature, so no web engine type is needed here. The
    // parameter may be recorded as quint32 or as uint, and the lookup compares text, hence both
    // spellings.
    const QMetaObject* type = view ? view->metaObject() : nullptr;
    if (!type || (type->indexOfMethod("runJavaScript(QString,quint32)") < 0 &&
                  type->indexOfMethod("runJavaScript(QString,uint)") < 0)) {
        qWarning() << "Expander test run needs a web view";
        return false;
    }
    const QString filled = fill(script(), patterns, tag);
    const quint32 world = m_world;
    // The result tells only that the call was delivered; an error inside the script does not show
    // here.
    bool ran = QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, filled), Q_ARG(quint32, world));
    QJSEngine* engine = done ? qjsEngine(view) : nullptr;
    if (ran && engine && type->indexOfMethod("runJavaScript(QString,uint,QJSValue)") >= 0) {
        auto* answer = new ExpanderRunAnswer(std::move(done), view);
        // Set before the object is wrapped: under JavaScript ownership the garbage collector could
        // delete it while the page is still working.
        QJSEngine::setObjectOwnership(answer, QJSEngine::CppOwnership);
        const QJSValue callback = engine->newQObject(answer).property(QStringLiteral("answered"));
        ran = QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, answeredExpand(patterns)),
                                        Q_ARG(quint32, world), Q_ARG(QJSValue, callback));
        if (!ran)
            answer->deleteLater();
    } else if (ran) {
        // Taken without a callback, without a QML engine or when the view has no overload with a
        // callback; done is then not called.
        ran = QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, QStringLiteral("expand()")),
                                        Q_ARG(quint32, world));
    }
    // The number is used up even when the second call failed, since the script may already have
    // run in that world.
    ++m_world;
    return ran;
}

#include "ExpanderTestRun.moc"
