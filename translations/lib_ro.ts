<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>Acquisition</name>
    <message>
        <source>Mobile Acquisition</source>
        <translation>Achiziție mobilă</translation>
    </message>
    <message>
        <source>Mail Acquisition</source>
        <translation>Achiziție e-mail</translation>
    </message>
    <message>
        <source>Full Screen Acquisition</source>
        <translation>Achiziție ecran complet</translation>
    </message>
    <message>
        <source>Region Screen Acquisition</source>
        <translation>Achiziție regiune de ecran</translation>
    </message>
    <message>
        <source>App Window Acquisition</source>
        <translation>Achiziție fereastră de aplicație</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Achiziție de ecran</translation>
    </message>
    <message>
        <source>Web Acquisition</source>
        <translation>Achiziție web</translation>
    </message>
    <message>
        <source>The acquisition was archived with packaging warnings. See %1 inside the ZIP for affected files, reasons and previous attempts. Original source files were retained for recovery.</source>
        <translation>Achiziția a fost arhivată cu avertismente de împachetare. Consultați %1 din arhiva ZIP pentru fișierele afectate, motive și încercările anterioare. Fișierele sursă originale au fost păstrate pentru recuperare.</translation>
    </message>
    <message>
        <source>The additional acquisition copy directory is unavailable: %1</source>
        <translation>Directorul copiei suplimentare a achiziției nu este disponibil: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be written: %1</source>
        <translation>Copia suplimentară a achiziției nu a putut fi scrisă: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be published: %1</source>
        <translation>Copia suplimentară a achiziției nu a putut fi publicată: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy failed integrity validation: %1</source>
        <translation>Copia suplimentară a achiziției nu a trecut validarea integrității: %1</translation>
    </message>
    <message>
        <source> Its previous copy could not be fully restored; check the destination and its .replaced-* backup files.</source>
        <translation> Copia sa anterioară nu a putut fi restaurată complet; verificați destinația și fișierele sale de rezervă .replaced-*.</translation>
    </message>
    <message>
        <source>An earlier sealing left something other than an archive at %1. It was left unchanged and nothing was packed again.</source>
        <translation>O sigilare anterioară a lăsat la %1 altceva decât o arhivă. Acesta a fost lăsat neschimbat și nu s-a reîmpachetat nimic.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, cannot be read completely. It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>Arhiva unei sigilări anterioare, %1, nu poate fi citită complet. A fost lăsată neschimbată și nu s-a reîmpachetat nimic; fișierele sursă rămase au fost păstrate.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, does not match its hash list (%2). It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>Arhiva unei sigilări anterioare, %1, nu corespunde listei sale de hash-uri (%2). A fost lăsată neschimbată și nu s-a reîmpachetat nimic; fișierele sursă rămase au fost păstrate.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, changed while it was checked. Nothing was packed again.</source>
        <translation>Arhiva unei sigilări anterioare, %1, s-a modificat în timpul verificării. Nu s-a reîmpachetat nimic.</translation>
    </message>
    <message>
        <source>This acquisition was sealed before (%1 exists), but its archive %2 is missing. Nothing was packed, so that the sealed record is not replaced by an incomplete one.</source>
        <translation>Această achiziție a fost sigilată anterior (%1 există), dar arhiva sa %2 lipsește. Nu s-a împachetat nimic, pentru ca înregistrarea sigilată să nu fie înlocuită cu una incompletă.</translation>
    </message>
    <message>
        <source>The record of an interrupted sealing, %1, cannot be read. Nothing was changed.</source>
        <translation>Înregistrarea unei sigilări întrerupte, %1, nu poate fi citită. Nu s-a modificat nimic.</translation>
    </message>
    <message>
        <source>The acquisition already has a summary, %1, that does not record its archive %2. Nothing was changed.</source>
        <translation>Achiziția are deja un rezumat, %1, care nu înregistrează arhiva sa %2. Nu s-a modificat nimic.</translation>
    </message>
    <message>
        <source>An interrupted sealing of this acquisition was sealing another archive than %1. Nothing was changed; see %2.</source>
        <translation>O sigilare întreruptă a acestei achiziții sigila o altă arhivă decât %1. Nu s-a modificat nimic; consultați %2.</translation>
    </message>
</context>
<context>
    <name>AcquisitionDatabase</name>
    <message>
        <source>Corrupted</source>
        <translation>Deteriorată</translation>
    </message>
</context>
<context>
    <name>AcquisitionMeta</name>
    <message>
        <source>Video Recording was disabled</source>
        <translation>Înregistrarea video a fost dezactivată</translation>
    </message>
    <message>
        <source>Network traffic was disabled</source>
        <translation>Captura traficului de rețea a fost dezactivată</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscută</translation>
    </message>
</context>
<context>
    <name>AcquisitionName</name>
    <message>
        <source>[bulk] %1</source>
        <extracomment>A batch acquisition&apos;s name: &quot;bulk&quot; marks an acquisition of a batch of addresses; %1 is the name it was given.</extracomment>
        <translation>[lot] %1</translation>
    </message>
</context>
<context>
    <name>BlockchainRecord</name>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Marcajul de timp blockchain al probei este dezactivat pentru achizițiile de e-mail. Consultați marcajul de timp al achiziției.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Marcajul de timp blockchain al probei este dezactivat pentru achizițiile în lot. Consultați marcajul de timp al achiziției.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Marcajul de timp blockchain al probei este dezactivat pentru achizițiile de e-mail. Consultați marcajul de timp al achiziției.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Marcajul de timp blockchain al probei este dezactivat pentru achizițiile în lot. Consultați marcajul de timp al achiziției.</translation>
    </message>
    <message>
        <source>Blockchain timestamp API did not respond within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>API-ul de marcă temporală blockchain nu a răspuns în %1 ms</translation>
    </message>
    <message>
        <source>Blockchain timestamp API is unavailable: %1</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;).</extracomment>
        <translation>API-ul de marcă temporală blockchain nu este disponibil: %1</translation>
    </message>
    <message>
        <source>Blockchain timestamp API returned an invalid or mismatched response</source>
        <translation>API-ul de marcă temporală blockchain a returnat un răspuns nevalid sau nepotrivit</translation>
    </message>
    <message>
        <source>the service&apos;s answer was invalid or did not concern the request</source>
        <translation>răspunsul serviciului a fost nevalid sau nu privea cererea</translation>
    </message>
    <message>
        <source>its receipt could not be written</source>
        <translation>chitanța sa nu a putut fi scrisă</translation>
    </message>
    <message>
        <source>the receipt of an earlier submission could not be removed</source>
        <translation>chitanța unei trimiteri anterioare nu a putut fi eliminată</translation>
    </message>
</context>
<context>
    <name>BrowserProcess</name>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>Serverul nu a putut fi pornit: %1.</translation>
    </message>
</context>
<context>
    <name>CaptureFailure</name>
    <message>
        <source>tshark was ended by signal %1 and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number.</extracomment>
        <translation>tshark a fost oprit de semnalul %1 și nu a scris niciun mesaj de eroare</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1: %2</source>
        <extracomment>%1 is the signal&apos;s number, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark a fost oprit de semnalul %1: %2</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1 and wrote no error message</source>
        <extracomment>%1 is the exit code.</extracomment>
        <translation>tshark s-a încheiat cu codul de ieșire %1 și nu a scris niciun mesaj de eroare</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1: %2</source>
        <extracomment>%1 is the exit code, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark s-a încheiat cu codul de ieșire %1: %2</translation>
    </message>
    <message>
        <source>The tshark program could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Programul tshark nu a putut fi pornit: %1</translation>
    </message>
    <message>
        <source>The tshark program must be set by its absolute path: %1</source>
        <extracomment>%1 is the configured program.</extracomment>
        <translation>Programul tshark trebuie indicat prin calea sa absolută: %1</translation>
    </message>
    <message>
        <source>the capture file is empty</source>
        <translation>fișierul de captură este gol</translation>
    </message>
    <message>
        <source>the capture ended as the case manager ended</source>
        <translation>captura s-a încheiat când s-a încheiat managerul de cazuri</translation>
    </message>
    <message>
        <source>the capture file is empty: %1</source>
        <extracomment>%1 is tshark&apos;s own message.</extracomment>
        <translation>fișierul de captură este gol: %1</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2) and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;).</extracomment>
        <translation>tshark a fost oprit de semnalul %1 (%2) și nu a scris niciun mesaj de eroare</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2): %3</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;), %3 tshark&apos;s own message.</extracomment>
        <translation>tshark a fost oprit de semnalul %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Deschis</translation>
    </message>
</context>
<context>
    <name>CertificateRecord</name>
    <message>
        <source>TLS_CERTIFICATE_OBSERVATION</source>
        <translation>OBSERVAȚIE DE CERTIFICAT TLS</translation>
    </message>
    <message>
        <source>PUBLIC</source>
        <translation>PUBLICĂ</translation>
    </message>
    <message>
        <source>PRIVATE</source>
        <translation>PRIVATĂ</translation>
    </message>
    <message>
        <source>OPAQUE</source>
        <translation>OPACĂ</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <source>Fractional seconds may contain at most three digits.</source>
        <translation>Fracțiunile de secundă pot conține cel mult trei cifre.</translation>
    </message>
    <message>
        <source>The selected local time does not exist because of a daylight-saving transition.</source>
        <translation>Ora locală selectată nu există din cauza trecerii la ora de vară/iarnă.</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ora locală</translation>
    </message>
    <message>
        <source>Unix milliseconds</source>
        <translation>Milisecunde Unix</translation>
    </message>
    <message>
        <source>Unix seconds</source>
        <translation>Secunde Unix</translation>
    </message>
    <message>
        <source>Before daylight-saving transition</source>
        <translation>Înainte de trecerea la ora de vară/iarnă</translation>
    </message>
    <message>
        <source>After daylight-saving transition</source>
        <translation>După trecerea la ora de vară/iarnă</translation>
    </message>
    <message>
        <source>Enter a signed whole-number Unix timestamp.</source>
        <translation>Introduceți o marcă temporală Unix ca număr întreg (poate fi negativ).</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported range.</source>
        <translation>Marca temporală Unix este în afara intervalului acceptat.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported date range.</source>
        <translation>Marca temporală Unix este în afara intervalului de date acceptat.</translation>
    </message>
    <message>
        <source>Enter a supported date/time value.</source>
        <translation>Introduceți o valoare de dată/oră acceptată.</translation>
    </message>
    <message>
        <source>Date/time is outside the supported range.</source>
        <translation>Data/ora este în afara intervalului acceptat.</translation>
    </message>
    <message>
        <source>Unsupported time conversion.</source>
        <translation>Conversie de timp neacceptată.</translation>
    </message>
    <message>
        <source>Enter a date/time or Unix timestamp.</source>
        <translation>Introduceți o dată/oră sau o marcă temporală Unix.</translation>
    </message>
