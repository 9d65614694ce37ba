<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>AcquisitionEvidence</name>
    <message>
        <source>Compressing
%1%</source>
        <translation>Glaudinama
%1%</translation>
    </message>
    <message>
        <source>Hashing...</source>
        <translation>Skaičiuojamos maišos reikšmės...</translation>
    </message>
    <message>
        <source>Integrity list failed. Existing evidence artifacts were preserved.</source>
        <translation>Nepavyko sudaryti vientisumo sąrašo. Esami įrodymų artefaktai išsaugoti.</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Glaudinama</translation>
    </message>
    <message>
        <source>Compression failed. Original evidence was preserved.</source>
        <translation>Glaudinimas nepavyko. Originalūs įrodymai išsaugoti.</translation>
    </message>
    <message>
        <source>Creating
Report...</source>
        <translation>Kuriama
ataskaita...</translation>
    </message>
    <message>
        <source>Final package compression failed. Component files were preserved.</source>
        <translation>Galutinio paketo glaudinimas nepavyko. Sudedamieji failai išsaugoti.</translation>
    </message>
    <message>
        <source>Package validation failed. Original evidence was preserved.</source>
        <translation>Paketo patikra nepavyko. Originalūs įrodymai išsaugoti.</translation>
    </message>
    <message>
        <source>Database write failed. Existing evidence artifacts were preserved.</source>
        <translation>Įrašymas į duomenų bazę nepavyko. Esami įrodymų artefaktai išsaugoti.</translation>
    </message>
    <message>
        <source>Final
Steps...</source>
        <translation>Paskutiniai
veiksmai...</translation>
    </message>
    <message>
        <source>MSHTML...</source>
        <translation>MHTML kopija...</translation>
    </message>
    <message>
        <source>Dump
Images...</source>
        <translation>Išsaugomi
vaizdai...</translation>
    </message>
    <message>
        <source>Dump
Video/...</source>
        <translation>Išsaugomi
vaizdo įrašai...</translation>
    </message>
    <message>
        <source>WHOIS...</source>
        <translation>WHOIS užklausa...</translation>
    </message>
    <message>
        <source>Robots...</source>
        <translation>Robots failas...</translation>
    </message>
    <message>
        <source>Sitemap...</source>
        <translation>Svetainės planas...</translation>
    </message>
    <message>
        <source>Downloading
Dual...</source>
        <translation>Atsisiunčiamas
dvigubas...</translation>
    </message>
    <message>
        <source>Splitting
to PDF...</source>
        <translation>Skaidoma
į PDF...</translation>
    </message>
    <message>
        <source>Domain information could not be saved: %1</source>
        <translation>Nepavyko išsaugoti domeno informacijos: %1</translation>
    </message>
    <message>
        <source>Domain information could not be saved. Existing evidence artifacts were preserved.</source>
        <translation>Nepavyko išsaugoti domeno informacijos. Esami įrodymų artefaktai išsaugoti.</translation>
    </message>
    <message>
        <source>Timestamp...</source>
        <translation>Laiko žyma...</translation>
    </message>
</context>
<context>
    <name>AcquisitionHeader</name>
    <message>
        <source>EVIDENCE ID:</source>
        <translation>ĮRODYMO ID:</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>FIKS. ID:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>DURATION:</source>
        <translation>TRUKMĖ:</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>LAIKAS:</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationModel</name>
    <message>
        <source>Acquisition information could not be loaded.</source>
        <translation>Nepavyko įkelti fiksavimo informacijos.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationPanel</name>
    <message>
        <source>Acquisition Information</source>
        <translation>Fiksavimo informacija</translation>
    </message>
    <message>
        <source>Refresh Acquisition Information</source>
        <translation>Atnaujinti fiksavimo informaciją</translation>
    </message>
    <message>
        <source>Close Acquisition Information</source>
        <translation>Uždaryti fiksavimo informaciją</translation>
    </message>
    <message>
        <source>Total disk usage</source>
        <translation>Bendras disko naudojimas</translation>
    </message>
    <message>
        <source>Disk space left</source>
        <translation>Likusi vieta diske</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>Įrodymai</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPAS</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DYDIS</translation>
    </message>
    <message>
        <source>Evidences in the current acquisition</source>
        <translation>Dabartinio fiksavimo įrodymai</translation>
    </message>
    <message>
        <source>No evidence has been collected yet.</source>
        <translation>Įrodymų dar nesurinkta.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Įrankiai</translation>
    </message>
    <message>
        <source>Social info</source>
        <translation>Socialinė informacija</translation>
    </message>
</context>
<context>
    <name>AcquisitionPanel</name>
    <message>
        <source>Quorvex Browser</source>
        <translation>Quorvex naršyklė</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Įrašoma</translation>
    </message>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>Nepavyko paleisti vaizdo įrašymo priemonės, vaizdo įrašas nebus daromas.</translation>
    </message>
    <message>
        <source>Evidence comment</source>
        <translation>Įrodymo komentaras</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekrano kopija</translation>
    </message>
</context>
<context>
    <name>AcquisitionStartupClient</name>
    <message>
        <source>The acquisition manager did not confirm startup readiness.</source>
        <translation>Fiksavimo tvarkytuvė nepatvirtino pasirengimo paleisti.</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimeline</name>
    <message>
        <source>The artifact preview is unavailable.</source>
        <translation>Artefakto peržiūra nepasiekiama.</translation>
    </message>
    <message>
        <source>Cookie</source>
        <translation>Slapukas</translation>
    </message>
    <message>
        <source>TLS certificate</source>
        <translation>TLS sertifikatas</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Įrodymas</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation>Vaizdo įrašas</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Įvykis</translation>
    </message>
    <message>
        <source>Unknown UTC</source>
        <translation>Nežinomas UTC</translation>
    </message>
    <message>
        <source>The complete source record is unavailable.</source>
        <translation>Visas šaltinio įrašas nepasiekiamas.</translation>
    </message>
    <message>
        <source>Complete timeline event details copied to clipboard.</source>
        <translation>Visa laiko skalės įvykio informacija nukopijuota į mainų sritį.</translation>
    </message>
    <message>
        <source>The artifact preview provider is unavailable.</source>
        <translation>Artefaktų peržiūros teikėjas nepasiekiamas.</translation>
    </message>
    <message>
        <source>The artifact preview could not be loaded.</source>
        <translation>Nepavyko įkelti artefakto peržiūros.</translation>
    </message>
    <message>
        <source>No events available for this source</source>
        <translation>Šiam šaltiniui įvykių nėra</translation>
    </message>
    <message>
        <source>Shown on timeline</source>
        <translation>Rodoma laiko skalėje</translation>
    </message>
    <message>
        <source>Hidden from timeline</source>
        <translation>Paslėpta laiko skalėje</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Slapukai</translation>
    </message>
    <message>
        <source>TLS certificates</source>
        <translation>TLS sertifikatai</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vaizdo įrašas</translation>
    </message>
    <message>
        <source>wheel to zoom · drag to pan</source>
        <translation>ratukas – mastelis · tempimas – slinkimas</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Mažinti</translation>
    </message>
    <message>
        <source>Timeline zoom</source>
        <translation>Laiko skalės mastelis</translation>
    </message>
    <message>
        <source>Higher values show a shorter time span</source>
        <translation>Didesnės reikšmės rodo trumpesnį laiko tarpą</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Didinti</translation>
    </message>
    <message>
        <source>Fit the complete acquisition</source>
        <translation>Pritaikyti visam fiksavimui</translation>
    </message>
    <message>
        <source>%1 around event</source>
        <translation>%1 aplink įvykį</translation>
    </message>
    <message>
        <source>first %1 of recording</source>
        <translation>įrašo pradžia (%1)</translation>
    </message>
    <message>
        <source>last %1 of recording</source>
        <translation>įrašo pabaiga (%1)</translation>
    </message>
    <message>
        <source>%1 · event %2 · clip %3–%4 · estimated UTC alignment</source>
        <translation>%1 · įvykis %2 · ištrauka %3–%4 · apytikslis UTC suderinimas</translation>
    </message>
    <message>
        <source>LOADING ARTIFACT PREVIEW</source>
        <translation>ĮKELIAMA ARTEFAKTO PERŽIŪRA</translation>
    </message>
    <message>
        <source>ARTIFACT INTEGRITY MISMATCH</source>
        <translation>ARTEFAKTO VIENTISUMAS NEATITINKA</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW UNAVAILABLE</source>
        <translation>ARTEFAKTO PERŽIŪRA NEPASIEKIAMA</translation>
    </message>
    <message>
        <source>The evidence image could not be decoded.</source>
        <translation>Nepavyko iškoduoti įrodymo vaizdo.</translation>
    </message>
    <message>
        <source>Selected evidence artifact preview</source>
        <translation>Pasirinkto įrodymo artefakto peržiūra</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW</source>
        <translation>ARTEFAKTO PERŽIŪRA</translation>
    </message>
    <message>
        <source>Preview file: %1</source>
        <translation>Peržiūros failas: %1</translation>
    </message>
    <message>
        <source>TRUNCATED</source>
        <translation>SUTRUMPINTA</translation>
    </message>
    <message>
        <source>HASH VERIFIED</source>
        <translation>MAIŠOS REIKŠMĖ PATIKRINTA</translation>
    </message>
    <message>
        <source>Image preview of %1</source>
        <translation>Vaizdo peržiūra: %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence image preview</source>
        <translation>Maišos reikšme patikrinta įrodymo vaizdo peržiūra</translation>
    </message>
    <message>
        <source>Evidence image preview; no verification hash was available</source>
        <translation>Įrodymo vaizdo peržiūra; patikros maišos reikšmės nebuvo</translation>
    </message>
    <message>
        <source>Loading image preview…</source>
        <translation>Įkeliama vaizdo peržiūra…</translation>
    </message>
    <message>
        <source>Video artifact preview of %1</source>
        <translation>Vaizdo įrašo artefakto peržiūra: %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence video playback</source>
        <translation>Maišos reikšme patikrinto įrodymo vaizdo įrašo atkūrimas</translation>
    </message>
    <message>
        <source>Evidence video playback; no verification hash was available</source>
        <translation>Įrodymo vaizdo įrašo atkūrimas; patikros maišos reikšmės nebuvo</translation>
    </message>
    <message>
        <source>Plain text preview of %1</source>
        <translation>Grynojo teksto peržiūra: %1</translation>
    </message>
    <message>
        <source>The displayed artifact text is truncated</source>
        <translation>Rodomas artefakto tekstas sutrumpintas</translation>
    </message>
    <message>
        <source>Complete artifact text</source>
        <translation>Visas artefakto tekstas</translation>
    </message>
    <message>
        <source>EMPTY TEXT ARTIFACT</source>
        <translation>TUŠČIAS TEKSTO ARTEFAKTAS</translation>
    </message>
    <message>
        <source>The selected text artifact is empty</source>
        <translation>Pasirinktas teksto artefaktas tuščias</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE</source>
        <translation>FIKSAVIMO LAIKO SKALĖ</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE UNAVAILABLE</source>
        <translation>FIKSAVIMO LAIKO SKALĖ NEPASIEKIAMA</translation>
    </message>
    <message>
        <source>The acquisition evidence database could not be read.</source>
        <translation>Nepavyko perskaityti fiksavimo įrodymų duomenų bazės.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPAS</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>ĮVYKIS</translation>
    </message>
    <message>
        <source>CONTEXT</source>
        <translation>KONTEKSTAS</translation>
    </message>
    <message>
        <source>Events in timeline cluster</source>
        <translation>Laiko skalės grupės įvykiai</translation>
    </message>
    <message>
        <source>EVENT DETAILS</source>
        <translation>ĮVYKIO INFORMACIJA</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VAIZDO ĮRAŠAS</translation>
    </message>
    <message>
        <source>Show video for %1</source>
        <translation>Rodyti vaizdo įrašą: %1</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>KOPIJUOTI VISKĄ</translation>
    </message>
    <message>
        <source>Copy complete event details</source>
        <translation>Kopijuoti visą įvykio informaciją</translation>
    </message>
    <message>
        <source>Complete selected timeline event details</source>
        <translation>Visa pasirinkto laiko skalės įvykio informacija</translation>
    </message>
    <message>
        <source>SELECT AN EVENT ON THE TIMELINE</source>
        <translation>PASIRINKITE ĮVYKĮ LAIKO SKALĖJE</translation>
    </message>
    <message>
        <source>Choose a cookie event, runtime TLS certificate observation, video recording boundary, or primary evidence artifact to inspect its complete source record. Visual proximity does not by itself establish causality.</source>
        <translation>Pasirinkite slapuko įvykį, vykdymo metu stebėtą TLS sertifikatą, vaizdo įrašo ribą arba pagrindinį įrodymo artefaktą, kad peržiūrėtumėte visą jo šaltinio įrašą. Vien vizualus artumas neįrodo priežastinio ryšio.</translation>
    </message>
    <message>
        <source>Activate to inspect complete event details</source>
        <translation>Aktyvinkite, kad peržiūrėtumėte visą įvykio informaciją</translation>
    </message>
    <message>
        <source>Activate to show this event group as a table</source>
        <translation>Aktyvinkite, kad ši įvykių grupė būtų parodyta lentele</translation>
    </message>
    <message>
        <source>VIDEO CONTEXT · %1</source>
        <translation>VAIZDO ĮRAŠO KONTEKSTAS · %1</translation>
    </message>
    <message>
        <source>Close video context</source>
        <translation>Uždaryti vaizdo įrašo kontekstą</translation>
    </message>
    <message numerus="yes">
        <source>%n events · %1</source>
        <translation>
            <numerusform>%n įvykis · %1</numerusform>
            <numerusform>%n įvykiai · %1</numerusform>
            <numerusform>%n įvykių · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n įvykis, %1</numerusform>
            <numerusform>%n įvykiai, %1</numerusform>
            <numerusform>%n įvykių, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events
%1
Activate to show event table</source>
        <translation>
            <numerusform>%n įvykis
%1
Aktyvinkite, kad būtų parodyta įvykių lentelė</numerusform>
            <numerusform>%n įvykiai
%1
Aktyvinkite, kad būtų parodyta įvykių lentelė</numerusform>
            <numerusform>%n įvykių
%1
Aktyvinkite, kad būtų parodyta įvykių lentelė</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole acquisition is in view.</source>
        <translation>Matomas visas fiksavimas.</translation>
    </message>
    <message>
        <source>The timeline shows its shortest time span.</source>
        <translation>Laiko skalė rodo trumpiausią savo laiko tarpą.</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>STEBĖTA</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimelineModel</name>
    <message>
        <source>STARTED</source>
        <translation>PRADĖTA</translation>
    </message>
    <message>
        <source>ENDED</source>
        <translation>BAIGTA</translation>
    </message>
    <message>
        <source>Chain of custody #%1</source>
        <translation>Saugojimo grandinė Nr. %1</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Show URL</source>
        <translation>Rodyti URL</translation>
    </message>
    <message>
        <source>Show UAS</source>
        <translation>Rodyti naudotojo agentus</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>Dvigubas</translation>
    </message>
    <message>
        <source>Show Cookies</source>
        <translation>Rodyti slapukus</translation>
    </message>
    <message>
        <source>Show Certs</source>
        <translation>Rodyti sertifikatus</translation>
    </message>
</context>
<context>
    <name>AutoscrollFlows</name>
    <message>
        <source>No Scrollable elements found on this page.</source>
        <translation>Šiame puslapyje slenkamų elementų nerasta.</translation>
    </message>
    <message>
        <source>You are accessing an unsupported version of Telegram Web for autoscroll.
Please change to A version of Telegram and proceed with the acquisition.</source>
        <translation>Naudojate automatinio slinkimo nepalaikomą Telegram Web versiją.
Pereikite prie Telegram A versijos ir tęskite fiksavimą.</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Unable to start acquisition</source>
        <translation>Nepavyko pradėti fiksavimo</translation>
    </message>
    <message>
        <source>Unable to save the Quorvex startup configuration.</source>
        <translation>Nepavyko išsaugoti Quorvex paleidimo konfigūracijos.</translation>
    </message>
    <message>
        <source>Quorvex services are unavailable.</source>
        <translation>Quorvex paslaugos nepasiekiamos.</translation>
    </message>
    <message>
        <source>The acquisition has not started. Retry to check again, or Close to cancel.</source>
        <translation>Fiksavimas nepradėtas. Pasirinkite „Bandyti dar kartą“, kad patikrintumėte iš naujo, arba „Uždaryti“, kad atšauktumėte.</translation>
    </message>
