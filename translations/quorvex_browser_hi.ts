<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>AcquisitionEvidence</name>
    <message>
        <source>Compressing
%1%</source>
        <translation>कंप्रेस हो रहा है
%1%</translation>
    </message>
    <message>
        <source>Hashing...</source>
        <translation>हैश बन रहा है...</translation>
    </message>
    <message>
        <source>Integrity list failed. Existing evidence artifacts were preserved.</source>
        <translation>अखंडता सूची विफल रही। मौजूदा साक्ष्य आर्टिफ़ैक्ट सुरक्षित रखे गए।</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>कंप्रेस हो रहा है</translation>
    </message>
    <message>
        <source>Compression failed. Original evidence was preserved.</source>
        <translation>कंप्रेशन विफल रहा। मूल साक्ष्य सुरक्षित रखा गया।</translation>
    </message>
    <message>
        <source>Creating
Report...</source>
        <translation>रिपोर्ट बन
रही है...</translation>
    </message>
    <message>
        <source>Final package compression failed. Component files were preserved.</source>
        <translation>अंतिम पैकेज कंप्रेशन विफल रहा। घटक फ़ाइलें सुरक्षित रखी गईं।</translation>
    </message>
    <message>
        <source>Package validation failed. Original evidence was preserved.</source>
        <translation>पैकेज सत्यापन विफल रहा। मूल साक्ष्य सुरक्षित रखा गया।</translation>
    </message>
    <message>
        <source>Database write failed. Existing evidence artifacts were preserved.</source>
        <translation>डेटाबेस में लिखना विफल रहा। मौजूदा साक्ष्य आर्टिफ़ैक्ट सुरक्षित रखे गए।</translation>
    </message>
    <message>
        <source>Final
Steps...</source>
        <translation>अंतिम
चरण...</translation>
    </message>
    <message>
        <source>MSHTML...</source>
        <translation>MSHTML...</translation>
    </message>
    <message>
        <source>Dump
Images...</source>
        <translation>छवियाँ
डंप हो रही हैं...</translation>
    </message>
    <message>
        <source>Dump
Video/...</source>
        <translation>वीडियो/
डंप हो रहा है...</translation>
    </message>
    <message>
        <source>WHOIS...</source>
        <translation>WHOIS...</translation>
    </message>
    <message>
        <source>Robots...</source>
        <translation>Robots फ़ाइल...</translation>
    </message>
    <message>
        <source>Sitemap...</source>
        <translation>साइटमैप...</translation>
    </message>
    <message>
        <source>Downloading
Dual...</source>
        <translation>डुअल डाउनलोड
हो रहा है...</translation>
    </message>
    <message>
        <source>Splitting
to PDF...</source>
        <translation>PDF में
विभाजन हो रहा है...</translation>
    </message>
    <message>
        <source>Domain information could not be saved: %1</source>
        <translation>डोमेन जानकारी सहेजी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>Domain information could not be saved. Existing evidence artifacts were preserved.</source>
        <translation>डोमेन जानकारी सहेजी नहीं जा सकी। मौजूदा साक्ष्य आर्टिफ़ैक्ट सुरक्षित रखे गए।</translation>
    </message>
    <message>
        <source>Timestamp...</source>
        <translation>टाइमस्टैम्प...</translation>
    </message>
</context>
<context>
    <name>AcquisitionHeader</name>
    <message>
        <source>EVIDENCE ID:</source>
        <translation>साक्ष्य ID:</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>अधि. ID:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>DURATION:</source>
        <translation>अवधि:</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>समय:</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationModel</name>
    <message>
        <source>Acquisition information could not be loaded.</source>
        <translation>अधिग्रहण जानकारी लोड नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationPanel</name>
    <message>
        <source>Acquisition Information</source>
        <translation>अधिग्रहण जानकारी</translation>
    </message>
    <message>
        <source>Refresh Acquisition Information</source>
        <translation>अधिग्रहण जानकारी रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Close Acquisition Information</source>
        <translation>अधिग्रहण जानकारी बंद करें</translation>
    </message>
    <message>
        <source>Total disk usage</source>
        <translation>कुल डिस्क उपयोग</translation>
    </message>
    <message>
        <source>Disk space left</source>
        <translation>शेष डिस्क स्थान</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>साक्ष्य</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Evidences in the current acquisition</source>
        <translation>वर्तमान अधिग्रहण में साक्ष्य</translation>
    </message>
    <message>
        <source>No evidence has been collected yet.</source>
        <translation>अभी तक कोई साक्ष्य एकत्र नहीं किया गया है।</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>टूल</translation>
    </message>
    <message>
        <source>Social info</source>
        <translation>सोशल जानकारी</translation>
    </message>
</context>
<context>
    <name>AcquisitionPanel</name>
    <message>
        <source>Quorvex Browser</source>
        <translation>Quorvex ब्राउज़र</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>वीडियो रिकॉर्डर शुरू नहीं हो सका, वीडियो रिकॉर्ड नहीं किया जाएगा।</translation>
    </message>
    <message>
        <source>Evidence comment</source>
        <translation>साक्ष्य टिप्पणी</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
</context>
<context>
    <name>AcquisitionStartupClient</name>
    <message>
        <source>The acquisition manager did not confirm startup readiness.</source>
        <translation>अधिग्रहण मैनेजर ने स्टार्टअप तत्परता की पुष्टि नहीं की।</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimeline</name>
    <message>
        <source>The artifact preview is unavailable.</source>
        <translation>आर्टिफ़ैक्ट पूर्वावलोकन उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Cookie</source>
        <translation>कुकी</translation>
    </message>
    <message>
        <source>TLS certificate</source>
        <translation>TLS प्रमाणपत्र</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>साक्ष्य</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation>वीडियो रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>घटना</translation>
    </message>
    <message>
        <source>Unknown UTC</source>
        <translation>अज्ञात UTC</translation>
    </message>
    <message>
        <source>The complete source record is unavailable.</source>
        <translation>पूरा स्रोत रिकॉर्ड उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Complete timeline event details copied to clipboard.</source>
        <translation>टाइमलाइन घटना का पूरा विवरण क्लिपबोर्ड पर कॉपी किया गया।</translation>
    </message>
    <message>
        <source>The artifact preview provider is unavailable.</source>
        <translation>आर्टिफ़ैक्ट पूर्वावलोकन प्रदाता उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The artifact preview could not be loaded.</source>
        <translation>आर्टिफ़ैक्ट पूर्वावलोकन लोड नहीं हो सका।</translation>
    </message>
    <message>
        <source>No events available for this source</source>
        <translation>इस स्रोत के लिए कोई घटना उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Shown on timeline</source>
        <translation>टाइमलाइन पर दिखाया गया</translation>
    </message>
    <message>
        <source>Hidden from timeline</source>
        <translation>टाइमलाइन से छिपाया गया</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>कुकी</translation>
    </message>
    <message>
        <source>TLS certificates</source>
        <translation>TLS प्रमाणपत्र</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>wheel to zoom · drag to pan</source>
        <translation>ज़ूम के लिए व्हील · पैन के लिए ड्रैग करें</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ज़ूम आउट</translation>
    </message>
    <message>
        <source>Timeline zoom</source>
        <translation>टाइमलाइन ज़ूम</translation>
    </message>
    <message>
        <source>Higher values show a shorter time span</source>
        <translation>अधिक मान छोटी समयावधि दिखाते हैं</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ज़ूम इन</translation>
    </message>
    <message>
        <source>Fit the complete acquisition</source>
        <translation>पूरे अधिग्रहण को फ़िट करें</translation>
    </message>
    <message>
        <source>%1 around event</source>
        <translation>घटना के आसपास %1</translation>
    </message>
    <message>
        <source>first %1 of recording</source>
        <translation>रिकॉर्डिंग के पहले %1</translation>
    </message>
    <message>
        <source>last %1 of recording</source>
        <translation>रिकॉर्डिंग के अंतिम %1</translation>
    </message>
    <message>
        <source>%1 · event %2 · clip %3–%4 · estimated UTC alignment</source>
        <translation>%1 · घटना %2 · क्लिप %3–%4 · अनुमानित UTC संरेखण</translation>
    </message>
    <message>
        <source>LOADING ARTIFACT PREVIEW</source>
        <translation>आर्टिफ़ैक्ट पूर्वावलोकन लोड हो रहा है</translation>
    </message>
    <message>
        <source>ARTIFACT INTEGRITY MISMATCH</source>
        <translation>आर्टिफ़ैक्ट अखंडता बेमेल</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW UNAVAILABLE</source>
        <translation>आर्टिफ़ैक्ट पूर्वावलोकन उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>The evidence image could not be decoded.</source>
        <translation>साक्ष्य छवि डिकोड नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>Selected evidence artifact preview</source>
        <translation>चुने गए साक्ष्य आर्टिफ़ैक्ट का पूर्वावलोकन</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW</source>
        <translation>आर्टिफ़ैक्ट पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Preview file: %1</source>
        <translation>पूर्वावलोकन फ़ाइल: %1</translation>
    </message>
    <message>
        <source>TRUNCATED</source>
        <translation>छोटा किया गया</translation>
    </message>
    <message>
        <source>HASH VERIFIED</source>
        <translation>हैश सत्यापित</translation>
    </message>
    <message>
        <source>Image preview of %1</source>
        <translation>%1 का छवि पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Hash-verified evidence image preview</source>
        <translation>हैश-सत्यापित साक्ष्य छवि पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Evidence image preview; no verification hash was available</source>
        <translation>साक्ष्य छवि पूर्वावलोकन; कोई सत्यापन हैश उपलब्ध नहीं था</translation>
    </message>
    <message>
        <source>Loading image preview…</source>
        <translation>छवि पूर्वावलोकन लोड हो रहा है…</translation>
    </message>
    <message>
        <source>Video artifact preview of %1</source>
        <translation>%1 का वीडियो आर्टिफ़ैक्ट पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Hash-verified evidence video playback</source>
        <translation>हैश-सत्यापित साक्ष्य वीडियो प्लेबैक</translation>
    </message>
    <message>
        <source>Evidence video playback; no verification hash was available</source>
        <translation>साक्ष्य वीडियो प्लेबैक; कोई सत्यापन हैश उपलब्ध नहीं था</translation>
    </message>
    <message>
        <source>Plain text preview of %1</source>
        <translation>%1 का सादा टेक्स्ट पूर्वावलोकन</translation>
    </message>
    <message>
        <source>The displayed artifact text is truncated</source>
        <translation>दिखाया गया आर्टिफ़ैक्ट टेक्स्ट छोटा किया गया है</translation>
    </message>
    <message>
        <source>Complete artifact text</source>
        <translation>पूरा आर्टिफ़ैक्ट टेक्स्ट</translation>
    </message>
    <message>
        <source>EMPTY TEXT ARTIFACT</source>
        <translation>खाली टेक्स्ट आर्टिफ़ैक्ट</translation>
    </message>
    <message>
        <source>The selected text artifact is empty</source>
        <translation>चुना गया टेक्स्ट आर्टिफ़ैक्ट खाली है</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE</source>
        <translation>अधिग्रहण टाइमलाइन</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE UNAVAILABLE</source>
        <translation>अधिग्रहण टाइमलाइन उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>The acquisition evidence database could not be read.</source>
        <translation>अधिग्रहण साक्ष्य डेटाबेस पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>घटना</translation>
    </message>
    <message>
        <source>CONTEXT</source>
        <translation>संदर्भ</translation>
    </message>
    <message>
        <source>Events in timeline cluster</source>
        <translation>टाइमलाइन क्लस्टर में घटनाएँ</translation>
    </message>
    <message>
        <source>EVENT DETAILS</source>
        <translation>घटना विवरण</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Show video for %1</source>
        <translation>%1 के लिए वीडियो दिखाएँ</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>सब कॉपी करें</translation>
    </message>
    <message>
        <source>Copy complete event details</source>
        <translation>घटना का पूरा विवरण कॉपी करें</translation>
    </message>
    <message>
        <source>Complete selected timeline event details</source>
        <translation>चुनी गई टाइमलाइन घटना का पूरा विवरण</translation>
    </message>
    <message>
        <source>SELECT AN EVENT ON THE TIMELINE</source>
        <translation>टाइमलाइन पर कोई घटना चुनें</translation>
    </message>
    <message>
        <source>Choose a cookie event, runtime TLS certificate observation, video recording boundary, or primary evidence artifact to inspect its complete source record. Visual proximity does not by itself establish causality.</source>
        <translation>पूरा स्रोत रिकॉर्ड जाँचने के लिए कोई कुकी घटना, रनटाइम TLS प्रमाणपत्र अवलोकन, वीडियो रिकॉर्डिंग सीमा या प्राथमिक साक्ष्य आर्टिफ़ैक्ट चुनें। दृश्य निकटता अपने आप में कार्य-कारण संबंध स्थापित नहीं करती।</translation>
    </message>
    <message>
        <source>Activate to inspect complete event details</source>
        <translation>घटना का पूरा विवरण जाँचने के लिए सक्रिय करें</translation>
    </message>
    <message>
        <source>Activate to show this event group as a table</source>
        <translation>इस घटना समूह को तालिका के रूप में दिखाने के लिए सक्रिय करें</translation>
    </message>
    <message>
        <source>VIDEO CONTEXT · %1</source>
        <translation>वीडियो संदर्भ · %1</translation>
    </message>
    <message>
        <source>Close video context</source>
        <translation>वीडियो संदर्भ बंद करें</translation>
    </message>
    <message numerus="yes">
        <source>%n events · %1</source>
        <translation>
            <numerusform>%n घटना · %1</numerusform>
            <numerusform>%n घटनाएँ · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n घटना, %1</numerusform>
            <numerusform>%n घटनाएँ, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events
%1
Activate to show event table</source>
        <translation>
            <numerusform>%n घटना
%1
घटना तालिका दिखाने के लिए सक्रिय करें</numerusform>
            <numerusform>%n घटनाएँ
%1
घटना तालिका दिखाने के लिए सक्रिय करें</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole acquisition is in view.</source>
        <translation>पूरा अधिग्रहण दिखाई दे रहा है।</translation>
    </message>
    <message>
        <source>The timeline shows its shortest time span.</source>
        <translation>टाइमलाइन अपनी सबसे छोटी समय-अवधि दिखा रही है।</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>देखा गया</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimelineModel</name>
    <message>
        <source>STARTED</source>
        <translation>शुरू हुई</translation>
    </message>
    <message>
        <source>ENDED</source>
        <translation>समाप्त हुई</translation>
    </message>
    <message>
        <source>Chain of custody #%1</source>
        <translation>अभिरक्षा श्रृंखला क्रमांक %1</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Show URL</source>
        <translation>URL दिखाएँ</translation>
    </message>
    <message>
        <source>Show UAS</source>
        <translation>यूज़र एजेंट दिखाएँ</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>डुअल</translation>
    </message>
    <message>
        <source>Show Cookies</source>
        <translation>कुकी दिखाएँ</translation>
    </message>
    <message>
        <source>Show Certs</source>
        <translation>प्रमाणपत्र दिखाएँ</translation>
    </message>
</context>
<context>
    <name>AutoscrollFlows</name>
    <message>
        <source>No Scrollable elements found on this page.</source>
        <translation>इस पेज पर स्क्रॉल करने योग्य कोई तत्व नहीं मिला।</translation>
    </message>
    <message>
        <source>You are accessing an unsupported version of Telegram Web for autoscroll.
Please change to A version of Telegram and proceed with the acquisition.</source>
        <translation>आप ऑटोस्क्रॉल के लिए Telegram Web के असमर्थित संस्करण का उपयोग कर रहे हैं।
कृपया Telegram के A संस्करण पर जाएँ और अधिग्रहण जारी रखें।</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Unable to start acquisition</source>
        <translation>अधिग्रहण शुरू नहीं हो सका</translation>
    </message>
    <message>
        <source>Unable to save the Quorvex startup configuration.</source>
        <translation>Quorvex स्टार्टअप कॉन्फ़िगरेशन सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Quorvex services are unavailable.</source>
        <translation>Quorvex सेवाएँ उपलब्ध नहीं हैं।</translation>
    </message>
    <message>
        <source>The acquisition has not started. Retry to check again, or Close to cancel.</source>
        <translation>अधिग्रहण शुरू नहीं हुआ है। फिर से जाँचने के लिए &quot;पुनः प्रयास करें&quot; या रद्द करने के लिए &quot;बंद करें&quot; चुनें।</translation>
    </message>
</context>
<context>
    <name>BrowserContextMenu</name>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>रीलोड करें</translation>
    </message>
    <message>
        <source>Open Link in New Tab</source>
        <translation>लिंक को नए टैब में खोलें</translation>
    </message>
    <message>
        <source>Copy Link URL</source>
        <translation>लिंक URL कॉपी करें</translation>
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
        <source>Copy Image</source>
        <translation>छवि कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Image URL</source>
        <translation>छवि URL कॉपी करें</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Scroll Element</source>
        <translation>तत्व स्क्रॉल करें</translation>
    </message>
</context>
<context>
    <name>BrowserOptions</name>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>URL पर जाएँ</translation>
    </message>
