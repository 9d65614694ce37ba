<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AcquisitionEvidence</name>
    <message>
        <source>Compressing
%1%</source>
        <translation>Compression
%1%</translation>
    </message>
    <message>
        <source>Hashing...</source>
        <translation>Calcul des hachages...</translation>
    </message>
    <message>
        <source>Integrity list failed. Existing evidence artifacts were preserved.</source>
        <translation>Échec de la liste d’intégrité. Les artefacts de preuve existants ont été conservés.</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Compression failed. Original evidence was preserved.</source>
        <translation>Échec de la compression. La preuve originale a été conservée.</translation>
    </message>
    <message>
        <source>Creating
Report...</source>
        <translation>Création
du rapport...</translation>
    </message>
    <message>
        <source>Final package compression failed. Component files were preserved.</source>
        <translation>Échec de la compression du paquet final. Les fichiers constitutifs ont été conservés.</translation>
    </message>
    <message>
        <source>Package validation failed. Original evidence was preserved.</source>
        <translation>Échec de la validation du paquet. La preuve originale a été conservée.</translation>
    </message>
    <message>
        <source>Database write failed. Existing evidence artifacts were preserved.</source>
        <translation>Échec de l’écriture dans la base de données. Les artefacts de preuve existants ont été conservés.</translation>
    </message>
    <message>
        <source>Final
Steps...</source>
        <translation>Dernières
étapes...</translation>
    </message>
    <message>
        <source>MSHTML...</source>
        <translation>MSHTML...</translation>
    </message>
    <message>
        <source>Dump
Images...</source>
        <translation>Extraction
des images...</translation>
    </message>
    <message>
        <source>Dump
Video/...</source>
        <translation>Extraction
vidéo/...</translation>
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
        <translation>Plan du site...</translation>
    </message>
    <message>
        <source>Downloading
Dual...</source>
        <translation>Téléchargement
Dual...</translation>
    </message>
    <message>
        <source>Splitting
to PDF...</source>
        <translation>Découpage
en PDF...</translation>
    </message>
    <message>
        <source>Domain information could not be saved: %1</source>
        <translation>Les informations de domaine n’ont pas pu être enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Domain information could not be saved. Existing evidence artifacts were preserved.</source>
        <translation>Les informations de domaine n’ont pas pu être enregistrées. Les artefacts de preuve existants ont été conservés.</translation>
    </message>
    <message>
        <source>Timestamp...</source>
        <translation>Horodatage...</translation>
    </message>
</context>
<context>
    <name>AcquisitionHeader</name>
    <message>
        <source>EVIDENCE ID:</source>
        <translation>ID DE LA PREUVE&#xa0;:</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>ID ACQ.&#xa0;:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP&#xa0;:</translation>
    </message>
    <message>
        <source>DURATION:</source>
        <translation>DURÉE&#xa0;:</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>HEURE&#xa0;:</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationModel</name>
    <message>
        <source>Acquisition information could not be loaded.</source>
        <translation>Les informations de l’acquisition n’ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationPanel</name>
    <message>
        <source>Acquisition Information</source>
        <translation>Informations sur l’acquisition</translation>
    </message>
    <message>
        <source>Refresh Acquisition Information</source>
        <translation>Actualiser les informations sur l’acquisition</translation>
    </message>
    <message>
        <source>Close Acquisition Information</source>
        <translation>Fermer les informations sur l’acquisition</translation>
    </message>
    <message>
        <source>Total disk usage</source>
        <translation>Utilisation totale du disque</translation>
    </message>
    <message>
        <source>Disk space left</source>
        <translation>Espace disque restant</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>Preuves</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAILLE</translation>
    </message>
    <message>
        <source>Evidences in the current acquisition</source>
        <translation>Preuves de l’acquisition en cours</translation>
    </message>
    <message>
        <source>No evidence has been collected yet.</source>
        <translation>Aucune preuve n’a encore été collectée.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Social info</source>
        <translation>Infos réseaux sociaux</translation>
    </message>
</context>
<context>
    <name>AcquisitionPanel</name>
    <message>
        <source>Quorvex Browser</source>
        <translation>Navigateur Quorvex</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>L’enregistreur vidéo n’a pas pu démarrer&#xa0;; la vidéo ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>Evidence comment</source>
        <translation>Commentaire sur la preuve</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
</context>
<context>
    <name>AcquisitionStartupClient</name>
    <message>
        <source>The acquisition manager did not confirm startup readiness.</source>
        <translation>Le gestionnaire d’acquisition n’a pas confirmé qu’il était prêt à démarrer.</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimeline</name>
    <message>
        <source>The artifact preview is unavailable.</source>
        <translation>L’aperçu de l’artefact est indisponible.</translation>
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
        <translation>Preuve</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation>Enregistrement vidéo</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Unknown UTC</source>
        <translation>UTC inconnue</translation>
    </message>
    <message>
        <source>The complete source record is unavailable.</source>
        <translation>L’enregistrement source complet est indisponible.</translation>
    </message>
    <message>
        <source>Complete timeline event details copied to clipboard.</source>
        <translation>Détails complets de l’événement de la chronologie copiés dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The artifact preview provider is unavailable.</source>
        <translation>Le fournisseur d’aperçu des artefacts est indisponible.</translation>
    </message>
    <message>
        <source>The artifact preview could not be loaded.</source>
        <translation>L’aperçu de l’artefact n’a pas pu être chargé.</translation>
    </message>
    <message>
        <source>No events available for this source</source>
        <translation>Aucun événement disponible pour cette source</translation>
    </message>
    <message>
        <source>Shown on timeline</source>
        <translation>Affiché sur la chronologie</translation>
    </message>
    <message>
        <source>Hidden from timeline</source>
        <translation>Masqué de la chronologie</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>TLS certificates</source>
        <translation>Certificats TLS</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>wheel to zoom · drag to pan</source>
        <translation>molette pour zoomer · glisser pour déplacer</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Timeline zoom</source>
        <translation>Zoom de la chronologie</translation>
    </message>
    <message>
        <source>Higher values show a shorter time span</source>
        <translation>Des valeurs plus élevées affichent une période plus courte</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit the complete acquisition</source>
        <translation>Ajuster à l’acquisition complète</translation>
    </message>
    <message>
        <source>%1 around event</source>
        <translation>%1 autour de l’événement</translation>
    </message>
    <message>
        <source>first %1 of recording</source>
        <translation>%1 au début de l’enregistrement</translation>
    </message>
    <message>
        <source>last %1 of recording</source>
        <translation>%1 à la fin de l’enregistrement</translation>
    </message>
    <message>
        <source>%1 · event %2 · clip %3–%4 · estimated UTC alignment</source>
        <translation>%1 · événement %2 · extrait %3–%4 · alignement UTC estimé</translation>
    </message>
    <message>
        <source>LOADING ARTIFACT PREVIEW</source>
        <translation>CHARGEMENT DE L’APERÇU DE L’ARTEFACT</translation>
    </message>
    <message>
        <source>ARTIFACT INTEGRITY MISMATCH</source>
        <translation>INTÉGRITÉ DE L’ARTEFACT NON CONCORDANTE</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW UNAVAILABLE</source>
        <translation>APERÇU DE L’ARTEFACT INDISPONIBLE</translation>
    </message>
    <message>
        <source>The evidence image could not be decoded.</source>
        <translation>L’image de la preuve n’a pas pu être décodée.</translation>
    </message>
    <message>
        <source>Selected evidence artifact preview</source>
        <translation>Aperçu de l’artefact de preuve sélectionné</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW</source>
        <translation>APERÇU DE L’ARTEFACT</translation>
    </message>
    <message>
        <source>Preview file: %1</source>
        <translation>Fichier d’aperçu&#xa0;: %1</translation>
    </message>
    <message>
        <source>TRUNCATED</source>
        <translation>TRONQUÉ</translation>
    </message>
    <message>
        <source>HASH VERIFIED</source>
        <translation>HACHAGE VÉRIFIÉ</translation>
    </message>
    <message>
        <source>Image preview of %1</source>
        <translation>Aperçu de l’image de %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence image preview</source>
        <translation>Aperçu de l’image de la preuve vérifié par hachage</translation>
    </message>
    <message>
        <source>Evidence image preview; no verification hash was available</source>
        <translation>Aperçu de l’image de la preuve&#xa0;; aucun hachage de vérification n’était disponible</translation>
    </message>
    <message>
        <source>Loading image preview…</source>
        <translation>Chargement de l’aperçu de l’image…</translation>
    </message>
    <message>
        <source>Video artifact preview of %1</source>
        <translation>Aperçu de l’artefact vidéo de %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence video playback</source>
        <translation>Lecture de la vidéo de preuve vérifiée par hachage</translation>
    </message>
    <message>
        <source>Evidence video playback; no verification hash was available</source>
        <translation>Lecture de la vidéo de preuve&#xa0;; aucun hachage de vérification n’était disponible</translation>
    </message>
    <message>
        <source>Plain text preview of %1</source>
        <translation>Aperçu en texte brut de %1</translation>
    </message>
    <message>
        <source>The displayed artifact text is truncated</source>
        <translation>Le texte de l’artefact affiché est tronqué</translation>
    </message>
    <message>
        <source>Complete artifact text</source>
        <translation>Texte complet de l’artefact</translation>
    </message>
    <message>
        <source>EMPTY TEXT ARTIFACT</source>
        <translation>ARTEFACT TEXTE VIDE</translation>
    </message>
    <message>
        <source>The selected text artifact is empty</source>
        <translation>L’artefact texte sélectionné est vide</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE</source>
        <translation>CHRONOLOGIE DE L’ACQUISITION</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE UNAVAILABLE</source>
        <translation>CHRONOLOGIE DE L’ACQUISITION INDISPONIBLE</translation>
    </message>
    <message>
        <source>The acquisition evidence database could not be read.</source>
        <translation>La base de données des preuves de l’acquisition n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>CONTEXT</source>
        <translation>CONTEXTE</translation>
    </message>
    <message>
        <source>Events in timeline cluster</source>
        <translation>Événements du groupe de la chronologie</translation>
    </message>
    <message>
        <source>EVENT DETAILS</source>
        <translation>DÉTAILS DE L’ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDÉO</translation>
    </message>
    <message>
        <source>Show video for %1</source>
        <translation>Afficher la vidéo pour %1</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>TOUT COPIER</translation>
    </message>
    <message>
        <source>Copy complete event details</source>
        <translation>Copier tous les détails de l’événement</translation>
    </message>
    <message>
        <source>Complete selected timeline event details</source>
        <translation>Détails complets de l’événement de chronologie sélectionné</translation>
    </message>
    <message>
        <source>SELECT AN EVENT ON THE TIMELINE</source>
        <translation>SÉLECTIONNEZ UN ÉVÉNEMENT SUR LA CHRONOLOGIE</translation>
    </message>
    <message>
        <source>Choose a cookie event, runtime TLS certificate observation, video recording boundary, or primary evidence artifact to inspect its complete source record. Visual proximity does not by itself establish causality.</source>
        <translation>Choisissez un événement de cookie, une observation de certificat TLS à l’exécution, une limite d’enregistrement vidéo ou un artefact de preuve principal pour examiner son enregistrement source complet. La proximité visuelle n’établit pas à elle seule de lien de causalité.</translation>
    </message>
    <message>
        <source>Activate to inspect complete event details</source>
        <translation>Activer pour examiner tous les détails de l’événement</translation>
    </message>
    <message>
        <source>Activate to show this event group as a table</source>
        <translation>Activer pour afficher ce groupe d’événements sous forme de tableau</translation>
    </message>
    <message>
        <source>VIDEO CONTEXT · %1</source>
        <translation>CONTEXTE VIDÉO · %1</translation>
    </message>
    <message>
        <source>Close video context</source>
        <translation>Fermer le contexte vidéo</translation>
    </message>
    <message numerus="yes">
        <source>%n events · %1</source>
        <translation>
            <numerusform>%n événement · %1</numerusform>
            <numerusform>%n événements · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n événement, %1</numerusform>
            <numerusform>%n événements, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events
%1
Activate to show event table</source>
        <translation>
            <numerusform>%n événement
%1
Activer pour afficher le tableau des événements</numerusform>
            <numerusform>%n événements
%1
Activer pour afficher le tableau des événements</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole acquisition is in view.</source>
        <translation>L’acquisition entière est visible.</translation>
    </message>
    <message>
        <source>The timeline shows its shortest time span.</source>
        <translation>La chronologie affiche sa période la plus courte.</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>OBSERVÉ</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimelineModel</name>
    <message>
        <source>STARTED</source>
        <translation>DÉMARRÉ</translation>
    </message>
    <message>
        <source>ENDED</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Chain of custody #%1</source>
        <translation>Chaîne de traçabilité n° %1</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Show URL</source>
        <translation>Afficher l’URL</translation>
    </message>
    <message>
        <source>Show UAS</source>
        <translation>Afficher les agents utilisateur</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>Vue double</translation>
    </message>
    <message>
        <source>Show Cookies</source>
        <translation>Afficher les cookies</translation>
    </message>
    <message>
        <source>Show Certs</source>
        <translation>Afficher les certificats</translation>
    </message>
</context>
<context>
    <name>AutoscrollFlows</name>
    <message>
        <source>No Scrollable elements found on this page.</source>
        <translation>Aucun élément défilant n’a été trouvé sur cette page.</translation>
    </message>
    <message>
        <source>You are accessing an unsupported version of Telegram Web for autoscroll.
Please change to A version of Telegram and proceed with the acquisition.</source>
        <translation>Vous utilisez une version de Telegram Web non prise en charge pour le défilement automatique.
Veuillez passer à la version A de Telegram et poursuivre l’acquisition.</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Unable to start acquisition</source>
        <translation>Impossible de démarrer l’acquisition</translation>
    </message>
    <message>
        <source>Unable to save the Quorvex startup configuration.</source>
        <translation>Impossible d’enregistrer la configuration de démarrage de Quorvex.</translation>
    </message>
    <message>
        <source>Quorvex services are unavailable.</source>
        <translation>Les services Quorvex sont indisponibles.</translation>
    </message>
    <message>
        <source>The acquisition has not started. Retry to check again, or Close to cancel.</source>
        <translation>L’acquisition n’a pas démarré. Choisissez «&#xa0;Réessayer&#xa0;» pour vérifier à nouveau, ou «&#xa0;Fermer&#xa0;» pour annuler.</translation>
    </message>
</context>
<context>
    <name>BrowserContextMenu</name>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Open Link in New Tab</source>
        <translation>Ouvrir le lien dans un nouvel onglet</translation>
    </message>
    <message>
        <source>Copy Link URL</source>
        <translation>Copier l’URL du lien</translation>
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
        <source>Copy Image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Copy Image URL</source>
        <translation>Copier l’URL de l’image</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Faire défiler</translation>
    </message>
    <message>
        <source>Scroll Element</source>
        <translation>Faire défiler l’élément</translation>
    </message>
