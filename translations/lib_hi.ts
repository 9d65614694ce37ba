<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>Acquisition</name>
    <message>
        <source>Mobile Acquisition</source>
        <translation>मोबाइल अधिग्रहण</translation>
    </message>
    <message>
        <source>Mail Acquisition</source>
        <translation>मेल अधिग्रहण</translation>
    </message>
    <message>
        <source>Full Screen Acquisition</source>
        <translation>पूर्ण स्क्रीन अधिग्रहण</translation>
    </message>
    <message>
        <source>Region Screen Acquisition</source>
        <translation>स्क्रीन क्षेत्र अधिग्रहण</translation>
    </message>
    <message>
        <source>App Window Acquisition</source>
        <translation>ऐप विंडो अधिग्रहण</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>स्क्रीन अधिग्रहण</translation>
    </message>
    <message>
        <source>Web Acquisition</source>
        <translation>वेब अधिग्रहण</translation>
    </message>
    <message>
        <source>The acquisition was archived with packaging warnings. See %1 inside the ZIP for affected files, reasons and previous attempts. Original source files were retained for recovery.</source>
        <translation>अधिग्रहण पैकेजिंग चेतावनियों के साथ आर्काइव किया गया। प्रभावित फ़ाइलों, कारणों और पिछले प्रयासों के लिए ZIP के अंदर %1 देखें। मूल स्रोत फ़ाइलें पुनर्प्राप्ति के लिए रखी गईं।</translation>
    </message>
    <message>
        <source>The additional acquisition copy directory is unavailable: %1</source>
        <translation>अधिग्रहण की अतिरिक्त प्रति का फ़ोल्डर उपलब्ध नहीं है: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be written: %1</source>
        <translation>अधिग्रहण की अतिरिक्त प्रति लिखी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be published: %1</source>
        <translation>अधिग्रहण की अतिरिक्त प्रति प्रकाशित नहीं की जा सकी: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy failed integrity validation: %1</source>
        <translation>अधिग्रहण की अतिरिक्त प्रति अखंडता सत्यापन में विफल रही: %1</translation>
    </message>
    <message>
        <source> Its previous copy could not be fully restored; check the destination and its .replaced-* backup files.</source>
        <translation> इसकी पिछली प्रति पूरी तरह पुनर्स्थापित नहीं की जा सकी; गंतव्य और उसकी .replaced-* बैकअप फ़ाइलें जाँचें।</translation>
    </message>
    <message>
        <source>An earlier sealing left something other than an archive at %1. It was left unchanged and nothing was packed again.</source>
        <translation>पिछली सीलिंग ने %1 पर आर्काइव के अलावा कुछ और छोड़ा था। उसे अपरिवर्तित छोड़ दिया गया और कुछ भी फिर से पैक नहीं किया गया।</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, cannot be read completely. It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>पिछली सीलिंग का आर्काइव, %1, पूरी तरह पढ़ा नहीं जा सकता। उसे अपरिवर्तित छोड़ दिया गया और कुछ भी फिर से पैक नहीं किया गया; शेष स्रोत फ़ाइलें रखी गईं।</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, does not match its hash list (%2). It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>पिछली सीलिंग का आर्काइव, %1, अपनी हैश सूची (%2) से मेल नहीं खाता। उसे अपरिवर्तित छोड़ दिया गया और कुछ भी फिर से पैक नहीं किया गया; शेष स्रोत फ़ाइलें रखी गईं।</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, changed while it was checked. Nothing was packed again.</source>
        <translation>पिछली सीलिंग का आर्काइव, %1, जाँच के दौरान बदल गया। कुछ भी फिर से पैक नहीं किया गया।</translation>
    </message>
    <message>
        <source>This acquisition was sealed before (%1 exists), but its archive %2 is missing. Nothing was packed, so that the sealed record is not replaced by an incomplete one.</source>
        <translation>यह अधिग्रहण पहले सील किया जा चुका है (%1 मौजूद है), लेकिन इसका आर्काइव %2 मौजूद नहीं है। कुछ भी पैक नहीं किया गया, ताकि सील किया गया रिकॉर्ड किसी अपूर्ण रिकॉर्ड से न बदले।</translation>
    </message>
    <message>
        <source>The record of an interrupted sealing, %1, cannot be read. Nothing was changed.</source>
        <translation>बाधित सीलिंग का रिकॉर्ड, %1, पढ़ा नहीं जा सकता। कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The acquisition already has a summary, %1, that does not record its archive %2. Nothing was changed.</source>
        <translation>अधिग्रहण में पहले से एक सारांश, %1, है जो उसके आर्काइव %2 को दर्ज नहीं करता। कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>An interrupted sealing of this acquisition was sealing another archive than %1. Nothing was changed; see %2.</source>
        <translation>इस अधिग्रहण की एक बाधित सीलिंग %1 के अलावा किसी अन्य आर्काइव को सील कर रही थी। कुछ भी नहीं बदला गया; %2 देखें।</translation>
    </message>
</context>
<context>
    <name>AcquisitionDatabase</name>
    <message>
        <source>Corrupted</source>
        <translation>दूषित</translation>
    </message>
</context>
<context>
    <name>AcquisitionMeta</name>
    <message>
        <source>Video Recording was disabled</source>
        <translation>वीडियो रिकॉर्डिंग अक्षम थी</translation>
    </message>
    <message>
        <source>Network traffic was disabled</source>
        <translation>नेटवर्क ट्रैफ़िक अक्षम था</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
</context>
<context>
    <name>AcquisitionName</name>
    <message>
        <source>[bulk] %1</source>
        <extracomment>A batch acquisition&apos;s name: &quot;bulk&quot; marks an acquisition of a batch of addresses; %1 is the name it was given.</extracomment>
        <translation>[बल्क] %1</translation>
    </message>
</context>
<context>
    <name>BlockchainRecord</name>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>मेल अधिग्रहणों के लिए साक्ष्य का ब्लॉकचेन टाइमस्टैम्प अक्षम है। अधिग्रहण का टाइमस्टैम्प देखें।</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>बल्क अधिग्रहणों के लिए साक्ष्य का ब्लॉकचेन टाइमस्टैम्प अक्षम है। अधिग्रहण का टाइमस्टैम्प देखें।</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>मेल अधिग्रहणों के लिए साक्ष्य का ब्लॉकचेन टाइमस्टैम्प अक्षम है। अधिग्रहण का टाइमस्टैम्प देखें।</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>बल्क अधिग्रहणों के लिए साक्ष्य का ब्लॉकचेन टाइमस्टैम्प अक्षम है। अधिग्रहण का टाइमस्टैम्प देखें।</translation>
    </message>
    <message>
        <source>Blockchain timestamp API did not respond within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>ब्लॉकचेन टाइमस्टैम्प API ने %1 ms के भीतर उत्तर नहीं दिया</translation>
    </message>
    <message>
        <source>Blockchain timestamp API is unavailable: %1</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;).</extracomment>
        <translation>ब्लॉकचेन टाइमस्टैम्प API उपलब्ध नहीं है: %1</translation>
    </message>
    <message>
        <source>Blockchain timestamp API returned an invalid or mismatched response</source>
        <translation>ब्लॉकचेन टाइमस्टैम्प API ने अमान्य या बेमेल उत्तर लौटाया</translation>
    </message>
    <message>
        <source>the service&apos;s answer was invalid or did not concern the request</source>
        <translation>सेवा का उत्तर अमान्य था या अनुरोध से संबंधित नहीं था</translation>
    </message>
    <message>
        <source>its receipt could not be written</source>
        <translation>इसकी रसीद लिखी नहीं जा सकी</translation>
    </message>
    <message>
        <source>the receipt of an earlier submission could not be removed</source>
        <translation>पिछले सबमिशन की रसीद हटाई नहीं जा सकी</translation>
    </message>
</context>
<context>
    <name>BrowserProcess</name>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>सर्वर शुरू नहीं हो सका: %1।</translation>
    </message>
</context>
<context>
    <name>CaptureFailure</name>
    <message>
        <source>tshark was ended by signal %1 and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number.</extracomment>
        <translation>tshark को सिग्नल %1 ने समाप्त किया और उसने कोई त्रुटि संदेश नहीं लिखा</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1: %2</source>
        <extracomment>%1 is the signal&apos;s number, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark को सिग्नल %1 ने समाप्त किया: %2</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1 and wrote no error message</source>
        <extracomment>%1 is the exit code.</extracomment>
        <translation>tshark निकास कोड %1 के साथ समाप्त हुआ और उसने कोई त्रुटि संदेश नहीं लिखा</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1: %2</source>
        <extracomment>%1 is the exit code, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark निकास कोड %1 के साथ समाप्त हुआ: %2</translation>
    </message>
    <message>
        <source>The tshark program could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>tshark प्रोग्राम शुरू नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>The tshark program must be set by its absolute path: %1</source>
        <extracomment>%1 is the configured program.</extracomment>
        <translation>tshark प्रोग्राम उसके पूर्ण पथ से सेट होना चाहिए: %1</translation>
    </message>
    <message>
        <source>the capture file is empty</source>
        <translation>कैप्चर फ़ाइल खाली है</translation>
    </message>
    <message>
        <source>the capture ended as the case manager ended</source>
        <translation>केस मैनेजर बंद होने पर कैप्चर भी बंद हो गया</translation>
    </message>
    <message>
        <source>the capture file is empty: %1</source>
        <extracomment>%1 is tshark&apos;s own message.</extracomment>
        <translation>कैप्चर फ़ाइल खाली है: %1</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2) and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;).</extracomment>
        <translation>tshark को सिग्नल %1 (%2) ने समाप्त किया और उसने कोई त्रुटि संदेश नहीं लिखा</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2): %3</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;), %3 tshark&apos;s own message.</extracomment>
        <translation>tshark को सिग्नल %1 (%2) ने समाप्त किया: %3</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>खुला</translation>
    </message>
</context>
<context>
    <name>CertificateRecord</name>
    <message>
        <source>TLS_CERTIFICATE_OBSERVATION</source>
        <translation>TLS प्रमाणपत्र अवलोकन</translation>
    </message>
    <message>
        <source>PUBLIC</source>
        <translation>सार्वजनिक</translation>
    </message>
    <message>
        <source>PRIVATE</source>
        <translation>निजी</translation>
    </message>
    <message>
        <source>OPAQUE</source>
        <translation>अपारदर्शी</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <source>Fractional seconds may contain at most three digits.</source>
        <translation>सेकंड के भिन्नात्मक भाग में अधिकतम तीन अंक हो सकते हैं।</translation>
    </message>
    <message>
        <source>The selected local time does not exist because of a daylight-saving transition.</source>
        <translation>डेलाइट सेविंग परिवर्तन के कारण चुना गया स्थानीय समय मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>स्थानीय समय</translation>
    </message>
    <message>
        <source>Unix milliseconds</source>
        <translation>Unix मिलीसेकंड</translation>
    </message>
    <message>
        <source>Unix seconds</source>
        <translation>Unix सेकंड</translation>
    </message>
    <message>
        <source>Before daylight-saving transition</source>
        <translation>डेलाइट सेविंग परिवर्तन से पहले</translation>
    </message>
    <message>
        <source>After daylight-saving transition</source>
        <translation>डेलाइट सेविंग परिवर्तन के बाद</translation>
    </message>
    <message>
        <source>Enter a signed whole-number Unix timestamp.</source>
        <translation>चिह्नयुक्त पूर्णांक Unix टाइमस्टैम्प दर्ज करें।</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported range.</source>
        <translation>Unix टाइमस्टैम्प समर्थित सीमा से बाहर है।</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported date range.</source>
        <translation>Unix टाइमस्टैम्प समर्थित तिथि सीमा से बाहर है।</translation>
    </message>
    <message>
        <source>Enter a supported date/time value.</source>
        <translation>समर्थित तिथि/समय मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Date/time is outside the supported range.</source>
        <translation>तिथि/समय समर्थित सीमा से बाहर है।</translation>
    </message>
    <message>
        <source>Unsupported time conversion.</source>
        <translation>असमर्थित समय रूपांतरण।</translation>
    </message>
    <message>
        <source>Enter a date/time or Unix timestamp.</source>
        <translation>तिथि/समय या Unix टाइमस्टैम्प दर्ज करें।</translation>
    </message>
