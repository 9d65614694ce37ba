<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Acquisition</name>
    <message>
        <source>Mobile Acquisition</source>
        <translation>Adquisición móvil</translation>
    </message>
    <message>
        <source>Mail Acquisition</source>
        <translation>Adquisición de correo</translation>
    </message>
    <message>
        <source>Full Screen Acquisition</source>
        <translation>Adquisición de pantalla completa</translation>
    </message>
    <message>
        <source>Region Screen Acquisition</source>
        <translation>Adquisición de región de pantalla</translation>
    </message>
    <message>
        <source>App Window Acquisition</source>
        <translation>Adquisición de ventana de aplicación</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Adquisición de pantalla</translation>
    </message>
    <message>
        <source>Web Acquisition</source>
        <translation>Adquisición web</translation>
    </message>
    <message>
        <source>The acquisition was archived with packaging warnings. See %1 inside the ZIP for affected files, reasons and previous attempts. Original source files were retained for recovery.</source>
        <translation>La adquisición se archivó con advertencias de empaquetado. Consulte %1 dentro del ZIP para ver los archivos afectados, los motivos y los intentos anteriores. Se conservaron los archivos de origen originales para su recuperación.</translation>
    </message>
    <message>
        <source>The additional acquisition copy directory is unavailable: %1</source>
        <translation>El directorio para la copia adicional de la adquisición no está disponible: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be written: %1</source>
        <translation>No se pudo escribir la copia adicional de la adquisición: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be published: %1</source>
        <translation>No se pudo publicar la copia adicional de la adquisición: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy failed integrity validation: %1</source>
        <translation>La copia adicional de la adquisición no superó la validación de integridad: %1</translation>
    </message>
    <message>
        <source> Its previous copy could not be fully restored; check the destination and its .replaced-* backup files.</source>
        <translation> Su copia anterior no se pudo restaurar por completo; compruebe el destino y sus archivos de respaldo .replaced-*.</translation>
    </message>
    <message>
        <source>An earlier sealing left something other than an archive at %1. It was left unchanged and nothing was packed again.</source>
        <translation>Un sellado anterior dejó en %1 algo distinto de un archivo comprimido. Se dejó sin cambios y no se volvió a empaquetar nada.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, cannot be read completely. It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>El archivo comprimido de un sellado anterior, %1, no se puede leer por completo. Se dejó sin cambios y no se volvió a empaquetar nada; se conservaron los archivos de origen restantes.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, does not match its hash list (%2). It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>El archivo comprimido de un sellado anterior, %1, no coincide con su lista de hashes (%2). Se dejó sin cambios y no se volvió a empaquetar nada; se conservaron los archivos de origen restantes.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, changed while it was checked. Nothing was packed again.</source>
        <translation>El archivo comprimido de un sellado anterior, %1, cambió mientras se comprobaba. No se volvió a empaquetar nada.</translation>
    </message>
    <message>
        <source>This acquisition was sealed before (%1 exists), but its archive %2 is missing. Nothing was packed, so that the sealed record is not replaced by an incomplete one.</source>
        <translation>Esta adquisición ya se selló antes (existe %1), pero falta su archivo comprimido %2. No se empaquetó nada, para que el registro sellado no se reemplace por uno incompleto.</translation>
    </message>
    <message>
        <source>The record of an interrupted sealing, %1, cannot be read. Nothing was changed.</source>
        <translation>No se puede leer el registro de un sellado interrumpido, %1. No se modificó nada.</translation>
    </message>
    <message>
        <source>The acquisition already has a summary, %1, that does not record its archive %2. Nothing was changed.</source>
        <translation>La adquisición ya tiene un resumen, %1, que no registra su archivo comprimido %2. No se modificó nada.</translation>
    </message>
    <message>
        <source>An interrupted sealing of this acquisition was sealing another archive than %1. Nothing was changed; see %2.</source>
        <translation>Un sellado interrumpido de esta adquisición estaba sellando un archivo comprimido distinto de %1. No se modificó nada; consulte %2.</translation>
    </message>
</context>
<context>
    <name>AcquisitionDatabase</name>
    <message>
        <source>Corrupted</source>
        <translation>Dañada</translation>
    </message>
</context>
<context>
    <name>AcquisitionMeta</name>
    <message>
        <source>Video Recording was disabled</source>
        <translation>La grabación de vídeo estaba desactivada</translation>
    </message>
    <message>
        <source>Network traffic was disabled</source>
        <translation>El tráfico de red estaba desactivado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocida</translation>
    </message>
</context>
<context>
    <name>AcquisitionName</name>
    <message>
        <source>[bulk] %1</source>
        <extracomment>A batch acquisition&apos;s name: &quot;bulk&quot; marks an acquisition of a batch of addresses; %1 is the name it was given.</extracomment>
        <translation>[lote] %1</translation>
    </message>
</context>
<context>
    <name>BlockchainRecord</name>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>El sello de tiempo en blockchain de la evidencia está desactivado para las adquisiciones de correo. Consulte el sello de tiempo de la adquisición.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>El sello de tiempo en blockchain de la evidencia está desactivado para las adquisiciones por lote. Consulte el sello de tiempo de la adquisición.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>El sello de tiempo en blockchain de la evidencia está desactivado para las adquisiciones de correo. Consulte el sello de tiempo de la adquisición.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>El sello de tiempo en blockchain de la evidencia está desactivado para las adquisiciones por lote. Consulte el sello de tiempo de la adquisición.</translation>
    </message>
    <message>
        <source>Blockchain timestamp API did not respond within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>La API de sello de tiempo en blockchain no respondió en %1 ms</translation>
    </message>
    <message>
        <source>Blockchain timestamp API is unavailable: %1</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;).</extracomment>
        <translation>La API de sello de tiempo en blockchain no está disponible: %1</translation>
    </message>
    <message>
        <source>Blockchain timestamp API returned an invalid or mismatched response</source>
        <translation>La API de sello de tiempo en blockchain devolvió una respuesta no válida o que no coincide</translation>
    </message>
    <message>
        <source>the service&apos;s answer was invalid or did not concern the request</source>
        <translation>la respuesta del servicio no era válida o no correspondía a la solicitud</translation>
    </message>
    <message>
        <source>its receipt could not be written</source>
        <translation>no se pudo escribir su recibo</translation>
    </message>
    <message>
        <source>the receipt of an earlier submission could not be removed</source>
        <translation>no se pudo eliminar el recibo de un envío anterior</translation>
    </message>
</context>
<context>
    <name>BrowserProcess</name>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>No se puede iniciar el servidor: %1.</translation>
    </message>
</context>
<context>
    <name>CaptureFailure</name>
    <message>
        <source>tshark was ended by signal %1 and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number.</extracomment>
        <translation>tshark fue terminado por la señal %1 y no escribió ningún mensaje de error</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1: %2</source>
        <extracomment>%1 is the signal&apos;s number, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark fue terminado por la señal %1: %2</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1 and wrote no error message</source>
        <extracomment>%1 is the exit code.</extracomment>
        <translation>tshark terminó con el código de salida %1 y no escribió ningún mensaje de error</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1: %2</source>
        <extracomment>%1 is the exit code, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark terminó con el código de salida %1: %2</translation>
    </message>
    <message>
        <source>The tshark program could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo iniciar el programa tshark: %1</translation>
    </message>
    <message>
        <source>The tshark program must be set by its absolute path: %1</source>
        <extracomment>%1 is the configured program.</extracomment>
        <translation>El programa tshark debe indicarse con su ruta absoluta: %1</translation>
    </message>
    <message>
        <source>the capture file is empty</source>
        <translation>el archivo de captura está vacío</translation>
    </message>
    <message>
        <source>the capture ended as the case manager ended</source>
        <translation>la captura terminó cuando terminó el gestor de casos</translation>
    </message>
    <message>
        <source>the capture file is empty: %1</source>
        <extracomment>%1 is tshark&apos;s own message.</extracomment>
        <translation>el archivo de captura está vacío: %1</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2) and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;).</extracomment>
        <translation>tshark fue terminado por la señal %1 (%2) y no escribió ningún mensaje de error</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2): %3</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;), %3 tshark&apos;s own message.</extracomment>
        <translation>tshark fue terminado por la señal %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
</context>
<context>
    <name>CertificateRecord</name>
    <message>
        <source>TLS_CERTIFICATE_OBSERVATION</source>
        <translation>OBSERVACIÓN DE CERTIFICADO TLS</translation>
    </message>
    <message>
        <source>PUBLIC</source>
        <translation>PÚBLICA</translation>
    </message>
    <message>
        <source>PRIVATE</source>
        <translation>PRIVADA</translation>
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
        <translation>Las fracciones de segundo pueden tener como máximo tres dígitos.</translation>
    </message>
    <message>
        <source>The selected local time does not exist because of a daylight-saving transition.</source>
        <translation>La hora local seleccionada no existe debido a un cambio de horario de verano.</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Hora local</translation>
    </message>
    <message>
        <source>Unix milliseconds</source>
        <translation>Milisegundos Unix</translation>
    </message>
    <message>
        <source>Unix seconds</source>
        <translation>Segundos Unix</translation>
    </message>
    <message>
        <source>Before daylight-saving transition</source>
        <translation>Antes del cambio de horario de verano</translation>
    </message>
    <message>
        <source>After daylight-saving transition</source>
        <translation>Después del cambio de horario de verano</translation>
    </message>
    <message>
        <source>Enter a signed whole-number Unix timestamp.</source>
        <translation>Introduzca una marca de tiempo Unix como número entero con signo.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported range.</source>
        <translation>La marca de tiempo Unix está fuera del intervalo admitido.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported date range.</source>
        <translation>La marca de tiempo Unix está fuera del intervalo de fechas admitido.</translation>
    </message>
    <message>
        <source>Enter a supported date/time value.</source>
        <translation>Introduzca un valor de fecha y hora admitido.</translation>
    </message>
    <message>
        <source>Date/time is outside the supported range.</source>
        <translation>La fecha y hora está fuera del intervalo admitido.</translation>
    </message>
    <message>
        <source>Unsupported time conversion.</source>
        <translation>Conversión de hora no admitida.</translation>
    </message>
    <message>
        <source>Enter a date/time or Unix timestamp.</source>
        <translation>Introduzca una fecha y hora o una marca de tiempo Unix.</translation>
    </message>