</context>
<context>
    <name>BrowserOptions</name>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Aller à l’URL</translation>
    </message>
</context>
<context>
    <name>CaptureOptions</name>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Zone manuelle</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Capture de page</translation>
    </message>
    <message>
        <source>Autoscroll Page</source>
        <translation>Défilement automatique de la page</translation>
    </message>
    <message>
        <source>Autoscroll Element</source>
        <translation>Défilement automatique de l’élément</translation>
    </message>
    <message>
        <source>Web Crawler</source>
        <translation>Robot d’exploration web</translation>
    </message>
    <message>
        <source>Check Video</source>
        <translation>Vérifier la vidéo</translation>
    </message>
    <message>
        <source>Video Checking...</source>
        <translation>Vérification de la vidéo...</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Aucune vidéo</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Télécharger la vidéo</translation>
    </message>
    <message>
        <source>Take a picture of the current app window
Shortcut: Ctrl+Alt+S</source>
        <translation>Prendre une image de la fenêtre actuelle de l’application
Raccourci&#xa0;: Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Select a custom area of the app window to capture
Shortcut: Ctrl+Alt+R</source>
        <translation>Sélectionner une zone personnalisée de la fenêtre de l’application à capturer
Raccourci&#xa0;: Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Capture the page from the top to the current scroll position
Shortcut: Ctrl+Alt+P</source>
        <translation>Capturer la page depuis le haut jusqu’à la position de défilement actuelle
Raccourci&#xa0;: Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full page until the end
Shortcut: Ctrl+Alt+A</source>
        <translation>Faire défiler automatiquement et capturer toute la page jusqu’à la fin
Raccourci&#xa0;: Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full content of a scrollable element
Shortcut: Ctrl+Alt+E</source>
        <translation>Faire défiler automatiquement et capturer tout le contenu d’un élément défilant
Raccourci&#xa0;: Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Capture pageshots of all links on the current page that belong to the same domain
Shortcut: Ctrl+Alt+W</source>
        <translation>Réaliser des captures de page de tous les liens de la page actuelle appartenant au même domaine
Raccourci&#xa0;: Ctrl+Alt+W</translation>
    </message>
    <message>
        <source>Check whether the current page contains a downloadable video</source>
        <translation>Vérifier si la page actuelle contient une vidéo téléchargeable</translation>
    </message>
    <message>
        <source>Checking whether the current page contains a downloadable video</source>
        <translation>Vérification de la présence d’une vidéo téléchargeable sur la page actuelle</translation>
    </message>
    <message>
        <source>No downloadable video was found on the current page</source>
        <translation>Aucune vidéo téléchargeable n’a été trouvée sur la page actuelle</translation>
    </message>
    <message>
        <source>Download the video found on the current page</source>
        <translation>Télécharger la vidéo trouvée sur la page actuelle</translation>
    </message>
    <message>
        <source>The page is being searched for scrollable elements.</source>
        <translation>La page est en cours d’analyse à la recherche d’éléments défilants.</translation>
    </message>
    <message>
        <source>A dialog covers the page: capture it with Autoscroll Element.</source>
        <translation>Une boîte de dialogue couvre la page : capturez-la avec « Défilement automatique de l’élément ».</translation>
    </message>
    <message>
        <source>The page has no scrollable element to capture.</source>
        <translation>La page ne contient aucun élément défilant à capturer.</translation>
    </message>
    <message>
        <source>Videos are not checked or downloaded over I2P.</source>
        <translation>Les vidéos ne sont ni vérifiées ni téléchargées via I2P.</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMail</name>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Zone manuelle</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMobile</name>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Zone manuelle</translation>
    </message>
</context>
<context>
    <name>CaptureProblemNotices</name>
    <message>
        <source>The session goes on; the chain of custody and the report will name the failure. To capture the traffic, end this acquisition, fix the cause and start a new one.</source>
        <translation>La session continue ; la traçabilité et le rapport nommeront l’échec. Pour capturer le trafic, terminez cette acquisition, corrigez la cause et démarrez-en une nouvelle.</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1: %2

The request and response bodies from then on are not stored, and the HAR entries hold none. The session goes on; the chain of custody and the report name the stop. To keep the bodies, end this acquisition, free disk space or fix the cause, and start a new one.</source>
        <translation>Le stockage du trafic a cessé d’écrire à %1 : %2

Les corps des requêtes et des réponses à partir de ce moment ne sont pas enregistrés, et les entrées HAR n’en contiennent aucun. La session continue ; la traçabilité et le rapport nomment l’arrêt. Pour conserver les corps, terminez cette acquisition, libérez de l’espace disque ou corrigez la cause, et démarrez-en une nouvelle.</translation>
    </message>
    <message>
        <source>The traffic of a tab is not captured, from %1 (%2): %3

Its requests, responses and cookies are not in the HAR. The session goes on; the chain of custody and the report name the tab. To capture the page, close this tab and open its address with the New tab action.</source>
        <translation>Le trafic d’un onglet n’est pas capturé depuis %1 (%2) : %3

Ses requêtes, réponses et cookies ne sont pas dans le HAR. La session continue ; la traçabilité et le rapport nomment l’onglet. Pour capturer la page, fermez cet onglet et ouvrez son adresse avec l’action Nouvel onglet.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: once the cause is fixed (free disk space, a folder that takes files), take the capture again.</source>
        <translation>La preuve est incomplète et n’est pas scellée ; la chaîne de traçabilité indique l’échec. La session continue : une fois la cause corrigée (espace disque libéré, un dossier qui accepte des fichiers), refaites la capture.</translation>
    </message>
    <message>
        <source>The case manager ended at %1, during this acquisition.

What was captured is kept: the case manager seals it as an interrupted acquisition when it starts again. The session ends now; start the case manager again to seal the acquisition.</source>
        <translation>Le gestionnaire d’affaires s’est arrêté à %1, pendant cette acquisition.

Ce qui a été capturé est conservé : le gestionnaire d’affaires le scelle comme acquisition interrompue à son prochain démarrage. La session se termine maintenant ; redémarrez le gestionnaire d’affaires pour sceller l’acquisition.</translation>
    </message>
    <message>
        <source>The session goes on; the chain of custody names the failure. Search logs in again: mails can be listed and downloaded once the server accepts the login. To use other account values, end this acquisition and start a new one with them.</source>
        <translation>La session continue ; la traçabilité nomme l’échec. Rechercher se reconnecte : les e-mails peuvent être listés et téléchargés dès que le serveur accepte la connexion. Pour utiliser d’autres valeurs de compte, terminez cette acquisition et démarrez-en une nouvelle avec elles.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: try the download again.</source>
        <translation>La preuve est incomplète et n’est pas scellée ; la chaîne de traçabilité indique l’échec. La session continue : refaites le téléchargement.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure.</source>
        <translation>La preuve est incomplète et n’est pas scellée ; la chaîne de traçabilité indique l’échec.</translation>
    </message>
    <message>
        <source>Nothing was captured of this address and no evidence was made of it; the chain of custody names why. The unattended capture goes on without it.</source>
        <translation>Rien n’a été capturé de cette adresse et aucune preuve n’en a été faite ; la chaîne de traçabilité en indique la raison. La capture sans surveillance se poursuit sans elle.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody names each marked mail that was not acquired. The session goes on: once the server can be reached and accepts the login, mark those mails and download them again.</source>
        <translation>Les e-mails acquis avant sont conservés, et la traçabilité nomme chaque e-mail marqué qui n’a pas été acquis. La session continue : dès que le serveur est joignable et accepte la connexion, marquez ces e-mails et téléchargez-les à nouveau.</translation>
    </message>
    <message>
        <source>No evidence was made of the video: the files recorded for it were removed, each named in the chain of custody. The session goes on.</source>
        <translation>Aucune preuve n’a été créée à partir de la vidéo : les fichiers enregistrés pour elle ont été supprimés, chacun nommé dans la chaîne de traçabilité. La session continue.</translation>
    </message>
    <message>
        <source>The pages captured before are kept, each as an evidence of its own; the chain of custody names the crawl&apos;s course. To capture the pages that were not visited, open them and take their captures, or start the crawl again.</source>
        <translation>Les pages capturées auparavant sont conservées, chacune comme une preuve à part entière ; la traçabilité indique le déroulement de l’exploration. Pour capturer les pages non visitées, ouvrez-les et capturez-les, ou relancez l’exploration.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody and the errors file name each marked mail that was not acquired. The session ends: to acquire those mails, start a new acquisition and download them there.</source>
        <translation>Les e-mails acquis avant sont conservés, et la traçabilité et le journal des erreurs de l’acquisition nomment chaque e-mail marqué qui n’a pas été acquis. La session se termine : pour acquérir ces e-mails, démarrez une nouvelle acquisition et téléchargez-les dans celle-ci.</translation>
    </message>
</context>
<context>
    <name>ChainOfCustodyBox</name>
    <message>
        <source>Chain of Custody</source>
        <translation>Chaîne de traçabilité</translation>
    </message>
</context>
<context>
    <name>Comment</name>
    <message>
        <source>Evidence comment</source>
        <translation>Commentaire sur la preuve</translation>
    </message>
    <message>
        <source>Enter a comment</source>
        <translation>Saisissez un commentaire</translation>
    </message>
    <message>
        <source>Enter - close dialog</source>
        <translation>Entrée - fermer la boîte de dialogue</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>L’enregistreur vidéo n’a pas pu démarrer&#xa0;; la vidéo ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>Change User Agent</source>
        <translation>Changer le User-Agent</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>saisissez votre User-Agent</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Appuyez sur OK pour changer le User-Agent, ou sur Annuler pour revenir à la vue d’ensemble de l’affaire.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Arrêter l’acquisition</translation>
    </message>
    <message>
        <source>Expand Web Archive</source>
        <translation>Déplier l’archive web</translation>
    </message>
    <message>
        <source>Web Archive</source>
        <translation>Archive web</translation>
    </message>
    <message>
        <source>Acquisition Info</source>
        <translation>Infos sur l’acquisition</translation>
    </message>
</context>
<context>
    <name>ContainerMobile</name>
    <message>
        <source>Welcome
%1
%2</source>
        <translation>Bienvenue
%1
%2</translation>
    </message>
</context>
<context>
    <name>ContainerScreen</name>
    <message>
        <source>Starting recording</source>
        <translation>Démarrage de l’enregistrement</translation>
    </message>
    <message>
        <source>Finishing acquisition</source>
        <translation>Finalisation de l’acquisition</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Échec de la capture d’écran</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Region screenshot</source>
        <translation>Capture d’écran d’une zone</translation>
    </message>
    <message>
        <source>Stop acquisition</source>
        <translation>Arrêter l’acquisition</translation>
    </message>
    <message>
        <source>The acquisition is ending.</source>
        <translation>L’acquisition se termine.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Une capture est en cours : attendez qu’elle se termine.</translation>
    </message>
    <message>
        <source>A region is being chosen.</source>
        <translation>Une zone est en cours de sélection.</translation>
    </message>
    <message>
        <source>The recording is starting.</source>
        <translation>L’enregistrement démarre.</translation>
    </message>
</context>
<context>
    <name>CookieDetailText</name>
    <message>
        <source>EVENT IDENTITY</source>
        <translation>IDENTITÉ DE L’ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Type d’événement</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Chromium change cause</source>
        <translation>Cause de modification Chromium</translation>
    </message>
    <message>
        <source>Metadata fidelity</source>
        <translation>Fidélité des métadonnées</translation>
    </message>
    <message>
        <source>COOKIE IDENTITY AND PAYLOAD</source>
        <translation>IDENTITÉ ET CONTENU DU COOKIE</translation>
    </message>
    <message>
        <source>Name (full)</source>
        <translation>Nom (complet)</translation>
    </message>
    <message>
        <source>Current value (full)</source>
        <translation>Valeur actuelle (complète)</translation>
    </message>
    <message>
        <source>Previous value (full)</source>
        <translation>Valeur précédente (complète)</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Path bytes (Base64)</source>
        <translation>Octets du chemin (Base64)</translation>
    </message>
    <message>
        <source>Equivalence key (Base64)</source>
        <translation>Clé d’équivalence (Base64)</translation>
    </message>
    <message>
        <source>Strict unique key (Base64)</source>
        <translation>Clé unique stricte (Base64)</translation>
    </message>
    <message>
        <source>COOKIE ATTRIBUTES</source>
        <translation>ATTRIBUTS DU COOKIE</translation>
    </message>
    <message>
        <source>Session cookie</source>
        <translation>Cookie de session</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistant</translation>
    </message>
    <message>
        <source>Secure attribute</source>
        <translation>Attribut Secure</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>Sécurisé effectif</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Domain cookie</source>
        <translation>Cookie de domaine</translation>
    </message>
    <message>
        <source>Host cookie</source>
        <translation>Cookie d’hôte</translation>
    </message>
    <message>
        <source>TIMESTAMPS</source>
        <translation>HORODATAGES</translation>
    </message>
    <message>
        <source>Created microseconds since Unix epoch</source>
        <translation>Création, microsecondes depuis l’époque Unix</translation>
    </message>
    <message>
        <source>Expires microseconds since Unix epoch</source>
        <translation>Expiration, microsecondes depuis l’époque Unix</translation>
    </message>
    <message>
        <source>Last access microseconds since Unix epoch</source>
        <translation>Dernier accès, microsecondes depuis l’époque Unix</translation>
    </message>
    <message>
        <source>Last update microseconds since Unix epoch</source>
        <translation>Dernière mise à jour, microsecondes depuis l’époque Unix</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SOURCE</translation>
    </message>
    <message>
        <source>Source scheme</source>
        <translation>Schéma de la source</translation>
    </message>
    <message>
        <source>Source port</source>
        <translation>Port de la source</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Type de source</translation>
    </message>
    <message>
        <source>PARTITION KEY</source>
        <translation>CLÉ DE PARTITION</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Partitionné</translation>
    </message>
    <message>
        <source>Derived partition key</source>
        <translation>Clé de partition dérivée</translation>
    </message>
    <message>
        <source>Top-level site</source>
        <translation>Site de premier niveau</translation>
    </message>
    <message>
        <source>Site debug string</source>
        <translation>Chaîne de débogage du site</translation>
    </message>
    <message>
        <source>Site opaque</source>
        <translation>Site opaque</translation>
    </message>
    <message>
        <source>Has cross-site ancestor</source>
        <translation>A un ancêtre intersite</translation>
    </message>
    <message>
        <source>Has nonce</source>
        <translation>A un nonce</translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation>Nonce</translation>
    </message>
    <message>
        <source>From script</source>
        <translation>Depuis un script</translation>
    </message>
    <message>
        <source>Serializable</source>
        <translation>Sérialisable</translation>
    </message>
    <message>
        <source>Forbids unpartitioned access</source>
        <translation>Interdit l’accès non partitionné</translation>
    </message>
    <message>
        <source>RECORDER DETAILS</source>
        <translation>DÉTAILS DE L’ENREGISTREUR</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>JSON DE L’ENREGISTREMENT DE PREUVE (MIS EN FORME)</translation>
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
        <translation>Observé</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>Last access</source>
        <translation>Dernier accès</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Dernière mise à jour</translation>
    </message>
