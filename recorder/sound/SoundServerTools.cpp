/*
 * Queries and steers the sound server through command-line tools and turns their text or JSON
 * output into device names and stream records. Commands run through commandOutput(), which
 * resolves the program, bounds the wait and reports success separately from the text, because
 * empty output can be a valid answer. The parsers take plain text and start no process, so they
 * can be used apart from the queries that feed them. Lookups go from the most direct source to
 * weaker ones, and an empty string means that nothing was found. Devices that need special
 * recorder arguments carry a prefix, added and removed by the helpers at the end.
 */
#include "recorder/sound/SoundServerTools.h"

#include "core/process/ChildProcessEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtDebug>

#include <functional>
#include <limits>

bool isPipeWireRecorder(UnixAudioRecorderKind kind)
{
    return kind == UnixAudioRecorderKind::PwRecord || kind == UnixAudioRecorderKind::PwCat;
}

namespace {

bool executableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

QStringList simplifiedFields(const QString& line)
{
    return line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Returns an empty string both when the prefix is absent and when nothing follows it; callers
// cannot tell the two apart.
QString textAfterPrefix(const QString& device, const char* prefix)
{
    const QLatin1String start(prefix);
    return device.startsWith(start) ? device.mid(start.size()) : QString();
}

// The list must not be empty, as its first item is the program. The timeout is the default one of
// commandOutput().
QString soundToolOutput(const QStringList& command, bool* ok)
{
    return commandOutput(command.first(), command.mid(1), ok);
}

} // namespace

// Resolves a bare name through PATH or checks an absolute path. The result is a cleaned path to an
// executable file, or empty.
QString soundToolPath(const QString& program)
{
    if (program.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(program))
        return executableFile(program) ? QDir::cleanPath(program) : QString();
    // A relative path with a slash would depend on the current folder, so it is refused instead of
    // being searched for.
    if (program.contains(QLatin1Char('/')))
        return QString();
    const QString path = QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH"));
    for (const QString& folder : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Relative PATH entries are skipped for the same reason: the program found must not change
        // with the working folder.
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QString candidate = QDir(folder).filePath(program);
        if (executableFile(candidate))
            return QDir::cleanPath(candidate);
    }
    return QString();
}

// Blocks until the program ends or the timeout passes. *ok becomes true only after a normal exit
// with code 0; in every other case the text is empty, and partial output is not handed out. ok may
// be null.
QString commandOutput(const QString& program, const QStringList& arguments, bool* ok, int timeoutMs)
{
    if (ok)
        *ok = false;
    const QString path = soundToolPath(program);
    if (path.isEmpty())
        return QString();
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Error text goes to the null device, so only standard output has to be collected.
    process.setStandardErrorFile(QProcess::nullDevice());
    ChildProcessEnvironment::apply(process);
    process.start(path, arguments, QIODevice::ReadOnly);
    // This also fails when the program could not be started. After a timeout the child is killed
    // and awaited, because destroying a QProcess that still runs would block on it.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    if (ok)
        *ok = true;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString firstNonEmptyLine(const QString& text)
{
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return QString();
}

// Takes what follows the first equals sign and removes one matching pair of quotes: node.name =
// "a=b" gives a=b. The size check keeps a lone quote character from counting as both ends of a
// pair.
QString assignmentValue(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return QString();
    QString value = line.mid(equals + 1).trimmed();
    if (value.size() >= 2 && ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) ||
                              (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))))
        value = value.mid(1, value.size() - 2);
    return value.trimmed();
}

// The " =" after the key prevents a match on a longer key that merely begins with the same text.
// The line must already be trimmed, since the key is expected at its very start.
QString pulseProperty(const QString& line, const QString& key)
{
    return line.startsWith(key + QStringLiteral(" =")) ? assignmentValue(line) : QString();
}

// The first line with the key decides, even if its value is empty.
QString valueFromWpctlInspect(const QString& output, const QString& key)
{
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(key + QStringLiteral(" =")))
            return assignmentValue(trimmed);
    }
    return QString();
}

