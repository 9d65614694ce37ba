<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>AcquisitionEvidence</name>
    <message>
        <source>Compressing
%1%</source>
        <translation>جارٍ الضغط
%1%</translation>
    </message>
    <message>
        <source>Hashing...</source>
        <translation>جارٍ حساب التجزئة...</translation>
    </message>
    <message>
        <source>Integrity list failed. Existing evidence artifacts were preserved.</source>
        <translation>فشلت قائمة السلامة. حوفظ على آثار الأدلة الموجودة.</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>جارٍ الضغط</translation>
    </message>
    <message>
        <source>Compression failed. Original evidence was preserved.</source>
        <translation>فشل الضغط. حوفظ على الدليل الأصلي.</translation>
    </message>
    <message>
        <source>Creating
Report...</source>
        <translation>جارٍ إنشاء
التقرير...</translation>
    </message>
    <message>
        <source>Final package compression failed. Component files were preserved.</source>
        <translation>فشل الضغط النهائي للحزمة. حوفظ على الملفات المكوّنة.</translation>
    </message>
    <message>
        <source>Package validation failed. Original evidence was preserved.</source>
        <translation>فشل التحقق من صحة الحزمة. حوفظ على الدليل الأصلي.</translation>
    </message>
    <message>
        <source>Database write failed. Existing evidence artifacts were preserved.</source>
        <translation>فشلت الكتابة في قاعدة البيانات. حوفظ على آثار الأدلة الموجودة.</translation>
    </message>
    <message>
        <source>Final
Steps...</source>
        <translation>الخطوات
النهائية...</translation>
    </message>
    <message>
        <source>MSHTML...</source>
        <translation>MSHTML...</translation>
    </message>
    <message>
        <source>Dump
Images...</source>
        <translation>تفريغ
الصور...</translation>
    </message>
    <message>
        <source>Dump
Video/...</source>
        <translation>تفريغ
الفيديو/...</translation>
    </message>
    <message>
        <source>WHOIS...</source>
        <translation>WHOIS...</translation>
    </message>
    <message>
        <source>Robots...</source>
        <translation>ملف Robots...</translation>
    </message>
    <message>
        <source>Sitemap...</source>
        <translation>خريطة الموقع...</translation>
    </message>
    <message>
        <source>Downloading
Dual...</source>
        <translation>جارٍ التنزيل
المزدوج...</translation>
    </message>
    <message>
        <source>Splitting
to PDF...</source>
        <translation>جارٍ التقسيم
إلى PDF...</translation>
    </message>
    <message>
        <source>Domain information could not be saved: %1</source>
        <translation>تعذّر حفظ معلومات النطاق: %1</translation>
    </message>
    <message>
        <source>Domain information could not be saved. Existing evidence artifacts were preserved.</source>
        <translation>تعذّر حفظ معلومات النطاق. حوفظ على آثار الأدلة الموجودة.</translation>
    </message>
    <message>
        <source>Timestamp...</source>
        <translation>الطابع الزمني...</translation>
    </message>
</context>
<context>
    <name>AcquisitionHeader</name>
    <message>
        <source>EVIDENCE ID:</source>
        <translation>معرّف الدليل:</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>معرّف الاستحواذ:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>عنوان IP:</translation>
    </message>
    <message>
        <source>DURATION:</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>الوقت:</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationModel</name>
    <message>
        <source>Acquisition information could not be loaded.</source>
        <translation>تعذّر تحميل معلومات الاستحواذ.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationPanel</name>
    <message>
        <source>Acquisition Information</source>
        <translation>معلومات الاستحواذ</translation>
    </message>
    <message>
        <source>Refresh Acquisition Information</source>
        <translation>تحديث معلومات الاستحواذ</translation>
    </message>
    <message>
        <source>Close Acquisition Information</source>
        <translation>إغلاق معلومات الاستحواذ</translation>
    </message>
    <message>
        <source>Total disk usage</source>
        <translation>إجمالي استخدام القرص</translation>
    </message>
    <message>
        <source>Disk space left</source>
        <translation>المساحة المتبقية على القرص</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>الأدلة</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Evidences in the current acquisition</source>
        <translation>الأدلة في الاستحواذ الحالي</translation>
    </message>
    <message>
        <source>No evidence has been collected yet.</source>
        <translation>لم يُجمع أي دليل بعد.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Social info</source>
        <translation>معلومات اجتماعية</translation>
    </message>
</context>
<context>
    <name>AcquisitionPanel</name>
    <message>
        <source>Quorvex Browser</source>
        <translation>متصفح Quorvex</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>جارٍ التسجيل</translation>
    </message>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>تعذّر بدء مسجّل الفيديو، ولن يُسجَّل الفيديو.</translation>
    </message>
    <message>
        <source>Evidence comment</source>
        <translation>تعليق على الدليل</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
</context>
<context>
    <name>AcquisitionStartupClient</name>
    <message>
        <source>The acquisition manager did not confirm startup readiness.</source>
        <translation>لم يؤكد مدير الاستحواذ جاهزية البدء.</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimeline</name>
    <message>
        <source>The artifact preview is unavailable.</source>
        <translation>معاينة الأثر غير متاحة.</translation>
    </message>
    <message>
        <source>Cookie</source>
        <translation>ملف تعريف الارتباط</translation>
    </message>
    <message>
        <source>TLS certificate</source>
        <translation>شهادة TLS</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation>تسجيل الفيديو</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>Unknown UTC</source>
        <translation>UTC غير معروف</translation>
    </message>
    <message>
        <source>The complete source record is unavailable.</source>
        <translation>سجل المصدر الكامل غير متاح.</translation>
    </message>
    <message>
        <source>Complete timeline event details copied to clipboard.</source>
        <translation>نُسخت التفاصيل الكاملة لحدث المخطط الزمني إلى الحافظة.</translation>
    </message>
    <message>
        <source>The artifact preview provider is unavailable.</source>
        <translation>مزوّد معاينة الأثر غير متاح.</translation>
    </message>
    <message>
        <source>The artifact preview could not be loaded.</source>
        <translation>تعذّر تحميل معاينة الأثر.</translation>
    </message>
    <message>
        <source>No events available for this source</source>
        <translation>لا توجد أحداث متاحة لهذا المصدر</translation>
    </message>
    <message>
        <source>Shown on timeline</source>
        <translation>ظاهر على المخطط الزمني</translation>
    </message>
    <message>
        <source>Hidden from timeline</source>
        <translation>مخفي من المخطط الزمني</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>TLS certificates</source>
        <translation>شهادات TLS</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>wheel to zoom · drag to pan</source>
        <translation>العجلة للتكبير · السحب للتحريك</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Timeline zoom</source>
        <translation>تكبير المخطط الزمني</translation>
    </message>
    <message>
        <source>Higher values show a shorter time span</source>
        <translation>القيم الأعلى تعرض فترة زمنية أقصر</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Fit the complete acquisition</source>
        <translation>ملاءمة الاستحواذ كاملًا</translation>
    </message>
    <message>
        <source>%1 around event</source>
        <translation>%1 حول الحدث</translation>
    </message>
    <message>
        <source>first %1 of recording</source>
        <translation>أول %1 من التسجيل</translation>
    </message>
    <message>
        <source>last %1 of recording</source>
        <translation>آخر %1 من التسجيل</translation>
    </message>
    <message>
        <source>%1 · event %2 · clip %3–%4 · estimated UTC alignment</source>
        <translation>%1 · الحدث %2 · المقطع %3–%4 · محاذاة UTC تقديرية</translation>
    </message>
    <message>
        <source>LOADING ARTIFACT PREVIEW</source>
        <translation>جارٍ تحميل معاينة الأثر</translation>
    </message>
    <message>
        <source>ARTIFACT INTEGRITY MISMATCH</source>
        <translation>عدم تطابق سلامة الأثر</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW UNAVAILABLE</source>
        <translation>معاينة الأثر غير متاحة</translation>
    </message>
    <message>
        <source>The evidence image could not be decoded.</source>
        <translation>تعذّر فك ترميز صورة الدليل.</translation>
    </message>
    <message>
        <source>Selected evidence artifact preview</source>
        <translation>معاينة أثر الدليل المحدد</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW</source>
        <translation>معاينة الأثر</translation>
    </message>
    <message>
        <source>Preview file: %1</source>
        <translation>ملف المعاينة: %1</translation>
    </message>
    <message>
        <source>TRUNCATED</source>
        <translation>مقتطع</translation>
    </message>
    <message>
        <source>HASH VERIFIED</source>
        <translation>تم التحقق من التجزئة</translation>
    </message>
    <message>
        <source>Image preview of %1</source>
        <translation>معاينة صورة %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence image preview</source>
        <translation>معاينة صورة دليل مُتحقَّق من تجزئتها</translation>
    </message>
    <message>
        <source>Evidence image preview; no verification hash was available</source>
        <translation>معاينة صورة الدليل؛ لم تتوفر تجزئة للتحقق</translation>
    </message>
    <message>
        <source>Loading image preview…</source>
        <translation>جارٍ تحميل معاينة الصورة…</translation>
    </message>
    <message>
        <source>Video artifact preview of %1</source>
        <translation>معاينة أثر الفيديو %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence video playback</source>
        <translation>تشغيل فيديو دليل مُتحقَّق من تجزئته</translation>
    </message>
    <message>
        <source>Evidence video playback; no verification hash was available</source>
        <translation>تشغيل فيديو الدليل؛ لم تتوفر تجزئة للتحقق</translation>
    </message>
    <message>
        <source>Plain text preview of %1</source>
        <translation>معاينة نص عادي لـ %1</translation>
    </message>
    <message>
        <source>The displayed artifact text is truncated</source>
        <translation>نص الأثر المعروض مقتطع</translation>
    </message>
    <message>
        <source>Complete artifact text</source>
        <translation>نص الأثر كاملًا</translation>
    </message>
    <message>
        <source>EMPTY TEXT ARTIFACT</source>
        <translation>أثر نصي فارغ</translation>
    </message>
    <message>
        <source>The selected text artifact is empty</source>
        <translation>الأثر النصي المحدد فارغ</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE</source>
        <translation>المخطط الزمني للاستحواذ</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE UNAVAILABLE</source>
        <translation>المخطط الزمني للاستحواذ غير متاح</translation>
    </message>
    <message>
        <source>The acquisition evidence database could not be read.</source>
        <translation>تعذّرت قراءة قاعدة بيانات أدلة الاستحواذ.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>CONTEXT</source>
        <translation>السياق</translation>
    </message>
    <message>
        <source>Events in timeline cluster</source>
        <translation>الأحداث في مجموعة المخطط الزمني</translation>
    </message>
    <message>
        <source>EVENT DETAILS</source>
        <translation>تفاصيل الحدث</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Show video for %1</source>
        <translation>إظهار الفيديو لـ %1</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>نسخ الكل</translation>
    </message>
    <message>
        <source>Copy complete event details</source>
        <translation>نسخ التفاصيل الكاملة للحدث</translation>
    </message>
    <message>
        <source>Complete selected timeline event details</source>
        <translation>التفاصيل الكاملة لحدث المخطط الزمني المحدد</translation>
    </message>
    <message>
        <source>SELECT AN EVENT ON THE TIMELINE</source>
        <translation>حدّد حدثًا على المخطط الزمني</translation>
    </message>
    <message>
        <source>Choose a cookie event, runtime TLS certificate observation, video recording boundary, or primary evidence artifact to inspect its complete source record. Visual proximity does not by itself establish causality.</source>
        <translation>اختر حدث ملف تعريف ارتباط، أو رصدًا لشهادة TLS أثناء التشغيل، أو حدًّا لتسجيل الفيديو، أو أثرًا أساسيًا للأدلة لفحص سجل مصدره الكامل. التقارب المرئي لا يُثبت بذاته علاقة سببية.</translation>
    </message>
    <message>
        <source>Activate to inspect complete event details</source>
        <translation>فعّل لفحص التفاصيل الكاملة للحدث</translation>
    </message>
    <message>
        <source>Activate to show this event group as a table</source>
        <translation>فعّل لإظهار مجموعة الأحداث هذه كجدول</translation>
    </message>
    <message>
        <source>VIDEO CONTEXT · %1</source>
        <translation>سياق الفيديو · %1</translation>
    </message>
    <message>
        <source>Close video context</source>
        <translation>إغلاق سياق الفيديو</translation>
    </message>
    <message numerus="yes">
        <source>%n events · %1</source>
        <translation>
            <numerusform>%n حدث · %1</numerusform>
            <numerusform>%n حدث · %1</numerusform>
            <numerusform>%n حدثان · %1</numerusform>
            <numerusform>%n أحداث · %1</numerusform>
            <numerusform>%n حدثًا · %1</numerusform>
            <numerusform>%n حدث · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n حدث، %1</numerusform>
            <numerusform>%n حدث، %1</numerusform>
            <numerusform>%n حدثان، %1</numerusform>
            <numerusform>%n أحداث، %1</numerusform>
            <numerusform>%n حدثًا، %1</numerusform>
            <numerusform>%n حدث، %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events
%1
Activate to show event table</source>
        <translation>
            <numerusform>%n حدث
%1
فعّل لإظهار جدول الأحداث</numerusform>
            <numerusform>%n حدث
%1
فعّل لإظهار جدول الأحداث</numerusform>
            <numerusform>%n حدثان
%1
فعّل لإظهار جدول الأحداث</numerusform>
            <numerusform>%n أحداث
%1
فعّل لإظهار جدول الأحداث</numerusform>
            <numerusform>%n حدثًا
%1
فعّل لإظهار جدول الأحداث</numerusform>
            <numerusform>%n حدث
%1
فعّل لإظهار جدول الأحداث</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole acquisition is in view.</source>
        <translation>الاستحواذ كاملًا معروض.</translation>
    </message>
    <message>
        <source>The timeline shows its shortest time span.</source>
        <translation>يعرض المخطط الزمني أقصر مدة زمنية له.</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>وقت الرصد</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimelineModel</name>
    <message>
        <source>STARTED</source>
        <translation>بدأ</translation>
    </message>
    <message>
        <source>ENDED</source>
        <translation>انتهى</translation>
    </message>
    <message>
        <source>Chain of custody #%1</source>
        <translation>سلسلة الحيازة رقم %1</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Show URL</source>
        <translation>إظهار URL</translation>
    </message>
    <message>
        <source>Show UAS</source>
        <translation>إظهار وكلاء المستخدم</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>مزدوج</translation>
    </message>
    <message>
        <source>Show Cookies</source>
        <translation>إظهار ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Show Certs</source>
        <translation>إظهار الشهادات</translation>
    </message>
</context>
<context>
    <name>AutoscrollFlows</name>
    <message>
        <source>No Scrollable elements found on this page.</source>
        <translation>لم يُعثر على عناصر قابلة للتمرير في هذه الصفحة.</translation>
    </message>
    <message>
        <source>You are accessing an unsupported version of Telegram Web for autoscroll.
Please change to A version of Telegram and proceed with the acquisition.</source>
        <translation>أنت تستخدم إصدارًا من Telegram Web غير مدعوم للتمرير التلقائي.
يُرجى التبديل إلى الإصدار A من Telegram ومتابعة الاستحواذ.</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Unable to start acquisition</source>
        <translation>تعذّر بدء الاستحواذ</translation>
    </message>
    <message>
        <source>Unable to save the Quorvex startup configuration.</source>
        <translation>تعذّر حفظ إعدادات بدء تشغيل Quorvex.</translation>
    </message>
    <message>
        <source>Quorvex services are unavailable.</source>
        <translation>خدمات Quorvex غير متاحة.</translation>
    </message>
    <message>
        <source>The acquisition has not started. Retry to check again, or Close to cancel.</source>
        <translation>لم يبدأ الاستحواذ. اختر &quot;إعادة المحاولة&quot; للتحقق مجددًا، أو &quot;إغلاق&quot; للإلغاء.</translation>
    </message>
</context>
<context>
    <name>BrowserContextMenu</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>إعادة تحميل</translation>
    </message>
    <message>
        <source>Open Link in New Tab</source>
        <translation>فتح الرابط في علامة تبويب جديدة</translation>
    </message>
    <message>
        <source>Copy Link URL</source>
        <translation>نسخ عنوان URL للرابط</translation>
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
        <source>Copy Image</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Copy Image URL</source>
        <translation>نسخ عنوان URL للصورة</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>تمرير</translation>
    </message>
    <message>
        <source>Scroll Element</source>
        <translation>تمرير العنصر</translation>
    </message>
