<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>AcquisitionEvidence</name>
    <message>
        <source>Compressing
%1%</source>
        <translation>Se comprimă
%1%</translation>
    </message>
    <message>
        <source>Hashing...</source>
        <translation>Se calculează hash-ul...</translation>
    </message>
    <message>
        <source>Integrity list failed. Existing evidence artifacts were preserved.</source>
        <translation>Lista de integritate a eșuat. Artefactele de probă existente au fost păstrate.</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Se comprimă</translation>
    </message>
    <message>
        <source>Compression failed. Original evidence was preserved.</source>
        <translation>Comprimarea a eșuat. Proba originală a fost păstrată.</translation>
    </message>
    <message>
        <source>Creating
Report...</source>
        <translation>Se creează
raportul...</translation>
    </message>
    <message>
        <source>Final package compression failed. Component files were preserved.</source>
        <translation>Comprimarea pachetului final a eșuat. Fișierele componente au fost păstrate.</translation>
    </message>
    <message>
        <source>Package validation failed. Original evidence was preserved.</source>
        <translation>Validarea pachetului a eșuat. Proba originală a fost păstrată.</translation>
    </message>
    <message>
        <source>Database write failed. Existing evidence artifacts were preserved.</source>
        <translation>Scrierea în baza de date a eșuat. Artefactele de probă existente au fost păstrate.</translation>
    </message>
    <message>
        <source>Final
Steps...</source>
        <translation>Pași
finali...</translation>
    </message>
    <message>
        <source>MSHTML...</source>
        <translation>MSHTML...</translation>
    </message>
    <message>
        <source>Dump
Images...</source>
        <translation>Se extrag
imaginile...</translation>
    </message>
    <message>
        <source>Dump
Video/...</source>
        <translation>Se extrage
video/...</translation>
    </message>
    <message>
        <source>WHOIS...</source>
        <translation>WHOIS...</translation>
    </message>
    <message>
        <source>Robots...</source>
        <translation>Robots...</translation>
    </message>
    <message>
        <source>Sitemap...</source>
        <translation>Harta site-ului...</translation>
    </message>
    <message>
        <source>Downloading
Dual...</source>
        <translation>Se descarcă
vizualizarea dublă...</translation>
    </message>
    <message>
        <source>Splitting
to PDF...</source>
        <translation>Se împarte
în PDF...</translation>
    </message>
    <message>
        <source>Domain information could not be saved: %1</source>
        <translation>Informațiile despre domeniu nu au putut fi salvate: %1</translation>
    </message>
    <message>
        <source>Domain information could not be saved. Existing evidence artifacts were preserved.</source>
        <translation>Informațiile despre domeniu nu au putut fi salvate. Artefactele de probă existente au fost păstrate.</translation>
    </message>
    <message>
        <source>Timestamp...</source>
        <translation>Marcă temporală...</translation>
    </message>
</context>
<context>
    <name>AcquisitionHeader</name>
    <message>
        <source>EVIDENCE ID:</source>
        <translation>ID PROBĂ:</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>ID ACHIZ.:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>DURATION:</source>
        <translation>DURATĂ:</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>ORA:</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationModel</name>
    <message>
        <source>Acquisition information could not be loaded.</source>
        <translation>Informațiile despre achiziție nu au putut fi încărcate.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationPanel</name>
    <message>
        <source>Acquisition Information</source>
        <translation>Informații despre achiziție</translation>
    </message>
    <message>
        <source>Refresh Acquisition Information</source>
        <translation>Reîmprospătează informațiile despre achiziție</translation>
    </message>
    <message>
        <source>Close Acquisition Information</source>
        <translation>Închide informațiile despre achiziție</translation>
    </message>
    <message>
        <source>Total disk usage</source>
        <translation>Utilizare totală a discului</translation>
    </message>
    <message>
        <source>Disk space left</source>
        <translation>Spațiu liber pe disc</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIP</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIUNE</translation>
    </message>
    <message>
        <source>Evidences in the current acquisition</source>
        <translation>Probele din achiziția curentă</translation>
    </message>
    <message>
        <source>No evidence has been collected yet.</source>
        <translation>Nu a fost colectată încă nicio probă.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Social info</source>
        <translation>Informații sociale</translation>
    </message>
</context>
<context>
    <name>AcquisitionPanel</name>
    <message>
        <source>Quorvex Browser</source>
        <translation>Browser Quorvex</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Se înregistrează</translation>
    </message>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>Înregistratorul video nu a putut porni; videoclipul nu va fi înregistrat.</translation>
    </message>
    <message>
        <source>Evidence comment</source>
        <translation>Comentariul probei</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captură de ecran</translation>
    </message>
</context>
<context>
    <name>AcquisitionStartupClient</name>
    <message>
        <source>The acquisition manager did not confirm startup readiness.</source>
        <translation>Managerul de achiziții nu a confirmat că este pregătit pentru pornire.</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimeline</name>
    <message>
        <source>The artifact preview is unavailable.</source>
        <translation>Previzualizarea artefactului nu este disponibilă.</translation>
    </message>
    <message>
        <source>Cookie</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>TLS certificate</source>
        <translation>Certificat TLS</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Probă</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation>Înregistrare video</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Eveniment</translation>
    </message>
    <message>
        <source>Unknown UTC</source>
        <translation>UTC necunoscut</translation>
    </message>
    <message>
        <source>The complete source record is unavailable.</source>
        <translation>Înregistrarea sursă completă nu este disponibilă.</translation>
    </message>
    <message>
        <source>Complete timeline event details copied to clipboard.</source>
        <translation>Detaliile complete ale evenimentului din cronologie au fost copiate în clipboard.</translation>
    </message>
    <message>
        <source>The artifact preview provider is unavailable.</source>
        <translation>Furnizorul de previzualizări ale artefactelor nu este disponibil.</translation>
    </message>
    <message>
        <source>The artifact preview could not be loaded.</source>
        <translation>Previzualizarea artefactului nu a putut fi încărcată.</translation>
    </message>
    <message>
        <source>No events available for this source</source>
        <translation>Nu există evenimente disponibile pentru această sursă</translation>
    </message>
    <message>
        <source>Shown on timeline</source>
        <translation>Afișat în cronologie</translation>
    </message>
    <message>
        <source>Hidden from timeline</source>
        <translation>Ascuns din cronologie</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookie-uri</translation>
    </message>
    <message>
        <source>TLS certificates</source>
        <translation>Certificate TLS</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videoclip</translation>
    </message>
    <message>
        <source>wheel to zoom · drag to pan</source>
        <translation>rotița pentru zoom · trageți pentru deplasare</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Micșorează</translation>
    </message>
    <message>
        <source>Timeline zoom</source>
        <translation>Zoom cronologie</translation>
    </message>
    <message>
        <source>Higher values show a shorter time span</source>
        <translation>Valorile mai mari afișează un interval de timp mai scurt</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Mărește</translation>
    </message>
    <message>
        <source>Fit the complete acquisition</source>
        <translation>Încadrează întreaga achiziție</translation>
    </message>
    <message>
        <source>%1 around event</source>
        <translation>%1 în jurul evenimentului</translation>
    </message>
    <message>
        <source>first %1 of recording</source>
        <translation>primele %1 din înregistrare</translation>
    </message>
    <message>
        <source>last %1 of recording</source>
        <translation>ultimele %1 din înregistrare</translation>
    </message>
    <message>
        <source>%1 · event %2 · clip %3–%4 · estimated UTC alignment</source>
        <translation>%1 · eveniment %2 · secvență %3–%4 · aliniere UTC estimată</translation>
    </message>
    <message>
        <source>LOADING ARTIFACT PREVIEW</source>
        <translation>SE ÎNCARCĂ PREVIZUALIZAREA ARTEFACTULUI</translation>
    </message>
    <message>
        <source>ARTIFACT INTEGRITY MISMATCH</source>
        <translation>INTEGRITATEA ARTEFACTULUI NU CORESPUNDE</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW UNAVAILABLE</source>
        <translation>PREVIZUALIZAREA ARTEFACTULUI NU ESTE DISPONIBILĂ</translation>
    </message>
    <message>
        <source>The evidence image could not be decoded.</source>
        <translation>Imaginea probei nu a putut fi decodificată.</translation>
    </message>
    <message>
        <source>Selected evidence artifact preview</source>
        <translation>Previzualizarea artefactului de probă selectat</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW</source>
        <translation>PREVIZUALIZARE ARTEFACT</translation>
    </message>
    <message>
        <source>Preview file: %1</source>
        <translation>Fișier de previzualizare: %1</translation>
    </message>
    <message>
        <source>TRUNCATED</source>
        <translation>TRUNCHIAT</translation>
    </message>
    <message>
        <source>HASH VERIFIED</source>
        <translation>HASH VERIFICAT</translation>
    </message>
    <message>
        <source>Image preview of %1</source>
        <translation>Previzualizarea imaginii %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence image preview</source>
        <translation>Previzualizarea imaginii probei, cu hash verificat</translation>
    </message>
    <message>
        <source>Evidence image preview; no verification hash was available</source>
        <translation>Previzualizarea imaginii probei; nu a fost disponibil niciun hash de verificare</translation>
    </message>
    <message>
        <source>Loading image preview…</source>
        <translation>Se încarcă previzualizarea imaginii…</translation>
    </message>
    <message>
        <source>Video artifact preview of %1</source>
        <translation>Previzualizarea artefactului video %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence video playback</source>
        <translation>Redarea videoclipului probei, cu hash verificat</translation>
    </message>
    <message>
        <source>Evidence video playback; no verification hash was available</source>
        <translation>Redarea videoclipului probei; nu a fost disponibil niciun hash de verificare</translation>
    </message>
    <message>
        <source>Plain text preview of %1</source>
        <translation>Previzualizare text simplu pentru %1</translation>
    </message>
    <message>
        <source>The displayed artifact text is truncated</source>
        <translation>Textul afișat al artefactului este trunchiat</translation>
    </message>
    <message>
        <source>Complete artifact text</source>
        <translation>Textul complet al artefactului</translation>
    </message>
    <message>
        <source>EMPTY TEXT ARTIFACT</source>
        <translation>ARTEFACT TEXT GOL</translation>
    </message>
    <message>
        <source>The selected text artifact is empty</source>
        <translation>Artefactul text selectat este gol</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE</source>
        <translation>CRONOLOGIA ACHIZIȚIEI</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE UNAVAILABLE</source>
        <translation>CRONOLOGIA ACHIZIȚIEI NU ESTE DISPONIBILĂ</translation>
    </message>
    <message>
        <source>The acquisition evidence database could not be read.</source>
        <translation>Baza de date a probelor achiziției nu a putut fi citită.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIP</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EVENIMENT</translation>
    </message>
    <message>
        <source>CONTEXT</source>
        <translation>CONTEXT</translation>
    </message>
    <message>
        <source>Events in timeline cluster</source>
        <translation>Evenimentele din grupul cronologiei</translation>
    </message>
    <message>
        <source>EVENT DETAILS</source>
        <translation>DETALIILE EVENIMENTULUI</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>Show video for %1</source>
        <translation>Afișează videoclipul pentru %1</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAZĂ TOT</translation>
    </message>
    <message>
        <source>Copy complete event details</source>
        <translation>Copiază detaliile complete ale evenimentului</translation>
    </message>
    <message>
        <source>Complete selected timeline event details</source>
        <translation>Detaliile complete ale evenimentului selectat din cronologie</translation>
    </message>
    <message>
        <source>SELECT AN EVENT ON THE TIMELINE</source>
        <translation>SELECTAȚI UN EVENIMENT DIN CRONOLOGIE</translation>
    </message>
    <message>
        <source>Choose a cookie event, runtime TLS certificate observation, video recording boundary, or primary evidence artifact to inspect its complete source record. Visual proximity does not by itself establish causality.</source>
        <translation>Alegeți un eveniment de cookie, o observație de certificat TLS din timpul rulării, o limită a înregistrării video sau un artefact de probă principal pentru a inspecta înregistrarea sursă completă. Apropierea vizuală nu stabilește, prin ea însăși, o relație de cauzalitate.</translation>
    </message>
    <message>
        <source>Activate to inspect complete event details</source>
        <translation>Activați pentru a inspecta detaliile complete ale evenimentului</translation>
    </message>
    <message>
        <source>Activate to show this event group as a table</source>
        <translation>Activați pentru a afișa acest grup de evenimente ca tabel</translation>
    </message>
    <message>
        <source>VIDEO CONTEXT · %1</source>
        <translation>CONTEXT VIDEO · %1</translation>
    </message>
    <message>
        <source>Close video context</source>
        <translation>Închide contextul video</translation>
    </message>
    <message numerus="yes">
        <source>%n events · %1</source>
        <translation>
            <numerusform>%n eveniment · %1</numerusform>
            <numerusform>%n evenimente · %1</numerusform>
            <numerusform>%n de evenimente · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n eveniment, %1</numerusform>
            <numerusform>%n evenimente, %1</numerusform>
            <numerusform>%n de evenimente, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events
%1
Activate to show event table</source>
        <translation>
            <numerusform>%n eveniment
%1
Activați pentru a afișa tabelul evenimentelor</numerusform>
            <numerusform>%n evenimente
%1
Activați pentru a afișa tabelul evenimentelor</numerusform>
            <numerusform>%n de evenimente
%1
Activați pentru a afișa tabelul evenimentelor</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole acquisition is in view.</source>
        <translation>Întreaga achiziție este vizibilă.</translation>
    </message>
    <message>
        <source>The timeline shows its shortest time span.</source>
        <translation>Cronologia afișează cel mai scurt interval de timp al său.</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>OBSERVAT</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimelineModel</name>
    <message>
        <source>STARTED</source>
        <translation>PORNITĂ</translation>
    </message>
    <message>
        <source>ENDED</source>
        <translation>ÎNCHEIATĂ</translation>
    </message>
    <message>
        <source>Chain of custody #%1</source>
        <translation>Lanțul de custodie nr. %1</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Show URL</source>
        <translation>Afișează URL-ul</translation>
    </message>
    <message>
        <source>Show UAS</source>
        <translation>Afișează agenții utilizator</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>Vizualizare dublă</translation>
    </message>
    <message>
        <source>Show Cookies</source>
        <translation>Afișează cookie-urile</translation>
    </message>
    <message>
        <source>Show Certs</source>
        <translation>Afișează certificatele</translation>
    </message>
</context>
<context>
    <name>AutoscrollFlows</name>
    <message>
        <source>No Scrollable elements found on this page.</source>
        <translation>Nu au fost găsite elemente derulabile pe această pagină.</translation>
    </message>
    <message>
        <source>You are accessing an unsupported version of Telegram Web for autoscroll.
Please change to A version of Telegram and proceed with the acquisition.</source>
        <translation>Accesați o versiune de Telegram Web neacceptată pentru derularea automată.
Treceți la versiunea A de Telegram și continuați achiziția.</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Unable to start acquisition</source>
        <translation>Achiziția nu poate începe</translation>
    </message>
    <message>
        <source>Unable to save the Quorvex startup configuration.</source>
        <translation>Configurația de pornire Quorvex nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>Quorvex services are unavailable.</source>
        <translation>Serviciile Quorvex nu sunt disponibile.</translation>
    </message>
    <message>
        <source>The acquisition has not started. Retry to check again, or Close to cancel.</source>
        <translation>Achiziția nu a început. Alegeți Reîncearcă pentru a verifica din nou sau Închide pentru a anula.</translation>
    </message>