</context>
<context>
    <name>CookieRecord</name>
    <message>
        <source>A second OVERWRITE removal arrived before an INSERTED replacement for the first one. The first removal is retained as an unpaired removal.</source>
        <translation>O a doua eliminare prin SUPRASCRIERE a sosit înaintea unei înlocuiri INSERAT pentru prima. Prima eliminare este păstrată ca eliminare fără pereche.</translation>
    </message>
    <message>
        <source>Best-effort update: the cookie signals showed an OVERWRITE removal of the previous cookie followed by the INSERTED replacement for the same cookie identity.</source>
        <translation>Actualizare aproximativă: semnalele cookie-urilor au arătat o eliminare prin SUPRASCRIERE a cookie-ului anterior, urmată de înlocuirea INSERAT pentru aceeași identitate de cookie.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause. The cookie identity was already present only because the snapshot reply overtook this live change; the change remains ADDED.</source>
        <translation>Semnalele cookie-urilor au indicat cauza INSERAT. Identitatea cookie-ului era deja prezentă doar pentru că răspunsul instantaneului a depășit această modificare în timp real; modificarea rămâne ADĂUGAT.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause for a new cookie identity.</source>
        <translation>Semnalele cookie-urilor au indicat cauza INSERAT pentru o nouă identitate de cookie.</translation>
    </message>
    <message>
        <source>The cookie signals reported INSERTED_NO_CHANGE_OVERWRITE; the stored cookie did not change and is not classified as removed.</source>
        <translation>Semnalele cookie-urilor au indicat INSERAT FĂRĂ MODIFICARE LA SUPRASCRIERE; cookie-ul stocat nu s-a schimbat și nu este clasificat ca eliminat.</translation>
    </message>
    <message>
        <source>The cookie signals reported a cookie removal classified as %1.</source>
        <extracomment>%1 is the removal&apos;s cause.</extracomment>
        <translation>Semnalele cookie-urilor au indicat o eliminare de cookie clasificată ca %1.</translation>
    </message>
    <message>
        <source>An OVERWRITE removal had no INSERTED replacement before recorder finalization and was retained as an unpaired removal.</source>
        <translation>O eliminare prin SUPRASCRIERE nu a avut nicio înlocuire INSERAT înainte de finalizarea înregistratorului și a fost păstrată ca eliminare fără pereche.</translation>
    </message>
    <message>
        <source>Cookie was present in the startup snapshot, but an overlapping live change for the same cookie identity was already observed. The snapshot item is retained without rolling back the live recorder state.</source>
        <translation>Cookie-ul era prezent în instantaneul de pornire, dar fusese deja observată o modificare în timp real suprapusă pentru aceeași identitate de cookie. Elementul instantaneului este păstrat fără a reveni asupra stării în timp real a înregistratorului.</translation>
    </message>
    <message>
        <source>Cookie was returned by the completed startup snapshot.</source>
        <translation>Cookie-ul a fost returnat de instantaneul de pornire finalizat.</translation>
    </message>
    <message>
        <source>The startup cookie snapshot callback reported failure; live change capture remains active.</source>
        <translation>Apelul instantaneului de cookie-uri la pornire a raportat un eșec; captura modificărilor în timp real rămâne activă.</translation>
    </message>
    <message>
        <source>The live listener is registered before snapshot retrieval, so there is no capture gap. Snapshot replies and live changes may overlap; overlapping snapshot rows never replace live state.</source>
        <translation>Ascultătorul în timp real este înregistrat înainte de preluarea instantaneului, deci nu există niciun gol de captură. Răspunsurile instantaneului și modificările în timp real se pot suprapune; rândurile suprapuse ale instantaneului nu înlocuiesc niciodată starea în timp real.</translation>
    </message>
    <message>
        <source>INSERTED</source>
        <translation>INSERAT</translation>
    </message>
    <message>
        <source>EXPLICIT</source>
        <translation>EXPLICIT</translation>
    </message>
    <message>
        <source>UNKNOWN_DELETION</source>
        <translation>ȘTERGERE NECUNOSCUTĂ</translation>
    </message>
    <message>
        <source>OVERWRITE</source>
        <translation>SUPRASCRIERE</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRAT</translation>
    </message>
    <message>
        <source>EVICTED</source>
        <translation>EVACUAT</translation>
    </message>
    <message>
        <source>EXPIRED_OVERWRITE</source>
        <translation>EXPIRAT LA SUPRASCRIERE</translation>
    </message>
    <message>
        <source>INSERTED_NO_CHANGE_OVERWRITE</source>
        <translation>INSERAT FĂRĂ MODIFICARE LA SUPRASCRIERE</translation>
    </message>
    <message>
        <source>chromium-canonical-cookie</source>
        <translation>cookie canonic Chromium</translation>
    </message>
    <message>
        <source>reduced-qt-qnetworkcookie</source>
        <translation>cookie redus Qt (QNetworkCookie)</translation>
    </message>
    <message>
        <source>chromium-original-bytes</source>
        <translation>octeții originali Chromium</translation>
    </message>
    <message>
        <source>qt-string-reencoded-utf8</source>
        <translation>recodificat de Qt în UTF-8</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-snapshot</source>
        <translation>instantaneul cookie-urilor Chromium (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-api</source>
        <translation>interfața cookie-urilor Chromium (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-public-api</source>
        <translation>interfața publică a cookie-urilor Qt (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>canonical-cookie-snapshot</source>
        <translation>instantaneul cookie-urilor Chromium</translation>
    </message>
    <message>
        <source>exact-chromium-change-cause</source>
        <translation>cauza exactă a modificării după Chromium</translation>
    </message>
    <message>
        <source>best-effort-qt-cookie-signals</source>
        <translation>aproximare din semnalele cookie-urilor Qt</translation>
    </message>
</context>
<context>
    <name>CustodyEvent</name>
    <message>
        <source>Quorvex Version: %1</source>
        <translation>Versiunea Quorvex: %1</translation>
    </message>
    <message>
        <source>Device mirroring of %1 ended: the device sent no valid control message (%2)</source>
        <extracomment>%1 is the device&apos;s serial number, %2 the reason.</extracomment>
        <translation>Oglindirea dispozitivului %1 s-a încheiat: dispozitivul nu a trimis niciun mesaj de control valid (%2)</translation>
    </message>
    <message>
        <source>Automatic cookie consent: %1; search timeout: 5 seconds; scope: acquisition domain</source>
        <extracomment>%1 is the chosen action (&quot;Accept all&quot;, &quot;Reject all&quot; or &quot;Disabled&quot;).</extracomment>
        <translation>Consimțământ automat pentru cookie-uri: %1; timp de căutare: 5 secunde; domeniu: domeniul achiziției</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Acceptă tot</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Respinge tot</translation>
    </message>
    <message>
        <source>Recording Started</source>
        <translation>Înregistrare începută</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Înregistrare încheiată</translation>
    </message>
    <message>
        <source>Recording Start failed</source>
        <translation>Pornirea înregistrării a eșuat</translation>
    </message>
    <message>
        <source>Device %1 connected</source>
        <extracomment>%1 is the device&apos;s serial number.</extracomment>
        <translation>Dispozitivul %1 conectat</translation>
    </message>
    <message>
        <source>Acquisition ID: %1</source>
        <translation>ID achiziție: %1</translation>
    </message>
    <message>
        <source>Acquisition Name: %1</source>
        <translation>Nume achiziție: %1</translation>
    </message>
    <message>
        <source>Acquisition Type: %1</source>
        <translation>Tip achiziție: %1</translation>
    </message>
    <message>
        <source>Process: %1; Window title: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 its window&apos;s title.</extracomment>
        <translation>Proces: %1; titlul ferestrei: %2</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920x1080&quot;).</extracomment>
        <translation>Monitor: %1; rezoluție: %2 px</translation>
    </message>
    <message>
        <source>TOR: %1</source>
        <translation>TOR: %1</translation>
    </message>
    <message>
        <source>Proxy: %1</source>
        <extracomment>%1 is &quot;Tor&quot;, &quot;I2P&quot;, the proxy&apos;s address or &quot;Disabled&quot;.</extracomment>
        <translation>Proxy: %1</translation>
    </message>
    <message>
        <source>Started At: %1</source>
        <translation>Pornită la: %1</translation>
    </message>
    <message>
        <source>User Agent: %1</source>
        <translation>Agent utilizator: %1</translation>
    </message>
    <message>
        <source>Content Language: %1</source>
        <translation>Limba conținutului: %1</translation>
    </message>
    <message>
        <source>Secure download (manual downloads only): %1</source>
        <translation>Descărcare securizată (doar descărcări manuale): %1</translation>
    </message>
    <message>
        <source>Video Recording: %1</source>
        <translation>Înregistrare video: %1</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP): %1</source>
        <translation>Captura traficului de rețea al sistemului (PCAP): %1</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR): %1</source>
        <translation>Captura traficului de rețea al aplicației (HAR): %1</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog): %1</source>
        <translation>Audit de rețea Chromium (NetLog): %1</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp: %1</source>
        <translation>Marcă temporală a probelor în timp real: %1</translation>
    </message>
    <message>
        <source>Save Each Evidence Report Online: %1</source>
        <translation>Salvează online fiecare raport de probă: %1</translation>
    </message>
    <message>
        <source>Automatic Tests: %1</source>
        <translation>Teste automate: %1</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data: %1</source>
        <translation>Obține date WHOIS: %1</translation>
    </message>
    <message>
        <source>Save System Info %1</source>
        <translation>Salvează informațiile de sistem: %1</translation>
    </message>
    <message>
        <source>Save Certificates %1</source>
        <translation>Salvează certificatele: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline %1</source>
        <translation>Cronologia certificatelor TLS: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection %1</source>
        <translation>Colectare avansată a resurselor: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection %1</source>
        <translation>Colectare avansată a cookie-urilor: %1</translation>
    </message>
    <message>
        <source>DNS Over HTTPS: %1</source>
        <extracomment>%1 is the mode (&quot;System&quot;, &quot;Secure With Fallback&quot; or &quot;Secure Only&quot;) and its servers, one a line.</extracomment>
        <translation>DNS prin HTTPS: %1</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>Securizat cu alternativă</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Doar securizat</translation>
    </message>
    <message>
        <source>Secure With Fallback
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Securizat cu alternativă
%1</translation>
    </message>
    <message>
        <source>Secure Only
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Doar securizat
%1</translation>
    </message>
    <message>
        <source>Exit Country: %1: %2</source>
        <extracomment>%1 is the country, %2 the public IP address.</extracomment>
        <translation>Țara de ieșire: %1: %2</translation>
    </message>
    <message>
        <source>User navigated to page</source>
        <translation>Utilizatorul a deschis o pagină</translation>
    </message>
    <message>
        <source>Browser Navigation Requested</source>
        <translation>Navigare cerută de browser</translation>
    </message>
    <message>
        <source>Page load succeeded</source>
        <translation>Pagina s-a încărcat cu succes</translation>
    </message>
    <message>
        <source>User agent changed</source>
        <translation>Agentul utilizator s-a schimbat</translation>
    </message>
    <message>
        <source>User agent changed (Split)</source>
        <translation>Agentul utilizator s-a schimbat (vedere divizată)</translation>
    </message>
    <message>
        <source>Automatic cookie consent click; requested action: %1; rule: %2; control: %3</source>
        <extracomment>%1 is the requested action, %2 the rule, %3 the page&apos;s control.</extracomment>
        <translation>Clic automat de consimțământ pentru cookie-uri; acțiune cerută: %1; regulă: %2; control: %3</translation>
    </message>
    <message>
        <source>Autoscroll options selected: Mode: %1; Scroll only: %2; Page shots: %3; Source code: %4; Expand comments/replies: %5; Download documents: %6; Scroll direction: %7; Close acquisition when done: %8</source>
        <extracomment>%1 is &quot;Element&quot; or &quot;Page&quot;; %2 to %6 and %8 are &quot;Yes&quot; or &quot;No&quot;; %7 is the direction.</extracomment>
        <translation>Opțiuni de derulare automată alese: mod: %1; doar derulare: %2; capturi de pagină: %3; cod sursă: %4; extinde comentariile/răspunsurile: %5; descarcă documentele: %6; direcția derulării: %7; închide achiziția la final: %8</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagină</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Inteligent</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>În jos</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>În sus</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <extracomment>A scroll direction of no known kind; %1 is its number.</extracomment>
        <translation>Necunoscut (%1)</translation>
    </message>
    <message>
        <source>User pressed Screenshot</source>
        <translation>Utilizatorul a apăsat „Captură de ecran”</translation>
    </message>
    <message>
        <source>User pressed Manual Screenshot</source>
        <translation>Utilizatorul a apăsat „Captură de ecran manuală”</translation>
    </message>
    <message>
        <source>User pressed Pageshot</source>
        <translation>Utilizatorul a apăsat „Captură de pagină”</translation>
    </message>
    <message>
        <source>User pressed Download</source>
        <translation>Utilizatorul a apăsat „Descarcă”</translation>
    </message>
    <message>
        <source>User pressed Page Auto-scroll</source>
        <translation>Utilizatorul a apăsat „Derulare automată a paginii”</translation>
    </message>
    <message>
        <source>User pressed Frame Auto-scroll</source>
        <translation>Utilizatorul a apăsat „Derulare automată a cadrului”</translation>
    </message>
    <message>
        <source>User pressed Web Crawler</source>
        <translation>Utilizatorul a apăsat „Crawler web”</translation>
    </message>
    <message>
        <source>User pressed Go To URL</source>
        <translation>Utilizatorul a apăsat „Mergi la URL”</translation>
    </message>
    <message>
        <source>User pressed Change UA</source>
        <translation>Utilizatorul a apăsat „Schimbă agentul utilizator”</translation>
    </message>
    <message>
        <source>User pressed Back</source>
        <translation>Utilizatorul a apăsat „Înapoi”</translation>
    </message>
    <message>
        <source>User pressed Forward</source>
        <translation>Utilizatorul a apăsat „Înainte”</translation>
    </message>
    <message>
        <source>User pressed Support %1</source>
        <extracomment>%1 is the support request&apos;s title.</extracomment>
        <translation>Utilizatorul a apăsat „Asistență”: %1</translation>
    </message>
    <message>
        <source>User pressed Stop Acquisition</source>
        <translation>Utilizatorul a apăsat „Oprește achiziția”</translation>
    </message>
    <message>
        <source>User pressed download video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>Utilizatorul a apăsat „Descarcă videoclipul”</translation>
    </message>
    <message>
        <source>User pressed check video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>Utilizatorul a apăsat „Verifică videoclipul”</translation>
    </message>
    <message>
        <source>User pressed Search %1 - %2</source>
        <extracomment>%1 and %2 are the ends of the searched period.</extracomment>
        <translation>Utilizatorul a apăsat „Caută”: %1 - %2</translation>
    </message>
    <message>
        <source>Autoscroll interrupted by the user</source>
        <translation>Derulare automată întreruptă de utilizator</translation>
    </message>
    <message>
        <source>Crawler interrupted by the user</source>
        <translation>Crawler întrerupt de utilizator</translation>
    </message>
    <message>
        <source>Mail loading canceled by the user</source>
        <translation>Încărcarea e-mailurilor anulată de utilizator</translation>
    </message>
    <message>
        <source>Mail download interrupted by the user</source>
        <translation>Descărcarea e-mailurilor întreruptă de utilizator</translation>
    </message>
    <message>
        <source>User opened Web Archive</source>
        <translation>Utilizatorul a deschis arhiva web</translation>
    </message>
    <message>
        <source>User opened Acquisition Information</source>
        <translation>Utilizatorul a deschis informațiile despre achiziție</translation>
    </message>
    <message>
        <source>User opened an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>Utilizatorul a deschis un instantaneu arhivat | %1</translation>
    </message>
    <message>
        <source>User compared the current page with an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>Utilizatorul a comparat pagina curentă cu un instantaneu arhivat | %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture UTC: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time, %4 the replay&apos;s address.</extracomment>
        <translation>Furnizor: %1 | URL original: %2 | Captură UTC: %3 | URL de redare: %4</translation>
    </message>
    <message>
        <source>User searched %1 | %2</source>
        <extracomment>%1 is the web archive; %2 describes the search.</extracomment>
        <translation>Utilizatorul a căutat în %1 | %2</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | From UTC: %3 | To UTC: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 and %4 the ends of the period.</extracomment>
        <translation>Furnizor: %1 | URL original: %2 | De la UTC: %3 | Până la UTC: %4</translation>
    </message>
    <message>
        <source>Crawl stopped: the page %1 could not be captured (%2)</source>
        <extracomment>%1 is the address of the page, %2 the reason.</extracomment>
        <translation>Explorare oprită: pagina %1 nu a putut fi capturată (%2)</translation>
    </message>
    <message>
        <source>Crawler skipped file download: %1</source>
        <extracomment>%1 is the file&apos;s address.</extracomment>
        <translation>Crawlerul a omis descărcarea unui fișier: %1</translation>
    </message>
    <message>
        <source>Browser zoom reset to 100% before page capture</source>
        <translation>Zoomul browserului readus la 100% înainte de captura paginii</translation>
    </message>
    <message>
        <source>ScreenShot taken (PNG)</source>
        <translation>Captură de ecran realizată (PNG)</translation>
    </message>
    <message>
        <source>PageShot taken (PNG)</source>
        <translation>Captură de pagină realizată (PNG)</translation>
    </message>
    <message>
        <source>Page source saved</source>
        <translation>Codul sursă al paginii salvat</translation>
    </message>
    <message>
        <source>Page source saved as MHTML</source>
        <translation>Codul sursă al paginii salvat ca MHTML</translation>
    </message>
    <message>
        <source>Page source saved as the served document</source>
        <translation>Codul sursă al paginii salvat ca documentul servit</translation>
    </message>
    <message>
        <source>Evidence summary saved (JSON)</source>
        <translation>Rezumatul probei salvat (JSON)</translation>
    </message>
    <message>
        <source>Evidence cancelled - Error not enough Disk Space</source>
        <translation>Probă anulată - eroare: spațiu pe disc insuficient</translation>
    </message>
    <message>
        <source>Video downloaded</source>
        <translation>Videoclip descărcat</translation>
    </message>
    <message>
        <source>Video evidence failed: no video was downloaded.</source>
        <translation>Proba video a eșuat: nu a fost descărcat niciun videoclip.</translation>
    </message>
    <message>
        <source>Download as part of evidence</source>
        <translation>Descărcare ca parte a probei</translation>
    </message>
    <message>
        <source>File Download</source>
        <translation>Descărcare de fișier</translation>
    </message>
    <message>
        <source>No page was shown with the download: it came in a new tab that showed none and was opened by no page still shown; the picture is of that tab</source>
        <translation>Nicio pagină nu era afișată odată cu descărcarea: a venit într-o filă nouă care nu afișa niciuna și nu a fost deschisă de nicio pagină încă afișată; imaginea este a acelei file</translation>
    </message>
    <message>
        <source>Page archive and source not saved: the window of the download (%1) is not observed by the capture</source>
        <extracomment>%1 is the address of the download&apos;s window.</extracomment>
        <translation>Arhiva și codul sursă al paginii nu au fost salvate: fereastra descărcării (%1) nu este observată de captură</translation>
    </message>
    <message>
        <source>Mail downloaded</source>
        <translation>E-mail descărcat</translation>
    </message>
    <message>
        <source>Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3</source>
        <extracomment>%1 is the mail&apos;s number on the server, %2 its subject, %3 the reason.</extracomment>
        <translation>E-mail neachiziționat: ID-ul e-mailului pe server: %1 Subiectul e-mailului: %2 Motiv: %3</translation>
    </message>
    <message>
        <source>Mail download ended: %1 of %2 marked mails not acquired</source>
        <extracomment>%1 of %2 marked mails.</extracomment>
        <translation>Descărcarea e-mailurilor încheiată: %1 din %2 e-mailuri marcate neachiziționate</translation>
    </message>
    <message>
        <source>Evidence hash list saved</source>
        <translation>Lista de hash-uri a probei salvată</translation>
    </message>
    <message>
        <source>Evidence archive saved</source>
        <translation>Arhiva probei salvată</translation>
    </message>
    <message>
        <source>Local evidence report saved (PDF)</source>
        <translation>Raportul local al probei salvat (PDF)</translation>
    </message>
    <message>
        <source>Local evidence report saved (JSON)</source>
        <translation>Raportul local al probei salvat (JSON)</translation>
    </message>
    <message>
        <source>Evidence report saved (PDF)</source>
        <translation>Raportul probei salvat (PDF)</translation>
    </message>
    <message>
        <source>Evidence report saved (JSON)</source>
        <translation>Raportul probei salvat (JSON)</translation>
    </message>
    <message>
        <source>Evidence report missing (PDF): the report service could not make it: %1</source>
        <extracomment>%1 is the report service&apos;s reason.</extracomment>
        <translation>Lipsește raportul probei (PDF): serviciul de rapoarte nu l-a putut crea: %1</translation>
    </message>
    <message>
        <source>no report file</source>
        <translation>niciun fișier de raport</translation>
    </message>
    <message>
        <source>Evidence archive summary saved (JSON)</source>
        <translation>Rezumatul arhivei probei salvat (JSON)</translation>
    </message>
    <message>
        <source>Evidence timestamped</source>
        <translation>Marca temporală a probei aplicată</translation>
    </message>
    <message>
        <source>Evidence package saved</source>
        <translation>Pachetul probei salvat</translation>
    </message>
    <message>
        <source>WhoIs saved</source>
        <translation>WHOIS salvat</translation>
    </message>
    <message>
        <source>Robots saved</source>
        <translation>Robots salvat</translation>
    </message>
    <message>
        <source>SiteMap saved</source>
        <translation>Harta site-ului salvată</translation>
    </message>
    <message>
        <source>Image Resource Saved</source>
        <translation>Resursă imagine salvată</translation>
    </message>
    <message>
        <source>Social post metadata saved</source>
        <translation>Metadatele postării sociale salvate</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 salvat</translation>
    </message>
    <message>
        <source>%1 summary saved (JSON)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>Rezumatul %1 salvat (JSON)</translation>
    </message>
    <message>
        <source>Completed Scroll: The evidence collection concluded successfully after scrolling to the end of the page.</source>
        <translation>Derulare încheiată: colectarea probei s-a încheiat cu succes după derularea până la sfârșitul paginii.</translation>
    </message>
    <message>
        <source>JavaScript Unresponsive: The JavaScript execution became unresponsive, leading to termination.</source>
        <translation>JavaScript nu răspunde: execuția JavaScript a încetat să răspundă, ceea ce a dus la oprire.</translation>
    </message>
    <message>
        <source>Renderer Crash: The rendering engine encountered an unexpected error and crashed.</source>
        <translation>Blocarea renderer-ului: motorul de randare a întâmpinat o eroare neașteptată și s-a blocat.</translation>
    </message>
    <message>
        <source>User Cancellation: The user manually stopped the evidence collection process.</source>
        <translation>Anulare de către utilizator: utilizatorul a oprit manual colectarea probei.</translation>
    </message>
    <message>
        <source>Lack of space: Quorvex, to preserve the evidence, stopped the acquisition due to limited disk space available</source>
        <translation>Lipsă de spațiu: pentru a păstra proba, Quorvex a oprit achiziția din cauza spațiului limitat pe disc</translation>
    </message>
    <message>
        <source>Capture stopped: the original page or selected content changed or could not be verified. Only previously captured data was preserved. [%1]</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Captură oprită: pagina originală sau conținutul ales s-a schimbat ori nu a putut fi verificat. Au fost păstrate doar datele capturate anterior. [%1]</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process.</source>
        <translation>Încheiere inițiată de utilizator: utilizatorul a încheiat manual achiziția.</translation>
    </message>
    <message>
        <source>Acquisition closed by user after a low disk space warning.</source>
        <translation>Achiziție închisă de utilizator după un avertisment de spațiu redus pe disc.</translation>
    </message>
    <message>
        <source>Auto-Close Post-Acquisition: The system automatically closed the session after completing the acquisition.</source>
        <translation>Închidere automată după achiziție: sistemul a închis automat sesiunea după finalizarea achiziției.</translation>
    </message>
    <message>
        <source>Device screen recording failed: %1 could not be written completely</source>
        <extracomment>%1 is the device&apos;s file.</extracomment>
        <translation>Înregistrarea ecranului dispozitivului a eșuat: %1 nu a putut fi scris complet</translation>
    </message>
    <message>
        <source>The acquisition was closed while %1 response(s) were still loading: each is recorded as cut by the close, with the bytes received until then</source>
        <extracomment>%1 is a number of responses, or &quot;an unknown number of&quot;.</extracomment>
        <translation>Achiziția a fost închisă în timp ce %1 răspuns(uri) încă se încărcau: fiecare este înregistrat ca tăiat de închidere, cu octeții primiți până atunci</translation>
    </message>
    <message>
        <source>an unknown number of</source>
        <translation>un număr necunoscut de</translation>
    </message>
    <message>
        <source>Application network acquisition finalized (HAR 1.2): %1 entries</source>
        <extracomment>%1 is the number of entries.</extracomment>
        <translation>Captura traficului de rețea al aplicației finalizată (HAR 1.2): %1 intrări</translation>
    </message>
    <message>
        <source>Application network acquisition (HAR) finalization failed: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Captura traficului de rețea al aplicației (HAR): finalizarea a eșuat: %1</translation>
    </message>
    <message>
        <source>Browser cookie database finalized (SQLite)</source>
        <translation>Baza de date a cookie-urilor browserului finalizată (SQLite)</translation>
    </message>
    <message>
        <source>Browser cookie %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>Finalizarea %1 a cookie-urilor browserului a eșuat: %2</translation>
    </message>
    <message>
        <source>Browser TLS certificate database finalized (SQLite)</source>
        <translation>Baza de date a certificatelor TLS ale browserului finalizată (SQLite)</translation>
    </message>
    <message>
        <source>Browser TLS certificate %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>Finalizarea %1 a certificatelor TLS ale browserului a eșuat: %2</translation>
    </message>
    <message>
        <source>database (SQLite)</source>
        <translation>bazei de date (SQLite)</translation>
    </message>
    <message>
        <source>finalized output file is missing</source>
        <translation>lipsește fișierul de ieșire finalizat</translation>
    </message>
    <message>
        <source>Session Closed</source>
        <translation>Sesiune închisă</translation>
    </message>
    <message>
        <source>Traffic store stopped writing at %1: %2. Request and response bodies from then on are not stored.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Depozitul de trafic a încetat să scrie la %1: %2. Corpurile cererilor și răspunsurilor de atunci încolo nu sunt stocate.</translation>
    </message>
    <message>
        <source>Tab not captured from %1 (%2): %3. Its requests and responses are not in the HAR.</source>
        <extracomment>%1 is the time, %2 the tab&apos;s address, %3 the reason.</extracomment>
        <translation>Filă necapturată de la %1 (%2): %3. Cererile și răspunsurile ei nu sunt în HAR.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark reported at %1 that it captures; the network traffic dump holds no traffic from before that time.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>Avertisment PCAP: tshark a raportat la %1 că face captura; captura traficului de rețea nu conține trafic de dinainte de acel moment.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark did not report within %1 ms that it captures; the browser session started at %2 without waiting longer, so the network traffic dump may lack the first requests of the session.</source>
        <extracomment>%1 is a number of milliseconds, %2 the time.</extracomment>
        <translation>Avertisment PCAP: tshark nu a raportat în %1 ms că face captura; sesiunea browserului a pornit la %2 fără a mai aștepta, așa că din captura traficului de rețea pot lipsi primele cereri ale sesiunii.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2 The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>Eroare PCAP: captura traficului de rețea al sistemului s-a încheiat prematur, la %1: %2 Captura traficului de rețea conține doar traficul până atunci.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>Eroare PCAP: traficul de rețea al sistemului nu a fost capturat; captura a eșuat la %1: %2</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2. The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Eroare PCAP: captura traficului de rețea al sistemului s-a încheiat prematur, la %1: %2. Captura traficului de rețea conține doar traficul până atunci.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Eroare PCAP: traficul de rețea al sistemului nu a fost capturat; captura a eșuat la %1: %2.</translation>
    </message>
    <message>
        <source>Welcome %1!</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>Bun venit, %1!</translation>
    </message>
    <message>
        <source>Investigator: %1</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>Investigator: %1</translation>
    </message>
    <message>
        <source>Page load refused for its certificate: %1</source>
        <extracomment>%1 is the engine&apos;s error (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202)&quot;).</extracomment>
        <translation>Încărcarea paginii a fost refuzată din cauza certificatului: %1</translation>
    </message>
    <message>
        <source>Page load failed: %1</source>
        <extracomment>%1 is the engine&apos;s error, or &quot;HTTP status 404&quot;.</extracomment>
        <translation>Încărcarea paginii a eșuat: %1</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>Stare HTTP %1</translation>
    </message>
    <message>
        <source>Tab opened by a link; opener: %1</source>
        <translation>Filă deschisă de un link; pagina de origine: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page&apos;s script; opener: %1</source>
        <translation>Filă deschisă de scriptul paginii; pagina de origine: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page, by a link or its script; opener: %1</source>
        <translation>Filă deschisă de pagină, printr-un link sau prin scriptul ei; pagina de origine: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user from a link&apos;s menu; opener: %1</source>
        <translation>Filă deschisă de utilizator din meniul unui link; pagina de origine: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user</source>
        <translation>Filă deschisă de utilizator</translation>
    </message>
    <message>
        <source>Tab closed by itself: it only carried a download; opener: %1</source>
        <translation>Fila s-a închis singură: conținea doar o descărcare; pagina de origine: %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Stands for the opener of a tab that no page opened.</extracomment>
        <translation>niciuna</translation>
    </message>
    <message>
        <source>Save System Info: %1</source>
        <translation>Salvează informațiile de sistem: %1</translation>
    </message>
    <message>
        <source>Save Certificates: %1</source>
        <translation>Salvează certificatele: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline: %1</source>
        <translation>Cronologia certificatelor TLS: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection: %1</source>
        <translation>Colectare avansată a resurselor: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection: %1</source>
        <translation>Colectare avansată a cookie-urilor: %1</translation>
    </message>
    <message>
        <source>System network traffic dump finalized (PCAPNG): %1</source>
        <extracomment>%1 is the packet capture&apos;s file name.</extracomment>
        <translation>Captura traficului de rețea al sistemului finalizată (PCAPNG): %1</translation>
    </message>
    <message>
        <source>Session video recording finalized: %1</source>
        <extracomment>%1 is the video file&apos;s name.</extracomment>
        <translation>Înregistrarea video a sesiunii finalizată: %1</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots nu a fost salvat: site-ul nu are unul (%1)</translation>
    </message>
    <message>
        <source>Robots file not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots nu a fost salvat: %1</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Harta site-ului nu a fost salvată: site-ul nu are una (%1)</translation>
    </message>
    <message>
        <source>SiteMap not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Harta site-ului nu a fost salvată: %1</translation>
    </message>
    <message>
        <source>the site did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>site-ul nu a răspuns în %1 ms</translation>
    </message>
    <message>
        <source>network error %1</source>
        <extracomment>%1 is Qt&apos;s name of the network error (&quot;ConnectionRefusedError&quot;).</extracomment>
        <translation>eroare de rețea %1</translation>
    </message>
    <message>
        <source>the page&apos;s address names no web site</source>
        <translation>adresa paginii nu numește niciun site web</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1</source>
        <translation>Video înregistrat fără sunet: %1</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online: %1</source>
        <translation>Salvează online fiecare raport de probă: %1</translation>
    </message>
    <message>
        <source>WhoIs saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>WHOIS salvat (răspuns primit la %1)</translation>
    </message>
    <message>
        <source>Robots saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Robots salvat (răspuns primit la %1)</translation>
    </message>
    <message>
        <source>SiteMap saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Harta site-ului salvată (răspuns primit la %1)</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots nu a fost salvat: site-ul nu are unul (%1, răspuns primit la %2)</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Harta site-ului nu a fost salvată: site-ul nu are una (%1, răspuns primit la %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots nu a fost salvat: site-ul nu are unul (%1, răspuns primit la %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots nu a fost salvat: site-ul nu are unul (%1)</translation>
    </message>
    <message>
        <source>Robots not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots nu a fost salvat: %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time with its zone, %4 the replay&apos;s address.</extracomment>
        <translation>Furnizor: %1 | URL original: %2 | Captură: %3 | URL de redare: %4</translation>
    </message>
    <message>
        <source>Session end incomplete: the browser did not finish ending the session within %1 seconds of the request to end it; what it had not written by then is missing</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Sfârșitul sesiunii incomplet: browserul nu a terminat de încheiat sesiunea în %1 secunde de la cererea de a o încheia; lipsește ce nu scrisese până atunci</translation>
    </message>
    <message>
        <source>Termination from Outside: The acquisition process was ended from outside; cause: %1.</source>
        <extracomment>%1 is what ended it: a signal&apos;s name (SIGTERM, SIGHUP, SIGINT) or &quot;another program destroyed the acquisition window&quot;.</extracomment>
        <translation>Încheiere din exterior: achiziția a fost încheiată din exterior; cauză: %1.</translation>
    </message>
    <message>
        <source>another program destroyed the acquisition window</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>un alt program a distrus fereastra de achiziție</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of evidence %2 could not be saved: %3</source>
        <extracomment>%1 is what was captured (&quot;screenshot&quot;, &quot;page shot (right side)&quot;), %2 the evidence&apos;s id, %3 the system&apos;s reason with its full stop.</extracomment>
        <translation>Eroare de captură: nu s-a putut salva %1 pentru proba %2: %3</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>captura de ecran</translation>
    </message>
    <message>
        <source>region shot</source>
        <translation>captura de regiune</translation>
    </message>
    <message>
        <source>page shot</source>
        <translation>captura de pagină</translation>
    </message>
    <message>
        <source>page source</source>
        <translation>codul sursă al paginii</translation>
    </message>
    <message>
        <source>autoscroll capture</source>
        <translation>captura cu derulare automată</translation>
    </message>
    <message>
        <source>video</source>
        <translation>videoclipul</translation>
    </message>
    <message>
        <source>downloaded file</source>
        <translation>fișierul descărcat</translation>
    </message>
    <message>
        <source>%1 (left side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>%1 (partea stângă)</translation>
    </message>
    <message>
        <source>%1 (right side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>%1 (partea dreaptă)</translation>
    </message>
    <message>
        <source>Auto-Close After Failed Capture: The system automatically closed the session; the acquisition is incomplete, as a capture could not be saved.</source>
        <translation>Închidere automată după o captură eșuată: sistemul a închis automat sesiunea; achiziția este incompletă, deoarece o captură nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>the chain of custody could not record %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>lanțul de custodie nu a putut înregistra %1</translation>
    </message>
    <message>
        <source>the file %1 is missing or empty</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>fișierul %1 lipsește sau este gol</translation>
    </message>
    <message>
        <source>the page archive could not be written</source>
        <translation>arhiva paginii nu a putut fi scrisă</translation>
    </message>
    <message>
        <source>the case manager ended</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>managerul de cazuri s-a încheiat</translation>
    </message>
    <message>
        <source>Case Manager Ended: the case manager ended at %1, while the acquisition ran; what was captured is kept, and the case manager seals the acquisition as interrupted at its next start.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>Manager de cazuri încheiat: managerul de cazuri s-a încheiat la %1, în timp ce achiziția rula; ce a fost capturat se păstrează, iar managerul de cazuri sigilează achiziția ca întreruptă la următoarea pornire.</translation>
    </message>
    <message>
        <source>Interrupted Acquisition: the case manager ended before it sealed the acquisition: %1. The acquisition was sealed as interrupted when the case manager started again, at %2.</source>
        <extracomment>%1 is why (one of the three texts that follow), %2 the time of the sealing.</extracomment>
        <translation>Achiziție întreruptă: managerul de cazuri s-a încheiat înainte de a sigila achiziția: %1. Achiziția a fost sigilată ca întreruptă când managerul de cazuri a pornit din nou, la %2.</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser ended the session in order</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>s-a încheiat în timp ce browserul rula, iar browserul a încheiat sesiunea în ordine</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser did not end the session in order: what it had not written by then is missing</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>s-a încheiat în timp ce browserul rula, iar browserul nu a încheiat sesiunea în ordine: lipsește ce nu scrisese până atunci</translation>
    </message>
    <message>
        <source>it ended after the browser had ended the session, while it sealed the acquisition</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>s-a încheiat după ce browserul încheiase sesiunea, în timp ce sigila achiziția</translation>
    </message>
    <message>
        <source>Evidence File Removed: this file of evidence %1 was removed, because the evidence could not be completed: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why the evidence was not completed, with its full stop.</extracomment>
        <translation>Fișier al probei eliminat: acest fișier al probei %1 a fost eliminat, deoarece proba nu a putut fi finalizată: %2</translation>
    </message>
    <message>
        <source>Logged in to %1 %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 the server&apos;s address and port (&quot;127.0.0.1:993&quot;).</extracomment>
        <translation>Autentificat la %1 %2</translation>
    </message>
    <message>
        <source>Mail login to %1 refused: %2 The server answered: %3</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 why the server refused the login, %3 the server&apos;s answer as sent.</extracomment>
        <translation>Autentificarea la e-mail %1 a fost refuzată: %2 Răspunsul serverului: %3</translation>
    </message>
    <message>
        <source>Mail connection to %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>Conexiunea de e-mail la %1 a eșuat: %2</translation>
    </message>
    <message>
        <source>Mail search on %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>Căutarea de e-mail pe %1 a eșuat: %2</translation>
    </message>
    <message>
        <source>Dump Images: %1</source>
        <translation>Extrage imaginile: %1</translation>
    </message>
    <message>
        <source>Download Video: %1</source>
        <translation>Descarcă videoclipul: %1</translation>
    </message>
    <message>
        <source>downloaded file %1 (%2)</source>
        <extracomment>%1 is the file&apos;s name as the page offered it, %2 the address it came from.</extracomment>
        <translation>fișierul descărcat %1 (%2)</translation>
    </message>
    <message>
        <source>Browser TLS key log finalized: %1</source>
        <extracomment>%1 is the file name of the browser&apos;s TLS key log (the keys that decrypt the captured traffic).</extracomment>
        <translation>Jurnalul cheilor TLS ale browserului finalizat: %1</translation>
    </message>
    <message>
        <source>Chromium NetLog finalized (JSON): %1</source>
        <extracomment>%1 is the file name of the browser engine&apos;s network log.</extracomment>
        <translation>NetLog Chromium finalizat (JSON): %1</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1.</source>
        <extracomment>%1 is why (a text of RecordingSoundText).</extracomment>
        <translation>Video înregistrat fără sunet: %1.</translation>
    </message>
    <message>
        <source>%1 of the engine&apos;s error page for %2: the page did not load: %3</source>
        <extracomment>%1 is what was taken (&quot;ScreenShot taken (PNG)&quot;, &quot;PageShot taken (PNG)&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>%1 a paginii de eroare a motorului browserului pentru %2: pagina nu s-a încărcat: %3</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 why the connection ended.</extracomment>
        <translation>Descărcarea e-mailurilor de la %1 s-a încheiat prematur, %2 din %3 e-mailuri marcate neachiziționate: %4</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: the server refused the login: %4 The server answered: %5</source>
        <translation>Descărcarea e-mailurilor de la %1 s-a încheiat prematur, %2 din %3 e-mailuri marcate neachiziționate: serverul a refuzat autentificarea: %4 Răspunsul serverului: %5</translation>
    </message>
    <message>
        <source>The download was stopped before it.</source>
        <translation>Descărcarea a fost oprită înaintea lui.</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Descărcarea s-a încheiat prematur.</translation>
    </message>
    <message>
        <source>User pressed Search End Date: %1 - Start Date: %2</source>
        <extracomment>%1 is the end of the searched period, %2 its start.</extracomment>
        <translation>Utilizatorul a apăsat „Caută”: Data de sfârșit: %1 - Data de început: %2</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of %2 could not be taken: the page did not load: %3</source>
        <extracomment>%1 is what would have been captured (&quot;screenshot&quot;, &quot;page shot&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>Eroare de captură: nu s-a putut realiza %1 pentru %2: pagina nu s-a încărcat: %3</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine sent a request for the file again by itself; the download was given up, and the answer to that request is not part of the evidence.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason (its own words).</extracomment>
        <translation>Descărcare solicitată din nou: după ce transferul pentru %1 s-a încheiat (%2), motorul web a solicitat din nou fișierul de la sine; descărcarea a fost abandonată, iar răspunsul la acea cerere nu face parte din probă.</translation>
    </message>
    <message>
        <source>the case manager was asked to end: %1</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;. %1 is what asked the case manager to end: a signal&apos;s name (SIGINT, SIGTERM, SIGHUP) or &quot;its main window was closed&quot;.</extracomment>
        <translation>managerului de cazuri i s-a cerut să se încheie: %1</translation>
    </message>
    <message>
        <source>its main window was closed</source>
        <extracomment>Stands for %1 of &quot;the case manager was asked to end: %1&quot;.</extracomment>
        <translation>fereastra sa principală a fost închisă</translation>
    </message>
    <message>
        <source>the acquisition window was closed</source>
        <extracomment>What ended a session whose window the person closed (the window manager&apos;s close, Alt+F4): the cause of the session&apos;s end and of a download it cut off.</extracomment>
        <translation>fereastra de achiziție a fost închisă</translation>
    </message>
    <message>
        <source>Video recorded without a picture: the recording ended before its first frame was taken.</source>
        <translation>Video înregistrat fără imagine: înregistrarea s-a încheiat înainte de a fi preluat primul ei cadru.</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process; cause: %1.</source>
        <extracomment>%1 is how the person ended it: &quot;the acquisition window was closed&quot;.</extracomment>
        <translation>Încheiere inițiată de utilizator: utilizatorul a încheiat manual achiziția; cauză: %1.</translation>
    </message>
    <message>
        <source>Capture Error: the video of evidence %1 could not be downloaded: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why, with its full stop (&quot;yt-dlp: Unable to download webpage: HTTP Error 404: Not Found.&quot;).</extracomment>
        <translation>Eroare de captură: nu s-a putut descărca videoclipul probei %1: %2</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4 The server answered: %5</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 the sentence of why the server refused the login, %5 the server&apos;s answer as sent.</extracomment>
        <translation>Descărcarea e-mailurilor de la %1 s-a încheiat prematur, %2 din %3 e-mailuri marcate neachiziționate: %4 Răspunsul serverului: %5</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>Descărcarea e-mailurilor de la %1 la %2 a achiziționat %3 din cele %4 e-mailuri pe care descărcările anterioare nu le achiziționaseră; %5 încă neachiziționate</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine began a request for the file again by itself; %3, so whether that request reached the server is not known; the download was given up.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason for the end of the transfer (its own words), %3 what became of the request (&quot;it failed before any answer came (…)&quot;, &quot;it was stopped before any answer came&quot;).</extracomment>
        <translation>Descărcare solicitată din nou: după ce transferul pentru %1 s-a încheiat (%2), motorul web a început de la sine o nouă cerere pentru fișier; %3, așa că nu se știe dacă acea cerere a ajuns la server; descărcarea a fost abandonată.</translation>
    </message>
    <message>
        <source>it failed before any answer came (%1)</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>a eșuat înainte să vină vreun răspuns (%1)</translation>
    </message>
    <message>
        <source>it was stopped before any answer came</source>
        <translation>a fost oprită înainte să vină vreun răspuns</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px; Region: %3 x %4 px, its top-left corner at %5, %6 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920 x 1080&quot;); %3 and %4 are the recorded region&apos;s width and height, %5 and %6 the place of its top-left corner, in pixels from the monitor&apos;s top-left corner.</extracomment>
        <translation>Monitor: %1; rezoluție: %2 px; regiune: %3 x %4 px, colțul său din stânga sus la %5, %6 px</translation>
    </message>
    <message>
        <source>Web archive search answered | Provider: %1 | Original URL: %2 | Captures listed: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the number of captures listed.</extracomment>
        <translation>Căutare în arhiva web cu răspuns | Furnizor: %1 | URL original: %2 | Capturi listate: %3</translation>
    </message>
    <message>
        <source>Web archive search failed | Provider: %1 | Original URL: %2 | Reason: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the reason.</extracomment>
        <translation>Căutare în arhiva web eșuată | Furnizor: %1 | URL original: %2 | Motiv: %3</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Crawler web</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Crawler pentru site-uri cu mai multe pagini</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Crawler pentru site-uri de produse cu mai multe pagini</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; links of the same site to visit: %3</source>
        <extracomment>%1 is the crawl&apos;s mode (&quot;Crawler&quot;), %2 the start page, %3 the number of the start page&apos;s links of the same site that the crawl is to visit.</extracomment>
        <translation>Explorare pornită: mod: %1; pagina de start: %2; linkuri ale aceluiași site de vizitat: %3</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; next-page element: class &quot;%3&quot;, text &quot;%4&quot;</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the start page, %3 the class list and %4 the text of the page&apos;s element that leads to the next page.</extracomment>
        <translation>Explorare pornită: mod: %1; pagina de start: %2; elementul spre pagina următoare: clasa „%3”, textul „%4”</translation>
    </message>
    <message>
        <source>Web crawl page %1 (%2) captured as evidence %3</source>
        <extracomment>%1 is the page&apos;s number in the crawl, %2 the crawl&apos;s mode, %3 the evidence&apos;s id.</extracomment>
        <translation>Pagina %1 a explorării (%2) capturată ca probă %3</translation>
    </message>
    <message>
        <source>Web crawl ended: mode: %1; pages captured: %2; %3</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the number of pages it captured, %3 how it ended (one of the texts that follow).</extracomment>
        <translation>Explorare încheiată: mod: %1; pagini capturate: %2; %3</translation>
    </message>
    <message>
        <source>no page was left to visit.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>nu mai rămăsese nicio pagină de vizitat.</translation>
    </message>
    <message>
        <source>no further page was found.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>nu s-a găsit nicio altă pagină.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 did not load within %2 seconds; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 a number of seconds.</extracomment>
        <translation>s-a încheiat mai devreme: pagina %1 nu s-a încărcat în %2 secunde; paginile de după ea nu au fost vizitate.</translation>
    </message>
    <message>
        <source>it was stopped by the user; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>a fost oprită de utilizator; paginile de după ea nu au fost vizitate.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 could not be captured (%2); the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 the reason.</extracomment>
        <translation>s-a încheiat mai devreme: pagina %1 nu a putut fi capturată (%2); paginile de după ea nu au fost vizitate.</translation>
    </message>
    <message>
        <source>it ended early: the session ended; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>s-a încheiat mai devreme: sesiunea s-a încheiat; paginile de după ea nu au fost vizitate.</translation>
    </message>
    <message>
        <source>Page source saved: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Codul sursă al paginii salvat: fișierul său conține pagina de eroare a motorului browserului pentru %1: pagina nu s-a încărcat: %2</translation>
    </message>
    <message>
        <source>Page source saved as MHTML: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Codul sursă al paginii salvat ca MHTML: fișierul său conține pagina de eroare a motorului browserului pentru %1: pagina nu s-a încărcat: %2</translation>
    </message>
    <message>
        <source>Recorded Window Closed: the recorded window (process: %1; window title: %2) was closed at %3; its close ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded window&apos;s program, %2 its title, %3 the time.</extracomment>
        <translation>Fereastra înregistrată închisă: fereastra înregistrată (proces: %1; titlul ferestrei: %2) a fost închisă la %3; închiderea ei a încheiat înregistrarea și achiziția.</translation>
    </message>
    <message>
        <source>Recorded Screen Gone: the recorded monitor %1 could no longer be recorded at %2; this ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded monitor&apos;s name, %2 the time.</extracomment>
        <translation>Ecranul înregistrat indisponibil: monitorul înregistrat %1 nu a mai putut fi înregistrat la %2; aceasta a încheiat înregistrarea și achiziția.</translation>
    </message>
    <message>
        <source>Web crawl not started: %1</source>
        <extracomment>%1 is why (one of the texts that follow).</extracomment>
        <translation>Explorare nepornită: %1</translation>
    </message>
    <message>
        <source>the crawler options were cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>opțiunile crawlerului au fost anulate.</translation>
    </message>
    <message>
        <source>the crawler options could not be opened.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>opțiunile crawlerului nu au putut fi deschise.</translation>
    </message>
    <message>
        <source>the evidence comment was cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>comentariul probei a fost anulat.</translation>
    </message>
    <message>
        <source>no page was open.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>nicio pagină nu era deschisă.</translation>
    </message>
    <message>
        <source>another capture began meanwhile.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>între timp a început o altă captură.</translation>
    </message>
    <message>
        <source>no element with a class to click was found under the mouse pointer.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>sub cursorul mouse-ului nu a fost găsit niciun element cu o clasă pe care să se poată face clic.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded.</source>
        <translation>Sesiunea s-a încheiat înainte ca e-mailul să fie descărcat.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>Sesiunea s-a încheiat înainte ca e-mailul să fie descărcat; cauza: %1.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded.</source>
        <translation>Sesiunea s-a încheiat înainte ca e-mailurile să fie descărcate.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>Sesiunea s-a încheiat înainte ca e-mailurile să fie descărcate; cauza: %1.</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired.</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>Descărcarea e-mailurilor de la %1 la %2 a achiziționat %3 din cele %4 e-mailuri pe care descărcările anterioare nu le achiziționaseră; %5 încă neachiziționate.</translation>
    </message>
</context>
<context>
    <name>CustodyEventType</name>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizator</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marcă temporală</translation>
    </message>
    <message>
        <source>Enviromental</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Excepție</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash-uri</translation>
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
            <numerusform>%n octet</numerusform>
            <numerusform>%n octeți</numerusform>
            <numerusform>%n de octeți</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EvidenceType</name>
    <message>
        <source>UA</source>
        <translation>Agent utilizator</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captură de ecran</translation>
    </message>
    <message>
        <source>Regionshot</source>
        <translation>Captură de regiune</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Captură de pagină</translation>
    </message>
    <message>
        <source>PageSource</source>
        <translation>Codul sursă al paginii</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Jurnal</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash-uri</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arhivă</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videoclip</translation>
    </message>
    <message>
        <source>FileDownload</source>
        <translation>Descărcare de fișier</translation>
    </message>
    <message>
        <source>AutoScrollPageSource</source>
        <translation>Cod sursă cu derulare automată</translation>
    </message>
    <message>
        <source>AutoScrollPageshot</source>
        <translation>Captură de pagină cu derulare automată</translation>
    </message>
    <message>
        <source>AutoScrollPageSourcePageshot</source>
        <translation>Cod sursă și captură cu derulare automată</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSource</source>
        <translation>Cod sursă al elementului cu derulare automată</translation>
    </message>
    <message>
        <source>DivAutoScrollPageshot</source>
        <translation>Captură a elementului cu derulare automată</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSourcePageshot</source>
        <translation>Cod sursă și captură a elementului cu derulare automată</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>Interogare WHOIS</translation>
    </message>
    <message>
        <source>Robots</source>
        <translation>Fișier robots.txt</translation>
    </message>
    <message>
        <source>Sitemap</source>
        <translation>Harta site-ului</translation>
    </message>
    <message>
        <source>FileDownloadAsPartOfEvidence</source>
        <translation>Descărcare de fișier ca parte a unei probe</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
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
        <translation>Text</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>Regex HTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>Regex text</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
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
        <translation>Text</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>Regex HTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>Regex text</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
</context>
<context>
    <name>JsonArea</name>
    <message>
        <source>Undo</source>
        <translation>Anulează acțiunea</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refă</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Decupează</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectează tot</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>unterminated object</source>
        <translation>obiect neterminat</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>lipsește separatorul de nume</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>tablou neterminat</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>lipsește separatorul de valori</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>valoare nepermisă</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>terminare nevalidă printr-un număr</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>număr nepermis</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>secvență de escape nevalidă</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>șir UTF-8 nevalid</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>șir neterminat</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>lipsește un obiect după o virgulă</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>document imbricat prea adânc</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>document prea mare</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>caractere în plus la sfârșitul documentului</translation>
    </message>
</context>
<context>
    <name>MailFailure</name>
    <message>
        <source>The secure connection could not be made: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>Conexiunea securizată nu a putut fi stabilită: %1.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>Conexiunea la server a eșuat: %1.</translation>
    </message>
    <message>
        <source>The command could not be sent: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>Comanda nu a putut fi trimisă: %1.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Serverul nu a răspuns la timp.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too long.</source>
        <translation>Răspunsul serverului este prea lung.</translation>
    </message>
    <message>
        <source>The server or port is not valid.</source>
        <translation>Serverul sau portul nu este valid.</translation>
    </message>
    <message>
        <source>The server, user name or password holds a line break.</source>
        <translation>Serverul, numele de utilizator sau parola conține un salt de linie.</translation>
    </message>
    <message>
        <source>The server did not open the session; it answered: %1</source>
        <extracomment>%1 is the server&apos;s first line as sent.</extracomment>
        <translation>Serverul nu a deschis sesiunea; a răspuns: %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>serverul a refuzat conexiunea</translation>
    </message>
    <message>
        <source>the server&apos;s name was not found</source>
        <translation>numele serverului nu a fost găsit</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>serverul a închis conexiunea</translation>
    </message>
    <message>
        <source>no answer came in time</source>
        <translation>niciun răspuns nu a sosit la timp</translation>
    </message>
    <message>
        <source>the network cannot be reached</source>
        <translation>rețeaua nu poate fi accesată</translation>
    </message>
    <message>
        <source>the TLS handshake failed</source>
        <translation>negocierea TLS a eșuat</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>sistemul nu a indicat niciun motiv</translation>
    </message>
    <message>
        <source>the server sent no certificate</source>
        <translation>serverul nu a trimis niciun certificat</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is self-signed and not trusted</source>
        <translation>certificatul serverului este autosemnat și nu este de încredere</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not issued by a trusted authority</source>
        <translation>certificatul serverului nu este emis de o autoritate de încredere</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>certificatul serverului a expirat</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid yet</source>
        <translation>certificatul serverului nu este încă valid</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has been revoked</source>
        <translation>certificatul serverului a fost revocat</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is issued for another name than %1</source>
        <extracomment>%1 is the server&apos;s name as the account names it.</extracomment>
        <translation>certificatul serverului este emis pentru alt nume decât %1</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <extracomment>%1 is the TLS library&apos;s own words.</extracomment>
        <translation>certificatul serverului a fost refuzat: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <extracomment>%1 is the command (&quot;IMAP LIST&quot;, &quot;POP3 UIDL&quot;), %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 refuzat: %2</translation>
    </message>
    <message>
        <source>%1 message download failed: %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 why the server gave no mail.</extracomment>
        <translation>Descărcarea mesajului prin %1 a eșuat: %2</translation>
    </message>
    <message>
        <source>IMAP mailbox selection failed during download: %1</source>
        <extracomment>%1 is why the server did not open the folder.</extracomment>
        <translation>Selectarea căsuței IMAP a eșuat în timpul descărcării: %1</translation>
    </message>
    <message>
        <source>The folder was replaced on the server since the listing (UIDVALIDITY %1, now %2)</source>
        <extracomment>%1 is the folder&apos;s UIDVALIDITY at the listing, %2 the one it has now.</extracomment>
        <translation>Dosarul a fost înlocuit pe server de la listare (UIDVALIDITY %1, acum %2)</translation>
    </message>
    <message>
        <source>The mail is no longer on the server</source>
        <translation>E-mailul nu mai este pe server</translation>
    </message>
    <message>
        <source>The server names more than one mail by the id %1</source>
        <extracomment>%1 is the mail&apos;s id on the server.</extracomment>
        <translation>Serverul numește mai mult de un e-mail cu ID-ul %1</translation>
    </message>
    <message>
        <source>The server gave an empty mail</source>
        <translation>Serverul a furnizat un e-mail gol</translation>
    </message>
    <message>
        <source>The mail file could not be written</source>
        <translation>Fișierul e-mailului nu a putut fi scris</translation>
    </message>
    <message>
        <source>The evidence could not be registered</source>
        <translation>Proba nu a putut fi înregistrată</translation>
    </message>
    <message>
        <source>The folder name holds a line break</source>
        <translation>Numele dosarului conține un salt de linie</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neconectat</translation>
    </message>
    <message>
        <source>The session with the server was stopped before its answer came.</source>
        <translation>Sesiunea cu serverul a fost oprită înainte să sosească răspunsul său.</translation>
    </message>
</context>
<context>
    <name>MailRefusal</name>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Serverul a refuzat numele de utilizator sau parola.</translation>
    </message>
    <message>
        <source>The server accepted the user name and password but does not let this user open the mailbox.</source>
        <translation>Serverul a acceptat numele de utilizator și parola, dar nu permite acestui utilizator să deschidă căsuța poștală.</translation>
    </message>
    <message>
        <source>The server refused the login: the account&apos;s password has expired.</source>
        <translation>Serverul a refuzat autentificarea: parola contului a expirat.</translation>
    </message>
    <message>
        <source>The server refused the login: the account is locked or disabled by its administrator.</source>
        <translation>Serverul a refuzat autentificarea: contul este blocat sau dezactivat de administratorul său.</translation>
    </message>
    <message>
        <source>The server cannot open the account at present.</source>
        <translation>Serverul nu poate deschide contul în acest moment.</translation>
    </message>
    <message>
        <source>The mailbox is locked by another session.</source>
        <translation>Căsuța poștală este blocată de o altă sesiune.</translation>
    </message>
    <message>
        <source>The server allows no new login yet: the last one was too recent.</source>
        <translation>Serverul nu permite încă o nouă autentificare: ultima a fost prea recentă.</translation>
    </message>
    <message>
        <source>The server refuses the login over this connection.</source>
        <translation>Serverul refuză autentificarea prin această conexiune.</translation>
    </message>
    <message>
        <source>The server cannot open the mailbox: it is disabled or has a lasting fault.</source>
        <translation>Serverul nu poate deschide căsuța poștală: este dezactivată sau are o defecțiune de durată.</translation>
    </message>
    <message>
        <source>The server refused the login.</source>
        <translation>Serverul a refuzat autentificarea.</translation>
    </message>
    <message>
        <source>%1 The server answered: %2</source>
        <extracomment>%1 is the sentence of why the login failed, %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 Răspunsul serverului: %2</translation>
    </message>
</context>
<context>
    <name>NetworkFailure</name>
    <message>
        <source>the server closed the connection before it answered</source>
        <translation>serverul a închis conexiunea înainte de a răspunde</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found</source>
        <translation>adresa serverului nu a fost găsită</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>serverul nu a răspuns la timp</translation>
    </message>
    <message>
        <source>the server did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>serverul nu a răspuns în %1 ms</translation>
    </message>
    <message>
        <source>the request was cancelled</source>
        <translation>cererea a fost anulată</translation>
    </message>
    <message>
        <source>the secure connection to the server could not be established</source>
        <translation>conexiunea securizată cu serverul nu a putut fi stabilită</translation>
    </message>
    <message>
        <source>the network is not available</source>
        <translation>rețeaua nu este disponibilă</translation>
    </message>
    <message>
        <source>the proxy could not carry the request</source>
        <translation>proxy-ul nu a putut transmite cererea</translation>
    </message>
    <message>
        <source>the server redirected the request too often or to an insecure address</source>
        <translation>serverul a redirecționat cererea de prea multe ori sau către o adresă nesigură</translation>
    </message>
    <message>
        <source>the server answered with HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>serverul a răspuns cu starea HTTP %1</translation>
    </message>
    <message>
        <source>the request failed (%1)</source>
        <extracomment>%1 is the network layer&apos;s name of an error that has no words of its own (&quot;UnknownNetworkError&quot;).</extracomment>
        <translation>cererea a eșuat (%1)</translation>
    </message>
    <message>
        <source>the answer is not a PDF document</source>
        <translation>răspunsul nu este un document PDF</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>Not connected</source>
        <translation>Neconectat</translation>
    </message>
    <message>
        <source>ACQUIRING...</source>
        <translation>SE ACHIZIȚIONEAZĂ...</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>Inaccesibil</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
</context>
<context>
    <name>RRLive</name>
    <message>
        <source>request/response</source>
        <translation>cerere/răspuns</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>blocat</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regulă</translation>
    </message>
    <message>
        <source>NOTIFICATION</source>
        <translation>NOTIFICARE</translation>
    </message>
    <message>
        <source>You have new alerts!</source>
        <translation>Aveți alerte noi!</translation>
    </message>
</context>
<context>
    <name>RecordingSound</name>
    <message>
        <source>no sound recording program was found (parec, parecord, pacat, pw-record or pw-cat)</source>
        <translation>nu s-a găsit niciun program de înregistrare a sunetului (parec, parecord, pacat, pw-record sau pw-cat)</translation>
    </message>
    <message>
        <source>no sound server (PulseAudio or PipeWire) gave a source to record</source>
        <translation>niciun server de sunet (PulseAudio sau PipeWire) nu a oferit o sursă de înregistrat</translation>
    </message>
    <message>
        <source>the recorded window&apos;s sound could not be routed to the recording</source>
        <translation>sunetul ferestrei înregistrate nu a putut fi dirijat către înregistrare</translation>
    </message>
    <message>
        <source>the PipeWire recording program cannot hand over raw sound</source>
        <translation>programul de înregistrare PipeWire nu poate preda sunet brut</translation>
    </message>
    <message>
        <source>the sound recording program did not start</source>
        <translation>programul de înregistrare a sunetului nu a pornit</translation>
    </message>
    <message>
        <source>the sound could not be encoded</source>
        <translation>sunetul nu a putut fi codificat</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 din %2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>Packaging warning: %1 %2: %3 (%4)</source>
        <translation>Avertisment de împachetare: %1 %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Acquisition Report</source>
        <translation>Raport de achiziție</translation>
    </message>
    <message>
        <source>ACQUISITION OPTIONS</source>
        <translation>OPȚIUNI DE ACHIZIȚIE</translation>
    </message>
    <message>
        <source>PARENTS DETAILS</source>
        <translation>DETALIILE CAZULUI ASOCIAT</translation>
    </message>
    <message>
        <source>Parent Case ID:</source>
        <translation>ID-ul cazului asociat:</translation>
    </message>
    <message>
        <source>ACQUISITION SUMMARY</source>
        <translation>REZUMATUL ACHIZIȚIEI</translation>
    </message>
    <message>
        <source>Acquisition ID:</source>
        <translation>ID achiziție:</translation>
    </message>
    <message>
        <source>Acquisition Name:</source>
        <translation>Nume achiziție:</translation>
    </message>
    <message>
        <source>Acquisition Type:</source>
        <translation>Tip achiziție:</translation>
    </message>
    <message>
        <source>Acquisition Comment:</source>
        <translation>Comentariul achiziției:</translation>
    </message>
    <message>
        <source>Email server:</source>
        <translation>Server de e-mail:</translation>
    </message>
    <message>
        <source>Mailbox Account:</source>
        <translation>Contul căsuței poștale:</translation>
    </message>
    <message>
        <source>Creation Time (selected time zone):</source>
        <translation>Ora creării (fusul orar selectat):</translation>
    </message>
    <message>
        <source>Closure Time (selected time zone):</source>
        <translation>Ora închiderii (fusul orar selectat):</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durată:</translation>
    </message>
    <message>
        <source>Operator Name:</source>
        <translation>Numele operatorului:</translation>
    </message>
    <message>
        <source>Quorvex Version:</source>
        <translation>Versiunea Quorvex:</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>DETALIILE PACHETULUI ACHIZIȚIEI ȘI VALORILE HASH</translation>
    </message>
    <message>
        <source>Available acquisition data has been included in an archive (.zip file), saved and hashed with the following specifications</source>
        <translation>Datele disponibile ale achiziției au fost incluse într-o arhivă (fișier .zip), salvată și cu hash calculat conform următoarelor specificații</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nume fișier:</translation>
    </message>
    <message>
        <source>File Size (Bytes):</source>
        <translation>Dimensiune fișier (octeți):</translation>
    </message>
    <message>
        <source>Creation Date (selected time zone):</source>
        <translation>Data creării (fusul orar selectat):</translation>
    </message>
    <message>
        <source>MD5_128 Hash:</source>
        <translation>Hash MD5_128:</translation>
    </message>
    <message>
        <source>SHA2_256 Hash:</source>
        <translation>Hash SHA2_256:</translation>
    </message>
    <message>
        <source>SHA3_256 Hash:</source>
        <translation>Hash SHA3_256:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>Înregistrare video:</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online:</source>
        <translation>Salvează online fiecare raport de probă:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>Marcă temporală a probelor în timp real:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP):</source>
        <translation>Captura traficului de rețea al sistemului (PCAP):</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR):</source>
        <translation>Captura traficului de rețea al aplicației (HAR):</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog):</source>
        <translation>Audit de rețea Chromium (NetLog):</translation>
    </message>
    <message>
        <source>Automatic Tests:</source>
        <translation>Teste automate:</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>Obține date WHOIS:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Descărcare securizată:</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>Consimțământ automat pentru cookie-uri:</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Acceptă tot</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Respinge tot</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>Agent utilizator:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>Securizat cu alternativă</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Doar securizat</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS prin HTTPS:</translation>
    </message>
    <message>
        <source>ACQUISITION NETWORK ENVIRONMENT:</source>
        <translation>MEDIUL DE REȚEA AL ACHIZIȚIEI:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>IP public:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>Țara de ieșire:</translation>
    </message>
    <message>
        <source>Proxy IP Used:</source>
        <translation>IP-ul proxy-ului utilizat:</translation>
    </message>
    <message>
        <source>PCAP SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 PCAP:</translation>
    </message>
    <message>
        <source>TShark Version:</source>
        <translation>Versiune TShark:</translation>
    </message>
    <message>
        <source>TShark SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 TShark:</translation>
    </message>
    <message>
        <source>In order to be able to decrypt in the future the SSL traffic contained inside the PCAP, the below SSL keys have been saved from the web browser profile.</source>
        <translation>Pentru a putea decripta în viitor traficul SSL conținut în PCAP, cheile SSL de mai jos au fost salvate din profilul browserului web.</translation>
    </message>
    <message>
        <source>SSL/TLS Keys File:</source>
        <translation>Fișierul cheilor SSL/TLS:</translation>
    </message>
    <message>
        <source>SSL/TLS Folder:</source>
        <translation>Folder SSL/TLS:</translation>
    </message>
    <message>
        <source>SSL/TLS SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 SSL/TLS:</translation>
    </message>
    <message>
        <source>Available HTTP(S) traffic observed by the Quorvex browser was saved in HTTP Archive (HAR) format with the following specifications. This is a best-effort application-level artifact, not a packet capture</source>
        <translation>Traficul HTTP(S) disponibil observat de browserul Quorvex a fost salvat în format HTTP Archive (HAR) conform următoarelor specificații. Acesta este un artefact la nivelul aplicației, obținut pe baza celui mai bun efort, nu o captură de pachete</translation>
    </message>
    <message>
        <source>HAR Filename:</source>
        <translation>Nume fișier HAR:</translation>
    </message>
    <message>
        <source>HAR File Size (Bytes):</source>
        <translation>Dimensiune fișier HAR (octeți):</translation>
    </message>
    <message>
        <source>HAR SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 HAR:</translation>
    </message>
    <message>
        <source>NetLog Filename:</source>
        <translation>Nume fișier NetLog:</translation>
    </message>
    <message>
        <source>NetLog File Size (Bytes):</source>
        <translation>Dimensiune fișier NetLog (octeți):</translation>
    </message>
    <message>
        <source>NetLog SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 NetLog:</translation>
    </message>
    <message>
        <source>Capture Mode:</source>
        <translation>Mod de captură:</translation>
    </message>
    <message>
        <source>The browser terminated abnormally; NetLog may be incomplete</source>
        <translation>Browserul s-a închis anormal; NetLog poate fi incomplet</translation>
    </message>
    <message>
        <source>Chromium NetLog was enabled, but the artifact was not created or could not be read</source>
        <translation>NetLog Chromium a fost activat, dar artefactul nu a fost creat sau nu a putut fi citit</translation>
    </message>
    <message>
        <source>Chromium NetLog capture was disabled</source>
        <translation>Captura NetLog Chromium a fost dezactivată</translation>
    </message>
    <message>
        <source>ACQUISITION SESSION VIDEO RECORDING:</source>
        <translation>ÎNREGISTRAREA VIDEO A SESIUNII DE ACHIZIȚIE:</translation>
    </message>
    <message>
        <source>Video recording was disabled for this acquisition</source>
        <translation>Înregistrarea video pentru această achiziție a fost dezactivată</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Video Logs:</source>
        <translation>Jurnale video:</translation>
    </message>
    <message>
        <source>LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:</source>
        <translation>LISTA PROBELOR CARE FAC PARTE DIN ACEASTĂ SESIUNE DE ACHIZIȚIE:</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Evidence Type</source>
        <translation>Tip probă</translation>
    </message>
    <message>
        <source>Evidence Package Filename</source>
        <translation>Nume fișier pachet probă</translation>
    </message>
    <message>
        <source>Integrity Hash (SHA2_256)</source>
        <translation>Hash de integritate (SHA2_256)</translation>
    </message>
    <message>
        <source>No evidence was collected during this acquisition.</source>
        <translation>Nu a fost colectată nicio probă în timpul acestei achiziții.</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentariu:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID dispozitiv:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titlu:</translation>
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
        <translation>Titlu (stânga):</translation>
    </message>
    <message>
        <source>URL Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>URL (stânga):</translation>
    </message>
    <message>
        <source>UA Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>UA (stânga):</translation>
    </message>
    <message>
        <source>Title Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>Titlu (dreapta):</translation>
    </message>
    <message>
        <source>URL Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>URL (dreapta):</translation>
    </message>
    <message>
        <source>UA Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>UA (dreapta):</translation>
    </message>
    <message>
        <source>Evidence preview is unavailable.</source>
        <translation>Previzualizarea probei nu este disponibilă.</translation>
    </message>
    <message>
        <source>Download File Name</source>
        <translation>Numele fișierului descărcat</translation>
    </message>
    <message>
        <source>Video file information is unavailable.</source>
        <translation>Informațiile despre fișierul video nu sunt disponibile.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponibil</translation>
    </message>
    <message>
        <source>Video file name:</source>
        <translation>Numele fișierului video:</translation>
    </message>
    <message>
        <source>Downloaded file name:</source>
        <translation>Numele fișierului descărcat:</translation>
    </message>
    <message>
        <source>Video title:</source>
        <translation>Titlul videoclipului:</translation>
    </message>
    <message>
        <source>Video URL:</source>
        <translation>URL-ul videoclipului:</translation>
    </message>
    <message>
        <source>Video file hash (SHA2_256):</source>
        <translation>Hash-ul fișierului video (SHA2_256):</translation>
    </message>
    <message>
        <source>Downloaded file hash (SHA2_256):</source>
        <translation>Hash-ul fișierului descărcat (SHA2_256):</translation>
    </message>
    <message>
        <source>Evidence %1 (continued)</source>
        <translation>Proba %1 (continuare)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>Agent utilizator</translation>
    </message>
    <message>
        <source>Evidence Report</source>
        <translation>Raport de probă</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID dispozitiv</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Parent Case ID</source>
        <translation>ID-ul cazului asociat</translation>
    </message>
    <message>
        <source>Parent Acquisition ID</source>
        <translation>ID-ul achiziției asociate</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>ID probă</translation>
    </message>
    <message>
        <source>Evidence Owner</source>
        <translation>Deținătorul probei</translation>
    </message>
    <message>
        <source>Investigator Name</source>
        <translation>Numele investigatorului</translation>
    </message>
    <message>
        <source>Timestamp
(display time zone)</source>
        <translation>Marcă temporală
(fusul orar de afișare)</translation>
    </message>
    <message>
        <source>Display Time Zone</source>
        <translation>Fusul orar de afișare</translation>
    </message>
    <message>
        <source>Quorvex Version</source>
        <translation>Versiunea Quorvex</translation>
    </message>
    <message>
        <source>Kalvent Version</source>
        <translation>Versiunea Kalvent</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>EVIDENCE SUMMARY</source>
        <translation>REZUMATUL PROBEI</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>DETALIILE PROBEI</translation>
    </message>
    <message>
        <source>EVIDENCE PREVIEW</source>
        <translation>PREVIZUALIZAREA PROBEI</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Numele fișierului original</translation>
    </message>
    <message>
        <source>Secure Archive Name</source>
        <translation>Numele arhivei securizate</translation>
    </message>
    <message>
        <source>Archive Password</source>
        <translation>Parola arhivei</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nume fișier</translation>
    </message>
    <message>
        <source>SHA2_256 Hash</source>
        <translation>Hash SHA2_256</translation>
    </message>
    <message>
        <source>SECURED FILE DOWNLOAD INFORMATION</source>
        <translation>INFORMAȚII DESPRE DESCĂRCAREA SECURIZATĂ A FIȘIERULUI</translation>
    </message>
    <message>
        <source>FILE DOWNLOAD INFORMATION</source>
        <translation>INFORMAȚII DESPRE DESCĂRCAREA FIȘIERULUI</translation>
    </message>
    <message>
        <source>Video Title</source>
        <translation>Titlul videoclipului</translation>
    </message>
    <message>
        <source>Original Video URL</source>
        <translation>URL-ul original al videoclipului</translation>
    </message>
    <message>
        <source>Video File Name</source>
        <translation>Numele fișierului video</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>VIDEO DETAILS</source>
        <translation>DETALIILE VIDEOCLIPULUI</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>URL-ul videoclipului</translation>
    </message>
    <message>
        <source>ASSOCIATED DOWNLOADS</source>
        <translation>DESCĂRCĂRI ASOCIATE</translation>
    </message>
    <message>
        <source>EVIDENCE PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>DETALIILE PACHETULUI PROBEI ȘI VALORILE HASH</translation>
    </message>
    <message>
        <source>File Size (Bytes)</source>
        <translation>Dimensiune fișier (octeți)</translation>
    </message>
    <message>
        <source>Creation Date
(display time zone)</source>
        <translation>Data creării
(fusul orar de afișare)</translation>
    </message>
    <message>
        <source>MD5_128 Hash</source>
        <translation>Hash MD5_128</translation>
    </message>
    <message>
        <source>SHA3_256 Hash</source>
        <translation>Hash SHA3_256</translation>
    </message>
    <message>
        <source>The entire evidence content has been included into an archive (.zip file), saved and hashed as below:</source>
        <translation>Întregul conținut al probei a fost inclus într-o arhivă (fișier .zip), salvată și cu hash calculat după cum urmează:</translation>
    </message>
    <message>
        <source>SOCIAL PROFILE METADATA</source>
        <translation>METADATELE PROFILULUI SOCIAL</translation>
    </message>
    <message>
        <source>SOCIAL POST METADATA</source>
        <translation>METADATELE POSTĂRII SOCIALE</translation>
    </message>
    <message>
        <source> - LEFT BROWSER</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation> - BROWSERUL DIN STÂNGA</translation>
    </message>
    <message>
        <source> - RIGHT BROWSER</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation> - BROWSERUL DIN DREAPTA</translation>
    </message>
    <message>
        <source> (from URL)</source>
        <translation> (din URL)</translation>
    </message>
    <message>
        <source>Conflict: </source>
        <translation>Conflict: </translation>
    </message>
    <message>
        <source>Unresolved: </source>
        <translation>Nerezolvat: </translation>
    </message>
    <message>
        <source> | %1 further candidates; see metadata artifact</source>
        <translation> | încă %1 candidați; consultați artefactul de metadate</translation>
    </message>
    <message>
        <source>, %1 fractional digits</source>
        <translation>, %1 zecimale</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platformă</translation>
    </message>
    <message>
        <source>Document URL</source>
        <translation>URL-ul documentului</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>URL țintă</translation>
    </message>
    <message>
        <source>Publication raw value</source>
        <translation>Valoarea brută a publicării</translation>
    </message>
    <message>
        <source>Profile detail</source>
        <translation>Detaliu de profil</translation>
    </message>
    <message>
        <source>Reaction</source>
        <translation>Reacție</translation>
    </message>
    <message>
        <source>Profile details omitted</source>
        <translation>Detaliile profilului au fost omise</translation>
    </message>
    <message>
        <source>Reaction items omitted</source>
        <translation>Elementele de reacție au fost omise</translation>
    </message>
    <message>
        <source>Profile detail observations omitted</source>
        <translation>Observațiile detaliilor profilului au fost omise</translation>
    </message>
    <message>
        <source>Reaction observations omitted</source>
        <translation>Observațiile reacțiilor au fost omise</translation>
    </message>
    <message>
        <source>Rule version</source>
        <translation>Versiunea regulii</translation>
    </message>
    <message>
        <source>Observed at UTC</source>
        <translation>Observat la (UTC)</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expeditor</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>Subiectul e-mailului</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1 (%2): the request and response bodies observed from then on were not stored, and the HAR entries from then on hold none</source>
        <translation>Depozitul de trafic a încetat să scrie la %1 (%2): conținutul cererilor și răspunsurilor observat de atunci nu a fost salvat, iar intrările HAR de atunci nu conțin niciunul</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message numerus="yes">
        <source>When the acquisition was closed, %n response(s) were still loading: the HAR holds each as cut by the close, incomplete, with the reason and the bytes received until then</source>
        <translation>
            <numerusform>La închiderea achiziției, %n răspuns încă se încărca: HAR-ul îl păstrează ca tăiat de închidere, incomplet, cu motivul și octeții primiți până atunci</numerusform>
            <numerusform>La închiderea achiziției, %n răspunsuri încă se încărcau: HAR-ul îl păstrează pe fiecare ca tăiat de închidere, incomplet, cu motivul și octeții primiți până atunci</numerusform>
            <numerusform>La închiderea achiziției, %n de răspunsuri încă se încărcau: HAR-ul îl păstrează pe fiecare ca tăiat de închidere, incomplet, cu motivul și octeții primiți până atunci</numerusform>
        </translation>
    </message>
    <message>
        <source>When the acquisition was closed, responses were still loading whose number the page did not tell in time: the HAR holds each it saw as cut by the close, incomplete, with the reason</source>
        <translation>La închiderea achiziției încă se încărcau răspunsuri al căror număr pagina nu l-a comunicat la timp: HAR-ul îl păstrează pe fiecare văzut ca tăiat de închidere, incomplet, cu motivul</translation>
    </message>
    <message>
        <source>The traffic of these tabs was not captured, and the HAR holds none of their requests and responses: %1</source>
        <translation>Traficul acestor file nu a fost capturat, iar HAR nu conține niciuna dintre cererile și răspunsurile lor: %1</translation>
    </message>
    <message>
        <source>The evidence contains a screenshot taken by the user using %1 Browser</source>
        <translation>Proba conține o captură de ecran făcută de utilizator cu browserul %1</translation>
    </message>
    <message>
        <source>The evidence contains one or more screenshots that represent the entire loaded content inside the %1 Browser Tab.</source>
        <translation>Proba conține una sau mai multe capturi de ecran care redau întregul conținut încărcat în fila browserului %1.</translation>
    </message>
    <message>
        <source>The evidence contains the source code extracted from the page loaded inside the %1 Browser Tab.</source>
        <translation>Proba conține codul sursă extras din pagina încărcată în fila browserului %1.</translation>
    </message>
    <message>
        <source>The evidence contains a file downloaded by the user using %1 Browser</source>
        <translation>Proba conține un fișier descărcat de utilizator cu browserul %1</translation>
    </message>
    <message>
        <source>The evidence contains a region defined by user %1 Browser</source>
        <translation>Proba conține o regiune definită de utilizator în browserul %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Ascuns</translation>
    </message>
    <message>
        <source>Save System Info:</source>
        <translation>Salvează informațiile de sistem:</translation>
    </message>
    <message>
        <source>Save Certificates:</source>
        <translation>Salvează certificatele:</translation>
    </message>
    <message>
        <source>Advanced Resources Collection:</source>
        <translation>Colectare avansată a resurselor:</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection:</source>
        <translation>Colectare avansată a cookie-urilor:</translation>
    </message>
    <message>
        <source>Content Language:</source>
        <translation>Limba conținutului:</translation>
    </message>
    <message>
        <source>PCAP Filename:</source>
        <translation>Nume fișier PCAP:</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was enabled, but the artifact was not created or could not be read</source>
        <translation>Captura traficului de rețea al aplicației (HAR) a fost activată, dar artefactul nu a fost creat sau nu a putut fi citit</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was disabled</source>
        <translation>Captura traficului de rețea al aplicației (HAR) a fost dezactivată</translation>
    </message>
    <message>
        <source>No SSL keys have been saved from the web browser profile.</source>
        <translation>Nu a fost salvată nicio cheie SSL din profilul browserului web.</translation>
    </message>
    <message>
        <source>The Network PCAP File holds no traffic to decrypt; the below SSL keys, which the web browser logged during the session, have been saved from the web browser profile.</source>
        <translation>Fișierul PCAP de rețea nu conține trafic de decriptat; cheile SSL de mai jos, pe care browserul web le-a înregistrat în timpul sesiunii, au fost salvate din profilul browserului web.</translation>
    </message>
    <message>
        <source>PCAP File Size (Bytes):</source>
        <translation>Dimensiune fișier PCAP (octeți):</translation>
    </message>
    <message>
        <source>The web browser logged no SSL keys during the session: the below file, saved from the web browser profile, is empty.</source>
        <translation>Browserul web nu a înregistrat nicio cheie SSL în timpul sesiunii: fișierul de mai jos, salvat din profilul browserului web, este gol.</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Ora creării:</translation>
    </message>
    <message>
        <source>Closure Time:</source>
        <translation>Ora închiderii:</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>Data creării:</translation>
    </message>
    <message>
        <source>Network traffic for this acquisition was disabled.</source>
        <translation>Captura traficului de rețea pentru această achiziție a fost dezactivată.</translation>
    </message>
    <message>
        <source>The network traffic of the entire acquisition session has been saved and the resulting Network PCAP File was saved with the following specifications.</source>
        <translation>Traficul de rețea al întregii sesiuni de achiziție a fost salvat, iar fișierul PCAP de rețea rezultat a fost salvat conform următoarelor specificații.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the Network PCAP File holds no traffic.</source>
        <translation>Traficul de rețea al sesiunii de achiziție nu a fost capturat: fișierul PCAP de rețea nu conține trafic.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured.</source>
        <translation>Traficul de rețea al sesiunii de achiziție nu a fost capturat.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2), and the Network PCAP File holds no traffic.</source>
        <translation>Traficul de rețea al sesiunii de achiziție nu a fost capturat: captura a eșuat la %1 (%2), iar fișierul PCAP de rețea nu conține trafic.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2).</source>
        <translation>Traficul de rețea al sesiunii de achiziție nu a fost capturat: captura a eșuat la %1 (%2).</translation>
    </message>
    <message>
        <source>The network traffic capture of the acquisition session ended early, at %1 (%2): the resulting Network PCAP File holds only the traffic until then and was saved with the following specifications.</source>
        <translation>Captura traficului de rețea al sesiunii de achiziție s-a încheiat prematur, la %1 (%2): fișierul PCAP de rețea rezultat conține doar traficul până atunci și a fost salvat cu următoarele specificații.</translation>
    </message>
    <message>
        <source>The Network PCAP File was not created or could not be read.</source>
        <translation>Fișierul PCAP de rețea nu a fost creat sau nu a putut fi citit.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marcă temporală</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Data creării</translation>
    </message>
    <message>
        <source>%1 (%2 over TLS)</source>
        <extracomment>%1 is the server&apos;s address and port, %2 the protocol (&quot;IMAP&quot;, &quot;POP3&quot;).</extracomment>
        <translation>%1 (%2 prin TLS)</translation>
    </message>
    <message>
        <source>ACQUISITION WARNINGS</source>
        <translation>AVERTISMENTELE ACHIZIȚIEI</translation>
    </message>
    <message>
        <source>These warnings and failures were noted during the acquisition, each with its reason:</source>
        <translation>Aceste avertismente și eșecuri au fost consemnate în timpul achiziției, fiecare cu motivul său:</translation>
    </message>
    <message>
        <source>Dump Images:</source>
        <translation>Extrage imaginile:</translation>
    </message>
    <message>
        <source>Download Video:</source>
        <translation>Descarcă videoclipul:</translation>
    </message>
    <message>
        <source>The video recording of the acquisition session lasts %1 of the session&apos;s %2. The resulting Video File was saved with the following specifications</source>
        <translation>Înregistrarea video a sesiunii de achiziție durează %1 din cele %2 ale sesiunii. Fișierul video rezultat a fost salvat conform următoarelor specificații</translation>
    </message>
    <message>
        <source>Video recording was enabled for this acquisition, but no length of its video was recorded</source>
        <translation>Înregistrarea video a fost activată pentru această achiziție, dar durata videoclipului nu a fost înregistrată</translation>
    </message>
    <message>
        <source>Title Left Browser</source>
        <extracomment>The page title of the main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>Titlul browserului din stânga</translation>
    </message>
    <message>
        <source>URL Left Browser</source>
        <translation>URL-ul browserului din stânga</translation>
    </message>
    <message>
        <source>User Agent