</context>
<context>
    <name>BrowserOptions</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>الانتقال إلى عنوان URL</translation>
    </message>
</context>
<context>
    <name>CaptureOptions</name>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>منطقة يدوية</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>لقطة صفحة</translation>
    </message>
    <message>
        <source>Autoscroll Page</source>
        <translation>تمرير تلقائي للصفحة</translation>
    </message>
    <message>
        <source>Autoscroll Element</source>
        <translation>تمرير تلقائي للعنصر</translation>
    </message>
    <message>
        <source>Web Crawler</source>
        <translation>زاحف الويب</translation>
    </message>
    <message>
        <source>Check Video</source>
        <translation>فحص الفيديو</translation>
    </message>
    <message>
        <source>Video Checking...</source>
        <translation>جارٍ فحص الفيديو...</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>لا يوجد فيديو</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>تنزيل الفيديو</translation>
    </message>
    <message>
        <source>Take a picture of the current app window
Shortcut: Ctrl+Alt+S</source>
        <translation>التقاط صورة لنافذة التطبيق الحالية
الاختصار: Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Select a custom area of the app window to capture
Shortcut: Ctrl+Alt+R</source>
        <translation>تحديد منطقة مخصّصة من نافذة التطبيق لالتقاطها
الاختصار: Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Capture the page from the top to the current scroll position
Shortcut: Ctrl+Alt+P</source>
        <translation>التقاط الصفحة من أعلاها حتى موضع التمرير الحالي
الاختصار: Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full page until the end
Shortcut: Ctrl+Alt+A</source>
        <translation>التمرير والتقاط الصفحة كاملةً تلقائيًا حتى نهايتها
الاختصار: Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full content of a scrollable element
Shortcut: Ctrl+Alt+E</source>
        <translation>التمرير والتقاط المحتوى الكامل لعنصر قابل للتمرير تلقائيًا
الاختصار: Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Capture pageshots of all links on the current page that belong to the same domain
Shortcut: Ctrl+Alt+W</source>
        <translation>التقاط لقطات صفحات لجميع الروابط في الصفحة الحالية التي تنتمي إلى النطاق نفسه
الاختصار: Ctrl+Alt+W</translation>
    </message>
    <message>
        <source>Check whether the current page contains a downloadable video</source>
        <translation>التحقق مما إذا كانت الصفحة الحالية تحتوي على فيديو قابل للتنزيل</translation>
    </message>
    <message>
        <source>Checking whether the current page contains a downloadable video</source>
        <translation>جارٍ التحقق مما إذا كانت الصفحة الحالية تحتوي على فيديو قابل للتنزيل</translation>
    </message>
    <message>
        <source>No downloadable video was found on the current page</source>
        <translation>لم يُعثر على فيديو قابل للتنزيل في الصفحة الحالية</translation>
    </message>
    <message>
        <source>Download the video found on the current page</source>
        <translation>تنزيل الفيديو الموجود في الصفحة الحالية</translation>
    </message>
    <message>
        <source>The page is being searched for scrollable elements.</source>
        <translation>يجري البحث في الصفحة عن عناصر قابلة للتمرير.</translation>
    </message>
    <message>
        <source>A dialog covers the page: capture it with Autoscroll Element.</source>
        <translation>نافذة حوار تغطي الصفحة: التقطها باستخدام «تمرير تلقائي للعنصر».</translation>
    </message>
    <message>
        <source>The page has no scrollable element to capture.</source>
        <translation>لا تحتوي الصفحة على عنصر قابل للتمرير لالتقاطه.</translation>
    </message>
    <message>
        <source>Videos are not checked or downloaded over I2P.</source>
        <translation>لا يجري فحص مقاطع الفيديو أو تنزيلها عبر I2P.</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMail</name>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>منطقة يدوية</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMobile</name>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>منطقة يدوية</translation>
    </message>
</context>
<context>
    <name>CaptureProblemNotices</name>
    <message>
        <source>The session goes on; the chain of custody and the report will name the failure. To capture the traffic, end this acquisition, fix the cause and start a new one.</source>
        <translation>تستمر الجلسة؛ وستذكر سلسلة الحيازة والتقرير هذا الفشل. لالتقاط الحركة، أنهِ هذا الاستحواذ، وأصلح السبب، وابدأ استحواذًا جديدًا.</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1: %2

The request and response bodies from then on are not stored, and the HAR entries hold none. The session goes on; the chain of custody and the report name the stop. To keep the bodies, end this acquisition, free disk space or fix the cause, and start a new one.</source>
        <translation>توقف مخزن الحركة عن الكتابة في %1: %2

لا تُحفظ محتويات الطلبات والاستجابات منذ ذلك الحين، ولا تحوي إدخالات HAR أيًّا منها. تستمر الجلسة؛ وتذكر سلسلة الحيازة والتقرير هذا التوقف. للاحتفاظ بالمحتويات، أنهِ هذا الاستحواذ، وحرّر مساحة على القرص أو أصلح السبب، وابدأ استحواذًا جديدًا.</translation>
    </message>
    <message>
        <source>The traffic of a tab is not captured, from %1 (%2): %3

Its requests, responses and cookies are not in the HAR. The session goes on; the chain of custody and the report name the tab. To capture the page, close this tab and open its address with the New tab action.</source>
        <translation>حركة إحدى علامات التبويب غير ملتقطة، منذ %1 (%2): %3

طلباتها واستجاباتها وملفات تعريف الارتباط الخاصة بها ليست في HAR. تستمر الجلسة؛ وتذكر سلسلة الحيازة والتقرير علامة التبويب. لالتقاط الصفحة، أغلق علامة التبويب هذه وافتح عنوانها بإجراء «علامة تبويب جديدة».</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: once the cause is fixed (free disk space, a folder that takes files), take the capture again.</source>
        <translation>الدليل غير مكتمل ولم يُختم؛ تذكر سلسلة الحيازة الإخفاق. تستمر الجلسة: بعد إصلاح السبب (مساحة قرص حرة، مجلد يقبل الملفات)، أعد الالتقاط.</translation>
    </message>
    <message>
        <source>The case manager ended at %1, during this acquisition.

What was captured is kept: the case manager seals it as an interrupted acquisition when it starts again. The session ends now; start the case manager again to seal the acquisition.</source>
        <translation>انتهى مدير القضايا في %1، أثناء هذا الاستحواذ.

ما التُقط محفوظ: يختمه مدير القضايا استحواذًا مُقاطَعًا عند بدء تشغيله مجددًا. تنتهي الجلسة الآن؛ شغّل مدير القضايا مجددًا لختم الاستحواذ.</translation>
    </message>
    <message>
        <source>The session goes on; the chain of custody names the failure. Search logs in again: mails can be listed and downloaded once the server accepts the login. To use other account values, end this acquisition and start a new one with them.</source>
        <translation>تستمر الجلسة؛ وتذكر سلسلة الحيازة هذا الفشل. يعيد البحث تسجيل الدخول: يمكن سرد الرسائل وتنزيلها بعد أن يقبل الخادم تسجيل الدخول. لاستخدام قيم حساب أخرى، أنهِ هذا الاستحواذ وابدأ استحواذًا جديدًا بها.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: try the download again.</source>
        <translation>الدليل غير مكتمل ولم يُختم؛ تذكر سلسلة الحيازة الإخفاق. تستمر الجلسة: أعد التنزيل.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure.</source>
        <translation>الدليل غير مكتمل ولم يُختم؛ تذكر سلسلة الحيازة الإخفاق.</translation>
    </message>
    <message>
        <source>Nothing was captured of this address and no evidence was made of it; the chain of custody names why. The unattended capture goes on without it.</source>
        <translation>لم يُلتقط شيء من هذا العنوان ولم يُنشأ له أي دليل؛ تذكر سلسلة الحيازة السبب. يستمر الالتقاط غير المراقَب من دونه.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody names each marked mail that was not acquired. The session goes on: once the server can be reached and accepts the login, mark those mails and download them again.</source>
        <translation>تُحفظ الرسائل التي استُحوذ عليها قبل ذلك، وتذكر سلسلة الحيازة كل رسالة محددة لم يُستحوذ عليها. تستمر الجلسة: بعد أن يصبح الوصول إلى الخادم ممكنًا ويقبل تسجيل الدخول، حدّد تلك الرسائل ونزّلها مرة أخرى.</translation>
    </message>
    <message>
        <source>No evidence was made of the video: the files recorded for it were removed, each named in the chain of custody. The session goes on.</source>
        <translation>لم يُنشأ أي دليل من الفيديو: أُزيلت الملفات المسجلة له، وكل منها مذكور في سلسلة الحيازة. تستمر الجلسة.</translation>
    </message>
    <message>
        <source>The pages captured before are kept, each as an evidence of its own; the chain of custody names the crawl&apos;s course. To capture the pages that were not visited, open them and take their captures, or start the crawl again.</source>
        <translation>تُحفظ الصفحات الملتقطة من قبل، كل منها دليل قائم بذاته؛ وتذكر سلسلة الحيازة مسار الزحف. لالتقاط الصفحات التي لم تُزر، افتحها والتقطها، أو ابدأ الزحف من جديد.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody and the errors file name each marked mail that was not acquired. The session ends: to acquire those mails, start a new acquisition and download them there.</source>
        <translation>تُحفظ الرسائل التي استُحوذ عليها قبل ذلك، وتذكر سلسلة الحيازة وسجل أخطاء الاستحواذ كل رسالة محددة لم يُستحوذ عليها. تنتهي الجلسة: للاستحواذ على تلك الرسائل، ابدأ استحواذًا جديدًا ونزّلها فيه.</translation>
    </message>
</context>
<context>
    <name>ChainOfCustodyBox</name>
    <message>
        <source>Chain of Custody</source>
        <translation>سلسلة الحيازة</translation>
    </message>
</context>
<context>
    <name>Comment</name>
    <message>
        <source>Evidence comment</source>
        <translation>تعليق على الدليل</translation>
    </message>
    <message>
        <source>Enter a comment</source>
        <translation>أدخل تعليقًا</translation>
    </message>
    <message>
        <source>Enter - close dialog</source>
        <translation>Enter - إغلاق مربع الحوار</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>عدم السؤال مرة أخرى</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Container</name>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>تعذّر بدء مسجّل الفيديو، ولن يُسجَّل الفيديو.</translation>
    </message>
    <message>
        <source>Change User Agent</source>
        <translation>تغيير وكيل المستخدم</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>أدخل وكيل المستخدم</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>اضغط &quot;موافق&quot; لتغيير وكيل المستخدم، أو &quot;إلغاء&quot; للعودة إلى نظرة عامة على القضية.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>إيقاف الاستحواذ</translation>
    </message>
    <message>
        <source>Expand Web Archive</source>
        <translation>توسيع أرشيف الويب</translation>
    </message>
    <message>
        <source>Web Archive</source>
        <translation>أرشيف الويب</translation>
    </message>
    <message>
        <source>Acquisition Info</source>
        <translation>معلومات الاستحواذ</translation>
    </message>
</context>
<context>
    <name>ContainerMobile</name>
    <message>
        <source>Welcome
%1
%2</source>
        <translation>مرحبًا
%1
%2</translation>
    </message>
</context>
<context>
    <name>ContainerScreen</name>
    <message>
        <source>Starting recording</source>
        <translation>جارٍ بدء التسجيل</translation>
    </message>
    <message>
        <source>Finishing acquisition</source>
        <translation>جارٍ إنهاء الاستحواذ</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>فشلت لقطة الشاشة</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>Region screenshot</source>
        <translation>لقطة شاشة لمنطقة</translation>
    </message>
    <message>
        <source>Stop acquisition</source>
        <translation>إيقاف الاستحواذ</translation>
    </message>
    <message>
        <source>The acquisition is ending.</source>
        <translation>عملية الاستحواذ تنتهي.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>يجري التقاط: انتظر حتى ينتهي.</translation>
    </message>
    <message>
        <source>A region is being chosen.</source>
        <translation>يجري اختيار منطقة.</translation>
    </message>
    <message>
        <source>The recording is starting.</source>
        <translation>التسجيل يبدأ.</translation>
    </message>
</context>
<context>
    <name>CookieDetailText</name>
    <message>
        <source>EVENT IDENTITY</source>
        <translation>هوية الحدث</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>التسلسل</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>نوع الحدث</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>ملف التعريف</translation>
    </message>
    <message>
        <source>Chromium change cause</source>
        <translation>سبب التغيير في Chromium</translation>
    </message>
    <message>
        <source>Metadata fidelity</source>
        <translation>دقة البيانات الوصفية</translation>
    </message>
    <message>
        <source>COOKIE IDENTITY AND PAYLOAD</source>
        <translation>هوية ملف تعريف الارتباط وحمولته</translation>
    </message>
    <message>
        <source>Name (full)</source>
        <translation>الاسم (كاملًا)</translation>
    </message>
    <message>
        <source>Current value (full)</source>
        <translation>القيمة الحالية (كاملة)</translation>
    </message>
    <message>
        <source>Previous value (full)</source>
        <translation>القيمة السابقة (كاملة)</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Path bytes (Base64)</source>
        <translation>بايتات المسار (Base64)</translation>
    </message>
    <message>
        <source>Equivalence key (Base64)</source>
        <translation>مفتاح التكافؤ (Base64)</translation>
    </message>
    <message>
        <source>Strict unique key (Base64)</source>
        <translation>المفتاح الفريد الصارم (Base64)</translation>
    </message>
    <message>
        <source>COOKIE ATTRIBUTES</source>
        <translation>سمات ملف تعريف الارتباط</translation>
    </message>
    <message>
        <source>Session cookie</source>
        <translation>ملف تعريف ارتباط للجلسة</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>دائم</translation>
    </message>
    <message>
        <source>Secure attribute</source>
        <translation>سمة Secure</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>آمن فعليًا</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>الأولوية</translation>
    </message>
    <message>
        <source>Domain cookie</source>
        <translation>ملف تعريف ارتباط للنطاق</translation>
    </message>
    <message>
        <source>Host cookie</source>
        <translation>ملف تعريف ارتباط للمضيف</translation>
    </message>
    <message>
        <source>TIMESTAMPS</source>
        <translation>الطوابع الزمنية</translation>
    </message>
    <message>
        <source>Created microseconds since Unix epoch</source>
        <translation>وقت الإنشاء بالميكروثانية منذ حقبة Unix</translation>
    </message>
    <message>
        <source>Expires microseconds since Unix epoch</source>
        <translation>وقت الانتهاء بالميكروثانية منذ حقبة Unix</translation>
    </message>
    <message>
        <source>Last access microseconds since Unix epoch</source>
        <translation>آخر وصول بالميكروثانية منذ حقبة Unix</translation>
    </message>
    <message>
        <source>Last update microseconds since Unix epoch</source>
        <translation>آخر تحديث بالميكروثانية منذ حقبة Unix</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Source scheme</source>
        <translation>مخطط المصدر</translation>
    </message>
    <message>
        <source>Source port</source>
        <translation>منفذ المصدر</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>نوع المصدر</translation>
    </message>
    <message>
        <source>PARTITION KEY</source>
        <translation>مفتاح التقسيم</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>مُقسَّم</translation>
    </message>
    <message>
        <source>Derived partition key</source>
        <translation>مفتاح التقسيم المشتق</translation>
    </message>
    <message>
        <source>Top-level site</source>
        <translation>موقع المستوى الأعلى</translation>
    </message>
    <message>
        <source>Site debug string</source>
        <translation>سلسلة تصحيح الموقع</translation>
    </message>
    <message>
        <source>Site opaque</source>
        <translation>الموقع معتم</translation>
    </message>
    <message>
        <source>Has cross-site ancestor</source>
        <translation>له أصل عابر للمواقع</translation>
    </message>
    <message>
        <source>Has nonce</source>
        <translation>يحتوي على Nonce</translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation>قيمة Nonce</translation>
    </message>
    <message>
        <source>From script</source>
        <translation>من برنامج نصي</translation>
    </message>
    <message>
        <source>Serializable</source>
        <translation>قابل للتسلسل</translation>
    </message>
    <message>
        <source>Forbids unpartitioned access</source>
        <translation>يمنع الوصول غير المُقسَّم</translation>
    </message>
    <message>
        <source>RECORDER DETAILS</source>
        <translation>تفاصيل المسجّل</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>سجل الدليل بتنسيق JSON (منسّق)</translation>
    </message>
    <message>
        <source>HttpOnly</source>
        <translation>سمة HttpOnly</translation>
    </message>
    <message>
        <source>SameSite</source>
        <translation>سمة SameSite</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>وقت الرصد</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>وقت الإنشاء</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>وقت الانتهاء</translation>
    </message>
    <message>
        <source>Last access</source>
        <translation>آخر وصول</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>آخر تحديث</translation>
    </message>
