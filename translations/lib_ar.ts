<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Acquisition</name>
    <message>
        <source>Mobile Acquisition</source>
        <translation>استحواذ الجهاز المحمول</translation>
    </message>
    <message>
        <source>Mail Acquisition</source>
        <translation>استحواذ البريد</translation>
    </message>
    <message>
        <source>Full Screen Acquisition</source>
        <translation>استحواذ ملء الشاشة</translation>
    </message>
    <message>
        <source>Region Screen Acquisition</source>
        <translation>استحواذ منطقة من الشاشة</translation>
    </message>
    <message>
        <source>App Window Acquisition</source>
        <translation>استحواذ نافذة تطبيق</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>استحواذ الشاشة</translation>
    </message>
    <message>
        <source>Web Acquisition</source>
        <translation>استحواذ الويب</translation>
    </message>
    <message>
        <source>The acquisition was archived with packaging warnings. See %1 inside the ZIP for affected files, reasons and previous attempts. Original source files were retained for recovery.</source>
        <translation>أُرشف الاستحواذ مع تحذيرات حزم. راجع %1 داخل ملف ZIP للاطلاع على الملفات المتأثرة والأسباب والمحاولات السابقة. احتُفظ بالملفات المصدر الأصلية لغرض الاسترداد.</translation>
    </message>
    <message>
        <source>The additional acquisition copy directory is unavailable: %1</source>
        <translation>مجلد النسخة الإضافية من الاستحواذ غير متاح: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be written: %1</source>
        <translation>تعذّرت كتابة النسخة الإضافية من الاستحواذ: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be published: %1</source>
        <translation>تعذّر نشر النسخة الإضافية من الاستحواذ: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy failed integrity validation: %1</source>
        <translation>فشلت النسخة الإضافية من الاستحواذ في التحقق من السلامة: %1</translation>
    </message>
    <message>
        <source> Its previous copy could not be fully restored; check the destination and its .replaced-* backup files.</source>
        <translation> تعذّرت استعادة نسختها السابقة بالكامل؛ افحص الوجهة وملفات النسخ الاحتياطي .replaced-* الخاصة بها.</translation>
    </message>
    <message>
        <source>An earlier sealing left something other than an archive at %1. It was left unchanged and nothing was packed again.</source>
        <translation>ترك ختم سابق شيئًا غير أرشيف في %1. تُرك دون تغيير ولم يُحزم شيء مجددًا.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, cannot be read completely. It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>تتعذّر قراءة أرشيف ختم سابق، %1، كاملًا. تُرك دون تغيير ولم يُحزم شيء مجددًا؛ واحتُفظ بالملفات المصدر المتبقية.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, does not match its hash list (%2). It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>أرشيف ختم سابق، %1، لا يطابق قائمة التجزئة الخاصة به (%2). تُرك دون تغيير ولم يُحزم شيء مجددًا؛ واحتُفظ بالملفات المصدر المتبقية.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, changed while it was checked. Nothing was packed again.</source>
        <translation>تغيّر أرشيف ختم سابق، %1، أثناء فحصه. لم يُحزم شيء مجددًا.</translation>
    </message>
    <message>
        <source>This acquisition was sealed before (%1 exists), but its archive %2 is missing. Nothing was packed, so that the sealed record is not replaced by an incomplete one.</source>
        <translation>خُتم هذا الاستحواذ من قبل (%1 موجود)، لكن أرشيفه %2 مفقود. لم يُحزم شيء، كي لا يُستبدل السجل المختوم بسجل غير مكتمل.</translation>
    </message>
    <message>
        <source>The record of an interrupted sealing, %1, cannot be read. Nothing was changed.</source>
        <translation>تتعذّر قراءة سجل ختم منقطع، %1. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>The acquisition already has a summary, %1, that does not record its archive %2. Nothing was changed.</source>
        <translation>للاستحواذ ملخص موجود، %1، لا يسجّل أرشيفه %2. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>An interrupted sealing of this acquisition was sealing another archive than %1. Nothing was changed; see %2.</source>
        <translation>كان ختم منقطع لهذا الاستحواذ يختم أرشيفًا غير %1. لم يتغير شيء؛ راجع %2.</translation>
    </message>
</context>
<context>
    <name>AcquisitionDatabase</name>
    <message>
        <source>Corrupted</source>
        <translation>تالف</translation>
    </message>
</context>
<context>
    <name>AcquisitionMeta</name>
    <message>
        <source>Video Recording was disabled</source>
        <translation>كان تسجيل الفيديو معطّلًا</translation>
    </message>
    <message>
        <source>Network traffic was disabled</source>
        <translation>كان تسجيل حركة الشبكة معطّلًا</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>AcquisitionName</name>
    <message>
        <source>[bulk] %1</source>
        <extracomment>A batch acquisition&apos;s name: &quot;bulk&quot; marks an acquisition of a batch of addresses; %1 is the name it was given.</extracomment>
        <translation>[دفعة] %1</translation>
    </message>
</context>
<context>
    <name>BlockchainRecord</name>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>الطابع الزمني لسلسلة الكتل للدليل معطّل لعمليات الاستحواذ على البريد. راجع الطابع الزمني للاستحواذ.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>الطابع الزمني لسلسلة الكتل للدليل معطّل لعمليات الاستحواذ على دفعة. راجع الطابع الزمني للاستحواذ.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>الطابع الزمني لسلسلة الكتل للدليل معطّل لعمليات الاستحواذ على البريد. راجع الطابع الزمني للاستحواذ.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>الطابع الزمني لسلسلة الكتل للدليل معطّل لعمليات الاستحواذ على دفعة. راجع الطابع الزمني للاستحواذ.</translation>
    </message>
    <message>
        <source>Blockchain timestamp API did not respond within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>لم تستجب واجهة الطوابع الزمنية على سلسلة الكتل خلال %1 مللي ثانية</translation>
    </message>
    <message>
        <source>Blockchain timestamp API is unavailable: %1</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;).</extracomment>
        <translation>واجهة الطوابع الزمنية على سلسلة الكتل غير متاحة: %1</translation>
    </message>
    <message>
        <source>Blockchain timestamp API returned an invalid or mismatched response</source>
        <translation>أعادت واجهة الطوابع الزمنية على سلسلة الكتل ردًا غير صالح أو غير مطابق</translation>
    </message>
    <message>
        <source>the service&apos;s answer was invalid or did not concern the request</source>
        <translation>كان رد الخدمة غير صالح أو لا يخص الطلب</translation>
    </message>
    <message>
        <source>its receipt could not be written</source>
        <translation>تعذّرت كتابة إيصاله</translation>
    </message>
    <message>
        <source>the receipt of an earlier submission could not be removed</source>
        <translation>تعذّر حذف إيصال إرسال سابق</translation>
    </message>
</context>
<context>
    <name>BrowserProcess</name>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>تعذّر بدء الخادم: %1.</translation>
    </message>
</context>
<context>
    <name>CaptureFailure</name>
    <message>
        <source>tshark was ended by signal %1 and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number.</extracomment>
        <translation>أنهت الإشارة %1 البرنامج tshark ولم يكتب أي رسالة خطأ</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1: %2</source>
        <extracomment>%1 is the signal&apos;s number, %2 tshark&apos;s own message.</extracomment>
        <translation>أنهت الإشارة %1 البرنامج tshark: %2</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1 and wrote no error message</source>
        <extracomment>%1 is the exit code.</extracomment>
        <translation>انتهى البرنامج tshark برمز الخروج %1 ولم يكتب أي رسالة خطأ</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1: %2</source>
        <extracomment>%1 is the exit code, %2 tshark&apos;s own message.</extracomment>
        <translation>انتهى البرنامج tshark برمز الخروج %1: %2</translation>
    </message>
    <message>
        <source>The tshark program could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>تعذّر تشغيل البرنامج tshark: %1</translation>
    </message>
    <message>
        <source>The tshark program must be set by its absolute path: %1</source>
        <extracomment>%1 is the configured program.</extracomment>
        <translation>يجب تعيين البرنامج tshark بمساره المطلق: %1</translation>
    </message>
    <message>
        <source>the capture file is empty</source>
        <translation>ملف الالتقاط فارغ</translation>
    </message>
    <message>
        <source>the capture ended as the case manager ended</source>
        <translation>انتهى الالتقاط حين انتهى مدير القضايا</translation>
    </message>
    <message>
        <source>the capture file is empty: %1</source>
        <extracomment>%1 is tshark&apos;s own message.</extracomment>
        <translation>ملف الالتقاط فارغ: %1</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2) and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;).</extracomment>
        <translation>أنهت الإشارة %1 (%2) البرنامج tshark ولم يكتب أي رسالة خطأ</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2): %3</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;), %3 tshark&apos;s own message.</extracomment>
        <translation>أنهت الإشارة %1 (%2) البرنامج tshark: %3</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>مفتوحة</translation>
    </message>
</context>
<context>
    <name>CertificateRecord</name>
    <message>
        <source>TLS_CERTIFICATE_OBSERVATION</source>
        <translation>رصد شهادة TLS</translation>
    </message>
    <message>
        <source>PUBLIC</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>PRIVATE</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>OPAQUE</source>
        <translation>معتم</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <source>Fractional seconds may contain at most three digits.</source>
        <translation>يمكن أن تحتوي أجزاء الثانية على ثلاثة أرقام على الأكثر.</translation>
    </message>
    <message>
        <source>The selected local time does not exist because of a daylight-saving transition.</source>
        <translation>الوقت المحلي المحدد غير موجود بسبب الانتقال إلى التوقيت الصيفي أو منه.</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>الوقت المحلي</translation>
    </message>
    <message>
        <source>Unix milliseconds</source>
        <translation>ميلي ثانية Unix</translation>
    </message>
    <message>
        <source>Unix seconds</source>
        <translation>ثوانٍ Unix</translation>
    </message>
    <message>
        <source>Before daylight-saving transition</source>
        <translation>قبل انتقال التوقيت الصيفي</translation>
    </message>
    <message>
        <source>After daylight-saving transition</source>
        <translation>بعد انتقال التوقيت الصيفي</translation>
    </message>
    <message>
        <source>Enter a signed whole-number Unix timestamp.</source>
        <translation>أدخل طابعًا زمنيًا لـ Unix بعدد صحيح موجب أو سالب.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported range.</source>
        <translation>الطابع الزمني لـ Unix خارج النطاق المدعوم.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported date range.</source>
        <translation>الطابع الزمني لـ Unix خارج نطاق التواريخ المدعوم.</translation>
    </message>
    <message>
        <source>Enter a supported date/time value.</source>
        <translation>أدخل قيمة تاريخ/وقت مدعومة.</translation>
    </message>
    <message>
        <source>Date/time is outside the supported range.</source>
        <translation>التاريخ/الوقت خارج النطاق المدعوم.</translation>
    </message>
    <message>
        <source>Unsupported time conversion.</source>
        <translation>تحويل وقت غير مدعوم.</translation>
    </message>
    <message>
        <source>Enter a date/time or Unix timestamp.</source>
        <translation>أدخل تاريخًا/وقتًا أو طابعًا زمنيًا لـ Unix.</translation>
    </message>