</context>
<context>
    <name>BrowserContextMenu</name>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Pirmyn</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Įkelti iš naujo</translation>
    </message>
    <message>
        <source>Open Link in New Tab</source>
        <translation>Atidaryti saitą naujoje kortelėje</translation>
    </message>
    <message>
        <source>Copy Link URL</source>
        <translation>Kopijuoti saito URL</translation>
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
        <source>Copy Image</source>
        <translation>Kopijuoti vaizdą</translation>
    </message>
    <message>
        <source>Copy Image URL</source>
        <translation>Kopijuoti vaizdo URL</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Slinkti</translation>
    </message>
    <message>
        <source>Scroll Element</source>
        <translation>Slinkti elementą</translation>
    </message>
</context>
<context>
    <name>BrowserOptions</name>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Pirmyn</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Eiti į URL</translation>
    </message>
</context>
<context>
    <name>CaptureOptions</name>
    <message>
        <source>Screenshot</source>
        <translation>Ekrano kopija</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Rankinė sritis</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Puslapio kopija</translation>
    </message>
    <message>
        <source>Autoscroll Page</source>
        <translation>Automatiškai slinkti puslapį</translation>
    </message>
    <message>
        <source>Autoscroll Element</source>
        <translation>Automatiškai slinkti elementą</translation>
    </message>
    <message>
        <source>Web Crawler</source>
        <translation>Žiniatinklio robotas</translation>
    </message>
    <message>
        <source>Check Video</source>
        <translation>Tikrinti vaizdo įrašą</translation>
    </message>
    <message>
        <source>Video Checking...</source>
        <translation>Tikrinamas vaizdo įrašas...</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Vaizdo įrašo nėra</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Atsisiųsti vaizdo įrašą</translation>
    </message>
    <message>
        <source>Take a picture of the current app window
Shortcut: Ctrl+Alt+S</source>
        <translation>Nufotografuoti dabartinį programos langą
Sparčioji klavišų kombinacija: Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Select a custom area of the app window to capture
Shortcut: Ctrl+Alt+R</source>
        <translation>Pasirinkti programos lango sritį įrašyti
Sparčioji klavišų kombinacija: Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Capture the page from the top to the current scroll position
Shortcut: Ctrl+Alt+P</source>
        <translation>Įrašyti puslapį nuo viršaus iki dabartinės slinkimo vietos
Sparčioji klavišų kombinacija: Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full page until the end
Shortcut: Ctrl+Alt+A</source>
        <translation>Automatiškai slinkti ir įrašyti visą puslapį iki galo
Sparčioji klavišų kombinacija: Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full content of a scrollable element
Shortcut: Ctrl+Alt+E</source>
        <translation>Automatiškai slinkti ir įrašyti visą slenkamo elemento turinį
Sparčioji klavišų kombinacija: Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Capture pageshots of all links on the current page that belong to the same domain
Shortcut: Ctrl+Alt+W</source>
        <translation>Padaryti visų dabartinio puslapio saitų, priklausančių tam pačiam domenui, puslapių kopijas
Sparčioji klavišų kombinacija: Ctrl+Alt+W</translation>
    </message>
    <message>
        <source>Check whether the current page contains a downloadable video</source>
        <translation>Tikrinti, ar dabartiniame puslapyje yra atsisiunčiamas vaizdo įrašas</translation>
    </message>
    <message>
        <source>Checking whether the current page contains a downloadable video</source>
        <translation>Tikrinama, ar dabartiniame puslapyje yra atsisiunčiamas vaizdo įrašas</translation>
    </message>
    <message>
        <source>No downloadable video was found on the current page</source>
        <translation>Dabartiniame puslapyje atsisiunčiamo vaizdo įrašo nerasta</translation>
    </message>
    <message>
        <source>Download the video found on the current page</source>
        <translation>Atsisiųsti dabartiniame puslapyje rastą vaizdo įrašą</translation>
    </message>
    <message>
        <source>The page is being searched for scrollable elements.</source>
        <translation>Puslapyje ieškoma slenkamų elementų.</translation>
    </message>
    <message>
        <source>A dialog covers the page: capture it with Autoscroll Element.</source>
        <translation>Puslapį dengia dialogas: užfiksuokite jį naudodami „Automatiškai slinkti elementą“.</translation>
    </message>
    <message>
        <source>The page has no scrollable element to capture.</source>
        <translation>Puslapyje nėra slenkamo elemento, kurį būtų galima užfiksuoti.</translation>
    </message>
    <message>
        <source>Videos are not checked or downloaded over I2P.</source>
        <translation>Per I2P vaizdo įrašai netikrinami ir neatsisiunčiami.</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMail</name>
    <message>
        <source>Screenshot</source>
        <translation>Ekrano kopija</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Rankinė sritis</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMobile</name>
    <message>
        <source>Screenshot</source>
        <translation>Ekrano kopija</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Rankinė sritis</translation>
    </message>
</context>
<context>
    <name>CaptureProblemNotices</name>
    <message>
        <source>The session goes on; the chain of custody and the report will name the failure. To capture the traffic, end this acquisition, fix the cause and start a new one.</source>
        <translation>Sesija tęsiasi; saugojimo grandinė ir ataskaita nurodys gedimą. Kad įrašytumėte srautą, baikite šį fiksavimą, pašalinkite priežastį ir pradėkite naują.</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1: %2

The request and response bodies from then on are not stored, and the HAR entries hold none. The session goes on; the chain of custody and the report name the stop. To keep the bodies, end this acquisition, free disk space or fix the cause, and start a new one.</source>
        <translation>Srauto saugykla nustojo rašyti %1: %2

Užklausų ir atsakymų turinys nuo tada neišsaugomas, o HAR įrašuose jo nėra. Sesija tęsiasi; saugojimo grandinė ir ataskaita nurodo sustojimą. Kad išsaugotumėte turinį, baikite šį fiksavimą, atlaisvinkite vietos diske arba pašalinkite priežastį ir pradėkite naują.</translation>
    </message>
    <message>
        <source>The traffic of a tab is not captured, from %1 (%2): %3

Its requests, responses and cookies are not in the HAR. The session goes on; the chain of custody and the report name the tab. To capture the page, close this tab and open its address with the New tab action.</source>
        <translation>Kortelės srautas nefiksuojamas nuo %1 (%2): %3

Jos užklausų, atsakymų ir slapukų nėra HAR. Sesija tęsiasi; saugojimo grandinė ir ataskaita nurodo kortelę. Kad užfiksuotumėte puslapį, uždarykite šią kortelę ir atverkite jos adresą veiksmu „Nauja kortelė“.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: once the cause is fixed (free disk space, a folder that takes files), take the capture again.</source>
        <translation>Įrodymas neišsamus ir neužantspauduotas; saugojimo grandinė nurodo gedimą. Seansas tęsiasi: pašalinę priežastį (atlaisvinę vietos diske, pasirinkę aplanką, kuris priima failus), užfiksuokite dar kartą.</translation>
    </message>
    <message>
        <source>The case manager ended at %1, during this acquisition.

What was captured is kept: the case manager seals it as an interrupted acquisition when it starts again. The session ends now; start the case manager again to seal the acquisition.</source>
        <translation>Bylų tvarkyklė baigė darbą %1, šio fiksavimo metu.

Tai, kas užfiksuota, išsaugoma: bylų tvarkyklė tai užantspauduos kaip nutrauktą fiksavimą, kai vėl pasileis. Seansas baigiamas dabar; vėl paleiskite bylų tvarkyklę, kad fiksavimas būtų užantspauduotas.</translation>
    </message>
    <message>
        <source>The session goes on; the chain of custody names the failure. Search logs in again: mails can be listed and downloaded once the server accepts the login. To use other account values, end this acquisition and start a new one with them.</source>
        <translation>Sesija tęsiasi; saugojimo grandinė nurodo gedimą. Ieškoti vėl prisijungia: laiškus galima išvardyti ir atsisiųsti, kai serveris priima prisijungimą. Kad naudotumėte kitas paskyros reikšmes, baikite šį fiksavimą ir pradėkite naują su jomis.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: try the download again.</source>
        <translation>Įrodymas neišsamus ir neužantspauduotas; saugojimo grandinė nurodo gedimą. Seansas tęsiasi: atsisiųskite failą dar kartą.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure.</source>
        <translation>Įrodymas neišsamus ir neužantspauduotas; saugojimo grandinė nurodo gedimą.</translation>
    </message>
    <message>
        <source>Nothing was captured of this address and no evidence was made of it; the chain of custody names why. The unattended capture goes on without it.</source>
        <translation>Iš šio adreso nieko neužfiksuota ir jokio įrodymo nesukurta; saugojimo grandinė nurodo priežastį. Neprižiūrimas fiksavimas tęsiamas be jo.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody names each marked mail that was not acquired. The session goes on: once the server can be reached and accepts the login, mark those mails and download them again.</source>
        <translation>Anksčiau užfiksuoti laiškai išlieka, o saugojimo grandinė nurodo kiekvieną pažymėtą laišką, kuris nebuvo užfiksuotas. Sesija tęsiasi: kai serveris bus pasiekiamas ir priims prisijungimą, pažymėkite tuos laiškus ir atsisiųskite juos dar kartą.</translation>
    </message>
    <message>
        <source>No evidence was made of the video: the files recorded for it were removed, each named in the chain of custody. The session goes on.</source>
        <translation>Iš vaizdo įrašo įrodymas nesukurtas: jam įrašyti failai pašalinti, kiekvienas nurodytas saugojimo grandinėje. Seansas tęsiasi.</translation>
    </message>
    <message>
        <source>The pages captured before are kept, each as an evidence of its own; the chain of custody names the crawl&apos;s course. To capture the pages that were not visited, open them and take their captures, or start the crawl again.</source>
        <translation>Anksčiau užfiksuoti puslapiai išsaugomi, kiekvienas kaip atskiras įrodymas; saugojimo grandinė nurodo naršymo eigą. Norėdami užfiksuoti neaplankytus puslapius, atidarykite juos ir užfiksuokite arba vėl paleiskite naršymą.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody and the errors file name each marked mail that was not acquired. The session ends: to acquire those mails, start a new acquisition and download them there.</source>
        <translation>Anksčiau užfiksuoti laiškai išlieka, o saugojimo grandinė ir fiksavimo klaidų žurnalas nurodo kiekvieną pažymėtą laišką, kuris nebuvo užfiksuotas. Sesija baigiasi: kad užfiksuotumėte tuos laiškus, pradėkite naują fiksavimą ir atsisiųskite juos jame.</translation>
    </message>
</context>
<context>
    <name>ChainOfCustodyBox</name>
    <message>
        <source>Chain of Custody</source>
        <translation>Saugojimo grandinė</translation>
    </message>
</context>
<context>
    <name>Comment</name>
    <message>
        <source>Evidence comment</source>
        <translation>Įrodymo komentaras</translation>
    </message>
    <message>
        <source>Enter a comment</source>
        <translation>Įveskite komentarą</translation>
    </message>
    <message>
        <source>Enter - close dialog</source>
        <translation>Enter – uždaryti dialogo langą</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Daugiau neklausti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>Container</name>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>Nepavyko paleisti vaizdo įrašymo priemonės, vaizdo įrašas nebus daromas.</translation>
    </message>
    <message>
        <source>Change User Agent</source>
        <translation>Keisti naudotojo agentą</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>įveskite savo naudotojo agentą</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Spustelėkite „Gerai“, kad pakeistumėte naudotojo agentą, arba „Atšaukti“, kad grįžtumėte į bylos apžvalgą.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Parinktys</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Stabdyti fiksavimą</translation>
    </message>
    <message>
        <source>Expand Web Archive</source>
        <translation>Išskleisti žiniatinklio archyvą</translation>
    </message>
    <message>
        <source>Web Archive</source>
        <translation>Žiniatinklio archyvas</translation>
    </message>
    <message>
        <source>Acquisition Info</source>
        <translation>Fiksavimo informacija</translation>
    </message>
</context>
<context>
    <name>ContainerMobile</name>
    <message>
        <source>Welcome
%1
%2</source>
        <translation>Sveiki
%1
%2</translation>
    </message>
</context>
<context>
    <name>ContainerScreen</name>
    <message>
        <source>Starting recording</source>
        <translation>Pradedamas įrašymas</translation>
    </message>
    <message>
        <source>Finishing acquisition</source>
        <translation>Baigiamas fiksavimas</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Nepavyko padaryti ekrano kopijos</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekrano kopija</translation>
    </message>
    <message>
        <source>Region screenshot</source>
        <translation>Srities ekrano kopija</translation>
    </message>
    <message>
        <source>Stop acquisition</source>
        <translation>Stabdyti fiksavimą</translation>
    </message>
    <message>
        <source>The acquisition is ending.</source>
        <translation>Fiksavimas baigiamas.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Vyksta užfiksavimas: palaukite, kol jis baigsis.</translation>
    </message>
    <message>
        <source>A region is being chosen.</source>
        <translation>Renkama sritis.</translation>
    </message>
    <message>
        <source>The recording is starting.</source>
        <translation>Įrašymas pradedamas.</translation>
    </message>
</context>
<context>
    <name>CookieDetailText</name>
    <message>
        <source>EVENT IDENTITY</source>
        <translation>ĮVYKIO TAPATYBĖ</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Eilės numeris</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Įvykio tipas</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilis</translation>
    </message>
    <message>
        <source>Chromium change cause</source>
        <translation>Chromium pakeitimo priežastis</translation>
    </message>
    <message>
        <source>Metadata fidelity</source>
        <translation>Metaduomenų tikslumas</translation>
    </message>
    <message>
        <source>COOKIE IDENTITY AND PAYLOAD</source>
        <translation>SLAPUKO TAPATYBĖ IR TURINYS</translation>
    </message>
    <message>
        <source>Name (full)</source>
        <translation>Pavadinimas (visas)</translation>
    </message>
    <message>
        <source>Current value (full)</source>
        <translation>Dabartinė reikšmė (visa)</translation>
    </message>
    <message>
        <source>Previous value (full)</source>
        <translation>Ankstesnė reikšmė (visa)</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domenas</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Kelias</translation>
    </message>
    <message>
        <source>Path bytes (Base64)</source>
        <translation>Kelio baitai (Base64)</translation>
    </message>
    <message>
        <source>Equivalence key (Base64)</source>
        <translation>Ekvivalentiškumo raktas (Base64)</translation>
    </message>
    <message>
        <source>Strict unique key (Base64)</source>
        <translation>Griežtas unikalus raktas (Base64)</translation>
    </message>
    <message>
        <source>COOKIE ATTRIBUTES</source>
        <translation>SLAPUKO ATRIBUTAI</translation>
    </message>
    <message>
        <source>Session cookie</source>
        <translation>Seanso slapukas</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Nuolatinis</translation>
    </message>
    <message>
        <source>Secure attribute</source>
        <translation>Atributas Secure</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>Faktiškai saugus</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritetas</translation>
    </message>
    <message>
        <source>Domain cookie</source>
        <translation>Domeno slapukas</translation>
    </message>
    <message>
        <source>Host cookie</source>
        <translation>Serverio slapukas</translation>
    </message>
    <message>
        <source>TIMESTAMPS</source>
        <translation>LAIKO ŽYMOS</translation>
    </message>
    <message>
        <source>Created microseconds since Unix epoch</source>
        <translation>Sukurta, mikrosekundės nuo Unix epochos pradžios</translation>
    </message>
    <message>
        <source>Expires microseconds since Unix epoch</source>
        <translation>Galioja iki, mikrosekundės nuo Unix epochos pradžios</translation>
    </message>
    <message>
        <source>Last access microseconds since Unix epoch</source>
        <translation>Paskutinė prieiga, mikrosekundės nuo Unix epochos pradžios</translation>
    </message>
    <message>
        <source>Last update microseconds since Unix epoch</source>
        <translation>Paskutinis atnaujinimas, mikrosekundės nuo Unix epochos pradžios</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ŠALTINIS</translation>
    </message>
    <message>
        <source>Source scheme</source>
        <translation>Šaltinio schema</translation>
    </message>
    <message>
        <source>Source port</source>
        <translation>Šaltinio prievadas</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Šaltinio tipas</translation>
    </message>
    <message>
        <source>PARTITION KEY</source>
        <translation>SKAIDINIO RAKTAS</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Suskaidytas</translation>
    </message>
    <message>
        <source>Derived partition key</source>
        <translation>Išvestinis skaidinio raktas</translation>
    </message>
    <message>
        <source>Top-level site</source>
        <translation>Aukščiausiojo lygio svetainė</translation>
    </message>
    <message>
        <source>Site debug string</source>
        <translation>Svetainės derinimo eilutė</translation>
    </message>
    <message>
        <source>Site opaque</source>
        <translation>Nepermatoma svetainė</translation>
    </message>
    <message>
        <source>Has cross-site ancestor</source>
        <translation>Turi tarpsvetainį protėvį</translation>
    </message>
    <message>
        <source>Has nonce</source>
        <translation>Turi vienkartinį kodą</translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation>Vienkartinis kodas (nonce)</translation>
    </message>
    <message>
        <source>From script</source>
        <translation>Iš scenarijaus</translation>
    </message>
    <message>
        <source>Serializable</source>
        <translation>Serializuojamas</translation>
    </message>
    <message>
        <source>Forbids unpartitioned access</source>
        <translation>Draudžia nesuskaidytą prieigą</translation>
    </message>
    <message>
        <source>RECORDER DETAILS</source>
        <translation>ĮRAŠYMO PRIEMONĖS INFORMACIJA</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Išsami informacija</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>ĮRODYMO ĮRAŠO JSON (SUFORMATUOTAS)</translation>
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
        <translation>Stebėta</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Sukurta</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Galioja iki</translation>
    </message>
    <message>
        <source>Last access</source>
        <translation>Paskutinė prieiga</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Paskutinis atnaujinimas</translation>
    </message>
