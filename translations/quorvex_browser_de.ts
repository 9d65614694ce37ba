<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AcquisitionEvidence</name>
    <message>
        <source>Compressing
%1%</source>
        <translation>Wird komprimiert
%1%</translation>
    </message>
    <message>
        <source>Hashing...</source>
        <translation>Hashwerte werden berechnet...</translation>
    </message>
    <message>
        <source>Integrity list failed. Existing evidence artifacts were preserved.</source>
        <translation>Integritätsliste fehlgeschlagen. Vorhandene Beweismittelartefakte wurden beibehalten.</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Wird komprimiert</translation>
    </message>
    <message>
        <source>Compression failed. Original evidence was preserved.</source>
        <translation>Komprimierung fehlgeschlagen. Die ursprünglichen Beweismittel wurden beibehalten.</translation>
    </message>
    <message>
        <source>Creating
Report...</source>
        <translation>Bericht wird
erstellt...</translation>
    </message>
    <message>
        <source>Final package compression failed. Component files were preserved.</source>
        <translation>Komprimierung des endgültigen Pakets fehlgeschlagen. Die Einzeldateien wurden beibehalten.</translation>
    </message>
    <message>
        <source>Package validation failed. Original evidence was preserved.</source>
        <translation>Validierung des Pakets fehlgeschlagen. Die ursprünglichen Beweismittel wurden beibehalten.</translation>
    </message>
    <message>
        <source>Database write failed. Existing evidence artifacts were preserved.</source>
        <translation>Schreiben in die Datenbank fehlgeschlagen. Vorhandene Beweismittelartefakte wurden beibehalten.</translation>
    </message>
    <message>
        <source>Final
Steps...</source>
        <translation>Letzte
Schritte...</translation>
    </message>
    <message>
        <source>MSHTML...</source>
        <translation>MSHTML...</translation>
    </message>
    <message>
        <source>Dump
Images...</source>
        <translation>Bilder
speichern...</translation>
    </message>
    <message>
        <source>Dump
Video/...</source>
        <translation>Video/...
speichern</translation>
    </message>
    <message>
        <source>WHOIS...</source>
        <translation>WHOIS...</translation>
    </message>
    <message>
        <source>Robots...</source>
        <translation>Robots...</translation>
    </message>
    <message>
        <source>Sitemap...</source>
        <translation>Sitemap...</translation>
    </message>
    <message>
        <source>Downloading
Dual...</source>
        <translation>Dual wird
heruntergeladen...</translation>
    </message>
    <message>
        <source>Splitting
to PDF...</source>
        <translation>Aufteilen
in PDF...</translation>
    </message>
    <message>
        <source>Domain information could not be saved: %1</source>
        <translation>Domaininformationen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Domain information could not be saved. Existing evidence artifacts were preserved.</source>
        <translation>Domaininformationen konnten nicht gespeichert werden. Vorhandene Beweismittelartefakte wurden beibehalten.</translation>
    </message>
    <message>
        <source>Timestamp...</source>
        <translation>Zeitstempel...</translation>
    </message>
</context>
<context>
    <name>AcquisitionHeader</name>
    <message>
        <source>EVIDENCE ID:</source>
        <translation>BEWEIS-ID:</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>SICH.-ID:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>DURATION:</source>
        <translation>DAUER:</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>ZEIT:</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationModel</name>
    <message>
        <source>Acquisition information could not be loaded.</source>
        <translation>Die Sicherungsinformationen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationPanel</name>
    <message>
        <source>Acquisition Information</source>
        <translation>Sicherungsinformationen</translation>
    </message>
    <message>
        <source>Refresh Acquisition Information</source>
        <translation>Sicherungsinformationen aktualisieren</translation>
    </message>
    <message>
        <source>Close Acquisition Information</source>
        <translation>Sicherungsinformationen schließen</translation>
    </message>
    <message>
        <source>Total disk usage</source>
        <translation>Gesamte Speicherbelegung</translation>
    </message>
    <message>
        <source>Disk space left</source>
        <translation>Freier Speicherplatz</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>Beweismittel</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>Evidences in the current acquisition</source>
        <translation>Beweismittel in der aktuellen Sicherung</translation>
    </message>
    <message>
        <source>No evidence has been collected yet.</source>
        <translation>Es wurden noch keine Beweismittel erfasst.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Social info</source>
        <translation>Social-Media-Info</translation>
    </message>
</context>
<context>
    <name>AcquisitionPanel</name>
    <message>
        <source>Quorvex Browser</source>
        <translation>Quorvex-Browser</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>Die Videoaufzeichnung konnte nicht gestartet werden, es wird kein Video aufgezeichnet.</translation>
    </message>
    <message>
        <source>Evidence comment</source>
        <translation>Kommentar zum Beweismittel</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
</context>
<context>
    <name>AcquisitionStartupClient</name>
    <message>
        <source>The acquisition manager did not confirm startup readiness.</source>
        <translation>Der Sicherungsmanager hat die Startbereitschaft nicht bestätigt.</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimeline</name>
    <message>
        <source>The artifact preview is unavailable.</source>
        <translation>Die Artefaktvorschau ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Cookie</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>TLS certificate</source>
        <translation>TLS-Zertifikat</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Beweismittel</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation>Videoaufzeichnung</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Unknown UTC</source>
        <translation>UTC unbekannt</translation>
    </message>
    <message>
        <source>The complete source record is unavailable.</source>
        <translation>Der vollständige Quelldatensatz ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Complete timeline event details copied to clipboard.</source>
        <translation>Vollständige Details des Zeitleistenereignisses in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>The artifact preview provider is unavailable.</source>
        <translation>Der Anbieter der Artefaktvorschau ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The artifact preview could not be loaded.</source>
        <translation>Die Artefaktvorschau konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>No events available for this source</source>
        <translation>Keine Ereignisse für diese Quelle verfügbar</translation>
    </message>
    <message>
        <source>Shown on timeline</source>
        <translation>Auf der Zeitleiste angezeigt</translation>
    </message>
    <message>
        <source>Hidden from timeline</source>
        <translation>Auf der Zeitleiste ausgeblendet</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>TLS certificates</source>
        <translation>TLS-Zertifikate</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>wheel to zoom · drag to pan</source>
        <translation>Mausrad zum Zoomen · Ziehen zum Verschieben</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Timeline zoom</source>
        <translation>Zoom der Zeitleiste</translation>
    </message>
    <message>
        <source>Higher values show a shorter time span</source>
        <translation>Höhere Werte zeigen eine kürzere Zeitspanne</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit the complete acquisition</source>
        <translation>Gesamte Sicherung einpassen</translation>
    </message>
    <message>
        <source>%1 around event</source>
        <translation>%1 um das Ereignis</translation>
    </message>
    <message>
        <source>first %1 of recording</source>
        <translation>die ersten %1 der Aufzeichnung</translation>
    </message>
    <message>
        <source>last %1 of recording</source>
        <translation>die letzten %1 der Aufzeichnung</translation>
    </message>
    <message>
        <source>%1 · event %2 · clip %3–%4 · estimated UTC alignment</source>
        <translation>%1 · Ereignis %2 · Clip %3–%4 · geschätzte UTC-Zuordnung</translation>
    </message>
    <message>
        <source>LOADING ARTIFACT PREVIEW</source>
        <translation>ARTEFAKTVORSCHAU WIRD GELADEN</translation>
    </message>
    <message>
        <source>ARTIFACT INTEGRITY MISMATCH</source>
        <translation>ARTEFAKT-INTEGRITÄT WEICHT AB</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW UNAVAILABLE</source>
        <translation>ARTEFAKTVORSCHAU NICHT VERFÜGBAR</translation>
    </message>
    <message>
        <source>The evidence image could not be decoded.</source>
        <translation>Das Beweismittelbild konnte nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>Selected evidence artifact preview</source>
        <translation>Vorschau des ausgewählten Beweismittelartefakts</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW</source>
        <translation>ARTEFAKTVORSCHAU</translation>
    </message>
    <message>
        <source>Preview file: %1</source>
        <translation>Vorschaudatei: %1</translation>
    </message>
    <message>
        <source>TRUNCATED</source>
        <translation>GEKÜRZT</translation>
    </message>
    <message>
        <source>HASH VERIFIED</source>
        <translation>HASHWERT VERIFIZIERT</translation>
    </message>
    <message>
        <source>Image preview of %1</source>
        <translation>Bildvorschau von %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence image preview</source>
        <translation>Hashwert-verifizierte Vorschau des Beweismittelbilds</translation>
    </message>
    <message>
        <source>Evidence image preview; no verification hash was available</source>
        <translation>Vorschau des Beweismittelbilds; kein Prüf-Hashwert verfügbar</translation>
    </message>
    <message>
        <source>Loading image preview…</source>
        <translation>Bildvorschau wird geladen…</translation>
    </message>
    <message>
        <source>Video artifact preview of %1</source>
        <translation>Video-Artefaktvorschau von %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence video playback</source>
        <translation>Hashwert-verifizierte Wiedergabe des Beweismittelvideos</translation>
    </message>
    <message>
        <source>Evidence video playback; no verification hash was available</source>
        <translation>Wiedergabe des Beweismittelvideos; kein Prüf-Hashwert verfügbar</translation>
    </message>
    <message>
        <source>Plain text preview of %1</source>
        <translation>Klartextvorschau von %1</translation>
    </message>
    <message>
        <source>The displayed artifact text is truncated</source>
        <translation>Der angezeigte Artefakttext ist gekürzt</translation>
    </message>
    <message>
        <source>Complete artifact text</source>
        <translation>Vollständiger Artefakttext</translation>
    </message>
    <message>
        <source>EMPTY TEXT ARTIFACT</source>
        <translation>LEERES TEXTARTEFAKT</translation>
    </message>
    <message>
        <source>The selected text artifact is empty</source>
        <translation>Das ausgewählte Textartefakt ist leer</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE</source>
        <translation>ZEITLEISTE DER SICHERUNG</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE UNAVAILABLE</source>
        <translation>ZEITLEISTE DER SICHERUNG NICHT VERFÜGBAR</translation>
    </message>
    <message>
        <source>The acquisition evidence database could not be read.</source>
        <translation>Die Beweismitteldatenbank der Sicherung konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EREIGNIS</translation>
    </message>
    <message>
        <source>CONTEXT</source>
        <translation>KONTEXT</translation>
    </message>
    <message>
        <source>Events in timeline cluster</source>
        <translation>Ereignisse in der Gruppe der Zeitleiste</translation>
    </message>
    <message>
        <source>EVENT DETAILS</source>
        <translation>EREIGNISDETAILS</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>Show video for %1</source>
        <translation>Video für %1 anzeigen</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>ALLES KOPIEREN</translation>
    </message>
    <message>
        <source>Copy complete event details</source>
        <translation>Vollständige Ereignisdetails kopieren</translation>
    </message>
    <message>
        <source>Complete selected timeline event details</source>
        <translation>Vollständige Details des ausgewählten Zeitleistenereignisses</translation>
    </message>
    <message>
        <source>SELECT AN EVENT ON THE TIMELINE</source>
        <translation>WÄHLEN SIE EIN EREIGNIS AUF DER ZEITLEISTE</translation>
    </message>
    <message>
        <source>Choose a cookie event, runtime TLS certificate observation, video recording boundary, or primary evidence artifact to inspect its complete source record. Visual proximity does not by itself establish causality.</source>
        <translation>Wählen Sie ein Cookie-Ereignis, eine zur Laufzeit beobachtete TLS-Zertifikatsbeobachtung, eine Grenze der Videoaufzeichnung oder ein primäres Beweismittelartefakt, um dessen vollständigen Quelldatensatz zu untersuchen. Zeitliche Nähe in der Darstellung belegt für sich allein keinen ursächlichen Zusammenhang.</translation>
    </message>
    <message>
        <source>Activate to inspect complete event details</source>
        <translation>Aktivieren, um die vollständigen Ereignisdetails zu untersuchen</translation>
    </message>
    <message>
        <source>Activate to show this event group as a table</source>
        <translation>Aktivieren, um diese Ereignisgruppe als Tabelle anzuzeigen</translation>
    </message>
    <message>
        <source>VIDEO CONTEXT · %1</source>
        <translation>VIDEOKONTEXT · %1</translation>
    </message>
    <message>
        <source>Close video context</source>
        <translation>Videokontext schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n events · %1</source>
        <translation>
            <numerusform>%n Ereignis · %1</numerusform>
            <numerusform>%n Ereignisse · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n Ereignis, %1</numerusform>
            <numerusform>%n Ereignisse, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events
%1
Activate to show event table</source>
        <translation>
            <numerusform>%n Ereignis
%1
Aktivieren, um die Ereignistabelle anzuzeigen</numerusform>
            <numerusform>%n Ereignisse
%1
Aktivieren, um die Ereignistabelle anzuzeigen</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole acquisition is in view.</source>
        <translation>Die gesamte Sicherung ist zu sehen.</translation>
    </message>
    <message>
        <source>The timeline shows its shortest time span.</source>
        <translation>Die Zeitleiste zeigt ihre kürzeste Zeitspanne.</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>BEOBACHTET</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimelineModel</name>
    <message>
        <source>STARTED</source>
        <translation>GESTARTET</translation>
    </message>
    <message>
        <source>ENDED</source>
        <translation>BEENDET</translation>
    </message>
    <message>
        <source>Chain of custody #%1</source>
        <translation>Beweismittelkette Nr. %1</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Show URL</source>
        <translation>URL anzeigen</translation>
    </message>
    <message>
        <source>Show UAS</source>
        <translation>User-Agents anzeigen</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>Dual</translation>
    </message>
    <message>
        <source>Show Cookies</source>
        <translation>Cookies anzeigen</translation>
    </message>
    <message>
        <source>Show Certs</source>
        <translation>Zertifikate anzeigen</translation>
    </message>
</context>
<context>
    <name>AutoscrollFlows</name>
    <message>
        <source>No Scrollable elements found on this page.</source>
        <translation>Auf dieser Seite wurden keine scrollbaren Elemente gefunden.</translation>
    </message>
    <message>
        <source>You are accessing an unsupported version of Telegram Web for autoscroll.
Please change to A version of Telegram and proceed with the acquisition.</source>
        <translation>Sie verwenden eine Version von Telegram Web, die für automatisches Scrollen nicht unterstützt wird.
Bitte wechseln Sie zur A-Version von Telegram und fahren Sie mit der Sicherung fort.</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Unable to start acquisition</source>
        <translation>Sicherung kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Unable to save the Quorvex startup configuration.</source>
        <translation>Die Startkonfiguration von Quorvex kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Quorvex services are unavailable.</source>
        <translation>Die Quorvex-Dienste sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>The acquisition has not started. Retry to check again, or Close to cancel.</source>
        <translation>Die Sicherung wurde nicht gestartet. Wählen Sie „Wiederholen“, um erneut zu prüfen, oder „Schließen“, um abzubrechen.</translation>
    </message>
</context>
<context>
    <name>BrowserContextMenu</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Open Link in New Tab</source>
        <translation>Link in neuem Tab öffnen</translation>
    </message>
    <message>
        <source>Copy Link URL</source>
        <translation>Link-URL kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy Image URL</source>
        <translation>Bild-URL kopieren</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>Scroll Element</source>
        <translation>Element scrollen</translation>
    </message>
