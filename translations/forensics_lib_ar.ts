<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>YtDlpUpdater</name>
    <message>
        <source>yt-dlp not found: %1</source>
        <translation>لم يُعثر على yt-dlp: %1</translation>
    </message>
    <message>
        <source>yt-dlp path is not a file: %1</source>
        <translation>مسار yt-dlp ليس ملفًا: %1</translation>
    </message>
    <message>
        <source>yt-dlp is not executable: %1</source>
        <translation>yt-dlp غير قابل للتنفيذ: %1</translation>
    </message>
    <message>
        <source>Checking yt-dlp...</source>
        <translation>جارٍ فحص yt-dlp...</translation>
    </message>
    <message>
        <source>Failed to read current version: %1</source>
        <translation>فشلت قراءة الإصدار الحالي: %1</translation>
    </message>
    <message>
        <source>Failed to fetch latest version: %1</source>
        <translation>فشل جلب أحدث إصدار: %1</translation>
    </message>
    <message>
        <source>Downloads require HTTPS</source>
        <translation>تتطلب التنزيلات HTTPS</translation>
    </message>
    <message>
        <source>Invalid response while fetching latest version</source>
        <translation>استجابة غير صالحة أثناء جلب أحدث إصدار</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>محدّث بالفعل</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>جارٍ تحديث yt-dlp...</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>فشل التحديث: %1</translation>
    </message>
    <message>
        <source>Update finished</source>
        <translation>اكتمل التحديث</translation>
    </message>
    <message>
        <source>Updating yt-dlp and Deno...</source>
        <translation>جارٍ تحديث yt-dlp وDeno...</translation>
    </message>
    <message>
        <source>Checking yt-dlp and Deno...</source>
        <translation>جارٍ فحص yt-dlp وDeno...</translation>
    </message>
    <message>
        <source>yt-dlp and Deno are ready. New downloads will use this version.</source>
        <translation>yt-dlp وDeno جاهزان. ستستخدم التنزيلات الجديدة هذا الإصدار.</translation>
    </message>
    <message>
        <source>A newer release is out.</source>
        <translation>صدر إصدار أحدث.</translation>
    </message>
    <message>
        <source>Runs %1, which is updated where it was installed.</source>
        <translation>يعمل %1، ويُحدَّث حيث ثُبِّت.</translation>
    </message>
</context>
</TS>
