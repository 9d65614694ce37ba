<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Acquisition</name>
    <message>
        <source>Mobile Acquisition</source>
        <translation>Aquisição móvel</translation>
    </message>
    <message>
        <source>Mail Acquisition</source>
        <translation>Aquisição de correio</translation>
    </message>
    <message>
        <source>Full Screen Acquisition</source>
        <translation>Aquisição de ecrã inteiro</translation>
    </message>
    <message>
        <source>Region Screen Acquisition</source>
        <translation>Aquisição de região do ecrã</translation>
    </message>
    <message>
        <source>App Window Acquisition</source>
        <translation>Aquisição de janela de aplicação</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>Aquisição de ecrã</translation>
    </message>
    <message>
        <source>Web Acquisition</source>
        <translation>Aquisição web</translation>
    </message>
    <message>
        <source>The acquisition was archived with packaging warnings. See %1 inside the ZIP for affected files, reasons and previous attempts. Original source files were retained for recovery.</source>
        <translation>A aquisição foi arquivada com avisos de criação do pacote. Consulte %1 dentro do ZIP para ver os ficheiros afetados, os motivos e as tentativas anteriores. Os ficheiros de origem originais foram mantidos para recuperação.</translation>
    </message>
    <message>
        <source>The additional acquisition copy directory is unavailable: %1</source>
        <translation>O diretório da cópia adicional da aquisição não está disponível: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be written: %1</source>
        <translation>Não foi possível escrever a cópia adicional da aquisição: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be published: %1</source>
        <translation>Não foi possível publicar a cópia adicional da aquisição: %1</translation>
    </message>
    <message>
        <source>The additional acquisition copy failed integrity validation: %1</source>
        <translation>A cópia adicional da aquisição falhou a validação de integridade: %1</translation>
    </message>
    <message>
        <source> Its previous copy could not be fully restored; check the destination and its .replaced-* backup files.</source>
        <translation> Não foi possível restaurar completamente a respetiva cópia anterior; verifique o destino e os ficheiros de cópia de segurança .replaced-*.</translation>
    </message>
    <message>
        <source>An earlier sealing left something other than an archive at %1. It was left unchanged and nothing was packed again.</source>
        <translation>Uma selagem anterior deixou em %1 algo que não é um arquivo. Foi deixado inalterado e nada foi empacotado novamente.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, cannot be read completely. It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>O arquivo de uma selagem anterior, %1, não pode ser lido por completo. Foi deixado inalterado e nada foi empacotado novamente; os restantes ficheiros de origem foram mantidos.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, does not match its hash list (%2). It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>O arquivo de uma selagem anterior, %1, não corresponde à respetiva lista de hashes (%2). Foi deixado inalterado e nada foi empacotado novamente; os restantes ficheiros de origem foram mantidos.</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, changed while it was checked. Nothing was packed again.</source>
        <translation>O arquivo de uma selagem anterior, %1, foi alterado durante a verificação. Nada foi empacotado novamente.</translation>
    </message>
    <message>
        <source>This acquisition was sealed before (%1 exists), but its archive %2 is missing. Nothing was packed, so that the sealed record is not replaced by an incomplete one.</source>
        <translation>Esta aquisição já foi selada anteriormente (%1 existe), mas o respetivo arquivo %2 está em falta. Nada foi empacotado, para que o registo selado não seja substituído por um incompleto.</translation>
    </message>
    <message>
        <source>The record of an interrupted sealing, %1, cannot be read. Nothing was changed.</source>
        <translation>Não é possível ler o registo de uma selagem interrompida, %1. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The acquisition already has a summary, %1, that does not record its archive %2. Nothing was changed.</source>
        <translation>A aquisição já tem um resumo, %1, que não regista o respetivo arquivo %2. Nada foi alterado.</translation>
    </message>
    <message>
        <source>An interrupted sealing of this acquisition was sealing another archive than %1. Nothing was changed; see %2.</source>
        <translation>Uma selagem interrompida desta aquisição estava a selar um arquivo diferente de %1. Nada foi alterado; consulte %2.</translation>
    </message>
</context>
<context>
    <name>AcquisitionDatabase</name>
    <message>
        <source>Corrupted</source>
        <translation>Danificada</translation>
    </message>
</context>
<context>
    <name>AcquisitionMeta</name>
    <message>
        <source>Video Recording was disabled</source>
        <translation>A gravação de vídeo estava desativada</translation>
    </message>
    <message>
        <source>Network traffic was disabled</source>
        <translation>A captura do tráfego de rede estava desativada</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecida</translation>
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
        <translation>O carimbo temporal em blockchain da prova está desativado para aquisições de correio. Consulte o carimbo temporal da aquisição.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>O carimbo temporal em blockchain da prova está desativado para aquisições em lote. Consulte o carimbo temporal da aquisição.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>O carimbo temporal em blockchain da prova está desativado para aquisições de correio. Consulte o carimbo temporal da aquisição.</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>O carimbo temporal em blockchain da prova está desativado para aquisições em lote. Consulte o carimbo temporal da aquisição.</translation>
    </message>
    <message>
        <source>Blockchain timestamp API did not respond within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>A API de carimbo temporal em blockchain não respondeu em %1 ms</translation>
    </message>
    <message>
        <source>Blockchain timestamp API is unavailable: %1</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;).</extracomment>
        <translation>A API de carimbo temporal em blockchain não está disponível: %1</translation>
    </message>
    <message>
        <source>Blockchain timestamp API returned an invalid or mismatched response</source>
        <translation>A API de carimbo temporal em blockchain devolveu uma resposta inválida ou que não corresponde</translation>
    </message>
    <message>
        <source>the service&apos;s answer was invalid or did not concern the request</source>
        <translation>a resposta do serviço era inválida ou não dizia respeito ao pedido</translation>
    </message>
    <message>
        <source>its receipt could not be written</source>
        <translation>não foi possível escrever o seu recibo</translation>
    </message>
    <message>
        <source>the receipt of an earlier submission could not be removed</source>
        <translation>não foi possível remover o recibo de um envio anterior</translation>
    </message>
</context>
<context>
    <name>BrowserProcess</name>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>Não foi possível iniciar o servidor: %1.</translation>
    </message>
</context>
<context>
    <name>CaptureFailure</name>
    <message>
        <source>tshark was ended by signal %1 and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number.</extracomment>
        <translation>O tshark foi terminado pelo sinal %1 e não escreveu nenhuma mensagem de erro</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1: %2</source>
        <extracomment>%1 is the signal&apos;s number, %2 tshark&apos;s own message.</extracomment>
        <translation>O tshark foi terminado pelo sinal %1: %2</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1 and wrote no error message</source>
        <extracomment>%1 is the exit code.</extracomment>
        <translation>O tshark terminou com o código de saída %1 e não escreveu nenhuma mensagem de erro</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1: %2</source>
        <extracomment>%1 is the exit code, %2 tshark&apos;s own message.</extracomment>
        <translation>O tshark terminou com o código de saída %1: %2</translation>
    </message>
    <message>
        <source>The tshark program could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Não foi possível iniciar o programa tshark: %1</translation>
    </message>
    <message>
        <source>The tshark program must be set by its absolute path: %1</source>
        <extracomment>%1 is the configured program.</extracomment>
        <translation>O programa tshark tem de ser indicado pelo seu caminho absoluto: %1</translation>
    </message>
    <message>
        <source>the capture file is empty</source>
        <translation>o ficheiro de captura está vazio</translation>
    </message>
    <message>
        <source>the capture ended as the case manager ended</source>
        <translation>a captura terminou quando o gestor de casos terminou</translation>
    </message>
    <message>
        <source>the capture file is empty: %1</source>
        <extracomment>%1 is tshark&apos;s own message.</extracomment>
        <translation>o ficheiro de captura está vazio: %1</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2) and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;).</extracomment>
        <translation>O tshark foi terminado pelo sinal %1 (%2) e não escreveu nenhuma mensagem de erro</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2): %3</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;), %3 tshark&apos;s own message.</extracomment>
        <translation>O tshark foi terminado pelo sinal %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>Aberto</translation>
    </message>
</context>
<context>
    <name>CertificateRecord</name>
    <message>
        <source>TLS_CERTIFICATE_OBSERVATION</source>
        <translation>OBSERVAÇÃO DE CERTIFICADO TLS</translation>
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
        <translation>As frações de segundo podem ter no máximo três dígitos.</translation>
    </message>
    <message>
        <source>The selected local time does not exist because of a daylight-saving transition.</source>
        <translation>A hora local selecionada não existe devido a uma mudança da hora de verão.</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Hora local</translation>
    </message>
    <message>
        <source>Unix milliseconds</source>
        <translation>Milissegundos Unix</translation>
    </message>
    <message>
        <source>Unix seconds</source>
        <translation>Segundos Unix</translation>
    </message>
    <message>
        <source>Before daylight-saving transition</source>
        <translation>Antes da mudança da hora de verão</translation>
    </message>
    <message>
        <source>After daylight-saving transition</source>
        <translation>Após a mudança da hora de verão</translation>
    </message>
    <message>
        <source>Enter a signed whole-number Unix timestamp.</source>
        <translation>Introduza um carimbo temporal Unix como número inteiro (pode ser negativo).</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported range.</source>
        <translation>O carimbo temporal Unix está fora do intervalo suportado.</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported date range.</source>
        <translation>O carimbo temporal Unix está fora do intervalo de datas suportado.</translation>
    </message>
    <message>
        <source>Enter a supported date/time value.</source>
        <translation>Introduza um valor de data/hora suportado.</translation>
    </message>
    <message>
        <source>Date/time is outside the supported range.</source>
        <translation>A data/hora está fora do intervalo suportado.</translation>
    </message>
    <message>
        <source>Unsupported time conversion.</source>
        <translation>Conversão de hora não suportada.</translation>
    </message>
    <message>
        <source>Enter a date/time or Unix timestamp.</source>
        <translation>Introduza uma data/hora ou um carimbo temporal Unix.</translation>
    </message>
