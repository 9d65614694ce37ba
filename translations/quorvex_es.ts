<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>UPDATER</source>
        <translation>ACTUALIZADOR</translation>
    </message>
    <message>
        <source>Update not found.</source>
        <translation>No se encontró ninguna actualización.</translation>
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
        <translation>Versión</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>Sistema operativo:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Screen Resolution:</source>
        <translation>Resolución de pantalla:</translation>
    </message>
    <message>
        <source>Actual Time:</source>
        <translation>Hora actual:</translation>
    </message>
    <message>
        <source>HostID:</source>
        <translation>ID de host:</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Logs folder</source>
        <translation>Carpeta de registros</translation>
    </message>
    <message>
        <source>Enable Debug Mode</source>
        <translation>Activar modo de depuración</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>3rd Party</source>
        <translation>Terceros</translation>
    </message>
    <message>
        <source>Do You want to update to new version &apos;%1&apos;?</source>
        <translation>¿Desea actualizar a la nueva versión &apos;%1&apos;?</translation>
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
        <translation>Seguro con alternativa</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Solo seguro</translation>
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
        <source>Investigator:</source>
        <translation>Investigador:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>País de salida:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Iniciada el:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Finalizada el:</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>Agente de usuario:</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS sobre HTTPS:</translation>
    </message>
    <message>
        <source>Mobile Device:</source>
        <translation>Dispositivo móvil:</translation>
    </message>
    <message>
        <source>Mail Type:</source>
        <translation>Tipo de correo:</translation>
    </message>
    <message>
        <source>Mail Server:</source>
        <translation>Servidor de correo:</translation>
    </message>
    <message>
        <source>Mail User:</source>
        <translation>Usuario de correo:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nombre del archivo del paquete:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hash SHA2_256 del archivo:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nombre del archivo de resumen:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>Grabación de vídeo:</translation>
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
        <source>Save each Evidence Report Online:</source>
        <translation>Guardar en línea cada informe de evidencia:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>Sello de tiempo de evidencias en tiempo real:</translation>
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
        <source>Automatic Cookie Consent:</source>
        <translation>Consentimiento automático de cookies:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Descarga segura:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>%1; request and response bodies were not stored from %2: %3</source>
        <translation>%1; los cuerpos de solicitudes y respuestas no se guardaron desde %2: %3</translation>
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
        <source>Enabled</source>
        <comment>switch state</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>switch state</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Enabled; the capture ended early, at %1: %2</source>
        <translation>Activado; la captura terminó antes de tiempo, a las %1: %2</translation>
    </message>
    <message>
        <source>Enabled; the capture failed at %1 and holds nothing: %2</source>
        <translation>Activado; la captura falló a las %1 y no contiene nada: %2</translation>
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
        <translation>El volcado del tráfico de red de la aplicación (HAR) registra en formato HAR el tráfico HTTP(S) generado por el navegador de Quorvex.

No captura otras aplicaciones, paquetes sin procesar, DNS, TCP, UDP, QUIC ni negociaciones TLS.

El archivo HAR puede contener los encabezados de solicitud y respuesta disponibles, cookies, los cuerpos completos de solicitud y respuesta observados por el navegador, tokens de autenticación y otras credenciales. Los cuerpos se almacenan progresivamente sin un límite de tamaño configurado; los fallos de red, de almacenamiento o del sistema se registran explícitamente como captura incompleta.

Haga clic en &quot;Aceptar&quot; si desea continuar con la adquisición.
Haga clic en &quot;Cancelar&quot; si aún necesita tiempo para revisar o cambiar las credenciales antes de iniciar la adquisición.</translation>
    </message>
    <message>
        <source>Multiple monitors with different scaling factors detected.
On some systems, this may cause occasional video glitches.</source>
        <translation>Se detectaron varios monitores con distintos factores de escala.
En algunos sistemas, esto puede causar fallos ocasionales en el vídeo.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>NEW ACQUISITION</source>
        <translation>NUEVA ADQUISICIÓN</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID de adquisición</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>introduzca el ID de adquisición</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigador</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>introduzca el investigador</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nombre de la adquisición</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>introduzca el nombre de la adquisición</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>introduzca un comentario</translation>
    </message>
    <message>
        <source>Browser user agent</source>
        <translation>Agente de usuario del navegador</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use All</source>
        <translation>Usar todos</translation>
    </message>
    <message>
        <source>TOR Proxy</source>
        <translation>Proxy TOR</translation>
    </message>
    <message>
        <source>Content Language</source>
        <translation>Idioma del contenido</translation>
    </message>
    <message>
        <source>DoH Settings</source>
        <translation>Configuración de DoH</translation>
    </message>
    <message>
        <source>Checking Proxy...</source>
        <translation>Comprobando el proxy...</translation>
    </message>
    <message>
        <source>Proxy Connection Failed</source>
        <translation>Error de conexión con el proxy</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>INICIAR NUEVA ADQUISICIÓN</translation>
    </message>
    <message>
        <source>Enter a password for Secure Download before starting the acquisition.</source>
        <translation>Introduzca una contraseña para la descarga segura antes de iniciar la adquisición.</translation>
    </message>
    <message>
        <source>To enable video recording You must disable Wayland and use Xorg instead:
   1. Run below command::
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</source>
        <translation>Para activar la grabación de vídeo debe desactivar Wayland y usar Xorg:
   1. Ejecute el siguiente comando::
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Copiar comando</translation>
    </message>
    <message>
        <source>1) All the traffic made by your host will be recorded. It is recommended to make sure all other applications are closed before launching the acquisition, or as a best practice use Quorvex inside a Virtual Machine.

2) You selected to acquire the network traffic dump of the entire acquisition session.
If you are planning to acquire web evidence on a website behind authentication, please keep in mind that your access credentials will be stored inside the System Network Traffic Dump (PCAP) file.

Click &quot;OK&quot; if you want to proceed with the acquisition.
Click &quot;Cancel&quot; if you still need time to change the credentials before starting the acquisition.</source>
        <translation>1) Se registrará todo el tráfico generado por su equipo. Se recomienda cerrar todas las demás aplicaciones antes de iniciar la adquisición o, como buena práctica, usar Quorvex dentro de una máquina virtual.

2) Ha elegido adquirir el volcado del tráfico de red de toda la sesión de adquisición.
Si tiene previsto adquirir evidencias web de un sitio que requiere autenticación, tenga en cuenta que sus credenciales de acceso se almacenarán en el archivo «Volcado del tráfico de red del sistema (PCAP)».

Haga clic en &quot;Aceptar&quot; si desea continuar con la adquisición.
Haga clic en &quot;Cancelar&quot; si aún necesita tiempo para cambiar las credenciales antes de iniciar la adquisición.</translation>
    </message>
</context>
<context>
    <name>AcquisitionFormOptions</name>
    <message>
        <source>Acquisition options:</source>
        <translation>Opciones de adquisición:</translation>
    </message>
    <message>
        <source>Core options:</source>
        <translation>Opciones principales:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Grabación de vídeo</translation>
    </message>
    <message>
        <source>Records the full on-screen session as video to document user actions and visual evidence.</source>
        <translation>Graba en vídeo toda la sesión en pantalla para documentar las acciones del usuario y las evidencias visuales.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Captures all network communications generated during the session for forensic analysis.</source>
        <translation>Captura todas las comunicaciones de red generadas durante la sesión para su análisis forense.</translation>
    </message>
    <message>
        <source>Network traffic capture disable due to Wireshark not installed.</source>
        <translation>La captura del tráfico de red está desactivada porque Wireshark no está instalado.</translation>
    </message>
    <message>
        <source>Creates a HAR file from HTTP(S) traffic observed by the Quorvex browser, including available headers and complete browser-observed request and response bodies.

Bodies are stored progressively in the acquisition database without a configured size limit.

Network, storage, or system failures are reported explicitly as incomplete capture.

This is application-layer capture, not full packet capture.</source>
        <translation>Crea un archivo HAR a partir del tráfico HTTP(S) observado por el navegador de Quorvex, incluidos los encabezados disponibles y los cuerpos completos de solicitud y respuesta observados por el navegador.

Los cuerpos se almacenan progresivamente en la base de datos de la adquisición sin un límite de tamaño configurado.

Los fallos de red, de almacenamiento o del sistema se notifican explícitamente como captura incompleta.

Se trata de una captura en la capa de aplicación, no de una captura completa de paquetes.</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog)</source>
        <translation>Auditoría de red de Chromium (NetLog)</translation>
    </message>
    <message>
        <source>Includes sensitive network data, cookies and authentication information.</source>
        <translation>Incluye datos de red sensibles, cookies e información de autenticación.</translation>
    </message>
    <message>
        <source>Evidence options:</source>
        <translation>Opciones de evidencias:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Sello de tiempo de evidencias en tiempo real</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Controla el sellado de tiempo de cada evidencia durante la adquisición. Si está desactivado, se omite tanto el sellado de tiempo de FreeTSA como el de blockchain para las evidencias; la propia adquisición sigue recibiendo su sello de tiempo al finalizarse.</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Si se activa, cada informe de evidencia generado durante la adquisición se guardará en línea y podrá recuperarlo cualquier persona que disponga de la URL o del código QR impresos en el informe.