</context>
<context>
    <name>CookieRecord</name>
    <message>
        <source>A second OVERWRITE removal arrived before an INSERTED replacement for the first one. The first removal is retained as an unpaired removal.</source>
        <translation>وصلت إزالة ثانية بسبب الاستبدال قبل وصول بديل مُدرَج للأولى. تُحفظ الإزالة الأولى إزالةً غير مقترنة.</translation>
    </message>
    <message>
        <source>Best-effort update: the cookie signals showed an OVERWRITE removal of the previous cookie followed by the INSERTED replacement for the same cookie identity.</source>
        <translation>تحديث بأفضل جهد: أظهرت إشارات ملفات تعريف الارتباط إزالة ملف تعريف الارتباط السابق بسبب الاستبدال، تلاها بديل مُدرَج لهوية ملف تعريف الارتباط نفسها.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause. The cookie identity was already present only because the snapshot reply overtook this live change; the change remains ADDED.</source>
        <translation>أبلغت إشارات ملفات تعريف الارتباط عن سبب الإدراج. كانت هوية ملف تعريف الارتباط موجودة فقط لأن رد اللقطة سبق هذا التغيير المباشر؛ يبقى التغيير مُضافًا.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause for a new cookie identity.</source>
        <translation>أبلغت إشارات ملفات تعريف الارتباط عن سبب الإدراج لهوية ملف تعريف ارتباط جديدة.</translation>
    </message>
    <message>
        <source>The cookie signals reported INSERTED_NO_CHANGE_OVERWRITE; the stored cookie did not change and is not classified as removed.</source>
        <translation>أبلغت إشارات ملفات تعريف الارتباط عن إدراج دون تغيير عند الاستبدال؛ لم يتغير ملف تعريف الارتباط المخزَّن ولا يُصنَّف مُزالًا.</translation>
    </message>
    <message>
        <source>The cookie signals reported a cookie removal classified as %1.</source>
        <extracomment>%1 is the removal&apos;s cause.</extracomment>
        <translation>أبلغت إشارات ملفات تعريف الارتباط عن إزالة ملف تعريف ارتباط مصنَّفة على أنها %1.</translation>
    </message>
    <message>
        <source>An OVERWRITE removal had no INSERTED replacement before recorder finalization and was retained as an unpaired removal.</source>
        <translation>لم يكن لإزالة بسبب الاستبدال بديل مُدرَج قبل إنهاء المسجّل، فحُفظت إزالةً غير مقترنة.</translation>
    </message>
    <message>
        <source>Cookie was present in the startup snapshot, but an overlapping live change for the same cookie identity was already observed. The snapshot item is retained without rolling back the live recorder state.</source>
        <translation>كان ملف تعريف الارتباط موجودًا في لقطة بدء التشغيل، لكن تغييرًا مباشرًا متداخلًا لهوية ملف تعريف الارتباط نفسها كان قد رُصد من قبل. يُحفظ عنصر اللقطة دون التراجع عن الحالة المباشرة للمسجّل.</translation>
    </message>
    <message>
        <source>Cookie was returned by the completed startup snapshot.</source>
        <translation>أعادت لقطة بدء التشغيل المكتملة ملف تعريف الارتباط.</translation>
    </message>
    <message>
        <source>The startup cookie snapshot callback reported failure; live change capture remains active.</source>
        <translation>أبلغ رد النداء للقطة ملفات تعريف الارتباط عند بدء التشغيل عن فشل؛ يبقى التقاط التغييرات المباشرة نشطًا.</translation>
    </message>
    <message>
        <source>The live listener is registered before snapshot retrieval, so there is no capture gap. Snapshot replies and live changes may overlap; overlapping snapshot rows never replace live state.</source>
        <translation>يُسجَّل المستمع المباشر قبل جلب اللقطة، فلا توجد فجوة في الالتقاط. قد تتداخل ردود اللقطة مع التغييرات المباشرة؛ ولا تحل صفوف اللقطة المتداخلة أبدًا محل الحالة المباشرة.</translation>
    </message>
    <message>
        <source>INSERTED</source>
        <translation>مُدرَج</translation>
    </message>
    <message>
        <source>EXPLICIT</source>
        <translation>صريح</translation>
    </message>
    <message>
        <source>UNKNOWN_DELETION</source>
        <translation>حذف غير معروف</translation>
    </message>
    <message>
        <source>OVERWRITE</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>منتهي الصلاحية</translation>
    </message>
    <message>
        <source>EVICTED</source>
        <translation>مُستبعَد</translation>
    </message>
    <message>
        <source>EXPIRED_OVERWRITE</source>
        <translation>منتهي الصلاحية عند الاستبدال</translation>
    </message>
    <message>
        <source>INSERTED_NO_CHANGE_OVERWRITE</source>
        <translation>مُدرَج دون تغيير عند الاستبدال</translation>
    </message>
    <message>
        <source>chromium-canonical-cookie</source>
        <translation>ملف تعريف ارتباط Chromium القياسي</translation>
    </message>
    <message>
        <source>reduced-qt-qnetworkcookie</source>
        <translation>ملف تعريف ارتباط Qt المختصر (QNetworkCookie)</translation>
    </message>
    <message>
        <source>chromium-original-bytes</source>
        <translation>بايتات Chromium الأصلية</translation>
    </message>
    <message>
        <source>qt-string-reencoded-utf8</source>
        <translation>أعاد Qt ترميزه بـ UTF-8</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-snapshot</source>
        <translation>لقطة ملفات تعريف ارتباط Chromium (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-api</source>
        <translation>واجهة ملفات تعريف ارتباط Chromium (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-public-api</source>
        <translation>واجهة ملفات تعريف ارتباط Qt العامة (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>canonical-cookie-snapshot</source>
        <translation>لقطة ملفات تعريف ارتباط Chromium</translation>
    </message>
    <message>
        <source>exact-chromium-change-cause</source>
        <translation>سبب التغيير الدقيق وفق Chromium</translation>
    </message>
    <message>
        <source>best-effort-qt-cookie-signals</source>
        <translation>بأفضل جهد من إشارات ملفات تعريف ارتباط Qt</translation>
    </message>
</context>
<context>
    <name>CustodyEvent</name>
    <message>
        <source>Quorvex Version: %1</source>
        <translation>إصدار Quorvex: %1</translation>
    </message>
    <message>
        <source>Device mirroring of %1 ended: the device sent no valid control message (%2)</source>
        <extracomment>%1 is the device&apos;s serial number, %2 the reason.</extracomment>
        <translation>انتهى عكس شاشة الجهاز %1: لم يرسل الجهاز رسالة تحكم صالحة (%2)</translation>
    </message>
    <message>
        <source>Automatic cookie consent: %1; search timeout: 5 seconds; scope: acquisition domain</source>
        <extracomment>%1 is the chosen action (&quot;Accept all&quot;, &quot;Reject all&quot; or &quot;Disabled&quot;).</extracomment>
        <translation>الموافقة التلقائية على ملفات تعريف الارتباط: %1؛ مهلة البحث: 5 ثوانٍ؛ النطاق: نطاق الاستحواذ</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>قبول الكل</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>رفض الكل</translation>
    </message>
    <message>
        <source>Recording Started</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>انتهى التسجيل</translation>
    </message>
    <message>
        <source>Recording Start failed</source>
        <translation>فشل بدء التسجيل</translation>
    </message>
    <message>
        <source>Device %1 connected</source>
        <extracomment>%1 is the device&apos;s serial number.</extracomment>
        <translation>الجهاز %1 متصل</translation>
    </message>
    <message>
        <source>Acquisition ID: %1</source>
        <translation>معرّف الاستحواذ: %1</translation>
    </message>
    <message>
        <source>Acquisition Name: %1</source>
        <translation>اسم الاستحواذ: %1</translation>
    </message>
    <message>
        <source>Acquisition Type: %1</source>
        <translation>نوع الاستحواذ: %1</translation>
    </message>
    <message>
        <source>Process: %1; Window title: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 its window&apos;s title.</extracomment>
        <translation>العملية: %1؛ عنوان النافذة: %2</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920x1080&quot;).</extracomment>
        <translation>الشاشة: %1؛ الدقة: %2 px</translation>
    </message>
    <message>
        <source>TOR: %1</source>
        <translation>شبكة TOR: %1</translation>
    </message>
    <message>
        <source>Proxy: %1</source>
        <extracomment>%1 is &quot;Tor&quot;, &quot;I2P&quot;, the proxy&apos;s address or &quot;Disabled&quot;.</extracomment>
        <translation>الوكيل: %1</translation>
    </message>
    <message>
        <source>Started At: %1</source>
        <translation>بدأ في: %1</translation>
    </message>
    <message>
        <source>User Agent: %1</source>
        <translation>وكيل المستخدم: %1</translation>
    </message>
    <message>
        <source>Content Language: %1</source>
        <translation>لغة المحتوى: %1</translation>
    </message>
    <message>
        <source>Secure download (manual downloads only): %1</source>
        <translation>التنزيل الآمن (التنزيلات اليدوية فقط): %1</translation>
    </message>
    <message>
        <source>Video Recording: %1</source>
        <translation>تسجيل الفيديو: %1</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP): %1</source>
        <translation>تفريغ حركة شبكة النظام (PCAP): %1</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR): %1</source>
        <translation>تفريغ حركة شبكة التطبيق (HAR): %1</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog): %1</source>
        <translation>تدقيق شبكة Chromium (NetLog): %1</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp: %1</source>
        <translation>الطابع الزمني الفوري للأدلة: %1</translation>
    </message>
    <message>
        <source>Save Each Evidence Report Online: %1</source>
        <translation>حفظ كل تقرير دليل عبر الإنترنت: %1</translation>
    </message>
    <message>
        <source>Automatic Tests: %1</source>
        <translation>الاختبارات التلقائية: %1</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data: %1</source>
        <translation>جلب بيانات WHOIS: %1</translation>
    </message>
    <message>
        <source>Save System Info %1</source>
        <translation>حفظ معلومات النظام: %1</translation>
    </message>
    <message>
        <source>Save Certificates %1</source>
        <translation>حفظ الشهادات: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline %1</source>
        <translation>الخط الزمني لشهادات TLS: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection %1</source>
        <translation>الجمع المتقدم للموارد: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection %1</source>
        <translation>الجمع المتقدم لملفات تعريف الارتباط: %1</translation>
    </message>
    <message>
        <source>DNS Over HTTPS: %1</source>
        <extracomment>%1 is the mode (&quot;System&quot;, &quot;Secure With Fallback&quot; or &quot;Secure Only&quot;) and its servers, one a line.</extracomment>
        <translation>بروتوكول DNS عبر HTTPS: %1</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>آمن مع بديل احتياطي</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>آمن فقط</translation>
    </message>
    <message>
        <source>Secure With Fallback
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>آمن مع بديل احتياطي
%1</translation>
    </message>
    <message>
        <source>Secure Only
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>آمن فقط
%1</translation>
    </message>
    <message>
        <source>Exit Country: %1: %2</source>
        <extracomment>%1 is the country, %2 the public IP address.</extracomment>
        <translation>بلد الخروج: %1: %2</translation>
    </message>
    <message>
        <source>User navigated to page</source>
        <translation>انتقل المستخدم إلى صفحة</translation>
    </message>
    <message>
        <source>Browser Navigation Requested</source>
        <translation>طلب المتصفح التنقل</translation>
    </message>
    <message>
        <source>Page load succeeded</source>
        <translation>نجح تحميل الصفحة</translation>
    </message>
    <message>
        <source>User agent changed</source>
        <translation>تغيّر وكيل المستخدم</translation>
    </message>
    <message>
        <source>User agent changed (Split)</source>
        <translation>تغيّر وكيل المستخدم (العرض المقسوم)</translation>
    </message>
    <message>
        <source>Automatic cookie consent click; requested action: %1; rule: %2; control: %3</source>
        <extracomment>%1 is the requested action, %2 the rule, %3 the page&apos;s control.</extracomment>
        <translation>نقرة تلقائية للموافقة على ملفات تعريف الارتباط؛ الإجراء المطلوب: %1؛ القاعدة: %2؛ عنصر التحكم: %3</translation>
    </message>
    <message>
        <source>Autoscroll options selected: Mode: %1; Scroll only: %2; Page shots: %3; Source code: %4; Expand comments/replies: %5; Download documents: %6; Scroll direction: %7; Close acquisition when done: %8</source>
        <extracomment>%1 is &quot;Element&quot; or &quot;Page&quot;; %2 to %6 and %8 are &quot;Yes&quot; or &quot;No&quot;; %7 is the direction.</extracomment>
        <translation>خيارات التمرير التلقائي المختارة: الوضع: %1؛ التمرير فقط: %2؛ لقطات الصفحة: %3؛ الشيفرة المصدرية: %4؛ توسيع التعليقات/الردود: %5؛ تنزيل المستندات: %6؛ اتجاه التمرير: %7؛ إغلاق الاستحواذ عند الانتهاء: %8</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>ذكي</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <extracomment>A scroll direction of no known kind; %1 is its number.</extracomment>
        <translation>غير معروف (%1)</translation>
    </message>
    <message>
        <source>User pressed Screenshot</source>
        <translation>ضغط المستخدم «لقطة شاشة»</translation>
    </message>
    <message>
        <source>User pressed Manual Screenshot</source>
        <translation>ضغط المستخدم «لقطة شاشة يدوية»</translation>
    </message>
    <message>
        <source>User pressed Pageshot</source>
        <translation>ضغط المستخدم «لقطة صفحة»</translation>
    </message>
    <message>
        <source>User pressed Download</source>
        <translation>ضغط المستخدم «تنزيل»</translation>
    </message>
    <message>
        <source>User pressed Page Auto-scroll</source>
        <translation>ضغط المستخدم «التمرير التلقائي للصفحة»</translation>
    </message>
    <message>
        <source>User pressed Frame Auto-scroll</source>
        <translation>ضغط المستخدم «التمرير التلقائي للإطار»</translation>
    </message>
    <message>
        <source>User pressed Web Crawler</source>
        <translation>ضغط المستخدم «زاحف الويب»</translation>
    </message>
    <message>
        <source>User pressed Go To URL</source>
        <translation>ضغط المستخدم «الانتقال إلى عنوان URL»</translation>
    </message>
    <message>
        <source>User pressed Change UA</source>
        <translation>ضغط المستخدم «تغيير وكيل المستخدم»</translation>
    </message>
    <message>
        <source>User pressed Back</source>
        <translation>ضغط المستخدم «رجوع»</translation>
    </message>
    <message>
        <source>User pressed Forward</source>
        <translation>ضغط المستخدم «تقدّم»</translation>
    </message>
    <message>
        <source>User pressed Support %1</source>
        <extracomment>%1 is the support request&apos;s title.</extracomment>
        <translation>ضغط المستخدم «الدعم»: %1</translation>
    </message>
    <message>
        <source>User pressed Stop Acquisition</source>
        <translation>ضغط المستخدم «إيقاف الاستحواذ»</translation>
    </message>
    <message>
        <source>User pressed download video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>ضغط المستخدم «تنزيل الفيديو»</translation>
    </message>
    <message>
        <source>User pressed check video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>ضغط المستخدم «فحص الفيديو»</translation>
    </message>
    <message>
        <source>User pressed Search %1 - %2</source>
        <extracomment>%1 and %2 are the ends of the searched period.</extracomment>
        <translation>ضغط المستخدم «بحث»: %1 - %2</translation>
    </message>
    <message>
        <source>Autoscroll interrupted by the user</source>
        <translation>أوقف المستخدم التمرير التلقائي</translation>
    </message>
    <message>
        <source>Crawler interrupted by the user</source>
        <translation>أوقف المستخدم الزاحف</translation>
    </message>
    <message>
        <source>Mail loading canceled by the user</source>
        <translation>ألغى المستخدم تحميل الرسائل</translation>
    </message>
    <message>
        <source>Mail download interrupted by the user</source>
        <translation>أوقف المستخدم تنزيل الرسائل</translation>
    </message>
    <message>
        <source>User opened Web Archive</source>
        <translation>فتح المستخدم أرشيف الويب</translation>
    </message>
    <message>
        <source>User opened Acquisition Information</source>
        <translation>فتح المستخدم معلومات الاستحواذ</translation>
    </message>
    <message>
        <source>User opened an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>فتح المستخدم لقطة مؤرشفة | %1</translation>
    </message>
    <message>
        <source>User compared the current page with an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>قارن المستخدم الصفحة الحالية بلقطة مؤرشفة | %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture UTC: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time, %4 the replay&apos;s address.</extracomment>
        <translation>المزوّد: %1 | عنوان URL الأصلي: %2 | وقت اللقطة UTC: %3 | عنوان URL للإعادة: %4</translation>
    </message>
    <message>
        <source>User searched %1 | %2</source>
        <extracomment>%1 is the web archive; %2 describes the search.</extracomment>
        <translation>بحث المستخدم في %1 | %2</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | From UTC: %3 | To UTC: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 and %4 the ends of the period.</extracomment>
        <translation>المزوّد: %1 | عنوان URL الأصلي: %2 | من UTC: %3 | إلى UTC: %4</translation>
    </message>
    <message>
        <source>Crawl stopped: the page %1 could not be captured (%2)</source>
        <extracomment>%1 is the address of the page, %2 the reason.</extracomment>
        <translation>توقف الزحف: تعذّر التقاط الصفحة %1 (%2)</translation>
    </message>
    <message>
        <source>Crawler skipped file download: %1</source>
        <extracomment>%1 is the file&apos;s address.</extracomment>
        <translation>تخطّى الزاحف تنزيل ملف: %1</translation>
    </message>
    <message>
        <source>Browser zoom reset to 100% before page capture</source>
        <translation>أُعيد تكبير المتصفح إلى 100% قبل التقاط الصفحة</translation>
    </message>
    <message>
        <source>ScreenShot taken (PNG)</source>
        <translation>التُقطت لقطة شاشة (PNG)</translation>
    </message>
    <message>
        <source>PageShot taken (PNG)</source>
        <translation>التُقطت لقطة صفحة (PNG)</translation>
    </message>
    <message>
        <source>Page source saved</source>
        <translation>حُفظ مصدر الصفحة</translation>
    </message>
    <message>
        <source>Page source saved as MHTML</source>
        <translation>حُفظ مصدر الصفحة بصيغة MHTML</translation>
    </message>
    <message>
        <source>Page source saved as the served document</source>
        <translation>حُفظ مصدر الصفحة كالمستند المُقدَّم</translation>
    </message>
    <message>
        <source>Evidence summary saved (JSON)</source>
        <translation>حُفظ ملخص الدليل (JSON)</translation>
    </message>
    <message>
        <source>Evidence cancelled - Error not enough Disk Space</source>
        <translation>أُلغي الدليل - خطأ: لا توجد مساحة كافية على القرص</translation>
    </message>
    <message>
        <source>Video downloaded</source>
        <translation>نُزّل الفيديو</translation>
    </message>
    <message>
        <source>Video evidence failed: no video was downloaded.</source>
        <translation>فشل دليل الفيديو: لم يُنزَّل أي فيديو.</translation>
    </message>
    <message>
        <source>Download as part of evidence</source>
        <translation>تنزيل كجزء من الدليل</translation>
    </message>
    <message>
        <source>File Download</source>
        <translation>تنزيل ملف</translation>
    </message>
    <message>
        <source>No page was shown with the download: it came in a new tab that showed none and was opened by no page still shown; the picture is of that tab</source>
        <translation>لم تُعرض أي صفحة مع التنزيل: جاء في علامة تبويب جديدة لم تعرض أي صفحة ولم تفتحها أي صفحة لا تزال معروضة؛ الصورة لتلك العلامة</translation>
    </message>
    <message>
        <source>Page archive and source not saved: the window of the download (%1) is not observed by the capture</source>
        <extracomment>%1 is the address of the download&apos;s window.</extracomment>
        <translation>لم يُحفظ أرشيف الصفحة ومصدرها: نافذة التنزيل (%1) لا يراقبها الالتقاط</translation>
    </message>
    <message>
        <source>Mail downloaded</source>
        <translation>نُزّلت الرسالة</translation>
    </message>
    <message>
        <source>Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3</source>
        <extracomment>%1 is the mail&apos;s number on the server, %2 its subject, %3 the reason.</extracomment>
        <translation>لم يُستحوذ على الرسالة: معرّف الرسالة على الخادم: %1 موضوع الرسالة: %2 السبب: %3</translation>
    </message>
    <message>
        <source>Mail download ended: %1 of %2 marked mails not acquired</source>
        <extracomment>%1 of %2 marked mails.</extracomment>
        <translation>انتهى تنزيل الرسائل: لم يُستحوذ على %1 من %2 رسالة محددة</translation>
    </message>
    <message>
        <source>Evidence hash list saved</source>
        <translation>حُفظت قائمة تجزئات الدليل</translation>
    </message>
    <message>
        <source>Evidence archive saved</source>
        <translation>حُفظ أرشيف الدليل</translation>
    </message>
    <message>
        <source>Local evidence report saved (PDF)</source>
        <translation>حُفظ تقرير الدليل المحلي (PDF)</translation>
    </message>
    <message>
        <source>Local evidence report saved (JSON)</source>
        <translation>حُفظ تقرير الدليل المحلي (JSON)</translation>
    </message>
    <message>
        <source>Evidence report saved (PDF)</source>
        <translation>حُفظ تقرير الدليل (PDF)</translation>
    </message>
    <message>
        <source>Evidence report saved (JSON)</source>
        <translation>حُفظ تقرير الدليل (JSON)</translation>
    </message>
    <message>
        <source>Evidence report missing (PDF): the report service could not make it: %1</source>
        <extracomment>%1 is the report service&apos;s reason.</extracomment>
        <translation>تقرير الدليل مفقود (PDF): تعذّر على خدمة التقارير إنشاؤه: %1</translation>
    </message>
    <message>
        <source>no report file</source>
        <translation>لا يوجد ملف تقرير</translation>
    </message>
    <message>
        <source>Evidence archive summary saved (JSON)</source>
        <translation>حُفظ ملخص أرشيف الدليل (JSON)</translation>
    </message>
    <message>
        <source>Evidence timestamped</source>
        <translation>خُتم الدليل زمنيًا</translation>
    </message>
    <message>
        <source>Evidence package saved</source>
        <translation>حُفظت حزمة الدليل</translation>
    </message>
    <message>
        <source>WhoIs saved</source>
        <translation>حُفظت بيانات WHOIS</translation>
    </message>
    <message>
        <source>Robots saved</source>
        <translation>حُفظ ملف robots</translation>
    </message>
    <message>
        <source>SiteMap saved</source>
        <translation>حُفظت خريطة الموقع</translation>
    </message>
    <message>
        <source>Image Resource Saved</source>
        <translation>حُفظ مورد الصورة</translation>
    </message>
    <message>
        <source>Social post metadata saved</source>
        <translation>حُفظت البيانات الوصفية لمنشور التواصل الاجتماعي</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>حُفظ %1</translation>
    </message>
    <message>
        <source>%1 summary saved (JSON)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>حُفظ ملخص %1 (JSON)</translation>
    </message>
    <message>
        <source>Completed Scroll: The evidence collection concluded successfully after scrolling to the end of the page.</source>
        <translation>اكتمل التمرير: انتهى جمع الدليل بنجاح بعد التمرير حتى نهاية الصفحة.</translation>
    </message>
    <message>
        <source>JavaScript Unresponsive: The JavaScript execution became unresponsive, leading to termination.</source>
        <translation>جافاسكربت لا يستجيب: توقف تنفيذ JavaScript عن الاستجابة، مما أدى إلى الإنهاء.</translation>
    </message>
    <message>
        <source>Renderer Crash: The rendering engine encountered an unexpected error and crashed.</source>
        <translation>تعطل العارض: واجه محرك العرض خطأً غير متوقع وتعطل.</translation>
    </message>
    <message>
        <source>User Cancellation: The user manually stopped the evidence collection process.</source>
        <translation>إلغاء من المستخدم: أوقف المستخدم عملية جمع الدليل يدويًا.</translation>
    </message>
    <message>
        <source>Lack of space: Quorvex, to preserve the evidence, stopped the acquisition due to limited disk space available</source>
        <translation>نقص المساحة: أوقف Quorvex الاستحواذ لحماية الدليل بسبب محدودية المساحة المتاحة على القرص</translation>
    </message>
    <message>
        <source>Capture stopped: the original page or selected content changed or could not be verified. Only previously captured data was preserved. [%1]</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>توقف الالتقاط: تغيّرت الصفحة الأصلية أو المحتوى المحدد أو تعذّر التحقق منه. حُفظت البيانات الملتقطة سابقًا فقط. [%1]</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process.</source>
        <translation>إنهاء بمبادرة المستخدم: أنهى المستخدم عملية الاستحواذ يدويًا.</translation>
    </message>
    <message>
        <source>Acquisition closed by user after a low disk space warning.</source>
        <translation>أغلق المستخدم الاستحواذ بعد تحذير من انخفاض مساحة القرص.</translation>
    </message>
    <message>
        <source>Auto-Close Post-Acquisition: The system automatically closed the session after completing the acquisition.</source>
        <translation>إغلاق تلقائي بعد الاستحواذ: أغلق النظام الجلسة تلقائيًا بعد إتمام الاستحواذ.</translation>
    </message>
    <message>
        <source>Device screen recording failed: %1 could not be written completely</source>
        <extracomment>%1 is the device&apos;s file.</extracomment>
        <translation>فشل تسجيل شاشة الجهاز: تعذّرت كتابة %1 بالكامل</translation>
    </message>
    <message>
        <source>The acquisition was closed while %1 response(s) were still loading: each is recorded as cut by the close, with the bytes received until then</source>
        <extracomment>%1 is a number of responses, or &quot;an unknown number of&quot;.</extracomment>
        <translation>أُغلق الاستحواذ بينما كان %1 رد لا يزال قيد التحميل: يُسجَّل كل منها مقطوعًا بسبب الإغلاق، مع البايتات المستلمة حتى حينه</translation>
    </message>
    <message>
        <source>an unknown number of</source>
        <translation>عدد غير معروف من</translation>
    </message>
    <message>
        <source>Application network acquisition finalized (HAR 1.2): %1 entries</source>
        <extracomment>%1 is the number of entries.</extracomment>
        <translation>اكتمل تفريغ حركة شبكة التطبيق (HAR 1.2): %1 إدخال</translation>
    </message>
    <message>
        <source>Application network acquisition (HAR) finalization failed: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>فشل إنهاء تفريغ حركة شبكة التطبيق (HAR): %1</translation>
    </message>
    <message>
        <source>Browser cookie database finalized (SQLite)</source>
        <translation>اكتملت قاعدة بيانات ملفات تعريف الارتباط في المتصفح (SQLite)</translation>
    </message>
    <message>
        <source>Browser cookie %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>فشل إنهاء %1 لملفات تعريف الارتباط في المتصفح: %2</translation>
    </message>
    <message>
        <source>Browser TLS certificate database finalized (SQLite)</source>
        <translation>اكتملت قاعدة بيانات شهادات TLS في المتصفح (SQLite)</translation>
    </message>
    <message>
        <source>Browser TLS certificate %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>فشل إنهاء %1 لشهادات TLS في المتصفح: %2</translation>
    </message>
    <message>
        <source>database (SQLite)</source>
        <translation>قاعدة البيانات (SQLite)</translation>
    </message>
    <message>
        <source>finalized output file is missing</source>
        <translation>ملف الإخراج المكتمل مفقود</translation>
    </message>
    <message>
        <source>Session Closed</source>
        <translation>أُغلقت الجلسة</translation>
    </message>
    <message>
        <source>Traffic store stopped writing at %1: %2. Request and response bodies from then on are not stored.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>توقف مخزن الحركة عن الكتابة في %1: %2. لا تُخزَّن أجسام الطلبات والردود منذ ذلك الحين.</translation>
    </message>
    <message>
        <source>Tab not captured from %1 (%2): %3. Its requests and responses are not in the HAR.</source>
        <extracomment>%1 is the time, %2 the tab&apos;s address, %3 the reason.</extracomment>
        <translation>لم تُلتقط علامة التبويب منذ %1 (%2): %3. ليست طلباتها وردودها في ملف HAR.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark reported at %1 that it captures; the network traffic dump holds no traffic from before that time.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>تحذير PCAP: أبلغ tshark في %1 أنه يلتقط؛ لا يحوي تفريغ حركة الشبكة أي حركة قبل ذلك الوقت.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark did not report within %1 ms that it captures; the browser session started at %2 without waiting longer, so the network traffic dump may lack the first requests of the session.</source>
        <extracomment>%1 is a number of milliseconds, %2 the time.</extracomment>
        <translation>تحذير PCAP: لم يُبلغ tshark خلال %1 ms أنه يلتقط؛ بدأت جلسة المتصفح في %2 دون انتظار أطول، لذا قد تنقص تفريغَ حركة الشبكة الطلباتُ الأولى للجلسة.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2 The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>خطأ PCAP: انتهى التقاط حركة شبكة النظام مبكرًا، في %1: %2 لا يحوي تفريغ حركة الشبكة إلا الحركة حتى ذلك الحين.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>خطأ PCAP: لم تُلتقط حركة شبكة النظام؛ فشل الالتقاط في %1: %2</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2. The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>خطأ PCAP: انتهى التقاط حركة شبكة النظام مبكرًا، في %1: %2. لا يحوي تفريغ حركة الشبكة إلا الحركة حتى ذلك الحين.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>خطأ PCAP: لم تُلتقط حركة شبكة النظام؛ فشل الالتقاط في %1: %2.</translation>
    </message>
    <message>
        <source>Welcome %1!</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>مرحبًا %1!</translation>
    </message>
    <message>
        <source>Investigator: %1</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>المحقق: %1</translation>
    </message>
    <message>
        <source>Page load refused for its certificate: %1</source>
        <extracomment>%1 is the engine&apos;s error (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202)&quot;).</extracomment>
        <translation>رُفض تحميل الصفحة بسبب شهادتها: %1</translation>
    </message>
    <message>
        <source>Page load failed: %1</source>
        <extracomment>%1 is the engine&apos;s error, or &quot;HTTP status 404&quot;.</extracomment>
        <translation>فشل تحميل الصفحة: %1</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>حالة HTTP %1</translation>
    </message>
    <message>
        <source>Tab opened by a link; opener: %1</source>
        <translation>فُتحت علامة تبويب عبر رابط؛ الصفحة الفاتحة: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page&apos;s script; opener: %1</source>
        <translation>فُتحت علامة تبويب بواسطة برنامج الصفحة النصي؛ الصفحة الفاتحة: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page, by a link or its script; opener: %1</source>
        <translation>فتحت الصفحة علامة تبويب، عبر رابط أو برنامجها النصي؛ الصفحة الفاتحة: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user from a link&apos;s menu; opener: %1</source>
        <translation>فتح المستخدم علامة تبويب من قائمة رابط؛ الصفحة الفاتحة: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user</source>
        <translation>فتح المستخدم علامة تبويب</translation>
    </message>
    <message>
        <source>Tab closed by itself: it only carried a download; opener: %1</source>
        <translation>أُغلقت علامة التبويب من تلقاء نفسها: لم تحمل سوى تنزيل؛ الصفحة الفاتحة: %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Stands for the opener of a tab that no page opened.</extracomment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Save System Info: %1</source>
        <translation>حفظ معلومات النظام: %1</translation>
    </message>
    <message>
        <source>Save Certificates: %1</source>
        <translation>حفظ الشهادات: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline: %1</source>
        <translation>الخط الزمني لشهادات TLS: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection: %1</source>
        <translation>الجمع المتقدم للموارد: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection: %1</source>
        <translation>الجمع المتقدم لملفات تعريف الارتباط: %1</translation>
    </message>
    <message>
        <source>System network traffic dump finalized (PCAPNG): %1</source>
        <extracomment>%1 is the packet capture&apos;s file name.</extracomment>
        <translation>اكتمل تفريغ حركة شبكة النظام (PCAPNG): %1</translation>
    </message>
    <message>
        <source>Session video recording finalized: %1</source>
        <extracomment>%1 is the video file&apos;s name.</extracomment>
        <translation>اكتمل تسجيل فيديو الجلسة: %1</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>لم يُحفظ ملف robots: لا يملك الموقع أيّ ملف (%1)</translation>
    </message>
    <message>
        <source>Robots file not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>لم يُحفظ ملف robots: %1</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>لم تُحفظ خريطة الموقع: لا يملك الموقع أيّ خريطة (%1)</translation>
    </message>
    <message>
        <source>SiteMap not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>لم تُحفظ خريطة الموقع: %1</translation>
    </message>
    <message>
        <source>the site did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>لم يستجب الموقع خلال %1 ms</translation>
    </message>
    <message>
        <source>network error %1</source>
        <extracomment>%1 is Qt&apos;s name of the network error (&quot;ConnectionRefusedError&quot;).</extracomment>
        <translation>خطأ في الشبكة %1</translation>
    </message>
    <message>
        <source>the page&apos;s address names no web site</source>
        <translation>عنوان الصفحة لا يسمّي أيّ موقع ويب</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1</source>
        <translation>سُجّل الفيديو بلا صوت: %1</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online: %1</source>
        <translation>حفظ كل تقرير دليل عبر الإنترنت: %1</translation>
    </message>
    <message>
        <source>WhoIs saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>حُفظت بيانات WHOIS (أُجيب عنها في %1)</translation>
    </message>
    <message>
        <source>Robots saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>حُفظ ملف robots (أُجيب عنه في %1)</translation>
    </message>
    <message>
        <source>SiteMap saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>حُفظت خريطة الموقع (أُجيب عنها في %1)</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>لم يُحفظ ملف robots: لا يملك الموقع أيّ ملف (%1، أُجيب عنه في %2)</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>لم تُحفظ خريطة الموقع: لا يملك الموقع أيّ خريطة (%1، أُجيب عنها في %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>لم يُحفظ ملف robots: لا يملك الموقع أيّ ملف (%1، أُجيب عنه في %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>لم يُحفظ ملف robots: لا يملك الموقع أيّ ملف (%1)</translation>
    </message>
    <message>
        <source>Robots not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>لم يُحفظ ملف robots: %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time with its zone, %4 the replay&apos;s address.</extracomment>
        <translation>المزوّد: %1 | عنوان URL الأصلي: %2 | وقت اللقطة: %3 | عنوان URL للإعادة: %4</translation>
    </message>
    <message>
        <source>Session end incomplete: the browser did not finish ending the session within %1 seconds of the request to end it; what it had not written by then is missing</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>نهاية الجلسة غير مكتملة: لم يُنهِ المتصفح الجلسة خلال %1 ثانية من طلب إنهائها؛ ما لم يكن قد كتبه حتى ذلك الحين مفقود</translation>
    </message>
    <message>
        <source>Termination from Outside: The acquisition process was ended from outside; cause: %1.</source>
        <extracomment>%1 is what ended it: a signal&apos;s name (SIGTERM, SIGHUP, SIGINT) or &quot;another program destroyed the acquisition window&quot;.</extracomment>
        <translation>إنهاء من الخارج: أُنهيت عملية الاستحواذ من الخارج؛ السبب: %1.</translation>
    </message>
    <message>
        <source>another program destroyed the acquisition window</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>دمّر برنامج آخر نافذة الاستحواذ</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of evidence %2 could not be saved: %3</source>
        <extracomment>%1 is what was captured (&quot;screenshot&quot;, &quot;page shot (right side)&quot;), %2 the evidence&apos;s id, %3 the system&apos;s reason with its full stop.</extracomment>
        <translation>خطأ في الالتقاط: تعذّر حفظ %1 بالدليل %2: %3</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>لقطة الشاشة الخاصة</translation>
    </message>
    <message>
        <source>region shot</source>
        <translation>لقطة المنطقة الخاصة</translation>
    </message>
    <message>
        <source>page shot</source>
        <translation>لقطة الصفحة الخاصة</translation>
    </message>
    <message>
        <source>page source</source>
        <translation>مصدر الصفحة الخاص</translation>
    </message>
    <message>
        <source>autoscroll capture</source>
        <translation>الالتقاط بالتمرير التلقائي الخاص</translation>
    </message>
    <message>
        <source>video</source>
        <translation>الفيديو الخاص</translation>
    </message>
    <message>
        <source>downloaded file</source>
        <translation>الملف المُنزَّل الخاص</translation>
    </message>
    <message>
        <source>%1 (left side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>%1 (الجانب الأيمن)</translation>
    </message>
    <message>
        <source>%1 (right side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>%1 (الجانب الأيسر)</translation>
    </message>
    <message>
        <source>Auto-Close After Failed Capture: The system automatically closed the session; the acquisition is incomplete, as a capture could not be saved.</source>
        <translation>إغلاق تلقائي بعد إخفاق الالتقاط: أغلق النظام الجلسة تلقائيًا؛ الاستحواذ غير مكتمل، إذ تعذّر حفظ أحد الالتقاطات.</translation>
    </message>
    <message>
        <source>the chain of custody could not record %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>تعذّر على سلسلة الحيازة تسجيل %1</translation>
    </message>
    <message>
        <source>the file %1 is missing or empty</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>الملف %1 مفقود أو فارغ</translation>
    </message>
    <message>
        <source>the page archive could not be written</source>
        <translation>تعذّرت كتابة أرشيف الصفحة</translation>
    </message>
    <message>
        <source>the case manager ended</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>انتهى مدير القضايا</translation>
    </message>
    <message>
        <source>Case Manager Ended: the case manager ended at %1, while the acquisition ran; what was captured is kept, and the case manager seals the acquisition as interrupted at its next start.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>انتهاء مدير القضايا: انتهى مدير القضايا في %1 أثناء سير الاستحواذ؛ ما التُقط محفوظ، ويختم مدير القضايا الاستحواذ على أنه مُقاطَع عند بدء تشغيله التالي.</translation>
    </message>
    <message>
        <source>Interrupted Acquisition: the case manager ended before it sealed the acquisition: %1. The acquisition was sealed as interrupted when the case manager started again, at %2.</source>
        <extracomment>%1 is why (one of the three texts that follow), %2 the time of the sealing.</extracomment>
        <translation>استحواذ مُقاطَع: انتهى مدير القضايا قبل أن يختم الاستحواذ: %1. خُتم الاستحواذ على أنه مُقاطَع عند بدء تشغيل مدير القضايا مجددًا، في %2.</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser ended the session in order</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>انتهى أثناء عمل المتصفح، وأنهى المتصفح الجلسة بانتظام</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser did not end the session in order: what it had not written by then is missing</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>انتهى أثناء عمل المتصفح، ولم يُنهِ المتصفح الجلسة بانتظام: ما لم يكن قد كتبه حتى ذلك الحين مفقود</translation>
    </message>
    <message>
        <source>it ended after the browser had ended the session, while it sealed the acquisition</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>انتهى بعد أن أنهى المتصفح الجلسة، أثناء ختمه الاستحواذ</translation>
    </message>
    <message>
        <source>Evidence File Removed: this file of evidence %1 was removed, because the evidence could not be completed: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why the evidence was not completed, with its full stop.</extracomment>
        <translation>إزالة ملف دليل: أُزيل هذا الملف من الدليل %1، لأنه تعذّر إكمال الدليل: %2</translation>
    </message>
    <message>
        <source>Logged in to %1 %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 the server&apos;s address and port (&quot;127.0.0.1:993&quot;).</extracomment>
        <translation>تم تسجيل الدخول إلى %1 %2</translation>
    </message>
    <message>
        <source>Mail login to %1 refused: %2 The server answered: %3</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 why the server refused the login, %3 the server&apos;s answer as sent.</extracomment>
        <translation>رُفض تسجيل الدخول إلى البريد %1: %2 رد الخادم: %3</translation>
    </message>
    <message>
        <source>Mail connection to %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>فشل الاتصال بالبريد %1: %2</translation>
    </message>
    <message>
        <source>Mail search on %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>فشل البحث في البريد على %1: %2</translation>
    </message>
    <message>
        <source>Dump Images: %1</source>
        <translation>تفريغ الصور: %1</translation>
    </message>
    <message>
        <source>Download Video: %1</source>
        <translation>تنزيل الفيديو: %1</translation>
    </message>
    <message>
        <source>downloaded file %1 (%2)</source>
        <extracomment>%1 is the file&apos;s name as the page offered it, %2 the address it came from.</extracomment>
        <translation>الملف المُنزَّل %1 (%2) الخاص</translation>
    </message>
    <message>
        <source>Browser TLS key log finalized: %1</source>
        <extracomment>%1 is the file name of the browser&apos;s TLS key log (the keys that decrypt the captured traffic).</extracomment>
        <translation>اكتمل سجل مفاتيح TLS في المتصفح: %1</translation>
    </message>
    <message>
        <source>Chromium NetLog finalized (JSON): %1</source>
        <extracomment>%1 is the file name of the browser engine&apos;s network log.</extracomment>
        <translation>اكتمل سجل الشبكة Chromium NetLog (JSON): %1</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1.</source>
        <extracomment>%1 is why (a text of RecordingSoundText).</extracomment>
        <translation>سُجّل الفيديو بلا صوت: %1.</translation>
    </message>
    <message>
        <source>%1 of the engine&apos;s error page for %2: the page did not load: %3</source>
        <extracomment>%1 is what was taken (&quot;ScreenShot taken (PNG)&quot;, &quot;PageShot taken (PNG)&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>%1 لصفحة الخطأ في محرك المتصفح للعنوان %2: لم تُحمَّل الصفحة: %3</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 why the connection ended.</extracomment>
        <translation>انتهى تنزيل الرسائل من %1 قبل أوانه، لم يُستحوذ على %2 من %3 رسالة محددة: %4</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: the server refused the login: %4 The server answered: %5</source>
        <translation>انتهى تنزيل الرسائل من %1 قبل أوانه، لم يُستحوذ على %2 من %3 رسالة محددة: رفض الخادم تسجيل الدخول: %4 رد الخادم: %5</translation>
    </message>
    <message>
        <source>The download was stopped before it.</source>
        <translation>أُوقف التنزيل قبلها.</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>انتهى التنزيل قبل أوانه.</translation>
    </message>
    <message>
        <source>User pressed Search End Date: %1 - Start Date: %2</source>
        <extracomment>%1 is the end of the searched period, %2 its start.</extracomment>
        <translation>ضغط المستخدم «بحث»: تاريخ الانتهاء: %1 - تاريخ البدء: %2</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of %2 could not be taken: the page did not load: %3</source>
        <extracomment>%1 is what would have been captured (&quot;screenshot&quot;, &quot;page shot&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>خطأ في الالتقاط: تعذّر التقاط %1 بالعنوان %2: لم تُحمَّل الصفحة: %3</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine sent a request for the file again by itself; the download was given up, and the answer to that request is not part of the evidence.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason (its own words).</extracomment>
        <translation>إعادة طلب التنزيل: بعد انتهاء نقل %1 (%2)، أرسل محرك الويب من تلقاء نفسه طلبًا جديدًا للملف؛ تم التخلي عن التنزيل، والرد على ذلك الطلب ليس جزءًا من الدليل.</translation>
    </message>
    <message>
        <source>the case manager was asked to end: %1</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;. %1 is what asked the case manager to end: a signal&apos;s name (SIGINT, SIGTERM, SIGHUP) or &quot;its main window was closed&quot;.</extracomment>
        <translation>طُلب من مدير القضايا أن ينتهي: %1</translation>
    </message>
    <message>
        <source>its main window was closed</source>
        <extracomment>Stands for %1 of &quot;the case manager was asked to end: %1&quot;.</extracomment>
        <translation>أُغلقت نافذته الرئيسية</translation>
    </message>
    <message>
        <source>the acquisition window was closed</source>
        <extracomment>What ended a session whose window the person closed (the window manager&apos;s close, Alt+F4): the cause of the session&apos;s end and of a download it cut off.</extracomment>
        <translation>أُغلقت نافذة الاستحواذ</translation>
    </message>
    <message>
        <source>Video recorded without a picture: the recording ended before its first frame was taken.</source>
        <translation>سُجّل الفيديو بلا صورة: انتهى التسجيل قبل التقاط أول إطار منه.</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process; cause: %1.</source>
        <extracomment>%1 is how the person ended it: &quot;the acquisition window was closed&quot;.</extracomment>
        <translation>إنهاء بمبادرة المستخدم: أنهى المستخدم عملية الاستحواذ يدويًا؛ السبب: %1.</translation>
    </message>
    <message>
        <source>Capture Error: the video of evidence %1 could not be downloaded: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why, with its full stop (&quot;yt-dlp: Unable to download webpage: HTTP Error 404: Not Found.&quot;).</extracomment>
        <translation>خطأ في الالتقاط: تعذّر تنزيل فيديو الدليل %1: %2</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4 The server answered: %5</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 the sentence of why the server refused the login, %5 the server&apos;s answer as sent.</extracomment>
        <translation>انتهى تنزيل الرسائل من %1 قبل أوانه، لم يُستحوذ على %2 من %3 رسالة محددة: %4 رد الخادم: %5</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>استحوذ تنزيل الرسائل من %1 في %2 على %3 من %4 رسالة لم تستحوذ عليها تنزيلات سابقة؛ لم يُستحوذ بعد على %5 منها</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine began a request for the file again by itself; %3, so whether that request reached the server is not known; the download was given up.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason for the end of the transfer (its own words), %3 what became of the request (&quot;it failed before any answer came (…)&quot;, &quot;it was stopped before any answer came&quot;).</extracomment>
        <translation>إعادة طلب التنزيل: بعد انتهاء نقل %1 (%2)، بدأ محرك الويب من تلقاء نفسه طلبًا جديدًا للملف؛ %3، لذا لا يُعرف ما إذا كان ذلك الطلب قد وصل إلى الخادم؛ تم التخلي عن التنزيل.</translation>
    </message>
    <message>
        <source>it failed before any answer came (%1)</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>فشل قبل وصول أي رد (%1)</translation>
    </message>
    <message>
        <source>it was stopped before any answer came</source>
        <translation>أُوقف قبل وصول أي رد</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px; Region: %3 x %4 px, its top-left corner at %5, %6 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920 x 1080&quot;); %3 and %4 are the recorded region&apos;s width and height, %5 and %6 the place of its top-left corner, in pixels from the monitor&apos;s top-left corner.</extracomment>
        <translation>الشاشة: %1؛ الدقة: %2 px؛ المنطقة: %3 x %4 px، وركنها العلوي الأيسر عند %5، %6 px</translation>
    </message>
    <message>
        <source>Web archive search answered | Provider: %1 | Original URL: %2 | Captures listed: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the number of captures listed.</extracomment>
        <translation>أُجيب عن البحث في أرشيف الويب | المزوّد: %1 | عنوان URL الأصلي: %2 | اللقطات المدرجة: %3</translation>
    </message>
    <message>
        <source>Web archive search failed | Provider: %1 | Original URL: %2 | Reason: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the reason.</extracomment>
        <translation>فشل البحث في أرشيف الويب | المزوّد: %1 | عنوان URL الأصلي: %2 | السبب: %3</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>الزاحف</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>زاحف المواقع متعددة الصفحات</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>زاحف مواقع المنتجات متعددة الصفحات</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; links of the same site to visit: %3</source>
        <extracomment>%1 is the crawl&apos;s mode (&quot;Crawler&quot;), %2 the start page, %3 the number of the start page&apos;s links of the same site that the crawl is to visit.</extracomment>
        <translation>بدأ الزحف على الويب: الوضع: %1؛ صفحة البداية: %2؛ روابط الموقع نفسه المطلوب زيارتها: %3</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; next-page element: class &quot;%3&quot;, text &quot;%4&quot;</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the start page, %3 the class list and %4 the text of the page&apos;s element that leads to the next page.</extracomment>
        <translation>بدأ الزحف على الويب: الوضع: %1؛ صفحة البداية: %2؛ عنصر الصفحة التالية: الفئة «%3»، النص «%4»</translation>
    </message>
    <message>
        <source>Web crawl page %1 (%2) captured as evidence %3</source>
        <extracomment>%1 is the page&apos;s number in the crawl, %2 the crawl&apos;s mode, %3 the evidence&apos;s id.</extracomment>
        <translation>التُقطت الصفحة %1 من الزحف (%2) بوصفها الدليل %3</translation>
    </message>
    <message>
        <source>Web crawl ended: mode: %1; pages captured: %2; %3</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the number of pages it captured, %3 how it ended (one of the texts that follow).</extracomment>
        <translation>انتهى الزحف على الويب: الوضع: %1؛ الصفحات الملتقطة: %2؛ %3</translation>
    </message>
    <message>
        <source>no page was left to visit.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>لم تبقَ صفحة لزيارتها.</translation>
    </message>
    <message>
        <source>no further page was found.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>لم يُعثر على صفحة أخرى.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 did not load within %2 seconds; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 a number of seconds.</extracomment>
        <translation>انتهى مبكرًا: لم تُحمّل الصفحة %1 خلال %2 ثانية؛ ولم تُزر الصفحات التي تليها.</translation>
    </message>
    <message>
        <source>it was stopped by the user; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>أوقفه المستخدم؛ ولم تُزر الصفحات التي تليه.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 could not be captured (%2); the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 the reason.</extracomment>
        <translation>انتهى مبكرًا: تعذّر التقاط الصفحة %1 (%2)؛ ولم تُزر الصفحات التي تليها.</translation>
    </message>
    <message>
        <source>it ended early: the session ended; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>انتهى مبكرًا: انتهت الجلسة؛ ولم تُزر الصفحات التالية.</translation>
    </message>
    <message>
        <source>Page source saved: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>حُفظ مصدر الصفحة: يحوي ملفه صفحة الخطأ في محرك المتصفح للعنوان %1: لم تُحمّل الصفحة: %2</translation>
    </message>
    <message>
        <source>Page source saved as MHTML: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>حُفظ مصدر الصفحة بصيغة MHTML: يحوي ملفه صفحة الخطأ في محرك المتصفح للعنوان %1: لم تُحمّل الصفحة: %2</translation>
    </message>
    <message>
        <source>Recorded Window Closed: the recorded window (process: %1; window title: %2) was closed at %3; its close ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded window&apos;s program, %2 its title, %3 the time.</extracomment>
        <translation>أُغلقت النافذة المسجّلة: أُغلقت النافذة المسجّلة (العملية: %1؛ عنوان النافذة: %2) في %3؛ وأنهى إغلاقها التسجيل والاستحواذ.</translation>
    </message>
    <message>
        <source>Recorded Screen Gone: the recorded monitor %1 could no longer be recorded at %2; this ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded monitor&apos;s name, %2 the time.</extracomment>
        <translation>الشاشة المسجّلة لم تعد متاحة: تعذّر مواصلة تسجيل الشاشة %1 في %2؛ وأنهى ذلك التسجيل والاستحواذ.</translation>
    </message>
    <message>
        <source>Web crawl not started: %1</source>
        <extracomment>%1 is why (one of the texts that follow).</extracomment>
        <translation>لم يبدأ الزحف على الويب: %1</translation>
    </message>
    <message>
        <source>the crawler options were cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>أُلغيت خيارات الزاحف.</translation>
    </message>
    <message>
        <source>the crawler options could not be opened.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>تعذّر فتح خيارات الزاحف.</translation>
    </message>
    <message>
        <source>the evidence comment was cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>أُلغي التعليق على الدليل.</translation>
    </message>
    <message>
        <source>no page was open.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>لم تكن أي صفحة مفتوحة.</translation>
    </message>
    <message>
        <source>another capture began meanwhile.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>بدأ التقاط آخر في أثناء ذلك.</translation>
    </message>
    <message>
        <source>no element with a class to click was found under the mouse pointer.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>لم يُعثر تحت مؤشر الفأرة على عنصر ذي فئة يمكن النقر عليه.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded.</source>
        <translation>انتهت الجلسة قبل تنزيل الرسالة.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>انتهت الجلسة قبل تنزيل الرسالة؛ السبب: %1.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded.</source>
        <translation>انتهت الجلسة قبل تنزيل الرسائل.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>انتهت الجلسة قبل تنزيل الرسائل؛ السبب: %1.</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired.</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>استحوذ تنزيل الرسائل من %1 في %2 على %3 من %4 رسالة لم تستحوذ عليها تنزيلات سابقة؛ لم يُستحوذ بعد على %5 منها.</translation>
    </message>
</context>
<context>
    <name>CustodyEventType</name>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>الطابع الزمني</translation>
    </message>
    <message>
        <source>Enviromental</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>استثناء</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>قيم التجزئة</translation>
    </message>
</context>
<context>
    <name>DisplaySize</name>
    <message>
        <source>%1 B</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 كيبيبايت</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 ميبيبايت</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 غيبيبايت</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 تيبيبايت</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 بيبيبايت</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايتات</numerusform>
            <numerusform>%n بايتًا</numerusform>
            <numerusform>%n بايت</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EvidenceType</name>
    <message>
        <source>UA</source>
        <translation>وكيل المستخدم</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>Regionshot</source>
        <translation>لقطة منطقة</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>لقطة صفحة</translation>
    </message>
    <message>
        <source>PageSource</source>
        <translation>مصدر الصفحة</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>سجل</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>تقرير</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>ملخص</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>قيم التجزئة</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>أرشيف</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>FileDownload</source>
        <translation>تنزيل ملف</translation>
    </message>
    <message>
        <source>AutoScrollPageSource</source>
        <translation>مصدر الصفحة مع التمرير التلقائي</translation>
    </message>
    <message>
        <source>AutoScrollPageshot</source>
        <translation>لقطة صفحة مع التمرير التلقائي</translation>
    </message>
    <message>
        <source>AutoScrollPageSourcePageshot</source>
        <translation>مصدر الصفحة ولقطتها مع التمرير التلقائي</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSource</source>
        <translation>مصدر العنصر مع التمرير التلقائي</translation>
    </message>
    <message>
        <source>DivAutoScrollPageshot</source>
        <translation>لقطة العنصر مع التمرير التلقائي</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSourcePageshot</source>
        <translation>مصدر العنصر ولقطته مع التمرير التلقائي</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>معلومات WHOIS</translation>
    </message>
    <message>
        <source>Robots</source>
        <translation>ملف robots.txt</translation>
    </message>
    <message>
        <source>Sitemap</source>
        <translation>خريطة الموقع</translation>
    </message>
    <message>
        <source>FileDownloadAsPartOfEvidence</source>
        <translation>تنزيل ملف ضمن دليل</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>بريد إلكتروني</translation>
    </message>
</context>
<context>
    <name>FTIEntry</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>تعبير نمطي HTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>تعبير نمطي نصي</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>برنامج نصي</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>بيانات وصفية</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>Hit</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>تعبير نمطي HTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>تعبير نمطي نصي</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>برنامج نصي</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>بيانات وصفية</translation>
    </message>
</context>
<context>
    <name>JsonArea</name>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>unterminated object</source>
        <translation>كائن غير منتهٍ</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>فاصل الاسم مفقود</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>مصفوفة غير منتهية</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>فاصل القيم مفقود</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>قيمة غير صالحة</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>انتهاء غير صالح برقم</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>رقم غير صالح</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>تسلسل هروب غير صالح</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>سلسلة UTF-8 غير صالحة</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>سلسلة نصية غير منتهية</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>كائن مفقود بعد فاصلة</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>مستند متداخل بعمق مفرط</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>مستند كبير جدًا</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>أحرف زائدة في نهاية المستند</translation>
    </message>
</context>
<context>
    <name>MailFailure</name>
    <message>
        <source>The secure connection could not be made: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>تعذّر إنشاء الاتصال الآمن: %1.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>فشل الاتصال بالخادم: %1.</translation>
    </message>
    <message>
        <source>The command could not be sent: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>تعذّر إرسال الأمر: %1.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>لم يردّ الخادم في الوقت المحدد.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too long.</source>
        <translation>رد الخادم طويل جدًا.</translation>
    </message>
    <message>
        <source>The server or port is not valid.</source>
        <translation>الخادم أو المنفذ غير صالح.</translation>
    </message>
    <message>
        <source>The server, user name or password holds a line break.</source>
        <translation>يحتوي الخادم أو اسم المستخدم أو كلمة المرور على فاصل أسطر.</translation>
    </message>
    <message>
        <source>The server did not open the session; it answered: %1</source>
        <extracomment>%1 is the server&apos;s first line as sent.</extracomment>
        <translation>لم يفتح الخادم الجلسة؛ وكان رده: %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>رفض الخادم الاتصال</translation>
    </message>
    <message>
        <source>the server&apos;s name was not found</source>
        <translation>لم يُعثر على اسم الخادم</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>أغلق الخادم الاتصال</translation>
    </message>
    <message>
        <source>no answer came in time</source>
        <translation>لم يصل أي رد في الوقت المحدد</translation>
    </message>
    <message>
        <source>the network cannot be reached</source>
        <translation>لا يمكن الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>the TLS handshake failed</source>
        <translation>فشلت مصافحة TLS</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>لم يذكر النظام أي سبب</translation>
    </message>
    <message>
        <source>the server sent no certificate</source>
        <translation>لم يرسل الخادم أي شهادة</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is self-signed and not trusted</source>
        <translation>شهادة الخادم موقّعة ذاتيًا وغير موثوق بها</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not issued by a trusted authority</source>
        <translation>شهادة الخادم ليست صادرة عن جهة موثوق بها</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>انتهت صلاحية شهادة الخادم</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid yet</source>
        <translation>شهادة الخادم غير صالحة بعد</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has been revoked</source>
        <translation>أُلغيت شهادة الخادم</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is issued for another name than %1</source>
        <extracomment>%1 is the server&apos;s name as the account names it.</extracomment>
        <translation>شهادة الخادم صادرة لاسم غير %1</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <extracomment>%1 is the TLS library&apos;s own words.</extracomment>
        <translation>رُفضت شهادة الخادم: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <extracomment>%1 is the command (&quot;IMAP LIST&quot;, &quot;POP3 UIDL&quot;), %2 the server&apos;s answer as sent.</extracomment>
        <translation>رُفض %1: %2</translation>
    </message>
    <message>
        <source>%1 message download failed: %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 why the server gave no mail.</extracomment>
        <translation>فشل تنزيل الرسالة عبر %1: %2</translation>
    </message>
    <message>
        <source>IMAP mailbox selection failed during download: %1</source>
        <extracomment>%1 is why the server did not open the folder.</extracomment>
        <translation>فشل اختيار صندوق بريد IMAP أثناء التنزيل: %1</translation>
    </message>
    <message>
        <source>The folder was replaced on the server since the listing (UIDVALIDITY %1, now %2)</source>
        <extracomment>%1 is the folder&apos;s UIDVALIDITY at the listing, %2 the one it has now.</extracomment>
        <translation>استُبدل المجلد على الخادم منذ عرض القائمة (UIDVALIDITY %1، والآن %2)</translation>
    </message>
    <message>
        <source>The mail is no longer on the server</source>
        <translation>لم تعد الرسالة موجودة على الخادم</translation>
    </message>
    <message>
        <source>The server names more than one mail by the id %1</source>
        <extracomment>%1 is the mail&apos;s id on the server.</extracomment>
        <translation>يسمّي الخادم أكثر من رسالة واحدة بالمعرّف %1</translation>
    </message>
    <message>
        <source>The server gave an empty mail</source>
        <translation>أعطى الخادم رسالة فارغة</translation>
    </message>
    <message>
        <source>The mail file could not be written</source>
        <translation>تعذّرت كتابة ملف الرسالة</translation>
    </message>
    <message>
        <source>The evidence could not be registered</source>
        <translation>تعذّر تسجيل الدليل</translation>
    </message>
    <message>
        <source>The folder name holds a line break</source>
        <translation>اسم المجلد يحتوي على فاصل أسطر</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>The session with the server was stopped before its answer came.</source>
        <translation>أُوقفت الجلسة مع الخادم قبل أن يصل ردّه.</translation>
    </message>
</context>
<context>
    <name>MailRefusal</name>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>رفض الخادم اسم المستخدم أو كلمة المرور.</translation>
    </message>
    <message>
        <source>The server accepted the user name and password but does not let this user open the mailbox.</source>
        <translation>قبل الخادم اسم المستخدم وكلمة المرور لكنه لا يسمح لهذا المستخدم بفتح صندوق البريد.</translation>
    </message>
    <message>
        <source>The server refused the login: the account&apos;s password has expired.</source>
        <translation>رفض الخادم تسجيل الدخول: انتهت صلاحية كلمة مرور الحساب.</translation>
    </message>
    <message>
        <source>The server refused the login: the account is locked or disabled by its administrator.</source>
        <translation>رفض الخادم تسجيل الدخول: الحساب مقفل أو معطّل من قِبل مسؤوله.</translation>
    </message>
    <message>
        <source>The server cannot open the account at present.</source>
        <translation>لا يستطيع الخادم فتح الحساب في الوقت الحالي.</translation>
    </message>
    <message>
        <source>The mailbox is locked by another session.</source>
        <translation>صندوق البريد مقفل من قِبل جلسة أخرى.</translation>
    </message>
    <message>
        <source>The server allows no new login yet: the last one was too recent.</source>
        <translation>لا يسمح الخادم بتسجيل دخول جديد بعد: كان آخر تسجيل دخول حديثًا جدًا.</translation>
    </message>
    <message>
        <source>The server refuses the login over this connection.</source>
        <translation>يرفض الخادم تسجيل الدخول عبر هذا الاتصال.</translation>
    </message>
    <message>
        <source>The server cannot open the mailbox: it is disabled or has a lasting fault.</source>
        <translation>لا يستطيع الخادم فتح صندوق البريد: إنه معطّل أو به عطل دائم.</translation>
    </message>
    <message>
        <source>The server refused the login.</source>
        <translation>رفض الخادم تسجيل الدخول.</translation>
    </message>
    <message>
        <source>%1 The server answered: %2</source>
        <extracomment>%1 is the sentence of why the login failed, %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 رد الخادم: %2</translation>
    </message>
</context>
<context>
    <name>NetworkFailure</name>
    <message>
        <source>the server closed the connection before it answered</source>
        <translation>أغلق الخادم الاتصال قبل أن يجيب</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found</source>
        <translation>تعذّر العثور على عنوان الخادم</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>لم يُجب الخادم في الوقت المحدد</translation>
    </message>
    <message>
        <source>the server did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>لم يُجب الخادم خلال %1 مللي ثانية</translation>
    </message>
    <message>
        <source>the request was cancelled</source>
        <translation>أُلغي الطلب</translation>
    </message>
    <message>
        <source>the secure connection to the server could not be established</source>
        <translation>تعذّر إنشاء الاتصال الآمن بالخادم</translation>
    </message>
    <message>
        <source>the network is not available</source>
        <translation>الشبكة غير متاحة</translation>
    </message>
    <message>
        <source>the proxy could not carry the request</source>
        <translation>تعذّر على الوكيل نقل الطلب</translation>
    </message>
    <message>
        <source>the server redirected the request too often or to an insecure address</source>
        <translation>أعاد الخادم توجيه الطلب مرات كثيرة جدًا أو إلى عنوان غير آمن</translation>
    </message>
    <message>
        <source>the server answered with HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>أجاب الخادم بحالة HTTP %1</translation>
    </message>
    <message>
        <source>the request failed (%1)</source>
        <extracomment>%1 is the network layer&apos;s name of an error that has no words of its own (&quot;UnknownNetworkError&quot;).</extracomment>
        <translation>فشل الطلب (%1)</translation>
    </message>
    <message>
        <source>the answer is not a PDF document</source>
        <translation>الإجابة ليست مستند PDF</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>ACQUIRING...</source>
        <translation>جارٍ الاستحواذ...</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>غير قابل للوصول</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>RRLive</name>
    <message>
        <source>request/response</source>
        <translation>طلب/استجابة</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>محظور</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>قاعدة</translation>
    </message>
    <message>
        <source>NOTIFICATION</source>
        <translation>إشعار</translation>
    </message>
    <message>
        <source>You have new alerts!</source>
        <translation>لديك تنبيهات جديدة!</translation>
    </message>
</context>
<context>
    <name>RecordingSound</name>
    <message>
        <source>no sound recording program was found (parec, parecord, pacat, pw-record or pw-cat)</source>
        <translation>لم يُعثر على أيّ برنامج لتسجيل الصوت (parec أو parecord أو pacat أو pw-record أو pw-cat)</translation>
    </message>
    <message>
        <source>no sound server (PulseAudio or PipeWire) gave a source to record</source>
        <translation>لم يقدّم أيّ خادم صوت (PulseAudio أو PipeWire) مصدرًا للتسجيل</translation>
    </message>
    <message>
        <source>the recorded window&apos;s sound could not be routed to the recording</source>
        <translation>تعذّر توجيه صوت النافذة المسجّلة إلى التسجيل</translation>
    </message>
    <message>
        <source>the PipeWire recording program cannot hand over raw sound</source>
        <translation>لا يستطيع برنامج التسجيل في PipeWire تسليم الصوت الخام</translation>
    </message>
    <message>
        <source>the sound recording program did not start</source>
        <translation>لم يبدأ برنامج تسجيل الصوت</translation>
    </message>
    <message>
        <source>the sound could not be encoded</source>
        <translation>تعذّر ترميز الصوت</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Packaging warning: %1 %2: %3 (%4)</source>
        <translation>تحذير حزم في مرحلة %1 للملف %2: %3، والإجراء: %4</translation>
    </message>
    <message>
        <source>Acquisition Report</source>
        <translation>تقرير الاستحواذ</translation>
    </message>
    <message>
        <source>ACQUISITION OPTIONS</source>
        <translation>خيارات الاستحواذ</translation>
    </message>
    <message>
        <source>PARENTS DETAILS</source>
        <translation>تفاصيل القضية الأم</translation>
    </message>
    <message>
        <source>Parent Case ID:</source>
        <translation>معرّف القضية الأم:</translation>
    </message>
    <message>
        <source>ACQUISITION SUMMARY</source>
        <translation>ملخص الاستحواذ</translation>
    </message>
    <message>
        <source>Acquisition ID:</source>
        <translation>معرّف الاستحواذ:</translation>
    </message>
    <message>
        <source>Acquisition Name:</source>
        <translation>اسم الاستحواذ:</translation>
    </message>
    <message>
        <source>Acquisition Type:</source>
        <translation>نوع الاستحواذ:</translation>
    </message>
    <message>
        <source>Acquisition Comment:</source>
        <translation>تعليق الاستحواذ:</translation>
    </message>
    <message>
        <source>Email server:</source>
        <translation>خادم البريد الإلكتروني:</translation>
    </message>
    <message>
        <source>Mailbox Account:</source>
        <translation>حساب صندوق البريد:</translation>
    </message>
    <message>
        <source>Creation Time (selected time zone):</source>
        <translation>وقت الإنشاء (المنطقة الزمنية المحددة):</translation>
    </message>
    <message>
        <source>Closure Time (selected time zone):</source>
        <translation>وقت الإغلاق (المنطقة الزمنية المحددة):</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>Operator Name:</source>
        <translation>اسم المشغّل:</translation>
    </message>
    <message>
        <source>Quorvex Version:</source>
        <translation>إصدار Quorvex:</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>تفاصيل حزمة الاستحواذ وقيم التجزئة</translation>
    </message>
    <message>
        <source>Available acquisition data has been included in an archive (.zip file), saved and hashed with the following specifications</source>
        <translation>أُدرجت بيانات الاستحواذ المتاحة في أرشيف (ملف ⁦.zip⁩)، وحُفظت وحُسبت تجزئتها بالمواصفات التالية</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>File Size (Bytes):</source>
        <translation>حجم الملف (بايت):</translation>
    </message>
    <message>
        <source>Creation Date (selected time zone):</source>
        <translation>تاريخ الإنشاء (المنطقة الزمنية المحددة):</translation>
    </message>
    <message>
        <source>MD5_128 Hash:</source>
        <translation>تجزئة MD5_128:</translation>
    </message>
    <message>
        <source>SHA2_256 Hash:</source>
        <translation>تجزئة SHA2_256:</translation>
    </message>
    <message>
        <source>SHA3_256 Hash:</source>
        <translation>تجزئة SHA3_256:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>تسجيل الفيديو:</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online:</source>
        <translation>حفظ كل تقرير دليل عبر الإنترنت:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>الطابع الزمني الفوري للأدلة:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP):</source>
        <translation>تفريغ حركة شبكة النظام (PCAP):</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR):</source>
        <translation>تفريغ حركة شبكة التطبيق (HAR):</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog):</source>
        <translation>تدقيق شبكة Chromium (NetLog):</translation>
    </message>
    <message>
        <source>Automatic Tests:</source>
        <translation>الاختبارات التلقائية:</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>جلب بيانات WHOIS:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>التنزيل الآمن:</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>الموافقة التلقائية على ملفات تعريف الارتباط:</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>قبول الكل</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>رفض الكل</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>وكيل المستخدم:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>شبكة TOR:</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>آمن مع بديل احتياطي</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>آمن فقط</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>بروتوكول DNS عبر HTTPS:</translation>
    </message>
    <message>
        <source>ACQUISITION NETWORK ENVIRONMENT:</source>
        <translation>بيئة شبكة الاستحواذ:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>عنوان IP العام:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>بلد الخروج:</translation>
    </message>
    <message>
        <source>Proxy IP Used:</source>
        <translation>عنوان IP للوكيل المستخدم:</translation>
    </message>
    <message>
        <source>PCAP SHA2_256 Hash:</source>
        <translation>تجزئة PCAP بـ SHA2_256:</translation>
    </message>
    <message>
        <source>TShark Version:</source>
        <translation>إصدار TShark:</translation>
    </message>
    <message>
        <source>TShark SHA2_256 Hash:</source>
        <translation>تجزئة TShark بـ SHA2_256:</translation>
    </message>
    <message>
        <source>In order to be able to decrypt in the future the SSL traffic contained inside the PCAP, the below SSL keys have been saved from the web browser profile.</source>
        <translation>لكي يمكن مستقبلًا فك تشفير حركة SSL الموجودة داخل ملف PCAP، حُفظت مفاتيح SSL أدناه من ملف تعريف متصفح الويب.</translation>
    </message>
    <message>
        <source>SSL/TLS Keys File:</source>
        <translation>ملف مفاتيح SSL/TLS:</translation>
    </message>
    <message>
        <source>SSL/TLS Folder:</source>
        <translation>مجلد SSL/TLS:</translation>
    </message>
    <message>
        <source>SSL/TLS SHA2_256 Hash:</source>
        <translation>تجزئة SSL/TLS بـ SHA2_256:</translation>
    </message>
    <message>
        <source>Available HTTP(S) traffic observed by the Quorvex browser was saved in HTTP Archive (HAR) format with the following specifications. This is a best-effort application-level artifact, not a packet capture</source>
        <translation>حُفظت حركة HTTP(S) المتاحة التي رصدها متصفح Quorvex بتنسيق أرشيف HTTP (HAR) بالمواصفات التالية. هذا أثر على مستوى التطبيق يُجمع بأفضل جهد ممكن، وليس التقاطًا للحزم</translation>
    </message>
    <message>
        <source>HAR Filename:</source>
        <translation>اسم ملف HAR:</translation>
    </message>
    <message>
        <source>HAR File Size (Bytes):</source>
        <translation>حجم ملف HAR (بايت):</translation>
    </message>
    <message>
        <source>HAR SHA2_256 Hash:</source>
        <translation>تجزئة HAR بـ SHA2_256:</translation>
    </message>
    <message>
        <source>NetLog Filename:</source>
        <translation>اسم ملف NetLog:</translation>
    </message>
    <message>
        <source>NetLog File Size (Bytes):</source>
        <translation>حجم ملف NetLog (بايت):</translation>
    </message>
    <message>
        <source>NetLog SHA2_256 Hash:</source>
        <translation>تجزئة NetLog بـ SHA2_256:</translation>
    </message>
    <message>
        <source>Capture Mode:</source>
        <translation>وضع الالتقاط:</translation>
    </message>
    <message>
        <source>The browser terminated abnormally; NetLog may be incomplete</source>
        <translation>انتهى المتصفح بشكل غير طبيعي؛ قد يكون NetLog غير مكتمل</translation>
    </message>
    <message>
        <source>Chromium NetLog was enabled, but the artifact was not created or could not be read</source>
        <translation>كان Chromium NetLog مفعّلًا، لكن الأثر لم يُنشأ أو تعذّرت قراءته</translation>
    </message>
    <message>
        <source>Chromium NetLog capture was disabled</source>
        <translation>كان التقاط Chromium NetLog معطّلًا</translation>
    </message>
    <message>
        <source>ACQUISITION SESSION VIDEO RECORDING:</source>
        <translation>تسجيل فيديو جلسة الاستحواذ:</translation>
    </message>
    <message>
        <source>Video recording was disabled for this acquisition</source>
        <translation>كان تسجيل الفيديو لهذا الاستحواذ معطّلًا</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>المجلد:</translation>
    </message>
    <message>
        <source>Video Logs:</source>
        <translation>سجلات الفيديو:</translation>
    </message>
    <message>
        <source>LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:</source>
        <translation>قائمة الأدلة التي تشكّل جزءًا من جلسة الاستحواذ هذه:</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Evidence Type</source>
        <translation>نوع الدليل</translation>
    </message>
    <message>
        <source>Evidence Package Filename</source>
        <translation>اسم ملف حزمة الدليل</translation>
    </message>
    <message>
        <source>Integrity Hash (SHA2_256)</source>
        <translation>تجزئة السلامة (SHA2_256)</translation>
    </message>
    <message>
        <source>No evidence was collected during this acquisition.</source>
        <translation>لم يُجمع أي دليل خلال هذا الاستحواذ.</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>التعليق:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>معرّف الجهاز:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>عنوان URL:</translation>
    </message>
    <message>
        <source>UA:</source>
        <translation>وكيل المستخدم:</translation>
    </message>
    <message>
        <source>Title Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>العنوان الأيمن:</translation>
    </message>
    <message>
        <source>URL Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>عنوان URL الأيمن:</translation>
    </message>
    <message>
        <source>UA Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>وكيل المستخدم الأيمن:</translation>
    </message>
    <message>
        <source>Title Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>العنوان الأيسر:</translation>
    </message>
    <message>
        <source>URL Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>عنوان URL الأيسر:</translation>
    </message>
    <message>
        <source>UA Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>وكيل المستخدم الأيسر:</translation>
    </message>
    <message>
        <source>Evidence preview is unavailable.</source>
        <translation>معاينة الدليل غير متاحة.</translation>
    </message>
    <message>
        <source>Download File Name</source>
        <translation>اسم ملف التنزيل</translation>
    </message>
    <message>
        <source>Video file information is unavailable.</source>
        <translation>معلومات ملف الفيديو غير متاحة.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Video file name:</source>
        <translation>اسم ملف الفيديو:</translation>
    </message>
    <message>
        <source>Downloaded file name:</source>
        <translation>اسم الملف المُنزّل:</translation>
    </message>
    <message>
        <source>Video title:</source>
        <translation>عنوان الفيديو:</translation>
    </message>
    <message>
        <source>Video URL:</source>
        <translation>عنوان URL للفيديو:</translation>
    </message>
    <message>
        <source>Video file hash (SHA2_256):</source>
        <translation>تجزئة ملف الفيديو (SHA2_256):</translation>
    </message>
    <message>
        <source>Downloaded file hash (SHA2_256):</source>
        <translation>تجزئة الملف المُنزّل (SHA2_256):</translation>
    </message>
    <message>
        <source>Evidence %1 (continued)</source>
        <translation>الدليل %1 (تابع)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>وكيل المستخدم</translation>
    </message>
    <message>
        <source>Evidence Report</source>
        <translation>تقرير الدليل</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>معرّف الجهاز</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Parent Case ID</source>
        <translation>معرّف القضية الأم</translation>
    </message>
    <message>
        <source>Parent Acquisition ID</source>
        <translation>معرّف الاستحواذ الأم</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>معرّف الدليل</translation>
    </message>
    <message>
        <source>Evidence Owner</source>
        <translation>مالك الدليل</translation>
    </message>
    <message>
        <source>Investigator Name</source>
        <translation>اسم المحقق</translation>
    </message>
    <message>
        <source>Timestamp
(display time zone)</source>
        <translation>الطابع الزمني
(المنطقة الزمنية للعرض)</translation>
    </message>
    <message>
        <source>Display Time Zone</source>
        <translation>المنطقة الزمنية للعرض</translation>
    </message>
    <message>
        <source>Quorvex Version</source>
        <translation>إصدار Quorvex</translation>
    </message>
    <message>
        <source>Kalvent Version</source>
        <translation>إصدار Kalvent</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>EVIDENCE SUMMARY</source>
        <translation>ملخص الدليل</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>تفاصيل الدليل</translation>
    </message>
    <message>
        <source>EVIDENCE PREVIEW</source>
        <translation>معاينة الدليل</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>اسم الملف الأصلي</translation>
    </message>
    <message>
        <source>Secure Archive Name</source>
        <translation>اسم الأرشيف الآمن</translation>
    </message>
    <message>
        <source>Archive Password</source>
        <translation>كلمة مرور الأرشيف</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>SHA2_256 Hash</source>
        <translation>تجزئة SHA2_256</translation>
    </message>
    <message>
        <source>SECURED FILE DOWNLOAD INFORMATION</source>
        <translation>معلومات تنزيل الملف الآمن</translation>
    </message>
    <message>
        <source>FILE DOWNLOAD INFORMATION</source>
        <translation>معلومات تنزيل الملف</translation>
    </message>
    <message>
        <source>Video Title</source>
        <translation>عنوان الفيديو</translation>
    </message>
    <message>
        <source>Original Video URL</source>
        <translation>URL الأصلي للفيديو</translation>
    </message>
    <message>
        <source>Video File Name</source>
        <translation>اسم ملف الفيديو</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>VIDEO DETAILS</source>
        <translation>تفاصيل الفيديو</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>URL الفيديو</translation>
    </message>
    <message>
        <source>ASSOCIATED DOWNLOADS</source>
        <translation>التنزيلات المرتبطة</translation>
    </message>
    <message>
        <source>EVIDENCE PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>تفاصيل حزمة الدليل وقيم التجزئة</translation>
    </message>
    <message>
        <source>File Size (Bytes)</source>
        <translation>حجم الملف (بايت)</translation>
    </message>
    <message>
        <source>Creation Date
(display time zone)</source>
        <translation>تاريخ الإنشاء
(المنطقة الزمنية للعرض)</translation>
    </message>
    <message>
        <source>MD5_128 Hash</source>
        <translation>تجزئة MD5_128</translation>
    </message>
    <message>
        <source>SHA3_256 Hash</source>
        <translation>تجزئة SHA3_256</translation>
    </message>
    <message>
        <source>The entire evidence content has been included into an archive (.zip file), saved and hashed as below:</source>
        <translation>أُدرج محتوى الدليل بالكامل في أرشيف (ملف ⁦.zip⁩)، وحُفظ وحُسبت تجزئته كما يلي:</translation>
    </message>
    <message>
        <source>SOCIAL PROFILE METADATA</source>
        <translation>البيانات الوصفية للملف الشخصي الاجتماعي</translation>
    </message>
    <message>
        <source>SOCIAL POST METADATA</source>
        <translation>البيانات الوصفية للمنشور الاجتماعي</translation>
    </message>
    <message>
        <source> - LEFT BROWSER</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation> - المتصفح الأيمن</translation>
    </message>
    <message>
        <source> - RIGHT BROWSER</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation> - المتصفح الأيسر</translation>
    </message>
    <message>
        <source> (from URL)</source>
        <translation> (من URL)</translation>
    </message>
    <message>
        <source>Conflict: </source>
        <translation>تعارض: </translation>
    </message>
    <message>
        <source>Unresolved: </source>
        <translation>غير محسوم: </translation>
    </message>
    <message>
        <source> | %1 further candidates; see metadata artifact</source>
        <translation> | %1 مرشحًا إضافيًا؛ راجع أثر البيانات الوصفية</translation>
    </message>
    <message>
        <source>, %1 fractional digits</source>
        <translation>، %1 من الخانات العشرية</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>المنصة</translation>
    </message>
    <message>
        <source>Document URL</source>
        <translation>URL المستند</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>URL الهدف</translation>
    </message>
    <message>
        <source>Publication raw value</source>
        <translation>القيمة الخام للنشر</translation>
    </message>
    <message>
        <source>Profile detail</source>
        <translation>تفصيل الملف الشخصي</translation>
    </message>
    <message>
        <source>Reaction</source>
        <translation>التفاعل</translation>
    </message>
    <message>
        <source>Profile details omitted</source>
        <translation>حُذفت تفاصيل الملف الشخصي</translation>
    </message>
    <message>
        <source>Reaction items omitted</source>
        <translation>حُذفت عناصر التفاعل</translation>
    </message>
    <message>
        <source>Profile detail observations omitted</source>
        <translation>حُذفت عمليات رصد تفاصيل الملف الشخصي</translation>
    </message>
    <message>
        <source>Reaction observations omitted</source>
        <translation>حُذفت عمليات رصد التفاعل</translation>
    </message>
    <message>
        <source>Rule version</source>
        <translation>إصدار القاعدة</translation>
    </message>
    <message>
        <source>Observed at UTC</source>
        <translation>وقت الرصد UTC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>المرسل</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>موضوع البريد الإلكتروني</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1 (%2): the request and response bodies observed from then on were not stored, and the HAR entries from then on hold none</source>
        <translation>توقف مخزن الحركة عن الكتابة في %1، وسبب ذلك: %2. لم تُحفظ محتويات الطلبات والاستجابات التي رُصدت منذ ذلك الحين، ولا تحوي إدخالات HAR منذ ذلك الحين شيئًا منها</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>الوكيل:</translation>
    </message>
    <message numerus="yes">
        <source>When the acquisition was closed, %n response(s) were still loading: the HAR holds each as cut by the close, incomplete, with the reason and the bytes received until then</source>
        <translation>
            <numerusform>عند إغلاق الاستحواذ لم تكن أي استجابة (%n) قيد التحميل: يحفظ ملف HAR كل استجابة مقطوعة بالإغلاق، غير مكتملة، مع السبب والبايتات المستلمة حتى ذلك الحين</numerusform>
            <numerusform>عند إغلاق الاستحواذ كانت استجابة واحدة (%n) لا تزال قيد التحميل: يحفظها ملف HAR مقطوعة بالإغلاق، غير مكتملة، مع السبب والبايتات المستلمة حتى ذلك الحين</numerusform>
            <numerusform>عند إغلاق الاستحواذ كانت استجابتان (%n) لا تزالان قيد التحميل: يحفظ ملف HAR كل واحدة منهما مقطوعة بالإغلاق، غير مكتملة، مع السبب والبايتات المستلمة حتى ذلك الحين</numerusform>
            <numerusform>عند إغلاق الاستحواذ كانت %n استجابات لا تزال قيد التحميل: يحفظ ملف HAR كل واحدة منها مقطوعة بالإغلاق، غير مكتملة، مع السبب والبايتات المستلمة حتى ذلك الحين</numerusform>
            <numerusform>عند إغلاق الاستحواذ كانت %n استجابة لا تزال قيد التحميل: يحفظ ملف HAR كل واحدة منها مقطوعة بالإغلاق، غير مكتملة، مع السبب والبايتات المستلمة حتى ذلك الحين</numerusform>
            <numerusform>عند إغلاق الاستحواذ كانت %n استجابة لا تزال قيد التحميل: يحفظ ملف HAR كل واحدة منها مقطوعة بالإغلاق، غير مكتملة، مع السبب والبايتات المستلمة حتى ذلك الحين</numerusform>
        </translation>
    </message>
    <message>
        <source>When the acquisition was closed, responses were still loading whose number the page did not tell in time: the HAR holds each it saw as cut by the close, incomplete, with the reason</source>
        <translation>عند إغلاق الاستحواذ كانت هناك استجابات لا تزال قيد التحميل لم تُبلغ الصفحة عن عددها في الوقت المناسب: يحفظ ملف HAR كل ما رآه منها مقطوعًا بالإغلاق، غير مكتمل، مع السبب</translation>
    </message>
    <message>
        <source>The traffic of these tabs was not captured, and the HAR holds none of their requests and responses: %1</source>
        <translation>لم تُلتقط حركة علامات التبويب هذه، ولا يحوي HAR أي طلب أو استجابة منها: %1</translation>
    </message>
    <message>
        <source>The evidence contains a screenshot taken by the user using %1 Browser</source>
        <translation>يحتوي الدليل على لقطة شاشة التقطها المستخدم باستخدام متصفح %1</translation>
    </message>
    <message>
        <source>The evidence contains one or more screenshots that represent the entire loaded content inside the %1 Browser Tab.</source>
        <translation>يحتوي الدليل على لقطة شاشة أو أكثر تمثّل كامل المحتوى المحمّل في علامة تبويب متصفح %1.</translation>
    </message>
    <message>
        <source>The evidence contains the source code extracted from the page loaded inside the %1 Browser Tab.</source>
        <translation>يحتوي الدليل على الشيفرة المصدرية المستخرجة من الصفحة المحمّلة في علامة تبويب متصفح %1.</translation>
    </message>
    <message>
        <source>The evidence contains a file downloaded by the user using %1 Browser</source>
        <translation>يحتوي الدليل على ملف نزّله المستخدم باستخدام متصفح %1</translation>
    </message>
    <message>
        <source>The evidence contains a region defined by user %1 Browser</source>
        <translation>يحتوي الدليل على منطقة حدّدها المستخدم في متصفح %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>محجوب</translation>
    </message>
    <message>
        <source>Save System Info:</source>
        <translation>حفظ معلومات النظام:</translation>
    </message>
    <message>
        <source>Save Certificates:</source>
        <translation>حفظ الشهادات:</translation>
    </message>
    <message>
        <source>Advanced Resources Collection:</source>
        <translation>الجمع المتقدم للموارد:</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection:</source>
        <translation>الجمع المتقدم لملفات تعريف الارتباط:</translation>
    </message>
    <message>
        <source>Content Language:</source>
        <translation>لغة المحتوى:</translation>
    </message>
    <message>
        <source>PCAP Filename:</source>
        <translation>اسم ملف PCAP:</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was enabled, but the artifact was not created or could not be read</source>
        <translation>كان تفريغ حركة شبكة التطبيق (HAR) مفعّلًا، لكن الأثر لم يُنشأ أو تعذّرت قراءته</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was disabled</source>
        <translation>كان تفريغ حركة شبكة التطبيق (HAR) معطّلًا</translation>
    </message>
    <message>
        <source>No SSL keys have been saved from the web browser profile.</source>
        <translation>لم تُحفظ أي مفاتيح SSL من ملف تعريف متصفح الويب.</translation>
    </message>
    <message>
        <source>The Network PCAP File holds no traffic to decrypt; the below SSL keys, which the web browser logged during the session, have been saved from the web browser profile.</source>
        <translation>لا يحوي ملف PCAP للشبكة أي حركة لفك تشفيرها؛ وحُفظت مفاتيح SSL أدناه، التي سجّلها متصفح الويب أثناء الجلسة، من ملف تعريف متصفح الويب.</translation>
    </message>
    <message>
        <source>PCAP File Size (Bytes):</source>
        <translation>حجم ملف PCAP (بايت):</translation>
    </message>
    <message>
        <source>The web browser logged no SSL keys during the session: the below file, saved from the web browser profile, is empty.</source>
        <translation>لم يسجّل متصفح الويب أي مفاتيح SSL أثناء الجلسة: الملف أدناه، المحفوظ من ملف تعريف متصفح الويب، فارغ.</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>وقت الإنشاء:</translation>
    </message>
    <message>
        <source>Closure Time:</source>
        <translation>وقت الإغلاق:</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>تاريخ الإنشاء:</translation>
    </message>
    <message>
        <source>Network traffic for this acquisition was disabled.</source>
        <translation>كان تسجيل حركة الشبكة لهذا الاستحواذ معطّلًا.</translation>
    </message>
    <message>
        <source>The network traffic of the entire acquisition session has been saved and the resulting Network PCAP File was saved with the following specifications.</source>
        <translation>حُفظت حركة الشبكة لجلسة الاستحواذ بأكملها، وحُفظ ملف PCAP الناتج للشبكة بالمواصفات التالية.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the Network PCAP File holds no traffic.</source>
        <translation>لم تُلتقط حركة الشبكة لجلسة الاستحواذ: لا يحوي ملف PCAP للشبكة أي حركة.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured.</source>
        <translation>لم تُلتقط حركة الشبكة لجلسة الاستحواذ.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2), and the Network PCAP File holds no traffic.</source>
        <translation>لم تُلتقط حركة الشبكة لجلسة الاستحواذ: فشل الالتقاط في %1، وسبب الفشل: %2. ولا يحوي ملف PCAP للشبكة أي حركة.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2).</source>
        <translation>لم تُلتقط حركة الشبكة لجلسة الاستحواذ: فشل الالتقاط في %1، وسبب الفشل: %2.</translation>
    </message>
    <message>
        <source>The network traffic capture of the acquisition session ended early, at %1 (%2): the resulting Network PCAP File holds only the traffic until then and was saved with the following specifications.</source>
        <translation>انتهى التقاط حركة الشبكة لجلسة الاستحواذ مبكرًا، في %1، وسبب ذلك: %2. لا يحوي ملف PCAP الناتج للشبكة إلا الحركة حتى ذلك الحين، وحُفظ بالمواصفات التالية.</translation>
    </message>
    <message>
        <source>The Network PCAP File was not created or could not be read.</source>
        <translation>لم يُنشأ ملف PCAP للشبكة أو تعذّرت قراءته.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>الطابع الزمني</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>%1 (%2 over TLS)</source>
        <extracomment>%1 is the server&apos;s address and port, %2 the protocol (&quot;IMAP&quot;, &quot;POP3&quot;).</extracomment>
        <translation>%1 (%2 عبر TLS)</translation>
    </message>
    <message>
        <source>ACQUISITION WARNINGS</source>
        <translation>تحذيرات الاستحواذ</translation>
    </message>
    <message>
        <source>These warnings and failures were noted during the acquisition, each with its reason:</source>
        <translation>سُجّلت هذه التحذيرات والإخفاقات أثناء الاستحواذ، مع سبب كل منها:</translation>
    </message>
    <message>
        <source>Dump Images:</source>
        <translation>تفريغ الصور:</translation>
    </message>
    <message>
        <source>Download Video:</source>
        <translation>تنزيل الفيديو:</translation>
    </message>
    <message>
        <source>The video recording of the acquisition session lasts %1 of the session&apos;s %2. The resulting Video File was saved with the following specifications</source>
        <translation>يستغرق تسجيل الفيديو لجلسة الاستحواذ %1 من مدة الجلسة البالغة %2. وحُفظ ملف الفيديو الناتج بالمواصفات التالية</translation>
    </message>
    <message>
        <source>Video recording was enabled for this acquisition, but no length of its video was recorded</source>
        <translation>كان تسجيل الفيديو مفعّلًا لهذا الاستحواذ، لكن لم تسجل مدة الفيديو</translation>
    </message>
    <message>
        <source>Title Left Browser</source>
        <extracomment>The page title of the main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>عنوان المتصفح الأيمن</translation>
    </message>
    <message>
        <source>URL Left Browser</source>
        <translation>عنوان URL للمتصفح الأيمن</translation>
    </message>
    <message>
        <source>User Agent
