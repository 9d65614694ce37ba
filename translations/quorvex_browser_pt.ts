<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AcquisitionEvidence</name>
    <message>
        <source>Compressing
%1%</source>
        <translation>A compactar
%1%</translation>
    </message>
    <message>
        <source>Hashing...</source>
        <translation>A calcular o hash...</translation>
    </message>
    <message>
        <source>Integrity list failed. Existing evidence artifacts were preserved.</source>
        <translation>A lista de integridade falhou. Os artefactos de prova existentes foram preservados.</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>A compactar</translation>
    </message>
    <message>
        <source>Compression failed. Original evidence was preserved.</source>
        <translation>A compactação falhou. A prova original foi preservada.</translation>
    </message>
    <message>
        <source>Creating
Report...</source>
        <translation>A criar o
relatório...</translation>
    </message>
    <message>
        <source>Final package compression failed. Component files were preserved.</source>
        <translation>A compactação do pacote final falhou. Os ficheiros componentes foram preservados.</translation>
    </message>
    <message>
        <source>Package validation failed. Original evidence was preserved.</source>
        <translation>A validação do pacote falhou. A prova original foi preservada.</translation>
    </message>
    <message>
        <source>Database write failed. Existing evidence artifacts were preserved.</source>
        <translation>A escrita na base de dados falhou. Os artefactos de prova existentes foram preservados.</translation>
    </message>
    <message>
        <source>Final
Steps...</source>
        <translation>Passos
finais...</translation>
    </message>
    <message>
        <source>MSHTML...</source>
        <translation>MSHTML...</translation>
    </message>
    <message>
        <source>Dump
Images...</source>
        <translation>A extrair
imagens...</translation>
    </message>
    <message>
        <source>Dump
Video/...</source>
        <translation>A extrair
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
        <translation>Mapa do site...</translation>
    </message>
    <message>
        <source>Downloading
Dual...</source>
        <translation>A transferir
Dual...</translation>
    </message>
    <message>
        <source>Splitting
to PDF...</source>
        <translation>A dividir
em PDF...</translation>
    </message>
    <message>
        <source>Domain information could not be saved: %1</source>
        <translation>Não foi possível guardar as informações do domínio: %1</translation>
    </message>
    <message>
        <source>Domain information could not be saved. Existing evidence artifacts were preserved.</source>
        <translation>Não foi possível guardar as informações do domínio. Os artefactos de prova existentes foram preservados.</translation>
    </message>
    <message>
        <source>Timestamp...</source>
        <translation>Carimbo temporal...</translation>
    </message>
</context>
<context>
    <name>AcquisitionHeader</name>
    <message>
        <source>EVIDENCE ID:</source>
        <translation>ID DA PROVA:</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>ID AQUIS.:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>DURATION:</source>
        <translation>DURAÇÃO:</translation>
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
        <translation>Não foi possível carregar as informações da aquisição.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationPanel</name>
    <message>
        <source>Acquisition Information</source>
        <translation>Informações da aquisição</translation>
    </message>
    <message>
        <source>Refresh Acquisition Information</source>
        <translation>Atualizar informações da aquisição</translation>
    </message>
    <message>
        <source>Close Acquisition Information</source>
        <translation>Fechar informações da aquisição</translation>
    </message>
    <message>
        <source>Total disk usage</source>
        <translation>Utilização total do disco</translation>
    </message>
    <message>
        <source>Disk space left</source>
        <translation>Espaço livre em disco</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>Provas</translation>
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
        <translation>TAMANHO</translation>
    </message>
    <message>
        <source>Evidences in the current acquisition</source>
        <translation>Provas da aquisição atual</translation>
    </message>
    <message>
        <source>No evidence has been collected yet.</source>
        <translation>Ainda não foi recolhida nenhuma prova.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Social info</source>
        <translation>Informações sociais</translation>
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
        <translation>A gravar</translation>
    </message>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>Não foi possível iniciar o gravador de vídeo; o vídeo não será gravado.</translation>
    </message>
    <message>
        <source>Evidence comment</source>
        <translation>Comentário da prova</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
    </message>
</context>
<context>
    <name>AcquisitionStartupClient</name>
    <message>
        <source>The acquisition manager did not confirm startup readiness.</source>
        <translation>O gestor de aquisições não confirmou que está pronto para o arranque.</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimeline</name>
    <message>
        <source>The artifact preview is unavailable.</source>
        <translation>A pré-visualização do artefacto não está disponível.</translation>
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
        <translation>Prova</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation>Gravação de vídeo</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Unknown UTC</source>
        <translation>UTC desconhecido</translation>
    </message>
    <message>
        <source>The complete source record is unavailable.</source>
        <translation>O registo de origem completo não está disponível.</translation>
    </message>
    <message>
        <source>Complete timeline event details copied to clipboard.</source>
        <translation>Detalhes completos do evento da cronologia copiados para a área de transferência.</translation>
    </message>
    <message>
        <source>The artifact preview provider is unavailable.</source>
        <translation>O fornecedor de pré-visualização de artefactos não está disponível.</translation>
    </message>
    <message>
        <source>The artifact preview could not be loaded.</source>
        <translation>Não foi possível carregar a pré-visualização do artefacto.</translation>
    </message>
    <message>
        <source>No events available for this source</source>
        <translation>Não existem eventos disponíveis para esta origem</translation>
    </message>
    <message>
        <source>Shown on timeline</source>
        <translation>Mostrado na cronologia</translation>
    </message>
    <message>
        <source>Hidden from timeline</source>
        <translation>Oculto da cronologia</translation>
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
        <translation>roda para ampliar · arrastar para deslocar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Timeline zoom</source>
        <translation>Zoom da cronologia</translation>
    </message>
    <message>
        <source>Higher values show a shorter time span</source>
        <translation>Valores mais altos mostram um intervalo de tempo mais curto</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Fit the complete acquisition</source>
        <translation>Ajustar à aquisição completa</translation>
    </message>
    <message>
        <source>%1 around event</source>
        <translation>%1 em torno do evento</translation>
    </message>
    <message>
        <source>first %1 of recording</source>
        <translation>primeiros %1 da gravação</translation>
    </message>
    <message>
        <source>last %1 of recording</source>
        <translation>últimos %1 da gravação</translation>
    </message>
    <message>
        <source>%1 · event %2 · clip %3–%4 · estimated UTC alignment</source>
        <translation>%1 · evento %2 · excerto %3–%4 · alinhamento UTC estimado</translation>
    </message>
    <message>
        <source>LOADING ARTIFACT PREVIEW</source>
        <translation>A CARREGAR A PRÉ-VISUALIZAÇÃO DO ARTEFACTO</translation>
    </message>
    <message>
        <source>ARTIFACT INTEGRITY MISMATCH</source>
        <translation>INTEGRIDADE DO ARTEFACTO NÃO COINCIDENTE</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW UNAVAILABLE</source>
        <translation>PRÉ-VISUALIZAÇÃO DO ARTEFACTO INDISPONÍVEL</translation>
    </message>
    <message>
        <source>The evidence image could not be decoded.</source>
        <translation>Não foi possível descodificar a imagem da prova.</translation>
    </message>
    <message>
        <source>Selected evidence artifact preview</source>
        <translation>Pré-visualização do artefacto de prova selecionado</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW</source>
        <translation>PRÉ-VISUALIZAÇÃO DO ARTEFACTO</translation>
    </message>
    <message>
        <source>Preview file: %1</source>
        <translation>Ficheiro de pré-visualização: %1</translation>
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
        <translation>Pré-visualização da imagem de %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence image preview</source>
        <translation>Pré-visualização da imagem de prova com hash verificado</translation>
    </message>
    <message>
        <source>Evidence image preview; no verification hash was available</source>
        <translation>Pré-visualização da imagem de prova; não estava disponível nenhum hash de verificação</translation>
    </message>
    <message>
        <source>Loading image preview…</source>
        <translation>A carregar a pré-visualização da imagem…</translation>
    </message>
    <message>
        <source>Video artifact preview of %1</source>
        <translation>Pré-visualização do artefacto de vídeo de %1</translation>
    </message>
    <message>
        <source>Hash-verified evidence video playback</source>
        <translation>Reprodução do vídeo de prova com hash verificado</translation>
    </message>
    <message>
        <source>Evidence video playback; no verification hash was available</source>
        <translation>Reprodução do vídeo de prova; não estava disponível nenhum hash de verificação</translation>
    </message>
    <message>
        <source>Plain text preview of %1</source>
        <translation>Pré-visualização em texto simples de %1</translation>
    </message>
    <message>
        <source>The displayed artifact text is truncated</source>
        <translation>O texto do artefacto apresentado está truncado</translation>
    </message>
    <message>
        <source>Complete artifact text</source>
        <translation>Texto completo do artefacto</translation>
    </message>
    <message>
        <source>EMPTY TEXT ARTIFACT</source>
        <translation>ARTEFACTO DE TEXTO VAZIO</translation>
    </message>
    <message>
        <source>The selected text artifact is empty</source>
        <translation>O artefacto de texto selecionado está vazio</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE</source>
        <translation>CRONOLOGIA DA AQUISIÇÃO</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE UNAVAILABLE</source>
        <translation>CRONOLOGIA DA AQUISIÇÃO INDISPONÍVEL</translation>
    </message>
    <message>
        <source>The acquisition evidence database could not be read.</source>
        <translation>Não foi possível ler a base de dados de provas da aquisição.</translation>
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
        <translation>Eventos no agrupamento da cronologia</translation>
    </message>
    <message>
        <source>EVENT DETAILS</source>
        <translation>DETALHES DO EVENTO</translation>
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
        <translation>COPIAR TUDO</translation>
    </message>
    <message>
        <source>Copy complete event details</source>
        <translation>Copiar os detalhes completos do evento</translation>
    </message>
    <message>
        <source>Complete selected timeline event details</source>
        <translation>Detalhes completos do evento da cronologia selecionado</translation>
    </message>
    <message>
        <source>SELECT AN EVENT ON THE TIMELINE</source>
        <translation>SELECIONE UM EVENTO NA CRONOLOGIA</translation>
    </message>
    <message>
        <source>Choose a cookie event, runtime TLS certificate observation, video recording boundary, or primary evidence artifact to inspect its complete source record. Visual proximity does not by itself establish causality.</source>
        <translation>Escolha um evento de cookie, uma observação de certificado TLS em tempo de execução, um limite de gravação de vídeo ou um artefacto de prova principal para inspecionar o respetivo registo de origem completo. A proximidade visual não estabelece, por si só, causalidade.</translation>
    </message>
    <message>
        <source>Activate to inspect complete event details</source>
        <translation>Ative para inspecionar os detalhes completos do evento</translation>
    </message>
    <message>
        <source>Activate to show this event group as a table</source>
        <translation>Ative para mostrar este grupo de eventos como tabela</translation>
    </message>
    <message>
        <source>VIDEO CONTEXT · %1</source>
        <translation>CONTEXTO DO VÍDEO · %1</translation>
    </message>
    <message>
        <source>Close video context</source>
        <translation>Fechar o contexto do vídeo</translation>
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
Ative para mostrar a tabela de eventos</numerusform>
            <numerusform>%n eventos
%1
Ative para mostrar a tabela de eventos</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole acquisition is in view.</source>
        <translation>A aquisição completa está visível.</translation>
    </message>
    <message>
        <source>The timeline shows its shortest time span.</source>
        <translation>A cronologia mostra o seu intervalo de tempo mais curto.</translation>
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
        <translation>TERMINADA</translation>
    </message>
    <message>
        <source>Chain of custody #%1</source>
        <translation>Cadeia de custódia n.º %1</translation>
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
        <translation>Mostrar agentes de usuário</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>Vista dupla</translation>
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
        <translation>Não foram encontrados elementos deslocáveis nesta página.</translation>
    </message>
    <message>
        <source>You are accessing an unsupported version of Telegram Web for autoscroll.
Please change to A version of Telegram and proceed with the acquisition.</source>
        <translation>Está a aceder a uma versão do Telegram Web não suportada pela deslocação automática.
Mude para a versão A do Telegram e prossiga com a aquisição.</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Unable to start acquisition</source>
        <translation>Não foi possível iniciar a aquisição</translation>
    </message>
    <message>
        <source>Unable to save the Quorvex startup configuration.</source>
        <translation>Não foi possível guardar a configuração de arranque do Quorvex.</translation>
    </message>
    <message>
        <source>Quorvex services are unavailable.</source>
        <translation>Os serviços do Quorvex não estão disponíveis.</translation>
    </message>
    <message>
        <source>The acquisition has not started. Retry to check again, or Close to cancel.</source>
        <translation>A aquisição não foi iniciada. Escolha Tentar novamente para verificar de novo ou Fechar para cancelar.</translation>
    </message>
</context>
<context>
    <name>BrowserContextMenu</name>
    <message>
        <source>Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Open Link in New Tab</source>
        <translation>Abrir ligação num novo separador</translation>
    </message>
    <message>
        <source>Copy Link URL</source>
        <translation>Copiar URL da ligação</translation>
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
        <source>Copy Image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Copy Image URL</source>
        <translation>Copiar URL da imagem</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Deslocar</translation>
    </message>
    <message>
        <source>Scroll Element</source>
        <translation>Deslocar elemento</translation>
    </message>
</context>
<context>
    <name>BrowserOptions</name>
    <message>
        <source>Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Ir para o URL</translation>
    </message>
</context>
<context>
    <name>CaptureOptions</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Região manual</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>Captura de página</translation>
    </message>
    <message>
        <source>Autoscroll Page</source>
        <translation>Deslocação automática da página</translation>
    </message>
    <message>
        <source>Autoscroll Element</source>
        <translation>Deslocação automática do elemento</translation>
    </message>
    <message>
        <source>Web Crawler</source>
        <translation>Rastreador web</translation>
    </message>
    <message>
        <source>Check Video</source>
        <translation>Verificar vídeo</translation>
    </message>
    <message>
        <source>Video Checking...</source>
        <translation>A verificar o vídeo...</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Sem vídeo</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Transferir vídeo</translation>
    </message>
    <message>
        <source>Take a picture of the current app window
