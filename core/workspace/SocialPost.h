#pragma once

#include <QByteArray>
#include <QString>

// One social post captured from a page: its own id, its link, its markup and
// its thumbnail picture (empty when none was fetched).
class SocialPost
{
public:
    struct data
    {
        QString uid;
        QString url;
        QString html;
        QByteArray thumb;
    };
};