</context>
<context>
    <name>BrowserContextMenu</name>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reîncarcă</translation>
    </message>
    <message>
        <source>Open Link in New Tab</source>
        <translation>Deschide linkul într-o filă nouă</translation>
    </message>
    <message>
        <source>Copy Link URL</source>
        <translation>Copiază URL-ul linkului</translation>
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
        <source>Copy Image</source>
        <translation>Copiază imaginea</translation>
    </message>
    <message>
        <source>Copy Image URL</source>
        <translation>Copiază URL-ul imaginii</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Derulează</translation>
    </message>
    <message>
        <source>Scroll Element</source>
        <translation>Derulează elementul</translation>
    </message>
</context>
<context>
    <name>BrowserOptions</name>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Mergi la URL</translation>
    </message>
</context>
<context>
    <name>CaptureOptions</name>
    <message>
        <source>Screenshot</source>
        <translation>Captură de ecran</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Regiune manuală</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Captură de pagină</translation>
    </message>
    <message>
        <source>Autoscroll Page</source>
        <translation>Derulare automată a paginii</translation>
    </message>
    <message>
        <source>Autoscroll Element</source>
        <translation>Derulare automată a elementului</translation>
    </message>
    <message>
        <source>Web Crawler</source>
        <translation>Crawler web</translation>
    </message>
    <message>
        <source>Check Video</source>
        <translation>Verifică videoclipul</translation>
    </message>
    <message>
        <source>Video Checking...</source>
        <translation>Se verifică videoclipul...</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Niciun videoclip</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Descarcă videoclipul</translation>
    </message>
    <message>
        <source>Take a picture of the current app window
Shortcut: Ctrl+Alt+S</source>
        <translation>Realizează o imagine a ferestrei curente a aplicației
Comandă rapidă: Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Select a custom area of the app window to capture
Shortcut: Ctrl+Alt+R</source>
        <translation>Selectează o zonă personalizată a ferestrei aplicației pentru captură
Comandă rapidă: Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Capture the page from the top to the current scroll position
Shortcut: Ctrl+Alt+P</source>
        <translation>Capturează pagina de la început până la poziția curentă de derulare
Comandă rapidă: Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full page until the end
Shortcut: Ctrl+Alt+A</source>
        <translation>Derulează automat și capturează întreaga pagină până la sfârșit
Comandă rapidă: Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full content of a scrollable element
Shortcut: Ctrl+Alt+E</source>
        <translation>Derulează automat și capturează întregul conținut al unui element derulabil
Comandă rapidă: Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Capture pageshots of all links on the current page that belong to the same domain
Shortcut: Ctrl+Alt+W</source>
        <translation>Realizează capturi de pagină pentru toate linkurile din pagina curentă care aparțin aceluiași domeniu
Comandă rapidă: Ctrl+Alt+W</translation>
    </message>
    <message>
        <source>Check whether the current page contains a downloadable video</source>
        <translation>Verifică dacă pagina curentă conține un videoclip descărcabil</translation>
    </message>
    <message>
        <source>Checking whether the current page contains a downloadable video</source>
        <translation>Se verifică dacă pagina curentă conține un videoclip descărcabil</translation>
    </message>
    <message>
        <source>No downloadable video was found on the current page</source>
        <translation>Nu a fost găsit niciun videoclip descărcabil pe pagina curentă</translation>
    </message>
    <message>
        <source>Download the video found on the current page</source>
        <translation>Descarcă videoclipul găsit pe pagina curentă</translation>
    </message>
    <message>
        <source>The page is being searched for scrollable elements.</source>
        <translation>Pagina este căutată pentru elemente derulabile.</translation>
    </message>
    <message>
        <source>A dialog covers the page: capture it with Autoscroll Element.</source>
        <translation>Un dialog acoperă pagina: capturați-l cu „Derulare automată a elementului”.</translation>
    </message>
    <message>
        <source>The page has no scrollable element to capture.</source>
        <translation>Pagina nu are niciun element derulabil de capturat.</translation>
    </message>
    <message>
        <source>Videos are not checked or downloaded over I2P.</source>
        <translation>Videoclipurile nu sunt verificate și nici descărcate prin I2P.</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMail</name>
    <message>
        <source>Screenshot</source>
        <translation>Captură de ecran</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Regiune manuală</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMobile</name>
    <message>
        <source>Screenshot</source>
        <translation>Captură de ecran</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Regiune manuală</translation>
    </message>
</context>
<context>
    <name>CaptureProblemNotices</name>
    <message>
        <source>The session goes on; the chain of custody and the report will name the failure. To capture the traffic, end this acquisition, fix the cause and start a new one.</source>
        <translation>Sesiunea continuă; lanțul de custodie și raportul vor numi eșecul. Pentru a captura traficul, încheiați această achiziție, remediați cauza și porniți una nouă.</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1: %2

The request and response bodies from then on are not stored, and the HAR entries hold none. The session goes on; the chain of custody and the report name the stop. To keep the bodies, end this acquisition, free disk space or fix the cause, and start a new one.</source>
        <translation>Depozitul de trafic a încetat să scrie la %1: %2

Conținutul cererilor și răspunsurilor de atunci nu este salvat, iar intrările HAR nu conțin niciunul. Sesiunea continuă; lanțul de custodie și raportul numesc oprirea. Pentru a păstra conținutul, încheiați această achiziție, eliberați spațiu pe disc sau remediați cauza și porniți una nouă.</translation>
    </message>
    <message>
        <source>The traffic of a tab is not captured, from %1 (%2): %3

Its requests, responses and cookies are not in the HAR. The session goes on; the chain of custody and the report name the tab. To capture the page, close this tab and open its address with the New tab action.</source>
        <translation>Traficul unei file nu este capturat de la %1 (%2): %3

Cererile, răspunsurile și cookie-urile ei nu sunt în HAR. Sesiunea continuă; lanțul de custodie și raportul numesc fila. Pentru a captura pagina, închideți această filă și deschideți adresa ei cu acțiunea Filă nouă.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: once the cause is fixed (free disk space, a folder that takes files), take the capture again.</source>
        <translation>Proba este incompletă și nu este sigilată; lanțul de custodie indică eșecul. Sesiunea continuă: după ce remediați cauza (spațiu liber pe disc, un dosar care acceptă fișiere), refaceți captura.</translation>
    </message>
    <message>
        <source>The case manager ended at %1, during this acquisition.

What was captured is kept: the case manager seals it as an interrupted acquisition when it starts again. The session ends now; start the case manager again to seal the acquisition.</source>
        <translation>Managerul de cazuri s-a încheiat la %1, în timpul acestei achiziții.

Ce a fost capturat se păstrează: managerul de cazuri îl sigilează ca achiziție întreruptă când pornește din nou. Sesiunea se încheie acum; porniți din nou managerul de cazuri pentru a sigila achiziția.</translation>
    </message>
    <message>
        <source>The session goes on; the chain of custody names the failure. Search logs in again: mails can be listed and downloaded once the server accepts the login. To use other account values, end this acquisition and start a new one with them.</source>
        <translation>Sesiunea continuă; lanțul de custodie numește eșecul. Caută se autentifică din nou: e-mailurile pot fi listate și descărcate după ce serverul acceptă autentificarea. Pentru a folosi alte valori ale contului, încheiați această achiziție și porniți una nouă cu ele.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: try the download again.</source>
        <translation>Proba este incompletă și nu este sigilată; lanțul de custodie indică eșecul. Sesiunea continuă: refaceți descărcarea.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure.</source>
        <translation>Proba este incompletă și nu este sigilată; lanțul de custodie indică eșecul.</translation>
    </message>
    <message>
        <source>Nothing was captured of this address and no evidence was made of it; the chain of custody names why. The unattended capture goes on without it.</source>
        <translation>Nu s-a capturat nimic de la această adresă și nu s-a creat nicio probă a ei; lanțul de custodie indică motivul. Captura nesupravegheată continuă fără ea.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody names each marked mail that was not acquired. The session goes on: once the server can be reached and accepts the login, mark those mails and download them again.</source>
        <translation>E-mailurile achiziționate înainte se păstrează, iar lanțul de custodie numește fiecare e-mail marcat care nu a fost achiziționat. Sesiunea continuă: după ce serverul poate fi contactat și acceptă autentificarea, marcați acele e-mailuri și descărcați-le din nou.</translation>
    </message>
    <message>
        <source>No evidence was made of the video: the files recorded for it were removed, each named in the chain of custody. The session goes on.</source>
        <translation>Nu s-a creat nicio probă din videoclip: fișierele înregistrate pentru el au fost eliminate, fiecare numit în lanțul de custodie. Sesiunea continuă.</translation>
    </message>
    <message>
        <source>The pages captured before are kept, each as an evidence of its own; the chain of custody names the crawl&apos;s course. To capture the pages that were not visited, open them and take their captures, or start the crawl again.</source>
        <translation>Paginile capturate înainte se păstrează, fiecare ca probă separată; lanțul de custodie arată desfășurarea explorării. Pentru a captura paginile nevizitate, deschideți-le și capturați-le, sau porniți din nou explorarea.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody and the errors file name each marked mail that was not acquired. The session ends: to acquire those mails, start a new acquisition and download them there.</source>
        <translation>E-mailurile achiziționate înainte se păstrează, iar lanțul de custodie și jurnalul erorilor achiziției numesc fiecare e-mail marcat care nu a fost achiziționat. Sesiunea se încheie: pentru a achiziționa acele e-mailuri, porniți o achiziție nouă și descărcați-le acolo.</translation>
    </message>
</context>
<context>
    <name>ChainOfCustodyBox</name>
    <message>
        <source>Chain of Custody</source>
        <translation>Lanțul de custodie</translation>
    </message>
</context>
<context>
    <name>Comment</name>
    <message>
        <source>Evidence comment</source>
        <translation>Comentariul probei</translation>
    </message>
    <message>
        <source>Enter a comment</source>
        <translation>Introduceți un comentariu</translation>
    </message>
    <message>
        <source>Enter - close dialog</source>
        <translation>Enter - închide dialogul</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Nu mai întreba</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Container</name>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>Înregistratorul video nu a putut porni; videoclipul nu va fi înregistrat.</translation>
    </message>
    <message>
        <source>Change User Agent</source>
        <translation>Schimbă agentul utilizator</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>introduceți agentul utilizator</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Apăsați OK pentru a schimba agentul utilizator sau Anulează pentru a reveni la prezentarea generală a cazului.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturează</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Oprește achiziția</translation>
    </message>
    <message>
        <source>Expand Web Archive</source>
        <translation>Extinde arhiva web</translation>
    </message>
    <message>
        <source>Web Archive</source>
        <translation>Arhivă web</translation>
    </message>
    <message>
        <source>Acquisition Info</source>
        <translation>Informații despre achiziție</translation>
    </message>
</context>
<context>
    <name>ContainerMobile</name>
    <message>
        <source>Welcome
%1
%2</source>
        <translation>Bun venit
%1
%2</translation>
    </message>
</context>
<context>
    <name>ContainerScreen</name>
    <message>
        <source>Starting recording</source>
        <translation>Se pornește înregistrarea</translation>
    </message>
    <message>
        <source>Finishing acquisition</source>
        <translation>Se finalizează achiziția</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Captura de ecran a eșuat</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captură de ecran</translation>
    </message>
    <message>
        <source>Region screenshot</source>
        <translation>Captură de ecran a unei regiuni</translation>
    </message>
    <message>
        <source>Stop acquisition</source>
        <translation>Oprește achiziția</translation>
    </message>
    <message>
        <source>The acquisition is ending.</source>
        <translation>Achiziția se încheie.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>O captură este în desfășurare: așteptați să se termine.</translation>
    </message>
    <message>
        <source>A region is being chosen.</source>
        <translation>Se alege o regiune.</translation>
    </message>
    <message>
        <source>The recording is starting.</source>
        <translation>Înregistrarea pornește.</translation>
    </message>
</context>
<context>
    <name>CookieDetailText</name>
    <message>
        <source>EVENT IDENTITY</source>
        <translation>IDENTITATEA EVENIMENTULUI</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secvență</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Tip eveniment</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Chromium change cause</source>
        <translation>Cauza modificării în Chromium</translation>
    </message>
    <message>
        <source>Metadata fidelity</source>
        <translation>Fidelitatea metadatelor</translation>
    </message>
    <message>
        <source>COOKIE IDENTITY AND PAYLOAD</source>
        <translation>IDENTITATEA ȘI CONȚINUTUL COOKIE-ULUI</translation>
    </message>
    <message>
        <source>Name (full)</source>
        <translation>Nume (complet)</translation>
    </message>
    <message>
        <source>Current value (full)</source>
        <translation>Valoare curentă (completă)</translation>
    </message>
    <message>
        <source>Previous value (full)</source>
        <translation>Valoare anterioară (completă)</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domeniu</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Path bytes (Base64)</source>
        <translation>Octeții căii (Base64)</translation>
    </message>
    <message>
        <source>Equivalence key (Base64)</source>
        <translation>Cheie de echivalență (Base64)</translation>
    </message>
    <message>
        <source>Strict unique key (Base64)</source>
        <translation>Cheie unică strictă (Base64)</translation>
    </message>
    <message>
        <source>COOKIE ATTRIBUTES</source>
        <translation>ATRIBUTELE COOKIE-ULUI</translation>
    </message>
    <message>
        <source>Session cookie</source>
        <translation>Cookie de sesiune</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistent</translation>
    </message>
    <message>
        <source>Secure attribute</source>
        <translation>Atributul Secure</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>Secure efectiv</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritate</translation>
    </message>
    <message>
        <source>Domain cookie</source>
        <translation>Cookie de domeniu</translation>
    </message>
    <message>
        <source>Host cookie</source>
        <translation>Cookie de gazdă</translation>
    </message>
    <message>
        <source>TIMESTAMPS</source>
        <translation>MĂRCI TEMPORALE</translation>
    </message>
    <message>
        <source>Created microseconds since Unix epoch</source>
        <translation>Creat, în microsecunde de la epoca Unix</translation>
    </message>
    <message>
        <source>Expires microseconds since Unix epoch</source>
        <translation>Expiră, în microsecunde de la epoca Unix</translation>
    </message>
    <message>
        <source>Last access microseconds since Unix epoch</source>
        <translation>Ultimul acces, în microsecunde de la epoca Unix</translation>
    </message>
    <message>
        <source>Last update microseconds since Unix epoch</source>
        <translation>Ultima actualizare, în microsecunde de la epoca Unix</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SURSĂ</translation>
    </message>
    <message>
        <source>Source scheme</source>
        <translation>Schema sursei</translation>
    </message>
    <message>
        <source>Source port</source>
        <translation>Portul sursei</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Tipul sursei</translation>
    </message>
    <message>
        <source>PARTITION KEY</source>
        <translation>CHEIE DE PARTIȚIE</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Partiționat</translation>
    </message>
    <message>
        <source>Derived partition key</source>
        <translation>Cheie de partiție derivată</translation>
    </message>
    <message>
        <source>Top-level site</source>
        <translation>Site de nivel superior</translation>
    </message>
    <message>
        <source>Site debug string</source>
        <translation>Șir de depanare al site-ului</translation>
    </message>
    <message>
        <source>Site opaque</source>
        <translation>Site opac</translation>
    </message>
    <message>
        <source>Has cross-site ancestor</source>
        <translation>Are un strămoș cross-site</translation>
    </message>
    <message>
        <source>Has nonce</source>
        <translation>Are nonce</translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation>Nonce</translation>
    </message>
    <message>
        <source>From script</source>
        <translation>Din script</translation>
    </message>
    <message>
        <source>Serializable</source>
        <translation>Serializabil</translation>
    </message>
    <message>
        <source>Forbids unpartitioned access</source>
        <translation>Interzice accesul nepartiționat</translation>
    </message>
    <message>
        <source>RECORDER DETAILS</source>
        <translation>DETALIILE ÎNREGISTRATORULUI</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalii</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>JSON-UL ÎNREGISTRĂRII PROBEI (FORMATAT)</translation>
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
        <translation>Observat</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creat</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiră</translation>
    </message>
    <message>
        <source>Last access</source>
        <translation>Ultimul acces</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Ultima actualizare</translation>
    </message>
