<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Acquisition</name>
    <message>
        <source>Mobile Acquisition</source>
        <translation>Acquisition mobile</translation>
    </message>
    <message>
        <source>Mail Acquisition</source>
        <translation>Acquisition de messagerie</translation>
    </message>
    <message>
        <source>Full Screen Acquisition</source>
        <translation>Acquisition plein écran</translation>
    </message>
    <message>
        <source>Region Screen Acquisition</source>
        <translation>Acquisition d’une zone de l’écran</translation>
    </message>
    <message>
        <source>App Window Acquisition</source>
        <translation>Acquisition d’une fenêtre d’application</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Acquisition d’écran</translation>
    </message>
    <message>
        <source>Web Acquisition</source>
        <translation>Acquisition web</translation>
    </message>
    <message>
        <source>The acquisition was archived with packaging warnings. See %1 inside the ZIP for affected files, reasons and previous attempts. Original source files were retained for recovery.</source>
        <translation>L’acquisition a été archivée avec des avertissements d’empaquetage. Consultez %1 dans le ZIP pour les fichiers concernés, les motifs et les tentatives précédentes. Les fichiers source originaux ont été conservés en vue de leur récupération.</translation>
    </message>
    <message>
        <source>The additional acquisition copy directory is unavailable: %1</source>
        <translation>Le répertoire de la copie supplémentaire de l’acquisition est indisponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be written: %1</source>
        <translation>La copie supplémentaire de l’acquisition n’a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be published: %1</source>
        <translation>La copie supplémentaire de l’acquisition n’a pas pu être publiée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy failed integrity validation: %1</source>
        <translation>La copie supplémentaire de l’acquisition n’a pas réussi la validation d’intégrité&#xa0;: %1</translation>
    </message>
    <message>
        <source> Its previous copy could not be fully restored; check the destination and its .replaced-* backup files.</source>
        <translation> Sa copie précédente n’a pas pu être entièrement restaurée&#xa0;; vérifiez la destination et ses fichiers de sauvegarde .replaced-*.</translation>
    </message>
    <message>
        <source>An earlier sealing left something other than an archive at %1. It was left unchanged and nothing was packed again.</source>
        <translation>Un scellement antérieur a laissé autre chose qu’une archive à l’emplacement %1. Il a été laissé inchangé et rien n’a été réempaqueté.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, cannot be read completely. It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>L’archive d’un scellement antérieur, %1, ne peut pas être lue entièrement. Elle a été laissée inchangée et rien n’a été réempaqueté&#xa0;; les fichiers source restants ont été conservés.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, does not match its hash list (%2). It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>L’archive d’un scellement antérieur, %1, ne correspond pas à sa liste des hachages (%2). Elle a été laissée inchangée et rien n’a été réempaqueté&#xa0;; les fichiers source restants ont été conservés.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, changed while it was checked. Nothing was packed again.</source>
        <translation>L’archive d’un scellement antérieur, %1, a changé pendant sa vérification. Rien n’a été réempaqueté.</translation>
    </message>
    <message>
        <source>This acquisition was sealed before (%1 exists), but its archive %2 is missing. Nothing was packed, so that the sealed record is not replaced by an incomplete one.</source>
        <translation>Cette acquisition a déjà été scellée (%1 existe), mais son archive %2 est introuvable. Rien n’a été empaqueté, afin que l’enregistrement scellé ne soit pas remplacé par un enregistrement incomplet.</translation>
    </message>
    <message>
        <source>The record of an interrupted sealing, %1, cannot be read. Nothing was changed.</source>
        <translation>L’enregistrement d’un scellement interrompu, %1, est illisible. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The acquisition already has a summary, %1, that does not record its archive %2. Nothing was changed.</source>
        <translation>L’acquisition a déjà un récapitulatif, %1, qui ne référence pas son archive %2. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>An interrupted sealing of this acquisition was sealing another archive than %1. Nothing was changed; see %2.</source>
        <translation>Un scellement interrompu de cette acquisition portait sur une autre archive que %1. Rien n’a été modifié&#xa0;; voir %2.</translation>
    </message>
</context>
<context>
    <name>AcquisitionDatabase</name>
    <message>
        <source>Corrupted</source>
        <translation>Corrompue</translation>
    </message>
</context>
<context>
    <name>AcquisitionMeta</name>
    <message>
        <source>Video Recording was disabled</source>
        <translation>L’enregistrement vidéo était désactivé</translation>
    </message>
    <message>
        <source>Network traffic was disabled</source>
        <translation>Le trafic réseau était désactivé</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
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
        <translation>L’horodatage blockchain de la preuve est désactivé pour les acquisitions d’e-mails. Reportez-vous à l’horodatage de l’acquisition.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>L’horodatage blockchain de la preuve est désactivé pour les acquisitions par lot. Reportez-vous à l’horodatage de l’acquisition.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>L’horodatage blockchain de la preuve est désactivé pour les acquisitions d’e-mails. Reportez-vous à l’horodatage de l’acquisition.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>L’horodatage blockchain de la preuve est désactivé pour les acquisitions par lot. Reportez-vous à l’horodatage de l’acquisition.</translation>
    </message>
    <message>
        <source>Blockchain timestamp API did not respond within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>L’API d’horodatage blockchain n’a pas répondu dans les %1 ms</translation>
    </message>
    <message>
        <source>Blockchain timestamp API is unavailable: %1</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;).</extracomment>
        <translation>L’API d’horodatage blockchain n’est pas disponible : %1</translation>
    </message>
    <message>
        <source>Blockchain timestamp API returned an invalid or mismatched response</source>
        <translation>L’API d’horodatage blockchain a renvoyé une réponse invalide ou non concordante</translation>
    </message>
    <message>
        <source>the service&apos;s answer was invalid or did not concern the request</source>
        <translation>la réponse du service était invalide ou ne concernait pas la requête</translation>
    </message>
    <message>
        <source>its receipt could not be written</source>
        <translation>son reçu n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>the receipt of an earlier submission could not be removed</source>
        <translation>le reçu d’un envoi antérieur n’a pas pu être supprimé</translation>
    </message>
</context>
<context>
    <name>BrowserProcess</name>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>Impossible de démarrer le serveur&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>CaptureFailure</name>
    <message>
        <source>tshark was ended by signal %1 and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number.</extracomment>
        <translation>tshark a été arrêté par le signal %1 et n’a écrit aucun message d’erreur</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1: %2</source>
        <extracomment>%1 is the signal&apos;s number, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark a été arrêté par le signal %1 : %2</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1 and wrote no error message</source>
        <extracomment>%1 is the exit code.</extracomment>
        <translation>tshark s’est terminé avec le code de sortie %1 et n’a écrit aucun message d’erreur</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1: %2</source>
        <extracomment>%1 is the exit code, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark s’est terminé avec le code de sortie %1 : %2</translation>
    </message>
    <message>
        <source>The tshark program could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Le programme tshark n’a pas pu être démarré : %1</translation>
    </message>
    <message>
        <source>The tshark program must be set by its absolute path: %1</source>
        <extracomment>%1 is the configured program.</extracomment>
        <translation>Le programme tshark doit être indiqué par son chemin absolu : %1</translation>
    </message>
    <message>
        <source>the capture file is empty</source>
        <translation>le fichier de capture est vide</translation>
    </message>
    <message>
        <source>the capture ended as the case manager ended</source>
        <translation>la capture s’est arrêtée quand le gestionnaire d’affaires s’est arrêté</translation>
    </message>
    <message>
        <source>the capture file is empty: %1</source>
        <extracomment>%1 is tshark&apos;s own message.</extracomment>
        <translation>le fichier de capture est vide : %1</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2) and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;).</extracomment>
        <translation>tshark a été arrêté par le signal %1 (%2) et n’a écrit aucun message d’erreur</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2): %3</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;), %3 tshark&apos;s own message.</extracomment>
        <translation>tshark a été arrêté par le signal %1 (%2) : %3</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Ouverte</translation>
    </message>
</context>
<context>
    <name>CertificateRecord</name>
    <message>
        <source>TLS_CERTIFICATE_OBSERVATION</source>
        <translation>OBSERVATION DE CERTIFICAT TLS</translation>
    </message>
    <message>
        <source>PUBLIC</source>
        <translation>PUBLIQUE</translation>
    </message>
    <message>
        <source>PRIVATE</source>
        <translation>PRIVÉE</translation>
    </message>
    <message>
        <source>OPAQUE</source>
        <translation>OPAQUE</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <source>Fractional seconds may contain at most three digits.</source>
        <translation>Les fractions de seconde peuvent comporter au maximum trois chiffres.</translation>
    </message>
    <message>
        <source>The selected local time does not exist because of a daylight-saving transition.</source>
        <translation>L’heure locale sélectionnée n’existe pas en raison d’un changement d’heure.</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Heure locale</translation>
    </message>
    <message>
        <source>Unix milliseconds</source>
        <translation>Millisecondes Unix</translation>
    </message>
    <message>
        <source>Unix seconds</source>
        <translation>Secondes Unix</translation>
    </message>
    <message>
        <source>Before daylight-saving transition</source>
        <translation>Avant le changement d’heure</translation>
    </message>
    <message>
        <source>After daylight-saving transition</source>
        <translation>Après le changement d’heure</translation>
    </message>
    <message>
        <source>Enter a signed whole-number Unix timestamp.</source>
        <translation>Saisissez un horodatage Unix entier signé.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported range.</source>
        <translation>L’horodatage Unix est hors de la plage prise en charge.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported date range.</source>
        <translation>L’horodatage Unix est hors de la plage de dates prise en charge.</translation>
    </message>
    <message>
        <source>Enter a supported date/time value.</source>
        <translation>Saisissez une valeur de date/heure prise en charge.</translation>
    </message>
    <message>
        <source>Date/time is outside the supported range.</source>
        <translation>La date/heure est hors de la plage prise en charge.</translation>
    </message>
    <message>
        <source>Unsupported time conversion.</source>
        <translation>Conversion d’heure non prise en charge.</translation>
    </message>
    <message>
        <source>Enter a date/time or Unix timestamp.</source>
        <translation>Saisissez une date/heure ou un horodatage Unix.</translation>
    </message>
