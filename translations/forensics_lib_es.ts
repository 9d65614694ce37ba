<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>yt-dlp not found: %1</source>
        <translation>No se encontró yt-dlp: %1</translation>
    </message>
    <message>
        <source>yt-dlp path is not a file: %1</source>
        <translation>La ruta de yt-dlp no es un archivo: %1</translation>
    </message>
    <message>
        <source>yt-dlp is not executable: %1</source>
        <translation>yt-dlp no es ejecutable: %1</translation>
    </message>
    <message>
        <source>Checking yt-dlp...</source>
        <translation>Comprobando yt-dlp...</translation>
    </message>
    <message>
        <source>Failed to read current version: %1</source>
        <translation>No se pudo leer la versión actual: %1</translation>
    </message>
    <message>
        <source>Failed to fetch latest version: %1</source>
        <translation>No se pudo obtener la última versión: %1</translation>
    </message>
    <message>
        <source>Downloads require HTTPS</source>
        <translation>Las descargas requieren HTTPS</translation>
    </message>
    <message>
        <source>Invalid response while fetching latest version</source>
        <translation>Respuesta no válida al obtener la última versión</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>Ya está actualizado</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>Actualizando yt-dlp...</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Error en la actualización: %1</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Actualización finalizada</translation>
    </message>
    <message>
        <source>Updating yt-dlp and Deno...</source>
        <translation>Actualizando yt-dlp y Deno...</translation>
    </message>
    <message>
        <source>Checking yt-dlp and Deno...</source>
        <translation>Comprobando yt-dlp y Deno...</translation>
    </message>
    <message>
        <source>yt-dlp and Deno are ready. New downloads will use this version.</source>
        <translation>yt-dlp y Deno están listos. Las nuevas descargas usarán esta versión.</translation>
    </message>
    <message>
        <source>A newer release is out.</source>
        <translation>Hay una versión más reciente.</translation>
    </message>
    <message>
        <source>Runs %1, which is updated where it was installed.</source>
        <translation>Se ejecuta %1, que se actualiza donde se instaló.</translation>
    </message>
</context>
</TS>
