<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AcquisitionEvidence</name>
    <message>
        <source>Compressing
%1%</source>
        <translation>Comprimiendo
%1%</translation>
    </message>
    <message>
        <source>Hashing...</source>
        <translation>Calculando hash...</translation>
    </message>
    <message>
        <source>Integrity list failed. Existing evidence artifacts were preserved.</source>
        <translation>Error en la lista de integridad. Se conservaron los artefactos de evidencia existentes.</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Comprimiendo</translation>
    </message>
    <message>
        <source>Compression failed. Original evidence was preserved.</source>
        <translation>Error de compresión. Se conservó la evidencia original.</translation>
    </message>
    <message>
        <source>Creating
Report...</source>
        <translation>Creando
informe...</translation>
    </message>
    <message>
        <source>Final package compression failed. Component files were preserved.</source>
        <translation>Error en la compresión del paquete final. Se conservaron los archivos que lo componen.</translation>
    </message>
    <message>
        <source>Package validation failed. Original evidence was preserved.</source>
        <translation>Error en la validación del paquete. Se conservó la evidencia original.</translation>
    </message>
    <message>
        <source>Database write failed. Existing evidence artifacts were preserved.</source>
        <translation>Error de escritura en la base de datos. Se conservaron los artefactos de evidencia existentes.</translation>
    </message>
    <message>
        <source>Final
Steps...</source>
        <translation>Pasos
finales...</translation>
    </message>
    <message>
        <source>MSHTML...</source>
        <translation>MSHTML...</translation>
    </message>
    <message>
        <source>Dump
Images...</source>
        <translation>Volcando
imágenes...</translation>
    </message>
    <message>
        <source>Dump
Video/...</source>
        <translation>Volcando
vídeo/...</translation>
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
        <translation>Mapa del sitio...</translation>
    </message>
    <message>
        <source>Downloading
Dual...</source>
        <translation>Descargando
vista doble...</translation>
    </message>
    <message>
        <source>Splitting
to PDF...</source>
        <translation>Dividiendo
en PDF...</translation>
    </message>
    <message>
        <source>Domain information could not be saved: %1</source>
        <translation>No se pudo guardar la información del dominio: %1</translation>
    </message>
    <message>
        <source>Domain information could not be saved. Existing evidence artifacts were preserved.</source>
        <translation>No se pudo guardar la información del dominio. Se conservaron los artefactos de evidencia existentes.</translation>
    </message>
    <message>
        <source>Timestamp...</source>
        <translation>Sello de tiempo...</translation>
    </message>
</context>
<context>
    <name>AcquisitionHeader</name>
    <message>
        <source>EVIDENCE ID:</source>
        <translation>ID DE EVIDENCIA:</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>ID DE ADQ.:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>DURATION:</source>
        <translation>DURACIÓN:</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>HORA:</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationModel</name>
    <message>
        <source>Acquisition information could not be loaded.</source>
        <translation>No se pudo cargar la información de la adquisición.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationPanel</name>
    <message>
        <source>Acquisition Information</source>
        <translation>Información de la adquisición</translation>
    </message>
    <message>
        <source>Refresh Acquisition Information</source>
        <translation>Actualizar información de la adquisición</translation>
    </message>
    <message>
        <source>Close Acquisition Information</source>
        <translation>Cerrar información de la adquisición</translation>
    </message>
    <message>
        <source>Total disk usage</source>
        <translation>Uso total del disco</translation>
    </message>
    <message>
        <source>Disk space left</source>
        <translation>Espacio libre en disco</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>Evidencias</translation>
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
        <translation>TAMAÑO</translation>
    </message>
    <message>
        <source>Evidences in the current acquisition</source>
        <translation>Evidencias de la adquisición actual</translation>
    </message>
    <message>
        <source>No evidence has been collected yet.</source>
        <translation>Aún no se ha recopilado ninguna evidencia.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Social info</source>
        <translation>Información social</translation>
    </message>
</context>
<context>
    <name>AcquisitionPanel</name>
    <message>
        <source>Quorvex Browser</source>
        <translation>Navegador Quorvex</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>No se pudo iniciar la grabadora de vídeo; no se grabará vídeo.</translation>
    </message>
    <message>
        <source>Evidence comment</source>
        <translation>Comentario de la evidencia</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
</context>
<context>
    <name>AcquisitionStartupClient</name>
    <message>
        <source>The acquisition manager did not confirm startup readiness.</source>
        <translation>El gestor de adquisiciones no confirmó que el inicio estuviera listo.</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimeline</name>
    <message>
        <source>The artifact preview is unavailable.</source>
        <translation>La vista previa del artefacto no está disponible.</translation>
    </message>
    <message>
        <source>Cookie</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>TLS certificate</source>
        <translation>Certificado TLS</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Evidencia</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation>Grabación de vídeo</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Unknown UTC</source>
        <translation>UTC desconocida</translation>
    </message>
    <message>
        <source>The complete source record is unavailable.</source>
        <translation>El registro de origen completo no está disponible.</translation>
    </message>
    <message>
        <source>Complete timeline event details copied to clipboard.</source>
        <translation>Detalles completos del evento de la cronología copiados al portapapeles.</translation>
    </message>
    <message>
        <source>The artifact preview provider is unavailable.</source>
        <translation>El proveedor de vista previa de artefactos no está disponible.</translation>
    </message>
    <message>
        <source>The artifact preview could not be loaded.</source>
        <translation>No se pudo cargar la vista previa del artefacto.</translation>
    </message>
    <message>
        <source>No events available for this source</source>
        <translation>No hay eventos disponibles para esta fuente</translation>
    </message>
    <message>
        <source>Shown on timeline</source>
        <translation>Se muestra en la cronología</translation>
    </message>
    <message>
        <source>Hidden from timeline</source>
        <translation>Oculto en la cronología</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>TLS certificates</source>
        <translation>Certificados TLS</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>wheel to zoom · drag to pan</source>
        <translation>rueda para acercar · arrastrar para desplazar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Timeline zoom</source>
        <translation>Zoom de la cronología</translation>
    </message>
    <message>
        <source>Higher values show a shorter time span</source>
        <translation>Los valores más altos muestran un intervalo de tiempo más corto</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Fit the complete acquisition</source>
        <translation>Ajustar a toda la adquisición</translation>
    </message>
    <message>
        <source>%1 around event</source>
        <translation>%1 alrededor del evento</translation>
    </message>
    <message>
        <source>first %1 of recording</source>
        <translation>primeros %1 de la grabación</translation>
    </message>
    <message>
        <source>last %1 of recording</source>
        <translation>últimos %1 de la grabación</translation>
    </message>
    <message>
        <source>%1 · event %2 · clip %3–%4 · estimated UTC alignment</source>
        <translation>%1 · evento %2 · clip %3–%4 · alineación UTC estimada</translation>
    </message>
    <message>
        <source>LOADING ARTIFACT PREVIEW</source>
        <translation>CARGANDO VISTA PREVIA DEL ARTEFACTO</translation>
    </message>
    <message>
        <source>ARTIFACT INTEGRITY MISMATCH</source>
        <translation>DISCREPANCIA DE INTEGRIDAD DEL ARTEFACTO</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW UNAVAILABLE</source>
        <translation>VISTA PREVIA DEL ARTEFACTO NO DISPONIBLE</translation>
    </message>
    <message>
        <source>The evidence image could not be decoded.</source>
        <translation>No se pudo decodificar la imagen de la evidencia.</translation>
    </message>
    <message>
        <source>Selected evidence artifact preview</source>
        <translation>Vista previa del artefacto de evidencia seleccionado</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW</source>
        <translation>VISTA PREVIA DEL ARTEFACTO</translation>
    </message>
    <message>
        <source>Preview file: %1</source>
        <translation>Archivo de vista previa: %1</translation>
    </message>
    <message>
        <source>TRUNCATED</source>
        <translation>TRUNCADO</translation>
    </message>
    <message>
        <source>HASH VERIFIED</source>
        <translation>HASH VERIFICADO</translation>
    </message>
    <message>
        <source>Image preview of %1</source>
        <translation>Vista previa de imagen de %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence image preview</source>
        <translation>Vista previa de imagen de evidencia con hash verificado</translation>
    </message>
    <message>
        <source>Evidence image preview; no verification hash was available</source>
        <translation>Vista previa de imagen de evidencia; no había ningún hash de verificación disponible</translation>
    </message>
    <message>
        <source>Loading image preview…</source>
        <translation>Cargando la vista previa de la imagen…</translation>
    </message>
    <message>
        <source>Video artifact preview of %1</source>
        <translation>Vista previa del artefacto de vídeo de %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence video playback</source>
        <translation>Reproducción de vídeo de evidencia con hash verificado</translation>
    </message>
    <message>
        <source>Evidence video playback; no verification hash was available</source>
        <translation>Reproducción de vídeo de evidencia; no había ningún hash de verificación disponible</translation>
    </message>
    <message>
        <source>Plain text preview of %1</source>
        <translation>Vista previa en texto sin formato de %1</translation>
    </message>
    <message>
        <source>The displayed artifact text is truncated</source>
        <translation>El texto del artefacto mostrado está truncado</translation>
    </message>
    <message>
        <source>Complete artifact text</source>
        <translation>Texto completo del artefacto</translation>
    </message>
    <message>
        <source>EMPTY TEXT ARTIFACT</source>
        <translation>ARTEFACTO DE TEXTO VACÍO</translation>
    </message>
    <message>
        <source>The selected text artifact is empty</source>
        <translation>El artefacto de texto seleccionado está vacío</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE</source>
        <translation>CRONOLOGÍA DE LA ADQUISICIÓN</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE UNAVAILABLE</source>
        <translation>CRONOLOGÍA DE LA ADQUISICIÓN NO DISPONIBLE</translation>
    </message>
    <message>
        <source>The acquisition evidence database could not be read.</source>
        <translation>No se pudo leer la base de datos de evidencias de la adquisición.</translation>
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
        <translation>CONTEXTO</translation>
    </message>
    <message>
        <source>Events in timeline cluster</source>
        <translation>Eventos del grupo de la cronología</translation>
    </message>
    <message>
        <source>EVENT DETAILS</source>
        <translation>DETALLES DEL EVENTO</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VÍDEO</translation>
    </message>
    <message>
        <source>Show video for %1</source>
        <translation>Mostrar vídeo de %1</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAR TODO</translation>
    </message>
    <message>
        <source>Copy complete event details</source>
        <translation>Copiar todos los detalles del evento</translation>
    </message>
    <message>
        <source>Complete selected timeline event details</source>
        <translation>Detalles completos del evento seleccionado de la cronología</translation>
    </message>
    <message>
        <source>SELECT AN EVENT ON THE TIMELINE</source>
        <translation>SELECCIONE UN EVENTO EN LA CRONOLOGÍA</translation>
    </message>
    <message>
        <source>Choose a cookie event, runtime TLS certificate observation, video recording boundary, or primary evidence artifact to inspect its complete source record. Visual proximity does not by itself establish causality.</source>
        <translation>Elija un evento de cookie, una observación de certificado TLS en tiempo de ejecución, un límite de grabación de vídeo o un artefacto de evidencia principal para inspeccionar su registro de origen completo. La proximidad visual no establece por sí sola una relación de causalidad.</translation>
    </message>
    <message>
        <source>Activate to inspect complete event details</source>
        <translation>Active para inspeccionar todos los detalles del evento</translation>
    </message>
    <message>
        <source>Activate to show this event group as a table</source>
        <translation>Active para mostrar este grupo de eventos como tabla</translation>
    </message>
    <message>
        <source>VIDEO CONTEXT · %1</source>
        <translation>CONTEXTO DE VÍDEO · %1</translation>
    </message>
    <message>
        <source>Close video context</source>
        <translation>Cerrar contexto de vídeo</translation>
    </message>
    <message numerus="yes">
        <source>%n events · %1</source>
        <translation>
            <numerusform>%n evento · %1</numerusform>
            <numerusform>%n eventos · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n evento, %1</numerusform>
            <numerusform>%n eventos, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events
%1
Activate to show event table</source>
        <translation>
            <numerusform>%n evento
%1
Active para mostrar la tabla de eventos</numerusform>
            <numerusform>%n eventos
%1
Active para mostrar la tabla de eventos</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole acquisition is in view.</source>
        <translation>Se ve toda la adquisición.</translation>
    </message>
    <message>
        <source>The timeline shows its shortest time span.</source>
        <translation>La cronología muestra su intervalo de tiempo más corto.</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>OBSERVADO</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimelineModel</name>
    <message>
        <source>STARTED</source>
        <translation>INICIADA</translation>
    </message>
    <message>
        <source>ENDED</source>
        <translation>FINALIZADA</translation>
    </message>
    <message>
        <source>Chain of custody #%1</source>
        <translation>Cadena de custodia n.º %1</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Show URL</source>
        <translation>Mostrar URL</translation>
    </message>
    <message>
        <source>Show UAS</source>
        <translation>Mostrar agentes de usuario</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>Vista doble</translation>
    </message>
    <message>
        <source>Show Cookies</source>
        <translation>Mostrar cookies</translation>
    </message>
    <message>
        <source>Show Certs</source>
        <translation>Mostrar certificados</translation>
    </message>
</context>
<context>
    <name>AutoscrollFlows</name>
    <message>
        <source>No Scrollable elements found on this page.</source>
        <translation>No se encontraron elementos desplazables en esta página.</translation>
    </message>
    <message>
        <source>You are accessing an unsupported version of Telegram Web for autoscroll.
Please change to A version of Telegram and proceed with the acquisition.</source>
        <translation>Está accediendo a una versión de Telegram Web no compatible con el desplazamiento automático.
Cambie a la versión A de Telegram y continúe con la adquisición.</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Unable to start acquisition</source>
        <translation>No se puede iniciar la adquisición</translation>
    </message>
    <message>
        <source>Unable to save the Quorvex startup configuration.</source>
        <translation>No se puede guardar la configuración de inicio de Quorvex.</translation>
    </message>
    <message>
        <source>Quorvex services are unavailable.</source>
        <translation>Los servicios de Quorvex no están disponibles.</translation>
    </message>
    <message>
        <source>The acquisition has not started. Retry to check again, or Close to cancel.</source>
        <translation>La adquisición no se ha iniciado. Pulse Reintentar para volver a comprobarlo o Cerrar para cancelar.</translation>
    </message>
