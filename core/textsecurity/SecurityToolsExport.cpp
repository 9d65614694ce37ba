// The indicators CSV export operations of SecurityTools.

#include "core/textsecurity/SecurityAnalyzer.h"
#include "core/textsecurity/SecurityIndicatorsExport.h"
#include "core/textsecurity/SecurityTools.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QUrl SecurityTools::securityIndicatorsExportDefaultUrl() const
{
    // In order of preference, and worked out anew on each call, so a download path that has since
    // vanished gives way to the next folder.
    const QStringList candidates{m_downloadPath, QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                 QStandardPaths::writableLocation(QStandardPaths::HomeLocation)};
    for (const QString& folder : candidates) {
        // Only the folder is tested; an "indicators.csv" may already exist there.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("indicators.csv")));
    }
    return QUrl();
}

SecurityResultMap SecurityTools::securitySaveIndicatorsCsv(const QString& text, const QUrl& destination) const
{
    // Analysed before the destination is looked at, so a text that fails is reported first, even
    // with an unusable address. The result supplies both the "csv" text and the "count" used
    // below.
    const SecurityResultMap analysis = SecurityAnalyzer::transform(text, 0, m_limits);
    if (!analysis.value(SecurityResult::Valid).toBool())
        return SecurityResult::failure(analysis.value(SecurityResult::Error).toString());
    if (!destination.isValid() || !destination.isLocalFile())
        return SecurityResult::failure(tr("Choose a local CSV file."));
    SecurityResultMap saved = SecurityIndicatorsExport::saveUtf8Csv(analysis.value(QStringLiteral("csv")).toString(),
                                                                    destination.toLocalFile());
    // The count is added only after a successful save, so a failure never suggests that indicators
    // were written.
    if (saved.value(SecurityResult::Valid).toBool())
        saved.insert(QStringLiteral("count"), analysis.value(QStringLiteral("count")));
    return saved;
}
