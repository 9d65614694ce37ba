<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>About</name>
    <message>
        <source>UPDATER</source>
        <translation>أداة التحديث</translation>
    </message>
    <message>
        <source>Update not found.</source>
        <translation>لم يُعثر على تحديث.</translation>
    </message>
    <message>
        <source>Quorvex Viewer</source>
        <translation>Quorvex Viewer</translation>
    </message>
    <message>
        <source>Quorvex</source>
        <translation>Quorvex</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>نظام التشغيل:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>عنوان IP:</translation>
    </message>
    <message>
        <source>Screen Resolution:</source>
        <translation>دقة الشاشة:</translation>
    </message>
    <message>
        <source>Actual Time:</source>
        <translation>الوقت الفعلي:</translation>
    </message>
    <message>
        <source>HostID:</source>
        <translation>معرّف المضيف:</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>Logs folder</source>
        <translation>مجلد السجلات</translation>
    </message>
    <message>
        <source>Enable Debug Mode</source>
        <translation>تفعيل وضع التصحيح</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>3rd Party</source>
        <translation>جهات خارجية</translation>
    </message>
    <message>
        <source>Do You want to update to new version &apos;%1&apos;?</source>
        <translation>هل تريد التحديث إلى الإصدار الجديد &apos;%1&apos;؟</translation>
    </message>
</context>
<context>
    <name>AcquisitionDetail</name>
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
        <source>Accept all</source>
        <translation>قبول الكل</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>رفض الكل</translation>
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
        <source>Investigator:</source>
        <translation>المحقق:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>بلد الخروج:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>شبكة TOR:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>بدأ في:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>اكتمل في:</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>وكيل المستخدم:</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>بروتوكول DNS عبر HTTPS:</translation>
    </message>
    <message>
        <source>Mobile Device:</source>
        <translation>الجهاز المحمول:</translation>
    </message>
    <message>
        <source>Mail Type:</source>
        <translation>نوع البريد:</translation>
    </message>
    <message>
        <source>Mail Server:</source>
        <translation>خادم البريد:</translation>
    </message>
    <message>
        <source>Mail User:</source>
        <translation>مستخدم البريد:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>اسم ملف الحزمة:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>تجزئة الملف SHA2_256:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>اسم ملف الملخص:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>تسجيل الفيديو:</translation>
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
        <source>Save each Evidence Report Online:</source>
        <translation>حفظ كل تقرير دليل عبر الإنترنت:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>الطابع الزمني الفوري للأدلة:</translation>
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
        <source>Automatic Cookie Consent:</source>
        <translation>الموافقة التلقائية على ملفات تعريف الارتباط:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>التنزيل الآمن:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>الوصف:</translation>
    </message>
    <message>
        <source>%1; request and response bodies were not stored from %2: %3</source>
        <translation>%1؛ لم تُحفظ محتويات الطلبات والاستجابات منذ %2: %3</translation>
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
        <source>Enabled</source>
        <comment>switch state</comment>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>switch state</comment>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Enabled; the capture ended early, at %1: %2</source>
        <translation>مفعّل؛ انتهى الالتقاط مبكرًا، في %1: %2</translation>
    </message>
    <message>
        <source>Enabled; the capture failed at %1 and holds nothing: %2</source>
        <translation>مفعّل؛ فشل الالتقاط في %1 ولا يحوي شيئًا: %2</translation>
    </message>
</context>
<context>
    <name>AcquisitionForm</name>
    <message>
        <source>Application Network Traffic Dump (HAR) records HTTP(S) traffic generated by the Quorvex browser in HAR format.

It does not capture other applications, raw packets, DNS, TCP, UDP, QUIC, or TLS handshakes.

The HAR file can contain available request and response headers, cookies, complete browser-observed request and response bodies, authentication tokens, and other credentials. Bodies are stored progressively without a configured size limit; network, storage, or system failures are recorded explicitly as incomplete capture.

Click &quot;OK&quot; if you want to proceed with the acquisition.
Click &quot;Cancel&quot; if you still need time to review or change the credentials before starting the acquisition.</source>
        <translation>يسجّل تفريغ حركة شبكة التطبيق (HAR) حركة HTTP(S) التي يولّدها متصفح Quorvex بتنسيق HAR.

لا يلتقط التطبيقات الأخرى ولا الحزم الخام ولا DNS أو TCP أو UDP أو QUIC ولا مصافحات TLS.

قد يحتوي ملف HAR على ما يتوفر من ترويسات الطلبات والاستجابات، وملفات تعريف الارتباط، والمحتوى الكامل للطلبات والاستجابات كما رصده المتصفح، ورموز المصادقة، وبيانات اعتماد أخرى. يُخزَّن المحتوى تدريجيًا دون حد حجم مُعدّ؛ وتُسجَّل أعطال الشبكة أو التخزين أو النظام صراحةً على أنها التقاط غير مكتمل.

انقر &quot;موافق&quot; إذا أردت متابعة الاستحواذ.
انقر &quot;إلغاء&quot; إذا كنت لا تزال بحاجة إلى وقت لمراجعة بيانات الاعتماد أو تغييرها قبل بدء الاستحواذ.</translation>
    </message>
    <message>
        <source>Multiple monitors with different scaling factors detected.
On some systems, this may cause occasional video glitches.</source>
        <translation>اكتُشفت عدة شاشات بعوامل تحجيم مختلفة.
قد يسبب ذلك على بعض الأنظمة خللًا عرضيًا في الفيديو.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>بدون وكيل</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>NEW ACQUISITION</source>
        <translation>استحواذ جديد</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>معرّف الاستحواذ</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>أدخل معرّف الاستحواذ</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>المحقق</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>أدخل اسم المحقق</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>اسم الاستحواذ</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>أدخل اسم الاستحواذ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>أدخل تعليقًا</translation>
    </message>
    <message>
        <source>Browser user agent</source>
        <translation>وكيل مستخدم المتصفح</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>Use All</source>
        <translation>استخدام الكل</translation>
    </message>
    <message>
        <source>TOR Proxy</source>
        <translation>وكيل TOR</translation>
    </message>
    <message>
        <source>Content Language</source>
        <translation>لغة المحتوى</translation>
    </message>
    <message>
        <source>DoH Settings</source>
        <translation>إعدادات DoH</translation>
    </message>
    <message>
        <source>Checking Proxy...</source>
        <translation>جارٍ فحص الوكيل...</translation>
    </message>
    <message>
        <source>Proxy Connection Failed</source>
        <translation>فشل الاتصال بالوكيل</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>بدء استحواذ جديد</translation>
    </message>
    <message>
        <source>Enter a password for Secure Download before starting the acquisition.</source>
        <translation>أدخل كلمة مرور للتنزيل الآمن قبل بدء الاستحواذ.</translation>
    </message>
    <message>
        <source>To enable video recording You must disable Wayland and use Xorg instead:
   1. Run below command::
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</source>
        <translation>لتفعيل تسجيل الفيديو يجب تعطيل Wayland واستخدام Xorg بدلًا منه:
   1. شغّل الأمر أدناه:
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>نسخ الأمر</translation>
    </message>
    <message>
        <source>1) All the traffic made by your host will be recorded. It is recommended to make sure all other applications are closed before launching the acquisition, or as a best practice use Quorvex inside a Virtual Machine.

2) You selected to acquire the network traffic dump of the entire acquisition session.
If you are planning to acquire web evidence on a website behind authentication, please keep in mind that your access credentials will be stored inside the System Network Traffic Dump (PCAP) file.

Click &quot;OK&quot; if you want to proceed with the acquisition.
Click &quot;Cancel&quot; if you still need time to change the credentials before starting the acquisition.</source>
        <translation>1) ستُسجَّل كل حركة المرور الصادرة عن جهازك. يُوصى بالتأكد من إغلاق جميع التطبيقات الأخرى قبل بدء الاستحواذ، أو استخدام Quorvex داخل جهاز افتراضي كأفضل ممارسة.

2) اخترت الاستحواذ على تفريغ حركة الشبكة لجلسة الاستحواذ بأكملها.
إذا كنت تعتزم الاستحواذ على أدلة ويب من موقع يتطلب المصادقة، فتذكّر أن بيانات اعتماد الدخول ستُخزَّن داخل ملف «تفريغ حركة شبكة النظام (PCAP)».

انقر &quot;موافق&quot; إذا أردت متابعة الاستحواذ.
انقر &quot;إلغاء&quot; إذا كنت لا تزال بحاجة إلى وقت لتغيير بيانات الاعتماد قبل بدء الاستحواذ.</translation>
    </message>
</context>
<context>
    <name>AcquisitionFormOptions</name>
    <message>
        <source>Acquisition options:</source>
        <translation>خيارات الاستحواذ:</translation>
    </message>
    <message>
        <source>Core options:</source>
        <translation>الخيارات الأساسية:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>تسجيل الفيديو</translation>
    </message>
    <message>
        <source>Records the full on-screen session as video to document user actions and visual evidence.</source>
        <translation>يسجّل الجلسة الظاهرة على الشاشة كاملةً كفيديو لتوثيق إجراءات المستخدم والأدلة المرئية.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Captures all network communications generated during the session for forensic analysis.</source>
        <translation>يلتقط جميع اتصالات الشبكة التي تجري أثناء الجلسة لأغراض التحليل الجنائي.</translation>
    </message>
    <message>
        <source>Network traffic capture disable due to Wireshark not installed.</source>
        <translation>التقاط حركة الشبكة معطّل لأن Wireshark غير مثبّت.</translation>
    </message>
    <message>
        <source>Creates a HAR file from HTTP(S) traffic observed by the Quorvex browser, including available headers and complete browser-observed request and response bodies.

Bodies are stored progressively in the acquisition database without a configured size limit.

Network, storage, or system failures are reported explicitly as incomplete capture.

This is application-layer capture, not full packet capture.</source>
        <translation>ينشئ ملف HAR من حركة HTTP(S) التي يرصدها متصفح Quorvex، بما في ذلك الترويسات المتاحة والمحتوى الكامل للطلبات والاستجابات كما رصده المتصفح.

يُخزَّن المحتوى تدريجيًا في قاعدة بيانات الاستحواذ دون حد حجم مُعدّ.

يُبلَّغ عن أعطال الشبكة أو التخزين أو النظام صراحةً على أنها التقاط غير مكتمل.

هذا التقاط على مستوى التطبيق، وليس التقاطًا كاملًا للحزم.</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog)</source>
        <translation>تدقيق شبكة Chromium (NetLog)</translation>
    </message>
    <message>
        <source>Includes sensitive network data, cookies and authentication information.</source>
        <translation>يتضمن بيانات شبكة حساسة وملفات تعريف الارتباط ومعلومات المصادقة.</translation>
    </message>
    <message>
        <source>Evidence options:</source>
        <translation>خيارات الأدلة:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>الطابع الزمني الفوري للأدلة</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>يتحكم في ختم عناصر الأدلة الفردية بطابع زمني أثناء الاستحواذ. عند تعطيله يُتخطّى الختم الزمني عبر FreeTSA وعبر سلسلة الكتل للأدلة؛ ويظل الاستحواذ نفسه يُختم بطابع زمني عند إنهائه.</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>عند التفعيل، يُحفظ كل تقرير دليل يُنشأ أثناء الاستحواذ عبر الإنترنت، ويمكن لأي شخص لديه عنوان URL أو رمز QR المطبوعان في التقرير استرجاعه.
يتضمن تقرير الدليل مالك الدليل كما هو محدد في ملفك الشخصي على الإنترنت.
لا يمكن التراجع عن هذا الخيار لأن ذلك سيخلّ بسلامة سلسلة الحيازة ولن تتطابق البصمة بعد ذلك.
بمجرد إنشاء تقرير الدليل لا يمكن تغييره دون إبطال سلامة الدليل بأكمله</translation>
    </message>
    <message>
        <source>Secure download</source>
        <translation>التنزيل الآمن</translation>
    </message>
    <message>
        <source>Applies only to manual downloads (Download evidence). Video and files downloaded automatically as part of other evidence are not affected. Saves the file in a password-protected 7z archive with hidden file names. The password is included in the evidence report.</source>
        <translation>ينطبق فقط على التنزيلات اليدوية (تنزيل دليل). لا يتأثر الفيديو والملفات التي تُنزَّل تلقائيًا ضمن أدلة أخرى. يحفظ الملف في أرشيف 7z محمي بكلمة مرور مع إخفاء أسماء الملفات. تُدرَج كلمة المرور في تقرير الدليل.</translation>
    </message>
    <message>
        <source>Secure download password</source>
        <translation>كلمة مرور التنزيل الآمن</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>Domain &amp; System Artifacts collection:</source>
        <translation>جمع آثار النطاق والنظام:</translation>
    </message>
    <message>
        <source>Automatic Tests</source>
        <translation>الاختبارات التلقائية</translation>
    </message>
    <message>
        <source>Runs predefined time and geo related tests automatically before the acquisition.</source>
        <translation>يُجري تلقائيًا قبل الاستحواذ اختبارات محددة مسبقًا متعلقة بالوقت والموقع الجغرافي.</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data</source>
        <translation>جلب بيانات WHOIS</translation>
    </message>
    <message>
        <source>Collects WHOIS registration information for domains involved in the evidence.</source>
        <translation>يجمع معلومات تسجيل WHOIS للنطاقات المرتبطة بالدليل.</translation>
    </message>
    <message>
        <source>Save System Info</source>
        <translation>حفظ معلومات النظام</translation>
    </message>
    <message>
        <source>Records system details such as OS, browser, hardware, and environment configuration.</source>
        <translation>يسجّل تفاصيل النظام مثل نظام التشغيل والمتصفح والعتاد وإعدادات البيئة.</translation>
    </message>
    <message>
        <source>Save Certificates</source>
        <translation>حفظ الشهادات</translation>
    </message>
    <message>
        <source>Captures SSL/TLS certificates used by visited websites to support authenticity verification.</source>
        <translation>يلتقط شهادات SSL/TLS التي تستخدمها المواقع التي تمت زيارتها لدعم التحقق من الأصالة.</translation>
    </message>
    <message>
        <source>Advanced Resources Collection</source>
        <translation>الجمع المتقدم للموارد</translation>
    </message>
    <message>
        <source>Performs an extended capture, including embedded resources, scripts, and linked content.</source>
        <translation>يُجري التقاطًا موسّعًا يشمل الموارد المضمّنة والبرامج النصية والمحتوى المرتبط.</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection</source>
        <translation>الجمع المتقدم لملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Captures a complete browser cookie timeline and stores full cookie metadata as acquisition evidence.</source>
        <translation>يلتقط سجلًا زمنيًا كاملًا لملفات تعريف الارتباط في المتصفح ويخزّن بياناتها الوصفية كاملةً كدليل للاستحواذ.</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent</source>
        <translation>الموافقة التلقائية على ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>رفض الكل</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>قبول الكل</translation>
    </message>
    <message>
        <source>Browser &amp; Web Artifacts:</source>
        <translation>آثار المتصفح والويب:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP)</source>
        <translation>تفريغ حركة شبكة النظام (PCAP)</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR)</source>
        <translation>تفريغ حركة شبكة التطبيق (HAR)</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>حفظ كل تقرير دليل عبر الإنترنت</translation>
    </message>
