<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AcquisitionEvidence</name>
    <message>
        <source>Compressing
%1%</source>
        <translation>Compressione
%1%</translation>
    </message>
    <message>
        <source>Hashing...</source>
        <translation>Calcolo hash...</translation>
    </message>
    <message>
        <source>Integrity list failed. Existing evidence artifacts were preserved.</source>
        <translation>Elenco di integrità non riuscito. Gli artefatti di evidenza esistenti sono stati conservati.</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Compression failed. Original evidence was preserved.</source>
        <translation>Compressione non riuscita. L&apos;evidenza originale è stata conservata.</translation>
    </message>
    <message>
        <source>Creating
Report...</source>
        <translation>Creazione
report...</translation>
    </message>
    <message>
        <source>Final package compression failed. Component files were preserved.</source>
        <translation>Compressione del pacchetto finale non riuscita. I file che lo compongono sono stati conservati.</translation>
    </message>
    <message>
        <source>Package validation failed. Original evidence was preserved.</source>
        <translation>Convalida del pacchetto non riuscita. L&apos;evidenza originale è stata conservata.</translation>
    </message>
    <message>
        <source>Database write failed. Existing evidence artifacts were preserved.</source>
        <translation>Scrittura nel database non riuscita. Gli artefatti di evidenza esistenti sono stati conservati.</translation>
    </message>
    <message>
        <source>Final
Steps...</source>
        <translation>Passaggi
finali...</translation>
    </message>
    <message>
        <source>MSHTML...</source>
        <translation>MSHTML...</translation>
    </message>
    <message>
        <source>Dump
Images...</source>
        <translation>Estrazione
immagini...</translation>
    </message>
    <message>
        <source>Dump
Video/...</source>
        <translation>Estrazione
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
        <translation>Mappa del sito...</translation>
    </message>
    <message>
        <source>Downloading
Dual...</source>
        <translation>Download
vista doppia...</translation>
    </message>
    <message>
        <source>Splitting
to PDF...</source>
        <translation>Suddivisione
in PDF...</translation>
    </message>
    <message>
        <source>Domain information could not be saved: %1</source>
        <translation>Impossibile salvare le informazioni sul dominio: %1</translation>
    </message>
    <message>
        <source>Domain information could not be saved. Existing evidence artifacts were preserved.</source>
        <translation>Impossibile salvare le informazioni sul dominio. Gli artefatti di evidenza esistenti sono stati conservati.</translation>
    </message>
    <message>
        <source>Timestamp...</source>
        <translation>Marca temporale...</translation>
    </message>
</context>
<context>
    <name>AcquisitionHeader</name>
    <message>
        <source>EVIDENCE ID:</source>
        <translation>ID EVIDENZA:</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>ID ACQ.:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>DURATION:</source>
        <translation>DURATA:</translation>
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
        <translation>Impossibile caricare le informazioni sull&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationPanel</name>
    <message>
        <source>Acquisition Information</source>
        <translation>Informazioni sull&apos;acquisizione</translation>
    </message>
    <message>
        <source>Refresh Acquisition Information</source>
        <translation>Aggiorna informazioni sull&apos;acquisizione</translation>
    </message>
    <message>
        <source>Close Acquisition Information</source>
        <translation>Chiudi informazioni sull&apos;acquisizione</translation>
    </message>
    <message>
        <source>Total disk usage</source>
        <translation>Utilizzo totale del disco</translation>
    </message>
    <message>
        <source>Disk space left</source>
        <translation>Spazio libero su disco</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>Evidenze</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIONE</translation>
    </message>
    <message>
        <source>Evidences in the current acquisition</source>
        <translation>Evidenze dell&apos;acquisizione corrente</translation>
    </message>
    <message>
        <source>No evidence has been collected yet.</source>
        <translation>Non è stata ancora raccolta alcuna evidenza.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Social info</source>
        <translation>Informazioni social</translation>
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
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>Impossibile avviare il registratore video; il video non verrà registrato.</translation>
    </message>
    <message>
        <source>Evidence comment</source>
        <translation>Commento sull&apos;evidenza</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
</context>
<context>
    <name>AcquisitionStartupClient</name>
    <message>
        <source>The acquisition manager did not confirm startup readiness.</source>
        <translation>Il gestore delle acquisizioni non ha confermato di essere pronto all&apos;avvio.</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimeline</name>
    <message>
        <source>The artifact preview is unavailable.</source>
        <translation>L&apos;anteprima dell&apos;artefatto non è disponibile.</translation>
    </message>
    <message>
        <source>Cookie</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>TLS certificate</source>
        <translation>Certificato TLS</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Evidenza</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation>Registrazione video</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Unknown UTC</source>
        <translation>UTC sconosciuto</translation>
    </message>
    <message>
        <source>The complete source record is unavailable.</source>
        <translation>Il record di origine completo non è disponibile.</translation>
    </message>
    <message>
        <source>Complete timeline event details copied to clipboard.</source>
        <translation>Dettagli completi dell&apos;evento della cronologia copiati negli appunti.</translation>
    </message>
    <message>
        <source>The artifact preview provider is unavailable.</source>
        <translation>Il provider di anteprima degli artefatti non è disponibile.</translation>
    </message>
    <message>
        <source>The artifact preview could not be loaded.</source>
        <translation>Impossibile caricare l&apos;anteprima dell&apos;artefatto.</translation>
    </message>
    <message>
        <source>No events available for this source</source>
        <translation>Nessun evento disponibile per questa sorgente</translation>
    </message>
    <message>
        <source>Shown on timeline</source>
        <translation>Mostrato nella cronologia</translation>
    </message>
    <message>
        <source>Hidden from timeline</source>
        <translation>Nascosto nella cronologia</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>TLS certificates</source>
        <translation>Certificati TLS</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>wheel to zoom · drag to pan</source>
        <translation>rotellina per lo zoom · trascina per spostare</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci zoom</translation>
    </message>
    <message>
        <source>Timeline zoom</source>
        <translation>Zoom della cronologia</translation>
    </message>
    <message>
        <source>Higher values show a shorter time span</source>
        <translation>Valori più alti mostrano un intervallo di tempo più breve</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumenta zoom</translation>
    </message>
    <message>
        <source>Fit the complete acquisition</source>
        <translation>Adatta all&apos;intera acquisizione</translation>
    </message>
    <message>
        <source>%1 around event</source>
        <translation>%1 attorno all&apos;evento</translation>
    </message>
    <message>
        <source>first %1 of recording</source>
        <translation>primi %1 della registrazione</translation>
    </message>
    <message>
        <source>last %1 of recording</source>
        <translation>ultimi %1 della registrazione</translation>
    </message>
    <message>
        <source>%1 · event %2 · clip %3–%4 · estimated UTC alignment</source>
        <translation>%1 · evento %2 · clip %3–%4 · allineamento UTC stimato</translation>
    </message>
    <message>
        <source>LOADING ARTIFACT PREVIEW</source>
        <translation>CARICAMENTO ANTEPRIMA DELL&apos;ARTEFATTO</translation>
    </message>
    <message>
        <source>ARTIFACT INTEGRITY MISMATCH</source>
        <translation>INTEGRITÀ DELL&apos;ARTEFATTO NON CORRISPONDENTE</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW UNAVAILABLE</source>
        <translation>ANTEPRIMA DELL&apos;ARTEFATTO NON DISPONIBILE</translation>
    </message>
    <message>
        <source>The evidence image could not be decoded.</source>
        <translation>Impossibile decodificare l&apos;immagine dell&apos;evidenza.</translation>
    </message>
    <message>
        <source>Selected evidence artifact preview</source>
        <translation>Anteprima dell&apos;artefatto di evidenza selezionato</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW</source>
        <translation>ANTEPRIMA DELL&apos;ARTEFATTO</translation>
    </message>
    <message>
        <source>Preview file: %1</source>
        <translation>File di anteprima: %1</translation>
    </message>
    <message>
        <source>TRUNCATED</source>
        <translation>TRONCATO</translation>
    </message>
    <message>
        <source>HASH VERIFIED</source>
        <translation>HASH VERIFICATO</translation>
    </message>
    <message>
        <source>Image preview of %1</source>
        <translation>Anteprima immagine di %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence image preview</source>
        <translation>Anteprima dell&apos;immagine dell&apos;evidenza con hash verificato</translation>
    </message>
    <message>
        <source>Evidence image preview; no verification hash was available</source>
        <translation>Anteprima dell&apos;immagine dell&apos;evidenza; nessun hash di verifica disponibile</translation>
    </message>
    <message>
        <source>Loading image preview…</source>
        <translation>Caricamento dell&apos;anteprima dell&apos;immagine…</translation>
    </message>
    <message>
        <source>Video artifact preview of %1</source>
        <translation>Anteprima dell&apos;artefatto video di %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence video playback</source>
        <translation>Riproduzione del video dell&apos;evidenza con hash verificato</translation>
    </message>
    <message>
        <source>Evidence video playback; no verification hash was available</source>
        <translation>Riproduzione del video dell&apos;evidenza; nessun hash di verifica disponibile</translation>
    </message>
    <message>
        <source>Plain text preview of %1</source>
        <translation>Anteprima in testo semplice di %1</translation>
    </message>
    <message>
        <source>The displayed artifact text is truncated</source>
        <translation>Il testo dell&apos;artefatto visualizzato è troncato</translation>
    </message>
    <message>
        <source>Complete artifact text</source>
        <translation>Testo completo dell&apos;artefatto</translation>
    </message>
    <message>
        <source>EMPTY TEXT ARTIFACT</source>
        <translation>ARTEFATTO DI TESTO VUOTO</translation>
    </message>
    <message>
        <source>The selected text artifact is empty</source>
        <translation>L&apos;artefatto di testo selezionato è vuoto</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE</source>
        <translation>CRONOLOGIA DELL&apos;ACQUISIZIONE</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE UNAVAILABLE</source>
        <translation>CRONOLOGIA DELL&apos;ACQUISIZIONE NON DISPONIBILE</translation>
    </message>
    <message>
        <source>The acquisition evidence database could not be read.</source>
        <translation>Impossibile leggere il database delle evidenze dell&apos;acquisizione.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EVENTO</translation>
    </message>
    <message>
        <source>CONTEXT</source>
        <translation>CONTESTO</translation>
    </message>
    <message>
        <source>Events in timeline cluster</source>
        <translation>Eventi nel gruppo della cronologia</translation>
    </message>
    <message>
        <source>EVENT DETAILS</source>
        <translation>DETTAGLI DELL&apos;EVENTO</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>Show video for %1</source>
        <translation>Mostra il video per %1</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIA TUTTO</translation>
    </message>
    <message>
        <source>Copy complete event details</source>
        <translation>Copia tutti i dettagli dell&apos;evento</translation>
    </message>
    <message>
        <source>Complete selected timeline event details</source>
        <translation>Dettagli completi dell&apos;evento selezionato nella cronologia</translation>
    </message>
    <message>
        <source>SELECT AN EVENT ON THE TIMELINE</source>
        <translation>SELEZIONA UN EVENTO NELLA CRONOLOGIA</translation>
    </message>
    <message>
        <source>Choose a cookie event, runtime TLS certificate observation, video recording boundary, or primary evidence artifact to inspect its complete source record. Visual proximity does not by itself establish causality.</source>
        <translation>Scegli un evento cookie, un&apos;osservazione di certificato TLS in fase di esecuzione, un limite di registrazione video o un artefatto di evidenza principale per esaminarne il record di origine completo. La vicinanza visiva non stabilisce di per sé un nesso di causalità.</translation>
    </message>
    <message>
        <source>Activate to inspect complete event details</source>
        <translation>Attiva per esaminare tutti i dettagli dell&apos;evento</translation>
    </message>
    <message>
        <source>Activate to show this event group as a table</source>
        <translation>Attiva per mostrare questo gruppo di eventi come tabella</translation>
    </message>
    <message>
        <source>VIDEO CONTEXT · %1</source>
        <translation>CONTESTO VIDEO · %1</translation>
    </message>
    <message>
        <source>Close video context</source>
        <translation>Chiudi contesto video</translation>
    </message>
    <message numerus="yes">
        <source>%n events · %1</source>
        <translation>
            <numerusform>%n evento · %1</numerusform>
            <numerusform>%n eventi · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n evento, %1</numerusform>
            <numerusform>%n eventi, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events
%1
Activate to show event table</source>
        <translation>
            <numerusform>%n evento
%1
Attiva per mostrare la tabella degli eventi</numerusform>
            <numerusform>%n eventi
%1
Attiva per mostrare la tabella degli eventi</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole acquisition is in view.</source>
        <translation>L’intera acquisizione è visibile.</translation>
    </message>
    <message>
        <source>The timeline shows its shortest time span.</source>
        <translation>La cronologia mostra il suo intervallo di tempo più breve.</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>OSSERVATO</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimelineModel</name>
    <message>
        <source>STARTED</source>
        <translation>AVVIATA</translation>
    </message>
    <message>
        <source>ENDED</source>
        <translation>TERMINATA</translation>
    </message>
    <message>
        <source>Chain of custody #%1</source>
        <translation>Catena di custodia n. %1</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Show URL</source>
        <translation>Mostra URL</translation>
    </message>
    <message>
        <source>Show UAS</source>
        <translation>Mostra user agent</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>Vista doppia</translation>
    </message>
    <message>
        <source>Show Cookies</source>
        <translation>Mostra cookie</translation>
    </message>
    <message>
        <source>Show Certs</source>
        <translation>Mostra certificati</translation>
    </message>
</context>
<context>
    <name>AutoscrollFlows</name>
    <message>
        <source>No Scrollable elements found on this page.</source>
        <translation>Nessun elemento scorrevole trovato in questa pagina.</translation>
    </message>
    <message>
        <source>You are accessing an unsupported version of Telegram Web for autoscroll.
Please change to A version of Telegram and proceed with the acquisition.</source>
        <translation>Stai usando una versione di Telegram Web non supportata per lo scorrimento automatico.
Passa alla versione A di Telegram e procedi con l&apos;acquisizione.</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Unable to start acquisition</source>
        <translation>Impossibile avviare l&apos;acquisizione</translation>
    </message>
    <message>
        <source>Unable to save the Quorvex startup configuration.</source>
        <translation>Impossibile salvare la configurazione di avvio di Quorvex.</translation>
    </message>
    <message>
        <source>Quorvex services are unavailable.</source>
        <translation>I servizi di Quorvex non sono disponibili.</translation>
    </message>
    <message>
        <source>The acquisition has not started. Retry to check again, or Close to cancel.</source>
        <translation>L&apos;acquisizione non è stata avviata. Scegli Riprova per verificare di nuovo o Chiudi per annullare.</translation>
    </message>