</context>
<context>
    <name>CookieReview</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;غير متاح&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;فارغ&gt;</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>كل الأحداث</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>مُضاف</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>مُحدَّث</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>مُزال</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>كتابة دون تغيير</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>لقطة عند بدء التشغيل</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>كل ملفات التعريف</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>الرئيسي</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>المنقسم</translation>
    </message>
    <message>
        <source>All domains</source>
        <translation>كل النطاقات</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>البحث في الحدث أو ملف التعريف أو النطاق أو اسم ملف تعريف الارتباط أو قيمته</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>البحث في أحداث ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>مسح بحث ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>Domain filter</source>
        <translation>عامل تصفية النطاق</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>عامل تصفية الحدث</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>ملف التعريف</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>عامل تصفية ملف التعريف</translation>
    </message>
    <message>
        <source>Cookie events in chronological order</source>
        <translation>أحداث ملفات تعريف الارتباط بترتيب زمني</translation>
    </message>
    <message>
        <source>Cookie evidence unavailable</source>
        <translation>أدلة ملفات تعريف الارتباط غير متاحة</translation>
    </message>
    <message>
        <source>COOKIE EVIDENCE UNAVAILABLE</source>
        <translation>أدلة ملفات تعريف الارتباط غير متاحة</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>لا توجد أحداث ملفات تعريف ارتباط في العرض</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS</source>
        <translation>لا توجد أحداث ملفات تعريف ارتباط</translation>
    </message>
    <message>
        <source>Cookie review model is not available.</source>
        <translation>نموذج مراجعة ملفات تعريف الارتباط غير متاح.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>غيّر عوامل التصفية النشطة أو امسحها لرؤية أحداث أخرى.</translation>
    </message>
    <message>
        <source>The database is valid but contains no semantic cookie events.</source>
        <translation>قاعدة البيانات صالحة لكنها لا تحتوي على أحداث دلالية لملفات تعريف الارتباط.</translation>
    </message>
    <message>
        <source>NO DOMAIN</source>
        <translation>بلا نطاق</translation>
    </message>
    <message>
        <source>Change cause</source>
        <translation>سبب التغيير</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>FULL COOKIE EVENT DETAILS</source>
        <translation>التفاصيل الكاملة لحدث ملف تعريف الارتباط</translation>
    </message>
    <message>
        <source>SELECT A COOKIE EVENT</source>
        <translation>حدّد حدث ملف تعريف ارتباط</translation>
    </message>
    <message>
        <source>Choose an event from the domain and time list to inspect its complete evidence record.</source>
        <translation>اختر حدثًا من قائمة النطاقات والأوقات لفحص سجل الدليل الكامل الخاص به.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>نسخ الكل</translation>
    </message>
    <message>
        <source>Complete cookie event details</source>
        <translation>التفاصيل الكاملة لحدث ملف تعريف الارتباط</translation>
    </message>
    <message>
        <source>No domain</source>
        <translation>بلا نطاق</translation>
    </message>
    <message>
        <source>(unnamed cookie)</source>
        <translation>(ملف تعريف ارتباط بلا اسم)</translation>
    </message>
    <message>
        <source>UNSPECIFIED</source>
        <translation>غير محدد</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>حُمّل %1 من %n سجل مطابق</numerusform>
            <numerusform>حُمّل %1 من %n سجل مطابق</numerusform>
            <numerusform>حُمّل %1 من %n سجلين مطابقين</numerusform>
            <numerusform>حُمّل %1 من %n سجلات مطابقة</numerusform>
            <numerusform>حُمّل %1 من %n سجلًا مطابقًا</numerusform>
            <numerusform>حُمّل %1 من %n سجل مطابق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>حُمّل %1 من %n سجل</numerusform>
            <numerusform>حُمّل %1 من %n سجل</numerusform>
            <numerusform>حُمّل %1 من %n سجلين</numerusform>
            <numerusform>حُمّل %1 من %n سجلات</numerusform>
            <numerusform>حُمّل %1 من %n سجلًا</numerusform>
            <numerusform>حُمّل %1 من %n سجل</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>وقت الرصد</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed cookie events</source>
        <translation>نسخ السجلات الكاملة لجميع أحداث ملفات تعريف الارتباط المدرجة</translation>
    </message>
    <message numerus="yes">
        <source>%n cookie evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>لم يُنسخ أي سجل من سجلات أدلة ملفات تعريف الارتباط إلى الحافظة؛ %1 منها دون سجلها الكامل.</numerusform>
            <numerusform>نُسخ سجل أدلة ملف تعريف ارتباط واحد (%n) إلى الحافظة؛ %1 منها دون سجلها الكامل.</numerusform>
            <numerusform>نُسخ سجلا أدلة ملفات تعريف الارتباط (%n) إلى الحافظة؛ %1 منها دون سجلها الكامل.</numerusform>
            <numerusform>نُسخت %n سجلات أدلة ملفات تعريف الارتباط إلى الحافظة؛ %1 منها دون سجلها الكامل.</numerusform>
            <numerusform>نُسخ %n سجلًا من سجلات أدلة ملفات تعريف الارتباط إلى الحافظة؛ %1 منها دون سجلها الكامل.</numerusform>
            <numerusform>نُسخ %n سجل من سجلات أدلة ملفات تعريف الارتباط إلى الحافظة؛ %1 منها دون سجلها الكامل.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete cookie evidence records copied to clipboard.</source>
        <translation>
            <numerusform>لم يُنسخ أي سجل كامل من سجلات أدلة ملفات تعريف الارتباط (%n) إلى الحافظة.</numerusform>
            <numerusform>نُسخ سجل كامل واحد (%n) من سجلات أدلة ملفات تعريف الارتباط إلى الحافظة.</numerusform>
            <numerusform>نُسخ سجلان كاملان (%n) من سجلات أدلة ملفات تعريف الارتباط إلى الحافظة.</numerusform>
            <numerusform>نُسخت %n سجلات كاملة من سجلات أدلة ملفات تعريف الارتباط إلى الحافظة.</numerusform>
            <numerusform>نُسخ %n سجلًا كاملًا من سجلات أدلة ملفات تعريف الارتباط إلى الحافظة.</numerusform>
            <numerusform>نُسخ %n سجل كامل من سجلات أدلة ملفات تعريف الارتباط إلى الحافظة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieReviewModel</name>
    <message>
        <source>Cookie review database path is empty</source>
        <translation>مسار قاعدة بيانات مراجعة ملفات تعريف الارتباط فارغ</translation>
    </message>
    <message>
        <source>Cookie review database does not exist: &apos;%1&apos;</source>
        <translation>قاعدة بيانات مراجعة ملفات تعريف الارتباط غير موجودة: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot open cookie review database &apos;%1&apos; read-only: %2</source>
        <translation>لا يمكن فتح قاعدة بيانات مراجعة ملفات تعريف الارتباط &apos;%1&apos; للقراءة فقط: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for cookie review database &apos;%1&apos;: %2</source>
        <translation>لا يمكن تفعيل وضع الاستعلام فقط لقاعدة بيانات مراجعة ملفات تعريف الارتباط &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; did not enter query-only mode</source>
        <translation>لم تدخل قاعدة بيانات مراجعة ملفات تعريف الارتباط &apos;%1&apos; وضع الاستعلام فقط</translation>
    </message>
    <message>
        <source>Cannot validate cookie review database &apos;%1&apos;: %2</source>
        <translation>لا يمكن التحقق من صحة قاعدة بيانات مراجعة ملفات تعريف الارتباط &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; failed quick_check: %2</source>
        <translation>فشلت قاعدة بيانات مراجعة ملفات تعريف الارتباط &apos;%1&apos; في quick_check: %2</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>لا توجد نتيجة</translation>
    </message>
    <message>
        <source>Cannot read cookie review schema version from &apos;%1&apos;: %2</source>
        <translation>لا يمكن قراءة إصدار مخطط مراجعة ملفات تعريف الارتباط من &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>لقاعدة بيانات مراجعة ملفات تعريف الارتباط &apos;%1&apos; إصدار مخطط %2 هو %3؛ والإصدار المدعوم هو %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>غير مدعوم</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>مستقبلي غير مدعوم</translation>
    </message>
    <message>
        <source>Cannot inspect cookie review schema in &apos;%1&apos;: %2</source>
        <translation>لا يمكن فحص مخطط مراجعة ملفات تعريف الارتباط في &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; lacks required timeline_records columns: %2</source>
        <translation>تفتقر قاعدة بيانات مراجعة ملفات تعريف الارتباط &apos;%1&apos; إلى أعمدة timeline_records المطلوبة: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review metadata from &apos;%1&apos;: %2</source>
        <translation>لا يمكن قراءة البيانات الوصفية لمراجعة ملفات تعريف الارتباط من &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has an invalid artifact format &apos;%2&apos;</source>
        <translation>لقاعدة بيانات مراجعة ملفات تعريف الارتباط &apos;%1&apos; تنسيق أثر غير صالح &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has invalid metadata schema version &apos;%2&apos;</source>
        <translation>لقاعدة بيانات مراجعة ملفات تعريف الارتباط &apos;%1&apos; إصدار مخطط بيانات وصفية غير صالح &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Cannot count cookie events in &apos;%1&apos;: %2</source>
        <translation>لا يمكن عدّ أحداث ملفات تعريف الارتباط في &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>عدد أحداث ملفات تعريف الارتباط في &apos;%1&apos; خارج النطاق المدعوم</translation>
    </message>
    <message>
        <source>Cannot prepare filtered cookie event count for &apos;%1&apos;: %2</source>
        <translation>لا يمكن تجهيز عدّ أحداث ملفات تعريف الارتباط المُصفّاة لـ &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered cookie events in &apos;%1&apos;: %2</source>
        <translation>لا يمكن عدّ أحداث ملفات تعريف الارتباط المُصفّاة في &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Filtered cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>عدد أحداث ملفات تعريف الارتباط المُصفّاة في &apos;%1&apos; خارج النطاق المدعوم</translation>
    </message>
    <message>
        <source>Cannot read cookie domains from &apos;%1&apos;: %2</source>
        <translation>لا يمكن قراءة نطاقات ملفات تعريف الارتباط من &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading cookie domains from &apos;%1&apos;: %2</source>
        <translation>لا يمكن إكمال قراءة نطاقات ملفات تعريف الارتباط من &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare cookie review summary query for &apos;%1&apos;: %2</source>
        <translation>لا يمكن تجهيز استعلام ملخص مراجعة ملفات تعريف الارتباط لـ &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review summaries from &apos;%1&apos;: %2</source>
        <translation>لا يمكن قراءة ملخصات مراجعة ملفات تعريف الارتباط من &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review summary cursor for &apos;%1&apos; is not available</source>
        <translation>مؤشر ملخص مراجعة ملفات تعريف الارتباط لـ &apos;%1&apos; غير متاح</translation>
    </message>
    <message>
        <source>Cannot continue reading cookie summaries from &apos;%1&apos;: %2</source>
        <translation>لا يمكن متابعة قراءة ملخصات ملفات تعريف الارتباط من &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; ended after %2 of %3 expected events</source>
        <translation>انتهت قاعدة بيانات مراجعة ملفات تعريف الارتباط &apos;%1&apos; بعد %2 من %3 حدث متوقع</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; returned %2 of %3 requested events</source>
        <translation>أعادت قاعدة بيانات مراجعة ملفات تعريف الارتباط &apos;%1&apos; %2 من %3 حدث مطلوب</translation>
    </message>
    <message>
        <source>Cookie review row %1 is outside the loaded range</source>
        <translation>صف مراجعة ملفات تعريف الارتباط %1 خارج النطاق المُحمَّل</translation>
    </message>
    <message>
        <source>Cookie review database is not available</source>
        <translation>قاعدة بيانات مراجعة ملفات تعريف الارتباط غير متاحة</translation>
    </message>
    <message>
        <source>Cannot prepare cookie detail query for &apos;%1&apos;: %2</source>
        <translation>لا يمكن تجهيز استعلام تفاصيل ملفات تعريف الارتباط لـ &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie details from &apos;%1&apos;: %2</source>
        <translation>لا يمكن قراءة تفاصيل ملفات تعريف الارتباط من &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 is missing from &apos;%3&apos;</source>
        <translation>التسلسل %2 من تشغيل أحداث ملفات تعريف الارتباط &apos;%1&apos; مفقود من &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Cookie event identity run &apos;%1&apos; sequence %2 is not unique in &apos;%3&apos;</source>
        <translation>التسلسل %2 من تشغيل هوية أحداث ملفات تعريف الارتباط &apos;%1&apos; غير فريد في &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 has invalid evidence JSON in &apos;%3&apos;: %4</source>
        <translation>للتسلسل %2 من تشغيل أحداث ملفات تعريف الارتباط &apos;%1&apos; دليل JSON غير صالح في &apos;%3&apos;: %4</translation>
    </message>
