/*
 * Looks up a capture's recorded page by its side and reads single values from it, giving empty
 * strings where no page matches; a helper reduces a record's six texts to one side.
 */
#include "browser/evidence/EvidenceBaseline.h"

const EvidenceBaseline::Page* EvidenceBaseline::page(const QString& side) const
{
    for (const Page& candidate : pages) {
        if (candidate.side == side)
            return &candidate;
    }
    return nullptr;
}

QString EvidenceBaseline::url(const QString& side) const
{
    if (const Page* found = page(side))
        return found->url.toString();
    // A page that was found wins even with an empty URL.
    return side == QLatin1String("left") ? leftFallback : QString();
}

QString EvidenceBaseline::title(const QString& side) const
{
    const Page* found = page(side);
    return found ? found->title : QString();
}

QString EvidenceBaseline::userAgent(const QString& side) const
{
    const Page* found = page(side);
    return found ? found->userAgent : QString();
}

QString EvidenceBaseline::errorPage(const QString& side) const
{
    const Page* found = page(side);
    return found ? found->errorPage : QString();
}

QStringList EvidenceSides::ownTexts(const QStringList& texts, Enums::SideTypes side)
{
    if (texts.size() != 6 || (side != Enums::SideTypes::Left && side != Enums::SideTypes::Right))
        return texts;
    // For Right, own is 1, so positions 1, 3 and 5 move to 0, 2 and 4.
    const qsizetype own = side == Enums::SideTypes::Right ? 1 : 0;
    return {texts.at(own), QString(), texts.at(own + 2), QString(), texts.at(own + 4), QString()};
}
