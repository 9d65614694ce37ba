<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>About</name>
    <message>
        <source>UPDATER</source>
        <translation>NAUJINTUVAS</translation>
    </message>
    <message>
        <source>Update not found.</source>
        <translation>Naujinimas nerastas.</translation>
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
        <translation>Versija</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>Operacinė sistema:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresas:</translation>
    </message>
    <message>
        <source>Screen Resolution:</source>
        <translation>Ekrano skyra:</translation>
    </message>
    <message>
        <source>Actual Time:</source>
        <translation>Dabartinis laikas:</translation>
    </message>
    <message>
        <source>HostID:</source>
        <translation>Kompiuterio ID:</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Tikrinti naujinimus</translation>
    </message>
    <message>
        <source>Logs folder</source>
        <translation>Žurnalų aplankas</translation>
    </message>
    <message>
        <source>Enable Debug Mode</source>
        <translation>Įjungti derinimo režimą</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>3rd Party</source>
        <translation>Trečiųjų šalių</translation>
    </message>
    <message>
        <source>Do You want to update to new version &apos;%1&apos;?</source>
        <translation>Ar norite atnaujinti į naują versiją „%1“?</translation>
    </message>
</context>
<context>
    <name>AcquisitionDetail</name>
    <message>
        <source>System</source>
        <translation>Sistemos</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>Saugus su atsarginiu variantu</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Tik saugus</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Priimti visus</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Atmesti visus</translation>
    </message>
    <message>
        <source>Acquisition ID:</source>
        <translation>Fiksavimo ID:</translation>
    </message>
    <message>
        <source>Acquisition Name:</source>
        <translation>Fiksavimo pavadinimas:</translation>
    </message>
    <message>
        <source>Acquisition Type:</source>
        <translation>Fiksavimo tipas:</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>Tyrėjas:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>Išėjimo šalis:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Pradėta:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Baigta:</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>Naudotojo agentas:</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS per HTTPS:</translation>
    </message>
    <message>
        <source>Mobile Device:</source>
        <translation>Mobilusis įrenginys:</translation>
    </message>
    <message>
        <source>Mail Type:</source>
        <translation>Pašto tipas:</translation>
    </message>
    <message>
        <source>Mail Server:</source>
        <translation>Pašto serveris:</translation>
    </message>
    <message>
        <source>Mail User:</source>
        <translation>Pašto naudotojas:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Paketo failo pavadinimas:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Failo SHA2_256 maišos reikšmė:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Suvestinės failo pavadinimas:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>Vaizdo įrašymas:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP):</source>
        <translation>Sistemos tinklo srauto išklotinė (PCAP):</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR):</source>
        <translation>Programos tinklo srauto išklotinė (HAR):</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog):</source>
        <translation>Chromium tinklo auditas (NetLog):</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online:</source>
        <translation>Kiekvieną įrodymo ataskaitą išsaugoti internete:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>Įrodymų laiko žyma realiuoju laiku:</translation>
    </message>
    <message>
        <source>Automatic Tests:</source>
        <translation>Automatiniai testai:</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>Gauti WHOIS duomenis:</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>Automatinis sutikimas su slapukais:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Saugus atsisiuntimas:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Aprašas:</translation>
    </message>
    <message>
        <source>%1; request and response bodies were not stored from %2: %3</source>
        <translation>%1; užklausų ir atsakymų turinys nuo %2 nebuvo išsaugotas: %3</translation>
    </message>
    <message>
        <source>Save System Info:</source>
        <translation>Išsaugoti sistemos informaciją:</translation>
    </message>
    <message>
        <source>Save Certificates:</source>
        <translation>Išsaugoti sertifikatus:</translation>
    </message>
    <message>
        <source>Advanced Resources Collection:</source>
        <translation>Išplėstinis išteklių rinkimas:</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection:</source>
        <translation>Išplėstinis slapukų rinkimas:</translation>
    </message>
    <message>
        <source>Content Language:</source>
        <translation>Turinio kalba:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>switch state</comment>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>switch state</comment>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Enabled; the capture ended early, at %1: %2</source>
        <translation>Įjungta; įrašymas baigėsi anksčiau laiko, %1: %2</translation>
    </message>
    <message>
        <source>Enabled; the capture failed at %1 and holds nothing: %2</source>
        <translation>Įjungta; įrašymas nepavyko %1 ir nieko neturi: %2</translation>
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
        <translation>Programos tinklo srauto išklotinė (HAR) HAR formatu įrašo Quorvex naršyklės sukuriamą HTTP(S) srautą.

Ji neįrašo kitų programų srauto, neapdorotų paketų, DNS, TCP, UDP, QUIC ar TLS suderinimo.

HAR faile gali būti prieinamos užklausų ir atsakymų antraštės, slapukai, visi naršyklės stebėti užklausų ir atsakymų turiniai, autentifikavimo žetonai ir kiti prisijungimo duomenys. Turiniai išsaugomi palaipsniui, be nustatytos dydžio ribos; tinklo, saugyklos ar sistemos gedimai aiškiai pažymimi kaip neišsamus įrašymas.

Spustelėkite „Gerai“, jei norite tęsti fiksavimą.
Spustelėkite „Atšaukti“, jei prieš pradėdami fiksavimą dar norite peržiūrėti ar pakeisti prisijungimo duomenis.</translation>
    </message>
    <message>
        <source>Multiple monitors with different scaling factors detected.
On some systems, this may cause occasional video glitches.</source>
        <translation>Aptikti keli monitoriai su skirtingais mastelio koeficientais.
Kai kuriose sistemose dėl to retkarčiais gali atsirasti vaizdo trikdžių.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Be tarpinio serverio</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>DĖMESIO</translation>
    </message>
    <message>
        <source>NEW ACQUISITION</source>
        <translation>NAUJAS FIKSAVIMAS</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>Fiksavimo ID</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>įveskite fiksavimo ID</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Tyrėjas</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>įveskite tyrėją</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Fiksavimo pavadinimas</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>įveskite fiksavimo pavadinimą</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>įveskite komentarą</translation>
    </message>
    <message>
        <source>Browser user agent</source>
        <translation>Naršyklės naudotojo agentas</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Tarpinis serveris</translation>
    </message>
    <message>
        <source>Use All</source>
        <translation>Naudoti visus</translation>
    </message>
    <message>
        <source>TOR Proxy</source>
        <translation>TOR tarpinis serveris</translation>
    </message>
    <message>
        <source>Content Language</source>
        <translation>Turinio kalba</translation>
    </message>
    <message>
        <source>DoH Settings</source>
        <translation>DoH nustatymai</translation>
    </message>
    <message>
        <source>Checking Proxy...</source>
        <translation>Tikrinamas tarpinis serveris...</translation>
    </message>
    <message>
        <source>Proxy Connection Failed</source>
        <translation>Nepavyko prisijungti prie tarpinio serverio</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>PRADĖTI NAUJĄ FIKSAVIMĄ</translation>
    </message>
    <message>
        <source>Enter a password for Secure Download before starting the acquisition.</source>
        <translation>Prieš pradėdami fiksavimą įveskite saugaus atsisiuntimo slaptažodį.</translation>
    </message>
    <message>
        <source>To enable video recording You must disable Wayland and use Xorg instead:
   1. Run below command::
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</source>
        <translation>Norėdami įjungti vaizdo įrašymą, turite išjungti Wayland ir naudoti Xorg:
   1. Paleiskite šią komandą:
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Kopijuoti komandą</translation>
    </message>
    <message>
        <source>1) All the traffic made by your host will be recorded. It is recommended to make sure all other applications are closed before launching the acquisition, or as a best practice use Quorvex inside a Virtual Machine.

2) You selected to acquire the network traffic dump of the entire acquisition session.
If you are planning to acquire web evidence on a website behind authentication, please keep in mind that your access credentials will be stored inside the System Network Traffic Dump (PCAP) file.

Click &quot;OK&quot; if you want to proceed with the acquisition.
Click &quot;Cancel&quot; if you still need time to change the credentials before starting the acquisition.</source>
        <translation>1) Bus įrašomas visas jūsų kompiuterio sukuriamas srautas. Prieš pradedant fiksavimą rekomenduojama užsidaryti visas kitas programas, o geriausia – naudoti Quorvex virtualiojoje mašinoje.

2) Pasirinkote fiksuoti viso fiksavimo seanso tinklo srauto išklotinę.
Jei ketinate fiksuoti žiniatinklio įrodymus svetainėje, kurioje reikia prisijungti, atminkite, kad jūsų prisijungimo duomenys bus išsaugoti faile „Sistemos tinklo srauto išklotinė (PCAP)“.

Spustelėkite „Gerai“, jei norite tęsti fiksavimą.
Spustelėkite „Atšaukti“, jei prieš pradėdami fiksavimą dar norite pakeisti prisijungimo duomenis.</translation>
    </message>
</context>
<context>
    <name>AcquisitionFormOptions</name>
    <message>
        <source>Acquisition options:</source>
        <translation>Fiksavimo parinktys:</translation>
    </message>
    <message>
        <source>Core options:</source>
        <translation>Pagrindinės parinktys:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Vaizdo įrašymas</translation>
    </message>
    <message>
        <source>Records the full on-screen session as video to document user actions and visual evidence.</source>
        <translation>Įrašo visą ekrano seansą kaip vaizdo įrašą, kad būtų užfiksuoti naudotojo veiksmai ir vaizdiniai įrodymai.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>Captures all network communications generated during the session for forensic analysis.</source>
        <translation>Įrašo visą seanso metu sukuriamą tinklo ryšį teismo ekspertizės analizei.</translation>
    </message>
    <message>
        <source>Network traffic capture disable due to Wireshark not installed.</source>
        <translation>Tinklo srauto įrašymas išjungtas, nes neįdiegta Wireshark.</translation>
    </message>
    <message>
        <source>Creates a HAR file from HTTP(S) traffic observed by the Quorvex browser, including available headers and complete browser-observed request and response bodies.

Bodies are stored progressively in the acquisition database without a configured size limit.

Network, storage, or system failures are reported explicitly as incomplete capture.

This is application-layer capture, not full packet capture.</source>
        <translation>Iš Quorvex naršyklės stebėto HTTP(S) srauto sukuria HAR failą, įskaitant prieinamas antraštes ir visus naršyklės stebėtus užklausų ir atsakymų turinius.

Turiniai palaipsniui išsaugomi fiksavimo duomenų bazėje, be nustatytos dydžio ribos.

Tinklo, saugyklos ar sistemos gedimai aiškiai nurodomi kaip neišsamus įrašymas.

Tai programos lygmens įrašymas, o ne visų paketų įrašymas.</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog)</source>
        <translation>Chromium tinklo auditas (NetLog)</translation>
    </message>
    <message>
        <source>Includes sensitive network data, cookies and authentication information.</source>
        <translation>Apima jautrius tinklo duomenis, slapukus ir autentifikavimo informaciją.</translation>
    </message>
    <message>
        <source>Evidence options:</source>
        <translation>Įrodymų parinktys:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Įrodymų laiko žyma realiuoju laiku</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Valdo atskirų įrodymų žymėjimą laiko žymomis fiksavimo metu. Kai išjungta, įrodymams nededamos nei FreeTSA, nei blokų grandinės laiko žymos; pačiam fiksavimui laiko žyma vis tiek dedama jį užbaigiant.</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Kai įjungta, kiekviena fiksavimo metu sukurta įrodymo ataskaita bus išsaugota internete ir ją galės gauti kiekvienas, turintis ataskaitoje išspausdintą URL arba QR kodą.