Left Browser</source>
        <extracomment>The user agent of the main view of the split window (see &quot;Title Left Browser&quot;).</extracomment>
        <translation>وكيل المستخدم
للمتصفح الأيمن</translation>
    </message>
    <message>
        <source>Title Right Browser</source>
        <extracomment>The page title of the split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>عنوان المتصفح الأيسر</translation>
    </message>
    <message>
        <source>URL Right Browser</source>
        <translation>عنوان URL للمتصفح الأيسر</translation>
    </message>
    <message>
        <source>User Agent
Right Browser</source>
        <extracomment>The user agent of the split view (see &quot;Title Right Browser&quot;).</extracomment>
        <translation>وكيل المستخدم
للمتصفح الأيسر</translation>
    </message>
    <message>
        <source>Device ID Left Browser</source>
        <extracomment>The address of the main view of the split window (see &quot;Title Left Browser&quot;); of a device, its identifier.</extracomment>
        <translation>معرّف الجهاز للمتصفح الأيمن</translation>
    </message>
    <message>
        <source>Device ID Right Browser</source>
        <extracomment>The address of the split view (see &quot;Title Right Browser&quot;); of a device, its identifier.</extracomment>
        <translation>معرّف الجهاز للمتصفح الأيسر</translation>
    </message>
    <message>
        <source>Email Subject:</source>
        <translation>موضوع البريد الإلكتروني:</translation>
    </message>
    <message>
        <source>Email Server ID:</source>
        <translation>معرّف الرسالة على الخادم:</translation>
    </message>
    <message>
        <source>Email Timestamp:</source>
        <translation>الطابع الزمني للرسالة:</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>المرسل:</translation>
    </message>
    <message>
        <source>Email Server ID</source>
        <translation>معرّف الرسالة على الخادم</translation>
    </message>
    <message>
        <source>Email Timestamp</source>
        <translation>الطابع الزمني للرسالة</translation>
    </message>
    <message>
        <source>Recorded Source:</source>
        <translation>المصدر المسجّل:</translation>
    </message>
    <message>
        <source>Error Page</source>
        <translation>صفحة الخطأ</translation>
    </message>