</context>
<context>
    <name>CookieReview</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;nepasiekiama&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;tuščia&gt;</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Visi įvykiai</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Pridėtas</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Atnaujintas</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Pašalintas</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Nepakeičiantis įrašymas</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Paleidimo momentinė kopija</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Visi profiliai</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Pagrindinis</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Padalytas</translation>
    </message>
    <message>
        <source>All domains</source>
        <translation>Visi domenai</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Ieškoti įvykio, profilio, domeno, slapuko pavadinimo ar reikšmės</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Ieškoti slapukų įvykių</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Išvalyti slapukų paiešką</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domenas</translation>
    </message>
    <message>
        <source>Domain filter</source>
        <translation>Domeno filtras</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Įvykis</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Įvykių filtras</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilis</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Profilių filtras</translation>
    </message>
    <message>
        <source>Cookie events in chronological order</source>
        <translation>Slapukų įvykiai chronologine tvarka</translation>
    </message>
    <message>
        <source>Cookie evidence unavailable</source>
        <translation>Slapukų įrodymai nepasiekiami</translation>
    </message>
    <message>
        <source>COOKIE EVIDENCE UNAVAILABLE</source>
        <translation>SLAPUKŲ ĮRODYMAI NEPASIEKIAMI</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>RODINYJE NĖRA SLAPUKŲ ĮVYKIŲ</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS</source>
        <translation>SLAPUKŲ ĮVYKIŲ NĖRA</translation>
    </message>
    <message>
        <source>Cookie review model is not available.</source>
        <translation>Slapukų peržiūros modelis nepasiekiamas.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Pakeiskite arba išvalykite aktyvius filtrus, kad matytumėte kitus įvykius.</translation>
    </message>
    <message>
        <source>The database is valid but contains no semantic cookie events.</source>
        <translation>Duomenų bazė tinkama, bet joje nėra semantinių slapukų įvykių.</translation>
    </message>
    <message>
        <source>NO DOMAIN</source>
        <translation>DOMENO NĖRA</translation>
    </message>
    <message>
        <source>Change cause</source>
        <translation>Pakeitimo priežastis</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Kelias</translation>
    </message>
    <message>
        <source>FULL COOKIE EVENT DETAILS</source>
        <translation>VISA SLAPUKO ĮVYKIO INFORMACIJA</translation>
    </message>
    <message>
        <source>SELECT A COOKIE EVENT</source>
        <translation>PASIRINKITE SLAPUKO ĮVYKĮ</translation>
    </message>
    <message>
        <source>Choose an event from the domain and time list to inspect its complete evidence record.</source>
        <translation>Pasirinkite įvykį iš domenų ir laiko sąrašo, kad peržiūrėtumėte visą jo įrodymo įrašą.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>KOPIJUOTI VISKĄ</translation>
    </message>
    <message>
        <source>Complete cookie event details</source>
        <translation>Visa slapuko įvykio informacija</translation>
    </message>
    <message>
        <source>No domain</source>
        <translation>Domeno nėra</translation>
    </message>
    <message>
        <source>(unnamed cookie)</source>
        <translation>(slapukas be pavadinimo)</translation>
    </message>
    <message>
        <source>UNSPECIFIED</source>
        <translation>NENURODYTA</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>Įkelta atitinkančių įrašų: %1 iš %n</numerusform>
            <numerusform>Įkelta atitinkančių įrašų: %1 iš %n</numerusform>
            <numerusform>Įkelta atitinkančių įrašų: %1 iš %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>Įkelta įrašų: %1 iš %n</numerusform>
            <numerusform>Įkelta įrašų: %1 iš %n</numerusform>
            <numerusform>Įkelta įrašų: %1 iš %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Stebėta</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed cookie events</source>
        <translation>Kopijuoti visus išvardytų slapukų įvykių įrašus</translation>
    </message>
    <message numerus="yes">
        <source>%n cookie evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n slapuko įrodymo įrašas nukopijuotas į mainų sritį; %1 iš jų be viso įrašo.</numerusform>
            <numerusform>%n slapukų įrodymų įrašai nukopijuoti į mainų sritį; %1 iš jų be viso įrašo.</numerusform>
            <numerusform>%n slapukų įrodymų įrašų nukopijuota į mainų sritį; %1 iš jų be viso įrašo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete cookie evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n visas slapuko įrodymo įrašas nukopijuotas į mainų sritį.</numerusform>
            <numerusform>%n visi slapukų įrodymų įrašai nukopijuoti į mainų sritį.</numerusform>
            <numerusform>%n visų slapukų įrodymų įrašų nukopijuota į mainų sritį.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieReviewModel</name>
    <message>
        <source>Cookie review database path is empty</source>
        <translation>Slapukų peržiūros duomenų bazės kelias tuščias</translation>
    </message>
    <message>
        <source>Cookie review database does not exist: &apos;%1&apos;</source>
        <translation>Slapukų peržiūros duomenų bazės nėra: „%1“</translation>
    </message>
    <message>
        <source>Cannot open cookie review database &apos;%1&apos; read-only: %2</source>
        <translation>Nepavyko atidaryti slapukų peržiūros duomenų bazės „%1“ tik skaitymui: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for cookie review database &apos;%1&apos;: %2</source>
        <translation>Nepavyko įjungti tik užklausų režimo slapukų peržiūros duomenų bazei „%1“: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; did not enter query-only mode</source>
        <translation>Slapukų peržiūros duomenų bazė „%1“ neperėjo į tik užklausų režimą</translation>
    </message>
    <message>
        <source>Cannot validate cookie review database &apos;%1&apos;: %2</source>
        <translation>Nepavyko patikrinti slapukų peržiūros duomenų bazės „%1“: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; failed quick_check: %2</source>
        <translation>Slapukų peržiūros duomenų bazė „%1“ neišlaikė quick_check: %2</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>rezultato nėra</translation>
    </message>
    <message>
        <source>Cannot read cookie review schema version from &apos;%1&apos;: %2</source>
        <translation>Nepavyko perskaityti slapukų peržiūros schemos versijos iš „%1“: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>Slapukų peržiūros duomenų bazės „%1“ schemos versija %3 yra %2; palaikoma versija – %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>nepalaikoma</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>nepalaikoma būsima</translation>
    </message>
    <message>
        <source>Cannot inspect cookie review schema in &apos;%1&apos;: %2</source>
        <translation>Nepavyko patikrinti slapukų peržiūros schemos „%1“: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; lacks required timeline_records columns: %2</source>
        <translation>Slapukų peržiūros duomenų bazėje „%1“ trūksta privalomų timeline_records stulpelių: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review metadata from &apos;%1&apos;: %2</source>
        <translation>Nepavyko perskaityti slapukų peržiūros metaduomenų iš „%1“: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has an invalid artifact format &apos;%2&apos;</source>
        <translation>Slapukų peržiūros duomenų bazės „%1“ artefakto formatas „%2“ netinkamas</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has invalid metadata schema version &apos;%2&apos;</source>
        <translation>Slapukų peržiūros duomenų bazės „%1“ metaduomenų schemos versija „%2“ netinkama</translation>
    </message>
    <message>
        <source>Cannot count cookie events in &apos;%1&apos;: %2</source>
        <translation>Nepavyko suskaičiuoti slapukų įvykių „%1“: %2</translation>
    </message>
    <message>
        <source>Cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>Slapukų įvykių skaičius „%1“ nepatenka į palaikomą intervalą</translation>
    </message>
    <message>
        <source>Cannot prepare filtered cookie event count for &apos;%1&apos;: %2</source>
        <translation>Nepavyko paruošti filtruotų slapukų įvykių skaičiavimo „%1“: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered cookie events in &apos;%1&apos;: %2</source>
        <translation>Nepavyko suskaičiuoti filtruotų slapukų įvykių „%1“: %2</translation>
    </message>
    <message>
        <source>Filtered cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>Filtruotų slapukų įvykių skaičius „%1“ nepatenka į palaikomą intervalą</translation>
    </message>
    <message>
        <source>Cannot read cookie domains from &apos;%1&apos;: %2</source>
        <translation>Nepavyko perskaityti slapukų domenų iš „%1“: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading cookie domains from &apos;%1&apos;: %2</source>
        <translation>Nepavyko baigti skaityti slapukų domenų iš „%1“: %2</translation>
    </message>
    <message>
        <source>Cannot prepare cookie review summary query for &apos;%1&apos;: %2</source>
        <translation>Nepavyko paruošti slapukų peržiūros suvestinių užklausos „%1“: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review summaries from &apos;%1&apos;: %2</source>
        <translation>Nepavyko perskaityti slapukų peržiūros suvestinių iš „%1“: %2</translation>
    </message>
    <message>
        <source>Cookie review summary cursor for &apos;%1&apos; is not available</source>
        <translation>Slapukų peržiūros suvestinių žymeklis „%1“ nepasiekiamas</translation>
    </message>
    <message>
        <source>Cannot continue reading cookie summaries from &apos;%1&apos;: %2</source>
        <translation>Nepavyko tęsti slapukų suvestinių skaitymo iš „%1“: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; ended after %2 of %3 expected events</source>
        <translation>Slapukų peržiūros duomenų bazė „%1“ baigėsi po %2 iš %3 laukiamų įvykių</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; returned %2 of %3 requested events</source>
        <translation>Slapukų peržiūros duomenų bazė „%1“ grąžino %2 iš %3 užklaustų įvykių</translation>
    </message>
    <message>
        <source>Cookie review row %1 is outside the loaded range</source>
        <translation>Slapukų peržiūros eilutė %1 nepatenka į įkeltą intervalą</translation>
    </message>
    <message>
        <source>Cookie review database is not available</source>
        <translation>Slapukų peržiūros duomenų bazė nepasiekiama</translation>
    </message>
    <message>
        <source>Cannot prepare cookie detail query for &apos;%1&apos;: %2</source>
        <translation>Nepavyko paruošti slapuko informacijos užklausos „%1“: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie details from &apos;%1&apos;: %2</source>
        <translation>Nepavyko perskaityti slapuko informacijos iš „%1“: %2</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 is missing from &apos;%3&apos;</source>
        <translation>„%3“ trūksta slapuko įvykio vykdymo „%1“ eilės numerio %2</translation>
    </message>
    <message>
        <source>Cookie event identity run &apos;%1&apos; sequence %2 is not unique in &apos;%3&apos;</source>
        <translation>Slapuko įvykio tapatybė (vykdymas „%1“, eilės numeris %2) „%3“ nėra unikali</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 has invalid evidence JSON in &apos;%3&apos;: %4</source>
        <translation>Slapuko įvykio vykdymo „%1“ eilės numerio %2 įrodymo JSON „%3“ netinkamas: %4</translation>
    </message>