Shortcut: Ctrl+Alt+S</source>
        <translation>Tirar uma imagem da janela atual da aplicação
Atalho: Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Select a custom area of the app window to capture
Shortcut: Ctrl+Alt+R</source>
        <translation>Selecionar uma área personalizada da janela da aplicação a capturar
Atalho: Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Capture the page from the top to the current scroll position
Shortcut: Ctrl+Alt+P</source>
        <translation>Capturar a página desde o topo até à posição de deslocação atual
Atalho: Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full page until the end
Shortcut: Ctrl+Alt+A</source>
        <translation>Deslocar automaticamente e capturar a página completa até ao fim
Atalho: Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full content of a scrollable element
Shortcut: Ctrl+Alt+E</source>
        <translation>Deslocar automaticamente e capturar todo o conteúdo de um elemento deslocável
Atalho: Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Capture pageshots of all links on the current page that belong to the same domain
Shortcut: Ctrl+Alt+W</source>
        <translation>Capturar páginas de todas as ligações da página atual que pertencem ao mesmo domínio
Atalho: Ctrl+Alt+W</translation>
    </message>
    <message>
        <source>Check whether the current page contains a downloadable video</source>
        <translation>Verificar se a página atual contém um vídeo transferível</translation>
    </message>
    <message>
        <source>Checking whether the current page contains a downloadable video</source>
        <translation>A verificar se a página atual contém um vídeo transferível</translation>
    </message>
    <message>
        <source>No downloadable video was found on the current page</source>
        <translation>Não foi encontrado nenhum vídeo transferível na página atual</translation>
    </message>
    <message>
        <source>Download the video found on the current page</source>
        <translation>Transferir o vídeo encontrado na página atual</translation>
    </message>
    <message>
        <source>The page is being searched for scrollable elements.</source>
        <translation>A página está a ser analisada à procura de elementos deslocáveis.</translation>
    </message>
    <message>
        <source>A dialog covers the page: capture it with Autoscroll Element.</source>
        <translation>Uma caixa de diálogo cobre a página: capture-a com «Deslocação automática do elemento».</translation>
    </message>
    <message>
        <source>The page has no scrollable element to capture.</source>
        <translation>A página não tem nenhum elemento deslocável para capturar.</translation>
    </message>
    <message>
        <source>Videos are not checked or downloaded over I2P.</source>
        <translation>Os vídeos não são verificados nem transferidos através de I2P.</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMail</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Região manual</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMobile</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>Região manual</translation>
    </message>
</context>
<context>
    <name>CaptureProblemNotices</name>
    <message>
        <source>The session goes on; the chain of custody and the report will name the failure. To capture the traffic, end this acquisition, fix the cause and start a new one.</source>
        <translation>A sessão continua; a cadeia de custódia e o relatório indicarão a falha. Para capturar o tráfego, termine esta aquisição, corrija a causa e inicie uma nova.</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1: %2

The request and response bodies from then on are not stored, and the HAR entries hold none. The session goes on; the chain of custody and the report name the stop. To keep the bodies, end this acquisition, free disk space or fix the cause, and start a new one.</source>
        <translation>O armazenamento de tráfego deixou de escrever às %1: %2

Os corpos de pedidos e respostas a partir daí não são guardados, e as entradas HAR não contêm nenhum. A sessão continua; a cadeia de custódia e o relatório indicam a paragem. Para manter os corpos, termine esta aquisição, liberte espaço em disco ou corrija a causa, e inicie uma nova.</translation>
    </message>
    <message>
        <source>The traffic of a tab is not captured, from %1 (%2): %3

Its requests, responses and cookies are not in the HAR. The session goes on; the chain of custody and the report name the tab. To capture the page, close this tab and open its address with the New tab action.</source>
        <translation>O tráfego de um separador não é capturado desde %1 (%2): %3

Os seus pedidos, respostas e cookies não estão no HAR. A sessão continua; a cadeia de custódia e o relatório indicam o separador. Para capturar a página, feche este separador e abra o seu endereço com a ação Novo separador.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: once the cause is fixed (free disk space, a folder that takes files), take the capture again.</source>
        <translation>A prova está incompleta e não é selada; a cadeia de custódia indica a falha. A sessão continua: depois de corrigir a causa (espaço livre em disco, uma pasta que aceite ficheiros), repita a captura.</translation>
    </message>
    <message>
        <source>The case manager ended at %1, during this acquisition.

What was captured is kept: the case manager seals it as an interrupted acquisition when it starts again. The session ends now; start the case manager again to seal the acquisition.</source>
        <translation>O gestor de casos terminou às %1, durante esta aquisição.

O que foi capturado é mantido: o gestor de casos sela-o como aquisição interrompida quando voltar a iniciar. A sessão termina agora; inicie novamente o gestor de casos para selar a aquisição.</translation>
    </message>
    <message>
        <source>The session goes on; the chain of custody names the failure. Search logs in again: mails can be listed and downloaded once the server accepts the login. To use other account values, end this acquisition and start a new one with them.</source>
        <translation>A sessão continua; a cadeia de custódia indica a falha. Pesquisar inicia sessão de novo: os e-mails podem ser listados e transferidos quando o servidor aceitar o início de sessão. Para usar outros valores de conta, termine esta aquisição e inicie uma nova com eles.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: try the download again.</source>
        <translation>A prova está incompleta e não é selada; a cadeia de custódia indica a falha. A sessão continua: repita a transferência.</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure.</source>
        <translation>A prova está incompleta e não é selada; a cadeia de custódia indica a falha.</translation>
    </message>
    <message>
        <source>Nothing was captured of this address and no evidence was made of it; the chain of custody names why. The unattended capture goes on without it.</source>
        <translation>Nada foi capturado deste endereço e não foi criada nenhuma prova dele; a cadeia de custódia indica o motivo. A captura não assistida continua sem ele.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody names each marked mail that was not acquired. The session goes on: once the server can be reached and accepts the login, mark those mails and download them again.</source>
        <translation>Os e-mails adquiridos antes são mantidos, e a cadeia de custódia indica cada e-mail marcado que não foi adquirido. A sessão continua: quando o servidor estiver acessível e aceitar o início de sessão, marque esses e-mails e transfira-os de novo.</translation>
    </message>
    <message>
        <source>No evidence was made of the video: the files recorded for it were removed, each named in the chain of custody. The session goes on.</source>
        <translation>Não foi criada nenhuma prova do vídeo: os ficheiros registados para ele foram removidos, cada um indicado na cadeia de custódia. A sessão continua.</translation>
    </message>
    <message>
        <source>The pages captured before are kept, each as an evidence of its own; the chain of custody names the crawl&apos;s course. To capture the pages that were not visited, open them and take their captures, or start the crawl again.</source>
        <translation>As páginas capturadas antes são mantidas, cada uma como uma prova própria; a cadeia de custódia indica o decurso do rastreio. Para capturar as páginas não visitadas, abra-as e faça as suas capturas, ou inicie o rastreio de novo.</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody and the errors file name each marked mail that was not acquired. The session ends: to acquire those mails, start a new acquisition and download them there.</source>
        <translation>Os e-mails adquiridos antes são mantidos, e a cadeia de custódia e o registo de erros da aquisição indicam cada e-mail marcado que não foi adquirido. A sessão termina: para adquirir esses e-mails, inicie uma nova aquisição e transfira-os nela.</translation>
    </message>
</context>
<context>
    <name>ChainOfCustodyBox</name>
    <message>
        <source>Chain of Custody</source>
        <translation>Cadeia de custódia</translation>
    </message>
</context>
<context>
    <name>Comment</name>
    <message>
        <source>Evidence comment</source>
        <translation>Comentário da prova</translation>
    </message>
    <message>
        <source>Enter a comment</source>
        <translation>Introduza um comentário</translation>
    </message>
    <message>
        <source>Enter - close dialog</source>
        <translation>Enter - fechar a caixa de diálogo</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Não perguntar novamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Não foi possível iniciar o gravador de vídeo; o vídeo não será gravado.</translation>
    </message>
    <message>
        <source>Change User Agent</source>
        <translation>Alterar agente de utilizador</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>introduza o seu agente de utilizador</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Prima OK para alterar o agente de utilizador ou prima Cancelar para voltar à vista geral do caso.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Parar aquisição</translation>
    </message>
    <message>
        <source>Expand Web Archive</source>
        <translation>Expandir arquivo web</translation>
    </message>
    <message>
        <source>Web Archive</source>
        <translation>Arquivo web</translation>
    </message>
    <message>
        <source>Acquisition Info</source>
        <translation>Informações da aquisição</translation>
    </message>
</context>
<context>
    <name>ContainerMobile</name>
    <message>
        <source>Welcome
%1
%2</source>
        <translation>Bem-vindo
%1
%2</translation>
    </message>
</context>
<context>
    <name>ContainerScreen</name>
    <message>
        <source>Starting recording</source>
        <translation>A iniciar a gravação</translation>
    </message>
    <message>
        <source>Finishing acquisition</source>
        <translation>A concluir a aquisição</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>A captura de ecrã falhou</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>Region screenshot</source>
        <translation>Captura de ecrã de região</translation>
    </message>
    <message>
        <source>Stop acquisition</source>
        <translation>Parar aquisição</translation>
    </message>
    <message>
        <source>The acquisition is ending.</source>
        <translation>A aquisição está a terminar.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Está em curso uma captura: aguarde até terminar.</translation>
    </message>
    <message>
        <source>A region is being chosen.</source>
        <translation>Está a ser escolhida uma região.</translation>
    </message>
    <message>
        <source>The recording is starting.</source>
        <translation>A gravação está a iniciar.</translation>
    </message>
</context>
<context>
    <name>CookieDetailText</name>
    <message>
        <source>EVENT IDENTITY</source>
        <translation>IDENTIDADE DO EVENTO</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequência</translation>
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
        <translation>Causa da alteração no Chromium</translation>
    </message>
    <message>
        <source>Metadata fidelity</source>
        <translation>Fidelidade dos metadados</translation>
    </message>
    <message>
        <source>COOKIE IDENTITY AND PAYLOAD</source>
        <translation>IDENTIDADE E CONTEÚDO DO COOKIE</translation>
    </message>
    <message>
        <source>Name (full)</source>
        <translation>Nome (completo)</translation>
    </message>
    <message>
        <source>Current value (full)</source>
        <translation>Valor atual (completo)</translation>
    </message>
    <message>
        <source>Previous value (full)</source>
        <translation>Valor anterior (completo)</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Path bytes (Base64)</source>
        <translation>Bytes do caminho (Base64)</translation>
    </message>
    <message>
        <source>Equivalence key (Base64)</source>
        <translation>Chave de equivalência (Base64)</translation>
    </message>
    <message>
        <source>Strict unique key (Base64)</source>
        <translation>Chave única estrita (Base64)</translation>
    </message>
    <message>
        <source>COOKIE ATTRIBUTES</source>
        <translation>ATRIBUTOS DO COOKIE</translation>
    </message>
    <message>
        <source>Session cookie</source>
        <translation>Cookie de sessão</translation>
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
        <translation>Secure efetivo</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Domain cookie</source>
        <translation>Cookie de domínio</translation>
    </message>
    <message>
        <source>Host cookie</source>
        <translation>Cookie de anfitrião</translation>
    </message>
    <message>
        <source>TIMESTAMPS</source>
        <translation>CARIMBOS TEMPORAIS</translation>
    </message>
    <message>
        <source>Created microseconds since Unix epoch</source>
        <translation>Criação em microssegundos desde a época Unix</translation>
    </message>
    <message>
        <source>Expires microseconds since Unix epoch</source>
        <translation>Expiração em microssegundos desde a época Unix</translation>
    </message>
    <message>
        <source>Last access microseconds since Unix epoch</source>
        <translation>Último acesso em microssegundos desde a época Unix</translation>
    </message>
    <message>
        <source>Last update microseconds since Unix epoch</source>
        <translation>Última atualização em microssegundos desde a época Unix</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ORIGEM</translation>
    </message>
    <message>
        <source>Source scheme</source>
        <translation>Esquema de origem</translation>
    </message>
    <message>
        <source>Source port</source>
        <translation>Porta de origem</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Tipo de origem</translation>
    </message>
    <message>
        <source>PARTITION KEY</source>
        <translation>CHAVE DE PARTIÇÃO</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Particionado</translation>
    </message>
    <message>
        <source>Derived partition key</source>
        <translation>Chave de partição derivada</translation>
    </message>
    <message>
        <source>Top-level site</source>
        <translation>Site de nível superior</translation>
    </message>
    <message>
        <source>Site debug string</source>
        <translation>Cadeia de depuração do site</translation>
    </message>
    <message>
        <source>Site opaque</source>
        <translation>Site opaco</translation>
    </message>
    <message>
        <source>Has cross-site ancestor</source>
        <translation>Tem antecessor entre sites</translation>
    </message>
    <message>
        <source>Has nonce</source>
        <translation>Tem nonce</translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation>Nonce</translation>
    </message>
    <message>
        <source>From script</source>
        <translation>A partir de script</translation>
    </message>
    <message>
        <source>Serializable</source>
        <translation>Serializável</translation>
    </message>
    <message>
        <source>Forbids unpartitioned access</source>
        <translation>Proíbe o acesso não particionado</translation>
    </message>
    <message>
        <source>RECORDER DETAILS</source>
        <translation>DETALHES DO GRAVADOR</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>JSON DO REGISTO DA PROVA (FORMATADO)</translation>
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
        <translation>Criação</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiração</translation>
    </message>
    <message>
        <source>Last access</source>
        <translation>Último acesso</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Última atualização</translation>
    </message>