Left Browser</source>
        <extracomment>The user agent of the main view of the split window (see &quot;Title Left Browser&quot;).</extracomment>
        <translation>Agent utilizator
al browserului din stânga</translation>
    </message>
    <message>
        <source>Title Right Browser</source>
        <extracomment>The page title of the split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>Titlul browserului din dreapta</translation>
    </message>
    <message>
        <source>URL Right Browser</source>
        <translation>URL-ul browserului din dreapta</translation>
    </message>
    <message>
        <source>User Agent
Right Browser</source>
        <extracomment>The user agent of the split view (see &quot;Title Right Browser&quot;).</extracomment>
        <translation>Agent utilizator
al browserului din dreapta</translation>
    </message>
    <message>
        <source>Device ID Left Browser</source>
        <extracomment>The address of the main view of the split window (see &quot;Title Left Browser&quot;); of a device, its identifier.</extracomment>
        <translation>ID-ul dispozitivului browserului din stânga</translation>
    </message>
    <message>
        <source>Device ID Right Browser</source>
        <extracomment>The address of the split view (see &quot;Title Right Browser&quot;); of a device, its identifier.</extracomment>
        <translation>ID-ul dispozitivului browserului din dreapta</translation>
    </message>
    <message>
        <source>Email Subject:</source>
        <translation>Subiectul e-mailului:</translation>
    </message>
    <message>
        <source>Email Server ID:</source>
        <translation>ID-ul e-mailului pe server:</translation>
    </message>
    <message>
        <source>Email Timestamp:</source>
        <translation>Marcajul de timp al e-mailului:</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Expeditor:</translation>
    </message>
    <message>
        <source>Email Server ID</source>
        <translation>ID-ul e-mailului pe server</translation>
    </message>
    <message>
        <source>Email Timestamp</source>
        <translation>Marcajul de timp al e-mailului</translation>
    </message>
    <message>
        <source>Recorded Source:</source>
        <translation>Sursa înregistrată:</translation>
    </message>
    <message>
        <source>Error Page</source>
        <translation>Pagină de eroare</translation>
    </message>