</context>
<context>
    <name>CookieRecord</name>
    <message>
        <source>A second OVERWRITE removal arrived before an INSERTED replacement for the first one. The first removal is retained as an unpaired removal.</source>
        <translation>Una segunda eliminación por SOBRESCRITURA llegó antes de una sustitución INSERTADA para la primera. La primera eliminación se conserva como eliminación sin pareja.</translation>
    </message>
    <message>
        <source>Best-effort update: the cookie signals showed an OVERWRITE removal of the previous cookie followed by the INSERTED replacement for the same cookie identity.</source>
        <translation>Actualización aproximada: las señales de cookies mostraron una eliminación por SOBRESCRITURA de la cookie anterior seguida de la sustitución INSERTADA para la misma identidad de cookie.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause. The cookie identity was already present only because the snapshot reply overtook this live change; the change remains ADDED.</source>
        <translation>Las señales de cookies indicaron la causa INSERTADA. La identidad de la cookie ya estaba presente solo porque la respuesta de la instantánea se adelantó a este cambio en vivo; el cambio sigue siendo AGREGADA.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause for a new cookie identity.</source>
        <translation>Las señales de cookies indicaron la causa INSERTADA para una nueva identidad de cookie.</translation>
    </message>
    <message>
        <source>The cookie signals reported INSERTED_NO_CHANGE_OVERWRITE; the stored cookie did not change and is not classified as removed.</source>
        <translation>Las señales de cookies indicaron INSERTADA SIN CAMBIO AL SOBRESCRIBIR; la cookie almacenada no cambió y no se clasifica como eliminada.</translation>
    </message>
    <message>
        <source>The cookie signals reported a cookie removal classified as %1.</source>
        <extracomment>%1 is the removal&apos;s cause.</extracomment>
        <translation>Las señales de cookies indicaron una eliminación de cookie clasificada como %1.</translation>
    </message>
    <message>
        <source>An OVERWRITE removal had no INSERTED replacement before recorder finalization and was retained as an unpaired removal.</source>
        <translation>Una eliminación por SOBRESCRITURA no tuvo sustitución INSERTADA antes de finalizar el registro y se conservó como eliminación sin pareja.</translation>
    </message>
    <message>
        <source>Cookie was present in the startup snapshot, but an overlapping live change for the same cookie identity was already observed. The snapshot item is retained without rolling back the live recorder state.</source>
        <translation>La cookie estaba en la instantánea de inicio, pero ya se había observado un cambio en vivo superpuesto para la misma identidad de cookie. El elemento de la instantánea se conserva sin revertir el estado en vivo del registro.</translation>
    </message>
    <message>
        <source>Cookie was returned by the completed startup snapshot.</source>
        <translation>La cookie fue devuelta por la instantánea de inicio completada.</translation>
    </message>
    <message>
        <source>The startup cookie snapshot callback reported failure; live change capture remains active.</source>
        <translation>La llamada de la instantánea de cookies de inicio informó de un fallo; la captura de cambios en vivo sigue activa.</translation>
    </message>
    <message>
        <source>The live listener is registered before snapshot retrieval, so there is no capture gap. Snapshot replies and live changes may overlap; overlapping snapshot rows never replace live state.</source>
        <translation>El receptor en vivo se registra antes de obtener la instantánea, por lo que no hay ningún hueco en la captura. Las respuestas de la instantánea y los cambios en vivo pueden superponerse; las filas superpuestas de la instantánea nunca sustituyen el estado en vivo.</translation>
    </message>
    <message>
        <source>INSERTED</source>
        <translation>INSERTADA</translation>
    </message>
    <message>
        <source>EXPLICIT</source>
        <translation>EXPLÍCITA</translation>
    </message>
    <message>
        <source>UNKNOWN_DELETION</source>
        <translation>ELIMINACIÓN DESCONOCIDA</translation>
    </message>
    <message>
        <source>OVERWRITE</source>
        <translation>SOBRESCRITURA</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>CADUCADA</translation>
    </message>
    <message>
        <source>EVICTED</source>
        <translation>DESALOJADA</translation>
    </message>
    <message>
        <source>EXPIRED_OVERWRITE</source>
        <translation>CADUCADA AL SOBRESCRIBIR</translation>
    </message>
    <message>
        <source>INSERTED_NO_CHANGE_OVERWRITE</source>
        <translation>INSERTADA SIN CAMBIO AL SOBRESCRIBIR</translation>
    </message>
    <message>
        <source>chromium-canonical-cookie</source>
        <translation>cookie canónica de Chromium</translation>
    </message>
    <message>
        <source>reduced-qt-qnetworkcookie</source>
        <translation>cookie reducida de Qt (QNetworkCookie)</translation>
    </message>
    <message>
        <source>chromium-original-bytes</source>
        <translation>bytes originales de Chromium</translation>
    </message>
    <message>
        <source>qt-string-reencoded-utf8</source>
        <translation>recodificado por Qt en UTF-8</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-snapshot</source>
        <translation>instantánea de cookies de Chromium (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-api</source>
        <translation>interfaz de cookies de Chromium (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-public-api</source>
        <translation>interfaz pública de cookies de Qt (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>canonical-cookie-snapshot</source>
        <translation>instantánea de cookies de Chromium</translation>
    </message>
    <message>
        <source>exact-chromium-change-cause</source>
        <translation>causa exacta del cambio según Chromium</translation>
    </message>
    <message>
        <source>best-effort-qt-cookie-signals</source>
        <translation>aproximación a partir de las señales de cookies de Qt</translation>
    </message>
</context>
<context>
    <name>CustodyEvent</name>
    <message>
        <source>Quorvex Version: %1</source>
        <translation>Versión de Quorvex: %1</translation>
    </message>
    <message>
        <source>Device mirroring of %1 ended: the device sent no valid control message (%2)</source>
        <extracomment>%1 is the device&apos;s serial number, %2 the reason.</extracomment>
        <translation>La duplicación del dispositivo %1 terminó: el dispositivo no envió ningún mensaje de control válido (%2)</translation>
    </message>
    <message>
        <source>Automatic cookie consent: %1; search timeout: 5 seconds; scope: acquisition domain</source>
        <extracomment>%1 is the chosen action (&quot;Accept all&quot;, &quot;Reject all&quot; or &quot;Disabled&quot;).</extracomment>
        <translation>Consentimiento automático de cookies: %1; tiempo de búsqueda: 5 segundos; alcance: dominio de la adquisición</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Aceptar todas</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Rechazar todas</translation>
    </message>
    <message>
        <source>Recording Started</source>
        <translation>Grabación iniciada</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Grabación finalizada</translation>
    </message>
    <message>
        <source>Recording Start failed</source>
        <translation>Error al iniciar la grabación</translation>
    </message>
    <message>
        <source>Device %1 connected</source>
        <extracomment>%1 is the device&apos;s serial number.</extracomment>
        <translation>Dispositivo %1 conectado</translation>
    </message>
    <message>
        <source>Acquisition ID: %1</source>
        <translation>ID de adquisición: %1</translation>
    </message>
    <message>
        <source>Acquisition Name: %1</source>
        <translation>Nombre de la adquisición: %1</translation>
    </message>
    <message>
        <source>Acquisition Type: %1</source>
        <translation>Tipo de adquisición: %1</translation>
    </message>
    <message>
        <source>Process: %1; Window title: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 its window&apos;s title.</extracomment>
        <translation>Proceso: %1; título de la ventana: %2</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920x1080&quot;).</extracomment>
        <translation>Monitor: %1; resolución: %2 px</translation>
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
        <translation>Iniciada el: %1</translation>
    </message>
    <message>
        <source>User Agent: %1</source>
        <translation>Agente de usuario: %1</translation>
    </message>
    <message>
        <source>Content Language: %1</source>
        <translation>Idioma del contenido: %1</translation>
    </message>
    <message>
        <source>Secure download (manual downloads only): %1</source>
        <translation>Descarga segura (solo descargas manuales): %1</translation>
    </message>
    <message>
        <source>Video Recording: %1</source>
        <translation>Grabación de vídeo: %1</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP): %1</source>
        <translation>Volcado del tráfico de red del sistema (PCAP): %1</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR): %1</source>
        <translation>Volcado del tráfico de red de la aplicación (HAR): %1</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog): %1</source>
        <translation>Auditoría de red de Chromium (NetLog): %1</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp: %1</source>
        <translation>Sello de tiempo de evidencias en tiempo real: %1</translation>
    </message>
    <message>
        <source>Save Each Evidence Report Online: %1</source>
        <translation>Guardar en línea cada informe de evidencia: %1</translation>
    </message>
    <message>
        <source>Automatic Tests: %1</source>
        <translation>Pruebas automáticas: %1</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data: %1</source>
        <translation>Obtener datos WHOIS: %1</translation>
    </message>
    <message>
        <source>Save System Info %1</source>
        <translation>Guardar información del sistema: %1</translation>
    </message>
    <message>
        <source>Save Certificates %1</source>
        <translation>Guardar certificados: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline %1</source>
        <translation>Cronología de certificados TLS: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection %1</source>
        <translation>Recopilación avanzada de recursos: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection %1</source>
        <translation>Recopilación avanzada de cookies: %1</translation>
    </message>
    <message>
        <source>DNS Over HTTPS: %1</source>
        <extracomment>%1 is the mode (&quot;System&quot;, &quot;Secure With Fallback&quot; or &quot;Secure Only&quot;) and its servers, one a line.</extracomment>
        <translation>DNS sobre HTTPS: %1</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>Seguro con alternativa</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Solo seguro</translation>
    </message>
    <message>
        <source>Secure With Fallback
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Seguro con alternativa
%1</translation>
    </message>
    <message>
        <source>Secure Only
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Solo seguro
%1</translation>
    </message>
    <message>
        <source>Exit Country: %1: %2</source>
        <extracomment>%1 is the country, %2 the public IP address.</extracomment>
        <translation>País de salida: %1: %2</translation>
    </message>
    <message>
        <source>User navigated to page</source>
        <translation>El usuario navegó a una página</translation>
    </message>
    <message>
        <source>Browser Navigation Requested</source>
        <translation>Navegación solicitada por el navegador</translation>
    </message>
    <message>
        <source>Page load succeeded</source>
        <translation>Página cargada correctamente</translation>
    </message>
    <message>
        <source>User agent changed</source>
        <translation>Agente de usuario cambiado</translation>
    </message>
    <message>
        <source>User agent changed (Split)</source>
        <translation>Agente de usuario cambiado (vista dividida)</translation>
    </message>
    <message>
        <source>Automatic cookie consent click; requested action: %1; rule: %2; control: %3</source>
        <extracomment>%1 is the requested action, %2 the rule, %3 the page&apos;s control.</extracomment>
        <translation>Clic automático de consentimiento de cookies; acción solicitada: %1; regla: %2; control: %3</translation>
    </message>
    <message>
        <source>Autoscroll options selected: Mode: %1; Scroll only: %2; Page shots: %3; Source code: %4; Expand comments/replies: %5; Download documents: %6; Scroll direction: %7; Close acquisition when done: %8</source>
        <extracomment>%1 is &quot;Element&quot; or &quot;Page&quot;; %2 to %6 and %8 are &quot;Yes&quot; or &quot;No&quot;; %7 is the direction.</extracomment>
        <translation>Opciones de desplazamiento automático elegidas: modo: %1; solo desplazar: %2; capturas de página: %3; código fuente: %4; desplegar comentarios/respuestas: %5; descargar documentos: %6; dirección de desplazamiento: %7; cerrar la adquisición al terminar: %8</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <extracomment>A scroll direction of no known kind; %1 is its number.</extracomment>
        <translation>Desconocida (%1)</translation>
    </message>
    <message>
        <source>User pressed Screenshot</source>
        <translation>El usuario pulsó «Captura de pantalla»</translation>
    </message>
    <message>
        <source>User pressed Manual Screenshot</source>
        <translation>El usuario pulsó «Captura de pantalla manual»</translation>
    </message>
    <message>
        <source>User pressed Pageshot</source>
        <translation>El usuario pulsó «Captura de página»</translation>
    </message>
    <message>
        <source>User pressed Download</source>
        <translation>El usuario pulsó «Descargar»</translation>
    </message>
    <message>
        <source>User pressed Page Auto-scroll</source>
        <translation>El usuario pulsó «Desplazamiento automático de la página»</translation>
    </message>
    <message>
        <source>User pressed Frame Auto-scroll</source>
        <translation>El usuario pulsó «Desplazamiento automático del marco»</translation>
    </message>
    <message>
        <source>User pressed Web Crawler</source>
        <translation>El usuario pulsó «Rastreador web»</translation>
    </message>
    <message>
        <source>User pressed Go To URL</source>
        <translation>El usuario pulsó «Ir a la URL»</translation>
    </message>
    <message>
        <source>User pressed Change UA</source>
        <translation>El usuario pulsó «Cambiar agente de usuario»</translation>
    </message>
    <message>
        <source>User pressed Back</source>
        <translation>El usuario pulsó «Atrás»</translation>
    </message>
    <message>
        <source>User pressed Forward</source>
        <translation>El usuario pulsó «Adelante»</translation>
    </message>
    <message>
        <source>User pressed Support %1</source>
        <extracomment>%1 is the support request&apos;s title.</extracomment>
        <translation>El usuario pulsó «Soporte»: %1</translation>
    </message>
    <message>
        <source>User pressed Stop Acquisition</source>
        <translation>El usuario pulsó «Detener adquisición»</translation>
    </message>
    <message>
        <source>User pressed download video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>El usuario pulsó «Descargar vídeo»</translation>
    </message>
    <message>
        <source>User pressed check video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>El usuario pulsó «Comprobar vídeo»</translation>
    </message>
    <message>
        <source>User pressed Search %1 - %2</source>
        <extracomment>%1 and %2 are the ends of the searched period.</extracomment>
        <translation>El usuario pulsó «Buscar»: %1 - %2</translation>
    </message>
    <message>
        <source>Autoscroll interrupted by the user</source>
        <translation>Desplazamiento automático interrumpido por el usuario</translation>
    </message>
    <message>
        <source>Crawler interrupted by the user</source>
        <translation>Rastreo interrumpido por el usuario</translation>
    </message>
    <message>
        <source>Mail loading canceled by the user</source>
        <translation>Carga de correos cancelada por el usuario</translation>
    </message>
    <message>
        <source>Mail download interrupted by the user</source>
        <translation>Descarga de correos interrumpida por el usuario</translation>
    </message>
    <message>
        <source>User opened Web Archive</source>
        <translation>El usuario abrió el archivo web</translation>
    </message>
    <message>
        <source>User opened Acquisition Information</source>
        <translation>El usuario abrió la información de la adquisición</translation>
    </message>
    <message>
        <source>User opened an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>El usuario abrió una instantánea archivada | %1</translation>
    </message>
    <message>
        <source>User compared the current page with an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>El usuario comparó la página actual con una instantánea archivada | %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture UTC: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time, %4 the replay&apos;s address.</extracomment>
        <translation>Proveedor: %1 | URL original: %2 | Captura UTC: %3 | URL de reproducción: %4</translation>
    </message>
    <message>
        <source>User searched %1 | %2</source>
        <extracomment>%1 is the web archive; %2 describes the search.</extracomment>
        <translation>El usuario buscó en %1 | %2</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | From UTC: %3 | To UTC: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 and %4 the ends of the period.</extracomment>
        <translation>Proveedor: %1 | URL original: %2 | Desde UTC: %3 | Hasta UTC: %4</translation>
    </message>
    <message>
        <source>Crawl stopped: the page %1 could not be captured (%2)</source>
        <extracomment>%1 is the address of the page, %2 the reason.</extracomment>
        <translation>Rastreo detenido: no se pudo capturar la página %1 (%2)</translation>
    </message>
    <message>
        <source>Crawler skipped file download: %1</source>
        <extracomment>%1 is the file&apos;s address.</extracomment>
        <translation>El rastreador omitió la descarga de un archivo: %1</translation>
    </message>
    <message>
        <source>Browser zoom reset to 100% before page capture</source>
        <translation>Zoom del navegador restablecido al 100 % antes de capturar la página</translation>
    </message>
    <message>
        <source>ScreenShot taken (PNG)</source>
        <translation>Captura de pantalla tomada (PNG)</translation>
    </message>
    <message>
        <source>PageShot taken (PNG)</source>
        <translation>Captura de página tomada (PNG)</translation>
    </message>
    <message>
        <source>Page source saved</source>
        <translation>Código fuente de la página guardado</translation>
    </message>
    <message>
        <source>Page source saved as MHTML</source>
        <translation>Código fuente de la página guardado como MHTML</translation>
    </message>
    <message>
        <source>Page source saved as the served document</source>
        <translation>Código fuente de la página guardado como el documento servido</translation>
    </message>
    <message>
        <source>Evidence summary saved (JSON)</source>
        <translation>Resumen de la evidencia guardado (JSON)</translation>
    </message>
    <message>
        <source>Evidence cancelled - Error not enough Disk Space</source>
        <translation>Evidencia cancelada: error, no hay suficiente espacio en disco</translation>
    </message>
    <message>
        <source>Video downloaded</source>
        <translation>Vídeo descargado</translation>
    </message>
    <message>
        <source>Video evidence failed: no video was downloaded.</source>
        <translation>La evidencia de vídeo falló: no se descargó ningún vídeo.</translation>
    </message>
    <message>
        <source>Download as part of evidence</source>
        <translation>Descarga como parte de la evidencia</translation>
    </message>
    <message>
        <source>File Download</source>
        <translation>Descarga de archivo</translation>
    </message>
    <message>
        <source>No page was shown with the download: it came in a new tab that showed none and was opened by no page still shown; the picture is of that tab</source>
        <translation>No se mostró ninguna página con la descarga: llegó en una pestaña nueva que no mostraba ninguna y que no abrió ninguna página aún mostrada; la imagen es de esa pestaña</translation>
    </message>
    <message>
        <source>Page archive and source not saved: the window of the download (%1) is not observed by the capture</source>
        <extracomment>%1 is the address of the download&apos;s window.</extracomment>
        <translation>Archivo y código fuente de la página no guardados: la captura no observa la ventana de la descarga (%1)</translation>
    </message>
    <message>
        <source>Mail downloaded</source>
        <translation>Correo descargado</translation>
    </message>
    <message>
        <source>Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3</source>
        <extracomment>%1 is the mail&apos;s number on the server, %2 its subject, %3 the reason.</extracomment>
        <translation>Correo no adquirido: ID del correo en el servidor: %1 Asunto del correo: %2 Motivo: %3</translation>
    </message>
    <message>
        <source>Mail download ended: %1 of %2 marked mails not acquired</source>
        <extracomment>%1 of %2 marked mails.</extracomment>
        <translation>Descarga de correos terminada: %1 de %2 correos marcados no adquiridos</translation>
    </message>
    <message>
        <source>Evidence hash list saved</source>
        <translation>Lista de hashes de la evidencia guardada</translation>
    </message>
    <message>
        <source>Evidence archive saved</source>
        <translation>Archivo de la evidencia guardado</translation>
    </message>
    <message>
        <source>Local evidence report saved (PDF)</source>
        <translation>Informe local de la evidencia guardado (PDF)</translation>
    </message>
    <message>
        <source>Local evidence report saved (JSON)</source>
        <translation>Informe local de la evidencia guardado (JSON)</translation>
    </message>
    <message>
        <source>Evidence report saved (PDF)</source>
        <translation>Informe de la evidencia guardado (PDF)</translation>
    </message>
    <message>
        <source>Evidence report saved (JSON)</source>
        <translation>Informe de la evidencia guardado (JSON)</translation>
    </message>
    <message>
        <source>Evidence report missing (PDF): the report service could not make it: %1</source>
        <extracomment>%1 is the report service&apos;s reason.</extracomment>
        <translation>Falta el informe de la evidencia (PDF): el servicio de informes no pudo crearlo: %1</translation>
    </message>
    <message>
        <source>no report file</source>
        <translation>no hay archivo de informe</translation>
    </message>
    <message>
        <source>Evidence archive summary saved (JSON)</source>
        <translation>Resumen del archivo de la evidencia guardado (JSON)</translation>
    </message>
    <message>
        <source>Evidence timestamped</source>
        <translation>Sello de tiempo de la evidencia aplicado</translation>
    </message>
    <message>
        <source>Evidence package saved</source>
        <translation>Paquete de la evidencia guardado</translation>
    </message>
    <message>
        <source>WhoIs saved</source>
        <translation>WHOIS guardado</translation>
    </message>
    <message>
        <source>Robots saved</source>
        <translation>Robots guardado</translation>
    </message>
    <message>
        <source>SiteMap saved</source>
        <translation>Mapa del sitio guardado</translation>
    </message>
    <message>
        <source>Image Resource Saved</source>
        <translation>Recurso de imagen guardado</translation>
    </message>
    <message>
        <source>Social post metadata saved</source>
        <translation>Metadatos de la publicación social guardados</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>%1 summary saved (JSON)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>Resumen de %1 guardado (JSON)</translation>
    </message>
    <message>
        <source>Completed Scroll: The evidence collection concluded successfully after scrolling to the end of the page.</source>
        <translation>Desplazamiento completado: la recopilación de evidencias terminó correctamente tras desplazarse hasta el final de la página.</translation>
    </message>
    <message>
        <source>JavaScript Unresponsive: The JavaScript execution became unresponsive, leading to termination.</source>
        <translation>JavaScript no responde: la ejecución de JavaScript dejó de responder, lo que provocó la terminación.</translation>
    </message>
    <message>
        <source>Renderer Crash: The rendering engine encountered an unexpected error and crashed.</source>
        <translation>Fallo del renderizador: el motor de renderizado encontró un error inesperado y se bloqueó.</translation>
    </message>
    <message>
        <source>User Cancellation: The user manually stopped the evidence collection process.</source>
        <translation>Cancelación por el usuario: el usuario detuvo manualmente el proceso de recopilación de evidencias.</translation>
    </message>
    <message>
        <source>Lack of space: Quorvex, to preserve the evidence, stopped the acquisition due to limited disk space available</source>
        <translation>Falta de espacio: Quorvex, para preservar la evidencia, detuvo la adquisición por el poco espacio disponible en disco</translation>
    </message>
    <message>
        <source>Capture stopped: the original page or selected content changed or could not be verified. Only previously captured data was preserved. [%1]</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Captura detenida: la página original o el contenido seleccionado cambió o no se pudo verificar. Solo se conservaron los datos capturados antes. [%1]</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process.</source>
        <translation>Terminación iniciada por el usuario: el usuario terminó manualmente el proceso de adquisición.</translation>
    </message>
    <message>
        <source>Acquisition closed by user after a low disk space warning.</source>
        <translation>Adquisición cerrada por el usuario tras un aviso de poco espacio en disco.</translation>
    </message>
    <message>
        <source>Auto-Close Post-Acquisition: The system automatically closed the session after completing the acquisition.</source>
        <translation>Cierre automático tras la adquisición: el sistema cerró automáticamente la sesión al completar la adquisición.</translation>
    </message>
    <message>
        <source>Device screen recording failed: %1 could not be written completely</source>
        <extracomment>%1 is the device&apos;s file.</extracomment>
        <translation>La grabación de pantalla del dispositivo falló: %1 no se pudo escribir por completo</translation>
    </message>
    <message>
        <source>The acquisition was closed while %1 response(s) were still loading: each is recorded as cut by the close, with the bytes received until then</source>
        <extracomment>%1 is a number of responses, or &quot;an unknown number of&quot;.</extracomment>
        <translation>La adquisición se cerró mientras %1 respuesta(s) aún se cargaban: cada una se registra como cortada por el cierre, con los bytes recibidos hasta entonces</translation>
    </message>
    <message>
        <source>an unknown number of</source>
        <translation>un número desconocido de</translation>
    </message>
    <message>
        <source>Application network acquisition finalized (HAR 1.2): %1 entries</source>
        <extracomment>%1 is the number of entries.</extracomment>
        <translation>Volcado del tráfico de red de la aplicación finalizado (HAR 1.2): %1 entradas</translation>
    </message>
    <message>
        <source>Application network acquisition (HAR) finalization failed: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Falló la finalización del volcado del tráfico de red de la aplicación (HAR): %1</translation>
    </message>
    <message>
        <source>Browser cookie database finalized (SQLite)</source>
        <translation>Base de datos de cookies del navegador finalizada (SQLite)</translation>
    </message>
    <message>
        <source>Browser cookie %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>Falló la finalización de la %1 de cookies del navegador: %2</translation>
    </message>
    <message>
        <source>Browser TLS certificate database finalized (SQLite)</source>
        <translation>Base de datos de certificados TLS del navegador finalizada (SQLite)</translation>
    </message>
    <message>
        <source>Browser TLS certificate %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>Falló la finalización de la %1 de certificados TLS del navegador: %2</translation>
    </message>
    <message>
        <source>database (SQLite)</source>
        <translation>base de datos (SQLite)</translation>
    </message>
    <message>
        <source>finalized output file is missing</source>
        <translation>falta el archivo de salida finalizado</translation>
    </message>
    <message>
        <source>Session Closed</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <source>Traffic store stopped writing at %1: %2. Request and response bodies from then on are not stored.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>El almacén de tráfico dejó de escribir a las %1: %2. Los cuerpos de las solicitudes y respuestas a partir de entonces no se almacenan.</translation>
    </message>
    <message>
        <source>Tab not captured from %1 (%2): %3. Its requests and responses are not in the HAR.</source>
        <extracomment>%1 is the time, %2 the tab&apos;s address, %3 the reason.</extracomment>
        <translation>Pestaña no capturada desde %1 (%2): %3. Sus solicitudes y respuestas no están en el HAR.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark reported at %1 that it captures; the network traffic dump holds no traffic from before that time.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>Advertencia de PCAP: tshark informó a las %1 de que captura; el volcado del tráfico de red no contiene tráfico anterior a ese momento.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark did not report within %1 ms that it captures; the browser session started at %2 without waiting longer, so the network traffic dump may lack the first requests of the session.</source>
        <extracomment>%1 is a number of milliseconds, %2 the time.</extracomment>
        <translation>Advertencia de PCAP: tshark no informó en %1 ms de que captura; la sesión del navegador empezó a las %2 sin esperar más, por lo que al volcado del tráfico de red pueden faltarle las primeras solicitudes de la sesión.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2 The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>Error de PCAP: la captura del tráfico de red del sistema terminó antes de tiempo, a las %1: %2 El volcado del tráfico de red solo contiene el tráfico hasta entonces.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>Error de PCAP: el tráfico de red del sistema no se capturó; la captura falló a las %1: %2</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2. The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Error de PCAP: la captura del tráfico de red del sistema terminó antes de tiempo, a las %1: %2. El volcado del tráfico de red solo contiene el tráfico hasta entonces.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Error de PCAP: el tráfico de red del sistema no se capturó; la captura falló a las %1: %2.</translation>
    </message>
    <message>
        <source>Welcome %1!</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>¡Bienvenido, %1!</translation>
    </message>
    <message>
        <source>Investigator: %1</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>Investigador: %1</translation>
    </message>
    <message>
        <source>Page load refused for its certificate: %1</source>
        <extracomment>%1 is the engine&apos;s error (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202)&quot;).</extracomment>
        <translation>Carga de la página rechazada por su certificado: %1</translation>
    </message>
    <message>
        <source>Page load failed: %1</source>
        <extracomment>%1 is the engine&apos;s error, or &quot;HTTP status 404&quot;.</extracomment>
        <translation>La carga de la página falló: %1</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>Estado HTTP %1</translation>
    </message>
    <message>
        <source>Tab opened by a link; opener: %1</source>
        <translation>Pestaña abierta por un enlace; página de origen: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page&apos;s script; opener: %1</source>
        <translation>Pestaña abierta por el script de la página; página de origen: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page, by a link or its script; opener: %1</source>
        <translation>Pestaña abierta por la página, mediante un enlace o su script; página de origen: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user from a link&apos;s menu; opener: %1</source>
        <translation>Pestaña abierta por el usuario desde el menú de un enlace; página de origen: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user</source>
        <translation>Pestaña abierta por el usuario</translation>
    </message>
    <message>
        <source>Tab closed by itself: it only carried a download; opener: %1</source>
        <translation>La pestaña se cerró sola: solo contenía una descarga; página de origen: %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Stands for the opener of a tab that no page opened.</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Save System Info: %1</source>
        <translation>Guardar información del sistema: %1</translation>
    </message>
    <message>
        <source>Save Certificates: %1</source>
        <translation>Guardar certificados: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline: %1</source>
        <translation>Cronología de certificados TLS: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection: %1</source>
        <translation>Recopilación avanzada de recursos: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection: %1</source>
        <translation>Recopilación avanzada de cookies: %1</translation>
    </message>
    <message>
        <source>System network traffic dump finalized (PCAPNG): %1</source>
        <extracomment>%1 is the packet capture&apos;s file name.</extracomment>
        <translation>Volcado del tráfico de red del sistema finalizado (PCAPNG): %1</translation>
    </message>
    <message>
        <source>Session video recording finalized: %1</source>
        <extracomment>%1 is the video file&apos;s name.</extracomment>
        <translation>Grabación de vídeo de la sesión finalizada: %1</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots no guardado: el sitio no tiene ninguno (%1)</translation>
    </message>
    <message>
        <source>Robots file not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots no guardado: %1</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Mapa del sitio no guardado: el sitio no tiene ninguno (%1)</translation>
    </message>
    <message>
        <source>SiteMap not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Mapa del sitio no guardado: %1</translation>
    </message>
    <message>
        <source>the site did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>el sitio no respondió en %1 ms</translation>
    </message>
    <message>
        <source>network error %1</source>
        <extracomment>%1 is Qt&apos;s name of the network error (&quot;ConnectionRefusedError&quot;).</extracomment>
        <translation>error de red %1</translation>
    </message>
    <message>
        <source>the page&apos;s address names no web site</source>
        <translation>la dirección de la página no nombra ningún sitio web</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1</source>
        <translation>Vídeo grabado sin sonido: %1</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online: %1</source>
        <translation>Guardar en línea cada informe de evidencia: %1</translation>
    </message>
    <message>
        <source>WhoIs saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>WHOIS guardado (respondido a las %1)</translation>
    </message>
    <message>
        <source>Robots saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Robots guardado (respondido a las %1)</translation>
    </message>
    <message>
        <source>SiteMap saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Mapa del sitio guardado (respondido a las %1)</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots no guardado: el sitio no tiene ninguno (%1, respondido a las %2)</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Mapa del sitio no guardado: el sitio no tiene ninguno (%1, respondido a las %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots no guardado: el sitio no tiene ninguno (%1, respondido a las %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots no guardado: el sitio no tiene ninguno (%1)</translation>
    </message>
    <message>
        <source>Robots not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots no guardado: %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time with its zone, %4 the replay&apos;s address.</extracomment>
        <translation>Proveedor: %1 | URL original: %2 | Captura: %3 | URL de reproducción: %4</translation>
    </message>
    <message>
        <source>Session end incomplete: the browser did not finish ending the session within %1 seconds of the request to end it; what it had not written by then is missing</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Fin de sesión incompleto: el navegador no terminó de cerrar la sesión en los %1 segundos siguientes a la petición de cerrarla; falta lo que no había escrito hasta entonces</translation>
    </message>
    <message>
        <source>Termination from Outside: The acquisition process was ended from outside; cause: %1.</source>
        <extracomment>%1 is what ended it: a signal&apos;s name (SIGTERM, SIGHUP, SIGINT) or &quot;another program destroyed the acquisition window&quot;.</extracomment>
        <translation>Terminación desde el exterior: el proceso de adquisición se terminó desde el exterior; causa: %1.</translation>
    </message>
    <message>
        <source>another program destroyed the acquisition window</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>otro programa destruyó la ventana de adquisición</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of evidence %2 could not be saved: %3</source>
        <extracomment>%1 is what was captured (&quot;screenshot&quot;, &quot;page shot (right side)&quot;), %2 the evidence&apos;s id, %3 the system&apos;s reason with its full stop.</extracomment>
        <translation>Error de captura: no se pudo guardar %1 de la evidencia %2: %3</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>la captura de pantalla</translation>
    </message>
    <message>
        <source>region shot</source>
        <translation>la captura de región</translation>
    </message>
    <message>
        <source>page shot</source>
        <translation>la captura de página</translation>
    </message>
    <message>
        <source>page source</source>
        <translation>el código fuente de la página</translation>
    </message>
    <message>
        <source>autoscroll capture</source>
        <translation>la captura con desplazamiento automático</translation>
    </message>
    <message>
        <source>video</source>
        <translation>el vídeo</translation>
    </message>
    <message>
        <source>downloaded file</source>
        <translation>el archivo descargado</translation>
    </message>
    <message>
        <source>%1 (left side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>%1 (lado izquierdo)</translation>
    </message>
    <message>
        <source>%1 (right side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>%1 (lado derecho)</translation>
    </message>
    <message>
        <source>Auto-Close After Failed Capture: The system automatically closed the session; the acquisition is incomplete, as a capture could not be saved.</source>
        <translation>Cierre automático tras una captura fallida: el sistema cerró automáticamente la sesión; la adquisición está incompleta, ya que no se pudo guardar una captura.</translation>
    </message>
    <message>
        <source>the chain of custody could not record %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>la cadena de custodia no pudo registrar %1</translation>
    </message>
    <message>
        <source>the file %1 is missing or empty</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>el archivo %1 falta o está vacío</translation>
    </message>
    <message>
        <source>the page archive could not be written</source>
        <translation>no se pudo escribir el archivo de la página</translation>
    </message>
    <message>
        <source>the case manager ended</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>el gestor de casos terminó</translation>
    </message>
    <message>
        <source>Case Manager Ended: the case manager ended at %1, while the acquisition ran; what was captured is kept, and the case manager seals the acquisition as interrupted at its next start.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>Gestor de casos terminado: el gestor de casos terminó a las %1, mientras la adquisición estaba en curso; lo capturado se conserva, y el gestor de casos sella la adquisición como interrumpida en su próximo inicio.</translation>
    </message>
    <message>
        <source>Interrupted Acquisition: the case manager ended before it sealed the acquisition: %1. The acquisition was sealed as interrupted when the case manager started again, at %2.</source>
        <extracomment>%1 is why (one of the three texts that follow), %2 the time of the sealing.</extracomment>
        <translation>Adquisición interrumpida: el gestor de casos terminó antes de sellar la adquisición: %1. La adquisición se selló como interrumpida cuando el gestor de casos se inició de nuevo, a las %2.</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser ended the session in order</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>terminó mientras el navegador estaba en marcha, y el navegador cerró la sesión en orden</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser did not end the session in order: what it had not written by then is missing</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>terminó mientras el navegador estaba en marcha, y el navegador no cerró la sesión en orden: falta lo que no había escrito hasta entonces</translation>
    </message>
    <message>
        <source>it ended after the browser had ended the session, while it sealed the acquisition</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>terminó después de que el navegador cerrara la sesión, mientras sellaba la adquisición</translation>
    </message>
    <message>
        <source>Evidence File Removed: this file of evidence %1 was removed, because the evidence could not be completed: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why the evidence was not completed, with its full stop.</extracomment>
        <translation>Archivo de evidencia eliminado: este archivo de la evidencia %1 se eliminó porque no se pudo completar la evidencia: %2</translation>
    </message>
    <message>
        <source>Logged in to %1 %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 the server&apos;s address and port (&quot;127.0.0.1:993&quot;).</extracomment>
        <translation>Sesión iniciada en %1 %2</translation>
    </message>
    <message>
        <source>Mail login to %1 refused: %2 The server answered: %3</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 why the server refused the login, %3 the server&apos;s answer as sent.</extracomment>
        <translation>Inicio de sesión de correo en %1 rechazado: %2 Respuesta del servidor: %3</translation>
    </message>
    <message>
        <source>Mail connection to %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>La conexión de correo con %1 falló: %2</translation>
    </message>
    <message>
        <source>Mail search on %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>La búsqueda de correo en %1 falló: %2</translation>
    </message>
    <message>
        <source>Dump Images: %1</source>
        <translation>Volcar imágenes: %1</translation>
    </message>
    <message>
        <source>Download Video: %1</source>
        <translation>Descargar vídeo: %1</translation>
    </message>
    <message>
        <source>downloaded file %1 (%2)</source>
        <extracomment>%1 is the file&apos;s name as the page offered it, %2 the address it came from.</extracomment>
        <translation>el archivo descargado %1 (%2)</translation>
    </message>
    <message>
        <source>Browser TLS key log finalized: %1</source>
        <extracomment>%1 is the file name of the browser&apos;s TLS key log (the keys that decrypt the captured traffic).</extracomment>
        <translation>Registro de claves TLS del navegador finalizado: %1</translation>
    </message>
    <message>
        <source>Chromium NetLog finalized (JSON): %1</source>
        <extracomment>%1 is the file name of the browser engine&apos;s network log.</extracomment>
        <translation>NetLog de Chromium finalizado (JSON): %1</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1.</source>
        <extracomment>%1 is why (a text of RecordingSoundText).</extracomment>
        <translation>Vídeo grabado sin sonido: %1.</translation>
    </message>
    <message>
        <source>%1 of the engine&apos;s error page for %2: the page did not load: %3</source>
        <extracomment>%1 is what was taken (&quot;ScreenShot taken (PNG)&quot;, &quot;PageShot taken (PNG)&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>%1 de la página de error del motor del navegador para %2: la página no se cargó: %3</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 why the connection ended.</extracomment>
        <translation>Descarga de correos de %1 terminada antes de tiempo, %2 de %3 correos marcados no adquiridos: %4</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: the server refused the login: %4 The server answered: %5</source>
        <translation>Descarga de correos de %1 terminada antes de tiempo, %2 de %3 correos marcados no adquiridos: el servidor rechazó el inicio de sesión: %4 Respuesta del servidor: %5</translation>
    </message>
    <message>
        <source>The download was stopped before it.</source>
        <translation>La descarga se detuvo antes de él.</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>La descarga terminó antes de tiempo.</translation>
    </message>
    <message>
        <source>User pressed Search End Date: %1 - Start Date: %2</source>
        <extracomment>%1 is the end of the searched period, %2 its start.</extracomment>
        <translation>El usuario pulsó «Buscar»: Fecha de fin: %1 - Fecha de inicio: %2</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of %2 could not be taken: the page did not load: %3</source>
        <extracomment>%1 is what would have been captured (&quot;screenshot&quot;, &quot;page shot&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>Error de captura: no se pudo tomar %1 de %2: la página no se cargó: %3</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine sent a request for the file again by itself; the download was given up, and the answer to that request is not part of the evidence.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason (its own words).</extracomment>
        <translation>Descarga solicitada de nuevo: tras terminar la transferencia de %1 (%2), el motor web volvió a solicitar el archivo por sí mismo; se abandonó la descarga, y la respuesta a esa solicitud no forma parte de la evidencia.</translation>
    </message>
    <message>
        <source>the case manager was asked to end: %1</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;. %1 is what asked the case manager to end: a signal&apos;s name (SIGINT, SIGTERM, SIGHUP) or &quot;its main window was closed&quot;.</extracomment>
        <translation>se pidió al gestor de casos que terminara: %1</translation>
    </message>
    <message>
        <source>its main window was closed</source>
        <extracomment>Stands for %1 of &quot;the case manager was asked to end: %1&quot;.</extracomment>
        <translation>se cerró su ventana principal</translation>
    </message>
    <message>
        <source>the acquisition window was closed</source>
        <extracomment>What ended a session whose window the person closed (the window manager&apos;s close, Alt+F4): the cause of the session&apos;s end and of a download it cut off.</extracomment>
        <translation>se cerró la ventana de adquisición</translation>
    </message>
    <message>
        <source>Video recorded without a picture: the recording ended before its first frame was taken.</source>
        <translation>Vídeo grabado sin imagen: la grabación terminó antes de que se tomara su primer fotograma.</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process; cause: %1.</source>
        <extracomment>%1 is how the person ended it: &quot;the acquisition window was closed&quot;.</extracomment>
        <translation>Terminación iniciada por el usuario: el usuario terminó manualmente el proceso de adquisición; causa: %1.</translation>
    </message>
    <message>
        <source>Capture Error: the video of evidence %1 could not be downloaded: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why, with its full stop (&quot;yt-dlp: Unable to download webpage: HTTP Error 404: Not Found.&quot;).</extracomment>
        <translation>Error de captura: no se pudo descargar el vídeo de la evidencia %1: %2</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4 The server answered: %5</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 the sentence of why the server refused the login, %5 the server&apos;s answer as sent.</extracomment>
        <translation>Descarga de correos de %1 terminada antes de tiempo, %2 de %3 correos marcados no adquiridos: %4 Respuesta del servidor: %5</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>La descarga de correos de %1 del %2 adquirió %3 de los %4 correos que descargas anteriores no habían adquirido; %5 siguen sin adquirir</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine began a request for the file again by itself; %3, so whether that request reached the server is not known; the download was given up.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason for the end of the transfer (its own words), %3 what became of the request (&quot;it failed before any answer came (…)&quot;, &quot;it was stopped before any answer came&quot;).</extracomment>
        <translation>Descarga solicitada de nuevo: tras terminar la transferencia de %1 (%2), el motor web inició por sí mismo una nueva solicitud del archivo; %3, por lo que no se sabe si esa solicitud llegó al servidor; se abandonó la descarga.</translation>
    </message>
    <message>
        <source>it failed before any answer came (%1)</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>falló antes de que llegara respuesta alguna (%1)</translation>
    </message>
    <message>
        <source>it was stopped before any answer came</source>
        <translation>se detuvo antes de que llegara respuesta alguna</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px; Region: %3 x %4 px, its top-left corner at %5, %6 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920 x 1080&quot;); %3 and %4 are the recorded region&apos;s width and height, %5 and %6 the place of its top-left corner, in pixels from the monitor&apos;s top-left corner.</extracomment>
        <translation>Monitor: %1; resolución: %2 px; región: %3 x %4 px, su esquina superior izquierda en %5, %6 px</translation>
    </message>
    <message>
        <source>Web archive search answered | Provider: %1 | Original URL: %2 | Captures listed: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the number of captures listed.</extracomment>
        <translation>Búsqueda en el archivo web respondida | Proveedor: %1 | URL original: %2 | Capturas listadas: %3</translation>
    </message>
    <message>
        <source>Web archive search failed | Provider: %1 | Original URL: %2 | Reason: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the reason.</extracomment>
        <translation>Búsqueda en el archivo web fallida | Proveedor: %1 | URL original: %2 | Motivo: %3</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Rastreador</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Rastreador de sitios de varias páginas</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Rastreador de sitios de productos de varias páginas</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; links of the same site to visit: %3</source>
        <extracomment>%1 is the crawl&apos;s mode (&quot;Crawler&quot;), %2 the start page, %3 the number of the start page&apos;s links of the same site that the crawl is to visit.</extracomment>
        <translation>Rastreo iniciado: modo: %1; página inicial: %2; enlaces del mismo sitio por visitar: %3</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; next-page element: class &quot;%3&quot;, text &quot;%4&quot;</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the start page, %3 the class list and %4 the text of the page&apos;s element that leads to the next page.</extracomment>
        <translation>Rastreo iniciado: modo: %1; página inicial: %2; elemento de la página siguiente: clase «%3», texto «%4»</translation>
    </message>
    <message>
        <source>Web crawl page %1 (%2) captured as evidence %3</source>
        <extracomment>%1 is the page&apos;s number in the crawl, %2 the crawl&apos;s mode, %3 the evidence&apos;s id.</extracomment>
        <translation>Página %1 del rastreo (%2) capturada como evidencia %3</translation>
    </message>
    <message>
        <source>Web crawl ended: mode: %1; pages captured: %2; %3</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the number of pages it captured, %3 how it ended (one of the texts that follow).</extracomment>
        <translation>Rastreo terminado: modo: %1; páginas capturadas: %2; %3</translation>
    </message>
    <message>
        <source>no page was left to visit.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>no quedaba ninguna página por visitar.</translation>
    </message>
    <message>
        <source>no further page was found.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>no se encontró ninguna página más.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 did not load within %2 seconds; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 a number of seconds.</extracomment>
        <translation>terminó antes: la página %1 no se cargó en %2 segundos; las páginas posteriores no se visitaron.</translation>
    </message>
    <message>
        <source>it was stopped by the user; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>el usuario lo detuvo; las páginas posteriores no se visitaron.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 could not be captured (%2); the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 the reason.</extracomment>
        <translation>terminó antes: no se pudo capturar la página %1 (%2); las páginas posteriores no se visitaron.</translation>
    </message>
    <message>
        <source>it ended early: the session ended; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>terminó antes: la sesión terminó; las páginas posteriores no se visitaron.</translation>
    </message>
    <message>
        <source>Page source saved: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Código fuente de la página guardado: su archivo contiene la página de error del motor del navegador para %1: la página no se cargó: %2</translation>
    </message>
    <message>
        <source>Page source saved as MHTML: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Código fuente de la página guardado como MHTML: su archivo contiene la página de error del motor del navegador para %1: la página no se cargó: %2</translation>
    </message>
    <message>
        <source>Recorded Window Closed: the recorded window (process: %1; window title: %2) was closed at %3; its close ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded window&apos;s program, %2 its title, %3 the time.</extracomment>
        <translation>Ventana grabada cerrada: la ventana grabada (proceso: %1; título de la ventana: %2) se cerró a las %3; su cierre terminó la grabación y la adquisición.</translation>
    </message>
    <message>
        <source>Recorded Screen Gone: the recorded monitor %1 could no longer be recorded at %2; this ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded monitor&apos;s name, %2 the time.</extracomment>
        <translation>Pantalla grabada no disponible: el monitor grabado %1 ya no pudo grabarse a las %2; esto terminó la grabación y la adquisición.</translation>
    </message>
    <message>
        <source>Web crawl not started: %1</source>
        <extracomment>%1 is why (one of the texts that follow).</extracomment>
        <translation>Rastreo no iniciado: %1</translation>
    </message>
    <message>
        <source>the crawler options were cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>se cancelaron las opciones del rastreador.</translation>
    </message>
    <message>
        <source>the crawler options could not be opened.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>no se pudieron abrir las opciones del rastreador.</translation>
    </message>
    <message>
        <source>the evidence comment was cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>se canceló el comentario de la evidencia.</translation>
    </message>
    <message>
        <source>no page was open.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>no había ninguna página abierta.</translation>
    </message>
    <message>
        <source>another capture began meanwhile.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>mientras tanto comenzó otra captura.</translation>
    </message>
    <message>
        <source>no element with a class to click was found under the mouse pointer.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>no se encontró bajo el puntero del ratón ningún elemento con una clase en el que hacer clic.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded.</source>
        <translation>La sesión terminó antes de que se descargara el correo.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>La sesión terminó antes de que se descargara el correo; causa: %1.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded.</source>
        <translation>La sesión terminó antes de que se descargaran los correos.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>La sesión terminó antes de que se descargaran los correos; causa: %1.</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired.</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>La descarga de correos de %1 del %2 adquirió %3 de los %4 correos que descargas anteriores no habían adquirido; %5 siguen sin adquirir.</translation>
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
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Sello de tiempo</translation>
    </message>
    <message>
        <source>Enviromental</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Excepción</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hashes</translation>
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
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EvidenceType</name>
    <message>
        <source>UA</source>
        <translation>Agente de usuario</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Regionshot</source>
        <translation>Captura de región</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Captura de página</translation>
    </message>
    <message>
        <source>PageSource</source>
        <translation>Código fuente de la página</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hashes</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo comprimido</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>FileDownload</source>
        <translation>Descarga de archivo</translation>
    </message>
    <message>
        <source>AutoScrollPageSource</source>
        <translation>Código fuente con desplazamiento automático</translation>
    </message>
    <message>
        <source>AutoScrollPageshot</source>
        <translation>Captura de página con desplazamiento automático</translation>
    </message>
    <message>
        <source>AutoScrollPageSourcePageshot</source>
        <translation>Código fuente y captura con desplazamiento automático</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSource</source>
        <translation>Código fuente del elemento con desplazamiento automático</translation>
    </message>
    <message>
        <source>DivAutoScrollPageshot</source>
        <translation>Captura del elemento con desplazamiento automático</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSourcePageshot</source>
        <translation>Código fuente y captura del elemento con desplazamiento automático</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>Consulta WHOIS</translation>
    </message>
    <message>
        <source>Robots</source>
        <translation>Archivo robots.txt</translation>
    </message>
    <message>
        <source>Sitemap</source>
        <translation>Mapa del sitio</translation>
    </message>
    <message>
        <source>FileDownloadAsPartOfEvidence</source>
        <translation>Descarga de archivo como parte de una evidencia</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Correo electrónico</translation>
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
        <translation>Texto</translation>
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
        <translation>Desconocido</translation>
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
        <translation>Texto</translation>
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
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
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
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>unterminated object</source>
        <translation>objeto sin terminar</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>falta el separador de nombre</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>matriz sin terminar</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>falta el separador de valores</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>valor no permitido</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>terminación no válida por un número</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>número no permitido</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>secuencia de escape no válida</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>cadena UTF-8 no válida</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>cadena sin terminar</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>falta un objeto después de una coma</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>documento anidado a demasiada profundidad</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>documento demasiado grande</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>caracteres sobrantes al final del documento</translation>
    </message>
</context>
<context>
    <name>MailFailure</name>
    <message>
        <source>The secure connection could not be made: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>No se pudo establecer la conexión segura: %1.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>La conexión con el servidor falló: %1.</translation>
    </message>
    <message>
        <source>The command could not be sent: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>No se pudo enviar el comando: %1.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too long.</source>
        <translation>La respuesta del servidor es demasiado larga.</translation>
    </message>
    <message>
        <source>The server or port is not valid.</source>
        <translation>El servidor o el puerto no es válido.</translation>
    </message>
    <message>
        <source>The server, user name or password holds a line break.</source>
        <translation>El servidor, el nombre de usuario o la contraseña contiene un salto de línea.</translation>
    </message>
    <message>
        <source>The server did not open the session; it answered: %1</source>
        <extracomment>%1 is the server&apos;s first line as sent.</extracomment>
        <translation>El servidor no abrió la sesión; respondió: %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>el servidor rechazó la conexión</translation>
    </message>
    <message>
        <source>the server&apos;s name was not found</source>
        <translation>no se encontró el nombre del servidor</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>el servidor cerró la conexión</translation>
    </message>
    <message>
        <source>no answer came in time</source>
        <translation>no llegó ninguna respuesta a tiempo</translation>
    </message>
    <message>
        <source>the network cannot be reached</source>
        <translation>no se puede acceder a la red</translation>
    </message>
    <message>
        <source>the TLS handshake failed</source>
        <translation>falló el protocolo de enlace TLS</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>el sistema no indicó ningún motivo</translation>
    </message>
    <message>
        <source>the server sent no certificate</source>
        <translation>el servidor no envió ningún certificado</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is self-signed and not trusted</source>
        <translation>el certificado del servidor está autofirmado y no es de confianza</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not issued by a trusted authority</source>
        <translation>el certificado del servidor no lo ha emitido una autoridad de confianza</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>el certificado del servidor ha caducado</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid yet</source>
        <translation>el certificado del servidor aún no es válido</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has been revoked</source>
        <translation>el certificado del servidor ha sido revocado</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is issued for another name than %1</source>
        <extracomment>%1 is the server&apos;s name as the account names it.</extracomment>
        <translation>el certificado del servidor se emitió para un nombre distinto de %1</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <extracomment>%1 is the TLS library&apos;s own words.</extracomment>
        <translation>se rechazó el certificado del servidor: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <extracomment>%1 is the command (&quot;IMAP LIST&quot;, &quot;POP3 UIDL&quot;), %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 rechazado: %2</translation>
    </message>
    <message>
        <source>%1 message download failed: %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 why the server gave no mail.</extracomment>
        <translation>Falló la descarga del mensaje por %1: %2</translation>
    </message>
    <message>
        <source>IMAP mailbox selection failed during download: %1</source>
        <extracomment>%1 is why the server did not open the folder.</extracomment>
        <translation>Falló la selección del buzón IMAP durante la descarga: %1</translation>
    </message>
    <message>
        <source>The folder was replaced on the server since the listing (UIDVALIDITY %1, now %2)</source>
        <extracomment>%1 is the folder&apos;s UIDVALIDITY at the listing, %2 the one it has now.</extracomment>
        <translation>La carpeta se reemplazó en el servidor desde el listado (UIDVALIDITY %1, ahora %2)</translation>
    </message>
    <message>
        <source>The mail is no longer on the server</source>
        <translation>El correo ya no está en el servidor</translation>
    </message>
    <message>
        <source>The server names more than one mail by the id %1</source>
        <extracomment>%1 is the mail&apos;s id on the server.</extracomment>
        <translation>El servidor nombra más de un correo con el ID %1</translation>
    </message>
    <message>
        <source>The server gave an empty mail</source>
        <translation>El servidor entregó un correo vacío</translation>
    </message>
    <message>
        <source>The mail file could not be written</source>
        <translation>No se pudo escribir el archivo del correo</translation>
    </message>
    <message>
        <source>The evidence could not be registered</source>
        <translation>No se pudo registrar la evidencia</translation>
    </message>
    <message>
        <source>The folder name holds a line break</source>
        <translation>El nombre de la carpeta contiene un salto de línea</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>The session with the server was stopped before its answer came.</source>
        <translation>La sesión con el servidor se detuvo antes de que llegara su respuesta.</translation>
    </message>
</context>
<context>
    <name>MailRefusal</name>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>El servidor rechazó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>The server accepted the user name and password but does not let this user open the mailbox.</source>
        <translation>El servidor aceptó el nombre de usuario y la contraseña, pero no permite a este usuario abrir el buzón.</translation>
    </message>
    <message>
        <source>The server refused the login: the account&apos;s password has expired.</source>
        <translation>El servidor rechazó el inicio de sesión: la contraseña de la cuenta ha caducado.</translation>
    </message>
    <message>
        <source>The server refused the login: the account is locked or disabled by its administrator.</source>
        <translation>El servidor rechazó el inicio de sesión: la cuenta está bloqueada o desactivada por su administrador.</translation>
    </message>
    <message>
        <source>The server cannot open the account at present.</source>
        <translation>El servidor no puede abrir la cuenta en este momento.</translation>
    </message>
    <message>
        <source>The mailbox is locked by another session.</source>
        <translation>El buzón está bloqueado por otra sesión.</translation>
    </message>
    <message>
        <source>The server allows no new login yet: the last one was too recent.</source>
        <translation>El servidor aún no permite un nuevo inicio de sesión: el último fue demasiado reciente.</translation>
    </message>
    <message>
        <source>The server refuses the login over this connection.</source>
        <translation>El servidor rechaza el inicio de sesión a través de esta conexión.</translation>
    </message>
    <message>
        <source>The server cannot open the mailbox: it is disabled or has a lasting fault.</source>
        <translation>El servidor no puede abrir el buzón: está desactivado o tiene un fallo persistente.</translation>
    </message>
    <message>
        <source>The server refused the login.</source>
        <translation>El servidor rechazó el inicio de sesión.</translation>
    </message>
    <message>
        <source>%1 The server answered: %2</source>
        <extracomment>%1 is the sentence of why the login failed, %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 Respuesta del servidor: %2</translation>
    </message>
</context>
<context>
    <name>NetworkFailure</name>
    <message>
        <source>the server closed the connection before it answered</source>
        <translation>el servidor cerró la conexión antes de responder</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found</source>
        <translation>no se encontró la dirección del servidor</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>el servidor no respondió a tiempo</translation>
    </message>
    <message>
        <source>the server did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>el servidor no respondió en %1 ms</translation>
    </message>
    <message>
        <source>the request was cancelled</source>
        <translation>la solicitud se canceló</translation>
    </message>
    <message>
        <source>the secure connection to the server could not be established</source>
        <translation>no se pudo establecer la conexión segura con el servidor</translation>
    </message>
    <message>
        <source>the network is not available</source>
        <translation>la red no está disponible</translation>
    </message>
    <message>
        <source>the proxy could not carry the request</source>
        <translation>el proxy no pudo transmitir la solicitud</translation>
    </message>
    <message>
        <source>the server redirected the request too often or to an insecure address</source>
        <translation>el servidor redirigió la solicitud demasiadas veces o a una dirección no segura</translation>
    </message>
    <message>
        <source>the server answered with HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>el servidor respondió con el estado HTTP %1</translation>
    </message>
    <message>
        <source>the request failed (%1)</source>
        <extracomment>%1 is the network layer&apos;s name of an error that has no words of its own (&quot;UnknownNetworkError&quot;).</extracomment>
        <translation>la solicitud falló (%1)</translation>
    </message>
    <message>
        <source>the answer is not a PDF document</source>
        <translation>la respuesta no es un documento PDF</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>ACQUIRING...</source>
        <translation>ADQUIRIENDO...</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>No accesible</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>RRLive</name>
    <message>
        <source>request/response</source>
        <translation>solicitud/respuesta</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>bloqueado</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regla</translation>
    </message>
    <message>
        <source>NOTIFICATION</source>
        <translation>NOTIFICACIÓN</translation>
    </message>
    <message>
        <source>You have new alerts!</source>
        <translation>¡Tiene nuevas alertas!</translation>
    </message>
</context>
<context>
    <name>RecordingSound</name>
    <message>
        <source>no sound recording program was found (parec, parecord, pacat, pw-record or pw-cat)</source>
        <translation>no se encontró ningún programa de grabación de sonido (parec, parecord, pacat, pw-record o pw-cat)</translation>
    </message>
    <message>
        <source>no sound server (PulseAudio or PipeWire) gave a source to record</source>
        <translation>ningún servidor de sonido (PulseAudio o PipeWire) ofreció una fuente que grabar</translation>
    </message>
    <message>
        <source>the recorded window&apos;s sound could not be routed to the recording</source>
        <translation>el sonido de la ventana grabada no se pudo dirigir a la grabación</translation>
    </message>
    <message>
        <source>the PipeWire recording program cannot hand over raw sound</source>
        <translation>el programa de grabación de PipeWire no puede entregar sonido sin procesar</translation>
    </message>
    <message>
        <source>the sound recording program did not start</source>
        <translation>el programa de grabación de sonido no se inició</translation>
    </message>
    <message>
        <source>the sound could not be encoded</source>
        <translation>el sonido no se pudo codificar</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Packaging warning: %1 %2: %3 (%4)</source>
        <translation>Advertencia de empaquetado: %1 %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Acquisition Report</source>
        <translation>Informe de adquisición</translation>
    </message>
    <message>
        <source>ACQUISITION OPTIONS</source>
        <translation>OPCIONES DE ADQUISICIÓN</translation>
    </message>
    <message>
        <source>PARENTS DETAILS</source>
        <translation>DATOS DE PERTENENCIA</translation>
    </message>
    <message>
        <source>Parent Case ID:</source>
        <translation>ID del caso al que pertenece:</translation>
    </message>
    <message>
        <source>ACQUISITION SUMMARY</source>
        <translation>RESUMEN DE LA ADQUISICIÓN</translation>
    </message>
    <message>
        <source>Acquisition ID:</source>
        <translation>ID de adquisición:</translation>
    </message>
    <message>
        <source>Acquisition Name:</source>
        <translation>Nombre de la adquisición:</translation>
    </message>
    <message>
        <source>Acquisition Type:</source>
        <translation>Tipo de adquisición:</translation>
    </message>
    <message>
        <source>Acquisition Comment:</source>
        <translation>Comentario de la adquisición:</translation>
    </message>
    <message>
        <source>Email server:</source>
        <translation>Servidor de correo:</translation>
    </message>
    <message>
        <source>Mailbox Account:</source>
        <translation>Cuenta del buzón:</translation>
    </message>
    <message>
        <source>Creation Time (selected time zone):</source>
        <translation>Hora de creación (zona horaria seleccionada):</translation>
    </message>
    <message>
        <source>Closure Time (selected time zone):</source>
        <translation>Hora de cierre (zona horaria seleccionada):</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Operator Name:</source>
        <translation>Nombre del operador:</translation>
    </message>
    <message>
        <source>Quorvex Version:</source>
        <translation>Versión de Quorvex:</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>DETALLES DEL PAQUETE DE ADQUISICIÓN Y VALORES HASH</translation>
    </message>
    <message>
        <source>Available acquisition data has been included in an archive (.zip file), saved and hashed with the following specifications</source>
        <translation>Los datos disponibles de la adquisición se han incluido en un archivo comprimido (archivo .zip), que se ha guardado y cuyo hash se ha calculado con las siguientes especificaciones</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>File Size (Bytes):</source>
        <translation>Tamaño del archivo (bytes):</translation>
    </message>
    <message>
        <source>Creation Date (selected time zone):</source>
        <translation>Fecha de creación (zona horaria seleccionada):</translation>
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
        <translation>Grabación de vídeo:</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online:</source>
        <translation>Guardar en línea cada informe de evidencia:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>Sello de tiempo de evidencias en tiempo real:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP):</source>
        <translation>Volcado del tráfico de red del sistema (PCAP):</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR):</source>
        <translation>Volcado del tráfico de red de la aplicación (HAR):</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog):</source>
        <translation>Auditoría de red de Chromium (NetLog):</translation>
    </message>
    <message>
        <source>Automatic Tests:</source>
        <translation>Pruebas automáticas:</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>Obtener datos WHOIS:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Descarga segura:</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>Consentimiento automático de cookies:</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Aceptar todas</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Rechazar todas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>Agente de usuario:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>Seguro con alternativa</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Solo seguro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS sobre HTTPS:</translation>
    </message>
    <message>
        <source>ACQUISITION NETWORK ENVIRONMENT:</source>
        <translation>ENTORNO DE RED DE LA ADQUISICIÓN:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>IP pública:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>País de salida:</translation>
    </message>
    <message>
        <source>Proxy IP Used:</source>
        <translation>IP del proxy utilizado:</translation>
    </message>
    <message>
        <source>PCAP SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 del PCAP:</translation>
    </message>
    <message>
        <source>TShark Version:</source>
        <translation>Versión de TShark:</translation>
    </message>
    <message>
        <source>TShark SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 de TShark:</translation>
    </message>
    <message>
        <source>In order to be able to decrypt in the future the SSL traffic contained inside the PCAP, the below SSL keys have been saved from the web browser profile.</source>
        <translation>Para poder descifrar en el futuro el tráfico SSL contenido en el PCAP, se han guardado las siguientes claves SSL del perfil del navegador web.</translation>
    </message>
    <message>
        <source>SSL/TLS Keys File:</source>
        <translation>Archivo de claves SSL/TLS:</translation>
    </message>
    <message>
        <source>SSL/TLS Folder:</source>
        <translation>Carpeta SSL/TLS:</translation>
    </message>
    <message>
        <source>SSL/TLS SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 de SSL/TLS:</translation>
    </message>
    <message>
        <source>Available HTTP(S) traffic observed by the Quorvex browser was saved in HTTP Archive (HAR) format with the following specifications. This is a best-effort application-level artifact, not a packet capture</source>
        <translation>El tráfico HTTP(S) disponible observado por el navegador de Quorvex se ha guardado en formato HTTP Archive (HAR) con las siguientes especificaciones. Se trata de un artefacto de nivel de aplicación obtenido en la medida de lo posible, no de una captura de paquetes</translation>
    </message>
    <message>
        <source>HAR Filename:</source>
        <translation>Nombre del archivo HAR:</translation>
    </message>
    <message>
        <source>HAR File Size (Bytes):</source>
        <translation>Tamaño del archivo HAR (bytes):</translation>
    </message>
    <message>
        <source>HAR SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 del HAR:</translation>
    </message>
    <message>
        <source>NetLog Filename:</source>
        <translation>Nombre del archivo NetLog:</translation>
    </message>
    <message>
        <source>NetLog File Size (Bytes):</source>
        <translation>Tamaño del archivo NetLog (bytes):</translation>
    </message>
    <message>
        <source>NetLog SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 del NetLog:</translation>
    </message>
    <message>
        <source>Capture Mode:</source>
        <translation>Modo de captura:</translation>
    </message>
    <message>
        <source>The browser terminated abnormally; NetLog may be incomplete</source>
        <translation>El navegador terminó de forma anómala; el NetLog puede estar incompleto</translation>
    </message>
    <message>
        <source>Chromium NetLog was enabled, but the artifact was not created or could not be read</source>
        <translation>El NetLog de Chromium estaba activado, pero el artefacto no se creó o no se pudo leer</translation>
    </message>
    <message>
        <source>Chromium NetLog capture was disabled</source>
        <translation>La captura NetLog de Chromium estaba desactivada</translation>
    </message>
    <message>
        <source>ACQUISITION SESSION VIDEO RECORDING:</source>
        <translation>GRABACIÓN DE VÍDEO DE LA SESIÓN DE ADQUISICIÓN:</translation>
    </message>
    <message>
        <source>Video recording was disabled for this acquisition</source>
        <translation>El vídeo de esta adquisición estaba desactivado</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Video Logs:</source>
        <translation>Registros del vídeo:</translation>
    </message>
    <message>
        <source>LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:</source>
        <translation>LISTA DE EVIDENCIAS DE ESTA SESIÓN DE ADQUISICIÓN:</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Evidence Type</source>
        <translation>Tipo de evidencia</translation>
    </message>
    <message>
        <source>Evidence Package Filename</source>
        <translation>Nombre del archivo del paquete de evidencia</translation>
    </message>
    <message>
        <source>Integrity Hash (SHA2_256)</source>
        <translation>Hash de integridad (SHA2_256)</translation>
    </message>
    <message>
        <source>No evidence was collected during this acquisition.</source>
        <translation>No se recopiló ninguna evidencia durante esta adquisición.</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID del dispositivo:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>UA:</source>
        <translation>Agente de usuario:</translation>
    </message>
    <message>
        <source>Title Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>Título izquierda:</translation>
    </message>
    <message>
        <source>URL Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>URL izquierda:</translation>
    </message>
    <message>
        <source>UA Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>Agente de usuario izquierda:</translation>
    </message>
    <message>
        <source>Title Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>Título derecha:</translation>
    </message>
    <message>
        <source>URL Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>URL derecha:</translation>
    </message>
    <message>
        <source>UA Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>Agente de usuario derecha:</translation>
    </message>
    <message>
        <source>Evidence preview is unavailable.</source>
        <translation>La vista previa de la evidencia no está disponible.</translation>
    </message>
    <message>
        <source>Download File Name</source>
        <translation>Nombre del archivo descargado</translation>
    </message>
    <message>
        <source>Video file information is unavailable.</source>
        <translation>La información del archivo de vídeo no está disponible.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Video file name:</source>
        <translation>Nombre del archivo de vídeo:</translation>
    </message>
    <message>
        <source>Downloaded file name:</source>
        <translation>Nombre del archivo descargado:</translation>
    </message>
    <message>
        <source>Video title:</source>
        <translation>Título del vídeo:</translation>
    </message>
    <message>
        <source>Video URL:</source>
        <translation>URL del vídeo:</translation>
    </message>
    <message>
        <source>Video file hash (SHA2_256):</source>
        <translation>Hash del archivo de vídeo (SHA2_256):</translation>
    </message>
    <message>
        <source>Downloaded file hash (SHA2_256):</source>
        <translation>Hash del archivo descargado (SHA2_256):</translation>
    </message>
    <message>
        <source>Evidence %1 (continued)</source>
        <translation>Evidencia %1 (continuación)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>Agente de usuario</translation>
    </message>
    <message>
        <source>Evidence Report</source>
        <translation>Informe de evidencia</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Parent Case ID</source>
        <translation>ID del caso al que pertenece</translation>
    </message>
    <message>
        <source>Parent Acquisition ID</source>
        <translation>ID de la adquisición a la que pertenece</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>ID de evidencia</translation>
    </message>
    <message>
        <source>Evidence Owner</source>
        <translation>Propietario de la evidencia</translation>
    </message>
    <message>
        <source>Investigator Name</source>
        <translation>Nombre del investigador</translation>
    </message>
    <message>
        <source>Timestamp
(display time zone)</source>
        <translation>Sello de tiempo
(zona horaria de visualización)</translation>
    </message>
    <message>
        <source>Display Time Zone</source>
        <translation>Zona horaria de visualización</translation>
    </message>
    <message>
        <source>Quorvex Version</source>
        <translation>Versión de Quorvex</translation>
    </message>
    <message>
        <source>Kalvent Version</source>
        <translation>Versión de Kalvent</translation>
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
        <source>EVIDENCE SUMMARY</source>
        <translation>RESUMEN DE LA EVIDENCIA</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>DETALLES DE LA EVIDENCIA</translation>
    </message>
    <message>
        <source>EVIDENCE PREVIEW</source>
        <translation>VISTA PREVIA DE LA EVIDENCIA</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Nombre de archivo original</translation>
    </message>
    <message>
        <source>Secure Archive Name</source>
        <translation>Nombre del archivo comprimido seguro</translation>
    </message>
    <message>
        <source>Archive Password</source>
        <translation>Contraseña del archivo comprimido</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>SHA2_256 Hash</source>
        <translation>Hash SHA2_256</translation>
    </message>
    <message>
        <source>SECURED FILE DOWNLOAD INFORMATION</source>
        <translation>INFORMACIÓN DE LA DESCARGA SEGURA DEL ARCHIVO</translation>
    </message>
    <message>
        <source>FILE DOWNLOAD INFORMATION</source>
        <translation>INFORMACIÓN DE LA DESCARGA DEL ARCHIVO</translation>
    </message>
    <message>
        <source>Video Title</source>
        <translation>Título del vídeo</translation>
    </message>
    <message>
        <source>Original Video URL</source>
        <translation>URL original del vídeo</translation>
    </message>
    <message>
        <source>Video File Name</source>
        <translation>Nombre del archivo de vídeo</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>VIDEO DETAILS</source>
        <translation>DETALLES DEL VÍDEO</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>URL del vídeo</translation>
    </message>
    <message>
        <source>ASSOCIATED DOWNLOADS</source>
        <translation>DESCARGAS ASOCIADAS</translation>
    </message>
    <message>
        <source>EVIDENCE PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>DETALLES DEL PAQUETE DE EVIDENCIA Y VALORES HASH</translation>
    </message>
    <message>
        <source>File Size (Bytes)</source>
        <translation>Tamaño del archivo (bytes)</translation>
    </message>
    <message>
        <source>Creation Date
(display time zone)</source>
        <translation>Fecha de creación
(zona horaria de visualización)</translation>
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
        <translation>Todo el contenido de la evidencia se ha incluido en un archivo comprimido (archivo .zip), que se ha guardado y cuyo hash se ha calculado como se indica a continuación:</translation>
    </message>
    <message>
        <source>SOCIAL PROFILE METADATA</source>
        <translation>METADATOS DEL PERFIL SOCIAL</translation>
    </message>
    <message>
        <source>SOCIAL POST METADATA</source>
        <translation>METADATOS DE LA PUBLICACIÓN SOCIAL</translation>
    </message>
    <message>
        <source> - LEFT BROWSER</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation> - NAVEGADOR IZQUIERDO</translation>
    </message>
    <message>
        <source> - RIGHT BROWSER</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation> - NAVEGADOR DERECHO</translation>
    </message>
    <message>
        <source> (from URL)</source>
        <translation> (desde la URL)</translation>
    </message>
    <message>
        <source>Conflict: </source>
        <translation>Conflicto: </translation>
    </message>
    <message>
        <source>Unresolved: </source>
        <translation>Sin resolver: </translation>
    </message>
    <message>
        <source> | %1 further candidates; see metadata artifact</source>
        <translation> | %1 candidatos más; consulte el artefacto de metadatos</translation>
    </message>
    <message>
        <source>, %1 fractional digits</source>
        <translation>, %1 dígitos decimales</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Document URL</source>
        <translation>URL del documento</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>URL de destino</translation>
    </message>
    <message>
        <source>Publication raw value</source>
        <translation>Valor sin procesar de la publicación</translation>
    </message>
    <message>
        <source>Profile detail</source>
        <translation>Detalle del perfil</translation>
    </message>
    <message>
        <source>Reaction</source>
        <translation>Reacción</translation>
    </message>
    <message>
        <source>Profile details omitted</source>
        <translation>Detalles del perfil omitidos</translation>
    </message>
    <message>
        <source>Reaction items omitted</source>
        <translation>Elementos de reacción omitidos</translation>
    </message>
    <message>
        <source>Profile detail observations omitted</source>
        <translation>Observaciones de detalles del perfil omitidas</translation>
    </message>
    <message>
        <source>Reaction observations omitted</source>
        <translation>Observaciones de reacciones omitidas</translation>
    </message>
    <message>
        <source>Rule version</source>
        <translation>Versión de la regla</translation>
    </message>
    <message>
        <source>Observed at UTC</source>
        <translation>Observado en UTC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>Asunto del correo</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1 (%2): the request and response bodies observed from then on were not stored, and the HAR entries from then on hold none</source>
        <translation>El almacén de tráfico dejó de escribir a las %1 (%2): los cuerpos de solicitudes y respuestas observados desde entonces no se guardaron, y las entradas HAR desde entonces no contienen ninguno</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message numerus="yes">
        <source>When the acquisition was closed, %n response(s) were still loading: the HAR holds each as cut by the close, incomplete, with the reason and the bytes received until then</source>
        <translation>
            <numerusform>Al cerrar la adquisición, %n respuesta seguía cargándose: el HAR la guarda como cortada por el cierre, incompleta, con el motivo y los bytes recibidos hasta entonces</numerusform>
            <numerusform>Al cerrar la adquisición, %n respuestas seguían cargándose: el HAR guarda cada una como cortada por el cierre, incompleta, con el motivo y los bytes recibidos hasta entonces</numerusform>
        </translation>
    </message>
    <message>
        <source>When the acquisition was closed, responses were still loading whose number the page did not tell in time: the HAR holds each it saw as cut by the close, incomplete, with the reason</source>
        <translation>Al cerrar la adquisición, seguían cargándose respuestas cuyo número la página no indicó a tiempo: el HAR guarda cada una que vio como cortada por el cierre, incompleta, con el motivo</translation>
    </message>
    <message>
        <source>The traffic of these tabs was not captured, and the HAR holds none of their requests and responses: %1</source>
        <translation>El tráfico de estas pestañas no se capturó, y el HAR no contiene ninguna de sus solicitudes y respuestas: %1</translation>
    </message>
    <message>
        <source>The evidence contains a screenshot taken by the user using %1 Browser</source>
        <translation>La evidencia contiene una captura de pantalla tomada por el usuario con el navegador %1</translation>
    </message>
    <message>
        <source>The evidence contains one or more screenshots that represent the entire loaded content inside the %1 Browser Tab.</source>
        <translation>La evidencia contiene una o más capturas de pantalla que representan todo el contenido cargado en la pestaña del navegador %1.</translation>
    </message>
    <message>
        <source>The evidence contains the source code extracted from the page loaded inside the %1 Browser Tab.</source>
        <translation>La evidencia contiene el código fuente extraído de la página cargada en la pestaña del navegador %1.</translation>
    </message>
    <message>
        <source>The evidence contains a file downloaded by the user using %1 Browser</source>
        <translation>La evidencia contiene un archivo descargado por el usuario con el navegador %1</translation>
    </message>
    <message>
        <source>The evidence contains a region defined by user %1 Browser</source>
        <translation>La evidencia contiene una región definida por el usuario en el navegador %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Censurado</translation>
    </message>
    <message>
        <source>Save System Info:</source>
        <translation>Guardar información del sistema:</translation>
    </message>
    <message>
        <source>Save Certificates:</source>
        <translation>Guardar certificados:</translation>
    </message>
    <message>
        <source>Advanced Resources Collection:</source>
        <translation>Recopilación avanzada de recursos:</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection:</source>
        <translation>Recopilación avanzada de cookies:</translation>
    </message>
    <message>
        <source>Content Language:</source>
        <translation>Idioma del contenido:</translation>
    </message>
    <message>
        <source>PCAP Filename:</source>
        <translation>Nombre del archivo PCAP:</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was enabled, but the artifact was not created or could not be read</source>
        <translation>El volcado del tráfico de red de la aplicación (HAR) estaba activado, pero el artefacto no se creó o no se pudo leer</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was disabled</source>
        <translation>El volcado del tráfico de red de la aplicación (HAR) estaba desactivado</translation>
    </message>
    <message>
        <source>No SSL keys have been saved from the web browser profile.</source>
        <translation>No se ha guardado ninguna clave SSL del perfil del navegador web.</translation>
    </message>
    <message>
        <source>The Network PCAP File holds no traffic to decrypt; the below SSL keys, which the web browser logged during the session, have been saved from the web browser profile.</source>
        <translation>El archivo PCAP de red no contiene tráfico que descifrar; las siguientes claves SSL, que el navegador web registró durante la sesión, se han guardado del perfil del navegador web.</translation>
    </message>
    <message>
        <source>PCAP File Size (Bytes):</source>
        <translation>Tamaño del archivo PCAP (bytes):</translation>
    </message>
    <message>
        <source>The web browser logged no SSL keys during the session: the below file, saved from the web browser profile, is empty.</source>
        <translation>El navegador web no registró ninguna clave SSL durante la sesión: el siguiente archivo, guardado del perfil del navegador web, está vacío.</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Hora de creación:</translation>
    </message>
    <message>
        <source>Closure Time:</source>
        <translation>Hora de cierre:</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>Fecha de creación:</translation>
    </message>
    <message>
        <source>Network traffic for this acquisition was disabled.</source>
        <translation>El tráfico de red de esta adquisición estaba desactivado.</translation>
    </message>
    <message>
        <source>The network traffic of the entire acquisition session has been saved and the resulting Network PCAP File was saved with the following specifications.</source>
        <translation>Se ha guardado el tráfico de red de toda la sesión de adquisición y el archivo PCAP de red resultante se ha guardado con las siguientes especificaciones.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the Network PCAP File holds no traffic.</source>
        <translation>El tráfico de red de la sesión de adquisición no se capturó: el archivo PCAP de red no contiene tráfico.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured.</source>
        <translation>El tráfico de red de la sesión de adquisición no se capturó.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2), and the Network PCAP File holds no traffic.</source>
        <translation>El tráfico de red de la sesión de adquisición no se capturó: la captura falló a las %1 (%2), y el archivo PCAP de red no contiene tráfico.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2).</source>
        <translation>El tráfico de red de la sesión de adquisición no se capturó: la captura falló a las %1 (%2).</translation>
    </message>
    <message>
        <source>The network traffic capture of the acquisition session ended early, at %1 (%2): the resulting Network PCAP File holds only the traffic until then and was saved with the following specifications.</source>
        <translation>La captura del tráfico de red de la sesión de adquisición terminó antes de tiempo, a las %1 (%2): el archivo PCAP de red resultante contiene solo el tráfico hasta entonces y se ha guardado con las siguientes especificaciones.</translation>
    </message>
    <message>
        <source>The Network PCAP File was not created or could not be read.</source>
        <translation>El archivo PCAP de red no se creó o no se pudo leer.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Sello de tiempo</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>%1 (%2 over TLS)</source>
        <extracomment>%1 is the server&apos;s address and port, %2 the protocol (&quot;IMAP&quot;, &quot;POP3&quot;).</extracomment>
        <translation>%1 (%2 sobre TLS)</translation>
    </message>
    <message>
        <source>ACQUISITION WARNINGS</source>
        <translation>ADVERTENCIAS DE LA ADQUISICIÓN</translation>
    </message>
    <message>
        <source>These warnings and failures were noted during the acquisition, each with its reason:</source>
        <translation>Durante la adquisición se registraron estas advertencias y fallos, cada uno con su motivo:</translation>
    </message>
    <message>
        <source>Dump Images:</source>
        <translation>Volcar imágenes:</translation>
    </message>
    <message>
        <source>Download Video:</source>
        <translation>Descargar vídeo:</translation>
    </message>
    <message>
        <source>The video recording of the acquisition session lasts %1 of the session&apos;s %2. The resulting Video File was saved with the following specifications</source>
        <translation>La grabación de vídeo de la sesión de adquisición dura %1 de los %2 de la sesión. El archivo de vídeo resultante se ha guardado con las siguientes especificaciones</translation>
    </message>
    <message>
        <source>Video recording was enabled for this acquisition, but no length of its video was recorded</source>
        <translation>La grabación de vídeo estaba activada para esta adquisición, pero no se registró la duración de su vídeo</translation>
    </message>
    <message>
        <source>Title Left Browser</source>
        <extracomment>The page title of the main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>Título del navegador izquierdo</translation>
    </message>
    <message>
        <source>URL Left Browser</source>
        <translation>URL del navegador izquierdo</translation>
    </message>
    <message>
        <source>User Agent
