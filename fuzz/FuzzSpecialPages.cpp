// A special-pages document from the content service: its page names, each
// once, and whether each may be fetched. A fetchable name with a scheme is a
// web address.

#include "fuzz/FuzzTarget.h"

#include "core/util/Util.h"
#include "core/workspace/TableSpecPages.h"

#include <QSet>
#include <QUrl>

QUORVEX_FUZZ_TARGET(fuzzSpecialPages)
{
    const QByteArray document(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList names = TableSpecPages::pageNames(document);
    FUZZ_CHECK(QSet<QString>(names.cbegin(), names.cend()).size() == names.size(), "a page name listed twice");
    for (const QString& name : names) {
        if (!TableSpecPages::isFetchable(name))
            continue;
        const QString decoded = Util::fromHtmlEscaped(name);
        const QString scheme = QUrl::fromEncoded(decoded.toLocal8Bit(), QUrl::TolerantMode).scheme().toLower();
        FUZZ_CHECK(scheme.isEmpty() || scheme == QLatin1String("http") || scheme == QLatin1String("https"),
                   "a name of another scheme would be fetched");
    }
    return 0;
}