</context>
<context>
    <name>CookieReview</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;indisponible&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vide&gt;</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Écriture sans modification</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Instantané au démarrage</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Tous les profils</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divisé</translation>
    </message>
    <message>
        <source>All domains</source>
        <translation>Tous les domaines</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Rechercher un événement, un profil, un domaine, un nom ou une valeur de cookie</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Rechercher dans les événements de cookies</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Effacer la recherche de cookies</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Domain filter</source>
        <translation>Filtre de domaine</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtre d’événements</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtre de profil</translation>
    </message>
    <message>
        <source>Cookie events in chronological order</source>
        <translation>Événements de cookies par ordre chronologique</translation>
    </message>
    <message>
        <source>Cookie evidence unavailable</source>
        <translation>Preuves de cookies indisponibles</translation>
    </message>
    <message>
        <source>COOKIE EVIDENCE UNAVAILABLE</source>
        <translation>PREUVES DE COOKIES INDISPONIBLES</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>AUCUN ÉVÉNEMENT DE COOKIE DANS LA VUE</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS</source>
        <translation>AUCUN ÉVÉNEMENT DE COOKIE</translation>
    </message>
    <message>
        <source>Cookie review model is not available.</source>
        <translation>Le modèle d’examen des cookies n’est pas disponible.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Modifiez ou effacez les filtres actifs pour voir d’autres événements.</translation>
    </message>
    <message>
        <source>The database is valid but contains no semantic cookie events.</source>
        <translation>La base de données est valide, mais ne contient aucun événement de cookie sémantique.</translation>
    </message>
    <message>
        <source>NO DOMAIN</source>
        <translation>AUCUN DOMAINE</translation>
    </message>
    <message>
        <source>Change cause</source>
        <translation>Cause de la modification</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>FULL COOKIE EVENT DETAILS</source>
        <translation>DÉTAILS COMPLETS DE L’ÉVÉNEMENT DE COOKIE</translation>
    </message>
    <message>
        <source>SELECT A COOKIE EVENT</source>
        <translation>SÉLECTIONNEZ UN ÉVÉNEMENT DE COOKIE</translation>
    </message>
    <message>
        <source>Choose an event from the domain and time list to inspect its complete evidence record.</source>
        <translation>Choisissez un événement dans la liste des domaines et des heures pour examiner son enregistrement de preuve complet.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>TOUT COPIER</translation>
    </message>
    <message>
        <source>Complete cookie event details</source>
        <translation>Détails complets de l’événement de cookie</translation>
    </message>
    <message>
        <source>No domain</source>
        <translation>Aucun domaine</translation>
    </message>
    <message>
        <source>(unnamed cookie)</source>
        <translation>(cookie sans nom)</translation>
    </message>
    <message>
        <source>UNSPECIFIED</source>
        <translation>NON SPÉCIFIÉ</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 sur %n enregistrement correspondant chargé</numerusform>
            <numerusform>%1 sur %n enregistrements correspondants chargés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 sur %n enregistrement chargé</numerusform>
            <numerusform>%1 sur %n enregistrements chargés</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observé</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed cookie events</source>
        <translation>Copier les enregistrements complets de tous les événements de cookie de la liste</translation>
    </message>
    <message numerus="yes">
        <source>%n cookie evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n enregistrement de preuve de cookie copié dans le presse-papiers ; %1 d’entre eux sans leur enregistrement complet.</numerusform>
            <numerusform>%n enregistrements de preuve de cookie copiés dans le presse-papiers ; %1 d’entre eux sans leur enregistrement complet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete cookie evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n enregistrement de preuve de cookie complet copié dans le presse-papiers.</numerusform>
            <numerusform>%n enregistrements de preuve de cookie complets copiés dans le presse-papiers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieReviewModel</name>
    <message>
        <source>Cookie review database path is empty</source>
        <translation>Le chemin de la base de données d’examen des cookies est vide</translation>
    </message>
    <message>
        <source>Cookie review database does not exist: &apos;%1&apos;</source>
        <translation>La base de données d’examen des cookies n’existe pas&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Cannot open cookie review database &apos;%1&apos; read-only: %2</source>
        <translation>Impossible d’ouvrir en lecture seule la base de données d’examen des cookies «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for cookie review database &apos;%1&apos;: %2</source>
        <translation>Impossible d’activer le mode requête seule pour la base de données d’examen des cookies «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; did not enter query-only mode</source>
        <translation>La base de données d’examen des cookies «&#xa0;%1&#xa0;» n’est pas passée en mode requête seule</translation>
    </message>
    <message>
        <source>Cannot validate cookie review database &apos;%1&apos;: %2</source>
        <translation>Impossible de valider la base de données d’examen des cookies «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; failed quick_check: %2</source>
        <translation>La base de données d’examen des cookies «&#xa0;%1&#xa0;» a échoué à quick_check&#xa0;: %2</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>aucun résultat</translation>
    </message>
    <message>
        <source>Cannot read cookie review schema version from &apos;%1&apos;: %2</source>
        <translation>Impossible de lire la version du schéma d’examen des cookies depuis «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>La base de données d’examen des cookies «&#xa0;%1&#xa0;» a une version de schéma %3 (%2)&#xa0;; la version prise en charge est %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>non prise en charge</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>future, non prise en charge</translation>
    </message>
    <message>
        <source>Cannot inspect cookie review schema in &apos;%1&apos;: %2</source>
        <translation>Impossible d’inspecter le schéma d’examen des cookies dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; lacks required timeline_records columns: %2</source>
        <translation>Il manque à la base de données d’examen des cookies «&#xa0;%1&#xa0;» des colonnes requises de timeline_records&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review metadata from &apos;%1&apos;: %2</source>
        <translation>Impossible de lire les métadonnées d’examen des cookies depuis «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has an invalid artifact format &apos;%2&apos;</source>
        <translation>La base de données d’examen des cookies «&#xa0;%1&#xa0;» a un format d’artefact non valide «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has invalid metadata schema version &apos;%2&apos;</source>
        <translation>La base de données d’examen des cookies «&#xa0;%1&#xa0;» a une version de schéma de métadonnées non valide «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Cannot count cookie events in &apos;%1&apos;: %2</source>
        <translation>Impossible de compter les événements de cookies dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>Le nombre d’événements de cookies dans «&#xa0;%1&#xa0;» est hors de la plage prise en charge</translation>
    </message>
    <message>
        <source>Cannot prepare filtered cookie event count for &apos;%1&apos;: %2</source>
        <translation>Impossible de préparer le comptage filtré des événements de cookies pour «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered cookie events in &apos;%1&apos;: %2</source>
        <translation>Impossible de compter les événements de cookies filtrés dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Filtered cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>Le nombre d’événements de cookies filtrés dans «&#xa0;%1&#xa0;» est hors de la plage prise en charge</translation>
    </message>
    <message>
        <source>Cannot read cookie domains from &apos;%1&apos;: %2</source>
        <translation>Impossible de lire les domaines des cookies depuis «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading cookie domains from &apos;%1&apos;: %2</source>
        <translation>Impossible de terminer la lecture des domaines des cookies depuis «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare cookie review summary query for &apos;%1&apos;: %2</source>
        <translation>Impossible de préparer la requête de résumé d’examen des cookies pour «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review summaries from &apos;%1&apos;: %2</source>
        <translation>Impossible de lire les résumés d’examen des cookies depuis «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cookie review summary cursor for &apos;%1&apos; is not available</source>
        <translation>Le curseur de résumé d’examen des cookies pour «&#xa0;%1&#xa0;» n’est pas disponible</translation>
    </message>
    <message>
        <source>Cannot continue reading cookie summaries from &apos;%1&apos;: %2</source>
        <translation>Impossible de poursuivre la lecture des résumés de cookies depuis «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; ended after %2 of %3 expected events</source>
        <translation>La base de données d’examen des cookies «&#xa0;%1&#xa0;» s’est arrêtée après %2 des %3 événements attendus</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; returned %2 of %3 requested events</source>
        <translation>La base de données d’examen des cookies «&#xa0;%1&#xa0;» a renvoyé %2 des %3 événements demandés</translation>
    </message>
    <message>
        <source>Cookie review row %1 is outside the loaded range</source>
        <translation>La ligne %1 de l’examen des cookies est hors de la plage chargée</translation>
    </message>
    <message>
        <source>Cookie review database is not available</source>
        <translation>La base de données d’examen des cookies n’est pas disponible</translation>
    </message>
    <message>
        <source>Cannot prepare cookie detail query for &apos;%1&apos;: %2</source>
        <translation>Impossible de préparer la requête de détails des cookies pour «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie details from &apos;%1&apos;: %2</source>
        <translation>Impossible de lire les détails des cookies depuis «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 is missing from &apos;%3&apos;</source>
        <translation>L’exécution «&#xa0;%1&#xa0;», séquence %2, de l’événement de cookie est absente de «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>Cookie event identity run &apos;%1&apos; sequence %2 is not unique in &apos;%3&apos;</source>
        <translation>L’identité de l’événement de cookie, exécution «&#xa0;%1&#xa0;», séquence %2, n’est pas unique dans «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 has invalid evidence JSON in &apos;%3&apos;: %4</source>
        <translation>L’exécution «&#xa0;%1&#xa0;», séquence %2, de l’événement de cookie contient un JSON de preuve non valide dans «&#xa0;%3&#xa0;»&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>CookieTimeline</name>
    <message>
        <source>All domains</source>
        <translation>Tous les domaines</translation>
    </message>
    <message>
        <source>View cleared. The append-only evidence timeline was not deleted.</source>
        <translation>Vue effacée. La chronologie des preuves en ajout seul n’a pas été supprimée.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>«&#xa0;Effacer la vue&#xa0;» n’est pas disponible pour ce modèle d’enregistreur.</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>SUSPENDRE LE DÉFILEMENT AUTO</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>SUIVRE EN DIRECT (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>SUIVRE EN DIRECT</translation>
    </message>
    <message>
        <source>EXISTING</source>
        <translation>EXISTANT</translation>
    </message>
    <message>
        <source>SNAPSHOT</source>
        <translation>INSTANTANÉ</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Heure inconnue</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistant</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>Sécurisé effectif</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;indisponible&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vide&gt;</translation>
    </message>
    <message>
        <source>Complete cookie details copied to clipboard.</source>
        <translation>Détails complets du cookie copiés dans le presse-papiers.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Écriture sans modification</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Instantané au démarrage</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Tous les profils</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divisé</translation>
    </message>
    <message>
        <source>COOKIE TIMELINE</source>
        <translation>CHRONOLOGIE DES COOKIES</translation>
    </message>
    <message>
        <source>Close cookie timeline</source>
        <translation>Fermer la chronologie des cookies</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Rechercher un événement, un profil, un domaine, un nom ou une valeur de cookie</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Rechercher dans les événements de cookies</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Effacer la recherche de cookies</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Cookie domain filter</source>
        <translation>Filtre de domaine des cookies</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtre d’événements</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtre de profil</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>EFFACER LA VUE</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Efface uniquement les lignes de l’interface&#xa0;; les preuves enregistrées restent intactes.</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>DOMAIN</source>
        <translation>DOMAINE</translation>
    </message>
    <message>
        <source>COOKIE NAME</source>
        <translation>NOM DU COOKIE</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALEUR</translation>
    </message>
    <message>
        <source>COOKIE RECORDER NOT CONNECTED</source>
        <translation>ENREGISTREUR DE COOKIES NON CONNECTÉ</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>AUCUN ÉVÉNEMENT DE COOKIE DANS LA VUE</translation>
    </message>
    <message>
        <source>Pass the cookieTimeline model when showing this panel.</source>
        <translation>Transmettez le modèle cookieTimeline lors de l’affichage de ce panneau.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Modifiez ou effacez les filtres actifs pour voir d’autres événements.</translation>
    </message>
    <message>
        <source>New cookie changes will appear here while browsing.</source>
        <translation>Les nouvelles modifications de cookies apparaîtront ici pendant la navigation.</translation>
    </message>
    <message>
        <source>COOKIE EVENT DETAILS</source>
        <translation>DÉTAILS DE L’ÉVÉNEMENT DE COOKIE</translation>
    </message>
    <message>
        <source>Close details</source>
        <translation>Fermer les détails</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>AJOUTÉ</translation>
    </message>
    <message>
        <source>UPDATED</source>
        <translation>MIS À JOUR</translation>
    </message>
    <message>
        <source>REMOVED</source>
        <translation>SUPPRIMÉ</translation>
    </message>
    <message>
        <source>UNCHANGED</source>
        <translation>INCHANGÉ</translation>
    </message>
    <message>
        <source>MAIN</source>
        <translation>PRINCIPAL</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>DIVISÉ</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Sécurisé</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Partitionné</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>OBSERVÉ</translation>
    </message>
</context>
<context>
    <name>CrawlerOptions</name>
    <message>
        <source>Web Crawler</source>
        <translation>Robot d’exploration web</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Robot d’exploration</translation>
    </message>
    <message>
        <source>This mode loads and forensically acquires page shots for all pages linked from the current page.
The Crawler operates one level deep and only acquires pages within the same domain.</source>
        <translation>Ce mode charge et acquiert de manière forensique des captures de toutes les pages liées depuis la page actuelle.
Le robot d’exploration opère sur un seul niveau de profondeur et n’acquiert que les pages du même domaine.</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Robot d’exploration de sites multipages</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.</source>
        <translation>Ce mode est conçu pour acquérir des captures de page de sites web comportant plusieurs pages successives (généralement des sites de petites annonces).
Une fois ce mode sélectionné, l’utilisateur doit indiquer sur quel bouton l’outil doit appuyer pour passer à la page suivante.</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Robot d’exploration de sites de produits multipages</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.
If the page contains further links (tipically products links) then the tool will collect all the links and after the collection of all the pages,
the tool will go and collect one by one every product page.</source>
        <translation>Ce mode est conçu pour acquérir des captures de page de sites web comportant plusieurs pages successives (généralement des sites de petites annonces).