</context>
<context>
    <name>AcquisitionTable</name>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
</context>
<context>
    <name>AcquisitionWarnings</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>SETTINGS</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>المُوسِّع</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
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
        <source>Enter Url Here</source>
        <translation>أدخل عنوان URL هنا</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>مثال: %1</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>مجلد البيانات</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>اختيار اللغة</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <source>Display time zone</source>
        <translation>المنطقة الزمنية للعرض</translation>
    </message>
    <message>
        <source>Ask for evidence comments</source>
        <translation>طلب تعليقات على الأدلة</translation>
    </message>
    <message>
        <source>Video Downloader Module</source>
        <translation>وحدة تنزيل الفيديو</translation>
    </message>
    <message>
        <source>Current: %1  Latest: %2</source>
        <translation>الحالي: %1  الأحدث: %2</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>جارٍ التحديث...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>جارٍ الفحص...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>⚠️ Important Notice: The use of this tool is entirely under your responsibility. The developers and distributors of this software do not encourage, support, or assume any liability for actions that violate applicable laws, copyright regulations, or the Terms of Service of any website. By continuing, you confirm that you will use this feature only for lawful and authorized purposes, such as downloading media that you own or that is publicly and freely available for download.</source>
        <translation>⚠️ تنبيه مهم: استخدام هذه الأداة على مسؤوليتك بالكامل. لا يشجّع مطوّرو هذا البرنامج وموزّعوه أي أفعال تنتهك القوانين السارية أو أنظمة حقوق النشر أو شروط الخدمة لأي موقع ويب، ولا يدعمونها ولا يتحمّلون أي مسؤولية عنها. بالمتابعة، تؤكد أنك ستستخدم هذه الميزة لأغراض مشروعة ومصرّح بها فقط، مثل تنزيل الوسائط التي تملكها أو المتاحة للتنزيل علنًا ومجانًا.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <comment>All files (*)</comment>
        <translation>ملفات الصور (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Custom Report Image</source>
        <translation>صورة مخصّصة للتقرير</translation>
    </message>
    <message>
        <source>Custom Report Title</source>
        <translation>عنوان مخصّص للتقرير</translation>
    </message>
    <message>
        <source>Custom Report Subtitle</source>
        <translation>عنوان فرعي مخصّص للتقرير</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>وقت النظام</translation>
    </message>
    <message>
        <source>Coordinated Universal Time</source>
        <translation>التوقيت العالمي المنسّق</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>الانتقال إلى عنوان URL</translation>
    </message>
</context>
<context>
    <name>ArchiveFailureText</name>
    <message>
        <source>An entry&apos;s data do not match the CRC-32 that the archive records: 0x%1 read, 0x%2 recorded</source>
        <translation>بيانات أحد المدخلات لا تطابق قيمة CRC-32 التي يسجلها الأرشيف: المقروءة 0x%1، والمسجلة 0x%2</translation>
    </message>
    <message>
        <source>An entry holds %1 bytes where the archive records %2</source>
        <translation>يحتوي أحد المدخلات على %1 بايت بينما يسجل الأرشيف %2</translation>
    </message>
    <message>
        <source>The archive ends before the data it records</source>
        <translation>ينتهي الأرشيف قبل البيانات التي يسجلها</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>الأرشيف تالف</translation>
    </message>
    <message>
        <source>An encrypted entry does not match its authentication code</source>
        <translation>أحد المدخلات المشفرة لا يطابق رمز المصادقة الخاص به</translation>
    </message>
    <message>
        <source>The archive library reports: %1</source>
        <translation>تُبلغ مكتبة الأرشيف: %1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>BATCH PROCESSING</source>
        <translation>المعالجة الدفعية</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>جارٍ الاستحواذ</translation>
    </message>
    <message>
        <source>Cancel (%1)</source>
        <translation>إلغاء (%1)</translation>
    </message>
</context>
<context>
    <name>BlockChainItem</name>
    <message>
        <source>BlockChain Transaction ID:</source>
        <translation>معرّف معاملة سلسلة الكتل:</translation>
    </message>
    <message>
        <source>Submitted Hash:</source>
        <translation>التجزئة المُرسَلة:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>The transaction has no identifier to copy yet.</source>
        <translation>ليس للمعاملة بعد معرّف يمكن نسخه.</translation>
    </message>
    <message>
        <source>The transaction has no address to view yet.</source>
        <translation>ليس للمعاملة بعد عنوان يمكن عرضه.</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>مفتوحة</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>مغلقة</translation>
    </message>
</context>
<context>
    <name>CaseClosure</name>
    <message>
        <source>CLOSE THE CASE</source>
        <translation>إغلاق القضية</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>المعرّف الداخلي للقضية</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>أدخل المعرّف الداخلي للقضية</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>الاسم الداخلي للقضية</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>أدخل الاسم الداخلي للقضية</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Save Report Online</source>
        <translation>حفظ التقرير عبر الإنترنت</translation>
    </message>
    <message>
        <source>When enabled generated Report will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.</source>
        <translation>عند التفعيل، يُحفظ التقرير المُنشأ عبر الإنترنت، ويمكن لأي شخص لديه عنوان URL أو رمز QR المطبوعان في التقرير استرجاعه.</translation>
    </message>
    <message>
        <source>Add Viewer</source>
        <translation>إضافة برنامج العرض</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CaseDetail</name>
    <message>
        <source>Case Package</source>
        <translation>حزمة القضية</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>External Case Details</source>
        <translation>تفاصيل القضية الخارجية</translation>
    </message>
    <message>
        <source>Internal Case Details</source>
        <translation>تفاصيل القضية الداخلية</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>اسم ملف الحزمة:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>تجزئة الملف SHA2_256:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>اسم ملف الملخص:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation>دفعة</translation>
    </message>
    <message>
        <source>Attached Files</source>
        <translation>الملفات المرفقة</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Case Package %1</source>
        <translation>حزمة القضية %1</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>The case id is not a valid folder name.</source>
        <translation>معرّف القضية ليس اسم مجلد صالحًا.</translation>
    </message>
    <message>
        <source>The case package is missing.</source>
        <translation>حزمة القضية مفقودة.</translation>
    </message>
    <message>
        <source>The export folder could not be created.</source>
        <translation>تعذّر إنشاء مجلد التصدير.</translation>
    </message>
    <message>
        <source>The copied case package does not match the original.</source>
        <translation>حزمة القضية المنسوخة لا تطابق الأصل.</translation>
    </message>
    <message>
        <source>The case or acquisition id is not a valid folder name.</source>
        <translation>معرّف القضية أو الاستحواذ ليس اسم مجلد صالحًا.</translation>
    </message>
    <message>
        <source>The acquisition could not be taken out of the case package.</source>
        <translation>تعذّر استخراج الاستحواذ من حزمة القضية.</translation>
    </message>
    <message>
        <source>The acquisition archive or report is missing.</source>
        <translation>أرشيف الاستحواذ أو تقريره مفقود.</translation>
    </message>
    <message>
        <source>The acquisition package could not be created.</source>
        <translation>تعذّر إنشاء حزمة الاستحواذ.</translation>
    </message>
    <message>
        <source>The acquisition package did not pass its test.</source>
        <translation>لم تجتز حزمة الاستحواذ اختبارها.</translation>
    </message>
    <message>
        <source>The copied acquisition package did not pass its test.</source>
        <translation>لم تجتز حزمة الاستحواذ المنسوخة اختبارها.</translation>
    </message>
    <message>
        <source>The case package was not exported: an import would refuse it (%1). The case&apos;s own package was not changed.</source>
        <translation>لم تُصدَّر حزمة القضية: سيرفضها الاستيراد (%1). لم تتغير حزمة القضية نفسها.</translation>
    </message>
    <message>
        <source>Nothing can be written to the export folder %1.</source>
        <translation>لا يمكن كتابة أي شيء في مجلد التصدير %1</translation>
    </message>
    <message>
        <source>The case package could not be copied to %1.</source>
        <translation>تعذّر نسخ حزمة القضية إلى %1</translation>
    </message>
    <message>
        <source>The acquisition package could not be copied to %1.</source>
        <translation>تعذّر نسخ حزمة الاستحواذ إلى %1</translation>
    </message>
</context>
<context>
    <name>CaseFileBlockchain</name>
    <message>
        <source>Blockchain timestamp</source>
        <translation>طابع زمني على سلسلة الكتل</translation>
    </message>
    <message>
        <source>Blockchain timestamp disabled</source>
        <translation>الطابع الزمني على سلسلة الكتل معطّل</translation>
    </message>
    <message>
        <source>Not timestamped</source>
        <translation>بلا طابع زمني</translation>
    </message>
    <message>
        <source>Blockchain receipt does not match this file</source>
        <translation>إيصال سلسلة الكتل لا يطابق هذا الملف</translation>
    </message>
    <message>
        <source>Blockchain timestamp unavailable</source>
        <translation>الطابع الزمني على سلسلة الكتل غير متاح</translation>
    </message>
    <message>
        <source>Submitted Hash (Summary SHA-256):</source>
        <translation>التجزئة المُرسَلة (SHA-256 للملخص):</translation>
    </message>
    <message>
        <source>Blockchain</source>
        <translation>سلسلة الكتل</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>معرّف المعاملة</translation>
    </message>
    <message>
        <source>Timestamped at: %1</source>
        <translation>خُتم زمنيًا في: %1</translation>
    </message>
</context>
<context>
    <name>CaseFileStore</name>
    <message>
        <source>Operation cancelled. The original file was preserved.</source>
        <translation>أُلغيت العملية. حوفظ على الملف الأصلي.</translation>
    </message>
    <message>
        <source>File saved, but its blockchain timestamp is unavailable.</source>
        <translation>حُفظ الملف، لكن طابعه الزمني على سلسلة الكتل غير متاح.</translation>
    </message>
    <message>
        <source>Select a local file, not a web URL.</source>
        <translation>اختر ملفًا محليًا، لا عنوان URL على الويب.</translation>
    </message>
    <message>
        <source>The source file path must be absolute.</source>
        <translation>يجب أن يكون مسار الملف المصدر مطلقًا.</translation>
    </message>
    <message>
        <source>A file already inside this case cannot be attached or removed as an original.</source>
        <translation>لا يمكن إرفاق ملف موجود داخل هذه القضية أو إزالته بوصفه ملفًا أصليًا.</translation>
    </message>
    <message>
        <source>The comment is too large.</source>
        <translation>التعليق كبير جدًا.</translation>
    </message>
    <message>
        <source>The source file is too large.</source>
        <translation>الملف المصدر كبير جدًا.</translation>
    </message>
    <message>
        <source>Insufficient free space for the copy, ZIP and verification (three file copies plus 16 MiB required).</source>
        <translation>لا توجد مساحة حرة كافية للنسخ وZIP والتحقق (يلزم ثلاث نسخ من الملف إضافةً إلى 16 ميبيبايت).</translation>
    </message>
    <message>
        <source>Could not create a staging directory on the case volume.</source>
        <translation>تعذّر إنشاء مجلد تجهيز على وحدة تخزين القضية.</translation>
    </message>
    <message>
        <source>The staging directory must be on the case volume.</source>
        <translation>يجب أن يكون مجلد التجهيز على وحدة تخزين القضية.</translation>
    </message>
    <message>
        <source>Could not prepare case file storage.</source>
        <translation>تعذّر تجهيز تخزين ملفات القضية.</translation>
    </message>
    <message>
        <source>The source changed during copying; please try again.</source>
        <translation>تغيّر المصدر أثناء النسخ؛ يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Copied file hashes do not match the source.</source>
        <translation>قيم تجزئة الملف المنسوخ لا تطابق المصدر.</translation>
    </message>
    <message>
        <source>The case file ZIP could not be created or verified.</source>
        <translation>تعذّر إنشاء ملف ZIP الخاص بملف القضية أو التحقق منه.</translation>
    </message>
    <message>
        <source>The archived file or metadata did not match the original copy.</source>
        <translation>الملف المؤرشف أو بياناته الوصفية لا تطابق النسخة الأصلية.</translation>
    </message>
    <message>
        <source>The case storage path changed while copying.</source>
        <translation>تغيّر مسار تخزين القضية أثناء النسخ.</translation>
    </message>
    <message>
        <source>Could not verify the staged summary before publication.</source>
        <translation>تعذّر التحقق من الملخص المُجهَّز قبل النشر.</translation>
    </message>
    <message>
        <source>Could not identify the staged summary before publication.</source>
        <translation>تعذّر تحديد هوية الملخص المُجهَّز قبل النشر.</translation>
    </message>
    <message>
        <source>The original could not be opened for identity-bound permanent deletion (unsupported platform or file in use): </source>
        <translation>تعذّر فتح الملف الأصلي لحذفه نهائيًا حذفًا مرتبطًا بهويته (نظام غير مدعوم أو الملف قيد الاستخدام): </translation>
    </message>
    <message>
        <source>The original could not be safely identified after publication.</source>
        <translation>تعذّر تحديد هوية الملف الأصلي بأمان بعد النشر.</translation>
    </message>
    <message>
        <source>Case file operation failed: %1</source>
        <translation>فشلت عملية ملف القضية: %1</translation>
    </message>
    <message>
        <source>Case file operation failed unexpectedly. The original was not intentionally removed.</source>
        <translation>فشلت عملية ملف القضية بشكل غير متوقع. لم يُحذف الملف الأصلي عمدًا.</translation>
    </message>
    <message>
        <source>Invalid case file name.</source>
        <translation>اسم ملف القضية غير صالح.</translation>
    </message>
    <message>
        <source>The selected case file no longer exists.</source>
        <translation>ملف القضية المحدد لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>
Already permanently deleted:
</source>
        <translation>
حُذف نهائيًا من قبل:
</translation>
    </message>
    <message>
        <source>A case ID is required.</source>
        <translation>يلزم معرّف القضية.</translation>
    </message>
    <message>
        <source>The case directory must be an absolute, non-root directory.</source>
        <translation>يجب أن يكون مجلد القضية مسارًا مطلقًا وليس الجذر.</translation>
    </message>
    <message>
        <source>The case files lock path is linked.</source>
        <translation>مسار قفل ملفات القضية رابط.</translation>
    </message>
    <message>
        <source>Another case file operation is already running.</source>
        <translation>عملية أخرى على ملفات القضية قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>Copying file</source>
        <translation>جارٍ نسخ الملف</translation>
    </message>
    <message>
        <source>Verifying copied file</source>
        <translation>جارٍ التحقق من الملف المنسوخ</translation>
    </message>
    <message>
        <source>Packing file</source>
        <translation>جارٍ حزم الملف</translation>
    </message>
    <message>
        <source>Verifying package</source>
        <translation>جارٍ التحقق من الحزمة</translation>
    </message>
    <message>
        <source>Verifying archived file</source>
        <translation>جارٍ التحقق من الملف المؤرشف</translation>
    </message>
    <message>
        <source>Hashing package</source>
        <translation>جارٍ حساب تجزئة الحزمة</translation>
    </message>
    <message>
        <source>Publishing file</source>
        <translation>جارٍ نشر الملف</translation>
    </message>
    <message>
        <source>Blockchain timestamp</source>
        <translation>طابع زمني على سلسلة الكتل</translation>
    </message>
    <message>
        <source>Could not write copied file: %1</source>
        <translation>تعذّرت كتابة الملف المنسوخ: %1</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>تعذّرت قراءة الملف: %1</translation>
    </message>
    <message>
        <source>File size changed while reading: %1</source>
        <translation>تغيّر حجم الملف أثناء القراءة: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>تعذّر فتح الملف: %1</translation>
    </message>
    <message>
        <source>Source file is missing, linked or not a regular file: %1</source>
        <translation>الملف المصدر مفقود أو رابط أو ليس ملفًا عاديًا: %1</translation>
    </message>
    <message>
        <source>The source filename is not supported or is too long: %1</source>
        <translation>اسم الملف المصدر غير مدعوم أو طويل جدًا: %1</translation>
    </message>
    <message>
        <source>Could not open source file: %1</source>
        <translation>تعذّر فتح الملف المصدر: %1</translation>
    </message>
    <message>
        <source>Could not create the copied file: %1</source>
        <translation>تعذّر إنشاء الملف المنسوخ: %1</translation>
    </message>
    <message>
        <source>Could not flush the copied file: %1</source>
        <translation>تعذّر تفريغ الملف المنسوخ إلى القرص: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file summary without replacing another file: %1</source>
        <translation>تعذّر نشر ملخص ملف القضية دون استبدال ملف آخر: %1</translation>
    </message>
    <message>
        <source>The published case file summary changed before completion: %1</source>
        <translation>تغيّر ملخص ملف القضية المنشور قبل الاكتمال: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file ZIP without replacing another file: %1</source>
        <translation>تعذّر نشر ملف ZIP الخاص بملف القضية دون استبدال ملف آخر: %1</translation>
    </message>
    <message>
        <source>The package was saved, but final metadata inspection failed: %1</source>
        <translation>حُفظت الحزمة، لكن الفحص النهائي للبيانات الوصفية فشل: %1</translation>
    </message>
    <message>
        <source>Package saved. Original retained: %1</source>
        <translation>حُفظت الحزمة. احتُفظ بالملف الأصلي: %1</translation>
    </message>
    <message>
        <source>
An incomplete case file entry was left unchanged for recovery: %1</source>
        <translation>
تُرك إدخال غير مكتمل لملف القضية دون تغيير لغرض الاسترداد: %1</translation>
    </message>
    <message>
        <source>Package saved. Post-publication check failed: %1</source>
        <translation>حُفظت الحزمة. فشل الفحص اللاحق للنشر: %1</translation>
    </message>
    <message>
        <source>Unrecognized or linked case file entry: %1</source>
        <translation>إدخال ملف قضية غير معروف أو رابط: %1</translation>
    </message>
    <message>
        <source>Invalid case file summary: %1</source>
        <translation>ملخص ملف القضية غير صالح: %1</translation>
    </message>
    <message>
        <source>Case file summary identity/schema does not match: %1</source>
        <translation>هوية ملخص ملف القضية أو مخططه غير مطابقة: %1</translation>
    </message>
    <message>
        <source>Missing or invalid hashes in summary: %1</source>
        <translation>قيم التجزئة في الملخص مفقودة أو غير صالحة: %1</translation>
    </message>
    <message>
        <source>Invalid case file metadata: %1</source>
        <translation>البيانات الوصفية لملف القضية غير صالحة: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or has an unexpected size: %1</source>
        <translation>أرشيف ملف القضية مفقود أو رابط أو حجمه غير متوقع: %1</translation>
    </message>
    <message>
        <source>Unsupported case file entry was left unchanged: %1</source>
        <translation>تُرك إدخال ملف قضية غير مدعوم دون تغيير: %1</translation>
    </message>
    <message>
        <source>Case file names differ only by letter case and cannot be used safely: %1</source>
        <translation>أسماء ملفات القضية لا تختلف إلا في حالة الأحرف ولا يمكن استخدامها بأمان: %1</translation>
    </message>
    <message>
        <source>The selected case file has conflicting or unsafe paths; nothing was deleted: %1</source>
        <translation>لملف القضية المحدد مسارات متعارضة أو غير آمنة؛ لم يُحذف شيء: %1</translation>
    </message>
    <message>
        <source>Could not permanently delete managed file: %1</source>
        <translation>تعذّر الحذف النهائي للملف المُدار: %1</translation>
    </message>
    <message>
        <source>The case directory is missing or contains a symbolic link/junction: %1</source>
        <translation>مجلد القضية مفقود أو يحتوي على رابط رمزي/نقطة وصل: %1</translation>
    </message>
    <message>
        <source>The case files directory contains a symbolic link/junction: %1</source>
        <translation>مجلد ملفات القضية يحتوي على رابط رمزي/نقطة وصل: %1</translation>
    </message>
    <message>
        <source>The case files path is not a directory: %1</source>
        <translation>مسار ملفات القضية ليس مجلدًا: %1</translation>
    </message>
    <message>
        <source>Could not create the case files directory: %1</source>
        <translation>تعذّر إنشاء مجلد ملفات القضية: %1</translation>
    </message>
    <message>
        <source>A case file with this name already exists; it was not replaced: %1</source>
        <translation>يوجد ملف قضية بهذا الاسم مسبقًا؛ ولم يُستبدل: %1</translation>
    </message>
    <message>
        <source>Summary is missing, unreadable or too large: %1</source>
        <translation>الملخص مفقود أو غير قابل للقراءة أو كبير جدًا: %1</translation>
    </message>
    <message>
        <source>Could not read summary: %1</source>
        <translation>تعذّرت قراءة الملخص: %1</translation>
    </message>
    <message>
        <source>Could not save summary: %1</source>
        <translation>تعذّر حفظ الملخص: %1</translation>
    </message>
    <message>
        <source>Summary read-back verification failed: %1</source>
        <translation>فشل التحقق من الملخص بإعادة قراءته: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or is not a file: %1</source>
        <translation>أرشيف ملف القضية مفقود أو رابط أو ليس ملفًا: %1</translation>
    </message>
    <message>
        <source>The removal could not be recorded in the case, so nothing was deleted: %1</source>
        <translation>تعذّر تسجيل الحذف في القضية، لذلك لم يُحذف شيء: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted, but its removal could not be recorded in the case: %2</source>
        <translation>حُذفت نسخة القضية من &quot;%1&quot; نهائيًا، لكن تعذّر تسجيل حذفها في القضية: %2</translation>
    </message>
    <message>
        <source>
The removal could not be recorded in the case: %1</source>
        <translation>
تعذّر تسجيل الحذف في القضية: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted. Its removal is recorded in the case, and the case report lists it.</source>
        <translation>حُذفت نسخة القضية من &quot;%1&quot; نهائيًا. سُجّل حذفها في القضية، ويذكره تقرير القضية.</translation>
    </message>
</context>
<context>
    <name>CaseFileTimestampDialog</name>
    <message>
        <source>Could not load blockchain viewer.</source>
        <translation>تعذّر تحميل عارض سلسلة الكتل.</translation>
    </message>
</context>
<context>
    <name>CaseFilesModel</name>
    <message>
        <source>Please wait for the current file operation to finish.</source>
        <translation>يُرجى الانتظار حتى تنتهي عملية الملف الحالية.</translation>
    </message>
    <message>
        <source>Files can only be changed in an open, idle case.</source>
        <translation>لا يمكن تغيير الملفات إلا في قضية مفتوحة وخاملة.</translation>
    </message>
    <message>
        <source>Preparing file operation...</source>
        <translation>جارٍ تجهيز عملية الملف...</translation>
    </message>
    <message>
        <source>File operation failed: %1</source>
        <translation>فشلت عملية الملف: %1</translation>
    </message>
    <message>
        <source>File operation failed unexpectedly. The original was preserved unless the verified import had already completed.</source>
        <translation>فشلت عملية الملف بشكل غير متوقع. حوفظ على الملف الأصلي ما لم يكن الاستيراد المُتحقَّق منه قد اكتمل.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>File operation stopped</source>
        <translation>توقفت عملية الملف</translation>
    </message>
    <message>
        <source>Stopping safely...</source>
        <translation>جارٍ الإيقاف بأمان...</translation>
    </message>
    <message>
        <source>The selected file is not listed in this case.</source>
        <translation>الملف المحدد غير مُدرَج في هذه القضية.</translation>
    </message>
    <message>
        <source>Could not show the case file archive in the file manager: %1</source>
        <translation>تعذّر إظهار أرشيف ملف القضية في مدير الملفات: %1</translation>
    </message>
</context>
<context>
    <name>CaseFilesPanel</name>
    <message>
        <source>Timestamp info</source>
        <translation>معلومات الطابع الزمني</translation>
    </message>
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
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>The file archive could not be shown in its folder.</source>
        <translation>تعذّر إظهار أرشيف الملف في مجلده.</translation>
    </message>
    <message>
        <source>The file could not be imported.</source>
        <translation>تعذّر استيراد الملف.</translation>
    </message>
    <message>
        <source>The case file could not be removed.</source>
        <translation>تعذّرت إزالة ملف القضية.</translation>
    </message>
    <message>
        <source>Warning: All files added here are saved in the case and will be accessible to anyone who receives the exported case.</source>
        <translation>تحذير: تُحفظ جميع الملفات المضافة هنا في القضية وستكون متاحة لأي شخص يتلقى القضية المُصدَّرة.</translation>
    </message>
    <message>
        <source>Read-only. Open shows the file archive in its folder.</source>
        <translation>للقراءة فقط. يُظهر &quot;فتح&quot; أرشيف الملف في مجلده.</translation>
    </message>
    <message>
        <source>File changes are saved immediately.</source>
        <translation>تُحفظ تغييرات الملفات فورًا.</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>التعليق</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>تاريخ الإضافة</translation>
    </message>
    <message>
        <source>Show file archive in folder</source>
        <translation>إظهار أرشيف الملف في المجلد</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>حذف الملف</translation>
    </message>
    <message>
        <source>No files added yet. Drop files here or choose ADD FILES.</source>
        <translation>لم تُضف ملفات بعد. أفلت الملفات هنا أو اختر &quot;إضافة ملفات&quot;.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>لم تُضف ملفات.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Add case files</source>
        <translation>إضافة ملفات إلى القضية</translation>
    </message>
    <message>
        <source>ADD CASE FILE</source>
        <translation>إضافة ملف إلى القضية</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>Optional comment</source>
        <translation>تعليق اختياري</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>DELETE CASE FILE</source>
        <translation>حذف ملف القضية</translation>
    </message>
    <message>
        <source>Permanently delete the case copy of &quot;%1&quot;? The original source file is not affected.</source>
        <translation>هل تريد الحذف النهائي لنسخة القضية من &quot;%1&quot;؟ لن يتأثر الملف المصدر الأصلي.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>CaseForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Please enter batch URL`s!</source>
        <translation>يُرجى إدخال عناوين URL للدفعة!</translation>
    </message>
    <message>
        <source>EDIT CASE</source>
        <translation>تعديل القضية</translation>
    </message>
    <message>
        <source>NEW CASE CREATION</source>
        <translation>إنشاء قضية جديدة</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Internal Information:</source>
        <translation>المعلومات الداخلية:</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>المعرّف الداخلي للقضية</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>أدخل المعرّف الداخلي للقضية</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>الاسم الداخلي للقضية</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>أدخل الاسم الداخلي للقضية</translation>
    </message>
    <message>
        <source>Case Owner</source>
        <translation>مالك القضية</translation>
    </message>
    <message>
        <source>type in Case Owner</source>
        <translation>أدخل مالك القضية</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>أدخل تعليقًا</translation>
    </message>
    <message>
        <source>External Information:</source>
        <translation>المعلومات الخارجية:</translation>
    </message>
    <message>
        <source>External Case ID</source>
        <translation>المعرّف الخارجي للقضية</translation>
    </message>
    <message>
        <source>type in External Case ID</source>
        <translation>أدخل المعرّف الخارجي للقضية</translation>
    </message>
    <message>
        <source>External Case Name</source>
        <translation>الاسم الخارجي للقضية</translation>
    </message>
    <message>
        <source>type in External Case Name</source>
        <translation>أدخل الاسم الخارجي للقضية</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Bulk Pageshot Acquisition</source>
        <translation>استحواذ دفعي على لقطات الصفحات</translation>
    </message>
    <message>
        <source>Dump Images</source>
        <translation>تفريغ الصور</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>تنزيل الفيديو</translation>
    </message>
    <message>
        <source>You need to set YT-DLP path in settings</source>
        <translation>يجب تعيين مسار YT-DLP في الإعدادات</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>type in URL`s</source>
        <translation>أدخل عناوين URL</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>CREATE NEW CASE</source>
        <translation>إنشاء قضية جديدة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>CaseImport</name>
    <message>
        <source>Invalid Case Archive</source>
        <translation>أرشيف قضية غير صالح</translation>
    </message>
    <message>
        <source>Integrity Check Error</source>
        <translation>خطأ في فحص السلامة</translation>
    </message>
    <message>
        <source>Case Files Import Error</source>
        <translation>خطأ في استيراد ملفات القضية</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>و%1 غيرها</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its time stamps do not prove it:
%1</source>
        <translation>تنبيه! استُوردت القضية، لكن طوابعها الزمنية لا تُثبتها:
%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be read: %1</source>
        <translation>تعذّرت قراءة الطابع الزمني RFC 3161: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify: %1</source>
        <translation>الطابع الزمني RFC 3161 لا يجتاز التحقق: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified: %1</source>
        <translation>تعذّر التحقق من الطابع الزمني RFC 3161: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp missing: %1</source>
        <translation>الطابع الزمني RFC 3161 مفقود: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its summary cannot be read: the hashes it records were not checked.</source>
        <translation>تنبيه! استُوردت القضية، لكن تعذّرت قراءة ملخصها: لم يُتحقَّق من قيم التجزئة المسجلة فيه.</translation>
    </message>
    <message>
        <source>Untrusted Time-Stamp Authority</source>
        <translation>جهة ختم زمني غير موثوقة</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust: %1, signed by %2 at %3</source>
        <translation>طابع زمني RFC 3161 من جهة لا يثق بها هذا الجهاز: %1، وقّعه %2 في %3</translation>
    </message>
    <message>
        <source>Evidence file that its acquisition&apos;s hash list does not vouch for, left out of the case folder: %1</source>
        <translation>ملف دليل لا تضمنه قائمة التجزئة الخاصة باستحواذه، تُرك خارج مجلد القضية: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but files of it differ from what was sealed:
%1</source>
        <translation>تنبيه! استُوردت القضية، لكن ملفات منها تختلف عما خُتم:
%1</translation>
    </message>
</context>
<context>
    <name>CaseImportForm</name>
    <message>
        <source>PASSWORD NEEDED</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>أدخل كلمة المرور</translation>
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
    <name>CaseImportRefusal</name>
    <message>
        <source>unsafe entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>إدخال غير آمن: %1</translation>
    </message>
    <message>
        <source>entries that differ only in letter case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>إدخالات لا تختلف إلا في حالة الأحرف: %1</translation>
    </message>
    <message>
        <source>the case&apos;s own name used as a folder: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>اسم القضية نفسها مستخدم مجلدًا: %1</translation>
    </message>
    <message>
        <source>an entry named for another case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>إدخال مسمّى باسم قضية أخرى: %1</translation>
    </message>
    <message>
        <source>the package&apos;s name does not match the case that it holds: it is named for %1 and holds %2</source>
        <extracomment>%1 is the case that the package&apos;s file name names, %2 the case that the package holds.</extracomment>
        <translation>اسم الحزمة لا يطابق القضية التي تحتويها: سُمّيت باسم %1 وتحتوي على %2</translation>
    </message>
    <message>
        <source>an acquisition entry without an acquisition id or not at the root: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>إدخال استحواذ بلا معرّف استحواذ أو خارج الجذر: %1</translation>
    </message>
    <message>
        <source>the case database cannot be read</source>
        <translation>تتعذّر قراءة قاعدة بيانات القضية</translation>
    </message>
    <message>
        <source>the case database holds other cases: %1</source>
        <extracomment>%1 lists the ids of the cases.</extracomment>
        <translation>تحتوي قاعدة بيانات القضية على قضايا أخرى: %1</translation>
    </message>
    <message>
        <source>the acquisition records cannot be read</source>
        <translation>تتعذّر قراءة سجلات الاستحواذ</translation>
    </message>
    <message>
        <source>an acquisition record of another acquisition: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>سجل استحواذ آخر: %1</translation>
    </message>
    <message>
        <source>the evidence records cannot be read</source>
        <translation>تتعذّر قراءة سجلات الأدلة</translation>
    </message>
    <message>
        <source>an evidence id not in its form: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>معرّف دليل ليس على صيغته: %1</translation>
    </message>
    <message>
        <source>%1 could not be extracted</source>
        <extracomment>%1 is an archive&apos;s file name.</extracomment>
        <translation>تعذّر استخراج %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the package&apos;s file name, %2 the archive library&apos;s reason.</extracomment>
        <translation>تتعذّر قراءة %1: %2</translation>
    </message>
    <message>
        <source>the package&apos;s file name names no case: %1</source>
        <extracomment>%1 is the package&apos;s file name.</extracomment>
        <translation>اسم ملف الحزمة لا يسمّي أي قضية: %1</translation>
    </message>
    <message>
        <source>the package lacks %1</source>
        <extracomment>%1 lists the names of the missing entries.</extracomment>
        <translation>ينقص الحزمة %1</translation>
    </message>
    <message>
        <source>an empty entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>إدخال فارغ: %1</translation>
    </message>
    <message>
        <source>the package could not be read</source>
        <translation>تعذّرت قراءة الحزمة</translation>
    </message>
    <message>
        <source>an acquisition package without its database and evidence: %1</source>
        <extracomment>%1 is the acquisition package&apos;s file name.</extracomment>
        <translation>حزمة استحواذ بلا قاعدة بيانات ولا أدلة: %1</translation>
    </message>
    <message>
        <source>an empty evidence package: %1</source>
        <extracomment>%1 is the evidence package&apos;s file name.</extracomment>
        <translation>حزمة دليل فارغة: %1</translation>
    </message>
</context>
<context>
    <name>CaseManager</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Verify case and acquisitions</source>
        <translation>التحقق من القضية وعمليات الاستحواذ</translation>
    </message>
    <message>
        <source>Verify all acquisitions</source>
        <translation>التحقق من جميع عمليات الاستحواذ</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>جارٍ الاستحواذ</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>جارٍ تجهيز مراجعة الاستحواذ</translation>
    </message>
    <message>
        <source>CASES LIST</source>
        <translation>قائمة القضايا</translation>
    </message>
    <message>
        <source>New
Case</source>
        <translation>قضية
جديدة</translation>
    </message>
    <message>
        <source>Import
Case</source>
        <translation>استيراد
قضية</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>ACQUISITIONS CONTAINED IN THE SELECTED CASE</source>
        <translation>عمليات الاستحواذ في القضية المحددة</translation>
    </message>
    <message>
        <source>New Web
Acquisition</source>
        <translation>استحواذ
ويب جديد</translation>
    </message>
    <message>
        <source>Live Mobile
Acquisition</source>
        <translation>استحواذ مباشر
من جهاز محمول</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>استحواذ الشاشة</translation>
    </message>
    <message>
        <source>New Mail
Acquisition</source>
        <translation>استحواذ بريد
جديد</translation>
    </message>
    <message>
        <source>Verify integrity</source>
        <translation>التحقق من السلامة</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>EVIDENCE CONTAINED IN THE SELECTED ACQUISITION</source>
        <translation>الأدلة في عملية الاستحواذ المحددة</translation>
    </message>
    <message>
        <source>Email Evidences Collected:</source>
        <translation>أدلة البريد الإلكتروني المجمّعة:</translation>
    </message>
    <message>
        <source>CASE DETAILS</source>
        <translation>تفاصيل القضية</translation>
    </message>
    <message>
        <source>ACQUISITION DETAILS</source>
        <translation>تفاصيل الاستحواذ</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>تفاصيل الدليل</translation>
    </message>
    <message>
        <source>The selected case is closed: only an open case takes new acquisitions.</source>
        <translation>القضية المحددة مغلقة: لا تقبل عمليات استحواذ جديدة إلا قضية مفتوحة.</translation>
    </message>
    <message>
        <source>Select an open case first.</source>
        <translation>حدد قضية مفتوحة أولًا.</translation>
    </message>
    <message>
        <source>A verification or the clean-up after a review is running.</source>
        <translation>يجري تحقق أو تنظيف ما بعد مراجعة.</translation>
    </message>
    <message>
        <source>A closed case is sealed and cannot be edited.</source>
        <translation>القضية المغلقة مختومة ولا يمكن تحريرها.</translation>
    </message>
    <message>
        <source>The files of this case cannot be written.</source>
        <translation>لا يمكن كتابة ملفات هذه القضية.</translation>
    </message>
    <message>
        <source>A closed case is sealed: files are added to an open case.</source>
        <translation>القضية المغلقة مختومة: تُضاف الملفات إلى قضية مفتوحة.</translation>
    </message>
    <message>
        <source>The case is closed already.</source>
        <translation>القضية مغلقة بالفعل.</translation>
    </message>
    <message>
        <source>An open case has no sealed package yet: close the case first.</source>
        <translation>لا توجد بعد حزمة مختومة لقضية مفتوحة: أغلق القضية أولًا.</translation>
    </message>
    <message>
        <source>A closed case is sealed: its acquisitions cannot be deleted.</source>
        <translation>القضية المغلقة مختومة: لا يمكن حذف عمليات الاستحواذ فيها.</translation>
    </message>
    <message>
        <source>This acquisition is corrupted and cannot be reviewed.</source>
        <translation>عملية الاستحواذ هذه تالفة ولا يمكن مراجعتها.</translation>
    </message>
    <message>
        <source>An evidence export is running.</source>
        <translation>يجري تصدير دليل.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>A closed case is sealed in its package: export the package instead.</source>
        <translation>القضية المغلقة مختومة في حزمتها: صدّر الحزمة بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>This acquisition has no identifier to export it by.</source>
        <translation>ليس لعملية الاستحواذ هذه معرّف يمكن تصديرها به.</translation>
    </message>
    <message>
        <source>Delete the case &quot;%1&quot; (%2) with its acquisitions and case files?</source>
        <translation>هل تريد حذف القضية &quot;%1&quot; (%2) مع عمليات الاستحواذ وملفات القضية التابعة لها؟</translation>
    </message>
    <message>
        <source>Delete the acquisition &quot;%1&quot; (%2) with its evidence?</source>
        <translation>هل تريد حذف الاستحواذ &quot;%1&quot; (%2) مع الأدلة التابعة له؟</translation>
    </message>
</context>
<context>
    <name>CaseTable</name>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>No. Acq.</source>
        <translation>عدد الاستحواذات</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Content altered</source>
        <translation>المحتوى مُعدَّل</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Wireshark is not found on your system. Network traffic will not be dumped. Do you want to download Wireshark?</source>
        <translation>لم يُعثر على Wireshark في نظامك. لن تُفرَّغ حركة الشبكة. هل تريد تنزيل Wireshark؟</translation>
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
        <source>Dont Show this again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
</context>
<context>
    <name>Confirmation</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Confirmation2</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>تأكيد</translation>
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
    <name>ConfirmationWeb</name>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ControlWelcome</name>
    <message>
        <source>Case
Manager</source>
        <translation>إدارة
القضايا</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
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
        <source>Unable to load preview. Select the evidence again to retry.</source>
        <translation>تعذّر تحميل المعاينة. حدّد الدليل مرة أخرى لإعادة المحاولة.</translation>
    </message>
</context>
<context>
    <name>DetailValue</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;فارغ&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>adb could not list the devices.</source>
        <translation>تعذّر على adb سرد الأجهزة.</translation>
    </message>
    <message>
        <source>adb could not list the devices: %1</source>
        <translation>تعذّر على adb سرد الأجهزة: %1</translation>
    </message>
    <message>
        <source>adb was not found (%1). Install Android&apos;s adb to list and acquire devices.</source>
        <translation>لم يُعثر على adb ‏(%1). ثبّت adb الخاص بنظام Android لسرد الأجهزة والاستحواذ عليها.</translation>
    </message>
</context>
<context>
    <name>DoH</name>
    <message>
        <source>ATTENTION</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>DoH setting error, please check Your servers!</source>
        <translation>خطأ في إعداد DoH، يُرجى التحقق من الخوادم!</translation>
    </message>
    <message>
        <source>DNS over HTTPS</source>
        <translation>بروتوكول DNS عبر HTTPS</translation>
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
        <source>type in DNS Servers</source>
        <translation>أدخل خوادم DNS</translation>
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
    <name>EditProxy</name>
    <message>
        <source>ATTENTION</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>This name already exists. Please enter a non-existing name.</source>
        <translation>هذا الاسم موجود مسبقًا. يُرجى إدخال اسم غير مستخدم.</translation>
    </message>
    <message>
        <source>ADD NEW PROXY</source>
        <translation>إضافة وكيل جديد</translation>
    </message>
    <message>
        <source>MODIFY PROXY</source>
        <translation>تعديل الوكيل</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Proxy Name</source>
        <translation>اسم الوكيل</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>عنوان IP للوكيل:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>عنوان IP للوكيل</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>منفذ الوكيل</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>اسم مستخدم الوكيل</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>كلمة مرور الوكيل</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>نوع الوكيل</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>عنوان IP العام</translation>
    </message>
    <message>
        <source>Exit Country</source>
        <translation>بلد الخروج</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>اختبار الاتصال</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>جارٍ الفحص...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>فشل الاتصال</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>نجح الاتصال</translation>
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
    <name>EvidenceDetail</name>
    <message>
        <source>Evidence ID:</source>
        <translation>معرّف الدليل:</translation>
    </message>
    <message>
        <source>Evidence Type:</source>
        <translation>نوع الدليل:</translation>
    </message>
    <message>
        <source>Evidence Url:</source>
        <translation>عنوان URL للدليل:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>المحقق:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>التعليق:</translation>
    </message>
    <message>
        <source>Exit Country/IP:</source>
        <translation>بلد الخروج/IP:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>بدأ في:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>اكتمل في:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>اسم ملف الحزمة:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>تجزئة الملف SHA2_256:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>اسم ملف الملخص:</translation>
    </message>
    <message>
        <source>Evidence Snapshot:</source>
        <translation>لقطة الدليل:</translation>
    </message>
    <message>
        <source>Left Browser Url:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>عنوان URL للمتصفح الأيمن:</translation>
    </message>
    <message>
        <source>Right Browser Url:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>عنوان URL للمتصفح الأيسر:</translation>
    </message>
</context>
<context>
    <name>EvidencePackageExport</name>
    <message>
        <source>The evidence package could not be exported to %1.</source>
        <translation>تعذّر تصدير حزمة الدليل إلى %1</translation>
    </message>
</context>
<context>
    <name>EvidenceTable</name>
    <message>
        <source>Evidence ID</source>
        <translation>معرّف الدليل</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>المحقق</translation>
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
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
</context>
<context>
    <name>ExpanderTestRun</name>
    <message numerus="yes">
        <source>The rule expanded %n element(s) of the page.</source>
        <translation>
            <numerusform>عدد عناصر الصفحة التي وسّعتها القاعدة: %n.</numerusform>
            <numerusform>عدد عناصر الصفحة التي وسّعتها القاعدة: %n.</numerusform>
            <numerusform>عدد عناصر الصفحة التي وسّعتها القاعدة: %n.</numerusform>
            <numerusform>عدد عناصر الصفحة التي وسّعتها القاعدة: %n.</numerusform>
            <numerusform>عدد عناصر الصفحة التي وسّعتها القاعدة: %n.</numerusform>
            <numerusform>عدد عناصر الصفحة التي وسّعتها القاعدة: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rule stopped with an error: %1</source>
        <translation>توقفت القاعدة بسبب خطأ: %1</translation>
    </message>
    <message>
        <source>The rule gave no answer: the expander script of the domain settings is missing or failed.</source>
        <translation>لم تُعطِ القاعدة أي جواب: نص المُوسِّع البرمجي في إعدادات النطاقات مفقود أو تعذّر تنفيذه.</translation>
    </message>
</context>
<context>
    <name>IntegrityDialog</name>
    <message>
        <source>Pending</source>
        <translation>قيد الانتظار</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>لم يُفحص</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>مُعدَّل</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>تم التحقق</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>غير مكتمل</translation>
    </message>
    <message>
        <source>Files checked: %1</source>
        <translation>الملفات المفحوصة: %1</translation>
    </message>
    <message>
        <source>Verification could not start. Close any active acquisition or review and try again.</source>
        <translation>تعذّر بدء التحقق. أغلق أي استحواذ أو مراجعة نشطة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Integrity verification</source>
        <translation>التحقق من السلامة</translation>
    </message>
    <message>
        <source>Archive password (if required)</source>
        <translation>كلمة مرور الأرشيف (إن لزمت)</translation>
    </message>
    <message>
        <source>Acquisition %1 of %2: %3</source>
        <translation>الاستحواذ %1 من %2: %3</translation>
    </message>
    <message>
        <source>Preparing verification: %1</source>
        <translation>جارٍ تجهيز التحقق: %1</translation>
    </message>
    <message>
        <source>Acquisitions checked: %1 of %2</source>
        <translation>عمليات الاستحواذ المفحوصة: %1 من %2</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>التحقق</translation>
    </message>
    <message>
        <source>Untrusted authority</source>
        <translation>جهة غير موثوقة</translation>
    </message>
    <message>
        <source>No time stamp</source>
        <translation>لا يوجد طابع زمني</translation>
    </message>
    <message>
        <source>The case package is protected by a password: type it to verify the case.</source>
        <translation>حزمة القضية محمية بكلمة مرور: اكتبها للتحقق من القضية.</translation>
    </message>
</context>
<context>
    <name>IntegrityVerifier</name>
    <message>
        <source>Temporary verification files could not be deleted: %1</source>
        <translation>تعذّر حذف ملفات التحقق المؤقتة: %1</translation>
    </message>
    <message>
        <source>The integrity status could not be saved. The result is available for this session only.</source>
        <translation>تعذّر حفظ حالة السلامة. النتيجة متاحة لهذه الجلسة فقط.</translation>
    </message>
    <message>
        <source>Missing or invalid file</source>
        <translation>ملف مفقود أو غير صالح</translation>
    </message>
    <message>
        <source>File size mismatch (recorded / actual)</source>
        <translation>عدم تطابق حجم الملف (المسجَّل / الفعلي)</translation>
    </message>
    <message>
        <source>Hash mismatch (recorded / actual)</source>
        <translation>عدم تطابق التجزئة (المسجَّلة / الفعلية)</translation>
    </message>
    <message>
        <source>Original hash unavailable</source>
        <translation>التجزئة الأصلية غير متاحة</translation>
    </message>
    <message>
        <source>Hash list unavailable</source>
        <translation>قائمة التجزئة غير متاحة</translation>
    </message>
    <message>
        <source>Invalid hash list</source>
        <translation>قائمة تجزئة غير صالحة</translation>
    </message>
    <message>
        <source>File not recorded in the hash list</source>
        <translation>الملف غير مسجَّل في قائمة التجزئة</translation>
    </message>
    <message>
        <source>Unsafe or duplicate archive entry</source>
        <translation>إدخال أرشيف غير آمن أو مكرر</translation>
    </message>
    <message>
        <source>A valid archive password is required</source>
        <translation>يلزم إدخال كلمة مرور صالحة للأرشيف</translation>
    </message>
    <message>
        <source>Not enough temporary disk space</source>
        <translation>لا توجد مساحة قرص مؤقتة كافية</translation>
    </message>
    <message>
        <source>Cannot create temporary verification files</source>
        <translation>لا يمكن إنشاء ملفات التحقق المؤقتة</translation>
    </message>
    <message>
        <source>File could not be read</source>
        <translation>تعذّرت قراءة الملف</translation>
    </message>
    <message>
        <source>File changed during verification</source>
        <translation>تغيّر الملف أثناء التحقق</translation>
    </message>
    <message>
        <source>Verification cancelled</source>
        <translation>أُلغي التحقق</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of the summary missing</source>
        <translation>الطابع الزمني RFC 3161 للملخص مفقود</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify for the summary</source>
        <translation>الطابع الزمني RFC 3161 لا يجتاز التحقق للملخص</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified here</source>
        <translation>تعذّر التحقق من الطابع الزمني RFC 3161 هنا</translation>
    </message>
    <message>
        <source>Archive could not be extracted</source>
        <translation>تعذّر استخراج الأرشيف</translation>
    </message>
    <message>
        <source>Additional issues: %1</source>
        <translation>مشكلات إضافية: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust</source>
        <translation>طابع زمني RFC 3161 من جهة لا يثق بها هذا الجهاز</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file (sealed / actual)</source>
        <translation>النسخة في مجلد القضية تختلف عن الملف المختوم (المختوم / الفعلي)</translation>
    </message>
    <message>
        <source>The archive password is wrong</source>
        <translation>كلمة مرور الأرشيف خاطئة</translation>
    </message>
    <message>
        <source>%1 recorded: %2</source>
        <translation>تجزئة %1 المسجَّلة: %2</translation>
    </message>
    <message>
        <source>%1 actual: %2</source>
        <translation>تجزئة %1 الفعلية: %2</translation>
    </message>
    <message>
        <source>Chain of custody row %1: %2</source>
        <translation>صف سلسلة الحيازة %1: %2</translation>
    </message>
    <message>
        <source>File named by the chain of custody is not in the package</source>
        <translation>ملف تذكره سلسلة الحيازة ليس في الحزمة</translation>
    </message>
    <message>
        <source>File differs from its chain-of-custody record (recorded / actual)</source>
        <translation>الملف يختلف عن سجله في سلسلة الحيازة (المسجَّل / الفعلي)</translation>
    </message>
    <message>
        <source>Evidence file named by no row of the chain of custody</source>
        <translation>ملف دليل لا يذكره أي صف من سلسلة الحيازة</translation>
    </message>
    <message>
        <source>The chain of custody could not be read</source>
        <translation>تعذّرت قراءة سلسلة الحيازة</translation>
    </message>
    <message>
        <source>Sealed without an RFC 3161 time stamp</source>
        <translation>خُتم دون طابع زمني RFC 3161</translation>
    </message>
    <message>
        <source>Its blockchain time stamp failed too: %1</source>
        <translation>وفشل أيضًا طابعه الزمني على سلسلة الكتل: %1</translation>
    </message>
</context>
<context>
    <name>KalventController</name>
    <message>
        <source>Checking...</source>
        <translation>جارٍ الفحص...</translation>
    </message>
    <message>
        <source>PROCESSED %1 of %2 next url: %3</source>
        <translation>تمت معالجة %1 من %2، عنوان URL التالي: %3</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>جارٍ الاستحواذ</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>جارٍ إغلاق القضية</translation>
    </message>
    <message>
        <source>CASE NOT CLOSED</source>
        <translation>لم تُغلق القضية</translation>
    </message>
    <message>
        <source>The acquisition of the automated run was sealed, but its case %1 could not be closed: the case stays open and nothing was published.

%2</source>
        <translation>خُتم استحواذ التشغيل الآلي، لكن تعذّر إغلاق قضيته %1: تبقى القضية مفتوحة ولم يُنشر شيء.

%2</translation>
    </message>
    <message>
        <source>Creating File Hashes
%1%</source>
        <translation>جارٍ إنشاء قيم تجزئة الملفات
%1%</translation>
    </message>
    <message>
        <source>Case hash list creation failed. Original files were preserved.</source>
        <translation>فشل إنشاء قائمة تجزئة القضية. حوفظ على الملفات الأصلية.</translation>
    </message>
    <message>
        <source>Compressing Case
Archive %1%</source>
        <translation>جارٍ ضغط أرشيف
القضية %1%</translation>
    </message>
    <message>
        <source>Case archive creation failed. Original files were preserved.</source>
        <translation>فشل إنشاء أرشيف القضية. حوفظ على الملفات الأصلية.</translation>
    </message>
    <message>
        <source>Calculating Archive
Hash...</source>
        <translation>جارٍ حساب تجزئة
الأرشيف...</translation>
    </message>
    <message>
        <source>Creating Report...</source>
        <translation>جارٍ إنشاء التقرير...</translation>
    </message>
    <message>
        <source>Timestamping...</source>
        <translation>جارٍ الختم الزمني...</translation>
    </message>
    <message>
        <source>Case package creation failed. Source files were preserved.</source>
        <translation>فشل إنشاء حزمة القضية. حوفظ على الملفات المصدر.</translation>
    </message>
    <message>
        <source>Compressing Case
%1%</source>
        <translation>جارٍ ضغط القضية
%1%</translation>
    </message>
    <message>
        <source>Case package validation failed. Source files were preserved.</source>
        <translation>فشل التحقق من صحة حزمة القضية. حوفظ على الملفات المصدر.</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>جارٍ التنظيف...</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>يُرجى الانتظار</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been deleted.</source>
        <translation>عملية أخرى على ملفات القضية قيد التنفيذ. لم تُحذف القضية.</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>جارٍ تحميل البيانات</translation>
    </message>
    <message>
        <source>Reading Cases
%1%</source>
        <translation>جارٍ قراءة القضايا
%1%</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Data folder does not exist! Please check settings.</source>
        <translation>مجلد البيانات غير موجود! يُرجى التحقق من الإعدادات.</translation>
    </message>
    <message>
        <source>Please wait for the case file operation to finish, or cancel it first.</source>
        <translation>يُرجى الانتظار حتى تنتهي عملية ملف القضية، أو ألغِها أولًا.</translation>
    </message>
    <message>
        <source>Unable to load comment. Select the evidence again to retry.</source>
        <translation>تعذّر تحميل التعليق. حدّد الدليل مرة أخرى لإعادة المحاولة.</translation>
    </message>
    <message>
        <source>The case id is not a valid folder name. The case has not been closed.</source>
        <translation>معرّف القضية ليس اسم مجلد صالحًا. لم تُغلق القضية.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been closed.</source>
        <translation>عملية أخرى على ملفات القضية قيد التنفيذ. لم تُغلق القضية.</translation>
    </message>
    <message>
        <source>CASE CLOSURE INTERRUPTED</source>
        <translation>انقطع إغلاق القضية</translation>
    </message>
    <message>
        <source>An earlier closure of this case was interrupted and could not be finished or undone. Nothing was changed.
%1</source>
        <translation>انقطع إغلاق سابق لهذه القضية وتعذّر إكماله أو التراجع عنه. لم يتغير شيء.
%1</translation>
    </message>
    <message>
        <source>CASE CLOSED</source>
        <translation>أُغلقت القضية</translation>
    </message>
    <message>
        <source>An interrupted closure of this case was finished; its package is complete.
File: %1</source>
        <translation>اكتمل إغلاق منقطع لهذه القضية؛ وحزمتها مكتملة.
الملف: %1</translation>
    </message>
    <message>
        <source>CASE NOT OPEN</source>
        <translation>القضية غير مفتوحة</translation>
    </message>
    <message>
        <source>Only an open case can be closed. This case is &quot;%1&quot;; nothing was changed.</source>
        <translation>لا يمكن إغلاق إلا قضية مفتوحة. حالة هذه القضية &quot;%1&quot;؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <source>NOT ENOUGH SPACE</source>
        <translation>لا توجد مساحة كافية</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp</source>
        <translation>الطابع الزمني RFC 3161</translation>
    </message>
    <message>
        <source>blockchain time stamp</source>
        <translation>الطابع الزمني على سلسلة الكتل</translation>
    </message>
    <message>
        <source>The inner payload metadata was unavailable; the ZIP comment was omitted.</source>
        <translation>لم تكن البيانات الوصفية للحمولة الداخلية متاحة؛ وحُذف تعليق ZIP.</translation>
    </message>
    <message>
        <source>The case report could not be made: %1. The case was not closed; original files were preserved.</source>
        <translation>تعذّر إنشاء تقرير القضية: %1. لم تُغلق القضية؛ وحوفظ على الملفات الأصلية.</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>مفقود: %1.</translation>
    </message>
    <message>
        <source>The case was saved successfully, but its ZIP comment could not be added.
File: %1
%2</source>
        <translation>حُفظت القضية بنجاح، لكن تعذّرت إضافة تعليق ZIP الخاص بها.
الملف: %1
%2</translation>
    </message>
    <message>
        <source>The case was saved successfully, but a time stamp could not be obtained.
File: %1</source>
        <translation>حُفظت القضية بنجاح، لكن تعذّر الحصول على طابع زمني.
الملف: %1</translation>
    </message>
    <message>
        <source>CASE CLOSED WITH WARNING</source>
        <translation>أُغلقت القضية مع تحذير</translation>
    </message>
    <message>
        <source>
Case %1: %2.
The record is kept as %3.</source>
        <translation>
القضية %1: %2.
السجل محفوظ باسم %3.</translation>
    </message>
    <message>
        <source>An interrupted closure could not be finished or undone; its files were left as they are.
%1</source>
        <translation>تعذّر إكمال إغلاق منقطع أو التراجع عنه؛ وتُركت ملفاته كما هي.
%1</translation>
    </message>
    <message>
        <source>CASE NEEDS ATTENTION</source>
        <translation>القضية تحتاج إلى انتباه</translation>
    </message>
    <message>
        <source>The record of an interrupted closure did not match its case, so nothing of the case was changed and the record was set aside. Check the case before you close it.
%1</source>
        <translation>لم يطابق سجل الإغلاق المنقطع قضيته، لذا لم يتغير شيء في القضية ونُحّي السجل جانبًا. افحص القضية قبل إغلاقها.
%1</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 cannot be read, so the case cannot be closed; nothing was changed.
%2
Set the record aside to close the case again: it is kept under another name.</source>
        <translation>تتعذّر قراءة سجل الإغلاق المنقطع للقضية %1، لذا لا يمكن إغلاق القضية؛ لم يتغير شيء.
%2
نحِّ السجل جانبًا لإغلاق القضية مجددًا: سيُحفظ باسم آخر.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The record was not set aside.</source>
        <translation>عملية أخرى على ملفات القضية قيد التنفيذ. لم يُنحَّ السجل جانبًا.</translation>
    </message>
    <message>
        <source>NOTHING SET ASIDE</source>
        <translation>لم يُنحَّ شيء جانبًا</translation>
    </message>
    <message>
        <source>Case %1 has no record of an interrupted closure.</source>
        <translation>لا يوجد للقضية %1 سجل إغلاق منقطع.</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 can be read now; the next closure of the case resolves it.</source>
        <translation>يمكن الآن قراءة سجل الإغلاق المنقطع للقضية %1؛ وسيعالجه الإغلاق التالي للقضية.</translation>
    </message>
    <message>
        <source>RECORD SET ASIDE</source>
        <translation>نُحّي السجل جانبًا</translation>
    </message>
    <message>
        <source>The record of the interrupted closure of case %1 is kept as %2; nothing else was changed. Check the case before you close it.</source>
        <translation>سجل الإغلاق المنقطع للقضية %1 محفوظ باسم %2؛ ولم يتغير شيء آخر. افحص القضية قبل إغلاقها.</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>خطأ في الاستيراد</translation>
    </message>
    <message>
        <source>Open Case Archive</source>
        <translation>فتح أرشيف قضية</translation>
    </message>
    <message>
        <source>Case Archive (*.zip)</source>
        <translation>أرشيف القضية (*.zip)</translation>
    </message>
    <message>
        <source>Importing Case</source>
        <translation>جارٍ استيراد القضية</translation>
    </message>
    <message>
        <source>Invalid Case Archive</source>
        <translation>أرشيف قضية غير صالح</translation>
    </message>
    <message>
        <source>Extracting
%1%</source>
        <translation>جارٍ الاستخراج
%1%</translation>
    </message>
    <message>
        <source>The case package was refused and nothing of it was imported: %1</source>
        <translation>رُفضت حزمة القضية ولم يُستورد منها شيء: %1</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>فتح مجلد</translation>
    </message>
    <message>
        <source>Exporting case</source>
        <translation>جارٍ تصدير القضية</translation>
    </message>
    <message>
        <source>Exporting acquisition</source>
        <translation>جارٍ تصدير الاستحواذ</translation>
    </message>
    <message>
        <source>Exporting evidence package</source>
        <translation>جارٍ تصدير حزمة الأدلة</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>This command is not available in this version.</source>
        <translation>هذا الأمر غير متاح في هذا الإصدار.</translation>
    </message>
    <message>
        <source>Creating Forensic
Acquisition Package</source>
        <translation>جارٍ إنشاء حزمة
الاستحواذ الجنائي</translation>
    </message>
    <message>
        <source>ACQUISITION RECOVERY REQUIRED</source>
        <translation>يلزم استرداد الاستحواذ</translation>
    </message>
    <message>
        <source>The acquisition database is missing. Original files were preserved, and the acquisition remains listed as corrupted so it can be recovered or removed explicitly.</source>
        <translation>قاعدة بيانات الاستحواذ مفقودة. حوفظ على الملفات الأصلية، ويبقى الاستحواذ مُدرجًا على أنه تالف ليمكن استرداده أو إزالته صراحةً.</translation>
    </message>
    <message>
        <source>Removing Temporary Domain Data</source>
        <translation>جارٍ إزالة بيانات النطاق المؤقتة</translation>
    </message>
    <message>
        <source>Creating Archive
%1%</source>
        <translation>جارٍ إنشاء الأرشيف
%1%</translation>
    </message>
    <message>
        <source>Creating Report</source>
        <translation>جارٍ إنشاء التقرير</translation>
    </message>
    <message>
        <source>The acquisition archive could not be created. Original acquisition files were preserved.</source>
        <translation>تعذّر إنشاء أرشيف الاستحواذ. حوفظ على ملفات الاستحواذ الأصلية.</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGING FAILED</source>
        <translation>فشل حزم الاستحواذ</translation>
    </message>
    <message>
        <source>ACQUISITION FINALIZATION FAILED</source>
        <translation>فشل إنهاء الاستحواذ</translation>
    </message>
    <message>
        <source>The acquisition could not be finalized. Original evidence packages and source files were preserved, and the acquisition remains listed as corrupted for recovery.</source>
        <translation>تعذّر إنهاء الاستحواذ. حوفظ على حزم الأدلة الأصلية والملفات المصدر، ويبقى الاستحواذ مُدرجًا على أنه تالف لغرض الاسترداد.</translation>
    </message>
    <message>
        <source>Temporary domain data could not be removed, but the acquisition was archived successfully. The retained temporary data will be removed after review if possible, or it can be removed after closing the application.
%1</source>
        <translation>تعذّرت إزالة بيانات النطاق المؤقتة، لكن الاستحواذ أُرشف بنجاح. ستُزال البيانات المؤقتة المحتفظ بها بعد المراجعة إن أمكن، أو يمكن إزالتها بعد إغلاق التطبيق.
%1</translation>
    </message>
    <message>
        <source>Acquisition: %1

Saved archive:
%2</source>
        <translation>الاستحواذ: %1

الأرشيف المحفوظ:
%2</translation>
    </message>
    <message>
        <source>

Packaging error report inside the archive:
%1</source>
        <translation>

تقرير أخطاء الحزم داخل الأرشيف:
%1</translation>
    </message>
    <message>
        <source>

Acquisition error log:
%1</source>
        <translation>

سجل أخطاء الاستحواذ:
%1</translation>
    </message>
    <message>
        <source>ACQUISITION COMPLETED WITH WARNINGS</source>
        <translation>اكتمل الاستحواذ مع تحذيرات</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>النافذة المحددة غير متاحة. اختر تطبيقًا آخر.</translation>
    </message>
    <message>
        <source>Acquisition could not start</source>
        <translation>تعذّر بدء الاستحواذ</translation>
    </message>
    <message>
        <source>The acquisition startup connection could not be created. Please try starting the acquisition again.</source>
        <translation>تعذّر إنشاء اتصال بدء الاستحواذ. يُرجى محاولة بدء الاستحواذ مرة أخرى.</translation>
    </message>
    <message>
        <source>The selected application or screen could not be recorded. Try again or select another source.</source>
        <translation>تعذّر تسجيل التطبيق أو الشاشة المحددة. حاول مرة أخرى أو اختر مصدرًا آخر.</translation>
    </message>
    <message>
        <source>A screen acquisition is already starting. Please wait.</source>
        <translation>استحواذ الشاشة قيد البدء بالفعل. يُرجى الانتظار.</translation>
    </message>
    <message>
        <source>The failed acquisition files could not be removed. Please try again.</source>
        <translation>تعذّرت إزالة ملفات الاستحواذ الفاشل. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>يوجد استحواذ قيد التنفيذ. أنهِه في Quorvex قبل إيقاف التشغيل أو إعادة التشغيل أو تسجيل الخروج.</translation>
    </message>
    <message>
        <source>Acquisition cancelled</source>
        <translation>أُلغي الاستحواذ</translation>
    </message>
    <message>
        <source>Cleaning Up Previous Acquisition Review</source>
        <translation>جارٍ تنظيف مراجعة الاستحواذ السابقة</translation>
    </message>
    <message>
        <source>REVIEW REFUSED</source>
        <translation>رُفضت المراجعة</translation>
    </message>
    <message>
        <source>Browsing Acquisition</source>
        <translation>جارٍ تصفح الاستحواذ</translation>
    </message>
    <message>
        <source>This acquisition was packaged with warnings. Only available evidence and retained files can be shown; the review may be incomplete. Original source files and packages have been preserved. See %1 inside the acquisition ZIP for packaging details.</source>
        <translation>حُزم هذا الاستحواذ مع تحذيرات. لا يمكن إظهار سوى الأدلة المتاحة والملفات المحتفظ بها؛ وقد تكون المراجعة غير مكتملة. حوفظ على الملفات المصدر والحزم الأصلية. راجع %1 داخل ملف ZIP الخاص بالاستحواذ للاطلاع على تفاصيل الحزم.</translation>
    </message>
    <message>
        <source>

%1 package extraction issue(s) occurred. Exact paths and reasons are recorded in the application log.</source>
        <translation>

حدثت %1 مشكلة (مشكلات) في استخراج الحزم. المسارات والأسباب الدقيقة مسجّلة في سجل التطبيق.</translation>
    </message>
    <message>
        <source>INCOMPLETE ACQUISITION REVIEW</source>
        <translation>مراجعة استحواذ غير مكتملة</translation>
    </message>
    <message>
        <source>Cancelling Acquisition Review</source>
        <translation>جارٍ إلغاء مراجعة الاستحواذ</translation>
    </message>
    <message>
        <source>Acquisition Review Cleanup Failed</source>
        <translation>فشل تنظيف مراجعة الاستحواذ</translation>
    </message>
    <message>
        <source>CLEANUP ERROR</source>
        <translation>خطأ في التنظيف</translation>
    </message>
    <message>
        <source>Acquisition review files could not be cleaned up. Please close the application and try again.</source>
        <translation>تعذّر تنظيف ملفات مراجعة الاستحواذ. يُرجى إغلاق التطبيق والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Finishing Acquisition Review</source>
        <translation>جارٍ إنهاء مراجعة الاستحواذ</translation>
    </message>
    <message>
        <source>Acquisition review cleanup is still in progress. Please try again shortly.</source>
        <translation>لا يزال تنظيف مراجعة الاستحواذ قيد التنفيذ. يُرجى المحاولة بعد قليل.</translation>
    </message>
    <message>
        <source>The package %1 was refused and nothing of it was unpacked: %2</source>
        <translation>رُفضت الحزمة %1 ولم يُفك منها شيء: %2</translation>
    </message>
    <message>
        <source>Extracting Case
%1</source>
        <translation>جارٍ استخراج القضية
%1</translation>
    </message>
    <message>
        <source>Extracting Acquisition
%1%</source>
        <translation>جارٍ استخراج الاستحواذ
%1%</translation>
    </message>
    <message>
        <source>Extracting Evidence
%1 of %2 - %3%</source>
        <translation>جارٍ استخراج الدليل
%1 من %2 - %3%</translation>
    </message>
    <message>
        <source>The evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>تعذّر استخراج حزمة الأدلة. ستظل الملفات المحتفظ بها المتاحة معروضة.</translation>
    </message>
    <message>
        <source>The inner evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>تعذّر استخراج أرشيف الأدلة الداخلي. قد تكون معاينته أو ملفاته غير متاحة.</translation>
    </message>
    <message>
        <source>Extracting Mail
%1 of %2 - %3%</source>
        <translation>جارٍ استخراج البريد
%1 من %2 - %3%</translation>
    </message>
    <message>
        <source>The mail evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>تعذّر استخراج حزمة أدلة البريد. ستظل الملفات المحتفظ بها المتاحة معروضة.</translation>
    </message>
    <message>
        <source>The inner mail evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>تعذّر استخراج أرشيف أدلة البريد الداخلي. قد تكون معاينته أو ملفاته غير متاحة.</translation>
    </message>
    <message>
        <source>EXPORT FINISHED</source>
        <translation>اكتمل التصدير</translation>
    </message>
    <message>
        <source>The case package was written to:
%1</source>
        <translation>كُتبت حزمة القضية في:
%1</translation>
    </message>
    <message>
        <source>The acquisition package was written to:
%1</source>
        <translation>كُتبت حزمة الاستحواذ في:
%1</translation>
    </message>
    <message>
        <source>The evidence package was written to:
%1</source>
        <translation>كُتبت حزمة الدليل في:
%1</translation>
    </message>
    <message>
        <source>Review could not start</source>
        <translation>تعذّر بدء المراجعة</translation>
    </message>
    <message>
        <source>The browser could not be started. Please try opening the acquisition again.</source>
        <translation>تعذّر تشغيل المتصفح. يرجى فتح الاستحواذ مرة أخرى.</translation>
    </message>
    <message>
        <source>Case archive creation failed: an import would refuse it (%1). Original files were preserved.</source>
        <translation>فشل إنشاء أرشيف القضية: سيرفضه الاستيراد (%1). حُفظت الملفات الأصلية.</translation>
    </message>
    <message>
        <source>Review ended unexpectedly</source>
        <translation>انتهت المراجعة فجأة</translation>
    </message>
    <message>
        <source>The review window ended unexpectedly. The acquisition&apos;s files are untouched: a review only reads them. You can open the review again.</source>
        <translation>انتهت نافذة المراجعة على نحو غير متوقع. لم تُمسّ ملفات الاستحواذ: المراجعة تقرؤها فقط. يمكنك فتح المراجعة مرة أخرى.</translation>
    </message>
    <message>
        <source>The import&apos;s working folder could not be created.</source>
        <translation>تعذّر إنشاء مجلد العمل الخاص بالاستيراد.</translation>
    </message>
    <message>
        <source>The export&apos;s working folder could not be created.</source>
        <translation>تعذّر إنشاء مجلد العمل الخاص بالتصدير.</translation>
    </message>
    <message>
        <source>You need at least %1 MiB free space on your drive</source>
        <translation>تحتاج إلى %1 ميبيبايت على الأقل من المساحة الحرة على محرك الأقراص</translation>
    </message>
    <message>
        <source>CASE EXPORT FAILED</source>
        <translation>فشل تصدير القضية</translation>
    </message>
    <message>
        <source>ACQUISITION EXPORT FAILED</source>
        <translation>فشل تصدير الاستحواذ</translation>
    </message>
    <message>
        <source>EVIDENCE EXPORT FAILED</source>
        <translation>فشل تصدير الدليل</translation>
    </message>
    <message>
        <source>INTERRUPTED ACQUISITION NOT SEALED</source>
        <translation>لم يُختم استحواذ مُقاطَع</translation>
    </message>
    <message>
        <source>An acquisition that was interrupted when the case manager ended cannot be sealed: its record %1 cannot be read (%2). Its files were left as they are.</source>
        <translation>لا يمكن ختم استحواذ انقطع عند انتهاء مدير القضايا: تتعذّر قراءة سجله %1 (%2). تُركت ملفاته كما هي.</translation>
    </message>
    <message>
        <source>Sealing an Interrupted Acquisition</source>
        <translation>جارٍ ختم استحواذ مُقاطَع</translation>
    </message>
    <message>
        <source>Waiting for the Browser of an Interrupted Acquisition to End</source>
        <translation>في انتظار انتهاء متصفح استحواذ مُقاطَع</translation>
    </message>
    <message>
        <source>ACQUISITION NOT SEALED</source>
        <translation>استحواذ غير مختوم</translation>
    </message>
    <message>
        <source>An acquisition of this case is not sealed yet: its browser or its sealing still runs, or the case manager ended before it was sealed and seals it at its next start. The case has not been closed.
%1</source>
        <translation>في هذه القضية استحواذ لم يُختم بعد: لا يزال متصفحه أو ختمه قيد التشغيل، أو انتهى مدير القضايا قبل ختمه وسيختمه عند بدئه التالي. لم تُغلق القضية.
%1</translation>
    </message>
    <message>
        <source>Comparing %1 with its seal
%2%</source>
        <translation>جارٍ مقارنة %1 بختمه
%2%</translation>
    </message>
    <message>
        <source>Acquisition %1:</source>
        <translation>الاستحواذ %1:</translation>
    </message>
    <message>
        <source>Files of an acquisition of this case differ from what its sealing recorded, or cannot be compared with it. The case has not been closed and nothing of it was changed.
%1</source>
        <translation>ملفات استحواذ من هذه القضية تختلف عما سجّله ختمه، أو تتعذّر مقارنتها به. لم تُغلق القضية ولم يتغيّر منها شيء.
%1</translation>
    </message>
    <message>
        <source>The case that you are trying to import is already in your case manager.
Remove that case before you try again.</source>
        <translation>القضية التي تحاول استيرادها موجودة بالفعل في مدير القضايا.
احذف تلك القضية قبل أن تحاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>KalventTextField</name>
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
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Please enter %1</source>
        <translation>يُرجى إدخال %1</translation>
    </message>
</context>
<context>
    <name>LateCustodyRows</name>
    <message>
        <source>The chain of custody could not record %1: %2</source>
        <translation>تعذّر على سلسلة الحيازة تسجيل %1: %2</translation>
    </message>
    <message>
        <source>The user-activity logs of the chain of custody could not be continued with the rows that the case manager adds after the session: %1</source>
        <translation>تعذّر إكمال سجلات نشاط المستخدم في سلسلة الحيازة بالصفوف التي يضيفها مدير القضايا بعد الجلسة: %1</translation>
    </message>
</context>
<context>
    <name>MailAcquisitionForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Please enter mail server!</source>
        <translation>يُرجى إدخال خادم البريد!</translation>
    </message>
    <message>
        <source>Please enter mail user!</source>
        <translation>يُرجى إدخال مستخدم البريد!</translation>
    </message>
    <message>
        <source>Please enter mail password!</source>
        <translation>يُرجى إدخال كلمة مرور البريد!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>فشل الاتصال</translation>
    </message>
    <message>
        <source>Connection Successful</source>
        <translation>نجح الاتصال</translation>
    </message>
    <message>
        <source>NEW MAIL ACQUISITION (BETA)</source>
        <translation>استحواذ بريد جديد (تجريبي)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>معرّف الاستحواذ</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>أدخل معرّف الاستحواذ</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>المحقق</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>أدخل اسم المحقق</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>اسم الاستحواذ</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>أدخل اسم الاستحواذ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>أدخل تعليقًا</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>type in server</source>
        <translation>أدخل الخادم</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>type in port</source>
        <translation>أدخل المنفذ</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>type in user name</source>
        <translation>أدخل اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>type in password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>فحص</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>خيارات الاستحواذ:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>تسجيل الفيديو</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>حفظ كل تقرير دليل عبر الإنترنت</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>عند التفعيل، يُحفظ كل تقرير دليل يُنشأ أثناء الاستحواذ عبر الإنترنت، ويمكن لأي شخص لديه عنوان URL أو رمز QR المطبوعان في التقرير استرجاعه.
يتضمن تقرير الدليل مالك الدليل كما هو محدد في ملفك الشخصي على الإنترنت.
لا يمكن التراجع عن هذا الخيار لأن ذلك سيخلّ بسلامة سلسلة الحيازة ولن تتطابق البصمة بعد ذلك.
بمجرد إنشاء تقرير الدليل لا يمكن تغييره دون إبطال سلامة الدليل بأكمله</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>الطابع الزمني الفوري للأدلة</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>يتحكم في ختم عناصر الأدلة الفردية بطابع زمني أثناء الاستحواذ. عند تعطيله يُتخطّى الختم الزمني عبر FreeTSA وعبر سلسلة الكتل للأدلة؛ ويظل الاستحواذ نفسه يُختم بطابع زمني عند إنهائه.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>بدء استحواذ جديد</translation>
    </message>
    <message>
        <source>Login Refused</source>
        <translation>رُفض تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dear User, a minimum of 8GB ram and 4 cores are required to run this Application. Your actual resources are: %2 GB ram and %1 cores.</source>
        <translation>عزيزي المستخدم، يتطلب تشغيل هذا التطبيق ذاكرة RAM لا تقل عن 8GB و4 أنوية. مواردك الحالية: ذاكرة RAM بسعة %2 GB و%1 أنوية.</translation>
    </message>
    <message>
        <source>Only one instance allowed</source>
        <translation>يُسمح بنسخة واحدة فقط قيد التشغيل</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>لا يوجد اتصال بالإنترنت</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>MobileAcquisitionForm</name>
    <message>
        <source>ACQUISITION COULD NOT START</source>
        <translation>تعذّر بدء الاستحواذ</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>النافذة المحددة غير متاحة. اختر تطبيقًا آخر.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>يُرجى اختيار جهاز!</translation>
    </message>
    <message>
        <source>NEW SCREEN ACQUISITION</source>
        <translation>استحواذ شاشة جديد</translation>
    </message>
    <message>
        <source>NEW ANDROID MOBILE LIVE ACQUISITION (BETA)</source>
        <translation>استحواذ مباشر جديد من جهاز Android محمول (تجريبي)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>معرّف الاستحواذ</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>أدخل معرّف الاستحواذ</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>المحقق</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>أدخل اسم المحقق</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>اسم الاستحواذ</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>أدخل اسم الاستحواذ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>أدخل تعليقًا</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>الشاشة بأكملها</translation>
    </message>
    <message>
        <source>Screen region</source>
        <translation>منطقة من الشاشة</translation>
    </message>
    <message>
        <source>Application window</source>
        <translation>نافذة تطبيق</translation>
    </message>
    <message>
        <source>Change region</source>
        <translation>تغيير المنطقة</translation>
    </message>
    <message>
        <source>Select region</source>
        <translation>تحديد المنطقة</translation>
    </message>
    <message>
        <source>Capture source</source>
        <translation>مصدر الالتقاط</translation>
    </message>
    <message>
        <source>Compatible mobile device</source>
        <translation>جهاز محمول متوافق</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>خيارات الاستحواذ:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>تسجيل الفيديو</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>حفظ كل تقرير دليل عبر الإنترنت</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>عند التفعيل، يُحفظ كل تقرير دليل يُنشأ أثناء الاستحواذ عبر الإنترنت، ويمكن لأي شخص لديه عنوان URL أو رمز QR المطبوعان في التقرير استرجاعه.
يتضمن تقرير الدليل مالك الدليل كما هو محدد في ملفك الشخصي على الإنترنت.
لا يمكن التراجع عن هذا الخيار لأن ذلك سيخلّ بسلامة سلسلة الحيازة ولن تتطابق البصمة بعد ذلك.
بمجرد إنشاء تقرير الدليل لا يمكن تغييره دون إبطال سلامة الدليل بأكمله</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>الطابع الزمني الفوري للأدلة</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>يتحكم في ختم عناصر الأدلة الفردية بطابع زمني أثناء الاستحواذ. عند تعطيله يُتخطّى الختم الزمني عبر FreeTSA وعبر سلسلة الكتل للأدلة؛ ويظل الاستحواذ نفسه يُختم بطابع زمني عند إنهائه.</translation>
    </message>
    <message>
        <source>Quick Steps to Connect Android to PC via USB:
1. Enable Developer Mode:
• Go to Settings → About Phone → Build Number → Tap 7 times.
• Enter password if prompted.
2. Enable USB Debugging:
• Go back to Settings → System → Developer Options → Toggle USB Debugging on.
3. Connect Phone to PC:
• Use a USB cable.
• Tap Allow on your phone’s USB debugging prompt.</source>
        <translation>خطوات سريعة لتوصيل Android بالحاسوب عبر USB:
1. فعّل وضع المطوّر:
• انتقل إلى الإعدادات ← حول الهاتف ← رقم الإصدار ← انقر 7 مرات.
• أدخل كلمة المرور إذا طُلب منك ذلك.
2. فعّل تصحيح أخطاء USB:
• ارجع إلى الإعدادات ← النظام ← خيارات المطوّر ← فعّل تصحيح أخطاء USB.
3. وصّل الهاتف بالحاسوب:
• استخدم كبل USB.
• انقر &quot;سماح&quot; في مطالبة تصحيح أخطاء USB على هاتفك.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>بدء استحواذ جديد</translation>
    </message>
    <message>
        <source>Select the screen region to record before starting the acquisition.</source>
        <translation>حدّد منطقة الشاشة المراد تسجيلها قبل بدء الاستحواذ.</translation>
    </message>
    <message>
        <source>Select the application window to record before starting the acquisition.</source>
        <translation>حدّد نافذة التطبيق المراد تسجيلها قبل بدء الاستحواذ.</translation>
    </message>
    <message>
        <source>%1 (cannot be recorded)</source>
        <translation>%1 (لا يمكن تسجيلها)</translation>
    </message>
    <message>
        <source>Region: %1 pixels, its top left corner at %2 on the screen</source>
        <translation>المنطقة: %1 بكسل، وزاويتها العلوية اليسرى عند %2 على الشاشة</translation>
    </message>
    <message>
        <source>This window does not name its process (it has no %1), so the recording could not tell it from a window that later takes its place: it cannot be recorded. Record the screen region it covers instead.</source>
        <translation>هذه النافذة لا تذكر العملية التابعة لها (ليس لها %1)، لذا لا يستطيع التسجيل تمييزها عن نافذة تحلّ محلها لاحقًا: لا يمكن تسجيلها. سجّل بدلًا من ذلك منطقة الشاشة التي تغطيها.</translation>
    </message>
</context>
<context>
    <name>OsintEditor</name>
    <message>
        <source>Domain</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>ADD NEW</source>
        <translation>إضافة جديد</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>اسم النطاق</translation>
    </message>
    <message>
        <source>Enter Domain Here</source>
        <translation>أدخل النطاق هنا</translation>
    </message>
    <message>
        <source>HTML Tag Name</source>
        <translation>اسم وسم HTML</translation>
    </message>
    <message>
        <source>Enter HTML Tag Here</source>
        <translation>أدخل وسم HTML هنا</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>تعبير نمطي</translation>
    </message>
    <message>
        <source>Enter Regex here one per line</source>
        <translation>أدخل التعبيرات النمطية هنا، تعبير واحد في كل سطر</translation>
    </message>
    <message>
        <source>Save the Domain</source>
        <translation>حفظ النطاق</translation>
    </message>
    <message>
        <source>Delete the expander rule of the domain &quot;%1&quot;?</source>
        <translation>هل تريد حذف قاعدة المُوسِّع للنطاق &quot;%1&quot;؟</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>External Proxy Settings:</source>
        <translation>إعدادات الوكيل الخارجي:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>عنوان IP للوكيل:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>عنوان IP للوكيل</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>منفذ الوكيل</translation>
    </message>
    <message>
        <source>type in Proxy Port</source>
        <translation>أدخل منفذ الوكيل</translation>
    </message>
    <message>
        <source>Proxy User Name</source>
        <translation>اسم مستخدم الوكيل</translation>
    </message>
    <message>
        <source>type in Proxy User Name</source>
        <translation>أدخل اسم مستخدم الوكيل</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>كلمة مرور الوكيل</translation>
    </message>
    <message>
        <source>type in Proxy Password</source>
        <translation>أدخل كلمة مرور الوكيل</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>نوع الوكيل</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>اختبار الاتصال</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>جارٍ الفحص...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>فشل الاتصال</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>نجح الاتصال</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>USE THIS PROXY</source>
        <translation>استخدام هذا الوكيل</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
</context>
<context>
    <name>ProxyManager</name>
    <message>
        <source>ATTENTION</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Proxies</source>
        <translation>الوكلاء</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add a new proxy to the list</source>
        <translation>إضافة وكيل جديد إلى القائمة</translation>
    </message>
    <message>
        <source>Edit selected proxy</source>
        <translation>تعديل الوكيل المحدد</translation>
    </message>
    <message>
        <source>Deletes selected proxy from the list</source>
        <translation>حذف الوكيل المحدد من القائمة</translation>
    </message>
    <message>
        <source>Delete the proxy &quot;%1&quot; (%2)?</source>
        <translation>هل تريد حذف الوكيل &quot;%1&quot; (%2)؟</translation>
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
        <source>Device ID</source>
        <translation>معرّف الجهاز</translation>
    </message>
</context>
<context>
    <name>ReportCustomization</name>
    <message>
        <source>Could not create the report preview.</source>
        <translation>تعذّر إنشاء معاينة التقرير.</translation>
    </message>
    <message>
        <source>The selected image could not be loaded.</source>
        <translation>تعذّر تحميل الصورة المحددة.</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>الاستحواذ</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>Refresh Preview</source>
        <translation>تحديث المعاينة</translation>
    </message>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>تعذّر تحميل معاينة PDF.</translation>
    </message>
    <message>
        <source>The report preview is no longer available.</source>
        <translation>معاينة التقرير لم تعد متاحة.</translation>
    </message>
    <message>
        <source>Could not open the report preview.</source>
        <translation>تعذّر فتح معاينة التقرير.</translation>
    </message>
    <message>
        <source>Save Report Preview</source>
        <translation>حفظ معاينة التقرير</translation>
    </message>
    <message>
        <source>Could not save the report preview.</source>
        <translation>تعذّر حفظ معاينة التقرير.</translation>
    </message>
    <message>
        <source>Save Preview</source>
        <translation>حفظ المعاينة</translation>
    </message>
    <message>
        <source>The preview is being made.</source>
        <translation>جارٍ إنشاء المعاينة.</translation>
    </message>
    <message>
        <source>Tick &quot;%1&quot; to give the report header an image, a title and a subtitle of your own.</source>
        <translation>حدّد &quot;%1&quot; لتضع في ترويسة التقرير صورة وعنوانًا وعنوانًا فرعيًا من اختيارك.</translation>
    </message>
</context>
<context>
    <name>ReportPdfPreview</name>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>تعذّر تحميل معاينة PDF.</translation>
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
    <name>SealedCopies</name>
    <message>
        <source>The values shown here are read from the copy in the case folder, not from the sealed package.</source>
        <translation>القيم المعروضة هنا مقروءة من النسخة الموجودة في مجلد القضية، لا من الحزمة المختومة.</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file: %1</source>
        <translation>النسخة في مجلد القضية تختلف عن الملف المختوم: %1</translation>
    </message>
    <message>
        <source>At the last integrity check, the copy in the case folder differed from the sealed file: %1</source>
        <translation>عند آخر تحقق من السلامة، كانت النسخة في مجلد القضية تختلف عن الملف المختوم: %1</translation>
    </message>
    <message>
        <source>The copy is no longer in the case folder.</source>
        <translation>لم تعد النسخة موجودة في مجلد القضية.</translation>
    </message>
    <message>
        <source>The copy matches the sealed file now; the next integrity check will clear the mark.</source>
        <translation>تطابق النسخة الآن الملف المختوم؛ وسيزيل التحقق التالي من السلامة العلامة.</translation>
    </message>
    <message>
        <source>SHA2_256 of the sealed file: %1</source>
        <translation>تجزئة SHA2_256 للملف المختوم: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy at the check: %1</source>
        <translation>تجزئة SHA2_256 للنسخة عند التحقق: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy now: %1</source>
        <translation>تجزئة SHA2_256 للنسخة الآن: %1</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Processing</source>
        <translation>جارٍ المعالجة</translation>
    </message>
    <message>
        <source>Closing review window...</source>
        <translation>جارٍ إغلاق نافذة المراجعة...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close review window</source>
        <translation>إغلاق نافذة المراجعة</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>فتح تذكرة دعم</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>الإبلاغ عن خطأ</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>طلب ميزة جديدة</translation>
    </message>
    <message>
        <source>Support
Ticket</source>
        <translation>تذكرة
دعم</translation>
    </message>
    <message>
        <source>New
Feature
Request</source>
        <translation>طلب
ميزة
جديدة</translation>
    </message>
    <message>
        <source>Report
a Bug</source>
        <translation>الإبلاغ
عن خطأ</translation>
    </message>
</context>
<context>
    <name>TextArea</name>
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
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>UntrustedStampText</name>
    <message>
        <source>Signed by %1 at %2.</source>
        <translation>وقّعه %1 في %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate to %1.</source>
        <translation>للوثوق بهذه الجهة، أضف شهادة CA الخاصة بها إلى %1</translation>
    </message>
    <message>
        <source>the case summary (%1)</source>
        <translation>ملخص القضية (%1)</translation>
    </message>
    <message>
        <source>the archive of acquisition %1 (%2)</source>
        <translation>أرشيف الاستحواذ %1 (%2)</translation>
    </message>
    <message>
        <source>the package of evidence %1 (%2)</source>
        <translation>حزمة الدليل %1 (%2)</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate %1 to %2.</source>
        <translation>للوثوق بهذه الجهة، أضف شهادة CA الخاصة بها %1 إلى %2</translation>
    </message>
    <message>
        <source>To trust that authority, add the certificate of its CA %1 to %2. The time stamp does not carry that certificate, so its fingerprint cannot be shown here: take it from the authority.</source>
        <translation>لا يحمل الطابع الزمني شهادة جهة CA الخاصة بها %1، لذا لا يمكن عرض بصمتها هنا: احصل عليها من الجهة نفسها. للوثوق بهذه الجهة، أضف تلك الشهادة إلى %2</translation>
    </message>
    <message>
        <source>%1 (SHA2_256 fingerprint %2)</source>
        <translation>%1 (بصمة SHA2_256 %2)</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>QUORVEX CLOUD</source>
        <translation>سحابة QUORVEX</translation>
    </message>
    <message>
        <source>QUORVEX</source>
        <translation>QUORVEX</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>يُرجى الانتظار</translation>
    </message>
    <message>
        <source>Please finish or cancel the case file operation before closing Quorvex.</source>
        <translation>يُرجى إنهاء عملية ملف القضية أو إلغاؤها قبل إغلاق Quorvex.</translation>
    </message>
    <message>
        <source>Review required before use</source>
        <translation>تلزم المراجعة قبل الاستخدام</translation>
    </message>
    <message>
        <source>This acquisition may contain unexpected issues (e.g., playback or capture anomalies). Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>قد يحتوي هذا الاستحواذ على مشكلات غير متوقعة (مثل خلل في التشغيل أو الالتقاط). يُرجى مراجعة مخرجات الاستحواذ قبل استخدامها خارجيًا أو تقديمها إلى قاضٍ.</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>جارٍ تجهيز مراجعة الاستحواذ</translation>
    </message>
    <message>
        <source>CLOSURE RECORD UNREADABLE</source>
        <translation>سجل الإغلاق غير قابل للقراءة</translation>
    </message>
    <message>
        <source>SET ASIDE</source>
        <translation>تنحية جانبًا</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>إبقاء</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>نجح الاستيراد</translation>
    </message>
    <message>
        <source>Case Successfully Imported</source>
        <translation>استُوردت القضية بنجاح</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>جارٍ إغلاق القضية</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>خطأ في الاستيراد</translation>
    </message>
    <message>
        <source>Drop one case archive at a time.</source>
        <translation>أفلت أرشيف قضية واحدًا في كل مرة.</translation>
    </message>
    <message>
        <source>Close Quorvex</source>
        <translation>إغلاق Quorvex</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>SYSTEM TIME:</source>
        <translation>وقت النظام:</translation>
    </message>
    <message>
        <source>QUORVEX VIEWER - Ver. %1</source>
        <translation>QUORVEX VIEWER - الإصدار %1</translation>
    </message>
    <message>
        <source>%1 - Ver. %2</source>
        <translation>%1 - الإصدار %2</translation>
    </message>
    <message>
        <source>Review Later</source>
        <translation>المراجعة لاحقًا</translation>
    </message>
    <message>
        <source>Review Now</source>
        <translation>المراجعة الآن</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>كانت كلمة المرور خاطئة. اكتبها مرة أخرى.</translation>
    </message>
    <message>
        <source>This acquisition was completed with these issues:
%1

Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>اكتمل هذا الاستحواذ مع هذه المشكلات:
%1

يُرجى مراجعة مخرجات الاستحواذ قبل استخدامها خارجيًا أو تقديمها إلى قاضٍ.</translation>
    </message>
    <message>
        <source>The case package was closed with a password: type it to import the case.</source>
        <translation>أُغلقت حزمة القضية بكلمة مرور: اكتبها لاستيراد القضية.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the acquisition.</source>
        <translation>أُغلقت القضية بكلمة مرور: اكتبها لتصدير الاستحواذ.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the evidence.</source>
        <translation>أُغلقت القضية بكلمة مرور: اكتبها لتصدير الدليل.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to open the acquisition for review.</source>
        <translation>أُغلقت القضية بكلمة مرور: اكتبها لفتح الاستحواذ للمراجعة.</translation>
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
