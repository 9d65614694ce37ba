/*
 * Gives one process tree its own Pulse sink and moves playback streams onto it, so that the sink's
 * monitor can be recorded apart from other sound. initialize() loads the null sink and the
 * loop-back and makes the first routing pass; later routeNow() calls pick up streams that have
 * appeared since. The /proc helpers test membership in both directions, down from the root pid and
 * up from a stream's process. The module indexes kept in the object let the destructor undo the
 * setup.
 */
#include "recorder/sound/UnixAppAudioRouter.h"

#include "recorder/sound/SoundServerTools.h"
#include "shared/screencapture/ScreenCapture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QtDebug>

#include <algorithm>

namespace {

// Bounds the climb in linuxProcessHasAncestor(): the pid itself and at most 63 generations above
// it are compared.
constexpr int AncestryStepLimit = 64;
constexpr int CommandLineLogLength = 160;
const QLatin1String ProductWord("quorvex");

QString ownProcessId()
{
    return QString::number(QCoreApplication::applicationPid());
}

// Process ids become part of module arguments and /proc paths (those of sink
// inputs come from whatever the sound server's clients claim): only a plain
// positive decimal number is accepted.
bool plainProcessId(const QString& pid)
{
    bool ok = false;
    // The digit test refuses signs and blanks before the conversion. Ten digits can still exceed
    // 32 bits: for 4294967296 toUInt() clears ok, and the pid is refused, as is 0.
    return !pid.isEmpty() && pid.size() <= 10 &&
           std::all_of(pid.cbegin(), pid.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }) &&
           pid.toUInt(&ok) > 0 && ok;
}

} // namespace

// Empty stands both for a file that could not be read, for instance because the process has ended,
// and for one without content; callers cannot tell the two apart.
QString linuxProcessTextFile(const QString& pid, const QString& fileName)
{
    if (!plainProcessId(pid))
        return QString();
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid, fileName));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The arguments in cmdline are separated by NUL bytes; as blanks they become one searchable
    // line.
    return QString::fromLocal8Bit(file.readAll()).replace(QChar(0), QLatin1Char(' ')).trimmed();
}

// A status line "PPid:", tab, "812" yields "812". Process 1 yields "0", which plainProcessId()
// refuses on the next read, so a climb ends there with an empty text.
QString linuxProcessParentPid(const QString& pid)
{
    const QString status = linuxProcessTextFile(pid, QStringLiteral("status"));
    for (const QString& line : status.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("PPid:")))
            return trimmed.mid(5).trimmed();
    }
    return QString();
}

// Climbs parent by parent from pid. The comparison comes before the first step up, so a process
// counts as its own ancestor.
bool linuxProcessHasAncestor(const QString& pid, const QString& ancestorPid)
{
    if (pid.isEmpty() || ancestorPid.isEmpty())
        return false;
    // Each parent is read at a different moment, so a reused pid could close a circle; a pid met
    // twice ends the climb.
    QSet<QString> seen;
    QString current = pid;
    for (int step = 0; step < AncestryStepLimit; ++step) {
        if (current.isEmpty() || seen.contains(current))
            return false;
        if (current == ancestorPid)
            return true;
        seen.insert(current);
        current = linuxProcessParentPid(current);
    }
    return false;
}

// Walks down from the root with an explicit stack. A valid root is in the result even when no such
// process runs, so the set is empty only for a refused pid.
QSet<QString> linuxProcessTreePids(const QString& rootPid)
{
    QSet<QString> tree;
    if (rootPid.isEmpty())
        return tree;
    QStringList stack{rootPid};
    while (!stack.isEmpty()) {
        const QString pid = stack.takeLast();
        if (!plainProcessId(pid) || tree.contains(pid))
            continue;
        tree.insert(pid);
        // This file lists only the children started by the main thread. Those started by other
        // threads are missed here, which is why routeNow() also climbs from the stream's process.
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLocal8Bit(children.readAll()).simplified();
        for (const QString& child : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!tree.contains(child))
                stack.append(child);
        }
    }
    return tree;
}

// Both pids go into the name, so two recorders of the same root do not share a sink: root 4100
// recorded by process 5200 gives "quorvex_recorder_4100_5200". m_monitorSource is built from
// m_sinkName and must stay declared after it.
UnixAppAudioRouter::UnixAppAudioRouter(const QString& rootPid)
    : m_rootPid(rootPid), m_sinkName(QStringLiteral("quorvex_recorder_%1_%2").arg(rootPid, ownProcessId())),
      m_monitorSource(m_sinkName + QStringLiteral(".monitor"))
{}