</context>
<context>
    <name>CookieReview</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;indisponibil&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;gol&gt;</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Toate evenimentele</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adăugat</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizat</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminat</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Scriere fără modificări</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Instantaneu la pornire</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Toate profilurile</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divizat</translation>
    </message>
    <message>
        <source>All domains</source>
        <translation>Toate domeniile</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Căutați eveniment, profil, domeniu, nume sau valoare de cookie</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Caută evenimente de cookie</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Șterge căutarea de cookie-uri</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domeniu</translation>
    </message>
    <message>
        <source>Domain filter</source>
        <translation>Filtru de domeniu</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Eveniment</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtru de evenimente</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtru de profiluri</translation>
    </message>
    <message>
        <source>Cookie events in chronological order</source>
        <translation>Evenimentele de cookie în ordine cronologică</translation>
    </message>
    <message>
        <source>Cookie evidence unavailable</source>
        <translation>Probele de cookie nu sunt disponibile</translation>
    </message>
    <message>
        <source>COOKIE EVIDENCE UNAVAILABLE</source>
        <translation>PROBELE DE COOKIE NU SUNT DISPONIBILE</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>NICIUN EVENIMENT DE COOKIE ÎN VIZUALIZARE</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS</source>
        <translation>NICIUN EVENIMENT DE COOKIE</translation>
    </message>
    <message>
        <source>Cookie review model is not available.</source>
        <translation>Modelul de examinare a cookie-urilor nu este disponibil.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Modificați sau ștergeți filtrele active pentru a vedea alte evenimente.</translation>
    </message>
    <message>
        <source>The database is valid but contains no semantic cookie events.</source>
        <translation>Baza de date este validă, dar nu conține evenimente semantice de cookie.</translation>
    </message>
    <message>
        <source>NO DOMAIN</source>
        <translation>FĂRĂ DOMENIU</translation>
    </message>
    <message>
        <source>Change cause</source>
        <translation>Cauza modificării</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>FULL COOKIE EVENT DETAILS</source>
        <translation>DETALIILE COMPLETE ALE EVENIMENTULUI DE COOKIE</translation>
    </message>
    <message>
        <source>SELECT A COOKIE EVENT</source>
        <translation>SELECTAȚI UN EVENIMENT DE COOKIE</translation>
    </message>
    <message>
        <source>Choose an event from the domain and time list to inspect its complete evidence record.</source>
        <translation>Alegeți un eveniment din lista de domenii și ore pentru a inspecta înregistrarea completă a probei.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAZĂ TOT</translation>
    </message>
    <message>
        <source>Complete cookie event details</source>
        <translation>Detaliile complete ale evenimentului de cookie</translation>
    </message>
    <message>
        <source>No domain</source>
        <translation>Fără domeniu</translation>
    </message>
    <message>
        <source>(unnamed cookie)</source>
        <translation>(cookie fără nume)</translation>
    </message>
    <message>
        <source>UNSPECIFIED</source>
        <translation>NESPECIFICAT</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 din %n înregistrare corespunzătoare încărcată</numerusform>
            <numerusform>%1 din %n înregistrări corespunzătoare încărcate</numerusform>
            <numerusform>%1 din %n de înregistrări corespunzătoare încărcate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 din %n înregistrare încărcată</numerusform>
            <numerusform>%1 din %n înregistrări încărcate</numerusform>
            <numerusform>%1 din %n de înregistrări încărcate</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observat</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed cookie events</source>
        <translation>Copiază înregistrările complete ale tuturor evenimentelor de cookie din listă</translation>
    </message>
    <message numerus="yes">
        <source>%n cookie evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n înregistrare de probă de cookie copiată în clipboard; %1 dintre ele fără înregistrarea completă.</numerusform>
            <numerusform>%n înregistrări de probă de cookie copiate în clipboard; %1 dintre ele fără înregistrarea completă.</numerusform>
            <numerusform>%n de înregistrări de probă de cookie copiate în clipboard; %1 dintre ele fără înregistrarea completă.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete cookie evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n înregistrare completă de probă de cookie copiată în clipboard.</numerusform>
            <numerusform>%n înregistrări complete de probă de cookie copiate în clipboard.</numerusform>
            <numerusform>%n de înregistrări complete de probă de cookie copiate în clipboard.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieReviewModel</name>
    <message>
        <source>Cookie review database path is empty</source>
        <translation>Calea bazei de date de examinare a cookie-urilor este goală</translation>
    </message>
    <message>
        <source>Cookie review database does not exist: &apos;%1&apos;</source>
        <translation>Baza de date de examinare a cookie-urilor nu există: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot open cookie review database &apos;%1&apos; read-only: %2</source>
        <translation>Baza de date de examinare a cookie-urilor &apos;%1&apos; nu poate fi deschisă doar pentru citire: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for cookie review database &apos;%1&apos;: %2</source>
        <translation>Nu se poate activa modul doar interogare pentru baza de date de examinare a cookie-urilor &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; did not enter query-only mode</source>
        <translation>Baza de date de examinare a cookie-urilor &apos;%1&apos; nu a intrat în modul doar interogare</translation>
    </message>
    <message>
        <source>Cannot validate cookie review database &apos;%1&apos;: %2</source>
        <translation>Baza de date de examinare a cookie-urilor &apos;%1&apos; nu poate fi validată: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; failed quick_check: %2</source>
        <translation>Baza de date de examinare a cookie-urilor &apos;%1&apos; nu a trecut quick_check: %2</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>niciun rezultat</translation>
    </message>
    <message>
        <source>Cannot read cookie review schema version from &apos;%1&apos;: %2</source>
        <translation>Versiunea schemei de examinare a cookie-urilor nu poate fi citită din &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>Baza de date de examinare a cookie-urilor &apos;%1&apos; are versiunea de schemă %3 (%2); versiunea acceptată este %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>neacceptată</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>viitoare, neacceptată</translation>
    </message>
    <message>
        <source>Cannot inspect cookie review schema in &apos;%1&apos;: %2</source>
        <translation>Schema de examinare a cookie-urilor din &apos;%1&apos; nu poate fi inspectată: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; lacks required timeline_records columns: %2</source>
        <translation>Baza de date de examinare a cookie-urilor &apos;%1&apos; nu are coloanele obligatorii timeline_records: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review metadata from &apos;%1&apos;: %2</source>
        <translation>Metadatele de examinare a cookie-urilor nu pot fi citite din &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has an invalid artifact format &apos;%2&apos;</source>
        <translation>Baza de date de examinare a cookie-urilor &apos;%1&apos; are un format de artefact nevalid &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has invalid metadata schema version &apos;%2&apos;</source>
        <translation>Baza de date de examinare a cookie-urilor &apos;%1&apos; are o versiune nevalidă a schemei metadatelor &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Cannot count cookie events in &apos;%1&apos;: %2</source>
        <translation>Evenimentele de cookie din &apos;%1&apos; nu pot fi numărate: %2</translation>
    </message>
    <message>
        <source>Cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>Numărul de evenimente de cookie din &apos;%1&apos; este în afara intervalului acceptat</translation>
    </message>
    <message>
        <source>Cannot prepare filtered cookie event count for &apos;%1&apos;: %2</source>
        <translation>Nu se poate pregăti numărarea filtrată a evenimentelor de cookie pentru &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered cookie events in &apos;%1&apos;: %2</source>
        <translation>Evenimentele de cookie filtrate din &apos;%1&apos; nu pot fi numărate: %2</translation>
    </message>
    <message>
        <source>Filtered cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>Numărul filtrat de evenimente de cookie din &apos;%1&apos; este în afara intervalului acceptat</translation>
    </message>
    <message>
        <source>Cannot read cookie domains from &apos;%1&apos;: %2</source>
        <translation>Domeniile cookie-urilor nu pot fi citite din &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading cookie domains from &apos;%1&apos;: %2</source>
        <translation>Citirea domeniilor cookie-urilor din &apos;%1&apos; nu poate fi finalizată: %2</translation>
    </message>
    <message>
        <source>Cannot prepare cookie review summary query for &apos;%1&apos;: %2</source>
        <translation>Nu se poate pregăti interogarea de rezumat a examinării cookie-urilor pentru &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review summaries from &apos;%1&apos;: %2</source>
        <translation>Rezumatele examinării cookie-urilor nu pot fi citite din &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review summary cursor for &apos;%1&apos; is not available</source>
        <translation>Cursorul de rezumat al examinării cookie-urilor pentru &apos;%1&apos; nu este disponibil</translation>
    </message>
    <message>
        <source>Cannot continue reading cookie summaries from &apos;%1&apos;: %2</source>
        <translation>Citirea rezumatelor cookie-urilor din &apos;%1&apos; nu poate continua: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; ended after %2 of %3 expected events</source>
        <translation>Baza de date de examinare a cookie-urilor &apos;%1&apos; s-a încheiat după %2 din %3 evenimente așteptate</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; returned %2 of %3 requested events</source>
        <translation>Baza de date de examinare a cookie-urilor &apos;%1&apos; a returnat %2 din %3 evenimente solicitate</translation>
    </message>
    <message>
        <source>Cookie review row %1 is outside the loaded range</source>
        <translation>Rândul %1 al examinării cookie-urilor este în afara intervalului încărcat</translation>
    </message>
    <message>
        <source>Cookie review database is not available</source>
        <translation>Baza de date de examinare a cookie-urilor nu este disponibilă</translation>
    </message>
    <message>
        <source>Cannot prepare cookie detail query for &apos;%1&apos;: %2</source>
        <translation>Nu se poate pregăti interogarea detaliilor cookie-urilor pentru &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie details from &apos;%1&apos;: %2</source>
        <translation>Detaliile cookie-urilor nu pot fi citite din &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 is missing from &apos;%3&apos;</source>
        <translation>Rularea &apos;%1&apos; a evenimentelor de cookie, secvența %2, lipsește din &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Cookie event identity run &apos;%1&apos; sequence %2 is not unique in &apos;%3&apos;</source>
        <translation>Rularea de identitate &apos;%1&apos; a evenimentelor de cookie, secvența %2, nu este unică în &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 has invalid evidence JSON in &apos;%3&apos;: %4</source>
        <translation>Rularea &apos;%1&apos; a evenimentelor de cookie, secvența %2, are JSON de probă nevalid în &apos;%3&apos;: %4</translation>
    </message>