</context>
<context>
    <name>CaptureOptions</name>
    <message>
        <source>Screenshot</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>मैन्युअल क्षेत्र</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>पेजशॉट</translation>
    </message>
    <message>
        <source>Autoscroll Page</source>
        <translation>पेज ऑटोस्क्रॉल</translation>
    </message>
    <message>
        <source>Autoscroll Element</source>
        <translation>तत्व ऑटोस्क्रॉल</translation>
    </message>
    <message>
        <source>Web Crawler</source>
        <translation>वेब क्रॉलर</translation>
    </message>
    <message>
        <source>Check Video</source>
        <translation>वीडियो जाँचें</translation>
    </message>
    <message>
        <source>Video Checking...</source>
        <translation>वीडियो जाँचा जा रहा है...</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>कोई वीडियो नहीं</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>वीडियो डाउनलोड करें</translation>
    </message>
    <message>
        <source>Take a picture of the current app window
Shortcut: Ctrl+Alt+S</source>
        <translation>वर्तमान ऐप विंडो की तस्वीर लें
शॉर्टकट: Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Select a custom area of the app window to capture
Shortcut: Ctrl+Alt+R</source>
        <translation>कैप्चर करने के लिए ऐप विंडो का कोई कस्टम क्षेत्र चुनें
शॉर्टकट: Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Capture the page from the top to the current scroll position
Shortcut: Ctrl+Alt+P</source>
        <translation>पेज को ऊपर से वर्तमान स्क्रॉल स्थिति तक कैप्चर करें
शॉर्टकट: Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full page until the end
Shortcut: Ctrl+Alt+A</source>
        <translation>स्वचालित रूप से स्क्रॉल करके पूरा पेज अंत तक कैप्चर करें
शॉर्टकट: Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full content of a scrollable element
Shortcut: Ctrl+Alt+E</source>
        <translation>स्वचालित रूप से स्क्रॉल करके स्क्रॉल करने योग्य तत्व की पूरी सामग्री कैप्चर करें
शॉर्टकट: Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Capture pageshots of all links on the current page that belong to the same domain
Shortcut: Ctrl+Alt+W</source>
        <translation>वर्तमान पेज के उन सभी लिंक के पेजशॉट कैप्चर करें जो उसी डोमेन के हैं
शॉर्टकट: Ctrl+Alt+W</translation>
    </message>
    <message>
        <source>Check whether the current page contains a downloadable video</source>
        <translation>जाँचें कि वर्तमान पेज में डाउनलोड करने योग्य वीडियो है या नहीं</translation>
    </message>
    <message>
        <source>Checking whether the current page contains a downloadable video</source>
        <translation>जाँचा जा रहा है कि वर्तमान पेज में डाउनलोड करने योग्य वीडियो है या नहीं</translation>
    </message>
    <message>
        <source>No downloadable video was found on the current page</source>
        <translation>वर्तमान पेज पर डाउनलोड करने योग्य कोई वीडियो नहीं मिला</translation>
    </message>
    <message>
        <source>Download the video found on the current page</source>
        <translation>वर्तमान पेज पर मिला वीडियो डाउनलोड करें</translation>
    </message>
    <message>
        <source>The page is being searched for scrollable elements.</source>
        <translation>पृष्ठ में स्क्रॉल करने योग्य तत्व खोजे जा रहे हैं।</translation>
    </message>
    <message>
        <source>A dialog covers the page: capture it with Autoscroll Element.</source>
        <translation>एक संवाद पृष्ठ को ढक रहा है: इसे “तत्व ऑटोस्क्रॉल” से कैप्चर करें।</translation>
    </message>
    <message>
        <source>The page has no scrollable element to capture.</source>
        <translation>पृष्ठ में कैप्चर करने के लिए कोई स्क्रॉल करने योग्य तत्व नहीं है।</translation>
    </message>
    <message>
        <source>Videos are not checked or downloaded over I2P.</source>
        <translation>I2P पर वीडियो की जाँच या डाउनलोड नहीं किया जाता।</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMail</name>
    <message>
        <source>Screenshot</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>मैन्युअल क्षेत्र</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMobile</name>
    <message>
        <source>Screenshot</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>मैन्युअल क्षेत्र</translation>
    </message>
</context>
<context>
    <name>CaptureProblemNotices</name>
    <message>
        <source>The session goes on; the chain of custody and the report will name the failure. To capture the traffic, end this acquisition, fix the cause and start a new one.</source>
        <translation>सत्र जारी है; अभिरक्षा शृंखला और रिपोर्ट इस विफलता का उल्लेख करेंगी। ट्रैफ़िक कैप्चर करने के लिए यह अधिग्रहण समाप्त करें, कारण ठीक करें और नया अधिग्रहण शुरू करें।</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1: %2

The request and response bodies from then on are not stored, and the HAR entries hold none. The session goes on; the chain of custody and the report name the stop. To keep the bodies, end this acquisition, free disk space or fix the cause, and start a new one.</source>
        <translation>ट्रैफ़िक स्टोर ने %1 पर लिखना बंद कर दिया: %2

तब से अनुरोध और प्रतिक्रिया के बॉडी सहेजे नहीं जाते, और HAR प्रविष्टियों में कोई बॉडी नहीं है। सत्र जारी है; अभिरक्षा शृंखला और रिपोर्ट इस रुकावट का उल्लेख करती हैं। बॉडी रखने के लिए यह अधिग्रहण समाप्त करें, डिस्क स्थान खाली करें या कारण ठीक करें, और नया अधिग्रहण शुरू करें।</translation>
    </message>
    <message>
        <source>The traffic of a tab is not captured, from %1 (%2): %3

Its requests, responses and cookies are not in the HAR. The session goes on; the chain of custody and the report name the tab. To capture the page, close this tab and open its address with the New tab action.</source>
        <translation>एक टैब का ट्रैफ़िक %1 (%2) से कैप्चर नहीं हो रहा है: %3

उसके अनुरोध, प्रतिक्रियाएँ और कुकीज़ HAR में नहीं हैं। सत्र जारी है; अभिरक्षा शृंखला और रिपोर्ट इस टैब का उल्लेख करती हैं। पेज कैप्चर करने के लिए यह टैब बंद करें और उसका पता नया टैब क्रिया से खोलें।</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: once the cause is fixed (free disk space, a folder that takes files), take the capture again.</source>
        <translation>साक्ष्य अधूरा है और सील नहीं किया गया; अभिरक्षा श्रृंखला विफलता का उल्लेख करती है। सत्र जारी रहता है: कारण ठीक होने पर (डिस्क में खाली स्थान, फ़ाइलें स्वीकार करने वाला फ़ोल्डर), कैप्चर फिर से लें।</translation>
    </message>
    <message>
        <source>The case manager ended at %1, during this acquisition.

What was captured is kept: the case manager seals it as an interrupted acquisition when it starts again. The session ends now; start the case manager again to seal the acquisition.</source>
        <translation>इस अधिग्रहण के दौरान %1 पर केस मैनेजर बंद हो गया।

जो कैप्चर किया गया था वह सुरक्षित है: केस मैनेजर फिर से शुरू होने पर उसे बाधित अधिग्रहण के रूप में सील करता है। सत्र अब समाप्त होता है; अधिग्रहण सील करने के लिए केस मैनेजर फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>The session goes on; the chain of custody names the failure. Search logs in again: mails can be listed and downloaded once the server accepts the login. To use other account values, end this acquisition and start a new one with them.</source>
        <translation>सत्र जारी है; अभिरक्षा शृंखला इस विफलता का उल्लेख करती है। खोजें फिर से लॉग इन करता है: सर्वर के लॉगिन स्वीकार करने पर मेल सूचीबद्ध और डाउनलोड किए जा सकते हैं। अन्य खाता मान उपयोग करने के लिए यह अधिग्रहण समाप्त करें और उनके साथ नया अधिग्रहण शुरू करें।</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: try the download again.</source>
        <translation>साक्ष्य अधूरा है और सील नहीं किया गया; अभिरक्षा श्रृंखला विफलता का उल्लेख करती है। सत्र जारी रहता है: डाउनलोड फिर से करें।</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure.</source>
        <translation>साक्ष्य अधूरा है और सील नहीं किया गया; अभिरक्षा श्रृंखला विफलता का उल्लेख करती है।</translation>
    </message>
    <message>
        <source>Nothing was captured of this address and no evidence was made of it; the chain of custody names why. The unattended capture goes on without it.</source>
        <translation>इस पते का कुछ भी कैप्चर नहीं किया गया और इसका कोई साक्ष्य नहीं बनाया गया; अभिरक्षा श्रृंखला कारण बताती है। बिना निगरानी वाला कैप्चर इसके बिना जारी रहता है।</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody names each marked mail that was not acquired. The session goes on: once the server can be reached and accepts the login, mark those mails and download them again.</source>
        <translation>पहले अधिग्रहीत मेल सुरक्षित रहते हैं, और अभिरक्षा शृंखला हर उस चिह्नित मेल का नाम बताती है जिसका अधिग्रहण नहीं हुआ। सत्र जारी है: जब सर्वर तक पहुँचा जा सके और वह लॉगिन स्वीकार करे, तब उन मेल को चिह्नित करें और उन्हें फिर से डाउनलोड करें।</translation>
    </message>
    <message>
        <source>No evidence was made of the video: the files recorded for it were removed, each named in the chain of custody. The session goes on.</source>
        <translation>वीडियो का कोई साक्ष्य नहीं बनाया गया: इसके लिए दर्ज फ़ाइलें हटा दी गईं, प्रत्येक का उल्लेख अभिरक्षा श्रृंखला में है। सत्र जारी रहता है।</translation>
    </message>
    <message>
        <source>The pages captured before are kept, each as an evidence of its own; the chain of custody names the crawl&apos;s course. To capture the pages that were not visited, open them and take their captures, or start the crawl again.</source>
        <translation>पहले कैप्चर किए गए पेज रखे जाते हैं, हर एक अपने अलग साक्ष्य के रूप में; अभिरक्षा श्रृंखला क्रॉल का क्रम बताती है। जिन पेजों पर नहीं जाया गया उन्हें कैप्चर करने के लिए उन्हें खोलें और उनके कैप्चर लें, या क्रॉल फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody and the errors file name each marked mail that was not acquired. The session ends: to acquire those mails, start a new acquisition and download them there.</source>
        <translation>पहले अधिग्रहीत मेल सुरक्षित रहते हैं, और अभिरक्षा शृंखला तथा अधिग्रहण त्रुटि लॉग हर उस चिह्नित मेल का नाम बताते हैं जिसका अधिग्रहण नहीं हुआ। सत्र समाप्त होता है: उन मेल का अधिग्रहण करने के लिए नया अधिग्रहण शुरू करें और उसमें उन्हें डाउनलोड करें।</translation>
    </message>
</context>
<context>
    <name>ChainOfCustodyBox</name>
    <message>
        <source>Chain of Custody</source>
        <translation>अभिरक्षा श्रृंखला</translation>
    </message>
</context>
<context>
    <name>Comment</name>
    <message>
        <source>Evidence comment</source>
        <translation>साक्ष्य टिप्पणी</translation>
    </message>
    <message>
        <source>Enter a comment</source>
        <translation>टिप्पणी दर्ज करें</translation>
    </message>
    <message>
        <source>Enter - close dialog</source>
        <translation>Enter - संवाद बंद करें</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>फिर से न पूछें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>Container</name>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>वीडियो रिकॉर्डर शुरू नहीं हो सका, वीडियो रिकॉर्ड नहीं किया जाएगा।</translation>
    </message>
    <message>
        <source>Change User Agent</source>
        <translation>यूज़र एजेंट बदलें</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>अपना यूज़र एजेंट दर्ज करें</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>यूज़र एजेंट बदलने के लिए &quot;ठीक है&quot; दबाएँ, या केस अवलोकन पर लौटने के लिए &quot;रद्द करें&quot; दबाएँ।</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>कैप्चर करें</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>विकल्प</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>अधिग्रहण रोकें</translation>
    </message>
    <message>
        <source>Expand Web Archive</source>
        <translation>वेब आर्काइव विस्तृत करें</translation>
    </message>
    <message>
        <source>Web Archive</source>
        <translation>वेब आर्काइव</translation>
    </message>
    <message>
        <source>Acquisition Info</source>
        <translation>अधिग्रहण जानकारी</translation>
    </message>
</context>
<context>
    <name>ContainerMobile</name>
    <message>
        <source>Welcome
%1
%2</source>
        <translation>स्वागत है
%1
%2</translation>
    </message>
</context>
<context>
    <name>ContainerScreen</name>
    <message>
        <source>Starting recording</source>
        <translation>रिकॉर्डिंग शुरू हो रही है</translation>
    </message>
    <message>
        <source>Finishing acquisition</source>
        <translation>अधिग्रहण समाप्त हो रहा है</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>स्क्रीनशॉट विफल</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Region screenshot</source>
        <translation>क्षेत्र का स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Stop acquisition</source>
        <translation>अधिग्रहण रोकें</translation>
    </message>
    <message>
        <source>The acquisition is ending.</source>
        <translation>अधिग्रहण समाप्त हो रहा है।</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>एक कैप्चर चल रहा है: उसके समाप्त होने तक प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>A region is being chosen.</source>
        <translation>एक क्षेत्र चुना जा रहा है।</translation>
    </message>
    <message>
        <source>The recording is starting.</source>
        <translation>रिकॉर्डिंग शुरू हो रही है।</translation>
    </message>
</context>
<context>
    <name>CookieDetailText</name>
    <message>
        <source>EVENT IDENTITY</source>
        <translation>घटना की पहचान</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>अनुक्रम</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>घटना का प्रकार</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Chromium change cause</source>
        <translation>Chromium में परिवर्तन का कारण</translation>
    </message>
    <message>
        <source>Metadata fidelity</source>
        <translation>मेटाडेटा की सटीकता</translation>
    </message>
    <message>
        <source>COOKIE IDENTITY AND PAYLOAD</source>
        <translation>कुकी की पहचान और पेलोड</translation>
    </message>
    <message>
        <source>Name (full)</source>
        <translation>नाम (पूरा)</translation>
    </message>
    <message>
        <source>Current value (full)</source>
        <translation>वर्तमान मान (पूरा)</translation>
    </message>
    <message>
        <source>Previous value (full)</source>
        <translation>पिछला मान (पूरा)</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>डोमेन</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>Path bytes (Base64)</source>
        <translation>पथ बाइट (Base64)</translation>
    </message>
    <message>
        <source>Equivalence key (Base64)</source>
        <translation>समतुल्यता कुंजी (Base64)</translation>
    </message>
    <message>
        <source>Strict unique key (Base64)</source>
        <translation>सख़्त अद्वितीय कुंजी (Base64)</translation>
    </message>
    <message>
        <source>COOKIE ATTRIBUTES</source>
        <translation>कुकी विशेषताएँ</translation>
    </message>
    <message>
        <source>Session cookie</source>
        <translation>सत्र कुकी</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>स्थायी</translation>
    </message>
    <message>
        <source>Secure attribute</source>
        <translation>Secure विशेषता</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>प्रभावी रूप से सुरक्षित</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>प्राथमिकता</translation>
    </message>
    <message>
        <source>Domain cookie</source>
        <translation>डोमेन कुकी</translation>
    </message>
    <message>
        <source>Host cookie</source>
        <translation>होस्ट कुकी</translation>
    </message>
    <message>
        <source>TIMESTAMPS</source>
        <translation>टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Created microseconds since Unix epoch</source>
        <translation>निर्माण, Unix epoch से माइक्रोसेकंड में</translation>
    </message>
    <message>
        <source>Expires microseconds since Unix epoch</source>
        <translation>समाप्ति, Unix epoch से माइक्रोसेकंड में</translation>
    </message>
    <message>
        <source>Last access microseconds since Unix epoch</source>
        <translation>अंतिम पहुँच, Unix epoch से माइक्रोसेकंड में</translation>
    </message>
    <message>
        <source>Last update microseconds since Unix epoch</source>
        <translation>अंतिम अपडेट, Unix epoch से माइक्रोसेकंड में</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>स्रोत</translation>
    </message>
    <message>
        <source>Source scheme</source>
        <translation>स्रोत स्कीम</translation>
    </message>
    <message>
        <source>Source port</source>
        <translation>स्रोत पोर्ट</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>स्रोत प्रकार</translation>
    </message>
    <message>
        <source>PARTITION KEY</source>
        <translation>पार्टिशन कुंजी</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>पार्टिशन किया गया</translation>
    </message>
    <message>
        <source>Derived partition key</source>
        <translation>व्युत्पन्न पार्टिशन कुंजी</translation>
    </message>
    <message>
        <source>Top-level site</source>
        <translation>शीर्ष-स्तरीय साइट</translation>
    </message>
    <message>
        <source>Site debug string</source>
        <translation>साइट डीबग स्ट्रिंग</translation>
    </message>
    <message>
        <source>Site opaque</source>
        <translation>साइट अपारदर्शी</translation>
    </message>
    <message>
        <source>Has cross-site ancestor</source>
        <translation>क्रॉस-साइट पूर्वज है</translation>
    </message>
    <message>
        <source>Has nonce</source>
        <translation>Nonce है</translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation>Nonce मान</translation>
    </message>
    <message>
        <source>From script</source>
        <translation>स्क्रिप्ट से</translation>
    </message>
    <message>
        <source>Serializable</source>
        <translation>क्रमबद्ध करने योग्य</translation>
    </message>
    <message>
        <source>Forbids unpartitioned access</source>
        <translation>बिना पार्टिशन की पहुँच निषिद्ध करता है</translation>
    </message>
    <message>
        <source>RECORDER DETAILS</source>
        <translation>रिकॉर्डर विवरण</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>साक्ष्य रिकॉर्ड JSON (फ़ॉर्मेट किया गया)</translation>
    </message>
    <message>
        <source>HttpOnly</source>
        <translation>HttpOnly</translation>
    </message>
    <message>
        <source>SameSite</source>
        <translation>SameSite</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>देखा गया</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>निर्माण</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>समाप्ति</translation>
    </message>
    <message>
        <source>Last access</source>
        <translation>अंतिम पहुँच</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>अंतिम अपडेट</translation>
    </message>