</context>
<context>
    <name>RuleActionList</name>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
</context>
<context>
    <name>RuleActionOptions</name>
    <message>
        <source>No action selected</source>
        <translation>لم يُحدَّد إجراء</translation>
    </message>
    <message>
        <source>No options for this action</source>
        <translation>لا توجد خيارات لهذا الإجراء</translation>
    </message>
</context>
<context>
    <name>RuleAssistantDialog</name>
    <message>
        <source>Rule Assistant</source>
        <translation>مساعد القواعد</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Close Rule Assistant</source>
        <translation>إغلاق مساعد القواعد</translation>
    </message>
    <message>
        <source>Valid rule drafts: %1</source>
        <translation>مسودات القواعد الصالحة: %1</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>إضافة قاعدة</translation>
    </message>
    <message>
        <source>Add rules</source>
        <translation>إضافة قواعد</translation>
    </message>
    <message>
        <source>Describe a rule...</source>
        <translation>صِف قاعدة...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>RuleAssistantLogic</name>
    <message>
        <source>I could not understand that as a supported ZOLT rule. No changes were made. Try, for example:</source>
        <translation>لم أتمكن من فهم ذلك كقاعدة ZOLT مدعومة. لم تُجرَ أي تغييرات. جرّب مثلًا:</translation>
    </message>
    <message>
        <source>Rule draft is ready.</source>
        <translation>مسودة القاعدة جاهزة.</translation>
    </message>
    <message>
        <source>The model returned an invalid rule draft.</source>
        <translation>أعاد النموذج مسودة قاعدة غير صالحة.</translation>
    </message>
    <message>
        <source>Unsupported scope: %1</source>
        <translation>نطاق غير مدعوم: %1</translation>
    </message>
    <message>
        <source>%1 is not supported by %2.</source>
        <translation>%1 غير مدعوم من %2.</translation>
    </message>
    <message>
        <source>%1 is not valid for %2.</source>
        <translation>%1 غير صالح لـ %2.</translation>
    </message>
    <message>
        <source>%1 needs a condition value.</source>
        <translation>يحتاج %1 إلى قيمة شرط.</translation>
    </message>
    <message>
        <source>%1 needs at least one comma-separated value.</source>
        <translation>يحتاج %1 إلى قيمة واحدة على الأقل مفصولة بفواصل.</translation>
    </message>
    <message>
        <source>%1 needs a numeric value.</source>
        <translation>يحتاج %1 إلى قيمة رقمية.</translation>
    </message>
    <message>
        <source>The generated rule has no actions.</source>
        <translation>لا تحتوي القاعدة المُنشأة على إجراءات.</translation>
    </message>
    <message>
        <source>%1 is not valid for the selected %2 conditions.</source>
        <translation>%1 غير صالح لشروط %2 المحددة.</translation>
    </message>
    <message>
        <source>The model generated %1 more than once.</source>
        <translation>أنشأ النموذج %1 أكثر من مرة.</translation>
    </message>
    <message>
        <source>%1 does not support %2.</source>
        <translation>%1 لا يدعم %2.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>يحتاج %1 إلى %2.</translation>
    </message>
    <message>
        <source>%1 has an invalid %2.</source>
        <translation>لـ %1 قيمة %2 غير صالحة.</translation>
    </message>
    <message>
        <source>Generated rule</source>
        <translation>القاعدة المُنشأة</translation>
    </message>
    <message>
        <source>I could not use that draft: %1</source>
        <translation>لم أتمكن من استخدام تلك المسودة: %1</translation>
    </message>
    <message>
        <source>The generated draft failed validation: %1</source>
        <translation>فشلت المسودة المُنشأة في التحقق: %1</translation>
    </message>
