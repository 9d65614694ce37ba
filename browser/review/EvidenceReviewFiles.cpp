// The files of the selected evidence and their text preview: every path stays
// inside the unpacked acquisition, reached without a link, and inside its
// "Evidences" folder belongs to the selected evidence only.

#include "browser/review/EvidenceReviewModel.h"

#include "browser/review/EvidenceFileKind.h"
#include "core/records/DownloadedFileNaming.h"
#include "core/util/DisplayText.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <vector>

namespace {

// Lists the files of one evidence on a worker thread and reads the beginning of a listed text file
// for preview. selectEvidence cancels the scan before it, clears the list and starts scanFiles,
// which gathers listed paths, the evidence's own folder and the files beside that folder, in this
// order, into one EvidenceFilesScan and sorts the rows. The result comes back through a watcher
// and is dropped if the model's generation has changed meanwhile. Paths are compared as plain
// strings, so each must pass through this normalization first. readTextPreview accepts only paths
// in the finished list and checks them on disk again.
QString evidenceFilesNormalized(const QString& path)
{
    QString normalized = path;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(normalized);
}

// Works on the text alone and expects both paths normalized. The added slash makes the match end
// at a folder boundary: "/a/case" holds "/a/case/x" but not "/a/case2/x". A root such as "/" or
// "C:/" already ends in one. An empty path or root never matches.
bool evidenceFilesWithin(const QString& path, const QString& root)
{
    if (path.isEmpty() || root.isEmpty())
        return false;
    if (path == root)
        return true;
    return path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

QString evidenceFilesEvidencesFolder(const QString& root)
{
    return evidenceFilesNormalized(QDir(root).filePath(QStringLiteral("Evidences")));
}

// Accepts an entry directly in the Evidences folder whose name is the id, or the id followed by
// "-" or "." and at least one more character. For the id "E1", "E1.json" and "E1-a.png" match;
// "E10.json" does not, as "0" follows the id, nor does "E1.", which is shorter than id size plus
// two.
bool evidenceFilesSibling(const QString& path, const QString& root, const QString& id)
{
    const QFileInfo info(path);
    if (evidenceFilesNormalized(info.absolutePath()) != evidenceFilesEvidencesFolder(root))
        return false;
    const QString name = info.fileName();
    return name == id || (name.size() >= id.size() + 2 && name.startsWith(id) &&
                          (name.at(id.size()) == QLatin1Char('-') || name.at(id.size()) == QLatin1Char('.')));
}

// Three cases: outside the root nothing belongs; inside the root but outside Evidences a path
// belongs to whichever evidence is selected; inside Evidences only the evidence's own folder and
// its siblings do. The Evidences folder itself therefore belongs to no evidence.
bool evidenceFilesBelongs(const QString& path, const QString& root, const QString& id)
{
    if (!evidenceFilesWithin(path, root))
        return false;
    if (!evidenceFilesWithin(path, evidenceFilesEvidencesFolder(root)))
        return true;
    return evidenceFilesWithin(path, evidenceFilesNormalized(EvidenceReviewModel::evidenceDirectory(root, id))) ||
           evidenceFilesSibling(path, root, id);
}

// Climbs from the path to the root and refuses if a step is a link or resolves to somewhere
// outside the root. Steps that do not exist are passed over, so a missing file can still be
// accepted by its path.
bool evidenceFilesSafeAncestors(const QString& path, const QString& root, const QString& id)
{
    if (!evidenceFilesBelongs(path, root, id))
        return false;
    QString current = path;
    for (bool first = true;; first = false) {
        if (!evidenceFilesWithin(current, root))
            return false;
        const QFileInfo info(current);
        // Asked before exists(), which follows a symbolic link and is false for a broken one; such
        // a link would otherwise pass as a missing step.
        if (info.isSymLink() || info.isJunction())
            return false;
        if (info.exists()) {
            const QString canonical = evidenceFilesNormalized(info.canonicalFilePath());
            if (!evidenceFilesWithin(canonical, root))
                return false;
            // Only the path itself must resolve to this evidence. Its parents include the
            // Evidences folder, which belongs to none, so the same test on them would refuse every
            // file in there.
            if (first && !evidenceFilesBelongs(canonical, root, id))
                return false;
        }
        // Tested after the checks above, so the root has passed them too.
        if (current == root)
            return true;
        const QString parent = evidenceFilesNormalized(info.absolutePath());
        // The top of the file system is its own parent; without this the loop would not end there.
        if (parent == current)
            return false;
        current = parent;
    }
}

// Smaller numbers come first: listed images and videos, those only found on disk, PDF, text, then
// the rest, "mhtml" among them. A missing file still has the kind of its suffix, so a listed
// "a.png" that is gone keeps priority 0.
int evidenceFilesPriority(const QVariantMap& row, const QSet<QString>& listed)
{
    const QString kind = row.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("image") || kind == QLatin1String("video"))
        return listed.contains(row.value(QStringLiteral("path")).toString()) ? 0 : 1;
    if (kind == QLatin1String("pdf"))
        return 2;
    if (kind == QLatin1String("text"))
        return 3;
    return 4;
}

// The listed path in its resolved form, or empty when it is skipped.
QString evidenceFilesResolve(const QString& listedPath, const QString& root, const QString& id)
{
    QString path = listedPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty())
        return {};
    // "C:/x" would parse as a URL with the scheme "c", so a drive path is kept away from the URL
    // branch.
    const bool drive = path.size() >= 2 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':');
    if (!drive) {
        const QUrl url(path, QUrl::TolerantMode);
        if (!url.scheme().isEmpty()) {
            // Only file URLs without a host become paths; a web address or a file on a named
            // server is skipped.
            if (!url.isLocalFile() || !url.host().isEmpty())
                return {};
            path = url.toLocalFile().replace(QLatin1Char('\\'), QLatin1Char('/'));
        }
    }
    // Must come before the normalization, which would fold ".." away: "a/../b" is refused here
    // although it would become "b". Whole segments are compared, so a name such as "a..b" is
    // allowed.
    if (path.startsWith(QStringLiteral("//")) || path.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return {};
    // Such a path is meant from the acquisition root: without its slash, "/Evidences/E1/a.png"
    // counts as relative and is joined to the root below.
    if (path.startsWith(QStringLiteral("/Evidences/"), Qt::CaseInsensitive))
        path.remove(0, 1);
    // Where the platform has no drives, "C:/x" counts as relative; the drive test keeps it from
    // being joined to the root.
    if (!drive && QDir::isRelativePath(path))
        path = QDir(root).filePath(path);
    path = evidenceFilesNormalized(path);
    if (!evidenceFilesWithin(path, root) || !evidenceFilesBelongs(path, root, id))
        return {};
    return path;
}