</context>
<context>
    <name>CookieRecord</name>
    <message>
        <source>A second OVERWRITE removal arrived before an INSERTED replacement for the first one. The first removal is retained as an unpaired removal.</source>
        <translation>पहले वाले के लिए &apos;डाला गया&apos; प्रतिस्थापन आने से पहले &apos;ओवरराइट&apos; से दूसरा निष्कासन आ गया। पहला निष्कासन बिना जोड़ी वाले निष्कासन के रूप में रखा गया है।</translation>
    </message>
    <message>
        <source>Best-effort update: the cookie signals showed an OVERWRITE removal of the previous cookie followed by the INSERTED replacement for the same cookie identity.</source>
        <translation>यथासंभव अपडेट: कुकी संकेतों ने पिछली कुकी का &apos;ओवरराइट&apos; से निष्कासन दिखाया, जिसके बाद उसी कुकी पहचान के लिए &apos;डाला गया&apos; प्रतिस्थापन आया।</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause. The cookie identity was already present only because the snapshot reply overtook this live change; the change remains ADDED.</source>
        <translation>कुकी संकेतों ने &apos;डाला गया&apos; कारण बताया। कुकी पहचान पहले से केवल इसलिए मौजूद थी क्योंकि स्नैपशॉट का उत्तर इस लाइव बदलाव से आगे निकल गया; बदलाव &apos;जोड़ा गया&apos; ही रहता है।</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause for a new cookie identity.</source>
        <translation>कुकी संकेतों ने एक नई कुकी पहचान के लिए &apos;डाला गया&apos; कारण बताया।</translation>
    </message>
    <message>
        <source>The cookie signals reported INSERTED_NO_CHANGE_OVERWRITE; the stored cookie did not change and is not classified as removed.</source>
        <translation>कुकी संकेतों ने &apos;ओवरराइट पर बिना बदलाव डाला गया&apos; बताया; संग्रहीत कुकी नहीं बदली और उसे हटाया गया नहीं माना गया है।</translation>
    </message>
    <message>
        <source>The cookie signals reported a cookie removal classified as %1.</source>
        <extracomment>%1 is the removal&apos;s cause.</extracomment>
        <translation>कुकी संकेतों ने %1 के रूप में वर्गीकृत कुकी निष्कासन बताया।</translation>
    </message>
    <message>
        <source>An OVERWRITE removal had no INSERTED replacement before recorder finalization and was retained as an unpaired removal.</source>
        <translation>रिकॉर्डर के समापन से पहले &apos;ओवरराइट&apos; निष्कासन का कोई &apos;डाला गया&apos; प्रतिस्थापन नहीं आया और उसे बिना जोड़ी वाले निष्कासन के रूप में रखा गया।</translation>
    </message>
    <message>
        <source>Cookie was present in the startup snapshot, but an overlapping live change for the same cookie identity was already observed. The snapshot item is retained without rolling back the live recorder state.</source>
        <translation>कुकी शुरुआती स्नैपशॉट में मौजूद थी, लेकिन उसी कुकी पहचान का एक अतिव्यापी लाइव बदलाव पहले ही देखा जा चुका था। स्नैपशॉट की प्रविष्टि रिकॉर्डर की लाइव स्थिति को वापस लिए बिना रखी गई है।</translation>
    </message>
    <message>
        <source>Cookie was returned by the completed startup snapshot.</source>
        <translation>कुकी पूर्ण हुए शुरुआती स्नैपशॉट से मिली।</translation>
    </message>
    <message>
        <source>The startup cookie snapshot callback reported failure; live change capture remains active.</source>
        <translation>शुरुआती कुकी स्नैपशॉट के कॉलबैक ने विफलता बताई; लाइव बदलावों का कैप्चर सक्रिय रहता है।</translation>
    </message>
    <message>
        <source>The live listener is registered before snapshot retrieval, so there is no capture gap. Snapshot replies and live changes may overlap; overlapping snapshot rows never replace live state.</source>
        <translation>लाइव श्रोता स्नैपशॉट प्राप्त करने से पहले पंजीकृत होता है, इसलिए कैप्चर में कोई अंतराल नहीं है। स्नैपशॉट के उत्तर और लाइव बदलाव अतिव्यापी हो सकते हैं; अतिव्यापी स्नैपशॉट पंक्तियाँ लाइव स्थिति को कभी नहीं बदलतीं।</translation>
    </message>
    <message>
        <source>INSERTED</source>
        <translation>डाला गया</translation>
    </message>
    <message>
        <source>EXPLICIT</source>
        <translation>स्पष्ट</translation>
    </message>
    <message>
        <source>UNKNOWN_DELETION</source>
        <translation>अज्ञात विलोपन</translation>
    </message>
    <message>
        <source>OVERWRITE</source>
        <translation>ओवरराइट</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>समाप्त</translation>
    </message>
    <message>
        <source>EVICTED</source>
        <translation>बेदखल</translation>
    </message>
    <message>
        <source>EXPIRED_OVERWRITE</source>
        <translation>ओवरराइट पर समाप्त</translation>
    </message>
    <message>
        <source>INSERTED_NO_CHANGE_OVERWRITE</source>
        <translation>ओवरराइट पर बिना बदलाव डाला गया</translation>
    </message>
    <message>
        <source>chromium-canonical-cookie</source>
        <translation>Chromium की पूर्ण कुकी</translation>
    </message>
    <message>
        <source>reduced-qt-qnetworkcookie</source>
        <translation>Qt की सीमित कुकी (QNetworkCookie)</translation>
    </message>
    <message>
        <source>chromium-original-bytes</source>
        <translation>Chromium के मूल बाइट</translation>
    </message>
    <message>
        <source>qt-string-reencoded-utf8</source>
        <translation>Qt द्वारा UTF-8 में पुनः एन्कोड किया गया</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-snapshot</source>
        <translation>Chromium कुकी स्नैपशॉट (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-api</source>
        <translation>Chromium कुकी इंटरफ़ेस (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-public-api</source>
        <translation>Qt का सार्वजनिक कुकी इंटरफ़ेस (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>canonical-cookie-snapshot</source>
        <translation>Chromium कुकी स्नैपशॉट</translation>
    </message>
    <message>
        <source>exact-chromium-change-cause</source>
        <translation>Chromium के अनुसार बदलाव का सटीक कारण</translation>
    </message>
    <message>
        <source>best-effort-qt-cookie-signals</source>
        <translation>Qt कुकी संकेतों से यथासंभव</translation>
    </message>
</context>
<context>
    <name>CustodyEvent</name>
    <message>
        <source>Quorvex Version: %1</source>
        <translation>Quorvex संस्करण: %1</translation>
    </message>
    <message>
        <source>Device mirroring of %1 ended: the device sent no valid control message (%2)</source>
        <extracomment>%1 is the device&apos;s serial number, %2 the reason.</extracomment>
        <translation>डिवाइस %1 की मिररिंग समाप्त हुई: डिवाइस ने कोई मान्य नियंत्रण संदेश नहीं भेजा (%2)</translation>
    </message>
    <message>
        <source>Automatic cookie consent: %1; search timeout: 5 seconds; scope: acquisition domain</source>
        <extracomment>%1 is the chosen action (&quot;Accept all&quot;, &quot;Reject all&quot; or &quot;Disabled&quot;).</extracomment>
        <translation>स्वचालित कुकी सहमति: %1; खोज समय सीमा: 5 सेकंड; दायरा: अधिग्रहण का डोमेन</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>सभी स्वीकार करें</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>सभी अस्वीकार करें</translation>
    </message>
    <message>
        <source>Recording Started</source>
        <translation>रिकॉर्डिंग शुरू हुई</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>रिकॉर्डिंग समाप्त हुई</translation>
    </message>
    <message>
        <source>Recording Start failed</source>
        <translation>रिकॉर्डिंग शुरू नहीं हो सकी</translation>
    </message>
    <message>
        <source>Device %1 connected</source>
        <extracomment>%1 is the device&apos;s serial number.</extracomment>
        <translation>डिवाइस %1 कनेक्ट हुआ</translation>
    </message>
    <message>
        <source>Acquisition ID: %1</source>
        <translation>अधिग्रहण ID: %1</translation>
    </message>
    <message>
        <source>Acquisition Name: %1</source>
        <translation>अधिग्रहण का नाम: %1</translation>
    </message>
    <message>
        <source>Acquisition Type: %1</source>
        <translation>अधिग्रहण का प्रकार: %1</translation>
    </message>
    <message>
        <source>Process: %1; Window title: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 its window&apos;s title.</extracomment>
        <translation>प्रक्रिया: %1; विंडो शीर्षक: %2</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920x1080&quot;).</extracomment>
        <translation>मॉनिटर: %1; रिज़ॉल्यूशन: %2 px</translation>
    </message>
    <message>
        <source>TOR: %1</source>
        <translation>TOR: %1</translation>
    </message>
    <message>
        <source>Proxy: %1</source>
        <extracomment>%1 is &quot;Tor&quot;, &quot;I2P&quot;, the proxy&apos;s address or &quot;Disabled&quot;.</extracomment>
        <translation>प्रॉक्सी: %1</translation>
    </message>
    <message>
        <source>Started At: %1</source>
        <translation>शुरू होने का समय: %1</translation>
    </message>
    <message>
        <source>User Agent: %1</source>
        <translation>यूज़र एजेंट: %1</translation>
    </message>
    <message>
        <source>Content Language: %1</source>
        <translation>सामग्री की भाषा: %1</translation>
    </message>
    <message>
        <source>Secure download (manual downloads only): %1</source>
        <translation>सुरक्षित डाउनलोड (केवल मैन्युअल डाउनलोड): %1</translation>
    </message>
    <message>
        <source>Video Recording: %1</source>
        <translation>वीडियो रिकॉर्डिंग: %1</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP): %1</source>
        <translation>सिस्टम नेटवर्क ट्रैफ़िक डंप (PCAP): %1</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR): %1</source>
        <translation>एप्लिकेशन नेटवर्क ट्रैफ़िक डंप (HAR): %1</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog): %1</source>
        <translation>Chromium नेटवर्क ऑडिट (NetLog): %1</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp: %1</source>
        <translation>रीयल-टाइम साक्ष्य टाइमस्टैम्प: %1</translation>
    </message>
    <message>
        <source>Save Each Evidence Report Online: %1</source>
        <translation>प्रत्येक साक्ष्य रिपोर्ट ऑनलाइन सहेजें: %1</translation>
    </message>
    <message>
        <source>Automatic Tests: %1</source>
        <translation>स्वचालित परीक्षण: %1</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data: %1</source>
        <translation>WHOIS डेटा प्राप्त करें: %1</translation>
    </message>
    <message>
        <source>Save System Info %1</source>
        <translation>सिस्टम जानकारी सहेजें: %1</translation>
    </message>
    <message>
        <source>Save Certificates %1</source>
        <translation>प्रमाणपत्र सहेजें: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline %1</source>
        <translation>TLS प्रमाणपत्र टाइमलाइन: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection %1</source>
        <translation>उन्नत संसाधन संग्रह: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection %1</source>
        <translation>उन्नत कुकी संग्रह: %1</translation>
    </message>
    <message>
        <source>DNS Over HTTPS: %1</source>
        <extracomment>%1 is the mode (&quot;System&quot;, &quot;Secure With Fallback&quot; or &quot;Secure Only&quot;) and its servers, one a line.</extracomment>
        <translation>HTTPS पर DNS: %1</translation>
    </message>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>फ़ॉलबैक के साथ सुरक्षित</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>केवल सुरक्षित</translation>
    </message>
    <message>
        <source>Secure With Fallback
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>फ़ॉलबैक के साथ सुरक्षित
%1</translation>
    </message>
    <message>
        <source>Secure Only
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>केवल सुरक्षित
%1</translation>
    </message>
    <message>
        <source>Exit Country: %1: %2</source>
        <extracomment>%1 is the country, %2 the public IP address.</extracomment>
        <translation>निकास देश: %1: %2</translation>
    </message>
    <message>
        <source>User navigated to page</source>
        <translation>उपयोगकर्ता ने एक पेज खोला</translation>
    </message>
    <message>
        <source>Browser Navigation Requested</source>
        <translation>ब्राउज़र ने नेविगेशन का अनुरोध किया</translation>
    </message>
    <message>
        <source>Page load succeeded</source>
        <translation>पेज सफलतापूर्वक लोड हुआ</translation>
    </message>
    <message>
        <source>User agent changed</source>
        <translation>यूज़र एजेंट बदला गया</translation>
    </message>
    <message>
        <source>User agent changed (Split)</source>
        <translation>यूज़र एजेंट बदला गया (विभाजित दृश्य)</translation>
    </message>
    <message>
        <source>Automatic cookie consent click; requested action: %1; rule: %2; control: %3</source>
        <extracomment>%1 is the requested action, %2 the rule, %3 the page&apos;s control.</extracomment>
        <translation>स्वचालित कुकी सहमति क्लिक; अनुरोधित कार्रवाई: %1; नियम: %2; नियंत्रण: %3</translation>
    </message>
    <message>
        <source>Autoscroll options selected: Mode: %1; Scroll only: %2; Page shots: %3; Source code: %4; Expand comments/replies: %5; Download documents: %6; Scroll direction: %7; Close acquisition when done: %8</source>
        <extracomment>%1 is &quot;Element&quot; or &quot;Page&quot;; %2 to %6 and %8 are &quot;Yes&quot; or &quot;No&quot;; %7 is the direction.</extracomment>
        <translation>स्वतः स्क्रॉल विकल्प चुने गए: मोड: %1; केवल स्क्रॉल: %2; पेजशॉट: %3; स्रोत कोड: %4; टिप्पणियाँ/उत्तर खोलें: %5; दस्तावेज़ डाउनलोड करें: %6; स्क्रॉल दिशा: %7; पूरा होने पर अधिग्रहण बंद करें: %8</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>तत्व</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>पेज</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>स्मार्ट</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <extracomment>A scroll direction of no known kind; %1 is its number.</extracomment>
        <translation>अज्ञात (%1)</translation>
    </message>
    <message>
        <source>User pressed Screenshot</source>
        <translation>उपयोगकर्ता ने &apos;स्क्रीनशॉट&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed Manual Screenshot</source>
        <translation>उपयोगकर्ता ने &apos;मैन्युअल स्क्रीनशॉट&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed Pageshot</source>
        <translation>उपयोगकर्ता ने &apos;पेजशॉट&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed Download</source>
        <translation>उपयोगकर्ता ने &apos;डाउनलोड&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed Page Auto-scroll</source>
        <translation>उपयोगकर्ता ने &apos;पेज स्वतः स्क्रॉल&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed Frame Auto-scroll</source>
        <translation>उपयोगकर्ता ने &apos;फ़्रेम स्वतः स्क्रॉल&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed Web Crawler</source>
        <translation>उपयोगकर्ता ने &apos;वेब क्रॉलर&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed Go To URL</source>
        <translation>उपयोगकर्ता ने &apos;URL पर जाएँ&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed Change UA</source>
        <translation>उपयोगकर्ता ने &apos;यूज़र एजेंट बदलें&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed Back</source>
        <translation>उपयोगकर्ता ने &apos;पीछे&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed Forward</source>
        <translation>उपयोगकर्ता ने &apos;आगे&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed Support %1</source>
        <extracomment>%1 is the support request&apos;s title.</extracomment>
        <translation>उपयोगकर्ता ने &apos;सहायता&apos; दबाया: %1</translation>
    </message>
    <message>
        <source>User pressed Stop Acquisition</source>
        <translation>उपयोगकर्ता ने &apos;अधिग्रहण रोकें&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed download video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>उपयोगकर्ता ने &apos;वीडियो डाउनलोड करें&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed check video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>उपयोगकर्ता ने &apos;वीडियो जाँचें&apos; दबाया</translation>
    </message>
    <message>
        <source>User pressed Search %1 - %2</source>
        <extracomment>%1 and %2 are the ends of the searched period.</extracomment>
        <translation>उपयोगकर्ता ने &apos;खोजें&apos; दबाया: %1 - %2</translation>
    </message>
    <message>
        <source>Autoscroll interrupted by the user</source>
        <translation>उपयोगकर्ता ने स्वतः स्क्रॉल बीच में रोका</translation>
    </message>
    <message>
        <source>Crawler interrupted by the user</source>
        <translation>उपयोगकर्ता ने क्रॉलर बीच में रोका</translation>
    </message>
    <message>
        <source>Mail loading canceled by the user</source>
        <translation>उपयोगकर्ता ने मेल लोड करना रद्द किया</translation>
    </message>
    <message>
        <source>Mail download interrupted by the user</source>
        <translation>उपयोगकर्ता ने मेल डाउनलोड बीच में रोका</translation>
    </message>
    <message>
        <source>User opened Web Archive</source>
        <translation>उपयोगकर्ता ने वेब आर्काइव खोला</translation>
    </message>
    <message>
        <source>User opened Acquisition Information</source>
        <translation>उपयोगकर्ता ने अधिग्रहण जानकारी खोली</translation>
    </message>
    <message>
        <source>User opened an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>उपयोगकर्ता ने एक संग्रहीत स्नैपशॉट खोला | %1</translation>
    </message>
    <message>
        <source>User compared the current page with an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>उपयोगकर्ता ने वर्तमान पेज की तुलना एक संग्रहीत स्नैपशॉट से की | %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture UTC: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time, %4 the replay&apos;s address.</extracomment>
        <translation>प्रदाता: %1 | मूल URL: %2 | कैप्चर UTC: %3 | रीप्ले URL: %4</translation>
    </message>
    <message>
        <source>User searched %1 | %2</source>
        <extracomment>%1 is the web archive; %2 describes the search.</extracomment>
        <translation>उपयोगकर्ता ने %1 में खोजा | %2</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | From UTC: %3 | To UTC: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 and %4 the ends of the period.</extracomment>
        <translation>प्रदाता: %1 | मूल URL: %2 | से UTC: %3 | तक UTC: %4</translation>
    </message>
    <message>
        <source>Crawl stopped: the page %1 could not be captured (%2)</source>
        <extracomment>%1 is the address of the page, %2 the reason.</extracomment>
        <translation>क्रॉल रुका: पेज %1 कैप्चर नहीं किया जा सका (%2)</translation>
    </message>
    <message>
        <source>Crawler skipped file download: %1</source>
        <extracomment>%1 is the file&apos;s address.</extracomment>
        <translation>क्रॉलर ने एक फ़ाइल डाउनलोड छोड़ा: %1</translation>
    </message>
    <message>
        <source>Browser zoom reset to 100% before page capture</source>
        <translation>पेज कैप्चर से पहले ब्राउज़र ज़ूम 100% पर वापस सेट किया गया</translation>
    </message>
    <message>
        <source>ScreenShot taken (PNG)</source>
        <translation>स्क्रीनशॉट लिया गया (PNG)</translation>
    </message>
    <message>
        <source>PageShot taken (PNG)</source>
        <translation>पेजशॉट लिया गया (PNG)</translation>
    </message>
    <message>
        <source>Page source saved</source>
        <translation>पेज स्रोत सहेजा गया</translation>
    </message>
    <message>
        <source>Page source saved as MHTML</source>
        <translation>पेज स्रोत MHTML के रूप में सहेजा गया</translation>
    </message>
    <message>
        <source>Page source saved as the served document</source>
        <translation>पेज स्रोत परोसे गए दस्तावेज़ के रूप में सहेजा गया</translation>
    </message>
    <message>
        <source>Evidence summary saved (JSON)</source>
        <translation>साक्ष्य सारांश सहेजा गया (JSON)</translation>
    </message>
    <message>
        <source>Evidence cancelled - Error not enough Disk Space</source>
        <translation>साक्ष्य रद्द - त्रुटि: डिस्क में पर्याप्त स्थान नहीं</translation>
    </message>
    <message>
        <source>Video downloaded</source>
        <translation>वीडियो डाउनलोड हुआ</translation>
    </message>
    <message>
        <source>Video evidence failed: no video was downloaded.</source>
        <translation>वीडियो साक्ष्य विफल: कोई वीडियो डाउनलोड नहीं हुआ।</translation>
    </message>
    <message>
        <source>Download as part of evidence</source>
        <translation>साक्ष्य के हिस्से के रूप में डाउनलोड</translation>
    </message>
    <message>
        <source>File Download</source>
        <translation>फ़ाइल डाउनलोड</translation>
    </message>
    <message>
        <source>No page was shown with the download: it came in a new tab that showed none and was opened by no page still shown; the picture is of that tab</source>
        <translation>डाउनलोड के साथ कोई पेज नहीं दिखाया गया: यह एक नए टैब में आया जिसने कोई पेज नहीं दिखाया और जिसे किसी अभी दिखाए जा रहे पेज ने नहीं खोला; चित्र उसी टैब का है</translation>
    </message>
    <message>
        <source>Page archive and source not saved: the window of the download (%1) is not observed by the capture</source>
        <extracomment>%1 is the address of the download&apos;s window.</extracomment>
        <translation>पेज आर्काइव और स्रोत सहेजे नहीं गए: डाउनलोड की विंडो (%1) कैप्चर द्वारा देखी नहीं जाती</translation>
    </message>
    <message>
        <source>Mail downloaded</source>
        <translation>मेल डाउनलोड हुआ</translation>
    </message>
    <message>
        <source>Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3</source>
        <extracomment>%1 is the mail&apos;s number on the server, %2 its subject, %3 the reason.</extracomment>
        <translation>मेल अधिग्रहीत नहीं: सर्वर पर ईमेल ID: %1 ईमेल विषय: %2 कारण: %3</translation>
    </message>
    <message>
        <source>Mail download ended: %1 of %2 marked mails not acquired</source>
        <extracomment>%1 of %2 marked mails.</extracomment>
        <translation>मेल डाउनलोड समाप्त: %2 में से %1 चिह्नित मेल अधिग्रहीत नहीं</translation>
    </message>
    <message>
        <source>Evidence hash list saved</source>
        <translation>साक्ष्य हैश सूची सहेजी गई</translation>
    </message>
    <message>
        <source>Evidence archive saved</source>
        <translation>साक्ष्य आर्काइव सहेजा गया</translation>
    </message>
    <message>
        <source>Local evidence report saved (PDF)</source>
        <translation>स्थानीय साक्ष्य रिपोर्ट सहेजी गई (PDF)</translation>
    </message>
    <message>
        <source>Local evidence report saved (JSON)</source>
        <translation>स्थानीय साक्ष्य रिपोर्ट सहेजी गई (JSON)</translation>
    </message>
    <message>
        <source>Evidence report saved (PDF)</source>
        <translation>साक्ष्य रिपोर्ट सहेजी गई (PDF)</translation>
    </message>
    <message>
        <source>Evidence report saved (JSON)</source>
        <translation>साक्ष्य रिपोर्ट सहेजी गई (JSON)</translation>
    </message>
    <message>
        <source>Evidence report missing (PDF): the report service could not make it: %1</source>
        <extracomment>%1 is the report service&apos;s reason.</extracomment>
        <translation>साक्ष्य रिपोर्ट अनुपलब्ध (PDF): रिपोर्ट सेवा इसे नहीं बना सकी: %1</translation>
    </message>
    <message>
        <source>no report file</source>
        <translation>कोई रिपोर्ट फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>Evidence archive summary saved (JSON)</source>
        <translation>साक्ष्य आर्काइव सारांश सहेजा गया (JSON)</translation>
    </message>
    <message>
        <source>Evidence timestamped</source>
        <translation>साक्ष्य पर टाइमस्टैम्प लगाया गया</translation>
    </message>
    <message>
        <source>Evidence package saved</source>
        <translation>साक्ष्य पैकेज सहेजा गया</translation>
    </message>
    <message>
        <source>WhoIs saved</source>
        <translation>WHOIS सहेजा गया</translation>
    </message>
    <message>
        <source>Robots saved</source>
        <translation>Robots सहेजा गया</translation>
    </message>
    <message>
        <source>SiteMap saved</source>
        <translation>साइटमैप सहेजा गया</translation>
    </message>
    <message>
        <source>Image Resource Saved</source>
        <translation>छवि संसाधन सहेजा गया</translation>
    </message>
    <message>
        <source>Social post metadata saved</source>
        <translation>सोशल पोस्ट मेटाडेटा सहेजा गया</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 सहेजा गया</translation>
    </message>
    <message>
        <source>%1 summary saved (JSON)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 का सारांश सहेजा गया (JSON)</translation>
    </message>
    <message>
        <source>Completed Scroll: The evidence collection concluded successfully after scrolling to the end of the page.</source>
        <translation>स्क्रॉल पूर्ण: पेज के अंत तक स्क्रॉल करने के बाद साक्ष्य संग्रह सफलतापूर्वक पूरा हुआ।</translation>
    </message>
    <message>
        <source>JavaScript Unresponsive: The JavaScript execution became unresponsive, leading to termination.</source>
        <translation>JavaScript अनुत्तरदायी: JavaScript का निष्पादन अनुत्तरदायी हो गया, जिससे उसे समाप्त करना पड़ा।</translation>
    </message>
    <message>
        <source>Renderer Crash: The rendering engine encountered an unexpected error and crashed.</source>
        <translation>रेंडरर क्रैश: रेंडरिंग इंजन में अप्रत्याशित त्रुटि आई और वह क्रैश हो गया।</translation>
    </message>
    <message>
        <source>User Cancellation: The user manually stopped the evidence collection process.</source>
        <translation>उपयोगकर्ता द्वारा रद्द: उपयोगकर्ता ने साक्ष्य संग्रह की प्रक्रिया मैन्युअल रूप से रोकी।</translation>
    </message>
    <message>
        <source>Lack of space: Quorvex, to preserve the evidence, stopped the acquisition due to limited disk space available</source>
        <translation>स्थान की कमी: साक्ष्य को सुरक्षित रखने के लिए Quorvex ने डिस्क में सीमित स्थान के कारण अधिग्रहण रोका</translation>
    </message>
    <message>
        <source>Capture stopped: the original page or selected content changed or could not be verified. Only previously captured data was preserved. [%1]</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>कैप्चर रुका: मूल पेज या चुनी गई सामग्री बदल गई या सत्यापित नहीं हो सकी। केवल पहले कैप्चर किया गया डेटा सुरक्षित रखा गया। [%1]</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process.</source>
        <translation>उपयोगकर्ता द्वारा समाप्ति: उपयोगकर्ता ने अधिग्रहण प्रक्रिया मैन्युअल रूप से समाप्त की।</translation>
    </message>
    <message>
        <source>Acquisition closed by user after a low disk space warning.</source>
        <translation>कम डिस्क स्थान की चेतावनी के बाद उपयोगकर्ता ने अधिग्रहण बंद किया।</translation>
    </message>
    <message>
        <source>Auto-Close Post-Acquisition: The system automatically closed the session after completing the acquisition.</source>
        <translation>अधिग्रहण के बाद स्वतः बंद: अधिग्रहण पूरा होने पर सिस्टम ने सत्र स्वतः बंद किया।</translation>
    </message>
    <message>
        <source>Device screen recording failed: %1 could not be written completely</source>
        <extracomment>%1 is the device&apos;s file.</extracomment>
        <translation>डिवाइस की स्क्रीन रिकॉर्डिंग विफल: %1 पूरी तरह लिखी नहीं जा सकी</translation>
    </message>
    <message>
        <source>The acquisition was closed while %1 response(s) were still loading: each is recorded as cut by the close, with the bytes received until then</source>
        <extracomment>%1 is a number of responses, or &quot;an unknown number of&quot;.</extracomment>
        <translation>अधिग्रहण तब बंद किया गया जब %1 उत्तर अभी लोड हो रहे थे: हर एक को बंद होने से कटा हुआ दर्ज किया गया है, तब तक मिले बाइट के साथ</translation>
    </message>
    <message>
        <source>an unknown number of</source>
        <translation>अज्ञात संख्या में</translation>
    </message>
    <message>
        <source>Application network acquisition finalized (HAR 1.2): %1 entries</source>
        <extracomment>%1 is the number of entries.</extracomment>
        <translation>एप्लिकेशन नेटवर्क ट्रैफ़िक डंप पूरा हुआ (HAR 1.2): %1 प्रविष्टियाँ</translation>
    </message>
    <message>
        <source>Application network acquisition (HAR) finalization failed: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>एप्लिकेशन नेटवर्क ट्रैफ़िक डंप (HAR) पूरा नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Browser cookie database finalized (SQLite)</source>
        <translation>ब्राउज़र का कुकी डेटाबेस पूरा हुआ (SQLite)</translation>
    </message>
    <message>
        <source>Browser cookie %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>ब्राउज़र का कुकी %1 पूरा नहीं हो सका: %2</translation>
    </message>
    <message>
        <source>Browser TLS certificate database finalized (SQLite)</source>
        <translation>ब्राउज़र का TLS प्रमाणपत्र डेटाबेस पूरा हुआ (SQLite)</translation>
    </message>
    <message>
        <source>Browser TLS certificate %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>ब्राउज़र का TLS प्रमाणपत्र %1 पूरा नहीं हो सका: %2</translation>
    </message>
    <message>
        <source>database (SQLite)</source>
        <translation>डेटाबेस (SQLite)</translation>
    </message>
    <message>
        <source>finalized output file is missing</source>
        <translation>पूर्ण आउटपुट फ़ाइल अनुपलब्ध है</translation>
    </message>
    <message>
        <source>Session Closed</source>
        <translation>सत्र बंद हुआ</translation>
    </message>
    <message>
        <source>Traffic store stopped writing at %1: %2. Request and response bodies from then on are not stored.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>ट्रैफ़िक भंडार ने %1 पर लिखना बंद किया: %2. उसके बाद के अनुरोध और उत्तर के मुख्य भाग संग्रहीत नहीं हैं।</translation>
    </message>
    <message>
        <source>Tab not captured from %1 (%2): %3. Its requests and responses are not in the HAR.</source>
        <extracomment>%1 is the time, %2 the tab&apos;s address, %3 the reason.</extracomment>
        <translation>टैब %1 से कैप्चर नहीं हुआ (%2): %3. इसके अनुरोध और उत्तर HAR में नहीं हैं।</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark reported at %1 that it captures; the network traffic dump holds no traffic from before that time.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>PCAP चेतावनी: tshark ने %1 पर बताया कि वह कैप्चर कर रहा है; नेटवर्क ट्रैफ़िक डंप में उससे पहले का कोई ट्रैफ़िक नहीं है।</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark did not report within %1 ms that it captures; the browser session started at %2 without waiting longer, so the network traffic dump may lack the first requests of the session.</source>
        <extracomment>%1 is a number of milliseconds, %2 the time.</extracomment>
        <translation>PCAP चेतावनी: tshark ने %1 ms के भीतर नहीं बताया कि वह कैप्चर कर रहा है; ब्राउज़र सत्र %2 पर बिना और प्रतीक्षा किए शुरू हुआ, इसलिए नेटवर्क ट्रैफ़िक डंप में सत्र के पहले अनुरोध छूट सकते हैं।</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2 The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>PCAP त्रुटि: सिस्टम नेटवर्क ट्रैफ़िक कैप्चर समय से पहले %1 पर समाप्त हुआ: %2 नेटवर्क ट्रैफ़िक डंप में केवल तब तक का ट्रैफ़िक है।</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>PCAP त्रुटि: सिस्टम नेटवर्क ट्रैफ़िक कैप्चर नहीं हुआ; कैप्चर %1 पर विफल हुआ: %2</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2. The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>PCAP त्रुटि: सिस्टम नेटवर्क ट्रैफ़िक कैप्चर समय से पहले %1 पर समाप्त हुआ: %2. नेटवर्क ट्रैफ़िक डंप में केवल तब तक का ट्रैफ़िक है।</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>PCAP त्रुटि: सिस्टम नेटवर्क ट्रैफ़िक कैप्चर नहीं हुआ; कैप्चर %1 पर विफल हुआ: %2.</translation>
    </message>
    <message>
        <source>Welcome %1!</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>स्वागत है, %1!</translation>
    </message>
    <message>
        <source>Investigator: %1</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>जाँचकर्ता: %1</translation>
    </message>
    <message>
        <source>Page load refused for its certificate: %1</source>
        <extracomment>%1 is the engine&apos;s error (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202)&quot;).</extracomment>
        <translation>प्रमाणपत्र के कारण पेज लोड अस्वीकार किया गया: %1</translation>
    </message>
    <message>
        <source>Page load failed: %1</source>
        <extracomment>%1 is the engine&apos;s error, or &quot;HTTP status 404&quot;.</extracomment>
        <translation>पेज लोड विफल रहा: %1</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>HTTP स्थिति %1</translation>
    </message>
    <message>
        <source>Tab opened by a link; opener: %1</source>
        <translation>एक लिंक ने टैब खोला; खोलने वाला पेज: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page&apos;s script; opener: %1</source>
        <translation>पेज की स्क्रिप्ट ने टैब खोला; खोलने वाला पेज: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page, by a link or its script; opener: %1</source>
        <translation>पेज ने टैब खोला, किसी लिंक या अपनी स्क्रिप्ट से; खोलने वाला पेज: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user from a link&apos;s menu; opener: %1</source>
        <translation>उपयोगकर्ता ने लिंक के मेनू से टैब खोला; खोलने वाला पेज: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user</source>
        <translation>उपयोगकर्ता ने टैब खोला</translation>
    </message>
    <message>
        <source>Tab closed by itself: it only carried a download; opener: %1</source>
        <translation>टैब अपने आप बंद हो गया: इसमें केवल एक डाउनलोड था; खोलने वाला पेज: %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Stands for the opener of a tab that no page opened.</extracomment>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Save System Info: %1</source>
        <translation>सिस्टम जानकारी सहेजें: %1</translation>
    </message>
    <message>
        <source>Save Certificates: %1</source>
        <translation>प्रमाणपत्र सहेजें: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline: %1</source>
        <translation>TLS प्रमाणपत्र टाइमलाइन: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection: %1</source>
        <translation>उन्नत संसाधन संग्रह: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection: %1</source>
        <translation>उन्नत कुकी संग्रह: %1</translation>
    </message>
    <message>
        <source>System network traffic dump finalized (PCAPNG): %1</source>
        <extracomment>%1 is the packet capture&apos;s file name.</extracomment>
        <translation>सिस्टम नेटवर्क ट्रैफ़िक डंप पूरा हुआ (PCAPNG): %1</translation>
    </message>
    <message>
        <source>Session video recording finalized: %1</source>
        <extracomment>%1 is the video file&apos;s name.</extracomment>
        <translation>सत्र की वीडियो रिकॉर्डिंग पूरी हुई: %1</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots सहेजा नहीं गया: साइट में कोई नहीं है (%1)</translation>
    </message>
    <message>
        <source>Robots file not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots सहेजा नहीं गया: %1</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>साइटमैप सहेजा नहीं गया: साइट में कोई नहीं है (%1)</translation>
    </message>
    <message>
        <source>SiteMap not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>साइटमैप सहेजा नहीं गया: %1</translation>
    </message>
    <message>
        <source>the site did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>साइट ने %1 ms के भीतर उत्तर नहीं दिया</translation>
    </message>
    <message>
        <source>network error %1</source>
        <extracomment>%1 is Qt&apos;s name of the network error (&quot;ConnectionRefusedError&quot;).</extracomment>
        <translation>नेटवर्क त्रुटि %1</translation>
    </message>
    <message>
        <source>the page&apos;s address names no web site</source>
        <translation>पेज का पता किसी वेब साइट का नाम नहीं देता</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1</source>
        <translation>वीडियो बिना ध्वनि के रिकॉर्ड हुआ: %1</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online: %1</source>
        <translation>प्रत्येक साक्ष्य रिपोर्ट ऑनलाइन सहेजें: %1</translation>
    </message>
    <message>
        <source>WhoIs saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>WHOIS सहेजा गया (%1 पर मिला उत्तर)</translation>
    </message>
    <message>
        <source>Robots saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Robots सहेजा गया (%1 पर मिला उत्तर)</translation>
    </message>
    <message>
        <source>SiteMap saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>साइटमैप सहेजा गया (%1 पर मिला उत्तर)</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots सहेजा नहीं गया: साइट में कोई नहीं है (%1, %2 पर मिला उत्तर)</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>साइटमैप सहेजा नहीं गया: साइट में कोई नहीं है (%1, %2 पर मिला उत्तर)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots सहेजा नहीं गया: साइट में कोई नहीं है (%1, %2 पर मिला उत्तर)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots सहेजा नहीं गया: साइट में कोई नहीं है (%1)</translation>
    </message>
    <message>
        <source>Robots not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots सहेजा नहीं गया: %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time with its zone, %4 the replay&apos;s address.</extracomment>
        <translation>प्रदाता: %1 | मूल URL: %2 | कैप्चर: %3 | रीप्ले URL: %4</translation>
    </message>
    <message>
        <source>Session end incomplete: the browser did not finish ending the session within %1 seconds of the request to end it; what it had not written by then is missing</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>सत्र का अंत अधूरा: ब्राउज़र सत्र समाप्त करने के अनुरोध के %1 सेकंड के भीतर सत्र समाप्त नहीं कर पाया; जो उसने तब तक नहीं लिखा था, वह गायब है</translation>
    </message>
    <message>
        <source>Termination from Outside: The acquisition process was ended from outside; cause: %1.</source>
        <extracomment>%1 is what ended it: a signal&apos;s name (SIGTERM, SIGHUP, SIGINT) or &quot;another program destroyed the acquisition window&quot;.</extracomment>
        <translation>बाहर से समाप्ति: अधिग्रहण प्रक्रिया बाहर से समाप्त की गई; कारण: %1।</translation>
    </message>
    <message>
        <source>another program destroyed the acquisition window</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>किसी अन्य प्रोग्राम ने अधिग्रहण विंडो नष्ट कर दी</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of evidence %2 could not be saved: %3</source>
        <extracomment>%1 is what was captured (&quot;screenshot&quot;, &quot;page shot (right side)&quot;), %2 the evidence&apos;s id, %3 the system&apos;s reason with its full stop.</extracomment>
        <translation>कैप्चर त्रुटि: साक्ष्य %2 का %1 सहेजा नहीं जा सका: %3</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>region shot</source>
        <translation>क्षेत्र शॉट</translation>
    </message>
    <message>
        <source>page shot</source>
        <translation>पेजशॉट</translation>
    </message>
    <message>
        <source>page source</source>
        <translation>पेज स्रोत</translation>
    </message>
    <message>
        <source>autoscroll capture</source>
        <translation>ऑटोस्क्रॉल कैप्चर</translation>
    </message>
    <message>
        <source>video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>downloaded file</source>
        <translation>डाउनलोड की गई फ़ाइल</translation>
    </message>
    <message>
        <source>%1 (left side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>%1 (बायाँ भाग)</translation>
    </message>
    <message>
        <source>%1 (right side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>%1 (दायाँ भाग)</translation>
    </message>
    <message>
        <source>Auto-Close After Failed Capture: The system automatically closed the session; the acquisition is incomplete, as a capture could not be saved.</source>
        <translation>विफल कैप्चर के बाद स्वतः बंद: सिस्टम ने सत्र स्वतः बंद किया; अधिग्रहण अधूरा है, क्योंकि एक कैप्चर सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>the chain of custody could not record %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>अभिरक्षा श्रृंखला %1 को दर्ज नहीं कर सकी</translation>
    </message>
    <message>
        <source>the file %1 is missing or empty</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>फ़ाइल %1 मौजूद नहीं है या खाली है</translation>
    </message>
    <message>
        <source>the page archive could not be written</source>
        <translation>पेज संग्रह लिखा नहीं जा सका</translation>
    </message>
    <message>
        <source>the case manager ended</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>केस मैनेजर बंद हो गया</translation>
    </message>
    <message>
        <source>Case Manager Ended: the case manager ended at %1, while the acquisition ran; what was captured is kept, and the case manager seals the acquisition as interrupted at its next start.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>केस मैनेजर बंद हुआ: अधिग्रहण के चलते समय %1 पर केस मैनेजर बंद हो गया; जो कैप्चर किया गया था वह सुरक्षित है, और केस मैनेजर अपनी अगली शुरुआत पर अधिग्रहण को बाधित के रूप में सील करता है।</translation>
    </message>
    <message>
        <source>Interrupted Acquisition: the case manager ended before it sealed the acquisition: %1. The acquisition was sealed as interrupted when the case manager started again, at %2.</source>
        <extracomment>%1 is why (one of the three texts that follow), %2 the time of the sealing.</extracomment>
        <translation>बाधित अधिग्रहण: अधिग्रहण सील करने से पहले केस मैनेजर बंद हो गया: %1। केस मैनेजर के फिर से शुरू होने पर, %2 पर, अधिग्रहण को बाधित के रूप में सील किया गया।</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser ended the session in order</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>वह ब्राउज़र के चलते समय बंद हुआ, और ब्राउज़र ने सत्र व्यवस्थित रूप से समाप्त किया</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser did not end the session in order: what it had not written by then is missing</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>वह ब्राउज़र के चलते समय बंद हुआ, और ब्राउज़र ने सत्र व्यवस्थित रूप से समाप्त नहीं किया: जो उसने तब तक नहीं लिखा था, वह गायब है</translation>
    </message>
    <message>
        <source>it ended after the browser had ended the session, while it sealed the acquisition</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>वह ब्राउज़र द्वारा सत्र समाप्त करने के बाद, अधिग्रहण सील करते समय बंद हुआ</translation>
    </message>
    <message>
        <source>Evidence File Removed: this file of evidence %1 was removed, because the evidence could not be completed: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why the evidence was not completed, with its full stop.</extracomment>
        <translation>साक्ष्य फ़ाइल हटाई गई: साक्ष्य %1 की यह फ़ाइल हटा दी गई, क्योंकि साक्ष्य पूरा नहीं हो सका: %2</translation>
    </message>
    <message>
        <source>Logged in to %1 %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 the server&apos;s address and port (&quot;127.0.0.1:993&quot;).</extracomment>
        <translation>%1 %2 में लॉग इन किया गया</translation>
    </message>
    <message>
        <source>Mail login to %1 refused: %2 The server answered: %3</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 why the server refused the login, %3 the server&apos;s answer as sent.</extracomment>
        <translation>%1 पर मेल लॉगिन अस्वीकार: %2 सर्वर का उत्तर: %3</translation>
    </message>
    <message>
        <source>Mail connection to %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>%1 से मेल कनेक्शन विफल: %2</translation>
    </message>
    <message>
        <source>Mail search on %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>%1 पर मेल खोज विफल: %2</translation>
    </message>
    <message>
        <source>Dump Images: %1</source>
        <translation>छवियाँ डंप करें: %1</translation>
    </message>
    <message>
        <source>Download Video: %1</source>
        <translation>वीडियो डाउनलोड करें: %1</translation>
    </message>
    <message>
        <source>downloaded file %1 (%2)</source>
        <extracomment>%1 is the file&apos;s name as the page offered it, %2 the address it came from.</extracomment>
        <translation>डाउनलोड की गई फ़ाइल %1 (%2)</translation>
    </message>
    <message>
        <source>Browser TLS key log finalized: %1</source>
        <extracomment>%1 is the file name of the browser&apos;s TLS key log (the keys that decrypt the captured traffic).</extracomment>
        <translation>ब्राउज़र का TLS कुंजी लॉग पूरा हुआ: %1</translation>
    </message>
    <message>
        <source>Chromium NetLog finalized (JSON): %1</source>
        <extracomment>%1 is the file name of the browser engine&apos;s network log.</extracomment>
        <translation>Chromium NetLog पूरा हुआ (JSON): %1</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1.</source>
        <extracomment>%1 is why (a text of RecordingSoundText).</extracomment>
        <translation>वीडियो बिना ध्वनि के रिकॉर्ड हुआ: %1।</translation>
    </message>
    <message>
        <source>%1 of the engine&apos;s error page for %2: the page did not load: %3</source>
        <extracomment>%1 is what was taken (&quot;ScreenShot taken (PNG)&quot;, &quot;PageShot taken (PNG)&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>%2 के लिए ब्राउज़र इंजन के त्रुटि पेज का %1: पेज लोड नहीं हुआ: %3</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 why the connection ended.</extracomment>
        <translation>%1 से मेल डाउनलोड समय से पहले समाप्त, %3 में से %2 चिह्नित मेल अधिग्रहीत नहीं: %4</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: the server refused the login: %4 The server answered: %5</source>
        <translation>%1 से मेल डाउनलोड समय से पहले समाप्त, %3 में से %2 चिह्नित मेल अधिग्रहीत नहीं: सर्वर ने लॉगिन अस्वीकार किया: %4 सर्वर का उत्तर: %5</translation>
    </message>
    <message>
        <source>The download was stopped before it.</source>
        <translation>डाउनलोड इससे पहले रोक दिया गया।</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>डाउनलोड समय से पहले समाप्त हो गया।</translation>
    </message>
    <message>
        <source>User pressed Search End Date: %1 - Start Date: %2</source>
        <extracomment>%1 is the end of the searched period, %2 its start.</extracomment>
        <translation>उपयोगकर्ता ने &apos;खोजें&apos; दबाया: समाप्ति तिथि: %1 - आरंभ तिथि: %2</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of %2 could not be taken: the page did not load: %3</source>
        <extracomment>%1 is what would have been captured (&quot;screenshot&quot;, &quot;page shot&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>कैप्चर त्रुटि: %2 का %1 नहीं लिया जा सका: पेज लोड नहीं हुआ: %3</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine sent a request for the file again by itself; the download was given up, and the answer to that request is not part of the evidence.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason (its own words).</extracomment>
        <translation>डाउनलोड फिर से माँगा गया: %1 का स्थानांतरण समाप्त होने (%2) के बाद, वेब इंजन ने स्वयं फ़ाइल के लिए फिर से अनुरोध भेजा; डाउनलोड छोड़ दिया गया, और उस अनुरोध का उत्तर साक्ष्य का हिस्सा नहीं है।</translation>
    </message>
    <message>
        <source>the case manager was asked to end: %1</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;. %1 is what asked the case manager to end: a signal&apos;s name (SIGINT, SIGTERM, SIGHUP) or &quot;its main window was closed&quot;.</extracomment>
        <translation>केस मैनेजर को बंद होने के लिए कहा गया: %1</translation>
    </message>
    <message>
        <source>its main window was closed</source>
        <extracomment>Stands for %1 of &quot;the case manager was asked to end: %1&quot;.</extracomment>
        <translation>उसकी मुख्य विंडो बंद कर दी गई</translation>
    </message>
    <message>
        <source>the acquisition window was closed</source>
        <extracomment>What ended a session whose window the person closed (the window manager&apos;s close, Alt+F4): the cause of the session&apos;s end and of a download it cut off.</extracomment>
        <translation>अधिग्रहण विंडो बंद कर दी गई</translation>
    </message>
    <message>
        <source>Video recorded without a picture: the recording ended before its first frame was taken.</source>
        <translation>वीडियो बिना चित्र के रिकॉर्ड हुआ: रिकॉर्डिंग अपना पहला फ़्रेम लिए जाने से पहले समाप्त हो गई।</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process; cause: %1.</source>
        <extracomment>%1 is how the person ended it: &quot;the acquisition window was closed&quot;.</extracomment>
        <translation>उपयोगकर्ता द्वारा समाप्ति: उपयोगकर्ता ने अधिग्रहण प्रक्रिया मैन्युअल रूप से समाप्त की; कारण: %1।</translation>
    </message>
    <message>
        <source>Capture Error: the video of evidence %1 could not be downloaded: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why, with its full stop (&quot;yt-dlp: Unable to download webpage: HTTP Error 404: Not Found.&quot;).</extracomment>
        <translation>कैप्चर त्रुटि: साक्ष्य %1 का वीडियो डाउनलोड नहीं किया जा सका: %2</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4 The server answered: %5</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 the sentence of why the server refused the login, %5 the server&apos;s answer as sent.</extracomment>
        <translation>%1 से मेल डाउनलोड समय से पहले समाप्त, %3 में से %2 चिह्नित मेल अधिग्रहीत नहीं: %4 सर्वर का उत्तर: %5</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>%1 से %2 पर मेल डाउनलोड ने उन %4 मेल में से %3 अधिग्रहीत किए जिन्हें पिछले डाउनलोड अधिग्रहीत नहीं कर पाए थे; %5 अभी भी अधिग्रहीत नहीं</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine began a request for the file again by itself; %3, so whether that request reached the server is not known; the download was given up.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason for the end of the transfer (its own words), %3 what became of the request (&quot;it failed before any answer came (…)&quot;, &quot;it was stopped before any answer came&quot;).</extracomment>
        <translation>डाउनलोड फिर से माँगा गया: %1 का स्थानांतरण समाप्त होने (%2) के बाद, वेब इंजन ने स्वयं फ़ाइल के लिए फिर से अनुरोध शुरू किया; %3, इसलिए यह ज्ञात नहीं है कि वह अनुरोध सर्वर तक पहुँचा या नहीं; डाउनलोड छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>it failed before any answer came (%1)</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>कोई उत्तर आने से पहले वह विफल हो गया (%1)</translation>
    </message>
    <message>
        <source>it was stopped before any answer came</source>
        <translation>कोई उत्तर आने से पहले उसे रोक दिया गया</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px; Region: %3 x %4 px, its top-left corner at %5, %6 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920 x 1080&quot;); %3 and %4 are the recorded region&apos;s width and height, %5 and %6 the place of its top-left corner, in pixels from the monitor&apos;s top-left corner.</extracomment>
        <translation>मॉनिटर: %1; रिज़ॉल्यूशन: %2 px; क्षेत्र: %3 x %4 px, इसका ऊपरी बायाँ कोना %5, %6 px पर</translation>
    </message>
    <message>
        <source>Web archive search answered | Provider: %1 | Original URL: %2 | Captures listed: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the number of captures listed.</extracomment>
        <translation>वेब संग्रह खोज का उत्तर मिला | प्रदाता: %1 | मूल URL: %2 | सूचीबद्ध कैप्चर: %3</translation>
    </message>
    <message>
        <source>Web archive search failed | Provider: %1 | Original URL: %2 | Reason: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the reason.</extracomment>
        <translation>वेब संग्रह खोज विफल | प्रदाता: %1 | मूल URL: %2 | कारण: %3</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>क्रॉलर</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>बहु-पेज साइट क्रॉलर</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>बहु-पेज उत्पाद साइट क्रॉलर</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; links of the same site to visit: %3</source>
        <extracomment>%1 is the crawl&apos;s mode (&quot;Crawler&quot;), %2 the start page, %3 the number of the start page&apos;s links of the same site that the crawl is to visit.</extracomment>
        <translation>वेब क्रॉल शुरू हुआ: मोड: %1; प्रारंभ पेज: %2; जाने के लिए उसी साइट के लिंक: %3</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; next-page element: class &quot;%3&quot;, text &quot;%4&quot;</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the start page, %3 the class list and %4 the text of the page&apos;s element that leads to the next page.</extracomment>
        <translation>वेब क्रॉल शुरू हुआ: मोड: %1; प्रारंभ पेज: %2; अगले पेज का तत्व: क्लास &quot;%3&quot;, पाठ &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Web crawl page %1 (%2) captured as evidence %3</source>
        <extracomment>%1 is the page&apos;s number in the crawl, %2 the crawl&apos;s mode, %3 the evidence&apos;s id.</extracomment>
        <translation>वेब क्रॉल का पेज %1 (%2) साक्ष्य %3 के रूप में कैप्चर किया गया</translation>
    </message>
    <message>
        <source>Web crawl ended: mode: %1; pages captured: %2; %3</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the number of pages it captured, %3 how it ended (one of the texts that follow).</extracomment>
        <translation>वेब क्रॉल समाप्त: मोड: %1; कैप्चर किए गए पेज: %2; %3</translation>
    </message>
    <message>
        <source>no page was left to visit.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>जाने के लिए कोई पेज नहीं बचा था।</translation>
    </message>
    <message>
        <source>no further page was found.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>कोई और पेज नहीं मिला।</translation>
    </message>
    <message>
        <source>it ended early: the page %1 did not load within %2 seconds; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 a number of seconds.</extracomment>
        <translation>यह पहले समाप्त हुआ: पेज %1, %2 सेकंड के भीतर लोड नहीं हुआ; उसके बाद के पेजों पर नहीं जाया गया।</translation>
    </message>
    <message>
        <source>it was stopped by the user; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>इसे उपयोगकर्ता ने रोका; उसके बाद के पेजों पर नहीं जाया गया।</translation>
    </message>
    <message>
        <source>it ended early: the page %1 could not be captured (%2); the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 the reason.</extracomment>
        <translation>यह पहले समाप्त हुआ: पेज %1 कैप्चर नहीं किया जा सका (%2); उसके बाद के पेजों पर नहीं जाया गया।</translation>
    </message>
    <message>
        <source>it ended early: the session ended; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>यह पहले समाप्त हुआ: सत्र समाप्त हो गया; उसके बाद के पेजों पर नहीं जाया गया।</translation>
    </message>
    <message>
        <source>Page source saved: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>पेज स्रोत सहेजा गया: इसकी फ़ाइल में %1 के लिए ब्राउज़र इंजन का त्रुटि पेज है: पेज लोड नहीं हुआ: %2</translation>
    </message>
    <message>
        <source>Page source saved as MHTML: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>पेज स्रोत MHTML के रूप में सहेजा गया: इसकी फ़ाइल में %1 के लिए ब्राउज़र इंजन का त्रुटि पेज है: पेज लोड नहीं हुआ: %2</translation>
    </message>
    <message>
        <source>Recorded Window Closed: the recorded window (process: %1; window title: %2) was closed at %3; its close ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded window&apos;s program, %2 its title, %3 the time.</extracomment>
        <translation>रिकॉर्ड की गई विंडो बंद हुई: रिकॉर्ड की गई विंडो (प्रक्रिया: %1; विंडो शीर्षक: %2) %3 पर बंद की गई; उसके बंद होने से रिकॉर्डिंग और अधिग्रहण समाप्त हुए।</translation>
    </message>
    <message>
        <source>Recorded Screen Gone: the recorded monitor %1 could no longer be recorded at %2; this ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded monitor&apos;s name, %2 the time.</extracomment>
        <translation>रिकॉर्ड की गई स्क्रीन उपलब्ध नहीं: रिकॉर्ड किया गया मॉनिटर %1, %2 पर और रिकॉर्ड नहीं किया जा सका; इससे रिकॉर्डिंग और अधिग्रहण समाप्त हुए।</translation>
    </message>
    <message>
        <source>Web crawl not started: %1</source>
        <extracomment>%1 is why (one of the texts that follow).</extracomment>
        <translation>वेब क्रॉल शुरू नहीं हुआ: %1</translation>
    </message>
    <message>
        <source>the crawler options were cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>क्रॉलर विकल्प रद्द कर दिए गए।</translation>
    </message>
    <message>
        <source>the crawler options could not be opened.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>क्रॉलर विकल्प खोले नहीं जा सके।</translation>
    </message>
    <message>
        <source>the evidence comment was cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>साक्ष्य टिप्पणी रद्द कर दी गई।</translation>
    </message>
    <message>
        <source>no page was open.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>कोई पेज खुला नहीं था।</translation>
    </message>
    <message>
        <source>another capture began meanwhile.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>इस बीच एक अन्य कैप्चर शुरू हो गया।</translation>
    </message>
    <message>
        <source>no element with a class to click was found under the mouse pointer.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>माउस पॉइंटर के नीचे क्लास वाला क्लिक करने योग्य कोई तत्व नहीं मिला।</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded.</source>
        <translation>मेल डाउनलोड होने से पहले सत्र समाप्त हो गया।</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>मेल डाउनलोड होने से पहले सत्र समाप्त हो गया; कारण: %1।</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded.</source>
        <translation>मेल डाउनलोड होने से पहले सत्र समाप्त हो गया।</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>मेल डाउनलोड होने से पहले सत्र समाप्त हो गया; कारण: %1।</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired.</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>%1 से %2 पर मेल डाउनलोड ने उन %4 मेल में से %3 अधिग्रहीत किए जिन्हें पिछले डाउनलोड अधिग्रहीत नहीं कर पाए थे; %5 अभी भी अधिग्रहीत नहीं।</translation>
    </message>
</context>
<context>
    <name>CustodyEventType</name>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>User</source>
        <translation>उपयोगकर्ता</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Enviromental</source>
        <translation>परिवेश</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>अपवाद</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ब्राउज़र</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>हैश</translation>
    </message>
</context>
<context>
    <name>DisplaySize</name>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 PiB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n बाइट</numerusform>
            <numerusform>%n बाइट</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EvidenceType</name>
    <message>
        <source>UA</source>
        <translation>यूज़र एजेंट</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Regionshot</source>
        <translation>क्षेत्र शॉट</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>पेजशॉट</translation>
    </message>
    <message>
        <source>PageSource</source>
        <translation>पेज स्रोत</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>लॉग</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>रिपोर्ट</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>सारांश</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>हैश</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>संग्रह</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>FileDownload</source>
        <translation>फ़ाइल डाउनलोड</translation>
    </message>
    <message>
        <source>AutoScrollPageSource</source>
        <translation>ऑटो-स्क्रॉल पेज स्रोत</translation>
    </message>
    <message>
        <source>AutoScrollPageshot</source>
        <translation>ऑटो-स्क्रॉल पेजशॉट</translation>
    </message>
    <message>
        <source>AutoScrollPageSourcePageshot</source>
        <translation>ऑटो-स्क्रॉल पेज स्रोत और पेजशॉट</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSource</source>
        <translation>ऑटो-स्क्रॉल तत्व स्रोत</translation>
    </message>
    <message>
        <source>DivAutoScrollPageshot</source>
        <translation>ऑटो-स्क्रॉल तत्व शॉट</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSourcePageshot</source>
        <translation>ऑटो-स्क्रॉल तत्व स्रोत और शॉट</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>WHOIS जानकारी</translation>
    </message>
    <message>
        <source>Robots</source>
        <translation>robots.txt फ़ाइल</translation>
    </message>
    <message>
        <source>Sitemap</source>
        <translation>साइटमैप</translation>
    </message>
    <message>
        <source>FileDownloadAsPartOfEvidence</source>
        <translation>साक्ष्य के भाग के रूप में फ़ाइल डाउनलोड</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>ईमेल</translation>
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
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>रेगेक्स HTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>रेगेक्स टेक्स्ट</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>स्क्रिप्ट</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>मेटा</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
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
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>रेगेक्स HTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>रेगेक्स टेक्स्ट</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>स्क्रिप्ट</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>मेटा</translation>
    </message>
</context>
<context>
    <name>JsonArea</name>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>कट करें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>पेस्ट करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>unterminated object</source>
        <translation>अपूर्ण ऑब्जेक्ट</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>नाम विभाजक अनुपस्थित</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>अपूर्ण ऐरे</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>मान विभाजक अनुपस्थित</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>अवैध मान</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>संख्या द्वारा अमान्य समापन</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>अवैध संख्या</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>अमान्य एस्केप अनुक्रम</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>अमान्य UTF-8 स्ट्रिंग</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>अपूर्ण स्ट्रिंग</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>अल्पविराम के बाद ऑब्जेक्ट अनुपस्थित</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>बहुत गहराई तक नेस्टेड दस्तावेज़</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>बहुत बड़ा दस्तावेज़</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>दस्तावेज़ के अंत में अतिरिक्त वर्ण</translation>
    </message>
</context>
<context>
    <name>MailFailure</name>
    <message>
        <source>The secure connection could not be made: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>सुरक्षित कनेक्शन नहीं बन सका: %1।</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>सर्वर से कनेक्शन विफल हुआ: %1।</translation>
    </message>
    <message>
        <source>The command could not be sent: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>आदेश नहीं भेजा जा सका: %1।</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>सर्वर ने समय पर उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too long.</source>
        <translation>सर्वर का उत्तर बहुत लंबा है।</translation>
    </message>
    <message>
        <source>The server or port is not valid.</source>
        <translation>सर्वर या पोर्ट मान्य नहीं है।</translation>
    </message>
    <message>
        <source>The server, user name or password holds a line break.</source>
        <translation>सर्वर, उपयोगकर्ता नाम या पासवर्ड में पंक्ति विराम है।</translation>
    </message>
    <message>
        <source>The server did not open the session; it answered: %1</source>
        <extracomment>%1 is the server&apos;s first line as sent.</extracomment>
        <translation>सर्वर ने सत्र नहीं खोला; उसका उत्तर: %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>सर्वर ने कनेक्शन अस्वीकार किया</translation>
    </message>
    <message>
        <source>the server&apos;s name was not found</source>
        <translation>सर्वर का नाम नहीं मिला</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>सर्वर ने कनेक्शन बंद कर दिया</translation>
    </message>
    <message>
        <source>no answer came in time</source>
        <translation>समय पर कोई उत्तर नहीं आया</translation>
    </message>
    <message>
        <source>the network cannot be reached</source>
        <translation>नेटवर्क तक नहीं पहुँचा जा सकता</translation>
    </message>
    <message>
        <source>the TLS handshake failed</source>
        <translation>TLS हैंडशेक विफल हुआ</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>सिस्टम ने कोई कारण नहीं बताया</translation>
    </message>
    <message>
        <source>the server sent no certificate</source>
        <translation>सर्वर ने कोई प्रमाणपत्र नहीं भेजा</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is self-signed and not trusted</source>
        <translation>सर्वर का प्रमाणपत्र स्व-हस्ताक्षरित है और विश्वसनीय नहीं है</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not issued by a trusted authority</source>
        <translation>सर्वर का प्रमाणपत्र किसी विश्वसनीय प्राधिकरण द्वारा जारी नहीं है</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>सर्वर का प्रमाणपत्र समाप्त हो चुका है</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid yet</source>
        <translation>सर्वर का प्रमाणपत्र अभी मान्य नहीं है</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has been revoked</source>
        <translation>सर्वर का प्रमाणपत्र रद्द कर दिया गया है</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is issued for another name than %1</source>
        <extracomment>%1 is the server&apos;s name as the account names it.</extracomment>
        <translation>सर्वर का प्रमाणपत्र %1 के बजाय किसी अन्य नाम के लिए जारी है</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <extracomment>%1 is the TLS library&apos;s own words.</extracomment>
        <translation>सर्वर का प्रमाणपत्र अस्वीकार किया गया: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <extracomment>%1 is the command (&quot;IMAP LIST&quot;, &quot;POP3 UIDL&quot;), %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 अस्वीकार: %2</translation>
    </message>
    <message>
        <source>%1 message download failed: %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 why the server gave no mail.</extracomment>
        <translation>%1 से संदेश डाउनलोड विफल: %2</translation>
    </message>
    <message>
        <source>IMAP mailbox selection failed during download: %1</source>
        <extracomment>%1 is why the server did not open the folder.</extracomment>
        <translation>डाउनलोड के दौरान IMAP मेलबॉक्स का चयन विफल: %1</translation>
    </message>
    <message>
        <source>The folder was replaced on the server since the listing (UIDVALIDITY %1, now %2)</source>
        <extracomment>%1 is the folder&apos;s UIDVALIDITY at the listing, %2 the one it has now.</extracomment>
        <translation>सूची बनने के बाद सर्वर पर फ़ोल्डर बदल दिया गया (UIDVALIDITY %1, अब %2)</translation>
    </message>
    <message>
        <source>The mail is no longer on the server</source>
        <translation>मेल अब सर्वर पर नहीं है</translation>
    </message>
    <message>
        <source>The server names more than one mail by the id %1</source>
        <extracomment>%1 is the mail&apos;s id on the server.</extracomment>
        <translation>सर्वर ID %1 से एक से अधिक मेल को नामित करता है</translation>
    </message>
    <message>
        <source>The server gave an empty mail</source>
        <translation>सर्वर ने खाली मेल दिया</translation>
    </message>
    <message>
        <source>The mail file could not be written</source>
        <translation>मेल फ़ाइल लिखी नहीं जा सकी</translation>
    </message>
    <message>
        <source>The evidence could not be registered</source>
        <translation>साक्ष्य पंजीकृत नहीं किया जा सका</translation>
    </message>
    <message>
        <source>The folder name holds a line break</source>
        <translation>फ़ोल्डर के नाम में पंक्ति विराम है</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>कनेक्ट नहीं है</translation>
    </message>
    <message>
        <source>The session with the server was stopped before its answer came.</source>
        <translation>सर्वर का उत्तर आने से पहले उसके साथ सत्र रोक दिया गया।</translation>
    </message>
</context>
<context>
    <name>MailRefusal</name>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>सर्वर ने उपयोगकर्ता नाम या पासवर्ड अस्वीकार कर दिया।</translation>
    </message>
    <message>
        <source>The server accepted the user name and password but does not let this user open the mailbox.</source>
        <translation>सर्वर ने उपयोगकर्ता नाम और पासवर्ड स्वीकार कर लिया, पर इस उपयोगकर्ता को मेलबॉक्स खोलने नहीं देता।</translation>
    </message>
    <message>
        <source>The server refused the login: the account&apos;s password has expired.</source>
        <translation>सर्वर ने लॉगिन अस्वीकार कर दिया: खाते का पासवर्ड समाप्त हो गया है।</translation>
    </message>
    <message>
        <source>The server refused the login: the account is locked or disabled by its administrator.</source>
        <translation>सर्वर ने लॉगिन अस्वीकार कर दिया: खाता उसके व्यवस्थापक द्वारा लॉक या अक्षम किया गया है।</translation>
    </message>
    <message>
        <source>The server cannot open the account at present.</source>
        <translation>सर्वर अभी खाता नहीं खोल सकता।</translation>
    </message>
    <message>
        <source>The mailbox is locked by another session.</source>
        <translation>मेलबॉक्स किसी अन्य सत्र द्वारा लॉक है।</translation>
    </message>
    <message>
        <source>The server allows no new login yet: the last one was too recent.</source>
        <translation>सर्वर अभी नया लॉगिन नहीं होने देता: पिछला लॉगिन बहुत हाल में हुआ था।</translation>
    </message>
    <message>
        <source>The server refuses the login over this connection.</source>
        <translation>सर्वर इस कनेक्शन पर लॉगिन अस्वीकार करता है।</translation>
    </message>
    <message>
        <source>The server cannot open the mailbox: it is disabled or has a lasting fault.</source>
        <translation>सर्वर मेलबॉक्स नहीं खोल सकता: यह अक्षम है या इसमें स्थायी खराबी है।</translation>
    </message>
    <message>
        <source>The server refused the login.</source>
        <translation>सर्वर ने लॉगिन अस्वीकार कर दिया।</translation>
    </message>
    <message>
        <source>%1 The server answered: %2</source>
        <extracomment>%1 is the sentence of why the login failed, %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 सर्वर का उत्तर: %2</translation>
    </message>
</context>
<context>
    <name>NetworkFailure</name>
    <message>
        <source>the server closed the connection before it answered</source>
        <translation>सर्वर ने उत्तर देने से पहले कनेक्शन बंद कर दिया</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found</source>
        <translation>सर्वर का पता नहीं मिला</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>सर्वर ने समय पर उत्तर नहीं दिया</translation>
    </message>
    <message>
        <source>the server did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>सर्वर ने %1 ms के भीतर उत्तर नहीं दिया</translation>
    </message>
    <message>
        <source>the request was cancelled</source>
        <translation>अनुरोध रद्द कर दिया गया</translation>
    </message>
    <message>
        <source>the secure connection to the server could not be established</source>
        <translation>सर्वर से सुरक्षित कनेक्शन स्थापित नहीं हो सका</translation>
    </message>
    <message>
        <source>the network is not available</source>
        <translation>नेटवर्क उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>the proxy could not carry the request</source>
        <translation>प्रॉक्सी अनुरोध आगे नहीं भेज सका</translation>
    </message>
    <message>
        <source>the server redirected the request too often or to an insecure address</source>
        <translation>सर्वर ने अनुरोध को बहुत बार या किसी असुरक्षित पते पर पुनर्निर्देशित किया</translation>
    </message>
    <message>
        <source>the server answered with HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>सर्वर ने HTTP स्थिति %1 के साथ उत्तर दिया</translation>
    </message>
    <message>
        <source>the request failed (%1)</source>
        <extracomment>%1 is the network layer&apos;s name of an error that has no words of its own (&quot;UnknownNetworkError&quot;).</extracomment>
        <translation>अनुरोध विफल रहा (%1)</translation>
    </message>
    <message>
        <source>the answer is not a PDF document</source>
        <translation>उत्तर PDF दस्तावेज़ नहीं है</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>Not connected</source>
        <translation>कनेक्ट नहीं है</translation>
    </message>
    <message>
        <source>ACQUIRING...</source>
        <translation>अधिग्रहण जारी है...</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>पहुँच योग्य नहीं</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
</context>
<context>
    <name>RRLive</name>
    <message>
        <source>request/response</source>
        <translation>अनुरोध/प्रतिक्रिया</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>अवरुद्ध</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>नियम</translation>
    </message>
    <message>
        <source>NOTIFICATION</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>You have new alerts!</source>
        <translation>आपके लिए नए अलर्ट हैं!</translation>
    </message>
</context>
<context>
    <name>RecordingSound</name>
    <message>
        <source>no sound recording program was found (parec, parecord, pacat, pw-record or pw-cat)</source>
        <translation>कोई ध्वनि रिकॉर्डिंग प्रोग्राम नहीं मिला (parec, parecord, pacat, pw-record या pw-cat)</translation>
    </message>
    <message>
        <source>no sound server (PulseAudio or PipeWire) gave a source to record</source>
        <translation>किसी भी साउंड सर्वर (PulseAudio या PipeWire) ने रिकॉर्ड करने के लिए कोई स्रोत नहीं दिया</translation>
    </message>
    <message>
        <source>the recorded window&apos;s sound could not be routed to the recording</source>
        <translation>रिकॉर्ड की गई विंडो की ध्वनि रिकॉर्डिंग तक नहीं पहुँचाई जा सकी</translation>
    </message>
    <message>
        <source>the PipeWire recording program cannot hand over raw sound</source>
        <translation>PipeWire रिकॉर्डिंग प्रोग्राम कच्ची ध्वनि नहीं सौंप सकता</translation>
    </message>
    <message>
        <source>the sound recording program did not start</source>
        <translation>ध्वनि रिकॉर्डिंग प्रोग्राम शुरू नहीं हुआ</translation>
    </message>
    <message>
        <source>the sound could not be encoded</source>
        <translation>ध्वनि को एन्कोड नहीं किया जा सका</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>पेज %1 / %2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>सक्षम</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>अक्षम</translation>
    </message>
    <message>
        <source>Packaging warning: %1 %2: %3 (%4)</source>
        <translation>पैकेजिंग चेतावनी: %1 %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Acquisition Report</source>
        <translation>अधिग्रहण रिपोर्ट</translation>
    </message>
    <message>
        <source>ACQUISITION OPTIONS</source>
        <translation>अधिग्रहण विकल्प</translation>
    </message>
    <message>
        <source>PARENTS DETAILS</source>
        <translation>मूल केस विवरण</translation>
    </message>
    <message>
        <source>Parent Case ID:</source>
        <translation>मूल केस ID:</translation>
    </message>
    <message>
        <source>ACQUISITION SUMMARY</source>
        <translation>अधिग्रहण सारांश</translation>
    </message>
    <message>
        <source>Acquisition ID:</source>
        <translation>अधिग्रहण ID:</translation>
    </message>
    <message>
        <source>Acquisition Name:</source>
        <translation>अधिग्रहण का नाम:</translation>
    </message>
    <message>
        <source>Acquisition Type:</source>
        <translation>अधिग्रहण का प्रकार:</translation>
    </message>
    <message>
        <source>Acquisition Comment:</source>
        <translation>अधिग्रहण टिप्पणी:</translation>
    </message>
    <message>
        <source>Email server:</source>
        <translation>ईमेल सर्वर:</translation>
    </message>
    <message>
        <source>Mailbox Account:</source>
        <translation>मेलबॉक्स खाता:</translation>
    </message>
    <message>
        <source>Creation Time (selected time zone):</source>
        <translation>निर्माण समय (चुना गया समय क्षेत्र):</translation>
    </message>
    <message>
        <source>Closure Time (selected time zone):</source>
        <translation>समापन समय (चुना गया समय क्षेत्र):</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>अवधि:</translation>
    </message>
    <message>
        <source>Operator Name:</source>
        <translation>ऑपरेटर का नाम:</translation>
    </message>
    <message>
        <source>Quorvex Version:</source>
        <translation>Quorvex संस्करण:</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>अधिग्रहण पैकेज विवरण और हैश मान</translation>
    </message>
    <message>
        <source>Available acquisition data has been included in an archive (.zip file), saved and hashed with the following specifications</source>
        <translation>उपलब्ध अधिग्रहण डेटा को एक आर्काइव (.zip फ़ाइल) में शामिल किया गया, सहेजा गया और निम्नलिखित विनिर्देशों के साथ उसका हैश बनाया गया</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>File Size (Bytes):</source>
        <translation>फ़ाइल आकार (बाइट):</translation>
    </message>
    <message>
        <source>Creation Date (selected time zone):</source>
        <translation>निर्माण तिथि (चुना गया समय क्षेत्र):</translation>
    </message>
    <message>
        <source>MD5_128 Hash:</source>
        <translation>MD5_128 हैश:</translation>
    </message>
    <message>
        <source>SHA2_256 Hash:</source>
        <translation>SHA2_256 हैश:</translation>
    </message>
    <message>
        <source>SHA3_256 Hash:</source>
        <translation>SHA3_256 हैश:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>वीडियो रिकॉर्डिंग:</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online:</source>
        <translation>प्रत्येक साक्ष्य रिपोर्ट ऑनलाइन सहेजें:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>रीयल-टाइम साक्ष्य टाइमस्टैम्प:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP):</source>
        <translation>सिस्टम नेटवर्क ट्रैफ़िक डंप (PCAP):</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR):</source>
        <translation>एप्लिकेशन नेटवर्क ट्रैफ़िक डंप (HAR):</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog):</source>
        <translation>Chromium नेटवर्क ऑडिट (NetLog):</translation>
    </message>
    <message>
        <source>Automatic Tests:</source>
        <translation>स्वचालित परीक्षण:</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>WHOIS डेटा प्राप्त करें:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>सुरक्षित डाउनलोड:</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>स्वचालित कुकी सहमति:</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>सभी स्वीकार करें</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>सभी अस्वीकार करें</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>यूज़र एजेंट:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>फ़ॉलबैक के साथ सुरक्षित</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>केवल सुरक्षित</translation>
    </message>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>HTTPS पर DNS:</translation>
    </message>
    <message>
        <source>ACQUISITION NETWORK ENVIRONMENT:</source>
        <translation>अधिग्रहण नेटवर्क परिवेश:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>सार्वजनिक IP:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>निकास देश:</translation>
    </message>
    <message>
        <source>Proxy IP Used:</source>
        <translation>प्रयुक्त प्रॉक्सी IP:</translation>
    </message>
    <message>
        <source>PCAP SHA2_256 Hash:</source>
        <translation>PCAP SHA2_256 हैश:</translation>
    </message>
    <message>
        <source>TShark Version:</source>
        <translation>TShark संस्करण:</translation>
    </message>
    <message>
        <source>TShark SHA2_256 Hash:</source>
        <translation>TShark SHA2_256 हैश:</translation>
    </message>
    <message>
        <source>In order to be able to decrypt in the future the SSL traffic contained inside the PCAP, the below SSL keys have been saved from the web browser profile.</source>
        <translation>भविष्य में PCAP के अंदर मौजूद SSL ट्रैफ़िक को डिक्रिप्ट कर पाने के लिए, नीचे दी गई SSL कुंजियाँ वेब ब्राउज़र प्रोफ़ाइल से सहेजी गई हैं।</translation>
    </message>
    <message>
        <source>SSL/TLS Keys File:</source>
        <translation>SSL/TLS कुंजी फ़ाइल:</translation>
    </message>
    <message>
        <source>SSL/TLS Folder:</source>
        <translation>SSL/TLS फ़ोल्डर:</translation>
    </message>
    <message>
        <source>SSL/TLS SHA2_256 Hash:</source>
        <translation>SSL/TLS SHA2_256 हैश:</translation>
    </message>
    <message>
        <source>Available HTTP(S) traffic observed by the Quorvex browser was saved in HTTP Archive (HAR) format with the following specifications. This is a best-effort application-level artifact, not a packet capture</source>
        <translation>Quorvex ब्राउज़र द्वारा देखा गया उपलब्ध HTTP(S) ट्रैफ़िक निम्नलिखित विनिर्देशों के साथ HTTP Archive (HAR) फ़ॉर्मेट में सहेजा गया। यह सर्वोत्तम-प्रयास आधारित एप्लिकेशन-स्तरीय आर्टिफ़ैक्ट है, पैकेट कैप्चर नहीं</translation>
    </message>
    <message>
        <source>HAR Filename:</source>
        <translation>HAR फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>HAR File Size (Bytes):</source>
        <translation>HAR फ़ाइल आकार (बाइट):</translation>
    </message>
    <message>
        <source>HAR SHA2_256 Hash:</source>
        <translation>HAR SHA2_256 हैश:</translation>
    </message>
    <message>
        <source>NetLog Filename:</source>
        <translation>NetLog फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>NetLog File Size (Bytes):</source>
        <translation>NetLog फ़ाइल आकार (बाइट):</translation>
    </message>
    <message>
        <source>NetLog SHA2_256 Hash:</source>
        <translation>NetLog SHA2_256 हैश:</translation>
    </message>
    <message>
        <source>Capture Mode:</source>
        <translation>कैप्चर मोड:</translation>
    </message>
    <message>
        <source>The browser terminated abnormally; NetLog may be incomplete</source>
        <translation>ब्राउज़र असामान्य रूप से बंद हुआ; NetLog अपूर्ण हो सकता है</translation>
    </message>
    <message>
        <source>Chromium NetLog was enabled, but the artifact was not created or could not be read</source>
        <translation>Chromium NetLog सक्षम था, लेकिन आर्टिफ़ैक्ट नहीं बना या पढ़ा नहीं जा सका</translation>
    </message>
    <message>
        <source>Chromium NetLog capture was disabled</source>
        <translation>Chromium NetLog कैप्चर अक्षम था</translation>
    </message>
    <message>
        <source>ACQUISITION SESSION VIDEO RECORDING:</source>
        <translation>अधिग्रहण सत्र की वीडियो रिकॉर्डिंग:</translation>
    </message>
    <message>
        <source>Video recording was disabled for this acquisition</source>
        <translation>इस अधिग्रहण के लिए वीडियो अक्षम था</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>फ़ोल्डर:</translation>
    </message>
    <message>
        <source>Video Logs:</source>
        <translation>वीडियो लॉग:</translation>
    </message>
    <message>
        <source>LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:</source>
        <translation>इस अधिग्रहण सत्र का हिस्सा बने साक्ष्यों की सूची:</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>क्र.</translation>
    </message>
    <message>
        <source>Evidence Type</source>
        <translation>साक्ष्य प्रकार</translation>
    </message>
    <message>
        <source>Evidence Package Filename</source>
        <translation>साक्ष्य पैकेज फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>Integrity Hash (SHA2_256)</source>
        <translation>अखंडता हैश (SHA2_256)</translation>
    </message>
    <message>
        <source>No evidence was collected during this acquisition.</source>
        <translation>इस अधिग्रहण के दौरान कोई साक्ष्य एकत्र नहीं किया गया।</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>टिप्पणी:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>डिवाइस ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>शीर्षक:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>UA:</source>
        <translation>UA:</translation>
    </message>
    <message>
        <source>Title Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>बायाँ शीर्षक:</translation>
    </message>
    <message>
        <source>URL Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>बायाँ URL:</translation>
    </message>
    <message>
        <source>UA Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>बायाँ UA:</translation>
    </message>
    <message>
        <source>Title Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>दायाँ शीर्षक:</translation>
    </message>
    <message>
        <source>URL Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>दायाँ URL:</translation>
    </message>
    <message>
        <source>UA Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>दायाँ UA:</translation>
    </message>
    <message>
        <source>Evidence preview is unavailable.</source>
        <translation>साक्ष्य पूर्वावलोकन उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Download File Name</source>
        <translation>डाउनलोड फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>Video file information is unavailable.</source>
        <translation>वीडियो फ़ाइल की जानकारी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Video file name:</source>
        <translation>वीडियो फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>Downloaded file name:</source>
        <translation>डाउनलोड की गई फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>Video title:</source>
        <translation>वीडियो शीर्षक:</translation>
    </message>
    <message>
        <source>Video URL:</source>
        <translation>वीडियो URL:</translation>
    </message>
    <message>
        <source>Video file hash (SHA2_256):</source>
        <translation>वीडियो फ़ाइल हैश (SHA2_256):</translation>
    </message>
    <message>
        <source>Downloaded file hash (SHA2_256):</source>
        <translation>डाउनलोड की गई फ़ाइल का हैश (SHA2_256):</translation>
    </message>
    <message>
        <source>Evidence %1 (continued)</source>
        <translation>साक्ष्य %1 (जारी)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>यूज़र एजेंट</translation>
    </message>
    <message>
        <source>Evidence Report</source>
        <translation>साक्ष्य रिपोर्ट</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>डिवाइस ID</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Parent Case ID</source>
        <translation>मूल केस ID</translation>
    </message>
    <message>
        <source>Parent Acquisition ID</source>
        <translation>मूल अधिग्रहण ID</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>साक्ष्य ID</translation>
    </message>
    <message>
        <source>Evidence Owner</source>
        <translation>साक्ष्य स्वामी</translation>
    </message>
    <message>
        <source>Investigator Name</source>
        <translation>जाँचकर्ता का नाम</translation>
    </message>
    <message>
        <source>Timestamp
