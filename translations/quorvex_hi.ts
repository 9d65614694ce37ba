<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>About</name>
    <message>
        <source>UPDATER</source>
        <translation>अपडेटर</translation>
    </message>
    <message>
        <source>Update not found.</source>
        <translation>कोई अपडेट नहीं मिला।</translation>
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
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>ऑपरेटिंग सिस्टम:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP पता:</translation>
    </message>
    <message>
        <source>Screen Resolution:</source>
        <translation>स्क्रीन रिज़ॉल्यूशन:</translation>
    </message>
    <message>
        <source>Actual Time:</source>
        <translation>वास्तविक समय:</translation>
    </message>
    <message>
        <source>HostID:</source>
        <translation>होस्ट ID:</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>अपडेट जाँचें</translation>
    </message>
    <message>
        <source>Logs folder</source>
        <translation>लॉग फ़ोल्डर</translation>
    </message>
    <message>
        <source>Enable Debug Mode</source>
        <translation>डीबग मोड सक्षम करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>3rd Party</source>
        <translation>तृतीय पक्ष</translation>
    </message>
    <message>
        <source>Do You want to update to new version &apos;%1&apos;?</source>
        <translation>क्या आप नए संस्करण &apos;%1&apos; में अपडेट करना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>AcquisitionDetail</name>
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
        <source>Accept all</source>
        <translation>सभी स्वीकार करें</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>सभी अस्वीकार करें</translation>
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
        <source>Investigator:</source>
        <translation>जाँचकर्ता:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>निकास देश:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>आरंभ:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>पूर्ण:</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>यूज़र एजेंट:</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>HTTPS पर DNS:</translation>
    </message>
    <message>
        <source>Mobile Device:</source>
        <translation>मोबाइल डिवाइस:</translation>
    </message>
    <message>
        <source>Mail Type:</source>
        <translation>मेल प्रकार:</translation>
    </message>
    <message>
        <source>Mail Server:</source>
        <translation>मेल सर्वर:</translation>
    </message>
    <message>
        <source>Mail User:</source>
        <translation>मेल उपयोगकर्ता:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>पैकेज फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>SHA2_256 फ़ाइल हैश:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>सारांश फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>वीडियो रिकॉर्डिंग:</translation>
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
        <source>Save each Evidence Report Online:</source>
        <translation>प्रत्येक साक्ष्य रिपोर्ट ऑनलाइन सहेजें:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>रीयल-टाइम साक्ष्य टाइमस्टैम्प:</translation>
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
        <source>Automatic Cookie Consent:</source>
        <translation>स्वचालित कुकी सहमति:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>सुरक्षित डाउनलोड:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>विवरण:</translation>
    </message>
    <message>
        <source>%1; request and response bodies were not stored from %2: %3</source>
        <translation>%1; अनुरोध और प्रतिक्रिया के बॉडी %2 से सहेजे नहीं गए: %3</translation>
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
        <source>Enabled</source>
        <comment>switch state</comment>
        <translation>सक्षम</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>switch state</comment>
        <translation>अक्षम</translation>
    </message>
    <message>
        <source>Enabled; the capture ended early, at %1: %2</source>
        <translation>सक्षम; कैप्चर समय से पहले %1 पर समाप्त हुआ: %2</translation>
    </message>
    <message>
        <source>Enabled; the capture failed at %1 and holds nothing: %2</source>
        <translation>सक्षम; कैप्चर %1 पर विफल हुआ और इसमें कुछ नहीं है: %2</translation>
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
        <translation>एप्लिकेशन नेटवर्क ट्रैफ़िक डंप (HAR), Quorvex ब्राउज़र द्वारा उत्पन्न HTTP(S) ट्रैफ़िक को HAR फ़ॉर्मेट में रिकॉर्ड करता है।

यह अन्य एप्लिकेशन, रॉ पैकेट, DNS, TCP, UDP, QUIC या TLS हैंडशेक कैप्चर नहीं करता।

HAR फ़ाइल में उपलब्ध अनुरोध और प्रतिक्रिया हेडर, कुकी, ब्राउज़र द्वारा देखी गई पूर्ण अनुरोध और प्रतिक्रिया बॉडी, प्रमाणीकरण टोकन और अन्य क्रेडेंशियल हो सकते हैं। बॉडी बिना किसी कॉन्फ़िगर की गई आकार सीमा के क्रमिक रूप से संग्रहीत होती हैं; नेटवर्क, स्टोरेज या सिस्टम की विफलताएँ स्पष्ट रूप से अपूर्ण कैप्चर के रूप में दर्ज की जाती हैं।

यदि आप अधिग्रहण जारी रखना चाहते हैं तो &quot;ठीक है&quot; पर क्लिक करें।
यदि अधिग्रहण शुरू करने से पहले क्रेडेंशियल की समीक्षा करने या उन्हें बदलने के लिए आपको अभी समय चाहिए तो &quot;रद्द करें&quot; पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Multiple monitors with different scaling factors detected.
On some systems, this may cause occasional video glitches.</source>
        <translation>अलग-अलग स्केलिंग फ़ैक्टर वाले कई मॉनिटर मिले।
कुछ सिस्टम पर इससे कभी-कभी वीडियो में गड़बड़ी हो सकती है।</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>कोई प्रॉक्सी नहीं</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ध्यान दें</translation>
    </message>
    <message>
        <source>NEW ACQUISITION</source>
        <translation>नया अधिग्रहण</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>अधिग्रहण ID</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>अधिग्रहण ID दर्ज करें</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>जाँचकर्ता</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>जाँचकर्ता दर्ज करें</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>अधिग्रहण का नाम</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>अधिग्रहण का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>टिप्पणी दर्ज करें</translation>
    </message>
    <message>
        <source>Browser user agent</source>
        <translation>ब्राउज़र यूज़र एजेंट</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>प्रॉक्सी</translation>
    </message>
    <message>
        <source>Use All</source>
        <translation>सभी का उपयोग करें</translation>
    </message>
    <message>
        <source>TOR Proxy</source>
        <translation>TOR प्रॉक्सी</translation>
    </message>
    <message>
        <source>Content Language</source>
        <translation>सामग्री की भाषा</translation>
    </message>
    <message>
        <source>DoH Settings</source>
        <translation>DoH सेटिंग्स</translation>
    </message>
    <message>
        <source>Checking Proxy...</source>
        <translation>प्रॉक्सी जाँची जा रही है...</translation>
    </message>
    <message>
        <source>Proxy Connection Failed</source>
        <translation>प्रॉक्सी कनेक्शन विफल</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>नया अधिग्रहण शुरू करें</translation>
    </message>
    <message>
        <source>Enter a password for Secure Download before starting the acquisition.</source>
        <translation>अधिग्रहण शुरू करने से पहले सुरक्षित डाउनलोड के लिए पासवर्ड दर्ज करें।</translation>
    </message>
    <message>
        <source>To enable video recording You must disable Wayland and use Xorg instead:
   1. Run below command::
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</source>
        <translation>वीडियो रिकॉर्डिंग सक्षम करने के लिए आपको Wayland अक्षम करके उसकी जगह Xorg का उपयोग करना होगा:
   1. नीचे दिया गया कमांड चलाएँ:
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>कमांड कॉपी करें</translation>
    </message>
    <message>
        <source>1) All the traffic made by your host will be recorded. It is recommended to make sure all other applications are closed before launching the acquisition, or as a best practice use Quorvex inside a Virtual Machine.

2) You selected to acquire the network traffic dump of the entire acquisition session.
If you are planning to acquire web evidence on a website behind authentication, please keep in mind that your access credentials will be stored inside the System Network Traffic Dump (PCAP) file.

Click &quot;OK&quot; if you want to proceed with the acquisition.
Click &quot;Cancel&quot; if you still need time to change the credentials before starting the acquisition.</source>
        <translation>1) आपके होस्ट द्वारा किया गया सारा ट्रैफ़िक रिकॉर्ड किया जाएगा। अधिग्रहण शुरू करने से पहले सुनिश्चित करें कि अन्य सभी एप्लिकेशन बंद हैं, या सर्वोत्तम अभ्यास के रूप में Quorvex को वर्चुअल मशीन के अंदर चलाएँ।

2) आपने पूरे अधिग्रहण सत्र का नेटवर्क ट्रैफ़िक डंप प्राप्त करना चुना है।
यदि आप प्रमाणीकरण वाली किसी वेबसाइट से वेब साक्ष्य प्राप्त करने की योजना बना रहे हैं, तो ध्यान रखें कि आपके लॉगिन क्रेडेंशियल &quot;सिस्टम नेटवर्क ट्रैफ़िक डंप (PCAP)&quot; फ़ाइल के अंदर संग्रहीत होंगे।

यदि आप अधिग्रहण जारी रखना चाहते हैं तो &quot;ठीक है&quot; पर क्लिक करें।
यदि अधिग्रहण शुरू करने से पहले क्रेडेंशियल बदलने के लिए आपको अभी समय चाहिए तो &quot;रद्द करें&quot; पर क्लिक करें।</translation>
    </message>
</context>
<context>
    <name>AcquisitionFormOptions</name>
    <message>
        <source>Acquisition options:</source>
        <translation>अधिग्रहण विकल्प:</translation>
    </message>
    <message>
        <source>Core options:</source>
        <translation>मुख्य विकल्प:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>वीडियो रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Records the full on-screen session as video to document user actions and visual evidence.</source>
        <translation>उपयोगकर्ता की क्रियाओं और दृश्य साक्ष्य के दस्तावेज़ीकरण के लिए स्क्रीन पर पूरे सत्र को वीडियो के रूप में रिकॉर्ड करता है।</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <source>Captures all network communications generated during the session for forensic analysis.</source>
        <translation>फ़ोरेंसिक विश्लेषण के लिए सत्र के दौरान उत्पन्न सभी नेटवर्क संचार कैप्चर करता है।</translation>
    </message>
    <message>
        <source>Network traffic capture disable due to Wireshark not installed.</source>
        <translation>Wireshark इंस्टॉल न होने के कारण नेटवर्क ट्रैफ़िक कैप्चर अक्षम है।</translation>
    </message>
    <message>
        <source>Creates a HAR file from HTTP(S) traffic observed by the Quorvex browser, including available headers and complete browser-observed request and response bodies.

Bodies are stored progressively in the acquisition database without a configured size limit.

Network, storage, or system failures are reported explicitly as incomplete capture.

This is application-layer capture, not full packet capture.</source>
        <translation>Quorvex ब्राउज़र द्वारा देखे गए HTTP(S) ट्रैफ़िक से HAR फ़ाइल बनाता है, जिसमें उपलब्ध हेडर और ब्राउज़र द्वारा देखी गई पूर्ण अनुरोध और प्रतिक्रिया बॉडी शामिल हैं।

बॉडी बिना किसी कॉन्फ़िगर की गई आकार सीमा के अधिग्रहण डेटाबेस में क्रमिक रूप से संग्रहीत होती हैं।

नेटवर्क, स्टोरेज या सिस्टम की विफलताएँ स्पष्ट रूप से अपूर्ण कैप्चर के रूप में रिपोर्ट की जाती हैं।

यह एप्लिकेशन-स्तर का कैप्चर है, पूर्ण पैकेट कैप्चर नहीं।</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog)</source>
        <translation>Chromium नेटवर्क ऑडिट (NetLog)</translation>
    </message>
    <message>
        <source>Includes sensitive network data, cookies and authentication information.</source>
        <translation>इसमें संवेदनशील नेटवर्क डेटा, कुकी और प्रमाणीकरण जानकारी शामिल है।</translation>
    </message>
    <message>
        <source>Evidence options:</source>
        <translation>साक्ष्य विकल्प:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>रीयल-टाइम साक्ष्य टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>अधिग्रहण के दौरान अलग-अलग साक्ष्य आइटम की टाइमस्टैम्पिंग नियंत्रित करता है। अक्षम होने पर साक्ष्य के लिए FreeTSA और ब्लॉकचेन दोनों टाइमस्टैम्पिंग छोड़ दी जाती हैं; अधिग्रहण को अंतिम रूप देते समय उस पर फिर भी टाइमस्टैम्प लगाया जाता है।</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>सक्षम होने पर अधिग्रहण के दौरान बनी प्रत्येक साक्ष्य रिपोर्ट ऑनलाइन सहेजी जाएगी और रिपोर्ट में छपे URL या QR कोड वाला कोई भी व्यक्ति उसे प्राप्त कर सकेगा।
साक्ष्य रिपोर्ट में आपकी ऑनलाइन उपयोगकर्ता प्रोफ़ाइल में चुना गया साक्ष्य स्वामी शामिल होता है।
यह विकल्प वापस नहीं लिया जा सकता, क्योंकि इससे अभिरक्षा श्रृंखला की अखंडता भंग होगी और फ़िंगरप्रिंट मेल नहीं खाएगा।
साक्ष्य रिपोर्ट बन जाने के बाद पूरे साक्ष्य की अखंडता को अमान्य किए बिना उसे बदला नहीं जा सकता</translation>
    </message>
    <message>
        <source>Secure download</source>
        <translation>सुरक्षित डाउनलोड</translation>
    </message>
    <message>
        <source>Applies only to manual downloads (Download evidence). Video and files downloaded automatically as part of other evidence are not affected. Saves the file in a password-protected 7z archive with hidden file names. The password is included in the evidence report.</source>
        <translation>केवल मैन्युअल डाउनलोड (साक्ष्य डाउनलोड करें) पर लागू होता है। अन्य साक्ष्य के हिस्से के रूप में स्वचालित रूप से डाउनलोड किए गए वीडियो और फ़ाइलें प्रभावित नहीं होतीं। फ़ाइल को छिपे फ़ाइल नामों के साथ पासवर्ड-सुरक्षित 7z आर्काइव में सहेजता है। पासवर्ड साक्ष्य रिपोर्ट में शामिल किया जाता है।</translation>
    </message>
    <message>
        <source>Secure download password</source>
        <translation>सुरक्षित डाउनलोड पासवर्ड</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>पासवर्ड छिपाएँ</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>पासवर्ड दिखाएँ</translation>
    </message>
    <message>
        <source>Domain &amp; System Artifacts collection:</source>
        <translation>डोमेन और सिस्टम आर्टिफ़ैक्ट संग्रह:</translation>
    </message>
    <message>
        <source>Automatic Tests</source>
        <translation>स्वचालित परीक्षण</translation>
    </message>
    <message>
        <source>Runs predefined time and geo related tests automatically before the acquisition.</source>
        <translation>अधिग्रहण से पहले समय और भौगोलिक स्थिति से जुड़े पूर्वनिर्धारित परीक्षण स्वचालित रूप से चलाता है।</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data</source>
        <translation>WHOIS डेटा प्राप्त करें</translation>
    </message>
    <message>
        <source>Collects WHOIS registration information for domains involved in the evidence.</source>
        <translation>साक्ष्य से जुड़े डोमेन की WHOIS पंजीकरण जानकारी एकत्र करता है।</translation>
    </message>
    <message>
        <source>Save System Info</source>
        <translation>सिस्टम जानकारी सहेजें</translation>
    </message>
    <message>
        <source>Records system details such as OS, browser, hardware, and environment configuration.</source>
        <translation>OS, ब्राउज़र, हार्डवेयर और परिवेश कॉन्फ़िगरेशन जैसे सिस्टम विवरण रिकॉर्ड करता है।</translation>
    </message>
    <message>
        <source>Save Certificates</source>
        <translation>प्रमाणपत्र सहेजें</translation>
    </message>
    <message>
        <source>Captures SSL/TLS certificates used by visited websites to support authenticity verification.</source>
        <translation>प्रामाणिकता सत्यापन में सहायता के लिए देखी गई वेबसाइटों द्वारा उपयोग किए गए SSL/TLS प्रमाणपत्र कैप्चर करता है।</translation>
    </message>
    <message>
        <source>Advanced Resources Collection</source>
        <translation>उन्नत संसाधन संग्रह</translation>
    </message>
    <message>
        <source>Performs an extended capture, including embedded resources, scripts, and linked content.</source>
        <translation>एम्बेड किए गए संसाधनों, स्क्रिप्ट और लिंक की गई सामग्री सहित विस्तारित कैप्चर करता है।</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection</source>
        <translation>उन्नत कुकी संग्रह</translation>
    </message>
    <message>
        <source>Captures a complete browser cookie timeline and stores full cookie metadata as acquisition evidence.</source>
        <translation>ब्राउज़र कुकी की पूरी टाइमलाइन कैप्चर करता है और पूरा कुकी मेटाडेटा अधिग्रहण साक्ष्य के रूप में संग्रहीत करता है।</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent</source>
        <translation>स्वचालित कुकी सहमति</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>सभी अस्वीकार करें</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>सभी स्वीकार करें</translation>
    </message>
    <message>
        <source>Browser &amp; Web Artifacts:</source>
        <translation>ब्राउज़र और वेब आर्टिफ़ैक्ट:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP)</source>
        <translation>सिस्टम नेटवर्क ट्रैफ़िक डंप (PCAP)</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR)</source>
        <translation>एप्लिकेशन नेटवर्क ट्रैफ़िक डंप (HAR)</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>प्रत्येक साक्ष्य रिपोर्ट ऑनलाइन सहेजें</translation>
    </message>