</context>
<context>
    <name>BrowserContextMenu</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Open Link in New Tab</source>
        <translation>Abrir enlace en una pestaña nueva</translation>
    </message>
    <message>
        <source>Copy Link URL</source>
        <translation>Copiar URL del enlace</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Copy Image URL</source>
        <translation>Copiar URL de la imagen</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Scroll Element</source>
        <translation>Desplazar elemento</translation>
    </message>
</context>
<context>
    <name>BrowserOptions</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Ir a la URL</translation>
    </message>
</context>
<context>
    <name>CaptureOptions</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Región manual</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Captura de página</translation>
    </message>
    <message>
        <source>Autoscroll Page</source>
        <translation>Desplazamiento automático de página</translation>
    </message>
    <message>
        <source>Autoscroll Element</source>
        <translation>Desplazamiento automático de elemento</translation>
    </message>
    <message>
        <source>Web Crawler</source>
        <translation>Rastreador web</translation>
    </message>
    <message>
        <source>Check Video</source>
        <translation>Comprobar vídeo</translation>
    </message>
    <message>
        <source>Video Checking...</source>
        <translation>Comprobando vídeo...</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Sin vídeo</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Descargar vídeo</translation>
    </message>
    <message>
        <source>Take a picture of the current app window
Shortcut: Ctrl+Alt+S</source>
        <translation>Capturar una imagen de la ventana actual de la aplicación
Atajo: Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Select a custom area of the app window to capture
Shortcut: Ctrl+Alt+R</source>
        <translation>Seleccionar un área personalizada de la ventana de la aplicación para capturarla
Atajo: Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Capture the page from the top to the current scroll position
Shortcut: Ctrl+Alt+P</source>
        <translation>Capturar la página desde el inicio hasta la posición de desplazamiento actual
Atajo: Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full page until the end
Shortcut: Ctrl+Alt+A</source>
        <translation>Desplazar automáticamente y capturar la página completa hasta el final
Atajo: Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full content of a scrollable element
Shortcut: Ctrl+Alt+E</source>
        <translation>Desplazar automáticamente y capturar todo el contenido de un elemento desplazable
Atajo: Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Capture pageshots of all links on the current page that belong to the same domain
Shortcut: Ctrl+Alt+W</source>
        <translation>Realizar capturas de todas las páginas enlazadas desde la página actual que pertenecen al mismo dominio
Atajo: Ctrl+Alt+W</translation>
    </message>
    <message>
        <source>Check whether the current page contains a downloadable video</source>
        <translation>Comprobar si la página actual contiene un vídeo descargable</translation>
    </message>
    <message>
        <source>Checking whether the current page contains a downloadable video</source>
        <translation>Comprobando si la página actual contiene un vídeo descargable</translation>
    </message>
    <message>
        <source>No downloadable video was found on the current page</source>
        <translation>No se encontró ningún vídeo descargable en la página actual</translation>
    </message>
    <message>
        <source>Download the video found on the current page</source>
        <translation>Descargar el vídeo encontrado en la página actual</translation>
    </message>
    <message>
        <source>The page is being searched for scrollable elements.</source>
        <translation>Se están buscando elementos desplazables en la página.</translation>
    </message>
    <message>
        <source>A dialog covers the page: capture it with Autoscroll Element.</source>
        <translation>Un cuadro de diálogo cubre la página: captúrelo con «Desplazamiento automático de elemento».</translation>
    </message>
    <message>
        <source>The page has no scrollable element to capture.</source>
        <translation>La página no tiene ningún elemento desplazable que capturar.</translation>
    </message>
    <message>
        <source>Videos are not checked or downloaded over I2P.</source>
        <translation>Los vídeos no se comprueban ni se descargan a través de I2P.</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMail</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Región manual</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMobile</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Región manual</translation>
    </message>
</context>
<context>
    <name>CaptureProblemNotices</name>
    <message>
        <source>The session goes on; the chain of custody and the report will name the failure. To capture the traffic, end this acquisition, fix the cause and start a new one.</source>
        <translation>La sesión continúa; la cadena de custodia y el informe indicarán el fallo. Para capturar el tráfico, finalice esta adquisición, corrija la causa e inicie una nueva.</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1: %2

The request and response bodies from then on are not stored, and the HAR entries hold none. The session goes on; the chain of custody and the report name the stop. To keep the bodies, end this acquisition, free disk space or fix the cause, and start a new one.</source>
        <translation>El almacén de tráfico dejó de escribir a las %1: %2

Los cuerpos de solicitudes y respuestas desde entonces no se guardan, y las entradas HAR no contienen ninguno. La sesión continúa; la cadena de custodia y el informe indican la parada. Para conservar los cuerpos, finalice esta adquisición, libere espacio en disco o corrija la causa, e inicie una nueva.</translation>
    </message>
    <message>
        <source>The traffic of a tab is not captured, from %1 (%2): %3

Its requests, responses and cookies are not in the HAR. The session goes on; the chain of custody and the report name the tab. To capture the page, close this tab and open its address with the New tab action.</source>
        <translation>El tráfico de una pestaña no se captura desde %1 (%2): %3

Sus solicitudes, respuestas y cookies no están en el HAR. La sesión continúa; la cadena de custodia y el informe indican la pestaña. Para capturar la página, cierre esta pestaña y abra su dirección con la acción Nueva pestaña.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: once the cause is fixed (free disk space, a folder that takes files), take the capture again.</source>
        <translation>La evidencia está incompleta y no se sella; la cadena de custodia indica el fallo. La sesión continúa: una vez corregida la causa (espacio libre en disco, una carpeta que admita archivos), vuelva a realizar la captura.</translation>
    </message>
    <message>
        <source>The case manager ended at %1, during this acquisition.

What was captured is kept: the case manager seals it as an interrupted acquisition when it starts again. The session ends now; start the case manager again to seal the acquisition.</source>
        <translation>El gestor de casos terminó a las %1, durante esta adquisición.

Lo capturado se conserva: el gestor de casos lo sella como una adquisición interrumpida cuando vuelva a iniciarse. La sesión termina ahora; inicie de nuevo el gestor de casos para sellar la adquisición.</translation>
    </message>
    <message>
        <source>The session goes on; the chain of custody names the failure. Search logs in again: mails can be listed and downloaded once the server accepts the login. To use other account values, end this acquisition and start a new one with them.</source>
        <translation>La sesión continúa; la cadena de custodia indica el fallo. Buscar vuelve a iniciar sesión: los correos se pueden listar y descargar cuando el servidor acepte el inicio de sesión. Para usar otros datos de cuenta, finalice esta adquisición e inicie una nueva con ellos.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: try the download again.</source>
        <translation>La evidencia está incompleta y no se sella; la cadena de custodia indica el fallo. La sesión continúa: vuelva a realizar la descarga.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure.</source>
        <translation>La evidencia está incompleta y no se sella; la cadena de custodia indica el fallo.</translation>
    </message>
    <message>
        <source>Nothing was captured of this address and no evidence was made of it; the chain of custody names why. The unattended capture goes on without it.</source>
        <translation>No se capturó nada de esta dirección ni se creó ninguna evidencia de ella; la cadena de custodia indica el motivo. La captura desatendida continúa sin ella.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody names each marked mail that was not acquired. The session goes on: once the server can be reached and accepts the login, mark those mails and download them again.</source>
        <translation>Los correos adquiridos antes se conservan, y la cadena de custodia nombra cada correo marcado que no se adquirió. La sesión continúa: cuando el servidor esté accesible y acepte el inicio de sesión, marque esos correos y descárguelos de nuevo.</translation>
    </message>
    <message>
        <source>No evidence was made of the video: the files recorded for it were removed, each named in the chain of custody. The session goes on.</source>
        <translation>No se creó ninguna evidencia del vídeo: se eliminaron los archivos registrados para él, cada uno nombrado en la cadena de custodia. La sesión continúa.</translation>
    </message>
    <message>
        <source>The pages captured before are kept, each as an evidence of its own; the chain of custody names the crawl&apos;s course. To capture the pages that were not visited, open them and take their captures, or start the crawl again.</source>
        <translation>Las páginas capturadas antes se conservan, cada una como una evidencia propia; la cadena de custodia indica el curso del rastreo. Para capturar las páginas no visitadas, ábralas y capture cada una, o inicie el rastreo de nuevo.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody and the errors file name each marked mail that was not acquired. The session ends: to acquire those mails, start a new acquisition and download them there.</source>
        <translation>Los correos adquiridos antes se conservan, y la cadena de custodia y el registro de errores de la adquisición nombran cada correo marcado que no se adquirió. La sesión termina: para adquirir esos correos, inicie una nueva adquisición y descárguelos en ella.</translation>
    </message>
</context>
<context>
    <name>ChainOfCustodyBox</name>
    <message>
        <source>Chain of Custody</source>
        <translation>Cadena de custodia</translation>
    </message>
</context>
<context>
    <name>Comment</name>
    <message>
        <source>Evidence comment</source>
        <translation>Comentario de la evidencia</translation>
    </message>
    <message>
        <source>Enter a comment</source>
        <translation>Introduzca un comentario</translation>
    </message>
    <message>
        <source>Enter - close dialog</source>
        <translation>Intro: cerrar el cuadro de diálogo</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Container</name>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>No se pudo iniciar la grabadora de vídeo; no se grabará vídeo.</translation>
    </message>
    <message>
        <source>Change User Agent</source>
        <translation>Cambiar agente de usuario</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>introduzca su agente de usuario</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Pulse Aceptar para cambiar el agente de usuario o Cancelar para volver a la vista general del caso.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Detener adquisición</translation>
    </message>
    <message>
        <source>Expand Web Archive</source>
        <translation>Expandir archivo web</translation>
    </message>
    <message>
        <source>Web Archive</source>
        <translation>Archivo web</translation>
    </message>
    <message>
        <source>Acquisition Info</source>
        <translation>Información de la adquisición</translation>
    </message>
</context>
<context>
    <name>ContainerMobile</name>
    <message>
        <source>Welcome
%1
%2</source>
        <translation>Bienvenido
%1
%2</translation>
    </message>
</context>
<context>
    <name>ContainerScreen</name>
    <message>
        <source>Starting recording</source>
        <translation>Iniciando la grabación</translation>
    </message>
    <message>
        <source>Finishing acquisition</source>
        <translation>Finalizando la adquisición</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Error en la captura de pantalla</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Region screenshot</source>
        <translation>Captura de región</translation>
    </message>
    <message>
        <source>Stop acquisition</source>
        <translation>Detener adquisición</translation>
    </message>
    <message>
        <source>The acquisition is ending.</source>
        <translation>La adquisición está terminando.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Hay una captura en curso: espere a que termine.</translation>
    </message>
    <message>
        <source>A region is being chosen.</source>
        <translation>Se está eligiendo una región.</translation>
    </message>
    <message>
        <source>The recording is starting.</source>
        <translation>La grabación se está iniciando.</translation>
    </message>
</context>
<context>
    <name>CookieDetailText</name>
    <message>
        <source>EVENT IDENTITY</source>
        <translation>IDENTIDAD DEL EVENTO</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Chromium change cause</source>
        <translation>Causa del cambio en Chromium</translation>
    </message>
    <message>
        <source>Metadata fidelity</source>
        <translation>Fidelidad de los metadatos</translation>
    </message>
    <message>
        <source>COOKIE IDENTITY AND PAYLOAD</source>
        <translation>IDENTIDAD Y CONTENIDO DE LA COOKIE</translation>
    </message>
    <message>
        <source>Name (full)</source>
        <translation>Nombre (completo)</translation>
    </message>
    <message>
        <source>Current value (full)</source>
        <translation>Valor actual (completo)</translation>
    </message>
    <message>
        <source>Previous value (full)</source>
        <translation>Valor anterior (completo)</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Path bytes (Base64)</source>
        <translation>Bytes de la ruta (Base64)</translation>
    </message>
    <message>
        <source>Equivalence key (Base64)</source>
        <translation>Clave de equivalencia (Base64)</translation>
    </message>
    <message>
        <source>Strict unique key (Base64)</source>
        <translation>Clave única estricta (Base64)</translation>
    </message>
    <message>
        <source>COOKIE ATTRIBUTES</source>
        <translation>ATRIBUTOS DE LA COOKIE</translation>
    </message>
    <message>
        <source>Session cookie</source>
        <translation>Cookie de sesión</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistente</translation>
    </message>
    <message>
        <source>Secure attribute</source>
        <translation>Atributo Secure</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>Secure efectivo</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Domain cookie</source>
        <translation>Cookie de dominio</translation>
    </message>
    <message>
        <source>Host cookie</source>
        <translation>Cookie de host</translation>
    </message>
    <message>
        <source>TIMESTAMPS</source>
        <translation>SELLOS DE TIEMPO</translation>
    </message>
    <message>
        <source>Created microseconds since Unix epoch</source>
        <translation>Creación en microsegundos desde la época Unix</translation>
    </message>
    <message>
        <source>Expires microseconds since Unix epoch</source>
        <translation>Caducidad en microsegundos desde la época Unix</translation>
    </message>
    <message>
        <source>Last access microseconds since Unix epoch</source>
        <translation>Último acceso en microsegundos desde la época Unix</translation>
    </message>
    <message>
        <source>Last update microseconds since Unix epoch</source>
        <translation>Última actualización en microsegundos desde la época Unix</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ORIGEN</translation>
    </message>
    <message>
        <source>Source scheme</source>
        <translation>Esquema de origen</translation>
    </message>
    <message>
        <source>Source port</source>
        <translation>Puerto de origen</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Tipo de origen</translation>
    </message>
    <message>
        <source>PARTITION KEY</source>
        <translation>CLAVE DE PARTICIÓN</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Particionada</translation>
    </message>
    <message>
        <source>Derived partition key</source>
        <translation>Clave de partición derivada</translation>
    </message>
    <message>
        <source>Top-level site</source>
        <translation>Sitio de nivel superior</translation>
    </message>
    <message>
        <source>Site debug string</source>
        <translation>Cadena de depuración del sitio</translation>
    </message>
    <message>
        <source>Site opaque</source>
        <translation>Sitio opaco</translation>
    </message>
    <message>
        <source>Has cross-site ancestor</source>
        <translation>Tiene un antecesor entre sitios</translation>
    </message>
    <message>
        <source>Has nonce</source>
        <translation>Tiene nonce</translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation>Nonce</translation>
    </message>
    <message>
        <source>From script</source>
        <translation>Desde script</translation>
    </message>
    <message>
        <source>Serializable</source>
        <translation>Serializable</translation>
    </message>
    <message>
        <source>Forbids unpartitioned access</source>
        <translation>Prohíbe el acceso no particionado</translation>
    </message>
    <message>
        <source>RECORDER DETAILS</source>
        <translation>DETALLES DEL GRABADOR</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>JSON DEL REGISTRO DE EVIDENCIA (CON FORMATO)</translation>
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
        <translation>Observado</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Caducidad</translation>
    </message>
    <message>
        <source>Last access</source>
        <translation>Último acceso</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Última actualización</translation>
    </message>