(display time zone)</source>
        <translation>टाइमस्टैम्प
(प्रदर्शन समय क्षेत्र)</translation>
    </message>
    <message>
        <source>Display Time Zone</source>
        <translation>प्रदर्शन समय क्षेत्र</translation>
    </message>
    <message>
        <source>Quorvex Version</source>
        <translation>Quorvex संस्करण</translation>
    </message>
    <message>
        <source>Kalvent Version</source>
        <translation>Kalvent संस्करण</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>EVIDENCE SUMMARY</source>
        <translation>साक्ष्य सारांश</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>टिप्पणी</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>साक्ष्य विवरण</translation>
    </message>
    <message>
        <source>EVIDENCE PREVIEW</source>
        <translation>साक्ष्य पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>मूल फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>Secure Archive Name</source>
        <translation>सुरक्षित आर्काइव का नाम</translation>
    </message>
    <message>
        <source>Archive Password</source>
        <translation>आर्काइव पासवर्ड</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>SHA2_256 Hash</source>
        <translation>SHA2_256 हैश</translation>
    </message>
    <message>
        <source>SECURED FILE DOWNLOAD INFORMATION</source>
        <translation>सुरक्षित फ़ाइल डाउनलोड जानकारी</translation>
    </message>
    <message>
        <source>FILE DOWNLOAD INFORMATION</source>
        <translation>फ़ाइल डाउनलोड जानकारी</translation>
    </message>
    <message>
        <source>Video Title</source>
        <translation>वीडियो शीर्षक</translation>
    </message>
    <message>
        <source>Original Video URL</source>
        <translation>मूल वीडियो URL</translation>
    </message>
    <message>
        <source>Video File Name</source>
        <translation>वीडियो फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>VIDEO DETAILS</source>
        <translation>वीडियो विवरण</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>वीडियो URL</translation>
    </message>
    <message>
        <source>ASSOCIATED DOWNLOADS</source>
        <translation>संबद्ध डाउनलोड</translation>
    </message>
    <message>
        <source>EVIDENCE PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>साक्ष्य पैकेज विवरण और हैश मान</translation>
    </message>
    <message>
        <source>File Size (Bytes)</source>
        <translation>फ़ाइल आकार (बाइट)</translation>
    </message>
    <message>
        <source>Creation Date
