<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>About</name>
    <message>
        <source>UPDATER</source>
        <translation>ACTUALIZARE</translation>
    </message>
    <message>
        <source>Update not found.</source>
        <translation>Nu a fost găsită nicio actualizare.</translation>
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
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>Sistem de operare:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresă IP:</translation>
    </message>
    <message>
        <source>Screen Resolution:</source>
        <translation>Rezoluția ecranului:</translation>
    </message>
    <message>
        <source>Actual Time:</source>
        <translation>Ora actuală:</translation>
    </message>
    <message>
        <source>HostID:</source>
        <translation>ID gazdă:</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>Logs folder</source>
        <translation>Folder jurnale</translation>
    </message>
    <message>
        <source>Enable Debug Mode</source>
        <translation>Activează modul de depanare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>3rd Party</source>
        <translation>Terți</translation>
    </message>
    <message>
        <source>Do You want to update to new version &apos;%1&apos;?</source>
        <translation>Doriți să actualizați la noua versiune &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>AcquisitionDetail</name>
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
        <source>Accept all</source>
        <translation>Acceptă tot</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Respinge tot</translation>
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
        <source>Investigator:</source>
        <translation>Investigator:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>Țara de ieșire:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Început la:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Finalizat la:</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>Agent utilizator:</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS prin HTTPS:</translation>
    </message>
    <message>
        <source>Mobile Device:</source>
        <translation>Dispozitiv mobil:</translation>
    </message>
    <message>
        <source>Mail Type:</source>
        <translation>Tip e-mail:</translation>
    </message>
    <message>
        <source>Mail Server:</source>
        <translation>Server de e-mail:</translation>
    </message>
    <message>
        <source>Mail User:</source>
        <translation>Utilizator e-mail:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nume fișier pachet:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hash SHA2_256 al fișierului:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nume fișier rezumat:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>Înregistrare video:</translation>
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
        <source>Save each Evidence Report Online:</source>
        <translation>Salvează online fiecare raport de probă:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>Marcă temporală a probelor în timp real:</translation>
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
        <source>Automatic Cookie Consent:</source>
        <translation>Consimțământ automat pentru cookie-uri:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Descărcare securizată:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descriere:</translation>
    </message>
    <message>
        <source>%1; request and response bodies were not stored from %2: %3</source>
        <translation>%1; conținutul cererilor și răspunsurilor nu a fost salvat de la %2: %3</translation>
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
        <source>Enabled</source>
        <comment>switch state</comment>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>switch state</comment>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>Enabled; the capture ended early, at %1: %2</source>
        <translation>Activat; captura s-a încheiat prematur, la %1: %2</translation>
    </message>
    <message>
        <source>Enabled; the capture failed at %1 and holds nothing: %2</source>
        <translation>Activat; captura a eșuat la %1 și nu conține nimic: %2</translation>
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
        <translation>Captura traficului de rețea al aplicației (HAR) înregistrează traficul HTTP(S) generat de browserul Quorvex în format HAR.

Nu capturează alte aplicații, pachete brute, DNS, TCP, UDP, QUIC sau handshake-uri TLS.

Fișierul HAR poate conține anteturile de cerere și de răspuns disponibile, cookie-uri, corpurile complete ale cererilor și răspunsurilor observate de browser, tokenuri de autentificare și alte date de autentificare. Corpurile sunt stocate progresiv, fără o limită de dimensiune configurată; defecțiunile de rețea, de stocare sau de sistem sunt înregistrate explicit drept captură incompletă.

Faceți clic pe &quot;OK&quot; dacă doriți să continuați achiziția.
Faceți clic pe &quot;Anulează&quot; dacă aveți nevoie de timp pentru a verifica sau a schimba datele de autentificare înainte de a începe achiziția.</translation>
    </message>
    <message>
        <source>Multiple monitors with different scaling factors detected.
On some systems, this may cause occasional video glitches.</source>
        <translation>Au fost detectate mai multe monitoare cu factori de scalare diferiți.
Pe unele sisteme, acest lucru poate cauza erori vizuale ocazionale în videoclip.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Fără proxy</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATENȚIE</translation>
    </message>
    <message>
        <source>NEW ACQUISITION</source>
        <translation>ACHIZIȚIE NOUĂ</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID achiziție</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>introduceți ID-ul achiziției</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigator</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>introduceți investigatorul</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nume achiziție</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>introduceți numele achiziției</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>introduceți un comentariu</translation>
    </message>
    <message>
        <source>Browser user agent</source>
        <translation>Agent utilizator al browserului</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use All</source>
        <translation>Folosește toate</translation>
    </message>
    <message>
        <source>TOR Proxy</source>
        <translation>Proxy TOR</translation>
    </message>
    <message>
        <source>Content Language</source>
        <translation>Limba conținutului</translation>
    </message>
    <message>
        <source>DoH Settings</source>
        <translation>Setări DoH</translation>
    </message>
    <message>
        <source>Checking Proxy...</source>
        <translation>Se verifică proxy-ul...</translation>
    </message>
    <message>
        <source>Proxy Connection Failed</source>
        <translation>Conectarea la proxy a eșuat</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>ÎNCEPE O ACHIZIȚIE NOUĂ</translation>
    </message>
    <message>
        <source>Enter a password for Secure Download before starting the acquisition.</source>
        <translation>Introduceți o parolă pentru descărcarea securizată înainte de a începe achiziția.</translation>
    </message>
    <message>
        <source>To enable video recording You must disable Wayland and use Xorg instead:
   1. Run below command::
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</source>
        <translation>Pentru a activa înregistrarea video, trebuie să dezactivați Wayland și să utilizați Xorg:
   1. Rulați comanda de mai jos:
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Copiază comanda</translation>
    </message>
    <message>
        <source>1) All the traffic made by your host will be recorded. It is recommended to make sure all other applications are closed before launching the acquisition, or as a best practice use Quorvex inside a Virtual Machine.

2) You selected to acquire the network traffic dump of the entire acquisition session.
If you are planning to acquire web evidence on a website behind authentication, please keep in mind that your access credentials will be stored inside the System Network Traffic Dump (PCAP) file.

Click &quot;OK&quot; if you want to proceed with the acquisition.
Click &quot;Cancel&quot; if you still need time to change the credentials before starting the acquisition.</source>
        <translation>1) Tot traficul generat de calculatorul dumneavoastră va fi înregistrat. Se recomandă să vă asigurați că toate celelalte aplicații sunt închise înainte de a lansa achiziția sau, ca bună practică, să utilizați Quorvex într-o mașină virtuală.

2) Ați ales să capturați traficul de rețea pentru întreaga sesiune de achiziție.
Dacă intenționați să colectați probe web de pe un site protejat prin autentificare, rețineți că datele dumneavoastră de autentificare vor fi stocate în fișierul „Captura traficului de rețea al sistemului (PCAP)”.

Faceți clic pe &quot;OK&quot; dacă doriți să continuați achiziția.
Faceți clic pe &quot;Anulează&quot; dacă aveți nevoie de timp pentru a schimba datele de autentificare înainte de a începe achiziția.</translation>
    </message>
</context>
<context>
    <name>AcquisitionFormOptions</name>
    <message>
        <source>Acquisition options:</source>
        <translation>Opțiuni de achiziție:</translation>
    </message>
    <message>
        <source>Core options:</source>
        <translation>Opțiuni de bază:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Înregistrare video</translation>
    </message>
    <message>
        <source>Records the full on-screen session as video to document user actions and visual evidence.</source>
        <translation>Înregistrează video întreaga sesiune de pe ecran pentru a documenta acțiunile utilizatorului și probele vizuale.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Captures all network communications generated during the session for forensic analysis.</source>
        <translation>Capturează toate comunicațiile de rețea generate în timpul sesiunii pentru analiza criminalistică.</translation>
    </message>
    <message>
        <source>Network traffic capture disable due to Wireshark not installed.</source>
        <translation>Captura traficului de rețea este dezactivată deoarece Wireshark nu este instalat.</translation>
    </message>
    <message>
        <source>Creates a HAR file from HTTP(S) traffic observed by the Quorvex browser, including available headers and complete browser-observed request and response bodies.

Bodies are stored progressively in the acquisition database without a configured size limit.

Network, storage, or system failures are reported explicitly as incomplete capture.

This is application-layer capture, not full packet capture.</source>
        <translation>Creează un fișier HAR din traficul HTTP(S) observat de browserul Quorvex, inclusiv anteturile disponibile și corpurile complete ale cererilor și răspunsurilor observate de browser.

Corpurile sunt stocate progresiv în baza de date a achiziției, fără o limită de dimensiune configurată.

Defecțiunile de rețea, de stocare sau de sistem sunt raportate explicit drept captură incompletă.

Aceasta este o captură la nivelul aplicației, nu o captură completă de pachete.</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog)</source>
        <translation>Audit de rețea Chromium (NetLog)</translation>
    </message>
    <message>
        <source>Includes sensitive network data, cookies and authentication information.</source>
        <translation>Include date de rețea sensibile, cookie-uri și informații de autentificare.</translation>
    </message>
    <message>
        <source>Evidence options:</source>
        <translation>Opțiuni pentru probe:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Marcă temporală a probelor în timp real</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Controlează aplicarea mărcilor temporale pe fiecare probă în timpul achiziției. Când este dezactivată, mărcile temporale FreeTSA și blockchain sunt omise pentru probe; achiziția însăși primește în continuare o marcă temporală la finalizare.</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Când este activată, fiecare raport de probă generat în timpul achiziției va fi salvat online și va putea fi consultat de oricine are URL-ul sau codul QR tipărite în raport.
Raportul de probă include deținătorul probei, așa cum este selectat în profilul dumneavoastră de utilizator online.
Această opțiune este ireversibilă, deoarece ar compromite integritatea lanțului de custodie, iar amprenta nu ar mai corespunde.
Odată creat, raportul de probă nu mai poate fi modificat fără a invalida integritatea întregii probe</translation>
    </message>
    <message>
        <source>Secure download</source>
        <translation>Descărcare securizată</translation>
    </message>
    <message>
        <source>Applies only to manual downloads (Download evidence). Video and files downloaded automatically as part of other evidence are not affected. Saves the file in a password-protected 7z archive with hidden file names. The password is included in the evidence report.</source>
        <translation>Se aplică doar descărcărilor manuale (Descarcă proba). Videoclipurile și fișierele descărcate automat ca parte a altor probe nu sunt afectate. Salvează fișierul într-o arhivă 7z protejată prin parolă, cu nume de fișiere ascunse. Parola este inclusă în raportul de probă.</translation>
    </message>
    <message>
        <source>Secure download password</source>
        <translation>Parola descărcării securizate</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ascunde parola</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afișează parola</translation>
    </message>
    <message>
        <source>Domain &amp; System Artifacts collection:</source>
        <translation>Colectarea artefactelor de domeniu și de sistem:</translation>
    </message>
    <message>
        <source>Automatic Tests</source>
        <translation>Teste automate</translation>
    </message>
    <message>
        <source>Runs predefined time and geo related tests automatically before the acquisition.</source>
        <translation>Rulează automat, înainte de achiziție, teste predefinite legate de oră și de localizarea geografică.</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data</source>
        <translation>Obține date WHOIS</translation>
    </message>
    <message>
        <source>Collects WHOIS registration information for domains involved in the evidence.</source>
        <translation>Colectează informațiile de înregistrare WHOIS pentru domeniile implicate în probă.</translation>
    </message>
    <message>
        <source>Save System Info</source>
        <translation>Salvează informațiile de sistem</translation>
    </message>
    <message>
        <source>Records system details such as OS, browser, hardware, and environment configuration.</source>
        <translation>Înregistrează detalii despre sistem, cum ar fi sistemul de operare, browserul, hardware-ul și configurația mediului.</translation>
    </message>
    <message>
        <source>Save Certificates</source>
        <translation>Salvează certificatele</translation>
    </message>
    <message>
        <source>Captures SSL/TLS certificates used by visited websites to support authenticity verification.</source>
        <translation>Capturează certificatele SSL/TLS utilizate de site-urile vizitate, pentru a sprijini verificarea autenticității.</translation>
    </message>
    <message>
        <source>Advanced Resources Collection</source>
        <translation>Colectare avansată a resurselor</translation>
    </message>
    <message>
        <source>Performs an extended capture, including embedded resources, scripts, and linked content.</source>
        <translation>Efectuează o captură extinsă, inclusiv resursele încorporate, scripturile și conținutul legat.</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection</source>
        <translation>Colectare avansată a cookie-urilor</translation>
    </message>
    <message>
        <source>Captures a complete browser cookie timeline and stores full cookie metadata as acquisition evidence.</source>
        <translation>Capturează o cronologie completă a cookie-urilor browserului și stochează toate metadatele cookie-urilor ca probă a achiziției.</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent</source>
        <translation>Consimțământ automat pentru cookie-uri</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Respinge tot</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Acceptă tot</translation>
    </message>
    <message>
        <source>Browser &amp; Web Artifacts:</source>
        <translation>Artefacte de browser și web:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP)</source>
        <translation>Captura traficului de rețea al sistemului (PCAP)</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR)</source>
        <translation>Captura traficului de rețea al aplicației (HAR)</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Salvează online fiecare raport de probă</translation>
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
        <translation>Tip</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durată</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
