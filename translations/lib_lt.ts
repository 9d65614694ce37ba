<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>Acquisition</name>
    <message>
        <source>Mobile Acquisition</source>
        <translation>Mobiliojo įrenginio fiksavimas</translation>
    </message>
    <message>
        <source>Mail Acquisition</source>
        <translation>Pašto fiksavimas</translation>
    </message>
    <message>
        <source>Full Screen Acquisition</source>
        <translation>Viso ekrano fiksavimas</translation>
    </message>
    <message>
        <source>Region Screen Acquisition</source>
        <translation>Ekrano srities fiksavimas</translation>
    </message>
    <message>
        <source>App Window Acquisition</source>
        <translation>Programos lango fiksavimas</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Ekrano fiksavimas</translation>
    </message>
    <message>
        <source>Web Acquisition</source>
        <translation>Žiniatinklio fiksavimas</translation>
    </message>
    <message>
        <source>The acquisition was archived with packaging warnings. See %1 inside the ZIP for affected files, reasons and previous attempts. Original source files were retained for recovery.</source>
        <translation>Fiksavimas archyvuotas su pakavimo įspėjimais. Paveiktus failus, priežastis ir ankstesnius bandymus žr. %1 ZIP archyve. Originalūs šaltinio failai išlaikyti atkūrimui.</translation>
    </message>
    <message>
        <source>The additional acquisition copy directory is unavailable: %1</source>
        <translation>Papildomos fiksavimo kopijos katalogas nepasiekiamas: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be written: %1</source>
        <translation>Nepavyko įrašyti papildomos fiksavimo kopijos: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be published: %1</source>
        <translation>Nepavyko paskelbti papildomos fiksavimo kopijos: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy failed integrity validation: %1</source>
        <translation>Papildoma fiksavimo kopija neišlaikė vientisumo patikros: %1</translation>
    </message>
    <message>
        <source> Its previous copy could not be fully restored; check the destination and its .replaced-* backup files.</source>
        <translation> Ankstesnės jos kopijos nepavyko visiškai atkurti; patikrinkite paskirties vietą ir jos .replaced-* atsarginius failus.</translation>
    </message>
    <message>
        <source>An earlier sealing left something other than an archive at %1. It was left unchanged and nothing was packed again.</source>
        <translation>Ankstesnis užantspaudavimas vietoje %1 paliko ne archyvą. Tai palikta nepakeista ir niekas nebuvo supakuota iš naujo.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, cannot be read completely. It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>Ankstesnio užantspaudavimo archyvo %1 nepavyksta perskaityti visiškai. Jis paliktas nepakeistas ir niekas nebuvo supakuota iš naujo; likę šaltinio failai išlaikyti.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, does not match its hash list (%2). It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>Ankstesnio užantspaudavimo archyvas %1 neatitinka savo maišos reikšmių sąrašo (%2). Jis paliktas nepakeistas ir niekas nebuvo supakuota iš naujo; likę šaltinio failai išlaikyti.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, changed while it was checked. Nothing was packed again.</source>
        <translation>Ankstesnio užantspaudavimo archyvas %1 pasikeitė jį tikrinant. Niekas nebuvo supakuota iš naujo.</translation>
    </message>
    <message>
        <source>This acquisition was sealed before (%1 exists), but its archive %2 is missing. Nothing was packed, so that the sealed record is not replaced by an incomplete one.</source>
        <translation>Šis fiksavimas jau buvo užantspauduotas (%1 yra), bet jo archyvo %2 trūksta. Niekas nesupakuota, kad užantspauduotas įrašas nebūtų pakeistas neišsamiu.</translation>
    </message>
    <message>
        <source>The record of an interrupted sealing, %1, cannot be read. Nothing was changed.</source>
        <translation>Nepavyksta perskaityti nutraukto užantspaudavimo įrašo %1. Niekas nepakeista.</translation>
    </message>
    <message>
        <source>The acquisition already has a summary, %1, that does not record its archive %2. Nothing was changed.</source>
        <translation>Fiksavimas jau turi suvestinę %1, kurioje neužregistruotas jo archyvas %2. Niekas nepakeista.</translation>
    </message>
    <message>
        <source>An interrupted sealing of this acquisition was sealing another archive than %1. Nothing was changed; see %2.</source>
        <translation>Nutrauktas šio fiksavimo užantspaudavimas antspaudavo kitą archyvą nei %1. Niekas nepakeista; žr. %2.</translation>
    </message>
</context>
<context>
    <name>AcquisitionDatabase</name>
    <message>
        <source>Corrupted</source>
        <translation>Sugadintas</translation>
    </message>
</context>
<context>
    <name>AcquisitionMeta</name>
    <message>
        <source>Video Recording was disabled</source>
        <translation>Vaizdo įrašymas buvo išjungtas</translation>
    </message>
    <message>
        <source>Network traffic was disabled</source>
        <translation>Tinklo srauto įrašymas buvo išjungtas</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
</context>
<context>
    <name>AcquisitionName</name>
    <message>
        <source>[bulk] %1</source>
        <extracomment>A batch acquisition&apos;s name: &quot;bulk&quot; marks an acquisition of a batch of addresses; %1 is the name it was given.</extracomment>
        <translation>[masinis] %1</translation>
    </message>
</context>
<context>
    <name>BlockchainRecord</name>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Įrodymo blokų grandinės laiko žyma išjungta laiškų fiksavimams. Žr. fiksavimo laiko žymą.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Įrodymo blokų grandinės laiko žyma išjungta masiniams fiksavimams. Žr. fiksavimo laiko žymą.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Įrodymo blokų grandinės laiko žyma išjungta laiškų fiksavimams. Žr. fiksavimo laiko žymą.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Įrodymo blokų grandinės laiko žyma išjungta masiniams fiksavimams. Žr. fiksavimo laiko žymą.</translation>
    </message>
    <message>
        <source>Blockchain timestamp API did not respond within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>Blokų grandinės laiko žymų API neatsakė per %1 ms</translation>
    </message>
    <message>
        <source>Blockchain timestamp API is unavailable: %1</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;).</extracomment>
        <translation>Blokų grandinės laiko žymų API nepasiekiama: %1</translation>
    </message>
    <message>
        <source>Blockchain timestamp API returned an invalid or mismatched response</source>
        <translation>Blokų grandinės laiko žymų API grąžino netinkamą arba neatitinkantį atsakymą</translation>
    </message>
    <message>
        <source>the service&apos;s answer was invalid or did not concern the request</source>
        <translation>paslaugos atsakymas buvo netinkamas arba nesusijęs su užklausa</translation>
    </message>
    <message>
        <source>its receipt could not be written</source>
        <translation>jo kvito nepavyko įrašyti</translation>
    </message>
    <message>
        <source>the receipt of an earlier submission could not be removed</source>
        <translation>ankstesnio pateikimo kvito nepavyko pašalinti</translation>
    </message>
</context>
<context>
    <name>BrowserProcess</name>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>Nepavyko paleisti serverio: %1.</translation>
    </message>
</context>
<context>
    <name>CaptureFailure</name>
    <message>
        <source>tshark was ended by signal %1 and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number.</extracomment>
        <translation>tshark nutrauktas signalu %1 ir neparašė jokio klaidos pranešimo</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1: %2</source>
        <extracomment>%1 is the signal&apos;s number, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark nutrauktas signalu %1: %2</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1 and wrote no error message</source>
        <extracomment>%1 is the exit code.</extracomment>
        <translation>tshark baigė darbą su išėjimo kodu %1 ir neparašė jokio klaidos pranešimo</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1: %2</source>
        <extracomment>%1 is the exit code, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark baigė darbą su išėjimo kodu %1: %2</translation>
    </message>
    <message>
        <source>The tshark program could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nepavyko paleisti programos tshark: %1</translation>
    </message>
    <message>
        <source>The tshark program must be set by its absolute path: %1</source>
        <extracomment>%1 is the configured program.</extracomment>
        <translation>Programa tshark turi būti nurodyta absoliučiuoju keliu: %1</translation>
    </message>
    <message>
        <source>the capture file is empty</source>
        <translation>srauto įrašo failas tuščias</translation>
    </message>
    <message>
        <source>the capture ended as the case manager ended</source>
        <translation>srauto įrašas baigėsi, kai bylų tvarkyklė baigė darbą</translation>
    </message>
    <message>
        <source>the capture file is empty: %1</source>
        <extracomment>%1 is tshark&apos;s own message.</extracomment>
        <translation>srauto įrašo failas tuščias: %1</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2) and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;).</extracomment>
        <translation>tshark nutrauktas signalu %1 (%2) ir neparašė jokio klaidos pranešimo</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2): %3</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;), %3 tshark&apos;s own message.</extracomment>
        <translation>tshark nutrauktas signalu %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Atvira</translation>
    </message>
</context>
<context>
    <name>CertificateRecord</name>
    <message>
        <source>TLS_CERTIFICATE_OBSERVATION</source>
        <translation>TLS SERTIFIKATO STEBĖJIMAS</translation>
    </message>
    <message>
        <source>PUBLIC</source>
        <translation>VIEŠASIS</translation>
    </message>
    <message>
        <source>PRIVATE</source>
        <translation>PRIVATUSIS</translation>
    </message>
    <message>
        <source>OPAQUE</source>
        <translation>NEPERMATOMAS</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <source>Fractional seconds may contain at most three digits.</source>
        <translation>Sekundžių trupmeninėje dalyje gali būti ne daugiau kaip trys skaitmenys.</translation>
    </message>
    <message>
        <source>The selected local time does not exist because of a daylight-saving transition.</source>
        <translation>Pasirinkto vietos laiko nėra dėl perėjimo prie vasaros laiko.</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Vietos laikas</translation>
    </message>
    <message>
        <source>Unix milliseconds</source>
        <translation>Unix milisekundės</translation>
    </message>
    <message>
        <source>Unix seconds</source>
        <translation>Unix sekundės</translation>
    </message>
    <message>
        <source>Before daylight-saving transition</source>
        <translation>Prieš vasaros laiko perėjimą</translation>
    </message>
    <message>
        <source>After daylight-saving transition</source>
        <translation>Po vasaros laiko perėjimo</translation>
    </message>
    <message>
        <source>Enter a signed whole-number Unix timestamp.</source>
        <translation>Įveskite sveikąjį Unix laiko žymos skaičių su ženklu.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported range.</source>
        <translation>Unix laiko žyma nepatenka į palaikomą intervalą.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported date range.</source>
        <translation>Unix laiko žyma nepatenka į palaikomą datų intervalą.</translation>
    </message>
    <message>
        <source>Enter a supported date/time value.</source>
        <translation>Įveskite palaikomą datos / laiko reikšmę.</translation>
    </message>
    <message>
        <source>Date/time is outside the supported range.</source>
        <translation>Data / laikas nepatenka į palaikomą intervalą.</translation>
    </message>
    <message>
        <source>Unsupported time conversion.</source>
        <translation>Nepalaikomas laiko konvertavimas.</translation>
    </message>
    <message>
        <source>Enter a date/time or Unix timestamp.</source>
        <translation>Įveskite datą / laiką arba Unix laiko žymą.</translation>
    </message>