Left Browser</source>
        <extracomment>The user agent of the main view of the split window (see &quot;Title Left Browser&quot;).</extracomment>
        <translation>Agente de usuario
del navegador izquierdo</translation>
    </message>
    <message>
        <source>Title Right Browser</source>
        <extracomment>The page title of the split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>Título del navegador derecho</translation>
    </message>
    <message>
        <source>URL Right Browser</source>
        <translation>URL del navegador derecho</translation>
    </message>
    <message>
        <source>User Agent
Right Browser</source>
        <extracomment>The user agent of the split view (see &quot;Title Right Browser&quot;).</extracomment>
        <translation>Agente de usuario
del navegador derecho</translation>
    </message>
    <message>
        <source>Device ID Left Browser</source>
        <extracomment>The address of the main view of the split window (see &quot;Title Left Browser&quot;); of a device, its identifier.</extracomment>
        <translation>ID del dispositivo del navegador izquierdo</translation>
    </message>
    <message>
        <source>Device ID Right Browser</source>
        <extracomment>The address of the split view (see &quot;Title Right Browser&quot;); of a device, its identifier.</extracomment>
        <translation>ID del dispositivo del navegador derecho</translation>
    </message>
    <message>
        <source>Email Subject:</source>
        <translation>Asunto del correo:</translation>
    </message>
    <message>
        <source>Email Server ID:</source>
        <translation>ID del correo en el servidor:</translation>
    </message>
    <message>
        <source>Email Timestamp:</source>
        <translation>Marca de tiempo del correo:</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Remitente:</translation>
    </message>
    <message>
        <source>Email Server ID</source>
        <translation>ID del correo en el servidor</translation>
    </message>
    <message>
        <source>Email Timestamp</source>
        <translation>Marca de tiempo del correo</translation>
    </message>
    <message>
        <source>Recorded Source:</source>
        <translation>Origen grabado:</translation>
    </message>
    <message>
        <source>Error Page</source>
        <translation>Página de error</translation>
    </message>