</context>
<context>
    <name>AcquisitionWarnings</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>SETTINGS</source>
        <translation>SETĂRI</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>Expandare</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ÎNCHIDE</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reîncarcă</translation>
    </message>
    <message>
        <source>Enter Url Here</source>
        <translation>Introduceți URL-ul aici</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>RULEAZĂ</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptă</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemplu: %1</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Folder de date</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Schimbă</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Selectați limba</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Este necesară repornirea</translation>
    </message>
    <message>
        <source>Display time zone</source>
        <translation>Fusul orar de afișare</translation>
    </message>
    <message>
        <source>Ask for evidence comments</source>
        <translation>Solicită comentarii pentru probe</translation>
    </message>
    <message>
        <source>Video Downloader Module</source>
        <translation>Modulul de descărcare video</translation>
    </message>
    <message>
        <source>Current: %1  Latest: %2</source>
        <translation>Curentă: %1  Cea mai recentă: %2</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Se actualizează...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Se verifică...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>⚠️ Important Notice: The use of this tool is entirely under your responsibility. The developers and distributors of this software do not encourage, support, or assume any liability for actions that violate applicable laws, copyright regulations, or the Terms of Service of any website. By continuing, you confirm that you will use this feature only for lawful and authorized purposes, such as downloading media that you own or that is publicly and freely available for download.</source>
        <translation>⚠️ Notificare importantă: utilizarea acestui instrument se face în întregime pe răspunderea dumneavoastră. Dezvoltatorii și distribuitorii acestui software nu încurajează, nu susțin și nu își asumă nicio răspundere pentru acțiunile care încalcă legislația aplicabilă, reglementările privind drepturile de autor sau Termenii și condițiile oricărui site web. Continuând, confirmați că veți utiliza această funcție doar în scopuri legale și autorizate, cum ar fi descărcarea de conținut media pe care îl dețineți sau care este disponibil public și gratuit pentru descărcare.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Deschide fișier</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <comment>All files (*)</comment>
        <translation>Fișiere imagine (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Custom Report Image</source>
        <translation>Imagine personalizată pentru raport</translation>
    </message>
    <message>
        <source>Custom Report Title</source>
        <translation>Titlu personalizat pentru raport</translation>
    </message>
    <message>
        <source>Custom Report Subtitle</source>
        <translation>Subtitlu personalizat pentru raport</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Ora sistemului</translation>
    </message>
    <message>
        <source>Coordinated Universal Time</source>
        <translation>Timpul universal coordonat</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Mergi la URL</translation>
    </message>
</context>
<context>
    <name>ArchiveFailureText</name>
    <message>
        <source>An entry&apos;s data do not match the CRC-32 that the archive records: 0x%1 read, 0x%2 recorded</source>
        <translation>Datele unei intrări nu corespund CRC-32 înregistrat de arhivă: 0x%1 citit, 0x%2 înregistrat</translation>
    </message>
    <message>
        <source>An entry holds %1 bytes where the archive records %2</source>
        <translation>O intrare conține %1 octeți acolo unde arhiva înregistrează %2</translation>
    </message>
    <message>
        <source>The archive ends before the data it records</source>
        <translation>Arhiva se termină înaintea datelor pe care le înregistrează</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>Arhiva este deteriorată</translation>
    </message>
    <message>
        <source>An encrypted entry does not match its authentication code</source>
        <translation>O intrare criptată nu corespunde codului său de autentificare</translation>
    </message>
    <message>
        <source>The archive library reports: %1</source>
        <translation>Biblioteca de arhive raportează: %1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>BATCH PROCESSING</source>
        <translation>PROCESARE ÎN LOT</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Se efectuează achiziția</translation>
    </message>
    <message>
        <source>Cancel (%1)</source>
        <translation>Anulează (%1)</translation>
    </message>
</context>
<context>
    <name>BlockChainItem</name>
    <message>
        <source>BlockChain Transaction ID:</source>
        <translation>ID tranzacție blockchain:</translation>
    </message>
    <message>
        <source>Submitted Hash:</source>
        <translation>Hash trimis:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizează</translation>
    </message>
    <message>
        <source>The transaction has no identifier to copy yet.</source>
        <translation>Tranzacția nu are încă un identificator de copiat.</translation>
    </message>
    <message>
        <source>The transaction has no address to view yet.</source>
        <translation>Tranzacția nu are încă o adresă de vizualizat.</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Deschis</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Închis</translation>
    </message>
</context>
<context>
    <name>CaseClosure</name>
    <message>
        <source>CLOSE THE CASE</source>
        <translation>ÎNCHIDE CAZUL</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>ID intern al cazului</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>introduceți ID-ul intern al cazului</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Nume intern al cazului</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>introduceți numele intern al cazului</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>introduceți parola</translation>
    </message>
    <message>
        <source>Save Report Online</source>
        <translation>Salvează raportul online</translation>
    </message>
    <message>
        <source>When enabled generated Report will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.</source>
        <translation>Când este activată, raportul generat va fi salvat online și va putea fi consultat de oricine are URL-ul sau codul QR tipărite în raport.</translation>
    </message>
    <message>
        <source>Add Viewer</source>
        <translation>Adăugați vizualizatorul</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
</context>
<context>
    <name>CaseDetail</name>
    <message>
        <source>Case Package</source>
        <translation>Pachetul cazului</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>External Case Details</source>
        <translation>Detalii externe ale cazului</translation>
    </message>
    <message>
        <source>Internal Case Details</source>
        <translation>Detalii interne ale cazului</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nume fișier pachet:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hash SHA2_256 al fișierului:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nume fișier rezumat:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation>În lot</translation>
    </message>
    <message>
        <source>Attached Files</source>
        <translation>Fișiere atașate</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nume fișier:</translation>
    </message>
    <message>
        <source>Case Package %1</source>
        <translation>Pachetul cazului %1</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>The case id is not a valid folder name.</source>
        <translation>ID-ul cazului nu este un nume de folder valid.</translation>
    </message>
    <message>
        <source>The case package is missing.</source>
        <translation>Pachetul cazului lipsește.</translation>
    </message>
    <message>
        <source>The export folder could not be created.</source>
        <translation>Folderul de export nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The copied case package does not match the original.</source>
        <translation>Pachetul cazului copiat nu corespunde originalului.</translation>
    </message>
    <message>
        <source>The case or acquisition id is not a valid folder name.</source>
        <translation>ID-ul cazului sau al achiziției nu este un nume de folder valid.</translation>
    </message>
    <message>
        <source>The acquisition could not be taken out of the case package.</source>
        <translation>Achiziția nu a putut fi extrasă din pachetul cazului.</translation>
    </message>
    <message>
        <source>The acquisition archive or report is missing.</source>
        <translation>Arhiva sau raportul achiziției lipsește.</translation>
    </message>
    <message>
        <source>The acquisition package could not be created.</source>
        <translation>Pachetul achiziției nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The acquisition package did not pass its test.</source>
        <translation>Pachetul achiziției nu a trecut testul.</translation>
    </message>
    <message>
        <source>The copied acquisition package did not pass its test.</source>
        <translation>Pachetul achiziției copiat nu a trecut testul.</translation>
    </message>
    <message>
        <source>The case package was not exported: an import would refuse it (%1). The case&apos;s own package was not changed.</source>
        <translation>Pachetul cazului nu a fost exportat: un import l-ar refuza (%1). Pachetul propriu al cazului nu a fost modificat.</translation>
    </message>
    <message>
        <source>Nothing can be written to the export folder %1.</source>
        <translation>Nu se poate scrie nimic în dosarul de export %1.</translation>
    </message>
    <message>
        <source>The case package could not be copied to %1.</source>
        <translation>Pachetul cazului nu a putut fi copiat în %1.</translation>
    </message>
    <message>
        <source>The acquisition package could not be copied to %1.</source>
        <translation>Pachetul achiziției nu a putut fi copiat în %1.</translation>
    </message>
</context>
<context>
    <name>CaseFileBlockchain</name>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Marcă temporală blockchain</translation>
    </message>
    <message>
        <source>Blockchain timestamp disabled</source>
        <translation>Marcă temporală blockchain dezactivată</translation>
    </message>
    <message>
        <source>Not timestamped</source>
        <translation>Fără marcă temporală</translation>
    </message>
    <message>
        <source>Blockchain receipt does not match this file</source>
        <translation>Chitanța blockchain nu corespunde acestui fișier</translation>
    </message>
    <message>
        <source>Blockchain timestamp unavailable</source>
        <translation>Marcă temporală blockchain indisponibilă</translation>
    </message>
    <message>
        <source>Submitted Hash (Summary SHA-256):</source>
        <translation>Hash trimis (SHA-256 al rezumatului):</translation>
    </message>
    <message>
        <source>Blockchain</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID tranzacție</translation>
    </message>
    <message>
        <source>Timestamped at: %1</source>
        <translation>Marcat temporal la: %1</translation>
    </message>
</context>
<context>
    <name>CaseFileStore</name>
    <message>
        <source>Operation cancelled. The original file was preserved.</source>
        <translation>Operațiune anulată. Fișierul original a fost păstrat.</translation>
    </message>
    <message>
        <source>File saved, but its blockchain timestamp is unavailable.</source>
        <translation>Fișier salvat, dar marca temporală blockchain a acestuia nu este disponibilă.</translation>
    </message>
    <message>
        <source>Select a local file, not a web URL.</source>
        <translation>Selectați un fișier local, nu un URL web.</translation>
    </message>
    <message>
        <source>The source file path must be absolute.</source>
        <translation>Calea fișierului sursă trebuie să fie absolută.</translation>
    </message>
    <message>
        <source>A file already inside this case cannot be attached or removed as an original.</source>
        <translation>Un fișier aflat deja în acest caz nu poate fi atașat sau eliminat ca original.</translation>
    </message>
    <message>
        <source>The comment is too large.</source>
        <translation>Comentariul este prea mare.</translation>
    </message>
    <message>
        <source>The source file is too large.</source>
        <translation>Fișierul sursă este prea mare.</translation>
    </message>
    <message>
        <source>Insufficient free space for the copy, ZIP and verification (three file copies plus 16 MiB required).</source>
        <translation>Spațiu liber insuficient pentru copiere, ZIP și verificare (sunt necesare trei copii ale fișierului plus 16 MiB).</translation>
    </message>
    <message>
        <source>Could not create a staging directory on the case volume.</source>
        <translation>Nu s-a putut crea un director de pregătire pe volumul cazului.</translation>
    </message>
    <message>
        <source>The staging directory must be on the case volume.</source>
        <translation>Directorul de pregătire trebuie să se afle pe volumul cazului.</translation>
    </message>
    <message>
        <source>Could not prepare case file storage.</source>
        <translation>Nu s-a putut pregăti stocarea fișierelor cazului.</translation>
    </message>
    <message>
        <source>The source changed during copying; please try again.</source>
        <translation>Sursa s-a modificat în timpul copierii; încercați din nou.</translation>
    </message>
    <message>
        <source>Copied file hashes do not match the source.</source>
        <translation>Hash-urile fișierului copiat nu corespund sursei.</translation>
    </message>
    <message>
        <source>The case file ZIP could not be created or verified.</source>
        <translation>Arhiva ZIP a fișierului cazului nu a putut fi creată sau verificată.</translation>
    </message>
    <message>
        <source>The archived file or metadata did not match the original copy.</source>
        <translation>Fișierul arhivat sau metadatele nu corespund copiei originale.</translation>
    </message>
    <message>
        <source>The case storage path changed while copying.</source>
        <translation>Calea de stocare a cazului s-a modificat în timpul copierii.</translation>
    </message>
    <message>
        <source>Could not verify the staged summary before publication.</source>
        <translation>Nu s-a putut verifica rezumatul pregătit înainte de publicare.</translation>
    </message>
    <message>
        <source>Could not identify the staged summary before publication.</source>
        <translation>Nu s-a putut identifica rezumatul pregătit înainte de publicare.</translation>
    </message>
    <message>
        <source>The original could not be opened for identity-bound permanent deletion (unsupported platform or file in use): </source>
        <translation>Originalul nu a putut fi deschis pentru ștergerea definitivă legată de identitate (platformă neacceptată sau fișier în uz): </translation>
    </message>
    <message>
        <source>The original could not be safely identified after publication.</source>
        <translation>Originalul nu a putut fi identificat în siguranță după publicare.</translation>
    </message>
    <message>
        <source>Case file operation failed: %1</source>
        <translation>Operațiunea asupra fișierului cazului a eșuat: %1</translation>
    </message>
    <message>
        <source>Case file operation failed unexpectedly. The original was not intentionally removed.</source>
        <translation>Operațiunea asupra fișierului cazului a eșuat în mod neașteptat. Originalul nu a fost eliminat intenționat.</translation>
    </message>
    <message>
        <source>Invalid case file name.</source>
        <translation>Nume de fișier al cazului nevalid.</translation>
    </message>
    <message>
        <source>The selected case file no longer exists.</source>
        <translation>Fișierul cazului selectat nu mai există.</translation>
    </message>
    <message>
        <source>
Already permanently deleted:
</source>
        <translation>
Deja șterse definitiv:
</translation>
    </message>
    <message>
        <source>A case ID is required.</source>
        <translation>Este necesar un ID al cazului.</translation>
    </message>
    <message>
        <source>The case directory must be an absolute, non-root directory.</source>
        <translation>Directorul cazului trebuie să fie un director absolut, diferit de rădăcină.</translation>
    </message>
    <message>
        <source>The case files lock path is linked.</source>
        <translation>Calea de blocare a fișierelor cazului este o legătură.</translation>
    </message>
    <message>
        <source>Another case file operation is already running.</source>
        <translation>O altă operațiune asupra fișierelor cazului este deja în desfășurare.</translation>
    </message>
    <message>
        <source>Copying file</source>
        <translation>Se copiază fișierul</translation>
    </message>
    <message>
        <source>Verifying copied file</source>
        <translation>Se verifică fișierul copiat</translation>
    </message>
    <message>
        <source>Packing file</source>
        <translation>Se împachetează fișierul</translation>
    </message>
    <message>
        <source>Verifying package</source>
        <translation>Se verifică pachetul</translation>
    </message>
    <message>
        <source>Verifying archived file</source>
        <translation>Se verifică fișierul arhivat</translation>
    </message>
    <message>
        <source>Hashing package</source>
        <translation>Se calculează hash-ul pachetului</translation>
    </message>
    <message>
        <source>Publishing file</source>
        <translation>Se publică fișierul</translation>
    </message>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Marcă temporală blockchain</translation>
    </message>
    <message>
        <source>Could not write copied file: %1</source>
        <translation>Nu s-a putut scrie fișierul copiat: %1</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>Nu s-a putut citi fișierul: %1</translation>
    </message>
    <message>
        <source>File size changed while reading: %1</source>
        <translation>Dimensiunea fișierului s-a modificat în timpul citirii: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>Nu s-a putut deschide fișierul: %1</translation>
    </message>
    <message>
        <source>Source file is missing, linked or not a regular file: %1</source>
        <translation>Fișierul sursă lipsește, este o legătură sau nu este un fișier obișnuit: %1</translation>
    </message>
    <message>
        <source>The source filename is not supported or is too long: %1</source>
        <translation>Numele fișierului sursă nu este acceptat sau este prea lung: %1</translation>
    </message>
    <message>
        <source>Could not open source file: %1</source>
        <translation>Nu s-a putut deschide fișierul sursă: %1</translation>
    </message>
    <message>
        <source>Could not create the copied file: %1</source>
        <translation>Nu s-a putut crea fișierul copiat: %1</translation>
    </message>
    <message>
        <source>Could not flush the copied file: %1</source>
        <translation>Nu s-a putut finaliza scrierea fișierului copiat: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file summary without replacing another file: %1</source>
        <translation>Nu s-a putut publica rezumatul fișierului cazului fără a înlocui alt fișier: %1</translation>
    </message>
    <message>
        <source>The published case file summary changed before completion: %1</source>
        <translation>Rezumatul publicat al fișierului cazului s-a modificat înainte de finalizare: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file ZIP without replacing another file: %1</source>
        <translation>Nu s-a putut publica arhiva ZIP a fișierului cazului fără a înlocui alt fișier: %1</translation>
    </message>
    <message>
        <source>The package was saved, but final metadata inspection failed: %1</source>
        <translation>Pachetul a fost salvat, dar inspecția finală a metadatelor a eșuat: %1</translation>
    </message>
    <message>
        <source>Package saved. Original retained: %1</source>
        <translation>Pachet salvat. Originalul a fost păstrat: %1</translation>
    </message>
    <message>
        <source>
An incomplete case file entry was left unchanged for recovery: %1</source>
        <translation>
O intrare incompletă de fișier al cazului a fost lăsată neschimbată pentru recuperare: %1</translation>
    </message>
    <message>
        <source>Package saved. Post-publication check failed: %1</source>
        <translation>Pachet salvat. Verificarea de după publicare a eșuat: %1</translation>
    </message>
    <message>
        <source>Unrecognized or linked case file entry: %1</source>
        <translation>Intrare de fișier al cazului nerecunoscută sau de tip legătură: %1</translation>
    </message>
    <message>
        <source>Invalid case file summary: %1</source>
        <translation>Rezumat nevalid al fișierului cazului: %1</translation>
    </message>
    <message>
        <source>Case file summary identity/schema does not match: %1</source>
        <translation>Identitatea/schema rezumatului fișierului cazului nu corespunde: %1</translation>
    </message>
    <message>
        <source>Missing or invalid hashes in summary: %1</source>
        <translation>Hash-uri lipsă sau nevalide în rezumat: %1</translation>
    </message>
    <message>
        <source>Invalid case file metadata: %1</source>
        <translation>Metadate nevalide ale fișierului cazului: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or has an unexpected size: %1</source>
        <translation>Arhiva fișierului cazului lipsește, este o legătură sau are o dimensiune neașteptată: %1</translation>
    </message>
    <message>
        <source>Unsupported case file entry was left unchanged: %1</source>
        <translation>O intrare neacceptată de fișier al cazului a fost lăsată neschimbată: %1</translation>
    </message>
    <message>
        <source>Case file names differ only by letter case and cannot be used safely: %1</source>
        <translation>Numele fișierelor cazului diferă doar prin majuscule/minuscule și nu pot fi utilizate în siguranță: %1</translation>
    </message>
    <message>
        <source>The selected case file has conflicting or unsafe paths; nothing was deleted: %1</source>
        <translation>Fișierul cazului selectat are căi conflictuale sau nesigure; nu s-a șters nimic: %1</translation>
    </message>
    <message>
        <source>Could not permanently delete managed file: %1</source>
        <translation>Nu s-a putut șterge definitiv fișierul gestionat: %1</translation>
    </message>
    <message>
        <source>The case directory is missing or contains a symbolic link/junction: %1</source>
        <translation>Directorul cazului lipsește sau conține o legătură simbolică/joncțiune: %1</translation>
    </message>
    <message>
        <source>The case files directory contains a symbolic link/junction: %1</source>
        <translation>Directorul fișierelor cazului conține o legătură simbolică/joncțiune: %1</translation>
    </message>
    <message>
        <source>The case files path is not a directory: %1</source>
        <translation>Calea fișierelor cazului nu este un director: %1</translation>
    </message>
    <message>
        <source>Could not create the case files directory: %1</source>
        <translation>Nu s-a putut crea directorul fișierelor cazului: %1</translation>
    </message>
    <message>
        <source>A case file with this name already exists; it was not replaced: %1</source>
        <translation>Există deja un fișier al cazului cu acest nume; nu a fost înlocuit: %1</translation>
    </message>
    <message>
        <source>Summary is missing, unreadable or too large: %1</source>
        <translation>Rezumatul lipsește, nu poate fi citit sau este prea mare: %1</translation>
    </message>
    <message>
        <source>Could not read summary: %1</source>
        <translation>Nu s-a putut citi rezumatul: %1</translation>
    </message>
    <message>
        <source>Could not save summary: %1</source>
        <translation>Nu s-a putut salva rezumatul: %1</translation>
    </message>
    <message>
        <source>Summary read-back verification failed: %1</source>
        <translation>Verificarea prin recitire a rezumatului a eșuat: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or is not a file: %1</source>
        <translation>Arhiva fișierului cazului lipsește, este o legătură sau nu este un fișier: %1</translation>
    </message>
    <message>
        <source>The removal could not be recorded in the case, so nothing was deleted: %1</source>
        <translation>Ștergerea nu a putut fi înregistrată în caz, așa că nu s-a șters nimic: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted, but its removal could not be recorded in the case: %2</source>
        <translation>Copia din caz a fișierului &quot;%1&quot; a fost ștearsă definitiv, dar ștergerea nu a putut fi înregistrată în caz: %2</translation>
    </message>
    <message>
        <source>
The removal could not be recorded in the case: %1</source>
        <translation>
Ștergerea nu a putut fi înregistrată în caz: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted. Its removal is recorded in the case, and the case report lists it.</source>
        <translation>Copia din caz a fișierului &quot;%1&quot; a fost ștearsă definitiv. Ștergerea este înregistrată în caz, iar raportul cazului o menționează.</translation>
    </message>
</context>
<context>
    <name>CaseFileTimestampDialog</name>
    <message>
        <source>Could not load blockchain viewer.</source>
        <translation>Nu s-a putut încărca vizualizatorul blockchain.</translation>
    </message>
</context>
<context>
    <name>CaseFilesModel</name>
    <message>
        <source>Please wait for the current file operation to finish.</source>
        <translation>Așteptați finalizarea operațiunii curente asupra fișierului.</translation>
    </message>
    <message>
        <source>Files can only be changed in an open, idle case.</source>
        <translation>Fișierele pot fi modificate doar într-un caz deschis, fără operațiuni în desfășurare.</translation>
    </message>
    <message>
        <source>Preparing file operation...</source>
        <translation>Se pregătește operațiunea asupra fișierului...</translation>
    </message>
    <message>
        <source>File operation failed: %1</source>
        <translation>Operațiunea asupra fișierului a eșuat: %1</translation>
    </message>
    <message>
        <source>File operation failed unexpectedly. The original was preserved unless the verified import had already completed.</source>
        <translation>Operațiunea asupra fișierului a eșuat în mod neașteptat. Originalul a fost păstrat, cu excepția cazului în care importul verificat fusese deja finalizat.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Finalizat</translation>
    </message>
    <message>
        <source>File operation stopped</source>
        <translation>Operațiunea asupra fișierului a fost oprită</translation>
    </message>
    <message>
        <source>Stopping safely...</source>
        <translation>Se oprește în siguranță...</translation>
    </message>
    <message>
        <source>The selected file is not listed in this case.</source>
        <translation>Fișierul selectat nu figurează în acest caz.</translation>
    </message>
    <message>
        <source>Could not show the case file archive in the file manager: %1</source>
        <translation>Arhiva fișierului cazului nu a putut fi afișată în managerul de fișiere: %1</translation>
    </message>
</context>
<context>
    <name>CaseFilesPanel</name>
    <message>
        <source>Timestamp info</source>
        <translation>Informații despre marca temporală</translation>
    </message>
    <message>
        <source>Sorted ascending</source>
        <translation>Sortat crescător</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Sortat descrescător</translation>
    </message>
    <message>
        <source>Click to sort ascending</source>
        <translation>Faceți clic pentru sortare crescătoare</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponibil</translation>
    </message>
    <message>
        <source>The file archive could not be shown in its folder.</source>
        <translation>Arhiva fișierului nu a putut fi afișată în folderul său.</translation>
    </message>
    <message>
        <source>The file could not be imported.</source>
        <translation>Fișierul nu a putut fi importat.</translation>
    </message>
    <message>
        <source>The case file could not be removed.</source>
        <translation>Fișierul cazului nu a putut fi eliminat.</translation>
    </message>
    <message>
        <source>Warning: All files added here are saved in the case and will be accessible to anyone who receives the exported case.</source>
        <translation>Avertisment: toate fișierele adăugate aici sunt salvate în caz și vor fi accesibile oricui primește cazul exportat.</translation>
    </message>
    <message>
        <source>Read-only. Open shows the file archive in its folder.</source>
        <translation>Doar citire. Deschide afișează arhiva fișierului în folderul său.</translation>
    </message>
    <message>
        <source>File changes are saved immediately.</source>
        <translation>Modificările fișierelor sunt salvate imediat.</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>ADAUGĂ FIȘIERE</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FIȘIER</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>COMENTARIU</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIUNE</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>ADĂUGAT</translation>
    </message>
    <message>
        <source>Show file archive in folder</source>
        <translation>Afișează arhiva fișierului în folder</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Șterge fișierul</translation>
    </message>
    <message>
        <source>No files added yet. Drop files here or choose ADD FILES.</source>
        <translation>Nu au fost adăugate încă fișiere. Plasați fișierele aici sau alegeți ADAUGĂ FIȘIERE.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Niciun fișier adăugat.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
    <message>
        <source>Add case files</source>
        <translation>Adaugă fișiere la caz</translation>
    </message>
    <message>
        <source>ADD CASE FILE</source>
        <translation>ADAUGĂ UN FIȘIER LA CAZ</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>Optional comment</source>
        <translation>Comentariu opțional</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTĂ</translation>
    </message>
    <message>
        <source>DELETE CASE FILE</source>
        <translation>ȘTERGE FIȘIERUL CAZULUI</translation>
    </message>
    <message>
        <source>Permanently delete the case copy of &quot;%1&quot;? The original source file is not affected.</source>
        <translation>Ștergeți definitiv copia din caz a fișierului &quot;%1&quot;? Fișierul sursă original nu este afectat.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ȘTERGE</translation>
    </message>
</context>
<context>
    <name>CaseForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATENȚIE</translation>
    </message>
    <message>
        <source>Please enter batch URL`s!</source>
        <translation>Introduceți URL-urile pentru procesarea în lot!</translation>
    </message>
    <message>
        <source>EDIT CASE</source>
        <translation>EDITEAZĂ CAZUL</translation>
    </message>
    <message>
        <source>NEW CASE CREATION</source>
        <translation>CREAREA UNUI CAZ NOU</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENERALE</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FIȘIERE</translation>
    </message>
    <message>
        <source>Internal Information:</source>
        <translation>Informații interne:</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>ID intern al cazului</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>introduceți ID-ul intern al cazului</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Nume intern al cazului</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>introduceți numele intern al cazului</translation>
    </message>
    <message>
        <source>Case Owner</source>
        <translation>Responsabilul cazului</translation>
    </message>
    <message>
        <source>type in Case Owner</source>
        <translation>introduceți responsabilul cazului</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>introduceți un comentariu</translation>
    </message>
    <message>
        <source>External Information:</source>
        <translation>Informații externe:</translation>
    </message>
    <message>
        <source>External Case ID</source>
        <translation>ID extern al cazului</translation>
    </message>
    <message>
        <source>type in External Case ID</source>
        <translation>introduceți ID-ul extern al cazului</translation>
    </message>
    <message>
        <source>External Case Name</source>
        <translation>Nume extern al cazului</translation>
    </message>
    <message>
        <source>type in External Case Name</source>
        <translation>introduceți numele extern al cazului</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avansat</translation>
    </message>
    <message>
        <source>Bulk Pageshot Acquisition</source>
        <translation>Achiziție de capturi de pagină în lot</translation>
    </message>
    <message>
        <source>Dump Images</source>
        <translation>Extrage imaginile</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Descarcă videoclipul</translation>
    </message>
    <message>
        <source>You need to set YT-DLP path in settings</source>
        <translation>Trebuie să setați calea YT-DLP în setări</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUĂ</translation>
    </message>
    <message>
        <source>type in URL`s</source>
        <translation>introduceți URL-urile</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
    <message>
        <source>CREATE NEW CASE</source>
        <translation>CREEAZĂ UN CAZ NOU</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CaseImport</name>
    <message>
        <source>Invalid Case Archive</source>
        <translation>Arhivă de caz nevalidă</translation>
    </message>
    <message>
        <source>Integrity Check Error</source>
        <translation>Eroare la verificarea integrității</translation>
    </message>
    <message>
        <source>Case Files Import Error</source>
        <translation>Eroare la importul fișierelor cazului</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>și încă %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its time stamps do not prove it:
%1</source>
        <translation>ATENȚIE! Cazul a fost importat, dar mărcile sale temporale nu îl atestă:
%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be read: %1</source>
        <translation>Marca temporală RFC 3161 nu a putut fi citită: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify: %1</source>
        <translation>Marca temporală RFC 3161 nu trece verificarea: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified: %1</source>
        <translation>Marca temporală RFC 3161 nu a putut fi verificată: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp missing: %1</source>
        <translation>Marca temporală RFC 3161 lipsește: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its summary cannot be read: the hashes it records were not checked.</source>
        <translation>ATENȚIE! Cazul a fost importat, dar rezumatul său nu poate fi citit: hash-urile pe care le înregistrează nu au fost verificate.</translation>
    </message>
    <message>
        <source>Untrusted Time-Stamp Authority</source>
        <translation>Autoritate TSA fără încredere</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust: %1, signed by %2 at %3</source>
        <translation>Marcă temporală RFC 3161 a unei autorități în care acest calculator nu are încredere: %1, semnată de %2 la %3</translation>
    </message>
    <message>
        <source>Evidence file that its acquisition&apos;s hash list does not vouch for, left out of the case folder: %1</source>
        <translation>Fișier de probă pe care lista de hash-uri a achiziției sale nu îl garantează, lăsat în afara dosarului cazului: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but files of it differ from what was sealed:
%1</source>
        <translation>ATENȚIE! Cazul a fost importat, dar unele fișiere ale sale diferă de ceea ce a fost sigilat:
%1</translation>
    </message>
</context>
<context>
    <name>CaseImportForm</name>
    <message>
        <source>PASSWORD NEEDED</source>
        <translation>ESTE NECESARĂ PAROLA</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>introduceți parola</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
</context>
<context>
    <name>CaseImportRefusal</name>
    <message>
        <source>unsafe entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>intrare nesigură: %1</translation>
    </message>
    <message>
        <source>entries that differ only in letter case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>intrări care diferă doar prin majuscule și minuscule: %1</translation>
    </message>
    <message>
        <source>the case&apos;s own name used as a folder: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>numele propriu al cazului folosit ca folder: %1</translation>
    </message>
    <message>
        <source>an entry named for another case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>o intrare denumită după alt caz: %1</translation>
    </message>
    <message>
        <source>the package&apos;s name does not match the case that it holds: it is named for %1 and holds %2</source>
        <extracomment>%1 is the case that the package&apos;s file name names, %2 the case that the package holds.</extracomment>
        <translation>numele pachetului nu se potrivește cu cazul pe care îl conține: este denumit după %1 și conține %2</translation>
    </message>
    <message>
        <source>an acquisition entry without an acquisition id or not at the root: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>o intrare de achiziție fără ID de achiziție sau în afara rădăcinii: %1</translation>
    </message>
    <message>
        <source>the case database cannot be read</source>
        <translation>baza de date a cazului nu poate fi citită</translation>
    </message>
    <message>
        <source>the case database holds other cases: %1</source>
        <extracomment>%1 lists the ids of the cases.</extracomment>
        <translation>baza de date a cazului conține alte cazuri: %1</translation>
    </message>
    <message>
        <source>the acquisition records cannot be read</source>
        <translation>înregistrările achiziției nu pot fi citite</translation>
    </message>
    <message>
        <source>an acquisition record of another acquisition: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>o înregistrare a altei achiziții: %1</translation>
    </message>
    <message>
        <source>the evidence records cannot be read</source>
        <translation>înregistrările probelor nu pot fi citite</translation>
    </message>
    <message>
        <source>an evidence id not in its form: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>un ID de probă care nu are forma sa: %1</translation>
    </message>
    <message>
        <source>%1 could not be extracted</source>
        <extracomment>%1 is an archive&apos;s file name.</extracomment>
        <translation>%1 nu a putut fi extras</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the package&apos;s file name, %2 the archive library&apos;s reason.</extracomment>
        <translation>%1 nu poate fi citit: %2</translation>
    </message>
    <message>
        <source>the package&apos;s file name names no case: %1</source>
        <extracomment>%1 is the package&apos;s file name.</extracomment>
        <translation>numele de fișier al pachetului nu numește niciun caz: %1</translation>
    </message>
    <message>
        <source>the package lacks %1</source>
        <extracomment>%1 lists the names of the missing entries.</extracomment>
        <translation>pachetului îi lipsește %1</translation>
    </message>
    <message>
        <source>an empty entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>o intrare goală: %1</translation>
    </message>
    <message>
        <source>the package could not be read</source>
        <translation>pachetul nu a putut fi citit</translation>
    </message>
    <message>
        <source>an acquisition package without its database and evidence: %1</source>
        <extracomment>%1 is the acquisition package&apos;s file name.</extracomment>
        <translation>un pachet de achiziție fără baza sa de date și probe: %1</translation>
    </message>
    <message>
        <source>an empty evidence package: %1</source>
        <extracomment>%1 is the evidence package&apos;s file name.</extracomment>
        <translation>un pachet de probă gol: %1</translation>
    </message>
</context>
<context>
    <name>CaseManager</name>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Verify case and acquisitions</source>
        <translation>Verifică cazul și achizițiile</translation>
    </message>
    <message>
        <source>Verify all acquisitions</source>
        <translation>Verifică toate achizițiile</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFIRMARE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Se efectuează achiziția</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>Se pregătește examinarea achiziției</translation>
    </message>
    <message>
        <source>CASES LIST</source>
        <translation>LISTA CAZURILOR</translation>
    </message>
    <message>
        <source>New
Case</source>
        <translation>Caz
nou</translation>
    </message>
    <message>
        <source>Import
Case</source>
        <translation>Importă
caz</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Adaugă fișiere</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>ACQUISITIONS CONTAINED IN THE SELECTED CASE</source>
        <translation>ACHIZIȚIILE DIN CAZUL SELECTAT</translation>
    </message>
    <message>
        <source>New Web
Acquisition</source>
        <translation>Achiziție
web nouă</translation>
    </message>
    <message>
        <source>Live Mobile
Acquisition</source>
        <translation>Achiziție mobilă
în timp real</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Achiziție de ecran</translation>
    </message>
    <message>
        <source>New Mail
Acquisition</source>
        <translation>Achiziție
e-mail nouă</translation>
    </message>
    <message>
        <source>Verify integrity</source>
        <translation>Verifică integritatea</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizează</translation>
    </message>
    <message>
        <source>EVIDENCE CONTAINED IN THE SELECTED ACQUISITION</source>
        <translation>PROBELE DIN ACHIZIȚIA SELECTATĂ</translation>
    </message>
    <message>
        <source>Email Evidences Collected:</source>
        <translation>Probe de e-mail colectate:</translation>
    </message>
    <message>
        <source>CASE DETAILS</source>
        <translation>DETALIILE CAZULUI</translation>
    </message>
    <message>
        <source>ACQUISITION DETAILS</source>
        <translation>DETALIILE ACHIZIȚIEI</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>DETALIILE PROBEI</translation>
    </message>
    <message>
        <source>The selected case is closed: only an open case takes new acquisitions.</source>
        <translation>Cazul selectat este închis: doar un caz deschis primește achiziții noi.</translation>
    </message>
    <message>
        <source>Select an open case first.</source>
        <translation>Selectați mai întâi un caz deschis.</translation>
    </message>
    <message>
        <source>A verification or the clean-up after a review is running.</source>
        <translation>Rulează o verificare sau curățarea de după o revizuire.</translation>
    </message>
    <message>
        <source>A closed case is sealed and cannot be edited.</source>
        <translation>Un caz închis este sigilat și nu poate fi editat.</translation>
    </message>
    <message>
        <source>The files of this case cannot be written.</source>
        <translation>Fișierele acestui caz nu pot fi scrise.</translation>
    </message>
    <message>
        <source>A closed case is sealed: files are added to an open case.</source>
        <translation>Un caz închis este sigilat: fișierele se adaugă unui caz deschis.</translation>
    </message>
    <message>
        <source>The case is closed already.</source>
        <translation>Cazul este deja închis.</translation>
    </message>
    <message>
        <source>An open case has no sealed package yet: close the case first.</source>
        <translation>Un caz deschis nu are încă un pachet sigilat: închideți mai întâi cazul.</translation>
    </message>
    <message>
        <source>A closed case is sealed: its acquisitions cannot be deleted.</source>
        <translation>Un caz închis este sigilat: achizițiile sale nu pot fi șterse.</translation>
    </message>
    <message>
        <source>This acquisition is corrupted and cannot be reviewed.</source>
        <translation>Această achiziție este coruptă și nu poate fi revizuită.</translation>
    </message>
    <message>
        <source>An evidence export is running.</source>
        <translation>Rulează un export de probă.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>A closed case is sealed in its package: export the package instead.</source>
        <translation>Un caz închis este sigilat în pachetul său: exportați în schimb pachetul.</translation>
    </message>
    <message>
        <source>This acquisition has no identifier to export it by.</source>
        <translation>Această achiziție nu are un identificator după care să fie exportată.</translation>
    </message>
    <message>
        <source>Delete the case &quot;%1&quot; (%2) with its acquisitions and case files?</source>
        <translation>Ștergeți cazul &quot;%1&quot; (%2) împreună cu achizițiile și fișierele cazului?</translation>
    </message>
    <message>
        <source>Delete the acquisition &quot;%1&quot; (%2) with its evidence?</source>
        <translation>Ștergeți achiziția &quot;%1&quot; (%2) împreună cu probele ei?</translation>
    </message>
</context>
<context>
    <name>CaseTable</name>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>No. Acq.</source>
        <translation>Nr. achiz.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Content altered</source>
        <translation>Conținut modificat</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Wireshark is not found on your system. Network traffic will not be dumped. Do you want to download Wireshark?</source>
        <translation>Wireshark nu a fost găsit în sistem. Traficul de rețea nu va fi capturat. Doriți să descărcați Wireshark?</translation>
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
        <source>Dont Show this again</source>
        <translation>Nu mai afișa</translation>
    </message>
</context>
<context>
    <name>Confirmation</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Confirmation2</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFIRMARE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
</context>
<context>
    <name>ConfirmationWeb</name>
    <message>
        <source>CLOSE</source>
        <translation>ÎNCHIDE</translation>
    </message>
</context>
<context>
    <name>ControlWelcome</name>
    <message>
        <source>Case
Manager</source>
        <translation>Manager
de cazuri</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Asistență</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>CustomImage</name>
    <message>
        <source>Zoom In</source>
        <translation>Mărește</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Micșorează</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Potrivește în ecran</translation>
    </message>
    <message>
        <source>Unable to load preview. Select the evidence again to retry.</source>
        <translation>Previzualizarea nu a putut fi încărcată. Selectați din nou proba pentru a reîncerca.</translation>
    </message>
</context>
<context>
    <name>DetailValue</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;gol&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>adb could not list the devices.</source>
        <translation>adb nu a putut lista dispozitivele.</translation>
    </message>
    <message>
        <source>adb could not list the devices: %1</source>
        <translation>adb nu a putut lista dispozitivele: %1</translation>
    </message>
    <message>
        <source>adb was not found (%1). Install Android&apos;s adb to list and acquire devices.</source>
        <translation>adb nu a fost găsit (%1). Instalați adb pentru Android pentru a lista și achiziționa dispozitive.</translation>
    </message>
</context>
<context>
    <name>DoH</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATENȚIE</translation>
    </message>
    <message>
        <source>DoH setting error, please check Your servers!</source>
        <translation>Eroare în setările DoH; verificați serverele!</translation>
    </message>
    <message>
        <source>DNS over HTTPS</source>
        <translation>DNS prin HTTPS</translation>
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
        <source>type in DNS Servers</source>
        <translation>introduceți serverele DNS</translation>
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
    <name>EditProxy</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATENȚIE</translation>
    </message>
    <message>
        <source>This name already exists. Please enter a non-existing name.</source>
        <translation>Acest nume există deja. Introduceți un nume care nu există.</translation>
    </message>
    <message>
        <source>ADD NEW PROXY</source>
        <translation>ADAUGĂ UN PROXY NOU</translation>
    </message>
    <message>
        <source>MODIFY PROXY</source>
        <translation>MODIFICĂ PROXY-UL</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Proxy Name</source>
        <translation>Nume proxy</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>IP proxy:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>IP proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nume de utilizator proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Parolă proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip proxy</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>IP public</translation>
    </message>
    <message>
        <source>Exit Country</source>
        <translation>Țara de ieșire</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testează conexiunea</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Se verifică...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Conexiunea a eșuat</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Conexiune reușită</translation>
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
    <name>EvidenceDetail</name>
    <message>
        <source>Evidence ID:</source>
        <translation>ID probă:</translation>
    </message>
    <message>
        <source>Evidence Type:</source>
        <translation>Tip probă:</translation>
    </message>
    <message>
        <source>Evidence Url:</source>
        <translation>URL probă:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>Investigator:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentariu:</translation>
    </message>
    <message>
        <source>Exit Country/IP:</source>
        <translation>Țară/IP de ieșire:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Început la:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Finalizat la:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nume fișier pachet:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hash SHA2_256 al fișierului:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nume fișier rezumat:</translation>
    </message>
    <message>
        <source>Evidence Snapshot:</source>
        <translation>Instantaneu probă:</translation>
    </message>
    <message>
        <source>Left Browser Url:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>URL-ul browserului din stânga:</translation>
    </message>
    <message>
        <source>Right Browser Url:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>URL-ul browserului din dreapta:</translation>
    </message>
</context>
<context>
    <name>EvidencePackageExport</name>
    <message>
        <source>The evidence package could not be exported to %1.</source>
        <translation>Pachetul probei nu a putut fi exportat în %1.</translation>
    </message>
</context>
<context>
    <name>EvidenceTable</name>
    <message>
        <source>Evidence ID</source>
        <translation>ID probă</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigator</translation>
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
        <source>Date</source>
        <translation>Dată</translation>
    </message>
</context>
<context>
    <name>ExpanderTestRun</name>
    <message numerus="yes">
        <source>The rule expanded %n element(s) of the page.</source>
        <translation>
            <numerusform>Regula a extins %n element al paginii.</numerusform>
            <numerusform>Regula a extins %n elemente ale paginii.</numerusform>
            <numerusform>Regula a extins %n de elemente ale paginii.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rule stopped with an error: %1</source>
        <translation>Regula s-a oprit cu o eroare: %1</translation>
    </message>
    <message>
        <source>The rule gave no answer: the expander script of the domain settings is missing or failed.</source>
        <translation>Regula nu a dat niciun răspuns: scriptul de expandare din setările domeniilor lipsește sau a eșuat.</translation>
    </message>
</context>
<context>
    <name>IntegrityDialog</name>
    <message>
        <source>Pending</source>
        <translation>În așteptare</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Neverificat</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>Modificat</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verificat</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulat</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incomplet</translation>
    </message>
    <message>
        <source>Files checked: %1</source>
        <translation>Fișiere verificate: %1</translation>
    </message>
    <message>
        <source>Verification could not start. Close any active acquisition or review and try again.</source>
        <translation>Verificarea nu a putut începe. Închideți orice achiziție sau examinare activă și încercați din nou.</translation>
    </message>
    <message>
        <source>Integrity verification</source>
        <translation>Verificarea integrității</translation>
    </message>
    <message>
        <source>Archive password (if required)</source>
        <translation>Parola arhivei (dacă este necesară)</translation>
    </message>
    <message>
        <source>Acquisition %1 of %2: %3</source>
        <translation>Achiziția %1 din %2: %3</translation>
    </message>
    <message>
        <source>Preparing verification: %1</source>
        <translation>Se pregătește verificarea: %1</translation>
    </message>
    <message>
        <source>Acquisitions checked: %1 of %2</source>
        <translation>Achiziții verificate: %1 din %2</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalii</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifică</translation>
    </message>
    <message>
        <source>Untrusted authority</source>
        <translation>Autoritate care nu este de încredere</translation>
    </message>
    <message>
        <source>No time stamp</source>
        <translation>Fără marcă temporală</translation>
    </message>
    <message>
        <source>The case package is protected by a password: type it to verify the case.</source>
        <translation>Pachetul cazului este protejat prin parolă: introduceți-o pentru a verifica cazul.</translation>
    </message>
</context>
<context>
    <name>IntegrityVerifier</name>
    <message>
        <source>Temporary verification files could not be deleted: %1</source>
        <translation>Fișierele temporare de verificare nu au putut fi șterse: %1</translation>
    </message>
    <message>
        <source>The integrity status could not be saved. The result is available for this session only.</source>
        <translation>Starea integrității nu a putut fi salvată. Rezultatul este disponibil doar pentru această sesiune.</translation>
    </message>
    <message>
        <source>Missing or invalid file</source>
        <translation>Fișier lipsă sau nevalid</translation>
    </message>
    <message>
        <source>File size mismatch (recorded / actual)</source>
        <translation>Dimensiunea fișierului nu corespunde (înregistrată / reală)</translation>
    </message>
    <message>
        <source>Hash mismatch (recorded / actual)</source>
        <translation>Hash-ul nu corespunde (înregistrat / real)</translation>
    </message>
    <message>
        <source>Original hash unavailable</source>
        <translation>Hash-ul original nu este disponibil</translation>
    </message>
    <message>
        <source>Hash list unavailable</source>
        <translation>Lista de hash-uri nu este disponibilă</translation>
    </message>
    <message>
        <source>Invalid hash list</source>
        <translation>Listă de hash-uri nevalidă</translation>
    </message>
    <message>
        <source>File not recorded in the hash list</source>
        <translation>Fișierul nu este înregistrat în lista de hash-uri</translation>
    </message>
    <message>
        <source>Unsafe or duplicate archive entry</source>
        <translation>Intrare de arhivă nesigură sau duplicată</translation>
    </message>
    <message>
        <source>A valid archive password is required</source>
        <translation>Este necesară o parolă validă pentru arhivă</translation>
    </message>
    <message>
        <source>Not enough temporary disk space</source>
        <translation>Spațiu temporar pe disc insuficient</translation>
    </message>
    <message>
        <source>Cannot create temporary verification files</source>
        <translation>Nu se pot crea fișierele temporare de verificare</translation>
    </message>
    <message>
        <source>File could not be read</source>
        <translation>Fișierul nu a putut fi citit</translation>
    </message>
    <message>
        <source>File changed during verification</source>
        <translation>Fișierul s-a modificat în timpul verificării</translation>
    </message>
    <message>
        <source>Verification cancelled</source>
        <translation>Verificare anulată</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of the summary missing</source>
        <translation>Marca temporală RFC 3161 a rezumatului lipsește</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify for the summary</source>
        <translation>Marca temporală RFC 3161 a rezumatului nu trece verificarea</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified here</source>
        <translation>Marca temporală RFC 3161 nu a putut fi verificată aici</translation>
    </message>
    <message>
        <source>Archive could not be extracted</source>
        <translation>Arhiva nu a putut fi extrasă</translation>
    </message>
    <message>
        <source>Additional issues: %1</source>
        <translation>Probleme suplimentare: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust</source>
        <translation>Marcă temporală RFC 3161 a unei autorități în care acest calculator nu are încredere</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file (sealed / actual)</source>
        <translation>Copia din dosarul cazului diferă de fișierul sigilat (sigilat / real)</translation>
    </message>
    <message>
        <source>The archive password is wrong</source>
        <translation>Parola arhivei este greșită</translation>
    </message>
    <message>
        <source>%1 recorded: %2</source>
        <translation>%1 înregistrat: %2</translation>
    </message>
    <message>
        <source>%1 actual: %2</source>
        <translation>%1 real: %2</translation>
    </message>
    <message>
        <source>Chain of custody row %1: %2</source>
        <translation>Rândul %1 din lanțul de custodie: %2</translation>
    </message>
    <message>
        <source>File named by the chain of custody is not in the package</source>
        <translation>Un fișier numit de lanțul de custodie nu se află în pachet</translation>
    </message>
    <message>
        <source>File differs from its chain-of-custody record (recorded / actual)</source>
        <translation>Fișierul diferă de înregistrarea sa din lanțul de custodie (înregistrat / real)</translation>
    </message>
    <message>
        <source>Evidence file named by no row of the chain of custody</source>
        <translation>Fișier de probă pe care niciun rând din lanțul de custodie nu îl numește</translation>
    </message>
    <message>
        <source>The chain of custody could not be read</source>
        <translation>Lanțul de custodie nu a putut fi citit</translation>
    </message>
    <message>
        <source>Sealed without an RFC 3161 time stamp</source>
        <translation>Sigilat fără marcă temporală RFC 3161</translation>
    </message>
    <message>
        <source>Its blockchain time stamp failed too: %1</source>
        <translation>Și marca temporală blockchain a eșuat: %1</translation>
    </message>
</context>
<context>
    <name>KalventController</name>
    <message>
        <source>Checking...</source>
        <translation>Se verifică...</translation>
    </message>
    <message>
        <source>PROCESSED %1 of %2 next url: %3</source>
        <translation>PROCESATE %1 din %2 URL următor: %3</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Se efectuează achiziția</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>Se închide cazul</translation>
    </message>
    <message>
        <source>CASE NOT CLOSED</source>
        <translation>CAZUL NU A FOST ÎNCHIS</translation>
    </message>
    <message>
        <source>The acquisition of the automated run was sealed, but its case %1 could not be closed: the case stays open and nothing was published.

%2</source>
        <translation>Achiziția rulării automate a fost sigilată, dar cazul său %1 nu a putut fi închis: cazul rămâne deschis și nu s-a publicat nimic.

%2</translation>
    </message>
    <message>
        <source>Creating File Hashes
%1%</source>
        <translation>Se creează hash-urile fișierelor
%1%</translation>
    </message>
    <message>
        <source>Case hash list creation failed. Original files were preserved.</source>
        <translation>Crearea listei de hash-uri a cazului a eșuat. Fișierele originale au fost păstrate.</translation>
    </message>
    <message>
        <source>Compressing Case
Archive %1%</source>
        <translation>Se comprimă arhiva
cazului %1%</translation>
    </message>
    <message>
        <source>Case archive creation failed. Original files were preserved.</source>
        <translation>Crearea arhivei cazului a eșuat. Fișierele originale au fost păstrate.</translation>
    </message>
    <message>
        <source>Calculating Archive
Hash...</source>
        <translation>Se calculează hash-ul
arhivei...</translation>
    </message>
    <message>
        <source>Creating Report...</source>
        <translation>Se creează raportul...</translation>
    </message>
    <message>
        <source>Timestamping...</source>
        <translation>Se aplică marca temporală...</translation>
    </message>
    <message>
        <source>Case package creation failed. Source files were preserved.</source>
        <translation>Crearea pachetului cazului a eșuat. Fișierele sursă au fost păstrate.</translation>
    </message>
    <message>
        <source>Compressing Case
%1%</source>
        <translation>Se comprimă cazul
%1%</translation>
    </message>
    <message>
        <source>Case package validation failed. Source files were preserved.</source>
        <translation>Validarea pachetului cazului a eșuat. Fișierele sursă au fost păstrate.</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Se face curățenie...</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>AȘTEPTAȚI</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been deleted.</source>
        <translation>O altă operațiune asupra fișierelor cazului este în desfășurare. Cazul nu a fost șters.</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>Se încarcă datele</translation>
    </message>
    <message>
        <source>Reading Cases
%1%</source>
        <translation>Se citesc cazurile
%1%</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>EROARE</translation>
    </message>
    <message>
        <source>Data folder does not exist! Please check settings.</source>
        <translation>Folderul de date nu există! Verificați setările.</translation>
    </message>
    <message>
        <source>Please wait for the case file operation to finish, or cancel it first.</source>
        <translation>Așteptați finalizarea operațiunii asupra fișierelor cazului sau anulați-o mai întâi.</translation>
    </message>
    <message>
        <source>Unable to load comment. Select the evidence again to retry.</source>
        <translation>Comentariul nu a putut fi încărcat. Selectați din nou proba pentru a reîncerca.</translation>
    </message>
    <message>
        <source>The case id is not a valid folder name. The case has not been closed.</source>
        <translation>ID-ul cazului nu este un nume de folder valid. Cazul nu a fost închis.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been closed.</source>
        <translation>O altă operațiune asupra fișierelor cazului este în desfășurare. Cazul nu a fost închis.</translation>
    </message>
    <message>
        <source>CASE CLOSURE INTERRUPTED</source>
        <translation>ÎNCHIDEREA CAZULUI A FOST ÎNTRERUPTĂ</translation>
    </message>
    <message>
        <source>An earlier closure of this case was interrupted and could not be finished or undone. Nothing was changed.
%1</source>
        <translation>O închidere anterioară a acestui caz a fost întreruptă și nu a putut fi finalizată sau anulată. Nu s-a modificat nimic.
%1</translation>
    </message>
    <message>
        <source>CASE CLOSED</source>
        <translation>CAZ ÎNCHIS</translation>
    </message>
    <message>
        <source>An interrupted closure of this case was finished; its package is complete.
File: %1</source>
        <translation>O închidere întreruptă a acestui caz a fost finalizată; pachetul său este complet.
Fișier: %1</translation>
    </message>
    <message>
        <source>CASE NOT OPEN</source>
        <translation>CAZUL NU ESTE DESCHIS</translation>
    </message>
    <message>
        <source>Only an open case can be closed. This case is &quot;%1&quot;; nothing was changed.</source>
        <translation>Doar un caz deschis poate fi închis. Starea acestui caz este &quot;%1&quot;; nu s-a modificat nimic.</translation>
    </message>
    <message>
        <source>NOT ENOUGH SPACE</source>
        <translation>SPAȚIU INSUFICIENT</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp</source>
        <translation>marca temporală RFC 3161</translation>
    </message>
    <message>
        <source>blockchain time stamp</source>
        <translation>marca temporală blockchain</translation>
    </message>
    <message>
        <source>The inner payload metadata was unavailable; the ZIP comment was omitted.</source>
        <translation>Metadatele conținutului interior nu au fost disponibile; comentariul ZIP a fost omis.</translation>
    </message>
    <message>
        <source>The case report could not be made: %1. The case was not closed; original files were preserved.</source>
        <translation>Raportul cazului nu a putut fi generat: %1. Cazul nu a fost închis; fișierele originale au fost păstrate.</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>Lipsește: %1.</translation>
    </message>
    <message>
        <source>The case was saved successfully, but its ZIP comment could not be added.
File: %1
%2</source>
        <translation>Cazul a fost salvat cu succes, dar comentariul său ZIP nu a putut fi adăugat.
Fișier: %1
%2</translation>
    </message>
    <message>
        <source>The case was saved successfully, but a time stamp could not be obtained.
File: %1</source>
        <translation>Cazul a fost salvat cu succes, dar nu s-a putut obține o marcă temporală.
Fișier: %1</translation>
    </message>
    <message>
        <source>CASE CLOSED WITH WARNING</source>
        <translation>CAZ ÎNCHIS CU AVERTISMENT</translation>
    </message>
    <message>
        <source>
Case %1: %2.
The record is kept as %3.</source>
        <translation>
Cazul %1: %2.
Înregistrarea este păstrată ca %3.</translation>
    </message>
    <message>
        <source>An interrupted closure could not be finished or undone; its files were left as they are.
%1</source>
        <translation>O închidere întreruptă nu a putut fi finalizată sau anulată; fișierele sale au fost lăsate așa cum sunt.
%1</translation>
    </message>
    <message>
        <source>CASE NEEDS ATTENTION</source>
        <translation>CAZUL NECESITĂ ATENȚIE</translation>
    </message>
    <message>
        <source>The record of an interrupted closure did not match its case, so nothing of the case was changed and the record was set aside. Check the case before you close it.
%1</source>
        <translation>Înregistrarea unei închideri întrerupte nu corespundea cazului său, așa că nu s-a modificat nimic în caz, iar înregistrarea a fost pusă deoparte. Verificați cazul înainte de a-l închide.
%1</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 cannot be read, so the case cannot be closed; nothing was changed.
%2
Set the record aside to close the case again: it is kept under another name.</source>
        <translation>Înregistrarea unei închideri întrerupte a cazului %1 nu poate fi citită, așa că acest caz nu poate fi închis; nu s-a modificat nimic.
%2
Puneți înregistrarea deoparte pentru a închide din nou cazul: va fi păstrată sub alt nume.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The record was not set aside.</source>
        <translation>O altă operațiune asupra fișierelor cazului este în desfășurare. Înregistrarea nu a fost pusă deoparte.</translation>
    </message>
    <message>
        <source>NOTHING SET ASIDE</source>
        <translation>NIMIC NU A FOST PUS DEOPARTE</translation>
    </message>
    <message>
        <source>Case %1 has no record of an interrupted closure.</source>
        <translation>Cazul %1 nu are nicio înregistrare a unei închideri întrerupte.</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 can be read now; the next closure of the case resolves it.</source>
        <translation>Înregistrarea închiderii întrerupte a cazului %1 poate fi citită acum; următoarea închidere a cazului o va rezolva.</translation>
    </message>
    <message>
        <source>RECORD SET ASIDE</source>
        <translation>ÎNREGISTRARE PUSĂ DEOPARTE</translation>
    </message>
    <message>
        <source>The record of the interrupted closure of case %1 is kept as %2; nothing else was changed. Check the case before you close it.</source>
        <translation>Înregistrarea închiderii întrerupte a cazului %1 este păstrată ca %2; nu s-a modificat nimic altceva. Verificați cazul înainte de a-l închide.</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Eroare de import</translation>
    </message>
    <message>
        <source>Open Case Archive</source>
        <translation>Deschide arhiva cazului</translation>
    </message>
    <message>
        <source>Case Archive (*.zip)</source>
        <translation>Arhivă de caz (*.zip)</translation>
    </message>
    <message>
        <source>Importing Case</source>
        <translation>Se importă cazul</translation>
    </message>
    <message>
        <source>Invalid Case Archive</source>
        <translation>Arhivă de caz nevalidă</translation>
    </message>
    <message>
        <source>Extracting
%1%</source>
        <translation>Se extrage
%1%</translation>
    </message>
    <message>
        <source>The case package was refused and nothing of it was imported: %1</source>
        <translation>Pachetul cazului a fost refuzat și nu s-a importat nimic din el: %1</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Deschide directorul</translation>
    </message>
    <message>
        <source>Exporting case</source>
        <translation>Se exportă cazul</translation>
    </message>
    <message>
        <source>Exporting acquisition</source>
        <translation>Se exportă achiziția</translation>
    </message>
    <message>
        <source>Exporting evidence package</source>
        <translation>Se exportă pachetul probei</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>INDISPONIBIL</translation>
    </message>
    <message>
        <source>This command is not available in this version.</source>
        <translation>Această comandă nu este disponibilă în această versiune.</translation>
    </message>
    <message>
        <source>Creating Forensic
Acquisition Package</source>
        <translation>Se creează pachetul
de achiziție criminalistică</translation>
    </message>
    <message>
        <source>ACQUISITION RECOVERY REQUIRED</source>
        <translation>ESTE NECESARĂ RECUPERAREA ACHIZIȚIEI</translation>
    </message>
    <message>
        <source>The acquisition database is missing. Original files were preserved, and the acquisition remains listed as corrupted so it can be recovered or removed explicitly.</source>
        <translation>Baza de date a achiziției lipsește. Fișierele originale au fost păstrate, iar achiziția rămâne listată ca deteriorată, pentru a putea fi recuperată sau eliminată explicit.</translation>
    </message>
    <message>
        <source>Removing Temporary Domain Data</source>
        <translation>Se elimină datele temporare ale domeniului</translation>
    </message>
    <message>
        <source>Creating Archive
%1%</source>
        <translation>Se creează arhiva
%1%</translation>
    </message>
    <message>
        <source>Creating Report</source>
        <translation>Se creează raportul</translation>
    </message>
    <message>
        <source>The acquisition archive could not be created. Original acquisition files were preserved.</source>
        <translation>Arhiva achiziției nu a putut fi creată. Fișierele originale ale achiziției au fost păstrate.</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGING FAILED</source>
        <translation>ÎMPACHETAREA ACHIZIȚIEI A EȘUAT</translation>
    </message>
    <message>
        <source>ACQUISITION FINALIZATION FAILED</source>
        <translation>FINALIZAREA ACHIZIȚIEI A EȘUAT</translation>
    </message>
    <message>
        <source>The acquisition could not be finalized. Original evidence packages and source files were preserved, and the acquisition remains listed as corrupted for recovery.</source>
        <translation>Achiziția nu a putut fi finalizată. Pachetele originale ale probelor și fișierele sursă au fost păstrate, iar achiziția rămâne listată ca deteriorată, pentru recuperare.</translation>
    </message>
    <message>
        <source>Temporary domain data could not be removed, but the acquisition was archived successfully. The retained temporary data will be removed after review if possible, or it can be removed after closing the application.
%1</source>
        <translation>Datele temporare ale domeniului nu au putut fi eliminate, dar achiziția a fost arhivată cu succes. Datele temporare păstrate vor fi eliminate după examinare, dacă este posibil, sau pot fi eliminate după închiderea aplicației.
%1</translation>
    </message>
    <message>
        <source>Acquisition: %1

Saved archive:
%2</source>
        <translation>Achiziție: %1

Arhivă salvată:
%2</translation>
    </message>
    <message>
        <source>

Packaging error report inside the archive:
%1</source>
        <translation>

Raportul erorilor de împachetare din arhivă:
%1</translation>
    </message>
    <message>
        <source>

Acquisition error log:
%1</source>
        <translation>

Jurnalul erorilor achiziției:
%1</translation>
    </message>
    <message>
        <source>ACQUISITION COMPLETED WITH WARNINGS</source>
        <translation>ACHIZIȚIE FINALIZATĂ CU AVERTISMENTE</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>Fereastra selectată nu este disponibilă. Selectați o altă aplicație.</translation>
    </message>
    <message>
        <source>Acquisition could not start</source>
        <translation>Achiziția nu a putut începe</translation>
    </message>
    <message>
        <source>The acquisition startup connection could not be created. Please try starting the acquisition again.</source>
        <translation>Conexiunea de pornire a achiziției nu a putut fi creată. Încercați din nou să porniți achiziția.</translation>
    </message>
    <message>
        <source>The selected application or screen could not be recorded. Try again or select another source.</source>
        <translation>Aplicația sau ecranul selectat nu a putut fi înregistrat. Încercați din nou sau selectați o altă sursă.</translation>
    </message>
    <message>
        <source>A screen acquisition is already starting. Please wait.</source>
        <translation>O achiziție de ecran este deja în curs de pornire. Așteptați.</translation>
    </message>
    <message>
        <source>The failed acquisition files could not be removed. Please try again.</source>
        <translation>Fișierele achiziției eșuate nu au putut fi eliminate. Încercați din nou.</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>O achiziție este în desfășurare. Finalizați-o în Quorvex înainte de a opri, reporni sau deconecta sesiunea.</translation>
    </message>
    <message>
        <source>Acquisition cancelled</source>
        <translation>Achiziție anulată</translation>
    </message>
    <message>
        <source>Cleaning Up Previous Acquisition Review</source>
        <translation>Se curăță examinarea achiziției anterioare</translation>
    </message>
    <message>
        <source>REVIEW REFUSED</source>
        <translation>EXAMINARE REFUZATĂ</translation>
    </message>
    <message>
        <source>Browsing Acquisition</source>
        <translation>Se navighează în achiziție</translation>
    </message>
    <message>
        <source>This acquisition was packaged with warnings. Only available evidence and retained files can be shown; the review may be incomplete. Original source files and packages have been preserved. See %1 inside the acquisition ZIP for packaging details.</source>
        <translation>Această achiziție a fost împachetată cu avertismente. Pot fi afișate doar probele disponibile și fișierele păstrate; examinarea poate fi incompletă. Fișierele sursă și pachetele originale au fost păstrate. Consultați %1 din arhiva ZIP a achiziției pentru detalii despre împachetare.</translation>
    </message>
    <message>
        <source>

%1 package extraction issue(s) occurred. Exact paths and reasons are recorded in the application log.</source>
        <translation>

Au apărut %1 probleme la extragerea pachetelor. Căile exacte și motivele sunt înregistrate în jurnalul aplicației.</translation>
    </message>
    <message>
        <source>INCOMPLETE ACQUISITION REVIEW</source>
        <translation>EXAMINAREA ACHIZIȚIEI ESTE INCOMPLETĂ</translation>
    </message>
    <message>
        <source>Cancelling Acquisition Review</source>
        <translation>Se anulează examinarea achiziției</translation>
    </message>
    <message>
        <source>Acquisition Review Cleanup Failed</source>
        <translation>Curățarea examinării achiziției a eșuat</translation>
    </message>
    <message>
        <source>CLEANUP ERROR</source>
        <translation>EROARE LA CURĂȚARE</translation>
    </message>
    <message>
        <source>Acquisition review files could not be cleaned up. Please close the application and try again.</source>
        <translation>Fișierele examinării achiziției nu au putut fi curățate. Închideți aplicația și încercați din nou.</translation>
    </message>
    <message>
        <source>Finishing Acquisition Review</source>
        <translation>Se finalizează examinarea achiziției</translation>
    </message>
    <message>
        <source>Acquisition review cleanup is still in progress. Please try again shortly.</source>
        <translation>Curățarea examinării achiziției este încă în desfășurare. Încercați din nou în curând.</translation>
    </message>
    <message>
        <source>The package %1 was refused and nothing of it was unpacked: %2</source>
        <translation>Pachetul %1 a fost refuzat și nu s-a despachetat nimic din el: %2</translation>
    </message>
    <message>
        <source>Extracting Case
%1</source>
        <translation>Se extrage cazul
%1</translation>
    </message>
    <message>
        <source>Extracting Acquisition
%1%</source>
        <translation>Se extrage achiziția
%1%</translation>
    </message>
    <message>
        <source>Extracting Evidence
%1 of %2 - %3%</source>
        <translation>Se extrage proba
%1 din %2 - %3%</translation>
    </message>
    <message>
        <source>The evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>Pachetul probei nu a putut fi extras. Fișierele păstrate disponibile vor fi afișate în continuare.</translation>
    </message>
    <message>
        <source>The inner evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>Arhiva interioară a probei nu a putut fi extrasă. Previzualizarea sau fișierele sale pot fi indisponibile.</translation>
    </message>
    <message>
        <source>Extracting Mail
%1 of %2 - %3%</source>
        <translation>Se extrag e-mailurile
%1 din %2 - %3%</translation>
    </message>
    <message>
        <source>The mail evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>Pachetul probei de e-mail nu a putut fi extras. Fișierele păstrate disponibile vor fi afișate în continuare.</translation>
    </message>
    <message>
        <source>The inner mail evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>Arhiva interioară a probei de e-mail nu a putut fi extrasă. Previzualizarea sau fișierele sale pot fi indisponibile.</translation>
    </message>
    <message>
        <source>EXPORT FINISHED</source>
        <translation>EXPORT FINALIZAT</translation>
    </message>
    <message>
        <source>The case package was written to:
%1</source>
        <translation>Pachetul cazului a fost scris în:
%1</translation>
    </message>
    <message>
        <source>The acquisition package was written to:
%1</source>
        <translation>Pachetul achiziției a fost scris în:
%1</translation>
    </message>
    <message>
        <source>The evidence package was written to:
%1</source>
        <translation>Pachetul probei a fost scris în:
%1</translation>
    </message>
    <message>
        <source>Review could not start</source>
        <translation>Revizuirea nu a putut porni</translation>
    </message>
    <message>
        <source>The browser could not be started. Please try opening the acquisition again.</source>
        <translation>Browserul nu a putut fi pornit. Redeschideți achiziția.</translation>
    </message>
    <message>
        <source>Case archive creation failed: an import would refuse it (%1). Original files were preserved.</source>
        <translation>Crearea arhivei cazului a eșuat: un import ar refuza-o (%1). Fișierele originale au fost păstrate.</translation>
    </message>
    <message>
        <source>Review ended unexpectedly</source>
        <translation>Revizuirea s-a oprit brusc</translation>
    </message>
    <message>
        <source>The review window ended unexpectedly. The acquisition&apos;s files are untouched: a review only reads them. You can open the review again.</source>
        <translation>Fereastra de revizuire s-a închis neașteptat. Fișierele achiziției sunt neatinse: o revizuire doar le citește. Puteți deschide din nou revizuirea.</translation>
    </message>
    <message>
        <source>The import&apos;s working folder could not be created.</source>
        <translation>Folderul de lucru al importului nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The export&apos;s working folder could not be created.</source>
        <translation>Folderul de lucru al exportului nu a putut fi creat.</translation>
    </message>
    <message>
        <source>You need at least %1 MiB free space on your drive</source>
        <translation>Aveți nevoie de cel puțin %1 MiB de spațiu liber pe unitate</translation>
    </message>
    <message>
        <source>CASE EXPORT FAILED</source>
        <translation>EXPORTUL CAZULUI A EȘUAT</translation>
    </message>
    <message>
        <source>ACQUISITION EXPORT FAILED</source>
        <translation>EXPORTUL ACHIZIȚIEI A EȘUAT</translation>
    </message>
    <message>
        <source>EVIDENCE EXPORT FAILED</source>
        <translation>EXPORTUL PROBEI A EȘUAT</translation>
    </message>
    <message>
        <source>INTERRUPTED ACQUISITION NOT SEALED</source>
        <translation>ACHIZIȚIE ÎNTRERUPTĂ NESIGILATĂ</translation>
    </message>
    <message>
        <source>An acquisition that was interrupted when the case manager ended cannot be sealed: its record %1 cannot be read (%2). Its files were left as they are.</source>
        <translation>O achiziție întreruptă la încheierea managerului de cazuri nu poate fi sigilată: înregistrarea sa %1 nu poate fi citită (%2). Fișierele sale au fost lăsate așa cum sunt.</translation>
    </message>
    <message>
        <source>Sealing an Interrupted Acquisition</source>
        <translation>Se sigilează o achiziție întreruptă</translation>
    </message>
    <message>
        <source>Waiting for the Browser of an Interrupted Acquisition to End</source>
        <translation>Se așteaptă încheierea browserului unei achiziții întrerupte</translation>
    </message>
    <message>
        <source>ACQUISITION NOT SEALED</source>
        <translation>ACHIZIȚIE NESIGILATĂ</translation>
    </message>
    <message>
        <source>An acquisition of this case is not sealed yet: its browser or its sealing still runs, or the case manager ended before it was sealed and seals it at its next start. The case has not been closed.
%1</source>
        <translation>O achiziție a acestui caz nu este încă sigilată: browserul sau sigilarea ei încă rulează, sau managerul de cazuri s-a închis înainte de a o sigila și o va sigila la următoarea pornire. Cazul nu a fost închis.
%1</translation>
    </message>
    <message>
        <source>Comparing %1 with its seal
%2%</source>
        <translation>Se compară %1 cu sigiliul său
%2%</translation>
    </message>
    <message>
        <source>Acquisition %1:</source>
        <translation>Achiziția %1:</translation>
    </message>
    <message>
        <source>Files of an acquisition of this case differ from what its sealing recorded, or cannot be compared with it. The case has not been closed and nothing of it was changed.
%1</source>
        <translation>Unele fișiere ale unei achiziții din acest caz diferă de ceea ce a înregistrat sigilarea sa sau nu pot fi comparate cu aceasta. Cazul nu a fost închis și nimic din el nu a fost modificat.
%1</translation>
    </message>
    <message>
        <source>The case that you are trying to import is already in your case manager.
Remove that case before you try again.</source>
        <translation>Cazul pe care încercați să îl importați este deja în managerul de cazuri.
Eliminați acel caz înainte de a încerca din nou.</translation>
    </message>
</context>
<context>
    <name>KalventTextField</name>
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
        <source>Select All</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Please enter %1</source>
        <translation>Introduceți %1</translation>
    </message>
</context>
<context>
    <name>LateCustodyRows</name>
    <message>
        <source>The chain of custody could not record %1: %2</source>
        <translation>Lanțul de custodie nu a putut înregistra %1: %2</translation>
    </message>
    <message>
        <source>The user-activity logs of the chain of custody could not be continued with the rows that the case manager adds after the session: %1</source>
        <translation>Jurnalele de activitate ale utilizatorului din lanțul de custodie nu au putut fi completate cu rândurile pe care managerul de cazuri le adaugă după sesiune: %1</translation>
    </message>
</context>
<context>
    <name>MailAcquisitionForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATENȚIE</translation>
    </message>
    <message>
        <source>Please enter mail server!</source>
        <translation>Introduceți serverul de e-mail!</translation>
    </message>
    <message>
        <source>Please enter mail user!</source>
        <translation>Introduceți utilizatorul de e-mail!</translation>
    </message>
    <message>
        <source>Please enter mail password!</source>
        <translation>Introduceți parola de e-mail!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>EROARE</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Conexiunea a eșuat</translation>
    </message>
    <message>
        <source>Connection Successful</source>
        <translation>Conexiune reușită</translation>
    </message>
    <message>
        <source>NEW MAIL ACQUISITION (BETA)</source>
        <translation>ACHIZIȚIE E-MAIL NOUĂ (BETA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID achiziție</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>introduceți ID-ul achiziției</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigator</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>introduceți investigatorul</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nume achiziție</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>introduceți numele achiziției</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>introduceți un comentariu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>type in server</source>
        <translation>introduceți serverul</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>type in port</source>
        <translation>introduceți portul</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <source>type in user name</source>
        <translation>introduceți numele de utilizator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>type in password</source>
        <translation>introduceți parola</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>VERIFICĂ</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Opțiuni de achiziție:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Înregistrare video</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Salvează online fiecare raport de probă</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Când este activată, fiecare raport de probă generat în timpul achiziției va fi salvat online și va putea fi consultat de oricine are URL-ul sau codul QR tipărite în raport.
Raportul de probă include deținătorul probei, așa cum este selectat în profilul dumneavoastră de utilizator online.
Această opțiune este ireversibilă, deoarece ar compromite integritatea lanțului de custodie, iar amprenta nu ar mai corespunde.
Odată creat, raportul de probă nu mai poate fi modificat fără a invalida integritatea întregii probe</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Marcă temporală a probelor în timp real</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Controlează aplicarea mărcilor temporale pe fiecare probă în timpul achiziției. Când este dezactivată, mărcile temporale FreeTSA și blockchain sunt omise pentru probe; achiziția însăși primește în continuare o marcă temporală la finalizare.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>ÎNCEPE O ACHIZIȚIE NOUĂ</translation>
    </message>
    <message>
        <source>Login Refused</source>
        <translation>Autentificare refuzată</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dear User, a minimum of 8GB ram and 4 cores are required to run this Application. Your actual resources are: %2 GB ram and %1 cores.</source>
        <translation>Stimate utilizator, pentru a rula această aplicație sunt necesari minimum 8 GB de RAM și 4 nuclee. Resursele dumneavoastră actuale sunt: %2 GB de RAM și %1 nuclee.</translation>
    </message>
    <message>
        <source>Only one instance allowed</source>
        <translation>Este permisă o singură instanță</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Nu există conexiune la internet</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenție</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
</context>
<context>
    <name>MobileAcquisitionForm</name>
    <message>
        <source>ACQUISITION COULD NOT START</source>
        <translation>ACHIZIȚIA NU A PUTUT ÎNCEPE</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>Fereastra selectată nu este disponibilă. Selectați o altă aplicație.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATENȚIE</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>Selectați un dispozitiv!</translation>
    </message>
    <message>
        <source>NEW SCREEN ACQUISITION</source>
        <translation>ACHIZIȚIE DE ECRAN NOUĂ</translation>
    </message>
    <message>
        <source>NEW ANDROID MOBILE LIVE ACQUISITION (BETA)</source>
        <translation>ACHIZIȚIE MOBILĂ ANDROID NOUĂ ÎN TIMP REAL (BETA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID achiziție</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>introduceți ID-ul achiziției</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigator</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>introduceți investigatorul</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nume achiziție</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>introduceți numele achiziției</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>introduceți un comentariu</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Înregistrează</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Întregul ecran</translation>
    </message>
    <message>
        <source>Screen region</source>
        <translation>Regiune a ecranului</translation>
    </message>
    <message>
        <source>Application window</source>
        <translation>Fereastra aplicației</translation>
    </message>
    <message>
        <source>Change region</source>
        <translation>Schimbă regiunea</translation>
    </message>
    <message>
        <source>Select region</source>
        <translation>Selectează regiunea</translation>
    </message>
    <message>
        <source>Capture source</source>
        <translation>Sursa capturii</translation>
    </message>
    <message>
        <source>Compatible mobile device</source>
        <translation>Dispozitiv mobil compatibil</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătează</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Opțiuni de achiziție:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Înregistrare video</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Salvează online fiecare raport de probă</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Când este activată, fiecare raport de probă generat în timpul achiziției va fi salvat online și va putea fi consultat de oricine are URL-ul sau codul QR tipărite în raport.
Raportul de probă include deținătorul probei, așa cum este selectat în profilul dumneavoastră de utilizator online.
Această opțiune este ireversibilă, deoarece ar compromite integritatea lanțului de custodie, iar amprenta nu ar mai corespunde.
Odată creat, raportul de probă nu mai poate fi modificat fără a invalida integritatea întregii probe</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Marcă temporală a probelor în timp real</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Controlează aplicarea mărcilor temporale pe fiecare probă în timpul achiziției. Când este dezactivată, mărcile temporale FreeTSA și blockchain sunt omise pentru probe; achiziția însăși primește în continuare o marcă temporală la finalizare.</translation>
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
        <translation>Pași rapizi pentru conectarea dispozitivului Android la PC prin USB:
1. Activați modul dezvoltator:
• Accesați Setări → Despre telefon → Număr versiune → Atingeți de 7 ori.
• Introduceți parola, dacă vi se solicită.
2. Activați depanarea USB:
• Reveniți la Setări → Sistem → Opțiuni dezvoltator → Activați Depanare USB.
3. Conectați telefonul la PC:
• Utilizați un cablu USB.
• Atingeți Permiteți în solicitarea de depanare USB de pe telefon.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>ÎNCEPE O ACHIZIȚIE NOUĂ</translation>
    </message>
    <message>
        <source>Select the screen region to record before starting the acquisition.</source>
        <translation>Selectați regiunea ecranului de înregistrat înainte de a începe achiziția.</translation>
    </message>
    <message>
        <source>Select the application window to record before starting the acquisition.</source>
        <translation>Selectați fereastra aplicației de înregistrat înainte de a începe achiziția.</translation>
    </message>
    <message>
        <source>%1 (cannot be recorded)</source>
        <translation>%1 (nu poate fi înregistrată)</translation>
    </message>
    <message>
        <source>Region: %1 pixels, its top left corner at %2 on the screen</source>
        <translation>Regiune: %1 pixeli, cu colțul din stânga sus la %2 pe ecran</translation>
    </message>
    <message>
        <source>This window does not name its process (it has no %1), so the recording could not tell it from a window that later takes its place: it cannot be recorded. Record the screen region it covers instead.</source>
        <translation>Această fereastră nu își indică procesul (nu are %1), așa că înregistrarea nu ar putea-o deosebi de o fereastră care îi ia locul mai târziu: nu poate fi înregistrată. Înregistrați în schimb regiunea ecranului pe care o acoperă.</translation>
    </message>
</context>
<context>
    <name>OsintEditor</name>
    <message>
        <source>Domain</source>
        <translation>Domeniu</translation>
    </message>
    <message>
        <source>ADD NEW</source>
        <translation>ADAUGĂ</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ȘTERGE</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Nume de domeniu</translation>
    </message>
    <message>
        <source>Enter Domain Here</source>
        <translation>Introduceți domeniul aici</translation>
    </message>
    <message>
        <source>HTML Tag Name</source>
        <translation>Nume etichetă HTML</translation>
    </message>
    <message>
        <source>Enter HTML Tag Here</source>
        <translation>Introduceți eticheta HTML aici</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expresie regulată</translation>
    </message>
    <message>
        <source>Enter Regex here one per line</source>
        <translation>Introduceți aici expresiile regulate, câte una pe linie</translation>
    </message>
    <message>
        <source>Save the Domain</source>
        <translation>Salvează domeniul</translation>
    </message>
    <message>
        <source>Delete the expander rule of the domain &quot;%1&quot;?</source>
        <translation>Ștergeți regula de expandare a domeniului &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>External Proxy Settings:</source>
        <translation>Setări proxy extern:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>IP proxy:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>IP proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>type in Proxy Port</source>
        <translation>introduceți portul proxy-ului</translation>
    </message>
    <message>
        <source>Proxy User Name</source>
        <translation>Nume de utilizator proxy</translation>
    </message>
    <message>
        <source>type in Proxy User Name</source>
        <translation>introduceți numele de utilizator al proxy-ului</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Parolă proxy</translation>
    </message>
    <message>
        <source>type in Proxy Password</source>
        <translation>introduceți parola proxy-ului</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip proxy</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testează conexiunea</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Se verifică...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Conexiunea a eșuat</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Conexiune reușită</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
    <message>
        <source>USE THIS PROXY</source>
        <translation>FOLOSEȘTE ACEST PROXY</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neconectat</translation>
    </message>
</context>
<context>
    <name>ProxyManager</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATENȚIE</translation>
    </message>
    <message>
        <source>Proxies</source>
        <translation>Proxy-uri</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Add a new proxy to the list</source>
        <translation>Adaugă un proxy nou în listă</translation>
    </message>
    <message>
        <source>Edit selected proxy</source>
        <translation>Editează proxy-ul selectat</translation>
    </message>
    <message>
        <source>Deletes selected proxy from the list</source>
        <translation>Șterge proxy-ul selectat din listă</translation>
    </message>
    <message>
        <source>Delete the proxy &quot;%1&quot; (%2)?</source>
        <translation>Ștergeți proxy-ul &quot;%1&quot; (%2)?</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fișier %1</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unitate</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device ID</source>
        <translation>ID dispozitiv</translation>
    </message>
</context>
<context>
    <name>ReportCustomization</name>
    <message>
        <source>Could not create the report preview.</source>
        <translation>Previzualizarea raportului nu a putut fi creată.</translation>
    </message>
    <message>
        <source>The selected image could not be loaded.</source>
        <translation>Imaginea selectată nu a putut fi încărcată.</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Achiziție</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Probă</translation>
    </message>
    <message>
        <source>Refresh Preview</source>
        <translation>Reîmprospătează previzualizarea</translation>
    </message>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>Previzualizarea PDF nu a putut fi încărcată.</translation>
    </message>
    <message>
        <source>The report preview is no longer available.</source>
        <translation>Previzualizarea raportului nu mai este disponibilă.</translation>
    </message>
    <message>
        <source>Could not open the report preview.</source>
        <translation>Previzualizarea raportului nu a putut fi deschisă.</translation>
    </message>
    <message>
        <source>Save Report Preview</source>
        <translation>Salvează previzualizarea raportului</translation>
    </message>
    <message>
        <source>Could not save the report preview.</source>
        <translation>Previzualizarea raportului nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>Save Preview</source>
        <translation>Salvează previzualizarea</translation>
    </message>
    <message>
        <source>The preview is being made.</source>
        <translation>Previzualizarea este în curs de creare.</translation>
    </message>
    <message>
        <source>Tick &quot;%1&quot; to give the report header an image, a title and a subtitle of your own.</source>
        <translation>Bifați &quot;%1&quot; pentru a da antetului raportului o imagine, un titlu și un subtitlu proprii.</translation>
    </message>
</context>
<context>
    <name>ReportPdfPreview</name>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>Previzualizarea PDF nu a putut fi încărcată.</translation>
    </message>
</context>
<context>
    <name>ScreenRegionSelector</name>
    <message>
        <source>Move the region or drag its edges, then take it with the toolbar&apos;s camera button. Escape cancels.</source>
        <translation>Mutați regiunea sau trageți de marginile ei, apoi preluați-o cu butonul cameră din bara de instrumente. Escape anulează.</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>Trageți peste ecran pentru a marca regiunea. Escape anulează.</translation>
    </message>
</context>
<context>
    <name>SealedCopies</name>
    <message>
        <source>The values shown here are read from the copy in the case folder, not from the sealed package.</source>
        <translation>Valorile afișate aici sunt citite din copia din dosarul cazului, nu din pachetul sigilat.</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file: %1</source>
        <translation>Copia din dosarul cazului diferă de fișierul sigilat: %1</translation>
    </message>
    <message>
        <source>At the last integrity check, the copy in the case folder differed from the sealed file: %1</source>
        <translation>La ultima verificare a integrității, copia din dosarul cazului diferea de fișierul sigilat: %1</translation>
    </message>
    <message>
        <source>The copy is no longer in the case folder.</source>
        <translation>Copia nu mai este în dosarul cazului.</translation>
    </message>
    <message>
        <source>The copy matches the sealed file now; the next integrity check will clear the mark.</source>
        <translation>Copia corespunde acum fișierului sigilat; următoarea verificare a integrității va elimina marcajul.</translation>
    </message>
    <message>
        <source>SHA2_256 of the sealed file: %1</source>
        <translation>SHA2_256 al fișierului sigilat: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy at the check: %1</source>
        <translation>SHA2_256 al copiei la verificare: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy now: %1</source>
        <translation>SHA2_256 al copiei acum: %1</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Processing</source>
        <translation>Se procesează</translation>
    </message>
    <message>
        <source>Closing review window...</source>
        <translation>Se închide fereastra de examinare...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Close review window</source>
        <translation>Închide fereastra de examinare</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Deschide un tichet de asistență</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Raportează o eroare</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Solicită o funcție nouă</translation>
    </message>
    <message>
        <source>Support
Ticket</source>
        <translation>Tichet de
asistență</translation>
    </message>
    <message>
        <source>New
Feature
Request</source>
        <translation>Solicitare
de funcție
nouă</translation>
    </message>
    <message>
        <source>Report
a Bug</source>
        <translation>Raportează
o eroare</translation>
    </message>
</context>
<context>
    <name>TextArea</name>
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
        <source>Select All</source>
        <translation>Selectează tot</translation>
    </message>
</context>
<context>
    <name>UntrustedStampText</name>
    <message>
        <source>Signed by %1 at %2.</source>
        <translation>Semnată de %1 la %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate to %1.</source>
        <translation>Pentru a avea încredere în acea autoritate, adăugați certificatul ei de CA în %1.</translation>
    </message>
    <message>
        <source>the case summary (%1)</source>
        <translation>rezumatul cazului (%1)</translation>
    </message>
    <message>
        <source>the archive of acquisition %1 (%2)</source>
        <translation>arhiva achiziției %1 (%2)</translation>
    </message>
    <message>
        <source>the package of evidence %1 (%2)</source>
        <translation>pachetul probei %1 (%2)</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate %1 to %2.</source>
        <translation>Pentru a avea încredere în acea autoritate, adăugați certificatul ei de CA %1 în %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add the certificate of its CA %1 to %2. The time stamp does not carry that certificate, so its fingerprint cannot be shown here: take it from the authority.</source>
        <translation>Pentru a avea încredere în acea autoritate, adăugați certificatul CA-ului ei %1 în %2. Marca temporală nu conține acel certificat, așa că amprenta lui nu poate fi afișată aici: obțineți-o de la autoritate.</translation>
    </message>
    <message>
        <source>%1 (SHA2_256 fingerprint %2)</source>
        <translation>%1 (amprentă SHA2_256 %2)</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>QUORVEX CLOUD</source>
        <translation>QUORVEX CLOUD</translation>
    </message>
    <message>
        <source>QUORVEX</source>
        <translation>QUORVEX</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>AȘTEPTAȚI</translation>
    </message>
    <message>
        <source>Please finish or cancel the case file operation before closing Quorvex.</source>
        <translation>Finalizați sau anulați operațiunea asupra fișierelor cazului înainte de a închide Quorvex.</translation>
    </message>
    <message>
        <source>Review required before use</source>
        <translation>Examinare necesară înainte de utilizare</translation>
    </message>
    <message>
        <source>This acquisition may contain unexpected issues (e.g., playback or capture anomalies). Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Această achiziție poate conține probleme neașteptate (de exemplu, anomalii de redare sau de captură). Examinați rezultatele achiziției înainte de a le utiliza extern sau de a le prezenta unui judecător.</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>Se pregătește examinarea achiziției</translation>
    </message>
    <message>
        <source>CLOSURE RECORD UNREADABLE</source>
        <translation>ÎNREGISTRAREA ÎNCHIDERII NU POATE FI CITITĂ</translation>
    </message>
    <message>
        <source>SET ASIDE</source>
        <translation>PUNE DEOPARTE</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>PĂSTREAZĂ</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import reușit</translation>
    </message>
    <message>
        <source>Case Successfully Imported</source>
        <translation>Caz importat cu succes</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>Se închide cazul</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Eroare de import</translation>
    </message>
    <message>
        <source>Drop one case archive at a time.</source>
        <translation>Plasați câte o arhivă de caz pe rând.</translation>
    </message>
    <message>
        <source>Close Quorvex</source>
        <translation>Închide Quorvex</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nume de utilizator:</translation>
    </message>
    <message>
        <source>SYSTEM TIME:</source>
        <translation>ORA SISTEMULUI:</translation>
    </message>
    <message>
        <source>QUORVEX VIEWER - Ver. %1</source>
        <translation>QUORVEX VIEWER - Vers. %1</translation>
    </message>
    <message>
        <source>%1 - Ver. %2</source>
        <translation>%1 - Vers. %2</translation>
    </message>
    <message>
        <source>Review Later</source>
        <translation>Revizuiți mai târziu</translation>
    </message>
    <message>
        <source>Review Now</source>
        <translation>Revizuiți acum</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>Parola a fost greșită. Introduceți-o din nou.</translation>
    </message>
    <message>
        <source>This acquisition was completed with these issues:
%1

Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Această achiziție s-a încheiat cu aceste probleme:
%1

Examinați rezultatele achiziției înainte de a le utiliza extern sau de a le prezenta unui judecător.</translation>
    </message>
    <message>
        <source>The case package was closed with a password: type it to import the case.</source>
        <translation>Pachetul cazului a fost închis cu o parolă: introduceți-o pentru a importa cazul.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the acquisition.</source>
        <translation>Cazul a fost închis cu o parolă: introduceți-o pentru a exporta achiziția.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the evidence.</source>
        <translation>Cazul a fost închis cu o parolă: introduceți-o pentru a exporta proba.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to open the acquisition for review.</source>
        <translation>Cazul a fost închis cu o parolă: introduceți-o pentru a deschide achiziția pentru examinare.</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close window</source>
        <translation>Închide fereastra</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimizează fereastra</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Restabilește fereastra</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximizează fereastra</translation>
    </message>
</context>
</TS>