El informe de evidencia incluye el propietario de la evidencia seleccionado en su perfil de usuario en línea.
Esta opción no es reversible, ya que rompería la integridad de la cadena de custodia y la huella digital dejaría de coincidir.
Una vez creado, el informe de evidencia ya no se puede modificar sin invalidar la integridad de toda la evidencia</translation>
    </message>
    <message>
        <source>Secure download</source>
        <translation>Descarga segura</translation>
    </message>
    <message>
        <source>Applies only to manual downloads (Download evidence). Video and files downloaded automatically as part of other evidence are not affected. Saves the file in a password-protected 7z archive with hidden file names. The password is included in the evidence report.</source>
        <translation>Se aplica solo a las descargas manuales (Descargar evidencia). No afecta a los vídeos ni a los archivos descargados automáticamente como parte de otras evidencias. Guarda el archivo en un archivo 7z protegido con contraseña y con los nombres de archivo ocultos. La contraseña se incluye en el informe de evidencia.</translation>
    </message>
    <message>
        <source>Secure download password</source>
        <translation>Contraseña de descarga segura</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Domain &amp; System Artifacts collection:</source>
        <translation>Recopilación de artefactos de dominio y del sistema:</translation>
    </message>
    <message>
        <source>Automatic Tests</source>
        <translation>Pruebas automáticas</translation>
    </message>
    <message>
        <source>Runs predefined time and geo related tests automatically before the acquisition.</source>
        <translation>Ejecuta automáticamente, antes de la adquisición, pruebas predefinidas relacionadas con la hora y la geolocalización.</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data</source>
        <translation>Obtener datos WHOIS</translation>
    </message>
    <message>
        <source>Collects WHOIS registration information for domains involved in the evidence.</source>
        <translation>Recopila la información de registro WHOIS de los dominios implicados en la evidencia.</translation>
    </message>
    <message>
        <source>Save System Info</source>
        <translation>Guardar información del sistema</translation>
    </message>
    <message>
        <source>Records system details such as OS, browser, hardware, and environment configuration.</source>
        <translation>Registra detalles del sistema como el SO, el navegador, el hardware y la configuración del entorno.</translation>
    </message>
    <message>
        <source>Save Certificates</source>
        <translation>Guardar certificados</translation>
    </message>
    <message>
        <source>Captures SSL/TLS certificates used by visited websites to support authenticity verification.</source>
        <translation>Captura los certificados SSL/TLS utilizados por los sitios web visitados para respaldar la verificación de autenticidad.</translation>
    </message>
    <message>
        <source>Advanced Resources Collection</source>
        <translation>Recopilación avanzada de recursos</translation>
    </message>
    <message>
        <source>Performs an extended capture, including embedded resources, scripts, and linked content.</source>
        <translation>Realiza una captura ampliada que incluye recursos incrustados, scripts y contenido enlazado.</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection</source>
        <translation>Recopilación avanzada de cookies</translation>
    </message>
    <message>
        <source>Captures a complete browser cookie timeline and stores full cookie metadata as acquisition evidence.</source>
        <translation>Captura una cronología completa de las cookies del navegador y almacena todos sus metadatos como evidencia de la adquisición.</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent</source>
        <translation>Consentimiento automático de cookies</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Rechazar todas</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Aceptar todas</translation>
    </message>
    <message>
        <source>Browser &amp; Web Artifacts:</source>
        <translation>Artefactos del navegador y de la web:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP)</source>
        <translation>Volcado del tráfico de red del sistema (PCAP)</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR)</source>
        <translation>Volcado del tráfico de red de la aplicación (HAR)</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Guardar en línea cada informe de evidencia</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>AcquisitionWarnings</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>SETTINGS</source>
        <translation>CONFIGURACIÓN</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>Expansor</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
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
        <source>Enter Url Here</source>
        <translation>Introduzca la URL aquí</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>EJECUTAR</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Ejemplo: %1</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Carpeta de datos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <source>Display time zone</source>
        <translation>Zona horaria de visualización</translation>
    </message>
    <message>
        <source>Ask for evidence comments</source>
        <translation>Solicitar comentarios sobre las evidencias</translation>
    </message>
    <message>
        <source>Video Downloader Module</source>
        <translation>Módulo de descarga de vídeos</translation>
    </message>
    <message>
        <source>Current: %1  Latest: %2</source>
        <translation>Actual: %1  Última: %2</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>⚠️ Important Notice: The use of this tool is entirely under your responsibility. The developers and distributors of this software do not encourage, support, or assume any liability for actions that violate applicable laws, copyright regulations, or the Terms of Service of any website. By continuing, you confirm that you will use this feature only for lawful and authorized purposes, such as downloading media that you own or that is publicly and freely available for download.</source>
        <translation>⚠️ Aviso importante: el uso de esta herramienta es exclusivamente bajo su responsabilidad. Los desarrolladores y distribuidores de este software no fomentan, apoyan ni asumen responsabilidad alguna por acciones que infrinjan las leyes aplicables, la normativa sobre derechos de autor o las condiciones de servicio de cualquier sitio web. Al continuar, usted confirma que utilizará esta función solo con fines lícitos y autorizados, como descargar contenido multimedia de su propiedad o que esté disponible de forma pública y gratuita para su descarga.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <comment>All files (*)</comment>
        <translation>Archivos de imagen (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Custom Report Image</source>
        <translation>Imagen personalizada del informe</translation>
    </message>
    <message>
        <source>Custom Report Title</source>
        <translation>Título personalizado del informe</translation>
    </message>
    <message>
        <source>Custom Report Subtitle</source>
        <translation>Subtítulo personalizado del informe</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Hora del sistema</translation>
    </message>
    <message>
        <source>Coordinated Universal Time</source>
        <translation>Tiempo universal coordinado</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Ir a la URL</translation>
    </message>
</context>
<context>
    <name>ArchiveFailureText</name>
    <message>
        <source>An entry&apos;s data do not match the CRC-32 that the archive records: 0x%1 read, 0x%2 recorded</source>
        <translation>Los datos de una entrada no coinciden con el CRC-32 que registra el archivo comprimido: 0x%1 leído, 0x%2 registrado</translation>
    </message>
    <message>
        <source>An entry holds %1 bytes where the archive records %2</source>
        <translation>Una entrada contiene %1 bytes donde el archivo comprimido registra %2</translation>
    </message>
    <message>
        <source>The archive ends before the data it records</source>
        <translation>El archivo comprimido termina antes de los datos que registra</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>El archivo comprimido está dañado</translation>
    </message>
    <message>
        <source>An encrypted entry does not match its authentication code</source>
        <translation>Una entrada cifrada no coincide con su código de autenticación</translation>
    </message>
    <message>
        <source>The archive library reports: %1</source>
        <translation>La biblioteca de archivos comprimidos informa: %1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>BATCH PROCESSING</source>
        <translation>PROCESAMIENTO POR LOTES</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Realizando adquisición</translation>
    </message>
    <message>
        <source>Cancel (%1)</source>
        <translation>Cancelar (%1)</translation>
    </message>
</context>
<context>
    <name>BlockChainItem</name>
    <message>
        <source>BlockChain Transaction ID:</source>
        <translation>ID de transacción de blockchain:</translation>
    </message>
    <message>
        <source>Submitted Hash:</source>
        <translation>Hash enviado:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>The transaction has no identifier to copy yet.</source>
        <translation>La transacción aún no tiene identificador que copiar.</translation>
    </message>
    <message>
        <source>The transaction has no address to view yet.</source>
        <translation>La transacción aún no tiene dirección que ver.</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
</context>
<context>
    <name>CaseClosure</name>
    <message>
        <source>CLOSE THE CASE</source>
        <translation>CERRAR EL CASO</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>ID interno del caso</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>introduzca el ID interno del caso</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Nombre interno del caso</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>introduzca el nombre interno del caso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>introduzca la contraseña</translation>
    </message>
    <message>
        <source>Save Report Online</source>
        <translation>Guardar informe en línea</translation>
    </message>
    <message>
        <source>When enabled generated Report will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.</source>
        <translation>Si se activa, el informe generado se guardará en línea y podrá recuperarlo cualquier persona que disponga de la URL o del código QR impresos en el informe.</translation>
    </message>
    <message>
        <source>Add Viewer</source>
        <translation>Agregar visor</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>CaseDetail</name>
    <message>
        <source>Case Package</source>
        <translation>Paquete del caso</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>External Case Details</source>
        <translation>Datos externos del caso</translation>
    </message>
    <message>
        <source>Internal Case Details</source>
        <translation>Datos internos del caso</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nombre del archivo del paquete:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hash SHA2_256 del archivo:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nombre del archivo de resumen:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Attached Files</source>
        <translation>Archivos adjuntos</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Case Package %1</source>
        <translation>Paquete del caso %1</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>The case id is not a valid folder name.</source>
        <translation>El ID del caso no es un nombre de carpeta válido.</translation>
    </message>
    <message>
        <source>The case package is missing.</source>
        <translation>Falta el paquete del caso.</translation>
    </message>
    <message>
        <source>The export folder could not be created.</source>
        <translation>No se pudo crear la carpeta de exportación.</translation>
    </message>
    <message>
        <source>The copied case package does not match the original.</source>
        <translation>El paquete del caso copiado no coincide con el original.</translation>
    </message>
    <message>
        <source>The case or acquisition id is not a valid folder name.</source>
        <translation>El ID del caso o de la adquisición no es un nombre de carpeta válido.</translation>
    </message>
    <message>
        <source>The acquisition could not be taken out of the case package.</source>
        <translation>No se pudo extraer la adquisición del paquete del caso.</translation>
    </message>
    <message>
        <source>The acquisition archive or report is missing.</source>
        <translation>Falta el archivo comprimido o el informe de la adquisición.</translation>
    </message>
    <message>
        <source>The acquisition package could not be created.</source>
        <translation>No se pudo crear el paquete de la adquisición.</translation>
    </message>
    <message>
        <source>The acquisition package did not pass its test.</source>
        <translation>El paquete de la adquisición no superó su prueba.</translation>
    </message>
    <message>
        <source>The copied acquisition package did not pass its test.</source>
        <translation>El paquete de la adquisición copiado no superó su prueba.</translation>
    </message>
    <message>
        <source>The case package was not exported: an import would refuse it (%1). The case&apos;s own package was not changed.</source>
        <translation>El paquete del caso no se exportó: una importación lo rechazaría (%1). El paquete propio del caso no se modificó.</translation>
    </message>
    <message>
        <source>Nothing can be written to the export folder %1.</source>
        <translation>No se puede escribir nada en la carpeta de exportación %1.</translation>
    </message>
    <message>
        <source>The case package could not be copied to %1.</source>
        <translation>No se pudo copiar el paquete del caso en %1.</translation>
    </message>
    <message>
        <source>The acquisition package could not be copied to %1.</source>
        <translation>No se pudo copiar el paquete de la adquisición en %1.</translation>
    </message>
</context>
<context>
    <name>CaseFileBlockchain</name>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Sello de tiempo en blockchain</translation>
    </message>
    <message>
        <source>Blockchain timestamp disabled</source>
        <translation>Sello de tiempo en blockchain desactivado</translation>
    </message>
    <message>
        <source>Not timestamped</source>
        <translation>Sin sello de tiempo</translation>
    </message>
    <message>
        <source>Blockchain receipt does not match this file</source>
        <translation>El recibo de blockchain no coincide con este archivo</translation>
    </message>
    <message>
        <source>Blockchain timestamp unavailable</source>
        <translation>Sello de tiempo en blockchain no disponible</translation>
    </message>
    <message>
        <source>Submitted Hash (Summary SHA-256):</source>
        <translation>Hash enviado (SHA-256 del resumen):</translation>
    </message>
    <message>
        <source>Blockchain</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de transacción</translation>
    </message>
    <message>
        <source>Timestamped at: %1</source>
        <translation>Sellado en: %1</translation>
    </message>
</context>
<context>
    <name>CaseFileStore</name>
    <message>
        <source>Operation cancelled. The original file was preserved.</source>
        <translation>Operación cancelada. Se conservó el archivo original.</translation>
    </message>
    <message>
        <source>File saved, but its blockchain timestamp is unavailable.</source>
        <translation>Archivo guardado, pero su sello de tiempo en blockchain no está disponible.</translation>
    </message>
    <message>
        <source>Select a local file, not a web URL.</source>
        <translation>Seleccione un archivo local, no una URL web.</translation>
    </message>
    <message>
        <source>The source file path must be absolute.</source>
        <translation>La ruta del archivo de origen debe ser absoluta.</translation>
    </message>
    <message>
        <source>A file already inside this case cannot be attached or removed as an original.</source>
        <translation>Un archivo que ya está dentro de este caso no se puede adjuntar ni eliminar como original.</translation>
    </message>
    <message>
        <source>The comment is too large.</source>
        <translation>El comentario es demasiado grande.</translation>
    </message>
    <message>
        <source>The source file is too large.</source>
        <translation>El archivo de origen es demasiado grande.</translation>
    </message>
    <message>
        <source>Insufficient free space for the copy, ZIP and verification (three file copies plus 16 MiB required).</source>
        <translation>Espacio libre insuficiente para la copia, el ZIP y la verificación (se requieren tres copias del archivo más 16 MiB).</translation>
    </message>
    <message>
        <source>Could not create a staging directory on the case volume.</source>
        <translation>No se pudo crear un directorio de preparación en el volumen del caso.</translation>
    </message>
    <message>
        <source>The staging directory must be on the case volume.</source>
        <translation>El directorio de preparación debe estar en el volumen del caso.</translation>
    </message>
    <message>
        <source>Could not prepare case file storage.</source>
        <translation>No se pudo preparar el almacenamiento de archivos del caso.</translation>
    </message>
    <message>
        <source>The source changed during copying; please try again.</source>
        <translation>El origen cambió durante la copia; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Copied file hashes do not match the source.</source>
        <translation>Los hashes del archivo copiado no coinciden con los del origen.</translation>
    </message>
    <message>
        <source>The case file ZIP could not be created or verified.</source>
        <translation>No se pudo crear o verificar el ZIP del archivo del caso.</translation>
    </message>
    <message>
        <source>The archived file or metadata did not match the original copy.</source>
        <translation>El archivo archivado o sus metadatos no coinciden con la copia original.</translation>
    </message>
    <message>
        <source>The case storage path changed while copying.</source>
        <translation>La ruta de almacenamiento del caso cambió durante la copia.</translation>
    </message>
    <message>
        <source>Could not verify the staged summary before publication.</source>
        <translation>No se pudo verificar el resumen preparado antes de la publicación.</translation>
    </message>
    <message>
        <source>Could not identify the staged summary before publication.</source>
        <translation>No se pudo identificar el resumen preparado antes de la publicación.</translation>
    </message>
    <message>
        <source>The original could not be opened for identity-bound permanent deletion (unsupported platform or file in use): </source>
        <translation>No se pudo abrir el original para su eliminación permanente vinculada a su identidad (plataforma no compatible o archivo en uso): </translation>
    </message>
    <message>
        <source>The original could not be safely identified after publication.</source>
        <translation>No se pudo identificar de forma segura el original después de la publicación.</translation>
    </message>
    <message>
        <source>Case file operation failed: %1</source>
        <translation>Error en la operación con el archivo del caso: %1</translation>
    </message>
    <message>
        <source>Case file operation failed unexpectedly. The original was not intentionally removed.</source>
        <translation>La operación con el archivo del caso falló de forma inesperada. El original no se eliminó intencionadamente.</translation>
    </message>
    <message>
        <source>Invalid case file name.</source>
        <translation>Nombre de archivo del caso no válido.</translation>
    </message>
    <message>
        <source>The selected case file no longer exists.</source>
        <translation>El archivo del caso seleccionado ya no existe.</translation>
    </message>
    <message>
        <source>
Already permanently deleted:
</source>
        <translation>
Ya eliminados permanentemente:
</translation>
    </message>
    <message>
        <source>A case ID is required.</source>
        <translation>Se requiere un ID de caso.</translation>
    </message>
    <message>
        <source>The case directory must be an absolute, non-root directory.</source>
        <translation>El directorio del caso debe ser un directorio absoluto que no sea la raíz.</translation>
    </message>
    <message>
        <source>The case files lock path is linked.</source>
        <translation>La ruta de bloqueo de los archivos del caso es un enlace.</translation>
    </message>
    <message>
        <source>Another case file operation is already running.</source>
        <translation>Ya hay otra operación con archivos del caso en curso.</translation>
    </message>
    <message>
        <source>Copying file</source>
        <translation>Copiando el archivo</translation>
    </message>
    <message>
        <source>Verifying copied file</source>
        <translation>Verificando el archivo copiado</translation>
    </message>
    <message>
        <source>Packing file</source>
        <translation>Empaquetando el archivo</translation>
    </message>
    <message>
        <source>Verifying package</source>
        <translation>Verificando el paquete</translation>
    </message>
    <message>
        <source>Verifying archived file</source>
        <translation>Verificando el archivo archivado</translation>
    </message>
    <message>
        <source>Hashing package</source>
        <translation>Calculando el hash del paquete</translation>
    </message>
    <message>
        <source>Publishing file</source>
        <translation>Publicando el archivo</translation>
    </message>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Sello de tiempo en blockchain</translation>
    </message>
    <message>
        <source>Could not write copied file: %1</source>
        <translation>No se pudo escribir el archivo copiado: %1</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>No se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>File size changed while reading: %1</source>
        <translation>El tamaño del archivo cambió durante la lectura: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>No se pudo abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Source file is missing, linked or not a regular file: %1</source>
        <translation>Falta el archivo de origen, es un enlace o no es un archivo normal: %1</translation>
    </message>
    <message>
        <source>The source filename is not supported or is too long: %1</source>
        <translation>El nombre del archivo de origen no es compatible o es demasiado largo: %1</translation>
    </message>
    <message>
        <source>Could not open source file: %1</source>
        <translation>No se pudo abrir el archivo de origen: %1</translation>
    </message>
    <message>
        <source>Could not create the copied file: %1</source>
        <translation>No se pudo crear el archivo copiado: %1</translation>
    </message>
    <message>
        <source>Could not flush the copied file: %1</source>
        <translation>No se pudo vaciar al disco el archivo copiado: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file summary without replacing another file: %1</source>
        <translation>No se pudo publicar el resumen del archivo del caso sin reemplazar otro archivo: %1</translation>
    </message>
    <message>
        <source>The published case file summary changed before completion: %1</source>
        <translation>El resumen publicado del archivo del caso cambió antes de completarse: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file ZIP without replacing another file: %1</source>
        <translation>No se pudo publicar el ZIP del archivo del caso sin reemplazar otro archivo: %1</translation>
    </message>
    <message>
        <source>The package was saved, but final metadata inspection failed: %1</source>
        <translation>El paquete se guardó, pero falló la inspección final de los metadatos: %1</translation>
    </message>
    <message>
        <source>Package saved. Original retained: %1</source>
        <translation>Paquete guardado. Se conservó el original: %1</translation>
    </message>
    <message>
        <source>
An incomplete case file entry was left unchanged for recovery: %1</source>
        <translation>
Se dejó sin cambios una entrada incompleta de archivo del caso para su recuperación: %1</translation>
    </message>
    <message>
        <source>Package saved. Post-publication check failed: %1</source>
        <translation>Paquete guardado. Falló la comprobación posterior a la publicación: %1</translation>
    </message>
    <message>
        <source>Unrecognized or linked case file entry: %1</source>
        <translation>Entrada de archivo del caso no reconocida o enlazada: %1</translation>
    </message>
    <message>
        <source>Invalid case file summary: %1</source>
        <translation>Resumen del archivo del caso no válido: %1</translation>
    </message>
    <message>
        <source>Case file summary identity/schema does not match: %1</source>
        <translation>La identidad o el esquema del resumen del archivo del caso no coinciden: %1</translation>
    </message>
    <message>
        <source>Missing or invalid hashes in summary: %1</source>
        <translation>Faltan hashes en el resumen o no son válidos: %1</translation>
    </message>
    <message>
        <source>Invalid case file metadata: %1</source>
        <translation>Metadatos del archivo del caso no válidos: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or has an unexpected size: %1</source>
        <translation>Falta el archivo comprimido del archivo del caso, es un enlace o tiene un tamaño inesperado: %1</translation>
    </message>
    <message>
        <source>Unsupported case file entry was left unchanged: %1</source>
        <translation>Se dejó sin cambios una entrada de archivo del caso no compatible: %1</translation>
    </message>
    <message>
        <source>Case file names differ only by letter case and cannot be used safely: %1</source>
        <translation>Los nombres de los archivos del caso solo difieren en mayúsculas y minúsculas y no pueden usarse de forma segura: %1</translation>
    </message>
    <message>
        <source>The selected case file has conflicting or unsafe paths; nothing was deleted: %1</source>
        <translation>El archivo del caso seleccionado tiene rutas en conflicto o no seguras; no se eliminó nada: %1</translation>
    </message>
    <message>
        <source>Could not permanently delete managed file: %1</source>
        <translation>No se pudo eliminar permanentemente el archivo gestionado: %1</translation>
    </message>
    <message>
        <source>The case directory is missing or contains a symbolic link/junction: %1</source>
        <translation>Falta el directorio del caso o contiene un enlace simbólico o una unión: %1</translation>
    </message>
    <message>
        <source>The case files directory contains a symbolic link/junction: %1</source>
        <translation>El directorio de archivos del caso contiene un enlace simbólico o una unión: %1</translation>
    </message>
    <message>
        <source>The case files path is not a directory: %1</source>
        <translation>La ruta de los archivos del caso no es un directorio: %1</translation>
    </message>
    <message>
        <source>Could not create the case files directory: %1</source>
        <translation>No se pudo crear el directorio de archivos del caso: %1</translation>
    </message>
    <message>
        <source>A case file with this name already exists; it was not replaced: %1</source>
        <translation>Ya existe un archivo del caso con este nombre; no se reemplazó: %1</translation>
    </message>
    <message>
        <source>Summary is missing, unreadable or too large: %1</source>
        <translation>Falta el resumen, no se puede leer o es demasiado grande: %1</translation>
    </message>
    <message>
        <source>Could not read summary: %1</source>
        <translation>No se pudo leer el resumen: %1</translation>
    </message>
    <message>
        <source>Could not save summary: %1</source>
        <translation>No se pudo guardar el resumen: %1</translation>
    </message>
    <message>
        <source>Summary read-back verification failed: %1</source>
        <translation>Falló la verificación por relectura del resumen: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or is not a file: %1</source>
        <translation>Falta el archivo comprimido del archivo del caso, es un enlace o no es un archivo: %1</translation>
    </message>
    <message>
        <source>The removal could not be recorded in the case, so nothing was deleted: %1</source>
        <translation>No se pudo registrar la eliminación en el caso, por lo que no se eliminó nada: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted, but its removal could not be recorded in the case: %2</source>
        <translation>La copia de &quot;%1&quot; del caso se eliminó permanentemente, pero su eliminación no se pudo registrar en el caso: %2</translation>
    </message>
    <message>
        <source>
The removal could not be recorded in the case: %1</source>
        <translation>
No se pudo registrar la eliminación en el caso: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted. Its removal is recorded in the case, and the case report lists it.</source>
        <translation>La copia de &quot;%1&quot; del caso se eliminó permanentemente. Su eliminación queda registrada en el caso y el informe del caso la recoge.</translation>
    </message>
</context>
<context>
    <name>CaseFileTimestampDialog</name>
    <message>
        <source>Could not load blockchain viewer.</source>
        <translation>No se pudo cargar el visor de blockchain.</translation>
    </message>
</context>
<context>
    <name>CaseFilesModel</name>
    <message>
        <source>Please wait for the current file operation to finish.</source>
        <translation>Espere a que finalice la operación de archivo en curso.</translation>
    </message>
    <message>
        <source>Files can only be changed in an open, idle case.</source>
        <translation>Los archivos solo pueden modificarse en un caso abierto y sin actividad.</translation>
    </message>
    <message>
        <source>Preparing file operation...</source>
        <translation>Preparando la operación de archivo...</translation>
    </message>
    <message>
        <source>File operation failed: %1</source>
        <translation>Error en la operación de archivo: %1</translation>
    </message>
    <message>
        <source>File operation failed unexpectedly. The original was preserved unless the verified import had already completed.</source>
        <translation>La operación de archivo falló de forma inesperada. Se conservó el original, salvo que la importación verificada ya se hubiera completado.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>File operation stopped</source>
        <translation>Operación de archivo detenida</translation>
    </message>
    <message>
        <source>Stopping safely...</source>
        <translation>Deteniendo de forma segura...</translation>
    </message>
    <message>
        <source>The selected file is not listed in this case.</source>
        <translation>El archivo seleccionado no figura en este caso.</translation>
    </message>
    <message>
        <source>Could not show the case file archive in the file manager: %1</source>
        <translation>No se pudo mostrar el archivo comprimido del archivo del caso en el administrador de archivos: %1</translation>
    </message>
</context>
<context>
    <name>CaseFilesPanel</name>
    <message>
        <source>Timestamp info</source>
        <translation>Información del sello de tiempo</translation>
    </message>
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
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>The file archive could not be shown in its folder.</source>
        <translation>No se pudo mostrar el archivo comprimido en su carpeta.</translation>
    </message>
    <message>
        <source>The file could not be imported.</source>
        <translation>No se pudo importar el archivo.</translation>
    </message>
    <message>
        <source>The case file could not be removed.</source>
        <translation>No se pudo quitar el archivo del caso.</translation>
    </message>
    <message>
        <source>Warning: All files added here are saved in the case and will be accessible to anyone who receives the exported case.</source>
        <translation>Advertencia: todos los archivos que se agreguen aquí se guardan en el caso y serán accesibles para cualquier persona que reciba el caso exportado.</translation>
    </message>
    <message>
        <source>Read-only. Open shows the file archive in its folder.</source>
        <translation>Solo lectura. Abrir muestra el archivo comprimido en su carpeta.</translation>
    </message>
    <message>
        <source>File changes are saved immediately.</source>
        <translation>Los cambios en los archivos se guardan de inmediato.</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>AGREGAR ARCHIVOS</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>COMENTARIO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMAÑO</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>AGREGADO</translation>
    </message>
    <message>
        <source>Show file archive in folder</source>
        <translation>Mostrar el archivo comprimido en la carpeta</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>No files added yet. Drop files here or choose ADD FILES.</source>
        <translation>Aún no se han agregado archivos. Suelte archivos aquí o elija AGREGAR ARCHIVOS.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>No se han agregado archivos.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Add case files</source>
        <translation>Agregar archivos al caso</translation>
    </message>
    <message>
        <source>ADD CASE FILE</source>
        <translation>AGREGAR ARCHIVO AL CASO</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Optional comment</source>
        <translation>Comentario opcional</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTAR</translation>
    </message>
    <message>
        <source>DELETE CASE FILE</source>
        <translation>ELIMINAR ARCHIVO DEL CASO</translation>
    </message>
    <message>
        <source>Permanently delete the case copy of &quot;%1&quot;? The original source file is not affected.</source>
        <translation>¿Eliminar permanentemente la copia de &quot;%1&quot; del caso? El archivo de origen no se ve afectado.</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
</context>
<context>
    <name>CaseForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Please enter batch URL`s!</source>
        <translation>Introduzca las URL del lote.</translation>
    </message>
    <message>
        <source>EDIT CASE</source>
        <translation>EDITAR CASO</translation>
    </message>
    <message>
        <source>NEW CASE CREATION</source>
        <translation>CREACIÓN DE NUEVO CASO</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENERAL</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>ARCHIVOS</translation>
    </message>
    <message>
        <source>Internal Information:</source>
        <translation>Información interna:</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>ID interno del caso</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>introduzca el ID interno del caso</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Nombre interno del caso</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>introduzca el nombre interno del caso</translation>
    </message>
    <message>
        <source>Case Owner</source>
        <translation>Responsable del caso</translation>
    </message>
    <message>
        <source>type in Case Owner</source>
        <translation>introduzca el responsable del caso</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>introduzca un comentario</translation>
    </message>
    <message>
        <source>External Information:</source>
        <translation>Información externa:</translation>
    </message>
    <message>
        <source>External Case ID</source>
        <translation>ID externo del caso</translation>
    </message>
    <message>
        <source>type in External Case ID</source>
        <translation>introduzca el ID externo del caso</translation>
    </message>
    <message>
        <source>External Case Name</source>
        <translation>Nombre externo del caso</translation>
    </message>
    <message>
        <source>type in External Case Name</source>
        <translation>introduzca el nombre externo del caso</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Bulk Pageshot Acquisition</source>
        <translation>Adquisición de capturas de página por lotes</translation>
    </message>
    <message>
        <source>Dump Images</source>
        <translation>Volcar imágenes</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Descargar vídeo</translation>
    </message>
    <message>
        <source>You need to set YT-DLP path in settings</source>
        <translation>Debe configurar la ruta de YT-DLP en la configuración</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>type in URL`s</source>
        <translation>introduzca las URL</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>CREATE NEW CASE</source>
        <translation>CREAR NUEVO CASO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CaseImport</name>
    <message>
        <source>Invalid Case Archive</source>
        <translation>Archivo de caso no válido</translation>
    </message>
    <message>
        <source>Integrity Check Error</source>
        <translation>Error de comprobación de integridad</translation>
    </message>
    <message>
        <source>Case Files Import Error</source>
        <translation>Error al importar los archivos del caso</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its time stamps do not prove it:
%1</source>
        <translation>¡ATENCIÓN! El caso se importó, pero sus sellos de tiempo no lo acreditan:
%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be read: %1</source>
        <translation>No se pudo leer el sello de tiempo RFC 3161: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify: %1</source>
        <translation>El sello de tiempo RFC 3161 no supera la verificación: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified: %1</source>
        <translation>No se pudo verificar el sello de tiempo RFC 3161: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp missing: %1</source>
        <translation>Falta el sello de tiempo RFC 3161: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its summary cannot be read: the hashes it records were not checked.</source>
        <translation>¡ATENCIÓN! El caso se importó, pero su resumen no se puede leer: los hashes que registra no se comprobaron.</translation>
    </message>
    <message>
        <source>Untrusted Time-Stamp Authority</source>
        <translation>Autoridad de sellado no fiable</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust: %1, signed by %2 at %3</source>
        <translation>Sello de tiempo RFC 3161 de una autoridad en la que este equipo no confía: %1, firmado por %2 el %3</translation>
    </message>
    <message>
        <source>Evidence file that its acquisition&apos;s hash list does not vouch for, left out of the case folder: %1</source>
        <translation>Archivo de evidencia que la lista de hashes de su adquisición no avala, dejado fuera de la carpeta del caso: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but files of it differ from what was sealed:
%1</source>
        <translation>¡ATENCIÓN! El caso se importó, pero archivos suyos difieren de lo que se selló:
%1</translation>
    </message>
</context>
<context>
    <name>CaseImportForm</name>
    <message>
        <source>PASSWORD NEEDED</source>
        <translation>SE REQUIERE CONTRASEÑA</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>introduzca la contraseña</translation>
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
    <name>CaseImportRefusal</name>
    <message>
        <source>unsafe entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>entrada no segura: %1</translation>
    </message>
    <message>
        <source>entries that differ only in letter case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>entradas que solo difieren en mayúsculas y minúsculas: %1</translation>
    </message>
    <message>
        <source>the case&apos;s own name used as a folder: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>el nombre propio del caso usado como carpeta: %1</translation>
    </message>
    <message>
        <source>an entry named for another case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>una entrada con el nombre de otro caso: %1</translation>
    </message>
    <message>
        <source>the package&apos;s name does not match the case that it holds: it is named for %1 and holds %2</source>
        <extracomment>%1 is the case that the package&apos;s file name names, %2 the case that the package holds.</extracomment>
        <translation>el nombre del paquete no coincide con el caso que contiene: lleva el nombre de %1 y contiene %2</translation>
    </message>
    <message>
        <source>an acquisition entry without an acquisition id or not at the root: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>una entrada de adquisición sin identificador de adquisición o fuera de la raíz: %1</translation>
    </message>
    <message>
        <source>the case database cannot be read</source>
        <translation>no se puede leer la base de datos del caso</translation>
    </message>
    <message>
        <source>the case database holds other cases: %1</source>
        <extracomment>%1 lists the ids of the cases.</extracomment>
        <translation>la base de datos del caso contiene otros casos: %1</translation>
    </message>
    <message>
        <source>the acquisition records cannot be read</source>
        <translation>no se pueden leer los registros de la adquisición</translation>
    </message>
    <message>
        <source>an acquisition record of another acquisition: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>un registro de otra adquisición: %1</translation>
    </message>
    <message>
        <source>the evidence records cannot be read</source>
        <translation>no se pueden leer los registros de la evidencia</translation>
    </message>
    <message>
        <source>an evidence id not in its form: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>un identificador de evidencia sin su forma: %1</translation>
    </message>
    <message>
        <source>%1 could not be extracted</source>
        <extracomment>%1 is an archive&apos;s file name.</extracomment>
        <translation>no se pudo extraer %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the package&apos;s file name, %2 the archive library&apos;s reason.</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>the package&apos;s file name names no case: %1</source>
        <extracomment>%1 is the package&apos;s file name.</extracomment>
        <translation>el nombre de archivo del paquete no nombra ningún caso: %1</translation>
    </message>
    <message>
        <source>the package lacks %1</source>
        <extracomment>%1 lists the names of the missing entries.</extracomment>
        <translation>al paquete le falta %1</translation>
    </message>
    <message>
        <source>an empty entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>una entrada vacía: %1</translation>
    </message>
    <message>
        <source>the package could not be read</source>
        <translation>no se pudo leer el paquete</translation>
    </message>
    <message>
        <source>an acquisition package without its database and evidence: %1</source>
        <extracomment>%1 is the acquisition package&apos;s file name.</extracomment>
        <translation>un paquete de adquisición sin su base de datos ni su evidencia: %1</translation>
    </message>
    <message>
        <source>an empty evidence package: %1</source>
        <extracomment>%1 is the evidence package&apos;s file name.</extracomment>
        <translation>un paquete de evidencia vacío: %1</translation>
    </message>
</context>
<context>
    <name>CaseManager</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Verify case and acquisitions</source>
        <translation>Verificar caso y adquisiciones</translation>
    </message>
    <message>
        <source>Verify all acquisitions</source>
        <translation>Verificar todas las adquisiciones</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFIRMACIÓN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Realizando adquisición</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>Preparando la revisión de la adquisición</translation>
    </message>
    <message>
        <source>CASES LIST</source>
        <translation>LISTA DE CASOS</translation>
    </message>
    <message>
        <source>New
Case</source>
        <translation>Nuevo
caso</translation>
    </message>
    <message>
        <source>Import
Case</source>
        <translation>Importar
caso</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Agregar archivos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>ACQUISITIONS CONTAINED IN THE SELECTED CASE</source>
        <translation>ADQUISICIONES DEL CASO SELECCIONADO</translation>
    </message>
    <message>
        <source>New Web
Acquisition</source>
        <translation>Nueva adquisición
web</translation>
    </message>
    <message>
        <source>Live Mobile
Acquisition</source>
        <translation>Adquisición móvil
en vivo</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Adquisición de pantalla</translation>
    </message>
    <message>
        <source>New Mail
Acquisition</source>
        <translation>Nueva adquisición
de correo</translation>
    </message>
    <message>
        <source>Verify integrity</source>
        <translation>Verificar integridad</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>EVIDENCE CONTAINED IN THE SELECTED ACQUISITION</source>
        <translation>EVIDENCIAS DE LA ADQUISICIÓN SELECCIONADA</translation>
    </message>
    <message>
        <source>Email Evidences Collected:</source>
        <translation>Evidencias de correo recopiladas:</translation>
    </message>
    <message>
        <source>CASE DETAILS</source>
        <translation>DETALLES DEL CASO</translation>
    </message>
    <message>
        <source>ACQUISITION DETAILS</source>
        <translation>DETALLES DE LA ADQUISICIÓN</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>DETALLES DE LA EVIDENCIA</translation>
    </message>
    <message>
        <source>The selected case is closed: only an open case takes new acquisitions.</source>
        <translation>El caso seleccionado está cerrado: solo un caso abierto admite nuevas adquisiciones.</translation>
    </message>
    <message>
        <source>Select an open case first.</source>
        <translation>Seleccione primero un caso abierto.</translation>
    </message>
    <message>
        <source>A verification or the clean-up after a review is running.</source>
        <translation>Se está ejecutando una verificación o la limpieza posterior a una revisión.</translation>
    </message>
    <message>
        <source>A closed case is sealed and cannot be edited.</source>
        <translation>Un caso cerrado está sellado y no se puede editar.</translation>
    </message>
    <message>
        <source>The files of this case cannot be written.</source>
        <translation>No se pueden escribir los archivos de este caso.</translation>
    </message>
    <message>
        <source>A closed case is sealed: files are added to an open case.</source>
        <translation>Un caso cerrado está sellado: los archivos se añaden a un caso abierto.</translation>
    </message>
    <message>
        <source>The case is closed already.</source>
        <translation>El caso ya está cerrado.</translation>
    </message>
    <message>
        <source>An open case has no sealed package yet: close the case first.</source>
        <translation>Un caso abierto aún no tiene paquete sellado: cierre primero el caso.</translation>
    </message>
    <message>
        <source>A closed case is sealed: its acquisitions cannot be deleted.</source>
        <translation>Un caso cerrado está sellado: sus adquisiciones no se pueden eliminar.</translation>
    </message>
    <message>
        <source>This acquisition is corrupted and cannot be reviewed.</source>
        <translation>Esta adquisición está dañada y no se puede revisar.</translation>
    </message>
    <message>
        <source>An evidence export is running.</source>
        <translation>Se está exportando una evidencia.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>A closed case is sealed in its package: export the package instead.</source>
        <translation>Un caso cerrado está sellado en su paquete: exporte el paquete en su lugar.</translation>
    </message>
    <message>
        <source>This acquisition has no identifier to export it by.</source>
        <translation>Esta adquisición no tiene identificador con el que exportarla.</translation>
    </message>
    <message>
        <source>Delete the case &quot;%1&quot; (%2) with its acquisitions and case files?</source>
        <translation>¿Eliminar el caso &quot;%1&quot; (%2) con sus adquisiciones y archivos del caso?</translation>
    </message>
    <message>
        <source>Delete the acquisition &quot;%1&quot; (%2) with its evidence?</source>
        <translation>¿Eliminar la adquisición &quot;%1&quot; (%2) con sus evidencias?</translation>
    </message>
</context>
<context>
    <name>CaseTable</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>No. Acq.</source>
        <translation>N.º adq.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Content altered</source>
        <translation>Contenido alterado</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Wireshark is not found on your system. Network traffic will not be dumped. Do you want to download Wireshark?</source>
        <translation>No se encontró Wireshark en su sistema. No se volcará el tráfico de red. ¿Desea descargar Wireshark?</translation>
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
        <source>Dont Show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>Confirmation</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Confirmation2</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFIRMACIÓN</translation>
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
    <name>ConfirmationWeb</name>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
</context>
<context>
    <name>ControlWelcome</name>
    <message>
        <source>Case
Manager</source>
        <translation>Gestor
de casos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <source>Unable to load preview. Select the evidence again to retry.</source>
        <translation>No se pudo cargar la vista previa. Vuelva a seleccionar la evidencia para reintentarlo.</translation>
    </message>
</context>
<context>
    <name>DetailValue</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vacío&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>adb could not list the devices.</source>
        <translation>adb no pudo listar los dispositivos.</translation>
    </message>
    <message>
        <source>adb could not list the devices: %1</source>
        <translation>adb no pudo listar los dispositivos: %1</translation>
    </message>
    <message>
        <source>adb was not found (%1). Install Android&apos;s adb to list and acquire devices.</source>
        <translation>No se encontró adb (%1). Instale adb de Android para listar y adquirir dispositivos.</translation>
    </message>
</context>
<context>
    <name>DoH</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>DoH setting error, please check Your servers!</source>
        <translation>Error en la configuración de DoH. Compruebe sus servidores.</translation>
    </message>
    <message>
        <source>DNS over HTTPS</source>
        <translation>DNS sobre HTTPS</translation>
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
        <source>type in DNS Servers</source>
        <translation>introduzca los servidores DNS</translation>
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
    <name>EditProxy</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>This name already exists. Please enter a non-existing name.</source>
        <translation>Este nombre ya existe. Introduzca un nombre que no exista.</translation>
    </message>
    <message>
        <source>ADD NEW PROXY</source>
        <translation>AGREGAR NUEVO PROXY</translation>
    </message>
    <message>
        <source>MODIFY PROXY</source>
        <translation>MODIFICAR PROXY</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Proxy Name</source>
        <translation>Nombre del proxy</translation>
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
        <translation>Puerto del proxy</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Usuario del proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Contraseña del proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo de proxy</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>IP pública</translation>
    </message>
    <message>
        <source>Exit Country</source>
        <translation>País de salida</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Conexión correcta</translation>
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
    <name>EvidenceDetail</name>
    <message>
        <source>Evidence ID:</source>
        <translation>ID de evidencia:</translation>
    </message>
    <message>
        <source>Evidence Type:</source>
        <translation>Tipo de evidencia:</translation>
    </message>
    <message>
        <source>Evidence Url:</source>
        <translation>URL de la evidencia:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>Investigador:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Exit Country/IP:</source>
        <translation>País/IP de salida:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Iniciada el:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Finalizada el:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nombre del archivo del paquete:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hash SHA2_256 del archivo:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nombre del archivo de resumen:</translation>
    </message>
    <message>
        <source>Evidence Snapshot:</source>
        <translation>Instantánea de la evidencia:</translation>
    </message>
    <message>
        <source>Left Browser Url:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>URL del navegador izquierdo:</translation>
    </message>
    <message>
        <source>Right Browser Url:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>URL del navegador derecho:</translation>
    </message>
</context>
<context>
    <name>EvidencePackageExport</name>
    <message>
        <source>The evidence package could not be exported to %1.</source>
        <translation>No se pudo exportar el paquete de la evidencia a %1.</translation>
    </message>
</context>
<context>
    <name>EvidenceTable</name>
    <message>
        <source>Evidence ID</source>
        <translation>ID de evidencia</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigador</translation>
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
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>ExpanderTestRun</name>
    <message numerus="yes">
        <source>The rule expanded %n element(s) of the page.</source>
        <translation>
            <numerusform>La regla expandió %n elemento de la página.</numerusform>
            <numerusform>La regla expandió %n elementos de la página.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rule stopped with an error: %1</source>
        <translation>La regla se detuvo con un error: %1</translation>
    </message>
    <message>
        <source>The rule gave no answer: the expander script of the domain settings is missing or failed.</source>
        <translation>La regla no dio respuesta: el script del expansor de la configuración de dominios falta o ha fallado.</translation>
    </message>
</context>
<context>
    <name>IntegrityDialog</name>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>No comprobado</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>Alterado</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verificado</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message>
        <source>Files checked: %1</source>
        <translation>Archivos comprobados: %1</translation>
    </message>
    <message>
        <source>Verification could not start. Close any active acquisition or review and try again.</source>
        <translation>No se pudo iniciar la verificación. Cierre cualquier adquisición o revisión activa e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Integrity verification</source>
        <translation>Verificación de integridad</translation>
    </message>
    <message>
        <source>Archive password (if required)</source>
        <translation>Contraseña del archivo comprimido (si es necesaria)</translation>
    </message>
    <message>
        <source>Acquisition %1 of %2: %3</source>
        <translation>Adquisición %1 de %2: %3</translation>
    </message>
    <message>
        <source>Preparing verification: %1</source>
        <translation>Preparando la verificación: %1</translation>
    </message>
    <message>
        <source>Acquisitions checked: %1 of %2</source>
        <translation>Adquisiciones comprobadas: %1 de %2</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Untrusted authority</source>
        <translation>Autoridad no fiable</translation>
    </message>
    <message>
        <source>No time stamp</source>
        <translation>Sin sello de tiempo</translation>
    </message>
    <message>
        <source>The case package is protected by a password: type it to verify the case.</source>
        <translation>El paquete del caso está protegido por una contraseña: escríbala para verificar el caso.</translation>
    </message>
</context>
<context>
    <name>IntegrityVerifier</name>
    <message>
        <source>Temporary verification files could not be deleted: %1</source>
        <translation>No se pudieron eliminar los archivos temporales de verificación: %1</translation>
    </message>
    <message>
        <source>The integrity status could not be saved. The result is available for this session only.</source>
        <translation>No se pudo guardar el estado de integridad. El resultado solo está disponible durante esta sesión.</translation>
    </message>
    <message>
        <source>Missing or invalid file</source>
        <translation>Archivo ausente o no válido</translation>
    </message>
    <message>
        <source>File size mismatch (recorded / actual)</source>
        <translation>El tamaño del archivo no coincide (registrado / real)</translation>
    </message>
    <message>
        <source>Hash mismatch (recorded / actual)</source>
        <translation>El hash no coincide (registrado / real)</translation>
    </message>
    <message>
        <source>Original hash unavailable</source>
        <translation>Hash original no disponible</translation>
    </message>
    <message>
        <source>Hash list unavailable</source>
        <translation>Lista de hashes no disponible</translation>
    </message>
    <message>
        <source>Invalid hash list</source>
        <translation>Lista de hashes no válida</translation>
    </message>
    <message>
        <source>File not recorded in the hash list</source>
        <translation>Archivo no registrado en la lista de hashes</translation>
    </message>
    <message>
        <source>Unsafe or duplicate archive entry</source>
        <translation>Entrada del archivo comprimido no segura o duplicada</translation>
    </message>
    <message>
        <source>A valid archive password is required</source>
        <translation>Se requiere una contraseña válida del archivo comprimido</translation>
    </message>
    <message>
        <source>Not enough temporary disk space</source>
        <translation>No hay suficiente espacio temporal en disco</translation>
    </message>
    <message>
        <source>Cannot create temporary verification files</source>
        <translation>No se pueden crear los archivos temporales de verificación</translation>
    </message>
    <message>
        <source>File could not be read</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
    <message>
        <source>File changed during verification</source>
        <translation>El archivo cambió durante la verificación</translation>
    </message>
    <message>
        <source>Verification cancelled</source>
        <translation>Verificación cancelada</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of the summary missing</source>
        <translation>Falta el sello de tiempo RFC 3161 del resumen</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify for the summary</source>
        <translation>El sello de tiempo RFC 3161 del resumen no supera la verificación</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified here</source>
        <translation>El sello de tiempo RFC 3161 no se pudo verificar aquí</translation>
    </message>
    <message>
        <source>Archive could not be extracted</source>
        <translation>No se pudo extraer el archivo comprimido</translation>
    </message>
    <message>
        <source>Additional issues: %1</source>
        <translation>Problemas adicionales: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust</source>
        <translation>Sello de tiempo RFC 3161 de una autoridad en la que este equipo no confía</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file (sealed / actual)</source>
        <translation>La copia en la carpeta del caso difiere del archivo sellado (sellado / real)</translation>
    </message>
    <message>
        <source>The archive password is wrong</source>
        <translation>La contraseña del archivo comprimido es incorrecta</translation>
    </message>
    <message>
        <source>%1 recorded: %2</source>
        <translation>%1 registrado: %2</translation>
    </message>
    <message>
        <source>%1 actual: %2</source>
        <translation>%1 real: %2</translation>
    </message>
    <message>
        <source>Chain of custody row %1: %2</source>
        <translation>Fila %1 de la cadena de custodia: %2</translation>
    </message>
    <message>
        <source>File named by the chain of custody is not in the package</source>
        <translation>Un archivo que nombra la cadena de custodia no está en el paquete</translation>
    </message>
    <message>
        <source>File differs from its chain-of-custody record (recorded / actual)</source>
        <translation>El archivo difiere de su registro en la cadena de custodia (registrado / real)</translation>
    </message>
    <message>
        <source>Evidence file named by no row of the chain of custody</source>
        <translation>Archivo de evidencia que ninguna fila de la cadena de custodia nombra</translation>
    </message>
    <message>
        <source>The chain of custody could not be read</source>
        <translation>No se pudo leer la cadena de custodia</translation>
    </message>
    <message>
        <source>Sealed without an RFC 3161 time stamp</source>
        <translation>Sellado sin sello de tiempo RFC 3161</translation>
    </message>
    <message>
        <source>Its blockchain time stamp failed too: %1</source>
        <translation>Su sello de tiempo en blockchain también falló: %1</translation>
    </message>
</context>
<context>
    <name>KalventController</name>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>PROCESSED %1 of %2 next url: %3</source>
        <translation>PROCESADAS %1 de %2; siguiente URL: %3</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>Realizando adquisición</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>Cerrando el caso</translation>
    </message>
    <message>
        <source>CASE NOT CLOSED</source>
        <translation>CASO NO CERRADO</translation>
    </message>
    <message>
        <source>The acquisition of the automated run was sealed, but its case %1 could not be closed: the case stays open and nothing was published.

%2</source>
        <translation>La adquisición de la ejecución automatizada se selló, pero no se pudo cerrar su caso %1: el caso sigue abierto y no se publicó nada.

%2</translation>
    </message>
    <message>
        <source>Creating File Hashes
%1%</source>
        <translation>Creando los hashes de los archivos
%1%</translation>
    </message>
    <message>
        <source>Case hash list creation failed. Original files were preserved.</source>
        <translation>Error al crear la lista de hashes del caso. Se conservaron los archivos originales.</translation>
    </message>
    <message>
        <source>Compressing Case
Archive %1%</source>
        <translation>Comprimiendo el archivo
del caso %1%</translation>
    </message>
    <message>
        <source>Case archive creation failed. Original files were preserved.</source>
        <translation>Error al crear el archivo comprimido del caso. Se conservaron los archivos originales.</translation>
    </message>
    <message>
        <source>Calculating Archive
Hash...</source>
        <translation>Calculando el hash
del archivo comprimido...</translation>
    </message>
    <message>
        <source>Creating Report...</source>
        <translation>Creando el informe...</translation>
    </message>
    <message>
        <source>Timestamping...</source>
        <translation>Aplicando sello de tiempo...</translation>
    </message>
    <message>
        <source>Case package creation failed. Source files were preserved.</source>
        <translation>Error al crear el paquete del caso. Se conservaron los archivos de origen.</translation>
    </message>
    <message>
        <source>Compressing Case
%1%</source>
        <translation>Comprimiendo el caso
%1%</translation>
    </message>
    <message>
        <source>Case package validation failed. Source files were preserved.</source>
        <translation>Error al validar el paquete del caso. Se conservaron los archivos de origen.</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Limpiando...</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>ESPERE, POR FAVOR</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been deleted.</source>
        <translation>Hay otra operación con archivos del caso en curso. El caso no se ha eliminado.</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>Cargando datos</translation>
    </message>
    <message>
        <source>Reading Cases
%1%</source>
        <translation>Leyendo casos
%1%</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Data folder does not exist! Please check settings.</source>
        <translation>La carpeta de datos no existe. Revise la configuración.</translation>
    </message>
    <message>
        <source>Please wait for the case file operation to finish, or cancel it first.</source>
        <translation>Espere a que finalice la operación con archivos del caso o cancélela primero.</translation>
    </message>
    <message>
        <source>Unable to load comment. Select the evidence again to retry.</source>
        <translation>No se pudo cargar el comentario. Vuelva a seleccionar la evidencia para reintentarlo.</translation>
    </message>
    <message>
        <source>The case id is not a valid folder name. The case has not been closed.</source>
        <translation>El ID del caso no es un nombre de carpeta válido. El caso no se ha cerrado.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been closed.</source>
        <translation>Hay otra operación con archivos del caso en curso. El caso no se ha cerrado.</translation>
    </message>
    <message>
        <source>CASE CLOSURE INTERRUPTED</source>
        <translation>CIERRE DEL CASO INTERRUMPIDO</translation>
    </message>
    <message>
        <source>An earlier closure of this case was interrupted and could not be finished or undone. Nothing was changed.
%1</source>
        <translation>Un cierre anterior de este caso se interrumpió y no se pudo completar ni deshacer. No se modificó nada.
%1</translation>
    </message>
    <message>
        <source>CASE CLOSED</source>
        <translation>CASO CERRADO</translation>
    </message>
    <message>
        <source>An interrupted closure of this case was finished; its package is complete.
File: %1</source>
        <translation>Se completó un cierre interrumpido de este caso; su paquete está completo.
Archivo: %1</translation>
    </message>
    <message>
        <source>CASE NOT OPEN</source>
        <translation>CASO NO ABIERTO</translation>
    </message>
    <message>
        <source>Only an open case can be closed. This case is &quot;%1&quot;; nothing was changed.</source>
        <translation>Solo se puede cerrar un caso abierto. Este caso está en estado &quot;%1&quot;; no se modificó nada.</translation>
    </message>
    <message>
        <source>NOT ENOUGH SPACE</source>
        <translation>ESPACIO INSUFICIENTE</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp</source>
        <translation>sello de tiempo RFC 3161</translation>
    </message>
    <message>
        <source>blockchain time stamp</source>
        <translation>sello de tiempo en blockchain</translation>
    </message>
    <message>
        <source>The inner payload metadata was unavailable; the ZIP comment was omitted.</source>
        <translation>Los metadatos de la carga útil interna no estaban disponibles; se omitió el comentario del ZIP.</translation>
    </message>
    <message>
        <source>The case report could not be made: %1. The case was not closed; original files were preserved.</source>
        <translation>No se pudo generar el informe del caso: %1. El caso no se cerró; se conservaron los archivos originales.</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>Falta: %1.</translation>
    </message>
    <message>
        <source>The case was saved successfully, but its ZIP comment could not be added.
File: %1
%2</source>
        <translation>El caso se guardó correctamente, pero no se pudo agregar su comentario del ZIP.
Archivo: %1
%2</translation>
    </message>
    <message>
        <source>The case was saved successfully, but a time stamp could not be obtained.
File: %1</source>
        <translation>El caso se guardó correctamente, pero no se pudo obtener un sello de tiempo.
Archivo: %1</translation>
    </message>
    <message>
        <source>CASE CLOSED WITH WARNING</source>
        <translation>CASO CERRADO CON ADVERTENCIA</translation>
    </message>
    <message>
        <source>
Case %1: %2.
The record is kept as %3.</source>
        <translation>
Caso %1: %2.
El registro se conserva como %3.</translation>
    </message>
    <message>
        <source>An interrupted closure could not be finished or undone; its files were left as they are.
%1</source>
        <translation>No se pudo completar ni deshacer un cierre interrumpido; sus archivos se dejaron tal como estaban.
%1</translation>
    </message>
    <message>
        <source>CASE NEEDS ATTENTION</source>
        <translation>EL CASO REQUIERE ATENCIÓN</translation>
    </message>
    <message>
        <source>The record of an interrupted closure did not match its case, so nothing of the case was changed and the record was set aside. Check the case before you close it.
%1</source>
        <translation>El registro de un cierre interrumpido no coincidía con su caso, por lo que no se modificó nada del caso y el registro se apartó. Revise el caso antes de cerrarlo.
%1</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 cannot be read, so the case cannot be closed; nothing was changed.
%2
Set the record aside to close the case again: it is kept under another name.</source>
        <translation>No se puede leer el registro de un cierre interrumpido del caso %1, por lo que el caso no se puede cerrar; no se modificó nada.
%2
Aparte el registro para volver a cerrar el caso: se conserva con otro nombre.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The record was not set aside.</source>
        <translation>Hay otra operación con archivos del caso en curso. El registro no se apartó.</translation>
    </message>
    <message>
        <source>NOTHING SET ASIDE</source>
        <translation>NADA APARTADO</translation>
    </message>
    <message>
        <source>Case %1 has no record of an interrupted closure.</source>
        <translation>El caso %1 no tiene ningún registro de un cierre interrumpido.</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 can be read now; the next closure of the case resolves it.</source>
        <translation>El registro de un cierre interrumpido del caso %1 ya se puede leer; el próximo cierre del caso lo resolverá.</translation>
    </message>
    <message>
        <source>RECORD SET ASIDE</source>
        <translation>REGISTRO APARTADO</translation>
    </message>
    <message>
        <source>The record of the interrupted closure of case %1 is kept as %2; nothing else was changed. Check the case before you close it.</source>
        <translation>El registro del cierre interrumpido del caso %1 se conserva como %2; no se modificó nada más. Revise el caso antes de cerrarlo.</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>Open Case Archive</source>
        <translation>Abrir archivo de caso</translation>
    </message>
    <message>
        <source>Case Archive (*.zip)</source>
        <translation>Archivo de caso (*.zip)</translation>
    </message>
    <message>
        <source>Importing Case</source>
        <translation>Importando el caso</translation>
    </message>
    <message>
        <source>Invalid Case Archive</source>
        <translation>Archivo de caso no válido</translation>
    </message>
    <message>
        <source>Extracting
%1%</source>
        <translation>Extrayendo
%1%</translation>
    </message>
    <message>
        <source>The case package was refused and nothing of it was imported: %1</source>
        <translation>Se rechazó el paquete del caso y no se importó nada de él: %1</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir directorio</translation>
    </message>
    <message>
        <source>Exporting case</source>
        <translation>Exportando el caso</translation>
    </message>
    <message>
        <source>Exporting acquisition</source>
        <translation>Exportando la adquisición</translation>
    </message>
    <message>
        <source>Exporting evidence package</source>
        <translation>Exportando el paquete de evidencias</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>NO DISPONIBLE</translation>
    </message>
    <message>
        <source>This command is not available in this version.</source>
        <translation>Este comando no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Creating Forensic
Acquisition Package</source>
        <translation>Creando el paquete
de adquisición forense</translation>
    </message>
    <message>
        <source>ACQUISITION RECOVERY REQUIRED</source>
        <translation>SE REQUIERE RECUPERAR LA ADQUISICIÓN</translation>
    </message>
    <message>
        <source>The acquisition database is missing. Original files were preserved, and the acquisition remains listed as corrupted so it can be recovered or removed explicitly.</source>
        <translation>Falta la base de datos de la adquisición. Se conservaron los archivos originales y la adquisición sigue figurando como dañada para que pueda recuperarse o eliminarse de forma explícita.</translation>
    </message>
    <message>
        <source>Removing Temporary Domain Data</source>
        <translation>Eliminando los datos temporales del dominio</translation>
    </message>
    <message>
        <source>Creating Archive
%1%</source>
        <translation>Creando el archivo comprimido
%1%</translation>
    </message>
    <message>
        <source>Creating Report</source>
        <translation>Creando el informe</translation>
    </message>
    <message>
        <source>The acquisition archive could not be created. Original acquisition files were preserved.</source>
        <translation>No se pudo crear el archivo comprimido de la adquisición. Se conservaron los archivos originales de la adquisición.</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGING FAILED</source>
        <translation>ERROR AL EMPAQUETAR LA ADQUISICIÓN</translation>
    </message>
    <message>
        <source>ACQUISITION FINALIZATION FAILED</source>
        <translation>ERROR AL FINALIZAR LA ADQUISICIÓN</translation>
    </message>
    <message>
        <source>The acquisition could not be finalized. Original evidence packages and source files were preserved, and the acquisition remains listed as corrupted for recovery.</source>
        <translation>No se pudo finalizar la adquisición. Se conservaron los paquetes de evidencias originales y los archivos de origen, y la adquisición sigue figurando como dañada para su recuperación.</translation>
    </message>
    <message>
        <source>Temporary domain data could not be removed, but the acquisition was archived successfully. The retained temporary data will be removed after review if possible, or it can be removed after closing the application.
%1</source>
        <translation>No se pudieron eliminar los datos temporales del dominio, pero la adquisición se archivó correctamente. Los datos temporales conservados se eliminarán después de la revisión si es posible, o podrán eliminarse tras cerrar la aplicación.
%1</translation>
    </message>
    <message>
        <source>Acquisition: %1

Saved archive:
%2</source>
        <translation>Adquisición: %1

Archivo comprimido guardado:
%2</translation>
    </message>
    <message>
        <source>

Packaging error report inside the archive:
%1</source>
        <translation>

Informe de errores de empaquetado dentro del archivo comprimido:
%1</translation>
    </message>
    <message>
        <source>

Acquisition error log:
%1</source>
        <translation>

Registro de errores de la adquisición:
%1</translation>
    </message>
    <message>
        <source>ACQUISITION COMPLETED WITH WARNINGS</source>
        <translation>ADQUISICIÓN COMPLETADA CON ADVERTENCIAS</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>La ventana seleccionada no está disponible. Seleccione otra aplicación.</translation>
    </message>
    <message>
        <source>Acquisition could not start</source>
        <translation>No se pudo iniciar la adquisición</translation>
    </message>
    <message>
        <source>The acquisition startup connection could not be created. Please try starting the acquisition again.</source>
        <translation>No se pudo crear la conexión de inicio de la adquisición. Intente iniciar la adquisición de nuevo.</translation>
    </message>
    <message>
        <source>The selected application or screen could not be recorded. Try again or select another source.</source>
        <translation>No se pudo grabar la aplicación o la pantalla seleccionada. Inténtelo de nuevo o seleccione otra fuente.</translation>
    </message>
    <message>
        <source>A screen acquisition is already starting. Please wait.</source>
        <translation>Ya se está iniciando una adquisición de pantalla. Espere, por favor.</translation>
    </message>
    <message>
        <source>The failed acquisition files could not be removed. Please try again.</source>
        <translation>No se pudieron eliminar los archivos de la adquisición fallida. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>Hay una adquisición en curso. Finalícela en Quorvex antes de apagar, reiniciar o cerrar la sesión.</translation>
    </message>
    <message>
        <source>Acquisition cancelled</source>
        <translation>Adquisición cancelada</translation>
    </message>
    <message>
        <source>Cleaning Up Previous Acquisition Review</source>
        <translation>Limpiando la revisión de adquisición anterior</translation>
    </message>
    <message>
        <source>REVIEW REFUSED</source>
        <translation>REVISIÓN RECHAZADA</translation>
    </message>
    <message>
        <source>Browsing Acquisition</source>
        <translation>Explorando la adquisición</translation>
    </message>
    <message>
        <source>This acquisition was packaged with warnings. Only available evidence and retained files can be shown; the review may be incomplete. Original source files and packages have been preserved. See %1 inside the acquisition ZIP for packaging details.</source>
        <translation>Esta adquisición se empaquetó con advertencias. Solo se pueden mostrar las evidencias disponibles y los archivos conservados; la revisión puede estar incompleta. Se conservaron los archivos de origen y los paquetes originales. Consulte %1 dentro del ZIP de la adquisición para ver los detalles del empaquetado.</translation>
    </message>
    <message>
        <source>

%1 package extraction issue(s) occurred. Exact paths and reasons are recorded in the application log.</source>
        <translation>

Se produjeron %1 problemas al extraer paquetes. Las rutas exactas y los motivos constan en el registro de la aplicación.</translation>
    </message>
    <message>
        <source>INCOMPLETE ACQUISITION REVIEW</source>
        <translation>REVISIÓN DE ADQUISICIÓN INCOMPLETA</translation>
    </message>
    <message>
        <source>Cancelling Acquisition Review</source>
        <translation>Cancelando la revisión de la adquisición</translation>
    </message>
    <message>
        <source>Acquisition Review Cleanup Failed</source>
        <translation>Error al limpiar la revisión de la adquisición</translation>
    </message>
    <message>
        <source>CLEANUP ERROR</source>
        <translation>ERROR DE LIMPIEZA</translation>
    </message>
    <message>
        <source>Acquisition review files could not be cleaned up. Please close the application and try again.</source>
        <translation>No se pudieron limpiar los archivos de revisión de la adquisición. Cierre la aplicación e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Finishing Acquisition Review</source>
        <translation>Finalizando la revisión de la adquisición</translation>
    </message>
    <message>
        <source>Acquisition review cleanup is still in progress. Please try again shortly.</source>
        <translation>La limpieza de la revisión de la adquisición aún está en curso. Inténtelo de nuevo en breve.</translation>
    </message>
    <message>
        <source>The package %1 was refused and nothing of it was unpacked: %2</source>
        <translation>Se rechazó el paquete %1 y no se desempaquetó nada de él: %2</translation>
    </message>
    <message>
        <source>Extracting Case
%1</source>
        <translation>Extrayendo el caso
%1</translation>
    </message>
    <message>
        <source>Extracting Acquisition
%1%</source>
        <translation>Extrayendo la adquisición
%1%</translation>
    </message>
    <message>
        <source>Extracting Evidence
%1 of %2 - %3%</source>
        <translation>Extrayendo evidencias
%1 de %2 - %3%</translation>
    </message>
    <message>
        <source>The evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>No se pudo extraer el paquete de evidencias. Se seguirán mostrando los archivos conservados disponibles.</translation>
    </message>
    <message>
        <source>The inner evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>No se pudo extraer el archivo comprimido interno de la evidencia. Es posible que su vista previa o sus archivos no estén disponibles.</translation>
    </message>
    <message>
        <source>Extracting Mail
%1 of %2 - %3%</source>
        <translation>Extrayendo correo
%1 de %2 - %3%</translation>
    </message>
    <message>
        <source>The mail evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>No se pudo extraer el paquete de evidencias de correo. Se seguirán mostrando los archivos conservados disponibles.</translation>
    </message>
    <message>
        <source>The inner mail evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>No se pudo extraer el archivo comprimido interno de la evidencia de correo. Es posible que su vista previa o sus archivos no estén disponibles.</translation>
    </message>
    <message>
        <source>EXPORT FINISHED</source>
        <translation>EXPORTACIÓN FINALIZADA</translation>
    </message>
    <message>
        <source>The case package was written to:
%1</source>
        <translation>El paquete del caso se escribió en:
%1</translation>
    </message>
    <message>
        <source>The acquisition package was written to:
%1</source>
        <translation>El paquete de la adquisición se escribió en:
%1</translation>
    </message>
    <message>
        <source>The evidence package was written to:
%1</source>
        <translation>El paquete de la evidencia se escribió en:
%1</translation>
    </message>
    <message>
        <source>Review could not start</source>
        <translation>No se pudo iniciar la revisión</translation>
    </message>
    <message>
        <source>The browser could not be started. Please try opening the acquisition again.</source>
        <translation>No se pudo iniciar el navegador. Vuelva a abrir la adquisición.</translation>
    </message>
    <message>
        <source>Case archive creation failed: an import would refuse it (%1). Original files were preserved.</source>
        <translation>Error al crear el archivo del caso: una importación lo rechazaría (%1). Se conservaron los archivos originales.</translation>
    </message>
    <message>
        <source>Review ended unexpectedly</source>
        <translation>Revisión interrumpida</translation>
    </message>
    <message>
        <source>The review window ended unexpectedly. The acquisition&apos;s files are untouched: a review only reads them. You can open the review again.</source>
        <translation>La ventana de revisión terminó de forma inesperada. Los archivos de la adquisición no se han modificado: una revisión solo los lee. Puede volver a abrir la revisión.</translation>
    </message>
    <message>
        <source>The import&apos;s working folder could not be created.</source>
        <translation>No se pudo crear la carpeta de trabajo de la importación.</translation>
    </message>
    <message>
        <source>The export&apos;s working folder could not be created.</source>
        <translation>No se pudo crear la carpeta de trabajo de la exportación.</translation>
    </message>
    <message>
        <source>You need at least %1 MiB free space on your drive</source>
        <translation>Necesita al menos %1 MiB de espacio libre en su unidad</translation>
    </message>
    <message>
        <source>CASE EXPORT FAILED</source>
        <translation>ERROR AL EXPORTAR EL CASO</translation>
    </message>
    <message>
        <source>ACQUISITION EXPORT FAILED</source>
        <translation>ERROR AL EXPORTAR LA ADQUISICIÓN</translation>
    </message>
    <message>
        <source>EVIDENCE EXPORT FAILED</source>
        <translation>ERROR AL EXPORTAR LA EVIDENCIA</translation>
    </message>
    <message>
        <source>INTERRUPTED ACQUISITION NOT SEALED</source>
        <translation>ADQUISICIÓN INTERRUMPIDA NO SELLADA</translation>
    </message>
    <message>
        <source>An acquisition that was interrupted when the case manager ended cannot be sealed: its record %1 cannot be read (%2). Its files were left as they are.</source>
        <translation>No se puede sellar una adquisición que se interrumpió al terminar el gestor de casos: su registro %1 no se puede leer (%2). Sus archivos se dejaron como estaban.</translation>
    </message>
    <message>
        <source>Sealing an Interrupted Acquisition</source>
        <translation>Sellando una adquisición interrumpida</translation>
    </message>
    <message>
        <source>Waiting for the Browser of an Interrupted Acquisition to End</source>
        <translation>Esperando a que termine el navegador de una adquisición interrumpida</translation>
    </message>
    <message>
        <source>ACQUISITION NOT SEALED</source>
        <translation>ADQUISICIÓN NO SELLADA</translation>
    </message>
    <message>
        <source>An acquisition of this case is not sealed yet: its browser or its sealing still runs, or the case manager ended before it was sealed and seals it at its next start. The case has not been closed.
%1</source>
        <translation>Una adquisición de este caso aún no está sellada: su navegador o su sellado siguen en curso, o el gestor de casos terminó antes de sellarla y la sellará en su próximo inicio. El caso no se ha cerrado.
%1</translation>
    </message>
    <message>
        <source>Comparing %1 with its seal
%2%</source>
        <translation>Comparando %1 con su sello
%2%</translation>
    </message>
    <message>
        <source>Acquisition %1:</source>
        <translation>Adquisición %1:</translation>
    </message>
    <message>
        <source>Files of an acquisition of this case differ from what its sealing recorded, or cannot be compared with it. The case has not been closed and nothing of it was changed.
%1</source>
        <translation>Archivos de una adquisición de este caso difieren de lo que registró su sellado, o no se pueden comparar con ello. El caso no se ha cerrado y no se ha cambiado nada de él.
%1</translation>
    </message>
    <message>
        <source>The case that you are trying to import is already in your case manager.
Remove that case before you try again.</source>
        <translation>El caso que intenta importar ya está en su gestor de casos.
Elimine ese caso antes de volver a intentarlo.</translation>
    </message>
</context>
<context>
    <name>KalventTextField</name>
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
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Please enter %1</source>
        <translation>Introduzca %1</translation>
    </message>
</context>
<context>
    <name>LateCustodyRows</name>
    <message>
        <source>The chain of custody could not record %1: %2</source>
        <translation>La cadena de custodia no pudo registrar %1: %2</translation>
    </message>
    <message>
        <source>The user-activity logs of the chain of custody could not be continued with the rows that the case manager adds after the session: %1</source>
        <translation>Los registros de actividad del usuario de la cadena de custodia no pudieron completarse con las filas que el gestor de casos añade después de la sesión: %1</translation>
    </message>
</context>
<context>
    <name>MailAcquisitionForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Please enter mail server!</source>
        <translation>Introduzca el servidor de correo.</translation>
    </message>
    <message>
        <source>Please enter mail user!</source>
        <translation>Introduzca el usuario de correo.</translation>
    </message>
    <message>
        <source>Please enter mail password!</source>
        <translation>Introduzca la contraseña de correo.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Connection Successful</source>
        <translation>Conexión establecida</translation>
    </message>
    <message>
        <source>NEW MAIL ACQUISITION (BETA)</source>
        <translation>NUEVA ADQUISICIÓN DE CORREO (BETA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID de adquisición</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>introduzca el ID de adquisición</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigador</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>introduzca el investigador</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nombre de la adquisición</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>introduzca el nombre de la adquisición</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>introduzca un comentario</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>type in server</source>
        <translation>introduzca el servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>type in port</source>
        <translation>introduzca el puerto</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>type in user name</source>
        <translation>introduzca el nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>type in password</source>
        <translation>introduzca la contraseña</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>COMPROBAR</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Opciones de adquisición:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Grabación de vídeo</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Guardar en línea cada informe de evidencia</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Si se activa, cada informe de evidencia generado durante la adquisición se guardará en línea y podrá recuperarlo cualquier persona que disponga de la URL o del código QR impresos en el informe.
El informe de evidencia incluye el propietario de la evidencia seleccionado en su perfil de usuario en línea.
Esta opción no es reversible, ya que rompería la integridad de la cadena de custodia y la huella digital dejaría de coincidir.
Una vez creado, el informe de evidencia ya no se puede modificar sin invalidar la integridad de toda la evidencia</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Sello de tiempo de evidencias en tiempo real</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Controla el sellado de tiempo de cada evidencia durante la adquisición. Si está desactivado, se omite tanto el sellado de tiempo de FreeTSA como el de blockchain para las evidencias; la propia adquisición sigue recibiendo su sello de tiempo al finalizarse.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>INICIAR NUEVA ADQUISICIÓN</translation>
    </message>
    <message>
        <source>Login Refused</source>
        <translation>Inicio de sesión rechazado</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dear User, a minimum of 8GB ram and 4 cores are required to run this Application. Your actual resources are: %2 GB ram and %1 cores.</source>
        <translation>Estimado usuario: para ejecutar esta aplicación se requieren como mínimo 8 GB de RAM y 4 núcleos. Sus recursos actuales son: %2 GB de RAM y %1 núcleos.</translation>
    </message>
    <message>
        <source>Only one instance allowed</source>
        <translation>Solo se permite una instancia</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Sin conexión a Internet</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>MobileAcquisitionForm</name>
    <message>
        <source>ACQUISITION COULD NOT START</source>
        <translation>NO SE PUDO INICIAR LA ADQUISICIÓN</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>La ventana seleccionada no está disponible. Seleccione otra aplicación.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>Seleccione un dispositivo.</translation>
    </message>
    <message>
        <source>NEW SCREEN ACQUISITION</source>
        <translation>NUEVA ADQUISICIÓN DE PANTALLA</translation>
    </message>
    <message>
        <source>NEW ANDROID MOBILE LIVE ACQUISITION (BETA)</source>
        <translation>NUEVA ADQUISICIÓN MÓVIL ANDROID EN VIVO (BETA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID de adquisición</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>introduzca el ID de adquisición</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigador</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>introduzca el investigador</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nombre de la adquisición</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>introduzca el nombre de la adquisición</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>introduzca un comentario</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Screen region</source>
        <translation>Región de la pantalla</translation>
    </message>
    <message>
        <source>Application window</source>
        <translation>Ventana de aplicación</translation>
    </message>
    <message>
        <source>Change region</source>
        <translation>Cambiar región</translation>
    </message>
    <message>
        <source>Select region</source>
        <translation>Seleccionar región</translation>
    </message>
    <message>
        <source>Capture source</source>
        <translation>Fuente de captura</translation>
    </message>
    <message>
        <source>Compatible mobile device</source>
        <translation>Dispositivo móvil compatible</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Opciones de adquisición:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Grabación de vídeo</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Guardar en línea cada informe de evidencia</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Si se activa, cada informe de evidencia generado durante la adquisición se guardará en línea y podrá recuperarlo cualquier persona que disponga de la URL o del código QR impresos en el informe.
El informe de evidencia incluye el propietario de la evidencia seleccionado en su perfil de usuario en línea.
Esta opción no es reversible, ya que rompería la integridad de la cadena de custodia y la huella digital dejaría de coincidir.
Una vez creado, el informe de evidencia ya no se puede modificar sin invalidar la integridad de toda la evidencia</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Sello de tiempo de evidencias en tiempo real</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Controla el sellado de tiempo de cada evidencia durante la adquisición. Si está desactivado, se omite tanto el sellado de tiempo de FreeTSA como el de blockchain para las evidencias; la propia adquisición sigue recibiendo su sello de tiempo al finalizarse.</translation>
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
        <translation>Pasos rápidos para conectar Android al PC por USB:
1. Active el modo de desarrollador:
• Vaya a Ajustes → Acerca del teléfono → Número de compilación → Tóquelo 7 veces.
• Introduzca la contraseña si se le solicita.
2. Active la depuración USB:
• Vuelva a Ajustes → Sistema → Opciones para desarrolladores → Active Depuración USB.
3. Conecte el teléfono al PC:
• Use un cable USB.
• Toque Permitir en el aviso de depuración USB del teléfono.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>INICIAR NUEVA ADQUISICIÓN</translation>
    </message>
    <message>
        <source>Select the screen region to record before starting the acquisition.</source>
        <translation>Seleccione la región de la pantalla que desea grabar antes de iniciar la adquisición.</translation>
    </message>
    <message>
        <source>Select the application window to record before starting the acquisition.</source>
        <translation>Seleccione la ventana de aplicación que desea grabar antes de iniciar la adquisición.</translation>
    </message>
    <message>
        <source>%1 (cannot be recorded)</source>
        <translation>%1 (no se puede grabar)</translation>
    </message>
    <message>
        <source>Region: %1 pixels, its top left corner at %2 on the screen</source>
        <translation>Región: %1 píxeles, su esquina superior izquierda en %2 de la pantalla</translation>
    </message>
    <message>
        <source>This window does not name its process (it has no %1), so the recording could not tell it from a window that later takes its place: it cannot be recorded. Record the screen region it covers instead.</source>
        <translation>Esta ventana no indica su proceso (no tiene %1), por lo que la grabación no podría distinguirla de una ventana que ocupe su lugar más tarde: no se puede grabar. Grabe en su lugar la región de la pantalla que cubre.</translation>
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
        <translation>AGREGAR NUEVO</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Nombre de dominio</translation>
    </message>
    <message>
        <source>Enter Domain Here</source>
        <translation>Introduzca el dominio aquí</translation>
    </message>
    <message>
        <source>HTML Tag Name</source>
        <translation>Nombre de etiqueta HTML</translation>
    </message>
    <message>
        <source>Enter HTML Tag Here</source>
        <translation>Introduzca la etiqueta HTML aquí</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Enter Regex here one per line</source>
        <translation>Introduzca aquí las expresiones regulares, una por línea</translation>
    </message>
    <message>
        <source>Save the Domain</source>
        <translation>Guardar el dominio</translation>
    </message>
    <message>
        <source>Delete the expander rule of the domain &quot;%1&quot;?</source>
        <translation>¿Eliminar la regla del expansor del dominio &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>External Proxy Settings:</source>
        <translation>Configuración de proxy externo:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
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
        <translation>Puerto del proxy</translation>
    </message>
    <message>
        <source>type in Proxy Port</source>
        <translation>introduzca el puerto del proxy</translation>
    </message>
    <message>
        <source>Proxy User Name</source>
        <translation>Nombre de usuario del proxy</translation>
    </message>
    <message>
        <source>type in Proxy User Name</source>
        <translation>introduzca el nombre de usuario del proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Contraseña del proxy</translation>
    </message>
    <message>
        <source>type in Proxy Password</source>
        <translation>introduzca la contraseña del proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo de proxy</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Conexión correcta</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>USE THIS PROXY</source>
        <translation>USAR ESTE PROXY</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
</context>
<context>
    <name>ProxyManager</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Proxies</source>
        <translation>Proxies</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Add a new proxy to the list</source>
        <translation>Agregar un nuevo proxy a la lista</translation>
    </message>
    <message>
        <source>Edit selected proxy</source>
        <translation>Editar el proxy seleccionado</translation>
    </message>
    <message>
        <source>Deletes selected proxy from the list</source>
        <translation>Elimina el proxy seleccionado de la lista</translation>
    </message>
    <message>
        <source>Delete the proxy &quot;%1&quot; (%2)?</source>
        <translation>¿Eliminar el proxy &quot;%1&quot; (%2)?</translation>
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
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
</context>
<context>
    <name>ReportCustomization</name>
    <message>
        <source>Could not create the report preview.</source>
        <translation>No se pudo crear la vista previa del informe.</translation>
    </message>
    <message>
        <source>The selected image could not be loaded.</source>
        <translation>No se pudo cargar la imagen seleccionada.</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Adquisición</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Evidencia</translation>
    </message>
    <message>
        <source>Refresh Preview</source>
        <translation>Actualizar vista previa</translation>
    </message>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>No se pudo cargar la vista previa del PDF.</translation>
    </message>
    <message>
        <source>The report preview is no longer available.</source>
        <translation>La vista previa del informe ya no está disponible.</translation>
    </message>
    <message>
        <source>Could not open the report preview.</source>
        <translation>No se pudo abrir la vista previa del informe.</translation>
    </message>
    <message>
        <source>Save Report Preview</source>
        <translation>Guardar vista previa del informe</translation>
    </message>
    <message>
        <source>Could not save the report preview.</source>
        <translation>No se pudo guardar la vista previa del informe.</translation>
    </message>
    <message>
        <source>Save Preview</source>
        <translation>Guardar vista previa</translation>
    </message>
    <message>
        <source>The preview is being made.</source>
        <translation>Se está creando la vista previa.</translation>
    </message>
    <message>
        <source>Tick &quot;%1&quot; to give the report header an image, a title and a subtitle of your own.</source>
        <translation>Marque &quot;%1&quot; para dar a la cabecera del informe una imagen, un título y un subtítulo propios.</translation>
    </message>
</context>
<context>
    <name>ReportPdfPreview</name>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>No se pudo cargar la vista previa del PDF.</translation>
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
    <name>SealedCopies</name>
    <message>
        <source>The values shown here are read from the copy in the case folder, not from the sealed package.</source>
        <translation>Los valores mostrados aquí se leen de la copia en la carpeta del caso, no del paquete sellado.</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file: %1</source>
        <translation>La copia en la carpeta del caso difiere del archivo sellado: %1</translation>
    </message>
    <message>
        <source>At the last integrity check, the copy in the case folder differed from the sealed file: %1</source>
        <translation>En la última verificación de integridad, la copia en la carpeta del caso difería del archivo sellado: %1</translation>
    </message>
    <message>
        <source>The copy is no longer in the case folder.</source>
        <translation>La copia ya no está en la carpeta del caso.</translation>
    </message>
    <message>
        <source>The copy matches the sealed file now; the next integrity check will clear the mark.</source>
        <translation>La copia coincide ahora con el archivo sellado; la próxima verificación de integridad quitará la marca.</translation>
    </message>
    <message>
        <source>SHA2_256 of the sealed file: %1</source>
        <translation>SHA2_256 del archivo sellado: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy at the check: %1</source>
        <translation>SHA2_256 de la copia en la verificación: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy now: %1</source>
        <translation>SHA2_256 de la copia ahora: %1</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Closing review window...</source>
        <translation>Cerrando la ventana de revisión...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close review window</source>
        <translation>Cerrar la ventana de revisión</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Abrir incidencia de soporte</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Notificar un error</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Solicitar una nueva función</translation>
    </message>
    <message>
        <source>Support
Ticket</source>
        <translation>Incidencia
de soporte</translation>
    </message>
    <message>
        <source>New
Feature
Request</source>
        <translation>Solicitud
de nueva
función</translation>
    </message>
    <message>
        <source>Report
a Bug</source>
        <translation>Notificar
un error</translation>
    </message>
</context>
<context>
    <name>TextArea</name>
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
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>UntrustedStampText</name>
    <message>
        <source>Signed by %1 at %2.</source>
        <translation>Firmado por %1 el %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate to %1.</source>
        <translation>Para confiar en esa autoridad, añada su certificado de CA a %1.</translation>
    </message>
    <message>
        <source>the case summary (%1)</source>
        <translation>el resumen del caso (%1)</translation>
    </message>
    <message>
        <source>the archive of acquisition %1 (%2)</source>
        <translation>el archivo de la adquisición %1 (%2)</translation>
    </message>
    <message>
        <source>the package of evidence %1 (%2)</source>
        <translation>el paquete de la evidencia %1 (%2)</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate %1 to %2.</source>
        <translation>Para confiar en esa autoridad, añada su certificado de CA %1 a %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add the certificate of its CA %1 to %2. The time stamp does not carry that certificate, so its fingerprint cannot be shown here: take it from the authority.</source>
        <translation>Para confiar en esa autoridad, añada el certificado de su CA %1 a %2. El sello de tiempo no incluye ese certificado, por lo que su huella no puede mostrarse aquí: obténgala de la autoridad.</translation>
    </message>
    <message>
        <source>%1 (SHA2_256 fingerprint %2)</source>
        <translation>%1 (huella digital SHA2_256 %2)</translation>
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
        <translation>ESPERE, POR FAVOR</translation>
    </message>
    <message>
        <source>Please finish or cancel the case file operation before closing Quorvex.</source>
        <translation>Finalice o cancele la operación con archivos del caso antes de cerrar Quorvex.</translation>
    </message>
    <message>
        <source>Review required before use</source>
        <translation>Revisión necesaria antes del uso</translation>
    </message>
    <message>
        <source>This acquisition may contain unexpected issues (e.g., playback or capture anomalies). Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Esta adquisición puede contener problemas inesperados (p. ej., anomalías de reproducción o de captura). Revise los resultados de la adquisición antes de usarlos externamente o de presentarlos ante un juez.</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>Preparando la revisión de la adquisición</translation>
    </message>
    <message>
        <source>CLOSURE RECORD UNREADABLE</source>
        <translation>REGISTRO DE CIERRE ILEGIBLE</translation>
    </message>
    <message>
        <source>SET ASIDE</source>
        <translation>APARTAR</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>CONSERVAR</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importación correcta</translation>
    </message>
    <message>
        <source>Case Successfully Imported</source>
        <translation>Caso importado correctamente</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>Cerrando el caso</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>Drop one case archive at a time.</source>
        <translation>Suelte un solo archivo de caso cada vez.</translation>
    </message>
    <message>
        <source>Close Quorvex</source>
        <translation>Cerrar Quorvex</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>SYSTEM TIME:</source>
        <translation>HORA DEL SISTEMA:</translation>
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
        <translation>Revisar más tarde</translation>
    </message>
    <message>
        <source>Review Now</source>
        <translation>Revisar ahora</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>La contraseña era incorrecta. Escríbala de nuevo.</translation>
    </message>
    <message>
        <source>This acquisition was completed with these issues:
%1

Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Esta adquisición se completó con estos problemas:
%1

Revise los resultados de la adquisición antes de usarlos externamente o de presentarlos ante un juez.</translation>
    </message>
    <message>
        <source>The case package was closed with a password: type it to import the case.</source>
        <translation>El paquete del caso se cerró con una contraseña: escríbala para importar el caso.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the acquisition.</source>
        <translation>El caso se cerró con una contraseña: escríbala para exportar la adquisición.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the evidence.</source>
        <translation>El caso se cerró con una contraseña: escríbala para exportar la evidencia.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to open the acquisition for review.</source>
        <translation>El caso se cerró con una contraseña: escríbala para abrir la adquisición y revisarla.</translation>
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