</context>
<context>
    <name>RuleActionList</name>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
</context>
<context>
    <name>RuleActionOptions</name>
    <message>
        <source>No action selected</source>
        <translation>Ninguna acción seleccionada</translation>
    </message>
    <message>
        <source>No options for this action</source>
        <translation>No hay opciones para esta acción</translation>
    </message>
</context>
<context>
    <name>RuleAssistantDialog</name>
    <message>
        <source>Rule Assistant</source>
        <translation>Asistente de reglas</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Close Rule Assistant</source>
        <translation>Cerrar el asistente de reglas</translation>
    </message>
    <message>
        <source>Valid rule drafts: %1</source>
        <translation>Borradores de reglas válidos: %1</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Agregar regla</translation>
    </message>
    <message>
        <source>Add rules</source>
        <translation>Agregar reglas</translation>
    </message>
    <message>
        <source>Describe a rule...</source>
        <translation>Describa una regla...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>RuleAssistantLogic</name>
    <message>
        <source>I could not understand that as a supported ZOLT rule. No changes were made. Try, for example:</source>
        <translation>No he podido interpretarlo como una regla ZOLT compatible. No se realizó ningún cambio. Pruebe, por ejemplo:</translation>
    </message>
    <message>
        <source>Rule draft is ready.</source>
        <translation>El borrador de la regla está listo.</translation>
    </message>
    <message>
        <source>The model returned an invalid rule draft.</source>
        <translation>El modelo devolvió un borrador de regla no válido.</translation>
    </message>
    <message>
        <source>Unsupported scope: %1</source>
        <translation>Ámbito no admitido: %1</translation>
    </message>
    <message>
        <source>%1 is not supported by %2.</source>
        <translation>%2 no admite %1.</translation>
    </message>
    <message>
        <source>%1 is not valid for %2.</source>
        <translation>%1 no es válido para %2.</translation>
    </message>
    <message>
        <source>%1 needs a condition value.</source>
        <translation>%1 necesita un valor de condición.</translation>
    </message>
    <message>
        <source>%1 needs at least one comma-separated value.</source>
        <translation>%1 necesita al menos un valor separado por comas.</translation>
    </message>
    <message>
        <source>%1 needs a numeric value.</source>
        <translation>%1 necesita un valor numérico.</translation>
    </message>
    <message>
        <source>The generated rule has no actions.</source>
        <translation>La regla generada no tiene acciones.</translation>
    </message>
    <message>
        <source>%1 is not valid for the selected %2 conditions.</source>
        <translation>%1 no es válido para las condiciones %2 seleccionadas.</translation>
    </message>
    <message>
        <source>The model generated %1 more than once.</source>
        <translation>El modelo generó %1 más de una vez.</translation>
    </message>
    <message>
        <source>%1 does not support %2.</source>
        <translation>%1 no admite %2.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 necesita %2.</translation>
    </message>
    <message>
        <source>%1 has an invalid %2.</source>
        <translation>%1 tiene un valor de %2 no válido.</translation>
    </message>
    <message>
        <source>Generated rule</source>
        <translation>Regla generada</translation>
    </message>
    <message>
        <source>I could not use that draft: %1</source>
        <translation>No he podido usar ese borrador: %1</translation>
    </message>
    <message>
        <source>The generated draft failed validation: %1</source>
        <translation>El borrador generado no superó la validación: %1</translation>
    </message>