</context>
<context>
    <name>RuleActionList</name>
    <message>
        <source>Action</source>
        <translation>Acțiune</translation>
    </message>
</context>
<context>
    <name>RuleActionOptions</name>
    <message>
        <source>No action selected</source>
        <translation>Nicio acțiune selectată</translation>
    </message>
    <message>
        <source>No options for this action</source>
        <translation>Nu există opțiuni pentru această acțiune</translation>
    </message>
</context>
<context>
    <name>RuleAssistantDialog</name>
    <message>
        <source>Rule Assistant</source>
        <translation>Asistent de reguli</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătează</translation>
    </message>
    <message>
        <source>Close Rule Assistant</source>
        <translation>Închide asistentul de reguli</translation>
    </message>
    <message>
        <source>Valid rule drafts: %1</source>
        <translation>Schițe de reguli valide: %1</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Adaugă regula</translation>
    </message>
    <message>
        <source>Add rules</source>
        <translation>Adaugă regulile</translation>
    </message>
    <message>
        <source>Describe a rule...</source>
        <translation>Descrieți o regulă...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
</context>
<context>
    <name>RuleAssistantLogic</name>
    <message>
        <source>I could not understand that as a supported ZOLT rule. No changes were made. Try, for example:</source>
        <translation>Nu am putut interpreta aceasta ca pe o regulă ZOLT acceptată. Nu s-a făcut nicio modificare. Încercați, de exemplu:</translation>
    </message>
    <message>
        <source>Rule draft is ready.</source>
        <translation>Schița regulii este gata.</translation>
    </message>
    <message>
        <source>The model returned an invalid rule draft.</source>
        <translation>Modelul a returnat o schiță de regulă nevalidă.</translation>
    </message>
    <message>
        <source>Unsupported scope: %1</source>
        <translation>Domeniu de aplicare neacceptat: %1</translation>
    </message>
    <message>
        <source>%1 is not supported by %2.</source>
        <translation>%1 nu este acceptat de %2.</translation>
    </message>
    <message>
        <source>%1 is not valid for %2.</source>
        <translation>%1 nu este valid pentru %2.</translation>
    </message>
    <message>
        <source>%1 needs a condition value.</source>
        <translation>%1 necesită o valoare pentru condiție.</translation>
    </message>
    <message>
        <source>%1 needs at least one comma-separated value.</source>
        <translation>%1 necesită cel puțin o valoare separată prin virgulă.</translation>
    </message>
    <message>
        <source>%1 needs a numeric value.</source>
        <translation>%1 necesită o valoare numerică.</translation>
    </message>
    <message>
        <source>The generated rule has no actions.</source>
        <translation>Regula generată nu are acțiuni.</translation>
    </message>
    <message>
        <source>%1 is not valid for the selected %2 conditions.</source>
        <translation>%1 nu este valid pentru condițiile %2 selectate.</translation>
    </message>
    <message>
        <source>The model generated %1 more than once.</source>
        <translation>Modelul a generat %1 de mai multe ori.</translation>
    </message>
    <message>
        <source>%1 does not support %2.</source>
        <translation>%1 nu acceptă %2.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 necesită %2.</translation>
    </message>
    <message>
        <source>%1 has an invalid %2.</source>
        <translation>%1 are un %2 nevalid.</translation>
    </message>
    <message>
        <source>Generated rule</source>
        <translation>Regulă generată</translation>
    </message>
    <message>
        <source>I could not use that draft: %1</source>
        <translation>Nu am putut folosi această schiță: %1</translation>
    </message>
    <message>
        <source>The generated draft failed validation: %1</source>
        <translation>Schița generată nu a trecut validarea: %1</translation>
    </message>
