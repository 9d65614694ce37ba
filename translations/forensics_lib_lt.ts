<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>yt-dlp not found: %1</source>
        <translation>yt-dlp nerastas: %1</translation>
    </message>
    <message>
        <source>yt-dlp path is not a file: %1</source>
        <translation>yt-dlp kelias nėra failas: %1</translation>
    </message>
    <message>
        <source>yt-dlp is not executable: %1</source>
        <translation>yt-dlp nevykdomasis: %1</translation>
    </message>
    <message>
        <source>Checking yt-dlp...</source>
        <translation>Tikrinamas yt-dlp...</translation>
    </message>
    <message>
        <source>Failed to read current version: %1</source>
        <translation>Nepavyko nuskaityti dabartinės versijos: %1</translation>
    </message>
    <message>
        <source>Failed to fetch latest version: %1</source>
        <translation>Nepavyko gauti naujausios versijos: %1</translation>
    </message>
    <message>
        <source>Downloads require HTTPS</source>
        <translation>Atsisiuntimams reikia HTTPS</translation>
    </message>
    <message>
        <source>Invalid response while fetching latest version</source>
        <translation>Gaunant naujausią versiją gautas netinkamas atsakymas</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Yra naujinimas</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>Jau naujausia versija</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>Atnaujinamas yt-dlp...</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Atnaujinti nepavyko: %1</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Atnaujinimas baigtas</translation>
    </message>
    <message>
        <source>Updating yt-dlp and Deno...</source>
        <translation>Atnaujinami yt-dlp ir Deno...</translation>
    </message>
    <message>
        <source>Checking yt-dlp and Deno...</source>
        <translation>Tikrinami yt-dlp ir Deno...</translation>
    </message>
    <message>
        <source>yt-dlp and Deno are ready. New downloads will use this version.</source>
        <translation>yt-dlp ir Deno parengti. Nauji atsisiuntimai naudos šią versiją.</translation>
    </message>
    <message>
        <source>A newer release is out.</source>
        <translation>Išleista naujesnė versija.</translation>
    </message>
    <message>
        <source>Runs %1, which is updated where it was installed.</source>
        <translation>Veikia %1, kuri atnaujinama ten, kur buvo įdiegta.</translation>
    </message>
</context>
</TS>
