<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Acquisition</name>
    <message>
        <source>Mobile Acquisition</source>
        <translation>Acquisizione mobile</translation>
    </message>
    <message>
        <source>Mail Acquisition</source>
        <translation>Acquisizione di posta</translation>
    </message>
    <message>
        <source>Full Screen Acquisition</source>
        <translation>Acquisizione a schermo intero</translation>
    </message>
    <message>
        <source>Region Screen Acquisition</source>
        <translation>Acquisizione di un&apos;area dello schermo</translation>
    </message>
    <message>
        <source>App Window Acquisition</source>
        <translation>Acquisizione della finestra dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Acquisizione dello schermo</translation>
    </message>
    <message>
        <source>Web Acquisition</source>
        <translation>Acquisizione web</translation>
    </message>
    <message>
        <source>The acquisition was archived with packaging warnings. See %1 inside the ZIP for affected files, reasons and previous attempts. Original source files were retained for recovery.</source>
        <translation>L&apos;acquisizione è stata archiviata con avvisi di creazione del pacchetto. Consulta %1 nello ZIP per i file interessati, i motivi e i tentativi precedenti. I file di origine originali sono stati conservati per il ripristino.</translation>
    </message>
    <message>
        <source>The additional acquisition copy directory is unavailable: %1</source>
        <translation>La directory per la copia aggiuntiva dell&apos;acquisizione non è disponibile: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be written: %1</source>
        <translation>Impossibile scrivere la copia aggiuntiva dell&apos;acquisizione: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be published: %1</source>
        <translation>Impossibile pubblicare la copia aggiuntiva dell&apos;acquisizione: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy failed integrity validation: %1</source>
        <translation>La copia aggiuntiva dell&apos;acquisizione non ha superato la convalida dell&apos;integrità: %1</translation>
    </message>
    <message>
        <source> Its previous copy could not be fully restored; check the destination and its .replaced-* backup files.</source>
        <translation> Non è stato possibile ripristinare completamente la copia precedente; controlla la destinazione e i relativi file di backup .replaced-*.</translation>
    </message>
    <message>
        <source>An earlier sealing left something other than an archive at %1. It was left unchanged and nothing was packed again.</source>
        <translation>Una sigillatura precedente ha lasciato in %1 qualcosa che non è un archivio. È stato lasciato invariato e non è stato ricompresso nulla.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, cannot be read completely. It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>L&apos;archivio di una sigillatura precedente, %1, non può essere letto completamente. È stato lasciato invariato e non è stato ricompresso nulla; i file di origine rimanenti sono stati conservati.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, does not match its hash list (%2). It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>L&apos;archivio di una sigillatura precedente, %1, non corrisponde al suo elenco degli hash (%2). È stato lasciato invariato e non è stato ricompresso nulla; i file di origine rimanenti sono stati conservati.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, changed while it was checked. Nothing was packed again.</source>
        <translation>L&apos;archivio di una sigillatura precedente, %1, è cambiato durante la verifica. Non è stato ricompresso nulla.</translation>
    </message>
    <message>
        <source>This acquisition was sealed before (%1 exists), but its archive %2 is missing. Nothing was packed, so that the sealed record is not replaced by an incomplete one.</source>
        <translation>Questa acquisizione è già stata sigillata (%1 esiste), ma manca il suo archivio %2. Non è stato compresso nulla, affinché il record sigillato non venga sostituito da uno incompleto.</translation>
    </message>
    <message>
        <source>The record of an interrupted sealing, %1, cannot be read. Nothing was changed.</source>
        <translation>Il record di una sigillatura interrotta, %1, non è leggibile. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The acquisition already has a summary, %1, that does not record its archive %2. Nothing was changed.</source>
        <translation>L&apos;acquisizione ha già un riepilogo, %1, che non registra il suo archivio %2. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>An interrupted sealing of this acquisition was sealing another archive than %1. Nothing was changed; see %2.</source>
        <translation>Una sigillatura interrotta di questa acquisizione stava sigillando un archivio diverso da %1. Non è stato modificato nulla; vedi %2.</translation>
    </message>
</context>
<context>
    <name>AcquisitionDatabase</name>
    <message>
        <source>Corrupted</source>
        <translation>Danneggiata</translation>
    </message>
</context>
<context>
    <name>AcquisitionMeta</name>
    <message>
        <source>Video Recording was disabled</source>
        <translation>La registrazione video era disattivata</translation>
    </message>
    <message>
        <source>Network traffic was disabled</source>
        <translation>Il traffico di rete era disattivato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuta</translation>
    </message>
</context>
<context>
    <name>AcquisitionName</name>
    <message>
        <source>[bulk] %1</source>
        <extracomment>A batch acquisition&apos;s name: &quot;bulk&quot; marks an acquisition of a batch of addresses; %1 is the name it was given.</extracomment>
        <translation>[blocco] %1</translation>
    </message>
</context>
<context>
    <name>BlockchainRecord</name>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Il timestamp blockchain dell&apos;evidenza è disattivato per le acquisizioni di email. Fare riferimento al timestamp dell&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Il timestamp blockchain dell&apos;evidenza è disattivato per le acquisizioni in blocco. Fare riferimento al timestamp dell&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Il timestamp blockchain dell&apos;evidenza è disattivato per le acquisizioni di email. Fare riferimento al timestamp dell&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>Il timestamp blockchain dell&apos;evidenza è disattivato per le acquisizioni in blocco. Fare riferimento al timestamp dell&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Blockchain timestamp API did not respond within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>L&apos;API di marca temporale blockchain non ha risposto entro %1 ms</translation>
    </message>
    <message>
        <source>Blockchain timestamp API is unavailable: %1</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;).</extracomment>
        <translation>L&apos;API di marca temporale blockchain non è disponibile: %1</translation>
    </message>
    <message>
        <source>Blockchain timestamp API returned an invalid or mismatched response</source>
        <translation>L&apos;API di marca temporale blockchain ha restituito una risposta non valida o non corrispondente</translation>
    </message>
    <message>
        <source>the service&apos;s answer was invalid or did not concern the request</source>
        <translation>la risposta del servizio non era valida o non riguardava la richiesta</translation>
    </message>
    <message>
        <source>its receipt could not be written</source>
        <translation>non è stato possibile scriverne la ricevuta</translation>
    </message>
    <message>
        <source>the receipt of an earlier submission could not be removed</source>
        <translation>non è stato possibile rimuovere la ricevuta di un invio precedente</translation>
    </message>
</context>
<context>
    <name>BrowserProcess</name>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>Impossibile avviare il server: %1.</translation>
    </message>
</context>
<context>
    <name>CaptureFailure</name>
    <message>
        <source>tshark was ended by signal %1 and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number.</extracomment>
        <translation>tshark è stato terminato dal segnale %1 e non ha scritto alcun messaggio di errore</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1: %2</source>
        <extracomment>%1 is the signal&apos;s number, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark è stato terminato dal segnale %1: %2</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1 and wrote no error message</source>
        <extracomment>%1 is the exit code.</extracomment>
        <translation>tshark è terminato con il codice di uscita %1 e non ha scritto alcun messaggio di errore</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1: %2</source>
        <extracomment>%1 is the exit code, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark è terminato con il codice di uscita %1: %2</translation>
    </message>
    <message>
        <source>The tshark program could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Impossibile avviare il programma tshark: %1</translation>
    </message>
    <message>
        <source>The tshark program must be set by its absolute path: %1</source>
        <extracomment>%1 is the configured program.</extracomment>
        <translation>Il programma tshark deve essere indicato con il suo percorso assoluto: %1</translation>
    </message>
    <message>
        <source>the capture file is empty</source>
        <translation>il file di cattura è vuoto</translation>
    </message>
    <message>
        <source>the capture ended as the case manager ended</source>
        <translation>la cattura è terminata quando è terminata la gestione casi</translation>
    </message>
    <message>
        <source>the capture file is empty: %1</source>
        <extracomment>%1 is tshark&apos;s own message.</extracomment>
        <translation>il file di cattura è vuoto: %1</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2) and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;).</extracomment>
        <translation>tshark è stato terminato dal segnale %1 (%2) e non ha scritto alcun messaggio di errore</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2): %3</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;), %3 tshark&apos;s own message.</extracomment>
        <translation>tshark è stato terminato dal segnale %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Aperto</translation>
    </message>
</context>
<context>
    <name>CertificateRecord</name>
    <message>
        <source>TLS_CERTIFICATE_OBSERVATION</source>
        <translation>OSSERVAZIONE DI CERTIFICATO TLS</translation>
    </message>
    <message>
        <source>PUBLIC</source>
        <translation>PUBBLICA</translation>
    </message>
    <message>
        <source>PRIVATE</source>
        <translation>PRIVATA</translation>
    </message>
    <message>
        <source>OPAQUE</source>
        <translation>OPACA</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <source>Fractional seconds may contain at most three digits.</source>
        <translation>Le frazioni di secondo possono contenere al massimo tre cifre.</translation>
    </message>
    <message>
        <source>The selected local time does not exist because of a daylight-saving transition.</source>
        <translation>L&apos;ora locale selezionata non esiste a causa del passaggio all&apos;ora legale.</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ora locale</translation>
    </message>
    <message>
        <source>Unix milliseconds</source>
        <translation>Millisecondi Unix</translation>
    </message>
    <message>
        <source>Unix seconds</source>
        <translation>Secondi Unix</translation>
    </message>
    <message>
        <source>Before daylight-saving transition</source>
        <translation>Prima del cambio dell&apos;ora legale</translation>
    </message>
    <message>
        <source>After daylight-saving transition</source>
        <translation>Dopo il cambio dell&apos;ora legale</translation>
    </message>
    <message>
        <source>Enter a signed whole-number Unix timestamp.</source>
        <translation>Inserisci un timestamp Unix come numero intero con segno.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported range.</source>
        <translation>Il timestamp Unix è fuori dall&apos;intervallo supportato.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported date range.</source>
        <translation>Il timestamp Unix è fuori dall&apos;intervallo di date supportato.</translation>
    </message>
    <message>
        <source>Enter a supported date/time value.</source>
        <translation>Inserisci un valore di data/ora supportato.</translation>
    </message>
    <message>
        <source>Date/time is outside the supported range.</source>
        <translation>La data/ora è fuori dall&apos;intervallo supportato.</translation>
    </message>
    <message>
        <source>Unsupported time conversion.</source>
        <translation>Conversione dell&apos;ora non supportata.</translation>
    </message>
    <message>
        <source>Enter a date/time or Unix timestamp.</source>
        <translation>Inserisci una data/ora o un timestamp Unix.</translation>
    </message>