</context>
<context>
    <name>RuleConditionList</name>
    <message>
        <source>Advanced conditions</source>
        <translation>Condiții avansate</translation>
    </message>
    <message>
        <source>No conditions</source>
        <translation>Fără condiții</translation>
    </message>
    <message>
        <source>comma-separated values</source>
        <translation>valori separate prin virgulă</translation>
    </message>
    <message>
        <source>regex pattern</source>
        <translation>model regex</translation>
    </message>
    <message>
        <source>number</source>
        <translation>număr</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valoare</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>nicio valoare</translation>
    </message>
</context>
<context>
    <name>RuleEditorLogic</name>
    <message>
        <source>%1 must be a JSON array</source>
        <translation>%1 trebuie să fie o matrice JSON</translation>
    </message>
    <message>
        <source>%1 must be a JSON object</source>
        <translation>%1 trebuie să fie un obiect JSON</translation>
    </message>
    <message>
        <source>All (AND)</source>
        <translation>Toate (ȘI)</translation>
    </message>
    <message>
        <source>Any (OR)</source>
        <translation>Oricare (SAU)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Este egal cu</translation>
    </message>
    <message>
        <source>Not equals</source>
        <translation>Nu este egal cu</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Conține</translation>
    </message>
    <message>
        <source>Does not contain</source>
        <translation>Nu conține</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Începe cu</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Se termină cu</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expresie regulată</translation>
    </message>
    <message>
        <source>Is true</source>
        <translation>Este adevărat</translation>
    </message>
    <message>
        <source>Is false</source>
        <translation>Este fals</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Mai mare decât</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Mai mare sau egal</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Mai mic decât</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>Mai mic sau egal</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Se află în</translation>
    </message>
    <message>
        <source>Not in</source>
        <translation>Nu se află în</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regulă</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <translation> (dezactivată)</translation>
    </message>
    <message>
        <source>Condition %1 has no field</source>
        <translation>Condiția %1 nu are câmp</translation>
    </message>
    <message>
        <source>Condition %1 has no value</source>
        <translation>Condiția %1 nu are valoare</translation>
    </message>
    <message>
        <source>Condition %1 needs at least one comma-separated value</source>
        <translation>Condiția %1 necesită cel puțin o valoare separată prin virgulă</translation>
    </message>
    <message>
        <source>Condition %1 value must be numeric</source>
        <translation>Valoarea condiției %1 trebuie să fie numerică</translation>
    </message>
    <message>
        <source>Condition %1 value must be true or false</source>
        <translation>Valoarea condiției %1 trebuie să fie adevărat sau fals</translation>
    </message>
    <message>
        <source>Condition %1 value is not valid for %2</source>
        <translation>Valoarea condiției %1 nu este validă pentru %2</translation>
    </message>
    <message>
        <source>Cooldown (seconds)</source>
        <translation>Interval de așteptare (secunde)</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>why this was blocked</source>
        <translation>de ce a fost blocat</translation>
    </message>
    <message>
        <source>User message</source>
        <translation>Mesaj pentru utilizator</translation>
    </message>
    <message>
        <source>optional message</source>
        <translation>mesaj opțional</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>optional log message</source>
        <translation>mesaj de jurnal opțional</translation>
    </message>
    <message>
        <source>Include context</source>
        <translation>Include contextul</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Severitate</translation>
    </message>
    <message>
        <source>optional alert message</source>
        <translation>mesaj de alertă opțional</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>human-readable event text</source>
        <translation>text al evenimentului, lizibil</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>URL țintă</translation>
    </message>
    <message>
        <source>Preserve query</source>
        <translation>Păstrează șirul de interogare</translation>
    </message>
    <message>
        <source>Match mode</source>
        <translation>Mod de potrivire</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>text or regular expression</source>
        <translation>text sau expresie regulată</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Înlocuire</translation>
    </message>
    <message>
        <source>replacement text (may be empty)</source>
        <translation>text de înlocuire (poate fi gol)</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Sensibil la majuscule/minuscule</translation>
    </message>
    <message>
        <source>Action %1 is not valid for the current %2 condition property</source>
        <translation>Acțiunea %1 nu este validă pentru proprietatea de condiție %2 curentă</translation>
    </message>
    <message>
        <source>Action %1 needs %2</source>
        <translation>Acțiunea %1 necesită %2</translation>
    </message>
