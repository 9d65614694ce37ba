#include "core/process/ChildProcessEnvironment.h"

#include "core/library/SessionVariables.h"
#include "core/process/CharacterLocale.h"

#include <QProcess>

namespace ChildProcessEnvironment {

QStringList removedNames()
{
    QStringList names;
    for (const char* name : EngineVariables::All)
        names.append(QLatin1String(name));
    for (const char* name : SessionVariables::Secrets)
        names.append(QLatin1String(name));
    // A child gets a secret hand-over of its own, or none.
    names.append(QLatin1String(SessionVariables::SecretsDescriptor));
    return names;
}

QProcessEnvironment cleaned(const QProcessEnvironment& environment)
{
    QProcessEnvironment result = environment;
    for (const QString& name : removedNames())
        result.remove(name);
    return CharacterLocale::withUtf8Characters(result);
}

QProcessEnvironment cleaned()
{
    return cleaned(QProcessEnvironment::systemEnvironment());
}

void apply(QProcess& process)
{
    // An empty environment on the process means "inherit ours".
    const QProcessEnvironment set = process.processEnvironment();
    process.setProcessEnvironment(set.isEmpty() ? cleaned() : cleaned(set));
}

} // namespace ChildProcessEnvironment