</context>
<context>
    <name>CookieTimeline</name>
    <message>
        <source>All domains</source>
        <translation>كل النطاقات</translation>
    </message>
    <message>
        <source>View cleared. The append-only evidence timeline was not deleted.</source>
        <translation>مُسح العرض. لم يُحذف المخطط الزمني للأدلة القائم على الإلحاق فقط.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>مسح العرض غير متاح لنموذج المسجّل هذا.</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>إيقاف التمرير التلقائي مؤقتًا</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>متابعة البث المباشر (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>متابعة البث المباشر</translation>
    </message>
    <message>
        <source>EXISTING</source>
        <translation>موجود</translation>
    </message>
    <message>
        <source>SNAPSHOT</source>
        <translation>لقطة</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>وقت غير معروف</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>دائم</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>آمن فعليًا</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>الأولوية</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>ينتهي</translation>
    </message>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;غير متاح&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;فارغ&gt;</translation>
    </message>
    <message>
        <source>Complete cookie details copied to clipboard.</source>
        <translation>نُسخت التفاصيل الكاملة لملف تعريف الارتباط إلى الحافظة.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>كل الأحداث</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>مُضاف</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>مُحدَّث</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>مُزال</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>كتابة دون تغيير</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>لقطة عند بدء التشغيل</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>كل ملفات التعريف</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>الرئيسي</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>المنقسم</translation>
    </message>
    <message>
        <source>COOKIE TIMELINE</source>
        <translation>المخطط الزمني لملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Close cookie timeline</source>
        <translation>إغلاق المخطط الزمني لملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>البحث في الحدث أو ملف التعريف أو النطاق أو اسم ملف تعريف الارتباط أو قيمته</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>البحث في أحداث ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>مسح بحث ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>Cookie domain filter</source>
        <translation>عامل تصفية نطاق ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>عامل تصفية الحدث</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>ملف التعريف</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>عامل تصفية ملف التعريف</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>مسح العرض</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>يمسح صفوف الواجهة فقط؛ وتبقى الأدلة المسجّلة سليمة.</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>ملف التعريف</translation>
    </message>
    <message>
        <source>DOMAIN</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>COOKIE NAME</source>
        <translation>اسم ملف تعريف الارتباط</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>COOKIE RECORDER NOT CONNECTED</source>
        <translation>مسجّل ملفات تعريف الارتباط غير متصل</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>لا توجد أحداث ملفات تعريف ارتباط في العرض</translation>
    </message>
    <message>
        <source>Pass the cookieTimeline model when showing this panel.</source>
        <translation>مرّر نموذج cookieTimeline عند إظهار هذه اللوحة.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>غيّر عوامل التصفية النشطة أو امسحها لرؤية أحداث أخرى.</translation>
    </message>
    <message>
        <source>New cookie changes will appear here while browsing.</source>
        <translation>ستظهر هنا التغييرات الجديدة على ملفات تعريف الارتباط أثناء التصفح.</translation>
    </message>
    <message>
        <source>COOKIE EVENT DETAILS</source>
        <translation>تفاصيل حدث ملف تعريف الارتباط</translation>
    </message>
    <message>
        <source>Close details</source>
        <translation>إغلاق التفاصيل</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>مُضاف</translation>
    </message>
    <message>
        <source>UPDATED</source>
        <translation>مُحدَّث</translation>
    </message>
    <message>
        <source>REMOVED</source>
        <translation>مُزال</translation>
    </message>
    <message>
        <source>UNCHANGED</source>
        <translation>دون تغيير</translation>
    </message>
    <message>
        <source>MAIN</source>
        <translation>الرئيسي</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>المنقسم</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>آمن</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>مُقسَّم</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>وقت الرصد</translation>
    </message>
</context>
<context>
    <name>CrawlerOptions</name>
    <message>
        <source>Web Crawler</source>
        <translation>زاحف الويب</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>الزاحف</translation>
    </message>
    <message>
        <source>This mode loads and forensically acquires page shots for all pages linked from the current page.
The Crawler operates one level deep and only acquires pages within the same domain.</source>
        <translation>يحمّل هذا الوضع لقطات الصفحات لجميع الصفحات المرتبطة من الصفحة الحالية ويستحوذ عليها جنائيًا.
يعمل الزاحف بعمق مستوى واحد ولا يستحوذ إلا على الصفحات ضمن النطاق نفسه.</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>زاحف المواقع متعددة الصفحات</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.</source>
        <translation>صُمّم هذا الوضع للاستحواذ على لقطات الصفحات من مواقع الويب ذات الصفحات المتتابعة المتعددة (عادةً مواقع الإعلانات المبوّبة).
بعد اختياره، يجب أن يحدد المستخدم الزر الذي ينبغي للأداة الضغط عليه للانتقال إلى الصفحة التالية.</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>زاحف مواقع المنتجات متعددة الصفحات</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.
If the page contains further links (tipically products links) then the tool will collect all the links and after the collection of all the pages,
the tool will go and collect one by one every product page.</source>
        <translation>صُمّم هذا الوضع للاستحواذ على لقطات الصفحات من مواقع الويب ذات الصفحات المتتابعة المتعددة (عادةً مواقع الإعلانات المبوّبة).
بعد اختياره، يجب أن يحدد المستخدم الزر الذي ينبغي للأداة الضغط عليه للانتقال إلى الصفحة التالية.
إذا احتوت الصفحة على روابط إضافية (عادةً روابط منتجات) فستجمع الأداة جميع الروابط، وبعد جمع كل الصفحات
ستنتقل الأداة لتجمع صفحات المنتجات واحدة تلو الأخرى.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CrawlerProgress</name>
    <message>
        <source>Crawling...</source>
        <translation>جارٍ الزحف...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>جارٍ الإيقاف...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Crawling %1/%2</source>
        <translation>جارٍ الزحف %1/%2</translation>
    </message>
</context>
<context>
    <name>CustomButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>يجري التقاط: انتظر حتى ينتهي.</translation>
    </message>
</context>
<context>
    <name>CustomImage</name>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>ملاءمة للشاشة</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>This picture has no file to save.</source>
        <translation>لا يوجد لهذه الصورة ملف للحفظ.</translation>
    </message>
</context>
<context>
    <name>DateTimePick</name>
    <message>
        <source>Jan</source>
        <translation>يناير</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>مارس</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>ديسمبر</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>السبت</translation>
    </message>
</context>
<context>
    <name>DeviceAcquisitionWindow</name>
    <message>
        <source>Capture</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>إيقاف الاستحواذ</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>الطابع الزمني</translation>
    </message>
    <message>
        <source>FileHash</source>
        <translation>تجزئة الملف</translation>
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
        <source>FileName</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>EvidenceBrowserLogic</name>
    <message>
        <source>Comment:</source>
        <translation>التعليق:</translation>
    </message>
</context>
<context>
    <name>EvidenceBrowserPanel</name>
    <message>
        <source>Sorted ascending</source>
        <translation>مرتّب تصاعديًا</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>مرتّب تنازليًا</translation>
    </message>
    <message>
        <source>Click to sort ascending</source>
        <translation>انقر للترتيب تصاعديًا</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>الأدلة</translation>
    </message>
    <message>
        <source>Loading evidence...</source>
        <translation>جارٍ تحميل الأدلة...</translation>
    </message>
    <message>
        <source>No evidence in this acquisition.</source>
        <translation>لا توجد أدلة في هذا الاستحواذ.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>الأدلة</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Loading files...</source>
        <translation>جارٍ تحميل الملفات...</translation>
    </message>
    <message>
        <source>Select evidence to see its files.</source>
        <translation>حدّد دليلًا لرؤية ملفاته.</translation>
    </message>
    <message>
        <source>No files are available for this evidence.</source>
        <translation>لا تتوفر ملفات لهذا الدليل.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Evidence files</source>
        <translation>ملفات الدليل</translation>
    </message>
    <message>
        <source>File is not available.</source>
        <translation>الملف غير متاح.</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>عنوان URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>التعليق:</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>Loading evidence files...</source>
        <translation>جارٍ تحميل ملفات الدليل...</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>المعاينة غير متاحة.</translation>
    </message>
    <message>
        <source>Select a file to preview.</source>
        <translation>حدّد ملفًا لمعاينته.</translation>
    </message>
    <message>
        <source>Error page:</source>
        <translation>صفحة الخطأ:</translation>
    </message>
</context>
<context>
    <name>EvidenceFilePreview</name>
    <message>
        <source>This file is not available in the extracted acquisition.</source>
        <translation>هذا الملف غير متاح في الاستحواذ المستخرَج.</translation>
    </message>
    <message>
        <source>Preview is not available for this file type. You can save the original file using the download button.</source>
        <translation>المعاينة غير متاحة لهذا النوع من الملفات. يمكنك حفظ الملف الأصلي باستخدام زر التنزيل.</translation>
    </message>
    <message>
        <source>Select a file to preview</source>
        <translation>حدّد ملفًا لمعاينته</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>تعذّر تحميل الصورة.</translation>
    </message>
    <message>
        <source>The PDF preview could not be initialized.</source>
        <translation>تعذّرت تهيئة معاينة PDF.</translation>
    </message>
    <message>
        <source>The MHTML preview could not be initialized.</source>
        <translation>تعذّرت تهيئة معاينة MHTML.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>المعاينة مقتصرة على أول 1 ميبيبايت. الملف الأصلي لم يتغير.</translation>
    </message>
</context>
<context>
    <name>EvidenceMhtmlPreview</name>
    <message>
        <source>The MHTML file could not be loaded.</source>
        <translation>تعذّر تحميل ملف MHTML.</translation>
    </message>
    <message>
        <source>The MHTML archive is invalid and could not be displayed.</source>
        <translation>أرشيف MHTML غير صالح وتعذّر عرضه.</translation>
    </message>
</context>
<context>
    <name>EvidencePdfPreview</name>
    <message>
        <source>The PDF file could not be loaded.</source>
        <translation>تعذّر تحميل ملف PDF.</translation>
    </message>
</context>
<context>
    <name>EvidenceReview</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>فتح تذكرة دعم</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>إغلاق المراجعة</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>معرّف الاستحواذ:</translation>
    </message>
    <message>
        <source>ACQ TIME STAMP:</source>
        <translation>الطابع الزمني للاستحواذ:</translation>
    </message>
    <message>
        <source>USER:</source>
        <translation>المستخدم:</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <source>TIMELINE</source>
        <translation>المخطط الزمني</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>الأدلة</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>SCREENSHOTS</source>
        <translation>لقطات الشاشة</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>COC</source>
        <translation>سلسلة الحيازة</translation>
    </message>
    <message>
        <source>DOWNLOADS</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>RESOURCES</source>
        <translation>الموارد</translation>
    </message>
    <message>
        <source>CERTIFICATES</source>
        <translation>الشهادات</translation>
    </message>
    <message>
        <source>COOKIES</source>
        <translation>ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>EMAILS</source>
        <translation>رسائل البريد</translation>
    </message>
    <message>
        <source>ACQUISITION ALTERED</source>
        <translation>استحواذ مُعدَّل</translation>
    </message>
</context>
<context>
    <name>EvidenceReviewModel</name>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>The unpacked evidence folder is not available. Only known files and existing package metadata can be listed.</source>
        <translation>مجلد الأدلة المفكوك غير متاح. لا يمكن إدراج سوى الملفات المعروفة والبيانات الوصفية الموجودة للحزمة.</translation>
    </message>
    <message>
        <source>The selected evidence is not available.</source>
        <translation>الدليل المحدد غير متاح.</translation>
    </message>
    <message>
        <source>The unpacked acquisition folder is not available.</source>
        <translation>مجلد الاستحواذ المفكوك غير متاح.</translation>
    </message>
    <message>
        <source>The evidence file list could not be loaded.</source>
        <translation>تعذّر تحميل قائمة ملفات الدليل.</translation>
    </message>
    <message>
        <source>The file is not an available text file of the selected evidence.</source>
        <translation>هذا الملف ليس ملفًا نصيًا متاحًا من الدليل المحدد.</translation>
    </message>
    <message>
        <source>The selected file is no longer available.</source>
        <translation>الملف المحدد لم يعد متاحًا.</translation>
    </message>
    <message>
        <source>The selected file could not be opened: %1</source>
        <translation>تعذّر فتح الملف المحدد: %1</translation>
    </message>
    <message>
        <source>The selected file could not be read: %1</source>
        <translation>تعذّرت قراءة الملف المحدد: %1</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>الدليل</translation>
    </message>
</context>
<context>
    <name>Go</name>
    <message>
        <source>Navigate to your desired webpage or special web application</source>
        <translation>انتقل إلى صفحة الويب المطلوبة أو إلى تطبيق ويب خاص</translation>
    </message>
    <message>
        <source>Press OK to open your choice, or press Cancel to return to the acquisition.</source>
        <translation>اضغط &quot;موافق&quot; لفتح اختيارك، أو &quot;إلغاء&quot; للعودة إلى الاستحواذ.</translation>
    </message>
    <message>
        <source>type in your URL</source>
        <translation>أدخل عنوان URL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>choose special web application</source>
        <translation>اختر تطبيق ويب خاصًا</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>HarReview</name>
    <message>
        <source>Timestamp</source>
        <translation>الطابع الزمني</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>الشلال</translation>
    </message>
    <message>
        <source>Some display fields were limited. Showing %1 of %2 requests.</source>
        <translation>قُيّدت بعض حقول العرض. يُعرض %1 من %2 طلب.</translation>
    </message>
    <message>
        <source>Showing %1 of %2 requests.</source>
        <translation>يُعرض %1 من %2 طلب.</translation>
    </message>
    <message>
        <source>Loading HAR...</source>
        <translation>جارٍ تحميل HAR...</translation>
    </message>
    <message>
        <source>No matching requests</source>
        <translation>لا توجد طلبات مطابقة</translation>
    </message>
    <message>
        <source>HAR is not available</source>
        <translation>HAR غير متاح</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>الترويسات</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>الطلب</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>الاستجابة</translation>
    </message>
    <message>
        <source>TIMINGS</source>
        <translation>التوقيتات</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>الاستجابة الخام</translation>
    </message>
    <message>
        <source>Download raw response</source>
        <translation>تنزيل الاستجابة الخام</translation>
    </message>
    <message>
        <source>Select a request</source>
        <translation>حدّد طلبًا</translation>
    </message>
    <message>
        <source>Loading raw response...</source>
        <translation>جارٍ تحميل الاستجابة الخام...</translation>
    </message>
    <message>
        <source>[Response preview truncated]</source>
        <translation>[معاينة الاستجابة مقتطعة]</translation>
    </message>
    <message>
        <source>Not enough memory to review this HAR file.</source>
        <translation>لا توجد ذاكرة كافية لمراجعة ملف HAR هذا.</translation>
    </message>
    <message>
        <source>HAR parsing failed unexpectedly.</source>
        <translation>فشل تحليل HAR بشكل غير متوقع.</translation>
    </message>
    <message>
        <source>Not enough memory to filter or sort the HAR requests.</source>
        <translation>لا توجد ذاكرة كافية لتصفية طلبات HAR أو ترتيبها.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid base64.</source>
        <translation>محتوى استجابة HAR المحددة ليس base64 صالحًا.</translation>
    </message>
    <message>
        <source>Could not write the complete response body: %1</source>
        <translation>تعذّرت كتابة محتوى الاستجابة كاملًا: %1</translation>
    </message>
    <message>
        <source>The selected HAR response uses an unsupported text charset: %1.</source>
        <translation>تستخدم استجابة HAR المحددة مجموعة أحرف نصية غير مدعومة: %1.</translation>
    </message>
    <message>
        <source>The selected HAR response text is not valid UTF-8.</source>
        <translation>نص استجابة HAR المحددة ليس UTF-8 صالحًا.</translation>
    </message>
    <message>
        <source>The selected HAR response contains text that cannot be represented as %1 bytes.</source>
        <translation>تحتوي استجابة HAR المحددة على نص لا يمكن تمثيله كبايتات %1.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>محتوى استجابة HAR المحددة غير متاح للتنزيل.</translation>
    </message>
    <message>
        <source>The selected HAR request is no longer available.</source>
        <translation>طلب HAR المحدد لم يعد متاحًا.</translation>
    </message>
    <message>
        <source>The response download path is empty or invalid.</source>
        <translation>مسار تنزيل الاستجابة فارغ أو غير صالح.</translation>
    </message>
    <message>
        <source>The response body cannot replace its source HAR file.</source>
        <translation>لا يمكن لمحتوى الاستجابة أن يحل محل ملف HAR المصدر الخاص به.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before exporting response data.</source>
        <translation>تغيّر ملف HAR بعد تحميل قائمة طلباته. أغلق الاستحواذ وأعد فتحه قبل تصدير بيانات الاستجابة.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available.</source>
        <translation>محتوى استجابة HAR المحددة غير متاح.</translation>
    </message>
    <message>
        <source>The selected HAR response uses unsupported content encoding: %1.</source>
        <translation>تستخدم استجابة HAR المحددة ترميز محتوى غير مدعوم: %1.</translation>
    </message>
    <message>
        <source>The selected binary HAR response has no base64 encoding, so its original bytes cannot be reconstructed safely.</source>
        <translation>استجابة HAR الثنائية المحددة ليس لها ترميز base64، لذا لا يمكن إعادة بناء بايتاتها الأصلية بأمان.</translation>
    </message>
    <message>
        <source>Could not open the response download file: %1</source>
        <translation>تعذّر فتح ملف تنزيل الاستجابة: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is no longer available.</source>
        <translation>محتوى استجابة HAR المحددة لم يعد متاحًا.</translation>
    </message>
    <message>
        <source>Could not finish saving the response body: %1</source>
        <translation>تعذّر إكمال حفظ محتوى الاستجابة: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid UTF-8 text.</source>
        <translation>محتوى استجابة HAR المحددة ليس نصًا صالحًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid %1 text.</source>
        <translation>محتوى استجابة HAR المحددة ليس نصًا صالحًا بترميز %1.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before viewing response data.</source>
        <translation>تغيّر ملف HAR بعد تحميل قائمة طلباته. أغلق الاستحواذ وأعد فتحه قبل عرض بيانات الاستجابة.</translation>
    </message>
    <message>
        <source>[Response body is not available in this HAR entry.]</source>
        <translation>[محتوى الاستجابة غير متاح في إدخال HAR هذا.]</translation>
    </message>
    <message>
        <source>The selected HAR request does not contain a response content object.</source>
        <translation>لا يحتوي طلب HAR المحدد على كائن محتوى للاستجابة.</translation>
    </message>
    <message>
        <source>[Response body is not available; capture state: %1.]</source>
        <translation>[محتوى الاستجابة غير متاح؛ حالة الالتقاط: %1.]</translation>
    </message>
    <message>
        <source>[Binary response body; base64 preview]
</source>
        <translation>[محتوى استجابة ثنائي؛ معاينة base64]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); base64 preview]