</context>
<context>
    <name>RuleListPanel</name>
    <message>
        <source>Rules</source>
        <translation>Reguli</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regulă</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplică</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
</context>
<context>
    <name>RuleManagerBackend</name>
    <message>
        <source>ZOLT Rule Manager - %1</source>
        <translation>Managerul de reguli ZOLT - %1</translation>
    </message>
    <message>
        <source>File does not exist yet. Empty rules file is ready.</source>
        <translation>Fișierul nu există încă. Un fișier de reguli gol este pregătit.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 nu a putut fi deschis: %2</translation>
    </message>
    <message>
        <source>Invalid rules JSON: %1</source>
        <translation>JSON de reguli nevalid: %1</translation>
    </message>
    <message>
        <source>Invalid rules JSON: root property &apos;rules&apos; must be an array</source>
        <translation>JSON de reguli nevalid: proprietatea rădăcină &apos;rules&apos; trebuie să fie o matrice</translation>
    </message>
    <message>
        <source>Unsupported rules format version</source>
        <translation>Versiune neacceptată a formatului de reguli</translation>
    </message>
    <message>
        <source>Loaded %1 rules</source>
        <translation>%1 reguli încărcate</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Folderul %1 nu a putut fi creat</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 nu a putut fi scris: %2</translation>
    </message>
    <message>
        <source>Could not write all data to %1: %2</source>
        <translation>Nu au putut fi scrise toate datele în %1: %2</translation>
    </message>
    <message>
        <source>Could not replace %1 safely: %2</source>
        <translation>%1 nu a putut fi înlocuit în siguranță: %2</translation>
    </message>
    <message>
        <source>Saved %1 rules to %2</source>
        <translation>%1 reguli salvate în %2</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Regulă nouă</translation>
    </message>
    <message>
        <source>Rule %1 has invalid action %2 for scope %3 at position %4</source>
        <translation>Regula %1 are acțiunea nevalidă %2 pentru domeniul de aplicare %3 la poziția %4</translation>
    </message>
    <message>
        <source>Rule %1 action %2 does not support cooldown_seconds</source>
        <translation>Acțiunea %2 a regulii %1 nu acceptă cooldown_seconds</translation>
    </message>
    <message>
        <source>Rule %1 action %2 cooldown_seconds must be a non-negative integer</source>
        <translation>cooldown_seconds al acțiunii %2 a regulii %1 trebuie să fie un număr întreg nenegativ</translation>
    </message>
    <message>
        <source>Rule %1 action %2 is not valid for all condition properties</source>
        <translation>Acțiunea %2 a regulii %1 nu este validă pentru toate proprietățile de condiție</translation>
    </message>
    <message>
        <source>Rule %1 RedirectToUrl action requires an absolute target URL</source>
        <translation>Acțiunea RedirectToUrl a regulii %1 necesită un URL țintă absolut</translation>
    </message>
    <message>
        <source>Rule %1 TakeScreenshot action has unsupported format %2</source>
        <translation>Acțiunea TakeScreenshot a regulii %1 are formatul neacceptat %2</translation>
    </message>
    <message>
        <source>Rule %1 Log action has unsupported level %2</source>
        <translation>Acțiunea Log a regulii %1 are nivelul neacceptat %2</translation>
    </message>
    <message>
        <source>Rule %1 Alert action has unsupported severity %2</source>
        <translation>Acțiunea Alert a regulii %1 are severitatea neacceptată %2</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action requires a name</source>
        <translation>Acțiunea CreateEvent a regulii %1 necesită un nume</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action has unsupported severity %2</source>
        <translation>Acțiunea CreateEvent a regulii %1 are severitatea neacceptată %2</translation>
    </message>
    <message>
        <source>Rule %1 %2 action is invalid: %3</source>
        <translation>Acțiunea %2 a regulii %1 este nevalidă: %3</translation>
    </message>
    <message>
        <source>Rule %1 cooldown_seconds must be a non-negative integer</source>
        <translation>cooldown_seconds al regulii %1 trebuie să fie un număr întreg nenegativ</translation>
    </message>
    <message>
        <source>Rule %1 conditions must be an object</source>
        <translation>Condițiile regulii %1 trebuie să fie un obiect</translation>
    </message>
    <message>
        <source>Rule %1 has empty id</source>
        <translation>Regula %1 are un ID gol</translation>
    </message>
    <message>
        <source>Duplicate rule id: %1</source>
        <translation>ID de regulă duplicat: %1</translation>
    </message>
    <message>
        <source>Rule %1 has invalid scope: %2</source>
        <translation>Regula %1 are un domeniu de aplicare nevalid: %2</translation>
    </message>
    <message>
        <source>Rule %1 has invalid direction %2 for scope %3</source>
        <translation>Regula %1 are direcția nevalidă %2 pentru domeniul de aplicare %3</translation>
    </message>
    <message>
        <source>Rule %1 has no actions</source>
        <translation>Regula %1 nu are acțiuni</translation>
    </message>
    <message>
        <source>Rules file is valid</source>
        <translation>Fișierul de reguli este valid</translation>
    </message>