(display time zone)</source>
        <translation>निर्माण तिथि
(प्रदर्शन समय क्षेत्र)</translation>
    </message>
    <message>
        <source>MD5_128 Hash</source>
        <translation>MD5_128 हैश</translation>
    </message>
    <message>
        <source>SHA3_256 Hash</source>
        <translation>SHA3_256 हैश</translation>
    </message>
    <message>
        <source>The entire evidence content has been included into an archive (.zip file), saved and hashed as below:</source>
        <translation>साक्ष्य की पूरी सामग्री एक आर्काइव (.zip फ़ाइल) में शामिल की गई, सहेजी गई और उसका हैश नीचे दिए अनुसार बनाया गया:</translation>
    </message>
    <message>
        <source>SOCIAL PROFILE METADATA</source>
        <translation>सोशल प्रोफ़ाइल मेटाडेटा</translation>
    </message>
    <message>
        <source>SOCIAL POST METADATA</source>
        <translation>सोशल पोस्ट मेटाडेटा</translation>
    </message>
    <message>
        <source> - LEFT BROWSER</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation> - बायाँ ब्राउज़र</translation>
    </message>
    <message>
        <source> - RIGHT BROWSER</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation> - दायाँ ब्राउज़र</translation>
    </message>
    <message>
        <source> (from URL)</source>
        <translation> (URL से)</translation>
    </message>
    <message>
        <source>Conflict: </source>
        <translation>विरोध: </translation>
    </message>
    <message>
        <source>Unresolved: </source>
        <translation>अनसुलझा: </translation>
    </message>
    <message>
        <source> | %1 further candidates; see metadata artifact</source>
        <translation> | %1 और उम्मीदवार; मेटाडेटा आर्टिफ़ैक्ट देखें</translation>
    </message>
    <message>
        <source>, %1 fractional digits</source>
        <translation>, %1 भिन्नात्मक अंक</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>प्लेटफ़ॉर्म</translation>
    </message>
    <message>
        <source>Document URL</source>
        <translation>दस्तावेज़ URL</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>लक्ष्य URL</translation>
    </message>
    <message>
        <source>Publication raw value</source>
        <translation>प्रकाशन का रॉ मान</translation>
    </message>
    <message>
        <source>Profile detail</source>
        <translation>प्रोफ़ाइल विवरण</translation>
    </message>
    <message>
        <source>Reaction</source>
        <translation>रिएक्शन</translation>
    </message>
    <message>
        <source>Profile details omitted</source>
        <translation>प्रोफ़ाइल विवरण छोड़े गए</translation>
    </message>
    <message>
        <source>Reaction items omitted</source>
        <translation>रिएक्शन आइटम छोड़े गए</translation>
    </message>
    <message>
        <source>Profile detail observations omitted</source>
        <translation>प्रोफ़ाइल विवरण अवलोकन छोड़े गए</translation>
    </message>
    <message>
        <source>Reaction observations omitted</source>
        <translation>रिएक्शन अवलोकन छोड़े गए</translation>
    </message>
    <message>
        <source>Rule version</source>
        <translation>नियम संस्करण</translation>
    </message>
    <message>
        <source>Observed at UTC</source>
        <translation>देखा गया (UTC)</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>प्रेषक</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>ईमेल विषय</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1 (%2): the request and response bodies observed from then on were not stored, and the HAR entries from then on hold none</source>
        <translation>ट्रैफ़िक स्टोर ने %1 पर लिखना बंद कर दिया (%2): तब से देखे गए अनुरोध और प्रतिक्रिया के बॉडी सहेजे नहीं गए, और तब से की HAR प्रविष्टियों में कोई बॉडी नहीं है</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>प्रॉक्सी:</translation>
    </message>
    <message numerus="yes">
        <source>When the acquisition was closed, %n response(s) were still loading: the HAR holds each as cut by the close, incomplete, with the reason and the bytes received until then</source>
        <translation>
            <numerusform>अधिग्रहण बंद होने पर %n प्रतिक्रिया अभी लोड हो रही थी: HAR उसे बंद होने से कटी, अधूरी, कारण और तब तक प्राप्त बाइट्स के साथ रखता है</numerusform>
            <numerusform>अधिग्रहण बंद होने पर %n प्रतिक्रियाएँ अभी लोड हो रही थीं: HAR हर एक को बंद होने से कटी, अधूरी, कारण और तब तक प्राप्त बाइट्स के साथ रखता है</numerusform>
        </translation>
    </message>
    <message>
        <source>When the acquisition was closed, responses were still loading whose number the page did not tell in time: the HAR holds each it saw as cut by the close, incomplete, with the reason</source>
        <translation>अधिग्रहण बंद होने पर ऐसी प्रतिक्रियाएँ अभी लोड हो रही थीं जिनकी संख्या पेज ने समय पर नहीं बताई: HAR देखी गई हर एक को बंद होने से कटी, अधूरी, कारण के साथ रखता है</translation>
    </message>
    <message>
        <source>The traffic of these tabs was not captured, and the HAR holds none of their requests and responses: %1</source>
        <translation>इन टैब का ट्रैफ़िक कैप्चर नहीं हुआ, और HAR में उनके कोई अनुरोध और प्रतिक्रियाएँ नहीं हैं: %1</translation>
    </message>
    <message>
        <source>The evidence contains a screenshot taken by the user using %1 Browser</source>
        <translation>साक्ष्य में उपयोगकर्ता द्वारा %1 ब्राउज़र से लिया गया स्क्रीनशॉट है</translation>
    </message>
    <message>
        <source>The evidence contains one or more screenshots that represent the entire loaded content inside the %1 Browser Tab.</source>
        <translation>साक्ष्य में एक या अधिक स्क्रीनशॉट हैं जो %1 ब्राउज़र टैब में लोड की गई पूरी सामग्री दिखाते हैं।</translation>
    </message>
    <message>
        <source>The evidence contains the source code extracted from the page loaded inside the %1 Browser Tab.</source>
        <translation>साक्ष्य में %1 ब्राउज़र टैब में लोड किए गए पेज से निकाला गया स्रोत कोड है।</translation>
    </message>
    <message>
        <source>The evidence contains a file downloaded by the user using %1 Browser</source>
        <translation>साक्ष्य में उपयोगकर्ता द्वारा %1 ब्राउज़र से डाउनलोड की गई फ़ाइल है</translation>
    </message>
    <message>
        <source>The evidence contains a region defined by user %1 Browser</source>
        <translation>साक्ष्य में उपयोगकर्ता द्वारा %1 ब्राउज़र में तय किया गया क्षेत्र है</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>गोपनीय</translation>
    </message>
    <message>
        <source>Save System Info:</source>
        <translation>सिस्टम जानकारी सहेजें:</translation>
    </message>
    <message>
        <source>Save Certificates:</source>
        <translation>प्रमाणपत्र सहेजें:</translation>
    </message>
    <message>
        <source>Advanced Resources Collection:</source>
        <translation>उन्नत संसाधन संग्रह:</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection:</source>
        <translation>उन्नत कुकी संग्रह:</translation>
    </message>
    <message>
        <source>Content Language:</source>
        <translation>सामग्री की भाषा:</translation>
    </message>
    <message>
        <source>PCAP Filename:</source>
        <translation>PCAP फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was enabled, but the artifact was not created or could not be read</source>
        <translation>एप्लिकेशन नेटवर्क ट्रैफ़िक डंप (HAR) सक्षम था, लेकिन आर्टिफ़ैक्ट नहीं बना या पढ़ा नहीं जा सका</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was disabled</source>
        <translation>एप्लिकेशन नेटवर्क ट्रैफ़िक डंप (HAR) अक्षम था</translation>
    </message>
    <message>
        <source>No SSL keys have been saved from the web browser profile.</source>
        <translation>वेब ब्राउज़र प्रोफ़ाइल से कोई SSL कुंजी सहेजी नहीं गई है।</translation>
    </message>
    <message>
        <source>The Network PCAP File holds no traffic to decrypt; the below SSL keys, which the web browser logged during the session, have been saved from the web browser profile.</source>
        <translation>नेटवर्क PCAP फ़ाइल में डिक्रिप्ट करने के लिए कोई ट्रैफ़िक नहीं है; नीचे दी गई SSL कुंजियाँ, जिन्हें वेब ब्राउज़र ने सत्र के दौरान लॉग किया, वेब ब्राउज़र प्रोफ़ाइल से सहेजी गई हैं।</translation>
    </message>
    <message>
        <source>PCAP File Size (Bytes):</source>
        <translation>PCAP फ़ाइल आकार (बाइट):</translation>
    </message>
    <message>
        <source>The web browser logged no SSL keys during the session: the below file, saved from the web browser profile, is empty.</source>
        <translation>वेब ब्राउज़र ने सत्र के दौरान कोई SSL कुंजी लॉग नहीं की: नीचे दी गई फ़ाइल, जो वेब ब्राउज़र प्रोफ़ाइल से सहेजी गई है, खाली है।</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>निर्माण समय:</translation>
    </message>
    <message>
        <source>Closure Time:</source>
        <translation>समापन समय:</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>निर्माण तिथि:</translation>
    </message>
    <message>
        <source>Network traffic for this acquisition was disabled.</source>
        <translation>इस अधिग्रहण के लिए नेटवर्क ट्रैफ़िक अक्षम था।</translation>
    </message>
    <message>
        <source>The network traffic of the entire acquisition session has been saved and the resulting Network PCAP File was saved with the following specifications.</source>
        <translation>पूरे अधिग्रहण सत्र का नेटवर्क ट्रैफ़िक सहेजा गया और परिणामी नेटवर्क PCAP फ़ाइल निम्नलिखित विनिर्देशों के साथ सहेजी गई।</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the Network PCAP File holds no traffic.</source>
        <translation>अधिग्रहण सत्र का नेटवर्क ट्रैफ़िक कैप्चर नहीं हुआ: नेटवर्क PCAP फ़ाइल में कोई ट्रैफ़िक नहीं है।</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured.</source>
        <translation>अधिग्रहण सत्र का नेटवर्क ट्रैफ़िक कैप्चर नहीं हुआ।</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2), and the Network PCAP File holds no traffic.</source>
        <translation>अधिग्रहण सत्र का नेटवर्क ट्रैफ़िक कैप्चर नहीं हुआ: कैप्चर %1 पर विफल हुआ (%2), और नेटवर्क PCAP फ़ाइल में कोई ट्रैफ़िक नहीं है।</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2).</source>
        <translation>अधिग्रहण सत्र का नेटवर्क ट्रैफ़िक कैप्चर नहीं हुआ: कैप्चर %1 पर विफल हुआ (%2)।</translation>
    </message>
    <message>
        <source>The network traffic capture of the acquisition session ended early, at %1 (%2): the resulting Network PCAP File holds only the traffic until then and was saved with the following specifications.</source>
        <translation>अधिग्रहण सत्र के नेटवर्क ट्रैफ़िक का कैप्चर समय से पहले %1 पर समाप्त हुआ (%2): परिणामी नेटवर्क PCAP फ़ाइल में केवल तब तक का ट्रैफ़िक है और इसे निम्नलिखित विनिर्देशों के साथ सहेजा गया।</translation>
    </message>
    <message>
        <source>The Network PCAP File was not created or could not be read.</source>
        <translation>नेटवर्क PCAP फ़ाइल नहीं बनी या पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>निर्माण तिथि</translation>
    </message>
    <message>
        <source>%1 (%2 over TLS)</source>
        <extracomment>%1 is the server&apos;s address and port, %2 the protocol (&quot;IMAP&quot;, &quot;POP3&quot;).</extracomment>
        <translation>%1 (TLS पर %2)</translation>
    </message>
    <message>
        <source>ACQUISITION WARNINGS</source>
        <translation>अधिग्रहण की चेतावनियाँ</translation>
    </message>
    <message>
        <source>These warnings and failures were noted during the acquisition, each with its reason:</source>
        <translation>अधिग्रहण के दौरान ये चेतावनियाँ और विफलताएँ दर्ज की गईं, प्रत्येक अपने कारण के साथ:</translation>
    </message>
    <message>
        <source>Dump Images:</source>
        <translation>छवियाँ डंप करें:</translation>
    </message>
    <message>
        <source>Download Video:</source>
        <translation>वीडियो डाउनलोड करें:</translation>
    </message>
    <message>
        <source>The video recording of the acquisition session lasts %1 of the session&apos;s %2. The resulting Video File was saved with the following specifications</source>
        <translation>अधिग्रहण सत्र की वीडियो रिकॉर्डिंग सत्र की %2 अवधि में से %1 की है। परिणामी वीडियो फ़ाइल निम्नलिखित विनिर्देशों के साथ सहेजी गई</translation>
    </message>
    <message>
        <source>Video recording was enabled for this acquisition, but no length of its video was recorded</source>
        <translation>इस अधिग्रहण के लिए वीडियो रिकॉर्डिंग सक्षम थी, लेकिन उसके वीडियो की अवधि दर्ज नहीं हुई</translation>
    </message>
    <message>
        <source>Title Left Browser</source>
        <extracomment>The page title of the main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>बाएँ ब्राउज़र का शीर्षक</translation>
    </message>
    <message>
        <source>URL Left Browser</source>
        <translation>बाएँ ब्राउज़र का URL</translation>
    </message>
    <message>
        <source>User Agent
