<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>yt-dlp not found: %1</source>
        <translation>yt-dlp nicht gefunden: %1</translation>
    </message>
    <message>
        <source>yt-dlp path is not a file: %1</source>
        <translation>Der yt-dlp-Pfad ist keine Datei: %1</translation>
    </message>
    <message>
        <source>yt-dlp is not executable: %1</source>
        <translation>yt-dlp ist nicht ausführbar: %1</translation>
    </message>
    <message>
        <source>Checking yt-dlp...</source>
        <translation>yt-dlp wird geprüft...</translation>
    </message>
    <message>
        <source>Failed to read current version: %1</source>
        <translation>Aktuelle Version konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Failed to fetch latest version: %1</source>
        <translation>Neueste Version konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Downloads require HTTPS</source>
        <translation>Downloads erfordern HTTPS</translation>
    </message>
    <message>
        <source>Invalid response while fetching latest version</source>
        <translation>Ungültige Antwort beim Abrufen der neuesten Version</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>Bereits auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>yt-dlp wird aktualisiert...</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Update fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>Updating yt-dlp and Deno...</source>
        <translation>yt-dlp und Deno werden aktualisiert...</translation>
    </message>
    <message>
        <source>Checking yt-dlp and Deno...</source>
        <translation>yt-dlp und Deno werden geprüft...</translation>
    </message>
    <message>
        <source>yt-dlp and Deno are ready. New downloads will use this version.</source>
        <translation>yt-dlp und Deno sind bereit. Neue Downloads verwenden diese Version.</translation>
    </message>
    <message>
        <source>A newer release is out.</source>
        <translation>Eine neuere Version ist erschienen.</translation>
    </message>
    <message>
        <source>Runs %1, which is updated where it was installed.</source>
        <translation>Es läuft %1, das dort aktualisiert wird, wo es installiert wurde.</translation>
    </message>
</context>
</TS>