</context>
<context>
    <name>CookieTimeline</name>
    <message>
        <source>All domains</source>
        <translation>Toate domeniile</translation>
    </message>
    <message>
        <source>View cleared. The append-only evidence timeline was not deleted.</source>
        <translation>Vizualizare ștearsă. Cronologia probelor (doar cu adăugare) nu a fost ștearsă.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>Ștergerea vizualizării nu este disponibilă pentru acest model de înregistrator.</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>ÎNTRERUPE DERULAREA AUTOMATĂ</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>URMĂREȘTE ÎN TIMP REAL (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>URMĂREȘTE ÎN TIMP REAL</translation>
    </message>
    <message>
        <source>EXISTING</source>
        <translation>EXISTENT</translation>
    </message>
    <message>
        <source>SNAPSHOT</source>
        <translation>INSTANTANEU</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Oră necunoscută</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesiune</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistent</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>Secure efectiv</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritate</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sursă</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiră</translation>
    </message>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;indisponibil&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;gol&gt;</translation>
    </message>
    <message>
        <source>Complete cookie details copied to clipboard.</source>
        <translation>Detaliile complete ale cookie-ului au fost copiate în clipboard.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Toate evenimentele</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adăugat</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizat</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminat</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Scriere fără modificări</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Instantaneu la pornire</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Toate profilurile</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divizat</translation>
    </message>
    <message>
        <source>COOKIE TIMELINE</source>
        <translation>CRONOLOGIA COOKIE-URILOR</translation>
    </message>
    <message>
        <source>Close cookie timeline</source>
        <translation>Închide cronologia cookie-urilor</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Căutați eveniment, profil, domeniu, nume sau valoare de cookie</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Caută evenimente de cookie</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Șterge căutarea de cookie-uri</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domeniu</translation>
    </message>
    <message>
        <source>Cookie domain filter</source>
        <translation>Filtru de domeniu pentru cookie-uri</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Eveniment</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtru de evenimente</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtru de profiluri</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>ȘTERGE VIZUALIZAREA</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Șterge doar rândurile din interfață; probele înregistrate rămân intacte.</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EVENIMENT</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>DOMAIN</source>
        <translation>DOMENIU</translation>
    </message>
    <message>
        <source>COOKIE NAME</source>
        <translation>NUMELE COOKIE-ULUI</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALOARE</translation>
    </message>
    <message>
        <source>COOKIE RECORDER NOT CONNECTED</source>
        <translation>ÎNREGISTRATORUL DE COOKIE-URI NU ESTE CONECTAT</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>NICIUN EVENIMENT DE COOKIE ÎN VIZUALIZARE</translation>
    </message>
    <message>
        <source>Pass the cookieTimeline model when showing this panel.</source>
        <translation>Transmiteți modelul cookieTimeline atunci când afișați acest panou.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Modificați sau ștergeți filtrele active pentru a vedea alte evenimente.</translation>
    </message>
    <message>
        <source>New cookie changes will appear here while browsing.</source>
        <translation>Noile modificări ale cookie-urilor vor apărea aici în timpul navigării.</translation>
    </message>
    <message>
        <source>COOKIE EVENT DETAILS</source>
        <translation>DETALIILE EVENIMENTULUI DE COOKIE</translation>
    </message>
    <message>
        <source>Close details</source>
        <translation>Închide detaliile</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>ADĂUGAT</translation>
    </message>
    <message>
        <source>UPDATED</source>
        <translation>ACTUALIZAT</translation>
    </message>
    <message>
        <source>REMOVED</source>
        <translation>ELIMINAT</translation>
    </message>
    <message>
        <source>UNCHANGED</source>
        <translation>NESCHIMBAT</translation>
    </message>
    <message>
        <source>MAIN</source>
        <translation>PRINCIPAL</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>DIVIZAT</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Securizat</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Partiționat</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>OBSERVAT</translation>
    </message>
</context>
<context>
    <name>CrawlerOptions</name>
    <message>
        <source>Web Crawler</source>
        <translation>Crawler web</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Crawler web</translation>
    </message>
    <message>
        <source>This mode loads and forensically acquires page shots for all pages linked from the current page.
The Crawler operates one level deep and only acquires pages within the same domain.</source>
        <translation>Acest mod încarcă și achiziționează criminalistic capturi de pagină pentru toate paginile legate din pagina curentă.
Crawlerul funcționează pe un singur nivel de adâncime și achiziționează doar pagini din același domeniu.</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Crawler pentru site-uri cu mai multe pagini</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.</source>
        <translation>Acest mod este conceput pentru a achiziționa capturi de pagină de pe site-uri cu mai multe pagini secvențiale (de obicei site-uri de anunțuri).
După selectare, utilizatorul trebuie să indice ce buton trebuie să apese instrumentul pentru a naviga la pagina următoare.</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Crawler pentru site-uri de produse cu mai multe pagini</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.
If the page contains further links (tipically products links) then the tool will collect all the links and after the collection of all the pages,
the tool will go and collect one by one every product page.</source>
        <translation>Acest mod este conceput pentru a achiziționa capturi de pagină de pe site-uri cu mai multe pagini secvențiale (de obicei site-uri de anunțuri).
După selectare, utilizatorul trebuie să indice ce buton trebuie să apese instrumentul pentru a naviga la pagina următoare.
Dacă pagina conține și alte linkuri (de obicei linkuri către produse), instrumentul colectează toate linkurile și, după colectarea tuturor paginilor,
colectează pe rând fiecare pagină de produs.</translation>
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
    <name>CrawlerProgress</name>
    <message>
        <source>Crawling...</source>
        <translation>Se explorează...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>SE OPREȘTE...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>OPREȘTE</translation>
    </message>
    <message>
        <source>Crawling %1/%2</source>
        <translation>Se explorează %1/%2</translation>
    </message>
</context>
<context>
    <name>CustomButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>O captură este în desfășurare: așteptați să se termine.</translation>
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
        <source>Download</source>
        <translation>Descarcă</translation>
    </message>
    <message>
        <source>This picture has no file to save.</source>
        <translation>Această imagine nu are niciun fișier de salvat.</translation>
    </message>
</context>
<context>
    <name>DateTimePick</name>
    <message>
        <source>Jan</source>
        <translation>ian.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>iun.</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>iul.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug.</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dum.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mie.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>joi</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vin.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sâm.</translation>
    </message>
</context>
<context>
    <name>DeviceAcquisitionWindow</name>
    <message>
        <source>Capture</source>
        <translation>Capturează</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarcă</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Oprește achiziția</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Marcă temporală</translation>
    </message>
    <message>
        <source>FileHash</source>
        <translation>Hash fișier</translation>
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
        <source>FileName</source>
        <translation>Nume fișier</translation>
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
        <translation>Comentariu:</translation>
    </message>
</context>
<context>
    <name>EvidenceBrowserPanel</name>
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
        <source>EVIDENCES</source>
        <translation>PROBE</translation>
    </message>
    <message>
        <source>Loading evidence...</source>
        <translation>Se încarcă probele...</translation>
    </message>
    <message>
        <source>No evidence in this acquisition.</source>
        <translation>Nu există probe în această achiziție.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIP</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FIȘIERE</translation>
    </message>
    <message>
        <source>Loading files...</source>
        <translation>Se încarcă fișierele...</translation>
    </message>
    <message>
        <source>Select evidence to see its files.</source>
        <translation>Selectați o probă pentru a vedea fișierele acesteia.</translation>
    </message>
    <message>
        <source>No files are available for this evidence.</source>
        <translation>Nu există fișiere disponibile pentru această probă.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FIȘIER</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIUNE</translation>
    </message>
    <message>
        <source>Evidence files</source>
        <translation>Fișierele probei</translation>
    </message>
    <message>
        <source>File is not available.</source>
        <translation>Fișierul nu este disponibil.</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentariu:</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salvează fișierul</translation>
    </message>
    <message>
        <source>Loading evidence files...</source>
        <translation>Se încarcă fișierele probei...</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>Previzualizarea nu este disponibilă.</translation>
    </message>
    <message>
        <source>Select a file to preview.</source>
        <translation>Selectați un fișier pentru previzualizare.</translation>
    </message>
    <message>
        <source>Error page:</source>
        <translation>Pagină de eroare:</translation>
    </message>
</context>
<context>
    <name>EvidenceFilePreview</name>
    <message>
        <source>This file is not available in the extracted acquisition.</source>
        <translation>Acest fișier nu este disponibil în achiziția extrasă.</translation>
    </message>
    <message>
        <source>Preview is not available for this file type. You can save the original file using the download button.</source>
        <translation>Previzualizarea nu este disponibilă pentru acest tip de fișier. Puteți salva fișierul original cu butonul de descărcare.</translation>
    </message>
    <message>
        <source>Select a file to preview</source>
        <translation>Selectați un fișier pentru previzualizare</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Imaginea nu a putut fi încărcată.</translation>
    </message>
    <message>
        <source>The PDF preview could not be initialized.</source>
        <translation>Previzualizarea PDF nu a putut fi inițializată.</translation>
    </message>
    <message>
        <source>The MHTML preview could not be initialized.</source>
        <translation>Previzualizarea MHTML nu a putut fi inițializată.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Previzualizare limitată la primul 1 MiB. Fișierul original nu a fost modificat.</translation>
    </message>
</context>
<context>
    <name>EvidenceMhtmlPreview</name>
    <message>
        <source>The MHTML file could not be loaded.</source>
        <translation>Fișierul MHTML nu a putut fi încărcat.</translation>
    </message>
    <message>
        <source>The MHTML archive is invalid and could not be displayed.</source>
        <translation>Arhiva MHTML este nevalidă și nu a putut fi afișată.</translation>
    </message>
</context>
<context>
    <name>EvidencePdfPreview</name>
    <message>
        <source>The PDF file could not be loaded.</source>
        <translation>Fișierul PDF nu a putut fi încărcat.</translation>
    </message>
</context>
<context>
    <name>EvidenceReview</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Deschide un tichet de asistență</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Închide examinarea</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>ID ACHIZ.:</translation>
    </message>
    <message>
        <source>ACQ TIME STAMP:</source>
        <translation>MARCĂ TEMPORALĂ ACHIZ.:</translation>
    </message>
    <message>
        <source>USER:</source>
        <translation>UTILIZATOR:</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>ASISTENȚĂ</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>IEȘIRE</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>REZUMAT</translation>
    </message>
    <message>
        <source>TIMELINE</source>
        <translation>CRONOLOGIE</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>PROBE</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>SCREENSHOTS</source>
        <translation>CAPTURI DE ECRAN</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RAPORT</translation>
    </message>
    <message>
        <source>COC</source>
        <translation>CUSTODIE</translation>
    </message>
    <message>
        <source>DOWNLOADS</source>
        <translation>DESCĂRCĂRI</translation>
    </message>
    <message>
        <source>RESOURCES</source>
        <translation>RESURSE</translation>
    </message>
    <message>
        <source>CERTIFICATES</source>
        <translation>CERTIFICATE</translation>
    </message>
    <message>
        <source>COOKIES</source>
        <translation>COOKIE-URI</translation>
    </message>
    <message>
        <source>EMAILS</source>
        <translation>E-MAILURI</translation>
    </message>
    <message>
        <source>ACQUISITION ALTERED</source>
        <translation>ACHIZIȚIE MODIFICATĂ</translation>
    </message>
</context>
<context>
    <name>EvidenceReviewModel</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponibil</translation>
    </message>
    <message>
        <source>The unpacked evidence folder is not available. Only known files and existing package metadata can be listed.</source>
        <translation>Folderul despachetat al probei nu este disponibil. Pot fi listate doar fișierele cunoscute și metadatele existente ale pachetului.</translation>
    </message>
    <message>
        <source>The selected evidence is not available.</source>
        <translation>Proba selectată nu este disponibilă.</translation>
    </message>
    <message>
        <source>The unpacked acquisition folder is not available.</source>
        <translation>Folderul despachetat al achiziției nu este disponibil.</translation>
    </message>
    <message>
        <source>The evidence file list could not be loaded.</source>
        <translation>Lista de fișiere a probei nu a putut fi încărcată.</translation>
    </message>
    <message>
        <source>The file is not an available text file of the selected evidence.</source>
        <translation>Fișierul nu este un fișier text disponibil al probei selectate.</translation>
    </message>
    <message>
        <source>The selected file is no longer available.</source>
        <translation>Fișierul selectat nu mai este disponibil.</translation>
    </message>
    <message>
        <source>The selected file could not be opened: %1</source>
        <translation>Fișierul selectat nu a putut fi deschis: %1</translation>
    </message>
    <message>
        <source>The selected file could not be read: %1</source>
        <translation>Fișierul selectat nu a putut fi citit: %1</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Probă</translation>
    </message>
</context>
<context>
    <name>Go</name>
    <message>
        <source>Navigate to your desired webpage or special web application</source>
        <translation>Navigați la pagina web dorită sau la o aplicație web specială</translation>
    </message>
    <message>
        <source>Press OK to open your choice, or press Cancel to return to the acquisition.</source>
        <translation>Apăsați OK pentru a deschide opțiunea aleasă sau Anulează pentru a reveni la achiziție.</translation>
    </message>
    <message>
        <source>type in your URL</source>
        <translation>introduceți URL-ul</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>choose special web application</source>
        <translation>alegeți o aplicație web specială</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
</context>
<context>
    <name>HarReview</name>
    <message>
        <source>Timestamp</source>
        <translation>Marcă temporală</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodă</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Timp</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Cascadă</translation>
    </message>
    <message>
        <source>Some display fields were limited. Showing %1 of %2 requests.</source>
        <translation>Unele câmpuri de afișare au fost limitate. Se afișează %1 din %2 cereri.</translation>
    </message>
    <message>
        <source>Showing %1 of %2 requests.</source>
        <translation>Se afișează %1 din %2 cereri.</translation>
    </message>
    <message>
        <source>Loading HAR...</source>
        <translation>Se încarcă HAR...</translation>
    </message>
    <message>
        <source>No matching requests</source>
        <translation>Nicio cerere corespunzătoare</translation>
    </message>
    <message>
        <source>HAR is not available</source>
        <translation>HAR nu este disponibil</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Anteturi</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>CERERE</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>RĂSPUNS</translation>
    </message>
    <message>
        <source>TIMINGS</source>
        <translation>TEMPORIZĂRI</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Răspuns brut</translation>
    </message>
    <message>
        <source>Download raw response</source>
        <translation>Descarcă răspunsul brut</translation>
    </message>
    <message>
        <source>Select a request</source>
        <translation>Selectați o cerere</translation>
    </message>
    <message>
        <source>Loading raw response...</source>
        <translation>Se încarcă răspunsul brut...</translation>
    </message>
    <message>
        <source>[Response preview truncated]</source>
        <translation>[Previzualizarea răspunsului este trunchiată]</translation>
    </message>
    <message>
        <source>Not enough memory to review this HAR file.</source>
        <translation>Memorie insuficientă pentru examinarea acestui fișier HAR.</translation>
    </message>
    <message>
        <source>HAR parsing failed unexpectedly.</source>
        <translation>Analiza HAR a eșuat în mod neașteptat.</translation>
    </message>
    <message>
        <source>Not enough memory to filter or sort the HAR requests.</source>
        <translation>Memorie insuficientă pentru filtrarea sau sortarea cererilor HAR.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid base64.</source>
        <translation>Corpul răspunsului HAR selectat nu este base64 valid.</translation>
    </message>
    <message>
        <source>Could not write the complete response body: %1</source>
        <translation>Corpul complet al răspunsului nu a putut fi scris: %1</translation>
    </message>
    <message>
        <source>The selected HAR response uses an unsupported text charset: %1.</source>
        <translation>Răspunsul HAR selectat utilizează un set de caractere text neacceptat: %1.</translation>
    </message>
    <message>
        <source>The selected HAR response text is not valid UTF-8.</source>
        <translation>Textul răspunsului HAR selectat nu este UTF-8 valid.</translation>
    </message>
    <message>
        <source>The selected HAR response contains text that cannot be represented as %1 bytes.</source>
        <translation>Răspunsul HAR selectat conține text care nu poate fi reprezentat ca octeți %1.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>Corpul răspunsului HAR selectat nu este disponibil pentru descărcare.</translation>
    </message>
    <message>
        <source>The selected HAR request is no longer available.</source>
        <translation>Cererea HAR selectată nu mai este disponibilă.</translation>
    </message>
    <message>
        <source>The response download path is empty or invalid.</source>
        <translation>Calea de descărcare a răspunsului este goală sau nevalidă.</translation>
    </message>
    <message>
        <source>The response body cannot replace its source HAR file.</source>
        <translation>Corpul răspunsului nu poate înlocui fișierul HAR sursă.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before exporting response data.</source>
        <translation>Fișierul HAR s-a modificat după încărcarea listei sale de cereri. Închideți și redeschideți achiziția înainte de a exporta datele răspunsului.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available.</source>
        <translation>Corpul răspunsului HAR selectat nu este disponibil.</translation>
    </message>
    <message>
        <source>The selected HAR response uses unsupported content encoding: %1.</source>
        <translation>Răspunsul HAR selectat utilizează o codificare de conținut neacceptată: %1.</translation>
    </message>
    <message>
        <source>The selected binary HAR response has no base64 encoding, so its original bytes cannot be reconstructed safely.</source>
        <translation>Răspunsul HAR binar selectat nu are codificare base64, așa că octeții săi originali nu pot fi reconstituiți în siguranță.</translation>
    </message>
    <message>
        <source>Could not open the response download file: %1</source>
        <translation>Fișierul de descărcare a răspunsului nu a putut fi deschis: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is no longer available.</source>
        <translation>Corpul răspunsului HAR selectat nu mai este disponibil.</translation>
    </message>
    <message>
        <source>Could not finish saving the response body: %1</source>
        <translation>Salvarea corpului răspunsului nu a putut fi finalizată: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid UTF-8 text.</source>
        <translation>Corpul răspunsului HAR selectat nu este text UTF-8 valid.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid %1 text.</source>
        <translation>Corpul răspunsului HAR selectat nu este text %1 valid.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before viewing response data.</source>
        <translation>Fișierul HAR s-a modificat după încărcarea listei sale de cereri. Închideți și redeschideți achiziția înainte de a vizualiza datele răspunsului.</translation>
    </message>
    <message>
        <source>[Response body is not available in this HAR entry.]</source>
        <translation>[Corpul răspunsului nu este disponibil în această intrare HAR.]</translation>
    </message>
    <message>
        <source>The selected HAR request does not contain a response content object.</source>
        <translation>Cererea HAR selectată nu conține un obiect de conținut al răspunsului.</translation>
    </message>
    <message>
        <source>[Response body is not available; capture state: %1.]</source>
        <translation>[Corpul răspunsului nu este disponibil; starea capturii: %1.]</translation>
    </message>
    <message>
        <source>[Binary response body; base64 preview]
</source>
        <translation>[Corp de răspuns binar; previzualizare base64]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); base64 preview]
