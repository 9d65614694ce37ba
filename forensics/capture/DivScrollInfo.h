#pragma once

#include <QRect>
#include <QString>
#include <QVariant>

// The scroll state of the element chosen for an element capture.
struct DivScrollInfo
{
    QVariant grid;     // the views' grid item that the preparation hook works on
    int scrollTop = 0; // metrics last reported by the page
    int scrollHeight = 0;
    int clientHeight = 0;
    int lastScrollTop = -1; // position at the last step that moved
    bool first = false;     // the last report was the first of the capture
    QRect rect;             // the element's region within the view image, device pixels
    double viewWidth = 0;   // the view's width before the capture widened it
    QString html;           // the page HTML taken at the last step
};