</context>
<context>
    <name>CookieReview</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;no disponible&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vacío&gt;</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos los eventos</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Agregada</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizada</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminada</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Escritura sin cambios</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Instantánea de inicio</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Todos los perfiles</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividido</translation>
    </message>
    <message>
        <source>All domains</source>
        <translation>Todos los dominios</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Buscar evento, perfil, dominio, nombre o valor de cookie</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Buscar eventos de cookies</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Borrar búsqueda de cookies</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Domain filter</source>
        <translation>Filtro de dominio</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtro de evento</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtro de perfil</translation>
    </message>
    <message>
        <source>Cookie events in chronological order</source>
        <translation>Eventos de cookies en orden cronológico</translation>
    </message>
    <message>
        <source>Cookie evidence unavailable</source>
        <translation>Evidencia de cookies no disponible</translation>
    </message>
    <message>
        <source>COOKIE EVIDENCE UNAVAILABLE</source>
        <translation>EVIDENCIA DE COOKIES NO DISPONIBLE</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>NO HAY EVENTOS DE COOKIES EN LA VISTA</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS</source>
        <translation>NO HAY EVENTOS DE COOKIES</translation>
    </message>
    <message>
        <source>Cookie review model is not available.</source>
        <translation>El modelo de revisión de cookies no está disponible.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Cambie o borre los filtros activos para ver otros eventos.</translation>
    </message>
    <message>
        <source>The database is valid but contains no semantic cookie events.</source>
        <translation>La base de datos es válida, pero no contiene eventos semánticos de cookies.</translation>
    </message>
    <message>
        <source>NO DOMAIN</source>
        <translation>SIN DOMINIO</translation>
    </message>
    <message>
        <source>Change cause</source>
        <translation>Causa del cambio</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>FULL COOKIE EVENT DETAILS</source>
        <translation>DETALLES COMPLETOS DEL EVENTO DE COOKIE</translation>
    </message>
    <message>
        <source>SELECT A COOKIE EVENT</source>
        <translation>SELECCIONE UN EVENTO DE COOKIE</translation>
    </message>
    <message>
        <source>Choose an event from the domain and time list to inspect its complete evidence record.</source>
        <translation>Elija un evento de la lista de dominios y horas para inspeccionar su registro de evidencia completo.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAR TODO</translation>
    </message>
    <message>
        <source>Complete cookie event details</source>
        <translation>Detalles completos del evento de cookie</translation>
    </message>
    <message>
        <source>No domain</source>
        <translation>Sin dominio</translation>
    </message>
    <message>
        <source>(unnamed cookie)</source>
        <translation>(cookie sin nombre)</translation>
    </message>
    <message>
        <source>UNSPECIFIED</source>
        <translation>SIN ESPECIFICAR</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 de %n registro coincidente cargado</numerusform>
            <numerusform>%1 de %n registros coincidentes cargados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 de %n registro cargado</numerusform>
            <numerusform>%1 de %n registros cargados</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observado</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed cookie events</source>
        <translation>Copiar los registros completos de todos los eventos de cookie de la lista</translation>
    </message>
    <message numerus="yes">
        <source>%n cookie evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n registro de evidencia de cookie copiado al portapapeles; %1 de ellos sin su registro completo.</numerusform>
            <numerusform>%n registros de evidencia de cookie copiados al portapapeles; %1 de ellos sin su registro completo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete cookie evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n registro de evidencia de cookie completo copiado al portapapeles.</numerusform>
            <numerusform>%n registros de evidencia de cookie completos copiados al portapapeles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieReviewModel</name>
    <message>
        <source>Cookie review database path is empty</source>
        <translation>La ruta de la base de datos de revisión de cookies está vacía</translation>
    </message>
    <message>
        <source>Cookie review database does not exist: &apos;%1&apos;</source>
        <translation>La base de datos de revisión de cookies no existe: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot open cookie review database &apos;%1&apos; read-only: %2</source>
        <translation>No se puede abrir en solo lectura la base de datos de revisión de cookies &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for cookie review database &apos;%1&apos;: %2</source>
        <translation>No se puede activar el modo de solo consulta para la base de datos de revisión de cookies &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; did not enter query-only mode</source>
        <translation>La base de datos de revisión de cookies &apos;%1&apos; no entró en modo de solo consulta</translation>
    </message>
    <message>
        <source>Cannot validate cookie review database &apos;%1&apos;: %2</source>
        <translation>No se puede validar la base de datos de revisión de cookies &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; failed quick_check: %2</source>
        <translation>La base de datos de revisión de cookies &apos;%1&apos; no superó quick_check: %2</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>sin resultado</translation>
    </message>
    <message>
        <source>Cannot read cookie review schema version from &apos;%1&apos;: %2</source>
        <translation>No se puede leer la versión del esquema de revisión de cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>La base de datos de revisión de cookies &apos;%1&apos; tiene la versión de esquema %3 (%2); la versión compatible es %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>no compatible</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>futura no compatible</translation>
    </message>
    <message>
        <source>Cannot inspect cookie review schema in &apos;%1&apos;: %2</source>
        <translation>No se puede inspeccionar el esquema de revisión de cookies en &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; lacks required timeline_records columns: %2</source>
        <translation>A la base de datos de revisión de cookies &apos;%1&apos; le faltan columnas obligatorias de timeline_records: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review metadata from &apos;%1&apos;: %2</source>
        <translation>No se pueden leer los metadatos de revisión de cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has an invalid artifact format &apos;%2&apos;</source>
        <translation>La base de datos de revisión de cookies &apos;%1&apos; tiene un formato de artefacto no válido &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has invalid metadata schema version &apos;%2&apos;</source>
        <translation>La base de datos de revisión de cookies &apos;%1&apos; tiene una versión de esquema de metadatos no válida &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Cannot count cookie events in &apos;%1&apos;: %2</source>
        <translation>No se pueden contar los eventos de cookies en &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>El número de eventos de cookies en &apos;%1&apos; está fuera del intervalo admitido</translation>
    </message>
    <message>
        <source>Cannot prepare filtered cookie event count for &apos;%1&apos;: %2</source>
        <translation>No se puede preparar el recuento filtrado de eventos de cookies para &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered cookie events in &apos;%1&apos;: %2</source>
        <translation>No se pueden contar los eventos de cookies filtrados en &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Filtered cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>El número filtrado de eventos de cookies en &apos;%1&apos; está fuera del intervalo admitido</translation>
    </message>
    <message>
        <source>Cannot read cookie domains from &apos;%1&apos;: %2</source>
        <translation>No se pueden leer los dominios de cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading cookie domains from &apos;%1&apos;: %2</source>
        <translation>No se puede terminar de leer los dominios de cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare cookie review summary query for &apos;%1&apos;: %2</source>
        <translation>No se puede preparar la consulta de resumen de revisión de cookies para &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review summaries from &apos;%1&apos;: %2</source>
        <translation>No se pueden leer los resúmenes de revisión de cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review summary cursor for &apos;%1&apos; is not available</source>
        <translation>El cursor de resumen de revisión de cookies para &apos;%1&apos; no está disponible</translation>
    </message>
    <message>
        <source>Cannot continue reading cookie summaries from &apos;%1&apos;: %2</source>
        <translation>No se puede continuar leyendo los resúmenes de cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; ended after %2 of %3 expected events</source>
        <translation>La base de datos de revisión de cookies &apos;%1&apos; terminó tras %2 de %3 eventos esperados</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; returned %2 of %3 requested events</source>
        <translation>La base de datos de revisión de cookies &apos;%1&apos; devolvió %2 de %3 eventos solicitados</translation>
    </message>
    <message>
        <source>Cookie review row %1 is outside the loaded range</source>
        <translation>La fila %1 de revisión de cookies está fuera del intervalo cargado</translation>
    </message>
    <message>
        <source>Cookie review database is not available</source>
        <translation>La base de datos de revisión de cookies no está disponible</translation>
    </message>
    <message>
        <source>Cannot prepare cookie detail query for &apos;%1&apos;: %2</source>
        <translation>No se puede preparar la consulta de detalles de cookies para &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie details from &apos;%1&apos;: %2</source>
        <translation>No se pueden leer los detalles de cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 is missing from &apos;%3&apos;</source>
        <translation>Falta en &apos;%3&apos; la secuencia %2 de la ejecución de eventos de cookies &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cookie event identity run &apos;%1&apos; sequence %2 is not unique in &apos;%3&apos;</source>
        <translation>La secuencia %2 de la ejecución de identidad de eventos de cookies &apos;%1&apos; no es única en &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 has invalid evidence JSON in &apos;%3&apos;: %4</source>
        <translation>La secuencia %2 de la ejecución de eventos de cookies &apos;%1&apos; tiene un JSON de evidencia no válido en &apos;%3&apos;: %4</translation>
    </message>