</context>
<context>
    <name>BrowserContextMenu</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Open Link in New Tab</source>
        <translation>Apri link in una nuova scheda</translation>
    </message>
    <message>
        <source>Copy Link URL</source>
        <translation>Copia URL del link</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Copy Image URL</source>
        <translation>Copia URL dell&apos;immagine</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scorri</translation>
    </message>
    <message>
        <source>Scroll Element</source>
        <translation>Scorri elemento</translation>
    </message>
</context>
<context>
    <name>BrowserOptions</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Vai all&apos;URL</translation>
    </message>
</context>
<context>
    <name>CaptureOptions</name>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Area manuale</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Cattura di pagina</translation>
    </message>
    <message>
        <source>Autoscroll Page</source>
        <translation>Scorrimento automatico pagina</translation>
    </message>
    <message>
        <source>Autoscroll Element</source>
        <translation>Scorrimento automatico elemento</translation>
    </message>
    <message>
        <source>Web Crawler</source>
        <translation>Web crawler</translation>
    </message>
    <message>
        <source>Check Video</source>
        <translation>Verifica video</translation>
    </message>
    <message>
        <source>Video Checking...</source>
        <translation>Verifica video in corso...</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Nessun video</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Scarica video</translation>
    </message>
    <message>
        <source>Take a picture of the current app window
Shortcut: Ctrl+Alt+S</source>
        <translation>Acquisisci un&apos;immagine della finestra corrente dell&apos;applicazione
Scorciatoia: Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Select a custom area of the app window to capture
Shortcut: Ctrl+Alt+R</source>
        <translation>Seleziona un&apos;area personalizzata della finestra dell&apos;applicazione da acquisire
Scorciatoia: Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Capture the page from the top to the current scroll position
Shortcut: Ctrl+Alt+P</source>
        <translation>Acquisisci la pagina dall&apos;inizio fino alla posizione di scorrimento corrente
Scorciatoia: Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full page until the end
Shortcut: Ctrl+Alt+A</source>
        <translation>Scorri automaticamente e acquisisci l&apos;intera pagina fino alla fine
Scorciatoia: Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full content of a scrollable element
Shortcut: Ctrl+Alt+E</source>
        <translation>Scorri automaticamente e acquisisci l&apos;intero contenuto di un elemento scorrevole
Scorciatoia: Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Capture pageshots of all links on the current page that belong to the same domain
Shortcut: Ctrl+Alt+W</source>
        <translation>Acquisisci catture di pagina di tutti i link della pagina corrente che appartengono allo stesso dominio
Scorciatoia: Ctrl+Alt+W</translation>
    </message>
    <message>
        <source>Check whether the current page contains a downloadable video</source>
        <translation>Verifica se la pagina corrente contiene un video scaricabile</translation>
    </message>
    <message>
        <source>Checking whether the current page contains a downloadable video</source>
        <translation>Verifica in corso della presenza di un video scaricabile nella pagina corrente</translation>
    </message>
    <message>
        <source>No downloadable video was found on the current page</source>
        <translation>Nessun video scaricabile trovato nella pagina corrente</translation>
    </message>
    <message>
        <source>Download the video found on the current page</source>
        <translation>Scarica il video trovato nella pagina corrente</translation>
    </message>
    <message>
        <source>The page is being searched for scrollable elements.</source>
        <translation>Si stanno cercando elementi scorrevoli nella pagina.</translation>
    </message>
    <message>
        <source>A dialog covers the page: capture it with Autoscroll Element.</source>
        <translation>Una finestra di dialogo copre la pagina: acquisiscila con «Scorrimento automatico elemento».</translation>
    </message>
    <message>
        <source>The page has no scrollable element to capture.</source>
        <translation>La pagina non ha elementi scorrevoli da acquisire.</translation>
    </message>
    <message>
        <source>Videos are not checked or downloaded over I2P.</source>
        <translation>I video non vengono verificati né scaricati tramite I2P.</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMail</name>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Area manuale</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMobile</name>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Area manuale</translation>
    </message>
</context>
<context>
    <name>CaptureProblemNotices</name>
    <message>
        <source>The session goes on; the chain of custody and the report will name the failure. To capture the traffic, end this acquisition, fix the cause and start a new one.</source>
        <translation>La sessione continua; la catena di custodia e il report indicheranno l&apos;errore. Per catturare il traffico, termina questa acquisizione, correggi la causa e avviane una nuova.</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1: %2

The request and response bodies from then on are not stored, and the HAR entries hold none. The session goes on; the chain of custody and the report name the stop. To keep the bodies, end this acquisition, free disk space or fix the cause, and start a new one.</source>
        <translation>L&apos;archivio del traffico ha smesso di scrivere alle %1: %2

I corpi di richieste e risposte da quel momento non vengono salvati, e le voci HAR non ne contengono. La sessione continua; la catena di custodia e il report indicano l&apos;interruzione. Per conservare i corpi, termina questa acquisizione, libera spazio su disco o correggi la causa, e avviane una nuova.</translation>
    </message>
    <message>
        <source>The traffic of a tab is not captured, from %1 (%2): %3

Its requests, responses and cookies are not in the HAR. The session goes on; the chain of custody and the report name the tab. To capture the page, close this tab and open its address with the New tab action.</source>
        <translation>Il traffico di una scheda non viene acquisito da %1 (%2): %3

Le sue richieste, risposte e i suoi cookie non sono nel HAR. La sessione continua; la catena di custodia e il report indicano la scheda. Per acquisire la pagina, chiudi questa scheda e apri il suo indirizzo con l&apos;azione Nuova scheda.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: once the cause is fixed (free disk space, a folder that takes files), take the capture again.</source>
        <translation>L&apos;evidenza è incompleta e non viene sigillata; la catena di custodia indica il guasto. La sessione continua: una volta risolta la causa (spazio libero su disco, una cartella che accetti file), ripeti la cattura.</translation>
    </message>
    <message>
        <source>The case manager ended at %1, during this acquisition.

What was captured is kept: the case manager seals it as an interrupted acquisition when it starts again. The session ends now; start the case manager again to seal the acquisition.</source>
        <translation>La gestione casi è terminata alle %1, durante questa acquisizione.

Ciò che è stato catturato viene conservato: la gestione casi lo sigilla come acquisizione interrotta al suo prossimo avvio. La sessione termina ora; avvia di nuovo la gestione casi per sigillare l&apos;acquisizione.</translation>
    </message>
    <message>
        <source>The session goes on; the chain of custody names the failure. Search logs in again: mails can be listed and downloaded once the server accepts the login. To use other account values, end this acquisition and start a new one with them.</source>
        <translation>La sessione continua; la catena di custodia indica l&apos;errore. Cerca accede di nuovo: le mail si possono elencare e scaricare quando il server accetta l&apos;accesso. Per usare altri valori dell&apos;account, termina questa acquisizione e avviane una nuova con essi.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: try the download again.</source>
        <translation>L&apos;evidenza è incompleta e non viene sigillata; la catena di custodia indica il guasto. La sessione continua: ripeti il download.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure.</source>
        <translation>L&apos;evidenza è incompleta e non viene sigillata; la catena di custodia indica il guasto.</translation>
    </message>
    <message>
        <source>Nothing was captured of this address and no evidence was made of it; the chain of custody names why. The unattended capture goes on without it.</source>
        <translation>Non è stato catturato nulla di questo indirizzo e non ne è stata creata alcuna evidenza; la catena di custodia ne indica il motivo. La cattura non presidiata prosegue senza di esso.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody names each marked mail that was not acquired. The session goes on: once the server can be reached and accepts the login, mark those mails and download them again.</source>
        <translation>Le email acquisite prima restano, e la catena di custodia nomina ogni email contrassegnata che non è stata acquisita. La sessione continua: quando il server è raggiungibile e accetta l&apos;accesso, contrassegna quelle email e scaricale di nuovo.</translation>
    </message>
    <message>
        <source>No evidence was made of the video: the files recorded for it were removed, each named in the chain of custody. The session goes on.</source>
        <translation>Non è stata creata alcuna evidenza del video: i file registrati per esso sono stati rimossi, ciascuno indicato nella catena di custodia. La sessione continua.</translation>
    </message>
    <message>
        <source>The pages captured before are kept, each as an evidence of its own; the chain of custody names the crawl&apos;s course. To capture the pages that were not visited, open them and take their captures, or start the crawl again.</source>
        <translation>Le pagine catturate prima sono conservate, ciascuna come un&apos;evidenza a sé; la catena di custodia indica lo svolgimento del crawling. Per catturare le pagine non visitate, aprile ed esegui le loro catture, oppure avvia di nuovo il crawling.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody and the errors file name each marked mail that was not acquired. The session ends: to acquire those mails, start a new acquisition and download them there.</source>
        <translation>Le email acquisite prima restano, e la catena di custodia e il log degli errori dell’acquisizione nominano ogni email contrassegnata che non è stata acquisita. La sessione termina: per acquisire quelle email, avvia una nuova acquisizione e scaricale lì.</translation>
    </message>
</context>
<context>
    <name>ChainOfCustodyBox</name>
    <message>
        <source>Chain of Custody</source>
        <translation>Catena di custodia</translation>
    </message>
</context>
<context>
    <name>Comment</name>
    <message>
        <source>Evidence comment</source>
        <translation>Commento sull&apos;evidenza</translation>
    </message>
    <message>
        <source>Enter a comment</source>
        <translation>Inserisci un commento</translation>
    </message>
    <message>
        <source>Enter - close dialog</source>
        <translation>Invio: chiudi la finestra di dialogo</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Non chiedere più</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Impossibile avviare il registratore video; il video non verrà registrato.</translation>
    </message>
    <message>
        <source>Change User Agent</source>
        <translation>Cambia user agent</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>inserisci il tuo user agent</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Premi OK per cambiare lo user agent oppure Annulla per tornare alla panoramica del caso.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Interrompi acquisizione</translation>
    </message>
    <message>
        <source>Expand Web Archive</source>
        <translation>Espandi archivio web</translation>
    </message>
    <message>
        <source>Web Archive</source>
        <translation>Archivio web</translation>
    </message>
    <message>
        <source>Acquisition Info</source>
        <translation>Info acquisizione</translation>
    </message>
</context>
<context>
    <name>ContainerMobile</name>
    <message>
        <source>Welcome
%1
%2</source>
        <translation>Benvenuto
%1
%2</translation>
    </message>
</context>
<context>
    <name>ContainerScreen</name>
    <message>
        <source>Starting recording</source>
        <translation>Avvio della registrazione</translation>
    </message>
    <message>
        <source>Finishing acquisition</source>
        <translation>Completamento dell&apos;acquisizione</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Schermata non riuscita</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Region screenshot</source>
        <translation>Schermata di un&apos;area</translation>
    </message>
    <message>
        <source>Stop acquisition</source>
        <translation>Interrompi acquisizione</translation>
    </message>
    <message>
        <source>The acquisition is ending.</source>
        <translation>L’acquisizione sta terminando.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>È in corso un’acquisizione di immagini: attendere che termini.</translation>
    </message>
    <message>
        <source>A region is being chosen.</source>
        <translation>È in corso la scelta di una regione.</translation>
    </message>
    <message>
        <source>The recording is starting.</source>
        <translation>La registrazione sta iniziando.</translation>
    </message>
</context>
<context>
    <name>CookieDetailText</name>
    <message>
        <source>EVENT IDENTITY</source>
        <translation>IDENTITÀ DELL&apos;EVENTO</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Tipo di evento</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Chromium change cause</source>
        <translation>Causa della modifica in Chromium</translation>
    </message>
    <message>
        <source>Metadata fidelity</source>
        <translation>Fedeltà dei metadati</translation>
    </message>
    <message>
        <source>COOKIE IDENTITY AND PAYLOAD</source>
        <translation>IDENTITÀ E CONTENUTO DEL COOKIE</translation>
    </message>
    <message>
        <source>Name (full)</source>
        <translation>Nome (completo)</translation>
    </message>
    <message>
        <source>Current value (full)</source>
        <translation>Valore attuale (completo)</translation>
    </message>
    <message>
        <source>Previous value (full)</source>
        <translation>Valore precedente (completo)</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Path bytes (Base64)</source>
        <translation>Byte del percorso (Base64)</translation>
    </message>
    <message>
        <source>Equivalence key (Base64)</source>
        <translation>Chiave di equivalenza (Base64)</translation>
    </message>
    <message>
        <source>Strict unique key (Base64)</source>
        <translation>Chiave univoca rigorosa (Base64)</translation>
    </message>
    <message>
        <source>COOKIE ATTRIBUTES</source>
        <translation>ATTRIBUTI DEL COOKIE</translation>
    </message>
    <message>
        <source>Session cookie</source>
        <translation>Cookie di sessione</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistente</translation>
    </message>
    <message>
        <source>Secure attribute</source>
        <translation>Attributo Secure</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>Secure effettivo</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Domain cookie</source>
        <translation>Cookie di dominio</translation>
    </message>
    <message>
        <source>Host cookie</source>
        <translation>Cookie dell&apos;host</translation>
    </message>
    <message>
        <source>TIMESTAMPS</source>
        <translation>MARCHE TEMPORALI</translation>
    </message>
    <message>
        <source>Created microseconds since Unix epoch</source>
        <translation>Creazione in microsecondi dall&apos;epoca Unix</translation>
    </message>
    <message>
        <source>Expires microseconds since Unix epoch</source>
        <translation>Scadenza in microsecondi dall&apos;epoca Unix</translation>
    </message>
    <message>
        <source>Last access microseconds since Unix epoch</source>
        <translation>Ultimo accesso in microsecondi dall&apos;epoca Unix</translation>
    </message>
    <message>
        <source>Last update microseconds since Unix epoch</source>
        <translation>Ultimo aggiornamento in microsecondi dall&apos;epoca Unix</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ORIGINE</translation>
    </message>
    <message>
        <source>Source scheme</source>
        <translation>Schema di origine</translation>
    </message>
    <message>
        <source>Source port</source>
        <translation>Porta di origine</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Tipo di origine</translation>
    </message>
    <message>
        <source>PARTITION KEY</source>
        <translation>CHIAVE DI PARTIZIONE</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Partizionato</translation>
    </message>
    <message>
        <source>Derived partition key</source>
        <translation>Chiave di partizione derivata</translation>
    </message>
    <message>
        <source>Top-level site</source>
        <translation>Sito di primo livello</translation>
    </message>
    <message>
        <source>Site debug string</source>
        <translation>Stringa di debug del sito</translation>
    </message>
    <message>
        <source>Site opaque</source>
        <translation>Sito opaco</translation>
    </message>
    <message>
        <source>Has cross-site ancestor</source>
        <translation>Ha un antenato cross-site</translation>
    </message>
    <message>
        <source>Has nonce</source>
        <translation>Ha un nonce</translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation>Nonce</translation>
    </message>
    <message>
        <source>From script</source>
        <translation>Da script</translation>
    </message>
    <message>
        <source>Serializable</source>
        <translation>Serializzabile</translation>
    </message>
    <message>
        <source>Forbids unpartitioned access</source>
        <translation>Vieta l&apos;accesso non partizionato</translation>
    </message>
    <message>
        <source>RECORDER DETAILS</source>
        <translation>DETTAGLI DEL REGISTRATORE</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>JSON DEL RECORD DI EVIDENZA (FORMATTATO)</translation>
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
        <translation>Osservato</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creazione</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Last access</source>
        <translation>Ultimo accesso</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Ultimo aggiornamento</translation>
    </message>