</source>
        <translation>[محتوى استجابة ثنائي (%1)؛ معاينة base64]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); no safe text preview is available.]</source>
        <translation>[محتوى استجابة ثنائي (%1)؛ لا تتوفر معاينة نصية آمنة.]</translation>
    </message>
    <message>
        <source>HAR response data is not available until the HAR file is loaded.</source>
        <translation>بيانات استجابة HAR غير متاحة حتى يُحمَّل ملف HAR.</translation>
    </message>
    <message>
        <source>Not enough memory to review the selected HAR response body.</source>
        <translation>لا توجد ذاكرة كافية لمراجعة محتوى استجابة HAR المحددة.</translation>
    </message>
    <message>
        <source>HAR response-body parsing failed unexpectedly.</source>
        <translation>فشل تحليل محتوى استجابة HAR بشكل غير متوقع.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is missing a request or response object.</source>
        <translation>ملف HAR غير صالح: الإدخال %1 يفتقد كائن الطلب أو الاستجابة.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 has invalid required fields.</source>
        <translation>ملف HAR غير صالح: للإدخال %1 حقول مطلوبة غير صالحة.</translation>
    </message>
    <message>
        <source>Invalid HAR: the root value is not an object.</source>
        <translation>ملف HAR غير صالح: القيمة الجذرية ليست كائنًا.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is missing.</source>
        <translation>ملف HAR غير صالح: كائن log مفقود.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries array is missing.</source>
        <translation>ملف HAR غير صالح: المصفوفة log.entries مفقودة.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is duplicated.</source>
        <translation>ملف HAR غير صالح: كائن log مكرر.</translation>
    </message>
    <message>
        <source>HAR contains more than 100,000 entries and cannot be reviewed safely.</source>
        <translation>يحتوي ملف HAR على أكثر من 100,000 إدخال ولا يمكن مراجعته بأمان.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries is duplicated.</source>
        <translation>ملف HAR غير صالح: log.entries مكرر.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is not an object.</source>
        <translation>ملف HAR غير صالح: الإدخال %1 ليس كائنًا.</translation>
    </message>
    <message>
        <source>Could not process the selected HAR response body.</source>
        <translation>تعذّرت معالجة محتوى استجابة HAR المحددة.</translation>
    </message>
    <message>
        <source>Could not finish processing the selected HAR response body.</source>
        <translation>تعذّر إكمال معالجة محتوى استجابة HAR المحددة.</translation>
    </message>
    <message>
        <source>Invalid HAR: response content.text is duplicated.</source>
        <translation>ملف HAR غير صالح: content.text للاستجابة مكرر.</translation>
    </message>
    <message>
        <source>HAR file path is empty or invalid.</source>
        <translation>مسار ملف HAR فارغ أو غير صالح.</translation>
    </message>
    <message>
        <source>HAR file is not available or readable: %1</source>
        <translation>ملف HAR غير متاح أو غير قابل للقراءة: %1</translation>
    </message>
    <message>
        <source>HAR file is empty: %1</source>
        <translation>ملف HAR فارغ: %1</translation>
    </message>
    <message>
        <source>Could not open HAR file: %1</source>
        <translation>تعذّر فتح ملف HAR: %1</translation>
    </message>
    <message>
        <source>Could not read HAR file: %1</source>
        <translation>تعذّرت قراءة ملف HAR: %1</translation>
    </message>
    <message>
        <source>HAR file changed while it was being read.</source>
        <translation>تغيّر ملف HAR أثناء قراءته.</translation>
    </message>
    <message>
        <source>The HAR file changed after it was loaded.</source>
        <translation>تغيّر ملف HAR بعد تحميله.</translation>
    </message>
    <message>
        <source>Invalid HAR JSON at byte %1: %2</source>
        <translation>JSON غير صالح في ملف HAR عند البايت %1: %2</translation>
    </message>
    <message>
        <source>Invalid HAR JSON: incomplete document.</source>
        <translation>JSON غير صالح في ملف HAR: مستند غير مكتمل.</translation>
    </message>
    <message>
        <source>The response is being read.</source>
        <translation>تجري قراءة الاستجابة.</translation>
    </message>
    <message>
        <source>The body of this response was not stored.</source>
        <translation>لم يُخزَّن نص هذه الاستجابة.</translation>
    </message>
</context>
<context>
    <name>I2pSession</name>
    <message>
        <source>I2P: connecting to the network...</source>
        <translation>I2P: جارٍ الاتصال بالشبكة...</translation>
    </message>
    <message>
        <source>I2P could not start or stopped unexpectedly.</source>
        <translation>تعذّر بدء I2P أو توقف بشكل غير متوقع.</translation>
    </message>
    <message>
        <source>I2P process exited (code %1). Retry the connection.</source>
        <translation>انتهت عملية I2P (الرمز %1). أعد محاولة الاتصال.</translation>
    </message>
    <message>
        <source>The previous I2P process is still stopping. Retry shortly.</source>
        <translation>لا تزال عملية I2P السابقة قيد الإيقاف. أعد المحاولة بعد قليل.</translation>
    </message>
    <message>
        <source>I2P requires an available local port and a valid .i2p outproxy URL.</source>
        <translation>يتطلب I2P منفذًا محليًا متاحًا وعنوان URL صالحًا لوكيل خروج .i2p.</translation>
    </message>
    <message>
        <source>The bundled i2pd %1 runtime is missing or incomplete.</source>
        <translation>بيئة تشغيل i2pd %1 المضمّنة مفقودة أو غير مكتملة.</translation>
    </message>
    <message>
        <source>Cannot create the I2P runtime directory.</source>
        <translation>لا يمكن إنشاء مجلد بيئة تشغيل I2P.</translation>
    </message>
    <message>
        <source>Cannot create an isolated I2P session.</source>
        <translation>لا يمكن إنشاء جلسة I2P معزولة.</translation>
    </message>
    <message>
        <source>No local ports are available for I2P.</source>
        <translation>لا تتوفر منافذ محلية لـ I2P.</translation>
    </message>
    <message>
        <source>Cannot write I2P configuration.</source>
        <translation>لا يمكن كتابة إعدادات I2P.</translation>
    </message>
    <message>
        <source>I2P: starting...</source>
        <translation>I2P: جارٍ البدء...</translation>
    </message>
    <message>
        <source>Connection cancelled by the user.</source>
        <translation>ألغى المستخدم الاتصال.</translation>
    </message>
    <message>
        <source>I2P connection cancelled.</source>
        <translation>أُلغي اتصال I2P.</translation>
    </message>
    <message>
        <source>I2P tunnels and the address book did not become ready within 5 minutes. Check network access and retry.</source>
        <translation>لم تصبح أنفاق I2P ودفتر العناوين جاهزة خلال 5 دقائق. تحقق من الوصول إلى الشبكة وأعد المحاولة.</translation>
    </message>
    <message>
        <source>The owned I2P router is not running.</source>
        <translation>موجّه I2P التابع للتطبيق لا يعمل.</translation>
    </message>
    <message>
        <source>I2P control connection was lost. Browsing has been stopped.</source>
        <translation>فُقد اتصال التحكم بـ I2P. أُوقف التصفح.</translation>
    </message>
    <message>
        <source>The I2P router version does not match the bundled version.</source>
        <translation>إصدار موجّه I2P لا يطابق الإصدار المضمّن.</translation>
    </message>
    <message>
        <source>The bundled I2P router does not support address book readiness. Update the I2P runtime.</source>
        <translation>موجّه I2P المضمّن لا يدعم التحقق من جاهزية دفتر العناوين. حدّث بيئة تشغيل I2P.</translation>
    </message>
    <message>
        <source>I2P tunnels became unavailable. Browsing has been stopped.</source>
        <translation>أصبحت أنفاق I2P غير متاحة. أُوقف التصفح.</translation>
    </message>
    <message>
        <source>I2P name resolution became unavailable. Browsing has been stopped.</source>
        <translation>أصبح تحليل الأسماء في I2P غير متاح. أُوقف التصفح.</translation>
    </message>
    <message>
        <source>Preparing the I2P address book...</source>
        <translation>جارٍ تجهيز دفتر عناوين I2P...</translation>
    </message>
    <message>
        <source>I2P ready. Internet sites use the configured outproxy.</source>
        <translation>I2P جاهز. تستخدم مواقع الإنترنت وكيل الخروج المُعدّ.</translation>
    </message>
</context>
<context>
    <name>Kalvent</name>
    <message>
        <source>Download unencrypted</source>
        <translation>تنزيل دون تشفير</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Taking
Full Pageshot</source>
        <translation>جارٍ التقاط
لقطة صفحة كاملة</translation>
    </message>
    <message>
        <source>Taking
Pageshot</source>
        <translation>جارٍ التقاط
لقطة صفحة</translation>
    </message>
    <message>
        <source>Taking
Screenshot</source>
        <translation>جارٍ التقاط
لقطة شاشة</translation>
    </message>
    <message>
        <source>Taking
Source Code</source>
        <translation>جارٍ التقاط
الشيفرة المصدرية</translation>
    </message>
    <message>
        <source>Insufficient disk space</source>
        <translation>مساحة القرص غير كافية</translation>
    </message>
    <message>
        <source>Autoscroll is paused. Free disk space, then select Retry to continue. Close stops the current evidence and closes the acquisition, preserving the files already captured.</source>
        <translation>التمرير التلقائي متوقف مؤقتًا. حرّر مساحة على القرص، ثم اختر &quot;إعادة المحاولة&quot; للمتابعة. يؤدي &quot;إغلاق&quot; إلى إيقاف الدليل الحالي وإغلاق الاستحواذ مع الحفاظ على الملفات الملتقطة مسبقًا.</translation>
    </message>
    <message>
        <source>Available: %1 GiB
Required reserve: %2 GiB
Location: %3</source>
        <translation>المتاح: %1 غيبيبايت
الاحتياطي المطلوب: %2 غيبيبايت
الموقع: %3</translation>
    </message>
    <message>
        <source>Disk space could not be checked. Reconnect the acquisition drive and select Retry, or Close to end the acquisition.</source>
        <translation>تعذّر فحص مساحة القرص. أعد توصيل محرك أقراص الاستحواذ واختر &quot;إعادة المحاولة&quot;، أو &quot;إغلاق&quot; لإنهاء الاستحواذ.</translation>
    </message>
    <message>
        <source>Downloading
Video</source>
        <translation>جارٍ تنزيل
الفيديو</translation>
    </message>
    <message>
        <source>Downloading
Video %1%</source>
        <translation>جارٍ تنزيل
الفيديو %1%</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <source>Unable to decrypt and save the file. Check the password, destination and available disk space.</source>
        <translation>تعذّر فك تشفير الملف وحفظه. تحقق من كلمة المرور والوجهة ومساحة القرص المتاحة.</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>اختيار المسار</translation>
    </message>
    <message>
        <source>The selected response body is not available for download.</source>
        <translation>محتوى الاستجابة المحددة غير متاح للتنزيل.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>محتوى استجابة HAR المحددة غير متاح للتنزيل.</translation>
    </message>
    <message>
        <source>This HAR contains only the captured prefix of the response body. The complete original response cannot be recovered from this HAR.</source>
        <translation>لا يحتوي ملف HAR هذا إلا على البادئة الملتقطة من محتوى الاستجابة. لا يمكن استرداد الاستجابة الأصلية كاملة من ملف HAR هذا.</translation>
    </message>
    <message>
        <source>Missing bytes: %1</source>
        <translation>البايتات المفقودة: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>السبب: %1</translation>
    </message>
    <message>
        <source>Partial HAR response</source>
        <translation>استجابة HAR جزئية</translation>
    </message>
    <message>
        <source>Save captured response prefix</source>
        <translation>حفظ بادئة الاستجابة الملتقطة</translation>
    </message>
    <message>
        <source>Save raw response</source>
        <translation>حفظ الاستجابة الخام</translation>
    </message>
    <message>
        <source>Choose a destination outside the acquisition folder. Original evidence must remain unchanged.</source>
        <translation>اختر وجهة خارج مجلد الاستحواذ. يجب أن يبقى الدليل الأصلي دون تغيير.</translation>
    </message>
    <message>
        <source>Closing Session</source>
        <translation>جارٍ إغلاق الجلسة</translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <translation>البداية: %1 النهاية: %2</translation>
    </message>
    <message>
        <source>The captured exchanges could not be read completely: %1</source>
        <translation>تعذّرت قراءة التبادلات الملتقطة كاملةً: %1</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>يوجد استحواذ قيد التنفيذ. أنهِه في Quorvex قبل إيقاف التشغيل أو إعادة التشغيل أو تسجيل الخروج.</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>كانت كلمة المرور خاطئة. اكتبها مرة أخرى.</translation>
    </message>
    <message>
        <source>The secure download archive cannot be read: it may be damaged. Nothing was saved.</source>
        <translation>تعذّرت قراءة أرشيف التنزيل الآمن: قد يكون تالفًا. لم يُحفظ أي شيء.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>تعذّر التنزيل</translation>
    </message>
    <message>
        <source>The decrypted file could not be written to %1. Nothing was saved.</source>
        <translation>لم يُحفظ أي شيء: تعذّرت كتابة الملف بعد فك تشفيره في %1</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>تعذّرت قراءة الملف %1</translation>
    </message>
    <message>
        <source>The file could not be saved to %1.</source>
        <translation>تعذّر حفظ الملف في %1</translation>
    </message>
    <message>
        <source>The response body could not be saved to %1.</source>
        <translation>تعذّر حفظ محتوى الاستجابة في %1</translation>
    </message>
    <message>
        <source>The HAR response body could not be saved to %1.</source>
        <translation>تعذّر حفظ محتوى استجابة HAR في %1</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>لم يُحفظ الملف</translation>
    </message>
    <message>
        <source>DOWNLOAD FINISHED</source>
        <translation>اكتمل التنزيل</translation>
    </message>
    <message>
        <source>The unencrypted file was written to:
%1</source>
        <translation>كُتب الملف غير المشفّر في:
%1</translation>
    </message>
    <message>
        <source>The download could not be saved to %1.</source>
        <translation>تعذّر حفظ التنزيل في %1</translation>
    </message>
    <message>
        <source>This acquisition differs from what its sealing recorded: the last check of it found it altered.</source>
        <translation>هذا الاستحواذ يختلف عما سجّله ختمه: وجده آخر فحص له مُعدَّلًا.</translation>
    </message>
    <message>
        <source>The details of that check name the files that differ.</source>
        <translation>تذكر تفاصيل ذلك الفحص الملفات المختلفة.</translation>
    </message>
    <message>
        <source>The files that differ:</source>
        <translation>الملفات المختلفة:</translation>
    </message>
    <message>
        <source>More files that differ: %1</source>
        <translation>ملفات مختلفة أخرى: %1</translation>
    </message>
</context>
<context>
    <name>MailCaptureArea</name>
    <message>
        <source>Start Date:</source>
        <translation>تاريخ البدء:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>تاريخ الانتهاء:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>تعيين تاريخ البدء</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>تعيين تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>MailController</name>
    <message>
        <source>%3 Total: %1 Filtered: %2</source>
        <translation>%3 الإجمالي: %1 المُصفّى: %2</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>جارٍ تسجيل الدخول...</translation>
    </message>
    <message>
        <source>Logging
In...</source>
        <translation>جارٍ تسجيل
الدخول...</translation>
    </message>
    <message>
        <source>Counting Mail in Folders %1 from %2</source>
        <translation>جارٍ عدّ الرسائل في المجلدات %1 من %2</translation>
    </message>
    <message>
        <source>Counting
Mail</source>
        <translation>جارٍ عدّ
الرسائل</translation>
    </message>
    <message>
        <source>Fetching Mail Headers...</source>
        <translation>جارٍ جلب ترويسات الرسائل...</translation>
    </message>
    <message>
        <source>Fetching
Mail</source>
        <translation>جارٍ جلب
الرسائل</translation>
    </message>
    <message>
        <source>Loading fetched Mail Headers...</source>
        <translation>جارٍ تحميل ترويسات الرسائل المجلوبة...</translation>
    </message>
    <message>
        <source>Fetching Mail Headers failed</source>
        <translation>فشل جلب ترويسات الرسائل</translation>
    </message>
    <message>
        <source>Fetching Mail Headers in Folders %1 from %2</source>
        <translation>جارٍ جلب ترويسات الرسائل في المجلدات %1 من %2</translation>
    </message>
    <message>
        <source>Fetching Mail Headers %1 from %2</source>
        <translation>جارٍ جلب ترويسات الرسائل %1 من %2</translation>
    </message>
    <message>
        <source>Canceling after current email...</source>
        <translation>جارٍ الإلغاء بعد الرسالة الحالية...</translation>
    </message>
    <message>
        <source>Stopping after current email...</source>
        <translation>جارٍ الإيقاف بعد الرسالة الحالية...</translation>
    </message>
    <message>
        <source>Downloading Mail %1 from %2</source>
        <translation>جارٍ تنزيل الرسالة %1 من %2</translation>
    </message>
    <message>
        <source>Downloading
Mail</source>
        <translation>جارٍ تنزيل
البريد</translation>
    </message>
    <message>
        <source>%1 of %2 marked mails not acquired</source>
        <translation>لم يُستحوذ على %1 من %2 رسالة محددة</translation>
    </message>
    <message>
        <source>The start date %1 is after the end date %2: no mail lies between them. Set the dates again to search.</source>
        <translation>تاريخ البدء %1 يقع بعد تاريخ الانتهاء %2: لا توجد رسالة بينهما. اضبط التاريخين من جديد للبحث.</translation>
    </message>
    <message>
        <source>This mail was acquired already, as the evidence %1 at %2: it is not downloaded again.