</context>
<context>
    <name>CookieTimeline</name>
    <message>
        <source>All domains</source>
        <translation>Todos los dominios</translation>
    </message>
    <message>
        <source>View cleared. The append-only evidence timeline was not deleted.</source>
        <translation>Vista borrada. No se eliminó la cronología de evidencias de solo anexado.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>La opción de borrar la vista no está disponible para este modelo de grabador.</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>PAUSAR DESPLAZAMIENTO AUTOMÁTICO</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>SEGUIR EN DIRECTO (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>SEGUIR EN DIRECTO</translation>
    </message>
    <message>
        <source>EXISTING</source>
        <translation>EXISTENTE</translation>
    </message>
    <message>
        <source>SNAPSHOT</source>
        <translation>INSTANTÁNEA</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Hora desconocida</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistente</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>Secure efectivo</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Caducidad</translation>
    </message>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;no disponible&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vacío&gt;</translation>
    </message>
    <message>
        <source>Complete cookie details copied to clipboard.</source>
        <translation>Detalles completos de la cookie copiados al portapapeles.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos los eventos</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Agregada</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizada</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminada</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Escritura sin cambios</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Instantánea de inicio</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Todos los perfiles</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividido</translation>
    </message>
    <message>
        <source>COOKIE TIMELINE</source>
        <translation>CRONOLOGÍA DE COOKIES</translation>
    </message>
    <message>
        <source>Close cookie timeline</source>
        <translation>Cerrar cronología de cookies</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Buscar evento, perfil, dominio, nombre o valor de cookie</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Buscar eventos de cookies</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Borrar búsqueda de cookies</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Cookie domain filter</source>
        <translation>Filtro de dominio de cookies</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtro de evento</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtro de perfil</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>BORRAR VISTA</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Solo borra las filas de la interfaz; la evidencia registrada permanece intacta.</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EVENTO</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PERFIL</translation>
    </message>
    <message>
        <source>DOMAIN</source>
        <translation>DOMINIO</translation>
    </message>
    <message>
        <source>COOKIE NAME</source>
        <translation>NOMBRE DE LA COOKIE</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <source>COOKIE RECORDER NOT CONNECTED</source>
        <translation>GRABADOR DE COOKIES NO CONECTADO</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>NO HAY EVENTOS DE COOKIES EN LA VISTA</translation>
    </message>
    <message>
        <source>Pass the cookieTimeline model when showing this panel.</source>
        <translation>Pase el modelo cookieTimeline al mostrar este panel.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Cambie o borre los filtros activos para ver otros eventos.</translation>
    </message>
    <message>
        <source>New cookie changes will appear here while browsing.</source>
        <translation>Los nuevos cambios de cookies aparecerán aquí mientras navega.</translation>
    </message>
    <message>
        <source>COOKIE EVENT DETAILS</source>
        <translation>DETALLES DEL EVENTO DE COOKIE</translation>
    </message>
    <message>
        <source>Close details</source>
        <translation>Cerrar detalles</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>AGREGADA</translation>
    </message>
    <message>
        <source>UPDATED</source>
        <translation>ACTUALIZADA</translation>
    </message>
    <message>
        <source>REMOVED</source>
        <translation>ELIMINADA</translation>
    </message>
    <message>
        <source>UNCHANGED</source>
        <translation>SIN CAMBIOS</translation>
    </message>
    <message>
        <source>MAIN</source>
        <translation>PRINCIPAL</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>DIVIDIDO</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Segura</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Particionada</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>OBSERVADO</translation>
    </message>
</context>
<context>
    <name>CrawlerOptions</name>
    <message>
        <source>Web Crawler</source>
        <translation>Rastreador web</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Rastreador</translation>
    </message>
    <message>
        <source>This mode loads and forensically acquires page shots for all pages linked from the current page.
The Crawler operates one level deep and only acquires pages within the same domain.</source>
        <translation>Este modo carga y adquiere de forma forense capturas de todas las páginas enlazadas desde la página actual.
El rastreador opera con un nivel de profundidad y solo adquiere páginas del mismo dominio.</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Rastreador de sitios de varias páginas</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.</source>
        <translation>Este modo está diseñado para adquirir capturas de páginas de sitios web con varias páginas consecutivas (normalmente sitios de anuncios clasificados).
Una vez seleccionado, el usuario debe indicar qué botón debe pulsar la herramienta para pasar a la página siguiente.</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Rastreador de sitios de productos de varias páginas</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.
If the page contains further links (tipically products links) then the tool will collect all the links and after the collection of all the pages,
the tool will go and collect one by one every product page.</source>
        <translation>Este modo está diseñado para adquirir capturas de páginas de sitios web con varias páginas consecutivas (normalmente sitios de anuncios clasificados).
Una vez seleccionado, el usuario debe indicar qué botón debe pulsar la herramienta para pasar a la página siguiente.
Si la página contiene más enlaces (normalmente enlaces a productos), la herramienta recopilará todos los enlaces y, tras recorrer todas las páginas,
visitará y adquirirá una a una cada página de producto.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>CrawlerProgress</name>
    <message>
        <source>Crawling...</source>
        <translation>Rastreando...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>DETENIENDO...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DETENER</translation>
    </message>
    <message>
        <source>Crawling %1/%2</source>
        <translation>Rastreando %1/%2</translation>
    </message>
</context>
<context>
    <name>CustomButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Hay una captura en curso: espere a que termine.</translation>
    </message>
</context>
<context>
    <name>CustomImage</name>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>This picture has no file to save.</source>
        <translation>Esta imagen no tiene ningún archivo que guardar.</translation>
    </message>
</context>
<context>
    <name>DateTimePick</name>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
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
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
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
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
</context>
<context>
    <name>DeviceAcquisitionWindow</name>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Detener adquisición</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Sello de tiempo</translation>
    </message>
    <message>
        <source>FileHash</source>
        <translation>Hash del archivo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Nombre de archivo</translation>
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
        <translation>Comentario:</translation>
    </message>
</context>
<context>
    <name>EvidenceBrowserPanel</name>
    <message>
        <source>Sorted ascending</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>Click to sort ascending</source>
        <translation>Haga clic para ordenar de forma ascendente</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>EVIDENCIAS</translation>
    </message>
    <message>
        <source>Loading evidence...</source>
        <translation>Cargando evidencias...</translation>
    </message>
    <message>
        <source>No evidence in this acquisition.</source>
        <translation>No hay evidencias en esta adquisición.</translation>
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
        <translation>Evidencias</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>ARCHIVOS</translation>
    </message>
    <message>
        <source>Loading files...</source>
        <translation>Cargando archivos...</translation>
    </message>
    <message>
        <source>Select evidence to see its files.</source>
        <translation>Seleccione una evidencia para ver sus archivos.</translation>
    </message>
    <message>
        <source>No files are available for this evidence.</source>
        <translation>No hay archivos disponibles para esta evidencia.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMAÑO</translation>
    </message>
    <message>
        <source>Evidence files</source>
        <translation>Archivos de la evidencia</translation>
    </message>
    <message>
        <source>File is not available.</source>
        <translation>El archivo no está disponible.</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Loading evidence files...</source>
        <translation>Cargando los archivos de la evidencia...</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>La vista previa no está disponible.</translation>
    </message>
    <message>
        <source>Select a file to preview.</source>
        <translation>Seleccione un archivo para ver su vista previa.</translation>
    </message>
    <message>
        <source>Error page:</source>
        <translation>Página de error:</translation>
    </message>
</context>
<context>
    <name>EvidenceFilePreview</name>
    <message>
        <source>This file is not available in the extracted acquisition.</source>
        <translation>Este archivo no está disponible en la adquisición extraída.</translation>
    </message>
    <message>
        <source>Preview is not available for this file type. You can save the original file using the download button.</source>
        <translation>La vista previa no está disponible para este tipo de archivo. Puede guardar el archivo original con el botón de descarga.</translation>
    </message>
    <message>
        <source>Select a file to preview</source>
        <translation>Seleccione un archivo para ver su vista previa</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>No se pudo cargar la imagen.</translation>
    </message>
    <message>
        <source>The PDF preview could not be initialized.</source>
        <translation>No se pudo inicializar la vista previa del PDF.</translation>
    </message>
    <message>
        <source>The MHTML preview could not be initialized.</source>
        <translation>No se pudo inicializar la vista previa del MHTML.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Vista previa limitada al primer MiB. El archivo original no se modifica.</translation>
    </message>
</context>
<context>
    <name>EvidenceMhtmlPreview</name>
    <message>
        <source>The MHTML file could not be loaded.</source>
        <translation>No se pudo cargar el archivo MHTML.</translation>
    </message>
    <message>
        <source>The MHTML archive is invalid and could not be displayed.</source>
        <translation>El archivo MHTML no es válido y no se pudo mostrar.</translation>
    </message>
</context>
<context>
    <name>EvidencePdfPreview</name>
    <message>
        <source>The PDF file could not be loaded.</source>
        <translation>No se pudo cargar el archivo PDF.</translation>
    </message>
</context>
<context>
    <name>EvidenceReview</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Abrir incidencia de soporte</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Cerrar revisión</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>ID DE ADQ.:</translation>
    </message>
    <message>
        <source>ACQ TIME STAMP:</source>
        <translation>SELLO DE TIEMPO DE ADQ.:</translation>
    </message>
    <message>
        <source>USER:</source>
        <translation>USUARIO:</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>SOPORTE</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RESUMEN</translation>
    </message>
    <message>
        <source>TIMELINE</source>
        <translation>CRONOLOGÍA</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>EVIDENCIAS</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VÍDEO</translation>
    </message>
    <message>
        <source>SCREENSHOTS</source>
        <translation>CAPTURAS DE PANTALLA</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>INFORME</translation>
    </message>
    <message>
        <source>COC</source>
        <translation>CDC</translation>
    </message>
    <message>
        <source>DOWNLOADS</source>
        <translation>DESCARGAS</translation>
    </message>
    <message>
        <source>RESOURCES</source>
        <translation>RECURSOS</translation>
    </message>
    <message>
        <source>CERTIFICATES</source>
        <translation>CERTIFICADOS</translation>
    </message>
    <message>
        <source>COOKIES</source>
        <translation>COOKIES</translation>
    </message>
    <message>
        <source>EMAILS</source>
        <translation>CORREOS</translation>
    </message>
    <message>
        <source>ACQUISITION ALTERED</source>
        <translation>ADQUISICIÓN ALTERADA</translation>
    </message>
</context>
<context>
    <name>EvidenceReviewModel</name>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>The unpacked evidence folder is not available. Only known files and existing package metadata can be listed.</source>
        <translation>La carpeta de evidencias desempaquetada no está disponible. Solo se pueden mostrar los archivos conocidos y los metadatos existentes del paquete.</translation>
    </message>
    <message>
        <source>The selected evidence is not available.</source>
        <translation>La evidencia seleccionada no está disponible.</translation>
    </message>
    <message>
        <source>The unpacked acquisition folder is not available.</source>
        <translation>La carpeta de la adquisición desempaquetada no está disponible.</translation>
    </message>
    <message>
        <source>The evidence file list could not be loaded.</source>
        <translation>No se pudo cargar la lista de archivos de la evidencia.</translation>
    </message>
    <message>
        <source>The file is not an available text file of the selected evidence.</source>
        <translation>El archivo no es un archivo de texto disponible de la evidencia seleccionada.</translation>
    </message>
    <message>
        <source>The selected file is no longer available.</source>
        <translation>El archivo seleccionado ya no está disponible.</translation>
    </message>
    <message>
        <source>The selected file could not be opened: %1</source>
        <translation>No se pudo abrir el archivo seleccionado: %1</translation>
    </message>
    <message>
        <source>The selected file could not be read: %1</source>
        <translation>No se pudo leer el archivo seleccionado: %1</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Evidencia</translation>
    </message>
</context>
<context>
    <name>Go</name>
    <message>
        <source>Navigate to your desired webpage or special web application</source>
        <translation>Vaya a la página web o aplicación web especial que desee</translation>
    </message>
    <message>
        <source>Press OK to open your choice, or press Cancel to return to the acquisition.</source>
        <translation>Pulse Aceptar para abrir su elección o Cancelar para volver a la adquisición.</translation>
    </message>
    <message>
        <source>type in your URL</source>
        <translation>introduzca su URL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>choose special web application</source>
        <translation>elija una aplicación web especial</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>HarReview</name>
    <message>
        <source>Timestamp</source>
        <translation>Sello de tiempo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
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
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>Some display fields were limited. Showing %1 of %2 requests.</source>
        <translation>Algunos campos mostrados se limitaron. Se muestran %1 de %2 solicitudes.</translation>
    </message>
    <message>
        <source>Showing %1 of %2 requests.</source>
        <translation>Se muestran %1 de %2 solicitudes.</translation>
    </message>
    <message>
        <source>Loading HAR...</source>
        <translation>Cargando HAR...</translation>
    </message>
    <message>
        <source>No matching requests</source>
        <translation>No hay solicitudes coincidentes</translation>
    </message>
    <message>
        <source>HAR is not available</source>
        <translation>HAR no disponible</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Encabezados</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>SOLICITUD</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>RESPUESTA</translation>
    </message>
    <message>
        <source>TIMINGS</source>
        <translation>TIEMPOS</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Respuesta sin procesar</translation>
    </message>
    <message>
        <source>Download raw response</source>
        <translation>Descargar respuesta sin procesar</translation>
    </message>
    <message>
        <source>Select a request</source>
        <translation>Seleccione una solicitud</translation>
    </message>
    <message>
        <source>Loading raw response...</source>
        <translation>Cargando la respuesta sin procesar...</translation>
    </message>
    <message>
        <source>[Response preview truncated]</source>
        <translation>[Vista previa de la respuesta truncada]</translation>
    </message>
    <message>
        <source>Not enough memory to review this HAR file.</source>
        <translation>No hay memoria suficiente para revisar este archivo HAR.</translation>
    </message>
    <message>
        <source>HAR parsing failed unexpectedly.</source>
        <translation>El análisis del HAR falló de forma inesperada.</translation>
    </message>
    <message>
        <source>Not enough memory to filter or sort the HAR requests.</source>
        <translation>No hay memoria suficiente para filtrar u ordenar las solicitudes del HAR.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid base64.</source>
        <translation>El cuerpo de la respuesta HAR seleccionada no es base64 válido.</translation>
    </message>
    <message>
        <source>Could not write the complete response body: %1</source>
        <translation>No se pudo escribir el cuerpo completo de la respuesta: %1</translation>
    </message>
    <message>
        <source>The selected HAR response uses an unsupported text charset: %1.</source>
        <translation>La respuesta HAR seleccionada usa un juego de caracteres de texto no compatible: %1.</translation>
    </message>
    <message>
        <source>The selected HAR response text is not valid UTF-8.</source>
        <translation>El texto de la respuesta HAR seleccionada no es UTF-8 válido.</translation>
    </message>
    <message>
        <source>The selected HAR response contains text that cannot be represented as %1 bytes.</source>
        <translation>La respuesta HAR seleccionada contiene texto que no se puede representar como bytes %1.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>El cuerpo de la respuesta HAR seleccionada no está disponible para su descarga.</translation>
    </message>
    <message>
        <source>The selected HAR request is no longer available.</source>
        <translation>La solicitud HAR seleccionada ya no está disponible.</translation>
    </message>
    <message>
        <source>The response download path is empty or invalid.</source>
        <translation>La ruta de descarga de la respuesta está vacía o no es válida.</translation>
    </message>
    <message>
        <source>The response body cannot replace its source HAR file.</source>
        <translation>El cuerpo de la respuesta no puede reemplazar su archivo HAR de origen.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before exporting response data.</source>
        <translation>El archivo HAR cambió después de cargarse su lista de solicitudes. Cierre y vuelva a abrir la adquisición antes de exportar datos de respuesta.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available.</source>
        <translation>El cuerpo de la respuesta HAR seleccionada no está disponible.</translation>
    </message>
    <message>
        <source>The selected HAR response uses unsupported content encoding: %1.</source>
        <translation>La respuesta HAR seleccionada usa una codificación de contenido no compatible: %1.</translation>
    </message>
    <message>
        <source>The selected binary HAR response has no base64 encoding, so its original bytes cannot be reconstructed safely.</source>
        <translation>La respuesta HAR binaria seleccionada no tiene codificación base64, por lo que sus bytes originales no se pueden reconstruir de forma segura.</translation>
    </message>
    <message>
        <source>Could not open the response download file: %1</source>
        <translation>No se pudo abrir el archivo de descarga de la respuesta: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is no longer available.</source>
        <translation>El cuerpo de la respuesta HAR seleccionada ya no está disponible.</translation>
    </message>
    <message>
        <source>Could not finish saving the response body: %1</source>
        <translation>No se pudo terminar de guardar el cuerpo de la respuesta: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid UTF-8 text.</source>
        <translation>El cuerpo de la respuesta HAR seleccionada no es texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid %1 text.</source>
        <translation>El cuerpo de la respuesta HAR seleccionada no es texto %1 válido.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before viewing response data.</source>
        <translation>El archivo HAR cambió después de cargarse su lista de solicitudes. Cierre y vuelva a abrir la adquisición antes de ver los datos de respuesta.</translation>
    </message>
    <message>
        <source>[Response body is not available in this HAR entry.]</source>
        <translation>[El cuerpo de la respuesta no está disponible en esta entrada HAR.]</translation>
    </message>
    <message>
        <source>The selected HAR request does not contain a response content object.</source>
        <translation>La solicitud HAR seleccionada no contiene un objeto de contenido de respuesta.</translation>
    </message>
    <message>
        <source>[Response body is not available; capture state: %1.]</source>
        <translation>[El cuerpo de la respuesta no está disponible; estado de la captura: %1.]</translation>
    </message>
    <message>
        <source>[Binary response body; base64 preview]
</source>
        <translation>[Cuerpo de respuesta binario; vista previa en base64]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); base64 preview]