Left Browser</source>
        <extracomment>The user agent of the main view of the split window (see &quot;Title Left Browser&quot;).</extracomment>
        <translation>यूज़र एजेंट
बायाँ ब्राउज़र</translation>
    </message>
    <message>
        <source>Title Right Browser</source>
        <extracomment>The page title of the split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>दाएँ ब्राउज़र का शीर्षक</translation>
    </message>
    <message>
        <source>URL Right Browser</source>
        <translation>दाएँ ब्राउज़र का URL</translation>
    </message>
    <message>
        <source>User Agent
Right Browser</source>
        <extracomment>The user agent of the split view (see &quot;Title Right Browser&quot;).</extracomment>
        <translation>यूज़र एजेंट
दायाँ ब्राउज़र</translation>
    </message>
    <message>
        <source>Device ID Left Browser</source>
        <extracomment>The address of the main view of the split window (see &quot;Title Left Browser&quot;); of a device, its identifier.</extracomment>
        <translation>बाएँ ब्राउज़र की डिवाइस ID</translation>
    </message>
    <message>
        <source>Device ID Right Browser</source>
        <extracomment>The address of the split view (see &quot;Title Right Browser&quot;); of a device, its identifier.</extracomment>
        <translation>दाएँ ब्राउज़र की डिवाइस ID</translation>
    </message>
    <message>
        <source>Email Subject:</source>
        <translation>ईमेल विषय:</translation>
    </message>
    <message>
        <source>Email Server ID:</source>
        <translation>सर्वर पर ईमेल ID:</translation>
    </message>
    <message>
        <source>Email Timestamp:</source>
        <translation>ईमेल टाइमस्टैम्प:</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>प्रेषक:</translation>
    </message>
    <message>
        <source>Email Server ID</source>
        <translation>सर्वर पर ईमेल ID</translation>
    </message>
    <message>
        <source>Email Timestamp</source>
        <translation>ईमेल टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Recorded Source:</source>
        <translation>रिकॉर्ड किया गया स्रोत:</translation>
    </message>
    <message>
        <source>Error Page</source>
        <translation>त्रुटि पेज</translation>
    </message>
