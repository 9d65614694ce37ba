<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>UPDATER</source>
        <translation>MISE À JOUR</translation>
    </message>
    <message>
        <source>Update not found.</source>
        <translation>Aucune mise à jour trouvée.</translation>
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
        <translation>Version</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>Système d’exploitation&#xa0;:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>Screen Resolution:</source>
        <translation>Résolution d’écran&#xa0;:</translation>
    </message>
    <message>
        <source>Actual Time:</source>
        <translation>Heure actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>HostID:</source>
        <translation>ID de l’hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Logs folder</source>
        <translation>Dossier des journaux</translation>
    </message>
    <message>
        <source>Enable Debug Mode</source>
        <translation>Activer le mode débogage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>3rd Party</source>
        <translation>Tiers</translation>
    </message>
    <message>
        <source>Do You want to update to new version &apos;%1&apos;?</source>
        <translation>Voulez-vous effectuer la mise à jour vers la nouvelle version «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>AcquisitionDetail</name>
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
        <source>Accept all</source>
        <translation>Tout accepter</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Tout refuser</translation>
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
        <source>Investigator:</source>
        <translation>Enquêteur&#xa0;:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>Pays de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR&#xa0;:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Démarré le&#xa0;:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Terminé le&#xa0;:</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>User-Agent&#xa0;:</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS sur HTTPS&#xa0;:</translation>
    </message>
    <message>
        <source>Mobile Device:</source>
        <translation>Appareil mobile&#xa0;:</translation>
    </message>
    <message>
        <source>Mail Type:</source>
        <translation>Type de messagerie&#xa0;:</translation>
    </message>
    <message>
        <source>Mail Server:</source>
        <translation>Serveur de messagerie&#xa0;:</translation>
    </message>
    <message>
        <source>Mail User:</source>
        <translation>Utilisateur de messagerie&#xa0;:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nom du fichier du paquet&#xa0;:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hachage SHA2_256 du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nom du fichier récapitulatif&#xa0;:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>Enregistrement vidéo&#xa0;:</translation>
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
        <source>Save each Evidence Report Online:</source>
        <translation>Enregistrer chaque rapport de preuve en ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>Horodatage des preuves en temps réel&#xa0;:</translation>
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
        <source>Automatic Cookie Consent:</source>
        <translation>Consentement automatique aux cookies&#xa0;:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Téléchargement sécurisé&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>%1; request and response bodies were not stored from %2: %3</source>
        <translation>%1 ; les corps des requêtes et des réponses n’ont pas été enregistrés à partir de %2 : %3</translation>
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
        <source>Enabled</source>
        <comment>switch state</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>switch state</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enabled; the capture ended early, at %1: %2</source>
        <translation>Activé ; la capture s’est arrêtée prématurément, à %1 : %2</translation>
    </message>
    <message>
        <source>Enabled; the capture failed at %1 and holds nothing: %2</source>
        <translation>Activé ; la capture a échoué à %1 et ne contient rien : %2</translation>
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
        <translation>La capture du trafic réseau de l’application (HAR) enregistre au format HAR le trafic HTTP(S) généré par le navigateur Quorvex.

Elle ne capture pas les autres applications, les paquets bruts, ni les échanges DNS, TCP, UDP, QUIC ou les négociations TLS.

Le fichier HAR peut contenir les en-têtes de requête et de réponse disponibles, les cookies, les corps complets de requête et de réponse observés par le navigateur, les jetons d’authentification et d’autres identifiants. Les corps sont stockés progressivement sans limite de taille configurée&#xa0;; les défaillances du réseau, du stockage ou du système sont consignées explicitement comme capture incomplète.

Cliquez sur «&#xa0;OK&#xa0;» pour poursuivre l’acquisition.
Cliquez sur «&#xa0;Annuler&#xa0;» si vous avez encore besoin de temps pour vérifier ou modifier les identifiants avant de démarrer l’acquisition.</translation>
    </message>
    <message>
        <source>Multiple monitors with different scaling factors detected.
On some systems, this may cause occasional video glitches.</source>
        <translation>Plusieurs écrans avec des facteurs de mise à l’échelle différents ont été détectés.
Sur certains systèmes, cela peut provoquer des défauts vidéo occasionnels.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>NEW ACQUISITION</source>
        <translation>NOUVELLE ACQUISITION</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID de l’acquisition</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>saisissez l’ID de l’acquisition</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Enquêteur</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>saisissez l’enquêteur</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nom de l’acquisition</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>saisissez le nom de l’acquisition</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>saisissez un commentaire</translation>
    </message>
    <message>
        <source>Browser user agent</source>
        <translation>User-Agent du navigateur</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use All</source>
        <translation>Tout utiliser</translation>
    </message>
    <message>
        <source>TOR Proxy</source>
        <translation>Proxy TOR</translation>
    </message>
    <message>
        <source>Content Language</source>
        <translation>Langue du contenu</translation>
    </message>
    <message>
        <source>DoH Settings</source>
        <translation>Paramètres DoH</translation>
    </message>
    <message>
        <source>Checking Proxy...</source>
        <translation>Vérification du proxy...</translation>
    </message>
    <message>
        <source>Proxy Connection Failed</source>
        <translation>Échec de la connexion au proxy</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>DÉMARRER UNE NOUVELLE ACQUISITION</translation>
    </message>
    <message>
        <source>Enter a password for Secure Download before starting the acquisition.</source>
        <translation>Saisissez un mot de passe pour le téléchargement sécurisé avant de démarrer l’acquisition.</translation>
    </message>
    <message>
        <source>To enable video recording You must disable Wayland and use Xorg instead:
   1. Run below command::
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</source>
        <translation>Pour activer l’enregistrement vidéo, vous devez désactiver Wayland et utiliser Xorg à la place&#xa0;:
   1. Exécutez la commande suivante&#xa0;:
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Copier la commande</translation>
    </message>
    <message>
        <source>1) All the traffic made by your host will be recorded. It is recommended to make sure all other applications are closed before launching the acquisition, or as a best practice use Quorvex inside a Virtual Machine.

2) You selected to acquire the network traffic dump of the entire acquisition session.
If you are planning to acquire web evidence on a website behind authentication, please keep in mind that your access credentials will be stored inside the System Network Traffic Dump (PCAP) file.

Click &quot;OK&quot; if you want to proceed with the acquisition.
Click &quot;Cancel&quot; if you still need time to change the credentials before starting the acquisition.</source>
        <translation>1) Tout le trafic généré par votre machine sera enregistré. Il est recommandé de fermer toutes les autres applications avant de lancer l’acquisition ou, selon les bonnes pratiques, d’utiliser Quorvex dans une machine virtuelle.

2) Vous avez choisi d’acquérir la capture du trafic réseau de toute la session d’acquisition.
Si vous prévoyez d’acquérir des preuves web sur un site protégé par une authentification, gardez à l’esprit que vos identifiants d’accès seront stockés dans le fichier « Capture du trafic réseau du système (PCAP) ».

Cliquez sur «&#xa0;OK&#xa0;» pour poursuivre l’acquisition.
Cliquez sur «&#xa0;Annuler&#xa0;» si vous avez encore besoin de temps pour modifier les identifiants avant de démarrer l’acquisition.</translation>
    </message>
</context>
<context>
    <name>AcquisitionFormOptions</name>
    <message>
        <source>Acquisition options:</source>
        <translation>Options d’acquisition&#xa0;:</translation>
    </message>
    <message>
        <source>Core options:</source>
        <translation>Options principales&#xa0;:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Enregistrement vidéo</translation>
    </message>
    <message>
        <source>Records the full on-screen session as video to document user actions and visual evidence.</source>
        <translation>Enregistre en vidéo toute la session à l’écran pour documenter les actions de l’utilisateur et les preuves visuelles.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Captures all network communications generated during the session for forensic analysis.</source>
        <translation>Capture toutes les communications réseau générées pendant la session pour l’analyse forensique.</translation>
    </message>
    <message>
        <source>Network traffic capture disable due to Wireshark not installed.</source>
        <translation>Capture du trafic réseau désactivée, car Wireshark n’est pas installé.</translation>
    </message>
    <message>
        <source>Creates a HAR file from HTTP(S) traffic observed by the Quorvex browser, including available headers and complete browser-observed request and response bodies.

Bodies are stored progressively in the acquisition database without a configured size limit.

Network, storage, or system failures are reported explicitly as incomplete capture.

This is application-layer capture, not full packet capture.</source>
        <translation>Crée un fichier HAR à partir du trafic HTTP(S) observé par le navigateur Quorvex, y compris les en-têtes disponibles et les corps complets de requête et de réponse observés par le navigateur.

Les corps sont stockés progressivement dans la base de données de l’acquisition sans limite de taille configurée.

Les défaillances du réseau, du stockage ou du système sont signalées explicitement comme capture incomplète.

Il s’agit d’une capture au niveau de l’application, et non d’une capture complète des paquets.</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog)</source>
        <translation>Audit réseau Chromium (NetLog)</translation>
    </message>
    <message>
        <source>Includes sensitive network data, cookies and authentication information.</source>
        <translation>Inclut des données réseau sensibles, des cookies et des informations d’authentification.</translation>
    </message>
    <message>
        <source>Evidence options:</source>
        <translation>Options des preuves&#xa0;:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Horodatage des preuves en temps réel</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Contrôle l’horodatage de chaque preuve pendant l’acquisition. Lorsqu’il est désactivé, les horodatages FreeTSA et blockchain sont omis pour les preuves&#xa0;; l’acquisition elle-même reste horodatée lors de sa finalisation.</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Lorsque cette option est activée, chaque rapport de preuve généré pendant l’acquisition est enregistré en ligne et peut être consulté par toute personne disposant de l’URL ou du QR code imprimés dans le rapport.
