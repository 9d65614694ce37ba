<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>UPDATER</source>
        <translation>AKTUALISIERUNG</translation>
    </message>
    <message>
        <source>Update not found.</source>
        <translation>Kein Update gefunden.</translation>
    </message>
    <message>
        <source>Quorvex Viewer</source>
        <translation>Quorvex Viewer</translation>
    </message>
    <message>
        <source>Quorvex</source>
        <translation>Quorvex</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>Betriebssystem:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Screen Resolution:</source>
        <translation>Bildschirmauflösung:</translation>
    </message>
    <message>
        <source>Actual Time:</source>
        <translation>Aktuelle Zeit:</translation>
    </message>
    <message>
        <source>HostID:</source>
        <translation>Host-ID:</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Logs folder</source>
        <translation>Protokollordner</translation>
    </message>
    <message>
        <source>Enable Debug Mode</source>
        <translation>Debug-Modus aktivieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>3rd Party</source>
        <translation>Drittanbieter</translation>
    </message>
    <message>
        <source>Do You want to update to new version &apos;%1&apos;?</source>
        <translation>Möchten Sie auf die neue Version „%1“ aktualisieren?</translation>
    </message>
</context>
<context>
    <name>AcquisitionDetail</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>Sicher mit Fallback</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Nur sicher</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Alle akzeptieren</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Alle ablehnen</translation>
    </message>
    <message>
        <source>Acquisition ID:</source>
        <translation>Sicherungs-ID:</translation>
    </message>
    <message>
        <source>Acquisition Name:</source>
        <translation>Sicherungsname:</translation>
    </message>
    <message>
        <source>Acquisition Type:</source>
        <translation>Sicherungstyp:</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>Ermittler:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>Ausgangsland:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Gestartet am:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Abgeschlossen am:</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>User-Agent:</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS über HTTPS:</translation>
    </message>
    <message>
        <source>Mobile Device:</source>
        <translation>Mobilgerät:</translation>
    </message>
    <message>
        <source>Mail Type:</source>
        <translation>E-Mail-Typ:</translation>
    </message>
    <message>
        <source>Mail Server:</source>
        <translation>Mailserver:</translation>
    </message>
    <message>
        <source>Mail User:</source>
        <translation>E-Mail-Benutzer:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Name der Paketdatei:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>SHA2_256-Hashwert der Datei:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Name der Zusammenfassungsdatei:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>Videoaufzeichnung:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP):</source>
        <translation>Mitschnitt des System-Netzwerkverkehrs (PCAP):</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR):</source>
        <translation>Mitschnitt des Anwendungs-Netzwerkverkehrs (HAR):</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog):</source>
        <translation>Chromium-Netzwerkaudit (NetLog):</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online:</source>
        <translation>Jeden Beweismittelbericht online speichern:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>Echtzeit-Zeitstempel für Beweismittel:</translation>
    </message>
    <message>
        <source>Automatic Tests:</source>
        <translation>Automatische Tests:</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>WHOIS-Daten abrufen:</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>Automatische Cookie-Einwilligung:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Sicherer Download:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>%1; request and response bodies were not stored from %2: %3</source>
        <translation>%1; Anfrage- und Antwortinhalte wurden ab %2 nicht gespeichert: %3</translation>
    </message>
    <message>
        <source>Save System Info:</source>
        <translation>Systeminformationen speichern:</translation>
    </message>
    <message>
        <source>Save Certificates:</source>
        <translation>Zertifikate speichern:</translation>
    </message>
    <message>
        <source>Advanced Resources Collection:</source>
        <translation>Erweiterte Ressourcenerfassung:</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection:</source>
        <translation>Erweiterte Cookie-Erfassung:</translation>
    </message>
    <message>
        <source>Content Language:</source>
        <translation>Inhaltssprache:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>switch state</comment>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>switch state</comment>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enabled; the capture ended early, at %1: %2</source>
        <translation>Aktiviert; der Mitschnitt endete vorzeitig, um %1: %2</translation>
    </message>
    <message>
        <source>Enabled; the capture failed at %1 and holds nothing: %2</source>
        <translation>Aktiviert; der Mitschnitt schlug um %1 fehl und enthält nichts: %2</translation>
    </message>
</context>
<context>
    <name>AcquisitionForm</name>
    <message>
        <source>Application Network Traffic Dump (HAR) records HTTP(S) traffic generated by the Quorvex browser in HAR format.

It does not capture other applications, raw packets, DNS, TCP, UDP, QUIC, or TLS handshakes.

The HAR file can contain available request and response headers, cookies, complete browser-observed request and response bodies, authentication tokens, and other credentials. Bodies are stored progressively without a configured size limit; network, storage, or system failures are recorded explicitly as incomplete capture.

Click &quot;OK&quot; if you want to proceed with the acquisition.
Click &quot;Cancel&quot; if you still need time to review or change the credentials before starting the acquisition.</source>
        <translation>Der Mitschnitt des Anwendungs-Netzwerkverkehrs (HAR) zeichnet den vom Quorvex-Browser erzeugten HTTP(S)-Verkehr im HAR-Format auf.

Andere Anwendungen, Rohpakete, DNS, TCP, UDP, QUIC und TLS-Handshakes werden nicht erfasst.

Die HAR-Datei kann verfügbare Request- und Response-Header, Cookies, vollständige vom Browser beobachtete Request- und Response-Bodys, Authentifizierungstoken und andere Zugangsdaten enthalten. Bodys werden fortlaufend ohne konfigurierte Größenbegrenzung gespeichert; Netzwerk-, Speicher- oder Systemfehler werden ausdrücklich als unvollständige Erfassung vermerkt.

Klicken Sie auf „OK“, um mit der Sicherung fortzufahren.
Klicken Sie auf „Abbrechen“, wenn Sie vor dem Start der Sicherung noch Zeit brauchen, um die Zugangsdaten zu prüfen oder zu ändern.</translation>
    </message>
    <message>
        <source>Multiple monitors with different scaling factors detected.
On some systems, this may cause occasional video glitches.</source>
        <translation>Mehrere Monitore mit unterschiedlichen Skalierungsfaktoren erkannt.
Auf manchen Systemen kann dies gelegentlich zu Bildfehlern im Video führen.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <source>NEW ACQUISITION</source>
        <translation>NEUE SICHERUNG</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>Sicherungs-ID</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>Sicherungs-ID eingeben</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Ermittler</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>Ermittler eingeben</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Sicherungsname</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>Sicherungsnamen eingeben</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>Kommentar eingeben</translation>
    </message>
    <message>
        <source>Browser user agent</source>
        <translation>Browser-User-Agent</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use All</source>
        <translation>Alle verwenden</translation>
    </message>
    <message>
        <source>TOR Proxy</source>
        <translation>TOR-Proxy</translation>
    </message>
    <message>
        <source>Content Language</source>
        <translation>Inhaltssprache</translation>
    </message>
    <message>
        <source>DoH Settings</source>
        <translation>DoH-Einstellungen</translation>
    </message>
    <message>
        <source>Checking Proxy...</source>
        <translation>Proxy wird geprüft...</translation>
    </message>
    <message>
        <source>Proxy Connection Failed</source>
        <translation>Proxy-Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>NEUE SICHERUNG STARTEN</translation>
    </message>
    <message>
        <source>Enter a password for Secure Download before starting the acquisition.</source>
        <translation>Geben Sie vor dem Start der Sicherung ein Passwort für den sicheren Download ein.</translation>
    </message>
    <message>
        <source>To enable video recording You must disable Wayland and use Xorg instead:
   1. Run below command::
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</source>
        <translation>Um die Videoaufzeichnung zu aktivieren, müssen Sie Wayland deaktivieren und stattdessen Xorg verwenden:
   1. Führen Sie den folgenden Befehl aus:
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Befehl kopieren</translation>
    </message>
    <message>
        <source>1) All the traffic made by your host will be recorded. It is recommended to make sure all other applications are closed before launching the acquisition, or as a best practice use Quorvex inside a Virtual Machine.

2) You selected to acquire the network traffic dump of the entire acquisition session.
If you are planning to acquire web evidence on a website behind authentication, please keep in mind that your access credentials will be stored inside the System Network Traffic Dump (PCAP) file.

Click &quot;OK&quot; if you want to proceed with the acquisition.
Click &quot;Cancel&quot; if you still need time to change the credentials before starting the acquisition.</source>
        <translation>1) Der gesamte von Ihrem Rechner erzeugte Datenverkehr wird aufgezeichnet. Es wird empfohlen, vor dem Start der Sicherung alle anderen Anwendungen zu schließen oder Quorvex bewährterweise in einer virtuellen Maschine zu verwenden.

2) Sie haben gewählt, den Netzwerkverkehr der gesamten Sicherungssitzung mitzuschneiden.
Wenn Sie Beweismittel von einer Website hinter einer Anmeldung sichern wollen, beachten Sie bitte, dass Ihre Zugangsdaten in der Datei „Mitschnitt des System-Netzwerkverkehrs (PCAP)“ gespeichert werden.

Klicken Sie auf „OK“, um mit der Sicherung fortzufahren.
Klicken Sie auf „Abbrechen“, wenn Sie vor dem Start der Sicherung noch Zeit brauchen, um die Zugangsdaten zu ändern.</translation>
    </message>
</context>
<context>
    <name>AcquisitionFormOptions</name>
    <message>
        <source>Acquisition options:</source>
        <translation>Sicherungsoptionen:</translation>
    </message>
    <message>
        <source>Core options:</source>
        <translation>Grundoptionen:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Videoaufzeichnung</translation>
    </message>
    <message>
        <source>Records the full on-screen session as video to document user actions and visual evidence.</source>
        <translation>Zeichnet die gesamte Bildschirmsitzung als Video auf, um Benutzeraktionen und visuelle Beweismittel zu dokumentieren.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Captures all network communications generated during the session for forensic analysis.</source>
        <translation>Erfasst die gesamte während der Sitzung erzeugte Netzwerkkommunikation für die forensische Analyse.</translation>
    </message>
    <message>
        <source>Network traffic capture disable due to Wireshark not installed.</source>
        <translation>Erfassung des Netzwerkverkehrs deaktiviert, da Wireshark nicht installiert ist.</translation>
    </message>
    <message>
        <source>Creates a HAR file from HTTP(S) traffic observed by the Quorvex browser, including available headers and complete browser-observed request and response bodies.

Bodies are stored progressively in the acquisition database without a configured size limit.

Network, storage, or system failures are reported explicitly as incomplete capture.

This is application-layer capture, not full packet capture.</source>
        <translation>Erstellt eine HAR-Datei aus dem vom Quorvex-Browser beobachteten HTTP(S)-Verkehr, einschließlich verfügbarer Header und vollständiger vom Browser beobachteter Request- und Response-Bodys.

Bodys werden fortlaufend ohne konfigurierte Größenbegrenzung in der Sicherungsdatenbank gespeichert.

Netzwerk-, Speicher- oder Systemfehler werden ausdrücklich als unvollständige Erfassung gemeldet.

Dies ist eine Erfassung auf Anwendungsebene, kein vollständiger Paketmitschnitt.</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog)</source>
        <translation>Chromium-Netzwerkaudit (NetLog)</translation>
    </message>
    <message>
        <source>Includes sensitive network data, cookies and authentication information.</source>
        <translation>Enthält sensible Netzwerkdaten, Cookies und Authentifizierungsinformationen.</translation>
    </message>
    <message>
        <source>Evidence options:</source>
        <translation>Beweismitteloptionen:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Echtzeit-Zeitstempel für Beweismittel</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Steuert die Zeitstempelung einzelner Beweismittel während der Sicherung. Wenn deaktiviert, entfallen für Beweismittel sowohl die FreeTSA- als auch die Blockchain-Zeitstempel; die Sicherung selbst erhält bei ihrem Abschluss dennoch einen Zeitstempel.</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Wenn aktiviert, wird jeder während der Sicherung erstellte Beweismittelbericht online gespeichert und ist für jeden abrufbar, der über die URL oder den QR-Code verfügt, die im Bericht abgedruckt sind.