</context>
<context>
    <name>CookieRecord</name>
    <message>
        <source>A second OVERWRITE removal arrived before an INSERTED replacement for the first one. The first removal is retained as an unpaired removal.</source>
        <translation>Uma segunda remoção por SUBSTITUIÇÃO chegou antes de uma reposição INSERIDO para a primeira. A primeira remoção fica guardada como remoção sem par.</translation>
    </message>
    <message>
        <source>Best-effort update: the cookie signals showed an OVERWRITE removal of the previous cookie followed by the INSERTED replacement for the same cookie identity.</source>
        <translation>Atualização aproximada: os sinais dos cookies mostraram uma remoção por SUBSTITUIÇÃO do cookie anterior seguida da reposição INSERIDO para a mesma identidade de cookie.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause. The cookie identity was already present only because the snapshot reply overtook this live change; the change remains ADDED.</source>
        <translation>Os sinais dos cookies indicaram a causa INSERIDO. A identidade do cookie já estava presente apenas porque a resposta do instantâneo ultrapassou esta alteração em direto; a alteração continua ADICIONADO.</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause for a new cookie identity.</source>
        <translation>Os sinais dos cookies indicaram a causa INSERIDO para uma nova identidade de cookie.</translation>
    </message>
    <message>
        <source>The cookie signals reported INSERTED_NO_CHANGE_OVERWRITE; the stored cookie did not change and is not classified as removed.</source>
        <translation>Os sinais dos cookies indicaram INSERIDO SEM ALTERAÇÃO NA SUBSTITUIÇÃO; o cookie guardado não mudou e não é classificado como removido.</translation>
    </message>
    <message>
        <source>The cookie signals reported a cookie removal classified as %1.</source>
        <extracomment>%1 is the removal&apos;s cause.</extracomment>
        <translation>Os sinais dos cookies indicaram uma remoção de cookie classificada como %1.</translation>
    </message>
    <message>
        <source>An OVERWRITE removal had no INSERTED replacement before recorder finalization and was retained as an unpaired removal.</source>
        <translation>Uma remoção por SUBSTITUIÇÃO não teve reposição INSERIDO antes da finalização do registo e ficou guardada como remoção sem par.</translation>
    </message>
    <message>
        <source>Cookie was present in the startup snapshot, but an overlapping live change for the same cookie identity was already observed. The snapshot item is retained without rolling back the live recorder state.</source>
        <translation>O cookie estava no instantâneo de arranque, mas já tinha sido observada uma alteração em direto sobreposta para a mesma identidade de cookie. O item do instantâneo fica guardado sem reverter o estado em direto do registo.</translation>
    </message>
    <message>
        <source>Cookie was returned by the completed startup snapshot.</source>
        <translation>O cookie foi devolvido pelo instantâneo de arranque concluído.</translation>
    </message>
    <message>
        <source>The startup cookie snapshot callback reported failure; live change capture remains active.</source>
        <translation>A chamada de retorno do instantâneo de cookies no arranque indicou uma falha; a captura das alterações em direto continua ativa.</translation>
    </message>
    <message>
        <source>The live listener is registered before snapshot retrieval, so there is no capture gap. Snapshot replies and live changes may overlap; overlapping snapshot rows never replace live state.</source>
        <translation>O recetor em direto é registado antes de obter o instantâneo, por isso não há lacunas na captura. As respostas do instantâneo e as alterações em direto podem sobrepor-se; as linhas sobrepostas do instantâneo nunca substituem o estado em direto.</translation>
    </message>
    <message>
        <source>INSERTED</source>
        <translation>INSERIDO</translation>
    </message>
    <message>
        <source>EXPLICIT</source>
        <translation>EXPLÍCITO</translation>
    </message>
    <message>
        <source>UNKNOWN_DELETION</source>
        <translation>ELIMINAÇÃO DESCONHECIDA</translation>
    </message>
    <message>
        <source>OVERWRITE</source>
        <translation>SUBSTITUIÇÃO</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>EXPIRADO</translation>
    </message>
    <message>
        <source>EVICTED</source>
        <translation>DESPEJADO</translation>
    </message>
    <message>
        <source>EXPIRED_OVERWRITE</source>
        <translation>EXPIRADO NA SUBSTITUIÇÃO</translation>
    </message>
    <message>
        <source>INSERTED_NO_CHANGE_OVERWRITE</source>
        <translation>INSERIDO SEM ALTERAÇÃO NA SUBSTITUIÇÃO</translation>
    </message>
    <message>
        <source>chromium-canonical-cookie</source>
        <translation>cookie canónico do Chromium</translation>
    </message>
    <message>
        <source>reduced-qt-qnetworkcookie</source>
        <translation>cookie reduzido do Qt (QNetworkCookie)</translation>
    </message>
    <message>
        <source>chromium-original-bytes</source>
        <translation>bytes originais do Chromium</translation>
    </message>
    <message>
        <source>qt-string-reencoded-utf8</source>
        <translation>recodificado pelo Qt em UTF-8</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-snapshot</source>
        <translation>instantâneo dos cookies do Chromium (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-api</source>
        <translation>interface dos cookies do Chromium (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-public-api</source>
        <translation>interface pública dos cookies do Qt (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>canonical-cookie-snapshot</source>
        <translation>instantâneo dos cookies do Chromium</translation>
    </message>
    <message>
        <source>exact-chromium-change-cause</source>
        <translation>causa exata da alteração segundo o Chromium</translation>
    </message>
    <message>
        <source>best-effort-qt-cookie-signals</source>
        <translation>aproximação a partir dos sinais dos cookies do Qt</translation>
    </message>
</context>
<context>
    <name>CustodyEvent</name>
    <message>
        <source>Quorvex Version: %1</source>
        <translation>Versão do Quorvex: %1</translation>
    </message>
    <message>
        <source>Device mirroring of %1 ended: the device sent no valid control message (%2)</source>
        <extracomment>%1 is the device&apos;s serial number, %2 the reason.</extracomment>
        <translation>O espelhamento do dispositivo %1 terminou: o dispositivo não enviou nenhuma mensagem de controlo válida (%2)</translation>
    </message>
    <message>
        <source>Automatic cookie consent: %1; search timeout: 5 seconds; scope: acquisition domain</source>
        <extracomment>%1 is the chosen action (&quot;Accept all&quot;, &quot;Reject all&quot; or &quot;Disabled&quot;).</extracomment>
        <translation>Consentimento automático de cookies: %1; tempo de procura: 5 segundos; âmbito: domínio da aquisição</translation>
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
        <source>Recording Started</source>
        <translation>Gravação iniciada</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Gravação terminada</translation>
    </message>
    <message>
        <source>Recording Start failed</source>
        <translation>Falha ao iniciar a gravação</translation>
    </message>
    <message>
        <source>Device %1 connected</source>
        <extracomment>%1 is the device&apos;s serial number.</extracomment>
        <translation>Dispositivo %1 ligado</translation>
    </message>
    <message>
        <source>Acquisition ID: %1</source>
        <translation>ID da aquisição: %1</translation>
    </message>
    <message>
        <source>Acquisition Name: %1</source>
        <translation>Nome da aquisição: %1</translation>
    </message>
    <message>
        <source>Acquisition Type: %1</source>
        <translation>Tipo de aquisição: %1</translation>
    </message>
    <message>
        <source>Process: %1; Window title: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 its window&apos;s title.</extracomment>
        <translation>Processo: %1; título da janela: %2</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920x1080&quot;).</extracomment>
        <translation>Monitor: %1; resolução: %2 px</translation>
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
        <translation>Iniciada em: %1</translation>
    </message>
    <message>
        <source>User Agent: %1</source>
        <translation>Agente de utilizador: %1</translation>
    </message>
    <message>
        <source>Content Language: %1</source>
        <translation>Idioma do conteúdo: %1</translation>
    </message>
    <message>
        <source>Secure download (manual downloads only): %1</source>
        <translation>Transferência segura (apenas transferências manuais): %1</translation>
    </message>
    <message>
        <source>Video Recording: %1</source>
        <translation>Gravação de vídeo: %1</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP): %1</source>
        <translation>Captura do tráfego de rede do sistema (PCAP): %1</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR): %1</source>
        <translation>Captura do tráfego de rede da aplicação (HAR): %1</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog): %1</source>
        <translation>Auditoria de rede do Chromium (NetLog): %1</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp: %1</source>
        <translation>Carimbo temporal das provas em tempo real: %1</translation>
    </message>
    <message>
        <source>Save Each Evidence Report Online: %1</source>
        <translation>Guardar cada relatório de prova online: %1</translation>
    </message>
    <message>
        <source>Automatic Tests: %1</source>
        <translation>Testes automáticos: %1</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data: %1</source>
        <translation>Obter dados WHOIS: %1</translation>
    </message>
    <message>
        <source>Save System Info %1</source>
        <translation>Guardar informações do sistema: %1</translation>
    </message>
    <message>
        <source>Save Certificates %1</source>
        <translation>Guardar certificados: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline %1</source>
        <translation>Cronologia dos certificados TLS: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection %1</source>
        <translation>Recolha avançada de recursos: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection %1</source>
        <translation>Recolha avançada de cookies: %1</translation>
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
        <translation>Seguro com alternativa</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>Apenas seguro</translation>
    </message>
    <message>
        <source>Secure With Fallback
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Seguro com alternativa
%1</translation>
    </message>
    <message>
        <source>Secure Only
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>Apenas seguro
%1</translation>
    </message>
    <message>
        <source>Exit Country: %1: %2</source>
        <extracomment>%1 is the country, %2 the public IP address.</extracomment>
        <translation>País de saída: %1: %2</translation>
    </message>
    <message>
        <source>User navigated to page</source>
        <translation>O utilizador abriu uma página</translation>
    </message>
    <message>
        <source>Browser Navigation Requested</source>
        <translation>Navegação pedida pelo navegador</translation>
    </message>
    <message>
        <source>Page load succeeded</source>
        <translation>Página carregada com êxito</translation>
    </message>
    <message>
        <source>User agent changed</source>
        <translation>Agente de utilizador alterado</translation>
    </message>
    <message>
        <source>User agent changed (Split)</source>
        <translation>Agente de utilizador alterado (vista dividida)</translation>
    </message>
    <message>
        <source>Automatic cookie consent click; requested action: %1; rule: %2; control: %3</source>
        <extracomment>%1 is the requested action, %2 the rule, %3 the page&apos;s control.</extracomment>
        <translation>Clique automático de consentimento de cookies; ação pedida: %1; regra: %2; controlo: %3</translation>
    </message>
    <message>
        <source>Autoscroll options selected: Mode: %1; Scroll only: %2; Page shots: %3; Source code: %4; Expand comments/replies: %5; Download documents: %6; Scroll direction: %7; Close acquisition when done: %8</source>
        <extracomment>%1 is &quot;Element&quot; or &quot;Page&quot;; %2 to %6 and %8 are &quot;Yes&quot; or &quot;No&quot;; %7 is the direction.</extracomment>
        <translation>Opções de deslocamento automático escolhidas: modo: %1; apenas deslocar: %2; capturas de página: %3; código-fonte: %4; expandir comentários/respostas: %5; transferir documentos: %6; sentido do deslocamento: %7; fechar a aquisição no fim: %8</translation>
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
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <extracomment>A scroll direction of no known kind; %1 is its number.</extracomment>
        <translation>Desconhecido (%1)</translation>
    </message>
    <message>
        <source>User pressed Screenshot</source>
        <translation>O utilizador premiu «Captura de ecrã»</translation>
    </message>
    <message>
        <source>User pressed Manual Screenshot</source>
        <translation>O utilizador premiu «Captura de ecrã manual»</translation>
    </message>
    <message>
        <source>User pressed Pageshot</source>
        <translation>O utilizador premiu «Captura de página»</translation>
    </message>
    <message>
        <source>User pressed Download</source>
        <translation>O utilizador premiu «Transferir»</translation>
    </message>
    <message>
        <source>User pressed Page Auto-scroll</source>
        <translation>O utilizador premiu «Deslocamento automático da página»</translation>
    </message>
    <message>
        <source>User pressed Frame Auto-scroll</source>
        <translation>O utilizador premiu «Deslocamento automático do quadro»</translation>
    </message>
    <message>
        <source>User pressed Web Crawler</source>
        <translation>O utilizador premiu «Rastreador web»</translation>
    </message>
    <message>
        <source>User pressed Go To URL</source>
        <translation>O utilizador premiu «Ir para o URL»</translation>
    </message>
    <message>
        <source>User pressed Change UA</source>
        <translation>O utilizador premiu «Alterar agente de utilizador»</translation>
    </message>
    <message>
        <source>User pressed Back</source>
        <translation>O utilizador premiu «Retroceder»</translation>
    </message>
    <message>
        <source>User pressed Forward</source>
        <translation>O utilizador premiu «Avançar»</translation>
    </message>
    <message>
        <source>User pressed Support %1</source>
        <extracomment>%1 is the support request&apos;s title.</extracomment>
        <translation>O utilizador premiu «Suporte»: %1</translation>
    </message>
    <message>
        <source>User pressed Stop Acquisition</source>
        <translation>O utilizador premiu «Parar aquisição»</translation>
    </message>
    <message>
        <source>User pressed download video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>O utilizador premiu «Transferir vídeo»</translation>
    </message>
    <message>
        <source>User pressed check video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>O utilizador premiu «Verificar vídeo»</translation>
    </message>
    <message>
        <source>User pressed Search %1 - %2</source>
        <extracomment>%1 and %2 are the ends of the searched period.</extracomment>
        <translation>O utilizador premiu «Procurar»: %1 - %2</translation>
    </message>
    <message>
        <source>Autoscroll interrupted by the user</source>
        <translation>Deslocamento automático interrompido pelo utilizador</translation>
    </message>
    <message>
        <source>Crawler interrupted by the user</source>
        <translation>Rastreio interrompido pelo utilizador</translation>
    </message>
    <message>
        <source>Mail loading canceled by the user</source>
        <translation>Carregamento dos e-mails cancelado pelo utilizador</translation>
    </message>
    <message>
        <source>Mail download interrupted by the user</source>
        <translation>Transferência dos e-mails interrompida pelo utilizador</translation>
    </message>
    <message>
        <source>User opened Web Archive</source>
        <translation>O utilizador abriu o arquivo web</translation>
    </message>
    <message>
        <source>User opened Acquisition Information</source>
        <translation>O utilizador abriu as informações da aquisição</translation>
    </message>
    <message>
        <source>User opened an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>O utilizador abriu um instantâneo arquivado | %1</translation>
    </message>
    <message>
        <source>User compared the current page with an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>O utilizador comparou a página atual com um instantâneo arquivado | %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture UTC: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time, %4 the replay&apos;s address.</extracomment>
        <translation>Fornecedor: %1 | URL original: %2 | Captura UTC: %3 | URL de reprodução: %4</translation>
    </message>
    <message>
        <source>User searched %1 | %2</source>
        <extracomment>%1 is the web archive; %2 describes the search.</extracomment>
        <translation>O utilizador pesquisou em %1 | %2</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | From UTC: %3 | To UTC: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 and %4 the ends of the period.</extracomment>
        <translation>Fornecedor: %1 | URL original: %2 | De UTC: %3 | Até UTC: %4</translation>
    </message>
    <message>
        <source>Crawl stopped: the page %1 could not be captured (%2)</source>
        <extracomment>%1 is the address of the page, %2 the reason.</extracomment>
        <translation>Rastreio parado: não foi possível capturar a página %1 (%2)</translation>
    </message>
    <message>
        <source>Crawler skipped file download: %1</source>
        <extracomment>%1 is the file&apos;s address.</extracomment>
        <translation>O rastreador ignorou a transferência de um ficheiro: %1</translation>
    </message>
    <message>
        <source>Browser zoom reset to 100% before page capture</source>
        <translation>Zoom do navegador reposto a 100% antes da captura da página</translation>
    </message>
    <message>
        <source>ScreenShot taken (PNG)</source>
        <translation>Captura de ecrã tirada (PNG)</translation>
    </message>
    <message>
        <source>PageShot taken (PNG)</source>
        <translation>Captura de página tirada (PNG)</translation>
    </message>
    <message>
        <source>Page source saved</source>
        <translation>Código-fonte da página guardado</translation>
    </message>
    <message>
        <source>Page source saved as MHTML</source>
        <translation>Código-fonte da página guardado como MHTML</translation>
    </message>
    <message>
        <source>Page source saved as the served document</source>
        <translation>Código-fonte da página guardado como o documento servido</translation>
    </message>
    <message>
        <source>Evidence summary saved (JSON)</source>
        <translation>Resumo da prova guardado (JSON)</translation>
    </message>
    <message>
        <source>Evidence cancelled - Error not enough Disk Space</source>
        <translation>Prova cancelada - erro: espaço em disco insuficiente</translation>
    </message>
    <message>
        <source>Video downloaded</source>
        <translation>Vídeo transferido</translation>
    </message>
    <message>
        <source>Video evidence failed: no video was downloaded.</source>
        <translation>A prova de vídeo falhou: não foi transferido nenhum vídeo.</translation>
    </message>
    <message>
        <source>Download as part of evidence</source>
        <translation>Transferência como parte da prova</translation>
    </message>
    <message>
        <source>File Download</source>
        <translation>Transferência de ficheiro</translation>
    </message>
    <message>
        <source>No page was shown with the download: it came in a new tab that showed none and was opened by no page still shown; the picture is of that tab</source>
        <translation>Não foi mostrada nenhuma página com a transferência: chegou num separador novo que não mostrava nenhuma e que não foi aberto por nenhuma página ainda mostrada; a imagem é desse separador</translation>
    </message>
    <message>
        <source>Page archive and source not saved: the window of the download (%1) is not observed by the capture</source>
        <extracomment>%1 is the address of the download&apos;s window.</extracomment>
        <translation>Arquivo e código-fonte da página não guardados: a janela da transferência (%1) não é observada pela captura</translation>
    </message>
    <message>
        <source>Mail downloaded</source>
        <translation>E-mail transferido</translation>
    </message>
    <message>
        <source>Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3</source>
        <extracomment>%1 is the mail&apos;s number on the server, %2 its subject, %3 the reason.</extracomment>
        <translation>E-mail não adquirido: ID do e-mail no servidor: %1 Assunto do e-mail: %2 Motivo: %3</translation>
    </message>
    <message>
        <source>Mail download ended: %1 of %2 marked mails not acquired</source>
        <extracomment>%1 of %2 marked mails.</extracomment>
        <translation>Transferência dos e-mails terminada: %1 de %2 e-mails marcados não adquiridos</translation>
    </message>
    <message>
        <source>Evidence hash list saved</source>
        <translation>Lista de hashes da prova guardada</translation>
    </message>
    <message>
        <source>Evidence archive saved</source>
        <translation>Arquivo da prova guardado</translation>
    </message>
    <message>
        <source>Local evidence report saved (PDF)</source>
        <translation>Relatório local da prova guardado (PDF)</translation>
    </message>
    <message>
        <source>Local evidence report saved (JSON)</source>
        <translation>Relatório local da prova guardado (JSON)</translation>
    </message>
    <message>
        <source>Evidence report saved (PDF)</source>
        <translation>Relatório da prova guardado (PDF)</translation>
    </message>
    <message>
        <source>Evidence report saved (JSON)</source>
        <translation>Relatório da prova guardado (JSON)</translation>
    </message>
    <message>
        <source>Evidence report missing (PDF): the report service could not make it: %1</source>
        <extracomment>%1 is the report service&apos;s reason.</extracomment>
        <translation>Falta o relatório da prova (PDF): o serviço de relatórios não o conseguiu criar: %1</translation>
    </message>
    <message>
        <source>no report file</source>
        <translation>nenhum ficheiro de relatório</translation>
    </message>
    <message>
        <source>Evidence archive summary saved (JSON)</source>
        <translation>Resumo do arquivo da prova guardado (JSON)</translation>
    </message>
    <message>
        <source>Evidence timestamped</source>
        <translation>Carimbo temporal da prova aplicado</translation>
    </message>
    <message>
        <source>Evidence package saved</source>
        <translation>Pacote da prova guardado</translation>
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
        <translation>Mapa do site guardado</translation>
    </message>
    <message>
        <source>Image Resource Saved</source>
        <translation>Recurso de imagem guardado</translation>
    </message>
    <message>
        <source>Social post metadata saved</source>
        <translation>Metadados da publicação social guardados</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>%1 summary saved (JSON)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>Resumo de %1 guardado (JSON)</translation>
    </message>
    <message>
        <source>Completed Scroll: The evidence collection concluded successfully after scrolling to the end of the page.</source>
        <translation>Deslocamento concluído: a recolha da prova terminou com êxito após deslocar até ao fim da página.</translation>
    </message>
    <message>
        <source>JavaScript Unresponsive: The JavaScript execution became unresponsive, leading to termination.</source>
        <translation>JavaScript sem resposta: a execução de JavaScript deixou de responder, o que levou ao encerramento.</translation>
    </message>
    <message>
        <source>Renderer Crash: The rendering engine encountered an unexpected error and crashed.</source>
        <translation>Falha do renderizador: o motor de renderização encontrou um erro inesperado e falhou.</translation>
    </message>
    <message>
        <source>User Cancellation: The user manually stopped the evidence collection process.</source>
        <translation>Cancelamento pelo utilizador: o utilizador parou manualmente a recolha da prova.</translation>
    </message>
    <message>
        <source>Lack of space: Quorvex, to preserve the evidence, stopped the acquisition due to limited disk space available</source>
        <translation>Falta de espaço: para preservar a prova, o Quorvex parou a aquisição por falta de espaço em disco disponível</translation>
    </message>
    <message>
        <source>Capture stopped: the original page or selected content changed or could not be verified. Only previously captured data was preserved. [%1]</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Captura parada: a página original ou o conteúdo escolhido mudou ou não pôde ser verificado. Apenas os dados capturados anteriormente foram preservados. [%1]</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process.</source>
        <translation>Encerramento pelo utilizador: o utilizador terminou manualmente a aquisição.</translation>
    </message>
    <message>
        <source>Acquisition closed by user after a low disk space warning.</source>
        <translation>Aquisição fechada pelo utilizador após um aviso de pouco espaço em disco.</translation>
    </message>
    <message>
        <source>Auto-Close Post-Acquisition: The system automatically closed the session after completing the acquisition.</source>
        <translation>Fecho automático após a aquisição: o sistema fechou automaticamente a sessão ao concluir a aquisição.</translation>
    </message>
    <message>
        <source>Device screen recording failed: %1 could not be written completely</source>
        <extracomment>%1 is the device&apos;s file.</extracomment>
        <translation>A gravação do ecrã do dispositivo falhou: não foi possível escrever %1 por completo</translation>
    </message>
    <message>
        <source>The acquisition was closed while %1 response(s) were still loading: each is recorded as cut by the close, with the bytes received until then</source>
        <extracomment>%1 is a number of responses, or &quot;an unknown number of&quot;.</extracomment>
        <translation>A aquisição foi fechada enquanto %1 resposta(s) ainda estavam a carregar: cada uma é registada como cortada pelo fecho, com os bytes recebidos até então</translation>
    </message>
    <message>
        <source>an unknown number of</source>
        <translation>um número desconhecido de</translation>
    </message>
    <message>
        <source>Application network acquisition finalized (HAR 1.2): %1 entries</source>
        <extracomment>%1 is the number of entries.</extracomment>
        <translation>Captura do tráfego de rede da aplicação finalizada (HAR 1.2): %1 entradas</translation>
    </message>
    <message>
        <source>Application network acquisition (HAR) finalization failed: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>A finalização da captura do tráfego de rede da aplicação (HAR) falhou: %1</translation>
    </message>
    <message>
        <source>Browser cookie database finalized (SQLite)</source>
        <translation>Base de dados de cookies do navegador finalizada (SQLite)</translation>
    </message>
    <message>
        <source>Browser cookie %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>A finalização da %1 de cookies do navegador falhou: %2</translation>
    </message>
    <message>
        <source>Browser TLS certificate database finalized (SQLite)</source>
        <translation>Base de dados de certificados TLS do navegador finalizada (SQLite)</translation>
    </message>
    <message>
        <source>Browser TLS certificate %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>A finalização da %1 de certificados TLS do navegador falhou: %2</translation>
    </message>
    <message>
        <source>database (SQLite)</source>
        <translation>base de dados (SQLite)</translation>
    </message>
    <message>
        <source>finalized output file is missing</source>
        <translation>falta o ficheiro de saída finalizado</translation>
    </message>
    <message>
        <source>Session Closed</source>
        <translation>Sessão fechada</translation>
    </message>
    <message>
        <source>Traffic store stopped writing at %1: %2. Request and response bodies from then on are not stored.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>O armazenamento do tráfego deixou de escrever às %1: %2. Os corpos dos pedidos e das respostas a partir de então não são guardados.</translation>
    </message>
    <message>
        <source>Tab not captured from %1 (%2): %3. Its requests and responses are not in the HAR.</source>
        <extracomment>%1 is the time, %2 the tab&apos;s address, %3 the reason.</extracomment>
        <translation>Separador não capturado desde %1 (%2): %3. Os seus pedidos e respostas não estão no HAR.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark reported at %1 that it captures; the network traffic dump holds no traffic from before that time.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>Aviso PCAP: o tshark indicou às %1 que está a capturar; o registo do tráfego de rede não contém tráfego anterior a esse momento.</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark did not report within %1 ms that it captures; the browser session started at %2 without waiting longer, so the network traffic dump may lack the first requests of the session.</source>
        <extracomment>%1 is a number of milliseconds, %2 the time.</extracomment>
        <translation>Aviso PCAP: o tshark não indicou em %1 ms que está a capturar; a sessão do navegador começou às %2 sem esperar mais, pelo que ao registo do tráfego de rede podem faltar os primeiros pedidos da sessão.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2 The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>Erro PCAP: a captura do tráfego de rede do sistema terminou antes do tempo, às %1: %2 O registo do tráfego de rede contém apenas o tráfego até então.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>Erro PCAP: o tráfego de rede do sistema não foi capturado; a captura falhou às %1: %2</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2. The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Erro PCAP: a captura do tráfego de rede do sistema terminou antes do tempo, às %1: %2. O registo do tráfego de rede contém apenas o tráfego até então.</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>Erro PCAP: o tráfego de rede do sistema não foi capturado; a captura falhou às %1: %2.</translation>
    </message>
    <message>
        <source>Welcome %1!</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>Bem-vindo, %1!</translation>
    </message>
    <message>
        <source>Investigator: %1</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>Investigador: %1</translation>
    </message>
    <message>
        <source>Page load refused for its certificate: %1</source>
        <extracomment>%1 is the engine&apos;s error (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202)&quot;).</extracomment>
        <translation>Carregamento da página recusado pelo seu certificado: %1</translation>
    </message>
    <message>
        <source>Page load failed: %1</source>
        <extracomment>%1 is the engine&apos;s error, or &quot;HTTP status 404&quot;.</extracomment>
        <translation>O carregamento da página falhou: %1</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>Estado HTTP %1</translation>
    </message>
    <message>
        <source>Tab opened by a link; opener: %1</source>
        <translation>Separador aberto por uma ligação; página de origem: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page&apos;s script; opener: %1</source>
        <translation>Separador aberto pelo script da página; página de origem: %1</translation>
    </message>
    <message>
        <source>Tab opened by the page, by a link or its script; opener: %1</source>
        <translation>Separador aberto pela página, por uma ligação ou pelo seu script; página de origem: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user from a link&apos;s menu; opener: %1</source>
        <translation>Separador aberto pelo utilizador a partir do menu de uma ligação; página de origem: %1</translation>
    </message>
    <message>
        <source>Tab opened by the user</source>
        <translation>Separador aberto pelo utilizador</translation>
    </message>
    <message>
        <source>Tab closed by itself: it only carried a download; opener: %1</source>
        <translation>O separador fechou-se sozinho: só continha uma transferência; página de origem: %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Stands for the opener of a tab that no page opened.</extracomment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Save System Info: %1</source>
        <translation>Guardar informações do sistema: %1</translation>
    </message>
    <message>
        <source>Save Certificates: %1</source>
        <translation>Guardar certificados: %1</translation>
    </message>
    <message>
        <source>TLS certificate timeline: %1</source>
        <translation>Cronologia dos certificados TLS: %1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection: %1</source>
        <translation>Recolha avançada de recursos: %1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection: %1</source>
        <translation>Recolha avançada de cookies: %1</translation>
    </message>
    <message>
        <source>System network traffic dump finalized (PCAPNG): %1</source>
        <extracomment>%1 is the packet capture&apos;s file name.</extracomment>
        <translation>Registo do tráfego de rede do sistema finalizado (PCAPNG): %1</translation>
    </message>
    <message>
        <source>Session video recording finalized: %1</source>
        <extracomment>%1 is the video file&apos;s name.</extracomment>
        <translation>Gravação de vídeo da sessão finalizada: %1</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots não guardado: o site não tem nenhum (%1)</translation>
    </message>
    <message>
        <source>Robots file not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots não guardado: %1</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Mapa do site não guardado: o site não tem nenhum (%1)</translation>
    </message>
    <message>
        <source>SiteMap not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Mapa do site não guardado: %1</translation>
    </message>
    <message>
        <source>the site did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>o site não respondeu em %1 ms</translation>
    </message>
    <message>
        <source>network error %1</source>
        <extracomment>%1 is Qt&apos;s name of the network error (&quot;ConnectionRefusedError&quot;).</extracomment>
        <translation>erro de rede %1</translation>
    </message>
    <message>
        <source>the page&apos;s address names no web site</source>
        <translation>o endereço da página não indica nenhum site</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1</source>
        <translation>Vídeo gravado sem som: %1</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online: %1</source>
        <translation>Guardar cada relatório de prova online: %1</translation>
    </message>
    <message>
        <source>WhoIs saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>WHOIS guardado (resposta das %1)</translation>
    </message>
    <message>
        <source>Robots saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Robots guardado (resposta das %1)</translation>
    </message>
    <message>
        <source>SiteMap saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Mapa do site guardado (resposta das %1)</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots não guardado: o site não tem nenhum (%1, resposta das %2)</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Mapa do site não guardado: o site não tem nenhum (%1, resposta das %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>Robots não guardado: o site não tem nenhum (%1, resposta das %2)</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>Robots não guardado: o site não tem nenhum (%1)</translation>
    </message>
    <message>
        <source>Robots not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>Robots não guardado: %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time with its zone, %4 the replay&apos;s address.</extracomment>
        <translation>Fornecedor: %1 | URL original: %2 | Captura: %3 | URL de reprodução: %4</translation>
    </message>
    <message>
        <source>Session end incomplete: the browser did not finish ending the session within %1 seconds of the request to end it; what it had not written by then is missing</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>Fim de sessão incompleto: o navegador não terminou de fechar a sessão nos %1 segundos seguintes ao pedido para a terminar; falta o que não tinha escrito até então</translation>
    </message>
    <message>
        <source>Termination from Outside: The acquisition process was ended from outside; cause: %1.</source>
        <extracomment>%1 is what ended it: a signal&apos;s name (SIGTERM, SIGHUP, SIGINT) or &quot;another program destroyed the acquisition window&quot;.</extracomment>
        <translation>Encerramento a partir do exterior: a aquisição foi terminada a partir do exterior; causa: %1.</translation>
    </message>
    <message>
        <source>another program destroyed the acquisition window</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>outro programa destruiu a janela de aquisição</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of evidence %2 could not be saved: %3</source>
        <extracomment>%1 is what was captured (&quot;screenshot&quot;, &quot;page shot (right side)&quot;), %2 the evidence&apos;s id, %3 the system&apos;s reason with its full stop.</extracomment>
        <translation>Erro de captura: não foi possível guardar %1 da prova %2: %3</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>a captura de ecrã</translation>
    </message>
    <message>
        <source>region shot</source>
        <translation>a captura de região</translation>
    </message>
    <message>
        <source>page shot</source>
        <translation>a captura de página</translation>
    </message>
    <message>
        <source>page source</source>
        <translation>o código-fonte da página</translation>
    </message>
    <message>
        <source>autoscroll capture</source>
        <translation>a captura com deslocamento automático</translation>
    </message>
    <message>
        <source>video</source>
        <translation>o vídeo</translation>
    </message>
    <message>
        <source>downloaded file</source>
        <translation>o ficheiro transferido</translation>
    </message>
    <message>
        <source>%1 (left side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>%1 (lado esquerdo)</translation>
    </message>
    <message>
        <source>%1 (right side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>%1 (lado direito)</translation>
    </message>
    <message>
        <source>Auto-Close After Failed Capture: The system automatically closed the session; the acquisition is incomplete, as a capture could not be saved.</source>
        <translation>Fecho automático após uma captura falhada: o sistema fechou automaticamente a sessão; a aquisição está incompleta, pois não foi possível guardar uma captura.</translation>
    </message>
    <message>
        <source>the chain of custody could not record %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>a cadeia de custódia não conseguiu registar %1</translation>
    </message>
    <message>
        <source>the file %1 is missing or empty</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>o ficheiro %1 está em falta ou vazio</translation>
    </message>
    <message>
        <source>the page archive could not be written</source>
        <translation>não foi possível escrever o arquivo da página</translation>
    </message>
    <message>
        <source>the case manager ended</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>o gestor de casos terminou</translation>
    </message>
    <message>
        <source>Case Manager Ended: the case manager ended at %1, while the acquisition ran; what was captured is kept, and the case manager seals the acquisition as interrupted at its next start.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>Gestor de casos terminado: o gestor de casos terminou às %1, enquanto a aquisição decorria; o que foi capturado é mantido, e o gestor de casos sela a aquisição como interrompida no próximo início.</translation>
    </message>
    <message>
        <source>Interrupted Acquisition: the case manager ended before it sealed the acquisition: %1. The acquisition was sealed as interrupted when the case manager started again, at %2.</source>
        <extracomment>%1 is why (one of the three texts that follow), %2 the time of the sealing.</extracomment>
        <translation>Aquisição interrompida: o gestor de casos terminou antes de selar a aquisição: %1. A aquisição foi selada como interrompida quando o gestor de casos voltou a iniciar, às %2.</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser ended the session in order</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>terminou enquanto o navegador estava em execução, e o navegador terminou a sessão em ordem</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser did not end the session in order: what it had not written by then is missing</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>terminou enquanto o navegador estava em execução, e o navegador não terminou a sessão em ordem: falta o que não tinha escrito até então</translation>
    </message>
    <message>
        <source>it ended after the browser had ended the session, while it sealed the acquisition</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>terminou depois de o navegador ter terminado a sessão, enquanto selava a aquisição</translation>
    </message>
    <message>
        <source>Evidence File Removed: this file of evidence %1 was removed, because the evidence could not be completed: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why the evidence was not completed, with its full stop.</extracomment>
        <translation>Ficheiro da prova removido: este ficheiro da prova %1 foi removido porque não foi possível concluir a prova: %2</translation>
    </message>
    <message>
        <source>Logged in to %1 %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 the server&apos;s address and port (&quot;127.0.0.1:993&quot;).</extracomment>
        <translation>Sessão iniciada em %1 %2</translation>
    </message>
    <message>
        <source>Mail login to %1 refused: %2 The server answered: %3</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 why the server refused the login, %3 the server&apos;s answer as sent.</extracomment>
        <translation>Início de sessão de e-mail em %1 recusado: %2 Resposta do servidor: %3</translation>
    </message>
    <message>
        <source>Mail connection to %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>A ligação de e-mail a %1 falhou: %2</translation>
    </message>
    <message>
        <source>Mail search on %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>A pesquisa de e-mail em %1 falhou: %2</translation>
    </message>
    <message>
        <source>Dump Images: %1</source>
        <translation>Extrair imagens: %1</translation>
    </message>
    <message>
        <source>Download Video: %1</source>
        <translation>Transferir vídeo: %1</translation>
    </message>
    <message>
        <source>downloaded file %1 (%2)</source>
        <extracomment>%1 is the file&apos;s name as the page offered it, %2 the address it came from.</extracomment>
        <translation>o ficheiro transferido %1 (%2)</translation>
    </message>
    <message>
        <source>Browser TLS key log finalized: %1</source>
        <extracomment>%1 is the file name of the browser&apos;s TLS key log (the keys that decrypt the captured traffic).</extracomment>
        <translation>Registo de chaves TLS do navegador finalizado: %1</translation>
    </message>
    <message>
        <source>Chromium NetLog finalized (JSON): %1</source>
        <extracomment>%1 is the file name of the browser engine&apos;s network log.</extracomment>
        <translation>NetLog do Chromium finalizado (JSON): %1</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1.</source>
        <extracomment>%1 is why (a text of RecordingSoundText).</extracomment>
        <translation>Vídeo gravado sem som: %1.</translation>
    </message>
    <message>
        <source>%1 of the engine&apos;s error page for %2: the page did not load: %3</source>
        <extracomment>%1 is what was taken (&quot;ScreenShot taken (PNG)&quot;, &quot;PageShot taken (PNG)&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>%1 da página de erro do motor do navegador para %2: a página não foi carregada: %3</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 why the connection ended.</extracomment>
        <translation>Transferência dos e-mails de %1 terminada antes do tempo, %2 de %3 e-mails marcados não adquiridos: %4</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: the server refused the login: %4 The server answered: %5</source>
        <translation>Transferência dos e-mails de %1 terminada antes do tempo, %2 de %3 e-mails marcados não adquiridos: o servidor recusou o início de sessão: %4 Resposta do servidor: %5</translation>
    </message>
    <message>
        <source>The download was stopped before it.</source>
        <translation>A transferência foi parada antes dele.</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>A transferência terminou antes do tempo.</translation>
    </message>
    <message>
        <source>User pressed Search End Date: %1 - Start Date: %2</source>
        <extracomment>%1 is the end of the searched period, %2 its start.</extracomment>
        <translation>O utilizador premiu «Procurar»: Data de fim: %1 - Data de início: %2</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of %2 could not be taken: the page did not load: %3</source>
        <extracomment>%1 is what would have been captured (&quot;screenshot&quot;, &quot;page shot&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>Erro de captura: não foi possível tirar %1 de %2: a página não foi carregada: %3</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine sent a request for the file again by itself; the download was given up, and the answer to that request is not part of the evidence.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason (its own words).</extracomment>
        <translation>Transferência pedida novamente: depois de terminar a transferência de %1 (%2), o motor web voltou a pedir o ficheiro por si próprio; a transferência foi abandonada, e a resposta a esse pedido não faz parte da prova.</translation>
    </message>
    <message>
        <source>the case manager was asked to end: %1</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;. %1 is what asked the case manager to end: a signal&apos;s name (SIGINT, SIGTERM, SIGHUP) or &quot;its main window was closed&quot;.</extracomment>
        <translation>foi pedido ao gestor de casos que terminasse: %1</translation>
    </message>
    <message>
        <source>its main window was closed</source>
        <extracomment>Stands for %1 of &quot;the case manager was asked to end: %1&quot;.</extracomment>
        <translation>a sua janela principal foi fechada</translation>
    </message>
    <message>
        <source>the acquisition window was closed</source>
        <extracomment>What ended a session whose window the person closed (the window manager&apos;s close, Alt+F4): the cause of the session&apos;s end and of a download it cut off.</extracomment>
        <translation>a janela de aquisição foi fechada</translation>
    </message>
    <message>
        <source>Video recorded without a picture: the recording ended before its first frame was taken.</source>
        <translation>Vídeo gravado sem imagem: a gravação terminou antes de ser captado o seu primeiro fotograma.</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process; cause: %1.</source>
        <extracomment>%1 is how the person ended it: &quot;the acquisition window was closed&quot;.</extracomment>
        <translation>Encerramento pelo utilizador: o utilizador terminou manualmente a aquisição; causa: %1.</translation>
    </message>
    <message>
        <source>Capture Error: the video of evidence %1 could not be downloaded: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why, with its full stop (&quot;yt-dlp: Unable to download webpage: HTTP Error 404: Not Found.&quot;).</extracomment>
        <translation>Erro de captura: não foi possível transferir o vídeo da prova %1: %2</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4 The server answered: %5</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 the sentence of why the server refused the login, %5 the server&apos;s answer as sent.</extracomment>
        <translation>Transferência dos e-mails de %1 terminada antes do tempo, %2 de %3 e-mails marcados não adquiridos: %4 Resposta do servidor: %5</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>A transferência dos e-mails de %1 em %2 adquiriu %3 dos %4 e-mails que transferências anteriores não tinham adquirido; %5 continuam não adquiridos</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine began a request for the file again by itself; %3, so whether that request reached the server is not known; the download was given up.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason for the end of the transfer (its own words), %3 what became of the request (&quot;it failed before any answer came (…)&quot;, &quot;it was stopped before any answer came&quot;).</extracomment>
        <translation>Transferência pedida novamente: depois de terminar a transferência de %1 (%2), o motor web iniciou por si próprio um novo pedido do ficheiro; %3, pelo que não se sabe se esse pedido chegou ao servidor; a transferência foi abandonada.</translation>
    </message>
    <message>
        <source>it failed before any answer came (%1)</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>falhou antes de chegar qualquer resposta (%1)</translation>
    </message>
    <message>
        <source>it was stopped before any answer came</source>
        <translation>foi parado antes de chegar qualquer resposta</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px; Region: %3 x %4 px, its top-left corner at %5, %6 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920 x 1080&quot;); %3 and %4 are the recorded region&apos;s width and height, %5 and %6 the place of its top-left corner, in pixels from the monitor&apos;s top-left corner.</extracomment>
        <translation>Monitor: %1; resolução: %2 px; região: %3 x %4 px, o seu canto superior esquerdo em %5, %6 px</translation>
    </message>
    <message>
        <source>Web archive search answered | Provider: %1 | Original URL: %2 | Captures listed: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the number of captures listed.</extracomment>
        <translation>Pesquisa no arquivo web respondida | Fornecedor: %1 | URL original: %2 | Capturas listadas: %3</translation>
    </message>
    <message>
        <source>Web archive search failed | Provider: %1 | Original URL: %2 | Reason: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the reason.</extracomment>
        <translation>Pesquisa no arquivo web falhada | Fornecedor: %1 | URL original: %2 | Motivo: %3</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Rastreador</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Rastreador de sites com várias páginas</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Rastreador de sites de produtos com várias páginas</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; links of the same site to visit: %3</source>
        <extracomment>%1 is the crawl&apos;s mode (&quot;Crawler&quot;), %2 the start page, %3 the number of the start page&apos;s links of the same site that the crawl is to visit.</extracomment>
        <translation>Rastreio iniciado: modo: %1; página inicial: %2; ligações do mesmo site a visitar: %3</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; next-page element: class &quot;%3&quot;, text &quot;%4&quot;</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the start page, %3 the class list and %4 the text of the page&apos;s element that leads to the next page.</extracomment>
        <translation>Rastreio iniciado: modo: %1; página inicial: %2; elemento da página seguinte: classe «%3», texto «%4»</translation>
    </message>
    <message>
        <source>Web crawl page %1 (%2) captured as evidence %3</source>
        <extracomment>%1 is the page&apos;s number in the crawl, %2 the crawl&apos;s mode, %3 the evidence&apos;s id.</extracomment>
        <translation>Página %1 do rastreio (%2) capturada como prova %3</translation>
    </message>
    <message>
        <source>Web crawl ended: mode: %1; pages captured: %2; %3</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the number of pages it captured, %3 how it ended (one of the texts that follow).</extracomment>
        <translation>Rastreio terminado: modo: %1; páginas capturadas: %2; %3</translation>
    </message>
    <message>
        <source>no page was left to visit.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>não restava nenhuma página por visitar.</translation>
    </message>
    <message>
        <source>no further page was found.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>não foi encontrada mais nenhuma página.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 did not load within %2 seconds; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 a number of seconds.</extracomment>
        <translation>terminou antes: a página %1 não foi carregada em %2 segundos; as páginas seguintes não foram visitadas.</translation>
    </message>
    <message>
        <source>it was stopped by the user; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>foi parado pelo utilizador; as páginas seguintes não foram visitadas.</translation>
    </message>
    <message>
        <source>it ended early: the page %1 could not be captured (%2); the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 the reason.</extracomment>
        <translation>terminou antes: não foi possível capturar a página %1 (%2); as páginas seguintes não foram visitadas.</translation>
    </message>
    <message>
        <source>it ended early: the session ended; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>terminou antes: a sessão terminou; as páginas seguintes não foram visitadas.</translation>
    </message>
    <message>
        <source>Page source saved: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Código-fonte da página guardado: o seu ficheiro contém a página de erro do motor do navegador para %1: a página não foi carregada: %2</translation>
    </message>
    <message>
        <source>Page source saved as MHTML: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>Código-fonte da página guardado como MHTML: o seu ficheiro contém a página de erro do motor do navegador para %1: a página não foi carregada: %2</translation>
    </message>
    <message>
        <source>Recorded Window Closed: the recorded window (process: %1; window title: %2) was closed at %3; its close ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded window&apos;s program, %2 its title, %3 the time.</extracomment>
        <translation>Janela gravada fechada: a janela gravada (processo: %1; título da janela: %2) foi fechada às %3; o seu fecho terminou a gravação e a aquisição.</translation>
    </message>
    <message>
        <source>Recorded Screen Gone: the recorded monitor %1 could no longer be recorded at %2; this ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded monitor&apos;s name, %2 the time.</extracomment>
        <translation>Ecrã gravado indisponível: o monitor gravado %1 já não pôde ser gravado às %2; isto terminou a gravação e a aquisição.</translation>
    </message>
    <message>
        <source>Web crawl not started: %1</source>
        <extracomment>%1 is why (one of the texts that follow).</extracomment>
        <translation>Rastreio não iniciado: %1</translation>
    </message>
    <message>
        <source>the crawler options were cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>as opções do rastreador foram canceladas.</translation>
    </message>
    <message>
        <source>the crawler options could not be opened.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>não foi possível abrir as opções do rastreador.</translation>
    </message>
    <message>
        <source>the evidence comment was cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>o comentário da prova foi cancelado.</translation>
    </message>
    <message>
        <source>no page was open.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>nenhuma página estava aberta.</translation>
    </message>
    <message>
        <source>another capture began meanwhile.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>entretanto começou outra captura.</translation>
    </message>
    <message>
        <source>no element with a class to click was found under the mouse pointer.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>não foi encontrado sob o ponteiro do rato nenhum elemento com uma classe em que clicar.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded.</source>
        <translation>A sessão terminou antes de o e-mail ser transferido.</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>A sessão terminou antes de o e-mail ser transferido; causa: %1.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded.</source>
        <translation>A sessão terminou antes de os e-mails serem transferidos.</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>A sessão terminou antes de os e-mails serem transferidos; causa: %1.</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired.</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>A transferência dos e-mails de %1 em %2 adquiriu %3 dos %4 e-mails que transferências anteriores não tinham adquirido; %5 continuam não adquiridos.</translation>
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
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Carimbo temporal</translation>
    </message>
    <message>
        <source>Enviromental</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exceção</translation>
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
        <translation>Agente de utilizador</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>Regionshot</source>
        <translation>Captura de região</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Captura de página</translation>
    </message>
    <message>
        <source>PageSource</source>
        <translation>Código-fonte da página</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Hashes</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>FileDownload</source>
        <translation>Transferência de ficheiro</translation>
    </message>
    <message>
        <source>AutoScrollPageSource</source>
        <translation>Código-fonte com deslocamento automático</translation>
    </message>
    <message>
        <source>AutoScrollPageshot</source>
        <translation>Captura de página com deslocamento automático</translation>
    </message>
    <message>
        <source>AutoScrollPageSourcePageshot</source>
        <translation>Código-fonte e captura com deslocamento automático</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSource</source>
        <translation>Código-fonte do elemento com deslocamento automático</translation>
    </message>
    <message>
        <source>DivAutoScrollPageshot</source>
        <translation>Captura do elemento com deslocamento automático</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSourcePageshot</source>
        <translation>Código-fonte e captura do elemento com deslocamento automático</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>Consulta WHOIS</translation>
    </message>
    <message>
        <source>Robots</source>
        <translation>Ficheiro robots.txt</translation>
    </message>
    <message>
        <source>Sitemap</source>
        <translation>Mapa do site</translation>
    </message>
    <message>
        <source>FileDownloadAsPartOfEvidence</source>
        <translation>Transferência de ficheiro como parte de uma prova</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Correio eletrónico</translation>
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
        <translation>Regex HTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>Regex texto</translation>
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
        <translation>Desconhecido</translation>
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
        <translation>Regex HTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>Regex texto</translation>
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
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>unterminated object</source>
        <translation>objeto não terminado</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>falta o separador de nome</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>matriz não terminada</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>falta o separador de valores</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>valor não permitido</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>terminação inválida por um número</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>número não permitido</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>sequência de escape inválida</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>cadeia UTF-8 inválida</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>cadeia não terminada</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>falta um objeto depois de uma vírgula</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>documento aninhado demasiado fundo</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>documento demasiado grande</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>caracteres a mais no fim do documento</translation>
    </message>
</context>
<context>
    <name>MailFailure</name>
    <message>
        <source>The secure connection could not be made: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>Não foi possível estabelecer a ligação segura: %1.</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>A ligação ao servidor falhou: %1.</translation>
    </message>
    <message>
        <source>The command could not be sent: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>Não foi possível enviar o comando: %1.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too long.</source>
        <translation>A resposta do servidor é demasiado longa.</translation>
    </message>
    <message>
        <source>The server or port is not valid.</source>
        <translation>O servidor ou a porta não é válido.</translation>
    </message>
    <message>
        <source>The server, user name or password holds a line break.</source>
        <translation>O servidor, o nome de utilizador ou a palavra-passe contém uma quebra de linha.</translation>
    </message>
    <message>
        <source>The server did not open the session; it answered: %1</source>
        <extracomment>%1 is the server&apos;s first line as sent.</extracomment>
        <translation>O servidor não abriu a sessão; respondeu: %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>o servidor recusou a ligação</translation>
    </message>
    <message>
        <source>the server&apos;s name was not found</source>
        <translation>o nome do servidor não foi encontrado</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>o servidor fechou a ligação</translation>
    </message>
    <message>
        <source>no answer came in time</source>
        <translation>nenhuma resposta chegou a tempo</translation>
    </message>
    <message>
        <source>the network cannot be reached</source>
        <translation>a rede não está acessível</translation>
    </message>
    <message>
        <source>the TLS handshake failed</source>
        <translation>o handshake TLS falhou</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>o sistema não indicou nenhum motivo</translation>
    </message>
    <message>
        <source>the server sent no certificate</source>
        <translation>o servidor não enviou nenhum certificado</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is self-signed and not trusted</source>
        <translation>o certificado do servidor é autoassinado e não é fidedigno</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not issued by a trusted authority</source>
        <translation>o certificado do servidor não foi emitido por uma autoridade fidedigna</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>o certificado do servidor expirou</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid yet</source>
        <translation>o certificado do servidor ainda não é válido</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has been revoked</source>
        <translation>o certificado do servidor foi revogado</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is issued for another name than %1</source>
        <extracomment>%1 is the server&apos;s name as the account names it.</extracomment>
        <translation>o certificado do servidor foi emitido para um nome diferente de %1</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <extracomment>%1 is the TLS library&apos;s own words.</extracomment>
        <translation>o certificado do servidor foi recusado: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <extracomment>%1 is the command (&quot;IMAP LIST&quot;, &quot;POP3 UIDL&quot;), %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 recusado: %2</translation>
    </message>
    <message>
        <source>%1 message download failed: %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 why the server gave no mail.</extracomment>
        <translation>A transferência da mensagem por %1 falhou: %2</translation>
    </message>
    <message>
        <source>IMAP mailbox selection failed during download: %1</source>
        <extracomment>%1 is why the server did not open the folder.</extracomment>
        <translation>A seleção da caixa IMAP falhou durante a transferência: %1</translation>
    </message>
    <message>
        <source>The folder was replaced on the server since the listing (UIDVALIDITY %1, now %2)</source>
        <extracomment>%1 is the folder&apos;s UIDVALIDITY at the listing, %2 the one it has now.</extracomment>
        <translation>A pasta foi substituída no servidor desde a listagem (UIDVALIDITY %1, agora %2)</translation>
    </message>
    <message>
        <source>The mail is no longer on the server</source>
        <translation>O e-mail já não está no servidor</translation>
    </message>
    <message>
        <source>The server names more than one mail by the id %1</source>
        <extracomment>%1 is the mail&apos;s id on the server.</extracomment>
        <translation>O servidor designa mais de um e-mail pelo ID %1</translation>
    </message>
    <message>
        <source>The server gave an empty mail</source>
        <translation>O servidor entregou um e-mail vazio</translation>
    </message>
    <message>
        <source>The mail file could not be written</source>
        <translation>Não foi possível escrever o ficheiro do e-mail</translation>
    </message>
    <message>
        <source>The evidence could not be registered</source>
        <translation>Não foi possível registar a prova</translation>
    </message>
    <message>
        <source>The folder name holds a line break</source>
        <translation>O nome da pasta contém uma quebra de linha</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não ligado</translation>
    </message>
    <message>
        <source>The session with the server was stopped before its answer came.</source>
        <translation>A sessão com o servidor foi parada antes de chegar a sua resposta.</translation>
    </message>
</context>
<context>
    <name>MailRefusal</name>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>O servidor recusou o nome de utilizador ou a palavra-passe.</translation>
    </message>
    <message>
        <source>The server accepted the user name and password but does not let this user open the mailbox.</source>
        <translation>O servidor aceitou o nome de utilizador e a palavra-passe, mas não permite que este utilizador abra a caixa de correio.</translation>
    </message>
    <message>
        <source>The server refused the login: the account&apos;s password has expired.</source>
        <translation>O servidor recusou o início de sessão: a palavra-passe da conta expirou.</translation>
    </message>
    <message>
        <source>The server refused the login: the account is locked or disabled by its administrator.</source>
        <translation>O servidor recusou o início de sessão: a conta está bloqueada ou desativada pelo seu administrador.</translation>
    </message>
    <message>
        <source>The server cannot open the account at present.</source>
        <translation>O servidor não consegue abrir a conta neste momento.</translation>
    </message>
    <message>
        <source>The mailbox is locked by another session.</source>
        <translation>A caixa de correio está bloqueada por outra sessão.</translation>
    </message>
    <message>
        <source>The server allows no new login yet: the last one was too recent.</source>
        <translation>O servidor ainda não permite um novo início de sessão: o último foi demasiado recente.</translation>
    </message>
    <message>
        <source>The server refuses the login over this connection.</source>
        <translation>O servidor recusa o início de sessão através desta ligação.</translation>
    </message>
    <message>
        <source>The server cannot open the mailbox: it is disabled or has a lasting fault.</source>
        <translation>O servidor não consegue abrir a caixa de correio: está desativada ou tem uma avaria persistente.</translation>
    </message>
    <message>
        <source>The server refused the login.</source>
        <translation>O servidor recusou o início de sessão.</translation>
    </message>
    <message>
        <source>%1 The server answered: %2</source>
        <extracomment>%1 is the sentence of why the login failed, %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 Resposta do servidor: %2</translation>
    </message>
</context>
<context>
    <name>NetworkFailure</name>
    <message>
        <source>the server closed the connection before it answered</source>
        <translation>o servidor fechou a ligação antes de responder</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found</source>
        <translation>o endereço do servidor não foi encontrado</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>o servidor não respondeu a tempo</translation>
    </message>
    <message>
        <source>the server did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>o servidor não respondeu em %1 ms</translation>
    </message>
    <message>
        <source>the request was cancelled</source>
        <translation>o pedido foi cancelado</translation>
    </message>
    <message>
        <source>the secure connection to the server could not be established</source>
        <translation>não foi possível estabelecer a ligação segura ao servidor</translation>
    </message>
    <message>
        <source>the network is not available</source>
        <translation>a rede não está disponível</translation>
    </message>
    <message>
        <source>the proxy could not carry the request</source>
        <translation>o proxy não conseguiu transmitir o pedido</translation>
    </message>
    <message>
        <source>the server redirected the request too often or to an insecure address</source>
        <translation>o servidor redirecionou o pedido vezes demais ou para um endereço não seguro</translation>
    </message>
    <message>
        <source>the server answered with HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>o servidor respondeu com o estado HTTP %1</translation>
    </message>
    <message>
        <source>the request failed (%1)</source>
        <extracomment>%1 is the network layer&apos;s name of an error that has no words of its own (&quot;UnknownNetworkError&quot;).</extracomment>
        <translation>o pedido falhou (%1)</translation>
    </message>
    <message>
        <source>the answer is not a PDF document</source>
        <translation>a resposta não é um documento PDF</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>Not connected</source>
        <translation>Não ligado</translation>
    </message>
    <message>
        <source>ACQUIRING...</source>
        <translation>A ADQUIRIR...</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>Inacessível</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>RRLive</name>
    <message>
        <source>request/response</source>
        <translation>pedido/resposta</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>bloqueado</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regra</translation>
    </message>
    <message>
        <source>NOTIFICATION</source>
        <translation>NOTIFICAÇÃO</translation>
    </message>
    <message>
        <source>You have new alerts!</source>
        <translation>Tem novos alertas!</translation>
    </message>
</context>
<context>
    <name>RecordingSound</name>
    <message>
        <source>no sound recording program was found (parec, parecord, pacat, pw-record or pw-cat)</source>
        <translation>não foi encontrado nenhum programa de gravação de som (parec, parecord, pacat, pw-record ou pw-cat)</translation>
    </message>
    <message>
        <source>no sound server (PulseAudio or PipeWire) gave a source to record</source>
        <translation>nenhum servidor de som (PulseAudio ou PipeWire) forneceu uma fonte para gravar</translation>
    </message>
    <message>
        <source>the recorded window&apos;s sound could not be routed to the recording</source>
        <translation>não foi possível encaminhar o som da janela gravada para a gravação</translation>
    </message>
    <message>
        <source>the PipeWire recording program cannot hand over raw sound</source>
        <translation>o programa de gravação do PipeWire não consegue entregar som em bruto</translation>
    </message>
    <message>
        <source>the sound recording program did not start</source>
        <translation>o programa de gravação de som não arrancou</translation>
    </message>
    <message>
        <source>the sound could not be encoded</source>
        <translation>não foi possível codificar o som</translation>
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
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Packaging warning: %1 %2: %3 (%4)</source>
        <translation>Aviso de criação do pacote: %1 %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Acquisition Report</source>
        <translation>Relatório de aquisição</translation>
    </message>
    <message>
        <source>ACQUISITION OPTIONS</source>
        <translation>OPÇÕES DE AQUISIÇÃO</translation>
    </message>
    <message>
        <source>PARENTS DETAILS</source>
        <translation>DETALHES DO CASO ASSOCIADO</translation>
    </message>
    <message>
        <source>Parent Case ID:</source>
        <translation>ID do caso associado:</translation>
    </message>
    <message>
        <source>ACQUISITION SUMMARY</source>
        <translation>RESUMO DA AQUISIÇÃO</translation>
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
        <source>Acquisition Comment:</source>
        <translation>Comentário da aquisição:</translation>
    </message>
    <message>
        <source>Email server:</source>
        <translation>Servidor de e-mail:</translation>
    </message>
    <message>
        <source>Mailbox Account:</source>
        <translation>Conta da caixa de correio:</translation>
    </message>
    <message>
        <source>Creation Time (selected time zone):</source>
        <translation>Hora de criação (fuso horário selecionado):</translation>
    </message>
    <message>
        <source>Closure Time (selected time zone):</source>
        <translation>Hora de encerramento (fuso horário selecionado):</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Operator Name:</source>
        <translation>Nome do operador:</translation>
    </message>
    <message>
        <source>Quorvex Version:</source>
        <translation>Versão do Quorvex:</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>DETALHES DO PACOTE DA AQUISIÇÃO E VALORES DE HASH</translation>
    </message>
    <message>
        <source>Available acquisition data has been included in an archive (.zip file), saved and hashed with the following specifications</source>
        <translation>Os dados disponíveis da aquisição foram incluídos num arquivo (ficheiro .zip), guardado e com hash calculado com as seguintes especificações</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nome do ficheiro:</translation>
    </message>
    <message>
        <source>File Size (Bytes):</source>
        <translation>Tamanho do ficheiro (bytes):</translation>
    </message>
    <message>
        <source>Creation Date (selected time zone):</source>
        <translation>Data de criação (fuso horário selecionado):</translation>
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
        <translation>Gravação de vídeo:</translation>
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
        <source>Automatic Tests:</source>
        <translation>Testes automáticos:</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>Obter dados WHOIS:</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>Transferência segura:</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>Consentimento automático de cookies:</translation>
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
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>Agente de utilizador:</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR:</translation>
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
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS sobre HTTPS:</translation>
    </message>
    <message>
        <source>ACQUISITION NETWORK ENVIRONMENT:</source>
        <translation>AMBIENTE DE REDE DA AQUISIÇÃO:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>IP público:</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>País de saída:</translation>
    </message>
    <message>
        <source>Proxy IP Used:</source>
        <translation>IP do proxy utilizado:</translation>
    </message>
    <message>
        <source>PCAP SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 do PCAP:</translation>
    </message>
    <message>
        <source>TShark Version:</source>
        <translation>Versão do TShark:</translation>
    </message>
    <message>
        <source>TShark SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 do TShark:</translation>
    </message>
    <message>
        <source>In order to be able to decrypt in the future the SSL traffic contained inside the PCAP, the below SSL keys have been saved from the web browser profile.</source>
        <translation>Para permitir desencriptar no futuro o tráfego SSL contido no PCAP, foram guardadas as chaves SSL abaixo a partir do perfil do navegador web.</translation>
    </message>
    <message>
        <source>SSL/TLS Keys File:</source>
        <translation>Ficheiro de chaves SSL/TLS:</translation>
    </message>
    <message>
        <source>SSL/TLS Folder:</source>
        <translation>Pasta SSL/TLS:</translation>
    </message>
    <message>
        <source>SSL/TLS SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 SSL/TLS:</translation>
    </message>
    <message>
        <source>Available HTTP(S) traffic observed by the Quorvex browser was saved in HTTP Archive (HAR) format with the following specifications. This is a best-effort application-level artifact, not a packet capture</source>
        <translation>O tráfego HTTP(S) disponível observado pelo navegador do Quorvex foi guardado em formato HTTP Archive (HAR) com as seguintes especificações. Trata-se de um artefacto ao nível da aplicação, obtido com o melhor esforço possível, e não de uma captura de pacotes</translation>
    </message>
    <message>
        <source>HAR Filename:</source>
        <translation>Nome do ficheiro HAR:</translation>
    </message>
    <message>
        <source>HAR File Size (Bytes):</source>
        <translation>Tamanho do ficheiro HAR (bytes):</translation>
    </message>
    <message>
        <source>HAR SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 do HAR:</translation>
    </message>
    <message>
        <source>NetLog Filename:</source>
        <translation>Nome do ficheiro NetLog:</translation>
    </message>
    <message>
        <source>NetLog File Size (Bytes):</source>
        <translation>Tamanho do ficheiro NetLog (bytes):</translation>
    </message>
    <message>
        <source>NetLog SHA2_256 Hash:</source>
        <translation>Hash SHA2_256 do NetLog:</translation>
    </message>
    <message>
        <source>Capture Mode:</source>
        <translation>Modo de captura:</translation>
    </message>
    <message>
        <source>The browser terminated abnormally; NetLog may be incomplete</source>
        <translation>O navegador terminou de forma anómala; o NetLog pode estar incompleto</translation>
    </message>
    <message>
        <source>Chromium NetLog was enabled, but the artifact was not created or could not be read</source>
        <translation>O NetLog do Chromium foi ativado, mas o artefacto não foi criado ou não pôde ser lido</translation>
    </message>
    <message>
        <source>Chromium NetLog capture was disabled</source>
        <translation>A captura NetLog do Chromium foi desativada</translation>
    </message>
    <message>
        <source>ACQUISITION SESSION VIDEO RECORDING:</source>
        <translation>GRAVAÇÃO DE VÍDEO DA SESSÃO DE AQUISIÇÃO:</translation>
    </message>
    <message>
        <source>Video recording was disabled for this acquisition</source>
        <translation>A gravação de vídeo desta aquisição foi desativada</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Video Logs:</source>
        <translation>Registos de vídeo:</translation>
    </message>
    <message>
        <source>LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:</source>
        <translation>LISTA DAS PROVAS QUE FAZEM PARTE DESTA SESSÃO DE AQUISIÇÃO:</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Evidence Type</source>
        <translation>Tipo de prova</translation>
    </message>
    <message>
        <source>Evidence Package Filename</source>
        <translation>Nome do ficheiro do pacote de prova</translation>
    </message>
    <message>
        <source>Integrity Hash (SHA2_256)</source>
        <translation>Hash de integridade (SHA2_256)</translation>
    </message>
    <message>
        <source>No evidence was collected during this acquisition.</source>
        <translation>Não foi recolhida nenhuma prova durante esta aquisição.</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID do dispositivo:</translation>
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
        <translation>UA:</translation>
    </message>
    <message>
        <source>Title Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>Título (esquerda):</translation>
    </message>
    <message>
        <source>URL Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>URL (esquerda):</translation>
    </message>
    <message>
        <source>UA Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>UA (esquerda):</translation>
    </message>
    <message>
        <source>Title Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>Título (direita):</translation>
    </message>
    <message>
        <source>URL Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>URL (direita):</translation>
    </message>
    <message>
        <source>UA Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>UA (direita):</translation>
    </message>
    <message>
        <source>Evidence preview is unavailable.</source>
        <translation>A pré-visualização da prova não está disponível.</translation>
    </message>
    <message>
        <source>Download File Name</source>
        <translation>Nome do ficheiro transferido</translation>
    </message>
    <message>
        <source>Video file information is unavailable.</source>
        <translation>As informações do ficheiro de vídeo não estão disponíveis.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Video file name:</source>
        <translation>Nome do ficheiro de vídeo:</translation>
    </message>
    <message>
        <source>Downloaded file name:</source>
        <translation>Nome do ficheiro transferido:</translation>
    </message>
    <message>
        <source>Video title:</source>
        <translation>Título do vídeo:</translation>
    </message>
    <message>
        <source>Video URL:</source>
        <translation>URL do vídeo:</translation>
    </message>
    <message>
        <source>Video file hash (SHA2_256):</source>
        <translation>Hash do ficheiro de vídeo (SHA2_256):</translation>
    </message>
    <message>
        <source>Downloaded file hash (SHA2_256):</source>
        <translation>Hash do ficheiro transferido (SHA2_256):</translation>
    </message>
    <message>
        <source>Evidence %1 (continued)</source>
        <translation>Prova %1 (continuação)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>Agente de utilizador</translation>
    </message>
    <message>
        <source>Evidence Report</source>
        <translation>Relatório de prova</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Parent Case ID</source>
        <translation>ID do caso associado</translation>
    </message>
    <message>
        <source>Parent Acquisition ID</source>
        <translation>ID da aquisição associada</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>ID da prova</translation>
    </message>
    <message>
        <source>Evidence Owner</source>
        <translation>Titular da prova</translation>
    </message>
    <message>
        <source>Investigator Name</source>
        <translation>Nome do investigador</translation>
    </message>
    <message>
        <source>Timestamp
(display time zone)</source>
        <translation>Carimbo temporal
(fuso horário de apresentação)</translation>
    </message>
    <message>
        <source>Display Time Zone</source>
        <translation>Fuso horário de apresentação</translation>
    </message>
    <message>
        <source>Quorvex Version</source>
        <translation>Versão do Quorvex</translation>
    </message>
    <message>
        <source>Kalvent Version</source>
        <translation>Versão do Kalvent</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>EVIDENCE SUMMARY</source>
        <translation>RESUMO DA PROVA</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>DETALHES DA PROVA</translation>
    </message>
    <message>
        <source>EVIDENCE PREVIEW</source>
        <translation>PRÉ-VISUALIZAÇÃO DA PROVA</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Nome do ficheiro original</translation>
    </message>
    <message>
        <source>Secure Archive Name</source>
        <translation>Nome do arquivo seguro</translation>
    </message>
    <message>
        <source>Archive Password</source>
        <translation>Palavra-passe do arquivo</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>SHA2_256 Hash</source>
        <translation>Hash SHA2_256</translation>
    </message>
    <message>
        <source>SECURED FILE DOWNLOAD INFORMATION</source>
        <translation>INFORMAÇÕES DA TRANSFERÊNCIA SEGURA DO FICHEIRO</translation>
    </message>
    <message>
        <source>FILE DOWNLOAD INFORMATION</source>
        <translation>INFORMAÇÕES DA TRANSFERÊNCIA DO FICHEIRO</translation>
    </message>
    <message>
        <source>Video Title</source>
        <translation>Título do vídeo</translation>
    </message>
    <message>
        <source>Original Video URL</source>
        <translation>URL original do vídeo</translation>
    </message>
    <message>
        <source>Video File Name</source>
        <translation>Nome do ficheiro de vídeo</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>VIDEO DETAILS</source>
        <translation>DETALHES DO VÍDEO</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>URL do vídeo</translation>
    </message>
    <message>
        <source>ASSOCIATED DOWNLOADS</source>
        <translation>TRANSFERÊNCIAS ASSOCIADAS</translation>
    </message>
    <message>
        <source>EVIDENCE PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>DETALHES DO PACOTE DE PROVA E VALORES DE HASH</translation>
    </message>
    <message>
        <source>File Size (Bytes)</source>
        <translation>Tamanho do ficheiro (bytes)</translation>
    </message>
    <message>
        <source>Creation Date
(display time zone)</source>
        <translation>Data de criação
(fuso horário de apresentação)</translation>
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
        <translation>Todo o conteúdo da prova foi incluído num arquivo (ficheiro .zip), guardado e com hash calculado como se indica abaixo:</translation>
    </message>
    <message>
        <source>SOCIAL PROFILE METADATA</source>
        <translation>METADADOS DO PERFIL SOCIAL</translation>
    </message>
    <message>
        <source>SOCIAL POST METADATA</source>
        <translation>METADADOS DA PUBLICAÇÃO SOCIAL</translation>
    </message>
    <message>
        <source> - LEFT BROWSER</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation> - NAVEGADOR ESQUERDO</translation>
    </message>
    <message>
        <source> - RIGHT BROWSER</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation> - NAVEGADOR DIREITO</translation>
    </message>
    <message>
        <source> (from URL)</source>
        <translation> (a partir do URL)</translation>
    </message>
    <message>
        <source>Conflict: </source>
        <translation>Conflito: </translation>
    </message>
    <message>
        <source>Unresolved: </source>
        <translation>Não resolvido: </translation>
    </message>
    <message>
        <source> | %1 further candidates; see metadata artifact</source>
        <translation> | mais %1 candidatos; consulte o artefacto de metadados</translation>
    </message>
    <message>
        <source>, %1 fractional digits</source>
        <translation>, %1 dígitos fracionários</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Document URL</source>
        <translation>URL do documento</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>URL de destino</translation>
    </message>
    <message>
        <source>Publication raw value</source>
        <translation>Valor bruto da publicação</translation>
    </message>
    <message>
        <source>Profile detail</source>
        <translation>Detalhe do perfil</translation>
    </message>
    <message>
        <source>Reaction</source>
        <translation>Reação</translation>
    </message>
    <message>
        <source>Profile details omitted</source>
        <translation>Detalhes do perfil omitidos</translation>
    </message>
    <message>
        <source>Reaction items omitted</source>
        <translation>Itens de reação omitidos</translation>
    </message>
    <message>
        <source>Profile detail observations omitted</source>
        <translation>Observações de detalhes do perfil omitidas</translation>
    </message>
    <message>
        <source>Reaction observations omitted</source>
        <translation>Observações de reações omitidas</translation>
    </message>
    <message>
        <source>Rule version</source>
        <translation>Versão da regra</translation>
    </message>
    <message>
        <source>Observed at UTC</source>
        <translation>Observado em UTC</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correio eletrónico</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remetente</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>Assunto do correio eletrónico</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1 (%2): the request and response bodies observed from then on were not stored, and the HAR entries from then on hold none</source>
        <translation>O armazenamento de tráfego deixou de escrever às %1 (%2): os corpos de pedidos e respostas observados a partir daí não foram guardados, e as entradas HAR a partir daí não contêm nenhum</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message numerus="yes">
        <source>When the acquisition was closed, %n response(s) were still loading: the HAR holds each as cut by the close, incomplete, with the reason and the bytes received until then</source>
        <translation>
            <numerusform>Ao fechar a aquisição, %n resposta ainda estava carregando: o HAR a guarda como cortada pelo fechamento, incompleta, com o motivo e os bytes recebidos até então</numerusform>
            <numerusform>Ao fechar a aquisição, %n respostas ainda estavam carregando: o HAR guarda cada uma como cortada pelo fechamento, incompleta, com o motivo e os bytes recebidos até então</numerusform>
        </translation>
    </message>
    <message>
        <source>When the acquisition was closed, responses were still loading whose number the page did not tell in time: the HAR holds each it saw as cut by the close, incomplete, with the reason</source>
        <translation>Ao fechar a aquisição, ainda estavam carregando respostas cujo número a página não informou a tempo: o HAR guarda cada uma que viu como cortada pelo fechamento, incompleta, com o motivo</translation>
    </message>
    <message>
        <source>The traffic of these tabs was not captured, and the HAR holds none of their requests and responses: %1</source>
        <translation>O tráfego destes separadores não foi capturado, e o HAR não contém nenhum dos seus pedidos e respostas: %1</translation>
    </message>
    <message>
        <source>The evidence contains a screenshot taken by the user using %1 Browser</source>
        <translation>A prova contém uma captura de ecrã feita pelo utilizador com o navegador %1</translation>
    </message>
    <message>
        <source>The evidence contains one or more screenshots that represent the entire loaded content inside the %1 Browser Tab.</source>
        <translation>A prova contém uma ou mais capturas de ecrã que representam todo o conteúdo carregado no separador do navegador %1.</translation>
    </message>
    <message>
        <source>The evidence contains the source code extracted from the page loaded inside the %1 Browser Tab.</source>
        <translation>A prova contém o código-fonte extraído da página carregada no separador do navegador %1.</translation>
    </message>
    <message>
        <source>The evidence contains a file downloaded by the user using %1 Browser</source>
        <translation>A prova contém um ficheiro transferido pelo utilizador com o navegador %1</translation>
    </message>
    <message>
        <source>The evidence contains a region defined by user %1 Browser</source>
        <translation>A prova contém uma região definida pelo utilizador no navegador %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Ocultado</translation>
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
        <source>PCAP Filename:</source>
        <translation>Nome do ficheiro PCAP:</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was enabled, but the artifact was not created or could not be read</source>
        <translation>A captura do tráfego de rede da aplicação (HAR) foi ativada, mas o artefacto não foi criado ou não pôde ser lido</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was disabled</source>
        <translation>A captura do tráfego de rede da aplicação (HAR) foi desativada</translation>
    </message>
    <message>
        <source>No SSL keys have been saved from the web browser profile.</source>
        <translation>Não foi guardada nenhuma chave SSL a partir do perfil do navegador web.</translation>
    </message>
    <message>
        <source>The Network PCAP File holds no traffic to decrypt; the below SSL keys, which the web browser logged during the session, have been saved from the web browser profile.</source>
        <translation>O ficheiro PCAP de rede não contém tráfego a desencriptar; as chaves SSL abaixo, que o navegador web registou durante a sessão, foram guardadas a partir do perfil do navegador web.</translation>
    </message>
    <message>
        <source>PCAP File Size (Bytes):</source>
        <translation>Tamanho do ficheiro PCAP (bytes):</translation>
    </message>
    <message>
        <source>The web browser logged no SSL keys during the session: the below file, saved from the web browser profile, is empty.</source>
        <translation>O navegador web não registou nenhuma chave SSL durante a sessão: o ficheiro abaixo, guardado a partir do perfil do navegador web, está vazio.</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Hora de criação:</translation>
    </message>
    <message>
        <source>Closure Time:</source>
        <translation>Hora de encerramento:</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>Data de criação:</translation>
    </message>
    <message>
        <source>Network traffic for this acquisition was disabled.</source>
        <translation>A captura do tráfego de rede desta aquisição foi desativada.</translation>
    </message>
    <message>
        <source>The network traffic of the entire acquisition session has been saved and the resulting Network PCAP File was saved with the following specifications.</source>
        <translation>O tráfego de rede de toda a sessão de aquisição foi guardado e o ficheiro PCAP de rede resultante foi guardado com as seguintes especificações.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the Network PCAP File holds no traffic.</source>
        <translation>O tráfego de rede da sessão de aquisição não foi capturado: o ficheiro PCAP de rede não contém tráfego.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured.</source>
        <translation>O tráfego de rede da sessão de aquisição não foi capturado.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2), and the Network PCAP File holds no traffic.</source>
        <translation>O tráfego de rede da sessão de aquisição não foi capturado: a captura falhou às %1 (%2), e o ficheiro PCAP de rede não contém tráfego.</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2).</source>
        <translation>O tráfego de rede da sessão de aquisição não foi capturado: a captura falhou às %1 (%2).</translation>
    </message>
    <message>
        <source>The network traffic capture of the acquisition session ended early, at %1 (%2): the resulting Network PCAP File holds only the traffic until then and was saved with the following specifications.</source>
        <translation>A captura do tráfego de rede da sessão de aquisição terminou antes do tempo, às %1 (%2): o ficheiro PCAP de rede resultante contém apenas o tráfego até então e foi guardado com as seguintes especificações.</translation>
    </message>
    <message>
        <source>The Network PCAP File was not created or could not be read.</source>
        <translation>O ficheiro PCAP de rede não foi criado ou não pôde ser lido.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Carimbo temporal</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>%1 (%2 over TLS)</source>
        <extracomment>%1 is the server&apos;s address and port, %2 the protocol (&quot;IMAP&quot;, &quot;POP3&quot;).</extracomment>
        <translation>%1 (%2 sobre TLS)</translation>
    </message>
    <message>
        <source>ACQUISITION WARNINGS</source>
        <translation>AVISOS DA AQUISIÇÃO</translation>
    </message>
    <message>
        <source>These warnings and failures were noted during the acquisition, each with its reason:</source>
        <translation>Durante a aquisição foram registados estes avisos e falhas, cada um com o seu motivo:</translation>
    </message>
    <message>
        <source>Dump Images:</source>
        <translation>Extrair imagens:</translation>
    </message>
    <message>
        <source>Download Video:</source>
        <translation>Transferir vídeo:</translation>
    </message>
    <message>
        <source>The video recording of the acquisition session lasts %1 of the session&apos;s %2. The resulting Video File was saved with the following specifications</source>
        <translation>A gravação de vídeo da sessão de aquisição dura %1 dos %2 da sessão. O ficheiro de vídeo resultante foi guardado com as seguintes especificações</translation>
    </message>
    <message>
        <source>Video recording was enabled for this acquisition, but no length of its video was recorded</source>
        <translation>A gravação de vídeo estava ativada para esta aquisição, mas não foi registada a duração do seu vídeo</translation>
    </message>
    <message>
        <source>Title Left Browser</source>
        <extracomment>The page title of the main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>Título do navegador esquerdo</translation>
    </message>
    <message>
        <source>URL Left Browser</source>
        <translation>URL do navegador esquerdo</translation>
    </message>
    <message>
        <source>User Agent
Left Browser</source>
        <extracomment>The user agent of the main view of the split window (see &quot;Title Left Browser&quot;).</extracomment>
        <translation>Agente de utilizador
do navegador esquerdo</translation>
    </message>
    <message>
        <source>Title Right Browser</source>
        <extracomment>The page title of the split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>Título do navegador direito</translation>
    </message>
    <message>
        <source>URL Right Browser</source>
        <translation>URL do navegador direito</translation>
    </message>
    <message>
        <source>User Agent
Right Browser</source>
        <extracomment>The user agent of the split view (see &quot;Title Right Browser&quot;).</extracomment>
        <translation>Agente de utilizador
do navegador direito</translation>
    </message>
    <message>
        <source>Device ID Left Browser</source>
        <extracomment>The address of the main view of the split window (see &quot;Title Left Browser&quot;); of a device, its identifier.</extracomment>
        <translation>ID do dispositivo do navegador esquerdo</translation>
    </message>
    <message>
        <source>Device ID Right Browser</source>
        <extracomment>The address of the split view (see &quot;Title Right Browser&quot;); of a device, its identifier.</extracomment>
        <translation>ID do dispositivo do navegador direito</translation>
    </message>
    <message>
        <source>Email Subject:</source>
        <translation>Assunto do correio eletrónico:</translation>
    </message>
    <message>
        <source>Email Server ID:</source>
        <translation>ID do e-mail no servidor:</translation>
    </message>
    <message>
        <source>Email Timestamp:</source>
        <translation>Carimbo temporal do e-mail:</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Remetente:</translation>
    </message>
    <message>
        <source>Email Server ID</source>
        <translation>ID do e-mail no servidor</translation>
    </message>
    <message>
        <source>Email Timestamp</source>
        <translation>Carimbo temporal do e-mail</translation>
    </message>
    <message>
        <source>Recorded Source:</source>
        <translation>Origem gravada:</translation>
    </message>
    <message>
        <source>Error Page</source>
        <translation>Página de erro</translation>
    </message>
</context>
<context>
    <name>RuleActionList</name>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
</context>
<context>
    <name>RuleActionOptions</name>
    <message>
        <source>No action selected</source>
        <translation>Nenhuma ação selecionada</translation>
    </message>
    <message>
        <source>No options for this action</source>
        <translation>Sem opções para esta ação</translation>
    </message>
</context>
<context>
    <name>RuleAssistantDialog</name>
    <message>
        <source>Rule Assistant</source>
        <translation>Assistente de regras</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Close Rule Assistant</source>
        <translation>Fechar o assistente de regras</translation>
    </message>
    <message>
        <source>Valid rule drafts: %1</source>
        <translation>Rascunhos de regras válidos: %1</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Adicionar regra</translation>
    </message>
    <message>
        <source>Add rules</source>
        <translation>Adicionar regras</translation>
    </message>
    <message>
        <source>Describe a rule...</source>
        <translation>Descreva uma regra...</translation>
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
        <translation>Não consegui interpretar isso como uma regra ZOLT suportada. Não foram feitas alterações. Experimente, por exemplo:</translation>
    </message>
    <message>
        <source>Rule draft is ready.</source>
        <translation>O rascunho da regra está pronto.</translation>
    </message>
    <message>
        <source>The model returned an invalid rule draft.</source>
        <translation>O modelo devolveu um rascunho de regra inválido.</translation>
    </message>
    <message>
        <source>Unsupported scope: %1</source>
        <translation>Âmbito não suportado: %1</translation>
    </message>
    <message>
        <source>%1 is not supported by %2.</source>
        <translation>%1 não é suportado por %2.</translation>
    </message>
    <message>
        <source>%1 is not valid for %2.</source>
        <translation>%1 não é válido para %2.</translation>
    </message>
    <message>
        <source>%1 needs a condition value.</source>
        <translation>%1 precisa de um valor de condição.</translation>
    </message>
    <message>
        <source>%1 needs at least one comma-separated value.</source>
        <translation>%1 precisa de pelo menos um valor separado por vírgulas.</translation>
    </message>
    <message>
        <source>%1 needs a numeric value.</source>
        <translation>%1 precisa de um valor numérico.</translation>
    </message>
    <message>
        <source>The generated rule has no actions.</source>
        <translation>A regra gerada não tem ações.</translation>
    </message>
    <message>
        <source>%1 is not valid for the selected %2 conditions.</source>
        <translation>%1 não é válido para as condições %2 selecionadas.</translation>
    </message>
    <message>
        <source>The model generated %1 more than once.</source>
        <translation>O modelo gerou %1 mais do que uma vez.</translation>
    </message>
    <message>
        <source>%1 does not support %2.</source>
        <translation>%1 não suporta %2.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 precisa de %2.</translation>
    </message>
    <message>
        <source>%1 has an invalid %2.</source>
        <translation>%1 tem um %2 inválido.</translation>
    </message>
    <message>
        <source>Generated rule</source>
        <translation>Regra gerada</translation>
    </message>
    <message>
        <source>I could not use that draft: %1</source>
        <translation>Não consegui utilizar esse rascunho: %1</translation>
    </message>
    <message>
        <source>The generated draft failed validation: %1</source>
        <translation>O rascunho gerado falhou a validação: %1</translation>
    </message>
</context>
<context>
    <name>RuleConditionList</name>
    <message>
        <source>Advanced conditions</source>
        <translation>Condições avançadas</translation>
    </message>
    <message>
        <source>No conditions</source>
        <translation>Sem condições</translation>
    </message>
    <message>
        <source>comma-separated values</source>
        <translation>valores separados por vírgulas</translation>
    </message>
    <message>
        <source>regex pattern</source>
        <translation>padrão regex</translation>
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
        <translation>sem valor</translation>
    </message>
</context>
<context>
    <name>RuleEditorLogic</name>
    <message>
        <source>%1 must be a JSON array</source>
        <translation>%1 tem de ser uma matriz JSON</translation>
    </message>
    <message>
        <source>%1 must be a JSON object</source>
        <translation>%1 tem de ser um objeto JSON</translation>
    </message>
    <message>
        <source>All (AND)</source>
        <translation>Todas (E)</translation>
    </message>
    <message>
        <source>Any (OR)</source>
        <translation>Qualquer uma (OU)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>É igual a</translation>
    </message>
    <message>
        <source>Not equals</source>
        <translation>É diferente de</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contém</translation>
    </message>
    <message>
        <source>Does not contain</source>
        <translation>Não contém</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Começa por</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Termina em</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <source>Is true</source>
        <translation>É verdadeiro</translation>
    </message>
    <message>
        <source>Is false</source>
        <translation>É falso</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Maior que</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>Maior ou igual</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>Menor ou igual</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Pertence a</translation>
    </message>
    <message>
        <source>Not in</source>
        <translation>Não pertence a</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regra</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <translation> (desativada)</translation>
    </message>
    <message>
        <source>Condition %1 has no field</source>
        <translation>A condição %1 não tem campo</translation>
    </message>
    <message>
        <source>Condition %1 has no value</source>
        <translation>A condição %1 não tem valor</translation>
    </message>
    <message>
        <source>Condition %1 needs at least one comma-separated value</source>
        <translation>A condição %1 precisa de pelo menos um valor separado por vírgulas</translation>
    </message>
    <message>
        <source>Condition %1 value must be numeric</source>
        <translation>O valor da condição %1 tem de ser numérico</translation>
    </message>
    <message>
        <source>Condition %1 value must be true or false</source>
        <translation>O valor da condição %1 tem de ser verdadeiro ou falso</translation>
    </message>
    <message>
        <source>Condition %1 value is not valid for %2</source>
        <translation>O valor da condição %1 não é válido para %2</translation>
    </message>
    <message>
        <source>Cooldown (seconds)</source>
        <translation>Tempo de espera (segundos)</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>why this was blocked</source>
        <translation>porque foi bloqueado</translation>
    </message>
    <message>
        <source>User message</source>
        <translation>Mensagem para o utilizador</translation>
    </message>
    <message>
        <source>optional message</source>
        <translation>mensagem opcional</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>optional log message</source>
        <translation>mensagem de registo opcional</translation>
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
        <translation>Gravidade</translation>
    </message>
    <message>
        <source>optional alert message</source>
        <translation>mensagem de alerta opcional</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>human-readable event text</source>
        <translation>texto do evento legível por humanos</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>URL de destino</translation>
    </message>
    <message>
        <source>Preserve query</source>
        <translation>Preservar a query string</translation>
    </message>
    <message>
        <source>Match mode</source>
        <translation>Modo de correspondência</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>text or regular expression</source>
        <translation>texto ou expressão regular</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Substituição</translation>
    </message>
    <message>
        <source>replacement text (may be empty)</source>
        <translation>texto de substituição (pode estar vazio)</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Sensível a maiúsculas/minúsculas</translation>
    </message>
    <message>
        <source>Action %1 is not valid for the current %2 condition property</source>
        <translation>A ação %1 não é válida para a propriedade de condição %2 atual</translation>
    </message>
    <message>
        <source>Action %1 needs %2</source>
        <translation>A ação %1 precisa de %2</translation>
    </message>
</context>
<context>
    <name>RuleListPanel</name>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regra</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>RuleManagerBackend</name>
    <message>
        <source>ZOLT Rule Manager - %1</source>
        <translation>Gestor de regras ZOLT - %1</translation>
    </message>
    <message>
        <source>File does not exist yet. Empty rules file is ready.</source>
        <translation>O ficheiro ainda não existe. Está pronto um ficheiro de regras vazio.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Invalid rules JSON: %1</source>
        <translation>JSON de regras inválido: %1</translation>
    </message>
    <message>
        <source>Invalid rules JSON: root property &apos;rules&apos; must be an array</source>
        <translation>JSON de regras inválido: a propriedade raiz &apos;rules&apos; tem de ser uma matriz</translation>
    </message>
    <message>
        <source>Unsupported rules format version</source>
        <translation>Versão do formato de regras não suportada</translation>
    </message>
    <message>
        <source>Loaded %1 rules</source>
        <translation>%1 regras carregadas</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível escrever %1: %2</translation>
    </message>
    <message>
        <source>Could not write all data to %1: %2</source>
        <translation>Não foi possível escrever todos os dados em %1: %2</translation>
    </message>
    <message>
        <source>Could not replace %1 safely: %2</source>
        <translation>Não foi possível substituir %1 com segurança: %2</translation>
    </message>
    <message>
        <source>Saved %1 rules to %2</source>
        <translation>%1 regras guardadas em %2</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Nova regra</translation>
    </message>
    <message>
        <source>Rule %1 has invalid action %2 for scope %3 at position %4</source>
        <translation>A regra %1 tem a ação inválida %2 para o âmbito %3 na posição %4</translation>
    </message>
    <message>
        <source>Rule %1 action %2 does not support cooldown_seconds</source>
        <translation>A ação %2 da regra %1 não suporta cooldown_seconds</translation>
    </message>
    <message>
        <source>Rule %1 action %2 cooldown_seconds must be a non-negative integer</source>
        <translation>O cooldown_seconds da ação %2 da regra %1 tem de ser um número inteiro não negativo</translation>
    </message>
    <message>
        <source>Rule %1 action %2 is not valid for all condition properties</source>
        <translation>A ação %2 da regra %1 não é válida para todas as propriedades de condição</translation>
    </message>
    <message>
        <source>Rule %1 RedirectToUrl action requires an absolute target URL</source>
        <translation>A ação RedirectToUrl da regra %1 requer um URL de destino absoluto</translation>
    </message>
    <message>
        <source>Rule %1 TakeScreenshot action has unsupported format %2</source>
        <translation>A ação TakeScreenshot da regra %1 tem o formato não suportado %2</translation>
    </message>
    <message>
        <source>Rule %1 Log action has unsupported level %2</source>
        <translation>A ação Log da regra %1 tem o nível não suportado %2</translation>
    </message>
    <message>
        <source>Rule %1 Alert action has unsupported severity %2</source>
        <translation>A ação Alert da regra %1 tem a gravidade não suportada %2</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action requires a name</source>
        <translation>A ação CreateEvent da regra %1 requer um nome</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action has unsupported severity %2</source>
        <translation>A ação CreateEvent da regra %1 tem a gravidade não suportada %2</translation>
    </message>
    <message>
        <source>Rule %1 %2 action is invalid: %3</source>
        <translation>A ação %2 da regra %1 é inválida: %3</translation>
    </message>
    <message>
        <source>Rule %1 cooldown_seconds must be a non-negative integer</source>
        <translation>O cooldown_seconds da regra %1 tem de ser um número inteiro não negativo</translation>
    </message>
    <message>
        <source>Rule %1 conditions must be an object</source>
        <translation>As condições da regra %1 têm de ser um objeto</translation>
    </message>
    <message>
        <source>Rule %1 has empty id</source>
        <translation>A regra %1 tem um ID vazio</translation>
    </message>
    <message>
        <source>Duplicate rule id: %1</source>
        <translation>ID de regra duplicado: %1</translation>
    </message>
    <message>
        <source>Rule %1 has invalid scope: %2</source>
        <translation>A regra %1 tem um âmbito inválido: %2</translation>
    </message>
    <message>
        <source>Rule %1 has invalid direction %2 for scope %3</source>
        <translation>A regra %1 tem a direção inválida %2 para o âmbito %3</translation>
    </message>
    <message>
        <source>Rule %1 has no actions</source>
        <translation>A regra %1 não tem ações</translation>
    </message>
    <message>
        <source>Rules file is valid</source>
        <translation>O ficheiro de regras é válido</translation>
    </message>
</context>
<context>
    <name>RuleManagerHeader</name>
    <message>
        <source>Minimize window</source>
        <translation>Minimizar janela</translation>
    </message>
    <message>
        <source>Close Rule Manager</source>
        <translation>Fechar o gestor de regras</translation>
    </message>
    <message>
        <source>Rule Assistant</source>
        <translation>Assistente de regras</translation>
    </message>
    <message>
        <source>New rules file</source>
        <translation>Novo ficheiro de regras</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Carregar ficheiro de regras</translation>
    </message>
</context>
<context>
    <name>RuleManagerView</name>
    <message>
        <source>Describe the rule you want to create. I will prepare a validated draft for you to review.</source>
        <translation>Descreva a regra que pretende criar. Vou preparar um rascunho validado para rever.</translation>
    </message>
    <message>
        <source>Rule Assistant unavailable</source>
        <translation>Assistente de regras indisponível</translation>
    </message>
    <message>
        <source>Could not save rules</source>
        <translation>Não foi possível guardar as regras</translation>
    </message>
    <message>
        <source>Actions removed because they are not valid for the current condition property: %1</source>
        <translation>Ações removidas porque não são válidas para a propriedade de condição atual: %1</translation>
    </message>
    <message>
        <source>selected action</source>
        <translation>ação selecionada</translation>
    </message>
    <message>
        <source>Choose a rules file first</source>
        <translation>Escolha primeiro um ficheiro de regras</translation>
    </message>
    <message>
        <source>Empty rules file</source>
        <translation>Ficheiro de regras vazio</translation>
    </message>
    <message>
        <source>Rule added</source>
        <translation>Regra adicionada</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 (cópia)</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regra</translation>
    </message>
    <message>
        <source>Rule duplicated</source>
        <translation>Regra duplicada</translation>
    </message>
    <message>
        <source>selected rule</source>
        <translation>regra selecionada</translation>
    </message>
    <message>
        <source>Rule removed</source>
        <translation>Regra removida</translation>
    </message>
    <message>
        <source>Conditions JSON Logic</source>
        <translation>JSON Logic das condições</translation>
    </message>
    <message>
        <source>Mapping JSON</source>
        <translation>JSON de mapeamento</translation>
    </message>
    <message>
        <source>Event JSON</source>
        <translation>JSON do evento</translation>
    </message>
    <message>
        <source>Transform JSON</source>
        <translation>JSON de transformação</translation>
    </message>
    <message>
        <source>Rule id is required</source>
        <translation>O ID da regra é obrigatório</translation>
    </message>
    <message>
        <source>Direction %1 is not valid for scope %2</source>
        <translation>A direção %1 não é válida para o âmbito %2</translation>
    </message>
    <message>
        <source>Fix the current rule before adding the generated draft.</source>
        <translation>Corrija a regra atual antes de adicionar o rascunho gerado.</translation>
    </message>
    <message>
        <source>The generated draft could not be added: %1</source>
        <translation>Não foi possível adicionar o rascunho gerado: %1</translation>
    </message>
    <message>
        <source>Generated rules added: %1</source>
        <translation>Regras geradas adicionadas: %1</translation>
    </message>
    <message>
        <source>Rules added to the current file: %1</source>
        <translation>Regras adicionadas ao ficheiro atual: %1</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>Carregar ficheiro de regras</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Rules file</source>
        <translation>Ficheiro de regras</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Âmbito</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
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
        <source>Conditions</source>
        <translation>Condições</translation>
    </message>
    <message>
        <source>No conditions: this rule matches every event in the selected scope, domain, and URL.</source>
        <translation>Sem condições: esta regra corresponde a todos os eventos no âmbito, domínio e URL selecionados.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Action Properties</source>
        <translation>Propriedades da ação</translation>
    </message>
    <message>
        <source>Rules Preview</source>
        <translation>Pré-visualização das regras</translation>
    </message>
    <message>
        <source>Rules files (*.json)</source>
        <translation>Ficheiros de regras (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Create rules file</source>
        <translation>Criar ficheiro de regras</translation>
    </message>
    <message>
        <source>Save rules file as</source>
        <translation>Guardar ficheiro de regras como</translation>
    </message>
    <message>
        <source>Change scope</source>
        <translation>Alterar âmbito</translation>
    </message>
    <message>
        <source>Changing scope will remove all existing conditions for this rule.</source>
        <translation>Alterar o âmbito removerá todas as condições existentes desta regra.</translation>
    </message>
    <message>
        <source>Scope changed and conditions cleared</source>
        <translation>Âmbito alterado e condições limpas</translation>
    </message>
    <message>
        <source>Scope change cancelled</source>
        <translation>Alteração do âmbito cancelada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm removal</source>
        <translation>Confirmar remoção</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the rule &apos;%1&apos;?</source>
        <translation>Tem a certeza de que pretende remover a regra &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 action?</source>
        <translation>Tem a certeza de que pretende remover a ação %1?</translation>
    </message>
    <message>
        <source>Removal cancelled</source>
        <translation>Remoção cancelada</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Falha ao guardar</translation>
    </message>
</context>
<context>
    <name>SaveSplitButton</name>
    <message>
        <source>Save rules file</source>
        <translation>Guardar ficheiro de regras</translation>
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
        <translation>Não foi possível obter nem verificar o carimbo temporal RFC 3161 do resumo.</translation>
    </message>
    <message>
        <source>The blockchain time stamp of the summary failed: %1.</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;) or of the blockchain service&apos;s answer.</extracomment>
        <translation>O carimbo temporal em blockchain do resumo falhou: %1.</translation>
    </message>
</context>
<context>
    <name>SecurityIndicatorsExport</name>
    <message>
        <source>Choose a valid CSV file location.</source>
        <translation>Escolha uma localização válida para o ficheiro CSV.</translation>
    </message>
    <message>
        <source>Unable to open the CSV file: %1</source>
        <translation>Não foi possível abrir o ficheiro CSV: %1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>Não foi possível escrever o ficheiro CSV: %1</translation>
    </message>
    <message>
        <source>Unable to save the CSV file: %1</source>
        <translation>Não foi possível guardar o ficheiro CSV: %1</translation>
    </message>
</context>
<context>
    <name>SecurityInvestigator</name>
    <message>
        <source>Enter a valid HTTP(S) URL without user information, or a hostname.</source>
        <translation>Introduza um URL HTTP(S) válido sem informações de utilizador, ou um nome de anfitrião.</translation>
    </message>
    <message>
        <source>Enter a hostname.</source>
        <translation>Introduza um nome de anfitrião.</translation>
    </message>
    <message>
        <source>Enter a hostname; use Reverse DNS for an IP address.</source>
        <translation>Introduza um nome de anfitrião; para um endereço IP, utilize DNS inverso.</translation>
    </message>
    <message>
        <source>Enter a valid hostname.</source>
        <translation>Introduza um nome de anfitrião válido.</translation>
    </message>
    <message>
        <source>%1 (%2 %3; maximum %4).</source>
        <translation>%1 (%2 %3; máximo %4).</translation>
    </message>
    <message>
        <source>Enter an IP address, domain, subnet, ASN, or HTTP(S) URL for AbuseIPDB.</source>
        <translation>Introduza um endereço IP, domínio, sub-rede, ASN ou URL HTTP(S) para o AbuseIPDB.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address or subnet, ASN, or SHA-256 hash for URLScan.</source>
        <translation>Introduza um URL HTTP(S), domínio, endereço IP ou sub-rede, ASN ou hash SHA-256 para o URLScan.</translation>
    </message>
    <message>
        <source>Enter a routable IPv4 address for GreyNoise.</source>
        <translation>Introduza um endereço IPv4 encaminhável para o GreyNoise.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address, MD5, SHA-1, or SHA-256 hash for AlienVault OTX.</source>
        <translation>Introduza um URL HTTP(S), domínio, endereço IP ou hash MD5, SHA-1 ou SHA-256 para o AlienVault OTX.</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL without user information for Browserling.</source>
        <translation>Introduza um URL HTTP(S) sem informações de utilizador para o Browserling.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Introduza um valor válido para esta investigação.</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Introduza o texto a investigar.</translation>
    </message>
    <message>
        <source>The web host setting of %1 is not a host name with an optional port: %2</source>
        <translation>A definição de anfitrião web de %1 não é um nome de anfitrião com uma porta opcional: %2</translation>
    </message>
    <message>
        <source>The DNS hostname is too long</source>
        <translation>O nome de anfitrião DNS é demasiado longo</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>carateres</translation>
    </message>
    <message>
        <source>The reverse DNS address is too long</source>
        <translation>O endereço para DNS inverso é demasiado longo</translation>
    </message>
    <message>
        <source>Enter a valid IPv4 or IPv6 address.</source>
        <translation>Introduza um endereço IPv4 ou IPv6 válido.</translation>
    </message>
    <message>
        <source>Ready to perform a reverse DNS lookup for %1.</source>
        <translation>Pronto para efetuar uma pesquisa de DNS inverso para %1.</translation>
    </message>
    <message>
        <source>Ready to resolve %1.</source>
        <translation>Pronto para resolver %1.</translation>
    </message>
    <message>
        <source>The DNS input is too large</source>
        <translation>A entrada DNS é demasiado grande</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>bytes UTF-8</translation>
    </message>
    <message>
        <source>Unsupported investigation operation.</source>
        <translation>Operação de investigação não suportada.</translation>
    </message>
    <message>
        <source>The external search input is too large</source>
        <translation>A entrada da pesquisa externa é demasiado grande</translation>
    </message>
</context>
<context>
    <name>SecurityLimits</name>
    <message>
        <source>Selected text is too large</source>
        <translation>O texto selecionado é demasiado grande</translation>
    </message>
    <message>
        <source>%1 (actual: %2; limit: %3).</source>
        <translation>%1 (real: %2; limite: %3).</translation>
    </message>
</context>
<context>
    <name>SecurityRecordQuery</name>
    <message>
        <source>Non existent domain</source>
        <translation>Domínio inexistente</translation>
    </message>
    <message>
        <source>Server failure</source>
        <translation>Falha do servidor</translation>
    </message>
    <message>
        <source>Server refused to answer</source>
        <translation>O servidor recusou responder</translation>
    </message>
    <message>
        <source>Server could not process query</source>
        <translation>O servidor não conseguiu processar a consulta</translation>
    </message>
    <message>
        <source>Invalid reply received</source>
        <translation>Foi recebida uma resposta inválida</translation>
    </message>
    <message>
        <source>The system resolver cannot be initialised</source>
        <translation>Não é possível inicializar o resolvedor do sistema</translation>
    </message>
    <message>
        <source>The name server did not answer</source>
        <translation>O servidor de nomes não respondeu</translation>
    </message>
    <message>
        <source>Invalid domain name</source>
        <translation>Nome de domínio inválido</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Operação cancelada</translation>
    </message>
    <message>
        <source>Invalid IPv4 address record</source>
        <translation>Registo de endereço IPv4 inválido</translation>
    </message>
    <message>
        <source>Invalid IPv6 address record</source>
        <translation>Registo de endereço IPv6 inválido</translation>
    </message>
    <message>
        <source>Invalid mail exchange record</source>
        <translation>Registo de servidor de correio (MX) inválido</translation>
    </message>
    <message>
        <source>Invalid name server record</source>
        <translation>Registo de servidor de nomes inválido</translation>
    </message>
</context>
<context>
    <name>SecurityTools</name>
    <message>
        <source>Selected text is too large</source>
        <translation>O texto selecionado é demasiado grande</translation>
    </message>
    <message>
        <source>DNS lookup failed: %1</source>
        <translation>A pesquisa DNS falhou: %1</translation>
    </message>
    <message>
        <source>IP address: %1

Host name: %2</source>
        <translation>Endereço IP: %1

Nome de anfitrião: %2</translation>
    </message>
    <message>
        <source>No reverse DNS name was found for %1.</source>
        <translation>Não foi encontrado nenhum nome de DNS inverso para %1.</translation>
    </message>
    <message>
        <source>Choose a local CSV file.</source>
        <translation>Escolha um ficheiro CSV local.</translation>
    </message>
    <message>
        <source>Selected text is not valid Base64.</source>
        <translation>O texto selecionado não é Base64 válido.</translation>
    </message>
    <message>
        <source>Selected text is not valid canonical Base64.</source>
        <translation>O texto selecionado não é Base64 canónico válido.</translation>
    </message>
    <message>
        <source>Decoded Base64 data is not valid UTF-8 text.</source>
        <translation>Os dados Base64 descodificados não são texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an incomplete percent escape.</source>
        <translation>O texto codificado como URL contém uma sequência de escape percentual incompleta.</translation>
    </message>
    <message>
        <source>URL-encoded text contains an invalid percent escape.</source>
        <translation>O texto codificado como URL contém uma sequência de escape percentual inválida.</translation>
    </message>
    <message>
        <source>URL-decoded data is not valid UTF-8 text.</source>
        <translation>Os dados descodificados do URL não são texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>Selected text contains a non-hexadecimal character.</source>
        <translation>O texto selecionado contém um carácter não hexadecimal.</translation>
    </message>
    <message>
        <source>Hexadecimal text must contain an even number of digits.</source>
        <translation>O texto hexadecimal tem de conter um número par de dígitos.</translation>
    </message>
    <message>
        <source>Decoded hexadecimal data is not valid UTF-8 text.</source>
        <translation>Os dados hexadecimais descodificados não são texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>Unsupported text transformation.</source>
        <translation>Transformação de texto não suportada.</translation>
    </message>
    <message>
        <source>Unsupported hash algorithm.</source>
        <translation>Algoritmo de hash não suportado.</translation>
    </message>
    <message>
        <source>Unsupported decode or encode operation.</source>
        <translation>Operação de descodificação ou codificação não suportada.</translation>
    </message>
</context>
<context>
    <name>StoredReason</name>
    <message>
        <source>cannot create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 takes no new file: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>a pasta %1 não aceita ficheiros novos: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s or a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível guardar %1: %2</translation>
    </message>
    <message>
        <source>cannot sync the folder of %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível sincronizar a pasta de %1: %2</translation>
    </message>
    <message>
        <source>cannot sync %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível sincronizar %1: %2</translation>
    </message>
    <message>
        <source>cannot read back %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível voltar a ler %1: %2</translation>
    </message>
    <message>
        <source>cannot rename into place %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível mudar o nome de %1 para o seu lugar: %2</translation>
    </message>
    <message>
        <source>the transfer ended before the whole file arrived: %1</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>a transferência terminou antes de o ficheiro completo chegar: %1</translation>
    </message>
    <message>
        <source>the file is larger than the in-memory limit of %1 bytes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>o ficheiro excede o limite em memória de %1 bytes</translation>
    </message>
    <message>
        <source>the page that offered the file was left before the file was stored</source>
        <translation>a página que oferecia o ficheiro foi abandonada antes de o ficheiro ser guardado</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1</source>
        <extracomment>%1 is the evidence&apos;s folder.</extracomment>
        <translation>A compressão da pasta da prova falhou; a prova original foi preservada: %1</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1 (%2)</source>
        <extracomment>%1 is the evidence&apos;s folder, %2 the archive writer&apos;s or the system&apos;s reason, in its own words.</extracomment>
        <translation>A compressão da pasta da prova falhou; a prova original foi preservada: %1 (%2)</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived</source>
        <translation>a sessão terminou antes de o ficheiro completo chegar</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived; cause: %1</source>
        <extracomment>%1 is what ended the session: a signal&apos;s name (SIGTERM) or one of the words &quot;the case manager ended&quot;, &quot;another program destroyed the acquisition window&quot;, &quot;the acquisition window was closed&quot;, &quot;the case manager was asked to end: …&quot;.</extracomment>
        <translation>a sessão terminou antes de o ficheiro completo chegar; causa: %1</translation>
    </message>
    <message>
        <source>the capture ended before all of its files were recorded</source>
        <translation>a captura terminou antes de todos os seus ficheiros serem registados</translation>
    </message>
    <message>
        <source>interrupt reason %1 (%2)</source>
        <extracomment>%1 is a number, %2 Chromium&apos;s name of the reason (SERVER_CONTENT_LENGTH_MISMATCH), kept as it is.</extracomment>
        <translation>motivo de interrupção %1 (%2)</translation>
    </message>
    <message>
        <source>interrupt reason %1</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>motivo de interrupção %1</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete</source>
        <translation>a sessão terminou antes de a captura estar completa</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete; cause: %1</source>
        <extracomment>%1 is what ended the session, in the words listed for the download&apos;s text &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>a sessão terminou antes de a captura estar completa; causa: %1</translation>
    </message>
</context>
<context>
    <name>StoredWord</name>
    <message>
        <source>true</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>false</source>
        <translation>não</translation>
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
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONHECIDO</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de ficheiros só de leitura</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço livre no dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota do disco excedida</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Ficheiro demasiado grande</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>O ficheiro já existe</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Ficheiro ou pasta inexistente</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Não é uma pasta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de ficheiro demasiado longo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados níveis de ligações simbólicas</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Demasiadas ligações</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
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
        <translation>Domínio %1 não encontrado!</translation>
    </message>
    <message>
        <source>Domain %1 not found, please check internet connection! (error: %2)</source>
        <translation>Domínio %1 não encontrado; verifique a ligação à Internet! (erro: %2)</translation>
    </message>
    <message>
        <source>%1 hours and %2 minutes and %3 seconds</source>
        <translation>%1 horas, %2 minutos e %3 segundos</translation>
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
        <translation>Concluído</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>A ação de segurança falhou.</translation>
    </message>
    <message>
        <source>Security action failed</source>
        <translation>Falha na ação de segurança</translation>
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
        <translation>O texto selecionado excede o limite de tamanho configurado.</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>O acesso à área de transferência está desativado por política.</translation>
    </message>
    <message>
        <source>The Security action did not return a result.</source>
        <translation>A ação de segurança não devolveu nenhum resultado.</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>Não foi possível copiar o resultado para a área de transferência.</translation>
    </message>
    <message>
        <source>Unable to transform the selected text.</source>
        <translation>Não foi possível transformar o texto selecionado.</translation>
    </message>
    <message>
        <source>Unable to decode or encode the selected text.</source>
        <translation>Não foi possível descodificar ou codificar o texto selecionado.</translation>
    </message>
    <message>
        <source>Unable to calculate the selected hash.</source>
        <translation>Não foi possível calcular o hash selecionado.</translation>
    </message>
    <message>
        <source>Unable to convert the selected time.</source>
        <translation>Não foi possível converter a hora selecionada.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avançado...</translation>
    </message>
    <message>
        <source>No text selected - %1 disabled</source>
        <translation>Nenhum texto selecionado - %1 desativado</translation>
    </message>
    <message>
        <source>Some actions are disabled by the selected-text size limit</source>
        <translation>Algumas ações estão desativadas pelo limite de tamanho do texto selecionado</translation>
    </message>
    <message>
        <source>Clipboard &amp; Text</source>
        <translation>Área de transferência e texto</translation>
    </message>
    <message>
        <source>Copy Defanged</source>
        <translation>Copiar neutralizado</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>Copiar reativado</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Copiar normalizado</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Copiar sem espaços</translation>
    </message>
    <message>
        <source>Decode / Encode</source>
        <translation>Descodificar / codificar</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Descodificar Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Codificar Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Descodificar URL</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Codificar URL</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Descodificar hex</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Codificar hex</translation>
    </message>
    <message>
        <source>Convert Time</source>
        <translation>Converter hora</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Formato de data/hora não reconhecido</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; Local Time</source>
        <translation>Segundos Unix -&gt; Hora local</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; UTC</source>
        <translation>Segundos Unix -&gt; UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; Local Time</source>
        <translation>Milissegundos Unix -&gt; Hora local</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; UTC</source>
        <translation>Milissegundos Unix -&gt; UTC</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Seconds</source>
        <translation>Data/hora -&gt; Segundos Unix</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Milliseconds</source>
        <translation>Data/hora -&gt; Milissegundos Unix</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>Converter para UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>Converter para hora local</translation>
    </message>
    <message>
        <source>Copy Current Time</source>
        <translation>Copiar hora atual</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Data/hora local</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Data/hora local com milissegundos</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>Data/hora UTC</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>Data/hora UTC com milissegundos</translation>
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
        <translation>Milissegundos Unix</translation>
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
        <translation>Pesquisar no VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>Pesquisar no AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>Pesquisar no URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Abrir no Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>Pesquisar no GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Pesquisar no Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>Pesquisar no AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Pesquisar no Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Pesquisar no Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>Pesquisa DNS</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>DNS inverso</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Extrair indicadores</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Identificar o tipo de texto</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>Descodificar JWT</translation>
    </message>
    <message>
        <source>Open in CyberChef</source>
        <translation>Abrir no CyberChef</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityInvestigationDialog</name>
    <message>
        <source>Search VirusTotal</source>
        <translation>Pesquisar no VirusTotal</translation>
    </message>
    <message>
        <source>VirusTotal</source>
        <translation>VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>Pesquisar no AbuseIPDB</translation>
    </message>
    <message>
        <source>AbuseIPDB</source>
        <translation>AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>Pesquisar no URLScan</translation>
    </message>
    <message>
        <source>URLScan</source>
        <translation>URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>Abrir no Browserling</translation>
    </message>
    <message>
        <source>Browserling</source>
        <translation>Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>Pesquisar no GreyNoise</translation>
    </message>
    <message>
        <source>GreyNoise</source>
        <translation>GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>Pesquisar no Shodan</translation>
    </message>
    <message>
        <source>Shodan</source>
        <translation>Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>Pesquisar no AlienVault OTX</translation>
    </message>
    <message>
        <source>AlienVault OTX</source>
        <translation>AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>Pesquisar no Hybrid Analysis</translation>
    </message>
    <message>
        <source>Hybrid Analysis</source>
        <translation>Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>Pesquisar no Google</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>Pesquisa DNS</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>DNS inverso</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>Introduza o texto a investigar.</translation>
    </message>
    <message>
        <source>Input cannot be empty.</source>
        <translation>A entrada não pode estar vazia.</translation>
    </message>
    <message>
        <source>Unable to prepare this investigation.</source>
        <translation>Não foi possível preparar esta investigação.</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>Introduza um valor válido para esta investigação.</translation>
    </message>
    <message>
        <source>DNS queries send this value to the configured resolver.</source>
        <translation>As consultas DNS enviam este valor para o resolvedor configurado.</translation>
    </message>
    <message>
        <source>Opening sends this URL to Browserling, whose remote browser may request the target.</source>
        <translation>Abrir envia este URL para o Browserling, cujo navegador remoto pode aceder ao destino.</translation>
    </message>
    <message>
        <source>Opening sends this value to %1.</source>
        <translation>Abrir envia este valor para %1.</translation>
    </message>
    <message>
        <source>Opening sends this value to the selected provider.</source>
        <translation>Abrir envia este valor para o fornecedor selecionado.</translation>
    </message>
    <message>
        <source>DNS lookup in progress...</source>
        <translation>Pesquisa DNS em curso...</translation>
    </message>
    <message>
        <source>Unable to start DNS lookup.</source>
        <translation>Não foi possível iniciar a pesquisa DNS.</translation>
    </message>
    <message>
        <source>No DNS records found.</source>
        <translation>Não foram encontrados registos DNS.</translation>
    </message>
    <message>
        <source>DNS lookup failed.</source>
        <translation>A pesquisa DNS falhou.</translation>
    </message>
    <message>
        <source>DNS lookup completed. Queries are sent to the configured resolver.</source>
        <translation>Pesquisa DNS concluída. As consultas são enviadas para o resolvedor configurado.</translation>
    </message>
    <message>
        <source>DNS lookup failed. You can correct the input and run it again.</source>
        <translation>A pesquisa DNS falhou. Pode corrigir a entrada e executá-la novamente.</translation>
    </message>
    <message>
        <source>DNS lookup timed out.</source>
        <translation>A pesquisa DNS excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>DNS lookup timed out. You can run it again.</source>
        <translation>A pesquisa DNS excedeu o tempo limite. Pode executá-la novamente.</translation>
    </message>
    <message>
        <source>Investigate Advanced</source>
        <translation>Investigação avançada</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Texto selecionado</translation>
    </message>
    <message>
        <source>Investigation</source>
        <translation>Investigação</translation>
    </message>
    <message>
        <source>Preview / Result</source>
        <translation>Pré-visualização / resultado</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>EXECUTAR</translation>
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
        <translation>Colar</translation>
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
        <translation>Copiar reativado</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>Copiar normalizado</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>Copiar sem espaços</translation>
    </message>
    <message>
        <source>Unix Seconds → Local Time</source>
        <translation>Segundos Unix → Hora local</translation>
    </message>
    <message>
        <source>Unix Seconds → UTC</source>
        <translation>Segundos Unix → UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds → Local Time</source>
        <translation>Milissegundos Unix → Hora local</translation>
    </message>
    <message>
        <source>Unix Milliseconds → UTC</source>
        <translation>Milissegundos Unix → UTC</translation>
    </message>
    <message>
        <source>Date/Time → Unix Seconds</source>
        <translation>Data/hora → Segundos Unix</translation>
    </message>
    <message>
        <source>Date/Time → Unix Milliseconds</source>
        <translation>Data/hora → Milissegundos Unix</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>Converter para UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>Converter para hora local</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>Descodificar Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>Codificar Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Descodificar URL</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Codificar URL</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>Descodificar hex</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>Codificar hex</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>Data/hora local</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>Data/hora local com milissegundos</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>Data/hora UTC</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>Data/hora UTC com milissegundos</translation>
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
        <translation>Milissegundos Unix</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>Extrair indicadores</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>Identificar o tipo de texto</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>Descodificar JWT</translation>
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
        <translation>Copiar (avançado)</translation>
    </message>
    <message>
        <source>Time Advanced</source>
        <translation>Hora (avançado)</translation>
    </message>
    <message>
        <source>Decode / Encode Advanced</source>
        <translation>Descodificar / codificar (avançado)</translation>
    </message>
    <message>
        <source>Current Time Advanced</source>
        <translation>Hora atual (avançado)</translation>
    </message>
    <message>
        <source>Analyze Advanced</source>
        <translation>Analisar (avançado)</translation>
    </message>
    <message>
        <source>Hash Advanced</source>
        <translation>Hash (avançado)</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>Texto selecionado</translation>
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
        <translation>Detetado: %1</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>Formato %1</translation>
    </message>
    <message>
        <source>Locale %1</source>
        <translation>Configuração regional %1</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Fuso horário %1</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>Não foi possível copiar o resultado para a área de transferência.</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>A ação de segurança falhou.</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>O acesso à área de transferência está desativado por política.</translation>
    </message>
    <message>
        <source>No indicators are available to copy.</source>
        <translation>Não existem indicadores disponíveis para copiar.</translation>
    </message>
    <message>
        <source>No indicators are available to export.</source>
        <translation>Não existem indicadores disponíveis para exportar.</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exportado</translation>
    </message>
    <message>
        <source>Unable to export the CSV file.</source>
        <translation>Não foi possível exportar o ficheiro CSV.</translation>
    </message>
    <message>
        <source>Export Indicators CSV</source>
        <translation>Exportar indicadores em CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>Formato de data/hora não reconhecido</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>Ordem da data</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automática</translation>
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
        <translation>Transformação</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAR TUDO</translation>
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
        <translation>O acesso à área de transferência está desativado; a exportação para CSV continua disponível.</translation>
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
    <name>WebArchiveModel</name>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 respondeu com o estado HTTP %2.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2: “%3”.</source>
        <extracomment>%2 is the HTTP status code, %3 the server&apos;s own words.</extracomment>
        <translation>%1 respondeu com o estado HTTP %2: “%3”.</translation>
    </message>
    <message>
        <source>%1 refused the connection.</source>
        <translation>%1 recusou a ligação.</translation>
    </message>
    <message>
        <source>%1 closed the connection before it answered.</source>
        <translation>%1 fechou a ligação antes de responder.</translation>
    </message>
    <message>
        <source>The address of %1 could not be found.</source>
        <translation>Não foi possível encontrar o endereço de %1.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The %1 request was cancelled.</source>
        <translation>O pedido a %1 foi cancelado.</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be established.</source>
        <translation>Não foi possível estabelecer a ligação segura a %1.</translation>
    </message>
    <message>
        <source>The network is not available for the %1 request.</source>
        <translation>A rede não está disponível para o pedido a %1.</translation>
    </message>
    <message>
        <source>The proxy could not carry the %1 request.</source>
        <translation>O proxy não conseguiu encaminhar o pedido a %1.</translation>
    </message>
    <message>
        <source>%1 redirected the request too often or to an insecure address.</source>
        <translation>%1 redirecionou o pedido demasiadas vezes ou para um endereço inseguro.</translation>
    </message>
    <message>
        <source>The %1 request failed.</source>
        <translation>O pedido a %1 falhou.</translation>
    </message>
    <message>
        <source>The %1 request timed out.</source>
        <translation>O pedido %1 excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>The %1 response is too large.</source>
        <translation>A resposta %1 é demasiado grande.</translation>
    </message>
    <message>
        <source>%1 returned HTTP %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 devolveu HTTP %2.</translation>
    </message>
    <message>
        <source>Could not construct the %1 request.</source>
        <translation>Não foi possível construir o pedido %1.</translation>
    </message>
    <message>
        <source>Could not start the %1 request.</source>
        <translation>Não foi possível iniciar o pedido %1.</translation>
    </message>
    <message>
        <source>%1 returned too many empty result pages.</source>
        <translation>%1 devolveu demasiadas páginas de resultados vazias.</translation>
    </message>
    <message>
        <source>The Wayback Machine returned invalid JSON: %1</source>
        <extracomment>%1 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>A Wayback Machine devolveu JSON inválido: %1</translation>
    </message>
    <message>
        <source>%1 returned invalid JSON: %2</source>
        <extracomment>%2 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>%1 devolveu JSON inválido: %2</translation>
    </message>
    <message>
        <source>The Wayback Machine response has no CDX header.</source>
        <translation>A resposta da Wayback Machine não tem cabeçalho CDX.</translation>
    </message>
    <message>
        <source>The Wayback Machine response is missing required CDX fields.</source>
        <translation>Faltam campos CDX obrigatórios na resposta da Wayback Machine.</translation>
    </message>
    <message>
        <source>The %1 response has no response_items array.</source>
        <translation>A resposta do %1 não tem a matriz response_items.</translation>
    </message>
</context>
<context>
    <name>WorkspaceBase</name>
    <message>
        <source>Ungrouped</source>
        <translation>Sem grupo</translation>
    </message>
</context>
</TS>
