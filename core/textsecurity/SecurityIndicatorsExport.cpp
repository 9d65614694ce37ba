/*
 * Builds the cells of the indicators CSV and saves the finished text. The three string helpers
 * only shape text and touch no file. saveUtf8Csv takes the complete content and goes through path
 * check, write, commit and publish in that order, returning at the first step that fails.
 */
#include "core/textsecurity/SecurityIndicatorsExport.h"

#include "core/process/PrivateFiles.h"
#include "core/records/CheckedFile.h"

#include <QDir>
#include <QFileInfo>

QString SecurityIndicatorsExport::headerLine()
{
    return QStringLiteral("\"type\",\"spreadsheet_safe_value\",\"value_utf8_base64\"");
}

QString SecurityIndicatorsExport::spreadsheetSafeValue(const QString& value)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\n\r");
    // The empty test has to come first, because front() must not be called on an empty string.
    // "=1+1" becomes "'=1+1", while "a=1" stays as it is.
    if (!value.isEmpty() && formulaStarts.contains(value.front()))
        return QLatin1Char('\'') + value;
    return value;
}

QString SecurityIndicatorsExport::csvField(const QString& value)
{
    QString field = value;
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

SecurityResultMap SecurityIndicatorsExport::saveUtf8Csv(const QString& content, const QString& path)
{
    const QFileInfo target(path);
    // A relative path is refused, so the target does not depend on the working directory.
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || target.fileName().isEmpty() || target.isDir() ||
        !QFileInfo(target.absolutePath()).isDir())
        return SecurityResult::failure(tr("Choose a valid CSV file location."));

    const QString absolutePath = target.absoluteFilePath();
    CheckedFileWriter writer(absolutePath);
    if (!writer.open())
        return SecurityResult::failure(tr("Unable to open the CSV file: %1").arg(writer.errorString()));
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + content.toUtf8();
    if (!writer.write(bytes))
        return SecurityResult::failure(tr("Unable to write the CSV file: %1").arg(writer.errorString()));
    if (!writer.commit())
        return SecurityResult::failure(tr("Unable to save the CSV file: %1").arg(writer.errorString()));
    // Where the user chose: with the modes of the user's own umask.
    PrivateFiles::publish(absolutePath);

    SecurityResultMap map = SecurityResult::success(QDir::toNativeSeparators(absolutePath));
    // The size includes the three bytes of the mark: the content "ab" gives 5.
    map.insert(QStringLiteral("bytes"), qint64(bytes.size()));
    return map;
}