</source>
        <translation>[Cuerpo de respuesta binario (%1); vista previa en base64]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); no safe text preview is available.]</source>
        <translation>[Cuerpo de respuesta binario (%1); no hay ninguna vista previa de texto segura disponible.]</translation>
    </message>
    <message>
        <source>HAR response data is not available until the HAR file is loaded.</source>
        <translation>Los datos de respuesta HAR no están disponibles hasta que se cargue el archivo HAR.</translation>
    </message>
    <message>
        <source>Not enough memory to review the selected HAR response body.</source>
        <translation>No hay memoria suficiente para revisar el cuerpo de la respuesta HAR seleccionada.</translation>
    </message>
    <message>
        <source>HAR response-body parsing failed unexpectedly.</source>
        <translation>El análisis del cuerpo de la respuesta HAR falló de forma inesperada.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is missing a request or response object.</source>
        <translation>HAR no válido: a la entrada %1 le falta un objeto de solicitud o de respuesta.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 has invalid required fields.</source>
        <translation>HAR no válido: la entrada %1 tiene campos obligatorios no válidos.</translation>
    </message>
    <message>
        <source>Invalid HAR: the root value is not an object.</source>
        <translation>HAR no válido: el valor raíz no es un objeto.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is missing.</source>
        <translation>HAR no válido: falta el objeto log.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries array is missing.</source>
        <translation>HAR no válido: falta la matriz log.entries.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is duplicated.</source>
        <translation>HAR no válido: el objeto log está duplicado.</translation>
    </message>
    <message>
        <source>HAR contains more than 100,000 entries and cannot be reviewed safely.</source>
        <translation>El HAR contiene más de 100.000 entradas y no se puede revisar de forma segura.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries is duplicated.</source>
        <translation>HAR no válido: log.entries está duplicado.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is not an object.</source>
        <translation>HAR no válido: la entrada %1 no es un objeto.</translation>
    </message>
    <message>
        <source>Could not process the selected HAR response body.</source>
        <translation>No se pudo procesar el cuerpo de la respuesta HAR seleccionada.</translation>
    </message>
    <message>
        <source>Could not finish processing the selected HAR response body.</source>
        <translation>No se pudo terminar de procesar el cuerpo de la respuesta HAR seleccionada.</translation>
    </message>
    <message>
        <source>Invalid HAR: response content.text is duplicated.</source>
        <translation>HAR no válido: content.text de la respuesta está duplicado.</translation>
    </message>
    <message>
        <source>HAR file path is empty or invalid.</source>
        <translation>La ruta del archivo HAR está vacía o no es válida.</translation>
    </message>
    <message>
        <source>HAR file is not available or readable: %1</source>
        <translation>El archivo HAR no está disponible o no se puede leer: %1</translation>
    </message>
    <message>
        <source>HAR file is empty: %1</source>
        <translation>El archivo HAR está vacío: %1</translation>
    </message>
    <message>
        <source>Could not open HAR file: %1</source>
        <translation>No se pudo abrir el archivo HAR: %1</translation>
    </message>
    <message>
        <source>Could not read HAR file: %1</source>
        <translation>No se pudo leer el archivo HAR: %1</translation>
    </message>
    <message>
        <source>HAR file changed while it was being read.</source>
        <translation>El archivo HAR cambió mientras se leía.</translation>
    </message>
    <message>
        <source>The HAR file changed after it was loaded.</source>
        <translation>El archivo HAR cambió después de cargarse.</translation>
    </message>
    <message>
        <source>Invalid HAR JSON at byte %1: %2</source>
        <translation>JSON de HAR no válido en el byte %1: %2</translation>
    </message>
    <message>
        <source>Invalid HAR JSON: incomplete document.</source>
        <translation>JSON de HAR no válido: documento incompleto.</translation>
    </message>
    <message>
        <source>The response is being read.</source>
        <translation>Se está leyendo la respuesta.</translation>
    </message>
    <message>
        <source>The body of this response was not stored.</source>
        <translation>El cuerpo de esta respuesta no se almacenó.</translation>
    </message>
</context>
<context>
    <name>I2pSession</name>
    <message>
        <source>I2P: connecting to the network...</source>
        <translation>I2P: conectando a la red...</translation>
    </message>
    <message>
        <source>I2P could not start or stopped unexpectedly.</source>
        <translation>I2P no pudo iniciarse o se detuvo de forma inesperada.</translation>
    </message>
    <message>
        <source>I2P process exited (code %1). Retry the connection.</source>
        <translation>El proceso de I2P terminó (código %1). Reintente la conexión.</translation>
    </message>
    <message>
        <source>The previous I2P process is still stopping. Retry shortly.</source>
        <translation>El proceso anterior de I2P aún se está deteniendo. Reinténtelo en breve.</translation>
    </message>
    <message>
        <source>I2P requires an available local port and a valid .i2p outproxy URL.</source>
        <translation>I2P requiere un puerto local disponible y una URL de outproxy .i2p válida.</translation>
    </message>
    <message>
        <source>The bundled i2pd %1 runtime is missing or incomplete.</source>
        <translation>Falta el entorno de ejecución incluido de i2pd %1 o está incompleto.</translation>
    </message>
    <message>
        <source>Cannot create the I2P runtime directory.</source>
        <translation>No se puede crear el directorio de ejecución de I2P.</translation>
    </message>
    <message>
        <source>Cannot create an isolated I2P session.</source>
        <translation>No se puede crear una sesión aislada de I2P.</translation>
    </message>
    <message>
        <source>No local ports are available for I2P.</source>
        <translation>No hay puertos locales disponibles para I2P.</translation>
    </message>
    <message>
        <source>Cannot write I2P configuration.</source>
        <translation>No se puede escribir la configuración de I2P.</translation>
    </message>
    <message>
        <source>I2P: starting...</source>
        <translation>I2P: iniciando...</translation>
    </message>
    <message>
        <source>Connection cancelled by the user.</source>
        <translation>Conexión cancelada por el usuario.</translation>
    </message>
    <message>
        <source>I2P connection cancelled.</source>
        <translation>Conexión I2P cancelada.</translation>
    </message>
    <message>
        <source>I2P tunnels and the address book did not become ready within 5 minutes. Check network access and retry.</source>
        <translation>Los túneles de I2P y la libreta de direcciones no estuvieron listos en 5 minutos. Compruebe el acceso a la red y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The owned I2P router is not running.</source>
        <translation>El enrutador I2P propio no está en ejecución.</translation>
    </message>
    <message>
        <source>I2P control connection was lost. Browsing has been stopped.</source>
        <translation>Se perdió la conexión de control de I2P. Se detuvo la navegación.</translation>
    </message>
    <message>
        <source>The I2P router version does not match the bundled version.</source>
        <translation>La versión del enrutador I2P no coincide con la versión incluida.</translation>
    </message>
    <message>
        <source>The bundled I2P router does not support address book readiness. Update the I2P runtime.</source>
        <translation>El enrutador I2P incluido no admite la comprobación de disponibilidad de la libreta de direcciones. Actualice el entorno de ejecución de I2P.</translation>
    </message>
    <message>
        <source>I2P tunnels became unavailable. Browsing has been stopped.</source>
        <translation>Los túneles de I2P dejaron de estar disponibles. Se detuvo la navegación.</translation>
    </message>
    <message>
        <source>I2P name resolution became unavailable. Browsing has been stopped.</source>
        <translation>La resolución de nombres de I2P dejó de estar disponible. Se detuvo la navegación.</translation>
    </message>
    <message>
        <source>Preparing the I2P address book...</source>
        <translation>Preparando la libreta de direcciones de I2P...</translation>
    </message>
    <message>
        <source>I2P ready. Internet sites use the configured outproxy.</source>
        <translation>I2P listo. Los sitios de Internet usan el outproxy configurado.</translation>
    </message>
</context>
<context>
    <name>Kalvent</name>
    <message>
        <source>Download unencrypted</source>
        <translation>Descargar sin cifrar</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Taking
Full Pageshot</source>
        <translation>Realizando captura
de página completa</translation>
    </message>
    <message>
        <source>Taking
Pageshot</source>
        <translation>Realizando
captura de página</translation>
    </message>
    <message>
        <source>Taking
Screenshot</source>
        <translation>Realizando
captura de pantalla</translation>
    </message>
    <message>
        <source>Taking
Source Code</source>
        <translation>Obteniendo
código fuente</translation>
    </message>
    <message>
        <source>Insufficient disk space</source>
        <translation>Espacio en disco insuficiente</translation>
    </message>
    <message>
        <source>Autoscroll is paused. Free disk space, then select Retry to continue. Close stops the current evidence and closes the acquisition, preserving the files already captured.</source>
        <translation>El desplazamiento automático está en pausa. Libere espacio en disco y seleccione Reintentar para continuar. Cerrar detiene la evidencia actual y cierra la adquisición, conservando los archivos ya capturados.</translation>
    </message>
    <message>
        <source>Available: %1 GiB
Required reserve: %2 GiB
Location: %3</source>
        <translation>Disponible: %1 GiB
Reserva necesaria: %2 GiB
Ubicación: %3</translation>
    </message>
    <message>
        <source>Disk space could not be checked. Reconnect the acquisition drive and select Retry, or Close to end the acquisition.</source>
        <translation>No se pudo comprobar el espacio en disco. Vuelva a conectar la unidad de adquisición y seleccione Reintentar, o Cerrar para finalizar la adquisición.</translation>
    </message>
    <message>
        <source>Downloading
Video</source>
        <translation>Descargando
vídeo</translation>
    </message>
    <message>
        <source>Downloading
Video %1%</source>
        <translation>Descargando
vídeo %1%</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Unable to decrypt and save the file. Check the password, destination and available disk space.</source>
        <translation>No se puede descifrar y guardar el archivo. Compruebe la contraseña, el destino y el espacio libre en disco.</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>Seleccionar ruta</translation>
    </message>
    <message>
        <source>The selected response body is not available for download.</source>
        <translation>El cuerpo de la respuesta seleccionada no está disponible para su descarga.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>El cuerpo de la respuesta HAR seleccionada no está disponible para su descarga.</translation>
    </message>
    <message>
        <source>This HAR contains only the captured prefix of the response body. The complete original response cannot be recovered from this HAR.</source>
        <translation>Este HAR solo contiene el prefijo capturado del cuerpo de la respuesta. La respuesta original completa no se puede recuperar a partir de este HAR.</translation>
    </message>
    <message>
        <source>Missing bytes: %1</source>
        <translation>Bytes que faltan: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Partial HAR response</source>
        <translation>Respuesta HAR parcial</translation>
    </message>
    <message>
        <source>Save captured response prefix</source>
        <translation>Guardar prefijo de respuesta capturado</translation>
    </message>
    <message>
        <source>Save raw response</source>
        <translation>Guardar respuesta sin procesar</translation>
    </message>
    <message>
        <source>Choose a destination outside the acquisition folder. Original evidence must remain unchanged.</source>
        <translation>Elija un destino fuera de la carpeta de la adquisición. La evidencia original debe permanecer inalterada.</translation>
    </message>
    <message>
        <source>Closing Session</source>
        <translation>Cerrando la sesión</translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <translation>Inicio: %1 Fin: %2</translation>
    </message>
    <message>
        <source>The captured exchanges could not be read completely: %1</source>
        <translation>No se pudieron leer completamente los intercambios capturados: %1</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>Hay una adquisición en curso. Finalícela en Quorvex antes de apagar, reiniciar o cerrar la sesión.</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>La contraseña era incorrecta. Escríbala de nuevo.</translation>
    </message>
    <message>
        <source>The secure download archive cannot be read: it may be damaged. Nothing was saved.</source>
        <translation>No se puede leer el archivo comprimido de la descarga segura: puede estar dañado. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>La descarga ha fallado</translation>
    </message>
    <message>
        <source>The decrypted file could not be written to %1. Nothing was saved.</source>
        <translation>No se pudo escribir el archivo descifrado en %1. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>No se pudo leer el archivo %1.</translation>
    </message>
    <message>
        <source>The file could not be saved to %1.</source>
        <translation>No se pudo guardar el archivo en %1.</translation>
    </message>
    <message>
        <source>The response body could not be saved to %1.</source>
        <translation>No se pudo guardar el cuerpo de la respuesta en %1.</translation>
    </message>
    <message>
        <source>The HAR response body could not be saved to %1.</source>
        <translation>No se pudo guardar el cuerpo de la respuesta HAR en %1.</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Archivo no guardado</translation>
    </message>
    <message>
        <source>DOWNLOAD FINISHED</source>
        <translation>DESCARGA FINALIZADA</translation>
    </message>
    <message>
        <source>The unencrypted file was written to:
%1</source>
        <translation>El archivo sin cifrar se escribió en:
%1</translation>
    </message>
    <message>
        <source>The download could not be saved to %1.</source>
        <translation>No se pudo guardar la descarga en %1.</translation>
    </message>
    <message>
        <source>This acquisition differs from what its sealing recorded: the last check of it found it altered.</source>
        <translation>Esta adquisición difiere de lo que registró su sellado: su última comprobación la encontró alterada.</translation>
    </message>
    <message>
        <source>The details of that check name the files that differ.</source>
        <translation>Los detalles de esa comprobación nombran los archivos que difieren.</translation>
    </message>
    <message>
        <source>The files that differ:</source>
        <translation>Los archivos que difieren:</translation>
    </message>
    <message>
        <source>More files that differ: %1</source>
        <translation>Más archivos que difieren: %1</translation>
    </message>
</context>
<context>
    <name>MailCaptureArea</name>
    <message>
        <source>Start Date:</source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Fecha de fin:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Establecer fecha de inicio</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Establecer fecha de fin</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>MailController</name>
    <message>
        <source>%3 Total: %1 Filtered: %2</source>
        <translation>%3 Total: %1 Filtrados: %2</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Logging
In...</source>
        <translation>Iniciando
sesión...</translation>
    </message>
    <message>
        <source>Counting Mail in Folders %1 from %2</source>
        <translation>Contando correos en las carpetas: %1 de %2</translation>
    </message>
    <message>
        <source>Counting
Mail</source>
        <translation>Contando
correos</translation>
    </message>
    <message>
        <source>Fetching Mail Headers...</source>
        <translation>Obteniendo los encabezados de los correos...</translation>
    </message>
    <message>
        <source>Fetching
Mail</source>
        <translation>Obteniendo
correos</translation>
    </message>
    <message>
        <source>Loading fetched Mail Headers...</source>
        <translation>Cargando los encabezados de correo obtenidos...</translation>
    </message>
    <message>
        <source>Fetching Mail Headers failed</source>
        <translation>Error al obtener los encabezados de los correos</translation>
    </message>
    <message>
        <source>Fetching Mail Headers in Folders %1 from %2</source>
        <translation>Obteniendo encabezados de correo en las carpetas: %1 de %2</translation>
    </message>
    <message>
        <source>Fetching Mail Headers %1 from %2</source>
        <translation>Obteniendo encabezados de correo: %1 de %2</translation>
    </message>
    <message>
        <source>Canceling after current email...</source>
        <translation>Cancelando después del correo actual...</translation>
    </message>
    <message>
        <source>Stopping after current email...</source>
        <translation>Deteniendo después del correo actual...</translation>
    </message>
    <message>
        <source>Downloading Mail %1 from %2</source>
        <translation>Descargando correo %1 de %2</translation>
    </message>
    <message>
        <source>Downloading
Mail</source>
        <translation>Descargando
correo</translation>
    </message>
    <message>
        <source>%1 of %2 marked mails not acquired</source>
        <translation>%1 de %2 correos marcados no adquiridos</translation>
    </message>
    <message>
        <source>The start date %1 is after the end date %2: no mail lies between them. Set the dates again to search.</source>
        <translation>La fecha de inicio %1 es posterior a la fecha de fin %2: no hay ningún correo entre ellas. Vuelva a fijar las fechas para buscar.</translation>
    </message>
    <message>
        <source>This mail was acquired already, as the evidence %1 at %2: it is not downloaded again.