</context>
<context>
    <name>CookieReview</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;non disponibile&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vuoto&gt;</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Rimosso</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Scrittura invariata</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Istantanea iniziale</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Tutti i profili</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Diviso</translation>
    </message>
    <message>
        <source>All domains</source>
        <translation>Tutti i domini</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Cerca evento, profilo, dominio, nome o valore del cookie</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Cerca eventi cookie</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Cancella ricerca cookie</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Domain filter</source>
        <translation>Filtro dominio</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtro eventi</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtro profilo</translation>
    </message>
    <message>
        <source>Cookie events in chronological order</source>
        <translation>Eventi cookie in ordine cronologico</translation>
    </message>
    <message>
        <source>Cookie evidence unavailable</source>
        <translation>Evidenza dei cookie non disponibile</translation>
    </message>
    <message>
        <source>COOKIE EVIDENCE UNAVAILABLE</source>
        <translation>EVIDENZA DEI COOKIE NON DISPONIBILE</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>NESSUN EVENTO COOKIE NELLA VISTA</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS</source>
        <translation>NESSUN EVENTO COOKIE</translation>
    </message>
    <message>
        <source>Cookie review model is not available.</source>
        <translation>Il modello di revisione dei cookie non è disponibile.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Modifica o cancella i filtri attivi per vedere altri eventi.</translation>
    </message>
    <message>
        <source>The database is valid but contains no semantic cookie events.</source>
        <translation>Il database è valido ma non contiene eventi cookie semantici.</translation>
    </message>
    <message>
        <source>NO DOMAIN</source>
        <translation>NESSUN DOMINIO</translation>
    </message>
    <message>
        <source>Change cause</source>
        <translation>Causa della modifica</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>FULL COOKIE EVENT DETAILS</source>
        <translation>DETTAGLI COMPLETI DELL&apos;EVENTO COOKIE</translation>
    </message>
    <message>
        <source>SELECT A COOKIE EVENT</source>
        <translation>SELEZIONA UN EVENTO COOKIE</translation>
    </message>
    <message>
        <source>Choose an event from the domain and time list to inspect its complete evidence record.</source>
        <translation>Scegli un evento dall&apos;elenco per dominio e ora per esaminarne il record di evidenza completo.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIA TUTTO</translation>
    </message>
    <message>
        <source>Complete cookie event details</source>
        <translation>Dettagli completi dell&apos;evento cookie</translation>
    </message>
    <message>
        <source>No domain</source>
        <translation>Nessun dominio</translation>
    </message>
    <message>
        <source>(unnamed cookie)</source>
        <translation>(cookie senza nome)</translation>
    </message>
    <message>
        <source>UNSPECIFIED</source>
        <translation>NON SPECIFICATO</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 di %n record corrispondente caricato</numerusform>
            <numerusform>%1 di %n record corrispondenti caricati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 di %n record caricato</numerusform>
            <numerusform>%1 di %n record caricati</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Osservato</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed cookie events</source>
        <translation>Copia i record completi di tutti gli eventi cookie elencati</translation>
    </message>
    <message numerus="yes">
        <source>%n cookie evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n record di evidenza del cookie copiato negli appunti; %1 di essi senza il record completo.</numerusform>
            <numerusform>%n record di evidenza dei cookie copiati negli appunti; %1 di essi senza il record completo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete cookie evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n record di evidenza del cookie completo copiato negli appunti.</numerusform>
            <numerusform>%n record di evidenza dei cookie completi copiati negli appunti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieReviewModel</name>
    <message>
        <source>Cookie review database path is empty</source>
        <translation>Il percorso del database di revisione dei cookie è vuoto</translation>
    </message>
    <message>
        <source>Cookie review database does not exist: &apos;%1&apos;</source>
        <translation>Il database di revisione dei cookie non esiste: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot open cookie review database &apos;%1&apos; read-only: %2</source>
        <translation>Impossibile aprire in sola lettura il database di revisione dei cookie &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for cookie review database &apos;%1&apos;: %2</source>
        <translation>Impossibile attivare la modalità di sola interrogazione per il database di revisione dei cookie &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; did not enter query-only mode</source>
        <translation>Il database di revisione dei cookie &apos;%1&apos; non è entrato in modalità di sola interrogazione</translation>
    </message>
    <message>
        <source>Cannot validate cookie review database &apos;%1&apos;: %2</source>
        <translation>Impossibile convalidare il database di revisione dei cookie &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; failed quick_check: %2</source>
        <translation>Il database di revisione dei cookie &apos;%1&apos; non ha superato quick_check: %2</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>nessun risultato</translation>
    </message>
    <message>
        <source>Cannot read cookie review schema version from &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere la versione dello schema di revisione dei cookie da &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>Il database di revisione dei cookie &apos;%1&apos; ha la versione di schema %3 (%2); la versione supportata è %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>non supportata</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>futura non supportata</translation>
    </message>
    <message>
        <source>Cannot inspect cookie review schema in &apos;%1&apos;: %2</source>
        <translation>Impossibile esaminare lo schema di revisione dei cookie in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; lacks required timeline_records columns: %2</source>
        <translation>Nel database di revisione dei cookie &apos;%1&apos; mancano colonne obbligatorie di timeline_records: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review metadata from &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere i metadati di revisione dei cookie da &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has an invalid artifact format &apos;%2&apos;</source>
        <translation>Il database di revisione dei cookie &apos;%1&apos; ha un formato di artefatto non valido &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has invalid metadata schema version &apos;%2&apos;</source>
        <translation>Il database di revisione dei cookie &apos;%1&apos; ha una versione dello schema dei metadati non valida &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Cannot count cookie events in &apos;%1&apos;: %2</source>
        <translation>Impossibile contare gli eventi cookie in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>Il numero di eventi cookie in &apos;%1&apos; è fuori dall&apos;intervallo supportato</translation>
    </message>
    <message>
        <source>Cannot prepare filtered cookie event count for &apos;%1&apos;: %2</source>
        <translation>Impossibile preparare il conteggio filtrato degli eventi cookie per &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered cookie events in &apos;%1&apos;: %2</source>
        <translation>Impossibile contare gli eventi cookie filtrati in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Filtered cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>Il numero filtrato di eventi cookie in &apos;%1&apos; è fuori dall&apos;intervallo supportato</translation>
    </message>
    <message>
        <source>Cannot read cookie domains from &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere i domini dei cookie da &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading cookie domains from &apos;%1&apos;: %2</source>
        <translation>Impossibile completare la lettura dei domini dei cookie da &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare cookie review summary query for &apos;%1&apos;: %2</source>
        <translation>Impossibile preparare la query di riepilogo della revisione dei cookie per &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review summaries from &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere i riepiloghi della revisione dei cookie da &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review summary cursor for &apos;%1&apos; is not available</source>
        <translation>Il cursore di riepilogo della revisione dei cookie per &apos;%1&apos; non è disponibile</translation>
    </message>
    <message>
        <source>Cannot continue reading cookie summaries from &apos;%1&apos;: %2</source>
        <translation>Impossibile continuare la lettura dei riepiloghi dei cookie da &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; ended after %2 of %3 expected events</source>
        <translation>Il database di revisione dei cookie &apos;%1&apos; è terminato dopo %2 di %3 eventi previsti</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; returned %2 of %3 requested events</source>
        <translation>Il database di revisione dei cookie &apos;%1&apos; ha restituito %2 di %3 eventi richiesti</translation>
    </message>
    <message>
        <source>Cookie review row %1 is outside the loaded range</source>
        <translation>La riga %1 della revisione dei cookie è fuori dall&apos;intervallo caricato</translation>
    </message>
    <message>
        <source>Cookie review database is not available</source>
        <translation>Il database di revisione dei cookie non è disponibile</translation>
    </message>
    <message>
        <source>Cannot prepare cookie detail query for &apos;%1&apos;: %2</source>
        <translation>Impossibile preparare la query dei dettagli dei cookie per &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie details from &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere i dettagli dei cookie da &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 is missing from &apos;%3&apos;</source>
        <translation>In &apos;%3&apos; manca la sequenza %2 dell&apos;esecuzione di eventi cookie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cookie event identity run &apos;%1&apos; sequence %2 is not unique in &apos;%3&apos;</source>
        <translation>La sequenza %2 dell&apos;esecuzione di identità degli eventi cookie &apos;%1&apos; non è univoca in &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 has invalid evidence JSON in &apos;%3&apos;: %4</source>
        <translation>La sequenza %2 dell&apos;esecuzione di eventi cookie &apos;%1&apos; ha un JSON di evidenza non valido in &apos;%3&apos;: %4</translation>
    </message>