</context>
<context>
    <name>BrowserOptions</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Zur URL</translation>
    </message>
</context>
<context>
    <name>CaptureOptions</name>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Manueller Bereich</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Seitenaufnahme</translation>
    </message>
    <message>
        <source>Autoscroll Page</source>
        <translation>Seite automatisch scrollen</translation>
    </message>
    <message>
        <source>Autoscroll Element</source>
        <translation>Element automatisch scrollen</translation>
    </message>
    <message>
        <source>Web Crawler</source>
        <translation>Web-Crawler</translation>
    </message>
    <message>
        <source>Check Video</source>
        <translation>Video prüfen</translation>
    </message>
    <message>
        <source>Video Checking...</source>
        <translation>Video wird geprüft...</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Kein Video</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Video herunterladen</translation>
    </message>
    <message>
        <source>Take a picture of the current app window
Shortcut: Ctrl+Alt+S</source>
        <translation>Ein Bild des aktuellen Anwendungsfensters aufnehmen
Tastenkürzel: Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Select a custom area of the app window to capture
Shortcut: Ctrl+Alt+R</source>
        <translation>Einen benutzerdefinierten Bereich des Anwendungsfensters aufnehmen
Tastenkürzel: Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Capture the page from the top to the current scroll position
Shortcut: Ctrl+Alt+P</source>
        <translation>Die Seite von oben bis zur aktuellen Scrollposition aufnehmen
Tastenkürzel: Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full page until the end
Shortcut: Ctrl+Alt+A</source>
        <translation>Automatisch scrollen und die gesamte Seite bis zum Ende aufnehmen
Tastenkürzel: Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full content of a scrollable element
Shortcut: Ctrl+Alt+E</source>
        <translation>Automatisch scrollen und den gesamten Inhalt eines scrollbaren Elements aufnehmen
Tastenkürzel: Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Capture pageshots of all links on the current page that belong to the same domain
Shortcut: Ctrl+Alt+W</source>
        <translation>Seitenaufnahmen aller Links der aktuellen Seite erstellen, die zur selben Domain gehören
Tastenkürzel: Ctrl+Alt+W</translation>
    </message>
    <message>
        <source>Check whether the current page contains a downloadable video</source>
        <translation>Prüfen, ob die aktuelle Seite ein herunterladbares Video enthält</translation>
    </message>
    <message>
        <source>Checking whether the current page contains a downloadable video</source>
        <translation>Es wird geprüft, ob die aktuelle Seite ein herunterladbares Video enthält</translation>
    </message>
    <message>
        <source>No downloadable video was found on the current page</source>
        <translation>Auf der aktuellen Seite wurde kein herunterladbares Video gefunden</translation>
    </message>
    <message>
        <source>Download the video found on the current page</source>
        <translation>Das auf der aktuellen Seite gefundene Video herunterladen</translation>
    </message>
    <message>
        <source>The page is being searched for scrollable elements.</source>
        <translation>Die Seite wird nach scrollbaren Elementen durchsucht.</translation>
    </message>
    <message>
        <source>A dialog covers the page: capture it with Autoscroll Element.</source>
        <translation>Ein Dialog verdeckt die Seite: Erfassen Sie ihn mit „Element automatisch scrollen“.</translation>
    </message>
    <message>
        <source>The page has no scrollable element to capture.</source>
        <translation>Die Seite hat kein scrollbares Element zum Erfassen.</translation>
    </message>
    <message>
        <source>Videos are not checked or downloaded over I2P.</source>
        <translation>Über I2P werden Videos weder geprüft noch heruntergeladen.</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMail</name>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Manueller Bereich</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMobile</name>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Manueller Bereich</translation>
    </message>
</context>
<context>
    <name>CaptureProblemNotices</name>
    <message>
        <source>The session goes on; the chain of custody and the report will name the failure. To capture the traffic, end this acquisition, fix the cause and start a new one.</source>
        <translation>Die Sitzung läuft weiter; die Beweismittelkette und der Bericht werden den Fehler nennen. Um den Verkehr mitzuschneiden, beenden Sie diese Sicherung, beheben Sie die Ursache und starten Sie eine neue.</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1: %2

The request and response bodies from then on are not stored, and the HAR entries hold none. The session goes on; the chain of custody and the report name the stop. To keep the bodies, end this acquisition, free disk space or fix the cause, and start a new one.</source>
        <translation>Der Verkehrsspeicher hat um %1 aufgehört zu schreiben: %2

Die Anfrage- und Antwortinhalte ab dann werden nicht gespeichert, und die HAR-Einträge enthalten keine. Die Sitzung läuft weiter; die Beweismittelkette und der Bericht nennen den Abbruch. Um die Inhalte zu behalten, beenden Sie diese Sicherung, geben Sie Speicherplatz frei oder beheben Sie die Ursache, und starten Sie eine neue.</translation>
    </message>
    <message>
        <source>The traffic of a tab is not captured, from %1 (%2): %3

Its requests, responses and cookies are not in the HAR. The session goes on; the chain of custody and the report name the tab. To capture the page, close this tab and open its address with the New tab action.</source>
        <translation>Der Verkehr eines Tabs wird nicht erfasst, seit %1 (%2): %3

Seine Anfragen, Antworten und Cookies sind nicht im HAR. Die Sitzung läuft weiter; die Beweismittelkette und der Bericht nennen den Tab. Um die Seite zu erfassen, schließen Sie diesen Tab und öffnen Sie ihre Adresse mit der Aktion „Neuer Tab“.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: once the cause is fixed (free disk space, a folder that takes files), take the capture again.</source>
        <translation>Das Beweismittel ist unvollständig und wird nicht versiegelt; die Beweismittelkette nennt den Fehler. Die Sitzung läuft weiter: Sobald die Ursache behoben ist (freier Speicherplatz, ein Ordner, der Dateien aufnimmt), nehmen Sie die Erfassung erneut vor.</translation>
    </message>
    <message>
        <source>The case manager ended at %1, during this acquisition.

What was captured is kept: the case manager seals it as an interrupted acquisition when it starts again. The session ends now; start the case manager again to seal the acquisition.</source>
        <translation>Die Fallverwaltung wurde um %1 während dieser Sicherung beendet.

Was erfasst wurde, bleibt erhalten: Die Fallverwaltung versiegelt es als unterbrochene Sicherung, wenn sie wieder startet. Die Sitzung endet jetzt; starten Sie die Fallverwaltung erneut, um die Sicherung zu versiegeln.</translation>
    </message>
    <message>
        <source>The session goes on; the chain of custody names the failure. Search logs in again: mails can be listed and downloaded once the server accepts the login. To use other account values, end this acquisition and start a new one with them.</source>
        <translation>Die Sitzung läuft weiter; die Beweismittelkette nennt den Fehler. Suchen meldet sich erneut an: Mails lassen sich auflisten und herunterladen, sobald der Server die Anmeldung annimmt. Um andere Kontowerte zu verwenden, beenden Sie diese Sicherung und starten Sie eine neue mit ihnen.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: try the download again.</source>
        <translation>Das Beweismittel ist unvollständig und wird nicht versiegelt; die Beweismittelkette nennt den Fehler. Die Sitzung läuft weiter: Laden Sie die Datei erneut herunter.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure.</source>
        <translation>Das Beweismittel ist unvollständig und wird nicht versiegelt; die Beweismittelkette nennt den Fehler.</translation>
    </message>
    <message>
        <source>Nothing was captured of this address and no evidence was made of it; the chain of custody names why. The unattended capture goes on without it.</source>
        <translation>Von dieser Adresse wurde nichts erfasst und kein Beweismittel erstellt; die Beweismittelkette nennt den Grund. Die unbeaufsichtigte Erfassung geht ohne sie weiter.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody names each marked mail that was not acquired. The session goes on: once the server can be reached and accepts the login, mark those mails and download them again.</source>
        <translation>Die zuvor gesicherten E-Mails bleiben erhalten, und die Beweismittelkette nennt jede markierte E-Mail, die nicht gesichert wurde. Die Sitzung läuft weiter: Sobald der Server erreichbar ist und die Anmeldung annimmt, markieren Sie diese E-Mails und laden Sie sie erneut herunter.</translation>
    </message>
    <message>
        <source>No evidence was made of the video: the files recorded for it were removed, each named in the chain of custody. The session goes on.</source>
        <translation>Aus dem Video wurde kein Beweismittel erstellt: Die dafür aufgezeichneten Dateien wurden entfernt, jede in der Beweismittelkette genannt. Die Sitzung läuft weiter.</translation>
    </message>
    <message>
        <source>The pages captured before are kept, each as an evidence of its own; the chain of custody names the crawl&apos;s course. To capture the pages that were not visited, open them and take their captures, or start the crawl again.</source>
        <translation>Die zuvor erfassten Seiten bleiben erhalten, jede als eigenes Beweismittel; die Beweismittelkette nennt den Verlauf des Crawlens. Um die nicht besuchten Seiten zu erfassen, öffnen Sie sie und erfassen Sie sie, oder starten Sie das Crawlen erneut.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody and the errors file name each marked mail that was not acquired. The session ends: to acquire those mails, start a new acquisition and download them there.</source>
        <translation>Die zuvor gesicherten E-Mails bleiben erhalten, und die Beweismittelkette und das Fehlerprotokoll der Sicherung nennen jede markierte E-Mail, die nicht gesichert wurde. Die Sitzung endet: Um diese E-Mails zu sichern, starten Sie eine neue Sicherung und laden Sie sie dort herunter.</translation>
    </message>
</context>
<context>
    <name>ChainOfCustodyBox</name>
    <message>
        <source>Chain of Custody</source>
        <translation>Beweismittelkette</translation>
    </message>
</context>
<context>
    <name>Comment</name>
    <message>
        <source>Evidence comment</source>
        <translation>Kommentar zum Beweismittel</translation>
    </message>
    <message>
        <source>Enter a comment</source>
        <translation>Kommentar eingeben</translation>
    </message>
    <message>
        <source>Enter - close dialog</source>
        <translation>Enter – Dialog schließen</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Container</name>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>Die Videoaufzeichnung konnte nicht gestartet werden, es wird kein Video aufgezeichnet.</translation>
    </message>
    <message>
        <source>Change User Agent</source>
        <translation>User-Agent ändern</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>Ihren User-Agent eingeben</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Klicken Sie auf „OK“, um den User-Agent zu ändern, oder auf „Abbrechen“, um zur Fallübersicht zurückzukehren.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Sicherung beenden</translation>
    </message>
    <message>
        <source>Expand Web Archive</source>
        <translation>Webarchiv aufklappen</translation>
    </message>
    <message>
        <source>Web Archive</source>
        <translation>Webarchiv</translation>
    </message>
    <message>
        <source>Acquisition Info</source>
        <translation>Sicherungsinfo</translation>
    </message>
</context>
<context>
    <name>ContainerMobile</name>
    <message>
        <source>Welcome
%1
%2</source>
        <translation>Willkommen
%1
%2</translation>
    </message>
</context>
<context>
    <name>ContainerScreen</name>
    <message>
        <source>Starting recording</source>
        <translation>Aufzeichnung wird gestartet</translation>
    </message>
    <message>
        <source>Finishing acquisition</source>
        <translation>Sicherung wird abgeschlossen</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Bildschirmfoto fehlgeschlagen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Region screenshot</source>
        <translation>Bildschirmfoto eines Bereichs</translation>
    </message>
    <message>
        <source>Stop acquisition</source>
        <translation>Sicherung beenden</translation>
    </message>
    <message>
        <source>The acquisition is ending.</source>
        <translation>Die Sicherung wird beendet.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Eine Aufnahme läuft: Warten Sie, bis sie endet.</translation>
    </message>
    <message>
        <source>A region is being chosen.</source>
        <translation>Ein Bereich wird ausgewählt.</translation>
    </message>
    <message>
        <source>The recording is starting.</source>
        <translation>Die Aufzeichnung startet.</translation>
    </message>
</context>
<context>
    <name>CookieDetailText</name>
    <message>
        <source>EVENT IDENTITY</source>
        <translation>EREIGNISIDENTITÄT</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Ereignistyp</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Chromium change cause</source>
        <translation>Chromium-Änderungsursache</translation>
    </message>
    <message>
        <source>Metadata fidelity</source>
        <translation>Metadatentreue</translation>
    </message>
    <message>
        <source>COOKIE IDENTITY AND PAYLOAD</source>
        <translation>COOKIE-IDENTITÄT UND NUTZDATEN</translation>
    </message>
    <message>
        <source>Name (full)</source>
        <translation>Name (vollständig)</translation>
    </message>
    <message>
        <source>Current value (full)</source>
        <translation>Aktueller Wert (vollständig)</translation>
    </message>
    <message>
        <source>Previous value (full)</source>
        <translation>Vorheriger Wert (vollständig)</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Path bytes (Base64)</source>
        <translation>Pfad-Bytes (Base64)</translation>
    </message>
    <message>
        <source>Equivalence key (Base64)</source>
        <translation>Äquivalenzschlüssel (Base64)</translation>
    </message>
    <message>
        <source>Strict unique key (Base64)</source>
        <translation>Strikter eindeutiger Schlüssel (Base64)</translation>
    </message>
    <message>
        <source>COOKIE ATTRIBUTES</source>
        <translation>COOKIE-ATTRIBUTE</translation>
    </message>
    <message>
        <source>Session cookie</source>
        <translation>Sitzungscookie</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>Secure attribute</source>
        <translation>Secure-Attribut</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>Effektiv sicher</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Domain cookie</source>
        <translation>Domain-Cookie</translation>
    </message>
    <message>
        <source>Host cookie</source>
        <translation>Host-Cookie</translation>
    </message>
    <message>
        <source>TIMESTAMPS</source>
        <translation>ZEITSTEMPEL</translation>
    </message>
    <message>
        <source>Created microseconds since Unix epoch</source>
        <translation>Erstellt, Mikrosekunden seit der Unix-Epoche</translation>
    </message>
    <message>
        <source>Expires microseconds since Unix epoch</source>
        <translation>Läuft ab, Mikrosekunden seit der Unix-Epoche</translation>
    </message>
    <message>
        <source>Last access microseconds since Unix epoch</source>
        <translation>Letzter Zugriff, Mikrosekunden seit der Unix-Epoche</translation>
    </message>
    <message>
        <source>Last update microseconds since Unix epoch</source>
        <translation>Letzte Aktualisierung, Mikrosekunden seit der Unix-Epoche</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>QUELLE</translation>
    </message>
    <message>
        <source>Source scheme</source>
        <translation>Quellschema</translation>
    </message>
    <message>
        <source>Source port</source>
        <translation>Quellport</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Quelltyp</translation>
    </message>
    <message>
        <source>PARTITION KEY</source>
        <translation>PARTITIONSSCHLÜSSEL</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Partitioniert</translation>
    </message>
    <message>
        <source>Derived partition key</source>
        <translation>Abgeleiteter Partitionsschlüssel</translation>
    </message>
    <message>
        <source>Top-level site</source>
        <translation>Website der obersten Ebene</translation>
    </message>
    <message>
        <source>Site debug string</source>
        <translation>Debug-Zeichenfolge der Website</translation>
    </message>
    <message>
        <source>Site opaque</source>
        <translation>Website opak</translation>
    </message>
    <message>
        <source>Has cross-site ancestor</source>
        <translation>Hat websiteübergreifenden Vorfahren</translation>
    </message>
    <message>
        <source>Has nonce</source>
        <translation>Hat Nonce</translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation>Nonce</translation>
    </message>
    <message>
        <source>From script</source>
        <translation>Aus Skript</translation>
    </message>
    <message>
        <source>Serializable</source>
        <translation>Serialisierbar</translation>
    </message>
    <message>
        <source>Forbids unpartitioned access</source>
        <translation>Verbietet nicht partitionierten Zugriff</translation>
    </message>
    <message>
        <source>RECORDER DETAILS</source>
        <translation>DETAILS DER AUFZEICHNUNG</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>JSON DES BEWEISMITTELDATENSATZES (FORMATIERT)</translation>
    </message>
    <message>
        <source>HttpOnly</source>
        <translation>HttpOnly</translation>
    </message>
    <message>
        <source>SameSite</source>
        <translation>SameSite</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <source>Last access</source>
        <translation>Letzter Zugriff</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Letzte Aktualisierung</translation>
    </message>