Email Server ID: %3
Email Subject: %4</source>
        <translation>Este correo ya se adquirió, como la evidencia %1 el %2: no se descarga de nuevo.

ID del correo en el servidor: %3
Asunto del correo: %4</translation>
    </message>
</context>
<context>
    <name>MailProgress</name>
    <message>
        <source>CANCELING...</source>
        <translation>CANCELANDO...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>DETENIENDO...</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DETENER</translation>
    </message>
</context>
<context>
    <name>MailTableModel</name>
    <message>
        <source>Mark</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>TimeStamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Evidencia</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
</context>
<context>
    <name>PageShotOptions</name>
    <message>
        <source>Page Shot Options</source>
        <translation>Opciones de captura de página</translation>
    </message>
    <message>
        <source>Page Shots</source>
        <translation>Capturas de página</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Código fuente</translation>
    </message>
    <message>
        <source>Expand comment/replies</source>
        <translation>Expandir comentarios/respuestas</translation>
    </message>
    <message>
        <source>Download documents</source>
        <translation>Descargar documentos</translation>
    </message>
    <message>
        <source>Close Acquisition when done</source>
        <translation>Cerrar la adquisición al terminar</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>Dirección de desplazamiento</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PageShotOptionsExperimental</name>
    <message>
        <source>Page Shot Mode</source>
        <translation>Modo de captura de página</translation>
    </message>
    <message>
        <source>WYSIWYG</source>
        <translation>WYSIWYG</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir a PDF</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimental</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PageShotProgress</name>
    <message>
        <source>Capturing page evidence</source>
        <translation>Capturando evidencia de la página</translation>
    </message>
    <message>
        <source>Source Length:</source>
        <translation>Longitud del código fuente:</translation>
    </message>
    <message>
        <source>Images Taken:</source>
        <translation>Imágenes tomadas:</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(detenido)</translation>
    </message>
    <message>
        <source>Expanding comments</source>
        <translation>Expandiendo comentarios</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>DETENIENDO...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DETENER</translation>
    </message>
    <message>
        <source>Content height: %1 pixels</source>
        <translation>Altura del contenido: %1 píxeles</translation>
    </message>
    <message>
        <source>Waiting for content to load: %1 active spinners</source>
        <translation>Esperando a que se cargue el contenido: %1 indicadores de carga activos</translation>
    </message>
</context>
<context>
    <name>PageShotRadial</name>
    <message>
        <source>Page</source>
        <translation>Página</translation>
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
        <translation>No se encontró ningún elemento bajo el puntero del ratón</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Seleccionar punto</translation>
    </message>
</context>
<context>
    <name>ProxyStartupWindow</name>
    <message>
        <source>Connecting via %1...</source>
        <translation>Conectando a través de %1...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The page is no longer available. Please try again.</source>
        <translation>La página ya no está disponible. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Waiting for cookie consent</source>
        <translation>Esperando el consentimiento de cookies</translation>
    </message>
    <message>
        <source>Preparing page capture at 100% zoom</source>
        <translation>Preparando la captura de la página con zoom al 100%</translation>
    </message>
    <message>
        <source>The page did not become ready at 100% zoom. No evidence was created. Please try again.</source>
        <translation>La página no estuvo lista con zoom al 100%. No se creó ninguna evidencia. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>RRRaw</name>
    <message>
        <source>[Response preview truncated]

</source>
        <translation>[Vista previa de la respuesta truncada]

</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Encabezados</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>SOLICITUD</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>RESPUESTA</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Respuesta sin procesar</translation>
    </message>
    <message>
        <source>Save the raw response</source>
        <translation>Guardar la respuesta sin procesar</translation>
    </message>
    <message>
        <source>The selected exchange has no response to save.</source>
        <translation>El intercambio seleccionado no tiene respuesta que guardar.</translation>
    </message>
</context>
<context>
    <name>RRTableModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Sello de tiempo</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>MIME</source>
        <translation>MIME</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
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
        <translation>ID estable</translation>
    </message>
    <message>
        <source>Run ID</source>
        <translation>ID de ejecución</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>JSON DEL REGISTRO DE EVIDENCIA (CON FORMATO)</translation>
    </message>
    <message>
        <source>EVIDENCE IDENTITY</source>
        <translation>IDENTIDAD DE LA EVIDENCIA</translation>
    </message>
    <message>
        <source>Evidence row ID</source>
        <translation>ID de fila de la evidencia</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>ID de la evidencia</translation>
    </message>
    <message>
        <source>Chain-of-custody event ID</source>
        <translation>ID de evento de la cadena de custodia</translation>
    </message>
    <message>
        <source>Evidence type</source>
        <translation>Tipo de evidencia</translation>
    </message>
    <message>
        <source>Parent type</source>
        <translation>Tipo principal</translation>
    </message>
    <message>
        <source>EVIDENCE ARTIFACT</source>
        <translation>ARTEFACTO DE LA EVIDENCIA</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>URL 2</source>
        <translation>URL 2</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Título de la página</translation>
    </message>
    <message>
        <source>Page title 2</source>
        <translation>Título de la página 2</translation>
    </message>
    <message>
        <source>User agent</source>
        <translation>Agente de usuario</translation>
    </message>
    <message>
        <source>User agent 2</source>
        <translation>Agente de usuario 2</translation>
    </message>
    <message>
        <source>INTEGRITY</source>
        <translation>INTEGRIDAD</translation>
    </message>
    <message>
        <source>CHAIN OF CUSTODY</source>
        <translation>CADENA DE CUSTODIA</translation>
    </message>
    <message>
        <source>DATABASE RECORD (FORMATTED)</source>
        <translation>REGISTRO DE LA BASE DE DATOS (CON FORMATO)</translation>
    </message>
    <message>
        <source>TIMELINE EVENT</source>
        <translation>EVENTO DE LA LÍNEA DE TIEMPO</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>SOURCE RECORD</source>
        <translation>REGISTRO DE ORIGEN</translation>
    </message>
    <message>
        <source>CERTIFICATE %1 (chain index %2)</source>
        <translation>CERTIFICADO %1 (índice en la cadena %2)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Serial (hex)</source>
        <translation>Número de serie (hex)</translation>
    </message>
    <message>
        <source>Subject display name</source>
        <translation>Nombre visible del sujeto</translation>
    </message>
    <message>
        <source>Issuer display name</source>
        <translation>Nombre visible del emisor</translation>
    </message>
    <message>
        <source>Blacklisted</source>
        <translation>En lista negra</translation>
    </message>
    <message>
        <source>Self-signed</source>
        <translation>Autofirmado</translation>
    </message>
    <message>
        <source>Subject attributes</source>
        <translation>Atributos del sujeto</translation>
    </message>
    <message>
        <source>Issuer attributes</source>
        <translation>Atributos del emisor</translation>
    </message>
    <message>
        <source>Alternative DNS names</source>
        <translation>Nombres DNS alternativos</translation>
    </message>
    <message>
        <source>Alternative email names</source>
        <translation>Correos electrónicos alternativos</translation>
    </message>
    <message>
        <source>Alternative IP addresses</source>
        <translation>Direcciones IP alternativas</translation>
    </message>
    <message>
        <source>Public key algorithm</source>
        <translation>Algoritmo de la clave pública</translation>
    </message>
    <message>
        <source>Public key length</source>
        <translation>Longitud de la clave pública</translation>
    </message>
    <message>
        <source>Public key type</source>
        <translation>Tipo de la clave pública</translation>
    </message>
    <message>
        <source>Public key PEM</source>
        <translation>Clave pública (PEM)</translation>
    </message>
    <message>
        <source>Public key DER (Base64)</source>
        <translation>Clave pública (DER, Base64)</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensiones</translation>
    </message>
    <message>
        <source>Extension %1</source>
        <translation>Extensión %1</translation>
    </message>
    <message>
        <source>Certificate PEM</source>
        <translation>Certificado (PEM)</translation>
    </message>
    <message>
        <source>Certificate DER (Base64)</source>
        <translation>Certificado (DER, Base64)</translation>
    </message>
    <message>
        <source>OBSERVATION IDENTITY</source>
        <translation>IDENTIDAD DE LA OBSERVACIÓN</translation>
    </message>
    <message>
        <source>Schema version</source>
        <translation>Versión del esquema</translation>
    </message>
    <message>
        <source>Record type</source>
        <translation>Tipo de registro</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Terminal status</source>
        <translation>Estado final</translation>
    </message>
    <message>
        <source>Source TLS info schema version</source>
        <translation>Versión del esquema de la información TLS de origen</translation>
    </message>
    <message>
        <source>TLS CONNECTION</source>
        <translation>CONEXIÓN TLS</translation>
    </message>
    <message>
        <source>Certificate status</source>
        <translation>Estado del certificado</translation>
    </message>
    <message>
        <source>Certificate has error</source>
        <translation>El certificado tiene un error</translation>
    </message>
    <message>
        <source>TLS protocol</source>
        <translation>Protocolo TLS</translation>
    </message>
    <message>
        <source>Cipher suite</source>
        <translation>Conjunto de cifrado</translation>
    </message>
    <message>
        <source>TLS version ID</source>
        <translation>ID de versión de TLS</translation>
    </message>
    <message>
        <source>Key exchange</source>
        <translation>Intercambio de claves</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Message authentication</source>
        <translation>Autenticación de mensajes</translation>
    </message>
    <message>
        <source>Issued by known root</source>
        <translation>Emitido por una raíz conocida</translation>
    </message>
    <message>
        <source>Public-key pinning bypassed</source>
        <translation>Anclaje de clave pública omitido</translation>
    </message>
    <message>
        <source>Client certificate sent</source>
        <translation>Certificado de cliente enviado</translation>
    </message>
    <message>
        <source>Encrypted ClientHello</source>
        <translation>ClientHello cifrado</translation>
    </message>
    <message>
        <source>Handshake type</source>
        <translation>Tipo de negociación</translation>
    </message>
    <message>
        <source>Handshake type (raw)</source>
        <translation>Tipo de negociación (sin procesar)</translation>
    </message>
    <message>
        <source>Key exchange group</source>
        <translation>Grupo de intercambio de claves</translation>
    </message>
    <message>
        <source>Key exchange group (raw)</source>
        <translation>Grupo de intercambio de claves (sin procesar)</translation>
    </message>
    <message>
        <source>Peer signature algorithm</source>
        <translation>Algoritmo de firma del par</translation>
    </message>
    <message>
        <source>Peer signature algorithm (raw)</source>
        <translation>Algoritmo de firma del par (sin procesar)</translation>
    </message>
    <message>
        <source>Navigation ID</source>
        <translation>ID de navegación</translation>
    </message>
    <message>
        <source>Network error code</source>
        <translation>Código de error de red</translation>
    </message>
    <message>
        <source>Connection info</source>
        <translation>Información de la conexión</translation>
    </message>
    <message>
        <source>Connection info (raw)</source>
        <translation>Información de la conexión (sin procesar)</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>Remote endpoint</source>
        <translation>Extremo remoto</translation>
    </message>
    <message>
        <source>Navigation committed</source>
        <translation>Navegación confirmada</translation>
    </message>
    <message>
        <source>Error page</source>
        <translation>Página de error</translation>
    </message>
    <message>
        <source>Response cached</source>
        <translation>Respuesta en caché</translation>
    </message>
    <message>
        <source>Fatal certificate error</source>
        <translation>Error grave de certificado</translation>
    </message>
    <message>
        <source>Public-key hashes</source>
        <translation>Hashes de las claves públicas</translation>
    </message>
    <message>
        <source>Public-key SHA-256 hashes</source>
        <translation>Hashes SHA-256 de las claves públicas</translation>
    </message>
    <message>
        <source>Signed certificate timestamps</source>
        <translation>Marcas de tiempo de certificado firmadas</translation>
    </message>
    <message>
        <source>CT policy compliance</source>
        <translation>Cumplimiento de la política de CT</translation>
    </message>
    <message>
        <source>OCSP response status</source>
        <translation>Estado de la respuesta OCSP</translation>
    </message>
    <message>
        <source>OCSP revocation status</source>
        <translation>Estado de revocación OCSP</translation>
    </message>
    <message>
        <source>CERTIFICATE FINGERPRINTS</source>
        <translation>HUELLAS DEL CERTIFICADO</translation>
    </message>
    <message>
        <source>Leaf SHA-256</source>
        <translation>SHA-256 del certificado final</translation>
    </message>
    <message>
        <source>Verified chain SHA-256</source>
        <translation>SHA-256 de la cadena verificada</translation>
    </message>
    <message>
        <source>Received chain SHA-256</source>
        <translation>SHA-256 de la cadena recibida</translation>
    </message>
    <message>
        <source>Previous leaf SHA-256</source>
        <translation>SHA-256 del certificado final anterior</translation>
    </message>
    <message>
        <source>Previous chain SHA-256</source>
        <translation>SHA-256 de la cadena anterior</translation>
    </message>
    <message>
        <source>VERIFIED CERTIFICATE CHAIN</source>
        <translation>CADENA DE CERTIFICADOS VERIFICADA</translation>
    </message>
    <message>
        <source>RECEIVED CERTIFICATE CHAIN</source>
        <translation>CADENA DE CERTIFICADOS RECIBIDA</translation>
    </message>
    <message>
        <source>Original file name</source>
        <translation>Nombre de archivo original</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observado</translation>
    </message>
    <message>
        <source>Effective</source>
        <translation>Válido desde</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Caduca</translation>
    </message>
</context>
<context>
    <name>RecordWords</name>
    <message>
        <source>NONE</source>
        <translation>NINGUNO</translation>
    </message>
    <message>
        <source>LAX</source>
        <translation>FLEXIBLE</translation>
    </message>
    <message>
        <source>STRICT</source>
        <translation>ESTRICTO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAJA</translation>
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
        <translation>SIN DEFINIR</translation>
    </message>
    <message>
        <source>NON-SECURE</source>
        <translation>NO SEGURO</translation>
    </message>
    <message>
        <source>SECURE</source>
        <translation>SEGURO</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>SCRIPT</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>OTRO</translation>
    </message>
</context>
<context>
    <name>RectangleSelector</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Redefine Area</source>
        <translation>Redefinir área</translation>
    </message>
    <message>
        <source>Take Evidence</source>
        <translation>Tomar evidencia</translation>
    </message>