</context>
<context>
    <name>CookieReview</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;अनुपलब्ध&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;खाली&gt;</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>सभी घटनाएँ</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>जोड़ा गया</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>अपडेट किया गया</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>हटाया गया</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>अपरिवर्तित लेखन</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>स्टार्टअप स्नैपशॉट</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>सभी प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>मुख्य</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>विभाजित</translation>
    </message>
    <message>
        <source>All domains</source>
        <translation>सभी डोमेन</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>घटना, प्रोफ़ाइल, डोमेन, कुकी नाम या मान खोजें</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>कुकी घटनाएँ खोजें</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>कुकी खोज साफ़ करें</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>डोमेन</translation>
    </message>
    <message>
        <source>Domain filter</source>
        <translation>डोमेन फ़िल्टर</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>घटना</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>घटना फ़िल्टर</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>प्रोफ़ाइल फ़िल्टर</translation>
    </message>
    <message>
        <source>Cookie events in chronological order</source>
        <translation>कालक्रम में कुकी घटनाएँ</translation>
    </message>
    <message>
        <source>Cookie evidence unavailable</source>
        <translation>कुकी साक्ष्य उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>COOKIE EVIDENCE UNAVAILABLE</source>
        <translation>कुकी साक्ष्य उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>दृश्य में कोई कुकी घटना नहीं</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS</source>
        <translation>कोई कुकी घटना नहीं</translation>
    </message>
    <message>
        <source>Cookie review model is not available.</source>
        <translation>कुकी समीक्षा मॉडल उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>अन्य घटनाएँ देखने के लिए सक्रिय फ़िल्टर बदलें या साफ़ करें।</translation>
    </message>
    <message>
        <source>The database is valid but contains no semantic cookie events.</source>
        <translation>डेटाबेस मान्य है, लेकिन इसमें कोई सिमेंटिक कुकी घटना नहीं है।</translation>
    </message>
    <message>
        <source>NO DOMAIN</source>
        <translation>कोई डोमेन नहीं</translation>
    </message>
    <message>
        <source>Change cause</source>
        <translation>परिवर्तन का कारण</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>FULL COOKIE EVENT DETAILS</source>
        <translation>कुकी घटना का पूरा विवरण</translation>
    </message>
    <message>
        <source>SELECT A COOKIE EVENT</source>
        <translation>कोई कुकी घटना चुनें</translation>
    </message>
    <message>
        <source>Choose an event from the domain and time list to inspect its complete evidence record.</source>
        <translation>पूरा साक्ष्य रिकॉर्ड जाँचने के लिए डोमेन और समय सूची से कोई घटना चुनें।</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>सब कॉपी करें</translation>
    </message>
    <message>
        <source>Complete cookie event details</source>
        <translation>कुकी घटना का पूरा विवरण</translation>
    </message>
    <message>
        <source>No domain</source>
        <translation>कोई डोमेन नहीं</translation>
    </message>
    <message>
        <source>(unnamed cookie)</source>
        <translation>(बिना नाम की कुकी)</translation>
    </message>
    <message>
        <source>UNSPECIFIED</source>
        <translation>अनिर्दिष्ट</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%n में से %1 मेल खाता रिकॉर्ड लोड किया गया</numerusform>
            <numerusform>%n में से %1 मेल खाते रिकॉर्ड लोड किए गए</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%n में से %1 रिकॉर्ड लोड किया गया</numerusform>
            <numerusform>%n में से %1 रिकॉर्ड लोड किए गए</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>देखा गया</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed cookie events</source>
        <translation>सूची की सभी कुकी घटनाओं के पूरे रिकॉर्ड कॉपी करें</translation>
    </message>
    <message numerus="yes">
        <source>%n cookie evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n कुकी साक्ष्य रिकॉर्ड क्लिपबोर्ड पर कॉपी किया गया; इनमें से %1 पूरे रिकॉर्ड के बिना।</numerusform>
            <numerusform>%n कुकी साक्ष्य रिकॉर्ड क्लिपबोर्ड पर कॉपी किए गए; इनमें से %1 पूरे रिकॉर्ड के बिना।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete cookie evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n पूरा कुकी साक्ष्य रिकॉर्ड क्लिपबोर्ड पर कॉपी किया गया।</numerusform>
            <numerusform>%n पूरे कुकी साक्ष्य रिकॉर्ड क्लिपबोर्ड पर कॉपी किए गए।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieReviewModel</name>
    <message>
        <source>Cookie review database path is empty</source>
        <translation>कुकी समीक्षा डेटाबेस पथ खाली है</translation>
    </message>
    <message>
        <source>Cookie review database does not exist: &apos;%1&apos;</source>
        <translation>कुकी समीक्षा डेटाबेस मौजूद नहीं है: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot open cookie review database &apos;%1&apos; read-only: %2</source>
        <translation>कुकी समीक्षा डेटाबेस &apos;%1&apos; को केवल-पठन मोड में नहीं खोला जा सकता: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for cookie review database &apos;%1&apos;: %2</source>
        <translation>कुकी समीक्षा डेटाबेस &apos;%1&apos; के लिए केवल-क्वेरी मोड सक्षम नहीं किया जा सकता: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; did not enter query-only mode</source>
        <translation>कुकी समीक्षा डेटाबेस &apos;%1&apos; केवल-क्वेरी मोड में नहीं गया</translation>
    </message>
    <message>
        <source>Cannot validate cookie review database &apos;%1&apos;: %2</source>
        <translation>कुकी समीक्षा डेटाबेस &apos;%1&apos; का सत्यापन नहीं किया जा सकता: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; failed quick_check: %2</source>
        <translation>कुकी समीक्षा डेटाबेस &apos;%1&apos; quick_check में विफल रहा: %2</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>कोई परिणाम नहीं</translation>
    </message>
    <message>
        <source>Cannot read cookie review schema version from &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; से कुकी समीक्षा स्कीमा संस्करण नहीं पढ़ा जा सकता: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>कुकी समीक्षा डेटाबेस &apos;%1&apos; में %2 स्कीमा संस्करण %3 है; समर्थित संस्करण %4 है</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>असमर्थित</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>असमर्थित भावी</translation>
    </message>
    <message>
        <source>Cannot inspect cookie review schema in &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; में कुकी समीक्षा स्कीमा की जाँच नहीं की जा सकती: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; lacks required timeline_records columns: %2</source>
        <translation>कुकी समीक्षा डेटाबेस &apos;%1&apos; में आवश्यक timeline_records कॉलम नहीं हैं: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review metadata from &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; से कुकी समीक्षा मेटाडेटा नहीं पढ़ा जा सकता: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has an invalid artifact format &apos;%2&apos;</source>
        <translation>कुकी समीक्षा डेटाबेस &apos;%1&apos; में अमान्य आर्टिफ़ैक्ट फ़ॉर्मेट &apos;%2&apos; है</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has invalid metadata schema version &apos;%2&apos;</source>
        <translation>कुकी समीक्षा डेटाबेस &apos;%1&apos; में अमान्य मेटाडेटा स्कीमा संस्करण &apos;%2&apos; है</translation>
    </message>
    <message>
        <source>Cannot count cookie events in &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; में कुकी घटनाओं की गिनती नहीं की जा सकती: %2</translation>
    </message>
    <message>
        <source>Cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>&apos;%1&apos; में कुकी घटनाओं की गिनती समर्थित सीमा से बाहर है</translation>
    </message>
    <message>
        <source>Cannot prepare filtered cookie event count for &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; के लिए फ़िल्टर की गई कुकी घटनाओं की गिनती तैयार नहीं की जा सकती: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered cookie events in &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; में फ़िल्टर की गई कुकी घटनाओं की गिनती नहीं की जा सकती: %2</translation>
    </message>
    <message>
        <source>Filtered cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>&apos;%1&apos; में फ़िल्टर की गई कुकी घटनाओं की गिनती समर्थित सीमा से बाहर है</translation>
    </message>
    <message>
        <source>Cannot read cookie domains from &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; से कुकी डोमेन नहीं पढ़े जा सकते: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading cookie domains from &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; से कुकी डोमेन पढ़ना पूरा नहीं किया जा सकता: %2</translation>
    </message>
    <message>
        <source>Cannot prepare cookie review summary query for &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; के लिए कुकी समीक्षा सारांश क्वेरी तैयार नहीं की जा सकती: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review summaries from &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; से कुकी समीक्षा सारांश नहीं पढ़े जा सकते: %2</translation>
    </message>
    <message>
        <source>Cookie review summary cursor for &apos;%1&apos; is not available</source>
        <translation>&apos;%1&apos; के लिए कुकी समीक्षा सारांश कर्सर उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Cannot continue reading cookie summaries from &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; से कुकी सारांश पढ़ना जारी नहीं रखा जा सकता: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; ended after %2 of %3 expected events</source>
        <translation>कुकी समीक्षा डेटाबेस &apos;%1&apos; अपेक्षित %3 में से %2 घटनाओं के बाद समाप्त हो गया</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; returned %2 of %3 requested events</source>
        <translation>कुकी समीक्षा डेटाबेस &apos;%1&apos; ने अनुरोधित %3 में से %2 घटनाएँ लौटाईं</translation>
    </message>
    <message>
        <source>Cookie review row %1 is outside the loaded range</source>
        <translation>कुकी समीक्षा पंक्ति %1 लोड की गई सीमा से बाहर है</translation>
    </message>
    <message>
        <source>Cookie review database is not available</source>
        <translation>कुकी समीक्षा डेटाबेस उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Cannot prepare cookie detail query for &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; के लिए कुकी विवरण क्वेरी तैयार नहीं की जा सकती: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie details from &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; से कुकी विवरण नहीं पढ़ा जा सकता: %2</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 is missing from &apos;%3&apos;</source>
        <translation>कुकी घटना रन &apos;%1&apos; का अनुक्रम %2 &apos;%3&apos; में मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Cookie event identity run &apos;%1&apos; sequence %2 is not unique in &apos;%3&apos;</source>
        <translation>कुकी घटना पहचान रन &apos;%1&apos; का अनुक्रम %2 &apos;%3&apos; में अद्वितीय नहीं है</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 has invalid evidence JSON in &apos;%3&apos;: %4</source>
        <translation>कुकी घटना रन &apos;%1&apos; के अनुक्रम %2 में &apos;%3&apos; के अंदर अमान्य साक्ष्य JSON है: %4</translation>
    </message>