</context>
<context>
    <name>RuleActionList</name>
    <message>
        <source>Action</source>
        <translation>क्रिया</translation>
    </message>
</context>
<context>
    <name>RuleActionOptions</name>
    <message>
        <source>No action selected</source>
        <translation>कोई क्रिया नहीं चुनी गई</translation>
    </message>
    <message>
        <source>No options for this action</source>
        <translation>इस क्रिया के लिए कोई विकल्प नहीं</translation>
    </message>
</context>
<context>
    <name>RuleAssistantDialog</name>
    <message>
        <source>Rule Assistant</source>
        <translation>नियम सहायक</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Close Rule Assistant</source>
        <translation>नियम सहायक बंद करें</translation>
    </message>
    <message>
        <source>Valid rule drafts: %1</source>
        <translation>मान्य नियम ड्राफ़्ट: %1</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>नियम जोड़ें</translation>
    </message>
    <message>
        <source>Add rules</source>
        <translation>नियम जोड़ें</translation>
    </message>
    <message>
        <source>Describe a rule...</source>
        <translation>कोई नियम बताएँ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
</context>
<context>
    <name>RuleAssistantLogic</name>
    <message>
        <source>I could not understand that as a supported ZOLT rule. No changes were made. Try, for example:</source>
        <translation>मैं इसे समर्थित ZOLT नियम के रूप में नहीं समझ सका। कोई परिवर्तन नहीं किया गया। उदाहरण के लिए यह आज़माएँ:</translation>
    </message>
    <message>
        <source>Rule draft is ready.</source>
        <translation>नियम का ड्राफ़्ट तैयार है।</translation>
    </message>
    <message>
        <source>The model returned an invalid rule draft.</source>
        <translation>मॉडल ने अमान्य नियम ड्राफ़्ट लौटाया।</translation>
    </message>
    <message>
        <source>Unsupported scope: %1</source>
        <translation>असमर्थित दायरा: %1</translation>
    </message>
    <message>
        <source>%1 is not supported by %2.</source>
        <translation>%1, %2 द्वारा समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>%1 is not valid for %2.</source>
        <translation>%1, %2 के लिए मान्य नहीं है।</translation>
    </message>
    <message>
        <source>%1 needs a condition value.</source>
        <translation>%1 के लिए शर्त का मान आवश्यक है।</translation>
    </message>
    <message>
        <source>%1 needs at least one comma-separated value.</source>
        <translation>%1 के लिए कम से कम एक अल्पविराम-पृथक मान आवश्यक है।</translation>
    </message>
    <message>
        <source>%1 needs a numeric value.</source>
        <translation>%1 के लिए संख्यात्मक मान आवश्यक है।</translation>
    </message>
    <message>
        <source>The generated rule has no actions.</source>
        <translation>बनाए गए नियम में कोई क्रिया नहीं है।</translation>
    </message>
    <message>
        <source>%1 is not valid for the selected %2 conditions.</source>
        <translation>%1 चुनी गई %2 शर्तों के लिए मान्य नहीं है।</translation>
    </message>
    <message>
        <source>The model generated %1 more than once.</source>
        <translation>मॉडल ने %1 एक से अधिक बार बनाया।</translation>
    </message>
    <message>
        <source>%1 does not support %2.</source>
        <translation>%1, %2 का समर्थन नहीं करता।</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 के लिए %2 आवश्यक है।</translation>
    </message>
    <message>
        <source>%1 has an invalid %2.</source>
        <translation>%1 में अमान्य %2 है।</translation>
    </message>
    <message>
        <source>Generated rule</source>
        <translation>बनाया गया नियम</translation>
    </message>
    <message>
        <source>I could not use that draft: %1</source>
        <translation>मैं उस ड्राफ़्ट का उपयोग नहीं कर सका: %1</translation>
    </message>
    <message>
        <source>The generated draft failed validation: %1</source>
        <translation>बनाया गया ड्राफ़्ट सत्यापन में विफल रहा: %1</translation>
    </message>
</context>
<context>
    <name>RuleConditionList</name>
    <message>
        <source>Advanced conditions</source>
        <translation>उन्नत शर्तें</translation>
    </message>
    <message>
        <source>No conditions</source>
        <translation>कोई शर्त नहीं</translation>
    </message>
    <message>
        <source>comma-separated values</source>
        <translation>अल्पविराम-पृथक मान</translation>
    </message>
    <message>
        <source>regex pattern</source>
        <translation>रेगेक्स पैटर्न</translation>
    </message>
    <message>
        <source>number</source>
        <translation>संख्या</translation>
    </message>
    <message>
        <source>value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>कोई मान नहीं</translation>
    </message>
</context>
<context>
    <name>RuleEditorLogic</name>
    <message>
        <source>%1 must be a JSON array</source>
        <translation>%1 एक JSON ऐरे होना चाहिए</translation>
    </message>
    <message>
        <source>%1 must be a JSON object</source>
        <translation>%1 एक JSON ऑब्जेक्ट होना चाहिए</translation>
    </message>
    <message>
        <source>All (AND)</source>
        <translation>सभी (AND)</translation>
    </message>
    <message>
        <source>Any (OR)</source>
        <translation>कोई भी (OR)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>बराबर है</translation>
    </message>
    <message>
        <source>Not equals</source>
        <translation>बराबर नहीं है</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>शामिल है</translation>
    </message>
    <message>
        <source>Does not contain</source>
        <translation>शामिल नहीं है</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>से शुरू होता है</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>पर समाप्त होता है</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>रेगेक्स</translation>
    </message>
    <message>
        <source>Is true</source>
        <translation>सत्य है</translation>
    </message>
    <message>
        <source>Is false</source>
        <translation>असत्य है</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>से अधिक</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>से अधिक या बराबर</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>से कम</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>से कम या बराबर</translation>
    </message>
    <message>
        <source>In</source>
        <translation>में है</translation>
    </message>
    <message>
        <source>Not in</source>
        <translation>में नहीं है</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>नियम</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <translation> (अक्षम)</translation>
    </message>
    <message>
        <source>Condition %1 has no field</source>
        <translation>शर्त %1 में कोई फ़ील्ड नहीं है</translation>
    </message>
    <message>
        <source>Condition %1 has no value</source>
        <translation>शर्त %1 में कोई मान नहीं है</translation>
    </message>
    <message>
        <source>Condition %1 needs at least one comma-separated value</source>
        <translation>शर्त %1 के लिए कम से कम एक अल्पविराम-पृथक मान आवश्यक है</translation>
    </message>
    <message>
        <source>Condition %1 value must be numeric</source>
        <translation>शर्त %1 का मान संख्यात्मक होना चाहिए</translation>
    </message>
    <message>
        <source>Condition %1 value must be true or false</source>
        <translation>शर्त %1 का मान true या false होना चाहिए</translation>
    </message>
    <message>
        <source>Condition %1 value is not valid for %2</source>
        <translation>शर्त %1 का मान %2 के लिए मान्य नहीं है</translation>
    </message>
    <message>
        <source>Cooldown (seconds)</source>
        <translation>कूलडाउन (सेकंड)</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>कारण</translation>
    </message>
    <message>
        <source>why this was blocked</source>
        <translation>इसे क्यों अवरुद्ध किया गया</translation>
    </message>
    <message>
        <source>User message</source>
        <translation>उपयोगकर्ता संदेश</translation>
    </message>
    <message>
        <source>optional message</source>
        <translation>वैकल्पिक संदेश</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>स्तर</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>optional log message</source>
        <translation>वैकल्पिक लॉग संदेश</translation>
    </message>
    <message>
        <source>Include context</source>
        <translation>संदर्भ शामिल करें</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>गंभीरता</translation>
    </message>
    <message>
        <source>optional alert message</source>
        <translation>वैकल्पिक अलर्ट संदेश</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>human-readable event text</source>
        <translation>मानव-पठनीय घटना टेक्स्ट</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>लक्ष्य URL</translation>
    </message>
    <message>
        <source>Preserve query</source>
        <translation>क्वेरी बनाए रखें</translation>
    </message>
    <message>
        <source>Match mode</source>
        <translation>मिलान मोड</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>पैटर्न</translation>
    </message>
    <message>
        <source>text or regular expression</source>
        <translation>टेक्स्ट या रेगुलर एक्सप्रेशन</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>प्रतिस्थापन</translation>
    </message>
    <message>
        <source>replacement text (may be empty)</source>
        <translation>प्रतिस्थापन टेक्स्ट (खाली हो सकता है)</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>केस-संवेदी</translation>
    </message>
    <message>
        <source>Action %1 is not valid for the current %2 condition property</source>
        <translation>क्रिया %1 वर्तमान %2 शर्त गुण के लिए मान्य नहीं है</translation>
    </message>
    <message>
        <source>Action %1 needs %2</source>
        <translation>क्रिया %1 के लिए %2 आवश्यक है</translation>
    </message>
</context>
<context>
    <name>RuleListPanel</name>
    <message>
        <source>Rules</source>
        <translation>नियम</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>नियम</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>प्रतिलिपि बनाएँ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
