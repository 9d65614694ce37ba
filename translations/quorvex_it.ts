<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>UPDATER</source>
        <translation>AGGIORNAMENTO</translation>
    </message>
    <message>
        <source>Update not found.</source>
        <translation>Nessun aggiornamento trovato.</translation>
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
        <translation>Versione</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>Sistema operativo:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Screen Resolution:</source>
        <translation>Risoluzione dello schermo:</translation>
    </message>
    <message>
        <source>Actual Time:</source>
        <translation>Ora attuale:</translation>
    </message>
    <message>
        <source>HostID:</source>
        <translation>ID host:</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Logs folder</source>
        <translation>Cartella dei log</translation>
    </message>
    <message>
        <source>Enable Debug Mode</source>
        <translation>Attiva modalità debug</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>3rd Party</source>
        <translation>Terze parti</translation>
    </message>
    <message>
        <source>Do You want to update to new version &apos;%1&apos;?</source>
        <translation>Vuoi aggiornare alla nuova versione &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>AcquisitionDetail</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>Sicuro con fallback</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Solo sicuro</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Accetta tutti</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Rifiuta tutti</translation>
    </message>
    <message>
        <source>Acquisition ID:</source>
        <translation>ID acquisizione:</translation>
    </message>
    <message>
        <source>Acquisition Name:</source>
        <translation>Nome acquisizione:</translation>
    </message>
    <message>
        <source>Acquisition Type:</source>
        <translation>Tipo di acquisizione:</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>Investigatore:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>Paese di uscita:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Iniziata il:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Completata il:</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>User agent:</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS su HTTPS:</translation>
    </message>
    <message>
        <source>Mobile Device:</source>
        <translation>Dispositivo mobile:</translation>
    </message>
    <message>
        <source>Mail Type:</source>
        <translation>Tipo di posta:</translation>
    </message>
    <message>
        <source>Mail Server:</source>
        <translation>Server di posta:</translation>
    </message>
    <message>
        <source>Mail User:</source>
        <translation>Utente di posta:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nome file del pacchetto:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hash SHA2_256 del file:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nome file del riepilogo:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>Registrazione video:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP):</source>
        <translation>Dump del traffico di rete di sistema (PCAP):</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR):</source>
        <translation>Dump del traffico di rete dell&apos;applicazione (HAR):</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog):</source>
        <translation>Audit di rete di Chromium (NetLog):</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online:</source>
        <translation>Salva online ogni report di evidenza:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>Marca temporale delle evidenze in tempo reale:</translation>
    </message>
    <message>
        <source>Automatic Tests:</source>
        <translation>Test automatici:</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>Recupera dati WHOIS:</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>Consenso automatico ai cookie:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Download sicuro:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>%1; request and response bodies were not stored from %2: %3</source>
        <translation>%1; i corpi di richieste e risposte non sono stati salvati dalle %2: %3</translation>
    </message>
    <message>
        <source>Save System Info:</source>
        <translation>Salva informazioni di sistema:</translation>
    </message>
    <message>
        <source>Save Certificates:</source>
        <translation>Salva certificati:</translation>
    </message>
    <message>
        <source>Advanced Resources Collection:</source>
        <translation>Raccolta avanzata delle risorse:</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection:</source>
        <translation>Raccolta avanzata dei cookie:</translation>
    </message>
    <message>
        <source>Content Language:</source>
        <translation>Lingua del contenuto:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>switch state</comment>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>switch state</comment>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Enabled; the capture ended early, at %1: %2</source>
        <translation>Attivato; la cattura è terminata in anticipo, alle %1: %2</translation>
    </message>
    <message>
        <source>Enabled; the capture failed at %1 and holds nothing: %2</source>
        <translation>Attivato; la cattura non è riuscita alle %1 e non contiene nulla: %2</translation>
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
        <translation>Il dump del traffico di rete dell&apos;applicazione (HAR) registra in formato HAR il traffico HTTP(S) generato dal browser di Quorvex.

Non acquisisce altre applicazioni, pacchetti grezzi, DNS, TCP, UDP, QUIC né handshake TLS.

Il file HAR può contenere le intestazioni di richiesta e risposta disponibili, i cookie, i corpi completi di richiesta e risposta osservati dal browser, token di autenticazione e altre credenziali. I corpi vengono memorizzati progressivamente senza un limite di dimensione configurato; i guasti di rete, di archiviazione o di sistema vengono registrati esplicitamente come acquisizione incompleta.

Fai clic su &quot;OK&quot; se vuoi procedere con l&apos;acquisizione.
Fai clic su &quot;Annulla&quot; se ti serve ancora tempo per verificare o cambiare le credenziali prima di avviare l&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Multiple monitors with different scaling factors detected.
On some systems, this may cause occasional video glitches.</source>
        <translation>Rilevati più monitor con fattori di scala diversi.
Su alcuni sistemi ciò può causare occasionali difetti nel video.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>NEW ACQUISITION</source>
        <translation>NUOVA ACQUISIZIONE</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID acquisizione</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>inserisci l&apos;ID acquisizione</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigatore</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>inserisci l&apos;investigatore</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nome acquisizione</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>inserisci il nome dell&apos;acquisizione</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>inserisci un commento</translation>
    </message>
    <message>
        <source>Browser user agent</source>
        <translation>User agent del browser</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use All</source>
        <translation>Usa tutti</translation>
    </message>
    <message>
        <source>TOR Proxy</source>
        <translation>Proxy TOR</translation>
    </message>
    <message>
        <source>Content Language</source>
        <translation>Lingua del contenuto</translation>
    </message>
    <message>
        <source>DoH Settings</source>
        <translation>Impostazioni DoH</translation>
    </message>
    <message>
        <source>Checking Proxy...</source>
        <translation>Verifica del proxy...</translation>
    </message>
    <message>
        <source>Proxy Connection Failed</source>
        <translation>Connessione al proxy non riuscita</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>AVVIA NUOVA ACQUISIZIONE</translation>
    </message>
    <message>
        <source>Enter a password for Secure Download before starting the acquisition.</source>
        <translation>Inserisci una password per il download sicuro prima di avviare l&apos;acquisizione.</translation>
    </message>
    <message>
        <source>To enable video recording You must disable Wayland and use Xorg instead:
   1. Run below command::
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</source>
        <translation>Per attivare la registrazione video devi disattivare Wayland e usare Xorg:
   1. Esegui il comando seguente::
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Copia comando</translation>
    </message>
    <message>
        <source>1) All the traffic made by your host will be recorded. It is recommended to make sure all other applications are closed before launching the acquisition, or as a best practice use Quorvex inside a Virtual Machine.

2) You selected to acquire the network traffic dump of the entire acquisition session.
If you are planning to acquire web evidence on a website behind authentication, please keep in mind that your access credentials will be stored inside the System Network Traffic Dump (PCAP) file.

Click &quot;OK&quot; if you want to proceed with the acquisition.
Click &quot;Cancel&quot; if you still need time to change the credentials before starting the acquisition.</source>
        <translation>1) Verrà registrato tutto il traffico generato dal tuo computer. Si consiglia di chiudere tutte le altre applicazioni prima di avviare l&apos;acquisizione o, come buona pratica, di usare Quorvex all&apos;interno di una macchina virtuale.

2) Hai scelto di acquisire il dump del traffico di rete dell&apos;intera sessione di acquisizione.
Se intendi acquisire evidenze web da un sito protetto da autenticazione, tieni presente che le tue credenziali di accesso verranno memorizzate nel file «Dump del traffico di rete di sistema (PCAP)».

Fai clic su &quot;OK&quot; se vuoi procedere con l&apos;acquisizione.
Fai clic su &quot;Annulla&quot; se ti serve ancora tempo per cambiare le credenziali prima di avviare l&apos;acquisizione.</translation>
    </message>
</context>
<context>
    <name>AcquisitionFormOptions</name>
    <message>
        <source>Acquisition options:</source>
        <translation>Opzioni di acquisizione:</translation>
    </message>
    <message>
        <source>Core options:</source>
        <translation>Opzioni principali:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Registrazione video</translation>
    </message>
    <message>
        <source>Records the full on-screen session as video to document user actions and visual evidence.</source>
        <translation>Registra in video l&apos;intera sessione a schermo per documentare le azioni dell&apos;utente e le evidenze visive.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Captures all network communications generated during the session for forensic analysis.</source>
        <translation>Acquisisce tutte le comunicazioni di rete generate durante la sessione per l&apos;analisi forense.</translation>
    </message>
    <message>
        <source>Network traffic capture disable due to Wireshark not installed.</source>
        <translation>Acquisizione del traffico di rete disattivata perché Wireshark non è installato.</translation>
    </message>
    <message>
        <source>Creates a HAR file from HTTP(S) traffic observed by the Quorvex browser, including available headers and complete browser-observed request and response bodies.

Bodies are stored progressively in the acquisition database without a configured size limit.

Network, storage, or system failures are reported explicitly as incomplete capture.

This is application-layer capture, not full packet capture.</source>
        <translation>Crea un file HAR dal traffico HTTP(S) osservato dal browser di Quorvex, incluse le intestazioni disponibili e i corpi completi di richiesta e risposta osservati dal browser.

I corpi vengono memorizzati progressivamente nel database dell&apos;acquisizione senza un limite di dimensione configurato.

I guasti di rete, di archiviazione o di sistema vengono segnalati esplicitamente come acquisizione incompleta.

Si tratta di un&apos;acquisizione a livello applicativo, non di una cattura completa dei pacchetti.</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog)</source>
        <translation>Audit di rete di Chromium (NetLog)</translation>
    </message>
    <message>
        <source>Includes sensitive network data, cookies and authentication information.</source>
        <translation>Include dati di rete sensibili, cookie e informazioni di autenticazione.</translation>
    </message>
    <message>
        <source>Evidence options:</source>
        <translation>Opzioni delle evidenze:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Marca temporale delle evidenze in tempo reale</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Controlla la marcatura temporale delle singole evidenze durante l&apos;acquisizione. Se disattivata, per le evidenze vengono saltate sia la marcatura temporale FreeTSA sia quella su blockchain; l&apos;acquisizione stessa riceve comunque la marca temporale al momento della finalizzazione.</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Se attivata, ogni report di evidenza generato durante l&apos;acquisizione verrà salvato online e sarà recuperabile da chiunque disponga dell&apos;URL o del codice QR stampati nel report.