</context>
<context>
    <name>CookieTimeline</name>
    <message>
        <source>All domains</source>
        <translation>Tutti i domini</translation>
    </message>
    <message>
        <source>View cleared. The append-only evidence timeline was not deleted.</source>
        <translation>Vista cancellata. La cronologia delle evidenze in sola aggiunta non è stata eliminata.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>La cancellazione della vista non è disponibile per questo modello di registratore.</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>SOSPENDI SCORRIMENTO AUTOMATICO</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>SEGUI IN DIRETTA (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>SEGUI IN DIRETTA</translation>
    </message>
    <message>
        <source>EXISTING</source>
        <translation>ESISTENTE</translation>
    </message>
    <message>
        <source>SNAPSHOT</source>
        <translation>ISTANTANEA</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Ora sconosciuta</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistente</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>Secure effettivo</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;non disponibile&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vuoto&gt;</translation>
    </message>
    <message>
        <source>Complete cookie details copied to clipboard.</source>
        <translation>Dettagli completi del cookie copiati negli appunti.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Rimosso</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Scrittura invariata</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Istantanea iniziale</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Tutti i profili</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Diviso</translation>
    </message>
    <message>
        <source>COOKIE TIMELINE</source>
        <translation>CRONOLOGIA DEI COOKIE</translation>
    </message>
    <message>
        <source>Close cookie timeline</source>
        <translation>Chiudi cronologia dei cookie</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Cerca evento, profilo, dominio, nome o valore del cookie</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Cerca eventi cookie</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Cancella ricerca cookie</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Cookie domain filter</source>
        <translation>Filtro dominio dei cookie</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtro eventi</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtro profilo</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>CANCELLA VISTA</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Cancella solo le righe dell&apos;interfaccia; le evidenze registrate restano intatte.</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EVENTO</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFILO</translation>
    </message>
    <message>
        <source>DOMAIN</source>
        <translation>DOMINIO</translation>
    </message>
    <message>
        <source>COOKIE NAME</source>
        <translation>NOME DEL COOKIE</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALORE</translation>
    </message>
    <message>
        <source>COOKIE RECORDER NOT CONNECTED</source>
        <translation>REGISTRATORE DEI COOKIE NON CONNESSO</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>NESSUN EVENTO COOKIE NELLA VISTA</translation>
    </message>
    <message>
        <source>Pass the cookieTimeline model when showing this panel.</source>
        <translation>Passa il modello cookieTimeline quando mostri questo pannello.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Modifica o cancella i filtri attivi per vedere altri eventi.</translation>
    </message>
    <message>
        <source>New cookie changes will appear here while browsing.</source>
        <translation>Le nuove modifiche ai cookie appariranno qui durante la navigazione.</translation>
    </message>
    <message>
        <source>COOKIE EVENT DETAILS</source>
        <translation>DETTAGLI DELL&apos;EVENTO COOKIE</translation>
    </message>
    <message>
        <source>Close details</source>
        <translation>Chiudi dettagli</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>AGGIUNTO</translation>
    </message>
    <message>
        <source>UPDATED</source>
        <translation>AGGIORNATO</translation>
    </message>
    <message>
        <source>REMOVED</source>
        <translation>RIMOSSO</translation>
    </message>
    <message>
        <source>UNCHANGED</source>
        <translation>INVARIATO</translation>
    </message>
    <message>
        <source>MAIN</source>
        <translation>PRINCIPALE</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>DIVISO</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Sicuro</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Partizionato</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>OSSERVATO</translation>
    </message>
</context>
<context>
    <name>CrawlerOptions</name>
    <message>
        <source>Web Crawler</source>
        <translation>Web crawler</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Crawler</translation>
    </message>
    <message>
        <source>This mode loads and forensically acquires page shots for all pages linked from the current page.
The Crawler operates one level deep and only acquires pages within the same domain.</source>
        <translation>Questa modalità carica e acquisisce in modo forense le catture di tutte le pagine collegate dalla pagina corrente.
Il crawler opera con un livello di profondità e acquisisce solo pagine dello stesso dominio.</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Crawler per siti a più pagine</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.</source>
        <translation>Questa modalità è pensata per acquisire catture di pagina da siti web con più pagine in sequenza (tipicamente siti di annunci).
Una volta selezionata, l&apos;utente deve indicare quale pulsante lo strumento deve premere per passare alla pagina successiva.</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Crawler per siti di prodotti a più pagine</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.
If the page contains further links (tipically products links) then the tool will collect all the links and after the collection of all the pages,
the tool will go and collect one by one every product page.</source>
        <translation>Questa modalità è pensata per acquisire catture di pagina da siti web con più pagine in sequenza (tipicamente siti di annunci).
Una volta selezionata, l&apos;utente deve indicare quale pulsante lo strumento deve premere per passare alla pagina successiva.
Se la pagina contiene ulteriori link (tipicamente link a prodotti), lo strumento raccoglierà tutti i link e, dopo aver raccolto tutte le pagine,
visiterà e acquisirà una per una ogni pagina di prodotto.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>CrawlerProgress</name>
    <message>
        <source>Crawling...</source>
        <translation>Scansione in corso...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>INTERRUZIONE...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>INTERROMPI</translation>
    </message>
    <message>
        <source>Crawling %1/%2</source>
        <translation>Scansione %1/%2</translation>
    </message>
</context>
<context>
    <name>CustomButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>È in corso un’acquisizione di immagini: attendere che termini.</translation>
    </message>
</context>
<context>
    <name>CustomImage</name>
    <message>
        <source>Zoom In</source>
        <translation>Aumenta zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci zoom</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>This picture has no file to save.</source>
        <translation>Questa immagine non ha alcun file da salvare.</translation>
    </message>
</context>
<context>
    <name>DateTimePick</name>
    <message>
        <source>Jan</source>
        <translation>gen</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mag</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>giu</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lug</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>ott</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sab</translation>
    </message>
</context>
<context>
    <name>DeviceAcquisitionWindow</name>
    <message>
        <source>Capture</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Interrompi acquisizione</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Marca temporale</translation>
    </message>
    <message>
        <source>FileHash</source>
        <translation>Hash del file</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Nome file</translation>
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
        <translation>Commento:</translation>
    </message>
</context>
<context>
    <name>EvidenceBrowserPanel</name>
    <message>
        <source>Sorted ascending</source>
        <translation>Ordinamento crescente</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Ordinamento decrescente</translation>
    </message>
    <message>
        <source>Click to sort ascending</source>
        <translation>Fai clic per ordinare in modo crescente</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>EVIDENZE</translation>
    </message>
    <message>
        <source>Loading evidence...</source>
        <translation>Caricamento delle evidenze...</translation>
    </message>
    <message>
        <source>No evidence in this acquisition.</source>
        <translation>Nessuna evidenza in questa acquisizione.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>Evidenze</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Loading files...</source>
        <translation>Caricamento dei file...</translation>
    </message>
    <message>
        <source>Select evidence to see its files.</source>
        <translation>Seleziona un&apos;evidenza per vederne i file.</translation>
    </message>
    <message>
        <source>No files are available for this evidence.</source>
        <translation>Nessun file disponibile per questa evidenza.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIONE</translation>
    </message>
    <message>
        <source>Evidence files</source>
        <translation>File dell&apos;evidenza</translation>
    </message>
    <message>
        <source>File is not available.</source>
        <translation>Il file non è disponibile.</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Loading evidence files...</source>
        <translation>Caricamento dei file dell&apos;evidenza...</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>Anteprima non disponibile.</translation>
    </message>
    <message>
        <source>Select a file to preview.</source>
        <translation>Seleziona un file per l&apos;anteprima.</translation>
    </message>
    <message>
        <source>Error page:</source>
        <translation>Pagina di errore:</translation>
    </message>
</context>
<context>
    <name>EvidenceFilePreview</name>
    <message>
        <source>This file is not available in the extracted acquisition.</source>
        <translation>Questo file non è disponibile nell&apos;acquisizione estratta.</translation>
    </message>
    <message>
        <source>Preview is not available for this file type. You can save the original file using the download button.</source>
        <translation>L&apos;anteprima non è disponibile per questo tipo di file. Puoi salvare il file originale con il pulsante di download.</translation>
    </message>
    <message>
        <source>Select a file to preview</source>
        <translation>Seleziona un file per l&apos;anteprima</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Impossibile caricare l&apos;immagine.</translation>
    </message>
    <message>
        <source>The PDF preview could not be initialized.</source>
        <translation>Impossibile inizializzare l&apos;anteprima del PDF.</translation>
    </message>
    <message>
        <source>The MHTML preview could not be initialized.</source>
        <translation>Impossibile inizializzare l&apos;anteprima MHTML.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Anteprima limitata al primo MiB. Il file originale non viene modificato.</translation>
    </message>
</context>
<context>
    <name>EvidenceMhtmlPreview</name>
    <message>
        <source>The MHTML file could not be loaded.</source>
        <translation>Impossibile caricare il file MHTML.</translation>
    </message>
    <message>
        <source>The MHTML archive is invalid and could not be displayed.</source>
        <translation>L&apos;archivio MHTML non è valido e non può essere visualizzato.</translation>
    </message>
</context>
<context>
    <name>EvidencePdfPreview</name>
    <message>
        <source>The PDF file could not be loaded.</source>
        <translation>Impossibile caricare il file PDF.</translation>
    </message>
</context>
<context>
    <name>EvidenceReview</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Apri ticket di assistenza</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Chiudi revisione</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>ID ACQ.:</translation>
    </message>
    <message>
        <source>ACQ TIME STAMP:</source>
        <translation>MARCA TEMPORALE ACQ.:</translation>
    </message>
    <message>
        <source>USER:</source>
        <translation>UTENTE:</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>ASSISTENZA</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RIEPILOGO</translation>
    </message>
    <message>
        <source>TIMELINE</source>
        <translation>CRONOLOGIA</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>EVIDENZE</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <source>SCREENSHOTS</source>
        <translation>SCHERMATE</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>REPORT</translation>
    </message>
    <message>
        <source>COC</source>
        <translation>CDC</translation>
    </message>
    <message>
        <source>DOWNLOADS</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>RESOURCES</source>
        <translation>RISORSE</translation>
    </message>
    <message>
        <source>CERTIFICATES</source>
        <translation>CERTIFICATI</translation>
    </message>
    <message>
        <source>COOKIES</source>
        <translation>COOKIE</translation>
    </message>
    <message>
        <source>EMAILS</source>
        <translation>EMAIL</translation>
    </message>
    <message>
        <source>ACQUISITION ALTERED</source>
        <translation>ACQUISIZIONE ALTERATA</translation>
    </message>
</context>
<context>
    <name>EvidenceReviewModel</name>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>The unpacked evidence folder is not available. Only known files and existing package metadata can be listed.</source>
        <translation>La cartella delle evidenze estratta non è disponibile. È possibile elencare solo i file noti e i metadati esistenti del pacchetto.</translation>
    </message>
    <message>
        <source>The selected evidence is not available.</source>
        <translation>L&apos;evidenza selezionata non è disponibile.</translation>
    </message>
    <message>
        <source>The unpacked acquisition folder is not available.</source>
        <translation>La cartella dell&apos;acquisizione estratta non è disponibile.</translation>
    </message>
    <message>
        <source>The evidence file list could not be loaded.</source>
        <translation>Impossibile caricare l&apos;elenco dei file dell&apos;evidenza.</translation>
    </message>
    <message>
        <source>The file is not an available text file of the selected evidence.</source>
        <translation>Il file non è un file di testo disponibile dell&apos;evidenza selezionata.</translation>
    </message>
    <message>
        <source>The selected file is no longer available.</source>
        <translation>Il file selezionato non è più disponibile.</translation>
    </message>
    <message>
        <source>The selected file could not be opened: %1</source>
        <translation>Impossibile aprire il file selezionato: %1</translation>
    </message>
    <message>
        <source>The selected file could not be read: %1</source>
        <translation>Impossibile leggere il file selezionato: %1</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Evidenza</translation>
    </message>
</context>
<context>
    <name>Go</name>
    <message>
        <source>Navigate to your desired webpage or special web application</source>
        <translation>Vai alla pagina web o all&apos;applicazione web speciale desiderata</translation>
    </message>
    <message>
        <source>Press OK to open your choice, or press Cancel to return to the acquisition.</source>
        <translation>Premi OK per aprire la tua scelta oppure Annulla per tornare all&apos;acquisizione.</translation>
    </message>
    <message>
        <source>type in your URL</source>
        <translation>inserisci il tuo URL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>choose special web application</source>
        <translation>scegli un&apos;applicazione web speciale</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>HarReview</name>
    <message>
        <source>Timestamp</source>
        <translation>Marca temporale</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Cascata</translation>
    </message>
    <message>
        <source>Some display fields were limited. Showing %1 of %2 requests.</source>
        <translation>Alcuni campi visualizzati sono stati limitati. Visualizzate %1 di %2 richieste.</translation>
    </message>
    <message>
        <source>Showing %1 of %2 requests.</source>
        <translation>Visualizzate %1 di %2 richieste.</translation>
    </message>
    <message>
        <source>Loading HAR...</source>
        <translation>Caricamento HAR...</translation>
    </message>
    <message>
        <source>No matching requests</source>
        <translation>Nessuna richiesta corrispondente</translation>
    </message>
    <message>
        <source>HAR is not available</source>
        <translation>HAR non disponibile</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Intestazioni</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>RICHIESTA</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>RISPOSTA</translation>
    </message>
    <message>
        <source>TIMINGS</source>
        <translation>TEMPI</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Risposta grezza</translation>
    </message>
    <message>
        <source>Download raw response</source>
        <translation>Scarica risposta grezza</translation>
    </message>
    <message>
        <source>Select a request</source>
        <translation>Seleziona una richiesta</translation>
    </message>
    <message>
        <source>Loading raw response...</source>
        <translation>Caricamento della risposta grezza...</translation>
    </message>
    <message>
        <source>[Response preview truncated]</source>
        <translation>[Anteprima della risposta troncata]</translation>
    </message>
    <message>
        <source>Not enough memory to review this HAR file.</source>
        <translation>Memoria insufficiente per esaminare questo file HAR.</translation>
    </message>
    <message>
        <source>HAR parsing failed unexpectedly.</source>
        <translation>L&apos;analisi dell&apos;HAR non è riuscita in modo imprevisto.</translation>
    </message>
    <message>
        <source>Not enough memory to filter or sort the HAR requests.</source>
        <translation>Memoria insufficiente per filtrare o ordinare le richieste HAR.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid base64.</source>
        <translation>Il corpo della risposta HAR selezionata non è in base64 valido.</translation>
    </message>
    <message>
        <source>Could not write the complete response body: %1</source>
        <translation>Impossibile scrivere il corpo completo della risposta: %1</translation>
    </message>
    <message>
        <source>The selected HAR response uses an unsupported text charset: %1.</source>
        <translation>La risposta HAR selezionata usa un set di caratteri non supportato: %1.</translation>
    </message>
    <message>
        <source>The selected HAR response text is not valid UTF-8.</source>
        <translation>Il testo della risposta HAR selezionata non è UTF-8 valido.</translation>
    </message>
    <message>
        <source>The selected HAR response contains text that cannot be represented as %1 bytes.</source>
        <translation>La risposta HAR selezionata contiene testo che non può essere rappresentato come byte %1.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>Il corpo della risposta HAR selezionata non è disponibile per il download.</translation>
    </message>
    <message>
        <source>The selected HAR request is no longer available.</source>
        <translation>La richiesta HAR selezionata non è più disponibile.</translation>
    </message>
    <message>
        <source>The response download path is empty or invalid.</source>
        <translation>Il percorso di download della risposta è vuoto o non valido.</translation>
    </message>
    <message>
        <source>The response body cannot replace its source HAR file.</source>
        <translation>Il corpo della risposta non può sostituire il file HAR di origine.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before exporting response data.</source>
        <translation>Il file HAR è cambiato dopo il caricamento del relativo elenco di richieste. Chiudi e riapri l&apos;acquisizione prima di esportare i dati di risposta.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available.</source>
        <translation>Il corpo della risposta HAR selezionata non è disponibile.</translation>
    </message>
    <message>
        <source>The selected HAR response uses unsupported content encoding: %1.</source>
        <translation>La risposta HAR selezionata usa una codifica del contenuto non supportata: %1.</translation>
    </message>
    <message>
        <source>The selected binary HAR response has no base64 encoding, so its original bytes cannot be reconstructed safely.</source>
        <translation>La risposta HAR binaria selezionata non ha la codifica base64, quindi i byte originali non possono essere ricostruiti in modo sicuro.</translation>
    </message>
    <message>
        <source>Could not open the response download file: %1</source>
        <translation>Impossibile aprire il file di download della risposta: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is no longer available.</source>
        <translation>Il corpo della risposta HAR selezionata non è più disponibile.</translation>
    </message>
    <message>
        <source>Could not finish saving the response body: %1</source>
        <translation>Impossibile completare il salvataggio del corpo della risposta: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid UTF-8 text.</source>
        <translation>Il corpo della risposta HAR selezionata non è testo UTF-8 valido.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid %1 text.</source>
        <translation>Il corpo della risposta HAR selezionata non è testo %1 valido.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before viewing response data.</source>
        <translation>Il file HAR è cambiato dopo il caricamento del relativo elenco di richieste. Chiudi e riapri l&apos;acquisizione prima di visualizzare i dati di risposta.</translation>
    </message>
    <message>
        <source>[Response body is not available in this HAR entry.]</source>
        <translation>[Il corpo della risposta non è disponibile in questa voce HAR.]</translation>
    </message>
    <message>
        <source>The selected HAR request does not contain a response content object.</source>
        <translation>La richiesta HAR selezionata non contiene un oggetto di contenuto della risposta.</translation>
    </message>
    <message>
        <source>[Response body is not available; capture state: %1.]</source>
        <translation>[Il corpo della risposta non è disponibile; stato dell&apos;acquisizione: %1.]</translation>
    </message>
    <message>
        <source>[Binary response body; base64 preview]
</source>
        <translation>[Corpo della risposta binario; anteprima base64]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); base64 preview]
