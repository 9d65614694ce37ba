<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>yt-dlp not found: %1</source>
        <translation>yt-dlp nu a fost găsit: %1</translation>
    </message>
    <message>
        <source>yt-dlp path is not a file: %1</source>
        <translation>Calea yt-dlp nu este un fișier: %1</translation>
    </message>
    <message>
        <source>yt-dlp is not executable: %1</source>
        <translation>yt-dlp nu este executabil: %1</translation>
    </message>
    <message>
        <source>Checking yt-dlp...</source>
        <translation>Se verifică yt-dlp...</translation>
    </message>
    <message>
        <source>Failed to read current version: %1</source>
        <translation>Versiunea curentă nu a putut fi citită: %1</translation>
    </message>
    <message>
        <source>Failed to fetch latest version: %1</source>
        <translation>Cea mai recentă versiune nu a putut fi obținută: %1</translation>
    </message>
    <message>
        <source>Downloads require HTTPS</source>
        <translation>Descărcările necesită HTTPS</translation>
    </message>
    <message>
        <source>Invalid response while fetching latest version</source>
        <translation>Răspuns nevalid la obținerea celei mai recente versiuni</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualizare disponibilă</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>Este deja la zi</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>Se actualizează yt-dlp...</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Actualizarea a eșuat: %1</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Actualizare finalizată</translation>
    </message>
    <message>
        <source>Updating yt-dlp and Deno...</source>
        <translation>Se actualizează yt-dlp și Deno...</translation>
    </message>
    <message>
        <source>Checking yt-dlp and Deno...</source>
        <translation>Se verifică yt-dlp și Deno...</translation>
    </message>
    <message>
        <source>yt-dlp and Deno are ready. New downloads will use this version.</source>
        <translation>yt-dlp și Deno sunt pregătite. Descărcările noi vor folosi această versiune.</translation>
    </message>
    <message>
        <source>A newer release is out.</source>
        <translation>A apărut o versiune mai nouă.</translation>
    </message>
    <message>
        <source>Runs %1, which is updated where it was installed.</source>
        <translation>Rulează %1, care se actualizează acolo unde a fost instalat.</translation>
    </message>
</context>
</TS>
