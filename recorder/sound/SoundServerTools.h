#pragma once

#include "shared/recorderchannel/RecorderChannelProtocol.h"

#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The recorder talks to the sound server (PulseAudio, or PipeWire with its
// Pulse layer) only through the server's command-line tools: a bounded runner,
// the queries for the default output and a source to record, the search for a
// recorder program that writes raw PCM, Pulse clients, sink inputs and modules,
// and the parsers of their output and of the recorder's device designators.
// Nothing keeps state; every call runs the tools afresh and blocks its caller
// for at most ToolTimeoutMs (plus 1000 ms after a kill) per run.
namespace SoundServer {

inline constexpr int ToolTimeoutMs = 3000;

// Designator prefixes of the device forms that are not plain Pulse sources.
inline constexpr const char* MonitorTargetPrefix = "pipewire-monitor-target:";
inline constexpr const char* DefaultSinkMonitorPrefix = "pipewire-default-sink-monitor:";
inline constexpr const char* AppPidPrefix = RecorderIpc::AudioTargetPrefix;

} // namespace SoundServer

enum class UnixAudioRecorderKind { Parec = 0, Pacat = 1, PwRecord = 2, PwCat = 3 };

bool isPipeWireRecorder(UnixAudioRecorderKind kind);

struct UnixAudioRecorderExecutable
{
    QString path;
    QString program;
    UnixAudioRecorderKind kind = UnixAudioRecorderKind::Parec;
};

struct PulseClient
{
    QString id;
    QString processId;
    QString applicationName;
    QString processBinary;
};

struct PulseSinkInput
{
    QString id;
    QString client;
    QString processId;
    QString applicationName;
    QString processBinary;
};

// The absolute path of `program`: an absolute path to an executable file as it
// is, a bare name looked up in the absolute entries of PATH; empty otherwise (a
// relative path or a name that only exists in the working folder is refused).
QString soundToolPath(const QString& program);

// Runs the program directly (no shell); its standard output, or empty when it
// is not found, cannot start, outlives the time-out, crashes or exits non-zero.
// `ok` tells a run that printed nothing from a failed one.
QString commandOutput(const QString& program, const QStringList& arguments, bool* ok = nullptr,
                      int timeoutMs = SoundServer::ToolTimeoutMs);

QString defaultPulseSinkName();
bool pulseSourceExists(const QString& source);
QString defaultPulseMonitorDevice();
QString defaultPipeWireSinkTarget();
QString pipeWireSinkTargetFromDump();
QString pipeWireDefaultSinkMonitorDevice();
QString pipeWireMonitorTargetFromListTargets(const QString& recorderPath);
bool pipeWireRecorderSupportsRawOutput(const QString& recorderPath);
UnixAudioRecorderExecutable findUnixAudioRecorderExecutable();

QMap<QString, PulseClient> pulseClients();
QList<PulseSinkInput> pulseSinkInputs();
bool movePulseSinkInput(const QString& sinkInput, const QString& sink);
QString loadPulseModule(const QString& module, const QStringList& arguments);
void unloadPulseModule(const QString& index);

// Parsers of tool output: pw-dump, a recorder's --list-targets, "pactl list
// clients" and "pactl list sink-inputs" (fields a sink input does not print
// are taken from its client).
QString parsePipeWireDumpSinkTarget(const QString& output);
QString parsePipeWireMonitorTargets(const QString& output);
QMap<QString, PulseClient> parsePulseClients(const QString& output);
QList<PulseSinkInput> parsePulseSinkInputs(const QString& output, const QMap<QString, PulseClient>& clients);
QString firstNonEmptyLine(const QString& text);
QString assignmentValue(const QString& line);
QString pulseProperty(const QString& line, const QString& key);
QString valueFromWpctlInspect(const QString& output, const QString& key);
QString parsePipeWireTargetId(const QString& line);
qint32 parsePipeWireTargetPriority(const QString& line);
QString jsonValueToString(const QJsonValue& value);

// Device designators.
QString pipeWireMonitorTargetDevice(const QString& targetId);
bool isPipeWireMonitorTargetDevice(const QString& device);
QString pipeWireMonitorTarget(const QString& device);
bool isPipeWireDefaultSinkMonitorDevice(const QString& device);
QString pipeWireSinkMonitorTarget(const QString& device);
QString appAudioPid(const QString& device);
bool isAppAudioDevice(const QString& device);