</context>
<context>
    <name>CookieReview</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;indisponível&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vazio&gt;</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos os eventos</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Removido</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Escrita sem alterações</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Instantâneo de arranque</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Todos os perfis</translation>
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
        <translation>Todos os domínios</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Pesquisar evento, perfil, domínio, nome ou valor do cookie</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Pesquisar eventos de cookies</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Limpar a pesquisa de cookies</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Domain filter</source>
        <translation>Filtro de domínio</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtro de eventos</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtro de perfis</translation>
    </message>
    <message>
        <source>Cookie events in chronological order</source>
        <translation>Eventos de cookies por ordem cronológica</translation>
    </message>
    <message>
        <source>Cookie evidence unavailable</source>
        <translation>Provas de cookies indisponíveis</translation>
    </message>
    <message>
        <source>COOKIE EVIDENCE UNAVAILABLE</source>
        <translation>PROVAS DE COOKIES INDISPONÍVEIS</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>NENHUM EVENTO DE COOKIE NA VISTA</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS</source>
        <translation>NENHUM EVENTO DE COOKIE</translation>
    </message>
    <message>
        <source>Cookie review model is not available.</source>
        <translation>O modelo de revisão de cookies não está disponível.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Altere ou limpe os filtros ativos para ver outros eventos.</translation>
    </message>
    <message>
        <source>The database is valid but contains no semantic cookie events.</source>
        <translation>A base de dados é válida, mas não contém eventos semânticos de cookies.</translation>
    </message>
    <message>
        <source>NO DOMAIN</source>
        <translation>SEM DOMÍNIO</translation>
    </message>
    <message>
        <source>Change cause</source>
        <translation>Causa da alteração</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>FULL COOKIE EVENT DETAILS</source>
        <translation>DETALHES COMPLETOS DO EVENTO DE COOKIE</translation>
    </message>
    <message>
        <source>SELECT A COOKIE EVENT</source>
        <translation>SELECIONE UM EVENTO DE COOKIE</translation>
    </message>
    <message>
        <source>Choose an event from the domain and time list to inspect its complete evidence record.</source>
        <translation>Escolha um evento da lista de domínios e horas para inspecionar o respetivo registo de prova completo.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAR TUDO</translation>
    </message>
    <message>
        <source>Complete cookie event details</source>
        <translation>Detalhes completos do evento de cookie</translation>
    </message>
    <message>
        <source>No domain</source>
        <translation>Sem domínio</translation>
    </message>
    <message>
        <source>(unnamed cookie)</source>
        <translation>(cookie sem nome)</translation>
    </message>
    <message>
        <source>UNSPECIFIED</source>
        <translation>NÃO ESPECIFICADO</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 de %n registo correspondente carregado</numerusform>
            <numerusform>%1 de %n registos correspondentes carregados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 de %n registo carregado</numerusform>
            <numerusform>%1 de %n registos carregados</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observado</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed cookie events</source>
        <translation>Copiar os registos completos de todos os eventos de cookie da lista</translation>
    </message>
    <message numerus="yes">
        <source>%n cookie evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n registo de prova de cookie copiado para a área de transferência; %1 deles sem o registo completo.</numerusform>
            <numerusform>%n registos de prova de cookie copiados para a área de transferência; %1 deles sem o registo completo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete cookie evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n registo de prova de cookie completo copiado para a área de transferência.</numerusform>
            <numerusform>%n registos de prova de cookie completos copiados para a área de transferência.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieReviewModel</name>
    <message>
        <source>Cookie review database path is empty</source>
        <translation>O caminho da base de dados de revisão de cookies está vazio</translation>
    </message>
    <message>
        <source>Cookie review database does not exist: &apos;%1&apos;</source>
        <translation>A base de dados de revisão de cookies não existe: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot open cookie review database &apos;%1&apos; read-only: %2</source>
        <translation>Não é possível abrir a base de dados de revisão de cookies &apos;%1&apos; só de leitura: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for cookie review database &apos;%1&apos;: %2</source>
        <translation>Não é possível ativar o modo só de consulta para a base de dados de revisão de cookies &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; did not enter query-only mode</source>
        <translation>A base de dados de revisão de cookies &apos;%1&apos; não entrou no modo só de consulta</translation>
    </message>
    <message>
        <source>Cannot validate cookie review database &apos;%1&apos;: %2</source>
        <translation>Não é possível validar a base de dados de revisão de cookies &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; failed quick_check: %2</source>
        <translation>A base de dados de revisão de cookies &apos;%1&apos; falhou o quick_check: %2</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>sem resultado</translation>
    </message>
    <message>
        <source>Cannot read cookie review schema version from &apos;%1&apos;: %2</source>
        <translation>Não é possível ler a versão do esquema de revisão de cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>A base de dados de revisão de cookies &apos;%1&apos; tem a versão de esquema %3 (%2); a versão suportada é %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>não suportada</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>futura, não suportada</translation>
    </message>
    <message>
        <source>Cannot inspect cookie review schema in &apos;%1&apos;: %2</source>
        <translation>Não é possível inspecionar o esquema de revisão de cookies em &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; lacks required timeline_records columns: %2</source>
        <translation>A base de dados de revisão de cookies &apos;%1&apos; não tem as colunas obrigatórias de timeline_records: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review metadata from &apos;%1&apos;: %2</source>
        <translation>Não é possível ler os metadados de revisão de cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has an invalid artifact format &apos;%2&apos;</source>
        <translation>A base de dados de revisão de cookies &apos;%1&apos; tem um formato de artefacto inválido &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has invalid metadata schema version &apos;%2&apos;</source>
        <translation>A base de dados de revisão de cookies &apos;%1&apos; tem uma versão de esquema de metadados inválida &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Cannot count cookie events in &apos;%1&apos;: %2</source>
        <translation>Não é possível contar os eventos de cookies em &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>O número de eventos de cookies em &apos;%1&apos; está fora do intervalo suportado</translation>
    </message>
    <message>
        <source>Cannot prepare filtered cookie event count for &apos;%1&apos;: %2</source>
        <translation>Não é possível preparar a contagem filtrada de eventos de cookies para &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered cookie events in &apos;%1&apos;: %2</source>
        <translation>Não é possível contar os eventos de cookies filtrados em &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Filtered cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>O número filtrado de eventos de cookies em &apos;%1&apos; está fora do intervalo suportado</translation>
    </message>
    <message>
        <source>Cannot read cookie domains from &apos;%1&apos;: %2</source>
        <translation>Não é possível ler os domínios dos cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading cookie domains from &apos;%1&apos;: %2</source>
        <translation>Não é possível concluir a leitura dos domínios dos cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare cookie review summary query for &apos;%1&apos;: %2</source>
        <translation>Não é possível preparar a consulta de resumo da revisão de cookies para &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie review summaries from &apos;%1&apos;: %2</source>
        <translation>Não é possível ler os resumos da revisão de cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review summary cursor for &apos;%1&apos; is not available</source>
        <translation>O cursor de resumo da revisão de cookies para &apos;%1&apos; não está disponível</translation>
    </message>
    <message>
        <source>Cannot continue reading cookie summaries from &apos;%1&apos;: %2</source>
        <translation>Não é possível continuar a ler os resumos de cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; ended after %2 of %3 expected events</source>
        <translation>A base de dados de revisão de cookies &apos;%1&apos; terminou após %2 de %3 eventos esperados</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; returned %2 of %3 requested events</source>
        <translation>A base de dados de revisão de cookies &apos;%1&apos; devolveu %2 de %3 eventos pedidos</translation>
    </message>
    <message>
        <source>Cookie review row %1 is outside the loaded range</source>
        <translation>A linha %1 da revisão de cookies está fora do intervalo carregado</translation>
    </message>
    <message>
        <source>Cookie review database is not available</source>
        <translation>A base de dados de revisão de cookies não está disponível</translation>
    </message>
    <message>
        <source>Cannot prepare cookie detail query for &apos;%1&apos;: %2</source>
        <translation>Não é possível preparar a consulta de detalhes de cookies para &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read cookie details from &apos;%1&apos;: %2</source>
        <translation>Não é possível ler os detalhes de cookies de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 is missing from &apos;%3&apos;</source>
        <translation>A execução &apos;%1&apos; de eventos de cookies, sequência %2, está em falta em &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Cookie event identity run &apos;%1&apos; sequence %2 is not unique in &apos;%3&apos;</source>
        <translation>A execução de identidade &apos;%1&apos; de eventos de cookies, sequência %2, não é única em &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 has invalid evidence JSON in &apos;%3&apos;: %4</source>
        <translation>A execução &apos;%1&apos; de eventos de cookies, sequência %2, tem JSON de prova inválido em &apos;%3&apos;: %4</translation>
    </message>