</context>
<context>
    <name>CookieReview</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;nicht verfügbar&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;leer&gt;</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Unveränderter Schreibvorgang</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Momentaufnahme beim Start</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Alle Profile</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>All domains</source>
        <translation>Alle Domains</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Ereignis, Profil, Domain, Cookie-Name oder Wert suchen</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Cookie-Ereignisse durchsuchen</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Cookie-Suche löschen</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Domain filter</source>
        <translation>Domainfilter</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Ereignisfilter</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Profilfilter</translation>
    </message>
    <message>
        <source>Cookie events in chronological order</source>
        <translation>Cookie-Ereignisse in chronologischer Reihenfolge</translation>
    </message>
    <message>
        <source>Cookie evidence unavailable</source>
        <translation>Cookie-Beweismittel nicht verfügbar</translation>
    </message>
    <message>
        <source>COOKIE EVIDENCE UNAVAILABLE</source>
        <translation>COOKIE-BEWEISMITTEL NICHT VERFÜGBAR</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>KEINE COOKIE-EREIGNISSE IN DER ANSICHT</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS</source>
        <translation>KEINE COOKIE-EREIGNISSE</translation>
    </message>
    <message>
        <source>Cookie review model is not available.</source>
        <translation>Das Modell der Cookie-Sichtung ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Ändern oder löschen Sie die aktiven Filter, um andere Ereignisse zu sehen.</translation>
    </message>
    <message>
        <source>The database is valid but contains no semantic cookie events.</source>
        <translation>Die Datenbank ist gültig, enthält aber keine semantischen Cookie-Ereignisse.</translation>
    </message>
    <message>
        <source>NO DOMAIN</source>
        <translation>KEINE DOMAIN</translation>
    </message>
    <message>
        <source>Change cause</source>
        <translation>Änderungsursache</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>FULL COOKIE EVENT DETAILS</source>
        <translation>VOLLSTÄNDIGE DETAILS DES COOKIE-EREIGNISSES</translation>
    </message>
    <message>
        <source>SELECT A COOKIE EVENT</source>
        <translation>WÄHLEN SIE EIN COOKIE-EREIGNIS</translation>
    </message>
    <message>
        <source>Choose an event from the domain and time list to inspect its complete evidence record.</source>
        <translation>Wählen Sie ein Ereignis aus der Domain- und Zeitliste, um seinen vollständigen Beweismitteldatensatz zu untersuchen.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>ALLES KOPIEREN</translation>
    </message>
    <message>
        <source>Complete cookie event details</source>
        <translation>Vollständige Details des Cookie-Ereignisses</translation>
    </message>
    <message>
        <source>No domain</source>
        <translation>Keine Domain</translation>
    </message>
    <message>
        <source>(unnamed cookie)</source>
        <translation>(unbenanntes Cookie)</translation>
    </message>
    <message>
        <source>UNSPECIFIED</source>
        <translation>NICHT ANGEGEBEN</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 von %n passenden Datensatz geladen</numerusform>
            <numerusform>%1 von %n passenden Datensätzen geladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 von %n Datensatz geladen</numerusform>
            <numerusform>%1 von %n Datensätzen geladen</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed cookie events</source>
        <translation>Die vollständigen Datensätze aller aufgeführten Cookie-Ereignisse kopieren</translation>
    </message>
    <message numerus="yes">
        <source>%n cookie evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n Cookie-Beweismitteldatensatz in die Zwischenablage kopiert; %1 davon ohne vollständigen Datensatz.</numerusform>
            <numerusform>%n Cookie-Beweismitteldatensätze in die Zwischenablage kopiert; %1 davon ohne vollständigen Datensatz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete cookie evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n vollständiger Cookie-Beweismitteldatensatz in die Zwischenablage kopiert.</numerusform>
            <numerusform>%n vollständige Cookie-Beweismitteldatensätze in die Zwischenablage kopiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieReviewModel</name>
    <message>
        <source>Cookie review database path is empty</source>
        <translation>Der Pfad der Cookie-Sichtungsdatenbank ist leer</translation>
    </message>
    <message>
        <source>Cookie review database does not exist: &apos;%1&apos;</source>
        <translation>Die Cookie-Sichtungsdatenbank existiert nicht: „%1“</translation>
    </message>
    <message>
        <source>Cannot open cookie review database &apos;%1&apos; read-only: %2</source>
        <translation>Die Cookie-Sichtungsdatenbank „%1“ kann nicht schreibgeschützt geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for cookie review database &apos;%1&apos;: %2</source>
        <translation>Der Nur-Abfrage-Modus für die Cookie-Sichtungsdatenbank „%1“ kann nicht aktiviert werden: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; did not enter query-only mode</source>
        <translation>Die Cookie-Sichtungsdatenbank „%1“ ist nicht in den Nur-Abfrage-Modus gewechselt</translation>
    </message>
    <message>
        <source>Cannot validate cookie review database &apos;%1&apos;: %2</source>
        <translation>Die Cookie-Sichtungsdatenbank „%1“ kann nicht validiert werden: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; failed quick_check: %2</source>
        <translation>Die Cookie-Sichtungsdatenbank „%1“ hat quick_check nicht bestanden: %2</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>kein Ergebnis</translation>
    </message>
    <message>
        <source>Cannot read cookie review schema version from &apos;%1&apos;: %2</source>
        <translation>Die Schemaversion der Cookie-Sichtung kann nicht aus „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>Die Cookie-Sichtungsdatenbank „%1“ hat die Schemaversion %3 (%2); unterstützt wird Version %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>nicht unterstützt</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>nicht unterstützt, zukünftig</translation>
    </message>
    <message>
        <source>Cannot inspect cookie review schema in &apos;%1&apos;: %2</source>
        <translation>Das Schema der Cookie-Sichtung in „%1“ kann nicht untersucht werden: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; lacks required timeline_records columns: %2</source>
        <translation>Der Cookie-Sichtungsdatenbank „%1“ fehlen erforderliche Spalten von timeline_records: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review metadata from &apos;%1&apos;: %2</source>
        <translation>Die Metadaten der Cookie-Sichtung können nicht aus „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has an invalid artifact format &apos;%2&apos;</source>
        <translation>Die Cookie-Sichtungsdatenbank „%1“ hat ein ungültiges Artefaktformat „%2“</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has invalid metadata schema version &apos;%2&apos;</source>
        <translation>Die Cookie-Sichtungsdatenbank „%1“ hat eine ungültige Metadaten-Schemaversion „%2“</translation>
    </message>
    <message>
        <source>Cannot count cookie events in &apos;%1&apos;: %2</source>
        <translation>Cookie-Ereignisse in „%1“ können nicht gezählt werden: %2</translation>
    </message>
    <message>
        <source>Cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>Die Anzahl der Cookie-Ereignisse in „%1“ liegt außerhalb des unterstützten Bereichs</translation>
    </message>
    <message>
        <source>Cannot prepare filtered cookie event count for &apos;%1&apos;: %2</source>
        <translation>Die gefilterte Zählung der Cookie-Ereignisse für „%1“ kann nicht vorbereitet werden: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered cookie events in &apos;%1&apos;: %2</source>
        <translation>Gefilterte Cookie-Ereignisse in „%1“ können nicht gezählt werden: %2</translation>
    </message>
    <message>
        <source>Filtered cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>Die Anzahl der gefilterten Cookie-Ereignisse in „%1“ liegt außerhalb des unterstützten Bereichs</translation>
    </message>
    <message>
        <source>Cannot read cookie domains from &apos;%1&apos;: %2</source>
        <translation>Cookie-Domains können nicht aus „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading cookie domains from &apos;%1&apos;: %2</source>
        <translation>Das Lesen der Cookie-Domains aus „%1“ kann nicht abgeschlossen werden: %2</translation>
    </message>
    <message>
        <source>Cannot prepare cookie review summary query for &apos;%1&apos;: %2</source>
        <translation>Die Zusammenfassungsabfrage der Cookie-Sichtung für „%1“ kann nicht vorbereitet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review summaries from &apos;%1&apos;: %2</source>
        <translation>Die Zusammenfassungen der Cookie-Sichtung können nicht aus „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cookie review summary cursor for &apos;%1&apos; is not available</source>
        <translation>Der Zusammenfassungs-Cursor der Cookie-Sichtung für „%1“ ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Cannot continue reading cookie summaries from &apos;%1&apos;: %2</source>
        <translation>Das Lesen der Cookie-Zusammenfassungen aus „%1“ kann nicht fortgesetzt werden: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; ended after %2 of %3 expected events</source>
        <translation>Die Cookie-Sichtungsdatenbank „%1“ endete nach %2 von %3 erwarteten Ereignissen</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; returned %2 of %3 requested events</source>
        <translation>Die Cookie-Sichtungsdatenbank „%1“ lieferte %2 von %3 angeforderten Ereignissen</translation>
    </message>
    <message>
        <source>Cookie review row %1 is outside the loaded range</source>
        <translation>Zeile %1 der Cookie-Sichtung liegt außerhalb des geladenen Bereichs</translation>
    </message>
    <message>
        <source>Cookie review database is not available</source>
        <translation>Die Cookie-Sichtungsdatenbank ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Cannot prepare cookie detail query for &apos;%1&apos;: %2</source>
        <translation>Die Detailabfrage für Cookies für „%1“ kann nicht vorbereitet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie details from &apos;%1&apos;: %2</source>
        <translation>Cookie-Details können nicht aus „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 is missing from &apos;%3&apos;</source>
        <translation>Cookie-Ereignislauf „%1“, Sequenz %2 fehlt in „%3“</translation>
    </message>
    <message>
        <source>Cookie event identity run &apos;%1&apos; sequence %2 is not unique in &apos;%3&apos;</source>
        <translation>Cookie-Ereignisidentität, Lauf „%1“, Sequenz %2 ist in „%3“ nicht eindeutig</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 has invalid evidence JSON in &apos;%3&apos;: %4</source>
        <translation>Cookie-Ereignislauf „%1“, Sequenz %2 hat ungültiges Beweismittel-JSON in „%3“: %4</translation>
    </message>