</source>
        <translation>[Corp de răspuns binar (%1); previzualizare base64]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); no safe text preview is available.]</source>
        <translation>[Corp de răspuns binar (%1); nu este disponibilă nicio previzualizare text sigură.]</translation>
    </message>
    <message>
        <source>HAR response data is not available until the HAR file is loaded.</source>
        <translation>Datele răspunsului HAR nu sunt disponibile până la încărcarea fișierului HAR.</translation>
    </message>
    <message>
        <source>Not enough memory to review the selected HAR response body.</source>
        <translation>Memorie insuficientă pentru examinarea corpului răspunsului HAR selectat.</translation>
    </message>
    <message>
        <source>HAR response-body parsing failed unexpectedly.</source>
        <translation>Analiza corpului răspunsului HAR a eșuat în mod neașteptat.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is missing a request or response object.</source>
        <translation>HAR nevalid: intrării %1 îi lipsește un obiect de cerere sau de răspuns.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 has invalid required fields.</source>
        <translation>HAR nevalid: intrarea %1 are câmpuri obligatorii nevalide.</translation>
    </message>
    <message>
        <source>Invalid HAR: the root value is not an object.</source>
        <translation>HAR nevalid: valoarea rădăcină nu este un obiect.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is missing.</source>
        <translation>HAR nevalid: obiectul log lipsește.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries array is missing.</source>
        <translation>HAR nevalid: matricea log.entries lipsește.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is duplicated.</source>
        <translation>HAR nevalid: obiectul log este duplicat.</translation>
    </message>
    <message>
        <source>HAR contains more than 100,000 entries and cannot be reviewed safely.</source>
        <translation>HAR conține peste 100.000 de intrări și nu poate fi examinat în siguranță.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries is duplicated.</source>
        <translation>HAR nevalid: log.entries este duplicat.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is not an object.</source>
        <translation>HAR nevalid: intrarea %1 nu este un obiect.</translation>
    </message>
    <message>
        <source>Could not process the selected HAR response body.</source>
        <translation>Corpul răspunsului HAR selectat nu a putut fi procesat.</translation>
    </message>
    <message>
        <source>Could not finish processing the selected HAR response body.</source>
        <translation>Procesarea corpului răspunsului HAR selectat nu a putut fi finalizată.</translation>
    </message>
    <message>
        <source>Invalid HAR: response content.text is duplicated.</source>
        <translation>HAR nevalid: content.text al răspunsului este duplicat.</translation>
    </message>
    <message>
        <source>HAR file path is empty or invalid.</source>
        <translation>Calea fișierului HAR este goală sau nevalidă.</translation>
    </message>
    <message>
        <source>HAR file is not available or readable: %1</source>
        <translation>Fișierul HAR nu este disponibil sau nu poate fi citit: %1</translation>
    </message>
    <message>
        <source>HAR file is empty: %1</source>
        <translation>Fișierul HAR este gol: %1</translation>
    </message>
    <message>
        <source>Could not open HAR file: %1</source>
        <translation>Fișierul HAR nu a putut fi deschis: %1</translation>
    </message>
    <message>
        <source>Could not read HAR file: %1</source>
        <translation>Fișierul HAR nu a putut fi citit: %1</translation>
    </message>
    <message>
        <source>HAR file changed while it was being read.</source>
        <translation>Fișierul HAR s-a modificat în timp ce era citit.</translation>
    </message>
    <message>
        <source>The HAR file changed after it was loaded.</source>
        <translation>Fișierul HAR s-a modificat după ce a fost încărcat.</translation>
    </message>
    <message>
        <source>Invalid HAR JSON at byte %1: %2</source>
        <translation>JSON HAR nevalid la octetul %1: %2</translation>
    </message>
    <message>
        <source>Invalid HAR JSON: incomplete document.</source>
        <translation>JSON HAR nevalid: document incomplet.</translation>
    </message>
    <message>
        <source>The response is being read.</source>
        <translation>Răspunsul este citit.</translation>
    </message>
    <message>
        <source>The body of this response was not stored.</source>
        <translation>Corpul acestui răspuns nu a fost stocat.</translation>
    </message>
</context>
<context>
    <name>I2pSession</name>
    <message>
        <source>I2P: connecting to the network...</source>
        <translation>I2P: se conectează la rețea...</translation>
    </message>
    <message>
        <source>I2P could not start or stopped unexpectedly.</source>
        <translation>I2P nu a putut porni sau s-a oprit în mod neașteptat.</translation>
    </message>
    <message>
        <source>I2P process exited (code %1). Retry the connection.</source>
        <translation>Procesul I2P s-a încheiat (cod %1). Reîncercați conexiunea.</translation>
    </message>
    <message>
        <source>The previous I2P process is still stopping. Retry shortly.</source>
        <translation>Procesul I2P anterior încă se oprește. Reîncercați în curând.</translation>
    </message>
    <message>
        <source>I2P requires an available local port and a valid .i2p outproxy URL.</source>
        <translation>I2P necesită un port local disponibil și un URL de outproxy .i2p valid.</translation>
    </message>
    <message>
        <source>The bundled i2pd %1 runtime is missing or incomplete.</source>
        <translation>Mediul de execuție i2pd %1 inclus lipsește sau este incomplet.</translation>
    </message>
    <message>
        <source>Cannot create the I2P runtime directory.</source>
        <translation>Nu se poate crea directorul mediului de execuție I2P.</translation>
    </message>
    <message>
        <source>Cannot create an isolated I2P session.</source>
        <translation>Nu se poate crea o sesiune I2P izolată.</translation>
    </message>
    <message>
        <source>No local ports are available for I2P.</source>
        <translation>Nu există porturi locale disponibile pentru I2P.</translation>
    </message>
    <message>
        <source>Cannot write I2P configuration.</source>
        <translation>Nu se poate scrie configurația I2P.</translation>
    </message>
    <message>
        <source>I2P: starting...</source>
        <translation>I2P: se pornește...</translation>
    </message>
    <message>
        <source>Connection cancelled by the user.</source>
        <translation>Conexiune anulată de utilizator.</translation>
    </message>
    <message>
        <source>I2P connection cancelled.</source>
        <translation>Conexiunea I2P a fost anulată.</translation>
    </message>
    <message>
        <source>I2P tunnels and the address book did not become ready within 5 minutes. Check network access and retry.</source>
        <translation>Tunelurile I2P și agenda de adrese nu au devenit pregătite în 5 minute. Verificați accesul la rețea și reîncercați.</translation>
    </message>
    <message>
        <source>The owned I2P router is not running.</source>
        <translation>Routerul I2P propriu nu rulează.</translation>
    </message>
    <message>
        <source>I2P control connection was lost. Browsing has been stopped.</source>
        <translation>Conexiunea de control I2P s-a pierdut. Navigarea a fost oprită.</translation>
    </message>
    <message>
        <source>The I2P router version does not match the bundled version.</source>
        <translation>Versiunea routerului I2P nu corespunde versiunii incluse.</translation>
    </message>
    <message>
        <source>The bundled I2P router does not support address book readiness. Update the I2P runtime.</source>
        <translation>Routerul I2P inclus nu acceptă verificarea disponibilității agendei de adrese. Actualizați mediul de execuție I2P.</translation>
    </message>
    <message>
        <source>I2P tunnels became unavailable. Browsing has been stopped.</source>
        <translation>Tunelurile I2P au devenit indisponibile. Navigarea a fost oprită.</translation>
    </message>
    <message>
        <source>I2P name resolution became unavailable. Browsing has been stopped.</source>
        <translation>Rezolvarea numelor I2P a devenit indisponibilă. Navigarea a fost oprită.</translation>
    </message>
    <message>
        <source>Preparing the I2P address book...</source>
        <translation>Se pregătește agenda de adrese I2P...</translation>
    </message>
    <message>
        <source>I2P ready. Internet sites use the configured outproxy.</source>
        <translation>I2P este pregătit. Site-urile de pe internet utilizează outproxy-ul configurat.</translation>
    </message>
</context>
<context>
    <name>Kalvent</name>
    <message>
        <source>Download unencrypted</source>
        <translation>Descarcă necriptat</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parolă:</translation>
    </message>
    <message>
        <source>Taking
Full Pageshot</source>
        <translation>Se realizează captura
paginii complete</translation>
    </message>
    <message>
        <source>Taking
Pageshot</source>
        <translation>Se realizează captura
de pagină</translation>
    </message>
    <message>
        <source>Taking
Screenshot</source>
        <translation>Se realizează captura
de ecran</translation>
    </message>
    <message>
        <source>Taking
Source Code</source>
        <translation>Se preia
codul sursă</translation>
    </message>
    <message>
        <source>Insufficient disk space</source>
        <translation>Spațiu pe disc insuficient</translation>
    </message>
    <message>
        <source>Autoscroll is paused. Free disk space, then select Retry to continue. Close stops the current evidence and closes the acquisition, preserving the files already captured.</source>
        <translation>Derularea automată este întreruptă. Eliberați spațiu pe disc, apoi selectați Reîncearcă pentru a continua. Închide oprește proba curentă și închide achiziția, păstrând fișierele deja capturate.</translation>
    </message>
    <message>
        <source>Available: %1 GiB
Required reserve: %2 GiB
Location: %3</source>
        <translation>Disponibil: %1 GiB
Rezervă necesară: %2 GiB
Locație: %3</translation>
    </message>
    <message>
        <source>Disk space could not be checked. Reconnect the acquisition drive and select Retry, or Close to end the acquisition.</source>
        <translation>Spațiul pe disc nu a putut fi verificat. Reconectați unitatea achiziției și selectați Reîncearcă sau Închide pentru a încheia achiziția.</translation>
    </message>
    <message>
        <source>Downloading
Video</source>
        <translation>Se descarcă
videoclipul</translation>
    </message>
    <message>
        <source>Downloading
Video %1%</source>
        <translation>Se descarcă
videoclipul %1%</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Se descarcă</translation>
    </message>
    <message>
        <source>Unable to decrypt and save the file. Check the password, destination and available disk space.</source>
        <translation>Fișierul nu a putut fi decriptat și salvat. Verificați parola, destinația și spațiul disponibil pe disc.</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>Selectați calea</translation>
    </message>
    <message>
        <source>The selected response body is not available for download.</source>
        <translation>Corpul răspunsului selectat nu este disponibil pentru descărcare.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>Corpul răspunsului HAR selectat nu este disponibil pentru descărcare.</translation>
    </message>
    <message>
        <source>This HAR contains only the captured prefix of the response body. The complete original response cannot be recovered from this HAR.</source>
        <translation>Acest HAR conține doar prefixul capturat al corpului răspunsului. Răspunsul original complet nu poate fi recuperat din acest HAR.</translation>
    </message>
    <message>
        <source>Missing bytes: %1</source>
        <translation>Octeți lipsă: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motiv: %1</translation>
    </message>
    <message>
        <source>Partial HAR response</source>
        <translation>Răspuns HAR parțial</translation>
    </message>
    <message>
        <source>Save captured response prefix</source>
        <translation>Salvează prefixul capturat al răspunsului</translation>
    </message>
    <message>
        <source>Save raw response</source>
        <translation>Salvează răspunsul brut</translation>
    </message>
    <message>
        <source>Choose a destination outside the acquisition folder. Original evidence must remain unchanged.</source>
        <translation>Alegeți o destinație în afara folderului achiziției. Proba originală trebuie să rămână neschimbată.</translation>
    </message>
    <message>
        <source>Closing Session</source>
        <translation>Se închide sesiunea</translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <translation>Început: %1 Sfârșit: %2</translation>
    </message>
    <message>
        <source>The captured exchanges could not be read completely: %1</source>
        <translation>Schimburile capturate nu au putut fi citite complet: %1</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>O achiziție este în desfășurare. Finalizați-o în Quorvex înainte de a opri, reporni sau deconecta sesiunea.</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>Parola a fost greșită. Introduceți-o din nou.</translation>
    </message>
    <message>
        <source>The secure download archive cannot be read: it may be damaged. Nothing was saved.</source>
        <translation>Arhiva descărcării securizate nu poate fi citită: este posibil să fie deteriorată. Nu s-a salvat nimic.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Descărcarea a eșuat</translation>
    </message>
    <message>
        <source>The decrypted file could not be written to %1. Nothing was saved.</source>
        <translation>Fișierul decriptat nu a putut fi scris în %1. Nu s-a salvat nimic.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Fișierul %1 nu a putut fi citit.</translation>
    </message>
    <message>
        <source>The file could not be saved to %1.</source>
        <translation>Fișierul nu a putut fi salvat în %1.</translation>
    </message>
    <message>
        <source>The response body could not be saved to %1.</source>
        <translation>Corpul răspunsului nu a putut fi salvat în %1.</translation>
    </message>
    <message>
        <source>The HAR response body could not be saved to %1.</source>
        <translation>Corpul răspunsului HAR nu a putut fi salvat în %1.</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Fișierul nu a fost salvat</translation>
    </message>
    <message>
        <source>DOWNLOAD FINISHED</source>
        <translation>DESCĂRCARE FINALIZATĂ</translation>
    </message>
    <message>
        <source>The unencrypted file was written to:
%1</source>
        <translation>Fișierul necriptat a fost scris în:
%1</translation>
    </message>
    <message>
        <source>The download could not be saved to %1.</source>
        <translation>Descărcarea nu a putut fi salvată în %1.</translation>
    </message>
    <message>
        <source>This acquisition differs from what its sealing recorded: the last check of it found it altered.</source>
        <translation>Această achiziție diferă de ceea ce a înregistrat sigilarea sa: ultima sa verificare a găsit-o modificată.</translation>
    </message>
    <message>
        <source>The details of that check name the files that differ.</source>
        <translation>Detaliile acelei verificări numesc fișierele care diferă.</translation>
    </message>
    <message>
        <source>The files that differ:</source>
        <translation>Fișierele care diferă:</translation>
    </message>
    <message>
        <source>More files that differ: %1</source>
        <translation>Alte fișiere care diferă: %1</translation>
    </message>
</context>
<context>
    <name>MailCaptureArea</name>
    <message>
        <source>Start Date:</source>
        <translation>Data de început:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Data de sfârșit:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Setează data de început</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Setează data de sfârșit</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
</context>
<context>
    <name>MailController</name>
    <message>
        <source>%3 Total: %1 Filtered: %2</source>
        <translation>%3 Total: %1 Filtrate: %2</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Se autentifică...</translation>
    </message>
    <message>
        <source>Logging
In...</source>
        <translation>Se
autentifică...</translation>
    </message>
    <message>
        <source>Counting Mail in Folders %1 from %2</source>
        <translation>Se numără e-mailurile din foldere %1 din %2</translation>
    </message>
    <message>
        <source>Counting
Mail</source>
        <translation>Se numără
e-mailurile</translation>
    </message>
    <message>
        <source>Fetching Mail Headers...</source>
        <translation>Se preiau anteturile e-mailurilor...</translation>
    </message>
    <message>
        <source>Fetching
Mail</source>
        <translation>Se preiau
e-mailurile</translation>
    </message>
    <message>
        <source>Loading fetched Mail Headers...</source>
        <translation>Se încarcă anteturile e-mailurilor preluate...</translation>
    </message>
    <message>
        <source>Fetching Mail Headers failed</source>
        <translation>Preluarea anteturilor e-mailurilor a eșuat</translation>
    </message>
    <message>
        <source>Fetching Mail Headers in Folders %1 from %2</source>
        <translation>Se preiau anteturile e-mailurilor din foldere %1 din %2</translation>
    </message>
    <message>
        <source>Fetching Mail Headers %1 from %2</source>
        <translation>Se preiau anteturile e-mailurilor %1 din %2</translation>
    </message>
    <message>
        <source>Canceling after current email...</source>
        <translation>Se anulează după e-mailul curent...</translation>
    </message>
    <message>
        <source>Stopping after current email...</source>
        <translation>Se oprește după e-mailul curent...</translation>
    </message>
    <message>
        <source>Downloading Mail %1 from %2</source>
        <translation>Se descarcă e-mailul %1 din %2</translation>
    </message>
    <message>
        <source>Downloading
Mail</source>
        <translation>Se descarcă
e-mailurile</translation>
    </message>
    <message>
        <source>%1 of %2 marked mails not acquired</source>
        <translation>%1 din %2 e-mailuri marcate nu au fost achiziționate</translation>
    </message>
    <message>
        <source>The start date %1 is after the end date %2: no mail lies between them. Set the dates again to search.</source>
        <translation>Data de început %1 este după data de sfârșit %2: niciun e-mail nu se află între ele. Setați din nou datele pentru a căuta.</translation>
    </message>
    <message>
        <source>This mail was acquired already, as the evidence %1 at %2: it is not downloaded again.

Email Server ID: %3
Email Subject: %4</source>
        <translation>Acest e-mail a fost deja achiziționat, ca proba %1 la %2: nu este descărcat din nou.

ID-ul e-mailului pe server: %3
Subiectul e-mailului: %4</translation>
    </message>
