// The case manager's configuration: the prompt that offers Wireshark when the
// network capture program is missing.

#include "core/library/Version.h"
#include "core/records/FileSystemUtil.h"
#include "core/services/ServiceSettings.h"
#include "manager/settings/Configuration.h"
#include "manager/settings/ConfigurationKeys.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

// False covers the suppressed prompt and every answer to it, "Yes" included, since opening the
// download page does not install the program.
bool Configuration::showWiresharkPrompt()
{
    if (!tsharkPath.isEmpty() && QFileInfo::exists(tsharkPath))
        return true;
    const QString flagFile = QDir(configFolder).filePath(ConfigurationKeys::WiresharkDontShow);
    if (QFileInfo::exists(flagFile))
        return false;

    QMessageBox box;
    box.setWindowTitle(QLatin1String(QuorvexVersion::ProductName));
    box.setIcon(QMessageBox::Critical);
    box.setText(tr("Wireshark is not found on your system. Network traffic will not be dumped. Do you want to "
                   "download Wireshark?"));
    QPushButton* yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    box.addButton(tr("No"), QMessageBox::NoRole);
    QPushButton* dontShow = box.addButton(tr("Dont Show this again"), QMessageBox::ApplyRole);
    box.exec();

    // "No" matches neither branch and leaves no trace, so the question comes back at the next
    // call.
    if (box.clickedButton() == yes) {
        const QString site = ServiceSettings::value(ServiceSettings::WiresharkSite);
        QDesktopServices::openUrl(QUrl(site + QLatin1String("/download.html")));
        // Quitting is deferred to the event loop so that this function returns to its caller
        // first; a direct quit() would have no effect if the main loop were not running yet.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    } else if (box.clickedButton() == dontShow) {
        // Only the existence of this file is tested above, so it needs no content.
        FileSystemUtil::writeToFile(flagFile, QString(), false);
    }
    return false;
}