// The working state of one scanFiles call: the rows found so far and what has been learned about
// folders, names and URLs, so that many files in one folder do not repeat the same work.
struct EvidenceFilesScan
{
    EvidenceFilesScan(const QString& scanRoot, const QString& evidenceId, const std::shared_ptr<std::atomic_bool>& flag)
        : root(scanRoot), id(evidenceId), cancelFlag(flag)
    {}

    // root and id must stay declared before the folders and relativeStart, whose initializers read
    // them; members are initialized in the order of their declaration.
    QString root;
    QString id;
    // A reference, so the shared pointer passed in must outlive the scan object.
    const std::shared_ptr<std::atomic_bool>& cancelFlag;
    // The folders every path of the scan is measured against, made once.
    QString evidencesFolder = evidenceFilesEvidencesFolder(root);
    QString evidenceFolder = evidenceFilesNormalized(EvidenceReviewModel::evidenceDirectory(root, id));
    // Where the relative part of a path begins. The root "/case" has 5 characters, so the start is
    // 6 and "/case/Evidences/a.txt" yields "Evidences/a.txt"; the root "/" already contains its
    // slash.
    qsizetype relativeStart = root.endsWith(QLatin1Char('/')) ? root.size() : root.size() + 1;
    // seen holds the paths that already have a row; listed holds the resolved paths from the
    // package, with or without a row, and only affects the order.
    QSet<QString> seen;
    QSet<QString> listed;
    QVariantList rows;
    // Folders of this scan found to be real folders, no link among them up to
    // the root: their canonical path is their own. Each is looked at once, not
    // again for every file in it.
    QSet<QString> realFolders;
    TextFileSniff::NameTypes nameTypes;
    QString urlFolder;
    QString urlOfFolder;