Der Beweismittelbericht enthält den Eigentümer der Beweismittel, wie in Ihrem Online-Benutzerprofil ausgewählt.
Diese Option kann nicht rückgängig gemacht werden, da dies die Integrität der Beweismittelkette verletzen würde und der Fingerabdruck nicht mehr übereinstimmen würde.
Sobald der Beweismittelbericht erstellt ist, kann er nicht mehr geändert werden, ohne die Integrität des gesamten Beweismittels ungültig zu machen</translation>
    </message>
    <message>
        <source>Secure download</source>
        <translation>Sicherer Download</translation>
    </message>
    <message>
        <source>Applies only to manual downloads (Download evidence). Video and files downloaded automatically as part of other evidence are not affected. Saves the file in a password-protected 7z archive with hidden file names. The password is included in the evidence report.</source>
        <translation>Gilt nur für manuelle Downloads (Beweismittel herunterladen). Videos und Dateien, die als Teil anderer Beweismittel automatisch heruntergeladen werden, sind nicht betroffen. Speichert die Datei in einem passwortgeschützten 7z-Archiv mit verborgenen Dateinamen. Das Passwort ist im Beweismittelbericht enthalten.</translation>
    </message>
    <message>
        <source>Secure download password</source>
        <translation>Passwort für sicheren Download</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Domain &amp; System Artifacts collection:</source>
        <translation>Erfassung von Domain- und Systemartefakten:</translation>
    </message>
    <message>
        <source>Automatic Tests</source>
        <translation>Automatische Tests</translation>
    </message>
    <message>
        <source>Runs predefined time and geo related tests automatically before the acquisition.</source>
        <translation>Führt vor der Sicherung automatisch vordefinierte zeit- und standortbezogene Tests aus.</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data</source>
        <translation>WHOIS-Daten abrufen</translation>
    </message>
    <message>
        <source>Collects WHOIS registration information for domains involved in the evidence.</source>
        <translation>Erfasst WHOIS-Registrierungsdaten der an den Beweismitteln beteiligten Domains.</translation>
    </message>
    <message>
        <source>Save System Info</source>
        <translation>Systeminformationen speichern</translation>
    </message>
    <message>
        <source>Records system details such as OS, browser, hardware, and environment configuration.</source>
        <translation>Erfasst Systemdetails wie Betriebssystem, Browser, Hardware und Umgebungskonfiguration.</translation>
    </message>
    <message>
        <source>Save Certificates</source>
        <translation>Zertifikate speichern</translation>
    </message>
    <message>
        <source>Captures SSL/TLS certificates used by visited websites to support authenticity verification.</source>
        <translation>Erfasst die von besuchten Websites verwendeten SSL/TLS-Zertifikate zur Unterstützung der Echtheitsprüfung.</translation>
    </message>
    <message>
        <source>Advanced Resources Collection</source>
        <translation>Erweiterte Ressourcenerfassung</translation>
    </message>
    <message>
        <source>Performs an extended capture, including embedded resources, scripts, and linked content.</source>
        <translation>Führt eine erweiterte Erfassung durch, einschließlich eingebetteter Ressourcen, Skripte und verlinkter Inhalte.</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection</source>
        <translation>Erweiterte Cookie-Erfassung</translation>
    </message>
    <message>
        <source>Captures a complete browser cookie timeline and stores full cookie metadata as acquisition evidence.</source>
        <translation>Erfasst eine vollständige Cookie-Zeitleiste des Browsers und speichert die vollständigen Cookie-Metadaten als Beweismittel der Sicherung.</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent</source>
        <translation>Automatische Cookie-Einwilligung</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Alle ablehnen</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Alle akzeptieren</translation>
    </message>
    <message>
        <source>Browser &amp; Web Artifacts:</source>
        <translation>Browser- und Web-Artefakte:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP)</source>
        <translation>Mitschnitt des System-Netzwerkverkehrs (PCAP)</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR)</source>
        <translation>Mitschnitt des Anwendungs-Netzwerkverkehrs (HAR)</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Jeden Beweismittelbericht online speichern</translation>
    </message>