</context>
<context>
    <name>CookieTimeline</name>
    <message>
        <source>All domains</source>
        <translation>सभी डोमेन</translation>
    </message>
    <message>
        <source>View cleared. The append-only evidence timeline was not deleted.</source>
        <translation>दृश्य साफ़ किया गया। केवल-जोड़ने वाली साक्ष्य टाइमलाइन हटाई नहीं गई।</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>इस रिकॉर्डर मॉडल के लिए दृश्य साफ़ करना उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>ऑटो-स्क्रॉल रोकें</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>लाइव फ़ॉलो करें (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>लाइव फ़ॉलो करें</translation>
    </message>
    <message>
        <source>EXISTING</source>
        <translation>मौजूदा</translation>
    </message>
    <message>
        <source>SNAPSHOT</source>
        <translation>स्नैपशॉट</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>अज्ञात समय</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>स्थायी</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>प्रभावी रूप से सुरक्षित</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>प्राथमिकता</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>स्रोत</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>समाप्ति</translation>
    </message>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;अनुपलब्ध&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;खाली&gt;</translation>
    </message>
    <message>
        <source>Complete cookie details copied to clipboard.</source>
        <translation>कुकी का पूरा विवरण क्लिपबोर्ड पर कॉपी किया गया।</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>सभी घटनाएँ</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>जोड़ा गया</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>अपडेट किया गया</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>हटाया गया</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>अपरिवर्तित लेखन</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>स्टार्टअप स्नैपशॉट</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>सभी प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>मुख्य</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>विभाजित</translation>
    </message>
    <message>
        <source>COOKIE TIMELINE</source>
        <translation>कुकी टाइमलाइन</translation>
    </message>
    <message>
        <source>Close cookie timeline</source>
        <translation>कुकी टाइमलाइन बंद करें</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>घटना, प्रोफ़ाइल, डोमेन, कुकी नाम या मान खोजें</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>कुकी घटनाएँ खोजें</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>कुकी खोज साफ़ करें</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>डोमेन</translation>
    </message>
    <message>
        <source>Cookie domain filter</source>
        <translation>कुकी डोमेन फ़िल्टर</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>घटना</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>घटना फ़िल्टर</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>प्रोफ़ाइल फ़िल्टर</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>दृश्य साफ़ करें</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>केवल GUI पंक्तियाँ साफ़ करता है; रिकॉर्ड किए गए साक्ष्य यथावत रहते हैं।</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>घटना</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>DOMAIN</source>
        <translation>डोमेन</translation>
    </message>
    <message>
        <source>COOKIE NAME</source>
        <translation>कुकी का नाम</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>COOKIE RECORDER NOT CONNECTED</source>
        <translation>कुकी रिकॉर्डर कनेक्ट नहीं है</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>दृश्य में कोई कुकी घटना नहीं</translation>
    </message>
    <message>
        <source>Pass the cookieTimeline model when showing this panel.</source>
        <translation>यह पैनल दिखाते समय cookieTimeline मॉडल पास करें।</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>अन्य घटनाएँ देखने के लिए सक्रिय फ़िल्टर बदलें या साफ़ करें।</translation>
    </message>
    <message>
        <source>New cookie changes will appear here while browsing.</source>
        <translation>ब्राउज़ करते समय नए कुकी परिवर्तन यहाँ दिखाई देंगे।</translation>
    </message>
    <message>
        <source>COOKIE EVENT DETAILS</source>
        <translation>कुकी घटना विवरण</translation>
    </message>
    <message>
        <source>Close details</source>
        <translation>विवरण बंद करें</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>जोड़ा गया</translation>
    </message>
    <message>
        <source>UPDATED</source>
        <translation>अपडेट किया गया</translation>
    </message>
    <message>
        <source>REMOVED</source>
        <translation>हटाया गया</translation>
    </message>
    <message>
        <source>UNCHANGED</source>
        <translation>अपरिवर्तित</translation>
    </message>
    <message>
        <source>MAIN</source>
        <translation>मुख्य</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>विभाजित</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>सुरक्षित</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>विभाजित</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>देखा गया</translation>
    </message>
</context>
<context>
    <name>CrawlerOptions</name>
    <message>
        <source>Web Crawler</source>
        <translation>वेब क्रॉलर</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>क्रॉलर</translation>
    </message>
    <message>
        <source>This mode loads and forensically acquires page shots for all pages linked from the current page.
The Crawler operates one level deep and only acquires pages within the same domain.</source>
        <translation>यह मोड वर्तमान पेज से लिंक किए गए सभी पेजों के पेजशॉट लोड करता है और फ़ोरेंसिक रूप से उनका अधिग्रहण करता है।
क्रॉलर एक स्तर की गहराई तक काम करता है और केवल उसी डोमेन के पेजों का अधिग्रहण करता है।</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>बहु-पेज साइट क्रॉलर</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.</source>
        <translation>यह मोड कई क्रमिक पेजों वाली वेबसाइटों (आमतौर पर क्लासिफ़ाइड विज्ञापन वेबसाइटें) से पेजशॉट प्राप्त करने के लिए बनाया गया है।
चुनने के बाद उपयोगकर्ता को बताना होगा कि अगले पेज पर जाने के लिए टूल कौन-सा बटन दबाए।</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>बहु-पेज उत्पाद साइट क्रॉलर</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.
If the page contains further links (tipically products links) then the tool will collect all the links and after the collection of all the pages,
the tool will go and collect one by one every product page.</source>
        <translation>यह मोड कई क्रमिक पेजों वाली वेबसाइटों (आमतौर पर क्लासिफ़ाइड विज्ञापन वेबसाइटें) से पेजशॉट प्राप्त करने के लिए बनाया गया है।
चुनने के बाद उपयोगकर्ता को बताना होगा कि अगले पेज पर जाने के लिए टूल कौन-सा बटन दबाए।
यदि पेज में और लिंक हैं (आमतौर पर उत्पाद लिंक), तो टूल सभी लिंक एकत्र करेगा और सभी पेज एकत्र करने के बाद
टूल एक-एक करके हर उत्पाद पेज एकत्र करेगा।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>CrawlerProgress</name>
    <message>
        <source>Crawling...</source>
        <translation>क्रॉल हो रहा है...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>रोका जा रहा है...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Crawling %1/%2</source>
        <translation>क्रॉल हो रहा है %1/%2</translation>
    </message>
</context>
<context>
    <name>CustomButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>एक कैप्चर चल रहा है: उसके समाप्त होने तक प्रतीक्षा करें।</translation>
    </message>
</context>
<context>
    <name>CustomImage</name>
    <message>
        <source>Zoom In</source>
        <translation>ज़ूम इन</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ज़ूम आउट</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>स्क्रीन पर फ़िट करें</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message>
        <source>This picture has no file to save.</source>
        <translation>इस चित्र की सहेजने के लिए कोई फ़ाइल नहीं है।</translation>
    </message>
</context>
<context>
    <name>DateTimePick</name>
    <message>
        <source>Jan</source>
        <translation>जन॰</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>फ़र॰</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>अप्रैल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मई</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>जून</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>जुल॰</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>अग॰</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>सित॰</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>अक्तू॰</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>नव॰</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>दिस॰</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>रवि</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>सोम</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>गुरु</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>शनि</translation>
    </message>
</context>
<context>
    <name>DeviceAcquisitionWindow</name>
    <message>
        <source>Capture</source>
        <translation>कैप्चर करें</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>अधिग्रहण रोकें</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>FileHash</source>
        <translation>फ़ाइल हैश</translation>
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
        <source>FileName</source>
        <translation>फ़ाइल का नाम</translation>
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
        <translation>टिप्पणी:</translation>
    </message>
</context>
<context>
    <name>EvidenceBrowserPanel</name>
    <message>
        <source>Sorted ascending</source>
        <translation>आरोही क्रम में</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>अवरोही क्रम में</translation>
    </message>
    <message>
        <source>Click to sort ascending</source>
        <translation>आरोही क्रम में लगाने के लिए क्लिक करें</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>साक्ष्य</translation>
    </message>
    <message>
        <source>Loading evidence...</source>
        <translation>साक्ष्य लोड हो रहे हैं...</translation>
    </message>
    <message>
        <source>No evidence in this acquisition.</source>
        <translation>इस अधिग्रहण में कोई साक्ष्य नहीं है।</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>साक्ष्य</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>Loading files...</source>
        <translation>फ़ाइलें लोड हो रही हैं...</translation>
    </message>
    <message>
        <source>Select evidence to see its files.</source>
        <translation>फ़ाइलें देखने के लिए कोई साक्ष्य चुनें।</translation>
    </message>
    <message>
        <source>No files are available for this evidence.</source>
        <translation>इस साक्ष्य के लिए कोई फ़ाइल उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Evidence files</source>
        <translation>साक्ष्य फ़ाइलें</translation>
    </message>
    <message>
        <source>File is not available.</source>
        <translation>फ़ाइल उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>टिप्पणी:</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>फ़ाइल सहेजें</translation>
    </message>
    <message>
        <source>Loading evidence files...</source>
        <translation>साक्ष्य फ़ाइलें लोड हो रही हैं...</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>पूर्वावलोकन उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Select a file to preview.</source>
        <translation>पूर्वावलोकन के लिए कोई फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>Error page:</source>
        <translation>त्रुटि पेज:</translation>
    </message>
</context>
<context>
    <name>EvidenceFilePreview</name>
    <message>
        <source>This file is not available in the extracted acquisition.</source>
        <translation>यह फ़ाइल एक्सट्रैक्ट किए गए अधिग्रहण में उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Preview is not available for this file type. You can save the original file using the download button.</source>
        <translation>इस फ़ाइल प्रकार के लिए पूर्वावलोकन उपलब्ध नहीं है। आप डाउनलोड बटन से मूल फ़ाइल सहेज सकते हैं।</translation>
    </message>
    <message>
        <source>Select a file to preview</source>
        <translation>पूर्वावलोकन के लिए कोई फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>छवि लोड नहीं हो सकी।</translation>
    </message>
    <message>
        <source>The PDF preview could not be initialized.</source>
        <translation>PDF पूर्वावलोकन आरंभ नहीं हो सका।</translation>
    </message>
    <message>
        <source>The MHTML preview could not be initialized.</source>
        <translation>MHTML पूर्वावलोकन आरंभ नहीं हो सका।</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>पूर्वावलोकन पहले 1 MiB तक सीमित है। मूल फ़ाइल अपरिवर्तित है।</translation>
    </message>
</context>
<context>
    <name>EvidenceMhtmlPreview</name>
    <message>
        <source>The MHTML file could not be loaded.</source>
        <translation>MHTML फ़ाइल लोड नहीं हो सकी।</translation>
    </message>
    <message>
        <source>The MHTML archive is invalid and could not be displayed.</source>
        <translation>MHTML आर्काइव अमान्य है और दिखाया नहीं जा सका।</translation>
    </message>
</context>
<context>
    <name>EvidencePdfPreview</name>
    <message>
        <source>The PDF file could not be loaded.</source>
        <translation>PDF फ़ाइल लोड नहीं हो सकी।</translation>
    </message>
</context>
<context>
    <name>EvidenceReview</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>सहायता टिकट खोलें</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>समीक्षा बंद करें</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>अधि. ID:</translation>
    </message>
    <message>
        <source>ACQ TIME STAMP:</source>
        <translation>अधि. टाइमस्टैम्प:</translation>
    </message>
    <message>
        <source>USER:</source>
        <translation>उपयोगकर्ता:</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>सारांश</translation>
    </message>
    <message>
        <source>TIMELINE</source>
        <translation>टाइमलाइन</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>साक्ष्य</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>SCREENSHOTS</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>रिपोर्ट</translation>
    </message>
    <message>
        <source>COC</source>
        <translation>अभिरक्षा श्रृंखला</translation>
    </message>
    <message>
        <source>DOWNLOADS</source>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>RESOURCES</source>
        <translation>संसाधन</translation>
    </message>
    <message>
        <source>CERTIFICATES</source>
        <translation>प्रमाणपत्र</translation>
    </message>
    <message>
        <source>COOKIES</source>
        <translation>कुकी</translation>
    </message>
    <message>
        <source>EMAILS</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>ACQUISITION ALTERED</source>
        <translation>अधिग्रहण परिवर्तित</translation>
    </message>
</context>
<context>
    <name>EvidenceReviewModel</name>
    <message>
        <source>Unavailable</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>The unpacked evidence folder is not available. Only known files and existing package metadata can be listed.</source>
        <translation>अनपैक किया गया साक्ष्य फ़ोल्डर उपलब्ध नहीं है। केवल ज्ञात फ़ाइलें और मौजूदा पैकेज मेटाडेटा सूचीबद्ध किए जा सकते हैं।</translation>
    </message>
    <message>
        <source>The selected evidence is not available.</source>
        <translation>चुना गया साक्ष्य उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The unpacked acquisition folder is not available.</source>
        <translation>अनपैक किया गया अधिग्रहण फ़ोल्डर उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The evidence file list could not be loaded.</source>
        <translation>साक्ष्य फ़ाइल सूची लोड नहीं हो सकी।</translation>
    </message>
    <message>
        <source>The file is not an available text file of the selected evidence.</source>
        <translation>यह फ़ाइल चुने गए साक्ष्य की उपलब्ध टेक्स्ट फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>The selected file is no longer available.</source>
        <translation>चुनी गई फ़ाइल अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The selected file could not be opened: %1</source>
        <translation>चुनी गई फ़ाइल खोली नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>The selected file could not be read: %1</source>
        <translation>चुनी गई फ़ाइल पढ़ी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>साक्ष्य</translation>
    </message>
</context>
<context>
    <name>Go</name>
    <message>
        <source>Navigate to your desired webpage or special web application</source>
        <translation>अपने इच्छित वेबपेज या विशेष वेब एप्लिकेशन पर जाएँ</translation>
    </message>
    <message>
        <source>Press OK to open your choice, or press Cancel to return to the acquisition.</source>
        <translation>अपना चुनाव खोलने के लिए &quot;ठीक है&quot; दबाएँ, या अधिग्रहण पर लौटने के लिए &quot;रद्द करें&quot; दबाएँ।</translation>
    </message>
    <message>
        <source>type in your URL</source>
        <translation>अपना URL दर्ज करें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>choose special web application</source>
        <translation>विशेष वेब एप्लिकेशन चुनें</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>HarReview</name>
    <message>
        <source>Timestamp</source>
        <translation>टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>मेथड</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>वॉटरफ़ॉल</translation>
    </message>
    <message>
        <source>Some display fields were limited. Showing %1 of %2 requests.</source>
        <translation>कुछ प्रदर्शन फ़ील्ड सीमित किए गए। %2 में से %1 अनुरोध दिखाए जा रहे हैं।</translation>
    </message>
    <message>
        <source>Showing %1 of %2 requests.</source>
        <translation>%2 में से %1 अनुरोध दिखाए जा रहे हैं।</translation>
    </message>
    <message>
        <source>Loading HAR...</source>
        <translation>HAR लोड हो रहा है...</translation>
    </message>
    <message>
        <source>No matching requests</source>
        <translation>कोई मेल खाता अनुरोध नहीं</translation>
    </message>
    <message>
        <source>HAR is not available</source>
        <translation>HAR उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>हेडर</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>अनुरोध</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>प्रतिक्रिया</translation>
    </message>
    <message>
        <source>TIMINGS</source>
        <translation>समय-विवरण</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>रॉ प्रतिक्रिया</translation>
    </message>
    <message>
        <source>Download raw response</source>
        <translation>रॉ प्रतिक्रिया डाउनलोड करें</translation>
    </message>
    <message>
        <source>Select a request</source>
        <translation>कोई अनुरोध चुनें</translation>
    </message>
    <message>
        <source>Loading raw response...</source>
        <translation>रॉ प्रतिक्रिया लोड हो रही है...</translation>
    </message>
    <message>
        <source>[Response preview truncated]</source>
        <translation>[प्रतिक्रिया पूर्वावलोकन छोटा किया गया]</translation>
    </message>
    <message>
        <source>Not enough memory to review this HAR file.</source>
        <translation>इस HAR फ़ाइल की समीक्षा के लिए पर्याप्त मेमोरी नहीं है।</translation>
    </message>
    <message>
        <source>HAR parsing failed unexpectedly.</source>
        <translation>HAR पार्सिंग अप्रत्याशित रूप से विफल रही।</translation>
    </message>
    <message>
        <source>Not enough memory to filter or sort the HAR requests.</source>
        <translation>HAR अनुरोधों को फ़िल्टर या क्रमबद्ध करने के लिए पर्याप्त मेमोरी नहीं है।</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid base64.</source>
        <translation>चुनी गई HAR प्रतिक्रिया बॉडी मान्य base64 नहीं है।</translation>
    </message>
    <message>
        <source>Could not write the complete response body: %1</source>
        <translation>पूरी प्रतिक्रिया बॉडी लिखी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>The selected HAR response uses an unsupported text charset: %1.</source>
        <translation>चुनी गई HAR प्रतिक्रिया असमर्थित टेक्स्ट कैरेक्टर सेट का उपयोग करती है: %1।</translation>
    </message>
    <message>
        <source>The selected HAR response text is not valid UTF-8.</source>
        <translation>चुनी गई HAR प्रतिक्रिया का टेक्स्ट मान्य UTF-8 नहीं है।</translation>
    </message>
    <message>
        <source>The selected HAR response contains text that cannot be represented as %1 bytes.</source>
        <translation>चुनी गई HAR प्रतिक्रिया में ऐसा टेक्स्ट है जिसे %1 बाइट के रूप में दर्शाया नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>चुनी गई HAR प्रतिक्रिया बॉडी डाउनलोड के लिए उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The selected HAR request is no longer available.</source>
        <translation>चुना गया HAR अनुरोध अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The response download path is empty or invalid.</source>
        <translation>प्रतिक्रिया डाउनलोड पथ खाली या अमान्य है।</translation>
    </message>
    <message>
        <source>The response body cannot replace its source HAR file.</source>
        <translation>प्रतिक्रिया बॉडी अपनी स्रोत HAR फ़ाइल का स्थान नहीं ले सकती।</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before exporting response data.</source>
        <translation>अनुरोध सूची लोड होने के बाद HAR फ़ाइल बदल गई। प्रतिक्रिया डेटा निर्यात करने से पहले अधिग्रहण बंद करके फिर से खोलें।</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available.</source>
        <translation>चुनी गई HAR प्रतिक्रिया बॉडी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The selected HAR response uses unsupported content encoding: %1.</source>
        <translation>चुनी गई HAR प्रतिक्रिया असमर्थित सामग्री एन्कोडिंग का उपयोग करती है: %1।</translation>
    </message>
    <message>
        <source>The selected binary HAR response has no base64 encoding, so its original bytes cannot be reconstructed safely.</source>
        <translation>चुनी गई बाइनरी HAR प्रतिक्रिया में base64 एन्कोडिंग नहीं है, इसलिए उसके मूल बाइट सुरक्षित रूप से पुनर्निर्मित नहीं किए जा सकते।</translation>
    </message>
    <message>
        <source>Could not open the response download file: %1</source>
        <translation>प्रतिक्रिया डाउनलोड फ़ाइल खोली नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is no longer available.</source>
        <translation>चुनी गई HAR प्रतिक्रिया बॉडी अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Could not finish saving the response body: %1</source>
        <translation>प्रतिक्रिया बॉडी सहेजना पूरा नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid UTF-8 text.</source>
        <translation>चुनी गई HAR प्रतिक्रिया बॉडी मान्य UTF-8 टेक्स्ट नहीं है।</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid %1 text.</source>
        <translation>चुनी गई HAR प्रतिक्रिया बॉडी मान्य %1 टेक्स्ट नहीं है।</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before viewing response data.</source>
        <translation>अनुरोध सूची लोड होने के बाद HAR फ़ाइल बदल गई। प्रतिक्रिया डेटा देखने से पहले अधिग्रहण बंद करके फिर से खोलें।</translation>
    </message>
    <message>
        <source>[Response body is not available in this HAR entry.]</source>
        <translation>[इस HAR प्रविष्टि में प्रतिक्रिया बॉडी उपलब्ध नहीं है।]</translation>
    </message>
    <message>
        <source>The selected HAR request does not contain a response content object.</source>
        <translation>चुने गए HAR अनुरोध में प्रतिक्रिया सामग्री ऑब्जेक्ट नहीं है।</translation>
    </message>
    <message>
        <source>[Response body is not available; capture state: %1.]</source>
        <translation>[प्रतिक्रिया बॉडी उपलब्ध नहीं है; कैप्चर स्थिति: %1।]</translation>
    </message>
    <message>
        <source>[Binary response body; base64 preview]
</source>
        <translation>[बाइनरी प्रतिक्रिया बॉडी; base64 पूर्वावलोकन]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); base64 preview]