</context>
<context>
    <name>MailProgress</name>
    <message>
        <source>CANCELING...</source>
        <translation>SE ANULEAZĂ...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>SE OPREȘTE...</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>OPREȘTE</translation>
    </message>
</context>
<context>
    <name>MailTableModel</name>
    <message>
        <source>Mark</source>
        <translation>Marcaj</translation>
    </message>
    <message>
        <source>TimeStamp</source>
        <translation>Marcaj temporal</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expeditor</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Destinatar</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subiect</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Probă</translation>
    </message>
</context>
<context>
    <name>Message</name>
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
    <name>NotificationBox</name>
    <message>
        <source>Notifications</source>
        <translation>Notificări</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bun venit</translation>
    </message>
</context>
<context>
    <name>PageShotOptions</name>
    <message>
        <source>Page Shot Options</source>
        <translation>Opțiuni pentru capturi de pagină</translation>
    </message>
    <message>
        <source>Page Shots</source>
        <translation>Capturi de pagină</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Cod sursă</translation>
    </message>
    <message>
        <source>Expand comment/replies</source>
        <translation>Extinde comentariile/răspunsurile</translation>
    </message>
    <message>
        <source>Download documents</source>
        <translation>Descarcă documentele</translation>
    </message>
    <message>
        <source>Close Acquisition when done</source>
        <translation>Închide achiziția la final</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>Direcția de derulare</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Inteligent</translation>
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
        <source>CANCEL</source>
        <translation>ANULEAZĂ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PageShotOptionsExperimental</name>
    <message>
        <source>Page Shot Mode</source>
        <translation>Modul capturii de pagină</translation>
    </message>
    <message>
        <source>WYSIWYG</source>
        <translation>WYSIWYG</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Tipărire în PDF</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimental</translation>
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
    <name>PageShotProgress</name>
    <message>
        <source>Capturing page evidence</source>
        <translation>Se capturează proba paginii</translation>
    </message>
    <message>
        <source>Source Length:</source>
        <translation>Lungimea sursei:</translation>
    </message>
    <message>
        <source>Images Taken:</source>
        <translation>Imagini realizate:</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(oprit)</translation>
    </message>
    <message>
        <source>Expanding comments</source>
        <translation>Se extind comentariile</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>SE OPREȘTE...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>OPREȘTE</translation>
    </message>
    <message>
        <source>Content height: %1 pixels</source>
        <translation>Înălțimea conținutului: %1 pixeli</translation>
    </message>
    <message>
        <source>Waiting for content to load: %1 active spinners</source>
        <translation>Se așteaptă încărcarea conținutului: %1 indicatoare de încărcare active</translation>
    </message>
</context>
<context>
    <name>PageShotRadial</name>
    <message>
        <source>Page</source>
        <translation>Pagină</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
</context>
<context>
    <name>PickerOverlay</name>
    <message>
        <source>Element not found under the mouse pointer</source>
        <translation>Nu a fost găsit niciun element sub cursorul mouse-ului</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Selectează punctul</translation>
    </message>
</context>
<context>
    <name>ProxyStartupWindow</name>
    <message>
        <source>Connecting via %1...</source>
        <translation>Se conectează prin %1...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reîncearcă</translation>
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
        <source>The page is no longer available. Please try again.</source>
        <translation>Pagina nu mai este disponibilă. Încercați din nou.</translation>
    </message>
    <message>
        <source>Waiting for cookie consent</source>
        <translation>Se așteaptă consimțământul pentru cookie-uri</translation>
    </message>
    <message>
        <source>Preparing page capture at 100% zoom</source>
        <translation>Se pregătește captura paginii la zoom 100%</translation>
    </message>
    <message>
        <source>The page did not become ready at 100% zoom. No evidence was created. Please try again.</source>
        <translation>Pagina nu a devenit pregătită la zoom 100%. Nu a fost creată nicio probă. Încercați din nou.</translation>
    </message>
</context>
<context>
    <name>RRRaw</name>
    <message>
        <source>[Response preview truncated]

</source>
        <translation>[Previzualizarea răspunsului este trunchiată]

</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Anteturi</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>CERERE</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>RĂSPUNS</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Răspuns brut</translation>
    </message>
    <message>
        <source>Save the raw response</source>
        <translation>Salvați răspunsul brut</translation>
    </message>
    <message>
        <source>The selected exchange has no response to save.</source>
        <translation>Schimbul selectat nu are un răspuns de salvat.</translation>
    </message>
</context>
<context>
    <name>RRTableModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Marcă temporală</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodă</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>MIME</source>
        <translation>MIME</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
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
        <translation>ID stabil</translation>
    </message>
    <message>
        <source>Run ID</source>
        <translation>ID de rulare</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secvență</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Tip eveniment</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalii</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>JSON-UL ÎNREGISTRĂRII PROBEI (FORMATAT)</translation>
    </message>
    <message>
        <source>EVIDENCE IDENTITY</source>
        <translation>IDENTITATEA PROBEI</translation>
    </message>
    <message>
        <source>Evidence row ID</source>
        <translation>ID-ul rândului probei</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>ID-ul probei</translation>
    </message>
    <message>
        <source>Chain-of-custody event ID</source>
        <translation>ID-ul evenimentului din lanțul de custodie</translation>
    </message>
    <message>
        <source>Evidence type</source>
        <translation>Tipul probei</translation>
    </message>
    <message>
        <source>Parent type</source>
        <translation>Tip părinte</translation>
    </message>
    <message>
        <source>EVIDENCE ARTIFACT</source>
        <translation>ARTEFACTUL PROBEI</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Numele fișierului</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Calea fișierului</translation>
    </message>
    <message>
        <source>URL 2</source>
        <translation>URL 2</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Titlul paginii</translation>
    </message>
    <message>
        <source>Page title 2</source>
        <translation>Titlul paginii 2</translation>
    </message>
    <message>
        <source>User agent</source>
        <translation>Agent utilizator</translation>
    </message>
    <message>
        <source>User agent 2</source>
        <translation>Agent utilizator 2</translation>
    </message>
    <message>
        <source>INTEGRITY</source>
        <translation>INTEGRITATE</translation>
    </message>
    <message>
        <source>CHAIN OF CUSTODY</source>
        <translation>LANȚ DE CUSTODIE</translation>
    </message>
    <message>
        <source>DATABASE RECORD (FORMATTED)</source>
        <translation>ÎNREGISTRAREA DIN BAZA DE DATE (FORMATATĂ)</translation>
    </message>
    <message>
        <source>TIMELINE EVENT</source>
        <translation>EVENIMENT DIN CRONOLOGIE</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sursă</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>SOURCE RECORD</source>
        <translation>ÎNREGISTRAREA SURSĂ</translation>
    </message>
    <message>
        <source>CERTIFICATE %1 (chain index %2)</source>
        <translation>CERTIFICATUL %1 (indice în lanț %2)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Serial (hex)</source>
        <translation>Număr de serie (hex)</translation>
    </message>
    <message>
        <source>Subject display name</source>
        <translation>Numele afișat al subiectului</translation>
    </message>
    <message>
        <source>Issuer display name</source>
        <translation>Numele afișat al emitentului</translation>
    </message>
    <message>
        <source>Blacklisted</source>
        <translation>Pe lista neagră</translation>
    </message>
    <message>
        <source>Self-signed</source>
        <translation>Autosemnat</translation>
    </message>
    <message>
        <source>Subject attributes</source>
        <translation>Atributele subiectului</translation>
    </message>
    <message>
        <source>Issuer attributes</source>
        <translation>Atributele emitentului</translation>
    </message>
    <message>
        <source>Alternative DNS names</source>
        <translation>Nume DNS alternative</translation>
    </message>
    <message>
        <source>Alternative email names</source>
        <translation>Adrese de e-mail alternative</translation>
    </message>
    <message>
        <source>Alternative IP addresses</source>
        <translation>Adrese IP alternative</translation>
    </message>
    <message>
        <source>Public key algorithm</source>
        <translation>Algoritmul cheii publice</translation>
    </message>
    <message>
        <source>Public key length</source>
        <translation>Lungimea cheii publice</translation>
    </message>
    <message>
        <source>Public key type</source>
        <translation>Tipul cheii publice</translation>
    </message>
    <message>
        <source>Public key PEM</source>
        <translation>Cheie publică (PEM)</translation>
    </message>
    <message>
        <source>Public key DER (Base64)</source>
        <translation>Cheie publică (DER, Base64)</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensii</translation>
    </message>
    <message>
        <source>Extension %1</source>
        <translation>Extensia %1</translation>
    </message>
    <message>
        <source>Certificate PEM</source>
        <translation>Certificat (PEM)</translation>
    </message>
    <message>
        <source>Certificate DER (Base64)</source>
        <translation>Certificat (DER, Base64)</translation>
    </message>
    <message>
        <source>OBSERVATION IDENTITY</source>
        <translation>IDENTITATEA OBSERVAȚIEI</translation>
    </message>
    <message>
        <source>Schema version</source>
        <translation>Versiunea schemei</translation>
    </message>
    <message>
        <source>Record type</source>
        <translation>Tipul înregistrării</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schemă</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gazdă</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Terminal status</source>
        <translation>Stare finală</translation>
    </message>
    <message>
        <source>Source TLS info schema version</source>
        <translation>Versiunea schemei informațiilor TLS sursă</translation>
    </message>
    <message>
        <source>TLS CONNECTION</source>
        <translation>CONEXIUNE TLS</translation>
    </message>
    <message>
        <source>Certificate status</source>
        <translation>Starea certificatului</translation>
    </message>
    <message>
        <source>Certificate has error</source>
        <translation>Certificatul are o eroare</translation>
    </message>
    <message>
        <source>TLS protocol</source>
        <translation>Protocol TLS</translation>
    </message>
    <message>
        <source>Cipher suite</source>
        <translation>Suită de cifrare</translation>
    </message>
    <message>
        <source>TLS version ID</source>
        <translation>ID-ul versiunii TLS</translation>
    </message>
    <message>
        <source>Key exchange</source>
        <translation>Schimb de chei</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Cifru</translation>
    </message>
    <message>
        <source>Message authentication</source>
        <translation>Autentificarea mesajelor</translation>
    </message>
    <message>
        <source>Issued by known root</source>
        <translation>Emis de o rădăcină cunoscută</translation>
    </message>
    <message>
        <source>Public-key pinning bypassed</source>
        <translation>Fixarea cheii publice ocolită</translation>
    </message>
    <message>
        <source>Client certificate sent</source>
        <translation>Certificat client trimis</translation>
    </message>
    <message>
        <source>Encrypted ClientHello</source>
        <translation>ClientHello criptat</translation>
    </message>
    <message>
        <source>Handshake type</source>
        <translation>Tipul negocierii</translation>
    </message>
    <message>
        <source>Handshake type (raw)</source>
        <translation>Tipul negocierii (brut)</translation>
    </message>
    <message>
        <source>Key exchange group</source>
        <translation>Grupul schimbului de chei</translation>
    </message>
    <message>
        <source>Key exchange group (raw)</source>
        <translation>Grupul schimbului de chei (brut)</translation>
    </message>
    <message>
        <source>Peer signature algorithm</source>
        <translation>Algoritmul de semnătură al partenerului</translation>
    </message>
    <message>
        <source>Peer signature algorithm (raw)</source>
        <translation>Algoritmul de semnătură al partenerului (brut)</translation>
    </message>
    <message>
        <source>Navigation ID</source>
        <translation>ID de navigare</translation>
    </message>
    <message>
        <source>Network error code</source>
        <translation>Cod de eroare de rețea</translation>
    </message>
    <message>
        <source>Connection info</source>
        <translation>Informații despre conexiune</translation>
    </message>
    <message>
        <source>Connection info (raw)</source>
        <translation>Informații despre conexiune (brut)</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Starea conexiunii</translation>
    </message>
    <message>
        <source>Remote endpoint</source>
        <translation>Punct final la distanță</translation>
    </message>
    <message>
        <source>Navigation committed</source>
        <translation>Navigare confirmată</translation>
    </message>
    <message>
        <source>Error page</source>
        <translation>Pagină de eroare</translation>
    </message>
    <message>
        <source>Response cached</source>
        <translation>Răspuns din cache</translation>
    </message>
    <message>
        <source>Fatal certificate error</source>
        <translation>Eroare gravă de certificat</translation>
    </message>
    <message>
        <source>Public-key hashes</source>
        <translation>Hash-urile cheilor publice</translation>
    </message>
    <message>
        <source>Public-key SHA-256 hashes</source>
        <translation>Hash-urile SHA-256 ale cheilor publice</translation>
    </message>
    <message>
        <source>Signed certificate timestamps</source>
        <translation>Marcaje temporale semnate ale certificatelor</translation>
    </message>
    <message>
        <source>CT policy compliance</source>
        <translation>Conformitate cu politica CT</translation>
    </message>
    <message>
        <source>OCSP response status</source>
        <translation>Starea răspunsului OCSP</translation>
    </message>
    <message>
        <source>OCSP revocation status</source>
        <translation>Starea revocării OCSP</translation>
    </message>
    <message>
        <source>CERTIFICATE FINGERPRINTS</source>
        <translation>AMPRENTELE CERTIFICATULUI</translation>
    </message>
    <message>
        <source>Leaf SHA-256</source>
        <translation>SHA-256 al certificatului final</translation>
    </message>
    <message>
        <source>Verified chain SHA-256</source>
        <translation>SHA-256 al lanțului verificat</translation>
    </message>
    <message>
        <source>Received chain SHA-256</source>
        <translation>SHA-256 al lanțului primit</translation>
    </message>
    <message>
        <source>Previous leaf SHA-256</source>
        <translation>SHA-256 al certificatului final anterior</translation>
    </message>
    <message>
        <source>Previous chain SHA-256</source>
        <translation>SHA-256 al lanțului anterior</translation>
    </message>
    <message>
        <source>VERIFIED CERTIFICATE CHAIN</source>
        <translation>LANȚ DE CERTIFICATE VERIFICAT</translation>
    </message>
    <message>
        <source>RECEIVED CERTIFICATE CHAIN</source>
        <translation>LANȚ DE CERTIFICATE PRIMIT</translation>
    </message>
    <message>
        <source>Original file name</source>
        <translation>Numele fișierului original</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observat</translation>
    </message>
    <message>
        <source>Effective</source>
        <translation>Valabil de la</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Expiră la</translation>
    </message>
</context>
<context>
    <name>RecordWords</name>
    <message>
        <source>NONE</source>
        <translation>NICIUNUL</translation>
    </message>
    <message>
        <source>LAX</source>
        <translation>PERMISIV</translation>
    </message>
    <message>
        <source>STRICT</source>
        <translation>STRICT</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>SCĂZUTĂ</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIE</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>RIDICATĂ</translation>
    </message>
    <message>
        <source>UNSET</source>
        <translation>NESETAT</translation>
    </message>
    <message>
        <source>NON-SECURE</source>
        <translation>NESECURIZAT</translation>
    </message>
    <message>
        <source>SECURE</source>
        <translation>SECURIZAT</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>SCRIPT</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>ALTUL</translation>
    </message>
</context>
<context>
    <name>RectangleSelector</name>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Redefine Area</source>
        <translation>Redefinește zona</translation>
    </message>
    <message>
        <source>Take Evidence</source>
        <translation>Colectează proba</translation>
    </message>