</context>
<context>
    <name>RuleConditionList</name>
    <message>
        <source>Advanced conditions</source>
        <translation>شروط متقدمة</translation>
    </message>
    <message>
        <source>No conditions</source>
        <translation>لا توجد شروط</translation>
    </message>
    <message>
        <source>comma-separated values</source>
        <translation>قيم مفصولة بفواصل</translation>
    </message>
    <message>
        <source>regex pattern</source>
        <translation>نمط تعبير نمطي</translation>
    </message>
    <message>
        <source>number</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>value</source>
        <translation>قيمة</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>بلا قيمة</translation>
    </message>
</context>
<context>
    <name>RuleEditorLogic</name>
    <message>
        <source>%1 must be a JSON array</source>
        <translation>يجب أن يكون %1 مصفوفة JSON</translation>
    </message>
    <message>
        <source>%1 must be a JSON object</source>
        <translation>يجب أن يكون %1 كائن JSON</translation>
    </message>
    <message>
        <source>All (AND)</source>
        <translation>الكل (AND)</translation>
    </message>
    <message>
        <source>Any (OR)</source>
        <translation>أيٌّ منها (OR)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>يساوي</translation>
    </message>
    <message>
        <source>Not equals</source>
        <translation>لا يساوي</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>يحتوي على</translation>
    </message>
    <message>
        <source>Does not contain</source>
        <translation>لا يحتوي على</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>يبدأ بـ</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>ينتهي بـ</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>تعبير نمطي</translation>
    </message>
    <message>
        <source>Is true</source>
        <translation>صحيح</translation>
    </message>
    <message>
        <source>Is false</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>أكبر من</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>أكبر من أو يساوي</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>أصغر من</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>أصغر من أو يساوي</translation>
    </message>
    <message>
        <source>In</source>
        <translation>ضمن</translation>
    </message>
    <message>
        <source>Not in</source>
        <translation>ليس ضمن</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>قاعدة</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <translation> (معطّل)</translation>
    </message>
    <message>
        <source>Condition %1 has no field</source>
        <translation>الشرط %1 ليس له حقل</translation>
    </message>
    <message>
        <source>Condition %1 has no value</source>
        <translation>الشرط %1 ليس له قيمة</translation>
    </message>
    <message>
        <source>Condition %1 needs at least one comma-separated value</source>
        <translation>يحتاج الشرط %1 إلى قيمة واحدة على الأقل مفصولة بفواصل</translation>
    </message>
    <message>
        <source>Condition %1 value must be numeric</source>
        <translation>يجب أن تكون قيمة الشرط %1 رقمية</translation>
    </message>
    <message>
        <source>Condition %1 value must be true or false</source>
        <translation>يجب أن تكون قيمة الشرط %1 true أو false</translation>
    </message>
    <message>
        <source>Condition %1 value is not valid for %2</source>
        <translation>قيمة الشرط %1 غير صالحة لـ %2</translation>
    </message>
    <message>
        <source>Cooldown (seconds)</source>
        <translation>فترة التهدئة (بالثواني)</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>السبب</translation>
    </message>
    <message>
        <source>why this was blocked</source>
        <translation>سبب الحظر</translation>
    </message>
    <message>
        <source>User message</source>
        <translation>رسالة المستخدم</translation>
    </message>
    <message>
        <source>optional message</source>
        <translation>رسالة اختيارية</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>optional log message</source>
        <translation>رسالة سجل اختيارية</translation>
    </message>
    <message>
        <source>Include context</source>
        <translation>تضمين السياق</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>الخطورة</translation>
    </message>
    <message>
        <source>optional alert message</source>
        <translation>رسالة تنبيه اختيارية</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>human-readable event text</source>
        <translation>نص الحدث المقروء للبشر</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>URL الهدف</translation>
    </message>
    <message>
        <source>Preserve query</source>
        <translation>الإبقاء على الاستعلام</translation>
    </message>
    <message>
        <source>Match mode</source>
        <translation>وضع المطابقة</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>text or regular expression</source>
        <translation>نص أو تعبير نمطي</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>الاستبدال</translation>
    </message>
    <message>
        <source>replacement text (may be empty)</source>
        <translation>نص الاستبدال (يمكن أن يكون فارغًا)</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>حساس لحالة الأحرف</translation>
    </message>
    <message>
        <source>Action %1 is not valid for the current %2 condition property</source>
        <translation>الإجراء %1 غير صالح لخاصية شرط %2 الحالية</translation>
    </message>
    <message>
        <source>Action %1 needs %2</source>
        <translation>يحتاج الإجراء %1 إلى %2</translation>
    </message>
