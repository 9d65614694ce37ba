#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The lines of a batch text: one URL a line, blank lines dropped, "http://" put
// in front of a line without a scheme or drive, "+" in front of a done line.
namespace BatchList {

// Every normalised line, in order (done ones keep their "+").
QStringList normalizedLines(const QString& text);
// "+" in front of the line.
QString markedDone(const QString& line);
bool isDone(const QString& line);

} // namespace BatchList
