<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>About</name>
    <message>
        <source>UPDATER</source>
        <translation>ATUALIZADOR</translation>
    </message>
    <message>
        <source>Update not found.</source>
        <translation>Nenhuma atualização encontrada.</translation>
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
        <translation>Versão</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>Sistema operativo:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>Screen Resolution:</source>
        <translation>Resolução do ecrã:</translation>
    </message>
    <message>
        <source>Actual Time:</source>
        <translation>Hora atual:</translation>
    </message>
    <message>
        <source>HostID:</source>
        <translation>ID do anfitrião:</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Logs folder</source>
        <translation>Pasta de registos</translation>
    </message>
    <message>
        <source>Enable Debug Mode</source>
        <translation>Ativar modo de depuração</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>3rd Party</source>
        <translation>Terceiros</translation>
    </message>
    <message>
        <source>Do You want to update to new version &apos;%1&apos;?</source>
        <translation>Pretende atualizar para a nova versão &apos;%1&apos;?</translation>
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
        <translation>Seguro com alternativa</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Apenas seguro</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Aceitar tudo</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Rejeitar tudo</translation>
    </message>
    <message>
        <source>Acquisition ID:</source>
        <translation>ID da aquisição:</translation>
    </message>
    <message>
        <source>Acquisition Name:</source>
        <translation>Nome da aquisição:</translation>
    </message>
    <message>
        <source>Acquisition Type:</source>
        <translation>Tipo de aquisição:</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>Investigador:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>País de saída:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Conclusão:</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>Agente de utilizador:</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS sobre HTTPS:</translation>
    </message>
    <message>
        <source>Mobile Device:</source>
        <translation>Dispositivo móvel:</translation>
    </message>
    <message>
        <source>Mail Type:</source>
        <translation>Tipo de correio:</translation>
    </message>
    <message>
        <source>Mail Server:</source>
        <translation>Servidor de correio:</translation>
    </message>
    <message>
        <source>Mail User:</source>
        <translation>Utilizador de correio:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nome do ficheiro do pacote:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hash SHA2_256 do ficheiro:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nome do ficheiro de resumo:</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>Gravação de vídeo:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP):</source>
        <translation>Captura do tráfego de rede do sistema (PCAP):</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR):</source>
        <translation>Captura do tráfego de rede da aplicação (HAR):</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog):</source>
        <translation>Auditoria de rede do Chromium (NetLog):</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online:</source>
        <translation>Guardar cada relatório de prova online:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>Carimbo temporal das provas em tempo real:</translation>
    </message>
    <message>
        <source>Automatic Tests:</source>
        <translation>Testes automáticos:</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>Obter dados WHOIS:</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>Consentimento automático de cookies:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Transferência segura:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>%1; request and response bodies were not stored from %2: %3</source>
        <translation>%1; os corpos de pedidos e respostas não foram guardados desde %2: %3</translation>
    </message>
    <message>
        <source>Save System Info:</source>
        <translation>Guardar informações do sistema:</translation>
    </message>
    <message>
        <source>Save Certificates:</source>
        <translation>Guardar certificados:</translation>
    </message>
    <message>
        <source>Advanced Resources Collection:</source>
        <translation>Recolha avançada de recursos:</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection:</source>
        <translation>Recolha avançada de cookies:</translation>
    </message>
    <message>
        <source>Content Language:</source>
        <translation>Idioma do conteúdo:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>switch state</comment>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>switch state</comment>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Enabled; the capture ended early, at %1: %2</source>
        <translation>Ativado; a captura terminou antes do tempo, às %1: %2</translation>
    </message>
    <message>
        <source>Enabled; the capture failed at %1 and holds nothing: %2</source>
        <translation>Ativado; a captura falhou às %1 e não contém nada: %2</translation>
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
        <translation>A captura do tráfego de rede da aplicação (HAR) regista o tráfego HTTP(S) gerado pelo navegador do Quorvex em formato HAR.

Não captura outras aplicações, pacotes em bruto, DNS, TCP, UDP, QUIC nem handshakes TLS.

O ficheiro HAR pode conter os cabeçalhos de pedido e de resposta disponíveis, cookies, os corpos completos de pedidos e respostas observados pelo navegador, tokens de autenticação e outras credenciais. Os corpos são guardados progressivamente, sem limite de tamanho configurado; as falhas de rede, de armazenamento ou do sistema são registadas explicitamente como captura incompleta.

Clique em &quot;OK&quot; se pretende prosseguir com a aquisição.
Clique em &quot;Cancelar&quot; se ainda precisa de tempo para rever ou alterar as credenciais antes de iniciar a aquisição.</translation>
    </message>
    <message>
        <source>Multiple monitors with different scaling factors detected.
On some systems, this may cause occasional video glitches.</source>
        <translation>Foram detetados vários monitores com fatores de escala diferentes.
Em alguns sistemas, isto pode causar falhas ocasionais no vídeo.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sem proxy</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATENÇÃO</translation>
    </message>
    <message>
        <source>NEW ACQUISITION</source>
        <translation>NOVA AQUISIÇÃO</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID da aquisição</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>introduza o ID da aquisição</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigador</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>introduza o investigador</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nome da aquisição</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>introduza o nome da aquisição</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>introduza um comentário</translation>
    </message>
    <message>
        <source>Browser user agent</source>
        <translation>Agente de utilizador do navegador</translation>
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
        <translation>Idioma do conteúdo</translation>
    </message>
    <message>
        <source>DoH Settings</source>
        <translation>Definições DoH</translation>
    </message>
    <message>
        <source>Checking Proxy...</source>
        <translation>A verificar o proxy...</translation>
    </message>
    <message>
        <source>Proxy Connection Failed</source>
        <translation>Falha na ligação ao proxy</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>INICIAR NOVA AQUISIÇÃO</translation>
    </message>
    <message>
        <source>Enter a password for Secure Download before starting the acquisition.</source>
        <translation>Introduza uma palavra-passe para a transferência segura antes de iniciar a aquisição.</translation>
    </message>
    <message>
        <source>To enable video recording You must disable Wayland and use Xorg instead:
   1. Run below command::
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</source>
        <translation>Para ativar a gravação de vídeo, tem de desativar o Wayland e utilizar o Xorg:
   1. Execute o comando abaixo:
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
        <translation>1) Todo o tráfego gerado pelo seu computador será gravado. Recomenda-se garantir que todas as outras aplicações estão fechadas antes de iniciar a aquisição ou, como boa prática, utilizar o Quorvex dentro de uma máquina virtual.

2) Optou por adquirir a captura do tráfego de rede de toda a sessão de aquisição.
Se pretende adquirir provas web num site protegido por autenticação, tenha em conta que as suas credenciais de acesso serão guardadas no ficheiro «Captura do tráfego de rede do sistema (PCAP)».

Clique em &quot;OK&quot; se pretende prosseguir com a aquisição.
Clique em &quot;Cancelar&quot; se ainda precisa de tempo para alterar as credenciais antes de iniciar a aquisição.</translation>
    </message>
</context>
<context>
    <name>AcquisitionFormOptions</name>
    <message>
        <source>Acquisition options:</source>
        <translation>Opções de aquisição:</translation>
    </message>
    <message>
        <source>Core options:</source>
        <translation>Opções principais:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Gravação de vídeo</translation>
    </message>
    <message>
        <source>Records the full on-screen session as video to document user actions and visual evidence.</source>
        <translation>Grava em vídeo toda a sessão no ecrã para documentar as ações do utilizador e as provas visuais.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Captures all network communications generated during the session for forensic analysis.</source>
        <translation>Captura todas as comunicações de rede geradas durante a sessão para análise forense.</translation>
    </message>
    <message>
        <source>Network traffic capture disable due to Wireshark not installed.</source>
        <translation>Captura do tráfego de rede desativada porque o Wireshark não está instalado.</translation>
    </message>
    <message>
        <source>Creates a HAR file from HTTP(S) traffic observed by the Quorvex browser, including available headers and complete browser-observed request and response bodies.

Bodies are stored progressively in the acquisition database without a configured size limit.

Network, storage, or system failures are reported explicitly as incomplete capture.

This is application-layer capture, not full packet capture.</source>
        <translation>Cria um ficheiro HAR a partir do tráfego HTTP(S) observado pelo navegador do Quorvex, incluindo os cabeçalhos disponíveis e os corpos completos de pedidos e respostas observados pelo navegador.

Os corpos são guardados progressivamente na base de dados da aquisição, sem limite de tamanho configurado.

As falhas de rede, de armazenamento ou do sistema são assinaladas explicitamente como captura incompleta.

Trata-se de uma captura na camada de aplicação, não de uma captura completa de pacotes.</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog)</source>
        <translation>Auditoria de rede do Chromium (NetLog)</translation>
    </message>
    <message>
        <source>Includes sensitive network data, cookies and authentication information.</source>
        <translation>Inclui dados de rede sensíveis, cookies e informações de autenticação.</translation>
    </message>
    <message>
        <source>Evidence options:</source>
        <translation>Opções de prova:</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Carimbo temporal das provas em tempo real</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Controla a aplicação de carimbos temporais a cada prova durante a aquisição. Quando desativado, os carimbos temporais FreeTSA e em blockchain são omitidos para as provas; a própria aquisição continua a receber um carimbo temporal quando é finalizada.</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Quando ativado, cada relatório de prova gerado durante a aquisição será guardado online e poderá ser consultado por qualquer pessoa que tenha o URL ou o código QR impressos no relatório.