</context>
<context>
    <name>CookieTimeline</name>
    <message>
        <source>All domains</source>
        <translation>Visi domenai</translation>
    </message>
    <message>
        <source>View cleared. The append-only evidence timeline was not deleted.</source>
        <translation>Rodinys išvalytas. Tik papildoma įrodymų laiko skalė neištrinta.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>Šiam įrašymo priemonės modeliui rodinio išvalymas nepasiekiamas.</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>PRISTABDYTI AUTOMATINĮ SLINKIMĄ</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>SEKTI TIESIOGIAI (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>SEKTI TIESIOGIAI</translation>
    </message>
    <message>
        <source>EXISTING</source>
        <translation>ESAMAS</translation>
    </message>
    <message>
        <source>SNAPSHOT</source>
        <translation>MOMENTINĖ KOPIJA</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Nežinomas laikas</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Seansas</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Nuolatinis</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>Faktiškai saugus</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritetas</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Šaltinis</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Galioja iki</translation>
    </message>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;nepasiekiama&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;tuščia&gt;</translation>
    </message>
    <message>
        <source>Complete cookie details copied to clipboard.</source>
        <translation>Visa slapuko informacija nukopijuota į mainų sritį.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Visi įvykiai</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Pridėtas</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Atnaujintas</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Pašalintas</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Nepakeičiantis įrašymas</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Paleidimo momentinė kopija</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Visi profiliai</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Pagrindinis</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Padalytas</translation>
    </message>
    <message>
        <source>COOKIE TIMELINE</source>
        <translation>SLAPUKŲ LAIKO SKALĖ</translation>
    </message>
    <message>
        <source>Close cookie timeline</source>
        <translation>Uždaryti slapukų laiko skalę</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Ieškoti įvykio, profilio, domeno, slapuko pavadinimo ar reikšmės</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Ieškoti slapukų įvykių</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Išvalyti slapukų paiešką</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domenas</translation>
    </message>
    <message>
        <source>Cookie domain filter</source>
        <translation>Slapukų domeno filtras</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Įvykis</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Įvykių filtras</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilis</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Profilių filtras</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>IŠVALYTI RODINĮ</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Išvalo tik sąsajos eilutes; įrašyti įrodymai lieka nepakitę.</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>ĮVYKIS</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFILIS</translation>
    </message>
    <message>
        <source>DOMAIN</source>
        <translation>DOMENAS</translation>
    </message>
    <message>
        <source>COOKIE NAME</source>
        <translation>SLAPUKO PAVADINIMAS</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>REIKŠMĖ</translation>
    </message>
    <message>
        <source>COOKIE RECORDER NOT CONNECTED</source>
        <translation>SLAPUKŲ ĮRAŠYMO PRIEMONĖ NEPRIJUNGTA</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>RODINYJE NĖRA SLAPUKŲ ĮVYKIŲ</translation>
    </message>
    <message>
        <source>Pass the cookieTimeline model when showing this panel.</source>
        <translation>Rodydami šį skydelį perduokite cookieTimeline modelį.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Pakeiskite arba išvalykite aktyvius filtrus, kad matytumėte kitus įvykius.</translation>
    </message>
    <message>
        <source>New cookie changes will appear here while browsing.</source>
        <translation>Naršant čia bus rodomi nauji slapukų pakeitimai.</translation>
    </message>
    <message>
        <source>COOKIE EVENT DETAILS</source>
        <translation>SLAPUKO ĮVYKIO INFORMACIJA</translation>
    </message>
    <message>
        <source>Close details</source>
        <translation>Uždaryti informaciją</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>PRIDĖTAS</translation>
    </message>
    <message>
        <source>UPDATED</source>
        <translation>ATNAUJINTAS</translation>
    </message>
    <message>
        <source>REMOVED</source>
        <translation>PAŠALINTAS</translation>
    </message>
    <message>
        <source>UNCHANGED</source>
        <translation>NEPAKITĘS</translation>
    </message>
    <message>
        <source>MAIN</source>
        <translation>PAGRINDINIS</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>PADALYTAS</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Saugus</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Padalytas</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>STEBĖTA</translation>
    </message>
</context>
<context>
    <name>CrawlerOptions</name>
    <message>
        <source>Web Crawler</source>
        <translation>Žiniatinklio robotas</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Robotas</translation>
    </message>
    <message>
        <source>This mode loads and forensically acquires page shots for all pages linked from the current page.
The Crawler operates one level deep and only acquires pages within the same domain.</source>
        <translation>Šiuo režimu įkeliami visi iš dabartinio puslapio susieti puslapiai ir ekspertiškai užfiksuojamos jų puslapių kopijos.
Robotas eina tik vienu lygiu gilyn ir fiksuoja tik to paties domeno puslapius.</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Daugiapuslapių svetainių robotas</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.</source>
        <translation>Šis režimas skirtas puslapių kopijoms fiksuoti svetainėse su keliais nuosekliais puslapiais (dažniausiai skelbimų svetainėse).
Pasirinkęs naudotojas turi nurodyti, kurį mygtuką įrankis turi spausti, kad pereitų į kitą puslapį.</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Daugiapuslapių prekių svetainių robotas</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.
If the page contains further links (tipically products links) then the tool will collect all the links and after the collection of all the pages,
the tool will go and collect one by one every product page.</source>
        <translation>Šis režimas skirtas puslapių kopijoms fiksuoti svetainėse su keliais nuosekliais puslapiais (dažniausiai skelbimų svetainėse).
Pasirinkęs naudotojas turi nurodyti, kurį mygtuką įrankis turi spausti, kad pereitų į kitą puslapį.
Jei puslapyje yra daugiau saitų (dažniausiai prekių saitų), įrankis surinks visus saitus ir, surinkęs visus puslapius,
po vieną užfiksuos kiekvieną prekės puslapį.</translation>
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
    <name>CrawlerProgress</name>
    <message>
        <source>Crawling...</source>
        <translation>Robotas naršo...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>STABDOMA...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STABDYTI</translation>
    </message>
    <message>
        <source>Crawling %1/%2</source>
        <translation>Robotas naršo %1/%2</translation>
    </message>
</context>
<context>
    <name>CustomButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Vyksta užfiksavimas: palaukite, kol jis baigsis.</translation>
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
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>This picture has no file to save.</source>
        <translation>Šis paveikslėlis neturi failo, kurį būtų galima išsaugoti.</translation>
    </message>
</context>
<context>
    <name>DateTimePick</name>
    <message>
        <source>Jan</source>
        <translation>saus.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>vas.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>kov.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>bal.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>geg.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>birž.</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>liep.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>rugp.</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>rugs.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>spal.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>lapkr.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>gruod.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>sk</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>pr</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>an</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>tr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>kt</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>pn</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>št</translation>
    </message>
</context>
<context>
    <name>DeviceAcquisitionWindow</name>
    <message>
        <source>Capture</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Stabdyti fiksavimą</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Laiko žyma</translation>
    </message>
    <message>
        <source>FileHash</source>
        <translation>Failo maišos reikšmė</translation>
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
        <source>FileName</source>
        <translation>Failo pavadinimas</translation>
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
        <translation>Komentaras:</translation>
    </message>
</context>
<context>
    <name>EvidenceBrowserPanel</name>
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
        <source>EVIDENCES</source>
        <translation>ĮRODYMAI</translation>
    </message>
    <message>
        <source>Loading evidence...</source>
        <translation>Įkeliami įrodymai...</translation>
    </message>
    <message>
        <source>No evidence in this acquisition.</source>
        <translation>Šiame fiksavime įrodymų nėra.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPAS</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>Įrodymai</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FAILAI</translation>
    </message>
    <message>
        <source>Loading files...</source>
        <translation>Įkeliami failai...</translation>
    </message>
    <message>
        <source>Select evidence to see its files.</source>
        <translation>Pasirinkite įrodymą, kad matytumėte jo failus.</translation>
    </message>
    <message>
        <source>No files are available for this evidence.</source>
        <translation>Šiam įrodymui failų nėra.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FAILAS</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DYDIS</translation>
    </message>
    <message>
        <source>Evidence files</source>
        <translation>Įrodymo failai</translation>
    </message>
    <message>
        <source>File is not available.</source>
        <translation>Failas nepasiekiamas.</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentaras:</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Išsaugoti failą</translation>
    </message>
    <message>
        <source>Loading evidence files...</source>
        <translation>Įkeliami įrodymo failai...</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>Peržiūra nepasiekiama.</translation>
    </message>
    <message>
        <source>Select a file to preview.</source>
        <translation>Pasirinkite failą peržiūrai.</translation>
    </message>
    <message>
        <source>Error page:</source>
        <translation>Klaidos puslapis:</translation>
    </message>
</context>
<context>
    <name>EvidenceFilePreview</name>
    <message>
        <source>This file is not available in the extracted acquisition.</source>
        <translation>Šis failas išskleistame fiksavime nepasiekiamas.</translation>
    </message>
    <message>
        <source>Preview is not available for this file type. You can save the original file using the download button.</source>
        <translation>Šio tipo failų peržiūra negalima. Originalų failą galite išsaugoti atsisiuntimo mygtuku.</translation>
    </message>
    <message>
        <source>Select a file to preview</source>
        <translation>Pasirinkite failą peržiūrai</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Nepavyko įkelti vaizdo.</translation>
    </message>
    <message>
        <source>The PDF preview could not be initialized.</source>
        <translation>Nepavyko inicijuoti PDF peržiūros.</translation>
    </message>
    <message>
        <source>The MHTML preview could not be initialized.</source>
        <translation>Nepavyko inicijuoti MHTML peržiūros.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Peržiūra apribota pirmuoju 1 MiB. Originalus failas nepakeistas.</translation>
    </message>
</context>
<context>
    <name>EvidenceMhtmlPreview</name>
    <message>
        <source>The MHTML file could not be loaded.</source>
        <translation>Nepavyko įkelti MHTML failo.</translation>
    </message>
    <message>
        <source>The MHTML archive is invalid and could not be displayed.</source>
        <translation>MHTML archyvas netinkamas ir negali būti parodytas.</translation>
    </message>
</context>
<context>
    <name>EvidencePdfPreview</name>
    <message>
        <source>The PDF file could not be loaded.</source>
        <translation>Nepavyko įkelti PDF failo.</translation>
    </message>
</context>
<context>
    <name>EvidenceReview</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Sukurti pagalbos užklausą</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Uždaryti peržiūrą</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>FIKS. ID:</translation>
    </message>
    <message>
        <source>ACQ TIME STAMP:</source>
        <translation>FIKSAVIMO LAIKO ŽYMA:</translation>
    </message>
    <message>
        <source>USER:</source>
        <translation>NAUDOTOJAS:</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>PAGALBA</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>IŠEITI</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>SUVESTINĖ</translation>
    </message>
    <message>
        <source>TIMELINE</source>
        <translation>LAIKO SKALĖ</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>ĮRODYMAI</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VAIZDO ĮRAŠAS</translation>
    </message>
    <message>
        <source>SCREENSHOTS</source>
        <translation>EKRANO KOPIJOS</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>ATASKAITA</translation>
    </message>
    <message>
        <source>COC</source>
        <translation>SAUGOJIMO GRANDINĖ</translation>
    </message>
    <message>
        <source>DOWNLOADS</source>
        <translation>ATSISIUNTIMAI</translation>
    </message>
    <message>
        <source>RESOURCES</source>
        <translation>IŠTEKLIAI</translation>
    </message>
    <message>
        <source>CERTIFICATES</source>
        <translation>SERTIFIKATAI</translation>
    </message>
    <message>
        <source>COOKIES</source>
        <translation>SLAPUKAI</translation>
    </message>
    <message>
        <source>EMAILS</source>
        <translation>EL. LAIŠKAI</translation>
    </message>
    <message>
        <source>ACQUISITION ALTERED</source>
        <translation>FIKSAVIMAS PAKEISTAS</translation>
    </message>
</context>
<context>
    <name>EvidenceReviewModel</name>
    <message>
        <source>Unavailable</source>
        <translation>Nepasiekiama</translation>
    </message>
    <message>
        <source>The unpacked evidence folder is not available. Only known files and existing package metadata can be listed.</source>
        <translation>Išpakuotų įrodymų aplankas nepasiekiamas. Galima išvardyti tik žinomus failus ir esamus paketo metaduomenis.</translation>
    </message>
    <message>
        <source>The selected evidence is not available.</source>
        <translation>Pasirinktas įrodymas nepasiekiamas.</translation>
    </message>
    <message>
        <source>The unpacked acquisition folder is not available.</source>
        <translation>Išpakuoto fiksavimo aplankas nepasiekiamas.</translation>
    </message>
    <message>
        <source>The evidence file list could not be loaded.</source>
        <translation>Nepavyko įkelti įrodymo failų sąrašo.</translation>
    </message>
    <message>
        <source>The file is not an available text file of the selected evidence.</source>
        <translation>Failas nėra prieinamas pasirinkto įrodymo tekstinis failas.</translation>
    </message>
    <message>
        <source>The selected file is no longer available.</source>
        <translation>Pasirinktas failas nebepasiekiamas.</translation>
    </message>
    <message>
        <source>The selected file could not be opened: %1</source>
        <translation>Nepavyko atidaryti pasirinkto failo: %1</translation>
    </message>
    <message>
        <source>The selected file could not be read: %1</source>
        <translation>Nepavyko perskaityti pasirinkto failo: %1</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Įrodymas</translation>
    </message>
</context>
<context>
    <name>Go</name>
    <message>
        <source>Navigate to your desired webpage or special web application</source>
        <translation>Pereikite į norimą tinklalapį arba specialiąją žiniatinklio programą</translation>
    </message>
    <message>
        <source>Press OK to open your choice, or press Cancel to return to the acquisition.</source>
        <translation>Spustelėkite „Gerai“, kad atidarytumėte pasirinkimą, arba „Atšaukti“, kad grįžtumėte į fiksavimą.</translation>
    </message>
    <message>
        <source>type in your URL</source>
        <translation>įveskite URL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>choose special web application</source>
        <translation>pasirinkite specialiąją žiniatinklio programą</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
</context>
<context>
    <name>HarReview</name>
    <message>
        <source>Timestamp</source>
        <translation>Laiko žyma</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Būsena</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodas</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Krioklio diagrama</translation>
    </message>
    <message>
        <source>Some display fields were limited. Showing %1 of %2 requests.</source>
        <translation>Kai kurie rodomi laukai apriboti. Rodoma užklausų: %1 iš %2.</translation>
    </message>
    <message>
        <source>Showing %1 of %2 requests.</source>
        <translation>Rodoma užklausų: %1 iš %2.</translation>
    </message>
    <message>
        <source>Loading HAR...</source>
        <translation>Įkeliamas HAR...</translation>
    </message>
    <message>
        <source>No matching requests</source>
        <translation>Atitinkančių užklausų nėra</translation>
    </message>
    <message>
        <source>HAR is not available</source>
        <translation>HAR nepasiekiamas</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Antraštės</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>UŽKLAUSA</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>ATSAKYMAS</translation>
    </message>
    <message>
        <source>TIMINGS</source>
        <translation>LAIKAI</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Neapdorotas atsakymas</translation>
    </message>
    <message>
        <source>Download raw response</source>
        <translation>Atsisiųsti neapdorotą atsakymą</translation>
    </message>
    <message>
        <source>Select a request</source>
        <translation>Pasirinkite užklausą</translation>
    </message>
    <message>
        <source>Loading raw response...</source>
        <translation>Įkeliamas neapdorotas atsakymas...</translation>
    </message>
    <message>
        <source>[Response preview truncated]</source>
        <translation>[Atsakymo peržiūra sutrumpinta]</translation>
    </message>
    <message>
        <source>Not enough memory to review this HAR file.</source>
        <translation>Nepakanka atminties šiam HAR failui peržiūrėti.</translation>
    </message>
    <message>
        <source>HAR parsing failed unexpectedly.</source>
        <translation>HAR analizė netikėtai nepavyko.</translation>
    </message>
    <message>
        <source>Not enough memory to filter or sort the HAR requests.</source>
        <translation>Nepakanka atminties HAR užklausoms filtruoti ar rikiuoti.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid base64.</source>
        <translation>Pasirinkto HAR atsakymo turinys nėra tinkamas base64.</translation>
    </message>
    <message>
        <source>Could not write the complete response body: %1</source>
        <translation>Nepavyko įrašyti viso atsakymo turinio: %1</translation>
    </message>
    <message>
        <source>The selected HAR response uses an unsupported text charset: %1.</source>
        <translation>Pasirinktas HAR atsakymas naudoja nepalaikomą teksto koduotę: %1.</translation>
    </message>
    <message>
        <source>The selected HAR response text is not valid UTF-8.</source>
        <translation>Pasirinkto HAR atsakymo tekstas nėra tinkamas UTF-8.</translation>
    </message>
    <message>
        <source>The selected HAR response contains text that cannot be represented as %1 bytes.</source>
        <translation>Pasirinktame HAR atsakyme yra teksto, kurio negalima pavaizduoti %1 baitais.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>Pasirinkto HAR atsakymo turinio atsisiųsti negalima.</translation>
    </message>
    <message>
        <source>The selected HAR request is no longer available.</source>
        <translation>Pasirinkta HAR užklausa nebepasiekiama.</translation>
    </message>
    <message>
        <source>The response download path is empty or invalid.</source>
        <translation>Atsakymo atsisiuntimo kelias tuščias arba netinkamas.</translation>
    </message>
    <message>
        <source>The response body cannot replace its source HAR file.</source>
        <translation>Atsakymo turinys negali pakeisti savo šaltinio HAR failo.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before exporting response data.</source>
        <translation>HAR failas pasikeitė po to, kai buvo įkeltas jo užklausų sąrašas. Prieš eksportuodami atsakymo duomenis, uždarykite ir vėl atidarykite fiksavimą.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available.</source>
        <translation>Pasirinkto HAR atsakymo turinys nepasiekiamas.</translation>
    </message>
    <message>
        <source>The selected HAR response uses unsupported content encoding: %1.</source>
        <translation>Pasirinktas HAR atsakymas naudoja nepalaikomą turinio kodavimą: %1.</translation>
    </message>
    <message>
        <source>The selected binary HAR response has no base64 encoding, so its original bytes cannot be reconstructed safely.</source>
        <translation>Pasirinktas dvejetainis HAR atsakymas neturi base64 kodavimo, todėl jo originalių baitų negalima saugiai atkurti.</translation>
    </message>
    <message>
        <source>Could not open the response download file: %1</source>
        <translation>Nepavyko atidaryti atsakymo atsisiuntimo failo: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is no longer available.</source>
        <translation>Pasirinkto HAR atsakymo turinys nebepasiekiamas.</translation>
    </message>
    <message>
        <source>Could not finish saving the response body: %1</source>
        <translation>Nepavyko baigti išsaugoti atsakymo turinio: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid UTF-8 text.</source>
        <translation>Pasirinkto HAR atsakymo turinys nėra tinkamas UTF-8 tekstas.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid %1 text.</source>
        <translation>Pasirinkto HAR atsakymo turinys nėra tinkamas %1 tekstas.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before viewing response data.</source>
        <translation>HAR failas pasikeitė po to, kai buvo įkeltas jo užklausų sąrašas. Prieš peržiūrėdami atsakymo duomenis, uždarykite ir vėl atidarykite fiksavimą.</translation>
    </message>
    <message>
        <source>[Response body is not available in this HAR entry.]</source>
        <translation>[Šiame HAR įraše atsakymo turinio nėra.]</translation>
    </message>
    <message>
        <source>The selected HAR request does not contain a response content object.</source>
        <translation>Pasirinktoje HAR užklausoje nėra atsakymo turinio objekto.</translation>
    </message>
    <message>
        <source>[Response body is not available; capture state: %1.]</source>
        <translation>[Atsakymo turinys nepasiekiamas; įrašymo būsena: %1.]</translation>
    </message>
    <message>
        <source>[Binary response body; base64 preview]
</source>
        <translation>[Dvejetainis atsakymo turinys; base64 peržiūra]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); base64 preview]