</context>
<context>
    <name>RuleManagerBackend</name>
    <message>
        <source>ZOLT Rule Manager - %1</source>
        <translation>ZOLT नियम मैनेजर - %1</translation>
    </message>
    <message>
        <source>File does not exist yet. Empty rules file is ready.</source>
        <translation>फ़ाइल अभी मौजूद नहीं है। खाली नियम फ़ाइल तैयार है।</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 खोली नहीं जा सकी: %2</translation>
    </message>
    <message>
        <source>Invalid rules JSON: %1</source>
        <translation>अमान्य नियम JSON: %1</translation>
    </message>
    <message>
        <source>Invalid rules JSON: root property &apos;rules&apos; must be an array</source>
        <translation>अमान्य नियम JSON: रूट गुण &apos;rules&apos; एक ऐरे होना चाहिए</translation>
    </message>
    <message>
        <source>Unsupported rules format version</source>
        <translation>असमर्थित नियम फ़ॉर्मेट संस्करण</translation>
    </message>
    <message>
        <source>Loaded %1 rules</source>
        <translation>%1 नियम लोड किए गए</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>फ़ोल्डर %1 नहीं बनाया जा सका</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 लिखा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Could not write all data to %1: %2</source>
        <translation>%1 में सारा डेटा लिखा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Could not replace %1 safely: %2</source>
        <translation>%1 को सुरक्षित रूप से बदला नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Saved %1 rules to %2</source>
        <translation>%1 नियम %2 में सहेजे गए</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>नया नियम</translation>
    </message>
    <message>
        <source>Rule %1 has invalid action %2 for scope %3 at position %4</source>
        <translation>नियम %1 में स्थिति %4 पर दायरे %3 के लिए अमान्य क्रिया %2 है</translation>
    </message>
    <message>
        <source>Rule %1 action %2 does not support cooldown_seconds</source>
        <translation>नियम %1 की क्रिया %2 cooldown_seconds का समर्थन नहीं करती</translation>
    </message>
    <message>
        <source>Rule %1 action %2 cooldown_seconds must be a non-negative integer</source>
        <translation>नियम %1 की क्रिया %2 का cooldown_seconds एक गैर-ऋणात्मक पूर्णांक होना चाहिए</translation>
    </message>
    <message>
        <source>Rule %1 action %2 is not valid for all condition properties</source>
        <translation>नियम %1 की क्रिया %2 सभी शर्त गुणों के लिए मान्य नहीं है</translation>
    </message>
    <message>
        <source>Rule %1 RedirectToUrl action requires an absolute target URL</source>
        <translation>नियम %1 की RedirectToUrl क्रिया के लिए निरपेक्ष लक्ष्य URL आवश्यक है</translation>
    </message>
    <message>
        <source>Rule %1 TakeScreenshot action has unsupported format %2</source>
        <translation>नियम %1 की TakeScreenshot क्रिया में असमर्थित फ़ॉर्मेट %2 है</translation>
    </message>
    <message>
        <source>Rule %1 Log action has unsupported level %2</source>
        <translation>नियम %1 की Log क्रिया में असमर्थित स्तर %2 है</translation>
    </message>
    <message>
        <source>Rule %1 Alert action has unsupported severity %2</source>
        <translation>नियम %1 की Alert क्रिया में असमर्थित गंभीरता %2 है</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action requires a name</source>
        <translation>नियम %1 की CreateEvent क्रिया के लिए नाम आवश्यक है</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action has unsupported severity %2</source>
        <translation>नियम %1 की CreateEvent क्रिया में असमर्थित गंभीरता %2 है</translation>
    </message>
    <message>
        <source>Rule %1 %2 action is invalid: %3</source>
        <translation>नियम %1 की %2 क्रिया अमान्य है: %3</translation>
    </message>
    <message>
        <source>Rule %1 cooldown_seconds must be a non-negative integer</source>
        <translation>नियम %1 का cooldown_seconds एक गैर-ऋणात्मक पूर्णांक होना चाहिए</translation>
    </message>
    <message>
        <source>Rule %1 conditions must be an object</source>
        <translation>नियम %1 की शर्तें एक ऑब्जेक्ट होनी चाहिए</translation>
    </message>
    <message>
        <source>Rule %1 has empty id</source>
        <translation>नियम %1 की ID खाली है</translation>
    </message>
    <message>
        <source>Duplicate rule id: %1</source>
        <translation>दोहराई गई नियम ID: %1</translation>
    </message>
    <message>
        <source>Rule %1 has invalid scope: %2</source>
        <translation>नियम %1 का दायरा अमान्य है: %2</translation>
    </message>
    <message>
        <source>Rule %1 has invalid direction %2 for scope %3</source>
        <translation>नियम %1 में दायरे %3 के लिए अमान्य दिशा %2 है</translation>
    </message>
    <message>
        <source>Rule %1 has no actions</source>
        <translation>नियम %1 में कोई क्रिया नहीं है</translation>
    </message>
    <message>
        <source>Rules file is valid</source>
        <translation>नियम फ़ाइल मान्य है</translation>
    </message>
</context>
<context>
    <name>RuleManagerHeader</name>
    <message>
        <source>Minimize window</source>
        <translation>विंडो छोटी करें</translation>
    </message>
    <message>
        <source>Close Rule Manager</source>
        <translation>नियम मैनेजर बंद करें</translation>
    </message>
    <message>
        <source>Rule Assistant</source>
        <translation>नियम सहायक</translation>
    </message>
    <message>
        <source>New rules file</source>
        <translation>नई नियम फ़ाइल</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>नियम फ़ाइल लोड करें</translation>
    </message>
</context>
<context>
    <name>RuleManagerView</name>
    <message>
        <source>Describe the rule you want to create. I will prepare a validated draft for you to review.</source>
        <translation>वह नियम बताएँ जो आप बनाना चाहते हैं। मैं आपकी समीक्षा के लिए एक सत्यापित ड्राफ़्ट तैयार करूँगा।</translation>
    </message>
    <message>
        <source>Rule Assistant unavailable</source>
        <translation>नियम सहायक उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Could not save rules</source>
        <translation>नियम सहेजे नहीं जा सके</translation>
    </message>
    <message>
        <source>Actions removed because they are not valid for the current condition property: %1</source>
        <translation>क्रियाएँ हटाई गईं क्योंकि वे वर्तमान शर्त गुण के लिए मान्य नहीं हैं: %1</translation>
    </message>
    <message>
        <source>selected action</source>
        <translation>चुनी गई क्रिया</translation>
    </message>
    <message>
        <source>Choose a rules file first</source>
        <translation>पहले कोई नियम फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Empty rules file</source>
        <translation>खाली नियम फ़ाइल</translation>
    </message>
    <message>
        <source>Rule added</source>
        <translation>नियम जोड़ा गया</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 की प्रति</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>नियम</translation>
    </message>
    <message>
        <source>Rule duplicated</source>
        <translation>नियम की प्रतिलिपि बनाई गई</translation>
    </message>
    <message>
        <source>selected rule</source>
        <translation>चुना गया नियम</translation>
    </message>
    <message>
        <source>Rule removed</source>
        <translation>नियम हटाया गया</translation>
    </message>
    <message>
        <source>Conditions JSON Logic</source>
        <translation>शर्तें JSON Logic</translation>
    </message>
    <message>
        <source>Mapping JSON</source>
        <translation>मैपिंग JSON</translation>
    </message>
    <message>
        <source>Event JSON</source>
        <translation>घटना JSON</translation>
    </message>
    <message>
        <source>Transform JSON</source>
        <translation>रूपांतरण JSON</translation>
    </message>
    <message>
        <source>Rule id is required</source>
        <translation>नियम ID आवश्यक है</translation>
    </message>
    <message>
        <source>Direction %1 is not valid for scope %2</source>
        <translation>दिशा %1 दायरे %2 के लिए मान्य नहीं है</translation>
    </message>
    <message>
        <source>Fix the current rule before adding the generated draft.</source>
        <translation>बनाया गया ड्राफ़्ट जोड़ने से पहले वर्तमान नियम ठीक करें।</translation>
    </message>
    <message>
        <source>The generated draft could not be added: %1</source>
        <translation>बनाया गया ड्राफ़्ट जोड़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Generated rules added: %1</source>
        <translation>बनाए गए नियम जोड़े गए: %1</translation>
    </message>
    <message>
        <source>Rules added to the current file: %1</source>
        <translation>वर्तमान फ़ाइल में जोड़े गए नियम: %1</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>नियम फ़ाइल लोड करें</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Rules file</source>
        <translation>नियम फ़ाइल</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>मान्य करें</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>सक्षम</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>प्राथमिकता</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>दायरा</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>दिशा</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>डोमेन</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>शर्तें</translation>
    </message>
    <message>
        <source>No conditions: this rule matches every event in the selected scope, domain, and URL.</source>
        <translation>कोई शर्त नहीं: यह नियम चुने गए दायरे, डोमेन और URL की हर घटना से मेल खाता है।</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>क्रियाएँ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>Action Properties</source>
        <translation>क्रिया के गुण</translation>
    </message>
    <message>
        <source>Rules Preview</source>
        <translation>नियम पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Rules files (*.json)</source>
        <translation>नियम फ़ाइलें (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Create rules file</source>
        <translation>नियम फ़ाइल बनाएँ</translation>
    </message>
    <message>
        <source>Save rules file as</source>
        <translation>नियम फ़ाइल इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>Change scope</source>
        <translation>दायरा बदलें</translation>
    </message>
    <message>
        <source>Changing scope will remove all existing conditions for this rule.</source>
        <translation>दायरा बदलने से इस नियम की सभी मौजूदा शर्तें हट जाएँगी।</translation>
    </message>
    <message>
        <source>Scope changed and conditions cleared</source>
        <translation>दायरा बदला गया और शर्तें साफ़ की गईं</translation>
    </message>
    <message>
        <source>Scope change cancelled</source>
        <translation>दायरा परिवर्तन रद्द किया गया</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Confirm removal</source>
        <translation>हटाने की पुष्टि करें</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the rule &apos;%1&apos;?</source>
        <translation>क्या आप वाकई नियम &apos;%1&apos; हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 action?</source>
        <translation>क्या आप वाकई %1 क्रिया हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Removal cancelled</source>
        <translation>हटाना रद्द किया गया</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>सहेजना विफल</translation>
    </message>
</context>
<context>
    <name>SaveSplitButton</name>
    <message>
        <source>Save rules file</source>
        <translation>नियम फ़ाइल सहेजें</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>इस रूप में सहेजें</translation>
    </message>
</context>
<context>
    <name>SealingStamp</name>
    <message>
        <source>The RFC 3161 time stamp of the summary could not be obtained or verified.</source>
        <translation>सारांश का RFC 3161 टाइमस्टैम्प प्राप्त या सत्यापित नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>The blockchain time stamp of the summary failed: %1.</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;) or of the blockchain service&apos;s answer.</extracomment>
        <translation>सारांश का ब्लॉकचेन टाइमस्टैम्प विफल रहा: %1।</translation>
    </message>
</context>
<context>
    <name>SecurityIndicatorsExport</name>
    <message>
        <source>Choose a valid CSV file location.</source>
        <translation>CSV फ़ाइल के लिए मान्य स्थान चुनें।</translation>
    </message>
    <message>
        <source>Unable to open the CSV file: %1</source>
        <translation>CSV फ़ाइल खोली नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>CSV फ़ाइल लिखी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>Unable to save the CSV file: %1</source>
        <translation>CSV फ़ाइल सहेजी नहीं जा सकी: %1</translation>
    </message>
</context>
<context>
    <name>SecurityInvestigator</name>
    <message>
        <source>Enter a valid HTTP(S) URL without user information, or a hostname.</source>
        <translation>उपयोगकर्ता जानकारी के बिना मान्य HTTP(S) URL, या होस्टनाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter a hostname.</source>
        <translation>होस्टनाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter a hostname; use Reverse DNS for an IP address.</source>
        <translation>होस्टनाम दर्ज करें; IP पते के लिए रिवर्स DNS का उपयोग करें।</translation>
    </message>
    <message>
        <source>Enter a valid hostname.</source>
        <translation>मान्य होस्टनाम दर्ज करें।</translation>
    </message>
    <message>
        <source>%1 (%2 %3; maximum %4).</source>
        <translation>%1 (%2 %3; अधिकतम %4)।</translation>
    </message>
    <message>
        <source>Enter an IP address, domain, subnet, ASN, or HTTP(S) URL for AbuseIPDB.</source>
        <translation>AbuseIPDB के लिए IP पता, डोमेन, सबनेट, ASN या HTTP(S) URL दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address or subnet, ASN, or SHA-256 hash for URLScan.</source>
        <translation>URLScan के लिए HTTP(S) URL, डोमेन, IP पता या सबनेट, ASN या SHA-256 हैश दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter a routable IPv4 address for GreyNoise.</source>
        <translation>GreyNoise के लिए रूट करने योग्य IPv4 पता दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address, MD5, SHA-1, or SHA-256 hash for AlienVault OTX.</source>
        <translation>AlienVault OTX के लिए HTTP(S) URL, डोमेन, IP पता, MD5, SHA-1 या SHA-256 हैश दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL without user information for Browserling.</source>
        <translation>Browserling के लिए उपयोगकर्ता जानकारी के बिना HTTP(S) URL दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>इस जाँच के लिए मान्य मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>जाँच के लिए टेक्स्ट दर्ज करें।</translation>
    </message>
    <message>
        <source>The web host setting of %1 is not a host name with an optional port: %2</source>
        <translation>%1 की वेब होस्ट सेटिंग वैकल्पिक पोर्ट वाला होस्टनाम नहीं है: %2</translation>
    </message>
    <message>
        <source>The DNS hostname is too long</source>
        <translation>DNS होस्टनाम बहुत लंबा है</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>वर्ण</translation>
    </message>
    <message>
        <source>The reverse DNS address is too long</source>
        <translation>रिवर्स DNS पता बहुत लंबा है</translation>
    </message>
    <message>
        <source>Enter a valid IPv4 or IPv6 address.</source>
        <translation>मान्य IPv4 या IPv6 पता दर्ज करें।</translation>
    </message>
    <message>
        <source>Ready to perform a reverse DNS lookup for %1.</source>
        <translation>%1 के लिए रिवर्स DNS लुकअप करने को तैयार।</translation>
    </message>
    <message>
        <source>Ready to resolve %1.</source>
        <translation>%1 को रिज़ॉल्व करने को तैयार।</translation>
    </message>
    <message>
        <source>The DNS input is too large</source>
        <translation>DNS इनपुट बहुत बड़ा है</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>UTF-8 बाइट</translation>
    </message>
    <message>
        <source>Unsupported investigation operation.</source>
        <translation>असमर्थित जाँच कार्रवाई।</translation>
    </message>
    <message>
        <source>The external search input is too large</source>
        <translation>बाहरी खोज इनपुट बहुत बड़ा है</translation>
    </message>
</context>
<context>
    <name>SecurityLimits</name>
    <message>
        <source>Selected text is too large</source>
        <translation>चुना गया टेक्स्ट बहुत बड़ा है</translation>
    </message>
    <message>
        <source>%1 (actual: %2; limit: %3).</source>
        <translation>%1 (वास्तविक: %2; सीमा: %3)।</translation>
    </message>
</context>
<context>
    <name>SecurityRecordQuery</name>
    <message>
        <source>Non existent domain</source>
        <translation>डोमेन मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Server failure</source>
        <translation>सर्वर विफलता</translation>
    </message>
    <message>
        <source>Server refused to answer</source>
        <translation>सर्वर ने उत्तर देने से इनकार किया</translation>
    </message>
    <message>
        <source>Server could not process query</source>
        <translation>सर्वर क्वेरी संसाधित नहीं कर सका</translation>
    </message>
    <message>
        <source>Invalid reply received</source>
        <translation>अमान्य उत्तर प्राप्त हुआ</translation>
    </message>
    <message>
        <source>The system resolver cannot be initialised</source>
        <translation>सिस्टम रिज़ॉल्वर आरंभ नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>The name server did not answer</source>
        <translation>नेम सर्वर ने उत्तर नहीं दिया</translation>
    </message>
    <message>
        <source>Invalid domain name</source>
        <translation>अमान्य डोमेन नाम</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>कार्रवाई रद्द की गई</translation>
    </message>
    <message>
        <source>Invalid IPv4 address record</source>
        <translation>अमान्य IPv4 पता रिकॉर्ड</translation>
    </message>
    <message>
        <source>Invalid IPv6 address record</source>
        <translation>अमान्य IPv6 पता रिकॉर्ड</translation>
    </message>
    <message>
        <source>Invalid mail exchange record</source>
        <translation>अमान्य मेल एक्सचेंज रिकॉर्ड</translation>
    </message>
    <message>
        <source>Invalid name server record</source>
        <translation>अमान्य नेम सर्वर रिकॉर्ड</translation>
    </message>
</context>
<context>
    <name>SecurityTools</name>
    <message>
        <source>Selected text is too large</source>
        <translation>चुना गया टेक्स्ट बहुत बड़ा है</translation>
    </message>
    <message>
        <source>DNS lookup failed: %1</source>
        <translation>DNS लुकअप विफल: %1</translation>
    </message>
    <message>
        <source>IP address: %1

Host name: %2</source>
        <translation>IP पता: %1

होस्टनाम: %2</translation>
    </message>
    <message>
        <source>No reverse DNS name was found for %1.</source>
        <translation>%1 के लिए कोई रिवर्स DNS नाम नहीं मिला।</translation>
    </message>
    <message>
        <source>Choose a local CSV file.</source>
        <translation>कोई स्थानीय CSV फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>Selected text is not valid Base64.</source>
        <translation>चुना गया टेक्स्ट मान्य Base64 नहीं है।</translation>
    </message>
    <message>
        <source>Selected text is not valid canonical Base64.</source>
        <translation>चुना गया टेक्स्ट मान्य कैनोनिकल Base64 नहीं है।</translation>
    </message>
    <message>
        <source>Decoded Base64 data is not valid UTF-8 text.</source>
        <translation>डिकोड किया गया Base64 डेटा मान्य UTF-8 टेक्स्ट नहीं है।</translation>
    </message>
    <message>
        <source>URL-encoded text contains an incomplete percent escape.</source>
        <translation>URL-एन्कोडेड टेक्स्ट में अपूर्ण प्रतिशत एस्केप है।</translation>
    </message>
    <message>
        <source>URL-encoded text contains an invalid percent escape.</source>
        <translation>URL-एन्कोडेड टेक्स्ट में अमान्य प्रतिशत एस्केप है।</translation>
    </message>
    <message>
        <source>URL-decoded data is not valid UTF-8 text.</source>
        <translation>URL-डिकोड किया गया डेटा मान्य UTF-8 टेक्स्ट नहीं है।</translation>
    </message>
    <message>
        <source>Selected text contains a non-hexadecimal character.</source>
        <translation>चुने गए टेक्स्ट में गैर-हेक्साडेसिमल वर्ण है।</translation>
    </message>
    <message>
        <source>Hexadecimal text must contain an even number of digits.</source>
        <translation>हेक्साडेसिमल टेक्स्ट में अंकों की संख्या सम होनी चाहिए।</translation>
    </message>
    <message>
        <source>Decoded hexadecimal data is not valid UTF-8 text.</source>
        <translation>डिकोड किया गया हेक्साडेसिमल डेटा मान्य UTF-8 टेक्स्ट नहीं है।</translation>
    </message>
    <message>
        <source>Unsupported text transformation.</source>
        <translation>असमर्थित टेक्स्ट रूपांतरण।</translation>
    </message>
    <message>
        <source>Unsupported hash algorithm.</source>
        <translation>असमर्थित हैश एल्गोरिदम।</translation>
    </message>
    <message>
        <source>Unsupported decode or encode operation.</source>
        <translation>असमर्थित डिकोड या एन्कोड कार्रवाई।</translation>
    </message>