</context>
<context>
    <name>CookieTimeline</name>
    <message>
        <source>All domains</source>
        <translation>Alle Domains</translation>
    </message>
    <message>
        <source>View cleared. The append-only evidence timeline was not deleted.</source>
        <translation>Ansicht geleert. Die nur erweiterbare Beweismittel-Zeitleiste wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>„Ansicht leeren“ ist für dieses Aufzeichnungsmodell nicht verfügbar.</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>AUTO-SCROLLEN ANHALTEN</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>LIVE FOLGEN (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>LIVE FOLGEN</translation>
    </message>
    <message>
        <source>EXISTING</source>
        <translation>VORHANDEN</translation>
    </message>
    <message>
        <source>SNAPSHOT</source>
        <translation>MOMENTAUFNAHME</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Unbekannte Zeit</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>Effektiv sicher</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;nicht verfügbar&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;leer&gt;</translation>
    </message>
    <message>
        <source>Complete cookie details copied to clipboard.</source>
        <translation>Vollständige Cookie-Details in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Unveränderter Schreibvorgang</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Momentaufnahme beim Start</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Alle Profile</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>COOKIE TIMELINE</source>
        <translation>COOKIE-ZEITLEISTE</translation>
    </message>
    <message>
        <source>Close cookie timeline</source>
        <translation>Cookie-Zeitleiste schließen</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Ereignis, Profil, Domain, Cookie-Name oder Wert suchen</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Cookie-Ereignisse durchsuchen</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Cookie-Suche löschen</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Cookie domain filter</source>
        <translation>Cookie-Domainfilter</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Ereignisfilter</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Profilfilter</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>ANSICHT LEEREN</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Leert nur die Zeilen der Oberfläche; aufgezeichnete Beweismittel bleiben unverändert.</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EREIGNIS</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>DOMAIN</source>
        <translation>DOMAIN</translation>
    </message>
    <message>
        <source>COOKIE NAME</source>
        <translation>COOKIE-NAME</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>COOKIE RECORDER NOT CONNECTED</source>
        <translation>COOKIE-AUFZEICHNUNG NICHT VERBUNDEN</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>KEINE COOKIE-EREIGNISSE IN DER ANSICHT</translation>
    </message>
    <message>
        <source>Pass the cookieTimeline model when showing this panel.</source>
        <translation>Übergeben Sie das Modell cookieTimeline, wenn Sie dieses Feld anzeigen.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Ändern oder löschen Sie die aktiven Filter, um andere Ereignisse zu sehen.</translation>
    </message>
    <message>
        <source>New cookie changes will appear here while browsing.</source>
        <translation>Neue Cookie-Änderungen erscheinen hier während des Browsens.</translation>
    </message>
    <message>
        <source>COOKIE EVENT DETAILS</source>
        <translation>DETAILS DES COOKIE-EREIGNISSES</translation>
    </message>
    <message>
        <source>Close details</source>
        <translation>Details schließen</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>HINZUGEFÜGT</translation>
    </message>
    <message>
        <source>UPDATED</source>
        <translation>AKTUALISIERT</translation>
    </message>
    <message>
        <source>REMOVED</source>
        <translation>ENTFERNT</translation>
    </message>
    <message>
        <source>UNCHANGED</source>
        <translation>UNVERÄNDERT</translation>
    </message>
    <message>
        <source>MAIN</source>
        <translation>HAUPT</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>GETEILT</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Partitioniert</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>BEOBACHTET</translation>
    </message>
</context>
<context>
    <name>CrawlerOptions</name>
    <message>
        <source>Web Crawler</source>
        <translation>Web-Crawler</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Crawler</translation>
    </message>
    <message>
        <source>This mode loads and forensically acquires page shots for all pages linked from the current page.
The Crawler operates one level deep and only acquires pages within the same domain.</source>
        <translation>Dieser Modus lädt alle von der aktuellen Seite verlinkten Seiten und sichert forensisch deren Seitenaufnahmen.
Der Crawler arbeitet eine Ebene tief und sichert nur Seiten innerhalb derselben Domain.</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Crawler für mehrseitige Websites</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.</source>
        <translation>Dieser Modus dient dazu, Seitenaufnahmen von Websites mit mehreren aufeinanderfolgenden Seiten zu sichern (typischerweise Kleinanzeigen-Websites).
Nach der Auswahl muss der Benutzer angeben, welche Schaltfläche das Werkzeug drücken soll, um zur nächsten Seite zu gelangen.</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Crawler für mehrseitige Produkt-Websites</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.
If the page contains further links (tipically products links) then the tool will collect all the links and after the collection of all the pages,
the tool will go and collect one by one every product page.</source>
        <translation>Dieser Modus dient dazu, Seitenaufnahmen von Websites mit mehreren aufeinanderfolgenden Seiten zu sichern (typischerweise Kleinanzeigen-Websites).
Nach der Auswahl muss der Benutzer angeben, welche Schaltfläche das Werkzeug drücken soll, um zur nächsten Seite zu gelangen.
Enthält die Seite weitere Links (typischerweise Produktlinks), sammelt das Werkzeug alle Links und ruft nach dem Erfassen aller Seiten
nacheinander jede Produktseite auf und sichert sie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>CrawlerProgress</name>
    <message>
        <source>Crawling...</source>
        <translation>Crawling läuft...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>WIRD ANGEHALTEN...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>Crawling %1/%2</source>
        <translation>Seite %1/%2 wird erfasst</translation>
    </message>
</context>
<context>
    <name>CustomButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Eine Aufnahme läuft: Warten Sie, bis sie endet.</translation>
    </message>
</context>
<context>
    <name>CustomImage</name>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>This picture has no file to save.</source>
        <translation>Zu diesem Bild gibt es keine Datei zum Speichern.</translation>
    </message>
</context>
<context>
    <name>DateTimePick</name>
    <message>
        <source>Jan</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>Sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>DeviceAcquisitionWindow</name>
    <message>
        <source>Capture</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Sicherung beenden</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>FileHash</source>
        <translation>Hashwert</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>EvidenceBrowserLogic</name>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
</context>
<context>
    <name>EvidenceBrowserPanel</name>
    <message>
        <source>Sorted ascending</source>
        <translation>Aufsteigend sortiert</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Absteigend sortiert</translation>
    </message>
    <message>
        <source>Click to sort ascending</source>
        <translation>Klicken, um aufsteigend zu sortieren</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>BEWEISMITTEL</translation>
    </message>
    <message>
        <source>Loading evidence...</source>
        <translation>Beweismittel werden geladen...</translation>
    </message>
    <message>
        <source>No evidence in this acquisition.</source>
        <translation>Keine Beweismittel in dieser Sicherung.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>Beweismittel</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>DATEIEN</translation>
    </message>
    <message>
        <source>Loading files...</source>
        <translation>Dateien werden geladen...</translation>
    </message>
    <message>
        <source>Select evidence to see its files.</source>
        <translation>Wählen Sie ein Beweismittel aus, um seine Dateien zu sehen.</translation>
    </message>
    <message>
        <source>No files are available for this evidence.</source>
        <translation>Für dieses Beweismittel sind keine Dateien verfügbar.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>Evidence files</source>
        <translation>Beweismitteldateien</translation>
    </message>
    <message>
        <source>File is not available.</source>
        <translation>Die Datei ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Loading evidence files...</source>
        <translation>Beweismitteldateien werden geladen...</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>Keine Vorschau verfügbar.</translation>
    </message>
    <message>
        <source>Select a file to preview.</source>
        <translation>Wählen Sie eine Datei für die Vorschau aus.</translation>
    </message>
    <message>
        <source>Error page:</source>
        <translation>Fehlerseite:</translation>
    </message>
</context>
<context>
    <name>EvidenceFilePreview</name>
    <message>
        <source>This file is not available in the extracted acquisition.</source>
        <translation>Diese Datei ist in der entpackten Sicherung nicht verfügbar.</translation>
    </message>
    <message>
        <source>Preview is not available for this file type. You can save the original file using the download button.</source>
        <translation>Für diesen Dateityp ist keine Vorschau verfügbar. Sie können die Originaldatei über die Download-Schaltfläche speichern.</translation>
    </message>
    <message>
        <source>Select a file to preview</source>
        <translation>Wählen Sie eine Datei für die Vorschau aus</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Das Bild konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The PDF preview could not be initialized.</source>
        <translation>Die PDF-Vorschau konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>The MHTML preview could not be initialized.</source>
        <translation>Die MHTML-Vorschau konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Vorschau auf das erste 1 MiB begrenzt. Die Originaldatei bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>EvidenceMhtmlPreview</name>
    <message>
        <source>The MHTML file could not be loaded.</source>
        <translation>Die MHTML-Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The MHTML archive is invalid and could not be displayed.</source>
        <translation>Das MHTML-Archiv ist ungültig und konnte nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>EvidencePdfPreview</name>
    <message>
        <source>The PDF file could not be loaded.</source>
        <translation>Die PDF-Datei konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>EvidenceReview</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Support-Ticket eröffnen</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Sichtung schließen</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>SICH.-ID:</translation>
    </message>
    <message>
        <source>ACQ TIME STAMP:</source>
        <translation>ZEITSTEMPEL DER SICH.:</translation>
    </message>
    <message>
        <source>USER:</source>
        <translation>BENUTZER:</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>SUPPORT</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>ZUSAMMENFASSUNG</translation>
    </message>
    <message>
        <source>TIMELINE</source>
        <translation>ZEITLEISTE</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>BEWEISMITTEL</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>SCREENSHOTS</source>
        <translation>BILDSCHIRMFOTOS</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>BERICHT</translation>
    </message>
    <message>
        <source>COC</source>
        <translation>BEWEISMITTELKETTE</translation>
    </message>
    <message>
        <source>DOWNLOADS</source>
        <translation>DOWNLOADS</translation>
    </message>
    <message>
        <source>RESOURCES</source>
        <translation>RESSOURCEN</translation>
    </message>
    <message>
        <source>CERTIFICATES</source>
        <translation>ZERTIFIKATE</translation>
    </message>
    <message>
        <source>COOKIES</source>
        <translation>COOKIES</translation>
    </message>
    <message>
        <source>EMAILS</source>
        <translation>E-MAILS</translation>
    </message>
    <message>
        <source>ACQUISITION ALTERED</source>
        <translation>SICHERUNG VERÄNDERT</translation>
    </message>
</context>
<context>
    <name>EvidenceReviewModel</name>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>The unpacked evidence folder is not available. Only known files and existing package metadata can be listed.</source>
        <translation>Der entpackte Beweismittelordner ist nicht verfügbar. Es können nur bekannte Dateien und vorhandene Paketmetadaten aufgelistet werden.</translation>
    </message>
    <message>
        <source>The selected evidence is not available.</source>
        <translation>Das ausgewählte Beweismittel ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The unpacked acquisition folder is not available.</source>
        <translation>Der entpackte Sicherungsordner ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The evidence file list could not be loaded.</source>
        <translation>Die Dateiliste des Beweismittels konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The file is not an available text file of the selected evidence.</source>
        <translation>Die Datei ist keine verfügbare Textdatei des ausgewählten Beweismittels.</translation>
    </message>
    <message>
        <source>The selected file is no longer available.</source>
        <translation>Die ausgewählte Datei ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>The selected file could not be opened: %1</source>
        <translation>Die ausgewählte Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The selected file could not be read: %1</source>
        <translation>Die ausgewählte Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Beweismittel</translation>
    </message>
</context>
<context>
    <name>Go</name>
    <message>
        <source>Navigate to your desired webpage or special web application</source>
        <translation>Navigieren Sie zur gewünschten Webseite oder speziellen Webanwendung</translation>
    </message>
    <message>
        <source>Press OK to open your choice, or press Cancel to return to the acquisition.</source>
        <translation>Klicken Sie auf „OK“, um Ihre Auswahl zu öffnen, oder auf „Abbrechen“, um zur Sicherung zurückzukehren.</translation>
    </message>
    <message>
        <source>type in your URL</source>
        <translation>URL eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>choose special web application</source>
        <translation>Spezielle Webanwendung wählen</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>HarReview</name>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Wasserfall</translation>
    </message>
    <message>
        <source>Some display fields were limited. Showing %1 of %2 requests.</source>
        <translation>Einige Anzeigefelder wurden begrenzt. %1 von %2 Anfragen werden angezeigt.</translation>
    </message>
    <message>
        <source>Showing %1 of %2 requests.</source>
        <translation>%1 von %2 Anfragen werden angezeigt.</translation>
    </message>
    <message>
        <source>Loading HAR...</source>
        <translation>HAR wird geladen...</translation>
    </message>
    <message>
        <source>No matching requests</source>
        <translation>Keine passenden Anfragen</translation>
    </message>
    <message>
        <source>HAR is not available</source>
        <translation>HAR ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>ANFRAGE</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>ANTWORT</translation>
    </message>
    <message>
        <source>TIMINGS</source>
        <translation>ZEITMESSUNGEN</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Rohantwort</translation>
    </message>
    <message>
        <source>Download raw response</source>
        <translation>Rohantwort herunterladen</translation>
    </message>
    <message>
        <source>Select a request</source>
        <translation>Wählen Sie eine Anfrage aus</translation>
    </message>
    <message>
        <source>Loading raw response...</source>
        <translation>Rohantwort wird geladen...</translation>
    </message>
    <message>
        <source>[Response preview truncated]</source>
        <translation>[Antwortvorschau gekürzt]</translation>
    </message>
    <message>
        <source>Not enough memory to review this HAR file.</source>
        <translation>Nicht genügend Arbeitsspeicher, um diese HAR-Datei zu sichten.</translation>
    </message>
    <message>
        <source>HAR parsing failed unexpectedly.</source>
        <translation>Das Parsen der HAR-Datei ist unerwartet fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Not enough memory to filter or sort the HAR requests.</source>
        <translation>Nicht genügend Arbeitsspeicher, um die HAR-Anfragen zu filtern oder zu sortieren.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid base64.</source>
        <translation>Der Body der ausgewählten HAR-Antwort ist kein gültiges Base64.</translation>
    </message>
    <message>
        <source>Could not write the complete response body: %1</source>
        <translation>Der vollständige Antwort-Body konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The selected HAR response uses an unsupported text charset: %1.</source>
        <translation>Die ausgewählte HAR-Antwort verwendet einen nicht unterstützten Textzeichensatz: %1.</translation>
    </message>
    <message>
        <source>The selected HAR response text is not valid UTF-8.</source>
        <translation>Der Text der ausgewählten HAR-Antwort ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>The selected HAR response contains text that cannot be represented as %1 bytes.</source>
        <translation>Die ausgewählte HAR-Antwort enthält Text, der nicht als %1-Bytes dargestellt werden kann.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>Der Body der ausgewählten HAR-Antwort ist nicht zum Download verfügbar.</translation>
    </message>
    <message>
        <source>The selected HAR request is no longer available.</source>
        <translation>Die ausgewählte HAR-Anfrage ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>The response download path is empty or invalid.</source>
        <translation>Der Downloadpfad der Antwort ist leer oder ungültig.</translation>
    </message>
    <message>
        <source>The response body cannot replace its source HAR file.</source>
        <translation>Der Antwort-Body kann nicht seine HAR-Quelldatei ersetzen.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before exporting response data.</source>
        <translation>Die HAR-Datei hat sich geändert, nachdem ihre Anfrageliste geladen wurde. Schließen Sie die Sicherung und öffnen Sie sie erneut, bevor Sie Antwortdaten exportieren.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available.</source>
        <translation>Der Body der ausgewählten HAR-Antwort ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The selected HAR response uses unsupported content encoding: %1.</source>
        <translation>Die ausgewählte HAR-Antwort verwendet eine nicht unterstützte Inhaltskodierung: %1.</translation>
    </message>
    <message>
        <source>The selected binary HAR response has no base64 encoding, so its original bytes cannot be reconstructed safely.</source>
        <translation>Die ausgewählte binäre HAR-Antwort hat keine Base64-Kodierung, daher können ihre ursprünglichen Bytes nicht sicher rekonstruiert werden.</translation>
    </message>
    <message>
        <source>Could not open the response download file: %1</source>
        <translation>Die Downloaddatei der Antwort konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is no longer available.</source>
        <translation>Der Body der ausgewählten HAR-Antwort ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Could not finish saving the response body: %1</source>
        <translation>Das Speichern des Antwort-Bodys konnte nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid UTF-8 text.</source>
        <translation>Der Body der ausgewählten HAR-Antwort ist kein gültiger UTF-8-Text.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid %1 text.</source>
        <translation>Der Body der ausgewählten HAR-Antwort ist kein gültiger %1-Text.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before viewing response data.</source>
        <translation>Die HAR-Datei hat sich geändert, nachdem ihre Anfrageliste geladen wurde. Schließen Sie die Sicherung und öffnen Sie sie erneut, bevor Sie Antwortdaten ansehen.</translation>
    </message>
    <message>
        <source>[Response body is not available in this HAR entry.]</source>
        <translation>[Der Antwort-Body ist in diesem HAR-Eintrag nicht verfügbar.]</translation>
    </message>
    <message>
        <source>The selected HAR request does not contain a response content object.</source>
        <translation>Die ausgewählte HAR-Anfrage enthält kein Inhaltsobjekt der Antwort.</translation>
    </message>
    <message>
        <source>[Response body is not available; capture state: %1.]</source>
        <translation>[Der Antwort-Body ist nicht verfügbar; Erfassungsstatus: %1.]</translation>
    </message>
    <message>
        <source>[Binary response body; base64 preview]
</source>
        <translation>[Binärer Antwort-Body; Base64-Vorschau]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); base64 preview]