</context>
<context>
    <name>CookieRecord</name>
    <message>
        <source>A second OVERWRITE removal arrived before an INSERTED replacement for the first one. The first removal is retained as an unpaired removal.</source>
        <translation>Antrasis pašalinimas PERRAŠYMU atėjo anksčiau nei pirmojo ĮTERPTA pakeitimas. Pirmasis pašalinimas išsaugomas kaip pašalinimas be poros.</translation>
    </message>
    <message>
        <source>Best-effort update: the cookie signals showed an OVERWRITE removal of the previous cookie followed by the INSERTED replacement for the same cookie identity.</source>
        <translation>Apytikslis atnaujinimas: slapukų signalai parodė ankstesnio slapuko pašalinimą PERRAŠYMU, po kurio sekė ĮTERPTA pakeitimas tai pačiai slapuko tapatybei.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause. The cookie identity was already present only because the snapshot reply overtook this live change; the change remains ADDED.</source>
        <translation>Slapukų signalai nurodė priežastį ĮTERPTA. Slapuko tapatybė jau buvo tik todėl, kad momentinės kopijos atsakymas aplenkė šį tiesioginį pakeitimą; pakeitimas lieka PRIDĖTA.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause for a new cookie identity.</source>
        <translation>Slapukų signalai nurodė priežastį ĮTERPTA naujai slapuko tapatybei.</translation>
    </message>
    <message>
        <source>The cookie signals reported INSERTED_NO_CHANGE_OVERWRITE; the stored cookie did not change and is not classified as removed.</source>
        <translation>Slapukų signalai nurodė ĮTERPTA BE PAKEITIMO PERRAŠANT; saugomas slapukas nepasikeitė ir nelaikomas pašalintu.</translation>
    </message>
    <message>
        <source>The cookie signals reported a cookie removal classified as %1.</source>
        <extracomment>%1 is the removal&apos;s cause.</extracomment>
        <translation>Slapukų signalai nurodė slapuko pašalinimą, priskirtą kategorijai %1.</translation>
    </message>
    <message>
        <source>An OVERWRITE removal had no INSERTED replacement before recorder finalization and was retained as an unpaired removal.</source>
        <translation>Pašalinimas PERRAŠYMU neturėjo ĮTERPTA pakeitimo iki įrašymo užbaigimo ir buvo išsaugotas kaip pašalinimas be poros.</translation>
    </message>
    <message>
        <source>Cookie was present in the startup snapshot, but an overlapping live change for the same cookie identity was already observed. The snapshot item is retained without rolling back the live recorder state.</source>
        <translation>Slapukas buvo paleidimo momentinėje kopijoje, bet tos pačios slapuko tapatybės persidengiantis tiesioginis pakeitimas jau buvo užfiksuotas. Momentinės kopijos įrašas išsaugomas, neatšaukiant tiesioginės įrašymo būsenos.</translation>
    </message>
    <message>
        <source>Cookie was returned by the completed startup snapshot.</source>
        <translation>Slapuką grąžino baigta paleidimo momentinė kopija.</translation>
    </message>
    <message>
        <source>The startup cookie snapshot callback reported failure; live change capture remains active.</source>
        <translation>Paleidimo slapukų momentinės kopijos atgalinis iškvietimas pranešė apie nesėkmę; tiesioginių pakeitimų fiksavimas lieka aktyvus.</translation>
    </message>
    <message>
        <source>The live listener is registered before snapshot retrieval, so there is no capture gap. Snapshot replies and live changes may overlap; overlapping snapshot rows never replace live state.</source>
        <translation>Tiesioginis klausytojas užregistruojamas prieš gaunant momentinę kopiją, todėl spragų nėra. Momentinės kopijos atsakymai ir tiesioginiai pakeitimai gali persidengti; persidengiančios momentinės kopijos eilutės niekada nepakeičia tiesioginės būsenos.</translation>
    </message>
    <message>
        <source>INSERTED</source>
        <translation>ĮTERPTA</translation>
    </message>
    <message>
        <source>EXPLICIT</source>
        <translation>AIŠKIAI NURODYTA</translation>
    </message>
    <message>
        <source>UNKNOWN_DELETION</source>
        <translation>NEŽINOMAS IŠTRYNIMAS</translation>
    </message>
    <message>
        <source>OVERWRITE</source>
        <translation>PERRAŠYMAS</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>PASIBAIGĘS</translation>
    </message>
    <message>
        <source>EVICTED</source>
        <translation>IŠSTUMTAS</translation>
    </message>
    <message>
        <source>EXPIRED_OVERWRITE</source>
        <translation>PASIBAIGĘS PERRAŠANT</translation>
    </message>
    <message>
        <source>INSERTED_NO_CHANGE_OVERWRITE</source>
        <translation>ĮTERPTA BE PAKEITIMO PERRAŠANT</translation>
    </message>
    <message>
        <source>chromium-canonical-cookie</source>
        <translation>kanoninis Chromium slapukas</translation>
    </message>
    <message>
        <source>reduced-qt-qnetworkcookie</source>
        <translation>sumažintas Qt slapukas (QNetworkCookie)</translation>
    </message>
    <message>
        <source>chromium-original-bytes</source>
        <translation>originalūs Chromium baitai</translation>
    </message>
    <message>
        <source>qt-string-reencoded-utf8</source>
        <translation>Qt perkoduota į UTF-8</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-snapshot</source>
        <translation>Chromium slapukų momentinė kopija (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-api</source>
        <translation>Chromium slapukų sąsaja (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-public-api</source>
        <translation>viešoji Qt slapukų sąsaja (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>canonical-cookie-snapshot</source>
        <translation>Chromium slapukų momentinė kopija</translation>
    </message>
    <message>
        <source>exact-chromium-change-cause</source>
        <translation>tiksli Chromium pakeitimo priežastis</translation>
    </message>
    <message>
        <source>best-effort-qt-cookie-signals</source>
        <translation>apytiksliai pagal Qt slapukų signalus</translation>
    </message>
</context>
<context>
    <name>CustodyEvent</name>
    <message>
        <source>Quorvex Version: %1</source>
        <translation>Quorvex versija: %1</translation>
    </message>
    <message>
        <source>Device mirroring of %1 ended: the device sent no valid control message (%2)</source>
        <extracomment>%1 is the device&apos;s serial number, %2 the reason.</extracomment>
        <translation>Įrenginio %1 ekrano dubliavimas baigtas: įrenginys neatsiuntė tinkamo valdymo pranešimo (%2)</translation>
    </message>
    <message>
        <source>Automatic cookie consent: %1; search timeout: 5 seconds; scope: acquisition domain</source>
        <extracomment>%1 is the chosen action (&quot;Accept all&quot;, &quot;Reject all&quot; or &quot;Disabled&quot;).</extracomment>
        <translation>Automatinis slapukų sutikimas: %1; paieškos laikas: 5 sekundės; apimtis: fiksavimo domenas</translation>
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
        <source>Recording Started</source>
        <translation>Įrašymas pradėtas</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Įrašymas baigtas</translation>
    </message>
    <message>
        <source>Recording Start failed</source>
        <translation>Nepavyko pradėti įrašymo</translation>
    </message>
    <message>
        <source>Device %1 connected</source>
        <extracomment>%1 is the device&apos;s serial number.</extracomment>
        <translation>Įrenginys %1 prijungtas</translation>
    </message>
    <message>
        <source>Acquisition ID: %1</source>
        <translation>Fiksavimo ID: %1</translation>
    </message>
    <message>
        <source>Acquisition Name: %1</source>
        <translation>Fiksavimo pavadinimas: %1</translation>
    </message>
    <message>
        <source>Acquisition Type: %1</source>
        <translation>Fiksavimo tipas: %1</translation>
    </message>
    <message>
        <source>Process: %1; Window title: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 its window&apos;s title.</extracomment>
        <translation>Procesas: %1; lango pavadinimas: %2</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920x1080&quot;).</extracomment>
        <translation>Monitorius: %1; skyra: %2 px</translation>
    </message>
    <message>
        <source>TOR: %1</source>
        <translation>TOR: %1</translation>
    </message>
    <message>
        <source>Proxy: %1</source>
        <extracomment>%1 is &quot;Tor&quot;, &quot;I2P&quot;, the proxy&apos;s address or &quot;Disabled&quot;.</extracomment>
        <translation>Tarpinis serveris: %1</translation>
    </message>
    <message>
        <source>Started At: %1</source>
        <translation>Pradėta: %1</translation>
    </message>
    <message>
        <source>User Agent: %1</source>
        <translation>Naudotojo agentas: %1</translation>
    </message>
    <message>
        <source>Content Language: %1</source>
        <translation>Turinio kalba: %1</translation>
    </message>
    <message>
        <source>Secure download (manual downloads only): %1</source>
        <translation>Saugus atsisiuntimas (tik rankiniai atsisiuntimai): %1</translation>
    </message>
    <message>
        <source>Video Recording: %1</source>
        <translation>Vaizdo įrašymas: %1</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP): %1</source>
        <translation>Sistemos tinklo srauto išklotinė (PCAP): %1</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR): %1</source>
        <translation>Programos tinklo srauto išklotinė (HAR): %1</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog): %1</source>
        <translation>Chromium tinklo auditas (NetLog): %1</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp: %1</source>
        <translation>Įrodymų laiko žyma realiuoju laiku: %1</translation>
    </message>
    <message>
        <source>Save Each Evidence Report Online: %1</source>
        <translation>Kiekvieną įrodymo ataskaitą išsaugoti internete: %1</translation>
    </message>
    <message>
        <source>Automatic Tests: %1</source>
        <translation>Automatiniai testai: %1</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data: %1</source>
        <translation>Gauti WHOIS duomenis: %1</translation>
    </message>
    <message>
        <source>Save System Info %1</source>
        <translation>Išsaugoti sistemos informaciją: %1</translation>
    </message>
    <message>
        <source>Save Certificates %1</source>
        <translation>Išsaugoti sertifikatus: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline %1</source>
        <translation>TLS sertifikatų laiko juosta: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection %1</source>
        <translation>Išplėstinis išteklių rinkimas: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection %1</source>
        <translation>Išplėstinis slapukų rinkimas: %1</translation>
    </message>
    <message>
        <source>DNS Over HTTPS: %1</source>
        <extracomment>%1 is the mode (&quot;System&quot;, &quot;Secure With Fallback&quot; or &quot;Secure Only&quot;) and its servers, one a line.</extracomment>
        <translation>DNS per HTTPS: %1</translation>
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
        <source>Secure With Fallback
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Saugus su atsarginiu variantu
%1</translation>
    </message>
    <message>
        <source>Secure Only
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Tik saugus
%1</translation>
    </message>
    <message>
        <source>Exit Country: %1: %2</source>
        <extracomment>%1 is the country, %2 the public IP address.</extracomment>
        <translation>Išėjimo šalis: %1: %2</translation>
    </message>
    <message>
        <source>User navigated to page</source>
        <translation>Naudotojas atidarė puslapį</translation>
    </message>
    <message>
        <source>Browser Navigation Requested</source>
        <translation>Naršyklė paprašė naršymo</translation>
    </message>
    <message>
        <source>Page load succeeded</source>
        <translation>Puslapis sėkmingai įkeltas</translation>
    </message>
    <message>
        <source>User agent changed</source>
        <translation>Naudotojo agentas pakeistas</translation>
    </message>
    <message>
        <source>User agent changed (Split)</source>
        <translation>Naudotojo agentas pakeistas (padalytas rodinys)</translation>
    </message>
    <message>
        <source>Automatic cookie consent click; requested action: %1; rule: %2; control: %3</source>
        <extracomment>%1 is the requested action, %2 the rule, %3 the page&apos;s control.</extracomment>
        <translation>Automatinis slapukų sutikimo paspaudimas; prašomas veiksmas: %1; taisyklė: %2; valdiklis: %3</translation>
    </message>
    <message>
        <source>Autoscroll options selected: Mode: %1; Scroll only: %2; Page shots: %3; Source code: %4; Expand comments/replies: %5; Download documents: %6; Scroll direction: %7; Close acquisition when done: %8</source>
        <extracomment>%1 is &quot;Element&quot; or &quot;Page&quot;; %2 to %6 and %8 are &quot;Yes&quot; or &quot;No&quot;; %7 is the direction.</extracomment>
        <translation>Pasirinktos automatinio slinkimo parinktys: režimas: %1; tik slinkti: %2; puslapio kopijos: %3; šaltinio kodas: %4; išskleisti komentarus/atsakymus: %5; atsisiųsti dokumentus: %6; slinkimo kryptis: %7; baigus uždaryti fiksavimą: %8</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elementas</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Puslapis</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Išmanioji</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Žemyn</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Aukštyn</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <extracomment>A scroll direction of no known kind; %1 is its number.</extracomment>
        <translation>Nežinoma (%1)</translation>
    </message>
    <message>
        <source>User pressed Screenshot</source>
        <translation>Naudotojas paspaudė „Ekrano kopija“</translation>
    </message>
    <message>
        <source>User pressed Manual Screenshot</source>
        <translation>Naudotojas paspaudė „Rankinė ekrano kopija“</translation>
    </message>
    <message>
        <source>User pressed Pageshot</source>
        <translation>Naudotojas paspaudė „Puslapio kopija“</translation>
    </message>
    <message>
        <source>User pressed Download</source>
        <translation>Naudotojas paspaudė „Atsisiųsti“</translation>
    </message>
    <message>
        <source>User pressed Page Auto-scroll</source>
        <translation>Naudotojas paspaudė „Automatinis puslapio slinkimas“</translation>
    </message>
    <message>
        <source>User pressed Frame Auto-scroll</source>
        <translation>Naudotojas paspaudė „Automatinis rėmelio slinkimas“</translation>
    </message>
    <message>
        <source>User pressed Web Crawler</source>
        <translation>Naudotojas paspaudė „Žiniatinklio robotas“</translation>
    </message>
    <message>
        <source>User pressed Go To URL</source>
        <translation>Naudotojas paspaudė „Eiti į URL“</translation>
    </message>
    <message>
        <source>User pressed Change UA</source>
        <translation>Naudotojas paspaudė „Keisti naudotojo agentą“</translation>
    </message>
    <message>
        <source>User pressed Back</source>
        <translation>Naudotojas paspaudė „Atgal“</translation>
    </message>
    <message>
        <source>User pressed Forward</source>
        <translation>Naudotojas paspaudė „Pirmyn“</translation>
    </message>
    <message>
        <source>User pressed Support %1</source>
        <extracomment>%1 is the support request&apos;s title.</extracomment>
        <translation>Naudotojas paspaudė „Pagalba“: %1</translation>
    </message>
    <message>
        <source>User pressed Stop Acquisition</source>
        <translation>Naudotojas paspaudė „Stabdyti fiksavimą“</translation>
    </message>
    <message>
        <source>User pressed download video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>Naudotojas paspaudė „Atsisiųsti vaizdo įrašą“</translation>
    </message>
    <message>
        <source>User pressed check video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>Naudotojas paspaudė „Tikrinti vaizdo įrašą“</translation>
    </message>
    <message>
        <source>User pressed Search %1 - %2</source>
        <extracomment>%1 and %2 are the ends of the searched period.</extracomment>
        <translation>Naudotojas paspaudė „Ieškoti“: %1 - %2</translation>
    </message>
    <message>
        <source>Autoscroll interrupted by the user</source>
        <translation>Automatinį slinkimą nutraukė naudotojas</translation>
    </message>
    <message>
        <source>Crawler interrupted by the user</source>
        <translation>Robotą nutraukė naudotojas</translation>
    </message>
    <message>
        <source>Mail loading canceled by the user</source>
        <translation>Laiškų įkėlimą atšaukė naudotojas</translation>
    </message>
    <message>
        <source>Mail download interrupted by the user</source>
        <translation>Laiškų atsisiuntimą nutraukė naudotojas</translation>
    </message>
    <message>
        <source>User opened Web Archive</source>
        <translation>Naudotojas atidarė žiniatinklio archyvą</translation>
    </message>
    <message>
        <source>User opened Acquisition Information</source>
        <translation>Naudotojas atidarė fiksavimo informaciją</translation>
    </message>
    <message>
        <source>User opened an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>Naudotojas atidarė archyvuotą kopiją | %1</translation>
    </message>
    <message>
        <source>User compared the current page with an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>Naudotojas palygino dabartinį puslapį su archyvuota kopija | %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture UTC: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time, %4 the replay&apos;s address.</extracomment>
        <translation>Teikėjas: %1 | Pradinis URL: %2 | Kopija UTC: %3 | Atkūrimo URL: %4</translation>
    </message>
    <message>
        <source>User searched %1 | %2</source>
        <extracomment>%1 is the web archive; %2 describes the search.</extracomment>
        <translation>Naudotojas ieškojo %1 | %2</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | From UTC: %3 | To UTC: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 and %4 the ends of the period.</extracomment>
        <translation>Teikėjas: %1 | Pradinis URL: %2 | Nuo UTC: %3 | Iki UTC: %4</translation>
    </message>
    <message>
        <source>Crawl stopped: the page %1 could not be captured (%2)</source>
        <extracomment>%1 is the address of the page, %2 the reason.</extracomment>
        <translation>Naršymas sustabdytas: puslapio %1 nepavyko užfiksuoti (%2)</translation>
    </message>
    <message>
        <source>Crawler skipped file download: %1</source>
        <extracomment>%1 is the file&apos;s address.</extracomment>
        <translation>Robotas praleido failo atsisiuntimą: %1</translation>
    </message>
    <message>
        <source>Browser zoom reset to 100% before page capture</source>
        <translation>Naršyklės mastelis prieš puslapio fiksavimą atstatytas į 100 %</translation>
    </message>
    <message>
        <source>ScreenShot taken (PNG)</source>
        <translation>Ekrano kopija padaryta (PNG)</translation>
    </message>
    <message>
        <source>PageShot taken (PNG)</source>
        <translation>Puslapio kopija padaryta (PNG)</translation>
    </message>
    <message>
        <source>Page source saved</source>
        <translation>Puslapio šaltinis įrašytas</translation>
    </message>
    <message>
        <source>Page source saved as MHTML</source>
        <translation>Puslapio šaltinis įrašytas kaip MHTML</translation>
    </message>
    <message>
        <source>Page source saved as the served document</source>
        <translation>Puslapio šaltinis įrašytas kaip pateiktas dokumentas</translation>
    </message>
    <message>
        <source>Evidence summary saved (JSON)</source>
        <translation>Įrodymo suvestinė įrašyta (JSON)</translation>
    </message>
    <message>
        <source>Evidence cancelled - Error not enough Disk Space</source>
        <translation>Įrodymas atšauktas – klaida: nepakanka vietos diske</translation>
    </message>
    <message>
        <source>Video downloaded</source>
        <translation>Vaizdo įrašas atsisiųstas</translation>
    </message>
    <message>
        <source>Video evidence failed: no video was downloaded.</source>
        <translation>Vaizdo įrodymas nepavyko: neatsisiųstas joks vaizdo įrašas.</translation>
    </message>
    <message>
        <source>Download as part of evidence</source>
        <translation>Atsisiuntimas kaip įrodymo dalis</translation>
    </message>
    <message>
        <source>File Download</source>
        <translation>Failo atsisiuntimas</translation>
    </message>
    <message>
        <source>No page was shown with the download: it came in a new tab that showed none and was opened by no page still shown; the picture is of that tab</source>
        <translation>Su atsisiuntimu nebuvo rodomas joks puslapis: jis atėjo naujoje kortelėje, kuri nerodė jokio puslapio ir kurios neatidarė joks dar rodomas puslapis; paveikslėlis yra tos kortelės</translation>
    </message>
    <message>
        <source>Page archive and source not saved: the window of the download (%1) is not observed by the capture</source>
        <extracomment>%1 is the address of the download&apos;s window.</extracomment>
        <translation>Puslapio archyvas ir šaltinis neįrašyti: atsisiuntimo lango (%1) fiksavimas nestebi</translation>
    </message>
    <message>
        <source>Mail downloaded</source>
        <translation>Laiškas atsisiųstas</translation>
    </message>
    <message>
        <source>Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3</source>
        <extracomment>%1 is the mail&apos;s number on the server, %2 its subject, %3 the reason.</extracomment>
        <translation>Laiškas neužfiksuotas: laiško ID serveryje: %1 Laiško tema: %2 Priežastis: %3</translation>
    </message>
    <message>
        <source>Mail download ended: %1 of %2 marked mails not acquired</source>
        <extracomment>%1 of %2 marked mails.</extracomment>
        <translation>Laiškų atsisiuntimas baigtas: %1 iš %2 pažymėtų laiškų neužfiksuoti</translation>
    </message>
    <message>
        <source>Evidence hash list saved</source>
        <translation>Įrodymo maišų sąrašas įrašytas</translation>
    </message>
    <message>
        <source>Evidence archive saved</source>
        <translation>Įrodymo archyvas įrašytas</translation>
    </message>
    <message>
        <source>Local evidence report saved (PDF)</source>
        <translation>Vietinė įrodymo ataskaita įrašyta (PDF)</translation>
    </message>
    <message>
        <source>Local evidence report saved (JSON)</source>
        <translation>Vietinė įrodymo ataskaita įrašyta (JSON)</translation>
    </message>
    <message>
        <source>Evidence report saved (PDF)</source>
        <translation>Įrodymo ataskaita įrašyta (PDF)</translation>
    </message>
    <message>
        <source>Evidence report saved (JSON)</source>
        <translation>Įrodymo ataskaita įrašyta (JSON)</translation>
    </message>
    <message>
        <source>Evidence report missing (PDF): the report service could not make it: %1</source>
        <extracomment>%1 is the report service&apos;s reason.</extracomment>
        <translation>Trūksta įrodymo ataskaitos (PDF): ataskaitų tarnyba negalėjo jos sudaryti: %1</translation>
    </message>
    <message>
        <source>no report file</source>
        <translation>nėra ataskaitos failo</translation>
    </message>
    <message>
        <source>Evidence archive summary saved (JSON)</source>
        <translation>Įrodymo archyvo suvestinė įrašyta (JSON)</translation>
    </message>
    <message>
        <source>Evidence timestamped</source>
        <translation>Įrodymui uždėta laiko žyma</translation>
    </message>
    <message>
        <source>Evidence package saved</source>
        <translation>Įrodymo paketas įrašytas</translation>
    </message>
    <message>
        <source>WhoIs saved</source>
        <translation>WHOIS įrašytas</translation>
    </message>
    <message>
        <source>Robots saved</source>
        <translation>Robots įrašytas</translation>
    </message>
    <message>
        <source>SiteMap saved</source>
        <translation>Svetainės žemėlapis įrašytas</translation>
    </message>
    <message>
        <source>Image Resource Saved</source>
        <translation>Paveikslėlio išteklius įrašytas</translation>
    </message>
    <message>
        <source>Social post metadata saved</source>
        <translation>Socialinio įrašo metaduomenys įrašyti</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 įrašytas</translation>
    </message>
    <message>
        <source>%1 summary saved (JSON)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 suvestinė įrašyta (JSON)</translation>
    </message>
    <message>
        <source>Completed Scroll: The evidence collection concluded successfully after scrolling to the end of the page.</source>
        <translation>Slinkimas baigtas: įrodymų rinkimas sėkmingai baigtas nuslinkus iki puslapio pabaigos.</translation>
    </message>
    <message>
        <source>JavaScript Unresponsive: The JavaScript execution became unresponsive, leading to termination.</source>
        <translation>JavaScript nereaguoja: JavaScript vykdymas nustojo reaguoti, todėl buvo nutrauktas.</translation>
    </message>
    <message>
        <source>Renderer Crash: The rendering engine encountered an unexpected error and crashed.</source>
        <translation>Atvaizdavimo variklio gedimas: atvaizdavimo variklis susidūrė su netikėta klaida ir užstrigo.</translation>
    </message>
    <message>
        <source>User Cancellation: The user manually stopped the evidence collection process.</source>
        <translation>Atšaukė naudotojas: naudotojas rankiniu būdu sustabdė įrodymų rinkimą.</translation>
    </message>
    <message>
        <source>Lack of space: Quorvex, to preserve the evidence, stopped the acquisition due to limited disk space available</source>
        <translation>Trūksta vietos: siekdama išsaugoti įrodymus, Quorvex sustabdė fiksavimą dėl riboto laisvos vietos diske</translation>
    </message>
    <message>
        <source>Capture stopped: the original page or selected content changed or could not be verified. Only previously captured data was preserved. [%1]</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Fiksavimas sustabdytas: pradinis puslapis ar pasirinktas turinys pasikeitė arba jo nepavyko patikrinti. Išsaugoti tik anksčiau užfiksuoti duomenys. [%1]</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process.</source>
        <translation>Naudotojo inicijuotas nutraukimas: naudotojas rankiniu būdu baigė fiksavimą.</translation>
    </message>
    <message>
        <source>Acquisition closed by user after a low disk space warning.</source>
        <translation>Fiksavimą naudotojas uždarė po įspėjimo apie mažą vietos diske kiekį.</translation>
    </message>
    <message>
        <source>Auto-Close Post-Acquisition: The system automatically closed the session after completing the acquisition.</source>
        <translation>Automatinis uždarymas po fiksavimo: sistema automatiškai uždarė seansą baigus fiksavimą.</translation>
    </message>
    <message>
        <source>Device screen recording failed: %1 could not be written completely</source>
        <extracomment>%1 is the device&apos;s file.</extracomment>
        <translation>Įrenginio ekrano įrašymas nepavyko: %1 nepavyko įrašyti iki galo</translation>
    </message>
    <message>
        <source>The acquisition was closed while %1 response(s) were still loading: each is recorded as cut by the close, with the bytes received until then</source>
        <extracomment>%1 is a number of responses, or &quot;an unknown number of&quot;.</extracomment>
        <translation>Fiksavimas buvo uždarytas, kai %1 atsakymas (-ai) dar buvo įkeliami: kiekvienas įrašytas kaip nukirstas uždarymo, su iki tol gautais baitais</translation>
    </message>
    <message>
        <source>an unknown number of</source>
        <translation>nežinomas skaičius</translation>
    </message>
    <message>
        <source>Application network acquisition finalized (HAR 1.2): %1 entries</source>
        <extracomment>%1 is the number of entries.</extracomment>
        <translation>Programos tinklo srauto išklotinė užbaigta (HAR 1.2): %1 įrašų</translation>
    </message>
    <message>
        <source>Application network acquisition (HAR) finalization failed: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Programos tinklo srauto išklotinė (HAR): užbaigti nepavyko: %1</translation>
    </message>
    <message>
        <source>Browser cookie database finalized (SQLite)</source>
        <translation>Naršyklės slapukų duomenų bazė užbaigta (SQLite)</translation>
    </message>
    <message>
        <source>Browser cookie %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>Naršyklės slapukų %1 užbaigti nepavyko: %2</translation>
    </message>
    <message>
        <source>Browser TLS certificate database finalized (SQLite)</source>
        <translation>Naršyklės TLS sertifikatų duomenų bazė užbaigta (SQLite)</translation>
    </message>
    <message>
        <source>Browser TLS certificate %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>Naršyklės TLS sertifikatų %1 užbaigti nepavyko: %2</translation>
    </message>
    <message>
        <source>database (SQLite)</source>
        <translation>duomenų bazės (SQLite)</translation>
    </message>
    <message>
        <source>finalized output file is missing</source>
        <translation>trūksta užbaigto išvesties failo</translation>
    </message>
    <message>
        <source>Session Closed</source>
        <translation>Seansas uždarytas</translation>
    </message>
    <message>
        <source>Traffic store stopped writing at %1: %2. Request and response bodies from then on are not stored.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Srauto saugykla nustojo rašyti %1: %2. Užklausų ir atsakymų turinys nuo tada nesaugomas.</translation>
    </message>
    <message>
        <source>Tab not captured from %1 (%2): %3. Its requests and responses are not in the HAR.</source>
        <extracomment>%1 is the time, %2 the tab&apos;s address, %3 the reason.</extracomment>
        <translation>Kortelė nefiksuota nuo %1 (%2): %3. Jos užklausų ir atsakymų nėra HAR faile.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark reported at %1 that it captures; the network traffic dump holds no traffic from before that time.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>PCAP įspėjimas: tshark %1 pranešė, kad fiksuoja; tinklo srauto įraše nėra srauto iki to laiko.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark did not report within %1 ms that it captures; the browser session started at %2 without waiting longer, so the network traffic dump may lack the first requests of the session.</source>
        <extracomment>%1 is a number of milliseconds, %2 the time.</extracomment>
        <translation>PCAP įspėjimas: tshark per %1 ms nepranešė, kad fiksuoja; naršyklės seansas pradėtas %2 nelaukiant ilgiau, todėl tinklo srauto įraše gali trūkti pirmųjų seanso užklausų.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2 The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>PCAP klaida: sistemos tinklo srauto fiksavimas baigėsi anksčiau laiko, %1: %2 Tinklo srauto įraše yra tik srautas iki to laiko.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>PCAP klaida: sistemos tinklo srautas neužfiksuotas; fiksavimas nepavyko %1: %2</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2. The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>PCAP klaida: sistemos tinklo srauto fiksavimas baigėsi anksčiau laiko, %1: %2. Tinklo srauto įraše yra tik srautas iki to laiko.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>PCAP klaida: sistemos tinklo srautas neužfiksuotas; fiksavimas nepavyko %1: %2.</translation>
    </message>
    <message>
        <source>Welcome %1!</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>Sveiki, %1!</translation>
    </message>
    <message>
        <source>Investigator: %1</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>Tyrėjas: %1</translation>
    </message>
    <message>
        <source>Page load refused for its certificate: %1</source>
        <extracomment>%1 is the engine&apos;s error (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202)&quot;).</extracomment>
        <translation>Puslapio įkėlimas atmestas dėl jo sertifikato: %1</translation>
    </message>
    <message>
        <source>Page load failed: %1</source>
        <extracomment>%1 is the engine&apos;s error, or &quot;HTTP status 404&quot;.</extracomment>
        <translation>Puslapio įkelti nepavyko: %1</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>HTTP būsena %1</translation>
    </message>
    <message>
        <source>Tab opened by a link; opener: %1</source>
        <translation>Kortelę atidarė saitas; atidaręs puslapis: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page&apos;s script; opener: %1</source>
        <translation>Kortelę atidarė puslapio scenarijus; atidaręs puslapis: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page, by a link or its script; opener: %1</source>
        <translation>Kortelę atidarė puslapis, saitu arba savo scenarijumi; atidaręs puslapis: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user from a link&apos;s menu; opener: %1</source>
        <translation>Kortelę atidarė naudotojas iš saito meniu; atidaręs puslapis: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user</source>
        <translation>Kortelę atidarė naudotojas</translation>
    </message>
    <message>
        <source>Tab closed by itself: it only carried a download; opener: %1</source>
        <translation>Kortelė užsidarė pati: joje buvo tik atsisiuntimas; atidaręs puslapis: %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Stands for the opener of a tab that no page opened.</extracomment>
        <translation>nėra</translation>
    </message>
    <message>
        <source>Save System Info: %1</source>
        <translation>Išsaugoti sistemos informaciją: %1</translation>
    </message>
    <message>
        <source>Save Certificates: %1</source>
        <translation>Išsaugoti sertifikatus: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline: %1</source>
        <translation>TLS sertifikatų laiko juosta: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection: %1</source>
        <translation>Išplėstinis išteklių rinkimas: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection: %1</source>
        <translation>Išplėstinis slapukų rinkimas: %1</translation>
    </message>
    <message>
        <source>System network traffic dump finalized (PCAPNG): %1</source>
        <extracomment>%1 is the packet capture&apos;s file name.</extracomment>
        <translation>Sistemos tinklo srauto įrašas užbaigtas (PCAPNG): %1</translation>
    </message>
    <message>
        <source>Session video recording finalized: %1</source>
        <extracomment>%1 is the video file&apos;s name.</extracomment>
        <translation>Seanso vaizdo įrašas užbaigtas: %1</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots neįrašytas: svetainė jo neturi (%1)</translation>
    </message>
    <message>
        <source>Robots file not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots neįrašytas: %1</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Svetainės žemėlapis neįrašytas: svetainė jo neturi (%1)</translation>
    </message>
    <message>
        <source>SiteMap not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Svetainės žemėlapis neįrašytas: %1</translation>
    </message>
    <message>
        <source>the site did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>svetainė neatsakė per %1 ms</translation>
    </message>
    <message>
        <source>network error %1</source>
        <extracomment>%1 is Qt&apos;s name of the network error (&quot;ConnectionRefusedError&quot;).</extracomment>
        <translation>tinklo klaida %1</translation>
    </message>
    <message>
        <source>the page&apos;s address names no web site</source>
        <translation>puslapio adresas nenurodo jokios svetainės</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1</source>
        <translation>Vaizdo įrašas įrašytas be garso: %1</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online: %1</source>
        <translation>Kiekvieną įrodymo ataskaitą išsaugoti internete: %1</translation>
    </message>
    <message>
        <source>WhoIs saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>WHOIS įrašytas (atsakyta %1)</translation>
    </message>
    <message>
        <source>Robots saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Robots įrašytas (atsakyta %1)</translation>
    </message>
    <message>
        <source>SiteMap saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Svetainės žemėlapis įrašytas (atsakyta %1)</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots neįrašytas: svetainė jo neturi (%1, atsakyta %2)</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Svetainės žemėlapis neįrašytas: svetainė jo neturi (%1, atsakyta %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots neįrašytas: svetainė jo neturi (%1, atsakyta %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots neįrašytas: svetainė jo neturi (%1)</translation>
    </message>
    <message>
        <source>Robots not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots neįrašytas: %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time with its zone, %4 the replay&apos;s address.</extracomment>
        <translation>Teikėjas: %1 | Pradinis URL: %2 | Kopija: %3 | Atkūrimo URL: %4</translation>
    </message>
    <message>
        <source>Session end incomplete: the browser did not finish ending the session within %1 seconds of the request to end it; what it had not written by then is missing</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Seanso pabaiga nebaigta: naršyklė nebaigė seanso per %1 s nuo prašymo jį baigti; tai, ko ji iki tol neįrašė, trūksta</translation>
    </message>
    <message>
        <source>Termination from Outside: The acquisition process was ended from outside; cause: %1.</source>
        <extracomment>%1 is what ended it: a signal&apos;s name (SIGTERM, SIGHUP, SIGINT) or &quot;another program destroyed the acquisition window&quot;.</extracomment>
        <translation>Nutraukimas iš išorės: fiksavimas buvo nutrauktas iš išorės; priežastis: %1.</translation>
    </message>
    <message>
        <source>another program destroyed the acquisition window</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>kita programa sunaikino fiksavimo langą</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of evidence %2 could not be saved: %3</source>
        <extracomment>%1 is what was captured (&quot;screenshot&quot;, &quot;page shot (right side)&quot;), %2 the evidence&apos;s id, %3 the system&apos;s reason with its full stop.</extracomment>
        <translation>Fiksavimo klaida: įrodymo %2 %1 nepavyko įrašyti: %3</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>ekrano kopija</translation>
    </message>
    <message>
        <source>region shot</source>
        <translation>srities kopija</translation>
    </message>
    <message>
        <source>page shot</source>
        <translation>puslapio kopija</translation>
    </message>
    <message>
        <source>page source</source>
        <translation>puslapio šaltinis</translation>
    </message>
    <message>
        <source>autoscroll capture</source>
        <translation>automatinio slinkimo fiksavimas</translation>
    </message>
    <message>
        <source>video</source>
        <translation>vaizdo įrašas</translation>
    </message>
    <message>
        <source>downloaded file</source>
        <translation>atsisiųstas failas</translation>
    </message>
    <message>
        <source>%1 (left side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>%1 (kairioji pusė)</translation>
    </message>
    <message>
        <source>%1 (right side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>%1 (dešinioji pusė)</translation>
    </message>
    <message>
        <source>Auto-Close After Failed Capture: The system automatically closed the session; the acquisition is incomplete, as a capture could not be saved.</source>
        <translation>Automatinis uždarymas po nepavykusio fiksavimo: sistema automatiškai uždarė seansą; fiksavimas neišsamus, nes vieno užfiksavimo nepavyko įrašyti.</translation>
    </message>
    <message>
        <source>the chain of custody could not record %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>saugojimo grandinė negalėjo užregistruoti %1</translation>
    </message>
    <message>
        <source>the file %1 is missing or empty</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>failo %1 nėra arba jis tuščias</translation>
    </message>
    <message>
        <source>the page archive could not be written</source>
        <translation>nepavyko įrašyti puslapio archyvo</translation>
    </message>
    <message>
        <source>the case manager ended</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>bylų tvarkyklė baigė darbą</translation>
    </message>
    <message>
        <source>Case Manager Ended: the case manager ended at %1, while the acquisition ran; what was captured is kept, and the case manager seals the acquisition as interrupted at its next start.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>Bylų tvarkyklė baigė darbą: bylų tvarkyklė baigė darbą %1, kol vyko fiksavimas; tai, kas užfiksuota, išsaugoma, o bylų tvarkyklė užantspauduos fiksavimą kaip nutrauktą, kai kitą kartą pasileis.</translation>
    </message>
    <message>
        <source>Interrupted Acquisition: the case manager ended before it sealed the acquisition: %1. The acquisition was sealed as interrupted when the case manager started again, at %2.</source>
        <extracomment>%1 is why (one of the three texts that follow), %2 the time of the sealing.</extracomment>
        <translation>Nutrauktas fiksavimas: bylų tvarkyklė baigė darbą prieš užantspauduodama fiksavimą: %1. Fiksavimas užantspauduotas kaip nutrauktas, kai bylų tvarkyklė vėl pasileido, %2.</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser ended the session in order</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>ji baigė darbą veikiant naršyklei, o naršyklė tvarkingai baigė seansą</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser did not end the session in order: what it had not written by then is missing</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>ji baigė darbą veikiant naršyklei, o naršyklė netvarkingai baigė seansą: tai, ko ji iki tol neįrašė, trūksta</translation>
    </message>
    <message>
        <source>it ended after the browser had ended the session, while it sealed the acquisition</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>ji baigė darbą, kai naršyklė jau buvo baigusi seansą, užantspauduodama fiksavimą</translation>
    </message>
    <message>
        <source>Evidence File Removed: this file of evidence %1 was removed, because the evidence could not be completed: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why the evidence was not completed, with its full stop.</extracomment>
        <translation>Įrodymo failas pašalintas: šis įrodymo %1 failas pašalintas, nes įrodymo nepavyko užbaigti: %2</translation>
    </message>
    <message>
        <source>Logged in to %1 %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 the server&apos;s address and port (&quot;127.0.0.1:993&quot;).</extracomment>
        <translation>Prisijungta prie %1 %2</translation>
    </message>
    <message>
        <source>Mail login to %1 refused: %2 The server answered: %3</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 why the server refused the login, %3 the server&apos;s answer as sent.</extracomment>
        <translation>Prisijungimas prie pašto %1 atmestas: %2 Serverio atsakymas: %3</translation>
    </message>
    <message>
        <source>Mail connection to %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>Pašto ryšys su %1 nepavyko: %2</translation>
    </message>
    <message>
        <source>Mail search on %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>Pašto paieška %1 nepavyko: %2</translation>
    </message>
    <message>
        <source>Dump Images: %1</source>
        <translation>Išsaugoti vaizdus: %1</translation>
    </message>
    <message>
        <source>Download Video: %1</source>
        <translation>Atsisiųsti vaizdo įrašą: %1</translation>
    </message>
    <message>
        <source>downloaded file %1 (%2)</source>
        <extracomment>%1 is the file&apos;s name as the page offered it, %2 the address it came from.</extracomment>
        <translation>atsisiųstas failas %1 (%2)</translation>
    </message>
    <message>
        <source>Browser TLS key log finalized: %1</source>
        <extracomment>%1 is the file name of the browser&apos;s TLS key log (the keys that decrypt the captured traffic).</extracomment>
        <translation>Naršyklės TLS raktų žurnalas užbaigtas: %1</translation>
    </message>
    <message>
        <source>Chromium NetLog finalized (JSON): %1</source>
        <extracomment>%1 is the file name of the browser engine&apos;s network log.</extracomment>
        <translation>Chromium NetLog užbaigtas (JSON): %1</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1.</source>
        <extracomment>%1 is why (a text of RecordingSoundText).</extracomment>
        <translation>Vaizdo įrašas įrašytas be garso: %1.</translation>
    </message>
    <message>
        <source>%1 of the engine&apos;s error page for %2: the page did not load: %3</source>
        <extracomment>%1 is what was taken (&quot;ScreenShot taken (PNG)&quot;, &quot;PageShot taken (PNG)&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>%1 – naršyklės variklio klaidos puslapis adresui %2: puslapis neįkeltas: %3</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 why the connection ended.</extracomment>
        <translation>Laiškų atsisiuntimas iš %1 baigtas anksčiau laiko, %2 iš %3 pažymėtų laiškų neužfiksuoti: %4</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: the server refused the login: %4 The server answered: %5</source>
        <translation>Laiškų atsisiuntimas iš %1 baigtas anksčiau laiko, %2 iš %3 pažymėtų laiškų neužfiksuoti: serveris atmetė prisijungimą: %4 Serverio atsakymas: %5</translation>
    </message>
    <message>
        <source>The download was stopped before it.</source>
        <translation>Atsisiuntimas buvo sustabdytas prieš jį.</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Atsisiuntimas baigėsi anksčiau laiko.</translation>
    </message>
    <message>
        <source>User pressed Search End Date: %1 - Start Date: %2</source>
        <extracomment>%1 is the end of the searched period, %2 its start.</extracomment>
        <translation>Naudotojas paspaudė „Ieškoti“: Pabaigos data: %1 - Pradžios data: %2</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of %2 could not be taken: the page did not load: %3</source>
        <extracomment>%1 is what would have been captured (&quot;screenshot&quot;, &quot;page shot&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>Fiksavimo klaida: adreso %2 %1 nepavyko padaryti: puslapis neįkeltas: %3</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine sent a request for the file again by itself; the download was given up, and the answer to that request is not part of the evidence.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason (its own words).</extracomment>
        <translation>Atsisiuntimas paprašytas dar kartą: pasibaigus %1 perdavimui (%2), žiniatinklio variklis pats dar kartą paprašė failo; atsisiuntimo atsisakyta, o atsakymas į tą užklausą nėra įrodymo dalis.</translation>
    </message>
    <message>
        <source>the case manager was asked to end: %1</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;. %1 is what asked the case manager to end: a signal&apos;s name (SIGINT, SIGTERM, SIGHUP) or &quot;its main window was closed&quot;.</extracomment>
        <translation>bylų tvarkyklės paprašyta baigti darbą: %1</translation>
    </message>
    <message>
        <source>its main window was closed</source>
        <extracomment>Stands for %1 of &quot;the case manager was asked to end: %1&quot;.</extracomment>
        <translation>jos pagrindinis langas buvo uždarytas</translation>
    </message>
    <message>
        <source>the acquisition window was closed</source>
        <extracomment>What ended a session whose window the person closed (the window manager&apos;s close, Alt+F4): the cause of the session&apos;s end and of a download it cut off.</extracomment>
        <translation>fiksavimo langas buvo uždarytas</translation>
    </message>
    <message>
        <source>Video recorded without a picture: the recording ended before its first frame was taken.</source>
        <translation>Vaizdo įrašas įrašytas be vaizdo: įrašymas baigėsi anksčiau, nei buvo užfiksuotas pirmasis jo kadras.</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process; cause: %1.</source>
        <extracomment>%1 is how the person ended it: &quot;the acquisition window was closed&quot;.</extracomment>
        <translation>Naudotojo inicijuotas nutraukimas: naudotojas rankiniu būdu baigė fiksavimą; priežastis: %1.</translation>
    </message>
    <message>
        <source>Capture Error: the video of evidence %1 could not be downloaded: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why, with its full stop (&quot;yt-dlp: Unable to download webpage: HTTP Error 404: Not Found.&quot;).</extracomment>
        <translation>Fiksavimo klaida: įrodymo %1 vaizdo įrašo nepavyko atsisiųsti: %2</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4 The server answered: %5</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 the sentence of why the server refused the login, %5 the server&apos;s answer as sent.</extracomment>
        <translation>Laiškų atsisiuntimas iš %1 baigtas anksčiau laiko, %2 iš %3 pažymėtų laiškų neužfiksuoti: %4 Serverio atsakymas: %5</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>Laiškų atsisiuntimas iš %1 %2 užfiksavo %3 iš %4 laiškų, kurių ankstesni atsisiuntimai neužfiksavo; %5 vis dar neužfiksuoti</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine began a request for the file again by itself; %3, so whether that request reached the server is not known; the download was given up.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason for the end of the transfer (its own words), %3 what became of the request (&quot;it failed before any answer came (…)&quot;, &quot;it was stopped before any answer came&quot;).</extracomment>
        <translation>Atsisiuntimas paprašytas dar kartą: pasibaigus %1 perdavimui (%2), žiniatinklio variklis pats pradėjo dar vieną failo užklausą; %3, todėl nežinoma, ar ta užklausa pasiekė serverį; atsisiuntimo atsisakyta.</translation>
    </message>
    <message>
        <source>it failed before any answer came (%1)</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>ji nepavyko, kol dar nebuvo jokio atsakymo (%1)</translation>
    </message>
    <message>
        <source>it was stopped before any answer came</source>
        <translation>ji buvo sustabdyta, kol dar nebuvo jokio atsakymo</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px; Region: %3 x %4 px, its top-left corner at %5, %6 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920 x 1080&quot;); %3 and %4 are the recorded region&apos;s width and height, %5 and %6 the place of its top-left corner, in pixels from the monitor&apos;s top-left corner.</extracomment>
        <translation>Monitorius: %1; skyra: %2 px; sritis: %3 x %4 px, jos viršutinis kairysis kampas ties %5, %6 px</translation>
    </message>
    <message>
        <source>Web archive search answered | Provider: %1 | Original URL: %2 | Captures listed: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the number of captures listed.</extracomment>
        <translation>Žiniatinklio archyvo paieška atsakyta | Teikėjas: %1 | Pradinis URL: %2 | Išvardyta kopijų: %3</translation>
    </message>
    <message>
        <source>Web archive search failed | Provider: %1 | Original URL: %2 | Reason: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the reason.</extracomment>
        <translation>Žiniatinklio archyvo paieška nepavyko | Teikėjas: %1 | Pradinis URL: %2 | Priežastis: %3</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Robotas</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Daugiapuslapių svetainių robotas</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Daugiapuslapių prekių svetainių robotas</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; links of the same site to visit: %3</source>
        <extracomment>%1 is the crawl&apos;s mode (&quot;Crawler&quot;), %2 the start page, %3 the number of the start page&apos;s links of the same site that the crawl is to visit.</extracomment>
        <translation>Naršymas pradėtas: režimas: %1; pradinis puslapis: %2; aplankytinos tos pačios svetainės nuorodos: %3</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; next-page element: class &quot;%3&quot;, text &quot;%4&quot;</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the start page, %3 the class list and %4 the text of the page&apos;s element that leads to the next page.</extracomment>
        <translation>Naršymas pradėtas: režimas: %1; pradinis puslapis: %2; kito puslapio elementas: klasė „%3“, tekstas „%4“</translation>
    </message>
    <message>
        <source>Web crawl page %1 (%2) captured as evidence %3</source>
        <extracomment>%1 is the page&apos;s number in the crawl, %2 the crawl&apos;s mode, %3 the evidence&apos;s id.</extracomment>
        <translation>Naršymo puslapis %1 (%2) užfiksuotas kaip įrodymas %3</translation>
    </message>
    <message>
        <source>Web crawl ended: mode: %1; pages captured: %2; %3</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the number of pages it captured, %3 how it ended (one of the texts that follow).</extracomment>
        <translation>Naršymas baigtas: režimas: %1; užfiksuota puslapių: %2; %3</translation>
    </message>
    <message>
        <source>no page was left to visit.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>neliko neaplankytų puslapių.</translation>
    </message>
    <message>
        <source>no further page was found.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>kito puslapio nerasta.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 did not load within %2 seconds; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 a number of seconds.</extracomment>
        <translation>baigėsi anksčiau: puslapis %1 neįsikėlė per %2 sekundes; tolesni puslapiai neaplankyti.</translation>
    </message>
    <message>
        <source>it was stopped by the user; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>jį sustabdė naudotojas; tolesni puslapiai neaplankyti.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 could not be captured (%2); the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 the reason.</extracomment>
        <translation>baigėsi anksčiau: puslapio %1 nepavyko užfiksuoti (%2); tolesni puslapiai neaplankyti.</translation>
    </message>
    <message>
        <source>it ended early: the session ended; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>baigėsi anksčiau: seansas baigėsi; tolesni puslapiai neaplankyti.</translation>
    </message>
    <message>
        <source>Page source saved: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Puslapio šaltinis įrašytas: jo faile yra naršyklės variklio klaidos puslapis adresui %1: puslapis neįkeltas: %2</translation>
    </message>
    <message>
        <source>Page source saved as MHTML: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Puslapio šaltinis įrašytas kaip MHTML: jo faile yra naršyklės variklio klaidos puslapis adresui %1: puslapis neįkeltas: %2</translation>
    </message>
    <message>
        <source>Recorded Window Closed: the recorded window (process: %1; window title: %2) was closed at %3; its close ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded window&apos;s program, %2 its title, %3 the time.</extracomment>
        <translation>Įrašomas langas uždarytas: įrašomas langas (procesas: %1; lango pavadinimas: %2) uždarytas %3; jo uždarymas baigė įrašymą ir fiksavimą.</translation>
    </message>
    <message>
        <source>Recorded Screen Gone: the recorded monitor %1 could no longer be recorded at %2; this ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded monitor&apos;s name, %2 the time.</extracomment>
        <translation>Įrašomas ekranas nebepasiekiamas: įrašomo monitoriaus %1 nebepavyko įrašyti %2; tai baigė įrašymą ir fiksavimą.</translation>
    </message>
    <message>
        <source>Web crawl not started: %1</source>
        <extracomment>%1 is why (one of the texts that follow).</extracomment>
        <translation>Naršymas nepradėtas: %1</translation>
    </message>
    <message>
        <source>the crawler options were cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>roboto parinktys atšauktos.</translation>
    </message>
    <message>
        <source>the crawler options could not be opened.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>roboto parinkčių nepavyko atverti.</translation>
    </message>
    <message>
        <source>the evidence comment was cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>įrodymo komentaras atšauktas.</translation>
    </message>
    <message>
        <source>no page was open.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>nebuvo atverto puslapio.</translation>
    </message>
    <message>
        <source>another capture began meanwhile.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>tuo metu prasidėjo kitas fiksavimas.</translation>
    </message>
    <message>
        <source>no element with a class to click was found under the mouse pointer.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>po pelės žymekliu nerasta elemento su klase, kurį būtų galima spustelėti.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded.</source>
        <translation>Seansas baigėsi anksčiau, nei laiškas buvo atsisiųstas.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>Seansas baigėsi anksčiau, nei laiškas buvo atsisiųstas; priežastis: %1.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded.</source>
        <translation>Seansas baigėsi anksčiau, nei laiškai buvo atsisiųsti.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>Seansas baigėsi anksčiau, nei laiškai buvo atsisiųsti; priežastis: %1.</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired.</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>Laiškų atsisiuntimas iš %1 %2 užfiksavo %3 iš %4 laiškų, kurių ankstesni atsisiuntimai neužfiksavo; %5 vis dar neužfiksuoti.</translation>
    </message>
</context>
<context>
    <name>CustodyEventType</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Naudotojas</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Laiko žyma</translation>
    </message>
    <message>
        <source>Enviromental</source>
        <translation>Aplinka</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Išimtis</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Naršyklė</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Maišos reikšmės</translation>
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
            <numerusform>%n baitas</numerusform>
            <numerusform>%n baitai</numerusform>
            <numerusform>%n baitų</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EvidenceType</name>
    <message>
        <source>UA</source>
        <translation>Naudotojo agentas</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekrano kopija</translation>
    </message>
    <message>
        <source>Regionshot</source>
        <translation>Srities kopija</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Puslapio kopija</translation>
    </message>
    <message>
        <source>PageSource</source>
        <translation>Puslapio šaltinis</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Žurnalas</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Ataskaita</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Santrauka</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Maišos reikšmės</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archyvas</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vaizdo įrašas</translation>
    </message>
    <message>
        <source>FileDownload</source>
        <translation>Failo atsisiuntimas</translation>
    </message>
    <message>
        <source>AutoScrollPageSource</source>
        <translation>Puslapio šaltinis su automatiniu slinkimu</translation>
    </message>
    <message>
        <source>AutoScrollPageshot</source>
        <translation>Puslapio kopija su automatiniu slinkimu</translation>
    </message>
    <message>
        <source>AutoScrollPageSourcePageshot</source>
        <translation>Puslapio šaltinis ir kopija su automatiniu slinkimu</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSource</source>
        <translation>Elemento šaltinis su automatiniu slinkimu</translation>
    </message>
    <message>
        <source>DivAutoScrollPageshot</source>
        <translation>Elemento kopija su automatiniu slinkimu</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSourcePageshot</source>
        <translation>Elemento šaltinis ir kopija su automatiniu slinkimu</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>WHOIS užklausa</translation>
    </message>
    <message>
        <source>Robots</source>
        <translation>robots.txt failas</translation>
    </message>
    <message>
        <source>Sitemap</source>
        <translation>Svetainės žemėlapis</translation>
    </message>
    <message>
        <source>FileDownloadAsPartOfEvidence</source>
        <translation>Failo atsisiuntimas kaip įrodymo dalis</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>El. paštas</translation>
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
        <translation>Tekstas</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>Reg. reiškinys HTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>Reg. reiškinys tekste</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Scenarijus</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Metaduomenys</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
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
        <translation>Tekstas</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>Reg. reiškinys HTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>Reg. reiškinys tekste</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Scenarijus</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Metaduomenys</translation>
    </message>
</context>
<context>
    <name>JsonArea</name>
    <message>
        <source>Undo</source>
        <translation>Anuliuoti</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Perdaryti</translation>
    </message>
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
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Žymėti viską</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>unterminated object</source>
        <translation>neužbaigtas objektas</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>trūksta pavadinimo skyriklio</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>neužbaigtas masyvas</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>trūksta reikšmių skyriklio</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>neleistina reikšmė</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>netinkama pabaiga skaičiumi</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>neleistinas skaičius</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>netinkama kaitos seka</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>netinkama UTF-8 eilutė</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>neužbaigta eilutė</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>po kablelio trūksta objekto</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>per giliai įdėtas dokumentas</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>per didelis dokumentas</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>pertekliniai simboliai dokumento pabaigoje</translation>
    </message>
</context>
<context>
    <name>MailFailure</name>
    <message>
        <source>The secure connection could not be made: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>Nepavyko užmegzti saugaus ryšio: %1.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>Ryšys su serveriu nepavyko: %1.</translation>
    </message>
    <message>
        <source>The command could not be sent: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>Nepavyko išsiųsti komandos: %1.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Serveris neatsakė laiku.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too long.</source>
        <translation>Serverio atsakymas per ilgas.</translation>
    </message>
    <message>
        <source>The server or port is not valid.</source>
        <translation>Serveris arba prievadas netinkamas.</translation>
    </message>
    <message>
        <source>The server, user name or password holds a line break.</source>
        <translation>Serveryje, naudotojo varde arba slaptažodyje yra eilutės lūžis.</translation>
    </message>
    <message>
        <source>The server did not open the session; it answered: %1</source>
        <extracomment>%1 is the server&apos;s first line as sent.</extracomment>
        <translation>Serveris neatidarė sesijos; jis atsakė: %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>serveris atmetė ryšį</translation>
    </message>
    <message>
        <source>the server&apos;s name was not found</source>
        <translation>serverio vardas nerastas</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>serveris nutraukė ryšį</translation>
    </message>
    <message>
        <source>no answer came in time</source>
        <translation>atsakymas negautas laiku</translation>
    </message>
    <message>
        <source>the network cannot be reached</source>
        <translation>tinklas nepasiekiamas</translation>
    </message>
    <message>
        <source>the TLS handshake failed</source>
        <translation>TLS ryšio suderinimas nepavyko</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>sistema nenurodė priežasties</translation>
    </message>
    <message>
        <source>the server sent no certificate</source>
        <translation>serveris neatsiuntė sertifikato</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is self-signed and not trusted</source>
        <translation>serverio sertifikatas pasirašytas paties ir nepatikimas</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not issued by a trusted authority</source>
        <translation>serverio sertifikato neišdavė patikima įstaiga</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>serverio sertifikato galiojimas baigėsi</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid yet</source>
        <translation>serverio sertifikatas dar negalioja</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has been revoked</source>
        <translation>serverio sertifikatas atšauktas</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is issued for another name than %1</source>
        <extracomment>%1 is the server&apos;s name as the account names it.</extracomment>
        <translation>serverio sertifikatas išduotas kitam vardui nei %1</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <extracomment>%1 is the TLS library&apos;s own words.</extracomment>
        <translation>serverio sertifikatas atmestas: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <extracomment>%1 is the command (&quot;IMAP LIST&quot;, &quot;POP3 UIDL&quot;), %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 atmesta: %2</translation>
    </message>
    <message>
        <source>%1 message download failed: %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 why the server gave no mail.</extracomment>
        <translation>Laiško atsisiuntimas per %1 nepavyko: %2</translation>
    </message>
    <message>
        <source>IMAP mailbox selection failed during download: %1</source>
        <extracomment>%1 is why the server did not open the folder.</extracomment>
        <translation>IMAP pašto dėžutės pasirinkimas atsisiuntimo metu nepavyko: %1</translation>
    </message>
    <message>
        <source>The folder was replaced on the server since the listing (UIDVALIDITY %1, now %2)</source>
        <extracomment>%1 is the folder&apos;s UIDVALIDITY at the listing, %2 the one it has now.</extracomment>
        <translation>Aplankas serveryje pakeistas po sąrašo sudarymo (UIDVALIDITY %1, dabar %2)</translation>
    </message>
    <message>
        <source>The mail is no longer on the server</source>
        <translation>Laiško serveryje nebėra</translation>
    </message>
    <message>
        <source>The server names more than one mail by the id %1</source>
        <extracomment>%1 is the mail&apos;s id on the server.</extracomment>
        <translation>Serveris ID %1 vadina daugiau nei vieną laišką</translation>
    </message>
    <message>
        <source>The server gave an empty mail</source>
        <translation>Serveris pateikė tuščią laišką</translation>
    </message>
    <message>
        <source>The mail file could not be written</source>
        <translation>Laiško failo nepavyko įrašyti</translation>
    </message>
    <message>
        <source>The evidence could not be registered</source>
        <translation>Įrodymo nepavyko užregistruoti</translation>
    </message>
    <message>
        <source>The folder name holds a line break</source>
        <translation>Aplanko pavadinime yra eilutės lūžis</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neprisijungta</translation>
    </message>
    <message>
        <source>The session with the server was stopped before its answer came.</source>
        <translation>Seansas su serveriu buvo sustabdytas anksčiau, nei atėjo jo atsakymas.</translation>
    </message>
</context>
<context>
    <name>MailRefusal</name>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Serveris atmetė naudotojo vardą arba slaptažodį.</translation>
    </message>
    <message>
        <source>The server accepted the user name and password but does not let this user open the mailbox.</source>
        <translation>Serveris priėmė naudotojo vardą ir slaptažodį, bet neleidžia šiam naudotojui atidaryti pašto dėžutės.</translation>
    </message>
    <message>
        <source>The server refused the login: the account&apos;s password has expired.</source>
        <translation>Serveris atmetė prisijungimą: paskyros slaptažodžio galiojimas baigėsi.</translation>
    </message>
    <message>
        <source>The server refused the login: the account is locked or disabled by its administrator.</source>
        <translation>Serveris atmetė prisijungimą: paskyrą užblokavo arba išjungė jos administratorius.</translation>
    </message>
    <message>
        <source>The server cannot open the account at present.</source>
        <translation>Serveris šiuo metu negali atidaryti paskyros.</translation>
    </message>
    <message>
        <source>The mailbox is locked by another session.</source>
        <translation>Pašto dėžutę užrakino kitas seansas.</translation>
    </message>
    <message>
        <source>The server allows no new login yet: the last one was too recent.</source>
        <translation>Serveris dar neleidžia naujo prisijungimo: paskutinis buvo per neseniai.</translation>
    </message>
    <message>
        <source>The server refuses the login over this connection.</source>
        <translation>Serveris atmeta prisijungimą per šį ryšį.</translation>
    </message>
    <message>
        <source>The server cannot open the mailbox: it is disabled or has a lasting fault.</source>
        <translation>Serveris negali atidaryti pašto dėžutės: ji išjungta arba turi ilgalaikį gedimą.</translation>
    </message>
    <message>
        <source>The server refused the login.</source>
        <translation>Serveris atmetė prisijungimą.</translation>
    </message>
    <message>
        <source>%1 The server answered: %2</source>
        <extracomment>%1 is the sentence of why the login failed, %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 Serverio atsakymas: %2</translation>
    </message>
</context>
<context>
    <name>NetworkFailure</name>
    <message>
        <source>the server closed the connection before it answered</source>
        <translation>serveris nutraukė ryšį prieš atsakydamas</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found</source>
        <translation>serverio adresas nerastas</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>serveris neatsakė laiku</translation>
    </message>
    <message>
        <source>the server did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>serveris neatsakė per %1 ms</translation>
    </message>
    <message>
        <source>the request was cancelled</source>
        <translation>užklausa atšaukta</translation>
    </message>
    <message>
        <source>the secure connection to the server could not be established</source>
        <translation>nepavyko užmegzti saugaus ryšio su serveriu</translation>
    </message>
    <message>
        <source>the network is not available</source>
        <translation>tinklas nepasiekiamas</translation>
    </message>
    <message>
        <source>the proxy could not carry the request</source>
        <translation>tarpinis serveris negalėjo perduoti užklausos</translation>
    </message>
    <message>
        <source>the server redirected the request too often or to an insecure address</source>
        <translation>serveris per daug kartų arba į nesaugų adresą nukreipė užklausą</translation>
    </message>
    <message>
        <source>the server answered with HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>serveris atsakė HTTP būsena %1</translation>
    </message>
    <message>
        <source>the request failed (%1)</source>
        <extracomment>%1 is the network layer&apos;s name of an error that has no words of its own (&quot;UnknownNetworkError&quot;).</extracomment>
        <translation>užklausa nepavyko (%1)</translation>
    </message>
    <message>
        <source>the answer is not a PDF document</source>
        <translation>atsakymas nėra PDF dokumentas</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>Not connected</source>
        <translation>Neprisijungta</translation>
    </message>
    <message>
        <source>ACQUIRING...</source>
        <translation>GAUNAMA...</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>Nepasiekiamas</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
</context>
<context>
    <name>RRLive</name>
    <message>
        <source>request/response</source>
        <translation>užklausa / atsakymas</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>užblokuota</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>taisyklė</translation>
    </message>
    <message>
        <source>NOTIFICATION</source>
        <translation>PRANEŠIMAS</translation>
    </message>
    <message>
        <source>You have new alerts!</source>
        <translation>Turite naujų įspėjimų!</translation>
    </message>
</context>
<context>
    <name>RecordingSound</name>
    <message>
        <source>no sound recording program was found (parec, parecord, pacat, pw-record or pw-cat)</source>
        <translation>nerasta jokios garso įrašymo programos (parec, parecord, pacat, pw-record ar pw-cat)</translation>
    </message>
    <message>
        <source>no sound server (PulseAudio or PipeWire) gave a source to record</source>
        <translation>joks garso serveris (PulseAudio ar PipeWire) nepateikė šaltinio įrašyti</translation>
    </message>
    <message>
        <source>the recorded window&apos;s sound could not be routed to the recording</source>
        <translation>įrašomo lango garso nepavyko nukreipti į įrašą</translation>
    </message>
    <message>
        <source>the PipeWire recording program cannot hand over raw sound</source>
        <translation>PipeWire įrašymo programa negali perduoti neapdoroto garso</translation>
    </message>
    <message>
        <source>the sound recording program did not start</source>
        <translation>garso įrašymo programa nepasileido</translation>
    </message>
    <message>
        <source>the sound could not be encoded</source>
        <translation>garso nepavyko užkoduoti</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 psl. iš %2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Packaging warning: %1 %2: %3 (%4)</source>
        <translation>Pakavimo įspėjimas: %1 %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Acquisition Report</source>
        <translation>Fiksavimo ataskaita</translation>
    </message>
    <message>
        <source>ACQUISITION OPTIONS</source>
        <translation>FIKSAVIMO PARINKTYS</translation>
    </message>
    <message>
        <source>PARENTS DETAILS</source>
        <translation>AUKŠTESNIO LYGIO DUOMENYS</translation>
    </message>
    <message>
        <source>Parent Case ID:</source>
        <translation>Pagrindinės bylos ID:</translation>
    </message>
    <message>
        <source>ACQUISITION SUMMARY</source>
        <translation>FIKSAVIMO SUVESTINĖ</translation>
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
        <source>Acquisition Comment:</source>
        <translation>Fiksavimo komentaras:</translation>
    </message>
    <message>
        <source>Email server:</source>
        <translation>El. pašto serveris:</translation>
    </message>
    <message>
        <source>Mailbox Account:</source>
        <translation>Pašto dėžutės paskyra:</translation>
    </message>
    <message>
        <source>Creation Time (selected time zone):</source>
        <translation>Sukūrimo laikas (pasirinkta laiko juosta):</translation>
    </message>
    <message>
        <source>Closure Time (selected time zone):</source>
        <translation>Užbaigimo laikas (pasirinkta laiko juosta):</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trukmė:</translation>
    </message>
    <message>
        <source>Operator Name:</source>
        <translation>Operatoriaus vardas:</translation>
    </message>
    <message>
        <source>Quorvex Version:</source>
        <translation>Quorvex versija:</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>FIKSAVIMO PAKETO DUOMENYS IR MAIŠOS REIKŠMĖS</translation>
    </message>
    <message>
        <source>Available acquisition data has been included in an archive (.zip file), saved and hashed with the following specifications</source>
        <translation>Prieinami fiksavimo duomenys įtraukti į archyvą (.zip failą), išsaugoti ir apskaičiuotos jų maišos reikšmės pagal šias specifikacijas</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Failo pavadinimas:</translation>
    </message>
    <message>
        <source>File Size (Bytes):</source>
        <translation>Failo dydis (baitais):</translation>
    </message>
    <message>
        <source>Creation Date (selected time zone):</source>
        <translation>Sukūrimo data (pasirinkta laiko juosta):</translation>
    </message>
    <message>
        <source>MD5_128 Hash:</source>
        <translation>MD5_128 maišos reikšmė:</translation>
    </message>
    <message>
        <source>SHA2_256 Hash:</source>
        <translation>SHA2_256 maišos reikšmė:</translation>
    </message>
    <message>
        <source>SHA3_256 Hash:</source>
        <translation>SHA3_256 maišos reikšmė:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>Vaizdo įrašymas:</translation>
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
        <source>Automatic Tests:</source>
        <translation>Automatiniai testai:</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>Gauti WHOIS duomenis:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Saugus atsisiuntimas:</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>Automatinis sutikimas su slapukais:</translation>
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
        <source>Default</source>
        <translation>Numatytasis</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>Naudotojo agentas:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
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
        <source>System</source>
        <translation>Sistemos</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS per HTTPS:</translation>
    </message>
    <message>
        <source>ACQUISITION NETWORK ENVIRONMENT:</source>
        <translation>FIKSAVIMO TINKLO APLINKA:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>Viešasis IP:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>Išėjimo šalis:</translation>
    </message>
    <message>
        <source>Proxy IP Used:</source>
        <translation>Naudotas tarpinio serverio IP:</translation>
    </message>
    <message>
        <source>PCAP SHA2_256 Hash:</source>
        <translation>PCAP SHA2_256 maišos reikšmė:</translation>
    </message>
    <message>
        <source>TShark Version:</source>
        <translation>TShark versija:</translation>
    </message>
    <message>
        <source>TShark SHA2_256 Hash:</source>
        <translation>TShark SHA2_256 maišos reikšmė:</translation>
    </message>
    <message>
        <source>In order to be able to decrypt in the future the SSL traffic contained inside the PCAP, the below SSL keys have been saved from the web browser profile.</source>
        <translation>Kad ateityje būtų galima iššifruoti PCAP esantį SSL srautą, iš žiniatinklio naršyklės profilio išsaugoti toliau nurodyti SSL raktai.</translation>
    </message>
    <message>
        <source>SSL/TLS Keys File:</source>
        <translation>SSL/TLS raktų failas:</translation>
    </message>
    <message>
        <source>SSL/TLS Folder:</source>
        <translation>SSL/TLS aplankas:</translation>
    </message>
    <message>
        <source>SSL/TLS SHA2_256 Hash:</source>
        <translation>SSL/TLS SHA2_256 maišos reikšmė:</translation>
    </message>
    <message>
        <source>Available HTTP(S) traffic observed by the Quorvex browser was saved in HTTP Archive (HAR) format with the following specifications. This is a best-effort application-level artifact, not a packet capture</source>
        <translation>Prieinamas Quorvex naršyklės stebėtas HTTP(S) srautas išsaugotas HTTP Archive (HAR) formatu pagal šias specifikacijas. Tai geriausiomis pastangomis sukurtas programos lygmens artefaktas, o ne paketų įrašas</translation>
    </message>
    <message>
        <source>HAR Filename:</source>
        <translation>HAR failo pavadinimas:</translation>
    </message>
    <message>
        <source>HAR File Size (Bytes):</source>
        <translation>HAR failo dydis (baitais):</translation>
    </message>
    <message>
        <source>HAR SHA2_256 Hash:</source>
        <translation>HAR SHA2_256 maišos reikšmė:</translation>
    </message>
    <message>
        <source>NetLog Filename:</source>
        <translation>NetLog failo pavadinimas:</translation>
    </message>
    <message>
        <source>NetLog File Size (Bytes):</source>
        <translation>NetLog failo dydis (baitais):</translation>
    </message>
    <message>
        <source>NetLog SHA2_256 Hash:</source>
        <translation>NetLog SHA2_256 maišos reikšmė:</translation>
    </message>
    <message>
        <source>Capture Mode:</source>
        <translation>Įrašymo režimas:</translation>
    </message>
    <message>
        <source>The browser terminated abnormally; NetLog may be incomplete</source>
        <translation>Naršyklė baigė darbą netikėtai; NetLog gali būti neišsamus</translation>
    </message>
    <message>
        <source>Chromium NetLog was enabled, but the artifact was not created or could not be read</source>
        <translation>Chromium NetLog buvo įjungtas, bet artefaktas nesukurtas arba jo nepavyko perskaityti</translation>
    </message>
    <message>
        <source>Chromium NetLog capture was disabled</source>
        <translation>Chromium NetLog įrašymas buvo išjungtas</translation>
    </message>
    <message>
        <source>ACQUISITION SESSION VIDEO RECORDING:</source>
        <translation>FIKSAVIMO SEANSO VAIZDO ĮRAŠAS:</translation>
    </message>
    <message>
        <source>Video recording was disabled for this acquisition</source>
        <translation>Šio fiksavimo vaizdo įrašymas buvo išjungtas</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Aplankas:</translation>
    </message>
    <message>
        <source>Video Logs:</source>
        <translation>Vaizdo įrašymo žurnalai:</translation>
    </message>
    <message>
        <source>LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:</source>
        <translation>ŠIO FIKSAVIMO SEANSO ĮRODYMŲ SĄRAŠAS:</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Evidence Type</source>
        <translation>Įrodymo tipas</translation>
    </message>
    <message>
        <source>Evidence Package Filename</source>
        <translation>Įrodymų paketo failo pavadinimas</translation>
    </message>
    <message>
        <source>Integrity Hash (SHA2_256)</source>
        <translation>Vientisumo maišos reikšmė (SHA2_256)</translation>
    </message>
    <message>
        <source>No evidence was collected during this acquisition.</source>
        <translation>Šio fiksavimo metu įrodymų nesurinkta.</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentaras:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Įrenginio ID:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Pavadinimas:</translation>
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
        <translation>Pavadinimas kairėje:</translation>
    </message>
    <message>
        <source>URL Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>URL kairėje:</translation>
    </message>
    <message>
        <source>UA Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>UA kairėje:</translation>
    </message>
    <message>
        <source>Title Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>Pavadinimas dešinėje:</translation>
    </message>
    <message>
        <source>URL Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>URL dešinėje:</translation>
    </message>
    <message>
        <source>UA Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>UA dešinėje:</translation>
    </message>
    <message>
        <source>Evidence preview is unavailable.</source>
        <translation>Įrodymo peržiūra nepasiekiama.</translation>
    </message>
    <message>
        <source>Download File Name</source>
        <translation>Atsisiųsto failo pavadinimas</translation>
    </message>
    <message>
        <source>Video file information is unavailable.</source>
        <translation>Vaizdo įrašo failo informacija nepasiekiama.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nepasiekiama</translation>
    </message>
    <message>
        <source>Video file name:</source>
        <translation>Vaizdo įrašo failo pavadinimas:</translation>
    </message>
    <message>
        <source>Downloaded file name:</source>
        <translation>Atsisiųsto failo pavadinimas:</translation>
    </message>
    <message>
        <source>Video title:</source>
        <translation>Vaizdo įrašo pavadinimas:</translation>
    </message>
    <message>
        <source>Video URL:</source>
        <translation>Vaizdo įrašo URL:</translation>
    </message>
    <message>
        <source>Video file hash (SHA2_256):</source>
        <translation>Vaizdo įrašo failo maišos reikšmė (SHA2_256):</translation>
    </message>
    <message>
        <source>Downloaded file hash (SHA2_256):</source>
        <translation>Atsisiųsto failo maišos reikšmė (SHA2_256):</translation>
    </message>
    <message>
        <source>Evidence %1 (continued)</source>
        <translation>Įrodymas %1 (tęsinys)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>Naudotojo agentas</translation>
    </message>
    <message>
        <source>Evidence Report</source>
        <translation>Įrodymo ataskaita</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Įrenginio ID</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Parent Case ID</source>
        <translation>Pagrindinės bylos ID</translation>
    </message>
    <message>
        <source>Parent Acquisition ID</source>
        <translation>Pagrindinio fiksavimo ID</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>Įrodymo ID</translation>
    </message>
    <message>
        <source>Evidence Owner</source>
        <translation>Įrodymo savininkas</translation>
    </message>
    <message>
        <source>Investigator Name</source>
        <translation>Tyrėjo vardas</translation>
    </message>
    <message>
        <source>Timestamp
(display time zone)</source>
        <translation>Laiko žyma
(rodymo laiko juosta)</translation>
    </message>
    <message>
        <source>Display Time Zone</source>
        <translation>Rodymo laiko juosta</translation>
    </message>
    <message>
        <source>Quorvex Version</source>
        <translation>Quorvex versija</translation>
    </message>
    <message>
        <source>Kalvent Version</source>
        <translation>Kalvent versija</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>EVIDENCE SUMMARY</source>
        <translation>ĮRODYMO SUVESTINĖ</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentaras</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>ĮRODYMO DUOMENYS</translation>
    </message>
    <message>
        <source>EVIDENCE PREVIEW</source>
        <translation>ĮRODYMO PERŽIŪRA</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Originalus failo pavadinimas</translation>
    </message>
    <message>
        <source>Secure Archive Name</source>
        <translation>Saugaus archyvo pavadinimas</translation>
    </message>
    <message>
        <source>Archive Password</source>
        <translation>Archyvo slaptažodis</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Failo pavadinimas</translation>
    </message>
    <message>
        <source>SHA2_256 Hash</source>
        <translation>SHA2_256 maišos reikšmė</translation>
    </message>
    <message>
        <source>SECURED FILE DOWNLOAD INFORMATION</source>
        <translation>APSAUGOTO FAILO ATSISIUNTIMO INFORMACIJA</translation>
    </message>
    <message>
        <source>FILE DOWNLOAD INFORMATION</source>
        <translation>FAILO ATSISIUNTIMO INFORMACIJA</translation>
    </message>
    <message>
        <source>Video Title</source>
        <translation>Vaizdo įrašo pavadinimas</translation>
    </message>
    <message>
        <source>Original Video URL</source>
        <translation>Originalus vaizdo įrašo URL</translation>
    </message>
    <message>
        <source>Video File Name</source>
        <translation>Vaizdo įrašo failo pavadinimas</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>VIDEO DETAILS</source>
        <translation>VAIZDO ĮRAŠO DUOMENYS</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>Vaizdo įrašo URL</translation>
    </message>
    <message>
        <source>ASSOCIATED DOWNLOADS</source>
        <translation>SUSIJĘ ATSISIUNTIMAI</translation>
    </message>
    <message>
        <source>EVIDENCE PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>ĮRODYMŲ PAKETO DUOMENYS IR MAIŠOS REIKŠMĖS</translation>
    </message>
    <message>
        <source>File Size (Bytes)</source>
        <translation>Failo dydis (baitais)</translation>
    </message>
    <message>
        <source>Creation Date
(display time zone)</source>
        <translation>Sukūrimo data
(rodymo laiko juosta)</translation>
    </message>
    <message>
        <source>MD5_128 Hash</source>
        <translation>MD5_128 maišos reikšmė</translation>
    </message>
    <message>
        <source>SHA3_256 Hash</source>
        <translation>SHA3_256 maišos reikšmė</translation>
    </message>
    <message>
        <source>The entire evidence content has been included into an archive (.zip file), saved and hashed as below:</source>
        <translation>Visas įrodymo turinys įtrauktas į archyvą (.zip failą), išsaugotas ir apskaičiuotos jo maišos reikšmės, kaip nurodyta toliau:</translation>
    </message>
    <message>
        <source>SOCIAL PROFILE METADATA</source>
        <translation>SOCIALINIO PROFILIO METADUOMENYS</translation>
    </message>
    <message>
        <source>SOCIAL POST METADATA</source>
        <translation>SOCIALINIO ĮRAŠO METADUOMENYS</translation>
    </message>
    <message>
        <source> - LEFT BROWSER</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation> – KAIRIOJI NARŠYKLĖ</translation>
    </message>
    <message>
        <source> - RIGHT BROWSER</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation> – DEŠINIOJI NARŠYKLĖ</translation>
    </message>
    <message>
        <source> (from URL)</source>
        <translation> (iš URL)</translation>
    </message>
    <message>
        <source>Conflict: </source>
        <translation>Konfliktas: </translation>
    </message>
    <message>
        <source>Unresolved: </source>
        <translation>Neišspręsta: </translation>
    </message>
    <message>
        <source> | %1 further candidates; see metadata artifact</source>
        <translation> | dar kandidatų: %1; žr. metaduomenų artefaktą</translation>
    </message>
    <message>
        <source>, %1 fractional digits</source>
        <translation>, trupmeninių skaitmenų: %1</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platforma</translation>
    </message>
    <message>
        <source>Document URL</source>
        <translation>Dokumento URL</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>Tikslinis URL</translation>
    </message>
    <message>
        <source>Publication raw value</source>
        <translation>Neapdorota paskelbimo reikšmė</translation>
    </message>
    <message>
        <source>Profile detail</source>
        <translation>Profilio duomuo</translation>
    </message>
    <message>
        <source>Reaction</source>
        <translation>Reakcija</translation>
    </message>
    <message>
        <source>Profile details omitted</source>
        <translation>Profilio duomenys praleisti</translation>
    </message>
    <message>
        <source>Reaction items omitted</source>
        <translation>Reakcijų elementai praleisti</translation>
    </message>
    <message>
        <source>Profile detail observations omitted</source>
        <translation>Profilio duomenų stebėjimai praleisti</translation>
    </message>
    <message>
        <source>Reaction observations omitted</source>
        <translation>Reakcijų stebėjimai praleisti</translation>
    </message>
    <message>
        <source>Rule version</source>
        <translation>Taisyklės versija</translation>
    </message>
    <message>
        <source>Observed at UTC</source>
        <translation>Stebėta (UTC)</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>El. paštas</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Siuntėjas</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>El. laiško tema</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1 (%2): the request and response bodies observed from then on were not stored, and the HAR entries from then on hold none</source>
        <translation>Srauto saugykla nustojo rašyti %1 (%2): nuo tada stebėtas užklausų ir atsakymų turinys nebuvo išsaugotas, o HAR įrašuose nuo tada jo nėra</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Tarpinis serveris:</translation>
    </message>
    <message numerus="yes">
        <source>When the acquisition was closed, %n response(s) were still loading: the HAR holds each as cut by the close, incomplete, with the reason and the bytes received until then</source>
        <translation>
            <numerusform>Uždarant fiksavimą dar buvo įkeliamas %n atsakas: HAR jį laiko nutrauktą uždarymo, neišsamų, su priežastimi ir iki tol gautais baitais</numerusform>
            <numerusform>Uždarant fiksavimą dar buvo įkeliami %n atsakai: HAR kiekvieną laiko nutrauktą uždarymo, neišsamų, su priežastimi ir iki tol gautais baitais</numerusform>
            <numerusform>Uždarant fiksavimą dar buvo įkeliama %n atsakų: HAR kiekvieną laiko nutrauktą uždarymo, neišsamų, su priežastimi ir iki tol gautais baitais</numerusform>
        </translation>
    </message>
    <message>
        <source>When the acquisition was closed, responses were still loading whose number the page did not tell in time: the HAR holds each it saw as cut by the close, incomplete, with the reason</source>
        <translation>Uždarant fiksavimą dar buvo įkeliami atsakai, kurių skaičiaus puslapis laiku nepranešė: HAR kiekvieną matytą laiko nutrauktą uždarymo, neišsamų, su priežastimi</translation>
    </message>
    <message>
        <source>The traffic of these tabs was not captured, and the HAR holds none of their requests and responses: %1</source>
        <translation>Šių kortelių srautas nebuvo užfiksuotas, ir HAR nėra nė vienos jų užklausos ir atsakymo: %1</translation>
    </message>
    <message>
        <source>The evidence contains a screenshot taken by the user using %1 Browser</source>
        <translation>Įrodyme yra ekrano kopija, kurią naudotojas padarė %1 naršykle</translation>
    </message>
    <message>
        <source>The evidence contains one or more screenshots that represent the entire loaded content inside the %1 Browser Tab.</source>
        <translation>Įrodyme yra viena ar daugiau ekrano kopijų, rodančių visą %1 naršyklės skirtuke įkeltą turinį.</translation>
    </message>
    <message>
        <source>The evidence contains the source code extracted from the page loaded inside the %1 Browser Tab.</source>
        <translation>Įrodyme yra pirminis kodas, paimtas iš %1 naršyklės skirtuke įkelto puslapio.</translation>
    </message>
    <message>
        <source>The evidence contains a file downloaded by the user using %1 Browser</source>
        <translation>Įrodyme yra failas, kurį naudotojas atsisiuntė %1 naršykle</translation>
    </message>
    <message>
        <source>The evidence contains a region defined by user %1 Browser</source>
        <translation>Įrodyme yra sritis, kurią naudotojas nustatė %1 naršyklėje</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Paslėpta</translation>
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
        <source>PCAP Filename:</source>
        <translation>PCAP failo pavadinimas:</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was enabled, but the artifact was not created or could not be read</source>
        <translation>Programos tinklo srauto išklotinė (HAR) buvo įjungta, bet artefaktas nesukurtas arba jo nepavyko perskaityti</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was disabled</source>
        <translation>Programos tinklo srauto išklotinė (HAR) buvo išjungta</translation>
    </message>
    <message>
        <source>No SSL keys have been saved from the web browser profile.</source>
        <translation>Iš žiniatinklio naršyklės profilio SSL raktų neišsaugota.</translation>
    </message>
    <message>
        <source>The Network PCAP File holds no traffic to decrypt; the below SSL keys, which the web browser logged during the session, have been saved from the web browser profile.</source>
        <translation>Tinklo PCAP faile nėra srauto, kurį būtų galima iššifruoti; toliau nurodyti SSL raktai, kuriuos žiniatinklio naršyklė užregistravo sesijos metu, išsaugoti iš žiniatinklio naršyklės profilio.</translation>
    </message>
    <message>
        <source>PCAP File Size (Bytes):</source>
        <translation>PCAP failo dydis (baitais):</translation>
    </message>
    <message>
        <source>The web browser logged no SSL keys during the session: the below file, saved from the web browser profile, is empty.</source>
        <translation>Žiniatinklio naršyklė sesijos metu neužregistravo jokių SSL raktų: toliau nurodytas failas, išsaugotas iš žiniatinklio naršyklės profilio, yra tuščias.</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Sukūrimo laikas:</translation>
    </message>
    <message>
        <source>Closure Time:</source>
        <translation>Užbaigimo laikas:</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>Sukūrimo data:</translation>
    </message>
    <message>
        <source>Network traffic for this acquisition was disabled.</source>
        <translation>Šio fiksavimo tinklo srauto įrašymas buvo išjungtas.</translation>
    </message>
    <message>
        <source>The network traffic of the entire acquisition session has been saved and the resulting Network PCAP File was saved with the following specifications.</source>
        <translation>Viso fiksavimo seanso tinklo srautas išsaugotas, o gautas tinklo PCAP failas išsaugotas pagal šias specifikacijas.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the Network PCAP File holds no traffic.</source>
        <translation>Fiksavimo sesijos tinklo srautas nebuvo įrašytas: tinklo PCAP faile srauto nėra.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured.</source>
        <translation>Fiksavimo sesijos tinklo srautas nebuvo įrašytas.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2), and the Network PCAP File holds no traffic.</source>
        <translation>Fiksavimo sesijos tinklo srautas nebuvo įrašytas: įrašymas nepavyko %1 (%2), o tinklo PCAP faile srauto nėra.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2).</source>
        <translation>Fiksavimo sesijos tinklo srautas nebuvo įrašytas: įrašymas nepavyko %1 (%2).</translation>
    </message>
    <message>
        <source>The network traffic capture of the acquisition session ended early, at %1 (%2): the resulting Network PCAP File holds only the traffic until then and was saved with the following specifications.</source>
        <translation>Fiksavimo sesijos tinklo srauto įrašymas baigėsi anksčiau laiko, %1 (%2): gautame tinklo PCAP faile yra tik srautas iki tol, ir jis išsaugotas su šiomis specifikacijomis.</translation>
    </message>
    <message>
        <source>The Network PCAP File was not created or could not be read.</source>
        <translation>Tinklo PCAP failas nesukurtas arba jo nepavyko perskaityti.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Laiko žyma</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Sukūrimo data</translation>
    </message>
    <message>
        <source>%1 (%2 over TLS)</source>
        <extracomment>%1 is the server&apos;s address and port, %2 the protocol (&quot;IMAP&quot;, &quot;POP3&quot;).</extracomment>
        <translation>%1 (%2 per TLS)</translation>
    </message>
    <message>
        <source>ACQUISITION WARNINGS</source>
        <translation>FIKSAVIMO ĮSPĖJIMAI</translation>
    </message>
    <message>
        <source>These warnings and failures were noted during the acquisition, each with its reason:</source>
        <translation>Fiksavimo metu užfiksuoti šie įspėjimai ir nesėkmės, kiekvienas su savo priežastimi:</translation>
    </message>
    <message>
        <source>Dump Images:</source>
        <translation>Išsaugoti vaizdus:</translation>
    </message>
    <message>
        <source>Download Video:</source>
        <translation>Atsisiųsti vaizdo įrašą:</translation>
    </message>
    <message>
        <source>The video recording of the acquisition session lasts %1 of the session&apos;s %2. The resulting Video File was saved with the following specifications</source>
        <translation>Fiksavimo seanso vaizdo įrašas trunka %1 iš %2 seanso trukmės. Gautas vaizdo failas išsaugotas pagal šias specifikacijas</translation>
    </message>
    <message>
        <source>Video recording was enabled for this acquisition, but no length of its video was recorded</source>
        <translation>Šiam fiksavimui vaizdo įrašymas buvo įjungtas, tačiau jo vaizdo įrašo trukmė neužfiksuota</translation>
    </message>
    <message>
        <source>Title Left Browser</source>
        <extracomment>The page title of the main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>Kairiosios naršyklės pavadinimas</translation>
    </message>
    <message>
        <source>URL Left Browser</source>
        <translation>Kairiosios naršyklės URL</translation>
    </message>
    <message>
        <source>User Agent
Left Browser</source>
        <extracomment>The user agent of the main view of the split window (see &quot;Title Left Browser&quot;).</extracomment>
        <translation>Kairiosios naršyklės
naudotojo agentas</translation>
    </message>
    <message>
        <source>Title Right Browser</source>
        <extracomment>The page title of the split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>Dešiniosios naršyklės pavadinimas</translation>
    </message>
    <message>
        <source>URL Right Browser</source>
        <translation>Dešiniosios naršyklės URL</translation>
    </message>
    <message>
        <source>User Agent
Right Browser</source>
        <extracomment>The user agent of the split view (see &quot;Title Right Browser&quot;).</extracomment>
        <translation>Dešiniosios naršyklės
naudotojo agentas</translation>
    </message>
    <message>
        <source>Device ID Left Browser</source>
        <extracomment>The address of the main view of the split window (see &quot;Title Left Browser&quot;); of a device, its identifier.</extracomment>
        <translation>Kairiosios naršyklės įrenginio ID</translation>
    </message>
    <message>
        <source>Device ID Right Browser</source>
        <extracomment>The address of the split view (see &quot;Title Right Browser&quot;); of a device, its identifier.</extracomment>
        <translation>Dešiniosios naršyklės įrenginio ID</translation>
    </message>
    <message>
        <source>Email Subject:</source>
        <translation>El. laiško tema:</translation>
    </message>
    <message>
        <source>Email Server ID:</source>
        <translation>Laiško ID serveryje:</translation>
    </message>
    <message>
        <source>Email Timestamp:</source>
        <translation>Laiško laiko žyma:</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Siuntėjas:</translation>
    </message>
    <message>
        <source>Email Server ID</source>
        <translation>Laiško ID serveryje</translation>
    </message>
    <message>
        <source>Email Timestamp</source>
        <translation>Laiško laiko žyma</translation>
    </message>
    <message>
        <source>Recorded Source:</source>
        <translation>Įrašytas šaltinis:</translation>
    </message>
    <message>
        <source>Error Page</source>
        <translation>Klaidos puslapis</translation>
    </message>
</context>
<context>
    <name>RuleActionList</name>
    <message>
        <source>Action</source>
        <translation>Veiksmas</translation>
    </message>
</context>
<context>
    <name>RuleActionOptions</name>
    <message>
        <source>No action selected</source>
        <translation>Veiksmas nepasirinktas</translation>
    </message>
    <message>
        <source>No options for this action</source>
        <translation>Šis veiksmas neturi parinkčių</translation>
    </message>
</context>
<context>
    <name>RuleAssistantDialog</name>
    <message>
        <source>Rule Assistant</source>
        <translation>Taisyklių asistentas</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Aplankas</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atnaujinti</translation>
    </message>
    <message>
        <source>Close Rule Assistant</source>
        <translation>Uždaryti taisyklių asistentą</translation>
    </message>
    <message>
        <source>Valid rule drafts: %1</source>
        <translation>Tinkami taisyklių juodraščiai: %1</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Pridėti taisyklę</translation>
    </message>
    <message>
        <source>Add rules</source>
        <translation>Pridėti taisykles</translation>
    </message>
    <message>
        <source>Describe a rule...</source>
        <translation>Aprašykite taisyklę...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Siųsti</translation>
    </message>
</context>
<context>
    <name>RuleAssistantLogic</name>
    <message>
        <source>I could not understand that as a supported ZOLT rule. No changes were made. Try, for example:</source>
        <translation>Nepavyko to suprasti kaip palaikomos ZOLT taisyklės. Niekas nepakeista. Pabandykite, pavyzdžiui:</translation>
    </message>
    <message>
        <source>Rule draft is ready.</source>
        <translation>Taisyklės juodraštis parengtas.</translation>
    </message>
    <message>
        <source>The model returned an invalid rule draft.</source>
        <translation>Modelis grąžino netinkamą taisyklės juodraštį.</translation>
    </message>
    <message>
        <source>Unsupported scope: %1</source>
        <translation>Nepalaikoma aprėptis: %1</translation>
    </message>
    <message>
        <source>%1 is not supported by %2.</source>
        <translation>%2 nepalaiko %1.</translation>
    </message>
    <message>
        <source>%1 is not valid for %2.</source>
        <translation>%1 netinka %2.</translation>
    </message>
    <message>
        <source>%1 needs a condition value.</source>
        <translation>%1 reikia sąlygos reikšmės.</translation>
    </message>
    <message>
        <source>%1 needs at least one comma-separated value.</source>
        <translation>%1 reikia bent vienos kableliais atskirtos reikšmės.</translation>
    </message>
    <message>
        <source>%1 needs a numeric value.</source>
        <translation>%1 reikia skaitinės reikšmės.</translation>
    </message>
    <message>
        <source>The generated rule has no actions.</source>
        <translation>Sugeneruota taisyklė neturi veiksmų.</translation>
    </message>
    <message>
        <source>%1 is not valid for the selected %2 conditions.</source>
        <translation>%1 netinka pasirinktoms %2 sąlygoms.</translation>
    </message>
    <message>
        <source>The model generated %1 more than once.</source>
        <translation>Modelis sugeneravo %1 daugiau nei kartą.</translation>
    </message>
    <message>
        <source>%1 does not support %2.</source>
        <translation>%1 nepalaiko %2.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 reikia %2.</translation>
    </message>
    <message>
        <source>%1 has an invalid %2.</source>
        <translation>%1 turi netinkamą %2.</translation>
    </message>
    <message>
        <source>Generated rule</source>
        <translation>Sugeneruota taisyklė</translation>
    </message>
    <message>
        <source>I could not use that draft: %1</source>
        <translation>Nepavyko panaudoti šio juodraščio: %1</translation>
    </message>
    <message>
        <source>The generated draft failed validation: %1</source>
        <translation>Sugeneruotas juodraštis neišlaikė patikros: %1</translation>
    </message>
</context>
<context>
    <name>RuleConditionList</name>
    <message>
        <source>Advanced conditions</source>
        <translation>Išplėstinės sąlygos</translation>
    </message>
    <message>
        <source>No conditions</source>
        <translation>Sąlygų nėra</translation>
    </message>
    <message>
        <source>comma-separated values</source>
        <translation>kableliais atskirtos reikšmės</translation>
    </message>
    <message>
        <source>regex pattern</source>
        <translation>reguliariojo reiškinio šablonas</translation>
    </message>
    <message>
        <source>number</source>
        <translation>skaičius</translation>
    </message>
    <message>
        <source>value</source>
        <translation>reikšmė</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>reikšmės nėra</translation>
    </message>
</context>
<context>
    <name>RuleEditorLogic</name>
    <message>
        <source>%1 must be a JSON array</source>
        <translation>%1 turi būti JSON masyvas</translation>
    </message>
    <message>
        <source>%1 must be a JSON object</source>
        <translation>%1 turi būti JSON objektas</translation>
    </message>
    <message>
        <source>All (AND)</source>
        <translation>Visos (AND)</translation>
    </message>
    <message>
        <source>Any (OR)</source>
        <translation>Bet kuri (OR)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Lygu</translation>
    </message>
    <message>
        <source>Not equals</source>
        <translation>Nelygu</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Apima</translation>
    </message>
    <message>
        <source>Does not contain</source>
        <translation>Neapima</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Prasideda</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Baigiasi</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Reguliarusis reiškinys</translation>
    </message>
    <message>
        <source>Is true</source>
        <translation>Teisinga</translation>
    </message>
    <message>
        <source>Is false</source>
        <translation>Klaidinga</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Daugiau nei</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Daugiau arba lygu</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Mažiau nei</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>Mažiau arba lygu</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Yra sąraše</translation>
    </message>
    <message>
        <source>Not in</source>
        <translation>Nėra sąraše</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>taisyklė</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <translation> (išjungta)</translation>
    </message>
    <message>
        <source>Condition %1 has no field</source>
        <translation>Sąlyga %1 neturi lauko</translation>
    </message>
    <message>
        <source>Condition %1 has no value</source>
        <translation>Sąlyga %1 neturi reikšmės</translation>
    </message>
    <message>
        <source>Condition %1 needs at least one comma-separated value</source>
        <translation>Sąlygai %1 reikia bent vienos kableliais atskirtos reikšmės</translation>
    </message>
    <message>
        <source>Condition %1 value must be numeric</source>
        <translation>Sąlygos %1 reikšmė turi būti skaitinė</translation>
    </message>
    <message>
        <source>Condition %1 value must be true or false</source>
        <translation>Sąlygos %1 reikšmė turi būti true arba false</translation>
    </message>
    <message>
        <source>Condition %1 value is not valid for %2</source>
        <translation>Sąlygos %1 reikšmė netinka %2</translation>
    </message>
    <message>
        <source>Cooldown (seconds)</source>
        <translation>Pertrauka (sekundėmis)</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Priežastis</translation>
    </message>
    <message>
        <source>why this was blocked</source>
        <translation>kodėl tai užblokuota</translation>
    </message>
    <message>
        <source>User message</source>
        <translation>Pranešimas naudotojui</translation>
    </message>
    <message>
        <source>optional message</source>
        <translation>neprivalomas pranešimas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Lygis</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Pranešimas</translation>
    </message>
    <message>
        <source>optional log message</source>
        <translation>neprivalomas žurnalo pranešimas</translation>
    </message>
    <message>
        <source>Include context</source>
        <translation>Įtraukti kontekstą</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatas</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Svarba</translation>
    </message>
    <message>
        <source>optional alert message</source>
        <translation>neprivalomas įspėjimo pranešimas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>human-readable event text</source>
        <translation>žmogui suprantamas įvykio tekstas</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>Tikslinis URL</translation>
    </message>
    <message>
        <source>Preserve query</source>
        <translation>Išlaikyti užklausos parametrus</translation>
    </message>
    <message>
        <source>Match mode</source>
        <translation>Atitikties režimas</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Šablonas</translation>
    </message>
    <message>
        <source>text or regular expression</source>
        <translation>tekstas arba reguliarusis reiškinys</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Pakaitas</translation>
    </message>
    <message>
        <source>replacement text (may be empty)</source>
        <translation>pakaitinis tekstas (gali būti tuščias)</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Skirti didžiąsias ir mažąsias raides</translation>
    </message>
    <message>
        <source>Action %1 is not valid for the current %2 condition property</source>
        <translation>Veiksmas %1 netinka dabartinei %2 sąlygos savybei</translation>
    </message>
    <message>
        <source>Action %1 needs %2</source>
        <translation>Veiksmui %1 reikia %2</translation>
    </message>
</context>
<context>
    <name>RuleListPanel</name>
    <message>
        <source>Rules</source>
        <translation>Taisyklės</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>taisyklė</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dubliuoti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
</context>
<context>
    <name>RuleManagerBackend</name>
    <message>
        <source>ZOLT Rule Manager - %1</source>
        <translation>ZOLT taisyklių tvarkyklė – %1</translation>
    </message>
    <message>
        <source>File does not exist yet. Empty rules file is ready.</source>
        <translation>Failo dar nėra. Tuščias taisyklių failas parengtas.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Nepavyko atidaryti %1: %2</translation>
    </message>
    <message>
        <source>Invalid rules JSON: %1</source>
        <translation>Netinkamas taisyklių JSON: %1</translation>
    </message>
    <message>
        <source>Invalid rules JSON: root property &apos;rules&apos; must be an array</source>
        <translation>Netinkamas taisyklių JSON: šakninė savybė &apos;rules&apos; turi būti masyvas</translation>
    </message>
    <message>
        <source>Unsupported rules format version</source>
        <translation>Nepalaikoma taisyklių formato versija</translation>
    </message>
    <message>
        <source>Loaded %1 rules</source>
        <translation>Įkelta taisyklių: %1</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Nepavyko sukurti aplanko %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nepavyko įrašyti %1: %2</translation>
    </message>
    <message>
        <source>Could not write all data to %1: %2</source>
        <translation>Nepavyko įrašyti visų duomenų į %1: %2</translation>
    </message>
    <message>
        <source>Could not replace %1 safely: %2</source>
        <translation>Nepavyko saugiai pakeisti %1: %2</translation>
    </message>
    <message>
        <source>Saved %1 rules to %2</source>
        <translation>Į %2 išsaugota taisyklių: %1</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Nauja taisyklė</translation>
    </message>
    <message>
        <source>Rule %1 has invalid action %2 for scope %3 at position %4</source>
        <translation>Taisyklė %1 turi aprėpčiai %3 netinkamą veiksmą %2 pozicijoje %4</translation>
    </message>
    <message>
        <source>Rule %1 action %2 does not support cooldown_seconds</source>
        <translation>Taisyklės %1 veiksmas %2 nepalaiko cooldown_seconds</translation>
    </message>
    <message>
        <source>Rule %1 action %2 cooldown_seconds must be a non-negative integer</source>
        <translation>Taisyklės %1 veiksmo %2 cooldown_seconds turi būti neneigiamas sveikasis skaičius</translation>
    </message>
    <message>
        <source>Rule %1 action %2 is not valid for all condition properties</source>
        <translation>Taisyklės %1 veiksmas %2 tinka ne visoms sąlygų savybėms</translation>
    </message>
    <message>
        <source>Rule %1 RedirectToUrl action requires an absolute target URL</source>
        <translation>Taisyklės %1 veiksmui RedirectToUrl reikia absoliutaus tikslinio URL</translation>
    </message>
    <message>
        <source>Rule %1 TakeScreenshot action has unsupported format %2</source>
        <translation>Taisyklės %1 veiksmas TakeScreenshot turi nepalaikomą formatą %2</translation>
    </message>
    <message>
        <source>Rule %1 Log action has unsupported level %2</source>
        <translation>Taisyklės %1 veiksmas Log turi nepalaikomą lygį %2</translation>
    </message>
    <message>
        <source>Rule %1 Alert action has unsupported severity %2</source>
        <translation>Taisyklės %1 veiksmas Alert turi nepalaikomą svarbą %2</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action requires a name</source>
        <translation>Taisyklės %1 veiksmui CreateEvent reikia pavadinimo</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action has unsupported severity %2</source>
        <translation>Taisyklės %1 veiksmas CreateEvent turi nepalaikomą svarbą %2</translation>
    </message>
    <message>
        <source>Rule %1 %2 action is invalid: %3</source>
        <translation>Taisyklės %1 veiksmas %2 netinkamas: %3</translation>
    </message>
    <message>
        <source>Rule %1 cooldown_seconds must be a non-negative integer</source>
        <translation>Taisyklės %1 cooldown_seconds turi būti neneigiamas sveikasis skaičius</translation>
    </message>
    <message>
        <source>Rule %1 conditions must be an object</source>
        <translation>Taisyklės %1 conditions turi būti objektas</translation>
    </message>
    <message>
        <source>Rule %1 has empty id</source>
        <translation>Taisyklės %1 id tuščias</translation>
    </message>
    <message>
        <source>Duplicate rule id: %1</source>
        <translation>Pasikartojantis taisyklės id: %1</translation>
    </message>
    <message>
        <source>Rule %1 has invalid scope: %2</source>
        <translation>Taisyklė %1 turi netinkamą aprėptį: %2</translation>
    </message>
    <message>
        <source>Rule %1 has invalid direction %2 for scope %3</source>
        <translation>Taisyklė %1 turi aprėpčiai %3 netinkamą kryptį %2</translation>
    </message>
    <message>
        <source>Rule %1 has no actions</source>
        <translation>Taisyklė %1 neturi veiksmų</translation>
    </message>
    <message>
        <source>Rules file is valid</source>
        <translation>Taisyklių failas tinkamas</translation>
    </message>
</context>
<context>
    <name>RuleManagerHeader</name>
    <message>
        <source>Minimize window</source>
        <translation>Sumažinti langą</translation>
    </message>
    <message>
        <source>Close Rule Manager</source>
        <translation>Uždaryti taisyklių tvarkyklę</translation>
    </message>
    <message>
        <source>Rule Assistant</source>
        <translation>Taisyklių asistentas</translation>
    </message>
    <message>
        <source>New rules file</source>
        <translation>Naujas taisyklių failas</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Įkelti taisyklių failą</translation>
    </message>
</context>
<context>
    <name>RuleManagerView</name>
    <message>
        <source>Describe the rule you want to create. I will prepare a validated draft for you to review.</source>
        <translation>Aprašykite taisyklę, kurią norite sukurti. Parengsiu patikrintą juodraštį, kurį galėsite peržiūrėti.</translation>
    </message>
    <message>
        <source>Rule Assistant unavailable</source>
        <translation>Taisyklių asistentas nepasiekiamas</translation>
    </message>
    <message>
        <source>Could not save rules</source>
        <translation>Nepavyko išsaugoti taisyklių</translation>
    </message>
    <message>
        <source>Actions removed because they are not valid for the current condition property: %1</source>
        <translation>Pašalinti veiksmai, netinkantys dabartinei sąlygos savybei: %1</translation>
    </message>
    <message>
        <source>selected action</source>
        <translation>pasirinktas veiksmas</translation>
    </message>
    <message>
        <source>Choose a rules file first</source>
        <translation>Pirmiausia pasirinkite taisyklių failą</translation>
    </message>
    <message>
        <source>Empty rules file</source>
        <translation>Tuščias taisyklių failas</translation>
    </message>
    <message>
        <source>Rule added</source>
        <translation>Taisyklė pridėta</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 kopija</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Taisyklė</translation>
    </message>
    <message>
        <source>Rule duplicated</source>
        <translation>Taisyklė dubliuota</translation>
    </message>
    <message>
        <source>selected rule</source>
        <translation>pasirinkta taisyklė</translation>
    </message>
    <message>
        <source>Rule removed</source>
        <translation>Taisyklė pašalinta</translation>
    </message>
    <message>
        <source>Conditions JSON Logic</source>
        <translation>Sąlygų JSON Logic</translation>
    </message>
    <message>
        <source>Mapping JSON</source>
        <translation>Susiejimo JSON</translation>
    </message>
    <message>
        <source>Event JSON</source>
        <translation>Įvykio JSON</translation>
    </message>
    <message>
        <source>Transform JSON</source>
        <translation>Transformacijos JSON</translation>
    </message>
    <message>
        <source>Rule id is required</source>
        <translation>Taisyklės id privalomas</translation>
    </message>
    <message>
        <source>Direction %1 is not valid for scope %2</source>
        <translation>Kryptis %1 netinka aprėpčiai %2</translation>
    </message>
    <message>
        <source>Fix the current rule before adding the generated draft.</source>
        <translation>Prieš pridėdami sugeneruotą juodraštį, pataisykite dabartinę taisyklę.</translation>
    </message>
    <message>
        <source>The generated draft could not be added: %1</source>
        <translation>Nepavyko pridėti sugeneruoto juodraščio: %1</translation>
    </message>
    <message>
        <source>Generated rules added: %1</source>
        <translation>Pridėta sugeneruotų taisyklių: %1</translation>
    </message>
    <message>
        <source>Rules added to the current file: %1</source>
        <translation>Į dabartinį failą pridėta taisyklių: %1</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Įkelti taisyklių failą</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Rules file</source>
        <translation>Taisyklių failas</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Tikrinti</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritetas</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Aprėptis</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kryptis</translation>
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
        <source>Conditions</source>
        <translation>Sąlygos</translation>
    </message>
    <message>
        <source>No conditions: this rule matches every event in the selected scope, domain, and URL.</source>
        <translation>Sąlygų nėra: ši taisyklė atitinka kiekvieną įvykį pasirinktoje aprėptyje, domene ir URL.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Veiksmai</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Aukštyn</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Žemyn</translation>
    </message>
    <message>
        <source>Action Properties</source>
        <translation>Veiksmo savybės</translation>
    </message>
    <message>
        <source>Rules Preview</source>
        <translation>Taisyklių peržiūra</translation>
    </message>
    <message>
        <source>Rules files (*.json)</source>
        <translation>Taisyklių failai (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
    <message>
        <source>Create rules file</source>
        <translation>Sukurti taisyklių failą</translation>
    </message>
    <message>
        <source>Save rules file as</source>
        <translation>Išsaugoti taisyklių failą kaip</translation>
    </message>
    <message>
        <source>Change scope</source>
        <translation>Keisti aprėptį</translation>
    </message>
    <message>
        <source>Changing scope will remove all existing conditions for this rule.</source>
        <translation>Pakeitus aprėptį, bus pašalintos visos esamos šios taisyklės sąlygos.</translation>
    </message>
    <message>
        <source>Scope changed and conditions cleared</source>
        <translation>Aprėptis pakeista, sąlygos išvalytos</translation>
    </message>
    <message>
        <source>Scope change cancelled</source>
        <translation>Aprėpties keitimas atšauktas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Confirm removal</source>
        <translation>Patvirtinti pašalinimą</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the rule &apos;%1&apos;?</source>
        <translation>Ar tikrai norite pašalinti taisyklę „%1“?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 action?</source>
        <translation>Ar tikrai norite pašalinti veiksmą %1?</translation>
    </message>
    <message>
        <source>Removal cancelled</source>
        <translation>Pašalinimas atšauktas</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Išsaugoti nepavyko</translation>
    </message>
</context>
<context>
    <name>SaveSplitButton</name>
    <message>
        <source>Save rules file</source>
        <translation>Išsaugoti taisyklių failą</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Išsaugoti kaip</translation>
    </message>
</context>
<context>
    <name>SealingStamp</name>
    <message>
        <source>The RFC 3161 time stamp of the summary could not be obtained or verified.</source>
        <translation>Nepavyko gauti arba patikrinti suvestinės RFC 3161 laiko žymos.</translation>
    </message>
    <message>
        <source>The blockchain time stamp of the summary failed: %1.</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;) or of the blockchain service&apos;s answer.</extracomment>
        <translation>Suvestinės blokų grandinės laiko žyma nepavyko: %1.</translation>
    </message>
</context>
<context>
    <name>SecurityIndicatorsExport</name>
    <message>
        <source>Choose a valid CSV file location.</source>
        <translation>Pasirinkite tinkamą CSV failo vietą.</translation>
    </message>
    <message>
        <source>Unable to open the CSV file: %1</source>
        <translation>Nepavyko atidaryti CSV failo: %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>Nepavyko įrašyti CSV failo: %1</translation>
    </message>
    <message>
        <source>Unable to save the CSV file: %1</source>
        <translation>Nepavyko išsaugoti CSV failo: %1</translation>
    </message>
</context>
<context>
    <name>SecurityInvestigator</name>
    <message>
        <source>Enter a valid HTTP(S) URL without user information, or a hostname.</source>
        <translation>Įveskite tinkamą HTTP(S) URL be naudotojo informacijos arba serverio vardą.</translation>
    </message>
    <message>
        <source>Enter a hostname.</source>
        <translation>Įveskite serverio vardą.</translation>
    </message>
    <message>
        <source>Enter a hostname; use Reverse DNS for an IP address.</source>
        <translation>Įveskite serverio vardą; IP adresui naudokite atvirkštinį DNS.</translation>
    </message>
    <message>
        <source>Enter a valid hostname.</source>
        <translation>Įveskite tinkamą serverio vardą.</translation>
    </message>
    <message>
        <source>%1 (%2 %3; maximum %4).</source>
        <translation>%1 (%2 %3; daugiausia %4).</translation>
    </message>
    <message>
        <source>Enter an IP address, domain, subnet, ASN, or HTTP(S) URL for AbuseIPDB.</source>
        <translation>Įveskite IP adresą, domeną, potinklį, ASN arba HTTP(S) URL, skirtą AbuseIPDB.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address or subnet, ASN, or SHA-256 hash for URLScan.</source>
        <translation>Įveskite HTTP(S) URL, domeną, IP adresą ar potinklį, ASN arba SHA-256 maišos reikšmę, skirtą URLScan.</translation>
    </message>
    <message>
        <source>Enter a routable IPv4 address for GreyNoise.</source>
        <translation>Įveskite maršrutizuojamą IPv4 adresą, skirtą GreyNoise.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address, MD5, SHA-1, or SHA-256 hash for AlienVault OTX.</source>
        <translation>Įveskite HTTP(S) URL, domeną, IP adresą, MD5, SHA-1 arba SHA-256 maišos reikšmę, skirtą AlienVault OTX.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL without user information for Browserling.</source>
        <translation>Įveskite HTTP(S) URL be naudotojo informacijos, skirtą Browserling.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Įveskite šiam tyrimui tinkamą reikšmę.</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Įveskite tiriamą tekstą.</translation>
    </message>
    <message>
        <source>The web host setting of %1 is not a host name with an optional port: %2</source>
        <translation>%1 žiniatinklio serverio nustatymas nėra serverio vardas su neprivalomu prievadu: %2</translation>
    </message>
    <message>
        <source>The DNS hostname is too long</source>
        <translation>DNS serverio vardas per ilgas</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>simbolių</translation>
    </message>
    <message>
        <source>The reverse DNS address is too long</source>
        <translation>Atvirkštinio DNS adresas per ilgas</translation>
    </message>
    <message>
        <source>Enter a valid IPv4 or IPv6 address.</source>
        <translation>Įveskite tinkamą IPv4 arba IPv6 adresą.</translation>
    </message>
    <message>
        <source>Ready to perform a reverse DNS lookup for %1.</source>
        <translation>Parengta atlikti %1 atvirkštinę DNS užklausą.</translation>
    </message>
    <message>
        <source>Ready to resolve %1.</source>
        <translation>Parengta išspręsti %1.</translation>
    </message>
    <message>
        <source>The DNS input is too large</source>
        <translation>DNS įvestis per didelė</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>UTF-8 baitų</translation>
    </message>
    <message>
        <source>Unsupported investigation operation.</source>
        <translation>Nepalaikoma tyrimo operacija.</translation>
    </message>
    <message>
        <source>The external search input is too large</source>
        <translation>Išorinės paieškos įvestis per didelė</translation>
    </message>
</context>
<context>
    <name>SecurityLimits</name>
    <message>
        <source>Selected text is too large</source>
        <translation>Pažymėtas tekstas per didelis</translation>
    </message>
    <message>
        <source>%1 (actual: %2; limit: %3).</source>
        <translation>%1 (faktiškai: %2; riba: %3).</translation>
    </message>
</context>
<context>
    <name>SecurityRecordQuery</name>
    <message>
        <source>Non existent domain</source>
        <translation>Domenas neegzistuoja</translation>
    </message>
    <message>
        <source>Server failure</source>
        <translation>Serverio gedimas</translation>
    </message>
    <message>
        <source>Server refused to answer</source>
        <translation>Serveris atsisakė atsakyti</translation>
    </message>
    <message>
        <source>Server could not process query</source>
        <translation>Serveris negalėjo apdoroti užklausos</translation>
    </message>
    <message>
        <source>Invalid reply received</source>
        <translation>Gautas netinkamas atsakymas</translation>
    </message>
    <message>
        <source>The system resolver cannot be initialised</source>
        <translation>Nepavyko inicijuoti sistemos vardų sprendiklio</translation>
    </message>
    <message>
        <source>The name server did not answer</source>
        <translation>Vardų serveris neatsakė</translation>
    </message>
    <message>
        <source>Invalid domain name</source>
        <translation>Netinkamas domeno vardas</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Operacija atšaukta</translation>
    </message>
    <message>
        <source>Invalid IPv4 address record</source>
        <translation>Netinkamas IPv4 adreso įrašas</translation>
    </message>
    <message>
        <source>Invalid IPv6 address record</source>
        <translation>Netinkamas IPv6 adreso įrašas</translation>
    </message>
    <message>
        <source>Invalid mail exchange record</source>
        <translation>Netinkamas pašto mainų įrašas</translation>
    </message>
    <message>
        <source>Invalid name server record</source>
        <translation>Netinkamas vardų serverio įrašas</translation>
    </message>
</context>
<context>
    <name>SecurityTools</name>
    <message>
        <source>Selected text is too large</source>
        <translation>Pažymėtas tekstas per didelis</translation>
    </message>
    <message>
        <source>DNS lookup failed: %1</source>
        <translation>DNS užklausa nepavyko: %1</translation>
    </message>
    <message>
        <source>IP address: %1

Host name: %2</source>
        <translation>IP adresas: %1

Serverio vardas: %2</translation>
    </message>
    <message>
        <source>No reverse DNS name was found for %1.</source>
        <translation>%1 atvirkštinio DNS vardo nerasta.</translation>
    </message>
    <message>
        <source>Choose a local CSV file.</source>
        <translation>Pasirinkite vietinį CSV failą.</translation>
    </message>
    <message>
        <source>Selected text is not valid Base64.</source>
        <translation>Pažymėtas tekstas nėra tinkamas Base64.</translation>
    </message>
    <message>
        <source>Selected text is not valid canonical Base64.</source>
        <translation>Pažymėtas tekstas nėra tinkamas kanoninis Base64.</translation>
    </message>
    <message>
        <source>Decoded Base64 data is not valid UTF-8 text.</source>
        <translation>Iškoduoti Base64 duomenys nėra tinkamas UTF-8 tekstas.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an incomplete percent escape.</source>
        <translation>URL koduotame tekste yra neužbaigta procentinė kaitos seka.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an invalid percent escape.</source>
        <translation>URL koduotame tekste yra netinkama procentinė kaitos seka.</translation>
    </message>
    <message>
        <source>URL-decoded data is not valid UTF-8 text.</source>
        <translation>URL dekoduoti duomenys nėra tinkamas UTF-8 tekstas.</translation>
    </message>
    <message>
        <source>Selected text contains a non-hexadecimal character.</source>
        <translation>Pažymėtame tekste yra ne šešioliktainis simbolis.</translation>
    </message>
    <message>
        <source>Hexadecimal text must contain an even number of digits.</source>
        <translation>Šešioliktainiame tekste turi būti lyginis skaitmenų skaičius.</translation>
    </message>
    <message>
        <source>Decoded hexadecimal data is not valid UTF-8 text.</source>
        <translation>Iškoduoti šešioliktainiai duomenys nėra tinkamas UTF-8 tekstas.</translation>
    </message>
    <message>
        <source>Unsupported text transformation.</source>
        <translation>Nepalaikoma teksto transformacija.</translation>
    </message>
    <message>
        <source>Unsupported hash algorithm.</source>
        <translation>Nepalaikomas maišos algoritmas.</translation>
    </message>
    <message>
        <source>Unsupported decode or encode operation.</source>
        <translation>Nepalaikoma iškodavimo ar kodavimo operacija.</translation>
    </message>
</context>
<context>
    <name>StoredReason</name>
    <message>
        <source>cannot create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nepavyksta sukurti %1: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nepavyksta sukurti aplanko %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 takes no new file: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>aplankas %1 nepriima naujų failų: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s or a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nepavyksta įrašyti %1: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nepavyksta išsaugoti %1: %2</translation>
    </message>
    <message>
        <source>cannot sync the folder of %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nepavyksta sinchronizuoti failo %1 aplanko: %2</translation>
    </message>
    <message>
        <source>cannot sync %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nepavyksta sinchronizuoti %1: %2</translation>
    </message>
    <message>
        <source>cannot read back %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nepavyksta perskaityti %1 iš naujo: %2</translation>
    </message>
    <message>
        <source>cannot rename into place %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nepavyksta pervadinti %1 į jo vietą: %2</translation>
    </message>
    <message>
        <source>the transfer ended before the whole file arrived: %1</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>perdavimas baigėsi anksčiau, nei atkeliavo visas failas: %1</translation>
    </message>
    <message>
        <source>the file is larger than the in-memory limit of %1 bytes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>failas viršija %1 baitų atminties ribą</translation>
    </message>
    <message>
        <source>the page that offered the file was left before the file was stored</source>
        <translation>puslapis, kuris siūlė failą, buvo paliktas anksčiau, nei failas buvo išsaugotas</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1</source>
        <extracomment>%1 is the evidence&apos;s folder.</extracomment>
        <translation>Nepavyko suglaudinti įrodymo aplanko; pradinis įrodymas išsaugotas: %1</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1 (%2)</source>
        <extracomment>%1 is the evidence&apos;s folder, %2 the archive writer&apos;s or the system&apos;s reason, in its own words.</extracomment>
        <translation>Nepavyko suglaudinti įrodymo aplanko; pradinis įrodymas išsaugotas: %1 (%2)</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived</source>
        <translation>seansas baigėsi anksčiau, nei atkeliavo visas failas</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived; cause: %1</source>
        <extracomment>%1 is what ended the session: a signal&apos;s name (SIGTERM) or one of the words &quot;the case manager ended&quot;, &quot;another program destroyed the acquisition window&quot;, &quot;the acquisition window was closed&quot;, &quot;the case manager was asked to end: …&quot;.</extracomment>
        <translation>seansas baigėsi anksčiau, nei atkeliavo visas failas; priežastis: %1</translation>
    </message>
    <message>
        <source>the capture ended before all of its files were recorded</source>
        <translation>fiksavimas baigėsi anksčiau, nei buvo įrašyti visi jo failai</translation>
    </message>
    <message>
        <source>interrupt reason %1 (%2)</source>
        <extracomment>%1 is a number, %2 Chromium&apos;s name of the reason (SERVER_CONTENT_LENGTH_MISMATCH), kept as it is.</extracomment>
        <translation>nutraukimo priežastis %1 (%2)</translation>
    </message>
    <message>
        <source>interrupt reason %1</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>nutraukimo priežastis %1</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete</source>
        <translation>seansas baigėsi anksčiau, nei fiksavimas buvo užbaigtas</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete; cause: %1</source>
        <extracomment>%1 is what ended the session, in the words listed for the download&apos;s text &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>seansas baigėsi anksčiau, nei fiksavimas buvo užbaigtas; priežastis: %1</translation>
    </message>
</context>
<context>
    <name>StoredWord</name>
    <message>
        <source>true</source>
        <translation>taip</translation>
    </message>
    <message>
        <source>false</source>
        <translation>ne</translation>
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
        <source>Enabled</source>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Numatytasis</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NEŽINOMA</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Permission denied</source>
        <translation>Leidimas nesuteiktas</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operacija neleidžiama</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Failų sistema tik skaitymui</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Įrenginyje neliko vietos</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Viršyta disko kvota</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Failas per didelis</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Failas jau yra</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Tokio failo ar aplanko nėra</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Tai ne aplankas</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Tai aplankas</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Failo vardas per ilgas</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Per daug simbolinių nuorodų lygių</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Per daug nuorodų</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Įvesties ir išvesties klaida</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Priežastis: %1</translation>
    </message>
</context>
<context>
    <name>SystemVars</name>
    <message>
        <source>Domain %1 not found!</source>
        <translation>Domenas %1 nerastas!</translation>
    </message>
    <message>
        <source>Domain %1 not found, please check internet connection! (error: %2)</source>
        <translation>Domenas %1 nerastas, patikrinkite interneto ryšį! (klaida: %2)</translation>
    </message>
    <message>
        <source>%1 hours and %2 minutes and %3 seconds</source>
        <translation>%1 val. %2 min. %3 s</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityActionFeedback</name>
    <message>
        <source>Copied</source>
        <translation>Nukopijuota</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Atlikta</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>Saugos veiksmas nepavyko.</translation>
    </message>
    <message>
        <source>Security action failed</source>
        <translation>Saugos veiksmas nepavyko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityContextMenuItem</name>
    <message>
        <source>Selected text exceeds the configured size limit.</source>
        <translation>Pažymėtas tekstas viršija nustatytą dydžio ribą.</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sauga</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>Prieiga prie mainų srities išjungta pagal politiką.</translation>
    </message>
    <message>
        <source>The Security action did not return a result.</source>
        <translation>Saugos veiksmas negrąžino rezultato.</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>Nepavyko nukopijuoti rezultato į mainų sritį.</translation>
    </message>
    <message>
        <source>Unable to transform the selected text.</source>
        <translation>Nepavyko transformuoti pažymėto teksto.</translation>
    </message>
    <message>
        <source>Unable to decode or encode the selected text.</source>
        <translation>Nepavyko iškoduoti ar užkoduoti pažymėto teksto.</translation>
    </message>
    <message>
        <source>Unable to calculate the selected hash.</source>
        <translation>Nepavyko apskaičiuoti pasirinktos maišos reikšmės.</translation>
    </message>
    <message>
        <source>Unable to convert the selected time.</source>
        <translation>Nepavyko konvertuoti pažymėto laiko.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Išplėstinės...</translation>
    </message>
    <message>
        <source>No text selected - %1 disabled</source>
        <translation>Tekstas nepažymėtas – %1 išjungta</translation>
    </message>
    <message>
        <source>Some actions are disabled by the selected-text size limit</source>
        <translation>Kai kurie veiksmai išjungti dėl pažymėto teksto dydžio ribos</translation>
    </message>
    <message>
        <source>Clipboard &amp; Text</source>
        <translation>Mainų sritis ir tekstas</translation>
    </message>
    <message>
        <source>Copy Defanged</source>
        <translation>Kopijuoti nukenksmintą</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>Kopijuoti atkurtą</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Kopijuoti normalizuotą</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Kopijuoti be tarpų</translation>
    </message>
    <message>
        <source>Decode / Encode</source>
        <translation>Iškoduoti / užkoduoti</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Iškoduoti Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Užkoduoti Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL iškodavimas</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL kodavimas</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Iškoduoti šešioliktainį</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Užkoduoti šešioliktainiu</translation>
    </message>
    <message>
        <source>Convert Time</source>
        <translation>Konvertuoti laiką</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Neatpažintas datos / laiko formatas</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; Local Time</source>
        <translation>Unix sekundės -&gt; vietos laikas</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; UTC</source>
        <translation>Unix sekundės -&gt; UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; Local Time</source>
        <translation>Unix milisekundės -&gt; vietos laikas</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; UTC</source>
        <translation>Unix milisekundės -&gt; UTC</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Seconds</source>
        <translation>Data / laikas -&gt; Unix sekundės</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Milliseconds</source>
        <translation>Data / laikas -&gt; Unix milisekundės</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>Konvertuoti į UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>Konvertuoti į vietos laiką</translation>
    </message>
    <message>
        <source>Copy Current Time</source>
        <translation>Kopijuoti dabartinį laiką</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Vietos data / laikas</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Vietos data / laikas su milisekundėmis</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>UTC data / laikas</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>UTC data / laikas su milisekundėmis</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 vietos</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>Unix sekundės</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Unix milisekundės</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Maiša</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>Kopijuoti MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>Kopijuoti SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>Kopijuoti SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>Kopijuoti SHA-512</translation>
    </message>
    <message>
        <source>Investigate</source>
        <translation>Tirti</translation>
    </message>
    <message>
        <source>Search VirusTotal</source>
        <translation>Ieškoti VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>Ieškoti AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>Ieškoti URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Atidaryti Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>Ieškoti GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Ieškoti Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>Ieškoti AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Ieškoti Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Ieškoti Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>DNS užklausa</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>Atvirkštinis DNS</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizuoti</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Išgauti indikatorius</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Nustatyti teksto tipą</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>Iškoduoti JWT</translation>
    </message>
    <message>
        <source>Open in CyberChef</source>
        <translation>Atidaryti CyberChef</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityInvestigationDialog</name>
    <message>
        <source>Search VirusTotal</source>
        <translation>Ieškoti VirusTotal</translation>
    </message>
    <message>
        <source>VirusTotal</source>
        <translation>VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>Ieškoti AbuseIPDB</translation>
    </message>
    <message>
        <source>AbuseIPDB</source>
        <translation>AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>Ieškoti URLScan</translation>
    </message>
    <message>
        <source>URLScan</source>
        <translation>URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Atidaryti Browserling</translation>
    </message>
    <message>
        <source>Browserling</source>
        <translation>Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>Ieškoti GreyNoise</translation>
    </message>
    <message>
        <source>GreyNoise</source>
        <translation>GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Ieškoti Shodan</translation>
    </message>
    <message>
        <source>Shodan</source>
        <translation>Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>Ieškoti AlienVault OTX</translation>
    </message>
    <message>
        <source>AlienVault OTX</source>
        <translation>AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Ieškoti Hybrid Analysis</translation>
    </message>
    <message>
        <source>Hybrid Analysis</source>
        <translation>Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Ieškoti Google</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>DNS užklausa</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>Atvirkštinis DNS</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Įveskite tiriamą tekstą.</translation>
    </message>
    <message>
        <source>Input cannot be empty.</source>
        <translation>Įvestis negali būti tuščia.</translation>
    </message>
    <message>
        <source>Unable to prepare this investigation.</source>
        <translation>Nepavyko parengti šio tyrimo.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Įveskite šiam tyrimui tinkamą reikšmę.</translation>
    </message>
    <message>
        <source>DNS queries send this value to the configured resolver.</source>
        <translation>DNS užklausos siunčia šią reikšmę sukonfigūruotam vardų sprendikliui.</translation>
    </message>
    <message>
        <source>Opening sends this URL to Browserling, whose remote browser may request the target.</source>
        <translation>Atidarius šis URL siunčiamas Browserling, kurio nuotolinė naršyklė gali kreiptis į tikslinį adresą.</translation>
    </message>
    <message>
        <source>Opening sends this value to %1.</source>
        <translation>Atidarius ši reikšmė siunčiama į %1.</translation>
    </message>
    <message>
        <source>Opening sends this value to the selected provider.</source>
        <translation>Atidarius ši reikšmė siunčiama pasirinktam teikėjui.</translation>
    </message>
    <message>
        <source>DNS lookup in progress...</source>
        <translation>Vykdoma DNS užklausa...</translation>
    </message>
    <message>
        <source>Unable to start DNS lookup.</source>
        <translation>Nepavyko pradėti DNS užklausos.</translation>
    </message>
    <message>
        <source>No DNS records found.</source>
        <translation>DNS įrašų nerasta.</translation>
    </message>
    <message>
        <source>DNS lookup failed.</source>
        <translation>DNS užklausa nepavyko.</translation>
    </message>
    <message>
        <source>DNS lookup completed. Queries are sent to the configured resolver.</source>
        <translation>DNS užklausa baigta. Užklausos siunčiamos sukonfigūruotam vardų sprendikliui.</translation>
    </message>
    <message>
        <source>DNS lookup failed. You can correct the input and run it again.</source>
        <translation>DNS užklausa nepavyko. Galite pataisyti įvestį ir vykdyti dar kartą.</translation>
    </message>
    <message>
        <source>DNS lookup timed out.</source>
        <translation>Baigėsi DNS užklausos laikas.</translation>
    </message>
    <message>
        <source>DNS lookup timed out. You can run it again.</source>
        <translation>Baigėsi DNS užklausos laikas. Galite vykdyti dar kartą.</translation>
    </message>
    <message>
        <source>Investigate Advanced</source>
        <translation>Išplėstinis tyrimas</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Pažymėtas tekstas</translation>
    </message>
    <message>
        <source>Investigation</source>
        <translation>Tyrimas</translation>
    </message>
    <message>
        <source>Preview / Result</source>
        <translation>Peržiūra / rezultatas</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>VYKDYTI</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ATIDARYTI</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTextContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Įklijuoti</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTransformDialog</name>
    <message>
        <source>Copy Defanged</source>
        <translation>Kopijuoti nukenksmintą</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>Kopijuoti atkurtą</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Kopijuoti normalizuotą</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Kopijuoti be tarpų</translation>
    </message>
    <message>
        <source>Unix Seconds → Local Time</source>
        <translation>Unix sekundės → vietos laikas</translation>
    </message>
    <message>
        <source>Unix Seconds → UTC</source>
        <translation>Unix sekundės → UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds → Local Time</source>
        <translation>Unix milisekundės → vietos laikas</translation>
    </message>
    <message>
        <source>Unix Milliseconds → UTC</source>
        <translation>Unix milisekundės → UTC</translation>
    </message>
    <message>
        <source>Date/Time → Unix Seconds</source>
        <translation>Data / laikas → Unix sekundės</translation>
    </message>
    <message>
        <source>Date/Time → Unix Milliseconds</source>
        <translation>Data / laikas → Unix milisekundės</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>Konvertuoti į UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>Konvertuoti į vietos laiką</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Iškoduoti Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Užkoduoti Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL iškodavimas</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL kodavimas</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Iškoduoti šešioliktainį</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Užkoduoti šešioliktainiu</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Vietos data / laikas</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Vietos data / laikas su milisekundėmis</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>UTC data / laikas</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>UTC data / laikas su milisekundėmis</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 vietos</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>Unix sekundės</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Unix milisekundės</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Išgauti indikatorius</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Nustatyti teksto tipą</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>Iškoduoti JWT</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>Kopijuoti MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>Kopijuoti SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>Kopijuoti SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>Kopijuoti SHA-512</translation>
    </message>
    <message>
        <source>Copy Advanced</source>
        <translation>Išplėstinis kopijavimas</translation>
    </message>
    <message>
        <source>Time Advanced</source>
        <translation>Išplėstinis laikas</translation>
    </message>
    <message>
        <source>Decode / Encode Advanced</source>
        <translation>Išplėstinis iškodavimas / kodavimas</translation>
    </message>
    <message>
        <source>Current Time Advanced</source>
        <translation>Išplėstinis dabartinis laikas</translation>
    </message>
    <message>
        <source>Analyze Advanced</source>
        <translation>Išplėstinė analizė</translation>
    </message>
    <message>
        <source>Hash Advanced</source>
        <translation>Išplėstinė maiša</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Pažymėtas tekstas</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Įvesties tekstas</translation>
    </message>
    <message>
        <source>Interpreted as %1</source>
        <translation>Interpretuota kaip %1</translation>
    </message>
    <message>
        <source>Detected %1</source>
        <translation>Aptikta: %1</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Formatas: %1</translation>
    </message>
    <message>
        <source>Locale %1</source>
        <translation>Lokalė: %1</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Laiko juosta: %1</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>Nepavyko nukopijuoti rezultato į mainų sritį.</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>Saugos veiksmas nepavyko.</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>Prieiga prie mainų srities išjungta pagal politiką.</translation>
    </message>
    <message>
        <source>No indicators are available to copy.</source>
        <translation>Nėra indikatorių, kuriuos būtų galima kopijuoti.</translation>
    </message>
    <message>
        <source>No indicators are available to export.</source>
        <translation>Nėra indikatorių, kuriuos būtų galima eksportuoti.</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Eksportuota</translation>
    </message>
    <message>
        <source>Unable to export the CSV file.</source>
        <translation>Nepavyko eksportuoti CSV failo.</translation>
    </message>
    <message>
        <source>Export Indicators CSV</source>
        <translation>Eksportuoti indikatorius į CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV failai (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Neatpažintas datos / laiko formatas</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Datos tvarka</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatinė</translation>
    </message>
    <message>
        <source>DD/MM</source>
        <translation>DD/MM</translation>
    </message>
    <message>
        <source>MM/DD</source>
        <translation>MM/DD</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformacija</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultatas</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>KOPIJUOTI VISKĄ</translation>
    </message>
    <message>
        <source>COPY DEFANGED</source>
        <translation>KOPIJUOTI NUKENKSMINTĄ</translation>
    </message>
    <message>
        <source>EXPORT CSV...</source>
        <translation>EKSPORTUOTI CSV...</translation>
    </message>
    <message>
        <source>Clipboard access is disabled; CSV export remains available.</source>
        <translation>Prieiga prie mainų srities išjungta; CSV eksportas tebėra galimas.</translation>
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
    <name>WebArchiveModel</name>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 atsakė HTTP būsena %2.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2: “%3”.</source>
        <extracomment>%2 is the HTTP status code, %3 the server&apos;s own words.</extracomment>
        <translation>%1 atsakė HTTP būsena %2: „%3“.</translation>
    </message>
    <message>
        <source>%1 refused the connection.</source>
        <translation>%1 atmetė ryšį.</translation>
    </message>
    <message>
        <source>%1 closed the connection before it answered.</source>
        <translation>%1 nutraukė ryšį prieš atsakydamas.</translation>
    </message>
    <message>
        <source>The address of %1 could not be found.</source>
        <translation>Nepavyko rasti %1 adreso.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 neatsakė laiku.</translation>
    </message>
    <message>
        <source>The %1 request was cancelled.</source>
        <translation>%1 užklausa atšaukta.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be established.</source>
        <translation>Nepavyko užmegzti saugaus ryšio su %1.</translation>
    </message>
    <message>
        <source>The network is not available for the %1 request.</source>
        <translation>Tinklas %1 užklausai nepasiekiamas.</translation>
    </message>
    <message>
        <source>The proxy could not carry the %1 request.</source>
        <translation>Tarpinis serveris negalėjo perduoti %1 užklausos.</translation>
    </message>
    <message>
        <source>%1 redirected the request too often or to an insecure address.</source>
        <translation>%1 peradresavo užklausą per daug kartų arba į nesaugų adresą.</translation>
    </message>
    <message>
        <source>The %1 request failed.</source>
        <translation>%1 užklausa nepavyko.</translation>
    </message>
    <message>
        <source>The %1 request timed out.</source>
        <translation>Baigėsi %1 užklausos laikas.</translation>
    </message>
    <message>
        <source>The %1 response is too large.</source>
        <translation>%1 atsakymas per didelis.</translation>
    </message>
    <message>
        <source>%1 returned HTTP %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 grąžino HTTP %2.</translation>
    </message>
    <message>
        <source>Could not construct the %1 request.</source>
        <translation>Nepavyko sudaryti %1 užklausos.</translation>
    </message>
    <message>
        <source>Could not start the %1 request.</source>
        <translation>Nepavyko pradėti %1 užklausos.</translation>
    </message>
    <message>
        <source>%1 returned too many empty result pages.</source>
        <translation>%1 grąžino per daug tuščių rezultatų puslapių.</translation>
    </message>
    <message>
        <source>The Wayback Machine returned invalid JSON: %1</source>
        <extracomment>%1 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>Wayback Machine grąžino netinkamą JSON: %1</translation>
    </message>
    <message>
        <source>%1 returned invalid JSON: %2</source>
        <extracomment>%2 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>%1 grąžino netinkamą JSON: %2</translation>
    </message>
    <message>
        <source>The Wayback Machine response has no CDX header.</source>
        <translation>Wayback Machine atsakyme nėra CDX antraštės.</translation>
    </message>
    <message>
        <source>The Wayback Machine response is missing required CDX fields.</source>
        <translation>Wayback Machine atsakyme trūksta privalomų CDX laukų.</translation>
    </message>
    <message>
        <source>The %1 response has no response_items array.</source>
        <translation>%1 atsakyme nėra response_items masyvo.</translation>
    </message>
</context>
<context>
    <name>WorkspaceBase</name>
    <message>
        <source>Ungrouped</source>
        <translation>Nesugrupuota</translation>
    </message>
</context>
</TS>