Įrodymo ataskaitoje nurodomas įrodymo savininkas, pasirinktas jūsų internetiniame naudotojo profilyje.
Šios parinkties atšaukti negalima, nes tai pažeistų saugojimo grandinės vientisumą ir kontrolinis kodas nebeatitiktų.
Sukurtos įrodymo ataskaitos nebegalima pakeisti nepanaikinus viso įrodymo vientisumo</translation>
    </message>
    <message>
        <source>Secure download</source>
        <translation>Saugus atsisiuntimas</translation>
    </message>
    <message>
        <source>Applies only to manual downloads (Download evidence). Video and files downloaded automatically as part of other evidence are not affected. Saves the file in a password-protected 7z archive with hidden file names. The password is included in the evidence report.</source>
        <translation>Taikoma tik rankiniams atsisiuntimams (įrodymo atsisiuntimas). Vaizdo įrašams ir failams, atsisiunčiamiems automatiškai kaip kitų įrodymų dalis, netaikoma. Failas išsaugomas slaptažodžiu apsaugotame 7z archyve su paslėptais failų pavadinimais. Slaptažodis nurodomas įrodymo ataskaitoje.</translation>
    </message>
    <message>
        <source>Secure download password</source>
        <translation>Saugaus atsisiuntimo slaptažodis</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Slėpti slaptažodį</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Rodyti slaptažodį</translation>
    </message>
    <message>
        <source>Domain &amp; System Artifacts collection:</source>
        <translation>Domeno ir sistemos artefaktų rinkimas:</translation>
    </message>
    <message>
        <source>Automatic Tests</source>
        <translation>Automatiniai testai</translation>
    </message>
    <message>
        <source>Runs predefined time and geo related tests automatically before the acquisition.</source>
        <translation>Prieš fiksavimą automatiškai atlieka iš anksto nustatytus su laiku ir geografine vieta susijusius testus.</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data</source>
        <translation>Gauti WHOIS duomenis</translation>
    </message>
    <message>
        <source>Collects WHOIS registration information for domains involved in the evidence.</source>
        <translation>Surenka su įrodymu susijusių domenų WHOIS registracijos informaciją.</translation>
    </message>
    <message>
        <source>Save System Info</source>
        <translation>Išsaugoti sistemos informaciją</translation>
    </message>
    <message>
        <source>Records system details such as OS, browser, hardware, and environment configuration.</source>
        <translation>Įrašo sistemos duomenis, pvz., operacinę sistemą, naršyklę, aparatinę įrangą ir aplinkos konfigūraciją.</translation>
    </message>
    <message>
        <source>Save Certificates</source>
        <translation>Išsaugoti sertifikatus</translation>
    </message>
    <message>
        <source>Captures SSL/TLS certificates used by visited websites to support authenticity verification.</source>
        <translation>Įrašo lankomų svetainių naudojamus SSL/TLS sertifikatus autentiškumui patikrinti.</translation>
    </message>
    <message>
        <source>Advanced Resources Collection</source>
        <translation>Išplėstinis išteklių rinkimas</translation>
    </message>
    <message>
        <source>Performs an extended capture, including embedded resources, scripts, and linked content.</source>
        <translation>Atlieka išplėstinį įrašymą, įskaitant įterptus išteklius, scenarijus ir susietą turinį.</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection</source>
        <translation>Išplėstinis slapukų rinkimas</translation>
    </message>
    <message>
        <source>Captures a complete browser cookie timeline and stores full cookie metadata as acquisition evidence.</source>
        <translation>Įrašo visą naršyklės slapukų laiko skalę ir išsaugo visus slapukų metaduomenis kaip fiksavimo įrodymą.</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent</source>
        <translation>Automatinis sutikimas su slapukais</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Atmesti visus</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Priimti visus</translation>
    </message>
    <message>
        <source>Browser &amp; Web Artifacts:</source>
        <translation>Naršyklės ir žiniatinklio artefaktai:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP)</source>
        <translation>Sistemos tinklo srauto išklotinė (PCAP)</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR)</source>
        <translation>Programos tinklo srauto išklotinė (HAR)</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Kiekvieną įrodymo ataskaitą išsaugoti internete</translation>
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
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trukmė</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versija</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
</context>
<context>
    <name>AcquisitionWarnings</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>SETTINGS</source>
        <translation>NUSTATYMAI</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Bendrieji</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Ataskaita</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>Išskleidiklis</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Tarpinis serveris</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>UŽDARYTI</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Pirmyn</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stabdyti</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Įkelti iš naujo</translation>
    </message>
    <message>
        <source>Enter Url Here</source>
        <translation>Čia įveskite URL</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>VYKDYTI</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Priimti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Įklijuoti</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Pavyzdys: %1</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Duomenų aplankas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atidaryti</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Keisti</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Pasirinkite kalbą</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Reikia paleisti iš naujo</translation>
    </message>
    <message>
        <source>Display time zone</source>
        <translation>Rodymo laiko juosta</translation>
    </message>
    <message>
        <source>Ask for evidence comments</source>
        <translation>Prašyti įrodymų komentarų</translation>
    </message>
    <message>
        <source>Video Downloader Module</source>
        <translation>Vaizdo įrašų atsisiuntimo modulis</translation>
    </message>
    <message>
        <source>Current: %1  Latest: %2</source>
        <translation>Dabartinė: %1  Naujausia: %2</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Atnaujinama...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Tikrinama...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atnaujinti</translation>
    </message>
    <message>
        <source>⚠️ Important Notice: The use of this tool is entirely under your responsibility. The developers and distributors of this software do not encourage, support, or assume any liability for actions that violate applicable laws, copyright regulations, or the Terms of Service of any website. By continuing, you confirm that you will use this feature only for lawful and authorized purposes, such as downloading media that you own or that is publicly and freely available for download.</source>
        <translation>⚠️ Svarbus pranešimas: už šio įrankio naudojimą visiškai atsakote jūs. Šios programinės įrangos kūrėjai ir platintojai neskatina, nepalaiko ir neprisiima jokios atsakomybės už veiksmus, pažeidžiančius taikomus įstatymus, autorių teisių taisykles ar bet kurios svetainės naudojimo sąlygas. Tęsdami patvirtinate, kad šią funkciją naudosite tik teisėtais ir leistinais tikslais, pvz., atsisiųsdami jums priklausančią mediją arba viešai ir laisvai atsisiųsti prieinamą mediją.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Atidaryti failą</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <comment>All files (*)</comment>
        <translation>Vaizdų failai (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Custom Report Image</source>
        <translation>Pasirinktinis ataskaitos vaizdas</translation>
    </message>
    <message>
        <source>Custom Report Title</source>
        <translation>Pasirinktinis ataskaitos pavadinimas</translation>
    </message>
    <message>
        <source>Custom Report Subtitle</source>
        <translation>Pasirinktinė ataskaitos paantraštė</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Sistemos laikas</translation>
    </message>
    <message>
        <source>Coordinated Universal Time</source>
        <translation>Suderintasis pasaulinis laikas</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Eiti į URL</translation>
    </message>
</context>
<context>
    <name>ArchiveFailureText</name>
    <message>
        <source>An entry&apos;s data do not match the CRC-32 that the archive records: 0x%1 read, 0x%2 recorded</source>
        <translation>Įrašo duomenys neatitinka archyve užregistruoto CRC-32: perskaityta 0x%1, užregistruota 0x%2</translation>
    </message>
    <message>
        <source>An entry holds %1 bytes where the archive records %2</source>
        <translation>Įraše yra %1 baitų, o archyve užregistruota %2</translation>
    </message>
    <message>
        <source>The archive ends before the data it records</source>
        <translation>Archyvas baigiasi anksčiau nei jame užregistruoti duomenys</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>Archyvas sugadintas</translation>
    </message>
    <message>
        <source>An encrypted entry does not match its authentication code</source>
        <translation>Užšifruotas įrašas neatitinka savo autentifikavimo kodo</translation>
    </message>
    <message>
        <source>The archive library reports: %1</source>
        <translation>Archyvų biblioteka praneša: %1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>BATCH PROCESSING</source>
        <translation>PAKETINIS APDOROJIMAS</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Vykdomas fiksavimas</translation>
    </message>
    <message>
        <source>Cancel (%1)</source>
        <translation>Atšaukti (%1)</translation>
    </message>
</context>
<context>
    <name>BlockChainItem</name>
    <message>
        <source>BlockChain Transaction ID:</source>
        <translation>Blokų grandinės operacijos ID:</translation>
    </message>
    <message>
        <source>Submitted Hash:</source>
        <translation>Pateikta maišos reikšmė:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Peržiūrėti</translation>
    </message>
    <message>
        <source>The transaction has no identifier to copy yet.</source>
        <translation>Operacija dar neturi identifikatoriaus, kurį būtų galima nukopijuoti.</translation>
    </message>
    <message>
        <source>The transaction has no address to view yet.</source>
        <translation>Operacija dar neturi adreso, kurį būtų galima peržiūrėti.</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Atvira</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Užbaigta</translation>
    </message>
</context>
<context>
    <name>CaseClosure</name>
    <message>
        <source>CLOSE THE CASE</source>
        <translation>UŽBAIGTI BYLĄ</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>Vidinis bylos ID</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>įveskite vidinį bylos ID</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Vidinis bylos pavadinimas</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>įveskite vidinį bylos pavadinimą</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>įveskite slaptažodį</translation>
    </message>
    <message>
        <source>Save Report Online</source>
        <translation>Išsaugoti ataskaitą internete</translation>
    </message>
    <message>
        <source>When enabled generated Report will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.</source>
        <translation>Kai įjungta, sukurta ataskaita bus išsaugota internete ir ją galės gauti kiekvienas, turintis ataskaitoje išspausdintą URL arba QR kodą.</translation>
    </message>
    <message>
        <source>Add Viewer</source>
        <translation>Pridėti peržiūros programą</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
</context>
<context>
    <name>CaseDetail</name>
    <message>
        <source>Case Package</source>
        <translation>Bylos paketas</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Pavadinimas:</translation>
    </message>
    <message>
        <source>External Case Details</source>
        <translation>Išorinės bylos duomenys</translation>
    </message>
    <message>
        <source>Internal Case Details</source>
        <translation>Vidinės bylos duomenys</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Paketo failo pavadinimas:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Failo SHA2_256 maišos reikšmė:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Suvestinės failo pavadinimas:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation>Masinis</translation>
    </message>
    <message>
        <source>Attached Files</source>
        <translation>Pridėti failai</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Failo pavadinimas:</translation>
    </message>
    <message>
        <source>Case Package %1</source>
        <translation>Bylos paketas %1</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>The case id is not a valid folder name.</source>
        <translation>Bylos ID nėra tinkamas aplanko pavadinimas.</translation>
    </message>
    <message>
        <source>The case package is missing.</source>
        <translation>Trūksta bylos paketo.</translation>
    </message>
    <message>
        <source>The export folder could not be created.</source>
        <translation>Nepavyko sukurti eksporto aplanko.</translation>
    </message>
    <message>
        <source>The copied case package does not match the original.</source>
        <translation>Nukopijuotas bylos paketas neatitinka originalo.</translation>
    </message>
    <message>
        <source>The case or acquisition id is not a valid folder name.</source>
        <translation>Bylos arba fiksavimo ID nėra tinkamas aplanko pavadinimas.</translation>
    </message>
    <message>
        <source>The acquisition could not be taken out of the case package.</source>
        <translation>Nepavyko išimti fiksavimo iš bylos paketo.</translation>
    </message>
    <message>
        <source>The acquisition archive or report is missing.</source>
        <translation>Trūksta fiksavimo archyvo arba ataskaitos.</translation>
    </message>
    <message>
        <source>The acquisition package could not be created.</source>
        <translation>Nepavyko sukurti fiksavimo paketo.</translation>
    </message>
    <message>
        <source>The acquisition package did not pass its test.</source>
        <translation>Fiksavimo paketas neišlaikė patikros.</translation>
    </message>
    <message>
        <source>The copied acquisition package did not pass its test.</source>
        <translation>Nukopijuotas fiksavimo paketas neišlaikė patikros.</translation>
    </message>
    <message>
        <source>The case package was not exported: an import would refuse it (%1). The case&apos;s own package was not changed.</source>
        <translation>Bylos paketas neeksportuotas: importas jį atmestų (%1). Pačios bylos paketas nepakeistas.</translation>
    </message>
    <message>
        <source>Nothing can be written to the export folder %1.</source>
        <translation>Į eksporto aplanką %1 nieko negalima įrašyti.</translation>
    </message>
    <message>
        <source>The case package could not be copied to %1.</source>
        <translation>Bylos paketo nepavyko nukopijuoti į %1.</translation>
    </message>
    <message>
        <source>The acquisition package could not be copied to %1.</source>
        <translation>Fiksavimo paketo nepavyko nukopijuoti į %1.</translation>
    </message>
</context>
<context>
    <name>CaseFileBlockchain</name>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Blokų grandinės laiko žyma</translation>
    </message>
    <message>
        <source>Blockchain timestamp disabled</source>
        <translation>Blokų grandinės laiko žyma išjungta</translation>
    </message>
    <message>
        <source>Not timestamped</source>
        <translation>Be laiko žymos</translation>
    </message>
    <message>
        <source>Blockchain receipt does not match this file</source>
        <translation>Blokų grandinės kvitas neatitinka šio failo</translation>
    </message>
    <message>
        <source>Blockchain timestamp unavailable</source>
        <translation>Blokų grandinės laiko žyma nepasiekiama</translation>
    </message>
    <message>
        <source>Submitted Hash (Summary SHA-256):</source>
        <translation>Pateikta maišos reikšmė (suvestinės SHA-256):</translation>
    </message>
    <message>
        <source>Blockchain</source>
        <translation>Blokų grandinė</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Operacijos ID</translation>
    </message>
    <message>
        <source>Timestamped at: %1</source>
        <translation>Laiko žyma uždėta: %1</translation>
    </message>
</context>
<context>
    <name>CaseFileStore</name>
    <message>
        <source>Operation cancelled. The original file was preserved.</source>
        <translation>Operacija atšaukta. Originalus failas išsaugotas.</translation>
    </message>
    <message>
        <source>File saved, but its blockchain timestamp is unavailable.</source>
        <translation>Failas išsaugotas, bet jo blokų grandinės laiko žyma nepasiekiama.</translation>
    </message>
    <message>
        <source>Select a local file, not a web URL.</source>
        <translation>Pasirinkite vietinį failą, o ne žiniatinklio URL.</translation>
    </message>
    <message>
        <source>The source file path must be absolute.</source>
        <translation>Šaltinio failo kelias turi būti absoliutus.</translation>
    </message>
    <message>
        <source>A file already inside this case cannot be attached or removed as an original.</source>
        <translation>Šioje byloje jau esančio failo negalima pridėti ar pašalinti kaip originalo.</translation>
    </message>
    <message>
        <source>The comment is too large.</source>
        <translation>Komentaras per ilgas.</translation>
    </message>
    <message>
        <source>The source file is too large.</source>
        <translation>Šaltinio failas per didelis.</translation>
    </message>
    <message>
        <source>Insufficient free space for the copy, ZIP and verification (three file copies plus 16 MiB required).</source>
        <translation>Nepakanka laisvos vietos kopijai, ZIP ir patikrai (reikia trijų failo kopijų vietos ir dar 16 MiB).</translation>
    </message>
    <message>
        <source>Could not create a staging directory on the case volume.</source>
        <translation>Nepavyko sukurti tarpinio katalogo bylos tome.</translation>
    </message>
    <message>
        <source>The staging directory must be on the case volume.</source>
        <translation>Tarpinis katalogas turi būti bylos tome.</translation>
    </message>
    <message>
        <source>Could not prepare case file storage.</source>
        <translation>Nepavyko paruošti bylos failų saugyklos.</translation>
    </message>
    <message>
        <source>The source changed during copying; please try again.</source>
        <translation>Kopijuojant šaltinis pasikeitė; bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Copied file hashes do not match the source.</source>
        <translation>Nukopijuoto failo maišos reikšmės neatitinka šaltinio.</translation>
    </message>
    <message>
        <source>The case file ZIP could not be created or verified.</source>
        <translation>Nepavyko sukurti arba patikrinti bylos failo ZIP.</translation>
    </message>
    <message>
        <source>The archived file or metadata did not match the original copy.</source>
        <translation>Archyvuotas failas arba metaduomenys neatitiko originalios kopijos.</translation>
    </message>
    <message>
        <source>The case storage path changed while copying.</source>
        <translation>Kopijuojant pasikeitė bylos saugyklos kelias.</translation>
    </message>
    <message>
        <source>Could not verify the staged summary before publication.</source>
        <translation>Prieš paskelbimą nepavyko patikrinti parengtos suvestinės.</translation>
    </message>
    <message>
        <source>Could not identify the staged summary before publication.</source>
        <translation>Prieš paskelbimą nepavyko identifikuoti parengtos suvestinės.</translation>
    </message>
    <message>
        <source>The original could not be opened for identity-bound permanent deletion (unsupported platform or file in use): </source>
        <translation>Nepavyko atidaryti originalo galutiniam su tapatybe susietam ištrynimui (nepalaikoma platforma arba failas naudojamas): </translation>
    </message>
    <message>
        <source>The original could not be safely identified after publication.</source>
        <translation>Po paskelbimo nepavyko saugiai identifikuoti originalo.</translation>
    </message>
    <message>
        <source>Case file operation failed: %1</source>
        <translation>Bylos failo operacija nepavyko: %1</translation>
    </message>
    <message>
        <source>Case file operation failed unexpectedly. The original was not intentionally removed.</source>
        <translation>Bylos failo operacija netikėtai nepavyko. Originalas nebuvo tyčia pašalintas.</translation>
    </message>
    <message>
        <source>Invalid case file name.</source>
        <translation>Netinkamas bylos failo pavadinimas.</translation>
    </message>
    <message>
        <source>The selected case file no longer exists.</source>
        <translation>Pasirinkto bylos failo nebėra.</translation>
    </message>
    <message>
        <source>
Already permanently deleted:
</source>
        <translation>
Jau galutinai ištrinta:
</translation>
    </message>
    <message>
        <source>A case ID is required.</source>
        <translation>Reikia bylos ID.</translation>
    </message>
    <message>
        <source>The case directory must be an absolute, non-root directory.</source>
        <translation>Bylos katalogas turi būti absoliutus ir ne šakninis katalogas.</translation>
    </message>
    <message>
        <source>The case files lock path is linked.</source>
        <translation>Bylos failų užrakto kelias yra saitas.</translation>
    </message>
    <message>
        <source>Another case file operation is already running.</source>
        <translation>Jau vykdoma kita bylos failo operacija.</translation>
    </message>
    <message>
        <source>Copying file</source>
        <translation>Kopijuojamas failas</translation>
    </message>
    <message>
        <source>Verifying copied file</source>
        <translation>Tikrinamas nukopijuotas failas</translation>
    </message>
    <message>
        <source>Packing file</source>
        <translation>Pakuojamas failas</translation>
    </message>
    <message>
        <source>Verifying package</source>
        <translation>Tikrinamas paketas</translation>
    </message>
    <message>
        <source>Verifying archived file</source>
        <translation>Tikrinamas archyvuotas failas</translation>
    </message>
    <message>
        <source>Hashing package</source>
        <translation>Skaičiuojama paketo maišos reikšmė</translation>
    </message>
    <message>
        <source>Publishing file</source>
        <translation>Skelbiamas failas</translation>
    </message>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Blokų grandinės laiko žyma</translation>
    </message>
    <message>
        <source>Could not write copied file: %1</source>
        <translation>Nepavyko įrašyti nukopijuoto failo: %1</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>Nepavyko perskaityti failo: %1</translation>
    </message>
    <message>
        <source>File size changed while reading: %1</source>
        <translation>Skaitant pasikeitė failo dydis: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>Nepavyko atidaryti failo: %1</translation>
    </message>
    <message>
        <source>Source file is missing, linked or not a regular file: %1</source>
        <translation>Šaltinio failo nėra, jis yra saitas arba ne įprastas failas: %1</translation>
    </message>
    <message>
        <source>The source filename is not supported or is too long: %1</source>
        <translation>Šaltinio failo pavadinimas nepalaikomas arba per ilgas: %1</translation>
    </message>
    <message>
        <source>Could not open source file: %1</source>
        <translation>Nepavyko atidaryti šaltinio failo: %1</translation>
    </message>
    <message>
        <source>Could not create the copied file: %1</source>
        <translation>Nepavyko sukurti nukopijuoto failo: %1</translation>
    </message>
    <message>
        <source>Could not flush the copied file: %1</source>
        <translation>Nepavyko įrašyti nukopijuoto failo į diską: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file summary without replacing another file: %1</source>
        <translation>Nepavyko paskelbti bylos failo suvestinės nepakeičiant kito failo: %1</translation>
    </message>
    <message>
        <source>The published case file summary changed before completion: %1</source>
        <translation>Paskelbta bylos failo suvestinė pasikeitė prieš užbaigimą: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file ZIP without replacing another file: %1</source>
        <translation>Nepavyko paskelbti bylos failo ZIP nepakeičiant kito failo: %1</translation>
    </message>
    <message>
        <source>The package was saved, but final metadata inspection failed: %1</source>
        <translation>Paketas išsaugotas, bet galutinė metaduomenų patikra nepavyko: %1</translation>
    </message>
    <message>
        <source>Package saved. Original retained: %1</source>
        <translation>Paketas išsaugotas. Originalas išlaikytas: %1</translation>
    </message>
    <message>
        <source>
An incomplete case file entry was left unchanged for recovery: %1</source>
        <translation>
Neišsamus bylos failo įrašas paliktas nepakeistas atkūrimui: %1</translation>
    </message>
    <message>
        <source>Package saved. Post-publication check failed: %1</source>
        <translation>Paketas išsaugotas. Patikra po paskelbimo nepavyko: %1</translation>
    </message>
    <message>
        <source>Unrecognized or linked case file entry: %1</source>
        <translation>Neatpažintas arba saitu esantis bylos failo įrašas: %1</translation>
    </message>
    <message>
        <source>Invalid case file summary: %1</source>
        <translation>Netinkama bylos failo suvestinė: %1</translation>
    </message>
    <message>
        <source>Case file summary identity/schema does not match: %1</source>
        <translation>Bylos failo suvestinės tapatybė / schema neatitinka: %1</translation>
    </message>
    <message>
        <source>Missing or invalid hashes in summary: %1</source>
        <translation>Suvestinėje trūksta maišos reikšmių arba jos netinkamos: %1</translation>
    </message>
    <message>
        <source>Invalid case file metadata: %1</source>
        <translation>Netinkami bylos failo metaduomenys: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or has an unexpected size: %1</source>
        <translation>Bylos failo archyvo nėra, jis yra saitas arba netikėto dydžio: %1</translation>
    </message>
    <message>
        <source>Unsupported case file entry was left unchanged: %1</source>
        <translation>Nepalaikomas bylos failo įrašas paliktas nepakeistas: %1</translation>
    </message>
    <message>
        <source>Case file names differ only by letter case and cannot be used safely: %1</source>
        <translation>Bylos failų pavadinimai skiriasi tik raidžių dydžiu ir negali būti saugiai naudojami: %1</translation>
    </message>
    <message>
        <source>The selected case file has conflicting or unsafe paths; nothing was deleted: %1</source>
        <translation>Pasirinkto bylos failo keliai prieštaringi arba nesaugūs; niekas neištrinta: %1</translation>
    </message>
    <message>
        <source>Could not permanently delete managed file: %1</source>
        <translation>Nepavyko galutinai ištrinti valdomo failo: %1</translation>
    </message>
    <message>
        <source>The case directory is missing or contains a symbolic link/junction: %1</source>
        <translation>Bylos katalogo nėra arba jame yra simbolinis saitas / sandūra: %1</translation>
    </message>
    <message>
        <source>The case files directory contains a symbolic link/junction: %1</source>
        <translation>Bylos failų kataloge yra simbolinis saitas / sandūra: %1</translation>
    </message>
    <message>
        <source>The case files path is not a directory: %1</source>
        <translation>Bylos failų kelias nėra katalogas: %1</translation>
    </message>
    <message>
        <source>Could not create the case files directory: %1</source>
        <translation>Nepavyko sukurti bylos failų katalogo: %1</translation>
    </message>
    <message>
        <source>A case file with this name already exists; it was not replaced: %1</source>
        <translation>Tokio pavadinimo bylos failas jau yra; jis nebuvo pakeistas: %1</translation>
    </message>
    <message>
        <source>Summary is missing, unreadable or too large: %1</source>
        <translation>Suvestinės nėra, ji neperskaitoma arba per didelė: %1</translation>
    </message>
    <message>
        <source>Could not read summary: %1</source>
        <translation>Nepavyko perskaityti suvestinės: %1</translation>
    </message>
    <message>
        <source>Could not save summary: %1</source>
        <translation>Nepavyko išsaugoti suvestinės: %1</translation>
    </message>
    <message>
        <source>Summary read-back verification failed: %1</source>
        <translation>Suvestinės patikra ją perskaičius iš naujo nepavyko: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or is not a file: %1</source>
        <translation>Bylos failo archyvo nėra, jis yra saitas arba nėra failas: %1</translation>
    </message>
    <message>
        <source>The removal could not be recorded in the case, so nothing was deleted: %1</source>
        <translation>Pašalinimo nepavyko įrašyti byloje, todėl niekas nebuvo ištrinta: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted, but its removal could not be recorded in the case: %2</source>
        <translation>Bylos kopija „%1“ galutinai ištrinta, tačiau jos pašalinimo nepavyko įrašyti byloje: %2</translation>
    </message>
    <message>
        <source>
The removal could not be recorded in the case: %1</source>
        <translation>
Pašalinimo nepavyko įrašyti byloje: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted. Its removal is recorded in the case, and the case report lists it.</source>
        <translation>Bylos kopija „%1“ galutinai ištrinta. Jos pašalinimas įrašytas byloje, o bylos ataskaitoje jis nurodomas.</translation>
    </message>
</context>
<context>
    <name>CaseFileTimestampDialog</name>
    <message>
        <source>Could not load blockchain viewer.</source>
        <translation>Nepavyko įkelti blokų grandinės žiūryklės.</translation>
    </message>
</context>
<context>
    <name>CaseFilesModel</name>
    <message>
        <source>Please wait for the current file operation to finish.</source>
        <translation>Palaukite, kol bus baigta dabartinė failo operacija.</translation>
    </message>
    <message>
        <source>Files can only be changed in an open, idle case.</source>
        <translation>Failus galima keisti tik atidarytoje, neužimtoje byloje.</translation>
    </message>
    <message>
        <source>Preparing file operation...</source>
        <translation>Ruošiama failo operacija...</translation>
    </message>
    <message>
        <source>File operation failed: %1</source>
        <translation>Failo operacija nepavyko: %1</translation>
    </message>
    <message>
        <source>File operation failed unexpectedly. The original was preserved unless the verified import had already completed.</source>
        <translation>Failo operacija netikėtai nepavyko. Originalas išsaugotas, nebent patikrintas importas jau buvo baigtas.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Baigta</translation>
    </message>
    <message>
        <source>File operation stopped</source>
        <translation>Failo operacija sustabdyta</translation>
    </message>
    <message>
        <source>Stopping safely...</source>
        <translation>Saugiai stabdoma...</translation>
    </message>
    <message>
        <source>The selected file is not listed in this case.</source>
        <translation>Pasirinktas failas šioje byloje neišvardytas.</translation>
    </message>
    <message>
        <source>Could not show the case file archive in the file manager: %1</source>
        <translation>Nepavyko parodyti bylos failo archyvo failų tvarkytuvėje: %1</translation>
    </message>
</context>
<context>
    <name>CaseFilesPanel</name>
    <message>
        <source>Timestamp info</source>
        <translation>Laiko žymos informacija</translation>
    </message>
    <message>
        <source>Sorted ascending</source>
        <translation>Surikiuota didėjimo tvarka</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Surikiuota mažėjimo tvarka</translation>
    </message>
    <message>
        <source>Click to sort ascending</source>
        <translation>Spustelėkite, kad surikiuotumėte didėjimo tvarka</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nepasiekiama</translation>
    </message>
    <message>
        <source>The file archive could not be shown in its folder.</source>
        <translation>Nepavyko parodyti failo archyvo jo aplanke.</translation>
    </message>
    <message>
        <source>The file could not be imported.</source>
        <translation>Nepavyko importuoti failo.</translation>
    </message>
    <message>
        <source>The case file could not be removed.</source>
        <translation>Nepavyko pašalinti bylos failo.</translation>
    </message>
    <message>
        <source>Warning: All files added here are saved in the case and will be accessible to anyone who receives the exported case.</source>
        <translation>Įspėjimas: visi čia pridėti failai išsaugomi byloje ir bus prieinami kiekvienam, kas gaus eksportuotą bylą.</translation>
    </message>
    <message>
        <source>Read-only. Open shows the file archive in its folder.</source>
        <translation>Tik skaityti. „Atidaryti“ parodo failo archyvą jo aplanke.</translation>
    </message>
    <message>
        <source>File changes are saved immediately.</source>
        <translation>Failų pakeitimai išsaugomi iš karto.</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>PRIDĖTI FAILŲ</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FAILAS</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>KOMENTARAS</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DYDIS</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>PRIDĖTA</translation>
    </message>
    <message>
        <source>Show file archive in folder</source>
        <translation>Rodyti failo archyvą aplanke</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Ištrinti failą</translation>
    </message>
    <message>
        <source>No files added yet. Drop files here or choose ADD FILES.</source>
        <translation>Failų dar nepridėta. Nutempkite failus čia arba pasirinkite „PRIDĖTI FAILŲ“.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Failų nepridėta.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
    <message>
        <source>Add case files</source>
        <translation>Pridėti bylos failų</translation>
    </message>
    <message>
        <source>ADD CASE FILE</source>
        <translation>PRIDĖTI BYLOS FAILĄ</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentaras</translation>
    </message>
    <message>
        <source>Optional comment</source>
        <translation>Neprivalomas komentaras</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTUOTI</translation>
    </message>
    <message>
        <source>DELETE CASE FILE</source>
        <translation>IŠTRINTI BYLOS FAILĄ</translation>
    </message>
    <message>
        <source>Permanently delete the case copy of &quot;%1&quot;? The original source file is not affected.</source>
        <translation>Galutinai ištrinti bylos kopiją „%1“? Originalus šaltinio failas nepaveikiamas.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>IŠTRINTI</translation>
    </message>
</context>
<context>
    <name>CaseForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>DĖMESIO</translation>
    </message>
    <message>
        <source>Please enter batch URL`s!</source>
        <translation>Įveskite paketinio apdorojimo URL!</translation>
    </message>
    <message>
        <source>EDIT CASE</source>
        <translation>REDAGUOTI BYLĄ</translation>
    </message>
    <message>
        <source>NEW CASE CREATION</source>
        <translation>NAUJOS BYLOS KŪRIMAS</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>BENDRIEJI</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FAILAI</translation>
    </message>
    <message>
        <source>Internal Information:</source>
        <translation>Vidinė informacija:</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>Vidinis bylos ID</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>įveskite vidinį bylos ID</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Vidinis bylos pavadinimas</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>įveskite vidinį bylos pavadinimą</translation>
    </message>
    <message>
        <source>Case Owner</source>
        <translation>Bylos savininkas</translation>
    </message>
    <message>
        <source>type in Case Owner</source>
        <translation>įveskite bylos savininką</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>įveskite komentarą</translation>
    </message>
    <message>
        <source>External Information:</source>
        <translation>Išorinė informacija:</translation>
    </message>
    <message>
        <source>External Case ID</source>
        <translation>Išorinis bylos ID</translation>
    </message>
    <message>
        <source>type in External Case ID</source>
        <translation>įveskite išorinį bylos ID</translation>
    </message>
    <message>
        <source>External Case Name</source>
        <translation>Išorinis bylos pavadinimas</translation>
    </message>
    <message>
        <source>type in External Case Name</source>
        <translation>įveskite išorinį bylos pavadinimą</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Išplėstinės</translation>
    </message>
    <message>
        <source>Bulk Pageshot Acquisition</source>
        <translation>Masinis puslapių kopijų fiksavimas</translation>
    </message>
    <message>
        <source>Dump Images</source>
        <translation>Išsaugoti vaizdus</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Atsisiųsti vaizdo įrašą</translation>
    </message>
    <message>
        <source>You need to set YT-DLP path in settings</source>
        <translation>Nustatymuose turite nurodyti yt-dlp kelią</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>TĘSTI</translation>
    </message>
    <message>
        <source>type in URL`s</source>
        <translation>įveskite URL</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
    <message>
        <source>CREATE NEW CASE</source>
        <translation>KURTI NAUJĄ BYLĄ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>CaseImport</name>
    <message>
        <source>Invalid Case Archive</source>
        <translation>Netinkamas bylos archyvas</translation>
    </message>
    <message>
        <source>Integrity Check Error</source>
        <translation>Vientisumo patikros klaida</translation>
    </message>
    <message>
        <source>Case Files Import Error</source>
        <translation>Bylos failų importo klaida</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ir dar %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its time stamps do not prove it:
%1</source>
        <translation>DĖMESIO! Byla importuota, bet jos laiko žymos jos nepatvirtina:
%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be read: %1</source>
        <translation>Nepavyko perskaityti RFC 3161 laiko žymos: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify: %1</source>
        <translation>RFC 3161 laiko žyma nepatvirtinta: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified: %1</source>
        <translation>Nepavyko patikrinti RFC 3161 laiko žymos: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp missing: %1</source>
        <translation>Trūksta RFC 3161 laiko žymos: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its summary cannot be read: the hashes it records were not checked.</source>
        <translation>DĖMESIO! Byla importuota, bet jos suvestinės nepavyksta perskaityti: joje įrašytos maišos reikšmės nepatikrintos.</translation>
    </message>
    <message>
        <source>Untrusted Time-Stamp Authority</source>
        <translation>Nepatikima laiko žymų tarnyba</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust: %1, signed by %2 at %3</source>
        <translation>RFC 3161 laiko žyma tarnybos, kuria šis kompiuteris nepasitiki: %1, pasirašė %2 %3</translation>
    </message>
    <message>
        <source>Evidence file that its acquisition&apos;s hash list does not vouch for, left out of the case folder: %1</source>
        <translation>Įrodymo failas, kurio jo fiksavimo maišos reikšmių sąrašas nepatvirtina, paliktas už bylos aplanko ribų: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but files of it differ from what was sealed:
%1</source>
        <translation>DĖMESIO! Byla importuota, bet kai kurie jos failai skiriasi nuo to, kas buvo užantspauduota:
%1</translation>
    </message>
</context>
<context>
    <name>CaseImportForm</name>
    <message>
        <source>PASSWORD NEEDED</source>
        <translation>REIKIA SLAPTAŽODŽIO</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>įveskite slaptažodį</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
</context>
<context>
    <name>CaseImportRefusal</name>
    <message>
        <source>unsafe entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>nesaugus įrašas: %1</translation>
    </message>
    <message>
        <source>entries that differ only in letter case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>įrašai, kurie skiriasi tik raidžių dydžiu: %1</translation>
    </message>
    <message>
        <source>the case&apos;s own name used as a folder: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>pačios bylos pavadinimas panaudotas kaip aplankas: %1</translation>
    </message>
    <message>
        <source>an entry named for another case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>įrašas, pavadintas kitos bylos vardu: %1</translation>
    </message>
    <message>
        <source>the package&apos;s name does not match the case that it holds: it is named for %1 and holds %2</source>
        <extracomment>%1 is the case that the package&apos;s file name names, %2 the case that the package holds.</extracomment>
        <translation>paketo pavadinimas neatitinka jame esančios bylos: jis pavadintas %1, o jame yra %2</translation>
    </message>
    <message>
        <source>an acquisition entry without an acquisition id or not at the root: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>fiksavimo įrašas be fiksavimo ID arba ne šakniniame lygmenyje: %1</translation>
    </message>
    <message>
        <source>the case database cannot be read</source>
        <translation>bylos duomenų bazės neįmanoma perskaityti</translation>
    </message>
    <message>
        <source>the case database holds other cases: %1</source>
        <extracomment>%1 lists the ids of the cases.</extracomment>
        <translation>bylos duomenų bazėje yra kitų bylų: %1</translation>
    </message>
    <message>
        <source>the acquisition records cannot be read</source>
        <translation>fiksavimo įrašų neįmanoma perskaityti</translation>
    </message>
    <message>
        <source>an acquisition record of another acquisition: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>kito fiksavimo įrašas: %1</translation>
    </message>
    <message>
        <source>the evidence records cannot be read</source>
        <translation>įrodymų įrašų neįmanoma perskaityti</translation>
    </message>
    <message>
        <source>an evidence id not in its form: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>netinkamos formos įrodymo ID: %1</translation>
    </message>
    <message>
        <source>%1 could not be extracted</source>
        <extracomment>%1 is an archive&apos;s file name.</extracomment>
        <translation>%1 nepavyko išskleisti</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the package&apos;s file name, %2 the archive library&apos;s reason.</extracomment>
        <translation>%1 neįmanoma perskaityti: %2</translation>
    </message>
    <message>
        <source>the package&apos;s file name names no case: %1</source>
        <extracomment>%1 is the package&apos;s file name.</extracomment>
        <translation>paketo failo pavadinimas nenurodo jokios bylos: %1</translation>
    </message>
    <message>
        <source>the package lacks %1</source>
        <extracomment>%1 lists the names of the missing entries.</extracomment>
        <translation>pakete trūksta %1</translation>
    </message>
    <message>
        <source>an empty entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>tuščias įrašas: %1</translation>
    </message>
    <message>
        <source>the package could not be read</source>
        <translation>paketo nepavyko perskaityti</translation>
    </message>
    <message>
        <source>an acquisition package without its database and evidence: %1</source>
        <extracomment>%1 is the acquisition package&apos;s file name.</extracomment>
        <translation>fiksavimo paketas be savo duomenų bazės ir įrodymų: %1</translation>
    </message>
    <message>
        <source>an empty evidence package: %1</source>
        <extracomment>%1 is the evidence package&apos;s file name.</extracomment>
        <translation>tuščias įrodymo paketas: %1</translation>
    </message>
</context>
<context>
    <name>CaseManager</name>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Verify case and acquisitions</source>
        <translation>Tikrinti bylą ir fiksavimus</translation>
    </message>
    <message>
        <source>Verify all acquisitions</source>
        <translation>Tikrinti visus fiksavimus</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>PATVIRTINIMAS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Vykdomas fiksavimas</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>Ruošiama fiksavimo peržiūra</translation>
    </message>
    <message>
        <source>CASES LIST</source>
        <translation>BYLŲ SĄRAŠAS</translation>
    </message>
    <message>
        <source>New
Case</source>
        <translation>Nauja
byla</translation>
    </message>
    <message>
        <source>Import
Case</source>
        <translation>Importuoti
bylą</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redaguoti</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Pridėti failų</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atidaryti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>ACQUISITIONS CONTAINED IN THE SELECTED CASE</source>
        <translation>PASIRINKTOS BYLOS FIKSAVIMAI</translation>
    </message>
    <message>
        <source>New Web
Acquisition</source>
        <translation>Naujas žiniatinklio
fiksavimas</translation>
    </message>
    <message>
        <source>Live Mobile
Acquisition</source>
        <translation>Tiesioginis mobiliojo
fiksavimas</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Ekrano fiksavimas</translation>
    </message>
    <message>
        <source>New Mail
Acquisition</source>
        <translation>Naujas pašto
fiksavimas</translation>
    </message>
    <message>
        <source>Verify integrity</source>
        <translation>Tikrinti vientisumą</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Peržiūrėti</translation>
    </message>
    <message>
        <source>EVIDENCE CONTAINED IN THE SELECTED ACQUISITION</source>
        <translation>PASIRINKTO FIKSAVIMO ĮRODYMAI</translation>
    </message>
    <message>
        <source>Email Evidences Collected:</source>
        <translation>Surinkti el. pašto įrodymai:</translation>
    </message>
    <message>
        <source>CASE DETAILS</source>
        <translation>BYLOS DUOMENYS</translation>
    </message>
    <message>
        <source>ACQUISITION DETAILS</source>
        <translation>FIKSAVIMO DUOMENYS</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>ĮRODYMO DUOMENYS</translation>
    </message>
    <message>
        <source>The selected case is closed: only an open case takes new acquisitions.</source>
        <translation>Pasirinkta byla uždaryta: naujus fiksavimus priima tik atvira byla.</translation>
    </message>
    <message>
        <source>Select an open case first.</source>
        <translation>Pirmiausia pasirinkite atvirą bylą.</translation>
    </message>
    <message>
        <source>A verification or the clean-up after a review is running.</source>
        <translation>Vyksta patikra arba išvalymas po peržiūros.</translation>
    </message>
    <message>
        <source>A closed case is sealed and cannot be edited.</source>
        <translation>Uždaryta byla užantspauduota ir jos redaguoti negalima.</translation>
    </message>
    <message>
        <source>The files of this case cannot be written.</source>
        <translation>Šios bylos failų įrašyti negalima.</translation>
    </message>
    <message>
        <source>A closed case is sealed: files are added to an open case.</source>
        <translation>Uždaryta byla užantspauduota: failai pridedami prie atviros bylos.</translation>
    </message>
    <message>
        <source>The case is closed already.</source>
        <translation>Byla jau uždaryta.</translation>
    </message>
    <message>
        <source>An open case has no sealed package yet: close the case first.</source>
        <translation>Atvira byla dar neturi užantspauduoto paketo: pirmiausia uždarykite bylą.</translation>
    </message>
    <message>
        <source>A closed case is sealed: its acquisitions cannot be deleted.</source>
        <translation>Uždaryta byla užantspauduota: jos fiksavimų ištrinti negalima.</translation>
    </message>
    <message>
        <source>This acquisition is corrupted and cannot be reviewed.</source>
        <translation>Šis fiksavimas sugadintas, jo peržiūrėti negalima.</translation>
    </message>
    <message>
        <source>An evidence export is running.</source>
        <translation>Vyksta įrodymo eksportas.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>A closed case is sealed in its package: export the package instead.</source>
        <translation>Uždaryta byla užantspauduota savo pakete: verčiau eksportuokite paketą.</translation>
    </message>
    <message>
        <source>This acquisition has no identifier to export it by.</source>
        <translation>Šis fiksavimas neturi identifikatoriaus, pagal kurį jį būtų galima eksportuoti.</translation>
    </message>
    <message>
        <source>Delete the case &quot;%1&quot; (%2) with its acquisitions and case files?</source>
        <translation>Ištrinti bylą „%1“ (%2) su jos fiksavimais ir bylos failais?</translation>
    </message>
    <message>
        <source>Delete the acquisition &quot;%1&quot; (%2) with its evidence?</source>
        <translation>Ištrinti fiksavimą „%1“ (%2) su jo įrodymais?</translation>
    </message>
</context>
<context>
    <name>CaseTable</name>
    <message>
        <source>Status</source>
        <translation>Būsena</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>No. Acq.</source>
        <translation>Fiks. sk.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>Content altered</source>
        <translation>Turinys pakeistas</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Wireshark is not found on your system. Network traffic will not be dumped. Do you want to download Wireshark?</source>
        <translation>Jūsų sistemoje nerasta Wireshark. Tinklo srautas nebus įrašomas. Ar norite atsisiųsti Wireshark?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Dont Show this again</source>
        <translation>Daugiau neberodyti</translation>
    </message>
</context>
<context>
    <name>Confirmation</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>Confirmation2</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>PATVIRTINIMAS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
</context>
<context>
    <name>ConfirmationWeb</name>
    <message>
        <source>CLOSE</source>
        <translation>UŽDARYTI</translation>
    </message>
</context>
<context>
    <name>ControlWelcome</name>
    <message>
        <source>Case
Manager</source>
        <translation>Bylų
tvarkyklė</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Pagalba</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
</context>
<context>
    <name>CustomImage</name>
    <message>
        <source>Zoom In</source>
        <translation>Didinti</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Mažinti</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Pritaikyti prie ekrano</translation>
    </message>
    <message>
        <source>Unable to load preview. Select the evidence again to retry.</source>
        <translation>Nepavyko įkelti peržiūros. Pasirinkite įrodymą dar kartą, kad bandytumėte iš naujo.</translation>
    </message>
</context>
<context>
    <name>DetailValue</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;tuščia&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>adb could not list the devices.</source>
        <translation>adb nepavyko išvardyti įrenginių.</translation>
    </message>
    <message>
        <source>adb could not list the devices: %1</source>
        <translation>adb nepavyko išvardyti įrenginių: %1</translation>
    </message>
    <message>
        <source>adb was not found (%1). Install Android&apos;s adb to list and acquire devices.</source>
        <translation>adb nerastas (%1). Įdiekite Android adb, kad galėtumėte išvardyti ir fiksuoti įrenginius.</translation>
    </message>
</context>
<context>
    <name>DoH</name>
    <message>
        <source>ATTENTION</source>
        <translation>DĖMESIO</translation>
    </message>
    <message>
        <source>DoH setting error, please check Your servers!</source>
        <translation>DoH nustatymų klaida, patikrinkite savo serverius!</translation>
    </message>
    <message>
        <source>DNS over HTTPS</source>
        <translation>DNS per HTTPS</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistemos</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>Saugus su atsarginiu variantu</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Tik saugus</translation>
    </message>
    <message>
        <source>type in DNS Servers</source>
        <translation>įveskite DNS serverius</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>EditProxy</name>
    <message>
        <source>ATTENTION</source>
        <translation>DĖMESIO</translation>
    </message>
    <message>
        <source>This name already exists. Please enter a non-existing name.</source>
        <translation>Toks pavadinimas jau yra. Įveskite kitą pavadinimą.</translation>
    </message>
    <message>
        <source>ADD NEW PROXY</source>
        <translation>PRIDĖTI NAUJĄ TARPINĮ SERVERĮ</translation>
    </message>
    <message>
        <source>MODIFY PROXY</source>
        <translation>KEISTI TARPINĮ SERVERĮ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Pavadinimas:</translation>
    </message>
    <message>
        <source>Proxy Name</source>
        <translation>Tarpinio serverio pavadinimas</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>Tarpinio serverio IP:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>Tarpinio serverio IP</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Tarpinio serverio prievadas</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Tarpinio serverio naudotojo vardas</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Tarpinio serverio slaptažodis</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tarpinio serverio tipas</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>Viešasis IP</translation>
    </message>
    <message>
        <source>Exit Country</source>
        <translation>Išėjimo šalis</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tikrinti ryšį</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Tikrinama...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Ryšys nepavyko</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Ryšys sėkmingas</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>EvidenceDetail</name>
    <message>
        <source>Evidence ID:</source>
        <translation>Įrodymo ID:</translation>
    </message>
    <message>
        <source>Evidence Type:</source>
        <translation>Įrodymo tipas:</translation>
    </message>
    <message>
        <source>Evidence Url:</source>
        <translation>Įrodymo URL:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>Tyrėjas:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentaras:</translation>
    </message>
    <message>
        <source>Exit Country/IP:</source>
        <translation>Išėjimo šalis / IP:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Pradėta:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Baigta:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Paketo failo pavadinimas:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Failo SHA2_256 maišos reikšmė:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Suvestinės failo pavadinimas:</translation>
    </message>
    <message>
        <source>Evidence Snapshot:</source>
        <translation>Įrodymo momentinė kopija:</translation>
    </message>
    <message>
        <source>Left Browser Url:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>Kairiosios naršyklės URL:</translation>
    </message>
    <message>
        <source>Right Browser Url:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>Dešiniosios naršyklės URL:</translation>
    </message>
</context>
<context>
    <name>EvidencePackageExport</name>
    <message>
        <source>The evidence package could not be exported to %1.</source>
        <translation>Įrodymo paketo nepavyko eksportuoti į %1.</translation>
    </message>
</context>
<context>
    <name>EvidenceTable</name>
    <message>
        <source>Evidence ID</source>
        <translation>Įrodymo ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Tyrėjas</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domenas</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>ExpanderTestRun</name>
    <message numerus="yes">
        <source>The rule expanded %n element(s) of the page.</source>
        <translation>
            <numerusform>Taisyklė išskleidė %n puslapio elementą.</numerusform>
            <numerusform>Taisyklė išskleidė %n puslapio elementus.</numerusform>
            <numerusform>Taisyklė išskleidė %n puslapio elementų.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rule stopped with an error: %1</source>
        <translation>Taisyklė sustojo dėl klaidos: %1</translation>
    </message>
    <message>
        <source>The rule gave no answer: the expander script of the domain settings is missing or failed.</source>
        <translation>Taisyklė nepateikė atsakymo: domenų nustatymų išskleidiklio scenarijaus nėra arba jis nepavyko.</translation>
    </message>
</context>
<context>
    <name>IntegrityDialog</name>
    <message>
        <source>Pending</source>
        <translation>Laukiama</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Netikrinta</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>Pakeista</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Patikrinta</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Atšaukta</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Neišsamu</translation>
    </message>
    <message>
        <source>Files checked: %1</source>
        <translation>Patikrinta failų: %1</translation>
    </message>
    <message>
        <source>Verification could not start. Close any active acquisition or review and try again.</source>
        <translation>Nepavyko pradėti patikros. Uždarykite vykdomą fiksavimą ar peržiūrą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Integrity verification</source>
        <translation>Vientisumo patikra</translation>
    </message>
    <message>
        <source>Archive password (if required)</source>
        <translation>Archyvo slaptažodis (jei reikia)</translation>
    </message>
    <message>
        <source>Acquisition %1 of %2: %3</source>
        <translation>Fiksavimas %1 iš %2: %3</translation>
    </message>
    <message>
        <source>Preparing verification: %1</source>
        <translation>Ruošiama patikra: %1</translation>
    </message>
    <message>
        <source>Acquisitions checked: %1 of %2</source>
        <translation>Patikrinta fiksavimų: %1 iš %2</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Išsami informacija</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Tikrinti</translation>
    </message>
    <message>
        <source>Untrusted authority</source>
        <translation>Nepatikima tarnyba</translation>
    </message>
    <message>
        <source>No time stamp</source>
        <translation>Nėra laiko žymos</translation>
    </message>
    <message>
        <source>The case package is protected by a password: type it to verify the case.</source>
        <translation>Bylos paketas apsaugotas slaptažodžiu: įveskite jį, kad patikrintumėte bylą.</translation>
    </message>
</context>
<context>
    <name>IntegrityVerifier</name>
    <message>
        <source>Temporary verification files could not be deleted: %1</source>
        <translation>Nepavyko ištrinti laikinųjų patikros failų: %1</translation>
    </message>
    <message>
        <source>The integrity status could not be saved. The result is available for this session only.</source>
        <translation>Nepavyko išsaugoti vientisumo būsenos. Rezultatas prieinamas tik šiame seanse.</translation>
    </message>
    <message>
        <source>Missing or invalid file</source>
        <translation>Failo nėra arba jis netinkamas</translation>
    </message>
    <message>
        <source>File size mismatch (recorded / actual)</source>
        <translation>Failo dydis neatitinka (užregistruotas / faktinis)</translation>
    </message>
    <message>
        <source>Hash mismatch (recorded / actual)</source>
        <translation>Maišos reikšmė neatitinka (užregistruota / faktinė)</translation>
    </message>
    <message>
        <source>Original hash unavailable</source>
        <translation>Originali maišos reikšmė nepasiekiama</translation>
    </message>
    <message>
        <source>Hash list unavailable</source>
        <translation>Maišos reikšmių sąrašas nepasiekiamas</translation>
    </message>
    <message>
        <source>Invalid hash list</source>
        <translation>Netinkamas maišos reikšmių sąrašas</translation>
    </message>
    <message>
        <source>File not recorded in the hash list</source>
        <translation>Failas neužregistruotas maišos reikšmių sąraše</translation>
    </message>
    <message>
        <source>Unsafe or duplicate archive entry</source>
        <translation>Nesaugus arba pasikartojantis archyvo įrašas</translation>
    </message>
    <message>
        <source>A valid archive password is required</source>
        <translation>Reikia tinkamo archyvo slaptažodžio</translation>
    </message>
    <message>
        <source>Not enough temporary disk space</source>
        <translation>Nepakanka laikinos vietos diske</translation>
    </message>
    <message>
        <source>Cannot create temporary verification files</source>
        <translation>Nepavyko sukurti laikinųjų patikros failų</translation>
    </message>
    <message>
        <source>File could not be read</source>
        <translation>Nepavyko perskaityti failo</translation>
    </message>
    <message>
        <source>File changed during verification</source>
        <translation>Tikrinant failas pasikeitė</translation>
    </message>
    <message>
        <source>Verification cancelled</source>
        <translation>Patikra atšaukta</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of the summary missing</source>
        <translation>Trūksta suvestinės RFC 3161 laiko žymos</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify for the summary</source>
        <translation>Suvestinės RFC 3161 laiko žyma nepatvirtinta</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified here</source>
        <translation>Čia nepavyko patikrinti RFC 3161 laiko žymos</translation>
    </message>
    <message>
        <source>Archive could not be extracted</source>
        <translation>Nepavyko išskleisti archyvo</translation>
    </message>
    <message>
        <source>Additional issues: %1</source>
        <translation>Papildomos problemos: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust</source>
        <translation>RFC 3161 laiko žyma tarnybos, kuria šis kompiuteris nepasitiki</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file (sealed / actual)</source>
        <translation>Kopija bylos aplanke skiriasi nuo užantspauduoto failo (užantspauduotas / faktinis)</translation>
    </message>
    <message>
        <source>The archive password is wrong</source>
        <translation>Archyvo slaptažodis neteisingas</translation>
    </message>
    <message>
        <source>%1 recorded: %2</source>
        <translation>Užregistruota %1: %2</translation>
    </message>
    <message>
        <source>%1 actual: %2</source>
        <translation>Faktinė %1: %2</translation>
    </message>
    <message>
        <source>Chain of custody row %1: %2</source>
        <translation>Saugojimo grandinės eilutė %1: %2</translation>
    </message>
    <message>
        <source>File named by the chain of custody is not in the package</source>
        <translation>Saugojimo grandinėje nurodyto failo pakete nėra</translation>
    </message>
    <message>
        <source>File differs from its chain-of-custody record (recorded / actual)</source>
        <translation>Failas skiriasi nuo jo įrašo saugojimo grandinėje (užregistruota / faktinė)</translation>
    </message>
    <message>
        <source>Evidence file named by no row of the chain of custody</source>
        <translation>Įrodymo failas, kurio nenurodo jokia saugojimo grandinės eilutė</translation>
    </message>
    <message>
        <source>The chain of custody could not be read</source>
        <translation>Saugojimo grandinės nepavyko perskaityti</translation>
    </message>
    <message>
        <source>Sealed without an RFC 3161 time stamp</source>
        <translation>Užantspauduota be RFC 3161 laiko žymos</translation>
    </message>
    <message>
        <source>Its blockchain time stamp failed too: %1</source>
        <translation>Nepavyko ir blokų grandinės laiko žyma: %1</translation>
    </message>
</context>
<context>
    <name>KalventController</name>
    <message>
        <source>Checking...</source>
        <translation>Tikrinama...</translation>
    </message>
    <message>
        <source>PROCESSED %1 of %2 next url: %3</source>
        <translation>APDOROTA %1 iš %2, kitas URL: %3</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Vykdomas fiksavimas</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>Užbaigiama byla</translation>
    </message>
    <message>
        <source>CASE NOT CLOSED</source>
        <translation>BYLA NEUŽBAIGTA</translation>
    </message>
    <message>
        <source>The acquisition of the automated run was sealed, but its case %1 could not be closed: the case stays open and nothing was published.

%2</source>
        <translation>Automatinio vykdymo fiksavimas užantspauduotas, bet jo bylos %1 nepavyko užbaigti: byla lieka atidaryta ir niekas nepaskelbta.

%2</translation>
    </message>
    <message>
        <source>Creating File Hashes
%1%</source>
        <translation>Kuriamos failų maišos reikšmės
%1%</translation>
    </message>
    <message>
        <source>Case hash list creation failed. Original files were preserved.</source>
        <translation>Nepavyko sukurti bylos maišos reikšmių sąrašo. Originalūs failai išsaugoti.</translation>
    </message>
    <message>
        <source>Compressing Case
Archive %1%</source>
        <translation>Glaudinamas bylos
archyvas %1%</translation>
    </message>
    <message>
        <source>Case archive creation failed. Original files were preserved.</source>
        <translation>Nepavyko sukurti bylos archyvo. Originalūs failai išsaugoti.</translation>
    </message>
    <message>
        <source>Calculating Archive
Hash...</source>
        <translation>Skaičiuojama archyvo
maišos reikšmė...</translation>
    </message>
    <message>
        <source>Creating Report...</source>
        <translation>Kuriama ataskaita...</translation>
    </message>
    <message>
        <source>Timestamping...</source>
        <translation>Dedama laiko žyma...</translation>
    </message>
    <message>
        <source>Case package creation failed. Source files were preserved.</source>
        <translation>Nepavyko sukurti bylos paketo. Šaltinio failai išsaugoti.</translation>
    </message>
    <message>
        <source>Compressing Case
%1%</source>
        <translation>Glaudinama byla
%1%</translation>
    </message>
    <message>
        <source>Case package validation failed. Source files were preserved.</source>
        <translation>Bylos paketo patikra nepavyko. Šaltinio failai išsaugoti.</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Valoma...</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>PALAUKITE</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been deleted.</source>
        <translation>Vykdoma kita bylos failo operacija. Byla neištrinta.</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>Įkeliami duomenys</translation>
    </message>
    <message>
        <source>Reading Cases
%1%</source>
        <translation>Skaitomos bylos
%1%</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>KLAIDA</translation>
    </message>
    <message>
        <source>Data folder does not exist! Please check settings.</source>
        <translation>Duomenų aplanko nėra! Patikrinkite nustatymus.</translation>
    </message>
    <message>
        <source>Please wait for the case file operation to finish, or cancel it first.</source>
        <translation>Palaukite, kol bus baigta bylos failo operacija, arba pirmiausia ją atšaukite.</translation>
    </message>
    <message>
        <source>Unable to load comment. Select the evidence again to retry.</source>
        <translation>Nepavyko įkelti komentaro. Pasirinkite įrodymą dar kartą, kad bandytumėte iš naujo.</translation>
    </message>
    <message>
        <source>The case id is not a valid folder name. The case has not been closed.</source>
        <translation>Bylos ID nėra tinkamas aplanko pavadinimas. Byla neužbaigta.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been closed.</source>
        <translation>Vykdoma kita bylos failo operacija. Byla neužbaigta.</translation>
    </message>
    <message>
        <source>CASE CLOSURE INTERRUPTED</source>
        <translation>BYLOS UŽBAIGIMAS NUTRAUKTAS</translation>
    </message>
    <message>
        <source>An earlier closure of this case was interrupted and could not be finished or undone. Nothing was changed.
%1</source>
        <translation>Ankstesnis šios bylos užbaigimas buvo nutrauktas ir jo nepavyko nei baigti, nei atšaukti. Niekas nepakeista.
%1</translation>
    </message>
    <message>
        <source>CASE CLOSED</source>
        <translation>BYLA UŽBAIGTA</translation>
    </message>
    <message>
        <source>An interrupted closure of this case was finished; its package is complete.
File: %1</source>
        <translation>Nutrauktas šios bylos užbaigimas baigtas; jos paketas išsamus.
Failas: %1</translation>
    </message>
    <message>
        <source>CASE NOT OPEN</source>
        <translation>BYLA NEATIDARYTA</translation>
    </message>
    <message>
        <source>Only an open case can be closed. This case is &quot;%1&quot;; nothing was changed.</source>
        <translation>Užbaigti galima tik atidarytą bylą. Šios bylos būsena – „%1“; niekas nepakeista.</translation>
    </message>
    <message>
        <source>NOT ENOUGH SPACE</source>
        <translation>NEPAKANKA VIETOS</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp</source>
        <translation>RFC 3161 laiko žyma</translation>
    </message>
    <message>
        <source>blockchain time stamp</source>
        <translation>blokų grandinės laiko žyma</translation>
    </message>
    <message>
        <source>The inner payload metadata was unavailable; the ZIP comment was omitted.</source>
        <translation>Vidinės naudingosios apkrovos metaduomenys nepasiekiami; ZIP komentaras praleistas.</translation>
    </message>
    <message>
        <source>The case report could not be made: %1. The case was not closed; original files were preserved.</source>
        <translation>Nepavyko sukurti bylos ataskaitos: %1. Byla neužbaigta; originalūs failai išsaugoti.</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>Trūksta: %1.</translation>
    </message>
    <message>
        <source>The case was saved successfully, but its ZIP comment could not be added.
File: %1
%2</source>
        <translation>Byla sėkmingai išsaugota, bet nepavyko pridėti jos ZIP komentaro.
Failas: %1
%2</translation>
    </message>
    <message>
        <source>The case was saved successfully, but a time stamp could not be obtained.
File: %1</source>
        <translation>Byla sėkmingai išsaugota, bet nepavyko gauti laiko žymos.
Failas: %1</translation>
    </message>
    <message>
        <source>CASE CLOSED WITH WARNING</source>
        <translation>BYLA UŽBAIGTA SU ĮSPĖJIMU</translation>
    </message>
    <message>
        <source>
Case %1: %2.
The record is kept as %3.</source>
        <translation>
Byla %1: %2.
Įrašas išlaikomas kaip %3.</translation>
    </message>
    <message>
        <source>An interrupted closure could not be finished or undone; its files were left as they are.
%1</source>
        <translation>Nutraukto užbaigimo nepavyko nei baigti, nei atšaukti; jo failai palikti tokie, kokie yra.
%1</translation>
    </message>
    <message>
        <source>CASE NEEDS ATTENTION</source>
        <translation>BYLAI REIKIA DĖMESIO</translation>
    </message>
    <message>
        <source>The record of an interrupted closure did not match its case, so nothing of the case was changed and the record was set aside. Check the case before you close it.
%1</source>
        <translation>Nutraukto užbaigimo įrašas neatitiko savo bylos, todėl byloje niekas nepakeista, o įrašas atidėtas. Prieš užbaigdami bylą ją patikrinkite.
%1</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 cannot be read, so the case cannot be closed; nothing was changed.
%2
Set the record aside to close the case again: it is kept under another name.</source>
        <translation>Nepavyko perskaityti nutraukto bylos %1 užbaigimo įrašo, todėl bylos užbaigti negalima; niekas nepakeista.
%2
Atidėkite įrašą, kad galėtumėte vėl užbaigti bylą: jis išlaikomas kitu pavadinimu.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The record was not set aside.</source>
        <translation>Vykdoma kita bylos failo operacija. Įrašas neatidėtas.</translation>
    </message>
    <message>
        <source>NOTHING SET ASIDE</source>
        <translation>NIEKAS NEATIDĖTA</translation>
    </message>
    <message>
        <source>Case %1 has no record of an interrupted closure.</source>
        <translation>Byla %1 neturi nutraukto užbaigimo įrašo.</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 can be read now; the next closure of the case resolves it.</source>
        <translation>Nutraukto bylos %1 užbaigimo įrašą dabar galima perskaityti; kitas bylos užbaigimas jį išspręs.</translation>
    </message>
    <message>
        <source>RECORD SET ASIDE</source>
        <translation>ĮRAŠAS ATIDĖTAS</translation>
    </message>
    <message>
        <source>The record of the interrupted closure of case %1 is kept as %2; nothing else was changed. Check the case before you close it.</source>
        <translation>Nutraukto bylos %1 užbaigimo įrašas išlaikomas kaip %2; daugiau niekas nepakeista. Prieš užbaigdami bylą ją patikrinkite.</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Importo klaida</translation>
    </message>
    <message>
        <source>Open Case Archive</source>
        <translation>Atidaryti bylos archyvą</translation>
    </message>
    <message>
        <source>Case Archive (*.zip)</source>
        <translation>Bylos archyvas (*.zip)</translation>
    </message>
    <message>
        <source>Importing Case</source>
        <translation>Importuojama byla</translation>
    </message>
    <message>
        <source>Invalid Case Archive</source>
        <translation>Netinkamas bylos archyvas</translation>
    </message>
    <message>
        <source>Extracting
%1%</source>
        <translation>Išskleidžiama
%1%</translation>
    </message>
    <message>
        <source>The case package was refused and nothing of it was imported: %1</source>
        <translation>Bylos paketas atmestas ir iš jo niekas neimportuota: %1</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Atidaryti katalogą</translation>
    </message>
    <message>
        <source>Exporting case</source>
        <translation>Eksportuojama byla</translation>
    </message>
    <message>
        <source>Exporting acquisition</source>
        <translation>Eksportuojamas fiksavimas</translation>
    </message>
    <message>
        <source>Exporting evidence package</source>
        <translation>Eksportuojamas įrodymų paketas</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>NEPASIEKIAMA</translation>
    </message>
    <message>
        <source>This command is not available in this version.</source>
        <translation>Ši komanda šioje versijoje nepasiekiama.</translation>
    </message>
    <message>
        <source>Creating Forensic
Acquisition Package</source>
        <translation>Kuriamas ekspertinis
fiksavimo paketas</translation>
    </message>
    <message>
        <source>ACQUISITION RECOVERY REQUIRED</source>
        <translation>REIKIA ATKURTI FIKSAVIMĄ</translation>
    </message>
    <message>
        <source>The acquisition database is missing. Original files were preserved, and the acquisition remains listed as corrupted so it can be recovered or removed explicitly.</source>
        <translation>Trūksta fiksavimo duomenų bazės. Originalūs failai išsaugoti, o fiksavimas lieka sąraše kaip sugadintas, kad jį būtų galima atkurti arba aiškiai pašalinti.</translation>
    </message>
    <message>
        <source>Removing Temporary Domain Data</source>
        <translation>Šalinami laikinieji domeno duomenys</translation>
    </message>
    <message>
        <source>Creating Archive
%1%</source>
        <translation>Kuriamas archyvas
%1%</translation>
    </message>
    <message>
        <source>Creating Report</source>
        <translation>Kuriama ataskaita</translation>
    </message>
    <message>
        <source>The acquisition archive could not be created. Original acquisition files were preserved.</source>
        <translation>Nepavyko sukurti fiksavimo archyvo. Originalūs fiksavimo failai išsaugoti.</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGING FAILED</source>
        <translation>FIKSAVIMO PAKAVIMAS NEPAVYKO</translation>
    </message>
    <message>
        <source>ACQUISITION FINALIZATION FAILED</source>
        <translation>FIKSAVIMO UŽBAIGIMAS NEPAVYKO</translation>
    </message>
    <message>
        <source>The acquisition could not be finalized. Original evidence packages and source files were preserved, and the acquisition remains listed as corrupted for recovery.</source>
        <translation>Nepavyko užbaigti fiksavimo. Originalūs įrodymų paketai ir šaltinio failai išsaugoti, o fiksavimas lieka sąraše kaip sugadintas, kad jį būtų galima atkurti.</translation>
    </message>
    <message>
        <source>Temporary domain data could not be removed, but the acquisition was archived successfully. The retained temporary data will be removed after review if possible, or it can be removed after closing the application.
%1</source>
        <translation>Nepavyko pašalinti laikinųjų domeno duomenų, bet fiksavimas sėkmingai archyvuotas. Išlaikyti laikinieji duomenys bus pašalinti po peržiūros, jei įmanoma, arba juos galima pašalinti uždarius programą.
%1</translation>
    </message>
    <message>
        <source>Acquisition: %1

Saved archive:
%2</source>
        <translation>Fiksavimas: %1

Išsaugotas archyvas:
%2</translation>
    </message>
    <message>
        <source>

Packaging error report inside the archive:
%1</source>
        <translation>

Pakavimo klaidų ataskaita archyve:
%1</translation>
    </message>
    <message>
        <source>

Acquisition error log:
%1</source>
        <translation>

Fiksavimo klaidų žurnalas:
%1</translation>
    </message>
    <message>
        <source>ACQUISITION COMPLETED WITH WARNINGS</source>
        <translation>FIKSAVIMAS BAIGTAS SU ĮSPĖJIMAIS</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>Pasirinktas langas nepasiekiamas. Pasirinkite kitą programą.</translation>
    </message>
    <message>
        <source>Acquisition could not start</source>
        <translation>Nepavyko pradėti fiksavimo</translation>
    </message>
    <message>
        <source>The acquisition startup connection could not be created. Please try starting the acquisition again.</source>
        <translation>Nepavyko sukurti fiksavimo paleidimo ryšio. Pabandykite pradėti fiksavimą dar kartą.</translation>
    </message>
    <message>
        <source>The selected application or screen could not be recorded. Try again or select another source.</source>
        <translation>Nepavyko įrašyti pasirinktos programos ar ekrano. Bandykite dar kartą arba pasirinkite kitą šaltinį.</translation>
    </message>
    <message>
        <source>A screen acquisition is already starting. Please wait.</source>
        <translation>Ekrano fiksavimas jau pradedamas. Palaukite.</translation>
    </message>
    <message>
        <source>The failed acquisition files could not be removed. Please try again.</source>
        <translation>Nepavyko pašalinti nepavykusio fiksavimo failų. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>Vykdomas fiksavimas. Prieš išjungdami, paleisdami iš naujo ar atsijungdami, baikite jį Quorvex programoje.</translation>
    </message>
    <message>
        <source>Acquisition cancelled</source>
        <translation>Fiksavimas atšauktas</translation>
    </message>
    <message>
        <source>Cleaning Up Previous Acquisition Review</source>
        <translation>Valoma ankstesnė fiksavimo peržiūra</translation>
    </message>
    <message>
        <source>REVIEW REFUSED</source>
        <translation>PERŽIŪRA ATMESTA</translation>
    </message>
    <message>
        <source>Browsing Acquisition</source>
        <translation>Naršomas fiksavimas</translation>
    </message>
    <message>
        <source>This acquisition was packaged with warnings. Only available evidence and retained files can be shown; the review may be incomplete. Original source files and packages have been preserved. See %1 inside the acquisition ZIP for packaging details.</source>
        <translation>Šis fiksavimas supakuotas su įspėjimais. Galima parodyti tik prieinamus įrodymus ir išlaikytus failus; peržiūra gali būti neišsami. Originalūs šaltinio failai ir paketai išsaugoti. Pakavimo informaciją žr. %1 fiksavimo ZIP archyve.</translation>
    </message>
    <message>
        <source>

%1 package extraction issue(s) occurred. Exact paths and reasons are recorded in the application log.</source>
        <translation>

Paketų išskleidimo problemų: %1. Tikslūs keliai ir priežastys užregistruoti programos žurnale.</translation>
    </message>
    <message>
        <source>INCOMPLETE ACQUISITION REVIEW</source>
        <translation>NEIŠSAMI FIKSAVIMO PERŽIŪRA</translation>
    </message>
    <message>
        <source>Cancelling Acquisition Review</source>
        <translation>Atšaukiama fiksavimo peržiūra</translation>
    </message>
    <message>
        <source>Acquisition Review Cleanup Failed</source>
        <translation>Nepavyko išvalyti fiksavimo peržiūros</translation>
    </message>
    <message>
        <source>CLEANUP ERROR</source>
        <translation>VALYMO KLAIDA</translation>
    </message>
    <message>
        <source>Acquisition review files could not be cleaned up. Please close the application and try again.</source>
        <translation>Nepavyko išvalyti fiksavimo peržiūros failų. Uždarykite programą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Finishing Acquisition Review</source>
        <translation>Baigiama fiksavimo peržiūra</translation>
    </message>
    <message>
        <source>Acquisition review cleanup is still in progress. Please try again shortly.</source>
        <translation>Fiksavimo peržiūros valymas dar vyksta. Netrukus bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The package %1 was refused and nothing of it was unpacked: %2</source>
        <translation>Paketas %1 atmestas ir iš jo niekas neišskleista: %2</translation>
    </message>
    <message>
        <source>Extracting Case
%1</source>
        <translation>Išskleidžiama byla
%1</translation>
    </message>
    <message>
        <source>Extracting Acquisition
%1%</source>
        <translation>Išskleidžiamas fiksavimas
%1%</translation>
    </message>
    <message>
        <source>Extracting Evidence
%1 of %2 - %3%</source>
        <translation>Išskleidžiami įrodymai
%1 iš %2 – %3%</translation>
    </message>
    <message>
        <source>The evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>Nepavyko išskleisti įrodymų paketo. Prieinami išlaikyti failai vis tiek bus parodyti.</translation>
    </message>
    <message>
        <source>The inner evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>Nepavyko išskleisti vidinio įrodymų archyvo. Jo peržiūra ar failai gali būti nepasiekiami.</translation>
    </message>
    <message>
        <source>Extracting Mail
%1 of %2 - %3%</source>
        <translation>Išskleidžiamas paštas
%1 iš %2 – %3%</translation>
    </message>
    <message>
        <source>The mail evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>Nepavyko išskleisti pašto įrodymų paketo. Prieinami išlaikyti failai vis tiek bus parodyti.</translation>
    </message>
    <message>
        <source>The inner mail evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>Nepavyko išskleisti vidinio pašto įrodymų archyvo. Jo peržiūra ar failai gali būti nepasiekiami.</translation>
    </message>
    <message>
        <source>EXPORT FINISHED</source>
        <translation>EKSPORTAS BAIGTAS</translation>
    </message>
    <message>
        <source>The case package was written to:
%1</source>
        <translation>Bylos paketas įrašytas į:
%1</translation>
    </message>
    <message>
        <source>The acquisition package was written to:
%1</source>
        <translation>Fiksavimo paketas įrašytas į:
%1</translation>
    </message>
    <message>
        <source>The evidence package was written to:
%1</source>
        <translation>Įrodymo paketas įrašytas į:
%1</translation>
    </message>
    <message>
        <source>Review could not start</source>
        <translation>Nepavyko pradėti peržiūros</translation>
    </message>
    <message>
        <source>The browser could not be started. Please try opening the acquisition again.</source>
        <translation>Nepavyko paleisti naršyklės. Atidarykite fiksavimą dar kartą.</translation>
    </message>
    <message>
        <source>Case archive creation failed: an import would refuse it (%1). Original files were preserved.</source>
        <translation>Nepavyko sukurti bylos archyvo: importas jį atmestų (%1). Originalūs failai išsaugoti.</translation>
    </message>
    <message>
        <source>Review ended unexpectedly</source>
        <translation>Peržiūra netikėtai baigėsi</translation>
    </message>
    <message>
        <source>The review window ended unexpectedly. The acquisition&apos;s files are untouched: a review only reads them. You can open the review again.</source>
        <translation>Peržiūros langas netikėtai baigė darbą. Fiksavimo failai nepakeisti: peržiūra juos tik skaito. Peržiūrą galite atidaryti dar kartą.</translation>
    </message>
    <message>
        <source>The import&apos;s working folder could not be created.</source>
        <translation>Nepavyko sukurti importo darbinio aplanko.</translation>
    </message>
    <message>
        <source>The export&apos;s working folder could not be created.</source>
        <translation>Nepavyko sukurti eksporto darbinio aplanko.</translation>
    </message>
    <message>
        <source>You need at least %1 MiB free space on your drive</source>
        <translation>Diske reikia bent %1 MiB laisvos vietos</translation>
    </message>
    <message>
        <source>CASE EXPORT FAILED</source>
        <translation>BYLOS EKSPORTAS NEPAVYKO</translation>
    </message>
    <message>
        <source>ACQUISITION EXPORT FAILED</source>
        <translation>FIKSAVIMO EKSPORTAS NEPAVYKO</translation>
    </message>
    <message>
        <source>EVIDENCE EXPORT FAILED</source>
        <translation>ĮRODYMO EKSPORTAS NEPAVYKO</translation>
    </message>
    <message>
        <source>INTERRUPTED ACQUISITION NOT SEALED</source>
        <translation>NUTRAUKTAS FIKSAVIMAS NEUŽANTSPAUDUOTAS</translation>
    </message>
    <message>
        <source>An acquisition that was interrupted when the case manager ended cannot be sealed: its record %1 cannot be read (%2). Its files were left as they are.</source>
        <translation>Fiksavimo, nutraukto baigus darbą bylų tvarkyklei, negalima užantspauduoti: jo įrašo %1 negalima perskaityti (%2). Jo failai palikti tokie, kokie yra.</translation>
    </message>
    <message>
        <source>Sealing an Interrupted Acquisition</source>
        <translation>Užantspauduojamas nutrauktas fiksavimas</translation>
    </message>
    <message>
        <source>Waiting for the Browser of an Interrupted Acquisition to End</source>
        <translation>Laukiama, kol baigs darbą nutraukto fiksavimo naršyklė</translation>
    </message>
    <message>
        <source>ACQUISITION NOT SEALED</source>
        <translation>FIKSAVIMAS NEUŽANTSPAUDUOTAS</translation>
    </message>
    <message>
        <source>An acquisition of this case is not sealed yet: its browser or its sealing still runs, or the case manager ended before it was sealed and seals it at its next start. The case has not been closed.
%1</source>
        <translation>Vienas šios bylos fiksavimas dar neužantspauduotas: jo naršyklė ar užantspaudavimas dar vykdomi, arba bylų tvarkyklė baigė darbą prieš jį užantspauduodama ir užantspauduos jį kito paleidimo metu. Byla neužbaigta.
%1</translation>
    </message>
    <message>
        <source>Comparing %1 with its seal
%2%</source>
        <translation>%1 lyginamas su jo antspaudu
%2%</translation>
    </message>
    <message>
        <source>Acquisition %1:</source>
        <translation>Fiksavimas %1:</translation>
    </message>
    <message>
        <source>Files of an acquisition of this case differ from what its sealing recorded, or cannot be compared with it. The case has not been closed and nothing of it was changed.
%1</source>
        <translation>Šios bylos fiksavimo failai skiriasi nuo to, ką užregistravo jo užantspaudavimas, arba jų negalima su tuo palyginti. Byla neužbaigta ir niekas joje nepakeista.
%1</translation>
    </message>
    <message>
        <source>The case that you are trying to import is already in your case manager.
Remove that case before you try again.</source>
        <translation>Byla, kurią bandote importuoti, jau yra jūsų bylų tvarkyklėje.
Pašalinkite tą bylą ir bandykite dar kartą.</translation>
    </message>
</context>
<context>
    <name>KalventTextField</name>
    <message>
        <source>Cut</source>
        <translation>Iškirpti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Įklijuoti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Žymėti viską</translation>
    </message>
    <message>
        <source>Please enter %1</source>
        <translation>Įveskite: %1</translation>
    </message>
</context>
<context>
    <name>LateCustodyRows</name>
    <message>
        <source>The chain of custody could not record %1: %2</source>
        <translation>Saugojimo grandinė negalėjo įrašyti %1: %2</translation>
    </message>
    <message>
        <source>The user-activity logs of the chain of custody could not be continued with the rows that the case manager adds after the session: %1</source>
        <translation>Saugojimo grandinės naudotojo veiklos žurnalų nepavyko papildyti eilutėmis, kurias bylų tvarkyklė prideda po seanso: %1</translation>
    </message>
</context>
<context>
    <name>MailAcquisitionForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>DĖMESIO</translation>
    </message>
    <message>
        <source>Please enter mail server!</source>
        <translation>Įveskite pašto serverį!</translation>
    </message>
    <message>
        <source>Please enter mail user!</source>
        <translation>Įveskite pašto naudotoją!</translation>
    </message>
    <message>
        <source>Please enter mail password!</source>
        <translation>Įveskite pašto slaptažodį!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>KLAIDA</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Ryšys nepavyko</translation>
    </message>
    <message>
        <source>Connection Successful</source>
        <translation>Prisijungta sėkmingai</translation>
    </message>
    <message>
        <source>NEW MAIL ACQUISITION (BETA)</source>
        <translation>NAUJAS PAŠTO FIKSAVIMAS (BETA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>Fiksavimo ID</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>įveskite fiksavimo ID</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Tyrėjas</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>įveskite tyrėją</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Fiksavimo pavadinimas</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>įveskite fiksavimo pavadinimą</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>įveskite komentarą</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveris</translation>
    </message>
    <message>
        <source>type in server</source>
        <translation>įveskite serverį</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Prievadas</translation>
    </message>
    <message>
        <source>type in port</source>
        <translation>įveskite prievadą</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Naudotojo vardas</translation>
    </message>
    <message>
        <source>type in user name</source>
        <translation>įveskite naudotojo vardą</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>type in password</source>
        <translation>įveskite slaptažodį</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>TIKRINTI</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Fiksavimo parinktys:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Vaizdo įrašymas</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Kiekvieną įrodymo ataskaitą išsaugoti internete</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Kai įjungta, kiekviena fiksavimo metu sukurta įrodymo ataskaita bus išsaugota internete ir ją galės gauti kiekvienas, turintis ataskaitoje išspausdintą URL arba QR kodą.
Įrodymo ataskaitoje nurodomas įrodymo savininkas, pasirinktas jūsų internetiniame naudotojo profilyje.
Šios parinkties atšaukti negalima, nes tai pažeistų saugojimo grandinės vientisumą ir kontrolinis kodas nebeatitiktų.
Sukurtos įrodymo ataskaitos nebegalima pakeisti nepanaikinus viso įrodymo vientisumo</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Įrodymų laiko žyma realiuoju laiku</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Valdo atskirų įrodymų žymėjimą laiko žymomis fiksavimo metu. Kai išjungta, įrodymams nededamos nei FreeTSA, nei blokų grandinės laiko žymos; pačiam fiksavimui laiko žyma vis tiek dedama jį užbaigiant.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>PRADĖTI NAUJĄ FIKSAVIMĄ</translation>
    </message>
    <message>
        <source>Login Refused</source>
        <translation>Prisijungimas atmestas</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dear User, a minimum of 8GB ram and 4 cores are required to run this Application. Your actual resources are: %2 GB ram and %1 cores.</source>
        <translation>Gerbiamas naudotojau, šiai programai paleisti reikia bent 8 GB RAM ir 4 branduolių. Jūsų dabartiniai ištekliai: RAM – %2 GB, branduolių – %1.</translation>
    </message>
    <message>
        <source>Only one instance allowed</source>
        <translation>Leidžiamas tik vienas egzempliorius</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Nėra interneto ryšio</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dėmesio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
</context>
<context>
    <name>MobileAcquisitionForm</name>
    <message>
        <source>ACQUISITION COULD NOT START</source>
        <translation>NEPAVYKO PRADĖTI FIKSAVIMO</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>Pasirinktas langas nepasiekiamas. Pasirinkite kitą programą.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>DĖMESIO</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>Pasirinkite įrenginį!</translation>
    </message>
    <message>
        <source>NEW SCREEN ACQUISITION</source>
        <translation>NAUJAS EKRANO FIKSAVIMAS</translation>
    </message>
    <message>
        <source>NEW ANDROID MOBILE LIVE ACQUISITION (BETA)</source>
        <translation>NAUJAS TIESIOGINIS ANDROID MOBILIOJO ĮRENGINIO FIKSAVIMAS (BETA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>Fiksavimo ID</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>įveskite fiksavimo ID</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Tyrėjas</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>įveskite tyrėją</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Fiksavimo pavadinimas</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>įveskite fiksavimo pavadinimą</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>įveskite komentarą</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Visas ekranas</translation>
    </message>
    <message>
        <source>Screen region</source>
        <translation>Ekrano sritis</translation>
    </message>
    <message>
        <source>Application window</source>
        <translation>Programos langas</translation>
    </message>
    <message>
        <source>Change region</source>
        <translation>Keisti sritį</translation>
    </message>
    <message>
        <source>Select region</source>
        <translation>Pasirinkti sritį</translation>
    </message>
    <message>
        <source>Capture source</source>
        <translation>Įrašymo šaltinis</translation>
    </message>
    <message>
        <source>Compatible mobile device</source>
        <translation>Suderinamas mobilusis įrenginys</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atnaujinti</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Fiksavimo parinktys:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Vaizdo įrašymas</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Kiekvieną įrodymo ataskaitą išsaugoti internete</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Kai įjungta, kiekviena fiksavimo metu sukurta įrodymo ataskaita bus išsaugota internete ir ją galės gauti kiekvienas, turintis ataskaitoje išspausdintą URL arba QR kodą.
Įrodymo ataskaitoje nurodomas įrodymo savininkas, pasirinktas jūsų internetiniame naudotojo profilyje.
Šios parinkties atšaukti negalima, nes tai pažeistų saugojimo grandinės vientisumą ir kontrolinis kodas nebeatitiktų.
Sukurtos įrodymo ataskaitos nebegalima pakeisti nepanaikinus viso įrodymo vientisumo</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Įrodymų laiko žyma realiuoju laiku</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Valdo atskirų įrodymų žymėjimą laiko žymomis fiksavimo metu. Kai išjungta, įrodymams nededamos nei FreeTSA, nei blokų grandinės laiko žymos; pačiam fiksavimui laiko žyma vis tiek dedama jį užbaigiant.</translation>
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
        <translation>Trumpa instrukcija, kaip prijungti Android prie kompiuterio per USB:
1. Įjunkite kūrėjo režimą:
• Eikite į Nustatymai → Apie telefoną → Versijos numeris → bakstelėkite 7 kartus.
• Jei prašoma, įveskite slaptažodį.
2. Įjunkite USB derinimą:
• Grįžkite į Nustatymai → Sistema → Kūrėjo parinktys → įjunkite USB derinimą.
3. Prijunkite telefoną prie kompiuterio:
• Naudokite USB kabelį.
• Telefono USB derinimo užklausoje bakstelėkite „Leisti“.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>PRADĖTI NAUJĄ FIKSAVIMĄ</translation>
    </message>
    <message>
        <source>Select the screen region to record before starting the acquisition.</source>
        <translation>Prieš pradėdami fiksavimą pasirinkite įrašomą ekrano sritį.</translation>
    </message>
    <message>
        <source>Select the application window to record before starting the acquisition.</source>
        <translation>Prieš pradėdami fiksavimą pasirinkite įrašomą programos langą.</translation>
    </message>
    <message>
        <source>%1 (cannot be recorded)</source>
        <translation>%1 (negalima įrašyti)</translation>
    </message>
    <message>
        <source>Region: %1 pixels, its top left corner at %2 on the screen</source>
        <translation>Sritis: %1 taškų, jos viršutinis kairysis kampas ekrane ties %2</translation>
    </message>
    <message>
        <source>This window does not name its process (it has no %1), so the recording could not tell it from a window that later takes its place: it cannot be recorded. Record the screen region it covers instead.</source>
        <translation>Šis langas nenurodo savo proceso (neturi %1), todėl įrašas negalėtų jo atskirti nuo lango, kuris vėliau užimtų jo vietą: jo įrašyti negalima. Vietoj to įrašykite ekrano sritį, kurią jis dengia.</translation>
    </message>
</context>
<context>
    <name>OsintEditor</name>
    <message>
        <source>Domain</source>
        <translation>Domenas</translation>
    </message>
    <message>
        <source>ADD NEW</source>
        <translation>PRIDĖTI NAUJĄ</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>IŠTRINTI</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Domeno vardas</translation>
    </message>
    <message>
        <source>Enter Domain Here</source>
        <translation>Čia įveskite domeną</translation>
    </message>
    <message>
        <source>HTML Tag Name</source>
        <translation>HTML žymės pavadinimas</translation>
    </message>
    <message>
        <source>Enter HTML Tag Here</source>
        <translation>Čia įveskite HTML žymę</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Reguliarusis reiškinys</translation>
    </message>
    <message>
        <source>Enter Regex here one per line</source>
        <translation>Čia įveskite reguliariuosius reiškinius, po vieną eilutėje</translation>
    </message>
    <message>
        <source>Save the Domain</source>
        <translation>Išsaugoti domeną</translation>
    </message>
    <message>
        <source>Delete the expander rule of the domain &quot;%1&quot;?</source>
        <translation>Ištrinti domeno „%1“ išskleidiklio taisyklę?</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>External Proxy Settings:</source>
        <translation>Išorinio tarpinio serverio nustatymai:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>Tarpinio serverio IP:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>Tarpinio serverio IP</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Tarpinio serverio prievadas</translation>
    </message>
    <message>
        <source>type in Proxy Port</source>
        <translation>įveskite tarpinio serverio prievadą</translation>
    </message>
    <message>
        <source>Proxy User Name</source>
        <translation>Tarpinio serverio naudotojo vardas</translation>
    </message>
    <message>
        <source>type in Proxy User Name</source>
        <translation>įveskite tarpinio serverio naudotojo vardą</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Tarpinio serverio slaptažodis</translation>
    </message>
    <message>
        <source>type in Proxy Password</source>
        <translation>įveskite tarpinio serverio slaptažodį</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tarpinio serverio tipas</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tikrinti ryšį</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Tikrinama...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Ryšys nepavyko</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Ryšys sėkmingas</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
    <message>
        <source>USE THIS PROXY</source>
        <translation>NAUDOTI ŠĮ TARPINĮ SERVERĮ</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neprisijungta</translation>
    </message>
</context>
<context>
    <name>ProxyManager</name>
    <message>
        <source>ATTENTION</source>
        <translation>DĖMESIO</translation>
    </message>
    <message>
        <source>Proxies</source>
        <translation>Tarpiniai serveriai</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Add a new proxy to the list</source>
        <translation>Pridėti naują tarpinį serverį į sąrašą</translation>
    </message>
    <message>
        <source>Edit selected proxy</source>
        <translation>Redaguoti pasirinktą tarpinį serverį</translation>
    </message>
    <message>
        <source>Deletes selected proxy from the list</source>
        <translation>Ištrina pasirinktą tarpinį serverį iš sąrašo</translation>
    </message>
    <message>
        <source>Delete the proxy &quot;%1&quot; (%2)?</source>
        <translation>Ištrinti tarpinį serverį „%1“ (%2)?</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Aplankas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Failas</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 failas</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Diskas</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device ID</source>
        <translation>Įrenginio ID</translation>
    </message>
</context>
<context>
    <name>ReportCustomization</name>
    <message>
        <source>Could not create the report preview.</source>
        <translation>Nepavyko sukurti ataskaitos peržiūros.</translation>
    </message>
    <message>
        <source>The selected image could not be loaded.</source>
        <translation>Nepavyko įkelti pasirinkto vaizdo.</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Fiksavimas</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Įrodymas</translation>
    </message>
    <message>
        <source>Refresh Preview</source>
        <translation>Atnaujinti peržiūrą</translation>
    </message>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>Nepavyko įkelti PDF peržiūros.</translation>
    </message>
    <message>
        <source>The report preview is no longer available.</source>
        <translation>Ataskaitos peržiūra nebepasiekiama.</translation>
    </message>
    <message>
        <source>Could not open the report preview.</source>
        <translation>Nepavyko atidaryti ataskaitos peržiūros.</translation>
    </message>
    <message>
        <source>Save Report Preview</source>
        <translation>Išsaugoti ataskaitos peržiūrą</translation>
    </message>
    <message>
        <source>Could not save the report preview.</source>
        <translation>Nepavyko išsaugoti ataskaitos peržiūros.</translation>
    </message>
    <message>
        <source>Save Preview</source>
        <translation>Išsaugoti peržiūrą</translation>
    </message>
    <message>
        <source>The preview is being made.</source>
        <translation>Peržiūra kuriama.</translation>
    </message>
    <message>
        <source>Tick &quot;%1&quot; to give the report header an image, a title and a subtitle of your own.</source>
        <translation>Pažymėkite „%1“, kad ataskaitos antraštėje būtų jūsų pasirinktas vaizdas, pavadinimas ir paantraštė.</translation>
    </message>
</context>
<context>
    <name>ReportPdfPreview</name>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>Nepavyko įkelti PDF peržiūros.</translation>
    </message>
</context>
<context>
    <name>ScreenRegionSelector</name>
    <message>
        <source>Move the region or drag its edges, then take it with the toolbar&apos;s camera button. Escape cancels.</source>
        <translation>Perkelkite sritį arba tempkite jos kraštus, tada paimkite ją įrankių juostos fotoaparato mygtuku. Escape atšaukia.</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>Tempkite per ekraną, kad pažymėtumėte sritį. Escape atšaukia.</translation>
    </message>
</context>
<context>
    <name>SealedCopies</name>
    <message>
        <source>The values shown here are read from the copy in the case folder, not from the sealed package.</source>
        <translation>Čia rodomos reikšmės nuskaitytos iš kopijos bylos aplanke, o ne iš užantspauduoto paketo.</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file: %1</source>
        <translation>Kopija bylos aplanke skiriasi nuo užantspauduoto failo: %1</translation>
    </message>
    <message>
        <source>At the last integrity check, the copy in the case folder differed from the sealed file: %1</source>
        <translation>Per paskutinę vientisumo patikrą kopija bylos aplanke skyrėsi nuo užantspauduoto failo: %1</translation>
    </message>
    <message>
        <source>The copy is no longer in the case folder.</source>
        <translation>Kopijos bylos aplanke nebėra.</translation>
    </message>
    <message>
        <source>The copy matches the sealed file now; the next integrity check will clear the mark.</source>
        <translation>Kopija dabar sutampa su užantspauduotu failu; kita vientisumo patikra pašalins žymą.</translation>
    </message>
    <message>
        <source>SHA2_256 of the sealed file: %1</source>
        <translation>Užantspauduoto failo SHA2_256: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy at the check: %1</source>
        <translation>Kopijos SHA2_256 patikros metu: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy now: %1</source>
        <translation>Kopijos SHA2_256 dabar: %1</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Processing</source>
        <translation>Apdorojama</translation>
    </message>
    <message>
        <source>Closing review window...</source>
        <translation>Uždaromas peržiūros langas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Close review window</source>
        <translation>Uždaryti peržiūros langą</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Sukurti pagalbos užklausą</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Pranešti apie klaidą</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Prašyti naujos funkcijos</translation>
    </message>
    <message>
        <source>Support
Ticket</source>
        <translation>Pagalbos
užklausa</translation>
    </message>
    <message>
        <source>New
Feature
Request</source>
        <translation>Naujos
funkcijos
prašymas</translation>
    </message>
    <message>
        <source>Report
a Bug</source>
        <translation>Pranešti
apie klaidą</translation>
    </message>
</context>
<context>
    <name>TextArea</name>
    <message>
        <source>Cut</source>
        <translation>Iškirpti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Įklijuoti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Žymėti viską</translation>
    </message>
</context>
<context>
    <name>UntrustedStampText</name>
    <message>
        <source>Signed by %1 at %2.</source>
        <translation>Pasirašė %1 %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate to %1.</source>
        <translation>Kad pasitikėtumėte šia tarnyba, pridėkite jos CA sertifikatą į %1.</translation>
    </message>
    <message>
        <source>the case summary (%1)</source>
        <translation>bylos santrauka (%1)</translation>
    </message>
    <message>
        <source>the archive of acquisition %1 (%2)</source>
        <translation>fiksavimo %1 archyvas (%2)</translation>
    </message>
    <message>
        <source>the package of evidence %1 (%2)</source>
        <translation>įrodymo %1 paketas (%2)</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate %1 to %2.</source>
        <translation>Kad pasitikėtumėte šia tarnyba, pridėkite jos CA sertifikatą %1 į %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add the certificate of its CA %1 to %2. The time stamp does not carry that certificate, so its fingerprint cannot be shown here: take it from the authority.</source>
        <translation>Kad pasitikėtumėte šia tarnyba, pridėkite jos CA %1 sertifikatą į %2. Laiko žymoje šio sertifikato nėra, todėl jo kontrolinio kodo čia parodyti negalima: gaukite jį iš tarnybos.</translation>
    </message>
    <message>
        <source>%1 (SHA2_256 fingerprint %2)</source>
        <translation>%1 (SHA2_256 piršto atspaudas %2)</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>QUORVEX CLOUD</source>
        <translation>QUORVEX DEBESIJA</translation>
    </message>
    <message>
        <source>QUORVEX</source>
        <translation>QUORVEX</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>PALAUKITE</translation>
    </message>
    <message>
        <source>Please finish or cancel the case file operation before closing Quorvex.</source>
        <translation>Prieš uždarydami Quorvex baikite arba atšaukite bylos failo operaciją.</translation>
    </message>
    <message>
        <source>Review required before use</source>
        <translation>Prieš naudojant būtina peržiūrėti</translation>
    </message>
    <message>
        <source>This acquisition may contain unexpected issues (e.g., playback or capture anomalies). Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Šiame fiksavime gali būti netikėtų problemų (pvz., atkūrimo ar įrašymo anomalijų). Prieš naudodami fiksavimo rezultatus išorėje ar pateikdami juos teisėjui, juos peržiūrėkite.</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>Ruošiama fiksavimo peržiūra</translation>
    </message>
    <message>
        <source>CLOSURE RECORD UNREADABLE</source>
        <translation>UŽBAIGIMO ĮRAŠAS NEPERSKAITOMAS</translation>
    </message>
    <message>
        <source>SET ASIDE</source>
        <translation>ATIDĖTI</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>IŠLAIKYTI</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importuota sėkmingai</translation>
    </message>
    <message>
        <source>Case Successfully Imported</source>
        <translation>Byla sėkmingai importuota</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>Užbaigiama byla</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Importo klaida</translation>
    </message>
    <message>
        <source>Drop one case archive at a time.</source>
        <translation>Nutempkite po vieną bylos archyvą.</translation>
    </message>
    <message>
        <source>Close Quorvex</source>
        <translation>Uždaryti Quorvex</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Naudotojo vardas:</translation>
    </message>
    <message>
        <source>SYSTEM TIME:</source>
        <translation>SISTEMOS LAIKAS:</translation>
    </message>
    <message>
        <source>QUORVEX VIEWER - Ver. %1</source>
        <translation>QUORVEX VIEWER – vers. %1</translation>
    </message>
    <message>
        <source>%1 - Ver. %2</source>
        <translation>%1 – vers. %2</translation>
    </message>
    <message>
        <source>Review Later</source>
        <translation>Peržiūrėti vėliau</translation>
    </message>
    <message>
        <source>Review Now</source>
        <translation>Peržiūrėti dabar</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>Slaptažodis buvo neteisingas. Įveskite jį dar kartą.</translation>
    </message>
    <message>
        <source>This acquisition was completed with these issues:
%1

Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Šis fiksavimas baigtas su šiomis problemomis:
%1

Prieš naudodami fiksavimo rezultatus išorėje ar pateikdami juos teisėjui, juos peržiūrėkite.</translation>
    </message>
    <message>
        <source>The case package was closed with a password: type it to import the case.</source>
        <translation>Bylos paketas uždarytas su slaptažodžiu: įveskite jį, kad importuotumėte bylą.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the acquisition.</source>
        <translation>Byla uždaryta su slaptažodžiu: įveskite jį, kad eksportuotumėte fiksavimą.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the evidence.</source>
        <translation>Byla uždaryta su slaptažodžiu: įveskite jį, kad eksportuotumėte įrodymą.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to open the acquisition for review.</source>
        <translation>Byla uždaryta su slaptažodžiu: įveskite jį, kad atvertumėte fiksavimą peržiūrai.</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close window</source>
        <translation>Uždaryti langą</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Sumažinti langą</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Atkurti langą</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Išdidinti langą</translation>
    </message>
</context>
</TS>