</source>
        <translation>[Dvejetainis atsakymo turinys (%1); base64 peržiūra]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); no safe text preview is available.]</source>
        <translation>[Dvejetainis atsakymo turinys (%1); saugios teksto peržiūros nėra.]</translation>
    </message>
    <message>
        <source>HAR response data is not available until the HAR file is loaded.</source>
        <translation>HAR atsakymo duomenys nepasiekiami, kol neįkeltas HAR failas.</translation>
    </message>
    <message>
        <source>Not enough memory to review the selected HAR response body.</source>
        <translation>Nepakanka atminties pasirinkto HAR atsakymo turiniui peržiūrėti.</translation>
    </message>
    <message>
        <source>HAR response-body parsing failed unexpectedly.</source>
        <translation>HAR atsakymo turinio analizė netikėtai nepavyko.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is missing a request or response object.</source>
        <translation>Netinkamas HAR: įraše %1 trūksta užklausos arba atsakymo objekto.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 has invalid required fields.</source>
        <translation>Netinkamas HAR: įrašo %1 privalomi laukai netinkami.</translation>
    </message>
    <message>
        <source>Invalid HAR: the root value is not an object.</source>
        <translation>Netinkamas HAR: šakninė reikšmė nėra objektas.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is missing.</source>
        <translation>Netinkamas HAR: trūksta log objekto.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries array is missing.</source>
        <translation>Netinkamas HAR: trūksta log.entries masyvo.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is duplicated.</source>
        <translation>Netinkamas HAR: log objektas pasikartoja.</translation>
    </message>
    <message>
        <source>HAR contains more than 100,000 entries and cannot be reviewed safely.</source>
        <translation>HAR yra daugiau nei 100 000 įrašų, todėl jo negalima saugiai peržiūrėti.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries is duplicated.</source>
        <translation>Netinkamas HAR: log.entries pasikartoja.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is not an object.</source>
        <translation>Netinkamas HAR: įrašas %1 nėra objektas.</translation>
    </message>
    <message>
        <source>Could not process the selected HAR response body.</source>
        <translation>Nepavyko apdoroti pasirinkto HAR atsakymo turinio.</translation>
    </message>
    <message>
        <source>Could not finish processing the selected HAR response body.</source>
        <translation>Nepavyko baigti apdoroti pasirinkto HAR atsakymo turinio.</translation>
    </message>
    <message>
        <source>Invalid HAR: response content.text is duplicated.</source>
        <translation>Netinkamas HAR: atsakymo content.text pasikartoja.</translation>
    </message>
    <message>
        <source>HAR file path is empty or invalid.</source>
        <translation>HAR failo kelias tuščias arba netinkamas.</translation>
    </message>
    <message>
        <source>HAR file is not available or readable: %1</source>
        <translation>HAR failas nepasiekiamas arba neperskaitomas: %1</translation>
    </message>
    <message>
        <source>HAR file is empty: %1</source>
        <translation>HAR failas tuščias: %1</translation>
    </message>
    <message>
        <source>Could not open HAR file: %1</source>
        <translation>Nepavyko atidaryti HAR failo: %1</translation>
    </message>
    <message>
        <source>Could not read HAR file: %1</source>
        <translation>Nepavyko perskaityti HAR failo: %1</translation>
    </message>
    <message>
        <source>HAR file changed while it was being read.</source>
        <translation>HAR failas pasikeitė jį skaitant.</translation>
    </message>
    <message>
        <source>The HAR file changed after it was loaded.</source>
        <translation>HAR failas pasikeitė po įkėlimo.</translation>
    </message>
    <message>
        <source>Invalid HAR JSON at byte %1: %2</source>
        <translation>Netinkamas HAR JSON ties baitu %1: %2</translation>
    </message>
    <message>
        <source>Invalid HAR JSON: incomplete document.</source>
        <translation>Netinkamas HAR JSON: neišsamus dokumentas.</translation>
    </message>
    <message>
        <source>The response is being read.</source>
        <translation>Atsakymas skaitomas.</translation>
    </message>
    <message>
        <source>The body of this response was not stored.</source>
        <translation>Šio atsakymo turinys nebuvo išsaugotas.</translation>
    </message>
</context>
<context>
    <name>I2pSession</name>
    <message>
        <source>I2P: connecting to the network...</source>
        <translation>I2P: jungiamasi prie tinklo...</translation>
    </message>
    <message>
        <source>I2P could not start or stopped unexpectedly.</source>
        <translation>I2P nepavyko paleisti arba jis netikėtai sustojo.</translation>
    </message>
    <message>
        <source>I2P process exited (code %1). Retry the connection.</source>
        <translation>I2P procesas baigėsi (kodas %1). Bandykite prisijungti dar kartą.</translation>
    </message>
    <message>
        <source>The previous I2P process is still stopping. Retry shortly.</source>
        <translation>Ankstesnis I2P procesas dar stabdomas. Netrukus bandykite dar kartą.</translation>
    </message>
    <message>
        <source>I2P requires an available local port and a valid .i2p outproxy URL.</source>
        <translation>I2P reikia laisvo vietinio prievado ir tinkamo .i2p išeinančiojo tarpinio serverio URL.</translation>
    </message>
    <message>
        <source>The bundled i2pd %1 runtime is missing or incomplete.</source>
        <translation>Pridedamos i2pd %1 vykdymo aplinkos trūksta arba ji neišsami.</translation>
    </message>
    <message>
        <source>Cannot create the I2P runtime directory.</source>
        <translation>Nepavyko sukurti I2P vykdymo aplinkos katalogo.</translation>
    </message>
    <message>
        <source>Cannot create an isolated I2P session.</source>
        <translation>Nepavyko sukurti izoliuoto I2P seanso.</translation>
    </message>
    <message>
        <source>No local ports are available for I2P.</source>
        <translation>I2P neturi laisvų vietinių prievadų.</translation>
    </message>
    <message>
        <source>Cannot write I2P configuration.</source>
        <translation>Nepavyko įrašyti I2P konfigūracijos.</translation>
    </message>
    <message>
        <source>I2P: starting...</source>
        <translation>I2P: paleidžiama...</translation>
    </message>
    <message>
        <source>Connection cancelled by the user.</source>
        <translation>Ryšį atšaukė naudotojas.</translation>
    </message>
    <message>
        <source>I2P connection cancelled.</source>
        <translation>I2P ryšys atšauktas.</translation>
    </message>
    <message>
        <source>I2P tunnels and the address book did not become ready within 5 minutes. Check network access and retry.</source>
        <translation>I2P tuneliai ir adresų knyga neparengti per 5 minutes. Patikrinkite tinklo prieigą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The owned I2P router is not running.</source>
        <translation>Programos paleistas I2P maršruto parinktuvas neveikia.</translation>
    </message>
    <message>
        <source>I2P control connection was lost. Browsing has been stopped.</source>
        <translation>Nutrūko I2P valdymo ryšys. Naršymas sustabdytas.</translation>
    </message>
    <message>
        <source>The I2P router version does not match the bundled version.</source>
        <translation>I2P maršruto parinktuvo versija neatitinka pridedamos versijos.</translation>
    </message>
    <message>
        <source>The bundled I2P router does not support address book readiness. Update the I2P runtime.</source>
        <translation>Pridedamas I2P maršruto parinktuvas nepalaiko adresų knygos parengties tikrinimo. Atnaujinkite I2P vykdymo aplinką.</translation>
    </message>
    <message>
        <source>I2P tunnels became unavailable. Browsing has been stopped.</source>
        <translation>I2P tuneliai tapo nepasiekiami. Naršymas sustabdytas.</translation>
    </message>
    <message>
        <source>I2P name resolution became unavailable. Browsing has been stopped.</source>
        <translation>I2P vardų sprendimas tapo nepasiekiamas. Naršymas sustabdytas.</translation>
    </message>
    <message>
        <source>Preparing the I2P address book...</source>
        <translation>Ruošiama I2P adresų knyga...</translation>
    </message>
    <message>
        <source>I2P ready. Internet sites use the configured outproxy.</source>
        <translation>I2P parengtas. Interneto svetainės naudoja sukonfigūruotą išeinantįjį tarpinį serverį.</translation>
    </message>
</context>
<context>
    <name>Kalvent</name>
    <message>
        <source>Download unencrypted</source>
        <translation>Atsisiųsti nešifruotą</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Slaptažodis:</translation>
    </message>
    <message>
        <source>Taking
Full Pageshot</source>
        <translation>Daroma
visa puslapio kopija</translation>
    </message>
    <message>
        <source>Taking
Pageshot</source>
        <translation>Daroma
puslapio kopija</translation>
    </message>
    <message>
        <source>Taking
Screenshot</source>
        <translation>Daroma
ekrano kopija</translation>
    </message>
    <message>
        <source>Taking
Source Code</source>
        <translation>Įrašomas
išeities kodas</translation>
    </message>
    <message>
        <source>Insufficient disk space</source>
        <translation>Nepakanka vietos diske</translation>
    </message>
    <message>
        <source>Autoscroll is paused. Free disk space, then select Retry to continue. Close stops the current evidence and closes the acquisition, preserving the files already captured.</source>
        <translation>Automatinis slinkimas pristabdytas. Atlaisvinkite vietos diske ir pasirinkite „Bandyti dar kartą“, kad tęstumėte. „Uždaryti“ sustabdo dabartinį įrodymą ir uždaro fiksavimą, išsaugodamas jau įrašytus failus.</translation>
    </message>
    <message>
        <source>Available: %1 GiB
Required reserve: %2 GiB
Location: %3</source>
        <translation>Laisva: %1 GiB
Būtinas rezervas: %2 GiB
Vieta: %3</translation>
    </message>
    <message>
        <source>Disk space could not be checked. Reconnect the acquisition drive and select Retry, or Close to end the acquisition.</source>
        <translation>Nepavyko patikrinti vietos diske. Vėl prijunkite fiksavimo diską ir pasirinkite „Bandyti dar kartą“ arba „Uždaryti“, kad baigtumėte fiksavimą.</translation>
    </message>
    <message>
        <source>Downloading
Video</source>
        <translation>Atsisiunčiamas
vaizdo įrašas</translation>
    </message>
    <message>
        <source>Downloading
Video %1%</source>
        <translation>Atsisiunčiamas
vaizdo įrašas %1%</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Atsisiunčiama</translation>
    </message>
    <message>
        <source>Unable to decrypt and save the file. Check the password, destination and available disk space.</source>
        <translation>Nepavyko iššifruoti ir išsaugoti failo. Patikrinkite slaptažodį, paskirties vietą ir laisvą vietą diske.</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>Pasirinkti kelią</translation>
    </message>
    <message>
        <source>The selected response body is not available for download.</source>
        <translation>Pasirinkto atsakymo turinio atsisiųsti negalima.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>Pasirinkto HAR atsakymo turinio atsisiųsti negalima.</translation>
    </message>
    <message>
        <source>This HAR contains only the captured prefix of the response body. The complete original response cannot be recovered from this HAR.</source>
        <translation>Šiame HAR yra tik įrašyta atsakymo turinio pradžia. Viso originalaus atsakymo iš šio HAR atkurti negalima.</translation>
    </message>
    <message>
        <source>Missing bytes: %1</source>
        <translation>Trūkstami baitai: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Priežastis: %1</translation>
    </message>
    <message>
        <source>Partial HAR response</source>
        <translation>Dalinis HAR atsakymas</translation>
    </message>
    <message>
        <source>Save captured response prefix</source>
        <translation>Išsaugoti įrašytą atsakymo pradžią</translation>
    </message>
    <message>
        <source>Save raw response</source>
        <translation>Išsaugoti neapdorotą atsakymą</translation>
    </message>
    <message>
        <source>Choose a destination outside the acquisition folder. Original evidence must remain unchanged.</source>
        <translation>Pasirinkite paskirties vietą už fiksavimo aplanko ribų. Originalūs įrodymai turi likti nepakeisti.</translation>
    </message>
    <message>
        <source>Closing Session</source>
        <translation>Uždaromas seansas</translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <translation>Pradžia: %1 Pabaiga: %2</translation>
    </message>
    <message>
        <source>The captured exchanges could not be read completely: %1</source>
        <translation>Nepavyko visiškai perskaityti įrašytų mainų: %1</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>Vykdomas fiksavimas. Prieš išjungdami, paleisdami iš naujo ar atsijungdami, baikite jį Quorvex programoje.</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>Slaptažodis buvo neteisingas. Įveskite jį dar kartą.</translation>
    </message>
    <message>
        <source>The secure download archive cannot be read: it may be damaged. Nothing was saved.</source>
        <translation>Saugaus atsisiuntimo archyvo nepavyksta perskaityti: jis gali būti sugadintas. Nieko neišsaugota.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Atsisiųsti nepavyko</translation>
    </message>
    <message>
        <source>The decrypted file could not be written to %1. Nothing was saved.</source>
        <translation>Iššifruoto failo nepavyko įrašyti į %1. Nieko neišsaugota.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Nepavyko perskaityti failo %1.</translation>
    </message>
    <message>
        <source>The file could not be saved to %1.</source>
        <translation>Failo nepavyko išsaugoti į %1.</translation>
    </message>
    <message>
        <source>The response body could not be saved to %1.</source>
        <translation>Atsakymo turinio nepavyko išsaugoti į %1.</translation>
    </message>
    <message>
        <source>The HAR response body could not be saved to %1.</source>
        <translation>HAR atsakymo turinio nepavyko išsaugoti į %1.</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Failas neišsaugotas</translation>
    </message>
    <message>
        <source>DOWNLOAD FINISHED</source>
        <translation>ATSISIUNTIMAS BAIGTAS</translation>
    </message>
    <message>
        <source>The unencrypted file was written to:
%1</source>
        <translation>Nešifruotas failas įrašytas į:
%1</translation>
    </message>
    <message>
        <source>The download could not be saved to %1.</source>
        <translation>Atsisiųsto failo nepavyko išsaugoti į %1.</translation>
    </message>
    <message>
        <source>This acquisition differs from what its sealing recorded: the last check of it found it altered.</source>
        <translation>Šis fiksavimas skiriasi nuo to, ką užregistravo jo užantspaudavimas: paskutinis jo patikrinimas rado jį pakeistą.</translation>
    </message>
    <message>
        <source>The details of that check name the files that differ.</source>
        <translation>To patikrinimo išsami informacija nurodo besiskiriančius failus.</translation>
    </message>
    <message>
        <source>The files that differ:</source>
        <translation>Besiskiriantys failai:</translation>
    </message>
    <message>
        <source>More files that differ: %1</source>
        <translation>Daugiau besiskiriančių failų: %1</translation>
    </message>
</context>
<context>
    <name>MailCaptureArea</name>
    <message>
        <source>Start Date:</source>
        <translation>Pradžios data:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Pabaigos data:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Žymėti viską</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Nustatyti pradžios datą</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Nustatyti pabaigos datą</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
</context>
<context>
    <name>MailController</name>
    <message>
        <source>%3 Total: %1 Filtered: %2</source>
        <translation>%3 Iš viso: %1 Atfiltruota: %2</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Prisijungiama...</translation>
    </message>
    <message>
        <source>Logging
In...</source>
        <translation>Vyksta
prisijungimas...</translation>
    </message>
    <message>
        <source>Counting Mail in Folders %1 from %2</source>
        <translation>Skaičiuojami laiškai aplankuose: %1 iš %2</translation>
    </message>
    <message>
        <source>Counting
Mail</source>
        <translation>Skaičiuojami
laiškai</translation>
    </message>
    <message>
        <source>Fetching Mail Headers...</source>
        <translation>Gaunamos laiškų antraštės...</translation>
    </message>
    <message>
        <source>Fetching
Mail</source>
        <translation>Gaunami
laiškai</translation>
    </message>
    <message>
        <source>Loading fetched Mail Headers...</source>
        <translation>Įkeliamos gautos laiškų antraštės...</translation>
    </message>
    <message>
        <source>Fetching Mail Headers failed</source>
        <translation>Nepavyko gauti laiškų antraščių</translation>
    </message>
    <message>
        <source>Fetching Mail Headers in Folders %1 from %2</source>
        <translation>Gaunamos laiškų antraštės aplankuose: %1 iš %2</translation>
    </message>
    <message>
        <source>Fetching Mail Headers %1 from %2</source>
        <translation>Gaunamos laiškų antraštės: %1 iš %2</translation>
    </message>
    <message>
        <source>Canceling after current email...</source>
        <translation>Atšaukiama po dabartinio laiško...</translation>
    </message>
    <message>
        <source>Stopping after current email...</source>
        <translation>Stabdoma po dabartinio laiško...</translation>
    </message>
    <message>
        <source>Downloading Mail %1 from %2</source>
        <translation>Atsisiunčiami laiškai: %1 iš %2</translation>
    </message>
    <message>
        <source>Downloading
Mail</source>
        <translation>Atsisiunčiami
laiškai</translation>
    </message>
    <message>
        <source>%1 of %2 marked mails not acquired</source>
        <translation>Neužfiksuota pažymėtų laiškų: %1 iš %2</translation>
    </message>
    <message>
        <source>The start date %1 is after the end date %2: no mail lies between them. Set the dates again to search.</source>
        <translation>Pradžios data %1 yra po pabaigos datos %2: tarp jų nėra jokio laiško. Nustatykite datas iš naujo, kad ieškotumėte.</translation>
    </message>
    <message>
        <source>This mail was acquired already, as the evidence %1 at %2: it is not downloaded again.

Email Server ID: %3
Email Subject: %4</source>
        <translation>Šis laiškas jau užfiksuotas kaip įrodymas %1 %2: jis dar kartą neatsisiunčiamas.

Laiško ID serveryje: %3
El. laiško tema: %4</translation>
    </message>