</context>
<context>
    <name>RuleListPanel</name>
    <message>
        <source>Rules</source>
        <translation>القواعد</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>قاعدة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>RuleManagerBackend</name>
    <message>
        <source>ZOLT Rule Manager - %1</source>
        <translation>مدير قواعد ZOLT - %1</translation>
    </message>
    <message>
        <source>File does not exist yet. Empty rules file is ready.</source>
        <translation>الملف غير موجود بعد. ملف قواعد فارغ جاهز.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>تعذّر فتح %1: %2</translation>
    </message>
    <message>
        <source>Invalid rules JSON: %1</source>
        <translation>JSON القواعد غير صالح: %1</translation>
    </message>
    <message>
        <source>Invalid rules JSON: root property &apos;rules&apos; must be an array</source>
        <translation>JSON القواعد غير صالح: يجب أن تكون الخاصية الجذرية &apos;rules&apos; مصفوفة</translation>
    </message>
    <message>
        <source>Unsupported rules format version</source>
        <translation>إصدار تنسيق القواعد غير مدعوم</translation>
    </message>
    <message>
        <source>Loaded %1 rules</source>
        <translation>حُمّلت %1 قاعدة</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>Could not write all data to %1: %2</source>
        <translation>تعذّرت كتابة جميع البيانات في %1: %2</translation>
    </message>
    <message>
        <source>Could not replace %1 safely: %2</source>
        <translation>تعذّر استبدال %1 بأمان: %2</translation>
    </message>
    <message>
        <source>Saved %1 rules to %2</source>
        <translation>حُفظت %1 قاعدة في %2</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>قاعدة جديدة</translation>
    </message>
    <message>
        <source>Rule %1 has invalid action %2 for scope %3 at position %4</source>
        <translation>للقاعدة %1 إجراء غير صالح %2 للنطاق %3 في الموضع %4</translation>
    </message>
    <message>
        <source>Rule %1 action %2 does not support cooldown_seconds</source>
        <translation>الإجراء %2 في القاعدة %1 لا يدعم cooldown_seconds</translation>
    </message>
    <message>
        <source>Rule %1 action %2 cooldown_seconds must be a non-negative integer</source>
        <translation>يجب أن تكون قيمة cooldown_seconds للإجراء %2 في القاعدة %1 عددًا صحيحًا غير سالب</translation>
    </message>
    <message>
        <source>Rule %1 action %2 is not valid for all condition properties</source>
        <translation>الإجراء %2 في القاعدة %1 غير صالح لجميع خصائص الشروط</translation>
    </message>
    <message>
        <source>Rule %1 RedirectToUrl action requires an absolute target URL</source>
        <translation>يتطلب الإجراء RedirectToUrl في القاعدة %1 عنوان URL مطلقًا للهدف</translation>
    </message>
    <message>
        <source>Rule %1 TakeScreenshot action has unsupported format %2</source>
        <translation>للإجراء TakeScreenshot في القاعدة %1 تنسيق غير مدعوم %2</translation>
    </message>
    <message>
        <source>Rule %1 Log action has unsupported level %2</source>
        <translation>للإجراء Log في القاعدة %1 مستوى غير مدعوم %2</translation>
    </message>
    <message>
        <source>Rule %1 Alert action has unsupported severity %2</source>
        <translation>للإجراء Alert في القاعدة %1 خطورة غير مدعومة %2</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action requires a name</source>
        <translation>يتطلب الإجراء CreateEvent في القاعدة %1 اسمًا</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action has unsupported severity %2</source>
        <translation>للإجراء CreateEvent في القاعدة %1 خطورة غير مدعومة %2</translation>
    </message>
    <message>
        <source>Rule %1 %2 action is invalid: %3</source>
        <translation>الإجراء %2 في القاعدة %1 غير صالح: %3</translation>
    </message>
    <message>
        <source>Rule %1 cooldown_seconds must be a non-negative integer</source>
        <translation>يجب أن تكون قيمة cooldown_seconds في القاعدة %1 عددًا صحيحًا غير سالب</translation>
    </message>
    <message>
        <source>Rule %1 conditions must be an object</source>
        <translation>يجب أن تكون شروط القاعدة %1 كائنًا</translation>
    </message>
    <message>
        <source>Rule %1 has empty id</source>
        <translation>معرّف القاعدة %1 فارغ</translation>
    </message>
    <message>
        <source>Duplicate rule id: %1</source>
        <translation>معرّف قاعدة مكرر: %1</translation>
    </message>
    <message>
        <source>Rule %1 has invalid scope: %2</source>
        <translation>للقاعدة %1 نطاق غير صالح: %2</translation>
    </message>
    <message>
        <source>Rule %1 has invalid direction %2 for scope %3</source>
        <translation>للقاعدة %1 اتجاه غير صالح %2 للنطاق %3</translation>
    </message>
    <message>
        <source>Rule %1 has no actions</source>
        <translation>لا تحتوي القاعدة %1 على إجراءات</translation>
    </message>
    <message>
        <source>Rules file is valid</source>
        <translation>ملف القواعد صالح</translation>
    </message>