</source>
        <translation>[बाइनरी प्रतिक्रिया बॉडी (%1); base64 पूर्वावलोकन]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); no safe text preview is available.]</source>
        <translation>[बाइनरी प्रतिक्रिया बॉडी (%1); कोई सुरक्षित टेक्स्ट पूर्वावलोकन उपलब्ध नहीं है।]</translation>
    </message>
    <message>
        <source>HAR response data is not available until the HAR file is loaded.</source>
        <translation>HAR फ़ाइल लोड होने तक HAR प्रतिक्रिया डेटा उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Not enough memory to review the selected HAR response body.</source>
        <translation>चुनी गई HAR प्रतिक्रिया बॉडी की समीक्षा के लिए पर्याप्त मेमोरी नहीं है।</translation>
    </message>
    <message>
        <source>HAR response-body parsing failed unexpectedly.</source>
        <translation>HAR प्रतिक्रिया बॉडी की पार्सिंग अप्रत्याशित रूप से विफल रही।</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is missing a request or response object.</source>
        <translation>अमान्य HAR: प्रविष्टि %1 में अनुरोध या प्रतिक्रिया ऑब्जेक्ट नहीं है।</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 has invalid required fields.</source>
        <translation>अमान्य HAR: प्रविष्टि %1 में आवश्यक फ़ील्ड अमान्य हैं।</translation>
    </message>
    <message>
        <source>Invalid HAR: the root value is not an object.</source>
        <translation>अमान्य HAR: रूट मान ऑब्जेक्ट नहीं है।</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is missing.</source>
        <translation>अमान्य HAR: log ऑब्जेक्ट मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries array is missing.</source>
        <translation>अमान्य HAR: log.entries ऐरे मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is duplicated.</source>
        <translation>अमान्य HAR: log ऑब्जेक्ट दोहराया गया है।</translation>
    </message>
    <message>
        <source>HAR contains more than 100,000 entries and cannot be reviewed safely.</source>
        <translation>HAR में 100,000 से अधिक प्रविष्टियाँ हैं और इसकी सुरक्षित समीक्षा नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries is duplicated.</source>
        <translation>अमान्य HAR: log.entries दोहराया गया है।</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is not an object.</source>
        <translation>अमान्य HAR: प्रविष्टि %1 ऑब्जेक्ट नहीं है।</translation>
    </message>
    <message>
        <source>Could not process the selected HAR response body.</source>
        <translation>चुनी गई HAR प्रतिक्रिया बॉडी संसाधित नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>Could not finish processing the selected HAR response body.</source>
        <translation>चुनी गई HAR प्रतिक्रिया बॉडी का प्रसंस्करण पूरा नहीं हो सका।</translation>
    </message>
    <message>
        <source>Invalid HAR: response content.text is duplicated.</source>
        <translation>अमान्य HAR: प्रतिक्रिया का content.text दोहराया गया है।</translation>
    </message>
    <message>
        <source>HAR file path is empty or invalid.</source>
        <translation>HAR फ़ाइल पथ खाली या अमान्य है।</translation>
    </message>
    <message>
        <source>HAR file is not available or readable: %1</source>
        <translation>HAR फ़ाइल उपलब्ध नहीं है या पढ़ने योग्य नहीं है: %1</translation>
    </message>
    <message>
        <source>HAR file is empty: %1</source>
        <translation>HAR फ़ाइल खाली है: %1</translation>
    </message>
    <message>
        <source>Could not open HAR file: %1</source>
        <translation>HAR फ़ाइल खोली नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>Could not read HAR file: %1</source>
        <translation>HAR फ़ाइल पढ़ी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>HAR file changed while it was being read.</source>
        <translation>पढ़े जाते समय HAR फ़ाइल बदल गई।</translation>
    </message>
    <message>
        <source>The HAR file changed after it was loaded.</source>
        <translation>लोड होने के बाद HAR फ़ाइल बदल गई।</translation>
    </message>
    <message>
        <source>Invalid HAR JSON at byte %1: %2</source>
        <translation>बाइट %1 पर अमान्य HAR JSON: %2</translation>
    </message>
    <message>
        <source>Invalid HAR JSON: incomplete document.</source>
        <translation>अमान्य HAR JSON: अपूर्ण दस्तावेज़।</translation>
    </message>
    <message>
        <source>The response is being read.</source>
        <translation>प्रतिसाद पढ़ा जा रहा है।</translation>
    </message>
    <message>
        <source>The body of this response was not stored.</source>
        <translation>इस प्रतिसाद का मुख्य भाग संग्रहीत नहीं किया गया।</translation>
    </message>
</context>
<context>
    <name>I2pSession</name>
    <message>
        <source>I2P: connecting to the network...</source>
        <translation>I2P: नेटवर्क से कनेक्ट हो रहा है...</translation>
    </message>
    <message>
        <source>I2P could not start or stopped unexpectedly.</source>
        <translation>I2P शुरू नहीं हो सका या अप्रत्याशित रूप से रुक गया।</translation>
    </message>
    <message>
        <source>I2P process exited (code %1). Retry the connection.</source>
        <translation>I2P प्रक्रिया समाप्त हो गई (कोड %1)। कनेक्शन का पुनः प्रयास करें।</translation>
    </message>
    <message>
        <source>The previous I2P process is still stopping. Retry shortly.</source>
        <translation>पिछली I2P प्रक्रिया अभी रुक रही है। थोड़ी देर में पुनः प्रयास करें।</translation>
    </message>
    <message>
        <source>I2P requires an available local port and a valid .i2p outproxy URL.</source>
        <translation>I2P के लिए एक उपलब्ध स्थानीय पोर्ट और मान्य .i2p आउटप्रॉक्सी URL आवश्यक है।</translation>
    </message>
    <message>
        <source>The bundled i2pd %1 runtime is missing or incomplete.</source>
        <translation>बंडल किया गया i2pd %1 रनटाइम मौजूद नहीं है या अपूर्ण है।</translation>
    </message>
    <message>
        <source>Cannot create the I2P runtime directory.</source>
        <translation>I2P रनटाइम फ़ोल्डर नहीं बनाया जा सकता।</translation>
    </message>
    <message>
        <source>Cannot create an isolated I2P session.</source>
        <translation>पृथक I2P सत्र नहीं बनाया जा सकता।</translation>
    </message>
    <message>
        <source>No local ports are available for I2P.</source>
        <translation>I2P के लिए कोई स्थानीय पोर्ट उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Cannot write I2P configuration.</source>
        <translation>I2P कॉन्फ़िगरेशन लिखा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>I2P: starting...</source>
        <translation>I2P: शुरू हो रहा है...</translation>
    </message>
    <message>
        <source>Connection cancelled by the user.</source>
        <translation>उपयोगकर्ता ने कनेक्शन रद्द किया।</translation>
    </message>
    <message>
        <source>I2P connection cancelled.</source>
        <translation>I2P कनेक्शन रद्द किया गया।</translation>
    </message>
    <message>
        <source>I2P tunnels and the address book did not become ready within 5 minutes. Check network access and retry.</source>
        <translation>I2P टनल और एड्रेस बुक 5 मिनट के भीतर तैयार नहीं हुए। नेटवर्क पहुँच जाँचें और पुनः प्रयास करें।</translation>
    </message>
    <message>
        <source>The owned I2P router is not running.</source>
        <translation>एप्लिकेशन का अपना I2P राउटर नहीं चल रहा है।</translation>
    </message>
    <message>
        <source>I2P control connection was lost. Browsing has been stopped.</source>
        <translation>I2P नियंत्रण कनेक्शन टूट गया। ब्राउज़िंग रोक दी गई है।</translation>
    </message>
    <message>
        <source>The I2P router version does not match the bundled version.</source>
        <translation>I2P राउटर संस्करण बंडल किए गए संस्करण से मेल नहीं खाता।</translation>
    </message>
    <message>
        <source>The bundled I2P router does not support address book readiness. Update the I2P runtime.</source>
        <translation>बंडल किया गया I2P राउटर एड्रेस बुक तत्परता का समर्थन नहीं करता। I2P रनटाइम अपडेट करें।</translation>
    </message>
    <message>
        <source>I2P tunnels became unavailable. Browsing has been stopped.</source>
        <translation>I2P टनल उपलब्ध नहीं रहे। ब्राउज़िंग रोक दी गई है।</translation>
    </message>
    <message>
        <source>I2P name resolution became unavailable. Browsing has been stopped.</source>
        <translation>I2P नाम समाधान उपलब्ध नहीं रहा। ब्राउज़िंग रोक दी गई है।</translation>
    </message>
    <message>
        <source>Preparing the I2P address book...</source>
        <translation>I2P एड्रेस बुक तैयार हो रही है...</translation>
    </message>
    <message>
        <source>I2P ready. Internet sites use the configured outproxy.</source>
        <translation>I2P तैयार है। इंटरनेट साइटें कॉन्फ़िगर की गई आउटप्रॉक्सी का उपयोग करती हैं।</translation>
    </message>
</context>
<context>
    <name>Kalvent</name>
    <message>
        <source>Download unencrypted</source>
        <translation>बिना एन्क्रिप्शन के डाउनलोड करें</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>पासवर्ड:</translation>
    </message>
    <message>
        <source>Taking
Full Pageshot</source>
        <translation>पूरा पेजशॉट
लिया जा रहा है</translation>
    </message>
    <message>
        <source>Taking
Pageshot</source>
        <translation>पेजशॉट
लिया जा रहा है</translation>
    </message>
    <message>
        <source>Taking
Screenshot</source>
        <translation>स्क्रीनशॉट
लिया जा रहा है</translation>
    </message>
    <message>
        <source>Taking
Source Code</source>
        <translation>सोर्स कोड
लिया जा रहा है</translation>
    </message>
    <message>
        <source>Insufficient disk space</source>
        <translation>अपर्याप्त डिस्क स्थान</translation>
    </message>
    <message>
        <source>Autoscroll is paused. Free disk space, then select Retry to continue. Close stops the current evidence and closes the acquisition, preserving the files already captured.</source>
        <translation>ऑटोस्क्रॉल रुका हुआ है। डिस्क स्थान खाली करें, फिर जारी रखने के लिए &quot;पुनः प्रयास करें&quot; चुनें। &quot;बंद करें&quot; वर्तमान साक्ष्य को रोककर अधिग्रहण बंद कर देता है और पहले से कैप्चर की गई फ़ाइलें सुरक्षित रखता है।</translation>
    </message>
    <message>
        <source>Available: %1 GiB
Required reserve: %2 GiB
Location: %3</source>
        <translation>उपलब्ध: %1 GiB
आवश्यक आरक्षित: %2 GiB
स्थान: %3</translation>
    </message>
    <message>
        <source>Disk space could not be checked. Reconnect the acquisition drive and select Retry, or Close to end the acquisition.</source>
        <translation>डिस्क स्थान की जाँच नहीं हो सकी। अधिग्रहण ड्राइव फिर से कनेक्ट करें और &quot;पुनः प्रयास करें&quot; चुनें, या अधिग्रहण समाप्त करने के लिए &quot;बंद करें&quot; चुनें।</translation>
    </message>
    <message>
        <source>Downloading
Video</source>
        <translation>वीडियो डाउनलोड
हो रहा है</translation>
    </message>
    <message>
        <source>Downloading
Video %1%</source>
        <translation>वीडियो डाउनलोड
हो रहा है %1%</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>डाउनलोड हो रहा है</translation>
    </message>
    <message>
        <source>Unable to decrypt and save the file. Check the password, destination and available disk space.</source>
        <translation>फ़ाइल को डिक्रिप्ट करके सहेजा नहीं जा सका। पासवर्ड, गंतव्य और उपलब्ध डिस्क स्थान जाँचें।</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>पथ चुनें</translation>
    </message>
    <message>
        <source>The selected response body is not available for download.</source>
        <translation>चुनी गई प्रतिक्रिया बॉडी डाउनलोड के लिए उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>चुनी गई HAR प्रतिक्रिया बॉडी डाउनलोड के लिए उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>This HAR contains only the captured prefix of the response body. The complete original response cannot be recovered from this HAR.</source>
        <translation>इस HAR में प्रतिक्रिया बॉडी का केवल कैप्चर किया गया आरंभिक भाग है। पूरी मूल प्रतिक्रिया इस HAR से पुनर्प्राप्त नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Missing bytes: %1</source>
        <translation>अनुपलब्ध बाइट: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>कारण: %1</translation>
    </message>
    <message>
        <source>Partial HAR response</source>
        <translation>आंशिक HAR प्रतिक्रिया</translation>
    </message>
    <message>
        <source>Save captured response prefix</source>
        <translation>कैप्चर किया गया प्रतिक्रिया का आरंभिक भाग सहेजें</translation>
    </message>
    <message>
        <source>Save raw response</source>
        <translation>रॉ प्रतिक्रिया सहेजें</translation>
    </message>
    <message>
        <source>Choose a destination outside the acquisition folder. Original evidence must remain unchanged.</source>
        <translation>अधिग्रहण फ़ोल्डर के बाहर कोई गंतव्य चुनें। मूल साक्ष्य अपरिवर्तित रहना चाहिए।</translation>
    </message>
    <message>
        <source>Closing Session</source>
        <translation>सत्र बंद हो रहा है</translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <translation>आरंभ: %1 समाप्ति: %2</translation>
    </message>
    <message>
        <source>The captured exchanges could not be read completely: %1</source>
        <translation>कैप्चर किए गए आदान-प्रदान पूरी तरह पढ़े नहीं जा सके: %1</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>एक अधिग्रहण चल रहा है। शट डाउन, पुनः आरंभ या साइन आउट करने से पहले उसे Quorvex में पूरा करें।</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>पासवर्ड गलत था। उसे फिर से टाइप करें।</translation>
    </message>
    <message>
        <source>The secure download archive cannot be read: it may be damaged. Nothing was saved.</source>
        <translation>सुरक्षित डाउनलोड का आर्काइव पढ़ा नहीं जा सकता: वह क्षतिग्रस्त हो सकता है। कुछ भी सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>डाउनलोड विफल</translation>
    </message>
    <message>
        <source>The decrypted file could not be written to %1. Nothing was saved.</source>
        <translation>डिक्रिप्ट की गई फ़ाइल %1 में लिखी नहीं जा सकी। कुछ भी सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>फ़ाइल %1 पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The file could not be saved to %1.</source>
        <translation>फ़ाइल %1 में सहेजी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The response body could not be saved to %1.</source>
        <translation>प्रतिक्रिया का मुख्य भाग %1 में सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The HAR response body could not be saved to %1.</source>
        <translation>HAR प्रतिक्रिया का मुख्य भाग %1 में सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>फ़ाइल सहेजी नहीं गई</translation>
    </message>
    <message>
        <source>DOWNLOAD FINISHED</source>
        <translation>डाउनलोड पूरा हुआ</translation>
    </message>
    <message>
        <source>The unencrypted file was written to:
%1</source>
        <translation>बिना एन्क्रिप्शन वाली फ़ाइल यहाँ लिखी गई:
%1</translation>
    </message>
    <message>
        <source>The download could not be saved to %1.</source>
        <translation>डाउनलोड %1 में सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>This acquisition differs from what its sealing recorded: the last check of it found it altered.</source>
        <translation>यह अधिग्रहण उसकी सील में दर्ज सामग्री से भिन्न है: उसकी पिछली जाँच ने उसे परिवर्तित पाया।</translation>
    </message>
    <message>
        <source>The details of that check name the files that differ.</source>
        <translation>उस जाँच का विवरण भिन्न फ़ाइलों के नाम बताता है।</translation>
    </message>
    <message>
        <source>The files that differ:</source>
        <translation>भिन्न फ़ाइलें:</translation>
    </message>
    <message>
        <source>More files that differ: %1</source>
        <translation>और भिन्न फ़ाइलें: %1</translation>
    </message>
</context>
<context>
    <name>MailCaptureArea</name>
    <message>
        <source>Start Date:</source>
        <translation>आरंभ तिथि:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>समाप्ति तिथि:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>आरंभ तिथि सेट करें</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>समाप्ति तिथि सेट करें</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
</context>
<context>
    <name>MailController</name>
    <message>
        <source>%3 Total: %1 Filtered: %2</source>
        <translation>%3 कुल: %1 फ़िल्टर किए गए: %2</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>लॉग इन हो रहा है...</translation>
    </message>
    <message>
        <source>Logging
In...</source>
        <translation>लॉग इन
हो रहा है...</translation>
    </message>
    <message>
        <source>Counting Mail in Folders %1 from %2</source>
        <translation>फ़ोल्डरों में मेल गिने जा रहे हैं %2 में से %1</translation>
    </message>
    <message>
        <source>Counting
Mail</source>
        <translation>मेल गिने
जा रहे हैं</translation>
    </message>
    <message>
        <source>Fetching Mail Headers...</source>
        <translation>मेल हेडर प्राप्त किए जा रहे हैं...</translation>
    </message>
    <message>
        <source>Fetching
Mail</source>
        <translation>मेल प्राप्त
किए जा रहे हैं</translation>
    </message>
    <message>
        <source>Loading fetched Mail Headers...</source>
        <translation>प्राप्त मेल हेडर लोड हो रहे हैं...</translation>
    </message>
    <message>
        <source>Fetching Mail Headers failed</source>
        <translation>मेल हेडर प्राप्त करना विफल रहा</translation>
    </message>
    <message>
        <source>Fetching Mail Headers in Folders %1 from %2</source>
        <translation>फ़ोल्डरों में मेल हेडर प्राप्त किए जा रहे हैं %2 में से %1</translation>
    </message>
    <message>
        <source>Fetching Mail Headers %1 from %2</source>
        <translation>मेल हेडर प्राप्त किए जा रहे हैं %2 में से %1</translation>
    </message>
    <message>
        <source>Canceling after current email...</source>
        <translation>वर्तमान ईमेल के बाद रद्द किया जा रहा है...</translation>
    </message>
    <message>
        <source>Stopping after current email...</source>
        <translation>वर्तमान ईमेल के बाद रोका जा रहा है...</translation>
    </message>
    <message>
        <source>Downloading Mail %1 from %2</source>
        <translation>मेल डाउनलोड हो रहा है %2 में से %1</translation>
    </message>
    <message>
        <source>Downloading
Mail</source>
        <translation>मेल डाउनलोड
हो रहा है</translation>
    </message>
    <message>
        <source>%1 of %2 marked mails not acquired</source>
        <translation>चिह्नित %2 मेल में से %1 का अधिग्रहण नहीं हुआ</translation>
    </message>
    <message>
        <source>The start date %1 is after the end date %2: no mail lies between them. Set the dates again to search.</source>
        <translation>आरंभ तिथि %1 समाप्ति तिथि %2 के बाद है: इनके बीच कोई मेल नहीं है। खोजने के लिए तिथियाँ फिर से सेट करें।</translation>
    </message>
    <message>
        <source>This mail was acquired already, as the evidence %1 at %2: it is not downloaded again.