</context>
<context>
    <name>CookieRecord</name>
    <message>
        <source>A second OVERWRITE removal arrived before an INSERTED replacement for the first one. The first removal is retained as an unpaired removal.</source>
        <translation>Une deuxième suppression par ÉCRASEMENT est arrivée avant un remplacement INSÉRÉ pour la première. La première suppression est conservée comme suppression non appariée.</translation>
    </message>
    <message>
        <source>Best-effort update: the cookie signals showed an OVERWRITE removal of the previous cookie followed by the INSERTED replacement for the same cookie identity.</source>
        <translation>Mise à jour au mieux : les signaux des cookies ont montré une suppression par ÉCRASEMENT du cookie précédent suivie du remplacement INSÉRÉ pour la même identité de cookie.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause. The cookie identity was already present only because the snapshot reply overtook this live change; the change remains ADDED.</source>
        <translation>Les signaux des cookies ont indiqué la cause INSÉRÉ. L’identité du cookie était déjà présente uniquement parce que la réponse de l’instantané a devancé cette modification en direct ; la modification reste AJOUTÉ.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause for a new cookie identity.</source>
        <translation>Les signaux des cookies ont indiqué la cause INSÉRÉ pour une nouvelle identité de cookie.</translation>
    </message>
    <message>
        <source>The cookie signals reported INSERTED_NO_CHANGE_OVERWRITE; the stored cookie did not change and is not classified as removed.</source>
        <translation>Les signaux des cookies ont indiqué INSÉRÉ SANS CHANGEMENT À L’ÉCRASEMENT ; le cookie enregistré n’a pas changé et n’est pas classé comme supprimé.</translation>
    </message>
    <message>
        <source>The cookie signals reported a cookie removal classified as %1.</source>
        <extracomment>%1 is the removal&apos;s cause.</extracomment>
        <translation>Les signaux des cookies ont indiqué une suppression de cookie classée comme %1.</translation>
    </message>
    <message>
        <source>An OVERWRITE removal had no INSERTED replacement before recorder finalization and was retained as an unpaired removal.</source>
        <translation>Une suppression par ÉCRASEMENT n’a eu aucun remplacement INSÉRÉ avant la finalisation de l’enregistreur et a été conservée comme suppression non appariée.</translation>
    </message>
    <message>
        <source>Cookie was present in the startup snapshot, but an overlapping live change for the same cookie identity was already observed. The snapshot item is retained without rolling back the live recorder state.</source>
        <translation>Le cookie figurait dans l’instantané de démarrage, mais une modification en direct concomitante de la même identité de cookie avait déjà été observée. L’élément de l’instantané est conservé sans annuler l’état en direct de l’enregistreur.</translation>
    </message>
    <message>
        <source>Cookie was returned by the completed startup snapshot.</source>
        <translation>Le cookie a été renvoyé par l’instantané de démarrage terminé.</translation>
    </message>
    <message>
        <source>The startup cookie snapshot callback reported failure; live change capture remains active.</source>
        <translation>Le rappel de l’instantané des cookies au démarrage a signalé un échec ; la capture des modifications en direct reste active.</translation>
    </message>
    <message>
        <source>The live listener is registered before snapshot retrieval, so there is no capture gap. Snapshot replies and live changes may overlap; overlapping snapshot rows never replace live state.</source>
        <translation>L’écouteur en direct est enregistré avant la récupération de l’instantané, il n’y a donc aucune lacune de capture. Les réponses de l’instantané et les modifications en direct peuvent se chevaucher ; les lignes de l’instantané qui se chevauchent ne remplacent jamais l’état en direct.</translation>
    </message>
    <message>
        <source>INSERTED</source>
        <translation>INSÉRÉ</translation>
    </message>
    <message>
        <source>EXPLICIT</source>
        <translation>EXPLICITE</translation>
    </message>
    <message>
        <source>UNKNOWN_DELETION</source>
        <translation>SUPPRESSION INCONNUE</translation>
    </message>
    <message>
        <source>OVERWRITE</source>
        <translation>ÉCRASEMENT</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRÉ</translation>
    </message>
    <message>
        <source>EVICTED</source>
        <translation>ÉVINCÉ</translation>
    </message>
    <message>
        <source>EXPIRED_OVERWRITE</source>
        <translation>EXPIRÉ À L’ÉCRASEMENT</translation>
    </message>
    <message>
        <source>INSERTED_NO_CHANGE_OVERWRITE</source>
        <translation>INSÉRÉ SANS CHANGEMENT À L’ÉCRASEMENT</translation>
    </message>
    <message>
        <source>chromium-canonical-cookie</source>
        <translation>cookie canonique de Chromium</translation>
    </message>
    <message>
        <source>reduced-qt-qnetworkcookie</source>
        <translation>cookie réduit de Qt (QNetworkCookie)</translation>
    </message>
    <message>
        <source>chromium-original-bytes</source>
        <translation>octets d’origine de Chromium</translation>
    </message>
    <message>
        <source>qt-string-reencoded-utf8</source>
        <translation>réencodé par Qt en UTF-8</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-snapshot</source>
        <translation>instantané des cookies de Chromium (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-api</source>
        <translation>interface des cookies de Chromium (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-public-api</source>
        <translation>interface publique des cookies de Qt (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>canonical-cookie-snapshot</source>
        <translation>instantané des cookies de Chromium</translation>
    </message>
    <message>
        <source>exact-chromium-change-cause</source>
        <translation>cause exacte du changement selon Chromium</translation>
    </message>
    <message>
        <source>best-effort-qt-cookie-signals</source>
        <translation>au mieux d’après les signaux des cookies de Qt</translation>
    </message>
</context>
<context>
    <name>CustodyEvent</name>
    <message>
        <source>Quorvex Version: %1</source>
        <translation>Version de Quorvex : %1</translation>
    </message>
    <message>
        <source>Device mirroring of %1 ended: the device sent no valid control message (%2)</source>
        <extracomment>%1 is the device&apos;s serial number, %2 the reason.</extracomment>
        <translation>La recopie d’écran de l’appareil %1 a pris fin : l’appareil n’a envoyé aucun message de contrôle valide (%2)</translation>
    </message>
    <message>
        <source>Automatic cookie consent: %1; search timeout: 5 seconds; scope: acquisition domain</source>
        <extracomment>%1 is the chosen action (&quot;Accept all&quot;, &quot;Reject all&quot; or &quot;Disabled&quot;).</extracomment>
        <translation>Consentement automatique aux cookies : %1 ; délai de recherche : 5 secondes ; portée : domaine de l’acquisition</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Tout accepter</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Tout refuser</translation>
    </message>
    <message>
        <source>Recording Started</source>
        <translation>Enregistrement démarré</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Enregistrement terminé</translation>
    </message>
    <message>
        <source>Recording Start failed</source>
        <translation>Échec du démarrage de l’enregistrement</translation>
    </message>
    <message>
        <source>Device %1 connected</source>
        <extracomment>%1 is the device&apos;s serial number.</extracomment>
        <translation>Appareil %1 connecté</translation>
    </message>
    <message>
        <source>Acquisition ID: %1</source>
        <translation>ID de l’acquisition : %1</translation>
    </message>
    <message>
        <source>Acquisition Name: %1</source>
        <translation>Nom de l’acquisition : %1</translation>
    </message>
    <message>
        <source>Acquisition Type: %1</source>
        <translation>Type d’acquisition : %1</translation>
    </message>
    <message>
        <source>Process: %1; Window title: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 its window&apos;s title.</extracomment>
        <translation>Processus : %1 ; titre de la fenêtre : %2</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920x1080&quot;).</extracomment>
        <translation>Écran : %1 ; résolution : %2 px</translation>
    </message>
    <message>
        <source>TOR: %1</source>
        <translation>TOR : %1</translation>
    </message>
    <message>
        <source>Proxy: %1</source>
        <extracomment>%1 is &quot;Tor&quot;, &quot;I2P&quot;, the proxy&apos;s address or &quot;Disabled&quot;.</extracomment>
        <translation>Proxy : %1</translation>
    </message>
    <message>
        <source>Started At: %1</source>
        <translation>Démarrée le : %1</translation>
    </message>
    <message>
        <source>User Agent: %1</source>
        <translation>User-Agent : %1</translation>
    </message>
    <message>
        <source>Content Language: %1</source>
        <translation>Langue du contenu : %1</translation>
    </message>
    <message>
        <source>Secure download (manual downloads only): %1</source>
        <translation>Téléchargement sécurisé (téléchargements manuels uniquement) : %1</translation>
    </message>
    <message>
        <source>Video Recording: %1</source>
        <translation>Enregistrement vidéo : %1</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP): %1</source>
        <translation>Capture du trafic réseau du système (PCAP) : %1</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR): %1</source>
        <translation>Capture du trafic réseau de l’application (HAR) : %1</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog): %1</source>
        <translation>Audit réseau Chromium (NetLog) : %1</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp: %1</source>
        <translation>Horodatage des preuves en temps réel : %1</translation>
    </message>
    <message>
        <source>Save Each Evidence Report Online: %1</source>
        <translation>Enregistrer chaque rapport de preuve en ligne : %1</translation>
    </message>
    <message>
        <source>Automatic Tests: %1</source>
        <translation>Tests automatiques : %1</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data: %1</source>
        <translation>Récupérer les données WHOIS : %1</translation>
    </message>
    <message>
        <source>Save System Info %1</source>
        <translation>Enregistrer les informations système : %1</translation>
    </message>
    <message>
        <source>Save Certificates %1</source>
        <translation>Enregistrer les certificats : %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline %1</source>
        <translation>Chronologie des certificats TLS : %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection %1</source>
        <translation>Collecte avancée des ressources : %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection %1</source>
        <translation>Collecte avancée des cookies : %1</translation>
    </message>
    <message>
        <source>DNS Over HTTPS: %1</source>
        <extracomment>%1 is the mode (&quot;System&quot;, &quot;Secure With Fallback&quot; or &quot;Secure Only&quot;) and its servers, one a line.</extracomment>
        <translation>DNS sur HTTPS : %1</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>Sécurisé avec repli</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Sécurisé uniquement</translation>
    </message>
    <message>
        <source>Secure With Fallback
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Sécurisé avec repli
%1</translation>
    </message>
    <message>
        <source>Secure Only
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Sécurisé uniquement
%1</translation>
    </message>
    <message>
        <source>Exit Country: %1: %2</source>
        <extracomment>%1 is the country, %2 the public IP address.</extracomment>
        <translation>Pays de sortie : %1 : %2</translation>
    </message>
    <message>
        <source>User navigated to page</source>
        <translation>L’utilisateur a ouvert une page</translation>
    </message>
    <message>
        <source>Browser Navigation Requested</source>
        <translation>Navigation demandée par le navigateur</translation>
    </message>
    <message>
        <source>Page load succeeded</source>
        <translation>Page chargée avec succès</translation>
    </message>
    <message>
        <source>User agent changed</source>
        <translation>User-Agent modifié</translation>
    </message>
    <message>
        <source>User agent changed (Split)</source>
        <translation>User-Agent modifié (vue divisée)</translation>
    </message>
    <message>
        <source>Automatic cookie consent click; requested action: %1; rule: %2; control: %3</source>
        <extracomment>%1 is the requested action, %2 the rule, %3 the page&apos;s control.</extracomment>
        <translation>Clic automatique de consentement aux cookies ; action demandée : %1 ; règle : %2 ; contrôle : %3</translation>
    </message>
    <message>
        <source>Autoscroll options selected: Mode: %1; Scroll only: %2; Page shots: %3; Source code: %4; Expand comments/replies: %5; Download documents: %6; Scroll direction: %7; Close acquisition when done: %8</source>
        <extracomment>%1 is &quot;Element&quot; or &quot;Page&quot;; %2 to %6 and %8 are &quot;Yes&quot; or &quot;No&quot;; %7 is the direction.</extracomment>
        <translation>Options de défilement automatique choisies : mode : %1 ; défilement seul : %2 ; captures de page : %3 ; code source : %4 ; déplier commentaires/réponses : %5 ; télécharger les documents : %6 ; sens du défilement : %7 ; fermer l’acquisition à la fin : %8</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <extracomment>A scroll direction of no known kind; %1 is its number.</extracomment>
        <translation>Inconnu (%1)</translation>
    </message>
    <message>
        <source>User pressed Screenshot</source>
        <translation>L’utilisateur a appuyé sur « Capture d’écran »</translation>
    </message>
    <message>
        <source>User pressed Manual Screenshot</source>
        <translation>L’utilisateur a appuyé sur « Capture d’écran manuelle »</translation>
    </message>
    <message>
        <source>User pressed Pageshot</source>
        <translation>L’utilisateur a appuyé sur « Capture de page »</translation>
    </message>
    <message>
        <source>User pressed Download</source>
        <translation>L’utilisateur a appuyé sur « Télécharger »</translation>
    </message>
    <message>
        <source>User pressed Page Auto-scroll</source>
        <translation>L’utilisateur a appuyé sur « Défilement automatique de la page »</translation>
    </message>
    <message>
        <source>User pressed Frame Auto-scroll</source>
        <translation>L’utilisateur a appuyé sur « Défilement automatique du cadre »</translation>
    </message>
    <message>
        <source>User pressed Web Crawler</source>
        <translation>L’utilisateur a appuyé sur « Robot d’exploration web »</translation>
    </message>
    <message>
        <source>User pressed Go To URL</source>
        <translation>L’utilisateur a appuyé sur « Aller à l’URL »</translation>
    </message>
    <message>
        <source>User pressed Change UA</source>
        <translation>L’utilisateur a appuyé sur « Changer de User-Agent »</translation>
    </message>
    <message>
        <source>User pressed Back</source>
        <translation>L’utilisateur a appuyé sur « Précédent »</translation>
    </message>
    <message>
        <source>User pressed Forward</source>
        <translation>L’utilisateur a appuyé sur « Suivant »</translation>
    </message>
    <message>
        <source>User pressed Support %1</source>
        <extracomment>%1 is the support request&apos;s title.</extracomment>
        <translation>L’utilisateur a appuyé sur « Assistance » : %1</translation>
    </message>
    <message>
        <source>User pressed Stop Acquisition</source>
        <translation>L’utilisateur a appuyé sur « Arrêter l’acquisition »</translation>
    </message>
    <message>
        <source>User pressed download video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>L’utilisateur a appuyé sur « Télécharger la vidéo »</translation>
    </message>
    <message>
        <source>User pressed check video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>L’utilisateur a appuyé sur « Vérifier la vidéo »</translation>
    </message>
    <message>
        <source>User pressed Search %1 - %2</source>
        <extracomment>%1 and %2 are the ends of the searched period.</extracomment>
        <translation>L’utilisateur a appuyé sur « Rechercher » : %1 - %2</translation>
    </message>
    <message>
        <source>Autoscroll interrupted by the user</source>
        <translation>Défilement automatique interrompu par l’utilisateur</translation>
    </message>
    <message>
        <source>Crawler interrupted by the user</source>
        <translation>Exploration interrompue par l’utilisateur</translation>
    </message>
    <message>
        <source>Mail loading canceled by the user</source>
        <translation>Chargement des e-mails annulé par l’utilisateur</translation>
    </message>
    <message>
        <source>Mail download interrupted by the user</source>
        <translation>Téléchargement des e-mails interrompu par l’utilisateur</translation>
    </message>
    <message>
        <source>User opened Web Archive</source>
        <translation>L’utilisateur a ouvert l’archive web</translation>
    </message>
    <message>
        <source>User opened Acquisition Information</source>
        <translation>L’utilisateur a ouvert les informations sur l’acquisition</translation>
    </message>
    <message>
        <source>User opened an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>L’utilisateur a ouvert un instantané archivé | %1</translation>
    </message>
    <message>
        <source>User compared the current page with an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>L’utilisateur a comparé la page actuelle avec un instantané archivé | %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture UTC: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time, %4 the replay&apos;s address.</extracomment>
        <translation>Fournisseur : %1 | URL d’origine : %2 | Capture UTC : %3 | URL de relecture : %4</translation>
    </message>
    <message>
        <source>User searched %1 | %2</source>
        <extracomment>%1 is the web archive; %2 describes the search.</extracomment>
        <translation>L’utilisateur a recherché dans %1 | %2</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | From UTC: %3 | To UTC: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 and %4 the ends of the period.</extracomment>
        <translation>Fournisseur : %1 | URL d’origine : %2 | Du (UTC) : %3 | Au (UTC) : %4</translation>
    </message>
    <message>
        <source>Crawl stopped: the page %1 could not be captured (%2)</source>
        <extracomment>%1 is the address of the page, %2 the reason.</extracomment>
        <translation>Exploration arrêtée : la page %1 n’a pas pu être capturée (%2)</translation>
    </message>
    <message>
        <source>Crawler skipped file download: %1</source>
        <extracomment>%1 is the file&apos;s address.</extracomment>
        <translation>Le robot a ignoré le téléchargement d’un fichier : %1</translation>
    </message>
    <message>
        <source>Browser zoom reset to 100% before page capture</source>
        <translation>Zoom du navigateur remis à 100 % avant la capture de la page</translation>
    </message>
    <message>
        <source>ScreenShot taken (PNG)</source>
        <translation>Capture d’écran prise (PNG)</translation>
    </message>
    <message>
        <source>PageShot taken (PNG)</source>
        <translation>Capture de page prise (PNG)</translation>
    </message>
    <message>
        <source>Page source saved</source>
        <translation>Source de la page enregistrée</translation>
    </message>
    <message>
        <source>Page source saved as MHTML</source>
        <translation>Source de la page enregistrée en MHTML</translation>
    </message>
    <message>
        <source>Page source saved as the served document</source>
        <translation>Source de la page enregistrée comme document servi</translation>
    </message>
    <message>
        <source>Evidence summary saved (JSON)</source>
        <translation>Résumé de la preuve enregistré (JSON)</translation>
    </message>
    <message>
        <source>Evidence cancelled - Error not enough Disk Space</source>
        <translation>Preuve annulée – erreur : espace disque insuffisant</translation>
    </message>
    <message>
        <source>Video downloaded</source>
        <translation>Vidéo téléchargée</translation>
    </message>
    <message>
        <source>Video evidence failed: no video was downloaded.</source>
        <translation>Échec de la preuve vidéo : aucune vidéo n’a été téléchargée.</translation>
    </message>
    <message>
        <source>Download as part of evidence</source>
        <translation>Téléchargement faisant partie de la preuve</translation>
    </message>
    <message>
        <source>File Download</source>
        <translation>Téléchargement de fichier</translation>
    </message>
    <message>
        <source>No page was shown with the download: it came in a new tab that showed none and was opened by no page still shown; the picture is of that tab</source>
        <translation>Aucune page n’était affichée avec le téléchargement : il est venu dans un nouvel onglet qui n’en affichait aucune et qu’aucune page encore affichée n’a ouvert ; l’image est celle de cet onglet</translation>
    </message>
    <message>
        <source>Page archive and source not saved: the window of the download (%1) is not observed by the capture</source>
        <extracomment>%1 is the address of the download&apos;s window.</extracomment>
        <translation>Archive et source de la page non enregistrées : la fenêtre du téléchargement (%1) n’est pas observée par la capture</translation>
    </message>
    <message>
        <source>Mail downloaded</source>
        <translation>E-mail téléchargé</translation>
    </message>
    <message>
        <source>Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3</source>
        <extracomment>%1 is the mail&apos;s number on the server, %2 its subject, %3 the reason.</extracomment>
        <translation>E-mail non acquis : ID de l’e-mail sur le serveur : %1 Objet : %2 Raison : %3</translation>
    </message>
    <message>
        <source>Mail download ended: %1 of %2 marked mails not acquired</source>
        <extracomment>%1 of %2 marked mails.</extracomment>
        <translation>Téléchargement des e-mails terminé : %1 des %2 e-mails marqués non acquis</translation>
    </message>
    <message>
        <source>Evidence hash list saved</source>
        <translation>Liste d’empreintes de la preuve enregistrée</translation>
    </message>
    <message>
        <source>Evidence archive saved</source>
        <translation>Archive de la preuve enregistrée</translation>
    </message>
    <message>
        <source>Local evidence report saved (PDF)</source>
        <translation>Rapport local de la preuve enregistré (PDF)</translation>
    </message>
    <message>
        <source>Local evidence report saved (JSON)</source>
        <translation>Rapport local de la preuve enregistré (JSON)</translation>
    </message>
    <message>
        <source>Evidence report saved (PDF)</source>
        <translation>Rapport de la preuve enregistré (PDF)</translation>
    </message>
    <message>
        <source>Evidence report saved (JSON)</source>
        <translation>Rapport de la preuve enregistré (JSON)</translation>
    </message>
    <message>
        <source>Evidence report missing (PDF): the report service could not make it: %1</source>
        <extracomment>%1 is the report service&apos;s reason.</extracomment>
        <translation>Rapport de la preuve manquant (PDF) : le service de rapports n’a pas pu le produire : %1</translation>
    </message>
    <message>
        <source>no report file</source>
        <translation>aucun fichier de rapport</translation>
    </message>
    <message>
        <source>Evidence archive summary saved (JSON)</source>
        <translation>Résumé de l’archive de la preuve enregistré (JSON)</translation>
    </message>
    <message>
        <source>Evidence timestamped</source>
        <translation>Preuve horodatée</translation>
    </message>
    <message>
        <source>Evidence package saved</source>
        <translation>Paquet de la preuve enregistré</translation>
    </message>
    <message>
        <source>WhoIs saved</source>
        <translation>WHOIS enregistré</translation>
    </message>
    <message>
        <source>Robots saved</source>
        <translation>Robots enregistré</translation>
    </message>
    <message>
        <source>SiteMap saved</source>
        <translation>Plan du site enregistré</translation>
    </message>
    <message>
        <source>Image Resource Saved</source>
        <translation>Ressource image enregistrée</translation>
    </message>
    <message>
        <source>Social post metadata saved</source>
        <translation>Métadonnées de la publication sociale enregistrées</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>%1 summary saved (JSON)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>Résumé de %1 enregistré (JSON)</translation>
    </message>
    <message>
        <source>Completed Scroll: The evidence collection concluded successfully after scrolling to the end of the page.</source>
        <translation>Défilement terminé : la collecte de la preuve s’est achevée avec succès après le défilement jusqu’à la fin de la page.</translation>
    </message>
    <message>
        <source>JavaScript Unresponsive: The JavaScript execution became unresponsive, leading to termination.</source>
        <translation>JavaScript ne répond pas : l’exécution de JavaScript a cessé de répondre, ce qui a entraîné l’arrêt.</translation>
    </message>
    <message>
        <source>Renderer Crash: The rendering engine encountered an unexpected error and crashed.</source>
        <translation>Plantage du moteur de rendu : le moteur de rendu a rencontré une erreur inattendue et s’est arrêté.</translation>
    </message>
    <message>
        <source>User Cancellation: The user manually stopped the evidence collection process.</source>
        <translation>Annulation par l’utilisateur : l’utilisateur a arrêté manuellement la collecte de la preuve.</translation>
    </message>
    <message>
        <source>Lack of space: Quorvex, to preserve the evidence, stopped the acquisition due to limited disk space available</source>
        <translation>Manque d’espace : pour préserver la preuve, Quorvex a arrêté l’acquisition faute d’espace disque suffisant</translation>
    </message>
    <message>
        <source>Capture stopped: the original page or selected content changed or could not be verified. Only previously captured data was preserved. [%1]</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Capture arrêtée : la page d’origine ou le contenu choisi a changé ou n’a pas pu être vérifié. Seules les données capturées auparavant ont été conservées. [%1]</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process.</source>
        <translation>Arrêt à l’initiative de l’utilisateur : l’utilisateur a terminé manuellement l’acquisition.</translation>
    </message>
    <message>
        <source>Acquisition closed by user after a low disk space warning.</source>
        <translation>Acquisition fermée par l’utilisateur après un avertissement d’espace disque faible.</translation>
    </message>
    <message>
        <source>Auto-Close Post-Acquisition: The system automatically closed the session after completing the acquisition.</source>
        <translation>Fermeture automatique après l’acquisition : le système a fermé automatiquement la session une fois l’acquisition terminée.</translation>
    </message>
    <message>
        <source>Device screen recording failed: %1 could not be written completely</source>
        <extracomment>%1 is the device&apos;s file.</extracomment>
        <translation>Échec de l’enregistrement d’écran de l’appareil : %1 n’a pas pu être écrit entièrement</translation>
    </message>
    <message>
        <source>The acquisition was closed while %1 response(s) were still loading: each is recorded as cut by the close, with the bytes received until then</source>
        <extracomment>%1 is a number of responses, or &quot;an unknown number of&quot;.</extracomment>
        <translation>L’acquisition a été fermée alors que %1 réponse(s) étaient encore en cours de chargement : chacune est enregistrée comme coupée par la fermeture, avec les octets reçus jusque-là</translation>
    </message>
    <message>
        <source>an unknown number of</source>
        <translation>un nombre inconnu de</translation>
    </message>
    <message>
        <source>Application network acquisition finalized (HAR 1.2): %1 entries</source>
        <extracomment>%1 is the number of entries.</extracomment>
        <translation>Capture du trafic réseau de l’application finalisée (HAR 1.2) : %1 entrées</translation>
    </message>
    <message>
        <source>Application network acquisition (HAR) finalization failed: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Échec de la finalisation de la capture du trafic réseau de l’application (HAR) : %1</translation>
    </message>
    <message>
        <source>Browser cookie database finalized (SQLite)</source>
        <translation>Base de données des cookies du navigateur finalisée (SQLite)</translation>
    </message>
    <message>
        <source>Browser cookie %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>Échec de la finalisation de la %1 des cookies du navigateur : %2</translation>
    </message>
    <message>
        <source>Browser TLS certificate database finalized (SQLite)</source>
        <translation>Base de données des certificats TLS du navigateur finalisée (SQLite)</translation>
    </message>
    <message>
        <source>Browser TLS certificate %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>Échec de la finalisation de la %1 des certificats TLS du navigateur : %2</translation>
    </message>
    <message>
        <source>database (SQLite)</source>
        <translation>base de données (SQLite)</translation>
    </message>
    <message>
        <source>finalized output file is missing</source>
        <translation>le fichier de sortie finalisé est absent</translation>
    </message>
    <message>
        <source>Session Closed</source>
        <translation>Session fermée</translation>
    </message>
    <message>
        <source>Traffic store stopped writing at %1: %2. Request and response bodies from then on are not stored.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Le stockage du trafic a cessé d’écrire à %1 : %2. Les corps des requêtes et des réponses ne sont plus stockés à partir de ce moment.</translation>
    </message>
    <message>
        <source>Tab not captured from %1 (%2): %3. Its requests and responses are not in the HAR.</source>
        <extracomment>%1 is the time, %2 the tab&apos;s address, %3 the reason.</extracomment>
        <translation>Onglet non capturé à partir de %1 (%2) : %3. Ses requêtes et réponses ne figurent pas dans le HAR.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark reported at %1 that it captures; the network traffic dump holds no traffic from before that time.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>Avertissement PCAP : tshark a signalé à %1 qu’il capture ; la capture du trafic réseau ne contient aucun trafic antérieur à ce moment.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark did not report within %1 ms that it captures; the browser session started at %2 without waiting longer, so the network traffic dump may lack the first requests of the session.</source>
        <extracomment>%1 is a number of milliseconds, %2 the time.</extracomment>
        <translation>Avertissement PCAP : tshark n’a pas signalé dans les %1 ms qu’il capture ; la session du navigateur a démarré à %2 sans attendre plus longtemps, la capture du trafic réseau peut donc ne pas contenir les premières requêtes de la session.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2 The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>Erreur PCAP : la capture du trafic réseau du système s’est terminée prématurément, à %1 : %2 La capture du trafic réseau ne contient que le trafic jusqu’à ce moment.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>Erreur PCAP : le trafic réseau du système n’a pas été capturé ; la capture a échoué à %1 : %2</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2. The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Erreur PCAP : la capture du trafic réseau du système s’est terminée prématurément, à %1 : %2. La capture du trafic réseau ne contient que le trafic jusqu’à ce moment.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Erreur PCAP : le trafic réseau du système n’a pas été capturé ; la capture a échoué à %1 : %2.</translation>
    </message>
    <message>
        <source>Welcome %1!</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>Bienvenue, %1 !</translation>
    </message>
    <message>
        <source>Investigator: %1</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>Enquêteur : %1</translation>
    </message>
    <message>
        <source>Page load refused for its certificate: %1</source>
        <extracomment>%1 is the engine&apos;s error (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202)&quot;).</extracomment>
        <translation>Chargement de la page refusé en raison de son certificat : %1</translation>
    </message>
    <message>
        <source>Page load failed: %1</source>
        <extracomment>%1 is the engine&apos;s error, or &quot;HTTP status 404&quot;.</extracomment>
        <translation>Échec du chargement de la page : %1</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>Statut HTTP %1</translation>
    </message>
    <message>
        <source>Tab opened by a link; opener: %1</source>
        <translation>Onglet ouvert par un lien ; page d’origine : %1</translation>
    </message>
    <message>
        <source>Tab opened by the page&apos;s script; opener: %1</source>
        <translation>Onglet ouvert par le script de la page ; page d’origine : %1</translation>
    </message>
    <message>
        <source>Tab opened by the page, by a link or its script; opener: %1</source>
        <translation>Onglet ouvert par la page, par un lien ou son script ; page d’origine : %1</translation>
    </message>
    <message>
        <source>Tab opened by the user from a link&apos;s menu; opener: %1</source>
        <translation>Onglet ouvert par l’utilisateur depuis le menu d’un lien ; page d’origine : %1</translation>
    </message>
    <message>
        <source>Tab opened by the user</source>
        <translation>Onglet ouvert par l’utilisateur</translation>
    </message>
    <message>
        <source>Tab closed by itself: it only carried a download; opener: %1</source>
        <translation>L’onglet s’est fermé de lui-même : il ne portait qu’un téléchargement ; page d’origine : %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Stands for the opener of a tab that no page opened.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Save System Info: %1</source>
        <translation>Enregistrer les informations système : %1</translation>
    </message>
    <message>
        <source>Save Certificates: %1</source>
        <translation>Enregistrer les certificats : %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline: %1</source>
        <translation>Chronologie des certificats TLS : %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection: %1</source>
        <translation>Collecte avancée des ressources : %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection: %1</source>
        <translation>Collecte avancée des cookies : %1</translation>
    </message>
    <message>
        <source>System network traffic dump finalized (PCAPNG): %1</source>
        <extracomment>%1 is the packet capture&apos;s file name.</extracomment>
        <translation>Capture du trafic réseau du système finalisée (PCAPNG) : %1</translation>
    </message>
    <message>
        <source>Session video recording finalized: %1</source>
        <extracomment>%1 is the video file&apos;s name.</extracomment>
        <translation>Enregistrement vidéo de la session finalisé : %1</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots non enregistré : le site n’en a pas (%1)</translation>
    </message>
    <message>
        <source>Robots file not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots non enregistré : %1</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Plan du site non enregistré : le site n’en a pas (%1)</translation>
    </message>
    <message>
        <source>SiteMap not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Plan du site non enregistré : %1</translation>
    </message>
    <message>
        <source>the site did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>le site n’a pas répondu en %1 ms</translation>
    </message>
    <message>
        <source>network error %1</source>
        <extracomment>%1 is Qt&apos;s name of the network error (&quot;ConnectionRefusedError&quot;).</extracomment>
        <translation>erreur réseau %1</translation>
    </message>
    <message>
        <source>the page&apos;s address names no web site</source>
        <translation>l’adresse de la page ne désigne aucun site web</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1</source>
        <translation>Vidéo enregistrée sans son : %1</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online: %1</source>
        <translation>Enregistrer chaque rapport de preuve en ligne : %1</translation>
    </message>
    <message>
        <source>WhoIs saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>WHOIS enregistré (réponse reçue à %1)</translation>
    </message>
    <message>
        <source>Robots saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Robots enregistré (réponse reçue à %1)</translation>
    </message>
    <message>
        <source>SiteMap saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Plan du site enregistré (réponse reçue à %1)</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots non enregistré : le site n’en a pas (%1, réponse reçue à %2)</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Plan du site non enregistré : le site n’en a pas (%1, réponse reçue à %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots non enregistré : le site n’en a pas (%1, réponse reçue à %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots non enregistré : le site n’en a pas (%1)</translation>
    </message>
    <message>
        <source>Robots not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots non enregistré : %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time with its zone, %4 the replay&apos;s address.</extracomment>
        <translation>Fournisseur : %1 | URL d’origine : %2 | Capture : %3 | URL de relecture : %4</translation>
    </message>
    <message>
        <source>Session end incomplete: the browser did not finish ending the session within %1 seconds of the request to end it; what it had not written by then is missing</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Fin de session incomplète : le navigateur n’a pas fini de terminer la session dans les %1 secondes suivant la demande d’y mettre fin ; ce qu’il n’avait pas écrit d’ici là manque</translation>
    </message>
    <message>
        <source>Termination from Outside: The acquisition process was ended from outside; cause: %1.</source>
        <extracomment>%1 is what ended it: a signal&apos;s name (SIGTERM, SIGHUP, SIGINT) or &quot;another program destroyed the acquisition window&quot;.</extracomment>
        <translation>Arrêt depuis l’extérieur : l’acquisition a été terminée depuis l’extérieur ; cause : %1.</translation>
    </message>
    <message>
        <source>another program destroyed the acquisition window</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>un autre programme a détruit la fenêtre d’acquisition</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of evidence %2 could not be saved: %3</source>
        <extracomment>%1 is what was captured (&quot;screenshot&quot;, &quot;page shot (right side)&quot;), %2 the evidence&apos;s id, %3 the system&apos;s reason with its full stop.</extracomment>
        <translation>Erreur de capture : impossible d’enregistrer %1 de la preuve %2 : %3</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>la capture d’écran</translation>
    </message>
    <message>
        <source>region shot</source>
        <translation>la capture de zone</translation>
    </message>
    <message>
        <source>page shot</source>
        <translation>la capture de page</translation>
    </message>
    <message>
        <source>page source</source>
        <translation>la source de la page</translation>
    </message>
    <message>
        <source>autoscroll capture</source>
        <translation>la capture par défilement automatique</translation>
    </message>
    <message>
        <source>video</source>
        <translation>la vidéo</translation>
    </message>
    <message>
        <source>downloaded file</source>
        <translation>le fichier téléchargé</translation>
    </message>
    <message>
        <source>%1 (left side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>%1 (côté gauche)</translation>
    </message>
    <message>
        <source>%1 (right side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>%1 (côté droit)</translation>
    </message>
    <message>
        <source>Auto-Close After Failed Capture: The system automatically closed the session; the acquisition is incomplete, as a capture could not be saved.</source>
        <translation>Fermeture automatique après une capture échouée : le système a fermé automatiquement la session ; l’acquisition est incomplète, car une capture n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>the chain of custody could not record %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>la chaîne de traçabilité n’a pas pu enregistrer %1</translation>
    </message>
    <message>
        <source>the file %1 is missing or empty</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>le fichier %1 est absent ou vide</translation>
    </message>
    <message>
        <source>the page archive could not be written</source>
        <translation>l’archive de la page n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>the case manager ended</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>le gestionnaire d’affaires s’est arrêté</translation>
    </message>
    <message>
        <source>Case Manager Ended: the case manager ended at %1, while the acquisition ran; what was captured is kept, and the case manager seals the acquisition as interrupted at its next start.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>Gestionnaire d’affaires arrêté : le gestionnaire d’affaires s’est arrêté à %1, pendant l’acquisition ; ce qui a été capturé est conservé, et le gestionnaire d’affaires scelle l’acquisition comme interrompue à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Interrupted Acquisition: the case manager ended before it sealed the acquisition: %1. The acquisition was sealed as interrupted when the case manager started again, at %2.</source>
        <extracomment>%1 is why (one of the three texts that follow), %2 the time of the sealing.</extracomment>
        <translation>Acquisition interrompue : le gestionnaire d’affaires s’est arrêté avant de sceller l’acquisition : %1. L’acquisition a été scellée comme interrompue au redémarrage du gestionnaire d’affaires, à %2.</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser ended the session in order</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>il s’est arrêté pendant que le navigateur fonctionnait, et le navigateur a terminé la session en bon ordre</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser did not end the session in order: what it had not written by then is missing</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>il s’est arrêté pendant que le navigateur fonctionnait, et le navigateur n’a pas terminé la session en bon ordre : ce qu’il n’avait pas écrit d’ici là manque</translation>
    </message>
    <message>
        <source>it ended after the browser had ended the session, while it sealed the acquisition</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>il s’est arrêté après que le navigateur a terminé la session, pendant qu’il scellait l’acquisition</translation>
    </message>
    <message>
        <source>Evidence File Removed: this file of evidence %1 was removed, because the evidence could not be completed: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why the evidence was not completed, with its full stop.</extracomment>
        <translation>Fichier de preuve supprimé : ce fichier de la preuve %1 a été supprimé, car la preuve n’a pas pu être complétée : %2</translation>
    </message>
    <message>
        <source>Logged in to %1 %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 the server&apos;s address and port (&quot;127.0.0.1:993&quot;).</extracomment>
        <translation>Connecté à %1 %2</translation>
    </message>
    <message>
        <source>Mail login to %1 refused: %2 The server answered: %3</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 why the server refused the login, %3 the server&apos;s answer as sent.</extracomment>
        <translation>Connexion à la messagerie %1 refusée : %2 Réponse du serveur : %3</translation>
    </message>
    <message>
        <source>Mail connection to %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>La connexion à la messagerie %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Mail search on %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>La recherche d’e-mails sur %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Dump Images: %1</source>
        <translation>Extraire les images : %1</translation>
    </message>
    <message>
        <source>Download Video: %1</source>
        <translation>Télécharger la vidéo : %1</translation>
    </message>
    <message>
        <source>downloaded file %1 (%2)</source>
        <extracomment>%1 is the file&apos;s name as the page offered it, %2 the address it came from.</extracomment>
        <translation>le fichier téléchargé %1 (%2)</translation>
    </message>
    <message>
        <source>Browser TLS key log finalized: %1</source>
        <extracomment>%1 is the file name of the browser&apos;s TLS key log (the keys that decrypt the captured traffic).</extracomment>
        <translation>Journal des clés TLS du navigateur finalisé : %1</translation>
    </message>
    <message>
        <source>Chromium NetLog finalized (JSON): %1</source>
        <extracomment>%1 is the file name of the browser engine&apos;s network log.</extracomment>
        <translation>NetLog de Chromium finalisé (JSON) : %1</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1.</source>
        <extracomment>%1 is why (a text of RecordingSoundText).</extracomment>
        <translation>Vidéo enregistrée sans son : %1.</translation>
    </message>
    <message>
        <source>%1 of the engine&apos;s error page for %2: the page did not load: %3</source>
        <extracomment>%1 is what was taken (&quot;ScreenShot taken (PNG)&quot;, &quot;PageShot taken (PNG)&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>%1 de la page d’erreur du moteur du navigateur pour %2 : la page ne s’est pas chargée : %3</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 why the connection ended.</extracomment>
        <translation>Téléchargement des e-mails depuis %1 terminé prématurément, %2 des %3 e-mails marqués non acquis : %4</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: the server refused the login: %4 The server answered: %5</source>
        <translation>Téléchargement des e-mails depuis %1 terminé prématurément, %2 des %3 e-mails marqués non acquis : le serveur a refusé la connexion : %4 Réponse du serveur : %5</translation>
    </message>
    <message>
        <source>The download was stopped before it.</source>
        <translation>Le téléchargement a été arrêté avant lui.</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>Le téléchargement s’est terminé prématurément.</translation>
    </message>
    <message>
        <source>User pressed Search End Date: %1 - Start Date: %2</source>
        <extracomment>%1 is the end of the searched period, %2 its start.</extracomment>
        <translation>L’utilisateur a appuyé sur « Rechercher » : Date de fin : %1 - Date de début : %2</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of %2 could not be taken: the page did not load: %3</source>
        <extracomment>%1 is what would have been captured (&quot;screenshot&quot;, &quot;page shot&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>Erreur de capture : impossible de prendre %1 de %2 : la page ne s’est pas chargée : %3</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine sent a request for the file again by itself; the download was given up, and the answer to that request is not part of the evidence.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason (its own words).</extracomment>
        <translation>Téléchargement demandé à nouveau : après la fin du transfert de %1 (%2), le moteur web a de lui-même demandé à nouveau le fichier ; le téléchargement a été abandonné, et la réponse à cette demande ne fait pas partie de la preuve.</translation>
    </message>
    <message>
        <source>the case manager was asked to end: %1</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;. %1 is what asked the case manager to end: a signal&apos;s name (SIGINT, SIGTERM, SIGHUP) or &quot;its main window was closed&quot;.</extracomment>
        <translation>il a été demandé au gestionnaire d’affaires de s’arrêter : %1</translation>
    </message>
    <message>
        <source>its main window was closed</source>
        <extracomment>Stands for %1 of &quot;the case manager was asked to end: %1&quot;.</extracomment>
        <translation>sa fenêtre principale a été fermée</translation>
    </message>
    <message>
        <source>the acquisition window was closed</source>
        <extracomment>What ended a session whose window the person closed (the window manager&apos;s close, Alt+F4): the cause of the session&apos;s end and of a download it cut off.</extracomment>
        <translation>la fenêtre d’acquisition a été fermée</translation>
    </message>
    <message>
        <source>Video recorded without a picture: the recording ended before its first frame was taken.</source>
        <translation>Vidéo enregistrée sans image : l&apos;enregistrement s&apos;est terminé avant que sa première image soit prise.</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process; cause: %1.</source>
        <extracomment>%1 is how the person ended it: &quot;the acquisition window was closed&quot;.</extracomment>
        <translation>Arrêt à l’initiative de l’utilisateur : l’utilisateur a terminé manuellement l’acquisition ; cause : %1.</translation>
    </message>
    <message>
        <source>Capture Error: the video of evidence %1 could not be downloaded: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why, with its full stop (&quot;yt-dlp: Unable to download webpage: HTTP Error 404: Not Found.&quot;).</extracomment>
        <translation>Erreur de capture : impossible de télécharger la vidéo de la preuve %1 : %2</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4 The server answered: %5</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 the sentence of why the server refused the login, %5 the server&apos;s answer as sent.</extracomment>
        <translation>Téléchargement des e-mails depuis %1 terminé prématurément, %2 des %3 e-mails marqués non acquis : %4 Réponse du serveur : %5</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>Le téléchargement des e-mails depuis %1 le %2 a acquis %3 des %4 e-mails que des téléchargements antérieurs n’avaient pas acquis ; %5 toujours non acquis</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine began a request for the file again by itself; %3, so whether that request reached the server is not known; the download was given up.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason for the end of the transfer (its own words), %3 what became of the request (&quot;it failed before any answer came (…)&quot;, &quot;it was stopped before any answer came&quot;).</extracomment>
        <translation>Téléchargement demandé à nouveau : après la fin du transfert de %1 (%2), le moteur web a de lui-même commencé une nouvelle demande du fichier ; %3, on ne sait donc pas si cette demande a atteint le serveur ; le téléchargement a été abandonné.</translation>
    </message>
    <message>
        <source>it failed before any answer came (%1)</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>elle a échoué avant toute réponse (%1)</translation>
    </message>
    <message>
        <source>it was stopped before any answer came</source>
        <translation>elle a été arrêtée avant toute réponse</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px; Region: %3 x %4 px, its top-left corner at %5, %6 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920 x 1080&quot;); %3 and %4 are the recorded region&apos;s width and height, %5 and %6 the place of its top-left corner, in pixels from the monitor&apos;s top-left corner.</extracomment>
        <translation>Écran : %1 ; résolution : %2 px ; zone : %3 x %4 px, son coin supérieur gauche à %5, %6 px</translation>
    </message>
    <message>
        <source>Web archive search answered | Provider: %1 | Original URL: %2 | Captures listed: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the number of captures listed.</extracomment>
        <translation>Recherche dans l’archive web aboutie | Fournisseur : %1 | URL d’origine : %2 | Captures listées : %3</translation>
    </message>
    <message>
        <source>Web archive search failed | Provider: %1 | Original URL: %2 | Reason: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the reason.</extracomment>
        <translation>Recherche dans l’archive web échouée | Fournisseur : %1 | URL d’origine : %2 | Motif : %3</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Robot d’exploration</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Robot d’exploration de sites multipages</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Robot d’exploration de sites de produits multipages</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; links of the same site to visit: %3</source>
        <extracomment>%1 is the crawl&apos;s mode (&quot;Crawler&quot;), %2 the start page, %3 the number of the start page&apos;s links of the same site that the crawl is to visit.</extracomment>
        <translation>Exploration démarrée : mode : %1 ; page de départ : %2 ; liens du même site à visiter : %3</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; next-page element: class &quot;%3&quot;, text &quot;%4&quot;</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the start page, %3 the class list and %4 the text of the page&apos;s element that leads to the next page.</extracomment>
        <translation>Exploration démarrée : mode : %1 ; page de départ : %2 ; élément vers la page suivante : classe « %3 », texte « %4 »</translation>
    </message>
    <message>
        <source>Web crawl page %1 (%2) captured as evidence %3</source>
        <extracomment>%1 is the page&apos;s number in the crawl, %2 the crawl&apos;s mode, %3 the evidence&apos;s id.</extracomment>
        <translation>Page %1 de l’exploration (%2) capturée comme preuve %3</translation>
    </message>
    <message>
        <source>Web crawl ended: mode: %1; pages captured: %2; %3</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the number of pages it captured, %3 how it ended (one of the texts that follow).</extracomment>
        <translation>Exploration terminée : mode : %1 ; pages capturées : %2 ; %3</translation>
    </message>
    <message>
        <source>no page was left to visit.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>il ne restait aucune page à visiter.</translation>
    </message>
    <message>
        <source>no further page was found.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>aucune autre page n’a été trouvée.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 did not load within %2 seconds; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 a number of seconds.</extracomment>
        <translation>elle s’est terminée plus tôt : la page %1 ne s’est pas chargée en %2 secondes ; les pages suivantes n’ont pas été visitées.</translation>
    </message>
    <message>
        <source>it was stopped by the user; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>elle a été arrêtée par l’utilisateur ; les pages suivantes n’ont pas été visitées.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 could not be captured (%2); the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 the reason.</extracomment>
        <translation>elle s’est terminée plus tôt : la page %1 n’a pas pu être capturée (%2) ; les pages suivantes n’ont pas été visitées.</translation>
    </message>
    <message>
        <source>it ended early: the session ended; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>elle s’est terminée plus tôt : la session a pris fin ; les pages suivantes n’ont pas été visitées.</translation>
    </message>
    <message>
        <source>Page source saved: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Source de la page enregistrée : son fichier contient la page d’erreur du moteur du navigateur pour %1 : la page ne s’est pas chargée : %2</translation>
    </message>
    <message>
        <source>Page source saved as MHTML: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Source de la page enregistrée en MHTML : son fichier contient la page d’erreur du moteur du navigateur pour %1 : la page ne s’est pas chargée : %2</translation>
    </message>
    <message>
        <source>Recorded Window Closed: the recorded window (process: %1; window title: %2) was closed at %3; its close ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded window&apos;s program, %2 its title, %3 the time.</extracomment>
        <translation>Fenêtre enregistrée fermée : la fenêtre enregistrée (processus : %1 ; titre de la fenêtre : %2) a été fermée à %3 ; sa fermeture a mis fin à l’enregistrement et à l’acquisition.</translation>
    </message>
    <message>
        <source>Recorded Screen Gone: the recorded monitor %1 could no longer be recorded at %2; this ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded monitor&apos;s name, %2 the time.</extracomment>
        <translation>Écran enregistré indisponible : l’écran enregistré %1 ne pouvait plus être enregistré à %2 ; cela a mis fin à l’enregistrement et à l’acquisition.</translation>
    </message>
    <message>
        <source>Web crawl not started: %1</source>
        <extracomment>%1 is why (one of the texts that follow).</extracomment>
        <translation>Exploration non démarrée : %1</translation>
    </message>
    <message>
        <source>the crawler options were cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>les options du robot d’exploration ont été annulées.</translation>
    </message>
    <message>
        <source>the crawler options could not be opened.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>les options du robot d’exploration n’ont pas pu être ouvertes.</translation>
    </message>
    <message>
        <source>the evidence comment was cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>le commentaire sur la preuve a été annulé.</translation>
    </message>
    <message>
        <source>no page was open.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>aucune page n’était ouverte.</translation>
    </message>
    <message>
        <source>another capture began meanwhile.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>une autre capture a commencé entre-temps.</translation>
    </message>
    <message>
        <source>no element with a class to click was found under the mouse pointer.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>aucun élément avec une classe sur lequel cliquer n’a été trouvé sous le pointeur de la souris.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded.</source>
        <translation>La session s’est terminée avant le téléchargement de l’e-mail.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>La session s’est terminée avant le téléchargement de l’e-mail ; cause : %1.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded.</source>
        <translation>La session s’est terminée avant le téléchargement des e-mails.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>La session s’est terminée avant le téléchargement des e-mails ; cause : %1.</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired.</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>Le téléchargement des e-mails depuis %1 le %2 a acquis %3 des %4 e-mails que des téléchargements antérieurs n’avaient pas acquis ; %5 toujours non acquis.</translation>
    </message>
</context>
<context>
    <name>CustodyEventType</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Enviromental</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Empreintes</translation>
    </message>
</context>
<context>
    <name>DisplaySize</name>
    <message>
        <source>%1 B</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 Gio</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 Tio</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 Pio</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EvidenceType</name>
    <message>
        <source>UA</source>
        <translation>Agent utilisateur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Regionshot</source>
        <translation>Capture de zone</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Capture de page</translation>
    </message>
    <message>
        <source>PageSource</source>
        <translation>Code source de la page</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Empreintes</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive ZIP</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>FileDownload</source>
        <translation>Téléchargement de fichier</translation>
    </message>
    <message>
        <source>AutoScrollPageSource</source>
        <translation>Code source avec défilement automatique</translation>
    </message>
    <message>
        <source>AutoScrollPageshot</source>
        <translation>Capture de page avec défilement automatique</translation>
    </message>
    <message>
        <source>AutoScrollPageSourcePageshot</source>
        <translation>Code source et capture avec défilement automatique</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSource</source>
        <translation>Code source de l’élément avec défilement automatique</translation>
    </message>
    <message>
        <source>DivAutoScrollPageshot</source>
        <translation>Capture de l’élément avec défilement automatique</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSourcePageshot</source>
        <translation>Code source et capture de l’élément avec défilement automatique</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>Requête WHOIS</translation>
    </message>
    <message>
        <source>Robots</source>
        <translation>Fichier robots.txt</translation>
    </message>
    <message>
        <source>Sitemap</source>
        <translation>Plan du site</translation>
    </message>
    <message>
        <source>FileDownloadAsPartOfEvidence</source>
        <translation>Téléchargement de fichier dans une preuve</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Courriel</translation>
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
        <translation>Texte</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>RegexHTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>RegexTexte</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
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
        <translation>Texte</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>RegexHTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>RegexTexte</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
</context>
<context>
    <name>JsonArea</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>unterminated object</source>
        <translation>objet non terminé</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>séparateur de nom manquant</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>tableau non terminé</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>séparateur de valeurs manquant</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>valeur non autorisée</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>terminaison invalide par un nombre</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>nombre non autorisé</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>séquence d’échappement invalide</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>chaîne UTF-8 invalide</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>chaîne non terminée</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>objet manquant après une virgule</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>document trop profondément imbriqué</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>document trop volumineux</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>caractères superflus à la fin du document</translation>
    </message>
</context>
<context>
    <name>MailFailure</name>
    <message>
        <source>The secure connection could not be made: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>La connexion sécurisée n’a pas pu être établie : %1.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>La connexion au serveur a échoué : %1.</translation>
    </message>
    <message>
        <source>The command could not be sent: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>La commande n’a pas pu être envoyée : %1.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too long.</source>
        <translation>La réponse du serveur est trop longue.</translation>
    </message>
    <message>
        <source>The server or port is not valid.</source>
        <translation>Le serveur ou le port n’est pas valide.</translation>
    </message>
    <message>
        <source>The server, user name or password holds a line break.</source>
        <translation>Le serveur, le nom d’utilisateur ou le mot de passe contient un saut de ligne.</translation>
    </message>
    <message>
        <source>The server did not open the session; it answered: %1</source>
        <extracomment>%1 is the server&apos;s first line as sent.</extracomment>
        <translation>Le serveur n’a pas ouvert la session ; il a répondu : %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>le serveur a refusé la connexion</translation>
    </message>
    <message>
        <source>the server&apos;s name was not found</source>
        <translation>le nom du serveur est introuvable</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>no answer came in time</source>
        <translation>aucune réponse n’est arrivée à temps</translation>
    </message>
    <message>
        <source>the network cannot be reached</source>
        <translation>le réseau est injoignable</translation>
    </message>
    <message>
        <source>the TLS handshake failed</source>
        <translation>la négociation TLS a échoué</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>le système n’a donné aucune raison</translation>
    </message>
    <message>
        <source>the server sent no certificate</source>
        <translation>le serveur n’a envoyé aucun certificat</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is self-signed and not trusted</source>
        <translation>le certificat du serveur est auto-signé et non approuvé</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not issued by a trusted authority</source>
        <translation>le certificat du serveur n’est pas émis par une autorité approuvée</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>le certificat du serveur a expiré</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid yet</source>
        <translation>le certificat du serveur n’est pas encore valide</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has been revoked</source>
        <translation>le certificat du serveur a été révoqué</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is issued for another name than %1</source>
        <extracomment>%1 is the server&apos;s name as the account names it.</extracomment>
        <translation>le certificat du serveur est émis pour un autre nom que %1</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <extracomment>%1 is the TLS library&apos;s own words.</extracomment>
        <translation>le certificat du serveur a été refusé : %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <extracomment>%1 is the command (&quot;IMAP LIST&quot;, &quot;POP3 UIDL&quot;), %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 refusé : %2</translation>
    </message>
    <message>
        <source>%1 message download failed: %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 why the server gave no mail.</extracomment>
        <translation>Échec du téléchargement du message par %1 : %2</translation>
    </message>
    <message>
        <source>IMAP mailbox selection failed during download: %1</source>
        <extracomment>%1 is why the server did not open the folder.</extracomment>
        <translation>Échec de la sélection de la boîte IMAP pendant le téléchargement : %1</translation>
    </message>
    <message>
        <source>The folder was replaced on the server since the listing (UIDVALIDITY %1, now %2)</source>
        <extracomment>%1 is the folder&apos;s UIDVALIDITY at the listing, %2 the one it has now.</extracomment>
        <translation>Le dossier a été remplacé sur le serveur depuis la liste (UIDVALIDITY %1, maintenant %2)</translation>
    </message>
    <message>
        <source>The mail is no longer on the server</source>
        <translation>L’e-mail n’est plus sur le serveur</translation>
    </message>
    <message>
        <source>The server names more than one mail by the id %1</source>
        <extracomment>%1 is the mail&apos;s id on the server.</extracomment>
        <translation>Le serveur désigne plus d’un e-mail par l’identifiant %1</translation>
    </message>
    <message>
        <source>The server gave an empty mail</source>
        <translation>Le serveur a fourni un e-mail vide</translation>
    </message>
    <message>
        <source>The mail file could not be written</source>
        <translation>Le fichier de l’e-mail n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The evidence could not be registered</source>
        <translation>La preuve n’a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>The folder name holds a line break</source>
        <translation>Le nom du dossier contient un saut de ligne</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>The session with the server was stopped before its answer came.</source>
        <translation>La session avec le serveur a été arrêtée avant l’arrivée de sa réponse.</translation>
    </message>
</context>
<context>
    <name>MailRefusal</name>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Le serveur a refusé le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>The server accepted the user name and password but does not let this user open the mailbox.</source>
        <translation>Le serveur a accepté le nom d&apos;utilisateur et le mot de passe, mais ne permet pas à cet utilisateur d&apos;ouvrir la boîte aux lettres.</translation>
    </message>
    <message>
        <source>The server refused the login: the account&apos;s password has expired.</source>
        <translation>Le serveur a refusé la connexion : le mot de passe du compte a expiré.</translation>
    </message>
    <message>
        <source>The server refused the login: the account is locked or disabled by its administrator.</source>
        <translation>Le serveur a refusé la connexion : le compte est verrouillé ou désactivé par son administrateur.</translation>
    </message>
    <message>
        <source>The server cannot open the account at present.</source>
        <translation>Le serveur ne peut pas ouvrir le compte pour le moment.</translation>
    </message>
    <message>
        <source>The mailbox is locked by another session.</source>
        <translation>La boîte aux lettres est verrouillée par une autre session.</translation>
    </message>
    <message>
        <source>The server allows no new login yet: the last one was too recent.</source>
        <translation>Le serveur n&apos;autorise pas encore de nouvelle connexion : la dernière est trop récente.</translation>
    </message>
    <message>
        <source>The server refuses the login over this connection.</source>
        <translation>Le serveur refuse la connexion par cette liaison.</translation>
    </message>
    <message>
        <source>The server cannot open the mailbox: it is disabled or has a lasting fault.</source>
        <translation>Le serveur ne peut pas ouvrir la boîte aux lettres : elle est désactivée ou présente une panne durable.</translation>
    </message>
    <message>
        <source>The server refused the login.</source>
        <translation>Le serveur a refusé la connexion.</translation>
    </message>
    <message>
        <source>%1 The server answered: %2</source>
        <extracomment>%1 is the sentence of why the login failed, %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 Réponse du serveur : %2</translation>
    </message>
</context>
<context>
    <name>NetworkFailure</name>
    <message>
        <source>the server closed the connection before it answered</source>
        <translation>le serveur a fermé la connexion avant de répondre</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found</source>
        <translation>l’adresse du serveur est introuvable</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>le serveur n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>the server did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>le serveur n’a pas répondu dans les %1 ms</translation>
    </message>
    <message>
        <source>the request was cancelled</source>
        <translation>la requête a été annulée</translation>
    </message>
    <message>
        <source>the secure connection to the server could not be established</source>
        <translation>la connexion sécurisée au serveur n’a pas pu être établie</translation>
    </message>
    <message>
        <source>the network is not available</source>
        <translation>le réseau n’est pas disponible</translation>
    </message>
    <message>
        <source>the proxy could not carry the request</source>
        <translation>le proxy n’a pas pu transmettre la requête</translation>
    </message>
    <message>
        <source>the server redirected the request too often or to an insecure address</source>
        <translation>le serveur a redirigé la requête trop souvent ou vers une adresse non sécurisée</translation>
    </message>
    <message>
        <source>the server answered with HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>le serveur a répondu avec le statut HTTP %1</translation>
    </message>
    <message>
        <source>the request failed (%1)</source>
        <extracomment>%1 is the network layer&apos;s name of an error that has no words of its own (&quot;UnknownNetworkError&quot;).</extracomment>
        <translation>la requête a échoué (%1)</translation>
    </message>
    <message>
        <source>the answer is not a PDF document</source>
        <translation>la réponse n’est pas un document PDF</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>ACQUIRING...</source>
        <translation>ACQUISITION...</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>Injoignable</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>RRLive</name>
    <message>
        <source>request/response</source>
        <translation>requête/réponse</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>bloqué</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>règle</translation>
    </message>
    <message>
        <source>NOTIFICATION</source>
        <translation>NOTIFICATION</translation>
    </message>
    <message>
        <source>You have new alerts!</source>
        <translation>Vous avez de nouvelles alertes&#xa0;!</translation>
    </message>
</context>
<context>
    <name>RecordingSound</name>
    <message>
        <source>no sound recording program was found (parec, parecord, pacat, pw-record or pw-cat)</source>
        <translation>aucun programme d’enregistrement du son n’a été trouvé (parec, parecord, pacat, pw-record ou pw-cat)</translation>
    </message>
    <message>
        <source>no sound server (PulseAudio or PipeWire) gave a source to record</source>
        <translation>aucun serveur de son (PulseAudio ou PipeWire) n’a fourni de source à enregistrer</translation>
    </message>
    <message>
        <source>the recorded window&apos;s sound could not be routed to the recording</source>
        <translation>le son de la fenêtre enregistrée n’a pas pu être dirigé vers l’enregistrement</translation>
    </message>
    <message>
        <source>the PipeWire recording program cannot hand over raw sound</source>
        <translation>le programme d’enregistrement de PipeWire ne peut pas transmettre de son brut</translation>
    </message>
    <message>
        <source>the sound recording program did not start</source>
        <translation>le programme d’enregistrement du son n’a pas démarré</translation>
    </message>
    <message>
        <source>the sound could not be encoded</source>
        <translation>le son n’a pas pu être encodé</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Packaging warning: %1 %2: %3 (%4)</source>
        <translation>Avertissement d’empaquetage&#xa0;: %1 %2&#xa0;: %3 (%4)</translation>
    </message>
    <message>
        <source>Acquisition Report</source>
        <translation>Rapport d’acquisition</translation>
    </message>
    <message>
        <source>ACQUISITION OPTIONS</source>
        <translation>OPTIONS D’ACQUISITION</translation>
    </message>
    <message>
        <source>PARENTS DETAILS</source>
        <translation>RATTACHEMENT</translation>
    </message>
    <message>
        <source>Parent Case ID:</source>
        <translation>ID de l’affaire parente&#xa0;:</translation>
    </message>
    <message>
        <source>ACQUISITION SUMMARY</source>
        <translation>RÉCAPITULATIF DE L’ACQUISITION</translation>
    </message>
    <message>
        <source>Acquisition ID:</source>
        <translation>ID de l’acquisition&#xa0;:</translation>
    </message>
    <message>
        <source>Acquisition Name:</source>
        <translation>Nom de l’acquisition&#xa0;:</translation>
    </message>
    <message>
        <source>Acquisition Type:</source>
        <translation>Type d’acquisition&#xa0;:</translation>
    </message>
    <message>
        <source>Acquisition Comment:</source>
        <translation>Commentaire sur l’acquisition&#xa0;:</translation>
    </message>
    <message>
        <source>Email server:</source>
        <translation>Serveur de messagerie&#xa0;:</translation>
    </message>
    <message>
        <source>Mailbox Account:</source>
        <translation>Compte de la boîte aux lettres&#xa0;:</translation>
    </message>
    <message>
        <source>Creation Time (selected time zone):</source>
        <translation>Heure de création (fuseau horaire sélectionné)&#xa0;:</translation>
    </message>
    <message>
        <source>Closure Time (selected time zone):</source>
        <translation>Heure de clôture (fuseau horaire sélectionné)&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Operator Name:</source>
        <translation>Nom de l’opérateur&#xa0;:</translation>
    </message>
    <message>
        <source>Quorvex Version:</source>
        <translation>Version de Quorvex&#xa0;:</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>DÉTAILS ET VALEURS DE HACHAGE DU PAQUET D’ACQUISITION</translation>
    </message>
    <message>
        <source>Available acquisition data has been included in an archive (.zip file), saved and hashed with the following specifications</source>
        <translation>Les données d’acquisition disponibles ont été incluses dans une archive (fichier .zip), enregistrées et hachées selon les caractéristiques suivantes</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File Size (Bytes):</source>
        <translation>Taille du fichier (octets)&#xa0;:</translation>
    </message>
    <message>
        <source>Creation Date (selected time zone):</source>
        <translation>Date de création (fuseau horaire sélectionné)&#xa0;:</translation>
    </message>
    <message>
        <source>MD5_128 Hash:</source>
        <translation>Hachage MD5_128&#xa0;:</translation>
    </message>
    <message>
        <source>SHA2_256 Hash:</source>
        <translation>Hachage SHA2_256&#xa0;:</translation>
    </message>
    <message>
        <source>SHA3_256 Hash:</source>
        <translation>Hachage SHA3_256&#xa0;:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>Enregistrement vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online:</source>
        <translation>Enregistrer chaque rapport de preuve en ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>Horodatage des preuves en temps réel&#xa0;:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP):</source>
        <translation>Capture du trafic réseau du système (PCAP)&#xa0;:</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR):</source>
        <translation>Capture du trafic réseau de l’application (HAR)&#xa0;:</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog):</source>
        <translation>Audit réseau Chromium (NetLog)&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic Tests:</source>
        <translation>Tests automatiques&#xa0;:</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>Récupérer les données WHOIS&#xa0;:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Téléchargement sécurisé&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>Consentement automatique aux cookies&#xa0;:</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Tout accepter</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Tout refuser</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>User-Agent&#xa0;:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR&#xa0;:</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>Sécurisé avec repli</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Sécurisé uniquement</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS sur HTTPS&#xa0;:</translation>
    </message>
    <message>
        <source>ACQUISITION NETWORK ENVIRONMENT:</source>
        <translation>ENVIRONNEMENT RÉSEAU DE L’ACQUISITION&#xa0;:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>IP publique&#xa0;:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>Pays de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy IP Used:</source>
        <translation>IP du proxy utilisé&#xa0;:</translation>
    </message>
    <message>
        <source>PCAP SHA2_256 Hash:</source>
        <translation>Hachage SHA2_256 du PCAP&#xa0;:</translation>
    </message>
    <message>
        <source>TShark Version:</source>
        <translation>Version de TShark&#xa0;:</translation>
    </message>
    <message>
        <source>TShark SHA2_256 Hash:</source>
        <translation>Hachage SHA2_256 de TShark&#xa0;:</translation>
    </message>
    <message>
        <source>In order to be able to decrypt in the future the SSL traffic contained inside the PCAP, the below SSL keys have been saved from the web browser profile.</source>
        <translation>Afin de pouvoir déchiffrer ultérieurement le trafic SSL contenu dans le PCAP, les clés SSL ci-dessous ont été enregistrées à partir du profil du navigateur web.</translation>
    </message>
    <message>
        <source>SSL/TLS Keys File:</source>
        <translation>Fichier des clés SSL/TLS&#xa0;:</translation>
    </message>
    <message>
        <source>SSL/TLS Folder:</source>
        <translation>Dossier SSL/TLS&#xa0;:</translation>
    </message>
    <message>
        <source>SSL/TLS SHA2_256 Hash:</source>
        <translation>Hachage SHA2_256 SSL/TLS&#xa0;:</translation>
    </message>
    <message>
        <source>Available HTTP(S) traffic observed by the Quorvex browser was saved in HTTP Archive (HAR) format with the following specifications. This is a best-effort application-level artifact, not a packet capture</source>
        <translation>Le trafic HTTP(S) disponible observé par le navigateur Quorvex a été enregistré au format HTTP Archive (HAR) selon les caractéristiques suivantes. Il s’agit d’un artefact au niveau de l’application, établi au mieux, et non d’une capture de paquets</translation>
    </message>
    <message>
        <source>HAR Filename:</source>
        <translation>Nom du fichier HAR&#xa0;:</translation>
    </message>
    <message>
        <source>HAR File Size (Bytes):</source>
        <translation>Taille du fichier HAR (octets)&#xa0;:</translation>
    </message>
    <message>
        <source>HAR SHA2_256 Hash:</source>
        <translation>Hachage SHA2_256 du HAR&#xa0;:</translation>
    </message>
    <message>
        <source>NetLog Filename:</source>
        <translation>Nom du fichier NetLog&#xa0;:</translation>
    </message>
    <message>
        <source>NetLog File Size (Bytes):</source>
        <translation>Taille du fichier NetLog (octets)&#xa0;:</translation>
    </message>
    <message>
        <source>NetLog SHA2_256 Hash:</source>
        <translation>Hachage SHA2_256 du NetLog&#xa0;:</translation>
    </message>
    <message>
        <source>Capture Mode:</source>
        <translation>Mode de capture&#xa0;:</translation>
    </message>
    <message>
        <source>The browser terminated abnormally; NetLog may be incomplete</source>
        <translation>Le navigateur s’est arrêté anormalement&#xa0;; le NetLog est peut-être incomplet</translation>
    </message>
    <message>
        <source>Chromium NetLog was enabled, but the artifact was not created or could not be read</source>
        <translation>Le NetLog Chromium était activé, mais l’artefact n’a pas été créé ou n’a pas pu être lu</translation>
    </message>
    <message>
        <source>Chromium NetLog capture was disabled</source>
        <translation>La capture NetLog Chromium était désactivée</translation>
    </message>
    <message>
        <source>ACQUISITION SESSION VIDEO RECORDING:</source>
        <translation>ENREGISTREMENT VIDÉO DE LA SESSION D’ACQUISITION&#xa0;:</translation>
    </message>
    <message>
        <source>Video recording was disabled for this acquisition</source>
        <translation>La vidéo était désactivée pour cette acquisition</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Video Logs:</source>
        <translation>Journaux vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:</source>
        <translation>LISTE DES PREUVES DE CETTE SESSION D’ACQUISITION&#xa0;:</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Evidence Type</source>
        <translation>Type de preuve</translation>
    </message>
    <message>
        <source>Evidence Package Filename</source>
        <translation>Nom du fichier du paquet de preuve</translation>
    </message>
    <message>
        <source>Integrity Hash (SHA2_256)</source>
        <translation>Hachage d’intégrité (SHA2_256)</translation>
    </message>
    <message>
        <source>No evidence was collected during this acquisition.</source>
        <translation>Aucune preuve n’a été collectée pendant cette acquisition.</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de l’appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>UA:</source>
        <translation>UA&#xa0;:</translation>
    </message>
    <message>
        <source>Title Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>Titre gauche&#xa0;:</translation>
    </message>
    <message>
        <source>URL Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>URL gauche&#xa0;:</translation>
    </message>
    <message>
        <source>UA Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>UA gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Title Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>Titre droit&#xa0;:</translation>
    </message>
    <message>
        <source>URL Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>URL droite&#xa0;:</translation>
    </message>
    <message>
        <source>UA Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>UA droit&#xa0;:</translation>
    </message>
    <message>
        <source>Evidence preview is unavailable.</source>
        <translation>L’aperçu de la preuve est indisponible.</translation>
    </message>
    <message>
        <source>Download File Name</source>
        <translation>Nom du fichier téléchargé</translation>
    </message>
    <message>
        <source>Video file information is unavailable.</source>
        <translation>Les informations sur le fichier vidéo sont indisponibles.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Video file name:</source>
        <translation>Nom du fichier vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Downloaded file name:</source>
        <translation>Nom du fichier téléchargé&#xa0;:</translation>
    </message>
    <message>
        <source>Video title:</source>
        <translation>Titre de la vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Video URL:</source>
        <translation>URL de la vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Video file hash (SHA2_256):</source>
        <translation>Hachage du fichier vidéo (SHA2_256)&#xa0;:</translation>
    </message>
    <message>
        <source>Downloaded file hash (SHA2_256):</source>
        <translation>Hachage du fichier téléchargé (SHA2_256)&#xa0;:</translation>
    </message>
    <message>
        <source>Evidence %1 (continued)</source>
        <translation>Preuve %1 (suite)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>User-Agent</translation>
    </message>
    <message>
        <source>Evidence Report</source>
        <translation>Rapport de preuve</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de l’appareil</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Parent Case ID</source>
        <translation>ID de l’affaire parente</translation>
    </message>
    <message>
        <source>Parent Acquisition ID</source>
        <translation>ID de l’acquisition parente</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>ID de la preuve</translation>
    </message>
    <message>
        <source>Evidence Owner</source>
        <translation>Propriétaire de la preuve</translation>
    </message>
    <message>
        <source>Investigator Name</source>
        <translation>Nom de l’enquêteur</translation>
    </message>
    <message>
        <source>Timestamp
(display time zone)</source>
        <translation>Horodatage
(fuseau horaire d’affichage)</translation>
    </message>
    <message>
        <source>Display Time Zone</source>
        <translation>Fuseau horaire d’affichage</translation>
    </message>
    <message>
        <source>Quorvex Version</source>
        <translation>Version de Quorvex</translation>
    </message>
    <message>
        <source>Kalvent Version</source>
        <translation>Version de Kalvent</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>EVIDENCE SUMMARY</source>
        <translation>RÉCAPITULATIF DE LA PREUVE</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>DÉTAILS DE LA PREUVE</translation>
    </message>
    <message>
        <source>EVIDENCE PREVIEW</source>
        <translation>APERÇU DE LA PREUVE</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Nom du fichier original</translation>
    </message>
    <message>
        <source>Secure Archive Name</source>
        <translation>Nom de l’archive sécurisée</translation>
    </message>
    <message>
        <source>Archive Password</source>
        <translation>Mot de passe de l’archive</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>SHA2_256 Hash</source>
        <translation>Hachage SHA2_256</translation>
    </message>
    <message>
        <source>SECURED FILE DOWNLOAD INFORMATION</source>
        <translation>INFORMATIONS SUR LE TÉLÉCHARGEMENT SÉCURISÉ DU FICHIER</translation>
    </message>
    <message>
        <source>FILE DOWNLOAD INFORMATION</source>
        <translation>INFORMATIONS SUR LE TÉLÉCHARGEMENT DU FICHIER</translation>
    </message>
    <message>
        <source>Video Title</source>
        <translation>Titre de la vidéo</translation>
    </message>
    <message>
        <source>Original Video URL</source>
        <translation>URL d’origine de la vidéo</translation>
    </message>
    <message>
        <source>Video File Name</source>
        <translation>Nom du fichier vidéo</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>VIDEO DETAILS</source>
        <translation>DÉTAILS DE LA VIDÉO</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>URL de la vidéo</translation>
    </message>
    <message>
        <source>ASSOCIATED DOWNLOADS</source>
        <translation>TÉLÉCHARGEMENTS ASSOCIÉS</translation>
    </message>
    <message>
        <source>EVIDENCE PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>DÉTAILS ET VALEURS DE HACHAGE DU PAQUET DE PREUVE</translation>
    </message>
    <message>
        <source>File Size (Bytes)</source>
        <translation>Taille du fichier (octets)</translation>
    </message>
    <message>
        <source>Creation Date
(display time zone)</source>
        <translation>Date de création
(fuseau horaire d’affichage)</translation>
    </message>
    <message>
        <source>MD5_128 Hash</source>
        <translation>Hachage MD5_128</translation>
    </message>
    <message>
        <source>SHA3_256 Hash</source>
        <translation>Hachage SHA3_256</translation>
    </message>
    <message>
        <source>The entire evidence content has been included into an archive (.zip file), saved and hashed as below:</source>
        <translation>L’intégralité du contenu de la preuve a été incluse dans une archive (fichier .zip), enregistrée et hachée comme suit&#xa0;:</translation>
    </message>
    <message>
        <source>SOCIAL PROFILE METADATA</source>
        <translation>MÉTADONNÉES DU PROFIL DE RÉSEAU SOCIAL</translation>
    </message>
    <message>
        <source>SOCIAL POST METADATA</source>
        <translation>MÉTADONNÉES DE LA PUBLICATION SUR LE RÉSEAU SOCIAL</translation>
    </message>
    <message>
        <source> - LEFT BROWSER</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation> - NAVIGATEUR GAUCHE</translation>
    </message>
    <message>
        <source> - RIGHT BROWSER</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation> - NAVIGATEUR DROIT</translation>
    </message>
    <message>
        <source> (from URL)</source>
        <translation> (depuis l’URL)</translation>
    </message>
    <message>
        <source>Conflict: </source>
        <translation>Conflit&#xa0;: </translation>
    </message>
    <message>
        <source>Unresolved: </source>
        <translation>Non résolu&#xa0;: </translation>
    </message>
    <message>
        <source> | %1 further candidates; see metadata artifact</source>
        <translation> | %1 autres candidats&#xa0;; voir l’artefact de métadonnées</translation>
    </message>
    <message>
        <source>, %1 fractional digits</source>
        <translation>, %1 décimales</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plateforme</translation>
    </message>
    <message>
        <source>Document URL</source>
        <translation>URL du document</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>URL cible</translation>
    </message>
    <message>
        <source>Publication raw value</source>
        <translation>Valeur brute de publication</translation>
    </message>
    <message>
        <source>Profile detail</source>
        <translation>Détail du profil</translation>
    </message>
    <message>
        <source>Reaction</source>
        <translation>Réaction</translation>
    </message>
    <message>
        <source>Profile details omitted</source>
        <translation>Détails du profil omis</translation>
    </message>
    <message>
        <source>Reaction items omitted</source>
        <translation>Éléments de réaction omis</translation>
    </message>
    <message>
        <source>Profile detail observations omitted</source>
        <translation>Observations des détails du profil omises</translation>
    </message>
    <message>
        <source>Reaction observations omitted</source>
        <translation>Observations des réactions omises</translation>
    </message>
    <message>
        <source>Rule version</source>
        <translation>Version de la règle</translation>
    </message>
    <message>
        <source>Observed at UTC</source>
        <translation>Observé à (UTC)</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>Objet de l&apos;e-mail</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1 (%2): the request and response bodies observed from then on were not stored, and the HAR entries from then on hold none</source>
        <translation>Le stockage du trafic a cessé d’écrire à %1 (%2) : les corps des requêtes et des réponses observés à partir de ce moment n’ont pas été enregistrés, et les entrées HAR à partir de ce moment n’en contiennent aucun</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy :</translation>
    </message>
    <message numerus="yes">
        <source>When the acquisition was closed, %n response(s) were still loading: the HAR holds each as cut by the close, incomplete, with the reason and the bytes received until then</source>
        <translation>
            <numerusform>À la fermeture de l&apos;acquisition, %n réponse était encore en cours de chargement : le HAR la conserve comme coupée par la fermeture, incomplète, avec la raison et les octets reçus jusque-là</numerusform>
            <numerusform>À la fermeture de l&apos;acquisition, %n réponses étaient encore en cours de chargement : le HAR conserve chacune comme coupée par la fermeture, incomplète, avec la raison et les octets reçus jusque-là</numerusform>
        </translation>
    </message>
    <message>
        <source>When the acquisition was closed, responses were still loading whose number the page did not tell in time: the HAR holds each it saw as cut by the close, incomplete, with the reason</source>
        <translation>À la fermeture de l&apos;acquisition, des réponses dont la page n&apos;a pas indiqué le nombre à temps étaient encore en cours de chargement : le HAR conserve chacune de celles qu&apos;il a vues comme coupée par la fermeture, incomplète, avec la raison</translation>
    </message>
    <message>
        <source>The traffic of these tabs was not captured, and the HAR holds none of their requests and responses: %1</source>
        <translation>Le trafic de ces onglets n’a pas été capturé, et le HAR ne contient aucune de leurs requêtes et réponses : %1</translation>
    </message>
    <message>
        <source>The evidence contains a screenshot taken by the user using %1 Browser</source>
        <translation>La preuve contient une capture d’écran prise par l’utilisateur avec le navigateur %1</translation>
    </message>
    <message>
        <source>The evidence contains one or more screenshots that represent the entire loaded content inside the %1 Browser Tab.</source>
        <translation>La preuve contient une ou plusieurs captures d’écran qui représentent tout le contenu chargé dans l’onglet du navigateur %1.</translation>
    </message>
    <message>
        <source>The evidence contains the source code extracted from the page loaded inside the %1 Browser Tab.</source>
        <translation>La preuve contient le code source extrait de la page chargée dans l’onglet du navigateur %1.</translation>
    </message>
    <message>
        <source>The evidence contains a file downloaded by the user using %1 Browser</source>
        <translation>La preuve contient un fichier téléchargé par l’utilisateur avec le navigateur %1</translation>
    </message>
    <message>
        <source>The evidence contains a region defined by user %1 Browser</source>
        <translation>La preuve contient une zone définie par l’utilisateur dans le navigateur %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>Save System Info:</source>
        <translation>Enregistrer les informations système&#xa0;:</translation>
    </message>
    <message>
        <source>Save Certificates:</source>
        <translation>Enregistrer les certificats&#xa0;:</translation>
    </message>
    <message>
        <source>Advanced Resources Collection:</source>
        <translation>Collecte avancée des ressources&#xa0;:</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection:</source>
        <translation>Collecte avancée des cookies&#xa0;:</translation>
    </message>
    <message>
        <source>Content Language:</source>
        <translation>Langue du contenu&#xa0;:</translation>
    </message>
    <message>
        <source>PCAP Filename:</source>
        <translation>Nom du fichier PCAP&#xa0;:</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was enabled, but the artifact was not created or could not be read</source>
        <translation>La capture du trafic réseau de l’application (HAR) était activée, mais l’artefact n’a pas été créé ou n’a pas pu être lu</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was disabled</source>
        <translation>La capture du trafic réseau de l’application (HAR) était désactivée</translation>
    </message>
    <message>
        <source>No SSL keys have been saved from the web browser profile.</source>
        <translation>Aucune clé SSL n’a été enregistrée à partir du profil du navigateur web.</translation>
    </message>
    <message>
        <source>The Network PCAP File holds no traffic to decrypt; the below SSL keys, which the web browser logged during the session, have been saved from the web browser profile.</source>
        <translation>Le fichier PCAP réseau ne contient aucun trafic à déchiffrer ; les clés SSL ci-dessous, que le navigateur web a consignées pendant la session, ont été enregistrées à partir du profil du navigateur web.</translation>
    </message>
    <message>
        <source>PCAP File Size (Bytes):</source>
        <translation>Taille du fichier PCAP (octets)&#xa0;:</translation>
    </message>
    <message>
        <source>The web browser logged no SSL keys during the session: the below file, saved from the web browser profile, is empty.</source>
        <translation>Le navigateur web n’a consigné aucune clé SSL pendant la session&#xa0;: le fichier ci-dessous, enregistré à partir du profil du navigateur web, est vide.</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Heure de création&#xa0;:</translation>
    </message>
    <message>
        <source>Closure Time:</source>
        <translation>Heure de clôture&#xa0;:</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>Date de création&#xa0;:</translation>
    </message>
    <message>
        <source>Network traffic for this acquisition was disabled.</source>
        <translation>Le trafic réseau était désactivé pour cette acquisition.</translation>
    </message>
    <message>
        <source>The network traffic of the entire acquisition session has been saved and the resulting Network PCAP File was saved with the following specifications.</source>
        <translation>Le trafic réseau de toute la session d’acquisition a été enregistré et le fichier PCAP réseau obtenu a été enregistré selon les caractéristiques suivantes.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the Network PCAP File holds no traffic.</source>
        <translation>Le trafic réseau de la session d’acquisition n’a pas été capturé : le fichier PCAP réseau ne contient aucun trafic.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured.</source>
        <translation>Le trafic réseau de la session d’acquisition n’a pas été capturé.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2), and the Network PCAP File holds no traffic.</source>
        <translation>Le trafic réseau de la session d’acquisition n’a pas été capturé : la capture a échoué à %1 (%2), et le fichier PCAP réseau ne contient aucun trafic.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2).</source>
        <translation>Le trafic réseau de la session d’acquisition n’a pas été capturé : la capture a échoué à %1 (%2).</translation>
    </message>
    <message>
        <source>The network traffic capture of the acquisition session ended early, at %1 (%2): the resulting Network PCAP File holds only the traffic until then and was saved with the following specifications.</source>
        <translation>La capture du trafic réseau de la session d’acquisition s’est arrêtée prématurément, à %1 (%2) : le fichier PCAP réseau obtenu ne contient que le trafic jusqu’à ce moment et a été enregistré selon les caractéristiques suivantes.</translation>
    </message>
    <message>
        <source>The Network PCAP File was not created or could not be read.</source>
        <translation>Le fichier PCAP réseau n’a pas été créé ou n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>%1 (%2 over TLS)</source>
        <extracomment>%1 is the server&apos;s address and port, %2 the protocol (&quot;IMAP&quot;, &quot;POP3&quot;).</extracomment>
        <translation>%1 (%2 via TLS)</translation>
    </message>
    <message>
        <source>ACQUISITION WARNINGS</source>
        <translation>AVERTISSEMENTS DE L’ACQUISITION</translation>
    </message>
    <message>
        <source>These warnings and failures were noted during the acquisition, each with its reason:</source>
        <translation>Ces avertissements et échecs ont été relevés pendant l’acquisition, chacun avec sa raison&#xa0;:</translation>
    </message>
    <message>
        <source>Dump Images:</source>
        <translation>Extraire les images&#xa0;:</translation>
    </message>
    <message>
        <source>Download Video:</source>
        <translation>Télécharger la vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>The video recording of the acquisition session lasts %1 of the session&apos;s %2. The resulting Video File was saved with the following specifications</source>
        <translation>L’enregistrement vidéo de la session d’acquisition dure %1 sur les %2 de la session. Le fichier vidéo obtenu a été enregistré selon les caractéristiques suivantes</translation>
    </message>
    <message>
        <source>Video recording was enabled for this acquisition, but no length of its video was recorded</source>
        <translation>L’enregistrement vidéo était activé pour cette acquisition, mais la durée de sa vidéo n’a pas été enregistrée</translation>
    </message>
    <message>
        <source>Title Left Browser</source>
        <extracomment>The page title of the main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>Titre du navigateur gauche</translation>
    </message>
    <message>
        <source>URL Left Browser</source>
        <translation>URL du navigateur gauche</translation>
    </message>
    <message>
        <source>User Agent
Left Browser</source>
        <extracomment>The user agent of the main view of the split window (see &quot;Title Left Browser&quot;).</extracomment>
        <translation>User-Agent
du navigateur gauche</translation>
    </message>
    <message>
        <source>Title Right Browser</source>
        <extracomment>The page title of the split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>Titre du navigateur droit</translation>
    </message>
    <message>
        <source>URL Right Browser</source>
        <translation>URL du navigateur droit</translation>
    </message>
    <message>
        <source>User Agent
Right Browser</source>
        <extracomment>The user agent of the split view (see &quot;Title Right Browser&quot;).</extracomment>
        <translation>User-Agent
du navigateur droit</translation>
    </message>
    <message>
        <source>Device ID Left Browser</source>
        <extracomment>The address of the main view of the split window (see &quot;Title Left Browser&quot;); of a device, its identifier.</extracomment>
        <translation>ID de l’appareil du navigateur gauche</translation>
    </message>
    <message>
        <source>Device ID Right Browser</source>
        <extracomment>The address of the split view (see &quot;Title Right Browser&quot;); of a device, its identifier.</extracomment>
        <translation>ID de l’appareil du navigateur droit</translation>
    </message>
    <message>
        <source>Email Subject:</source>
        <translation>Objet de l&apos;e-mail :</translation>
    </message>
    <message>
        <source>Email Server ID:</source>
        <translation>ID de l’e-mail sur le serveur :</translation>
    </message>
    <message>
        <source>Email Timestamp:</source>
        <translation>Horodatage de l’e-mail :</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Expéditeur :</translation>
    </message>
    <message>
        <source>Email Server ID</source>
        <translation>ID de l’e-mail sur le serveur</translation>
    </message>
    <message>
        <source>Email Timestamp</source>
        <translation>Horodatage de l’e-mail</translation>
    </message>
    <message>
        <source>Recorded Source:</source>
        <translation>Source enregistrée :</translation>
    </message>
    <message>
        <source>Error Page</source>
        <translation>Page d’erreur</translation>
    </message>
</context>
<context>
    <name>RuleActionList</name>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>RuleActionOptions</name>
    <message>
        <source>No action selected</source>
        <translation>Aucune action sélectionnée</translation>
    </message>
    <message>
        <source>No options for this action</source>
        <translation>Aucune option pour cette action</translation>
    </message>
</context>
<context>
    <name>RuleAssistantDialog</name>
    <message>
        <source>Rule Assistant</source>
        <translation>Assistant de règles</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Close Rule Assistant</source>
        <translation>Fermer l’assistant de règles</translation>
    </message>
    <message>
        <source>Valid rule drafts: %1</source>
        <translation>Brouillons de règles valides&#xa0;: %1</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Ajouter la règle</translation>
    </message>
    <message>
        <source>Add rules</source>
        <translation>Ajouter les règles</translation>
    </message>
    <message>
        <source>Describe a rule...</source>
        <translation>Décrivez une règle...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>RuleAssistantLogic</name>
    <message>
        <source>I could not understand that as a supported ZOLT rule. No changes were made. Try, for example:</source>
        <translation>Je n’ai pas pu interpréter cela comme une règle ZOLT prise en charge. Aucune modification n’a été apportée. Essayez par exemple&#xa0;:</translation>
    </message>
    <message>
        <source>Rule draft is ready.</source>
        <translation>Le brouillon de règle est prêt.</translation>
    </message>
    <message>
        <source>The model returned an invalid rule draft.</source>
        <translation>Le modèle a renvoyé un brouillon de règle non valide.</translation>
    </message>
    <message>
        <source>Unsupported scope: %1</source>
        <translation>Portée non prise en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is not supported by %2.</source>
        <translation>%1 n’est pas pris en charge par %2.</translation>
    </message>
    <message>
        <source>%1 is not valid for %2.</source>
        <translation>%1 n’est pas valide pour %2.</translation>
    </message>
    <message>
        <source>%1 needs a condition value.</source>
        <translation>%1 nécessite une valeur de condition.</translation>
    </message>
    <message>
        <source>%1 needs at least one comma-separated value.</source>
        <translation>%1 nécessite au moins une valeur séparée par des virgules.</translation>
    </message>
    <message>
        <source>%1 needs a numeric value.</source>
        <translation>%1 nécessite une valeur numérique.</translation>
    </message>
    <message>
        <source>The generated rule has no actions.</source>
        <translation>La règle générée n’a aucune action.</translation>
    </message>
    <message>
        <source>%1 is not valid for the selected %2 conditions.</source>
        <translation>%1 n’est pas valide pour les conditions %2 sélectionnées.</translation>
    </message>
    <message>
        <source>The model generated %1 more than once.</source>
        <translation>Le modèle a généré %1 plus d’une fois.</translation>
    </message>
    <message>
        <source>%1 does not support %2.</source>
        <translation>%1 ne prend pas en charge %2.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 nécessite %2.</translation>
    </message>
    <message>
        <source>%1 has an invalid %2.</source>
        <translation>%1 a un %2 non valide.</translation>
    </message>
    <message>
        <source>Generated rule</source>
        <translation>Règle générée</translation>
    </message>
    <message>
        <source>I could not use that draft: %1</source>
        <translation>Je n’ai pas pu utiliser ce brouillon&#xa0;: %1</translation>
    </message>
    <message>
        <source>The generated draft failed validation: %1</source>
        <translation>Le brouillon généré n’a pas réussi la validation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RuleConditionList</name>
    <message>
        <source>Advanced conditions</source>
        <translation>Conditions avancées</translation>
    </message>
    <message>
        <source>No conditions</source>
        <translation>Aucune condition</translation>
    </message>
    <message>
        <source>comma-separated values</source>
        <translation>valeurs séparées par des virgules</translation>
    </message>
    <message>
        <source>regex pattern</source>
        <translation>motif d’expression régulière</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
    </message>
</context>
<context>
    <name>RuleEditorLogic</name>
    <message>
        <source>%1 must be a JSON array</source>
        <translation>%1 doit être un tableau JSON</translation>
    </message>
    <message>
        <source>%1 must be a JSON object</source>
        <translation>%1 doit être un objet JSON</translation>
    </message>
    <message>
        <source>All (AND)</source>
        <translation>Toutes (ET)</translation>
    </message>
    <message>
        <source>Any (OR)</source>
        <translation>Au moins une (OU)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal à</translation>
    </message>
    <message>
        <source>Not equals</source>
        <translation>Différent de</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>Does not contain</source>
        <translation>Ne contient pas</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Commence par</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Se termine par</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Is true</source>
        <translation>Est vrai</translation>
    </message>
    <message>
        <source>Is false</source>
        <translation>Est faux</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Supérieur à</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Supérieur ou égal à</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Inférieur à</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>Inférieur ou égal à</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Dans</translation>
    </message>
    <message>
        <source>Not in</source>
        <translation>Pas dans</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>règle</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <translation> (désactivé)</translation>
    </message>
    <message>
        <source>Condition %1 has no field</source>
        <translation>La condition %1 n’a pas de champ</translation>
    </message>
    <message>
        <source>Condition %1 has no value</source>
        <translation>La condition %1 n’a pas de valeur</translation>
    </message>
    <message>
        <source>Condition %1 needs at least one comma-separated value</source>
        <translation>La condition %1 nécessite au moins une valeur séparée par des virgules</translation>
    </message>
    <message>
        <source>Condition %1 value must be numeric</source>
        <translation>La valeur de la condition %1 doit être numérique</translation>
    </message>
    <message>
        <source>Condition %1 value must be true or false</source>
        <translation>La valeur de la condition %1 doit être vrai ou faux</translation>
    </message>
    <message>
        <source>Condition %1 value is not valid for %2</source>
        <translation>La valeur de la condition %1 n’est pas valide pour %2</translation>
    </message>
    <message>
        <source>Cooldown (seconds)</source>
        <translation>Délai de réarmement (secondes)</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>why this was blocked</source>
        <translation>pourquoi cela a été bloqué</translation>
    </message>
    <message>
        <source>User message</source>
        <translation>Message à l’utilisateur</translation>
    </message>
    <message>
        <source>optional message</source>
        <translation>message facultatif</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>optional log message</source>
        <translation>message de journal facultatif</translation>
    </message>
    <message>
        <source>Include context</source>
        <translation>Inclure le contexte</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>optional alert message</source>
        <translation>message d’alerte facultatif</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>human-readable event text</source>
        <translation>texte lisible de l’événement</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>URL cible</translation>
    </message>
    <message>
        <source>Preserve query</source>
        <translation>Conserver la chaîne de requête</translation>
    </message>
    <message>
        <source>Match mode</source>
        <translation>Mode de correspondance</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif de recherche</translation>
    </message>
    <message>
        <source>text or regular expression</source>
        <translation>texte ou expression régulière</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Remplacement</translation>
    </message>
    <message>
        <source>replacement text (may be empty)</source>
        <translation>texte de remplacement (peut être vide)</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Action %1 is not valid for the current %2 condition property</source>
        <translation>L’action %1 n’est pas valide pour la propriété actuelle de la condition %2</translation>
    </message>
    <message>
        <source>Action %1 needs %2</source>
        <translation>L’action %1 nécessite %2</translation>
    </message>
</context>
<context>
    <name>RuleListPanel</name>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>règle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>RuleManagerBackend</name>
    <message>
        <source>ZOLT Rule Manager - %1</source>
        <translation>Gestionnaire de règles ZOLT - %1</translation>
    </message>
    <message>
        <source>File does not exist yet. Empty rules file is ready.</source>
        <translation>Le fichier n’existe pas encore. Un fichier de règles vide est prêt.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Invalid rules JSON: %1</source>
        <translation>JSON des règles non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid rules JSON: root property &apos;rules&apos; must be an array</source>
        <translation>JSON des règles non valide&#xa0;: la propriété racine «&#xa0;rules&#xa0;» doit être un tableau</translation>
    </message>
    <message>
        <source>Unsupported rules format version</source>
        <translation>Version du format des règles non prise en charge</translation>
    </message>
    <message>
        <source>Loaded %1 rules</source>
        <translation>%1 règles chargées</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not write all data to %1: %2</source>
        <translation>Impossible d’écrire toutes les données dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not replace %1 safely: %2</source>
        <translation>Impossible de remplacer %1 en toute sécurité&#xa0;: %2</translation>
    </message>
    <message>
        <source>Saved %1 rules to %2</source>
        <translation>%1 règles enregistrées dans %2</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Nouvelle règle</translation>
    </message>
    <message>
        <source>Rule %1 has invalid action %2 for scope %3 at position %4</source>
        <translation>La règle %1 a une action %2 non valide pour la portée %3 à la position %4</translation>
    </message>
    <message>
        <source>Rule %1 action %2 does not support cooldown_seconds</source>
        <translation>L’action %2 de la règle %1 ne prend pas en charge cooldown_seconds</translation>
    </message>
    <message>
        <source>Rule %1 action %2 cooldown_seconds must be a non-negative integer</source>
        <translation>cooldown_seconds de l’action %2 de la règle %1 doit être un entier positif ou nul</translation>
    </message>
    <message>
        <source>Rule %1 action %2 is not valid for all condition properties</source>
        <translation>L’action %2 de la règle %1 n’est pas valide pour toutes les propriétés de condition</translation>
    </message>
    <message>
        <source>Rule %1 RedirectToUrl action requires an absolute target URL</source>
        <translation>L’action RedirectToUrl de la règle %1 nécessite une URL cible absolue</translation>
    </message>
    <message>
        <source>Rule %1 TakeScreenshot action has unsupported format %2</source>
        <translation>L’action TakeScreenshot de la règle %1 a un format non pris en charge %2</translation>
    </message>
    <message>
        <source>Rule %1 Log action has unsupported level %2</source>
        <translation>L’action Log de la règle %1 a un niveau non pris en charge %2</translation>
    </message>
    <message>
        <source>Rule %1 Alert action has unsupported severity %2</source>
        <translation>L’action Alert de la règle %1 a une gravité non prise en charge %2</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action requires a name</source>
        <translation>L’action CreateEvent de la règle %1 nécessite un nom</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action has unsupported severity %2</source>
        <translation>L’action CreateEvent de la règle %1 a une gravité non prise en charge %2</translation>
    </message>
    <message>
        <source>Rule %1 %2 action is invalid: %3</source>
        <translation>L’action %2 de la règle %1 n’est pas valide&#xa0;: %3</translation>
    </message>
    <message>
        <source>Rule %1 cooldown_seconds must be a non-negative integer</source>
        <translation>cooldown_seconds de la règle %1 doit être un entier positif ou nul</translation>
    </message>
    <message>
        <source>Rule %1 conditions must be an object</source>
        <translation>Les conditions de la règle %1 doivent être un objet</translation>
    </message>
    <message>
        <source>Rule %1 has empty id</source>
        <translation>La règle %1 a un ID vide</translation>
    </message>
    <message>
        <source>Duplicate rule id: %1</source>
        <translation>ID de règle en double&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rule %1 has invalid scope: %2</source>
        <translation>La règle %1 a une portée non valide&#xa0;: %2</translation>
    </message>
    <message>
        <source>Rule %1 has invalid direction %2 for scope %3</source>
        <translation>La règle %1 a une direction %2 non valide pour la portée %3</translation>
    </message>
    <message>
        <source>Rule %1 has no actions</source>
        <translation>La règle %1 n’a aucune action</translation>
    </message>
    <message>
        <source>Rules file is valid</source>
        <translation>Le fichier de règles est valide</translation>
    </message>
</context>
<context>
    <name>RuleManagerHeader</name>
    <message>
        <source>Minimize window</source>
        <translation>Réduire la fenêtre</translation>
    </message>
    <message>
        <source>Close Rule Manager</source>
        <translation>Fermer le gestionnaire de règles</translation>
    </message>
    <message>
        <source>Rule Assistant</source>
        <translation>Assistant de règles</translation>
    </message>
    <message>
        <source>New rules file</source>
        <translation>Nouveau fichier de règles</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Charger un fichier de règles</translation>
    </message>
</context>
<context>
    <name>RuleManagerView</name>
    <message>
        <source>Describe the rule you want to create. I will prepare a validated draft for you to review.</source>
        <translation>Décrivez la règle que vous souhaitez créer. Je préparerai un brouillon validé que vous pourrez examiner.</translation>
    </message>
    <message>
        <source>Rule Assistant unavailable</source>
        <translation>Assistant de règles indisponible</translation>
    </message>
    <message>
        <source>Could not save rules</source>
        <translation>Impossible d’enregistrer les règles</translation>
    </message>
    <message>
        <source>Actions removed because they are not valid for the current condition property: %1</source>
        <translation>Actions supprimées, car elles ne sont pas valides pour la propriété de condition actuelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>selected action</source>
        <translation>action sélectionnée</translation>
    </message>
    <message>
        <source>Choose a rules file first</source>
        <translation>Choisissez d’abord un fichier de règles</translation>
    </message>
    <message>
        <source>Empty rules file</source>
        <translation>Fichier de règles vide</translation>
    </message>
    <message>
        <source>Rule added</source>
        <translation>Règle ajoutée</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Rule duplicated</source>
        <translation>Règle dupliquée</translation>
    </message>
    <message>
        <source>selected rule</source>
        <translation>règle sélectionnée</translation>
    </message>
    <message>
        <source>Rule removed</source>
        <translation>Règle supprimée</translation>
    </message>
    <message>
        <source>Conditions JSON Logic</source>
        <translation>Conditions (JSON Logic)</translation>
    </message>
    <message>
        <source>Mapping JSON</source>
        <translation>JSON de correspondance</translation>
    </message>
    <message>
        <source>Event JSON</source>
        <translation>JSON de l’événement</translation>
    </message>
    <message>
        <source>Transform JSON</source>
        <translation>JSON de transformation</translation>
    </message>
    <message>
        <source>Rule id is required</source>
        <translation>L’ID de la règle est requis</translation>
    </message>
    <message>
        <source>Direction %1 is not valid for scope %2</source>
        <translation>La direction %1 n’est pas valide pour la portée %2</translation>
    </message>
    <message>
        <source>Fix the current rule before adding the generated draft.</source>
        <translation>Corrigez la règle actuelle avant d’ajouter le brouillon généré.</translation>
    </message>
    <message>
        <source>The generated draft could not be added: %1</source>
        <translation>Le brouillon généré n’a pas pu être ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Generated rules added: %1</source>
        <translation>Règles générées ajoutées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rules added to the current file: %1</source>
        <translation>Règles ajoutées au fichier actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Charger un fichier de règles</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rules file</source>
        <translation>Fichier de règles</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>No conditions: this rule matches every event in the selected scope, domain, and URL.</source>
        <translation>Aucune condition&#xa0;: cette règle s’applique à chaque événement de la portée, du domaine et de l’URL sélectionnés.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Action Properties</source>
        <translation>Propriétés de l’action</translation>
    </message>
    <message>
        <source>Rules Preview</source>
        <translation>Aperçu des règles</translation>
    </message>
    <message>
        <source>Rules files (*.json)</source>
        <translation>Fichiers de règles (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Create rules file</source>
        <translation>Créer un fichier de règles</translation>
    </message>
    <message>
        <source>Save rules file as</source>
        <translation>Enregistrer le fichier de règles sous</translation>
    </message>
    <message>
        <source>Change scope</source>
        <translation>Changer la portée</translation>
    </message>
    <message>
        <source>Changing scope will remove all existing conditions for this rule.</source>
        <translation>Changer la portée supprimera toutes les conditions existantes de cette règle.</translation>
    </message>
    <message>
        <source>Scope changed and conditions cleared</source>
        <translation>Portée modifiée et conditions effacées</translation>
    </message>
    <message>
        <source>Scope change cancelled</source>
        <translation>Changement de portée annulé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm removal</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the rule &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment supprimer la règle «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 action?</source>
        <translation>Voulez-vous vraiment supprimer l’action %1&#xa0;?</translation>
    </message>
    <message>
        <source>Removal cancelled</source>
        <translation>Suppression annulée</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
</context>
<context>
    <name>SaveSplitButton</name>
    <message>
        <source>Save rules file</source>
        <translation>Enregistrer le fichier de règles</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>SealingStamp</name>
    <message>
        <source>The RFC 3161 time stamp of the summary could not be obtained or verified.</source>
        <translation>L’horodatage RFC 3161 du récapitulatif n’a pas pu être obtenu ni vérifié.</translation>
    </message>
    <message>
        <source>The blockchain time stamp of the summary failed: %1.</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;) or of the blockchain service&apos;s answer.</extracomment>
        <translation>L’horodatage blockchain du récapitulatif a échoué&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>SecurityIndicatorsExport</name>
    <message>
        <source>Choose a valid CSV file location.</source>
        <translation>Choisissez un emplacement valide pour le fichier CSV.</translation>
    </message>
    <message>
        <source>Unable to open the CSV file: %1</source>
        <translation>Impossible d’ouvrir le fichier CSV&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>Impossible d’écrire le fichier CSV&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to save the CSV file: %1</source>
        <translation>Impossible d’enregistrer le fichier CSV&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SecurityInvestigator</name>
    <message>
        <source>Enter a valid HTTP(S) URL without user information, or a hostname.</source>
        <translation>Saisissez une URL HTTP(S) valide sans informations d’utilisateur, ou un nom d’hôte.</translation>
    </message>
    <message>
        <source>Enter a hostname.</source>
        <translation>Saisissez un nom d’hôte.</translation>
    </message>
    <message>
        <source>Enter a hostname; use Reverse DNS for an IP address.</source>
        <translation>Saisissez un nom d’hôte&#xa0;; utilisez le DNS inverse pour une adresse IP.</translation>
    </message>
    <message>
        <source>Enter a valid hostname.</source>
        <translation>Saisissez un nom d’hôte valide.</translation>
    </message>
    <message>
        <source>%1 (%2 %3; maximum %4).</source>
        <translation>%1 (%2 %3&#xa0;; maximum %4).</translation>
    </message>
    <message>
        <source>Enter an IP address, domain, subnet, ASN, or HTTP(S) URL for AbuseIPDB.</source>
        <translation>Saisissez une adresse IP, un domaine, un sous-réseau, un ASN ou une URL HTTP(S) pour AbuseIPDB.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address or subnet, ASN, or SHA-256 hash for URLScan.</source>
        <translation>Saisissez une URL HTTP(S), un domaine, une adresse IP ou un sous-réseau, un ASN ou un hachage SHA-256 pour URLScan.</translation>
    </message>
    <message>
        <source>Enter a routable IPv4 address for GreyNoise.</source>
        <translation>Saisissez une adresse IPv4 routable pour GreyNoise.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address, MD5, SHA-1, or SHA-256 hash for AlienVault OTX.</source>
        <translation>Saisissez une URL HTTP(S), un domaine, une adresse IP ou un hachage MD5, SHA-1 ou SHA-256 pour AlienVault OTX.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL without user information for Browserling.</source>
        <translation>Saisissez une URL HTTP(S) sans informations d’utilisateur pour Browserling.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Saisissez une valeur valide pour cette investigation.</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Saisissez le texte à analyser.</translation>
    </message>
    <message>
        <source>The web host setting of %1 is not a host name with an optional port: %2</source>
        <translation>Le paramètre d’hôte web de %1 n’est pas un nom d’hôte avec un port facultatif&#xa0;: %2</translation>
    </message>
    <message>
        <source>The DNS hostname is too long</source>
        <translation>Le nom d’hôte DNS est trop long</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>caractères</translation>
    </message>
    <message>
        <source>The reverse DNS address is too long</source>
        <translation>L’adresse DNS inverse est trop longue</translation>
    </message>
    <message>
        <source>Enter a valid IPv4 or IPv6 address.</source>
        <translation>Saisissez une adresse IPv4 ou IPv6 valide.</translation>
    </message>
    <message>
        <source>Ready to perform a reverse DNS lookup for %1.</source>
        <translation>Prêt à effectuer une recherche DNS inverse pour %1.</translation>
    </message>
    <message>
        <source>Ready to resolve %1.</source>
        <translation>Prêt à résoudre %1.</translation>
    </message>
    <message>
        <source>The DNS input is too large</source>
        <translation>L’entrée DNS est trop volumineuse</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>octets UTF-8</translation>
    </message>
    <message>
        <source>Unsupported investigation operation.</source>
        <translation>Opération d’investigation non prise en charge.</translation>
    </message>
    <message>
        <source>The external search input is too large</source>
        <translation>L’entrée de recherche externe est trop volumineuse</translation>
    </message>
</context>
<context>
    <name>SecurityLimits</name>
    <message>
        <source>Selected text is too large</source>
        <translation>Le texte sélectionné est trop volumineux</translation>
    </message>
    <message>
        <source>%1 (actual: %2; limit: %3).</source>
        <translation>%1 (réel&#xa0;: %2&#xa0;; limite&#xa0;: %3).</translation>
    </message>
</context>
<context>
    <name>SecurityRecordQuery</name>
    <message>
        <source>Non existent domain</source>
        <translation>Domaine inexistant</translation>
    </message>
    <message>
        <source>Server failure</source>
        <translation>Défaillance du serveur</translation>
    </message>
    <message>
        <source>Server refused to answer</source>
        <translation>Le serveur a refusé de répondre</translation>
    </message>
    <message>
        <source>Server could not process query</source>
        <translation>Le serveur n’a pas pu traiter la requête</translation>
    </message>
    <message>
        <source>Invalid reply received</source>
        <translation>Réponse reçue non valide</translation>
    </message>
    <message>
        <source>The system resolver cannot be initialised</source>
        <translation>Le résolveur du système ne peut pas être initialisé</translation>
    </message>
    <message>
        <source>The name server did not answer</source>
        <translation>Le serveur de noms n’a pas répondu</translation>
    </message>
    <message>
        <source>Invalid domain name</source>
        <translation>Nom de domaine non valide</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Opération annulée</translation>
    </message>
    <message>
        <source>Invalid IPv4 address record</source>
        <translation>Enregistrement d’adresse IPv4 non valide</translation>
    </message>
    <message>
        <source>Invalid IPv6 address record</source>
        <translation>Enregistrement d’adresse IPv6 non valide</translation>
    </message>
    <message>
        <source>Invalid mail exchange record</source>
        <translation>Enregistrement d’échange de courrier non valide</translation>
    </message>
    <message>
        <source>Invalid name server record</source>
        <translation>Enregistrement de serveur de noms non valide</translation>
    </message>
</context>
<context>
    <name>SecurityTools</name>
    <message>
        <source>Selected text is too large</source>
        <translation>Le texte sélectionné est trop volumineux</translation>
    </message>
    <message>
        <source>DNS lookup failed: %1</source>
        <translation>Échec de la recherche DNS&#xa0;: %1</translation>
    </message>
    <message>
        <source>IP address: %1

Host name: %2</source>
        <translation>Adresse IP&#xa0;: %1

Nom d’hôte&#xa0;: %2</translation>
    </message>
    <message>
        <source>No reverse DNS name was found for %1.</source>
        <translation>Aucun nom DNS inverse n’a été trouvé pour %1.</translation>
    </message>
    <message>
        <source>Choose a local CSV file.</source>
        <translation>Choisissez un fichier CSV local.</translation>
    </message>
    <message>
        <source>Selected text is not valid Base64.</source>
        <translation>Le texte sélectionné n’est pas du Base64 valide.</translation>
    </message>
    <message>
        <source>Selected text is not valid canonical Base64.</source>
        <translation>Le texte sélectionné n’est pas du Base64 canonique valide.</translation>
    </message>
    <message>
        <source>Decoded Base64 data is not valid UTF-8 text.</source>
        <translation>Les données Base64 décodées ne sont pas un texte UTF-8 valide.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an incomplete percent escape.</source>
        <translation>Le texte encodé en URL contient un échappement pourcent incomplet.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an invalid percent escape.</source>
        <translation>Le texte encodé en URL contient un échappement pourcent non valide.</translation>
    </message>
    <message>
        <source>URL-decoded data is not valid UTF-8 text.</source>
        <translation>Les données décodées de l’URL ne sont pas un texte UTF-8 valide.</translation>
    </message>
    <message>
        <source>Selected text contains a non-hexadecimal character.</source>
        <translation>Le texte sélectionné contient un caractère non hexadécimal.</translation>
    </message>
    <message>
        <source>Hexadecimal text must contain an even number of digits.</source>
        <translation>Le texte hexadécimal doit contenir un nombre pair de chiffres.</translation>
    </message>
    <message>
        <source>Decoded hexadecimal data is not valid UTF-8 text.</source>
        <translation>Les données hexadécimales décodées ne sont pas un texte UTF-8 valide.</translation>
    </message>
    <message>
        <source>Unsupported text transformation.</source>
        <translation>Transformation de texte non prise en charge.</translation>
    </message>
    <message>
        <source>Unsupported hash algorithm.</source>
        <translation>Algorithme de hachage non pris en charge.</translation>
    </message>
    <message>
        <source>Unsupported decode or encode operation.</source>
        <translation>Opération de décodage ou d’encodage non prise en charge.</translation>
    </message>
</context>
<context>
    <name>StoredReason</name>
    <message>
        <source>cannot create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>the folder %1 takes no new file: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>le dossier %1 n’accepte aucun nouveau fichier : %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s or a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d’enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>cannot sync the folder of %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de synchroniser le dossier de %1 : %2</translation>
    </message>
    <message>
        <source>cannot sync %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de synchroniser %1 : %2</translation>
    </message>
    <message>
        <source>cannot read back %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de relire %1 : %2</translation>
    </message>
    <message>
        <source>cannot rename into place %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de renommer %1 à sa place : %2</translation>
    </message>
    <message>
        <source>the transfer ended before the whole file arrived: %1</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>le transfert s’est terminé avant l’arrivée du fichier complet : %1</translation>
    </message>
    <message>
        <source>the file is larger than the in-memory limit of %1 bytes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>le fichier dépasse la limite en mémoire de %1 octets</translation>
    </message>
    <message>
        <source>the page that offered the file was left before the file was stored</source>
        <translation>la page qui proposait le fichier a été quittée avant l’enregistrement du fichier</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1</source>
        <extracomment>%1 is the evidence&apos;s folder.</extracomment>
        <translation>La compression du dossier de la preuve a échoué ; la preuve originale a été conservée : %1</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1 (%2)</source>
        <extracomment>%1 is the evidence&apos;s folder, %2 the archive writer&apos;s or the system&apos;s reason, in its own words.</extracomment>
        <translation>La compression du dossier de la preuve a échoué ; la preuve originale a été conservée : %1 (%2)</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived</source>
        <translation>la session s’est terminée avant l’arrivée du fichier complet</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived; cause: %1</source>
        <extracomment>%1 is what ended the session: a signal&apos;s name (SIGTERM) or one of the words &quot;the case manager ended&quot;, &quot;another program destroyed the acquisition window&quot;, &quot;the acquisition window was closed&quot;, &quot;the case manager was asked to end: …&quot;.</extracomment>
        <translation>la session s’est terminée avant l’arrivée du fichier complet ; cause : %1</translation>
    </message>
    <message>
        <source>the capture ended before all of its files were recorded</source>
        <translation>la capture s’est terminée avant l’enregistrement de tous ses fichiers</translation>
    </message>
    <message>
        <source>interrupt reason %1 (%2)</source>
        <extracomment>%1 is a number, %2 Chromium&apos;s name of the reason (SERVER_CONTENT_LENGTH_MISMATCH), kept as it is.</extracomment>
        <translation>motif d’interruption %1 (%2)</translation>
    </message>
    <message>
        <source>interrupt reason %1</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>motif d’interruption %1</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete</source>
        <translation>la session s’est terminée avant que la capture soit complète</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete; cause: %1</source>
        <extracomment>%1 is what ended the session, in the words listed for the download&apos;s text &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>la session s’est terminée avant que la capture soit complète ; cause : %1</translation>
    </message>
</context>
<context>
    <name>StoredWord</name>
    <message>
        <source>true</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>false</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus d’espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C’est un dossier</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Trop de liens</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motif&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SystemVars</name>
    <message>
        <source>Domain %1 not found!</source>
        <translation>Domaine %1 introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Domain %1 not found, please check internet connection! (error: %2)</source>
        <translation>Domaine %1 introuvable, veuillez vérifier la connexion Internet&#xa0;! (erreur&#xa0;: %2)</translation>
    </message>
    <message>
        <source>%1 hours and %2 minutes and %3 seconds</source>
        <translation>%1 heures, %2 minutes et %3 secondes</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityActionFeedback</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>L’action de sécurité a échoué.</translation>
    </message>
    <message>
        <source>Security action failed</source>
        <translation>Échec de l’action de sécurité</translation>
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
        <translation>Le texte sélectionné dépasse la limite de taille configurée.</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>L’accès au presse-papiers est désactivé par une stratégie.</translation>
    </message>
    <message>
        <source>The Security action did not return a result.</source>
        <translation>L’action de sécurité n’a renvoyé aucun résultat.</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>Impossible de copier le résultat dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Unable to transform the selected text.</source>
        <translation>Impossible de transformer le texte sélectionné.</translation>
    </message>
    <message>
        <source>Unable to decode or encode the selected text.</source>
        <translation>Impossible de décoder ou d’encoder le texte sélectionné.</translation>
    </message>
    <message>
        <source>Unable to calculate the selected hash.</source>
        <translation>Impossible de calculer le hachage sélectionné.</translation>
    </message>
    <message>
        <source>Unable to convert the selected time.</source>
        <translation>Impossible de convertir l’heure sélectionnée.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avancé...</translation>
    </message>
    <message>
        <source>No text selected - %1 disabled</source>
        <translation>Aucun texte sélectionné - %1 désactivé</translation>
    </message>
    <message>
        <source>Some actions are disabled by the selected-text size limit</source>
        <translation>Certaines actions sont désactivées par la limite de taille du texte sélectionné</translation>
    </message>
    <message>
        <source>Clipboard &amp; Text</source>
        <translation>Presse-papiers et texte</translation>
    </message>
    <message>
        <source>Copy Defanged</source>
        <translation>Copier neutralisé</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>Copier réactivé</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Copier normalisé</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Copier sans espaces</translation>
    </message>
    <message>
        <source>Decode / Encode</source>
        <translation>Décoder / encoder</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Décoder le Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Encoder en Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Décoder l’URL</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Encoder en URL</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Décoder l’hexadécimal</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Encoder en hexadécimal</translation>
    </message>
    <message>
        <source>Convert Time</source>
        <translation>Convertir l’heure</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Format de date/heure non reconnu</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; Local Time</source>
        <translation>Secondes Unix -&gt; heure locale</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; UTC</source>
        <translation>Secondes Unix -&gt; UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; Local Time</source>
        <translation>Millisecondes Unix -&gt; heure locale</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; UTC</source>
        <translation>Millisecondes Unix -&gt; UTC</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Seconds</source>
        <translation>Date/heure -&gt; secondes Unix</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Milliseconds</source>
        <translation>Date/heure -&gt; millisecondes Unix</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>Convertir en UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>Convertir en heure locale</translation>
    </message>
    <message>
        <source>Copy Current Time</source>
        <translation>Copier l’heure actuelle</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Date/heure locale</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Date/heure locale avec millisecondes</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>Date/heure UTC</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>Date/heure UTC avec millisecondes</translation>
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
        <translation>Secondes Unix</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Millisecondes Unix</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hachage</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>Copier le MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>Copier le SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>Copier le SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>Copier le SHA-512</translation>
    </message>
    <message>
        <source>Investigate</source>
        <translation>Investiguer</translation>
    </message>
    <message>
        <source>Search VirusTotal</source>
        <translation>Rechercher dans VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>Rechercher dans AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>Rechercher dans URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Ouvrir dans Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>Rechercher dans GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Rechercher dans Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>Rechercher dans AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Rechercher dans Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Rechercher dans Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>Recherche DNS</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>DNS inverse</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Extraire les indicateurs</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Identifier le type de texte</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>Décoder le JWT</translation>
    </message>
    <message>
        <source>Open in CyberChef</source>
        <translation>Ouvrir dans CyberChef</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityInvestigationDialog</name>
    <message>
        <source>Search VirusTotal</source>
        <translation>Rechercher dans VirusTotal</translation>
    </message>
    <message>
        <source>VirusTotal</source>
        <translation>VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>Rechercher dans AbuseIPDB</translation>
    </message>
    <message>
        <source>AbuseIPDB</source>
        <translation>AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>Rechercher dans URLScan</translation>
    </message>
    <message>
        <source>URLScan</source>
        <translation>URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Ouvrir dans Browserling</translation>
    </message>
    <message>
        <source>Browserling</source>
        <translation>Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>Rechercher dans GreyNoise</translation>
    </message>
    <message>
        <source>GreyNoise</source>
        <translation>GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Rechercher dans Shodan</translation>
    </message>
    <message>
        <source>Shodan</source>
        <translation>Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>Rechercher dans AlienVault OTX</translation>
    </message>
    <message>
        <source>AlienVault OTX</source>
        <translation>AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Rechercher dans Hybrid Analysis</translation>
    </message>
    <message>
        <source>Hybrid Analysis</source>
        <translation>Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Rechercher dans Google</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>Recherche DNS</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>DNS inverse</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Saisissez le texte à analyser.</translation>
    </message>
    <message>
        <source>Input cannot be empty.</source>
        <translation>L’entrée ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Unable to prepare this investigation.</source>
        <translation>Impossible de préparer cette investigation.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Saisissez une valeur valide pour cette investigation.</translation>
    </message>
    <message>
        <source>DNS queries send this value to the configured resolver.</source>
        <translation>Les requêtes DNS envoient cette valeur au résolveur configuré.</translation>
    </message>
    <message>
        <source>Opening sends this URL to Browserling, whose remote browser may request the target.</source>
        <translation>L’ouverture envoie cette URL à Browserling, dont le navigateur distant peut interroger la cible.</translation>
    </message>
    <message>
        <source>Opening sends this value to %1.</source>
        <translation>L’ouverture envoie cette valeur à %1.</translation>
    </message>
    <message>
        <source>Opening sends this value to the selected provider.</source>
        <translation>L’ouverture envoie cette valeur au fournisseur sélectionné.</translation>
    </message>
    <message>
        <source>DNS lookup in progress...</source>
        <translation>Recherche DNS en cours...</translation>
    </message>
    <message>
        <source>Unable to start DNS lookup.</source>
        <translation>Impossible de démarrer la recherche DNS.</translation>
    </message>
    <message>
        <source>No DNS records found.</source>
        <translation>Aucun enregistrement DNS trouvé.</translation>
    </message>
    <message>
        <source>DNS lookup failed.</source>
        <translation>Échec de la recherche DNS.</translation>
    </message>
    <message>
        <source>DNS lookup completed. Queries are sent to the configured resolver.</source>
        <translation>Recherche DNS terminée. Les requêtes sont envoyées au résolveur configuré.</translation>
    </message>
    <message>
        <source>DNS lookup failed. You can correct the input and run it again.</source>
        <translation>Échec de la recherche DNS. Vous pouvez corriger l’entrée et la relancer.</translation>
    </message>
    <message>
        <source>DNS lookup timed out.</source>
        <translation>La recherche DNS a expiré.</translation>
    </message>
    <message>
        <source>DNS lookup timed out. You can run it again.</source>
        <translation>La recherche DNS a expiré. Vous pouvez la relancer.</translation>
    </message>
    <message>
        <source>Investigate Advanced</source>
        <translation>Investigation avancée</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Texte sélectionné</translation>
    </message>
    <message>
        <source>Investigation</source>
        <translation>Investigation</translation>
    </message>
    <message>
        <source>Preview / Result</source>
        <translation>Aperçu / résultat</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>EXÉCUTER</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OUVRIR</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTextContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTransformDialog</name>
    <message>
        <source>Copy Defanged</source>
        <translation>Copier neutralisé</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>Copier réactivé</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Copier normalisé</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Copier sans espaces</translation>
    </message>
    <message>
        <source>Unix Seconds → Local Time</source>
        <translation>Secondes Unix → heure locale</translation>
    </message>
    <message>
        <source>Unix Seconds → UTC</source>
        <translation>Secondes Unix → UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds → Local Time</source>
        <translation>Millisecondes Unix → heure locale</translation>
    </message>
    <message>
        <source>Unix Milliseconds → UTC</source>
        <translation>Millisecondes Unix → UTC</translation>
    </message>
    <message>
        <source>Date/Time → Unix Seconds</source>
        <translation>Date/heure → secondes Unix</translation>
    </message>
    <message>
        <source>Date/Time → Unix Milliseconds</source>
        <translation>Date/heure → millisecondes Unix</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>Convertir en UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>Convertir en heure locale</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Décoder le Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Encoder en Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Décoder l’URL</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Encoder en URL</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Décoder l’hexadécimal</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Encoder en hexadécimal</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Date/heure locale</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Date/heure locale avec millisecondes</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>Date/heure UTC</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>Date/heure UTC avec millisecondes</translation>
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
        <translation>Secondes Unix</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Millisecondes Unix</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Extraire les indicateurs</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Identifier le type de texte</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>Décoder le JWT</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>Copier le MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>Copier le SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>Copier le SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>Copier le SHA-512</translation>
    </message>
    <message>
        <source>Copy Advanced</source>
        <translation>Copie avancée</translation>
    </message>
    <message>
        <source>Time Advanced</source>
        <translation>Heure avancée</translation>
    </message>
    <message>
        <source>Decode / Encode Advanced</source>
        <translation>Décodage / encodage avancé</translation>
    </message>
    <message>
        <source>Current Time Advanced</source>
        <translation>Heure actuelle avancée</translation>
    </message>
    <message>
        <source>Analyze Advanced</source>
        <translation>Analyse avancée</translation>
    </message>
    <message>
        <source>Hash Advanced</source>
        <translation>Hachage avancé</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Texte sélectionné</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Texte d’entrée</translation>
    </message>
    <message>
        <source>Interpreted as %1</source>
        <translation>Interprété comme %1</translation>
    </message>
    <message>
        <source>Detected %1</source>
        <translation>%1 détecté</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Format %1</translation>
    </message>
    <message>
        <source>Locale %1</source>
        <translation>Paramètres régionaux %1</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Fuseau horaire %1</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>Impossible de copier le résultat dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>L’action de sécurité a échoué.</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>L’accès au presse-papiers est désactivé par une stratégie.</translation>
    </message>
    <message>
        <source>No indicators are available to copy.</source>
        <translation>Aucun indicateur n’est disponible pour la copie.</translation>
    </message>
    <message>
        <source>No indicators are available to export.</source>
        <translation>Aucun indicateur n’est disponible pour l’exportation.</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exporté</translation>
    </message>
    <message>
        <source>Unable to export the CSV file.</source>
        <translation>Impossible d’exporter le fichier CSV.</translation>
    </message>
    <message>
        <source>Export Indicators CSV</source>
        <translation>Exporter les indicateurs en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Format de date/heure non reconnu</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Ordre de la date</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>DD/MM</source>
        <translation>JJ/MM</translation>
    </message>
    <message>
        <source>MM/DD</source>
        <translation>MM/JJ</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>TOUT COPIER</translation>
    </message>
    <message>
        <source>COPY DEFANGED</source>
        <translation>COPIER NEUTRALISÉ</translation>
    </message>
    <message>
        <source>EXPORT CSV...</source>
        <translation>EXPORTER EN CSV...</translation>
    </message>
    <message>
        <source>Clipboard access is disabled; CSV export remains available.</source>
        <translation>L’accès au presse-papiers est désactivé&#xa0;; l’exportation CSV reste disponible.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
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
        <translation>%1 a répondu avec le statut HTTP %2.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2: “%3”.</source>
        <extracomment>%2 is the HTTP status code, %3 the server&apos;s own words.</extracomment>
        <translation>%1 a répondu avec le statut HTTP %2 : « %3 ».</translation>
    </message>
    <message>
        <source>%1 refused the connection.</source>
        <translation>%1 a refusé la connexion.</translation>
    </message>
    <message>
        <source>%1 closed the connection before it answered.</source>
        <translation>%1 a fermé la connexion avant de répondre.</translation>
    </message>
    <message>
        <source>The address of %1 could not be found.</source>
        <translation>L’adresse de %1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The %1 request was cancelled.</source>
        <translation>La requête %1 a été annulée.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be established.</source>
        <translation>La connexion sécurisée à %1 n’a pas pu être établie.</translation>
    </message>
    <message>
        <source>The network is not available for the %1 request.</source>
        <translation>Le réseau n’est pas disponible pour la requête %1.</translation>
    </message>
    <message>
        <source>The proxy could not carry the %1 request.</source>
        <translation>Le proxy n’a pas pu acheminer la requête %1.</translation>
    </message>
    <message>
        <source>%1 redirected the request too often or to an insecure address.</source>
        <translation>%1 a redirigé la requête trop souvent ou vers une adresse non sécurisée.</translation>
    </message>
    <message>
        <source>The %1 request failed.</source>
        <translation>La requête %1 a échoué.</translation>
    </message>
    <message>
        <source>The %1 request timed out.</source>
        <translation>La requête %1 a expiré.</translation>
    </message>
    <message>
        <source>The %1 response is too large.</source>
        <translation>La réponse de %1 est trop volumineuse.</translation>
    </message>
    <message>
        <source>%1 returned HTTP %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 a renvoyé HTTP %2.</translation>
    </message>
    <message>
        <source>Could not construct the %1 request.</source>
        <translation>Impossible de construire la requête %1.</translation>
    </message>
    <message>
        <source>Could not start the %1 request.</source>
        <translation>Impossible de démarrer la requête %1.</translation>
    </message>
    <message>
        <source>%1 returned too many empty result pages.</source>
        <translation>%1 a renvoyé trop de pages de résultats vides.</translation>
    </message>
    <message>
        <source>The Wayback Machine returned invalid JSON: %1</source>
        <extracomment>%1 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>La Wayback Machine a renvoyé un JSON non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 returned invalid JSON: %2</source>
        <extracomment>%2 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>%1 a renvoyé un JSON non valide : %2</translation>
    </message>
    <message>
        <source>The Wayback Machine response has no CDX header.</source>
        <translation>La réponse de la Wayback Machine n’a pas d’en-tête CDX.</translation>
    </message>
    <message>
        <source>The Wayback Machine response is missing required CDX fields.</source>
        <translation>Il manque à la réponse de la Wayback Machine des champs CDX requis.</translation>
    </message>
    <message>
        <source>The %1 response has no response_items array.</source>
        <translation>La réponse de %1 ne contient pas de tableau response_items.</translation>
    </message>
</context>
<context>
    <name>WorkspaceBase</name>
    <message>
        <source>Ungrouped</source>
        <translation>Sans groupe</translation>
    </message>
</context>
</TS>