</context>
<context>
    <name>RuleManagerHeader</name>
    <message>
        <source>Minimize window</source>
        <translation>Minimizează fereastra</translation>
    </message>
    <message>
        <source>Close Rule Manager</source>
        <translation>Închide managerul de reguli</translation>
    </message>
    <message>
        <source>Rule Assistant</source>
        <translation>Asistent de reguli</translation>
    </message>
    <message>
        <source>New rules file</source>
        <translation>Fișier de reguli nou</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Încarcă un fișier de reguli</translation>
    </message>
</context>
<context>
    <name>RuleManagerView</name>
    <message>
        <source>Describe the rule you want to create. I will prepare a validated draft for you to review.</source>
        <translation>Descrieți regula pe care doriți să o creați. Voi pregăti o schiță validată pe care să o examinați.</translation>
    </message>
    <message>
        <source>Rule Assistant unavailable</source>
        <translation>Asistentul de reguli nu este disponibil</translation>
    </message>
    <message>
        <source>Could not save rules</source>
        <translation>Regulile nu au putut fi salvate</translation>
    </message>
    <message>
        <source>Actions removed because they are not valid for the current condition property: %1</source>
        <translation>Acțiuni eliminate deoarece nu sunt valide pentru proprietatea de condiție curentă: %1</translation>
    </message>
    <message>
        <source>selected action</source>
        <translation>acțiunea selectată</translation>
    </message>
    <message>
        <source>Choose a rules file first</source>
        <translation>Alegeți mai întâi un fișier de reguli</translation>
    </message>
    <message>
        <source>Empty rules file</source>
        <translation>Fișier de reguli gol</translation>
    </message>
    <message>
        <source>Rule added</source>
        <translation>Regulă adăugată</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 (copie)</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regulă</translation>
    </message>
    <message>
        <source>Rule duplicated</source>
        <translation>Regulă duplicată</translation>
    </message>
    <message>
        <source>selected rule</source>
        <translation>regula selectată</translation>
    </message>
    <message>
        <source>Rule removed</source>
        <translation>Regulă eliminată</translation>
    </message>
    <message>
        <source>Conditions JSON Logic</source>
        <translation>JSON Logic pentru condiții</translation>
    </message>
    <message>
        <source>Mapping JSON</source>
        <translation>JSON de mapare</translation>
    </message>
    <message>
        <source>Event JSON</source>
        <translation>JSON al evenimentului</translation>
    </message>
    <message>
        <source>Transform JSON</source>
        <translation>JSON de transformare</translation>
    </message>
    <message>
        <source>Rule id is required</source>
        <translation>ID-ul regulii este obligatoriu</translation>
    </message>
    <message>
        <source>Direction %1 is not valid for scope %2</source>
        <translation>Direcția %1 nu este validă pentru domeniul de aplicare %2</translation>
    </message>
    <message>
        <source>Fix the current rule before adding the generated draft.</source>
        <translation>Corectați regula curentă înainte de a adăuga schița generată.</translation>
    </message>
    <message>
        <source>The generated draft could not be added: %1</source>
        <translation>Schița generată nu a putut fi adăugată: %1</translation>
    </message>
    <message>
        <source>Generated rules added: %1</source>
        <translation>Reguli generate adăugate: %1</translation>
    </message>
    <message>
        <source>Rules added to the current file: %1</source>
        <translation>Reguli adăugate în fișierul curent: %1</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Încarcă un fișier de reguli</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Rules file</source>
        <translation>Fișier de reguli</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validează</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritate</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Domeniu de aplicare</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direcție</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domeniu</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condiții</translation>
    </message>
    <message>
        <source>No conditions: this rule matches every event in the selected scope, domain, and URL.</source>
        <translation>Fără condiții: această regulă se potrivește cu orice eveniment din domeniul de aplicare, domeniul web și URL-ul selectate.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acțiuni</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>În sus</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>În jos</translation>
    </message>
    <message>
        <source>Action Properties</source>
        <translation>Proprietățile acțiunii</translation>
    </message>
    <message>
        <source>Rules Preview</source>
        <translation>Previzualizarea regulilor</translation>
    </message>
    <message>
        <source>Rules files (*.json)</source>
        <translation>Fișiere de reguli (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Create rules file</source>
        <translation>Creează un fișier de reguli</translation>
    </message>
    <message>
        <source>Save rules file as</source>
        <translation>Salvează fișierul de reguli ca</translation>
    </message>
    <message>
        <source>Change scope</source>
        <translation>Schimbă domeniul de aplicare</translation>
    </message>
    <message>
        <source>Changing scope will remove all existing conditions for this rule.</source>
        <translation>Schimbarea domeniului de aplicare va elimina toate condițiile existente ale acestei reguli.</translation>
    </message>
    <message>
        <source>Scope changed and conditions cleared</source>
        <translation>Domeniul de aplicare a fost schimbat, iar condițiile au fost șterse</translation>
    </message>
    <message>
        <source>Scope change cancelled</source>
        <translation>Schimbarea domeniului de aplicare a fost anulată</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm removal</source>
        <translation>Confirmați eliminarea</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the rule &apos;%1&apos;?</source>
        <translation>Sigur doriți să eliminați regula &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 action?</source>
        <translation>Sigur doriți să eliminați acțiunea %1?</translation>
    </message>
    <message>
        <source>Removal cancelled</source>
        <translation>Eliminare anulată</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Salvarea a eșuat</translation>
    </message>
</context>
<context>
    <name>SaveSplitButton</name>
    <message>
        <source>Save rules file</source>
        <translation>Salvează fișierul de reguli</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvează ca</translation>
    </message>
</context>
<context>
    <name>SealingStamp</name>
    <message>
        <source>The RFC 3161 time stamp of the summary could not be obtained or verified.</source>
        <translation>Marca temporală RFC 3161 a rezumatului nu a putut fi obținută sau verificată.</translation>
    </message>
    <message>
        <source>The blockchain time stamp of the summary failed: %1.</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;) or of the blockchain service&apos;s answer.</extracomment>
        <translation>Marca temporală blockchain a rezumatului a eșuat: %1.</translation>
    </message>
</context>
<context>
    <name>SecurityIndicatorsExport</name>
    <message>
        <source>Choose a valid CSV file location.</source>
        <translation>Alegeți o locație validă pentru fișierul CSV.</translation>
    </message>
    <message>
        <source>Unable to open the CSV file: %1</source>
        <translation>Fișierul CSV nu poate fi deschis: %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>Fișierul CSV nu poate fi scris: %1</translation>
    </message>
    <message>
        <source>Unable to save the CSV file: %1</source>
        <translation>Fișierul CSV nu poate fi salvat: %1</translation>
    </message>
</context>
<context>
    <name>SecurityInvestigator</name>
    <message>
        <source>Enter a valid HTTP(S) URL without user information, or a hostname.</source>
        <translation>Introduceți un URL HTTP(S) valid fără informații de utilizator sau un nume de gazdă.</translation>
    </message>
    <message>
        <source>Enter a hostname.</source>
        <translation>Introduceți un nume de gazdă.</translation>
    </message>
    <message>
        <source>Enter a hostname; use Reverse DNS for an IP address.</source>
        <translation>Introduceți un nume de gazdă; pentru o adresă IP, folosiți DNS invers.</translation>
    </message>
    <message>
        <source>Enter a valid hostname.</source>
        <translation>Introduceți un nume de gazdă valid.</translation>
    </message>
    <message>
        <source>%1 (%2 %3; maximum %4).</source>
        <translation>%1 (%2 %3; maxim %4).</translation>
    </message>
    <message>
        <source>Enter an IP address, domain, subnet, ASN, or HTTP(S) URL for AbuseIPDB.</source>
        <translation>Introduceți o adresă IP, un domeniu, o subrețea, un ASN sau un URL HTTP(S) pentru AbuseIPDB.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address or subnet, ASN, or SHA-256 hash for URLScan.</source>
        <translation>Introduceți un URL HTTP(S), un domeniu, o adresă IP sau o subrețea, un ASN sau un hash SHA-256 pentru URLScan.</translation>
    </message>
    <message>
        <source>Enter a routable IPv4 address for GreyNoise.</source>
        <translation>Introduceți o adresă IPv4 rutabilă pentru GreyNoise.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address, MD5, SHA-1, or SHA-256 hash for AlienVault OTX.</source>
        <translation>Introduceți un URL HTTP(S), un domeniu, o adresă IP sau un hash MD5, SHA-1 ori SHA-256 pentru AlienVault OTX.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL without user information for Browserling.</source>
        <translation>Introduceți un URL HTTP(S) fără informații de utilizator pentru Browserling.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Introduceți o valoare validă pentru această investigație.</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Introduceți textul de investigat.</translation>
    </message>
    <message>
        <source>The web host setting of %1 is not a host name with an optional port: %2</source>
        <translation>Setarea de gazdă web a %1 nu este un nume de gazdă cu port opțional: %2</translation>
    </message>
    <message>
        <source>The DNS hostname is too long</source>
        <translation>Numele de gazdă DNS este prea lung</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>caractere</translation>
    </message>
    <message>
        <source>The reverse DNS address is too long</source>
        <translation>Adresa pentru DNS invers este prea lungă</translation>
    </message>
    <message>
        <source>Enter a valid IPv4 or IPv6 address.</source>
        <translation>Introduceți o adresă IPv4 sau IPv6 validă.</translation>
    </message>
    <message>
        <source>Ready to perform a reverse DNS lookup for %1.</source>
        <translation>Pregătit pentru o căutare DNS inversă pentru %1.</translation>
    </message>
    <message>
        <source>Ready to resolve %1.</source>
        <translation>Pregătit pentru rezolvarea %1.</translation>
    </message>
    <message>
        <source>The DNS input is too large</source>
        <translation>Datele de intrare DNS sunt prea mari</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>octeți UTF-8</translation>
    </message>
    <message>
        <source>Unsupported investigation operation.</source>
        <translation>Operațiune de investigație neacceptată.</translation>
    </message>
    <message>
        <source>The external search input is too large</source>
        <translation>Datele de intrare pentru căutarea externă sunt prea mari</translation>
    </message>
</context>
<context>
    <name>SecurityLimits</name>
    <message>
        <source>Selected text is too large</source>
        <translation>Textul selectat este prea mare</translation>
    </message>
    <message>
        <source>%1 (actual: %2; limit: %3).</source>
        <translation>%1 (real: %2; limită: %3).</translation>
    </message>
</context>
<context>
    <name>SecurityRecordQuery</name>
    <message>
        <source>Non existent domain</source>
        <translation>Domeniu inexistent</translation>
    </message>
    <message>
        <source>Server failure</source>
        <translation>Defecțiune a serverului</translation>
    </message>
    <message>
        <source>Server refused to answer</source>
        <translation>Serverul a refuzat să răspundă</translation>
    </message>
    <message>
        <source>Server could not process query</source>
        <translation>Serverul nu a putut procesa interogarea</translation>
    </message>
    <message>
        <source>Invalid reply received</source>
        <translation>S-a primit un răspuns nevalid</translation>
    </message>
    <message>
        <source>The system resolver cannot be initialised</source>
        <translation>Rezolvatorul sistemului nu poate fi inițializat</translation>
    </message>
    <message>
        <source>The name server did not answer</source>
        <translation>Serverul de nume nu a răspuns</translation>
    </message>
    <message>
        <source>Invalid domain name</source>
        <translation>Nume de domeniu nevalid</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Operațiune anulată</translation>
    </message>
    <message>
        <source>Invalid IPv4 address record</source>
        <translation>Înregistrare de adresă IPv4 nevalidă</translation>
    </message>
    <message>
        <source>Invalid IPv6 address record</source>
        <translation>Înregistrare de adresă IPv6 nevalidă</translation>
    </message>
    <message>
        <source>Invalid mail exchange record</source>
        <translation>Înregistrare de server de e-mail (MX) nevalidă</translation>
    </message>
    <message>
        <source>Invalid name server record</source>
        <translation>Înregistrare de server de nume nevalidă</translation>
    </message>
</context>
<context>
    <name>SecurityTools</name>
    <message>
        <source>Selected text is too large</source>
        <translation>Textul selectat este prea mare</translation>
    </message>
    <message>
        <source>DNS lookup failed: %1</source>
        <translation>Căutarea DNS a eșuat: %1</translation>
    </message>
    <message>
        <source>IP address: %1

Host name: %2</source>
        <translation>Adresă IP: %1

Nume de gazdă: %2</translation>
    </message>
    <message>
        <source>No reverse DNS name was found for %1.</source>
        <translation>Nu a fost găsit niciun nume DNS invers pentru %1.</translation>
    </message>
    <message>
        <source>Choose a local CSV file.</source>
        <translation>Alegeți un fișier CSV local.</translation>
    </message>
    <message>
        <source>Selected text is not valid Base64.</source>
        <translation>Textul selectat nu este Base64 valid.</translation>
    </message>
    <message>
        <source>Selected text is not valid canonical Base64.</source>
        <translation>Textul selectat nu este Base64 canonic valid.</translation>
    </message>
    <message>
        <source>Decoded Base64 data is not valid UTF-8 text.</source>
        <translation>Datele Base64 decodificate nu sunt text UTF-8 valid.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an incomplete percent escape.</source>
        <translation>Textul codificat URL conține o secvență procentuală incompletă.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an invalid percent escape.</source>
        <translation>Textul codificat URL conține o secvență procentuală nevalidă.</translation>
    </message>
    <message>
        <source>URL-decoded data is not valid UTF-8 text.</source>
        <translation>Datele decodificate URL nu sunt text UTF-8 valid.</translation>
    </message>
    <message>
        <source>Selected text contains a non-hexadecimal character.</source>
        <translation>Textul selectat conține un caracter nehexazecimal.</translation>
    </message>
    <message>
        <source>Hexadecimal text must contain an even number of digits.</source>
        <translation>Textul hexazecimal trebuie să conțină un număr par de cifre.</translation>
    </message>
    <message>
        <source>Decoded hexadecimal data is not valid UTF-8 text.</source>
        <translation>Datele hexazecimale decodificate nu sunt text UTF-8 valid.</translation>
    </message>
    <message>
        <source>Unsupported text transformation.</source>
        <translation>Transformare de text neacceptată.</translation>
    </message>
    <message>
        <source>Unsupported hash algorithm.</source>
        <translation>Algoritm hash neacceptat.</translation>
    </message>
    <message>
        <source>Unsupported decode or encode operation.</source>
        <translation>Operațiune de decodificare sau codificare neacceptată.</translation>
    </message>