</source>
        <translation>[Corpo della risposta binario (%1); anteprima base64]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); no safe text preview is available.]</source>
        <translation>[Corpo della risposta binario (%1); nessuna anteprima di testo sicura disponibile.]</translation>
    </message>
    <message>
        <source>HAR response data is not available until the HAR file is loaded.</source>
        <translation>I dati di risposta HAR non sono disponibili finché il file HAR non viene caricato.</translation>
    </message>
    <message>
        <source>Not enough memory to review the selected HAR response body.</source>
        <translation>Memoria insufficiente per esaminare il corpo della risposta HAR selezionata.</translation>
    </message>
    <message>
        <source>HAR response-body parsing failed unexpectedly.</source>
        <translation>L&apos;analisi del corpo della risposta HAR non è riuscita in modo imprevisto.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is missing a request or response object.</source>
        <translation>HAR non valido: nella voce %1 manca un oggetto di richiesta o di risposta.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 has invalid required fields.</source>
        <translation>HAR non valido: la voce %1 ha campi obbligatori non validi.</translation>
    </message>
    <message>
        <source>Invalid HAR: the root value is not an object.</source>
        <translation>HAR non valido: il valore radice non è un oggetto.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is missing.</source>
        <translation>HAR non valido: manca l&apos;oggetto log.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries array is missing.</source>
        <translation>HAR non valido: manca l&apos;array log.entries.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is duplicated.</source>
        <translation>HAR non valido: l&apos;oggetto log è duplicato.</translation>
    </message>
    <message>
        <source>HAR contains more than 100,000 entries and cannot be reviewed safely.</source>
        <translation>L&apos;HAR contiene più di 100.000 voci e non può essere esaminato in modo sicuro.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries is duplicated.</source>
        <translation>HAR non valido: log.entries è duplicato.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is not an object.</source>
        <translation>HAR non valido: la voce %1 non è un oggetto.</translation>
    </message>
    <message>
        <source>Could not process the selected HAR response body.</source>
        <translation>Impossibile elaborare il corpo della risposta HAR selezionata.</translation>
    </message>
    <message>
        <source>Could not finish processing the selected HAR response body.</source>
        <translation>Impossibile completare l&apos;elaborazione del corpo della risposta HAR selezionata.</translation>
    </message>
    <message>
        <source>Invalid HAR: response content.text is duplicated.</source>
        <translation>HAR non valido: content.text della risposta è duplicato.</translation>
    </message>
    <message>
        <source>HAR file path is empty or invalid.</source>
        <translation>Il percorso del file HAR è vuoto o non valido.</translation>
    </message>
    <message>
        <source>HAR file is not available or readable: %1</source>
        <translation>Il file HAR non è disponibile o non è leggibile: %1</translation>
    </message>
    <message>
        <source>HAR file is empty: %1</source>
        <translation>Il file HAR è vuoto: %1</translation>
    </message>
    <message>
        <source>Could not open HAR file: %1</source>
        <translation>Impossibile aprire il file HAR: %1</translation>
    </message>
    <message>
        <source>Could not read HAR file: %1</source>
        <translation>Impossibile leggere il file HAR: %1</translation>
    </message>
    <message>
        <source>HAR file changed while it was being read.</source>
        <translation>Il file HAR è cambiato durante la lettura.</translation>
    </message>
    <message>
        <source>The HAR file changed after it was loaded.</source>
        <translation>Il file HAR è cambiato dopo il caricamento.</translation>
    </message>
    <message>
        <source>Invalid HAR JSON at byte %1: %2</source>
        <translation>JSON HAR non valido al byte %1: %2</translation>
    </message>
    <message>
        <source>Invalid HAR JSON: incomplete document.</source>
        <translation>JSON HAR non valido: documento incompleto.</translation>
    </message>
    <message>
        <source>The response is being read.</source>
        <translation>È in corso la lettura della risposta.</translation>
    </message>
    <message>
        <source>The body of this response was not stored.</source>
        <translation>Il corpo di questa risposta non è stato memorizzato.</translation>
    </message>
</context>
<context>
    <name>I2pSession</name>
    <message>
        <source>I2P: connecting to the network...</source>
        <translation>I2P: connessione alla rete...</translation>
    </message>
    <message>
        <source>I2P could not start or stopped unexpectedly.</source>
        <translation>I2P non è riuscito ad avviarsi o si è arrestato in modo imprevisto.</translation>
    </message>
    <message>
        <source>I2P process exited (code %1). Retry the connection.</source>
        <translation>Il processo I2P è terminato (codice %1). Riprova la connessione.</translation>
    </message>
    <message>
        <source>The previous I2P process is still stopping. Retry shortly.</source>
        <translation>Il processo I2P precedente è ancora in fase di arresto. Riprova tra poco.</translation>
    </message>
    <message>
        <source>I2P requires an available local port and a valid .i2p outproxy URL.</source>
        <translation>I2P richiede una porta locale disponibile e un URL di outproxy .i2p valido.</translation>
    </message>
    <message>
        <source>The bundled i2pd %1 runtime is missing or incomplete.</source>
        <translation>Il runtime i2pd %1 incluso manca o è incompleto.</translation>
    </message>
    <message>
        <source>Cannot create the I2P runtime directory.</source>
        <translation>Impossibile creare la directory del runtime I2P.</translation>
    </message>
    <message>
        <source>Cannot create an isolated I2P session.</source>
        <translation>Impossibile creare una sessione I2P isolata.</translation>
    </message>
    <message>
        <source>No local ports are available for I2P.</source>
        <translation>Nessuna porta locale disponibile per I2P.</translation>
    </message>
    <message>
        <source>Cannot write I2P configuration.</source>
        <translation>Impossibile scrivere la configurazione I2P.</translation>
    </message>
    <message>
        <source>I2P: starting...</source>
        <translation>I2P: avvio...</translation>
    </message>
    <message>
        <source>Connection cancelled by the user.</source>
        <translation>Connessione annullata dall&apos;utente.</translation>
    </message>
    <message>
        <source>I2P connection cancelled.</source>
        <translation>Connessione I2P annullata.</translation>
    </message>
    <message>
        <source>I2P tunnels and the address book did not become ready within 5 minutes. Check network access and retry.</source>
        <translation>I tunnel I2P e la rubrica degli indirizzi non sono stati pronti entro 5 minuti. Controlla l&apos;accesso alla rete e riprova.</translation>
    </message>
    <message>
        <source>The owned I2P router is not running.</source>
        <translation>Il router I2P gestito non è in esecuzione.</translation>
    </message>
    <message>
        <source>I2P control connection was lost. Browsing has been stopped.</source>
        <translation>Connessione di controllo I2P persa. La navigazione è stata interrotta.</translation>
    </message>
    <message>
        <source>The I2P router version does not match the bundled version.</source>
        <translation>La versione del router I2P non corrisponde a quella inclusa.</translation>
    </message>
    <message>
        <source>The bundled I2P router does not support address book readiness. Update the I2P runtime.</source>
        <translation>Il router I2P incluso non supporta la verifica di disponibilità della rubrica degli indirizzi. Aggiorna il runtime I2P.</translation>
    </message>
    <message>
        <source>I2P tunnels became unavailable. Browsing has been stopped.</source>
        <translation>I tunnel I2P non sono più disponibili. La navigazione è stata interrotta.</translation>
    </message>
    <message>
        <source>I2P name resolution became unavailable. Browsing has been stopped.</source>
        <translation>La risoluzione dei nomi I2P non è più disponibile. La navigazione è stata interrotta.</translation>
    </message>
    <message>
        <source>Preparing the I2P address book...</source>
        <translation>Preparazione della rubrica degli indirizzi I2P...</translation>
    </message>
    <message>
        <source>I2P ready. Internet sites use the configured outproxy.</source>
        <translation>I2P pronto. I siti Internet usano l&apos;outproxy configurato.</translation>
    </message>
</context>
<context>
    <name>Kalvent</name>
    <message>
        <source>Download unencrypted</source>
        <translation>Scarica non cifrato</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Taking
Full Pageshot</source>
        <translation>Cattura della
pagina intera</translation>
    </message>
    <message>
        <source>Taking
Pageshot</source>
        <translation>Cattura
della pagina</translation>
    </message>
    <message>
        <source>Taking
Screenshot</source>
        <translation>Acquisizione
schermata</translation>
    </message>
    <message>
        <source>Taking
Source Code</source>
        <translation>Acquisizione
codice sorgente</translation>
    </message>
    <message>
        <source>Insufficient disk space</source>
        <translation>Spazio su disco insufficiente</translation>
    </message>
    <message>
        <source>Autoscroll is paused. Free disk space, then select Retry to continue. Close stops the current evidence and closes the acquisition, preserving the files already captured.</source>
        <translation>Lo scorrimento automatico è in pausa. Libera spazio su disco, poi seleziona Riprova per continuare. Chiudi interrompe l&apos;evidenza corrente e chiude l&apos;acquisizione, conservando i file già acquisiti.</translation>
    </message>
    <message>
        <source>Available: %1 GiB
Required reserve: %2 GiB
Location: %3</source>
        <translation>Disponibile: %1 GiB
Riserva richiesta: %2 GiB
Posizione: %3</translation>
    </message>
    <message>
        <source>Disk space could not be checked. Reconnect the acquisition drive and select Retry, or Close to end the acquisition.</source>
        <translation>Impossibile controllare lo spazio su disco. Ricollega l&apos;unità di acquisizione e seleziona Riprova, oppure Chiudi per terminare l&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Downloading
Video</source>
        <translation>Download
video</translation>
    </message>
    <message>
        <source>Downloading
Video %1%</source>
        <translation>Download
video %1%</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Unable to decrypt and save the file. Check the password, destination and available disk space.</source>
        <translation>Impossibile decifrare e salvare il file. Controlla la password, la destinazione e lo spazio disponibile su disco.</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>Seleziona percorso</translation>
    </message>
    <message>
        <source>The selected response body is not available for download.</source>
        <translation>Il corpo della risposta selezionata non è disponibile per il download.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>Il corpo della risposta HAR selezionata non è disponibile per il download.</translation>
    </message>
    <message>
        <source>This HAR contains only the captured prefix of the response body. The complete original response cannot be recovered from this HAR.</source>
        <translation>Questo HAR contiene solo il prefisso acquisito del corpo della risposta. La risposta originale completa non può essere recuperata da questo HAR.</translation>
    </message>
    <message>
        <source>Missing bytes: %1</source>
        <translation>Byte mancanti: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Partial HAR response</source>
        <translation>Risposta HAR parziale</translation>
    </message>
    <message>
        <source>Save captured response prefix</source>
        <translation>Salva il prefisso della risposta acquisito</translation>
    </message>
    <message>
        <source>Save raw response</source>
        <translation>Salva risposta grezza</translation>
    </message>
    <message>
        <source>Choose a destination outside the acquisition folder. Original evidence must remain unchanged.</source>
        <translation>Scegli una destinazione esterna alla cartella dell&apos;acquisizione. L&apos;evidenza originale deve restare invariata.</translation>
    </message>
    <message>
        <source>Closing Session</source>
        <translation>Chiusura della sessione</translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <translation>Inizio: %1 Fine: %2</translation>
    </message>
    <message>
        <source>The captured exchanges could not be read completely: %1</source>
        <translation>Impossibile leggere completamente gli scambi acquisiti: %1</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>È in corso un&apos;acquisizione. Completala in Quorvex prima di spegnere, riavviare o disconnetterti.</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>La password era errata. Digitala di nuovo.</translation>
    </message>
    <message>
        <source>The secure download archive cannot be read: it may be damaged. Nothing was saved.</source>
        <translation>Impossibile leggere l&apos;archivio del download sicuro: potrebbe essere danneggiato. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>The decrypted file could not be written to %1. Nothing was saved.</source>
        <translation>Impossibile scrivere il file decifrato in %1. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>The file could not be saved to %1.</source>
        <translation>Impossibile salvare il file in %1.</translation>
    </message>
    <message>
        <source>The response body could not be saved to %1.</source>
        <translation>Impossibile salvare il corpo della risposta in %1.</translation>
    </message>
    <message>
        <source>The HAR response body could not be saved to %1.</source>
        <translation>Impossibile salvare il corpo della risposta HAR in %1.</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>File non salvato</translation>
    </message>
    <message>
        <source>DOWNLOAD FINISHED</source>
        <translation>DOWNLOAD COMPLETATO</translation>
    </message>
    <message>
        <source>The unencrypted file was written to:
%1</source>
        <translation>Il file non cifrato è stato scritto in:
%1</translation>
    </message>
    <message>
        <source>The download could not be saved to %1.</source>
        <translation>Impossibile salvare il download in %1.</translation>
    </message>
    <message>
        <source>This acquisition differs from what its sealing recorded: the last check of it found it altered.</source>
        <translation>Questa acquisizione differisce da quanto registrato dalla sua sigillatura: il suo ultimo controllo l&apos;ha trovata alterata.</translation>
    </message>
    <message>
        <source>The details of that check name the files that differ.</source>
        <translation>I dettagli di quel controllo indicano i file che differiscono.</translation>
    </message>
    <message>
        <source>The files that differ:</source>
        <translation>I file che differiscono:</translation>
    </message>
    <message>
        <source>More files that differ: %1</source>
        <translation>Altri file che differiscono: %1</translation>
    </message>
</context>
<context>
    <name>MailCaptureArea</name>
    <message>
        <source>Start Date:</source>
        <translation>Data di inizio:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Data di fine:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Imposta data di inizio</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Imposta data di fine</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>MailController</name>
    <message>
        <source>%3 Total: %1 Filtered: %2</source>
        <translation>%3 Totale: %1 Filtrati: %2</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Accesso in corso...</translation>
    </message>
    <message>
        <source>Logging
In...</source>
        <translation>Accesso
in corso...</translation>
    </message>
    <message>
        <source>Counting Mail in Folders %1 from %2</source>
        <translation>Conteggio dei messaggi nelle cartelle: %1 di %2</translation>
    </message>
    <message>
        <source>Counting
Mail</source>
        <translation>Conteggio
messaggi</translation>
    </message>
    <message>
        <source>Fetching Mail Headers...</source>
        <translation>Recupero delle intestazioni dei messaggi...</translation>
    </message>
    <message>
        <source>Fetching
Mail</source>
        <translation>Recupero
messaggi</translation>
    </message>
    <message>
        <source>Loading fetched Mail Headers...</source>
        <translation>Caricamento delle intestazioni dei messaggi recuperate...</translation>
    </message>
    <message>
        <source>Fetching Mail Headers failed</source>
        <translation>Recupero delle intestazioni dei messaggi non riuscito</translation>
    </message>
    <message>
        <source>Fetching Mail Headers in Folders %1 from %2</source>
        <translation>Recupero delle intestazioni dei messaggi nelle cartelle: %1 di %2</translation>
    </message>
    <message>
        <source>Fetching Mail Headers %1 from %2</source>
        <translation>Recupero delle intestazioni dei messaggi: %1 di %2</translation>
    </message>
    <message>
        <source>Canceling after current email...</source>
        <translation>Annullamento dopo il messaggio corrente...</translation>
    </message>
    <message>
        <source>Stopping after current email...</source>
        <translation>Interruzione dopo il messaggio corrente...</translation>
    </message>
    <message>
        <source>Downloading Mail %1 from %2</source>
        <translation>Download del messaggio %1 di %2</translation>
    </message>
    <message>
        <source>Downloading
Mail</source>
        <translation>Download
messaggi</translation>
    </message>
    <message>
        <source>%1 of %2 marked mails not acquired</source>
        <translation>%1 di %2 messaggi contrassegnati non acquisiti</translation>
    </message>
    <message>
        <source>The start date %1 is after the end date %2: no mail lies between them. Set the dates again to search.</source>
        <translation>La data di inizio %1 è successiva alla data di fine %2: nessuna email si trova tra le due. Reimposta le date per cercare.</translation>
    </message>
    <message>
        <source>This mail was acquired already, as the evidence %1 at %2: it is not downloaded again.

Email Server ID: %3
Email Subject: %4</source>
        <translation>Questa email è già stata acquisita, come evidenza %1 il %2: non viene scaricata di nuovo.

ID dell&apos;email sul server: %3
Oggetto dell&apos;e-mail: %4</translation>
    </message>
</context>
<context>
    <name>MailProgress</name>
    <message>
        <source>CANCELING...</source>
        <translation>ANNULLAMENTO...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>INTERRUZIONE...</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>INTERROMPI</translation>
    </message>
