/*
 * Collects page-shot images under a folder and writes them, in sorted path order, into a series of
 * PDFs. splitPageshots() groups the paths, and writeDocument() draws one group through
 * PageshotPdfFlow into a CheckedSaveFile, which it commits only once every image is drawn.
 * hasSplitPageshots() recognises earlier output by the name that documentName() builds, so the two
 * must change together.
 */
#include "core/util/CheckedSaveFile.h"
#include "core/util/PageshotPdfFlow.h"
#include "core/util/Util.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

QString documentName(const QString& prefix, int start, int end)
{
    return QStringLiteral("%1-%2-%3.pdf").arg(prefix).arg(start).arg(end);
}

// Writes one document of the images; true when it was finished and published whole.
bool writeDocument(const QString& fileName, const QStringList& images)
{
    CheckedSaveFile file(fileName, CheckedSaveFile::Content::Evidence);
    if (!file.open()) {
        qWarning() << "Cannot create the pageshot PDF:" << fileName << file.errorString();
        return false;
    }
    QPdfWriter writer(&file.device());
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    // Declared after the file and the writer, so it is destroyed before them on every return.
    QPainter painter;
    painter.begin(&writer);
    PageshotPdfFlow flow{&writer, &painter, 0};
    for (const QString& path : images) {
        const bool drawn = flow.append(QImage(path));
        if (!drawn) {
            qWarning() << "Cannot append pageshot to PDF:" << path;
            if (painter.isActive())
                painter.end();
            return false;
        }
    }
    // Ending the painter writes the closing part of the PDF, so it has to come before the commit.
    if (!painter.end())
        return false;
    if (!file.commit()) {
        qWarning() << "Cannot save the pageshot PDF:" << fileName << file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool Util::splitPageshots(const QString& folder, const QString& prefix, QStringList& documents)
{
    QStringList paths;
    QDirIterator walk(folder, {QStringLiteral("*Pageshot*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        paths.append(walk.next());
    if (paths.isEmpty())
        return true;
    // The directory walk has no fixed order: sort first, so that the documents
    // hold the images in the same order on every machine.
    std::sort(paths.begin(), paths.end());

    QMap<int, QStringList> groups;
    for (qsizetype start = 0; start < paths.size(); start += PageshotsPerDocument) {
        const QStringList group = paths.mid(start, PageshotsPerDocument);
        // The key is the index just past the group's last image, and QMap iterates by ascending
        // key, in step with `start` below. For 120 images the keys are 50, 100 and 120, giving
        // documents 0-50, 50-100 and 100-120.
        groups.insert(int(start + group.size()), group);
    }

    QDir().mkdir(QFileInfo(prefix).absolutePath());

    int start = 0;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group, start += PageshotsPerDocument) {
        const QString fileName = documentName(prefix, start, group.key());
        // Stops at the first failure; documents finished before it stay on disk and in the list.
        if (!writeDocument(fileName, group.value()))
            return false;
        documents.append(fileName);
    }
    return true;
}

bool Util::hasSplitPageshots(const QString& prefix)
{
    const QFileInfo info(prefix);
    // The end number depends on how many images there were (30 give "-0-30.pdf"), so only the
    // start is matched.
    const QStringList firstDocuments =
        QDir(info.absolutePath())
            .entryList({info.fileName() + QStringLiteral("-0-*.pdf")}, QDir::Files | QDir::CaseSensitive);
    return !firstDocuments.isEmpty();
}