</context>
<context>
    <name>CookieTimeline</name>
    <message>
        <source>All domains</source>
        <translation>Todos os domínios</translation>
    </message>
    <message>
        <source>View cleared. The append-only evidence timeline was not deleted.</source>
        <translation>Vista limpa. A cronologia de provas (só de acréscimo) não foi eliminada.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>Limpar a vista não está disponível para este modelo de gravador.</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>PAUSAR DESLOCAÇÃO AUTOMÁTICA</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>SEGUIR EM DIRETO (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>SEGUIR EM DIRETO</translation>
    </message>
    <message>
        <source>EXISTING</source>
        <translation>EXISTENTE</translation>
    </message>
    <message>
        <source>SNAPSHOT</source>
        <translation>INSTANTÂNEO</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Hora desconhecida</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>Persistente</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>Secure efetivo</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expira</translation>
    </message>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;indisponível&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vazio&gt;</translation>
    </message>
    <message>
        <source>Complete cookie details copied to clipboard.</source>
        <translation>Detalhes completos do cookie copiados para a área de transferência.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos os eventos</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Removido</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>Escrita sem alterações</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>Instantâneo de arranque</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Todos os perfis</translation>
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
        <translation>CRONOLOGIA DE COOKIES</translation>
    </message>
    <message>
        <source>Close cookie timeline</source>
        <translation>Fechar a cronologia de cookies</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>Pesquisar evento, perfil, domínio, nome ou valor do cookie</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>Pesquisar eventos de cookies</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>Limpar a pesquisa de cookies</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Cookie domain filter</source>
        <translation>Filtro de domínio de cookies</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtro de eventos</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtro de perfis</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>LIMPAR VISTA</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Limpa apenas as linhas da interface; as provas gravadas permanecem intactas.</translation>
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
        <translation>DOMÍNIO</translation>
    </message>
    <message>
        <source>COOKIE NAME</source>
        <translation>NOME DO COOKIE</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <source>COOKIE RECORDER NOT CONNECTED</source>
        <translation>GRAVADOR DE COOKIES NÃO LIGADO</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>NENHUM EVENTO DE COOKIE NA VISTA</translation>
    </message>
    <message>
        <source>Pass the cookieTimeline model when showing this panel.</source>
        <translation>Passe o modelo cookieTimeline ao mostrar este painel.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>Altere ou limpe os filtros ativos para ver outros eventos.</translation>
    </message>
    <message>
        <source>New cookie changes will appear here while browsing.</source>
        <translation>As novas alterações de cookies aparecerão aqui durante a navegação.</translation>
    </message>
    <message>
        <source>COOKIE EVENT DETAILS</source>
        <translation>DETALHES DO EVENTO DE COOKIE</translation>
    </message>
    <message>
        <source>Close details</source>
        <translation>Fechar detalhes</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>ADICIONADO</translation>
    </message>
    <message>
        <source>UPDATED</source>
        <translation>ATUALIZADO</translation>
    </message>
    <message>
        <source>REMOVED</source>
        <translation>REMOVIDO</translation>
    </message>
    <message>
        <source>UNCHANGED</source>
        <translation>INALTERADO</translation>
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
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>Particionado</translation>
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
        <translation>Este modo carrega e adquire forensicamente capturas de todas as páginas ligadas a partir da página atual.
O rastreador opera com um nível de profundidade e só adquire páginas do mesmo domínio.</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>Rastreador de sites com várias páginas</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.</source>
        <translation>Este modo destina-se a adquirir capturas de página de sites com várias páginas sequenciais (normalmente sites de anúncios classificados).
Depois de o selecionar, o utilizador tem de indicar que botão a ferramenta deve premir para navegar para a página seguinte.</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>Rastreador de sites de produtos com várias páginas</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.
If the page contains further links (tipically products links) then the tool will collect all the links and after the collection of all the pages,
the tool will go and collect one by one every product page.</source>
        <translation>Este modo destina-se a adquirir capturas de página de sites com várias páginas sequenciais (normalmente sites de anúncios classificados).
Depois de o selecionar, o utilizador tem de indicar que botão a ferramenta deve premir para navegar para a página seguinte.
Se a página contiver mais ligações (normalmente ligações de produtos), a ferramenta recolhe todas as ligações e, depois de recolher todas as páginas,
recolhe uma a uma cada página de produto.</translation>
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
    <name>CrawlerProgress</name>
    <message>
        <source>Crawling...</source>
        <translation>A rastrear...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>A PARAR...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>Crawling %1/%2</source>
        <translation>A rastrear %1/%2</translation>
    </message>
</context>
<context>
    <name>CustomButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Está em curso uma captura: aguarde até terminar.</translation>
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
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>This picture has no file to save.</source>
        <translation>Esta imagem não tem nenhum ficheiro para guardar.</translation>
    </message>
</context>
<context>
    <name>DateTimePick</name>
    <message>
        <source>Jan</source>
        <translation>jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>fev.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun.</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago.</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>set.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>out.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dez.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>seg.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ter.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>qua.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>qui.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>sex.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb.</translation>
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
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>Parar aquisição</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Carimbo temporal</translation>
    </message>
    <message>
        <source>FileHash</source>
        <translation>Hash do ficheiro</translation>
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
        <source>FileName</source>
        <translation>Nome do ficheiro</translation>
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
        <translation>Comentário:</translation>
    </message>
</context>
<context>
    <name>EvidenceBrowserPanel</name>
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
        <source>EVIDENCES</source>
        <translation>PROVAS</translation>
    </message>
    <message>
        <source>Loading evidence...</source>
        <translation>A carregar as provas...</translation>
    </message>
    <message>
        <source>No evidence in this acquisition.</source>
        <translation>Não existem provas nesta aquisição.</translation>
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
        <translation>Provas</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FICHEIROS</translation>
    </message>
    <message>
        <source>Loading files...</source>
        <translation>A carregar os ficheiros...</translation>
    </message>
    <message>
        <source>Select evidence to see its files.</source>
        <translation>Selecione uma prova para ver os respetivos ficheiros.</translation>
    </message>
    <message>
        <source>No files are available for this evidence.</source>
        <translation>Não existem ficheiros disponíveis para esta prova.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHEIRO</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>TAMANHO</translation>
    </message>
    <message>
        <source>Evidence files</source>
        <translation>Ficheiros da prova</translation>
    </message>
    <message>
        <source>File is not available.</source>
        <translation>O ficheiro não está disponível.</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>Loading evidence files...</source>
        <translation>A carregar os ficheiros da prova...</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>A pré-visualização não está disponível.</translation>
    </message>
    <message>
        <source>Select a file to preview.</source>
        <translation>Selecione um ficheiro para pré-visualizar.</translation>
    </message>
    <message>
        <source>Error page:</source>
        <translation>Página de erro:</translation>
    </message>
</context>
<context>
    <name>EvidenceFilePreview</name>
    <message>
        <source>This file is not available in the extracted acquisition.</source>
        <translation>Este ficheiro não está disponível na aquisição extraída.</translation>
    </message>
    <message>
        <source>Preview is not available for this file type. You can save the original file using the download button.</source>
        <translation>A pré-visualização não está disponível para este tipo de ficheiro. Pode guardar o ficheiro original com o botão de transferência.</translation>
    </message>
    <message>
        <source>Select a file to preview</source>
        <translation>Selecione um ficheiro para pré-visualizar</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Não foi possível carregar a imagem.</translation>
    </message>
    <message>
        <source>The PDF preview could not be initialized.</source>
        <translation>Não foi possível inicializar a pré-visualização do PDF.</translation>
    </message>
    <message>
        <source>The MHTML preview could not be initialized.</source>
        <translation>Não foi possível inicializar a pré-visualização do MHTML.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Pré-visualização limitada ao primeiro 1 MiB. O ficheiro original não foi alterado.</translation>
    </message>
</context>
<context>
    <name>EvidenceMhtmlPreview</name>
    <message>
        <source>The MHTML file could not be loaded.</source>
        <translation>Não foi possível carregar o ficheiro MHTML.</translation>
    </message>
    <message>
        <source>The MHTML archive is invalid and could not be displayed.</source>
        <translation>O arquivo MHTML é inválido e não pôde ser apresentado.</translation>
    </message>
</context>
<context>
    <name>EvidencePdfPreview</name>
    <message>
        <source>The PDF file could not be loaded.</source>
        <translation>Não foi possível carregar o ficheiro PDF.</translation>
    </message>
</context>
<context>
    <name>EvidenceReview</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Abrir pedido de suporte</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>Fechar revisão</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>ID AQUIS.:</translation>
    </message>
    <message>
        <source>ACQ TIME STAMP:</source>
        <translation>CARIMBO TEMPORAL DA AQUIS.:</translation>
    </message>
    <message>
        <source>USER:</source>
        <translation>UTILIZADOR:</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>SUPORTE</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RESUMO</translation>
    </message>
    <message>
        <source>TIMELINE</source>
        <translation>CRONOLOGIA</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>PROVAS</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>VÍDEO</translation>
    </message>
    <message>
        <source>SCREENSHOTS</source>
        <translation>CAPTURAS DE ECRÃ</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RELATÓRIO</translation>
    </message>
    <message>
        <source>COC</source>
        <translation>CUSTÓDIA</translation>
    </message>
    <message>
        <source>DOWNLOADS</source>
        <translation>TRANSFERÊNCIAS</translation>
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
        <translation>E-MAILS</translation>
    </message>
    <message>
        <source>ACQUISITION ALTERED</source>
        <translation>AQUISIÇÃO ALTERADA</translation>
    </message>
</context>
<context>
    <name>EvidenceReviewModel</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>The unpacked evidence folder is not available. Only known files and existing package metadata can be listed.</source>
        <translation>A pasta de provas descompactada não está disponível. Só podem ser listados os ficheiros conhecidos e os metadados existentes do pacote.</translation>
    </message>
    <message>
        <source>The selected evidence is not available.</source>
        <translation>A prova selecionada não está disponível.</translation>
    </message>
    <message>
        <source>The unpacked acquisition folder is not available.</source>
        <translation>A pasta da aquisição descompactada não está disponível.</translation>
    </message>
    <message>
        <source>The evidence file list could not be loaded.</source>
        <translation>Não foi possível carregar a lista de ficheiros da prova.</translation>
    </message>
    <message>
        <source>The file is not an available text file of the selected evidence.</source>
        <translation>O ficheiro não é um ficheiro de texto disponível da prova selecionada.</translation>
    </message>
    <message>
        <source>The selected file is no longer available.</source>
        <translation>O ficheiro selecionado já não está disponível.</translation>
    </message>
    <message>
        <source>The selected file could not be opened: %1</source>
        <translation>Não foi possível abrir o ficheiro selecionado: %1</translation>
    </message>
    <message>
        <source>The selected file could not be read: %1</source>
        <translation>Não foi possível ler o ficheiro selecionado: %1</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Prova</translation>
    </message>
</context>
<context>
    <name>Go</name>
    <message>
        <source>Navigate to your desired webpage or special web application</source>
        <translation>Navegue para a página web pretendida ou para uma aplicação web especial</translation>
    </message>
    <message>
        <source>Press OK to open your choice, or press Cancel to return to the acquisition.</source>
        <translation>Prima OK para abrir a sua escolha ou prima Cancelar para voltar à aquisição.</translation>
    </message>
    <message>
        <source>type in your URL</source>
        <translation>introduza o seu URL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>choose special web application</source>
        <translation>escolha uma aplicação web especial</translation>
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
        <translation>Carimbo temporal</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>Cascata</translation>
    </message>
    <message>
        <source>Some display fields were limited. Showing %1 of %2 requests.</source>
        <translation>Alguns campos de apresentação foram limitados. A mostrar %1 de %2 pedidos.</translation>
    </message>
    <message>
        <source>Showing %1 of %2 requests.</source>
        <translation>A mostrar %1 de %2 pedidos.</translation>
    </message>
    <message>
        <source>Loading HAR...</source>
        <translation>A carregar o HAR...</translation>
    </message>
    <message>
        <source>No matching requests</source>
        <translation>Nenhum pedido correspondente</translation>
    </message>
    <message>
        <source>HAR is not available</source>
        <translation>O HAR não está disponível</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Cabeçalhos</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>PEDIDO</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>RESPOSTA</translation>
    </message>
    <message>
        <source>TIMINGS</source>
        <translation>TEMPOS</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Resposta em bruto</translation>
    </message>
    <message>
        <source>Download raw response</source>
        <translation>Transferir a resposta em bruto</translation>
    </message>
    <message>
        <source>Select a request</source>
        <translation>Selecione um pedido</translation>
    </message>
    <message>
        <source>Loading raw response...</source>
        <translation>A carregar a resposta em bruto...</translation>
    </message>
    <message>
        <source>[Response preview truncated]</source>
        <translation>[Pré-visualização da resposta truncada]</translation>
    </message>
    <message>
        <source>Not enough memory to review this HAR file.</source>
        <translation>Memória insuficiente para rever este ficheiro HAR.</translation>
    </message>
    <message>
        <source>HAR parsing failed unexpectedly.</source>
        <translation>A análise do HAR falhou inesperadamente.</translation>
    </message>
    <message>
        <source>Not enough memory to filter or sort the HAR requests.</source>
        <translation>Memória insuficiente para filtrar ou ordenar os pedidos do HAR.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid base64.</source>
        <translation>O corpo da resposta HAR selecionada não é base64 válido.</translation>
    </message>
    <message>
        <source>Could not write the complete response body: %1</source>
        <translation>Não foi possível escrever o corpo completo da resposta: %1</translation>
    </message>
    <message>
        <source>The selected HAR response uses an unsupported text charset: %1.</source>
        <translation>A resposta HAR selecionada utiliza um conjunto de caracteres de texto não suportado: %1.</translation>
    </message>
    <message>
        <source>The selected HAR response text is not valid UTF-8.</source>
        <translation>O texto da resposta HAR selecionada não é UTF-8 válido.</translation>
    </message>
    <message>
        <source>The selected HAR response contains text that cannot be represented as %1 bytes.</source>
        <translation>A resposta HAR selecionada contém texto que não pode ser representado como bytes %1.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>O corpo da resposta HAR selecionada não está disponível para transferência.</translation>
    </message>
    <message>
        <source>The selected HAR request is no longer available.</source>
        <translation>O pedido HAR selecionado já não está disponível.</translation>
    </message>
    <message>
        <source>The response download path is empty or invalid.</source>
        <translation>O caminho de transferência da resposta está vazio ou é inválido.</translation>
    </message>
    <message>
        <source>The response body cannot replace its source HAR file.</source>
        <translation>O corpo da resposta não pode substituir o respetivo ficheiro HAR de origem.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before exporting response data.</source>
        <translation>O ficheiro HAR foi alterado depois de a respetiva lista de pedidos ter sido carregada. Feche e volte a abrir a aquisição antes de exportar dados de resposta.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available.</source>
        <translation>O corpo da resposta HAR selecionada não está disponível.</translation>
    </message>
    <message>
        <source>The selected HAR response uses unsupported content encoding: %1.</source>
        <translation>A resposta HAR selecionada utiliza uma codificação de conteúdo não suportada: %1.</translation>
    </message>
    <message>
        <source>The selected binary HAR response has no base64 encoding, so its original bytes cannot be reconstructed safely.</source>
        <translation>A resposta HAR binária selecionada não tem codificação base64, pelo que os respetivos bytes originais não podem ser reconstruídos com segurança.</translation>
    </message>
    <message>
        <source>Could not open the response download file: %1</source>
        <translation>Não foi possível abrir o ficheiro de transferência da resposta: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is no longer available.</source>
        <translation>O corpo da resposta HAR selecionada já não está disponível.</translation>
    </message>
    <message>
        <source>Could not finish saving the response body: %1</source>
        <translation>Não foi possível concluir a gravação do corpo da resposta: %1</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid UTF-8 text.</source>
        <translation>O corpo da resposta HAR selecionada não é texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid %1 text.</source>
        <translation>O corpo da resposta HAR selecionada não é texto %1 válido.</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before viewing response data.</source>
        <translation>O ficheiro HAR foi alterado depois de a respetiva lista de pedidos ter sido carregada. Feche e volte a abrir a aquisição antes de ver dados de resposta.</translation>
    </message>
    <message>
        <source>[Response body is not available in this HAR entry.]</source>
        <translation>[O corpo da resposta não está disponível nesta entrada HAR.]</translation>
    </message>
    <message>
        <source>The selected HAR request does not contain a response content object.</source>
        <translation>O pedido HAR selecionado não contém um objeto de conteúdo da resposta.</translation>
    </message>
    <message>
        <source>[Response body is not available; capture state: %1.]</source>
        <translation>[O corpo da resposta não está disponível; estado da captura: %1.]</translation>
    </message>
    <message>
        <source>[Binary response body; base64 preview]
</source>
        <translation>[Corpo de resposta binário; pré-visualização em base64]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); base64 preview]
</source>
        <translation>[Corpo de resposta binário (%1); pré-visualização em base64]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); no safe text preview is available.]</source>
        <translation>[Corpo de resposta binário (%1); não existe nenhuma pré-visualização de texto segura.]</translation>
    </message>
    <message>
        <source>HAR response data is not available until the HAR file is loaded.</source>
        <translation>Os dados de resposta HAR só estão disponíveis depois de o ficheiro HAR ser carregado.</translation>
    </message>
    <message>
        <source>Not enough memory to review the selected HAR response body.</source>
        <translation>Memória insuficiente para rever o corpo da resposta HAR selecionada.</translation>
    </message>
    <message>
        <source>HAR response-body parsing failed unexpectedly.</source>
        <translation>A análise do corpo da resposta HAR falhou inesperadamente.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is missing a request or response object.</source>
        <translation>HAR inválido: a entrada %1 não tem um objeto de pedido ou de resposta.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 has invalid required fields.</source>
        <translation>HAR inválido: a entrada %1 tem campos obrigatórios inválidos.</translation>
    </message>
    <message>
        <source>Invalid HAR: the root value is not an object.</source>
        <translation>HAR inválido: o valor raiz não é um objeto.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is missing.</source>
        <translation>HAR inválido: o objeto log está em falta.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries array is missing.</source>
        <translation>HAR inválido: a matriz log.entries está em falta.</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is duplicated.</source>
        <translation>HAR inválido: o objeto log está duplicado.</translation>
    </message>
    <message>
        <source>HAR contains more than 100,000 entries and cannot be reviewed safely.</source>
        <translation>O HAR contém mais de 100 000 entradas e não pode ser revisto com segurança.</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries is duplicated.</source>
        <translation>HAR inválido: log.entries está duplicado.</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is not an object.</source>
        <translation>HAR inválido: a entrada %1 não é um objeto.</translation>
    </message>
    <message>
        <source>Could not process the selected HAR response body.</source>
        <translation>Não foi possível processar o corpo da resposta HAR selecionada.</translation>
    </message>
    <message>
        <source>Could not finish processing the selected HAR response body.</source>
        <translation>Não foi possível concluir o processamento do corpo da resposta HAR selecionada.</translation>
    </message>
    <message>
        <source>Invalid HAR: response content.text is duplicated.</source>
        <translation>HAR inválido: o content.text da resposta está duplicado.</translation>
    </message>
    <message>
        <source>HAR file path is empty or invalid.</source>
        <translation>O caminho do ficheiro HAR está vazio ou é inválido.</translation>
    </message>
    <message>
        <source>HAR file is not available or readable: %1</source>
        <translation>O ficheiro HAR não está disponível ou não é legível: %1</translation>
    </message>
    <message>
        <source>HAR file is empty: %1</source>
        <translation>O ficheiro HAR está vazio: %1</translation>
    </message>
    <message>
        <source>Could not open HAR file: %1</source>
        <translation>Não foi possível abrir o ficheiro HAR: %1</translation>
    </message>
    <message>
        <source>Could not read HAR file: %1</source>
        <translation>Não foi possível ler o ficheiro HAR: %1</translation>
    </message>
    <message>
        <source>HAR file changed while it was being read.</source>
        <translation>O ficheiro HAR foi alterado enquanto estava a ser lido.</translation>
    </message>
    <message>
        <source>The HAR file changed after it was loaded.</source>
        <translation>O ficheiro HAR foi alterado depois de ter sido carregado.</translation>
    </message>
    <message>
        <source>Invalid HAR JSON at byte %1: %2</source>
        <translation>JSON do HAR inválido no byte %1: %2</translation>
    </message>
    <message>
        <source>Invalid HAR JSON: incomplete document.</source>
        <translation>JSON do HAR inválido: documento incompleto.</translation>
    </message>
    <message>
        <source>The response is being read.</source>
        <translation>A resposta está a ser lida.</translation>
    </message>
    <message>
        <source>The body of this response was not stored.</source>
        <translation>O corpo desta resposta não foi armazenado.</translation>
    </message>