</context>
<context>
    <name>RuleManagerHeader</name>
    <message>
        <source>Minimize window</source>
        <translation>تصغير النافذة</translation>
    </message>
    <message>
        <source>Close Rule Manager</source>
        <translation>إغلاق مدير القواعد</translation>
    </message>
    <message>
        <source>Rule Assistant</source>
        <translation>مساعد القواعد</translation>
    </message>
    <message>
        <source>New rules file</source>
        <translation>ملف قواعد جديد</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>تحميل ملف قواعد</translation>
    </message>
</context>
<context>
    <name>RuleManagerView</name>
    <message>
        <source>Describe the rule you want to create. I will prepare a validated draft for you to review.</source>
        <translation>صِف القاعدة التي تريد إنشاءها. سأُعدّ لك مسودة مُتحقَّقًا منها لمراجعتها.</translation>
    </message>
    <message>
        <source>Rule Assistant unavailable</source>
        <translation>مساعد القواعد غير متاح</translation>
    </message>
    <message>
        <source>Could not save rules</source>
        <translation>تعذّر حفظ القواعد</translation>
    </message>
    <message>
        <source>Actions removed because they are not valid for the current condition property: %1</source>
        <translation>أُزيلت إجراءات لأنها غير صالحة لخاصية الشرط الحالية: %1</translation>
    </message>
    <message>
        <source>selected action</source>
        <translation>الإجراء المحدد</translation>
    </message>
    <message>
        <source>Choose a rules file first</source>
        <translation>اختر ملف قواعد أولًا</translation>
    </message>
    <message>
        <source>Empty rules file</source>
        <translation>ملف قواعد فارغ</translation>
    </message>
    <message>
        <source>Rule added</source>
        <translation>أُضيفت القاعدة</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>نسخة من %1</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>القاعدة</translation>
    </message>
    <message>
        <source>Rule duplicated</source>
        <translation>كُرّرت القاعدة</translation>
    </message>
    <message>
        <source>selected rule</source>
        <translation>القاعدة المحددة</translation>
    </message>
    <message>
        <source>Rule removed</source>
        <translation>أُزيلت القاعدة</translation>
    </message>
    <message>
        <source>Conditions JSON Logic</source>
        <translation>منطق الشروط JSON</translation>
    </message>
    <message>
        <source>Mapping JSON</source>
        <translation>ربط JSON</translation>
    </message>
    <message>
        <source>Event JSON</source>
        <translation>JSON الحدث</translation>
    </message>
    <message>
        <source>Transform JSON</source>
        <translation>JSON التحويل</translation>
    </message>
    <message>
        <source>Rule id is required</source>
        <translation>معرّف القاعدة مطلوب</translation>
    </message>
    <message>
        <source>Direction %1 is not valid for scope %2</source>
        <translation>الاتجاه %1 غير صالح للنطاق %2</translation>
    </message>
    <message>
        <source>Fix the current rule before adding the generated draft.</source>
        <translation>أصلح القاعدة الحالية قبل إضافة المسودة المُنشأة.</translation>
    </message>
    <message>
        <source>The generated draft could not be added: %1</source>
        <translation>تعذّرت إضافة المسودة المُنشأة: %1</translation>
    </message>
    <message>
        <source>Generated rules added: %1</source>
        <translation>القواعد المُنشأة المضافة: %1</translation>
    </message>
    <message>
        <source>Rules added to the current file: %1</source>
        <translation>القواعد المضافة إلى الملف الحالي: %1</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>تحميل ملف قواعد</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Rules file</source>
        <translation>ملف القواعد</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>التحقق من الصحة</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>الأولوية</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>الشروط</translation>
    </message>
    <message>
        <source>No conditions: this rule matches every event in the selected scope, domain, and URL.</source>
        <translation>لا توجد شروط: تطابق هذه القاعدة كل حدث في النطاق والنطاق الشبكي وعنوان URL المحددة.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>Action Properties</source>
        <translation>خصائص الإجراء</translation>
    </message>
    <message>
        <source>Rules Preview</source>
        <translation>معاينة القواعد</translation>
    </message>
    <message>
        <source>Rules files (*.json)</source>
        <translation>ملفات القواعد (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Create rules file</source>
        <translation>إنشاء ملف قواعد</translation>
    </message>
    <message>
        <source>Save rules file as</source>
        <translation>حفظ ملف القواعد باسم</translation>
    </message>
    <message>
        <source>Change scope</source>
        <translation>تغيير النطاق</translation>
    </message>
    <message>
        <source>Changing scope will remove all existing conditions for this rule.</source>
        <translation>سيؤدي تغيير النطاق إلى إزالة جميع الشروط الحالية لهذه القاعدة.</translation>
    </message>
    <message>
        <source>Scope changed and conditions cleared</source>
        <translation>تغيّر النطاق ومُسحت الشروط</translation>
    </message>
    <message>
        <source>Scope change cancelled</source>
        <translation>أُلغي تغيير النطاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Confirm removal</source>
        <translation>تأكيد الإزالة</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the rule &apos;%1&apos;?</source>
        <translation>هل أنت متأكد من أنك تريد إزالة القاعدة &apos;%1&apos;؟</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 action?</source>
        <translation>هل أنت متأكد من أنك تريد إزالة الإجراء %1؟</translation>
    </message>
    <message>
        <source>Removal cancelled</source>
        <translation>أُلغيت الإزالة</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>فشل الحفظ</translation>
    </message>
</context>
<context>
    <name>SaveSplitButton</name>
    <message>
        <source>Save rules file</source>
        <translation>حفظ ملف القواعد</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
</context>
<context>
    <name>SealingStamp</name>
    <message>
        <source>The RFC 3161 time stamp of the summary could not be obtained or verified.</source>
        <translation>تعذّر الحصول على الطابع الزمني RFC 3161 للملخص أو التحقق منه.</translation>
    </message>
    <message>
        <source>The blockchain time stamp of the summary failed: %1.</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;) or of the blockchain service&apos;s answer.</extracomment>
        <translation>فشل الطابع الزمني للملخص على سلسلة الكتل: %1.</translation>
    </message>
</context>
<context>
    <name>SecurityIndicatorsExport</name>
    <message>
        <source>Choose a valid CSV file location.</source>
        <translation>اختر موقعًا صالحًا لملف CSV.</translation>
    </message>
    <message>
        <source>Unable to open the CSV file: %1</source>
        <translation>تعذّر فتح ملف CSV: %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>تعذّرت كتابة ملف CSV: %1</translation>
    </message>
    <message>
        <source>Unable to save the CSV file: %1</source>
        <translation>تعذّر حفظ ملف CSV: %1</translation>
    </message>
</context>
<context>
    <name>SecurityInvestigator</name>
    <message>
        <source>Enter a valid HTTP(S) URL without user information, or a hostname.</source>
        <translation>أدخل عنوان URL صالحًا بـ HTTP(S) دون معلومات المستخدم، أو اسم مضيف.</translation>
    </message>
    <message>
        <source>Enter a hostname.</source>
        <translation>أدخل اسم مضيف.</translation>
    </message>
    <message>
        <source>Enter a hostname; use Reverse DNS for an IP address.</source>
        <translation>أدخل اسم مضيف؛ واستخدم DNS العكسي لعنوان IP.</translation>
    </message>
    <message>
        <source>Enter a valid hostname.</source>
        <translation>أدخل اسم مضيف صالحًا.</translation>
    </message>
    <message>
        <source>%1 (%2 %3; maximum %4).</source>
        <translation>%1 (%2 %3؛ الحد الأقصى %4).</translation>
    </message>
    <message>
        <source>Enter an IP address, domain, subnet, ASN, or HTTP(S) URL for AbuseIPDB.</source>
        <translation>أدخل عنوان IP أو نطاقًا أو شبكة فرعية أو ASN أو عنوان URL بـ HTTP(S) لـ AbuseIPDB.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address or subnet, ASN, or SHA-256 hash for URLScan.</source>
        <translation>أدخل عنوان URL بـ HTTP(S) أو نطاقًا أو عنوان IP أو شبكة فرعية أو ASN أو تجزئة SHA-256 لـ URLScan.</translation>
    </message>
    <message>
        <source>Enter a routable IPv4 address for GreyNoise.</source>
        <translation>أدخل عنوان IPv4 قابلًا للتوجيه لـ GreyNoise.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address, MD5, SHA-1, or SHA-256 hash for AlienVault OTX.</source>
        <translation>أدخل عنوان URL بـ HTTP(S) أو نطاقًا أو عنوان IP أو تجزئة MD5 أو SHA-1 أو SHA-256 لـ AlienVault OTX.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL without user information for Browserling.</source>
        <translation>أدخل عنوان URL بـ HTTP(S) دون معلومات المستخدم لـ Browserling.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>أدخل قيمة صالحة لهذا التحقيق.</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>أدخل نصًا للتحقيق فيه.</translation>
    </message>
    <message>
        <source>The web host setting of %1 is not a host name with an optional port: %2</source>
        <translation>إعداد مضيف الويب لـ %1 ليس اسم مضيف مع منفذ اختياري: %2</translation>
    </message>
    <message>
        <source>The DNS hostname is too long</source>
        <translation>اسم مضيف DNS طويل جدًا</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>حرفًا</translation>
    </message>
    <message>
        <source>The reverse DNS address is too long</source>
        <translation>عنوان DNS العكسي طويل جدًا</translation>
    </message>
    <message>
        <source>Enter a valid IPv4 or IPv6 address.</source>
        <translation>أدخل عنوان IPv4 أو IPv6 صالحًا.</translation>
    </message>
    <message>
        <source>Ready to perform a reverse DNS lookup for %1.</source>
        <translation>جاهز لإجراء بحث DNS عكسي عن %1.</translation>
    </message>
    <message>
        <source>Ready to resolve %1.</source>
        <translation>جاهز لتحليل %1.</translation>
    </message>
    <message>
        <source>The DNS input is too large</source>
        <translation>مُدخل DNS كبير جدًا</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>بايت UTF-8</translation>
    </message>
    <message>
        <source>Unsupported investigation operation.</source>
        <translation>عملية تحقيق غير مدعومة.</translation>
    </message>
    <message>
        <source>The external search input is too large</source>
        <translation>مُدخل البحث الخارجي كبير جدًا</translation>
    </message>
</context>
<context>
    <name>SecurityLimits</name>
    <message>
        <source>Selected text is too large</source>
        <translation>النص المحدد كبير جدًا</translation>
    </message>
    <message>
        <source>%1 (actual: %2; limit: %3).</source>
        <translation>%1 (الفعلي: %2؛ الحد: %3).</translation>
    </message>
</context>
<context>
    <name>SecurityRecordQuery</name>
    <message>
        <source>Non existent domain</source>
        <translation>نطاق غير موجود</translation>
    </message>
    <message>
        <source>Server failure</source>
        <translation>عطل في الخادم</translation>
    </message>
    <message>
        <source>Server refused to answer</source>
        <translation>رفض الخادم الإجابة</translation>
    </message>
    <message>
        <source>Server could not process query</source>
        <translation>تعذّر على الخادم معالجة الاستعلام</translation>
    </message>
    <message>
        <source>Invalid reply received</source>
        <translation>وردت إجابة غير صالحة</translation>
    </message>
    <message>
        <source>The system resolver cannot be initialised</source>
        <translation>تتعذّر تهيئة محلّل النظام</translation>
    </message>
    <message>
        <source>The name server did not answer</source>
        <translation>لم يُجب خادم الأسماء</translation>
    </message>
    <message>
        <source>Invalid domain name</source>
        <translation>اسم نطاق غير صالح</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>أُلغيت العملية</translation>
    </message>
    <message>
        <source>Invalid IPv4 address record</source>
        <translation>سجل عنوان IPv4 غير صالح</translation>
    </message>
    <message>
        <source>Invalid IPv6 address record</source>
        <translation>سجل عنوان IPv6 غير صالح</translation>
    </message>
    <message>
        <source>Invalid mail exchange record</source>
        <translation>سجل تبادل بريد غير صالح</translation>
    </message>
    <message>
        <source>Invalid name server record</source>
        <translation>سجل خادم أسماء غير صالح</translation>
    </message>
</context>
<context>
    <name>SecurityTools</name>
    <message>
        <source>Selected text is too large</source>
        <translation>النص المحدد كبير جدًا</translation>
    </message>
    <message>
        <source>DNS lookup failed: %1</source>
        <translation>فشل بحث DNS: %1</translation>
    </message>
    <message>
        <source>IP address: %1

Host name: %2</source>
        <translation>عنوان IP: %1

اسم المضيف: %2</translation>
    </message>
    <message>
        <source>No reverse DNS name was found for %1.</source>
        <translation>لم يُعثر على اسم DNS عكسي لـ %1.</translation>
    </message>
    <message>
        <source>Choose a local CSV file.</source>
        <translation>اختر ملف CSV محليًا.</translation>
    </message>
    <message>
        <source>Selected text is not valid Base64.</source>
        <translation>النص المحدد ليس Base64 صالحًا.</translation>
    </message>
    <message>
        <source>Selected text is not valid canonical Base64.</source>
        <translation>النص المحدد ليس Base64 قانونيًا صالحًا.</translation>
    </message>
    <message>
        <source>Decoded Base64 data is not valid UTF-8 text.</source>
        <translation>بيانات Base64 المفكوكة ليست نصًا صالحًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an incomplete percent escape.</source>
        <translation>يحتوي النص المرمّز لـ URL على تسلسل هروب مئوي غير مكتمل.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an invalid percent escape.</source>
        <translation>يحتوي النص المرمّز لـ URL على تسلسل هروب مئوي غير صالح.</translation>
    </message>
    <message>
        <source>URL-decoded data is not valid UTF-8 text.</source>
        <translation>البيانات المفكوكة من ترميز URL ليست نصًا صالحًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>Selected text contains a non-hexadecimal character.</source>
        <translation>يحتوي النص المحدد على حرف غير ست عشري.</translation>
    </message>
    <message>
        <source>Hexadecimal text must contain an even number of digits.</source>
        <translation>يجب أن يحتوي النص الست عشري على عدد زوجي من الخانات.</translation>
    </message>
    <message>
        <source>Decoded hexadecimal data is not valid UTF-8 text.</source>
        <translation>البيانات الست عشرية المفكوكة ليست نصًا صالحًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>Unsupported text transformation.</source>
        <translation>تحويل نص غير مدعوم.</translation>
    </message>
    <message>
        <source>Unsupported hash algorithm.</source>
        <translation>خوارزمية تجزئة غير مدعومة.</translation>
    </message>
    <message>
        <source>Unsupported decode or encode operation.</source>
        <translation>عملية فك ترميز أو ترميز غير مدعومة.</translation>
    </message>
