/*
 * Builds the rows of an evidence list from an acquisition's records. setAcquisition groups the
 * records by uid in m_groups, since one evidence can have several; the highest ranked record of a
 * group supplies its fields and the others fill the blanks. The groups then become m_evidences, in
 * order of id. Each rebuild first cancels a running scan and clears the old rows, files and
 * selection, so nothing of the previous acquisition stays in view.
 */
#include "browser/review/EvidenceReviewModel.h"

#include "core/records/Evidence.h"
#include "core/records/RecordTextTable.h"
#include "core/util/DisplayText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Backslashes are turned first, so that cleanPath sees the same separators on every platform:
// cases\a\..\b becomes cases/b. Only the text changes; the disk is not read and links are not
// followed.
QString evidenceReviewNormalizedPath(const QString& path)
{
    QString normalized = path;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(normalized);
}

bool evidenceReviewMeaningfulType(const QString& type)
{
    return !type.isEmpty() && type.compare(QStringLiteral("Unknown"), Qt::CaseInsensitive) != 0;
}

bool evidenceReviewPackagingType(const QString& type)
{
    return type.compare(QStringLiteral("Archive"), Qt::CaseInsensitive) == 0 ||
           type.compare(QStringLiteral("Summary"), Qt::CaseInsensitive) == 0;
}

// A property the record does not have reads as an empty string, just like a blank one, so the
// merge can fill it from another record. The record must not be null.
QString evidenceReviewText(const QObject* record, const char* name)
{
    return record->property(name).toString();
}

bool evidenceReviewDownloadedFile(const QString& type)
{
    return type.compare(QStringLiteral("FileDownload"), Qt::CaseInsensitive) == 0;
}

bool evidenceReviewMissing(const QVariant& value)
{
    return value.toString().isEmpty();
}

// Rank settles conflicts. A rank above the group's replaces the fields and takes old values back
// only where its own are blank; an equal or lower rank only fills blanks. With ranks 0, 3, 3 the
// second record takes over and the third adds what is still missing, so among equals the first
// wins. A new group has rank -1, so its first record is taken whole.
void evidenceReviewMerge(EvidenceReviewModel::EvidenceGroup& group, const QVariantMap& candidate, int rank)
{
    if (rank > group.rank) {
        const QVariantMap previous = group.fields;
        group.fields = candidate;
        for (auto it = previous.cbegin(); it != previous.cend(); ++it) {
            if (evidenceReviewMissing(group.fields.value(it.key())))
                group.fields.insert(it.key(), it.value());
        }
        group.rank = rank;
        return;
    }
    for (auto it = candidate.cbegin(); it != candidate.cend(); ++it) {
        if (evidenceReviewMissing(group.fields.value(it.key())))
            group.fields.insert(it.key(), it.value());
    }
}

} // namespace

EvidenceReviewModel::EvidenceReviewModel(QObject* parent) : QObject(parent) {}

EvidenceReviewModel::~EvidenceReviewModel()
{
    cancelScan();
}

// Only joins text: neither the id nor the folder's existence is checked here.
QString EvidenceReviewModel::evidenceDirectory(const QString& root, const QString& evidenceId)
{
    return QDir(root).filePath(QStringLiteral("Evidences/") + evidenceId);
}

bool EvidenceReviewModel::safeEvidenceId(const QString& evidenceId)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,255}$"));
    // The pattern alone would let through "a..b" and "a.", which the two further tests refuse.
    return allowed.match(evidenceId).hasMatch() && !evidenceId.contains(QStringLiteral("..")) &&
           !evidenceId.endsWith(QLatin1Char('.'));
}

// Raises the generation even when there is no flag. Dropping the pointer does not destroy a flag
// that a worker still shares, so the worker can go on to read it as true.
void EvidenceReviewModel::cancelScan()
{
    ++m_generation;
    if (m_cancelFlag)
        m_cancelFlag->store(true);
    m_cancelFlag.reset();
}

void EvidenceReviewModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void EvidenceReviewModel::setLastError(const QString& error)
{
    if (m_lastError == error)
        return;
    m_lastError = error;
    emit lastErrorChanged();
}