</context>
<context>
    <name>I2pSession</name>
    <message>
        <source>I2P: connecting to the network...</source>
        <translation>I2P: a ligar à rede...</translation>
    </message>
    <message>
        <source>I2P could not start or stopped unexpectedly.</source>
        <translation>Não foi possível iniciar o I2P ou este parou inesperadamente.</translation>
    </message>
    <message>
        <source>I2P process exited (code %1). Retry the connection.</source>
        <translation>O processo I2P terminou (código %1). Tente ligar novamente.</translation>
    </message>
    <message>
        <source>The previous I2P process is still stopping. Retry shortly.</source>
        <translation>O processo I2P anterior ainda está a parar. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>I2P requires an available local port and a valid .i2p outproxy URL.</source>
        <translation>O I2P requer uma porta local disponível e um URL de outproxy .i2p válido.</translation>
    </message>
    <message>
        <source>The bundled i2pd %1 runtime is missing or incomplete.</source>
        <translation>O ambiente de execução i2pd %1 incluído está em falta ou incompleto.</translation>
    </message>
    <message>
        <source>Cannot create the I2P runtime directory.</source>
        <translation>Não é possível criar o diretório do ambiente de execução I2P.</translation>
    </message>
    <message>
        <source>Cannot create an isolated I2P session.</source>
        <translation>Não é possível criar uma sessão I2P isolada.</translation>
    </message>
    <message>
        <source>No local ports are available for I2P.</source>
        <translation>Não existem portas locais disponíveis para o I2P.</translation>
    </message>
    <message>
        <source>Cannot write I2P configuration.</source>
        <translation>Não é possível escrever a configuração do I2P.</translation>
    </message>
    <message>
        <source>I2P: starting...</source>
        <translation>I2P: a iniciar...</translation>
    </message>
    <message>
        <source>Connection cancelled by the user.</source>
        <translation>Ligação cancelada pelo utilizador.</translation>
    </message>
    <message>
        <source>I2P connection cancelled.</source>
        <translation>Ligação I2P cancelada.</translation>
    </message>
    <message>
        <source>I2P tunnels and the address book did not become ready within 5 minutes. Check network access and retry.</source>
        <translation>Os túneis I2P e o livro de endereços não ficaram prontos em 5 minutos. Verifique o acesso à rede e tente novamente.</translation>
    </message>
    <message>
        <source>The owned I2P router is not running.</source>
        <translation>O router I2P próprio não está em execução.</translation>
    </message>
    <message>
        <source>I2P control connection was lost. Browsing has been stopped.</source>
        <translation>A ligação de controlo do I2P perdeu-se. A navegação foi interrompida.</translation>
    </message>
    <message>
        <source>The I2P router version does not match the bundled version.</source>
        <translation>A versão do router I2P não corresponde à versão incluída.</translation>
    </message>
    <message>
        <source>The bundled I2P router does not support address book readiness. Update the I2P runtime.</source>
        <translation>O router I2P incluído não suporta a verificação de disponibilidade do livro de endereços. Atualize o ambiente de execução I2P.</translation>
    </message>
    <message>
        <source>I2P tunnels became unavailable. Browsing has been stopped.</source>
        <translation>Os túneis I2P deixaram de estar disponíveis. A navegação foi interrompida.</translation>
    </message>
    <message>
        <source>I2P name resolution became unavailable. Browsing has been stopped.</source>
        <translation>A resolução de nomes I2P deixou de estar disponível. A navegação foi interrompida.</translation>
    </message>
    <message>
        <source>Preparing the I2P address book...</source>
        <translation>A preparar o livro de endereços I2P...</translation>
    </message>
    <message>
        <source>I2P ready. Internet sites use the configured outproxy.</source>
        <translation>I2P pronto. Os sites da Internet utilizam o outproxy configurado.</translation>
    </message>
</context>
<context>
    <name>Kalvent</name>
    <message>
        <source>Download unencrypted</source>
        <translation>Transferir sem encriptação</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Taking
Full Pageshot</source>
        <translation>A tirar captura
de página completa</translation>
    </message>
    <message>
        <source>Taking
Pageshot</source>
        <translation>A tirar captura
de página</translation>
    </message>
    <message>
        <source>Taking
Screenshot</source>
        <translation>A tirar captura
de ecrã</translation>
    </message>
    <message>
        <source>Taking
Source Code</source>
        <translation>A obter o
código-fonte</translation>
    </message>
    <message>
        <source>Insufficient disk space</source>
        <translation>Espaço em disco insuficiente</translation>
    </message>
    <message>
        <source>Autoscroll is paused. Free disk space, then select Retry to continue. Close stops the current evidence and closes the acquisition, preserving the files already captured.</source>
        <translation>A deslocação automática está em pausa. Liberte espaço em disco e selecione Tentar novamente para continuar. Fechar termina a prova atual e fecha a aquisição, preservando os ficheiros já capturados.</translation>
    </message>
    <message>
        <source>Available: %1 GiB
Required reserve: %2 GiB
Location: %3</source>
        <translation>Disponível: %1 GiB
Reserva necessária: %2 GiB
Localização: %3</translation>
    </message>
    <message>
        <source>Disk space could not be checked. Reconnect the acquisition drive and select Retry, or Close to end the acquisition.</source>
        <translation>Não foi possível verificar o espaço em disco. Volte a ligar a unidade da aquisição e selecione Tentar novamente, ou Fechar para terminar a aquisição.</translation>
    </message>
    <message>
        <source>Downloading
Video</source>
        <translation>A transferir
o vídeo</translation>
    </message>
    <message>
        <source>Downloading
Video %1%</source>
        <translation>A transferir
o vídeo %1%</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>A transferir</translation>
    </message>
    <message>
        <source>Unable to decrypt and save the file. Check the password, destination and available disk space.</source>
        <translation>Não foi possível desencriptar e guardar o ficheiro. Verifique a palavra-passe, o destino e o espaço em disco disponível.</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>Selecionar caminho</translation>
    </message>
    <message>
        <source>The selected response body is not available for download.</source>
        <translation>O corpo da resposta selecionada não está disponível para transferência.</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>O corpo da resposta HAR selecionada não está disponível para transferência.</translation>
    </message>
    <message>
        <source>This HAR contains only the captured prefix of the response body. The complete original response cannot be recovered from this HAR.</source>
        <translation>Este HAR contém apenas o prefixo capturado do corpo da resposta. A resposta original completa não pode ser recuperada a partir deste HAR.</translation>
    </message>
    <message>
        <source>Missing bytes: %1</source>
        <translation>Bytes em falta: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Partial HAR response</source>
        <translation>Resposta HAR parcial</translation>
    </message>
    <message>
        <source>Save captured response prefix</source>
        <translation>Guardar o prefixo capturado da resposta</translation>
    </message>
    <message>
        <source>Save raw response</source>
        <translation>Guardar a resposta em bruto</translation>
    </message>
    <message>
        <source>Choose a destination outside the acquisition folder. Original evidence must remain unchanged.</source>
        <translation>Escolha um destino fora da pasta da aquisição. A prova original tem de permanecer inalterada.</translation>
    </message>
    <message>
        <source>Closing Session</source>
        <translation>A fechar a sessão</translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <translation>Início: %1 Fim: %2</translation>
    </message>
    <message>
        <source>The captured exchanges could not be read completely: %1</source>
        <translation>Não foi possível ler completamente as trocas capturadas: %1</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>Está em curso uma aquisição. Termine-a no Quorvex antes de encerrar, reiniciar ou terminar a sessão.</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>A palavra-passe estava errada. Escreva-a novamente.</translation>
    </message>
    <message>
        <source>The secure download archive cannot be read: it may be damaged. Nothing was saved.</source>
        <translation>Não é possível ler o arquivo da transferência segura: pode estar danificado. Nada foi guardado.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha na transferência</translation>
    </message>
    <message>
        <source>The decrypted file could not be written to %1. Nothing was saved.</source>
        <translation>Não foi possível escrever o ficheiro desencriptado em %1. Nada foi guardado.</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Não foi possível ler o ficheiro %1.</translation>
    </message>
    <message>
        <source>The file could not be saved to %1.</source>
        <translation>Não foi possível guardar o ficheiro em %1.</translation>
    </message>
    <message>
        <source>The response body could not be saved to %1.</source>
        <translation>Não foi possível guardar o corpo da resposta em %1.</translation>
    </message>
    <message>
        <source>The HAR response body could not be saved to %1.</source>
        <translation>Não foi possível guardar o corpo da resposta HAR em %1.</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Ficheiro não guardado</translation>
    </message>
    <message>
        <source>DOWNLOAD FINISHED</source>
        <translation>TRANSFERÊNCIA CONCLUÍDA</translation>
    </message>
    <message>
        <source>The unencrypted file was written to:
%1</source>
        <translation>O ficheiro sem encriptação foi escrito em:
%1</translation>
    </message>
    <message>
        <source>The download could not be saved to %1.</source>
        <translation>Não foi possível guardar a transferência em %1.</translation>
    </message>
    <message>
        <source>This acquisition differs from what its sealing recorded: the last check of it found it altered.</source>
        <translation>Esta aquisição difere do que a sua selagem registou: a sua última verificação encontrou-a alterada.</translation>
    </message>
    <message>
        <source>The details of that check name the files that differ.</source>
        <translation>Os detalhes dessa verificação indicam os ficheiros que diferem.</translation>
    </message>
    <message>
        <source>The files that differ:</source>
        <translation>Os ficheiros que diferem:</translation>
    </message>
    <message>
        <source>More files that differ: %1</source>
        <translation>Mais ficheiros que diferem: %1</translation>
    </message>
</context>
<context>
    <name>MailCaptureArea</name>
    <message>
        <source>Start Date:</source>
        <translation>Data de início:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Data de fim:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Definir data de início</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Definir data de fim</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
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
        <translation>A iniciar sessão...</translation>
    </message>
    <message>
        <source>Logging
In...</source>
        <translation>A iniciar
sessão...</translation>
    </message>
    <message>
        <source>Counting Mail in Folders %1 from %2</source>
        <translation>A contar o correio nas pastas %1 de %2</translation>
    </message>
    <message>
        <source>Counting
Mail</source>
        <translation>A contar
o correio</translation>
    </message>
    <message>
        <source>Fetching Mail Headers...</source>
        <translation>A obter os cabeçalhos do correio...</translation>
    </message>
    <message>
        <source>Fetching
Mail</source>
        <translation>A obter
o correio</translation>
    </message>
    <message>
        <source>Loading fetched Mail Headers...</source>
        <translation>A carregar os cabeçalhos do correio obtidos...</translation>
    </message>
    <message>
        <source>Fetching Mail Headers failed</source>
        <translation>A obtenção dos cabeçalhos do correio falhou</translation>
    </message>
    <message>
        <source>Fetching Mail Headers in Folders %1 from %2</source>
        <translation>A obter os cabeçalhos do correio nas pastas %1 de %2</translation>
    </message>
    <message>
        <source>Fetching Mail Headers %1 from %2</source>
        <translation>A obter os cabeçalhos do correio %1 de %2</translation>
    </message>
    <message>
        <source>Canceling after current email...</source>
        <translation>A cancelar após o e-mail atual...</translation>
    </message>
    <message>
        <source>Stopping after current email...</source>
        <translation>A parar após o e-mail atual...</translation>
    </message>
    <message>
        <source>Downloading Mail %1 from %2</source>
        <translation>A transferir o e-mail %1 de %2</translation>
    </message>
    <message>
        <source>Downloading
Mail</source>
        <translation>A transferir
o correio</translation>
    </message>
    <message>
        <source>%1 of %2 marked mails not acquired</source>
        <translation>%1 de %2 e-mails marcados não adquiridos</translation>
    </message>
    <message>
        <source>The start date %1 is after the end date %2: no mail lies between them. Set the dates again to search.</source>
        <translation>A data de início %1 é posterior à data de fim %2: nenhum e-mail fica entre elas. Defina as datas de novo para pesquisar.</translation>
    </message>
    <message>
        <source>This mail was acquired already, as the evidence %1 at %2: it is not downloaded again.

Email Server ID: %3
Email Subject: %4</source>
        <translation>Este e-mail já foi adquirido, como a prova %1 em %2: não é transferido de novo.

ID do e-mail no servidor: %3
Assunto do correio eletrónico: %4</translation>
    </message>
