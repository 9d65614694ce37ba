<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Acquisition</name>
    <message>
        <source>Mobile Acquisition</source>
        <translation>Mobilgerät-Sicherung</translation>
    </message>
    <message>
        <source>Mail Acquisition</source>
        <translation>E-Mail-Sicherung</translation>
    </message>
    <message>
        <source>Full Screen Acquisition</source>
        <translation>Vollbild-Sicherung</translation>
    </message>
    <message>
        <source>Region Screen Acquisition</source>
        <translation>Bildschirmbereich-Sicherung</translation>
    </message>
    <message>
        <source>App Window Acquisition</source>
        <translation>Anwendungsfenster-Sicherung</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Bildschirmsicherung</translation>
    </message>
    <message>
        <source>Web Acquisition</source>
        <translation>Web-Sicherung</translation>
    </message>
    <message>
        <source>The acquisition was archived with packaging warnings. See %1 inside the ZIP for affected files, reasons and previous attempts. Original source files were retained for recovery.</source>
        <translation>Die Sicherung wurde mit Paketierungswarnungen archiviert. Betroffene Dateien, Gründe und frühere Versuche finden Sie in %1 in der ZIP-Datei. Die ursprünglichen Quelldateien wurden zur Wiederherstellung beibehalten.</translation>
    </message>
    <message>
        <source>The additional acquisition copy directory is unavailable: %1</source>
        <translation>Das Verzeichnis für die zusätzliche Kopie der Sicherung ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be written: %1</source>
        <translation>Die zusätzliche Kopie der Sicherung konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be published: %1</source>
        <translation>Die zusätzliche Kopie der Sicherung konnte nicht veröffentlicht werden: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy failed integrity validation: %1</source>
        <translation>Die zusätzliche Kopie der Sicherung hat die Integritätsprüfung nicht bestanden: %1</translation>
    </message>
    <message>
        <source> Its previous copy could not be fully restored; check the destination and its .replaced-* backup files.</source>
        <translation> Ihre vorherige Kopie konnte nicht vollständig wiederhergestellt werden; prüfen Sie das Ziel und dessen .replaced-*-Sicherungsdateien.</translation>
    </message>
    <message>
        <source>An earlier sealing left something other than an archive at %1. It was left unchanged and nothing was packed again.</source>
        <translation>Eine frühere Versiegelung hat unter %1 etwas anderes als ein Archiv hinterlassen. Es wurde unverändert belassen und nichts erneut gepackt.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, cannot be read completely. It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>Das Archiv einer früheren Versiegelung, %1, kann nicht vollständig gelesen werden. Es wurde unverändert belassen und nichts erneut gepackt; die verbleibenden Quelldateien wurden beibehalten.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, does not match its hash list (%2). It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>Das Archiv einer früheren Versiegelung, %1, stimmt nicht mit seiner Hashliste (%2) überein. Es wurde unverändert belassen und nichts erneut gepackt; die verbleibenden Quelldateien wurden beibehalten.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, changed while it was checked. Nothing was packed again.</source>
        <translation>Das Archiv einer früheren Versiegelung, %1, hat sich während der Prüfung geändert. Es wurde nichts erneut gepackt.</translation>
    </message>
    <message>
        <source>This acquisition was sealed before (%1 exists), but its archive %2 is missing. Nothing was packed, so that the sealed record is not replaced by an incomplete one.</source>
        <translation>Diese Sicherung wurde bereits versiegelt (%1 existiert), aber ihr Archiv %2 fehlt. Es wurde nichts gepackt, damit der versiegelte Datensatz nicht durch einen unvollständigen ersetzt wird.</translation>
    </message>
    <message>
        <source>The record of an interrupted sealing, %1, cannot be read. Nothing was changed.</source>
        <translation>Der Datensatz einer unterbrochenen Versiegelung, %1, kann nicht gelesen werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The acquisition already has a summary, %1, that does not record its archive %2. Nothing was changed.</source>
        <translation>Die Sicherung hat bereits eine Zusammenfassung, %1, die ihr Archiv %2 nicht erfasst. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>An interrupted sealing of this acquisition was sealing another archive than %1. Nothing was changed; see %2.</source>
        <translation>Eine unterbrochene Versiegelung dieser Sicherung betraf ein anderes Archiv als %1. Es wurde nichts geändert; siehe %2.</translation>
    </message>
</context>
<context>
    <name>AcquisitionDatabase</name>
    <message>
        <source>Corrupted</source>
        <translation>Beschädigt</translation>
    </message>
</context>
<context>
    <name>AcquisitionMeta</name>
    <message>
        <source>Video Recording was disabled</source>
        <translation>Die Videoaufzeichnung war deaktiviert</translation>
    </message>
    <message>
        <source>Network traffic was disabled</source>
        <translation>Der Netzwerkverkehr war deaktiviert</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>AcquisitionName</name>
    <message>
        <source>[bulk] %1</source>
        <extracomment>A batch acquisition&apos;s name: &quot;bulk&quot; marks an acquisition of a batch of addresses; %1 is the name it was given.</extracomment>
        <translation>[Stapel] %1</translation>
    </message>
</context>
<context>
    <name>BlockchainRecord</name>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Der Blockchain-Zeitstempel des Beweismittels ist für E-Mail-Sicherungen deaktiviert. Siehe den Zeitstempel der Sicherung.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Der Blockchain-Zeitstempel des Beweismittels ist für Stapel-Sicherungen deaktiviert. Siehe den Zeitstempel der Sicherung.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Der Blockchain-Zeitstempel des Beweismittels ist für E-Mail-Sicherungen deaktiviert. Siehe den Zeitstempel der Sicherung.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Der Blockchain-Zeitstempel des Beweismittels ist für Stapel-Sicherungen deaktiviert. Siehe den Zeitstempel der Sicherung.</translation>
    </message>
    <message>
        <source>Blockchain timestamp API did not respond within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>Die Blockchain-Zeitstempel-API hat nicht innerhalb von %1 ms geantwortet</translation>
    </message>
    <message>
        <source>Blockchain timestamp API is unavailable: %1</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;).</extracomment>
        <translation>Die Blockchain-Zeitstempel-API ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>Blockchain timestamp API returned an invalid or mismatched response</source>
        <translation>Die Blockchain-Zeitstempel-API hat eine ungültige oder nicht passende Antwort gegeben</translation>
    </message>
    <message>
        <source>the service&apos;s answer was invalid or did not concern the request</source>
        <translation>die Antwort des Dienstes war ungültig oder betraf nicht die Anfrage</translation>
    </message>
    <message>
        <source>its receipt could not be written</source>
        <translation>seine Quittung konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the receipt of an earlier submission could not be removed</source>
        <translation>die Quittung einer früheren Übermittlung konnte nicht entfernt werden</translation>
    </message>
</context>
<context>
    <name>BrowserProcess</name>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>Der Server kann nicht gestartet werden: %1.</translation>
    </message>
</context>
<context>
    <name>CaptureFailure</name>
    <message>
        <source>tshark was ended by signal %1 and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number.</extracomment>
        <translation>tshark wurde durch das Signal %1 beendet und schrieb keine Fehlermeldung</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1: %2</source>
        <extracomment>%1 is the signal&apos;s number, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark wurde durch das Signal %1 beendet: %2</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1 and wrote no error message</source>
        <extracomment>%1 is the exit code.</extracomment>
        <translation>tshark endete mit dem Exit-Code %1 und schrieb keine Fehlermeldung</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1: %2</source>
        <extracomment>%1 is the exit code, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark endete mit dem Exit-Code %1: %2</translation>
    </message>
    <message>
        <source>The tshark program could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Das Programm tshark konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The tshark program must be set by its absolute path: %1</source>
        <extracomment>%1 is the configured program.</extracomment>
        <translation>Das Programm tshark muss mit seinem absoluten Pfad angegeben werden: %1</translation>
    </message>
    <message>
        <source>the capture file is empty</source>
        <translation>die Mitschnittdatei ist leer</translation>
    </message>
    <message>
        <source>the capture ended as the case manager ended</source>
        <translation>der Mitschnitt endete, als die Fallverwaltung beendet wurde</translation>
    </message>
    <message>
        <source>the capture file is empty: %1</source>
        <extracomment>%1 is tshark&apos;s own message.</extracomment>
        <translation>die Mitschnittdatei ist leer: %1</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2) and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;).</extracomment>
        <translation>tshark wurde durch das Signal %1 (%2) beendet und schrieb keine Fehlermeldung</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2): %3</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;), %3 tshark&apos;s own message.</extracomment>
        <translation>tshark wurde durch das Signal %1 (%2) beendet: %3</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
</context>
<context>
    <name>CertificateRecord</name>
    <message>
        <source>TLS_CERTIFICATE_OBSERVATION</source>
        <translation>TLS-ZERTIFIKATSBEOBACHTUNG</translation>
    </message>
    <message>
        <source>PUBLIC</source>
        <translation>ÖFFENTLICH</translation>
    </message>
    <message>
        <source>PRIVATE</source>
        <translation>PRIVAT</translation>
    </message>
    <message>
        <source>OPAQUE</source>
        <translation>UNDURCHSICHTIG</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <source>Fractional seconds may contain at most three digits.</source>
        <translation>Sekundenbruchteile dürfen höchstens drei Ziffern enthalten.</translation>
    </message>
    <message>
        <source>The selected local time does not exist because of a daylight-saving transition.</source>
        <translation>Die ausgewählte Ortszeit existiert wegen einer Sommerzeitumstellung nicht.</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>Unix milliseconds</source>
        <translation>Unix-Millisekunden</translation>
    </message>
    <message>
        <source>Unix seconds</source>
        <translation>Unix-Sekunden</translation>
    </message>
    <message>
        <source>Before daylight-saving transition</source>
        <translation>Vor der Sommerzeitumstellung</translation>
    </message>
    <message>
        <source>After daylight-saving transition</source>
        <translation>Nach der Sommerzeitumstellung</translation>
    </message>
    <message>
        <source>Enter a signed whole-number Unix timestamp.</source>
        <translation>Geben Sie einen ganzzahligen Unix-Zeitstempel mit Vorzeichen ein.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported range.</source>
        <translation>Der Unix-Zeitstempel liegt außerhalb des unterstützten Bereichs.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported date range.</source>
        <translation>Der Unix-Zeitstempel liegt außerhalb des unterstützten Datumsbereichs.</translation>
    </message>
    <message>
        <source>Enter a supported date/time value.</source>
        <translation>Geben Sie einen unterstützten Datums-/Zeitwert ein.</translation>
    </message>
    <message>
        <source>Date/time is outside the supported range.</source>
        <translation>Datum/Uhrzeit liegt außerhalb des unterstützten Bereichs.</translation>
    </message>
    <message>
        <source>Unsupported time conversion.</source>
        <translation>Nicht unterstützte Zeitumrechnung.</translation>
    </message>
    <message>
        <source>Enter a date/time or Unix timestamp.</source>
        <translation>Geben Sie ein Datum/eine Uhrzeit oder einen Unix-Zeitstempel ein.</translation>
    </message>
