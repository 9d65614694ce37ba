<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>yt-dlp not found: %1</source>
        <translation>未找到 yt-dlp：%1</translation>
    </message>
    <message>
        <source>yt-dlp path is not a file: %1</source>
        <translation>yt-dlp 路径不是文件：%1</translation>
    </message>
    <message>
        <source>yt-dlp is not executable: %1</source>
        <translation>yt-dlp 不可执行：%1</translation>
    </message>
    <message>
        <source>Checking yt-dlp...</source>
        <translation>正在检查 yt-dlp...</translation>
    </message>
    <message>
        <source>Failed to read current version: %1</source>
        <translation>无法读取当前版本：%1</translation>
    </message>
    <message>
        <source>Failed to fetch latest version: %1</source>
        <translation>无法获取最新版本：%1</translation>
    </message>
    <message>
        <source>Downloads require HTTPS</source>
        <translation>下载需要使用 HTTPS</translation>
    </message>
    <message>
        <source>Invalid response while fetching latest version</source>
        <translation>获取最新版本时收到无效响应</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>正在更新 yt-dlp...</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>更新失败：%1</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>Updating yt-dlp and Deno...</source>
        <translation>正在更新 yt-dlp 和 Deno...</translation>
    </message>
    <message>
        <source>Checking yt-dlp and Deno...</source>
        <translation>正在检查 yt-dlp 和 Deno...</translation>
    </message>
    <message>
        <source>yt-dlp and Deno are ready. New downloads will use this version.</source>
        <translation>yt-dlp 和 Deno 已就绪。新的下载将使用此版本。</translation>
    </message>
    <message>
        <source>A newer release is out.</source>
        <translation>已发布更新的版本。</translation>
    </message>
    <message>
        <source>Runs %1, which is updated where it was installed.</source>
        <translation>运行的是 %1，它在其安装位置更新。</translation>
    </message>
</context>
</TS>