Une fois ce mode sélectionné, l’utilisateur doit indiquer sur quel bouton l’outil doit appuyer pour passer à la page suivante.
Si la page contient d’autres liens (généralement des liens vers des produits), l’outil collecte tous les liens et, après avoir collecté toutes les pages,
il visite et collecte une à une chaque page de produit.</translation>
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
    <name>CrawlerProgress</name>
    <message>
        <source>Crawling...</source>
        <translation>Exploration...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>ARRÊT EN COURS...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊTER</translation>
    </message>
    <message>
        <source>Crawling %1/%2</source>
        <translation>Exploration %1/%2</translation>
    </message>
</context>
<context>
    <name>CustomButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Une capture est en cours : attendez qu’elle se termine.</translation>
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
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>This picture has no file to save.</source>
        <translation>Cette image n’a aucun fichier à enregistrer.</translation>
    </message>
</context>
<context>
    <name>DateTimePick</name>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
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
        <translation>déc.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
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
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
</context>
<context>
    <name>DeviceAcquisitionWindow</name>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Arrêter l’acquisition</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>FileHash</source>
        <translation>Hachage du fichier</translation>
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
        <source>FileName</source>
        <translation>Nom du fichier</translation>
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
        <translation>Commentaire&#xa0;:</translation>
    </message>
</context>
<context>
    <name>EvidenceBrowserPanel</name>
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
        <source>EVIDENCES</source>
        <translation>PREUVES</translation>
    </message>
    <message>
        <source>Loading evidence...</source>
        <translation>Chargement des preuves...</translation>
    </message>
    <message>
        <source>No evidence in this acquisition.</source>
        <translation>Aucune preuve dans cette acquisition.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>Preuves</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FICHIERS</translation>
    </message>
    <message>
        <source>Loading files...</source>
        <translation>Chargement des fichiers...</translation>
    </message>
    <message>
        <source>Select evidence to see its files.</source>
        <translation>Sélectionnez une preuve pour voir ses fichiers.</translation>
    </message>
    <message>
        <source>No files are available for this evidence.</source>
        <translation>Aucun fichier n’est disponible pour cette preuve.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAILLE</translation>
    </message>
    <message>
        <source>Evidence files</source>
        <translation>Fichiers de la preuve</translation>
    </message>
    <message>
        <source>File is not available.</source>
        <translation>Le fichier n’est pas disponible.</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Loading evidence files...</source>
        <translation>Chargement des fichiers de la preuve...</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>L’aperçu n’est pas disponible.</translation>
    </message>
    <message>
        <source>Select a file to preview.</source>
        <translation>Sélectionnez un fichier à prévisualiser.</translation>
    </message>
    <message>
        <source>Error page:</source>
        <translation>Page d’erreur :</translation>
    </message>
</context>
<context>
    <name>EvidenceFilePreview</name>
    <message>
        <source>This file is not available in the extracted acquisition.</source>
        <translation>Ce fichier n’est pas disponible dans l’acquisition extraite.</translation>
    </message>
    <message>
        <source>Preview is not available for this file type. You can save the original file using the download button.</source>
        <translation>L’aperçu n’est pas disponible pour ce type de fichier. Vous pouvez enregistrer le fichier original à l’aide du bouton de téléchargement.</translation>
    </message>
    <message>
        <source>Select a file to preview</source>
        <translation>Sélectionnez un fichier à prévisualiser</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>L’image n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The PDF preview could not be initialized.</source>
        <translation>L’aperçu PDF n’a pas pu être initialisé.</translation>
    </message>
    <message>
        <source>The MHTML preview could not be initialized.</source>
        <translation>L’aperçu MHTML n’a pas pu être initialisé.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Aperçu limité au premier Mio. Le fichier original n’est pas modifié.</translation>
    </message>
</context>
<context>
    <name>EvidenceMhtmlPreview</name>
    <message>
        <source>The MHTML file could not be loaded.</source>
        <translation>Le fichier MHTML n’a pas pu être chargé.</translation>
    </message>
    <message>
        <source>The MHTML archive is invalid and could not be displayed.</source>
        <translation>L’archive MHTML n’est pas valide et n’a pas pu être affichée.</translation>
    </message>
</context>
<context>
    <name>EvidencePdfPreview</name>
    <message>
        <source>The PDF file could not be loaded.</source>
        <translation>Le fichier PDF n’a pas pu être chargé.</translation>
    </message>
</context>
<context>
    <name>EvidenceReview</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Ouvrir un ticket d’assistance</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Fermer l’examen</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>ID ACQ.&#xa0;:</translation>
    </message>
    <message>
        <source>ACQ TIME STAMP:</source>
        <translation>HORODATAGE ACQ.&#xa0;:</translation>
    </message>
    <message>
        <source>USER:</source>
        <translation>UTILISATEUR&#xa0;:</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>ASSISTANCE</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RÉCAPITULATIF</translation>
    </message>
    <message>
        <source>TIMELINE</source>
        <translation>CHRONOLOGIE</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>PREUVES</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VIDÉO</translation>
    </message>
    <message>
        <source>SCREENSHOTS</source>
        <translation>CAPTURES D’ÉCRAN</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RAPPORT</translation>
    </message>
    <message>
        <source>COC</source>
        <translation>TRAÇABILITÉ</translation>
    </message>
    <message>
        <source>DOWNLOADS</source>
        <translation>TÉLÉCHARGEMENTS</translation>
    </message>
    <message>
        <source>RESOURCES</source>
        <translation>RESSOURCES</translation>
    </message>
    <message>
        <source>CERTIFICATES</source>
        <translation>CERTIFICATS</translation>
    </message>
    <message>
        <source>COOKIES</source>
        <translation>COOKIES</translation>
    </message>
    <message>
        <source>EMAILS</source>
        <translation>E-MAILS</translation>
    </message>
    <message>
        <source>ACQUISITION ALTERED</source>
        <translation>ACQUISITION ALTÉRÉE</translation>
    </message>
</context>
<context>
    <name>EvidenceReviewModel</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>The unpacked evidence folder is not available. Only known files and existing package metadata can be listed.</source>
        <translation>Le dossier de la preuve décompressée n’est pas disponible. Seuls les fichiers connus et les métadonnées existantes du paquet peuvent être listés.</translation>
    </message>
    <message>
        <source>The selected evidence is not available.</source>
        <translation>La preuve sélectionnée n’est pas disponible.</translation>
    </message>
    <message>
        <source>The unpacked acquisition folder is not available.</source>
        <translation>Le dossier de l’acquisition décompressée n’est pas disponible.</translation>
    </message>
    <message>
        <source>The evidence file list could not be loaded.</source>
        <translation>La liste des fichiers de la preuve n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The file is not an available text file of the selected evidence.</source>
        <translation>Le fichier n’est pas un fichier texte disponible de la preuve sélectionnée.</translation>
    </message>
    <message>
        <source>The selected file is no longer available.</source>
        <translation>Le fichier sélectionné n’est plus disponible.</translation>
    </message>
    <message>
        <source>The selected file could not be opened: %1</source>
        <translation>Le fichier sélectionné n’a pas pu être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>The selected file could not be read: %1</source>
        <translation>Le fichier sélectionné n’a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Preuve</translation>
    </message>