</context>
<context>
    <name>RendererCrashNotice</name>
    <message>
        <source>The page renderer crashed. Reload the affected page to continue.</source>
        <translation>El renderizador de la página se bloqueó. Vuelva a cargar la página afectada para continuar.</translation>
    </message>
    <message>
        <source>The page renderer crashed during evidence capture. Capture may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>El renderizador de la página se bloqueó durante la captura de la evidencia. La captura puede estar incompleta. Revise la evidencia antes de volver a cargar la página afectada.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence capture has ended and the data captured before the crash was saved. The capture is incomplete. Reload the affected page to continue.</source>
        <translation>El renderizador de la página se bloqueó. La captura de la evidencia ha finalizado y se guardaron los datos capturados antes del bloqueo. La captura está incompleta. Vuelva a cargar la página afectada para continuar.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence finalization failed. Existing files were retained, but the evidence package may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>El renderizador de la página se bloqueó. Falló la finalización de la evidencia. Se conservaron los archivos existentes, pero el paquete de la evidencia puede estar incompleto. Revise la evidencia antes de volver a cargar la página afectada.</translation>
    </message>
</context>
<context>
    <name>ReviewDownloadsPage</name>
    <message>
        <source>Downloaded file not available</source>
        <translation>Archivo descargado no disponible</translation>
    </message>
    <message>
        <source>Summary file not available</source>
        <translation>Archivo de resumen no disponible</translation>
    </message>
    <message>
        <source>No file was downloaded in this acquisition.</source>
        <translation>No se descargó ningún archivo en esta adquisición.</translation>
    </message>
</context>
<context>
    <name>ReviewEmailsPage</name>
    <message>
        <source>SOURCE</source>
        <translation>ORIGEN</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VISTA PREVIA</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(sin asunto)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(sin fecha)</translation>
    </message>
    <message>
        <source>The HTML part of this mail is not beside it in the acquisition.</source>
        <translation>La parte HTML de este correo no está junto a él en la adquisición.</translation>
    </message>
    <message>
        <source>This mail has no HTML part: PREVIEW shows its text.</source>
        <translation>Este correo no tiene parte HTML: VISTA PREVIA muestra su texto.</translation>
    </message>