    // Without a flag a scan cannot be cancelled.
    bool cancelled() const { return cancelFlag && cancelFlag->load(); }

    // As evidenceFilesBelongs, with the scan's folders.
    bool belongs(const QString& path) const
    {
        if (!evidenceFilesWithin(path, root))
            return false;
        if (!evidenceFilesWithin(path, evidencesFolder))
            return true;
        return evidenceFilesWithin(path, evidenceFolder) || evidenceFilesSibling(path, root, id);
    }

    // Climbs until it meets a folder already known or the root. After "/case/Evidences/E1/img" has
    // passed, a check of "/case/Evidences/E1/doc" looks at "doc" only and stops at "E1".
    bool realFolder(const QString& folder)
    {
        QStringList unchecked;
        QString current = folder;
        while (!realFolders.contains(current)) {
            if (!evidenceFilesWithin(current, root))
                return false;
            if (current == root) {
                // The root is the canonical folder the model was given.
                const QFileInfo info(current);
                if (!info.isDir() || info.isSymLink() || info.isJunction())
                    return false;
                break;
            }
            const QFileInfo info(current);
            if (info.isSymLink() || info.isJunction() || !info.isDir())
                return false;
            unchecked.append(current);
            current = evidenceFilesNormalized(info.absolutePath());
        }
        // Reached only when the whole chain has passed; a failure returns earlier and remembers
        // none of the folders on the way.
        realFolders.insert(root);
        for (const QString& checked : unchecked)
            realFolders.insert(checked);
        return true;
    }

    // The file URL of a path, as QUrl::fromLocalFile gives it fully encoded: its
    // folder's URL, made once for the folder's files, and its name encoded as a
    // path segment (sub-delimiters, ":", "@" and brackets kept).
    QString url(const QString& path)
    {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QStringView folder = QStringView(path).first(qMax<qsizetype>(slash, 0));
        // A file directly under "/" has an empty folder, which compares equal to the null string
        // held before the first call. The isNull test makes the folder's URL in that case as well.
        if (urlFolder.isNull() || folder != urlFolder) {
            urlFolder = folder.toString();
            urlOfFolder = QUrl::fromLocalFile(urlFolder + QLatin1Char('/')).toString(QUrl::FullyEncoded);
        }
        // The folder's URL ends in a slash, so the name can follow directly: "a b#1.txt" is added
        // as "a%20b%231.txt".
        return urlOfFolder + QString::fromLatin1(QUrl::toPercentEncoding(path.mid(slash + 1), "!$&'()*+,;=:@[]"));
    }

    // A listed file, by its path.
    void addListedFile(const QString& path)
    {
        // The empty folder passed on means that nothing is known of the file's folder yet, so
        // addFile works it out from the path.
        if (!cancelled() && belongs(path))
            addFile(path, QFileInfo(path), true, {});
    }