</context>
<context>
    <name>MailProgress</name>
    <message>
        <source>CANCELING...</source>
        <translation>ATŠAUKIAMA...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>STABDOMA...</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STABDYTI</translation>
    </message>
</context>
<context>
    <name>MailTableModel</name>
    <message>
        <source>Mark</source>
        <translation>Žymė</translation>
    </message>
    <message>
        <source>TimeStamp</source>
        <translation>Laiko žyma</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Siuntėjas</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Gavėjas</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Aplankas</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Įrodymas</translation>
    </message>
</context>
<context>
    <name>Message</name>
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
    <name>NotificationBox</name>
    <message>
        <source>Notifications</source>
        <translation>Pranešimai</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Sveiki</translation>
    </message>
</context>
<context>
    <name>PageShotOptions</name>
    <message>
        <source>Page Shot Options</source>
        <translation>Puslapio kopijos parinktys</translation>
    </message>
    <message>
        <source>Page Shots</source>
        <translation>Puslapių kopijos</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Išeities kodas</translation>
    </message>
    <message>
        <source>Expand comment/replies</source>
        <translation>Išskleisti komentarus / atsakymus</translation>
    </message>
    <message>
        <source>Download documents</source>
        <translation>Atsisiųsti dokumentus</translation>
    </message>
    <message>
        <source>Close Acquisition when done</source>
        <translation>Baigus uždaryti fiksavimą</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>Slinkimo kryptis</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Išmanioji</translation>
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
        <source>CANCEL</source>
        <translation>ATŠAUKTI</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>PageShotOptionsExperimental</name>
    <message>
        <source>Page Shot Mode</source>
        <translation>Puslapio kopijos režimas</translation>
    </message>
    <message>
        <source>WYSIWYG</source>
        <translation>WYSIWYG</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Spausdinti į PDF</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Eksperimentinis</translation>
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
    <name>PageShotProgress</name>
    <message>
        <source>Capturing page evidence</source>
        <translation>Įrašomi puslapio įrodymai</translation>
    </message>
    <message>
        <source>Source Length:</source>
        <translation>Išeities kodo ilgis:</translation>
    </message>
    <message>
        <source>Images Taken:</source>
        <translation>Padaryta vaizdų:</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(sustabdyta)</translation>
    </message>
    <message>
        <source>Expanding comments</source>
        <translation>Išskleidžiami komentarai</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>STABDOMA...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STABDYTI</translation>
    </message>
    <message>
        <source>Content height: %1 pixels</source>
        <translation>Turinio aukštis: %1 piks.</translation>
    </message>
    <message>
        <source>Waiting for content to load: %1 active spinners</source>
        <translation>Laukiama, kol įsikels turinys; aktyvių įkėlimo indikatorių: %1</translation>
    </message>
</context>
<context>
    <name>PageShotRadial</name>
    <message>
        <source>Page</source>
        <translation>Puslapis</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elementas</translation>
    </message>
</context>
<context>
    <name>PickerOverlay</name>
    <message>
        <source>Element not found under the mouse pointer</source>
        <translation>Po pelės žymekliu elemento nerasta</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Pasirinkti tašką</translation>
    </message>
</context>
<context>
    <name>ProxyStartupWindow</name>
    <message>
        <source>Connecting via %1...</source>
        <translation>Jungiamasi per %1...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Bandyti dar kartą</translation>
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
        <source>The page is no longer available. Please try again.</source>
        <translation>Puslapis nebepasiekiamas. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Waiting for cookie consent</source>
        <translation>Laukiama sutikimo su slapukais</translation>
    </message>
    <message>
        <source>Preparing page capture at 100% zoom</source>
        <translation>Ruošiamas puslapio įrašymas esant 100% masteliui</translation>
    </message>
    <message>
        <source>The page did not become ready at 100% zoom. No evidence was created. Please try again.</source>
        <translation>Puslapis neparengtas esant 100% masteliui. Įrodymas nesukurtas. Bandykite dar kartą.</translation>
    </message>
</context>
<context>
    <name>RRRaw</name>
    <message>
        <source>[Response preview truncated]

</source>
        <translation>[Atsakymo peržiūra sutrumpinta]

</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Antraštės</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>UŽKLAUSA</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>ATSAKYMAS</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Neapdorotas atsakymas</translation>
    </message>
    <message>
        <source>Save the raw response</source>
        <translation>Įrašyti neapdorotą atsakymą</translation>
    </message>
    <message>
        <source>The selected exchange has no response to save.</source>
        <translation>Pasirinktas mainas neturi atsakymo, kurį būtų galima įrašyti.</translation>
    </message>
</context>
<context>
    <name>RRTableModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Laiko žyma</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Būsena</translation>
    </message>
    <message>
        <source>MIME</source>
        <translation>MIME</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dydis</translation>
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
        <translation>Pastovus ID</translation>
    </message>
    <message>
        <source>Run ID</source>
        <translation>Paleidimo ID</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Eilės numeris</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Įvykio tipas</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilis</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Išsami informacija</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>ĮRODYMO ĮRAŠO JSON (SUFORMATUOTAS)</translation>
    </message>
    <message>
        <source>EVIDENCE IDENTITY</source>
        <translation>ĮRODYMO TAPATYBĖ</translation>
    </message>
    <message>
        <source>Evidence row ID</source>
        <translation>Įrodymo eilutės ID</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>Įrodymo ID</translation>
    </message>
    <message>
        <source>Chain-of-custody event ID</source>
        <translation>Saugojimo grandinės įvykio ID</translation>
    </message>
    <message>
        <source>Evidence type</source>
        <translation>Įrodymo tipas</translation>
    </message>
    <message>
        <source>Parent type</source>
        <translation>Pirminis tipas</translation>
    </message>
    <message>
        <source>EVIDENCE ARTIFACT</source>
        <translation>ĮRODYMO ARTEFAKTAS</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Failo pavadinimas</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Failo kelias</translation>
    </message>
    <message>
        <source>URL 2</source>
        <translation>URL 2</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Puslapio pavadinimas</translation>
    </message>
    <message>
        <source>Page title 2</source>
        <translation>Puslapio pavadinimas 2</translation>
    </message>
    <message>
        <source>User agent</source>
        <translation>Naudotojo agentas</translation>
    </message>
    <message>
        <source>User agent 2</source>
        <translation>Naudotojo agentas 2</translation>
    </message>
    <message>
        <source>INTEGRITY</source>
        <translation>VIENTISUMAS</translation>
    </message>
    <message>
        <source>CHAIN OF CUSTODY</source>
        <translation>SAUGOJIMO GRANDINĖ</translation>
    </message>
    <message>
        <source>DATABASE RECORD (FORMATTED)</source>
        <translation>DUOMENŲ BAZĖS ĮRAŠAS (SUFORMATUOTAS)</translation>
    </message>
    <message>
        <source>TIMELINE EVENT</source>
        <translation>LAIKO JUOSTOS ĮVYKIS</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Šaltinis</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>SOURCE RECORD</source>
        <translation>ŠALTINIO ĮRAŠAS</translation>
    </message>
    <message>
        <source>CERTIFICATE %1 (chain index %2)</source>
        <translation>SERTIFIKATAS %1 (grandinės indeksas %2)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versija</translation>
    </message>
    <message>
        <source>Serial (hex)</source>
        <translation>Serijos numeris (hex)</translation>
    </message>
    <message>
        <source>Subject display name</source>
        <translation>Subjekto rodomas pavadinimas</translation>
    </message>
    <message>
        <source>Issuer display name</source>
        <translation>Išdavėjo rodomas pavadinimas</translation>
    </message>
    <message>
        <source>Blacklisted</source>
        <translation>Juodajame sąraše</translation>
    </message>
    <message>
        <source>Self-signed</source>
        <translation>Pasirašytas savo paties</translation>
    </message>
    <message>
        <source>Subject attributes</source>
        <translation>Subjekto atributai</translation>
    </message>
    <message>
        <source>Issuer attributes</source>
        <translation>Išdavėjo atributai</translation>
    </message>
    <message>
        <source>Alternative DNS names</source>
        <translation>Alternatyvūs DNS vardai</translation>
    </message>
    <message>
        <source>Alternative email names</source>
        <translation>Alternatyvūs el. pašto adresai</translation>
    </message>
    <message>
        <source>Alternative IP addresses</source>
        <translation>Alternatyvūs IP adresai</translation>
    </message>
    <message>
        <source>Public key algorithm</source>
        <translation>Viešojo rakto algoritmas</translation>
    </message>
    <message>
        <source>Public key length</source>
        <translation>Viešojo rakto ilgis</translation>
    </message>
    <message>
        <source>Public key type</source>
        <translation>Viešojo rakto tipas</translation>
    </message>
    <message>
        <source>Public key PEM</source>
        <translation>Viešasis raktas (PEM)</translation>
    </message>
    <message>
        <source>Public key DER (Base64)</source>
        <translation>Viešasis raktas (DER, Base64)</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Plėtiniai</translation>
    </message>
    <message>
        <source>Extension %1</source>
        <translation>Plėtinys %1</translation>
    </message>
    <message>
        <source>Certificate PEM</source>
        <translation>Sertifikatas (PEM)</translation>
    </message>
    <message>
        <source>Certificate DER (Base64)</source>
        <translation>Sertifikatas (DER, Base64)</translation>
    </message>
    <message>
        <source>OBSERVATION IDENTITY</source>
        <translation>STEBĖJIMO TAPATYBĖ</translation>
    </message>
    <message>
        <source>Schema version</source>
        <translation>Schemos versija</translation>
    </message>
    <message>
        <source>Record type</source>
        <translation>Įrašo tipas</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Serveris</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Prievadas</translation>
    </message>
    <message>
        <source>Terminal status</source>
        <translation>Galutinė būsena</translation>
    </message>
    <message>
        <source>Source TLS info schema version</source>
        <translation>Šaltinio TLS informacijos schemos versija</translation>
    </message>
    <message>
        <source>TLS CONNECTION</source>
        <translation>TLS RYŠYS</translation>
    </message>
    <message>
        <source>Certificate status</source>
        <translation>Sertifikato būsena</translation>
    </message>
    <message>
        <source>Certificate has error</source>
        <translation>Sertifikate yra klaida</translation>
    </message>
    <message>
        <source>TLS protocol</source>
        <translation>TLS protokolas</translation>
    </message>
    <message>
        <source>Cipher suite</source>
        <translation>Šifrų rinkinys</translation>
    </message>
    <message>
        <source>TLS version ID</source>
        <translation>TLS versijos ID</translation>
    </message>
    <message>
        <source>Key exchange</source>
        <translation>Raktų mainai</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Šifras</translation>
    </message>
    <message>
        <source>Message authentication</source>
        <translation>Pranešimų autentifikavimas</translation>
    </message>
    <message>
        <source>Issued by known root</source>
        <translation>Išduotas žinomos šaknies</translation>
    </message>
    <message>
        <source>Public-key pinning bypassed</source>
        <translation>Viešojo rakto prisegimas apeitas</translation>
    </message>
    <message>
        <source>Client certificate sent</source>
        <translation>Kliento sertifikatas išsiųstas</translation>
    </message>
    <message>
        <source>Encrypted ClientHello</source>
        <translation>Šifruotas ClientHello</translation>
    </message>
    <message>
        <source>Handshake type</source>
        <translation>Rankos paspaudimo tipas</translation>
    </message>
    <message>
        <source>Handshake type (raw)</source>
        <translation>Rankos paspaudimo tipas (neapdorotas)</translation>
    </message>
    <message>
        <source>Key exchange group</source>
        <translation>Raktų mainų grupė</translation>
    </message>
    <message>
        <source>Key exchange group (raw)</source>
        <translation>Raktų mainų grupė (neapdorota)</translation>
    </message>
    <message>
        <source>Peer signature algorithm</source>
        <translation>Partnerio parašo algoritmas</translation>
    </message>
    <message>
        <source>Peer signature algorithm (raw)</source>
        <translation>Partnerio parašo algoritmas (neapdorotas)</translation>
    </message>
    <message>
        <source>Navigation ID</source>
        <translation>Naršymo ID</translation>
    </message>
    <message>
        <source>Network error code</source>
        <translation>Tinklo klaidos kodas</translation>
    </message>
    <message>
        <source>Connection info</source>
        <translation>Ryšio informacija</translation>
    </message>
    <message>
        <source>Connection info (raw)</source>
        <translation>Ryšio informacija (neapdorota)</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Ryšio būsena</translation>
    </message>
    <message>
        <source>Remote endpoint</source>
        <translation>Nuotolinis galinis taškas</translation>
    </message>
    <message>
        <source>Navigation committed</source>
        <translation>Naršymas patvirtintas</translation>
    </message>
    <message>
        <source>Error page</source>
        <translation>Klaidos puslapis</translation>
    </message>
    <message>
        <source>Response cached</source>
        <translation>Atsakymas iš talpyklos</translation>
    </message>
    <message>
        <source>Fatal certificate error</source>
        <translation>Lemtinga sertifikato klaida</translation>
    </message>
    <message>
        <source>Public-key hashes</source>
        <translation>Viešųjų raktų maišos</translation>
    </message>
    <message>
        <source>Public-key SHA-256 hashes</source>
        <translation>Viešųjų raktų SHA-256 maišos</translation>
    </message>
    <message>
        <source>Signed certificate timestamps</source>
        <translation>Pasirašytos sertifikatų laiko žymos</translation>
    </message>
    <message>
        <source>CT policy compliance</source>
        <translation>CT politikos atitiktis</translation>
    </message>
    <message>
        <source>OCSP response status</source>
        <translation>OCSP atsakymo būsena</translation>
    </message>
    <message>
        <source>OCSP revocation status</source>
        <translation>OCSP atšaukimo būsena</translation>
    </message>
    <message>
        <source>CERTIFICATE FINGERPRINTS</source>
        <translation>SERTIFIKATO KONTROLINIAI KODAI</translation>
    </message>
    <message>
        <source>Leaf SHA-256</source>
        <translation>Galinio sertifikato SHA-256</translation>
    </message>
    <message>
        <source>Verified chain SHA-256</source>
        <translation>Patikrintos grandinės SHA-256</translation>
    </message>
    <message>
        <source>Received chain SHA-256</source>
        <translation>Gautos grandinės SHA-256</translation>
    </message>
    <message>
        <source>Previous leaf SHA-256</source>
        <translation>Ankstesnio galinio sertifikato SHA-256</translation>
    </message>
    <message>
        <source>Previous chain SHA-256</source>
        <translation>Ankstesnės grandinės SHA-256</translation>
    </message>
    <message>
        <source>VERIFIED CERTIFICATE CHAIN</source>
        <translation>PATIKRINTA SERTIFIKATŲ GRANDINĖ</translation>
    </message>
    <message>
        <source>RECEIVED CERTIFICATE CHAIN</source>
        <translation>GAUTA SERTIFIKATŲ GRANDINĖ</translation>
    </message>
    <message>
        <source>Original file name</source>
        <translation>Originalus failo pavadinimas</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Stebėta</translation>
    </message>
    <message>
        <source>Effective</source>
        <translation>Galioja nuo</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Galioja iki</translation>
    </message>
</context>
<context>
    <name>RecordWords</name>
    <message>
        <source>NONE</source>
        <translation>JOKIO</translation>
    </message>
    <message>
        <source>LAX</source>
        <translation>LAISVAS</translation>
    </message>
    <message>
        <source>STRICT</source>
        <translation>GRIEŽTAS</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>ŽEMAS</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>VIDUTINIS</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>AUKŠTAS</translation>
    </message>
    <message>
        <source>UNSET</source>
        <translation>NENUSTATYTA</translation>
    </message>
    <message>
        <source>NON-SECURE</source>
        <translation>NESAUGUS</translation>
    </message>
    <message>
        <source>SECURE</source>
        <translation>SAUGUS</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>SCENARIJUS</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>KITA</translation>
    </message>
</context>
<context>
    <name>RectangleSelector</name>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Redefine Area</source>
        <translation>Iš naujo nustatyti sritį</translation>
    </message>
    <message>
        <source>Take Evidence</source>
        <translation>Užfiksuoti įrodymą</translation>
    </message>
