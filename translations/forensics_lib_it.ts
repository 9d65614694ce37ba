<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>yt-dlp not found: %1</source>
        <translation>yt-dlp non trovato: %1</translation>
    </message>
    <message>
        <source>yt-dlp path is not a file: %1</source>
        <translation>Il percorso di yt-dlp non è un file: %1</translation>
    </message>
    <message>
        <source>yt-dlp is not executable: %1</source>
        <translation>yt-dlp non è eseguibile: %1</translation>
    </message>
    <message>
        <source>Checking yt-dlp...</source>
        <translation>Verifica di yt-dlp...</translation>
    </message>
    <message>
        <source>Failed to read current version: %1</source>
        <translation>Impossibile leggere la versione attuale: %1</translation>
    </message>
    <message>
        <source>Failed to fetch latest version: %1</source>
        <translation>Impossibile recuperare la versione più recente: %1</translation>
    </message>
    <message>
        <source>Downloads require HTTPS</source>
        <translation>I download richiedono HTTPS</translation>
    </message>
    <message>
        <source>Invalid response while fetching latest version</source>
        <translation>Risposta non valida durante il recupero della versione più recente</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>Già aggiornato</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>Aggiornamento di yt-dlp...</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Aggiornamento non riuscito: %1</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>Updating yt-dlp and Deno...</source>
        <translation>Aggiornamento di yt-dlp e Deno...</translation>
    </message>
    <message>
        <source>Checking yt-dlp and Deno...</source>
        <translation>Verifica di yt-dlp e Deno...</translation>
    </message>
    <message>
        <source>yt-dlp and Deno are ready. New downloads will use this version.</source>
        <translation>yt-dlp e Deno sono pronti. I nuovi download useranno questa versione.</translation>
    </message>
    <message>
        <source>A newer release is out.</source>
        <translation>È uscita una versione più recente.</translation>
    </message>
    <message>
        <source>Runs %1, which is updated where it was installed.</source>
        <translation>È in esecuzione %1, che viene aggiornato dove è stato installato.</translation>
    </message>
</context>
</TS>