</context>
<context>
    <name>CookieRecord</name>
    <message>
        <source>A second OVERWRITE removal arrived before an INSERTED replacement for the first one. The first removal is retained as an unpaired removal.</source>
        <translation>Una seconda rimozione per SOVRASCRITTURA è arrivata prima di una sostituzione INSERITO per la prima. La prima rimozione è conservata come rimozione non abbinata.</translation>
    </message>
    <message>
        <source>Best-effort update: the cookie signals showed an OVERWRITE removal of the previous cookie followed by the INSERTED replacement for the same cookie identity.</source>
        <translation>Aggiornamento per quanto possibile: i segnali dei cookie hanno mostrato una rimozione per SOVRASCRITTURA del cookie precedente seguita dalla sostituzione INSERITO per la stessa identità del cookie.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause. The cookie identity was already present only because the snapshot reply overtook this live change; the change remains ADDED.</source>
        <translation>I segnali dei cookie hanno indicato la causa INSERITO. L&apos;identità del cookie era già presente solo perché la risposta dell&apos;istantanea ha preceduto questa modifica in tempo reale; la modifica resta AGGIUNTO.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause for a new cookie identity.</source>
        <translation>I segnali dei cookie hanno indicato la causa INSERITO per una nuova identità di cookie.</translation>
    </message>
    <message>
        <source>The cookie signals reported INSERTED_NO_CHANGE_OVERWRITE; the stored cookie did not change and is not classified as removed.</source>
        <translation>I segnali dei cookie hanno indicato INSERITO SENZA MODIFICA ALLA SOVRASCRITTURA; il cookie memorizzato non è cambiato e non è classificato come rimosso.</translation>
    </message>
    <message>
        <source>The cookie signals reported a cookie removal classified as %1.</source>
        <extracomment>%1 is the removal&apos;s cause.</extracomment>
        <translation>I segnali dei cookie hanno indicato una rimozione di cookie classificata come %1.</translation>
    </message>
    <message>
        <source>An OVERWRITE removal had no INSERTED replacement before recorder finalization and was retained as an unpaired removal.</source>
        <translation>Una rimozione per SOVRASCRITTURA non ha avuto una sostituzione INSERITO prima della finalizzazione del registratore ed è stata conservata come rimozione non abbinata.</translation>
    </message>
    <message>
        <source>Cookie was present in the startup snapshot, but an overlapping live change for the same cookie identity was already observed. The snapshot item is retained without rolling back the live recorder state.</source>
        <translation>Il cookie era presente nell&apos;istantanea di avvio, ma era già stata osservata una modifica in tempo reale sovrapposta per la stessa identità del cookie. L&apos;elemento dell&apos;istantanea è conservato senza ripristinare lo stato in tempo reale del registratore.</translation>
    </message>
    <message>
        <source>Cookie was returned by the completed startup snapshot.</source>
        <translation>Il cookie è stato restituito dall&apos;istantanea di avvio completata.</translation>
    </message>
    <message>
        <source>The startup cookie snapshot callback reported failure; live change capture remains active.</source>
        <translation>Il callback dell&apos;istantanea dei cookie all&apos;avvio ha segnalato un errore; la cattura delle modifiche in tempo reale resta attiva.</translation>
    </message>
    <message>
        <source>The live listener is registered before snapshot retrieval, so there is no capture gap. Snapshot replies and live changes may overlap; overlapping snapshot rows never replace live state.</source>
        <translation>Il ricevitore in tempo reale viene registrato prima del recupero dell&apos;istantanea, quindi non c&apos;è alcun vuoto di cattura. Le risposte dell&apos;istantanea e le modifiche in tempo reale possono sovrapporsi; le righe sovrapposte dell&apos;istantanea non sostituiscono mai lo stato in tempo reale.</translation>
    </message>
    <message>
        <source>INSERTED</source>
        <translation>INSERITO</translation>
    </message>
    <message>
        <source>EXPLICIT</source>
        <translation>ESPLICITO</translation>
    </message>
    <message>
        <source>UNKNOWN_DELETION</source>
        <translation>ELIMINAZIONE SCONOSCIUTA</translation>
    </message>
    <message>
        <source>OVERWRITE</source>
        <translation>SOVRASCRITTURA</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>SCADUTO</translation>
    </message>
    <message>
        <source>EVICTED</source>
        <translation>ESPULSO</translation>
    </message>
    <message>
        <source>EXPIRED_OVERWRITE</source>
        <translation>SCADUTO ALLA SOVRASCRITTURA</translation>
    </message>
    <message>
        <source>INSERTED_NO_CHANGE_OVERWRITE</source>
        <translation>INSERITO SENZA MODIFICA ALLA SOVRASCRITTURA</translation>
    </message>
    <message>
        <source>chromium-canonical-cookie</source>
        <translation>cookie canonico di Chromium</translation>
    </message>
    <message>
        <source>reduced-qt-qnetworkcookie</source>
        <translation>cookie ridotto di Qt (QNetworkCookie)</translation>
    </message>
    <message>
        <source>chromium-original-bytes</source>
        <translation>byte originali di Chromium</translation>
    </message>
    <message>
        <source>qt-string-reencoded-utf8</source>
        <translation>ricodificato da Qt in UTF-8</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-snapshot</source>
        <translation>istantanea dei cookie di Chromium (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-api</source>
        <translation>interfaccia dei cookie di Chromium (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-public-api</source>
        <translation>interfaccia pubblica dei cookie di Qt (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>canonical-cookie-snapshot</source>
        <translation>istantanea dei cookie di Chromium</translation>
    </message>
    <message>
        <source>exact-chromium-change-cause</source>
        <translation>causa esatta della modifica secondo Chromium</translation>
    </message>
    <message>
        <source>best-effort-qt-cookie-signals</source>
        <translation>per quanto possibile dai segnali dei cookie di Qt</translation>
    </message>
</context>
<context>
    <name>CustodyEvent</name>
    <message>
        <source>Quorvex Version: %1</source>
        <translation>Versione di Quorvex: %1</translation>
    </message>
    <message>
        <source>Device mirroring of %1 ended: the device sent no valid control message (%2)</source>
        <extracomment>%1 is the device&apos;s serial number, %2 the reason.</extracomment>
        <translation>Il mirroring del dispositivo %1 è terminato: il dispositivo non ha inviato alcun messaggio di controllo valido (%2)</translation>
    </message>
    <message>
        <source>Automatic cookie consent: %1; search timeout: 5 seconds; scope: acquisition domain</source>
        <extracomment>%1 is the chosen action (&quot;Accept all&quot;, &quot;Reject all&quot; or &quot;Disabled&quot;).</extracomment>
        <translation>Consenso automatico ai cookie: %1; tempo di ricerca: 5 secondi; ambito: dominio dell&apos;acquisizione</translation>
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
        <source>Recording Started</source>
        <translation>Registrazione avviata</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Registrazione terminata</translation>
    </message>
    <message>
        <source>Recording Start failed</source>
        <translation>Avvio della registrazione non riuscito</translation>
    </message>
    <message>
        <source>Device %1 connected</source>
        <extracomment>%1 is the device&apos;s serial number.</extracomment>
        <translation>Dispositivo %1 connesso</translation>
    </message>
    <message>
        <source>Acquisition ID: %1</source>
        <translation>ID acquisizione: %1</translation>
    </message>
    <message>
        <source>Acquisition Name: %1</source>
        <translation>Nome acquisizione: %1</translation>
    </message>
    <message>
        <source>Acquisition Type: %1</source>
        <translation>Tipo di acquisizione: %1</translation>
    </message>
    <message>
        <source>Process: %1; Window title: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 its window&apos;s title.</extracomment>
        <translation>Processo: %1; titolo della finestra: %2</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920x1080&quot;).</extracomment>
        <translation>Monitor: %1; risoluzione: %2 px</translation>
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
        <translation>Avviata il: %1</translation>
    </message>
    <message>
        <source>User Agent: %1</source>
        <translation>User agent: %1</translation>
    </message>
    <message>
        <source>Content Language: %1</source>
        <translation>Lingua del contenuto: %1</translation>
    </message>
    <message>
        <source>Secure download (manual downloads only): %1</source>
        <translation>Download sicuro (solo download manuali): %1</translation>
    </message>
    <message>
        <source>Video Recording: %1</source>
        <translation>Registrazione video: %1</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP): %1</source>
        <translation>Dump del traffico di rete di sistema (PCAP): %1</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR): %1</source>
        <translation>Dump del traffico di rete dell&apos;applicazione (HAR): %1</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog): %1</source>
        <translation>Audit di rete di Chromium (NetLog): %1</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp: %1</source>
        <translation>Marca temporale delle evidenze in tempo reale: %1</translation>
    </message>
    <message>
        <source>Save Each Evidence Report Online: %1</source>
        <translation>Salva online ogni report di evidenza: %1</translation>
    </message>
    <message>
        <source>Automatic Tests: %1</source>
        <translation>Test automatici: %1</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data: %1</source>
        <translation>Recupera dati WHOIS: %1</translation>
    </message>
    <message>
        <source>Save System Info %1</source>
        <translation>Salva informazioni di sistema: %1</translation>
    </message>
    <message>
        <source>Save Certificates %1</source>
        <translation>Salva certificati: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline %1</source>
        <translation>Cronologia dei certificati TLS: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection %1</source>
        <translation>Raccolta avanzata delle risorse: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection %1</source>
        <translation>Raccolta avanzata dei cookie: %1</translation>
    </message>
    <message>
        <source>DNS Over HTTPS: %1</source>
        <extracomment>%1 is the mode (&quot;System&quot;, &quot;Secure With Fallback&quot; or &quot;Secure Only&quot;) and its servers, one a line.</extracomment>
        <translation>DNS su HTTPS: %1</translation>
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
        <source>Secure With Fallback
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Sicuro con fallback
%1</translation>
    </message>
    <message>
        <source>Secure Only
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Solo sicuro
%1</translation>
    </message>
    <message>
        <source>Exit Country: %1: %2</source>
        <extracomment>%1 is the country, %2 the public IP address.</extracomment>
        <translation>Paese di uscita: %1: %2</translation>
    </message>
    <message>
        <source>User navigated to page</source>
        <translation>L&apos;utente ha aperto una pagina</translation>
    </message>
    <message>
        <source>Browser Navigation Requested</source>
        <translation>Navigazione richiesta dal browser</translation>
    </message>
    <message>
        <source>Page load succeeded</source>
        <translation>Pagina caricata correttamente</translation>
    </message>
    <message>
        <source>User agent changed</source>
        <translation>User agent modificato</translation>
    </message>
    <message>
        <source>User agent changed (Split)</source>
        <translation>User agent modificato (vista divisa)</translation>
    </message>
    <message>
        <source>Automatic cookie consent click; requested action: %1; rule: %2; control: %3</source>
        <extracomment>%1 is the requested action, %2 the rule, %3 the page&apos;s control.</extracomment>
        <translation>Clic automatico del consenso ai cookie; azione richiesta: %1; regola: %2; controllo: %3</translation>
    </message>
    <message>
        <source>Autoscroll options selected: Mode: %1; Scroll only: %2; Page shots: %3; Source code: %4; Expand comments/replies: %5; Download documents: %6; Scroll direction: %7; Close acquisition when done: %8</source>
        <extracomment>%1 is &quot;Element&quot; or &quot;Page&quot;; %2 to %6 and %8 are &quot;Yes&quot; or &quot;No&quot;; %7 is the direction.</extracomment>
        <translation>Opzioni di scorrimento automatico scelte: modalità: %1; solo scorrimento: %2; catture di pagina: %3; codice sorgente: %4; espandi commenti/risposte: %5; scarica documenti: %6; direzione di scorrimento: %7; chiudi l&apos;acquisizione al termine: %8</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intelligente</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <extracomment>A scroll direction of no known kind; %1 is its number.</extracomment>
        <translation>Sconosciuta (%1)</translation>
    </message>
    <message>
        <source>User pressed Screenshot</source>
        <translation>L&apos;utente ha premuto «Schermata»</translation>
    </message>
    <message>
        <source>User pressed Manual Screenshot</source>
        <translation>L&apos;utente ha premuto «Schermata manuale»</translation>
    </message>
    <message>
        <source>User pressed Pageshot</source>
        <translation>L&apos;utente ha premuto «Cattura di pagina»</translation>
    </message>
    <message>
        <source>User pressed Download</source>
        <translation>L&apos;utente ha premuto «Scarica»</translation>
    </message>
    <message>
        <source>User pressed Page Auto-scroll</source>
        <translation>L&apos;utente ha premuto «Scorrimento automatico della pagina»</translation>
    </message>
    <message>
        <source>User pressed Frame Auto-scroll</source>
        <translation>L&apos;utente ha premuto «Scorrimento automatico del riquadro»</translation>
    </message>
    <message>
        <source>User pressed Web Crawler</source>
        <translation>L&apos;utente ha premuto «Web crawler»</translation>
    </message>
    <message>
        <source>User pressed Go To URL</source>
        <translation>L&apos;utente ha premuto «Vai all&apos;URL»</translation>
    </message>
    <message>
        <source>User pressed Change UA</source>
        <translation>L&apos;utente ha premuto «Cambia user agent»</translation>
    </message>
    <message>
        <source>User pressed Back</source>
        <translation>L&apos;utente ha premuto «Indietro»</translation>
    </message>
    <message>
        <source>User pressed Forward</source>
        <translation>L&apos;utente ha premuto «Avanti»</translation>
    </message>
    <message>
        <source>User pressed Support %1</source>
        <extracomment>%1 is the support request&apos;s title.</extracomment>
        <translation>L&apos;utente ha premuto «Supporto»: %1</translation>
    </message>
    <message>
        <source>User pressed Stop Acquisition</source>
        <translation>L&apos;utente ha premuto «Interrompi acquisizione»</translation>
    </message>
    <message>
        <source>User pressed download video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>L&apos;utente ha premuto «Scarica video»</translation>
    </message>
    <message>
        <source>User pressed check video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>L&apos;utente ha premuto «Verifica video»</translation>
    </message>
    <message>
        <source>User pressed Search %1 - %2</source>
        <extracomment>%1 and %2 are the ends of the searched period.</extracomment>
        <translation>L&apos;utente ha premuto «Cerca»: %1 - %2</translation>
    </message>
    <message>
        <source>Autoscroll interrupted by the user</source>
        <translation>Scorrimento automatico interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>Crawler interrupted by the user</source>
        <translation>Crawler interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>Mail loading canceled by the user</source>
        <translation>Caricamento delle email annullato dall&apos;utente</translation>
    </message>
    <message>
        <source>Mail download interrupted by the user</source>
        <translation>Download delle email interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>User opened Web Archive</source>
        <translation>L&apos;utente ha aperto l&apos;archivio web</translation>
    </message>
    <message>
        <source>User opened Acquisition Information</source>
        <translation>L&apos;utente ha aperto le informazioni sull&apos;acquisizione</translation>
    </message>
    <message>
        <source>User opened an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>L&apos;utente ha aperto un&apos;istantanea archiviata | %1</translation>
    </message>
    <message>
        <source>User compared the current page with an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>L&apos;utente ha confrontato la pagina attuale con un&apos;istantanea archiviata | %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture UTC: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time, %4 the replay&apos;s address.</extracomment>
        <translation>Fornitore: %1 | URL originale: %2 | Cattura UTC: %3 | URL di riproduzione: %4</translation>
    </message>
    <message>
        <source>User searched %1 | %2</source>
        <extracomment>%1 is the web archive; %2 describes the search.</extracomment>
        <translation>L&apos;utente ha cercato in %1 | %2</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | From UTC: %3 | To UTC: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 and %4 the ends of the period.</extracomment>
        <translation>Fornitore: %1 | URL originale: %2 | Da UTC: %3 | A UTC: %4</translation>
    </message>
    <message>
        <source>Crawl stopped: the page %1 could not be captured (%2)</source>
        <extracomment>%1 is the address of the page, %2 the reason.</extracomment>
        <translation>Crawling interrotto: impossibile catturare la pagina %1 (%2)</translation>
    </message>
    <message>
        <source>Crawler skipped file download: %1</source>
        <extracomment>%1 is the file&apos;s address.</extracomment>
        <translation>Il crawler ha saltato il download di un file: %1</translation>
    </message>
    <message>
        <source>Browser zoom reset to 100% before page capture</source>
        <translation>Zoom del browser riportato al 100% prima della cattura della pagina</translation>
    </message>
    <message>
        <source>ScreenShot taken (PNG)</source>
        <translation>Schermata acquisita (PNG)</translation>
    </message>
    <message>
        <source>PageShot taken (PNG)</source>
        <translation>Cattura di pagina acquisita (PNG)</translation>
    </message>
    <message>
        <source>Page source saved</source>
        <translation>Sorgente della pagina salvato</translation>
    </message>
    <message>
        <source>Page source saved as MHTML</source>
        <translation>Sorgente della pagina salvato come MHTML</translation>
    </message>
    <message>
        <source>Page source saved as the served document</source>
        <translation>Sorgente della pagina salvato come documento servito</translation>
    </message>
    <message>
        <source>Evidence summary saved (JSON)</source>
        <translation>Riepilogo dell&apos;evidenza salvato (JSON)</translation>
    </message>
    <message>
        <source>Evidence cancelled - Error not enough Disk Space</source>
        <translation>Evidenza annullata - errore: spazio su disco insufficiente</translation>
    </message>
    <message>
        <source>Video downloaded</source>
        <translation>Video scaricato</translation>
    </message>
    <message>
        <source>Video evidence failed: no video was downloaded.</source>
        <translation>Evidenza video non riuscita: non è stato scaricato alcun video.</translation>
    </message>
    <message>
        <source>Download as part of evidence</source>
        <translation>Download come parte dell&apos;evidenza</translation>
    </message>
    <message>
        <source>File Download</source>
        <translation>Download di file</translation>
    </message>
    <message>
        <source>No page was shown with the download: it came in a new tab that showed none and was opened by no page still shown; the picture is of that tab</source>
        <translation>Nessuna pagina era mostrata con il download: è arrivato in una nuova scheda che non ne mostrava alcuna e che nessuna pagina ancora mostrata ha aperto; l&apos;immagine è di quella scheda</translation>
    </message>
    <message>
        <source>Page archive and source not saved: the window of the download (%1) is not observed by the capture</source>
        <extracomment>%1 is the address of the download&apos;s window.</extracomment>
        <translation>Archivio e sorgente della pagina non salvati: la finestra del download (%1) non è osservata dalla cattura</translation>
    </message>
    <message>
        <source>Mail downloaded</source>
        <translation>Email scaricata</translation>
    </message>
    <message>
        <source>Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3</source>
        <extracomment>%1 is the mail&apos;s number on the server, %2 its subject, %3 the reason.</extracomment>
        <translation>Email non acquisita: ID dell&apos;email sul server: %1 Oggetto dell&apos;email: %2 Motivo: %3</translation>
    </message>
    <message>
        <source>Mail download ended: %1 of %2 marked mails not acquired</source>
        <extracomment>%1 of %2 marked mails.</extracomment>
        <translation>Download delle email terminato: %1 di %2 email contrassegnate non acquisite</translation>
    </message>
    <message>
        <source>Evidence hash list saved</source>
        <translation>Elenco degli hash dell&apos;evidenza salvato</translation>
    </message>
    <message>
        <source>Evidence archive saved</source>
        <translation>Archivio dell&apos;evidenza salvato</translation>
    </message>
    <message>
        <source>Local evidence report saved (PDF)</source>
        <translation>Rapporto locale dell&apos;evidenza salvato (PDF)</translation>
    </message>
    <message>
        <source>Local evidence report saved (JSON)</source>
        <translation>Rapporto locale dell&apos;evidenza salvato (JSON)</translation>
    </message>
    <message>
        <source>Evidence report saved (PDF)</source>
        <translation>Rapporto dell&apos;evidenza salvato (PDF)</translation>
    </message>
    <message>
        <source>Evidence report saved (JSON)</source>
        <translation>Rapporto dell&apos;evidenza salvato (JSON)</translation>
    </message>
    <message>
        <source>Evidence report missing (PDF): the report service could not make it: %1</source>
        <extracomment>%1 is the report service&apos;s reason.</extracomment>
        <translation>Rapporto dell&apos;evidenza mancante (PDF): il servizio dei rapporti non ha potuto crearlo: %1</translation>
    </message>
    <message>
        <source>no report file</source>
        <translation>nessun file di rapporto</translation>
    </message>
    <message>
        <source>Evidence archive summary saved (JSON)</source>
        <translation>Riepilogo dell&apos;archivio dell&apos;evidenza salvato (JSON)</translation>
    </message>
    <message>
        <source>Evidence timestamped</source>
        <translation>Marca temporale dell&apos;evidenza apposta</translation>
    </message>
    <message>
        <source>Evidence package saved</source>
        <translation>Pacchetto dell&apos;evidenza salvato</translation>
    </message>
    <message>
        <source>WhoIs saved</source>
        <translation>WHOIS salvato</translation>
    </message>
    <message>
        <source>Robots saved</source>
        <translation>Robots salvato</translation>
    </message>
    <message>
        <source>SiteMap saved</source>
        <translation>Mappa del sito salvata</translation>
    </message>
    <message>
        <source>Image Resource Saved</source>
        <translation>Risorsa immagine salvata</translation>
    </message>
    <message>
        <source>Social post metadata saved</source>
        <translation>Metadati del post social salvati</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 salvato</translation>
    </message>
    <message>
        <source>%1 summary saved (JSON)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>Riepilogo di %1 salvato (JSON)</translation>
    </message>
    <message>
        <source>Completed Scroll: The evidence collection concluded successfully after scrolling to the end of the page.</source>
        <translation>Scorrimento completato: la raccolta dell&apos;evidenza si è conclusa correttamente dopo lo scorrimento fino alla fine della pagina.</translation>
    </message>
    <message>
        <source>JavaScript Unresponsive: The JavaScript execution became unresponsive, leading to termination.</source>
        <translation>JavaScript non risponde: l&apos;esecuzione di JavaScript ha smesso di rispondere, causando l&apos;interruzione.</translation>
    </message>
    <message>
        <source>Renderer Crash: The rendering engine encountered an unexpected error and crashed.</source>
        <translation>Arresto anomalo del renderer: il motore di rendering ha riscontrato un errore imprevisto e si è arrestato.</translation>
    </message>
    <message>
        <source>User Cancellation: The user manually stopped the evidence collection process.</source>
        <translation>Annullamento da parte dell&apos;utente: l&apos;utente ha interrotto manualmente la raccolta dell&apos;evidenza.</translation>
    </message>
    <message>
        <source>Lack of space: Quorvex, to preserve the evidence, stopped the acquisition due to limited disk space available</source>
        <translation>Spazio insufficiente: per preservare l&apos;evidenza, Quorvex ha interrotto l&apos;acquisizione per lo scarso spazio su disco disponibile</translation>
    </message>
    <message>
        <source>Capture stopped: the original page or selected content changed or could not be verified. Only previously captured data was preserved. [%1]</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Cattura interrotta: la pagina originale o il contenuto scelto è cambiato o non è stato possibile verificarlo. Sono stati conservati solo i dati catturati in precedenza. [%1]</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process.</source>
        <translation>Terminazione avviata dall&apos;utente: l&apos;utente ha terminato manualmente l&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Acquisition closed by user after a low disk space warning.</source>
        <translation>Acquisizione chiusa dall&apos;utente dopo un avviso di spazio su disco ridotto.</translation>
    </message>
    <message>
        <source>Auto-Close Post-Acquisition: The system automatically closed the session after completing the acquisition.</source>
        <translation>Chiusura automatica dopo l&apos;acquisizione: il sistema ha chiuso automaticamente la sessione al termine dell&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Device screen recording failed: %1 could not be written completely</source>
        <extracomment>%1 is the device&apos;s file.</extracomment>
        <translation>Registrazione dello schermo del dispositivo non riuscita: impossibile scrivere completamente %1</translation>
    </message>
    <message>
        <source>The acquisition was closed while %1 response(s) were still loading: each is recorded as cut by the close, with the bytes received until then</source>
        <extracomment>%1 is a number of responses, or &quot;an unknown number of&quot;.</extracomment>
        <translation>L&apos;acquisizione è stata chiusa mentre %1 risposta/e erano ancora in caricamento: ciascuna è registrata come troncata dalla chiusura, con i byte ricevuti fino ad allora</translation>
    </message>
    <message>
        <source>an unknown number of</source>
        <translation>un numero sconosciuto di</translation>
    </message>
    <message>
        <source>Application network acquisition finalized (HAR 1.2): %1 entries</source>
        <extracomment>%1 is the number of entries.</extracomment>
        <translation>Dump del traffico di rete dell&apos;applicazione finalizzato (HAR 1.2): %1 voci</translation>
    </message>
    <message>
        <source>Application network acquisition (HAR) finalization failed: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Finalizzazione del dump del traffico di rete dell&apos;applicazione (HAR) non riuscita: %1</translation>
    </message>
    <message>
        <source>Browser cookie database finalized (SQLite)</source>
        <translation>Database dei cookie del browser finalizzato (SQLite)</translation>
    </message>
    <message>
        <source>Browser cookie %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>Finalizzazione del %1 dei cookie del browser non riuscita: %2</translation>
    </message>
    <message>
        <source>Browser TLS certificate database finalized (SQLite)</source>
        <translation>Database dei certificati TLS del browser finalizzato (SQLite)</translation>
    </message>
    <message>
        <source>Browser TLS certificate %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>Finalizzazione del %1 dei certificati TLS del browser non riuscita: %2</translation>
    </message>
    <message>
        <source>database (SQLite)</source>
        <translation>database (SQLite)</translation>
    </message>
    <message>
        <source>finalized output file is missing</source>
        <translation>manca il file di output finalizzato</translation>
    </message>
    <message>
        <source>Session Closed</source>
        <translation>Sessione chiusa</translation>
    </message>
    <message>
        <source>Traffic store stopped writing at %1: %2. Request and response bodies from then on are not stored.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>L&apos;archivio del traffico ha smesso di scrivere alle %1: %2. I corpi delle richieste e delle risposte da quel momento non sono memorizzati.</translation>
    </message>
    <message>
        <source>Tab not captured from %1 (%2): %3. Its requests and responses are not in the HAR.</source>
        <extracomment>%1 is the time, %2 the tab&apos;s address, %3 the reason.</extracomment>
        <translation>Scheda non catturata da %1 (%2): %3. Le sue richieste e risposte non sono nell&apos;HAR.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark reported at %1 that it captures; the network traffic dump holds no traffic from before that time.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>Avviso PCAP: tshark ha segnalato alle %1 di catturare; il dump del traffico di rete non contiene traffico precedente a quel momento.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark did not report within %1 ms that it captures; the browser session started at %2 without waiting longer, so the network traffic dump may lack the first requests of the session.</source>
        <extracomment>%1 is a number of milliseconds, %2 the time.</extracomment>
        <translation>Avviso PCAP: tshark non ha segnalato entro %1 ms di catturare; la sessione del browser è iniziata alle %2 senza attendere oltre, quindi al dump del traffico di rete possono mancare le prime richieste della sessione.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2 The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>Errore PCAP: la cattura del traffico di rete del sistema è terminata in anticipo, alle %1: %2 Il dump del traffico di rete contiene solo il traffico fino a quel momento.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>Errore PCAP: il traffico di rete del sistema non è stato catturato; la cattura non è riuscita alle %1: %2</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2. The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Errore PCAP: la cattura del traffico di rete del sistema è terminata in anticipo, alle %1: %2. Il dump del traffico di rete contiene solo il traffico fino a quel momento.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Errore PCAP: il traffico di rete del sistema non è stato catturato; la cattura non è riuscita alle %1: %2.</translation>
    </message>
    <message>
        <source>Welcome %1!</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>Benvenuto, %1!</translation>
    </message>
    <message>
        <source>Investigator: %1</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>Investigatore: %1</translation>
    </message>
    <message>
        <source>Page load refused for its certificate: %1</source>
        <extracomment>%1 is the engine&apos;s error (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202)&quot;).</extracomment>
        <translation>Caricamento della pagina rifiutato per il suo certificato: %1</translation>
    </message>
    <message>
        <source>Page load failed: %1</source>
        <extracomment>%1 is the engine&apos;s error, or &quot;HTTP status 404&quot;.</extracomment>
        <translation>Caricamento della pagina non riuscito: %1</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>Stato HTTP %1</translation>
    </message>
    <message>
        <source>Tab opened by a link; opener: %1</source>
        <translation>Scheda aperta da un link; pagina di origine: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page&apos;s script; opener: %1</source>
        <translation>Scheda aperta dallo script della pagina; pagina di origine: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page, by a link or its script; opener: %1</source>
        <translation>Scheda aperta dalla pagina, tramite un link o il suo script; pagina di origine: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user from a link&apos;s menu; opener: %1</source>
        <translation>Scheda aperta dall&apos;utente dal menu di un link; pagina di origine: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user</source>
        <translation>Scheda aperta dall&apos;utente</translation>
    </message>
    <message>
        <source>Tab closed by itself: it only carried a download; opener: %1</source>
        <translation>La scheda si è chiusa da sola: conteneva solo un download; pagina di origine: %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Stands for the opener of a tab that no page opened.</extracomment>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Save System Info: %1</source>
        <translation>Salva informazioni di sistema: %1</translation>
    </message>
    <message>
        <source>Save Certificates: %1</source>
        <translation>Salva certificati: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline: %1</source>
        <translation>Cronologia dei certificati TLS: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection: %1</source>
        <translation>Raccolta avanzata delle risorse: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection: %1</source>
        <translation>Raccolta avanzata dei cookie: %1</translation>
    </message>
    <message>
        <source>System network traffic dump finalized (PCAPNG): %1</source>
        <extracomment>%1 is the packet capture&apos;s file name.</extracomment>
        <translation>Dump del traffico di rete del sistema finalizzato (PCAPNG): %1</translation>
    </message>
    <message>
        <source>Session video recording finalized: %1</source>
        <extracomment>%1 is the video file&apos;s name.</extracomment>
        <translation>Registrazione video della sessione finalizzata: %1</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots non salvato: il sito non ne ha (%1)</translation>
    </message>
    <message>
        <source>Robots file not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots non salvato: %1</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Mappa del sito non salvata: il sito non ne ha (%1)</translation>
    </message>
    <message>
        <source>SiteMap not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Mappa del sito non salvata: %1</translation>
    </message>
    <message>
        <source>the site did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>il sito non ha risposto entro %1 ms</translation>
    </message>
    <message>
        <source>network error %1</source>
        <extracomment>%1 is Qt&apos;s name of the network error (&quot;ConnectionRefusedError&quot;).</extracomment>
        <translation>errore di rete %1</translation>
    </message>
    <message>
        <source>the page&apos;s address names no web site</source>
        <translation>l&apos;indirizzo della pagina non indica alcun sito web</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1</source>
        <translation>Video registrato senza audio: %1</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online: %1</source>
        <translation>Salva online ogni report di evidenza: %1</translation>
    </message>
    <message>
        <source>WhoIs saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>WHOIS salvato (risposta delle %1)</translation>
    </message>
    <message>
        <source>Robots saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Robots salvato (risposta delle %1)</translation>
    </message>
    <message>
        <source>SiteMap saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Mappa del sito salvata (risposta delle %1)</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots non salvato: il sito non ne ha (%1, risposta delle %2)</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Mappa del sito non salvata: il sito non ne ha (%1, risposta delle %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots non salvato: il sito non ne ha (%1, risposta delle %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots non salvato: il sito non ne ha (%1)</translation>
    </message>
    <message>
        <source>Robots not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots non salvato: %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time with its zone, %4 the replay&apos;s address.</extracomment>
        <translation>Fornitore: %1 | URL originale: %2 | Cattura: %3 | URL di riproduzione: %4</translation>
    </message>
    <message>
        <source>Session end incomplete: the browser did not finish ending the session within %1 seconds of the request to end it; what it had not written by then is missing</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Fine della sessione incompleta: il browser non ha finito di chiudere la sessione entro %1 secondi dalla richiesta di chiuderla; ciò che non aveva ancora scritto manca</translation>
    </message>
    <message>
        <source>Termination from Outside: The acquisition process was ended from outside; cause: %1.</source>
        <extracomment>%1 is what ended it: a signal&apos;s name (SIGTERM, SIGHUP, SIGINT) or &quot;another program destroyed the acquisition window&quot;.</extracomment>
        <translation>Terminazione dall&apos;esterno: l&apos;acquisizione è stata terminata dall&apos;esterno; causa: %1.</translation>
    </message>
    <message>
        <source>another program destroyed the acquisition window</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>un altro programma ha distrutto la finestra di acquisizione</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of evidence %2 could not be saved: %3</source>
        <extracomment>%1 is what was captured (&quot;screenshot&quot;, &quot;page shot (right side)&quot;), %2 the evidence&apos;s id, %3 the system&apos;s reason with its full stop.</extracomment>
        <translation>Errore di cattura: impossibile salvare %1 dell&apos;evidenza %2: %3</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>la schermata</translation>
    </message>
    <message>
        <source>region shot</source>
        <translation>la cattura di area</translation>
    </message>
    <message>
        <source>page shot</source>
        <translation>la cattura di pagina</translation>
    </message>
    <message>
        <source>page source</source>
        <translation>il sorgente della pagina</translation>
    </message>
    <message>
        <source>autoscroll capture</source>
        <translation>la cattura con scorrimento automatico</translation>
    </message>
    <message>
        <source>video</source>
        <translation>il filmato</translation>
    </message>
    <message>
        <source>downloaded file</source>
        <translation>il file scaricato</translation>
    </message>
    <message>
        <source>%1 (left side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>%1 (lato sinistro)</translation>
    </message>
    <message>
        <source>%1 (right side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>%1 (lato destro)</translation>
    </message>
    <message>
        <source>Auto-Close After Failed Capture: The system automatically closed the session; the acquisition is incomplete, as a capture could not be saved.</source>
        <translation>Chiusura automatica dopo una cattura non riuscita: il sistema ha chiuso automaticamente la sessione; l&apos;acquisizione è incompleta, perché non è stato possibile salvare una cattura.</translation>
    </message>
    <message>
        <source>the chain of custody could not record %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>la catena di custodia non ha potuto registrare %1</translation>
    </message>
    <message>
        <source>the file %1 is missing or empty</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>il file %1 manca o è vuoto</translation>
    </message>
    <message>
        <source>the page archive could not be written</source>
        <translation>non è stato possibile scrivere l’archivio della pagina</translation>
    </message>
    <message>
        <source>the case manager ended</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>la gestione casi è terminata</translation>
    </message>
    <message>
        <source>Case Manager Ended: the case manager ended at %1, while the acquisition ran; what was captured is kept, and the case manager seals the acquisition as interrupted at its next start.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>Gestione casi terminata: la gestione casi è terminata alle %1, mentre l&apos;acquisizione era in corso; ciò che è stato catturato viene conservato, e la gestione casi sigilla l&apos;acquisizione come interrotta al suo prossimo avvio.</translation>
    </message>
    <message>
        <source>Interrupted Acquisition: the case manager ended before it sealed the acquisition: %1. The acquisition was sealed as interrupted when the case manager started again, at %2.</source>
        <extracomment>%1 is why (one of the three texts that follow), %2 the time of the sealing.</extracomment>
        <translation>Acquisizione interrotta: la gestione casi è terminata prima di sigillare l&apos;acquisizione: %1. L&apos;acquisizione è stata sigillata come interrotta quando la gestione casi è stata riavviata, alle %2.</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser ended the session in order</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>è terminata mentre il browser era in esecuzione, e il browser ha chiuso la sessione in ordine</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser did not end the session in order: what it had not written by then is missing</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>è terminata mentre il browser era in esecuzione, e il browser non ha chiuso la sessione in ordine: ciò che non aveva ancora scritto manca</translation>
    </message>
    <message>
        <source>it ended after the browser had ended the session, while it sealed the acquisition</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>è terminata dopo che il browser aveva chiuso la sessione, mentre sigillava l&apos;acquisizione</translation>
    </message>
    <message>
        <source>Evidence File Removed: this file of evidence %1 was removed, because the evidence could not be completed: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why the evidence was not completed, with its full stop.</extracomment>
        <translation>File dell&apos;evidenza rimosso: questo file dell&apos;evidenza %1 è stato rimosso perché non è stato possibile completare l&apos;evidenza: %2</translation>
    </message>
    <message>
        <source>Logged in to %1 %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 the server&apos;s address and port (&quot;127.0.0.1:993&quot;).</extracomment>
        <translation>Accesso eseguito a %1 %2</translation>
    </message>
    <message>
        <source>Mail login to %1 refused: %2 The server answered: %3</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 why the server refused the login, %3 the server&apos;s answer as sent.</extracomment>
        <translation>Accesso alla posta su %1 rifiutato: %2 Risposta del server: %3</translation>
    </message>
    <message>
        <source>Mail connection to %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>Connessione alla posta %1 non riuscita: %2</translation>
    </message>
    <message>
        <source>Mail search on %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>Ricerca della posta su %1 non riuscita: %2</translation>
    </message>
    <message>
        <source>Dump Images: %1</source>
        <translation>Estrai immagini: %1</translation>
    </message>
    <message>
        <source>Download Video: %1</source>
        <translation>Scarica video: %1</translation>
    </message>
    <message>
        <source>downloaded file %1 (%2)</source>
        <extracomment>%1 is the file&apos;s name as the page offered it, %2 the address it came from.</extracomment>
        <translation>il file scaricato %1 (%2)</translation>
    </message>
    <message>
        <source>Browser TLS key log finalized: %1</source>
        <extracomment>%1 is the file name of the browser&apos;s TLS key log (the keys that decrypt the captured traffic).</extracomment>
        <translation>Registro delle chiavi TLS del browser finalizzato: %1</translation>
    </message>
    <message>
        <source>Chromium NetLog finalized (JSON): %1</source>
        <extracomment>%1 is the file name of the browser engine&apos;s network log.</extracomment>
        <translation>NetLog di Chromium finalizzato (JSON): %1</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1.</source>
        <extracomment>%1 is why (a text of RecordingSoundText).</extracomment>
        <translation>Video registrato senza audio: %1.</translation>
    </message>
    <message>
        <source>%1 of the engine&apos;s error page for %2: the page did not load: %3</source>
        <extracomment>%1 is what was taken (&quot;ScreenShot taken (PNG)&quot;, &quot;PageShot taken (PNG)&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>%1 della pagina di errore del motore del browser per %2: la pagina non è stata caricata: %3</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 why the connection ended.</extracomment>
        <translation>Download delle email da %1 terminato in anticipo, %2 di %3 email contrassegnate non acquisite: %4</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: the server refused the login: %4 The server answered: %5</source>
        <translation>Download delle email da %1 terminato in anticipo, %2 di %3 email contrassegnate non acquisite: il server ha rifiutato l&apos;accesso: %4 Risposta del server: %5</translation>
    </message>
    <message>
        <source>The download was stopped before it.</source>
        <translation>Il download è stato fermato prima di essa.</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Il download è terminato in anticipo.</translation>
    </message>
    <message>
        <source>User pressed Search End Date: %1 - Start Date: %2</source>
        <extracomment>%1 is the end of the searched period, %2 its start.</extracomment>
        <translation>L&apos;utente ha premuto «Cerca»: Data di fine: %1 - Data di inizio: %2</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of %2 could not be taken: the page did not load: %3</source>
        <extracomment>%1 is what would have been captured (&quot;screenshot&quot;, &quot;page shot&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>Errore di cattura: impossibile eseguire %1 di %2: la pagina non è stata caricata: %3</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine sent a request for the file again by itself; the download was given up, and the answer to that request is not part of the evidence.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason (its own words).</extracomment>
        <translation>Download richiesto di nuovo: dopo la fine del trasferimento di %1 (%2), il motore web ha richiesto di nuovo il file da sé; il download è stato abbandonato e la risposta a quella richiesta non fa parte dell’evidenza.</translation>
    </message>
    <message>
        <source>the case manager was asked to end: %1</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;. %1 is what asked the case manager to end: a signal&apos;s name (SIGINT, SIGTERM, SIGHUP) or &quot;its main window was closed&quot;.</extracomment>
        <translation>alla gestione casi è stato chiesto di terminare: %1</translation>
    </message>
    <message>
        <source>its main window was closed</source>
        <extracomment>Stands for %1 of &quot;the case manager was asked to end: %1&quot;.</extracomment>
        <translation>la sua finestra principale è stata chiusa</translation>
    </message>
    <message>
        <source>the acquisition window was closed</source>
        <extracomment>What ended a session whose window the person closed (the window manager&apos;s close, Alt+F4): the cause of the session&apos;s end and of a download it cut off.</extracomment>
        <translation>la finestra di acquisizione è stata chiusa</translation>
    </message>
    <message>
        <source>Video recorded without a picture: the recording ended before its first frame was taken.</source>
        <translation>Video registrato senza immagine: la registrazione è terminata prima che ne fosse ripreso il primo fotogramma.</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process; cause: %1.</source>
        <extracomment>%1 is how the person ended it: &quot;the acquisition window was closed&quot;.</extracomment>
        <translation>Terminazione avviata dall&apos;utente: l&apos;utente ha terminato manualmente l&apos;acquisizione; causa: %1.</translation>
    </message>
    <message>
        <source>Capture Error: the video of evidence %1 could not be downloaded: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why, with its full stop (&quot;yt-dlp: Unable to download webpage: HTTP Error 404: Not Found.&quot;).</extracomment>
        <translation>Errore di cattura: impossibile scaricare il video dell&apos;evidenza %1: %2</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4 The server answered: %5</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 the sentence of why the server refused the login, %5 the server&apos;s answer as sent.</extracomment>
        <translation>Download delle email da %1 terminato in anticipo, %2 di %3 email contrassegnate non acquisite: %4 Risposta del server: %5</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>Il download delle email da %1 del %2 ha acquisito %3 delle %4 email che i download precedenti non avevano acquisito; %5 ancora non acquisite</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine began a request for the file again by itself; %3, so whether that request reached the server is not known; the download was given up.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason for the end of the transfer (its own words), %3 what became of the request (&quot;it failed before any answer came (…)&quot;, &quot;it was stopped before any answer came&quot;).</extracomment>
        <translation>Download richiesto di nuovo: dopo la fine del trasferimento di %1 (%2), il motore web ha avviato da sé una nuova richiesta del file; %3, quindi non si sa se quella richiesta abbia raggiunto il server; il download è stato abbandonato.</translation>
    </message>
    <message>
        <source>it failed before any answer came (%1)</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>non è riuscita prima che arrivasse alcuna risposta (%1)</translation>
    </message>
    <message>
        <source>it was stopped before any answer came</source>
        <translation>è stata fermata prima che arrivasse alcuna risposta</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px; Region: %3 x %4 px, its top-left corner at %5, %6 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920 x 1080&quot;); %3 and %4 are the recorded region&apos;s width and height, %5 and %6 the place of its top-left corner, in pixels from the monitor&apos;s top-left corner.</extracomment>
        <translation>Monitor: %1; risoluzione: %2 px; regione: %3 x %4 px, il suo angolo superiore sinistro a %5, %6 px</translation>
    </message>
    <message>
        <source>Web archive search answered | Provider: %1 | Original URL: %2 | Captures listed: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the number of captures listed.</extracomment>
        <translation>Ricerca nell&apos;archivio web con risposta | Fornitore: %1 | URL originale: %2 | Catture elencate: %3</translation>
    </message>
    <message>
        <source>Web archive search failed | Provider: %1 | Original URL: %2 | Reason: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the reason.</extracomment>
        <translation>Ricerca nell&apos;archivio web non riuscita | Fornitore: %1 | URL originale: %2 | Motivo: %3</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Crawler</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Crawler per siti a più pagine</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Crawler per siti di prodotti a più pagine</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; links of the same site to visit: %3</source>
        <extracomment>%1 is the crawl&apos;s mode (&quot;Crawler&quot;), %2 the start page, %3 the number of the start page&apos;s links of the same site that the crawl is to visit.</extracomment>
        <translation>Crawling avviato: modalità: %1; pagina iniziale: %2; link dello stesso sito da visitare: %3</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; next-page element: class &quot;%3&quot;, text &quot;%4&quot;</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the start page, %3 the class list and %4 the text of the page&apos;s element that leads to the next page.</extracomment>
        <translation>Crawling avviato: modalità: %1; pagina iniziale: %2; elemento della pagina successiva: classe «%3», testo «%4»</translation>
    </message>
    <message>
        <source>Web crawl page %1 (%2) captured as evidence %3</source>
        <extracomment>%1 is the page&apos;s number in the crawl, %2 the crawl&apos;s mode, %3 the evidence&apos;s id.</extracomment>
        <translation>Pagina %1 del crawling (%2) catturata come evidenza %3</translation>
    </message>
    <message>
        <source>Web crawl ended: mode: %1; pages captured: %2; %3</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the number of pages it captured, %3 how it ended (one of the texts that follow).</extracomment>
        <translation>Crawling terminato: modalità: %1; pagine catturate: %2; %3</translation>
    </message>
    <message>
        <source>no page was left to visit.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>non restava nessuna pagina da visitare.</translation>
    </message>
    <message>
        <source>no further page was found.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>non è stata trovata nessuna altra pagina.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 did not load within %2 seconds; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 a number of seconds.</extracomment>
        <translation>è terminato prima: la pagina %1 non si è caricata entro %2 secondi; le pagine successive non sono state visitate.</translation>
    </message>
    <message>
        <source>it was stopped by the user; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>è stato interrotto dall&apos;utente; le pagine successive non sono state visitate.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 could not be captured (%2); the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 the reason.</extracomment>
        <translation>è terminato prima: impossibile catturare la pagina %1 (%2); le pagine successive non sono state visitate.</translation>
    </message>
    <message>
        <source>it ended early: the session ended; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>è terminato prima: la sessione si è chiusa; le pagine successive non sono state visitate.</translation>
    </message>
    <message>
        <source>Page source saved: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Sorgente della pagina salvato: il suo file contiene la pagina di errore del motore del browser per %1: la pagina non è stata caricata: %2</translation>
    </message>
    <message>
        <source>Page source saved as MHTML: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Sorgente della pagina salvato come MHTML: il suo file contiene la pagina di errore del motore del browser per %1: la pagina non è stata caricata: %2</translation>
    </message>
    <message>
        <source>Recorded Window Closed: the recorded window (process: %1; window title: %2) was closed at %3; its close ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded window&apos;s program, %2 its title, %3 the time.</extracomment>
        <translation>Finestra registrata chiusa: la finestra registrata (processo: %1; titolo della finestra: %2) è stata chiusa alle %3; la sua chiusura ha terminato la registrazione e l&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Recorded Screen Gone: the recorded monitor %1 could no longer be recorded at %2; this ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded monitor&apos;s name, %2 the time.</extracomment>
        <translation>Schermo registrato non disponibile: il monitor registrato %1 non poteva più essere registrato alle %2; ciò ha terminato la registrazione e l&apos;acquisizione.</translation>
    </message>
    <message>
        <source>Web crawl not started: %1</source>
        <extracomment>%1 is why (one of the texts that follow).</extracomment>
        <translation>Crawling non avviato: %1</translation>
    </message>
    <message>
        <source>the crawler options were cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>le opzioni del crawler sono state annullate.</translation>
    </message>
    <message>
        <source>the crawler options could not be opened.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>non è stato possibile aprire le opzioni del crawler.</translation>
    </message>
    <message>
        <source>the evidence comment was cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>il commento sull&apos;evidenza è stato annullato.</translation>
    </message>
    <message>
        <source>no page was open.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>nessuna pagina era aperta.</translation>
    </message>
    <message>
        <source>another capture began meanwhile.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>nel frattempo è iniziata un&apos;altra cattura.</translation>
    </message>
    <message>
        <source>no element with a class to click was found under the mouse pointer.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>sotto il puntatore del mouse non è stato trovato nessun elemento con una classe da cliccare.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded.</source>
        <translation>La sessione è terminata prima che l’email fosse scaricata.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>La sessione è terminata prima che l’email fosse scaricata; causa: %1.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded.</source>
        <translation>La sessione è terminata prima che le email fossero scaricate.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>La sessione è terminata prima che le email fossero scaricate; causa: %1.</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired.</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>Il download delle email da %1 del %2 ha acquisito %3 delle %4 email che i download precedenti non avevano acquisito; %5 ancora non acquisite.</translation>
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
        <translation>Utente</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marca temporale</translation>
    </message>
    <message>
        <source>Enviromental</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Eccezione</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash calcolati</translation>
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
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EvidenceType</name>
    <message>
        <source>UA</source>
        <translation>User agent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Regionshot</source>
        <translation>Cattura di area</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Cattura di pagina</translation>
    </message>
    <message>
        <source>PageSource</source>
        <translation>Sorgente della pagina</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash calcolati</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Filmato</translation>
    </message>
    <message>
        <source>FileDownload</source>
        <translation>Download di file</translation>
    </message>
    <message>
        <source>AutoScrollPageSource</source>
        <translation>Sorgente con scorrimento automatico</translation>
    </message>
    <message>
        <source>AutoScrollPageshot</source>
        <translation>Cattura di pagina con scorrimento automatico</translation>
    </message>
    <message>
        <source>AutoScrollPageSourcePageshot</source>
        <translation>Sorgente e cattura con scorrimento automatico</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSource</source>
        <translation>Sorgente dell’elemento con scorrimento automatico</translation>
    </message>
    <message>
        <source>DivAutoScrollPageshot</source>
        <translation>Cattura dell’elemento con scorrimento automatico</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSourcePageshot</source>
        <translation>Sorgente e cattura dell’elemento con scorrimento automatico</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>Ricerca WHOIS</translation>
    </message>
    <message>
        <source>Robots</source>
        <translation>File robots.txt</translation>
    </message>
    <message>
        <source>Sitemap</source>
        <translation>Mappa del sito</translation>
    </message>
    <message>
        <source>FileDownloadAsPartOfEvidence</source>
        <translation>Download di file come parte di un’evidenza</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Posta elettronica</translation>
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
        <translation>Testo</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>RegexHTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>RegexText</translation>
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
        <translation>Sconosciuto</translation>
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
        <translation>Testo</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>RegexHTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>RegexText</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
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
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>unterminated object</source>
        <translation>oggetto non terminato</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>separatore di nome mancante</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>array non terminato</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>separatore di valori mancante</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>valore non consentito</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>terminazione non valida con un numero</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>numero non consentito</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>sequenza di escape non valida</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>stringa UTF-8 non valida</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>stringa non terminata</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>oggetto mancante dopo una virgola</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>documento annidato troppo in profondità</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>documento troppo grande</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>caratteri superflui alla fine del documento</translation>
    </message>
</context>
<context>
    <name>MailFailure</name>
    <message>
        <source>The secure connection could not be made: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>Non è stato possibile stabilire la connessione sicura: %1.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>La connessione al server non è riuscita: %1.</translation>
    </message>
    <message>
        <source>The command could not be sent: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>Non è stato possibile inviare il comando: %1.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too long.</source>
        <translation>La risposta del server è troppo lunga.</translation>
    </message>
    <message>
        <source>The server or port is not valid.</source>
        <translation>Il server o la porta non è valido.</translation>
    </message>
    <message>
        <source>The server, user name or password holds a line break.</source>
        <translation>Il server, il nome utente o la password contiene un a capo.</translation>
    </message>
    <message>
        <source>The server did not open the session; it answered: %1</source>
        <extracomment>%1 is the server&apos;s first line as sent.</extracomment>
        <translation>Il server non ha aperto la sessione; ha risposto: %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>il server ha rifiutato la connessione</translation>
    </message>
    <message>
        <source>the server&apos;s name was not found</source>
        <translation>il nome del server non è stato trovato</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>il server ha chiuso la connessione</translation>
    </message>
    <message>
        <source>no answer came in time</source>
        <translation>nessuna risposta è arrivata in tempo</translation>
    </message>
    <message>
        <source>the network cannot be reached</source>
        <translation>la rete non è raggiungibile</translation>
    </message>
    <message>
        <source>the TLS handshake failed</source>
        <translation>l&apos;handshake TLS non è riuscito</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>il sistema non ha indicato alcun motivo</translation>
    </message>
    <message>
        <source>the server sent no certificate</source>
        <translation>il server non ha inviato alcun certificato</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is self-signed and not trusted</source>
        <translation>il certificato del server è autofirmato e non attendibile</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not issued by a trusted authority</source>
        <translation>il certificato del server non è emesso da un&apos;autorità attendibile</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>il certificato del server è scaduto</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid yet</source>
        <translation>il certificato del server non è ancora valido</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has been revoked</source>
        <translation>il certificato del server è stato revocato</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is issued for another name than %1</source>
        <extracomment>%1 is the server&apos;s name as the account names it.</extracomment>
        <translation>il certificato del server è emesso per un nome diverso da %1</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <extracomment>%1 is the TLS library&apos;s own words.</extracomment>
        <translation>il certificato del server è stato rifiutato: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <extracomment>%1 is the command (&quot;IMAP LIST&quot;, &quot;POP3 UIDL&quot;), %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 rifiutato: %2</translation>
    </message>
    <message>
        <source>%1 message download failed: %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 why the server gave no mail.</extracomment>
        <translation>Download del messaggio tramite %1 non riuscito: %2</translation>
    </message>
    <message>
        <source>IMAP mailbox selection failed during download: %1</source>
        <extracomment>%1 is why the server did not open the folder.</extracomment>
        <translation>Selezione della casella IMAP non riuscita durante il download: %1</translation>
    </message>
    <message>
        <source>The folder was replaced on the server since the listing (UIDVALIDITY %1, now %2)</source>
        <extracomment>%1 is the folder&apos;s UIDVALIDITY at the listing, %2 the one it has now.</extracomment>
        <translation>La cartella è stata sostituita sul server dopo l&apos;elenco (UIDVALIDITY %1, ora %2)</translation>
    </message>
    <message>
        <source>The mail is no longer on the server</source>
        <translation>L&apos;email non è più sul server</translation>
    </message>
    <message>
        <source>The server names more than one mail by the id %1</source>
        <extracomment>%1 is the mail&apos;s id on the server.</extracomment>
        <translation>Il server indica più di un&apos;email con l&apos;ID %1</translation>
    </message>
    <message>
        <source>The server gave an empty mail</source>
        <translation>Il server ha fornito un&apos;email vuota</translation>
    </message>
    <message>
        <source>The mail file could not be written</source>
        <translation>Impossibile scrivere il file dell&apos;email</translation>
    </message>
    <message>
        <source>The evidence could not be registered</source>
        <translation>Impossibile registrare l&apos;evidenza</translation>
    </message>
    <message>
        <source>The folder name holds a line break</source>
        <translation>Il nome della cartella contiene un a capo</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>The session with the server was stopped before its answer came.</source>
        <translation>La sessione con il server è stata interrotta prima che arrivasse la sua risposta.</translation>
    </message>
</context>
<context>
    <name>MailRefusal</name>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Il server ha rifiutato il nome utente o la password.</translation>
    </message>
    <message>
        <source>The server accepted the user name and password but does not let this user open the mailbox.</source>
        <translation>Il server ha accettato nome utente e password, ma non consente a questo utente di aprire la casella di posta.</translation>
    </message>
    <message>
        <source>The server refused the login: the account&apos;s password has expired.</source>
        <translation>Il server ha rifiutato l&apos;accesso: la password dell&apos;account è scaduta.</translation>
    </message>
    <message>
        <source>The server refused the login: the account is locked or disabled by its administrator.</source>
        <translation>Il server ha rifiutato l&apos;accesso: l&apos;account è bloccato o disattivato dal suo amministratore.</translation>
    </message>
    <message>
        <source>The server cannot open the account at present.</source>
        <translation>Il server non può aprire l&apos;account al momento.</translation>
    </message>
    <message>
        <source>The mailbox is locked by another session.</source>
        <translation>La casella di posta è bloccata da un&apos;altra sessione.</translation>
    </message>
    <message>
        <source>The server allows no new login yet: the last one was too recent.</source>
        <translation>Il server non consente ancora un nuovo accesso: l&apos;ultimo è troppo recente.</translation>
    </message>
    <message>
        <source>The server refuses the login over this connection.</source>
        <translation>Il server rifiuta l&apos;accesso su questa connessione.</translation>
    </message>
    <message>
        <source>The server cannot open the mailbox: it is disabled or has a lasting fault.</source>
        <translation>Il server non può aprire la casella di posta: è disattivata o ha un guasto persistente.</translation>
    </message>
    <message>
        <source>The server refused the login.</source>
        <translation>Il server ha rifiutato l&apos;accesso.</translation>
    </message>
    <message>
        <source>%1 The server answered: %2</source>
        <extracomment>%1 is the sentence of why the login failed, %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 Risposta del server: %2</translation>
    </message>
</context>
<context>
    <name>NetworkFailure</name>
    <message>
        <source>the server closed the connection before it answered</source>
        <translation>il server ha chiuso la connessione prima di rispondere</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found</source>
        <translation>l&apos;indirizzo del server non è stato trovato</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>il server non ha risposto in tempo</translation>
    </message>
    <message>
        <source>the server did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>il server non ha risposto entro %1 ms</translation>
    </message>
    <message>
        <source>the request was cancelled</source>
        <translation>la richiesta è stata annullata</translation>
    </message>
    <message>
        <source>the secure connection to the server could not be established</source>
        <translation>non è stato possibile stabilire la connessione sicura con il server</translation>
    </message>
    <message>
        <source>the network is not available</source>
        <translation>la rete non è disponibile</translation>
    </message>
    <message>
        <source>the proxy could not carry the request</source>
        <translation>il proxy non ha potuto inoltrare la richiesta</translation>
    </message>
    <message>
        <source>the server redirected the request too often or to an insecure address</source>
        <translation>il server ha reindirizzato la richiesta troppe volte o verso un indirizzo non sicuro</translation>
    </message>
    <message>
        <source>the server answered with HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>il server ha risposto con lo stato HTTP %1</translation>
    </message>
    <message>
        <source>the request failed (%1)</source>
        <extracomment>%1 is the network layer&apos;s name of an error that has no words of its own (&quot;UnknownNetworkError&quot;).</extracomment>
        <translation>la richiesta non è riuscita (%1)</translation>
    </message>
    <message>
        <source>the answer is not a PDF document</source>
        <translation>la risposta non è un documento PDF</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>ACQUIRING...</source>
        <translation>ACQUISIZIONE IN CORSO...</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>Non raggiungibile</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>RRLive</name>
    <message>
        <source>request/response</source>
        <translation>richiesta/risposta</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>bloccato</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regola</translation>
    </message>
    <message>
        <source>NOTIFICATION</source>
        <translation>NOTIFICA</translation>
    </message>
    <message>
        <source>You have new alerts!</source>
        <translation>Hai nuovi avvisi!</translation>
    </message>
</context>
<context>
    <name>RecordingSound</name>
    <message>
        <source>no sound recording program was found (parec, parecord, pacat, pw-record or pw-cat)</source>
        <translation>non è stato trovato alcun programma di registrazione audio (parec, parecord, pacat, pw-record o pw-cat)</translation>
    </message>
    <message>
        <source>no sound server (PulseAudio or PipeWire) gave a source to record</source>
        <translation>nessun server audio (PulseAudio o PipeWire) ha fornito una sorgente da registrare</translation>
    </message>
    <message>
        <source>the recorded window&apos;s sound could not be routed to the recording</source>
        <translation>l&apos;audio della finestra registrata non è stato instradato nella registrazione</translation>
    </message>
    <message>
        <source>the PipeWire recording program cannot hand over raw sound</source>
        <translation>il programma di registrazione di PipeWire non può consegnare audio grezzo</translation>
    </message>
    <message>
        <source>the sound recording program did not start</source>
        <translation>il programma di registrazione audio non è partito</translation>
    </message>
    <message>
        <source>the sound could not be encoded</source>
        <translation>l&apos;audio non è stato codificato</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Packaging warning: %1 %2: %3 (%4)</source>
        <translation>Avviso di creazione del pacchetto: %1 %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Acquisition Report</source>
        <translation>Report di acquisizione</translation>
    </message>
    <message>
        <source>ACQUISITION OPTIONS</source>
        <translation>OPZIONI DI ACQUISIZIONE</translation>
    </message>
    <message>
        <source>PARENTS DETAILS</source>
        <translation>DATI DI APPARTENENZA</translation>
    </message>
    <message>
        <source>Parent Case ID:</source>
        <translation>ID del caso di appartenenza:</translation>
    </message>
    <message>
        <source>ACQUISITION SUMMARY</source>
        <translation>RIEPILOGO DELL&apos;ACQUISIZIONE</translation>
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
        <source>Acquisition Comment:</source>
        <translation>Commento sull&apos;acquisizione:</translation>
    </message>
    <message>
        <source>Email server:</source>
        <translation>Server di posta:</translation>
    </message>
    <message>
        <source>Mailbox Account:</source>
        <translation>Account della casella di posta:</translation>
    </message>
    <message>
        <source>Creation Time (selected time zone):</source>
        <translation>Ora di creazione (fuso orario selezionato):</translation>
    </message>
    <message>
        <source>Closure Time (selected time zone):</source>
        <translation>Ora di chiusura (fuso orario selezionato):</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Operator Name:</source>
        <translation>Nome dell&apos;operatore:</translation>
    </message>
    <message>
        <source>Quorvex Version:</source>
        <translation>Versione di Quorvex:</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>DETTAGLI DEL PACCHETTO DI ACQUISIZIONE E VALORI HASH</translation>
    </message>
    <message>
        <source>Available acquisition data has been included in an archive (.zip file), saved and hashed with the following specifications</source>
        <translation>I dati disponibili dell&apos;acquisizione sono stati inclusi in un archivio (file .zip), salvato e sottoposto a hash con le seguenti specifiche</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>File Size (Bytes):</source>
        <translation>Dimensione del file (byte):</translation>
    </message>
    <message>
        <source>Creation Date (selected time zone):</source>
        <translation>Data di creazione (fuso orario selezionato):</translation>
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
        <translation>Registrazione video:</translation>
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
        <source>Automatic Tests:</source>
        <translation>Test automatici:</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>Recupera dati WHOIS:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Download sicuro:</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>Consenso automatico ai cookie:</translation>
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
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>User agent:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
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
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS su HTTPS:</translation>
    </message>
    <message>
        <source>ACQUISITION NETWORK ENVIRONMENT:</source>
        <translation>AMBIENTE DI RETE DELL&apos;ACQUISIZIONE:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>IP pubblico:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>Paese di uscita:</translation>
    </message>
    <message>
        <source>Proxy IP Used:</source>
        <translation>IP del proxy utilizzato:</translation>
    </message>
    <message>
        <source>PCAP SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 del PCAP:</translation>
    </message>
    <message>
        <source>TShark Version:</source>
        <translation>Versione di TShark:</translation>
    </message>
    <message>
        <source>TShark SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 di TShark:</translation>
    </message>
    <message>
        <source>In order to be able to decrypt in the future the SSL traffic contained inside the PCAP, the below SSL keys have been saved from the web browser profile.</source>
        <translation>Per poter decifrare in futuro il traffico SSL contenuto nel PCAP, le chiavi SSL indicate di seguito sono state salvate dal profilo del browser web.</translation>
    </message>
    <message>
        <source>SSL/TLS Keys File:</source>
        <translation>File delle chiavi SSL/TLS:</translation>
    </message>
    <message>
        <source>SSL/TLS Folder:</source>
        <translation>Cartella SSL/TLS:</translation>
    </message>
    <message>
        <source>SSL/TLS SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 SSL/TLS:</translation>
    </message>
    <message>
        <source>Available HTTP(S) traffic observed by the Quorvex browser was saved in HTTP Archive (HAR) format with the following specifications. This is a best-effort application-level artifact, not a packet capture</source>
        <translation>Il traffico HTTP(S) disponibile osservato dal browser di Quorvex è stato salvato in formato HTTP Archive (HAR) con le seguenti specifiche. Si tratta di un artefatto a livello applicativo ottenuto al meglio delle possibilità, non di una cattura di pacchetti</translation>
    </message>
    <message>
        <source>HAR Filename:</source>
        <translation>Nome del file HAR:</translation>
    </message>
    <message>
        <source>HAR File Size (Bytes):</source>
        <translation>Dimensione del file HAR (byte):</translation>
    </message>
    <message>
        <source>HAR SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 dell&apos;HAR:</translation>
    </message>
    <message>
        <source>NetLog Filename:</source>
        <translation>Nome del file NetLog:</translation>
    </message>
    <message>
        <source>NetLog File Size (Bytes):</source>
        <translation>Dimensione del file NetLog (byte):</translation>
    </message>
    <message>
        <source>NetLog SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 del NetLog:</translation>
    </message>
    <message>
        <source>Capture Mode:</source>
        <translation>Modalità di acquisizione:</translation>
    </message>
    <message>
        <source>The browser terminated abnormally; NetLog may be incomplete</source>
        <translation>Il browser è terminato in modo anomalo; il NetLog potrebbe essere incompleto</translation>
    </message>
    <message>
        <source>Chromium NetLog was enabled, but the artifact was not created or could not be read</source>
        <translation>Il NetLog di Chromium era attivato, ma l&apos;artefatto non è stato creato o non è stato possibile leggerlo</translation>
    </message>
    <message>
        <source>Chromium NetLog capture was disabled</source>
        <translation>L&apos;acquisizione NetLog di Chromium era disattivata</translation>
    </message>
    <message>
        <source>ACQUISITION SESSION VIDEO RECORDING:</source>
        <translation>REGISTRAZIONE VIDEO DELLA SESSIONE DI ACQUISIZIONE:</translation>
    </message>
    <message>
        <source>Video recording was disabled for this acquisition</source>
        <translation>Il video per questa acquisizione era disattivato</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Video Logs:</source>
        <translation>Log del video:</translation>
    </message>
    <message>
        <source>LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:</source>
        <translation>ELENCO DELLE EVIDENZE DI QUESTA SESSIONE DI ACQUISIZIONE:</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Evidence Type</source>
        <translation>Tipo di evidenza</translation>
    </message>
    <message>
        <source>Evidence Package Filename</source>
        <translation>Nome file del pacchetto dell&apos;evidenza</translation>
    </message>
    <message>
        <source>Integrity Hash (SHA2_256)</source>
        <translation>Hash di integrità (SHA2_256)</translation>
    </message>
    <message>
        <source>No evidence was collected during this acquisition.</source>
        <translation>Durante questa acquisizione non è stata raccolta alcuna evidenza.</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID dispositivo:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>UA:</source>
        <translation>User agent:</translation>
    </message>
    <message>
        <source>Title Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>Titolo a sinistra:</translation>
    </message>
    <message>
        <source>URL Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>URL a sinistra:</translation>
    </message>
    <message>
        <source>UA Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>User agent a sinistra:</translation>
    </message>
    <message>
        <source>Title Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>Titolo a destra:</translation>
    </message>
    <message>
        <source>URL Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>URL a destra:</translation>
    </message>
    <message>
        <source>UA Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>User agent a destra:</translation>
    </message>
    <message>
        <source>Evidence preview is unavailable.</source>
        <translation>L&apos;anteprima dell&apos;evidenza non è disponibile.</translation>
    </message>
    <message>
        <source>Download File Name</source>
        <translation>Nome del file scaricato</translation>
    </message>
    <message>
        <source>Video file information is unavailable.</source>
        <translation>Le informazioni sul file video non sono disponibili.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Video file name:</source>
        <translation>Nome del file video:</translation>
    </message>
    <message>
        <source>Downloaded file name:</source>
        <translation>Nome del file scaricato:</translation>
    </message>
    <message>
        <source>Video title:</source>
        <translation>Titolo del video:</translation>
    </message>
    <message>
        <source>Video URL:</source>
        <translation>URL del video:</translation>
    </message>
    <message>
        <source>Video file hash (SHA2_256):</source>
        <translation>Hash del file video (SHA2_256):</translation>
    </message>
    <message>
        <source>Downloaded file hash (SHA2_256):</source>
        <translation>Hash del file scaricato (SHA2_256):</translation>
    </message>
    <message>
        <source>Evidence %1 (continued)</source>
        <translation>Evidenza %1 (continua)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>User agent</translation>
    </message>
    <message>
        <source>Evidence Report</source>
        <translation>Report dell&apos;evidenza</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Parent Case ID</source>
        <translation>ID del caso di appartenenza</translation>
    </message>
    <message>
        <source>Parent Acquisition ID</source>
        <translation>ID dell&apos;acquisizione di appartenenza</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>ID evidenza</translation>
    </message>
    <message>
        <source>Evidence Owner</source>
        <translation>Titolare dell&apos;evidenza</translation>
    </message>
    <message>
        <source>Investigator Name</source>
        <translation>Nome dell&apos;investigatore</translation>
    </message>
    <message>
        <source>Timestamp
(display time zone)</source>
        <translation>Marca temporale
(fuso orario di visualizzazione)</translation>
    </message>
    <message>
        <source>Display Time Zone</source>
        <translation>Fuso orario di visualizzazione</translation>
    </message>
    <message>
        <source>Quorvex Version</source>
        <translation>Versione di Quorvex</translation>
    </message>
    <message>
        <source>Kalvent Version</source>
        <translation>Versione di Kalvent</translation>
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
        <source>EVIDENCE SUMMARY</source>
        <translation>RIEPILOGO DELL&apos;EVIDENZA</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>DETTAGLI DELL&apos;EVIDENZA</translation>
    </message>
    <message>
        <source>EVIDENCE PREVIEW</source>
        <translation>ANTEPRIMA DELL&apos;EVIDENZA</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Nome del file originale</translation>
    </message>
    <message>
        <source>Secure Archive Name</source>
        <translation>Nome dell&apos;archivio protetto</translation>
    </message>
    <message>
        <source>Archive Password</source>
        <translation>Password dell&apos;archivio</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>SHA2_256 Hash</source>
        <translation>Hash SHA2_256</translation>
    </message>
    <message>
        <source>SECURED FILE DOWNLOAD INFORMATION</source>
        <translation>INFORMAZIONI SUL DOWNLOAD PROTETTO DEL FILE</translation>
    </message>
    <message>
        <source>FILE DOWNLOAD INFORMATION</source>
        <translation>INFORMAZIONI SUL DOWNLOAD DEL FILE</translation>
    </message>
    <message>
        <source>Video Title</source>
        <translation>Titolo del video</translation>
    </message>
    <message>
        <source>Original Video URL</source>
        <translation>URL originale del video</translation>
    </message>
    <message>
        <source>Video File Name</source>
        <translation>Nome del file video</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>VIDEO DETAILS</source>
        <translation>DETTAGLI DEL VIDEO</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>URL del video</translation>
    </message>
    <message>
        <source>ASSOCIATED DOWNLOADS</source>
        <translation>DOWNLOAD ASSOCIATI</translation>
    </message>
    <message>
        <source>EVIDENCE PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>DETTAGLI DEL PACCHETTO DELL&apos;EVIDENZA E VALORI HASH</translation>
    </message>
    <message>
        <source>File Size (Bytes)</source>
        <translation>Dimensione del file (byte)</translation>
    </message>
    <message>
        <source>Creation Date
(display time zone)</source>
        <translation>Data di creazione
(fuso orario di visualizzazione)</translation>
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
        <translation>L&apos;intero contenuto dell&apos;evidenza è stato incluso in un archivio (file .zip), salvato e sottoposto a hash come indicato di seguito:</translation>
    </message>
    <message>
        <source>SOCIAL PROFILE METADATA</source>
        <translation>METADATI DEL PROFILO SOCIAL</translation>
    </message>
    <message>
        <source>SOCIAL POST METADATA</source>
        <translation>METADATI DEL POST SOCIAL</translation>
    </message>
    <message>
        <source> - LEFT BROWSER</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation> - BROWSER SINISTRO</translation>
    </message>
    <message>
        <source> - RIGHT BROWSER</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation> - BROWSER DESTRO</translation>
    </message>
    <message>
        <source> (from URL)</source>
        <translation> (dall&apos;URL)</translation>
    </message>
    <message>
        <source>Conflict: </source>
        <translation>Conflitto: </translation>
    </message>
    <message>
        <source>Unresolved: </source>
        <translation>Non risolto: </translation>
    </message>
    <message>
        <source> | %1 further candidates; see metadata artifact</source>
        <translation> | altri %1 candidati; vedi l&apos;artefatto dei metadati</translation>
    </message>
    <message>
        <source>, %1 fractional digits</source>
        <translation>, %1 cifre decimali</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Piattaforma</translation>
    </message>
    <message>
        <source>Document URL</source>
        <translation>URL del documento</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>URL di destinazione</translation>
    </message>
    <message>
        <source>Publication raw value</source>
        <translation>Valore grezzo della pubblicazione</translation>
    </message>
    <message>
        <source>Profile detail</source>
        <translation>Dettaglio del profilo</translation>
    </message>
    <message>
        <source>Reaction</source>
        <translation>Reazione</translation>
    </message>
    <message>
        <source>Profile details omitted</source>
        <translation>Dettagli del profilo omessi</translation>
    </message>
    <message>
        <source>Reaction items omitted</source>
        <translation>Elementi di reazione omessi</translation>
    </message>
    <message>
        <source>Profile detail observations omitted</source>
        <translation>Osservazioni dei dettagli del profilo omesse</translation>
    </message>
    <message>
        <source>Reaction observations omitted</source>
        <translation>Osservazioni delle reazioni omesse</translation>
    </message>
    <message>
        <source>Rule version</source>
        <translation>Versione della regola</translation>
    </message>
    <message>
        <source>Observed at UTC</source>
        <translation>Osservato alle (UTC)</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>Oggetto dell&apos;e-mail</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1 (%2): the request and response bodies observed from then on were not stored, and the HAR entries from then on hold none</source>
        <translation>L&apos;archivio del traffico ha smesso di scrivere alle %1 (%2): i corpi di richieste e risposte osservati da quel momento non sono stati salvati, e le voci HAR da quel momento non ne contengono</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message numerus="yes">
        <source>When the acquisition was closed, %n response(s) were still loading: the HAR holds each as cut by the close, incomplete, with the reason and the bytes received until then</source>
        <translation>
            <numerusform>Alla chiusura dell&apos;acquisizione %n risposta era ancora in caricamento: l&apos;HAR la conserva come interrotta dalla chiusura, incompleta, con il motivo e i byte ricevuti fino ad allora</numerusform>
            <numerusform>Alla chiusura dell&apos;acquisizione %n risposte erano ancora in caricamento: l&apos;HAR conserva ciascuna come interrotta dalla chiusura, incompleta, con il motivo e i byte ricevuti fino ad allora</numerusform>
        </translation>
    </message>
    <message>
        <source>When the acquisition was closed, responses were still loading whose number the page did not tell in time: the HAR holds each it saw as cut by the close, incomplete, with the reason</source>
        <translation>Alla chiusura dell&apos;acquisizione erano ancora in caricamento risposte il cui numero la pagina non ha indicato in tempo: l&apos;HAR conserva ciascuna di quelle viste come interrotta dalla chiusura, incompleta, con il motivo</translation>
    </message>
    <message>
        <source>The traffic of these tabs was not captured, and the HAR holds none of their requests and responses: %1</source>
        <translation>Il traffico di queste schede non è stato acquisito, e il HAR non contiene nessuna delle loro richieste e risposte: %1</translation>
    </message>
    <message>
        <source>The evidence contains a screenshot taken by the user using %1 Browser</source>
        <translation>L’evidenza contiene uno screenshot acquisito dall’utente con il browser %1</translation>
    </message>
    <message>
        <source>The evidence contains one or more screenshots that represent the entire loaded content inside the %1 Browser Tab.</source>
        <translation>L’evidenza contiene uno o più screenshot che rappresentano l’intero contenuto caricato nella scheda del browser %1.</translation>
    </message>
    <message>
        <source>The evidence contains the source code extracted from the page loaded inside the %1 Browser Tab.</source>
        <translation>L’evidenza contiene il codice sorgente estratto dalla pagina caricata nella scheda del browser %1.</translation>
    </message>
    <message>
        <source>The evidence contains a file downloaded by the user using %1 Browser</source>
        <translation>L’evidenza contiene un file scaricato dall’utente con il browser %1</translation>
    </message>
    <message>
        <source>The evidence contains a region defined by user %1 Browser</source>
        <translation>L’evidenza contiene un’area definita dall’utente nel browser %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Oscurato</translation>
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
        <source>PCAP Filename:</source>
        <translation>Nome del file PCAP:</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was enabled, but the artifact was not created or could not be read</source>
        <translation>Il dump del traffico di rete dell&apos;applicazione (HAR) era attivato, ma l&apos;artefatto non è stato creato o non è stato possibile leggerlo</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was disabled</source>
        <translation>Il dump del traffico di rete dell&apos;applicazione (HAR) era disattivato</translation>
    </message>
    <message>
        <source>No SSL keys have been saved from the web browser profile.</source>
        <translation>Nessuna chiave SSL è stata salvata dal profilo del browser web.</translation>
    </message>
    <message>
        <source>The Network PCAP File holds no traffic to decrypt; the below SSL keys, which the web browser logged during the session, have been saved from the web browser profile.</source>
        <translation>Il file PCAP di rete non contiene traffico da decifrare; le chiavi SSL indicate di seguito, registrate dal browser web durante la sessione, sono state salvate dal profilo del browser web.</translation>
    </message>
    <message>
        <source>PCAP File Size (Bytes):</source>
        <translation>Dimensione del file PCAP (byte):</translation>
    </message>
    <message>
        <source>The web browser logged no SSL keys during the session: the below file, saved from the web browser profile, is empty.</source>
        <translation>Il browser web non ha registrato alcuna chiave SSL durante la sessione: il file indicato di seguito, salvato dal profilo del browser web, è vuoto.</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Ora di creazione:</translation>
    </message>
    <message>
        <source>Closure Time:</source>
        <translation>Ora di chiusura:</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>Data di creazione:</translation>
    </message>
    <message>
        <source>Network traffic for this acquisition was disabled.</source>
        <translation>Il traffico di rete per questa acquisizione era disattivato.</translation>
    </message>
    <message>
        <source>The network traffic of the entire acquisition session has been saved and the resulting Network PCAP File was saved with the following specifications.</source>
        <translation>Il traffico di rete dell&apos;intera sessione di acquisizione è stato salvato e il file PCAP di rete risultante è stato salvato con le seguenti specifiche.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the Network PCAP File holds no traffic.</source>
        <translation>Il traffico di rete della sessione di acquisizione non è stato catturato: il file PCAP di rete non contiene traffico.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured.</source>
        <translation>Il traffico di rete della sessione di acquisizione non è stato catturato.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2), and the Network PCAP File holds no traffic.</source>
        <translation>Il traffico di rete della sessione di acquisizione non è stato catturato: la cattura non è riuscita alle %1 (%2), e il file PCAP di rete non contiene traffico.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2).</source>
        <translation>Il traffico di rete della sessione di acquisizione non è stato catturato: la cattura non è riuscita alle %1 (%2).</translation>
    </message>
    <message>
        <source>The network traffic capture of the acquisition session ended early, at %1 (%2): the resulting Network PCAP File holds only the traffic until then and was saved with the following specifications.</source>
        <translation>La cattura del traffico di rete della sessione di acquisizione è terminata in anticipo, alle %1 (%2): il file PCAP di rete risultante contiene solo il traffico fino a quel momento ed è stato salvato con le seguenti specifiche.</translation>
    </message>
    <message>
        <source>The Network PCAP File was not created or could not be read.</source>
        <translation>Il file PCAP di rete non è stato creato o non è stato possibile leggerlo.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marca temporale</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>%1 (%2 over TLS)</source>
        <extracomment>%1 is the server&apos;s address and port, %2 the protocol (&quot;IMAP&quot;, &quot;POP3&quot;).</extracomment>
        <translation>%1 (%2 su TLS)</translation>
    </message>
    <message>
        <source>ACQUISITION WARNINGS</source>
        <translation>AVVISI DELL&apos;ACQUISIZIONE</translation>
    </message>
    <message>
        <source>These warnings and failures were noted during the acquisition, each with its reason:</source>
        <translation>Durante l&apos;acquisizione sono stati registrati questi avvisi ed errori, ciascuno con il suo motivo:</translation>
    </message>
    <message>
        <source>Dump Images:</source>
        <translation>Estrai immagini:</translation>
    </message>
    <message>
        <source>Download Video:</source>
        <translation>Scarica video:</translation>
    </message>
    <message>
        <source>The video recording of the acquisition session lasts %1 of the session&apos;s %2. The resulting Video File was saved with the following specifications</source>
        <translation>La registrazione video della sessione di acquisizione dura %1 dei %2 della sessione. Il file video risultante è stato salvato con le seguenti specifiche</translation>
    </message>
    <message>
        <source>Video recording was enabled for this acquisition, but no length of its video was recorded</source>
        <translation>La registrazione video era attivata per questa acquisizione, ma la durata del suo video non è stata registrata</translation>
    </message>
    <message>
        <source>Title Left Browser</source>
        <extracomment>The page title of the main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>Titolo del browser sinistro</translation>
    </message>
    <message>
        <source>URL Left Browser</source>
        <translation>URL del browser sinistro</translation>
    </message>
    <message>
        <source>User Agent
Left Browser</source>
        <extracomment>The user agent of the main view of the split window (see &quot;Title Left Browser&quot;).</extracomment>
        <translation>User agent
del browser sinistro</translation>
    </message>
    <message>
        <source>Title Right Browser</source>
        <extracomment>The page title of the split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>Titolo del browser destro</translation>
    </message>
    <message>
        <source>URL Right Browser</source>
        <translation>URL del browser destro</translation>
    </message>
    <message>
        <source>User Agent
Right Browser</source>
        <extracomment>The user agent of the split view (see &quot;Title Right Browser&quot;).</extracomment>
        <translation>User agent
del browser destro</translation>
    </message>
    <message>
        <source>Device ID Left Browser</source>
        <extracomment>The address of the main view of the split window (see &quot;Title Left Browser&quot;); of a device, its identifier.</extracomment>
        <translation>ID dispositivo del browser sinistro</translation>
    </message>
    <message>
        <source>Device ID Right Browser</source>
        <extracomment>The address of the split view (see &quot;Title Right Browser&quot;); of a device, its identifier.</extracomment>
        <translation>ID dispositivo del browser destro</translation>
    </message>
    <message>
        <source>Email Subject:</source>
        <translation>Oggetto dell&apos;e-mail:</translation>
    </message>
    <message>
        <source>Email Server ID:</source>
        <translation>ID dell&apos;email sul server:</translation>
    </message>
    <message>
        <source>Email Timestamp:</source>
        <translation>Timestamp dell&apos;email:</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Mittente:</translation>
    </message>
    <message>
        <source>Email Server ID</source>
        <translation>ID dell&apos;email sul server</translation>
    </message>
    <message>
        <source>Email Timestamp</source>
        <translation>Timestamp dell&apos;email</translation>
    </message>
    <message>
        <source>Recorded Source:</source>
        <translation>Sorgente registrata:</translation>
    </message>
    <message>
        <source>Error Page</source>
        <translation>Pagina di errore</translation>
    </message>
</context>
<context>
    <name>RuleActionList</name>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
</context>
<context>
    <name>RuleActionOptions</name>
    <message>
        <source>No action selected</source>
        <translation>Nessuna azione selezionata</translation>
    </message>
    <message>
        <source>No options for this action</source>
        <translation>Nessuna opzione per questa azione</translation>
    </message>
</context>
<context>
    <name>RuleAssistantDialog</name>
    <message>
        <source>Rule Assistant</source>
        <translation>Assistente regole</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Close Rule Assistant</source>
        <translation>Chiudi l&apos;assistente regole</translation>
    </message>
    <message>
        <source>Valid rule drafts: %1</source>
        <translation>Bozze di regole valide: %1</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Aggiungi regola</translation>
    </message>
    <message>
        <source>Add rules</source>
        <translation>Aggiungi regole</translation>
    </message>
    <message>
        <source>Describe a rule...</source>
        <translation>Descrivi una regola...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>RuleAssistantLogic</name>
    <message>
        <source>I could not understand that as a supported ZOLT rule. No changes were made. Try, for example:</source>
        <translation>Non sono riuscito a interpretarla come una regola ZOLT supportata. Non è stata apportata alcuna modifica. Prova, ad esempio:</translation>
    </message>
    <message>
        <source>Rule draft is ready.</source>
        <translation>La bozza della regola è pronta.</translation>
    </message>
    <message>
        <source>The model returned an invalid rule draft.</source>
        <translation>Il modello ha restituito una bozza di regola non valida.</translation>
    </message>
    <message>
        <source>Unsupported scope: %1</source>
        <translation>Ambito non supportato: %1</translation>
    </message>
    <message>
        <source>%1 is not supported by %2.</source>
        <translation>%1 non è supportato da %2.</translation>
    </message>
    <message>
        <source>%1 is not valid for %2.</source>
        <translation>%1 non è valido per %2.</translation>
    </message>
    <message>
        <source>%1 needs a condition value.</source>
        <translation>%1 richiede un valore di condizione.</translation>
    </message>
    <message>
        <source>%1 needs at least one comma-separated value.</source>
        <translation>%1 richiede almeno un valore separato da virgole.</translation>
    </message>
    <message>
        <source>%1 needs a numeric value.</source>
        <translation>%1 richiede un valore numerico.</translation>
    </message>
    <message>
        <source>The generated rule has no actions.</source>
        <translation>La regola generata non ha azioni.</translation>
    </message>
    <message>
        <source>%1 is not valid for the selected %2 conditions.</source>
        <translation>%1 non è valido per le condizioni %2 selezionate.</translation>
    </message>
    <message>
        <source>The model generated %1 more than once.</source>
        <translation>Il modello ha generato %1 più di una volta.</translation>
    </message>
    <message>
        <source>%1 does not support %2.</source>
        <translation>%1 non supporta %2.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 richiede %2.</translation>
    </message>
    <message>
        <source>%1 has an invalid %2.</source>
        <translation>%1 ha un valore di %2 non valido.</translation>
    </message>
    <message>
        <source>Generated rule</source>
        <translation>Regola generata</translation>
    </message>
    <message>
        <source>I could not use that draft: %1</source>
        <translation>Non ho potuto usare quella bozza: %1</translation>
    </message>
    <message>
        <source>The generated draft failed validation: %1</source>
        <translation>La bozza generata non ha superato la convalida: %1</translation>
    </message>
</context>
<context>
    <name>RuleConditionList</name>
    <message>
        <source>Advanced conditions</source>
        <translation>Condizioni avanzate</translation>
    </message>
    <message>
        <source>No conditions</source>
        <translation>Nessuna condizione</translation>
    </message>
    <message>
        <source>comma-separated values</source>
        <translation>valori separati da virgole</translation>
    </message>
    <message>
        <source>regex pattern</source>
        <translation>modello di espressione regolare</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numero</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valore</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>nessun valore</translation>
    </message>
</context>
<context>
    <name>RuleEditorLogic</name>
    <message>
        <source>%1 must be a JSON array</source>
        <translation>%1 deve essere un array JSON</translation>
    </message>
    <message>
        <source>%1 must be a JSON object</source>
        <translation>%1 deve essere un oggetto JSON</translation>
    </message>
    <message>
        <source>All (AND)</source>
        <translation>Tutte (AND)</translation>
    </message>
    <message>
        <source>Any (OR)</source>
        <translation>Almeno una (OR)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale a</translation>
    </message>
    <message>
        <source>Not equals</source>
        <translation>Diverso da</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Does not contain</source>
        <translation>Non contiene</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Inizia con</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Espressione regolare</translation>
    </message>
    <message>
        <source>Is true</source>
        <translation>È vero</translation>
    </message>
    <message>
        <source>Is false</source>
        <translation>È falso</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Maggiore di</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Maggiore o uguale a</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Minore di</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>Minore o uguale a</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Not in</source>
        <translation>Non in</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regola</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <translation> (disattivata)</translation>
    </message>
    <message>
        <source>Condition %1 has no field</source>
        <translation>La condizione %1 non ha un campo</translation>
    </message>
    <message>
        <source>Condition %1 has no value</source>
        <translation>La condizione %1 non ha un valore</translation>
    </message>
    <message>
        <source>Condition %1 needs at least one comma-separated value</source>
        <translation>La condizione %1 richiede almeno un valore separato da virgole</translation>
    </message>
    <message>
        <source>Condition %1 value must be numeric</source>
        <translation>Il valore della condizione %1 deve essere numerico</translation>
    </message>
    <message>
        <source>Condition %1 value must be true or false</source>
        <translation>Il valore della condizione %1 deve essere true o false</translation>
    </message>
    <message>
        <source>Condition %1 value is not valid for %2</source>
        <translation>Il valore della condizione %1 non è valido per %2</translation>
    </message>
    <message>
        <source>Cooldown (seconds)</source>
        <translation>Tempo di attesa (secondi)</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>why this was blocked</source>
        <translation>perché è stato bloccato</translation>
    </message>
    <message>
        <source>User message</source>
        <translation>Messaggio per l&apos;utente</translation>
    </message>
    <message>
        <source>optional message</source>
        <translation>messaggio facoltativo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>optional log message</source>
        <translation>messaggio di log facoltativo</translation>
    </message>
    <message>
        <source>Include context</source>
        <translation>Includi contesto</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <source>optional alert message</source>
        <translation>messaggio di avviso facoltativo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>human-readable event text</source>
        <translation>testo dell&apos;evento leggibile</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>URL di destinazione</translation>
    </message>
    <message>
        <source>Preserve query</source>
        <translation>Mantieni la query</translation>
    </message>
    <message>
        <source>Match mode</source>
        <translation>Modalità di corrispondenza</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>text or regular expression</source>
        <translation>testo o espressione regolare</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Sostituzione</translation>
    </message>
    <message>
        <source>replacement text (may be empty)</source>
        <translation>testo sostitutivo (può essere vuoto)</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distingui maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Action %1 is not valid for the current %2 condition property</source>
        <translation>L&apos;azione %1 non è valida per la proprietà di condizione %2 corrente</translation>
    </message>
    <message>
        <source>Action %1 needs %2</source>
        <translation>L&apos;azione %1 richiede %2</translation>
    </message>
</context>
<context>
    <name>RuleListPanel</name>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regola</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>RuleManagerBackend</name>
    <message>
        <source>ZOLT Rule Manager - %1</source>
        <translation>Gestione regole ZOLT - %1</translation>
    </message>
    <message>
        <source>File does not exist yet. Empty rules file is ready.</source>
        <translation>Il file non esiste ancora. È pronto un file di regole vuoto.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Invalid rules JSON: %1</source>
        <translation>JSON delle regole non valido: %1</translation>
    </message>
    <message>
        <source>Invalid rules JSON: root property &apos;rules&apos; must be an array</source>
        <translation>JSON delle regole non valido: la proprietà radice &apos;rules&apos; deve essere un array</translation>
    </message>
    <message>
        <source>Unsupported rules format version</source>
        <translation>Versione del formato delle regole non supportata</translation>
    </message>
    <message>
        <source>Loaded %1 rules</source>
        <translation>Caricate %1 regole</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Could not write all data to %1: %2</source>
        <translation>Impossibile scrivere tutti i dati in %1: %2</translation>
    </message>
    <message>
        <source>Could not replace %1 safely: %2</source>
        <translation>Impossibile sostituire %1 in modo sicuro: %2</translation>
    </message>
    <message>
        <source>Saved %1 rules to %2</source>
        <translation>Salvate %1 regole in %2</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Nuova regola</translation>
    </message>
    <message>
        <source>Rule %1 has invalid action %2 for scope %3 at position %4</source>
        <translation>La regola %1 ha un&apos;azione %2 non valida per l&apos;ambito %3 nella posizione %4</translation>
    </message>
    <message>
        <source>Rule %1 action %2 does not support cooldown_seconds</source>
        <translation>L&apos;azione %2 della regola %1 non supporta cooldown_seconds</translation>
    </message>
    <message>
        <source>Rule %1 action %2 cooldown_seconds must be a non-negative integer</source>
        <translation>Nell&apos;azione %2 della regola %1, cooldown_seconds deve essere un intero non negativo</translation>
    </message>
    <message>
        <source>Rule %1 action %2 is not valid for all condition properties</source>
        <translation>L&apos;azione %2 della regola %1 non è valida per tutte le proprietà di condizione</translation>
    </message>
    <message>
        <source>Rule %1 RedirectToUrl action requires an absolute target URL</source>
        <translation>L&apos;azione RedirectToUrl della regola %1 richiede un URL di destinazione assoluto</translation>
    </message>
    <message>
        <source>Rule %1 TakeScreenshot action has unsupported format %2</source>
        <translation>L&apos;azione TakeScreenshot della regola %1 ha un formato non supportato: %2</translation>
    </message>
    <message>
        <source>Rule %1 Log action has unsupported level %2</source>
        <translation>L&apos;azione Log della regola %1 ha un livello non supportato: %2</translation>
    </message>
    <message>
        <source>Rule %1 Alert action has unsupported severity %2</source>
        <translation>L&apos;azione Alert della regola %1 ha una gravità non supportata: %2</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action requires a name</source>
        <translation>L&apos;azione CreateEvent della regola %1 richiede un nome</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action has unsupported severity %2</source>
        <translation>L&apos;azione CreateEvent della regola %1 ha una gravità non supportata: %2</translation>
    </message>
    <message>
        <source>Rule %1 %2 action is invalid: %3</source>
        <translation>L&apos;azione %2 della regola %1 non è valida: %3</translation>
    </message>
    <message>
        <source>Rule %1 cooldown_seconds must be a non-negative integer</source>
        <translation>Nella regola %1, cooldown_seconds deve essere un intero non negativo</translation>
    </message>
    <message>
        <source>Rule %1 conditions must be an object</source>
        <translation>Le condizioni della regola %1 devono essere un oggetto</translation>
    </message>
    <message>
        <source>Rule %1 has empty id</source>
        <translation>La regola %1 ha un ID vuoto</translation>
    </message>
    <message>
        <source>Duplicate rule id: %1</source>
        <translation>ID regola duplicato: %1</translation>
    </message>
    <message>
        <source>Rule %1 has invalid scope: %2</source>
        <translation>La regola %1 ha un ambito non valido: %2</translation>
    </message>
    <message>
        <source>Rule %1 has invalid direction %2 for scope %3</source>
        <translation>La regola %1 ha una direzione %2 non valida per l&apos;ambito %3</translation>
    </message>
    <message>
        <source>Rule %1 has no actions</source>
        <translation>La regola %1 non ha azioni</translation>
    </message>
    <message>
        <source>Rules file is valid</source>
        <translation>Il file delle regole è valido</translation>
    </message>
</context>
<context>
    <name>RuleManagerHeader</name>
    <message>
        <source>Minimize window</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close Rule Manager</source>
        <translation>Chiudi la gestione regole</translation>
    </message>
    <message>
        <source>Rule Assistant</source>
        <translation>Assistente regole</translation>
    </message>
    <message>
        <source>New rules file</source>
        <translation>Nuovo file di regole</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Carica file di regole</translation>
    </message>
</context>
<context>
    <name>RuleManagerView</name>
    <message>
        <source>Describe the rule you want to create. I will prepare a validated draft for you to review.</source>
        <translation>Descrivi la regola che vuoi creare. Preparerò una bozza convalidata da sottoporre alla tua revisione.</translation>
    </message>
    <message>
        <source>Rule Assistant unavailable</source>
        <translation>Assistente regole non disponibile</translation>
    </message>
    <message>
        <source>Could not save rules</source>
        <translation>Impossibile salvare le regole</translation>
    </message>
    <message>
        <source>Actions removed because they are not valid for the current condition property: %1</source>
        <translation>Azioni rimosse perché non valide per la proprietà di condizione corrente: %1</translation>
    </message>
    <message>
        <source>selected action</source>
        <translation>azione selezionata</translation>
    </message>
    <message>
        <source>Choose a rules file first</source>
        <translation>Scegli prima un file di regole</translation>
    </message>
    <message>
        <source>Empty rules file</source>
        <translation>File di regole vuoto</translation>
    </message>
    <message>
        <source>Rule added</source>
        <translation>Regola aggiunta</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>Copia di %1</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Rule duplicated</source>
        <translation>Regola duplicata</translation>
    </message>
    <message>
        <source>selected rule</source>
        <translation>regola selezionata</translation>
    </message>
    <message>
        <source>Rule removed</source>
        <translation>Regola rimossa</translation>
    </message>
    <message>
        <source>Conditions JSON Logic</source>
        <translation>JSON Logic delle condizioni</translation>
    </message>
    <message>
        <source>Mapping JSON</source>
        <translation>JSON di mappatura</translation>
    </message>
    <message>
        <source>Event JSON</source>
        <translation>JSON dell&apos;evento</translation>
    </message>
    <message>
        <source>Transform JSON</source>
        <translation>JSON di trasformazione</translation>
    </message>
    <message>
        <source>Rule id is required</source>
        <translation>L&apos;ID della regola è obbligatorio</translation>
    </message>
    <message>
        <source>Direction %1 is not valid for scope %2</source>
        <translation>La direzione %1 non è valida per l&apos;ambito %2</translation>
    </message>
    <message>
        <source>Fix the current rule before adding the generated draft.</source>
        <translation>Correggi la regola corrente prima di aggiungere la bozza generata.</translation>
    </message>
    <message>
        <source>The generated draft could not be added: %1</source>
        <translation>Impossibile aggiungere la bozza generata: %1</translation>
    </message>
    <message>
        <source>Generated rules added: %1</source>
        <translation>Regole generate aggiunte: %1</translation>
    </message>
    <message>
        <source>Rules added to the current file: %1</source>
        <translation>Regole aggiunte al file corrente: %1</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Carica file di regole</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Rules file</source>
        <translation>File di regole</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Convalida</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Ambito</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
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
        <source>Conditions</source>
        <translation>Condizioni</translation>
    </message>
    <message>
        <source>No conditions: this rule matches every event in the selected scope, domain, and URL.</source>
        <translation>Nessuna condizione: questa regola corrisponde a ogni evento nell&apos;ambito, nel dominio e nell&apos;URL selezionati.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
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
        <source>Action Properties</source>
        <translation>Proprietà dell&apos;azione</translation>
    </message>
    <message>
        <source>Rules Preview</source>
        <translation>Anteprima delle regole</translation>
    </message>
    <message>
        <source>Rules files (*.json)</source>
        <translation>File di regole (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Create rules file</source>
        <translation>Crea file di regole</translation>
    </message>
    <message>
        <source>Save rules file as</source>
        <translation>Salva file di regole con nome</translation>
    </message>
    <message>
        <source>Change scope</source>
        <translation>Cambia ambito</translation>
    </message>
    <message>
        <source>Changing scope will remove all existing conditions for this rule.</source>
        <translation>Cambiando l&apos;ambito verranno rimosse tutte le condizioni esistenti di questa regola.</translation>
    </message>
    <message>
        <source>Scope changed and conditions cleared</source>
        <translation>Ambito cambiato e condizioni cancellate</translation>
    </message>
    <message>
        <source>Scope change cancelled</source>
        <translation>Cambio di ambito annullato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm removal</source>
        <translation>Conferma rimozione</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the rule &apos;%1&apos;?</source>
        <translation>Vuoi davvero rimuovere la regola &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 action?</source>
        <translation>Vuoi davvero rimuovere l&apos;azione %1?</translation>
    </message>
    <message>
        <source>Removal cancelled</source>
        <translation>Rimozione annullata</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
</context>
<context>
    <name>SaveSplitButton</name>
    <message>
        <source>Save rules file</source>
        <translation>Salva file di regole</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
</context>
<context>
    <name>SealingStamp</name>
    <message>
        <source>The RFC 3161 time stamp of the summary could not be obtained or verified.</source>
        <translation>Impossibile ottenere o verificare la marca temporale RFC 3161 del riepilogo.</translation>
    </message>
    <message>
        <source>The blockchain time stamp of the summary failed: %1.</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;) or of the blockchain service&apos;s answer.</extracomment>
        <translation>La marca temporale blockchain del riepilogo non è riuscita: %1.</translation>
    </message>
</context>
<context>
    <name>SecurityIndicatorsExport</name>
    <message>
        <source>Choose a valid CSV file location.</source>
        <translation>Scegli una posizione valida per il file CSV.</translation>
    </message>
    <message>
        <source>Unable to open the CSV file: %1</source>
        <translation>Impossibile aprire il file CSV: %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>Impossibile scrivere il file CSV: %1</translation>
    </message>
    <message>
        <source>Unable to save the CSV file: %1</source>
        <translation>Impossibile salvare il file CSV: %1</translation>
    </message>
</context>
<context>
    <name>SecurityInvestigator</name>
    <message>
        <source>Enter a valid HTTP(S) URL without user information, or a hostname.</source>
        <translation>Inserisci un URL HTTP(S) valido senza informazioni utente, oppure un nome host.</translation>
    </message>
    <message>
        <source>Enter a hostname.</source>
        <translation>Inserisci un nome host.</translation>
    </message>
    <message>
        <source>Enter a hostname; use Reverse DNS for an IP address.</source>
        <translation>Inserisci un nome host; per un indirizzo IP usa DNS inverso.</translation>
    </message>
    <message>
        <source>Enter a valid hostname.</source>
        <translation>Inserisci un nome host valido.</translation>
    </message>
    <message>
        <source>%1 (%2 %3; maximum %4).</source>
        <translation>%1 (%2 %3; massimo %4).</translation>
    </message>
    <message>
        <source>Enter an IP address, domain, subnet, ASN, or HTTP(S) URL for AbuseIPDB.</source>
        <translation>Inserisci un indirizzo IP, un dominio, una subnet, un ASN o un URL HTTP(S) per AbuseIPDB.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address or subnet, ASN, or SHA-256 hash for URLScan.</source>
        <translation>Inserisci un URL HTTP(S), un dominio, un indirizzo IP o una subnet, un ASN o un hash SHA-256 per URLScan.</translation>
    </message>
    <message>
        <source>Enter a routable IPv4 address for GreyNoise.</source>
        <translation>Inserisci un indirizzo IPv4 instradabile per GreyNoise.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address, MD5, SHA-1, or SHA-256 hash for AlienVault OTX.</source>
        <translation>Inserisci un URL HTTP(S), un dominio, un indirizzo IP o un hash MD5, SHA-1 o SHA-256 per AlienVault OTX.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL without user information for Browserling.</source>
        <translation>Inserisci un URL HTTP(S) senza informazioni utente per Browserling.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Inserisci un valore valido per questa indagine.</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Inserisci il testo da indagare.</translation>
    </message>
    <message>
        <source>The web host setting of %1 is not a host name with an optional port: %2</source>
        <translation>L&apos;impostazione dell&apos;host web di %1 non è un nome host con una porta facoltativa: %2</translation>
    </message>
    <message>
        <source>The DNS hostname is too long</source>
        <translation>Il nome host DNS è troppo lungo</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>caratteri</translation>
    </message>
    <message>
        <source>The reverse DNS address is too long</source>
        <translation>L&apos;indirizzo per il DNS inverso è troppo lungo</translation>
    </message>
    <message>
        <source>Enter a valid IPv4 or IPv6 address.</source>
        <translation>Inserisci un indirizzo IPv4 o IPv6 valido.</translation>
    </message>
    <message>
        <source>Ready to perform a reverse DNS lookup for %1.</source>
        <translation>Pronto per eseguire una ricerca DNS inversa per %1.</translation>
    </message>
    <message>
        <source>Ready to resolve %1.</source>
        <translation>Pronto per risolvere %1.</translation>
    </message>
    <message>
        <source>The DNS input is too large</source>
        <translation>L&apos;input DNS è troppo grande</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>byte UTF-8</translation>
    </message>
    <message>
        <source>Unsupported investigation operation.</source>
        <translation>Operazione di indagine non supportata.</translation>
    </message>
    <message>
        <source>The external search input is too large</source>
        <translation>L&apos;input della ricerca esterna è troppo grande</translation>
    </message>
</context>
<context>
    <name>SecurityLimits</name>
    <message>
        <source>Selected text is too large</source>
        <translation>Il testo selezionato è troppo grande</translation>
    </message>
    <message>
        <source>%1 (actual: %2; limit: %3).</source>
        <translation>%1 (effettivo: %2; limite: %3).</translation>
    </message>
</context>
<context>
    <name>SecurityRecordQuery</name>
    <message>
        <source>Non existent domain</source>
        <translation>Dominio inesistente</translation>
    </message>
    <message>
        <source>Server failure</source>
        <translation>Errore del server</translation>
    </message>
    <message>
        <source>Server refused to answer</source>
        <translation>Il server si è rifiutato di rispondere</translation>
    </message>
    <message>
        <source>Server could not process query</source>
        <translation>Il server non è riuscito a elaborare la query</translation>
    </message>
    <message>
        <source>Invalid reply received</source>
        <translation>Ricevuta una risposta non valida</translation>
    </message>
    <message>
        <source>The system resolver cannot be initialised</source>
        <translation>Impossibile inizializzare il resolver di sistema</translation>
    </message>
    <message>
        <source>The name server did not answer</source>
        <translation>Il name server non ha risposto</translation>
    </message>
    <message>
        <source>Invalid domain name</source>
        <translation>Nome di dominio non valido</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Operazione annullata</translation>
    </message>
    <message>
        <source>Invalid IPv4 address record</source>
        <translation>Record di indirizzo IPv4 non valido</translation>
    </message>
    <message>
        <source>Invalid IPv6 address record</source>
        <translation>Record di indirizzo IPv6 non valido</translation>
    </message>
    <message>
        <source>Invalid mail exchange record</source>
        <translation>Record di scambio di posta non valido</translation>
    </message>
    <message>
        <source>Invalid name server record</source>
        <translation>Record di name server non valido</translation>
    </message>
</context>
<context>
    <name>SecurityTools</name>
    <message>
        <source>Selected text is too large</source>
        <translation>Il testo selezionato è troppo grande</translation>
    </message>
    <message>
        <source>DNS lookup failed: %1</source>
        <translation>Ricerca DNS non riuscita: %1</translation>
    </message>
    <message>
        <source>IP address: %1

Host name: %2</source>
        <translation>Indirizzo IP: %1

Nome host: %2</translation>
    </message>
    <message>
        <source>No reverse DNS name was found for %1.</source>
        <translation>Nessun nome DNS inverso trovato per %1.</translation>
    </message>
    <message>
        <source>Choose a local CSV file.</source>
        <translation>Scegli un file CSV locale.</translation>
    </message>
    <message>
        <source>Selected text is not valid Base64.</source>
        <translation>Il testo selezionato non è Base64 valido.</translation>
    </message>
    <message>
        <source>Selected text is not valid canonical Base64.</source>
        <translation>Il testo selezionato non è Base64 canonico valido.</translation>
    </message>
    <message>
        <source>Decoded Base64 data is not valid UTF-8 text.</source>
        <translation>I dati Base64 decodificati non sono testo UTF-8 valido.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an incomplete percent escape.</source>
        <translation>Il testo con codifica URL contiene una sequenza di escape percentuale incompleta.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an invalid percent escape.</source>
        <translation>Il testo con codifica URL contiene una sequenza di escape percentuale non valida.</translation>
    </message>
    <message>
        <source>URL-decoded data is not valid UTF-8 text.</source>
        <translation>I dati decodificati dall&apos;URL non sono testo UTF-8 valido.</translation>
    </message>
    <message>
        <source>Selected text contains a non-hexadecimal character.</source>
        <translation>Il testo selezionato contiene un carattere non esadecimale.</translation>
    </message>
    <message>
        <source>Hexadecimal text must contain an even number of digits.</source>
        <translation>Il testo esadecimale deve contenere un numero pari di cifre.</translation>
    </message>
    <message>
        <source>Decoded hexadecimal data is not valid UTF-8 text.</source>
        <translation>I dati esadecimali decodificati non sono testo UTF-8 valido.</translation>
    </message>
    <message>
        <source>Unsupported text transformation.</source>
        <translation>Trasformazione del testo non supportata.</translation>
    </message>
    <message>
        <source>Unsupported hash algorithm.</source>
        <translation>Algoritmo di hash non supportato.</translation>
    </message>
    <message>
        <source>Unsupported decode or encode operation.</source>
        <translation>Operazione di decodifica o codifica non supportata.</translation>
    </message>
</context>
<context>
    <name>StoredReason</name>
    <message>
        <source>cannot create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 takes no new file: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>la cartella %1 non accetta nuovi file: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s or a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>cannot sync the folder of %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile sincronizzare la cartella di %1: %2</translation>
    </message>
    <message>
        <source>cannot sync %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile sincronizzare %1: %2</translation>
    </message>
    <message>
        <source>cannot read back %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile rileggere %1: %2</translation>
    </message>
    <message>
        <source>cannot rename into place %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile rinominare %1 al suo posto: %2</translation>
    </message>
    <message>
        <source>the transfer ended before the whole file arrived: %1</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>il trasferimento è terminato prima che arrivasse l’intero file: %1</translation>
    </message>
    <message>
        <source>the file is larger than the in-memory limit of %1 bytes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>il file supera il limite in memoria di %1 byte</translation>
    </message>
    <message>
        <source>the page that offered the file was left before the file was stored</source>
        <translation>la pagina che offriva il file è stata lasciata prima che il file fosse salvato</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1</source>
        <extracomment>%1 is the evidence&apos;s folder.</extracomment>
        <translation>Compressione della cartella dell&apos;evidenza non riuscita; l&apos;evidenza originale è stata conservata: %1</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1 (%2)</source>
        <extracomment>%1 is the evidence&apos;s folder, %2 the archive writer&apos;s or the system&apos;s reason, in its own words.</extracomment>
        <translation>Compressione della cartella dell&apos;evidenza non riuscita; l&apos;evidenza originale è stata conservata: %1 (%2)</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived</source>
        <translation>la sessione è terminata prima che arrivasse l’intero file</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived; cause: %1</source>
        <extracomment>%1 is what ended the session: a signal&apos;s name (SIGTERM) or one of the words &quot;the case manager ended&quot;, &quot;another program destroyed the acquisition window&quot;, &quot;the acquisition window was closed&quot;, &quot;the case manager was asked to end: …&quot;.</extracomment>
        <translation>la sessione è terminata prima che arrivasse l’intero file; causa: %1</translation>
    </message>
    <message>
        <source>the capture ended before all of its files were recorded</source>
        <translation>la cattura è terminata prima che tutti i suoi file fossero registrati</translation>
    </message>
    <message>
        <source>interrupt reason %1 (%2)</source>
        <extracomment>%1 is a number, %2 Chromium&apos;s name of the reason (SERVER_CONTENT_LENGTH_MISMATCH), kept as it is.</extracomment>
        <translation>motivo di interruzione %1 (%2)</translation>
    </message>
    <message>
        <source>interrupt reason %1</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>motivo di interruzione %1</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete</source>
        <translation>la sessione è terminata prima che la cattura fosse completa</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete; cause: %1</source>
        <extracomment>%1 is what ended the session, in the words listed for the download&apos;s text &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>la sessione è terminata prima che la cattura fosse completa; causa: %1</translation>
    </message>
</context>
<context>
    <name>StoredWord</name>
    <message>
        <source>true</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>false</source>
        <translation>no</translation>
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
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operazione non consentita</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>File system di sola lettura</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota del disco superata</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>File o cartella inesistente</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Non è una cartella</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Troppi livelli di collegamenti simbolici</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Troppi collegamenti</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Errore di input/output</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
</context>
<context>
    <name>SystemVars</name>
    <message>
        <source>Domain %1 not found!</source>
        <translation>Dominio %1 non trovato.</translation>
    </message>
    <message>
        <source>Domain %1 not found, please check internet connection! (error: %2)</source>
        <translation>Dominio %1 non trovato, controlla la connessione a Internet. (errore: %2)</translation>
    </message>
    <message>
        <source>%1 hours and %2 minutes and %3 seconds</source>
        <translation>%1 ore, %2 minuti e %3 secondi</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityActionFeedback</name>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>L&apos;azione di sicurezza non è riuscita.</translation>
    </message>
    <message>
        <source>Security action failed</source>
        <translation>Azione di sicurezza non riuscita</translation>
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
        <translation>Il testo selezionato supera il limite di dimensione configurato.</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>L&apos;accesso agli appunti è disattivato dai criteri.</translation>
    </message>
    <message>
        <source>The Security action did not return a result.</source>
        <translation>L&apos;azione di sicurezza non ha restituito alcun risultato.</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>Impossibile copiare il risultato negli appunti.</translation>
    </message>
    <message>
        <source>Unable to transform the selected text.</source>
        <translation>Impossibile trasformare il testo selezionato.</translation>
    </message>
    <message>
        <source>Unable to decode or encode the selected text.</source>
        <translation>Impossibile decodificare o codificare il testo selezionato.</translation>
    </message>
    <message>
        <source>Unable to calculate the selected hash.</source>
        <translation>Impossibile calcolare l&apos;hash selezionato.</translation>
    </message>
    <message>
        <source>Unable to convert the selected time.</source>
        <translation>Impossibile convertire l&apos;ora selezionata.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avanzate...</translation>
    </message>
    <message>
        <source>No text selected - %1 disabled</source>
        <translation>Nessun testo selezionato: %1 disattivato</translation>
    </message>
    <message>
        <source>Some actions are disabled by the selected-text size limit</source>
        <translation>Alcune azioni sono disattivate dal limite di dimensione del testo selezionato</translation>
    </message>
    <message>
        <source>Clipboard &amp; Text</source>
        <translation>Appunti e testo</translation>
    </message>
    <message>
        <source>Copy Defanged</source>
        <translation>Copia neutralizzato</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>Copia non neutralizzato</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Copia normalizzato</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Copia senza spazi</translation>
    </message>
    <message>
        <source>Decode / Encode</source>
        <translation>Decodifica / codifica</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Decodifica Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Codifica Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Decodifica URL</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Codifica URL</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Decodifica esadecimale</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Codifica esadecimale</translation>
    </message>
    <message>
        <source>Convert Time</source>
        <translation>Converti ora</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Formato di data/ora non riconosciuto</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; Local Time</source>
        <translation>Secondi Unix -&gt; ora locale</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; UTC</source>
        <translation>Secondi Unix -&gt; UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; Local Time</source>
        <translation>Millisecondi Unix -&gt; ora locale</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; UTC</source>
        <translation>Millisecondi Unix -&gt; UTC</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Seconds</source>
        <translation>Data/ora -&gt; secondi Unix</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Milliseconds</source>
        <translation>Data/ora -&gt; millisecondi Unix</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>Converti in UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>Converti in ora locale</translation>
    </message>
    <message>
        <source>Copy Current Time</source>
        <translation>Copia ora corrente</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Data/ora locale</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Data/ora locale con millisecondi</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>Data/ora UTC</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>Data/ora UTC con millisecondi</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 locale</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>Secondi Unix</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Millisecondi Unix</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>Copia MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>Copia SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>Copia SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>Copia SHA-512</translation>
    </message>
    <message>
        <source>Investigate</source>
        <translation>Indaga</translation>
    </message>
    <message>
        <source>Search VirusTotal</source>
        <translation>Cerca su VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>Cerca su AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>Cerca su URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Apri in Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>Cerca su GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Cerca su Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>Cerca su AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Cerca su Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Cerca su Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>Ricerca DNS</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>DNS inverso</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizza</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Estrai indicatori</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Identifica tipo di testo</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>Decodifica JWT</translation>
    </message>
    <message>
        <source>Open in CyberChef</source>
        <translation>Apri in CyberChef</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityInvestigationDialog</name>
    <message>
        <source>Search VirusTotal</source>
        <translation>Cerca su VirusTotal</translation>
    </message>
    <message>
        <source>VirusTotal</source>
        <translation>VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>Cerca su AbuseIPDB</translation>
    </message>
    <message>
        <source>AbuseIPDB</source>
        <translation>AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>Cerca su URLScan</translation>
    </message>
    <message>
        <source>URLScan</source>
        <translation>URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Apri in Browserling</translation>
    </message>
    <message>
        <source>Browserling</source>
        <translation>Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>Cerca su GreyNoise</translation>
    </message>
    <message>
        <source>GreyNoise</source>
        <translation>GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Cerca su Shodan</translation>
    </message>
    <message>
        <source>Shodan</source>
        <translation>Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>Cerca su AlienVault OTX</translation>
    </message>
    <message>
        <source>AlienVault OTX</source>
        <translation>AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Cerca su Hybrid Analysis</translation>
    </message>
    <message>
        <source>Hybrid Analysis</source>
        <translation>Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Cerca su Google</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>Ricerca DNS</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>DNS inverso</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Inserisci il testo da indagare.</translation>
    </message>
    <message>
        <source>Input cannot be empty.</source>
        <translation>L&apos;input non può essere vuoto.</translation>
    </message>
    <message>
        <source>Unable to prepare this investigation.</source>
        <translation>Impossibile preparare questa indagine.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Inserisci un valore valido per questa indagine.</translation>
    </message>
    <message>
        <source>DNS queries send this value to the configured resolver.</source>
        <translation>Le query DNS inviano questo valore al resolver configurato.</translation>
    </message>
    <message>
        <source>Opening sends this URL to Browserling, whose remote browser may request the target.</source>
        <translation>L&apos;apertura invia questo URL a Browserling, il cui browser remoto potrebbe contattare la destinazione.</translation>
    </message>
    <message>
        <source>Opening sends this value to %1.</source>
        <translation>L&apos;apertura invia questo valore a %1.</translation>
    </message>
    <message>
        <source>Opening sends this value to the selected provider.</source>
        <translation>L&apos;apertura invia questo valore al provider selezionato.</translation>
    </message>
    <message>
        <source>DNS lookup in progress...</source>
        <translation>Ricerca DNS in corso...</translation>
    </message>
    <message>
        <source>Unable to start DNS lookup.</source>
        <translation>Impossibile avviare la ricerca DNS.</translation>
    </message>
    <message>
        <source>No DNS records found.</source>
        <translation>Nessun record DNS trovato.</translation>
    </message>
    <message>
        <source>DNS lookup failed.</source>
        <translation>Ricerca DNS non riuscita.</translation>
    </message>
    <message>
        <source>DNS lookup completed. Queries are sent to the configured resolver.</source>
        <translation>Ricerca DNS completata. Le query vengono inviate al resolver configurato.</translation>
    </message>
    <message>
        <source>DNS lookup failed. You can correct the input and run it again.</source>
        <translation>Ricerca DNS non riuscita. Puoi correggere l&apos;input ed eseguirla di nuovo.</translation>
    </message>
    <message>
        <source>DNS lookup timed out.</source>
        <translation>Timeout della ricerca DNS.</translation>
    </message>
    <message>
        <source>DNS lookup timed out. You can run it again.</source>
        <translation>Timeout della ricerca DNS. Puoi eseguirla di nuovo.</translation>
    </message>
    <message>
        <source>Investigate Advanced</source>
        <translation>Indagine avanzata</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Testo selezionato</translation>
    </message>
    <message>
        <source>Investigation</source>
        <translation>Indagine</translation>
    </message>
    <message>
        <source>Preview / Result</source>
        <translation>Anteprima / risultato</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>ESEGUI</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APRI</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTextContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTransformDialog</name>
    <message>
        <source>Copy Defanged</source>
        <translation>Copia neutralizzato</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>Copia non neutralizzato</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Copia normalizzato</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Copia senza spazi</translation>
    </message>
    <message>
        <source>Unix Seconds → Local Time</source>
        <translation>Secondi Unix → ora locale</translation>
    </message>
    <message>
        <source>Unix Seconds → UTC</source>
        <translation>Secondi Unix → UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds → Local Time</source>
        <translation>Millisecondi Unix → ora locale</translation>
    </message>
    <message>
        <source>Unix Milliseconds → UTC</source>
        <translation>Millisecondi Unix → UTC</translation>
    </message>
    <message>
        <source>Date/Time → Unix Seconds</source>
        <translation>Data/ora → secondi Unix</translation>
    </message>
    <message>
        <source>Date/Time → Unix Milliseconds</source>
        <translation>Data/ora → millisecondi Unix</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>Converti in UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>Converti in ora locale</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Decodifica Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Codifica Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Decodifica URL</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Codifica URL</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Decodifica esadecimale</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Codifica esadecimale</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Data/ora locale</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Data/ora locale con millisecondi</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>Data/ora UTC</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>Data/ora UTC con millisecondi</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 locale</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>Secondi Unix</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Millisecondi Unix</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Estrai indicatori</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Identifica tipo di testo</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>Decodifica JWT</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>Copia MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>Copia SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>Copia SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>Copia SHA-512</translation>
    </message>
    <message>
        <source>Copy Advanced</source>
        <translation>Copia avanzata</translation>
    </message>
    <message>
        <source>Time Advanced</source>
        <translation>Ora avanzata</translation>
    </message>
    <message>
        <source>Decode / Encode Advanced</source>
        <translation>Decodifica / codifica avanzata</translation>
    </message>
    <message>
        <source>Current Time Advanced</source>
        <translation>Ora corrente avanzata</translation>
    </message>
    <message>
        <source>Analyze Advanced</source>
        <translation>Analisi avanzata</translation>
    </message>
    <message>
        <source>Hash Advanced</source>
        <translation>Hash avanzato</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Testo selezionato</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Testo di input</translation>
    </message>
    <message>
        <source>Interpreted as %1</source>
        <translation>Interpretato come %1</translation>
    </message>
    <message>
        <source>Detected %1</source>
        <translation>Rilevato: %1</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Formato %1</translation>
    </message>
    <message>
        <source>Locale %1</source>
        <translation>Impostazioni locali %1</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Fuso orario %1</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>Impossibile copiare il risultato negli appunti.</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>L&apos;azione di sicurezza non è riuscita.</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>L&apos;accesso agli appunti è disattivato dai criteri.</translation>
    </message>
    <message>
        <source>No indicators are available to copy.</source>
        <translation>Nessun indicatore disponibile da copiare.</translation>
    </message>
    <message>
        <source>No indicators are available to export.</source>
        <translation>Nessun indicatore disponibile da esportare.</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Esportato</translation>
    </message>
    <message>
        <source>Unable to export the CSV file.</source>
        <translation>Impossibile esportare il file CSV.</translation>
    </message>
    <message>
        <source>Export Indicators CSV</source>
        <translation>Esporta indicatori in CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Formato di data/ora non riconosciuto</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Ordine della data</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>DD/MM</source>
        <translation>GG/MM</translation>
    </message>
    <message>
        <source>MM/DD</source>
        <translation>MM/GG</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Trasformazione</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIA TUTTO</translation>
    </message>
    <message>
        <source>COPY DEFANGED</source>
        <translation>COPIA NEUTRALIZZATO</translation>
    </message>
    <message>
        <source>EXPORT CSV...</source>
        <translation>ESPORTA CSV...</translation>
    </message>
    <message>
        <source>Clipboard access is disabled; CSV export remains available.</source>
        <translation>L&apos;accesso agli appunti è disattivato; l&apos;esportazione CSV resta disponibile.</translation>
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
    <name>WebArchiveModel</name>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 ha risposto con lo stato HTTP %2.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2: “%3”.</source>
        <extracomment>%2 is the HTTP status code, %3 the server&apos;s own words.</extracomment>
        <translation>%1 ha risposto con lo stato HTTP %2: “%3”.</translation>
    </message>
    <message>
        <source>%1 refused the connection.</source>
        <translation>%1 ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>%1 closed the connection before it answered.</source>
        <translation>%1 ha chiuso la connessione prima di rispondere.</translation>
    </message>
    <message>
        <source>The address of %1 could not be found.</source>
        <translation>Impossibile trovare l’indirizzo di %1.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The %1 request was cancelled.</source>
        <translation>La richiesta a %1 è stata annullata.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be established.</source>
        <translation>Impossibile stabilire la connessione sicura con %1.</translation>
    </message>
    <message>
        <source>The network is not available for the %1 request.</source>
        <translation>La rete non è disponibile per la richiesta a %1.</translation>
    </message>
    <message>
        <source>The proxy could not carry the %1 request.</source>
        <translation>Il proxy non ha potuto inoltrare la richiesta a %1.</translation>
    </message>
    <message>
        <source>%1 redirected the request too often or to an insecure address.</source>
        <translation>%1 ha reindirizzato la richiesta troppe volte o verso un indirizzo non sicuro.</translation>
    </message>
    <message>
        <source>The %1 request failed.</source>
        <translation>La richiesta a %1 non è riuscita.</translation>
    </message>
    <message>
        <source>The %1 request timed out.</source>
        <translation>Timeout della richiesta a %1.</translation>
    </message>
    <message>
        <source>The %1 response is too large.</source>
        <translation>La risposta di %1 è troppo grande.</translation>
    </message>
    <message>
        <source>%1 returned HTTP %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 ha restituito HTTP %2.</translation>
    </message>
    <message>
        <source>Could not construct the %1 request.</source>
        <translation>Impossibile costruire la richiesta a %1.</translation>
    </message>
    <message>
        <source>Could not start the %1 request.</source>
        <translation>Impossibile avviare la richiesta a %1.</translation>
    </message>
    <message>
        <source>%1 returned too many empty result pages.</source>
        <translation>%1 ha restituito troppe pagine di risultati vuote.</translation>
    </message>
    <message>
        <source>The Wayback Machine returned invalid JSON: %1</source>
        <extracomment>%1 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>Wayback Machine ha restituito un JSON non valido: %1</translation>
    </message>
    <message>
        <source>%1 returned invalid JSON: %2</source>
        <extracomment>%2 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>%1 ha restituito un JSON non valido: %2</translation>
    </message>
    <message>
        <source>The Wayback Machine response has no CDX header.</source>
        <translation>La risposta di Wayback Machine non ha un&apos;intestazione CDX.</translation>
    </message>
    <message>
        <source>The Wayback Machine response is missing required CDX fields.</source>
        <translation>Nella risposta di Wayback Machine mancano campi CDX obbligatori.</translation>
    </message>
    <message>
        <source>The %1 response has no response_items array.</source>
        <translation>La risposta di %1 non contiene l&apos;array response_items.</translation>
    </message>
</context>
<context>
    <name>WorkspaceBase</name>
    <message>
        <source>Ungrouped</source>
        <translation>Non raggruppati</translation>
    </message>
</context>
</TS>