</context>
<context>
    <name>CookieRecord</name>
    <message>
        <source>A second OVERWRITE removal arrived before an INSERTED replacement for the first one. The first removal is retained as an unpaired removal.</source>
        <translation>Eine zweite Entfernung durch ÜBERSCHREIBEN kam vor einem EINGEFÜGT-Ersatz für die erste. Die erste Entfernung bleibt als ungepaarte Entfernung erhalten.</translation>
    </message>
    <message>
        <source>Best-effort update: the cookie signals showed an OVERWRITE removal of the previous cookie followed by the INSERTED replacement for the same cookie identity.</source>
        <translation>Aktualisierung nach bestem Wissen: Die Cookie-Signale zeigten eine Entfernung des vorherigen Cookies durch ÜBERSCHREIBEN, gefolgt vom EINGEFÜGT-Ersatz für dieselbe Cookie-Identität.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause. The cookie identity was already present only because the snapshot reply overtook this live change; the change remains ADDED.</source>
        <translation>Die Cookie-Signale meldeten die Ursache EINGEFÜGT. Die Cookie-Identität war nur vorhanden, weil die Antwort der Momentaufnahme diese Live-Änderung überholt hat; die Änderung bleibt HINZUGEFÜGT.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause for a new cookie identity.</source>
        <translation>Die Cookie-Signale meldeten die Ursache EINGEFÜGT für eine neue Cookie-Identität.</translation>
    </message>
    <message>
        <source>The cookie signals reported INSERTED_NO_CHANGE_OVERWRITE; the stored cookie did not change and is not classified as removed.</source>
        <translation>Die Cookie-Signale meldeten EINGEFÜGT OHNE ÄNDERUNG BEIM ÜBERSCHREIBEN; das gespeicherte Cookie hat sich nicht geändert und gilt nicht als entfernt.</translation>
    </message>
    <message>
        <source>The cookie signals reported a cookie removal classified as %1.</source>
        <extracomment>%1 is the removal&apos;s cause.</extracomment>
        <translation>Die Cookie-Signale meldeten eine Cookie-Entfernung mit der Einstufung %1.</translation>
    </message>
    <message>
        <source>An OVERWRITE removal had no INSERTED replacement before recorder finalization and was retained as an unpaired removal.</source>
        <translation>Eine Entfernung durch ÜBERSCHREIBEN hatte vor dem Abschluss der Aufzeichnung keinen EINGEFÜGT-Ersatz und blieb als ungepaarte Entfernung erhalten.</translation>
    </message>
    <message>
        <source>Cookie was present in the startup snapshot, but an overlapping live change for the same cookie identity was already observed. The snapshot item is retained without rolling back the live recorder state.</source>
        <translation>Das Cookie war in der Momentaufnahme beim Start vorhanden, aber eine überlappende Live-Änderung derselben Cookie-Identität war bereits beobachtet. Der Eintrag der Momentaufnahme bleibt erhalten, ohne den Live-Zustand der Aufzeichnung zurückzusetzen.</translation>
    </message>
    <message>
        <source>Cookie was returned by the completed startup snapshot.</source>
        <translation>Das Cookie wurde von der abgeschlossenen Momentaufnahme beim Start geliefert.</translation>
    </message>
    <message>
        <source>The startup cookie snapshot callback reported failure; live change capture remains active.</source>
        <translation>Der Rückruf der Cookie-Momentaufnahme beim Start meldete einen Fehler; die Live-Erfassung der Änderungen bleibt aktiv.</translation>
    </message>
    <message>
        <source>The live listener is registered before snapshot retrieval, so there is no capture gap. Snapshot replies and live changes may overlap; overlapping snapshot rows never replace live state.</source>
        <translation>Der Live-Empfänger wird vor dem Abruf der Momentaufnahme angemeldet, daher gibt es keine Erfassungslücke. Antworten der Momentaufnahme und Live-Änderungen können sich überlappen; überlappende Zeilen der Momentaufnahme ersetzen nie den Live-Zustand.</translation>
    </message>
    <message>
        <source>INSERTED</source>
        <translation>EINGEFÜGT</translation>
    </message>
    <message>
        <source>EXPLICIT</source>
        <translation>AUSDRÜCKLICH</translation>
    </message>
    <message>
        <source>UNKNOWN_DELETION</source>
        <translation>UNBEKANNTE LÖSCHUNG</translation>
    </message>
    <message>
        <source>OVERWRITE</source>
        <translation>ÜBERSCHREIBEN</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>ABGELAUFEN</translation>
    </message>
    <message>
        <source>EVICTED</source>
        <translation>VERDRÄNGT</translation>
    </message>
    <message>
        <source>EXPIRED_OVERWRITE</source>
        <translation>ABGELAUFEN BEIM ÜBERSCHREIBEN</translation>
    </message>
    <message>
        <source>INSERTED_NO_CHANGE_OVERWRITE</source>
        <translation>EINGEFÜGT OHNE ÄNDERUNG BEIM ÜBERSCHREIBEN</translation>
    </message>
    <message>
        <source>chromium-canonical-cookie</source>
        <translation>vollständiges Chromium-Cookie</translation>
    </message>
    <message>
        <source>reduced-qt-qnetworkcookie</source>
        <translation>eingeschränktes Qt-Cookie (QNetworkCookie)</translation>
    </message>
    <message>
        <source>chromium-original-bytes</source>
        <translation>Originalbytes von Chromium</translation>
    </message>
    <message>
        <source>qt-string-reencoded-utf8</source>
        <translation>von Qt als UTF-8 neu kodiert</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-snapshot</source>
        <translation>Momentaufnahme der Chromium-Cookies (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-api</source>
        <translation>Chromium-Cookie-Schnittstelle (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-public-api</source>
        <translation>öffentliche Qt-Cookie-Schnittstelle (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>canonical-cookie-snapshot</source>
        <translation>Momentaufnahme der Chromium-Cookies</translation>
    </message>
    <message>
        <source>exact-chromium-change-cause</source>
        <translation>genaue Änderungsursache von Chromium</translation>
    </message>
    <message>
        <source>best-effort-qt-cookie-signals</source>
        <translation>nach bestem Wissen aus den Qt-Cookie-Signalen</translation>
    </message>
</context>
<context>
    <name>CustodyEvent</name>
    <message>
        <source>Quorvex Version: %1</source>
        <translation>Quorvex-Version: %1</translation>
    </message>
    <message>
        <source>Device mirroring of %1 ended: the device sent no valid control message (%2)</source>
        <extracomment>%1 is the device&apos;s serial number, %2 the reason.</extracomment>
        <translation>Die Gerätespiegelung von %1 wurde beendet: Das Gerät sendete keine gültige Steuernachricht (%2)</translation>
    </message>
    <message>
        <source>Automatic cookie consent: %1; search timeout: 5 seconds; scope: acquisition domain</source>
        <extracomment>%1 is the chosen action (&quot;Accept all&quot;, &quot;Reject all&quot; or &quot;Disabled&quot;).</extracomment>
        <translation>Automatische Cookie-Zustimmung: %1; Suchzeit: 5 Sekunden; Bereich: Domain der Sicherung</translation>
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
        <source>Recording Started</source>
        <translation>Aufzeichnung gestartet</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Aufzeichnung beendet</translation>
    </message>
    <message>
        <source>Recording Start failed</source>
        <translation>Start der Aufzeichnung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Device %1 connected</source>
        <extracomment>%1 is the device&apos;s serial number.</extracomment>
        <translation>Gerät %1 verbunden</translation>
    </message>
    <message>
        <source>Acquisition ID: %1</source>
        <translation>Sicherungs-ID: %1</translation>
    </message>
    <message>
        <source>Acquisition Name: %1</source>
        <translation>Sicherungsname: %1</translation>
    </message>
    <message>
        <source>Acquisition Type: %1</source>
        <translation>Sicherungstyp: %1</translation>
    </message>
    <message>
        <source>Process: %1; Window title: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 its window&apos;s title.</extracomment>
        <translation>Prozess: %1; Fenstertitel: %2</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920x1080&quot;).</extracomment>
        <translation>Monitor: %1; Auflösung: %2 px</translation>
    </message>
    <message>
        <source>TOR: %1</source>
        <translation>TOR: %1</translation>
    </message>
    <message>
        <source>Proxy: %1</source>
        <extracomment>%1 is &quot;Tor&quot;, &quot;I2P&quot;, the proxy&apos;s address or &quot;Disabled&quot;.</extracomment>
        <translation>Proxy: %1</translation>
    </message>
    <message>
        <source>Started At: %1</source>
        <translation>Gestartet am: %1</translation>
    </message>
    <message>
        <source>User Agent: %1</source>
        <translation>User-Agent: %1</translation>
    </message>
    <message>
        <source>Content Language: %1</source>
        <translation>Inhaltssprache: %1</translation>
    </message>
    <message>
        <source>Secure download (manual downloads only): %1</source>
        <translation>Sicherer Download (nur manuelle Downloads): %1</translation>
    </message>
    <message>
        <source>Video Recording: %1</source>
        <translation>Videoaufzeichnung: %1</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP): %1</source>
        <translation>Mitschnitt des System-Netzwerkverkehrs (PCAP): %1</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR): %1</source>
        <translation>Mitschnitt des Anwendungs-Netzwerkverkehrs (HAR): %1</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog): %1</source>
        <translation>Chromium-Netzwerkaudit (NetLog): %1</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp: %1</source>
        <translation>Echtzeit-Zeitstempel für Beweismittel: %1</translation>
    </message>
    <message>
        <source>Save Each Evidence Report Online: %1</source>
        <translation>Jeden Beweismittelbericht online speichern: %1</translation>
    </message>
    <message>
        <source>Automatic Tests: %1</source>
        <translation>Automatische Tests: %1</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data: %1</source>
        <translation>WHOIS-Daten abrufen: %1</translation>
    </message>
    <message>
        <source>Save System Info %1</source>
        <translation>Systeminformationen speichern: %1</translation>
    </message>
    <message>
        <source>Save Certificates %1</source>
        <translation>Zertifikate speichern: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline %1</source>
        <translation>TLS-Zertifikatszeitleiste: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection %1</source>
        <translation>Erweiterte Ressourcenerfassung: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection %1</source>
        <translation>Erweiterte Cookie-Erfassung: %1</translation>
    </message>
    <message>
        <source>DNS Over HTTPS: %1</source>
        <extracomment>%1 is the mode (&quot;System&quot;, &quot;Secure With Fallback&quot; or &quot;Secure Only&quot;) and its servers, one a line.</extracomment>
        <translation>DNS über HTTPS: %1</translation>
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
        <source>Secure With Fallback
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Sicher mit Fallback
%1</translation>
    </message>
    <message>
        <source>Secure Only
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Nur sicher
%1</translation>
    </message>
    <message>
        <source>Exit Country: %1: %2</source>
        <extracomment>%1 is the country, %2 the public IP address.</extracomment>
        <translation>Ausgangsland: %1: %2</translation>
    </message>
    <message>
        <source>User navigated to page</source>
        <translation>Benutzer hat eine Seite aufgerufen</translation>
    </message>
    <message>
        <source>Browser Navigation Requested</source>
        <translation>Navigation durch den Browser angefordert</translation>
    </message>
    <message>
        <source>Page load succeeded</source>
        <translation>Seite erfolgreich geladen</translation>
    </message>
    <message>
        <source>User agent changed</source>
        <translation>User-Agent geändert</translation>
    </message>
    <message>
        <source>User agent changed (Split)</source>
        <translation>User-Agent geändert (geteilte Ansicht)</translation>
    </message>
    <message>
        <source>Automatic cookie consent click; requested action: %1; rule: %2; control: %3</source>
        <extracomment>%1 is the requested action, %2 the rule, %3 the page&apos;s control.</extracomment>
        <translation>Automatischer Klick der Cookie-Zustimmung; angeforderte Aktion: %1; Regel: %2; Steuerelement: %3</translation>
    </message>
    <message>
        <source>Autoscroll options selected: Mode: %1; Scroll only: %2; Page shots: %3; Source code: %4; Expand comments/replies: %5; Download documents: %6; Scroll direction: %7; Close acquisition when done: %8</source>
        <extracomment>%1 is &quot;Element&quot; or &quot;Page&quot;; %2 to %6 and %8 are &quot;Yes&quot; or &quot;No&quot;; %7 is the direction.</extracomment>
        <translation>Optionen des automatischen Scrollens gewählt: Modus: %1; nur scrollen: %2; Seitenaufnahmen: %3; Quellcode: %4; Kommentare/Antworten aufklappen: %5; Dokumente herunterladen: %6; Scrollrichtung: %7; Sicherung danach schließen: %8</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <extracomment>A scroll direction of no known kind; %1 is its number.</extracomment>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>User pressed Screenshot</source>
        <translation>Benutzer hat „Bildschirmfoto“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed Manual Screenshot</source>
        <translation>Benutzer hat „Manuelles Bildschirmfoto“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed Pageshot</source>
        <translation>Benutzer hat „Seitenaufnahme“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed Download</source>
        <translation>Benutzer hat „Herunterladen“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed Page Auto-scroll</source>
        <translation>Benutzer hat „Automatisches Scrollen der Seite“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed Frame Auto-scroll</source>
        <translation>Benutzer hat „Automatisches Scrollen des Rahmens“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed Web Crawler</source>
        <translation>Benutzer hat „Web-Crawler“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed Go To URL</source>
        <translation>Benutzer hat „Zur URL“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed Change UA</source>
        <translation>Benutzer hat „User-Agent ändern“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed Back</source>
        <translation>Benutzer hat „Zurück“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed Forward</source>
        <translation>Benutzer hat „Vorwärts“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed Support %1</source>
        <extracomment>%1 is the support request&apos;s title.</extracomment>
        <translation>Benutzer hat „Support“ gedrückt: %1</translation>
    </message>
    <message>
        <source>User pressed Stop Acquisition</source>
        <translation>Benutzer hat „Sicherung beenden“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed download video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>Benutzer hat „Video herunterladen“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed check video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>Benutzer hat „Video prüfen“ gedrückt</translation>
    </message>
    <message>
        <source>User pressed Search %1 - %2</source>
        <extracomment>%1 and %2 are the ends of the searched period.</extracomment>
        <translation>Benutzer hat „Suchen“ gedrückt: %1 - %2</translation>
    </message>
    <message>
        <source>Autoscroll interrupted by the user</source>
        <translation>Automatisches Scrollen vom Benutzer unterbrochen</translation>
    </message>
    <message>
        <source>Crawler interrupted by the user</source>
        <translation>Crawler vom Benutzer unterbrochen</translation>
    </message>
    <message>
        <source>Mail loading canceled by the user</source>
        <translation>Laden der E-Mails vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Mail download interrupted by the user</source>
        <translation>Herunterladen der E-Mails vom Benutzer unterbrochen</translation>
    </message>
    <message>
        <source>User opened Web Archive</source>
        <translation>Benutzer hat das Webarchiv geöffnet</translation>
    </message>
    <message>
        <source>User opened Acquisition Information</source>
        <translation>Benutzer hat die Sicherungsinformationen geöffnet</translation>
    </message>
    <message>
        <source>User opened an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>Benutzer hat eine archivierte Aufnahme geöffnet | %1</translation>
    </message>
    <message>
        <source>User compared the current page with an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>Benutzer hat die aktuelle Seite mit einer archivierten Aufnahme verglichen | %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture UTC: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time, %4 the replay&apos;s address.</extracomment>
        <translation>Anbieter: %1 | Ursprüngliche URL: %2 | Aufnahme UTC: %3 | Wiedergabe-URL: %4</translation>
    </message>
    <message>
        <source>User searched %1 | %2</source>
        <extracomment>%1 is the web archive; %2 describes the search.</extracomment>
        <translation>Benutzer hat %1 durchsucht | %2</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | From UTC: %3 | To UTC: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 and %4 the ends of the period.</extracomment>
        <translation>Anbieter: %1 | Ursprüngliche URL: %2 | Von UTC: %3 | Bis UTC: %4</translation>
    </message>
    <message>
        <source>Crawl stopped: the page %1 could not be captured (%2)</source>
        <extracomment>%1 is the address of the page, %2 the reason.</extracomment>
        <translation>Crawlen angehalten: Die Seite %1 konnte nicht erfasst werden (%2)</translation>
    </message>
    <message>
        <source>Crawler skipped file download: %1</source>
        <extracomment>%1 is the file&apos;s address.</extracomment>
        <translation>Crawler hat einen Datei-Download übersprungen: %1</translation>
    </message>
    <message>
        <source>Browser zoom reset to 100% before page capture</source>
        <translation>Browser-Zoom vor der Seitenerfassung auf 100 % zurückgesetzt</translation>
    </message>
    <message>
        <source>ScreenShot taken (PNG)</source>
        <translation>Bildschirmfoto aufgenommen (PNG)</translation>
    </message>
    <message>
        <source>PageShot taken (PNG)</source>
        <translation>Seitenaufnahme aufgenommen (PNG)</translation>
    </message>
    <message>
        <source>Page source saved</source>
        <translation>Seitenquelltext gespeichert</translation>
    </message>
    <message>
        <source>Page source saved as MHTML</source>
        <translation>Seitenquelltext als MHTML gespeichert</translation>
    </message>
    <message>
        <source>Page source saved as the served document</source>
        <translation>Seitenquelltext als ausgeliefertes Dokument gespeichert</translation>
    </message>
    <message>
        <source>Evidence summary saved (JSON)</source>
        <translation>Beweismittelzusammenfassung gespeichert (JSON)</translation>
    </message>
    <message>
        <source>Evidence cancelled - Error not enough Disk Space</source>
        <translation>Beweismittel abgebrochen – Fehler: nicht genug Speicherplatz</translation>
    </message>
    <message>
        <source>Video downloaded</source>
        <translation>Video heruntergeladen</translation>
    </message>
    <message>
        <source>Video evidence failed: no video was downloaded.</source>
        <translation>Videobeweismittel fehlgeschlagen: Es wurde kein Video heruntergeladen.</translation>
    </message>
    <message>
        <source>Download as part of evidence</source>
        <translation>Download als Teil des Beweismittels</translation>
    </message>
    <message>
        <source>File Download</source>
        <translation>Dateidownload</translation>
    </message>
    <message>
        <source>No page was shown with the download: it came in a new tab that showed none and was opened by no page still shown; the picture is of that tab</source>
        <translation>Mit dem Download wurde keine Seite angezeigt: Er kam in einem neuen Tab, der keine zeigte und von keiner noch angezeigten Seite geöffnet wurde; das Bild zeigt diesen Tab</translation>
    </message>
    <message>
        <source>Page archive and source not saved: the window of the download (%1) is not observed by the capture</source>
        <extracomment>%1 is the address of the download&apos;s window.</extracomment>
        <translation>Seitenarchiv und Quelltext nicht gespeichert: Das Fenster des Downloads (%1) wird von der Erfassung nicht beobachtet</translation>
    </message>
    <message>
        <source>Mail downloaded</source>
        <translation>E-Mail heruntergeladen</translation>
    </message>
    <message>
        <source>Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3</source>
        <extracomment>%1 is the mail&apos;s number on the server, %2 its subject, %3 the reason.</extracomment>
        <translation>E-Mail nicht gesichert: Server-ID der E-Mail: %1 Betreff: %2 Grund: %3</translation>
    </message>
    <message>
        <source>Mail download ended: %1 of %2 marked mails not acquired</source>
        <extracomment>%1 of %2 marked mails.</extracomment>
        <translation>Herunterladen der E-Mails beendet: %1 von %2 markierten E-Mails nicht gesichert</translation>
    </message>
    <message>
        <source>Evidence hash list saved</source>
        <translation>Hash-Liste des Beweismittels gespeichert</translation>
    </message>
    <message>
        <source>Evidence archive saved</source>
        <translation>Beweismittelarchiv gespeichert</translation>
    </message>
    <message>
        <source>Local evidence report saved (PDF)</source>
        <translation>Lokaler Beweismittelbericht gespeichert (PDF)</translation>
    </message>
    <message>
        <source>Local evidence report saved (JSON)</source>
        <translation>Lokaler Beweismittelbericht gespeichert (JSON)</translation>
    </message>
    <message>
        <source>Evidence report saved (PDF)</source>
        <translation>Beweismittelbericht gespeichert (PDF)</translation>
    </message>
    <message>
        <source>Evidence report saved (JSON)</source>
        <translation>Beweismittelbericht gespeichert (JSON)</translation>
    </message>
    <message>
        <source>Evidence report missing (PDF): the report service could not make it: %1</source>
        <extracomment>%1 is the report service&apos;s reason.</extracomment>
        <translation>Beweismittelbericht fehlt (PDF): Der Berichtsdienst konnte ihn nicht erstellen: %1</translation>
    </message>
    <message>
        <source>no report file</source>
        <translation>keine Berichtsdatei</translation>
    </message>
    <message>
        <source>Evidence archive summary saved (JSON)</source>
        <translation>Zusammenfassung des Beweismittelarchivs gespeichert (JSON)</translation>
    </message>
    <message>
        <source>Evidence timestamped</source>
        <translation>Beweismittel mit Zeitstempel versehen</translation>
    </message>
    <message>
        <source>Evidence package saved</source>
        <translation>Beweismittelpaket gespeichert</translation>
    </message>
    <message>
        <source>WhoIs saved</source>
        <translation>WHOIS gespeichert</translation>
    </message>
    <message>
        <source>Robots saved</source>
        <translation>Robots gespeichert</translation>
    </message>
    <message>
        <source>SiteMap saved</source>
        <translation>Sitemap gespeichert</translation>
    </message>
    <message>
        <source>Image Resource Saved</source>
        <translation>Bildressource gespeichert</translation>
    </message>
    <message>
        <source>Social post metadata saved</source>
        <translation>Metadaten des Social-Media-Beitrags gespeichert</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>%1 summary saved (JSON)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>Zusammenfassung von %1 gespeichert (JSON)</translation>
    </message>
    <message>
        <source>Completed Scroll: The evidence collection concluded successfully after scrolling to the end of the page.</source>
        <translation>Scrollen abgeschlossen: Die Beweismittelerfassung endete erfolgreich, nachdem bis zum Ende der Seite gescrollt wurde.</translation>
    </message>
    <message>
        <source>JavaScript Unresponsive: The JavaScript execution became unresponsive, leading to termination.</source>
        <translation>JavaScript reagiert nicht: Die JavaScript-Ausführung reagierte nicht mehr, was zum Abbruch führte.</translation>
    </message>
    <message>
        <source>Renderer Crash: The rendering engine encountered an unexpected error and crashed.</source>
        <translation>Absturz des Renderers: Die Darstellungs-Engine stieß auf einen unerwarteten Fehler und stürzte ab.</translation>
    </message>
    <message>
        <source>User Cancellation: The user manually stopped the evidence collection process.</source>
        <translation>Abbruch durch den Benutzer: Der Benutzer hat die Beweismittelerfassung manuell beendet.</translation>
    </message>
    <message>
        <source>Lack of space: Quorvex, to preserve the evidence, stopped the acquisition due to limited disk space available</source>
        <translation>Speicherplatzmangel: Quorvex hat zum Schutz der Beweismittel die Sicherung wegen zu wenig freien Speicherplatzes beendet</translation>
    </message>
    <message>
        <source>Capture stopped: the original page or selected content changed or could not be verified. Only previously captured data was preserved. [%1]</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Erfassung angehalten: Die ursprüngliche Seite oder der gewählte Inhalt hat sich geändert oder konnte nicht geprüft werden. Nur zuvor erfasste Daten wurden bewahrt. [%1]</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process.</source>
        <translation>Vom Benutzer veranlasste Beendigung: Der Benutzer hat die Sicherung manuell beendet.</translation>
    </message>
    <message>
        <source>Acquisition closed by user after a low disk space warning.</source>
        <translation>Sicherung vom Benutzer nach einer Warnung wegen wenig Speicherplatz geschlossen.</translation>
    </message>
    <message>
        <source>Auto-Close Post-Acquisition: The system automatically closed the session after completing the acquisition.</source>
        <translation>Automatisches Schließen nach der Sicherung: Das System hat die Sitzung nach Abschluss der Sicherung automatisch geschlossen.</translation>
    </message>
    <message>
        <source>Device screen recording failed: %1 could not be written completely</source>
        <extracomment>%1 is the device&apos;s file.</extracomment>
        <translation>Bildschirmaufzeichnung des Geräts fehlgeschlagen: %1 konnte nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>The acquisition was closed while %1 response(s) were still loading: each is recorded as cut by the close, with the bytes received until then</source>
        <extracomment>%1 is a number of responses, or &quot;an unknown number of&quot;.</extracomment>
        <translation>Die Sicherung wurde geschlossen, während noch %1 Antwort(en) geladen wurden: Jede ist als durch das Schließen abgeschnitten erfasst, mit den bis dahin empfangenen Bytes</translation>
    </message>
    <message>
        <source>an unknown number of</source>
        <translation>eine unbekannte Zahl von</translation>
    </message>
    <message>
        <source>Application network acquisition finalized (HAR 1.2): %1 entries</source>
        <extracomment>%1 is the number of entries.</extracomment>
        <translation>Mitschnitt des Anwendungs-Netzwerkverkehrs abgeschlossen (HAR 1.2): %1 Einträge</translation>
    </message>
    <message>
        <source>Application network acquisition (HAR) finalization failed: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Mitschnitt des Anwendungs-Netzwerkverkehrs (HAR): Abschluss fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Browser cookie database finalized (SQLite)</source>
        <translation>Cookie-Datenbank des Browsers abgeschlossen (SQLite)</translation>
    </message>
    <message>
        <source>Browser cookie %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>Abschluss der Cookie-%1 des Browsers fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Browser TLS certificate database finalized (SQLite)</source>
        <translation>TLS-Zertifikatsdatenbank des Browsers abgeschlossen (SQLite)</translation>
    </message>
    <message>
        <source>Browser TLS certificate %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>Abschluss der TLS-Zertifikats-%1 des Browsers fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>database (SQLite)</source>
        <translation>Datenbank (SQLite)</translation>
    </message>
    <message>
        <source>finalized output file is missing</source>
        <translation>die abgeschlossene Ausgabedatei fehlt</translation>
    </message>
    <message>
        <source>Session Closed</source>
        <translation>Sitzung geschlossen</translation>
    </message>
    <message>
        <source>Traffic store stopped writing at %1: %2. Request and response bodies from then on are not stored.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Der Verkehrsspeicher hat um %1 aufgehört zu schreiben: %2. Anfrage- und Antwortinhalte ab diesem Zeitpunkt werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Tab not captured from %1 (%2): %3. Its requests and responses are not in the HAR.</source>
        <extracomment>%1 is the time, %2 the tab&apos;s address, %3 the reason.</extracomment>
        <translation>Tab ab %1 nicht erfasst (%2): %3. Seine Anfragen und Antworten sind nicht im HAR.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark reported at %1 that it captures; the network traffic dump holds no traffic from before that time.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>PCAP-Warnung: tshark meldete um %1, dass es mitschneidet; der Netzwerkmitschnitt enthält keinen Verkehr von vor diesem Zeitpunkt.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark did not report within %1 ms that it captures; the browser session started at %2 without waiting longer, so the network traffic dump may lack the first requests of the session.</source>
        <extracomment>%1 is a number of milliseconds, %2 the time.</extracomment>
        <translation>PCAP-Warnung: tshark meldete nicht innerhalb von %1 ms, dass es mitschneidet; die Browsersitzung begann um %2, ohne länger zu warten, daher können im Netzwerkmitschnitt die ersten Anfragen der Sitzung fehlen.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2 The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>PCAP-Fehler: Der Mitschnitt des System-Netzwerkverkehrs endete vorzeitig, um %1: %2 Der Netzwerkmitschnitt enthält nur den Verkehr bis dahin.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>PCAP-Fehler: Der System-Netzwerkverkehr wurde nicht mitgeschnitten; der Mitschnitt schlug um %1 fehl: %2</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2. The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>PCAP-Fehler: Der Mitschnitt des System-Netzwerkverkehrs endete vorzeitig, um %1: %2. Der Netzwerkmitschnitt enthält nur den Verkehr bis dahin.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>PCAP-Fehler: Der System-Netzwerkverkehr wurde nicht mitgeschnitten; der Mitschnitt schlug um %1 fehl: %2.</translation>
    </message>
    <message>
        <source>Welcome %1!</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>Willkommen, %1!</translation>
    </message>
    <message>
        <source>Investigator: %1</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>Ermittler: %1</translation>
    </message>
    <message>
        <source>Page load refused for its certificate: %1</source>
        <extracomment>%1 is the engine&apos;s error (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202)&quot;).</extracomment>
        <translation>Laden der Seite wegen ihres Zertifikats abgelehnt: %1</translation>
    </message>
    <message>
        <source>Page load failed: %1</source>
        <extracomment>%1 is the engine&apos;s error, or &quot;HTTP status 404&quot;.</extracomment>
        <translation>Laden der Seite fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>Tab opened by a link; opener: %1</source>
        <translation>Tab durch einen Link geöffnet; öffnende Seite: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page&apos;s script; opener: %1</source>
        <translation>Tab durch das Skript der Seite geöffnet; öffnende Seite: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page, by a link or its script; opener: %1</source>
        <translation>Tab durch die Seite geöffnet, über einen Link oder ihr Skript; öffnende Seite: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user from a link&apos;s menu; opener: %1</source>
        <translation>Tab vom Benutzer über das Menü eines Links geöffnet; öffnende Seite: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user</source>
        <translation>Tab vom Benutzer geöffnet</translation>
    </message>
    <message>
        <source>Tab closed by itself: it only carried a download; opener: %1</source>
        <translation>Tab hat sich selbst geschlossen: Er trug nur einen Download; öffnende Seite: %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Stands for the opener of a tab that no page opened.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Save System Info: %1</source>
        <translation>Systeminformationen speichern: %1</translation>
    </message>
    <message>
        <source>Save Certificates: %1</source>
        <translation>Zertifikate speichern: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline: %1</source>
        <translation>TLS-Zertifikatszeitleiste: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection: %1</source>
        <translation>Erweiterte Ressourcenerfassung: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection: %1</source>
        <translation>Erweiterte Cookie-Erfassung: %1</translation>
    </message>
    <message>
        <source>System network traffic dump finalized (PCAPNG): %1</source>
        <extracomment>%1 is the packet capture&apos;s file name.</extracomment>
        <translation>Mitschnitt des System-Netzwerkverkehrs abgeschlossen (PCAPNG): %1</translation>
    </message>
    <message>
        <source>Session video recording finalized: %1</source>
        <extracomment>%1 is the video file&apos;s name.</extracomment>
        <translation>Videoaufzeichnung der Sitzung abgeschlossen: %1</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots nicht gespeichert: Die Website hat keine (%1)</translation>
    </message>
    <message>
        <source>Robots file not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Sitemap nicht gespeichert: Die Website hat keine (%1)</translation>
    </message>
    <message>
        <source>SiteMap not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Sitemap nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>the site did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>die Website hat nicht innerhalb von %1 ms geantwortet</translation>
    </message>
    <message>
        <source>network error %1</source>
        <extracomment>%1 is Qt&apos;s name of the network error (&quot;ConnectionRefusedError&quot;).</extracomment>
        <translation>Netzwerkfehler %1</translation>
    </message>
    <message>
        <source>the page&apos;s address names no web site</source>
        <translation>die Adresse der Seite nennt keine Website</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1</source>
        <translation>Video ohne Ton aufgezeichnet: %1</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online: %1</source>
        <translation>Jeden Beweismittelbericht online speichern: %1</translation>
    </message>
    <message>
        <source>WhoIs saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>WHOIS gespeichert (beantwortet um %1)</translation>
    </message>
    <message>
        <source>Robots saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Robots gespeichert (beantwortet um %1)</translation>
    </message>
    <message>
        <source>SiteMap saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Sitemap gespeichert (beantwortet um %1)</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots nicht gespeichert: Die Website hat keine (%1, beantwortet um %2)</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Sitemap nicht gespeichert: Die Website hat keine (%1, beantwortet um %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots nicht gespeichert: Die Website hat keine (%1, beantwortet um %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots nicht gespeichert: Die Website hat keine (%1)</translation>
    </message>
    <message>
        <source>Robots not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time with its zone, %4 the replay&apos;s address.</extracomment>
        <translation>Anbieter: %1 | Ursprüngliche URL: %2 | Aufnahme: %3 | Wiedergabe-URL: %4</translation>
    </message>
    <message>
        <source>Session end incomplete: the browser did not finish ending the session within %1 seconds of the request to end it; what it had not written by then is missing</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Sitzungsende unvollständig: Der Browser hat die Sitzung nicht innerhalb von %1 Sekunden nach der Aufforderung, sie zu beenden, zu Ende geführt; was er bis dahin nicht geschrieben hatte, fehlt</translation>
    </message>
    <message>
        <source>Termination from Outside: The acquisition process was ended from outside; cause: %1.</source>
        <extracomment>%1 is what ended it: a signal&apos;s name (SIGTERM, SIGHUP, SIGINT) or &quot;another program destroyed the acquisition window&quot;.</extracomment>
        <translation>Beendigung von außen: Die Sicherung wurde von außen beendet; Ursache: %1.</translation>
    </message>
    <message>
        <source>another program destroyed the acquisition window</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>ein anderes Programm hat das Sicherungsfenster zerstört</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of evidence %2 could not be saved: %3</source>
        <extracomment>%1 is what was captured (&quot;screenshot&quot;, &quot;page shot (right side)&quot;), %2 the evidence&apos;s id, %3 the system&apos;s reason with its full stop.</extracomment>
        <translation>Erfassungsfehler: %1 des Beweismittels %2 konnte nicht gespeichert werden: %3</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>region shot</source>
        <translation>Bereichsaufnahme</translation>
    </message>
    <message>
        <source>page shot</source>
        <translation>Seitenaufnahme</translation>
    </message>
    <message>
        <source>page source</source>
        <translation>Seitenquelltext</translation>
    </message>
    <message>
        <source>autoscroll capture</source>
        <translation>Autoscroll-Erfassung</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Videoaufnahme</translation>
    </message>
    <message>
        <source>downloaded file</source>
        <translation>Heruntergeladene Datei</translation>
    </message>
    <message>
        <source>%1 (left side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>%1 (linke Seite)</translation>
    </message>
    <message>
        <source>%1 (right side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>%1 (rechte Seite)</translation>
    </message>
    <message>
        <source>Auto-Close After Failed Capture: The system automatically closed the session; the acquisition is incomplete, as a capture could not be saved.</source>
        <translation>Automatisches Schließen nach fehlgeschlagener Erfassung: Das System hat die Sitzung automatisch geschlossen; die Sicherung ist unvollständig, da eine Erfassung nicht gespeichert werden konnte.</translation>
    </message>
    <message>
        <source>the chain of custody could not record %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>die Beweismittelkette konnte %1 nicht erfassen</translation>
    </message>
    <message>
        <source>the file %1 is missing or empty</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>die Datei %1 fehlt oder ist leer</translation>
    </message>
    <message>
        <source>the page archive could not be written</source>
        <translation>das Seitenarchiv konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the case manager ended</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>die Fallverwaltung wurde beendet</translation>
    </message>
    <message>
        <source>Case Manager Ended: the case manager ended at %1, while the acquisition ran; what was captured is kept, and the case manager seals the acquisition as interrupted at its next start.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>Fallverwaltung beendet: Die Fallverwaltung wurde um %1 beendet, während die Sicherung lief; was erfasst wurde, bleibt erhalten, und die Fallverwaltung versiegelt die Sicherung bei ihrem nächsten Start als unterbrochen.</translation>
    </message>
    <message>
        <source>Interrupted Acquisition: the case manager ended before it sealed the acquisition: %1. The acquisition was sealed as interrupted when the case manager started again, at %2.</source>
        <extracomment>%1 is why (one of the three texts that follow), %2 the time of the sealing.</extracomment>
        <translation>Unterbrochene Sicherung: Die Fallverwaltung wurde beendet, bevor sie die Sicherung versiegelte: %1. Die Sicherung wurde als unterbrochen versiegelt, als die Fallverwaltung wieder startete, um %2.</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser ended the session in order</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>sie wurde beendet, während der Browser lief, und der Browser hat die Sitzung ordnungsgemäß beendet</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser did not end the session in order: what it had not written by then is missing</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>sie wurde beendet, während der Browser lief, und der Browser hat die Sitzung nicht ordnungsgemäß beendet: was er bis dahin nicht geschrieben hatte, fehlt</translation>
    </message>
    <message>
        <source>it ended after the browser had ended the session, while it sealed the acquisition</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>sie wurde beendet, nachdem der Browser die Sitzung beendet hatte, während sie die Sicherung versiegelte</translation>
    </message>
    <message>
        <source>Evidence File Removed: this file of evidence %1 was removed, because the evidence could not be completed: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why the evidence was not completed, with its full stop.</extracomment>
        <translation>Beweismitteldatei entfernt: Diese Datei des Beweismittels %1 wurde entfernt, weil das Beweismittel nicht abgeschlossen werden konnte: %2</translation>
    </message>
    <message>
        <source>Logged in to %1 %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 the server&apos;s address and port (&quot;127.0.0.1:993&quot;).</extracomment>
        <translation>Angemeldet bei %1 %2</translation>
    </message>
    <message>
        <source>Mail login to %1 refused: %2 The server answered: %3</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 why the server refused the login, %3 the server&apos;s answer as sent.</extracomment>
        <translation>Mail-Anmeldung bei %1 abgelehnt: %2 Antwort des Servers: %3</translation>
    </message>
    <message>
        <source>Mail connection to %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>Mail-Verbindung zu %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Mail search on %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>Mail-Suche auf %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Dump Images: %1</source>
        <translation>Bilder speichern: %1</translation>
    </message>
    <message>
        <source>Download Video: %1</source>
        <translation>Video herunterladen: %1</translation>
    </message>
    <message>
        <source>downloaded file %1 (%2)</source>
        <extracomment>%1 is the file&apos;s name as the page offered it, %2 the address it came from.</extracomment>
        <translation>Heruntergeladene Datei %1 (%2)</translation>
    </message>
    <message>
        <source>Browser TLS key log finalized: %1</source>
        <extracomment>%1 is the file name of the browser&apos;s TLS key log (the keys that decrypt the captured traffic).</extracomment>
        <translation>TLS-Schlüsselprotokoll des Browsers abgeschlossen: %1</translation>
    </message>
    <message>
        <source>Chromium NetLog finalized (JSON): %1</source>
        <extracomment>%1 is the file name of the browser engine&apos;s network log.</extracomment>
        <translation>Chromium-NetLog abgeschlossen (JSON): %1</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1.</source>
        <extracomment>%1 is why (a text of RecordingSoundText).</extracomment>
        <translation>Video ohne Ton aufgezeichnet: %1.</translation>
    </message>
    <message>
        <source>%1 of the engine&apos;s error page for %2: the page did not load: %3</source>
        <extracomment>%1 is what was taken (&quot;ScreenShot taken (PNG)&quot;, &quot;PageShot taken (PNG)&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>%1 der Fehlerseite der Browser-Engine für %2: Die Seite wurde nicht geladen: %3</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 why the connection ended.</extracomment>
        <translation>Herunterladen der E-Mails von %1 vorzeitig beendet, %2 von %3 markierten E-Mails nicht gesichert: %4</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: the server refused the login: %4 The server answered: %5</source>
        <translation>Herunterladen der E-Mails von %1 vorzeitig beendet, %2 von %3 markierten E-Mails nicht gesichert: Der Server hat die Anmeldung abgelehnt: %4 Antwort des Servers: %5</translation>
    </message>
    <message>
        <source>The download was stopped before it.</source>
        <translation>Das Herunterladen wurde vor ihr angehalten.</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Das Herunterladen endete vorzeitig.</translation>
    </message>
    <message>
        <source>User pressed Search End Date: %1 - Start Date: %2</source>
        <extracomment>%1 is the end of the searched period, %2 its start.</extracomment>
        <translation>Benutzer hat „Suchen“ gedrückt: Enddatum: %1 - Startdatum: %2</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of %2 could not be taken: the page did not load: %3</source>
        <extracomment>%1 is what would have been captured (&quot;screenshot&quot;, &quot;page shot&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>Erfassungsfehler: %1 von %2 konnte nicht aufgenommen werden: Die Seite wurde nicht geladen: %3</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine sent a request for the file again by itself; the download was given up, and the answer to that request is not part of the evidence.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason (its own words).</extracomment>
        <translation>Download erneut angefordert: Nachdem die Übertragung von %1 endete (%2), hat die Web-Engine die Datei von sich aus erneut angefordert; der Download wurde aufgegeben, und die Antwort auf diese Anfrage ist nicht Teil des Beweismittels.</translation>
    </message>
    <message>
        <source>the case manager was asked to end: %1</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;. %1 is what asked the case manager to end: a signal&apos;s name (SIGINT, SIGTERM, SIGHUP) or &quot;its main window was closed&quot;.</extracomment>
        <translation>die Fallverwaltung wurde aufgefordert, sich zu beenden: %1</translation>
    </message>
    <message>
        <source>its main window was closed</source>
        <extracomment>Stands for %1 of &quot;the case manager was asked to end: %1&quot;.</extracomment>
        <translation>ihr Hauptfenster wurde geschlossen</translation>
    </message>
    <message>
        <source>the acquisition window was closed</source>
        <extracomment>What ended a session whose window the person closed (the window manager&apos;s close, Alt+F4): the cause of the session&apos;s end and of a download it cut off.</extracomment>
        <translation>das Sicherungsfenster wurde geschlossen</translation>
    </message>
    <message>
        <source>Video recorded without a picture: the recording ended before its first frame was taken.</source>
        <translation>Video ohne Bild aufgezeichnet: die Aufzeichnung endete, bevor ihr erstes Bild aufgenommen wurde.</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process; cause: %1.</source>
        <extracomment>%1 is how the person ended it: &quot;the acquisition window was closed&quot;.</extracomment>
        <translation>Vom Benutzer veranlasste Beendigung: Der Benutzer hat die Sicherung manuell beendet; Ursache: %1.</translation>
    </message>
    <message>
        <source>Capture Error: the video of evidence %1 could not be downloaded: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why, with its full stop (&quot;yt-dlp: Unable to download webpage: HTTP Error 404: Not Found.&quot;).</extracomment>
        <translation>Erfassungsfehler: Das Video des Beweismittels %1 konnte nicht heruntergeladen werden: %2</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4 The server answered: %5</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 the sentence of why the server refused the login, %5 the server&apos;s answer as sent.</extracomment>
        <translation>Herunterladen der E-Mails von %1 vorzeitig beendet, %2 von %3 markierten E-Mails nicht gesichert: %4 Antwort des Servers: %5</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>Herunterladen der E-Mails von %1 um %2 hat %3 der %4 E-Mails gesichert, die frühere Downloads nicht gesichert hatten; %5 weiterhin nicht gesichert</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine began a request for the file again by itself; %3, so whether that request reached the server is not known; the download was given up.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason for the end of the transfer (its own words), %3 what became of the request (&quot;it failed before any answer came (…)&quot;, &quot;it was stopped before any answer came&quot;).</extracomment>
        <translation>Download erneut angefordert: Nachdem die Übertragung von %1 endete (%2), hat die Web-Engine von sich aus eine erneute Anfrage für die Datei begonnen; %3, daher ist nicht bekannt, ob diese Anfrage den Server erreicht hat; der Download wurde aufgegeben.</translation>
    </message>
    <message>
        <source>it failed before any answer came (%1)</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>sie schlug fehl, bevor eine Antwort kam (%1)</translation>
    </message>
    <message>
        <source>it was stopped before any answer came</source>
        <translation>sie wurde angehalten, bevor eine Antwort kam</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px; Region: %3 x %4 px, its top-left corner at %5, %6 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920 x 1080&quot;); %3 and %4 are the recorded region&apos;s width and height, %5 and %6 the place of its top-left corner, in pixels from the monitor&apos;s top-left corner.</extracomment>
        <translation>Monitor: %1; Auflösung: %2 px; Bereich: %3 x %4 px, seine obere linke Ecke bei %5, %6 px</translation>
    </message>
    <message>
        <source>Web archive search answered | Provider: %1 | Original URL: %2 | Captures listed: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the number of captures listed.</extracomment>
        <translation>Webarchiv-Suche beantwortet | Anbieter: %1 | Ursprüngliche URL: %2 | Aufgeführte Aufnahmen: %3</translation>
    </message>
    <message>
        <source>Web archive search failed | Provider: %1 | Original URL: %2 | Reason: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the reason.</extracomment>
        <translation>Webarchiv-Suche fehlgeschlagen | Anbieter: %1 | Ursprüngliche URL: %2 | Grund: %3</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Crawler</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Crawler für mehrseitige Websites</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Crawler für mehrseitige Produkt-Websites</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; links of the same site to visit: %3</source>
        <extracomment>%1 is the crawl&apos;s mode (&quot;Crawler&quot;), %2 the start page, %3 the number of the start page&apos;s links of the same site that the crawl is to visit.</extracomment>
        <translation>Crawlen gestartet: Modus: %1; Startseite: %2; zu besuchende Links derselben Website: %3</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; next-page element: class &quot;%3&quot;, text &quot;%4&quot;</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the start page, %3 the class list and %4 the text of the page&apos;s element that leads to the next page.</extracomment>
        <translation>Crawlen gestartet: Modus: %1; Startseite: %2; Element zur nächsten Seite: Klasse „%3“, Text „%4“</translation>
    </message>
    <message>
        <source>Web crawl page %1 (%2) captured as evidence %3</source>
        <extracomment>%1 is the page&apos;s number in the crawl, %2 the crawl&apos;s mode, %3 the evidence&apos;s id.</extracomment>
        <translation>Seite %1 des Crawlens (%2) als Beweismittel %3 erfasst</translation>
    </message>
    <message>
        <source>Web crawl ended: mode: %1; pages captured: %2; %3</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the number of pages it captured, %3 how it ended (one of the texts that follow).</extracomment>
        <translation>Crawlen beendet: Modus: %1; erfasste Seiten: %2; %3</translation>
    </message>
    <message>
        <source>no page was left to visit.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>es war keine Seite mehr zu besuchen.</translation>
    </message>
    <message>
        <source>no further page was found.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>es wurde keine weitere Seite gefunden.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 did not load within %2 seconds; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 a number of seconds.</extracomment>
        <translation>es endete vorzeitig: Die Seite %1 wurde nicht innerhalb von %2 Sekunden geladen; die Seiten danach wurden nicht besucht.</translation>
    </message>
    <message>
        <source>it was stopped by the user; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>es wurde vom Benutzer angehalten; die Seiten danach wurden nicht besucht.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 could not be captured (%2); the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 the reason.</extracomment>
        <translation>es endete vorzeitig: Die Seite %1 konnte nicht erfasst werden (%2); die Seiten danach wurden nicht besucht.</translation>
    </message>
    <message>
        <source>it ended early: the session ended; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>es endete vorzeitig: Die Sitzung wurde beendet; die Seiten danach wurden nicht besucht.</translation>
    </message>
    <message>
        <source>Page source saved: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Seitenquelltext gespeichert: Seine Datei enthält die Fehlerseite der Browser-Engine für %1: Die Seite wurde nicht geladen: %2</translation>
    </message>
    <message>
        <source>Page source saved as MHTML: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Seitenquelltext als MHTML gespeichert: Seine Datei enthält die Fehlerseite der Browser-Engine für %1: Die Seite wurde nicht geladen: %2</translation>
    </message>
    <message>
        <source>Recorded Window Closed: the recorded window (process: %1; window title: %2) was closed at %3; its close ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded window&apos;s program, %2 its title, %3 the time.</extracomment>
        <translation>Aufgezeichnetes Fenster geschlossen: Das aufgezeichnete Fenster (Prozess: %1; Fenstertitel: %2) wurde um %3 geschlossen; sein Schließen beendete die Aufzeichnung und die Sicherung.</translation>
    </message>
    <message>
        <source>Recorded Screen Gone: the recorded monitor %1 could no longer be recorded at %2; this ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded monitor&apos;s name, %2 the time.</extracomment>
        <translation>Aufgezeichneter Bildschirm nicht mehr verfügbar: Der aufgezeichnete Monitor %1 konnte ab %2 nicht mehr aufgezeichnet werden; dies beendete die Aufzeichnung und die Sicherung.</translation>
    </message>
    <message>
        <source>Web crawl not started: %1</source>
        <extracomment>%1 is why (one of the texts that follow).</extracomment>
        <translation>Crawlen nicht gestartet: %1</translation>
    </message>
    <message>
        <source>the crawler options were cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>die Crawler-Optionen wurden abgebrochen.</translation>
    </message>
    <message>
        <source>the crawler options could not be opened.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>die Crawler-Optionen konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>the evidence comment was cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>der Kommentar zum Beweismittel wurde abgebrochen.</translation>
    </message>
    <message>
        <source>no page was open.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>es war keine Seite geöffnet.</translation>
    </message>
    <message>
        <source>another capture began meanwhile.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>inzwischen hatte eine andere Erfassung begonnen.</translation>
    </message>
    <message>
        <source>no element with a class to click was found under the mouse pointer.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>unter dem Mauszeiger wurde kein Element mit einer Klasse zum Anklicken gefunden.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded.</source>
        <translation>Die Sitzung endete, bevor die E-Mail heruntergeladen war.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>Die Sitzung endete, bevor die E-Mail heruntergeladen war; Ursache: %1.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded.</source>
        <translation>Die Sitzung endete, bevor die E-Mails heruntergeladen waren.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>Die Sitzung endete, bevor die E-Mails heruntergeladen waren; Ursache: %1.</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired.</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>Herunterladen der E-Mails von %1 um %2 hat %3 der %4 E-Mails gesichert, die frühere Downloads nicht gesichert hatten; %5 weiterhin nicht gesichert.</translation>
    </message>
</context>
<context>
    <name>CustodyEventType</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Enviromental</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ausnahme</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hashwerte</translation>
    </message>
</context>
<context>
    <name>DisplaySize</name>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 PiB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EvidenceType</name>
    <message>
        <source>UA</source>
        <translation>User-Agent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Regionshot</source>
        <translation>Bereichsaufnahme</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Seitenaufnahme</translation>
    </message>
    <message>
        <source>PageSource</source>
        <translation>Seitenquelltext</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hashwerte</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videoaufnahme</translation>
    </message>
    <message>
        <source>FileDownload</source>
        <translation>Dateidownload</translation>
    </message>
    <message>
        <source>AutoScrollPageSource</source>
        <translation>Seitenquelltext mit Auto-Scroll</translation>
    </message>
    <message>
        <source>AutoScrollPageshot</source>
        <translation>Seitenaufnahme mit Auto-Scroll</translation>
    </message>
    <message>
        <source>AutoScrollPageSourcePageshot</source>
        <translation>Seitenquelltext und -aufnahme mit Auto-Scroll</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSource</source>
        <translation>Element-Quelltext mit Auto-Scroll</translation>
    </message>
    <message>
        <source>DivAutoScrollPageshot</source>
        <translation>Elementaufnahme mit Auto-Scroll</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSourcePageshot</source>
        <translation>Element-Quelltext und -aufnahme mit Auto-Scroll</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>WHOIS-Abfrage</translation>
    </message>
    <message>
        <source>Robots</source>
        <translation>robots.txt-Datei</translation>
    </message>
    <message>
        <source>Sitemap</source>
        <translation>Sitemap-Datei</translation>
    </message>
    <message>
        <source>FileDownloadAsPartOfEvidence</source>
        <translation>Dateidownload als Teil eines Beweismittels</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
</context>
<context>
    <name>FTIEntry</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>RegexHTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>RegexText</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>Hit</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>RegexHTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>RegexText</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
</context>
<context>
    <name>JsonArea</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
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
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>unterminated object</source>
        <translation>nicht abgeschlossenes Objekt</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>fehlendes Namenstrennzeichen</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>nicht abgeschlossenes Array</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>fehlendes Werttrennzeichen</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>ungültiger Wert</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>ungültiger Abschluss durch eine Zahl</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>ungültige Zahl</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>ungültige Escape-Sequenz</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>ungültige UTF-8-Zeichenkette</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>nicht abgeschlossene Zeichenkette</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>nach einem Komma fehlt ein Objekt</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>zu tief verschachteltes Dokument</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>zu großes Dokument</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>überzählige Zeichen am Ende des Dokuments</translation>
    </message>
</context>
<context>
    <name>MailFailure</name>
    <message>
        <source>The secure connection could not be made: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>Die sichere Verbindung konnte nicht hergestellt werden: %1.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>Die Verbindung zum Server ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>The command could not be sent: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>Der Befehl konnte nicht gesendet werden: %1.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too long.</source>
        <translation>Die Antwort des Servers ist zu lang.</translation>
    </message>
    <message>
        <source>The server or port is not valid.</source>
        <translation>Der Server oder der Port ist ungültig.</translation>
    </message>
    <message>
        <source>The server, user name or password holds a line break.</source>
        <translation>Server, Benutzername oder Passwort enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>The server did not open the session; it answered: %1</source>
        <extracomment>%1 is the server&apos;s first line as sent.</extracomment>
        <translation>Der Server hat die Sitzung nicht geöffnet; er antwortete: %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>der Server hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the server&apos;s name was not found</source>
        <translation>der Name des Servers wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>no answer came in time</source>
        <translation>keine Antwort kam rechtzeitig</translation>
    </message>
    <message>
        <source>the network cannot be reached</source>
        <translation>das Netzwerk ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the TLS handshake failed</source>
        <translation>der TLS-Handshake ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>das System hat keinen Grund genannt</translation>
    </message>
    <message>
        <source>the server sent no certificate</source>
        <translation>der Server hat kein Zertifikat gesendet</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is self-signed and not trusted</source>
        <translation>das Zertifikat des Servers ist selbstsigniert und nicht vertrauenswürdig</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not issued by a trusted authority</source>
        <translation>das Zertifikat des Servers stammt nicht von einer vertrauenswürdigen Stelle</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>das Zertifikat des Servers ist abgelaufen</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid yet</source>
        <translation>das Zertifikat des Servers ist noch nicht gültig</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has been revoked</source>
        <translation>das Zertifikat des Servers wurde widerrufen</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is issued for another name than %1</source>
        <extracomment>%1 is the server&apos;s name as the account names it.</extracomment>
        <translation>das Zertifikat des Servers ist für einen anderen Namen als %1 ausgestellt</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <extracomment>%1 is the TLS library&apos;s own words.</extracomment>
        <translation>das Zertifikat des Servers wurde abgelehnt: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <extracomment>%1 is the command (&quot;IMAP LIST&quot;, &quot;POP3 UIDL&quot;), %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1 message download failed: %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 why the server gave no mail.</extracomment>
        <translation>Herunterladen der E-Mail über %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>IMAP mailbox selection failed during download: %1</source>
        <extracomment>%1 is why the server did not open the folder.</extracomment>
        <translation>Auswahl des IMAP-Postfachs beim Herunterladen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The folder was replaced on the server since the listing (UIDVALIDITY %1, now %2)</source>
        <extracomment>%1 is the folder&apos;s UIDVALIDITY at the listing, %2 the one it has now.</extracomment>
        <translation>Der Ordner wurde seit der Auflistung auf dem Server ersetzt (UIDVALIDITY %1, jetzt %2)</translation>
    </message>
    <message>
        <source>The mail is no longer on the server</source>
        <translation>Die E-Mail ist nicht mehr auf dem Server</translation>
    </message>
    <message>
        <source>The server names more than one mail by the id %1</source>
        <extracomment>%1 is the mail&apos;s id on the server.</extracomment>
        <translation>Der Server benennt mehr als eine E-Mail mit der ID %1</translation>
    </message>
    <message>
        <source>The server gave an empty mail</source>
        <translation>Der Server hat eine leere E-Mail geliefert</translation>
    </message>
    <message>
        <source>The mail file could not be written</source>
        <translation>Die E-Mail-Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The evidence could not be registered</source>
        <translation>Das Beweismittel konnte nicht registriert werden</translation>
    </message>
    <message>
        <source>The folder name holds a line break</source>
        <translation>Der Ordnername enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>The session with the server was stopped before its answer came.</source>
        <translation>Die Sitzung mit dem Server wurde angehalten, bevor seine Antwort kam.</translation>
    </message>
</context>
<context>
    <name>MailRefusal</name>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server accepted the user name and password but does not let this user open the mailbox.</source>
        <translation>Der Server hat Benutzernamen und Passwort angenommen, lässt diesen Benutzer das Postfach aber nicht öffnen.</translation>
    </message>
    <message>
        <source>The server refused the login: the account&apos;s password has expired.</source>
        <translation>Der Server hat die Anmeldung abgelehnt: Das Passwort des Kontos ist abgelaufen.</translation>
    </message>
    <message>
        <source>The server refused the login: the account is locked or disabled by its administrator.</source>
        <translation>Der Server hat die Anmeldung abgelehnt: Das Konto ist von seinem Administrator gesperrt oder deaktiviert.</translation>
    </message>
    <message>
        <source>The server cannot open the account at present.</source>
        <translation>Der Server kann das Konto zurzeit nicht öffnen.</translation>
    </message>
    <message>
        <source>The mailbox is locked by another session.</source>
        <translation>Das Postfach ist von einer anderen Sitzung gesperrt.</translation>
    </message>
    <message>
        <source>The server allows no new login yet: the last one was too recent.</source>
        <translation>Der Server lässt noch keine neue Anmeldung zu: Die letzte liegt zu kurz zurück.</translation>
    </message>
    <message>
        <source>The server refuses the login over this connection.</source>
        <translation>Der Server lehnt die Anmeldung über diese Verbindung ab.</translation>
    </message>
    <message>
        <source>The server cannot open the mailbox: it is disabled or has a lasting fault.</source>
        <translation>Der Server kann das Postfach nicht öffnen: Es ist deaktiviert oder dauerhaft gestört.</translation>
    </message>
    <message>
        <source>The server refused the login.</source>
        <translation>Der Server hat die Anmeldung abgelehnt.</translation>
    </message>
    <message>
        <source>%1 The server answered: %2</source>
        <extracomment>%1 is the sentence of why the login failed, %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 Antwort des Servers: %2</translation>
    </message>
</context>
<context>
    <name>NetworkFailure</name>
    <message>
        <source>the server closed the connection before it answered</source>
        <translation>der Server hat die Verbindung geschlossen, bevor er antwortete</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found</source>
        <translation>die Adresse des Servers wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>der Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the server did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>der Server hat nicht innerhalb von %1 ms geantwortet</translation>
    </message>
    <message>
        <source>the request was cancelled</source>
        <translation>die Anfrage wurde abgebrochen</translation>
    </message>
    <message>
        <source>the secure connection to the server could not be established</source>
        <translation>die sichere Verbindung zum Server konnte nicht aufgebaut werden</translation>
    </message>
    <message>
        <source>the network is not available</source>
        <translation>das Netzwerk ist nicht verfügbar</translation>
    </message>
    <message>
        <source>the proxy could not carry the request</source>
        <translation>der Proxy konnte die Anfrage nicht weiterleiten</translation>
    </message>
    <message>
        <source>the server redirected the request too often or to an insecure address</source>
        <translation>der Server hat die Anfrage zu oft oder an eine unsichere Adresse umgeleitet</translation>
    </message>
    <message>
        <source>the server answered with HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>der Server hat mit HTTP-Status %1 geantwortet</translation>
    </message>
    <message>
        <source>the request failed (%1)</source>
        <extracomment>%1 is the network layer&apos;s name of an error that has no words of its own (&quot;UnknownNetworkError&quot;).</extracomment>
        <translation>die Anfrage ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>the answer is not a PDF document</source>
        <translation>die Antwort ist kein PDF-Dokument</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>ACQUIRING...</source>
        <translation>WIRD GESICHERT...</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>Nicht erreichbar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>RRLive</name>
    <message>
        <source>request/response</source>
        <translation>Anfrage/Antwort</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>blockiert</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>NOTIFICATION</source>
        <translation>BENACHRICHTIGUNG</translation>
    </message>
    <message>
        <source>You have new alerts!</source>
        <translation>Sie haben neue Warnmeldungen!</translation>
    </message>
</context>
<context>
    <name>RecordingSound</name>
    <message>
        <source>no sound recording program was found (parec, parecord, pacat, pw-record or pw-cat)</source>
        <translation>kein Tonaufnahmeprogramm gefunden (parec, parecord, pacat, pw-record oder pw-cat)</translation>
    </message>
    <message>
        <source>no sound server (PulseAudio or PipeWire) gave a source to record</source>
        <translation>kein Soundserver (PulseAudio oder PipeWire) hat eine Quelle zur Aufnahme geliefert</translation>
    </message>
    <message>
        <source>the recorded window&apos;s sound could not be routed to the recording</source>
        <translation>der Ton des aufgezeichneten Fensters konnte nicht in die Aufzeichnung geleitet werden</translation>
    </message>
    <message>
        <source>the PipeWire recording program cannot hand over raw sound</source>
        <translation>das PipeWire-Aufnahmeprogramm kann keinen Rohton übergeben</translation>
    </message>
    <message>
        <source>the sound recording program did not start</source>
        <translation>das Tonaufnahmeprogramm ist nicht gestartet</translation>
    </message>
    <message>
        <source>the sound could not be encoded</source>
        <translation>der Ton konnte nicht kodiert werden</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Packaging warning: %1 %2: %3 (%4)</source>
        <translation>Paketierungswarnung: %1 %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Acquisition Report</source>
        <translation>Sicherungsbericht</translation>
    </message>
    <message>
        <source>ACQUISITION OPTIONS</source>
        <translation>SICHERUNGSOPTIONEN</translation>
    </message>
    <message>
        <source>PARENTS DETAILS</source>
        <translation>ÜBERGEORDNETE ZUORDNUNG</translation>
    </message>
    <message>
        <source>Parent Case ID:</source>
        <translation>Übergeordnete Fall-ID:</translation>
    </message>
    <message>
        <source>ACQUISITION SUMMARY</source>
        <translation>ZUSAMMENFASSUNG DER SICHERUNG</translation>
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
        <source>Acquisition Comment:</source>
        <translation>Kommentar zur Sicherung:</translation>
    </message>
    <message>
        <source>Email server:</source>
        <translation>E-Mail-Server:</translation>
    </message>
    <message>
        <source>Mailbox Account:</source>
        <translation>Postfachkonto:</translation>
    </message>
    <message>
        <source>Creation Time (selected time zone):</source>
        <translation>Erstellungszeit (ausgewählte Zeitzone):</translation>
    </message>
    <message>
        <source>Closure Time (selected time zone):</source>
        <translation>Abschlusszeit (ausgewählte Zeitzone):</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Operator Name:</source>
        <translation>Name des Bearbeiters:</translation>
    </message>
    <message>
        <source>Quorvex Version:</source>
        <translation>Quorvex-Version:</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>DETAILS UND HASHWERTE DES SICHERUNGSPAKETS</translation>
    </message>
    <message>
        <source>Available acquisition data has been included in an archive (.zip file), saved and hashed with the following specifications</source>
        <translation>Die verfügbaren Sicherungsdaten wurden in ein Archiv (.zip-Datei) aufgenommen, gespeichert und mit den folgenden Angaben gehasht</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File Size (Bytes):</source>
        <translation>Dateigröße (Byte):</translation>
    </message>
    <message>
        <source>Creation Date (selected time zone):</source>
        <translation>Erstellungsdatum (ausgewählte Zeitzone):</translation>
    </message>
    <message>
        <source>MD5_128 Hash:</source>
        <translation>MD5_128-Hashwert:</translation>
    </message>
    <message>
        <source>SHA2_256 Hash:</source>
        <translation>SHA2_256-Hashwert:</translation>
    </message>
    <message>
        <source>SHA3_256 Hash:</source>
        <translation>SHA3_256-Hashwert:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>Videoaufzeichnung:</translation>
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
        <source>Automatic Tests:</source>
        <translation>Automatische Tests:</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>WHOIS-Daten abrufen:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Sicherer Download:</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>Automatische Cookie-Einwilligung:</translation>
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
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>User-Agent:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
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
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS über HTTPS:</translation>
    </message>
    <message>
        <source>ACQUISITION NETWORK ENVIRONMENT:</source>
        <translation>NETZWERKUMGEBUNG DER SICHERUNG:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>Öffentliche IP:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>Ausgangsland:</translation>
    </message>
    <message>
        <source>Proxy IP Used:</source>
        <translation>Verwendete Proxy-IP:</translation>
    </message>
    <message>
        <source>PCAP SHA2_256 Hash:</source>
        <translation>PCAP-SHA2_256-Hashwert:</translation>
    </message>
    <message>
        <source>TShark Version:</source>
        <translation>TShark-Version:</translation>
    </message>
    <message>
        <source>TShark SHA2_256 Hash:</source>
        <translation>TShark-SHA2_256-Hashwert:</translation>
    </message>
    <message>
        <source>In order to be able to decrypt in the future the SSL traffic contained inside the PCAP, the below SSL keys have been saved from the web browser profile.</source>
        <translation>Um den in der PCAP-Datei enthaltenen SSL-Verkehr künftig entschlüsseln zu können, wurden die folgenden SSL-Schlüssel aus dem Profil des Webbrowsers gespeichert.</translation>
    </message>
    <message>
        <source>SSL/TLS Keys File:</source>
        <translation>SSL/TLS-Schlüsseldatei:</translation>
    </message>
    <message>
        <source>SSL/TLS Folder:</source>
        <translation>SSL/TLS-Ordner:</translation>
    </message>
    <message>
        <source>SSL/TLS SHA2_256 Hash:</source>
        <translation>SSL/TLS-SHA2_256-Hashwert:</translation>
    </message>
    <message>
        <source>Available HTTP(S) traffic observed by the Quorvex browser was saved in HTTP Archive (HAR) format with the following specifications. This is a best-effort application-level artifact, not a packet capture</source>
        <translation>Der verfügbare, vom Quorvex-Browser beobachtete HTTP(S)-Verkehr wurde im Format HTTP Archive (HAR) mit den folgenden Angaben gespeichert. Dies ist ein nach bestem Bemühen erstelltes Artefakt auf Anwendungsebene, kein Paketmitschnitt</translation>
    </message>
    <message>
        <source>HAR Filename:</source>
        <translation>HAR-Dateiname:</translation>
    </message>
    <message>
        <source>HAR File Size (Bytes):</source>
        <translation>HAR-Dateigröße (Byte):</translation>
    </message>
    <message>
        <source>HAR SHA2_256 Hash:</source>
        <translation>HAR-SHA2_256-Hashwert:</translation>
    </message>
    <message>
        <source>NetLog Filename:</source>
        <translation>NetLog-Dateiname:</translation>
    </message>
    <message>
        <source>NetLog File Size (Bytes):</source>
        <translation>NetLog-Dateigröße (Byte):</translation>
    </message>
    <message>
        <source>NetLog SHA2_256 Hash:</source>
        <translation>NetLog-SHA2_256-Hashwert:</translation>
    </message>
    <message>
        <source>Capture Mode:</source>
        <translation>Erfassungsmodus:</translation>
    </message>
    <message>
        <source>The browser terminated abnormally; NetLog may be incomplete</source>
        <translation>Der Browser wurde nicht ordnungsgemäß beendet; das NetLog ist möglicherweise unvollständig</translation>
    </message>
    <message>
        <source>Chromium NetLog was enabled, but the artifact was not created or could not be read</source>
        <translation>Chromium-NetLog war aktiviert, aber das Artefakt wurde nicht erstellt oder konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Chromium NetLog capture was disabled</source>
        <translation>Die Chromium-NetLog-Erfassung war deaktiviert</translation>
    </message>
    <message>
        <source>ACQUISITION SESSION VIDEO RECORDING:</source>
        <translation>VIDEOAUFZEICHNUNG DER SICHERUNGSSITZUNG:</translation>
    </message>
    <message>
        <source>Video recording was disabled for this acquisition</source>
        <translation>Das Video war für diese Sicherung deaktiviert</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Video Logs:</source>
        <translation>Videoprotokolle:</translation>
    </message>
    <message>
        <source>LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:</source>
        <translation>LISTE DER BEWEISMITTEL DIESER SICHERUNGSSITZUNG:</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Evidence Type</source>
        <translation>Beweismitteltyp</translation>
    </message>
    <message>
        <source>Evidence Package Filename</source>
        <translation>Dateiname des Beweismittelpakets</translation>
    </message>
    <message>
        <source>Integrity Hash (SHA2_256)</source>
        <translation>Integritäts-Hashwert (SHA2_256)</translation>
    </message>
    <message>
        <source>No evidence was collected during this acquisition.</source>
        <translation>Während dieser Sicherung wurden keine Beweismittel erfasst.</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Geräte-ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>UA:</source>
        <translation>UA:</translation>
    </message>
    <message>
        <source>Title Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>Titel links:</translation>
    </message>
    <message>
        <source>URL Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>URL links:</translation>
    </message>
    <message>
        <source>UA Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>UA links:</translation>
    </message>
    <message>
        <source>Title Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>Titel rechts:</translation>
    </message>
    <message>
        <source>URL Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>URL rechts:</translation>
    </message>
    <message>
        <source>UA Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>UA rechts:</translation>
    </message>
    <message>
        <source>Evidence preview is unavailable.</source>
        <translation>Die Vorschau des Beweismittels ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Download File Name</source>
        <translation>Name der heruntergeladenen Datei</translation>
    </message>
    <message>
        <source>Video file information is unavailable.</source>
        <translation>Informationen zur Videodatei sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Video file name:</source>
        <translation>Name der Videodatei:</translation>
    </message>
    <message>
        <source>Downloaded file name:</source>
        <translation>Name der heruntergeladenen Datei:</translation>
    </message>
    <message>
        <source>Video title:</source>
        <translation>Videotitel:</translation>
    </message>
    <message>
        <source>Video URL:</source>
        <translation>Video-URL:</translation>
    </message>
    <message>
        <source>Video file hash (SHA2_256):</source>
        <translation>Hashwert der Videodatei (SHA2_256):</translation>
    </message>
    <message>
        <source>Downloaded file hash (SHA2_256):</source>
        <translation>Hashwert der heruntergeladenen Datei (SHA2_256):</translation>
    </message>
    <message>
        <source>Evidence %1 (continued)</source>
        <translation>Beweismittel %1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>User-Agent</translation>
    </message>
    <message>
        <source>Evidence Report</source>
        <translation>Beweismittelbericht</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Parent Case ID</source>
        <translation>Übergeordnete Fall-ID</translation>
    </message>
    <message>
        <source>Parent Acquisition ID</source>
        <translation>Übergeordnete Sicherungs-ID</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>Beweismittel-ID</translation>
    </message>
    <message>
        <source>Evidence Owner</source>
        <translation>Eigentümer des Beweismittels</translation>
    </message>
    <message>
        <source>Investigator Name</source>
        <translation>Name des Ermittlers</translation>
    </message>
    <message>
        <source>Timestamp
(display time zone)</source>
        <translation>Zeitstempel
(angezeigte Zeitzone)</translation>
    </message>
    <message>
        <source>Display Time Zone</source>
        <translation>Angezeigte Zeitzone</translation>
    </message>
    <message>
        <source>Quorvex Version</source>
        <translation>Quorvex-Version</translation>
    </message>
    <message>
        <source>Kalvent Version</source>
        <translation>Kalvent-Version</translation>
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
        <source>EVIDENCE SUMMARY</source>
        <translation>ZUSAMMENFASSUNG DES BEWEISMITTELS</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>BEWEISMITTELDETAILS</translation>
    </message>
    <message>
        <source>EVIDENCE PREVIEW</source>
        <translation>VORSCHAU DES BEWEISMITTELS</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Ursprünglicher Dateiname</translation>
    </message>
    <message>
        <source>Secure Archive Name</source>
        <translation>Name des sicheren Archivs</translation>
    </message>
    <message>
        <source>Archive Password</source>
        <translation>Archivpasswort</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>SHA2_256 Hash</source>
        <translation>SHA2_256-Hashwert</translation>
    </message>
    <message>
        <source>SECURED FILE DOWNLOAD INFORMATION</source>
        <translation>INFORMATIONEN ZUM GESICHERTEN DATEIDOWNLOAD</translation>
    </message>
    <message>
        <source>FILE DOWNLOAD INFORMATION</source>
        <translation>INFORMATIONEN ZUM DATEIDOWNLOAD</translation>
    </message>
    <message>
        <source>Video Title</source>
        <translation>Videotitel</translation>
    </message>
    <message>
        <source>Original Video URL</source>
        <translation>Ursprüngliche Video-URL</translation>
    </message>
    <message>
        <source>Video File Name</source>
        <translation>Name der Videodatei</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>VIDEO DETAILS</source>
        <translation>VIDEODETAILS</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>Video-URL</translation>
    </message>
    <message>
        <source>ASSOCIATED DOWNLOADS</source>
        <translation>ZUGEHÖRIGE DOWNLOADS</translation>
    </message>
    <message>
        <source>EVIDENCE PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>DETAILS UND HASHWERTE DES BEWEISMITTELPAKETS</translation>
    </message>
    <message>
        <source>File Size (Bytes)</source>
        <translation>Dateigröße (Byte)</translation>
    </message>
    <message>
        <source>Creation Date
(display time zone)</source>
        <translation>Erstellungsdatum
(angezeigte Zeitzone)</translation>
    </message>
    <message>
        <source>MD5_128 Hash</source>
        <translation>MD5_128-Hashwert</translation>
    </message>
    <message>
        <source>SHA3_256 Hash</source>
        <translation>SHA3_256-Hashwert</translation>
    </message>
    <message>
        <source>The entire evidence content has been included into an archive (.zip file), saved and hashed as below:</source>
        <translation>Der gesamte Inhalt des Beweismittels wurde in ein Archiv (.zip-Datei) aufgenommen, gespeichert und wie folgt gehasht:</translation>
    </message>
    <message>
        <source>SOCIAL PROFILE METADATA</source>
        <translation>METADATEN DES SOCIAL-MEDIA-PROFILS</translation>
    </message>
    <message>
        <source>SOCIAL POST METADATA</source>
        <translation>METADATEN DES SOCIAL-MEDIA-BEITRAGS</translation>
    </message>
    <message>
        <source> - LEFT BROWSER</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation> – LINKER BROWSER</translation>
    </message>
    <message>
        <source> - RIGHT BROWSER</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation> – RECHTER BROWSER</translation>
    </message>
    <message>
        <source> (from URL)</source>
        <translation> (aus URL)</translation>
    </message>
    <message>
        <source>Conflict: </source>
        <translation>Konflikt: </translation>
    </message>
    <message>
        <source>Unresolved: </source>
        <translation>Ungeklärt: </translation>
    </message>
    <message>
        <source> | %1 further candidates; see metadata artifact</source>
        <translation> | %1 weitere Kandidaten; siehe Metadaten-Artefakt</translation>
    </message>
    <message>
        <source>, %1 fractional digits</source>
        <translation>, %1 Nachkommastellen</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Document URL</source>
        <translation>Dokument-URL</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>Ziel-URL</translation>
    </message>
    <message>
        <source>Publication raw value</source>
        <translation>Rohwert der Veröffentlichung</translation>
    </message>
    <message>
        <source>Profile detail</source>
        <translation>Profildetail</translation>
    </message>
    <message>
        <source>Reaction</source>
        <translation>Reaktion</translation>
    </message>
    <message>
        <source>Profile details omitted</source>
        <translation>Profildetails ausgelassen</translation>
    </message>
    <message>
        <source>Reaction items omitted</source>
        <translation>Reaktionselemente ausgelassen</translation>
    </message>
    <message>
        <source>Profile detail observations omitted</source>
        <translation>Beobachtungen der Profildetails ausgelassen</translation>
    </message>
    <message>
        <source>Reaction observations omitted</source>
        <translation>Beobachtungen der Reaktionen ausgelassen</translation>
    </message>
    <message>
        <source>Rule version</source>
        <translation>Regelversion</translation>
    </message>
    <message>
        <source>Observed at UTC</source>
        <translation>Beobachtet um (UTC)</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>E-Mail-Betreff</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1 (%2): the request and response bodies observed from then on were not stored, and the HAR entries from then on hold none</source>
        <translation>Der Verkehrsspeicher hat um %1 aufgehört zu schreiben (%2): die ab dann beobachteten Anfrage- und Antwortinhalte wurden nicht gespeichert, und die HAR-Einträge ab dann enthalten keine</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message numerus="yes">
        <source>When the acquisition was closed, %n response(s) were still loading: the HAR holds each as cut by the close, incomplete, with the reason and the bytes received until then</source>
        <translation>
            <numerusform>Beim Schließen der Sicherung wurde noch %n Antwort geladen: Die HAR enthält sie als durch das Schließen abgeschnitten, unvollständig, mit dem Grund und den bis dahin empfangenen Bytes</numerusform>
            <numerusform>Beim Schließen der Sicherung wurden noch %n Antworten geladen: Die HAR enthält jede als durch das Schließen abgeschnitten, unvollständig, mit dem Grund und den bis dahin empfangenen Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>When the acquisition was closed, responses were still loading whose number the page did not tell in time: the HAR holds each it saw as cut by the close, incomplete, with the reason</source>
        <translation>Beim Schließen der Sicherung wurden noch Antworten geladen, deren Anzahl die Seite nicht rechtzeitig meldete: Die HAR enthält jede, die sie sah, als durch das Schließen abgeschnitten, unvollständig, mit dem Grund</translation>
    </message>
    <message>
        <source>The traffic of these tabs was not captured, and the HAR holds none of their requests and responses: %1</source>
        <translation>Der Verkehr dieser Tabs wurde nicht erfasst, und das HAR enthält keine ihrer Anfragen und Antworten: %1</translation>
    </message>
    <message>
        <source>The evidence contains a screenshot taken by the user using %1 Browser</source>
        <translation>Das Beweismittel enthält einen Screenshot, den der Benutzer mit dem %1 Browser aufgenommen hat</translation>
    </message>
    <message>
        <source>The evidence contains one or more screenshots that represent the entire loaded content inside the %1 Browser Tab.</source>
        <translation>Das Beweismittel enthält einen oder mehrere Screenshots, die den gesamten geladenen Inhalt im Tab des %1 Browsers zeigen.</translation>
    </message>
    <message>
        <source>The evidence contains the source code extracted from the page loaded inside the %1 Browser Tab.</source>
        <translation>Das Beweismittel enthält den Quellcode, der aus der im Tab des %1 Browsers geladenen Seite entnommen wurde.</translation>
    </message>
    <message>
        <source>The evidence contains a file downloaded by the user using %1 Browser</source>
        <translation>Das Beweismittel enthält eine Datei, die der Benutzer mit dem %1 Browser heruntergeladen hat</translation>
    </message>
    <message>
        <source>The evidence contains a region defined by user %1 Browser</source>
        <translation>Das Beweismittel enthält einen Bereich, den der Benutzer im %1 Browser festgelegt hat</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Geschwärzt</translation>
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
        <source>PCAP Filename:</source>
        <translation>PCAP-Dateiname:</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was enabled, but the artifact was not created or could not be read</source>
        <translation>Der Mitschnitt des Anwendungs-Netzwerkverkehrs (HAR) war aktiviert, aber das Artefakt wurde nicht erstellt oder konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was disabled</source>
        <translation>Der Mitschnitt des Anwendungs-Netzwerkverkehrs (HAR) war deaktiviert</translation>
    </message>
    <message>
        <source>No SSL keys have been saved from the web browser profile.</source>
        <translation>Aus dem Profil des Webbrowsers wurden keine SSL-Schlüssel gespeichert.</translation>
    </message>
    <message>
        <source>The Network PCAP File holds no traffic to decrypt; the below SSL keys, which the web browser logged during the session, have been saved from the web browser profile.</source>
        <translation>Die Netzwerk-PCAP-Datei enthält keinen Verkehr, der zu entschlüsseln wäre; die folgenden SSL-Schlüssel, die der Webbrowser während der Sitzung protokolliert hat, wurden aus dem Profil des Webbrowsers gespeichert.</translation>
    </message>
    <message>
        <source>PCAP File Size (Bytes):</source>
        <translation>PCAP-Dateigröße (Byte):</translation>
    </message>
    <message>
        <source>The web browser logged no SSL keys during the session: the below file, saved from the web browser profile, is empty.</source>
        <translation>Der Webbrowser hat während der Sitzung keine SSL-Schlüssel protokolliert: Die folgende Datei, aus dem Profil des Webbrowsers gespeichert, ist leer.</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Erstellungszeit:</translation>
    </message>
    <message>
        <source>Closure Time:</source>
        <translation>Abschlusszeit:</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>Erstellungsdatum:</translation>
    </message>
    <message>
        <source>Network traffic for this acquisition was disabled.</source>
        <translation>Der Netzwerkverkehr war für diese Sicherung deaktiviert.</translation>
    </message>
    <message>
        <source>The network traffic of the entire acquisition session has been saved and the resulting Network PCAP File was saved with the following specifications.</source>
        <translation>Der Netzwerkverkehr der gesamten Sicherungssitzung wurde gespeichert und die daraus resultierende Netzwerk-PCAP-Datei mit den folgenden Angaben gespeichert.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the Network PCAP File holds no traffic.</source>
        <translation>Der Netzwerkverkehr der Sicherungssitzung wurde nicht mitgeschnitten: die Netzwerk-PCAP-Datei enthält keinen Verkehr.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured.</source>
        <translation>Der Netzwerkverkehr der Sicherungssitzung wurde nicht mitgeschnitten.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2), and the Network PCAP File holds no traffic.</source>
        <translation>Der Netzwerkverkehr der Sicherungssitzung wurde nicht mitgeschnitten: der Mitschnitt schlug um %1 fehl (%2), und die Netzwerk-PCAP-Datei enthält keinen Verkehr.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2).</source>
        <translation>Der Netzwerkverkehr der Sicherungssitzung wurde nicht mitgeschnitten: der Mitschnitt schlug um %1 fehl (%2).</translation>
    </message>
    <message>
        <source>The network traffic capture of the acquisition session ended early, at %1 (%2): the resulting Network PCAP File holds only the traffic until then and was saved with the following specifications.</source>
        <translation>Der Mitschnitt des Netzwerkverkehrs der Sicherungssitzung endete vorzeitig, um %1 (%2): die daraus resultierende Netzwerk-PCAP-Datei enthält nur den Verkehr bis dahin und wurde mit den folgenden Angaben gespeichert.</translation>
    </message>
    <message>
        <source>The Network PCAP File was not created or could not be read.</source>
        <translation>Die Netzwerk-PCAP-Datei wurde nicht erstellt oder konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>%1 (%2 over TLS)</source>
        <extracomment>%1 is the server&apos;s address and port, %2 the protocol (&quot;IMAP&quot;, &quot;POP3&quot;).</extracomment>
        <translation>%1 (%2 über TLS)</translation>
    </message>
    <message>
        <source>ACQUISITION WARNINGS</source>
        <translation>WARNUNGEN DER SICHERUNG</translation>
    </message>
    <message>
        <source>These warnings and failures were noted during the acquisition, each with its reason:</source>
        <translation>Diese Warnungen und Fehler wurden während der Sicherung festgehalten, jeweils mit ihrem Grund:</translation>
    </message>
    <message>
        <source>Dump Images:</source>
        <translation>Bilder speichern:</translation>
    </message>
    <message>
        <source>Download Video:</source>
        <translation>Video herunterladen:</translation>
    </message>
    <message>
        <source>The video recording of the acquisition session lasts %1 of the session&apos;s %2. The resulting Video File was saved with the following specifications</source>
        <translation>Die Videoaufzeichnung der Sicherungssitzung umfasst %1 von %2 Sitzungsdauer. Die daraus resultierende Videodatei wurde mit den folgenden Angaben gespeichert</translation>
    </message>
    <message>
        <source>Video recording was enabled for this acquisition, but no length of its video was recorded</source>
        <translation>Die Videoaufzeichnung war für diese Sicherung aktiviert, doch die Länge ihres Videos wurde nicht erfasst</translation>
    </message>
    <message>
        <source>Title Left Browser</source>
        <extracomment>The page title of the main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>Titel des linken Browsers</translation>
    </message>
    <message>
        <source>URL Left Browser</source>
        <translation>URL des linken Browsers</translation>
    </message>
    <message>
        <source>User Agent
Left Browser</source>
        <extracomment>The user agent of the main view of the split window (see &quot;Title Left Browser&quot;).</extracomment>
        <translation>User-Agent
des linken Browsers</translation>
    </message>
    <message>
        <source>Title Right Browser</source>
        <extracomment>The page title of the split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>Titel des rechten Browsers</translation>
    </message>
    <message>
        <source>URL Right Browser</source>
        <translation>URL des rechten Browsers</translation>
    </message>
    <message>
        <source>User Agent
Right Browser</source>
        <extracomment>The user agent of the split view (see &quot;Title Right Browser&quot;).</extracomment>
        <translation>User-Agent
des rechten Browsers</translation>
    </message>
    <message>
        <source>Device ID Left Browser</source>
        <extracomment>The address of the main view of the split window (see &quot;Title Left Browser&quot;); of a device, its identifier.</extracomment>
        <translation>Geräte-ID des linken Browsers</translation>
    </message>
    <message>
        <source>Device ID Right Browser</source>
        <extracomment>The address of the split view (see &quot;Title Right Browser&quot;); of a device, its identifier.</extracomment>
        <translation>Geräte-ID des rechten Browsers</translation>
    </message>
    <message>
        <source>Email Subject:</source>
        <translation>E-Mail-Betreff:</translation>
    </message>
    <message>
        <source>Email Server ID:</source>
        <translation>Server-ID der E-Mail:</translation>
    </message>
    <message>
        <source>Email Timestamp:</source>
        <translation>Zeitstempel der E-Mail:</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Absender:</translation>
    </message>
    <message>
        <source>Email Server ID</source>
        <translation>Server-ID der E-Mail</translation>
    </message>
    <message>
        <source>Email Timestamp</source>
        <translation>Zeitstempel der E-Mail</translation>
    </message>
    <message>
        <source>Recorded Source:</source>
        <translation>Aufgezeichnete Quelle:</translation>
    </message>
    <message>
        <source>Error Page</source>
        <translation>Fehlerseite</translation>
    </message>
</context>
<context>
    <name>RuleActionList</name>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
</context>
<context>
    <name>RuleActionOptions</name>
    <message>
        <source>No action selected</source>
        <translation>Keine Aktion ausgewählt</translation>
    </message>
    <message>
        <source>No options for this action</source>
        <translation>Keine Optionen für diese Aktion</translation>
    </message>
</context>
<context>
    <name>RuleAssistantDialog</name>
    <message>
        <source>Rule Assistant</source>
        <translation>Regelassistent</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close Rule Assistant</source>
        <translation>Regelassistent schließen</translation>
    </message>
    <message>
        <source>Valid rule drafts: %1</source>
        <translation>Gültige Regelentwürfe: %1</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Regel hinzufügen</translation>
    </message>
    <message>
        <source>Add rules</source>
        <translation>Regeln hinzufügen</translation>
    </message>
    <message>
        <source>Describe a rule...</source>
        <translation>Beschreiben Sie eine Regel...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>RuleAssistantLogic</name>
    <message>
        <source>I could not understand that as a supported ZOLT rule. No changes were made. Try, for example:</source>
        <translation>Ich konnte das nicht als unterstützte ZOLT-Regel verstehen. Es wurden keine Änderungen vorgenommen. Versuchen Sie zum Beispiel:</translation>
    </message>
    <message>
        <source>Rule draft is ready.</source>
        <translation>Der Regelentwurf ist fertig.</translation>
    </message>
    <message>
        <source>The model returned an invalid rule draft.</source>
        <translation>Das Modell hat einen ungültigen Regelentwurf geliefert.</translation>
    </message>
    <message>
        <source>Unsupported scope: %1</source>
        <translation>Nicht unterstützter Geltungsbereich: %1</translation>
    </message>
    <message>
        <source>%1 is not supported by %2.</source>
        <translation>%1 wird von %2 nicht unterstützt.</translation>
    </message>
    <message>
        <source>%1 is not valid for %2.</source>
        <translation>%1 ist für %2 nicht gültig.</translation>
    </message>
    <message>
        <source>%1 needs a condition value.</source>
        <translation>%1 benötigt einen Bedingungswert.</translation>
    </message>
    <message>
        <source>%1 needs at least one comma-separated value.</source>
        <translation>%1 benötigt mindestens einen kommagetrennten Wert.</translation>
    </message>
    <message>
        <source>%1 needs a numeric value.</source>
        <translation>%1 benötigt einen numerischen Wert.</translation>
    </message>
    <message>
        <source>The generated rule has no actions.</source>
        <translation>Die erzeugte Regel hat keine Aktionen.</translation>
    </message>
    <message>
        <source>%1 is not valid for the selected %2 conditions.</source>
        <translation>%1 ist für die ausgewählten %2-Bedingungen nicht gültig.</translation>
    </message>
    <message>
        <source>The model generated %1 more than once.</source>
        <translation>Das Modell hat %1 mehr als einmal erzeugt.</translation>
    </message>
    <message>
        <source>%1 does not support %2.</source>
        <translation>%1 unterstützt %2 nicht.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 benötigt %2.</translation>
    </message>
    <message>
        <source>%1 has an invalid %2.</source>
        <translation>%1 hat ein ungültiges %2.</translation>
    </message>
    <message>
        <source>Generated rule</source>
        <translation>Erzeugte Regel</translation>
    </message>
    <message>
        <source>I could not use that draft: %1</source>
        <translation>Ich konnte diesen Entwurf nicht verwenden: %1</translation>
    </message>
    <message>
        <source>The generated draft failed validation: %1</source>
        <translation>Der erzeugte Entwurf hat die Validierung nicht bestanden: %1</translation>
    </message>
</context>
<context>
    <name>RuleConditionList</name>
    <message>
        <source>Advanced conditions</source>
        <translation>Erweiterte Bedingungen</translation>
    </message>
    <message>
        <source>No conditions</source>
        <translation>Keine Bedingungen</translation>
    </message>
    <message>
        <source>comma-separated values</source>
        <translation>kommagetrennte Werte</translation>
    </message>
    <message>
        <source>regex pattern</source>
        <translation>Regex-Muster</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
</context>
<context>
    <name>RuleEditorLogic</name>
    <message>
        <source>%1 must be a JSON array</source>
        <translation>%1 muss ein JSON-Array sein</translation>
    </message>
    <message>
        <source>%1 must be a JSON object</source>
        <translation>%1 muss ein JSON-Objekt sein</translation>
    </message>
    <message>
        <source>All (AND)</source>
        <translation>Alle (UND)</translation>
    </message>
    <message>
        <source>Any (OR)</source>
        <translation>Beliebige (ODER)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Ist gleich</translation>
    </message>
    <message>
        <source>Not equals</source>
        <translation>Ist ungleich</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Does not contain</source>
        <translation>Enthält nicht</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Beginnt mit</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Endet mit</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Is true</source>
        <translation>Ist wahr</translation>
    </message>
    <message>
        <source>Is false</source>
        <translation>Ist falsch</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Größer als</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Größer oder gleich</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Kleiner als</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>Kleiner oder gleich</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Not in</source>
        <translation>Nicht in</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <translation> (deaktiviert)</translation>
    </message>
    <message>
        <source>Condition %1 has no field</source>
        <translation>Bedingung %1 hat kein Feld</translation>
    </message>
    <message>
        <source>Condition %1 has no value</source>
        <translation>Bedingung %1 hat keinen Wert</translation>
    </message>
    <message>
        <source>Condition %1 needs at least one comma-separated value</source>
        <translation>Bedingung %1 benötigt mindestens einen kommagetrennten Wert</translation>
    </message>
    <message>
        <source>Condition %1 value must be numeric</source>
        <translation>Der Wert von Bedingung %1 muss numerisch sein</translation>
    </message>
    <message>
        <source>Condition %1 value must be true or false</source>
        <translation>Der Wert von Bedingung %1 muss wahr oder falsch sein</translation>
    </message>
    <message>
        <source>Condition %1 value is not valid for %2</source>
        <translation>Der Wert von Bedingung %1 ist für %2 nicht gültig</translation>
    </message>
    <message>
        <source>Cooldown (seconds)</source>
        <translation>Abklingzeit (Sekunden)</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>why this was blocked</source>
        <translation>warum dies blockiert wurde</translation>
    </message>
    <message>
        <source>User message</source>
        <translation>Benutzermeldung</translation>
    </message>
    <message>
        <source>optional message</source>
        <translation>optionale Meldung</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>optional log message</source>
        <translation>optionale Protokollmeldung</translation>
    </message>
    <message>
        <source>Include context</source>
        <translation>Kontext einbeziehen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <source>optional alert message</source>
        <translation>optionale Warnmeldung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>human-readable event text</source>
        <translation>lesbarer Ereignistext</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>Ziel-URL</translation>
    </message>
    <message>
        <source>Preserve query</source>
        <translation>Query beibehalten</translation>
    </message>
    <message>
        <source>Match mode</source>
        <translation>Abgleichmodus</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>text or regular expression</source>
        <translation>Text oder regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Ersetzung</translation>
    </message>
    <message>
        <source>replacement text (may be empty)</source>
        <translation>Ersetzungstext (darf leer sein)</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Action %1 is not valid for the current %2 condition property</source>
        <translation>Aktion %1 ist für die aktuelle Eigenschaft der %2-Bedingung nicht gültig</translation>
    </message>
    <message>
        <source>Action %1 needs %2</source>
        <translation>Aktion %1 benötigt %2</translation>
    </message>
</context>
<context>
    <name>RuleListPanel</name>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>RuleManagerBackend</name>
    <message>
        <source>ZOLT Rule Manager - %1</source>
        <translation>ZOLT-Regelverwaltung – %1</translation>
    </message>
    <message>
        <source>File does not exist yet. Empty rules file is ready.</source>
        <translation>Die Datei existiert noch nicht. Eine leere Regeldatei ist bereit.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Invalid rules JSON: %1</source>
        <translation>Ungültiges Regel-JSON: %1</translation>
    </message>
    <message>
        <source>Invalid rules JSON: root property &apos;rules&apos; must be an array</source>
        <translation>Ungültiges Regel-JSON: Die Wurzeleigenschaft „rules“ muss ein Array sein</translation>
    </message>
    <message>
        <source>Unsupported rules format version</source>
        <translation>Nicht unterstützte Formatversion der Regeln</translation>
    </message>
    <message>
        <source>Loaded %1 rules</source>
        <translation>%1 Regeln geladen</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not write all data to %1: %2</source>
        <translation>Nicht alle Daten konnten nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not replace %1 safely: %2</source>
        <translation>%1 konnte nicht sicher ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Saved %1 rules to %2</source>
        <translation>%1 Regeln in %2 gespeichert</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>Rule %1 has invalid action %2 for scope %3 at position %4</source>
        <translation>Regel %1 hat die ungültige Aktion %2 für den Geltungsbereich %3 an Position %4</translation>
    </message>
    <message>
        <source>Rule %1 action %2 does not support cooldown_seconds</source>
        <translation>Aktion %2 von Regel %1 unterstützt cooldown_seconds nicht</translation>
    </message>
    <message>
        <source>Rule %1 action %2 cooldown_seconds must be a non-negative integer</source>
        <translation>cooldown_seconds der Aktion %2 von Regel %1 muss eine nicht negative ganze Zahl sein</translation>
    </message>
    <message>
        <source>Rule %1 action %2 is not valid for all condition properties</source>
        <translation>Aktion %2 von Regel %1 ist nicht für alle Bedingungseigenschaften gültig</translation>
    </message>
    <message>
        <source>Rule %1 RedirectToUrl action requires an absolute target URL</source>
        <translation>Die RedirectToUrl-Aktion von Regel %1 erfordert eine absolute Ziel-URL</translation>
    </message>
    <message>
        <source>Rule %1 TakeScreenshot action has unsupported format %2</source>
        <translation>Die TakeScreenshot-Aktion von Regel %1 hat das nicht unterstützte Format %2</translation>
    </message>
    <message>
        <source>Rule %1 Log action has unsupported level %2</source>
        <translation>Die Log-Aktion von Regel %1 hat die nicht unterstützte Stufe %2</translation>
    </message>
    <message>
        <source>Rule %1 Alert action has unsupported severity %2</source>
        <translation>Die Alert-Aktion von Regel %1 hat den nicht unterstützten Schweregrad %2</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action requires a name</source>
        <translation>Die CreateEvent-Aktion von Regel %1 erfordert einen Namen</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action has unsupported severity %2</source>
        <translation>Die CreateEvent-Aktion von Regel %1 hat den nicht unterstützten Schweregrad %2</translation>
    </message>
    <message>
        <source>Rule %1 %2 action is invalid: %3</source>
        <translation>Die %2-Aktion von Regel %1 ist ungültig: %3</translation>
    </message>
    <message>
        <source>Rule %1 cooldown_seconds must be a non-negative integer</source>
        <translation>cooldown_seconds von Regel %1 muss eine nicht negative ganze Zahl sein</translation>
    </message>
    <message>
        <source>Rule %1 conditions must be an object</source>
        <translation>Die Bedingungen von Regel %1 müssen ein Objekt sein</translation>
    </message>
    <message>
        <source>Rule %1 has empty id</source>
        <translation>Regel %1 hat eine leere ID</translation>
    </message>
    <message>
        <source>Duplicate rule id: %1</source>
        <translation>Doppelte Regel-ID: %1</translation>
    </message>
    <message>
        <source>Rule %1 has invalid scope: %2</source>
        <translation>Regel %1 hat einen ungültigen Geltungsbereich: %2</translation>
    </message>
    <message>
        <source>Rule %1 has invalid direction %2 for scope %3</source>
        <translation>Regel %1 hat die ungültige Richtung %2 für den Geltungsbereich %3</translation>
    </message>
    <message>
        <source>Rule %1 has no actions</source>
        <translation>Regel %1 hat keine Aktionen</translation>
    </message>
    <message>
        <source>Rules file is valid</source>
        <translation>Die Regeldatei ist gültig</translation>
    </message>
</context>
<context>
    <name>RuleManagerHeader</name>
    <message>
        <source>Minimize window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>Close Rule Manager</source>
        <translation>Regelverwaltung schließen</translation>
    </message>
    <message>
        <source>Rule Assistant</source>
        <translation>Regelassistent</translation>
    </message>
    <message>
        <source>New rules file</source>
        <translation>Neue Regeldatei</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Regeldatei laden</translation>
    </message>
</context>
<context>
    <name>RuleManagerView</name>
    <message>
        <source>Describe the rule you want to create. I will prepare a validated draft for you to review.</source>
        <translation>Beschreiben Sie die Regel, die Sie erstellen möchten. Ich bereite einen validierten Entwurf vor, den Sie prüfen können.</translation>
    </message>
    <message>
        <source>Rule Assistant unavailable</source>
        <translation>Regelassistent nicht verfügbar</translation>
    </message>
    <message>
        <source>Could not save rules</source>
        <translation>Regeln konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Actions removed because they are not valid for the current condition property: %1</source>
        <translation>Aktionen entfernt, da sie für die aktuelle Bedingungseigenschaft nicht gültig sind: %1</translation>
    </message>
    <message>
        <source>selected action</source>
        <translation>ausgewählte Aktion</translation>
    </message>
    <message>
        <source>Choose a rules file first</source>
        <translation>Wählen Sie zuerst eine Regeldatei</translation>
    </message>
    <message>
        <source>Empty rules file</source>
        <translation>Leere Regeldatei</translation>
    </message>
    <message>
        <source>Rule added</source>
        <translation>Regel hinzugefügt</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 Kopie</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Rule duplicated</source>
        <translation>Regel dupliziert</translation>
    </message>
    <message>
        <source>selected rule</source>
        <translation>ausgewählte Regel</translation>
    </message>
    <message>
        <source>Rule removed</source>
        <translation>Regel entfernt</translation>
    </message>
    <message>
        <source>Conditions JSON Logic</source>
        <translation>Bedingungen (JSON Logic)</translation>
    </message>
    <message>
        <source>Mapping JSON</source>
        <translation>Zuordnungs-JSON</translation>
    </message>
    <message>
        <source>Event JSON</source>
        <translation>Ereignis-JSON</translation>
    </message>
    <message>
        <source>Transform JSON</source>
        <translation>Transformations-JSON</translation>
    </message>
    <message>
        <source>Rule id is required</source>
        <translation>Regel-ID ist erforderlich</translation>
    </message>
    <message>
        <source>Direction %1 is not valid for scope %2</source>
        <translation>Die Richtung %1 ist für den Geltungsbereich %2 nicht gültig</translation>
    </message>
    <message>
        <source>Fix the current rule before adding the generated draft.</source>
        <translation>Korrigieren Sie die aktuelle Regel, bevor Sie den erzeugten Entwurf hinzufügen.</translation>
    </message>
    <message>
        <source>The generated draft could not be added: %1</source>
        <translation>Der erzeugte Entwurf konnte nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>Generated rules added: %1</source>
        <translation>Erzeugte Regeln hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Rules added to the current file: %1</source>
        <translation>Zur aktuellen Datei hinzugefügte Regeln: %1</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Regeldatei laden</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Rules file</source>
        <translation>Regeldatei</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validieren</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Geltungsbereich</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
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
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>No conditions: this rule matches every event in the selected scope, domain, and URL.</source>
        <translation>Keine Bedingungen: Diese Regel trifft auf jedes Ereignis im ausgewählten Geltungsbereich, in der Domain und der URL zu.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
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
        <source>Action Properties</source>
        <translation>Aktionseigenschaften</translation>
    </message>
    <message>
        <source>Rules Preview</source>
        <translation>Regelvorschau</translation>
    </message>
    <message>
        <source>Rules files (*.json)</source>
        <translation>Regeldateien (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Create rules file</source>
        <translation>Regeldatei erstellen</translation>
    </message>
    <message>
        <source>Save rules file as</source>
        <translation>Regeldatei speichern unter</translation>
    </message>
    <message>
        <source>Change scope</source>
        <translation>Geltungsbereich ändern</translation>
    </message>
    <message>
        <source>Changing scope will remove all existing conditions for this rule.</source>
        <translation>Wenn Sie den Geltungsbereich ändern, werden alle vorhandenen Bedingungen dieser Regel entfernt.</translation>
    </message>
    <message>
        <source>Scope changed and conditions cleared</source>
        <translation>Geltungsbereich geändert und Bedingungen gelöscht</translation>
    </message>
    <message>
        <source>Scope change cancelled</source>
        <translation>Änderung des Geltungsbereichs abgebrochen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm removal</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the rule &apos;%1&apos;?</source>
        <translation>Möchten Sie die Regel „%1“ wirklich entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 action?</source>
        <translation>Möchten Sie die Aktion %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Removal cancelled</source>
        <translation>Entfernen abgebrochen</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>SaveSplitButton</name>
    <message>
        <source>Save rules file</source>
        <translation>Regeldatei speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>SealingStamp</name>
    <message>
        <source>The RFC 3161 time stamp of the summary could not be obtained or verified.</source>
        <translation>Der RFC 3161-Zeitstempel der Zusammenfassung konnte nicht eingeholt oder geprüft werden.</translation>
    </message>
    <message>
        <source>The blockchain time stamp of the summary failed: %1.</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;) or of the blockchain service&apos;s answer.</extracomment>
        <translation>Der Blockchain-Zeitstempel der Zusammenfassung ist fehlgeschlagen: %1.</translation>
    </message>
</context>
<context>
    <name>SecurityIndicatorsExport</name>
    <message>
        <source>Choose a valid CSV file location.</source>
        <translation>Wählen Sie einen gültigen Speicherort für die CSV-Datei.</translation>
    </message>
    <message>
        <source>Unable to open the CSV file: %1</source>
        <translation>Die CSV-Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>Die CSV-Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Unable to save the CSV file: %1</source>
        <translation>Die CSV-Datei kann nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>SecurityInvestigator</name>
    <message>
        <source>Enter a valid HTTP(S) URL without user information, or a hostname.</source>
        <translation>Geben Sie eine gültige HTTP(S)-URL ohne Benutzerangaben oder einen Hostnamen ein.</translation>
    </message>
    <message>
        <source>Enter a hostname.</source>
        <translation>Geben Sie einen Hostnamen ein.</translation>
    </message>
    <message>
        <source>Enter a hostname; use Reverse DNS for an IP address.</source>
        <translation>Geben Sie einen Hostnamen ein; verwenden Sie Reverse-DNS für eine IP-Adresse.</translation>
    </message>
    <message>
        <source>Enter a valid hostname.</source>
        <translation>Geben Sie einen gültigen Hostnamen ein.</translation>
    </message>
    <message>
        <source>%1 (%2 %3; maximum %4).</source>
        <translation>%1 (%2 %3; maximal %4).</translation>
    </message>
    <message>
        <source>Enter an IP address, domain, subnet, ASN, or HTTP(S) URL for AbuseIPDB.</source>
        <translation>Geben Sie eine IP-Adresse, Domain, ein Subnetz, eine ASN oder eine HTTP(S)-URL für AbuseIPDB ein.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address or subnet, ASN, or SHA-256 hash for URLScan.</source>
        <translation>Geben Sie eine HTTP(S)-URL, Domain, IP-Adresse oder ein Subnetz, eine ASN oder einen SHA-256-Hashwert für URLScan ein.</translation>
    </message>
    <message>
        <source>Enter a routable IPv4 address for GreyNoise.</source>
        <translation>Geben Sie eine routbare IPv4-Adresse für GreyNoise ein.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address, MD5, SHA-1, or SHA-256 hash for AlienVault OTX.</source>
        <translation>Geben Sie eine HTTP(S)-URL, Domain, IP-Adresse oder einen MD5-, SHA-1- oder SHA-256-Hashwert für AlienVault OTX ein.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL without user information for Browserling.</source>
        <translation>Geben Sie eine HTTP(S)-URL ohne Benutzerangaben für Browserling ein.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Geben Sie einen gültigen Wert für diese Untersuchung ein.</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Geben Sie den zu untersuchenden Text ein.</translation>
    </message>
    <message>
        <source>The web host setting of %1 is not a host name with an optional port: %2</source>
        <translation>Die Web-Host-Einstellung von %1 ist kein Hostname mit optionalem Port: %2</translation>
    </message>
    <message>
        <source>The DNS hostname is too long</source>
        <translation>Der DNS-Hostname ist zu lang</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>The reverse DNS address is too long</source>
        <translation>Die Reverse-DNS-Adresse ist zu lang</translation>
    </message>
    <message>
        <source>Enter a valid IPv4 or IPv6 address.</source>
        <translation>Geben Sie eine gültige IPv4- oder IPv6-Adresse ein.</translation>
    </message>
    <message>
        <source>Ready to perform a reverse DNS lookup for %1.</source>
        <translation>Bereit für eine Reverse-DNS-Abfrage für %1.</translation>
    </message>
    <message>
        <source>Ready to resolve %1.</source>
        <translation>Bereit, %1 aufzulösen.</translation>
    </message>
    <message>
        <source>The DNS input is too large</source>
        <translation>Die DNS-Eingabe ist zu groß</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>UTF-8-Bytes</translation>
    </message>
    <message>
        <source>Unsupported investigation operation.</source>
        <translation>Nicht unterstützter Untersuchungsvorgang.</translation>
    </message>
    <message>
        <source>The external search input is too large</source>
        <translation>Die Eingabe für die externe Suche ist zu groß</translation>
    </message>
</context>
<context>
    <name>SecurityLimits</name>
    <message>
        <source>Selected text is too large</source>
        <translation>Der ausgewählte Text ist zu groß</translation>
    </message>
    <message>
        <source>%1 (actual: %2; limit: %3).</source>
        <translation>%1 (tatsächlich: %2; Grenze: %3).</translation>
    </message>
</context>
<context>
    <name>SecurityRecordQuery</name>
    <message>
        <source>Non existent domain</source>
        <translation>Domain existiert nicht</translation>
    </message>
    <message>
        <source>Server failure</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <source>Server refused to answer</source>
        <translation>Der Server hat die Antwort verweigert</translation>
    </message>
    <message>
        <source>Server could not process query</source>
        <translation>Der Server konnte die Abfrage nicht verarbeiten</translation>
    </message>
    <message>
        <source>Invalid reply received</source>
        <translation>Ungültige Antwort erhalten</translation>
    </message>
    <message>
        <source>The system resolver cannot be initialised</source>
        <translation>Der System-Resolver kann nicht initialisiert werden</translation>
    </message>
    <message>
        <source>The name server did not answer</source>
        <translation>Der Nameserver hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Invalid domain name</source>
        <translation>Ungültiger Domainname</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Invalid IPv4 address record</source>
        <translation>Ungültiger IPv4-Adresseintrag</translation>
    </message>
    <message>
        <source>Invalid IPv6 address record</source>
        <translation>Ungültiger IPv6-Adresseintrag</translation>
    </message>
    <message>
        <source>Invalid mail exchange record</source>
        <translation>Ungültiger Mail-Exchange-Eintrag</translation>
    </message>
    <message>
        <source>Invalid name server record</source>
        <translation>Ungültiger Nameserver-Eintrag</translation>
    </message>
</context>
<context>
    <name>SecurityTools</name>
    <message>
        <source>Selected text is too large</source>
        <translation>Der ausgewählte Text ist zu groß</translation>
    </message>
    <message>
        <source>DNS lookup failed: %1</source>
        <translation>DNS-Abfrage fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>IP address: %1

Host name: %2</source>
        <translation>IP-Adresse: %1

Hostname: %2</translation>
    </message>
    <message>
        <source>No reverse DNS name was found for %1.</source>
        <translation>Für %1 wurde kein Reverse-DNS-Name gefunden.</translation>
    </message>
    <message>
        <source>Choose a local CSV file.</source>
        <translation>Wählen Sie eine lokale CSV-Datei.</translation>
    </message>
    <message>
        <source>Selected text is not valid Base64.</source>
        <translation>Der ausgewählte Text ist kein gültiges Base64.</translation>
    </message>
    <message>
        <source>Selected text is not valid canonical Base64.</source>
        <translation>Der ausgewählte Text ist kein gültiges kanonisches Base64.</translation>
    </message>
    <message>
        <source>Decoded Base64 data is not valid UTF-8 text.</source>
        <translation>Die dekodierten Base64-Daten sind kein gültiger UTF-8-Text.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an incomplete percent escape.</source>
        <translation>Der URL-kodierte Text enthält eine unvollständige Prozent-Kodierung.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an invalid percent escape.</source>
        <translation>Der URL-kodierte Text enthält eine ungültige Prozent-Kodierung.</translation>
    </message>
    <message>
        <source>URL-decoded data is not valid UTF-8 text.</source>
        <translation>Die URL-dekodierten Daten sind kein gültiger UTF-8-Text.</translation>
    </message>
    <message>
        <source>Selected text contains a non-hexadecimal character.</source>
        <translation>Der ausgewählte Text enthält ein nicht hexadezimales Zeichen.</translation>
    </message>
    <message>
        <source>Hexadecimal text must contain an even number of digits.</source>
        <translation>Hexadezimaler Text muss eine gerade Anzahl von Ziffern enthalten.</translation>
    </message>
    <message>
        <source>Decoded hexadecimal data is not valid UTF-8 text.</source>
        <translation>Die dekodierten hexadezimalen Daten sind kein gültiger UTF-8-Text.</translation>
    </message>
    <message>
        <source>Unsupported text transformation.</source>
        <translation>Nicht unterstützte Textumwandlung.</translation>
    </message>
    <message>
        <source>Unsupported hash algorithm.</source>
        <translation>Nicht unterstützter Hash-Algorithmus.</translation>
    </message>
    <message>
        <source>Unsupported decode or encode operation.</source>
        <translation>Nicht unterstützter Dekodierungs- oder Kodierungsvorgang.</translation>
    </message>
</context>
<context>
    <name>StoredReason</name>
    <message>
        <source>cannot create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 takes no new file: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>der Ordner %1 nimmt keine neue Datei auf: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s or a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>cannot sync the folder of %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>der Ordner von %1 kann nicht synchronisiert werden: %2</translation>
    </message>
    <message>
        <source>cannot sync %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht synchronisiert werden: %2</translation>
    </message>
    <message>
        <source>cannot read back %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht zurückgelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot rename into place %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht an seinen Platz umbenannt werden: %2</translation>
    </message>
    <message>
        <source>the transfer ended before the whole file arrived: %1</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>die Übertragung endete, bevor die ganze Datei angekommen war: %1</translation>
    </message>
    <message>
        <source>the file is larger than the in-memory limit of %1 bytes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>die Datei ist größer als die Speichergrenze von %1 Bytes</translation>
    </message>
    <message>
        <source>the page that offered the file was left before the file was stored</source>
        <translation>die Seite, die die Datei anbot, wurde verlassen, bevor die Datei gespeichert war</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1</source>
        <extracomment>%1 is the evidence&apos;s folder.</extracomment>
        <translation>Das Komprimieren des Beweismittelordners ist fehlgeschlagen; die ursprünglichen Beweismittel blieben erhalten: %1</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1 (%2)</source>
        <extracomment>%1 is the evidence&apos;s folder, %2 the archive writer&apos;s or the system&apos;s reason, in its own words.</extracomment>
        <translation>Das Komprimieren des Beweismittelordners ist fehlgeschlagen; die ursprünglichen Beweismittel blieben erhalten: %1 (%2)</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived</source>
        <translation>die Sitzung endete, bevor die ganze Datei angekommen war</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived; cause: %1</source>
        <extracomment>%1 is what ended the session: a signal&apos;s name (SIGTERM) or one of the words &quot;the case manager ended&quot;, &quot;another program destroyed the acquisition window&quot;, &quot;the acquisition window was closed&quot;, &quot;the case manager was asked to end: …&quot;.</extracomment>
        <translation>die Sitzung endete, bevor die ganze Datei angekommen war; Ursache: %1</translation>
    </message>
    <message>
        <source>the capture ended before all of its files were recorded</source>
        <translation>die Erfassung endete, bevor alle ihre Dateien aufgezeichnet waren</translation>
    </message>
    <message>
        <source>interrupt reason %1 (%2)</source>
        <extracomment>%1 is a number, %2 Chromium&apos;s name of the reason (SERVER_CONTENT_LENGTH_MISMATCH), kept as it is.</extracomment>
        <translation>Unterbrechungsgrund %1 (%2)</translation>
    </message>
    <message>
        <source>interrupt reason %1</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>Unterbrechungsgrund %1</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete</source>
        <translation>die Sitzung endete, bevor die Erfassung vollständig war</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete; cause: %1</source>
        <extracomment>%1 is what ended the session, in the words listed for the download&apos;s text &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>die Sitzung endete, bevor die Erfassung vollständig war; Ursache: %1</translation>
    </message>
</context>
<context>
    <name>StoredWord</name>
    <message>
        <source>true</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>false</source>
        <translation>nein</translation>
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
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Zu viele Verknüpfungen</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
</context>
<context>
    <name>SystemVars</name>
    <message>
        <source>Domain %1 not found!</source>
        <translation>Domain %1 nicht gefunden!</translation>
    </message>
    <message>
        <source>Domain %1 not found, please check internet connection! (error: %2)</source>
        <translation>Domain %1 nicht gefunden, bitte prüfen Sie die Internetverbindung! (Fehler: %2)</translation>
    </message>
    <message>
        <source>%1 hours and %2 minutes and %3 seconds</source>
        <translation>%1 Stunden, %2 Minuten und %3 Sekunden</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityActionFeedback</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>Die Security-Aktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Security action failed</source>
        <translation>Security-Aktion fehlgeschlagen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityContextMenuItem</name>
    <message>
        <source>Selected text exceeds the configured size limit.</source>
        <translation>Der ausgewählte Text überschreitet die konfigurierte Größenbegrenzung.</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>Der Zugriff auf die Zwischenablage ist durch eine Richtlinie deaktiviert.</translation>
    </message>
    <message>
        <source>The Security action did not return a result.</source>
        <translation>Die Security-Aktion hat kein Ergebnis geliefert.</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>Das Ergebnis kann nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>Unable to transform the selected text.</source>
        <translation>Der ausgewählte Text kann nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>Unable to decode or encode the selected text.</source>
        <translation>Der ausgewählte Text kann nicht dekodiert oder kodiert werden.</translation>
    </message>
    <message>
        <source>Unable to calculate the selected hash.</source>
        <translation>Der ausgewählte Hashwert kann nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Unable to convert the selected time.</source>
        <translation>Die ausgewählte Zeit kann nicht umgerechnet werden.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Erweitert...</translation>
    </message>
    <message>
        <source>No text selected - %1 disabled</source>
        <translation>Kein Text ausgewählt – %1 deaktiviert</translation>
    </message>
    <message>
        <source>Some actions are disabled by the selected-text size limit</source>
        <translation>Einige Aktionen sind durch die Größenbegrenzung für ausgewählten Text deaktiviert</translation>
    </message>
    <message>
        <source>Clipboard &amp; Text</source>
        <translation>Zwischenablage &amp; Text</translation>
    </message>
    <message>
        <source>Copy Defanged</source>
        <translation>Entschärft kopieren</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>Wiederhergestellt kopieren</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Normalisiert kopieren</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Ohne Leerzeichen kopieren</translation>
    </message>
    <message>
        <source>Decode / Encode</source>
        <translation>Dekodieren / Kodieren</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Base64 dekodieren</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Base64 kodieren</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL dekodieren</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL kodieren</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Hex dekodieren</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Hex kodieren</translation>
    </message>
    <message>
        <source>Convert Time</source>
        <translation>Zeit umrechnen</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Unbekanntes Datums-/Zeitformat</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; Local Time</source>
        <translation>Unix-Sekunden -&gt; Ortszeit</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; UTC</source>
        <translation>Unix-Sekunden -&gt; UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; Local Time</source>
        <translation>Unix-Millisekunden -&gt; Ortszeit</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; UTC</source>
        <translation>Unix-Millisekunden -&gt; UTC</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Seconds</source>
        <translation>Datum/Uhrzeit -&gt; Unix-Sekunden</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Milliseconds</source>
        <translation>Datum/Uhrzeit -&gt; Unix-Millisekunden</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>In UTC umrechnen</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>In Ortszeit umrechnen</translation>
    </message>
    <message>
        <source>Copy Current Time</source>
        <translation>Aktuelle Zeit kopieren</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Lokales Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Lokales Datum/Uhrzeit mit Millisekunden</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>UTC-Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>UTC-Datum/Uhrzeit mit Millisekunden</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 lokal</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>Unix-Sekunden</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Unix-Millisekunden</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hashwert</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>MD5 kopieren</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>SHA-1 kopieren</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>SHA-256 kopieren</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>SHA-512 kopieren</translation>
    </message>
    <message>
        <source>Investigate</source>
        <translation>Untersuchen</translation>
    </message>
    <message>
        <source>Search VirusTotal</source>
        <translation>In VirusTotal suchen</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>In AbuseIPDB suchen</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>In URLScan suchen</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>In Browserling öffnen</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>In GreyNoise suchen</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>In Shodan suchen</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>In AlienVault OTX suchen</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>In Hybrid Analysis suchen</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>In Google suchen</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>DNS-Abfrage</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>Reverse-DNS</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Indikatoren extrahieren</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Texttyp erkennen</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>JWT dekodieren</translation>
    </message>
    <message>
        <source>Open in CyberChef</source>
        <translation>In CyberChef öffnen</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityInvestigationDialog</name>
    <message>
        <source>Search VirusTotal</source>
        <translation>In VirusTotal suchen</translation>
    </message>
    <message>
        <source>VirusTotal</source>
        <translation>VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>In AbuseIPDB suchen</translation>
    </message>
    <message>
        <source>AbuseIPDB</source>
        <translation>AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>In URLScan suchen</translation>
    </message>
    <message>
        <source>URLScan</source>
        <translation>URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>In Browserling öffnen</translation>
    </message>
    <message>
        <source>Browserling</source>
        <translation>Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>In GreyNoise suchen</translation>
    </message>
    <message>
        <source>GreyNoise</source>
        <translation>GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>In Shodan suchen</translation>
    </message>
    <message>
        <source>Shodan</source>
        <translation>Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>In AlienVault OTX suchen</translation>
    </message>
    <message>
        <source>AlienVault OTX</source>
        <translation>AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>In Hybrid Analysis suchen</translation>
    </message>
    <message>
        <source>Hybrid Analysis</source>
        <translation>Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>In Google suchen</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>DNS-Abfrage</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>Reverse-DNS</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Geben Sie den zu untersuchenden Text ein.</translation>
    </message>
    <message>
        <source>Input cannot be empty.</source>
        <translation>Die Eingabe darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Unable to prepare this investigation.</source>
        <translation>Diese Untersuchung kann nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Geben Sie einen gültigen Wert für diese Untersuchung ein.</translation>
    </message>
    <message>
        <source>DNS queries send this value to the configured resolver.</source>
        <translation>DNS-Abfragen senden diesen Wert an den konfigurierten Resolver.</translation>
    </message>
    <message>
        <source>Opening sends this URL to Browserling, whose remote browser may request the target.</source>
        <translation>Beim Öffnen wird diese URL an Browserling gesendet, dessen entfernter Browser das Ziel abrufen kann.</translation>
    </message>
    <message>
        <source>Opening sends this value to %1.</source>
        <translation>Beim Öffnen wird dieser Wert an %1 gesendet.</translation>
    </message>
    <message>
        <source>Opening sends this value to the selected provider.</source>
        <translation>Beim Öffnen wird dieser Wert an den ausgewählten Anbieter gesendet.</translation>
    </message>
    <message>
        <source>DNS lookup in progress...</source>
        <translation>DNS-Abfrage läuft...</translation>
    </message>
    <message>
        <source>Unable to start DNS lookup.</source>
        <translation>Die DNS-Abfrage kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No DNS records found.</source>
        <translation>Keine DNS-Einträge gefunden.</translation>
    </message>
    <message>
        <source>DNS lookup failed.</source>
        <translation>DNS-Abfrage fehlgeschlagen.</translation>
    </message>
    <message>
        <source>DNS lookup completed. Queries are sent to the configured resolver.</source>
        <translation>DNS-Abfrage abgeschlossen. Abfragen werden an den konfigurierten Resolver gesendet.</translation>
    </message>
    <message>
        <source>DNS lookup failed. You can correct the input and run it again.</source>
        <translation>DNS-Abfrage fehlgeschlagen. Sie können die Eingabe korrigieren und die Abfrage erneut ausführen.</translation>
    </message>
    <message>
        <source>DNS lookup timed out.</source>
        <translation>Zeitüberschreitung bei der DNS-Abfrage.</translation>
    </message>
    <message>
        <source>DNS lookup timed out. You can run it again.</source>
        <translation>Zeitüberschreitung bei der DNS-Abfrage. Sie können sie erneut ausführen.</translation>
    </message>
    <message>
        <source>Investigate Advanced</source>
        <translation>Untersuchen – erweitert</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Ausgewählter Text</translation>
    </message>
    <message>
        <source>Investigation</source>
        <translation>Untersuchung</translation>
    </message>
    <message>
        <source>Preview / Result</source>
        <translation>Vorschau / Ergebnis</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>AUSFÜHREN</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ÖFFNEN</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTextContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTransformDialog</name>
    <message>
        <source>Copy Defanged</source>
        <translation>Entschärft kopieren</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>Wiederhergestellt kopieren</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Normalisiert kopieren</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Ohne Leerzeichen kopieren</translation>
    </message>
    <message>
        <source>Unix Seconds → Local Time</source>
        <translation>Unix-Sekunden → Ortszeit</translation>
    </message>
    <message>
        <source>Unix Seconds → UTC</source>
        <translation>Unix-Sekunden → UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds → Local Time</source>
        <translation>Unix-Millisekunden → Ortszeit</translation>
    </message>
    <message>
        <source>Unix Milliseconds → UTC</source>
        <translation>Unix-Millisekunden → UTC</translation>
    </message>
    <message>
        <source>Date/Time → Unix Seconds</source>
        <translation>Datum/Uhrzeit → Unix-Sekunden</translation>
    </message>
    <message>
        <source>Date/Time → Unix Milliseconds</source>
        <translation>Datum/Uhrzeit → Unix-Millisekunden</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>In UTC umrechnen</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>In Ortszeit umrechnen</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Base64 dekodieren</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Base64 kodieren</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL dekodieren</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL kodieren</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Hex dekodieren</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Hex kodieren</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Lokales Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Lokales Datum/Uhrzeit mit Millisekunden</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>UTC-Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>UTC-Datum/Uhrzeit mit Millisekunden</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 lokal</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>Unix-Sekunden</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Unix-Millisekunden</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Indikatoren extrahieren</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Texttyp erkennen</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>JWT dekodieren</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>MD5 kopieren</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>SHA-1 kopieren</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>SHA-256 kopieren</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>SHA-512 kopieren</translation>
    </message>
    <message>
        <source>Copy Advanced</source>
        <translation>Kopieren – erweitert</translation>
    </message>
    <message>
        <source>Time Advanced</source>
        <translation>Zeit – erweitert</translation>
    </message>
    <message>
        <source>Decode / Encode Advanced</source>
        <translation>Dekodieren / Kodieren – erweitert</translation>
    </message>
    <message>
        <source>Current Time Advanced</source>
        <translation>Aktuelle Zeit – erweitert</translation>
    </message>
    <message>
        <source>Analyze Advanced</source>
        <translation>Analysieren – erweitert</translation>
    </message>
    <message>
        <source>Hash Advanced</source>
        <translation>Hashwert – erweitert</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Ausgewählter Text</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Eingabetext</translation>
    </message>
    <message>
        <source>Interpreted as %1</source>
        <translation>Interpretiert als %1</translation>
    </message>
    <message>
        <source>Detected %1</source>
        <translation>%1 erkannt</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>Locale %1</source>
        <translation>Gebietsschema %1</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Zeitzone %1</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>Das Ergebnis kann nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>Die Security-Aktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>Der Zugriff auf die Zwischenablage ist durch eine Richtlinie deaktiviert.</translation>
    </message>
    <message>
        <source>No indicators are available to copy.</source>
        <translation>Es sind keine Indikatoren zum Kopieren verfügbar.</translation>
    </message>
    <message>
        <source>No indicators are available to export.</source>
        <translation>Es sind keine Indikatoren zum Exportieren verfügbar.</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exportiert</translation>
    </message>
    <message>
        <source>Unable to export the CSV file.</source>
        <translation>Die CSV-Datei kann nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Export Indicators CSV</source>
        <translation>Indikatoren als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Unbekanntes Datums-/Zeitformat</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Datumsreihenfolge</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>DD/MM</source>
        <translation>TT/MM</translation>
    </message>
    <message>
        <source>MM/DD</source>
        <translation>MM/TT</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>ALLES KOPIEREN</translation>
    </message>
    <message>
        <source>COPY DEFANGED</source>
        <translation>ENTSCHÄRFT KOPIEREN</translation>
    </message>
    <message>
        <source>EXPORT CSV...</source>
        <translation>CSV EXPORTIEREN...</translation>
    </message>
    <message>
        <source>Clipboard access is disabled; CSV export remains available.</source>
        <translation>Der Zugriff auf die Zwischenablage ist deaktiviert; der CSV-Export bleibt verfügbar.</translation>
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
    <name>WebArchiveModel</name>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 antwortete mit dem HTTP-Status %2.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2: “%3”.</source>
        <extracomment>%2 is the HTTP status code, %3 the server&apos;s own words.</extracomment>
        <translation>%1 antwortete mit dem HTTP-Status %2: „%3“.</translation>
    </message>
    <message>
        <source>%1 refused the connection.</source>
        <translation>%1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>%1 closed the connection before it answered.</source>
        <translation>%1 hat die Verbindung vor seiner Antwort geschlossen.</translation>
    </message>
    <message>
        <source>The address of %1 could not be found.</source>
        <translation>Die Adresse von %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The %1 request was cancelled.</source>
        <translation>Die Anfrage an %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be established.</source>
        <translation>Die sichere Verbindung zu %1 konnte nicht aufgebaut werden.</translation>
    </message>
    <message>
        <source>The network is not available for the %1 request.</source>
        <translation>Das Netzwerk steht für die Anfrage an %1 nicht zur Verfügung.</translation>
    </message>
    <message>
        <source>The proxy could not carry the %1 request.</source>
        <translation>Der Proxy konnte die Anfrage an %1 nicht weiterleiten.</translation>
    </message>
    <message>
        <source>%1 redirected the request too often or to an insecure address.</source>
        <translation>%1 hat die Anfrage zu oft oder an eine unsichere Adresse umgeleitet.</translation>
    </message>
    <message>
        <source>The %1 request failed.</source>
        <translation>Die Anfrage an %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The %1 request timed out.</source>
        <translation>Zeitüberschreitung bei der %1-Anfrage.</translation>
    </message>
    <message>
        <source>The %1 response is too large.</source>
        <translation>Die %1-Antwort ist zu groß.</translation>
    </message>
    <message>
        <source>%1 returned HTTP %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 lieferte HTTP %2.</translation>
    </message>
    <message>
        <source>Could not construct the %1 request.</source>
        <translation>Die %1-Anfrage konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Could not start the %1 request.</source>
        <translation>Die %1-Anfrage konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 returned too many empty result pages.</source>
        <translation>%1 lieferte zu viele leere Ergebnisseiten.</translation>
    </message>
    <message>
        <source>The Wayback Machine returned invalid JSON: %1</source>
        <extracomment>%1 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>Die Wayback Machine lieferte ungültiges JSON: %1</translation>
    </message>
    <message>
        <source>%1 returned invalid JSON: %2</source>
        <extracomment>%2 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>%1 lieferte ungültiges JSON: %2</translation>
    </message>
    <message>
        <source>The Wayback Machine response has no CDX header.</source>
        <translation>Die Antwort der Wayback Machine hat keinen CDX-Header.</translation>
    </message>
    <message>
        <source>The Wayback Machine response is missing required CDX fields.</source>
        <translation>In der Antwort der Wayback Machine fehlen erforderliche CDX-Felder.</translation>
    </message>
    <message>
        <source>The %1 response has no response_items array.</source>
        <translation>Die Antwort von %1 enthält kein Array response_items.</translation>
    </message>
</context>
<context>
    <name>WorkspaceBase</name>
    <message>
        <source>Ungrouped</source>
        <translation>Ohne Gruppe</translation>
    </message>
</context>
</TS>
