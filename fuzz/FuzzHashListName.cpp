// No reader of hash lists exists: what comes from outside into a hash list is
// the names of the files it lists. Their escaping must keep every name on one
// line and in one field, and must be reversible. The first byte sets how many
// characters of the name are the listed folder's path.

#include "fuzz/FuzzTarget.h"

#include "core/sealing/AcquisitionHashList.h"

namespace {

// The reverse of the escaping, as a reader of the list would do it; false when
// the text is no escaped name.
bool unescape(const QString& text, QString* name)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\\')) {
            name->append(c);
            continue;
        }
        if (++i >= text.size())
            return false;
        switch (text[i].unicode()) {
        case '\\':
            name->append(QLatin1Char('\\'));
            break;
        case 't':
            name->append(QLatin1Char('\t'));
            break;
        case 'n':
            name->append(QLatin1Char('\n'));
            break;
        case 'r':
            name->append(QLatin1Char('\r'));
            break;
        case 'x': {
            const QString hex = text.mid(i + 1, 2);
            bool ok = false;
            const int value = hex.toInt(&ok, 16);
            if (hex.size() != 2 || !ok)
                return false;
            name->append(QChar(value));
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzHashListName)
{
    if (size < 1)
        return 0;
    const QString path = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString folder = path.left(data[0]);
    const QString listed = AcquisitionHashList::listedName(path, folder);
    for (const QChar c : listed)
        FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7f, "a control character in a listed name");
    QString name;
    FUZZ_CHECK(unescape(listed, &name), "a listed name that does not unescape");
    FUZZ_CHECK(name == path.mid(folder.size()), "a listed name that unescapes to another name");
    return 0;
}
