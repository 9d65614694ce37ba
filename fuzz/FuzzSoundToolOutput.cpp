// The recorder's parsers of sound-server tool output (pactl's client and
// sink-input listings, pw-dump's JSON, a recorder's target list, wpctl's
// properties): any output gives records with ids, and ids that the list
// printed.

#include "fuzz/FuzzTarget.h"

#include "recorder/sound/SoundServerTools.h"

QUORVEX_FUZZ_TARGET(fuzzSoundToolOutput)
{
    const QString output = QString::fromLocal8Bit(reinterpret_cast<const char*>(data), qsizetype(size));
    const QMap<QString, PulseClient> clients = parsePulseClients(output);
    for (auto it = clients.cbegin(); it != clients.cend(); ++it)
        FUZZ_CHECK(!it.key().isEmpty() && it.key() == it->id, "a client stored without its id");
    for (const PulseSinkInput& input : parsePulseSinkInputs(output, clients))
        FUZZ_CHECK(!input.id.isEmpty() && output.contains(input.id), "a sink input with an id that was not printed");
    parsePipeWireDumpSinkTarget(output);
    const QString target = parsePipeWireMonitorTargets(output);
    FUZZ_CHECK(target.isEmpty() || output.contains(target), "a monitor target that the list did not print");
    valueFromWpctlInspect(output, QStringLiteral("node.name"));
    return 0;
}