// Reads the id in two ways. The text before the first colon is taken if it is an integer, so "47:
// x" gives "47". Otherwise the leading digits of the first field that starts with a digit are
// used, so "* 52. name" gives "52".
QString parsePipeWireTargetId(const QString& line)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon > 0) {
        const QString before = line.left(colon).trimmed();
        bool number = false;
        before.toInt(&number);
        if (number)
            return before;
    }
    for (const QString& field : simplifiedFields(line)) {
        if (!field.at(0).isDigit())
            continue;
        qsizetype end = 0;
        while (end < field.size() && field.at(end).isDigit())
            ++end;
        return field.left(end);
    }
    return QString();
}

// A missing, malformed or overflowing number counts as priority 0, so such a line can still be
// chosen. "prio=-12," gives -12: a minus is accepted only in first place, and the comma ends the
// number.
qint32 parsePipeWireTargetPriority(const QString& line)
{
    const QLatin1String key("prio=");
    const qsizetype at = line.indexOf(key);
    if (at < 0)
        return 0;
    QString digits;
    for (qsizetype i = at + key.size(); i < line.size(); ++i) {
        const QChar c = line.at(i);
        if ((c == QLatin1Char('-') && digits.isEmpty()) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            digits.append(c);
        else
            break;
    }
    bool number = false;
    const qint32 value = digits.toInt(&number);
    return number ? value : 0;
}

QString jsonValueToString(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Converting a double outside the qint64 range is undefined in C++, so values at or beyond
        // 2^63 in size are replaced by the nearest limit first. Other numbers lose their fraction
        // and print as integers, so 61.0 becomes "61".
        if (number >= 9.2233720368547758e18 || number <= -9.2233720368547758e18)
            return QString::number(number >= 0 ? std::numeric_limits<qint64>::max()
                                               : std::numeric_limits<qint64>::min());
        return QString::number(qint64(number));
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

// Tries three pactl queries in turn. The first two ask for the configured default, and the last
// settles for the first sink listed, which need not be the default one.
QString defaultPulseSinkName()
{
    bool ok = false;
    QString output = soundToolOutput({QStringLiteral("pactl"), QStringLiteral("get-default-sink")}, &ok);
    if (ok) {
        const QString name = firstNonEmptyLine(output);
        if (!name.isEmpty()) {
            qDebug() << "Unix audio capture found default sink with pactl get-default-sink" << name;
            return name;
        }
    }
    output = soundToolOutput({QStringLiteral("pactl"), QStringLiteral("info")}, &ok);
    if (ok) {
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            const QString trimmed = line.trimmed();
            if (!trimmed.startsWith(QLatin1String("Default Sink:")))
                continue;
            const QString value = trimmed.mid(trimmed.indexOf(QLatin1Char(':')) + 1).trimmed();
            // A placeholder for a missing sink must not be returned as a name; the search goes on
            // to the sink list instead.
            if (!value.isEmpty() && value != QLatin1String("(null)")) {
                qDebug() << "Unix audio capture found default sink with pactl info" << value;
                return value;
            }
        }
    }
    output = soundToolOutput(
        {QStringLiteral("pactl"), QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")}, &ok);
    if (ok) {
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            // In the short listing the fields are separated by white space: the index comes first
            // and the name second.
            const QStringList fields = simplifiedFields(line);
            if (fields.size() >= 2) {
                qDebug() << "Unix audio capture using first pactl sink" << fields.at(1);
                return fields.at(1);
            }
        }
    }
    return QString();
}

// Answers false only when a non-empty list was obtained and lacks the source. If the list cannot
// be read, the source is assumed to exist, so that a failed query does not rule out a monitor that
// may work.
bool pulseSourceExists(const QString& source)
{
    bool ok = false;
    const QString output = soundToolOutput(
        {QStringLiteral("pactl"), QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")}, &ok);
    if (!ok || output.trimmed().isEmpty())
        return true;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QStringList fields = simplifiedFields(line);
        if (fields.size() >= 2 && fields.at(1) == source)
            return true;
    }
    qDebug() << "Unix audio capture did not find monitor source in pactl sources" << source;
    return false;
}

QString defaultPulseMonitorDevice()
{
    const QString sink = defaultPulseSinkName();
    if (sink.isEmpty())
        return QString();
    // Pulse names the monitor source of a sink after the sink, with this suffix: sink "out" has
    // the source "out.monitor".
    const QString monitor = sink + QStringLiteral(".monitor");
    if (!pulseSourceExists(monitor))
        return QString();
    qDebug() << "Unix audio capture found Pulse/PipeWire monitor source" << monitor;
    return monitor;
}

// Returns a node name or, failing that, a serial number, either of which PipeWire accepts as a
// target. The Pulse sink name is tried next, and the full dump comes last.
QString defaultPipeWireSinkTarget()
{
    bool ok = false;
    const QString output = soundToolOutput(
        {QStringLiteral("wpctl"), QStringLiteral("inspect"), QStringLiteral("@DEFAULT_AUDIO_SINK@")}, &ok);
    if (ok) {
        QString target = valueFromWpctlInspect(output, QStringLiteral("node.name"));
        if (target.isEmpty())
            target = valueFromWpctlInspect(output, QStringLiteral("object.serial"));
        if (!target.isEmpty()) {
            qDebug() << "Unix audio capture found PipeWire default sink with wpctl" << target;
            return target;
        }
    }
    const QString pulseSink = defaultPulseSinkName();
    if (!pulseSink.isEmpty()) {
        qDebug() << "Unix audio capture using Pulse default sink as PipeWire target" << pulseSink;
        return pulseSink;
    }
    return pipeWireSinkTargetFromDump();
}

QString pipeWireSinkTargetFromDump()
{
    bool ok = false;
    const QString output = soundToolOutput({QStringLiteral("pw-dump")}, &ok);
    if (!ok || output.trimmed().isEmpty())
        return QString();
    const QString target = parsePipeWireDumpSinkTarget(output);
    if (!target.isEmpty())
        qDebug() << "Unix audio capture found PipeWire sink with pw-dump" << target;
    return target;
}

// Returns the first audio sink that has a usable name or serial; no default is looked for here.
// Absent JSON members read as empty objects, so entries without properties fail the class test and
// are passed over.
QString parsePipeWireDumpSinkTarget(const QString& output)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(output.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return QString();
    const QJsonArray objects = document.array();
    for (const QJsonValue& object : objects) {
        const QJsonObject props =
            object.toObject().value(QLatin1String("info")).toObject().value(QLatin1String("props")).toObject();
        if (props.value(QLatin1String("media.class")) != QJsonValue(QStringLiteral("Audio/Sink")))
            continue;
        const QJsonValue nodeName = props.value(QLatin1String("node.name"));
        const QString target = nodeName.isString() && !nodeName.toString().isEmpty()
                                   ? nodeName.toString()
                                   : jsonValueToString(props.value(QLatin1String("object.serial")));
        if (!target.isEmpty())
            return target;
    }
    return QString();
}

// The prefix tells recorderArguments() to request capture from a sink. Without it the name would
// be passed on as a plain target.
QString pipeWireDefaultSinkMonitorDevice()
{
    const QString target = defaultPipeWireSinkTarget();
    return target.isEmpty() ? QString() : QString::fromLatin1(SoundServer::DefaultSinkMonitorPrefix) + target;
}

// Asks the recorder itself, so the ids come from the same program that will be given one as its
// target.
QString pipeWireMonitorTargetFromListTargets(const QString& recorderPath)
{
    bool ok = false;
    const QString output = commandOutput(recorderPath, {QStringLiteral("--list-targets")}, &ok);
    if (!ok || output.trimmed().isEmpty())
        return QString();
    const QString best = parsePipeWireMonitorTargets(output);
    if (!best.isEmpty())
        qDebug() << "Unix audio capture found PipeWire monitor target with list-targets" << best;
    return best;
}

// Picks the line mentioning a monitor, in any letter case, that has the highest priority. On a tie
// the earlier line stays: with priorities 900, 1009 and 1009 the second line wins.
QString parsePipeWireMonitorTargets(const QString& output)
{
    QString best;
    qint32 bestPriority = std::numeric_limits<qint32>::min();
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (!line.contains(QLatin1String("monitor"), Qt::CaseInsensitive))
            continue;
        const QString id = parsePipeWireTargetId(line);
        if (id.isEmpty())
            continue;
        const qint32 priority = parsePipeWireTargetPriority(line);
        // The test for an empty best lets the first candidate in even if its priority equals the
        // starting minimum.
        if (best.isEmpty() || priority > bestPriority) {
            best = id;
            bestPriority = priority;
        }
    }
    return best;
}

// Judges by the program's help text. If the help run fails or exits with an error, raw output
// counts as unsupported.
bool pipeWireRecorderSupportsRawOutput(const QString& recorderPath)
{
    bool ok = false;
    const QString output = commandOutput(recorderPath, {QStringLiteral("--help")}, &ok);
    return ok && (output.contains(QLatin1String("--raw")) || output.contains(QLatin1String("-a")));
}

// Pulse programs win over PipeWire ones and are accepted on presence alone, while a PipeWire
// program is preferred only if it can write raw output. The array order is the order of
// preference.
UnixAudioRecorderExecutable findUnixAudioRecorderExecutable()
{
    struct Candidate
    {
        const char* program;
        UnixAudioRecorderKind kind;
    };
    // parecord shares the kind of parec because both record by default; pacat plays by default and
    // needs an extra argument.
    static const Candidate pulse[] = {{"parec", UnixAudioRecorderKind::Parec},
                                      {"parecord", UnixAudioRecorderKind::Parec},
                                      {"pacat", UnixAudioRecorderKind::Pacat}};
    static const Candidate pipeWire[] = {{"pw-cat", UnixAudioRecorderKind::PwCat},
                                         {"pw-record", UnixAudioRecorderKind::PwRecord}};
    for (const Candidate& candidate : pulse) {
        const QString path = soundToolPath(QLatin1String(candidate.program));
        if (!path.isEmpty())
            return {path, QLatin1String(candidate.program), candidate.kind};
    }
    UnixAudioRecorderExecutable fallback;
    for (const Candidate& candidate : pipeWire) {
        const QString path = soundToolPath(QLatin1String(candidate.program));
        if (path.isEmpty())
            continue;
        const UnixAudioRecorderExecutable found{path, QLatin1String(candidate.program), candidate.kind};
        if (fallback.path.isEmpty())
            fallback = found;
        if (pipeWireRecorderSupportsRawOutput(path))
            return found;
    }
    // May be a PipeWire program without raw output, or empty if none was found. The caller has to
    // check raw support again, which lets it report the two cases differently.
    return fallback;
}

namespace {

// Sets the first of the three process properties that the line assigns.
template <typename Record> void takeProcessProperty(Record& record, const QString& line)
{
    // An absent property and an empty one look the same here, so an empty assignment never
    // overwrites a value taken earlier.
    QString value = pulseProperty(line, QStringLiteral("application.process.id"));
    if (!value.isEmpty()) {
        record.processId = value;
        return;
    }
    value = pulseProperty(line, QStringLiteral("application.name"));
    if (!value.isEmpty()) {
        record.applicationName = value;
        return;
    }
    value = pulseProperty(line, QStringLiteral("application.process.binary"));
    if (!value.isEmpty())
        record.processBinary = value;
}

// Walks pactl's listing of records that each open with a line starting with
// `header` (the id is the rest of that line, trimmed): `take` sees every other
// trimmed line of a record with an id, `store` each record with an id.
template <typename Record>
void walkPulseRecords(const QString& output, QLatin1String header,
                      const std::function<void(Record&, const QString&)>& take,
                      const std::function<void(const Record&)>& store)
{
    // One record is kept open at a time. It can be stored only when the next header or the end of
    // the text shows that it is complete.
    Record open;
    bool hasOpen = false;
    const auto close = [&] {
        if (hasOpen && !open.id.isEmpty())
            store(open);
    };
    for (const QString& raw : output.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(header)) {
            // The finished record must be stored before it is reset for the new header.
            close();
            open = Record{};
            open.id = line.mid(header.size()).trimmed();
            hasOpen = true;
        } else if (hasOpen && !open.id.isEmpty()) {
            take(open, line);
        }
    }
    // No header follows the last record, so it is stored here.
    close();
}

} // namespace

// A failed query gives an empty map, and sink inputs then keep just the properties they carry
// themselves.
QMap<QString, PulseClient> pulseClients()
{
    bool ok = false;
    const QString output =
        soundToolOutput({QStringLiteral("pactl"), QStringLiteral("list"), QStringLiteral("clients")}, &ok);
    return ok ? parsePulseClients(output) : QMap<QString, PulseClient>();
}

// The map is keyed by the id from the header line; if an id came twice, the later record would
// replace the earlier one.
QMap<QString, PulseClient> parsePulseClients(const QString& output)
{
    QMap<QString, PulseClient> clients;
    walkPulseRecords<PulseClient>(output, QLatin1String("Client #"), takeProcessProperty<PulseClient>,
                                  [&clients](const PulseClient& client) { clients.insert(client.id, client); });
    return clients;
}

QList<PulseSinkInput> pulseSinkInputs()
{
    bool ok = false;
    const QString output =
        soundToolOutput({QStringLiteral("pactl"), QStringLiteral("list"), QStringLiteral("sink-inputs")}, &ok);
    // Without any sink input there is nothing to complete, so the second pactl call for the
    // clients is spared.
    if (!ok || output.trimmed().isEmpty())
        return {};
    return parsePulseSinkInputs(output, pulseClients());
}

// Parses the streams first and then fills their gaps from the owning clients. Values of the stream
// itself take precedence: an input with client 40 and no process id receives the id of client 40,
// but keeps its own application name if it has one.
QList<PulseSinkInput> parsePulseSinkInputs(const QString& output, const QMap<QString, PulseClient>& clients)
{
    QList<PulseSinkInput> inputs;
    walkPulseRecords<PulseSinkInput>(
        output, QLatin1String("Sink Input #"),
        [](PulseSinkInput& input, const QString& line) {
            if (line.startsWith(QLatin1String("Client:")))
                input.client = line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed();
            else
                takeProcessProperty(input, line);
        },
        [&inputs](const PulseSinkInput& input) { inputs.append(input); });
    for (PulseSinkInput& input : inputs) {
        const auto client = clients.constFind(input.client);
        // An input with no client line or an unknown client stays in the list with the fields it
        // has.
        if (client == clients.cend())
            continue;
        if (input.processId.isEmpty())
            input.processId = client->processId;
        if (input.applicationName.isEmpty())
            input.applicationName = client->applicationName;
        if (input.processBinary.isEmpty())
            input.processBinary = client->processBinary;
    }
    return inputs;
}

bool movePulseSinkInput(const QString& sinkInput, const QString& sink)
{
    bool ok = false;
    soundToolOutput({QStringLiteral("pactl"), QStringLiteral("move-sink-input"), sinkInput, sink}, &ok);
    return ok;
}

// pactl prints the index of the loaded module, which is what unloadPulseModule() needs later. An
// empty result means failure or no index, so the caller should keep the returned text for as long
// as the module is loaded.
QString loadPulseModule(const QString& module, const QStringList& arguments)
{
    bool ok = false;
    const QString output =
        soundToolOutput(QStringList{QStringLiteral("pactl"), QStringLiteral("load-module"), module} + arguments, &ok);
    return ok ? firstNonEmptyLine(output) : QString();
}

// An empty index is ignored, so the result of a failed load can be passed in. A failed unload is
// only logged.
void unloadPulseModule(const QString& index)
{
    if (index.isEmpty())
        return;
    bool ok = false;
    soundToolOutput({QStringLiteral("pactl"), QStringLiteral("unload-module"), index}, &ok);
    if (!ok)
        qWarning() << "Unable to unload Pulse/PipeWire module" << index;
}

// An empty id stays empty instead of becoming a bare prefix, so callers can test for "nothing
// found" with isEmpty().
QString pipeWireMonitorTargetDevice(const QString& targetId)
{
    return targetId.isEmpty() ? QString() : QString::fromLatin1(SoundServer::MonitorTargetPrefix) + targetId;
}

bool isPipeWireMonitorTargetDevice(const QString& device)
{
    return device.startsWith(QLatin1String(SoundServer::MonitorTargetPrefix));
}

QString pipeWireMonitorTarget(const QString& device)
{
    return textAfterPrefix(device, SoundServer::MonitorTargetPrefix);
}

bool isPipeWireDefaultSinkMonitorDevice(const QString& device)
{
    return device.startsWith(QLatin1String(SoundServer::DefaultSinkMonitorPrefix));
}

QString pipeWireSinkMonitorTarget(const QString& device)
{
    return textAfterPrefix(device, SoundServer::DefaultSinkMonitorPrefix);
}

// The text after the prefix is trimmed but not checked to be a number.
QString appAudioPid(const QString& device)
{
    return textAfterPrefix(device, SoundServer::AppPidPrefix).trimmed();
}

// A prefix followed by nothing or only blanks does not count, so no router is created without a
// process id.
bool isAppAudioDevice(const QString& device)
{
    return !appAudioPid(device).isEmpty();
}