</context>
<context>
    <name>MailProgress</name>
    <message>
        <source>CANCELING...</source>
        <translation>A CANCELAR...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>A PARAR...</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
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
        <translation>Carimbo de data/hora</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remetente</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Destinatário</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Prova</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
</context>
<context>
    <name>PageShotOptions</name>
    <message>
        <source>Page Shot Options</source>
        <translation>Opções de captura de página</translation>
    </message>
    <message>
        <source>Page Shots</source>
        <translation>Capturas de página</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Código-fonte</translation>
    </message>
    <message>
        <source>Expand comment/replies</source>
        <translation>Expandir comentários/respostas</translation>
    </message>
    <message>
        <source>Download documents</source>
        <translation>Transferir documentos</translation>
    </message>
    <message>
        <source>Close Acquisition when done</source>
        <translation>Fechar a aquisição no fim</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>Direção de deslocação</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Inteligente</translation>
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
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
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
        <translation>Modo de captura de página</translation>
    </message>
    <message>
        <source>WYSIWYG</source>
        <translation>WYSIWYG</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir em PDF</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PageShotProgress</name>
    <message>
        <source>Capturing page evidence</source>
        <translation>A capturar a prova da página</translation>
    </message>
    <message>
        <source>Source Length:</source>
        <translation>Tamanho do código-fonte:</translation>
    </message>
    <message>
        <source>Images Taken:</source>
        <translation>Imagens tiradas:</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(parado)</translation>
    </message>
    <message>
        <source>Expanding comments</source>
        <translation>A expandir os comentários</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>A PARAR...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>Content height: %1 pixels</source>
        <translation>Altura do conteúdo: %1 píxeis</translation>
    </message>
    <message>
        <source>Waiting for content to load: %1 active spinners</source>
        <translation>A aguardar o carregamento do conteúdo: %1 indicadores de carregamento ativos</translation>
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
        <translation>Nenhum elemento encontrado sob o ponteiro do rato</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>Selecionar ponto</translation>
    </message>
</context>
<context>
    <name>ProxyStartupWindow</name>
    <message>
        <source>Connecting via %1...</source>
        <translation>A ligar através de %1...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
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
        <source>The page is no longer available. Please try again.</source>
        <translation>A página já não está disponível. Tente novamente.</translation>
    </message>
    <message>
        <source>Waiting for cookie consent</source>
        <translation>A aguardar o consentimento de cookies</translation>
    </message>
    <message>
        <source>Preparing page capture at 100% zoom</source>
        <translation>A preparar a captura da página com zoom a 100%</translation>
    </message>
    <message>
        <source>The page did not become ready at 100% zoom. No evidence was created. Please try again.</source>
        <translation>A página não ficou pronta com zoom a 100%. Não foi criada nenhuma prova. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>RRRaw</name>
    <message>
        <source>[Response preview truncated]

</source>
        <translation>[Pré-visualização da resposta truncada]

</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>Cabeçalhos</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>PEDIDO</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>RESPOSTA</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>Resposta em bruto</translation>
    </message>
    <message>
        <source>Save the raw response</source>
        <translation>Guardar a resposta em bruto</translation>
    </message>
    <message>
        <source>The selected exchange has no response to save.</source>
        <translation>A troca selecionada não tem resposta para guardar.</translation>
    </message>
</context>
<context>
    <name>RRTableModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>Carimbo temporal</translation>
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
        <translation>Tamanho</translation>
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
        <translation>ID estável</translation>
    </message>
    <message>
        <source>Run ID</source>
        <translation>ID de execução</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequência</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>JSON DO REGISTO DA PROVA (FORMATADO)</translation>
    </message>
    <message>
        <source>EVIDENCE IDENTITY</source>
        <translation>IDENTIDADE DA PROVA</translation>
    </message>
    <message>
        <source>Evidence row ID</source>
        <translation>ID da linha da prova</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>ID da prova</translation>
    </message>
    <message>
        <source>Chain-of-custody event ID</source>
        <translation>ID do evento da cadeia de custódia</translation>
    </message>
    <message>
        <source>Evidence type</source>
        <translation>Tipo de prova</translation>
    </message>
    <message>
        <source>Parent type</source>
        <translation>Tipo principal</translation>
    </message>
    <message>
        <source>EVIDENCE ARTIFACT</source>
        <translation>ARTEFATO DA PROVA</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Caminho do arquivo</translation>
    </message>
    <message>
        <source>URL 2</source>
        <translation>URL 2</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Título da página</translation>
    </message>
    <message>
        <source>Page title 2</source>
        <translation>Título da página 2</translation>
    </message>
    <message>
        <source>User agent</source>
        <translation>Agente de usuário</translation>
    </message>
    <message>
        <source>User agent 2</source>
        <translation>Agente de usuário 2</translation>
    </message>
    <message>
        <source>INTEGRITY</source>
        <translation>INTEGRIDADE</translation>
    </message>
    <message>
        <source>CHAIN OF CUSTODY</source>
        <translation>CADEIA DE CUSTÓDIA</translation>
    </message>
    <message>
        <source>DATABASE RECORD (FORMATTED)</source>
        <translation>REGISTRO DO BANCO DE DADOS (FORMATADO)</translation>
    </message>
    <message>
        <source>TIMELINE EVENT</source>
        <translation>EVENTO DA LINHA DO TEMPO</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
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
        <translation>REGISTRO DE ORIGEM</translation>
    </message>
    <message>
        <source>CERTIFICATE %1 (chain index %2)</source>
        <translation>CERTIFICADO %1 (índice na cadeia %2)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Serial (hex)</source>
        <translation>Número de série (hex)</translation>
    </message>
    <message>
        <source>Subject display name</source>
        <translation>Nome de exibição do titular</translation>
    </message>
    <message>
        <source>Issuer display name</source>
        <translation>Nome de exibição do emissor</translation>
    </message>
    <message>
        <source>Blacklisted</source>
        <translation>Na lista negra</translation>
    </message>
    <message>
        <source>Self-signed</source>
        <translation>Autoassinado</translation>
    </message>
    <message>
        <source>Subject attributes</source>
        <translation>Atributos do titular</translation>
    </message>
    <message>
        <source>Issuer attributes</source>
        <translation>Atributos do emissor</translation>
    </message>
    <message>
        <source>Alternative DNS names</source>
        <translation>Nomes DNS alternativos</translation>
    </message>
    <message>
        <source>Alternative email names</source>
        <translation>E-mails alternativos</translation>
    </message>
    <message>
        <source>Alternative IP addresses</source>
        <translation>Endereços IP alternativos</translation>
    </message>
    <message>
        <source>Public key algorithm</source>
        <translation>Algoritmo da chave pública</translation>
    </message>
    <message>
        <source>Public key length</source>
        <translation>Comprimento da chave pública</translation>
    </message>
    <message>
        <source>Public key type</source>
        <translation>Tipo da chave pública</translation>
    </message>
    <message>
        <source>Public key PEM</source>
        <translation>Chave pública (PEM)</translation>
    </message>
    <message>
        <source>Public key DER (Base64)</source>
        <translation>Chave pública (DER, Base64)</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensões</translation>
    </message>
    <message>
        <source>Extension %1</source>
        <translation>Extensão %1</translation>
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
        <translation>IDENTIDADE DA OBSERVAÇÃO</translation>
    </message>
    <message>
        <source>Schema version</source>
        <translation>Versão do esquema</translation>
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
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Terminal status</source>
        <translation>Status final</translation>
    </message>
    <message>
        <source>Source TLS info schema version</source>
        <translation>Versão do esquema das informações TLS de origem</translation>
    </message>
    <message>
        <source>TLS CONNECTION</source>
        <translation>CONEXÃO TLS</translation>
    </message>
    <message>
        <source>Certificate status</source>
        <translation>Status do certificado</translation>
    </message>
    <message>
        <source>Certificate has error</source>
        <translation>O certificado tem erro</translation>
    </message>
    <message>
        <source>TLS protocol</source>
        <translation>Protocolo TLS</translation>
    </message>
    <message>
        <source>Cipher suite</source>
        <translation>Conjunto de cifras</translation>
    </message>
    <message>
        <source>TLS version ID</source>
        <translation>ID da versão TLS</translation>
    </message>
    <message>
        <source>Key exchange</source>
        <translation>Troca de chaves</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Message authentication</source>
        <translation>Autenticação de mensagens</translation>
    </message>
    <message>
        <source>Issued by known root</source>
        <translation>Emitido por raiz conhecida</translation>
    </message>
    <message>
        <source>Public-key pinning bypassed</source>
        <translation>Fixação de chave pública ignorada</translation>
    </message>
    <message>
        <source>Client certificate sent</source>
        <translation>Certificado de cliente enviado</translation>
    </message>
    <message>
        <source>Encrypted ClientHello</source>
        <translation>ClientHello criptografado</translation>
    </message>
    <message>
        <source>Handshake type</source>
        <translation>Tipo de handshake</translation>
    </message>
    <message>
        <source>Handshake type (raw)</source>
        <translation>Tipo de handshake (bruto)</translation>
    </message>
    <message>
        <source>Key exchange group</source>
        <translation>Grupo de troca de chaves</translation>
    </message>
    <message>
        <source>Key exchange group (raw)</source>
        <translation>Grupo de troca de chaves (bruto)</translation>
    </message>
    <message>
        <source>Peer signature algorithm</source>
        <translation>Algoritmo de assinatura do par</translation>
    </message>
    <message>
        <source>Peer signature algorithm (raw)</source>
        <translation>Algoritmo de assinatura do par (bruto)</translation>
    </message>
    <message>
        <source>Navigation ID</source>
        <translation>ID de navegação</translation>
    </message>
    <message>
        <source>Network error code</source>
        <translation>Código de erro de rede</translation>
    </message>
    <message>
        <source>Connection info</source>
        <translation>Informações da conexão</translation>
    </message>
    <message>
        <source>Connection info (raw)</source>
        <translation>Informações da conexão (bruto)</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Status da conexão</translation>
    </message>
    <message>
        <source>Remote endpoint</source>
        <translation>Ponto de extremidade remoto</translation>
    </message>
    <message>
        <source>Navigation committed</source>
        <translation>Navegação confirmada</translation>
    </message>
    <message>
        <source>Error page</source>
        <translation>Página de erro</translation>
    </message>
    <message>
        <source>Response cached</source>
        <translation>Resposta em cache</translation>
    </message>
    <message>
        <source>Fatal certificate error</source>
        <translation>Erro fatal de certificado</translation>
    </message>
    <message>
        <source>Public-key hashes</source>
        <translation>Hashes das chaves públicas</translation>
    </message>
    <message>
        <source>Public-key SHA-256 hashes</source>
        <translation>Hashes SHA-256 das chaves públicas</translation>
    </message>
    <message>
        <source>Signed certificate timestamps</source>
        <translation>Carimbos de data/hora de certificado assinados</translation>
    </message>
    <message>
        <source>CT policy compliance</source>
        <translation>Conformidade com a política de CT</translation>
    </message>
    <message>
        <source>OCSP response status</source>
        <translation>Status da resposta OCSP</translation>
    </message>
    <message>
        <source>OCSP revocation status</source>
        <translation>Status de revogação OCSP</translation>
    </message>
    <message>
        <source>CERTIFICATE FINGERPRINTS</source>
        <translation>IMPRESSÕES DIGITAIS DO CERTIFICADO</translation>
    </message>
    <message>
        <source>Leaf SHA-256</source>
        <translation>SHA-256 do certificado final</translation>
    </message>
    <message>
        <source>Verified chain SHA-256</source>
        <translation>SHA-256 da cadeia verificada</translation>
    </message>
    <message>
        <source>Received chain SHA-256</source>
        <translation>SHA-256 da cadeia recebida</translation>
    </message>
    <message>
        <source>Previous leaf SHA-256</source>
        <translation>SHA-256 do certificado final anterior</translation>
    </message>
    <message>
        <source>Previous chain SHA-256</source>
        <translation>SHA-256 da cadeia anterior</translation>
    </message>
    <message>
        <source>VERIFIED CERTIFICATE CHAIN</source>
        <translation>CADEIA DE CERTIFICADOS VERIFICADA</translation>
    </message>
    <message>
        <source>RECEIVED CERTIFICATE CHAIN</source>
        <translation>CADEIA DE CERTIFICADOS RECEBIDA</translation>
    </message>
    <message>
        <source>Original file name</source>
        <translation>Nome do arquivo original</translation>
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
        <translation>Expira em</translation>
    </message>
</context>
<context>
    <name>RecordWords</name>
    <message>
        <source>NONE</source>
        <translation>NENHUM</translation>
    </message>
    <message>
        <source>LAX</source>
        <translation>FLEXÍVEL</translation>
    </message>
    <message>
        <source>STRICT</source>
        <translation>ESTRITO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAIXA</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MÉDIA</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>UNSET</source>
        <translation>NÃO DEFINIDO</translation>
    </message>
    <message>
        <source>NON-SECURE</source>
        <translation>NÃO SEGURO</translation>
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
        <translation>OUTRO</translation>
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
        <translation>Recolher prova</translation>
    </message>
</context>
<context>
    <name>RendererCrashNotice</name>
    <message>
        <source>The page renderer crashed. Reload the affected page to continue.</source>
        <translation>O motor de renderização da página falhou. Recarregue a página afetada para continuar.</translation>
    </message>
    <message>
        <source>The page renderer crashed during evidence capture. Capture may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>O motor de renderização da página falhou durante a captura da prova. A captura pode estar incompleta. Reveja a prova antes de recarregar a página afetada.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence capture has ended and the data captured before the crash was saved. The capture is incomplete. Reload the affected page to continue.</source>
        <translation>O motor de renderização da página falhou. A captura da prova terminou e os dados capturados antes da falha foram guardados. A captura está incompleta. Recarregue a página afetada para continuar.</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence finalization failed. Existing files were retained, but the evidence package may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>O motor de renderização da página falhou. A finalização da prova falhou. Os ficheiros existentes foram mantidos, mas o pacote de prova pode estar incompleto. Reveja a prova antes de recarregar a página afetada.</translation>
    </message>
