#pragma once

// The fixtures of the text security tests and the standard tools that confirm
// the operations: digests, Base64, hexadecimal and URL decoding, strict UTF-8
// and Python's libraries.

#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace TextSecurityTestSupport {

// A text fixture under tests/fixtures.
inline QString fixtureText(const QString& name)
{
    return QString::fromUtf8(TestSupport::readBytes(TestSupport::fixture(name)));
}

// The standard output of program for input; empty and *ok false when it fails.
inline QByteArray output(const QString& program, const QStringList& arguments, const QByteArray& input,
                         bool* ok = nullptr)
{
    int exitCode = -1;
    const QByteArray bytes = TestSupport::runWithInput(program, arguments, input, &exitCode);
    if (ok)
        *ok = exitCode == 0;
    return exitCode == 0 ? bytes : QByteArray();
}

// The first word that md5sum, sha1sum, sha256sum or sha512sum prints for input.
inline QString digest(const QString& program, const QByteArray& input)
{
    return QString::fromLatin1(output(program, {}, input).split(' ').value(0));
}

// Python 3 running a script with arguments; its standard output.
inline QByteArray runPython(const QString& script, const QStringList& arguments = {}, bool* ok = nullptr)
{
    return output(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + arguments, QByteArray(), ok);
}

// One Python 3 process for the whole test program (a start costs more than
// the answers), reading one request a line: the name of a question and the
// argument in hexadecimal; each answer is one line.
//   utf8 <bytes>         "1" when Python's strict decoder reads the bytes, else "0"
//   unquote <text>       urllib.parse.unquote_to_bytes of the text, in hexadecimal
//   address <text>       "<version> <ipaddress text> mapped|plain", or "-" when refused
//   same <a> <b>         "True" when the two texts are the same address
//   jwtpart <segment>    json.dumps of the JSON of base64.urlsafe_b64decode(segment)
class Python
{
public:
    ~Python()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

    QByteArray ask(const char* question, const QByteArray& argument)
    {
        if (m_process.state() == QProcess::NotRunning) {
            m_process.start(QStringLiteral("python3"),
                            {QStringLiteral("-u"), QStringLiteral("-c"), QLatin1String(Script)});
            if (!m_process.waitForStarted(30000))
                return QByteArrayLiteral("!python3 did not start");
        }
        m_process.write(QByteArray(question) + ' ' + argument.toHex() + '\n');
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(30000))
                return QByteArrayLiteral("!no answer");
        }
        return m_process.readLine().chopped(1);
    }

    bool isStrictUtf8(const QByteArray& bytes) { return ask("utf8", bytes) == "1"; }

private:
    static constexpr const char* Script =
        "import base64, binascii, ipaddress, json, sys, urllib.parse\n"
        "def utf8(b):\n"
        "    try:\n"
        "        b.decode('utf-8')\n"
        "        return b'1'\n"
        "    except UnicodeDecodeError:\n"
        "        return b'0'\n"
        "def address(b):\n"
        "    try:\n"
        "        a = ipaddress.ip_address(b.decode())\n"
        "    except ValueError:\n"
        "        return b'-'\n"
        "    kind = 'mapped' if a.version == 6 and a.ipv4_mapped else 'plain'\n"
        "    return ('%d %s %s' % (a.version, a, kind)).encode()\n"
        "def same(b):\n"
        "    x, y = b.decode().split()\n"
        "    return str(ipaddress.ip_address(x) == ipaddress.ip_address(y)).encode()\n"
        "def jwtpart(b):\n"
        "    s = b.decode()\n"
        "    return json.dumps(json.loads(base64.urlsafe_b64decode(s + '=' * (-len(s) % 4)))).encode()\n"
        "handlers = {'utf8': utf8, 'address': address, 'same': same, 'jwtpart': jwtpart,\n"
        "            'unquote': lambda b: binascii.hexlify(urllib.parse.unquote_to_bytes(b.decode()))}\n"
        "for line in sys.stdin.buffer:\n"
        "    name, _, argument = line.rstrip(b'\\n').partition(b' ')\n"
        "    try:\n"
        "        answer = handlers[name.decode()](binascii.unhexlify(argument))\n"
        "    except Exception as error:\n"
        "        answer = b'!' + repr(error).encode()\n"
        "    sys.stdout.buffer.write(answer + b'\\n')\n";

    QProcess m_process;
};

} // namespace TextSecurityTestSupport