</context>
<context>
    <name>ReviewFileNames</name>
    <message>
        <source>%1 (original name: %2)</source>
        <translation>%1 (nombre original: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewResourcesPage</name>
    <message>
        <source>Network resource view (RR)</source>
        <translation>Vista de recursos de red (RR)</translation>
    </message>
    <message>
        <source>Network resource view (HAR)</source>
        <translation>Vista de recursos de red (HAR)</translation>
    </message>
    <message>
        <source>Network resource view</source>
        <translation>Vista de recursos de red</translation>
    </message>
    <message>
        <source>Loading captured exchanges: %1</source>
        <translation>Cargando los intercambios capturados: %1</translation>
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
        <translation>Buscar sello de tiempo, método, URL, host, estado o tipo</translation>
    </message>
    <message>
        <source>Search timestamp, method, status, MIME type, size or URL</source>
        <translation>Buscar sello de tiempo, método, estado, tipo MIME, tamaño o URL</translation>
    </message>
</context>
<context>
    <name>ReviewSqlite</name>
    <message>
        <source>unknown SQLite error</source>
        <translation>error de SQLite desconocido</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPage</name>
    <message>
        <source>Video not found or recorded due an internal error.</source>
        <translation>Vídeo no encontrado o no grabado debido a un error interno.</translation>
    </message>
    <message>
        <source>The user disabled the video recording for this acquisition.</source>
        <translation>El usuario desactivó la grabación de vídeo para esta adquisición.</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPlayer</name>
    <message>
        <source>The video could not be played.</source>
        <translation>No se pudo reproducir el vídeo.</translation>
    </message>
    <message>
        <source>The selected event is outside the available video duration.</source>
        <translation>El evento seleccionado está fuera de la duración disponible del vídeo.</translation>
    </message>
    <message>
        <source>The requested video context interval is unavailable.</source>
        <translation>El intervalo de contexto de vídeo solicitado no está disponible.</translation>
    </message>
    <message>
        <source>The video file path is unavailable.</source>
        <translation>La ruta del archivo de vídeo no está disponible.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>VOL</source>
        <translation>VOL.</translation>
    </message>
    <message>
        <source>The video is playing.</source>
        <translation>El vídeo se está reproduciendo.</translation>
    </message>
    <message>
        <source>No video is loaded.</source>
        <translation>No hay ningún vídeo cargado.</translation>
    </message>
    <message>
        <source>The video is not playing.</source>
        <translation>El vídeo no se está reproduciendo.</translation>
    </message>
</context>
<context>
    <name>ReviewWindowLogic</name>
    <message>
        <source>Timestamp</source>
        <translation>Sello de tiempo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash</source>
        <translation>Hash SHA2_256 del archivo</translation>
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
        <translation>Mueva la región o arrastre sus bordes y luego tómela con el botón de la cámara de la barra de herramientas. Escape cancela.</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>Arrastre por la pantalla para marcar la región. Escape cancela.</translation>
    </message>
</context>
<context>
    <name>ScrolledTreeView</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>SocialInfoDialog</name>
    <message>
        <source>Social info</source>
        <translation>Información social</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reading social information…</source>
        <translation>Leyendo la información social…</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>SocialInfoModel</name>
    <message>
        <source>The active page is not available.</source>
        <translation>La página activa no está disponible.</translation>
    </message>
    <message>
        <source>Social information could not be read.</source>
        <translation>No se pudo leer la información social.</translation>
    </message>
    <message>
        <source>Social metadata rules are not available for this acquisition.</source>
        <translation>Las reglas de metadatos sociales no están disponibles para esta adquisición.</translation>
    </message>
    <message>
        <source>Social information is not available for this page.</source>
        <translation>La información social no está disponible para esta página.</translation>
    </message>
    <message>
        <source>Social information capture timed out.</source>
        <translation>Se agotó el tiempo de espera de la captura de la información social.</translation>
    </message>
    <message>
        <source>The page changed while social information was being read.</source>
        <translation>La página cambió mientras se leía la información social.</translation>
    </message>
    <message>
        <source>No matching social post metadata was found.</source>
        <translation>No se encontraron metadatos de publicaciones sociales coincidentes.</translation>
    </message>
</context>
<context>
    <name>StartupEndpointCheck</name>
    <message>
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The service response is too large.</source>
        <translation>La respuesta del servicio es demasiado grande.</translation>
    </message>
    <message>
        <source>HTTP error %1.</source>
        <translation>Error HTTP %1.</translation>
    </message>
    <message>
        <source>Network error %1.</source>
        <translation>Error de red %1.</translation>
    </message>
    <message>
        <source>The startup connection check timed out.</source>
        <translation>Se agotó el tiempo de espera de la comprobación de la conexión de inicio.</translation>
    </message>
    <message>
        <source>The startup configuration service address is invalid.</source>
        <translation>La dirección del servicio de configuración de inicio no es válida.</translation>
    </message>
    <message>
        <source>Could not load startup configuration from %1: %2</source>
        <translation>No se pudo cargar la configuración de inicio desde %1: %2</translation>
    </message>
    <message>
        <source>The startup configuration service returned invalid JSON.</source>
        <translation>El servicio de configuración de inicio devolvió un JSON no válido.</translation>
    </message>
    <message>
        <source>The startup configuration has no IP service addresses.</source>
        <translation>La configuración de inicio no tiene direcciones de servicio de IP.</translation>
    </message>
    <message>
        <source>The startup configuration contains an invalid IP service address.</source>
        <translation>La configuración de inicio contiene una dirección de servicio de IP no válida.</translation>
    </message>
    <message>
        <source>The IP service returned invalid location data.</source>
        <translation>El servicio de IP devolvió datos de ubicación no válidos.</translation>
    </message>
    <message>
        <source>Could not contact IP service %1: %2</source>
        <translation>No se pudo contactar con el servicio de IP %1: %2</translation>
    </message>
</context>
<context>
    <name>SummaryPreviewPane</name>
    <message>
        <source>Preview is not available for this file. Use Download in the file&apos;s context menu to save it.</source>
        <translation>La vista previa no está disponible para este archivo. Use Descargar en el menú contextual del archivo para guardarlo.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Vista previa limitada al primer MiB. El archivo original no se modifica.</translation>
    </message>
</context>
<context>
    <name>SummaryTextPreviewModel</name>
    <message>
        <source>The selected file is not an available local file in this acquisition.</source>
        <translation>El archivo seleccionado no es un archivo local disponible en esta adquisición.</translation>
    </message>
    <message>
        <source>The selected file could not be opened.</source>
        <translation>No se pudo abrir el archivo seleccionado.</translation>
    </message>
    <message>
        <source>The selected file could not be read.</source>
        <translation>No se pudo leer el archivo seleccionado.</translation>
    </message>
    <message>
        <source>The selected file could not be decoded as text.</source>
        <translation>No se pudo decodificar el archivo seleccionado como texto.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Abrir incidencia de soporte</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Solicitar una nueva función</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Notificar un error</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>Incidencia de soporte</translation>
    </message>
    <message>
        <source>New Feature Request</source>
        <translation>Solicitud de nueva función</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Notificar un error</translation>
    </message>
</context>
<context>
    <name>TimelineDetailsDialog</name>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAR TODO</translation>
    </message>
</context>
<context>
    <name>TimelineReview</name>
    <message>
        <source>Copying record %1 of %2…</source>
        <translation>Copiando el registro %1 de %2…</translation>
    </message>
    <message>
        <source>Nothing was copied: %1 of %2 records could be read.</source>
        <translation>No se copió nada: se pudieron leer %1 de %2 registros.</translation>
    </message>
    <message>
        <source>Complete record unavailable: %1</source>
        <translation>Registro completo no disponible: %1</translation>
    </message>
</context>
<context>
    <name>TlsCertificateDetails</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;no disponible&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vacío&gt;</translation>
    </message>
</context>
<context>
    <name>TlsCertificateReview</name>
    <message>
        <source>CERTIFICATE REVIEW MODEL UNAVAILABLE</source>
        <translation>MODELO DE REVISIÓN DE CERTIFICADOS NO DISPONIBLE</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE NOT COLLECTED</source>
        <translation>NO SE RECOPILÓ EVIDENCIA DE CERTIFICADOS</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE COULD NOT BE READ</source>
        <translation>NO SE PUDO LEER LA EVIDENCIA DE CERTIFICADOS</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATE OBSERVATIONS</source>
        <translation>NO HAY OBSERVACIONES DE CERTIFICADOS TLS</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>NO HAY CERTIFICADOS TLS EN LA VISTA</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES LOADED</source>
        <translation>NO SE HAN CARGADO CERTIFICADOS TLS</translation>
    </message>
    <message>
        <source>The TLS certificate review model is not connected.</source>
        <translation>El modelo de revisión de certificados TLS no está conectado.</translation>
    </message>
    <message>
        <source>This acquisition does not contain a TLS certificate evidence database.</source>
        <translation>Esta adquisición no contiene una base de datos de evidencias de certificados TLS.</translation>
    </message>
    <message>
        <source>The certificate evidence database is missing data or is corrupt.</source>
        <translation>A la base de datos de evidencias de certificados le faltan datos o está dañada.</translation>
    </message>
    <message>
        <source>The evidence database is valid but contains no TLS certificate observations.</source>
        <translation>La base de datos de evidencias es válida, pero no contiene observaciones de certificados TLS.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Cambie o borre los filtros activos para ver otras observaciones.</translation>
    </message>
    <message>
        <source>No certificate records are available on the current page.</source>
        <translation>No hay registros de certificados disponibles en la página actual.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos los eventos</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Primera observación</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Observado de nuevo</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Todos los perfiles</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividido</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>Todos los hosts</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Buscar host, URL, certificado o huella digital</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>Buscar observaciones de certificados TLS</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Borrar búsqueda de certificados</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Filtro de host</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtro de evento</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtro de perfil</translation>
    </message>
    <message>
        <source>TLS certificate observations in chronological order</source>
        <translation>Observaciones de certificados TLS en orden cronológico</translation>
    </message>
    <message>
        <source>Certificate evidence unavailable</source>
        <translation>Evidencia de certificados no disponible</translation>
    </message>
    <message>
        <source>HOST UNAVAILABLE</source>
        <translation>HOST NO DISPONIBLE</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>FULL TLS CERTIFICATE EVIDENCE</source>
        <translation>EVIDENCIA COMPLETA DEL CERTIFICADO TLS</translation>
    </message>
    <message>
        <source>SELECT A TLS CERTIFICATE OBSERVATION</source>
        <translation>SELECCIONE UNA OBSERVACIÓN DE CERTIFICADO TLS</translation>
    </message>
    <message>
        <source>Choose an observation from the chronological list to inspect the connection, both certificate chains and complete evidence JSON.</source>
        <translation>Elija una observación de la lista cronológica para inspeccionar la conexión, ambas cadenas de certificados y el JSON completo de la evidencia.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAR TODO</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Evidencia completa del certificado TLS</translation>
    </message>
    <message>
        <source>(subject unavailable)</source>
        <translation>(sujeto no disponible)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 de %n registro coincidente cargado</numerusform>
            <numerusform>%1 de %n registros coincidentes cargados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 de %n registro cargado</numerusform>
            <numerusform>%1 de %n registros cargados</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observado</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed TLS certificate observations</source>
        <translation>Copiar los registros completos de todas las observaciones de certificados TLS de la lista</translation>
    </message>
    <message numerus="yes">
        <source>%n TLS certificate evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n registro de evidencia de certificado TLS copiado al portapapeles; %1 de ellos sin su registro completo.</numerusform>
            <numerusform>%n registros de evidencia de certificados TLS copiados al portapapeles; %1 de ellos sin su registro completo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete TLS certificate evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n registro de evidencia de certificado TLS completo copiado al portapapeles.</numerusform>
            <numerusform>%n registros de evidencia de certificados TLS completos copiados al portapapeles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TlsCertificateReviewModel</name>
    <message>
        <source>TLS certificate evidence database &apos;%1&apos; does not exist</source>
        <translation>La base de datos de evidencias de certificados TLS &apos;%1&apos; no existe</translation>
    </message>
    <message>
        <source>Cannot open TLS certificate evidence database &apos;%1&apos; read-only: %2</source>
        <translation>No se puede abrir en solo lectura la base de datos de evidencias de certificados TLS &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for TLS certificate database &apos;%1&apos;: %2</source>
        <translation>No se puede activar el modo de solo consulta para la base de datos de certificados TLS &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; did not enter query-only mode</source>
        <translation>La base de datos de certificados TLS &apos;%1&apos; no entró en modo de solo consulta</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; failed quick_check: %2</source>
        <translation>La base de datos de certificados TLS &apos;%1&apos; no superó quick_check: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate schema version from &apos;%1&apos;: %2</source>
        <translation>No se puede leer la versión del esquema de certificados TLS de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>La base de datos de certificados TLS &apos;%1&apos; tiene la versión de esquema %3 (%2); la versión compatible es %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>no compatible</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>futura no compatible</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate metadata from &apos;%1&apos;: %2</source>
        <translation>No se pueden leer los metadatos de certificados TLS de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has invalid artifact metadata</source>
        <translation>La base de datos de certificados TLS &apos;%1&apos; tiene metadatos de artefacto no válidos</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate schema in &apos;%1&apos;: %2</source>
        <translation>No se puede inspeccionar el esquema de certificados TLS en &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required timeline columns</source>
        <translation>A la base de datos de certificados TLS &apos;%1&apos; le faltan columnas obligatorias de la cronología</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate child schema in &apos;%1&apos;: %2</source>
        <translation>No se puede inspeccionar el esquema secundario de certificados TLS en &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required certificate columns</source>
        <translation>A la base de datos de certificados TLS &apos;%1&apos; le faltan columnas obligatorias de certificados</translation>
    </message>
    <message>
        <source>Cannot count TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>No se pueden contar las observaciones de certificados TLS en &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate observation count in &apos;%1&apos; is outside the supported range</source>
        <translation>El número de observaciones de certificados TLS en &apos;%1&apos; está fuera del intervalo admitido</translation>
    </message>
    <message>
        <source>Cannot prepare filtered TLS certificate count for &apos;%1&apos;: %2</source>
        <translation>No se puede preparar el recuento filtrado de certificados TLS para &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>No se pueden contar las observaciones filtradas de certificados TLS en &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Filtered TLS certificate count in &apos;%1&apos; is outside the supported range</source>
        <translation>El número filtrado de certificados TLS en &apos;%1&apos; está fuera del intervalo admitido</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>No se pueden leer los hosts de certificados TLS de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>No se puede terminar de leer los hosts de certificados TLS de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare TLS certificate summaries for &apos;%1&apos;: %2</source>
        <translation>No se pueden preparar los resúmenes de certificados TLS para &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate summaries from &apos;%1&apos;: %2</source>
        <translation>No se pueden leer los resúmenes de certificados TLS de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate summary count changed while reading &apos;%1&apos;</source>
        <translation>El número de resúmenes de certificados TLS cambió durante la lectura de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>TLS certificate review row %1 is outside the loaded range</source>
        <translation>La fila %1 de revisión de certificados TLS está fuera del intervalo cargado</translation>
    </message>
    <message>
        <source>TLS certificate evidence database is unavailable</source>
        <translation>La base de datos de evidencias de certificados TLS no está disponible</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate record run &apos;%1&apos; sequence %2 from &apos;%3&apos;: %4</source>
        <translation>No se puede leer la secuencia %2 de la ejecución &apos;%1&apos; del registro de certificados TLS de &apos;%3&apos;: %4</translation>
    </message>
    <message>
        <source>TLS certificate record identity is not unique in &apos;%1&apos;</source>
        <translation>La identidad del registro de certificado TLS no es única en &apos;%1&apos;</translation>
    </message>
    <message>
        <source>TLS certificate record contains invalid JSON in &apos;%1&apos;: %2</source>
        <translation>El registro de certificado TLS contiene un JSON no válido en &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>root is not an object</source>
        <translation>la raíz no es un objeto</translation>
    </message>
</context>
<context>
    <name>TlsCertificateTimeline</name>
    <message>
        <source>%1 captured · %2 first observed · %3 reobserved · %4 changed</source>
        <translation>%1 capturados · %2 primera observación · %3 observados de nuevo · %4 modificados</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>Todos los hosts</translation>
    </message>
    <message>
        <source>View cleared. The certificate evidence was not deleted.</source>
        <translation>Vista borrada. No se eliminó la evidencia de certificados.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>La opción de borrar la vista no está disponible para este modelo de grabador.</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Hora desconocida</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence copied to clipboard.</source>
        <translation>Evidencia completa del certificado TLS copiada al portapapeles.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos los eventos</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Primera observación</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Observado de nuevo</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Todos los perfiles</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividido</translation>
    </message>
    <message>
        <source>TLS CERTIFICATES</source>
        <translation>CERTIFICADOS TLS</translation>
    </message>
    <message>
        <source>Close TLS certificates</source>
        <translation>Cerrar certificados TLS</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Buscar host, URL, certificado o huella digital</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>Buscar observaciones de certificados TLS</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Borrar búsqueda de certificados</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Filtro de host</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtro de evento</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtro de perfil</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>PAUSAR DESPLAZAMIENTO AUTOMÁTICO</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>SEGUIR EN DIRECTO (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>SEGUIR EN DIRECTO</translation>
    </message>
    <message>
        <source>Pause automatic scrolling</source>
        <translation>Pausar el desplazamiento automático</translation>
    </message>
    <message>
        <source>Follow live certificate observations</source>
        <translation>Seguir en directo las observaciones de certificados</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>BORRAR VISTA</translation>
    </message>
    <message>
        <source>Clear certificate view</source>
        <translation>Borrar la vista de certificados</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Solo borra las filas de la interfaz; la evidencia registrada permanece intacta.</translation>
    </message>
    <message>
        <source>TLS certificate observations</source>
        <translation>Observaciones de certificados TLS</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>EVENTO</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PERFIL</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>HOST</translation>
    </message>
    <message>
        <source>LEAF SUBJECT</source>
        <translation>SUJETO FINAL</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>CERTIFICATE RECORDER NOT CONNECTED</source>
        <translation>GRABADOR DE CERTIFICADOS NO CONECTADO</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>NO HAY CERTIFICADOS TLS EN LA VISTA</translation>
    </message>
    <message>
        <source>Pass the TLS certificate timeline model when showing this panel.</source>
        <translation>Pase el modelo de cronología de certificados TLS al mostrar este panel.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Cambie o borre los filtros activos para ver otras observaciones.</translation>
    </message>
    <message>
        <source>TLS certificate observations will appear here while browsing.</source>
        <translation>Las observaciones de certificados TLS aparecerán aquí mientras navega.</translation>
    </message>
    <message>
        <source>TLS CERTIFICATE DETAILS</source>
        <translation>DETALLES DEL CERTIFICADO TLS</translation>
    </message>
    <message>
        <source>Close certificate details</source>
        <translation>Cerrar detalles del certificado</translation>
    </message>
    <message>
        <source>TLS certificate observation details</source>
        <translation>Detalles de la observación del certificado TLS</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Evidencia completa del certificado TLS</translation>
    </message>
    <message>
        <source>Copy all TLS certificate details</source>
        <translation>Copiar todos los detalles del certificado TLS</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>iniciando</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>grabando</translation>
    </message>
    <message>
        <source>finalized</source>
        <translation>finalizado</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>FIRST OBSERVED</source>
        <translation>PRIMERA OBSERVACIÓN</translation>
    </message>
    <message>
        <source>REOBSERVED</source>
        <translation>OBSERVADO DE NUEVO</translation>
    </message>
    <message>
        <source>CHANGED</source>
        <translation>MODIFICADO</translation>
    </message>
    <message>
        <source>SUCCEEDED</source>
        <translation>CORRECTO</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALLIDO</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>DETENIDO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>OBSERVADO</translation>
    </message>
</context>
<context>
    <name>UA</name>
    <message>
        <source>Change User Agent</source>
        <translation>Cambiar agente de usuario</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>introduzca su agente de usuario</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Pulse Aceptar para cambiar el agente de usuario o Cancelar para volver a la vista general del caso.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>VideoProgress</name>
    <message>
        <source>Preparing video recorder</source>
        <translation>Preparando la grabadora de vídeo</translation>
    </message>
    <message>
        <source>Waiting for video recorder to initialize...</source>
        <translation>Esperando a que se inicialice la grabadora de vídeo...</translation>
    </message>
</context>
<context>
    <name>WebArchiveModel</name>
    <message>
        <source>Unknown web archive provider: %1</source>
        <translation>Proveedor de archivo web desconocido: %1</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Start date must not be later than end date.</source>
        <translation>La fecha de inicio no debe ser posterior a la fecha de fin.</translation>
    </message>
    <message>
        <source>Enter a complete HTTP or HTTPS URL.</source>
        <translation>Introduzca una URL HTTP o HTTPS completa.</translation>
    </message>
    <message>
        <source>%1 must use YYYY-MM-DD.</source>
        <translation>%1 debe tener el formato AAAA-MM-DD.</translation>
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
        <translation>No se pudo abrir el selector de fecha.</translation>
    </message>
    <message>
        <source>The current page cannot be searched with %1.</source>
        <translation>La página actual no se puede buscar con %1.</translation>
    </message>
    <message>
        <source>%1 search service is unavailable.</source>
        <translation>El servicio de búsqueda de %1 no está disponible.</translation>
    </message>
    <message>
        <source>Enter a valid HTTP or HTTPS page URL.</source>
        <translation>Introduzca una URL de página HTTP o HTTPS válida.</translation>
    </message>
    <message>
        <source>Enter both dates in YYYY-MM-DD format.</source>
        <translation>Introduzca ambas fechas en formato AAAA-MM-DD.</translation>
    </message>
    <message>
        <source>The From date cannot be later than the To date.</source>
        <translation>La fecha Desde no puede ser posterior a la fecha Hasta.</translation>
    </message>
    <message>
        <source>WEB ARCHIVE</source>
        <translation>ARCHIVO WEB</translation>
    </message>
    <message>
        <source>Find and open an earlier version of the current page</source>
        <translation>Buscar y abrir una versión anterior de la página actual</translation>
    </message>
    <message>
        <source>Close Web Archive</source>
        <translation>Cerrar archivo web</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>PAGE URL</source>
        <translation>URL DE LA PÁGINA</translation>
    </message>
    <message>
        <source>https://www.example.com/page</source>
        <translation>https://www.example.com/page</translation>
    </message>
    <message>
        <source>Page URL to search</source>
        <translation>URL de la página que se buscará</translation>
    </message>
    <message>
        <source>USE CURRENT PAGE</source>
        <translation>USAR PÁGINA ACTUAL</translation>
    </message>
    <message>
        <source>Use current page URL</source>
        <translation>Usar la URL de la página actual</translation>
    </message>
    <message>
        <source>FROM (UTC)</source>
        <translation>DESDE (UTC)</translation>
    </message>
    <message>
        <source>First capture date, inclusive, UTC</source>
        <translation>Fecha de la primera captura, inclusive, UTC</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Establecer fecha de inicio</translation>
    </message>
    <message>
        <source>TO (UTC)</source>
        <translation>HASTA (UTC)</translation>
    </message>
    <message>
        <source>Last capture date, inclusive, UTC</source>
        <translation>Fecha de la última captura, inclusive, UTC</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Establecer fecha de fin</translation>
    </message>
    <message>
        <source>The range is inclusive. The default covers the last three months.</source>
        <translation>El intervalo es inclusivo. De forma predeterminada abarca los últimos tres meses.</translation>
    </message>
    <message>
        <source>CANCEL SEARCH</source>
        <translation>CANCELAR BÚSQUEDA</translation>
    </message>
    <message>
        <source>SEARCH SNAPSHOTS</source>
        <translation>BUSCAR INSTANTÁNEAS</translation>
    </message>
    <message>
        <source>Cancel %1 search</source>
        <translation>Cancelar la búsqueda en %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Buscar en %1</translation>
    </message>
    <message>
        <source>No snapshots were found in this date range.</source>
        <translation>No se encontraron instantáneas en este intervalo de fechas.</translation>
    </message>
    <message>
        <source>Enter a page URL to search %1.</source>
        <translation>Introduzca la URL de una página para buscar en %1.</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Más antiguas primero</translation>
    </message>
    <message>
        <source>More available</source>
        <translation>Hay más disponibles</translation>
    </message>
    <message>
        <source>Snapshots from %1</source>
        <translation>Instantáneas de %1</translation>
    </message>
    <message>
        <source>Snapshot from %1 captured at %2</source>
        <translation>Instantánea de %1 capturada el %2</translation>
    </message>
    <message>
        <source>Archived page</source>
        <translation>Página archivada</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>Open archived snapshot</source>
        <translation>Abrir la instantánea archivada</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>COMPARAR</translation>
    </message>
    <message>
        <source>Compare archived snapshot with current page</source>
        <translation>Comparar la instantánea archivada con la página actual</translation>
    </message>
    <message>
        <source>LOAD MORE</source>
        <translation>CARGAR MÁS</translation>
    </message>
    <message>
        <source>Load more %1 snapshots</source>
        <translation>Cargar más instantáneas de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n instantánea</numerusform>
            <numerusform>%n instantáneas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>New tab</source>
        <translation>Nueva pestaña</translation>
    </message>
</context>
<context>
    <name>WebTab</name>
    <message>
        <source>Change user agent</source>
        <translation>Cambiar agente de usuario</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nueva pestaña</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Ir a la URL</translation>
    </message>
</context>
<context>
    <name>WebTabBar</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Scroll tabs left</source>
        <translation>Desplazar pestañas a la izquierda</translation>
    </message>
    <message>
        <source>Scroll tabs right</source>
        <translation>Desplazar pestañas a la derecha</translation>
    </message>
    <message>
        <source>No tab is open.</source>
        <translation>No hay ninguna pestaña abierta.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Hay una captura en curso: espere a que termine.</translation>
    </message>
    <message>
        <source>This tab has no earlier page.</source>
        <translation>Esta pestaña no tiene una página anterior.</translation>
    </message>
    <message>
        <source>This tab has no later page.</source>
        <translation>Esta pestaña no tiene una página siguiente.</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Ir a la URL</translation>
    </message>
</context>
<context>
    <name>WebTabButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Hay una captura en curso: espere a que termine.</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimizar ventana</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Restaurar ventana</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximizar ventana</translation>
    </message>
</context>
</TS>
