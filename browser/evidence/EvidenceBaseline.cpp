#include "browser/evidence/EvidenceBaseline.h"

namespace {

const EvidenceBaseline::Page* baselinePageOfSide(const QList<EvidenceBaseline::Page>& pages, const QString& side)
{
    for (const EvidenceBaseline::Page& page : pages) {
        if (page.side == side)
            return &page;
    }
    return nullptr;
}

} // namespace

QString EvidenceBaseline::url(const QString& side) const
{
    if (const Page* page = baselinePageOfSide(pages, side))
        return page->url.toString();
    return side == QLatin1String("left") ? sourceLabel : QString();
}

QString EvidenceBaseline::title(const QString& side) const
{
    const Page* page = baselinePageOfSide(pages, side);
    return page ? page->title : QString();
}

QString EvidenceBaseline::userAgent(const QString& side) const
{
    const Page* page = baselinePageOfSide(pages, side);
    return page ? page->userAgent : QString();
}