Il report dell&apos;evidenza include il titolare dell&apos;evidenza selezionato nel tuo profilo utente online.
Questa opzione non è reversibile, perché ciò comprometterebbe l&apos;integrità della catena di custodia e l&apos;impronta non corrisponderebbe più.
Una volta creato, il report dell&apos;evidenza non può più essere modificato senza invalidare l&apos;integrità dell&apos;intera evidenza</translation>
    </message>
    <message>
        <source>Secure download</source>
        <translation>Download sicuro</translation>
    </message>
    <message>
        <source>Applies only to manual downloads (Download evidence). Video and files downloaded automatically as part of other evidence are not affected. Saves the file in a password-protected 7z archive with hidden file names. The password is included in the evidence report.</source>
        <translation>Si applica solo ai download manuali (Scarica evidenza). I video e i file scaricati automaticamente nell&apos;ambito di altre evidenze non sono interessati. Salva il file in un archivio 7z protetto da password con nomi di file nascosti. La password è inclusa nel report dell&apos;evidenza.</translation>
    </message>
    <message>
        <source>Secure download password</source>
        <translation>Password del download sicuro</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Domain &amp; System Artifacts collection:</source>
        <translation>Raccolta di artefatti di dominio e di sistema:</translation>
    </message>
    <message>
        <source>Automatic Tests</source>
        <translation>Test automatici</translation>
    </message>
    <message>
        <source>Runs predefined time and geo related tests automatically before the acquisition.</source>
        <translation>Esegue automaticamente, prima dell&apos;acquisizione, test predefiniti relativi all&apos;ora e alla geolocalizzazione.</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data</source>
        <translation>Recupera dati WHOIS</translation>
    </message>
    <message>
        <source>Collects WHOIS registration information for domains involved in the evidence.</source>
        <translation>Raccoglie le informazioni di registrazione WHOIS dei domini coinvolti nell&apos;evidenza.</translation>
    </message>
    <message>
        <source>Save System Info</source>
        <translation>Salva informazioni di sistema</translation>
    </message>
    <message>
        <source>Records system details such as OS, browser, hardware, and environment configuration.</source>
        <translation>Registra dettagli del sistema come sistema operativo, browser, hardware e configurazione dell&apos;ambiente.</translation>
    </message>
    <message>
        <source>Save Certificates</source>
        <translation>Salva certificati</translation>
    </message>
    <message>
        <source>Captures SSL/TLS certificates used by visited websites to support authenticity verification.</source>
        <translation>Acquisisce i certificati SSL/TLS usati dai siti web visitati, a supporto della verifica di autenticità.</translation>
    </message>
    <message>
        <source>Advanced Resources Collection</source>
        <translation>Raccolta avanzata delle risorse</translation>
    </message>
    <message>
        <source>Performs an extended capture, including embedded resources, scripts, and linked content.</source>
        <translation>Esegue un&apos;acquisizione estesa, comprese risorse incorporate, script e contenuti collegati.</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection</source>
        <translation>Raccolta avanzata dei cookie</translation>
    </message>
    <message>
        <source>Captures a complete browser cookie timeline and stores full cookie metadata as acquisition evidence.</source>
        <translation>Acquisisce una cronologia completa dei cookie del browser e ne memorizza tutti i metadati come evidenza dell&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent</source>
        <translation>Consenso automatico ai cookie</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Rifiuta tutti</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Accetta tutti</translation>
    </message>
    <message>
        <source>Browser &amp; Web Artifacts:</source>
        <translation>Artefatti del browser e del web:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP)</source>
        <translation>Dump del traffico di rete di sistema (PCAP)</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR)</source>
        <translation>Dump del traffico di rete dell&apos;applicazione (HAR)</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Salva online ogni report di evidenza</translation>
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
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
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
        <translation>IMPOSTAZIONI</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>Espansore</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CHIUDI</translation>
    </message>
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
        <source>Enter Url Here</source>
        <translation>Inserisci qui l&apos;URL</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>ESEGUI</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Esempio: %1</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Cartella dei dati</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Seleziona lingua</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>Display time zone</source>
        <translation>Fuso orario di visualizzazione</translation>
    </message>
    <message>
        <source>Ask for evidence comments</source>
        <translation>Chiedi commenti sulle evidenze</translation>
    </message>
    <message>
        <source>Video Downloader Module</source>
        <translation>Modulo di download video</translation>
    </message>
    <message>
        <source>Current: %1  Latest: %2</source>
        <translation>Attuale: %1  Più recente: %2</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aggiornamento in corso...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>⚠️ Important Notice: The use of this tool is entirely under your responsibility. The developers and distributors of this software do not encourage, support, or assume any liability for actions that violate applicable laws, copyright regulations, or the Terms of Service of any website. By continuing, you confirm that you will use this feature only for lawful and authorized purposes, such as downloading media that you own or that is publicly and freely available for download.</source>
        <translation>⚠️ Avviso importante: l&apos;uso di questo strumento avviene interamente sotto la tua responsabilità. Gli sviluppatori e i distributori di questo software non incoraggiano, non supportano e non si assumono alcuna responsabilità per azioni che violino le leggi applicabili, le norme sul diritto d&apos;autore o i termini di servizio di qualsiasi sito web. Continuando, confermi che utilizzerai questa funzione solo per scopi leciti e autorizzati, come il download di contenuti multimediali di tua proprietà o disponibili pubblicamente e liberamente per il download.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <comment>All files (*)</comment>
        <translation>File immagine (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Custom Report Image</source>
        <translation>Immagine personalizzata del report</translation>
    </message>
    <message>
        <source>Custom Report Title</source>
        <translation>Titolo personalizzato del report</translation>
    </message>
    <message>
        <source>Custom Report Subtitle</source>
        <translation>Sottotitolo personalizzato del report</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Ora di sistema</translation>
    </message>
    <message>
        <source>Coordinated Universal Time</source>
        <translation>Tempo coordinato universale</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Vai all&apos;URL</translation>
    </message>
</context>
<context>
    <name>ArchiveFailureText</name>
    <message>
        <source>An entry&apos;s data do not match the CRC-32 that the archive records: 0x%1 read, 0x%2 recorded</source>
        <translation>I dati di una voce non corrispondono al CRC-32 registrato dall&apos;archivio: 0x%1 letto, 0x%2 registrato</translation>
    </message>
    <message>
        <source>An entry holds %1 bytes where the archive records %2</source>
        <translation>Una voce contiene %1 byte dove l&apos;archivio ne registra %2</translation>
    </message>
    <message>
        <source>The archive ends before the data it records</source>
        <translation>L&apos;archivio termina prima dei dati che registra</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>L&apos;archivio è danneggiato</translation>
    </message>
    <message>
        <source>An encrypted entry does not match its authentication code</source>
        <translation>Una voce cifrata non corrisponde al suo codice di autenticazione</translation>
    </message>
    <message>
        <source>The archive library reports: %1</source>
        <translation>La libreria degli archivi segnala: %1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>BATCH PROCESSING</source>
        <translation>ELABORAZIONE IN BLOCCO</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Acquisizione in corso</translation>
    </message>
    <message>
        <source>Cancel (%1)</source>
        <translation>Annulla (%1)</translation>
    </message>
</context>
<context>
    <name>BlockChainItem</name>
    <message>
        <source>BlockChain Transaction ID:</source>
        <translation>ID transazione blockchain:</translation>
    </message>
    <message>
        <source>Submitted Hash:</source>
        <translation>Hash inviato:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>The transaction has no identifier to copy yet.</source>
        <translation>La transazione non ha ancora un identificativo da copiare.</translation>
    </message>
    <message>
        <source>The transaction has no address to view yet.</source>
        <translation>La transazione non ha ancora un indirizzo da visualizzare.</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Chiuso</translation>
    </message>
</context>
<context>
    <name>CaseClosure</name>
    <message>
        <source>CLOSE THE CASE</source>
        <translation>CHIUDI IL CASO</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>ID interno del caso</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>inserisci l&apos;ID interno del caso</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Nome interno del caso</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>inserisci il nome interno del caso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>inserisci la password</translation>
    </message>
    <message>
        <source>Save Report Online</source>
        <translation>Salva il report online</translation>
    </message>
    <message>
        <source>When enabled generated Report will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.</source>
        <translation>Se attivata, il report generato verrà salvato online e sarà recuperabile da chiunque disponga dell&apos;URL o del codice QR stampati nel report.</translation>
    </message>
    <message>
        <source>Add Viewer</source>
        <translation>Aggiungi visualizzatore</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>CaseDetail</name>
    <message>
        <source>Case Package</source>
        <translation>Pacchetto del caso</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>External Case Details</source>
        <translation>Dati esterni del caso</translation>
    </message>
    <message>
        <source>Internal Case Details</source>
        <translation>Dati interni del caso</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nome file del pacchetto:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hash SHA2_256 del file:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nome file del riepilogo:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation>In blocco</translation>
    </message>
    <message>
        <source>Attached Files</source>
        <translation>File allegati</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Case Package %1</source>
        <translation>Pacchetto del caso %1</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>The case id is not a valid folder name.</source>
        <translation>L&apos;ID del caso non è un nome di cartella valido.</translation>
    </message>
    <message>
        <source>The case package is missing.</source>
        <translation>Manca il pacchetto del caso.</translation>
    </message>
    <message>
        <source>The export folder could not be created.</source>
        <translation>Impossibile creare la cartella di esportazione.</translation>
    </message>
    <message>
        <source>The copied case package does not match the original.</source>
        <translation>Il pacchetto del caso copiato non corrisponde all&apos;originale.</translation>
    </message>
    <message>
        <source>The case or acquisition id is not a valid folder name.</source>
        <translation>L&apos;ID del caso o dell&apos;acquisizione non è un nome di cartella valido.</translation>
    </message>
    <message>
        <source>The acquisition could not be taken out of the case package.</source>
        <translation>Impossibile estrarre l&apos;acquisizione dal pacchetto del caso.</translation>
    </message>
    <message>
        <source>The acquisition archive or report is missing.</source>
        <translation>Manca l&apos;archivio o il report dell&apos;acquisizione.</translation>
    </message>
    <message>
        <source>The acquisition package could not be created.</source>
        <translation>Impossibile creare il pacchetto dell&apos;acquisizione.</translation>
    </message>
    <message>
        <source>The acquisition package did not pass its test.</source>
        <translation>Il pacchetto dell&apos;acquisizione non ha superato il test.</translation>
    </message>
    <message>
        <source>The copied acquisition package did not pass its test.</source>
        <translation>Il pacchetto dell&apos;acquisizione copiato non ha superato il test.</translation>
    </message>
    <message>
        <source>The case package was not exported: an import would refuse it (%1). The case&apos;s own package was not changed.</source>
        <translation>Il pacchetto del caso non è stato esportato: un&apos;importazione lo rifiuterebbe (%1). Il pacchetto proprio del caso non è stato modificato.</translation>
    </message>
    <message>
        <source>Nothing can be written to the export folder %1.</source>
        <translation>Impossibile scrivere nella cartella di esportazione %1.</translation>
    </message>
    <message>
        <source>The case package could not be copied to %1.</source>
        <translation>Impossibile copiare il pacchetto del caso in %1.</translation>
    </message>
    <message>
        <source>The acquisition package could not be copied to %1.</source>
        <translation>Impossibile copiare il pacchetto dell&apos;acquisizione in %1.</translation>
    </message>
</context>
<context>
    <name>CaseFileBlockchain</name>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Marca temporale su blockchain</translation>
    </message>
    <message>
        <source>Blockchain timestamp disabled</source>
        <translation>Marca temporale su blockchain disattivata</translation>
    </message>
    <message>
        <source>Not timestamped</source>
        <translation>Senza marca temporale</translation>
    </message>
    <message>
        <source>Blockchain receipt does not match this file</source>
        <translation>La ricevuta blockchain non corrisponde a questo file</translation>
    </message>
    <message>
        <source>Blockchain timestamp unavailable</source>
        <translation>Marca temporale su blockchain non disponibile</translation>
    </message>
    <message>
        <source>Submitted Hash (Summary SHA-256):</source>
        <translation>Hash inviato (SHA-256 del riepilogo):</translation>
    </message>
    <message>
        <source>Blockchain</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transazione</translation>
    </message>
    <message>
        <source>Timestamped at: %1</source>
        <translation>Marcato temporalmente il: %1</translation>
    </message>
</context>
<context>
    <name>CaseFileStore</name>
    <message>
        <source>Operation cancelled. The original file was preserved.</source>
        <translation>Operazione annullata. Il file originale è stato conservato.</translation>
    </message>
    <message>
        <source>File saved, but its blockchain timestamp is unavailable.</source>
        <translation>File salvato, ma la sua marca temporale su blockchain non è disponibile.</translation>
    </message>
    <message>
        <source>Select a local file, not a web URL.</source>
        <translation>Seleziona un file locale, non un URL web.</translation>
    </message>
    <message>
        <source>The source file path must be absolute.</source>
        <translation>Il percorso del file di origine deve essere assoluto.</translation>
    </message>
    <message>
        <source>A file already inside this case cannot be attached or removed as an original.</source>
        <translation>Un file già presente in questo caso non può essere allegato o rimosso come originale.</translation>
    </message>
    <message>
        <source>The comment is too large.</source>
        <translation>Il commento è troppo lungo.</translation>
    </message>
    <message>
        <source>The source file is too large.</source>
        <translation>Il file di origine è troppo grande.</translation>
    </message>
    <message>
        <source>Insufficient free space for the copy, ZIP and verification (three file copies plus 16 MiB required).</source>
        <translation>Spazio libero insufficiente per la copia, lo ZIP e la verifica (servono tre copie del file più 16 MiB).</translation>
    </message>
    <message>
        <source>Could not create a staging directory on the case volume.</source>
        <translation>Impossibile creare una directory di preparazione sul volume del caso.</translation>
    </message>
    <message>
        <source>The staging directory must be on the case volume.</source>
        <translation>La directory di preparazione deve trovarsi sul volume del caso.</translation>
    </message>
    <message>
        <source>Could not prepare case file storage.</source>
        <translation>Impossibile preparare l&apos;archiviazione dei file del caso.</translation>
    </message>
    <message>
        <source>The source changed during copying; please try again.</source>
        <translation>L&apos;origine è cambiata durante la copia; riprova.</translation>
    </message>
    <message>
        <source>Copied file hashes do not match the source.</source>
        <translation>Gli hash del file copiato non corrispondono a quelli dell&apos;origine.</translation>
    </message>
    <message>
        <source>The case file ZIP could not be created or verified.</source>
        <translation>Impossibile creare o verificare lo ZIP del file del caso.</translation>
    </message>
    <message>
        <source>The archived file or metadata did not match the original copy.</source>
        <translation>Il file archiviato o i metadati non corrispondono alla copia originale.</translation>
    </message>
    <message>
        <source>The case storage path changed while copying.</source>
        <translation>Il percorso di archiviazione del caso è cambiato durante la copia.</translation>
    </message>
    <message>
        <source>Could not verify the staged summary before publication.</source>
        <translation>Impossibile verificare il riepilogo preparato prima della pubblicazione.</translation>
    </message>
    <message>
        <source>Could not identify the staged summary before publication.</source>
        <translation>Impossibile identificare il riepilogo preparato prima della pubblicazione.</translation>
    </message>
    <message>
        <source>The original could not be opened for identity-bound permanent deletion (unsupported platform or file in use): </source>
        <translation>Impossibile aprire l&apos;originale per l&apos;eliminazione definitiva vincolata all&apos;identità (piattaforma non supportata o file in uso): </translation>
    </message>
    <message>
        <source>The original could not be safely identified after publication.</source>
        <translation>Impossibile identificare in modo sicuro l&apos;originale dopo la pubblicazione.</translation>
    </message>
    <message>
        <source>Case file operation failed: %1</source>
        <translation>Operazione sul file del caso non riuscita: %1</translation>
    </message>
    <message>
        <source>Case file operation failed unexpectedly. The original was not intentionally removed.</source>
        <translation>L&apos;operazione sul file del caso non è riuscita in modo imprevisto. L&apos;originale non è stato rimosso intenzionalmente.</translation>
    </message>
    <message>
        <source>Invalid case file name.</source>
        <translation>Nome del file del caso non valido.</translation>
    </message>
    <message>
        <source>The selected case file no longer exists.</source>
        <translation>Il file del caso selezionato non esiste più.</translation>
    </message>
    <message>
        <source>
Already permanently deleted:
</source>
        <translation>
Già eliminati definitivamente:
</translation>
    </message>
    <message>
        <source>A case ID is required.</source>
        <translation>È necessario un ID del caso.</translation>
    </message>
    <message>
        <source>The case directory must be an absolute, non-root directory.</source>
        <translation>La directory del caso deve essere una directory assoluta diversa dalla radice.</translation>
    </message>
    <message>
        <source>The case files lock path is linked.</source>
        <translation>Il percorso di blocco dei file del caso è un collegamento.</translation>
    </message>
    <message>
        <source>Another case file operation is already running.</source>
        <translation>È già in corso un&apos;altra operazione sui file del caso.</translation>
    </message>
    <message>
        <source>Copying file</source>
        <translation>Copia del file</translation>
    </message>
    <message>
        <source>Verifying copied file</source>
        <translation>Verifica del file copiato</translation>
    </message>
    <message>
        <source>Packing file</source>
        <translation>Compressione del file</translation>
    </message>
    <message>
        <source>Verifying package</source>
        <translation>Verifica del pacchetto</translation>
    </message>
    <message>
        <source>Verifying archived file</source>
        <translation>Verifica del file archiviato</translation>
    </message>
    <message>
        <source>Hashing package</source>
        <translation>Calcolo dell&apos;hash del pacchetto</translation>
    </message>
    <message>
        <source>Publishing file</source>
        <translation>Pubblicazione del file</translation>
    </message>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Marca temporale su blockchain</translation>
    </message>
    <message>
        <source>Could not write copied file: %1</source>
        <translation>Impossibile scrivere il file copiato: %1</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>File size changed while reading: %1</source>
        <translation>La dimensione del file è cambiata durante la lettura: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>Source file is missing, linked or not a regular file: %1</source>
        <translation>Il file di origine manca, è un collegamento o non è un file normale: %1</translation>
    </message>
    <message>
        <source>The source filename is not supported or is too long: %1</source>
        <translation>Il nome del file di origine non è supportato o è troppo lungo: %1</translation>
    </message>
    <message>
        <source>Could not open source file: %1</source>
        <translation>Impossibile aprire il file di origine: %1</translation>
    </message>
    <message>
        <source>Could not create the copied file: %1</source>
        <translation>Impossibile creare il file copiato: %1</translation>
    </message>
    <message>
        <source>Could not flush the copied file: %1</source>
        <translation>Impossibile scrivere su disco il file copiato: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file summary without replacing another file: %1</source>
        <translation>Impossibile pubblicare il riepilogo del file del caso senza sostituire un altro file: %1</translation>
    </message>
    <message>
        <source>The published case file summary changed before completion: %1</source>
        <translation>Il riepilogo pubblicato del file del caso è cambiato prima del completamento: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file ZIP without replacing another file: %1</source>
        <translation>Impossibile pubblicare lo ZIP del file del caso senza sostituire un altro file: %1</translation>
    </message>
    <message>
        <source>The package was saved, but final metadata inspection failed: %1</source>
        <translation>Il pacchetto è stato salvato, ma il controllo finale dei metadati non è riuscito: %1</translation>
    </message>
    <message>
        <source>Package saved. Original retained: %1</source>
        <translation>Pacchetto salvato. Originale conservato: %1</translation>
    </message>
    <message>
        <source>
An incomplete case file entry was left unchanged for recovery: %1</source>
        <translation>
Una voce incompleta dei file del caso è stata lasciata invariata per il ripristino: %1</translation>
    </message>
    <message>
        <source>Package saved. Post-publication check failed: %1</source>
        <translation>Pacchetto salvato. Controllo successivo alla pubblicazione non riuscito: %1</translation>
    </message>
    <message>
        <source>Unrecognized or linked case file entry: %1</source>
        <translation>Voce dei file del caso non riconosciuta o collegata: %1</translation>
    </message>
    <message>
        <source>Invalid case file summary: %1</source>
        <translation>Riepilogo del file del caso non valido: %1</translation>
    </message>
    <message>
        <source>Case file summary identity/schema does not match: %1</source>
        <translation>L&apos;identità o lo schema del riepilogo del file del caso non corrispondono: %1</translation>
    </message>
    <message>
        <source>Missing or invalid hashes in summary: %1</source>
        <translation>Hash mancanti o non validi nel riepilogo: %1</translation>
    </message>
    <message>
        <source>Invalid case file metadata: %1</source>
        <translation>Metadati del file del caso non validi: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or has an unexpected size: %1</source>
        <translation>L&apos;archivio del file del caso manca, è un collegamento o ha una dimensione imprevista: %1</translation>
    </message>
    <message>
        <source>Unsupported case file entry was left unchanged: %1</source>
        <translation>Una voce dei file del caso non supportata è stata lasciata invariata: %1</translation>
    </message>
    <message>
        <source>Case file names differ only by letter case and cannot be used safely: %1</source>
        <translation>I nomi dei file del caso differiscono solo per maiuscole/minuscole e non possono essere usati in modo sicuro: %1</translation>
    </message>
    <message>
        <source>The selected case file has conflicting or unsafe paths; nothing was deleted: %1</source>
        <translation>Il file del caso selezionato ha percorsi in conflitto o non sicuri; non è stato eliminato nulla: %1</translation>
    </message>
    <message>
        <source>Could not permanently delete managed file: %1</source>
        <translation>Impossibile eliminare definitivamente il file gestito: %1</translation>
    </message>
    <message>
        <source>The case directory is missing or contains a symbolic link/junction: %1</source>
        <translation>La directory del caso manca o contiene un collegamento simbolico/una giunzione: %1</translation>
    </message>
    <message>
        <source>The case files directory contains a symbolic link/junction: %1</source>
        <translation>La directory dei file del caso contiene un collegamento simbolico/una giunzione: %1</translation>
    </message>
    <message>
        <source>The case files path is not a directory: %1</source>
        <translation>Il percorso dei file del caso non è una directory: %1</translation>
    </message>
    <message>
        <source>Could not create the case files directory: %1</source>
        <translation>Impossibile creare la directory dei file del caso: %1</translation>
    </message>
    <message>
        <source>A case file with this name already exists; it was not replaced: %1</source>
        <translation>Esiste già un file del caso con questo nome; non è stato sostituito: %1</translation>
    </message>
    <message>
        <source>Summary is missing, unreadable or too large: %1</source>
        <translation>Il riepilogo manca, non è leggibile o è troppo grande: %1</translation>
    </message>
    <message>
        <source>Could not read summary: %1</source>
        <translation>Impossibile leggere il riepilogo: %1</translation>
    </message>
    <message>
        <source>Could not save summary: %1</source>
        <translation>Impossibile salvare il riepilogo: %1</translation>
    </message>
    <message>
        <source>Summary read-back verification failed: %1</source>
        <translation>Verifica per rilettura del riepilogo non riuscita: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or is not a file: %1</source>
        <translation>L&apos;archivio del file del caso manca, è un collegamento o non è un file: %1</translation>
    </message>
    <message>
        <source>The removal could not be recorded in the case, so nothing was deleted: %1</source>
        <translation>Non è stato possibile registrare l&apos;eliminazione nel caso, quindi non è stato eliminato nulla: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted, but its removal could not be recorded in the case: %2</source>
        <translation>La copia di &quot;%1&quot; nel caso è stata eliminata definitivamente, ma non è stato possibile registrarne l&apos;eliminazione nel caso: %2</translation>
    </message>
    <message>
        <source>
The removal could not be recorded in the case: %1</source>
        <translation>
Non è stato possibile registrare l&apos;eliminazione nel caso: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted. Its removal is recorded in the case, and the case report lists it.</source>
        <translation>La copia di &quot;%1&quot; nel caso è stata eliminata definitivamente. L&apos;eliminazione è registrata nel caso e il report del caso la elenca.</translation>
    </message>
</context>
<context>
    <name>CaseFileTimestampDialog</name>
    <message>
        <source>Could not load blockchain viewer.</source>
        <translation>Impossibile caricare il visualizzatore blockchain.</translation>
    </message>
</context>
<context>
    <name>CaseFilesModel</name>
    <message>
        <source>Please wait for the current file operation to finish.</source>
        <translation>Attendi il completamento dell&apos;operazione sul file in corso.</translation>
    </message>
    <message>
        <source>Files can only be changed in an open, idle case.</source>
        <translation>I file possono essere modificati solo in un caso aperto e inattivo.</translation>
    </message>
    <message>
        <source>Preparing file operation...</source>
        <translation>Preparazione dell&apos;operazione sul file...</translation>
    </message>
    <message>
        <source>File operation failed: %1</source>
        <translation>Operazione sul file non riuscita: %1</translation>
    </message>
    <message>
        <source>File operation failed unexpectedly. The original was preserved unless the verified import had already completed.</source>
        <translation>L&apos;operazione sul file non è riuscita in modo imprevisto. L&apos;originale è stato conservato, a meno che l&apos;importazione verificata non fosse già stata completata.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>File operation stopped</source>
        <translation>Operazione sul file interrotta</translation>
    </message>
    <message>
        <source>Stopping safely...</source>
        <translation>Interruzione sicura in corso...</translation>
    </message>
    <message>
        <source>The selected file is not listed in this case.</source>
        <translation>Il file selezionato non è elencato in questo caso.</translation>
    </message>
    <message>
        <source>Could not show the case file archive in the file manager: %1</source>
        <translation>Impossibile mostrare l&apos;archivio del file del caso nel file manager: %1</translation>
    </message>
</context>
<context>
    <name>CaseFilesPanel</name>
    <message>
        <source>Timestamp info</source>
        <translation>Informazioni sulla marca temporale</translation>
    </message>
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
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>The file archive could not be shown in its folder.</source>
        <translation>Impossibile mostrare l&apos;archivio del file nella sua cartella.</translation>
    </message>
    <message>
        <source>The file could not be imported.</source>
        <translation>Impossibile importare il file.</translation>
    </message>
    <message>
        <source>The case file could not be removed.</source>
        <translation>Impossibile rimuovere il file del caso.</translation>
    </message>
    <message>
        <source>Warning: All files added here are saved in the case and will be accessible to anyone who receives the exported case.</source>
        <translation>Attenzione: tutti i file aggiunti qui vengono salvati nel caso e saranno accessibili a chiunque riceva il caso esportato.</translation>
    </message>
    <message>
        <source>Read-only. Open shows the file archive in its folder.</source>
        <translation>Sola lettura. Apri mostra l&apos;archivio del file nella sua cartella.</translation>
    </message>
    <message>
        <source>File changes are saved immediately.</source>
        <translation>Le modifiche ai file vengono salvate immediatamente.</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>AGGIUNGI FILE</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>COMMENTO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>DIMENSIONE</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>AGGIUNTO</translation>
    </message>
    <message>
        <source>Show file archive in folder</source>
        <translation>Mostra l&apos;archivio del file nella cartella</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>No files added yet. Drop files here or choose ADD FILES.</source>
        <translation>Nessun file aggiunto. Trascina qui i file o scegli AGGIUNGI FILE.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Nessun file aggiunto.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Add case files</source>
        <translation>Aggiungi file al caso</translation>
    </message>
    <message>
        <source>ADD CASE FILE</source>
        <translation>AGGIUNGI FILE AL CASO</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Optional comment</source>
        <translation>Commento facoltativo</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTA</translation>
    </message>
    <message>
        <source>DELETE CASE FILE</source>
        <translation>ELIMINA FILE DEL CASO</translation>
    </message>
    <message>
        <source>Permanently delete the case copy of &quot;%1&quot;? The original source file is not affected.</source>
        <translation>Eliminare definitivamente la copia di &quot;%1&quot; nel caso? Il file di origine non viene modificato.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINA</translation>
    </message>
</context>
<context>
    <name>CaseForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Please enter batch URL`s!</source>
        <translation>Inserisci gli URL del blocco.</translation>
    </message>
    <message>
        <source>EDIT CASE</source>
        <translation>MODIFICA CASO</translation>
    </message>
    <message>
        <source>NEW CASE CREATION</source>
        <translation>CREAZIONE NUOVO CASO</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENERALE</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Internal Information:</source>
        <translation>Informazioni interne:</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>ID interno del caso</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>inserisci l&apos;ID interno del caso</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Nome interno del caso</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>inserisci il nome interno del caso</translation>
    </message>
    <message>
        <source>Case Owner</source>
        <translation>Titolare del caso</translation>
    </message>
    <message>
        <source>type in Case Owner</source>
        <translation>inserisci il titolare del caso</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>inserisci un commento</translation>
    </message>
    <message>
        <source>External Information:</source>
        <translation>Informazioni esterne:</translation>
    </message>
    <message>
        <source>External Case ID</source>
        <translation>ID esterno del caso</translation>
    </message>
    <message>
        <source>type in External Case ID</source>
        <translation>inserisci l&apos;ID esterno del caso</translation>
    </message>
    <message>
        <source>External Case Name</source>
        <translation>Nome esterno del caso</translation>
    </message>
    <message>
        <source>type in External Case Name</source>
        <translation>inserisci il nome esterno del caso</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Bulk Pageshot Acquisition</source>
        <translation>Acquisizione in blocco di catture di pagina</translation>
    </message>
    <message>
        <source>Dump Images</source>
        <translation>Estrai immagini</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Scarica video</translation>
    </message>
    <message>
        <source>You need to set YT-DLP path in settings</source>
        <translation>Devi impostare il percorso di YT-DLP nelle impostazioni</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUA</translation>
    </message>
    <message>
        <source>type in URL`s</source>
        <translation>inserisci gli URL</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>CREATE NEW CASE</source>
        <translation>CREA NUOVO CASO</translation>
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
        <translation>Archivio del caso non valido</translation>
    </message>
    <message>
        <source>Integrity Check Error</source>
        <translation>Errore nel controllo di integrità</translation>
    </message>
    <message>
        <source>Case Files Import Error</source>
        <translation>Errore di importazione dei file del caso</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its time stamps do not prove it:
%1</source>
        <translation>ATTENZIONE! Il caso è stato importato, ma le sue marche temporali non lo comprovano:
%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be read: %1</source>
        <translation>Impossibile leggere la marca temporale RFC 3161: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify: %1</source>
        <translation>La marca temporale RFC 3161 non supera la verifica: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified: %1</source>
        <translation>Impossibile verificare la marca temporale RFC 3161: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp missing: %1</source>
        <translation>Marca temporale RFC 3161 mancante: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its summary cannot be read: the hashes it records were not checked.</source>
        <translation>ATTENZIONE! Il caso è stato importato, ma il suo riepilogo non è leggibile: gli hash che registra non sono stati controllati.</translation>
    </message>
    <message>
        <source>Untrusted Time-Stamp Authority</source>
        <translation>Autorità TSA non attendibile</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust: %1, signed by %2 at %3</source>
        <translation>Marca temporale RFC 3161 di un’autorità di cui questo computer non si fida: %1, firmata da %2 il %3</translation>
    </message>
    <message>
        <source>Evidence file that its acquisition&apos;s hash list does not vouch for, left out of the case folder: %1</source>
        <translation>File di evidenza che l&apos;elenco degli hash della sua acquisizione non garantisce, lasciato fuori dalla cartella del caso: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but files of it differ from what was sealed:
%1</source>
        <translation>ATTENZIONE! Il caso è stato importato, ma alcuni suoi file differiscono da quanto sigillato:
%1</translation>
    </message>
</context>
<context>
    <name>CaseImportForm</name>
    <message>
        <source>PASSWORD NEEDED</source>
        <translation>PASSWORD NECESSARIA</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>inserisci la password</translation>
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
    <name>CaseImportRefusal</name>
    <message>
        <source>unsafe entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>voce non sicura: %1</translation>
    </message>
    <message>
        <source>entries that differ only in letter case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>voci che differiscono solo per maiuscole e minuscole: %1</translation>
    </message>
    <message>
        <source>the case&apos;s own name used as a folder: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>il nome proprio del caso usato come cartella: %1</translation>
    </message>
    <message>
        <source>an entry named for another case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>una voce con il nome di un altro caso: %1</translation>
    </message>
    <message>
        <source>the package&apos;s name does not match the case that it holds: it is named for %1 and holds %2</source>
        <extracomment>%1 is the case that the package&apos;s file name names, %2 the case that the package holds.</extracomment>
        <translation>il nome del pacchetto non corrisponde al caso che contiene: porta il nome di %1 e contiene %2</translation>
    </message>
    <message>
        <source>an acquisition entry without an acquisition id or not at the root: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>una voce di acquisizione senza ID di acquisizione o non nella radice: %1</translation>
    </message>
    <message>
        <source>the case database cannot be read</source>
        <translation>impossibile leggere il database del caso</translation>
    </message>
    <message>
        <source>the case database holds other cases: %1</source>
        <extracomment>%1 lists the ids of the cases.</extracomment>
        <translation>il database del caso contiene altri casi: %1</translation>
    </message>
    <message>
        <source>the acquisition records cannot be read</source>
        <translation>impossibile leggere i record dell&apos;acquisizione</translation>
    </message>
    <message>
        <source>an acquisition record of another acquisition: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>un record di un&apos;altra acquisizione: %1</translation>
    </message>
    <message>
        <source>the evidence records cannot be read</source>
        <translation>impossibile leggere i record delle evidenze</translation>
    </message>
    <message>
        <source>an evidence id not in its form: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>un ID di evidenza non nella sua forma: %1</translation>
    </message>
    <message>
        <source>%1 could not be extracted</source>
        <extracomment>%1 is an archive&apos;s file name.</extracomment>
        <translation>impossibile estrarre %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the package&apos;s file name, %2 the archive library&apos;s reason.</extracomment>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>the package&apos;s file name names no case: %1</source>
        <extracomment>%1 is the package&apos;s file name.</extracomment>
        <translation>il nome file del pacchetto non nomina alcun caso: %1</translation>
    </message>
    <message>
        <source>the package lacks %1</source>
        <extracomment>%1 lists the names of the missing entries.</extracomment>
        <translation>al pacchetto manca %1</translation>
    </message>
    <message>
        <source>an empty entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>una voce vuota: %1</translation>
    </message>
    <message>
        <source>the package could not be read</source>
        <translation>impossibile leggere il pacchetto</translation>
    </message>
    <message>
        <source>an acquisition package without its database and evidence: %1</source>
        <extracomment>%1 is the acquisition package&apos;s file name.</extracomment>
        <translation>un pacchetto di acquisizione senza il suo database e le sue evidenze: %1</translation>
    </message>
    <message>
        <source>an empty evidence package: %1</source>
        <extracomment>%1 is the evidence package&apos;s file name.</extracomment>
        <translation>un pacchetto di evidenza vuoto: %1</translation>
    </message>
</context>
<context>
    <name>CaseManager</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Verify case and acquisitions</source>
        <translation>Verifica caso e acquisizioni</translation>
    </message>
    <message>
        <source>Verify all acquisitions</source>
        <translation>Verifica tutte le acquisizioni</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFERMA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Acquisizione in corso</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>Preparazione della revisione dell&apos;acquisizione</translation>
    </message>
    <message>
        <source>CASES LIST</source>
        <translation>ELENCO DEI CASI</translation>
    </message>
    <message>
        <source>New
Case</source>
        <translation>Nuovo
caso</translation>
    </message>
    <message>
        <source>Import
Case</source>
        <translation>Importa
caso</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>ACQUISITIONS CONTAINED IN THE SELECTED CASE</source>
        <translation>ACQUISIZIONI DEL CASO SELEZIONATO</translation>
    </message>
    <message>
        <source>New Web
Acquisition</source>
        <translation>Nuova acquisizione
web</translation>
    </message>
    <message>
        <source>Live Mobile
Acquisition</source>
        <translation>Acquisizione mobile
live</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Acquisizione dello schermo</translation>
    </message>
    <message>
        <source>New Mail
Acquisition</source>
        <translation>Nuova acquisizione
di posta</translation>
    </message>
    <message>
        <source>Verify integrity</source>
        <translation>Verifica integrità</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>EVIDENCE CONTAINED IN THE SELECTED ACQUISITION</source>
        <translation>EVIDENZE DELL&apos;ACQUISIZIONE SELEZIONATA</translation>
    </message>
    <message>
        <source>Email Evidences Collected:</source>
        <translation>Evidenze di posta raccolte:</translation>
    </message>
    <message>
        <source>CASE DETAILS</source>
        <translation>DETTAGLI DEL CASO</translation>
    </message>
    <message>
        <source>ACQUISITION DETAILS</source>
        <translation>DETTAGLI DELL&apos;ACQUISIZIONE</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>DETTAGLI DELL&apos;EVIDENZA</translation>
    </message>
    <message>
        <source>The selected case is closed: only an open case takes new acquisitions.</source>
        <translation>Il caso selezionato è chiuso: solo un caso aperto accetta nuove acquisizioni.</translation>
    </message>
    <message>
        <source>Select an open case first.</source>
        <translation>Selezionare prima un caso aperto.</translation>
    </message>
    <message>
        <source>A verification or the clean-up after a review is running.</source>
        <translation>È in corso una verifica o la pulizia dopo una revisione.</translation>
    </message>
    <message>
        <source>A closed case is sealed and cannot be edited.</source>
        <translation>Un caso chiuso è sigillato e non può essere modificato.</translation>
    </message>
    <message>
        <source>The files of this case cannot be written.</source>
        <translation>Non è possibile scrivere i file di questo caso.</translation>
    </message>
    <message>
        <source>A closed case is sealed: files are added to an open case.</source>
        <translation>Un caso chiuso è sigillato: i file si aggiungono a un caso aperto.</translation>
    </message>
    <message>
        <source>The case is closed already.</source>
        <translation>Il caso è già chiuso.</translation>
    </message>
    <message>
        <source>An open case has no sealed package yet: close the case first.</source>
        <translation>Un caso aperto non ha ancora un pacchetto sigillato: chiudere prima il caso.</translation>
    </message>
    <message>
        <source>A closed case is sealed: its acquisitions cannot be deleted.</source>
        <translation>Un caso chiuso è sigillato: le sue acquisizioni non possono essere eliminate.</translation>
    </message>
    <message>
        <source>This acquisition is corrupted and cannot be reviewed.</source>
        <translation>Questa acquisizione è danneggiata e non può essere revisionata.</translation>
    </message>
    <message>
        <source>An evidence export is running.</source>
        <translation>È in corso l’esportazione di un’evidenza.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>A closed case is sealed in its package: export the package instead.</source>
        <translation>Un caso chiuso è sigillato nel suo pacchetto: esportare invece il pacchetto.</translation>
    </message>
    <message>
        <source>This acquisition has no identifier to export it by.</source>
        <translation>Questa acquisizione non ha un identificativo con cui esportarla.</translation>
    </message>
    <message>
        <source>Delete the case &quot;%1&quot; (%2) with its acquisitions and case files?</source>
        <translation>Eliminare il caso &quot;%1&quot; (%2) con le acquisizioni e i file del caso?</translation>
    </message>
    <message>
        <source>Delete the acquisition &quot;%1&quot; (%2) with its evidence?</source>
        <translation>Eliminare l&apos;acquisizione &quot;%1&quot; (%2) con le sue evidenze?</translation>
    </message>
</context>
<context>
    <name>CaseTable</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>No. Acq.</source>
        <translation>N. acq.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Content altered</source>
        <translation>Contenuto alterato</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Wireshark is not found on your system. Network traffic will not be dumped. Do you want to download Wireshark?</source>
        <translation>Wireshark non è presente nel sistema. Il traffico di rete non verrà registrato. Vuoi scaricare Wireshark?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Dont Show this again</source>
        <translation>Non mostrare più</translation>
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
        <translation>CONFERMA</translation>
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
    <name>ConfirmationWeb</name>
    <message>
        <source>CLOSE</source>
        <translation>CHIUDI</translation>
    </message>
</context>
<context>
    <name>ControlWelcome</name>
    <message>
        <source>Case
Manager</source>
        <translation>Gestione
casi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <source>Unable to load preview. Select the evidence again to retry.</source>
        <translation>Impossibile caricare l&apos;anteprima. Seleziona di nuovo l&apos;evidenza per riprovare.</translation>
    </message>
</context>
<context>
    <name>DetailValue</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vuoto&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>adb could not list the devices.</source>
        <translation>adb non è riuscito a elencare i dispositivi.</translation>
    </message>
    <message>
        <source>adb could not list the devices: %1</source>
        <translation>adb non è riuscito a elencare i dispositivi: %1</translation>
    </message>
    <message>
        <source>adb was not found (%1). Install Android&apos;s adb to list and acquire devices.</source>
        <translation>adb non trovato (%1). Installa adb di Android per elencare e acquisire i dispositivi.</translation>
    </message>
</context>
<context>
    <name>DoH</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>DoH setting error, please check Your servers!</source>
        <translation>Errore nelle impostazioni DoH, controlla i tuoi server.</translation>
    </message>
    <message>
        <source>DNS over HTTPS</source>
        <translation>DNS su HTTPS</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>Sicuro con fallback</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Solo sicuro</translation>
    </message>
    <message>
        <source>type in DNS Servers</source>
        <translation>inserisci i server DNS</translation>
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
    <name>EditProxy</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>This name already exists. Please enter a non-existing name.</source>
        <translation>Questo nome esiste già. Inserisci un nome non esistente.</translation>
    </message>
    <message>
        <source>ADD NEW PROXY</source>
        <translation>AGGIUNGI NUOVO PROXY</translation>
    </message>
    <message>
        <source>MODIFY PROXY</source>
        <translation>MODIFICA PROXY</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Proxy Name</source>
        <translation>Nome del proxy</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>IP del proxy:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>IP del proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Porta del proxy</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nome utente del proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Password del proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo di proxy</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>IP pubblico</translation>
    </message>
    <message>
        <source>Exit Country</source>
        <translation>Paese di uscita</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Connessione riuscita</translation>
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
    <name>EvidenceDetail</name>
    <message>
        <source>Evidence ID:</source>
        <translation>ID evidenza:</translation>
    </message>
    <message>
        <source>Evidence Type:</source>
        <translation>Tipo di evidenza:</translation>
    </message>
    <message>
        <source>Evidence Url:</source>
        <translation>URL dell&apos;evidenza:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>Investigatore:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Exit Country/IP:</source>
        <translation>Paese/IP di uscita:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Iniziata il:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Completata il:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nome file del pacchetto:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hash SHA2_256 del file:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nome file del riepilogo:</translation>
    </message>
    <message>
        <source>Evidence Snapshot:</source>
        <translation>Istantanea dell&apos;evidenza:</translation>
    </message>
    <message>
        <source>Left Browser Url:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>URL del browser sinistro:</translation>
    </message>
    <message>
        <source>Right Browser Url:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>URL del browser destro:</translation>
    </message>
</context>
<context>
    <name>EvidencePackageExport</name>
    <message>
        <source>The evidence package could not be exported to %1.</source>
        <translation>Impossibile esportare il pacchetto dell&apos;evidenza in %1.</translation>
    </message>
</context>
<context>
    <name>EvidenceTable</name>
    <message>
        <source>Evidence ID</source>
        <translation>ID evidenza</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigatore</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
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
            <numerusform>La regola ha espanso %n elemento della pagina.</numerusform>
            <numerusform>La regola ha espanso %n elementi della pagina.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rule stopped with an error: %1</source>
        <translation>La regola si è interrotta con un errore: %1</translation>
    </message>
    <message>
        <source>The rule gave no answer: the expander script of the domain settings is missing or failed.</source>
        <translation>La regola non ha dato risposta: lo script dell’espansore delle impostazioni dei domini manca o non è riuscito.</translation>
    </message>
</context>
<context>
    <name>IntegrityDialog</name>
    <message>
        <source>Pending</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non verificato</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>Alterato</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verificato</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message>
        <source>Files checked: %1</source>
        <translation>File verificati: %1</translation>
    </message>
    <message>
        <source>Verification could not start. Close any active acquisition or review and try again.</source>
        <translation>Impossibile avviare la verifica. Chiudi qualsiasi acquisizione o revisione attiva e riprova.</translation>
    </message>
    <message>
        <source>Integrity verification</source>
        <translation>Verifica dell&apos;integrità</translation>
    </message>
    <message>
        <source>Archive password (if required)</source>
        <translation>Password dell&apos;archivio (se necessaria)</translation>
    </message>
    <message>
        <source>Acquisition %1 of %2: %3</source>
        <translation>Acquisizione %1 di %2: %3</translation>
    </message>
    <message>
        <source>Preparing verification: %1</source>
        <translation>Preparazione della verifica: %1</translation>
    </message>
    <message>
        <source>Acquisitions checked: %1 of %2</source>
        <translation>Acquisizioni verificate: %1 di %2</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Untrusted authority</source>
        <translation>Autorità non attendibile</translation>
    </message>
    <message>
        <source>No time stamp</source>
        <translation>Nessuna marca temporale</translation>
    </message>
    <message>
        <source>The case package is protected by a password: type it to verify the case.</source>
        <translation>Il pacchetto del caso è protetto da una password: digitala per verificare il caso.</translation>
    </message>
</context>
<context>
    <name>IntegrityVerifier</name>
    <message>
        <source>Temporary verification files could not be deleted: %1</source>
        <translation>Impossibile eliminare i file temporanei di verifica: %1</translation>
    </message>
    <message>
        <source>The integrity status could not be saved. The result is available for this session only.</source>
        <translation>Impossibile salvare lo stato di integrità. Il risultato è disponibile solo per questa sessione.</translation>
    </message>
    <message>
        <source>Missing or invalid file</source>
        <translation>File mancante o non valido</translation>
    </message>
    <message>
        <source>File size mismatch (recorded / actual)</source>
        <translation>Dimensione del file non corrispondente (registrata / effettiva)</translation>
    </message>
    <message>
        <source>Hash mismatch (recorded / actual)</source>
        <translation>Hash non corrispondente (registrato / effettivo)</translation>
    </message>
    <message>
        <source>Original hash unavailable</source>
        <translation>Hash originale non disponibile</translation>
    </message>
    <message>
        <source>Hash list unavailable</source>
        <translation>Elenco degli hash non disponibile</translation>
    </message>
    <message>
        <source>Invalid hash list</source>
        <translation>Elenco degli hash non valido</translation>
    </message>
    <message>
        <source>File not recorded in the hash list</source>
        <translation>File non registrato nell&apos;elenco degli hash</translation>
    </message>
    <message>
        <source>Unsafe or duplicate archive entry</source>
        <translation>Voce dell&apos;archivio non sicura o duplicata</translation>
    </message>
    <message>
        <source>A valid archive password is required</source>
        <translation>È necessaria una password valida per l&apos;archivio</translation>
    </message>
    <message>
        <source>Not enough temporary disk space</source>
        <translation>Spazio temporaneo su disco insufficiente</translation>
    </message>
    <message>
        <source>Cannot create temporary verification files</source>
        <translation>Impossibile creare i file temporanei di verifica</translation>
    </message>
    <message>
        <source>File could not be read</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>File changed during verification</source>
        <translation>Il file è cambiato durante la verifica</translation>
    </message>
    <message>
        <source>Verification cancelled</source>
        <translation>Verifica annullata</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of the summary missing</source>
        <translation>Marca temporale RFC 3161 del riepilogo mancante</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify for the summary</source>
        <translation>La marca temporale RFC 3161 del riepilogo non supera la verifica</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified here</source>
        <translation>Impossibile verificare qui la marca temporale RFC 3161</translation>
    </message>
    <message>
        <source>Archive could not be extracted</source>
        <translation>Impossibile estrarre l&apos;archivio</translation>
    </message>
    <message>
        <source>Additional issues: %1</source>
        <translation>Altri problemi: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust</source>
        <translation>Marca temporale RFC 3161 di un’autorità di cui questo computer non si fida</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file (sealed / actual)</source>
        <translation>La copia nella cartella del caso differisce dal file sigillato (sigillato / effettivo)</translation>
    </message>
    <message>
        <source>The archive password is wrong</source>
        <translation>La password dell&apos;archivio è errata</translation>
    </message>
    <message>
        <source>%1 recorded: %2</source>
        <translation>%1 registrato: %2</translation>
    </message>
    <message>
        <source>%1 actual: %2</source>
        <translation>%1 effettivo: %2</translation>
    </message>
    <message>
        <source>Chain of custody row %1: %2</source>
        <translation>Riga %1 della catena di custodia: %2</translation>
    </message>
    <message>
        <source>File named by the chain of custody is not in the package</source>
        <translation>Un file indicato dalla catena di custodia non è nel pacchetto</translation>
    </message>
    <message>
        <source>File differs from its chain-of-custody record (recorded / actual)</source>
        <translation>Il file differisce dalla sua registrazione nella catena di custodia (registrato / effettivo)</translation>
    </message>
    <message>
        <source>Evidence file named by no row of the chain of custody</source>
        <translation>File di evidenza non indicato da alcuna riga della catena di custodia</translation>
    </message>
    <message>
        <source>The chain of custody could not be read</source>
        <translation>Non è stato possibile leggere la catena di custodia</translation>
    </message>
    <message>
        <source>Sealed without an RFC 3161 time stamp</source>
        <translation>Sigillato senza marca temporale RFC 3161</translation>
    </message>
    <message>
        <source>Its blockchain time stamp failed too: %1</source>
        <translation>Anche la marca temporale blockchain non è riuscita: %1</translation>
    </message>
</context>
<context>
    <name>KalventController</name>
    <message>
        <source>Checking...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>PROCESSED %1 of %2 next url: %3</source>
        <translation>ELABORATI %1 di %2, URL successivo: %3</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Acquisizione in corso</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>Chiusura del caso</translation>
    </message>
    <message>
        <source>CASE NOT CLOSED</source>
        <translation>CASO NON CHIUSO</translation>
    </message>
    <message>
        <source>The acquisition of the automated run was sealed, but its case %1 could not be closed: the case stays open and nothing was published.

%2</source>
        <translation>L&apos;acquisizione dell&apos;esecuzione automatica è stata sigillata, ma non è stato possibile chiudere il relativo caso %1: il caso resta aperto e non è stato pubblicato nulla.

%2</translation>
    </message>
    <message>
        <source>Creating File Hashes
%1%</source>
        <translation>Creazione degli hash dei file
%1%</translation>
    </message>
    <message>
        <source>Case hash list creation failed. Original files were preserved.</source>
        <translation>Creazione dell&apos;elenco degli hash del caso non riuscita. I file originali sono stati conservati.</translation>
    </message>
    <message>
        <source>Compressing Case
Archive %1%</source>
        <translation>Compressione dell&apos;archivio
del caso %1%</translation>
    </message>
    <message>
        <source>Case archive creation failed. Original files were preserved.</source>
        <translation>Creazione dell&apos;archivio del caso non riuscita. I file originali sono stati conservati.</translation>
    </message>
    <message>
        <source>Calculating Archive
Hash...</source>
        <translation>Calcolo dell&apos;hash
dell&apos;archivio...</translation>
    </message>
    <message>
        <source>Creating Report...</source>
        <translation>Creazione del report...</translation>
    </message>
    <message>
        <source>Timestamping...</source>
        <translation>Marcatura temporale...</translation>
    </message>
    <message>
        <source>Case package creation failed. Source files were preserved.</source>
        <translation>Creazione del pacchetto del caso non riuscita. I file di origine sono stati conservati.</translation>
    </message>
    <message>
        <source>Compressing Case
%1%</source>
        <translation>Compressione del caso
%1%</translation>
    </message>
    <message>
        <source>Case package validation failed. Source files were preserved.</source>
        <translation>Convalida del pacchetto del caso non riuscita. I file di origine sono stati conservati.</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Pulizia in corso...</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>ATTENDERE</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been deleted.</source>
        <translation>È in corso un&apos;altra operazione sui file del caso. Il caso non è stato eliminato.</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>Caricamento dei dati</translation>
    </message>
    <message>
        <source>Reading Cases
%1%</source>
        <translation>Lettura dei casi
%1%</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Data folder does not exist! Please check settings.</source>
        <translation>La cartella dei dati non esiste. Controlla le impostazioni.</translation>
    </message>
    <message>
        <source>Please wait for the case file operation to finish, or cancel it first.</source>
        <translation>Attendi il completamento dell&apos;operazione sui file del caso oppure annullala prima.</translation>
    </message>
    <message>
        <source>Unable to load comment. Select the evidence again to retry.</source>
        <translation>Impossibile caricare il commento. Seleziona di nuovo l&apos;evidenza per riprovare.</translation>
    </message>
    <message>
        <source>The case id is not a valid folder name. The case has not been closed.</source>
        <translation>L&apos;ID del caso non è un nome di cartella valido. Il caso non è stato chiuso.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been closed.</source>
        <translation>È in corso un&apos;altra operazione sui file del caso. Il caso non è stato chiuso.</translation>
    </message>
    <message>
        <source>CASE CLOSURE INTERRUPTED</source>
        <translation>CHIUSURA DEL CASO INTERROTTA</translation>
    </message>
    <message>
        <source>An earlier closure of this case was interrupted and could not be finished or undone. Nothing was changed.
%1</source>
        <translation>Una precedente chiusura di questo caso è stata interrotta e non è stato possibile completarla né annullarla. Non è stato modificato nulla.
%1</translation>
    </message>
    <message>
        <source>CASE CLOSED</source>
        <translation>CASO CHIUSO</translation>
    </message>
    <message>
        <source>An interrupted closure of this case was finished; its package is complete.
File: %1</source>
        <translation>Una chiusura interrotta di questo caso è stata completata; il suo pacchetto è completo.
File: %1</translation>
    </message>
    <message>
        <source>CASE NOT OPEN</source>
        <translation>CASO NON APERTO</translation>
    </message>
    <message>
        <source>Only an open case can be closed. This case is &quot;%1&quot;; nothing was changed.</source>
        <translation>Solo un caso aperto può essere chiuso. Lo stato di questo caso è &quot;%1&quot;; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>NOT ENOUGH SPACE</source>
        <translation>SPAZIO INSUFFICIENTE</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp</source>
        <translation>marca temporale RFC 3161</translation>
    </message>
    <message>
        <source>blockchain time stamp</source>
        <translation>marca temporale su blockchain</translation>
    </message>
    <message>
        <source>The inner payload metadata was unavailable; the ZIP comment was omitted.</source>
        <translation>I metadati del contenuto interno non erano disponibili; il commento ZIP è stato omesso.</translation>
    </message>
    <message>
        <source>The case report could not be made: %1. The case was not closed; original files were preserved.</source>
        <translation>Impossibile generare il report del caso: %1. Il caso non è stato chiuso; i file originali sono stati conservati.</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>Mancante: %1.</translation>
    </message>
    <message>
        <source>The case was saved successfully, but its ZIP comment could not be added.
File: %1
%2</source>
        <translation>Il caso è stato salvato correttamente, ma non è stato possibile aggiungere il commento ZIP.
File: %1
%2</translation>
    </message>
    <message>
        <source>The case was saved successfully, but a time stamp could not be obtained.
File: %1</source>
        <translation>Il caso è stato salvato correttamente, ma non è stato possibile ottenere una marca temporale.
File: %1</translation>
    </message>
    <message>
        <source>CASE CLOSED WITH WARNING</source>
        <translation>CASO CHIUSO CON AVVISI</translation>
    </message>
    <message>
        <source>
Case %1: %2.
The record is kept as %3.</source>
        <translation>
Caso %1: %2.
Il record è conservato come %3.</translation>
    </message>
    <message>
        <source>An interrupted closure could not be finished or undone; its files were left as they are.
%1</source>
        <translation>Non è stato possibile completare né annullare una chiusura interrotta; i suoi file sono stati lasciati come sono.
%1</translation>
    </message>
    <message>
        <source>CASE NEEDS ATTENTION</source>
        <translation>IL CASO RICHIEDE ATTENZIONE</translation>
    </message>
    <message>
        <source>The record of an interrupted closure did not match its case, so nothing of the case was changed and the record was set aside. Check the case before you close it.
%1</source>
        <translation>Il record di una chiusura interrotta non corrispondeva al suo caso, quindi non è stato modificato nulla del caso e il record è stato messo da parte. Controlla il caso prima di chiuderlo.
%1</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 cannot be read, so the case cannot be closed; nothing was changed.
%2
Set the record aside to close the case again: it is kept under another name.</source>
        <translation>Il record di una chiusura interrotta del caso %1 non è leggibile, quindi il caso non può essere chiuso; non è stato modificato nulla.
%2
Metti da parte il record per chiudere di nuovo il caso: verrà conservato con un altro nome.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The record was not set aside.</source>
        <translation>È in corso un&apos;altra operazione sui file del caso. Il record non è stato messo da parte.</translation>
    </message>
    <message>
        <source>NOTHING SET ASIDE</source>
        <translation>NULLA MESSO DA PARTE</translation>
    </message>
    <message>
        <source>Case %1 has no record of an interrupted closure.</source>
        <translation>Il caso %1 non ha alcun record di una chiusura interrotta.</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 can be read now; the next closure of the case resolves it.</source>
        <translation>Il record di una chiusura interrotta del caso %1 ora è leggibile; la prossima chiusura del caso lo risolverà.</translation>
    </message>
    <message>
        <source>RECORD SET ASIDE</source>
        <translation>RECORD MESSO DA PARTE</translation>
    </message>
    <message>
        <source>The record of the interrupted closure of case %1 is kept as %2; nothing else was changed. Check the case before you close it.</source>
        <translation>Il record della chiusura interrotta del caso %1 è conservato come %2; non è stato modificato nient&apos;altro. Controlla il caso prima di chiuderlo.</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Errore di importazione</translation>
    </message>
    <message>
        <source>Open Case Archive</source>
        <translation>Apri archivio del caso</translation>
    </message>
    <message>
        <source>Case Archive (*.zip)</source>
        <translation>Archivio del caso (*.zip)</translation>
    </message>
    <message>
        <source>Importing Case</source>
        <translation>Importazione del caso</translation>
    </message>
    <message>
        <source>Invalid Case Archive</source>
        <translation>Archivio del caso non valido</translation>
    </message>
    <message>
        <source>Extracting
%1%</source>
        <translation>Estrazione
%1%</translation>
    </message>
    <message>
        <source>The case package was refused and nothing of it was imported: %1</source>
        <translation>Il pacchetto del caso è stato rifiutato e non ne è stato importato nulla: %1</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri directory</translation>
    </message>
    <message>
        <source>Exporting case</source>
        <translation>Esportazione del caso</translation>
    </message>
    <message>
        <source>Exporting acquisition</source>
        <translation>Esportazione dell&apos;acquisizione</translation>
    </message>
    <message>
        <source>Exporting evidence package</source>
        <translation>Esportazione del pacchetto di evidenze</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>NON DISPONIBILE</translation>
    </message>
    <message>
        <source>This command is not available in this version.</source>
        <translation>Questo comando non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Creating Forensic
Acquisition Package</source>
        <translation>Creazione del pacchetto
di acquisizione forense</translation>
    </message>
    <message>
        <source>ACQUISITION RECOVERY REQUIRED</source>
        <translation>RIPRISTINO DELL&apos;ACQUISIZIONE NECESSARIO</translation>
    </message>
    <message>
        <source>The acquisition database is missing. Original files were preserved, and the acquisition remains listed as corrupted so it can be recovered or removed explicitly.</source>
        <translation>Il database dell&apos;acquisizione manca. I file originali sono stati conservati e l&apos;acquisizione resta elencata come danneggiata, in modo che possa essere ripristinata o rimossa esplicitamente.</translation>
    </message>
    <message>
        <source>Removing Temporary Domain Data</source>
        <translation>Rimozione dei dati temporanei del dominio</translation>
    </message>
    <message>
        <source>Creating Archive
%1%</source>
        <translation>Creazione dell&apos;archivio
%1%</translation>
    </message>
    <message>
        <source>Creating Report</source>
        <translation>Creazione del report</translation>
    </message>
    <message>
        <source>The acquisition archive could not be created. Original acquisition files were preserved.</source>
        <translation>Impossibile creare l&apos;archivio dell&apos;acquisizione. I file originali dell&apos;acquisizione sono stati conservati.</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGING FAILED</source>
        <translation>CREAZIONE DEL PACCHETTO DI ACQUISIZIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>ACQUISITION FINALIZATION FAILED</source>
        <translation>FINALIZZAZIONE DELL&apos;ACQUISIZIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>The acquisition could not be finalized. Original evidence packages and source files were preserved, and the acquisition remains listed as corrupted for recovery.</source>
        <translation>Impossibile finalizzare l&apos;acquisizione. I pacchetti di evidenze originali e i file di origine sono stati conservati e l&apos;acquisizione resta elencata come danneggiata per il ripristino.</translation>
    </message>
    <message>
        <source>Temporary domain data could not be removed, but the acquisition was archived successfully. The retained temporary data will be removed after review if possible, or it can be removed after closing the application.
%1</source>
        <translation>Impossibile rimuovere i dati temporanei del dominio, ma l&apos;acquisizione è stata archiviata correttamente. I dati temporanei conservati verranno rimossi dopo la revisione, se possibile, oppure potranno essere rimossi dopo la chiusura dell&apos;applicazione.
%1</translation>
    </message>
    <message>
        <source>Acquisition: %1

Saved archive:
%2</source>
        <translation>Acquisizione: %1

Archivio salvato:
%2</translation>
    </message>
    <message>
        <source>

Packaging error report inside the archive:
%1</source>
        <translation>

Report degli errori di creazione del pacchetto all&apos;interno dell&apos;archivio:
%1</translation>
    </message>
    <message>
        <source>

Acquisition error log:
%1</source>
        <translation>

Log degli errori dell&apos;acquisizione:
%1</translation>
    </message>
    <message>
        <source>ACQUISITION COMPLETED WITH WARNINGS</source>
        <translation>ACQUISIZIONE COMPLETATA CON AVVISI</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>La finestra selezionata non è disponibile. Seleziona un&apos;altra applicazione.</translation>
    </message>
    <message>
        <source>Acquisition could not start</source>
        <translation>Impossibile avviare l&apos;acquisizione</translation>
    </message>
    <message>
        <source>The acquisition startup connection could not be created. Please try starting the acquisition again.</source>
        <translation>Impossibile creare la connessione di avvio dell&apos;acquisizione. Prova ad avviare di nuovo l&apos;acquisizione.</translation>
    </message>
    <message>
        <source>The selected application or screen could not be recorded. Try again or select another source.</source>
        <translation>Impossibile registrare l&apos;applicazione o lo schermo selezionato. Riprova o seleziona un&apos;altra sorgente.</translation>
    </message>
    <message>
        <source>A screen acquisition is already starting. Please wait.</source>
        <translation>È già in fase di avvio un&apos;acquisizione dello schermo. Attendi.</translation>
    </message>
    <message>
        <source>The failed acquisition files could not be removed. Please try again.</source>
        <translation>Impossibile rimuovere i file dell&apos;acquisizione non riuscita. Riprova.</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>È in corso un&apos;acquisizione. Completala in Quorvex prima di spegnere, riavviare o disconnetterti.</translation>
    </message>
    <message>
        <source>Acquisition cancelled</source>
        <translation>Acquisizione annullata</translation>
    </message>
    <message>
        <source>Cleaning Up Previous Acquisition Review</source>
        <translation>Pulizia della revisione dell&apos;acquisizione precedente</translation>
    </message>
    <message>
        <source>REVIEW REFUSED</source>
        <translation>REVISIONE RIFIUTATA</translation>
    </message>
    <message>
        <source>Browsing Acquisition</source>
        <translation>Esplorazione dell&apos;acquisizione</translation>
    </message>
    <message>
        <source>This acquisition was packaged with warnings. Only available evidence and retained files can be shown; the review may be incomplete. Original source files and packages have been preserved. See %1 inside the acquisition ZIP for packaging details.</source>
        <translation>Questa acquisizione è stata inserita nel pacchetto con avvisi. È possibile mostrare solo le evidenze disponibili e i file conservati; la revisione potrebbe essere incompleta. I file di origine e i pacchetti originali sono stati conservati. Per i dettagli sulla creazione del pacchetto consulta %1 nello ZIP dell&apos;acquisizione.</translation>
    </message>
    <message>
        <source>

%1 package extraction issue(s) occurred. Exact paths and reasons are recorded in the application log.</source>
        <translation>

Si sono verificati %1 problemi di estrazione dei pacchetti. I percorsi esatti e i motivi sono registrati nel log dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>INCOMPLETE ACQUISITION REVIEW</source>
        <translation>REVISIONE DELL&apos;ACQUISIZIONE INCOMPLETA</translation>
    </message>
    <message>
        <source>Cancelling Acquisition Review</source>
        <translation>Annullamento della revisione dell&apos;acquisizione</translation>
    </message>
    <message>
        <source>Acquisition Review Cleanup Failed</source>
        <translation>Pulizia della revisione dell&apos;acquisizione non riuscita</translation>
    </message>
    <message>
        <source>CLEANUP ERROR</source>
        <translation>ERRORE DI PULIZIA</translation>
    </message>
    <message>
        <source>Acquisition review files could not be cleaned up. Please close the application and try again.</source>
        <translation>Impossibile pulire i file di revisione dell&apos;acquisizione. Chiudi l&apos;applicazione e riprova.</translation>
    </message>
    <message>
        <source>Finishing Acquisition Review</source>
        <translation>Completamento della revisione dell&apos;acquisizione</translation>
    </message>
    <message>
        <source>Acquisition review cleanup is still in progress. Please try again shortly.</source>
        <translation>La pulizia della revisione dell&apos;acquisizione è ancora in corso. Riprova tra poco.</translation>
    </message>
    <message>
        <source>The package %1 was refused and nothing of it was unpacked: %2</source>
        <translation>Il pacchetto %1 è stato rifiutato e non ne è stato estratto nulla: %2</translation>
    </message>
    <message>
        <source>Extracting Case
%1</source>
        <translation>Estrazione del caso
%1</translation>
    </message>
    <message>
        <source>Extracting Acquisition
%1%</source>
        <translation>Estrazione dell&apos;acquisizione
%1%</translation>
    </message>
    <message>
        <source>Extracting Evidence
%1 of %2 - %3%</source>
        <translation>Estrazione delle evidenze
%1 di %2 - %3%</translation>
    </message>
    <message>
        <source>The evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>Impossibile estrarre il pacchetto di evidenze. Verranno comunque mostrati i file conservati disponibili.</translation>
    </message>
    <message>
        <source>The inner evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>Impossibile estrarre l&apos;archivio interno dell&apos;evidenza. L&apos;anteprima o i file potrebbero non essere disponibili.</translation>
    </message>
    <message>
        <source>Extracting Mail
%1 of %2 - %3%</source>
        <translation>Estrazione della posta
%1 di %2 - %3%</translation>
    </message>
    <message>
        <source>The mail evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>Impossibile estrarre il pacchetto di evidenze di posta. Verranno comunque mostrati i file conservati disponibili.</translation>
    </message>
    <message>
        <source>The inner mail evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>Impossibile estrarre l&apos;archivio interno dell&apos;evidenza di posta. L&apos;anteprima o i file potrebbero non essere disponibili.</translation>
    </message>
    <message>
        <source>EXPORT FINISHED</source>
        <translation>ESPORTAZIONE COMPLETATA</translation>
    </message>
    <message>
        <source>The case package was written to:
%1</source>
        <translation>Il pacchetto del caso è stato scritto in:
%1</translation>
    </message>
    <message>
        <source>The acquisition package was written to:
%1</source>
        <translation>Il pacchetto dell&apos;acquisizione è stato scritto in:
%1</translation>
    </message>
    <message>
        <source>The evidence package was written to:
%1</source>
        <translation>Il pacchetto dell&apos;evidenza è stato scritto in:
%1</translation>
    </message>
    <message>
        <source>Review could not start</source>
        <translation>Impossibile avviare la revisione</translation>
    </message>
    <message>
        <source>The browser could not be started. Please try opening the acquisition again.</source>
        <translation>Impossibile avviare il browser. Riapri l&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Case archive creation failed: an import would refuse it (%1). Original files were preserved.</source>
        <translation>Creazione dell&apos;archivio del caso non riuscita: un&apos;importazione lo rifiuterebbe (%1). I file originali sono stati conservati.</translation>
    </message>
    <message>
        <source>Review ended unexpectedly</source>
        <translation>Revisione interrotta</translation>
    </message>
    <message>
        <source>The review window ended unexpectedly. The acquisition&apos;s files are untouched: a review only reads them. You can open the review again.</source>
        <translation>La finestra di revisione è terminata in modo imprevisto. I file dell&apos;acquisizione sono intatti: una revisione si limita a leggerli. Puoi riaprire la revisione.</translation>
    </message>
    <message>
        <source>The import&apos;s working folder could not be created.</source>
        <translation>Impossibile creare la cartella di lavoro dell&apos;importazione.</translation>
    </message>
    <message>
        <source>The export&apos;s working folder could not be created.</source>
        <translation>Impossibile creare la cartella di lavoro dell&apos;esportazione.</translation>
    </message>
    <message>
        <source>You need at least %1 MiB free space on your drive</source>
        <translation>Servono almeno %1 MiB di spazio libero sull&apos;unità</translation>
    </message>
    <message>
        <source>CASE EXPORT FAILED</source>
        <translation>ESPORTAZIONE DEL CASO NON RIUSCITA</translation>
    </message>
    <message>
        <source>ACQUISITION EXPORT FAILED</source>
        <translation>ESPORTAZIONE DELL&apos;ACQUISIZIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>EVIDENCE EXPORT FAILED</source>
        <translation>ESPORTAZIONE DELL&apos;EVIDENZA NON RIUSCITA</translation>
    </message>
    <message>
        <source>INTERRUPTED ACQUISITION NOT SEALED</source>
        <translation>ACQUISIZIONE INTERROTTA NON SIGILLATA</translation>
    </message>
    <message>
        <source>An acquisition that was interrupted when the case manager ended cannot be sealed: its record %1 cannot be read (%2). Its files were left as they are.</source>
        <translation>Un&apos;acquisizione interrotta alla chiusura della gestione casi non può essere sigillata: il suo record %1 non può essere letto (%2). I suoi file sono stati lasciati come sono.</translation>
    </message>
    <message>
        <source>Sealing an Interrupted Acquisition</source>
        <translation>Sigillatura di un&apos;acquisizione interrotta</translation>
    </message>
    <message>
        <source>Waiting for the Browser of an Interrupted Acquisition to End</source>
        <translation>In attesa che termini il browser di un&apos;acquisizione interrotta</translation>
    </message>
    <message>
        <source>ACQUISITION NOT SEALED</source>
        <translation>ACQUISIZIONE NON SIGILLATA</translation>
    </message>
    <message>
        <source>An acquisition of this case is not sealed yet: its browser or its sealing still runs, or the case manager ended before it was sealed and seals it at its next start. The case has not been closed.
%1</source>
        <translation>Un&apos;acquisizione di questo caso non è ancora sigillata: il suo browser o la sua sigillatura sono ancora in corso, oppure la gestione casi si è chiusa prima di sigillarla e la sigillerà al prossimo avvio. Il caso non è stato chiuso.
%1</translation>
    </message>
    <message>
        <source>Comparing %1 with its seal
%2%</source>
        <translation>Confronto di %1 con il suo sigillo
%2%</translation>
    </message>
    <message>
        <source>Acquisition %1:</source>
        <translation>Acquisizione %1:</translation>
    </message>
    <message>
        <source>Files of an acquisition of this case differ from what its sealing recorded, or cannot be compared with it. The case has not been closed and nothing of it was changed.
%1</source>
        <translation>Alcuni file di un&apos;acquisizione di questo caso differiscono da quanto registrato dalla sua sigillatura, o non possono esservi confrontati. Il caso non è stato chiuso e nulla di esso è stato modificato.
%1</translation>
    </message>
    <message>
        <source>The case that you are trying to import is already in your case manager.
Remove that case before you try again.</source>
        <translation>Il caso che si sta cercando di importare è già nel gestore dei casi.
Rimuovere quel caso prima di riprovare.</translation>
    </message>
</context>
<context>
    <name>KalventTextField</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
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
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Please enter %1</source>
        <translation>Inserisci %1</translation>
    </message>
</context>
<context>
    <name>LateCustodyRows</name>
    <message>
        <source>The chain of custody could not record %1: %2</source>
        <translation>La catena di custodia non ha potuto registrare %1: %2</translation>
    </message>
    <message>
        <source>The user-activity logs of the chain of custody could not be continued with the rows that the case manager adds after the session: %1</source>
        <translation>I registri delle attività utente della catena di custodia non hanno potuto essere completati con le righe che la gestione casi aggiunge dopo la sessione: %1</translation>
    </message>
</context>
<context>
    <name>MailAcquisitionForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Please enter mail server!</source>
        <translation>Inserisci il server di posta.</translation>
    </message>
    <message>
        <source>Please enter mail user!</source>
        <translation>Inserisci l&apos;utente di posta.</translation>
    </message>
    <message>
        <source>Please enter mail password!</source>
        <translation>Inserisci la password di posta.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Connection Successful</source>
        <translation>Connessione riuscita</translation>
    </message>
    <message>
        <source>NEW MAIL ACQUISITION (BETA)</source>
        <translation>NUOVA ACQUISIZIONE DI POSTA (BETA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID acquisizione</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>inserisci l&apos;ID acquisizione</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigatore</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>inserisci l&apos;investigatore</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nome acquisizione</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>inserisci il nome dell&apos;acquisizione</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>inserisci un commento</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>type in server</source>
        <translation>inserisci il server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>type in port</source>
        <translation>inserisci la porta</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>type in user name</source>
        <translation>inserisci il nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>type in password</source>
        <translation>inserisci la password</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>VERIFICA</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Opzioni di acquisizione:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Registrazione video</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Salva online ogni report di evidenza</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Se attivata, ogni report di evidenza generato durante l&apos;acquisizione verrà salvato online e sarà recuperabile da chiunque disponga dell&apos;URL o del codice QR stampati nel report.
Il report dell&apos;evidenza include il titolare dell&apos;evidenza selezionato nel tuo profilo utente online.
Questa opzione non è reversibile, perché ciò comprometterebbe l&apos;integrità della catena di custodia e l&apos;impronta non corrisponderebbe più.
Una volta creato, il report dell&apos;evidenza non può più essere modificato senza invalidare l&apos;integrità dell&apos;intera evidenza</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Marca temporale delle evidenze in tempo reale</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Controlla la marcatura temporale delle singole evidenze durante l&apos;acquisizione. Se disattivata, per le evidenze vengono saltate sia la marcatura temporale FreeTSA sia quella su blockchain; l&apos;acquisizione stessa riceve comunque la marca temporale al momento della finalizzazione.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>AVVIA NUOVA ACQUISIZIONE</translation>
    </message>
    <message>
        <source>Login Refused</source>
        <translation>Accesso rifiutato</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dear User, a minimum of 8GB ram and 4 cores are required to run this Application. Your actual resources are: %2 GB ram and %1 cores.</source>
        <translation>Gentile utente, per eseguire questa applicazione sono necessari almeno 8 GB di RAM e 4 core. Le tue risorse attuali sono: %2 GB di RAM e %1 core.</translation>
    </message>
    <message>
        <source>Only one instance allowed</source>
        <translation>È consentita una sola istanza</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Nessuna connessione a Internet</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>MobileAcquisitionForm</name>
    <message>
        <source>ACQUISITION COULD NOT START</source>
        <translation>IMPOSSIBILE AVVIARE L&apos;ACQUISIZIONE</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>La finestra selezionata non è disponibile. Seleziona un&apos;altra applicazione.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>Seleziona un dispositivo.</translation>
    </message>
    <message>
        <source>NEW SCREEN ACQUISITION</source>
        <translation>NUOVA ACQUISIZIONE DELLO SCHERMO</translation>
    </message>
    <message>
        <source>NEW ANDROID MOBILE LIVE ACQUISITION (BETA)</source>
        <translation>NUOVA ACQUISIZIONE MOBILE ANDROID LIVE (BETA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID acquisizione</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>inserisci l&apos;ID acquisizione</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigatore</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>inserisci l&apos;investigatore</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nome acquisizione</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>inserisci il nome dell&apos;acquisizione</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>inserisci un commento</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Screen region</source>
        <translation>Area dello schermo</translation>
    </message>
    <message>
        <source>Application window</source>
        <translation>Finestra dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Change region</source>
        <translation>Cambia area</translation>
    </message>
    <message>
        <source>Select region</source>
        <translation>Seleziona area</translation>
    </message>
    <message>
        <source>Capture source</source>
        <translation>Sorgente di acquisizione</translation>
    </message>
    <message>
        <source>Compatible mobile device</source>
        <translation>Dispositivo mobile compatibile</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Opzioni di acquisizione:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Registrazione video</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Salva online ogni report di evidenza</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Se attivata, ogni report di evidenza generato durante l&apos;acquisizione verrà salvato online e sarà recuperabile da chiunque disponga dell&apos;URL o del codice QR stampati nel report.
Il report dell&apos;evidenza include il titolare dell&apos;evidenza selezionato nel tuo profilo utente online.
Questa opzione non è reversibile, perché ciò comprometterebbe l&apos;integrità della catena di custodia e l&apos;impronta non corrisponderebbe più.
Una volta creato, il report dell&apos;evidenza non può più essere modificato senza invalidare l&apos;integrità dell&apos;intera evidenza</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Marca temporale delle evidenze in tempo reale</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Controlla la marcatura temporale delle singole evidenze durante l&apos;acquisizione. Se disattivata, per le evidenze vengono saltate sia la marcatura temporale FreeTSA sia quella su blockchain; l&apos;acquisizione stessa riceve comunque la marca temporale al momento della finalizzazione.</translation>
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
        <translation>Passaggi rapidi per collegare Android al PC tramite USB:
1. Attiva la modalità sviluppatore:
• Vai in Impostazioni → Info sul telefono → Numero build → Toccalo 7 volte.
• Inserisci la password, se richiesta.
2. Attiva il debug USB:
• Torna in Impostazioni → Sistema → Opzioni sviluppatore → Attiva Debug USB.
3. Collega il telefono al PC:
• Usa un cavo USB.
• Tocca Consenti nella richiesta di debug USB sul telefono.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>AVVIA NUOVA ACQUISIZIONE</translation>
    </message>
    <message>
        <source>Select the screen region to record before starting the acquisition.</source>
        <translation>Seleziona l&apos;area dello schermo da registrare prima di avviare l&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Select the application window to record before starting the acquisition.</source>
        <translation>Seleziona la finestra dell&apos;applicazione da registrare prima di avviare l&apos;acquisizione.</translation>
    </message>
    <message>
        <source>%1 (cannot be recorded)</source>
        <translation>%1 (non registrabile)</translation>
    </message>
    <message>
        <source>Region: %1 pixels, its top left corner at %2 on the screen</source>
        <translation>Area: %1 pixel, con l&apos;angolo in alto a sinistra in %2 sullo schermo</translation>
    </message>
    <message>
        <source>This window does not name its process (it has no %1), so the recording could not tell it from a window that later takes its place: it cannot be recorded. Record the screen region it covers instead.</source>
        <translation>Questa finestra non indica il suo processo (non ha %1), quindi la registrazione non potrebbe distinguerla da una finestra che in seguito ne prende il posto: non può essere registrata. Registra invece l&apos;area dello schermo che copre.</translation>
    </message>
</context>
<context>
    <name>OsintEditor</name>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>ADD NEW</source>
        <translation>AGGIUNGI NUOVO</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINA</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Nome di dominio</translation>
    </message>
    <message>
        <source>Enter Domain Here</source>
        <translation>Inserisci qui il dominio</translation>
    </message>
    <message>
        <source>HTML Tag Name</source>
        <translation>Nome del tag HTML</translation>
    </message>
    <message>
        <source>Enter HTML Tag Here</source>
        <translation>Inserisci qui il tag HTML</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Espressione regolare</translation>
    </message>
    <message>
        <source>Enter Regex here one per line</source>
        <translation>Inserisci qui le espressioni regolari, una per riga</translation>
    </message>
    <message>
        <source>Save the Domain</source>
        <translation>Salva il dominio</translation>
    </message>
    <message>
        <source>Delete the expander rule of the domain &quot;%1&quot;?</source>
        <translation>Eliminare la regola dell&apos;espansore del dominio &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>External Proxy Settings:</source>
        <translation>Impostazioni del proxy esterno:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>IP del proxy:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>IP del proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Porta del proxy</translation>
    </message>
    <message>
        <source>type in Proxy Port</source>
        <translation>inserisci la porta del proxy</translation>
    </message>
    <message>
        <source>Proxy User Name</source>
        <translation>Nome utente del proxy</translation>
    </message>
    <message>
        <source>type in Proxy User Name</source>
        <translation>inserisci il nome utente del proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Password del proxy</translation>
    </message>
    <message>
        <source>type in Proxy Password</source>
        <translation>inserisci la password del proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo di proxy</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Connessione riuscita</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>USE THIS PROXY</source>
        <translation>USA QUESTO PROXY</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
</context>
<context>
    <name>ProxyManager</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Proxies</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add a new proxy to the list</source>
        <translation>Aggiungi un nuovo proxy all&apos;elenco</translation>
    </message>
    <message>
        <source>Edit selected proxy</source>
        <translation>Modifica il proxy selezionato</translation>
    </message>
    <message>
        <source>Deletes selected proxy from the list</source>
        <translation>Elimina il proxy selezionato dall&apos;elenco</translation>
    </message>
    <message>
        <source>Delete the proxy &quot;%1&quot; (%2)?</source>
        <translation>Eliminare il proxy &quot;%1&quot; (%2)?</translation>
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
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
</context>
<context>
    <name>ReportCustomization</name>
    <message>
        <source>Could not create the report preview.</source>
        <translation>Impossibile creare l&apos;anteprima del report.</translation>
    </message>
    <message>
        <source>The selected image could not be loaded.</source>
        <translation>Impossibile caricare l&apos;immagine selezionata.</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Evidenza</translation>
    </message>
    <message>
        <source>Refresh Preview</source>
        <translation>Aggiorna anteprima</translation>
    </message>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>Impossibile caricare l&apos;anteprima del PDF.</translation>
    </message>
    <message>
        <source>The report preview is no longer available.</source>
        <translation>L&apos;anteprima del report non è più disponibile.</translation>
    </message>
    <message>
        <source>Could not open the report preview.</source>
        <translation>Impossibile aprire l&apos;anteprima del report.</translation>
    </message>
    <message>
        <source>Save Report Preview</source>
        <translation>Salva anteprima del report</translation>
    </message>
    <message>
        <source>Could not save the report preview.</source>
        <translation>Impossibile salvare l&apos;anteprima del report.</translation>
    </message>
    <message>
        <source>Save Preview</source>
        <translation>Salva anteprima</translation>
    </message>
    <message>
        <source>The preview is being made.</source>
        <translation>L’anteprima è in fase di creazione.</translation>
    </message>
    <message>
        <source>Tick &quot;%1&quot; to give the report header an image, a title and a subtitle of your own.</source>
        <translation>Spunta &quot;%1&quot; per dare all&apos;intestazione del report un&apos;immagine, un titolo e un sottotitolo personalizzati.</translation>
    </message>
</context>
<context>
    <name>ReportPdfPreview</name>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>Impossibile caricare l&apos;anteprima del PDF.</translation>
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
    <name>SealedCopies</name>
    <message>
        <source>The values shown here are read from the copy in the case folder, not from the sealed package.</source>
        <translation>I valori mostrati qui sono letti dalla copia nella cartella del caso, non dal pacchetto sigillato.</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file: %1</source>
        <translation>La copia nella cartella del caso differisce dal file sigillato: %1</translation>
    </message>
    <message>
        <source>At the last integrity check, the copy in the case folder differed from the sealed file: %1</source>
        <translation>All&apos;ultima verifica dell&apos;integrità, la copia nella cartella del caso differiva dal file sigillato: %1</translation>
    </message>
    <message>
        <source>The copy is no longer in the case folder.</source>
        <translation>La copia non è più nella cartella del caso.</translation>
    </message>
    <message>
        <source>The copy matches the sealed file now; the next integrity check will clear the mark.</source>
        <translation>La copia ora corrisponde al file sigillato; la prossima verifica dell&apos;integrità toglierà il contrassegno.</translation>
    </message>
    <message>
        <source>SHA2_256 of the sealed file: %1</source>
        <translation>SHA2_256 del file sigillato: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy at the check: %1</source>
        <translation>SHA2_256 della copia alla verifica: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy now: %1</source>
        <translation>SHA2_256 della copia ora: %1</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Closing review window...</source>
        <translation>Chiusura della finestra di revisione...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close review window</source>
        <translation>Chiudi la finestra di revisione</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Apri ticket di assistenza</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Segnala un bug</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Richiedi una nuova funzionalità</translation>
    </message>
    <message>
        <source>Support
Ticket</source>
        <translation>Ticket di
assistenza</translation>
    </message>
    <message>
        <source>New
Feature
Request</source>
        <translation>Richiesta
nuova
funzionalità</translation>
    </message>
    <message>
        <source>Report
a Bug</source>
        <translation>Segnala
un bug</translation>
    </message>
</context>
<context>
    <name>TextArea</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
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
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>UntrustedStampText</name>
    <message>
        <source>Signed by %1 at %2.</source>
        <translation>Firmata da %1 il %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate to %1.</source>
        <translation>Per considerare attendibile tale autorità, aggiungere il suo certificato CA a %1.</translation>
    </message>
    <message>
        <source>the case summary (%1)</source>
        <translation>il riepilogo del caso (%1)</translation>
    </message>
    <message>
        <source>the archive of acquisition %1 (%2)</source>
        <translation>l’archivio dell’acquisizione %1 (%2)</translation>
    </message>
    <message>
        <source>the package of evidence %1 (%2)</source>
        <translation>il pacchetto dell’evidenza %1 (%2)</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate %1 to %2.</source>
        <translation>Per considerare attendibile tale autorità, aggiungere il suo certificato CA %1 a %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add the certificate of its CA %1 to %2. The time stamp does not carry that certificate, so its fingerprint cannot be shown here: take it from the authority.</source>
        <translation>Per considerare attendibile tale autorità, aggiungere il certificato della sua CA %1 a %2. La marca temporale non contiene tale certificato, quindi la sua impronta non può essere mostrata qui: ottenerla dall’autorità.</translation>
    </message>
    <message>
        <source>%1 (SHA2_256 fingerprint %2)</source>
        <translation>%1 (impronta digitale SHA2_256 %2)</translation>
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
        <translation>ATTENDERE</translation>
    </message>
    <message>
        <source>Please finish or cancel the case file operation before closing Quorvex.</source>
        <translation>Completa o annulla l&apos;operazione sui file del caso prima di chiudere Quorvex.</translation>
    </message>
    <message>
        <source>Review required before use</source>
        <translation>Revisione necessaria prima dell&apos;uso</translation>
    </message>
    <message>
        <source>This acquisition may contain unexpected issues (e.g., playback or capture anomalies). Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Questa acquisizione potrebbe contenere problemi imprevisti (ad es. anomalie di riproduzione o di acquisizione). Esamina i risultati dell&apos;acquisizione prima di usarli all&apos;esterno o di presentarli a un giudice.</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>Preparazione della revisione dell&apos;acquisizione</translation>
    </message>
    <message>
        <source>CLOSURE RECORD UNREADABLE</source>
        <translation>RECORD DI CHIUSURA ILLEGGIBILE</translation>
    </message>
    <message>
        <source>SET ASIDE</source>
        <translation>METTI DA PARTE</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>CONSERVA</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importazione riuscita</translation>
    </message>
    <message>
        <source>Case Successfully Imported</source>
        <translation>Caso importato correttamente</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>Chiusura del caso</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Errore di importazione</translation>
    </message>
    <message>
        <source>Drop one case archive at a time.</source>
        <translation>Trascina un solo archivio del caso alla volta.</translation>
    </message>
    <message>
        <source>Close Quorvex</source>
        <translation>Chiudi Quorvex</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>SYSTEM TIME:</source>
        <translation>ORA DI SISTEMA:</translation>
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
        <translation>Rivedi più tardi</translation>
    </message>
    <message>
        <source>Review Now</source>
        <translation>Rivedi ora</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>La password era errata. Digitala di nuovo.</translation>
    </message>
    <message>
        <source>This acquisition was completed with these issues:
%1

Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Questa acquisizione si è conclusa con questi problemi:
%1

Esamina i risultati dell&apos;acquisizione prima di usarli all&apos;esterno o di presentarli a un giudice.</translation>
    </message>
    <message>
        <source>The case package was closed with a password: type it to import the case.</source>
        <translation>Il pacchetto del caso è stato chiuso con una password: digitarla per importare il caso.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the acquisition.</source>
        <translation>Il caso è stato chiuso con una password: digitarla per esportare l&apos;acquisizione.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the evidence.</source>
        <translation>Il caso è stato chiuso con una password: digitarla per esportare l&apos;evidenza.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to open the acquisition for review.</source>
        <translation>Il caso è stato chiuso con una password: digitarla per aprire l&apos;acquisizione e rivederla.</translation>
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