</context>
<context>
    <name>RendererCrashNotice</name>
    <message>
        <source>The page renderer crashed. Reload the affected page to continue.</source>
        <translation>Motorul de randare al paginii s-a blocat. Reîncărcați pagina afectată pentru a continua.</translation>
    </message>
    <message>
        <source>The page renderer crashed during evidence capture. Capture may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>Motorul de randare al paginii s-a blocat în timpul capturii probei. Captura poate fi incompletă. Examinați proba înainte de a reîncărca pagina afectată.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence capture has ended and the data captured before the crash was saved. The capture is incomplete. Reload the affected page to continue.</source>
        <translation>Motorul de randare al paginii s-a blocat. Captura probei s-a încheiat, iar datele capturate înainte de blocare au fost salvate. Captura este incompletă. Reîncărcați pagina afectată pentru a continua.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence finalization failed. Existing files were retained, but the evidence package may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>Motorul de randare al paginii s-a blocat. Finalizarea probei a eșuat. Fișierele existente au fost păstrate, dar pachetul probei poate fi incomplet. Examinați proba înainte de a reîncărca pagina afectată.</translation>
    </message>
</context>
<context>
    <name>ReviewDownloadsPage</name>
    <message>
        <source>Downloaded file not available</source>
        <translation>Fișierul descărcat nu este disponibil</translation>
    </message>
    <message>
        <source>Summary file not available</source>
        <translation>Fișierul rezumat nu este disponibil</translation>
    </message>
    <message>
        <source>No file was downloaded in this acquisition.</source>
        <translation>Niciun fișier nu a fost descărcat în această achiziție.</translation>
    </message>
</context>
<context>
    <name>ReviewEmailsPage</name>
    <message>
        <source>SOURCE</source>
        <translation>SURSĂ</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PREVIZUALIZARE</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(fără subiect)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(fără dată)</translation>
    </message>
    <message>
        <source>The HTML part of this mail is not beside it in the acquisition.</source>
        <translation>Partea HTML a acestui e-mail nu se află lângă el în achiziție.</translation>
    </message>
    <message>
        <source>This mail has no HTML part: PREVIEW shows its text.</source>
        <translation>Acest e-mail nu are parte HTML: PREVIZUALIZARE îi arată textul.</translation>
    </message>