Email Server ID: %3
Email Subject: %4</source>
        <translation>यह मेल पहले ही अधिग्रहीत हो चुका है, साक्ष्य %1 के रूप में %2 पर: इसे फिर से डाउनलोड नहीं किया जाएगा।

सर्वर पर ईमेल ID: %3
ईमेल विषय: %4</translation>
    </message>
</context>
<context>
    <name>MailProgress</name>
    <message>
        <source>CANCELING...</source>
        <translation>रद्द किया जा रहा है...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>रोका जा रहा है...</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>रोकें</translation>
    </message>
</context>
<context>
    <name>MailTableModel</name>
    <message>
        <source>Mark</source>
        <translation>चिह्न</translation>
    </message>
    <message>
        <source>TimeStamp</source>
        <translation>टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>प्रेषक</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>प्राप्तकर्ता</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>विषय</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>साक्ष्य</translation>
    </message>
</context>
<context>
    <name>Message</name>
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
    <name>NotificationBox</name>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>स्वागत है</translation>
    </message>
</context>
<context>
    <name>PageShotOptions</name>
    <message>
        <source>Page Shot Options</source>
        <translation>पेजशॉट विकल्प</translation>
    </message>
    <message>
        <source>Page Shots</source>
        <translation>पेजशॉट</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>सोर्स कोड</translation>
    </message>
    <message>
        <source>Expand comment/replies</source>
        <translation>टिप्पणियाँ/उत्तर विस्तृत करें</translation>
    </message>
    <message>
        <source>Download documents</source>
        <translation>दस्तावेज़ डाउनलोड करें</translation>
    </message>
    <message>
        <source>Close Acquisition when done</source>
        <translation>पूरा होने पर अधिग्रहण बंद करें</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>स्क्रॉल दिशा</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>स्मार्ट</translation>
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
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>PageShotOptionsExperimental</name>
    <message>
        <source>Page Shot Mode</source>
        <translation>पेजशॉट मोड</translation>
    </message>
    <message>
        <source>WYSIWYG</source>
        <translation>WYSIWYG</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF में प्रिंट करें</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>प्रायोगिक</translation>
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
    <name>PageShotProgress</name>
    <message>
        <source>Capturing page evidence</source>
        <translation>पेज साक्ष्य कैप्चर हो रहा है</translation>
    </message>
    <message>
        <source>Source Length:</source>
        <translation>स्रोत की लंबाई:</translation>
    </message>
    <message>
        <source>Images Taken:</source>
        <translation>ली गई छवियाँ:</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(रोका गया)</translation>
    </message>
    <message>
        <source>Expanding comments</source>
        <translation>टिप्पणियाँ विस्तृत हो रही हैं</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>रोका जा रहा है...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Content height: %1 pixels</source>
        <translation>सामग्री की ऊँचाई: %1 पिक्सेल</translation>
    </message>
    <message>
        <source>Waiting for content to load: %1 active spinners</source>
        <translation>सामग्री लोड होने की प्रतीक्षा: %1 सक्रिय स्पिनर</translation>
    </message>
</context>
<context>
    <name>PageShotRadial</name>
    <message>
        <source>Page</source>
        <translation>पेज</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>तत्व</translation>
    </message>
</context>
<context>
    <name>PickerOverlay</name>
    <message>
        <source>Element not found under the mouse pointer</source>
        <translation>माउस पॉइंटर के नीचे कोई तत्व नहीं मिला</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>बिंदु चुनें</translation>
    </message>
</context>
<context>
    <name>ProxyStartupWindow</name>
    <message>
        <source>Connecting via %1...</source>
        <translation>%1 के माध्यम से कनेक्ट हो रहा है...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>पुनः प्रयास करें</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 फ़ाइल</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ड्राइव</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The page is no longer available. Please try again.</source>
        <translation>पेज अब उपलब्ध नहीं है। कृपया पुनः प्रयास करें।</translation>
    </message>
    <message>
        <source>Waiting for cookie consent</source>
        <translation>कुकी सहमति की प्रतीक्षा</translation>
    </message>
    <message>
        <source>Preparing page capture at 100% zoom</source>
        <translation>100% ज़ूम पर पेज कैप्चर की तैयारी हो रही है</translation>
    </message>
    <message>
        <source>The page did not become ready at 100% zoom. No evidence was created. Please try again.</source>
        <translation>पेज 100% ज़ूम पर तैयार नहीं हुआ। कोई साक्ष्य नहीं बनाया गया। कृपया पुनः प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>RRRaw</name>
    <message>
        <source>[Response preview truncated]

</source>
        <translation>[प्रतिक्रिया पूर्वावलोकन छोटा किया गया]

</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>हेडर</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>अनुरोध</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>प्रतिक्रिया</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>रॉ प्रतिक्रिया</translation>
    </message>
    <message>
        <source>Save the raw response</source>
        <translation>कच्चा प्रतिसाद सहेजें</translation>
    </message>
    <message>
        <source>The selected exchange has no response to save.</source>
        <translation>चयनित आदान-प्रदान का सहेजने के लिए कोई प्रतिसाद नहीं है।</translation>
    </message>
</context>
<context>
    <name>RRTableModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>मेथड</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>MIME</source>
        <translation>MIME</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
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
        <translation>स्थिर ID</translation>
    </message>
    <message>
        <source>Run ID</source>
        <translation>रन ID</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>अनुक्रम</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>घटना का प्रकार</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>साक्ष्य रिकॉर्ड JSON (फ़ॉर्मेट किया गया)</translation>
    </message>
    <message>
        <source>EVIDENCE IDENTITY</source>
        <translation>साक्ष्य की पहचान</translation>
    </message>
    <message>
        <source>Evidence row ID</source>
        <translation>साक्ष्य पंक्ति ID</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>साक्ष्य ID</translation>
    </message>
    <message>
        <source>Chain-of-custody event ID</source>
        <translation>अभिरक्षा शृंखला घटना ID</translation>
    </message>
    <message>
        <source>Evidence type</source>
        <translation>साक्ष्य का प्रकार</translation>
    </message>
    <message>
        <source>Parent type</source>
        <translation>मूल प्रकार</translation>
    </message>
    <message>
        <source>EVIDENCE ARTIFACT</source>
        <translation>साक्ष्य आर्टिफ़ैक्ट</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>फ़ाइल पथ</translation>
    </message>
    <message>
        <source>URL 2</source>
        <translation>URL 2</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>पृष्ठ का शीर्षक</translation>
    </message>
    <message>
        <source>Page title 2</source>
        <translation>पृष्ठ का शीर्षक 2</translation>
    </message>
    <message>
        <source>User agent</source>
        <translation>यूज़र एजेंट</translation>
    </message>
    <message>
        <source>User agent 2</source>
        <translation>यूज़र एजेंट 2</translation>
    </message>
    <message>
        <source>INTEGRITY</source>
        <translation>अखंडता</translation>
    </message>
    <message>
        <source>CHAIN OF CUSTODY</source>
        <translation>अभिरक्षा शृंखला</translation>
    </message>
    <message>
        <source>DATABASE RECORD (FORMATTED)</source>
        <translation>डेटाबेस रिकॉर्ड (स्वरूपित)</translation>
    </message>
    <message>
        <source>TIMELINE EVENT</source>
        <translation>टाइमलाइन घटना</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>स्रोत</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>SOURCE RECORD</source>
        <translation>स्रोत रिकॉर्ड</translation>
    </message>
    <message>
        <source>CERTIFICATE %1 (chain index %2)</source>
        <translation>प्रमाणपत्र %1 (शृंखला सूचकांक %2)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>Serial (hex)</source>
        <translation>क्रमांक (hex)</translation>
    </message>
    <message>
        <source>Subject display name</source>
        <translation>विषय का प्रदर्शित नाम</translation>
    </message>
    <message>
        <source>Issuer display name</source>
        <translation>जारीकर्ता का प्रदर्शित नाम</translation>
    </message>
    <message>
        <source>Blacklisted</source>
        <translation>काली सूची में</translation>
    </message>
    <message>
        <source>Self-signed</source>
        <translation>स्व-हस्ताक्षरित</translation>
    </message>
    <message>
        <source>Subject attributes</source>
        <translation>विषय की विशेषताएँ</translation>
    </message>
    <message>
        <source>Issuer attributes</source>
        <translation>जारीकर्ता की विशेषताएँ</translation>
    </message>
    <message>
        <source>Alternative DNS names</source>
        <translation>वैकल्पिक DNS नाम</translation>
    </message>
    <message>
        <source>Alternative email names</source>
        <translation>वैकल्पिक ईमेल नाम</translation>
    </message>
    <message>
        <source>Alternative IP addresses</source>
        <translation>वैकल्पिक IP पते</translation>
    </message>
    <message>
        <source>Public key algorithm</source>
        <translation>सार्वजनिक कुंजी एल्गोरिदम</translation>
    </message>
    <message>
        <source>Public key length</source>
        <translation>सार्वजनिक कुंजी की लंबाई</translation>
    </message>
    <message>
        <source>Public key type</source>
        <translation>सार्वजनिक कुंजी का प्रकार</translation>
    </message>
    <message>
        <source>Public key PEM</source>
        <translation>सार्वजनिक कुंजी (PEM)</translation>
    </message>
    <message>
        <source>Public key DER (Base64)</source>
        <translation>सार्वजनिक कुंजी (DER, Base64)</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>एक्सटेंशन</translation>
    </message>
    <message>
        <source>Extension %1</source>
        <translation>एक्सटेंशन %1</translation>
    </message>
    <message>
        <source>Certificate PEM</source>
        <translation>प्रमाणपत्र (PEM)</translation>
    </message>
    <message>
        <source>Certificate DER (Base64)</source>
        <translation>प्रमाणपत्र (DER, Base64)</translation>
    </message>
    <message>
        <source>OBSERVATION IDENTITY</source>
        <translation>अवलोकन की पहचान</translation>
    </message>
    <message>
        <source>Schema version</source>
        <translation>स्कीमा संस्करण</translation>
    </message>
    <message>
        <source>Record type</source>
        <translation>रिकॉर्ड का प्रकार</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>स्कीम</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>होस्ट</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <source>Terminal status</source>
        <translation>अंतिम स्थिति</translation>
    </message>
    <message>
        <source>Source TLS info schema version</source>
        <translation>स्रोत TLS जानकारी स्कीमा संस्करण</translation>
    </message>
    <message>
        <source>TLS CONNECTION</source>
        <translation>TLS कनेक्शन</translation>
    </message>
    <message>
        <source>Certificate status</source>
        <translation>प्रमाणपत्र की स्थिति</translation>
    </message>
    <message>
        <source>Certificate has error</source>
        <translation>प्रमाणपत्र में त्रुटि है</translation>
    </message>
    <message>
        <source>TLS protocol</source>
        <translation>TLS प्रोटोकॉल</translation>
    </message>
    <message>
        <source>Cipher suite</source>
        <translation>सिफ़र सूट</translation>
    </message>
    <message>
        <source>TLS version ID</source>
        <translation>TLS संस्करण ID</translation>
    </message>
    <message>
        <source>Key exchange</source>
        <translation>कुंजी विनिमय</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>सिफ़र</translation>
    </message>
    <message>
        <source>Message authentication</source>
        <translation>संदेश प्रमाणीकरण</translation>
    </message>
    <message>
        <source>Issued by known root</source>
        <translation>ज्ञात रूट द्वारा जारी</translation>
    </message>
    <message>
        <source>Public-key pinning bypassed</source>
        <translation>सार्वजनिक-कुंजी पिनिंग को बायपास किया गया</translation>
    </message>
    <message>
        <source>Client certificate sent</source>
        <translation>क्लाइंट प्रमाणपत्र भेजा गया</translation>
    </message>
    <message>
        <source>Encrypted ClientHello</source>
        <translation>एन्क्रिप्टेड ClientHello</translation>
    </message>
    <message>
        <source>Handshake type</source>
        <translation>हैंडशेक का प्रकार</translation>
    </message>
    <message>
        <source>Handshake type (raw)</source>
        <translation>हैंडशेक का प्रकार (रॉ)</translation>
    </message>
    <message>
        <source>Key exchange group</source>
        <translation>कुंजी विनिमय समूह</translation>
    </message>
    <message>
        <source>Key exchange group (raw)</source>
        <translation>कुंजी विनिमय समूह (रॉ)</translation>
    </message>
    <message>
        <source>Peer signature algorithm</source>
        <translation>पीयर हस्ताक्षर एल्गोरिदम</translation>
    </message>
    <message>
        <source>Peer signature algorithm (raw)</source>
        <translation>पीयर हस्ताक्षर एल्गोरिदम (रॉ)</translation>
    </message>
    <message>
        <source>Navigation ID</source>
        <translation>नेविगेशन ID</translation>
    </message>
    <message>
        <source>Network error code</source>
        <translation>नेटवर्क त्रुटि कोड</translation>
    </message>
    <message>
        <source>Connection info</source>
        <translation>कनेक्शन जानकारी</translation>
    </message>
    <message>
        <source>Connection info (raw)</source>
        <translation>कनेक्शन जानकारी (रॉ)</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>कनेक्शन की स्थिति</translation>
    </message>
    <message>
        <source>Remote endpoint</source>
        <translation>दूरस्थ एंडपॉइंट</translation>
    </message>
    <message>
        <source>Navigation committed</source>
        <translation>नेविगेशन पुष्ट</translation>
    </message>
    <message>
        <source>Error page</source>
        <translation>त्रुटि पृष्ठ</translation>
    </message>
    <message>
        <source>Response cached</source>
        <translation>प्रतिक्रिया कैश से</translation>
    </message>
    <message>
        <source>Fatal certificate error</source>
        <translation>घातक प्रमाणपत्र त्रुटि</translation>
    </message>
    <message>
        <source>Public-key hashes</source>
        <translation>सार्वजनिक-कुंजी हैश</translation>
    </message>
    <message>
        <source>Public-key SHA-256 hashes</source>
        <translation>सार्वजनिक-कुंजी SHA-256 हैश</translation>
    </message>
    <message>
        <source>Signed certificate timestamps</source>
        <translation>हस्ताक्षरित प्रमाणपत्र टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>CT policy compliance</source>
        <translation>CT नीति अनुपालन</translation>
    </message>
    <message>
        <source>OCSP response status</source>
        <translation>OCSP प्रतिक्रिया स्थिति</translation>
    </message>
    <message>
        <source>OCSP revocation status</source>
        <translation>OCSP निरसन स्थिति</translation>
    </message>
    <message>
        <source>CERTIFICATE FINGERPRINTS</source>
        <translation>प्रमाणपत्र फ़िंगरप्रिंट</translation>
    </message>
    <message>
        <source>Leaf SHA-256</source>
        <translation>लीफ़ SHA-256</translation>
    </message>
    <message>
        <source>Verified chain SHA-256</source>
        <translation>सत्यापित शृंखला SHA-256</translation>
    </message>
    <message>
        <source>Received chain SHA-256</source>
        <translation>प्राप्त शृंखला SHA-256</translation>
    </message>
    <message>
        <source>Previous leaf SHA-256</source>
        <translation>पिछला लीफ़ SHA-256</translation>
    </message>
    <message>
        <source>Previous chain SHA-256</source>
        <translation>पिछली शृंखला SHA-256</translation>
    </message>
    <message>
        <source>VERIFIED CERTIFICATE CHAIN</source>
        <translation>सत्यापित प्रमाणपत्र शृंखला</translation>
    </message>
    <message>
        <source>RECEIVED CERTIFICATE CHAIN</source>
        <translation>प्राप्त प्रमाणपत्र शृंखला</translation>
    </message>
    <message>
        <source>Original file name</source>
        <translation>मूल फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>देखा गया</translation>
    </message>
    <message>
        <source>Effective</source>
        <translation>मान्य आरंभ</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>समाप्ति</translation>
    </message>
</context>
<context>
    <name>RecordWords</name>
    <message>
        <source>NONE</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>LAX</source>
        <translation>ढीला</translation>
    </message>
    <message>
        <source>STRICT</source>
        <translation>सख़्त</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>निम्न</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>उच्च</translation>
    </message>
    <message>
        <source>UNSET</source>
        <translation>निर्धारित नहीं</translation>
    </message>
    <message>
        <source>NON-SECURE</source>
        <translation>असुरक्षित</translation>
    </message>
    <message>
        <source>SECURE</source>
        <translation>सुरक्षित</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>स्क्रिप्ट</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>अन्य</translation>
    </message>
</context>
<context>
    <name>RectangleSelector</name>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Redefine Area</source>
        <translation>क्षेत्र फिर से निर्धारित करें</translation>
    </message>
    <message>
        <source>Take Evidence</source>
        <translation>साक्ष्य लें</translation>
    </message>