UnixAppAudioRouter::~UnixAppAudioRouter()
{
    // The loop-back reads from the null sink's monitor, so it goes before its source does.
    unloadPulseModule(m_loopbackModule);
    unloadPulseModule(m_nullSinkModule);
}

// Call it once per object: the destructor unloads only the indexes stored last.
bool UnixAppAudioRouter::initialize()
{
    if (!plainProcessId(m_rootPid))
        return false;
    // Asked before the private sink exists, so the answer cannot name that sink; looping its
    // monitor back into itself would make a feedback circle.
    m_defaultSink = defaultPulseSinkName();
    m_nullSinkModule = loadPulseModule(QStringLiteral("module-null-sink"),
                                       {QStringLiteral("sink_name=%1").arg(m_sinkName),
                                        QStringLiteral("sink_properties=device.description=QuorvexRecorder")});
    if (m_nullSinkModule.isEmpty()) {
        qInfo() << "Unable to create Quorvex-only Pulse/PipeWire audio sink; continuing without app-only audio.";
        return false;
    }
    // Without a default output, or when the loop-back fails, initialize() still succeeds, because
    // recording needs only the null sink.
    if (!m_defaultSink.isEmpty()) {
        m_loopbackModule =
            loadPulseModule(QStringLiteral("module-loopback"),
                            {QStringLiteral("source=%1").arg(m_monitorSource),
                             QStringLiteral("sink=%1").arg(m_defaultSink), QStringLiteral("latency_msec=20")});
        if (m_loopbackModule.isEmpty())
            qWarning() << "Unable to loop Quorvex-only audio sink back to the default output; recording may be "
                          "audible only in the video.";
    }
    qDebug() << "Unix app-only audio sink configured" << m_sinkName << "monitor" << m_monitorSource << "root pid"
             << m_rootPid;
    routeNow();
    return true;
}

void UnixAppAudioRouter::routeNow()
{
    const QSet<QString> tree = linuxProcessTreePids(m_rootPid);
    if (tree.isEmpty())
        return;
    const QList<PulseSinkInput> inputs = pulseSinkInputs();
    int candidates = 0;
    for (const PulseSinkInput& input : inputs) {
        if (input.id.isEmpty() || m_movedSinkInputs.contains(input.id))
            continue;
        const QString cmdline = linuxProcessTextFile(input.processId, QStringLiteral("cmdline"));
        const QString comm = linuxProcessTextFile(input.processId, QStringLiteral("comm"));
        // The tree is a snapshot taken before the streams were listed; the climb also finds a
        // process started in between.
        const bool inTree = tree.contains(input.processId) || linuxProcessHasAncestor(input.processId, m_rootPid);
        const bool named = input.applicationName.contains(ProductWord, Qt::CaseInsensitive) ||
                           input.processBinary.contains(ProductWord, Qt::CaseInsensitive) ||
                           cmdline.contains(ProductWord, Qt::CaseInsensitive) ||
                           comm.contains(ProductWord, Qt::CaseInsensitive);
        // Membership in the tree is enough by itself. A stream known only by the product word is
        // moved unless the capture target from the environment has the mode "window".
        bool move = inTree;
        if (!move && named)
            move = ScreenCapture::Target::fromEnvironment(QProcessEnvironment::systemEnvironment()).mode !=
                   QLatin1String("window");
        if (!move)
            continue;
        ++candidates;
        if (!movePulseSinkInput(input.id, m_sinkName))
            continue;
        // Remembered only after a successful move, so a stream whose move failed is tried again on
        // the next call.
        m_movedSinkInputs.insert(input.id);
        qDebug() << "Moved Quorvex audio stream" << input.id << "client" << input.client << "pid" << input.processId
                 << "app" << input.applicationName << "binary" << input.processBinary << "to" << m_sinkName;
    }
    if (candidates > 0 || m_noMatchLogged)
        return;
    // Set before the listing and never cleared, so repeated routing passes log it at most once per
    // router.
    m_noMatchLogged = true;
    qDebug() << "Unix app-only audio routing found no matching sink inputs for root pid" << m_rootPid
             << "target process count" << tree.size() << "sink inputs" << inputs.size();
    for (const PulseSinkInput& input : inputs) {
        qDebug() << "Pulse sink input candidate" << input.id << "client" << input.client << "pid" << input.processId
                 << "app" << input.applicationName << "binary" << input.processBinary << "cmd"
                 << linuxProcessTextFile(input.processId, QStringLiteral("cmdline")).left(CommandLineLogLength);
    }
}
