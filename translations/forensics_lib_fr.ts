<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>yt-dlp not found: %1</source>
        <translation>yt-dlp introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>yt-dlp path is not a file: %1</source>
        <translation>Le chemin de yt-dlp n’est pas un fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>yt-dlp is not executable: %1</source>
        <translation>yt-dlp n’est pas exécutable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Checking yt-dlp...</source>
        <translation>Vérification de yt-dlp...</translation>
    </message>
    <message>
        <source>Failed to read current version: %1</source>
        <translation>Impossible de lire la version actuelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to fetch latest version: %1</source>
        <translation>Impossible de récupérer la dernière version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Downloads require HTTPS</source>
        <translation>Les téléchargements nécessitent HTTPS</translation>
    </message>
    <message>
        <source>Invalid response while fetching latest version</source>
        <translation>Réponse non valide lors de la récupération de la dernière version</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>Déjà à jour</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>Mise à jour de yt-dlp...</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Échec de la mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>Updating yt-dlp and Deno...</source>
        <translation>Mise à jour de yt-dlp et Deno...</translation>
    </message>
    <message>
        <source>Checking yt-dlp and Deno...</source>
        <translation>Vérification de yt-dlp et Deno...</translation>
    </message>
    <message>
        <source>yt-dlp and Deno are ready. New downloads will use this version.</source>
        <translation>yt-dlp et Deno sont prêts. Les nouveaux téléchargements utiliseront cette version.</translation>
    </message>
    <message>
        <source>A newer release is out.</source>
        <translation>Une version plus récente est disponible.</translation>
    </message>
    <message>
        <source>Runs %1, which is updated where it was installed.</source>
        <translation>Exécute %1, qui est mis à jour là où il a été installé.</translation>
    </message>
</context>
</TS>