</context>
<context>
    <name>ReviewFileNames</name>
    <message>
        <source>%1 (original name: %2)</source>
        <translation>%1 (nume original: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewResourcesPage</name>
    <message>
        <source>Network resource view (RR)</source>
        <translation>Vizualizarea resurselor de rețea (RR)</translation>
    </message>
    <message>
        <source>Network resource view (HAR)</source>
        <translation>Vizualizarea resurselor de rețea (HAR)</translation>
    </message>
    <message>
        <source>Network resource view</source>
        <translation>Vizualizarea resurselor de rețea</translation>
    </message>
    <message>
        <source>Loading captured exchanges: %1</source>
        <translation>Se încarcă schimburile capturate: %1</translation>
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
        <translation>Căutați marca temporală, metoda, URL-ul, gazda, starea sau tipul</translation>
    </message>
    <message>
        <source>Search timestamp, method, status, MIME type, size or URL</source>
        <translation>Căutați marca temporală, metoda, starea, tipul MIME, dimensiunea sau URL-ul</translation>
    </message>
</context>
<context>
    <name>ReviewSqlite</name>
    <message>
        <source>unknown SQLite error</source>
        <translation>eroare SQLite necunoscută</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPage</name>
    <message>
        <source>Video not found or recorded due an internal error.</source>
        <translation>Videoclipul nu a fost găsit sau nu a fost înregistrat din cauza unei erori interne.</translation>
    </message>
    <message>
        <source>The user disabled the video recording for this acquisition.</source>
        <translation>Utilizatorul a dezactivat înregistrarea video pentru această achiziție.</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPlayer</name>
    <message>
        <source>The video could not be played.</source>
        <translation>Videoclipul nu a putut fi redat.</translation>
    </message>
    <message>
        <source>The selected event is outside the available video duration.</source>
        <translation>Evenimentul selectat se află în afara duratei disponibile a videoclipului.</translation>
    </message>
    <message>
        <source>The requested video context interval is unavailable.</source>
        <translation>Intervalul de context video solicitat nu este disponibil.</translation>
    </message>
    <message>
        <source>The video file path is unavailable.</source>
        <translation>Calea fișierului video nu este disponibilă.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Redă</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>VOL</source>
        <translation>VOLUM</translation>
    </message>
    <message>
        <source>The video is playing.</source>
        <translation>Videoclipul rulează.</translation>
    </message>
    <message>
        <source>No video is loaded.</source>
        <translation>Nu este încărcat niciun videoclip.</translation>
    </message>
    <message>
        <source>The video is not playing.</source>
        <translation>Videoclipul nu rulează.</translation>
    </message>
</context>
<context>
    <name>ReviewWindowLogic</name>
    <message>
        <source>Timestamp</source>
        <translation>Marcă temporală</translation>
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
        <source>File Name</source>
        <translation>Numele fișierului</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash</source>
        <translation>Hash SHA2_256 al fișierului</translation>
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
        <translation>Mutați regiunea sau trageți de marginile ei, apoi preluați-o cu butonul cameră din bara de instrumente. Escape anulează.</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>Trageți peste ecran pentru a marca regiunea. Escape anulează.</translation>
    </message>
</context>
<context>
    <name>ScrolledTreeView</name>
    <message>
        <source>Download</source>
        <translation>Descarcă</translation>
    </message>
</context>
<context>
    <name>SocialInfoDialog</name>
    <message>
        <source>Social info</source>
        <translation>Informații sociale</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Reading social information…</source>
        <translation>Se citesc informațiile sociale…</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Câmp</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
</context>
<context>
    <name>SocialInfoModel</name>
    <message>
        <source>The active page is not available.</source>
        <translation>Pagina activă nu este disponibilă.</translation>
    </message>
    <message>
        <source>Social information could not be read.</source>
        <translation>Informațiile sociale nu au putut fi citite.</translation>
    </message>
    <message>
        <source>Social metadata rules are not available for this acquisition.</source>
        <translation>Regulile pentru metadatele sociale nu sunt disponibile pentru această achiziție.</translation>
    </message>
    <message>
        <source>Social information is not available for this page.</source>
        <translation>Informațiile sociale nu sunt disponibile pentru această pagină.</translation>
    </message>
    <message>
        <source>Social information capture timed out.</source>
        <translation>Timpul de captură a informațiilor sociale a expirat.</translation>
    </message>
    <message>
        <source>The page changed while social information was being read.</source>
        <translation>Pagina s-a modificat în timp ce informațiile sociale erau citite.</translation>
    </message>
    <message>
        <source>No matching social post metadata was found.</source>
        <translation>Nu au fost găsite metadate corespunzătoare ale postării sociale.</translation>
    </message>
</context>
<context>
    <name>StartupEndpointCheck</name>
    <message>
        <source>The request timed out.</source>
        <translation>Timpul cererii a expirat.</translation>
    </message>
    <message>
        <source>The service response is too large.</source>
        <translation>Răspunsul serviciului este prea mare.</translation>
    </message>
    <message>
        <source>HTTP error %1.</source>
        <translation>Eroare HTTP %1.</translation>
    </message>
    <message>
        <source>Network error %1.</source>
        <translation>Eroare de rețea %1.</translation>
    </message>
    <message>
        <source>The startup connection check timed out.</source>
        <translation>Timpul verificării conexiunii de pornire a expirat.</translation>
    </message>
    <message>
        <source>The startup configuration service address is invalid.</source>
        <translation>Adresa serviciului de configurare la pornire este nevalidă.</translation>
    </message>
    <message>
        <source>Could not load startup configuration from %1: %2</source>
        <translation>Configurația de pornire nu a putut fi încărcată din %1: %2</translation>
    </message>
    <message>
        <source>The startup configuration service returned invalid JSON.</source>
        <translation>Serviciul de configurare la pornire a returnat JSON nevalid.</translation>
    </message>
    <message>
        <source>The startup configuration has no IP service addresses.</source>
        <translation>Configurația de pornire nu conține adrese ale serviciului IP.</translation>
    </message>
    <message>
        <source>The startup configuration contains an invalid IP service address.</source>
        <translation>Configurația de pornire conține o adresă nevalidă a serviciului IP.</translation>
    </message>
    <message>
        <source>The IP service returned invalid location data.</source>
        <translation>Serviciul IP a returnat date de localizare nevalide.</translation>
    </message>
    <message>
        <source>Could not contact IP service %1: %2</source>
        <translation>Serviciul IP %1 nu a putut fi contactat: %2</translation>
    </message>
</context>
<context>
    <name>SummaryPreviewPane</name>
    <message>
        <source>Preview is not available for this file. Use Download in the file&apos;s context menu to save it.</source>
        <translation>Previzualizarea nu este disponibilă pentru acest fișier. Utilizați Descarcă din meniul contextual al fișierului pentru a-l salva.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Previzualizare limitată la primul 1 MiB. Fișierul original nu a fost modificat.</translation>
    </message>
</context>
<context>
    <name>SummaryTextPreviewModel</name>
    <message>
        <source>The selected file is not an available local file in this acquisition.</source>
        <translation>Fișierul selectat nu este un fișier local disponibil în această achiziție.</translation>
    </message>
    <message>
        <source>The selected file could not be opened.</source>
        <translation>Fișierul selectat nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>The selected file could not be read.</source>
        <translation>Fișierul selectat nu a putut fi citit.</translation>
    </message>
    <message>
        <source>The selected file could not be decoded as text.</source>
        <translation>Fișierul selectat nu a putut fi decodificat ca text.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>CLOSE</source>
        <translation>ÎNCHIDE</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Deschide un tichet de asistență</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Solicită o funcție nouă</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Raportează o eroare</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>Tichet de asistență</translation>
    </message>
    <message>
        <source>New Feature Request</source>
        <translation>Solicitare de funcție nouă</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Raportează o eroare</translation>
    </message>
</context>
<context>
    <name>TimelineDetailsDialog</name>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAZĂ TOT</translation>
    </message>
</context>
<context>
    <name>TimelineReview</name>
    <message>
        <source>Copying record %1 of %2…</source>
        <translation>Se copiază înregistrarea %1 din %2…</translation>
    </message>
    <message>
        <source>Nothing was copied: %1 of %2 records could be read.</source>
        <translation>Nu s-a copiat nimic: s-au putut citi %1 din %2 înregistrări.</translation>
    </message>
    <message>
        <source>Complete record unavailable: %1</source>
        <translation>Înregistrarea completă nu este disponibilă: %1</translation>
    </message>
</context>
<context>
    <name>TlsCertificateDetails</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;indisponibil&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;gol&gt;</translation>
    </message>
</context>
<context>
    <name>TlsCertificateReview</name>
    <message>
        <source>CERTIFICATE REVIEW MODEL UNAVAILABLE</source>
        <translation>MODELUL DE EXAMINARE A CERTIFICATELOR NU ESTE DISPONIBIL</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE NOT COLLECTED</source>
        <translation>PROBELE CERTIFICATELOR NU AU FOST COLECTATE</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE COULD NOT BE READ</source>
        <translation>PROBELE CERTIFICATELOR NU AU PUTUT FI CITITE</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATE OBSERVATIONS</source>
        <translation>NICIO OBSERVAȚIE DE CERTIFICAT TLS</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>NICIUN CERTIFICAT TLS ÎN VIZUALIZARE</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES LOADED</source>
        <translation>NICIUN CERTIFICAT TLS ÎNCĂRCAT</translation>
    </message>
    <message>
        <source>The TLS certificate review model is not connected.</source>
        <translation>Modelul de examinare a certificatelor TLS nu este conectat.</translation>
    </message>
    <message>
        <source>This acquisition does not contain a TLS certificate evidence database.</source>
        <translation>Această achiziție nu conține o bază de date cu probe ale certificatelor TLS.</translation>
    </message>
    <message>
        <source>The certificate evidence database is missing data or is corrupt.</source>
        <translation>Din baza de date a probelor certificatelor lipsesc date sau aceasta este deteriorată.</translation>
    </message>
    <message>
        <source>The evidence database is valid but contains no TLS certificate observations.</source>
        <translation>Baza de date a probelor este validă, dar nu conține observații de certificate TLS.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Modificați sau ștergeți filtrele active pentru a vedea alte observații.</translation>
    </message>
    <message>
        <source>No certificate records are available on the current page.</source>
        <translation>Nu există înregistrări de certificate disponibile pe pagina curentă.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Toate evenimentele</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Prima observare</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Observat din nou</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificat</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Toate profilurile</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divizat</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>Toate gazdele</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Căutați gazdă, URL, certificat sau amprentă</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>Caută observații de certificate TLS</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Șterge căutarea de certificate</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gazdă</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Filtru de gazde</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Eveniment</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtru de evenimente</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtru de profiluri</translation>
    </message>
    <message>
        <source>TLS certificate observations in chronological order</source>
        <translation>Observațiile de certificate TLS în ordine cronologică</translation>
    </message>
    <message>
        <source>Certificate evidence unavailable</source>
        <translation>Probele certificatelor nu sunt disponibile</translation>
    </message>
    <message>
        <source>HOST UNAVAILABLE</source>
        <translation>GAZDĂ INDISPONIBILĂ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Valabilitate</translation>
    </message>
    <message>
        <source>FULL TLS CERTIFICATE EVIDENCE</source>
        <translation>PROBA COMPLETĂ A CERTIFICATULUI TLS</translation>
    </message>
    <message>
        <source>SELECT A TLS CERTIFICATE OBSERVATION</source>
        <translation>SELECTAȚI O OBSERVAȚIE DE CERTIFICAT TLS</translation>
    </message>
    <message>
        <source>Choose an observation from the chronological list to inspect the connection, both certificate chains and complete evidence JSON.</source>
        <translation>Alegeți o observație din lista cronologică pentru a inspecta conexiunea, ambele lanțuri de certificate și JSON-ul complet al probei.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAZĂ TOT</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Proba completă a certificatului TLS</translation>
    </message>
    <message>
        <source>(subject unavailable)</source>
        <translation>(subiect indisponibil)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 din %n înregistrare corespunzătoare încărcată</numerusform>
            <numerusform>%1 din %n înregistrări corespunzătoare încărcate</numerusform>
            <numerusform>%1 din %n de înregistrări corespunzătoare încărcate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 din %n înregistrare încărcată</numerusform>
            <numerusform>%1 din %n înregistrări încărcate</numerusform>
            <numerusform>%1 din %n de înregistrări încărcate</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observat</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed TLS certificate observations</source>
        <translation>Copiază înregistrările complete ale tuturor observațiilor de certificate TLS din listă</translation>
    </message>
    <message numerus="yes">
        <source>%n TLS certificate evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n înregistrare de probă de certificat TLS copiată în clipboard; %1 dintre ele fără înregistrarea completă.</numerusform>
            <numerusform>%n înregistrări de probă de certificat TLS copiate în clipboard; %1 dintre ele fără înregistrarea completă.</numerusform>
            <numerusform>%n de înregistrări de probă de certificat TLS copiate în clipboard; %1 dintre ele fără înregistrarea completă.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete TLS certificate evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n înregistrare completă de probă de certificat TLS copiată în clipboard.</numerusform>
            <numerusform>%n înregistrări complete de probă de certificat TLS copiate în clipboard.</numerusform>
            <numerusform>%n de înregistrări complete de probă de certificat TLS copiate în clipboard.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TlsCertificateReviewModel</name>
    <message>
        <source>TLS certificate evidence database &apos;%1&apos; does not exist</source>
        <translation>Baza de date cu probe ale certificatelor TLS &apos;%1&apos; nu există</translation>
    </message>
    <message>
        <source>Cannot open TLS certificate evidence database &apos;%1&apos; read-only: %2</source>
        <translation>Baza de date cu probe ale certificatelor TLS &apos;%1&apos; nu poate fi deschisă doar pentru citire: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for TLS certificate database &apos;%1&apos;: %2</source>
        <translation>Nu se poate activa modul doar interogare pentru baza de date a certificatelor TLS &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; did not enter query-only mode</source>
        <translation>Baza de date a certificatelor TLS &apos;%1&apos; nu a intrat în modul doar interogare</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; failed quick_check: %2</source>
        <translation>Baza de date a certificatelor TLS &apos;%1&apos; nu a trecut quick_check: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate schema version from &apos;%1&apos;: %2</source>
        <translation>Versiunea schemei certificatelor TLS nu poate fi citită din &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>Baza de date a certificatelor TLS &apos;%1&apos; are versiunea de schemă %3 (%2); versiunea acceptată este %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>neacceptată</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>viitoare, neacceptată</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate metadata from &apos;%1&apos;: %2</source>
        <translation>Metadatele certificatelor TLS nu pot fi citite din &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has invalid artifact metadata</source>
        <translation>Baza de date a certificatelor TLS &apos;%1&apos; are metadate de artefact nevalide</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate schema in &apos;%1&apos;: %2</source>
        <translation>Schema certificatelor TLS din &apos;%1&apos; nu poate fi inspectată: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required timeline columns</source>
        <translation>Baza de date a certificatelor TLS &apos;%1&apos; nu are coloanele de cronologie obligatorii</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate child schema in &apos;%1&apos;: %2</source>
        <translation>Schema subordonată a certificatelor TLS din &apos;%1&apos; nu poate fi inspectată: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required certificate columns</source>
        <translation>Baza de date a certificatelor TLS &apos;%1&apos; nu are coloanele de certificat obligatorii</translation>
    </message>
    <message>
        <source>Cannot count TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>Observațiile de certificate TLS din &apos;%1&apos; nu pot fi numărate: %2</translation>
    </message>
    <message>
        <source>TLS certificate observation count in &apos;%1&apos; is outside the supported range</source>
        <translation>Numărul de observații de certificate TLS din &apos;%1&apos; este în afara intervalului acceptat</translation>
    </message>
    <message>
        <source>Cannot prepare filtered TLS certificate count for &apos;%1&apos;: %2</source>
        <translation>Nu se poate pregăti numărarea filtrată a certificatelor TLS pentru &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>Observațiile filtrate de certificate TLS din &apos;%1&apos; nu pot fi numărate: %2</translation>
    </message>
    <message>
        <source>Filtered TLS certificate count in &apos;%1&apos; is outside the supported range</source>
        <translation>Numărul filtrat de certificate TLS din &apos;%1&apos; este în afara intervalului acceptat</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>Gazdele certificatelor TLS nu pot fi citite din &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>Citirea gazdelor certificatelor TLS din &apos;%1&apos; nu poate fi finalizată: %2</translation>
    </message>
    <message>
        <source>Cannot prepare TLS certificate summaries for &apos;%1&apos;: %2</source>
        <translation>Nu se pot pregăti rezumatele certificatelor TLS pentru &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate summaries from &apos;%1&apos;: %2</source>
        <translation>Rezumatele certificatelor TLS nu pot fi citite din &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate summary count changed while reading &apos;%1&apos;</source>
        <translation>Numărul de rezumate ale certificatelor TLS s-a modificat în timpul citirii &apos;%1&apos;</translation>
    </message>
    <message>
        <source>TLS certificate review row %1 is outside the loaded range</source>
        <translation>Rândul %1 al examinării certificatelor TLS este în afara intervalului încărcat</translation>
    </message>
    <message>
        <source>TLS certificate evidence database is unavailable</source>
        <translation>Baza de date cu probe ale certificatelor TLS nu este disponibilă</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate record run &apos;%1&apos; sequence %2 from &apos;%3&apos;: %4</source>
        <translation>Înregistrarea certificatului TLS din rularea &apos;%1&apos;, secvența %2, nu poate fi citită din &apos;%3&apos;: %4</translation>
    </message>
    <message>
        <source>TLS certificate record identity is not unique in &apos;%1&apos;</source>
        <translation>Identitatea înregistrării certificatului TLS nu este unică în &apos;%1&apos;</translation>
    </message>
    <message>
        <source>TLS certificate record contains invalid JSON in &apos;%1&apos;: %2</source>
        <translation>Înregistrarea certificatului TLS conține JSON nevalid în &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>root is not an object</source>
        <translation>rădăcina nu este un obiect</translation>
    </message>
</context>
<context>
    <name>TlsCertificateTimeline</name>
    <message>
        <source>%1 captured · %2 first observed · %3 reobserved · %4 changed</source>
        <translation>%1 capturate · %2 observate prima dată · %3 observate din nou · %4 modificate</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>Toate gazdele</translation>
    </message>
    <message>
        <source>View cleared. The certificate evidence was not deleted.</source>
        <translation>Vizualizare ștearsă. Probele certificatelor nu au fost șterse.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>Ștergerea vizualizării nu este disponibilă pentru acest model de înregistrator.</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Oră necunoscută</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence copied to clipboard.</source>
        <translation>Proba completă a certificatului TLS a fost copiată în clipboard.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Toate evenimentele</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Prima observare</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Observat din nou</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificat</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Toate profilurile</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divizat</translation>
    </message>
    <message>
        <source>TLS CERTIFICATES</source>
        <translation>CERTIFICATE TLS</translation>
    </message>
    <message>
        <source>Close TLS certificates</source>
        <translation>Închide certificatele TLS</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Căutați gazdă, URL, certificat sau amprentă</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>Caută observații de certificate TLS</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Șterge căutarea de certificate</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gazdă</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Filtru de gazde</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Eveniment</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtru de evenimente</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtru de profiluri</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>ÎNTRERUPE DERULAREA AUTOMATĂ</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>URMĂREȘTE ÎN TIMP REAL (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>URMĂREȘTE ÎN TIMP REAL</translation>
    </message>
    <message>
        <source>Pause automatic scrolling</source>
        <translation>Întrerupe derularea automată</translation>
    </message>
    <message>
        <source>Follow live certificate observations</source>
        <translation>Urmărește în timp real observațiile de certificate</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>ȘTERGE VIZUALIZAREA</translation>
    </message>
    <message>
        <source>Clear certificate view</source>
        <translation>Șterge vizualizarea certificatelor</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Șterge doar rândurile din interfață; probele înregistrate rămân intacte.</translation>
    </message>
    <message>
        <source>TLS certificate observations</source>
        <translation>Observații de certificate TLS</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EVENIMENT</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>GAZDĂ</translation>
    </message>
    <message>
        <source>LEAF SUBJECT</source>
        <translation>SUBIECTUL CERTIFICATULUI FINAL</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STARE</translation>
    </message>
    <message>
        <source>CERTIFICATE RECORDER NOT CONNECTED</source>
        <translation>ÎNREGISTRATORUL DE CERTIFICATE NU ESTE CONECTAT</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>NICIUN CERTIFICAT TLS ÎN VIZUALIZARE</translation>
    </message>
    <message>
        <source>Pass the TLS certificate timeline model when showing this panel.</source>
        <translation>Transmiteți modelul cronologiei certificatelor TLS atunci când afișați acest panou.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Modificați sau ștergeți filtrele active pentru a vedea alte observații.</translation>
    </message>
    <message>
        <source>TLS certificate observations will appear here while browsing.</source>
        <translation>Observațiile de certificate TLS vor apărea aici în timpul navigării.</translation>
    </message>
    <message>
        <source>TLS CERTIFICATE DETAILS</source>
        <translation>DETALIILE CERTIFICATULUI TLS</translation>
    </message>
    <message>
        <source>Close certificate details</source>
        <translation>Închide detaliile certificatului</translation>
    </message>
    <message>
        <source>TLS certificate observation details</source>
        <translation>Detaliile observației certificatului TLS</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Proba completă a certificatului TLS</translation>
    </message>
    <message>
        <source>Copy all TLS certificate details</source>
        <translation>Copiază toate detaliile certificatului TLS</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>pornire</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>înregistrare</translation>
    </message>
    <message>
        <source>finalized</source>
        <translation>finalizat</translation>
    </message>
    <message>
        <source>error</source>
        <translation>eroare</translation>
    </message>
    <message>
        <source>FIRST OBSERVED</source>
        <translation>PRIMA OBSERVARE</translation>
    </message>
    <message>
        <source>REOBSERVED</source>
        <translation>OBSERVAT DIN NOU</translation>
    </message>
    <message>
        <source>CHANGED</source>
        <translation>MODIFICAT</translation>
    </message>
    <message>
        <source>SUCCEEDED</source>
        <translation>REUȘIT</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>EȘUAT</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>OPRIT</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NECUNOSCUT</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Emitent</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>OBSERVAT</translation>
    </message>
</context>
<context>
    <name>UA</name>
    <message>
        <source>Change User Agent</source>
        <translation>Schimbă agentul utilizator</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>introduceți agentul utilizator</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Apăsați OK pentru a schimba agentul utilizator sau Anulează pentru a reveni la prezentarea generală a cazului.</translation>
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
    <name>VideoProgress</name>
    <message>
        <source>Preparing video recorder</source>
        <translation>Se pregătește înregistratorul video</translation>
    </message>
    <message>
        <source>Waiting for video recorder to initialize...</source>
        <translation>Se așteaptă inițializarea înregistratorului video...</translation>
    </message>
</context>
<context>
    <name>WebArchiveModel</name>
    <message>
        <source>Unknown web archive provider: %1</source>
        <translation>Furnizor de arhivă web necunoscut: %1</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data de început</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data de sfârșit</translation>
    </message>
    <message>
        <source>Start date must not be later than end date.</source>
        <translation>Data de început nu poate fi ulterioară datei de sfârșit.</translation>
    </message>
    <message>
        <source>Enter a complete HTTP or HTTPS URL.</source>
        <translation>Introduceți un URL HTTP sau HTTPS complet.</translation>
    </message>
    <message>
        <source>%1 must use YYYY-MM-DD.</source>
        <translation>%1 trebuie să utilizeze formatul AAAA-LL-ZZ.</translation>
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
        <translation>Selectorul de dată nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>The current page cannot be searched with %1.</source>
        <translation>Pagina curentă nu poate fi căutată cu %1.</translation>
    </message>
    <message>
        <source>%1 search service is unavailable.</source>
        <translation>Serviciul de căutare %1 nu este disponibil.</translation>
    </message>
    <message>
        <source>Enter a valid HTTP or HTTPS page URL.</source>
        <translation>Introduceți un URL de pagină HTTP sau HTTPS valid.</translation>
    </message>
    <message>
        <source>Enter both dates in YYYY-MM-DD format.</source>
        <translation>Introduceți ambele date în formatul AAAA-LL-ZZ.</translation>
    </message>
    <message>
        <source>The From date cannot be later than the To date.</source>
        <translation>Data De la nu poate fi ulterioară datei Până la.</translation>
    </message>
    <message>
        <source>WEB ARCHIVE</source>
        <translation>ARHIVĂ WEB</translation>
    </message>
    <message>
        <source>Find and open an earlier version of the current page</source>
        <translation>Găsiți și deschideți o versiune anterioară a paginii curente</translation>
    </message>
    <message>
        <source>Close Web Archive</source>
        <translation>Închide arhiva web</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Furnizor</translation>
    </message>
    <message>
        <source>PAGE URL</source>
        <translation>URL-UL PAGINII</translation>
    </message>
    <message>
        <source>https://www.example.com/page</source>
        <translation>https://www.example.com/page</translation>
    </message>
    <message>
        <source>Page URL to search</source>
        <translation>URL-ul paginii de căutat</translation>
    </message>
    <message>
        <source>USE CURRENT PAGE</source>
        <translation>FOLOSEȘTE PAGINA CURENTĂ</translation>
    </message>
    <message>
        <source>Use current page URL</source>
        <translation>Folosește URL-ul paginii curente</translation>
    </message>
    <message>
        <source>FROM (UTC)</source>
        <translation>DE LA (UTC)</translation>
    </message>
    <message>
        <source>First capture date, inclusive, UTC</source>
        <translation>Data primei capturi, inclusiv, UTC</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Setează data de început</translation>
    </message>
    <message>
        <source>TO (UTC)</source>
        <translation>PÂNĂ LA (UTC)</translation>
    </message>
    <message>
        <source>Last capture date, inclusive, UTC</source>
        <translation>Data ultimei capturi, inclusiv, UTC</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Setează data de sfârșit</translation>
    </message>
    <message>
        <source>The range is inclusive. The default covers the last three months.</source>
        <translation>Intervalul include ambele date. Implicit, acoperă ultimele trei luni.</translation>
    </message>
    <message>
        <source>CANCEL SEARCH</source>
        <translation>ANULEAZĂ CĂUTAREA</translation>
    </message>
    <message>
        <source>SEARCH SNAPSHOTS</source>
        <translation>CAUTĂ INSTANTANEE</translation>
    </message>
    <message>
        <source>Cancel %1 search</source>
        <translation>Anulează căutarea %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Caută în %1</translation>
    </message>
    <message>
        <source>No snapshots were found in this date range.</source>
        <translation>Nu au fost găsite instantanee în acest interval de date.</translation>
    </message>
    <message>
        <source>Enter a page URL to search %1.</source>
        <translation>Introduceți un URL de pagină pentru a căuta în %1.</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Cele mai vechi primele</translation>
    </message>
    <message>
        <source>More available</source>
        <translation>Mai multe disponibile</translation>
    </message>
    <message>
        <source>Snapshots from %1</source>
        <translation>Instantanee din %1</translation>
    </message>
    <message>
        <source>Snapshot from %1 captured at %2</source>
        <translation>Instantaneu din %1 capturat la %2</translation>
    </message>
    <message>
        <source>Archived page</source>
        <translation>Pagină arhivată</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>DESCHIDE</translation>
    </message>
    <message>
        <source>Open archived snapshot</source>
        <translation>Deschide instantaneul arhivat</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>COMPARĂ</translation>
    </message>
    <message>
        <source>Compare archived snapshot with current page</source>
        <translation>Compară instantaneul arhivat cu pagina curentă</translation>
    </message>
    <message>
        <source>LOAD MORE</source>
        <translation>ÎNCARCĂ MAI MULTE</translation>
    </message>
    <message>
        <source>Load more %1 snapshots</source>
        <translation>Încarcă mai multe instantanee %1</translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n instantaneu</numerusform>
            <numerusform>%n instantanee</numerusform>
            <numerusform>%n de instantanee</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>New tab</source>
        <translation>Filă nouă</translation>
    </message>
</context>
<context>
    <name>WebTab</name>
    <message>
        <source>Change user agent</source>
        <translation>Schimbă agentul utilizator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Filă nouă</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Mergi la URL</translation>
    </message>
</context>
<context>
    <name>WebTabBar</name>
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
        <source>Scroll tabs left</source>
        <translation>Derulează filele la stânga</translation>
    </message>
    <message>
        <source>Scroll tabs right</source>
        <translation>Derulează filele la dreapta</translation>
    </message>
    <message>
        <source>No tab is open.</source>
        <translation>Nu este deschisă nicio filă.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>O captură este în desfășurare: așteptați să se termine.</translation>
    </message>
    <message>
        <source>This tab has no earlier page.</source>
        <translation>Această filă nu are o pagină anterioară.</translation>
    </message>
    <message>
        <source>This tab has no later page.</source>
        <translation>Această filă nu are o pagină următoare.</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Mergi la URL</translation>
    </message>
</context>
<context>
    <name>WebTabButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>O captură este în desfășurare: așteptați să se termine.</translation>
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