void EvidenceReviewModel::setAcquisition(const QString& root, const QList<QObject*>& evidences,
                                         const QHash<QString, QString>& comments,
                                         const QHash<QString, QStringList>& errorPages)
{
    cancelScan();
    m_groups.clear();
    m_evidences.clear();
    m_acquisitionRoot.clear();
    m_files.clear();
    m_selectedEvidenceId.clear();
    // The lists and the selection are all cleared before the first signal, so a slot that reads
    // any of them finds it empty.
    emit evidencesChanged();
    emit filesChanged();
    emit selectedEvidenceIdChanged();
    setLoading(false);
    setLastError(QString());

    const QFileInfo folder(evidenceReviewNormalizedPath(root));
    // A missing folder sets the error but does not end the rebuild: the rows come from the records
    // and are still listed, while m_acquisitionRoot stays empty.
    if (!root.isEmpty() && folder.isDir())
        m_acquisitionRoot = evidenceReviewNormalizedPath(folder.canonicalFilePath());
    else
        setLastError(tr("The unpacked acquisition folder is not available."));

    // The first address of each downloaded file's own record, with its domain.
    QHash<QString, std::pair<QString, QString>> downloadedFiles;
    for (const QObject* record : evidences) {
        if (!record)
            continue;
        const QString uid = evidenceReviewText(record, "uid");
        // A record refused here gets no group, and so no row.
        if (!safeEvidenceId(uid))
            continue;
        const QString type = evidenceReviewText(record, "type").trimmed();
        const QString parentType = evidenceReviewText(record, "parentType").trimmed();
        // How well a record describes its evidence: packaging 0, an empty or unknown type 1, a
        // file downloaded as part of evidence 2, everything else 3, FileDownload included.
        int rank = 3;
        if (evidenceReviewPackagingType(type))
            rank = 0;
        else if (!evidenceReviewMeaningfulType(type))
            rank = 1;
        else if (type.compare(QStringLiteral("FileDownloadAsPartOfEvidence"), Qt::CaseInsensitive) == 0)
            rank = 2;
        EvidenceGroup& group = m_groups[uid];
        const QString filePath = evidenceReviewText(record, "filePath");
        if (!filePath.isEmpty() && !group.filePaths.contains(filePath))
            group.filePaths.append(filePath);
        // A usable parent type wins over the record's own type. Without one, packaging is shown
        // under a general name, so that "Archive" or "Summary" does not appear as the kind of
        // evidence.
        QString displayType = DisplayText::evidenceType(type);
        if (evidenceReviewMeaningfulType(parentType) && !evidenceReviewPackagingType(parentType))
            displayType = DisplayText::evidenceType(parentType);
        else if (evidenceReviewPackagingType(type))
            displayType = tr("Evidence");
        const QVariantMap candidate{{QStringLiteral("uid"), uid},
                                    {QStringLiteral("type"), displayType},
                                    {QStringLiteral("timeStamp"), evidenceReviewText(record, "timeStampString")},
                                    {QStringLiteral("domain"), evidenceReviewText(record, "domain")},
                                    {QStringLiteral("url"), evidenceReviewText(record, "url")}};
        evidenceReviewMerge(group, candidate, rank);
        const QString url = evidenceReviewText(record, "url");
        if (evidenceReviewDownloadedFile(type) && !url.isEmpty() && !downloadedFiles.contains(uid))
            downloadedFiles.insert(uid, {url, evidenceReviewText(record, "domain")});
    }
    // A downloaded file's evidence is named by the file's own address, as the
    // case manager names it; its page's records give the rest of its row.
    for (auto it = downloadedFiles.cbegin(); it != downloadedFiles.cend(); ++it) {
        // Each uid here got its group in the loop above, so this lookup adds none.
        QVariantMap& fields = m_groups[it.key()].fields;
        const auto& [url, domain] = it.value();
        // The file's address is used only if downloadAddress, given it and the row's present
        // address, returns it unchanged; otherwise the merged url and domain both stay.
        if (Evidence::downloadAddress(url, fields.value(QStringLiteral("url")).toString()) != url)
            continue;
        fields.insert(QStringLiteral("url"), url);
        // Replaced together with the address, even by an empty domain, so the row does not pair
        // one record's address with another's domain.
        fields.insert(QStringLiteral("domain"), domain);
    }

    QStringList ids = m_groups.keys();
    // Descending without regard to case: B2, b1, A9.
    std::sort(ids.begin(), ids.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) > 0; });
    for (const QString& id : ids) {
        // A copy, so that m_groups keeps only what the records gave.
        QVariantMap row = m_groups.value(id).fields;
        row.insert(QStringLiteral("comment"), comments.value(id));
        // Tells an empty comment from an absent one, as both give an empty text in the line above.
        row.insert(QStringLiteral("commentAvailable"), comments.contains(id));
        // Each address one piece that the panel's line never parts.
        QStringList shownPages;
        for (const QString& stored : errorPages.value(id))
            shownPages << DisplayText::unbrokenValues(RecordTexts::shownWithValues(stored));
        row.insert(QStringLiteral("errorPage"), shownPages.join(QLatin1Char('\n')));
        m_evidences.append(row);
    }
    emit evidencesChanged();
}