Email Server ID: %3
Email Subject: %4</source>
        <translation>سبق الاستحواذ على هذه الرسالة، بوصفها الدليل %1 في %2: لن تُنزَّل مرة أخرى.

معرّف الرسالة على الخادم: %3
موضوع الرسالة: %4</translation>
    </message>
</context>
<context>
    <name>MailProgress</name>
    <message>
        <source>CANCELING...</source>
        <translation>جارٍ الإلغاء...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>جارٍ الإيقاف...</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>MailTableModel</name>
    <message>
        <source>Mark</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>TimeStamp</source>
        <translation>الطابع الزمني</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>المرسل</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>المستلم</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>الدليل</translation>
    </message>
</context>
<context>
    <name>Message</name>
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
    <name>NotificationBox</name>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
</context>
<context>
    <name>PageShotOptions</name>
    <message>
        <source>Page Shot Options</source>
        <translation>خيارات لقطة الصفحة</translation>
    </message>
    <message>
        <source>Page Shots</source>
        <translation>لقطات الصفحات</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>الشيفرة المصدرية</translation>
    </message>
    <message>
        <source>Expand comment/replies</source>
        <translation>توسيع التعليقات/الردود</translation>
    </message>
    <message>
        <source>Download documents</source>
        <translation>تنزيل المستندات</translation>
    </message>
    <message>
        <source>Close Acquisition when done</source>
        <translation>إغلاق الاستحواذ عند الانتهاء</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>اتجاه التمرير</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>ذكي</translation>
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
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>PageShotOptionsExperimental</name>
    <message>
        <source>Page Shot Mode</source>
        <translation>وضع لقطة الصفحة</translation>
    </message>
    <message>
        <source>WYSIWYG</source>
        <translation>WYSIWYG</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>طباعة إلى PDF</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>تجريبي</translation>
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
    <name>PageShotProgress</name>
    <message>
        <source>Capturing page evidence</source>
        <translation>جارٍ التقاط أدلة الصفحة</translation>
    </message>
    <message>
        <source>Source Length:</source>
        <translation>طول المصدر:</translation>
    </message>
    <message>
        <source>Images Taken:</source>
        <translation>الصور الملتقطة:</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(متوقف)</translation>
    </message>
    <message>
        <source>Expanding comments</source>
        <translation>جارٍ توسيع التعليقات</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>جارٍ الإيقاف...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Content height: %1 pixels</source>
        <translation>ارتفاع المحتوى: %1 بكسل</translation>
    </message>
    <message>
        <source>Waiting for content to load: %1 active spinners</source>
        <translation>بانتظار تحميل المحتوى: %1 مؤشر تحميل نشط</translation>
    </message>
</context>
<context>
    <name>PageShotRadial</name>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>العنصر</translation>
    </message>
</context>
<context>
    <name>PickerOverlay</name>
    <message>
        <source>Element not found under the mouse pointer</source>
        <translation>لم يُعثر على عنصر تحت مؤشر الفأرة</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>تحديد نقطة</translation>
    </message>
</context>
<context>
    <name>ProxyStartupWindow</name>
    <message>
        <source>Connecting via %1...</source>
        <translation>جارٍ الاتصال عبر %1...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>ملف %1</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك أقراص</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The page is no longer available. Please try again.</source>
        <translation>الصفحة لم تعد متاحة. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Waiting for cookie consent</source>
        <translation>بانتظار الموافقة على ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Preparing page capture at 100% zoom</source>
        <translation>جارٍ تجهيز التقاط الصفحة بتكبير 100%</translation>
    </message>
    <message>
        <source>The page did not become ready at 100% zoom. No evidence was created. Please try again.</source>
        <translation>لم تصبح الصفحة جاهزة بتكبير 100%. لم يُنشأ أي دليل. يُرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>RRRaw</name>
    <message>
        <source>[Response preview truncated]

</source>
        <translation>[معاينة الاستجابة مقتطعة]

</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>الترويسات</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>الطلب</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>الاستجابة</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>الاستجابة الخام</translation>
    </message>
    <message>
        <source>Save the raw response</source>
        <translation>حفظ الاستجابة الخام</translation>
    </message>
    <message>
        <source>The selected exchange has no response to save.</source>
        <translation>ليس للتبادل المحدد استجابة يمكن حفظها.</translation>
    </message>
</context>
<context>
    <name>RRTableModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>الطابع الزمني</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>MIME</source>
        <translation>MIME</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>RecordDetails</name>
    <message>
        <source>Stable ID</source>
        <translation>المعرّف الثابت</translation>
    </message>
    <message>
        <source>Run ID</source>
        <translation>معرّف التشغيل</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>التسلسل</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>نوع الحدث</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>ملف التعريف</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>سجل الدليل بتنسيق JSON (منسّق)</translation>
    </message>
    <message>
        <source>EVIDENCE IDENTITY</source>
        <translation>هوية الدليل</translation>
    </message>
    <message>
        <source>Evidence row ID</source>
        <translation>معرّف صف الدليل</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>معرّف الدليل</translation>
    </message>
    <message>
        <source>Chain-of-custody event ID</source>
        <translation>معرّف حدث سلسلة الحيازة</translation>
    </message>
    <message>
        <source>Evidence type</source>
        <translation>نوع الدليل</translation>
    </message>
    <message>
        <source>Parent type</source>
        <translation>النوع الأصلي</translation>
    </message>
    <message>
        <source>EVIDENCE ARTIFACT</source>
        <translation>أثر الدليل</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>مسار الملف</translation>
    </message>
    <message>
        <source>URL 2</source>
        <translation>عنوان URL 2</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>عنوان الصفحة</translation>
    </message>
    <message>
        <source>Page title 2</source>
        <translation>عنوان الصفحة 2</translation>
    </message>
    <message>
        <source>User agent</source>
        <translation>وكيل المستخدم</translation>
    </message>
    <message>
        <source>User agent 2</source>
        <translation>وكيل المستخدم 2</translation>
    </message>
    <message>
        <source>INTEGRITY</source>
        <translation>السلامة</translation>
    </message>
    <message>
        <source>CHAIN OF CUSTODY</source>
        <translation>سلسلة الحيازة</translation>
    </message>
    <message>
        <source>DATABASE RECORD (FORMATTED)</source>
        <translation>سجل قاعدة البيانات (منسّق)</translation>
    </message>
    <message>
        <source>TIMELINE EVENT</source>
        <translation>حدث المخطط الزمني</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>SOURCE RECORD</source>
        <translation>السجل المصدر</translation>
    </message>
    <message>
        <source>CERTIFICATE %1 (chain index %2)</source>
        <translation>الشهادة %1 (فهرس السلسلة %2)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Serial (hex)</source>
        <translation>الرقم التسلسلي (ست عشري)</translation>
    </message>
    <message>
        <source>Subject display name</source>
        <translation>الاسم المعروض للموضوع</translation>
    </message>
    <message>
        <source>Issuer display name</source>
        <translation>الاسم المعروض للمُصدِر</translation>
    </message>
    <message>
        <source>Blacklisted</source>
        <translation>مدرجة في القائمة السوداء</translation>
    </message>
    <message>
        <source>Self-signed</source>
        <translation>موقّعة ذاتيًا</translation>
    </message>
    <message>
        <source>Subject attributes</source>
        <translation>سمات الموضوع</translation>
    </message>
    <message>
        <source>Issuer attributes</source>
        <translation>سمات المُصدِر</translation>
    </message>
    <message>
        <source>Alternative DNS names</source>
        <translation>أسماء DNS البديلة</translation>
    </message>
    <message>
        <source>Alternative email names</source>
        <translation>أسماء البريد الإلكتروني البديلة</translation>
    </message>
    <message>
        <source>Alternative IP addresses</source>
        <translation>عناوين IP البديلة</translation>
    </message>
    <message>
        <source>Public key algorithm</source>
        <translation>خوارزمية المفتاح العام</translation>
    </message>
    <message>
        <source>Public key length</source>
        <translation>طول المفتاح العام</translation>
    </message>
    <message>
        <source>Public key type</source>
        <translation>نوع المفتاح العام</translation>
    </message>
    <message>
        <source>Public key PEM</source>
        <translation>المفتاح العام (PEM)</translation>
    </message>
    <message>
        <source>Public key DER (Base64)</source>
        <translation>المفتاح العام (DER، Base64)</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>الامتدادات</translation>
    </message>
    <message>
        <source>Extension %1</source>
        <translation>الامتداد %1</translation>
    </message>
    <message>
        <source>Certificate PEM</source>
        <translation>الشهادة (PEM)</translation>
    </message>
    <message>
        <source>Certificate DER (Base64)</source>
        <translation>الشهادة (DER، Base64)</translation>
    </message>
    <message>
        <source>OBSERVATION IDENTITY</source>
        <translation>هوية الملاحظة</translation>
    </message>
    <message>
        <source>Schema version</source>
        <translation>إصدار المخطط</translation>
    </message>
    <message>
        <source>Record type</source>
        <translation>نوع السجل</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Terminal status</source>
        <translation>الحالة النهائية</translation>
    </message>
    <message>
        <source>Source TLS info schema version</source>
        <translation>إصدار مخطط معلومات TLS المصدر</translation>
    </message>
    <message>
        <source>TLS CONNECTION</source>
        <translation>اتصال TLS</translation>
    </message>
    <message>
        <source>Certificate status</source>
        <translation>حالة الشهادة</translation>
    </message>
    <message>
        <source>Certificate has error</source>
        <translation>الشهادة بها خطأ</translation>
    </message>
    <message>
        <source>TLS protocol</source>
        <translation>بروتوكول TLS</translation>
    </message>
    <message>
        <source>Cipher suite</source>
        <translation>مجموعة التشفير</translation>
    </message>
    <message>
        <source>TLS version ID</source>
        <translation>معرّف إصدار TLS</translation>
    </message>
    <message>
        <source>Key exchange</source>
        <translation>تبادل المفاتيح</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>التشفير</translation>
    </message>
    <message>
        <source>Message authentication</source>
        <translation>مصادقة الرسائل</translation>
    </message>
    <message>
        <source>Issued by known root</source>
        <translation>صادرة عن جذر معروف</translation>
    </message>
    <message>
        <source>Public-key pinning bypassed</source>
        <translation>تم تجاوز تثبيت المفتاح العام</translation>
    </message>
    <message>
        <source>Client certificate sent</source>
        <translation>تم إرسال شهادة العميل</translation>
    </message>
    <message>
        <source>Encrypted ClientHello</source>
        <translation>ClientHello مشفّرة</translation>
    </message>
    <message>
        <source>Handshake type</source>
        <translation>نوع المصافحة</translation>
    </message>
    <message>
        <source>Handshake type (raw)</source>
        <translation>نوع المصافحة (خام)</translation>
    </message>
    <message>
        <source>Key exchange group</source>
        <translation>مجموعة تبادل المفاتيح</translation>
    </message>
    <message>
        <source>Key exchange group (raw)</source>
        <translation>مجموعة تبادل المفاتيح (خام)</translation>
    </message>
    <message>
        <source>Peer signature algorithm</source>
        <translation>خوارزمية توقيع النظير</translation>
    </message>
    <message>
        <source>Peer signature algorithm (raw)</source>
        <translation>خوارزمية توقيع النظير (خام)</translation>
    </message>
    <message>
        <source>Navigation ID</source>
        <translation>معرّف التنقل</translation>
    </message>
    <message>
        <source>Network error code</source>
        <translation>رمز خطأ الشبكة</translation>
    </message>
    <message>
        <source>Connection info</source>
        <translation>معلومات الاتصال</translation>
    </message>
    <message>
        <source>Connection info (raw)</source>
        <translation>معلومات الاتصال (خام)</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>حالة الاتصال</translation>
    </message>
    <message>
        <source>Remote endpoint</source>
        <translation>نقطة النهاية البعيدة</translation>
    </message>
    <message>
        <source>Navigation committed</source>
        <translation>تم تثبيت التنقل</translation>
    </message>
    <message>
        <source>Error page</source>
        <translation>صفحة خطأ</translation>
    </message>
    <message>
        <source>Response cached</source>
        <translation>الاستجابة من ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>Fatal certificate error</source>
        <translation>خطأ شهادة فادح</translation>
    </message>
    <message>
        <source>Public-key hashes</source>
        <translation>تجزئات المفاتيح العامة</translation>
    </message>
    <message>
        <source>Public-key SHA-256 hashes</source>
        <translation>تجزئات SHA-256 للمفاتيح العامة</translation>
    </message>
    <message>
        <source>Signed certificate timestamps</source>
        <translation>الطوابع الزمنية الموقّعة للشهادات</translation>
    </message>
    <message>
        <source>CT policy compliance</source>
        <translation>الامتثال لسياسة CT</translation>
    </message>
    <message>
        <source>OCSP response status</source>
        <translation>حالة استجابة OCSP</translation>
    </message>
    <message>
        <source>OCSP revocation status</source>
        <translation>حالة إبطال OCSP</translation>
    </message>
    <message>
        <source>CERTIFICATE FINGERPRINTS</source>
        <translation>بصمات الشهادة</translation>
    </message>
    <message>
        <source>Leaf SHA-256</source>
        <translation>SHA-256 للشهادة الطرفية</translation>
    </message>
    <message>
        <source>Verified chain SHA-256</source>
        <translation>SHA-256 للسلسلة المتحقق منها</translation>
    </message>
    <message>
        <source>Received chain SHA-256</source>
        <translation>SHA-256 للسلسلة المستلمة</translation>
    </message>
    <message>
        <source>Previous leaf SHA-256</source>
        <translation>SHA-256 للشهادة الطرفية السابقة</translation>
    </message>
    <message>
        <source>Previous chain SHA-256</source>
        <translation>SHA-256 للسلسلة السابقة</translation>
    </message>
    <message>
        <source>VERIFIED CERTIFICATE CHAIN</source>
        <translation>سلسلة الشهادات المتحقق منها</translation>
    </message>
    <message>
        <source>RECEIVED CERTIFICATE CHAIN</source>
        <translation>سلسلة الشهادات المستلمة</translation>
    </message>
    <message>
        <source>Original file name</source>
        <translation>اسم الملف الأصلي</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>وقت الرصد</translation>
    </message>
    <message>
        <source>Effective</source>
        <translation>صالحة من</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>تنتهي في</translation>
    </message>
</context>
<context>
    <name>RecordWords</name>
    <message>
        <source>NONE</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>LAX</source>
        <translation>متساهل</translation>
    </message>
    <message>
        <source>STRICT</source>
        <translation>صارم</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>UNSET</source>
        <translation>غير مُعيَّن</translation>
    </message>
    <message>
        <source>NON-SECURE</source>
        <translation>غير آمن</translation>
    </message>
    <message>
        <source>SECURE</source>
        <translation>آمن</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>برنامج نصي</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>آخر</translation>
    </message>
</context>
<context>
    <name>RectangleSelector</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Redefine Area</source>
        <translation>إعادة تحديد المنطقة</translation>
    </message>
    <message>
        <source>Take Evidence</source>
        <translation>التقاط الدليل</translation>
    </message>
</context>
<context>
    <name>RendererCrashNotice</name>
    <message>
        <source>The page renderer crashed. Reload the affected page to continue.</source>
        <translation>تعطّل عارض الصفحة. أعد تحميل الصفحة المتأثرة للمتابعة.</translation>
    </message>
    <message>
        <source>The page renderer crashed during evidence capture. Capture may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>تعطّل عارض الصفحة أثناء التقاط الدليل. قد يكون الالتقاط غير مكتمل. راجع الدليل قبل إعادة تحميل الصفحة المتأثرة.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence capture has ended and the data captured before the crash was saved. The capture is incomplete. Reload the affected page to continue.</source>
        <translation>تعطّل عارض الصفحة. انتهى التقاط الدليل وحُفظت البيانات الملتقطة قبل التعطّل. الالتقاط غير مكتمل. أعد تحميل الصفحة المتأثرة للمتابعة.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence finalization failed. Existing files were retained, but the evidence package may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>تعطّل عارض الصفحة. فشل إنهاء الدليل. احتُفظ بالملفات الموجودة، لكن حزمة الدليل قد تكون غير مكتملة. راجع الدليل قبل إعادة تحميل الصفحة المتأثرة.</translation>
    </message>