    // A file found in `folder`, a real folder of the scan, with what its
    // listing told of it.
    void addFoundFile(const QString& path, const QFileInfo& entry, const QString& folder)
    {
        if (!cancelled() && belongs(path))
            addFile(path, entry, false, folder);
    }

private:
    // A file of the evidence, reached without a link: its path is then its
    // canonical path. A listed file that is missing is kept as unavailable.
    void addFile(const QString& path, const QFileInfo& info, bool isListed, const QString& knownFolder)
    {
        // A found entry must be a regular file. A listed one may also be missing or of another
        // sort, and then gets a row marked unavailable.
        if (info.isSymLink() || info.isJunction() || info.isDir() || (!isListed && !info.isFile()))
            return;
        const bool exists = info.exists();
        // An existing file needs a chain of real folders. For a missing one the folder may be
        // missing too, which realFolder would refuse, so the slower climb that tolerates absent
        // steps is used.
        if (exists ? !(knownFolder.isEmpty() ? realFolder(evidenceFilesNormalized(info.absolutePath()))
                                             : realFolder(knownFolder))
                   : !evidenceFilesSafeAncestors(path, root, id))
            return;
        // Listed files are added first, so one that the folder walk meets again keeps its first
        // row.
        if (seen.contains(path))
            return;
        seen.insert(path);
        const bool regular = info.isFile();
        // Decides the row below: an unavailable file has an empty URL, and its kind comes from the
        // suffix alone, since its bytes cannot be looked at.
        const bool available = regular && info.isReadable();
        const qint64 size = regular ? info.size() : 0;
        const QString name = info.fileName();
        rows.append(QVariantMap{
            {QStringLiteral("name"), name},
            // Shown under its name in the archive; a download also with the
            // name it was offered under, where that differs.
            {QStringLiteral("displayName"), name},
            {QStringLiteral("originalName"), DownloadedFileNaming::originalNameForPath(path)},
            {QStringLiteral("relativePath"), path.mid(relativeStart)},
            {QStringLiteral("path"), path},
            {QStringLiteral("url"), available ? url(path) : QString()},
            {QStringLiteral("kind"), available ? evidenceFileKindOfFile(path, nameTypes) : evidenceFileKind(path)},
            {QStringLiteral("sizeDisplay"),
             available ? DisplayText::binarySize(size, 2) : EvidenceReviewModel::tr("Unavailable")},
            {QStringLiteral("sizeBytes"), size},
            {QStringLiteral("available"), available}});
    }
};

} // namespace

