<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>Forensics</name>
    <message>
        <source>Completed Scroll: The evidence collection concluded successfully after scrolling to the end of the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript Unresponsive: The JavaScript execution became unresponsive, leading to termination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renderer Crash: The rendering engine encountered an unexpected error and crashed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Cancellation: The user manually stopped the evidence collection process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lack of space: Quorvex, to preserve the evidence, stopped the acquisition due to limited disk space available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture stopped: the original page or selected content changed or could not be verified. Only previously captured data was preserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>yt-dlp not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp path is not a file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp is not executable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking yt-dlp...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read current version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to fetch latest version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads require HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid response while fetching latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating yt-dlp and Deno...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking yt-dlp and Deno...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp and Deno are ready. New downloads will use this version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