</context>
<context>
    <name>RendererCrashNotice</name>
    <message>
        <source>The page renderer crashed. Reload the affected page to continue.</source>
        <translation>Puslapio atvaizdavimo procesas užstrigo. Norėdami tęsti, iš naujo įkelkite paveiktą puslapį.</translation>
    </message>
    <message>
        <source>The page renderer crashed during evidence capture. Capture may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>Puslapio atvaizdavimo procesas užstrigo įrašant įrodymą. Įrašas gali būti neišsamus. Prieš iš naujo įkeldami paveiktą puslapį, peržiūrėkite įrodymą.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence capture has ended and the data captured before the crash was saved. The capture is incomplete. Reload the affected page to continue.</source>
        <translation>Puslapio atvaizdavimo procesas užstrigo. Įrodymo įrašymas baigtas, o iki užstrigimo įrašyti duomenys išsaugoti. Įrašas neišsamus. Norėdami tęsti, iš naujo įkelkite paveiktą puslapį.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence finalization failed. Existing files were retained, but the evidence package may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>Puslapio atvaizdavimo procesas užstrigo. Įrodymo užbaigimas nepavyko. Esami failai išlaikyti, bet įrodymų paketas gali būti neišsamus. Prieš iš naujo įkeldami paveiktą puslapį, peržiūrėkite įrodymą.</translation>
    </message>
</context>
<context>
    <name>ReviewDownloadsPage</name>
    <message>
        <source>Downloaded file not available</source>
        <translation>Atsisiųstas failas nepasiekiamas</translation>
    </message>
    <message>
        <source>Summary file not available</source>
        <translation>Suvestinės failas nepasiekiamas</translation>
    </message>
    <message>
        <source>No file was downloaded in this acquisition.</source>
        <translation>Šio fiksavimo metu nebuvo atsisiųsta jokių failų.</translation>
    </message>
</context>
<context>
    <name>ReviewEmailsPage</name>
    <message>
        <source>SOURCE</source>
        <translation>ŠALTINIS</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PERŽIŪRA</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(be temos)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(be datos)</translation>
    </message>
    <message>
        <source>The HTML part of this mail is not beside it in the acquisition.</source>
        <translation>Šio laiško HTML dalies fiksavime šalia jo nėra.</translation>
    </message>
    <message>
        <source>This mail has no HTML part: PREVIEW shows its text.</source>
        <translation>Šis laiškas neturi HTML dalies: PERŽIŪRA rodo jo tekstą.</translation>
    </message>