// Runs on a pool thread, so it takes all it needs as arguments and touches no member of the model.
// The root must already be canonical and normalized, as every path is compared with it. Once
// cancelled it returns an empty result without an error text.
EvidenceReviewModel::ScanResult EvidenceReviewModel::scanFiles(const QString& root, const QString& evidenceId,
                                                               const QStringList& filePaths,
                                                               const std::shared_ptr<std::atomic_bool>& cancelFlag)
{
    EvidenceFilesScan scan(root, evidenceId, cancelFlag);
    QString error;
    for (const QString& listedPath : filePaths) {
        if (scan.cancelled())
            return {};
        const QString resolved = evidenceFilesResolve(listedPath, root, evidenceId);
        if (resolved.isEmpty())
            continue;
        scan.listed.insert(resolved);
        scan.addListedFile(resolved);
    }

    const QString& evidenceFolder = scan.evidenceFolder;
    if (QFileInfo(evidenceFolder).isDir() && evidenceFilesSafeAncestors(evidenceFolder, root, evidenceId)) {
        // A stack in place of a recursive iterator, so that each folder is checked before it is
        // opened.
        QStringList stack{evidenceFolder};
        QSet<QString> listedFolders;
        while (!stack.isEmpty()) {
            if (scan.cancelled())
                return {};
            const QString folder = stack.takeLast();
            // A folder that has vanished since it was stacked has an empty canonical path, which
            // is within nothing, and is skipped. The set of canonical paths keeps a folder from
            // being read twice.
            const QString canonical = evidenceFilesNormalized(QFileInfo(folder).canonicalFilePath());
            if (!evidenceFilesSafeAncestors(folder, root, evidenceId) ||
                !evidenceFilesWithin(canonical, evidenceFolder) || listedFolders.contains(canonical))
                continue;
            listedFolders.insert(canonical);
            QDirIterator entries(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoSymLinks |
                                             QDir::NoDotAndDotDot);
            while (entries.hasNext()) {
                if (scan.cancelled())
                    return {};
                entries.next();
                const QFileInfo entry = entries.fileInfo();
                // Junctions are told apart from symbolic links, so the iterator's filter for the
                // latter does not stand in for this test.
                if (entry.isSymLink() || entry.isJunction())
                    continue;
                const QString path = evidenceFilesNormalized(entry.absoluteFilePath());
                if (entry.isDir())
                    stack.append(path);
                else if (entry.isFile())
                    scan.addFoundFile(path, entry, folder);
            }
        }
    } else {
        // Not the end of the scan: listed files already have their rows, files beside the folder
        // are still looked for, and the rows are returned together with this message.
        error = tr("The unpacked evidence folder is not available. Only known files and existing package metadata "
                   "can be listed.");
    }

    if (scan.cancelled())
        return {};
    const QFileInfo rootInfo(root);
    const QString& evidences = scan.evidencesFolder;
    const QFileInfo evidencesInfo(evidences);
    // The files beside the evidence folder are looked for only if the root and Evidences are real
    // folders that are their own canonical paths. Otherwise this step is left out without a
    // message.
    if (rootInfo.isDir() && evidencesInfo.isDir() && !rootInfo.isSymLink() && !rootInfo.isJunction() &&
        !evidencesInfo.isSymLink() && !evidencesInfo.isJunction() &&
        evidenceFilesNormalized(rootInfo.canonicalFilePath()) == root &&
        evidenceFilesNormalized(evidencesInfo.canonicalFilePath()) == evidences) {
        // Neither folders nor subfolders are visited; with the id "E1" this finds "E1.json" but
        // nothing inside a folder "E1-a".
        QDirIterator siblings(evidences, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        while (siblings.hasNext()) {
            if (scan.cancelled())
                return {};
            siblings.next();
            const QFileInfo entry = siblings.fileInfo();
            const QString path = evidenceFilesNormalized(entry.absoluteFilePath());
            if (entry.isFile() && !entry.isSymLink() && !entry.isJunction() &&
                evidenceFilesSibling(path, root, evidenceId))
                scan.addFoundFile(path, entry, evidences);
        }
    }

    // The order keys once per row, not once per comparison: the path folded
    // once compares as the path does without regard to case (ASCII, as most
    // paths are, folded here: Qt's folding costs as much as the rest of a row).
    const auto folded = [](const QString& path) {
        QString result = path;
        for (QChar& c : result) {
            // The first character beyond ASCII hands the original path to Qt, and the partly
            // folded copy is dropped.
            if (c.unicode() >= 0x80)
                return path.toCaseFolded();
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = QChar(c.unicode() + 0x20);
        }
        return result;
    };
    struct Ordered
    {
        int priority;
        QString foldedPath;
        QVariant row;
    };
    std::vector<Ordered> ordered;
    ordered.reserve(size_t(scan.rows.size()));
    for (const QVariant& row : std::as_const(scan.rows)) {
        const QVariantMap fields = row.toMap();
        ordered.push_back({evidenceFilesPriority(fields, scan.listed),
                           folded(fields.value(QStringLiteral("relativePath")).toString()), row});
    }
    // Paths that differ only in letter case have equal keys; the stable sort keeps them in the
    // order they were found.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Ordered& a, const Ordered& b) {
        if (a.priority != b.priority)
            return a.priority < b.priority;
        return a.foldedPath < b.foldedPath;
    });
    QVariantList rows;
    rows.reserve(qsizetype(ordered.size()));
    for (Ordered& entry : ordered)
        rows.append(std::move(entry.row));
    return {rows, error};
}