</context>
<context>
    <name>AcquisitionTable</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>दिनांक</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>अवधि</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
</context>
<context>
    <name>AcquisitionWarnings</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>SETTINGS</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>रिपोर्ट</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>एक्सपैंडर</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>प्रॉक्सी</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>बंद करें</translation>
    </message>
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
        <source>Enter Url Here</source>
        <translation>यहाँ URL दर्ज करें</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>स्वीकार करें</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>पेस्ट करें</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>उदाहरण: %1</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>डेटा फ़ोल्डर</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>भाषा चुनें</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>पुनः आरंभ आवश्यक</translation>
    </message>
    <message>
        <source>Display time zone</source>
        <translation>प्रदर्शन समय क्षेत्र</translation>
    </message>
    <message>
        <source>Ask for evidence comments</source>
        <translation>साक्ष्य पर टिप्पणी माँगें</translation>
    </message>
    <message>
        <source>Video Downloader Module</source>
        <translation>वीडियो डाउनलोडर मॉड्यूल</translation>
    </message>
    <message>
        <source>Current: %1  Latest: %2</source>
        <translation>वर्तमान: %1  नवीनतम: %2</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>अपडेट हो रहा है...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>जाँच हो रही है...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>⚠️ Important Notice: The use of this tool is entirely under your responsibility. The developers and distributors of this software do not encourage, support, or assume any liability for actions that violate applicable laws, copyright regulations, or the Terms of Service of any website. By continuing, you confirm that you will use this feature only for lawful and authorized purposes, such as downloading media that you own or that is publicly and freely available for download.</source>
        <translation>⚠️ महत्वपूर्ण सूचना: इस टूल का उपयोग पूरी तरह आपकी ज़िम्मेदारी पर है। इस सॉफ़्टवेयर के डेवलपर और वितरक ऐसे किसी भी कार्य को प्रोत्साहित या समर्थित नहीं करते और न ही उसकी कोई ज़िम्मेदारी लेते हैं जो लागू कानूनों, कॉपीराइट नियमों या किसी वेबसाइट की सेवा की शर्तों का उल्लंघन करता हो। जारी रखकर आप पुष्टि करते हैं कि आप इस सुविधा का उपयोग केवल वैध और अधिकृत उद्देश्यों के लिए करेंगे, जैसे ऐसा मीडिया डाउनलोड करना जिसके आप स्वामी हैं या जो सार्वजनिक और निःशुल्क रूप से डाउनलोड के लिए उपलब्ध है।</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <comment>All files (*)</comment>
        <translation>छवि फ़ाइलें (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Custom Report Image</source>
        <translation>कस्टम रिपोर्ट छवि</translation>
    </message>
    <message>
        <source>Custom Report Title</source>
        <translation>कस्टम रिपोर्ट शीर्षक</translation>
    </message>
    <message>
        <source>Custom Report Subtitle</source>
        <translation>कस्टम रिपोर्ट उपशीर्षक</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>सिस्टम समय</translation>
    </message>
    <message>
        <source>Coordinated Universal Time</source>
        <translation>समन्वित सार्वभौमिक समय</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>URL पर जाएँ</translation>
    </message>
</context>
<context>
    <name>ArchiveFailureText</name>
    <message>
        <source>An entry&apos;s data do not match the CRC-32 that the archive records: 0x%1 read, 0x%2 recorded</source>
        <translation>किसी प्रविष्टि का डेटा आर्काइव में दर्ज CRC-32 से मेल नहीं खाता: 0x%1 पढ़ा गया, 0x%2 दर्ज</translation>
    </message>
    <message>
        <source>An entry holds %1 bytes where the archive records %2</source>
        <translation>एक प्रविष्टि में %1 बाइट हैं जबकि आर्काइव में %2 दर्ज हैं</translation>
    </message>
    <message>
        <source>The archive ends before the data it records</source>
        <translation>आर्काइव उसमें दर्ज डेटा से पहले ही समाप्त हो जाता है</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>आर्काइव क्षतिग्रस्त है</translation>
    </message>
    <message>
        <source>An encrypted entry does not match its authentication code</source>
        <translation>एक एन्क्रिप्टेड प्रविष्टि अपने प्रमाणीकरण कोड से मेल नहीं खाती</translation>
    </message>
    <message>
        <source>The archive library reports: %1</source>
        <translation>आर्काइव लाइब्रेरी की सूचना: %1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>BATCH PROCESSING</source>
        <translation>बैच प्रोसेसिंग</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>अधिग्रहण जारी है</translation>
    </message>
    <message>
        <source>Cancel (%1)</source>
        <translation>रद्द करें (%1)</translation>
    </message>
</context>
<context>
    <name>BlockChainItem</name>
    <message>
        <source>BlockChain Transaction ID:</source>
        <translation>ब्लॉकचेन लेनदेन ID:</translation>
    </message>
    <message>
        <source>Submitted Hash:</source>
        <translation>सबमिट किया गया हैश:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>View</source>
        <translation>देखें</translation>
    </message>
    <message>
        <source>The transaction has no identifier to copy yet.</source>
        <translation>लेनदेन का अभी कोई पहचानकर्ता नहीं है जिसे कॉपी किया जा सके।</translation>
    </message>
    <message>
        <source>The transaction has no address to view yet.</source>
        <translation>लेनदेन का अभी कोई पता नहीं है जिसे देखा जा सके।</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>खुला</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>बंद</translation>
    </message>
</context>
<context>
    <name>CaseClosure</name>
    <message>
        <source>CLOSE THE CASE</source>
        <translation>केस बंद करें</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>आंतरिक केस ID</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>आंतरिक केस ID दर्ज करें</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>आंतरिक केस का नाम</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>आंतरिक केस का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <source>Save Report Online</source>
        <translation>रिपोर्ट ऑनलाइन सहेजें</translation>
    </message>
    <message>
        <source>When enabled generated Report will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.</source>
        <translation>सक्षम होने पर बनाई गई रिपोर्ट ऑनलाइन सहेजी जाएगी और रिपोर्ट में छपे URL या QR कोड वाला कोई भी व्यक्ति उसे प्राप्त कर सकेगा।</translation>
    </message>
    <message>
        <source>Add Viewer</source>
        <translation>व्यूअर जोड़ें</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>CaseDetail</name>
    <message>
        <source>Case Package</source>
        <translation>केस पैकेज</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>External Case Details</source>
        <translation>बाहरी केस विवरण</translation>
    </message>
    <message>
        <source>Internal Case Details</source>
        <translation>आंतरिक केस विवरण</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>पैकेज फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>SHA2_256 फ़ाइल हैश:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>सारांश फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation>बल्क</translation>
    </message>
    <message>
        <source>Attached Files</source>
        <translation>संलग्न फ़ाइलें</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>Case Package %1</source>
        <translation>केस पैकेज %1</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>The case id is not a valid folder name.</source>
        <translation>केस ID मान्य फ़ोल्डर नाम नहीं है।</translation>
    </message>
    <message>
        <source>The case package is missing.</source>
        <translation>केस पैकेज मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>The export folder could not be created.</source>
        <translation>निर्यात फ़ोल्डर नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>The copied case package does not match the original.</source>
        <translation>कॉपी किया गया केस पैकेज मूल से मेल नहीं खाता।</translation>
    </message>
    <message>
        <source>The case or acquisition id is not a valid folder name.</source>
        <translation>केस या अधिग्रहण ID मान्य फ़ोल्डर नाम नहीं है।</translation>
    </message>
    <message>
        <source>The acquisition could not be taken out of the case package.</source>
        <translation>अधिग्रहण को केस पैकेज से बाहर नहीं निकाला जा सका।</translation>
    </message>
    <message>
        <source>The acquisition archive or report is missing.</source>
        <translation>अधिग्रहण आर्काइव या रिपोर्ट मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>The acquisition package could not be created.</source>
        <translation>अधिग्रहण पैकेज नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>The acquisition package did not pass its test.</source>
        <translation>अधिग्रहण पैकेज अपने परीक्षण में सफल नहीं हुआ।</translation>
    </message>
    <message>
        <source>The copied acquisition package did not pass its test.</source>
        <translation>कॉपी किया गया अधिग्रहण पैकेज अपने परीक्षण में सफल नहीं हुआ।</translation>
    </message>
    <message>
        <source>The case package was not exported: an import would refuse it (%1). The case&apos;s own package was not changed.</source>
        <translation>केस पैकेज निर्यात नहीं किया गया: आयात इसे अस्वीकार कर देगा (%1)। केस का अपना पैकेज नहीं बदला गया।</translation>
    </message>
    <message>
        <source>Nothing can be written to the export folder %1.</source>
        <translation>निर्यात फ़ोल्डर %1 में कुछ भी नहीं लिखा जा सकता।</translation>
    </message>
    <message>
        <source>The case package could not be copied to %1.</source>
        <translation>केस पैकेज %1 में कॉपी नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>The acquisition package could not be copied to %1.</source>
        <translation>अधिग्रहण पैकेज %1 में कॉपी नहीं किया जा सका।</translation>
    </message>
</context>
<context>
    <name>CaseFileBlockchain</name>
    <message>
        <source>Blockchain timestamp</source>
        <translation>ब्लॉकचेन टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Blockchain timestamp disabled</source>
        <translation>ब्लॉकचेन टाइमस्टैम्प अक्षम</translation>
    </message>
    <message>
        <source>Not timestamped</source>
        <translation>टाइमस्टैम्प नहीं लगा</translation>
    </message>
    <message>
        <source>Blockchain receipt does not match this file</source>
        <translation>ब्लॉकचेन रसीद इस फ़ाइल से मेल नहीं खाती</translation>
    </message>
    <message>
        <source>Blockchain timestamp unavailable</source>
        <translation>ब्लॉकचेन टाइमस्टैम्प उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Submitted Hash (Summary SHA-256):</source>
        <translation>सबमिट किया गया हैश (सारांश SHA-256):</translation>
    </message>
    <message>
        <source>Blockchain</source>
        <translation>ब्लॉकचेन</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>लेनदेन ID</translation>
    </message>
    <message>
        <source>Timestamped at: %1</source>
        <translation>टाइमस्टैम्प किया गया: %1</translation>
    </message>
</context>
<context>
    <name>CaseFileStore</name>
    <message>
        <source>Operation cancelled. The original file was preserved.</source>
        <translation>कार्रवाई रद्द की गई। मूल फ़ाइल सुरक्षित रखी गई।</translation>
    </message>
    <message>
        <source>File saved, but its blockchain timestamp is unavailable.</source>
        <translation>फ़ाइल सहेजी गई, लेकिन उसका ब्लॉकचेन टाइमस्टैम्प उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Select a local file, not a web URL.</source>
        <translation>कोई स्थानीय फ़ाइल चुनें, वेब URL नहीं।</translation>
    </message>
    <message>
        <source>The source file path must be absolute.</source>
        <translation>स्रोत फ़ाइल पथ निरपेक्ष होना चाहिए।</translation>
    </message>
    <message>
        <source>A file already inside this case cannot be attached or removed as an original.</source>
        <translation>इस केस के अंदर पहले से मौजूद फ़ाइल को मूल फ़ाइल के रूप में संलग्न या हटाया नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The comment is too large.</source>
        <translation>टिप्पणी बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>The source file is too large.</source>
        <translation>स्रोत फ़ाइल बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>Insufficient free space for the copy, ZIP and verification (three file copies plus 16 MiB required).</source>
        <translation>कॉपी, ZIP और सत्यापन के लिए पर्याप्त खाली स्थान नहीं है (फ़ाइल की तीन प्रतियों के साथ 16 MiB आवश्यक)।</translation>
    </message>
    <message>
        <source>Could not create a staging directory on the case volume.</source>
        <translation>केस वॉल्यूम पर स्टेजिंग फ़ोल्डर नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>The staging directory must be on the case volume.</source>
        <translation>स्टेजिंग फ़ोल्डर केस वॉल्यूम पर होना चाहिए।</translation>
    </message>
    <message>
        <source>Could not prepare case file storage.</source>
        <translation>केस फ़ाइल स्टोरेज तैयार नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>The source changed during copying; please try again.</source>
        <translation>कॉपी करते समय स्रोत बदल गया; कृपया पुनः प्रयास करें।</translation>
    </message>
    <message>
        <source>Copied file hashes do not match the source.</source>
        <translation>कॉपी की गई फ़ाइल के हैश स्रोत से मेल नहीं खाते।</translation>
    </message>
    <message>
        <source>The case file ZIP could not be created or verified.</source>
        <translation>केस फ़ाइल ZIP बनाई या सत्यापित नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>The archived file or metadata did not match the original copy.</source>
        <translation>आर्काइव की गई फ़ाइल या मेटाडेटा मूल प्रति से मेल नहीं खाते।</translation>
    </message>
    <message>
        <source>The case storage path changed while copying.</source>
        <translation>कॉपी करते समय केस स्टोरेज पथ बदल गया।</translation>
    </message>
    <message>
        <source>Could not verify the staged summary before publication.</source>
        <translation>प्रकाशन से पहले स्टेज किए गए सारांश का सत्यापन नहीं हो सका।</translation>
    </message>
    <message>
        <source>Could not identify the staged summary before publication.</source>
        <translation>प्रकाशन से पहले स्टेज किए गए सारांश की पहचान नहीं हो सकी।</translation>
    </message>
    <message>
        <source>The original could not be opened for identity-bound permanent deletion (unsupported platform or file in use): </source>
        <translation>पहचान-आधारित स्थायी विलोपन के लिए मूल फ़ाइल नहीं खोली जा सकी (असमर्थित प्लेटफ़ॉर्म या फ़ाइल उपयोग में है): </translation>
    </message>
    <message>
        <source>The original could not be safely identified after publication.</source>
        <translation>प्रकाशन के बाद मूल फ़ाइल की सुरक्षित रूप से पहचान नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Case file operation failed: %1</source>
        <translation>केस फ़ाइल कार्रवाई विफल: %1</translation>
    </message>
    <message>
        <source>Case file operation failed unexpectedly. The original was not intentionally removed.</source>
        <translation>केस फ़ाइल कार्रवाई अप्रत्याशित रूप से विफल हुई। मूल फ़ाइल जानबूझकर नहीं हटाई गई।</translation>
    </message>
    <message>
        <source>Invalid case file name.</source>
        <translation>अमान्य केस फ़ाइल नाम।</translation>
    </message>
    <message>
        <source>The selected case file no longer exists.</source>
        <translation>चुनी गई केस फ़ाइल अब मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>
Already permanently deleted:
</source>
        <translation>
पहले ही स्थायी रूप से हटाई गई:
</translation>
    </message>
    <message>
        <source>A case ID is required.</source>
        <translation>केस ID आवश्यक है।</translation>
    </message>
    <message>
        <source>The case directory must be an absolute, non-root directory.</source>
        <translation>केस फ़ोल्डर निरपेक्ष पथ वाला होना चाहिए और रूट नहीं होना चाहिए।</translation>
    </message>
    <message>
        <source>The case files lock path is linked.</source>
        <translation>केस फ़ाइलों का लॉक पथ लिंक किया हुआ है।</translation>
    </message>
    <message>
        <source>Another case file operation is already running.</source>
        <translation>केस फ़ाइल की एक अन्य कार्रवाई पहले से चल रही है।</translation>
    </message>
    <message>
        <source>Copying file</source>
        <translation>फ़ाइल कॉपी हो रही है</translation>
    </message>
    <message>
        <source>Verifying copied file</source>
        <translation>कॉपी की गई फ़ाइल सत्यापित हो रही है</translation>
    </message>
    <message>
        <source>Packing file</source>
        <translation>फ़ाइल पैक हो रही है</translation>
    </message>
    <message>
        <source>Verifying package</source>
        <translation>पैकेज सत्यापित हो रहा है</translation>
    </message>
    <message>
        <source>Verifying archived file</source>
        <translation>आर्काइव की गई फ़ाइल सत्यापित हो रही है</translation>
    </message>
    <message>
        <source>Hashing package</source>
        <translation>पैकेज का हैश बन रहा है</translation>
    </message>
    <message>
        <source>Publishing file</source>
        <translation>फ़ाइल प्रकाशित हो रही है</translation>
    </message>
    <message>
        <source>Blockchain timestamp</source>
        <translation>ब्लॉकचेन टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Could not write copied file: %1</source>
        <translation>कॉपी की गई फ़ाइल नहीं लिखी जा सकी: %1</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>फ़ाइल नहीं पढ़ी जा सकी: %1</translation>
    </message>
    <message>
        <source>File size changed while reading: %1</source>
        <translation>पढ़ते समय फ़ाइल का आकार बदल गया: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>फ़ाइल नहीं खोली जा सकी: %1</translation>
    </message>
    <message>
        <source>Source file is missing, linked or not a regular file: %1</source>
        <translation>स्रोत फ़ाइल मौजूद नहीं है, लिंक है या सामान्य फ़ाइल नहीं है: %1</translation>
    </message>
    <message>
        <source>The source filename is not supported or is too long: %1</source>
        <translation>स्रोत फ़ाइल का नाम असमर्थित है या बहुत लंबा है: %1</translation>
    </message>
    <message>
        <source>Could not open source file: %1</source>
        <translation>स्रोत फ़ाइल नहीं खोली जा सकी: %1</translation>
    </message>
    <message>
        <source>Could not create the copied file: %1</source>
        <translation>कॉपी की गई फ़ाइल नहीं बनाई जा सकी: %1</translation>
    </message>
    <message>
        <source>Could not flush the copied file: %1</source>
        <translation>कॉपी की गई फ़ाइल को डिस्क पर फ़्लश नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file summary without replacing another file: %1</source>
        <translation>किसी अन्य फ़ाइल को बदले बिना केस फ़ाइल सारांश प्रकाशित नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>The published case file summary changed before completion: %1</source>
        <translation>प्रकाशित केस फ़ाइल सारांश पूर्ण होने से पहले बदल गया: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file ZIP without replacing another file: %1</source>
        <translation>किसी अन्य फ़ाइल को बदले बिना केस फ़ाइल ZIP प्रकाशित नहीं की जा सकी: %1</translation>
    </message>
    <message>
        <source>The package was saved, but final metadata inspection failed: %1</source>
        <translation>पैकेज सहेजा गया, लेकिन अंतिम मेटाडेटा निरीक्षण विफल रहा: %1</translation>
    </message>
    <message>
        <source>Package saved. Original retained: %1</source>
        <translation>पैकेज सहेजा गया। मूल फ़ाइल रखी गई: %1</translation>
    </message>
    <message>
        <source>
An incomplete case file entry was left unchanged for recovery: %1</source>
        <translation>
पुनर्प्राप्ति के लिए एक अपूर्ण केस फ़ाइल प्रविष्टि अपरिवर्तित छोड़ी गई: %1</translation>
    </message>
    <message>
        <source>Package saved. Post-publication check failed: %1</source>
        <translation>पैकेज सहेजा गया। प्रकाशन के बाद की जाँच विफल रही: %1</translation>
    </message>
    <message>
        <source>Unrecognized or linked case file entry: %1</source>
        <translation>अपरिचित या लिंक की हुई केस फ़ाइल प्रविष्टि: %1</translation>
    </message>
    <message>
        <source>Invalid case file summary: %1</source>
        <translation>अमान्य केस फ़ाइल सारांश: %1</translation>
    </message>
    <message>
        <source>Case file summary identity/schema does not match: %1</source>
        <translation>केस फ़ाइल सारांश की पहचान/स्कीमा मेल नहीं खाती: %1</translation>
    </message>
    <message>
        <source>Missing or invalid hashes in summary: %1</source>
        <translation>सारांश में हैश मौजूद नहीं हैं या अमान्य हैं: %1</translation>
    </message>
    <message>
        <source>Invalid case file metadata: %1</source>
        <translation>अमान्य केस फ़ाइल मेटाडेटा: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or has an unexpected size: %1</source>
        <translation>केस फ़ाइल आर्काइव मौजूद नहीं है, लिंक है या उसका आकार अप्रत्याशित है: %1</translation>
    </message>
    <message>
        <source>Unsupported case file entry was left unchanged: %1</source>
        <translation>असमर्थित केस फ़ाइल प्रविष्टि अपरिवर्तित छोड़ी गई: %1</translation>
    </message>
    <message>
        <source>Case file names differ only by letter case and cannot be used safely: %1</source>
        <translation>केस फ़ाइलों के नाम केवल अक्षरों के केस (बड़े/छोटे) में भिन्न हैं और इनका सुरक्षित उपयोग नहीं किया जा सकता: %1</translation>
    </message>
    <message>
        <source>The selected case file has conflicting or unsafe paths; nothing was deleted: %1</source>
        <translation>चुनी गई केस फ़ाइल के पथ परस्पर विरोधी या असुरक्षित हैं; कुछ भी नहीं हटाया गया: %1</translation>
    </message>
    <message>
        <source>Could not permanently delete managed file: %1</source>
        <translation>प्रबंधित फ़ाइल स्थायी रूप से नहीं हटाई जा सकी: %1</translation>
    </message>
    <message>
        <source>The case directory is missing or contains a symbolic link/junction: %1</source>
        <translation>केस फ़ोल्डर मौजूद नहीं है या उसमें सिम्बॉलिक लिंक/जंक्शन है: %1</translation>
    </message>
    <message>
        <source>The case files directory contains a symbolic link/junction: %1</source>
        <translation>केस फ़ाइल फ़ोल्डर में सिम्बॉलिक लिंक/जंक्शन है: %1</translation>
    </message>
    <message>
        <source>The case files path is not a directory: %1</source>
        <translation>केस फ़ाइलों का पथ फ़ोल्डर नहीं है: %1</translation>
    </message>
    <message>
        <source>Could not create the case files directory: %1</source>
        <translation>केस फ़ाइल फ़ोल्डर नहीं बनाया जा सका: %1</translation>
    </message>
    <message>
        <source>A case file with this name already exists; it was not replaced: %1</source>
        <translation>इस नाम की केस फ़ाइल पहले से मौजूद है; उसे बदला नहीं गया: %1</translation>
    </message>
    <message>
        <source>Summary is missing, unreadable or too large: %1</source>
        <translation>सारांश मौजूद नहीं है, पढ़ने योग्य नहीं है या बहुत बड़ा है: %1</translation>
    </message>
    <message>
        <source>Could not read summary: %1</source>
        <translation>सारांश नहीं पढ़ा जा सका: %1</translation>
    </message>
    <message>
        <source>Could not save summary: %1</source>
        <translation>सारांश सहेजा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Summary read-back verification failed: %1</source>
        <translation>सारांश को दोबारा पढ़कर सत्यापन विफल रहा: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or is not a file: %1</source>
        <translation>केस फ़ाइल आर्काइव मौजूद नहीं है, लिंक है या फ़ाइल नहीं है: %1</translation>
    </message>
    <message>
        <source>The removal could not be recorded in the case, so nothing was deleted: %1</source>
        <translation>हटाने को केस में दर्ज नहीं किया जा सका, इसलिए कुछ भी नहीं हटाया गया: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted, but its removal could not be recorded in the case: %2</source>
        <translation>&quot;%1&quot; की केस प्रति स्थायी रूप से हटा दी गई, लेकिन उसके हटाए जाने को केस में दर्ज नहीं किया जा सका: %2</translation>
    </message>
    <message>
        <source>
The removal could not be recorded in the case: %1</source>
        <translation>
हटाने को केस में दर्ज नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted. Its removal is recorded in the case, and the case report lists it.</source>
        <translation>&quot;%1&quot; की केस प्रति स्थायी रूप से हटा दी गई। इसका हटाया जाना केस में दर्ज है, और केस रिपोर्ट इसे सूचीबद्ध करती है।</translation>
    </message>
</context>
<context>
    <name>CaseFileTimestampDialog</name>
    <message>
        <source>Could not load blockchain viewer.</source>
        <translation>ब्लॉकचेन व्यूअर लोड नहीं हो सका।</translation>
    </message>
</context>
<context>
    <name>CaseFilesModel</name>
    <message>
        <source>Please wait for the current file operation to finish.</source>
        <translation>कृपया वर्तमान फ़ाइल कार्रवाई पूरी होने तक प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>Files can only be changed in an open, idle case.</source>
        <translation>फ़ाइलें केवल खुले और निष्क्रिय केस में ही बदली जा सकती हैं।</translation>
    </message>
    <message>
        <source>Preparing file operation...</source>
        <translation>फ़ाइल कार्रवाई तैयार हो रही है...</translation>
    </message>
    <message>
        <source>File operation failed: %1</source>
        <translation>फ़ाइल कार्रवाई विफल: %1</translation>
    </message>
    <message>
        <source>File operation failed unexpectedly. The original was preserved unless the verified import had already completed.</source>
        <translation>फ़ाइल कार्रवाई अप्रत्याशित रूप से विफल हुई। मूल फ़ाइल सुरक्षित रखी गई, जब तक कि सत्यापित आयात पहले ही पूरा न हो चुका हो।</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>पूर्ण</translation>
    </message>
    <message>
        <source>File operation stopped</source>
        <translation>फ़ाइल कार्रवाई रोकी गई</translation>
    </message>
    <message>
        <source>Stopping safely...</source>
        <translation>सुरक्षित रूप से रोका जा रहा है...</translation>
    </message>
    <message>
        <source>The selected file is not listed in this case.</source>
        <translation>चुनी गई फ़ाइल इस केस में सूचीबद्ध नहीं है।</translation>
    </message>
    <message>
        <source>Could not show the case file archive in the file manager: %1</source>
        <translation>केस फ़ाइल आर्काइव को फ़ाइल मैनेजर में नहीं दिखाया जा सका: %1</translation>
    </message>
</context>
<context>
    <name>CaseFilesPanel</name>
    <message>
        <source>Timestamp info</source>
        <translation>टाइमस्टैम्प जानकारी</translation>
    </message>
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
        <source>Unavailable</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>The file archive could not be shown in its folder.</source>
        <translation>फ़ाइल आर्काइव को उसके फ़ोल्डर में नहीं दिखाया जा सका।</translation>
    </message>
    <message>
        <source>The file could not be imported.</source>
        <translation>फ़ाइल आयात नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>The case file could not be removed.</source>
        <translation>केस फ़ाइल हटाई नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Warning: All files added here are saved in the case and will be accessible to anyone who receives the exported case.</source>
        <translation>चेतावनी: यहाँ जोड़ी गई सभी फ़ाइलें केस में सहेजी जाती हैं और निर्यात किया गया केस प्राप्त करने वाला कोई भी व्यक्ति उन्हें देख सकेगा।</translation>
    </message>
    <message>
        <source>Read-only. Open shows the file archive in its folder.</source>
        <translation>केवल पढ़ने के लिए। &quot;खोलें&quot; फ़ाइल आर्काइव को उसके फ़ोल्डर में दिखाता है।</translation>
    </message>
    <message>
        <source>File changes are saved immediately.</source>
        <translation>फ़ाइल परिवर्तन तुरंत सहेजे जाते हैं।</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>फ़ाइलें जोड़ें</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>टिप्पणी</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>जोड़ा गया</translation>
    </message>
    <message>
        <source>Show file archive in folder</source>
        <translation>फ़ाइल आर्काइव फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>फ़ाइल हटाएँ</translation>
    </message>
    <message>
        <source>No files added yet. Drop files here or choose ADD FILES.</source>
        <translation>अभी तक कोई फ़ाइल नहीं जोड़ी गई। फ़ाइलें यहाँ छोड़ें या &quot;फ़ाइलें जोड़ें&quot; चुनें।</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>कोई फ़ाइल नहीं जोड़ी गई।</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Add case files</source>
        <translation>केस फ़ाइलें जोड़ें</translation>
    </message>
    <message>
        <source>ADD CASE FILE</source>
        <translation>केस फ़ाइल जोड़ें</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>टिप्पणी</translation>
    </message>
    <message>
        <source>Optional comment</source>
        <translation>वैकल्पिक टिप्पणी</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>आयात करें</translation>
    </message>
    <message>
        <source>DELETE CASE FILE</source>
        <translation>केस फ़ाइल हटाएँ</translation>
    </message>
    <message>
        <source>Permanently delete the case copy of &quot;%1&quot;? The original source file is not affected.</source>
        <translation>&quot;%1&quot; की केस प्रति स्थायी रूप से हटाएँ? मूल स्रोत फ़ाइल प्रभावित नहीं होगी।</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>हटाएँ</translation>
    </message>
</context>
<context>
    <name>CaseForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>ध्यान दें</translation>
    </message>
    <message>
        <source>Please enter batch URL`s!</source>
        <translation>कृपया बैच URL दर्ज करें!</translation>
    </message>
    <message>
        <source>EDIT CASE</source>
        <translation>केस संपादित करें</translation>
    </message>
    <message>
        <source>NEW CASE CREATION</source>
        <translation>नया केस बनाना</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>Internal Information:</source>
        <translation>आंतरिक जानकारी:</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>आंतरिक केस ID</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>आंतरिक केस ID दर्ज करें</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>आंतरिक केस का नाम</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>आंतरिक केस का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Case Owner</source>
        <translation>केस स्वामी</translation>
    </message>
    <message>
        <source>type in Case Owner</source>
        <translation>केस स्वामी दर्ज करें</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>टिप्पणी दर्ज करें</translation>
    </message>
    <message>
        <source>External Information:</source>
        <translation>बाहरी जानकारी:</translation>
    </message>
    <message>
        <source>External Case ID</source>
        <translation>बाहरी केस ID</translation>
    </message>
    <message>
        <source>type in External Case ID</source>
        <translation>बाहरी केस ID दर्ज करें</translation>
    </message>
    <message>
        <source>External Case Name</source>
        <translation>बाहरी केस का नाम</translation>
    </message>
    <message>
        <source>type in External Case Name</source>
        <translation>बाहरी केस का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>उन्नत</translation>
    </message>
    <message>
        <source>Bulk Pageshot Acquisition</source>
        <translation>बल्क पेजशॉट अधिग्रहण</translation>
    </message>
    <message>
        <source>Dump Images</source>
        <translation>छवियाँ डंप करें</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>वीडियो डाउनलोड करें</translation>
    </message>
    <message>
        <source>You need to set YT-DLP path in settings</source>
        <translation>आपको सेटिंग्स में YT-DLP पथ सेट करना होगा</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>type in URL`s</source>
        <translation>URL दर्ज करें</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>CREATE NEW CASE</source>
        <translation>नया केस बनाएँ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>CaseImport</name>
    <message>
        <source>Invalid Case Archive</source>
        <translation>अमान्य केस आर्काइव</translation>
    </message>
    <message>
        <source>Integrity Check Error</source>
        <translation>अखंडता जाँच त्रुटि</translation>
    </message>
    <message>
        <source>Case Files Import Error</source>
        <translation>केस फ़ाइल आयात त्रुटि</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>और %1 अन्य</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its time stamps do not prove it:
%1</source>
        <translation>ध्यान दें! केस आयात हो गया, लेकिन उसके टाइमस्टैम्प उसे प्रमाणित नहीं करते:
%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be read: %1</source>
        <translation>RFC 3161 टाइमस्टैम्प पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify: %1</source>
        <translation>RFC 3161 टाइमस्टैम्प सत्यापित नहीं होता: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified: %1</source>
        <translation>RFC 3161 टाइमस्टैम्प का सत्यापन नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp missing: %1</source>
        <translation>RFC 3161 टाइमस्टैम्प मौजूद नहीं है: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its summary cannot be read: the hashes it records were not checked.</source>
        <translation>ध्यान दें! केस आयात हो गया, लेकिन उसका सारांश पढ़ा नहीं जा सकता: उसमें दर्ज हैश की जाँच नहीं हुई।</translation>
    </message>
    <message>
        <source>Untrusted Time-Stamp Authority</source>
        <translation>अविश्वसनीय टाइमस्टैम्प प्राधिकरण</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust: %1, signed by %2 at %3</source>
        <translation>ऐसे प्राधिकरण का RFC 3161 टाइमस्टैम्प जिस पर यह मशीन भरोसा नहीं करती: %1, %2 द्वारा %3 पर हस्ताक्षरित</translation>
    </message>
    <message>
        <source>Evidence file that its acquisition&apos;s hash list does not vouch for, left out of the case folder: %1</source>
        <translation>साक्ष्य फ़ाइल जिसकी पुष्टि उसके अधिग्रहण की हैश सूची नहीं करती, केस फ़ोल्डर से बाहर रखी गई: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but files of it differ from what was sealed:
%1</source>
        <translation>ध्यान दें! केस आयात हो गया, लेकिन उसकी फ़ाइलें सील की गई सामग्री से भिन्न हैं:
%1</translation>
    </message>
</context>
<context>
    <name>CaseImportForm</name>
    <message>
        <source>PASSWORD NEEDED</source>
        <translation>पासवर्ड आवश्यक</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>पासवर्ड दर्ज करें</translation>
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
    <name>CaseImportRefusal</name>
    <message>
        <source>unsafe entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>असुरक्षित प्रविष्टि: %1</translation>
    </message>
    <message>
        <source>entries that differ only in letter case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>ऐसी प्रविष्टियाँ जो केवल अक्षरों के केस में भिन्न हैं: %1</translation>
    </message>
    <message>
        <source>the case&apos;s own name used as a folder: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>केस का अपना नाम फ़ोल्डर के रूप में प्रयुक्त: %1</translation>
    </message>
    <message>
        <source>an entry named for another case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>किसी अन्य केस के नाम पर प्रविष्टि: %1</translation>
    </message>
    <message>
        <source>the package&apos;s name does not match the case that it holds: it is named for %1 and holds %2</source>
        <extracomment>%1 is the case that the package&apos;s file name names, %2 the case that the package holds.</extracomment>
        <translation>पैकेज का नाम उसमें रखे केस से मेल नहीं खाता: इसका नाम %1 है और इसमें %2 है</translation>
    </message>
    <message>
        <source>an acquisition entry without an acquisition id or not at the root: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>अधिग्रहण ID के बिना या मूल स्तर से बाहर की अधिग्रहण प्रविष्टि: %1</translation>
    </message>
    <message>
        <source>the case database cannot be read</source>
        <translation>केस डेटाबेस पढ़ा नहीं जा सकता</translation>
    </message>
    <message>
        <source>the case database holds other cases: %1</source>
        <extracomment>%1 lists the ids of the cases.</extracomment>
        <translation>केस डेटाबेस में अन्य केस हैं: %1</translation>
    </message>
    <message>
        <source>the acquisition records cannot be read</source>
        <translation>अधिग्रहण रिकॉर्ड पढ़े नहीं जा सकते</translation>
    </message>
    <message>
        <source>an acquisition record of another acquisition: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>किसी अन्य अधिग्रहण का रिकॉर्ड: %1</translation>
    </message>
    <message>
        <source>the evidence records cannot be read</source>
        <translation>साक्ष्य रिकॉर्ड पढ़े नहीं जा सकते</translation>
    </message>
    <message>
        <source>an evidence id not in its form: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>अपने प्रारूप में न होने वाला साक्ष्य ID: %1</translation>
    </message>
    <message>
        <source>%1 could not be extracted</source>
        <extracomment>%1 is an archive&apos;s file name.</extracomment>
        <translation>%1 निकाला नहीं जा सका</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the package&apos;s file name, %2 the archive library&apos;s reason.</extracomment>
        <translation>%1 पढ़ा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>the package&apos;s file name names no case: %1</source>
        <extracomment>%1 is the package&apos;s file name.</extracomment>
        <translation>पैकेज का फ़ाइल नाम किसी केस का नाम नहीं बताता: %1</translation>
    </message>
    <message>
        <source>the package lacks %1</source>
        <extracomment>%1 lists the names of the missing entries.</extracomment>
        <translation>पैकेज में %1 नहीं है</translation>
    </message>
    <message>
        <source>an empty entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>खाली प्रविष्टि: %1</translation>
    </message>
    <message>
        <source>the package could not be read</source>
        <translation>पैकेज पढ़ा नहीं जा सका</translation>
    </message>
    <message>
        <source>an acquisition package without its database and evidence: %1</source>
        <extracomment>%1 is the acquisition package&apos;s file name.</extracomment>
        <translation>अपने डेटाबेस और साक्ष्य के बिना अधिग्रहण पैकेज: %1</translation>
    </message>
    <message>
        <source>an empty evidence package: %1</source>
        <extracomment>%1 is the evidence package&apos;s file name.</extracomment>
        <translation>खाली साक्ष्य पैकेज: %1</translation>
    </message>
</context>
<context>
    <name>CaseManager</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Verify case and acquisitions</source>
        <translation>केस और अधिग्रहण सत्यापित करें</translation>
    </message>
    <message>
        <source>Verify all acquisitions</source>
        <translation>सभी अधिग्रहण सत्यापित करें</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>पुष्टि</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>अधिग्रहण जारी है</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>अधिग्रहण समीक्षा तैयार हो रही है</translation>
    </message>
    <message>
        <source>CASES LIST</source>
        <translation>केस सूची</translation>
    </message>
    <message>
        <source>New
Case</source>
        <translation>नया
केस</translation>
    </message>
    <message>
        <source>Import
Case</source>
        <translation>केस
आयात करें</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>फ़ाइलें जोड़ें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>ACQUISITIONS CONTAINED IN THE SELECTED CASE</source>
        <translation>चुने गए केस में शामिल अधिग्रहण</translation>
    </message>
    <message>
        <source>New Web
Acquisition</source>
        <translation>नया वेब
अधिग्रहण</translation>
    </message>
    <message>
        <source>Live Mobile
Acquisition</source>
        <translation>लाइव मोबाइल
अधिग्रहण</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>स्क्रीन अधिग्रहण</translation>
    </message>
    <message>
        <source>New Mail
Acquisition</source>
        <translation>नया मेल
अधिग्रहण</translation>
    </message>
    <message>
        <source>Verify integrity</source>
        <translation>अखंडता सत्यापित करें</translation>
    </message>
    <message>
        <source>View</source>
        <translation>देखें</translation>
    </message>
    <message>
        <source>EVIDENCE CONTAINED IN THE SELECTED ACQUISITION</source>
        <translation>चुने गए अधिग्रहण में शामिल साक्ष्य</translation>
    </message>
    <message>
        <source>Email Evidences Collected:</source>
        <translation>एकत्र किए गए ईमेल साक्ष्य:</translation>
    </message>
    <message>
        <source>CASE DETAILS</source>
        <translation>केस विवरण</translation>
    </message>
    <message>
        <source>ACQUISITION DETAILS</source>
        <translation>अधिग्रहण विवरण</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>साक्ष्य विवरण</translation>
    </message>
    <message>
        <source>The selected case is closed: only an open case takes new acquisitions.</source>
        <translation>चयनित केस बंद है: केवल खुला केस नए अधिग्रहण लेता है।</translation>
    </message>
    <message>
        <source>Select an open case first.</source>
        <translation>पहले एक खुला केस चुनें।</translation>
    </message>
    <message>
        <source>A verification or the clean-up after a review is running.</source>
        <translation>एक सत्यापन या समीक्षा के बाद की सफ़ाई चल रही है।</translation>
    </message>
    <message>
        <source>A closed case is sealed and cannot be edited.</source>
        <translation>बंद केस सील है और संपादित नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>The files of this case cannot be written.</source>
        <translation>इस केस की फ़ाइलें लिखी नहीं जा सकतीं।</translation>
    </message>
    <message>
        <source>A closed case is sealed: files are added to an open case.</source>
        <translation>बंद केस सील है: फ़ाइलें खुले केस में जोड़ी जाती हैं।</translation>
    </message>
    <message>
        <source>The case is closed already.</source>
        <translation>केस पहले से बंद है।</translation>
    </message>
    <message>
        <source>An open case has no sealed package yet: close the case first.</source>
        <translation>खुले केस का अभी कोई सील पैकेज नहीं है: पहले केस बंद करें।</translation>
    </message>
    <message>
        <source>A closed case is sealed: its acquisitions cannot be deleted.</source>
        <translation>बंद केस सील है: इसके अधिग्रहण हटाए नहीं जा सकते।</translation>
    </message>
    <message>
        <source>This acquisition is corrupted and cannot be reviewed.</source>
        <translation>यह अधिग्रहण दूषित है और इसकी समीक्षा नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>An evidence export is running.</source>
        <translation>एक साक्ष्य निर्यात चल रहा है।</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>निर्यात करें</translation>
    </message>
    <message>
        <source>A closed case is sealed in its package: export the package instead.</source>
        <translation>बंद केस अपने पैकेज में सील है: इसके बजाय पैकेज निर्यात करें।</translation>
    </message>
    <message>
        <source>This acquisition has no identifier to export it by.</source>
        <translation>इस अधिग्रहण का कोई पहचानकर्ता नहीं है जिससे इसे निर्यात किया जा सके।</translation>
    </message>
    <message>
        <source>Delete the case &quot;%1&quot; (%2) with its acquisitions and case files?</source>
        <translation>केस &quot;%1&quot; (%2) को उसके अधिग्रहणों और केस फ़ाइलों सहित हटाएँ?</translation>
    </message>
    <message>
        <source>Delete the acquisition &quot;%1&quot; (%2) with its evidence?</source>
        <translation>अधिग्रहण &quot;%1&quot; (%2) को उसके साक्ष्य सहित हटाएँ?</translation>
    </message>
</context>
<context>
    <name>CaseTable</name>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>दिनांक</translation>
    </message>
    <message>
        <source>No. Acq.</source>
        <translation>अधि. संख्या</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Content altered</source>
        <translation>सामग्री परिवर्तित</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Wireshark is not found on your system. Network traffic will not be dumped. Do you want to download Wireshark?</source>
        <translation>आपके सिस्टम पर Wireshark नहीं मिला। नेटवर्क ट्रैफ़िक डंप नहीं किया जाएगा। क्या आप Wireshark डाउनलोड करना चाहते हैं?</translation>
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
        <source>Dont Show this again</source>
        <translation>इसे दोबारा न दिखाएँ</translation>
    </message>
</context>
<context>
    <name>Confirmation</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>Confirmation2</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>पुष्टि</translation>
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
    <name>ConfirmationWeb</name>
    <message>
        <source>CLOSE</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>ControlWelcome</name>
    <message>
        <source>Case
Manager</source>
        <translation>केस
मैनेजर</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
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
        <source>Unable to load preview. Select the evidence again to retry.</source>
        <translation>पूर्वावलोकन लोड नहीं हो सका। पुनः प्रयास के लिए साक्ष्य फिर से चुनें।</translation>
    </message>
</context>
<context>
    <name>DetailValue</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;खाली&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>adb could not list the devices.</source>
        <translation>adb डिवाइसों की सूची नहीं बना सका।</translation>
    </message>
    <message>
        <source>adb could not list the devices: %1</source>
        <translation>adb डिवाइसों की सूची नहीं बना सका: %1</translation>
    </message>
    <message>
        <source>adb was not found (%1). Install Android&apos;s adb to list and acquire devices.</source>
        <translation>adb नहीं मिला (%1)। डिवाइसों की सूची बनाने और उनका अधिग्रहण करने के लिए Android का adb इंस्टॉल करें।</translation>
    </message>
</context>
<context>
    <name>DoH</name>
    <message>
        <source>ATTENTION</source>
        <translation>ध्यान दें</translation>
    </message>
    <message>
        <source>DoH setting error, please check Your servers!</source>
        <translation>DoH सेटिंग त्रुटि, कृपया अपने सर्वर जाँचें!</translation>
    </message>
    <message>
        <source>DNS over HTTPS</source>
        <translation>HTTPS पर DNS</translation>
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
        <source>type in DNS Servers</source>
        <translation>DNS सर्वर दर्ज करें</translation>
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
    <name>EditProxy</name>
    <message>
        <source>ATTENTION</source>
        <translation>ध्यान दें</translation>
    </message>
    <message>
        <source>This name already exists. Please enter a non-existing name.</source>
        <translation>यह नाम पहले से मौजूद है। कृपया ऐसा नाम दर्ज करें जो मौजूद न हो।</translation>
    </message>
    <message>
        <source>ADD NEW PROXY</source>
        <translation>नई प्रॉक्सी जोड़ें</translation>
    </message>
    <message>
        <source>MODIFY PROXY</source>
        <translation>प्रॉक्सी संशोधित करें</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>नाम:</translation>
    </message>
    <message>
        <source>Proxy Name</source>
        <translation>प्रॉक्सी का नाम</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>प्रॉक्सी IP:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>प्रॉक्सी IP</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>प्रॉक्सी पोर्ट</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>प्रॉक्सी उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>प्रॉक्सी पासवर्ड</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>प्रॉक्सी प्रकार</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>सार्वजनिक IP</translation>
    </message>
    <message>
        <source>Exit Country</source>
        <translation>निकास देश</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>कनेक्शन परखें</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>जाँच हो रही है...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>कनेक्शन विफल</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>कनेक्शन सफल</translation>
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
    <name>EvidenceDetail</name>
    <message>
        <source>Evidence ID:</source>
        <translation>साक्ष्य ID:</translation>
    </message>
    <message>
        <source>Evidence Type:</source>
        <translation>साक्ष्य प्रकार:</translation>
    </message>
    <message>
        <source>Evidence Url:</source>
        <translation>साक्ष्य URL:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>जाँचकर्ता:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>टिप्पणी:</translation>
    </message>
    <message>
        <source>Exit Country/IP:</source>
        <translation>निकास देश/IP:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>आरंभ:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>पूर्ण:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>पैकेज फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>SHA2_256 फ़ाइल हैश:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>सारांश फ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>Evidence Snapshot:</source>
        <translation>साक्ष्य स्नैपशॉट:</translation>
    </message>
    <message>
        <source>Left Browser Url:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>बाएँ ब्राउज़र का URL:</translation>
    </message>
    <message>
        <source>Right Browser Url:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>दाएँ ब्राउज़र का URL:</translation>
    </message>
</context>
<context>
    <name>EvidencePackageExport</name>
    <message>
        <source>The evidence package could not be exported to %1.</source>
        <translation>साक्ष्य पैकेज %1 में निर्यात नहीं किया जा सका।</translation>
    </message>
</context>
<context>
    <name>EvidenceTable</name>
    <message>
        <source>Evidence ID</source>
        <translation>साक्ष्य ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>जाँचकर्ता</translation>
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
        <source>Date</source>
        <translation>दिनांक</translation>
    </message>
</context>
<context>
    <name>ExpanderTestRun</name>
    <message numerus="yes">
        <source>The rule expanded %n element(s) of the page.</source>
        <translation>
            <numerusform>नियम ने पेज के %n तत्व को विस्तारित किया।</numerusform>
            <numerusform>नियम ने पेज के %n तत्वों को विस्तारित किया।</numerusform>
        </translation>
    </message>
    <message>
        <source>The rule stopped with an error: %1</source>
        <translation>नियम एक त्रुटि के साथ रुक गया: %1</translation>
    </message>
    <message>
        <source>The rule gave no answer: the expander script of the domain settings is missing or failed.</source>
        <translation>नियम ने कोई उत्तर नहीं दिया: डोमेन सेटिंग्स की एक्सपैंडर स्क्रिप्ट मौजूद नहीं है या विफल रही।</translation>
    </message>
</context>
<context>
    <name>IntegrityDialog</name>
    <message>
        <source>Pending</source>
        <translation>लंबित</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>जाँचा नहीं गया</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>परिवर्तित</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>सत्यापित</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>रद्द किया गया</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>अपूर्ण</translation>
    </message>
    <message>
        <source>Files checked: %1</source>
        <translation>जाँची गई फ़ाइलें: %1</translation>
    </message>
    <message>
        <source>Verification could not start. Close any active acquisition or review and try again.</source>
        <translation>सत्यापन शुरू नहीं हो सका। कोई भी सक्रिय अधिग्रहण या समीक्षा बंद करें और पुनः प्रयास करें।</translation>
    </message>
    <message>
        <source>Integrity verification</source>
        <translation>अखंडता सत्यापन</translation>
    </message>
    <message>
        <source>Archive password (if required)</source>
        <translation>आर्काइव पासवर्ड (यदि आवश्यक हो)</translation>
    </message>
    <message>
        <source>Acquisition %1 of %2: %3</source>
        <translation>अधिग्रहण %2 में से %1: %3</translation>
    </message>
    <message>
        <source>Preparing verification: %1</source>
        <translation>सत्यापन तैयार हो रहा है: %1</translation>
    </message>
    <message>
        <source>Acquisitions checked: %1 of %2</source>
        <translation>जाँचे गए अधिग्रहण: %2 में से %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>सत्यापित करें</translation>
    </message>
    <message>
        <source>Untrusted authority</source>
        <translation>अविश्वसनीय प्राधिकरण</translation>
    </message>
    <message>
        <source>No time stamp</source>
        <translation>कोई टाइमस्टैम्प नहीं</translation>
    </message>
    <message>
        <source>The case package is protected by a password: type it to verify the case.</source>
        <translation>केस पैकेज पासवर्ड से सुरक्षित है: केस सत्यापित करने के लिए उसे टाइप करें।</translation>
    </message>
</context>
<context>
    <name>IntegrityVerifier</name>
    <message>
        <source>Temporary verification files could not be deleted: %1</source>
        <translation>अस्थायी सत्यापन फ़ाइलें हटाई नहीं जा सकीं: %1</translation>
    </message>
    <message>
        <source>The integrity status could not be saved. The result is available for this session only.</source>
        <translation>अखंडता स्थिति सहेजी नहीं जा सकी। परिणाम केवल इस सत्र के लिए उपलब्ध है।</translation>
    </message>
    <message>
        <source>Missing or invalid file</source>
        <translation>फ़ाइल मौजूद नहीं या अमान्य</translation>
    </message>
    <message>
        <source>File size mismatch (recorded / actual)</source>
        <translation>फ़ाइल आकार मेल नहीं खाता (दर्ज / वास्तविक)</translation>
    </message>
    <message>
        <source>Hash mismatch (recorded / actual)</source>
        <translation>हैश मेल नहीं खाता (दर्ज / वास्तविक)</translation>
    </message>
    <message>
        <source>Original hash unavailable</source>
        <translation>मूल हैश उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Hash list unavailable</source>
        <translation>हैश सूची उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Invalid hash list</source>
        <translation>अमान्य हैश सूची</translation>
    </message>
    <message>
        <source>File not recorded in the hash list</source>
        <translation>फ़ाइल हैश सूची में दर्ज नहीं है</translation>
    </message>
    <message>
        <source>Unsafe or duplicate archive entry</source>
        <translation>असुरक्षित या दोहरी आर्काइव प्रविष्टि</translation>
    </message>
    <message>
        <source>A valid archive password is required</source>
        <translation>मान्य आर्काइव पासवर्ड आवश्यक है</translation>
    </message>
    <message>
        <source>Not enough temporary disk space</source>
        <translation>पर्याप्त अस्थायी डिस्क स्थान नहीं है</translation>
    </message>
    <message>
        <source>Cannot create temporary verification files</source>
        <translation>अस्थायी सत्यापन फ़ाइलें नहीं बनाई जा सकतीं</translation>
    </message>
    <message>
        <source>File could not be read</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>File changed during verification</source>
        <translation>सत्यापन के दौरान फ़ाइल बदल गई</translation>
    </message>
    <message>
        <source>Verification cancelled</source>
        <translation>सत्यापन रद्द किया गया</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of the summary missing</source>
        <translation>सारांश का RFC 3161 टाइमस्टैम्प मौजूद नहीं है</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify for the summary</source>
        <translation>सारांश के लिए RFC 3161 टाइमस्टैम्प सत्यापित नहीं होता</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified here</source>
        <translation>RFC 3161 टाइमस्टैम्प का यहाँ सत्यापन नहीं किया जा सका</translation>
    </message>
    <message>
        <source>Archive could not be extracted</source>
        <translation>आर्काइव एक्सट्रैक्ट नहीं किया जा सका</translation>
    </message>
    <message>
        <source>Additional issues: %1</source>
        <translation>अतिरिक्त समस्याएँ: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust</source>
        <translation>ऐसे प्राधिकरण का RFC 3161 टाइमस्टैम्प जिस पर यह मशीन भरोसा नहीं करती</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file (sealed / actual)</source>
        <translation>केस फ़ोल्डर की प्रति सील की गई फ़ाइल से भिन्न है (सील की गई / वास्तविक)</translation>
    </message>
    <message>
        <source>The archive password is wrong</source>
        <translation>आर्काइव पासवर्ड गलत है</translation>
    </message>
    <message>
        <source>%1 recorded: %2</source>
        <translation>दर्ज %1: %2</translation>
    </message>
    <message>
        <source>%1 actual: %2</source>
        <translation>वास्तविक %1: %2</translation>
    </message>
    <message>
        <source>Chain of custody row %1: %2</source>
        <translation>अभिरक्षा श्रृंखला की पंक्ति %1: %2</translation>
    </message>
    <message>
        <source>File named by the chain of custody is not in the package</source>
        <translation>अभिरक्षा श्रृंखला में दर्ज फ़ाइल पैकेज में नहीं है</translation>
    </message>
    <message>
        <source>File differs from its chain-of-custody record (recorded / actual)</source>
        <translation>फ़ाइल अभिरक्षा श्रृंखला के अपने रिकॉर्ड से भिन्न है (दर्ज / वास्तविक)</translation>
    </message>
    <message>
        <source>Evidence file named by no row of the chain of custody</source>
        <translation>साक्ष्य फ़ाइल जिसे अभिरक्षा श्रृंखला की कोई पंक्ति दर्ज नहीं करती</translation>
    </message>
    <message>
        <source>The chain of custody could not be read</source>
        <translation>अभिरक्षा श्रृंखला पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>Sealed without an RFC 3161 time stamp</source>
        <translation>RFC 3161 टाइमस्टैम्प के बिना सील किया गया</translation>
    </message>
    <message>
        <source>Its blockchain time stamp failed too: %1</source>
        <translation>इसका ब्लॉकचेन टाइमस्टैम्प भी विफल रहा: %1</translation>
    </message>
</context>
<context>
    <name>KalventController</name>
    <message>
        <source>Checking...</source>
        <translation>जाँच हो रही है...</translation>
    </message>
    <message>
        <source>PROCESSED %1 of %2 next url: %3</source>
        <translation>%2 में से %1 संसाधित, अगला URL: %3</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>अधिग्रहण जारी है</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>केस बंद हो रहा है</translation>
    </message>
    <message>
        <source>CASE NOT CLOSED</source>
        <translation>केस बंद नहीं हुआ</translation>
    </message>
    <message>
        <source>The acquisition of the automated run was sealed, but its case %1 could not be closed: the case stays open and nothing was published.

%2</source>
        <translation>स्वचालित रन का अधिग्रहण सील कर दिया गया, लेकिन उसका केस %1 बंद नहीं किया जा सका: केस खुला रहता है और कुछ भी प्रकाशित नहीं हुआ।

%2</translation>
    </message>
    <message>
        <source>Creating File Hashes
%1%</source>
        <translation>फ़ाइल हैश बन रहे हैं
%1%</translation>
    </message>
    <message>
        <source>Case hash list creation failed. Original files were preserved.</source>
        <translation>केस हैश सूची बनाना विफल रहा। मूल फ़ाइलें सुरक्षित रखी गईं।</translation>
    </message>
    <message>
        <source>Compressing Case
Archive %1%</source>
        <translation>केस आर्काइव कंप्रेस
हो रहा है %1%</translation>
    </message>
    <message>
        <source>Case archive creation failed. Original files were preserved.</source>
        <translation>केस आर्काइव बनाना विफल रहा। मूल फ़ाइलें सुरक्षित रखी गईं।</translation>
    </message>
    <message>
        <source>Calculating Archive
Hash...</source>
        <translation>आर्काइव हैश की गणना
हो रही है...</translation>
    </message>
    <message>
        <source>Creating Report...</source>
        <translation>रिपोर्ट बन रही है...</translation>
    </message>
    <message>
        <source>Timestamping...</source>
        <translation>टाइमस्टैम्प लगाया जा रहा है...</translation>
    </message>
    <message>
        <source>Case package creation failed. Source files were preserved.</source>
        <translation>केस पैकेज बनाना विफल रहा। स्रोत फ़ाइलें सुरक्षित रखी गईं।</translation>
    </message>
    <message>
        <source>Compressing Case
%1%</source>
        <translation>केस कंप्रेस हो रहा है
%1%</translation>
    </message>
    <message>
        <source>Case package validation failed. Source files were preserved.</source>
        <translation>केस पैकेज सत्यापन विफल रहा। स्रोत फ़ाइलें सुरक्षित रखी गईं।</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>सफ़ाई हो रही है...</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>कृपया प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been deleted.</source>
        <translation>केस फ़ाइल की एक अन्य कार्रवाई चल रही है। केस नहीं हटाया गया।</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>डेटा लोड हो रहा है</translation>
    </message>
    <message>
        <source>Reading Cases
%1%</source>
        <translation>केस पढ़े जा रहे हैं
%1%</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Data folder does not exist! Please check settings.</source>
        <translation>डेटा फ़ोल्डर मौजूद नहीं है! कृपया सेटिंग्स जाँचें।</translation>
    </message>
    <message>
        <source>Please wait for the case file operation to finish, or cancel it first.</source>
        <translation>कृपया केस फ़ाइल कार्रवाई पूरी होने तक प्रतीक्षा करें, या पहले उसे रद्द करें।</translation>
    </message>
    <message>
        <source>Unable to load comment. Select the evidence again to retry.</source>
        <translation>टिप्पणी लोड नहीं हो सकी। पुनः प्रयास के लिए साक्ष्य फिर से चुनें।</translation>
    </message>
    <message>
        <source>The case id is not a valid folder name. The case has not been closed.</source>
        <translation>केस ID मान्य फ़ोल्डर नाम नहीं है। केस बंद नहीं किया गया।</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been closed.</source>
        <translation>केस फ़ाइल की एक अन्य कार्रवाई चल रही है। केस बंद नहीं किया गया।</translation>
    </message>
    <message>
        <source>CASE CLOSURE INTERRUPTED</source>
        <translation>केस बंद करना बाधित हुआ</translation>
    </message>
    <message>
        <source>An earlier closure of this case was interrupted and could not be finished or undone. Nothing was changed.
%1</source>
        <translation>इस केस को बंद करने का पिछला प्रयास बाधित हुआ था और उसे न पूरा किया जा सका, न पलटा जा सका। कुछ भी नहीं बदला गया।
%1</translation>
    </message>
    <message>
        <source>CASE CLOSED</source>
        <translation>केस बंद हुआ</translation>
    </message>
    <message>
        <source>An interrupted closure of this case was finished; its package is complete.
File: %1</source>
        <translation>इस केस को बंद करने का बाधित प्रयास पूरा किया गया; उसका पैकेज पूर्ण है।
फ़ाइल: %1</translation>
    </message>
    <message>
        <source>CASE NOT OPEN</source>
        <translation>केस खुला नहीं है</translation>
    </message>
    <message>
        <source>Only an open case can be closed. This case is &quot;%1&quot;; nothing was changed.</source>
        <translation>केवल खुला केस ही बंद किया जा सकता है। इस केस की स्थिति &quot;%1&quot; है; कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>NOT ENOUGH SPACE</source>
        <translation>पर्याप्त स्थान नहीं</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp</source>
        <translation>RFC 3161 टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>blockchain time stamp</source>
        <translation>ब्लॉकचेन टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>The inner payload metadata was unavailable; the ZIP comment was omitted.</source>
        <translation>आंतरिक पेलोड मेटाडेटा उपलब्ध नहीं था; ZIP टिप्पणी छोड़ दी गई।</translation>
    </message>
    <message>
        <source>The case report could not be made: %1. The case was not closed; original files were preserved.</source>
        <translation>केस रिपोर्ट नहीं बनाई जा सकी: %1। केस बंद नहीं किया गया; मूल फ़ाइलें सुरक्षित रखी गईं।</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>मौजूद नहीं: %1।</translation>
    </message>
    <message>
        <source>The case was saved successfully, but its ZIP comment could not be added.
File: %1
%2</source>
        <translation>केस सफलतापूर्वक सहेजा गया, लेकिन उसकी ZIP टिप्पणी नहीं जोड़ी जा सकी।
फ़ाइल: %1
%2</translation>
    </message>
    <message>
        <source>The case was saved successfully, but a time stamp could not be obtained.
File: %1</source>
        <translation>केस सफलतापूर्वक सहेजा गया, लेकिन टाइमस्टैम्प प्राप्त नहीं हो सका।
फ़ाइल: %1</translation>
    </message>
    <message>
        <source>CASE CLOSED WITH WARNING</source>
        <translation>केस चेतावनी के साथ बंद हुआ</translation>
    </message>
    <message>
        <source>
Case %1: %2.
The record is kept as %3.</source>
        <translation>
केस %1: %2।
रिकॉर्ड %3 के रूप में रखा गया है।</translation>
    </message>
    <message>
        <source>An interrupted closure could not be finished or undone; its files were left as they are.
%1</source>
        <translation>बंद करने का एक बाधित प्रयास न पूरा किया जा सका, न पलटा जा सका; उसकी फ़ाइलें जैसी थीं वैसी छोड़ दी गईं।
%1</translation>
    </message>
    <message>
        <source>CASE NEEDS ATTENTION</source>
        <translation>केस पर ध्यान देना आवश्यक</translation>
    </message>
    <message>
        <source>The record of an interrupted closure did not match its case, so nothing of the case was changed and the record was set aside. Check the case before you close it.
%1</source>
        <translation>बंद करने के बाधित प्रयास का रिकॉर्ड उसके केस से मेल नहीं खाता, इसलिए केस में कुछ भी नहीं बदला गया और रिकॉर्ड अलग रख दिया गया। केस बंद करने से पहले उसकी जाँच करें।
%1</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 cannot be read, so the case cannot be closed; nothing was changed.
%2
Set the record aside to close the case again: it is kept under another name.</source>
        <translation>केस %1 को बंद करने के बाधित प्रयास का रिकॉर्ड पढ़ा नहीं जा सकता, इसलिए केस बंद नहीं किया जा सकता; कुछ भी नहीं बदला गया।
%2
केस को फिर से बंद करने के लिए रिकॉर्ड अलग रखें: वह दूसरे नाम से रखा जाएगा।</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The record was not set aside.</source>
        <translation>केस फ़ाइल की एक अन्य कार्रवाई चल रही है। रिकॉर्ड अलग नहीं रखा गया।</translation>
    </message>
    <message>
        <source>NOTHING SET ASIDE</source>
        <translation>कुछ भी अलग नहीं रखा गया</translation>
    </message>
    <message>
        <source>Case %1 has no record of an interrupted closure.</source>
        <translation>केस %1 के लिए बंद करने के बाधित प्रयास का कोई रिकॉर्ड नहीं है।</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 can be read now; the next closure of the case resolves it.</source>
        <translation>केस %1 को बंद करने के बाधित प्रयास का रिकॉर्ड अब पढ़ा जा सकता है; केस को अगली बार बंद करने पर इसका समाधान हो जाएगा।</translation>
    </message>
    <message>
        <source>RECORD SET ASIDE</source>
        <translation>रिकॉर्ड अलग रखा गया</translation>
    </message>
    <message>
        <source>The record of the interrupted closure of case %1 is kept as %2; nothing else was changed. Check the case before you close it.</source>
        <translation>केस %1 को बंद करने के बाधित प्रयास का रिकॉर्ड %2 के रूप में रखा गया है; और कुछ नहीं बदला गया। केस बंद करने से पहले उसकी जाँच करें।</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>आयात त्रुटि</translation>
    </message>
    <message>
        <source>Open Case Archive</source>
        <translation>केस आर्काइव खोलें</translation>
    </message>
    <message>
        <source>Case Archive (*.zip)</source>
        <translation>केस आर्काइव (*.zip)</translation>
    </message>
    <message>
        <source>Importing Case</source>
        <translation>केस आयात हो रहा है</translation>
    </message>
    <message>
        <source>Invalid Case Archive</source>
        <translation>अमान्य केस आर्काइव</translation>
    </message>
    <message>
        <source>Extracting
%1%</source>
        <translation>एक्सट्रैक्ट हो रहा है
%1%</translation>
    </message>
    <message>
        <source>The case package was refused and nothing of it was imported: %1</source>
        <translation>केस पैकेज अस्वीकार कर दिया गया और उसका कुछ भी आयात नहीं हुआ: %1</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Exporting case</source>
        <translation>केस निर्यात हो रहा है</translation>
    </message>
    <message>
        <source>Exporting acquisition</source>
        <translation>अधिग्रहण निर्यात हो रहा है</translation>
    </message>
    <message>
        <source>Exporting evidence package</source>
        <translation>साक्ष्य पैकेज निर्यात हो रहा है</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>This command is not available in this version.</source>
        <translation>यह कमांड इस संस्करण में उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Creating Forensic
Acquisition Package</source>
        <translation>फ़ोरेंसिक अधिग्रहण
पैकेज बन रहा है</translation>
    </message>
    <message>
        <source>ACQUISITION RECOVERY REQUIRED</source>
        <translation>अधिग्रहण पुनर्प्राप्ति आवश्यक</translation>
    </message>
    <message>
        <source>The acquisition database is missing. Original files were preserved, and the acquisition remains listed as corrupted so it can be recovered or removed explicitly.</source>
        <translation>अधिग्रहण डेटाबेस मौजूद नहीं है। मूल फ़ाइलें सुरक्षित रखी गईं, और अधिग्रहण दूषित के रूप में सूचीबद्ध रहता है ताकि उसे पुनर्प्राप्त किया जा सके या स्पष्ट रूप से हटाया जा सके।</translation>
    </message>
    <message>
        <source>Removing Temporary Domain Data</source>
        <translation>अस्थायी डोमेन डेटा हटाया जा रहा है</translation>
    </message>
    <message>
        <source>Creating Archive
%1%</source>
        <translation>आर्काइव बन रहा है
%1%</translation>
    </message>
    <message>
        <source>Creating Report</source>
        <translation>रिपोर्ट बन रही है</translation>
    </message>
    <message>
        <source>The acquisition archive could not be created. Original acquisition files were preserved.</source>
        <translation>अधिग्रहण आर्काइव नहीं बनाया जा सका। मूल अधिग्रहण फ़ाइलें सुरक्षित रखी गईं।</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGING FAILED</source>
        <translation>अधिग्रहण पैकेजिंग विफल</translation>
    </message>
    <message>
        <source>ACQUISITION FINALIZATION FAILED</source>
        <translation>अधिग्रहण को अंतिम रूप देना विफल</translation>
    </message>
    <message>
        <source>The acquisition could not be finalized. Original evidence packages and source files were preserved, and the acquisition remains listed as corrupted for recovery.</source>
        <translation>अधिग्रहण को अंतिम रूप नहीं दिया जा सका। मूल साक्ष्य पैकेज और स्रोत फ़ाइलें सुरक्षित रखी गईं, और अधिग्रहण पुनर्प्राप्ति के लिए दूषित के रूप में सूचीबद्ध रहता है।</translation>
    </message>
    <message>
        <source>Temporary domain data could not be removed, but the acquisition was archived successfully. The retained temporary data will be removed after review if possible, or it can be removed after closing the application.
%1</source>
        <translation>अस्थायी डोमेन डेटा हटाया नहीं जा सका, लेकिन अधिग्रहण सफलतापूर्वक आर्काइव किया गया। रखा गया अस्थायी डेटा संभव होने पर समीक्षा के बाद हटा दिया जाएगा, या एप्लिकेशन बंद करने के बाद उसे हटाया जा सकता है।
%1</translation>
    </message>
    <message>
        <source>Acquisition: %1

Saved archive:
%2</source>
        <translation>अधिग्रहण: %1

सहेजा गया आर्काइव:
%2</translation>
    </message>
    <message>
        <source>

Packaging error report inside the archive:
%1</source>
        <translation>

आर्काइव के अंदर पैकेजिंग त्रुटि रिपोर्ट:
%1</translation>
    </message>
    <message>
        <source>

Acquisition error log:
%1</source>
        <translation>

अधिग्रहण त्रुटि लॉग:
%1</translation>
    </message>
    <message>
        <source>ACQUISITION COMPLETED WITH WARNINGS</source>
        <translation>अधिग्रहण चेतावनियों के साथ पूर्ण हुआ</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>चुनी गई विंडो उपलब्ध नहीं है। कोई अन्य एप्लिकेशन चुनें।</translation>
    </message>
    <message>
        <source>Acquisition could not start</source>
        <translation>अधिग्रहण शुरू नहीं हो सका</translation>
    </message>
    <message>
        <source>The acquisition startup connection could not be created. Please try starting the acquisition again.</source>
        <translation>अधिग्रहण स्टार्टअप कनेक्शन नहीं बनाया जा सका। कृपया अधिग्रहण फिर से शुरू करने का प्रयास करें।</translation>
    </message>
    <message>
        <source>The selected application or screen could not be recorded. Try again or select another source.</source>
        <translation>चुने गए एप्लिकेशन या स्क्रीन को रिकॉर्ड नहीं किया जा सका। पुनः प्रयास करें या कोई अन्य स्रोत चुनें।</translation>
    </message>
    <message>
        <source>A screen acquisition is already starting. Please wait.</source>
        <translation>एक स्क्रीन अधिग्रहण पहले से शुरू हो रहा है। कृपया प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>The failed acquisition files could not be removed. Please try again.</source>
        <translation>विफल अधिग्रहण की फ़ाइलें हटाई नहीं जा सकीं। कृपया पुनः प्रयास करें।</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>एक अधिग्रहण चल रहा है। शट डाउन, पुनः आरंभ या साइन आउट करने से पहले उसे Quorvex में पूरा करें।</translation>
    </message>
    <message>
        <source>Acquisition cancelled</source>
        <translation>अधिग्रहण रद्द किया गया</translation>
    </message>
    <message>
        <source>Cleaning Up Previous Acquisition Review</source>
        <translation>पिछली अधिग्रहण समीक्षा की सफ़ाई हो रही है</translation>
    </message>
    <message>
        <source>REVIEW REFUSED</source>
        <translation>समीक्षा अस्वीकृत</translation>
    </message>
    <message>
        <source>Browsing Acquisition</source>
        <translation>अधिग्रहण ब्राउज़ किया जा रहा है</translation>
    </message>
    <message>
        <source>This acquisition was packaged with warnings. Only available evidence and retained files can be shown; the review may be incomplete. Original source files and packages have been preserved. See %1 inside the acquisition ZIP for packaging details.</source>
        <translation>यह अधिग्रहण चेतावनियों के साथ पैकेज किया गया था। केवल उपलब्ध साक्ष्य और रखी गई फ़ाइलें ही दिखाई जा सकती हैं; समीक्षा अपूर्ण हो सकती है। मूल स्रोत फ़ाइलें और पैकेज सुरक्षित रखे गए हैं। पैकेजिंग विवरण के लिए अधिग्रहण ZIP के अंदर %1 देखें।</translation>
    </message>
    <message>
        <source>

%1 package extraction issue(s) occurred. Exact paths and reasons are recorded in the application log.</source>
        <translation>

पैकेज एक्सट्रैक्शन की %1 समस्या(एँ) हुईं। सटीक पथ और कारण एप्लिकेशन लॉग में दर्ज हैं।</translation>
    </message>
    <message>
        <source>INCOMPLETE ACQUISITION REVIEW</source>
        <translation>अपूर्ण अधिग्रहण समीक्षा</translation>
    </message>
    <message>
        <source>Cancelling Acquisition Review</source>
        <translation>अधिग्रहण समीक्षा रद्द हो रही है</translation>
    </message>
    <message>
        <source>Acquisition Review Cleanup Failed</source>
        <translation>अधिग्रहण समीक्षा की सफ़ाई विफल</translation>
    </message>
    <message>
        <source>CLEANUP ERROR</source>
        <translation>सफ़ाई त्रुटि</translation>
    </message>
    <message>
        <source>Acquisition review files could not be cleaned up. Please close the application and try again.</source>
        <translation>अधिग्रहण समीक्षा फ़ाइलों की सफ़ाई नहीं हो सकी। कृपया एप्लिकेशन बंद करें और पुनः प्रयास करें।</translation>
    </message>
    <message>
        <source>Finishing Acquisition Review</source>
        <translation>अधिग्रहण समीक्षा समाप्त हो रही है</translation>
    </message>
    <message>
        <source>Acquisition review cleanup is still in progress. Please try again shortly.</source>
        <translation>अधिग्रहण समीक्षा की सफ़ाई अभी जारी है। कृपया थोड़ी देर में पुनः प्रयास करें।</translation>
    </message>
    <message>
        <source>The package %1 was refused and nothing of it was unpacked: %2</source>
        <translation>पैकेज %1 अस्वीकार कर दिया गया और उसका कुछ भी अनपैक नहीं हुआ: %2</translation>
    </message>
    <message>
        <source>Extracting Case
%1</source>
        <translation>केस एक्सट्रैक्ट हो रहा है
%1</translation>
    </message>
    <message>
        <source>Extracting Acquisition
%1%</source>
        <translation>अधिग्रहण एक्सट्रैक्ट हो रहा है
%1%</translation>
    </message>
    <message>
        <source>Extracting Evidence
%1 of %2 - %3%</source>
        <translation>साक्ष्य एक्सट्रैक्ट हो रहा है
%2 में से %1 - %3%</translation>
    </message>
    <message>
        <source>The evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>साक्ष्य पैकेज एक्सट्रैक्ट नहीं किया जा सका। उपलब्ध रखी गई फ़ाइलें फिर भी दिखाई जाएँगी।</translation>
    </message>
    <message>
        <source>The inner evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>आंतरिक साक्ष्य आर्काइव एक्सट्रैक्ट नहीं किया जा सका। उसका पूर्वावलोकन या फ़ाइलें उपलब्ध नहीं हो सकतीं।</translation>
    </message>
    <message>
        <source>Extracting Mail
%1 of %2 - %3%</source>
        <translation>मेल एक्सट्रैक्ट हो रहा है
%2 में से %1 - %3%</translation>
    </message>
    <message>
        <source>The mail evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>मेल साक्ष्य पैकेज एक्सट्रैक्ट नहीं किया जा सका। उपलब्ध रखी गई फ़ाइलें फिर भी दिखाई जाएँगी।</translation>
    </message>
    <message>
        <source>The inner mail evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>आंतरिक मेल साक्ष्य आर्काइव एक्सट्रैक्ट नहीं किया जा सका। उसका पूर्वावलोकन या फ़ाइलें उपलब्ध नहीं हो सकतीं।</translation>
    </message>
    <message>
        <source>EXPORT FINISHED</source>
        <translation>निर्यात पूरा हुआ</translation>
    </message>
    <message>
        <source>The case package was written to:
%1</source>
        <translation>केस पैकेज यहाँ लिखा गया:
%1</translation>
    </message>
    <message>
        <source>The acquisition package was written to:
%1</source>
        <translation>अधिग्रहण पैकेज यहाँ लिखा गया:
%1</translation>
    </message>
    <message>
        <source>The evidence package was written to:
%1</source>
        <translation>साक्ष्य पैकेज यहाँ लिखा गया:
%1</translation>
    </message>
    <message>
        <source>Review could not start</source>
        <translation>समीक्षा शुरू नहीं हो सकी</translation>
    </message>
    <message>
        <source>The browser could not be started. Please try opening the acquisition again.</source>
        <translation>ब्राउज़र शुरू नहीं हो सका। कृपया अधिग्रहण फिर से खोलें।</translation>
    </message>
    <message>
        <source>Case archive creation failed: an import would refuse it (%1). Original files were preserved.</source>
        <translation>केस आर्काइव बनाना विफल: आयात इसे अस्वीकार कर देगा (%1)। मूल फ़ाइलें सुरक्षित रखी गईं।</translation>
    </message>
    <message>
        <source>Review ended unexpectedly</source>
        <translation>समीक्षा अचानक समाप्त हुई</translation>
    </message>
    <message>
        <source>The review window ended unexpectedly. The acquisition&apos;s files are untouched: a review only reads them. You can open the review again.</source>
        <translation>समीक्षा विंडो अनपेक्षित रूप से समाप्त हो गई। अधिग्रहण की फ़ाइलें अपरिवर्तित हैं: समीक्षा उन्हें केवल पढ़ती है। आप समीक्षा फिर से खोल सकते हैं।</translation>
    </message>
    <message>
        <source>The import&apos;s working folder could not be created.</source>
        <translation>आयात का कार्य फ़ोल्डर नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>The export&apos;s working folder could not be created.</source>
        <translation>निर्यात का कार्य फ़ोल्डर नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>You need at least %1 MiB free space on your drive</source>
        <translation>आपकी ड्राइव पर कम से कम %1 MiB खाली स्थान होना चाहिए</translation>
    </message>
    <message>
        <source>CASE EXPORT FAILED</source>
        <translation>केस का निर्यात विफल</translation>
    </message>
    <message>
        <source>ACQUISITION EXPORT FAILED</source>
        <translation>अधिग्रहण का निर्यात विफल</translation>
    </message>
    <message>
        <source>EVIDENCE EXPORT FAILED</source>
        <translation>साक्ष्य का निर्यात विफल</translation>
    </message>
    <message>
        <source>INTERRUPTED ACQUISITION NOT SEALED</source>
        <translation>बाधित अधिग्रहण सील नहीं हुआ</translation>
    </message>
    <message>
        <source>An acquisition that was interrupted when the case manager ended cannot be sealed: its record %1 cannot be read (%2). Its files were left as they are.</source>
        <translation>केस मैनेजर के बंद होने से बाधित हुआ अधिग्रहण सील नहीं किया जा सकता: उसका रिकॉर्ड %1 पढ़ा नहीं जा सकता (%2)। उसकी फ़ाइलें जैसी थीं वैसी ही छोड़ दी गईं।</translation>
    </message>
    <message>
        <source>Sealing an Interrupted Acquisition</source>
        <translation>बाधित अधिग्रहण सील किया जा रहा है</translation>
    </message>
    <message>
        <source>Waiting for the Browser of an Interrupted Acquisition to End</source>
        <translation>बाधित अधिग्रहण के ब्राउज़र के बंद होने की प्रतीक्षा</translation>
    </message>
    <message>
        <source>ACQUISITION NOT SEALED</source>
        <translation>अधिग्रहण सील नहीं हुआ</translation>
    </message>
    <message>
        <source>An acquisition of this case is not sealed yet: its browser or its sealing still runs, or the case manager ended before it was sealed and seals it at its next start. The case has not been closed.
%1</source>
        <translation>इस केस का एक अधिग्रहण अभी सील नहीं हुआ है: उसका ब्राउज़र या उसकी सीलिंग अभी चल रही है, या केस मैनेजर उसे सील करने से पहले बंद हो गया और अगली बार शुरू होने पर उसे सील करेगा। केस बंद नहीं किया गया।
%1</translation>
    </message>
    <message>
        <source>Comparing %1 with its seal
%2%</source>
        <translation>%1 की उसकी सील से तुलना हो रही है
%2%</translation>
    </message>
    <message>
        <source>Acquisition %1:</source>
        <translation>अधिग्रहण %1:</translation>
    </message>
    <message>
        <source>Files of an acquisition of this case differ from what its sealing recorded, or cannot be compared with it. The case has not been closed and nothing of it was changed.
%1</source>
        <translation>इस केस के एक अधिग्रहण की फ़ाइलें उसकी सील में दर्ज सामग्री से भिन्न हैं, या उससे उनकी तुलना नहीं हो सकती। केस बंद नहीं किया गया और उसमें कुछ नहीं बदला गया।
%1</translation>
    </message>
    <message>
        <source>The case that you are trying to import is already in your case manager.
Remove that case before you try again.</source>
        <translation>जिस केस को आप आयात करने का प्रयास कर रहे हैं, वह आपके केस प्रबंधक में पहले से है।
फिर से प्रयास करने से पहले उस केस को हटाएँ।</translation>
    </message>
</context>
<context>
    <name>KalventTextField</name>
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
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Please enter %1</source>
        <translation>कृपया %1 दर्ज करें</translation>
    </message>
</context>
<context>
    <name>LateCustodyRows</name>
    <message>
        <source>The chain of custody could not record %1: %2</source>
        <translation>अभिरक्षा श्रृंखला %1 दर्ज नहीं कर सकी: %2</translation>
    </message>
    <message>
        <source>The user-activity logs of the chain of custody could not be continued with the rows that the case manager adds after the session: %1</source>
        <translation>सत्र के बाद केस मैनेजर द्वारा जोड़ी जाने वाली पंक्तियाँ अभिरक्षा श्रृंखला के उपयोगकर्ता गतिविधि लॉग में नहीं जोड़ी जा सकीं: %1</translation>
    </message>
</context>
<context>
    <name>MailAcquisitionForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>ध्यान दें</translation>
    </message>
    <message>
        <source>Please enter mail server!</source>
        <translation>कृपया मेल सर्वर दर्ज करें!</translation>
    </message>
    <message>
        <source>Please enter mail user!</source>
        <translation>कृपया मेल उपयोगकर्ता दर्ज करें!</translation>
    </message>
    <message>
        <source>Please enter mail password!</source>
        <translation>कृपया मेल पासवर्ड दर्ज करें!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>कनेक्शन विफल</translation>
    </message>
    <message>
        <source>Connection Successful</source>
        <translation>कनेक्शन सफल</translation>
    </message>
    <message>
        <source>NEW MAIL ACQUISITION (BETA)</source>
        <translation>नया मेल अधिग्रहण (बीटा)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>अधिग्रहण ID</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>अधिग्रहण ID दर्ज करें</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>जाँचकर्ता</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>जाँचकर्ता दर्ज करें</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>अधिग्रहण का नाम</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>अधिग्रहण का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>टिप्पणी दर्ज करें</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>सर्वर</translation>
    </message>
    <message>
        <source>type in server</source>
        <translation>सर्वर दर्ज करें</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <source>type in port</source>
        <translation>पोर्ट दर्ज करें</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>type in user name</source>
        <translation>उपयोगकर्ता नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>type in password</source>
        <translation>पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>जाँचें</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>अधिग्रहण विकल्प:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>वीडियो रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>प्रत्येक साक्ष्य रिपोर्ट ऑनलाइन सहेजें</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>सक्षम होने पर अधिग्रहण के दौरान बनी प्रत्येक साक्ष्य रिपोर्ट ऑनलाइन सहेजी जाएगी और रिपोर्ट में छपे URL या QR कोड वाला कोई भी व्यक्ति उसे प्राप्त कर सकेगा।
साक्ष्य रिपोर्ट में आपकी ऑनलाइन उपयोगकर्ता प्रोफ़ाइल में चुना गया साक्ष्य स्वामी शामिल होता है।
यह विकल्प वापस नहीं लिया जा सकता, क्योंकि इससे अभिरक्षा श्रृंखला की अखंडता भंग होगी और फ़िंगरप्रिंट मेल नहीं खाएगा।
साक्ष्य रिपोर्ट बन जाने के बाद पूरे साक्ष्य की अखंडता को अमान्य किए बिना उसे बदला नहीं जा सकता</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>रीयल-टाइम साक्ष्य टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>अधिग्रहण के दौरान अलग-अलग साक्ष्य आइटम की टाइमस्टैम्पिंग नियंत्रित करता है। अक्षम होने पर साक्ष्य के लिए FreeTSA और ब्लॉकचेन दोनों टाइमस्टैम्पिंग छोड़ दी जाती हैं; अधिग्रहण को अंतिम रूप देते समय उस पर फिर भी टाइमस्टैम्प लगाया जाता है।</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>नया अधिग्रहण शुरू करें</translation>
    </message>
    <message>
        <source>Login Refused</source>
        <translation>लॉगिन अस्वीकार</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dear User, a minimum of 8GB ram and 4 cores are required to run this Application. Your actual resources are: %2 GB ram and %1 cores.</source>
        <translation>प्रिय उपयोगकर्ता, इस एप्लिकेशन को चलाने के लिए कम से कम 8GB RAM और 4 कोर आवश्यक हैं। आपके वर्तमान संसाधन: %2 GB RAM और %1 कोर।</translation>
    </message>
    <message>
        <source>Only one instance allowed</source>
        <translation>केवल एक इंस्टेंस की अनुमति है</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>इंटरनेट कनेक्शन नहीं है</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>ध्यान दें</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
</context>
<context>
    <name>MobileAcquisitionForm</name>
    <message>
        <source>ACQUISITION COULD NOT START</source>
        <translation>अधिग्रहण शुरू नहीं हो सका</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>चुनी गई विंडो उपलब्ध नहीं है। कोई अन्य एप्लिकेशन चुनें।</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ध्यान दें</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>कृपया डिवाइस चुनें!</translation>
    </message>
    <message>
        <source>NEW SCREEN ACQUISITION</source>
        <translation>नया स्क्रीन अधिग्रहण</translation>
    </message>
    <message>
        <source>NEW ANDROID MOBILE LIVE ACQUISITION (BETA)</source>
        <translation>नया Android मोबाइल लाइव अधिग्रहण (बीटा)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>अधिग्रहण ID</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>अधिग्रहण ID दर्ज करें</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>जाँचकर्ता</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>जाँचकर्ता दर्ज करें</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>अधिग्रहण का नाम</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>अधिग्रहण का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>टिप्पणी दर्ज करें</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>पूरी स्क्रीन</translation>
    </message>
    <message>
        <source>Screen region</source>
        <translation>स्क्रीन क्षेत्र</translation>
    </message>
    <message>
        <source>Application window</source>
        <translation>एप्लिकेशन विंडो</translation>
    </message>
    <message>
        <source>Change region</source>
        <translation>क्षेत्र बदलें</translation>
    </message>
    <message>
        <source>Select region</source>
        <translation>क्षेत्र चुनें</translation>
    </message>
    <message>
        <source>Capture source</source>
        <translation>कैप्चर स्रोत</translation>
    </message>
    <message>
        <source>Compatible mobile device</source>
        <translation>संगत मोबाइल डिवाइस</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>अधिग्रहण विकल्प:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>वीडियो रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>प्रत्येक साक्ष्य रिपोर्ट ऑनलाइन सहेजें</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>सक्षम होने पर अधिग्रहण के दौरान बनी प्रत्येक साक्ष्य रिपोर्ट ऑनलाइन सहेजी जाएगी और रिपोर्ट में छपे URL या QR कोड वाला कोई भी व्यक्ति उसे प्राप्त कर सकेगा।
साक्ष्य रिपोर्ट में आपकी ऑनलाइन उपयोगकर्ता प्रोफ़ाइल में चुना गया साक्ष्य स्वामी शामिल होता है।
यह विकल्प वापस नहीं लिया जा सकता, क्योंकि इससे अभिरक्षा श्रृंखला की अखंडता भंग होगी और फ़िंगरप्रिंट मेल नहीं खाएगा।
साक्ष्य रिपोर्ट बन जाने के बाद पूरे साक्ष्य की अखंडता को अमान्य किए बिना उसे बदला नहीं जा सकता</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>रीयल-टाइम साक्ष्य टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>अधिग्रहण के दौरान अलग-अलग साक्ष्य आइटम की टाइमस्टैम्पिंग नियंत्रित करता है। अक्षम होने पर साक्ष्य के लिए FreeTSA और ब्लॉकचेन दोनों टाइमस्टैम्पिंग छोड़ दी जाती हैं; अधिग्रहण को अंतिम रूप देते समय उस पर फिर भी टाइमस्टैम्प लगाया जाता है।</translation>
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
        <translation>USB से Android को PC से जोड़ने के त्वरित चरण:
1. डेवलपर मोड सक्षम करें:
• सेटिंग्स → फ़ोन के बारे में → बिल्ड नंबर पर जाएँ → 7 बार टैप करें।
• संकेत मिलने पर पासवर्ड दर्ज करें।
2. USB डीबगिंग सक्षम करें:
• वापस सेटिंग्स → सिस्टम → डेवलपर विकल्प पर जाएँ → USB डीबगिंग चालू करें।
3. फ़ोन को PC से जोड़ें:
• USB केबल का उपयोग करें।
• अपने फ़ोन पर USB डीबगिंग संकेत में &quot;अनुमति दें&quot; पर टैप करें।</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>नया अधिग्रहण शुरू करें</translation>
    </message>
    <message>
        <source>Select the screen region to record before starting the acquisition.</source>
        <translation>अधिग्रहण शुरू करने से पहले रिकॉर्ड करने के लिए स्क्रीन क्षेत्र चुनें।</translation>
    </message>
    <message>
        <source>Select the application window to record before starting the acquisition.</source>
        <translation>अधिग्रहण शुरू करने से पहले रिकॉर्ड करने के लिए एप्लिकेशन विंडो चुनें।</translation>
    </message>
    <message>
        <source>%1 (cannot be recorded)</source>
        <translation>%1 (रिकॉर्ड नहीं की जा सकती)</translation>
    </message>
    <message>
        <source>Region: %1 pixels, its top left corner at %2 on the screen</source>
        <translation>क्षेत्र: %1 पिक्सेल, इसका ऊपरी बायाँ कोना स्क्रीन पर %2 पर</translation>
    </message>
    <message>
        <source>This window does not name its process (it has no %1), so the recording could not tell it from a window that later takes its place: it cannot be recorded. Record the screen region it covers instead.</source>
        <translation>यह विंडो अपनी प्रक्रिया नहीं बताती (इसमें %1 नहीं है), इसलिए रिकॉर्डिंग इसे उस विंडो से अलग नहीं कर सकती जो बाद में इसकी जगह ले: इसे रिकॉर्ड नहीं किया जा सकता। इसके बजाय वह स्क्रीन क्षेत्र रिकॉर्ड करें जिसे यह ढकती है।</translation>
    </message>
</context>
<context>
    <name>OsintEditor</name>
    <message>
        <source>Domain</source>
        <translation>डोमेन</translation>
    </message>
    <message>
        <source>ADD NEW</source>
        <translation>नया जोड़ें</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>डोमेन नाम</translation>
    </message>
    <message>
        <source>Enter Domain Here</source>
        <translation>यहाँ डोमेन दर्ज करें</translation>
    </message>
    <message>
        <source>HTML Tag Name</source>
        <translation>HTML टैग नाम</translation>
    </message>
    <message>
        <source>Enter HTML Tag Here</source>
        <translation>यहाँ HTML टैग दर्ज करें</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>रेगेक्स</translation>
    </message>
    <message>
        <source>Enter Regex here one per line</source>
        <translation>यहाँ रेगेक्स दर्ज करें, प्रति पंक्ति एक</translation>
    </message>
    <message>
        <source>Save the Domain</source>
        <translation>डोमेन सहेजें</translation>
    </message>
    <message>
        <source>Delete the expander rule of the domain &quot;%1&quot;?</source>
        <translation>डोमेन &quot;%1&quot; का एक्सपैंडर नियम हटाएँ?</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>External Proxy Settings:</source>
        <translation>बाहरी प्रॉक्सी सेटिंग्स:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>सक्षम</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>प्रॉक्सी IP:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>प्रॉक्सी IP</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>प्रॉक्सी पोर्ट</translation>
    </message>
    <message>
        <source>type in Proxy Port</source>
        <translation>प्रॉक्सी पोर्ट दर्ज करें</translation>
    </message>
    <message>
        <source>Proxy User Name</source>
        <translation>प्रॉक्सी उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>type in Proxy User Name</source>
        <translation>प्रॉक्सी उपयोगकर्ता नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>प्रॉक्सी पासवर्ड</translation>
    </message>
    <message>
        <source>type in Proxy Password</source>
        <translation>प्रॉक्सी पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>प्रॉक्सी प्रकार</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>कनेक्शन परखें</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>जाँच हो रही है...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>कनेक्शन विफल</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>कनेक्शन सफल</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>USE THIS PROXY</source>
        <translation>इस प्रॉक्सी का उपयोग करें</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>कनेक्ट नहीं है</translation>
    </message>
</context>
<context>
    <name>ProxyManager</name>
    <message>
        <source>ATTENTION</source>
        <translation>ध्यान दें</translation>
    </message>
    <message>
        <source>Proxies</source>
        <translation>प्रॉक्सी</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Add a new proxy to the list</source>
        <translation>सूची में नई प्रॉक्सी जोड़ें</translation>
    </message>
    <message>
        <source>Edit selected proxy</source>
        <translation>चुनी गई प्रॉक्सी संपादित करें</translation>
    </message>
    <message>
        <source>Deletes selected proxy from the list</source>
        <translation>चुनी गई प्रॉक्सी को सूची से हटाता है</translation>
    </message>
    <message>
        <source>Delete the proxy &quot;%1&quot; (%2)?</source>
        <translation>प्रॉक्सी &quot;%1&quot; (%2) हटाएँ?</translation>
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
        <source>Device ID</source>
        <translation>डिवाइस ID</translation>
    </message>
</context>
<context>
    <name>ReportCustomization</name>
    <message>
        <source>Could not create the report preview.</source>
        <translation>रिपोर्ट पूर्वावलोकन नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>The selected image could not be loaded.</source>
        <translation>चुनी गई छवि लोड नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>अधिग्रहण</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>साक्ष्य</translation>
    </message>
    <message>
        <source>Refresh Preview</source>
        <translation>पूर्वावलोकन रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>PDF पूर्वावलोकन लोड नहीं हो सका।</translation>
    </message>
    <message>
        <source>The report preview is no longer available.</source>
        <translation>रिपोर्ट पूर्वावलोकन अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Could not open the report preview.</source>
        <translation>रिपोर्ट पूर्वावलोकन खोला नहीं जा सका।</translation>
    </message>
    <message>
        <source>Save Report Preview</source>
        <translation>रिपोर्ट पूर्वावलोकन सहेजें</translation>
    </message>
    <message>
        <source>Could not save the report preview.</source>
        <translation>रिपोर्ट पूर्वावलोकन सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Save Preview</source>
        <translation>पूर्वावलोकन सहेजें</translation>
    </message>
    <message>
        <source>The preview is being made.</source>
        <translation>पूर्वावलोकन बनाया जा रहा है।</translation>
    </message>
    <message>
        <source>Tick &quot;%1&quot; to give the report header an image, a title and a subtitle of your own.</source>
        <translation>रिपोर्ट हेडर को अपनी छवि, शीर्षक और उपशीर्षक देने के लिए &quot;%1&quot; चुनें।</translation>
    </message>
</context>
<context>
    <name>ReportPdfPreview</name>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>PDF पूर्वावलोकन लोड नहीं हो सका।</translation>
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
    <name>SealedCopies</name>
    <message>
        <source>The values shown here are read from the copy in the case folder, not from the sealed package.</source>
        <translation>यहाँ दिखाए गए मान केस फ़ोल्डर की प्रति से पढ़े गए हैं, सील किए गए पैकेज से नहीं।</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file: %1</source>
        <translation>केस फ़ोल्डर की प्रति सील की गई फ़ाइल से भिन्न है: %1</translation>
    </message>
    <message>
        <source>At the last integrity check, the copy in the case folder differed from the sealed file: %1</source>
        <translation>पिछले अखंडता सत्यापन के समय केस फ़ोल्डर की प्रति सील की गई फ़ाइल से भिन्न थी: %1</translation>
    </message>
    <message>
        <source>The copy is no longer in the case folder.</source>
        <translation>प्रति अब केस फ़ोल्डर में नहीं है।</translation>
    </message>
    <message>
        <source>The copy matches the sealed file now; the next integrity check will clear the mark.</source>
        <translation>प्रति अब सील की गई फ़ाइल से मेल खाती है; अगला अखंडता सत्यापन यह चिह्न हटा देगा।</translation>
    </message>
    <message>
        <source>SHA2_256 of the sealed file: %1</source>
        <translation>सील की गई फ़ाइल का SHA2_256: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy at the check: %1</source>
        <translation>सत्यापन के समय प्रति का SHA2_256: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy now: %1</source>
        <translation>प्रति का अभी का SHA2_256: %1</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Processing</source>
        <translation>संसाधित हो रहा है</translation>
    </message>
    <message>
        <source>Closing review window...</source>
        <translation>समीक्षा विंडो बंद हो रही है...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Close review window</source>
        <translation>समीक्षा विंडो बंद करें</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>सहायता टिकट खोलें</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>बग रिपोर्ट करें</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>नई सुविधा का अनुरोध करें</translation>
    </message>
    <message>
        <source>Support
Ticket</source>
        <translation>सहायता
टिकट</translation>
    </message>
    <message>
        <source>New
Feature
Request</source>
        <translation>नई
सुविधा का
अनुरोध</translation>
    </message>
    <message>
        <source>Report
a Bug</source>
        <translation>बग
रिपोर्ट करें</translation>
    </message>
</context>
<context>
    <name>TextArea</name>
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
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
</context>
<context>
    <name>UntrustedStampText</name>
    <message>
        <source>Signed by %1 at %2.</source>
        <translation>%1 द्वारा %2 पर हस्ताक्षरित।</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate to %1.</source>
        <translation>उस प्राधिकरण पर भरोसा करने के लिए उसका CA प्रमाणपत्र %1 में जोड़ें।</translation>
    </message>
    <message>
        <source>the case summary (%1)</source>
        <translation>केस सारांश (%1)</translation>
    </message>
    <message>
        <source>the archive of acquisition %1 (%2)</source>
        <translation>अधिग्रहण %1 का आर्काइव (%2)</translation>
    </message>
    <message>
        <source>the package of evidence %1 (%2)</source>
        <translation>साक्ष्य %1 का पैकेज (%2)</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate %1 to %2.</source>
        <translation>उस प्राधिकरण पर भरोसा करने के लिए उसका CA प्रमाणपत्र %1, %2 में जोड़ें।</translation>
    </message>
    <message>
        <source>To trust that authority, add the certificate of its CA %1 to %2. The time stamp does not carry that certificate, so its fingerprint cannot be shown here: take it from the authority.</source>
        <translation>उस प्राधिकरण पर भरोसा करने के लिए उसके CA %1 का प्रमाणपत्र %2 में जोड़ें। टाइमस्टैम्प में वह प्रमाणपत्र नहीं है, इसलिए उसका फ़िंगरप्रिंट यहाँ नहीं दिखाया जा सकता: इसे प्राधिकरण से प्राप्त करें।</translation>
    </message>
    <message>
        <source>%1 (SHA2_256 fingerprint %2)</source>
        <translation>%1 (SHA2_256 फ़िंगरप्रिंट %2)</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>QUORVEX CLOUD</source>
        <translation>QUORVEX क्लाउड</translation>
    </message>
    <message>
        <source>QUORVEX</source>
        <translation>QUORVEX</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>कृपया प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>Please finish or cancel the case file operation before closing Quorvex.</source>
        <translation>Quorvex बंद करने से पहले कृपया केस फ़ाइल कार्रवाई पूरी करें या रद्द करें।</translation>
    </message>
    <message>
        <source>Review required before use</source>
        <translation>उपयोग से पहले समीक्षा आवश्यक</translation>
    </message>
    <message>
        <source>This acquisition may contain unexpected issues (e.g., playback or capture anomalies). Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>इस अधिग्रहण में अप्रत्याशित समस्याएँ हो सकती हैं (जैसे प्लेबैक या कैप्चर की विसंगतियाँ)। बाहरी उपयोग करने या न्यायाधीश के समक्ष प्रस्तुत करने से पहले कृपया अधिग्रहण के आउटपुट की समीक्षा करें।</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>अधिग्रहण समीक्षा तैयार हो रही है</translation>
    </message>
    <message>
        <source>CLOSURE RECORD UNREADABLE</source>
        <translation>बंद करने का रिकॉर्ड पढ़ने योग्य नहीं</translation>
    </message>
    <message>
        <source>SET ASIDE</source>
        <translation>अलग रखें</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>रखें</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>आयात सफल</translation>
    </message>
    <message>
        <source>Case Successfully Imported</source>
        <translation>केस सफलतापूर्वक आयात हुआ</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>केस बंद हो रहा है</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>आयात त्रुटि</translation>
    </message>
    <message>
        <source>Drop one case archive at a time.</source>
        <translation>एक बार में एक ही केस आर्काइव छोड़ें।</translation>
    </message>
    <message>
        <source>Close Quorvex</source>
        <translation>Quorvex बंद करें</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>उपयोगकर्ता नाम:</translation>
    </message>
    <message>
        <source>SYSTEM TIME:</source>
        <translation>सिस्टम समय:</translation>
    </message>
    <message>
        <source>QUORVEX VIEWER - Ver. %1</source>
        <translation>QUORVEX VIEWER - संस्करण %1</translation>
    </message>
    <message>
        <source>%1 - Ver. %2</source>
        <translation>%1 - संस्करण %2</translation>
    </message>
    <message>
        <source>Review Later</source>
        <translation>बाद में समीक्षा करें</translation>
    </message>
    <message>
        <source>Review Now</source>
        <translation>अभी समीक्षा करें</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>पासवर्ड गलत था। उसे फिर से टाइप करें।</translation>
    </message>
    <message>
        <source>This acquisition was completed with these issues:
%1

Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>यह अधिग्रहण इन समस्याओं के साथ पूरा हुआ:
%1

बाहरी उपयोग करने या न्यायाधीश के समक्ष प्रस्तुत करने से पहले कृपया अधिग्रहण के आउटपुट की समीक्षा करें।</translation>
    </message>
    <message>
        <source>The case package was closed with a password: type it to import the case.</source>
        <translation>केस पैकेज पासवर्ड के साथ बंद किया गया था: केस आयात करने के लिए उसे टाइप करें।</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the acquisition.</source>
        <translation>केस पासवर्ड के साथ बंद किया गया था: अधिग्रहण निर्यात करने के लिए उसे टाइप करें।</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the evidence.</source>
        <translation>केस पासवर्ड के साथ बंद किया गया था: साक्ष्य निर्यात करने के लिए उसे टाइप करें।</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to open the acquisition for review.</source>
        <translation>केस पासवर्ड के साथ बंद किया गया था: समीक्षा के लिए अधिग्रहण खोलने हेतु उसे टाइप करें।</translation>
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