</context>
<context>
    <name>MailTableModel</name>
    <message>
        <source>Mark</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>TimeStamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Evidenza</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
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
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
</context>
<context>
    <name>PageShotOptions</name>
    <message>
        <source>Page Shot Options</source>
        <translation>Opzioni di cattura della pagina</translation>
    </message>
    <message>
        <source>Page Shots</source>
        <translation>Catture di pagina</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Codice sorgente</translation>
    </message>
    <message>
        <source>Expand comment/replies</source>
        <translation>Espandi commenti/risposte</translation>
    </message>
    <message>
        <source>Download documents</source>
        <translation>Scarica documenti</translation>
    </message>
    <message>
        <source>Close Acquisition when done</source>
        <translation>Chiudi l&apos;acquisizione al termine</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>Direzione di scorrimento</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intelligente</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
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
        <translation>Modalità di cattura della pagina</translation>
    </message>
    <message>
        <source>WYSIWYG</source>
        <translation>WYSIWYG</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Stampa in PDF</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Sperimentale</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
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
        <translation>Acquisizione dell&apos;evidenza della pagina</translation>
    </message>
    <message>
        <source>Source Length:</source>
        <translation>Lunghezza del codice sorgente:</translation>
    </message>
    <message>
        <source>Images Taken:</source>
        <translation>Immagini acquisite:</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(interrotto)</translation>
    </message>
    <message>
        <source>Expanding comments</source>
        <translation>Espansione dei commenti</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>INTERRUZIONE...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>INTERROMPI</translation>
    </message>
    <message>
        <source>Content height: %1 pixels</source>
        <translation>Altezza del contenuto: %1 pixel</translation>
    </message>
    <message>
        <source>Waiting for content to load: %1 active spinners</source>
        <translation>In attesa del caricamento del contenuto: %1 indicatori di caricamento attivi</translation>
    </message>
</context>
<context>
    <name>PageShotRadial</name>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
</context>
<context>
    <name>PickerOverlay</name>
    <message>
        <source>Element not found under the mouse pointer</source>
        <translation>Nessun elemento trovato sotto il puntatore del mouse</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Seleziona punto</translation>
    </message>
</context>
<context>
    <name>ProxyStartupWindow</name>
    <message>
        <source>Connecting via %1...</source>
        <translation>Connessione tramite %1...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The page is no longer available. Please try again.</source>
        <translation>La pagina non è più disponibile. Riprova.</translation>
    </message>
    <message>
        <source>Waiting for cookie consent</source>
        <translation>In attesa del consenso ai cookie</translation>
    </message>
    <message>
        <source>Preparing page capture at 100% zoom</source>
        <translation>Preparazione della cattura della pagina con zoom al 100%</translation>
    </message>
    <message>
        <source>The page did not become ready at 100% zoom. No evidence was created. Please try again.</source>
        <translation>La pagina non è stata pronta con zoom al 100%. Non è stata creata alcuna evidenza. Riprova.</translation>
    </message>
</context>
<context>
    <name>RRRaw</name>
    <message>
        <source>[Response preview truncated]

</source>
        <translation>[Anteprima della risposta troncata]

</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Intestazioni</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>RICHIESTA</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>RISPOSTA</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Risposta grezza</translation>
    </message>
    <message>
        <source>Save the raw response</source>
        <translation>Salva la risposta grezza</translation>
    </message>
    <message>
        <source>The selected exchange has no response to save.</source>
        <translation>Lo scambio selezionato non ha una risposta da salvare.</translation>
    </message>
</context>
<context>
    <name>RRTableModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Marca temporale</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>MIME</source>
        <translation>MIME</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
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
        <translation>ID stabile</translation>
    </message>
    <message>
        <source>Run ID</source>
        <translation>ID di esecuzione</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Tipo di evento</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>JSON DEL RECORD DI EVIDENZA (FORMATTATO)</translation>
    </message>
    <message>
        <source>EVIDENCE IDENTITY</source>
        <translation>IDENTITÀ DELL&apos;EVIDENZA</translation>
    </message>
    <message>
        <source>Evidence row ID</source>
        <translation>ID di riga dell&apos;evidenza</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>ID dell&apos;evidenza</translation>
    </message>
    <message>
        <source>Chain-of-custody event ID</source>
        <translation>ID evento della catena di custodia</translation>
    </message>
    <message>
        <source>Evidence type</source>
        <translation>Tipo di evidenza</translation>
    </message>
    <message>
        <source>Parent type</source>
        <translation>Tipo padre</translation>
    </message>
    <message>
        <source>EVIDENCE ARTIFACT</source>
        <translation>ARTEFATTO DELL&apos;EVIDENZA</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Percorso del file</translation>
    </message>
    <message>
        <source>URL 2</source>
        <translation>URL 2</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Titolo della pagina</translation>
    </message>
    <message>
        <source>Page title 2</source>
        <translation>Titolo della pagina 2</translation>
    </message>
    <message>
        <source>User agent</source>
        <translation>User agent</translation>
    </message>
    <message>
        <source>User agent 2</source>
        <translation>User agent 2</translation>
    </message>
    <message>
        <source>INTEGRITY</source>
        <translation>INTEGRITÀ</translation>
    </message>
    <message>
        <source>CHAIN OF CUSTODY</source>
        <translation>CATENA DI CUSTODIA</translation>
    </message>
    <message>
        <source>DATABASE RECORD (FORMATTED)</source>
        <translation>RECORD DEL DATABASE (FORMATTATO)</translation>
    </message>
    <message>
        <source>TIMELINE EVENT</source>
        <translation>EVENTO DELLA CRONOLOGIA</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>SOURCE RECORD</source>
        <translation>RECORD DI ORIGINE</translation>
    </message>
    <message>
        <source>CERTIFICATE %1 (chain index %2)</source>
        <translation>CERTIFICATO %1 (indice nella catena %2)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Serial (hex)</source>
        <translation>Numero di serie (hex)</translation>
    </message>
    <message>
        <source>Subject display name</source>
        <translation>Nome visualizzato del soggetto</translation>
    </message>
    <message>
        <source>Issuer display name</source>
        <translation>Nome visualizzato dell&apos;emittente</translation>
    </message>
    <message>
        <source>Blacklisted</source>
        <translation>In lista nera</translation>
    </message>
    <message>
        <source>Self-signed</source>
        <translation>Autofirmato</translation>
    </message>
    <message>
        <source>Subject attributes</source>
        <translation>Attributi del soggetto</translation>
    </message>
    <message>
        <source>Issuer attributes</source>
        <translation>Attributi dell&apos;emittente</translation>
    </message>
    <message>
        <source>Alternative DNS names</source>
        <translation>Nomi DNS alternativi</translation>
    </message>
    <message>
        <source>Alternative email names</source>
        <translation>Indirizzi e-mail alternativi</translation>
    </message>
    <message>
        <source>Alternative IP addresses</source>
        <translation>Indirizzi IP alternativi</translation>
    </message>
    <message>
        <source>Public key algorithm</source>
        <translation>Algoritmo della chiave pubblica</translation>
    </message>
    <message>
        <source>Public key length</source>
        <translation>Lunghezza della chiave pubblica</translation>
    </message>
    <message>
        <source>Public key type</source>
        <translation>Tipo della chiave pubblica</translation>
    </message>
    <message>
        <source>Public key PEM</source>
        <translation>Chiave pubblica (PEM)</translation>
    </message>
    <message>
        <source>Public key DER (Base64)</source>
        <translation>Chiave pubblica (DER, Base64)</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Estensioni</translation>
    </message>
    <message>
        <source>Extension %1</source>
        <translation>Estensione %1</translation>
    </message>
    <message>
        <source>Certificate PEM</source>
        <translation>Certificato (PEM)</translation>
    </message>
    <message>
        <source>Certificate DER (Base64)</source>
        <translation>Certificato (DER, Base64)</translation>
    </message>
    <message>
        <source>OBSERVATION IDENTITY</source>
        <translation>IDENTITÀ DELL&apos;OSSERVAZIONE</translation>
    </message>
    <message>
        <source>Schema version</source>
        <translation>Versione dello schema</translation>
    </message>
    <message>
        <source>Record type</source>
        <translation>Tipo di record</translation>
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
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Terminal status</source>
        <translation>Stato finale</translation>
    </message>
    <message>
        <source>Source TLS info schema version</source>
        <translation>Versione dello schema delle informazioni TLS di origine</translation>
    </message>
    <message>
        <source>TLS CONNECTION</source>
        <translation>CONNESSIONE TLS</translation>
    </message>
    <message>
        <source>Certificate status</source>
        <translation>Stato del certificato</translation>
    </message>
    <message>
        <source>Certificate has error</source>
        <translation>Il certificato ha un errore</translation>
    </message>
    <message>
        <source>TLS protocol</source>
        <translation>Protocollo TLS</translation>
    </message>
    <message>
        <source>Cipher suite</source>
        <translation>Suite di cifratura</translation>
    </message>
    <message>
        <source>TLS version ID</source>
        <translation>ID versione TLS</translation>
    </message>
    <message>
        <source>Key exchange</source>
        <translation>Scambio di chiavi</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Cifrario</translation>
    </message>
    <message>
        <source>Message authentication</source>
        <translation>Autenticazione dei messaggi</translation>
    </message>
    <message>
        <source>Issued by known root</source>
        <translation>Emesso da una radice nota</translation>
    </message>
    <message>
        <source>Public-key pinning bypassed</source>
        <translation>Pinning della chiave pubblica aggirato</translation>
    </message>
    <message>
        <source>Client certificate sent</source>
        <translation>Certificato client inviato</translation>
    </message>
    <message>
        <source>Encrypted ClientHello</source>
        <translation>ClientHello cifrato</translation>
    </message>
    <message>
        <source>Handshake type</source>
        <translation>Tipo di handshake</translation>
    </message>
    <message>
        <source>Handshake type (raw)</source>
        <translation>Tipo di handshake (grezzo)</translation>
    </message>
    <message>
        <source>Key exchange group</source>
        <translation>Gruppo di scambio di chiavi</translation>
    </message>
    <message>
        <source>Key exchange group (raw)</source>
        <translation>Gruppo di scambio di chiavi (grezzo)</translation>
    </message>
    <message>
        <source>Peer signature algorithm</source>
        <translation>Algoritmo di firma del peer</translation>
    </message>
    <message>
        <source>Peer signature algorithm (raw)</source>
        <translation>Algoritmo di firma del peer (grezzo)</translation>
    </message>
    <message>
        <source>Navigation ID</source>
        <translation>ID di navigazione</translation>
    </message>
    <message>
        <source>Network error code</source>
        <translation>Codice di errore di rete</translation>
    </message>
    <message>
        <source>Connection info</source>
        <translation>Informazioni sulla connessione</translation>
    </message>
    <message>
        <source>Connection info (raw)</source>
        <translation>Informazioni sulla connessione (grezzo)</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Stato della connessione</translation>
    </message>
    <message>
        <source>Remote endpoint</source>
        <translation>Endpoint remoto</translation>
    </message>
    <message>
        <source>Navigation committed</source>
        <translation>Navigazione confermata</translation>
    </message>
    <message>
        <source>Error page</source>
        <translation>Pagina di errore</translation>
    </message>
    <message>
        <source>Response cached</source>
        <translation>Risposta dalla cache</translation>
    </message>
    <message>
        <source>Fatal certificate error</source>
        <translation>Errore grave del certificato</translation>
    </message>
    <message>
        <source>Public-key hashes</source>
        <translation>Hash delle chiavi pubbliche</translation>
    </message>
    <message>
        <source>Public-key SHA-256 hashes</source>
        <translation>Hash SHA-256 delle chiavi pubbliche</translation>
    </message>
    <message>
        <source>Signed certificate timestamps</source>
        <translation>Timestamp dei certificati firmati</translation>
    </message>
    <message>
        <source>CT policy compliance</source>
        <translation>Conformità ai criteri CT</translation>
    </message>
    <message>
        <source>OCSP response status</source>
        <translation>Stato della risposta OCSP</translation>
    </message>
    <message>
        <source>OCSP revocation status</source>
        <translation>Stato di revoca OCSP</translation>
    </message>
    <message>
        <source>CERTIFICATE FINGERPRINTS</source>
        <translation>IMPRONTE DEL CERTIFICATO</translation>
    </message>
    <message>
        <source>Leaf SHA-256</source>
        <translation>SHA-256 del certificato finale</translation>
    </message>
    <message>
        <source>Verified chain SHA-256</source>
        <translation>SHA-256 della catena verificata</translation>
    </message>
    <message>
        <source>Received chain SHA-256</source>
        <translation>SHA-256 della catena ricevuta</translation>
    </message>
    <message>
        <source>Previous leaf SHA-256</source>
        <translation>SHA-256 del certificato finale precedente</translation>
    </message>
    <message>
        <source>Previous chain SHA-256</source>
        <translation>SHA-256 della catena precedente</translation>
    </message>
    <message>
        <source>VERIFIED CERTIFICATE CHAIN</source>
        <translation>CATENA DI CERTIFICATI VERIFICATA</translation>
    </message>
    <message>
        <source>RECEIVED CERTIFICATE CHAIN</source>
        <translation>CATENA DI CERTIFICATI RICEVUTA</translation>
    </message>
    <message>
        <source>Original file name</source>
        <translation>Nome del file originale</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Osservato</translation>
    </message>
    <message>
        <source>Effective</source>
        <translation>Valido dal</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Scade il</translation>
    </message>
</context>
<context>
    <name>RecordWords</name>
    <message>
        <source>NONE</source>
        <translation>NESSUNO</translation>
    </message>
    <message>
        <source>LAX</source>
        <translation>PERMISSIVO</translation>
    </message>
    <message>
        <source>STRICT</source>
        <translation>RIGOROSO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSA</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>UNSET</source>
        <translation>NON IMPOSTATO</translation>
    </message>
    <message>
        <source>NON-SECURE</source>
        <translation>NON SICURO</translation>
    </message>
    <message>
        <source>SECURE</source>
        <translation>SICURO</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>SCRIPT</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>ALTRO</translation>
    </message>
</context>
<context>
    <name>RectangleSelector</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Redefine Area</source>
        <translation>Ridefinisci area</translation>
    </message>
    <message>
        <source>Take Evidence</source>
        <translation>Acquisisci evidenza</translation>
    </message>