</context>
<context>
    <name>RuleConditionList</name>
    <message>
        <source>Advanced conditions</source>
        <translation>Condiciones avanzadas</translation>
    </message>
    <message>
        <source>No conditions</source>
        <translation>Sin condiciones</translation>
    </message>
    <message>
        <source>comma-separated values</source>
        <translation>valores separados por comas</translation>
    </message>
    <message>
        <source>regex pattern</source>
        <translation>patrón de expresión regular</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>sin valor</translation>
    </message>
</context>
<context>
    <name>RuleEditorLogic</name>
    <message>
        <source>%1 must be a JSON array</source>
        <translation>%1 debe ser una matriz JSON</translation>
    </message>
    <message>
        <source>%1 must be a JSON object</source>
        <translation>%1 debe ser un objeto JSON</translation>
    </message>
    <message>
        <source>All (AND)</source>
        <translation>Todas (AND)</translation>
    </message>
    <message>
        <source>Any (OR)</source>
        <translation>Cualquiera (OR)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Es igual a</translation>
    </message>
    <message>
        <source>Not equals</source>
        <translation>No es igual a</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Does not contain</source>
        <translation>No contiene</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Is true</source>
        <translation>Es verdadero</translation>
    </message>
    <message>
        <source>Is false</source>
        <translation>Es falso</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Mayor o igual que</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>Menor o igual que</translation>
    </message>
    <message>
        <source>In</source>
        <translation>En</translation>
    </message>
    <message>
        <source>Not in</source>
        <translation>No en</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regla</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <translation> (desactivada)</translation>
    </message>
    <message>
        <source>Condition %1 has no field</source>
        <translation>La condición %1 no tiene campo</translation>
    </message>
    <message>
        <source>Condition %1 has no value</source>
        <translation>La condición %1 no tiene valor</translation>
    </message>
    <message>
        <source>Condition %1 needs at least one comma-separated value</source>
        <translation>La condición %1 necesita al menos un valor separado por comas</translation>
    </message>
    <message>
        <source>Condition %1 value must be numeric</source>
        <translation>El valor de la condición %1 debe ser numérico</translation>
    </message>
    <message>
        <source>Condition %1 value must be true or false</source>
        <translation>El valor de la condición %1 debe ser true o false</translation>
    </message>
    <message>
        <source>Condition %1 value is not valid for %2</source>
        <translation>El valor de la condición %1 no es válido para %2</translation>
    </message>
    <message>
        <source>Cooldown (seconds)</source>
        <translation>Tiempo de espera (segundos)</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>why this was blocked</source>
        <translation>por qué se bloqueó</translation>
    </message>
    <message>
        <source>User message</source>
        <translation>Mensaje para el usuario</translation>
    </message>
    <message>
        <source>optional message</source>
        <translation>mensaje opcional</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>optional log message</source>
        <translation>mensaje de registro opcional</translation>
    </message>
    <message>
        <source>Include context</source>
        <translation>Incluir contexto</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>optional alert message</source>
        <translation>mensaje de alerta opcional</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>human-readable event text</source>
        <translation>texto del evento legible</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>URL de destino</translation>
    </message>
    <message>
        <source>Preserve query</source>
        <translation>Conservar la consulta</translation>
    </message>
    <message>
        <source>Match mode</source>
        <translation>Modo de coincidencia</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>text or regular expression</source>
        <translation>texto o expresión regular</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Reemplazo</translation>
    </message>
    <message>
        <source>replacement text (may be empty)</source>
        <translation>texto de reemplazo (puede estar vacío)</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Action %1 is not valid for the current %2 condition property</source>
        <translation>La acción %1 no es válida para la propiedad de condición %2 actual</translation>
    </message>
    <message>
        <source>Action %1 needs %2</source>
        <translation>La acción %1 necesita %2</translation>
    </message>