O relatório de prova inclui o titular da prova selecionado no seu perfil de utilizador online.
Esta opção não é reversível, pois quebraria a integridade da cadeia de custódia e a impressão digital deixaria de corresponder.
Depois de criado, o relatório de prova não pode ser alterado sem invalidar a integridade de toda a prova</translation>
    </message>
    <message>
        <source>Secure download</source>
        <translation>Transferência segura</translation>
    </message>
    <message>
        <source>Applies only to manual downloads (Download evidence). Video and files downloaded automatically as part of other evidence are not affected. Saves the file in a password-protected 7z archive with hidden file names. The password is included in the evidence report.</source>
        <translation>Aplica-se apenas a transferências manuais (Transferir prova). Os vídeos e ficheiros transferidos automaticamente como parte de outras provas não são afetados. Guarda o ficheiro num arquivo 7z protegido por palavra-passe, com os nomes dos ficheiros ocultos. A palavra-passe é incluída no relatório de prova.</translation>
    </message>
    <message>
        <source>Secure download password</source>
        <translation>Palavra-passe da transferência segura</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar palavra-passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar palavra-passe</translation>
    </message>
    <message>
        <source>Domain &amp; System Artifacts collection:</source>
        <translation>Recolha de artefactos do domínio e do sistema:</translation>
    </message>
    <message>
        <source>Automatic Tests</source>
        <translation>Testes automáticos</translation>
    </message>
    <message>
        <source>Runs predefined time and geo related tests automatically before the acquisition.</source>
        <translation>Executa automaticamente, antes da aquisição, testes predefinidos relacionados com a hora e a geolocalização.</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data</source>
        <translation>Obter dados WHOIS</translation>
    </message>
    <message>
        <source>Collects WHOIS registration information for domains involved in the evidence.</source>
        <translation>Recolhe as informações de registo WHOIS dos domínios envolvidos na prova.</translation>
    </message>
    <message>
        <source>Save System Info</source>
        <translation>Guardar informações do sistema</translation>
    </message>
    <message>
        <source>Records system details such as OS, browser, hardware, and environment configuration.</source>
        <translation>Regista detalhes do sistema, como o SO, o navegador, o hardware e a configuração do ambiente.</translation>
    </message>
    <message>
        <source>Save Certificates</source>
        <translation>Guardar certificados</translation>
    </message>
    <message>
        <source>Captures SSL/TLS certificates used by visited websites to support authenticity verification.</source>
        <translation>Captura os certificados SSL/TLS utilizados pelos sites visitados para apoiar a verificação da autenticidade.</translation>
    </message>
    <message>
        <source>Advanced Resources Collection</source>
        <translation>Recolha avançada de recursos</translation>
    </message>
    <message>
        <source>Performs an extended capture, including embedded resources, scripts, and linked content.</source>
        <translation>Efetua uma captura alargada, incluindo recursos incorporados, scripts e conteúdo ligado.</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection</source>
        <translation>Recolha avançada de cookies</translation>
    </message>
    <message>
        <source>Captures a complete browser cookie timeline and stores full cookie metadata as acquisition evidence.</source>
        <translation>Captura uma cronologia completa dos cookies do navegador e guarda todos os metadados dos cookies como prova da aquisição.</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent</source>
        <translation>Consentimento automático de cookies</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>Rejeitar tudo</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>Aceitar tudo</translation>
    </message>
    <message>
        <source>Browser &amp; Web Artifacts:</source>
        <translation>Artefactos do navegador e da web:</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP)</source>
        <translation>Captura do tráfego de rede do sistema (PCAP)</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR)</source>
        <translation>Captura do tráfego de rede da aplicação (HAR)</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Guardar cada relatório de prova online</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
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
        <translation>DEFINIÇÕES</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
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
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Enter Url Here</source>
        <translation>Introduza o URL aqui</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>EXECUTAR</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemplo: %1</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Pasta de dados</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>É necessário reiniciar</translation>
    </message>
    <message>
        <source>Display time zone</source>
        <translation>Fuso horário de apresentação</translation>
    </message>
    <message>
        <source>Ask for evidence comments</source>
        <translation>Pedir comentários sobre as provas</translation>
    </message>
    <message>
        <source>Video Downloader Module</source>
        <translation>Módulo de transferência de vídeos</translation>
    </message>
    <message>
        <source>Current: %1  Latest: %2</source>
        <translation>Atual: %1  Mais recente: %2</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>A atualizar...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>A verificar...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>⚠️ Important Notice: The use of this tool is entirely under your responsibility. The developers and distributors of this software do not encourage, support, or assume any liability for actions that violate applicable laws, copyright regulations, or the Terms of Service of any website. By continuing, you confirm that you will use this feature only for lawful and authorized purposes, such as downloading media that you own or that is publicly and freely available for download.</source>
        <translation>⚠️ Aviso importante: a utilização desta ferramenta é da sua inteira responsabilidade. Os programadores e distribuidores deste software não incentivam, não apoiam nem assumem qualquer responsabilidade por ações que violem a legislação aplicável, as normas de direitos de autor ou os Termos de Serviço de qualquer site. Ao continuar, confirma que utilizará esta funcionalidade apenas para fins lícitos e autorizados, como transferir conteúdos multimédia que lhe pertençam ou que estejam disponíveis para transferência de forma pública e gratuita.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <comment>All files (*)</comment>
        <translation>Ficheiros de imagem (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Custom Report Image</source>
        <translation>Imagem personalizada do relatório</translation>
    </message>
    <message>
        <source>Custom Report Title</source>
        <translation>Título personalizado do relatório</translation>
    </message>
    <message>
        <source>Custom Report Subtitle</source>
        <translation>Subtítulo personalizado do relatório</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>Hora do sistema</translation>
    </message>
    <message>
        <source>Coordinated Universal Time</source>
        <translation>Tempo Universal Coordenado</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Ir para o URL</translation>
    </message>
</context>
<context>
    <name>ArchiveFailureText</name>
    <message>
        <source>An entry&apos;s data do not match the CRC-32 that the archive records: 0x%1 read, 0x%2 recorded</source>
        <translation>Os dados de uma entrada não correspondem ao CRC-32 que o arquivo regista: 0x%1 lido, 0x%2 registado</translation>
    </message>
    <message>
        <source>An entry holds %1 bytes where the archive records %2</source>
        <translation>Uma entrada contém %1 bytes onde o arquivo regista %2</translation>
    </message>
    <message>
        <source>The archive ends before the data it records</source>
        <translation>O arquivo termina antes dos dados que regista</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>O arquivo está danificado</translation>
    </message>
    <message>
        <source>An encrypted entry does not match its authentication code</source>
        <translation>Uma entrada cifrada não corresponde ao respetivo código de autenticação</translation>
    </message>
    <message>
        <source>The archive library reports: %1</source>
        <translation>A biblioteca de arquivos comunica: %1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>BATCH PROCESSING</source>
        <translation>PROCESSAMENTO EM LOTE</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>A efetuar a aquisição</translation>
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
        <translation>ID da transação na blockchain:</translation>
    </message>
    <message>
        <source>Submitted Hash:</source>
        <translation>Hash submetido:</translation>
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
        <translation>A transação ainda não tem um identificador para copiar.</translation>
    </message>
    <message>
        <source>The transaction has no address to view yet.</source>
        <translation>A transação ainda não tem um endereço para ver.</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Encerrado</translation>
    </message>
</context>
<context>
    <name>CaseClosure</name>
    <message>
        <source>CLOSE THE CASE</source>
        <translation>ENCERRAR O CASO</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>ID interno do caso</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>introduza o ID interno do caso</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Nome interno do caso</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>introduza o nome interno do caso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>introduza a palavra-passe</translation>
    </message>
    <message>
        <source>Save Report Online</source>
        <translation>Guardar relatório online</translation>
    </message>
    <message>
        <source>When enabled generated Report will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.</source>
        <translation>Quando ativado, o relatório gerado será guardado online e poderá ser consultado por qualquer pessoa que tenha o URL ou o código QR impressos no relatório.</translation>
    </message>
    <message>
        <source>Add Viewer</source>
        <translation>Adicionar visualizador</translation>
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
        <translation>Pacote do caso</translation>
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
        <translation>Detalhes externos do caso</translation>
    </message>
    <message>
        <source>Internal Case Details</source>
        <translation>Detalhes internos do caso</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nome do ficheiro do pacote:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hash SHA2_256 do ficheiro:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nome do ficheiro de resumo:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation>Em lote</translation>
    </message>
    <message>
        <source>Attached Files</source>
        <translation>Ficheiros anexados</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do ficheiro:</translation>
    </message>
    <message>
        <source>Case Package %1</source>
        <translation>Pacote do caso %1</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>The case id is not a valid folder name.</source>
        <translation>O ID do caso não é um nome de pasta válido.</translation>
    </message>
    <message>
        <source>The case package is missing.</source>
        <translation>O pacote do caso está em falta.</translation>
    </message>
    <message>
        <source>The export folder could not be created.</source>
        <translation>Não foi possível criar a pasta de exportação.</translation>
    </message>
    <message>
        <source>The copied case package does not match the original.</source>
        <translation>O pacote do caso copiado não corresponde ao original.</translation>
    </message>
    <message>
        <source>The case or acquisition id is not a valid folder name.</source>
        <translation>O ID do caso ou da aquisição não é um nome de pasta válido.</translation>
    </message>
    <message>
        <source>The acquisition could not be taken out of the case package.</source>
        <translation>Não foi possível extrair a aquisição do pacote do caso.</translation>
    </message>
    <message>
        <source>The acquisition archive or report is missing.</source>
        <translation>O arquivo ou o relatório da aquisição está em falta.</translation>
    </message>
    <message>
        <source>The acquisition package could not be created.</source>
        <translation>Não foi possível criar o pacote da aquisição.</translation>
    </message>
    <message>
        <source>The acquisition package did not pass its test.</source>
        <translation>O pacote da aquisição não passou no teste.</translation>
    </message>
    <message>
        <source>The copied acquisition package did not pass its test.</source>
        <translation>O pacote da aquisição copiado não passou no teste.</translation>
    </message>
    <message>
        <source>The case package was not exported: an import would refuse it (%1). The case&apos;s own package was not changed.</source>
        <translation>O pacote do caso não foi exportado: uma importação o recusaria (%1). O pacote próprio do caso não foi alterado.</translation>
    </message>
    <message>
        <source>Nothing can be written to the export folder %1.</source>
        <translation>Não é possível escrever nada na pasta de exportação %1.</translation>
    </message>
    <message>
        <source>The case package could not be copied to %1.</source>
        <translation>Não foi possível copiar o pacote do caso para %1.</translation>
    </message>
    <message>
        <source>The acquisition package could not be copied to %1.</source>
        <translation>Não foi possível copiar o pacote da aquisição para %1.</translation>
    </message>
</context>
<context>
    <name>CaseFileBlockchain</name>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Carimbo temporal em blockchain</translation>
    </message>
    <message>
        <source>Blockchain timestamp disabled</source>
        <translation>Carimbo temporal em blockchain desativado</translation>
    </message>
    <message>
        <source>Not timestamped</source>
        <translation>Sem carimbo temporal</translation>
    </message>
    <message>
        <source>Blockchain receipt does not match this file</source>
        <translation>O recibo da blockchain não corresponde a este ficheiro</translation>
    </message>
    <message>
        <source>Blockchain timestamp unavailable</source>
        <translation>Carimbo temporal em blockchain indisponível</translation>
    </message>
    <message>
        <source>Submitted Hash (Summary SHA-256):</source>
        <translation>Hash submetido (SHA-256 do resumo):</translation>
    </message>
    <message>
        <source>Blockchain</source>
        <translation>Blockchain</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID da transação</translation>
    </message>
    <message>
        <source>Timestamped at: %1</source>
        <translation>Carimbado em: %1</translation>
    </message>
</context>
<context>
    <name>CaseFileStore</name>
    <message>
        <source>Operation cancelled. The original file was preserved.</source>
        <translation>Operação cancelada. O ficheiro original foi preservado.</translation>
    </message>
    <message>
        <source>File saved, but its blockchain timestamp is unavailable.</source>
        <translation>Ficheiro guardado, mas o respetivo carimbo temporal em blockchain está indisponível.</translation>
    </message>
    <message>
        <source>Select a local file, not a web URL.</source>
        <translation>Selecione um ficheiro local, não um URL web.</translation>
    </message>
    <message>
        <source>The source file path must be absolute.</source>
        <translation>O caminho do ficheiro de origem tem de ser absoluto.</translation>
    </message>
    <message>
        <source>A file already inside this case cannot be attached or removed as an original.</source>
        <translation>Um ficheiro que já se encontra neste caso não pode ser anexado nem removido como original.</translation>
    </message>
    <message>
        <source>The comment is too large.</source>
        <translation>O comentário é demasiado grande.</translation>
    </message>
    <message>
        <source>The source file is too large.</source>
        <translation>O ficheiro de origem é demasiado grande.</translation>
    </message>
    <message>
        <source>Insufficient free space for the copy, ZIP and verification (three file copies plus 16 MiB required).</source>
        <translation>Espaço livre insuficiente para a cópia, o ZIP e a verificação (são necessárias três cópias do ficheiro mais 16 MiB).</translation>
    </message>
    <message>
        <source>Could not create a staging directory on the case volume.</source>
        <translation>Não foi possível criar um diretório de preparação no volume do caso.</translation>
    </message>
    <message>
        <source>The staging directory must be on the case volume.</source>
        <translation>O diretório de preparação tem de estar no volume do caso.</translation>
    </message>
    <message>
        <source>Could not prepare case file storage.</source>
        <translation>Não foi possível preparar o armazenamento dos ficheiros do caso.</translation>
    </message>
    <message>
        <source>The source changed during copying; please try again.</source>
        <translation>A origem foi alterada durante a cópia; tente novamente.</translation>
    </message>
    <message>
        <source>Copied file hashes do not match the source.</source>
        <translation>Os hashes do ficheiro copiado não correspondem aos da origem.</translation>
    </message>
    <message>
        <source>The case file ZIP could not be created or verified.</source>
        <translation>Não foi possível criar ou verificar o ZIP do ficheiro do caso.</translation>
    </message>
    <message>
        <source>The archived file or metadata did not match the original copy.</source>
        <translation>O ficheiro arquivado ou os metadados não correspondem à cópia original.</translation>
    </message>
    <message>
        <source>The case storage path changed while copying.</source>
        <translation>O caminho de armazenamento do caso foi alterado durante a cópia.</translation>
    </message>
    <message>
        <source>Could not verify the staged summary before publication.</source>
        <translation>Não foi possível verificar o resumo preparado antes da publicação.</translation>
    </message>
    <message>
        <source>Could not identify the staged summary before publication.</source>
        <translation>Não foi possível identificar o resumo preparado antes da publicação.</translation>
    </message>
    <message>
        <source>The original could not be opened for identity-bound permanent deletion (unsupported platform or file in use): </source>
        <translation>Não foi possível abrir o original para eliminação permanente vinculada à identidade (plataforma não suportada ou ficheiro em utilização): </translation>
    </message>
    <message>
        <source>The original could not be safely identified after publication.</source>
        <translation>Não foi possível identificar o original com segurança após a publicação.</translation>
    </message>
    <message>
        <source>Case file operation failed: %1</source>
        <translation>A operação sobre o ficheiro do caso falhou: %1</translation>
    </message>
    <message>
        <source>Case file operation failed unexpectedly. The original was not intentionally removed.</source>
        <translation>A operação sobre o ficheiro do caso falhou inesperadamente. O original não foi removido intencionalmente.</translation>
    </message>
    <message>
        <source>Invalid case file name.</source>
        <translation>Nome de ficheiro do caso inválido.</translation>
    </message>
    <message>
        <source>The selected case file no longer exists.</source>
        <translation>O ficheiro do caso selecionado já não existe.</translation>
    </message>
    <message>
        <source>
Already permanently deleted:
</source>
        <translation>
Já eliminados permanentemente:
</translation>
    </message>
    <message>
        <source>A case ID is required.</source>
        <translation>É necessário um ID do caso.</translation>
    </message>
    <message>
        <source>The case directory must be an absolute, non-root directory.</source>
        <translation>O diretório do caso tem de ser um diretório absoluto que não seja a raiz.</translation>
    </message>
    <message>
        <source>The case files lock path is linked.</source>
        <translation>O caminho de bloqueio dos ficheiros do caso é uma ligação.</translation>
    </message>
    <message>
        <source>Another case file operation is already running.</source>
        <translation>Já está em curso outra operação sobre ficheiros do caso.</translation>
    </message>
    <message>
        <source>Copying file</source>
        <translation>A copiar o ficheiro</translation>
    </message>
    <message>
        <source>Verifying copied file</source>
        <translation>A verificar o ficheiro copiado</translation>
    </message>
    <message>
        <source>Packing file</source>
        <translation>A compactar o ficheiro</translation>
    </message>
    <message>
        <source>Verifying package</source>
        <translation>A verificar o pacote</translation>
    </message>
    <message>
        <source>Verifying archived file</source>
        <translation>A verificar o ficheiro arquivado</translation>
    </message>
    <message>
        <source>Hashing package</source>
        <translation>A calcular o hash do pacote</translation>
    </message>
    <message>
        <source>Publishing file</source>
        <translation>A publicar o ficheiro</translation>
    </message>
    <message>
        <source>Blockchain timestamp</source>
        <translation>Carimbo temporal em blockchain</translation>
    </message>
    <message>
        <source>Could not write copied file: %1</source>
        <translation>Não foi possível escrever o ficheiro copiado: %1</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>Não foi possível ler o ficheiro: %1</translation>
    </message>
    <message>
        <source>File size changed while reading: %1</source>
        <translation>O tamanho do ficheiro mudou durante a leitura: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>Não foi possível abrir o ficheiro: %1</translation>
    </message>
    <message>
        <source>Source file is missing, linked or not a regular file: %1</source>
        <translation>O ficheiro de origem está em falta, é uma ligação ou não é um ficheiro normal: %1</translation>
    </message>
    <message>
        <source>The source filename is not supported or is too long: %1</source>
        <translation>O nome do ficheiro de origem não é suportado ou é demasiado longo: %1</translation>
    </message>
    <message>
        <source>Could not open source file: %1</source>
        <translation>Não foi possível abrir o ficheiro de origem: %1</translation>
    </message>
    <message>
        <source>Could not create the copied file: %1</source>
        <translation>Não foi possível criar o ficheiro copiado: %1</translation>
    </message>
    <message>
        <source>Could not flush the copied file: %1</source>
        <translation>Não foi possível concluir a escrita do ficheiro copiado: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file summary without replacing another file: %1</source>
        <translation>Não foi possível publicar o resumo do ficheiro do caso sem substituir outro ficheiro: %1</translation>
    </message>
    <message>
        <source>The published case file summary changed before completion: %1</source>
        <translation>O resumo publicado do ficheiro do caso foi alterado antes da conclusão: %1</translation>
    </message>
    <message>
        <source>Could not publish the case file ZIP without replacing another file: %1</source>
        <translation>Não foi possível publicar o ZIP do ficheiro do caso sem substituir outro ficheiro: %1</translation>
    </message>
    <message>
        <source>The package was saved, but final metadata inspection failed: %1</source>
        <translation>O pacote foi guardado, mas a inspeção final dos metadados falhou: %1</translation>
    </message>
    <message>
        <source>Package saved. Original retained: %1</source>
        <translation>Pacote guardado. Original mantido: %1</translation>
    </message>
    <message>
        <source>
An incomplete case file entry was left unchanged for recovery: %1</source>
        <translation>
Foi mantida inalterada, para recuperação, uma entrada incompleta de ficheiro do caso: %1</translation>
    </message>
    <message>
        <source>Package saved. Post-publication check failed: %1</source>
        <translation>Pacote guardado. A verificação pós-publicação falhou: %1</translation>
    </message>
    <message>
        <source>Unrecognized or linked case file entry: %1</source>
        <translation>Entrada de ficheiro do caso não reconhecida ou que é uma ligação: %1</translation>
    </message>
    <message>
        <source>Invalid case file summary: %1</source>
        <translation>Resumo do ficheiro do caso inválido: %1</translation>
    </message>
    <message>
        <source>Case file summary identity/schema does not match: %1</source>
        <translation>A identidade/o esquema do resumo do ficheiro do caso não corresponde: %1</translation>
    </message>
    <message>
        <source>Missing or invalid hashes in summary: %1</source>
        <translation>Hashes em falta ou inválidos no resumo: %1</translation>
    </message>
    <message>
        <source>Invalid case file metadata: %1</source>
        <translation>Metadados do ficheiro do caso inválidos: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or has an unexpected size: %1</source>
        <translation>O arquivo do ficheiro do caso está em falta, é uma ligação ou tem um tamanho inesperado: %1</translation>
    </message>
    <message>
        <source>Unsupported case file entry was left unchanged: %1</source>
        <translation>Foi mantida inalterada uma entrada de ficheiro do caso não suportada: %1</translation>
    </message>
    <message>
        <source>Case file names differ only by letter case and cannot be used safely: %1</source>
        <translation>Os nomes dos ficheiros do caso diferem apenas em maiúsculas/minúsculas e não podem ser utilizados com segurança: %1</translation>
    </message>
    <message>
        <source>The selected case file has conflicting or unsafe paths; nothing was deleted: %1</source>
        <translation>O ficheiro do caso selecionado tem caminhos em conflito ou inseguros; nada foi eliminado: %1</translation>
    </message>
    <message>
        <source>Could not permanently delete managed file: %1</source>
        <translation>Não foi possível eliminar permanentemente o ficheiro gerido: %1</translation>
    </message>
    <message>
        <source>The case directory is missing or contains a symbolic link/junction: %1</source>
        <translation>O diretório do caso está em falta ou contém uma ligação simbólica/junção: %1</translation>
    </message>
    <message>
        <source>The case files directory contains a symbolic link/junction: %1</source>
        <translation>O diretório dos ficheiros do caso contém uma ligação simbólica/junção: %1</translation>
    </message>
    <message>
        <source>The case files path is not a directory: %1</source>
        <translation>O caminho dos ficheiros do caso não é um diretório: %1</translation>
    </message>
    <message>
        <source>Could not create the case files directory: %1</source>
        <translation>Não foi possível criar o diretório dos ficheiros do caso: %1</translation>
    </message>
    <message>
        <source>A case file with this name already exists; it was not replaced: %1</source>
        <translation>Já existe um ficheiro do caso com este nome; não foi substituído: %1</translation>
    </message>
    <message>
        <source>Summary is missing, unreadable or too large: %1</source>
        <translation>O resumo está em falta, é ilegível ou é demasiado grande: %1</translation>
    </message>
    <message>
        <source>Could not read summary: %1</source>
        <translation>Não foi possível ler o resumo: %1</translation>
    </message>
    <message>
        <source>Could not save summary: %1</source>
        <translation>Não foi possível guardar o resumo: %1</translation>
    </message>
    <message>
        <source>Summary read-back verification failed: %1</source>
        <translation>A verificação por releitura do resumo falhou: %1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or is not a file: %1</source>
        <translation>O arquivo do ficheiro do caso está em falta, é uma ligação ou não é um ficheiro: %1</translation>
    </message>
    <message>
        <source>The removal could not be recorded in the case, so nothing was deleted: %1</source>
        <translation>Não foi possível registar a eliminação no caso, pelo que nada foi eliminado: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted, but its removal could not be recorded in the case: %2</source>
        <translation>A cópia de &quot;%1&quot; guardada no caso foi eliminada permanentemente, mas não foi possível registar a eliminação no caso: %2</translation>
    </message>
    <message>
        <source>
The removal could not be recorded in the case: %1</source>
        <translation>
Não foi possível registar a eliminação no caso: %1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted. Its removal is recorded in the case, and the case report lists it.</source>
        <translation>A cópia de &quot;%1&quot; guardada no caso foi eliminada permanentemente. A eliminação fica registada no caso e o relatório do caso indica-a.</translation>
    </message>
</context>
<context>
    <name>CaseFileTimestampDialog</name>
    <message>
        <source>Could not load blockchain viewer.</source>
        <translation>Não foi possível carregar o visualizador da blockchain.</translation>
    </message>
</context>
<context>
    <name>CaseFilesModel</name>
    <message>
        <source>Please wait for the current file operation to finish.</source>
        <translation>Aguarde que a operação de ficheiro atual termine.</translation>
    </message>
    <message>
        <source>Files can only be changed in an open, idle case.</source>
        <translation>Os ficheiros só podem ser alterados num caso aberto e sem operações em curso.</translation>
    </message>
    <message>
        <source>Preparing file operation...</source>
        <translation>A preparar a operação de ficheiro...</translation>
    </message>
    <message>
        <source>File operation failed: %1</source>
        <translation>A operação de ficheiro falhou: %1</translation>
    </message>
    <message>
        <source>File operation failed unexpectedly. The original was preserved unless the verified import had already completed.</source>
        <translation>A operação de ficheiro falhou inesperadamente. O original foi preservado, salvo se a importação verificada já tiver sido concluída.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>File operation stopped</source>
        <translation>Operação de ficheiro interrompida</translation>
    </message>
    <message>
        <source>Stopping safely...</source>
        <translation>A parar em segurança...</translation>
    </message>
    <message>
        <source>The selected file is not listed in this case.</source>
        <translation>O ficheiro selecionado não consta deste caso.</translation>
    </message>
    <message>
        <source>Could not show the case file archive in the file manager: %1</source>
        <translation>Não foi possível mostrar o arquivo do ficheiro do caso no gestor de ficheiros: %1</translation>
    </message>
</context>
<context>
    <name>CaseFilesPanel</name>
    <message>
        <source>Timestamp info</source>
        <translation>Informações do carimbo temporal</translation>
    </message>
    <message>
        <source>Sorted ascending</source>
        <translation>Ordenado por ordem crescente</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Ordenado por ordem decrescente</translation>
    </message>
    <message>
        <source>Click to sort ascending</source>
        <translation>Clique para ordenar por ordem crescente</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>The file archive could not be shown in its folder.</source>
        <translation>Não foi possível mostrar o arquivo do ficheiro na respetiva pasta.</translation>
    </message>
    <message>
        <source>The file could not be imported.</source>
        <translation>Não foi possível importar o ficheiro.</translation>
    </message>
    <message>
        <source>The case file could not be removed.</source>
        <translation>Não foi possível remover o ficheiro do caso.</translation>
    </message>
    <message>
        <source>Warning: All files added here are saved in the case and will be accessible to anyone who receives the exported case.</source>
        <translation>Aviso: todos os ficheiros adicionados aqui são guardados no caso e ficarão acessíveis a qualquer pessoa que receba o caso exportado.</translation>
    </message>
    <message>
        <source>Read-only. Open shows the file archive in its folder.</source>
        <translation>Só de leitura. Abrir mostra o arquivo do ficheiro na respetiva pasta.</translation>
    </message>
    <message>
        <source>File changes are saved immediately.</source>
        <translation>As alterações aos ficheiros são guardadas imediatamente.</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>ADICIONAR FICHEIROS</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHEIRO</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>COMENTÁRIO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMANHO</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>ADICIONADO</translation>
    </message>
    <message>
        <source>Show file archive in folder</source>
        <translation>Mostrar o arquivo do ficheiro na pasta</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Eliminar ficheiro</translation>
    </message>
    <message>
        <source>No files added yet. Drop files here or choose ADD FILES.</source>
        <translation>Ainda não foram adicionados ficheiros. Largue ficheiros aqui ou escolha ADICIONAR FICHEIROS.</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Nenhum ficheiro adicionado.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Add case files</source>
        <translation>Adicionar ficheiros ao caso</translation>
    </message>
    <message>
        <source>ADD CASE FILE</source>
        <translation>ADICIONAR FICHEIRO AO CASO</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Optional comment</source>
        <translation>Comentário opcional</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTAR</translation>
    </message>
    <message>
        <source>DELETE CASE FILE</source>
        <translation>ELIMINAR FICHEIRO DO CASO</translation>
    </message>
    <message>
        <source>Permanently delete the case copy of &quot;%1&quot;? The original source file is not affected.</source>
        <translation>Eliminar permanentemente a cópia de &quot;%1&quot; guardada no caso? O ficheiro de origem não é afetado.</translation>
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
        <translation>ATENÇÃO</translation>
    </message>
    <message>
        <source>Please enter batch URL`s!</source>
        <translation>Introduza os URLs do lote!</translation>
    </message>
    <message>
        <source>EDIT CASE</source>
        <translation>EDITAR CASO</translation>
    </message>
    <message>
        <source>NEW CASE CREATION</source>
        <translation>CRIAÇÃO DE NOVO CASO</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GERAL</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FICHEIROS</translation>
    </message>
    <message>
        <source>Internal Information:</source>
        <translation>Informações internas:</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>ID interno do caso</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>introduza o ID interno do caso</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>Nome interno do caso</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>introduza o nome interno do caso</translation>
    </message>
    <message>
        <source>Case Owner</source>
        <translation>Responsável pelo caso</translation>
    </message>
    <message>
        <source>type in Case Owner</source>
        <translation>introduza o responsável pelo caso</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>introduza um comentário</translation>
    </message>
    <message>
        <source>External Information:</source>
        <translation>Informações externas:</translation>
    </message>
    <message>
        <source>External Case ID</source>
        <translation>ID externo do caso</translation>
    </message>
    <message>
        <source>type in External Case ID</source>
        <translation>introduza o ID externo do caso</translation>
    </message>
    <message>
        <source>External Case Name</source>
        <translation>Nome externo do caso</translation>
    </message>
    <message>
        <source>type in External Case Name</source>
        <translation>introduza o nome externo do caso</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Bulk Pageshot Acquisition</source>
        <translation>Aquisição de capturas de página em lote</translation>
    </message>
    <message>
        <source>Dump Images</source>
        <translation>Extrair imagens</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Transferir vídeo</translation>
    </message>
    <message>
        <source>You need to set YT-DLP path in settings</source>
        <translation>Tem de definir o caminho do YT-DLP nas definições</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>type in URL`s</source>
        <translation>introduza os URLs</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>CREATE NEW CASE</source>
        <translation>CRIAR NOVO CASO</translation>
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
        <translation>Arquivo do caso inválido</translation>
    </message>
    <message>
        <source>Integrity Check Error</source>
        <translation>Erro na verificação de integridade</translation>
    </message>
    <message>
        <source>Case Files Import Error</source>
        <translation>Erro na importação dos ficheiros do caso</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its time stamps do not prove it:
%1</source>
        <translation>ATENÇÃO! O caso foi importado, mas os respetivos carimbos temporais não o comprovam:
%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be read: %1</source>
        <translation>Não foi possível ler o carimbo temporal RFC 3161: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify: %1</source>
        <translation>O carimbo temporal RFC 3161 não passa na verificação: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified: %1</source>
        <translation>Não foi possível verificar o carimbo temporal RFC 3161: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp missing: %1</source>
        <translation>Carimbo temporal RFC 3161 em falta: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its summary cannot be read: the hashes it records were not checked.</source>
        <translation>ATENÇÃO! O caso foi importado, mas o respetivo resumo não pode ser lido: os hashes que regista não foram verificados.</translation>
    </message>
    <message>
        <source>Untrusted Time-Stamp Authority</source>
        <translation>Autoridade TSA não fidedigna</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust: %1, signed by %2 at %3</source>
        <translation>Carimbo temporal RFC 3161 de uma autoridade em que este computador não confia: %1, assinado por %2 em %3</translation>
    </message>
    <message>
        <source>Evidence file that its acquisition&apos;s hash list does not vouch for, left out of the case folder: %1</source>
        <translation>Ficheiro de prova que a lista de hashes da respetiva aquisição não garante, deixado fora da pasta do caso: %1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but files of it differ from what was sealed:
%1</source>
        <translation>ATENÇÃO! O caso foi importado, mas ficheiros dele diferem do que foi selado:
%1</translation>
    </message>
</context>
<context>
    <name>CaseImportForm</name>
    <message>
        <source>PASSWORD NEEDED</source>
        <translation>PALAVRA-PASSE NECESSÁRIA</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>introduza a palavra-passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>entrada não segura: %1</translation>
    </message>
    <message>
        <source>entries that differ only in letter case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>entradas que diferem apenas em maiúsculas e minúsculas: %1</translation>
    </message>
    <message>
        <source>the case&apos;s own name used as a folder: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>o nome próprio do caso usado como pasta: %1</translation>
    </message>
    <message>
        <source>an entry named for another case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>uma entrada com o nome de outro caso: %1</translation>
    </message>
    <message>
        <source>the package&apos;s name does not match the case that it holds: it is named for %1 and holds %2</source>
        <extracomment>%1 is the case that the package&apos;s file name names, %2 the case that the package holds.</extracomment>
        <translation>o nome do pacote não corresponde ao caso que contém: tem o nome de %1 e contém %2</translation>
    </message>
    <message>
        <source>an acquisition entry without an acquisition id or not at the root: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>uma entrada de aquisição sem ID de aquisição ou fora da raiz: %1</translation>
    </message>
    <message>
        <source>the case database cannot be read</source>
        <translation>não é possível ler a base de dados do caso</translation>
    </message>
    <message>
        <source>the case database holds other cases: %1</source>
        <extracomment>%1 lists the ids of the cases.</extracomment>
        <translation>a base de dados do caso contém outros casos: %1</translation>
    </message>
    <message>
        <source>the acquisition records cannot be read</source>
        <translation>não é possível ler os registos da aquisição</translation>
    </message>
    <message>
        <source>an acquisition record of another acquisition: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>um registo de outra aquisição: %1</translation>
    </message>
    <message>
        <source>the evidence records cannot be read</source>
        <translation>não é possível ler os registos das provas</translation>
    </message>
    <message>
        <source>an evidence id not in its form: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>um ID de prova fora da sua forma: %1</translation>
    </message>
    <message>
        <source>%1 could not be extracted</source>
        <extracomment>%1 is an archive&apos;s file name.</extracomment>
        <translation>não foi possível extrair %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the package&apos;s file name, %2 the archive library&apos;s reason.</extracomment>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>the package&apos;s file name names no case: %1</source>
        <extracomment>%1 is the package&apos;s file name.</extracomment>
        <translation>o nome de ficheiro do pacote não nomeia nenhum caso: %1</translation>
    </message>
    <message>
        <source>the package lacks %1</source>
        <extracomment>%1 lists the names of the missing entries.</extracomment>
        <translation>falta ao pacote %1</translation>
    </message>
    <message>
        <source>an empty entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>uma entrada vazia: %1</translation>
    </message>
    <message>
        <source>the package could not be read</source>
        <translation>não foi possível ler o pacote</translation>
    </message>
    <message>
        <source>an acquisition package without its database and evidence: %1</source>
        <extracomment>%1 is the acquisition package&apos;s file name.</extracomment>
        <translation>um pacote de aquisição sem a sua base de dados e provas: %1</translation>
    </message>
    <message>
        <source>an empty evidence package: %1</source>
        <extracomment>%1 is the evidence package&apos;s file name.</extracomment>
        <translation>um pacote de prova vazio: %1</translation>
    </message>
</context>
<context>
    <name>CaseManager</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Verify case and acquisitions</source>
        <translation>Verificar caso e aquisições</translation>
    </message>
    <message>
        <source>Verify all acquisitions</source>
        <translation>Verificar todas as aquisições</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>CONFIRMAÇÃO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>A efetuar a aquisição</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>A preparar a revisão da aquisição</translation>
    </message>
    <message>
        <source>CASES LIST</source>
        <translation>LISTA DE CASOS</translation>
    </message>
    <message>
        <source>New
Case</source>
        <translation>Novo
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
        <translation>Adicionar ficheiros</translation>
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
        <translation>AQUISIÇÕES DO CASO SELECIONADO</translation>
    </message>
    <message>
        <source>New Web
Acquisition</source>
        <translation>Nova aquisição
web</translation>
    </message>
    <message>
        <source>Live Mobile
Acquisition</source>
        <translation>Aquisição móvel
em direto</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Aquisição de ecrã</translation>
    </message>
    <message>
        <source>New Mail
Acquisition</source>
        <translation>Nova aquisição
de correio</translation>
    </message>
    <message>
        <source>Verify integrity</source>
        <translation>Verificar integridade</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>EVIDENCE CONTAINED IN THE SELECTED ACQUISITION</source>
        <translation>PROVAS DA AQUISIÇÃO SELECIONADA</translation>
    </message>
    <message>
        <source>Email Evidences Collected:</source>
        <translation>Provas de e-mail recolhidas:</translation>
    </message>
    <message>
        <source>CASE DETAILS</source>
        <translation>DETALHES DO CASO</translation>
    </message>
    <message>
        <source>ACQUISITION DETAILS</source>
        <translation>DETALHES DA AQUISIÇÃO</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>DETALHES DA PROVA</translation>
    </message>
    <message>
        <source>The selected case is closed: only an open case takes new acquisitions.</source>
        <translation>O caso selecionado está fechado: apenas um caso aberto aceita novas aquisições.</translation>
    </message>
    <message>
        <source>Select an open case first.</source>
        <translation>Selecione primeiro um caso aberto.</translation>
    </message>
    <message>
        <source>A verification or the clean-up after a review is running.</source>
        <translation>Está em curso uma verificação ou a limpeza após uma revisão.</translation>
    </message>
    <message>
        <source>A closed case is sealed and cannot be edited.</source>
        <translation>Um caso fechado está selado e não pode ser editado.</translation>
    </message>
    <message>
        <source>The files of this case cannot be written.</source>
        <translation>Não é possível gravar os ficheiros deste caso.</translation>
    </message>
    <message>
        <source>A closed case is sealed: files are added to an open case.</source>
        <translation>Um caso fechado está selado: os ficheiros são adicionados a um caso aberto.</translation>
    </message>
    <message>
        <source>The case is closed already.</source>
        <translation>O caso já está fechado.</translation>
    </message>
    <message>
        <source>An open case has no sealed package yet: close the case first.</source>
        <translation>Um caso aberto ainda não tem pacote selado: feche primeiro o caso.</translation>
    </message>
    <message>
        <source>A closed case is sealed: its acquisitions cannot be deleted.</source>
        <translation>Um caso fechado está selado: as suas aquisições não podem ser eliminadas.</translation>
    </message>
    <message>
        <source>This acquisition is corrupted and cannot be reviewed.</source>
        <translation>Esta aquisição está danificada e não pode ser revista.</translation>
    </message>
    <message>
        <source>An evidence export is running.</source>
        <translation>Está em curso uma exportação de prova.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>A closed case is sealed in its package: export the package instead.</source>
        <translation>Um caso fechado está selado no seu pacote: exporte antes o pacote.</translation>
    </message>
    <message>
        <source>This acquisition has no identifier to export it by.</source>
        <translation>Esta aquisição não tem um identificador para a exportar.</translation>
    </message>
    <message>
        <source>Delete the case &quot;%1&quot; (%2) with its acquisitions and case files?</source>
        <translation>Eliminar o caso &quot;%1&quot; (%2) com as suas aquisições e ficheiros do caso?</translation>
    </message>
    <message>
        <source>Delete the acquisition &quot;%1&quot; (%2) with its evidence?</source>
        <translation>Eliminar a aquisição &quot;%1&quot; (%2) com as suas provas?</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>No. Acq.</source>
        <translation>N.º aquis.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Content altered</source>
        <translation>Conteúdo alterado</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Wireshark is not found on your system. Network traffic will not be dumped. Do you want to download Wireshark?</source>
        <translation>O Wireshark não foi encontrado no seu sistema. O tráfego de rede não será capturado. Pretende transferir o Wireshark?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Dont Show this again</source>
        <translation>Não mostrar novamente</translation>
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
        <translation>CONFIRMAÇÃO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>FECHAR</translation>
    </message>
</context>
<context>
    <name>ControlWelcome</name>
    <message>
        <source>Case
Manager</source>
        <translation>Gestor de
casos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CustomImage</name>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Ajustar ao ecrã</translation>
    </message>
    <message>
        <source>Unable to load preview. Select the evidence again to retry.</source>
        <translation>Não foi possível carregar a pré-visualização. Selecione novamente a prova para tentar de novo.</translation>
    </message>
</context>
<context>
    <name>DetailValue</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vazio&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>adb could not list the devices.</source>
        <translation>O adb não conseguiu listar os dispositivos.</translation>
    </message>
    <message>
        <source>adb could not list the devices: %1</source>
        <translation>O adb não conseguiu listar os dispositivos: %1</translation>
    </message>
    <message>
        <source>adb was not found (%1). Install Android&apos;s adb to list and acquire devices.</source>
        <translation>O adb não foi encontrado (%1). Instale o adb do Android para listar e adquirir dispositivos.</translation>
    </message>
</context>
<context>
    <name>DoH</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATENÇÃO</translation>
    </message>
    <message>
        <source>DoH setting error, please check Your servers!</source>
        <translation>Erro nas definições DoH; verifique os seus servidores!</translation>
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
        <translation>Seguro com alternativa</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Apenas seguro</translation>
    </message>
    <message>
        <source>type in DNS Servers</source>
        <translation>introduza os servidores DNS</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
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
        <translation>ATENÇÃO</translation>
    </message>
    <message>
        <source>This name already exists. Please enter a non-existing name.</source>
        <translation>Este nome já existe. Introduza um nome que ainda não exista.</translation>
    </message>
    <message>
        <source>ADD NEW PROXY</source>
        <translation>ADICIONAR NOVO PROXY</translation>
    </message>
    <message>
        <source>MODIFY PROXY</source>
        <translation>MODIFICAR PROXY</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Proxy Name</source>
        <translation>Nome do proxy</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>IP do proxy:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>IP do proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Porta do proxy</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nome de utilizador do proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Palavra-passe do proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo de proxy</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>IP público</translation>
    </message>
    <message>
        <source>Exit Country</source>
        <translation>País de saída</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testar ligação</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>A verificar...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Falha na ligação</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Ligação bem-sucedida</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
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
        <translation>ID da prova:</translation>
    </message>
    <message>
        <source>Evidence Type:</source>
        <translation>Tipo de prova:</translation>
    </message>
    <message>
        <source>Evidence Url:</source>
        <translation>URL da prova:</translation>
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
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Exit Country/IP:</source>
        <translation>País/IP de saída:</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>Conclusão:</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>Nome do ficheiro do pacote:</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>Hash SHA2_256 do ficheiro:</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>Nome do ficheiro de resumo:</translation>
    </message>
    <message>
        <source>Evidence Snapshot:</source>
        <translation>Instantâneo da prova:</translation>
    </message>
    <message>
        <source>Left Browser Url:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>URL do navegador esquerdo:</translation>
    </message>
    <message>
        <source>Right Browser Url:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>URL do navegador direito:</translation>
    </message>
</context>
<context>
    <name>EvidencePackageExport</name>
    <message>
        <source>The evidence package could not be exported to %1.</source>
        <translation>Não foi possível exportar o pacote da prova para %1.</translation>
    </message>
</context>
<context>
    <name>EvidenceTable</name>
    <message>
        <source>Evidence ID</source>
        <translation>ID da prova</translation>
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
        <translation>Domínio</translation>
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
            <numerusform>A regra expandiu %n elemento da página.</numerusform>
            <numerusform>A regra expandiu %n elementos da página.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rule stopped with an error: %1</source>
        <translation>A regra parou com um erro: %1</translation>
    </message>
    <message>
        <source>The rule gave no answer: the expander script of the domain settings is missing or failed.</source>
        <translation>A regra não deu resposta: o script do expansor das definições de domínio está em falta ou falhou.</translation>
    </message>
</context>
<context>
    <name>IntegrityDialog</name>
    <message>
        <source>Pending</source>
        <translation>Pendente</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Não verificado</translation>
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
        <translation>Ficheiros verificados: %1</translation>
    </message>
    <message>
        <source>Verification could not start. Close any active acquisition or review and try again.</source>
        <translation>Não foi possível iniciar a verificação. Feche qualquer aquisição ou revisão ativa e tente novamente.</translation>
    </message>
    <message>
        <source>Integrity verification</source>
        <translation>Verificação de integridade</translation>
    </message>
    <message>
        <source>Archive password (if required)</source>
        <translation>Palavra-passe do arquivo (se necessária)</translation>
    </message>
    <message>
        <source>Acquisition %1 of %2: %3</source>
        <translation>Aquisição %1 de %2: %3</translation>
    </message>
    <message>
        <source>Preparing verification: %1</source>
        <translation>A preparar a verificação: %1</translation>
    </message>
    <message>
        <source>Acquisitions checked: %1 of %2</source>
        <translation>Aquisições verificadas: %1 de %2</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Untrusted authority</source>
        <translation>Autoridade não fidedigna</translation>
    </message>
    <message>
        <source>No time stamp</source>
        <translation>Sem carimbo temporal</translation>
    </message>
    <message>
        <source>The case package is protected by a password: type it to verify the case.</source>
        <translation>O pacote do caso está protegido por uma palavra-passe: escreva-a para verificar o caso.</translation>
    </message>
</context>
<context>
    <name>IntegrityVerifier</name>
    <message>
        <source>Temporary verification files could not be deleted: %1</source>
        <translation>Não foi possível eliminar os ficheiros temporários de verificação: %1</translation>
    </message>
    <message>
        <source>The integrity status could not be saved. The result is available for this session only.</source>
        <translation>Não foi possível guardar o estado de integridade. O resultado está disponível apenas nesta sessão.</translation>
    </message>
    <message>
        <source>Missing or invalid file</source>
        <translation>Ficheiro em falta ou inválido</translation>
    </message>
    <message>
        <source>File size mismatch (recorded / actual)</source>
        <translation>Tamanho do ficheiro não coincidente (registado / real)</translation>
    </message>
    <message>
        <source>Hash mismatch (recorded / actual)</source>
        <translation>Hash não coincidente (registado / real)</translation>
    </message>
    <message>
        <source>Original hash unavailable</source>
        <translation>Hash original indisponível</translation>
    </message>
    <message>
        <source>Hash list unavailable</source>
        <translation>Lista de hashes indisponível</translation>
    </message>
    <message>
        <source>Invalid hash list</source>
        <translation>Lista de hashes inválida</translation>
    </message>
    <message>
        <source>File not recorded in the hash list</source>
        <translation>Ficheiro não registado na lista de hashes</translation>
    </message>
    <message>
        <source>Unsafe or duplicate archive entry</source>
        <translation>Entrada de arquivo insegura ou duplicada</translation>
    </message>
    <message>
        <source>A valid archive password is required</source>
        <translation>É necessária uma palavra-passe de arquivo válida</translation>
    </message>
    <message>
        <source>Not enough temporary disk space</source>
        <translation>Espaço temporário em disco insuficiente</translation>
    </message>
    <message>
        <source>Cannot create temporary verification files</source>
        <translation>Não é possível criar ficheiros temporários de verificação</translation>
    </message>
    <message>
        <source>File could not be read</source>
        <translation>Não foi possível ler o ficheiro</translation>
    </message>
    <message>
        <source>File changed during verification</source>
        <translation>O ficheiro foi alterado durante a verificação</translation>
    </message>
    <message>
        <source>Verification cancelled</source>
        <translation>Verificação cancelada</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of the summary missing</source>
        <translation>Carimbo temporal RFC 3161 do resumo em falta</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify for the summary</source>
        <translation>O carimbo temporal RFC 3161 do resumo não passa na verificação</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified here</source>
        <translation>Não foi possível verificar aqui o carimbo temporal RFC 3161</translation>
    </message>
    <message>
        <source>Archive could not be extracted</source>
        <translation>Não foi possível extrair o arquivo</translation>
    </message>
    <message>
        <source>Additional issues: %1</source>
        <translation>Problemas adicionais: %1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust</source>
        <translation>Carimbo temporal RFC 3161 de uma autoridade em que este computador não confia</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file (sealed / actual)</source>
        <translation>A cópia na pasta do caso difere do ficheiro selado (selado / real)</translation>
    </message>
    <message>
        <source>The archive password is wrong</source>
        <translation>A palavra-passe do arquivo está errada</translation>
    </message>
    <message>
        <source>%1 recorded: %2</source>
        <translation>%1 registado: %2</translation>
    </message>
    <message>
        <source>%1 actual: %2</source>
        <translation>%1 real: %2</translation>
    </message>
    <message>
        <source>Chain of custody row %1: %2</source>
        <translation>Linha %1 da cadeia de custódia: %2</translation>
    </message>
    <message>
        <source>File named by the chain of custody is not in the package</source>
        <translation>Um ficheiro indicado pela cadeia de custódia não está no pacote</translation>
    </message>
    <message>
        <source>File differs from its chain-of-custody record (recorded / actual)</source>
        <translation>O ficheiro difere do seu registo na cadeia de custódia (registado / real)</translation>
    </message>
    <message>
        <source>Evidence file named by no row of the chain of custody</source>
        <translation>Ficheiro de prova que nenhuma linha da cadeia de custódia indica</translation>
    </message>
    <message>
        <source>The chain of custody could not be read</source>
        <translation>Não foi possível ler a cadeia de custódia</translation>
    </message>
    <message>
        <source>Sealed without an RFC 3161 time stamp</source>
        <translation>Selado sem carimbo temporal RFC 3161</translation>
    </message>
    <message>
        <source>Its blockchain time stamp failed too: %1</source>
        <translation>O carimbo temporal em blockchain também falhou: %1</translation>
    </message>
</context>
<context>
    <name>KalventController</name>
    <message>
        <source>Checking...</source>
        <translation>A verificar...</translation>
    </message>
    <message>
        <source>PROCESSED %1 of %2 next url: %3</source>
        <translation>PROCESSADOS %1 de %2 URL seguinte: %3</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>A efetuar a aquisição</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>A encerrar o caso</translation>
    </message>
    <message>
        <source>CASE NOT CLOSED</source>
        <translation>CASO NÃO ENCERRADO</translation>
    </message>
    <message>
        <source>The acquisition of the automated run was sealed, but its case %1 could not be closed: the case stays open and nothing was published.

%2</source>
        <translation>A aquisição da execução automatizada foi selada, mas não foi possível encerrar o respetivo caso %1: o caso permanece aberto e nada foi publicado.

%2</translation>
    </message>
    <message>
        <source>Creating File Hashes
%1%</source>
        <translation>A criar os hashes dos ficheiros
%1%</translation>
    </message>
    <message>
        <source>Case hash list creation failed. Original files were preserved.</source>
        <translation>A criação da lista de hashes do caso falhou. Os ficheiros originais foram preservados.</translation>
    </message>
    <message>
        <source>Compressing Case
Archive %1%</source>
        <translation>A compactar o arquivo
do caso %1%</translation>
    </message>
    <message>
        <source>Case archive creation failed. Original files were preserved.</source>
        <translation>A criação do arquivo do caso falhou. Os ficheiros originais foram preservados.</translation>
    </message>
    <message>
        <source>Calculating Archive
Hash...</source>
        <translation>A calcular o hash
do arquivo...</translation>
    </message>
    <message>
        <source>Creating Report...</source>
        <translation>A criar o relatório...</translation>
    </message>
    <message>
        <source>Timestamping...</source>
        <translation>A aplicar o carimbo temporal...</translation>
    </message>
    <message>
        <source>Case package creation failed. Source files were preserved.</source>
        <translation>A criação do pacote do caso falhou. Os ficheiros de origem foram preservados.</translation>
    </message>
    <message>
        <source>Compressing Case
%1%</source>
        <translation>A compactar o caso
%1%</translation>
    </message>
    <message>
        <source>Case package validation failed. Source files were preserved.</source>
        <translation>A validação do pacote do caso falhou. Os ficheiros de origem foram preservados.</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>A limpar...</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>AGUARDE</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been deleted.</source>
        <translation>Está em curso outra operação sobre ficheiros do caso. O caso não foi eliminado.</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>A carregar dados</translation>
    </message>
    <message>
        <source>Reading Cases
%1%</source>
        <translation>A ler os casos
%1%</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Data folder does not exist! Please check settings.</source>
        <translation>A pasta de dados não existe! Verifique as definições.</translation>
    </message>
    <message>
        <source>Please wait for the case file operation to finish, or cancel it first.</source>
        <translation>Aguarde que a operação sobre ficheiros do caso termine ou cancele-a primeiro.</translation>
    </message>
    <message>
        <source>Unable to load comment. Select the evidence again to retry.</source>
        <translation>Não foi possível carregar o comentário. Selecione novamente a prova para tentar de novo.</translation>
    </message>
    <message>
        <source>The case id is not a valid folder name. The case has not been closed.</source>
        <translation>O ID do caso não é um nome de pasta válido. O caso não foi encerrado.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been closed.</source>
        <translation>Está em curso outra operação sobre ficheiros do caso. O caso não foi encerrado.</translation>
    </message>
    <message>
        <source>CASE CLOSURE INTERRUPTED</source>
        <translation>ENCERRAMENTO DO CASO INTERROMPIDO</translation>
    </message>
    <message>
        <source>An earlier closure of this case was interrupted and could not be finished or undone. Nothing was changed.
%1</source>
        <translation>Um encerramento anterior deste caso foi interrompido e não pôde ser concluído nem anulado. Nada foi alterado.
%1</translation>
    </message>
    <message>
        <source>CASE CLOSED</source>
        <translation>CASO ENCERRADO</translation>
    </message>
    <message>
        <source>An interrupted closure of this case was finished; its package is complete.
File: %1</source>
        <translation>Foi concluído um encerramento interrompido deste caso; o respetivo pacote está completo.
Ficheiro: %1</translation>
    </message>
    <message>
        <source>CASE NOT OPEN</source>
        <translation>CASO NÃO ABERTO</translation>
    </message>
    <message>
        <source>Only an open case can be closed. This case is &quot;%1&quot;; nothing was changed.</source>
        <translation>Só é possível encerrar um caso aberto. Estado deste caso: &quot;%1&quot;; nada foi alterado.</translation>
    </message>
    <message>
        <source>NOT ENOUGH SPACE</source>
        <translation>ESPAÇO INSUFICIENTE</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp</source>
        <translation>carimbo temporal RFC 3161</translation>
    </message>
    <message>
        <source>blockchain time stamp</source>
        <translation>carimbo temporal em blockchain</translation>
    </message>
    <message>
        <source>The inner payload metadata was unavailable; the ZIP comment was omitted.</source>
        <translation>Os metadados do conteúdo interno não estavam disponíveis; o comentário do ZIP foi omitido.</translation>
    </message>
    <message>
        <source>The case report could not be made: %1. The case was not closed; original files were preserved.</source>
        <translation>Não foi possível gerar o relatório do caso: %1. O caso não foi encerrado; os ficheiros originais foram preservados.</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>Em falta: %1.</translation>
    </message>
    <message>
        <source>The case was saved successfully, but its ZIP comment could not be added.
File: %1
%2</source>
        <translation>O caso foi guardado com êxito, mas não foi possível adicionar o respetivo comentário do ZIP.
Ficheiro: %1
%2</translation>
    </message>
    <message>
        <source>The case was saved successfully, but a time stamp could not be obtained.
File: %1</source>
        <translation>O caso foi guardado com êxito, mas não foi possível obter um carimbo temporal.
Ficheiro: %1</translation>
    </message>
    <message>
        <source>CASE CLOSED WITH WARNING</source>
        <translation>CASO ENCERRADO COM AVISO</translation>
    </message>
    <message>
        <source>
Case %1: %2.
The record is kept as %3.</source>
        <translation>
Caso %1: %2.
O registo é mantido como %3.</translation>
    </message>
    <message>
        <source>An interrupted closure could not be finished or undone; its files were left as they are.
%1</source>
        <translation>Um encerramento interrompido não pôde ser concluído nem anulado; os respetivos ficheiros foram deixados como estão.
%1</translation>
    </message>
    <message>
        <source>CASE NEEDS ATTENTION</source>
        <translation>O CASO REQUER ATENÇÃO</translation>
    </message>
    <message>
        <source>The record of an interrupted closure did not match its case, so nothing of the case was changed and the record was set aside. Check the case before you close it.
%1</source>
        <translation>O registo de um encerramento interrompido não correspondia ao respetivo caso, pelo que nada no caso foi alterado e o registo foi posto de parte. Verifique o caso antes de o encerrar.
%1</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 cannot be read, so the case cannot be closed; nothing was changed.
%2
Set the record aside to close the case again: it is kept under another name.</source>
        <translation>O registo de um encerramento interrompido do caso %1 não pode ser lido, pelo que o caso não pode ser encerrado; nada foi alterado.
%2
Ponha o registo de parte para voltar a encerrar o caso: será mantido com outro nome.</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The record was not set aside.</source>
        <translation>Está em curso outra operação sobre ficheiros do caso. O registo não foi posto de parte.</translation>
    </message>
    <message>
        <source>NOTHING SET ASIDE</source>
        <translation>NADA FOI POSTO DE PARTE</translation>
    </message>
    <message>
        <source>Case %1 has no record of an interrupted closure.</source>
        <translation>O caso %1 não tem nenhum registo de encerramento interrompido.</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 can be read now; the next closure of the case resolves it.</source>
        <translation>O registo do encerramento interrompido do caso %1 já pode ser lido; o próximo encerramento do caso irá resolvê-lo.</translation>
    </message>
    <message>
        <source>RECORD SET ASIDE</source>
        <translation>REGISTO POSTO DE PARTE</translation>
    </message>
    <message>
        <source>The record of the interrupted closure of case %1 is kept as %2; nothing else was changed. Check the case before you close it.</source>
        <translation>O registo do encerramento interrompido do caso %1 é mantido como %2; nada mais foi alterado. Verifique o caso antes de o encerrar.</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Erro de importação</translation>
    </message>
    <message>
        <source>Open Case Archive</source>
        <translation>Abrir arquivo do caso</translation>
    </message>
    <message>
        <source>Case Archive (*.zip)</source>
        <translation>Arquivo do caso (*.zip)</translation>
    </message>
    <message>
        <source>Importing Case</source>
        <translation>A importar o caso</translation>
    </message>
    <message>
        <source>Invalid Case Archive</source>
        <translation>Arquivo do caso inválido</translation>
    </message>
    <message>
        <source>Extracting
%1%</source>
        <translation>A extrair
%1%</translation>
    </message>
    <message>
        <source>The case package was refused and nothing of it was imported: %1</source>
        <translation>O pacote do caso foi recusado e nada dele foi importado: %1</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir diretório</translation>
    </message>
    <message>
        <source>Exporting case</source>
        <translation>A exportar o caso</translation>
    </message>
    <message>
        <source>Exporting acquisition</source>
        <translation>A exportar a aquisição</translation>
    </message>
    <message>
        <source>Exporting evidence package</source>
        <translation>A exportar o pacote de prova</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>NÃO DISPONÍVEL</translation>
    </message>
    <message>
        <source>This command is not available in this version.</source>
        <translation>Este comando não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Creating Forensic
Acquisition Package</source>
        <translation>A criar o pacote de
aquisição forense</translation>
    </message>
    <message>
        <source>ACQUISITION RECOVERY REQUIRED</source>
        <translation>É NECESSÁRIO RECUPERAR A AQUISIÇÃO</translation>
    </message>
    <message>
        <source>The acquisition database is missing. Original files were preserved, and the acquisition remains listed as corrupted so it can be recovered or removed explicitly.</source>
        <translation>A base de dados da aquisição está em falta. Os ficheiros originais foram preservados e a aquisição continua listada como danificada, para que possa ser recuperada ou removida explicitamente.</translation>
    </message>
    <message>
        <source>Removing Temporary Domain Data</source>
        <translation>A remover os dados temporários do domínio</translation>
    </message>
    <message>
        <source>Creating Archive
%1%</source>
        <translation>A criar o arquivo
%1%</translation>
    </message>
    <message>
        <source>Creating Report</source>
        <translation>A criar o relatório</translation>
    </message>
    <message>
        <source>The acquisition archive could not be created. Original acquisition files were preserved.</source>
        <translation>Não foi possível criar o arquivo da aquisição. Os ficheiros originais da aquisição foram preservados.</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGING FAILED</source>
        <translation>FALHA NA CRIAÇÃO DO PACOTE DA AQUISIÇÃO</translation>
    </message>
    <message>
        <source>ACQUISITION FINALIZATION FAILED</source>
        <translation>FALHA NA FINALIZAÇÃO DA AQUISIÇÃO</translation>
    </message>
    <message>
        <source>The acquisition could not be finalized. Original evidence packages and source files were preserved, and the acquisition remains listed as corrupted for recovery.</source>
        <translation>Não foi possível finalizar a aquisição. Os pacotes de prova originais e os ficheiros de origem foram preservados e a aquisição continua listada como danificada, para recuperação.</translation>
    </message>
    <message>
        <source>Temporary domain data could not be removed, but the acquisition was archived successfully. The retained temporary data will be removed after review if possible, or it can be removed after closing the application.
%1</source>
        <translation>Não foi possível remover os dados temporários do domínio, mas a aquisição foi arquivada com êxito. Os dados temporários mantidos serão removidos após a revisão, se possível, ou poderão ser removidos depois de fechar a aplicação.
%1</translation>
    </message>
    <message>
        <source>Acquisition: %1

Saved archive:
%2</source>
        <translation>Aquisição: %1

Arquivo guardado:
%2</translation>
    </message>
    <message>
        <source>

Packaging error report inside the archive:
%1</source>
        <translation>

Relatório de erros de criação do pacote dentro do arquivo:
%1</translation>
    </message>
    <message>
        <source>

Acquisition error log:
%1</source>
        <translation>

Registo de erros da aquisição:
%1</translation>
    </message>
    <message>
        <source>ACQUISITION COMPLETED WITH WARNINGS</source>
        <translation>AQUISIÇÃO CONCLUÍDA COM AVISOS</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>A janela selecionada não está disponível. Selecione outra aplicação.</translation>
    </message>
    <message>
        <source>Acquisition could not start</source>
        <translation>Não foi possível iniciar a aquisição</translation>
    </message>
    <message>
        <source>The acquisition startup connection could not be created. Please try starting the acquisition again.</source>
        <translation>Não foi possível criar a ligação de arranque da aquisição. Tente iniciar a aquisição novamente.</translation>
    </message>
    <message>
        <source>The selected application or screen could not be recorded. Try again or select another source.</source>
        <translation>Não foi possível gravar a aplicação ou o ecrã selecionado. Tente novamente ou selecione outra origem.</translation>
    </message>
    <message>
        <source>A screen acquisition is already starting. Please wait.</source>
        <translation>Já está a ser iniciada uma aquisição de ecrã. Aguarde.</translation>
    </message>
    <message>
        <source>The failed acquisition files could not be removed. Please try again.</source>
        <translation>Não foi possível remover os ficheiros da aquisição falhada. Tente novamente.</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>Está em curso uma aquisição. Termine-a no Quorvex antes de encerrar, reiniciar ou terminar a sessão.</translation>
    </message>
    <message>
        <source>Acquisition cancelled</source>
        <translation>Aquisição cancelada</translation>
    </message>
    <message>
        <source>Cleaning Up Previous Acquisition Review</source>
        <translation>A limpar a revisão de aquisição anterior</translation>
    </message>
    <message>
        <source>REVIEW REFUSED</source>
        <translation>REVISÃO RECUSADA</translation>
    </message>
    <message>
        <source>Browsing Acquisition</source>
        <translation>A navegar na aquisição</translation>
    </message>
    <message>
        <source>This acquisition was packaged with warnings. Only available evidence and retained files can be shown; the review may be incomplete. Original source files and packages have been preserved. See %1 inside the acquisition ZIP for packaging details.</source>
        <translation>Esta aquisição foi empacotada com avisos. Só podem ser mostradas as provas disponíveis e os ficheiros mantidos; a revisão pode estar incompleta. Os ficheiros de origem e os pacotes originais foram preservados. Consulte %1 dentro do ZIP da aquisição para obter detalhes sobre a criação do pacote.</translation>
    </message>
    <message>
        <source>

%1 package extraction issue(s) occurred. Exact paths and reasons are recorded in the application log.</source>
        <translation>

Ocorreram %1 problema(s) na extração de pacotes. Os caminhos exatos e os motivos estão registados no registo da aplicação.</translation>
    </message>
    <message>
        <source>INCOMPLETE ACQUISITION REVIEW</source>
        <translation>REVISÃO DA AQUISIÇÃO INCOMPLETA</translation>
    </message>
    <message>
        <source>Cancelling Acquisition Review</source>
        <translation>A cancelar a revisão da aquisição</translation>
    </message>
    <message>
        <source>Acquisition Review Cleanup Failed</source>
        <translation>Falha na limpeza da revisão da aquisição</translation>
    </message>
    <message>
        <source>CLEANUP ERROR</source>
        <translation>ERRO DE LIMPEZA</translation>
    </message>
    <message>
        <source>Acquisition review files could not be cleaned up. Please close the application and try again.</source>
        <translation>Não foi possível limpar os ficheiros da revisão da aquisição. Feche a aplicação e tente novamente.</translation>
    </message>
    <message>
        <source>Finishing Acquisition Review</source>
        <translation>A concluir a revisão da aquisição</translation>
    </message>
    <message>
        <source>Acquisition review cleanup is still in progress. Please try again shortly.</source>
        <translation>A limpeza da revisão da aquisição ainda está em curso. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>The package %1 was refused and nothing of it was unpacked: %2</source>
        <translation>O pacote %1 foi recusado e nada dele foi descompactado: %2</translation>
    </message>
    <message>
        <source>Extracting Case
%1</source>
        <translation>A extrair o caso
%1</translation>
    </message>
    <message>
        <source>Extracting Acquisition
%1%</source>
        <translation>A extrair a aquisição
%1%</translation>
    </message>
    <message>
        <source>Extracting Evidence
%1 of %2 - %3%</source>
        <translation>A extrair a prova
%1 de %2 - %3%</translation>
    </message>
    <message>
        <source>The evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>Não foi possível extrair o pacote de prova. Os ficheiros mantidos disponíveis continuarão a ser mostrados.</translation>
    </message>
    <message>
        <source>The inner evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>Não foi possível extrair o arquivo interno da prova. A respetiva pré-visualização ou os ficheiros podem estar indisponíveis.</translation>
    </message>
    <message>
        <source>Extracting Mail
%1 of %2 - %3%</source>
        <translation>A extrair o correio
%1 de %2 - %3%</translation>
    </message>
    <message>
        <source>The mail evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>Não foi possível extrair o pacote de prova de correio. Os ficheiros mantidos disponíveis continuarão a ser mostrados.</translation>
    </message>
    <message>
        <source>The inner mail evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>Não foi possível extrair o arquivo interno da prova de correio. A respetiva pré-visualização ou os ficheiros podem estar indisponíveis.</translation>
    </message>
    <message>
        <source>EXPORT FINISHED</source>
        <translation>EXPORTAÇÃO CONCLUÍDA</translation>
    </message>
    <message>
        <source>The case package was written to:
%1</source>
        <translation>O pacote do caso foi escrito em:
%1</translation>
    </message>
    <message>
        <source>The acquisition package was written to:
%1</source>
        <translation>O pacote da aquisição foi escrito em:
%1</translation>
    </message>
    <message>
        <source>The evidence package was written to:
%1</source>
        <translation>O pacote da prova foi escrito em:
%1</translation>
    </message>
    <message>
        <source>Review could not start</source>
        <translation>Não foi possível iniciar a revisão</translation>
    </message>
    <message>
        <source>The browser could not be started. Please try opening the acquisition again.</source>
        <translation>Não foi possível iniciar o navegador. Abra novamente a aquisição.</translation>
    </message>
    <message>
        <source>Case archive creation failed: an import would refuse it (%1). Original files were preserved.</source>
        <translation>Falha ao criar o arquivo do caso: uma importação o recusaria (%1). Os arquivos originais foram preservados.</translation>
    </message>
    <message>
        <source>Review ended unexpectedly</source>
        <translation>Fim inesperado da revisão</translation>
    </message>
    <message>
        <source>The review window ended unexpectedly. The acquisition&apos;s files are untouched: a review only reads them. You can open the review again.</source>
        <translation>A janela de revisão terminou inesperadamente. Os ficheiros da aquisição estão intactos: uma revisão apenas os lê. Pode abrir novamente a revisão.</translation>
    </message>
    <message>
        <source>The import&apos;s working folder could not be created.</source>
        <translation>Não foi possível criar a pasta de trabalho da importação.</translation>
    </message>
    <message>
        <source>The export&apos;s working folder could not be created.</source>
        <translation>Não foi possível criar a pasta de trabalho da exportação.</translation>
    </message>
    <message>
        <source>You need at least %1 MiB free space on your drive</source>
        <translation>Precisa de pelo menos %1 MiB de espaço livre na sua unidade</translation>
    </message>
    <message>
        <source>CASE EXPORT FAILED</source>
        <translation>FALHA NA EXPORTAÇÃO DO CASO</translation>
    </message>
    <message>
        <source>ACQUISITION EXPORT FAILED</source>
        <translation>FALHA NA EXPORTAÇÃO DA AQUISIÇÃO</translation>
    </message>
    <message>
        <source>EVIDENCE EXPORT FAILED</source>
        <translation>FALHA NA EXPORTAÇÃO DA PROVA</translation>
    </message>
    <message>
        <source>INTERRUPTED ACQUISITION NOT SEALED</source>
        <translation>AQUISIÇÃO INTERROMPIDA NÃO SELADA</translation>
    </message>
    <message>
        <source>An acquisition that was interrupted when the case manager ended cannot be sealed: its record %1 cannot be read (%2). Its files were left as they are.</source>
        <translation>Uma aquisição interrompida quando o gestor de casos terminou não pode ser selada: o seu registo %1 não pode ser lido (%2). Os seus ficheiros foram deixados como estavam.</translation>
    </message>
    <message>
        <source>Sealing an Interrupted Acquisition</source>
        <translation>A selar uma aquisição interrompida</translation>
    </message>
    <message>
        <source>Waiting for the Browser of an Interrupted Acquisition to End</source>
        <translation>A aguardar o fim do navegador de uma aquisição interrompida</translation>
    </message>
    <message>
        <source>ACQUISITION NOT SEALED</source>
        <translation>AQUISIÇÃO NÃO SELADA</translation>
    </message>
    <message>
        <source>An acquisition of this case is not sealed yet: its browser or its sealing still runs, or the case manager ended before it was sealed and seals it at its next start. The case has not been closed.
%1</source>
        <translation>Uma aquisição deste caso ainda não está selada: o seu navegador ou a sua selagem ainda estão em curso, ou o gestor de casos terminou antes de a selar e sela-a no próximo arranque. O caso não foi encerrado.
%1</translation>
    </message>
    <message>
        <source>Comparing %1 with its seal
%2%</source>
        <translation>A comparar %1 com o seu selo
%2%</translation>
    </message>
    <message>
        <source>Acquisition %1:</source>
        <translation>Aquisição %1:</translation>
    </message>
    <message>
        <source>Files of an acquisition of this case differ from what its sealing recorded, or cannot be compared with it. The case has not been closed and nothing of it was changed.
%1</source>
        <translation>Ficheiros de uma aquisição deste caso diferem do que a sua selagem registou, ou não podem ser comparados com isso. O caso não foi encerrado e nada dele foi alterado.
%1</translation>
    </message>
    <message>
        <source>The case that you are trying to import is already in your case manager.
Remove that case before you try again.</source>
        <translation>O caso que está a tentar importar já está no seu gestor de casos.
Remova esse caso antes de tentar novamente.</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Please enter %1</source>
        <translation>Introduza %1</translation>
    </message>
</context>
<context>
    <name>LateCustodyRows</name>
    <message>
        <source>The chain of custody could not record %1: %2</source>
        <translation>A cadeia de custódia não conseguiu registar %1: %2</translation>
    </message>
    <message>
        <source>The user-activity logs of the chain of custody could not be continued with the rows that the case manager adds after the session: %1</source>
        <translation>Os registos de atividade do utilizador da cadeia de custódia não puderam ser completados com as linhas que o gestor de casos acrescenta após a sessão: %1</translation>
    </message>
</context>
<context>
    <name>MailAcquisitionForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATENÇÃO</translation>
    </message>
    <message>
        <source>Please enter mail server!</source>
        <translation>Introduza o servidor de correio!</translation>
    </message>
    <message>
        <source>Please enter mail user!</source>
        <translation>Introduza o utilizador de correio!</translation>
    </message>
    <message>
        <source>Please enter mail password!</source>
        <translation>Introduza a palavra-passe de correio!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Falha na ligação</translation>
    </message>
    <message>
        <source>Connection Successful</source>
        <translation>Ligação bem-sucedida</translation>
    </message>
    <message>
        <source>NEW MAIL ACQUISITION (BETA)</source>
        <translation>NOVA AQUISIÇÃO DE CORREIO (BETA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID da aquisição</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>introduza o ID da aquisição</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigador</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>introduza o investigador</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nome da aquisição</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>introduza o nome da aquisição</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>introduza um comentário</translation>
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
        <translation>introduza o servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>type in port</source>
        <translation>introduza a porta</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>type in user name</source>
        <translation>introduza o nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>type in password</source>
        <translation>introduza a palavra-passe</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>VERIFICAR</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Opções de aquisição:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Gravação de vídeo</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Guardar cada relatório de prova online</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Quando ativado, cada relatório de prova gerado durante a aquisição será guardado online e poderá ser consultado por qualquer pessoa que tenha o URL ou o código QR impressos no relatório.
O relatório de prova inclui o titular da prova selecionado no seu perfil de utilizador online.
Esta opção não é reversível, pois quebraria a integridade da cadeia de custódia e a impressão digital deixaria de corresponder.
Depois de criado, o relatório de prova não pode ser alterado sem invalidar a integridade de toda a prova</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Carimbo temporal das provas em tempo real</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Controla a aplicação de carimbos temporais a cada prova durante a aquisição. Quando desativado, os carimbos temporais FreeTSA e em blockchain são omitidos para as provas; a própria aquisição continua a receber um carimbo temporal quando é finalizada.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>INICIAR NOVA AQUISIÇÃO</translation>
    </message>
    <message>
        <source>Login Refused</source>
        <translation>Início de sessão recusado</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dear User, a minimum of 8GB ram and 4 cores are required to run this Application. Your actual resources are: %2 GB ram and %1 cores.</source>
        <translation>Caro utilizador, são necessários no mínimo 8 GB de RAM e 4 núcleos para executar esta aplicação. Os seus recursos atuais são: %2 GB de RAM e %1 núcleos.</translation>
    </message>
    <message>
        <source>Only one instance allowed</source>
        <translation>Só é permitida uma instância</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>Sem ligação à Internet</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>MobileAcquisitionForm</name>
    <message>
        <source>ACQUISITION COULD NOT START</source>
        <translation>NÃO FOI POSSÍVEL INICIAR A AQUISIÇÃO</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>A janela selecionada não está disponível. Selecione outra aplicação.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ATENÇÃO</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>Selecione um dispositivo!</translation>
    </message>
    <message>
        <source>NEW SCREEN ACQUISITION</source>
        <translation>NOVA AQUISIÇÃO DE ECRÃ</translation>
    </message>
    <message>
        <source>NEW ANDROID MOBILE LIVE ACQUISITION (BETA)</source>
        <translation>NOVA AQUISIÇÃO MÓVEL ANDROID EM DIRETO (BETA)</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>ID da aquisição</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>introduza o ID da aquisição</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>Investigador</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>introduza o investigador</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nome da aquisição</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>introduza o nome da aquisição</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>introduza um comentário</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Screen region</source>
        <translation>Região do ecrã</translation>
    </message>
    <message>
        <source>Application window</source>
        <translation>Janela da aplicação</translation>
    </message>
    <message>
        <source>Change region</source>
        <translation>Alterar região</translation>
    </message>
    <message>
        <source>Select region</source>
        <translation>Selecionar região</translation>
    </message>
    <message>
        <source>Capture source</source>
        <translation>Origem da captura</translation>
    </message>
    <message>
        <source>Compatible mobile device</source>
        <translation>Dispositivo móvel compatível</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>Opções de aquisição:</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Gravação de vídeo</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>Guardar cada relatório de prova online</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>Quando ativado, cada relatório de prova gerado durante a aquisição será guardado online e poderá ser consultado por qualquer pessoa que tenha o URL ou o código QR impressos no relatório.
O relatório de prova inclui o titular da prova selecionado no seu perfil de utilizador online.
Esta opção não é reversível, pois quebraria a integridade da cadeia de custódia e a impressão digital deixaria de corresponder.
Depois de criado, o relatório de prova não pode ser alterado sem invalidar a integridade de toda a prova</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>Carimbo temporal das provas em tempo real</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>Controla a aplicação de carimbos temporais a cada prova durante a aquisição. Quando desativado, os carimbos temporais FreeTSA e em blockchain são omitidos para as provas; a própria aquisição continua a receber um carimbo temporal quando é finalizada.</translation>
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
        <translation>Passos rápidos para ligar o Android ao PC por USB:
1. Ative o modo de programador:
• Aceda a Definições → Acerca do telefone → Número de compilação → Toque 7 vezes.
• Introduza a palavra-passe, se lhe for pedida.
2. Ative a depuração USB:
• Volte a Definições → Sistema → Opções de programador → Ative a Depuração USB.
3. Ligue o telemóvel ao PC:
• Utilize um cabo USB.
• Toque em Permitir no pedido de depuração USB do telemóvel.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>INICIAR NOVA AQUISIÇÃO</translation>
    </message>
    <message>
        <source>Select the screen region to record before starting the acquisition.</source>
        <translation>Selecione a região do ecrã a gravar antes de iniciar a aquisição.</translation>
    </message>
    <message>
        <source>Select the application window to record before starting the acquisition.</source>
        <translation>Selecione a janela da aplicação a gravar antes de iniciar a aquisição.</translation>
    </message>
    <message>
        <source>%1 (cannot be recorded)</source>
        <translation>%1 (não pode ser gravada)</translation>
    </message>
    <message>
        <source>Region: %1 pixels, its top left corner at %2 on the screen</source>
        <translation>Região: %1 píxeis, com o canto superior esquerdo em %2 no ecrã</translation>
    </message>
    <message>
        <source>This window does not name its process (it has no %1), so the recording could not tell it from a window that later takes its place: it cannot be recorded. Record the screen region it covers instead.</source>
        <translation>Esta janela não indica o seu processo (não tem %1), pelo que a gravação não a conseguiria distinguir de uma janela que mais tarde ocupe o seu lugar: não pode ser gravada. Em alternativa, grave a região do ecrã que ela cobre.</translation>
    </message>
</context>
<context>
    <name>OsintEditor</name>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>ADD NEW</source>
        <translation>ADICIONAR NOVO</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Nome do domínio</translation>
    </message>
    <message>
        <source>Enter Domain Here</source>
        <translation>Introduza o domínio aqui</translation>
    </message>
    <message>
        <source>HTML Tag Name</source>
        <translation>Nome da etiqueta HTML</translation>
    </message>
    <message>
        <source>Enter HTML Tag Here</source>
        <translation>Introduza a etiqueta HTML aqui</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <source>Enter Regex here one per line</source>
        <translation>Introduza aqui as expressões regulares, uma por linha</translation>
    </message>
    <message>
        <source>Save the Domain</source>
        <translation>Guardar o domínio</translation>
    </message>
    <message>
        <source>Delete the expander rule of the domain &quot;%1&quot;?</source>
        <translation>Eliminar a regra do expansor do domínio &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>External Proxy Settings:</source>
        <translation>Definições de proxy externo:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>IP do proxy:</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>IP do proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Porta do proxy</translation>
    </message>
    <message>
        <source>type in Proxy Port</source>
        <translation>introduza a porta do proxy</translation>
    </message>
    <message>
        <source>Proxy User Name</source>
        <translation>Nome de utilizador do proxy</translation>
    </message>
    <message>
        <source>type in Proxy User Name</source>
        <translation>introduza o nome de utilizador do proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Palavra-passe do proxy</translation>
    </message>
    <message>
        <source>type in Proxy Password</source>
        <translation>introduza a palavra-passe do proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo de proxy</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testar ligação</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>A verificar...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>Falha na ligação</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>Ligação bem-sucedida</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>USE THIS PROXY</source>
        <translation>UTILIZAR ESTE PROXY</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não ligado</translation>
    </message>
</context>
<context>
    <name>ProxyManager</name>
    <message>
        <source>ATTENTION</source>
        <translation>ATENÇÃO</translation>
    </message>
    <message>
        <source>Proxies</source>
        <translation>Proxies</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add a new proxy to the list</source>
        <translation>Adicionar um novo proxy à lista</translation>
    </message>
    <message>
        <source>Edit selected proxy</source>
        <translation>Editar o proxy selecionado</translation>
    </message>
    <message>
        <source>Deletes selected proxy from the list</source>
        <translation>Elimina o proxy selecionado da lista</translation>
    </message>
    <message>
        <source>Delete the proxy &quot;%1&quot; (%2)?</source>
        <translation>Eliminar o proxy &quot;%1&quot; (%2)?</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Ficheiro %1</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device ID</source>
        <translation>ID do dispositivo</translation>
    </message>
</context>
<context>
    <name>ReportCustomization</name>
    <message>
        <source>Could not create the report preview.</source>
        <translation>Não foi possível criar a pré-visualização do relatório.</translation>
    </message>
    <message>
        <source>The selected image could not be loaded.</source>
        <translation>Não foi possível carregar a imagem selecionada.</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Aquisição</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Refresh Preview</source>
        <translation>Atualizar pré-visualização</translation>
    </message>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>Não foi possível carregar a pré-visualização do PDF.</translation>
    </message>
    <message>
        <source>The report preview is no longer available.</source>
        <translation>A pré-visualização do relatório já não está disponível.</translation>
    </message>
    <message>
        <source>Could not open the report preview.</source>
        <translation>Não foi possível abrir a pré-visualização do relatório.</translation>
    </message>
    <message>
        <source>Save Report Preview</source>
        <translation>Guardar pré-visualização do relatório</translation>
    </message>
    <message>
        <source>Could not save the report preview.</source>
        <translation>Não foi possível guardar a pré-visualização do relatório.</translation>
    </message>
    <message>
        <source>Save Preview</source>
        <translation>Guardar pré-visualização</translation>
    </message>
    <message>
        <source>The preview is being made.</source>
        <translation>A pré-visualização está a ser criada.</translation>
    </message>
    <message>
        <source>Tick &quot;%1&quot; to give the report header an image, a title and a subtitle of your own.</source>
        <translation>Assinale &quot;%1&quot; para dar ao cabeçalho do relatório uma imagem, um título e um subtítulo próprios.</translation>
    </message>
</context>
<context>
    <name>ReportPdfPreview</name>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>Não foi possível carregar a pré-visualização do PDF.</translation>
    </message>
</context>
<context>
    <name>ScreenRegionSelector</name>
    <message>
        <source>Move the region or drag its edges, then take it with the toolbar&apos;s camera button. Escape cancels.</source>
        <translation>Mova a região ou arraste as suas margens e depois tire-a com o botão da câmara da barra de ferramentas. Escape cancela.</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>Arraste pelo ecrã para marcar a região. Escape cancela.</translation>
    </message>
</context>
<context>
    <name>SealedCopies</name>
    <message>
        <source>The values shown here are read from the copy in the case folder, not from the sealed package.</source>
        <translation>Os valores aqui apresentados são lidos da cópia na pasta do caso, não do pacote selado.</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file: %1</source>
        <translation>A cópia na pasta do caso difere do ficheiro selado: %1</translation>
    </message>
    <message>
        <source>At the last integrity check, the copy in the case folder differed from the sealed file: %1</source>
        <translation>Na última verificação de integridade, a cópia na pasta do caso diferia do ficheiro selado: %1</translation>
    </message>
    <message>
        <source>The copy is no longer in the case folder.</source>
        <translation>A cópia já não está na pasta do caso.</translation>
    </message>
    <message>
        <source>The copy matches the sealed file now; the next integrity check will clear the mark.</source>
        <translation>A cópia corresponde agora ao ficheiro selado; a próxima verificação de integridade retirará a marca.</translation>
    </message>
    <message>
        <source>SHA2_256 of the sealed file: %1</source>
        <translation>SHA2_256 do ficheiro selado: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy at the check: %1</source>
        <translation>SHA2_256 da cópia na verificação: %1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy now: %1</source>
        <translation>SHA2_256 da cópia agora: %1</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Processing</source>
        <translation>A processar</translation>
    </message>
    <message>
        <source>Closing review window...</source>
        <translation>A fechar a janela de revisão...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close review window</source>
        <translation>Fechar a janela de revisão</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Abrir pedido de suporte</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Comunicar erro</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Pedir nova funcionalidade</translation>
    </message>
    <message>
        <source>Support
Ticket</source>
        <translation>Pedido de
suporte</translation>
    </message>
    <message>
        <source>New
Feature
Request</source>
        <translation>Pedido de
nova
funcionalidade</translation>
    </message>
    <message>
        <source>Report
a Bug</source>
        <translation>Comunicar
um erro</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>UntrustedStampText</name>
    <message>
        <source>Signed by %1 at %2.</source>
        <translation>Assinado por %1 em %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate to %1.</source>
        <translation>Para confiar nessa autoridade, adicione o respetivo certificado de AC a %1.</translation>
    </message>
    <message>
        <source>the case summary (%1)</source>
        <translation>o resumo do caso (%1)</translation>
    </message>
    <message>
        <source>the archive of acquisition %1 (%2)</source>
        <translation>o arquivo da aquisição %1 (%2)</translation>
    </message>
    <message>
        <source>the package of evidence %1 (%2)</source>
        <translation>o pacote da prova %1 (%2)</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate %1 to %2.</source>
        <translation>Para confiar nessa autoridade, adicione o respetivo certificado de AC %1 a %2.</translation>
    </message>
    <message>
        <source>To trust that authority, add the certificate of its CA %1 to %2. The time stamp does not carry that certificate, so its fingerprint cannot be shown here: take it from the authority.</source>
        <translation>Para confiar nessa autoridade, adicione o certificado da respetiva AC %1 a %2. O carimbo temporal não contém esse certificado, pelo que a sua impressão digital não pode ser mostrada aqui: obtenha-a junto da autoridade.</translation>
    </message>
    <message>
        <source>%1 (SHA2_256 fingerprint %2)</source>
        <translation>%1 (impressão digital SHA2_256 %2)</translation>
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
        <translation>AGUARDE</translation>
    </message>
    <message>
        <source>Please finish or cancel the case file operation before closing Quorvex.</source>
        <translation>Conclua ou cancele a operação sobre ficheiros do caso antes de fechar o Quorvex.</translation>
    </message>
    <message>
        <source>Review required before use</source>
        <translation>Revisão necessária antes da utilização</translation>
    </message>
    <message>
        <source>This acquisition may contain unexpected issues (e.g., playback or capture anomalies). Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Esta aquisição pode conter problemas inesperados (por exemplo, anomalias de reprodução ou de captura). Reveja os resultados da aquisição antes de os utilizar externamente ou de os apresentar a um juiz.</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>A preparar a revisão da aquisição</translation>
    </message>
    <message>
        <source>CLOSURE RECORD UNREADABLE</source>
        <translation>REGISTO DE ENCERRAMENTO ILEGÍVEL</translation>
    </message>
    <message>
        <source>SET ASIDE</source>
        <translation>PÔR DE PARTE</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>MANTER</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importação bem-sucedida</translation>
    </message>
    <message>
        <source>Case Successfully Imported</source>
        <translation>Caso importado com êxito</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>A encerrar o caso</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Erro de importação</translation>
    </message>
    <message>
        <source>Drop one case archive at a time.</source>
        <translation>Largue um arquivo de caso de cada vez.</translation>
    </message>
    <message>
        <source>Close Quorvex</source>
        <translation>Fechar o Quorvex</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>SYSTEM TIME:</source>
        <translation>HORA DO SISTEMA:</translation>
    </message>
    <message>
        <source>QUORVEX VIEWER - Ver. %1</source>
        <translation>QUORVEX VIEWER - Versão %1</translation>
    </message>
    <message>
        <source>%1 - Ver. %2</source>
        <translation>%1 - Versão %2</translation>
    </message>
    <message>
        <source>Review Later</source>
        <translation>Rever mais tarde</translation>
    </message>
    <message>
        <source>Review Now</source>
        <translation>Rever agora</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>A palavra-passe estava errada. Escreva-a novamente.</translation>
    </message>
    <message>
        <source>This acquisition was completed with these issues:
%1

Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>Esta aquisição foi concluída com estes problemas:
%1

Reveja os resultados da aquisição antes de os utilizar externamente ou de os apresentar a um juiz.</translation>
    </message>
    <message>
        <source>The case package was closed with a password: type it to import the case.</source>
        <translation>O pacote do caso foi fechado com uma palavra-passe: escreva-a para importar o caso.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the acquisition.</source>
        <translation>O caso foi fechado com uma palavra-passe: escreva-a para exportar a aquisição.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the evidence.</source>
        <translation>O caso foi fechado com uma palavra-passe: escreva-a para exportar a prova.</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to open the acquisition for review.</source>
        <translation>O caso foi fechado com uma palavra-passe: escreva-a para abrir a aquisição e revê-la.</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimizar janela</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Restaurar janela</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximizar janela</translation>
    </message>
</context>
</TS>