</context>
<context>
    <name>Go</name>
    <message>
        <source>Navigate to your desired webpage or special web application</source>
        <translation>Accédez à la page web ou à l’application web spéciale de votre choix</translation>
    </message>
    <message>
        <source>Press OK to open your choice, or press Cancel to return to the acquisition.</source>
        <translation>Appuyez sur OK pour ouvrir votre choix, ou sur Annuler pour revenir à l’acquisition.</translation>
    </message>
    <message>
        <source>type in your URL</source>
        <translation>saisissez votre URL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>choose special web application</source>
        <translation>choisissez une application web spéciale</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>HarReview</name>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Some display fields were limited. Showing %1 of %2 requests.</source>
        <translation>Certains champs d’affichage ont été limités. Affichage de %1 requêtes sur %2.</translation>
    </message>
    <message>
        <source>Showing %1 of %2 requests.</source>
        <translation>Affichage de %1 requêtes sur %2.</translation>
    </message>
    <message>
        <source>Loading HAR...</source>
        <translation>Chargement du HAR...</translation>
    </message>
    <message>
        <source>No matching requests</source>
        <translation>Aucune requête correspondante</translation>
    </message>
    <message>
        <source>HAR is not available</source>
        <translation>Le HAR n’est pas disponible</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>En-têtes</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>REQUÊTE</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>RÉPONSE</translation>
    </message>
    <message>
        <source>TIMINGS</source>
        <translation>DURÉES</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Réponse brute</translation>
    </message>
    <message>
        <source>Download raw response</source>
        <translation>Télécharger la réponse brute</translation>
    </message>
    <message>
        <source>Select a request</source>
        <translation>Sélectionnez une requête</translation>
    </message>
    <message>
        <source>Loading raw response...</source>
        <translation>Chargement de la réponse brute...</translation>
    </message>
    <message>
        <source>[Response preview truncated]</source>
        <translation>[Aperçu de la réponse tronqué]</translation>
    </message>
    <message>
        <source>Not enough memory to review this HAR file.</source>
        <translation>Mémoire insuffisante pour examiner ce fichier HAR.</translation>
    </message>
    <message>
        <source>HAR parsing failed unexpectedly.</source>
        <translation>L’analyse du HAR a échoué de manière inattendue.</translation>
    </message>
    <message>
        <source>Not enough memory to filter or sort the HAR requests.</source>
        <translation>Mémoire insuffisante pour filtrer ou trier les requêtes HAR.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid base64.</source>
        <translation>Le corps de la réponse HAR sélectionnée n’est pas du base64 valide.</translation>
    </message>
    <message>
        <source>Could not write the complete response body: %1</source>
        <translation>Impossible d’écrire le corps complet de la réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>The selected HAR response uses an unsupported text charset: %1.</source>
        <translation>La réponse HAR sélectionnée utilise un jeu de caractères non pris en charge&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The selected HAR response text is not valid UTF-8.</source>
        <translation>Le texte de la réponse HAR sélectionnée n’est pas de l’UTF-8 valide.</translation>
    </message>
    <message>
        <source>The selected HAR response contains text that cannot be represented as %1 bytes.</source>
        <translation>La réponse HAR sélectionnée contient du texte qui ne peut pas être représenté en octets %1.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>Le corps de la réponse HAR sélectionnée n’est pas disponible au téléchargement.</translation>
    </message>
    <message>
        <source>The selected HAR request is no longer available.</source>
        <translation>La requête HAR sélectionnée n’est plus disponible.</translation>
    </message>
    <message>
        <source>The response download path is empty or invalid.</source>
        <translation>Le chemin de téléchargement de la réponse est vide ou non valide.</translation>
    </message>
    <message>
        <source>The response body cannot replace its source HAR file.</source>
        <translation>Le corps de la réponse ne peut pas remplacer son fichier HAR source.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before exporting response data.</source>
        <translation>Le fichier HAR a changé après le chargement de sa liste de requêtes. Fermez puis rouvrez l’acquisition avant d’exporter les données de réponse.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available.</source>
        <translation>Le corps de la réponse HAR sélectionnée n’est pas disponible.</translation>
    </message>
    <message>
        <source>The selected HAR response uses unsupported content encoding: %1.</source>
        <translation>La réponse HAR sélectionnée utilise un encodage de contenu non pris en charge&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The selected binary HAR response has no base64 encoding, so its original bytes cannot be reconstructed safely.</source>
        <translation>La réponse HAR binaire sélectionnée n’a pas d’encodage base64&#xa0;; ses octets d’origine ne peuvent donc pas être reconstitués de manière sûre.</translation>
    </message>
    <message>
        <source>Could not open the response download file: %1</source>
        <translation>Impossible d’ouvrir le fichier de téléchargement de la réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is no longer available.</source>
        <translation>Le corps de la réponse HAR sélectionnée n’est plus disponible.</translation>
    </message>
    <message>
        <source>Could not finish saving the response body: %1</source>
        <translation>Impossible de terminer l’enregistrement du corps de la réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid UTF-8 text.</source>
        <translation>Le corps de la réponse HAR sélectionnée n’est pas un texte UTF-8 valide.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid %1 text.</source>
        <translation>Le corps de la réponse HAR sélectionnée n’est pas un texte %1 valide.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before viewing response data.</source>
        <translation>Le fichier HAR a changé après le chargement de sa liste de requêtes. Fermez puis rouvrez l’acquisition avant d’afficher les données de réponse.</translation>
    </message>
    <message>
        <source>[Response body is not available in this HAR entry.]</source>
        <translation>[Le corps de la réponse n’est pas disponible dans cette entrée HAR.]</translation>
    </message>
    <message>
        <source>The selected HAR request does not contain a response content object.</source>
        <translation>La requête HAR sélectionnée ne contient pas d’objet de contenu de réponse.</translation>
    </message>
    <message>
        <source>[Response body is not available; capture state: %1.]</source>
        <translation>[Le corps de la réponse n’est pas disponible&#xa0;; état de la capture&#xa0;: %1.]</translation>
    </message>
    <message>
        <source>[Binary response body; base64 preview]
</source>
        <translation>[Corps de réponse binaire&#xa0;; aperçu base64]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); base64 preview]
</source>
        <translation>[Corps de réponse binaire (%1)&#xa0;; aperçu base64]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); no safe text preview is available.]</source>
        <translation>[Corps de réponse binaire (%1)&#xa0;; aucun aperçu texte sûr n’est disponible.]</translation>
    </message>
    <message>
        <source>HAR response data is not available until the HAR file is loaded.</source>
        <translation>Les données de réponse HAR ne sont pas disponibles tant que le fichier HAR n’est pas chargé.</translation>
    </message>
    <message>
        <source>Not enough memory to review the selected HAR response body.</source>
        <translation>Mémoire insuffisante pour examiner le corps de la réponse HAR sélectionnée.</translation>
    </message>
    <message>
        <source>HAR response-body parsing failed unexpectedly.</source>
        <translation>L’analyse du corps de la réponse HAR a échoué de manière inattendue.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is missing a request or response object.</source>
        <translation>HAR non valide&#xa0;: il manque à l’entrée %1 un objet request ou response.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 has invalid required fields.</source>
        <translation>HAR non valide&#xa0;: l’entrée %1 a des champs obligatoires non valides.</translation>
    </message>
    <message>
        <source>Invalid HAR: the root value is not an object.</source>
        <translation>HAR non valide&#xa0;: la valeur racine n’est pas un objet.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is missing.</source>
        <translation>HAR non valide&#xa0;: l’objet log est manquant.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries array is missing.</source>
        <translation>HAR non valide&#xa0;: le tableau log.entries est manquant.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is duplicated.</source>
        <translation>HAR non valide&#xa0;: l’objet log est en double.</translation>
    </message>
    <message>
        <source>HAR contains more than 100,000 entries and cannot be reviewed safely.</source>
        <translation>Le HAR contient plus de 100 000 entrées et ne peut pas être examiné de manière sûre.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries is duplicated.</source>
        <translation>HAR non valide&#xa0;: log.entries est en double.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is not an object.</source>
        <translation>HAR non valide&#xa0;: l’entrée %1 n’est pas un objet.</translation>
    </message>
    <message>
        <source>Could not process the selected HAR response body.</source>
        <translation>Impossible de traiter le corps de la réponse HAR sélectionnée.</translation>
    </message>
    <message>
        <source>Could not finish processing the selected HAR response body.</source>
        <translation>Impossible de terminer le traitement du corps de la réponse HAR sélectionnée.</translation>
    </message>
    <message>
        <source>Invalid HAR: response content.text is duplicated.</source>
        <translation>HAR non valide&#xa0;: content.text de la réponse est en double.</translation>
    </message>
    <message>
        <source>HAR file path is empty or invalid.</source>
        <translation>Le chemin du fichier HAR est vide ou non valide.</translation>
    </message>
    <message>
        <source>HAR file is not available or readable: %1</source>
        <translation>Le fichier HAR n’est pas disponible ou n’est pas lisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>HAR file is empty: %1</source>
        <translation>Le fichier HAR est vide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not open HAR file: %1</source>
        <translation>Impossible d’ouvrir le fichier HAR&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not read HAR file: %1</source>
        <translation>Impossible de lire le fichier HAR&#xa0;: %1</translation>
    </message>
    <message>
        <source>HAR file changed while it was being read.</source>
        <translation>Le fichier HAR a changé pendant sa lecture.</translation>
    </message>
    <message>
        <source>The HAR file changed after it was loaded.</source>
        <translation>Le fichier HAR a changé après son chargement.</translation>
    </message>
    <message>
        <source>Invalid HAR JSON at byte %1: %2</source>
        <translation>JSON HAR non valide à l’octet %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Invalid HAR JSON: incomplete document.</source>
        <translation>JSON HAR non valide&#xa0;: document incomplet.</translation>
    </message>
    <message>
        <source>The response is being read.</source>
        <translation>La réponse est en cours de lecture.</translation>
    </message>
    <message>
        <source>The body of this response was not stored.</source>
        <translation>Le corps de cette réponse n’a pas été stocké.</translation>
    </message>
</context>
<context>
    <name>I2pSession</name>
    <message>
        <source>I2P: connecting to the network...</source>
        <translation>I2P&#xa0;: connexion au réseau...</translation>
    </message>
    <message>
        <source>I2P could not start or stopped unexpectedly.</source>
        <translation>I2P n’a pas pu démarrer ou s’est arrêté de manière inattendue.</translation>
    </message>
    <message>
        <source>I2P process exited (code %1). Retry the connection.</source>
        <translation>Le processus I2P s’est terminé (code %1). Réessayez la connexion.</translation>
    </message>
    <message>
        <source>The previous I2P process is still stopping. Retry shortly.</source>
        <translation>Le processus I2P précédent est toujours en cours d’arrêt. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>I2P requires an available local port and a valid .i2p outproxy URL.</source>
        <translation>I2P nécessite un port local disponible et une URL d’outproxy .i2p valide.</translation>
    </message>
    <message>
        <source>The bundled i2pd %1 runtime is missing or incomplete.</source>
        <translation>L’environnement d’exécution i2pd %1 fourni est manquant ou incomplet.</translation>
    </message>
    <message>
        <source>Cannot create the I2P runtime directory.</source>
        <translation>Impossible de créer le répertoire d’exécution I2P.</translation>
    </message>
    <message>
        <source>Cannot create an isolated I2P session.</source>
        <translation>Impossible de créer une session I2P isolée.</translation>
    </message>
    <message>
        <source>No local ports are available for I2P.</source>
        <translation>Aucun port local n’est disponible pour I2P.</translation>
    </message>
    <message>
        <source>Cannot write I2P configuration.</source>
        <translation>Impossible d’écrire la configuration I2P.</translation>
    </message>
    <message>
        <source>I2P: starting...</source>
        <translation>I2P&#xa0;: démarrage...</translation>
    </message>
    <message>
        <source>Connection cancelled by the user.</source>
        <translation>Connexion annulée par l’utilisateur.</translation>
    </message>
    <message>
        <source>I2P connection cancelled.</source>
        <translation>Connexion I2P annulée.</translation>
    </message>
    <message>
        <source>I2P tunnels and the address book did not become ready within 5 minutes. Check network access and retry.</source>
        <translation>Les tunnels I2P et le carnet d’adresses ne sont pas devenus prêts dans les 5 minutes. Vérifiez l’accès au réseau et réessayez.</translation>
    </message>
    <message>
        <source>The owned I2P router is not running.</source>
        <translation>Le routeur I2P propre à l’application ne fonctionne pas.</translation>
    </message>
    <message>
        <source>I2P control connection was lost. Browsing has been stopped.</source>
        <translation>La connexion de contrôle I2P a été perdue. La navigation a été arrêtée.</translation>
    </message>
    <message>
        <source>The I2P router version does not match the bundled version.</source>
        <translation>La version du routeur I2P ne correspond pas à la version fournie.</translation>
    </message>
    <message>
        <source>The bundled I2P router does not support address book readiness. Update the I2P runtime.</source>
        <translation>Le routeur I2P fourni ne prend pas en charge l’état de disponibilité du carnet d’adresses. Mettez à jour l’environnement d’exécution I2P.</translation>
    </message>
    <message>
        <source>I2P tunnels became unavailable. Browsing has been stopped.</source>
        <translation>Les tunnels I2P sont devenus indisponibles. La navigation a été arrêtée.</translation>
    </message>
    <message>
        <source>I2P name resolution became unavailable. Browsing has been stopped.</source>
        <translation>La résolution de noms I2P est devenue indisponible. La navigation a été arrêtée.</translation>
    </message>
    <message>
        <source>Preparing the I2P address book...</source>
        <translation>Préparation du carnet d’adresses I2P...</translation>
    </message>
    <message>
        <source>I2P ready. Internet sites use the configured outproxy.</source>
        <translation>I2P prêt. Les sites Internet utilisent l’outproxy configuré.</translation>
    </message>
</context>
<context>
    <name>Kalvent</name>
    <message>
        <source>Download unencrypted</source>
        <translation>Télécharger non chiffré</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Taking
Full Pageshot</source>
        <translation>Capture de page
complète</translation>
    </message>
    <message>
        <source>Taking
Pageshot</source>
        <translation>Capture
de page</translation>
    </message>
    <message>
        <source>Taking
Screenshot</source>
        <translation>Capture
d’écran</translation>
    </message>
    <message>
        <source>Taking
Source Code</source>
        <translation>Capture du
code source</translation>
    </message>
    <message>
        <source>Insufficient disk space</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>Autoscroll is paused. Free disk space, then select Retry to continue. Close stops the current evidence and closes the acquisition, preserving the files already captured.</source>
        <translation>Le défilement automatique est suspendu. Libérez de l’espace disque, puis sélectionnez «&#xa0;Réessayer&#xa0;» pour continuer. «&#xa0;Fermer&#xa0;» arrête la preuve en cours et ferme l’acquisition, en conservant les fichiers déjà capturés.</translation>
    </message>
    <message>
        <source>Available: %1 GiB
Required reserve: %2 GiB
Location: %3</source>
        <translation>Disponible&#xa0;: %1 Gio
Réserve requise&#xa0;: %2 Gio
Emplacement&#xa0;: %3</translation>
    </message>
    <message>
        <source>Disk space could not be checked. Reconnect the acquisition drive and select Retry, or Close to end the acquisition.</source>
        <translation>L’espace disque n’a pas pu être vérifié. Reconnectez le disque d’acquisition et sélectionnez «&#xa0;Réessayer&#xa0;», ou «&#xa0;Fermer&#xa0;» pour mettre fin à l’acquisition.</translation>
    </message>
    <message>
        <source>Downloading
Video</source>
        <translation>Téléchargement
de la vidéo</translation>
    </message>
    <message>
        <source>Downloading
Video %1%</source>
        <translation>Téléchargement
de la vidéo %1%</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Unable to decrypt and save the file. Check the password, destination and available disk space.</source>
        <translation>Impossible de déchiffrer et d’enregistrer le fichier. Vérifiez le mot de passe, la destination et l’espace disque disponible.</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>Sélectionner le chemin</translation>
    </message>
    <message>
        <source>The selected response body is not available for download.</source>
        <translation>Le corps de réponse sélectionné n’est pas disponible au téléchargement.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>Le corps de la réponse HAR sélectionnée n’est pas disponible au téléchargement.</translation>
    </message>
    <message>
        <source>This HAR contains only the captured prefix of the response body. The complete original response cannot be recovered from this HAR.</source>
        <translation>Ce HAR ne contient que le début capturé du corps de la réponse. La réponse originale complète ne peut pas être récupérée à partir de ce HAR.</translation>
    </message>
    <message>
        <source>Missing bytes: %1</source>
        <translation>Octets manquants&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Partial HAR response</source>
        <translation>Réponse HAR partielle</translation>
    </message>
    <message>
        <source>Save captured response prefix</source>
        <translation>Enregistrer le début capturé de la réponse</translation>
    </message>
    <message>
        <source>Save raw response</source>
        <translation>Enregistrer la réponse brute</translation>
    </message>
    <message>
        <source>Choose a destination outside the acquisition folder. Original evidence must remain unchanged.</source>
        <translation>Choisissez une destination en dehors du dossier de l’acquisition. La preuve originale doit rester inchangée.</translation>
    </message>
    <message>
        <source>Closing Session</source>
        <translation>Fermeture de la session</translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <translation>Début&#xa0;: %1 Fin&#xa0;: %2</translation>
    </message>
    <message>
        <source>The captured exchanges could not be read completely: %1</source>
        <translation>Les échanges capturés n’ont pas pu être lus entièrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>Une acquisition est en cours. Terminez-la dans Quorvex avant d’éteindre, de redémarrer ou de vous déconnecter.</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>Le mot de passe était erroné. Saisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>The secure download archive cannot be read: it may be damaged. Nothing was saved.</source>
        <translation>L’archive du téléchargement sécurisé est illisible : elle est peut-être endommagée. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>The decrypted file could not be written to %1. Nothing was saved.</source>
        <translation>Le fichier déchiffré n’a pas pu être écrit dans %1. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file could not be saved to %1.</source>
        <translation>Le fichier n’a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>The response body could not be saved to %1.</source>
        <translation>Le corps de la réponse n’a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>The HAR response body could not be saved to %1.</source>
        <translation>Le corps de la réponse HAR n’a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Fichier non enregistré</translation>
    </message>
    <message>
        <source>DOWNLOAD FINISHED</source>
        <translation>TÉLÉCHARGEMENT TERMINÉ</translation>
    </message>
    <message>
        <source>The unencrypted file was written to:
%1</source>
        <translation>Le fichier non chiffré a été écrit dans :
%1</translation>
    </message>
    <message>
        <source>The download could not be saved to %1.</source>
        <translation>Le téléchargement n’a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>This acquisition differs from what its sealing recorded: the last check of it found it altered.</source>
        <translation>Cette acquisition diffère de ce que son scellement a enregistré&#xa0;: sa dernière vérification l’a trouvée altérée.</translation>
    </message>
    <message>
        <source>The details of that check name the files that differ.</source>
        <translation>Les détails de cette vérification nomment les fichiers qui diffèrent.</translation>
    </message>
    <message>
        <source>The files that differ:</source>
        <translation>Les fichiers qui diffèrent&#xa0;:</translation>
    </message>
    <message>
        <source>More files that differ: %1</source>
        <translation>Autres fichiers qui diffèrent&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MailCaptureArea</name>
    <message>
        <source>Start Date:</source>
        <translation>Date de début&#xa0;:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Date de fin&#xa0;:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Définir la date de début</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Définir la date de fin</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>MailController</name>
    <message>
        <source>%3 Total: %1 Filtered: %2</source>
        <translation>%3 Total&#xa0;: %1 Filtrés&#xa0;: %2</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>Logging
In...</source>
        <translation>Connexion
en cours...</translation>
    </message>
    <message>
        <source>Counting Mail in Folders %1 from %2</source>
        <translation>Comptage des e-mails dans les dossiers %1 sur %2</translation>
    </message>
    <message>
        <source>Counting
Mail</source>
        <translation>Comptage
des e-mails</translation>
    </message>
    <message>
        <source>Fetching Mail Headers...</source>
        <translation>Récupération des en-têtes des e-mails...</translation>
    </message>
    <message>
        <source>Fetching
Mail</source>
        <translation>Récupération
des e-mails</translation>
    </message>
    <message>
        <source>Loading fetched Mail Headers...</source>
        <translation>Chargement des en-têtes d’e-mails récupérés...</translation>
    </message>
    <message>
        <source>Fetching Mail Headers failed</source>
        <translation>Échec de la récupération des en-têtes des e-mails</translation>
    </message>
    <message>
        <source>Fetching Mail Headers in Folders %1 from %2</source>
        <translation>Récupération des en-têtes des e-mails dans les dossiers %1 sur %2</translation>
    </message>
    <message>
        <source>Fetching Mail Headers %1 from %2</source>
        <translation>Récupération des en-têtes des e-mails %1 sur %2</translation>
    </message>
    <message>
        <source>Canceling after current email...</source>
        <translation>Annulation après l’e-mail en cours...</translation>
    </message>
    <message>
        <source>Stopping after current email...</source>
        <translation>Arrêt après l’e-mail en cours...</translation>
    </message>
    <message>
        <source>Downloading Mail %1 from %2</source>
        <translation>Téléchargement de l’e-mail %1 sur %2</translation>
    </message>
    <message>
        <source>Downloading
Mail</source>
        <translation>Téléchargement
des e-mails</translation>
    </message>
    <message>
        <source>%1 of %2 marked mails not acquired</source>
        <translation>%1 des %2 e-mails marqués n’ont pas été acquis</translation>
    </message>
    <message>
        <source>The start date %1 is after the end date %2: no mail lies between them. Set the dates again to search.</source>
        <translation>La date de début %1 est postérieure à la date de fin %2 : aucun e-mail ne se trouve entre elles. Définissez à nouveau les dates pour rechercher.</translation>
    </message>
    <message>
        <source>This mail was acquired already, as the evidence %1 at %2: it is not downloaded again.

Email Server ID: %3
Email Subject: %4</source>
        <translation>Cet e-mail a déjà été acquis, comme la preuve %1 le %2 : il n’est pas téléchargé à nouveau.

ID de l’e-mail sur le serveur : %3
Objet de l&apos;e-mail : %4</translation>
    </message>
</context>
<context>
    <name>MailProgress</name>
    <message>
        <source>CANCELING...</source>
        <translation>ANNULATION...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>ARRÊT EN COURS...</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊTER</translation>
    </message>
</context>
<context>
    <name>MailTableModel</name>
    <message>
        <source>Mark</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>TimeStamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Preuve</translation>
    </message>
</context>
<context>
    <name>Message</name>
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
    <name>NotificationBox</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
</context>
<context>
    <name>PageShotOptions</name>
    <message>
        <source>Page Shot Options</source>
        <translation>Options de capture de page</translation>
    </message>
    <message>
        <source>Page Shots</source>
        <translation>Captures de page</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Code source</translation>
    </message>
    <message>
        <source>Expand comment/replies</source>
        <translation>Déplier les commentaires/réponses</translation>
    </message>
    <message>
        <source>Download documents</source>
        <translation>Télécharger les documents</translation>
    </message>
    <message>
        <source>Close Acquisition when done</source>
        <translation>Fermer l’acquisition une fois terminé</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>Sens du défilement</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intelligent</translation>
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
        <source>CANCEL</source>
        <translation>ANNULER</translation>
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
        <translation>Mode de capture de page</translation>
    </message>
    <message>
        <source>WYSIWYG</source>
        <translation>WYSIWYG</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Expérimental</translation>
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
    <name>PageShotProgress</name>
    <message>
        <source>Capturing page evidence</source>
        <translation>Capture des preuves de la page</translation>
    </message>
    <message>
        <source>Source Length:</source>
        <translation>Longueur de la source&#xa0;:</translation>
    </message>
    <message>
        <source>Images Taken:</source>
        <translation>Images prises&#xa0;:</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(arrêté)</translation>
    </message>
    <message>
        <source>Expanding comments</source>
        <translation>Dépliage des commentaires</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>ARRÊT EN COURS...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊTER</translation>
    </message>
    <message>
        <source>Content height: %1 pixels</source>
        <translation>Hauteur du contenu&#xa0;: %1 pixels</translation>
    </message>
    <message>
        <source>Waiting for content to load: %1 active spinners</source>
        <translation>En attente du chargement du contenu&#xa0;: %1 indicateurs de chargement actifs</translation>
    </message>
</context>
<context>
    <name>PageShotRadial</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
</context>
<context>
    <name>PickerOverlay</name>
    <message>
        <source>Element not found under the mouse pointer</source>
        <translation>Aucun élément trouvé sous le pointeur de la souris</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Sélectionner un point</translation>
    </message>
</context>
<context>
    <name>ProxyStartupWindow</name>
    <message>
        <source>Connecting via %1...</source>
        <translation>Connexion via %1...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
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
        <source>The page is no longer available. Please try again.</source>
        <translation>La page n’est plus disponible. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Waiting for cookie consent</source>
        <translation>En attente du consentement aux cookies</translation>
    </message>
    <message>
        <source>Preparing page capture at 100% zoom</source>
        <translation>Préparation de la capture de page avec un zoom de 100 %</translation>
    </message>
    <message>
        <source>The page did not become ready at 100% zoom. No evidence was created. Please try again.</source>
        <translation>La page n’est pas devenue prête avec un zoom de 100 %. Aucune preuve n’a été créée. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>RRRaw</name>
    <message>
        <source>[Response preview truncated]

</source>
        <translation>[Aperçu de la réponse tronqué]

</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>En-têtes</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>REQUÊTE</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>RÉPONSE</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Réponse brute</translation>
    </message>
    <message>
        <source>Save the raw response</source>
        <translation>Enregistrer la réponse brute</translation>
    </message>
    <message>
        <source>The selected exchange has no response to save.</source>
        <translation>L’échange sélectionné n’a pas de réponse à enregistrer.</translation>
    </message>
</context>
<context>
    <name>RRTableModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>MIME</source>
        <translation>MIME</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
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
        <translation>ID stable</translation>
    </message>
    <message>
        <source>Run ID</source>
        <translation>ID d&apos;exécution</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Type d’événement</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>JSON DE L’ENREGISTREMENT DE PREUVE (MIS EN FORME)</translation>
    </message>
    <message>
        <source>EVIDENCE IDENTITY</source>
        <translation>IDENTITÉ DE LA PREUVE</translation>
    </message>
    <message>
        <source>Evidence row ID</source>
        <translation>ID de ligne de la preuve</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>ID de la preuve</translation>
    </message>
    <message>
        <source>Chain-of-custody event ID</source>
        <translation>ID d&apos;événement de la chaîne de traçabilité</translation>
    </message>
    <message>
        <source>Evidence type</source>
        <translation>Type de preuve</translation>
    </message>
    <message>
        <source>Parent type</source>
        <translation>Type parent</translation>
    </message>
    <message>
        <source>EVIDENCE ARTIFACT</source>
        <translation>ARTEFACT DE LA PREUVE</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Chemin du fichier</translation>
    </message>
    <message>
        <source>URL 2</source>
        <translation>URL 2</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Titre de la page</translation>
    </message>
    <message>
        <source>Page title 2</source>
        <translation>Titre de la page 2</translation>
    </message>
    <message>
        <source>User agent</source>
        <translation>Agent utilisateur</translation>
    </message>
    <message>
        <source>User agent 2</source>
        <translation>Agent utilisateur 2</translation>
    </message>
    <message>
        <source>INTEGRITY</source>
        <translation>INTÉGRITÉ</translation>
    </message>
    <message>
        <source>CHAIN OF CUSTODY</source>
        <translation>CHAÎNE DE TRAÇABILITÉ</translation>
    </message>
    <message>
        <source>DATABASE RECORD (FORMATTED)</source>
        <translation>ENREGISTREMENT DE LA BASE DE DONNÉES (FORMATÉ)</translation>
    </message>
    <message>
        <source>TIMELINE EVENT</source>
        <translation>ÉVÉNEMENT DE LA CHRONOLOGIE</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>SOURCE RECORD</source>
        <translation>ENREGISTREMENT SOURCE</translation>
    </message>
    <message>
        <source>CERTIFICATE %1 (chain index %2)</source>
        <translation>CERTIFICAT %1 (index dans la chaîne %2)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Serial (hex)</source>
        <translation>Numéro de série (hex)</translation>
    </message>
    <message>
        <source>Subject display name</source>
        <translation>Nom affiché du sujet</translation>
    </message>
    <message>
        <source>Issuer display name</source>
        <translation>Nom affiché de l&apos;émetteur</translation>
    </message>
    <message>
        <source>Blacklisted</source>
        <translation>Sur liste noire</translation>
    </message>
    <message>
        <source>Self-signed</source>
        <translation>Auto-signé</translation>
    </message>
    <message>
        <source>Subject attributes</source>
        <translation>Attributs du sujet</translation>
    </message>
    <message>
        <source>Issuer attributes</source>
        <translation>Attributs de l&apos;émetteur</translation>
    </message>
    <message>
        <source>Alternative DNS names</source>
        <translation>Noms DNS alternatifs</translation>
    </message>
    <message>
        <source>Alternative email names</source>
        <translation>Adresses e-mail alternatives</translation>
    </message>
    <message>
        <source>Alternative IP addresses</source>
        <translation>Adresses IP alternatives</translation>
    </message>
    <message>
        <source>Public key algorithm</source>
        <translation>Algorithme de la clé publique</translation>
    </message>
    <message>
        <source>Public key length</source>
        <translation>Longueur de la clé publique</translation>
    </message>
    <message>
        <source>Public key type</source>
        <translation>Type de la clé publique</translation>
    </message>
    <message>
        <source>Public key PEM</source>
        <translation>Clé publique (PEM)</translation>
    </message>
    <message>
        <source>Public key DER (Base64)</source>
        <translation>Clé publique (DER, Base64)</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Extension %1</source>
        <translation>Extension %1</translation>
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
        <translation>IDENTITÉ DE L&apos;OBSERVATION</translation>
    </message>
    <message>
        <source>Schema version</source>
        <translation>Version du schéma</translation>
    </message>
    <message>
        <source>Record type</source>
        <translation>Type d&apos;enregistrement</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schéma</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Terminal status</source>
        <translation>Statut final</translation>
    </message>
    <message>
        <source>Source TLS info schema version</source>
        <translation>Version du schéma des informations TLS source</translation>
    </message>
    <message>
        <source>TLS CONNECTION</source>
        <translation>CONNEXION TLS</translation>
    </message>
    <message>
        <source>Certificate status</source>
        <translation>Statut du certificat</translation>
    </message>
    <message>
        <source>Certificate has error</source>
        <translation>Erreur de certificat</translation>
    </message>
    <message>
        <source>TLS protocol</source>
        <translation>Protocole TLS</translation>
    </message>
    <message>
        <source>Cipher suite</source>
        <translation>Suite de chiffrement</translation>
    </message>
    <message>
        <source>TLS version ID</source>
        <translation>ID de version TLS</translation>
    </message>
    <message>
        <source>Key exchange</source>
        <translation>Échange de clés</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Message authentication</source>
        <translation>Authentification des messages</translation>
    </message>
    <message>
        <source>Issued by known root</source>
        <translation>Émis par une racine connue</translation>
    </message>
    <message>
        <source>Public-key pinning bypassed</source>
        <translation>Épinglage de clé publique contourné</translation>
    </message>
    <message>
        <source>Client certificate sent</source>
        <translation>Certificat client envoyé</translation>
    </message>
    <message>
        <source>Encrypted ClientHello</source>
        <translation>ClientHello chiffré</translation>
    </message>
    <message>
        <source>Handshake type</source>
        <translation>Type de négociation</translation>
    </message>
    <message>
        <source>Handshake type (raw)</source>
        <translation>Type de négociation (brut)</translation>
    </message>
    <message>
        <source>Key exchange group</source>
        <translation>Groupe d&apos;échange de clés</translation>
    </message>
    <message>
        <source>Key exchange group (raw)</source>
        <translation>Groupe d&apos;échange de clés (brut)</translation>
    </message>
    <message>
        <source>Peer signature algorithm</source>
        <translation>Algorithme de signature du pair</translation>
    </message>
    <message>
        <source>Peer signature algorithm (raw)</source>
        <translation>Algorithme de signature du pair (brut)</translation>
    </message>
    <message>
        <source>Navigation ID</source>
        <translation>ID de navigation</translation>
    </message>
    <message>
        <source>Network error code</source>
        <translation>Code d&apos;erreur réseau</translation>
    </message>
    <message>
        <source>Connection info</source>
        <translation>Informations de connexion</translation>
    </message>
    <message>
        <source>Connection info (raw)</source>
        <translation>Informations de connexion (brut)</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Statut de la connexion</translation>
    </message>
    <message>
        <source>Remote endpoint</source>
        <translation>Point de terminaison distant</translation>
    </message>
    <message>
        <source>Navigation committed</source>
        <translation>Navigation validée</translation>
    </message>
    <message>
        <source>Error page</source>
        <translation>Page d&apos;erreur</translation>
    </message>
    <message>
        <source>Response cached</source>
        <translation>Réponse en cache</translation>
    </message>
    <message>
        <source>Fatal certificate error</source>
        <translation>Erreur de certificat fatale</translation>
    </message>
    <message>
        <source>Public-key hashes</source>
        <translation>Hachages des clés publiques</translation>
    </message>
    <message>
        <source>Public-key SHA-256 hashes</source>
        <translation>Hachages SHA-256 des clés publiques</translation>
    </message>
    <message>
        <source>Signed certificate timestamps</source>
        <translation>Horodatages de certificat signés</translation>
    </message>
    <message>
        <source>CT policy compliance</source>
        <translation>Conformité à la politique CT</translation>
    </message>
    <message>
        <source>OCSP response status</source>
        <translation>Statut de la réponse OCSP</translation>
    </message>
    <message>
        <source>OCSP revocation status</source>
        <translation>Statut de révocation OCSP</translation>
    </message>
    <message>
        <source>CERTIFICATE FINGERPRINTS</source>
        <translation>EMPREINTES DU CERTIFICAT</translation>
    </message>
    <message>
        <source>Leaf SHA-256</source>
        <translation>SHA-256 du certificat final</translation>
    </message>
    <message>
        <source>Verified chain SHA-256</source>
        <translation>SHA-256 de la chaîne vérifiée</translation>
    </message>
    <message>
        <source>Received chain SHA-256</source>
        <translation>SHA-256 de la chaîne reçue</translation>
    </message>
    <message>
        <source>Previous leaf SHA-256</source>
        <translation>SHA-256 du certificat final précédent</translation>
    </message>
    <message>
        <source>Previous chain SHA-256</source>
        <translation>SHA-256 de la chaîne précédente</translation>
    </message>
    <message>
        <source>VERIFIED CERTIFICATE CHAIN</source>
        <translation>CHAÎNE DE CERTIFICATS VÉRIFIÉE</translation>
    </message>
    <message>
        <source>RECEIVED CERTIFICATE CHAIN</source>
        <translation>CHAÎNE DE CERTIFICATS REÇUE</translation>
    </message>
    <message>
        <source>Original file name</source>
        <translation>Nom du fichier original</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observé</translation>
    </message>
    <message>
        <source>Effective</source>
        <translation>Valide depuis</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Expire le</translation>
    </message>
</context>
<context>
    <name>RecordWords</name>
    <message>
        <source>NONE</source>
        <translation>AUCUN</translation>
    </message>
    <message>
        <source>LAX</source>
        <translation>SOUPLE</translation>
    </message>
    <message>
        <source>STRICT</source>
        <translation>STRICT</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BASSE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MOYENNE</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>HAUTE</translation>
    </message>
    <message>
        <source>UNSET</source>
        <translation>NON DÉFINI</translation>
    </message>
    <message>
        <source>NON-SECURE</source>
        <translation>NON SÉCURISÉ</translation>
    </message>
    <message>
        <source>SECURE</source>
        <translation>SÉCURISÉ</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>SCRIPT</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>AUTRE</translation>
    </message>
</context>
<context>
    <name>RectangleSelector</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Redefine Area</source>
        <translation>Redéfinir la zone</translation>
    </message>
    <message>
        <source>Take Evidence</source>
        <translation>Prendre la preuve</translation>
    </message>
</context>
<context>
    <name>RendererCrashNotice</name>
    <message>
        <source>The page renderer crashed. Reload the affected page to continue.</source>
        <translation>Le moteur de rendu de la page a planté. Rechargez la page concernée pour continuer.</translation>
    </message>
    <message>
        <source>The page renderer crashed during evidence capture. Capture may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>Le moteur de rendu de la page a planté pendant la capture de la preuve. La capture est peut-être incomplète. Examinez la preuve avant de recharger la page concernée.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence capture has ended and the data captured before the crash was saved. The capture is incomplete. Reload the affected page to continue.</source>
        <translation>Le moteur de rendu de la page a planté. La capture de la preuve s’est terminée et les données capturées avant le plantage ont été enregistrées. La capture est incomplète. Rechargez la page concernée pour continuer.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence finalization failed. Existing files were retained, but the evidence package may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>Le moteur de rendu de la page a planté. La finalisation de la preuve a échoué. Les fichiers existants ont été conservés, mais le paquet de preuve est peut-être incomplet. Examinez la preuve avant de recharger la page concernée.</translation>
    </message>
</context>
<context>
    <name>ReviewDownloadsPage</name>
    <message>
        <source>Downloaded file not available</source>
        <translation>Fichier téléchargé indisponible</translation>
    </message>
    <message>
        <source>Summary file not available</source>
        <translation>Fichier récapitulatif indisponible</translation>
    </message>
    <message>
        <source>No file was downloaded in this acquisition.</source>
        <translation>Aucun fichier n&apos;a été téléchargé dans cette acquisition.</translation>
    </message>
</context>
<context>
    <name>ReviewEmailsPage</name>
    <message>
        <source>SOURCE</source>
        <translation>SOURCE</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>APERÇU</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(sans objet)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(sans date)</translation>
    </message>
    <message>
        <source>The HTML part of this mail is not beside it in the acquisition.</source>
        <translation>La partie HTML de cet e-mail n’est pas à côté de lui dans l’acquisition.</translation>
    </message>
    <message>
        <source>This mail has no HTML part: PREVIEW shows its text.</source>
        <translation>Cet e-mail n’a pas de partie HTML : APERÇU affiche son texte.</translation>
    </message>
</context>
<context>
    <name>ReviewFileNames</name>
    <message>
        <source>%1 (original name: %2)</source>
        <translation>%1 (nom d’origine : %2)</translation>
    </message>
</context>
<context>
    <name>ReviewResourcesPage</name>
    <message>
        <source>Network resource view (RR)</source>
        <translation>Vue des ressources réseau (RR)</translation>
    </message>
    <message>
        <source>Network resource view (HAR)</source>
        <translation>Vue des ressources réseau (HAR)</translation>
    </message>
    <message>
        <source>Network resource view</source>
        <translation>Vue des ressources réseau</translation>
    </message>
    <message>
        <source>Loading captured exchanges: %1</source>
        <translation>Chargement des échanges capturés&#xa0;: %1</translation>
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
        <translation>Rechercher l’horodatage, la méthode, l’URL, l’hôte, le statut ou le type</translation>
    </message>
    <message>
        <source>Search timestamp, method, status, MIME type, size or URL</source>
        <translation>Rechercher l’horodatage, la méthode, le statut, le type MIME, la taille ou l’URL</translation>
    </message>
</context>
<context>
    <name>ReviewSqlite</name>
    <message>
        <source>unknown SQLite error</source>
        <translation>erreur SQLite inconnue</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPage</name>
    <message>
        <source>Video not found or recorded due an internal error.</source>
        <translation>Vidéo introuvable ou non enregistrée en raison d’une erreur interne.</translation>
    </message>
    <message>
        <source>The user disabled the video recording for this acquisition.</source>
        <translation>L’utilisateur a désactivé l’enregistrement vidéo pour cette acquisition.</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPlayer</name>
    <message>
        <source>The video could not be played.</source>
        <translation>La vidéo n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The selected event is outside the available video duration.</source>
        <translation>L’événement sélectionné se situe en dehors de la durée vidéo disponible.</translation>
    </message>
    <message>
        <source>The requested video context interval is unavailable.</source>
        <translation>L’intervalle de contexte vidéo demandé est indisponible.</translation>
    </message>
    <message>
        <source>The video file path is unavailable.</source>
        <translation>Le chemin du fichier vidéo est indisponible.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>VOL</source>
        <translation>VOL</translation>
    </message>
    <message>
        <source>The video is playing.</source>
        <translation>La vidéo est en cours de lecture.</translation>
    </message>
    <message>
        <source>No video is loaded.</source>
        <translation>Aucune vidéo n’est chargée.</translation>
    </message>
    <message>
        <source>The video is not playing.</source>
        <translation>La vidéo n’est pas en cours de lecture.</translation>
    </message>
</context>
<context>
    <name>ReviewWindowLogic</name>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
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
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash</source>
        <translation>Empreinte SHA2_256 du fichier</translation>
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
        <translation>Déplacez la zone ou faites glisser ses bords, puis prenez-la avec le bouton appareil photo de la barre d’outils. Échap annule.</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>Faites glisser sur l’écran pour marquer la zone. Échap annule.</translation>
    </message>
</context>
<context>
    <name>ScrolledTreeView</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>SocialInfoDialog</name>
    <message>
        <source>Social info</source>
        <translation>Infos réseaux sociaux</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reading social information…</source>
        <translation>Lecture des informations de réseaux sociaux…</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>SocialInfoModel</name>
    <message>
        <source>The active page is not available.</source>
        <translation>La page active n’est pas disponible.</translation>
    </message>
    <message>
        <source>Social information could not be read.</source>
        <translation>Les informations de réseaux sociaux n’ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Social metadata rules are not available for this acquisition.</source>
        <translation>Les règles de métadonnées de réseaux sociaux ne sont pas disponibles pour cette acquisition.</translation>
    </message>
    <message>
        <source>Social information is not available for this page.</source>
        <translation>Les informations de réseaux sociaux ne sont pas disponibles pour cette page.</translation>
    </message>
    <message>
        <source>Social information capture timed out.</source>
        <translation>La capture des informations de réseaux sociaux a expiré.</translation>
    </message>
    <message>
        <source>The page changed while social information was being read.</source>
        <translation>La page a changé pendant la lecture des informations de réseaux sociaux.</translation>
    </message>
    <message>
        <source>No matching social post metadata was found.</source>
        <translation>Aucune métadonnée de publication sur les réseaux sociaux correspondante n’a été trouvée.</translation>
    </message>
</context>
<context>
    <name>StartupEndpointCheck</name>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>The service response is too large.</source>
        <translation>La réponse du service est trop volumineuse.</translation>
    </message>
    <message>
        <source>HTTP error %1.</source>
        <translation>Erreur HTTP %1.</translation>
    </message>
    <message>
        <source>Network error %1.</source>
        <translation>Erreur réseau %1.</translation>
    </message>
    <message>
        <source>The startup connection check timed out.</source>
        <translation>La vérification de la connexion de démarrage a expiré.</translation>
    </message>
    <message>
        <source>The startup configuration service address is invalid.</source>
        <translation>L’adresse du service de configuration de démarrage n’est pas valide.</translation>
    </message>
    <message>
        <source>Could not load startup configuration from %1: %2</source>
        <translation>Impossible de charger la configuration de démarrage depuis %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The startup configuration service returned invalid JSON.</source>
        <translation>Le service de configuration de démarrage a renvoyé un JSON non valide.</translation>
    </message>
    <message>
        <source>The startup configuration has no IP service addresses.</source>
        <translation>La configuration de démarrage ne contient aucune adresse de service IP.</translation>
    </message>
    <message>
        <source>The startup configuration contains an invalid IP service address.</source>
        <translation>La configuration de démarrage contient une adresse de service IP non valide.</translation>
    </message>
    <message>
        <source>The IP service returned invalid location data.</source>
        <translation>Le service IP a renvoyé des données de localisation non valides.</translation>
    </message>
    <message>
        <source>Could not contact IP service %1: %2</source>
        <translation>Impossible de contacter le service IP %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SummaryPreviewPane</name>
    <message>
        <source>Preview is not available for this file. Use Download in the file&apos;s context menu to save it.</source>
        <translation>L’aperçu n’est pas disponible pour ce fichier. Utilisez «&#xa0;Télécharger&#xa0;» dans le menu contextuel du fichier pour l’enregistrer.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Aperçu limité au premier Mio. Le fichier original n’est pas modifié.</translation>
    </message>
</context>
<context>
    <name>SummaryTextPreviewModel</name>
    <message>
        <source>The selected file is not an available local file in this acquisition.</source>
        <translation>Le fichier sélectionné n’est pas un fichier local disponible dans cette acquisition.</translation>
    </message>
    <message>
        <source>The selected file could not be opened.</source>
        <translation>Le fichier sélectionné n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The selected file could not be read.</source>
        <translation>Le fichier sélectionné n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The selected file could not be decoded as text.</source>
        <translation>Le fichier sélectionné n’a pas pu être décodé en tant que texte.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Ouvrir un ticket d’assistance</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Demander une nouvelle fonctionnalité</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Signaler un bogue</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>Ticket d’assistance</translation>
    </message>
    <message>
        <source>New Feature Request</source>
        <translation>Demande de nouvelle fonctionnalité</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Signaler un bogue</translation>
    </message>
</context>
<context>
    <name>TimelineDetailsDialog</name>
    <message>
        <source>COPY ALL</source>
        <translation>TOUT COPIER</translation>
    </message>
</context>
<context>
    <name>TimelineReview</name>
    <message>
        <source>Copying record %1 of %2…</source>
        <translation>Copie de l’enregistrement %1 sur %2…</translation>
    </message>
    <message>
        <source>Nothing was copied: %1 of %2 records could be read.</source>
        <translation>Rien n’a été copié : %1 enregistrements sur %2 ont pu être lus.</translation>
    </message>
    <message>
        <source>Complete record unavailable: %1</source>
        <translation>Enregistrement complet indisponible : %1</translation>
    </message>
</context>
<context>
    <name>TlsCertificateDetails</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;indisponible&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vide&gt;</translation>
    </message>
</context>
<context>
    <name>TlsCertificateReview</name>
    <message>
        <source>CERTIFICATE REVIEW MODEL UNAVAILABLE</source>
        <translation>MODÈLE D’EXAMEN DES CERTIFICATS INDISPONIBLE</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE NOT COLLECTED</source>
        <translation>PREUVES DE CERTIFICATS NON COLLECTÉES</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE COULD NOT BE READ</source>
        <translation>LES PREUVES DE CERTIFICATS N’ONT PAS PU ÊTRE LUES</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATE OBSERVATIONS</source>
        <translation>AUCUNE OBSERVATION DE CERTIFICAT TLS</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>AUCUN CERTIFICAT TLS DANS LA VUE</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES LOADED</source>
        <translation>AUCUN CERTIFICAT TLS CHARGÉ</translation>
    </message>
    <message>
        <source>The TLS certificate review model is not connected.</source>
        <translation>Le modèle d’examen des certificats TLS n’est pas connecté.</translation>
    </message>
    <message>
        <source>This acquisition does not contain a TLS certificate evidence database.</source>
        <translation>Cette acquisition ne contient pas de base de données de preuves de certificats TLS.</translation>
    </message>
    <message>
        <source>The certificate evidence database is missing data or is corrupt.</source>
        <translation>Des données manquent dans la base de données des preuves de certificats, ou elle est corrompue.</translation>
    </message>
    <message>
        <source>The evidence database is valid but contains no TLS certificate observations.</source>
        <translation>La base de données des preuves est valide, mais ne contient aucune observation de certificat TLS.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Modifiez ou effacez les filtres actifs pour voir d’autres observations.</translation>
    </message>
    <message>
        <source>No certificate records are available on the current page.</source>
        <translation>Aucun enregistrement de certificat n’est disponible sur la page actuelle.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Première observation</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Observé à nouveau</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Tous les profils</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divisé</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>Tous les hôtes</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Rechercher un hôte, une URL, un certificat ou une empreinte</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>Rechercher dans les observations de certificats TLS</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Effacer la recherche de certificats</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Filtre d’hôte</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtre d’événements</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtre de profil</translation>
    </message>
    <message>
        <source>TLS certificate observations in chronological order</source>
        <translation>Observations de certificats TLS par ordre chronologique</translation>
    </message>
    <message>
        <source>Certificate evidence unavailable</source>
        <translation>Preuves de certificats indisponibles</translation>
    </message>
    <message>
        <source>HOST UNAVAILABLE</source>
        <translation>HÔTE INDISPONIBLE</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validité</translation>
    </message>
    <message>
        <source>FULL TLS CERTIFICATE EVIDENCE</source>
        <translation>PREUVES COMPLÈTES DU CERTIFICAT TLS</translation>
    </message>
    <message>
        <source>SELECT A TLS CERTIFICATE OBSERVATION</source>
        <translation>SÉLECTIONNEZ UNE OBSERVATION DE CERTIFICAT TLS</translation>
    </message>
    <message>
        <source>Choose an observation from the chronological list to inspect the connection, both certificate chains and complete evidence JSON.</source>
        <translation>Choisissez une observation dans la liste chronologique pour examiner la connexion, les deux chaînes de certificats et le JSON complet de la preuve.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>TOUT COPIER</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Preuves complètes du certificat TLS</translation>
    </message>
    <message>
        <source>(subject unavailable)</source>
        <translation>(sujet indisponible)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 sur %n enregistrement correspondant chargé</numerusform>
            <numerusform>%1 sur %n enregistrements correspondants chargés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 sur %n enregistrement chargé</numerusform>
            <numerusform>%1 sur %n enregistrements chargés</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observé</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed TLS certificate observations</source>
        <translation>Copier les enregistrements complets de toutes les observations de certificats TLS de la liste</translation>
    </message>
    <message numerus="yes">
        <source>%n TLS certificate evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n enregistrement de preuve de certificat TLS copié dans le presse-papiers ; %1 d’entre eux sans leur enregistrement complet.</numerusform>
            <numerusform>%n enregistrements de preuve de certificat TLS copiés dans le presse-papiers ; %1 d’entre eux sans leur enregistrement complet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete TLS certificate evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n enregistrement de preuve de certificat TLS complet copié dans le presse-papiers.</numerusform>
            <numerusform>%n enregistrements de preuve de certificat TLS complets copiés dans le presse-papiers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TlsCertificateReviewModel</name>
    <message>
        <source>TLS certificate evidence database &apos;%1&apos; does not exist</source>
        <translation>La base de données de preuves de certificats TLS «&#xa0;%1&#xa0;» n’existe pas</translation>
    </message>
    <message>
        <source>Cannot open TLS certificate evidence database &apos;%1&apos; read-only: %2</source>
        <translation>Impossible d’ouvrir en lecture seule la base de données de preuves de certificats TLS «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for TLS certificate database &apos;%1&apos;: %2</source>
        <translation>Impossible d’activer le mode requête seule pour la base de données de certificats TLS «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; did not enter query-only mode</source>
        <translation>La base de données de certificats TLS «&#xa0;%1&#xa0;» n’est pas passée en mode requête seule</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; failed quick_check: %2</source>
        <translation>La base de données de certificats TLS «&#xa0;%1&#xa0;» a échoué à quick_check&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate schema version from &apos;%1&apos;: %2</source>
        <translation>Impossible de lire la version du schéma des certificats TLS depuis «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>La base de données de certificats TLS «&#xa0;%1&#xa0;» a une version de schéma %3 (%2)&#xa0;; la version prise en charge est %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>non prise en charge</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>future, non prise en charge</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate metadata from &apos;%1&apos;: %2</source>
        <translation>Impossible de lire les métadonnées des certificats TLS depuis «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has invalid artifact metadata</source>
        <translation>La base de données de certificats TLS «&#xa0;%1&#xa0;» a des métadonnées d’artefact non valides</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate schema in &apos;%1&apos;: %2</source>
        <translation>Impossible d’inspecter le schéma des certificats TLS dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required timeline columns</source>
        <translation>Il manque à la base de données de certificats TLS «&#xa0;%1&#xa0;» des colonnes de chronologie requises</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate child schema in &apos;%1&apos;: %2</source>
        <translation>Impossible d’inspecter le schéma enfant des certificats TLS dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required certificate columns</source>
        <translation>Il manque à la base de données de certificats TLS «&#xa0;%1&#xa0;» des colonnes de certificat requises</translation>
    </message>
    <message>
        <source>Cannot count TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>Impossible de compter les observations de certificats TLS dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>TLS certificate observation count in &apos;%1&apos; is outside the supported range</source>
        <translation>Le nombre d’observations de certificats TLS dans «&#xa0;%1&#xa0;» est hors de la plage prise en charge</translation>
    </message>
    <message>
        <source>Cannot prepare filtered TLS certificate count for &apos;%1&apos;: %2</source>
        <translation>Impossible de préparer le comptage filtré des certificats TLS pour «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>Impossible de compter les observations de certificats TLS filtrées dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Filtered TLS certificate count in &apos;%1&apos; is outside the supported range</source>
        <translation>Le nombre filtré de certificats TLS dans «&#xa0;%1&#xa0;» est hors de la plage prise en charge</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>Impossible de lire les hôtes des certificats TLS depuis «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>Impossible de terminer la lecture des hôtes des certificats TLS depuis «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare TLS certificate summaries for &apos;%1&apos;: %2</source>
        <translation>Impossible de préparer les résumés des certificats TLS pour «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate summaries from &apos;%1&apos;: %2</source>
        <translation>Impossible de lire les résumés des certificats TLS depuis «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>TLS certificate summary count changed while reading &apos;%1&apos;</source>
        <translation>Le nombre de résumés de certificats TLS a changé pendant la lecture de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>TLS certificate review row %1 is outside the loaded range</source>
        <translation>La ligne %1 de l’examen des certificats TLS est hors de la plage chargée</translation>
    </message>
    <message>
        <source>TLS certificate evidence database is unavailable</source>
        <translation>La base de données de preuves de certificats TLS est indisponible</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate record run &apos;%1&apos; sequence %2 from &apos;%3&apos;: %4</source>
        <translation>Impossible de lire l’enregistrement de certificat TLS, exécution «&#xa0;%1&#xa0;», séquence %2, depuis «&#xa0;%3&#xa0;»&#xa0;: %4</translation>
    </message>
    <message>
        <source>TLS certificate record identity is not unique in &apos;%1&apos;</source>
        <translation>L’identité de l’enregistrement de certificat TLS n’est pas unique dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>TLS certificate record contains invalid JSON in &apos;%1&apos;: %2</source>
        <translation>L’enregistrement de certificat TLS contient un JSON non valide dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>root is not an object</source>
        <translation>la racine n’est pas un objet</translation>
    </message>
</context>
<context>
    <name>TlsCertificateTimeline</name>
    <message>
        <source>%1 captured · %2 first observed · %3 reobserved · %4 changed</source>
        <translation>%1 capturés · %2 première observation · %3 observés à nouveau · %4 modifiés</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>Tous les hôtes</translation>
    </message>
    <message>
        <source>View cleared. The certificate evidence was not deleted.</source>
        <translation>Vue effacée. Les preuves de certificats n’ont pas été supprimées.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>«&#xa0;Effacer la vue&#xa0;» n’est pas disponible pour ce modèle d’enregistreur.</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Heure inconnue</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence copied to clipboard.</source>
        <translation>Preuves complètes du certificat TLS copiées dans le presse-papiers.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Première observation</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Observé à nouveau</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Tous les profils</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divisé</translation>
    </message>
    <message>
        <source>TLS CERTIFICATES</source>
        <translation>CERTIFICATS TLS</translation>
    </message>
    <message>
        <source>Close TLS certificates</source>
        <translation>Fermer les certificats TLS</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Rechercher un hôte, une URL, un certificat ou une empreinte</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>Rechercher dans les observations de certificats TLS</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Effacer la recherche de certificats</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Filtre d’hôte</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtre d’événements</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtre de profil</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>SUSPENDRE LE DÉFILEMENT AUTO</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>SUIVRE EN DIRECT (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>SUIVRE EN DIRECT</translation>
    </message>
    <message>
        <source>Pause automatic scrolling</source>
        <translation>Suspendre le défilement automatique</translation>
    </message>
    <message>
        <source>Follow live certificate observations</source>
        <translation>Suivre en direct les observations de certificats</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>EFFACER LA VUE</translation>
    </message>
    <message>
        <source>Clear certificate view</source>
        <translation>Effacer la vue des certificats</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Efface uniquement les lignes de l’interface&#xa0;; les preuves enregistrées restent intactes.</translation>
    </message>
    <message>
        <source>TLS certificate observations</source>
        <translation>Observations de certificats TLS</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>HÔTE</translation>
    </message>
    <message>
        <source>LEAF SUBJECT</source>
        <translation>SUJET DU CERTIFICAT FINAL</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUT</translation>
    </message>
    <message>
        <source>CERTIFICATE RECORDER NOT CONNECTED</source>
        <translation>ENREGISTREUR DE CERTIFICATS NON CONNECTÉ</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>AUCUN CERTIFICAT TLS DANS LA VUE</translation>
    </message>
    <message>
        <source>Pass the TLS certificate timeline model when showing this panel.</source>
        <translation>Transmettez le modèle de chronologie des certificats TLS lors de l’affichage de ce panneau.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Modifiez ou effacez les filtres actifs pour voir d’autres observations.</translation>
    </message>
    <message>
        <source>TLS certificate observations will appear here while browsing.</source>
        <translation>Les observations de certificats TLS apparaîtront ici pendant la navigation.</translation>
    </message>
    <message>
        <source>TLS CERTIFICATE DETAILS</source>
        <translation>DÉTAILS DU CERTIFICAT TLS</translation>
    </message>
    <message>
        <source>Close certificate details</source>
        <translation>Fermer les détails du certificat</translation>
    </message>
    <message>
        <source>TLS certificate observation details</source>
        <translation>Détails de l’observation du certificat TLS</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Preuves complètes du certificat TLS</translation>
    </message>
    <message>
        <source>Copy all TLS certificate details</source>
        <translation>Copier tous les détails du certificat TLS</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>démarrage</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>enregistrement</translation>
    </message>
    <message>
        <source>finalized</source>
        <translation>finalisé</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>FIRST OBSERVED</source>
        <translation>PREMIÈRE OBSERVATION</translation>
    </message>
    <message>
        <source>REOBSERVED</source>
        <translation>OBSERVÉ À NOUVEAU</translation>
    </message>
    <message>
        <source>CHANGED</source>
        <translation>MODIFIÉ</translation>
    </message>
    <message>
        <source>SUCCEEDED</source>
        <translation>RÉUSSI</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ÉCHOUÉ</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>ARRÊTÉ</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Émetteur</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>OBSERVÉ</translation>
    </message>
</context>
<context>
    <name>UA</name>
    <message>
        <source>Change User Agent</source>
        <translation>Changer le User-Agent</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>saisissez votre User-Agent</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Appuyez sur OK pour changer le User-Agent, ou sur Annuler pour revenir à la vue d’ensemble de l’affaire.</translation>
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
    <name>VideoProgress</name>
    <message>
        <source>Preparing video recorder</source>
        <translation>Préparation de l’enregistreur vidéo</translation>
    </message>
    <message>
        <source>Waiting for video recorder to initialize...</source>
        <translation>En attente de l’initialisation de l’enregistreur vidéo...</translation>
    </message>
</context>
<context>
    <name>WebArchiveModel</name>
    <message>
        <source>Unknown web archive provider: %1</source>
        <translation>Fournisseur d’archives web inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Start date must not be later than end date.</source>
        <translation>La date de début ne doit pas être postérieure à la date de fin.</translation>
    </message>
    <message>
        <source>Enter a complete HTTP or HTTPS URL.</source>
        <translation>Saisissez une URL HTTP ou HTTPS complète.</translation>
    </message>
    <message>
        <source>%1 must use YYYY-MM-DD.</source>
        <translation>%1 doit utiliser le format AAAA-MM-JJ.</translation>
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
        <translation>Le sélecteur de date n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The current page cannot be searched with %1.</source>
        <translation>La page actuelle ne peut pas être recherchée avec %1.</translation>
    </message>
    <message>
        <source>%1 search service is unavailable.</source>
        <translation>Le service de recherche %1 est indisponible.</translation>
    </message>
    <message>
        <source>Enter a valid HTTP or HTTPS page URL.</source>
        <translation>Saisissez une URL de page HTTP ou HTTPS valide.</translation>
    </message>
    <message>
        <source>Enter both dates in YYYY-MM-DD format.</source>
        <translation>Saisissez les deux dates au format AAAA-MM-JJ.</translation>
    </message>
    <message>
        <source>The From date cannot be later than the To date.</source>
        <translation>La date «&#xa0;Du&#xa0;» ne peut pas être postérieure à la date «&#xa0;Au&#xa0;».</translation>
    </message>
    <message>
        <source>WEB ARCHIVE</source>
        <translation>ARCHIVE WEB</translation>
    </message>
    <message>
        <source>Find and open an earlier version of the current page</source>
        <translation>Rechercher et ouvrir une version antérieure de la page actuelle</translation>
    </message>
    <message>
        <source>Close Web Archive</source>
        <translation>Fermer l’archive web</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>PAGE URL</source>
        <translation>URL DE LA PAGE</translation>
    </message>
    <message>
        <source>https://www.example.com/page</source>
        <translation>https://www.example.com/page</translation>
    </message>
    <message>
        <source>Page URL to search</source>
        <translation>URL de la page à rechercher</translation>
    </message>
    <message>
        <source>USE CURRENT PAGE</source>
        <translation>UTILISER LA PAGE ACTUELLE</translation>
    </message>
    <message>
        <source>Use current page URL</source>
        <translation>Utiliser l’URL de la page actuelle</translation>
    </message>
    <message>
        <source>FROM (UTC)</source>
        <translation>DU (UTC)</translation>
    </message>
    <message>
        <source>First capture date, inclusive, UTC</source>
        <translation>Première date de capture, incluse, UTC</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Définir la date de début</translation>
    </message>
    <message>
        <source>TO (UTC)</source>
        <translation>AU (UTC)</translation>
    </message>
    <message>
        <source>Last capture date, inclusive, UTC</source>
        <translation>Dernière date de capture, incluse, UTC</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Définir la date de fin</translation>
    </message>
    <message>
        <source>The range is inclusive. The default covers the last three months.</source>
        <translation>La plage est inclusive. Par défaut, elle couvre les trois derniers mois.</translation>
    </message>
    <message>
        <source>CANCEL SEARCH</source>
        <translation>ANNULER LA RECHERCHE</translation>
    </message>
    <message>
        <source>SEARCH SNAPSHOTS</source>
        <translation>RECHERCHER DES INSTANTANÉS</translation>
    </message>
    <message>
        <source>Cancel %1 search</source>
        <translation>Annuler la recherche %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Rechercher dans %1</translation>
    </message>
    <message>
        <source>No snapshots were found in this date range.</source>
        <translation>Aucun instantané n’a été trouvé dans cette plage de dates.</translation>
    </message>
    <message>
        <source>Enter a page URL to search %1.</source>
        <translation>Saisissez une URL de page pour rechercher dans %1.</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Plus anciens d’abord</translation>
    </message>
    <message>
        <source>More available</source>
        <translation>Autres résultats disponibles</translation>
    </message>
    <message>
        <source>Snapshots from %1</source>
        <translation>Instantanés de %1</translation>
    </message>
    <message>
        <source>Snapshot from %1 captured at %2</source>
        <translation>Instantané de %1 capturé le %2</translation>
    </message>
    <message>
        <source>Archived page</source>
        <translation>Page archivée</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OUVRIR</translation>
    </message>
    <message>
        <source>Open archived snapshot</source>
        <translation>Ouvrir l’instantané archivé</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>COMPARER</translation>
    </message>
    <message>
        <source>Compare archived snapshot with current page</source>
        <translation>Comparer l’instantané archivé avec la page actuelle</translation>
    </message>
    <message>
        <source>LOAD MORE</source>
        <translation>CHARGER PLUS</translation>
    </message>
    <message>
        <source>Load more %1 snapshots</source>
        <translation>Charger plus d’instantanés %1</translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n instantané</numerusform>
            <numerusform>%n instantanés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>New tab</source>
        <translation>Nouvel onglet</translation>
    </message>
</context>
<context>
    <name>WebTab</name>
    <message>
        <source>Change user agent</source>
        <translation>Changer le user-agent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nouvel onglet</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Aller à l’URL</translation>
    </message>
</context>
<context>
    <name>WebTabBar</name>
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
        <source>Scroll tabs left</source>
        <translation>Faire défiler les onglets vers la gauche</translation>
    </message>
    <message>
        <source>Scroll tabs right</source>
        <translation>Faire défiler les onglets vers la droite</translation>
    </message>
    <message>
        <source>No tab is open.</source>
        <translation>Aucun onglet n’est ouvert.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Une capture est en cours : attendez qu’elle se termine.</translation>
    </message>
    <message>
        <source>This tab has no earlier page.</source>
        <translation>Cet onglet n’a pas de page précédente.</translation>
    </message>
    <message>
        <source>This tab has no later page.</source>
        <translation>Cet onglet n’a pas de page suivante.</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Aller à l’URL</translation>
    </message>
</context>
<context>
    <name>WebTabButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Une capture est en cours : attendez qu’elle se termine.</translation>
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