</context>
<context>
    <name>ReviewDownloadsPage</name>
    <message>
        <source>Downloaded file not available</source>
        <translation>Ficheiro transferido indisponível</translation>
    </message>
    <message>
        <source>Summary file not available</source>
        <translation>Ficheiro de resumo indisponível</translation>
    </message>
    <message>
        <source>No file was downloaded in this acquisition.</source>
        <translation>Nenhum ficheiro foi transferido nesta aquisição.</translation>
    </message>
</context>
<context>
    <name>ReviewEmailsPage</name>
    <message>
        <source>SOURCE</source>
        <translation>ORIGEM</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PRÉ-VISUALIZAÇÃO</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(sem assunto)</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>(sem data)</translation>
    </message>
    <message>
        <source>The HTML part of this mail is not beside it in the acquisition.</source>
        <translation>A parte HTML deste e-mail não está junto dele na aquisição.</translation>
    </message>
    <message>
        <source>This mail has no HTML part: PREVIEW shows its text.</source>
        <translation>Este e-mail não tem parte HTML: PRÉ-VISUALIZAÇÃO mostra o seu texto.</translation>
    </message>
</context>
<context>
    <name>ReviewFileNames</name>
    <message>
        <source>%1 (original name: %2)</source>
        <translation>%1 (nome original: %2)</translation>
    </message>
</context>
<context>
    <name>ReviewResourcesPage</name>
    <message>
        <source>Network resource view (RR)</source>
        <translation>Vista de recursos de rede (RR)</translation>
    </message>
    <message>
        <source>Network resource view (HAR)</source>
        <translation>Vista de recursos de rede (HAR)</translation>
    </message>
    <message>
        <source>Network resource view</source>
        <translation>Vista de recursos de rede</translation>
    </message>
    <message>
        <source>Loading captured exchanges: %1</source>
        <translation>A carregar as trocas capturadas: %1</translation>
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
        <translation>Pesquisar carimbo temporal, método, URL, anfitrião, estado ou tipo</translation>
    </message>
    <message>
        <source>Search timestamp, method, status, MIME type, size or URL</source>
        <translation>Pesquisar carimbo temporal, método, estado, tipo MIME, tamanho ou URL</translation>
    </message>
</context>
<context>
    <name>ReviewSqlite</name>
    <message>
        <source>unknown SQLite error</source>
        <translation>erro SQLite desconhecido</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPage</name>
    <message>
        <source>Video not found or recorded due an internal error.</source>
        <translation>Vídeo não encontrado ou não gravado devido a um erro interno.</translation>
    </message>
    <message>
        <source>The user disabled the video recording for this acquisition.</source>
        <translation>O utilizador desativou a gravação de vídeo para esta aquisição.</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPlayer</name>
    <message>
        <source>The video could not be played.</source>
        <translation>Não foi possível reproduzir o vídeo.</translation>
    </message>
    <message>
        <source>The selected event is outside the available video duration.</source>
        <translation>O evento selecionado está fora da duração disponível do vídeo.</translation>
    </message>
    <message>
        <source>The requested video context interval is unavailable.</source>
        <translation>O intervalo de contexto do vídeo pedido não está disponível.</translation>
    </message>
    <message>
        <source>The video file path is unavailable.</source>
        <translation>O caminho do ficheiro de vídeo não está disponível.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>VOL</source>
        <translation>VOL.</translation>
    </message>
    <message>
        <source>The video is playing.</source>
        <translation>O vídeo está a ser reproduzido.</translation>
    </message>
    <message>
        <source>No video is loaded.</source>
        <translation>Nenhum vídeo está carregado.</translation>
    </message>
    <message>
        <source>The video is not playing.</source>
        <translation>O vídeo não está a ser reproduzido.</translation>
    </message>
</context>
<context>
    <name>ReviewWindowLogic</name>
    <message>
        <source>Timestamp</source>
        <translation>Carimbo temporal</translation>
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
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash</source>
        <translation>Hash SHA2_256 do ficheiro</translation>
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
        <translation>Mova a região ou arraste as suas margens e depois tire-a com o botão da câmara da barra de ferramentas. Escape cancela.</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>Arraste pelo ecrã para marcar a região. Escape cancela.</translation>
    </message>
</context>
<context>
    <name>ScrolledTreeView</name>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
</context>
<context>
    <name>SocialInfoDialog</name>
    <message>
        <source>Social info</source>
        <translation>Informações sociais</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Reading social information…</source>
        <translation>A ler as informações sociais…</translation>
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
        <translation>A página ativa não está disponível.</translation>
    </message>
    <message>
        <source>Social information could not be read.</source>
        <translation>Não foi possível ler as informações sociais.</translation>
    </message>
    <message>
        <source>Social metadata rules are not available for this acquisition.</source>
        <translation>As regras de metadados sociais não estão disponíveis para esta aquisição.</translation>
    </message>
    <message>
        <source>Social information is not available for this page.</source>
        <translation>As informações sociais não estão disponíveis para esta página.</translation>
    </message>
    <message>
        <source>Social information capture timed out.</source>
        <translation>A captura das informações sociais excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>The page changed while social information was being read.</source>
        <translation>A página foi alterada enquanto as informações sociais estavam a ser lidas.</translation>
    </message>
    <message>
        <source>No matching social post metadata was found.</source>
        <translation>Não foram encontrados metadados de publicação social correspondentes.</translation>
    </message>
</context>
<context>
    <name>StartupEndpointCheck</name>
    <message>
        <source>The request timed out.</source>
        <translation>O pedido excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>The service response is too large.</source>
        <translation>A resposta do serviço é demasiado grande.</translation>
    </message>
    <message>
        <source>HTTP error %1.</source>
        <translation>Erro HTTP %1.</translation>
    </message>
    <message>
        <source>Network error %1.</source>
        <translation>Erro de rede %1.</translation>
    </message>
    <message>
        <source>The startup connection check timed out.</source>
        <translation>A verificação da ligação de arranque excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>The startup configuration service address is invalid.</source>
        <translation>O endereço do serviço de configuração de arranque é inválido.</translation>
    </message>
    <message>
        <source>Could not load startup configuration from %1: %2</source>
        <translation>Não foi possível carregar a configuração de arranque de %1: %2</translation>
    </message>
    <message>
        <source>The startup configuration service returned invalid JSON.</source>
        <translation>O serviço de configuração de arranque devolveu JSON inválido.</translation>
    </message>
    <message>
        <source>The startup configuration has no IP service addresses.</source>
        <translation>A configuração de arranque não tem endereços de serviço de IP.</translation>
    </message>
    <message>
        <source>The startup configuration contains an invalid IP service address.</source>
        <translation>A configuração de arranque contém um endereço de serviço de IP inválido.</translation>
    </message>
    <message>
        <source>The IP service returned invalid location data.</source>
        <translation>O serviço de IP devolveu dados de localização inválidos.</translation>
    </message>
    <message>
        <source>Could not contact IP service %1: %2</source>
        <translation>Não foi possível contactar o serviço de IP %1: %2</translation>
    </message>
</context>
<context>
    <name>SummaryPreviewPane</name>
    <message>
        <source>Preview is not available for this file. Use Download in the file&apos;s context menu to save it.</source>
        <translation>A pré-visualização não está disponível para este ficheiro. Utilize Transferir no menu de contexto do ficheiro para o guardar.</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>Pré-visualização limitada ao primeiro 1 MiB. O ficheiro original não foi alterado.</translation>
    </message>
</context>
<context>
    <name>SummaryTextPreviewModel</name>
    <message>
        <source>The selected file is not an available local file in this acquisition.</source>
        <translation>O ficheiro selecionado não é um ficheiro local disponível nesta aquisição.</translation>
    </message>
    <message>
        <source>The selected file could not be opened.</source>
        <translation>Não foi possível abrir o ficheiro selecionado.</translation>
    </message>
    <message>
        <source>The selected file could not be read.</source>
        <translation>Não foi possível ler o ficheiro selecionado.</translation>
    </message>
    <message>
        <source>The selected file could not be decoded as text.</source>
        <translation>Não foi possível descodificar o ficheiro selecionado como texto.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>Abrir pedido de suporte</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>Pedir nova funcionalidade</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Comunicar erro</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>Pedido de suporte</translation>
    </message>
    <message>
        <source>New Feature Request</source>
        <translation>Pedido de nova funcionalidade</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Comunicar um erro</translation>
    </message>
</context>
<context>
    <name>TimelineDetailsDialog</name>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAR TUDO</translation>
    </message>
</context>
<context>
    <name>TimelineReview</name>
    <message>
        <source>Copying record %1 of %2…</source>
        <translation>A copiar o registo %1 de %2…</translation>
    </message>
    <message>
        <source>Nothing was copied: %1 of %2 records could be read.</source>
        <translation>Nada foi copiado: foi possível ler %1 de %2 registos.</translation>
    </message>
    <message>
        <source>Complete record unavailable: %1</source>
        <translation>Registo completo indisponível: %1</translation>
    </message>
</context>
<context>
    <name>TlsCertificateDetails</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;indisponível&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vazio&gt;</translation>
    </message>
</context>
<context>
    <name>TlsCertificateReview</name>
    <message>
        <source>CERTIFICATE REVIEW MODEL UNAVAILABLE</source>
        <translation>MODELO DE REVISÃO DE CERTIFICADOS INDISPONÍVEL</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE NOT COLLECTED</source>
        <translation>PROVAS DE CERTIFICADOS NÃO RECOLHIDAS</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE COULD NOT BE READ</source>
        <translation>NÃO FOI POSSÍVEL LER AS PROVAS DE CERTIFICADOS</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATE OBSERVATIONS</source>
        <translation>NENHUMA OBSERVAÇÃO DE CERTIFICADOS TLS</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>NENHUM CERTIFICADO TLS NA VISTA</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES LOADED</source>
        <translation>NENHUM CERTIFICADO TLS CARREGADO</translation>
    </message>
    <message>
        <source>The TLS certificate review model is not connected.</source>
        <translation>O modelo de revisão de certificados TLS não está ligado.</translation>
    </message>
    <message>
        <source>This acquisition does not contain a TLS certificate evidence database.</source>
        <translation>Esta aquisição não contém uma base de dados de provas de certificados TLS.</translation>
    </message>
    <message>
        <source>The certificate evidence database is missing data or is corrupt.</source>
        <translation>A base de dados de provas de certificados tem dados em falta ou está danificada.</translation>
    </message>
    <message>
        <source>The evidence database is valid but contains no TLS certificate observations.</source>
        <translation>A base de dados de provas é válida, mas não contém observações de certificados TLS.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Altere ou limpe os filtros ativos para ver outras observações.</translation>
    </message>
    <message>
        <source>No certificate records are available on the current page.</source>
        <translation>Não existem registos de certificados disponíveis na página atual.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos os eventos</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Primeira observação</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Nova observação</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Alterado</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Todos os perfis</translation>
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
        <translation>Todos os anfitriões</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Pesquisar anfitrião, URL, certificado ou impressão digital</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>Pesquisar observações de certificados TLS</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Limpar a pesquisa de certificados</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Filtro de anfitriões</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtro de eventos</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtro de perfis</translation>
    </message>
    <message>
        <source>TLS certificate observations in chronological order</source>
        <translation>Observações de certificados TLS por ordem cronológica</translation>
    </message>
    <message>
        <source>Certificate evidence unavailable</source>
        <translation>Provas de certificados indisponíveis</translation>
    </message>
    <message>
        <source>HOST UNAVAILABLE</source>
        <translation>ANFITRIÃO INDISPONÍVEL</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>FULL TLS CERTIFICATE EVIDENCE</source>
        <translation>PROVA COMPLETA DO CERTIFICADO TLS</translation>
    </message>
    <message>
        <source>SELECT A TLS CERTIFICATE OBSERVATION</source>
        <translation>SELECIONE UMA OBSERVAÇÃO DE CERTIFICADO TLS</translation>
    </message>
    <message>
        <source>Choose an observation from the chronological list to inspect the connection, both certificate chains and complete evidence JSON.</source>
        <translation>Escolha uma observação da lista cronológica para inspecionar a ligação, ambas as cadeias de certificados e o JSON completo da prova.</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>COPIAR TUDO</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Prova completa do certificado TLS</translation>
    </message>
    <message>
        <source>(subject unavailable)</source>
        <translation>(requerente indisponível)</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 de %n registo correspondente carregado</numerusform>
            <numerusform>%1 de %n registos correspondentes carregados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 de %n registo carregado</numerusform>
            <numerusform>%1 de %n registos carregados</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observado</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed TLS certificate observations</source>
        <translation>Copiar os registos completos de todas as observações de certificados TLS da lista</translation>
    </message>
    <message numerus="yes">
        <source>%n TLS certificate evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n registo de prova de certificado TLS copiado para a área de transferência; %1 deles sem o registo completo.</numerusform>
            <numerusform>%n registos de prova de certificados TLS copiados para a área de transferência; %1 deles sem o registo completo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete TLS certificate evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n registo de prova de certificado TLS completo copiado para a área de transferência.</numerusform>
            <numerusform>%n registos de prova de certificados TLS completos copiados para a área de transferência.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TlsCertificateReviewModel</name>
    <message>
        <source>TLS certificate evidence database &apos;%1&apos; does not exist</source>
        <translation>A base de dados de provas de certificados TLS &apos;%1&apos; não existe</translation>
    </message>
    <message>
        <source>Cannot open TLS certificate evidence database &apos;%1&apos; read-only: %2</source>
        <translation>Não é possível abrir a base de dados de provas de certificados TLS &apos;%1&apos; só de leitura: %2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for TLS certificate database &apos;%1&apos;: %2</source>
        <translation>Não é possível ativar o modo só de consulta para a base de dados de certificados TLS &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; did not enter query-only mode</source>
        <translation>A base de dados de certificados TLS &apos;%1&apos; não entrou no modo só de consulta</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; failed quick_check: %2</source>
        <translation>A base de dados de certificados TLS &apos;%1&apos; falhou o quick_check: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate schema version from &apos;%1&apos;: %2</source>
        <translation>Não é possível ler a versão do esquema de certificados TLS de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>A base de dados de certificados TLS &apos;%1&apos; tem a versão de esquema %3 (%2); a versão suportada é %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>não suportada</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>futura, não suportada</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate metadata from &apos;%1&apos;: %2</source>
        <translation>Não é possível ler os metadados de certificados TLS de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has invalid artifact metadata</source>
        <translation>A base de dados de certificados TLS &apos;%1&apos; tem metadados de artefacto inválidos</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate schema in &apos;%1&apos;: %2</source>
        <translation>Não é possível inspecionar o esquema de certificados TLS em &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required timeline columns</source>
        <translation>A base de dados de certificados TLS &apos;%1&apos; não tem as colunas de cronologia obrigatórias</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate child schema in &apos;%1&apos;: %2</source>
        <translation>Não é possível inspecionar o esquema subordinado de certificados TLS em &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required certificate columns</source>
        <translation>A base de dados de certificados TLS &apos;%1&apos; não tem as colunas de certificado obrigatórias</translation>
    </message>
    <message>
        <source>Cannot count TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>Não é possível contar as observações de certificados TLS em &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate observation count in &apos;%1&apos; is outside the supported range</source>
        <translation>O número de observações de certificados TLS em &apos;%1&apos; está fora do intervalo suportado</translation>
    </message>
    <message>
        <source>Cannot prepare filtered TLS certificate count for &apos;%1&apos;: %2</source>
        <translation>Não é possível preparar a contagem filtrada de certificados TLS para &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot count filtered TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>Não é possível contar as observações de certificados TLS filtradas em &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Filtered TLS certificate count in &apos;%1&apos; is outside the supported range</source>
        <translation>O número filtrado de certificados TLS em &apos;%1&apos; está fora do intervalo suportado</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>Não é possível ler os anfitriões dos certificados TLS de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot finish reading TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>Não é possível concluir a leitura dos anfitriões dos certificados TLS de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare TLS certificate summaries for &apos;%1&apos;: %2</source>
        <translation>Não é possível preparar os resumos de certificados TLS para &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate summaries from &apos;%1&apos;: %2</source>
        <translation>Não é possível ler os resumos de certificados TLS de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>TLS certificate summary count changed while reading &apos;%1&apos;</source>
        <translation>O número de resumos de certificados TLS foi alterado durante a leitura de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>TLS certificate review row %1 is outside the loaded range</source>
        <translation>A linha %1 da revisão de certificados TLS está fora do intervalo carregado</translation>
    </message>
    <message>
        <source>TLS certificate evidence database is unavailable</source>
        <translation>A base de dados de provas de certificados TLS não está disponível</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate record run &apos;%1&apos; sequence %2 from &apos;%3&apos;: %4</source>
        <translation>Não é possível ler o registo de certificado TLS da execução &apos;%1&apos;, sequência %2, de &apos;%3&apos;: %4</translation>
    </message>
    <message>
        <source>TLS certificate record identity is not unique in &apos;%1&apos;</source>
        <translation>A identidade do registo de certificado TLS não é única em &apos;%1&apos;</translation>
    </message>
    <message>
        <source>TLS certificate record contains invalid JSON in &apos;%1&apos;: %2</source>
        <translation>O registo de certificado TLS contém JSON inválido em &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>root is not an object</source>
        <translation>a raiz não é um objeto</translation>
    </message>