</context>
<context>
    <name>ReviewFileNames</name>
    <message>
        <source>%1 (original name: %2)</source>
        <translation>%1 (originalus pavadinimas: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewResourcesPage</name>
    <message>
        <source>Network resource view (RR)</source>
        <translation>Tinklo išteklių rodinys (RR)</translation>
    </message>
    <message>
        <source>Network resource view (HAR)</source>
        <translation>Tinklo išteklių rodinys (HAR)</translation>
    </message>
    <message>
        <source>Network resource view</source>
        <translation>Tinklo išteklių rodinys</translation>
    </message>
    <message>
        <source>Loading captured exchanges: %1</source>
        <translation>Įkeliami įrašyti mainai: %1</translation>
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
        <translation>Ieškoti laiko žymos, metodo, URL, serverio, būsenos ar tipo</translation>
    </message>
    <message>
        <source>Search timestamp, method, status, MIME type, size or URL</source>
        <translation>Ieškoti laiko žymos, metodo, būsenos, MIME tipo, dydžio ar URL</translation>
    </message>
</context>
<context>
    <name>ReviewSqlite</name>
    <message>
        <source>unknown SQLite error</source>
        <translation>nežinoma SQLite klaida</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPage</name>
    <message>
        <source>Video not found or recorded due an internal error.</source>
        <translation>Vaizdo įrašas nerastas arba neįrašytas dėl vidinės klaidos.</translation>
    </message>
    <message>
        <source>The user disabled the video recording for this acquisition.</source>
        <translation>Naudotojas šiam fiksavimui išjungė vaizdo įrašymą.</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPlayer</name>
    <message>
        <source>The video could not be played.</source>
        <translation>Nepavyko atkurti vaizdo įrašo.</translation>
    </message>
    <message>
        <source>The selected event is outside the available video duration.</source>
        <translation>Pasirinktas įvykis nepatenka į turimo vaizdo įrašo trukmę.</translation>
    </message>
    <message>
        <source>The requested video context interval is unavailable.</source>
        <translation>Užklaustas vaizdo įrašo konteksto intervalas nepasiekiamas.</translation>
    </message>
    <message>
        <source>The video file path is unavailable.</source>
        <translation>Vaizdo įrašo failo kelias nepasiekiamas.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Leisti</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pristabdyti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stabdyti</translation>
    </message>
    <message>
        <source>VOL</source>
        <translation>GARS.</translation>
    </message>
    <message>
        <source>The video is playing.</source>
        <translation>Vaizdo įrašas leidžiamas.</translation>
    </message>
    <message>
        <source>No video is loaded.</source>
        <translation>Neįkeltas joks vaizdo įrašas.</translation>
    </message>
    <message>
        <source>The video is not playing.</source>
        <translation>Vaizdo įrašas neleidžiamas.</translation>
    </message>
</context>
<context>
    <name>ReviewWindowLogic</name>
    <message>
        <source>Timestamp</source>
        <translation>Laiko žyma</translation>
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
        <source>File Name</source>
        <translation>Failo pavadinimas</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash</source>
        <translation>Failo SHA2_256 maiša</translation>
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
        <translation>Perkelkite sritį arba tempkite jos kraštus, tada paimkite ją įrankių juostos fotoaparato mygtuku. Escape atšaukia.</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>Tempkite per ekraną, kad pažymėtumėte sritį. Escape atšaukia.</translation>
    </message>
</context>
<context>
    <name>ScrolledTreeView</name>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
</context>
<context>
    <name>SocialInfoDialog</name>
    <message>
        <source>Social info</source>
        <translation>Socialinė informacija</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Reading social information…</source>
        <translation>Skaitoma socialinė informacija…</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Laukas</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Reikšmė</translation>
    </message>
</context>
<context>
    <name>SocialInfoModel</name>
    <message>
        <source>The active page is not available.</source>
        <translation>Aktyvus puslapis nepasiekiamas.</translation>
    </message>
    <message>
        <source>Social information could not be read.</source>
        <translation>Nepavyko perskaityti socialinės informacijos.</translation>
    </message>
    <message>
        <source>Social metadata rules are not available for this acquisition.</source>
        <translation>Šiam fiksavimui socialinių metaduomenų taisyklės nepasiekiamos.</translation>
    </message>
    <message>
        <source>Social information is not available for this page.</source>
        <translation>Šiam puslapiui socialinė informacija nepasiekiama.</translation>
    </message>
    <message>
        <source>Social information capture timed out.</source>
        <translation>Baigėsi socialinės informacijos įrašymo laikas.</translation>
    </message>
    <message>
        <source>The page changed while social information was being read.</source>
        <translation>Skaitant socialinę informaciją puslapis pasikeitė.</translation>
    </message>
    <message>
        <source>No matching social post metadata was found.</source>
        <translation>Atitinkančių socialinio įrašo metaduomenų nerasta.</translation>
    </message>
</context>
<context>
    <name>StartupEndpointCheck</name>
    <message>
        <source>The request timed out.</source>
        <translation>Baigėsi užklausos laikas.</translation>
    </message>
    <message>
        <source>The service response is too large.</source>
        <translation>Paslaugos atsakymas per didelis.</translation>
    </message>
    <message>
        <source>HTTP error %1.</source>
        <translation>HTTP klaida %1.</translation>
    </message>
    <message>
        <source>Network error %1.</source>
        <translation>Tinklo klaida %1.</translation>
    </message>
    <message>
        <source>The startup connection check timed out.</source>
        <translation>Baigėsi paleidimo ryšio patikros laikas.</translation>
    </message>
    <message>
        <source>The startup configuration service address is invalid.</source>
        <translation>Paleidimo konfigūracijos paslaugos adresas netinkamas.</translation>
    </message>
    <message>
        <source>Could not load startup configuration from %1: %2</source>
        <translation>Nepavyko įkelti paleidimo konfigūracijos iš %1: %2</translation>
    </message>
    <message>
        <source>The startup configuration service returned invalid JSON.</source>
        <translation>Paleidimo konfigūracijos paslauga grąžino netinkamą JSON.</translation>
    </message>
    <message>
        <source>The startup configuration has no IP service addresses.</source>
        <translation>Paleidimo konfigūracijoje nėra IP paslaugų adresų.</translation>
    </message>
    <message>
        <source>The startup configuration contains an invalid IP service address.</source>
        <translation>Paleidimo konfigūracijoje yra netinkamas IP paslaugos adresas.</translation>
    </message>
    <message>
        <source>The IP service returned invalid location data.</source>
        <translation>IP paslauga grąžino netinkamus vietovės duomenis.</translation>
    </message>
    <message>
        <source>Could not contact IP service %1: %2</source>
        <translation>Nepavyko susisiekti su IP paslauga %1: %2</translation>
    </message>
</context>
<context>
    <name>SummaryPreviewPane</name>
    <message>
        <source>Preview is not available for this file. Use Download in the file&apos;s context menu to save it.</source>
        <translation>Šio failo peržiūra negalima. Norėdami jį išsaugoti, failo kontekstiniame meniu pasirinkite „Atsisiųsti“.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Peržiūra apribota pirmuoju 1 MiB. Originalus failas nepakeistas.</translation>
    </message>
</context>
<context>
    <name>SummaryTextPreviewModel</name>
    <message>
        <source>The selected file is not an available local file in this acquisition.</source>
        <translation>Pasirinktas failas nėra prieinamas vietinis šio fiksavimo failas.</translation>
    </message>
    <message>
        <source>The selected file could not be opened.</source>
        <translation>Nepavyko atidaryti pasirinkto failo.</translation>
    </message>
    <message>
        <source>The selected file could not be read.</source>
        <translation>Nepavyko perskaityti pasirinkto failo.</translation>
    </message>
    <message>
        <source>The selected file could not be decoded as text.</source>
        <translation>Nepavyko iškoduoti pasirinkto failo kaip teksto.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>CLOSE</source>
        <translation>UŽDARYTI</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Sukurti pagalbos užklausą</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Prašyti naujos funkcijos</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Pranešti apie klaidą</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>Pagalbos užklausa</translation>
    </message>
    <message>
        <source>New Feature Request</source>
        <translation>Naujos funkcijos prašymas</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Pranešti apie klaidą</translation>
    </message>
</context>
<context>
    <name>TimelineDetailsDialog</name>
    <message>
        <source>COPY ALL</source>
        <translation>KOPIJUOTI VISKĄ</translation>
    </message>
</context>
<context>
    <name>TimelineReview</name>
    <message>
        <source>Copying record %1 of %2…</source>
        <translation>Kopijuojamas įrašas %1 iš %2…</translation>
    </message>
    <message>
        <source>Nothing was copied: %1 of %2 records could be read.</source>
        <translation>Niekas nenukopijuota: perskaityta %1 iš %2 įrašų.</translation>
    </message>
    <message>
        <source>Complete record unavailable: %1</source>
        <translation>Viso įrašo nėra: %1</translation>
    </message>
</context>
<context>
    <name>TlsCertificateDetails</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;nepasiekiama&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;tuščia&gt;</translation>
    </message>
</context>
<context>
    <name>TlsCertificateReview</name>
    <message>
        <source>CERTIFICATE REVIEW MODEL UNAVAILABLE</source>
        <translation>SERTIFIKATŲ PERŽIŪROS MODELIS NEPASIEKIAMAS</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE NOT COLLECTED</source>
        <translation>SERTIFIKATŲ ĮRODYMAI NESURINKTI</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE COULD NOT BE READ</source>
        <translation>NEPAVYKO PERSKAITYTI SERTIFIKATŲ ĮRODYMŲ</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATE OBSERVATIONS</source>
        <translation>TLS SERTIFIKATŲ STEBĖJIMŲ NĖRA</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>RODINYJE NĖRA TLS SERTIFIKATŲ</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES LOADED</source>
        <translation>TLS SERTIFIKATŲ NEĮKELTA</translation>
    </message>
    <message>
        <source>The TLS certificate review model is not connected.</source>
        <translation>TLS sertifikatų peržiūros modelis neprijungtas.</translation>
    </message>
    <message>
        <source>This acquisition does not contain a TLS certificate evidence database.</source>
        <translation>Šiame fiksavime nėra TLS sertifikatų įrodymų duomenų bazės.</translation>
    </message>
    <message>
        <source>The certificate evidence database is missing data or is corrupt.</source>
        <translation>Sertifikatų įrodymų duomenų bazėje trūksta duomenų arba ji sugadinta.</translation>
    </message>
    <message>
        <source>The evidence database is valid but contains no TLS certificate observations.</source>
        <translation>Įrodymų duomenų bazė tinkama, bet joje nėra TLS sertifikatų stebėjimų.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Pakeiskite arba išvalykite aktyvius filtrus, kad matytumėte kitus stebėjimus.</translation>
    </message>
    <message>
        <source>No certificate records are available on the current page.</source>
        <translation>Dabartiniame puslapyje sertifikatų įrašų nėra.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Visi įvykiai</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Pirmą kartą stebėtas</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Stebėtas pakartotinai</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Pakeistas</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Visi profiliai</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Pagrindinis</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Padalytas</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>Visi serveriai</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Ieškoti serverio, URL, sertifikato ar kontrolinio kodo</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>Ieškoti TLS sertifikatų stebėjimų</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Išvalyti sertifikatų paiešką</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Serveris</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Serverių filtras</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Įvykis</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Įvykių filtras</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilis</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Profilių filtras</translation>
    </message>
    <message>
        <source>TLS certificate observations in chronological order</source>
        <translation>TLS sertifikatų stebėjimai chronologine tvarka</translation>
    </message>
    <message>
        <source>Certificate evidence unavailable</source>
        <translation>Sertifikatų įrodymai nepasiekiami</translation>
    </message>
    <message>
        <source>HOST UNAVAILABLE</source>
        <translation>SERVERIS NEPASIEKIAMAS</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Būsena</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Galiojimas</translation>
    </message>
    <message>
        <source>FULL TLS CERTIFICATE EVIDENCE</source>
        <translation>VISI TLS SERTIFIKATO ĮRODYMAI</translation>
    </message>
    <message>
        <source>SELECT A TLS CERTIFICATE OBSERVATION</source>
        <translation>PASIRINKITE TLS SERTIFIKATO STEBĖJIMĄ</translation>
    </message>
    <message>
        <source>Choose an observation from the chronological list to inspect the connection, both certificate chains and complete evidence JSON.</source>
        <translation>Pasirinkite stebėjimą iš chronologinio sąrašo, kad peržiūrėtumėte ryšį, abi sertifikatų grandines ir visą įrodymo JSON.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>KOPIJUOTI VISKĄ</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Visi TLS sertifikato įrodymai</translation>
    </message>
    <message>
        <source>(subject unavailable)</source>
        <translation>(subjektas nepasiekiamas)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>Įkelta atitinkančių įrašų: %1 iš %n</numerusform>
            <numerusform>Įkelta atitinkančių įrašų: %1 iš %n</numerusform>
            <numerusform>Įkelta atitinkančių įrašų: %1 iš %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>Įkelta įrašų: %1 iš %n</numerusform>
            <numerusform>Įkelta įrašų: %1 iš %n</numerusform>
            <numerusform>Įkelta įrašų: %1 iš %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Stebėta</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed TLS certificate observations</source>
        <translation>Kopijuoti visus išvardytų TLS sertifikatų stebėjimų įrašus</translation>
    </message>
    <message numerus="yes">
        <source>%n TLS certificate evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n TLS sertifikato įrodymo įrašas nukopijuotas į mainų sritį; %1 iš jų be viso įrašo.</numerusform>
            <numerusform>%n TLS sertifikatų įrodymų įrašai nukopijuoti į mainų sritį; %1 iš jų be viso įrašo.</numerusform>
            <numerusform>%n TLS sertifikatų įrodymų įrašų nukopijuota į mainų sritį; %1 iš jų be viso įrašo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete TLS certificate evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n visas TLS sertifikato įrodymo įrašas nukopijuotas į mainų sritį.</numerusform>
            <numerusform>%n visi TLS sertifikatų įrodymų įrašai nukopijuoti į mainų sritį.</numerusform>
            <numerusform>%n visų TLS sertifikatų įrodymų įrašų nukopijuota į mainų sritį.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TlsCertificateReviewModel</name>
    <message>
        <source>TLS certificate evidence database &apos;%1&apos; does not exist</source>
        <translation>TLS sertifikatų įrodymų duomenų bazės „%1“ nėra</translation>
    </message>
    <message>
        <source>Cannot open TLS certificate evidence database &apos;%1&apos; read-only: %2</source>
        <translation>Nepavyko atidaryti TLS sertifikatų įrodymų duomenų bazės „%1“ tik skaitymui: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for TLS certificate database &apos;%1&apos;: %2</source>
        <translation>Nepavyko įjungti tik užklausų režimo TLS sertifikatų duomenų bazei „%1“: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; did not enter query-only mode</source>
        <translation>TLS sertifikatų duomenų bazė „%1“ neperėjo į tik užklausų režimą</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; failed quick_check: %2</source>
        <translation>TLS sertifikatų duomenų bazė „%1“ neišlaikė quick_check: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate schema version from &apos;%1&apos;: %2</source>
        <translation>Nepavyko perskaityti TLS sertifikatų schemos versijos iš „%1“: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>TLS sertifikatų duomenų bazės „%1“ schemos versija %3 yra %2; palaikoma versija – %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>nepalaikoma</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>nepalaikoma būsima</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate metadata from &apos;%1&apos;: %2</source>
        <translation>Nepavyko perskaityti TLS sertifikatų metaduomenų iš „%1“: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has invalid artifact metadata</source>
        <translation>TLS sertifikatų duomenų bazės „%1“ artefakto metaduomenys netinkami</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate schema in &apos;%1&apos;: %2</source>
        <translation>Nepavyko patikrinti TLS sertifikatų schemos „%1“: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required timeline columns</source>
        <translation>TLS sertifikatų duomenų bazėje „%1“ trūksta privalomų laiko skalės stulpelių</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate child schema in &apos;%1&apos;: %2</source>
        <translation>Nepavyko patikrinti TLS sertifikatų antrinės schemos „%1“: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required certificate columns</source>
        <translation>TLS sertifikatų duomenų bazėje „%1“ trūksta privalomų sertifikatų stulpelių</translation>
    </message>
    <message>
        <source>Cannot count TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>Nepavyko suskaičiuoti TLS sertifikatų stebėjimų „%1“: %2</translation>
    </message>
    <message>
        <source>TLS certificate observation count in &apos;%1&apos; is outside the supported range</source>
        <translation>TLS sertifikatų stebėjimų skaičius „%1“ nepatenka į palaikomą intervalą</translation>
    </message>
    <message>
        <source>Cannot prepare filtered TLS certificate count for &apos;%1&apos;: %2</source>
        <translation>Nepavyko paruošti filtruotų TLS sertifikatų skaičiavimo „%1“: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>Nepavyko suskaičiuoti filtruotų TLS sertifikatų stebėjimų „%1“: %2</translation>
    </message>
    <message>
        <source>Filtered TLS certificate count in &apos;%1&apos; is outside the supported range</source>
        <translation>Filtruotų TLS sertifikatų skaičius „%1“ nepatenka į palaikomą intervalą</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>Nepavyko perskaityti TLS sertifikatų serverių iš „%1“: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>Nepavyko baigti skaityti TLS sertifikatų serverių iš „%1“: %2</translation>
    </message>
    <message>
        <source>Cannot prepare TLS certificate summaries for &apos;%1&apos;: %2</source>
        <translation>Nepavyko paruošti TLS sertifikatų suvestinių „%1“: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate summaries from &apos;%1&apos;: %2</source>
        <translation>Nepavyko perskaityti TLS sertifikatų suvestinių iš „%1“: %2</translation>
    </message>
    <message>
        <source>TLS certificate summary count changed while reading &apos;%1&apos;</source>
        <translation>Skaitant „%1“ pasikeitė TLS sertifikatų suvestinių skaičius</translation>
    </message>
    <message>
        <source>TLS certificate review row %1 is outside the loaded range</source>
        <translation>TLS sertifikatų peržiūros eilutė %1 nepatenka į įkeltą intervalą</translation>
    </message>
    <message>
        <source>TLS certificate evidence database is unavailable</source>
        <translation>TLS sertifikatų įrodymų duomenų bazė nepasiekiama</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate record run &apos;%1&apos; sequence %2 from &apos;%3&apos;: %4</source>
        <translation>Nepavyko perskaityti TLS sertifikato įrašo (vykdymas „%1“, eilės numeris %2) iš „%3“: %4</translation>
    </message>
    <message>
        <source>TLS certificate record identity is not unique in &apos;%1&apos;</source>
        <translation>TLS sertifikato įrašo tapatybė „%1“ nėra unikali</translation>
    </message>
    <message>
        <source>TLS certificate record contains invalid JSON in &apos;%1&apos;: %2</source>
        <translation>TLS sertifikato įraše „%1“ yra netinkamas JSON: %2</translation>
    </message>
    <message>
        <source>root is not an object</source>
        <translation>šaknis nėra objektas</translation>
    </message>
</context>
<context>
    <name>TlsCertificateTimeline</name>
    <message>
        <source>%1 captured · %2 first observed · %3 reobserved · %4 changed</source>
        <translation>Įrašyta: %1 · pirmą kartą stebėta: %2 · pakartotinai stebėta: %3 · pakeista: %4</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>Visi serveriai</translation>
    </message>
    <message>
        <source>View cleared. The certificate evidence was not deleted.</source>
        <translation>Rodinys išvalytas. Sertifikatų įrodymai neištrinti.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>Šiam įrašymo priemonės modeliui rodinio išvalymas nepasiekiamas.</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Nežinomas laikas</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence copied to clipboard.</source>
        <translation>Visi TLS sertifikato įrodymai nukopijuoti į mainų sritį.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Visi įvykiai</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Pirmą kartą stebėtas</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Stebėtas pakartotinai</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Pakeistas</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Visi profiliai</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Pagrindinis</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Padalytas</translation>
    </message>
    <message>
        <source>TLS CERTIFICATES</source>
        <translation>TLS SERTIFIKATAI</translation>
    </message>
    <message>
        <source>Close TLS certificates</source>
        <translation>Uždaryti TLS sertifikatus</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Ieškoti serverio, URL, sertifikato ar kontrolinio kodo</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>Ieškoti TLS sertifikatų stebėjimų</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Išvalyti sertifikatų paiešką</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Serveris</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Serverių filtras</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Įvykis</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Įvykių filtras</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilis</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Profilių filtras</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>PRISTABDYTI AUTOMATINĮ SLINKIMĄ</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>SEKTI TIESIOGIAI (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>SEKTI TIESIOGIAI</translation>
    </message>
    <message>
        <source>Pause automatic scrolling</source>
        <translation>Pristabdyti automatinį slinkimą</translation>
    </message>
    <message>
        <source>Follow live certificate observations</source>
        <translation>Sekti sertifikatų stebėjimus tiesiogiai</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>IŠVALYTI RODINĮ</translation>
    </message>
    <message>
        <source>Clear certificate view</source>
        <translation>Išvalyti sertifikatų rodinį</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Išvalo tik sąsajos eilutes; įrašyti įrodymai lieka nepakitę.</translation>
    </message>
    <message>
        <source>TLS certificate observations</source>
        <translation>TLS sertifikatų stebėjimai</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>ĮVYKIS</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFILIS</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>SERVERIS</translation>
    </message>
    <message>
        <source>LEAF SUBJECT</source>
        <translation>GALINIO SERTIFIKATO SUBJEKTAS</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>BŪSENA</translation>
    </message>
    <message>
        <source>CERTIFICATE RECORDER NOT CONNECTED</source>
        <translation>SERTIFIKATŲ ĮRAŠYMO PRIEMONĖ NEPRIJUNGTA</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>RODINYJE NĖRA TLS SERTIFIKATŲ</translation>
    </message>
    <message>
        <source>Pass the TLS certificate timeline model when showing this panel.</source>
        <translation>Rodydami šį skydelį perduokite TLS sertifikatų laiko skalės modelį.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Pakeiskite arba išvalykite aktyvius filtrus, kad matytumėte kitus stebėjimus.</translation>
    </message>
    <message>
        <source>TLS certificate observations will appear here while browsing.</source>
        <translation>Naršant čia bus rodomi TLS sertifikatų stebėjimai.</translation>
    </message>
    <message>
        <source>TLS CERTIFICATE DETAILS</source>
        <translation>TLS SERTIFIKATO INFORMACIJA</translation>
    </message>
    <message>
        <source>Close certificate details</source>
        <translation>Uždaryti sertifikato informaciją</translation>
    </message>
    <message>
        <source>TLS certificate observation details</source>
        <translation>TLS sertifikato stebėjimo informacija</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Visi TLS sertifikato įrodymai</translation>
    </message>
    <message>
        <source>Copy all TLS certificate details</source>
        <translation>Kopijuoti visą TLS sertifikato informaciją</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>paleidžiama</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>įrašoma</translation>
    </message>
    <message>
        <source>finalized</source>
        <translation>užbaigta</translation>
    </message>
    <message>
        <source>error</source>
        <translation>klaida</translation>
    </message>
    <message>
        <source>FIRST OBSERVED</source>
        <translation>PIRMĄ KARTĄ STEBĖTAS</translation>
    </message>
    <message>
        <source>REOBSERVED</source>
        <translation>STEBĖTAS PAKARTOTINAI</translation>
    </message>
    <message>
        <source>CHANGED</source>
        <translation>PAKEISTAS</translation>
    </message>
    <message>
        <source>SUCCEEDED</source>
        <translation>PAVYKO</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>NEPAVYKO</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>SUSTABDYTA</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NEŽINOMA</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Išdavėjas</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>STEBĖTA</translation>
    </message>
</context>
<context>
    <name>UA</name>
    <message>
        <source>Change User Agent</source>
        <translation>Keisti naudotojo agentą</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>įveskite savo naudotojo agentą</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Spustelėkite „Gerai“, kad pakeistumėte naudotojo agentą, arba „Atšaukti“, kad grįžtumėte į bylos apžvalgą.</translation>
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
    <name>VideoProgress</name>
    <message>
        <source>Preparing video recorder</source>
        <translation>Ruošiama vaizdo įrašymo priemonė</translation>
    </message>
    <message>
        <source>Waiting for video recorder to initialize...</source>
        <translation>Laukiama, kol bus inicijuota vaizdo įrašymo priemonė...</translation>
    </message>
</context>
<context>
    <name>WebArchiveModel</name>
    <message>
        <source>Unknown web archive provider: %1</source>
        <translation>Nežinomas žiniatinklio archyvo teikėjas: %1</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Pradžios data</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Pabaigos data</translation>
    </message>
    <message>
        <source>Start date must not be later than end date.</source>
        <translation>Pradžios data negali būti vėlesnė už pabaigos datą.</translation>
    </message>
    <message>
        <source>Enter a complete HTTP or HTTPS URL.</source>
        <translation>Įveskite visą HTTP arba HTTPS URL.</translation>
    </message>
    <message>
        <source>%1 must use YYYY-MM-DD.</source>
        <translation>%1 turi būti formatu YYYY-MM-DD.</translation>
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
        <translation>Nepavyko atidaryti datos parinkiklio.</translation>
    </message>
    <message>
        <source>The current page cannot be searched with %1.</source>
        <translation>Dabartinio puslapio negalima ieškoti naudojant %1.</translation>
    </message>
    <message>
        <source>%1 search service is unavailable.</source>
        <translation>%1 paieškos paslauga nepasiekiama.</translation>
    </message>
    <message>
        <source>Enter a valid HTTP or HTTPS page URL.</source>
        <translation>Įveskite tinkamą HTTP arba HTTPS puslapio URL.</translation>
    </message>
    <message>
        <source>Enter both dates in YYYY-MM-DD format.</source>
        <translation>Įveskite abi datas formatu YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>The From date cannot be later than the To date.</source>
        <translation>Data „Nuo“ negali būti vėlesnė už datą „Iki“.</translation>
    </message>
    <message>
        <source>WEB ARCHIVE</source>
        <translation>ŽINIATINKLIO ARCHYVAS</translation>
    </message>
    <message>
        <source>Find and open an earlier version of the current page</source>
        <translation>Rasti ir atidaryti ankstesnę dabartinio puslapio versiją</translation>
    </message>
    <message>
        <source>Close Web Archive</source>
        <translation>Uždaryti žiniatinklio archyvą</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Teikėjas</translation>
    </message>
    <message>
        <source>PAGE URL</source>
        <translation>PUSLAPIO URL</translation>
    </message>
    <message>
        <source>https://www.example.com/page</source>
        <translation>https://www.example.com/page</translation>
    </message>
    <message>
        <source>Page URL to search</source>
        <translation>Ieškomo puslapio URL</translation>
    </message>
    <message>
        <source>USE CURRENT PAGE</source>
        <translation>NAUDOTI DABARTINĮ PUSLAPĮ</translation>
    </message>
    <message>
        <source>Use current page URL</source>
        <translation>Naudoti dabartinio puslapio URL</translation>
    </message>
    <message>
        <source>FROM (UTC)</source>
        <translation>NUO (UTC)</translation>
    </message>
    <message>
        <source>First capture date, inclusive, UTC</source>
        <translation>Pirmojo įrašymo data, imtinai, UTC</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Nustatyti pradžios datą</translation>
    </message>
    <message>
        <source>TO (UTC)</source>
        <translation>IKI (UTC)</translation>
    </message>
    <message>
        <source>Last capture date, inclusive, UTC</source>
        <translation>Paskutinio įrašymo data, imtinai, UTC</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Nustatyti pabaigos datą</translation>
    </message>
    <message>
        <source>The range is inclusive. The default covers the last three months.</source>
        <translation>Intervalas imtinis. Pagal numatytuosius nustatymus apima paskutinius tris mėnesius.</translation>
    </message>
    <message>
        <source>CANCEL SEARCH</source>
        <translation>ATŠAUKTI PAIEŠKĄ</translation>
    </message>
    <message>
        <source>SEARCH SNAPSHOTS</source>
        <translation>IEŠKOTI MOMENTINIŲ KOPIJŲ</translation>
    </message>
    <message>
        <source>Cancel %1 search</source>
        <translation>Atšaukti %1 paiešką</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Ieškoti %1</translation>
    </message>
    <message>
        <source>No snapshots were found in this date range.</source>
        <translation>Šiame datų intervale momentinių kopijų nerasta.</translation>
    </message>
    <message>
        <source>Enter a page URL to search %1.</source>
        <translation>Įveskite puslapio URL, kad ieškotumėte %1.</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Seniausios pirmiau</translation>
    </message>
    <message>
        <source>More available</source>
        <translation>Yra daugiau</translation>
    </message>
    <message>
        <source>Snapshots from %1</source>
        <translation>Momentinės kopijos iš %1</translation>
    </message>
    <message>
        <source>Snapshot from %1 captured at %2</source>
        <translation>Momentinė kopija iš %1, įrašyta %2</translation>
    </message>
    <message>
        <source>Archived page</source>
        <translation>Archyvuotas puslapis</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ATIDARYTI</translation>
    </message>
    <message>
        <source>Open archived snapshot</source>
        <translation>Atidaryti archyvuotą momentinę kopiją</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>PALYGINTI</translation>
    </message>
    <message>
        <source>Compare archived snapshot with current page</source>
        <translation>Palyginti archyvuotą momentinę kopiją su dabartiniu puslapiu</translation>
    </message>
    <message>
        <source>LOAD MORE</source>
        <translation>ĮKELTI DAUGIAU</translation>
    </message>
    <message>
        <source>Load more %1 snapshots</source>
        <translation>Įkelti dar momentinių kopijų: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n momentinė kopija</numerusform>
            <numerusform>%n momentinės kopijos</numerusform>
            <numerusform>%n momentinių kopijų</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>New tab</source>
        <translation>Nauja kortelė</translation>
    </message>
</context>
<context>
    <name>WebTab</name>
    <message>
        <source>Change user agent</source>
        <translation>Keisti naudotojo agentą</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nauja kortelė</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Eiti į URL</translation>
    </message>
</context>
<context>
    <name>WebTabBar</name>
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
        <source>Scroll tabs left</source>
        <translation>Slinkti korteles kairėn</translation>
    </message>
    <message>
        <source>Scroll tabs right</source>
        <translation>Slinkti korteles dešinėn</translation>
    </message>
    <message>
        <source>No tab is open.</source>
        <translation>Neatidarytas joks skirtukas.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Vyksta užfiksavimas: palaukite, kol jis baigsis.</translation>
    </message>
    <message>
        <source>This tab has no earlier page.</source>
        <translation>Šiame skirtuke nėra ankstesnio puslapio.</translation>
    </message>
    <message>
        <source>This tab has no later page.</source>
        <translation>Šiame skirtuke nėra vėlesnio puslapio.</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Eiti į URL</translation>
    </message>
</context>
<context>
    <name>WebTabButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Vyksta užfiksavimas: palaukite, kol jis baigsis.</translation>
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