</context>
<context>
    <name>RendererCrashNotice</name>
    <message>
        <source>The page renderer crashed. Reload the affected page to continue.</source>
        <translation>पेज रेंडरर क्रैश हो गया। जारी रखने के लिए प्रभावित पेज रीलोड करें।</translation>
    </message>
    <message>
        <source>The page renderer crashed during evidence capture. Capture may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>साक्ष्य कैप्चर के दौरान पेज रेंडरर क्रैश हो गया। कैप्चर अपूर्ण हो सकता है। प्रभावित पेज रीलोड करने से पहले साक्ष्य की समीक्षा करें।</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence capture has ended and the data captured before the crash was saved. The capture is incomplete. Reload the affected page to continue.</source>
        <translation>पेज रेंडरर क्रैश हो गया। साक्ष्य कैप्चर समाप्त हो गया है और क्रैश से पहले कैप्चर किया गया डेटा सहेज लिया गया। कैप्चर अपूर्ण है। जारी रखने के लिए प्रभावित पेज रीलोड करें।</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence finalization failed. Existing files were retained, but the evidence package may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>पेज रेंडरर क्रैश हो गया। साक्ष्य को अंतिम रूप देना विफल रहा। मौजूदा फ़ाइलें रखी गईं, लेकिन साक्ष्य पैकेज अपूर्ण हो सकता है। प्रभावित पेज रीलोड करने से पहले साक्ष्य की समीक्षा करें।</translation>
    </message>
</context>
<context>
    <name>ReviewDownloadsPage</name>
    <message>
        <source>Downloaded file not available</source>
        <translation>डाउनलोड की गई फ़ाइल उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Summary file not available</source>
        <translation>सारांश फ़ाइल उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>No file was downloaded in this acquisition.</source>
        <translation>इस अधिग्रहण में कोई फ़ाइल डाउनलोड नहीं हुई।</translation>
    </message>
</context>
<context>
    <name>ReviewEmailsPage</name>
    <message>
        <source>SOURCE</source>
        <translation>स्रोत</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(कोई विषय नहीं)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(कोई तिथि नहीं)</translation>
    </message>
    <message>
        <source>The HTML part of this mail is not beside it in the acquisition.</source>
        <translation>इस मेल का HTML भाग अधिग्रहण में इसके साथ नहीं है।</translation>
    </message>
    <message>
        <source>This mail has no HTML part: PREVIEW shows its text.</source>
        <translation>इस मेल में कोई HTML भाग नहीं है: पूर्वावलोकन इसका पाठ दिखाता है।</translation>
    </message>