</source>
        <translation>[Binärer Antwort-Body (%1); Base64-Vorschau]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); no safe text preview is available.]</source>
        <translation>[Binärer Antwort-Body (%1); keine sichere Textvorschau verfügbar.]</translation>
    </message>
    <message>
        <source>HAR response data is not available until the HAR file is loaded.</source>
        <translation>HAR-Antwortdaten sind erst verfügbar, wenn die HAR-Datei geladen ist.</translation>
    </message>
    <message>
        <source>Not enough memory to review the selected HAR response body.</source>
        <translation>Nicht genügend Arbeitsspeicher, um den Body der ausgewählten HAR-Antwort zu sichten.</translation>
    </message>
    <message>
        <source>HAR response-body parsing failed unexpectedly.</source>
        <translation>Das Parsen des HAR-Antwort-Bodys ist unerwartet fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is missing a request or response object.</source>
        <translation>Ungültige HAR-Datei: Eintrag %1 fehlt ein Request- oder Response-Objekt.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 has invalid required fields.</source>
        <translation>Ungültige HAR-Datei: Eintrag %1 hat ungültige Pflichtfelder.</translation>
    </message>
    <message>
        <source>Invalid HAR: the root value is not an object.</source>
        <translation>Ungültige HAR-Datei: Der Wurzelwert ist kein Objekt.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is missing.</source>
        <translation>Ungültige HAR-Datei: Das log-Objekt fehlt.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries array is missing.</source>
        <translation>Ungültige HAR-Datei: Das Array log.entries fehlt.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is duplicated.</source>
        <translation>Ungültige HAR-Datei: Das log-Objekt ist doppelt vorhanden.</translation>
    </message>
    <message>
        <source>HAR contains more than 100,000 entries and cannot be reviewed safely.</source>
        <translation>Die HAR-Datei enthält mehr als 100.000 Einträge und kann nicht sicher gesichtet werden.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries is duplicated.</source>
        <translation>Ungültige HAR-Datei: log.entries ist doppelt vorhanden.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is not an object.</source>
        <translation>Ungültige HAR-Datei: Eintrag %1 ist kein Objekt.</translation>
    </message>
    <message>
        <source>Could not process the selected HAR response body.</source>
        <translation>Der Body der ausgewählten HAR-Antwort konnte nicht verarbeitet werden.</translation>
    </message>
    <message>
        <source>Could not finish processing the selected HAR response body.</source>
        <translation>Die Verarbeitung des Bodys der ausgewählten HAR-Antwort konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Invalid HAR: response content.text is duplicated.</source>
        <translation>Ungültige HAR-Datei: content.text der Antwort ist doppelt vorhanden.</translation>
    </message>
    <message>
        <source>HAR file path is empty or invalid.</source>
        <translation>Der Pfad der HAR-Datei ist leer oder ungültig.</translation>
    </message>
    <message>
        <source>HAR file is not available or readable: %1</source>
        <translation>Die HAR-Datei ist nicht verfügbar oder nicht lesbar: %1</translation>
    </message>
    <message>
        <source>HAR file is empty: %1</source>
        <translation>Die HAR-Datei ist leer: %1</translation>
    </message>
    <message>
        <source>Could not open HAR file: %1</source>
        <translation>Die HAR-Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Could not read HAR file: %1</source>
        <translation>Die HAR-Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>HAR file changed while it was being read.</source>
        <translation>Die HAR-Datei hat sich während des Lesens geändert.</translation>
    </message>
    <message>
        <source>The HAR file changed after it was loaded.</source>
        <translation>Die HAR-Datei hat sich nach dem Laden geändert.</translation>
    </message>
    <message>
        <source>Invalid HAR JSON at byte %1: %2</source>
        <translation>Ungültiges HAR-JSON bei Byte %1: %2</translation>
    </message>
    <message>
        <source>Invalid HAR JSON: incomplete document.</source>
        <translation>Ungültiges HAR-JSON: unvollständiges Dokument.</translation>
    </message>
    <message>
        <source>The response is being read.</source>
        <translation>Die Antwort wird gelesen.</translation>
    </message>
    <message>
        <source>The body of this response was not stored.</source>
        <translation>Der Inhalt dieser Antwort wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>I2pSession</name>
    <message>
        <source>I2P: connecting to the network...</source>
        <translation>I2P: Verbindung zum Netzwerk wird hergestellt...</translation>
    </message>
    <message>
        <source>I2P could not start or stopped unexpectedly.</source>
        <translation>I2P konnte nicht gestartet werden oder wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>I2P process exited (code %1). Retry the connection.</source>
        <translation>Der I2P-Prozess wurde beendet (Code %1). Versuchen Sie erneut, die Verbindung herzustellen.</translation>
    </message>
    <message>
        <source>The previous I2P process is still stopping. Retry shortly.</source>
        <translation>Der vorherige I2P-Prozess wird noch beendet. Versuchen Sie es in Kürze erneut.</translation>
    </message>
    <message>
        <source>I2P requires an available local port and a valid .i2p outproxy URL.</source>
        <translation>I2P benötigt einen freien lokalen Port und eine gültige .i2p-Outproxy-URL.</translation>
    </message>
    <message>
        <source>The bundled i2pd %1 runtime is missing or incomplete.</source>
        <translation>Die mitgelieferte i2pd-%1-Laufzeitumgebung fehlt oder ist unvollständig.</translation>
    </message>
    <message>
        <source>Cannot create the I2P runtime directory.</source>
        <translation>Das I2P-Laufzeitverzeichnis kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot create an isolated I2P session.</source>
        <translation>Es kann keine isolierte I2P-Sitzung erstellt werden.</translation>
    </message>
    <message>
        <source>No local ports are available for I2P.</source>
        <translation>Für I2P sind keine lokalen Ports verfügbar.</translation>
    </message>
    <message>
        <source>Cannot write I2P configuration.</source>
        <translation>Die I2P-Konfiguration kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>I2P: starting...</source>
        <translation>I2P: wird gestartet...</translation>
    </message>
    <message>
        <source>Connection cancelled by the user.</source>
        <translation>Verbindung vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>I2P connection cancelled.</source>
        <translation>I2P-Verbindung abgebrochen.</translation>
    </message>
    <message>
        <source>I2P tunnels and the address book did not become ready within 5 minutes. Check network access and retry.</source>
        <translation>I2P-Tunnel und Adressbuch wurden nicht innerhalb von 5 Minuten bereit. Prüfen Sie den Netzwerkzugang und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The owned I2P router is not running.</source>
        <translation>Der eigene I2P-Router läuft nicht.</translation>
    </message>
    <message>
        <source>I2P control connection was lost. Browsing has been stopped.</source>
        <translation>Die I2P-Steuerverbindung wurde getrennt. Das Browsen wurde beendet.</translation>
    </message>
    <message>
        <source>The I2P router version does not match the bundled version.</source>
        <translation>Die Version des I2P-Routers stimmt nicht mit der mitgelieferten Version überein.</translation>
    </message>
    <message>
        <source>The bundled I2P router does not support address book readiness. Update the I2P runtime.</source>
        <translation>Der mitgelieferte I2P-Router unterstützt keine Bereitschaftsmeldung des Adressbuchs. Aktualisieren Sie die I2P-Laufzeitumgebung.</translation>
    </message>
    <message>
        <source>I2P tunnels became unavailable. Browsing has been stopped.</source>
        <translation>I2P-Tunnel sind nicht mehr verfügbar. Das Browsen wurde beendet.</translation>
    </message>
    <message>
        <source>I2P name resolution became unavailable. Browsing has been stopped.</source>
        <translation>Die I2P-Namensauflösung ist nicht mehr verfügbar. Das Browsen wurde beendet.</translation>
    </message>
    <message>
        <source>Preparing the I2P address book...</source>
        <translation>I2P-Adressbuch wird vorbereitet...</translation>
    </message>
    <message>
        <source>I2P ready. Internet sites use the configured outproxy.</source>
        <translation>I2P bereit. Internetseiten verwenden den konfigurierten Outproxy.</translation>
    </message>
</context>
<context>
    <name>Kalvent</name>
    <message>
        <source>Download unencrypted</source>
        <translation>Unverschlüsselt herunterladen</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Taking
Full Pageshot</source>
        <translation>Vollständige
Seitenaufnahme</translation>
    </message>
    <message>
        <source>Taking
Pageshot</source>
        <translation>Seitenaufnahme
läuft</translation>
    </message>
    <message>
        <source>Taking
Screenshot</source>
        <translation>Bildschirmfoto
läuft</translation>
    </message>
    <message>
        <source>Taking
Source Code</source>
        <translation>Quellcode
wird gesichert</translation>
    </message>
    <message>
        <source>Insufficient disk space</source>
        <translation>Nicht genügend Speicherplatz</translation>
    </message>
    <message>
        <source>Autoscroll is paused. Free disk space, then select Retry to continue. Close stops the current evidence and closes the acquisition, preserving the files already captured.</source>
        <translation>Das automatische Scrollen ist angehalten. Geben Sie Speicherplatz frei und wählen Sie dann „Wiederholen“, um fortzufahren. „Schließen“ beendet das aktuelle Beweismittel und schließt die Sicherung; die bereits erfassten Dateien bleiben erhalten.</translation>
    </message>
    <message>
        <source>Available: %1 GiB
Required reserve: %2 GiB
Location: %3</source>
        <translation>Verfügbar: %1 GiB
Erforderliche Reserve: %2 GiB
Speicherort: %3</translation>
    </message>
    <message>
        <source>Disk space could not be checked. Reconnect the acquisition drive and select Retry, or Close to end the acquisition.</source>
        <translation>Der Speicherplatz konnte nicht geprüft werden. Schließen Sie das Sicherungslaufwerk wieder an und wählen Sie „Wiederholen“ oder „Schließen“, um die Sicherung zu beenden.</translation>
    </message>
    <message>
        <source>Downloading
Video</source>
        <translation>Video wird
heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading
Video %1%</source>
        <translation>Video wird
heruntergeladen %1%</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Unable to decrypt and save the file. Check the password, destination and available disk space.</source>
        <translation>Die Datei kann nicht entschlüsselt und gespeichert werden. Prüfen Sie Passwort, Ziel und verfügbaren Speicherplatz.</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>Pfad auswählen</translation>
    </message>
    <message>
        <source>The selected response body is not available for download.</source>
        <translation>Der ausgewählte Antwort-Body ist nicht zum Download verfügbar.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>Der Body der ausgewählten HAR-Antwort ist nicht zum Download verfügbar.</translation>
    </message>
    <message>
        <source>This HAR contains only the captured prefix of the response body. The complete original response cannot be recovered from this HAR.</source>
        <translation>Diese HAR-Datei enthält nur den erfassten Anfang des Antwort-Bodys. Die vollständige ursprüngliche Antwort kann aus dieser HAR-Datei nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Missing bytes: %1</source>
        <translation>Fehlende Bytes: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Partial HAR response</source>
        <translation>Unvollständige HAR-Antwort</translation>
    </message>
    <message>
        <source>Save captured response prefix</source>
        <translation>Erfassten Anfang der Antwort speichern</translation>
    </message>
    <message>
        <source>Save raw response</source>
        <translation>Rohantwort speichern</translation>
    </message>
    <message>
        <source>Choose a destination outside the acquisition folder. Original evidence must remain unchanged.</source>
        <translation>Wählen Sie ein Ziel außerhalb des Sicherungsordners. Die ursprünglichen Beweismittel müssen unverändert bleiben.</translation>
    </message>
    <message>
        <source>Closing Session</source>
        <translation>Sitzung wird geschlossen</translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <translation>Beginn: %1 Ende: %2</translation>
    </message>
    <message>
        <source>The captured exchanges could not be read completely: %1</source>
        <translation>Die erfassten Austausche konnten nicht vollständig gelesen werden: %1</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>Eine Sicherung läuft. Beenden Sie sie in Quorvex, bevor Sie herunterfahren, neu starten oder sich abmelden.</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>Das Passwort war falsch. Geben Sie es erneut ein.</translation>
    </message>
    <message>
        <source>The secure download archive cannot be read: it may be damaged. Nothing was saved.</source>
        <translation>Das Archiv des sicheren Downloads kann nicht gelesen werden: Es ist möglicherweise beschädigt. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The decrypted file could not be written to %1. Nothing was saved.</source>
        <translation>Die entschlüsselte Datei konnte nicht nach %1 geschrieben werden. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file could not be saved to %1.</source>
        <translation>Die Datei konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The response body could not be saved to %1.</source>
        <translation>Der Antwortinhalt konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The HAR response body could not be saved to %1.</source>
        <translation>Der HAR-Antwortinhalt konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Datei nicht gespeichert</translation>
    </message>
    <message>
        <source>DOWNLOAD FINISHED</source>
        <translation>HERUNTERLADEN ABGESCHLOSSEN</translation>
    </message>
    <message>
        <source>The unencrypted file was written to:
%1</source>
        <translation>Die unverschlüsselte Datei wurde gespeichert unter:
%1</translation>
    </message>
    <message>
        <source>The download could not be saved to %1.</source>
        <translation>Der Download konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>This acquisition differs from what its sealing recorded: the last check of it found it altered.</source>
        <translation>Diese Sicherung weicht von dem ab, was ihre Versiegelung erfasst hat: Ihre letzte Prüfung hat sie als verändert befunden.</translation>
    </message>
    <message>
        <source>The details of that check name the files that differ.</source>
        <translation>Die Details dieser Prüfung nennen die abweichenden Dateien.</translation>
    </message>
    <message>
        <source>The files that differ:</source>
        <translation>Die abweichenden Dateien:</translation>
    </message>
    <message>
        <source>More files that differ: %1</source>
        <translation>Weitere abweichende Dateien: %1</translation>
    </message>
</context>
<context>
    <name>MailCaptureArea</name>
    <message>
        <source>Start Date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Enddatum:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Startdatum festlegen</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Enddatum festlegen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>MailController</name>
    <message>
        <source>%3 Total: %1 Filtered: %2</source>
        <translation>%3 Gesamt: %1 Gefiltert: %2</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Logging
In...</source>
        <translation>Anmeldung
läuft...</translation>
    </message>
    <message>
        <source>Counting Mail in Folders %1 from %2</source>
        <translation>E-Mails in Ordnern werden gezählt: %1 von %2</translation>
    </message>
    <message>
        <source>Counting
Mail</source>
        <translation>E-Mails werden
gezählt</translation>
    </message>
    <message>
        <source>Fetching Mail Headers...</source>
        <translation>E-Mail-Header werden abgerufen...</translation>
    </message>
    <message>
        <source>Fetching
Mail</source>
        <translation>E-Mails werden
abgerufen</translation>
    </message>
    <message>
        <source>Loading fetched Mail Headers...</source>
        <translation>Abgerufene E-Mail-Header werden geladen...</translation>
    </message>
    <message>
        <source>Fetching Mail Headers failed</source>
        <translation>Abrufen der E-Mail-Header fehlgeschlagen</translation>
    </message>
    <message>
        <source>Fetching Mail Headers in Folders %1 from %2</source>
        <translation>E-Mail-Header in Ordnern werden abgerufen: %1 von %2</translation>
    </message>
    <message>
        <source>Fetching Mail Headers %1 from %2</source>
        <translation>E-Mail-Header werden abgerufen: %1 von %2</translation>
    </message>
    <message>
        <source>Canceling after current email...</source>
        <translation>Abbruch nach der aktuellen E-Mail...</translation>
    </message>
    <message>
        <source>Stopping after current email...</source>
        <translation>Anhalten nach der aktuellen E-Mail...</translation>
    </message>
    <message>
        <source>Downloading Mail %1 from %2</source>
        <translation>E-Mail wird heruntergeladen: %1 von %2</translation>
    </message>
    <message>
        <source>Downloading
Mail</source>
        <translation>E-Mails werden
heruntergeladen</translation>
    </message>
    <message>
        <source>%1 of %2 marked mails not acquired</source>
        <translation>%1 von %2 markierten E-Mails nicht gesichert</translation>
    </message>
    <message>
        <source>The start date %1 is after the end date %2: no mail lies between them. Set the dates again to search.</source>
        <translation>Das Startdatum %1 liegt nach dem Enddatum %2: Dazwischen liegt keine E-Mail. Setzen Sie die Daten neu, um zu suchen.</translation>
    </message>
    <message>
        <source>This mail was acquired already, as the evidence %1 at %2: it is not downloaded again.

Email Server ID: %3
Email Subject: %4</source>
        <translation>Diese E-Mail wurde bereits gesichert, als Beweismittel %1 um %2: Sie wird nicht erneut heruntergeladen.

Server-ID der E-Mail: %3
E-Mail-Betreff: %4</translation>
    </message>
</context>
<context>
    <name>MailProgress</name>
    <message>
        <source>CANCELING...</source>
        <translation>WIRD ABGEBROCHEN...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>WIRD ANGEHALTEN...</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
</context>
<context>
    <name>MailTableModel</name>
    <message>
        <source>Mark</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>TimeStamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Beweismittel</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Notifications</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