</context>
<context>
    <name>StoredReason</name>
    <message>
        <source>cannot create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّر إنشاء %1: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّر إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 takes no new file: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>لا يقبل المجلد %1 ملفًا جديدًا: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s or a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّر حفظ %1: %2</translation>
    </message>
    <message>
        <source>cannot sync the folder of %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت مزامنة مجلد %1: %2</translation>
    </message>
    <message>
        <source>cannot sync %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت مزامنة %1: %2</translation>
    </message>
    <message>
        <source>cannot read back %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت إعادة قراءة %1: %2</translation>
    </message>
    <message>
        <source>cannot rename into place %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت إعادة تسمية %1 إلى مكانه: %2</translation>
    </message>
    <message>
        <source>the transfer ended before the whole file arrived: %1</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>انتهى النقل قبل أن يصل الملف كاملاً: %1</translation>
    </message>
    <message>
        <source>the file is larger than the in-memory limit of %1 bytes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>الملف أكبر من حدّ الذاكرة البالغ %1 بايت</translation>
    </message>
    <message>
        <source>the page that offered the file was left before the file was stored</source>
        <translation>تُركت الصفحة التي عرضت الملف قبل حفظ الملف</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1</source>
        <extracomment>%1 is the evidence&apos;s folder.</extracomment>
        <translation>فشل ضغط مجلد الدليل؛ حُفظ الدليل الأصلي: %1</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1 (%2)</source>
        <extracomment>%1 is the evidence&apos;s folder, %2 the archive writer&apos;s or the system&apos;s reason, in its own words.</extracomment>
        <translation>فشل ضغط مجلد الدليل؛ حُفظ الدليل الأصلي: %1 (%2)</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived</source>
        <translation>انتهت الجلسة قبل أن يصل الملف كاملاً</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived; cause: %1</source>
        <extracomment>%1 is what ended the session: a signal&apos;s name (SIGTERM) or one of the words &quot;the case manager ended&quot;, &quot;another program destroyed the acquisition window&quot;, &quot;the acquisition window was closed&quot;, &quot;the case manager was asked to end: …&quot;.</extracomment>
        <translation>انتهت الجلسة قبل أن يصل الملف كاملاً؛ السبب: %1</translation>
    </message>
    <message>
        <source>the capture ended before all of its files were recorded</source>
        <translation>انتهى الالتقاط قبل أن تُسجَّل جميع ملفاته</translation>
    </message>
    <message>
        <source>interrupt reason %1 (%2)</source>
        <extracomment>%1 is a number, %2 Chromium&apos;s name of the reason (SERVER_CONTENT_LENGTH_MISMATCH), kept as it is.</extracomment>
        <translation>سبب المقاطعة %1 (%2)</translation>
    </message>
    <message>
        <source>interrupt reason %1</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>سبب المقاطعة %1</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete</source>
        <translation>انتهت الجلسة قبل أن يكتمل الالتقاط</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete; cause: %1</source>
        <extracomment>%1 is what ended the session, in the words listed for the download&apos;s text &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>انتهت الجلسة قبل أن يكتمل الالتقاط؛ السبب: %1</translation>
    </message>
</context>
<context>
    <name>StoredWord</name>
    <message>
        <source>true</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>false</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Permission denied</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>العملية غير مسموح بها</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>نظام الملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>لم تبقَ مساحة على الجهاز</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>تم تجاوز حصة القرص</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>الملف موجود</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ليس مجلدًا</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>هذا مجلد</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>اسم الملف طويل جدًا</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>مستويات كثيرة جدًا من الروابط الرمزية</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>روابط كثيرة جدًا</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>خطأ في الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>السبب: %1</translation>
    </message>
</context>
<context>
    <name>SystemVars</name>
    <message>
        <source>Domain %1 not found!</source>
        <translation>لم يُعثر على النطاق %1!</translation>
    </message>
    <message>
        <source>Domain %1 not found, please check internet connection! (error: %2)</source>
        <translation>لم يُعثر على النطاق %1، يُرجى التحقق من الاتصال بالإنترنت! (الخطأ: %2)</translation>
    </message>
    <message>
        <source>%1 hours and %2 minutes and %3 seconds</source>
        <translation>%1 ساعة و%2 دقيقة و%3 ثانية</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityActionFeedback</name>
    <message>
        <source>Copied</source>
        <translation>نُسخ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>فشل إجراء الأمان.</translation>
    </message>
    <message>
        <source>Security action failed</source>
        <translation>فشل إجراء الأمان</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityContextMenuItem</name>
    <message>
        <source>Selected text exceeds the configured size limit.</source>
        <translation>يتجاوز النص المحدد حد الحجم المُعدّ.</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>الوصول إلى الحافظة معطّل بموجب السياسة.</translation>
    </message>
    <message>
        <source>The Security action did not return a result.</source>
        <translation>لم يُرجع إجراء الأمان نتيجة.</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>تعذّر نسخ النتيجة إلى الحافظة.</translation>
    </message>
    <message>
        <source>Unable to transform the selected text.</source>
        <translation>تعذّر تحويل النص المحدد.</translation>
    </message>
    <message>
        <source>Unable to decode or encode the selected text.</source>
        <translation>تعذّر فك ترميز النص المحدد أو ترميزه.</translation>
    </message>
    <message>
        <source>Unable to calculate the selected hash.</source>
        <translation>تعذّر حساب التجزئة المحددة.</translation>
    </message>
    <message>
        <source>Unable to convert the selected time.</source>
        <translation>تعذّر تحويل الوقت المحدد.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>متقدم...</translation>
    </message>
    <message>
        <source>No text selected - %1 disabled</source>
        <translation>لم يُحدَّد نص - %1 معطّل</translation>
    </message>
    <message>
        <source>Some actions are disabled by the selected-text size limit</source>
        <translation>بعض الإجراءات معطّلة بسبب حد حجم النص المحدد</translation>
    </message>
    <message>
        <source>Clipboard &amp; Text</source>
        <translation>الحافظة والنص</translation>
    </message>
    <message>
        <source>Copy Defanged</source>
        <translation>نسخ بصيغة مُحيَّدة</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>نسخ بعد إلغاء التحييد</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>نسخ بصيغة موحّدة</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>نسخ دون مسافات</translation>
    </message>
    <message>
        <source>Decode / Encode</source>
        <translation>فك الترميز / الترميز</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>فك ترميز Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>ترميز Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>فك ترميز URL</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>ترميز URL</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>فك الترميز الست عشري</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>ترميز ست عشري</translation>
    </message>
    <message>
        <source>Convert Time</source>
        <translation>تحويل الوقت</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>تنسيق تاريخ/وقت غير معروف</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; Local Time</source>
        <translation>ثوانٍ Unix -&gt; الوقت المحلي</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; UTC</source>
        <translation>ثوانٍ Unix -&gt; UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; Local Time</source>
        <translation>ميلي ثانية Unix -&gt; الوقت المحلي</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; UTC</source>
        <translation>ميلي ثانية Unix -&gt; UTC</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Seconds</source>
        <translation>التاريخ/الوقت -&gt; ثوانٍ Unix</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Milliseconds</source>
        <translation>التاريخ/الوقت -&gt; ميلي ثانية Unix</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>تحويل إلى UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>تحويل إلى الوقت المحلي</translation>
    </message>
    <message>
        <source>Copy Current Time</source>
        <translation>نسخ الوقت الحالي</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>التاريخ/الوقت المحلي</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>التاريخ/الوقت المحلي بالميلي ثانية</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>التاريخ/الوقت بتوقيت UTC</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>التاريخ/الوقت بتوقيت UTC بالميلي ثانية</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 محلي</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>ثوانٍ Unix</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>ميلي ثانية Unix</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>التجزئة</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>نسخ MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>نسخ SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>نسخ SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>نسخ SHA-512</translation>
    </message>
    <message>
        <source>Investigate</source>
        <translation>تحقيق</translation>
    </message>
    <message>
        <source>Search VirusTotal</source>
        <translation>البحث في VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>البحث في AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>البحث في URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>فتح في Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>البحث في GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>البحث في Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>البحث في AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>البحث في Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>البحث في Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>بحث DNS</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>DNS العكسي</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>تحليل</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>استخراج المؤشرات</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>تحديد نوع النص</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>فك ترميز JWT</translation>
    </message>
    <message>
        <source>Open in CyberChef</source>
        <translation>فتح في CyberChef</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityInvestigationDialog</name>
    <message>
        <source>Search VirusTotal</source>
        <translation>البحث في VirusTotal</translation>
    </message>
    <message>
        <source>VirusTotal</source>
        <translation>VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>البحث في AbuseIPDB</translation>
    </message>
    <message>
        <source>AbuseIPDB</source>
        <translation>AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>البحث في URLScan</translation>
    </message>
    <message>
        <source>URLScan</source>
        <translation>URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>فتح في Browserling</translation>
    </message>
    <message>
        <source>Browserling</source>
        <translation>Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>البحث في GreyNoise</translation>
    </message>
    <message>
        <source>GreyNoise</source>
        <translation>GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>البحث في Shodan</translation>
    </message>
    <message>
        <source>Shodan</source>
        <translation>Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>البحث في AlienVault OTX</translation>
    </message>
    <message>
        <source>AlienVault OTX</source>
        <translation>AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>البحث في Hybrid Analysis</translation>
    </message>
    <message>
        <source>Hybrid Analysis</source>
        <translation>Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>البحث في Google</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>بحث DNS</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>DNS العكسي</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>أدخل نصًا للتحقيق فيه.</translation>
    </message>
    <message>
        <source>Input cannot be empty.</source>
        <translation>لا يمكن أن يكون المُدخل فارغًا.</translation>
    </message>
    <message>
        <source>Unable to prepare this investigation.</source>
        <translation>تعذّر تجهيز هذا التحقيق.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>أدخل قيمة صالحة لهذا التحقيق.</translation>
    </message>
    <message>
        <source>DNS queries send this value to the configured resolver.</source>
        <translation>ترسل استعلامات DNS هذه القيمة إلى المحلّل المُعدّ.</translation>
    </message>
    <message>
        <source>Opening sends this URL to Browserling, whose remote browser may request the target.</source>
        <translation>يؤدي الفتح إلى إرسال عنوان URL هذا إلى Browserling، وقد يطلب متصفحه البعيد الهدف.</translation>
    </message>
    <message>
        <source>Opening sends this value to %1.</source>
        <translation>يؤدي الفتح إلى إرسال هذه القيمة إلى %1.</translation>
    </message>
    <message>
        <source>Opening sends this value to the selected provider.</source>
        <translation>يؤدي الفتح إلى إرسال هذه القيمة إلى المزوّد المحدد.</translation>
    </message>
    <message>
        <source>DNS lookup in progress...</source>
        <translation>بحث DNS قيد التنفيذ...</translation>
    </message>
    <message>
        <source>Unable to start DNS lookup.</source>
        <translation>تعذّر بدء بحث DNS.</translation>
    </message>
    <message>
        <source>No DNS records found.</source>
        <translation>لم يُعثر على سجلات DNS.</translation>
    </message>
    <message>
        <source>DNS lookup failed.</source>
        <translation>فشل بحث DNS.</translation>
    </message>
    <message>
        <source>DNS lookup completed. Queries are sent to the configured resolver.</source>
        <translation>اكتمل بحث DNS. تُرسل الاستعلامات إلى المحلّل المُعدّ.</translation>
    </message>
    <message>
        <source>DNS lookup failed. You can correct the input and run it again.</source>
        <translation>فشل بحث DNS. يمكنك تصحيح المُدخل وتشغيله مرة أخرى.</translation>
    </message>
    <message>
        <source>DNS lookup timed out.</source>
        <translation>انتهت مهلة بحث DNS.</translation>
    </message>
    <message>
        <source>DNS lookup timed out. You can run it again.</source>
        <translation>انتهت مهلة بحث DNS. يمكنك تشغيله مرة أخرى.</translation>
    </message>
    <message>
        <source>Investigate Advanced</source>
        <translation>تحقيق متقدم</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>النص المحدد</translation>
    </message>
    <message>
        <source>Investigation</source>
        <translation>التحقيق</translation>
    </message>
    <message>
        <source>Preview / Result</source>
        <translation>المعاينة / النتيجة</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTextContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTransformDialog</name>
    <message>
        <source>Copy Defanged</source>
        <translation>نسخ بصيغة مُحيَّدة</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>نسخ بعد إلغاء التحييد</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>نسخ بصيغة موحّدة</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>نسخ دون مسافات</translation>
    </message>
    <message>
        <source>Unix Seconds → Local Time</source>
        <translation>ثوانٍ Unix ← الوقت المحلي</translation>
    </message>
    <message>
        <source>Unix Seconds → UTC</source>
        <translation>ثوانٍ Unix ← UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds → Local Time</source>
        <translation>ميلي ثانية Unix ← الوقت المحلي</translation>
    </message>
    <message>
        <source>Unix Milliseconds → UTC</source>
        <translation>ميلي ثانية Unix ← UTC</translation>
    </message>
    <message>
        <source>Date/Time → Unix Seconds</source>
        <translation>التاريخ/الوقت ← ثوانٍ Unix</translation>
    </message>
    <message>
        <source>Date/Time → Unix Milliseconds</source>
        <translation>التاريخ/الوقت ← ميلي ثانية Unix</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>تحويل إلى UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>تحويل إلى الوقت المحلي</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>فك ترميز Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>ترميز Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>فك ترميز URL</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>ترميز URL</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>فك الترميز الست عشري</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>ترميز ست عشري</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>التاريخ/الوقت المحلي</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>التاريخ/الوقت المحلي بالميلي ثانية</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>التاريخ/الوقت بتوقيت UTC</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>التاريخ/الوقت بتوقيت UTC بالميلي ثانية</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 محلي</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>ثوانٍ Unix</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>ميلي ثانية Unix</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>استخراج المؤشرات</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>تحديد نوع النص</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>فك ترميز JWT</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>نسخ MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>نسخ SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>نسخ SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>نسخ SHA-512</translation>
    </message>
    <message>
        <source>Copy Advanced</source>
        <translation>نسخ متقدم</translation>
    </message>
    <message>
        <source>Time Advanced</source>
        <translation>الوقت - متقدم</translation>
    </message>
    <message>
        <source>Decode / Encode Advanced</source>
        <translation>فك الترميز / الترميز - متقدم</translation>
    </message>
    <message>
        <source>Current Time Advanced</source>
        <translation>الوقت الحالي - متقدم</translation>
    </message>
    <message>
        <source>Analyze Advanced</source>
        <translation>تحليل متقدم</translation>
    </message>
    <message>
        <source>Hash Advanced</source>
        <translation>التجزئة - متقدم</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>النص المحدد</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>نص الإدخال</translation>
    </message>
    <message>
        <source>Interpreted as %1</source>
        <translation>مُفسَّر على أنه %1</translation>
    </message>
    <message>
        <source>Detected %1</source>
        <translation>اكتُشف %1</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>التنسيق %1</translation>
    </message>
    <message>
        <source>Locale %1</source>
        <translation>الإعدادات المحلية %1</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>المنطقة الزمنية %1</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>تعذّر نسخ النتيجة إلى الحافظة.</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>فشل إجراء الأمان.</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>الوصول إلى الحافظة معطّل بموجب السياسة.</translation>
    </message>
    <message>
        <source>No indicators are available to copy.</source>
        <translation>لا توجد مؤشرات متاحة للنسخ.</translation>
    </message>
    <message>
        <source>No indicators are available to export.</source>
        <translation>لا توجد مؤشرات متاحة للتصدير.</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>صُدّر</translation>
    </message>
    <message>
        <source>Unable to export the CSV file.</source>
        <translation>تعذّر تصدير ملف CSV.</translation>
    </message>
    <message>
        <source>Export Indicators CSV</source>
        <translation>تصدير المؤشرات إلى CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>تنسيق تاريخ/وقت غير معروف</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>ترتيب التاريخ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>DD/MM</source>
        <translation>يوم/شهر</translation>
    </message>
    <message>
        <source>MM/DD</source>
        <translation>شهر/يوم</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>التحويل</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>نسخ الكل</translation>
    </message>
    <message>
        <source>COPY DEFANGED</source>
        <translation>نسخ بصيغة مُحيَّدة</translation>
    </message>
    <message>
        <source>EXPORT CSV...</source>
        <translation>تصدير CSV...</translation>
    </message>
    <message>
        <source>Clipboard access is disabled; CSV export remains available.</source>
        <translation>الوصول إلى الحافظة معطّل؛ ويظل تصدير CSV متاحًا.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>WebArchiveModel</name>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>أجاب %1 برمز حالة HTTP %2.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2: “%3”.</source>
        <extracomment>%2 is the HTTP status code, %3 the server&apos;s own words.</extracomment>
        <translation>أجاب %1 برمز حالة HTTP %2: «%3».</translation>
    </message>
    <message>
        <source>%1 refused the connection.</source>
        <translation>رفض %1 الاتصال.</translation>
    </message>
    <message>
        <source>%1 closed the connection before it answered.</source>
        <translation>أغلق %1 الاتصال قبل أن يجيب.</translation>
    </message>
    <message>
        <source>The address of %1 could not be found.</source>
        <translation>تعذّر العثور على عنوان %1.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>لم يجب %1 في الوقت المحدد.</translation>
    </message>
    <message>
        <source>The %1 request was cancelled.</source>
        <translation>أُلغي طلب %1.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be established.</source>
        <translation>تعذّر إنشاء الاتصال الآمن بـ %1.</translation>
    </message>
    <message>
        <source>The network is not available for the %1 request.</source>
        <translation>الشبكة غير متاحة لطلب %1.</translation>
    </message>
    <message>
        <source>The proxy could not carry the %1 request.</source>
        <translation>تعذّر على الوكيل نقل طلب %1.</translation>
    </message>
    <message>
        <source>%1 redirected the request too often or to an insecure address.</source>
        <translation>أعاد %1 توجيه الطلب مرات كثيرة جدًا أو إلى عنوان غير آمن.</translation>
    </message>
    <message>
        <source>The %1 request failed.</source>
        <translation>فشل طلب %1.</translation>
    </message>
    <message>
        <source>The %1 request timed out.</source>
        <translation>انتهت مهلة طلب %1.</translation>
    </message>
    <message>
        <source>The %1 response is too large.</source>
        <translation>استجابة %1 كبيرة جدًا.</translation>
    </message>
    <message>
        <source>%1 returned HTTP %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>أعاد %1 رمز HTTP %2.</translation>
    </message>
    <message>
        <source>Could not construct the %1 request.</source>
        <translation>تعذّر إنشاء طلب %1.</translation>
    </message>
    <message>
        <source>Could not start the %1 request.</source>
        <translation>تعذّر بدء طلب %1.</translation>
    </message>
    <message>
        <source>%1 returned too many empty result pages.</source>
        <translation>أعاد %1 عددًا كبيرًا جدًا من صفحات النتائج الفارغة.</translation>
    </message>
    <message>
        <source>The Wayback Machine returned invalid JSON: %1</source>
        <extracomment>%1 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>أعاد Wayback Machine بيانات JSON غير صالحة: %1</translation>
    </message>
    <message>
        <source>%1 returned invalid JSON: %2</source>
        <extracomment>%2 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>أعاد %1 بيانات JSON غير صالحة: %2</translation>
    </message>
    <message>
        <source>The Wayback Machine response has no CDX header.</source>
        <translation>لا تحتوي استجابة Wayback Machine على ترويسة CDX.</translation>
    </message>
    <message>
        <source>The Wayback Machine response is missing required CDX fields.</source>
        <translation>تفتقد استجابة Wayback Machine حقول CDX المطلوبة.</translation>
    </message>
    <message>
        <source>The %1 response has no response_items array.</source>
        <translation>لا تحتوي استجابة %1 على المصفوفة response_items.</translation>
    </message>
</context>
<context>
    <name>WorkspaceBase</name>
    <message>
        <source>Ungrouped</source>
        <translation>غير مُجمَّع</translation>
    </message>
</context>
</TS>