</context>
<context>
    <name>RendererCrashNotice</name>
    <message>
        <source>The page renderer crashed. Reload the affected page to continue.</source>
        <translation>Il renderer della pagina si è arrestato in modo anomalo. Ricarica la pagina interessata per continuare.</translation>
    </message>
    <message>
        <source>The page renderer crashed during evidence capture. Capture may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>Il renderer della pagina si è arrestato in modo anomalo durante l&apos;acquisizione dell&apos;evidenza. L&apos;acquisizione potrebbe essere incompleta. Esamina l&apos;evidenza prima di ricaricare la pagina interessata.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence capture has ended and the data captured before the crash was saved. The capture is incomplete. Reload the affected page to continue.</source>
        <translation>Il renderer della pagina si è arrestato in modo anomalo. L&apos;acquisizione dell&apos;evidenza è terminata e i dati acquisiti prima dell&apos;arresto sono stati salvati. L&apos;acquisizione è incompleta. Ricarica la pagina interessata per continuare.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence finalization failed. Existing files were retained, but the evidence package may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>Il renderer della pagina si è arrestato in modo anomalo. Finalizzazione dell&apos;evidenza non riuscita. I file esistenti sono stati conservati, ma il pacchetto dell&apos;evidenza potrebbe essere incompleto. Esamina l&apos;evidenza prima di ricaricare la pagina interessata.</translation>
    </message>
</context>
<context>
    <name>ReviewDownloadsPage</name>
    <message>
        <source>Downloaded file not available</source>
        <translation>File scaricato non disponibile</translation>
    </message>
    <message>
        <source>Summary file not available</source>
        <translation>File di riepilogo non disponibile</translation>
    </message>
    <message>
        <source>No file was downloaded in this acquisition.</source>
        <translation>Nessun file è stato scaricato in questa acquisizione.</translation>
    </message>
</context>
<context>
    <name>ReviewEmailsPage</name>
    <message>
        <source>SOURCE</source>
        <translation>ORIGINE</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ANTEPRIMA</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(nessun oggetto)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(nessuna data)</translation>
    </message>
    <message>
        <source>The HTML part of this mail is not beside it in the acquisition.</source>
        <translation>La parte HTML di questa email non si trova accanto a essa nell&apos;acquisizione.</translation>
    </message>
    <message>
        <source>This mail has no HTML part: PREVIEW shows its text.</source>
        <translation>Questa email non ha una parte HTML: ANTEPRIMA ne mostra il testo.</translation>
    </message>