</context>
<context>
    <name>ReviewDownloadsPage</name>
    <message>
        <source>Downloaded file not available</source>
        <translation>الملف المُنزَّل غير متاح</translation>
    </message>
    <message>
        <source>Summary file not available</source>
        <translation>ملف الملخص غير متاح</translation>
    </message>
    <message>
        <source>No file was downloaded in this acquisition.</source>
        <translation>لم يُنزَّل أي ملف في هذا الاستحواذ.</translation>
    </message>
</context>
<context>
    <name>ReviewEmailsPage</name>
    <message>
        <source>SOURCE</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>المعاينة</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(بلا موضوع)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(بلا تاريخ)</translation>
    </message>
    <message>
        <source>The HTML part of this mail is not beside it in the acquisition.</source>
        <translation>جزء HTML من هذه الرسالة غير موجود بجانبها في الاستحواذ.</translation>
    </message>
    <message>
        <source>This mail has no HTML part: PREVIEW shows its text.</source>
        <translation>لا تحتوي هذه الرسالة على جزء HTML: تعرض المعاينة نصها.</translation>
    </message>
</context>
<context>
    <name>ReviewFileNames</name>
    <message>
        <source>%1 (original name: %2)</source>
        <translation>%1 (الاسم الأصلي: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewResourcesPage</name>
    <message>
        <source>Network resource view (RR)</source>
        <translation>عرض موارد الشبكة (RR)</translation>
    </message>
    <message>
        <source>Network resource view (HAR)</source>
        <translation>عرض موارد الشبكة (HAR)</translation>
    </message>
    <message>
        <source>Network resource view</source>
        <translation>عرض موارد الشبكة</translation>
    </message>
    <message>
        <source>Loading captured exchanges: %1</source>
        <translation>جارٍ تحميل التبادلات الملتقطة: %1</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>RR</translation>
    </message>
    <message>
        <source>HAR</source>
        <translation>HAR</translation>
    </message>
    <message>
        <source>Search timestamp, method, URL, host, status or type</source>
        <translation>البحث في الطابع الزمني أو الطريقة أو URL أو المضيف أو الحالة أو النوع</translation>
    </message>
    <message>
        <source>Search timestamp, method, status, MIME type, size or URL</source>
        <translation>البحث في الطابع الزمني أو الطريقة أو الحالة أو نوع MIME أو الحجم أو URL</translation>
    </message>
</context>
<context>
    <name>ReviewSqlite</name>
    <message>
        <source>unknown SQLite error</source>
        <translation>خطأ SQLite غير معروف</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPage</name>
    <message>
        <source>Video not found or recorded due an internal error.</source>
        <translation>لم يُعثر على الفيديو أو لم يُسجَّل بسبب خطأ داخلي.</translation>
    </message>
    <message>
        <source>The user disabled the video recording for this acquisition.</source>
        <translation>عطّل المستخدم تسجيل الفيديو لهذا الاستحواذ.</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPlayer</name>
    <message>
        <source>The video could not be played.</source>
        <translation>تعذّر تشغيل الفيديو.</translation>
    </message>
    <message>
        <source>The selected event is outside the available video duration.</source>
        <translation>الحدث المحدد خارج مدة الفيديو المتاحة.</translation>
    </message>
    <message>
        <source>The requested video context interval is unavailable.</source>
        <translation>الفترة المطلوبة من سياق الفيديو غير متاحة.</translation>
    </message>
    <message>
        <source>The video file path is unavailable.</source>
        <translation>مسار ملف الفيديو غير متاح.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>VOL</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>The video is playing.</source>
        <translation>الفيديو قيد التشغيل.</translation>
    </message>
    <message>
        <source>No video is loaded.</source>
        <translation>لا يوجد فيديو محمّل.</translation>
    </message>
    <message>
        <source>The video is not playing.</source>
        <translation>الفيديو لا يُشغَّل.</translation>
    </message>
</context>
<context>
    <name>ReviewWindowLogic</name>
    <message>
        <source>Timestamp</source>
        <translation>الطابع الزمني</translation>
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
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash</source>
        <translation>تجزئة الملف SHA2_256</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>عنوان URL</translation>
    </message>
</context>
<context>
    <name>ScreenRegionSelector</name>
    <message>
        <source>Move the region or drag its edges, then take it with the toolbar&apos;s camera button. Escape cancels.</source>
        <translation>حرّك المنطقة أو اسحب حوافها، ثم خذها بزر الكاميرا في شريط الأدوات. اضغط Escape للإلغاء.</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>اسحب عبر الشاشة لتحديد المنطقة. اضغط Escape للإلغاء.</translation>
    </message>
</context>
<context>
    <name>ScrolledTreeView</name>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
</context>
<context>
    <name>SocialInfoDialog</name>
    <message>
        <source>Social info</source>
        <translation>معلومات اجتماعية</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Reading social information…</source>
        <translation>جارٍ قراءة المعلومات الاجتماعية…</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>الحقل</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
</context>
<context>
    <name>SocialInfoModel</name>
    <message>
        <source>The active page is not available.</source>
        <translation>الصفحة النشطة غير متاحة.</translation>
    </message>
    <message>
        <source>Social information could not be read.</source>
        <translation>تعذّرت قراءة المعلومات الاجتماعية.</translation>
    </message>
    <message>
        <source>Social metadata rules are not available for this acquisition.</source>
        <translation>قواعد البيانات الوصفية الاجتماعية غير متاحة لهذا الاستحواذ.</translation>
    </message>
    <message>
        <source>Social information is not available for this page.</source>
        <translation>المعلومات الاجتماعية غير متاحة لهذه الصفحة.</translation>
    </message>
    <message>
        <source>Social information capture timed out.</source>
        <translation>انتهت مهلة التقاط المعلومات الاجتماعية.</translation>
    </message>
    <message>
        <source>The page changed while social information was being read.</source>
        <translation>تغيّرت الصفحة أثناء قراءة المعلومات الاجتماعية.</translation>
    </message>
    <message>
        <source>No matching social post metadata was found.</source>
        <translation>لم يُعثر على بيانات وصفية مطابقة لمنشور اجتماعي.</translation>
    </message>
</context>
<context>
    <name>StartupEndpointCheck</name>
    <message>
        <source>The request timed out.</source>
        <translation>انتهت مهلة الطلب.</translation>
    </message>
    <message>
        <source>The service response is too large.</source>
        <translation>استجابة الخدمة كبيرة جدًا.</translation>
    </message>
    <message>
        <source>HTTP error %1.</source>
        <translation>خطأ HTTP %1.</translation>
    </message>
    <message>
        <source>Network error %1.</source>
        <translation>خطأ في الشبكة %1.</translation>
    </message>
    <message>
        <source>The startup connection check timed out.</source>
        <translation>انتهت مهلة فحص اتصال بدء التشغيل.</translation>
    </message>
    <message>
        <source>The startup configuration service address is invalid.</source>
        <translation>عنوان خدمة إعدادات بدء التشغيل غير صالح.</translation>
    </message>
    <message>
        <source>Could not load startup configuration from %1: %2</source>
        <translation>تعذّر تحميل إعدادات بدء التشغيل من %1: %2</translation>
    </message>
    <message>
        <source>The startup configuration service returned invalid JSON.</source>
        <translation>أعادت خدمة إعدادات بدء التشغيل JSON غير صالح.</translation>
    </message>
    <message>
        <source>The startup configuration has no IP service addresses.</source>
        <translation>لا تحتوي إعدادات بدء التشغيل على عناوين لخدمة IP.</translation>
    </message>
    <message>
        <source>The startup configuration contains an invalid IP service address.</source>
        <translation>تحتوي إعدادات بدء التشغيل على عنوان غير صالح لخدمة IP.</translation>
    </message>
    <message>
        <source>The IP service returned invalid location data.</source>
        <translation>أعادت خدمة IP بيانات موقع غير صالحة.</translation>
    </message>
    <message>
        <source>Could not contact IP service %1: %2</source>
        <translation>تعذّر الاتصال بخدمة IP %1: %2</translation>
    </message>
</context>
<context>
    <name>SummaryPreviewPane</name>
    <message>
        <source>Preview is not available for this file. Use Download in the file&apos;s context menu to save it.</source>
        <translation>المعاينة غير متاحة لهذا الملف. استخدم &quot;تنزيل&quot; في قائمة سياق الملف لحفظه.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>المعاينة مقتصرة على أول 1 ميبيبايت. الملف الأصلي لم يتغير.</translation>
    </message>
</context>
<context>
    <name>SummaryTextPreviewModel</name>
    <message>
        <source>The selected file is not an available local file in this acquisition.</source>
        <translation>الملف المحدد ليس ملفًا محليًا متاحًا في هذا الاستحواذ.</translation>
    </message>
    <message>
        <source>The selected file could not be opened.</source>
        <translation>تعذّر فتح الملف المحدد.</translation>
    </message>
    <message>
        <source>The selected file could not be read.</source>
        <translation>تعذّرت قراءة الملف المحدد.</translation>
    </message>
    <message>
        <source>The selected file could not be decoded as text.</source>
        <translation>تعذّر فك ترميز الملف المحدد كنص.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>فتح تذكرة دعم</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>طلب ميزة جديدة</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>الإبلاغ عن خطأ</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>تذكرة دعم</translation>
    </message>
    <message>
        <source>New Feature Request</source>
        <translation>طلب ميزة جديدة</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>الإبلاغ عن خطأ</translation>
    </message>
</context>
<context>
    <name>TimelineDetailsDialog</name>
    <message>
        <source>COPY ALL</source>
        <translation>نسخ الكل</translation>
    </message>
</context>
<context>
    <name>TimelineReview</name>
    <message>
        <source>Copying record %1 of %2…</source>
        <translation>جارٍ نسخ السجل %1 من %2…</translation>
    </message>
    <message>
        <source>Nothing was copied: %1 of %2 records could be read.</source>
        <translation>لم يُنسخ شيء: أمكن قراءة %1 من %2 سجلات.</translation>
    </message>
    <message>
        <source>Complete record unavailable: %1</source>
        <translation>السجل الكامل غير متاح: %1</translation>
    </message>
</context>
<context>
    <name>TlsCertificateDetails</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;غير متاح&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;فارغ&gt;</translation>
    </message>
</context>
<context>
    <name>TlsCertificateReview</name>
    <message>
        <source>CERTIFICATE REVIEW MODEL UNAVAILABLE</source>
        <translation>نموذج مراجعة الشهادات غير متاح</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE NOT COLLECTED</source>
        <translation>لم تُجمع أدلة الشهادات</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE COULD NOT BE READ</source>
        <translation>تعذّرت قراءة أدلة الشهادات</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATE OBSERVATIONS</source>
        <translation>لا توجد عمليات رصد لشهادات TLS</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>لا توجد شهادات TLS في العرض</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES LOADED</source>
        <translation>لم تُحمَّل شهادات TLS</translation>
    </message>
    <message>
        <source>The TLS certificate review model is not connected.</source>
        <translation>نموذج مراجعة شهادات TLS غير متصل.</translation>
    </message>
    <message>
        <source>This acquisition does not contain a TLS certificate evidence database.</source>
        <translation>لا يحتوي هذا الاستحواذ على قاعدة بيانات أدلة شهادات TLS.</translation>
    </message>
    <message>
        <source>The certificate evidence database is missing data or is corrupt.</source>
        <translation>قاعدة بيانات أدلة الشهادات تفتقد بيانات أو تالفة.</translation>
    </message>
    <message>
        <source>The evidence database is valid but contains no TLS certificate observations.</source>
        <translation>قاعدة بيانات الأدلة صالحة لكنها لا تحتوي على عمليات رصد لشهادات TLS.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>غيّر عوامل التصفية النشطة أو امسحها لرؤية عمليات رصد أخرى.</translation>
    </message>
    <message>
        <source>No certificate records are available on the current page.</source>
        <translation>لا تتوفر سجلات شهادات في الصفحة الحالية.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>كل الأحداث</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>أول رصد</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>رُصد مجددًا</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>تغيّر</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>كل ملفات التعريف</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>الرئيسي</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>المنقسم</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>كل المضيفين</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>البحث في المضيف أو URL أو الشهادة أو البصمة</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>البحث في عمليات رصد شهادات TLS</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>مسح بحث الشهادات</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>عامل تصفية المضيف</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>عامل تصفية الحدث</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>ملف التعريف</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>عامل تصفية ملف التعريف</translation>
    </message>
    <message>
        <source>TLS certificate observations in chronological order</source>
        <translation>عمليات رصد شهادات TLS بترتيب زمني</translation>
    </message>
    <message>
        <source>Certificate evidence unavailable</source>
        <translation>أدلة الشهادات غير متاحة</translation>
    </message>
    <message>
        <source>HOST UNAVAILABLE</source>
        <translation>المضيف غير متاح</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>الصلاحية</translation>
    </message>
    <message>
        <source>FULL TLS CERTIFICATE EVIDENCE</source>
        <translation>أدلة شهادة TLS الكاملة</translation>
    </message>
    <message>
        <source>SELECT A TLS CERTIFICATE OBSERVATION</source>
        <translation>حدّد عملية رصد لشهادة TLS</translation>
    </message>
    <message>
        <source>Choose an observation from the chronological list to inspect the connection, both certificate chains and complete evidence JSON.</source>
        <translation>اختر عملية رصد من القائمة الزمنية لفحص الاتصال وسلسلتي الشهادات ودليل JSON الكامل.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>نسخ الكل</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>أدلة شهادة TLS الكاملة</translation>
    </message>
    <message>
        <source>(subject unavailable)</source>
        <translation>(الموضوع غير متاح)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>حُمّل %1 من %n سجل مطابق</numerusform>
            <numerusform>حُمّل %1 من %n سجل مطابق</numerusform>
            <numerusform>حُمّل %1 من %n سجلين مطابقين</numerusform>
            <numerusform>حُمّل %1 من %n سجلات مطابقة</numerusform>
            <numerusform>حُمّل %1 من %n سجلًا مطابقًا</numerusform>
            <numerusform>حُمّل %1 من %n سجل مطابق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>حُمّل %1 من %n سجل</numerusform>
            <numerusform>حُمّل %1 من %n سجل</numerusform>
            <numerusform>حُمّل %1 من %n سجلين</numerusform>
            <numerusform>حُمّل %1 من %n سجلات</numerusform>
            <numerusform>حُمّل %1 من %n سجلًا</numerusform>
            <numerusform>حُمّل %1 من %n سجل</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>وقت الرصد</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed TLS certificate observations</source>
        <translation>نسخ السجلات الكاملة لجميع ملاحظات شهادات TLS المدرجة</translation>
    </message>
    <message numerus="yes">
        <source>%n TLS certificate evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>لم يُنسخ أي سجل من سجلات أدلة شهادات TLS إلى الحافظة؛ %1 منها دون سجلها الكامل.</numerusform>
            <numerusform>نُسخ سجل أدلة شهادة TLS واحد (%n) إلى الحافظة؛ %1 منها دون سجلها الكامل.</numerusform>
            <numerusform>نُسخ سجلا أدلة شهادات TLS (%n) إلى الحافظة؛ %1 منها دون سجلها الكامل.</numerusform>
            <numerusform>نُسخت %n سجلات أدلة شهادات TLS إلى الحافظة؛ %1 منها دون سجلها الكامل.</numerusform>
            <numerusform>نُسخ %n سجلًا من سجلات أدلة شهادات TLS إلى الحافظة؛ %1 منها دون سجلها الكامل.</numerusform>
            <numerusform>نُسخ %n سجل من سجلات أدلة شهادات TLS إلى الحافظة؛ %1 منها دون سجلها الكامل.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete TLS certificate evidence records copied to clipboard.</source>
        <translation>
            <numerusform>لم يُنسخ أي سجل كامل من سجلات أدلة شهادات TLS (%n) إلى الحافظة.</numerusform>
            <numerusform>نُسخ سجل كامل واحد (%n) من سجلات أدلة شهادات TLS إلى الحافظة.</numerusform>
            <numerusform>نُسخ سجلان كاملان (%n) من سجلات أدلة شهادات TLS إلى الحافظة.</numerusform>
            <numerusform>نُسخت %n سجلات كاملة من سجلات أدلة شهادات TLS إلى الحافظة.</numerusform>
            <numerusform>نُسخ %n سجلًا كاملًا من سجلات أدلة شهادات TLS إلى الحافظة.</numerusform>
            <numerusform>نُسخ %n سجل كامل من سجلات أدلة شهادات TLS إلى الحافظة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TlsCertificateReviewModel</name>
    <message>
        <source>TLS certificate evidence database &apos;%1&apos; does not exist</source>
        <translation>قاعدة بيانات أدلة شهادات TLS &apos;%1&apos; غير موجودة</translation>
    </message>
    <message>
        <source>Cannot open TLS certificate evidence database &apos;%1&apos; read-only: %2</source>
        <translation>لا يمكن فتح قاعدة بيانات أدلة شهادات TLS &apos;%1&apos; للقراءة فقط: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for TLS certificate database &apos;%1&apos;: %2</source>
        <translation>لا يمكن تفعيل وضع الاستعلام فقط لقاعدة بيانات شهادات TLS &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; did not enter query-only mode</source>
        <translation>لم تدخل قاعدة بيانات شهادات TLS &apos;%1&apos; وضع الاستعلام فقط</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; failed quick_check: %2</source>
        <translation>فشلت قاعدة بيانات شهادات TLS &apos;%1&apos; في quick_check: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate schema version from &apos;%1&apos;: %2</source>
        <translation>لا يمكن قراءة إصدار مخطط شهادات TLS من &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>لقاعدة بيانات شهادات TLS &apos;%1&apos; إصدار مخطط %2 هو %3؛ والإصدار المدعوم هو %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>غير مدعوم</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>مستقبلي غير مدعوم</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate metadata from &apos;%1&apos;: %2</source>
        <translation>لا يمكن قراءة البيانات الوصفية لشهادات TLS من &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has invalid artifact metadata</source>
        <translation>لقاعدة بيانات شهادات TLS &apos;%1&apos; بيانات وصفية غير صالحة للأثر</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate schema in &apos;%1&apos;: %2</source>
        <translation>لا يمكن فحص مخطط شهادات TLS في &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required timeline columns</source>
        <translation>تفتقر قاعدة بيانات شهادات TLS &apos;%1&apos; إلى أعمدة المخطط الزمني المطلوبة</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate child schema in &apos;%1&apos;: %2</source>
        <translation>لا يمكن فحص المخطط الفرعي لشهادات TLS في &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required certificate columns</source>
        <translation>تفتقر قاعدة بيانات شهادات TLS &apos;%1&apos; إلى أعمدة الشهادات المطلوبة</translation>
    </message>
    <message>
        <source>Cannot count TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>لا يمكن عدّ عمليات رصد شهادات TLS في &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate observation count in &apos;%1&apos; is outside the supported range</source>
        <translation>عدد عمليات رصد شهادات TLS في &apos;%1&apos; خارج النطاق المدعوم</translation>
    </message>
    <message>
        <source>Cannot prepare filtered TLS certificate count for &apos;%1&apos;: %2</source>
        <translation>لا يمكن تجهيز عدّ شهادات TLS المُصفّاة لـ &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>لا يمكن عدّ عمليات رصد شهادات TLS المُصفّاة في &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Filtered TLS certificate count in &apos;%1&apos; is outside the supported range</source>
        <translation>عدد شهادات TLS المُصفّاة في &apos;%1&apos; خارج النطاق المدعوم</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>لا يمكن قراءة مضيفي شهادات TLS من &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>لا يمكن إكمال قراءة مضيفي شهادات TLS من &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare TLS certificate summaries for &apos;%1&apos;: %2</source>
        <translation>لا يمكن تجهيز ملخصات شهادات TLS لـ &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate summaries from &apos;%1&apos;: %2</source>
        <translation>لا يمكن قراءة ملخصات شهادات TLS من &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate summary count changed while reading &apos;%1&apos;</source>
        <translation>تغيّر عدد ملخصات شهادات TLS أثناء قراءة &apos;%1&apos;</translation>
    </message>
    <message>
        <source>TLS certificate review row %1 is outside the loaded range</source>
        <translation>صف مراجعة شهادات TLS %1 خارج النطاق المُحمَّل</translation>
    </message>
    <message>
        <source>TLS certificate evidence database is unavailable</source>
        <translation>قاعدة بيانات أدلة شهادات TLS غير متاحة</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate record run &apos;%1&apos; sequence %2 from &apos;%3&apos;: %4</source>
        <translation>لا يمكن قراءة التسلسل %2 من تشغيل سجل شهادات TLS &apos;%1&apos; من &apos;%3&apos;: %4</translation>
    </message>
    <message>
        <source>TLS certificate record identity is not unique in &apos;%1&apos;</source>
        <translation>هوية سجل شهادة TLS غير فريدة في &apos;%1&apos;</translation>
    </message>
    <message>
        <source>TLS certificate record contains invalid JSON in &apos;%1&apos;: %2</source>
        <translation>يحتوي سجل شهادة TLS على JSON غير صالح في &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>root is not an object</source>
        <translation>الجذر ليس كائنًا</translation>
    </message>
</context>
<context>
    <name>TlsCertificateTimeline</name>
    <message>
        <source>%1 captured · %2 first observed · %3 reobserved · %4 changed</source>
        <translation>الملتقط: %1 · أول رصد: %2 · رُصد مجددًا: %3 · تغيّر: %4</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>كل المضيفين</translation>
    </message>
    <message>
        <source>View cleared. The certificate evidence was not deleted.</source>
        <translation>مُسح العرض. لم تُحذف أدلة الشهادات.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>مسح العرض غير متاح لنموذج المسجّل هذا.</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>وقت غير معروف</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence copied to clipboard.</source>
        <translation>نُسخت أدلة شهادة TLS الكاملة إلى الحافظة.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>كل الأحداث</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>أول رصد</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>رُصد مجددًا</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>تغيّر</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>كل ملفات التعريف</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>الرئيسي</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>المنقسم</translation>
    </message>
    <message>
        <source>TLS CERTIFICATES</source>
        <translation>شهادات TLS</translation>
    </message>
    <message>
        <source>Close TLS certificates</source>
        <translation>إغلاق شهادات TLS</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>البحث في المضيف أو URL أو الشهادة أو البصمة</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>البحث في عمليات رصد شهادات TLS</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>مسح بحث الشهادات</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>عامل تصفية المضيف</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>عامل تصفية الحدث</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>ملف التعريف</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>عامل تصفية ملف التعريف</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>إيقاف التمرير التلقائي مؤقتًا</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>متابعة البث المباشر (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>متابعة البث المباشر</translation>
    </message>
    <message>
        <source>Pause automatic scrolling</source>
        <translation>إيقاف التمرير التلقائي مؤقتًا</translation>
    </message>
    <message>
        <source>Follow live certificate observations</source>
        <translation>متابعة عمليات رصد الشهادات مباشرةً</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>مسح العرض</translation>
    </message>
    <message>
        <source>Clear certificate view</source>
        <translation>مسح عرض الشهادات</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>يمسح صفوف الواجهة فقط؛ وتبقى الأدلة المسجّلة سليمة.</translation>
    </message>
    <message>
        <source>TLS certificate observations</source>
        <translation>عمليات رصد شهادات TLS</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>ملف التعريف</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>LEAF SUBJECT</source>
        <translation>موضوع الشهادة الطرفية</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>CERTIFICATE RECORDER NOT CONNECTED</source>
        <translation>مسجّل الشهادات غير متصل</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>لا توجد شهادات TLS في العرض</translation>
    </message>
    <message>
        <source>Pass the TLS certificate timeline model when showing this panel.</source>
        <translation>مرّر نموذج المخطط الزمني لشهادات TLS عند إظهار هذه اللوحة.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>غيّر عوامل التصفية النشطة أو امسحها لرؤية عمليات رصد أخرى.</translation>
    </message>
    <message>
        <source>TLS certificate observations will appear here while browsing.</source>
        <translation>ستظهر هنا عمليات رصد شهادات TLS أثناء التصفح.</translation>
    </message>
    <message>
        <source>TLS CERTIFICATE DETAILS</source>
        <translation>تفاصيل شهادة TLS</translation>
    </message>
    <message>
        <source>Close certificate details</source>
        <translation>إغلاق تفاصيل الشهادة</translation>
    </message>
    <message>
        <source>TLS certificate observation details</source>
        <translation>تفاصيل رصد شهادة TLS</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>أدلة شهادة TLS الكاملة</translation>
    </message>
    <message>
        <source>Copy all TLS certificate details</source>
        <translation>نسخ جميع تفاصيل شهادة TLS</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>قيد البدء</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>قيد التسجيل</translation>
    </message>
    <message>
        <source>finalized</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>FIRST OBSERVED</source>
        <translation>أول رصد</translation>
    </message>
    <message>
        <source>REOBSERVED</source>
        <translation>رُصد مجددًا</translation>
    </message>
    <message>
        <source>CHANGED</source>
        <translation>تغيّر</translation>
    </message>
    <message>
        <source>SUCCEEDED</source>
        <translation>نجح</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>جهة الإصدار</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>وقت الرصد</translation>
    </message>
</context>
<context>
    <name>UA</name>
    <message>
        <source>Change User Agent</source>
        <translation>تغيير وكيل المستخدم</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>أدخل وكيل المستخدم</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>اضغط &quot;موافق&quot; لتغيير وكيل المستخدم، أو &quot;إلغاء&quot; للعودة إلى نظرة عامة على القضية.</translation>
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
    <name>VideoProgress</name>
    <message>
        <source>Preparing video recorder</source>
        <translation>جارٍ تجهيز مسجّل الفيديو</translation>
    </message>
    <message>
        <source>Waiting for video recorder to initialize...</source>
        <translation>بانتظار تهيئة مسجّل الفيديو...</translation>
    </message>
</context>
<context>
    <name>WebArchiveModel</name>
    <message>
        <source>Unknown web archive provider: %1</source>
        <translation>مزوّد أرشيف ويب غير معروف: %1</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>تاريخ البدء</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>Start date must not be later than end date.</source>
        <translation>يجب ألا يكون تاريخ البدء بعد تاريخ الانتهاء.</translation>
    </message>
    <message>
        <source>Enter a complete HTTP or HTTPS URL.</source>
        <translation>أدخل عنوان URL كاملًا بـ HTTP أو HTTPS.</translation>
    </message>
    <message>
        <source>%1 must use YYYY-MM-DD.</source>
        <translation>يجب أن يستخدم %1 التنسيق YYYY-MM-DD.</translation>
    </message>
</context>
<context>
    <name>WebArchivePanel</name>
    <message>
        <source>Wayback Machine</source>
        <translation>Wayback Machine</translation>
    </message>
    <message>
        <source>The date selector could not be opened.</source>
        <translation>تعذّر فتح أداة اختيار التاريخ.</translation>
    </message>
    <message>
        <source>The current page cannot be searched with %1.</source>
        <translation>لا يمكن البحث عن الصفحة الحالية باستخدام %1.</translation>
    </message>
    <message>
        <source>%1 search service is unavailable.</source>
        <translation>خدمة البحث %1 غير متاحة.</translation>
    </message>
    <message>
        <source>Enter a valid HTTP or HTTPS page URL.</source>
        <translation>أدخل عنوان URL صالحًا لصفحة HTTP أو HTTPS.</translation>
    </message>
    <message>
        <source>Enter both dates in YYYY-MM-DD format.</source>
        <translation>أدخل التاريخين كليهما بالتنسيق YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>The From date cannot be later than the To date.</source>
        <translation>لا يمكن أن يكون تاريخ &quot;من&quot; بعد تاريخ &quot;إلى&quot;.</translation>
    </message>
    <message>
        <source>WEB ARCHIVE</source>
        <translation>أرشيف الويب</translation>
    </message>
    <message>
        <source>Find and open an earlier version of the current page</source>
        <translation>البحث عن إصدار سابق من الصفحة الحالية وفتحه</translation>
    </message>
    <message>
        <source>Close Web Archive</source>
        <translation>إغلاق أرشيف الويب</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>المزوّد</translation>
    </message>
    <message>
        <source>PAGE URL</source>
        <translation>عنوان URL للصفحة</translation>
    </message>
    <message>
        <source>https://www.example.com/page</source>
        <translation>https://www.example.com/page</translation>
    </message>
    <message>
        <source>Page URL to search</source>
        <translation>عنوان URL للصفحة المراد البحث عنها</translation>
    </message>
    <message>
        <source>USE CURRENT PAGE</source>
        <translation>استخدام الصفحة الحالية</translation>
    </message>
    <message>
        <source>Use current page URL</source>
        <translation>استخدام عنوان URL للصفحة الحالية</translation>
    </message>
    <message>
        <source>FROM (UTC)</source>
        <translation>من (UTC)</translation>
    </message>
    <message>
        <source>First capture date, inclusive, UTC</source>
        <translation>تاريخ أول التقاط، شاملًا، UTC</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>تعيين تاريخ البدء</translation>
    </message>
    <message>
        <source>TO (UTC)</source>
        <translation>إلى (UTC)</translation>
    </message>
    <message>
        <source>Last capture date, inclusive, UTC</source>
        <translation>تاريخ آخر التقاط، شاملًا، UTC</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>تعيين تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>The range is inclusive. The default covers the last three months.</source>
        <translation>النطاق شامل لطرفيه. يغطي الافتراضي الأشهر الثلاثة الأخيرة.</translation>
    </message>
    <message>
        <source>CANCEL SEARCH</source>
        <translation>إلغاء البحث</translation>
    </message>
    <message>
        <source>SEARCH SNAPSHOTS</source>
        <translation>البحث عن اللقطات</translation>
    </message>
    <message>
        <source>Cancel %1 search</source>
        <translation>إلغاء البحث في %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>البحث في %1</translation>
    </message>
    <message>
        <source>No snapshots were found in this date range.</source>
        <translation>لم يُعثر على لقطات في نطاق التواريخ هذا.</translation>
    </message>
    <message>
        <source>Enter a page URL to search %1.</source>
        <translation>أدخل عنوان URL لصفحة للبحث في %1.</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>الأقدم أولًا</translation>
    </message>
    <message>
        <source>More available</source>
        <translation>يتوفر المزيد</translation>
    </message>
    <message>
        <source>Snapshots from %1</source>
        <translation>لقطات من %1</translation>
    </message>
    <message>
        <source>Snapshot from %1 captured at %2</source>
        <translation>لقطة من %1 التُقطت في %2</translation>
    </message>
    <message>
        <source>Archived page</source>
        <translation>صفحة مؤرشفة</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Open archived snapshot</source>
        <translation>فتح اللقطة المؤرشفة</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Compare archived snapshot with current page</source>
        <translation>مقارنة اللقطة المؤرشفة بالصفحة الحالية</translation>
    </message>
    <message>
        <source>LOAD MORE</source>
        <translation>تحميل المزيد</translation>
    </message>
    <message>
        <source>Load more %1 snapshots</source>
        <translation>تحميل المزيد من لقطات %1</translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n لقطة</numerusform>
            <numerusform>%n لقطة</numerusform>
            <numerusform>%n لقطتان</numerusform>
            <numerusform>%n لقطات</numerusform>
            <numerusform>%n لقطة</numerusform>
            <numerusform>%n لقطة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>New tab</source>
        <translation>علامة تبويب جديدة</translation>
    </message>
</context>
<context>
    <name>WebTab</name>
    <message>
        <source>Change user agent</source>
        <translation>تغيير وكيل المستخدم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>علامة تبويب جديدة</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>الانتقال إلى عنوان URL</translation>
    </message>
</context>
<context>
    <name>WebTabBar</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>إعادة تحميل</translation>
    </message>
    <message>
        <source>Scroll tabs left</source>
        <translation>تمرير علامات التبويب لليسار</translation>
    </message>
    <message>
        <source>Scroll tabs right</source>
        <translation>تمرير علامات التبويب لليمين</translation>
    </message>
    <message>
        <source>No tab is open.</source>
        <translation>لا توجد علامة تبويب مفتوحة.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>يجري التقاط: انتظر حتى ينتهي.</translation>
    </message>
    <message>
        <source>This tab has no earlier page.</source>
        <translation>لا توجد صفحة سابقة في علامة التبويب هذه.</translation>
    </message>
    <message>
        <source>This tab has no later page.</source>
        <translation>لا توجد صفحة لاحقة في علامة التبويب هذه.</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>الانتقال إلى عنوان URL</translation>
    </message>
</context>
<context>
    <name>WebTabButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>يجري التقاط: انتظر حتى ينتهي.</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>تصغير النافذة</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>استعادة النافذة</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>تكبير النافذة</translation>
    </message>
</context>
</TS>