void EvidenceReviewModel::selectEvidence(const QString& uid)
{
    // The old scan is cancelled and the old list emptied before the new id is announced, so no
    // listener sees the new id together with files of the evidence before it.
    cancelScan();
    m_files.clear();
    emit filesChanged();
    // An unknown uid is stored as no selection. The tests below tell it from an empty uid, which
    // simply deselects and leaves no error.
    m_selectedEvidenceId = m_groups.contains(uid) ? uid : QString();
    emit selectedEvidenceIdChanged();
    setLastError(QString());
    setLoading(false);
    if (uid.isEmpty())
        return;
    if (m_selectedEvidenceId.isEmpty()) {
        setLastError(tr("The selected evidence is not available."));
        return;
    }
    if (m_acquisitionRoot.isEmpty()) {
        setLastError(tr("The unpacked acquisition folder is not available."));
        return;
    }
    // Taken after cancelScan and captured by value, so the handler can tell whether its result
    // still belongs to the current state of the model.
    const quint64 generation = m_generation;
    // Copied here, on the model's own thread, so that the worker never reads m_groups.
    const QStringList filePaths = m_groups.value(uid).filePaths;
    // A new flag for each scan: an older worker still holds its own, and the false stored here
    // cannot set it going again.
    m_cancelFlag = std::make_shared<std::atomic_bool>(false);
    setLoading(true);
    auto* watcher = new QFutureWatcher<ScanResult>(this);
    // Connected before setFuture, so that a scan which ends at once is not missed.
    connect(watcher, &QFutureWatcher<ScanResult>::finished, this, [this, watcher, generation] {
        // Ahead of the generation test, so the watcher of an outdated scan is released too. It is
        // the sender of this signal, hence deleteLater and not delete.
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        ScanResult result;
        // result() throws again what the worker threw; caught here, it becomes a message and the
        // loading state still ends.
        try {
            result = watcher->result();
        } catch (...) {
            result = ScanResult{{}, tr("The evidence file list could not be loaded.")};
        }
        m_files = result.files;
        setLastError(result.error);
        emit filesChanged();
        setLoading(false);
    });
    watcher->setFuture(
        QtConcurrent::run(&EvidenceReviewModel::scanFiles, m_acquisitionRoot, uid, filePaths, m_cancelFlag));
}

// Every outcome has the same three keys, so a caller can tell failure by a non-empty "error". An
// empty file gives empty text without an error.
QVariantMap EvidenceReviewModel::readTextPreview(const QString& requested) const
{
    const auto failed = [](const QString& message) {
        return QVariantMap{{QStringLiteral("text"), QString()},
                           {QStringLiteral("error"), message},
                           {QStringLiteral("truncated"), false}};
    };
    const QString path = evidenceFilesNormalized(requested);
    const QString notListed = tr("The file is not an available text file of the selected evidence.");
    // The path must be a row of the current list, of kind "text" and available; any other path is
    // refused before the disk is touched.
    const auto listed = std::find_if(m_files.cbegin(), m_files.cend(), [&path](const QVariant& row) {
        const QVariantMap map = row.toMap();
        return map.value(QStringLiteral("path")).toString() == path &&
               map.value(QStringLiteral("kind")).toString() == QLatin1String("text") &&
               map.value(QStringLiteral("available")).toBool();
    });
    // The scan lies in the past and the disk may have changed since, so the climb for links is
    // done again here.
    if (listed == m_files.cend() || m_selectedEvidenceId.isEmpty() ||
        !evidenceFilesSafeAncestors(path, m_acquisitionRoot, m_selectedEvidenceId))
        return failed(notListed);
    const QFileInfo info(path);
    const QString canonical = evidenceFilesNormalized(info.canonicalFilePath());
    if (!info.isFile() || !evidenceFilesWithin(canonical, m_acquisitionRoot) || canonical != path)
        return failed(tr("The selected file is no longer available."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(tr("The selected file could not be opened: %1").arg(file.errorString()));
    // One byte more than the limit shows whether anything follows. With a limit of 100, a file of
    // 100 bytes is complete, while one of 101 is marked truncated and cut to 100.
    QByteArray bytes = file.read(MaximumPreviewBytes + 1);
    // A failed read may also return no bytes; only error() tells it from an empty file.
    if (file.error() != QFileDevice::NoError)
        return failed(tr("The selected file could not be read: %1").arg(file.errorString()));
    const bool truncated = bytes.size() > MaximumPreviewBytes;
    if (truncated)
        bytes.truncate(MaximumPreviewBytes);
    // The encoding is taken from a byte order mark where there is one, else UTF-8 is used. The
    // decoder holds back an incomplete character at the end, so one split by the cut does not show
    // up as a replacement character.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    const QString text = decoder.decode(bytes);
    return {
        {QStringLiteral("text"), text}, {QStringLiteral("error"), QString()}, {QStringLiteral("truncated"), truncated}};
}