</context>
<context>
    <name>RuleListPanel</name>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regla</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>RuleManagerBackend</name>
    <message>
        <source>ZOLT Rule Manager - %1</source>
        <translation>Gestor de reglas ZOLT - %1</translation>
    </message>
    <message>
        <source>File does not exist yet. Empty rules file is ready.</source>
        <translation>El archivo aún no existe. Hay un archivo de reglas vacío listo.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>Invalid rules JSON: %1</source>
        <translation>JSON de reglas no válido: %1</translation>
    </message>
    <message>
        <source>Invalid rules JSON: root property &apos;rules&apos; must be an array</source>
        <translation>JSON de reglas no válido: la propiedad raíz &apos;rules&apos; debe ser una matriz</translation>
    </message>
    <message>
        <source>Unsupported rules format version</source>
        <translation>Versión del formato de reglas no admitida</translation>
    </message>
    <message>
        <source>Loaded %1 rules</source>
        <translation>Se cargaron %1 reglas</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Could not write all data to %1: %2</source>
        <translation>No se pudieron escribir todos los datos en %1: %2</translation>
    </message>
    <message>
        <source>Could not replace %1 safely: %2</source>
        <translation>No se pudo reemplazar %1 de forma segura: %2</translation>
    </message>
    <message>
        <source>Saved %1 rules to %2</source>
        <translation>Se guardaron %1 reglas en %2</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Nueva regla</translation>
    </message>
    <message>
        <source>Rule %1 has invalid action %2 for scope %3 at position %4</source>
        <translation>La regla %1 tiene una acción %2 no válida para el ámbito %3 en la posición %4</translation>
    </message>
    <message>
        <source>Rule %1 action %2 does not support cooldown_seconds</source>
        <translation>La acción %2 de la regla %1 no admite cooldown_seconds</translation>
    </message>
    <message>
        <source>Rule %1 action %2 cooldown_seconds must be a non-negative integer</source>
        <translation>En la acción %2 de la regla %1, cooldown_seconds debe ser un entero no negativo</translation>
    </message>
    <message>
        <source>Rule %1 action %2 is not valid for all condition properties</source>
        <translation>La acción %2 de la regla %1 no es válida para todas las propiedades de condición</translation>
    </message>
    <message>
        <source>Rule %1 RedirectToUrl action requires an absolute target URL</source>
        <translation>La acción RedirectToUrl de la regla %1 requiere una URL de destino absoluta</translation>
    </message>
    <message>
        <source>Rule %1 TakeScreenshot action has unsupported format %2</source>
        <translation>La acción TakeScreenshot de la regla %1 tiene un formato no admitido: %2</translation>
    </message>
    <message>
        <source>Rule %1 Log action has unsupported level %2</source>
        <translation>La acción Log de la regla %1 tiene un nivel no admitido: %2</translation>
    </message>
    <message>
        <source>Rule %1 Alert action has unsupported severity %2</source>
        <translation>La acción Alert de la regla %1 tiene una gravedad no admitida: %2</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action requires a name</source>
        <translation>La acción CreateEvent de la regla %1 requiere un nombre</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action has unsupported severity %2</source>
        <translation>La acción CreateEvent de la regla %1 tiene una gravedad no admitida: %2</translation>
    </message>
    <message>
        <source>Rule %1 %2 action is invalid: %3</source>
        <translation>La acción %2 de la regla %1 no es válida: %3</translation>
    </message>
    <message>
        <source>Rule %1 cooldown_seconds must be a non-negative integer</source>
        <translation>En la regla %1, cooldown_seconds debe ser un entero no negativo</translation>
    </message>
    <message>
        <source>Rule %1 conditions must be an object</source>
        <translation>Las condiciones de la regla %1 deben ser un objeto</translation>
    </message>
    <message>
        <source>Rule %1 has empty id</source>
        <translation>La regla %1 tiene un ID vacío</translation>
    </message>
    <message>
        <source>Duplicate rule id: %1</source>
        <translation>ID de regla duplicado: %1</translation>
    </message>
    <message>
        <source>Rule %1 has invalid scope: %2</source>
        <translation>La regla %1 tiene un ámbito no válido: %2</translation>
    </message>
    <message>
        <source>Rule %1 has invalid direction %2 for scope %3</source>
        <translation>La regla %1 tiene una dirección %2 no válida para el ámbito %3</translation>
    </message>
    <message>
        <source>Rule %1 has no actions</source>
        <translation>La regla %1 no tiene acciones</translation>
    </message>
    <message>
        <source>Rules file is valid</source>
        <translation>El archivo de reglas es válido</translation>
    </message>