</context>
<context>
    <name>PageShotOptions</name>
    <message>
        <source>Page Shot Options</source>
        <translation>Optionen für Seitenaufnahmen</translation>
    </message>
    <message>
        <source>Page Shots</source>
        <translation>Seitenaufnahmen</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Quellcode</translation>
    </message>
    <message>
        <source>Expand comment/replies</source>
        <translation>Kommentare/Antworten aufklappen</translation>
    </message>
    <message>
        <source>Download documents</source>
        <translation>Dokumente herunterladen</translation>
    </message>
    <message>
        <source>Close Acquisition when done</source>
        <translation>Sicherung nach Abschluss schließen</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>Scrollrichtung</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PageShotOptionsExperimental</name>
    <message>
        <source>Page Shot Mode</source>
        <translation>Modus der Seitenaufnahme</translation>
    </message>
    <message>
        <source>WYSIWYG</source>
        <translation>WYSIWYG</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimentell</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PageShotProgress</name>
    <message>
        <source>Capturing page evidence</source>
        <translation>Beweismittel der Seite werden erfasst</translation>
    </message>
    <message>
        <source>Source Length:</source>
        <translation>Quelltextlänge:</translation>
    </message>
    <message>
        <source>Images Taken:</source>
        <translation>Aufgenommene Bilder:</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(angehalten)</translation>
    </message>
    <message>
        <source>Expanding comments</source>
        <translation>Kommentare werden aufgeklappt</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>WIRD ANGEHALTEN...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>Content height: %1 pixels</source>
        <translation>Höhe des Inhalts: %1 Pixel</translation>
    </message>
    <message>
        <source>Waiting for content to load: %1 active spinners</source>
        <translation>Warten auf das Laden des Inhalts: %1 aktive Ladeanzeigen</translation>
    </message>
</context>
<context>
    <name>PageShotRadial</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
</context>
<context>
    <name>PickerOverlay</name>
    <message>
        <source>Element not found under the mouse pointer</source>
        <translation>Kein Element unter dem Mauszeiger gefunden</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Punkt auswählen</translation>
    </message>
</context>
<context>
    <name>ProxyStartupWindow</name>
    <message>
        <source>Connecting via %1...</source>
        <translation>Verbindung über %1 wird hergestellt...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The page is no longer available. Please try again.</source>
        <translation>Die Seite ist nicht mehr verfügbar. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Waiting for cookie consent</source>
        <translation>Warten auf Cookie-Einwilligung</translation>
    </message>
    <message>
        <source>Preparing page capture at 100% zoom</source>
        <translation>Seitenaufnahme bei 100 % Zoom wird vorbereitet</translation>
    </message>
    <message>
        <source>The page did not become ready at 100% zoom. No evidence was created. Please try again.</source>
        <translation>Die Seite wurde bei 100 % Zoom nicht bereit. Es wurde kein Beweismittel erstellt. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>RRRaw</name>
    <message>
        <source>[Response preview truncated]

</source>
        <translation>[Antwortvorschau gekürzt]

</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>ANFRAGE</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>ANTWORT</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Rohantwort</translation>
    </message>
    <message>
        <source>Save the raw response</source>
        <translation>Rohe Antwort speichern</translation>
    </message>
    <message>
        <source>The selected exchange has no response to save.</source>
        <translation>Der ausgewählte Austausch hat keine Antwort zum Speichern.</translation>
    </message>
</context>
<context>
    <name>RRTableModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>MIME</source>
        <translation>MIME</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>RecordDetails</name>
    <message>
        <source>Stable ID</source>
        <translation>Stabile ID</translation>
    </message>
    <message>
        <source>Run ID</source>
        <translation>Lauf-ID</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Ereignistyp</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>JSON DES BEWEISMITTELDATENSATZES (FORMATIERT)</translation>
    </message>
    <message>
        <source>EVIDENCE IDENTITY</source>
        <translation>BEWEISMITTELIDENTITÄT</translation>
    </message>
    <message>
        <source>Evidence row ID</source>
        <translation>Zeilen-ID des Beweismittels</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>Beweismittel-ID</translation>
    </message>
    <message>
        <source>Chain-of-custody event ID</source>
        <translation>Ereignis-ID der Beweismittelkette</translation>
    </message>
    <message>
        <source>Evidence type</source>
        <translation>Beweismitteltyp</translation>
    </message>
    <message>
        <source>Parent type</source>
        <translation>Übergeordneter Typ</translation>
    </message>
    <message>
        <source>EVIDENCE ARTIFACT</source>
        <translation>BEWEISMITTELARTEFAKT</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>URL 2</source>
        <translation>URL 2</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Seitentitel</translation>
    </message>
    <message>
        <source>Page title 2</source>
        <translation>Seitentitel 2</translation>
    </message>
    <message>
        <source>User agent</source>
        <translation>User-Agent</translation>
    </message>
    <message>
        <source>User agent 2</source>
        <translation>User-Agent 2</translation>
    </message>
    <message>
        <source>INTEGRITY</source>
        <translation>INTEGRITÄT</translation>
    </message>
    <message>
        <source>CHAIN OF CUSTODY</source>
        <translation>BEWEISMITTELKETTE</translation>
    </message>
    <message>
        <source>DATABASE RECORD (FORMATTED)</source>
        <translation>DATENBANKDATENSATZ (FORMATIERT)</translation>
    </message>
    <message>
        <source>TIMELINE EVENT</source>
        <translation>ZEITLEISTENEREIGNIS</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>SOURCE RECORD</source>
        <translation>QUELLDATENSATZ</translation>
    </message>
    <message>
        <source>CERTIFICATE %1 (chain index %2)</source>
        <translation>ZERTIFIKAT %1 (Kettenindex %2)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Serial (hex)</source>
        <translation>Seriennummer (hex)</translation>
    </message>
    <message>
        <source>Subject display name</source>
        <translation>Anzeigename des Inhabers</translation>
    </message>
    <message>
        <source>Issuer display name</source>
        <translation>Anzeigename des Ausstellers</translation>
    </message>
    <message>
        <source>Blacklisted</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Self-signed</source>
        <translation>Selbstsigniert</translation>
    </message>
    <message>
        <source>Subject attributes</source>
        <translation>Attribute des Inhabers</translation>
    </message>
    <message>
        <source>Issuer attributes</source>
        <translation>Attribute des Ausstellers</translation>
    </message>
    <message>
        <source>Alternative DNS names</source>
        <translation>Alternative DNS-Namen</translation>
    </message>
    <message>
        <source>Alternative email names</source>
        <translation>Alternative E-Mail-Namen</translation>
    </message>
    <message>
        <source>Alternative IP addresses</source>
        <translation>Alternative IP-Adressen</translation>
    </message>
    <message>
        <source>Public key algorithm</source>
        <translation>Algorithmus des öffentlichen Schlüssels</translation>
    </message>
    <message>
        <source>Public key length</source>
        <translation>Länge des öffentlichen Schlüssels</translation>
    </message>
    <message>
        <source>Public key type</source>
        <translation>Typ des öffentlichen Schlüssels</translation>
    </message>
    <message>
        <source>Public key PEM</source>
        <translation>Öffentlicher Schlüssel (PEM)</translation>
    </message>
    <message>
        <source>Public key DER (Base64)</source>
        <translation>Öffentlicher Schlüssel (DER, Base64)</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <source>Extension %1</source>
        <translation>Erweiterung %1</translation>
    </message>
    <message>
        <source>Certificate PEM</source>
        <translation>Zertifikat (PEM)</translation>
    </message>
    <message>
        <source>Certificate DER (Base64)</source>
        <translation>Zertifikat (DER, Base64)</translation>
    </message>
    <message>
        <source>OBSERVATION IDENTITY</source>
        <translation>BEOBACHTUNGSIDENTITÄT</translation>
    </message>
    <message>
        <source>Schema version</source>
        <translation>Schemaversion</translation>
    </message>
    <message>
        <source>Record type</source>
        <translation>Datensatztyp</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Terminal status</source>
        <translation>Endstatus</translation>
    </message>
    <message>
        <source>Source TLS info schema version</source>
        <translation>Schemaversion der TLS-Quellinformationen</translation>
    </message>
    <message>
        <source>TLS CONNECTION</source>
        <translation>TLS-VERBINDUNG</translation>
    </message>
    <message>
        <source>Certificate status</source>
        <translation>Zertifikatsstatus</translation>
    </message>
    <message>
        <source>Certificate has error</source>
        <translation>Zertifikat fehlerhaft</translation>
    </message>
    <message>
        <source>TLS protocol</source>
        <translation>TLS-Protokoll</translation>
    </message>
    <message>
        <source>Cipher suite</source>
        <translation>Cipher-Suite</translation>
    </message>
    <message>
        <source>TLS version ID</source>
        <translation>TLS-Versions-ID</translation>
    </message>
    <message>
        <source>Key exchange</source>
        <translation>Schlüsselaustausch</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Message authentication</source>
        <translation>Nachrichtenauthentifizierung</translation>
    </message>
    <message>
        <source>Issued by known root</source>
        <translation>Von bekannter Stammzertifizierungsstelle ausgestellt</translation>
    </message>
    <message>
        <source>Public-key pinning bypassed</source>
        <translation>Public-Key-Pinning umgangen</translation>
    </message>
    <message>
        <source>Client certificate sent</source>
        <translation>Client-Zertifikat gesendet</translation>
    </message>
    <message>
        <source>Encrypted ClientHello</source>
        <translation>Verschlüsseltes ClientHello</translation>
    </message>
    <message>
        <source>Handshake type</source>
        <translation>Handshake-Typ</translation>
    </message>
    <message>
        <source>Handshake type (raw)</source>
        <translation>Handshake-Typ (roh)</translation>
    </message>
    <message>
        <source>Key exchange group</source>
        <translation>Schlüsselaustauschgruppe</translation>
    </message>
    <message>
        <source>Key exchange group (raw)</source>
        <translation>Schlüsselaustauschgruppe (roh)</translation>
    </message>
    <message>
        <source>Peer signature algorithm</source>
        <translation>Signaturalgorithmus der Gegenstelle</translation>
    </message>
    <message>
        <source>Peer signature algorithm (raw)</source>
        <translation>Signaturalgorithmus der Gegenstelle (roh)</translation>
    </message>
    <message>
        <source>Navigation ID</source>
        <translation>Navigations-ID</translation>
    </message>
    <message>
        <source>Network error code</source>
        <translation>Netzwerkfehlercode</translation>
    </message>
    <message>
        <source>Connection info</source>
        <translation>Verbindungsinformationen</translation>
    </message>
    <message>
        <source>Connection info (raw)</source>
        <translation>Verbindungsinformationen (roh)</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>Remote endpoint</source>
        <translation>Entfernter Endpunkt</translation>
    </message>
    <message>
        <source>Navigation committed</source>
        <translation>Navigation bestätigt</translation>
    </message>
    <message>
        <source>Error page</source>
        <translation>Fehlerseite</translation>
    </message>
    <message>
        <source>Response cached</source>
        <translation>Antwort aus dem Cache</translation>
    </message>
    <message>
        <source>Fatal certificate error</source>
        <translation>Schwerwiegender Zertifikatsfehler</translation>
    </message>
    <message>
        <source>Public-key hashes</source>
        <translation>Hashes der öffentlichen Schlüssel</translation>
    </message>
    <message>
        <source>Public-key SHA-256 hashes</source>
        <translation>SHA-256-Hashes der öffentlichen Schlüssel</translation>
    </message>
    <message>
        <source>Signed certificate timestamps</source>
        <translation>Signierte Zertifikatszeitstempel</translation>
    </message>
    <message>
        <source>CT policy compliance</source>
        <translation>Einhaltung der CT-Richtlinie</translation>
    </message>
    <message>
        <source>OCSP response status</source>
        <translation>OCSP-Antwortstatus</translation>
    </message>
    <message>
        <source>OCSP revocation status</source>
        <translation>OCSP-Sperrstatus</translation>
    </message>
    <message>
        <source>CERTIFICATE FINGERPRINTS</source>
        <translation>ZERTIFIKAT-FINGERABDRÜCKE</translation>
    </message>
    <message>
        <source>Leaf SHA-256</source>
        <translation>SHA-256 des Endzertifikats</translation>
    </message>
    <message>
        <source>Verified chain SHA-256</source>
        <translation>SHA-256 der verifizierten Kette</translation>
    </message>
    <message>
        <source>Received chain SHA-256</source>
        <translation>SHA-256 der empfangenen Kette</translation>
    </message>
    <message>
        <source>Previous leaf SHA-256</source>
        <translation>SHA-256 des vorherigen Endzertifikats</translation>
    </message>
    <message>
        <source>Previous chain SHA-256</source>
        <translation>SHA-256 der vorherigen Kette</translation>
    </message>
    <message>
        <source>VERIFIED CERTIFICATE CHAIN</source>
        <translation>VERIFIZIERTE ZERTIFIKATSKETTE</translation>
    </message>
    <message>
        <source>RECEIVED CERTIFICATE CHAIN</source>
        <translation>EMPFANGENE ZERTIFIKATSKETTE</translation>
    </message>
    <message>
        <source>Original file name</source>
        <translation>Ursprünglicher Dateiname</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>Effective</source>
        <translation>Gültig ab</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Gültig bis</translation>
    </message>
</context>
<context>
    <name>RecordWords</name>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <source>LAX</source>
        <translation>GELOCKERT</translation>
    </message>
    <message>
        <source>STRICT</source>
        <translation>STRENG</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>NIEDRIG</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MITTEL</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>HOCH</translation>
    </message>
    <message>
        <source>UNSET</source>
        <translation>NICHT GESETZT</translation>
    </message>
    <message>
        <source>NON-SECURE</source>
        <translation>UNSICHER</translation>
    </message>
    <message>
        <source>SECURE</source>
        <translation>SICHER</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>SKRIPT</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>ANDERE</translation>
    </message>
</context>
<context>
    <name>RectangleSelector</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Redefine Area</source>
        <translation>Bereich neu festlegen</translation>
    </message>
    <message>
        <source>Take Evidence</source>
        <translation>Beweismittel aufnehmen</translation>
    </message>
</context>
<context>
    <name>RendererCrashNotice</name>
    <message>
        <source>The page renderer crashed. Reload the affected page to continue.</source>
        <translation>Der Seitenrenderer ist abgestürzt. Laden Sie die betroffene Seite neu, um fortzufahren.</translation>
    </message>
    <message>
        <source>The page renderer crashed during evidence capture. Capture may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>Der Seitenrenderer ist während der Beweismittelerfassung abgestürzt. Die Erfassung ist möglicherweise unvollständig. Sichten Sie das Beweismittel, bevor Sie die betroffene Seite neu laden.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence capture has ended and the data captured before the crash was saved. The capture is incomplete. Reload the affected page to continue.</source>
        <translation>Der Seitenrenderer ist abgestürzt. Die Beweismittelerfassung wurde beendet und die vor dem Absturz erfassten Daten wurden gespeichert. Die Erfassung ist unvollständig. Laden Sie die betroffene Seite neu, um fortzufahren.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence finalization failed. Existing files were retained, but the evidence package may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>Der Seitenrenderer ist abgestürzt. Der Abschluss des Beweismittels ist fehlgeschlagen. Vorhandene Dateien wurden beibehalten, aber das Beweismittelpaket ist möglicherweise unvollständig. Sichten Sie das Beweismittel, bevor Sie die betroffene Seite neu laden.</translation>
    </message>