</context>
<context>
    <name>StoredReason</name>
    <message>
        <source>cannot create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nu se poate crea %1: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nu se poate crea dosarul %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 takes no new file: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>dosarul %1 nu acceptă fișiere noi: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s or a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nu se poate scrie %1: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nu se poate salva %1: %2</translation>
    </message>
    <message>
        <source>cannot sync the folder of %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nu se poate sincroniza dosarul fișierului %1: %2</translation>
    </message>
    <message>
        <source>cannot sync %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nu se poate sincroniza %1: %2</translation>
    </message>
    <message>
        <source>cannot read back %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nu se poate reciti %1: %2</translation>
    </message>
    <message>
        <source>cannot rename into place %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>nu se poate redenumi %1 în locul său: %2</translation>
    </message>
    <message>
        <source>the transfer ended before the whole file arrived: %1</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>transferul s-a încheiat înainte ca întregul fișier să sosească: %1</translation>
    </message>
    <message>
        <source>the file is larger than the in-memory limit of %1 bytes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>fișierul depășește limita din memorie de %1 octeți</translation>
    </message>
    <message>
        <source>the page that offered the file was left before the file was stored</source>
        <translation>pagina care oferea fișierul a fost părăsită înainte ca fișierul să fie salvat</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1</source>
        <extracomment>%1 is the evidence&apos;s folder.</extracomment>
        <translation>Comprimarea folderului probei a eșuat; proba originală a fost păstrată: %1</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1 (%2)</source>
        <extracomment>%1 is the evidence&apos;s folder, %2 the archive writer&apos;s or the system&apos;s reason, in its own words.</extracomment>
        <translation>Comprimarea folderului probei a eșuat; proba originală a fost păstrată: %1 (%2)</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived</source>
        <translation>sesiunea s-a încheiat înainte ca întregul fișier să sosească</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived; cause: %1</source>
        <extracomment>%1 is what ended the session: a signal&apos;s name (SIGTERM) or one of the words &quot;the case manager ended&quot;, &quot;another program destroyed the acquisition window&quot;, &quot;the acquisition window was closed&quot;, &quot;the case manager was asked to end: …&quot;.</extracomment>
        <translation>sesiunea s-a încheiat înainte ca întregul fișier să sosească; cauza: %1</translation>
    </message>
    <message>
        <source>the capture ended before all of its files were recorded</source>
        <translation>captura s-a încheiat înainte ca toate fișierele ei să fie înregistrate</translation>
    </message>
    <message>
        <source>interrupt reason %1 (%2)</source>
        <extracomment>%1 is a number, %2 Chromium&apos;s name of the reason (SERVER_CONTENT_LENGTH_MISMATCH), kept as it is.</extracomment>
        <translation>motivul întreruperii %1 (%2)</translation>
    </message>
    <message>
        <source>interrupt reason %1</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>motivul întreruperii %1</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete</source>
        <translation>sesiunea s-a încheiat înainte ca captura să fie completă</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete; cause: %1</source>
        <extracomment>%1 is what ended the session, in the words listed for the download&apos;s text &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>sesiunea s-a încheiat înainte ca captura să fie completă; cauza: %1</translation>
    </message>
</context>
<context>
    <name>StoredWord</name>
    <message>
        <source>true</source>
        <translation>da</translation>
    </message>
    <message>
        <source>false</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NECUNOSCUT</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Permission denied</source>
        <translation>Permisiune refuzată</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operațiune nepermisă</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistem de fișiere doar pentru citire</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Nu a mai rămas spațiu pe dispozitiv</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disc a fost depășită</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fișier prea mare</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Fișierul există deja</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nu există fișierul sau dosarul</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Nu este un dosar</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Este un dosar</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Numele fișierului este prea lung</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Prea multe niveluri de legături simbolice</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Prea multe legături</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Eroare de intrare/ieșire</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motiv: %1</translation>
    </message>
</context>
<context>
    <name>SystemVars</name>
    <message>
        <source>Domain %1 not found!</source>
        <translation>Domeniul %1 nu a fost găsit!</translation>
    </message>
    <message>
        <source>Domain %1 not found, please check internet connection! (error: %2)</source>
        <translation>Domeniul %1 nu a fost găsit; verificați conexiunea la internet! (eroare: %2)</translation>
    </message>
    <message>
        <source>%1 hours and %2 minutes and %3 seconds</source>
        <translation>%1 ore, %2 minute și %3 secunde</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityActionFeedback</name>
    <message>
        <source>Copied</source>
        <translation>Copiat</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>Acțiunea de securitate a eșuat.</translation>
    </message>
    <message>
        <source>Security action failed</source>
        <translation>Acțiunea de securitate a eșuat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityContextMenuItem</name>
    <message>
        <source>Selected text exceeds the configured size limit.</source>
        <translation>Textul selectat depășește limita de dimensiune configurată.</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Securitate</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>Accesul la clipboard este dezactivat prin politică.</translation>
    </message>
    <message>
        <source>The Security action did not return a result.</source>
        <translation>Acțiunea de securitate nu a returnat niciun rezultat.</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>Rezultatul nu a putut fi copiat în clipboard.</translation>
    </message>
    <message>
        <source>Unable to transform the selected text.</source>
        <translation>Textul selectat nu a putut fi transformat.</translation>
    </message>
    <message>
        <source>Unable to decode or encode the selected text.</source>
        <translation>Textul selectat nu a putut fi decodificat sau codificat.</translation>
    </message>
    <message>
        <source>Unable to calculate the selected hash.</source>
        <translation>Hash-ul selectat nu a putut fi calculat.</translation>
    </message>
    <message>
        <source>Unable to convert the selected time.</source>
        <translation>Ora selectată nu a putut fi convertită.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avansat...</translation>
    </message>
    <message>
        <source>No text selected - %1 disabled</source>
        <translation>Niciun text selectat - %1 dezactivat</translation>
    </message>
    <message>
        <source>Some actions are disabled by the selected-text size limit</source>
        <translation>Unele acțiuni sunt dezactivate de limita de dimensiune a textului selectat</translation>
    </message>
    <message>
        <source>Clipboard &amp; Text</source>
        <translation>Clipboard și text</translation>
    </message>
    <message>
        <source>Copy Defanged</source>
        <translation>Copiază neutralizat</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>Copiază reactivat</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Copiază normalizat</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Copiază fără spații</translation>
    </message>
    <message>
        <source>Decode / Encode</source>
        <translation>Decodifică / codifică</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Decodifică Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Codifică Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Decodifică URL</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Codifică URL</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Decodifică hex</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Codifică hex</translation>
    </message>
    <message>
        <source>Convert Time</source>
        <translation>Convertește ora</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Format de dată/oră nerecunoscut</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; Local Time</source>
        <translation>Secunde Unix -&gt; Ora locală</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; UTC</source>
        <translation>Secunde Unix -&gt; UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; Local Time</source>
        <translation>Milisecunde Unix -&gt; Ora locală</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; UTC</source>
        <translation>Milisecunde Unix -&gt; UTC</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Seconds</source>
        <translation>Dată/oră -&gt; Secunde Unix</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Milliseconds</source>
        <translation>Dată/oră -&gt; Milisecunde Unix</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>Convertește în UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>Convertește în ora locală</translation>
    </message>
    <message>
        <source>Copy Current Time</source>
        <translation>Copiază ora curentă</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Dată/oră locală</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Dată/oră locală cu milisecunde</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>Dată/oră UTC</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>Dată/oră UTC cu milisecunde</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 local</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>Secunde Unix</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Milisecunde Unix</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>Copiază MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>Copiază SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>Copiază SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>Copiază SHA-512</translation>
    </message>
    <message>
        <source>Investigate</source>
        <translation>Investighează</translation>
    </message>
    <message>
        <source>Search VirusTotal</source>
        <translation>Caută în VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>Caută în AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>Caută în URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Deschide în Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>Caută în GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Caută în Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>Caută în AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Caută în Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Caută pe Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>Căutare DNS</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>DNS invers</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizează</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Extrage indicatorii</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Identifică tipul textului</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>Decodifică JWT</translation>
    </message>
    <message>
        <source>Open in CyberChef</source>
        <translation>Deschide în CyberChef</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityInvestigationDialog</name>
    <message>
        <source>Search VirusTotal</source>
        <translation>Caută în VirusTotal</translation>
    </message>
    <message>
        <source>VirusTotal</source>
        <translation>VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>Caută în AbuseIPDB</translation>
    </message>
    <message>
        <source>AbuseIPDB</source>
        <translation>AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>Caută în URLScan</translation>
    </message>
    <message>
        <source>URLScan</source>
        <translation>URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Deschide în Browserling</translation>
    </message>
    <message>
        <source>Browserling</source>
        <translation>Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>Caută în GreyNoise</translation>
    </message>
    <message>
        <source>GreyNoise</source>
        <translation>GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Caută în Shodan</translation>
    </message>
    <message>
        <source>Shodan</source>
        <translation>Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>Caută în AlienVault OTX</translation>
    </message>
    <message>
        <source>AlienVault OTX</source>
        <translation>AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Caută în Hybrid Analysis</translation>
    </message>
    <message>
        <source>Hybrid Analysis</source>
        <translation>Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Caută pe Google</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>Căutare DNS</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>DNS invers</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Introduceți textul de investigat.</translation>
    </message>
    <message>
        <source>Input cannot be empty.</source>
        <translation>Datele de intrare nu pot fi goale.</translation>
    </message>
    <message>
        <source>Unable to prepare this investigation.</source>
        <translation>Această investigație nu a putut fi pregătită.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Introduceți o valoare validă pentru această investigație.</translation>
    </message>
    <message>
        <source>DNS queries send this value to the configured resolver.</source>
        <translation>Interogările DNS trimit această valoare către rezolvatorul configurat.</translation>
    </message>
    <message>
        <source>Opening sends this URL to Browserling, whose remote browser may request the target.</source>
        <translation>Deschiderea trimite acest URL către Browserling, al cărui browser la distanță poate accesa ținta.</translation>
    </message>
    <message>
        <source>Opening sends this value to %1.</source>
        <translation>Deschiderea trimite această valoare către %1.</translation>
    </message>
    <message>
        <source>Opening sends this value to the selected provider.</source>
        <translation>Deschiderea trimite această valoare către furnizorul selectat.</translation>
    </message>
    <message>
        <source>DNS lookup in progress...</source>
        <translation>Căutare DNS în desfășurare...</translation>
    </message>
    <message>
        <source>Unable to start DNS lookup.</source>
        <translation>Căutarea DNS nu a putut porni.</translation>
    </message>
    <message>
        <source>No DNS records found.</source>
        <translation>Nu au fost găsite înregistrări DNS.</translation>
    </message>
    <message>
        <source>DNS lookup failed.</source>
        <translation>Căutarea DNS a eșuat.</translation>
    </message>
    <message>
        <source>DNS lookup completed. Queries are sent to the configured resolver.</source>
        <translation>Căutarea DNS s-a încheiat. Interogările sunt trimise către rezolvatorul configurat.</translation>
    </message>
    <message>
        <source>DNS lookup failed. You can correct the input and run it again.</source>
        <translation>Căutarea DNS a eșuat. Puteți corecta datele de intrare și o puteți rula din nou.</translation>
    </message>
    <message>
        <source>DNS lookup timed out.</source>
        <translation>Timpul căutării DNS a expirat.</translation>
    </message>
    <message>
        <source>DNS lookup timed out. You can run it again.</source>
        <translation>Timpul căutării DNS a expirat. O puteți rula din nou.</translation>
    </message>
    <message>
        <source>Investigate Advanced</source>
        <translation>Investigație avansată</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Textul selectat</translation>
    </message>
    <message>
        <source>Investigation</source>
        <translation>Investigație</translation>
    </message>
    <message>
        <source>Preview / Result</source>
        <translation>Previzualizare / rezultat</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>RULEAZĂ</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>DESCHIDE</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTextContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTransformDialog</name>
    <message>
        <source>Copy Defanged</source>
        <translation>Copiază neutralizat</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>Copiază reactivat</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Copiază normalizat</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Copiază fără spații</translation>
    </message>
    <message>
        <source>Unix Seconds → Local Time</source>
        <translation>Secunde Unix → Ora locală</translation>
    </message>
    <message>
        <source>Unix Seconds → UTC</source>
        <translation>Secunde Unix → UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds → Local Time</source>
        <translation>Milisecunde Unix → Ora locală</translation>
    </message>
    <message>
        <source>Unix Milliseconds → UTC</source>
        <translation>Milisecunde Unix → UTC</translation>
    </message>
    <message>
        <source>Date/Time → Unix Seconds</source>
        <translation>Dată/oră → Secunde Unix</translation>
    </message>
    <message>
        <source>Date/Time → Unix Milliseconds</source>
        <translation>Dată/oră → Milisecunde Unix</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>Convertește în UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>Convertește în ora locală</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Decodifică Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Codifică Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Decodifică URL</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Codifică URL</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Decodifică hex</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Codifică hex</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Dată/oră locală</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Dată/oră locală cu milisecunde</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>Dată/oră UTC</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>Dată/oră UTC cu milisecunde</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 local</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>Secunde Unix</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Milisecunde Unix</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Extrage indicatorii</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Identifică tipul textului</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>Decodifică JWT</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>Copiază MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>Copiază SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>Copiază SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>Copiază SHA-512</translation>
    </message>
    <message>
        <source>Copy Advanced</source>
        <translation>Copiere (avansat)</translation>
    </message>
    <message>
        <source>Time Advanced</source>
        <translation>Oră (avansat)</translation>
    </message>
    <message>
        <source>Decode / Encode Advanced</source>
        <translation>Decodificare / codificare (avansat)</translation>
    </message>
    <message>
        <source>Current Time Advanced</source>
        <translation>Ora curentă (avansat)</translation>
    </message>
    <message>
        <source>Analyze Advanced</source>
        <translation>Analiză (avansat)</translation>
    </message>
    <message>
        <source>Hash Advanced</source>
        <translation>Hash (avansat)</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Textul selectat</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Text de intrare</translation>
    </message>
    <message>
        <source>Interpreted as %1</source>
        <translation>Interpretat ca %1</translation>
    </message>
    <message>
        <source>Detected %1</source>
        <translation>Detectat: %1</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>Locale %1</source>
        <translation>Setări regionale %1</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Fus orar %1</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>Rezultatul nu a putut fi copiat în clipboard.</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>Acțiunea de securitate a eșuat.</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>Accesul la clipboard este dezactivat prin politică.</translation>
    </message>
    <message>
        <source>No indicators are available to copy.</source>
        <translation>Nu există indicatori disponibili pentru copiere.</translation>
    </message>
    <message>
        <source>No indicators are available to export.</source>
        <translation>Nu există indicatori disponibili pentru export.</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exportat</translation>
    </message>
    <message>
        <source>Unable to export the CSV file.</source>
        <translation>Fișierul CSV nu a putut fi exportat.</translation>
    </message>
    <message>
        <source>Export Indicators CSV</source>
        <translation>Exportă indicatorii în CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fișiere CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Format de dată/oră nerecunoscut</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Ordinea datei</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>DD/MM</source>
        <translation>ZZ/LL</translation>
    </message>
    <message>
        <source>MM/DD</source>
        <translation>LL/ZZ</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformare</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAZĂ TOT</translation>
    </message>
    <message>
        <source>COPY DEFANGED</source>
        <translation>COPIAZĂ NEUTRALIZAT</translation>
    </message>
    <message>
        <source>EXPORT CSV...</source>
        <translation>EXPORTĂ CSV...</translation>
    </message>
    <message>
        <source>Clipboard access is disabled; CSV export remains available.</source>
        <translation>Accesul la clipboard este dezactivat; exportul CSV rămâne disponibil.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WebArchiveModel</name>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 a răspuns cu starea HTTP %2.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2: “%3”.</source>
        <extracomment>%2 is the HTTP status code, %3 the server&apos;s own words.</extracomment>
        <translation>%1 a răspuns cu starea HTTP %2: „%3”.</translation>
    </message>
    <message>
        <source>%1 refused the connection.</source>
        <translation>%1 a refuzat conexiunea.</translation>
    </message>
    <message>
        <source>%1 closed the connection before it answered.</source>
        <translation>%1 a închis conexiunea înainte să răspundă.</translation>
    </message>
    <message>
        <source>The address of %1 could not be found.</source>
        <translation>Adresa %1 nu a putut fi găsită.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 nu a răspuns la timp.</translation>
    </message>
    <message>
        <source>The %1 request was cancelled.</source>
        <translation>Solicitarea către %1 a fost anulată.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be established.</source>
        <translation>Conexiunea securizată cu %1 nu a putut fi stabilită.</translation>
    </message>
    <message>
        <source>The network is not available for the %1 request.</source>
        <translation>Rețeaua nu este disponibilă pentru solicitarea către %1.</translation>
    </message>
    <message>
        <source>The proxy could not carry the %1 request.</source>
        <translation>Proxy-ul nu a putut transmite solicitarea către %1.</translation>
    </message>
    <message>
        <source>%1 redirected the request too often or to an insecure address.</source>
        <translation>%1 a redirecționat solicitarea de prea multe ori sau către o adresă nesigură.</translation>
    </message>
    <message>
        <source>The %1 request failed.</source>
        <translation>Solicitarea către %1 a eșuat.</translation>
    </message>
    <message>
        <source>The %1 request timed out.</source>
        <translation>Timpul cererii %1 a expirat.</translation>
    </message>
    <message>
        <source>The %1 response is too large.</source>
        <translation>Răspunsul %1 este prea mare.</translation>
    </message>
    <message>
        <source>%1 returned HTTP %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 a returnat HTTP %2.</translation>
    </message>
    <message>
        <source>Could not construct the %1 request.</source>
        <translation>Cererea %1 nu a putut fi construită.</translation>
    </message>
    <message>
        <source>Could not start the %1 request.</source>
        <translation>Cererea %1 nu a putut fi pornită.</translation>
    </message>
    <message>
        <source>%1 returned too many empty result pages.</source>
        <translation>%1 a returnat prea multe pagini de rezultate goale.</translation>
    </message>
    <message>
        <source>The Wayback Machine returned invalid JSON: %1</source>
        <extracomment>%1 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>Wayback Machine a returnat JSON nevalid: %1</translation>
    </message>
    <message>
        <source>%1 returned invalid JSON: %2</source>
        <extracomment>%2 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>%1 a returnat JSON nevalid: %2</translation>
    </message>
    <message>
        <source>The Wayback Machine response has no CDX header.</source>
        <translation>Răspunsul Wayback Machine nu are antet CDX.</translation>
    </message>
    <message>
        <source>The Wayback Machine response is missing required CDX fields.</source>
        <translation>Din răspunsul Wayback Machine lipsesc câmpuri CDX obligatorii.</translation>
    </message>
    <message>
        <source>The %1 response has no response_items array.</source>
        <translation>Răspunsul %1 nu conține matricea response_items.</translation>
    </message>
</context>
<context>
    <name>WorkspaceBase</name>
    <message>
        <source>Ungrouped</source>
        <translation>Negrupate</translation>
    </message>
</context>
</TS>