</context>
<context>
    <name>TlsCertificateTimeline</name>
    <message>
        <source>%1 captured · %2 first observed · %3 reobserved · %4 changed</source>
        <translation>%1 capturados · %2 observados pela primeira vez · %3 observados novamente · %4 alterados</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>Todos os anfitriões</translation>
    </message>
    <message>
        <source>View cleared. The certificate evidence was not deleted.</source>
        <translation>Vista limpa. As provas de certificados não foram eliminadas.</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>Limpar a vista não está disponível para este modelo de gravador.</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>Hora desconhecida</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence copied to clipboard.</source>
        <translation>Prova completa do certificado TLS copiada para a área de transferência.</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos os eventos</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>Primeira observação</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>Nova observação</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Alterado</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>Todos os perfis</translation>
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
        <translation>Fechar certificados TLS</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>Pesquisar anfitrião, URL, certificado ou impressão digital</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>Pesquisar observações de certificados TLS</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>Limpar a pesquisa de certificados</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>Filtro de anfitriões</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>Filtro de eventos</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>Filtro de perfis</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>PAUSAR DESLOCAÇÃO AUTOMÁTICA</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>SEGUIR EM DIRETO (%1)</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>SEGUIR EM DIRETO</translation>
    </message>
    <message>
        <source>Pause automatic scrolling</source>
        <translation>Pausar a deslocação automática</translation>
    </message>
    <message>
        <source>Follow live certificate observations</source>
        <translation>Seguir as observações de certificados em direto</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>LIMPAR VISTA</translation>
    </message>
    <message>
        <source>Clear certificate view</source>
        <translation>Limpar a vista de certificados</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>Limpa apenas as linhas da interface; as provas gravadas permanecem intactas.</translation>
    </message>
    <message>
        <source>TLS certificate observations</source>
        <translation>Observações de certificados TLS</translation>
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
        <translation>ANFITRIÃO</translation>
    </message>
    <message>
        <source>LEAF SUBJECT</source>
        <translation>REQUERENTE DO CERTIFICADO FINAL</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>CERTIFICATE RECORDER NOT CONNECTED</source>
        <translation>GRAVADOR DE CERTIFICADOS NÃO LIGADO</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>NENHUM CERTIFICADO TLS NA VISTA</translation>
    </message>
    <message>
        <source>Pass the TLS certificate timeline model when showing this panel.</source>
        <translation>Passe o modelo de cronologia de certificados TLS ao mostrar este painel.</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>Altere ou limpe os filtros ativos para ver outras observações.</translation>
    </message>
    <message>
        <source>TLS certificate observations will appear here while browsing.</source>
        <translation>As observações de certificados TLS aparecerão aqui durante a navegação.</translation>
    </message>
    <message>
        <source>TLS CERTIFICATE DETAILS</source>
        <translation>DETALHES DO CERTIFICADO TLS</translation>
    </message>
    <message>
        <source>Close certificate details</source>
        <translation>Fechar os detalhes do certificado</translation>
    </message>
    <message>
        <source>TLS certificate observation details</source>
        <translation>Detalhes da observação do certificado TLS</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>Prova completa do certificado TLS</translation>
    </message>
    <message>
        <source>Copy all TLS certificate details</source>
        <translation>Copiar todos os detalhes do certificado TLS</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>a iniciar</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>a gravar</translation>
    </message>
    <message>
        <source>finalized</source>
        <translation>finalizado</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>FIRST OBSERVED</source>
        <translation>PRIMEIRA OBSERVAÇÃO</translation>
    </message>
    <message>
        <source>REOBSERVED</source>
        <translation>NOVA OBSERVAÇÃO</translation>
    </message>
    <message>
        <source>CHANGED</source>
        <translation>ALTERADO</translation>
    </message>
    <message>
        <source>SUCCEEDED</source>
        <translation>CONCLUÍDO</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FALHOU</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>INTERROMPIDO</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONHECIDO</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Emissor</translation>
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
        <translation>Alterar agente de utilizador</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>introduza o seu agente de utilizador</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>Prima OK para alterar o agente de utilizador ou prima Cancelar para voltar à vista geral do caso.</translation>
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
    <name>VideoProgress</name>
    <message>
        <source>Preparing video recorder</source>
        <translation>A preparar o gravador de vídeo</translation>
    </message>
    <message>
        <source>Waiting for video recorder to initialize...</source>
        <translation>A aguardar a inicialização do gravador de vídeo...</translation>
    </message>
</context>
<context>
    <name>WebArchiveModel</name>
    <message>
        <source>Unknown web archive provider: %1</source>
        <translation>Fornecedor de arquivo web desconhecido: %1</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data de início</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data de fim</translation>
    </message>
    <message>
        <source>Start date must not be later than end date.</source>
        <translation>A data de início não pode ser posterior à data de fim.</translation>
    </message>
    <message>
        <source>Enter a complete HTTP or HTTPS URL.</source>
        <translation>Introduza um URL HTTP ou HTTPS completo.</translation>
    </message>
    <message>
        <source>%1 must use YYYY-MM-DD.</source>
        <translation>%1 tem de utilizar o formato AAAA-MM-DD.</translation>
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
        <translation>Não foi possível abrir o seletor de datas.</translation>
    </message>
    <message>
        <source>The current page cannot be searched with %1.</source>
        <translation>Não é possível pesquisar a página atual com %1.</translation>
    </message>
    <message>
        <source>%1 search service is unavailable.</source>
        <translation>O serviço de pesquisa %1 não está disponível.</translation>
    </message>
    <message>
        <source>Enter a valid HTTP or HTTPS page URL.</source>
        <translation>Introduza um URL de página HTTP ou HTTPS válido.</translation>
    </message>
    <message>
        <source>Enter both dates in YYYY-MM-DD format.</source>
        <translation>Introduza ambas as datas no formato AAAA-MM-DD.</translation>
    </message>
    <message>
        <source>The From date cannot be later than the To date.</source>
        <translation>A data De não pode ser posterior à data Até.</translation>
    </message>
    <message>
        <source>WEB ARCHIVE</source>
        <translation>ARQUIVO WEB</translation>
    </message>
    <message>
        <source>Find and open an earlier version of the current page</source>
        <translation>Encontrar e abrir uma versão anterior da página atual</translation>
    </message>
    <message>
        <source>Close Web Archive</source>
        <translation>Fechar arquivo web</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>PAGE URL</source>
        <translation>URL DA PÁGINA</translation>
    </message>
    <message>
        <source>https://www.example.com/page</source>
        <translation>https://www.example.com/page</translation>
    </message>
    <message>
        <source>Page URL to search</source>
        <translation>URL da página a pesquisar</translation>
    </message>
    <message>
        <source>USE CURRENT PAGE</source>
        <translation>USAR A PÁGINA ATUAL</translation>
    </message>
    <message>
        <source>Use current page URL</source>
        <translation>Usar o URL da página atual</translation>
    </message>
    <message>
        <source>FROM (UTC)</source>
        <translation>DE (UTC)</translation>
    </message>
    <message>
        <source>First capture date, inclusive, UTC</source>
        <translation>Data da primeira captura, inclusive, UTC</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>Definir data de início</translation>
    </message>
    <message>
        <source>TO (UTC)</source>
        <translation>ATÉ (UTC)</translation>
    </message>
    <message>
        <source>Last capture date, inclusive, UTC</source>
        <translation>Data da última captura, inclusive, UTC</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Definir data de fim</translation>
    </message>
    <message>
        <source>The range is inclusive. The default covers the last three months.</source>
        <translation>O intervalo inclui ambas as datas. Por predefinição, abrange os últimos três meses.</translation>
    </message>
    <message>
        <source>CANCEL SEARCH</source>
        <translation>CANCELAR PESQUISA</translation>
    </message>
    <message>
        <source>SEARCH SNAPSHOTS</source>
        <translation>PESQUISAR INSTANTÂNEOS</translation>
    </message>
    <message>
        <source>Cancel %1 search</source>
        <translation>Cancelar a pesquisa %1</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Pesquisar em %1</translation>
    </message>
    <message>
        <source>No snapshots were found in this date range.</source>
        <translation>Não foram encontrados instantâneos neste intervalo de datas.</translation>
    </message>
    <message>
        <source>Enter a page URL to search %1.</source>
        <translation>Introduza um URL de página para pesquisar em %1.</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Mais antigos primeiro</translation>
    </message>
    <message>
        <source>More available</source>
        <translation>Há mais disponíveis</translation>
    </message>
    <message>
        <source>Snapshots from %1</source>
        <translation>Instantâneos de %1</translation>
    </message>
    <message>
        <source>Snapshot from %1 captured at %2</source>
        <translation>Instantâneo de %1 capturado em %2</translation>
    </message>
    <message>
        <source>Archived page</source>
        <translation>Página arquivada</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>Open archived snapshot</source>
        <translation>Abrir o instantâneo arquivado</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>COMPARAR</translation>
    </message>
    <message>
        <source>Compare archived snapshot with current page</source>
        <translation>Comparar o instantâneo arquivado com a página atual</translation>
    </message>
    <message>
        <source>LOAD MORE</source>
        <translation>CARREGAR MAIS</translation>
    </message>
    <message>
        <source>Load more %1 snapshots</source>
        <translation>Carregar mais instantâneos de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n instantâneo</numerusform>
            <numerusform>%n instantâneos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>New tab</source>
        <translation>Novo separador</translation>
    </message>
</context>
<context>
    <name>WebTab</name>
    <message>
        <source>Change user agent</source>
        <translation>Alterar agente de utilizador</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Novo separador</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Ir para o URL</translation>
    </message>
</context>
<context>
    <name>WebTabBar</name>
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
        <source>Scroll tabs left</source>
        <translation>Deslocar os separadores para a esquerda</translation>
    </message>
    <message>
        <source>Scroll tabs right</source>
        <translation>Deslocar os separadores para a direita</translation>
    </message>
    <message>
        <source>No tab is open.</source>
        <translation>Nenhum separador está aberto.</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Está em curso uma captura: aguarde até terminar.</translation>
    </message>
    <message>
        <source>This tab has no earlier page.</source>
        <translation>Este separador não tem uma página anterior.</translation>
    </message>
    <message>
        <source>This tab has no later page.</source>
        <translation>Este separador não tem uma página seguinte.</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Ir para o URL</translation>
    </message>
</context>
<context>
    <name>WebTabButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>Está em curso uma captura: aguarde até terminar.</translation>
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