</context>
<context>
    <name>RuleManagerHeader</name>
    <message>
        <source>Minimize window</source>
        <translation>Minimizar ventana</translation>
    </message>
    <message>
        <source>Close Rule Manager</source>
        <translation>Cerrar el gestor de reglas</translation>
    </message>
    <message>
        <source>Rule Assistant</source>
        <translation>Asistente de reglas</translation>
    </message>
    <message>
        <source>New rules file</source>
        <translation>Nuevo archivo de reglas</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Cargar archivo de reglas</translation>
    </message>
</context>
<context>
    <name>RuleManagerView</name>
    <message>
        <source>Describe the rule you want to create. I will prepare a validated draft for you to review.</source>
        <translation>Describa la regla que desea crear. Prepararé un borrador validado para que lo revise.</translation>
    </message>
    <message>
        <source>Rule Assistant unavailable</source>
        <translation>Asistente de reglas no disponible</translation>
    </message>
    <message>
        <source>Could not save rules</source>
        <translation>No se pudieron guardar las reglas</translation>
    </message>
    <message>
        <source>Actions removed because they are not valid for the current condition property: %1</source>
        <translation>Se quitaron acciones porque no son válidas para la propiedad de condición actual: %1</translation>
    </message>
    <message>
        <source>selected action</source>
        <translation>acción seleccionada</translation>
    </message>
    <message>
        <source>Choose a rules file first</source>
        <translation>Elija primero un archivo de reglas</translation>
    </message>
    <message>
        <source>Empty rules file</source>
        <translation>Archivo de reglas vacío</translation>
    </message>
    <message>
        <source>Rule added</source>
        <translation>Regla agregada</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>Copia de %1</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Rule duplicated</source>
        <translation>Regla duplicada</translation>
    </message>
    <message>
        <source>selected rule</source>
        <translation>regla seleccionada</translation>
    </message>
    <message>
        <source>Rule removed</source>
        <translation>Regla quitada</translation>
    </message>
    <message>
        <source>Conditions JSON Logic</source>
        <translation>JSON Logic de las condiciones</translation>
    </message>
    <message>
        <source>Mapping JSON</source>
        <translation>JSON de asignación</translation>
    </message>
    <message>
        <source>Event JSON</source>
        <translation>JSON del evento</translation>
    </message>
    <message>
        <source>Transform JSON</source>
        <translation>JSON de transformación</translation>
    </message>
    <message>
        <source>Rule id is required</source>
        <translation>El ID de la regla es obligatorio</translation>
    </message>
    <message>
        <source>Direction %1 is not valid for scope %2</source>
        <translation>La dirección %1 no es válida para el ámbito %2</translation>
    </message>
    <message>
        <source>Fix the current rule before adding the generated draft.</source>
        <translation>Corrija la regla actual antes de agregar el borrador generado.</translation>
    </message>
    <message>
        <source>The generated draft could not be added: %1</source>
        <translation>No se pudo agregar el borrador generado: %1</translation>
    </message>
    <message>
        <source>Generated rules added: %1</source>
        <translation>Reglas generadas agregadas: %1</translation>
    </message>
    <message>
        <source>Rules added to the current file: %1</source>
        <translation>Reglas agregadas al archivo actual: %1</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Cargar archivo de reglas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Rules file</source>
        <translation>Archivo de reglas</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Ámbito</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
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
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>No conditions: this rule matches every event in the selected scope, domain, and URL.</source>
        <translation>Sin condiciones: esta regla coincide con todos los eventos del ámbito, el dominio y la URL seleccionados.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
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
        <source>Action Properties</source>
        <translation>Propiedades de la acción</translation>
    </message>
    <message>
        <source>Rules Preview</source>
        <translation>Vista previa de las reglas</translation>
    </message>
    <message>
        <source>Rules files (*.json)</source>
        <translation>Archivos de reglas (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Create rules file</source>
        <translation>Crear archivo de reglas</translation>
    </message>
    <message>
        <source>Save rules file as</source>
        <translation>Guardar archivo de reglas como</translation>
    </message>
    <message>
        <source>Change scope</source>
        <translation>Cambiar ámbito</translation>
    </message>
    <message>
        <source>Changing scope will remove all existing conditions for this rule.</source>
        <translation>Al cambiar el ámbito se quitarán todas las condiciones existentes de esta regla.</translation>
    </message>
    <message>
        <source>Scope changed and conditions cleared</source>
        <translation>Ámbito cambiado y condiciones borradas</translation>
    </message>
    <message>
        <source>Scope change cancelled</source>
        <translation>Cambio de ámbito cancelado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Confirm removal</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the rule &apos;%1&apos;?</source>
        <translation>¿Está seguro de que desea quitar la regla &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 action?</source>
        <translation>¿Está seguro de que desea quitar la acción %1?</translation>
    </message>
    <message>
        <source>Removal cancelled</source>
        <translation>Eliminación cancelada</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>SaveSplitButton</name>
    <message>
        <source>Save rules file</source>
        <translation>Guardar archivo de reglas</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>SealingStamp</name>
    <message>
        <source>The RFC 3161 time stamp of the summary could not be obtained or verified.</source>
        <translation>No se pudo obtener ni verificar el sello de tiempo RFC 3161 del resumen.</translation>
    </message>
    <message>
        <source>The blockchain time stamp of the summary failed: %1.</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;) or of the blockchain service&apos;s answer.</extracomment>
        <translation>Falló el sello de tiempo en blockchain del resumen: %1.</translation>
    </message>
</context>
<context>
    <name>SecurityIndicatorsExport</name>
    <message>
        <source>Choose a valid CSV file location.</source>
        <translation>Elija una ubicación válida para el archivo CSV.</translation>
    </message>
    <message>
        <source>Unable to open the CSV file: %1</source>
        <translation>No se puede abrir el archivo CSV: %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>No se puede escribir el archivo CSV: %1</translation>
    </message>
    <message>
        <source>Unable to save the CSV file: %1</source>
        <translation>No se puede guardar el archivo CSV: %1</translation>
    </message>
</context>
<context>
    <name>SecurityInvestigator</name>
    <message>
        <source>Enter a valid HTTP(S) URL without user information, or a hostname.</source>
        <translation>Introduzca una URL HTTP(S) válida sin información de usuario, o un nombre de host.</translation>
    </message>
    <message>
        <source>Enter a hostname.</source>
        <translation>Introduzca un nombre de host.</translation>
    </message>
    <message>
        <source>Enter a hostname; use Reverse DNS for an IP address.</source>
        <translation>Introduzca un nombre de host; para una dirección IP, use DNS inverso.</translation>
    </message>
    <message>
        <source>Enter a valid hostname.</source>
        <translation>Introduzca un nombre de host válido.</translation>
    </message>
    <message>
        <source>%1 (%2 %3; maximum %4).</source>
        <translation>%1 (%2 %3; máximo %4).</translation>
    </message>
    <message>
        <source>Enter an IP address, domain, subnet, ASN, or HTTP(S) URL for AbuseIPDB.</source>
        <translation>Introduzca una dirección IP, un dominio, una subred, un ASN o una URL HTTP(S) para AbuseIPDB.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address or subnet, ASN, or SHA-256 hash for URLScan.</source>
        <translation>Introduzca una URL HTTP(S), un dominio, una dirección IP o subred, un ASN o un hash SHA-256 para URLScan.</translation>
    </message>
    <message>
        <source>Enter a routable IPv4 address for GreyNoise.</source>
        <translation>Introduzca una dirección IPv4 enrutable para GreyNoise.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address, MD5, SHA-1, or SHA-256 hash for AlienVault OTX.</source>
        <translation>Introduzca una URL HTTP(S), un dominio, una dirección IP o un hash MD5, SHA-1 o SHA-256 para AlienVault OTX.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL without user information for Browserling.</source>
        <translation>Introduzca una URL HTTP(S) sin información de usuario para Browserling.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Introduzca un valor válido para esta investigación.</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Introduzca el texto que desea investigar.</translation>
    </message>
    <message>
        <source>The web host setting of %1 is not a host name with an optional port: %2</source>
        <translation>La configuración de host web de %1 no es un nombre de host con un puerto opcional: %2</translation>
    </message>
    <message>
        <source>The DNS hostname is too long</source>
        <translation>El nombre de host DNS es demasiado largo</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>caracteres</translation>
    </message>
    <message>
        <source>The reverse DNS address is too long</source>
        <translation>La dirección de DNS inverso es demasiado larga</translation>
    </message>
    <message>
        <source>Enter a valid IPv4 or IPv6 address.</source>
        <translation>Introduzca una dirección IPv4 o IPv6 válida.</translation>
    </message>
    <message>
        <source>Ready to perform a reverse DNS lookup for %1.</source>
        <translation>Listo para realizar una búsqueda de DNS inverso de %1.</translation>
    </message>
    <message>
        <source>Ready to resolve %1.</source>
        <translation>Listo para resolver %1.</translation>
    </message>
    <message>
        <source>The DNS input is too large</source>
        <translation>La entrada DNS es demasiado grande</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>bytes UTF-8</translation>
    </message>
    <message>
        <source>Unsupported investigation operation.</source>
        <translation>Operación de investigación no admitida.</translation>
    </message>
    <message>
        <source>The external search input is too large</source>
        <translation>La entrada de búsqueda externa es demasiado grande</translation>
    </message>
</context>
<context>
    <name>SecurityLimits</name>
    <message>
        <source>Selected text is too large</source>
        <translation>El texto seleccionado es demasiado grande</translation>
    </message>
    <message>
        <source>%1 (actual: %2; limit: %3).</source>
        <translation>%1 (real: %2; límite: %3).</translation>
    </message>
</context>
<context>
    <name>SecurityRecordQuery</name>
    <message>
        <source>Non existent domain</source>
        <translation>Dominio inexistente</translation>
    </message>
    <message>
        <source>Server failure</source>
        <translation>Error del servidor</translation>
    </message>
    <message>
        <source>Server refused to answer</source>
        <translation>El servidor se negó a responder</translation>
    </message>
    <message>
        <source>Server could not process query</source>
        <translation>El servidor no pudo procesar la consulta</translation>
    </message>
    <message>
        <source>Invalid reply received</source>
        <translation>Se recibió una respuesta no válida</translation>
    </message>
    <message>
        <source>The system resolver cannot be initialised</source>
        <translation>No se puede inicializar el resolvedor del sistema</translation>
    </message>
    <message>
        <source>The name server did not answer</source>
        <translation>El servidor de nombres no respondió</translation>
    </message>
    <message>
        <source>Invalid domain name</source>
        <translation>Nombre de dominio no válido</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <source>Invalid IPv4 address record</source>
        <translation>Registro de dirección IPv4 no válido</translation>
    </message>
    <message>
        <source>Invalid IPv6 address record</source>
        <translation>Registro de dirección IPv6 no válido</translation>
    </message>
    <message>
        <source>Invalid mail exchange record</source>
        <translation>Registro de intercambio de correo no válido</translation>
    </message>
    <message>
        <source>Invalid name server record</source>
        <translation>Registro de servidor de nombres no válido</translation>
    </message>
</context>
<context>
    <name>SecurityTools</name>
    <message>
        <source>Selected text is too large</source>
        <translation>El texto seleccionado es demasiado grande</translation>
    </message>
    <message>
        <source>DNS lookup failed: %1</source>
        <translation>Error en la búsqueda DNS: %1</translation>
    </message>
    <message>
        <source>IP address: %1

Host name: %2</source>
        <translation>Dirección IP: %1

Nombre de host: %2</translation>
    </message>
    <message>
        <source>No reverse DNS name was found for %1.</source>
        <translation>No se encontró ningún nombre de DNS inverso para %1.</translation>
    </message>
    <message>
        <source>Choose a local CSV file.</source>
        <translation>Elija un archivo CSV local.</translation>
    </message>
    <message>
        <source>Selected text is not valid Base64.</source>
        <translation>El texto seleccionado no es Base64 válido.</translation>
    </message>
    <message>
        <source>Selected text is not valid canonical Base64.</source>
        <translation>El texto seleccionado no es Base64 canónico válido.</translation>
    </message>
    <message>
        <source>Decoded Base64 data is not valid UTF-8 text.</source>
        <translation>Los datos Base64 decodificados no son texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an incomplete percent escape.</source>
        <translation>El texto codificado como URL contiene un escape de porcentaje incompleto.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an invalid percent escape.</source>
        <translation>El texto codificado como URL contiene un escape de porcentaje no válido.</translation>
    </message>
    <message>
        <source>URL-decoded data is not valid UTF-8 text.</source>
        <translation>Los datos decodificados de URL no son texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>Selected text contains a non-hexadecimal character.</source>
        <translation>El texto seleccionado contiene un carácter no hexadecimal.</translation>
    </message>
    <message>
        <source>Hexadecimal text must contain an even number of digits.</source>
        <translation>El texto hexadecimal debe contener un número par de dígitos.</translation>
    </message>
    <message>
        <source>Decoded hexadecimal data is not valid UTF-8 text.</source>
        <translation>Los datos hexadecimales decodificados no son texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>Unsupported text transformation.</source>
        <translation>Transformación de texto no admitida.</translation>
    </message>
    <message>
        <source>Unsupported hash algorithm.</source>
        <translation>Algoritmo de hash no admitido.</translation>
    </message>
    <message>
        <source>Unsupported decode or encode operation.</source>
        <translation>Operación de decodificación o codificación no admitida.</translation>
    </message>