</context>
<context>
    <name>AcquisitionTable</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>AcquisitionWarnings</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>SETTINGS</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>Aufklappregeln</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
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
        <source>Enter Url Here</source>
        <translation>URL hier eingeben</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>AUSFÜHREN</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akzeptieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Sprache auswählen</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>Display time zone</source>
        <translation>Angezeigte Zeitzone</translation>
    </message>
    <message>
        <source>Ask for evidence comments</source>
        <translation>Nach Kommentaren zu Beweismitteln fragen</translation>
    </message>
    <message>
        <source>Video Downloader Module</source>
        <translation>Video-Downloader-Modul</translation>
    </message>
    <message>
        <source>Current: %1  Latest: %2</source>
        <translation>Aktuell: %1  Neueste: %2</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>⚠️ Important Notice: The use of this tool is entirely under your responsibility. The developers and distributors of this software do not encourage, support, or assume any liability for actions that violate applicable laws, copyright regulations, or the Terms of Service of any website. By continuing, you confirm that you will use this feature only for lawful and authorized purposes, such as downloading media that you own or that is publicly and freely available for download.</source>
        <translation>⚠️ Wichtiger Hinweis: Die Nutzung dieses Werkzeugs erfolgt vollständig auf Ihre eigene Verantwortung. Die Entwickler und Vertreiber dieser Software fördern oder unterstützen keine Handlungen, die gegen geltende Gesetze, urheberrechtliche Bestimmungen oder die Nutzungsbedingungen einer Website verstoßen, und übernehmen dafür keinerlei Haftung. Indem Sie fortfahren, bestätigen Sie, dass Sie diese Funktion nur für rechtmäßige und autorisierte Zwecke verwenden, etwa zum Herunterladen von Medien, die Ihnen gehören oder die öffentlich und frei zum Download verfügbar sind.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <comment>All files (*)</comment>
        <translation>Bilddateien (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Custom Report Image</source>
        <translation>Eigenes Berichtsbild</translation>
    </message>
    <message>
        <source>Custom Report Title</source>
        <translation>Eigener Berichtstitel</translation>
    </message>
    <message>
        <source>Custom Report Subtitle</source>
        <translation>Eigener Berichtsuntertitel</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Systemzeit</translation>
    </message>
    <message>
        <source>Coordinated Universal Time</source>
        <translation>Koordinierte Weltzeit</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Zur URL</translation>
    </message>
</context>
<context>
    <name>ArchiveFailureText</name>
    <message>
        <source>An entry&apos;s data do not match the CRC-32 that the archive records: 0x%1 read, 0x%2 recorded</source>
        <translation>Die Daten eines Eintrags stimmen nicht mit der CRC-32 überein, die das Archiv verzeichnet: 0x%1 gelesen, 0x%2 verzeichnet</translation>
    </message>
    <message>
        <source>An entry holds %1 bytes where the archive records %2</source>
        <translation>Ein Eintrag enthält %1 Bytes, wo das Archiv %2 verzeichnet</translation>
    </message>
    <message>
        <source>The archive ends before the data it records</source>
        <translation>Das Archiv endet vor den Daten, die es verzeichnet</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>Das Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>An encrypted entry does not match its authentication code</source>
        <translation>Ein verschlüsselter Eintrag stimmt nicht mit seinem Authentifizierungscode überein</translation>
    </message>
    <message>
        <source>The archive library reports: %1</source>
        <translation>Die Archivbibliothek meldet: %1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>BATCH PROCESSING</source>
        <translation>STAPELVERARBEITUNG</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Sicherung läuft</translation>
    </message>
    <message>
        <source>Cancel (%1)</source>
        <translation>Abbrechen (%1)</translation>
    </message>
</context>
<context>
    <name>BlockChainItem</name>
    <message>
        <source>BlockChain Transaction ID:</source>
        <translation>Blockchain-Transaktions-ID:</translation>
    </message>
    <message>
        <source>Submitted Hash:</source>
        <translation>Übermittelter Hashwert:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>The transaction has no identifier to copy yet.</source>
        <translation>Die Transaktion hat noch keine Kennung zum Kopieren.</translation>
    </message>
    <message>
        <source>The transaction has no address to view yet.</source>
        <translation>Die Transaktion hat noch keine Adresse zum Anzeigen.</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
</context>
<context>
    <name>CaseClosure</name>
    <message>
        <source>CLOSE THE CASE</source>
        <translation>FALL ABSCHLIESSEN</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>Interne Fall-ID</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>Interne Fall-ID eingeben</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Interner Fallname</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>Internen Fallnamen eingeben</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Save Report Online</source>
        <translation>Bericht online speichern</translation>
    </message>
    <message>
        <source>When enabled generated Report will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.</source>
        <translation>Wenn aktiviert, wird der erstellte Bericht online gespeichert und ist für jeden abrufbar, der über die URL oder den QR-Code verfügt, die im Bericht abgedruckt sind.</translation>
    </message>
    <message>
        <source>Add Viewer</source>
        <translation>Betrachter hinzufügen</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>CaseDetail</name>
    <message>
        <source>Case Package</source>
        <translation>Fallpaket</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>External Case Details</source>
        <translation>Externe Falldetails</translation>
    </message>
    <message>
        <source>Internal Case Details</source>
        <translation>Interne Falldetails</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Name der Paketdatei:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>SHA2_256-Hashwert der Datei:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Name der Zusammenfassungsdatei:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Attached Files</source>
        <translation>Angehängte Dateien</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Case Package %1</source>
        <translation>Fallpaket %1</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>The case id is not a valid folder name.</source>
        <translation>Die Fall-ID ist kein gültiger Ordnername.</translation>
    </message>
    <message>
        <source>The case package is missing.</source>
        <translation>Das Fallpaket fehlt.</translation>
    </message>
    <message>
        <source>The export folder could not be created.</source>
        <translation>Der Exportordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The copied case package does not match the original.</source>
        <translation>Das kopierte Fallpaket stimmt nicht mit dem Original überein.</translation>
    </message>
    <message>
        <source>The case or acquisition id is not a valid folder name.</source>
        <translation>Die Fall- oder Sicherungs-ID ist kein gültiger Ordnername.</translation>
    </message>
    <message>
        <source>The acquisition could not be taken out of the case package.</source>
        <translation>Die Sicherung konnte nicht aus dem Fallpaket entnommen werden.</translation>
    </message>
    <message>
        <source>The acquisition archive or report is missing.</source>
        <translation>Das Sicherungsarchiv oder der Bericht fehlt.</translation>
    </message>
    <message>
        <source>The acquisition package could not be created.</source>
        <translation>Das Sicherungspaket konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The acquisition package did not pass its test.</source>
        <translation>Das Sicherungspaket hat seine Prüfung nicht bestanden.</translation>
    </message>
    <message>
        <source>The copied acquisition package did not pass its test.</source>
        <translation>Das kopierte Sicherungspaket hat seine Prüfung nicht bestanden.</translation>
    </message>
    <message>
        <source>The case package was not exported: an import would refuse it (%1). The case&apos;s own package was not changed.</source>
        <translation>Das Fallpaket wurde nicht exportiert: Ein Import würde es ablehnen (%1). Das eigene Paket des Falls wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Nothing can be written to the export folder %1.</source>
        <translation>In den Exportordner %1 kann nichts geschrieben werden.</translation>
    </message>
    <message>
        <source>The case package could not be copied to %1.</source>
        <translation>Das Fallpaket konnte nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>The acquisition package could not be copied to %1.</source>
        <translation>Das Sicherungspaket konnte nicht nach %1 kopiert werden.</translation>
    </message>
</context>
<context>
    <name>CaseFileBlockchain</name>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Blockchain-Zeitstempel</translation>
    </message>
    <message>
        <source>Blockchain timestamp disabled</source>
        <translation>Blockchain-Zeitstempel deaktiviert</translation>
    </message>
    <message>
        <source>Not timestamped</source>
        <translation>Ohne Zeitstempel</translation>
    </message>
    <message>
        <source>Blockchain receipt does not match this file</source>
        <translation>Blockchain-Beleg passt nicht zu dieser Datei</translation>
    </message>
    <message>
        <source>Blockchain timestamp unavailable</source>
        <translation>Blockchain-Zeitstempel nicht verfügbar</translation>
    </message>
    <message>
        <source>Submitted Hash (Summary SHA-256):</source>
        <translation>Übermittelter Hashwert (SHA-256 der Zusammenfassung):</translation>
    </message>
    <message>
        <source>Blockchain</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaktions-ID</translation>
    </message>
    <message>
        <source>Timestamped at: %1</source>
        <translation>Zeitgestempelt am: %1</translation>
    </message>
</context>
<context>
    <name>CaseFileStore</name>
    <message>
        <source>Operation cancelled. The original file was preserved.</source>
        <translation>Vorgang abgebrochen. Die Originaldatei wurde beibehalten.</translation>
    </message>
    <message>
        <source>File saved, but its blockchain timestamp is unavailable.</source>
        <translation>Datei gespeichert, aber ihr Blockchain-Zeitstempel ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Select a local file, not a web URL.</source>
        <translation>Wählen Sie eine lokale Datei, keine Web-URL.</translation>
    </message>
    <message>
        <source>The source file path must be absolute.</source>
        <translation>Der Pfad der Quelldatei muss absolut sein.</translation>
    </message>
    <message>
        <source>A file already inside this case cannot be attached or removed as an original.</source>
        <translation>Eine Datei, die sich bereits in diesem Fall befindet, kann nicht als Original angehängt oder entfernt werden.</translation>
    </message>
    <message>
        <source>The comment is too large.</source>
        <translation>Der Kommentar ist zu groß.</translation>
    </message>
    <message>
        <source>The source file is too large.</source>
        <translation>Die Quelldatei ist zu groß.</translation>
    </message>
    <message>
        <source>Insufficient free space for the copy, ZIP and verification (three file copies plus 16 MiB required).</source>
        <translation>Nicht genügend freier Speicherplatz für Kopie, ZIP und Prüfung (drei Dateikopien plus 16 MiB erforderlich).</translation>
    </message>
    <message>
        <source>Could not create a staging directory on the case volume.</source>
        <translation>Auf dem Fall-Datenträger konnte kein Staging-Verzeichnis erstellt werden.</translation>
    </message>
    <message>
        <source>The staging directory must be on the case volume.</source>
        <translation>Das Staging-Verzeichnis muss sich auf dem Fall-Datenträger befinden.</translation>
    </message>
    <message>
        <source>Could not prepare case file storage.</source>
        <translation>Der Speicher für Falldateien konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>The source changed during copying; please try again.</source>
        <translation>Die Quelle hat sich während des Kopierens geändert; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Copied file hashes do not match the source.</source>
        <translation>Die Hashwerte der kopierten Datei stimmen nicht mit der Quelle überein.</translation>
    </message>
    <message>
        <source>The case file ZIP could not be created or verified.</source>
        <translation>Die ZIP-Datei der Falldatei konnte nicht erstellt oder geprüft werden.</translation>
    </message>
    <message>
        <source>The archived file or metadata did not match the original copy.</source>
        <translation>Die archivierte Datei oder die Metadaten stimmten nicht mit der Originalkopie überein.</translation>
    </message>
    <message>
        <source>The case storage path changed while copying.</source>
        <translation>Der Speicherpfad des Falls hat sich während des Kopierens geändert.</translation>
    </message>
    <message>
        <source>Could not verify the staged summary before publication.</source>
        <translation>Die bereitgestellte Zusammenfassung konnte vor der Veröffentlichung nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Could not identify the staged summary before publication.</source>
        <translation>Die bereitgestellte Zusammenfassung konnte vor der Veröffentlichung nicht identifiziert werden.</translation>
    </message>
    <message>
        <source>The original could not be opened for identity-bound permanent deletion (unsupported platform or file in use): </source>
        <translation>Das Original konnte nicht für das identitätsgebundene endgültige Löschen geöffnet werden (nicht unterstützte Plattform oder Datei in Verwendung): </translation>
    </message>
    <message>
        <source>The original could not be safely identified after publication.</source>
        <translation>Das Original konnte nach der Veröffentlichung nicht sicher identifiziert werden.</translation>
    </message>
    <message>
        <source>Case file operation failed: %1</source>
        <translation>Vorgang an der Falldatei fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Case file operation failed unexpectedly. The original was not intentionally removed.</source>
        <translation>Vorgang an der Falldatei unerwartet fehlgeschlagen. Das Original wurde nicht absichtlich entfernt.</translation>
    </message>
    <message>
        <source>Invalid case file name.</source>
        <translation>Ungültiger Falldateiname.</translation>
    </message>
    <message>
        <source>The selected case file no longer exists.</source>
        <translation>Die ausgewählte Falldatei existiert nicht mehr.</translation>
    </message>
    <message>
        <source>
Already permanently deleted:
</source>
        <translation>
Bereits endgültig gelöscht:
</translation>
    </message>
    <message>
        <source>A case ID is required.</source>
        <translation>Eine Fall-ID ist erforderlich.</translation>
    </message>
    <message>
        <source>The case directory must be an absolute, non-root directory.</source>
        <translation>Das Fallverzeichnis muss ein absolutes Verzeichnis sein, das nicht das Stammverzeichnis ist.</translation>
    </message>
    <message>
        <source>The case files lock path is linked.</source>
        <translation>Der Sperrpfad der Falldateien ist ein Link.</translation>
    </message>
    <message>
        <source>Another case file operation is already running.</source>
        <translation>Ein anderer Vorgang an Falldateien läuft bereits.</translation>
    </message>
    <message>
        <source>Copying file</source>
        <translation>Datei wird kopiert</translation>
    </message>
    <message>
        <source>Verifying copied file</source>
        <translation>Kopierte Datei wird geprüft</translation>
    </message>
    <message>
        <source>Packing file</source>
        <translation>Datei wird gepackt</translation>
    </message>
    <message>
        <source>Verifying package</source>
        <translation>Paket wird geprüft</translation>
    </message>
    <message>
        <source>Verifying archived file</source>
        <translation>Archivierte Datei wird geprüft</translation>
    </message>
    <message>
        <source>Hashing package</source>
        <translation>Hashwert des Pakets wird berechnet</translation>
    </message>
    <message>
        <source>Publishing file</source>
        <translation>Datei wird veröffentlicht</translation>
    </message>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Blockchain-Zeitstempel</translation>
    </message>
    <message>
        <source>Could not write copied file: %1</source>
        <translation>Kopierte Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>File size changed while reading: %1</source>
        <translation>Dateigröße hat sich beim Lesen geändert: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Source file is missing, linked or not a regular file: %1</source>
        <translation>Quelldatei fehlt, ist ein Link oder keine reguläre Datei: %1</translation>
    </message>
    <message>
        <source>The source filename is not supported or is too long: %1</source>
        <translation>Der Name der Quelldatei wird nicht unterstützt oder ist zu lang: %1</translation>
    </message>
    <message>
        <source>Could not open source file: %1</source>
        <translation>Quelldatei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Could not create the copied file: %1</source>
        <translation>Kopierte Datei konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Could not flush the copied file: %1</source>
        <translation>Kopierte Datei konnte nicht auf den Datenträger geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file summary without replacing another file: %1</source>
        <translation>Die Zusammenfassung der Falldatei konnte nicht veröffentlicht werden, ohne eine andere Datei zu ersetzen: %1</translation>
    </message>
    <message>
        <source>The published case file summary changed before completion: %1</source>
        <translation>Die veröffentlichte Zusammenfassung der Falldatei hat sich vor dem Abschluss geändert: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file ZIP without replacing another file: %1</source>
        <translation>Die ZIP-Datei der Falldatei konnte nicht veröffentlicht werden, ohne eine andere Datei zu ersetzen: %1</translation>
    </message>
    <message>
        <source>The package was saved, but final metadata inspection failed: %1</source>
        <translation>Das Paket wurde gespeichert, aber die abschließende Prüfung der Metadaten ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Package saved. Original retained: %1</source>
        <translation>Paket gespeichert. Original beibehalten: %1</translation>
    </message>
    <message>
        <source>
An incomplete case file entry was left unchanged for recovery: %1</source>
        <translation>
Ein unvollständiger Falldatei-Eintrag wurde zur Wiederherstellung unverändert belassen: %1</translation>
    </message>
    <message>
        <source>Package saved. Post-publication check failed: %1</source>
        <translation>Paket gespeichert. Prüfung nach der Veröffentlichung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Unrecognized or linked case file entry: %1</source>
        <translation>Unbekannter oder verlinkter Falldatei-Eintrag: %1</translation>
    </message>
    <message>
        <source>Invalid case file summary: %1</source>
        <translation>Ungültige Zusammenfassung der Falldatei: %1</translation>
    </message>
    <message>
        <source>Case file summary identity/schema does not match: %1</source>
        <translation>Identität/Schema der Falldatei-Zusammenfassung stimmt nicht überein: %1</translation>
    </message>
    <message>
        <source>Missing or invalid hashes in summary: %1</source>
        <translation>Fehlende oder ungültige Hashwerte in der Zusammenfassung: %1</translation>
    </message>
    <message>
        <source>Invalid case file metadata: %1</source>
        <translation>Ungültige Metadaten der Falldatei: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or has an unexpected size: %1</source>
        <translation>Das Falldatei-Archiv fehlt, ist ein Link oder hat eine unerwartete Größe: %1</translation>
    </message>
    <message>
        <source>Unsupported case file entry was left unchanged: %1</source>
        <translation>Nicht unterstützter Falldatei-Eintrag wurde unverändert belassen: %1</translation>
    </message>
    <message>
        <source>Case file names differ only by letter case and cannot be used safely: %1</source>
        <translation>Falldateinamen unterscheiden sich nur in der Groß-/Kleinschreibung und können nicht sicher verwendet werden: %1</translation>
    </message>
    <message>
        <source>The selected case file has conflicting or unsafe paths; nothing was deleted: %1</source>
        <translation>Die ausgewählte Falldatei hat widersprüchliche oder unsichere Pfade; es wurde nichts gelöscht: %1</translation>
    </message>
    <message>
        <source>Could not permanently delete managed file: %1</source>
        <translation>Verwaltete Datei konnte nicht endgültig gelöscht werden: %1</translation>
    </message>
    <message>
        <source>The case directory is missing or contains a symbolic link/junction: %1</source>
        <translation>Das Fallverzeichnis fehlt oder enthält einen symbolischen Link/eine Junction: %1</translation>
    </message>
    <message>
        <source>The case files directory contains a symbolic link/junction: %1</source>
        <translation>Das Verzeichnis der Falldateien enthält einen symbolischen Link/eine Junction: %1</translation>
    </message>
    <message>
        <source>The case files path is not a directory: %1</source>
        <translation>Der Pfad der Falldateien ist kein Verzeichnis: %1</translation>
    </message>
    <message>
        <source>Could not create the case files directory: %1</source>
        <translation>Das Verzeichnis der Falldateien konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>A case file with this name already exists; it was not replaced: %1</source>
        <translation>Eine Falldatei mit diesem Namen existiert bereits; sie wurde nicht ersetzt: %1</translation>
    </message>
    <message>
        <source>Summary is missing, unreadable or too large: %1</source>
        <translation>Die Zusammenfassung fehlt, ist nicht lesbar oder zu groß: %1</translation>
    </message>
    <message>
        <source>Could not read summary: %1</source>
        <translation>Zusammenfassung konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Could not save summary: %1</source>
        <translation>Zusammenfassung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Summary read-back verification failed: %1</source>
        <translation>Prüfung der Zusammenfassung durch erneutes Lesen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or is not a file: %1</source>
        <translation>Das Falldatei-Archiv fehlt, ist ein Link oder keine Datei: %1</translation>
    </message>
    <message>
        <source>The removal could not be recorded in the case, so nothing was deleted: %1</source>
        <translation>Das Löschen konnte im Fall nicht aufgezeichnet werden, daher wurde nichts gelöscht: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted, but its removal could not be recorded in the case: %2</source>
        <translation>Die Kopie von „%1“ im Fall wurde endgültig gelöscht, aber das Löschen konnte im Fall nicht aufgezeichnet werden: %2</translation>
    </message>
    <message>
        <source>
The removal could not be recorded in the case: %1</source>
        <translation>
Das Löschen konnte im Fall nicht aufgezeichnet werden: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted. Its removal is recorded in the case, and the case report lists it.</source>
        <translation>Die Kopie von „%1“ im Fall wurde endgültig gelöscht. Das Löschen ist im Fall aufgezeichnet, und der Fallbericht führt es auf.</translation>
    </message>
</context>
<context>
    <name>CaseFileTimestampDialog</name>
    <message>
        <source>Could not load blockchain viewer.</source>
        <translation>Blockchain-Viewer konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>CaseFilesModel</name>
    <message>
        <source>Please wait for the current file operation to finish.</source>
        <translation>Bitte warten Sie, bis der aktuelle Dateivorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Files can only be changed in an open, idle case.</source>
        <translation>Dateien können nur in einem geöffneten Fall ohne laufenden Vorgang geändert werden.</translation>
    </message>
    <message>
        <source>Preparing file operation...</source>
        <translation>Dateivorgang wird vorbereitet...</translation>
    </message>
    <message>
        <source>File operation failed: %1</source>
        <translation>Dateivorgang fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>File operation failed unexpectedly. The original was preserved unless the verified import had already completed.</source>
        <translation>Dateivorgang unerwartet fehlgeschlagen. Das Original wurde beibehalten, sofern der geprüfte Import nicht bereits abgeschlossen war.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>File operation stopped</source>
        <translation>Dateivorgang angehalten</translation>
    </message>
    <message>
        <source>Stopping safely...</source>
        <translation>Wird sicher angehalten...</translation>
    </message>
    <message>
        <source>The selected file is not listed in this case.</source>
        <translation>Die ausgewählte Datei ist in diesem Fall nicht aufgeführt.</translation>
    </message>
    <message>
        <source>Could not show the case file archive in the file manager: %1</source>
        <translation>Das Falldatei-Archiv konnte nicht im Dateimanager angezeigt werden: %1</translation>
    </message>
</context>
<context>
    <name>CaseFilesPanel</name>
    <message>
        <source>Timestamp info</source>
        <translation>Zeitstempel-Info</translation>
    </message>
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
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>The file archive could not be shown in its folder.</source>
        <translation>Das Dateiarchiv konnte nicht in seinem Ordner angezeigt werden.</translation>
    </message>
    <message>
        <source>The file could not be imported.</source>
        <translation>Die Datei konnte nicht importiert werden.</translation>
    </message>
    <message>
        <source>The case file could not be removed.</source>
        <translation>Die Falldatei konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Warning: All files added here are saved in the case and will be accessible to anyone who receives the exported case.</source>
        <translation>Warnung: Alle hier hinzugefügten Dateien werden im Fall gespeichert und sind für jeden zugänglich, der den exportierten Fall erhält.</translation>
    </message>
    <message>
        <source>Read-only. Open shows the file archive in its folder.</source>
        <translation>Schreibgeschützt. „Öffnen“ zeigt das Dateiarchiv in seinem Ordner an.</translation>
    </message>
    <message>
        <source>File changes are saved immediately.</source>
        <translation>Änderungen an Dateien werden sofort gespeichert.</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>DATEIEN HINZUFÜGEN</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>KOMMENTAR</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>HINZUGEFÜGT</translation>
    </message>
    <message>
        <source>Show file archive in folder</source>
        <translation>Dateiarchiv im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>No files added yet. Drop files here or choose ADD FILES.</source>
        <translation>Noch keine Dateien hinzugefügt. Legen Sie Dateien hier ab oder wählen Sie DATEIEN HINZUFÜGEN.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Keine Dateien hinzugefügt.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Add case files</source>
        <translation>Falldateien hinzufügen</translation>
    </message>
    <message>
        <source>ADD CASE FILE</source>
        <translation>FALLDATEI HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Optional comment</source>
        <translation>Optionaler Kommentar</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTIEREN</translation>
    </message>
    <message>
        <source>DELETE CASE FILE</source>
        <translation>FALLDATEI LÖSCHEN</translation>
    </message>
    <message>
        <source>Permanently delete the case copy of &quot;%1&quot;? The original source file is not affected.</source>
        <translation>Die Kopie von „%1“ im Fall endgültig löschen? Die ursprüngliche Quelldatei ist davon nicht betroffen.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
</context>
<context>
    <name>CaseForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <source>Please enter batch URL`s!</source>
        <translation>Bitte geben Sie die Stapel-URLs ein!</translation>
    </message>
    <message>
        <source>EDIT CASE</source>
        <translation>FALL BEARBEITEN</translation>
    </message>
    <message>
        <source>NEW CASE CREATION</source>
        <translation>NEUEN FALL ANLEGEN</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>ALLGEMEIN</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>DATEIEN</translation>
    </message>
    <message>
        <source>Internal Information:</source>
        <translation>Interne Angaben:</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>Interne Fall-ID</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>Interne Fall-ID eingeben</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Interner Fallname</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>Internen Fallnamen eingeben</translation>
    </message>
    <message>
        <source>Case Owner</source>
        <translation>Fallverantwortlicher</translation>
    </message>
    <message>
        <source>type in Case Owner</source>
        <translation>Fallverantwortlichen eingeben</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>Kommentar eingeben</translation>
    </message>
    <message>
        <source>External Information:</source>
        <translation>Externe Angaben:</translation>
    </message>
    <message>
        <source>External Case ID</source>
        <translation>Externe Fall-ID</translation>
    </message>
    <message>
        <source>type in External Case ID</source>
        <translation>Externe Fall-ID eingeben</translation>
    </message>
    <message>
        <source>External Case Name</source>
        <translation>Externer Fallname</translation>
    </message>
    <message>
        <source>type in External Case Name</source>
        <translation>Externen Fallnamen eingeben</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Bulk Pageshot Acquisition</source>
        <translation>Stapel-Sicherung von Seitenaufnahmen</translation>
    </message>
    <message>
        <source>Dump Images</source>
        <translation>Bilder speichern</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Video herunterladen</translation>
    </message>
    <message>
        <source>You need to set YT-DLP path in settings</source>
        <translation>Sie müssen den YT-DLP-Pfad in den Einstellungen festlegen</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>type in URL`s</source>
        <translation>URLs eingeben</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>CREATE NEW CASE</source>
        <translation>NEUEN FALL ERSTELLEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CaseImport</name>
    <message>
        <source>Invalid Case Archive</source>
        <translation>Ungültiges Fallarchiv</translation>
    </message>
    <message>
        <source>Integrity Check Error</source>
        <translation>Fehler bei der Integritätsprüfung</translation>
    </message>
    <message>
        <source>Case Files Import Error</source>
        <translation>Fehler beim Import der Falldateien</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its time stamps do not prove it:
%1</source>
        <translation>ACHTUNG! Der Fall wurde importiert, aber seine Zeitstempel belegen ihn nicht:
%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be read: %1</source>
        <translation>RFC 3161-Zeitstempel konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify: %1</source>
        <translation>RFC 3161-Zeitstempel ist nicht gültig: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified: %1</source>
        <translation>RFC 3161-Zeitstempel konnte nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp missing: %1</source>
        <translation>RFC 3161-Zeitstempel fehlt: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its summary cannot be read: the hashes it records were not checked.</source>
        <translation>ACHTUNG! Der Fall wurde importiert, aber seine Zusammenfassung ist nicht lesbar: die darin verzeichneten Hashwerte wurden nicht geprüft.</translation>
    </message>
    <message>
        <source>Untrusted Time-Stamp Authority</source>
        <translation>Zeitstempeldienst nicht vertraut</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust: %1, signed by %2 at %3</source>
        <translation>RFC 3161-Zeitstempel einer Stelle, der dieser Rechner nicht vertraut: %1, signiert von %2 am %3</translation>
    </message>
    <message>
        <source>Evidence file that its acquisition&apos;s hash list does not vouch for, left out of the case folder: %1</source>
        <translation>Beweismitteldatei, für die die Hashliste ihrer Sicherung nicht bürgt, außerhalb des Fallordners gelassen: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but files of it differ from what was sealed:
%1</source>
        <translation>ACHTUNG! Der Fall wurde importiert, aber Dateien davon weichen von dem ab, was versiegelt wurde:
%1</translation>
    </message>
</context>
<context>
    <name>CaseImportForm</name>
    <message>
        <source>PASSWORD NEEDED</source>
        <translation>PASSWORT ERFORDERLICH</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>Passwort eingeben</translation>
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
    <name>CaseImportRefusal</name>
    <message>
        <source>unsafe entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>unsicherer Eintrag: %1</translation>
    </message>
    <message>
        <source>entries that differ only in letter case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>Einträge, die sich nur in der Groß-/Kleinschreibung unterscheiden: %1</translation>
    </message>
    <message>
        <source>the case&apos;s own name used as a folder: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>der eigene Name des Falls als Ordner verwendet: %1</translation>
    </message>
    <message>
        <source>an entry named for another case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>ein Eintrag, der nach einem anderen Fall benannt ist: %1</translation>
    </message>
    <message>
        <source>the package&apos;s name does not match the case that it holds: it is named for %1 and holds %2</source>
        <extracomment>%1 is the case that the package&apos;s file name names, %2 the case that the package holds.</extracomment>
        <translation>der Name des Pakets passt nicht zu dem Fall, den es enthält: es ist nach %1 benannt und enthält %2</translation>
    </message>
    <message>
        <source>an acquisition entry without an acquisition id or not at the root: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>ein Sicherungseintrag ohne Sicherungs-ID oder nicht auf der obersten Ebene: %1</translation>
    </message>
    <message>
        <source>the case database cannot be read</source>
        <translation>die Falldatenbank kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the case database holds other cases: %1</source>
        <extracomment>%1 lists the ids of the cases.</extracomment>
        <translation>die Falldatenbank enthält andere Fälle: %1</translation>
    </message>
    <message>
        <source>the acquisition records cannot be read</source>
        <translation>die Sicherungsdatensätze können nicht gelesen werden</translation>
    </message>
    <message>
        <source>an acquisition record of another acquisition: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>ein Sicherungsdatensatz einer anderen Sicherung: %1</translation>
    </message>
    <message>
        <source>the evidence records cannot be read</source>
        <translation>die Beweismitteldatensätze können nicht gelesen werden</translation>
    </message>
    <message>
        <source>an evidence id not in its form: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>eine Beweismittel-ID in falscher Form: %1</translation>
    </message>
    <message>
        <source>%1 could not be extracted</source>
        <extracomment>%1 is an archive&apos;s file name.</extracomment>
        <translation>%1 konnte nicht entpackt werden</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the package&apos;s file name, %2 the archive library&apos;s reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the package&apos;s file name names no case: %1</source>
        <extracomment>%1 is the package&apos;s file name.</extracomment>
        <translation>der Dateiname des Pakets nennt keinen Fall: %1</translation>
    </message>
    <message>
        <source>the package lacks %1</source>
        <extracomment>%1 lists the names of the missing entries.</extracomment>
        <translation>dem Paket fehlt %1</translation>
    </message>
    <message>
        <source>an empty entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>ein leerer Eintrag: %1</translation>
    </message>
    <message>
        <source>the package could not be read</source>
        <translation>das Paket konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>an acquisition package without its database and evidence: %1</source>
        <extracomment>%1 is the acquisition package&apos;s file name.</extracomment>
        <translation>ein Sicherungspaket ohne seine Datenbank und Beweismittel: %1</translation>
    </message>
    <message>
        <source>an empty evidence package: %1</source>
        <extracomment>%1 is the evidence package&apos;s file name.</extracomment>
        <translation>ein leeres Beweismittelpaket: %1</translation>
    </message>
</context>
<context>
    <name>CaseManager</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Verify case and acquisitions</source>
        <translation>Fall und Sicherungen prüfen</translation>
    </message>
    <message>
        <source>Verify all acquisitions</source>
        <translation>Alle Sicherungen prüfen</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>BESTÄTIGUNG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Sicherung läuft</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>Sichtung der Sicherung wird vorbereitet</translation>
    </message>
    <message>
        <source>CASES LIST</source>
        <translation>FALLLISTE</translation>
    </message>
    <message>
        <source>New
Case</source>
        <translation>Neuer
Fall</translation>
    </message>
    <message>
        <source>Import
Case</source>
        <translation>Fall
importieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>ACQUISITIONS CONTAINED IN THE SELECTED CASE</source>
        <translation>SICHERUNGEN IM AUSGEWÄHLTEN FALL</translation>
    </message>
    <message>
        <source>New Web
Acquisition</source>
        <translation>Neue Web-
Sicherung</translation>
    </message>
    <message>
        <source>Live Mobile
Acquisition</source>
        <translation>Live-Mobil-
Sicherung</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Bildschirmsicherung</translation>
    </message>
    <message>
        <source>New Mail
Acquisition</source>
        <translation>Neue Mail-
Sicherung</translation>
    </message>
    <message>
        <source>Verify integrity</source>
        <translation>Integrität prüfen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>EVIDENCE CONTAINED IN THE SELECTED ACQUISITION</source>
        <translation>BEWEISMITTEL DER AUSGEWÄHLTEN SICHERUNG</translation>
    </message>
    <message>
        <source>Email Evidences Collected:</source>
        <translation>Gesicherte E-Mail-Beweismittel:</translation>
    </message>
    <message>
        <source>CASE DETAILS</source>
        <translation>FALLDETAILS</translation>
    </message>
    <message>
        <source>ACQUISITION DETAILS</source>
        <translation>SICHERUNGSDETAILS</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>BEWEISMITTELDETAILS</translation>
    </message>
    <message>
        <source>The selected case is closed: only an open case takes new acquisitions.</source>
        <translation>Der ausgewählte Fall ist geschlossen: Nur ein offener Fall nimmt neue Sicherungen auf.</translation>
    </message>
    <message>
        <source>Select an open case first.</source>
        <translation>Wählen Sie zuerst einen offenen Fall aus.</translation>
    </message>
    <message>
        <source>A verification or the clean-up after a review is running.</source>
        <translation>Eine Prüfung oder die Bereinigung nach einer Überprüfung läuft.</translation>
    </message>
    <message>
        <source>A closed case is sealed and cannot be edited.</source>
        <translation>Ein geschlossener Fall ist versiegelt und kann nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>The files of this case cannot be written.</source>
        <translation>Die Dateien dieses Falls können nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A closed case is sealed: files are added to an open case.</source>
        <translation>Ein geschlossener Fall ist versiegelt: Dateien werden einem offenen Fall hinzugefügt.</translation>
    </message>
    <message>
        <source>The case is closed already.</source>
        <translation>Der Fall ist bereits geschlossen.</translation>
    </message>
    <message>
        <source>An open case has no sealed package yet: close the case first.</source>
        <translation>Ein offener Fall hat noch kein versiegeltes Paket: Schließen Sie zuerst den Fall.</translation>
    </message>
    <message>
        <source>A closed case is sealed: its acquisitions cannot be deleted.</source>
        <translation>Ein geschlossener Fall ist versiegelt: Seine Sicherungen können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>This acquisition is corrupted and cannot be reviewed.</source>
        <translation>Diese Sicherung ist beschädigt und kann nicht überprüft werden.</translation>
    </message>
    <message>
        <source>An evidence export is running.</source>
        <translation>Ein Beweismittelexport läuft.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>A closed case is sealed in its package: export the package instead.</source>
        <translation>Ein geschlossener Fall ist in seinem Paket versiegelt: Exportieren Sie stattdessen das Paket.</translation>
    </message>
    <message>
        <source>This acquisition has no identifier to export it by.</source>
        <translation>Diese Sicherung hat keine Kennung, unter der sie exportiert werden kann.</translation>
    </message>
    <message>
        <source>Delete the case &quot;%1&quot; (%2) with its acquisitions and case files?</source>
        <translation>Den Fall „%1“ (%2) mit seinen Sicherungen und Falldateien löschen?</translation>
    </message>
    <message>
        <source>Delete the acquisition &quot;%1&quot; (%2) with its evidence?</source>
        <translation>Die Sicherung „%1“ (%2) mit ihren Beweismitteln löschen?</translation>
    </message>
</context>
<context>
    <name>CaseTable</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>No. Acq.</source>
        <translation>Anz. Sich.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Content altered</source>
        <translation>Inhalt verändert</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Wireshark is not found on your system. Network traffic will not be dumped. Do you want to download Wireshark?</source>
        <translation>Wireshark wurde auf Ihrem System nicht gefunden. Der Netzwerkverkehr wird nicht mitgeschnitten. Möchten Sie Wireshark herunterladen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Dont Show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>Confirmation</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Confirmation2</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>BESTÄTIGUNG</translation>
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
    <name>ConfirmationWeb</name>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
</context>
<context>
    <name>ControlWelcome</name>
    <message>
        <source>Case
Manager</source>
        <translation>Fall-
verwaltung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <source>Unable to load preview. Select the evidence again to retry.</source>
        <translation>Vorschau kann nicht geladen werden. Wählen Sie das Beweismittel erneut aus, um es noch einmal zu versuchen.</translation>
    </message>
</context>
<context>
    <name>DetailValue</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;leer&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>adb could not list the devices.</source>
        <translation>adb konnte die Geräte nicht auflisten.</translation>
    </message>
    <message>
        <source>adb could not list the devices: %1</source>
        <translation>adb konnte die Geräte nicht auflisten: %1</translation>
    </message>
    <message>
        <source>adb was not found (%1). Install Android&apos;s adb to list and acquire devices.</source>
        <translation>adb wurde nicht gefunden (%1). Installieren Sie Androids adb, um Geräte aufzulisten und zu sichern.</translation>
    </message>
</context>
<context>
    <name>DoH</name>
    <message>
        <source>ATTENTION</source>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <source>DoH setting error, please check Your servers!</source>
        <translation>Fehler in der DoH-Einstellung, bitte prüfen Sie Ihre Server!</translation>
    </message>
    <message>
        <source>DNS over HTTPS</source>
        <translation>DNS über HTTPS</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>Sicher mit Fallback</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Nur sicher</translation>
    </message>
    <message>
        <source>type in DNS Servers</source>
        <translation>DNS-Server eingeben</translation>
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
    <name>EditProxy</name>
    <message>
        <source>ATTENTION</source>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <source>This name already exists. Please enter a non-existing name.</source>
        <translation>Dieser Name existiert bereits. Bitte geben Sie einen anderen Namen ein.</translation>
    </message>
    <message>
        <source>ADD NEW PROXY</source>
        <translation>NEUEN PROXY HINZUFÜGEN</translation>
    </message>
    <message>
        <source>MODIFY PROXY</source>
        <translation>PROXY BEARBEITEN</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Proxy Name</source>
        <translation>Proxy-Name</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>Proxy-IP:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>Proxy-IP</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy-Port</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy-Benutzername</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy-Passwort</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy-Typ</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>Öffentliche IP</translation>
    </message>
    <message>
        <source>Exit Country</source>
        <translation>Ausgangsland</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Verbindung erfolgreich</translation>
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
    <name>EvidenceDetail</name>
    <message>
        <source>Evidence ID:</source>
        <translation>Beweismittel-ID:</translation>
    </message>
    <message>
        <source>Evidence Type:</source>
        <translation>Beweismitteltyp:</translation>
    </message>
    <message>
        <source>Evidence Url:</source>
        <translation>Beweismittel-URL:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>Ermittler:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Exit Country/IP:</source>
        <translation>Ausgangsland/IP:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Gestartet am:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Abgeschlossen am:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Name der Paketdatei:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>SHA2_256-Hashwert der Datei:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Name der Zusammenfassungsdatei:</translation>
    </message>
    <message>
        <source>Evidence Snapshot:</source>
        <translation>Beweismittel-Momentaufnahme:</translation>
    </message>
    <message>
        <source>Left Browser Url:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>URL des linken Browsers:</translation>
    </message>
    <message>
        <source>Right Browser Url:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>URL des rechten Browsers:</translation>
    </message>
</context>
<context>
    <name>EvidencePackageExport</name>
    <message>
        <source>The evidence package could not be exported to %1.</source>
        <translation>Das Beweismittelpaket konnte nicht nach %1 exportiert werden.</translation>
    </message>
</context>
<context>
    <name>EvidenceTable</name>
    <message>
        <source>Evidence ID</source>
        <translation>Beweismittel-ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Ermittler</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>ExpanderTestRun</name>
    <message numerus="yes">
        <source>The rule expanded %n element(s) of the page.</source>
        <translation>
            <numerusform>Die Regel hat %n Element der Seite aufgeklappt.</numerusform>
            <numerusform>Die Regel hat %n Elemente der Seite aufgeklappt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rule stopped with an error: %1</source>
        <translation>Die Regel wurde mit einem Fehler beendet: %1</translation>
    </message>
    <message>
        <source>The rule gave no answer: the expander script of the domain settings is missing or failed.</source>
        <translation>Die Regel gab keine Antwort: Das Aufklappskript der Domäneneinstellungen fehlt oder ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>IntegrityDialog</name>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>Verändert</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verifiziert</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Unvollständig</translation>
    </message>
    <message>
        <source>Files checked: %1</source>
        <translation>Geprüfte Dateien: %1</translation>
    </message>
    <message>
        <source>Verification could not start. Close any active acquisition or review and try again.</source>
        <translation>Die Prüfung konnte nicht gestartet werden. Schließen Sie alle aktiven Sicherungen oder Sichtungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Integrity verification</source>
        <translation>Integritätsprüfung</translation>
    </message>
    <message>
        <source>Archive password (if required)</source>
        <translation>Archivpasswort (falls erforderlich)</translation>
    </message>
    <message>
        <source>Acquisition %1 of %2: %3</source>
        <translation>Sicherung %1 von %2: %3</translation>
    </message>
    <message>
        <source>Preparing verification: %1</source>
        <translation>Prüfung wird vorbereitet: %1</translation>
    </message>
    <message>
        <source>Acquisitions checked: %1 of %2</source>
        <translation>Geprüfte Sicherungen: %1 von %2</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Untrusted authority</source>
        <translation>Nicht vertrauenswürdige Stelle</translation>
    </message>
    <message>
        <source>No time stamp</source>
        <translation>Kein Zeitstempel</translation>
    </message>
    <message>
        <source>The case package is protected by a password: type it to verify the case.</source>
        <translation>Das Fallpaket ist durch ein Passwort geschützt: Geben Sie es ein, um den Fall zu prüfen.</translation>
    </message>
</context>
<context>
    <name>IntegrityVerifier</name>
    <message>
        <source>Temporary verification files could not be deleted: %1</source>
        <translation>Temporäre Prüfdateien konnten nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>The integrity status could not be saved. The result is available for this session only.</source>
        <translation>Der Integritätsstatus konnte nicht gespeichert werden. Das Ergebnis ist nur für diese Sitzung verfügbar.</translation>
    </message>
    <message>
        <source>Missing or invalid file</source>
        <translation>Fehlende oder ungültige Datei</translation>
    </message>
    <message>
        <source>File size mismatch (recorded / actual)</source>
        <translation>Dateigröße weicht ab (erfasst / tatsächlich)</translation>
    </message>
    <message>
        <source>Hash mismatch (recorded / actual)</source>
        <translation>Hashwert weicht ab (erfasst / tatsächlich)</translation>
    </message>
    <message>
        <source>Original hash unavailable</source>
        <translation>Ursprünglicher Hashwert nicht verfügbar</translation>
    </message>
    <message>
        <source>Hash list unavailable</source>
        <translation>Hashliste nicht verfügbar</translation>
    </message>
    <message>
        <source>Invalid hash list</source>
        <translation>Ungültige Hashliste</translation>
    </message>
    <message>
        <source>File not recorded in the hash list</source>
        <translation>Datei ist nicht in der Hashliste erfasst</translation>
    </message>
    <message>
        <source>Unsafe or duplicate archive entry</source>
        <translation>Unsicherer oder doppelter Archiveintrag</translation>
    </message>
    <message>
        <source>A valid archive password is required</source>
        <translation>Ein gültiges Archivpasswort ist erforderlich</translation>
    </message>
    <message>
        <source>Not enough temporary disk space</source>
        <translation>Nicht genügend temporärer Speicherplatz</translation>
    </message>
    <message>
        <source>Cannot create temporary verification files</source>
        <translation>Temporäre Prüfdateien können nicht erstellt werden</translation>
    </message>
    <message>
        <source>File could not be read</source>
        <translation>Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>File changed during verification</source>
        <translation>Datei hat sich während der Prüfung geändert</translation>
    </message>
    <message>
        <source>Verification cancelled</source>
        <translation>Prüfung abgebrochen</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of the summary missing</source>
        <translation>RFC 3161-Zeitstempel der Zusammenfassung fehlt</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify for the summary</source>
        <translation>RFC 3161-Zeitstempel der Zusammenfassung ist nicht gültig</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified here</source>
        <translation>RFC 3161-Zeitstempel konnte hier nicht geprüft werden</translation>
    </message>
    <message>
        <source>Archive could not be extracted</source>
        <translation>Archiv konnte nicht entpackt werden</translation>
    </message>
    <message>
        <source>Additional issues: %1</source>
        <translation>Weitere Probleme: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust</source>
        <translation>RFC 3161-Zeitstempel einer Stelle, der dieser Rechner nicht vertraut</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file (sealed / actual)</source>
        <translation>Kopie im Fallordner weicht von der versiegelten Datei ab (versiegelt / tatsächlich)</translation>
    </message>
    <message>
        <source>The archive password is wrong</source>
        <translation>Das Archivpasswort ist falsch</translation>
    </message>
    <message>
        <source>%1 recorded: %2</source>
        <translation>%1 erfasst: %2</translation>
    </message>
    <message>
        <source>%1 actual: %2</source>
        <translation>%1 tatsächlich: %2</translation>
    </message>
    <message>
        <source>Chain of custody row %1: %2</source>
        <translation>Zeile %1 der Beweismittelkette: %2</translation>
    </message>
    <message>
        <source>File named by the chain of custody is not in the package</source>
        <translation>Eine Datei, die die Beweismittelkette nennt, fehlt im Paket</translation>
    </message>
    <message>
        <source>File differs from its chain-of-custody record (recorded / actual)</source>
        <translation>Datei weicht von ihrem Eintrag in der Beweismittelkette ab (erfasst / tatsächlich)</translation>
    </message>
    <message>
        <source>Evidence file named by no row of the chain of custody</source>
        <translation>Beweismitteldatei, die keine Zeile der Beweismittelkette nennt</translation>
    </message>
    <message>
        <source>The chain of custody could not be read</source>
        <translation>Die Beweismittelkette konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Sealed without an RFC 3161 time stamp</source>
        <translation>Ohne RFC 3161-Zeitstempel versiegelt</translation>
    </message>
    <message>
        <source>Its blockchain time stamp failed too: %1</source>
        <translation>Auch der Blockchain-Zeitstempel ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>KalventController</name>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>PROCESSED %1 of %2 next url: %3</source>
        <translation>VERARBEITET %1 von %2, nächste URL: %3</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Sicherung läuft</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>Fall wird abgeschlossen</translation>
    </message>
    <message>
        <source>CASE NOT CLOSED</source>
        <translation>FALL NICHT ABGESCHLOSSEN</translation>
    </message>
    <message>
        <source>The acquisition of the automated run was sealed, but its case %1 could not be closed: the case stays open and nothing was published.

%2</source>
        <translation>Die Sicherung des automatischen Durchlaufs wurde versiegelt, aber ihr Fall %1 konnte nicht abgeschlossen werden: Der Fall bleibt geöffnet und es wurde nichts veröffentlicht.

%2</translation>
    </message>
    <message>
        <source>Creating File Hashes
%1%</source>
        <translation>Datei-Hashwerte werden erstellt
%1%</translation>
    </message>
    <message>
        <source>Case hash list creation failed. Original files were preserved.</source>
        <translation>Erstellung der Hashliste des Falls fehlgeschlagen. Die Originaldateien wurden beibehalten.</translation>
    </message>
    <message>
        <source>Compressing Case
Archive %1%</source>
        <translation>Fallarchiv wird
komprimiert %1%</translation>
    </message>
    <message>
        <source>Case archive creation failed. Original files were preserved.</source>
        <translation>Erstellung des Fallarchivs fehlgeschlagen. Die Originaldateien wurden beibehalten.</translation>
    </message>
    <message>
        <source>Calculating Archive
Hash...</source>
        <translation>Archiv-Hashwert wird
berechnet...</translation>
    </message>
    <message>
        <source>Creating Report...</source>
        <translation>Bericht wird erstellt...</translation>
    </message>
    <message>
        <source>Timestamping...</source>
        <translation>Zeitstempel wird eingeholt...</translation>
    </message>
    <message>
        <source>Case package creation failed. Source files were preserved.</source>
        <translation>Erstellung des Fallpakets fehlgeschlagen. Die Quelldateien wurden beibehalten.</translation>
    </message>
    <message>
        <source>Compressing Case
%1%</source>
        <translation>Fall wird komprimiert
%1%</translation>
    </message>
    <message>
        <source>Case package validation failed. Source files were preserved.</source>
        <translation>Validierung des Fallpakets fehlgeschlagen. Die Quelldateien wurden beibehalten.</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Wird aufgeräumt...</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>BITTE WARTEN</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been deleted.</source>
        <translation>Ein anderer Vorgang an Falldateien läuft. Der Fall wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>Daten werden geladen</translation>
    </message>
    <message>
        <source>Reading Cases
%1%</source>
        <translation>Fälle werden gelesen
%1%</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Data folder does not exist! Please check settings.</source>
        <translation>Der Datenordner existiert nicht! Bitte prüfen Sie die Einstellungen.</translation>
    </message>
    <message>
        <source>Please wait for the case file operation to finish, or cancel it first.</source>
        <translation>Bitte warten Sie, bis der Vorgang an der Falldatei abgeschlossen ist, oder brechen Sie ihn zuerst ab.</translation>
    </message>
    <message>
        <source>Unable to load comment. Select the evidence again to retry.</source>
        <translation>Kommentar kann nicht geladen werden. Wählen Sie das Beweismittel erneut aus, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>The case id is not a valid folder name. The case has not been closed.</source>
        <translation>Die Fall-ID ist kein gültiger Ordnername. Der Fall wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been closed.</source>
        <translation>Ein anderer Vorgang an Falldateien läuft. Der Fall wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>CASE CLOSURE INTERRUPTED</source>
        <translation>FALLABSCHLUSS UNTERBROCHEN</translation>
    </message>
    <message>
        <source>An earlier closure of this case was interrupted and could not be finished or undone. Nothing was changed.
%1</source>
        <translation>Ein früherer Abschluss dieses Falls wurde unterbrochen und konnte weder beendet noch rückgängig gemacht werden. Es wurde nichts geändert.
%1</translation>
    </message>
    <message>
        <source>CASE CLOSED</source>
        <translation>FALL ABGESCHLOSSEN</translation>
    </message>
    <message>
        <source>An interrupted closure of this case was finished; its package is complete.
File: %1</source>
        <translation>Ein unterbrochener Abschluss dieses Falls wurde beendet; sein Paket ist vollständig.
Datei: %1</translation>
    </message>
    <message>
        <source>CASE NOT OPEN</source>
        <translation>FALL NICHT GEÖFFNET</translation>
    </message>
    <message>
        <source>Only an open case can be closed. This case is &quot;%1&quot;; nothing was changed.</source>
        <translation>Nur ein geöffneter Fall kann abgeschlossen werden. Dieser Fall ist „%1“; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>NOT ENOUGH SPACE</source>
        <translation>NICHT GENÜGEND SPEICHERPLATZ</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp</source>
        <translation>RFC 3161-Zeitstempel</translation>
    </message>
    <message>
        <source>blockchain time stamp</source>
        <translation>Blockchain-Zeitstempel</translation>
    </message>
    <message>
        <source>The inner payload metadata was unavailable; the ZIP comment was omitted.</source>
        <translation>Die Metadaten der inneren Nutzdaten waren nicht verfügbar; der ZIP-Kommentar wurde weggelassen.</translation>
    </message>
    <message>
        <source>The case report could not be made: %1. The case was not closed; original files were preserved.</source>
        <translation>Der Fallbericht konnte nicht erstellt werden: %1. Der Fall wurde nicht abgeschlossen; die Originaldateien wurden beibehalten.</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>Fehlt: %1.</translation>
    </message>
    <message>
        <source>The case was saved successfully, but its ZIP comment could not be added.
File: %1
%2</source>
        <translation>Der Fall wurde erfolgreich gespeichert, aber sein ZIP-Kommentar konnte nicht hinzugefügt werden.
Datei: %1
%2</translation>
    </message>
    <message>
        <source>The case was saved successfully, but a time stamp could not be obtained.
File: %1</source>
        <translation>Der Fall wurde erfolgreich gespeichert, aber es konnte kein Zeitstempel eingeholt werden.
Datei: %1</translation>
    </message>
    <message>
        <source>CASE CLOSED WITH WARNING</source>
        <translation>FALL MIT WARNUNG ABGESCHLOSSEN</translation>
    </message>
    <message>
        <source>
Case %1: %2.
The record is kept as %3.</source>
        <translation>
Fall %1: %2.
Der Datensatz wird als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>An interrupted closure could not be finished or undone; its files were left as they are.
%1</source>
        <translation>Ein unterbrochener Abschluss konnte weder beendet noch rückgängig gemacht werden; seine Dateien wurden unverändert belassen.
%1</translation>
    </message>
    <message>
        <source>CASE NEEDS ATTENTION</source>
        <translation>FALL ERFORDERT AUFMERKSAMKEIT</translation>
    </message>
    <message>
        <source>The record of an interrupted closure did not match its case, so nothing of the case was changed and the record was set aside. Check the case before you close it.
%1</source>
        <translation>Der Datensatz eines unterbrochenen Abschlusses passte nicht zu seinem Fall, daher wurde am Fall nichts geändert und der Datensatz beiseitegelegt. Prüfen Sie den Fall, bevor Sie ihn abschließen.
%1</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 cannot be read, so the case cannot be closed; nothing was changed.
%2
Set the record aside to close the case again: it is kept under another name.</source>
        <translation>Der Datensatz eines unterbrochenen Abschlusses von Fall %1 kann nicht gelesen werden, daher kann der Fall nicht abgeschlossen werden; es wurde nichts geändert.
%2
Legen Sie den Datensatz beiseite, um den Fall erneut abzuschließen: Er wird unter einem anderen Namen aufbewahrt.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The record was not set aside.</source>
        <translation>Ein anderer Vorgang an Falldateien läuft. Der Datensatz wurde nicht beiseitegelegt.</translation>
    </message>
    <message>
        <source>NOTHING SET ASIDE</source>
        <translation>NICHTS BEISEITEGELEGT</translation>
    </message>
    <message>
        <source>Case %1 has no record of an interrupted closure.</source>
        <translation>Fall %1 hat keinen Datensatz eines unterbrochenen Abschlusses.</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 can be read now; the next closure of the case resolves it.</source>
        <translation>Der Datensatz eines unterbrochenen Abschlusses von Fall %1 ist jetzt lesbar; der nächste Abschluss des Falls löst ihn auf.</translation>
    </message>
    <message>
        <source>RECORD SET ASIDE</source>
        <translation>DATENSATZ BEISEITEGELEGT</translation>
    </message>
    <message>
        <source>The record of the interrupted closure of case %1 is kept as %2; nothing else was changed. Check the case before you close it.</source>
        <translation>Der Datensatz des unterbrochenen Abschlusses von Fall %1 wird als %2 aufbewahrt; sonst wurde nichts geändert. Prüfen Sie den Fall, bevor Sie ihn abschließen.</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>Open Case Archive</source>
        <translation>Fallarchiv öffnen</translation>
    </message>
    <message>
        <source>Case Archive (*.zip)</source>
        <translation>Fallarchiv (*.zip)</translation>
    </message>
    <message>
        <source>Importing Case</source>
        <translation>Fall wird importiert</translation>
    </message>
    <message>
        <source>Invalid Case Archive</source>
        <translation>Ungültiges Fallarchiv</translation>
    </message>
    <message>
        <source>Extracting
%1%</source>
        <translation>Wird entpackt
%1%</translation>
    </message>
    <message>
        <source>The case package was refused and nothing of it was imported: %1</source>
        <translation>Das Fallpaket wurde abgewiesen und nichts davon importiert: %1</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Verzeichnis öffnen</translation>
    </message>
    <message>
        <source>Exporting case</source>
        <translation>Fall wird exportiert</translation>
    </message>
    <message>
        <source>Exporting acquisition</source>
        <translation>Sicherung wird exportiert</translation>
    </message>
    <message>
        <source>Exporting evidence package</source>
        <translation>Beweismittelpaket wird exportiert</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>NICHT VERFÜGBAR</translation>
    </message>
    <message>
        <source>This command is not available in this version.</source>
        <translation>Dieser Befehl ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Creating Forensic
Acquisition Package</source>
        <translation>Forensisches Sicherungs-
paket wird erstellt</translation>
    </message>
    <message>
        <source>ACQUISITION RECOVERY REQUIRED</source>
        <translation>WIEDERHERSTELLUNG DER SICHERUNG ERFORDERLICH</translation>
    </message>
    <message>
        <source>The acquisition database is missing. Original files were preserved, and the acquisition remains listed as corrupted so it can be recovered or removed explicitly.</source>
        <translation>Die Sicherungsdatenbank fehlt. Die Originaldateien wurden beibehalten, und die Sicherung bleibt als beschädigt aufgeführt, damit sie wiederhergestellt oder ausdrücklich entfernt werden kann.</translation>
    </message>
    <message>
        <source>Removing Temporary Domain Data</source>
        <translation>Temporäre Domaindaten werden entfernt</translation>
    </message>
    <message>
        <source>Creating Archive
%1%</source>
        <translation>Archiv wird erstellt
%1%</translation>
    </message>
    <message>
        <source>Creating Report</source>
        <translation>Bericht wird erstellt</translation>
    </message>
    <message>
        <source>The acquisition archive could not be created. Original acquisition files were preserved.</source>
        <translation>Das Sicherungsarchiv konnte nicht erstellt werden. Die ursprünglichen Sicherungsdateien wurden beibehalten.</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGING FAILED</source>
        <translation>PAKETIERUNG DER SICHERUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>ACQUISITION FINALIZATION FAILED</source>
        <translation>ABSCHLUSS DER SICHERUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>The acquisition could not be finalized. Original evidence packages and source files were preserved, and the acquisition remains listed as corrupted for recovery.</source>
        <translation>Die Sicherung konnte nicht abgeschlossen werden. Die ursprünglichen Beweismittelpakete und Quelldateien wurden beibehalten, und die Sicherung bleibt zur Wiederherstellung als beschädigt aufgeführt.</translation>
    </message>
    <message>
        <source>Temporary domain data could not be removed, but the acquisition was archived successfully. The retained temporary data will be removed after review if possible, or it can be removed after closing the application.
%1</source>
        <translation>Temporäre Domaindaten konnten nicht entfernt werden, aber die Sicherung wurde erfolgreich archiviert. Die verbliebenen temporären Daten werden nach der Sichtung nach Möglichkeit entfernt oder können nach dem Schließen der Anwendung entfernt werden.
%1</translation>
    </message>
    <message>
        <source>Acquisition: %1

Saved archive:
%2</source>
        <translation>Sicherung: %1

Gespeichertes Archiv:
%2</translation>
    </message>
    <message>
        <source>

Packaging error report inside the archive:
%1</source>
        <translation>

Fehlerbericht der Paketierung im Archiv:
%1</translation>
    </message>
    <message>
        <source>

Acquisition error log:
%1</source>
        <translation>

Fehlerprotokoll der Sicherung:
%1</translation>
    </message>
    <message>
        <source>ACQUISITION COMPLETED WITH WARNINGS</source>
        <translation>SICHERUNG MIT WARNUNGEN ABGESCHLOSSEN</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>Das ausgewählte Fenster ist nicht verfügbar. Wählen Sie eine andere Anwendung aus.</translation>
    </message>
    <message>
        <source>Acquisition could not start</source>
        <translation>Sicherung konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The acquisition startup connection could not be created. Please try starting the acquisition again.</source>
        <translation>Die Startverbindung der Sicherung konnte nicht hergestellt werden. Bitte versuchen Sie erneut, die Sicherung zu starten.</translation>
    </message>
    <message>
        <source>The selected application or screen could not be recorded. Try again or select another source.</source>
        <translation>Die ausgewählte Anwendung oder der Bildschirm konnte nicht aufgezeichnet werden. Versuchen Sie es erneut oder wählen Sie eine andere Quelle.</translation>
    </message>
    <message>
        <source>A screen acquisition is already starting. Please wait.</source>
        <translation>Eine Bildschirmsicherung wird bereits gestartet. Bitte warten.</translation>
    </message>
    <message>
        <source>The failed acquisition files could not be removed. Please try again.</source>
        <translation>Die Dateien der fehlgeschlagenen Sicherung konnten nicht entfernt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>Eine Sicherung läuft. Beenden Sie sie in Quorvex, bevor Sie herunterfahren, neu starten oder sich abmelden.</translation>
    </message>
    <message>
        <source>Acquisition cancelled</source>
        <translation>Sicherung abgebrochen</translation>
    </message>
    <message>
        <source>Cleaning Up Previous Acquisition Review</source>
        <translation>Vorherige Sichtung der Sicherung wird bereinigt</translation>
    </message>
    <message>
        <source>REVIEW REFUSED</source>
        <translation>SICHTUNG ABGELEHNT</translation>
    </message>
    <message>
        <source>Browsing Acquisition</source>
        <translation>Sicherung wird geöffnet</translation>
    </message>
    <message>
        <source>This acquisition was packaged with warnings. Only available evidence and retained files can be shown; the review may be incomplete. Original source files and packages have been preserved. See %1 inside the acquisition ZIP for packaging details.</source>
        <translation>Diese Sicherung wurde mit Warnungen paketiert. Nur verfügbare Beweismittel und beibehaltene Dateien können angezeigt werden; die Sichtung ist möglicherweise unvollständig. Die ursprünglichen Quelldateien und Pakete wurden beibehalten. Einzelheiten zur Paketierung finden Sie in %1 in der ZIP-Datei der Sicherung.</translation>
    </message>
    <message>
        <source>

%1 package extraction issue(s) occurred. Exact paths and reasons are recorded in the application log.</source>
        <translation>

Beim Entpacken der Pakete sind %1 Problem(e) aufgetreten. Genaue Pfade und Gründe sind im Anwendungsprotokoll erfasst.</translation>
    </message>
    <message>
        <source>INCOMPLETE ACQUISITION REVIEW</source>
        <translation>UNVOLLSTÄNDIGE SICHTUNG DER SICHERUNG</translation>
    </message>
    <message>
        <source>Cancelling Acquisition Review</source>
        <translation>Sichtung der Sicherung wird abgebrochen</translation>
    </message>
    <message>
        <source>Acquisition Review Cleanup Failed</source>
        <translation>Bereinigung der Sichtung der Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>CLEANUP ERROR</source>
        <translation>FEHLER BEI DER BEREINIGUNG</translation>
    </message>
    <message>
        <source>Acquisition review files could not be cleaned up. Please close the application and try again.</source>
        <translation>Die Dateien der Sichtung der Sicherung konnten nicht bereinigt werden. Bitte schließen Sie die Anwendung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Finishing Acquisition Review</source>
        <translation>Sichtung der Sicherung wird beendet</translation>
    </message>
    <message>
        <source>Acquisition review cleanup is still in progress. Please try again shortly.</source>
        <translation>Die Bereinigung der Sichtung der Sicherung läuft noch. Bitte versuchen Sie es in Kürze erneut.</translation>
    </message>
    <message>
        <source>The package %1 was refused and nothing of it was unpacked: %2</source>
        <translation>Das Paket %1 wurde abgewiesen und nichts davon entpackt: %2</translation>
    </message>
    <message>
        <source>Extracting Case
%1</source>
        <translation>Fall wird entpackt
%1</translation>
    </message>
    <message>
        <source>Extracting Acquisition
%1%</source>
        <translation>Sicherung wird entpackt
%1%</translation>
    </message>
    <message>
        <source>Extracting Evidence
%1 of %2 - %3%</source>
        <translation>Beweismittel werden entpackt
%1 von %2 – %3%</translation>
    </message>
    <message>
        <source>The evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>Das Beweismittelpaket konnte nicht entpackt werden. Verfügbare beibehaltene Dateien werden trotzdem angezeigt.</translation>
    </message>
    <message>
        <source>The inner evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>Das innere Beweismittelarchiv konnte nicht entpackt werden. Seine Vorschau oder Dateien sind möglicherweise nicht verfügbar.</translation>
    </message>
    <message>
        <source>Extracting Mail
%1 of %2 - %3%</source>
        <translation>E-Mails werden entpackt
%1 von %2 – %3%</translation>
    </message>
    <message>
        <source>The mail evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>Das E-Mail-Beweismittelpaket konnte nicht entpackt werden. Verfügbare beibehaltene Dateien werden trotzdem angezeigt.</translation>
    </message>
    <message>
        <source>The inner mail evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>Das innere E-Mail-Beweismittelarchiv konnte nicht entpackt werden. Seine Vorschau oder Dateien sind möglicherweise nicht verfügbar.</translation>
    </message>
    <message>
        <source>EXPORT FINISHED</source>
        <translation>EXPORT ABGESCHLOSSEN</translation>
    </message>
    <message>
        <source>The case package was written to:
%1</source>
        <translation>Das Fallpaket wurde gespeichert unter:
%1</translation>
    </message>
    <message>
        <source>The acquisition package was written to:
%1</source>
        <translation>Das Sicherungspaket wurde gespeichert unter:
%1</translation>
    </message>
    <message>
        <source>The evidence package was written to:
%1</source>
        <translation>Das Beweismittelpaket wurde gespeichert unter:
%1</translation>
    </message>
    <message>
        <source>Review could not start</source>
        <translation>Die Sichtung konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The browser could not be started. Please try opening the acquisition again.</source>
        <translation>Der Browser konnte nicht gestartet werden. Bitte öffnen Sie die Sicherung erneut.</translation>
    </message>
    <message>
        <source>Case archive creation failed: an import would refuse it (%1). Original files were preserved.</source>
        <translation>Erstellen des Fallarchivs fehlgeschlagen: Ein Import würde es ablehnen (%1). Die Originaldateien wurden beibehalten.</translation>
    </message>
    <message>
        <source>Review ended unexpectedly</source>
        <translation>Sichtung unerwartet beendet</translation>
    </message>
    <message>
        <source>The review window ended unexpectedly. The acquisition&apos;s files are untouched: a review only reads them. You can open the review again.</source>
        <translation>Das Sichtungsfenster wurde unerwartet beendet. Die Dateien der Sicherung sind unverändert: Eine Sichtung liest sie nur. Sie können die Sichtung erneut öffnen.</translation>
    </message>
    <message>
        <source>The import&apos;s working folder could not be created.</source>
        <translation>Der Arbeitsordner des Imports konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The export&apos;s working folder could not be created.</source>
        <translation>Der Arbeitsordner des Exports konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>You need at least %1 MiB free space on your drive</source>
        <translation>Sie benötigen mindestens %1 MiB freien Speicherplatz auf Ihrem Laufwerk</translation>
    </message>
    <message>
        <source>CASE EXPORT FAILED</source>
        <translation>FALLEXPORT FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>ACQUISITION EXPORT FAILED</source>
        <translation>SICHERUNGSEXPORT FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>EVIDENCE EXPORT FAILED</source>
        <translation>BEWEISMITTELEXPORT FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>INTERRUPTED ACQUISITION NOT SEALED</source>
        <translation>UNTERBROCHENE SICHERUNG NICHT VERSIEGELT</translation>
    </message>
    <message>
        <source>An acquisition that was interrupted when the case manager ended cannot be sealed: its record %1 cannot be read (%2). Its files were left as they are.</source>
        <translation>Eine Sicherung, die beim Ende der Fallverwaltung unterbrochen wurde, kann nicht versiegelt werden: ihr Eintrag %1 kann nicht gelesen werden (%2). Ihre Dateien wurden belassen, wie sie sind.</translation>
    </message>
    <message>
        <source>Sealing an Interrupted Acquisition</source>
        <translation>Unterbrochene Sicherung wird versiegelt</translation>
    </message>
    <message>
        <source>Waiting for the Browser of an Interrupted Acquisition to End</source>
        <translation>Warten auf das Ende des Browsers einer unterbrochenen Sicherung</translation>
    </message>
    <message>
        <source>ACQUISITION NOT SEALED</source>
        <translation>SICHERUNG NICHT VERSIEGELT</translation>
    </message>
    <message>
        <source>An acquisition of this case is not sealed yet: its browser or its sealing still runs, or the case manager ended before it was sealed and seals it at its next start. The case has not been closed.
%1</source>
        <translation>Eine Sicherung dieses Falls ist noch nicht versiegelt: Ihr Browser oder ihre Versiegelung läuft noch, oder die Fallverwaltung wurde beendet, bevor sie versiegelt war, und versiegelt sie bei ihrem nächsten Start. Der Fall wurde nicht abgeschlossen.
%1</translation>
    </message>
    <message>
        <source>Comparing %1 with its seal
%2%</source>
        <translation>%1 wird mit seiner Versiegelung verglichen
%2%</translation>
    </message>
    <message>
        <source>Acquisition %1:</source>
        <translation>Sicherung %1:</translation>
    </message>
    <message>
        <source>Files of an acquisition of this case differ from what its sealing recorded, or cannot be compared with it. The case has not been closed and nothing of it was changed.
%1</source>
        <translation>Dateien einer Sicherung dieses Falls weichen von dem ab, was ihre Versiegelung erfasst hat, oder lassen sich nicht damit vergleichen. Der Fall wurde nicht abgeschlossen, und nichts daran wurde verändert.
%1</translation>
    </message>
    <message>
        <source>The case that you are trying to import is already in your case manager.
Remove that case before you try again.</source>
        <translation>Der Fall, den Sie importieren möchten, ist bereits in Ihrer Fallverwaltung.
Entfernen Sie diesen Fall, bevor Sie es erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>KalventTextField</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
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
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Please enter %1</source>
        <translation>Bitte geben Sie %1 ein</translation>
    </message>
</context>
<context>
    <name>LateCustodyRows</name>
    <message>
        <source>The chain of custody could not record %1: %2</source>
        <translation>Die Beweismittelkette konnte %1 nicht aufzeichnen: %2</translation>
    </message>
    <message>
        <source>The user-activity logs of the chain of custody could not be continued with the rows that the case manager adds after the session: %1</source>
        <translation>Die Benutzeraktivitätsprotokolle der Beweismittelkette konnten nicht um die Zeilen ergänzt werden, die die Fallverwaltung nach der Sitzung hinzufügt: %1</translation>
    </message>
</context>
<context>
    <name>MailAcquisitionForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <source>Please enter mail server!</source>
        <translation>Bitte geben Sie den Mailserver ein!</translation>
    </message>
    <message>
        <source>Please enter mail user!</source>
        <translation>Bitte geben Sie den E-Mail-Benutzer ein!</translation>
    </message>
    <message>
        <source>Please enter mail password!</source>
        <translation>Bitte geben Sie das E-Mail-Passwort ein!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connection Successful</source>
        <translation>Verbindung erfolgreich</translation>
    </message>
    <message>
        <source>NEW MAIL ACQUISITION (BETA)</source>
        <translation>NEUE E-MAIL-SICHERUNG (BETA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>Sicherungs-ID</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>Sicherungs-ID eingeben</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Ermittler</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>Ermittler eingeben</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Sicherungsname</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>Sicherungsnamen eingeben</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>Kommentar eingeben</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>type in server</source>
        <translation>Server eingeben</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>type in port</source>
        <translation>Port eingeben</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>type in user name</source>
        <translation>Benutzernamen eingeben</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>type in password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>PRÜFEN</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Sicherungsoptionen:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Videoaufzeichnung</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Jeden Beweismittelbericht online speichern</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Wenn aktiviert, wird jeder während der Sicherung erstellte Beweismittelbericht online gespeichert und ist für jeden abrufbar, der über die URL oder den QR-Code verfügt, die im Bericht abgedruckt sind.
Der Beweismittelbericht enthält den Eigentümer der Beweismittel, wie in Ihrem Online-Benutzerprofil ausgewählt.
Diese Option kann nicht rückgängig gemacht werden, da dies die Integrität der Beweismittelkette verletzen würde und der Fingerabdruck nicht mehr übereinstimmen würde.
Sobald der Beweismittelbericht erstellt ist, kann er nicht mehr geändert werden, ohne die Integrität des gesamten Beweismittels ungültig zu machen</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Echtzeit-Zeitstempel für Beweismittel</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Steuert die Zeitstempelung einzelner Beweismittel während der Sicherung. Wenn deaktiviert, entfallen für Beweismittel sowohl die FreeTSA- als auch die Blockchain-Zeitstempel; die Sicherung selbst erhält bei ihrem Abschluss dennoch einen Zeitstempel.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>NEUE SICHERUNG STARTEN</translation>
    </message>
    <message>
        <source>Login Refused</source>
        <translation>Anmeldung abgelehnt</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dear User, a minimum of 8GB ram and 4 cores are required to run this Application. Your actual resources are: %2 GB ram and %1 cores.</source>
        <translation>Sehr geehrte Benutzerin, sehr geehrter Benutzer, für diese Anwendung sind mindestens 8 GB RAM und 4 Kerne erforderlich. Ihre tatsächlichen Ressourcen: %2 GB RAM und %1 Kerne.</translation>
    </message>
    <message>
        <source>Only one instance allowed</source>
        <translation>Nur eine Instanz zulässig</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Keine Internetverbindung</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>MobileAcquisitionForm</name>
    <message>
        <source>ACQUISITION COULD NOT START</source>
        <translation>SICHERUNG KONNTE NICHT GESTARTET WERDEN</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>Das ausgewählte Fenster ist nicht verfügbar. Wählen Sie eine andere Anwendung aus.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>Bitte wählen Sie ein Gerät aus!</translation>
    </message>
    <message>
        <source>NEW SCREEN ACQUISITION</source>
        <translation>NEUE BILDSCHIRMSICHERUNG</translation>
    </message>
    <message>
        <source>NEW ANDROID MOBILE LIVE ACQUISITION (BETA)</source>
        <translation>NEUE LIVE-SICHERUNG ANDROID-MOBILGERÄT (BETA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>Sicherungs-ID</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>Sicherungs-ID eingeben</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Ermittler</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>Ermittler eingeben</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Sicherungsname</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>Sicherungsnamen eingeben</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>Kommentar eingeben</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Gesamter Bildschirm</translation>
    </message>
    <message>
        <source>Screen region</source>
        <translation>Bildschirmbereich</translation>
    </message>
    <message>
        <source>Application window</source>
        <translation>Anwendungsfenster</translation>
    </message>
    <message>
        <source>Change region</source>
        <translation>Bereich ändern</translation>
    </message>
    <message>
        <source>Select region</source>
        <translation>Bereich auswählen</translation>
    </message>
    <message>
        <source>Capture source</source>
        <translation>Aufnahmequelle</translation>
    </message>
    <message>
        <source>Compatible mobile device</source>
        <translation>Kompatibles Mobilgerät</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Sicherungsoptionen:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Videoaufzeichnung</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Jeden Beweismittelbericht online speichern</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Wenn aktiviert, wird jeder während der Sicherung erstellte Beweismittelbericht online gespeichert und ist für jeden abrufbar, der über die URL oder den QR-Code verfügt, die im Bericht abgedruckt sind.
Der Beweismittelbericht enthält den Eigentümer der Beweismittel, wie in Ihrem Online-Benutzerprofil ausgewählt.
Diese Option kann nicht rückgängig gemacht werden, da dies die Integrität der Beweismittelkette verletzen würde und der Fingerabdruck nicht mehr übereinstimmen würde.
Sobald der Beweismittelbericht erstellt ist, kann er nicht mehr geändert werden, ohne die Integrität des gesamten Beweismittels ungültig zu machen</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Echtzeit-Zeitstempel für Beweismittel</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Steuert die Zeitstempelung einzelner Beweismittel während der Sicherung. Wenn deaktiviert, entfallen für Beweismittel sowohl die FreeTSA- als auch die Blockchain-Zeitstempel; die Sicherung selbst erhält bei ihrem Abschluss dennoch einen Zeitstempel.</translation>
    </message>
    <message>
        <source>Quick Steps to Connect Android to PC via USB:
1. Enable Developer Mode:
• Go to Settings → About Phone → Build Number → Tap 7 times.
• Enter password if prompted.
2. Enable USB Debugging:
• Go back to Settings → System → Developer Options → Toggle USB Debugging on.
3. Connect Phone to PC:
• Use a USB cable.
• Tap Allow on your phone’s USB debugging prompt.</source>
        <translation>Kurzanleitung zum Verbinden von Android mit dem PC über USB:
1. Entwicklermodus aktivieren:
• Öffnen Sie Einstellungen → Über das Telefon → Build-Nummer → 7-mal tippen.
• Geben Sie bei Aufforderung das Passwort ein.
2. USB-Debugging aktivieren:
• Gehen Sie zurück zu Einstellungen → System → Entwickleroptionen → USB-Debugging einschalten.
3. Telefon mit dem PC verbinden:
• Verwenden Sie ein USB-Kabel.
• Tippen Sie auf Ihrem Telefon in der Abfrage zum USB-Debugging auf „Zulassen“.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>NEUE SICHERUNG STARTEN</translation>
    </message>
    <message>
        <source>Select the screen region to record before starting the acquisition.</source>
        <translation>Wählen Sie vor dem Start der Sicherung den aufzuzeichnenden Bildschirmbereich aus.</translation>
    </message>
    <message>
        <source>Select the application window to record before starting the acquisition.</source>
        <translation>Wählen Sie vor dem Start der Sicherung das aufzuzeichnende Anwendungsfenster aus.</translation>
    </message>
    <message>
        <source>%1 (cannot be recorded)</source>
        <translation>%1 (kann nicht aufgezeichnet werden)</translation>
    </message>
    <message>
        <source>Region: %1 pixels, its top left corner at %2 on the screen</source>
        <translation>Bereich: %1 Pixel, seine linke obere Ecke bei %2 auf dem Bildschirm</translation>
    </message>
    <message>
        <source>This window does not name its process (it has no %1), so the recording could not tell it from a window that later takes its place: it cannot be recorded. Record the screen region it covers instead.</source>
        <translation>Dieses Fenster nennt seinen Prozess nicht (es hat keine %1), daher könnte die Aufzeichnung es nicht von einem Fenster unterscheiden, das später seinen Platz einnimmt: Es kann nicht aufgezeichnet werden. Zeichnen Sie stattdessen den Bildschirmbereich auf, den es bedeckt.</translation>
    </message>
</context>
<context>
    <name>OsintEditor</name>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>ADD NEW</source>
        <translation>NEU HINZUFÜGEN</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Domainname</translation>
    </message>
    <message>
        <source>Enter Domain Here</source>
        <translation>Domain hier eingeben</translation>
    </message>
    <message>
        <source>HTML Tag Name</source>
        <translation>HTML-Tag-Name</translation>
    </message>
    <message>
        <source>Enter HTML Tag Here</source>
        <translation>HTML-Tag hier eingeben</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Enter Regex here one per line</source>
        <translation>Reguläre Ausdrücke hier eingeben, einen pro Zeile</translation>
    </message>
    <message>
        <source>Save the Domain</source>
        <translation>Domain speichern</translation>
    </message>
    <message>
        <source>Delete the expander rule of the domain &quot;%1&quot;?</source>
        <translation>Die Aufklappregel der Domain „%1“ löschen?</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>External Proxy Settings:</source>
        <translation>Externe Proxy-Einstellungen:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>Proxy-IP:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>Proxy-IP</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy-Port</translation>
    </message>
    <message>
        <source>type in Proxy Port</source>
        <translation>Proxy-Port eingeben</translation>
    </message>
    <message>
        <source>Proxy User Name</source>
        <translation>Proxy-Benutzername</translation>
    </message>
    <message>
        <source>type in Proxy User Name</source>
        <translation>Proxy-Benutzernamen eingeben</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy-Passwort</translation>
    </message>
    <message>
        <source>type in Proxy Password</source>
        <translation>Proxy-Passwort eingeben</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy-Typ</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Verbindung erfolgreich</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>USE THIS PROXY</source>
        <translation>DIESEN PROXY VERWENDEN</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>ProxyManager</name>
    <message>
        <source>ATTENTION</source>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <source>Proxies</source>
        <translation>Proxys</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add a new proxy to the list</source>
        <translation>Neuen Proxy zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Edit selected proxy</source>
        <translation>Ausgewählten Proxy bearbeiten</translation>
    </message>
    <message>
        <source>Deletes selected proxy from the list</source>
        <translation>Löscht den ausgewählten Proxy aus der Liste</translation>
    </message>
    <message>
        <source>Delete the proxy &quot;%1&quot; (%2)?</source>
        <translation>Den Proxy „%1“ (%2) löschen?</translation>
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
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
</context>
<context>
    <name>ReportCustomization</name>
    <message>
        <source>Could not create the report preview.</source>
        <translation>Die Berichtsvorschau konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The selected image could not be loaded.</source>
        <translation>Das ausgewählte Bild konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Beweismittel</translation>
    </message>
    <message>
        <source>Refresh Preview</source>
        <translation>Vorschau aktualisieren</translation>
    </message>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>Die PDF-Vorschau konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The report preview is no longer available.</source>
        <translation>Die Berichtsvorschau ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Could not open the report preview.</source>
        <translation>Die Berichtsvorschau konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Save Report Preview</source>
        <translation>Berichtsvorschau speichern</translation>
    </message>
    <message>
        <source>Could not save the report preview.</source>
        <translation>Die Berichtsvorschau konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save Preview</source>
        <translation>Vorschau speichern</translation>
    </message>
    <message>
        <source>The preview is being made.</source>
        <translation>Die Vorschau wird erstellt.</translation>
    </message>
    <message>
        <source>Tick &quot;%1&quot; to give the report header an image, a title and a subtitle of your own.</source>
        <translation>Setzen Sie ein Häkchen bei „%1“, um dem Berichtskopf ein eigenes Bild, einen eigenen Titel und Untertitel zu geben.</translation>
    </message>
</context>
<context>
    <name>ReportPdfPreview</name>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>Die PDF-Vorschau konnte nicht geladen werden.</translation>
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
    <name>SealedCopies</name>
    <message>
        <source>The values shown here are read from the copy in the case folder, not from the sealed package.</source>
        <translation>Die hier gezeigten Werte stammen aus der Kopie im Fallordner, nicht aus dem versiegelten Paket.</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file: %1</source>
        <translation>Kopie im Fallordner weicht von der versiegelten Datei ab: %1</translation>
    </message>
    <message>
        <source>At the last integrity check, the copy in the case folder differed from the sealed file: %1</source>
        <translation>Bei der letzten Integritätsprüfung wich die Kopie im Fallordner von der versiegelten Datei ab: %1</translation>
    </message>
    <message>
        <source>The copy is no longer in the case folder.</source>
        <translation>Die Kopie liegt nicht mehr im Fallordner.</translation>
    </message>
    <message>
        <source>The copy matches the sealed file now; the next integrity check will clear the mark.</source>
        <translation>Die Kopie stimmt jetzt mit der versiegelten Datei überein; die nächste Integritätsprüfung hebt die Markierung auf.</translation>
    </message>
    <message>
        <source>SHA2_256 of the sealed file: %1</source>
        <translation>SHA2_256 der versiegelten Datei: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy at the check: %1</source>
        <translation>SHA2_256 der Kopie bei der Prüfung: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy now: %1</source>
        <translation>SHA2_256 der Kopie jetzt: %1</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Closing review window...</source>
        <translation>Sichtungsfenster wird geschlossen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close review window</source>
        <translation>Sichtungsfenster schließen</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Support-Ticket eröffnen</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Neue Funktion anfragen</translation>
    </message>
    <message>
        <source>Support
Ticket</source>
        <translation>Support-
Ticket</translation>
    </message>
    <message>
        <source>New
Feature
Request</source>
        <translation>Neue
Funktion
anfragen</translation>
    </message>
    <message>
        <source>Report
a Bug</source>
        <translation>Fehler
melden</translation>
    </message>
</context>
<context>
    <name>TextArea</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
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
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>UntrustedStampText</name>
    <message>
        <source>Signed by %1 at %2.</source>
        <translation>Signiert von %1 am %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate to %1.</source>
        <translation>Um dieser Stelle zu vertrauen, fügen Sie ihr CA-Zertifikat zu %1 hinzu.</translation>
    </message>
    <message>
        <source>the case summary (%1)</source>
        <translation>die Zusammenfassung des Falls (%1)</translation>
    </message>
    <message>
        <source>the archive of acquisition %1 (%2)</source>
        <translation>das Archiv der Sicherung %1 (%2)</translation>
    </message>
    <message>
        <source>the package of evidence %1 (%2)</source>
        <translation>das Paket des Beweismittels %1 (%2)</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate %1 to %2.</source>
        <translation>Um dieser Stelle zu vertrauen, fügen Sie ihr CA-Zertifikat %1 zu %2 hinzu.</translation>
    </message>
    <message>
        <source>To trust that authority, add the certificate of its CA %1 to %2. The time stamp does not carry that certificate, so its fingerprint cannot be shown here: take it from the authority.</source>
        <translation>Um dieser Stelle zu vertrauen, fügen Sie das Zertifikat ihrer CA %1 zu %2 hinzu. Der Zeitstempel enthält dieses Zertifikat nicht, daher kann sein Fingerabdruck hier nicht angezeigt werden: Beziehen Sie ihn von der Stelle.</translation>
    </message>
    <message>
        <source>%1 (SHA2_256 fingerprint %2)</source>
        <translation>%1 (SHA2_256-Fingerabdruck %2)</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>QUORVEX CLOUD</source>
        <translation>QUORVEX CLOUD</translation>
    </message>
    <message>
        <source>QUORVEX</source>
        <translation>QUORVEX</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>BITTE WARTEN</translation>
    </message>
    <message>
        <source>Please finish or cancel the case file operation before closing Quorvex.</source>
        <translation>Bitte beenden oder brechen Sie den Vorgang an der Falldatei ab, bevor Sie Quorvex schließen.</translation>
    </message>
    <message>
        <source>Review required before use</source>
        <translation>Vor Verwendung sichten</translation>
    </message>
    <message>
        <source>This acquisition may contain unexpected issues (e.g., playback or capture anomalies). Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Diese Sicherung kann unerwartete Probleme enthalten (z. B. Auffälligkeiten bei Wiedergabe oder Erfassung). Bitte sichten Sie die Ergebnisse der Sicherung, bevor Sie sie extern verwenden oder einem Gericht vorlegen.</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>Sichtung der Sicherung wird vorbereitet</translation>
    </message>
    <message>
        <source>CLOSURE RECORD UNREADABLE</source>
        <translation>ABSCHLUSSDATENSATZ NICHT LESBAR</translation>
    </message>
    <message>
        <source>SET ASIDE</source>
        <translation>BEISEITELEGEN</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>BEHALTEN</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import erfolgreich</translation>
    </message>
    <message>
        <source>Case Successfully Imported</source>
        <translation>Fall erfolgreich importiert</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>Fall wird abgeschlossen</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>Drop one case archive at a time.</source>
        <translation>Legen Sie jeweils nur ein Fallarchiv ab.</translation>
    </message>
    <message>
        <source>Close Quorvex</source>
        <translation>Quorvex schließen</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>SYSTEM TIME:</source>
        <translation>SYSTEMZEIT:</translation>
    </message>
    <message>
        <source>QUORVEX VIEWER - Ver. %1</source>
        <translation>QUORVEX VIEWER – Vers. %1</translation>
    </message>
    <message>
        <source>%1 - Ver. %2</source>
        <translation>%1 – Vers. %2</translation>
    </message>
    <message>
        <source>Review Later</source>
        <translation>Später sichten</translation>
    </message>
    <message>
        <source>Review Now</source>
        <translation>Jetzt sichten</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>Das Passwort war falsch. Geben Sie es erneut ein.</translation>
    </message>
    <message>
        <source>This acquisition was completed with these issues:
%1

Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Diese Sicherung wurde mit diesen Problemen abgeschlossen:
%1

Bitte sichten Sie die Ergebnisse der Sicherung, bevor Sie sie extern verwenden oder einem Gericht vorlegen.</translation>
    </message>
    <message>
        <source>The case package was closed with a password: type it to import the case.</source>
        <translation>Das Fallpaket wurde mit einem Passwort abgeschlossen: Geben Sie es ein, um den Fall zu importieren.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the acquisition.</source>
        <translation>Der Fall wurde mit einem Passwort abgeschlossen: Geben Sie es ein, um die Sicherung zu exportieren.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the evidence.</source>
        <translation>Der Fall wurde mit einem Passwort abgeschlossen: Geben Sie es ein, um das Beweismittel zu exportieren.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to open the acquisition for review.</source>
        <translation>Der Fall wurde mit einem Passwort abgeschlossen: Geben Sie es ein, um die Sicherung zur Sichtung zu öffnen.</translation>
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