Le rapport de preuve indique le propriétaire de la preuve tel que sélectionné dans votre profil utilisateur en ligne.
Cette option est irréversible, car cela romprait l’intégrité de la chaîne de traçabilité et l’empreinte ne correspondrait plus.
Une fois le rapport de preuve créé, il ne peut plus être modifié sans invalider l’intégrité de l’ensemble de la preuve</translation>
    </message>
    <message>
        <source>Secure download</source>
        <translation>Téléchargement sécurisé</translation>
    </message>
    <message>
        <source>Applies only to manual downloads (Download evidence). Video and files downloaded automatically as part of other evidence are not affected. Saves the file in a password-protected 7z archive with hidden file names. The password is included in the evidence report.</source>
        <translation>S’applique uniquement aux téléchargements manuels (Télécharger la preuve). Les vidéos et fichiers téléchargés automatiquement dans le cadre d’autres preuves ne sont pas concernés. Enregistre le fichier dans une archive 7z protégée par mot de passe, avec des noms de fichiers masqués. Le mot de passe figure dans le rapport de preuve.</translation>
    </message>
    <message>
        <source>Secure download password</source>
        <translation>Mot de passe du téléchargement sécurisé</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Domain &amp; System Artifacts collection:</source>
        <translation>Collecte des artefacts de domaine et du système&#xa0;:</translation>
    </message>
    <message>
        <source>Automatic Tests</source>
        <translation>Tests automatiques</translation>
    </message>
    <message>
        <source>Runs predefined time and geo related tests automatically before the acquisition.</source>
        <translation>Exécute automatiquement, avant l’acquisition, des tests prédéfinis liés à l’heure et à la géolocalisation.</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data</source>
        <translation>Récupérer les données WHOIS</translation>
    </message>
    <message>
        <source>Collects WHOIS registration information for domains involved in the evidence.</source>
        <translation>Collecte les informations d’enregistrement WHOIS des domaines concernés par la preuve.</translation>
    </message>
    <message>
        <source>Save System Info</source>
        <translation>Enregistrer les informations système</translation>
    </message>
    <message>
        <source>Records system details such as OS, browser, hardware, and environment configuration.</source>
        <translation>Enregistre les détails du système, tels que le système d’exploitation, le navigateur, le matériel et la configuration de l’environnement.</translation>
    </message>
    <message>
        <source>Save Certificates</source>
        <translation>Enregistrer les certificats</translation>
    </message>
    <message>
        <source>Captures SSL/TLS certificates used by visited websites to support authenticity verification.</source>
        <translation>Capture les certificats SSL/TLS utilisés par les sites web visités pour étayer la vérification de l’authenticité.</translation>
    </message>
    <message>
        <source>Advanced Resources Collection</source>
        <translation>Collecte avancée des ressources</translation>
    </message>
    <message>
        <source>Performs an extended capture, including embedded resources, scripts, and linked content.</source>
        <translation>Effectue une capture étendue, y compris les ressources intégrées, les scripts et le contenu lié.</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection</source>
        <translation>Collecte avancée des cookies</translation>
    </message>
    <message>
        <source>Captures a complete browser cookie timeline and stores full cookie metadata as acquisition evidence.</source>
        <translation>Capture une chronologie complète des cookies du navigateur et stocke toutes les métadonnées des cookies comme preuve de l’acquisition.</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent</source>
        <translation>Consentement automatique aux cookies</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Tout refuser</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Tout accepter</translation>
    </message>
    <message>
        <source>Browser &amp; Web Artifacts:</source>
        <translation>Artefacts du navigateur et du web&#xa0;:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP)</source>
        <translation>Capture du trafic réseau du système (PCAP)</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR)</source>
        <translation>Capture du trafic réseau de l’application (HAR)</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Enregistrer chaque rapport de preuve en ligne</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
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
        <translation>PARAMÈTRES</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>Règles de dépliage</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Enter Url Here</source>
        <translation>Saisissez l’URL ici</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>EXÉCUTER</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemple&#xa0;: %1</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Dossier de données</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>Display time zone</source>
        <translation>Fuseau horaire d’affichage</translation>
    </message>
    <message>
        <source>Ask for evidence comments</source>
        <translation>Demander des commentaires sur les preuves</translation>
    </message>
    <message>
        <source>Video Downloader Module</source>
        <translation>Module de téléchargement de vidéos</translation>
    </message>
    <message>
        <source>Current: %1  Latest: %2</source>
        <translation>Actuelle&#xa0;: %1  Dernière&#xa0;: %2</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>⚠️ Important Notice: The use of this tool is entirely under your responsibility. The developers and distributors of this software do not encourage, support, or assume any liability for actions that violate applicable laws, copyright regulations, or the Terms of Service of any website. By continuing, you confirm that you will use this feature only for lawful and authorized purposes, such as downloading media that you own or that is publicly and freely available for download.</source>
        <translation>⚠️ Avis important&#xa0;: l’utilisation de cet outil relève entièrement de votre responsabilité. Les développeurs et distributeurs de ce logiciel n’encouragent ni ne soutiennent les actes qui enfreignent les lois applicables, la réglementation sur le droit d’auteur ou les conditions d’utilisation d’un site web, et déclinent toute responsabilité à cet égard. En continuant, vous confirmez que vous n’utiliserez cette fonction qu’à des fins légales et autorisées, par exemple pour télécharger des médias qui vous appartiennent ou qui sont disponibles au téléchargement de manière publique et gratuite.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <comment>All files (*)</comment>
        <translation>Fichiers image (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Custom Report Image</source>
        <translation>Image personnalisée du rapport</translation>
    </message>
    <message>
        <source>Custom Report Title</source>
        <translation>Titre personnalisé du rapport</translation>
    </message>
    <message>
        <source>Custom Report Subtitle</source>
        <translation>Sous-titre personnalisé du rapport</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Heure du système</translation>
    </message>
    <message>
        <source>Coordinated Universal Time</source>
        <translation>Temps universel coordonné</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Aller à l’URL</translation>
    </message>
</context>
<context>
    <name>ArchiveFailureText</name>
    <message>
        <source>An entry&apos;s data do not match the CRC-32 that the archive records: 0x%1 read, 0x%2 recorded</source>
        <translation>Les données d’une entrée ne correspondent pas au CRC-32 que l’archive enregistre&#xa0;: 0x%1 lu, 0x%2 enregistré</translation>
    </message>
    <message>
        <source>An entry holds %1 bytes where the archive records %2</source>
        <translation>Une entrée contient %1 octets là où l’archive en enregistre %2</translation>
    </message>
    <message>
        <source>The archive ends before the data it records</source>
        <translation>L’archive se termine avant les données qu’elle enregistre</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>L’archive est endommagée</translation>
    </message>
    <message>
        <source>An encrypted entry does not match its authentication code</source>
        <translation>Une entrée chiffrée ne correspond pas à son code d’authentification</translation>
    </message>
    <message>
        <source>The archive library reports: %1</source>
        <translation>La bibliothèque d’archives signale&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>BATCH PROCESSING</source>
        <translation>TRAITEMENT PAR LOT</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Acquisition en cours</translation>
    </message>
    <message>
        <source>Cancel (%1)</source>
        <translation>Annuler (%1)</translation>
    </message>
</context>
<context>
    <name>BlockChainItem</name>
    <message>
        <source>BlockChain Transaction ID:</source>
        <translation>ID de transaction blockchain&#xa0;:</translation>
    </message>
    <message>
        <source>Submitted Hash:</source>
        <translation>Hachage soumis&#xa0;:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>The transaction has no identifier to copy yet.</source>
        <translation>La transaction n’a pas encore d’identifiant à copier.</translation>
    </message>
    <message>
        <source>The transaction has no address to view yet.</source>
        <translation>La transaction n’a pas encore d’adresse à afficher.</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Ouverte</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Clôturée</translation>
    </message>
</context>
<context>
    <name>CaseClosure</name>
    <message>
        <source>CLOSE THE CASE</source>
        <translation>CLÔTURER L’AFFAIRE</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>ID interne de l’affaire</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>saisissez l’ID interne de l’affaire</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Nom interne de l’affaire</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>saisissez le nom interne de l’affaire</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>saisissez le mot de passe</translation>
    </message>
    <message>
        <source>Save Report Online</source>
        <translation>Enregistrer le rapport en ligne</translation>
    </message>
    <message>
        <source>When enabled generated Report will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.</source>
        <translation>Lorsque cette option est activée, le rapport généré est enregistré en ligne et peut être consulté par toute personne disposant de l’URL ou du QR code imprimés dans le rapport.</translation>
    </message>
    <message>
        <source>Add Viewer</source>
        <translation>Ajouter la visionneuse</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>CaseDetail</name>
    <message>
        <source>Case Package</source>
        <translation>Paquet de l’affaire</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>External Case Details</source>
        <translation>Détails externes de l’affaire</translation>
    </message>
    <message>
        <source>Internal Case Details</source>
        <translation>Détails internes de l’affaire</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nom du fichier du paquet&#xa0;:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hachage SHA2_256 du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nom du fichier récapitulatif&#xa0;:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Attached Files</source>
        <translation>Fichiers joints</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Case Package %1</source>
        <translation>Paquet de l’affaire %1</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>The case id is not a valid folder name.</source>
        <translation>L’ID de l’affaire n’est pas un nom de dossier valide.</translation>
    </message>
    <message>
        <source>The case package is missing.</source>
        <translation>Le paquet de l’affaire est introuvable.</translation>
    </message>
    <message>
        <source>The export folder could not be created.</source>
        <translation>Le dossier d’exportation n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The copied case package does not match the original.</source>
        <translation>Le paquet de l’affaire copié ne correspond pas à l’original.</translation>
    </message>
    <message>
        <source>The case or acquisition id is not a valid folder name.</source>
        <translation>L’ID de l’affaire ou de l’acquisition n’est pas un nom de dossier valide.</translation>
    </message>
    <message>
        <source>The acquisition could not be taken out of the case package.</source>
        <translation>L’acquisition n’a pas pu être extraite du paquet de l’affaire.</translation>
    </message>
    <message>
        <source>The acquisition archive or report is missing.</source>
        <translation>L’archive ou le rapport de l’acquisition est introuvable.</translation>
    </message>
    <message>
        <source>The acquisition package could not be created.</source>
        <translation>Le paquet de l’acquisition n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The acquisition package did not pass its test.</source>
        <translation>Le paquet de l’acquisition n’a pas réussi son test.</translation>
    </message>
    <message>
        <source>The copied acquisition package did not pass its test.</source>
        <translation>Le paquet de l’acquisition copié n’a pas réussi son test.</translation>
    </message>
    <message>
        <source>The case package was not exported: an import would refuse it (%1). The case&apos;s own package was not changed.</source>
        <translation>Le paquet de l&apos;affaire n&apos;a pas été exporté : une importation le refuserait (%1). Le paquet propre de l&apos;affaire n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Nothing can be written to the export folder %1.</source>
        <translation>Rien ne peut être écrit dans le dossier d’exportation %1.</translation>
    </message>
    <message>
        <source>The case package could not be copied to %1.</source>
        <translation>Le paquet de l’affaire n’a pas pu être copié dans %1.</translation>
    </message>
    <message>
        <source>The acquisition package could not be copied to %1.</source>
        <translation>Le paquet de l’acquisition n’a pas pu être copié dans %1.</translation>
    </message>
</context>
<context>
    <name>CaseFileBlockchain</name>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Horodatage blockchain</translation>
    </message>
    <message>
        <source>Blockchain timestamp disabled</source>
        <translation>Horodatage blockchain désactivé</translation>
    </message>
    <message>
        <source>Not timestamped</source>
        <translation>Non horodaté</translation>
    </message>
    <message>
        <source>Blockchain receipt does not match this file</source>
        <translation>Le reçu blockchain ne correspond pas à ce fichier</translation>
    </message>
    <message>
        <source>Blockchain timestamp unavailable</source>
        <translation>Horodatage blockchain indisponible</translation>
    </message>
    <message>
        <source>Submitted Hash (Summary SHA-256):</source>
        <translation>Hachage soumis (SHA-256 du récapitulatif)&#xa0;:</translation>
    </message>
    <message>
        <source>Blockchain</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de transaction</translation>
    </message>
    <message>
        <source>Timestamped at: %1</source>
        <translation>Horodaté le : %1</translation>
    </message>
</context>
<context>
    <name>CaseFileStore</name>
    <message>
        <source>Operation cancelled. The original file was preserved.</source>
        <translation>Opération annulée. Le fichier original a été conservé.</translation>
    </message>
    <message>
        <source>File saved, but its blockchain timestamp is unavailable.</source>
        <translation>Fichier enregistré, mais son horodatage blockchain est indisponible.</translation>
    </message>
    <message>
        <source>Select a local file, not a web URL.</source>
        <translation>Sélectionnez un fichier local, pas une URL web.</translation>
    </message>
    <message>
        <source>The source file path must be absolute.</source>
        <translation>Le chemin du fichier source doit être absolu.</translation>
    </message>
    <message>
        <source>A file already inside this case cannot be attached or removed as an original.</source>
        <translation>Un fichier se trouvant déjà dans cette affaire ne peut pas être joint ou supprimé en tant qu’original.</translation>
    </message>
    <message>
        <source>The comment is too large.</source>
        <translation>Le commentaire est trop volumineux.</translation>
    </message>
    <message>
        <source>The source file is too large.</source>
        <translation>Le fichier source est trop volumineux.</translation>
    </message>
    <message>
        <source>Insufficient free space for the copy, ZIP and verification (three file copies plus 16 MiB required).</source>
        <translation>Espace libre insuffisant pour la copie, le ZIP et la vérification (trois copies du fichier plus 16 Mio requis).</translation>
    </message>
    <message>
        <source>Could not create a staging directory on the case volume.</source>
        <translation>Impossible de créer un répertoire de préparation sur le volume de l’affaire.</translation>
    </message>
    <message>
        <source>The staging directory must be on the case volume.</source>
        <translation>Le répertoire de préparation doit se trouver sur le volume de l’affaire.</translation>
    </message>
    <message>
        <source>Could not prepare case file storage.</source>
        <translation>Impossible de préparer le stockage des fichiers de l’affaire.</translation>
    </message>
    <message>
        <source>The source changed during copying; please try again.</source>
        <translation>La source a changé pendant la copie&#xa0;; veuillez réessayer.</translation>
    </message>
    <message>
        <source>Copied file hashes do not match the source.</source>
        <translation>Les hachages du fichier copié ne correspondent pas à la source.</translation>
    </message>
    <message>
        <source>The case file ZIP could not be created or verified.</source>
        <translation>Le ZIP du fichier de l’affaire n’a pas pu être créé ou vérifié.</translation>
    </message>
    <message>
        <source>The archived file or metadata did not match the original copy.</source>
        <translation>Le fichier archivé ou les métadonnées ne correspondaient pas à la copie originale.</translation>
    </message>
    <message>
        <source>The case storage path changed while copying.</source>
        <translation>Le chemin de stockage de l’affaire a changé pendant la copie.</translation>
    </message>
    <message>
        <source>Could not verify the staged summary before publication.</source>
        <translation>Impossible de vérifier le récapitulatif préparé avant sa publication.</translation>
    </message>
    <message>
        <source>Could not identify the staged summary before publication.</source>
        <translation>Impossible d’identifier le récapitulatif préparé avant sa publication.</translation>
    </message>
    <message>
        <source>The original could not be opened for identity-bound permanent deletion (unsupported platform or file in use): </source>
        <translation>L’original n’a pas pu être ouvert pour une suppression définitive liée à son identité (plateforme non prise en charge ou fichier en cours d’utilisation)&#xa0;: </translation>
    </message>
    <message>
        <source>The original could not be safely identified after publication.</source>
        <translation>L’original n’a pas pu être identifié de manière sûre après la publication.</translation>
    </message>
    <message>
        <source>Case file operation failed: %1</source>
        <translation>Échec de l’opération sur le fichier de l’affaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Case file operation failed unexpectedly. The original was not intentionally removed.</source>
        <translation>L’opération sur le fichier de l’affaire a échoué de manière inattendue. L’original n’a pas été supprimé intentionnellement.</translation>
    </message>
    <message>
        <source>Invalid case file name.</source>
        <translation>Nom de fichier de l’affaire non valide.</translation>
    </message>
    <message>
        <source>The selected case file no longer exists.</source>
        <translation>Le fichier de l’affaire sélectionné n’existe plus.</translation>
    </message>
    <message>
        <source>
Already permanently deleted:
</source>
        <translation>
Déjà supprimés définitivement&#xa0;:
</translation>
    </message>
    <message>
        <source>A case ID is required.</source>
        <translation>Un ID d’affaire est requis.</translation>
    </message>
    <message>
        <source>The case directory must be an absolute, non-root directory.</source>
        <translation>Le répertoire de l’affaire doit être un répertoire absolu autre que la racine.</translation>
    </message>
    <message>
        <source>The case files lock path is linked.</source>
        <translation>Le chemin du verrou des fichiers de l’affaire est un lien.</translation>
    </message>
    <message>
        <source>Another case file operation is already running.</source>
        <translation>Une autre opération sur les fichiers de l’affaire est déjà en cours.</translation>
    </message>
    <message>
        <source>Copying file</source>
        <translation>Copie du fichier</translation>
    </message>
    <message>
        <source>Verifying copied file</source>
        <translation>Vérification du fichier copié</translation>
    </message>
    <message>
        <source>Packing file</source>
        <translation>Compression du fichier</translation>
    </message>
    <message>
        <source>Verifying package</source>
        <translation>Vérification du paquet</translation>
    </message>
    <message>
        <source>Verifying archived file</source>
        <translation>Vérification du fichier archivé</translation>
    </message>
    <message>
        <source>Hashing package</source>
        <translation>Calcul du hachage du paquet</translation>
    </message>
    <message>
        <source>Publishing file</source>
        <translation>Publication du fichier</translation>
    </message>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Horodatage blockchain</translation>
    </message>
    <message>
        <source>Could not write copied file: %1</source>
        <translation>Impossible d’écrire le fichier copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>Impossible de lire le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>File size changed while reading: %1</source>
        <translation>La taille du fichier a changé pendant la lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>Impossible d’ouvrir le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Source file is missing, linked or not a regular file: %1</source>
        <translation>Le fichier source est introuvable, est un lien ou n’est pas un fichier ordinaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>The source filename is not supported or is too long: %1</source>
        <translation>Le nom du fichier source n’est pas pris en charge ou est trop long&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not open source file: %1</source>
        <translation>Impossible d’ouvrir le fichier source&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not create the copied file: %1</source>
        <translation>Impossible de créer le fichier copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not flush the copied file: %1</source>
        <translation>Impossible de vider sur le disque le fichier copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file summary without replacing another file: %1</source>
        <translation>Impossible de publier le récapitulatif du fichier de l’affaire sans remplacer un autre fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The published case file summary changed before completion: %1</source>
        <translation>Le récapitulatif publié du fichier de l’affaire a changé avant la fin&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file ZIP without replacing another file: %1</source>
        <translation>Impossible de publier le ZIP du fichier de l’affaire sans remplacer un autre fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The package was saved, but final metadata inspection failed: %1</source>
        <translation>Le paquet a été enregistré, mais le contrôle final des métadonnées a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Package saved. Original retained: %1</source>
        <translation>Paquet enregistré. Original conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>
An incomplete case file entry was left unchanged for recovery: %1</source>
        <translation>
Une entrée incomplète de fichier de l’affaire a été laissée inchangée en vue de sa récupération&#xa0;: %1</translation>
    </message>
    <message>
        <source>Package saved. Post-publication check failed: %1</source>
        <translation>Paquet enregistré. Échec de la vérification après publication&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unrecognized or linked case file entry: %1</source>
        <translation>Entrée de fichier de l’affaire non reconnue ou liée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid case file summary: %1</source>
        <translation>Récapitulatif du fichier de l’affaire non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Case file summary identity/schema does not match: %1</source>
        <translation>L’identité ou le schéma du récapitulatif du fichier de l’affaire ne correspond pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Missing or invalid hashes in summary: %1</source>
        <translation>Hachages manquants ou non valides dans le récapitulatif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid case file metadata: %1</source>
        <translation>Métadonnées du fichier de l’affaire non valides&#xa0;: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or has an unexpected size: %1</source>
        <translation>L’archive du fichier de l’affaire est introuvable, est un lien ou a une taille inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unsupported case file entry was left unchanged: %1</source>
        <translation>Une entrée de fichier de l’affaire non prise en charge a été laissée inchangée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Case file names differ only by letter case and cannot be used safely: %1</source>
        <translation>Des noms de fichiers de l’affaire ne diffèrent que par la casse et ne peuvent pas être utilisés en toute sécurité&#xa0;: %1</translation>
    </message>
    <message>
        <source>The selected case file has conflicting or unsafe paths; nothing was deleted: %1</source>
        <translation>Le fichier de l’affaire sélectionné a des chemins contradictoires ou non sûrs&#xa0;; rien n’a été supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not permanently delete managed file: %1</source>
        <translation>Impossible de supprimer définitivement le fichier géré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The case directory is missing or contains a symbolic link/junction: %1</source>
        <translation>Le répertoire de l’affaire est introuvable ou contient un lien symbolique/une jonction&#xa0;: %1</translation>
    </message>
    <message>
        <source>The case files directory contains a symbolic link/junction: %1</source>
        <translation>Le répertoire des fichiers de l’affaire contient un lien symbolique/une jonction&#xa0;: %1</translation>
    </message>
    <message>
        <source>The case files path is not a directory: %1</source>
        <translation>Le chemin des fichiers de l’affaire n’est pas un répertoire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not create the case files directory: %1</source>
        <translation>Impossible de créer le répertoire des fichiers de l’affaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>A case file with this name already exists; it was not replaced: %1</source>
        <translation>Un fichier de l’affaire portant ce nom existe déjà&#xa0;; il n’a pas été remplacé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Summary is missing, unreadable or too large: %1</source>
        <translation>Le récapitulatif est introuvable, illisible ou trop volumineux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not read summary: %1</source>
        <translation>Impossible de lire le récapitulatif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not save summary: %1</source>
        <translation>Impossible d’enregistrer le récapitulatif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Summary read-back verification failed: %1</source>
        <translation>Échec de la vérification par relecture du récapitulatif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or is not a file: %1</source>
        <translation>L’archive du fichier de l’affaire est introuvable, est un lien ou n’est pas un fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The removal could not be recorded in the case, so nothing was deleted: %1</source>
        <translation>La suppression n’a pas pu être enregistrée dans l’affaire ; rien n’a donc été supprimé : %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted, but its removal could not be recorded in the case: %2</source>
        <translation>La copie de « %1 » dans l’affaire a été définitivement supprimée, mais sa suppression n’a pas pu être enregistrée dans l’affaire : %2</translation>
    </message>
    <message>
        <source>
The removal could not be recorded in the case: %1</source>
        <translation>
La suppression n’a pas pu être enregistrée dans l’affaire : %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted. Its removal is recorded in the case, and the case report lists it.</source>
        <translation>La copie de « %1 » dans l’affaire a été définitivement supprimée. Sa suppression est enregistrée dans l’affaire, et le rapport de l’affaire la mentionne.</translation>
    </message>
</context>
<context>
    <name>CaseFileTimestampDialog</name>
    <message>
        <source>Could not load blockchain viewer.</source>
        <translation>Impossible de charger la visionneuse blockchain.</translation>
    </message>
</context>
<context>
    <name>CaseFilesModel</name>
    <message>
        <source>Please wait for the current file operation to finish.</source>
        <translation>Veuillez attendre la fin de l’opération en cours sur le fichier.</translation>
    </message>
    <message>
        <source>Files can only be changed in an open, idle case.</source>
        <translation>Les fichiers ne peuvent être modifiés que dans une affaire ouverte et inactive.</translation>
    </message>
    <message>
        <source>Preparing file operation...</source>
        <translation>Préparation de l’opération sur le fichier...</translation>
    </message>
    <message>
        <source>File operation failed: %1</source>
        <translation>Échec de l’opération sur le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>File operation failed unexpectedly. The original was preserved unless the verified import had already completed.</source>
        <translation>L’opération sur le fichier a échoué de manière inattendue. L’original a été conservé, sauf si l’importation vérifiée était déjà terminée.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>File operation stopped</source>
        <translation>Opération sur le fichier arrêtée</translation>
    </message>
    <message>
        <source>Stopping safely...</source>
        <translation>Arrêt en toute sécurité...</translation>
    </message>
    <message>
        <source>The selected file is not listed in this case.</source>
        <translation>Le fichier sélectionné ne figure pas dans cette affaire.</translation>
    </message>
    <message>
        <source>Could not show the case file archive in the file manager: %1</source>
        <translation>Impossible d’afficher l’archive du fichier de l’affaire dans le gestionnaire de fichiers&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CaseFilesPanel</name>
    <message>
        <source>Timestamp info</source>
        <translation>Infos d’horodatage</translation>
    </message>
    <message>
        <source>Sorted ascending</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Tri décroissant</translation>
    </message>
    <message>
        <source>Click to sort ascending</source>
        <translation>Cliquez pour trier par ordre croissant</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>The file archive could not be shown in its folder.</source>
        <translation>L’archive du fichier n’a pas pu être affichée dans son dossier.</translation>
    </message>
    <message>
        <source>The file could not be imported.</source>
        <translation>Le fichier n’a pas pu être importé.</translation>
    </message>
    <message>
        <source>The case file could not be removed.</source>
        <translation>Le fichier de l’affaire n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Warning: All files added here are saved in the case and will be accessible to anyone who receives the exported case.</source>
        <translation>Avertissement&#xa0;: tous les fichiers ajoutés ici sont enregistrés dans l’affaire et seront accessibles à toute personne qui reçoit l’affaire exportée.</translation>
    </message>
    <message>
        <source>Read-only. Open shows the file archive in its folder.</source>
        <translation>Lecture seule. «&#xa0;Ouvrir&#xa0;» affiche l’archive du fichier dans son dossier.</translation>
    </message>
    <message>
        <source>File changes are saved immediately.</source>
        <translation>Les modifications des fichiers sont enregistrées immédiatement.</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>AJOUTER DES FICHIERS</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>COMMENTAIRE</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAILLE</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>AJOUTÉ LE</translation>
    </message>
    <message>
        <source>Show file archive in folder</source>
        <translation>Afficher l’archive du fichier dans le dossier</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>No files added yet. Drop files here or choose ADD FILES.</source>
        <translation>Aucun fichier ajouté pour l’instant. Déposez des fichiers ici ou choisissez AJOUTER DES FICHIERS.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Aucun fichier ajouté.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Add case files</source>
        <translation>Ajouter des fichiers à l’affaire</translation>
    </message>
    <message>
        <source>ADD CASE FILE</source>
        <translation>AJOUTER UN FICHIER À L’AFFAIRE</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Optional comment</source>
        <translation>Commentaire facultatif</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTER</translation>
    </message>
    <message>
        <source>DELETE CASE FILE</source>
        <translation>SUPPRIMER LE FICHIER DE L’AFFAIRE</translation>
    </message>
    <message>
        <source>Permanently delete the case copy of &quot;%1&quot;? The original source file is not affected.</source>
        <translation>Supprimer définitivement la copie de «&#xa0;%1&#xa0;» dans l’affaire&#xa0;? Le fichier source original n’est pas concerné.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
</context>
<context>
    <name>CaseForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Please enter batch URL`s!</source>
        <translation>Veuillez saisir les URL du lot&#xa0;!</translation>
    </message>
    <message>
        <source>EDIT CASE</source>
        <translation>MODIFIER L’AFFAIRE</translation>
    </message>
    <message>
        <source>NEW CASE CREATION</source>
        <translation>CRÉATION D’UNE NOUVELLE AFFAIRE</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GÉNÉRAL</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FICHIERS</translation>
    </message>
    <message>
        <source>Internal Information:</source>
        <translation>Informations internes&#xa0;:</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>ID interne de l’affaire</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>saisissez l’ID interne de l’affaire</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Nom interne de l’affaire</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>saisissez le nom interne de l’affaire</translation>
    </message>
    <message>
        <source>Case Owner</source>
        <translation>Responsable de l’affaire</translation>
    </message>
    <message>
        <source>type in Case Owner</source>
        <translation>saisissez le responsable de l’affaire</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>saisissez un commentaire</translation>
    </message>
    <message>
        <source>External Information:</source>
        <translation>Informations externes&#xa0;:</translation>
    </message>
    <message>
        <source>External Case ID</source>
        <translation>ID externe de l’affaire</translation>
    </message>
    <message>
        <source>type in External Case ID</source>
        <translation>saisissez l’ID externe de l’affaire</translation>
    </message>
    <message>
        <source>External Case Name</source>
        <translation>Nom externe de l’affaire</translation>
    </message>
    <message>
        <source>type in External Case Name</source>
        <translation>saisissez le nom externe de l’affaire</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Bulk Pageshot Acquisition</source>
        <translation>Acquisition par lot de captures de page</translation>
    </message>
    <message>
        <source>Dump Images</source>
        <translation>Extraire les images</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Télécharger la vidéo</translation>
    </message>
    <message>
        <source>You need to set YT-DLP path in settings</source>
        <translation>Vous devez définir le chemin de YT-DLP dans les paramètres</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUER</translation>
    </message>
    <message>
        <source>type in URL`s</source>
        <translation>saisissez les URL</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>CREATE NEW CASE</source>
        <translation>CRÉER UNE NOUVELLE AFFAIRE</translation>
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
        <translation>Archive d’affaire non valide</translation>
    </message>
    <message>
        <source>Integrity Check Error</source>
        <translation>Erreur de contrôle d’intégrité</translation>
    </message>
    <message>
        <source>Case Files Import Error</source>
        <translation>Erreur d’importation des fichiers de l’affaire</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its time stamps do not prove it:
%1</source>
        <translation>ATTENTION&#xa0;! L’affaire a été importée, mais ses horodatages ne la prouvent pas&#xa0;:
%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be read: %1</source>
        <translation>Impossible de lire l’horodatage RFC 3161&#xa0;: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify: %1</source>
        <translation>L’horodatage RFC 3161 n’est pas valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified: %1</source>
        <translation>Impossible de vérifier l’horodatage RFC 3161&#xa0;: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp missing: %1</source>
        <translation>Horodatage RFC 3161 manquant&#xa0;: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its summary cannot be read: the hashes it records were not checked.</source>
        <translation>ATTENTION ! L’affaire a été importée, mais son résumé est illisible : les hachages qu’il enregistre n’ont pas été contrôlés.</translation>
    </message>
    <message>
        <source>Untrusted Time-Stamp Authority</source>
        <translation>Horodateur non approuvé</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust: %1, signed by %2 at %3</source>
        <translation>Horodatage RFC 3161 d’une autorité que cette machine n’approuve pas : %1, signé par %2 le %3</translation>
    </message>
    <message>
        <source>Evidence file that its acquisition&apos;s hash list does not vouch for, left out of the case folder: %1</source>
        <translation>Fichier de preuve que la liste des hachages de son acquisition ne garantit pas, laissé hors du dossier de l’affaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but files of it differ from what was sealed:
%1</source>
        <translation>ATTENTION&#xa0;! L’affaire a été importée, mais des fichiers qu’elle contient diffèrent de ce qui a été scellé&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>CaseImportForm</name>
    <message>
        <source>PASSWORD NEEDED</source>
        <translation>MOT DE PASSE REQUIS</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>saisissez le mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>CaseImportRefusal</name>
    <message>
        <source>unsafe entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>entrée non sûre : %1</translation>
    </message>
    <message>
        <source>entries that differ only in letter case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>entrées qui ne diffèrent que par la casse : %1</translation>
    </message>
    <message>
        <source>the case&apos;s own name used as a folder: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>le nom propre de l’affaire utilisé comme dossier : %1</translation>
    </message>
    <message>
        <source>an entry named for another case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>une entrée nommée d’après une autre affaire : %1</translation>
    </message>
    <message>
        <source>the package&apos;s name does not match the case that it holds: it is named for %1 and holds %2</source>
        <extracomment>%1 is the case that the package&apos;s file name names, %2 the case that the package holds.</extracomment>
        <translation>le nom du paquet ne correspond pas à l’affaire qu’il contient : il est nommé d’après %1 et contient %2</translation>
    </message>
    <message>
        <source>an acquisition entry without an acquisition id or not at the root: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>une entrée d’acquisition sans identifiant d’acquisition ou hors de la racine : %1</translation>
    </message>
    <message>
        <source>the case database cannot be read</source>
        <translation>la base de données de l’affaire ne peut pas être lue</translation>
    </message>
    <message>
        <source>the case database holds other cases: %1</source>
        <extracomment>%1 lists the ids of the cases.</extracomment>
        <translation>la base de données de l’affaire contient d’autres affaires : %1</translation>
    </message>
    <message>
        <source>the acquisition records cannot be read</source>
        <translation>les enregistrements de l’acquisition ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>an acquisition record of another acquisition: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>un enregistrement d’une autre acquisition : %1</translation>
    </message>
    <message>
        <source>the evidence records cannot be read</source>
        <translation>les enregistrements des preuves ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>an evidence id not in its form: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>un identifiant de preuve hors de sa forme : %1</translation>
    </message>
    <message>
        <source>%1 could not be extracted</source>
        <extracomment>%1 is an archive&apos;s file name.</extracomment>
        <translation>%1 n’a pas pu être extrait</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the package&apos;s file name, %2 the archive library&apos;s reason.</extracomment>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>the package&apos;s file name names no case: %1</source>
        <extracomment>%1 is the package&apos;s file name.</extracomment>
        <translation>le nom de fichier du paquet ne nomme aucune affaire : %1</translation>
    </message>
    <message>
        <source>the package lacks %1</source>
        <extracomment>%1 lists the names of the missing entries.</extracomment>
        <translation>il manque au paquet %1</translation>
    </message>
    <message>
        <source>an empty entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>une entrée vide : %1</translation>
    </message>
    <message>
        <source>the package could not be read</source>
        <translation>le paquet n’a pas pu être lu</translation>
    </message>
    <message>
        <source>an acquisition package without its database and evidence: %1</source>
        <extracomment>%1 is the acquisition package&apos;s file name.</extracomment>
        <translation>un paquet d’acquisition sans sa base de données ni ses preuves : %1</translation>
    </message>
    <message>
        <source>an empty evidence package: %1</source>
        <extracomment>%1 is the evidence package&apos;s file name.</extracomment>
        <translation>un paquet de preuve vide : %1</translation>
    </message>
</context>
<context>
    <name>CaseManager</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Verify case and acquisitions</source>
        <translation>Vérifier l’affaire et les acquisitions</translation>
    </message>
    <message>
        <source>Verify all acquisitions</source>
        <translation>Vérifier toutes les acquisitions</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFIRMATION</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Acquisition en cours</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>Préparation de l’examen de l’acquisition</translation>
    </message>
    <message>
        <source>CASES LIST</source>
        <translation>LISTE DES AFFAIRES</translation>
    </message>
    <message>
        <source>New
Case</source>
        <translation>Nouvelle
affaire</translation>
    </message>
    <message>
        <source>Import
Case</source>
        <translation>Importer
une affaire</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>ACQUISITIONS CONTAINED IN THE SELECTED CASE</source>
        <translation>ACQUISITIONS DE L’AFFAIRE SÉLECTIONNÉE</translation>
    </message>
    <message>
        <source>New Web
Acquisition</source>
        <translation>Nouvelle acquisition
web</translation>
    </message>
    <message>
        <source>Live Mobile
Acquisition</source>
        <translation>Acquisition mobile
en direct</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Acquisition d’écran</translation>
    </message>
    <message>
        <source>New Mail
Acquisition</source>
        <translation>Nouvelle acquisition
de messagerie</translation>
    </message>
    <message>
        <source>Verify integrity</source>
        <translation>Vérifier l’intégrité</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>EVIDENCE CONTAINED IN THE SELECTED ACQUISITION</source>
        <translation>PREUVES DE L’ACQUISITION SÉLECTIONNÉE</translation>
    </message>
    <message>
        <source>Email Evidences Collected:</source>
        <translation>Preuves e-mail collectées&#xa0;:</translation>
    </message>
    <message>
        <source>CASE DETAILS</source>
        <translation>DÉTAILS DE L’AFFAIRE</translation>
    </message>
    <message>
        <source>ACQUISITION DETAILS</source>
        <translation>DÉTAILS DE L’ACQUISITION</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>DÉTAILS DE LA PREUVE</translation>
    </message>
    <message>
        <source>The selected case is closed: only an open case takes new acquisitions.</source>
        <translation>L’affaire sélectionnée est clôturée : seule une affaire ouverte accepte de nouvelles acquisitions.</translation>
    </message>
    <message>
        <source>Select an open case first.</source>
        <translation>Sélectionnez d’abord une affaire ouverte.</translation>
    </message>
    <message>
        <source>A verification or the clean-up after a review is running.</source>
        <translation>Une vérification ou le nettoyage après une revue est en cours.</translation>
    </message>
    <message>
        <source>A closed case is sealed and cannot be edited.</source>
        <translation>Une affaire clôturée est scellée et ne peut pas être modifiée.</translation>
    </message>
    <message>
        <source>The files of this case cannot be written.</source>
        <translation>Les fichiers de cette affaire ne peuvent pas être écrits.</translation>
    </message>
    <message>
        <source>A closed case is sealed: files are added to an open case.</source>
        <translation>Une affaire clôturée est scellée : les fichiers s’ajoutent à une affaire ouverte.</translation>
    </message>
    <message>
        <source>The case is closed already.</source>
        <translation>L’affaire est déjà clôturée.</translation>
    </message>
    <message>
        <source>An open case has no sealed package yet: close the case first.</source>
        <translation>Une affaire ouverte n’a pas encore de paquet scellé : clôturez d’abord l’affaire.</translation>
    </message>
    <message>
        <source>A closed case is sealed: its acquisitions cannot be deleted.</source>
        <translation>Une affaire clôturée est scellée : ses acquisitions ne peuvent pas être supprimées.</translation>
    </message>
    <message>
        <source>This acquisition is corrupted and cannot be reviewed.</source>
        <translation>Cette acquisition est corrompue et ne peut pas être revue.</translation>
    </message>
    <message>
        <source>An evidence export is running.</source>
        <translation>Une exportation de preuve est en cours.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>A closed case is sealed in its package: export the package instead.</source>
        <translation>Une affaire clôturée est scellée dans son paquet : exportez plutôt le paquet.</translation>
    </message>
    <message>
        <source>This acquisition has no identifier to export it by.</source>
        <translation>Cette acquisition n’a pas d’identifiant pour l’exporter.</translation>
    </message>
    <message>
        <source>Delete the case &quot;%1&quot; (%2) with its acquisitions and case files?</source>
        <translation>Supprimer l’affaire « %1 » (%2) avec ses acquisitions et les fichiers de l’affaire ?</translation>
    </message>
    <message>
        <source>Delete the acquisition &quot;%1&quot; (%2) with its evidence?</source>
        <translation>Supprimer l’acquisition « %1 » (%2) avec ses preuves ?</translation>
    </message>
</context>
<context>
    <name>CaseTable</name>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>No. Acq.</source>
        <translation>Nb acq.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Content altered</source>
        <translation>Contenu altéré</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Wireshark is not found on your system. Network traffic will not be dumped. Do you want to download Wireshark?</source>
        <translation>Wireshark est introuvable sur votre système. Le trafic réseau ne sera pas capturé. Voulez-vous télécharger Wireshark&#xa0;?</translation>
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
        <source>Dont Show this again</source>
        <translation>Ne plus afficher</translation>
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
        <translation>CONFIRMATION</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>ConfirmationWeb</name>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
</context>
<context>
    <name>ControlWelcome</name>
    <message>
        <source>Case
Manager</source>
        <translation>Gestion
des affaires</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CustomImage</name>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Ajuster à l’écran</translation>
    </message>
    <message>
        <source>Unable to load preview. Select the evidence again to retry.</source>
        <translation>Impossible de charger l’aperçu. Sélectionnez à nouveau la preuve pour réessayer.</translation>
    </message>
</context>
<context>
    <name>DetailValue</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vide&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>adb could not list the devices.</source>
        <translation>adb n&apos;a pas pu lister les appareils.</translation>
    </message>
    <message>
        <source>adb could not list the devices: %1</source>
        <translation>adb n&apos;a pas pu lister les appareils : %1</translation>
    </message>
    <message>
        <source>adb was not found (%1). Install Android&apos;s adb to list and acquire devices.</source>
        <translation>adb est introuvable (%1). Installez adb d&apos;Android pour lister et acquérir les appareils.</translation>
    </message>
</context>
<context>
    <name>DoH</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>DoH setting error, please check Your servers!</source>
        <translation>Erreur de paramétrage DoH, veuillez vérifier vos serveurs&#xa0;!</translation>
    </message>
    <message>
        <source>DNS over HTTPS</source>
        <translation>DNS sur HTTPS</translation>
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
        <source>type in DNS Servers</source>
        <translation>saisissez les serveurs DNS</translation>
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
    <name>EditProxy</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>This name already exists. Please enter a non-existing name.</source>
        <translation>Ce nom existe déjà. Veuillez saisir un nom qui n’existe pas encore.</translation>
    </message>
    <message>
        <source>ADD NEW PROXY</source>
        <translation>AJOUTER UN NOUVEAU PROXY</translation>
    </message>
    <message>
        <source>MODIFY PROXY</source>
        <translation>MODIFIER LE PROXY</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy Name</source>
        <translation>Nom du proxy</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>IP du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>IP du proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nom d’utilisateur du proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Type de proxy</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>IP publique</translation>
    </message>
    <message>
        <source>Exit Country</source>
        <translation>Pays de sortie</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Connexion réussie</translation>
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
    <name>EvidenceDetail</name>
    <message>
        <source>Evidence ID:</source>
        <translation>ID de la preuve&#xa0;:</translation>
    </message>
    <message>
        <source>Evidence Type:</source>
        <translation>Type de preuve&#xa0;:</translation>
    </message>
    <message>
        <source>Evidence Url:</source>
        <translation>URL de la preuve&#xa0;:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>Enquêteur&#xa0;:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Exit Country/IP:</source>
        <translation>Pays de sortie/IP&#xa0;:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Démarré le&#xa0;:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Terminé le&#xa0;:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nom du fichier du paquet&#xa0;:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hachage SHA2_256 du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nom du fichier récapitulatif&#xa0;:</translation>
    </message>
    <message>
        <source>Evidence Snapshot:</source>
        <translation>Instantané de la preuve&#xa0;:</translation>
    </message>
    <message>
        <source>Left Browser Url:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>URL du navigateur gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Right Browser Url:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>URL du navigateur droit&#xa0;:</translation>
    </message>
</context>
<context>
    <name>EvidencePackageExport</name>
    <message>
        <source>The evidence package could not be exported to %1.</source>
        <translation>Le paquet de la preuve n’a pas pu être exporté vers %1.</translation>
    </message>
</context>
<context>
    <name>EvidenceTable</name>
    <message>
        <source>Evidence ID</source>
        <translation>ID de la preuve</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Enquêteur</translation>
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
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>ExpanderTestRun</name>
    <message numerus="yes">
        <source>The rule expanded %n element(s) of the page.</source>
        <translation>
            <numerusform>La règle a déplié %n élément de la page.</numerusform>
            <numerusform>La règle a déplié %n éléments de la page.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rule stopped with an error: %1</source>
        <translation>La règle s’est arrêtée sur une erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The rule gave no answer: the expander script of the domain settings is missing or failed.</source>
        <translation>La règle n’a donné aucune réponse&#xa0;: le script de dépliage des paramètres de domaine est absent ou a échoué.</translation>
    </message>
</context>
<context>
    <name>IntegrityDialog</name>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non vérifié</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>Altéré</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incomplet</translation>
    </message>
    <message>
        <source>Files checked: %1</source>
        <translation>Fichiers vérifiés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Verification could not start. Close any active acquisition or review and try again.</source>
        <translation>La vérification n’a pas pu démarrer. Fermez toute acquisition ou tout examen en cours et réessayez.</translation>
    </message>
    <message>
        <source>Integrity verification</source>
        <translation>Vérification de l’intégrité</translation>
    </message>
    <message>
        <source>Archive password (if required)</source>
        <translation>Mot de passe de l’archive (si nécessaire)</translation>
    </message>
    <message>
        <source>Acquisition %1 of %2: %3</source>
        <translation>Acquisition %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Preparing verification: %1</source>
        <translation>Préparation de la vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Acquisitions checked: %1 of %2</source>
        <translation>Acquisitions vérifiées&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Untrusted authority</source>
        <translation>Autorité non approuvée</translation>
    </message>
    <message>
        <source>No time stamp</source>
        <translation>Aucun horodatage</translation>
    </message>
    <message>
        <source>The case package is protected by a password: type it to verify the case.</source>
        <translation>Le paquet de l’affaire est protégé par un mot de passe&#xa0;: saisissez-le pour vérifier l’affaire.</translation>
    </message>
</context>
<context>
    <name>IntegrityVerifier</name>
    <message>
        <source>Temporary verification files could not be deleted: %1</source>
        <translation>Impossible de supprimer les fichiers temporaires de vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>The integrity status could not be saved. The result is available for this session only.</source>
        <translation>Le statut d’intégrité n’a pas pu être enregistré. Le résultat n’est disponible que pour cette session.</translation>
    </message>
    <message>
        <source>Missing or invalid file</source>
        <translation>Fichier manquant ou non valide</translation>
    </message>
    <message>
        <source>File size mismatch (recorded / actual)</source>
        <translation>Taille de fichier non concordante (enregistrée / réelle)</translation>
    </message>
    <message>
        <source>Hash mismatch (recorded / actual)</source>
        <translation>Hachage non concordant (enregistré / réel)</translation>
    </message>
    <message>
        <source>Original hash unavailable</source>
        <translation>Hachage d’origine indisponible</translation>
    </message>
    <message>
        <source>Hash list unavailable</source>
        <translation>Liste des hachages indisponible</translation>
    </message>
    <message>
        <source>Invalid hash list</source>
        <translation>Liste des hachages non valide</translation>
    </message>
    <message>
        <source>File not recorded in the hash list</source>
        <translation>Fichier absent de la liste des hachages</translation>
    </message>
    <message>
        <source>Unsafe or duplicate archive entry</source>
        <translation>Entrée d’archive non sûre ou en double</translation>
    </message>
    <message>
        <source>A valid archive password is required</source>
        <translation>Un mot de passe d’archive valide est requis</translation>
    </message>
    <message>
        <source>Not enough temporary disk space</source>
        <translation>Espace disque temporaire insuffisant</translation>
    </message>
    <message>
        <source>Cannot create temporary verification files</source>
        <translation>Impossible de créer les fichiers temporaires de vérification</translation>
    </message>
    <message>
        <source>File could not be read</source>
        <translation>Le fichier n’a pas pu être lu</translation>
    </message>
    <message>
        <source>File changed during verification</source>
        <translation>Le fichier a changé pendant la vérification</translation>
    </message>
    <message>
        <source>Verification cancelled</source>
        <translation>Vérification annulée</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of the summary missing</source>
        <translation>Horodatage RFC 3161 du récapitulatif manquant</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify for the summary</source>
        <translation>L’horodatage RFC 3161 du récapitulatif n’est pas valide</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified here</source>
        <translation>L’horodatage RFC 3161 n’a pas pu être vérifié ici</translation>
    </message>
    <message>
        <source>Archive could not be extracted</source>
        <translation>L’archive n’a pas pu être extraite</translation>
    </message>
    <message>
        <source>Additional issues: %1</source>
        <translation>Autres problèmes&#xa0;: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust</source>
        <translation>Horodatage RFC 3161 d’une autorité que cette machine n’approuve pas</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file (sealed / actual)</source>
        <translation>La copie dans le dossier de l’affaire diffère du fichier scellé (scellé / réel)</translation>
    </message>
    <message>
        <source>The archive password is wrong</source>
        <translation>Le mot de passe de l’archive est erroné</translation>
    </message>
    <message>
        <source>%1 recorded: %2</source>
        <translation>%1 enregistré : %2</translation>
    </message>
    <message>
        <source>%1 actual: %2</source>
        <translation>%1 réel : %2</translation>
    </message>
    <message>
        <source>Chain of custody row %1: %2</source>
        <translation>Ligne %1 de la chaîne de traçabilité&#xa0;: %2</translation>
    </message>
    <message>
        <source>File named by the chain of custody is not in the package</source>
        <translation>Un fichier nommé par la chaîne de traçabilité ne figure pas dans le paquet</translation>
    </message>
    <message>
        <source>File differs from its chain-of-custody record (recorded / actual)</source>
        <translation>Le fichier diffère de son enregistrement dans la chaîne de traçabilité (enregistré / réel)</translation>
    </message>
    <message>
        <source>Evidence file named by no row of the chain of custody</source>
        <translation>Fichier de preuve qu’aucune ligne de la chaîne de traçabilité ne nomme</translation>
    </message>
    <message>
        <source>The chain of custody could not be read</source>
        <translation>La chaîne de traçabilité n’a pas pu être lue</translation>
    </message>
    <message>
        <source>Sealed without an RFC 3161 time stamp</source>
        <translation>Scellé sans horodatage RFC 3161</translation>
    </message>
    <message>
        <source>Its blockchain time stamp failed too: %1</source>
        <translation>Son horodatage blockchain a également échoué : %1</translation>
    </message>
</context>
<context>
    <name>KalventController</name>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>PROCESSED %1 of %2 next url: %3</source>
        <translation>TRAITÉ %1 sur %2, URL suivante&#xa0;: %3</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Acquisition en cours</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>Clôture de l’affaire</translation>
    </message>
    <message>
        <source>CASE NOT CLOSED</source>
        <translation>AFFAIRE NON CLÔTURÉE</translation>
    </message>
    <message>
        <source>The acquisition of the automated run was sealed, but its case %1 could not be closed: the case stays open and nothing was published.

%2</source>
        <translation>L’acquisition de l’exécution automatique a été scellée, mais son affaire %1 n’a pas pu être clôturée&#xa0;: l’affaire reste ouverte et rien n’a été publié.

%2</translation>
    </message>
    <message>
        <source>Creating File Hashes
%1%</source>
        <translation>Création des hachages des fichiers
%1%</translation>
    </message>
    <message>
        <source>Case hash list creation failed. Original files were preserved.</source>
        <translation>Échec de la création de la liste des hachages de l’affaire. Les fichiers originaux ont été conservés.</translation>
    </message>
    <message>
        <source>Compressing Case
Archive %1%</source>
        <translation>Compression de l’archive
de l’affaire %1%</translation>
    </message>
    <message>
        <source>Case archive creation failed. Original files were preserved.</source>
        <translation>Échec de la création de l’archive de l’affaire. Les fichiers originaux ont été conservés.</translation>
    </message>
    <message>
        <source>Calculating Archive
Hash...</source>
        <translation>Calcul du hachage
de l’archive...</translation>
    </message>
    <message>
        <source>Creating Report...</source>
        <translation>Création du rapport...</translation>
    </message>
    <message>
        <source>Timestamping...</source>
        <translation>Horodatage...</translation>
    </message>
    <message>
        <source>Case package creation failed. Source files were preserved.</source>
        <translation>Échec de la création du paquet de l’affaire. Les fichiers source ont été conservés.</translation>
    </message>
    <message>
        <source>Compressing Case
%1%</source>
        <translation>Compression de l’affaire
%1%</translation>
    </message>
    <message>
        <source>Case package validation failed. Source files were preserved.</source>
        <translation>Échec de la validation du paquet de l’affaire. Les fichiers source ont été conservés.</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Nettoyage...</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>VEUILLEZ PATIENTER</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been deleted.</source>
        <translation>Une autre opération sur les fichiers de l’affaire est en cours. L’affaire n’a pas été supprimée.</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>Chargement des données</translation>
    </message>
    <message>
        <source>Reading Cases
%1%</source>
        <translation>Lecture des affaires
%1%</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Data folder does not exist! Please check settings.</source>
        <translation>Le dossier de données n’existe pas&#xa0;! Veuillez vérifier les paramètres.</translation>
    </message>
    <message>
        <source>Please wait for the case file operation to finish, or cancel it first.</source>
        <translation>Veuillez attendre la fin de l’opération sur le fichier de l’affaire, ou annulez-la d’abord.</translation>
    </message>
    <message>
        <source>Unable to load comment. Select the evidence again to retry.</source>
        <translation>Impossible de charger le commentaire. Sélectionnez à nouveau la preuve pour réessayer.</translation>
    </message>
    <message>
        <source>The case id is not a valid folder name. The case has not been closed.</source>
        <translation>L’ID de l’affaire n’est pas un nom de dossier valide. L’affaire n’a pas été clôturée.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been closed.</source>
        <translation>Une autre opération sur les fichiers de l’affaire est en cours. L’affaire n’a pas été clôturée.</translation>
    </message>
    <message>
        <source>CASE CLOSURE INTERRUPTED</source>
        <translation>CLÔTURE DE L’AFFAIRE INTERROMPUE</translation>
    </message>
    <message>
        <source>An earlier closure of this case was interrupted and could not be finished or undone. Nothing was changed.
%1</source>
        <translation>Une clôture antérieure de cette affaire a été interrompue et n’a pu être ni achevée ni annulée. Rien n’a été modifié.
%1</translation>
    </message>
    <message>
        <source>CASE CLOSED</source>
        <translation>AFFAIRE CLÔTURÉE</translation>
    </message>
    <message>
        <source>An interrupted closure of this case was finished; its package is complete.
File: %1</source>
        <translation>Une clôture interrompue de cette affaire a été achevée&#xa0;; son paquet est complet.
Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>CASE NOT OPEN</source>
        <translation>AFFAIRE NON OUVERTE</translation>
    </message>
    <message>
        <source>Only an open case can be closed. This case is &quot;%1&quot;; nothing was changed.</source>
        <translation>Seule une affaire ouverte peut être clôturée. Cette affaire est «&#xa0;%1&#xa0;»&#xa0;; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>NOT ENOUGH SPACE</source>
        <translation>ESPACE INSUFFISANT</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp</source>
        <translation>horodatage RFC 3161</translation>
    </message>
    <message>
        <source>blockchain time stamp</source>
        <translation>horodatage blockchain</translation>
    </message>
    <message>
        <source>The inner payload metadata was unavailable; the ZIP comment was omitted.</source>
        <translation>Les métadonnées de la charge utile interne étaient indisponibles&#xa0;; le commentaire ZIP a été omis.</translation>
    </message>
    <message>
        <source>The case report could not be made: %1. The case was not closed; original files were preserved.</source>
        <translation>Le rapport de l’affaire n’a pas pu être créé&#xa0;: %1. L’affaire n’a pas été clôturée&#xa0;; les fichiers originaux ont été conservés.</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>Manquant&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The case was saved successfully, but its ZIP comment could not be added.
File: %1
%2</source>
        <translation>L’affaire a été enregistrée avec succès, mais son commentaire ZIP n’a pas pu être ajouté.
Fichier&#xa0;: %1
%2</translation>
    </message>
    <message>
        <source>The case was saved successfully, but a time stamp could not be obtained.
File: %1</source>
        <translation>L’affaire a été enregistrée avec succès, mais aucun horodatage n’a pu être obtenu.
Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>CASE CLOSED WITH WARNING</source>
        <translation>AFFAIRE CLÔTURÉE AVEC AVERTISSEMENT</translation>
    </message>
    <message>
        <source>
Case %1: %2.
The record is kept as %3.</source>
        <translation>
Affaire %1&#xa0;: %2.
L’enregistrement est conservé sous le nom %3.</translation>
    </message>
    <message>
        <source>An interrupted closure could not be finished or undone; its files were left as they are.
%1</source>
        <translation>Une clôture interrompue n’a pu être ni achevée ni annulée&#xa0;; ses fichiers ont été laissés en l’état.
%1</translation>
    </message>
    <message>
        <source>CASE NEEDS ATTENTION</source>
        <translation>L’AFFAIRE REQUIERT VOTRE ATTENTION</translation>
    </message>
    <message>
        <source>The record of an interrupted closure did not match its case, so nothing of the case was changed and the record was set aside. Check the case before you close it.
%1</source>
        <translation>L’enregistrement d’une clôture interrompue ne correspondait pas à son affaire&#xa0;; rien n’a donc été modifié dans l’affaire et l’enregistrement a été mis de côté. Vérifiez l’affaire avant de la clôturer.
%1</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 cannot be read, so the case cannot be closed; nothing was changed.
%2
Set the record aside to close the case again: it is kept under another name.</source>
        <translation>L’enregistrement d’une clôture interrompue de l’affaire %1 est illisible&#xa0;; l’affaire ne peut donc pas être clôturée et rien n’a été modifié.
%2
Mettez l’enregistrement de côté pour clôturer à nouveau l’affaire&#xa0;: il est conservé sous un autre nom.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The record was not set aside.</source>
        <translation>Une autre opération sur les fichiers de l’affaire est en cours. L’enregistrement n’a pas été mis de côté.</translation>
    </message>
    <message>
        <source>NOTHING SET ASIDE</source>
        <translation>RIEN N’A ÉTÉ MIS DE CÔTÉ</translation>
    </message>
    <message>
        <source>Case %1 has no record of an interrupted closure.</source>
        <translation>L’affaire %1 n’a aucun enregistrement de clôture interrompue.</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 can be read now; the next closure of the case resolves it.</source>
        <translation>L’enregistrement d’une clôture interrompue de l’affaire %1 est désormais lisible&#xa0;; la prochaine clôture de l’affaire le résoudra.</translation>
    </message>
    <message>
        <source>RECORD SET ASIDE</source>
        <translation>ENREGISTREMENT MIS DE CÔTÉ</translation>
    </message>
    <message>
        <source>The record of the interrupted closure of case %1 is kept as %2; nothing else was changed. Check the case before you close it.</source>
        <translation>L’enregistrement de la clôture interrompue de l’affaire %1 est conservé sous le nom %2&#xa0;; rien d’autre n’a été modifié. Vérifiez l’affaire avant de la clôturer.</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Erreur d’importation</translation>
    </message>
    <message>
        <source>Open Case Archive</source>
        <translation>Ouvrir une archive d’affaire</translation>
    </message>
    <message>
        <source>Case Archive (*.zip)</source>
        <translation>Archive d’affaire (*.zip)</translation>
    </message>
    <message>
        <source>Importing Case</source>
        <translation>Importation de l’affaire</translation>
    </message>
    <message>
        <source>Invalid Case Archive</source>
        <translation>Archive d’affaire non valide</translation>
    </message>
    <message>
        <source>Extracting
%1%</source>
        <translation>Extraction
%1%</translation>
    </message>
    <message>
        <source>The case package was refused and nothing of it was imported: %1</source>
        <translation>Le paquet de l’affaire a été refusé et rien n’en a été importé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un répertoire</translation>
    </message>
    <message>
        <source>Exporting case</source>
        <translation>Exportation de l’affaire</translation>
    </message>
    <message>
        <source>Exporting acquisition</source>
        <translation>Exportation de l’acquisition</translation>
    </message>
    <message>
        <source>Exporting evidence package</source>
        <translation>Exportation du paquet de preuve</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>NON DISPONIBLE</translation>
    </message>
    <message>
        <source>This command is not available in this version.</source>
        <translation>Cette commande n’est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Creating Forensic
Acquisition Package</source>
        <translation>Création du paquet
d’acquisition forensique</translation>
    </message>
    <message>
        <source>ACQUISITION RECOVERY REQUIRED</source>
        <translation>RÉCUPÉRATION DE L’ACQUISITION REQUISE</translation>
    </message>
    <message>
        <source>The acquisition database is missing. Original files were preserved, and the acquisition remains listed as corrupted so it can be recovered or removed explicitly.</source>
        <translation>La base de données de l’acquisition est introuvable. Les fichiers originaux ont été conservés et l’acquisition reste répertoriée comme corrompue afin de pouvoir être récupérée ou supprimée explicitement.</translation>
    </message>
    <message>
        <source>Removing Temporary Domain Data</source>
        <translation>Suppression des données de domaine temporaires</translation>
    </message>
    <message>
        <source>Creating Archive
%1%</source>
        <translation>Création de l’archive
%1%</translation>
    </message>
    <message>
        <source>Creating Report</source>
        <translation>Création du rapport</translation>
    </message>
    <message>
        <source>The acquisition archive could not be created. Original acquisition files were preserved.</source>
        <translation>L’archive de l’acquisition n’a pas pu être créée. Les fichiers originaux de l’acquisition ont été conservés.</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGING FAILED</source>
        <translation>ÉCHEC DE L’EMPAQUETAGE DE L’ACQUISITION</translation>
    </message>
    <message>
        <source>ACQUISITION FINALIZATION FAILED</source>
        <translation>ÉCHEC DE LA FINALISATION DE L’ACQUISITION</translation>
    </message>
    <message>
        <source>The acquisition could not be finalized. Original evidence packages and source files were preserved, and the acquisition remains listed as corrupted for recovery.</source>
        <translation>L’acquisition n’a pas pu être finalisée. Les paquets de preuve et fichiers source originaux ont été conservés et l’acquisition reste répertoriée comme corrompue en vue de sa récupération.</translation>
    </message>
    <message>
        <source>Temporary domain data could not be removed, but the acquisition was archived successfully. The retained temporary data will be removed after review if possible, or it can be removed after closing the application.
%1</source>
        <translation>Les données de domaine temporaires n’ont pas pu être supprimées, mais l’acquisition a été archivée avec succès. Les données temporaires conservées seront supprimées après l’examen si possible, ou pourront l’être après la fermeture de l’application.
%1</translation>
    </message>
    <message>
        <source>Acquisition: %1

Saved archive:
%2</source>
        <translation>Acquisition&#xa0;: %1

Archive enregistrée&#xa0;:
%2</translation>
    </message>
    <message>
        <source>

Packaging error report inside the archive:
%1</source>
        <translation>

Rapport d’erreurs d’empaquetage dans l’archive&#xa0;:
%1</translation>
    </message>
    <message>
        <source>

Acquisition error log:
%1</source>
        <translation>

Journal des erreurs de l’acquisition&#xa0;:
%1</translation>
    </message>
    <message>
        <source>ACQUISITION COMPLETED WITH WARNINGS</source>
        <translation>ACQUISITION TERMINÉE AVEC DES AVERTISSEMENTS</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>La fenêtre sélectionnée est indisponible. Sélectionnez une autre application.</translation>
    </message>
    <message>
        <source>Acquisition could not start</source>
        <translation>L’acquisition n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>The acquisition startup connection could not be created. Please try starting the acquisition again.</source>
        <translation>La connexion de démarrage de l’acquisition n’a pas pu être créée. Veuillez réessayer de démarrer l’acquisition.</translation>
    </message>
    <message>
        <source>The selected application or screen could not be recorded. Try again or select another source.</source>
        <translation>L’application ou l’écran sélectionné n’a pas pu être enregistré. Réessayez ou sélectionnez une autre source.</translation>
    </message>
    <message>
        <source>A screen acquisition is already starting. Please wait.</source>
        <translation>Une acquisition d’écran est déjà en cours de démarrage. Veuillez patienter.</translation>
    </message>
    <message>
        <source>The failed acquisition files could not be removed. Please try again.</source>
        <translation>Les fichiers de l’acquisition échouée n’ont pas pu être supprimés. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>Une acquisition est en cours. Terminez-la dans Quorvex avant d’éteindre, de redémarrer ou de vous déconnecter.</translation>
    </message>
    <message>
        <source>Acquisition cancelled</source>
        <translation>Acquisition annulée</translation>
    </message>
    <message>
        <source>Cleaning Up Previous Acquisition Review</source>
        <translation>Nettoyage de l’examen d’acquisition précédent</translation>
    </message>
    <message>
        <source>REVIEW REFUSED</source>
        <translation>EXAMEN REFUSÉ</translation>
    </message>
    <message>
        <source>Browsing Acquisition</source>
        <translation>Ouverture de l’acquisition</translation>
    </message>
    <message>
        <source>This acquisition was packaged with warnings. Only available evidence and retained files can be shown; the review may be incomplete. Original source files and packages have been preserved. See %1 inside the acquisition ZIP for packaging details.</source>
        <translation>Cette acquisition a été empaquetée avec des avertissements. Seules les preuves disponibles et les fichiers conservés peuvent être affichés&#xa0;; l’examen peut être incomplet. Les fichiers source et paquets originaux ont été conservés. Consultez %1 dans le ZIP de l’acquisition pour les détails de l’empaquetage.</translation>
    </message>
    <message>
        <source>

%1 package extraction issue(s) occurred. Exact paths and reasons are recorded in the application log.</source>
        <translation>

%1 problème(s) d’extraction de paquet se sont produits. Les chemins exacts et les motifs sont consignés dans le journal de l’application.</translation>
    </message>
    <message>
        <source>INCOMPLETE ACQUISITION REVIEW</source>
        <translation>EXAMEN DE L’ACQUISITION INCOMPLET</translation>
    </message>
    <message>
        <source>Cancelling Acquisition Review</source>
        <translation>Annulation de l’examen de l’acquisition</translation>
    </message>
    <message>
        <source>Acquisition Review Cleanup Failed</source>
        <translation>Échec du nettoyage de l’examen de l’acquisition</translation>
    </message>
    <message>
        <source>CLEANUP ERROR</source>
        <translation>ERREUR DE NETTOYAGE</translation>
    </message>
    <message>
        <source>Acquisition review files could not be cleaned up. Please close the application and try again.</source>
        <translation>Les fichiers de l’examen de l’acquisition n’ont pas pu être nettoyés. Veuillez fermer l’application et réessayer.</translation>
    </message>
    <message>
        <source>Finishing Acquisition Review</source>
        <translation>Fin de l’examen de l’acquisition</translation>
    </message>
    <message>
        <source>Acquisition review cleanup is still in progress. Please try again shortly.</source>
        <translation>Le nettoyage de l’examen de l’acquisition est toujours en cours. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>The package %1 was refused and nothing of it was unpacked: %2</source>
        <translation>Le paquet %1 a été refusé et rien n’en a été extrait&#xa0;: %2</translation>
    </message>
    <message>
        <source>Extracting Case
%1</source>
        <translation>Extraction de l’affaire
%1</translation>
    </message>
    <message>
        <source>Extracting Acquisition
%1%</source>
        <translation>Extraction de l’acquisition
%1%</translation>
    </message>
    <message>
        <source>Extracting Evidence
%1 of %2 - %3%</source>
        <translation>Extraction des preuves
%1 sur %2 - %3%</translation>
    </message>
    <message>
        <source>The evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>Le paquet de preuve n’a pas pu être extrait. Les fichiers conservés disponibles seront tout de même affichés.</translation>
    </message>
    <message>
        <source>The inner evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>L’archive interne de la preuve n’a pas pu être extraite. Son aperçu ou ses fichiers peuvent être indisponibles.</translation>
    </message>
    <message>
        <source>Extracting Mail
%1 of %2 - %3%</source>
        <translation>Extraction des e-mails
%1 sur %2 - %3%</translation>
    </message>
    <message>
        <source>The mail evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>Le paquet de preuve de messagerie n’a pas pu être extrait. Les fichiers conservés disponibles seront tout de même affichés.</translation>
    </message>
    <message>
        <source>The inner mail evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>L’archive interne de la preuve de messagerie n’a pas pu être extraite. Son aperçu ou ses fichiers peuvent être indisponibles.</translation>
    </message>
    <message>
        <source>EXPORT FINISHED</source>
        <translation>EXPORTATION TERMINÉE</translation>
    </message>
    <message>
        <source>The case package was written to:
%1</source>
        <translation>Le paquet de l&apos;affaire a été écrit dans :
%1</translation>
    </message>
    <message>
        <source>The acquisition package was written to:
%1</source>
        <translation>Le paquet de l&apos;acquisition a été écrit dans :
%1</translation>
    </message>
    <message>
        <source>The evidence package was written to:
%1</source>
        <translation>Le paquet de la preuve a été écrit dans :
%1</translation>
    </message>
    <message>
        <source>Review could not start</source>
        <translation>L&apos;examen n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>The browser could not be started. Please try opening the acquisition again.</source>
        <translation>Le navigateur n&apos;a pas pu être démarré. Veuillez rouvrir l&apos;acquisition.</translation>
    </message>
    <message>
        <source>Case archive creation failed: an import would refuse it (%1). Original files were preserved.</source>
        <translation>La création de l&apos;archive de l&apos;affaire a échoué : une importation la refuserait (%1). Les fichiers originaux ont été conservés.</translation>
    </message>
    <message>
        <source>Review ended unexpectedly</source>
        <translation>Fin inattendue de l’examen</translation>
    </message>
    <message>
        <source>The review window ended unexpectedly. The acquisition&apos;s files are untouched: a review only reads them. You can open the review again.</source>
        <translation>La fenêtre d’examen s’est terminée de façon inattendue. Les fichiers de l’acquisition sont intacts : un examen ne fait que les lire. Vous pouvez rouvrir l’examen.</translation>
    </message>
    <message>
        <source>The import&apos;s working folder could not be created.</source>
        <translation>Le dossier de travail de l’importation n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The export&apos;s working folder could not be created.</source>
        <translation>Le dossier de travail de l’exportation n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>You need at least %1 MiB free space on your drive</source>
        <translation>Vous avez besoin d’au moins %1 Mio d’espace libre sur votre disque</translation>
    </message>
    <message>
        <source>CASE EXPORT FAILED</source>
        <translation>ÉCHEC DE L’EXPORTATION DE L’AFFAIRE</translation>
    </message>
    <message>
        <source>ACQUISITION EXPORT FAILED</source>
        <translation>ÉCHEC DE L’EXPORTATION DE L’ACQUISITION</translation>
    </message>
    <message>
        <source>EVIDENCE EXPORT FAILED</source>
        <translation>ÉCHEC DE L’EXPORTATION DE LA PREUVE</translation>
    </message>
    <message>
        <source>INTERRUPTED ACQUISITION NOT SEALED</source>
        <translation>ACQUISITION INTERROMPUE NON SCELLÉE</translation>
    </message>
    <message>
        <source>An acquisition that was interrupted when the case manager ended cannot be sealed: its record %1 cannot be read (%2). Its files were left as they are.</source>
        <translation>Une acquisition interrompue par la fin du gestionnaire d’affaires ne peut pas être scellée : son enregistrement %1 ne peut pas être lu (%2). Ses fichiers ont été laissés tels quels.</translation>
    </message>
    <message>
        <source>Sealing an Interrupted Acquisition</source>
        <translation>Scellement d’une acquisition interrompue</translation>
    </message>
    <message>
        <source>Waiting for the Browser of an Interrupted Acquisition to End</source>
        <translation>Attente de la fin du navigateur d’une acquisition interrompue</translation>
    </message>
    <message>
        <source>ACQUISITION NOT SEALED</source>
        <translation>ACQUISITION NON SCELLÉE</translation>
    </message>
    <message>
        <source>An acquisition of this case is not sealed yet: its browser or its sealing still runs, or the case manager ended before it was sealed and seals it at its next start. The case has not been closed.
%1</source>
        <translation>Une acquisition de cette affaire n’est pas encore scellée : son navigateur ou son scellement est encore en cours, ou le gestionnaire d’affaires s’est arrêté avant de la sceller et la scellera à son prochain démarrage. L’affaire n’a pas été clôturée.
%1</translation>
    </message>
    <message>
        <source>Comparing %1 with its seal
%2%</source>
        <translation>Comparaison de %1 avec son scellé
%2%</translation>
    </message>
    <message>
        <source>Acquisition %1:</source>
        <translation>Acquisition %1&#xa0;:</translation>
    </message>
    <message>
        <source>Files of an acquisition of this case differ from what its sealing recorded, or cannot be compared with it. The case has not been closed and nothing of it was changed.
%1</source>
        <translation>Des fichiers d’une acquisition de cette affaire diffèrent de ce que son scellement a enregistré, ou ne peuvent pas y être comparés. L’affaire n’a pas été clôturée et rien n’en a été modifié.
%1</translation>
    </message>
    <message>
        <source>The case that you are trying to import is already in your case manager.
Remove that case before you try again.</source>
        <translation>L’affaire que vous essayez d’importer se trouve déjà dans votre gestionnaire d’affaires.
Supprimez cette affaire avant de réessayer.</translation>
    </message>
</context>
<context>
    <name>KalventTextField</name>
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
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Please enter %1</source>
        <translation>Veuillez saisir %1</translation>
    </message>
</context>
<context>
    <name>LateCustodyRows</name>
    <message>
        <source>The chain of custody could not record %1: %2</source>
        <translation>La chaîne de traçabilité n’a pas pu enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>The user-activity logs of the chain of custody could not be continued with the rows that the case manager adds after the session: %1</source>
        <translation>Les journaux d’activité utilisateur de la chaîne de traçabilité n’ont pas pu être complétés par les lignes que le gestionnaire d’affaires ajoute après la session : %1</translation>
    </message>
</context>
<context>
    <name>MailAcquisitionForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Please enter mail server!</source>
        <translation>Veuillez saisir le serveur de messagerie&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter mail user!</source>
        <translation>Veuillez saisir l’utilisateur de messagerie&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter mail password!</source>
        <translation>Veuillez saisir le mot de passe de messagerie&#xa0;!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Connection Successful</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>NEW MAIL ACQUISITION (BETA)</source>
        <translation>NOUVELLE ACQUISITION DE MESSAGERIE (BÊTA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID de l’acquisition</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>saisissez l’ID de l’acquisition</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Enquêteur</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>saisissez l’enquêteur</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nom de l’acquisition</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>saisissez le nom de l’acquisition</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>saisissez un commentaire</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>type in server</source>
        <translation>saisissez le serveur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>type in port</source>
        <translation>saisissez le port</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>type in user name</source>
        <translation>saisissez le nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>type in password</source>
        <translation>saisissez le mot de passe</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>VÉRIFIER</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Options d’acquisition&#xa0;:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Enregistrement vidéo</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Enregistrer chaque rapport de preuve en ligne</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Lorsque cette option est activée, chaque rapport de preuve généré pendant l’acquisition est enregistré en ligne et peut être consulté par toute personne disposant de l’URL ou du QR code imprimés dans le rapport.
Le rapport de preuve indique le propriétaire de la preuve tel que sélectionné dans votre profil utilisateur en ligne.
Cette option est irréversible, car cela romprait l’intégrité de la chaîne de traçabilité et l’empreinte ne correspondrait plus.
Une fois le rapport de preuve créé, il ne peut plus être modifié sans invalider l’intégrité de l’ensemble de la preuve</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Horodatage des preuves en temps réel</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Contrôle l’horodatage de chaque preuve pendant l’acquisition. Lorsqu’il est désactivé, les horodatages FreeTSA et blockchain sont omis pour les preuves&#xa0;; l’acquisition elle-même reste horodatée lors de sa finalisation.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>DÉMARRER UNE NOUVELLE ACQUISITION</translation>
    </message>
    <message>
        <source>Login Refused</source>
        <translation>Connexion refusée</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dear User, a minimum of 8GB ram and 4 cores are required to run this Application. Your actual resources are: %2 GB ram and %1 cores.</source>
        <translation>Cher utilisateur, cette application nécessite au minimum 8 Go de RAM et 4 cœurs. Vos ressources actuelles sont&#xa0;: %2 Go de RAM et %1 cœurs.</translation>
    </message>
    <message>
        <source>Only one instance allowed</source>
        <translation>Une seule instance autorisée</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Aucune connexion Internet</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>MobileAcquisitionForm</name>
    <message>
        <source>ACQUISITION COULD NOT START</source>
        <translation>L’ACQUISITION N’A PAS PU DÉMARRER</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>La fenêtre sélectionnée est indisponible. Sélectionnez une autre application.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>Veuillez sélectionner un appareil&#xa0;!</translation>
    </message>
    <message>
        <source>NEW SCREEN ACQUISITION</source>
        <translation>NOUVELLE ACQUISITION D’ÉCRAN</translation>
    </message>
    <message>
        <source>NEW ANDROID MOBILE LIVE ACQUISITION (BETA)</source>
        <translation>NOUVELLE ACQUISITION EN DIRECT D’APPAREIL MOBILE ANDROID (BÊTA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID de l’acquisition</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>saisissez l’ID de l’acquisition</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Enquêteur</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>saisissez l’enquêteur</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nom de l’acquisition</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>saisissez le nom de l’acquisition</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>saisissez un commentaire</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Écran entier</translation>
    </message>
    <message>
        <source>Screen region</source>
        <translation>Zone de l’écran</translation>
    </message>
    <message>
        <source>Application window</source>
        <translation>Fenêtre d’application</translation>
    </message>
    <message>
        <source>Change region</source>
        <translation>Modifier la zone</translation>
    </message>
    <message>
        <source>Select region</source>
        <translation>Sélectionner la zone</translation>
    </message>
    <message>
        <source>Capture source</source>
        <translation>Source de capture</translation>
    </message>
    <message>
        <source>Compatible mobile device</source>
        <translation>Appareil mobile compatible</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Options d’acquisition&#xa0;:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Enregistrement vidéo</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Enregistrer chaque rapport de preuve en ligne</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Lorsque cette option est activée, chaque rapport de preuve généré pendant l’acquisition est enregistré en ligne et peut être consulté par toute personne disposant de l’URL ou du QR code imprimés dans le rapport.
Le rapport de preuve indique le propriétaire de la preuve tel que sélectionné dans votre profil utilisateur en ligne.
Cette option est irréversible, car cela romprait l’intégrité de la chaîne de traçabilité et l’empreinte ne correspondrait plus.
Une fois le rapport de preuve créé, il ne peut plus être modifié sans invalider l’intégrité de l’ensemble de la preuve</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Horodatage des preuves en temps réel</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Contrôle l’horodatage de chaque preuve pendant l’acquisition. Lorsqu’il est désactivé, les horodatages FreeTSA et blockchain sont omis pour les preuves&#xa0;; l’acquisition elle-même reste horodatée lors de sa finalisation.</translation>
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
        <translation>Étapes rapides pour connecter Android au PC via USB&#xa0;:
1. Activer le mode développeur&#xa0;:
• Allez dans Paramètres → À propos du téléphone → Numéro de build → appuyez 7 fois.
• Saisissez le mot de passe si vous y êtes invité.
2. Activer le débogage USB&#xa0;:
• Revenez dans Paramètres → Système → Options pour les développeurs → activez Débogage USB.
3. Connecter le téléphone au PC&#xa0;:
• Utilisez un câble USB.
• Appuyez sur Autoriser dans l’invite de débogage USB de votre téléphone.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>DÉMARRER UNE NOUVELLE ACQUISITION</translation>
    </message>
    <message>
        <source>Select the screen region to record before starting the acquisition.</source>
        <translation>Sélectionnez la zone de l’écran à enregistrer avant de démarrer l’acquisition.</translation>
    </message>
    <message>
        <source>Select the application window to record before starting the acquisition.</source>
        <translation>Sélectionnez la fenêtre d’application à enregistrer avant de démarrer l’acquisition.</translation>
    </message>
    <message>
        <source>%1 (cannot be recorded)</source>
        <translation>%1 (ne peut pas être enregistrée)</translation>
    </message>
    <message>
        <source>Region: %1 pixels, its top left corner at %2 on the screen</source>
        <translation>Zone&#xa0;: %1 pixels, son coin supérieur gauche à %2 sur l’écran</translation>
    </message>
    <message>
        <source>This window does not name its process (it has no %1), so the recording could not tell it from a window that later takes its place: it cannot be recorded. Record the screen region it covers instead.</source>
        <translation>Cette fenêtre n’indique pas son processus (elle n’a pas de %1)&#xa0;: l’enregistrement ne pourrait pas la distinguer d’une fenêtre qui prendrait sa place plus tard, elle ne peut donc pas être enregistrée. Enregistrez plutôt la zone de l’écran qu’elle couvre.</translation>
    </message>
</context>
<context>
    <name>OsintEditor</name>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>ADD NEW</source>
        <translation>AJOUTER</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Nom de domaine</translation>
    </message>
    <message>
        <source>Enter Domain Here</source>
        <translation>Saisissez le domaine ici</translation>
    </message>
    <message>
        <source>HTML Tag Name</source>
        <translation>Nom de la balise HTML</translation>
    </message>
    <message>
        <source>Enter HTML Tag Here</source>
        <translation>Saisissez la balise HTML ici</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Enter Regex here one per line</source>
        <translation>Saisissez ici les expressions régulières, une par ligne</translation>
    </message>
    <message>
        <source>Save the Domain</source>
        <translation>Enregistrer le domaine</translation>
    </message>
    <message>
        <source>Delete the expander rule of the domain &quot;%1&quot;?</source>
        <translation>Supprimer la règle de dépliage du domaine « %1 » ?</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>External Proxy Settings:</source>
        <translation>Paramètres du proxy externe&#xa0;:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>IP du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>IP du proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <source>type in Proxy Port</source>
        <translation>saisissez le port du proxy</translation>
    </message>
    <message>
        <source>Proxy User Name</source>
        <translation>Nom d’utilisateur du proxy</translation>
    </message>
    <message>
        <source>type in Proxy User Name</source>
        <translation>saisissez le nom d’utilisateur du proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
    <message>
        <source>type in Proxy Password</source>
        <translation>saisissez le mot de passe du proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Type de proxy</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>USE THIS PROXY</source>
        <translation>UTILISER CE PROXY</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
</context>
<context>
    <name>ProxyManager</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Proxies</source>
        <translation>Proxys</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add a new proxy to the list</source>
        <translation>Ajouter un nouveau proxy à la liste</translation>
    </message>
    <message>
        <source>Edit selected proxy</source>
        <translation>Modifier le proxy sélectionné</translation>
    </message>
    <message>
        <source>Deletes selected proxy from the list</source>
        <translation>Supprime le proxy sélectionné de la liste</translation>
    </message>
    <message>
        <source>Delete the proxy &quot;%1&quot; (%2)?</source>
        <translation>Supprimer le proxy « %1 » (%2) ?</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device ID</source>
        <translation>ID de l’appareil</translation>
    </message>
</context>
<context>
    <name>ReportCustomization</name>
    <message>
        <source>Could not create the report preview.</source>
        <translation>Impossible de créer l’aperçu du rapport.</translation>
    </message>
    <message>
        <source>The selected image could not be loaded.</source>
        <translation>L’image sélectionnée n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Preuve</translation>
    </message>
    <message>
        <source>Refresh Preview</source>
        <translation>Actualiser l’aperçu</translation>
    </message>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>L’aperçu PDF n’a pas pu être chargé.</translation>
    </message>
    <message>
        <source>The report preview is no longer available.</source>
        <translation>L’aperçu du rapport n’est plus disponible.</translation>
    </message>
    <message>
        <source>Could not open the report preview.</source>
        <translation>Impossible d’ouvrir l’aperçu du rapport.</translation>
    </message>
    <message>
        <source>Save Report Preview</source>
        <translation>Enregistrer l’aperçu du rapport</translation>
    </message>
    <message>
        <source>Could not save the report preview.</source>
        <translation>Impossible d’enregistrer l’aperçu du rapport.</translation>
    </message>
    <message>
        <source>Save Preview</source>
        <translation>Enregistrer l’aperçu</translation>
    </message>
    <message>
        <source>The preview is being made.</source>
        <translation>L’aperçu est en cours de création.</translation>
    </message>
    <message>
        <source>Tick &quot;%1&quot; to give the report header an image, a title and a subtitle of your own.</source>
        <translation>Cochez « %1 » pour donner à l’en-tête du rapport une image, un titre et un sous-titre de votre choix.</translation>
    </message>
</context>
<context>
    <name>ReportPdfPreview</name>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>L’aperçu PDF n’a pas pu être chargé.</translation>
    </message>
</context>
<context>
    <name>ScreenRegionSelector</name>
    <message>
        <source>Move the region or drag its edges, then take it with the toolbar&apos;s camera button. Escape cancels.</source>
        <translation>Déplacez la zone ou faites glisser ses bords, puis prenez-la avec le bouton appareil photo de la barre d’outils. Échap annule.</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>Faites glisser sur l’écran pour marquer la zone. Échap annule.</translation>
    </message>
</context>
<context>
    <name>SealedCopies</name>
    <message>
        <source>The values shown here are read from the copy in the case folder, not from the sealed package.</source>
        <translation>Les valeurs affichées ici sont lues dans la copie du dossier de l’affaire, et non dans le paquet scellé.</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file: %1</source>
        <translation>La copie dans le dossier de l’affaire diffère du fichier scellé&#xa0;: %1</translation>
    </message>
    <message>
        <source>At the last integrity check, the copy in the case folder differed from the sealed file: %1</source>
        <translation>Lors de la dernière vérification de l’intégrité, la copie dans le dossier de l’affaire différait du fichier scellé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The copy is no longer in the case folder.</source>
        <translation>La copie ne se trouve plus dans le dossier de l’affaire.</translation>
    </message>
    <message>
        <source>The copy matches the sealed file now; the next integrity check will clear the mark.</source>
        <translation>La copie correspond maintenant au fichier scellé&#xa0;; la prochaine vérification de l’intégrité retirera la marque.</translation>
    </message>
    <message>
        <source>SHA2_256 of the sealed file: %1</source>
        <translation>SHA2_256 du fichier scellé&#xa0;: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy at the check: %1</source>
        <translation>SHA2_256 de la copie lors de la vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy now: %1</source>
        <translation>SHA2_256 de la copie maintenant&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Closing review window...</source>
        <translation>Fermeture de la fenêtre d’examen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close review window</source>
        <translation>Fermer la fenêtre d’examen</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Ouvrir un ticket d’assistance</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Signaler un bogue</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Demander une nouvelle fonctionnalité</translation>
    </message>
    <message>
        <source>Support
Ticket</source>
        <translation>Ticket
d’assistance</translation>
    </message>
    <message>
        <source>New
Feature
Request</source>
        <translation>Demande de
nouvelle
fonctionnalité</translation>
    </message>
    <message>
        <source>Report
a Bug</source>
        <translation>Signaler
un bogue</translation>
    </message>
</context>
<context>
    <name>TextArea</name>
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
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>UntrustedStampText</name>
    <message>
        <source>Signed by %1 at %2.</source>
        <translation>Signé par %1 le %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate to %1.</source>
        <translation>Pour approuver cette autorité, ajoutez son certificat d’AC à %1.</translation>
    </message>
    <message>
        <source>the case summary (%1)</source>
        <translation>le récapitulatif de l’affaire (%1)</translation>
    </message>
    <message>
        <source>the archive of acquisition %1 (%2)</source>
        <translation>l’archive de l’acquisition %1 (%2)</translation>
    </message>
    <message>
        <source>the package of evidence %1 (%2)</source>
        <translation>le paquet de la preuve %1 (%2)</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate %1 to %2.</source>
        <translation>Pour approuver cette autorité, ajoutez son certificat d’AC %1 à %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add the certificate of its CA %1 to %2. The time stamp does not carry that certificate, so its fingerprint cannot be shown here: take it from the authority.</source>
        <translation>Pour approuver cette autorité, ajoutez le certificat de son AC %1 à %2. L’horodatage ne contient pas ce certificat, son empreinte ne peut donc pas être affichée ici : obtenez-la auprès de l’autorité.</translation>
    </message>
    <message>
        <source>%1 (SHA2_256 fingerprint %2)</source>
        <translation>%1 (empreinte SHA2_256 %2)</translation>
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
        <translation>VEUILLEZ PATIENTER</translation>
    </message>
    <message>
        <source>Please finish or cancel the case file operation before closing Quorvex.</source>
        <translation>Veuillez terminer ou annuler l’opération sur le fichier de l’affaire avant de fermer Quorvex.</translation>
    </message>
    <message>
        <source>Review required before use</source>
        <translation>Examen requis avant utilisation</translation>
    </message>
    <message>
        <source>This acquisition may contain unexpected issues (e.g., playback or capture anomalies). Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Cette acquisition peut présenter des problèmes inattendus (par exemple des anomalies de lecture ou de capture). Veuillez examiner les résultats de l’acquisition avant de les utiliser à l’extérieur ou de les présenter à un juge.</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>Préparation de l’examen de l’acquisition</translation>
    </message>
    <message>
        <source>CLOSURE RECORD UNREADABLE</source>
        <translation>ENREGISTREMENT DE CLÔTURE ILLISIBLE</translation>
    </message>
    <message>
        <source>SET ASIDE</source>
        <translation>METTRE DE CÔTÉ</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>CONSERVER</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importation réussie</translation>
    </message>
    <message>
        <source>Case Successfully Imported</source>
        <translation>Affaire importée avec succès</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>Clôture de l’affaire</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Erreur d’importation</translation>
    </message>
    <message>
        <source>Drop one case archive at a time.</source>
        <translation>Déposez une seule archive d’affaire à la fois.</translation>
    </message>
    <message>
        <source>Close Quorvex</source>
        <translation>Fermer Quorvex</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d’utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>SYSTEM TIME:</source>
        <translation>HEURE DU SYSTÈME&#xa0;:</translation>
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
        <translation>Examiner plus tard</translation>
    </message>
    <message>
        <source>Review Now</source>
        <translation>Examiner maintenant</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>Le mot de passe était erroné. Saisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>This acquisition was completed with these issues:
%1

Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Cette acquisition s’est terminée avec ces problèmes :
%1

Veuillez examiner les résultats de l’acquisition avant de les utiliser à l’extérieur ou de les présenter à un juge.</translation>
    </message>
    <message>
        <source>The case package was closed with a password: type it to import the case.</source>
        <translation>Le paquet de l’affaire a été clôturé avec un mot de passe : saisissez-le pour importer l’affaire.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the acquisition.</source>
        <translation>L’affaire a été clôturée avec un mot de passe : saisissez-le pour exporter l’acquisition.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the evidence.</source>
        <translation>L’affaire a été clôturée avec un mot de passe : saisissez-le pour exporter la preuve.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to open the acquisition for review.</source>
        <translation>L’affaire a été clôturée avec un mot de passe : saisissez-le pour ouvrir l’acquisition et l’examiner.</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Réduire la fenêtre</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Restaurer la fenêtre</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Agrandir la fenêtre</translation>
    </message>
</context>
</TS>