</context>
<context>
    <name>StoredReason</name>
    <message>
        <source>cannot create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 takes no new file: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>la carpeta %1 no admite archivos nuevos: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s or a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>cannot sync the folder of %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede sincronizar la carpeta de %1: %2</translation>
    </message>
    <message>
        <source>cannot sync %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede sincronizar %1: %2</translation>
    </message>
    <message>
        <source>cannot read back %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede volver a leer %1: %2</translation>
    </message>
    <message>
        <source>cannot rename into place %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede renombrar %1 en su lugar: %2</translation>
    </message>
    <message>
        <source>the transfer ended before the whole file arrived: %1</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>la transferencia terminó antes de que llegara el archivo completo: %1</translation>
    </message>
    <message>
        <source>the file is larger than the in-memory limit of %1 bytes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>el archivo supera el límite en memoria de %1 bytes</translation>
    </message>
    <message>
        <source>the page that offered the file was left before the file was stored</source>
        <translation>se abandonó la página que ofrecía el archivo antes de guardar el archivo</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1</source>
        <extracomment>%1 is the evidence&apos;s folder.</extracomment>
        <translation>Ha fallado la compresión de la carpeta de la evidencia; se ha conservado la evidencia original: %1</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1 (%2)</source>
        <extracomment>%1 is the evidence&apos;s folder, %2 the archive writer&apos;s or the system&apos;s reason, in its own words.</extracomment>
        <translation>Ha fallado la compresión de la carpeta de la evidencia; se ha conservado la evidencia original: %1 (%2)</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived</source>
        <translation>la sesión terminó antes de que llegara el archivo completo</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived; cause: %1</source>
        <extracomment>%1 is what ended the session: a signal&apos;s name (SIGTERM) or one of the words &quot;the case manager ended&quot;, &quot;another program destroyed the acquisition window&quot;, &quot;the acquisition window was closed&quot;, &quot;the case manager was asked to end: …&quot;.</extracomment>
        <translation>la sesión terminó antes de que llegara el archivo completo; causa: %1</translation>
    </message>
    <message>
        <source>the capture ended before all of its files were recorded</source>
        <translation>la captura terminó antes de que se registraran todos sus archivos</translation>
    </message>
    <message>
        <source>interrupt reason %1 (%2)</source>
        <extracomment>%1 is a number, %2 Chromium&apos;s name of the reason (SERVER_CONTENT_LENGTH_MISMATCH), kept as it is.</extracomment>
        <translation>motivo de interrupción %1 (%2)</translation>
    </message>
    <message>
        <source>interrupt reason %1</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>motivo de interrupción %1</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete</source>
        <translation>la sesión terminó antes de que la captura estuviera completa</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete; cause: %1</source>
        <extracomment>%1 is what ended the session, in the words listed for the download&apos;s text &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>la sesión terminó antes de que la captura estuviera completa; causa: %1</translation>
    </message>
</context>
<context>
    <name>StoredWord</name>
    <message>
        <source>true</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>false</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cuota de disco superada</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Demasiados enlaces</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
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
        <translation>No se encontró el dominio %1.</translation>
    </message>
    <message>
        <source>Domain %1 not found, please check internet connection! (error: %2)</source>
        <translation>No se encontró el dominio %1; compruebe la conexión a Internet. (error: %2)</translation>
    </message>
    <message>
        <source>%1 hours and %2 minutes and %3 seconds</source>
        <translation>%1 horas, %2 minutos y %3 segundos</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityActionFeedback</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>La acción de seguridad falló.</translation>
    </message>
    <message>
        <source>Security action failed</source>
        <translation>Error en la acción de seguridad</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityContextMenuItem</name>
    <message>
        <source>Selected text exceeds the configured size limit.</source>
        <translation>El texto seleccionado supera el límite de tamaño configurado.</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>El acceso al portapapeles está desactivado por directiva.</translation>
    </message>
    <message>
        <source>The Security action did not return a result.</source>
        <translation>La acción de seguridad no devolvió ningún resultado.</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>No se puede copiar el resultado al portapapeles.</translation>
    </message>
    <message>
        <source>Unable to transform the selected text.</source>
        <translation>No se puede transformar el texto seleccionado.</translation>
    </message>
    <message>
        <source>Unable to decode or encode the selected text.</source>
        <translation>No se puede decodificar ni codificar el texto seleccionado.</translation>
    </message>
    <message>
        <source>Unable to calculate the selected hash.</source>
        <translation>No se puede calcular el hash seleccionado.</translation>
    </message>
    <message>
        <source>Unable to convert the selected time.</source>
        <translation>No se puede convertir la hora seleccionada.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avanzado...</translation>
    </message>
    <message>
        <source>No text selected - %1 disabled</source>
        <translation>No hay texto seleccionado: %1 desactivado</translation>
    </message>
    <message>
        <source>Some actions are disabled by the selected-text size limit</source>
        <translation>Algunas acciones están desactivadas por el límite de tamaño del texto seleccionado</translation>
    </message>
    <message>
        <source>Clipboard &amp; Text</source>
        <translation>Portapapeles y texto</translation>
    </message>
    <message>
        <source>Copy Defanged</source>
        <translation>Copiar neutralizado</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>Copiar sin neutralizar</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Copiar normalizado</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Copiar sin espacios</translation>
    </message>
    <message>
        <source>Decode / Encode</source>
        <translation>Decodificar / codificar</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Decodificar Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Codificar Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Decodificar URL</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Codificar URL</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Decodificar hex</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Codificar hex</translation>
    </message>
    <message>
        <source>Convert Time</source>
        <translation>Convertir hora</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Formato de fecha y hora no reconocido</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; Local Time</source>
        <translation>Segundos Unix -&gt; hora local</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; UTC</source>
        <translation>Segundos Unix -&gt; UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; Local Time</source>
        <translation>Milisegundos Unix -&gt; hora local</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; UTC</source>
        <translation>Milisegundos Unix -&gt; UTC</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Seconds</source>
        <translation>Fecha y hora -&gt; segundos Unix</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Milliseconds</source>
        <translation>Fecha y hora -&gt; milisegundos Unix</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>Convertir a UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>Convertir a hora local</translation>
    </message>
    <message>
        <source>Copy Current Time</source>
        <translation>Copiar hora actual</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Fecha y hora locales</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Fecha y hora locales con milisegundos</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>Fecha y hora UTC</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>Fecha y hora UTC con milisegundos</translation>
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
        <translation>Segundos Unix</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Milisegundos Unix</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hash</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>Copiar MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>Copiar SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>Copiar SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>Copiar SHA-512</translation>
    </message>
    <message>
        <source>Investigate</source>
        <translation>Investigar</translation>
    </message>
    <message>
        <source>Search VirusTotal</source>
        <translation>Buscar en VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>Buscar en AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>Buscar en URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Abrir en Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>Buscar en GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Buscar en Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>Buscar en AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Buscar en Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Buscar en Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>Búsqueda DNS</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>DNS inverso</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Extraer indicadores</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Identificar tipo de texto</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>Decodificar JWT</translation>
    </message>
    <message>
        <source>Open in CyberChef</source>
        <translation>Abrir en CyberChef</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityInvestigationDialog</name>
    <message>
        <source>Search VirusTotal</source>
        <translation>Buscar en VirusTotal</translation>
    </message>
    <message>
        <source>VirusTotal</source>
        <translation>VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>Buscar en AbuseIPDB</translation>
    </message>
    <message>
        <source>AbuseIPDB</source>
        <translation>AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>Buscar en URLScan</translation>
    </message>
    <message>
        <source>URLScan</source>
        <translation>URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Abrir en Browserling</translation>
    </message>
    <message>
        <source>Browserling</source>
        <translation>Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>Buscar en GreyNoise</translation>
    </message>
    <message>
        <source>GreyNoise</source>
        <translation>GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Buscar en Shodan</translation>
    </message>
    <message>
        <source>Shodan</source>
        <translation>Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>Buscar en AlienVault OTX</translation>
    </message>
    <message>
        <source>AlienVault OTX</source>
        <translation>AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Buscar en Hybrid Analysis</translation>
    </message>
    <message>
        <source>Hybrid Analysis</source>
        <translation>Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Buscar en Google</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>Búsqueda DNS</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>DNS inverso</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Introduzca el texto que desea investigar.</translation>
    </message>
    <message>
        <source>Input cannot be empty.</source>
        <translation>La entrada no puede estar vacía.</translation>
    </message>
    <message>
        <source>Unable to prepare this investigation.</source>
        <translation>No se puede preparar esta investigación.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Introduzca un valor válido para esta investigación.</translation>
    </message>
    <message>
        <source>DNS queries send this value to the configured resolver.</source>
        <translation>Las consultas DNS envían este valor al resolvedor configurado.</translation>
    </message>
    <message>
        <source>Opening sends this URL to Browserling, whose remote browser may request the target.</source>
        <translation>Al abrir se envía esta URL a Browserling, cuyo navegador remoto puede solicitar el destino.</translation>
    </message>
    <message>
        <source>Opening sends this value to %1.</source>
        <translation>Al abrir se envía este valor a %1.</translation>
    </message>
    <message>
        <source>Opening sends this value to the selected provider.</source>
        <translation>Al abrir se envía este valor al proveedor seleccionado.</translation>
    </message>
    <message>
        <source>DNS lookup in progress...</source>
        <translation>Búsqueda DNS en curso...</translation>
    </message>
    <message>
        <source>Unable to start DNS lookup.</source>
        <translation>No se puede iniciar la búsqueda DNS.</translation>
    </message>
    <message>
        <source>No DNS records found.</source>
        <translation>No se encontraron registros DNS.</translation>
    </message>
    <message>
        <source>DNS lookup failed.</source>
        <translation>Error en la búsqueda DNS.</translation>
    </message>
    <message>
        <source>DNS lookup completed. Queries are sent to the configured resolver.</source>
        <translation>Búsqueda DNS completada. Las consultas se envían al resolvedor configurado.</translation>
    </message>
    <message>
        <source>DNS lookup failed. You can correct the input and run it again.</source>
        <translation>Error en la búsqueda DNS. Puede corregir la entrada y ejecutarla de nuevo.</translation>
    </message>
    <message>
        <source>DNS lookup timed out.</source>
        <translation>Se agotó el tiempo de espera de la búsqueda DNS.</translation>
    </message>
    <message>
        <source>DNS lookup timed out. You can run it again.</source>
        <translation>Se agotó el tiempo de espera de la búsqueda DNS. Puede ejecutarla de nuevo.</translation>
    </message>
    <message>
        <source>Investigate Advanced</source>
        <translation>Investigación avanzada</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Texto seleccionado</translation>
    </message>
    <message>
        <source>Investigation</source>
        <translation>Investigación</translation>
    </message>
    <message>
        <source>Preview / Result</source>
        <translation>Vista previa / resultado</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>EJECUTAR</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTextContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTransformDialog</name>
    <message>
        <source>Copy Defanged</source>
        <translation>Copiar neutralizado</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>Copiar sin neutralizar</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Copiar normalizado</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Copiar sin espacios</translation>
    </message>
    <message>
        <source>Unix Seconds → Local Time</source>
        <translation>Segundos Unix → hora local</translation>
    </message>
    <message>
        <source>Unix Seconds → UTC</source>
        <translation>Segundos Unix → UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds → Local Time</source>
        <translation>Milisegundos Unix → hora local</translation>
    </message>
    <message>
        <source>Unix Milliseconds → UTC</source>
        <translation>Milisegundos Unix → UTC</translation>
    </message>
    <message>
        <source>Date/Time → Unix Seconds</source>
        <translation>Fecha y hora → segundos Unix</translation>
    </message>
    <message>
        <source>Date/Time → Unix Milliseconds</source>
        <translation>Fecha y hora → milisegundos Unix</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>Convertir a UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>Convertir a hora local</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Decodificar Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Codificar Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Decodificar URL</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Codificar URL</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Decodificar hex</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Codificar hex</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Fecha y hora locales</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Fecha y hora locales con milisegundos</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>Fecha y hora UTC</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>Fecha y hora UTC con milisegundos</translation>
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
        <translation>Segundos Unix</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Milisegundos Unix</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Extraer indicadores</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Identificar tipo de texto</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>Decodificar JWT</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>Copiar MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>Copiar SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>Copiar SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>Copiar SHA-512</translation>
    </message>
    <message>
        <source>Copy Advanced</source>
        <translation>Copia avanzada</translation>
    </message>
    <message>
        <source>Time Advanced</source>
        <translation>Hora avanzada</translation>
    </message>
    <message>
        <source>Decode / Encode Advanced</source>
        <translation>Decodificación / codificación avanzada</translation>
    </message>
    <message>
        <source>Current Time Advanced</source>
        <translation>Hora actual avanzada</translation>
    </message>
    <message>
        <source>Analyze Advanced</source>
        <translation>Análisis avanzado</translation>
    </message>
    <message>
        <source>Hash Advanced</source>
        <translation>Hash avanzado</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Texto seleccionado</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Texto de entrada</translation>
    </message>
    <message>
        <source>Interpreted as %1</source>
        <translation>Interpretado como %1</translation>
    </message>
    <message>
        <source>Detected %1</source>
        <translation>Detectado: %1</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Formato %1</translation>
    </message>
    <message>
        <source>Locale %1</source>
        <translation>Configuración regional %1</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Zona horaria %1</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>No se puede copiar el resultado al portapapeles.</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>La acción de seguridad falló.</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>El acceso al portapapeles está desactivado por directiva.</translation>
    </message>
    <message>
        <source>No indicators are available to copy.</source>
        <translation>No hay indicadores disponibles para copiar.</translation>
    </message>
    <message>
        <source>No indicators are available to export.</source>
        <translation>No hay indicadores disponibles para exportar.</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exportado</translation>
    </message>
    <message>
        <source>Unable to export the CSV file.</source>
        <translation>No se puede exportar el archivo CSV.</translation>
    </message>
    <message>
        <source>Export Indicators CSV</source>
        <translation>Exportar indicadores a CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Formato de fecha y hora no reconocido</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Orden de la fecha</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>DD/MM</source>
        <translation>DD/MM</translation>
    </message>
    <message>
        <source>MM/DD</source>
        <translation>MM/DD</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformación</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAR TODO</translation>
    </message>
    <message>
        <source>COPY DEFANGED</source>
        <translation>COPIAR NEUTRALIZADO</translation>
    </message>
    <message>
        <source>EXPORT CSV...</source>
        <translation>EXPORTAR CSV...</translation>
    </message>
    <message>
        <source>Clipboard access is disabled; CSV export remains available.</source>
        <translation>El acceso al portapapeles está desactivado; la exportación a CSV sigue disponible.</translation>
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
    <name>WebArchiveModel</name>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 respondió con el estado HTTP %2.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2: “%3”.</source>
        <extracomment>%2 is the HTTP status code, %3 the server&apos;s own words.</extracomment>
        <translation>%1 respondió con el estado HTTP %2: “%3”.</translation>
    </message>
    <message>
        <source>%1 refused the connection.</source>
        <translation>%1 rechazó la conexión.</translation>
    </message>
    <message>
        <source>%1 closed the connection before it answered.</source>
        <translation>%1 cerró la conexión antes de responder.</translation>
    </message>
    <message>
        <source>The address of %1 could not be found.</source>
        <translation>No se encontró la dirección de %1.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The %1 request was cancelled.</source>
        <translation>Se canceló la solicitud a %1.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be established.</source>
        <translation>No se pudo establecer la conexión segura con %1.</translation>
    </message>
    <message>
        <source>The network is not available for the %1 request.</source>
        <translation>La red no está disponible para la solicitud a %1.</translation>
    </message>
    <message>
        <source>The proxy could not carry the %1 request.</source>
        <translation>El proxy no pudo transmitir la solicitud a %1.</translation>
    </message>
    <message>
        <source>%1 redirected the request too often or to an insecure address.</source>
        <translation>%1 redirigió la solicitud demasiadas veces o a una dirección no segura.</translation>
    </message>
    <message>
        <source>The %1 request failed.</source>
        <translation>La solicitud a %1 falló.</translation>
    </message>
    <message>
        <source>The %1 request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud a %1.</translation>
    </message>
    <message>
        <source>The %1 response is too large.</source>
        <translation>La respuesta de %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>%1 returned HTTP %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 devolvió HTTP %2.</translation>
    </message>
    <message>
        <source>Could not construct the %1 request.</source>
        <translation>No se pudo construir la solicitud a %1.</translation>
    </message>
    <message>
        <source>Could not start the %1 request.</source>
        <translation>No se pudo iniciar la solicitud a %1.</translation>
    </message>
    <message>
        <source>%1 returned too many empty result pages.</source>
        <translation>%1 devolvió demasiadas páginas de resultados vacías.</translation>
    </message>
    <message>
        <source>The Wayback Machine returned invalid JSON: %1</source>
        <extracomment>%1 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>Wayback Machine devolvió un JSON no válido: %1</translation>
    </message>
    <message>
        <source>%1 returned invalid JSON: %2</source>
        <extracomment>%2 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>%1 devolvió un JSON no válido: %2</translation>
    </message>
    <message>
        <source>The Wayback Machine response has no CDX header.</source>
        <translation>La respuesta de Wayback Machine no tiene encabezado CDX.</translation>
    </message>
    <message>
        <source>The Wayback Machine response is missing required CDX fields.</source>
        <translation>A la respuesta de Wayback Machine le faltan campos CDX obligatorios.</translation>
    </message>
    <message>
        <source>The %1 response has no response_items array.</source>
        <translation>La respuesta de %1 no contiene la matriz response_items.</translation>
    </message>
</context>
<context>
    <name>WorkspaceBase</name>
    <message>
        <source>Ungrouped</source>
        <translation>Sin agrupar</translation>
    </message>
</context>
</TS>
