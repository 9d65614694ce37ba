<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>yt-dlp not found: %1</source>
        <translation>yt-dlp नहीं मिला: %1</translation>
    </message>
    <message>
        <source>yt-dlp path is not a file: %1</source>
        <translation>yt-dlp पथ फ़ाइल नहीं है: %1</translation>
    </message>
    <message>
        <source>yt-dlp is not executable: %1</source>
        <translation>yt-dlp निष्पादन योग्य नहीं है: %1</translation>
    </message>
    <message>
        <source>Checking yt-dlp...</source>
        <translation>yt-dlp जाँचा जा रहा है...</translation>
    </message>
    <message>
        <source>Failed to read current version: %1</source>
        <translation>वर्तमान संस्करण पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Failed to fetch latest version: %1</source>
        <translation>नवीनतम संस्करण प्राप्त नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Downloads require HTTPS</source>
        <translation>डाउनलोड के लिए HTTPS आवश्यक है</translation>
    </message>
    <message>
        <source>Invalid response while fetching latest version</source>
        <translation>नवीनतम संस्करण प्राप्त करते समय अमान्य प्रतिक्रिया</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>अपडेट उपलब्ध है</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>पहले से अद्यतित</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>yt-dlp अपडेट हो रहा है...</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>अपडेट विफल: %1</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>अपडेट पूरा हुआ</translation>
    </message>
    <message>
        <source>Updating yt-dlp and Deno...</source>
        <translation>yt-dlp और Deno अपडेट हो रहे हैं...</translation>
    </message>
    <message>
        <source>Checking yt-dlp and Deno...</source>
        <translation>yt-dlp और Deno जाँचे जा रहे हैं...</translation>
    </message>
    <message>
        <source>yt-dlp and Deno are ready. New downloads will use this version.</source>
        <translation>yt-dlp और Deno तैयार हैं। नए डाउनलोड इस संस्करण का उपयोग करेंगे।</translation>
    </message>
    <message>
        <source>A newer release is out.</source>
        <translation>एक नया रिलीज़ उपलब्ध है।</translation>
    </message>
    <message>
        <source>Runs %1, which is updated where it was installed.</source>
        <translation>%1 चलता है, जिसे वहीं अपडेट किया जाता है जहाँ इसे इंस्टॉल किया गया था।</translation>
    </message>
</context>
</TS>