</context>
<context>
    <name>StoredReason</name>
    <message>
        <source>cannot create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 नहीं बनाया जा सकता: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>फ़ोल्डर %1 नहीं बनाया जा सकता: %2</translation>
    </message>
    <message>
        <source>the folder %1 takes no new file: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>फ़ोल्डर %1 कोई नई फ़ाइल नहीं लेता: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s or a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 लिखा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 सहेजा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>cannot sync the folder of %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 का फ़ोल्डर सिंक नहीं किया जा सकता: %2</translation>
    </message>
    <message>
        <source>cannot sync %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 सिंक नहीं किया जा सकता: %2</translation>
    </message>
    <message>
        <source>cannot read back %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 को फिर से पढ़ा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>cannot rename into place %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 को उसके स्थान पर नाम बदला नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>the transfer ended before the whole file arrived: %1</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>पूरी फ़ाइल पहुँचने से पहले स्थानांतरण समाप्त हो गया: %1</translation>
    </message>
    <message>
        <source>the file is larger than the in-memory limit of %1 bytes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>फ़ाइल %1 बाइट की मेमोरी सीमा से बड़ी है</translation>
    </message>
    <message>
        <source>the page that offered the file was left before the file was stored</source>
        <translation>फ़ाइल को सहेजे जाने से पहले उसे देने वाला पृष्ठ छोड़ दिया गया</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1</source>
        <extracomment>%1 is the evidence&apos;s folder.</extracomment>
        <translation>साक्ष्य फ़ोल्डर का संपीड़न विफल रहा; मूल साक्ष्य सुरक्षित रखा गया: %1</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1 (%2)</source>
        <extracomment>%1 is the evidence&apos;s folder, %2 the archive writer&apos;s or the system&apos;s reason, in its own words.</extracomment>
        <translation>साक्ष्य फ़ोल्डर का संपीड़न विफल रहा; मूल साक्ष्य सुरक्षित रखा गया: %1 (%2)</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived</source>
        <translation>पूरी फ़ाइल पहुँचने से पहले सत्र समाप्त हो गया</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived; cause: %1</source>
        <extracomment>%1 is what ended the session: a signal&apos;s name (SIGTERM) or one of the words &quot;the case manager ended&quot;, &quot;another program destroyed the acquisition window&quot;, &quot;the acquisition window was closed&quot;, &quot;the case manager was asked to end: …&quot;.</extracomment>
        <translation>पूरी फ़ाइल पहुँचने से पहले सत्र समाप्त हो गया; कारण: %1</translation>
    </message>
    <message>
        <source>the capture ended before all of its files were recorded</source>
        <translation>कैप्चर अपनी सभी फ़ाइलें दर्ज होने से पहले समाप्त हो गया</translation>
    </message>
    <message>
        <source>interrupt reason %1 (%2)</source>
        <extracomment>%1 is a number, %2 Chromium&apos;s name of the reason (SERVER_CONTENT_LENGTH_MISMATCH), kept as it is.</extracomment>
        <translation>रुकावट का कारण %1 (%2)</translation>
    </message>
    <message>
        <source>interrupt reason %1</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>रुकावट का कारण %1</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete</source>
        <translation>कैप्चर पूरा होने से पहले सत्र समाप्त हो गया</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete; cause: %1</source>
        <extracomment>%1 is what ended the session, in the words listed for the download&apos;s text &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>कैप्चर पूरा होने से पहले सत्र समाप्त हो गया; कारण: %1</translation>
    </message>
</context>
<context>
    <name>StoredWord</name>
    <message>
        <source>true</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>false</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>सक्षम</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>अक्षम</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>अज्ञात</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Permission denied</source>
        <translation>अनुमति अस्वीकृत</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>यह कार्रवाई अनुमत नहीं है</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>केवल-पठन फ़ाइल सिस्टम</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>डिवाइस पर कोई जगह नहीं बची</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>डिस्क कोटा पार हो गया</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>फ़ाइल बहुत बड़ी है</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>फ़ाइल पहले से मौजूद है</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>ऐसी कोई फ़ाइल या फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>यह एक फ़ोल्डर है</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>फ़ाइल का नाम बहुत लंबा है</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>प्रतीकात्मक लिंक के बहुत अधिक स्तर</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>बहुत अधिक लिंक</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>इनपुट/आउटपुट त्रुटि</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>कारण: %1</translation>
    </message>
</context>
<context>
    <name>SystemVars</name>
    <message>
        <source>Domain %1 not found!</source>
        <translation>डोमेन %1 नहीं मिला!</translation>
    </message>
    <message>
        <source>Domain %1 not found, please check internet connection! (error: %2)</source>
        <translation>डोमेन %1 नहीं मिला, कृपया इंटरनेट कनेक्शन जाँचें! (त्रुटि: %2)</translation>
    </message>
    <message>
        <source>%1 hours and %2 minutes and %3 seconds</source>
        <translation>%1 घंटे %2 मिनट और %3 सेकंड</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityActionFeedback</name>
    <message>
        <source>Copied</source>
        <translation>कॉपी किया गया</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>सुरक्षा क्रिया विफल रही।</translation>
    </message>
    <message>
        <source>Security action failed</source>
        <translation>सुरक्षा क्रिया विफल</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityContextMenuItem</name>
    <message>
        <source>Selected text exceeds the configured size limit.</source>
        <translation>चुना गया टेक्स्ट कॉन्फ़िगर की गई आकार सीमा से अधिक है।</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>सुरक्षा</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>नीति द्वारा क्लिपबोर्ड पहुँच अक्षम है।</translation>
    </message>
    <message>
        <source>The Security action did not return a result.</source>
        <translation>सुरक्षा क्रिया ने कोई परिणाम नहीं लौटाया।</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>परिणाम क्लिपबोर्ड पर कॉपी नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Unable to transform the selected text.</source>
        <translation>चुने गए टेक्स्ट का रूपांतरण नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Unable to decode or encode the selected text.</source>
        <translation>चुने गए टेक्स्ट को डिकोड या एन्कोड नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Unable to calculate the selected hash.</source>
        <translation>चुना गया हैश परिकलित नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Unable to convert the selected time.</source>
        <translation>चुना गया समय रूपांतरित नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>उन्नत...</translation>
    </message>
    <message>
        <source>No text selected - %1 disabled</source>
        <translation>कोई टेक्स्ट नहीं चुना गया - %1 अक्षम</translation>
    </message>
    <message>
        <source>Some actions are disabled by the selected-text size limit</source>
        <translation>चुने गए टेक्स्ट की आकार सीमा के कारण कुछ क्रियाएँ अक्षम हैं</translation>
    </message>
    <message>
        <source>Clipboard &amp; Text</source>
        <translation>क्लिपबोर्ड और टेक्स्ट</translation>
    </message>
    <message>
        <source>Copy Defanged</source>
        <translation>डिफ़ैंग करके कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>रीफ़ैंग करके कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>सामान्यीकृत कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>बिना स्पेस के कॉपी करें</translation>
    </message>
    <message>
        <source>Decode / Encode</source>
        <translation>डिकोड / एन्कोड</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Base64 डिकोड करें</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Base64 एन्कोड करें</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL डिकोड करें</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL एन्कोड करें</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>हेक्स डिकोड करें</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>हेक्स एन्कोड करें</translation>
    </message>
    <message>
        <source>Convert Time</source>
        <translation>समय रूपांतरित करें</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>अपरिचित तिथि/समय फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; Local Time</source>
        <translation>Unix सेकंड -&gt; स्थानीय समय</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; UTC</source>
        <translation>Unix सेकंड -&gt; UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; Local Time</source>
        <translation>Unix मिलीसेकंड -&gt; स्थानीय समय</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; UTC</source>
        <translation>Unix मिलीसेकंड -&gt; UTC</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Seconds</source>
        <translation>तिथि/समय -&gt; Unix सेकंड</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Milliseconds</source>
        <translation>तिथि/समय -&gt; Unix मिलीसेकंड</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>UTC में रूपांतरित करें</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>स्थानीय समय में रूपांतरित करें</translation>
    </message>
    <message>
        <source>Copy Current Time</source>
        <translation>वर्तमान समय कॉपी करें</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>स्थानीय तिथि/समय</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>मिलीसेकंड सहित स्थानीय तिथि/समय</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>UTC तिथि/समय</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>मिलीसेकंड सहित UTC तिथि/समय</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 स्थानीय</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>Unix सेकंड</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Unix मिलीसेकंड</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>हैश</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>MD5 कॉपी करें</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>SHA-1 कॉपी करें</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>SHA-256 कॉपी करें</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>SHA-512 कॉपी करें</translation>
    </message>
    <message>
        <source>Investigate</source>
        <translation>जाँच करें</translation>
    </message>
    <message>
        <source>Search VirusTotal</source>
        <translation>VirusTotal में खोजें</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>AbuseIPDB में खोजें</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>URLScan में खोजें</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Browserling में खोलें</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>GreyNoise में खोजें</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Shodan में खोजें</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>AlienVault OTX में खोजें</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Hybrid Analysis में खोजें</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Google में खोजें</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>DNS लुकअप</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>रिवर्स DNS</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>विश्लेषण करें</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>संकेतक निकालें</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>टेक्स्ट प्रकार पहचानें</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>JWT डिकोड करें</translation>
    </message>
    <message>
        <source>Open in CyberChef</source>
        <translation>CyberChef में खोलें</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityInvestigationDialog</name>
    <message>
        <source>Search VirusTotal</source>
        <translation>VirusTotal में खोजें</translation>
    </message>
    <message>
        <source>VirusTotal</source>
        <translation>VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>AbuseIPDB में खोजें</translation>
    </message>
    <message>
        <source>AbuseIPDB</source>
        <translation>AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>URLScan में खोजें</translation>
    </message>
    <message>
        <source>URLScan</source>
        <translation>URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Browserling में खोलें</translation>
    </message>
    <message>
        <source>Browserling</source>
        <translation>Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>GreyNoise में खोजें</translation>
    </message>
    <message>
        <source>GreyNoise</source>
        <translation>GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Shodan में खोजें</translation>
    </message>
    <message>
        <source>Shodan</source>
        <translation>Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>AlienVault OTX में खोजें</translation>
    </message>
    <message>
        <source>AlienVault OTX</source>
        <translation>AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Hybrid Analysis में खोजें</translation>
    </message>
    <message>
        <source>Hybrid Analysis</source>
        <translation>Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Google में खोजें</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>DNS लुकअप</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>रिवर्स DNS</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>जाँच के लिए टेक्स्ट दर्ज करें।</translation>
    </message>
    <message>
        <source>Input cannot be empty.</source>
        <translation>इनपुट खाली नहीं हो सकता।</translation>
    </message>
    <message>
        <source>Unable to prepare this investigation.</source>
        <translation>यह जाँच तैयार नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>इस जाँच के लिए मान्य मान दर्ज करें।</translation>
    </message>
    <message>
        <source>DNS queries send this value to the configured resolver.</source>
        <translation>DNS क्वेरी यह मान कॉन्फ़िगर किए गए रिज़ॉल्वर को भेजती हैं।</translation>
    </message>
    <message>
        <source>Opening sends this URL to Browserling, whose remote browser may request the target.</source>
        <translation>खोलने पर यह URL Browserling को भेजा जाता है, जिसका रिमोट ब्राउज़र लक्ष्य का अनुरोध कर सकता है।</translation>
    </message>
    <message>
        <source>Opening sends this value to %1.</source>
        <translation>खोलने पर यह मान %1 को भेजा जाता है।</translation>
    </message>
    <message>
        <source>Opening sends this value to the selected provider.</source>
        <translation>खोलने पर यह मान चुने गए प्रदाता को भेजा जाता है।</translation>
    </message>
    <message>
        <source>DNS lookup in progress...</source>
        <translation>DNS लुकअप जारी है...</translation>
    </message>
    <message>
        <source>Unable to start DNS lookup.</source>
        <translation>DNS लुकअप शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>No DNS records found.</source>
        <translation>कोई DNS रिकॉर्ड नहीं मिला।</translation>
    </message>
    <message>
        <source>DNS lookup failed.</source>
        <translation>DNS लुकअप विफल रहा।</translation>
    </message>
    <message>
        <source>DNS lookup completed. Queries are sent to the configured resolver.</source>
        <translation>DNS लुकअप पूरा हुआ। क्वेरी कॉन्फ़िगर किए गए रिज़ॉल्वर को भेजी जाती हैं।</translation>
    </message>
    <message>
        <source>DNS lookup failed. You can correct the input and run it again.</source>
        <translation>DNS लुकअप विफल रहा। आप इनपुट सुधारकर इसे फिर से चला सकते हैं।</translation>
    </message>
    <message>
        <source>DNS lookup timed out.</source>
        <translation>DNS लुकअप का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <source>DNS lookup timed out. You can run it again.</source>
        <translation>DNS लुकअप का समय समाप्त हो गया। आप इसे फिर से चला सकते हैं।</translation>
    </message>
    <message>
        <source>Investigate Advanced</source>
        <translation>उन्नत जाँच</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>चुना गया टेक्स्ट</translation>
    </message>
    <message>
        <source>Investigation</source>
        <translation>जाँच</translation>
    </message>
    <message>
        <source>Preview / Result</source>
        <translation>पूर्वावलोकन / परिणाम</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>खोलें</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTextContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>पेस्ट करें</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTransformDialog</name>
    <message>
        <source>Copy Defanged</source>
        <translation>डिफ़ैंग करके कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>रीफ़ैंग करके कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>सामान्यीकृत कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>बिना स्पेस के कॉपी करें</translation>
    </message>
    <message>
        <source>Unix Seconds → Local Time</source>
        <translation>Unix सेकंड → स्थानीय समय</translation>
    </message>
    <message>
        <source>Unix Seconds → UTC</source>
        <translation>Unix सेकंड → UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds → Local Time</source>
        <translation>Unix मिलीसेकंड → स्थानीय समय</translation>
    </message>
    <message>
        <source>Unix Milliseconds → UTC</source>
        <translation>Unix मिलीसेकंड → UTC</translation>
    </message>
    <message>
        <source>Date/Time → Unix Seconds</source>
        <translation>तिथि/समय → Unix सेकंड</translation>
    </message>
    <message>
        <source>Date/Time → Unix Milliseconds</source>
        <translation>तिथि/समय → Unix मिलीसेकंड</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>UTC में रूपांतरित करें</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>स्थानीय समय में रूपांतरित करें</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Base64 डिकोड करें</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Base64 एन्कोड करें</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL डिकोड करें</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL एन्कोड करें</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>हेक्स डिकोड करें</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>हेक्स एन्कोड करें</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>स्थानीय तिथि/समय</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>मिलीसेकंड सहित स्थानीय तिथि/समय</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>UTC तिथि/समय</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>मिलीसेकंड सहित UTC तिथि/समय</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 स्थानीय</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>Unix सेकंड</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Unix मिलीसेकंड</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>संकेतक निकालें</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>टेक्स्ट प्रकार पहचानें</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>JWT डिकोड करें</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>MD5 कॉपी करें</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>SHA-1 कॉपी करें</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>SHA-256 कॉपी करें</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>SHA-512 कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Advanced</source>
        <translation>उन्नत कॉपी</translation>
    </message>
    <message>
        <source>Time Advanced</source>
        <translation>उन्नत समय</translation>
    </message>
    <message>
        <source>Decode / Encode Advanced</source>
        <translation>उन्नत डिकोड / एन्कोड</translation>
    </message>
    <message>
        <source>Current Time Advanced</source>
        <translation>उन्नत वर्तमान समय</translation>
    </message>
    <message>
        <source>Analyze Advanced</source>
        <translation>उन्नत विश्लेषण</translation>
    </message>
    <message>
        <source>Hash Advanced</source>
        <translation>उन्नत हैश</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>चुना गया टेक्स्ट</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>इनपुट टेक्स्ट</translation>
    </message>
    <message>
        <source>Interpreted as %1</source>
        <translation>%1 के रूप में व्याख्या की गई</translation>
    </message>
    <message>
        <source>Detected %1</source>
        <translation>%1 पहचाना गया</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>फ़ॉर्मेट %1</translation>
    </message>
    <message>
        <source>Locale %1</source>
        <translation>लोकेल %1</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>समय क्षेत्र %1</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>परिणाम क्लिपबोर्ड पर कॉपी नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>सुरक्षा क्रिया विफल रही।</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>नीति द्वारा क्लिपबोर्ड पहुँच अक्षम है।</translation>
    </message>
    <message>
        <source>No indicators are available to copy.</source>
        <translation>कॉपी करने के लिए कोई संकेतक उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>No indicators are available to export.</source>
        <translation>निर्यात करने के लिए कोई संकेतक उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>निर्यात किया गया</translation>
    </message>
    <message>
        <source>Unable to export the CSV file.</source>
        <translation>CSV फ़ाइल निर्यात नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>Export Indicators CSV</source>
        <translation>संकेतक CSV में निर्यात करें</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV फ़ाइलें (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>अपरिचित तिथि/समय फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>तिथि क्रम</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>DD/MM</source>
        <translation>दिन/माह</translation>
    </message>
    <message>
        <source>MM/DD</source>
        <translation>माह/दिन</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>रूपांतरण</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>सब कॉपी करें</translation>
    </message>
    <message>
        <source>COPY DEFANGED</source>
        <translation>डिफ़ैंग करके कॉपी करें</translation>
    </message>
    <message>
        <source>EXPORT CSV...</source>
        <translation>CSV निर्यात करें...</translation>
    </message>
    <message>
        <source>Clipboard access is disabled; CSV export remains available.</source>
        <translation>क्लिपबोर्ड पहुँच अक्षम है; CSV निर्यात उपलब्ध रहता है।</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>WebArchiveModel</name>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 ने HTTP स्थिति %2 के साथ उत्तर दिया।</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2: “%3”.</source>
        <extracomment>%2 is the HTTP status code, %3 the server&apos;s own words.</extracomment>
        <translation>%1 ने HTTP स्थिति %2 के साथ उत्तर दिया: “%3”।</translation>
    </message>
    <message>
        <source>%1 refused the connection.</source>
        <translation>%1 ने कनेक्शन अस्वीकार कर दिया।</translation>
    </message>
    <message>
        <source>%1 closed the connection before it answered.</source>
        <translation>%1 ने उत्तर देने से पहले कनेक्शन बंद कर दिया।</translation>
    </message>
    <message>
        <source>The address of %1 could not be found.</source>
        <translation>%1 का पता नहीं मिल सका।</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 ने समय पर उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>The %1 request was cancelled.</source>
        <translation>%1 अनुरोध रद्द कर दिया गया।</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be established.</source>
        <translation>%1 से सुरक्षित कनेक्शन स्थापित नहीं हो सका।</translation>
    </message>
    <message>
        <source>The network is not available for the %1 request.</source>
        <translation>%1 अनुरोध के लिए नेटवर्क उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The proxy could not carry the %1 request.</source>
        <translation>प्रॉक्सी %1 अनुरोध आगे नहीं भेज सका।</translation>
    </message>
    <message>
        <source>%1 redirected the request too often or to an insecure address.</source>
        <translation>%1 ने अनुरोध को बहुत बार या किसी असुरक्षित पते पर पुनर्निर्देशित किया।</translation>
    </message>
    <message>
        <source>The %1 request failed.</source>
        <translation>%1 अनुरोध विफल हुआ।</translation>
    </message>
    <message>
        <source>The %1 request timed out.</source>
        <translation>%1 अनुरोध का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <source>The %1 response is too large.</source>
        <translation>%1 प्रतिक्रिया बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>%1 returned HTTP %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 ने HTTP %2 लौटाया।</translation>
    </message>
    <message>
        <source>Could not construct the %1 request.</source>
        <translation>%1 अनुरोध नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>Could not start the %1 request.</source>
        <translation>%1 अनुरोध शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>%1 returned too many empty result pages.</source>
        <translation>%1 ने बहुत अधिक खाली परिणाम पेज लौटाए।</translation>
    </message>
    <message>
        <source>The Wayback Machine returned invalid JSON: %1</source>
        <extracomment>%1 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>Wayback Machine ने अमान्य JSON लौटाया: %1</translation>
    </message>
    <message>
        <source>%1 returned invalid JSON: %2</source>
        <extracomment>%2 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>%1 ने अमान्य JSON लौटाया: %2</translation>
    </message>
    <message>
        <source>The Wayback Machine response has no CDX header.</source>
        <translation>Wayback Machine की प्रतिक्रिया में CDX हेडर नहीं है।</translation>
    </message>
    <message>
        <source>The Wayback Machine response is missing required CDX fields.</source>
        <translation>Wayback Machine की प्रतिक्रिया में आवश्यक CDX फ़ील्ड नहीं हैं।</translation>
    </message>
    <message>
        <source>The %1 response has no response_items array.</source>
        <translation>%1 की प्रतिक्रिया में response_items ऐरे नहीं है।</translation>
    </message>
</context>
<context>
    <name>WorkspaceBase</name>
    <message>
        <source>Ungrouped</source>
        <translation>असमूहीकृत</translation>
    </message>
</context>
</TS>