</context>
<context>
    <name>ReviewFileNames</name>
    <message>
        <source>%1 (original name: %2)</source>
        <translation>%1 (मूल नाम: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewResourcesPage</name>
    <message>
        <source>Network resource view (RR)</source>
        <translation>नेटवर्क संसाधन दृश्य (RR)</translation>
    </message>
    <message>
        <source>Network resource view (HAR)</source>
        <translation>नेटवर्क संसाधन दृश्य (HAR)</translation>
    </message>
    <message>
        <source>Network resource view</source>
        <translation>नेटवर्क संसाधन दृश्य</translation>
    </message>
    <message>
        <source>Loading captured exchanges: %1</source>
        <translation>कैप्चर किए गए आदान-प्रदान लोड हो रहे हैं: %1</translation>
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
        <translation>टाइमस्टैम्प, मेथड, URL, होस्ट, स्थिति या प्रकार खोजें</translation>
    </message>
    <message>
        <source>Search timestamp, method, status, MIME type, size or URL</source>
        <translation>टाइमस्टैम्प, मेथड, स्थिति, MIME प्रकार, आकार या URL खोजें</translation>
    </message>
</context>
<context>
    <name>ReviewSqlite</name>
    <message>
        <source>unknown SQLite error</source>
        <translation>अज्ञात SQLite त्रुटि</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPage</name>
    <message>
        <source>Video not found or recorded due an internal error.</source>
        <translation>आंतरिक त्रुटि के कारण वीडियो नहीं मिला या रिकॉर्ड नहीं हुआ।</translation>
    </message>
    <message>
        <source>The user disabled the video recording for this acquisition.</source>
        <translation>उपयोगकर्ता ने इस अधिग्रहण के लिए वीडियो रिकॉर्डिंग अक्षम की थी।</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPlayer</name>
    <message>
        <source>The video could not be played.</source>
        <translation>वीडियो चलाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>The selected event is outside the available video duration.</source>
        <translation>चुनी गई घटना उपलब्ध वीडियो अवधि से बाहर है।</translation>
    </message>
    <message>
        <source>The requested video context interval is unavailable.</source>
        <translation>अनुरोधित वीडियो संदर्भ अंतराल उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The video file path is unavailable.</source>
        <translation>वीडियो फ़ाइल पथ उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>पॉज़ करें</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>VOL</source>
        <translation>आवाज़</translation>
    </message>
    <message>
        <source>The video is playing.</source>
        <translation>वीडियो चल रहा है।</translation>
    </message>
    <message>
        <source>No video is loaded.</source>
        <translation>कोई वीडियो लोड नहीं है।</translation>
    </message>
    <message>
        <source>The video is not playing.</source>
        <translation>वीडियो नहीं चल रहा है।</translation>
    </message>
</context>
<context>
    <name>ReviewWindowLogic</name>
    <message>
        <source>Timestamp</source>
        <translation>टाइमस्टैम्प</translation>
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
        <source>File Name</source>
        <translation>फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash</source>
        <translation>फ़ाइल का SHA2_256 हैश</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>ScreenRegionSelector</name>
    <message>
        <source>Move the region or drag its edges, then take it with the toolbar&apos;s camera button. Escape cancels.</source>
        <translation>क्षेत्र को खिसकाएँ या उसके किनारे खींचें, फिर टूलबार के कैमरा बटन से उसे लें। Escape रद्द करता है।</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>क्षेत्र चिह्नित करने के लिए स्क्रीन पर खींचें। Escape रद्द करता है।</translation>
    </message>
</context>
<context>
    <name>ScrolledTreeView</name>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
</context>
<context>
    <name>SocialInfoDialog</name>
    <message>
        <source>Social info</source>
        <translation>सोशल जानकारी</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Reading social information…</source>
        <translation>सोशल जानकारी पढ़ी जा रही है…</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>फ़ील्ड</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मान</translation>
    </message>
</context>
<context>
    <name>SocialInfoModel</name>
    <message>
        <source>The active page is not available.</source>
        <translation>सक्रिय पेज उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Social information could not be read.</source>
        <translation>सोशल जानकारी पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Social metadata rules are not available for this acquisition.</source>
        <translation>इस अधिग्रहण के लिए सोशल मेटाडेटा नियम उपलब्ध नहीं हैं।</translation>
    </message>
    <message>
        <source>Social information is not available for this page.</source>
        <translation>इस पेज के लिए सोशल जानकारी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Social information capture timed out.</source>
        <translation>सोशल जानकारी कैप्चर का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <source>The page changed while social information was being read.</source>
        <translation>सोशल जानकारी पढ़ते समय पेज बदल गया।</translation>
    </message>
    <message>
        <source>No matching social post metadata was found.</source>
        <translation>कोई मेल खाता सोशल पोस्ट मेटाडेटा नहीं मिला।</translation>
    </message>
</context>
<context>
    <name>StartupEndpointCheck</name>
    <message>
        <source>The request timed out.</source>
        <translation>अनुरोध का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <source>The service response is too large.</source>
        <translation>सेवा की प्रतिक्रिया बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>HTTP error %1.</source>
        <translation>HTTP त्रुटि %1।</translation>
    </message>
    <message>
        <source>Network error %1.</source>
        <translation>नेटवर्क त्रुटि %1।</translation>
    </message>
    <message>
        <source>The startup connection check timed out.</source>
        <translation>स्टार्टअप कनेक्शन जाँच का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <source>The startup configuration service address is invalid.</source>
        <translation>स्टार्टअप कॉन्फ़िगरेशन सेवा का पता अमान्य है।</translation>
    </message>
    <message>
        <source>Could not load startup configuration from %1: %2</source>
        <translation>%1 से स्टार्टअप कॉन्फ़िगरेशन लोड नहीं हो सका: %2</translation>
    </message>
    <message>
        <source>The startup configuration service returned invalid JSON.</source>
        <translation>स्टार्टअप कॉन्फ़िगरेशन सेवा ने अमान्य JSON लौटाया।</translation>
    </message>
    <message>
        <source>The startup configuration has no IP service addresses.</source>
        <translation>स्टार्टअप कॉन्फ़िगरेशन में कोई IP सेवा पता नहीं है।</translation>
    </message>
    <message>
        <source>The startup configuration contains an invalid IP service address.</source>
        <translation>स्टार्टअप कॉन्फ़िगरेशन में अमान्य IP सेवा पता है।</translation>
    </message>
    <message>
        <source>The IP service returned invalid location data.</source>
        <translation>IP सेवा ने अमान्य स्थान डेटा लौटाया।</translation>
    </message>
    <message>
        <source>Could not contact IP service %1: %2</source>
        <translation>IP सेवा %1 से संपर्क नहीं हो सका: %2</translation>
    </message>
</context>
<context>
    <name>SummaryPreviewPane</name>
    <message>
        <source>Preview is not available for this file. Use Download in the file&apos;s context menu to save it.</source>
        <translation>इस फ़ाइल के लिए पूर्वावलोकन उपलब्ध नहीं है। इसे सहेजने के लिए फ़ाइल के संदर्भ मेनू में &quot;डाउनलोड करें&quot; का उपयोग करें।</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>पूर्वावलोकन पहले 1 MiB तक सीमित है। मूल फ़ाइल अपरिवर्तित है।</translation>
    </message>
</context>
<context>
    <name>SummaryTextPreviewModel</name>
    <message>
        <source>The selected file is not an available local file in this acquisition.</source>
        <translation>चुनी गई फ़ाइल इस अधिग्रहण में उपलब्ध स्थानीय फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>The selected file could not be opened.</source>
        <translation>चुनी गई फ़ाइल खोली नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The selected file could not be read.</source>
        <translation>चुनी गई फ़ाइल पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The selected file could not be decoded as text.</source>
        <translation>चुनी गई फ़ाइल को टेक्स्ट के रूप में डिकोड नहीं किया जा सका।</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>CLOSE</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>सहायता टिकट खोलें</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>नई सुविधा का अनुरोध करें</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>बग रिपोर्ट करें</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>सहायता टिकट</translation>
    </message>
    <message>
        <source>New Feature Request</source>
        <translation>नई सुविधा का अनुरोध</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>बग रिपोर्ट करें</translation>
    </message>
</context>
<context>
    <name>TimelineDetailsDialog</name>
    <message>
        <source>COPY ALL</source>
        <translation>सब कॉपी करें</translation>
    </message>
</context>
<context>
    <name>TimelineReview</name>
    <message>
        <source>Copying record %1 of %2…</source>
        <translation>%2 में से रिकॉर्ड %1 कॉपी किया जा रहा है…</translation>
    </message>
    <message>
        <source>Nothing was copied: %1 of %2 records could be read.</source>
        <translation>कुछ भी कॉपी नहीं हुआ: %2 में से %1 रिकॉर्ड पढ़े जा सके।</translation>
    </message>
    <message>
        <source>Complete record unavailable: %1</source>
        <translation>पूरा रिकॉर्ड उपलब्ध नहीं: %1</translation>
    </message>
</context>
<context>
    <name>TlsCertificateDetails</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;अनुपलब्ध&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;खाली&gt;</translation>
    </message>
</context>
<context>
    <name>TlsCertificateReview</name>
    <message>
        <source>CERTIFICATE REVIEW MODEL UNAVAILABLE</source>
        <translation>प्रमाणपत्र समीक्षा मॉडल उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE NOT COLLECTED</source>
        <translation>प्रमाणपत्र साक्ष्य एकत्र नहीं किया गया</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE COULD NOT BE READ</source>
        <translation>प्रमाणपत्र साक्ष्य पढ़ा नहीं जा सका</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATE OBSERVATIONS</source>
        <translation>कोई TLS प्रमाणपत्र अवलोकन नहीं</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>दृश्य में कोई TLS प्रमाणपत्र नहीं</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES LOADED</source>
        <translation>कोई TLS प्रमाणपत्र लोड नहीं हुआ</translation>
    </message>
    <message>
        <source>The TLS certificate review model is not connected.</source>
        <translation>TLS प्रमाणपत्र समीक्षा मॉडल कनेक्ट नहीं है।</translation>
    </message>
    <message>
        <source>This acquisition does not contain a TLS certificate evidence database.</source>
        <translation>इस अधिग्रहण में TLS प्रमाणपत्र साक्ष्य डेटाबेस नहीं है।</translation>
    </message>
    <message>
        <source>The certificate evidence database is missing data or is corrupt.</source>
        <translation>प्रमाणपत्र साक्ष्य डेटाबेस में डेटा नहीं है या वह दूषित है।</translation>
    </message>
    <message>
        <source>The evidence database is valid but contains no TLS certificate observations.</source>
        <translation>साक्ष्य डेटाबेस मान्य है, लेकिन इसमें कोई TLS प्रमाणपत्र अवलोकन नहीं है।</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>अन्य अवलोकन देखने के लिए सक्रिय फ़िल्टर बदलें या साफ़ करें।</translation>
    </message>
    <message>
        <source>No certificate records are available on the current page.</source>
        <translation>वर्तमान पेज पर कोई प्रमाणपत्र रिकॉर्ड उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>सभी घटनाएँ</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>पहली बार देखा गया</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>फिर से देखा गया</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>बदला गया</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>सभी प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>मुख्य</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>विभाजित</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>सभी होस्ट</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>होस्ट, URL, प्रमाणपत्र या फ़िंगरप्रिंट खोजें</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>TLS प्रमाणपत्र अवलोकन खोजें</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>प्रमाणपत्र खोज साफ़ करें</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>होस्ट</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>होस्ट फ़िल्टर</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>घटना</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>घटना फ़िल्टर</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>प्रोफ़ाइल फ़िल्टर</translation>
    </message>
    <message>
        <source>TLS certificate observations in chronological order</source>
        <translation>कालक्रम में TLS प्रमाणपत्र अवलोकन</translation>
    </message>
    <message>
        <source>Certificate evidence unavailable</source>
        <translation>प्रमाणपत्र साक्ष्य उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>HOST UNAVAILABLE</source>
        <translation>होस्ट उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>वैधता</translation>
    </message>
    <message>
        <source>FULL TLS CERTIFICATE EVIDENCE</source>
        <translation>पूरा TLS प्रमाणपत्र साक्ष्य</translation>
    </message>
    <message>
        <source>SELECT A TLS CERTIFICATE OBSERVATION</source>
        <translation>कोई TLS प्रमाणपत्र अवलोकन चुनें</translation>
    </message>
    <message>
        <source>Choose an observation from the chronological list to inspect the connection, both certificate chains and complete evidence JSON.</source>
        <translation>कनेक्शन, दोनों प्रमाणपत्र श्रृंखलाएँ और पूरा साक्ष्य JSON जाँचने के लिए कालक्रमिक सूची से कोई अवलोकन चुनें।</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>सब कॉपी करें</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>पूरा TLS प्रमाणपत्र साक्ष्य</translation>
    </message>
    <message>
        <source>(subject unavailable)</source>
        <translation>(विषय उपलब्ध नहीं)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%n में से %1 मेल खाता रिकॉर्ड लोड किया गया</numerusform>
            <numerusform>%n में से %1 मेल खाते रिकॉर्ड लोड किए गए</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%n में से %1 रिकॉर्ड लोड किया गया</numerusform>
            <numerusform>%n में से %1 रिकॉर्ड लोड किए गए</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>देखा गया</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed TLS certificate observations</source>
        <translation>सूची के सभी TLS प्रमाणपत्र अवलोकनों के पूरे रिकॉर्ड कॉपी करें</translation>
    </message>
    <message numerus="yes">
        <source>%n TLS certificate evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n TLS प्रमाणपत्र साक्ष्य रिकॉर्ड क्लिपबोर्ड पर कॉपी किया गया; इनमें से %1 पूरे रिकॉर्ड के बिना।</numerusform>
            <numerusform>%n TLS प्रमाणपत्र साक्ष्य रिकॉर्ड क्लिपबोर्ड पर कॉपी किए गए; इनमें से %1 पूरे रिकॉर्ड के बिना।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete TLS certificate evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n पूरा TLS प्रमाणपत्र साक्ष्य रिकॉर्ड क्लिपबोर्ड पर कॉपी किया गया।</numerusform>
            <numerusform>%n पूरे TLS प्रमाणपत्र साक्ष्य रिकॉर्ड क्लिपबोर्ड पर कॉपी किए गए।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TlsCertificateReviewModel</name>
    <message>
        <source>TLS certificate evidence database &apos;%1&apos; does not exist</source>
        <translation>TLS प्रमाणपत्र साक्ष्य डेटाबेस &apos;%1&apos; मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Cannot open TLS certificate evidence database &apos;%1&apos; read-only: %2</source>
        <translation>TLS प्रमाणपत्र साक्ष्य डेटाबेस &apos;%1&apos; को केवल-पठन मोड में नहीं खोला जा सकता: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for TLS certificate database &apos;%1&apos;: %2</source>
        <translation>TLS प्रमाणपत्र डेटाबेस &apos;%1&apos; के लिए केवल-क्वेरी मोड सक्षम नहीं किया जा सकता: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; did not enter query-only mode</source>
        <translation>TLS प्रमाणपत्र डेटाबेस &apos;%1&apos; केवल-क्वेरी मोड में नहीं गया</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; failed quick_check: %2</source>
        <translation>TLS प्रमाणपत्र डेटाबेस &apos;%1&apos; quick_check में विफल रहा: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate schema version from &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; से TLS प्रमाणपत्र स्कीमा संस्करण नहीं पढ़ा जा सकता: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>TLS प्रमाणपत्र डेटाबेस &apos;%1&apos; में %2 स्कीमा संस्करण %3 है; समर्थित संस्करण %4 है</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>असमर्थित</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>असमर्थित भावी</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate metadata from &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; से TLS प्रमाणपत्र मेटाडेटा नहीं पढ़ा जा सकता: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has invalid artifact metadata</source>
        <translation>TLS प्रमाणपत्र डेटाबेस &apos;%1&apos; में अमान्य आर्टिफ़ैक्ट मेटाडेटा है</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate schema in &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; में TLS प्रमाणपत्र स्कीमा की जाँच नहीं की जा सकती: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required timeline columns</source>
        <translation>TLS प्रमाणपत्र डेटाबेस &apos;%1&apos; में आवश्यक टाइमलाइन कॉलम नहीं हैं</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate child schema in &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; में TLS प्रमाणपत्र चाइल्ड स्कीमा की जाँच नहीं की जा सकती: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required certificate columns</source>
        <translation>TLS प्रमाणपत्र डेटाबेस &apos;%1&apos; में आवश्यक प्रमाणपत्र कॉलम नहीं हैं</translation>
    </message>
    <message>
        <source>Cannot count TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; में TLS प्रमाणपत्र अवलोकनों की गिनती नहीं की जा सकती: %2</translation>
    </message>
    <message>
        <source>TLS certificate observation count in &apos;%1&apos; is outside the supported range</source>
        <translation>&apos;%1&apos; में TLS प्रमाणपत्र अवलोकनों की गिनती समर्थित सीमा से बाहर है</translation>
    </message>
    <message>
        <source>Cannot prepare filtered TLS certificate count for &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; के लिए फ़िल्टर किए गए TLS प्रमाणपत्रों की गिनती तैयार नहीं की जा सकती: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; में फ़िल्टर किए गए TLS प्रमाणपत्र अवलोकनों की गिनती नहीं की जा सकती: %2</translation>
    </message>
    <message>
        <source>Filtered TLS certificate count in &apos;%1&apos; is outside the supported range</source>
        <translation>&apos;%1&apos; में फ़िल्टर किए गए TLS प्रमाणपत्रों की गिनती समर्थित सीमा से बाहर है</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; से TLS प्रमाणपत्र होस्ट नहीं पढ़े जा सकते: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; से TLS प्रमाणपत्र होस्ट पढ़ना पूरा नहीं किया जा सकता: %2</translation>
    </message>
    <message>
        <source>Cannot prepare TLS certificate summaries for &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; के लिए TLS प्रमाणपत्र सारांश तैयार नहीं किए जा सकते: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate summaries from &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; से TLS प्रमाणपत्र सारांश नहीं पढ़े जा सकते: %2</translation>
    </message>
    <message>
        <source>TLS certificate summary count changed while reading &apos;%1&apos;</source>
        <translation>&apos;%1&apos; पढ़ते समय TLS प्रमाणपत्र सारांशों की गिनती बदल गई</translation>
    </message>
    <message>
        <source>TLS certificate review row %1 is outside the loaded range</source>
        <translation>TLS प्रमाणपत्र समीक्षा पंक्ति %1 लोड की गई सीमा से बाहर है</translation>
    </message>
    <message>
        <source>TLS certificate evidence database is unavailable</source>
        <translation>TLS प्रमाणपत्र साक्ष्य डेटाबेस उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate record run &apos;%1&apos; sequence %2 from &apos;%3&apos;: %4</source>
        <translation>&apos;%3&apos; से TLS प्रमाणपत्र रिकॉर्ड रन &apos;%1&apos; का अनुक्रम %2 नहीं पढ़ा जा सकता: %4</translation>
    </message>
    <message>
        <source>TLS certificate record identity is not unique in &apos;%1&apos;</source>
        <translation>&apos;%1&apos; में TLS प्रमाणपत्र रिकॉर्ड की पहचान अद्वितीय नहीं है</translation>
    </message>
    <message>
        <source>TLS certificate record contains invalid JSON in &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; में TLS प्रमाणपत्र रिकॉर्ड में अमान्य JSON है: %2</translation>
    </message>
    <message>
        <source>root is not an object</source>
        <translation>रूट ऑब्जेक्ट नहीं है</translation>
    </message>
</context>
<context>
    <name>TlsCertificateTimeline</name>
    <message>
        <source>%1 captured · %2 first observed · %3 reobserved · %4 changed</source>
        <translation>%1 कैप्चर · %2 पहली बार देखे गए · %3 फिर से देखे गए · %4 बदले गए</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>सभी होस्ट</translation>
    </message>
    <message>
        <source>View cleared. The certificate evidence was not deleted.</source>
        <translation>दृश्य साफ़ किया गया। प्रमाणपत्र साक्ष्य हटाया नहीं गया।</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>इस रिकॉर्डर मॉडल के लिए दृश्य साफ़ करना उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>अज्ञात समय</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence copied to clipboard.</source>
        <translation>पूरा TLS प्रमाणपत्र साक्ष्य क्लिपबोर्ड पर कॉपी किया गया।</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>सभी घटनाएँ</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>पहली बार देखा गया</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>फिर से देखा गया</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>बदला गया</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>सभी प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>मुख्य</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>विभाजित</translation>
    </message>
    <message>
        <source>TLS CERTIFICATES</source>
        <translation>TLS प्रमाणपत्र</translation>
    </message>
    <message>
        <source>Close TLS certificates</source>
        <translation>TLS प्रमाणपत्र बंद करें</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>होस्ट, URL, प्रमाणपत्र या फ़िंगरप्रिंट खोजें</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>TLS प्रमाणपत्र अवलोकन खोजें</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>प्रमाणपत्र खोज साफ़ करें</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>होस्ट</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>होस्ट फ़िल्टर</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>घटना</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>घटना फ़िल्टर</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>प्रोफ़ाइल फ़िल्टर</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>ऑटो-स्क्रॉल रोकें</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>लाइव फ़ॉलो करें (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>लाइव फ़ॉलो करें</translation>
    </message>
    <message>
        <source>Pause automatic scrolling</source>
        <translation>स्वचालित स्क्रॉलिंग रोकें</translation>
    </message>
    <message>
        <source>Follow live certificate observations</source>
        <translation>प्रमाणपत्र अवलोकनों को लाइव फ़ॉलो करें</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>दृश्य साफ़ करें</translation>
    </message>
    <message>
        <source>Clear certificate view</source>
        <translation>प्रमाणपत्र दृश्य साफ़ करें</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>केवल GUI पंक्तियाँ साफ़ करता है; रिकॉर्ड किए गए साक्ष्य यथावत रहते हैं।</translation>
    </message>
    <message>
        <source>TLS certificate observations</source>
        <translation>TLS प्रमाणपत्र अवलोकन</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>घटना</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>होस्ट</translation>
    </message>
    <message>
        <source>LEAF SUBJECT</source>
        <translation>लीफ़ विषय</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>CERTIFICATE RECORDER NOT CONNECTED</source>
        <translation>प्रमाणपत्र रिकॉर्डर कनेक्ट नहीं है</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>दृश्य में कोई TLS प्रमाणपत्र नहीं</translation>
    </message>
    <message>
        <source>Pass the TLS certificate timeline model when showing this panel.</source>
        <translation>यह पैनल दिखाते समय TLS प्रमाणपत्र टाइमलाइन मॉडल पास करें।</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>अन्य अवलोकन देखने के लिए सक्रिय फ़िल्टर बदलें या साफ़ करें।</translation>
    </message>
    <message>
        <source>TLS certificate observations will appear here while browsing.</source>
        <translation>ब्राउज़ करते समय TLS प्रमाणपत्र अवलोकन यहाँ दिखाई देंगे।</translation>
    </message>
    <message>
        <source>TLS CERTIFICATE DETAILS</source>
        <translation>TLS प्रमाणपत्र विवरण</translation>
    </message>
    <message>
        <source>Close certificate details</source>
        <translation>प्रमाणपत्र विवरण बंद करें</translation>
    </message>
    <message>
        <source>TLS certificate observation details</source>
        <translation>TLS प्रमाणपत्र अवलोकन विवरण</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>पूरा TLS प्रमाणपत्र साक्ष्य</translation>
    </message>
    <message>
        <source>Copy all TLS certificate details</source>
        <translation>TLS प्रमाणपत्र का सारा विवरण कॉपी करें</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>शुरू हो रहा है</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>finalized</source>
        <translation>पूर्ण</translation>
    </message>
    <message>
        <source>error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>FIRST OBSERVED</source>
        <translation>पहली बार देखा गया</translation>
    </message>
    <message>
        <source>REOBSERVED</source>
        <translation>फिर से देखा गया</translation>
    </message>
    <message>
        <source>CHANGED</source>
        <translation>बदला गया</translation>
    </message>
    <message>
        <source>SUCCEEDED</source>
        <translation>सफल</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>रोका गया</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>जारीकर्ता</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>देखा गया</translation>
    </message>
</context>
<context>
    <name>UA</name>
    <message>
        <source>Change User Agent</source>
        <translation>यूज़र एजेंट बदलें</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>अपना यूज़र एजेंट दर्ज करें</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>यूज़र एजेंट बदलने के लिए &quot;ठीक है&quot; दबाएँ, या केस अवलोकन पर लौटने के लिए &quot;रद्द करें&quot; दबाएँ।</translation>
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
    <name>VideoProgress</name>
    <message>
        <source>Preparing video recorder</source>
        <translation>वीडियो रिकॉर्डर तैयार हो रहा है</translation>
    </message>
    <message>
        <source>Waiting for video recorder to initialize...</source>
        <translation>वीडियो रिकॉर्डर के आरंभ होने की प्रतीक्षा...</translation>
    </message>
</context>
<context>
    <name>WebArchiveModel</name>
    <message>
        <source>Unknown web archive provider: %1</source>
        <translation>अज्ञात वेब आर्काइव प्रदाता: %1</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>आरंभ तिथि</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>समाप्ति तिथि</translation>
    </message>
    <message>
        <source>Start date must not be later than end date.</source>
        <translation>आरंभ तिथि समाप्ति तिथि के बाद की नहीं होनी चाहिए।</translation>
    </message>
    <message>
        <source>Enter a complete HTTP or HTTPS URL.</source>
        <translation>पूरा HTTP या HTTPS URL दर्ज करें।</translation>
    </message>
    <message>
        <source>%1 must use YYYY-MM-DD.</source>
        <translation>%1 में YYYY-MM-DD फ़ॉर्मेट होना चाहिए।</translation>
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
        <translation>तिथि चयनकर्ता खोला नहीं जा सका।</translation>
    </message>
    <message>
        <source>The current page cannot be searched with %1.</source>
        <translation>वर्तमान पेज को %1 से नहीं खोजा जा सकता।</translation>
    </message>
    <message>
        <source>%1 search service is unavailable.</source>
        <translation>%1 खोज सेवा उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Enter a valid HTTP or HTTPS page URL.</source>
        <translation>मान्य HTTP या HTTPS पेज URL दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter both dates in YYYY-MM-DD format.</source>
        <translation>दोनों तिथियाँ YYYY-MM-DD फ़ॉर्मेट में दर्ज करें।</translation>
    </message>
    <message>
        <source>The From date cannot be later than the To date.</source>
        <translation>&quot;से&quot; तिथि &quot;तक&quot; तिथि के बाद की नहीं हो सकती।</translation>
    </message>
    <message>
        <source>WEB ARCHIVE</source>
        <translation>वेब आर्काइव</translation>
    </message>
    <message>
        <source>Find and open an earlier version of the current page</source>
        <translation>वर्तमान पेज का पुराना संस्करण खोजें और खोलें</translation>
    </message>
    <message>
        <source>Close Web Archive</source>
        <translation>वेब आर्काइव बंद करें</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>प्रदाता</translation>
    </message>
    <message>
        <source>PAGE URL</source>
        <translation>पेज URL</translation>
    </message>
    <message>
        <source>https://www.example.com/page</source>
        <translation>https://www.example.com/page</translation>
    </message>
    <message>
        <source>Page URL to search</source>
        <translation>खोजने के लिए पेज URL</translation>
    </message>
    <message>
        <source>USE CURRENT PAGE</source>
        <translation>वर्तमान पेज का उपयोग करें</translation>
    </message>
    <message>
        <source>Use current page URL</source>
        <translation>वर्तमान पेज URL का उपयोग करें</translation>
    </message>
    <message>
        <source>FROM (UTC)</source>
        <translation>से (UTC)</translation>
    </message>
    <message>
        <source>First capture date, inclusive, UTC</source>
        <translation>पहली कैप्चर तिथि, सम्मिलित, UTC</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>आरंभ तिथि सेट करें</translation>
    </message>
    <message>
        <source>TO (UTC)</source>
        <translation>तक (UTC)</translation>
    </message>
    <message>
        <source>Last capture date, inclusive, UTC</source>
        <translation>अंतिम कैप्चर तिथि, सम्मिलित, UTC</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>समाप्ति तिथि सेट करें</translation>
    </message>
    <message>
        <source>The range is inclusive. The default covers the last three months.</source>
        <translation>सीमा में दोनों तिथियाँ सम्मिलित हैं। डिफ़ॉल्ट रूप से पिछले तीन महीने शामिल होते हैं।</translation>
    </message>
    <message>
        <source>CANCEL SEARCH</source>
        <translation>खोज रद्द करें</translation>
    </message>
    <message>
        <source>SEARCH SNAPSHOTS</source>
        <translation>स्नैपशॉट खोजें</translation>
    </message>
    <message>
        <source>Cancel %1 search</source>
        <translation>%1 खोज रद्द करें</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 में खोजें</translation>
    </message>
    <message>
        <source>No snapshots were found in this date range.</source>
        <translation>इस तिथि सीमा में कोई स्नैपशॉट नहीं मिला।</translation>
    </message>
    <message>
        <source>Enter a page URL to search %1.</source>
        <translation>%1 में खोजने के लिए पेज URL दर्ज करें।</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>सबसे पुराने पहले</translation>
    </message>
    <message>
        <source>More available</source>
        <translation>और उपलब्ध हैं</translation>
    </message>
    <message>
        <source>Snapshots from %1</source>
        <translation>%1 के स्नैपशॉट</translation>
    </message>
    <message>
        <source>Snapshot from %1 captured at %2</source>
        <translation>%1 का स्नैपशॉट, %2 पर कैप्चर किया गया</translation>
    </message>
    <message>
        <source>Archived page</source>
        <translation>आर्काइव किया गया पेज</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Open archived snapshot</source>
        <translation>आर्काइव किया गया स्नैपशॉट खोलें</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>तुलना करें</translation>
    </message>
    <message>
        <source>Compare archived snapshot with current page</source>
        <translation>आर्काइव किए गए स्नैपशॉट की वर्तमान पेज से तुलना करें</translation>
    </message>
    <message>
        <source>LOAD MORE</source>
        <translation>और लोड करें</translation>
    </message>
    <message>
        <source>Load more %1 snapshots</source>
        <translation>और %1 स्नैपशॉट लोड करें</translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n स्नैपशॉट</numerusform>
            <numerusform>%n स्नैपशॉट</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>New tab</source>
        <translation>नया टैब</translation>
    </message>
</context>
<context>
    <name>WebTab</name>
    <message>
        <source>Change user agent</source>
        <translation>यूज़र एजेंट बदलें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>नया टैब</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>URL पर जाएँ</translation>
    </message>
</context>
<context>
    <name>WebTabBar</name>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>रीलोड करें</translation>
    </message>
    <message>
        <source>Scroll tabs left</source>
        <translation>टैब बाईं ओर स्क्रॉल करें</translation>
    </message>
    <message>
        <source>Scroll tabs right</source>
        <translation>टैब दाईं ओर स्क्रॉल करें</translation>
    </message>
    <message>
        <source>No tab is open.</source>
        <translation>कोई टैब खुला नहीं है।</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>एक कैप्चर चल रहा है: उसके समाप्त होने तक प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>This tab has no earlier page.</source>
        <translation>इस टैब में कोई पिछला पृष्ठ नहीं है।</translation>
    </message>
    <message>
        <source>This tab has no later page.</source>
        <translation>इस टैब में कोई अगला पृष्ठ नहीं है।</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>URL पर जाएँ</translation>
    </message>
</context>
<context>
    <name>WebTabButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>एक कैप्चर चल रहा है: उसके समाप्त होने तक प्रतीक्षा करें।</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close window</source>
        <translation>विंडो बंद करें</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>विंडो छोटी करें</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>विंडो पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>विंडो बड़ी करें</translation>
    </message>
</context>
</TS>