</context>
<context>
    <name>ReviewFileNames</name>
    <message>
        <source>%1 (original name: %2)</source>
        <translation>%1 (nome originale: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewResourcesPage</name>
    <message>
        <source>Network resource view (RR)</source>
        <translation>Vista delle risorse di rete (RR)</translation>
    </message>
    <message>
        <source>Network resource view (HAR)</source>
        <translation>Vista delle risorse di rete (HAR)</translation>
    </message>
    <message>
        <source>Network resource view</source>
        <translation>Vista delle risorse di rete</translation>
    </message>
    <message>
        <source>Loading captured exchanges: %1</source>
        <translation>Caricamento degli scambi acquisiti: %1</translation>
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
        <translation>Cerca marca temporale, metodo, URL, host, stato o tipo</translation>
    </message>
    <message>
        <source>Search timestamp, method, status, MIME type, size or URL</source>
        <translation>Cerca marca temporale, metodo, stato, tipo MIME, dimensione o URL</translation>
    </message>
</context>
<context>
    <name>ReviewSqlite</name>
    <message>
        <source>unknown SQLite error</source>
        <translation>errore SQLite sconosciuto</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPage</name>
    <message>
        <source>Video not found or recorded due an internal error.</source>
        <translation>Video non trovato o non registrato a causa di un errore interno.</translation>
    </message>
    <message>
        <source>The user disabled the video recording for this acquisition.</source>
        <translation>L&apos;utente ha disattivato la registrazione video per questa acquisizione.</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPlayer</name>
    <message>
        <source>The video could not be played.</source>
        <translation>Impossibile riprodurre il video.</translation>
    </message>
    <message>
        <source>The selected event is outside the available video duration.</source>
        <translation>L&apos;evento selezionato è al di fuori della durata disponibile del video.</translation>
    </message>
    <message>
        <source>The requested video context interval is unavailable.</source>
        <translation>L&apos;intervallo di contesto video richiesto non è disponibile.</translation>
    </message>
    <message>
        <source>The video file path is unavailable.</source>
        <translation>Il percorso del file video non è disponibile.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>VOL</source>
        <translation>VOL.</translation>
    </message>
    <message>
        <source>The video is playing.</source>
        <translation>Il video è in riproduzione.</translation>
    </message>
    <message>
        <source>No video is loaded.</source>
        <translation>Nessun video caricato.</translation>
    </message>
    <message>
        <source>The video is not playing.</source>
        <translation>Il video non è in riproduzione.</translation>
    </message>
</context>
<context>
    <name>ReviewWindowLogic</name>
    <message>
        <source>Timestamp</source>
        <translation>Marca temporale</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash</source>
        <translation>Hash SHA2_256 del file</translation>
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
        <translation>Sposta l&apos;area o trascinane i bordi, poi prendila con il pulsante della fotocamera nella barra degli strumenti. Esc annulla.</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>Trascina sullo schermo per segnare l&apos;area. Esc annulla.</translation>
    </message>
</context>
<context>
    <name>ScrolledTreeView</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>SocialInfoDialog</name>
    <message>
        <source>Social info</source>
        <translation>Informazioni social</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Reading social information…</source>
        <translation>Lettura delle informazioni social…</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>SocialInfoModel</name>
    <message>
        <source>The active page is not available.</source>
        <translation>La pagina attiva non è disponibile.</translation>
    </message>
    <message>
        <source>Social information could not be read.</source>
        <translation>Impossibile leggere le informazioni social.</translation>
    </message>
    <message>
        <source>Social metadata rules are not available for this acquisition.</source>
        <translation>Le regole dei metadati social non sono disponibili per questa acquisizione.</translation>
    </message>
    <message>
        <source>Social information is not available for this page.</source>
        <translation>Le informazioni social non sono disponibili per questa pagina.</translation>
    </message>
    <message>
        <source>Social information capture timed out.</source>
        <translation>Timeout dell&apos;acquisizione delle informazioni social.</translation>
    </message>
    <message>
        <source>The page changed while social information was being read.</source>
        <translation>La pagina è cambiata durante la lettura delle informazioni social.</translation>
    </message>
    <message>
        <source>No matching social post metadata was found.</source>
        <translation>Nessun metadato corrispondente di post social trovato.</translation>
    </message>
</context>
<context>
    <name>StartupEndpointCheck</name>
    <message>
        <source>The request timed out.</source>
        <translation>Timeout della richiesta.</translation>
    </message>
    <message>
        <source>The service response is too large.</source>
        <translation>La risposta del servizio è troppo grande.</translation>
    </message>
    <message>
        <source>HTTP error %1.</source>
        <translation>Errore HTTP %1.</translation>
    </message>
    <message>
        <source>Network error %1.</source>
        <translation>Errore di rete %1.</translation>
    </message>
    <message>
        <source>The startup connection check timed out.</source>
        <translation>Timeout della verifica della connessione di avvio.</translation>
    </message>
    <message>
        <source>The startup configuration service address is invalid.</source>
        <translation>L&apos;indirizzo del servizio di configurazione di avvio non è valido.</translation>
    </message>
    <message>
        <source>Could not load startup configuration from %1: %2</source>
        <translation>Impossibile caricare la configurazione di avvio da %1: %2</translation>
    </message>
    <message>
        <source>The startup configuration service returned invalid JSON.</source>
        <translation>Il servizio di configurazione di avvio ha restituito un JSON non valido.</translation>
    </message>
    <message>
        <source>The startup configuration has no IP service addresses.</source>
        <translation>La configurazione di avvio non contiene indirizzi del servizio IP.</translation>
    </message>
    <message>
        <source>The startup configuration contains an invalid IP service address.</source>
        <translation>La configurazione di avvio contiene un indirizzo del servizio IP non valido.</translation>
    </message>
    <message>
        <source>The IP service returned invalid location data.</source>
        <translation>Il servizio IP ha restituito dati di posizione non validi.</translation>
    </message>
    <message>
        <source>Could not contact IP service %1: %2</source>
        <translation>Impossibile contattare il servizio IP %1: %2</translation>
    </message>
</context>
<context>
    <name>SummaryPreviewPane</name>
    <message>
        <source>Preview is not available for this file. Use Download in the file&apos;s context menu to save it.</source>
        <translation>L&apos;anteprima non è disponibile per questo file. Usa Scarica nel menu contestuale del file per salvarlo.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Anteprima limitata al primo MiB. Il file originale non viene modificato.</translation>
    </message>
</context>
<context>
    <name>SummaryTextPreviewModel</name>
    <message>
        <source>The selected file is not an available local file in this acquisition.</source>
        <translation>Il file selezionato non è un file locale disponibile in questa acquisizione.</translation>
    </message>
    <message>
        <source>The selected file could not be opened.</source>
        <translation>Impossibile aprire il file selezionato.</translation>
    </message>
    <message>
        <source>The selected file could not be read.</source>
        <translation>Impossibile leggere il file selezionato.</translation>
    </message>
    <message>
        <source>The selected file could not be decoded as text.</source>
        <translation>Impossibile decodificare il file selezionato come testo.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>CLOSE</source>
        <translation>CHIUDI</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Apri ticket di assistenza</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Richiedi una nuova funzionalità</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Segnala un bug</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>Ticket di assistenza</translation>
    </message>
    <message>
        <source>New Feature Request</source>
        <translation>Richiesta di nuova funzionalità</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Segnala un bug</translation>
    </message>
</context>
<context>
    <name>TimelineDetailsDialog</name>
    <message>
        <source>COPY ALL</source>
        <translation>COPIA TUTTO</translation>
    </message>
</context>
<context>
    <name>TimelineReview</name>
    <message>
        <source>Copying record %1 of %2…</source>
        <translation>Copia del record %1 di %2…</translation>
    </message>
    <message>
        <source>Nothing was copied: %1 of %2 records could be read.</source>
        <translation>Nulla è stato copiato: sono stati letti %1 di %2 record.</translation>
    </message>
    <message>
        <source>Complete record unavailable: %1</source>
        <translation>Record completo non disponibile: %1</translation>
    </message>
</context>
<context>
    <name>TlsCertificateDetails</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;non disponibile&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vuoto&gt;</translation>
    </message>
</context>
<context>
    <name>TlsCertificateReview</name>
    <message>
        <source>CERTIFICATE REVIEW MODEL UNAVAILABLE</source>
        <translation>MODELLO DI REVISIONE DEI CERTIFICATI NON DISPONIBILE</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE NOT COLLECTED</source>
        <translation>EVIDENZA DEI CERTIFICATI NON RACCOLTA</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE COULD NOT BE READ</source>
        <translation>IMPOSSIBILE LEGGERE L&apos;EVIDENZA DEI CERTIFICATI</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATE OBSERVATIONS</source>
        <translation>NESSUNA OSSERVAZIONE DI CERTIFICATI TLS</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>NESSUN CERTIFICATO TLS NELLA VISTA</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES LOADED</source>
        <translation>NESSUN CERTIFICATO TLS CARICATO</translation>
    </message>
    <message>
        <source>The TLS certificate review model is not connected.</source>
        <translation>Il modello di revisione dei certificati TLS non è connesso.</translation>
    </message>
    <message>
        <source>This acquisition does not contain a TLS certificate evidence database.</source>
        <translation>Questa acquisizione non contiene un database delle evidenze dei certificati TLS.</translation>
    </message>
    <message>
        <source>The certificate evidence database is missing data or is corrupt.</source>
        <translation>Nel database delle evidenze dei certificati mancano dati o il database è danneggiato.</translation>
    </message>
    <message>
        <source>The evidence database is valid but contains no TLS certificate observations.</source>
        <translation>Il database delle evidenze è valido ma non contiene osservazioni di certificati TLS.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Modifica o cancella i filtri attivi per vedere altre osservazioni.</translation>
    </message>
    <message>
        <source>No certificate records are available on the current page.</source>
        <translation>Nessun record di certificato disponibile nella pagina corrente.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Prima osservazione</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Osservato di nuovo</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Tutti i profili</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Diviso</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>Tutti gli host</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Cerca host, URL, certificato o impronta</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>Cerca osservazioni di certificati TLS</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Cancella ricerca certificati</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Filtro host</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtro eventi</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtro profilo</translation>
    </message>
    <message>
        <source>TLS certificate observations in chronological order</source>
        <translation>Osservazioni di certificati TLS in ordine cronologico</translation>
    </message>
    <message>
        <source>Certificate evidence unavailable</source>
        <translation>Evidenza dei certificati non disponibile</translation>
    </message>
    <message>
        <source>HOST UNAVAILABLE</source>
        <translation>HOST NON DISPONIBILE</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validità</translation>
    </message>
    <message>
        <source>FULL TLS CERTIFICATE EVIDENCE</source>
        <translation>EVIDENZA COMPLETA DEL CERTIFICATO TLS</translation>
    </message>
    <message>
        <source>SELECT A TLS CERTIFICATE OBSERVATION</source>
        <translation>SELEZIONA UN&apos;OSSERVAZIONE DI CERTIFICATO TLS</translation>
    </message>
    <message>
        <source>Choose an observation from the chronological list to inspect the connection, both certificate chains and complete evidence JSON.</source>
        <translation>Scegli un&apos;osservazione dall&apos;elenco cronologico per esaminare la connessione, entrambe le catene di certificati e il JSON completo dell&apos;evidenza.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIA TUTTO</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Evidenza completa del certificato TLS</translation>
    </message>
    <message>
        <source>(subject unavailable)</source>
        <translation>(soggetto non disponibile)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 di %n record corrispondente caricato</numerusform>
            <numerusform>%1 di %n record corrispondenti caricati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 di %n record caricato</numerusform>
            <numerusform>%1 di %n record caricati</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Osservato</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed TLS certificate observations</source>
        <translation>Copia i record completi di tutte le osservazioni dei certificati TLS elencate</translation>
    </message>
    <message numerus="yes">
        <source>%n TLS certificate evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n record di evidenza del certificato TLS copiato negli appunti; %1 di essi senza il record completo.</numerusform>
            <numerusform>%n record di evidenza dei certificati TLS copiati negli appunti; %1 di essi senza il record completo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete TLS certificate evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n record di evidenza del certificato TLS completo copiato negli appunti.</numerusform>
            <numerusform>%n record di evidenza dei certificati TLS completi copiati negli appunti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TlsCertificateReviewModel</name>
    <message>
        <source>TLS certificate evidence database &apos;%1&apos; does not exist</source>
        <translation>Il database delle evidenze dei certificati TLS &apos;%1&apos; non esiste</translation>
    </message>
    <message>
        <source>Cannot open TLS certificate evidence database &apos;%1&apos; read-only: %2</source>
        <translation>Impossibile aprire in sola lettura il database delle evidenze dei certificati TLS &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for TLS certificate database &apos;%1&apos;: %2</source>
        <translation>Impossibile attivare la modalità di sola interrogazione per il database dei certificati TLS &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; did not enter query-only mode</source>
        <translation>Il database dei certificati TLS &apos;%1&apos; non è entrato in modalità di sola interrogazione</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; failed quick_check: %2</source>
        <translation>Il database dei certificati TLS &apos;%1&apos; non ha superato quick_check: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate schema version from &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere la versione dello schema dei certificati TLS da &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>Il database dei certificati TLS &apos;%1&apos; ha la versione di schema %3 (%2); la versione supportata è %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>non supportata</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>futura non supportata</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate metadata from &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere i metadati dei certificati TLS da &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has invalid artifact metadata</source>
        <translation>Il database dei certificati TLS &apos;%1&apos; ha metadati di artefatto non validi</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate schema in &apos;%1&apos;: %2</source>
        <translation>Impossibile esaminare lo schema dei certificati TLS in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required timeline columns</source>
        <translation>Nel database dei certificati TLS &apos;%1&apos; mancano colonne obbligatorie della cronologia</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate child schema in &apos;%1&apos;: %2</source>
        <translation>Impossibile esaminare lo schema secondario dei certificati TLS in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required certificate columns</source>
        <translation>Nel database dei certificati TLS &apos;%1&apos; mancano colonne obbligatorie dei certificati</translation>
    </message>
    <message>
        <source>Cannot count TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>Impossibile contare le osservazioni dei certificati TLS in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate observation count in &apos;%1&apos; is outside the supported range</source>
        <translation>Il numero di osservazioni dei certificati TLS in &apos;%1&apos; è fuori dall&apos;intervallo supportato</translation>
    </message>
    <message>
        <source>Cannot prepare filtered TLS certificate count for &apos;%1&apos;: %2</source>
        <translation>Impossibile preparare il conteggio filtrato dei certificati TLS per &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>Impossibile contare le osservazioni filtrate dei certificati TLS in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Filtered TLS certificate count in &apos;%1&apos; is outside the supported range</source>
        <translation>Il numero filtrato di certificati TLS in &apos;%1&apos; è fuori dall&apos;intervallo supportato</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere gli host dei certificati TLS da &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>Impossibile completare la lettura degli host dei certificati TLS da &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare TLS certificate summaries for &apos;%1&apos;: %2</source>
        <translation>Impossibile preparare i riepiloghi dei certificati TLS per &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate summaries from &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere i riepiloghi dei certificati TLS da &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate summary count changed while reading &apos;%1&apos;</source>
        <translation>Il numero di riepiloghi dei certificati TLS è cambiato durante la lettura di &apos;%1&apos;</translation>
    </message>
    <message>
        <source>TLS certificate review row %1 is outside the loaded range</source>
        <translation>La riga %1 della revisione dei certificati TLS è fuori dall&apos;intervallo caricato</translation>
    </message>
    <message>
        <source>TLS certificate evidence database is unavailable</source>
        <translation>Il database delle evidenze dei certificati TLS non è disponibile</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate record run &apos;%1&apos; sequence %2 from &apos;%3&apos;: %4</source>
        <translation>Impossibile leggere la sequenza %2 dell&apos;esecuzione &apos;%1&apos; dei record dei certificati TLS da &apos;%3&apos;: %4</translation>
    </message>
    <message>
        <source>TLS certificate record identity is not unique in &apos;%1&apos;</source>
        <translation>L&apos;identità del record del certificato TLS non è univoca in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>TLS certificate record contains invalid JSON in &apos;%1&apos;: %2</source>
        <translation>Il record del certificato TLS contiene un JSON non valido in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>root is not an object</source>
        <translation>la radice non è un oggetto</translation>
    </message>
</context>
<context>
    <name>TlsCertificateTimeline</name>
    <message>
        <source>%1 captured · %2 first observed · %3 reobserved · %4 changed</source>
        <translation>%1 acquisiti · %2 prima osservazione · %3 osservati di nuovo · %4 modificati</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>Tutti gli host</translation>
    </message>
    <message>
        <source>View cleared. The certificate evidence was not deleted.</source>
        <translation>Vista cancellata. L&apos;evidenza dei certificati non è stata eliminata.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>La cancellazione della vista non è disponibile per questo modello di registratore.</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Ora sconosciuta</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence copied to clipboard.</source>
        <translation>Evidenza completa del certificato TLS copiata negli appunti.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Prima osservazione</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Osservato di nuovo</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Tutti i profili</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Diviso</translation>
    </message>
    <message>
        <source>TLS CERTIFICATES</source>
        <translation>CERTIFICATI TLS</translation>
    </message>
    <message>
        <source>Close TLS certificates</source>
        <translation>Chiudi certificati TLS</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Cerca host, URL, certificato o impronta</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>Cerca osservazioni di certificati TLS</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Cancella ricerca certificati</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Filtro host</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtro eventi</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtro profilo</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>SOSPENDI SCORRIMENTO AUTOMATICO</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>SEGUI IN DIRETTA (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>SEGUI IN DIRETTA</translation>
    </message>
    <message>
        <source>Pause automatic scrolling</source>
        <translation>Sospendi lo scorrimento automatico</translation>
    </message>
    <message>
        <source>Follow live certificate observations</source>
        <translation>Segui in diretta le osservazioni dei certificati</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>CANCELLA VISTA</translation>
    </message>
    <message>
        <source>Clear certificate view</source>
        <translation>Cancella la vista dei certificati</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Cancella solo le righe dell&apos;interfaccia; le evidenze registrate restano intatte.</translation>
    </message>
    <message>
        <source>TLS certificate observations</source>
        <translation>Osservazioni di certificati TLS</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EVENTO</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFILO</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>HOST</translation>
    </message>
    <message>
        <source>LEAF SUBJECT</source>
        <translation>SOGGETTO FOGLIA</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATO</translation>
    </message>
    <message>
        <source>CERTIFICATE RECORDER NOT CONNECTED</source>
        <translation>REGISTRATORE DEI CERTIFICATI NON CONNESSO</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>NESSUN CERTIFICATO TLS NELLA VISTA</translation>
    </message>
    <message>
        <source>Pass the TLS certificate timeline model when showing this panel.</source>
        <translation>Passa il modello della cronologia dei certificati TLS quando mostri questo pannello.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Modifica o cancella i filtri attivi per vedere altre osservazioni.</translation>
    </message>
    <message>
        <source>TLS certificate observations will appear here while browsing.</source>
        <translation>Le osservazioni dei certificati TLS appariranno qui durante la navigazione.</translation>
    </message>
    <message>
        <source>TLS CERTIFICATE DETAILS</source>
        <translation>DETTAGLI DEL CERTIFICATO TLS</translation>
    </message>
    <message>
        <source>Close certificate details</source>
        <translation>Chiudi dettagli del certificato</translation>
    </message>
    <message>
        <source>TLS certificate observation details</source>
        <translation>Dettagli dell&apos;osservazione del certificato TLS</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Evidenza completa del certificato TLS</translation>
    </message>
    <message>
        <source>Copy all TLS certificate details</source>
        <translation>Copia tutti i dettagli del certificato TLS</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>avvio</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>registrazione</translation>
    </message>
    <message>
        <source>finalized</source>
        <translation>finalizzato</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>FIRST OBSERVED</source>
        <translation>PRIMA OSSERVAZIONE</translation>
    </message>
    <message>
        <source>REOBSERVED</source>
        <translation>OSSERVATO DI NUOVO</translation>
    </message>
    <message>
        <source>CHANGED</source>
        <translation>MODIFICATO</translation>
    </message>
    <message>
        <source>SUCCEEDED</source>
        <translation>RIUSCITO</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>NON RIUSCITO</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>INTERROTTO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Emittente</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>OSSERVATO</translation>
    </message>
</context>
<context>
    <name>UA</name>
    <message>
        <source>Change User Agent</source>
        <translation>Cambia user agent</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>inserisci il tuo user agent</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Premi OK per cambiare lo user agent oppure Annulla per tornare alla panoramica del caso.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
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
        <translation>Preparazione del registratore video</translation>
    </message>
    <message>
        <source>Waiting for video recorder to initialize...</source>
        <translation>In attesa dell&apos;inizializzazione del registratore video...</translation>
    </message>
</context>
<context>
    <name>WebArchiveModel</name>
    <message>
        <source>Unknown web archive provider: %1</source>
        <translation>Provider di archivio web sconosciuto: %1</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data di fine</translation>
    </message>
    <message>
        <source>Start date must not be later than end date.</source>
        <translation>La data di inizio non deve essere successiva alla data di fine.</translation>
    </message>
    <message>
        <source>Enter a complete HTTP or HTTPS URL.</source>
        <translation>Inserisci un URL HTTP o HTTPS completo.</translation>
    </message>
    <message>
        <source>%1 must use YYYY-MM-DD.</source>
        <translation>%1 deve usare il formato AAAA-MM-GG.</translation>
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
        <translation>Impossibile aprire il selettore di date.</translation>
    </message>
    <message>
        <source>The current page cannot be searched with %1.</source>
        <translation>La pagina corrente non può essere cercata con %1.</translation>
    </message>
    <message>
        <source>%1 search service is unavailable.</source>
        <translation>Il servizio di ricerca di %1 non è disponibile.</translation>
    </message>
    <message>
        <source>Enter a valid HTTP or HTTPS page URL.</source>
        <translation>Inserisci un URL di pagina HTTP o HTTPS valido.</translation>
    </message>
    <message>
        <source>Enter both dates in YYYY-MM-DD format.</source>
        <translation>Inserisci entrambe le date nel formato AAAA-MM-GG.</translation>
    </message>
    <message>
        <source>The From date cannot be later than the To date.</source>
        <translation>La data Da non può essere successiva alla data A.</translation>
    </message>
    <message>
        <source>WEB ARCHIVE</source>
        <translation>ARCHIVIO WEB</translation>
    </message>
    <message>
        <source>Find and open an earlier version of the current page</source>
        <translation>Trova e apri una versione precedente della pagina corrente</translation>
    </message>
    <message>
        <source>Close Web Archive</source>
        <translation>Chiudi archivio web</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>PAGE URL</source>
        <translation>URL DELLA PAGINA</translation>
    </message>
    <message>
        <source>https://www.example.com/page</source>
        <translation>https://www.example.com/page</translation>
    </message>
    <message>
        <source>Page URL to search</source>
        <translation>URL della pagina da cercare</translation>
    </message>
    <message>
        <source>USE CURRENT PAGE</source>
        <translation>USA PAGINA CORRENTE</translation>
    </message>
    <message>
        <source>Use current page URL</source>
        <translation>Usa l&apos;URL della pagina corrente</translation>
    </message>
    <message>
        <source>FROM (UTC)</source>
        <translation>DA (UTC)</translation>
    </message>
    <message>
        <source>First capture date, inclusive, UTC</source>
        <translation>Data della prima acquisizione, inclusa, UTC</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Imposta data di inizio</translation>
    </message>
    <message>
        <source>TO (UTC)</source>
        <translation>A (UTC)</translation>
    </message>
    <message>
        <source>Last capture date, inclusive, UTC</source>
        <translation>Data dell&apos;ultima acquisizione, inclusa, UTC</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Imposta data di fine</translation>
    </message>
    <message>
        <source>The range is inclusive. The default covers the last three months.</source>
        <translation>L&apos;intervallo è inclusivo. Per impostazione predefinita copre gli ultimi tre mesi.</translation>
    </message>
    <message>
        <source>CANCEL SEARCH</source>
        <translation>ANNULLA RICERCA</translation>
    </message>
    <message>
        <source>SEARCH SNAPSHOTS</source>
        <translation>CERCA ISTANTANEE</translation>
    </message>
    <message>
        <source>Cancel %1 search</source>
        <translation>Annulla la ricerca in %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Cerca in %1</translation>
    </message>
    <message>
        <source>No snapshots were found in this date range.</source>
        <translation>Nessuna istantanea trovata in questo intervallo di date.</translation>
    </message>
    <message>
        <source>Enter a page URL to search %1.</source>
        <translation>Inserisci l&apos;URL di una pagina per cercare in %1.</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Prima le meno recenti</translation>
    </message>
    <message>
        <source>More available</source>
        <translation>Altre disponibili</translation>
    </message>
    <message>
        <source>Snapshots from %1</source>
        <translation>Istantanee da %1</translation>
    </message>
    <message>
        <source>Snapshot from %1 captured at %2</source>
        <translation>Istantanea da %1 acquisita il %2</translation>
    </message>
    <message>
        <source>Archived page</source>
        <translation>Pagina archiviata</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APRI</translation>
    </message>
    <message>
        <source>Open archived snapshot</source>
        <translation>Apri l&apos;istantanea archiviata</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>CONFRONTA</translation>
    </message>
    <message>
        <source>Compare archived snapshot with current page</source>
        <translation>Confronta l&apos;istantanea archiviata con la pagina corrente</translation>
    </message>
    <message>
        <source>LOAD MORE</source>
        <translation>CARICA ALTRE</translation>
    </message>
    <message>
        <source>Load more %1 snapshots</source>
        <translation>Carica altre istantanee da %1</translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n istantanea</numerusform>
            <numerusform>%n istantanee</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>New tab</source>
        <translation>Nuova scheda</translation>
    </message>
</context>
<context>
    <name>WebTab</name>
    <message>
        <source>Change user agent</source>
        <translation>Cambia user agent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nuova scheda</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Vai all&apos;URL</translation>
    </message>
</context>
<context>
    <name>WebTabBar</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Scroll tabs left</source>
        <translation>Scorri le schede a sinistra</translation>
    </message>
    <message>
        <source>Scroll tabs right</source>
        <translation>Scorri le schede a destra</translation>
    </message>
    <message>
        <source>No tab is open.</source>
        <translation>Nessuna scheda aperta.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>È in corso un’acquisizione di immagini: attendere che termini.</translation>
    </message>
    <message>
        <source>This tab has no earlier page.</source>
        <translation>Questa scheda non ha una pagina precedente.</translation>
    </message>
    <message>
        <source>This tab has no later page.</source>
        <translation>Questa scheda non ha una pagina successiva.</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Vai all&apos;URL</translation>
    </message>
</context>
<context>
    <name>WebTabButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>È in corso un’acquisizione di immagini: attendere che termini.</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Ripristina finestra</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Ingrandisci finestra</translation>
    </message>
</context>
</TS>