</context>
<context>
    <name>ReviewDownloadsPage</name>
    <message>
        <source>Downloaded file not available</source>
        <translation>Heruntergeladene Datei nicht verfügbar</translation>
    </message>
    <message>
        <source>Summary file not available</source>
        <translation>Zusammenfassungsdatei nicht verfügbar</translation>
    </message>
    <message>
        <source>No file was downloaded in this acquisition.</source>
        <translation>In dieser Sicherung wurde keine Datei heruntergeladen.</translation>
    </message>
</context>
<context>
    <name>ReviewEmailsPage</name>
    <message>
        <source>SOURCE</source>
        <translation>QUELLE</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VORSCHAU</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(kein Betreff)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(kein Datum)</translation>
    </message>
    <message>
        <source>The HTML part of this mail is not beside it in the acquisition.</source>
        <translation>Der HTML-Teil dieser E-Mail liegt in der Sicherung nicht neben ihr.</translation>
    </message>
    <message>
        <source>This mail has no HTML part: PREVIEW shows its text.</source>
        <translation>Diese E-Mail hat keinen HTML-Teil: VORSCHAU zeigt ihren Text.</translation>
    </message>
</context>
<context>
    <name>ReviewFileNames</name>
    <message>
        <source>%1 (original name: %2)</source>
        <translation>%1 (ursprünglicher Name: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewResourcesPage</name>
    <message>
        <source>Network resource view (RR)</source>
        <translation>Ansicht der Netzwerkressourcen (RR)</translation>
    </message>
    <message>
        <source>Network resource view (HAR)</source>
        <translation>Ansicht der Netzwerkressourcen (HAR)</translation>
    </message>
    <message>
        <source>Network resource view</source>
        <translation>Ansicht der Netzwerkressourcen</translation>
    </message>
    <message>
        <source>Loading captured exchanges: %1</source>
        <translation>Erfasste Austausche werden geladen: %1</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>RR</translation>
    </message>
    <message>
        <source>HAR</source>
        <translation>HAR</translation>
    </message>
    <message>
        <source>Search timestamp, method, URL, host, status or type</source>
        <translation>Zeitstempel, Methode, URL, Host, Status oder Typ durchsuchen</translation>
    </message>
    <message>
        <source>Search timestamp, method, status, MIME type, size or URL</source>
        <translation>Zeitstempel, Methode, Status, MIME-Typ, Größe oder URL durchsuchen</translation>
    </message>
</context>
<context>
    <name>ReviewSqlite</name>
    <message>
        <source>unknown SQLite error</source>
        <translation>unbekannter SQLite-Fehler</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPage</name>
    <message>
        <source>Video not found or recorded due an internal error.</source>
        <translation>Video nicht gefunden oder aufgrund eines internen Fehlers nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The user disabled the video recording for this acquisition.</source>
        <translation>Der Benutzer hat die Videoaufzeichnung für diese Sicherung deaktiviert.</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPlayer</name>
    <message>
        <source>The video could not be played.</source>
        <translation>Das Video konnte nicht wiedergegeben werden.</translation>
    </message>
    <message>
        <source>The selected event is outside the available video duration.</source>
        <translation>Das ausgewählte Ereignis liegt außerhalb der verfügbaren Videodauer.</translation>
    </message>
    <message>
        <source>The requested video context interval is unavailable.</source>
        <translation>Das angeforderte Intervall des Videokontexts ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The video file path is unavailable.</source>
        <translation>Der Pfad der Videodatei ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>VOL</source>
        <translation>LAUTST.</translation>
    </message>
    <message>
        <source>The video is playing.</source>
        <translation>Das Video wird abgespielt.</translation>
    </message>
    <message>
        <source>No video is loaded.</source>
        <translation>Es ist kein Video geladen.</translation>
    </message>
    <message>
        <source>The video is not playing.</source>
        <translation>Das Video wird nicht abgespielt.</translation>
    </message>
</context>
<context>
    <name>ReviewWindowLogic</name>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash</source>
        <translation>SHA2_256-Datei-Hash</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>ScreenRegionSelector</name>
    <message>
        <source>Move the region or drag its edges, then take it with the toolbar&apos;s camera button. Escape cancels.</source>
        <translation>Verschieben Sie den Bereich oder ziehen Sie an seinen Kanten und übernehmen Sie ihn dann mit der Kamera-Schaltfläche der Werkzeugleiste. Escape bricht ab.</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>Ziehen Sie über den Bildschirm, um den Bereich zu markieren. Escape bricht ab.</translation>
    </message>
</context>
<context>
    <name>ScrolledTreeView</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>SocialInfoDialog</name>
    <message>
        <source>Social info</source>
        <translation>Social-Media-Info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reading social information…</source>
        <translation>Social-Media-Informationen werden gelesen…</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>SocialInfoModel</name>
    <message>
        <source>The active page is not available.</source>
        <translation>Die aktive Seite ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Social information could not be read.</source>
        <translation>Die Social-Media-Informationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Social metadata rules are not available for this acquisition.</source>
        <translation>Für diese Sicherung sind keine Regeln für Social-Media-Metadaten verfügbar.</translation>
    </message>
    <message>
        <source>Social information is not available for this page.</source>
        <translation>Für diese Seite sind keine Social-Media-Informationen verfügbar.</translation>
    </message>
    <message>
        <source>Social information capture timed out.</source>
        <translation>Zeitüberschreitung bei der Erfassung der Social-Media-Informationen.</translation>
    </message>
    <message>
        <source>The page changed while social information was being read.</source>
        <translation>Die Seite hat sich geändert, während die Social-Media-Informationen gelesen wurden.</translation>
    </message>
    <message>
        <source>No matching social post metadata was found.</source>
        <translation>Es wurden keine passenden Metadaten eines Social-Media-Beitrags gefunden.</translation>
    </message>
</context>
<context>
    <name>StartupEndpointCheck</name>
    <message>
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung bei der Anfrage.</translation>
    </message>
    <message>
        <source>The service response is too large.</source>
        <translation>Die Antwort des Dienstes ist zu groß.</translation>
    </message>
    <message>
        <source>HTTP error %1.</source>
        <translation>HTTP-Fehler %1.</translation>
    </message>
    <message>
        <source>Network error %1.</source>
        <translation>Netzwerkfehler %1.</translation>
    </message>
    <message>
        <source>The startup connection check timed out.</source>
        <translation>Zeitüberschreitung bei der Prüfung der Startverbindung.</translation>
    </message>
    <message>
        <source>The startup configuration service address is invalid.</source>
        <translation>Die Adresse des Startkonfigurationsdienstes ist ungültig.</translation>
    </message>
    <message>
        <source>Could not load startup configuration from %1: %2</source>
        <translation>Die Startkonfiguration konnte nicht von %1 geladen werden: %2</translation>
    </message>
    <message>
        <source>The startup configuration service returned invalid JSON.</source>
        <translation>Der Startkonfigurationsdienst hat ungültiges JSON geliefert.</translation>
    </message>
    <message>
        <source>The startup configuration has no IP service addresses.</source>
        <translation>Die Startkonfiguration enthält keine Adressen von IP-Diensten.</translation>
    </message>
    <message>
        <source>The startup configuration contains an invalid IP service address.</source>
        <translation>Die Startkonfiguration enthält eine ungültige Adresse eines IP-Dienstes.</translation>
    </message>
    <message>
        <source>The IP service returned invalid location data.</source>
        <translation>Der IP-Dienst hat ungültige Standortdaten geliefert.</translation>
    </message>
    <message>
        <source>Could not contact IP service %1: %2</source>
        <translation>Der IP-Dienst %1 konnte nicht erreicht werden: %2</translation>
    </message>
</context>
<context>
    <name>SummaryPreviewPane</name>
    <message>
        <source>Preview is not available for this file. Use Download in the file&apos;s context menu to save it.</source>
        <translation>Für diese Datei ist keine Vorschau verfügbar. Verwenden Sie „Herunterladen“ im Kontextmenü der Datei, um sie zu speichern.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Vorschau auf das erste 1 MiB begrenzt. Die Originaldatei bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>SummaryTextPreviewModel</name>
    <message>
        <source>The selected file is not an available local file in this acquisition.</source>
        <translation>Die ausgewählte Datei ist keine verfügbare lokale Datei dieser Sicherung.</translation>
    </message>
    <message>
        <source>The selected file could not be opened.</source>
        <translation>Die ausgewählte Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The selected file could not be read.</source>
        <translation>Die ausgewählte Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The selected file could not be decoded as text.</source>
        <translation>Die ausgewählte Datei konnte nicht als Text dekodiert werden.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Support-Ticket eröffnen</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Neue Funktion anfragen</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>Support-Ticket</translation>
    </message>
    <message>
        <source>New Feature Request</source>
        <translation>Neue Funktion anfragen</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Fehler melden</translation>
    </message>
</context>
<context>
    <name>TimelineDetailsDialog</name>
    <message>
        <source>COPY ALL</source>
        <translation>ALLES KOPIEREN</translation>
    </message>
</context>
<context>
    <name>TimelineReview</name>
    <message>
        <source>Copying record %1 of %2…</source>
        <translation>Datensatz %1 von %2 wird kopiert…</translation>
    </message>
    <message>
        <source>Nothing was copied: %1 of %2 records could be read.</source>
        <translation>Nichts wurde kopiert: %1 von %2 Datensätzen konnten gelesen werden.</translation>
    </message>
    <message>
        <source>Complete record unavailable: %1</source>
        <translation>Vollständiger Datensatz nicht verfügbar: %1</translation>
    </message>
</context>
<context>
    <name>TlsCertificateDetails</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;nicht verfügbar&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;leer&gt;</translation>
    </message>
</context>
<context>
    <name>TlsCertificateReview</name>
    <message>
        <source>CERTIFICATE REVIEW MODEL UNAVAILABLE</source>
        <translation>MODELL DER ZERTIFIKATSSICHTUNG NICHT VERFÜGBAR</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE NOT COLLECTED</source>
        <translation>ZERTIFIKATS-BEWEISMITTEL NICHT ERFASST</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE COULD NOT BE READ</source>
        <translation>ZERTIFIKATS-BEWEISMITTEL KONNTEN NICHT GELESEN WERDEN</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATE OBSERVATIONS</source>
        <translation>KEINE TLS-ZERTIFIKATSBEOBACHTUNGEN</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>KEINE TLS-ZERTIFIKATE IN DER ANSICHT</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES LOADED</source>
        <translation>KEINE TLS-ZERTIFIKATE GELADEN</translation>
    </message>
    <message>
        <source>The TLS certificate review model is not connected.</source>
        <translation>Das Modell der TLS-Zertifikatssichtung ist nicht verbunden.</translation>
    </message>
    <message>
        <source>This acquisition does not contain a TLS certificate evidence database.</source>
        <translation>Diese Sicherung enthält keine Beweismitteldatenbank für TLS-Zertifikate.</translation>
    </message>
    <message>
        <source>The certificate evidence database is missing data or is corrupt.</source>
        <translation>In der Beweismitteldatenbank der Zertifikate fehlen Daten oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The evidence database is valid but contains no TLS certificate observations.</source>
        <translation>Die Beweismitteldatenbank ist gültig, enthält aber keine TLS-Zertifikatsbeobachtungen.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Ändern oder löschen Sie die aktiven Filter, um andere Beobachtungen zu sehen.</translation>
    </message>
    <message>
        <source>No certificate records are available on the current page.</source>
        <translation>Auf der aktuellen Seite sind keine Zertifikatsdatensätze verfügbar.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Erstmals beobachtet</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Erneut beobachtet</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Alle Profile</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>Alle Hosts</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Host, URL, Zertifikat oder Fingerabdruck suchen</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>TLS-Zertifikatsbeobachtungen durchsuchen</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Zertifikatssuche löschen</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Hostfilter</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Ereignisfilter</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Profilfilter</translation>
    </message>
    <message>
        <source>TLS certificate observations in chronological order</source>
        <translation>TLS-Zertifikatsbeobachtungen in chronologischer Reihenfolge</translation>
    </message>
    <message>
        <source>Certificate evidence unavailable</source>
        <translation>Zertifikats-Beweismittel nicht verfügbar</translation>
    </message>
    <message>
        <source>HOST UNAVAILABLE</source>
        <translation>HOST NICHT VERFÜGBAR</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Gültigkeit</translation>
    </message>
    <message>
        <source>FULL TLS CERTIFICATE EVIDENCE</source>
        <translation>VOLLSTÄNDIGE TLS-ZERTIFIKATS-BEWEISMITTEL</translation>
    </message>
    <message>
        <source>SELECT A TLS CERTIFICATE OBSERVATION</source>
        <translation>WÄHLEN SIE EINE TLS-ZERTIFIKATSBEOBACHTUNG</translation>
    </message>
    <message>
        <source>Choose an observation from the chronological list to inspect the connection, both certificate chains and complete evidence JSON.</source>
        <translation>Wählen Sie eine Beobachtung aus der chronologischen Liste, um die Verbindung, beide Zertifikatsketten und das vollständige Beweismittel-JSON zu untersuchen.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>ALLES KOPIEREN</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Vollständige TLS-Zertifikats-Beweismittel</translation>
    </message>
    <message>
        <source>(subject unavailable)</source>
        <translation>(Antragsteller nicht verfügbar)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 von %n passenden Datensatz geladen</numerusform>
            <numerusform>%1 von %n passenden Datensätzen geladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 von %n Datensatz geladen</numerusform>
            <numerusform>%1 von %n Datensätzen geladen</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed TLS certificate observations</source>
        <translation>Die vollständigen Datensätze aller aufgeführten TLS-Zertifikatsbeobachtungen kopieren</translation>
    </message>
    <message numerus="yes">
        <source>%n TLS certificate evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n TLS-Zertifikats-Beweismitteldatensatz in die Zwischenablage kopiert; %1 davon ohne vollständigen Datensatz.</numerusform>
            <numerusform>%n TLS-Zertifikats-Beweismitteldatensätze in die Zwischenablage kopiert; %1 davon ohne vollständigen Datensatz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete TLS certificate evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n vollständiger TLS-Zertifikats-Beweismitteldatensatz in die Zwischenablage kopiert.</numerusform>
            <numerusform>%n vollständige TLS-Zertifikats-Beweismitteldatensätze in die Zwischenablage kopiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TlsCertificateReviewModel</name>
    <message>
        <source>TLS certificate evidence database &apos;%1&apos; does not exist</source>
        <translation>Die Beweismitteldatenbank für TLS-Zertifikate „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>Cannot open TLS certificate evidence database &apos;%1&apos; read-only: %2</source>
        <translation>Die Beweismitteldatenbank für TLS-Zertifikate „%1“ kann nicht schreibgeschützt geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for TLS certificate database &apos;%1&apos;: %2</source>
        <translation>Der Nur-Abfrage-Modus für die TLS-Zertifikatsdatenbank „%1“ kann nicht aktiviert werden: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; did not enter query-only mode</source>
        <translation>Die TLS-Zertifikatsdatenbank „%1“ ist nicht in den Nur-Abfrage-Modus gewechselt</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; failed quick_check: %2</source>
        <translation>Die TLS-Zertifikatsdatenbank „%1“ hat quick_check nicht bestanden: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate schema version from &apos;%1&apos;: %2</source>
        <translation>Die Schemaversion der TLS-Zertifikate kann nicht aus „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>Die TLS-Zertifikatsdatenbank „%1“ hat die Schemaversion %3 (%2); unterstützt wird Version %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>nicht unterstützt</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>nicht unterstützt, zukünftig</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate metadata from &apos;%1&apos;: %2</source>
        <translation>Die Metadaten der TLS-Zertifikate können nicht aus „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has invalid artifact metadata</source>
        <translation>Die TLS-Zertifikatsdatenbank „%1“ hat ungültige Artefaktmetadaten</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate schema in &apos;%1&apos;: %2</source>
        <translation>Das Schema der TLS-Zertifikate in „%1“ kann nicht untersucht werden: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required timeline columns</source>
        <translation>Der TLS-Zertifikatsdatenbank „%1“ fehlen erforderliche Spalten der Zeitleiste</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate child schema in &apos;%1&apos;: %2</source>
        <translation>Das untergeordnete Schema der TLS-Zertifikate in „%1“ kann nicht untersucht werden: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required certificate columns</source>
        <translation>Der TLS-Zertifikatsdatenbank „%1“ fehlen erforderliche Zertifikatsspalten</translation>
    </message>
    <message>
        <source>Cannot count TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>TLS-Zertifikatsbeobachtungen in „%1“ können nicht gezählt werden: %2</translation>
    </message>
    <message>
        <source>TLS certificate observation count in &apos;%1&apos; is outside the supported range</source>
        <translation>Die Anzahl der TLS-Zertifikatsbeobachtungen in „%1“ liegt außerhalb des unterstützten Bereichs</translation>
    </message>
    <message>
        <source>Cannot prepare filtered TLS certificate count for &apos;%1&apos;: %2</source>
        <translation>Die gefilterte Zählung der TLS-Zertifikate für „%1“ kann nicht vorbereitet werden: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>Gefilterte TLS-Zertifikatsbeobachtungen in „%1“ können nicht gezählt werden: %2</translation>
    </message>
    <message>
        <source>Filtered TLS certificate count in &apos;%1&apos; is outside the supported range</source>
        <translation>Die gefilterte Anzahl der TLS-Zertifikate in „%1“ liegt außerhalb des unterstützten Bereichs</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>Die Hosts der TLS-Zertifikate können nicht aus „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>Das Lesen der Hosts der TLS-Zertifikate aus „%1“ kann nicht abgeschlossen werden: %2</translation>
    </message>
    <message>
        <source>Cannot prepare TLS certificate summaries for &apos;%1&apos;: %2</source>
        <translation>Die Zusammenfassungen der TLS-Zertifikate für „%1“ können nicht vorbereitet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate summaries from &apos;%1&apos;: %2</source>
        <translation>Die Zusammenfassungen der TLS-Zertifikate können nicht aus „%1“ gelesen werden: %2</translation>
    </message>
    <message>
        <source>TLS certificate summary count changed while reading &apos;%1&apos;</source>
        <translation>Die Anzahl der TLS-Zertifikatszusammenfassungen hat sich beim Lesen von „%1“ geändert</translation>
    </message>
    <message>
        <source>TLS certificate review row %1 is outside the loaded range</source>
        <translation>Zeile %1 der TLS-Zertifikatssichtung liegt außerhalb des geladenen Bereichs</translation>
    </message>
    <message>
        <source>TLS certificate evidence database is unavailable</source>
        <translation>Die Beweismitteldatenbank für TLS-Zertifikate ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate record run &apos;%1&apos; sequence %2 from &apos;%3&apos;: %4</source>
        <translation>TLS-Zertifikatsdatensatz, Lauf „%1“, Sequenz %2 kann nicht aus „%3“ gelesen werden: %4</translation>
    </message>
    <message>
        <source>TLS certificate record identity is not unique in &apos;%1&apos;</source>
        <translation>Die Identität des TLS-Zertifikatsdatensatzes ist in „%1“ nicht eindeutig</translation>
    </message>
    <message>
        <source>TLS certificate record contains invalid JSON in &apos;%1&apos;: %2</source>
        <translation>Der TLS-Zertifikatsdatensatz enthält ungültiges JSON in „%1“: %2</translation>
    </message>
    <message>
        <source>root is not an object</source>
        <translation>Wurzel ist kein Objekt</translation>
    </message>
</context>
<context>
    <name>TlsCertificateTimeline</name>
    <message>
        <source>%1 captured · %2 first observed · %3 reobserved · %4 changed</source>
        <translation>%1 erfasst · %2 erstmals beobachtet · %3 erneut beobachtet · %4 geändert</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>Alle Hosts</translation>
    </message>
    <message>
        <source>View cleared. The certificate evidence was not deleted.</source>
        <translation>Ansicht geleert. Die Zertifikats-Beweismittel wurden nicht gelöscht.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>„Ansicht leeren“ ist für dieses Aufzeichnungsmodell nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Unbekannte Zeit</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence copied to clipboard.</source>
        <translation>Vollständige TLS-Zertifikats-Beweismittel in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Erstmals beobachtet</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Erneut beobachtet</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Alle Profile</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>TLS CERTIFICATES</source>
        <translation>TLS-ZERTIFIKATE</translation>
    </message>
    <message>
        <source>Close TLS certificates</source>
        <translation>TLS-Zertifikate schließen</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Host, URL, Zertifikat oder Fingerabdruck suchen</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>TLS-Zertifikatsbeobachtungen durchsuchen</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Zertifikatssuche löschen</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Hostfilter</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Ereignisfilter</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Profilfilter</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>AUTO-SCROLLEN ANHALTEN</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>LIVE FOLGEN (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>LIVE FOLGEN</translation>
    </message>
    <message>
        <source>Pause automatic scrolling</source>
        <translation>Automatisches Scrollen anhalten</translation>
    </message>
    <message>
        <source>Follow live certificate observations</source>
        <translation>Zertifikatsbeobachtungen live folgen</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>ANSICHT LEEREN</translation>
    </message>
    <message>
        <source>Clear certificate view</source>
        <translation>Zertifikatsansicht leeren</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Leert nur die Zeilen der Oberfläche; aufgezeichnete Beweismittel bleiben unverändert.</translation>
    </message>
    <message>
        <source>TLS certificate observations</source>
        <translation>TLS-Zertifikatsbeobachtungen</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EREIGNIS</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>HOST</translation>
    </message>
    <message>
        <source>LEAF SUBJECT</source>
        <translation>ANTRAGSTELLER (LEAF)</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>CERTIFICATE RECORDER NOT CONNECTED</source>
        <translation>ZERTIFIKATSAUFZEICHNUNG NICHT VERBUNDEN</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>KEINE TLS-ZERTIFIKATE IN DER ANSICHT</translation>
    </message>
    <message>
        <source>Pass the TLS certificate timeline model when showing this panel.</source>
        <translation>Übergeben Sie das Zeitleistenmodell der TLS-Zertifikate, wenn Sie dieses Feld anzeigen.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Ändern oder löschen Sie die aktiven Filter, um andere Beobachtungen zu sehen.</translation>
    </message>
    <message>
        <source>TLS certificate observations will appear here while browsing.</source>
        <translation>TLS-Zertifikatsbeobachtungen erscheinen hier während des Browsens.</translation>
    </message>
    <message>
        <source>TLS CERTIFICATE DETAILS</source>
        <translation>TLS-ZERTIFIKATSDETAILS</translation>
    </message>
    <message>
        <source>Close certificate details</source>
        <translation>Zertifikatsdetails schließen</translation>
    </message>
    <message>
        <source>TLS certificate observation details</source>
        <translation>Details der TLS-Zertifikatsbeobachtung</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Vollständige TLS-Zertifikats-Beweismittel</translation>
    </message>
    <message>
        <source>Copy all TLS certificate details</source>
        <translation>Alle TLS-Zertifikatsdetails kopieren</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>startet</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>zeichnet auf</translation>
    </message>
    <message>
        <source>finalized</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>FIRST OBSERVED</source>
        <translation>ERSTMALS BEOBACHTET</translation>
    </message>
    <message>
        <source>REOBSERVED</source>
        <translation>ERNEUT BEOBACHTET</translation>
    </message>
    <message>
        <source>CHANGED</source>
        <translation>GEÄNDERT</translation>
    </message>
    <message>
        <source>SUCCEEDED</source>
        <translation>ERFOLGREICH</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>ABGEBROCHEN</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Aussteller</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>BEOBACHTET</translation>
    </message>
</context>
<context>
    <name>UA</name>
    <message>
        <source>Change User Agent</source>
        <translation>User-Agent ändern</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>Ihren User-Agent eingeben</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Klicken Sie auf „OK“, um den User-Agent zu ändern, oder auf „Abbrechen“, um zur Fallübersicht zurückzukehren.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VideoProgress</name>
    <message>
        <source>Preparing video recorder</source>
        <translation>Videoaufzeichnung wird vorbereitet</translation>
    </message>
    <message>
        <source>Waiting for video recorder to initialize...</source>
        <translation>Warten auf die Initialisierung der Videoaufzeichnung...</translation>
    </message>
</context>
<context>
    <name>WebArchiveModel</name>
    <message>
        <source>Unknown web archive provider: %1</source>
        <translation>Unbekannter Webarchiv-Anbieter: %1</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Start date must not be later than end date.</source>
        <translation>Das Startdatum darf nicht nach dem Enddatum liegen.</translation>
    </message>
    <message>
        <source>Enter a complete HTTP or HTTPS URL.</source>
        <translation>Geben Sie eine vollständige HTTP- oder HTTPS-URL ein.</translation>
    </message>
    <message>
        <source>%1 must use YYYY-MM-DD.</source>
        <translation>%1 muss das Format JJJJ-MM-TT haben.</translation>
    </message>
</context>
<context>
    <name>WebArchivePanel</name>
    <message>
        <source>Wayback Machine</source>
        <translation>Wayback Machine</translation>
    </message>
    <message>
        <source>The date selector could not be opened.</source>
        <translation>Die Datumsauswahl konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The current page cannot be searched with %1.</source>
        <translation>Die aktuelle Seite kann nicht mit %1 durchsucht werden.</translation>
    </message>
    <message>
        <source>%1 search service is unavailable.</source>
        <translation>Der Suchdienst %1 ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Enter a valid HTTP or HTTPS page URL.</source>
        <translation>Geben Sie eine gültige HTTP- oder HTTPS-Seiten-URL ein.</translation>
    </message>
    <message>
        <source>Enter both dates in YYYY-MM-DD format.</source>
        <translation>Geben Sie beide Daten im Format JJJJ-MM-TT ein.</translation>
    </message>
    <message>
        <source>The From date cannot be later than the To date.</source>
        <translation>Das Von-Datum darf nicht nach dem Bis-Datum liegen.</translation>
    </message>
    <message>
        <source>WEB ARCHIVE</source>
        <translation>WEBARCHIV</translation>
    </message>
    <message>
        <source>Find and open an earlier version of the current page</source>
        <translation>Eine frühere Version der aktuellen Seite finden und öffnen</translation>
    </message>
    <message>
        <source>Close Web Archive</source>
        <translation>Webarchiv schließen</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>PAGE URL</source>
        <translation>SEITEN-URL</translation>
    </message>
    <message>
        <source>https://www.example.com/page</source>
        <translation>https://www.example.com/page</translation>
    </message>
    <message>
        <source>Page URL to search</source>
        <translation>Zu suchende Seiten-URL</translation>
    </message>
    <message>
        <source>USE CURRENT PAGE</source>
        <translation>AKTUELLE SEITE VERWENDEN</translation>
    </message>
    <message>
        <source>Use current page URL</source>
        <translation>URL der aktuellen Seite verwenden</translation>
    </message>
    <message>
        <source>FROM (UTC)</source>
        <translation>VON (UTC)</translation>
    </message>
    <message>
        <source>First capture date, inclusive, UTC</source>
        <translation>Erstes Aufnahmedatum, einschließlich, UTC</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Startdatum festlegen</translation>
    </message>
    <message>
        <source>TO (UTC)</source>
        <translation>BIS (UTC)</translation>
    </message>
    <message>
        <source>Last capture date, inclusive, UTC</source>
        <translation>Letztes Aufnahmedatum, einschließlich, UTC</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Enddatum festlegen</translation>
    </message>
    <message>
        <source>The range is inclusive. The default covers the last three months.</source>
        <translation>Der Zeitraum ist einschließlich. Standardmäßig werden die letzten drei Monate abgedeckt.</translation>
    </message>
    <message>
        <source>CANCEL SEARCH</source>
        <translation>SUCHE ABBRECHEN</translation>
    </message>
    <message>
        <source>SEARCH SNAPSHOTS</source>
        <translation>SNAPSHOTS SUCHEN</translation>
    </message>
    <message>
        <source>Cancel %1 search</source>
        <translation>%1-Suche abbrechen</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 durchsuchen</translation>
    </message>
    <message>
        <source>No snapshots were found in this date range.</source>
        <translation>In diesem Zeitraum wurden keine Snapshots gefunden.</translation>
    </message>
    <message>
        <source>Enter a page URL to search %1.</source>
        <translation>Geben Sie eine Seiten-URL ein, um %1 zu durchsuchen.</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>More available</source>
        <translation>Weitere verfügbar</translation>
    </message>
    <message>
        <source>Snapshots from %1</source>
        <translation>Snapshots von %1</translation>
    </message>
    <message>
        <source>Snapshot from %1 captured at %2</source>
        <translation>Snapshot von %1, aufgenommen am %2</translation>
    </message>
    <message>
        <source>Archived page</source>
        <translation>Archivierte Seite</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ÖFFNEN</translation>
    </message>
    <message>
        <source>Open archived snapshot</source>
        <translation>Archivierten Snapshot öffnen</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>VERGLEICHEN</translation>
    </message>
    <message>
        <source>Compare archived snapshot with current page</source>
        <translation>Archivierten Snapshot mit der aktuellen Seite vergleichen</translation>
    </message>
    <message>
        <source>LOAD MORE</source>
        <translation>MEHR LADEN</translation>
    </message>
    <message>
        <source>Load more %1 snapshots</source>
        <translation>Weitere %1-Snapshots laden</translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n Snapshot</numerusform>
            <numerusform>%n Snapshots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>New tab</source>
        <translation>Neuer Tab</translation>
    </message>
</context>
<context>
    <name>WebTab</name>
    <message>
        <source>Change user agent</source>
        <translation>User-Agent ändern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Zur URL</translation>
    </message>
</context>
<context>
    <name>WebTabBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Scroll tabs left</source>
        <translation>Tabs nach links scrollen</translation>
    </message>
    <message>
        <source>Scroll tabs right</source>
        <translation>Tabs nach rechts scrollen</translation>
    </message>
    <message>
        <source>No tab is open.</source>
        <translation>Es ist kein Tab geöffnet.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Eine Aufnahme läuft: Warten Sie, bis sie endet.</translation>
    </message>
    <message>
        <source>This tab has no earlier page.</source>
        <translation>Dieser Tab hat keine frühere Seite.</translation>
    </message>
    <message>
        <source>This tab has no later page.</source>
        <translation>Dieser Tab hat keine spätere Seite.</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Zur URL</translation>
    </message>
</context>
<context>
    <name>WebTabButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Eine Aufnahme läuft: Warten Sie, bis sie endet.</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Fenster wiederherstellen</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Fenster maximieren</translation>
    </message>
</context>
</TS>
