#include "core/bridges/ExifToolChannel.h"

void ExifToolChannel::reset()
{
    m_awaitId = 0;
    m_ready = false;
    m_output.clear();
}

bool ExifToolChannel::readLine(QByteArray line)
{
    if (m_ready)
        return false;
    if (line.endsWith("\r\n"))
        line.remove(line.size() - 2, 1);
    if (m_awaitId == 0) {
        if (line.startsWith("{await") && line.endsWith("}\n"))
            m_awaitId = line.mid(6, line.size() - 8).toInt();
        return true;
    }
    m_output += line;
    if (line.endsWith("{ready}\n")) {
        m_output.chop(8);
        m_ready = true;
    }
    return true;
}
