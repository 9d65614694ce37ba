<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>yt-dlp not found: %1</source>
        <translation>yt-dlp não encontrado: %1</translation>
    </message>
    <message>
        <source>yt-dlp path is not a file: %1</source>
        <translation>O caminho do yt-dlp não é um ficheiro: %1</translation>
    </message>
    <message>
        <source>yt-dlp is not executable: %1</source>
        <translation>O yt-dlp não é executável: %1</translation>
    </message>
    <message>
        <source>Checking yt-dlp...</source>
        <translation>A verificar o yt-dlp...</translation>
    </message>
    <message>
        <source>Failed to read current version: %1</source>
        <translation>Não foi possível ler a versão atual: %1</translation>
    </message>
    <message>
        <source>Failed to fetch latest version: %1</source>
        <translation>Não foi possível obter a versão mais recente: %1</translation>
    </message>
    <message>
        <source>Downloads require HTTPS</source>
        <translation>As transferências requerem HTTPS</translation>
    </message>
    <message>
        <source>Invalid response while fetching latest version</source>
        <translation>Resposta inválida ao obter a versão mais recente</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>Já está atualizado</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>A atualizar o yt-dlp...</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>A atualização falhou: %1</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>Updating yt-dlp and Deno...</source>
        <translation>A atualizar o yt-dlp e o Deno...</translation>
    </message>
    <message>
        <source>Checking yt-dlp and Deno...</source>
        <translation>A verificar o yt-dlp e o Deno...</translation>
    </message>
    <message>
        <source>yt-dlp and Deno are ready. New downloads will use this version.</source>
        <translation>O yt-dlp e o Deno estão prontos. As novas transferências utilizarão esta versão.</translation>
    </message>
    <message>
        <source>A newer release is out.</source>
        <translation>Foi publicada uma versão mais recente.</translation>
    </message>
    <message>
        <source>Runs %1, which is updated where it was installed.</source>
        <translation>Executa %1, que é atualizado onde foi instalado.</translation>
    </message>
</context>
</TS>
